// Handlers of the facility's power rooms (66 to 83): the bunker door, the saw and the caged wrench, the
// drawer's lock, the looks of the dials, notice and gauge, the control pad of the sliding door that
// opens only at the right flow pressure, and the broken pipe of 83 whose repair brings the third valve
// into the pressure sum.
#include "audio/sound_controller.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kDoorWontOpen{{"The door won't open.", "La porte ne s'ouvre pas.", "Дверь не открывается.",
                          "Die Tür geht nicht auf.", "门打不开。", "La puerta no se abre.", "A porta não abre.",
                          "La porta non si apre.", "ドアが開かない。"},
                         3100};

// Spoken by scene68Shelf1, which passes false to look, so the tap is not used up by the shelf. The
// nine texts must keep the order named above the table, since nothing in an entry marks its
// language.
const Line kShelfNothing{{"Nothing of much interest on this shelf.",
                          "Rien de bien intéressant sur cette étagère.",
                          "На этой полке нет ничего интересного.",
                          "Nichts besonders Interessantes in diesem Regal.",
                          "这个架子上没什么有意思的东西。",
                          "Nada muy interesante en esta estantería.",
                          "Nada de muito interessante nesta prateleira.",
                          "Niente di molto interessante su questo scaffale.",
                          "この棚には大して面白いものはない。"},
                         3100};

const Line kOldJunk{{"Nothing but old junk in the boxes.",
                     "Rien que de vieux bric-à-brac dans les cartons.",
                     "В коробках только старый хлам.",
                     "Nichts als alter Kram in den Kisten.",
                     "箱子里只有旧破烂。",
                     "Solo trastos viejos en las cajas.",
                     "Só tralha velha nas caixas.",
                     "Solo vecchia robaccia nelle scatole.",
                     "箱の中は古いガラクタばかりだ。"},
                    3800};

// Not spoken by a handler directly: the kSaw row in scene68Saw holds the address of this line, and
// pickUp speaks it when the saw is taken.
const Line kTakeSaw{{"I picked up a wood saw.", "J'ai ramassé une scie à bois.", "Я подобрал пилу по дереву.",
                     "Ich habe eine Holzsäge aufgehoben.", "我捡起了一把木锯。", "He cogido una sierra para madera.",
                     "Peguei num serrote.", "Ho raccolto una sega da legno.", "木工用のノコギリを拾った。"},
                    3000};

const Line kBoxesEmptied{{"Whatever these boxes held was emptied long ago.",
                          "Ce que contenaient ces cartons a été vidé depuis longtemps.",
                          "Что бы ни было в этих коробках, их опустошили давным-давно.",
                          "Was auch immer in diesen Kisten war, wurde vor langer Zeit ausgeräumt.",
                          "这些箱子里的东西早就被清空了。",
                          "Lo que hubiera en estas cajas se vació hace mucho.",
                          "O que quer que estas caixas tivessem foi esvaziado há muito tempo.",
                          "Qualunque cosa contenessero queste scatole, è stata svuotata tanto tempo fa.",
                          "この箱の中身は、とうの昔に空にされている。"},
                         3200};

const Line kDriedSacks{{"Sacks of grain that dried up long ago.",
                        "Des sacs de grain desséchés depuis longtemps.",
                        "Мешки с зерном, давно высохшим.",
                        "Säcke mit Getreide, das vor langer Zeit vertrocknet ist.",
                        "早已干透的一袋袋谷物。",
                        "Sacos de grano que se secaron hace mucho.",
                        "Sacos de grão que secaram há muito tempo.",
                        "Sacchi di grano seccato da tempo.",
                        "とっくに乾ききった穀物の袋だ。"},
                       3200};

