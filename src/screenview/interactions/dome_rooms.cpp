// Handlers of the rooms around the dome (87 to 95): the gear, the spare pipe and the rag to take, the
// barricaded gate sawn open, the grimy dome window sprayed and wiped, the cut wire of the spotlight
// taped, and the dark room below that lets the player on only once the spotlight shines through the
// clean window.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kDustyShelf{{"Dusty bags and empty boxes. Nothing usable.",
                        "Des sacs poussiéreux et des cartons vides. Rien d'utilisable.",
                        "Пыльные мешки и пустые коробки. Ничего полезного.",
                        "Staubige Säcke und leere Kisten. Nichts Brauchbares.",
                        "满是灰尘的袋子和空箱子，没什么能用的。",
                        "Bolsas polvorientas y cajas vacías. Nada aprovechable.",
                        "Sacos empoeirados e caixas vazias. Nada que sirva.",
                        "Sacchi impolverati e scatole vuote. Niente di utilizzabile.",
                        "ほこりをかぶった袋と空箱だ。使えるものはない。"},
                       3900};

// The texts are matched to languages by position, in the order given in the heading above, so
// leaving one out would shift each later language into the wrong slot. The number after the texts
// is the `ms` value, which scene87Gear hands to takeItem separately from the text.
const Line kTakeGear{{"A small gear.", "Un petit engrenage.", "Маленькая шестерёнка.", "Ein kleines Zahnrad.",
                      "一个小齿轮。", "Un pequeño engranaje.", "Uma pequena engrenagem.", "Un piccolo ingranaggio.",
                      "小さな歯車だ。"},
                     3500};

// Spoken by scene89Collapse whatever the progress of the puzzle, since that handler checks no
// state.
const Line kFallingApart{{"The whole facility seems to be falling apart.",
                          "Tout le complexe semble tomber en ruine.",
                          "Кажется, весь комплекс разваливается.",
                          "Die ganze Anlage scheint auseinanderzufallen.",
                          "整个设施似乎都在崩塌。",
                          "Todo el complejo parece estar cayéndose a pedazos.",
                          "As instalações inteiras parecem estar a desfazer-se.",
                          "L'intero impianto sembra cadere a pezzi.",
                          "施設全体が崩れかけているようだ。"},
                         3900};

// Shared by two handlers at location 90. scene90Door uses it as it stands, with 4300, while
// scene90Beam pairs the same text with 3800. A change of wording here reaches both, but a change
// of the number reaches only the door.
const Line kBarricadedDoor{{"The door is barricaded. What became of whoever blocked it from the inside?",
                            "La porte est barricadée. Qu'est-il arrivé à celui qui l'a bloquée de l'intérieur ?",
                            "Дверь забаррикадирована. Что стало с тем, кто заблокировал её изнутри?",
                            "Die Tür ist verbarrikadiert. Was ist aus dem geworden, der sie von innen versperrt hat?",
                            "门被堵住了。从里面堵门的人后来怎么样了？",
                            "La puerta está atrancada. ¿Qué fue de quien la bloqueó desde dentro?",
                            "A porta está barricada. O que terá acontecido a quem a bloqueou por dentro?",
                            "La porta è barricata. Che fine ha fatto chi l'ha bloccata dall'interno?",
                            "扉にはバリケードがされている。内側から塞いだ人はどうなったんだろう。"},
                           4300};

// The pickup record in scene91Pipe keeps a pointer to this object, so it has to stay at namespace
// scope, where it lives as long as the static record does.
const Line kTakeSparePipe{{"This pipe should replace the one I removed.",
                           "Ce tuyau devrait remplacer celui que j'ai retiré.",
                           "Эта труба должна заменить ту, что я снял.",
                           "Dieses Rohr sollte das ersetzen, das ich ausgebaut habe.",
                           "这根管子应该能替换我拆下的那根。",
                           "Esta tubería debería sustituir a la que quité.",
                           "Este cano deve substituir o que eu tirei.",
                           "Questo tubo dovrebbe sostituire quello che ho tolto.",
                           "このパイプで、外したものの代わりになるはずだ。"},
                          3900};

