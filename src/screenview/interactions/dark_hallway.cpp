// Handlers of the dark tunnels and the explosives store (45 to 50: the wooden pieces laid into the box,
// which starts its puzzle, the fuse, the boarded door, the shelf with the shield, the TNT), of the
// office on the upper scaffold with its three close-ups (53) and of the diary with the maze card (246).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/rock_dark_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kBoxMissing{{"Something is missing from here.",
                        "Il manque quelque chose ici.",
                        "Здесь чего-то не хватает.",
                        "Hier fehlt etwas.",
                        "这里少了点什么。",
                        "Aquí falta algo.",
                        "Está faltando alguma coisa aqui.",
                        "Qui manca qualcosa.",
                        "ここには何かが欠けている。"},
                       3200};

// Said through kFuse when the fuse is taken. The record and the line are tied by the pointer, so
// the text can change without touching the handler.
const Line kFuseTaken{{"I picked up an explosive fuse.",
                       "J'ai ramassé une mèche pour explosifs.",
                       "Я подобрал запальный шнур.",
                       "Ich habe eine Zündschnur aufgehoben.",
                       "我捡起了一根炸药引线。",
                       "He cogido una mecha para explosivos.",
                       "Peguei um pavio de explosivos.",
                       "Ho raccolto una miccia per esplosivi.",
                       "爆薬の導火線を拾った。"},
                      3000};

const Line kMineStuff{{"Old mining equipment. Nothing useful.",
                       "Du vieux matériel de mine. Rien d'utile.",
                       "Старое шахтёрское снаряжение. Ничего полезного.",
                       "Alte Bergbauausrüstung. Nichts Brauchbares.",
                       "旧的采矿设备，没什么有用的。",
                       "Equipo minero viejo. Nada útil.",
                       "Equipamento de mineração velho. Nada de útil.",
                       "Vecchia attrezzatura da miniera. Niente di utile.",
                       "古い採掘道具だ。役に立ちそうなものはない。"},
                      3400};

const Line kExplosivesSign{{"The sign marks explosives. I'd better be careful in there.",
                            "Le panneau signale des explosifs. Mieux vaut être prudent là-dedans.",
                            "Табличка предупреждает о взрывчатке. Там нужно быть осторожнее.",
                            "Das Schild warnt vor Sprengstoff. Da drin sollte ich vorsichtig sein.",
                            "牌子上标着有炸药，进去得小心点。",
                            "El cartel avisa de explosivos. Mejor tener cuidado ahí dentro.",
                            "A placa indica explosivos. Melhor ter cuidado lá dentro.",
                            "Il cartello segnala esplosivi. Meglio fare attenzione là dentro.",
                            "爆発物の標識だ。中では気をつけたほうがいい。"},
                           3200};

// The door's answer while explosivedoor is "closed" and the crowbar is not the item in use. Once
// the door is open, the tap leads on to 50 instead.
const Line kDoorBoarded{{"The door is boarded up.",
                         "La porte est condamnée par des planches.",
                         "Дверь заколочена досками.",
                         "Die Tür ist mit Brettern vernagelt.",
                         "门被木板钉死了。",
                         "La puerta está tapiada con tablas.",
                         "A porta está pregada com tábuas.",
                         "La porta è sbarrata con delle assi.",
                         "扉は板で打ち付けられている。"},
                        3000};

// Belongs to the close-up of the shield in 48, while kShelfShield is said for the shelf outside
// it.
const Line kShieldDownHere{{"How did this end up down here?",
                            "Comment ceci a-t-il fini ici ?",
                            "Как это сюда попало?",
                            "Wie ist das denn hier unten gelandet?",
                            "这东西怎么会跑到这下面来？",
                            "¿Cómo habrá acabado esto aquí abajo?",
                            "Como isto veio parar aqui embaixo?",
                            "Come ci è finito quaggiù?",
                            "どうしてこんなものがこんな所に？"},
                           3000};

const Line kShelfShield{{"Nothing useful on this shelf except that small shield.",
                         "Rien d'utile sur cette étagère, à part ce petit écusson.",
                         "На этой полке нет ничего полезного, кроме маленького щита.",
                         "Nichts Brauchbares auf diesem Regal außer dem kleinen Schild.",
                         "这个架子上除了那块小盾牌，没什么有用的。",
                         "No hay nada útil en este estante salvo ese pequeño escudo.",
                         "Nada de útil nesta prateleira além daquele pequeno escudo.",
                         "Niente di utile su questo scaffale, tranne quel piccolo scudo.",
                         "この棚には、あの小さな盾のほかに役立つものはない。"},
                        3200};