// The spoken answer of scene69Cage, which reads no state key, so the same words come before and
// after the wrench has been taken.
const Line kCage{{"With my luck, something useful is inside this cage.",
                  "Avec ma chance, il y a quelque chose d'utile dans cette cage.",
                  "С моим-то везением что-то полезное наверняка внутри этой клетки.",
                  "Bei meinem Glück ist etwas Nützliches in diesem Käfig.",
                  "以我的运气，有用的东西肯定在这个笼子里。",
                  "Con mi suerte, algo útil estará dentro de esta jaula.",
                  "Com a minha sorte, algo útil está dentro desta jaula.",
                  "Con la mia fortuna, qualcosa di utile è dentro questa gabbia.",
                  "自分の運からすると、役に立つものはこの檻の中にあるんだろう。"},
                 3100};

const Line kTakeWrench{{"I picked up a wrench.", "J'ai ramassé une clé à molette.", "Я подобрал гаечный ключ.",
                        "Ich habe einen Schraubenschlüssel aufgehoben.", "我捡起了一把扳手。", "He cogido una llave inglesa.",
                        "Peguei numa chave inglesa.", "Ho raccolto una chiave inglese.", "レンチを拾った。"},
                       3000};

const Line kAntiqueDrawer{{"This drawer belongs in an old antique shop, not here.",
                           "Ce tiroir aurait sa place chez un antiquaire, pas ici.",
                           "Этому ящику место в антикварной лавке, а не здесь.",
                           "Diese Schublade gehört in einen alten Antiquitätenladen, nicht hierher.",
                           "这个抽屉应该待在古董店里，而不是这儿。",
                           "Este cajón debería estar en una tienda de antigüedades, no aquí.",
                           "Esta gaveta pertence a uma loja de antiguidades, não a este lugar.",
                           "Questo cassetto starebbe in un negozio di antiquariato, non qui.",
                           "この引き出しは、ここではなく骨董品店にあるべきものだ。"},
                          3700};

// Heard only while the drawer is locked and no item is in use. With a wrong item in use,
// refuseOrSay picks a random refusal instead.
const Line kDrawerLocked{{"Locked, like many things here.",
                          "Verrouillé, comme beaucoup de choses ici.",
                          "Заперто, как и многое здесь.",
                          "Abgeschlossen, wie vieles hier.",
                          "锁着，就像这里的很多东西一样。",
                          "Cerrado con llave, como muchas cosas aquí.",
                          "Trancado, como muita coisa por aqui.",
                          "Chiuso a chiave, come tante cose qui.",
                          "ここの多くのものと同じで、鍵がかかっている。"},
                         3700};

const Line kDials{{"Do these dials have a use, or are they just decoration?",
                   "Ces cadrans servent-ils à quelque chose, ou sont-ils décoratifs ?",
                   "Эти циферблаты для чего-то нужны или просто для украшения?",
                   "Haben diese Regler einen Zweck, oder sind sie nur Dekoration?",
                   "这些刻度盘有什么用，还是只是装饰？",
                   "¿Estos diales sirven para algo o son solo decoración?",
                   "Estes mostradores servem para alguma coisa ou são só decoração?",
                   "Questi quadranti servono a qualcosa o sono solo decorazione?",
                   "このダイヤルには用途があるのか、それともただの飾りなのか。"},
                  3700};

// This is the player's hint for scene82ControlPad, which tests the pressure sum against
// kOpeningSumLow and kOpeningSumHigh before it opens the sliding door. A change to that rule has
// to keep this text true in all nine languages.
const Line kPressureNotice{{"The notice reads: \"Set the flow pressure correctly before opening the sliding door.\"",
                            "L'avis indique : « Réglez correctement la pression du flux avant d'ouvrir la porte coulissante. »",
                            "На табличке: «Перед открытием раздвижной двери правильно установите давление потока».",
                            "Auf dem Hinweis steht: „Vor dem Öffnen der Schiebetür den Durchflussdruck richtig einstellen.“",
                            "告示上写着：“打开滑动门之前，请正确设定流体压力。”",
                            "El aviso dice: «Ajuste correctamente la presión del flujo antes de abrir la puerta corredera».",
                            "O aviso diz: \"Ajuste corretamente a pressão do fluxo antes de abrir a porta de correr.\"",
                            "L'avviso dice: «Impostare correttamente la pressione del flusso prima di aprire la porta scorrevole».",
                            "注意書きには「スライドドアを開ける前に流量圧力を正しく設定すること」とある。"},
                           4000};