// Said only while the window is still "dirty" or "sprayed" and no item is in use; see
// scene92WindowCleanSpot.
const Line kCleanSpot{{"Only this small section of the window is clean.",
                       "Seule cette petite partie de la vitre est propre.",
                       "Чистый только этот маленький участок окна.",
                       "Nur dieser kleine Teil des Fensters ist sauber.",
                       "窗户只有这一小块是干净的。",
                       "Solo esta pequeña parte de la ventana está limpia.",
                       "Só esta pequena parte da janela está limpa.",
                       "Solo questa piccola parte della finestra è pulita.",
                       "窓のこの小さな部分だけがきれいだ。"},
                      3500};

// Answer to the rag used on a window that is still "dirty". The rag is kept, because the wiping
// step after the spray needs it.
const Line kRagAlone{{"The grime is stuck fast. The rag alone won't clean it.",
                      "La crasse est incrustée. Le chiffon seul ne suffira pas.",
                      "Грязь въелась намертво. Одной тряпкой её не оттереть.",
                      "Der Schmutz sitzt fest. Der Lappen allein reicht nicht.",
                      "污垢粘得太牢了，光用抹布擦不干净。",
                      "La mugre está muy pegada. El trapo solo no la limpiará.",
                      "A sujidade está bem agarrada. Só o trapo não a limpa.",
                      "Lo sporco è incrostato. Lo straccio da solo non basta.",
                      "汚れがこびりついている。ぼろ布だけでは落ちない。"},
                     3500};

// Variant for a dirty window when the spotlight is already on. The tape and the window can be
// dealt with in either order, so several lines here come in pairs chosen by the state of the
// spotlight.
const Line kGrimeBlocksLight{{"The grime is blocking the light.",
                              "La crasse bloque la lumière.",
                              "Грязь не пропускает свет.",
                              "Der Schmutz hält das Licht ab.",
                              "污垢挡住了光线。",
                              "La mugre bloquea la luz.",
                              "A sujidade está a bloquear a luz.",
                              "Lo sporco blocca la luce.",
                              "汚れが光をさえぎっている。"},
                             3500};

// Counterpart of kGrimeBlocksLight for a dirty window while the spotlight is not yet on, when
// there is no light to block.
const Line kDirtiestWindow{{"I've never seen such a dirty window.",
                            "Je n'ai jamais vu une vitre aussi sale.",
                            "Никогда не видел такого грязного окна.",
                            "So ein schmutziges Fenster habe ich noch nie gesehen.",
                            "我从没见过这么脏的窗户。",
                            "Nunca había visto una ventana tan sucia.",
                            "Nunca vi uma janela tão suja.",
                            "Non ho mai visto una finestra così sporca.",
                            "こんなに汚れた窓は見たことがない。"},
                           3500};

// Belongs to the "sprayed" stage alone, between the cleaning solution and the rag, and hints at
// the rag that lies at location 94.
const Line kNeedToWipe{{"I need something to wipe the window with. Perhaps there's something close by.",
                        "Il me faut de quoi essuyer la vitre. Il y a peut-être quelque chose tout près.",
                        "Нужно чем-то вытереть окно. Может, что-то есть поблизости.",
                        "Ich brauche etwas, um das Fenster abzuwischen. Vielleicht liegt etwas in der Nähe.",
                        "我需要东西来擦窗户。也许附近就有。",
                        "Necesito algo para limpiar la ventana. Quizá haya algo cerca.",
                        "Preciso de algo para limpar a janela. Talvez haja alguma coisa por perto.",
                        "Mi serve qualcosa per pulire la finestra. Forse c'è qualcosa qui vicino.",
                        "窓を拭くものが必要だ。近くに何かあるかもしれない。"},
                       3900};

// Used once the window is "clean" and the spotlight is on, so this half of the puzzle has nothing
// left to do.
const Line kCleanLetsLight{{"The window is clean enough to let the light through.",
                            "La vitre est assez propre pour laisser passer la lumière.",
                            "Окно достаточно чистое, чтобы пропускать свет.",
                            "Das Fenster ist sauber genug, um das Licht durchzulassen.",
                            "窗户够干净了，光能透过去。",
                            "La ventana está lo bastante limpia para dejar pasar la luz.",
                            "A janela está limpa o suficiente para deixar passar a luz.",
                            "La finestra è abbastanza pulita da far passare la luce.",
                            "窓は光が通るくらいきれいになった。"},
                           3500};

