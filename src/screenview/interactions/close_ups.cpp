// Handlers of the close-ups a parent location opens on one thing: the tunnel map (248), the journal
// (249), the booth's calendar (250), the opened box with the cleaning spray (251), the box with symbols
// (253) and the excavator hatch with the last gear (255). The panel of 252 and the hatch of 254 are
// puzzles.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/close_up_boxes.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kUvPattern{{"Somebody painted a pattern here in UV paint. What for?",
                       "Quelqu'un a peint un motif ici avec de la peinture UV. Dans quel but ?",
                       "Кто-то нарисовал здесь узор ультрафиолетовой краской. Зачем?",
                       "Jemand hat hier mit UV-Farbe ein Muster gemalt. Wozu?",
                       "有人在这里用紫外线颜料画了个图案。这是为了什么？",
                       "Alguien pintó aquí un dibujo con pintura UV. ¿Para qué?",
                       "Alguém pintou um padrão aqui com tinta UV. Para quê?",
                       "Qualcuno ha dipinto qui un motivo con vernice UV. A che scopo?",
                       "誰かがここにUV塗料で模様を描いている。何のために？"},
                      3800};

// The map's line for any state of blacklightbulb other than "placed", so it also covers a bulb
// that was found but not yet put in.
const Line kTunnelMap{{"A map of this section of the tunnel.",
                       "Une carte de cette partie du tunnel.",
                       "Карта этого участка туннеля.",
                       "Eine Karte dieses Tunnelabschnitts.",
                       "这段隧道的地图。",
                       "Un mapa de esta sección del túnel.",
                       "Um mapa desta parte do túnel.",
                       "Una mappa di questa sezione del tunnel.",
                       "このトンネル区画の地図だ。"},
                      3500};

const Line kOldCalendar{{"A calendar dating back to April 1997.",
                         "Un calendrier qui date d'avril 1997.",
                         "Календарь за апрель 1997 года.",
                         "Ein Kalender vom April 1997.",
                         "一本停在1997年4月的日历。",
                         "Un calendario de abril de 1997.",
                         "Um calendário de abril de 1997.",
                         "Un calendario risalente all'aprile del 1997.",
                         "1997年4月の日付のカレンダーだ。"},
                        3500};

const Line kSprayTaken{{"A spray bottle with cleaning solution inside.",
                        "Un vaporisateur rempli de produit nettoyant.",
                        "Распылитель с чистящим средством.",
                        "Eine Sprühflasche mit Reinigungsmittel.",
                        "一个装着清洁剂的喷雾瓶。",
                        "Un pulverizador con líquido limpiador.",
                        "Um borrifador com solução de limpeza.",
                        "Uno spruzzino con dentro del detergente.",
                        "洗浄液の入ったスプレーボトルだ。"},
                       3000};

const Line kBoxSymbols{{"Why does this box bear these symbols?",
                        "Pourquoi cette boîte porte-t-elle ces symboles ?",
                        "Почему на этом ящике такие символы?",
                        "Warum trägt diese Kiste diese Symbole?",
                        "这个箱子上为什么会有这些符号？",
                        "¿Por qué tiene esta caja estos símbolos?",
                        "Por que esta caixa tem esses símbolos?",
                        "Perché questa scatola porta questi simboli?",
                        "なぜこの箱にこんな記号が描かれているんだろう？"},
                       3500};

// Said through kGear4 when the gear is taken. It is not the hatch's answer; a tap on the shut
// hatch gets kHatchShut.
const Line kSmallGear255{{"A small gear.",
                          "Un petit engrenage.",
                          "Маленькая шестерёнка.",
                          "Ein kleines Zahnrad.",
                          "一个小齿轮。",
                          "Un pequeño engranaje.",
                          "Uma pequena engrenagem.",
                          "Un piccolo ingranaggio.",
                          "小さな歯車だ。"},
                         3400};

const Line kHatchShut{{"The hatch won't open.",
                       "La trappe ne s'ouvre pas.",
                       "Люк не открывается.",
                       "Die Luke lässt sich nicht öffnen.",
                       "舱口打不开。",
                       "La escotilla no se abre.",
                       "A escotilha não abre.",
                       "Il portello non si apre.",
                       "ハッチが開かない。"},
                      3500};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kSpray{251, "cleaningsol", "no", "PickUpBook", {"scene251_cleaningsolution"}, "yes", &kSprayTaken,
                    "cleaningsol_item"};
// The key and the value "no" are read twice: by pickUp and, before it, by scene255Gear, which must
// not count a gear that was already taken. Changing them here changes both places together.
const PickUp kGear4{255, "gear4", "no", "PickupSmall", {"scene255_gear"}, "yes", &kSmallGear255, "gear4_item"};
// clang-format on

// ---- the journal of 249 ------------------------------------------------------------------------

const Pages kJournal{249, 3, "_text_", boxes249::text};

}  // namespace

// ---- location 248 ------------------------------------------------------------------------------

// Under the black-light bulb the map shows what was painted over it.
bool scene248Map(const engine::TapEvent*) {
    // The bulb's state alone decides between the two lines. Nothing is stored, so the plain map
    // line comes back if the key leaves "placed".
    return look(stateIs("blacklightbulb", "placed") ? kUvPattern : kTunnelMap);
}

// ---- location 249 ------------------------------------------------------------------------------

bool scene249Page1(const engine::TapEvent*) {
    // The result of turnPage is dropped: going back from the first page has no line of its own,
    // unlike going forward from the last.
    turnPage(kJournal, -1);
    return false;
}

bool scene249Page2(const engine::TapEvent*) {
    // turnPage returns false when there is no page to turn to, and that result brings the
    // last-page line. kJournal has 3 pages, so from page 1 two taps turn to pages 2 and 3, and a
    // third tap says the line.
    if (!turnPage(kJournal, +1)) animateMainLabel(kLastPageLine);
    // False is returned whether a page was turned or a line said, so the tap is passed on in both
    // cases.
    return false;
}

// ---- locations 250, 251, 253 -------------------------------------------------------------------

bool scene250Calendar(const engine::TapEvent*) { return look(kOldCalendar); }

// The box needs no check here: kSpray's own key must still be "no" for the bottle to be taken.
bool scene251CleaningSolution(const engine::TapEvent*) { return pickUp(kSpray); }

bool scene253Symbols(const engine::TapEvent*) { return look(kBoxSymbols); }

// ---- location 255 ------------------------------------------------------------------------------

bool scene255Hatch(const engine::TapEvent*) { return look(kHatchShut); }

// Counts the gear and then takes it. The two steps belong together, so both conditions are checked
// before either runs. With the lid not open or the gear gone, false lets the tap pass on and the
// count stays as it was.
bool scene255Gear(const engine::TapEvent*) {
    // pickUp has the second condition in its record too, but it comes after the count. Without the
    // test here, a second tap on the same spot would raise num_gears_taken again for one gear.
    if (!stateIs("excavatorlid", "open") || !stateIs(kGear4.key, kGear4.whileValue)) return false;
    // With two gears counted before, this makes num_gears_taken 3. The count goes up before
    // pickUp, so whatever pickUp sets off already sees the new number.
    countUp("num_gears_taken");
    return pickUp(kGear4);
}

}  // namespace screenview