const Line kGaugeLook{{"The gauge must show flow pressure, perhaps of the supply pipes nearby.",
                       "La jauge doit indiquer la pression du flux, peut-être celle des conduites voisines.",
                       "Манометр, должно быть, показывает давление потока, возможно, в соседних трубах.",
                       "Die Anzeige zeigt wohl den Durchflussdruck, vielleicht der Leitungen in der Nähe.",
                       "这个仪表显示的一定是流体压力，也许是附近供水管的。",
                       "El indicador debe de mostrar la presión del flujo, quizá de las tuberías cercanas.",
                       "O manómetro deve mostrar a pressão do fluxo, talvez dos canos aqui perto.",
                       "Il manometro deve indicare la pressione del flusso, forse dei tubi qui vicino.",
                       "このゲージは流量圧力を示しているはずだ。近くの配管のものだろうか。"},
                      4200};

const Line kLeakyPipes{{"Some leaky pipes.", "Des tuyaux qui fuient.", "Протекающие трубы.", "Ein paar undichte Rohre.",
                        "一些漏水的管道。", "Unas tuberías con fugas.", "Uns canos a pingar.", "Dei tubi che perdono.",
                        "水漏れしているパイプだ。"},
                       3700};

// Spoken once per game at the most: scene82DisableControlPad sets the key "cpdidanimate" to "yes"
// as it schedules this line, and later failures of the pad stay without words.
const Line kPadFailed{{"It's not working. Something must be missing.",
                       "Ça ne marche pas. Il doit manquer quelque chose.",
                       "Не работает. Чего-то не хватает.",
                       "Es funktioniert nicht. Irgendetwas muss fehlen.",
                       "没反应。一定是缺了什么。",
                       "No funciona. Debe de faltar algo.",
                       "Não está a funcionar. Deve faltar alguma coisa.",
                       "Non funziona. Deve mancare qualcosa.",
                       "動かない。何かが足りないに違いない。"},
                      3700};

// The look line for the pipe while "brokenpipe" is "on". Tape gets no special answer in that
// state, just the random refusal that any item other than the wrench gets.
const Line kPipeNoUse{{"This pipe is no use in this condition. It must be replaced.",
                       "Ce tuyau ne sert à rien dans cet état. Il faut le remplacer.",
                       "В таком состоянии эта труба бесполезна. Её нужно заменить.",
                       "In diesem Zustand ist das Rohr nutzlos. Es muss ersetzt werden.",
                       "这根管子这样是没法用的，必须换掉。",
                       "Esta tubería no sirve en este estado. Hay que cambiarla.",
                       "Este cano não serve neste estado. Tem de ser substituído.",
                       "Questo tubo in queste condizioni non serve. Va sostituito.",
                       "この状態ではこのパイプは使えない。交換しないと。"},
                      3500};

// The answer to the tape once the broken pipe is out. The tape is not used up and no state key
// changes.
const Line kNotEvenTape{{"Not even duct tape would fix this.",
                         "Même du ruban adhésif ne réparerait pas ça.",
                         "Даже изолента это не починит.",
                         "Nicht einmal Klebeband würde das reparieren.",
                         "就连胶带也修不好这个。",
                         "Ni siquiera la cinta americana arreglaría esto.",
                         "Nem fita adesiva resolveria isto.",
                         "Nemmeno il nastro adesivo lo aggiusterebbe.",
                         "ダクトテープでもこれは直せない。"},
                        3500};