const Line kDecal{{"\"Danger: high explosives.\"",
                   "« Danger : explosifs puissants. »",
                   "«Опасно: мощная взрывчатка».",
                   "„Gefahr: hochexplosiver Sprengstoff.“",
                   "“危险：烈性炸药。”",
                   "«Peligro: explosivos de alta potencia».",
                   "“Perigo: explosivos de alto poder.”",
                   "«Pericolo: esplosivi ad alto potenziale.»",
                   "「危険：高性能爆薬」"},
                  3000};

const Line kTntTaken{{"A barrel of TNT. It was likely used for mining.",
                      "Un baril de TNT. Il servait sans doute à la mine.",
                      "Бочонок тротила. Наверное, для горных работ.",
                      "Ein Fass TNT. Wahrscheinlich für den Bergbau gedacht.",
                      "一桶TNT炸药，大概是采矿用的。",
                      "Un barril de TNT. Seguramente se usaba en la mina.",
                      "Um barril de TNT. Provavelmente usado na mineração.",
                      "Un barile di TNT. Probabilmente usato in miniera.",
                      "TNTの樽だ。たぶん採掘に使われていたのだろう。"},
                     3000};

const Line kMoreBoxes{{"More empty boxes.",
                       "Encore des boîtes vides.",
                       "Опять пустые ящики.",
                       "Noch mehr leere Kisten.",
                       "又是一堆空箱子。",
                       "Más cajas vacías.",
                       "Mais caixas vazias.",
                       "Altre scatole vuote.",
                       "また空の箱だ。"},
                      2800};

// One of three lines for the close-ups of 53. Each foreground handler names its close-up by key,
// and this one goes with "numeral".
const Line kNumeralsWorse{{"These numerals are worse than learning Roman numerals.",
                           "Ces chiffres sont pires que d'apprendre les chiffres romains.",
                           "Эти цифры хуже, чем учить римские.",
                           "Diese Ziffern sind schlimmer, als römische Zahlen zu lernen.",
                           "这些数字比学罗马数字还难。",
                           "Estos números son peores que aprender números romanos.",
                           "Estes numerais são piores do que aprender algarismos romanos.",
                           "Questi numeri sono peggio che imparare i numeri romani.",
                           "この数字はローマ数字を覚えるよりひどい。"},
                          3400};

const Line kMinersPhoto{{"These must be the miners who worked here. Why are their faces scratched out?",
                         "Ce doivent être les mineurs qui travaillaient ici. Pourquoi leurs visages sont-ils rayés ?",
                         "Наверное, это шахтёры, что здесь работали. Почему у них выцарапаны лица?",
                         "Das müssen die Bergleute sein, die hier gearbeitet haben. Warum sind ihre Gesichter zerkratzt?",
                         "这些一定是在这里干过活的矿工。为什么他们的脸都被刮掉了？",
                         "Deben de ser los mineros que trabajaban aquí. ¿Por qué tienen las caras rayadas?",
                         "Devem ser os mineiros que trabalhavam aqui. Por que os rostos estão riscados?",
                         "Devono essere i minatori che lavoravano qui. Perché hanno i volti graffiati?",
                         "ここで働いていた鉱夫たちだろう。どうして顔が削り取られているんだ？"},
                        3800};

const Line kLunarChart{{"An old lunar chart with the phases of the moon.",
                        "Un vieux calendrier lunaire avec les phases de la lune.",
                        "Старый лунный календарь с фазами луны.",
                        "Ein alter Mondkalender mit den Mondphasen.",
                        "一张画着月相的旧月历。",
                        "Un viejo calendario lunar con las fases de la luna.",
                        "Um velho calendário lunar com as fases da lua.",
                        "Un vecchio calendario lunare con le fasi della luna.",
                        "月の満ち欠けが描かれた古い月齢表だ。"},
                       3800};

const Line kMazeCardTaken{{"A see-through card with strange markings.",
                           "Une carte transparente aux marques étranges.",
                           "Прозрачная карточка со странными пометками.",
                           "Eine durchsichtige Karte mit seltsamen Markierungen.",
                           "一张带着奇怪记号的透明卡片。",
                           "Una tarjeta transparente con marcas extrañas.",
                           "Um cartão transparente com marcas estranhas.",
                           "Una scheda trasparente con strani segni.",
                           "奇妙な印のついた透明なカードだ。"},
                          3900};

// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kFuse{46, "fuse", "no", "pick_up_small", {"scene46_fuse"}, "yes", &kFuseTaken, "fuse_item"};
// Same order of fields as kFuse. The tnt key goes from "no" to "yes", and the "no" keeps the
// barrel from being taken a second time.
const PickUp kTnt{49, "tnt", "no", "PickUpBag2", {"scene49_tnt"}, "yes", &kTntTaken, "tnt_item"};
// clang-format on