// Used when the window was finished before the spotlight. It points the player to the wire at
// location 93.
const Line kCleanNeedsLight{{"The window is clean. Now it needs light shining through it.",
                             "La vitre est propre. Maintenant, il faut que de la lumière la traverse.",
                             "Окно чистое. Теперь нужно, чтобы сквозь него светил свет.",
                             "Das Fenster ist sauber. Jetzt muss nur noch Licht hindurchscheinen.",
                             "窗户干净了。现在需要有光照过去。",
                             "La ventana está limpia. Ahora necesita luz que la atraviese.",
                             "A janela está limpa. Agora precisa de luz a atravessá-la.",
                             "La finestra è pulita. Ora serve una luce che la attraversi.",
                             "窓はきれいになった。あとは光を通すだけだ。"},
                            3500};

// Said at location 92 after scene93Wire has set "spotlight" to "on".
const Line kSpotlightWorks{{"The spotlight works nicely.",
                            "Le projecteur fonctionne bien.",
                            "Прожектор отлично работает.",
                            "Der Scheinwerfer funktioniert gut.",
                            "探照灯运作良好。",
                            "El foco funciona bien.",
                            "O holofote funciona bem.",
                            "Il riflettore funziona bene.",
                            "スポットライトはちゃんと点いている。"},
                           3500};

// Said at location 92 before the wire is taped; it ties the spotlight to the dark room at 95.
const Line kSpotlightLitRoom{{"This spotlight must have lit the dark room down there.",
                              "Ce projecteur devait éclairer la pièce sombre en bas.",
                              "Этот прожектор, должно быть, освещал тёмную комнату внизу.",
                              "Dieser Scheinwerfer hat wohl den dunklen Raum da unten beleuchtet.",
                              "这盏探照灯以前一定照亮过下面那个黑屋子。",
                              "Este foco debía de iluminar la sala oscura de ahí abajo.",
                              "Este holofote devia iluminar a sala escura lá em baixo.",
                              "Questo riflettore doveva illuminare la stanza buia laggiù.",
                              "このスポットライトが下の暗い部屋を照らしていたに違いない。"},
                             3500};

// The hint for a tap on the wire without the tape. It can't appear after the repair, because
// scene93Wire returns before reaching it.
const Line kWireCut{{"By the look of it, someone cut this wire.",
                     "On dirait que quelqu'un a coupé ce fil.",
                     "Похоже, кто-то перерезал этот провод.",
                     "So wie es aussieht, hat jemand dieses Kabel durchgeschnitten.",
                     "看样子，有人剪断了这根电线。",
                     "Por lo que parece, alguien cortó este cable.",
                     "Pelo aspeto, alguém cortou este fio.",
                     "A quanto pare, qualcuno ha tagliato questo filo.",
                     "見たところ、誰かがこの電線を切ったようだ。"},
                    3800};

// Referenced by address from the static record in scene94Rag, so it must outlive that record.
const Line kTakeRag{{"An old rag.", "Un vieux chiffon.", "Старая тряпка.", "Ein alter Lappen.", "一块旧抹布。",
                     "Un trapo viejo.", "Um trapo velho.", "Un vecchio straccio.", "古いぼろ布だ。"},
                    3400};

const Line kGapTooFar{{"I need another way across. The gap is too far to jump.",
                       "Il me faut un autre moyen de traverser. Le vide est trop large pour sauter.",
                       "Нужен другой путь. Провал слишком широкий, не перепрыгнуть.",
                       "Ich brauche einen anderen Weg hinüber. Die Lücke ist zu weit zum Springen.",
                       "我得找别的路过去。这个缺口太宽，跳不过去。",
                       "Necesito otra forma de cruzar. El hueco es demasiado ancho para saltar.",
                       "Preciso de outra maneira de atravessar. O vão é largo demais para saltar.",
                       "Mi serve un altro modo per attraversare. Il vuoto è troppo largo per saltare.",
                       "別の渡り方が必要だ。この隙間は遠すぎて跳べない。"},
                      3800};