// Although it tells of the removal, it is not spoken by the tap that takes the pipe out, which has
// a sound but no words. It is the look line for later taps while "brokenpipe" is "off".
const Line kPipeCameOff{{"The pipe came off easily. Hopefully there's a replacement nearby.",
                         "Le tuyau s'est détaché facilement. Espérons qu'il y en ait un de rechange pas loin.",
                         "Труба снялась легко. Надеюсь, замена где-то рядом.",
                         "Das Rohr ließ sich leicht abnehmen. Hoffentlich gibt es in der Nähe Ersatz.",
                         "管子很容易就拆下来了。希望附近有替换的。",
                         "La tubería salió con facilidad. Ojalá haya un repuesto cerca.",
                         "O cano saiu com facilidade. Espero que haja um substituto por perto.",
                         "Il tubo si è staccato facilmente. Speriamo ce ne sia uno di ricambio qui vicino.",
                         "パイプは簡単に外れた。近くに替えがあるといいが。"},
                        3500};

const Line kWithLuck{{"With luck, that fixes the problem.",
                      "Avec un peu de chance, ça règle le problème.",
                      "Если повезёт, это решит проблему.",
                      "Mit etwas Glück ist das Problem damit behoben.",
                      "运气好的话，问题就解决了。",
                      "Con suerte, eso soluciona el problema.",
                      "Com sorte, isso resolve o problema.",
                      "Con un po' di fortuna, questo risolve il problema.",
                      "運が良ければ、これで問題は解決だ。"},
                     3500};

// Handed to takeItem in two parts, the texts and the display time, where the PickUp rows of this
// file pass a whole line by address.
const Line kTakeOrnamentalKey{{"An ornamental key. How did it end up in there?",
                               "Une clé ornementale. Comment a-t-elle fini là-dedans ?",
                               "Декоративный ключ. Как он туда попал?",
                               "Ein verzierter Schlüssel. Wie ist der da hineingeraten?",
                               "一把装饰钥匙。它怎么会在那里面？",
                               "Una llave ornamental. ¿Cómo acabó ahí dentro?",
                               "Uma chave ornamental. Como foi parar ali dentro?",
                               "Una chiave ornamentale. Come ci è finita lì dentro?",
                               "装飾の付いた鍵だ。どうしてあんな所に入っていたんだろう。"},
                              3500};
// clang-format on

// The pressure range in which the control pad opens the sliding door.
constexpr double kOpeningSumLow = 5, kOpeningSumHigh = 7;

// Time from the tap on the pad to the start of the fade, during which the machinery is heard. The
// player is held by the busy flag for this plus the door's fade: 2200 + 750 = 2950 ms.
constexpr double kDoorOpensMs = 2200;
// The door must take at least as long as the sign, because the end of the door's fade alone
// triggers scene82FinishOpenAnimation. As set, the sign is gone 100 ms before the busy flag is
// cleared.
constexpr double kSignFadeMs = 650, kDoorFadeMs = 750;
// How long the pad stays lit after a failed try, counted from the tap.
constexpr double kPadFailMs = 2800;
// Counted from the moment the pad goes dark, not from the tap. A new failing try is therefore
// accepted 2800 + 1000 = 3800 ms after the last one.
constexpr double kPadReadyAgainMs = 1000;
// Also counted from the moment the pad goes dark, so the explanation comes 2800 + 1600 = 4400 ms
// after the first failing tap.
constexpr double kFailLineDelayMs = 1600;

// True from a failed try until the pad is ready again. The field lives in the location group and
// not in a state key, so it goes away with the group; an absent group or a field that was not yet
// set counts as not running.
bool padFailRunning(const engine::GroupRef& g) {
    const bool* animating = g ? g->fields.get<bool>("is_animating") : nullptr;
    return animating && *animating;
}

}  // namespace

// ---- locations 66 to 69 ------------------------------------------------------------------------