// ---- close-ups ---------------------------------------------------------------------------------

// Both pictures of 48 go to the back, under the torch's darkness.
const CloseUps kShelf48{
    48,
    "uiview_tag",
    {"scene48.png", "scene48_base", nullptr, {}, nullptr, true},
    {{"shield", "PickUpMagazine", {"scene48_shield.png", "scene48_shield", nullptr, {}, nullptr, true}}}};

// The close-ups of 53 share one id and cover the office's light; the numerals carry a sign of their own.
const CloseUps kOffice53{
    53,
    "uiview_tag",
    {"scene53.png", "scene53_base", "scene53_out_sign_", boxes53::outSign, "scene53_out_sign", false},
    {{"numeral",
      "PaperPickup",
      {"scene53_numerals.png", "scene53_alternate", "scene53_in_sign_", boxes53::inSign, "scene53_in_sign",
       false}},
     {"calendar", "pick_up_paper", {"scene53_calendar.png", "scene53_alternate"}},
     {"photo", "PickUpMagazine", {"scene53_picture.png", "scene53_alternate"}}}};

// ---- the darkness of 45 ------------------------------------------------------------------------

constexpr double kWoodBoxDarkest = 0.12;
// Goes with the darkness range from 0 to kWoodBoxDarkest in scene45DarknessFlicker, so the overlay
// over the box stays faint, at an alpha of 0.12 or less.
constexpr double kWoodBoxFlickerMs = 110;

// ---- the diary of 246 --------------------------------------------------------------------------

const Pages kDiary{246, 2, "_", boxes246::text};

}  // namespace

// ---- location 45 -------------------------------------------------------------------------------

// The pieces laid into the box start its puzzle at once, its darkness taking over from the torch's.
bool scene45AddPuzzlePieces(const engine::TapEvent*) {
    // Laid pieces have already started the puzzle. Going on would create a second one over the
    // first, so the tap is passed on.
    if (stateIs("woodpieces", "placed")) return false;
    const auto g = locationGroup(45);
    // This check comes before the item is touched. Without a group there would be no place for the
    // puzzle, and the pieces would be used up for nothing.
    if (!g) return false;
    // Covers an empty hand as well as a wrong item. The line uses up the tap, and the state stays
    // as it was, so the pieces can still be laid later.
    if (!usingItem("woodpieces_item.png")) {
        animateMainLabel(kBoxMissing);
        return true;
    }
    sounds().playSound("PlaceMedium");
    inventory().removeItem();
    // Set before createPuzzle, so the puzzle starts with the pieces already recorded as placed,
    // and a further tap stops at the first check.
    setState("woodpieces", "placed");
    // The overlay has to be read here, because it is removed further down. Its alpha at this
    // moment is somewhere in the flicker, and the puzzle takes that value over so that the light
    // does not jump.
    const auto darkness = objectById(g, "black_rect");
    // With the overlay at alpha 0.08 the puzzle is handed 0.08; with no overlay it is handed 0.
    // The old pictures are removed only after the puzzle is in the group, so there is no gap
    // between them.
    createPuzzle(g, 45, {true, darkness ? darkness->alpha : 0});
    removeById(g, "scene45_base");
    removeById(g, "place_buttons");
    // Also stops the flicker of this location, since scene45DarknessFlicker returns when it finds
    // no "black_rect".
    removeById(g, "black_rect");
    putBarAway();
    return true;
}

// Started by the loader; ends by itself once the overlay or the group is gone.
void scene45DarknessFlicker() {
    // The checks run from the outside in: the screen, then the group of 45, then the overlay. When
    // any of them is gone the function returns without starting the flicker.
    if (!screenExists()) return;
    const auto g = locationGroup(45);
    if (!g || !objectById(g, "black_rect")) return;
    // Moves the overlay between alpha 0 and 0.12 with a rate of 110 ms. Both limits are passed on
    // each call, so they are not stored in the overlay itself.
    flickerLightsFlameWithRate(g, "black_rect", 0, kWoodBoxDarkest, kWoodBoxFlickerMs);
}

// ---- locations 46 and 47 -----------------------------------------------------------------------

bool scene46Fuse(const engine::TapEvent*) {
    // The result of pickUp is dropped and false returned, so the tap is passed on whether or not
    // the fuse was still there.
    pickUp(kFuse);
    return false;
}

bool scene46MineStuff(const engine::TapEvent*) { return look(kMineStuff, false); }

bool scene47Sign(const engine::TapEvent*) { return look(kExplosivesSign, false); }