// Said at location 95 for as long as domeLit() is false, whichever half of the light puzzle is
// missing.
const Line kNeedLightFirst{{"I need light first. Rummaging around in the dark could hurt.",
                            "Il me faut d'abord de la lumière. Fouiller dans le noir pourrait faire mal.",
                            "Сначала нужен свет. Шарить в темноте можно и пораниться.",
                            "Erst brauche ich Licht. Im Dunkeln herumzuwühlen könnte wehtun.",
                            "得先有光。在黑暗里乱翻可能会受伤。",
                            "Primero necesito luz. Rebuscar a oscuras podría hacerme daño.",
                            "Primeiro preciso de luz. Remexer às escuras pode magoar.",
                            "Prima mi serve luce. Frugare al buio potrebbe far male.",
                            "まず明かりが必要だ。暗闇で探し回るとけがをしかねない。"},
                           3900};

// Location 95, spotlight on but window not yet "clean". A window that has been sprayed but not
// wiped still gets this line.
const Line kOnlyCleanPart{{"The spotlight is only strong enough to shine through the clean part of the window.",
                           "Le projecteur n'est assez puissant que pour traverser la partie propre de la vitre.",
                           "Прожектора хватает только на то, чтобы светить сквозь чистую часть окна.",
                           "Der Scheinwerfer ist nur stark genug, um durch den sauberen Teil des Fensters zu scheinen.",
                           "探照灯的光只够穿过窗户干净的那一块。",
                           "El foco solo tiene fuerza para atravesar la parte limpia de la ventana.",
                           "O holofote só é forte o bastante para atravessar a parte limpa da janela.",
                           "Il riflettore è abbastanza forte solo per la parte pulita della finestra.",
                           "スポットライトの光は、窓のきれいな部分しか通り抜けられない。"},
                          3500};

// Location 95, the opposite half: the window is "clean" but the spotlight is not on.
const Line kWindowLooksClean{{"The window looks clean enough.",
                              "La vitre a l'air assez propre.",
                              "Окно выглядит достаточно чистым.",
                              "Das Fenster sieht sauber genug aus.",
                              "窗户看起来够干净了。",
                              "La ventana parece lo bastante limpia.",
                              "A janela parece limpa o suficiente.",
                              "La finestra sembra abbastanza pulita.",
                              "窓は十分きれいに見える。"},
                             3500};

// This line has no Japanese text: in Japanese the dark room says nothing here.
const Line kSmallCleanSpot{{"There's a small clean spot on that window up there.",
                            "Il y a une petite tache propre sur cette vitre là-haut.",
                            "На том окне наверху есть маленькое чистое пятнышко.",
                            "Auf dem Fenster da oben ist eine kleine saubere Stelle.",
                            "上面那扇窗户上有一小块干净的地方。",
                            "Hay un pequeño punto limpio en esa ventana de ahí arriba.",
                            "Há uma pequena parte limpa naquela janela lá em cima.",
                            "C'è un piccolo punto pulito su quella finestra lassù.",
                            ""},
                           3500};

// Said by scene95Room2 in place of the move to 96 while the dome is not lit.
const Line kShatteredWindow{{"The window to that side room was shattered.",
                             "La vitre de cette pièce latérale a été brisée.",
                             "Окно в ту боковую комнату было разбито.",
                             "Das Fenster zu diesem Nebenraum wurde zerschlagen.",
                             "通往那个侧室的窗户被打碎了。",
                             "La ventana de esa habitación lateral estaba hecha añicos.",
                             "A janela daquela sala lateral foi estilhaçada.",
                             "La finestra di quella stanza laterale è stata frantumata.",
                             "あの脇部屋の窓は割られていた。"},
                            3500};
// clang-format on

}  // namespace

// ---- locations 87 to 91 ------------------------------------------------------------------------

bool scene87Shelf(const engine::TapEvent*) { return look(kDustyShelf, false); }

// Takes the gear in explicit steps instead of through a PickUp record, because it also has to
// raise a counter. It returns true only for the tap that takes the gear; afterwards it returns
// false, so the spot no longer claims the tap.
bool scene87Gear(const engine::TapEvent*) {
    // This guard keeps "num_gears_taken" from being raised twice for the same gear. It relies on
    // "gear1" leaving "no" during the first pickup, which is why "yes" is passed to takeItem
    // below.
    if (!stateIs("gear1", "no")) return false;
    sounds().playSound("PickUpNotepad");
    countUp("num_gears_taken");
    takeItem("gear1", "yes", kTakeGear.text, "gear1_item", kTakeGear.ms);
    removePictures(87, {"scene87_gear"});
    return true;
}