bool scene66Door(const engine::TapEvent*) {
    // Any value of "bunkerdoor" other than "closed" leads on to 84. The handler returns false on
    // both paths, so neither the line nor the move uses the tap up.
    if (stateIs("bunkerdoor", "closed")) return look(kDoorWontOpen, false);
    nav::goTo(66, 84);
    return false;
}

bool scene68Shelf1(const engine::TapEvent*) { return look(kShelfNothing, false); }
bool scene68Boxes(const engine::TapEvent*) { return look(kOldJunk, false); }

// The result is that of pickUp: true for the tap that takes the saw, and false afterwards, when
// the key "saw" no longer holds "no".
bool scene68Saw(const engine::TapEvent*) {
    // Built on the first call and then kept, because the row owns a vector of picture ids that
    // would otherwise be allocated again on each tap.
    static const PickUp kSaw{68, "saw", "no", "PickUpFromMetal", {"scene68_saw"}, "yes", &kTakeSaw, "saw_item"};
    return pickUp(kSaw);
}

bool scene69Boxes(const engine::TapEvent*) { return look(kBoxesEmptied); }
bool scene69Sacks(const engine::TapEvent*) { return look(kDriedSacks); }
bool scene69Cage(const engine::TapEvent*) { return look(kCage); }

// Works as scene68Saw does, with its own key and picture. The item name "wrench_item" given here
// is the one scene83Pipe tests with ".png" added, so the two must change together.
bool scene69Wrench(const engine::TapEvent*) {
    static const PickUp kWrench{69,       "wrench",     "no", "PickUpFromMetal", {"scene69_wrench"}, "yes",
                                &kTakeWrench, "wrench_item"};
    return pickUp(kWrench);
}

// ---- locations 75 to 81 ------------------------------------------------------------------------

bool scene75Drawer(const engine::TapEvent*) { return look(kAntiqueDrawer); }

// The ornamental key unlocks the drawer. The item goes first: that turns autosave back on, so the
// unlock is saved although the drawer's puzzle keeps autosave off while it runs.
bool scene75DrawerUnlock(const engine::TapEvent*) {
    // Once the drawer is unlocked this handler steps aside with false, and the tap is left to
    // whatever else lies there, without a refusal or a second use of the key.
    if (!stateIs("drawer", "locked")) return false;
    if (usingItem("keyornamental_item.png")) {
        sounds().playSound("UnlockDrawer");
        inventory().removeItem();
        setState("drawer", "unlocked");
        // The puzzle is already on the screen when the lock opens, so it is told directly to
        // reveal its drag area. If the location has no puzzle at that moment, the state key alone
        // records the unlock.
        if (auto puzzle = puzzleOf(locationGroup(75), 75)) puzzle->scene75RevealDragArea();
    } else {
        refuseOrSay(kDrawerLocked);
    }
    // Both the unlocking and the refusal use the tap up; only the gate at the top lets it pass.
    return true;
}

bool scene76Buttons(const engine::TapEvent*) { return look(kDials, false); }
bool scene77Sign(const engine::TapEvent*) { return look(kPressureNotice, false); }
bool scene81Gauge(const engine::TapEvent*) { return look(kGaugeLook, false); }

// ---- location 82 -------------------------------------------------------------------------------

bool scene82LeakyPipes(const engine::TapEvent*) { return look(kLeakyPipes, false); }