// The crowbar pries the boards off and stays in the bar; the open door leads into the store.
bool scene47Door(const engine::TapEvent*) {
    // The door has two stages on one spot. While it is "closed" a tap either opens it or gets the
    // refusal; with any other value the tap moves to 50.
    if (stateIs("explosivedoor", "closed")) {
        // removeItem is not called in this branch, and that is what keeps the crowbar in the
        // inventory after the boards are off.
        if (usingItem("crowbar_item.png")) {
            sounds().playSound("OpenWoodenDoor");
            setState("explosivedoor", "open");
            // The closed door is a picture laid over the location, so removing it is enough to
            // show the open one. No new picture is attached here.
            removePictures(47, {"scene47_closed"});
        } else {
            refuseOrSay(kDoorBoarded);
        }
        // The tap that opens the door does not also walk through it. The player sees the open
        // doorway first, and a second tap goes from 47 to 50.
        return false;
    }
    return nav::goTo(47, 50);
}

// ---- location 48 -------------------------------------------------------------------------------

bool scene48Foreground(const engine::TapEvent*) { return closeUpSays(kShelf48, nullptr, kShieldDownHere); }

// Needs no key, because the close-ups of a location share one id in their record. The shelf has a
// single close-up, but the same call also serves the three of 53.
bool scene48Background(const engine::TapEvent*) { return closeCloseUp(kShelf48); }

// The key "shield" must match the entry in kShelf48, which holds the sound and the picture to
// show. A key without an entry there would have nothing to open.
bool scene48Shield(const engine::TapEvent*) { return openCloseUp(kShelf48, "shield"); }

bool scene48Shelf(const engine::TapEvent*) { return look(kShelfShield); }

// ---- locations 49 and 50 -----------------------------------------------------------------------

bool scene49Decal(const engine::TapEvent*) { return look(kDecal); }

// Works like the fuse of 46: kTnt checks that the barrel is still there, and the tap is passed on
// in either case.
bool scene49TNT(const engine::TapEvent*) {
    pickUp(kTnt);
    return false;
}

bool scene50Shelf(const engine::TapEvent*) { return look(kMoreBoxes, false); }

// ---- location 53 -------------------------------------------------------------------------------

bool scene53Foreground(const engine::TapEvent*) { return closeUpSays(kOffice53, "numeral", kNumeralsWorse); }

// The photo's own foreground handler. The key "photo" has to be the same as in scene53Photo and in
// kOffice53, because it links the line to the close-up that is open.
bool scene53PictureForeground(const engine::TapEvent*) {
    return closeUpSays(kOffice53, "photo", kMinersPhoto);
}

// Same as the photo's handler, with the key "calendar". All three close-ups of 53 use one shared
// id, so the key is what tells them apart.
bool scene53CalendarForeground(const engine::TapEvent*) {
    return closeUpSays(kOffice53, "calendar", kLunarChart);
}

// One handler closes whichever of the three close-ups is open, thanks to their shared id. A
// close-up with a different id would need a background handler of its own.
bool scene53Background(const engine::TapEvent*) { return closeCloseUp(kOffice53); }

// The numerals differ from the other two by carrying a sign with its own boxes, boxes53::inSign.
// That comes from the record in kOffice53, so opening them takes no extra step here.
bool scene53Numerals(const engine::TapEvent*) { return openCloseUp(kOffice53, "numeral"); }

bool scene53Calendar(const engine::TapEvent*) { return openCloseUp(kOffice53, "calendar"); }

// The picture file is scene53_picture.png, but the key is "photo". The handlers go by the key, so
// a renamed file has to be changed only in kOffice53.
bool scene53Photo(const engine::TapEvent*) { return openCloseUp(kOffice53, "photo"); }

// ---- location 246 ------------------------------------------------------------------------------

// While the card lies on the diary the first tap takes it; then the page turns, and the second page is
// the last.
bool scene246Page2(const engine::TapEvent*) {
    // The card is checked before the page. While mazecard is "no" a tap takes the card and the
    // page stays; the next tap finds "yes" and gets to turnPage.
    if (stateIs("mazecard", "no")) {
        sounds().playSound("pick_up_card");
        // Takes the card directly instead of through a PickUp record, so the sound, the state
        // value, the line with its time and the removal of the picture are all given in this
        // branch.
        takeItem("mazecard", "yes", kMazeCardTaken.text, "mazecard_item", kMazeCardTaken.ms);
        removePictures(246, {"scene246_mazecard"});
    } else if (!turnPage(kDiary, +1)) {
        animateMainLabel(kLastPageLine);
    }
    return false;
}

// Turning back does not look at the maze card, so it works whether or not the card was taken. On
// the first page turnPage has nowhere to go, and its result is ignored, so no line is said.
bool scene246Page1(const engine::TapEvent*) {
    turnPage(kDiary, -1);
    return false;
}

}  // namespace screenview