bool scene89Collapse(const engine::TapEvent*) { return look(kFallingApart, false); }

// The saw cuts the beam (and is used up); with it gone the tap reaches the gate below.
bool scene90Beam(const engine::TapEvent*) {
    // Once the gate is "unlocked" or "open" the beam no longer exists for the player, so the tap
    // is passed on. Returning true here would keep it from scene90Door.
    if (!stateIs("domegate", "locked")) return false;
    // The saw is tested before anything changes, so a tap without it leaves the inventory, the
    // picture and "domegate" untouched. On success the three change together: saw gone, beam gone,
    // gate "unlocked". Leaving out the state change would keep the gate blocked with no saw left
    // to cut it.
    if (usingItem("saw_item.png")) {
        sounds().playSound("SawingWood");
        inventory().removeItem();
        removePictures(90, {"scene90_beam"});
        setState("domegate", "unlocked");
    } else {
        // A temporary Line with the shared text and a shorter `ms`: 3800 here against the 4300 of
        // kBarricadedDoor itself.
        refuseOrSay(Line{kBarricadedDoor.text, 3800});
    }
    return true;
}

// The first tap after the sawing only opens the gate; after that it leads down to 95.
bool scene90Door(const engine::TapEvent*) {
    // The state is read once, before the branches, and each tap runs a single branch. With
    // "unlocked", the first tap sets "open" and stays at 90; the second finds "open" and moves to
    // 95. The last branch takes any value other than "locked" and "unlocked" as open.
    const std::string gate = state("domegate");
    if (gate == "locked") {
        animateMainLabel(kBarricadedDoor);
    } else if (gate == "unlocked") {
        sounds().playSound("Metal_Door_Open_3");
        removePictures(90, {"scene90_gate"});
        // The player may have finished the spotlight and the window before opening this gate. In
        // that case the lit view of the open gate is put in place right away, at the position of
        // the gate; otherwise only the closed gate's picture is removed.
        if (domeLit()) attachImgViewFromConstraints("scene90_open_on.png", boxes90::gate, locationGroup(90), "scene90_gate");
        setState("domegate", "open");
    } else {
        nav::goTo(90, 95);
    }
    return true;
}

// Hands the whole pickup to the shared pickUp routine. The record names the same pieces
// scene87Gear deals with by hand: location, state key with its value "no", sound, picture, new
// value "yes", line and item. Being static, it is built on the first call and reused. The result
// is false whether or not the pipe was there, so this handler does not claim the tap.
bool scene91Pipe(const engine::TapEvent*) {
    static const PickUp kPipe{91, "mrpipe", "no", "Object_Metal_Pickup_1", {"scene91_pipe"}, "yes", &kTakeSparePipe,
                              "mrpipe_item"};
    pickUp(kPipe);
    return false;
}

// ---- locations 92 to 94 ------------------------------------------------------------------------

// Without an item it speaks while the window is grimy; with one the tap goes on to the window.
bool scene92WindowCleanSpot(const engine::TapEvent*) {
    // Two cases give the tap up: a clean window, where the remark would no longer be true, and an
    // item in use, which has to reach scene92Window for the spray or the rag to work there.
    if (stateIs("domewindow", "clean") || didItemUse()) return false;
    return look(kCleanSpot);
}

// Spray first, then wipe; once clean every tap and item gets the clean line.
bool scene92Window(const engine::TapEvent*) {
    // The window moves one way, "dirty" to "sprayed" to "clean", and at most one step per tap
    // because the value is copied before the branches. Example: the cleaning solution on "dirty"
    // sets "sprayed", and the rag needs another tap to set "clean".
    const std::string window = state("domewindow");
    const bool spotlightOn = stateIs("spotlight", "on");
    if (window == "dirty") {
        if (usingItem("cleaningsol_item.png")) {
            sounds().playSound("FoamSprayBottle");
            // The state has to be written before scene92LoadWindow runs. That call gets no
            // argument, so it can't be told here which stage the window has reached. The same
            // order holds for the wiping step below.
            setState("domewindow", "sprayed");
            inventory().removeItem();
            scene92LoadWindow();
        } else if (usingItem("rag_item.png")) {
            // Nothing is removed and no state changes here: the window stays "dirty" and the rag
            // stays available for the "sprayed" stage.
            animateMainLabel(kRagAlone);
        } else {
            refuseOrSay(spotlightOn ? kGrimeBlocksLight : kDirtiestWindow);
        }
    } else if (window == "sprayed") {
        // Only the rag advances this stage, and it is used up here. Since "clean" has no way back
        // in this handler, it isn't needed for the window again.
        if (usingItem("rag_item.png")) {
            sounds().playSound("Rag_2");
            setState("domewindow", "clean");
            inventory().removeItem();
            scene92LoadWindow();
        } else {
            refuseOrSay(kNeedToWipe);
        }
    } else {
        // Reached for any state other than "dirty" and "sprayed". It does not look at the item in
        // use, and the spotlight decides only which of the two lines is said.
        animateMainLabel(spotlightOn ? kCleanLetsLight : kCleanNeedsLight);
    }
    return true;
}