// At the right pressure the pad opens the door (busy until it has faded); otherwise it lights up for a
// while and goes dark again, and the first failure of a game is explained.
bool scene82ControlPad(const engine::TapEvent*) {
    const auto g = locationGroup(82);
    // The key is set to "open" in the same tap that starts the opening, so a second tap during the
    // wait or the fade stops here and cannot start the sequence twice.
    if (!g || !stateIs("slidingdoor", "closed")) return false;
    // Reads the stored sum and does not work it out. The sum is brought up to date elsewhere, for
    // example by scene83Pipe calling scene80SumUpNums after the repair.
    const double sum = stateNumber("valvesum");
    // Both ends belong to the range: sums of 5, 6 and 7 open the door, while 4 and 8 go to the
    // failure branch.
    if (sum >= kOpeningSumLow && sum <= kOpeningSumHigh) {
        // Keeps nav::goTo from leaving the location during the sequence. Each path that follows
        // has to clear it again: scene82FinishOpenAnimation after the fade, or
        // scene82OpenSlidingDoor itself when there is nothing to fade.
        screen().busy = true;
        sounds().playSound("ButtonBeep");
        sounds().playSound("MachineryGeneral");
        setPictureAlpha(82, "scene82_controlpad", 1);
        // The open passage is added now but must stay hidden until the fade, so the door and then
        // the sign are moved in front of it below. Without that, the new picture would cover the
        // closed door at once.
        attachImgViewFromConstraints("scene82_openarea.png", boxes82::openArea, g, "scene82_openarea");
        if (auto door = objectById(g, "scene82_slidingdoor")) door->toFront();
        // Comes after the door's move, so that the sign ends up in front of the door it hangs on.
        if (auto sign = objectById(g, "scene82_signdoor")) sign->toFront();
        // Uses plain after and not afterInLocation on purpose of the busy flag: a step skipped
        // because the group had gone would leave busy set, while scene82OpenSlidingDoor runs in
        // any case and clears it.
        after(kDoorOpensMs, scene82OpenSlidingDoor);
        // Written at the tap and not at the end of the fade, so the state is already that of an
        // open door while the pictures are still catching up.
        setState("slidingdoor", "open");
    } else if (!padFailRunning(g)) {
        sounds().playSound("ButtonBeep");
        sounds().playSound("MachineryGeneral");
        // Closes the branch to further taps until scene82DisableControlPad has released it. Only
        // failing tries are blocked: if the sum is right by then, the opening branch is tested
        // first and does not look at this field.
        g->fields.set("is_animating", true);
        setPictureAlpha(82, "scene82_controlpad", 1);
        // This timer is not tied to the group, so scene82DisableControlPad has to check for itself
        // whether the location is still there.
        after(kPadFailMs, scene82DisableControlPad);
    }
    return false;
}

// Second step of the opening, run by the timer of scene82ControlPad. It looks the group and both
// pictures up again, since 2200 ms have passed since the tap, and then fades sign and door
// together to show the passage behind them.
void scene82OpenSlidingDoor() {
    const auto g = locationGroup(82);
    auto door = objectById(g, "scene82_slidingdoor");
    auto sign = objectById(g, "scene82_signdoor");
    if (!door || !sign) {
        screen().busy = false;  // nothing left to fade: the door must not stay locked busy
        return;
    }
    sounds().playSound("OpenPressureDoor");
    transition(sign, tweenTo(kSignFadeMs, {{engine::Prop::Alpha, 0}}));
    // Only this fade carries a completion step, because it is the longer one; when it ends, the
    // sign has already vanished.
    transition(door, tweenTo(kDoorFadeMs, {{engine::Prop::Alpha, 0}}, [] { scene82FinishOpenAnimation(); }));
}

// Last step of the opening. The pad stays lit through the whole fade and goes dark here; clearing
// busy does not depend on the picture still being there, as setPictureAlpha does nothing for an
// absent group.
void scene82FinishOpenAnimation() {
    setPictureAlpha(82, "scene82_controlpad", 0);
    screen().busy = false;
}

// Ends a failed try in three strands: the pad goes dark now, it accepts a new try after 1000 ms,
// and on the first failure of the game the explanation follows after 1600 ms.
void scene82DisableControlPad() {
    // Played before the checks below, so the power-down is heard even when the player has left the
    // location in the meantime.
    sounds().playSound("SteamPowerDown");
    const auto g = locationGroup(82);
    // The last test asks whether the field exists, not whether it is true, since get yields a
    // pointer. Returning here also leaves "cpdidanimate" untouched, so a player who left before
    // the pad went dark still gets the explanation after a later failure.
    if (!g || !objectById(g, "scene82_controlpad") || !g->fields.get<bool>("is_animating")) return;
    // Tied to the group, because the field it resets belongs to that group. If the location is
    // torn down first, the step is skipped and there is nothing to reset.
    afterInLocation(82, kPadReadyAgainMs, [](const engine::GroupRef& in) {
        if (in->fields.get<bool>("is_animating")) in->fields.set("is_animating", false);
    });
    setPictureAlpha(82, "scene82_controlpad", 0);
    if (stateIs("cpdidanimate", "no")) {
        // Set before the line is spoken, so that another failure within the delay cannot schedule
        // it a second time.
        setState("cpdidanimate", "yes");
        after(kFailLineDelayMs, scene82AnimateLabelForFailControlPad);  // spoken wherever the player is
    }
}

void scene82AnimateLabelForFailControlPad() { animateMainLabel(kPadFailed); }

// ---- location 83 -------------------------------------------------------------------------------

// The wrench takes the broken pipe out (and is used up), the spare pipe goes in; once fixed, every
// tap and item gets the same line.
bool scene83Pipe(const engine::TapEvent*) {
    // The key moves one way, from "on" to "off" to "fixed", one stage per fitting item. The value
    // is read once at the start, so one tap cannot pass through two stages.
    const std::string pipe = state("brokenpipe");
    const auto g = locationGroup(83);
    if (pipe == "on") {
        if (usingItem("wrench_item.png")) {
            sounds().playSound("PickUpMetal2");
            removeById(g, "scene83_brokenpipe");
            // The key that was stuck behind the pipe comes into view. Its id must match the one
            // scene83Key removes when the key is taken.
            attachImgViewFromConstraints("scene83_key.png", boxes83::key, g, "scene83_key");
            inventory().removeItem();
            // Besides moving the pipe on to its next stage, this value is what lets scene83Key
            // react at all.
            setState("brokenpipe", "off");
        } else {
            refuseOrSay(kPipeNoUse);
        }
    } else if (pipe == "off") {
        if (usingItem("mrpipe_item.png")) {
            sounds().playSound("PickUpFromMetal");
            attachImgViewFromConstraints("scene83_pipe.png", boxes83::pipe, g, "scene83_pipe");
            // Must come before scene80SumUpNums, so that the sum is taken with the repair already
            // recorded.
            setState("brokenpipe", "fixed");
            inventory().removeItem();
            // Refreshes the sum at once. Otherwise the control pad of 82 would go on testing the
            // value from before the repair until something else summed the valves again.
            scene80SumUpNums();
        } else if (usingItem("tape_item.png")) {
            animateMainLabel(kNotEvenTape);
        } else {
            // Reached with no item in use, or with one that is neither the spare pipe nor the
            // tape. The tape needs its own branch above, because refuseOrSay would give it a
            // random refusal.
            refuseOrSay(kPipeCameOff);
        }
    } else {
        animateMainLabel(kWithLuck);
    }
    return true;
}

// Written out by hand because a PickUp row tests one key only, and this pick-up depends on two:
// the pipe must be out, and the key must not have been taken yet.
bool scene83Key(const engine::TapEvent*) {
    if (!stateIs("brokenpipe", "off") || !stateIs("keyornamental", "no")) return false;
    sounds().playSound("PickUpKeys2");
    // Sets the key "keyornamental" to "yes", which closes the gate above for later taps. The item
    // name is the one scene75DrawerUnlock tests with ".png" added.
    takeItem("keyornamental", "yes", kTakeOrnamentalKey.text, "keyornamental_item", kTakeOrnamentalKey.ms);
    removePictures(83, {"scene83_key"});
    return true;
}

}  // namespace screenview