// Only remarks on the spotlight; it is switched on by the repair of the wire at location 93, not
// by a tap here.
bool scene92Spotlight(const engine::TapEvent*) {
    return look(stateIs("spotlight", "on") ? kSpotlightWorks : kSpotlightLitRoom);
}

// The tape mends the cut wire and the spotlight comes on.
bool scene93Wire(const engine::TapEvent*) {
    // After the repair the tap is still claimed, but silently. The check also stops the tape from
    // being placed a second time.
    if (!stateIs("spotlight", "off")) return true;
    if (usingItem("tape_item.png")) {
        sounds().playSound("TapeRip");
        // The tape's picture is added by hand so the repair shows at once. "spotlight" is the
        // state the rooms at 92 and 95 test, while "tape" records the repair separately; both are
        // set in the same tap so they can't disagree.
        attachImgViewFromConstraints("scene93_tape.png", boxes93::tape, locationGroup(93), "scene93_tape");
        inventory().removeItem();
        setState("spotlight", "on");
        setState("tape", "placed");
    } else {
        refuseOrSay(kWireCut);
    }
    return true;
}

// Same pattern as scene91Pipe, with its own record, sound and line. The rag can be fetched before
// or after spraying, because the pickup doesn't look at "domewindow". It returns false in each
// case.
bool scene94Rag(const engine::TapEvent*) {
    static const PickUp kRag{94, "rag", "no", "pick_up_fabric", {"scene94_rag"}, "yes", &kTakeRag, "rag_item"};
    pickUp(kRag);
    return false;
}

bool scene94Collapse(const engine::TapEvent*) { return look(kGapTooFar, false); }

// ---- location 95 -------------------------------------------------------------------------------

bool scene95Darkness(const engine::TapEvent*) {
    // With the dome lit this handler steps aside and leaves the tap to others. Until then it
    // answers with the warning.
    if (domeLit()) return false;
    return look(kNeedLightFirst);
}

// Tells the player which half of the light puzzle is missing, by reading both states directly
// instead of the single answer of domeLit(). On and not clean: only the clean part lets light
// through. Off and clean: the window is fine. Off and not clean: the small clean spot, except in
// Japanese. On and clean: no line at all.
bool scene95Room1(const engine::TapEvent*) {
    const bool spotlightOn = stateIs("spotlight", "on");
    const bool clean = stateIs("domewindow", "clean");
    if (spotlightOn && !clean) {
        animateMainLabel(kOnlyCleanPart);
    } else if (!spotlightOn && clean) {
        animateMainLabel(kWindowLooksClean);
    } else if (!spotlightOn && !stateIs("language", "japanese")) {
        // The language test belongs to the condition itself, so in Japanese no label is animated
        // for this case, rather than one without words.
        animateMainLabel(kSmallCleanSpot);
    }
    // The tap counts as handled even in the cases that say nothing.
    return true;
}

// The way on to 96, open only when domeLit() holds. Unlike scene95Boxes, it claims the tap in the
// dark too, and answers with the remark about the broken window.
bool scene95Room2(const engine::TapEvent*) {
    if (domeLit()) {
        nav::goTo(95, 96);
    } else {
        animateMainLabel(kShatteredWindow);
    }
    return true;
}

// A second way to 96 under the same condition. In the dark it returns false without a word, so the
// tap can still be answered by another handler; claiming it here would leave the player with no
// response.
bool scene95Boxes(const engine::TapEvent*) {
    if (!domeLit()) return false;
    nav::goTo(95, 96);
    return true;
}

}  // namespace screenview
