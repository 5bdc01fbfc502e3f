// Handlers of locations 199 to 229: the hunter's cache box (199), the ruin's cellar hatch (201, 202) and
// carvings (204, 207), the bunker door's panel (209) with the hex key in the toolbox (210), the cellar
// with the crossbow (211), the satchel's note (213), the cellar wall (214), the medical rooms (216 to
// 219), the symbol door (220), the numbers of the garage controller (223) and the outer fence (227 to
// 229).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/last_area_lines.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace last_area_lines {

// clang-format off
const Line kXrayCardTaken{{"A see-through sheet with markings on it.",
                           "Une feuille transparente couverte de marques.",
                           "Прозрачный лист с какими-то отметками.",
                           "Ein durchsichtiges Blatt mit Markierungen darauf.",
                           "一张带有标记的透明胶片。",
                           "Una hoja transparente con marcas.",
                           "Uma folha transparente com marcações.",
                           "Un foglio trasparente con dei segni sopra.",
                           "印の付いた透明なシートだ。"},
                          3400};
// clang-format on

}  // namespace last_area_lines

namespace {

using last_area_lines::kXrayCardTaken;

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kCacheBoxLocked{{"Looks like an old hunter's box, it's locked though",
                            "On dirait une vieille caisse de chasseur, mais elle est verrouillée",
                            "Похоже на старый охотничий ящик, только он заперт",
                            "Sieht aus wie eine alte Jägerkiste, aber sie ist abgeschlossen",
                            "看起来像是猎人的旧箱子，不过上了锁",
                            "Parece una vieja caja de cazador, aunque está cerrada con llave",
                            "Parece uma velha caixa de caçador, mas está trancada",
                            "Sembra una vecchia cassa da cacciatore, però è chiusa a chiave",
                            "古い猟師の箱みたいだ。でも鍵がかかっている"},
                           3600};

// Spoken through the kArrows row, which holds the address of this line. Here and in the entries
// below, the number after the nine texts is the display time in milliseconds.
const Line kArrowsTaken{{"Some arrows. They could come in handy.",
                         "Des flèches. Elles pourraient servir.",
                         "Несколько стрел. Могут пригодиться.",
                         "Ein paar Pfeile. Die könnten nützlich sein.",
                         "几支箭。说不定用得上。",
                         "Unas flechas. Podrían venirme bien.",
                         "Algumas flechas. Podem ser úteis.",
                         "Delle frecce. Potrebbero tornare utili.",
                         "矢が何本かある。役に立つかもしれない。"},
                        3400};

// Spoken through kCrossbowString, on the tap after the one that took the arrows, so the two
// pick-up lines of the cache box do not fall together.
const Line kStringTaken{{"A string... it looks like a large elastic band.",
                         "Une corde... on dirait un gros élastique.",
                         "Тетива... похожа на большую резинку.",
                         "Eine Sehne... sieht aus wie ein großes Gummiband.",
                         "一根弦……看起来像一条大橡皮筋。",
                         "Una cuerda... parece una goma elástica grande.",
                         "Uma corda... parece um elástico grande.",
                         "Una corda... sembra un grosso elastico.",
                         "弦だ……大きなゴムバンドみたいだ。"},
                        3400};

// Spoken at the hatch's lock in 202. scene202Hatch reads no state key, so the words do not depend
// on whether the cellar is shut.
const Line kHatchWontOpen{{"It won't open",
                           "Ça ne s'ouvre pas",
                           "Не открывается",
                           "Es geht nicht auf",
                           "打不开",
                           "No se abre",
                           "Não abre",
                           "Non si apre",
                           "開かない"},
                          3500};

const Line kCarvingLook{{"That carving in the wall doesn't look natural.",
                         "Cette gravure dans le mur n'a pas l'air naturelle.",
                         "Эта резьба на стене не похожа на природную.",
                         "Diese Einkerbung in der Wand sieht nicht natürlich aus.",
                         "墙上的这道刻痕看起来不像是天然的。",
                         "Ese grabado en la pared no parece natural.",
                         "Essa gravura na parede não parece natural.",
                         "Quell'incisione nel muro non sembra naturale.",
                         "壁のこの刻み跡は自然にできたものには見えない。"},
                        3900};

const Line kSectorSign{{"\"Sector 7\". This whole area must belong to the facility.",
                        "« Secteur 7 ». Toute cette zone doit appartenir au complexe.",
                        "«Сектор 7». Похоже, вся эта территория принадлежит комплексу.",
                        "„Sektor 7“. Das ganze Gebiet gehört wohl zu der Anlage.",
                        "“第7区”。这一整片区域应该都属于那座设施。",
                        "«Sector 7». Toda esta zona debe de pertenecer a las instalaciones.",
                        "\"Setor 7\". Toda esta área deve pertencer às instalações.",
                        "\"Settore 7\". Tutta questa zona deve appartenere alla struttura.",
                        "「第7区画」。この一帯はすべて施設の敷地らしい。"},
                       3900};

// Heard while the panel of 209 is shut and no item is in use. Once it is open, scene209Panel moves
// the player on before it gets as far as this line.
const Line kPanelScrewedShut{{"The panel's tightly screwed shut",
                              "Le panneau est solidement vissé",
                              "Панель крепко привинчена",
                              "Die Abdeckung ist fest zugeschraubt",
                              "面板被螺丝拧得死死的",
                              "El panel está bien atornillado",
                              "O painel está bem parafusado",
                              "Il pannello è avvitato saldamente",
                              "パネルはがっちりネジ止めされている"},
                             3900};

const Line kHexkeyTaken{{"A hex key.",
                         "Une clé Allen.",
                         "Шестигранный ключ.",
                         "Ein Inbusschlüssel.",
                         "一把内六角扳手。",
                         "Una llave Allen.",
                         "Uma chave Allen.",
                         "Una chiave a brugola.",
                         "六角レンチだ。"},
                        3400};

// The toolbox answers with this whether or not the hex key still lies in it, since scene210ToolBox
// does not look at the key "hexkey".
const Line kOnlyNails{{"Just nails. Nothing I can use.",
                       "Juste des clous. Rien d'utile.",
                       "Одни гвозди. Ничего полезного.",
                       "Nur Nägel. Nichts, was ich brauchen kann.",
                       "只有钉子。没什么能用的。",
                       "Solo clavos. Nada que me sirva.",
                       "Só pregos. Nada que eu possa usar.",
                       "Solo chiodi. Niente che possa usare.",
                       "釘ばかりだ。使えそうな物はない。"},
                      3500};

const Line kCrossbowTaken{{"A crossbow!",
                           "Une arbalète !",
                           "Арбалет!",
                           "Eine Armbrust!",
                           "一把弩！",
                           "¡Una ballesta!",
                           "Uma besta!",
                           "Una balestra!",
                           "クロスボウだ！"},
                          3400};

const Line kOldFood{{"Boxes of old food. This must have been a cold storage room.",
                     "Des caisses de vieille nourriture. Ce devait être une chambre froide.",
                     "Ящики со старой едой. Наверное, здесь был холодный склад.",
                     "Kisten mit altem Essen. Das war wohl ein Kühlraum.",
                     "一箱箱过期的食物。这里以前应该是冷藏室。",
                     "Cajas de comida vieja. Esto debía de ser una cámara frigorífica.",
                     "Caixas de comida velha. Isto devia ser uma câmara fria.",
                     "Casse di cibo vecchio. Doveva essere una cella frigorifera.",
                     "古い食料の箱だ。ここは冷蔵倉庫だったらしい。"},
                    4000};

// Spoken from within the open note of 213. It goes through closeUpSays, so it is silent while the
// note is closed.
const Line kCodeToSomething{{"Must be a code to something",
                             "Ça doit être le code de quelque chose",
                             "Наверное, это код от чего-то",
                             "Das muss ein Code für irgendetwas sein",
                             "这一定是某个东西的密码",
                             "Debe de ser el código de algo",
                             "Deve ser o código de alguma coisa",
                             "Dev'essere il codice di qualcosa",
                             "何かの暗号に違いない"},
                            3500};

const Line kMoreSymbols{{"More carved symbols.",
                         "Encore des symboles gravés.",
                         "Снова вырезанные символы.",
                         "Noch mehr eingeritzte Symbole.",
                         "又是一些刻出来的符号。",
                         "Más símbolos tallados.",
                         "Mais símbolos entalhados.",
                         "Altri simboli incisi.",
                         "また彫られた記号だ。"},
                        3000};

const Line kHospitalBed{{"A hospital bed.",
                         "Un lit d'hôpital.",
                         "Больничная койка.",
                         "Ein Krankenhausbett.",
                         "一张病床。",
                         "Una cama de hospital.",
                         "Uma cama de hospital.",
                         "Un letto d'ospedale.",
                         "病院のベッドだ。"},
                        3000};

const Line kContagionPoster{{"A poster on how two contagions are transmitted. It doesn't say anything more.",
                             "Une affiche sur la transmission de deux maladies contagieuses. Elle n'en dit pas plus.",
                             "Плакат о том, как передаются две инфекции. Больше ничего не сказано.",
                             "Ein Plakat darüber, wie zwei ansteckende Krankheiten übertragen werden. Mehr steht nicht drauf.",
                             "一张介绍两种传染病传播方式的海报，没有更多细节了。",
                             "Un cartel sobre cómo se transmiten dos contagios. No dice nada más.",
                             "Um cartaz sobre como duas doenças contagiosas são transmitidas. Não diz mais nada.",
                             "Un poster su come si trasmettono due contagi. Non dice nient'altro.",
                             "二つの感染症の感染経路についてのポスターだ。それ以上のことは書かれていない。"},
                            3900};

// A plain look and not a refusal: scene218Cabinet does not test for an item, so using one on the
// cabinet brings this same line.
const Line kCabinetLocked{{"It's locked up by the padlock",
                           "Il est fermé par le cadenas",
                           "Он заперт на навесной замок",
                           "Es ist mit dem Vorhängeschloss verschlossen",
                           "它被挂锁锁住了",
                           "Está cerrado con el candado",
                           "Está trancado com o cadeado",
                           "È chiuso con il lucchetto",
                           "南京錠で閉じられている"},
                          3000};

const Line kCabinetCleared{{"The cabinet has been cleared out.",
                            "L'armoire a été vidée.",
                            "Шкаф опустошили.",
                            "Der Schrank wurde leergeräumt.",
                            "柜子已经被清空了。",
                            "Han vaciado el armario.",
                            "O armário foi esvaziado.",
                            "L'armadietto è stato svuotato.",
                            "棚は空っぽにされている。"},
                           3500};

const Line kEmptyBottles{{"Empty medical bottles.",
                          "Des flacons de médicaments vides.",
                          "Пустые медицинские склянки.",
                          "Leere Medizinfläschchen.",
                          "空的药瓶。",
                          "Frascos de medicamentos vacíos.",
                          "Frascos de remédio vazios.",
                          "Flaconi di medicinali vuoti.",
                          "空の薬瓶だ。"},
                         3500};

// Shared by scene218Symbol1 and scene218Symbol2, so a change of wording shows at both places.
const Line kSymbolsForWhat{{"I wonder what these symbols are for.",
                            "Je me demande à quoi servent ces symboles.",
                            "Интересно, для чего эти символы.",
                            "Wofür diese Symbole wohl sind?",
                            "不知道这些符号是做什么用的。",
                            "Me pregunto para qué son estos símbolos.",
                            "Fico pensando para que servem esses símbolos.",
                            "Mi chiedo a cosa servano questi simboli.",
                            "この記号は何のためのものだろう。"},
                           3500};

// Belongs to the key found in 219, the one that opens the cache box of 199. The text gives no hint
// of that use.
const Line kKeyTaken{{"A key.",
                      "Une clé.",
                      "Ключ.",
                      "Ein Schlüssel.",
                      "一把钥匙。",
                      "Una llave.",
                      "Uma chave.",
                      "Una chiave.",
                      "鍵だ。"},
                     3400};

const Line kNumbersMeaning{{"I wonder what these numbers mean.",
                            "Je me demande ce que signifient ces chiffres.",
                            "Интересно, что значат эти цифры.",
                            "Was diese Zahlen wohl bedeuten?",
                            "不知道这些数字是什么意思。",
                            "Me pregunto qué significan estos números.",
                            "Fico pensando no que esses números significam.",
                            "Mi chiedo cosa significhino questi numeri.",
                            "この数字は何を意味しているんだろう。"},
                           3000};

const Line kBarbedWire{{"There's barbed wire on top of the fence. Climbing over is too risky.",
                        "Il y a des barbelés en haut de la clôture. Grimper serait trop risqué.",
                        "Поверх забора колючая проволока. Перелезать слишком рискованно.",
                        "Oben auf dem Zaun ist Stacheldraht. Hinüberzuklettern ist zu riskant.",
                        "围栏顶上有铁丝网。爬过去太危险了。",
                        "Hay alambre de espino en lo alto de la valla. Trepar es demasiado arriesgado.",
                        "Há arame farpado no alto da cerca. Escalar é arriscado demais.",
                        "C'è del filo spinato in cima alla recinzione. Scavalcarla è troppo rischioso.",
                        "フェンスの上に有刺鉄線がある。よじ登るのは危険すぎる。"},
                       3900};

const Line kClearanceSign{{"\"No entry without level 3 clearance.\"",
                           "« Accès interdit sans habilitation de niveau 3. »",
                           "«Вход только с допуском 3-го уровня.»",
                           "„Zutritt nur mit Freigabestufe 3.“",
                           "“无三级权限者禁止入内。”",
                           "«Prohibida la entrada sin autorización de nivel 3.»",
                           "\"Entrada proibida sem autorização de nível 3.\"",
                           "\"Vietato l'ingresso senza autorizzazione di livello 3.\"",
                           "「レベル3の許可なき者の立ち入りを禁ず」"},
                          3500};

const Line kTreeSymbol{{"A symbol carved into the tree.",
                        "Un symbole gravé dans l'arbre.",
                        "Символ, вырезанный на дереве.",
                        "Ein Symbol, in den Baum geritzt.",
                        "树上刻着一个符号。",
                        "Un símbolo tallado en el árbol.",
                        "Um símbolo entalhado na árvore.",
                        "Un simbolo inciso nell'albero.",
                        "木に記号が彫られている。"},
                       3500};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kArrows{199, "arrows", "no", "PickUpFromDirt", {"scene199_arrows"}, "yes", &kArrowsTaken,
                     "arrows_item"};
// The row itself knows nothing of the arrows. That they go first is ensured by
// scene199CacheBoxInside, which comes to this row only when the key "arrows" no longer holds "no".
const PickUp kCrossbowString{199, "crossbowstring", "no", "PickUpFromDirt2", {"scene199_string"}, "yes",
                             &kStringTaken, "crossbowstring_item"};
// The item "hexkey_item" is what scene209Panel tests as "hexkey_item.png". Using it up there does
// not touch the key "hexkey", which stays "yes", so 210 does not hand out a second one.
const PickUp kHexkey{210, "hexkey", "no", "PickUpBolts", {"scene210_hexkey"}, "yes", &kHexkeyTaken, "hexkey_item"};
// The key "crossbow" and the key "crossbowstring" of the row for 199 are separate: taking one of
// the two parts changes nothing for the other.
const PickUp kCrossbow{211, "crossbow", "no", "PickUpBook", {"scene211_crossbow"}, "yes", &kCrossbowTaken,
                       "crossbow_item"};
// Its line is defined at the top, outside the unnamed namespace, unlike the other lines these rows
// point to.
const PickUp kXrayCard1{218, "xraycard1", "no", "PaperPickup2", {"scene218_xraycard"}, "yes", &kXrayCardTaken,
                        "xray_card1_item"};
// The state key is spelled "cache_key" but the item "cachekey_item", and both spellings count: the
// first records that the key was taken, the second is what scene199CacheBox tests with ".png"
// added.
const PickUp kCacheKey{219, "cache_key", "no", "PickUpKeys", {"scene219_key"}, "yes", &kKeyTaken, "cachekey_item"};
// clang-format on

// ---- pictures ----------------------------------------------------------------------------------

// What lies in the opened cache box, each in its own box: the arrows on top of the string.
constexpr Box kCacheArrowsBox{0.34086, 1.65646, 0.21311, 1.35938};
// Used through showCacheString alone, so the string lies in the same spot whichever handler brings
// it into view.
constexpr Box kCacheStringBox{0.35318, 1.67931, 0.27049, 1.37472};

// Called from two places: scene199CacheBox, when the box is opened with the arrows already gone,
// and scene199CacheBoxInside, when the arrows are being taken. The id given here must stay the one
// that kCrossbowString removes.
void showCacheString(const engine::GroupRef& g) {
    attachImgViewFromConstraints("scene199_string.png", kCacheStringBox, g, "scene199_string");
}

// The note in the satchel of 213: closed, or open on its text.
const CloseUps kNote{213,
                     "ui_text",
                     {"scene213.png", "scene213_base"},
                     {{"paper", "PaperPickup2", {"scene213_text.png", "scene213_text"}}}};

}  // namespace

// Location 199: the cache key opens the box and shows what is left in it.
bool scene199CacheBox(const engine::TapEvent*) {
    // The opposite of the gate in scene199CacheBoxInside. Both read the key "cachebox", so for a
    // given value at most one of the two handlers acts.
    if (!stateIs("cachebox", "closed")) return false;
    if (usingItem("cachekey_item.png")) {
        sounds().playSound("DrawerMetalOpening");
        const auto g = locationGroup(199);
        // The picture of the open box is added before the closed one is removed, so the location
        // is not left without its base picture in between.
        attachImageToGroup(g, "scene199_open.png");
        removeById(g, "scene199_base");
        // From here on the box counts as open, and later taps belong to scene199CacheBoxInside.
        // The key item is then used up, as the box does not close again in these handlers.
        setState("cachebox", "open");
        inventory().removeItem();
        // Shows just the topmost thing still there. With both keys at "no" only the arrows are
        // drawn, and the string waits until they are taken; with both taken, neither branch runs
        // and the box looks empty.
        if (stateIs("arrows", "no")) {
            // The id must match the one in the kArrows row, or the picture would stay behind after
            // the arrows were taken.
            attachImgViewFromConstraints("scene199_arrows.png", kCacheArrowsBox, g, "scene199_arrows");
        } else if (stateIs("crossbowstring", "no")) {
            showCacheString(g);
        }
        // Using the tap up matters here, because the box is now open: if the same tap went on to
        // scene199CacheBoxInside, it would take the arrows before the player had seen them.
        return true;
    }
    refuseOrSay(kCacheBoxLocked);
    // A refused item or a mere look uses the tap up as well, so the closed box answers with one
    // line and nothing else reacts.
    return true;
}

// One thing per tap from the open box: the arrows, which uncover the string, then the string.
bool scene199CacheBoxInside(const engine::TapEvent*) {
    // While the box is shut this does nothing, so its contents cannot be taken through the lid.
    if (!stateIs("cachebox", "open")) return false;
    // With both things present, the first tap draws the string and takes the arrows, the second
    // takes the string, and a third does nothing, because pickUp finds the key already changed.
    if (stateIs("arrows", "no")) {
        // The string has had no picture so far, since scene199CacheBox draws only the arrows when
        // both are there. It must be added in this tap, or the box would look empty with the
        // string still in it.
        if (stateIs("crossbowstring", "no")) showCacheString(locationGroup(199));
        pickUp(kArrows);
    } else {
        // Needs no test of its own: pickUp checks the key "crossbowstring" and leaves everything
        // alone once the string is gone.
        pickUp(kCrossbowString);
    }
    // The results of pickUp are dropped, so the tap is not used up even when it took something.
    return false;
}

// Location 201: the hatch leads to its lock while the cellar is shut, else down into the cellar.
bool scene201Hatch(const engine::TapEvent*) {
    // Any value of "cellardoor" other than "closed" counts as open. The result is handed on from
    // nav::goTo, which makes no move while the busy flag is set.
    return nav::goTo(201, stateIs("cellardoor", "closed") ? 202 : 211);
}

bool scene202Hatch(const engine::TapEvent*) { return look(kHatchWontOpen); }

bool scene204Sign(const engine::TapEvent*) { return look(kCarvingLook); }

bool scene207Sign(const engine::TapEvent*) { return look(kSectorSign); }

// Location 209: the hex key opens the panel; the open panel leads to its wiring.
bool scene209Panel(const engine::TapEvent*) {
    // Tested before any item, so with the panel open an item in use is neither refused nor used
    // up, and the tap simply leads on.
    if (stateIs("bunkerdoormain_panel", "open")) {
        // The result of the move is dropped and the tap counts as used even if the busy flag kept
        // the player here.
        nav::goTo(209, 226);
        return true;
    }
    // Opening takes a tap of its own: this branch changes the panel and returns, and the next tap
    // is the one that leads to 226.
    if (usingItem("hexkey_item.png")) {
        sounds().playSound("MetalDoorHandle2");
        inventory().removeItem();
        // The lasting record of the opening, which the test at the top of this handler reads. The
        // pictures below only bring the location on the screen into line with it.
        setState("bunkerdoormain_panel", "open");
        const auto g = locationGroup(209);
        // Same order as at the cache box: the new base picture goes in first and the old one is
        // removed after it.
        attachImageToGroup(g, "scene209_open.png");
        removeById(g, "scene209_base");
        return true;
    }
    // Reached only with the panel still shut and without the hex key in use. A wrong item gets a
    // random refusal, an empty hand gets the line about the screws.
    refuseOrSay(kPanelScrewedShut);
    return true;
}

// Returns false once the hex key has been taken, so a later tap on that spot is free for another
// handler such as scene210ToolBox.
bool scene210Hexkey(const engine::TapEvent*) { return pickUp(kHexkey); }

bool scene210ToolBox(const engine::TapEvent*) { return look(kOnlyNails); }

// Like the hex key of 210, it uses the tap up only when it really takes the crossbow.
bool scene211Crossbow(const engine::TapEvent*) { return pickUp(kCrossbow); }

bool scene211Boxes(const engine::TapEvent*) { return look(kOldFood); }

// Location 213: the note opens over the whole view; its text speaks, anywhere else closes it.
bool scene213Paper(const engine::TapEvent*) { return openCloseUp(kNote, "paper"); }
// Gives true only while the note is open. With the note closed it says nothing and returns false,
// so its hot spot can stay in place without getting in the way of other taps.
bool scene213PaperForeground(const engine::TapEvent*) {
    return closeUpSays(kNote, "paper", kCodeToSomething);
}
// Closing sets the tag back to "nil", which is what allows openCloseUp to open the note again.
// With nothing open it changes nothing and returns false.
bool scene213PaperBackground(const engine::TapEvent*) { return closeCloseUp(kNote); }

bool scene214Symbols(const engine::TapEvent*) { return look(kMoreSymbols); }

// Passes false, so the tap that brings up the line is not used up and other handlers under it may
// still react. The looks that leave the argument out use the tap up by default.
bool scene216Bed(const engine::TapEvent*) { return look(kHospitalBed, false); }

bool scene217Poster(const engine::TapEvent*) { return look(kContagionPoster, false); }

// Location 218: the shut cabinet points to its padlock, which lies above it.
bool scene218Cabinet(const engine::TapEvent*) { return look(kCabinetLocked, false); }

// For the inside of the cabinet of 218, as against scene218Cabinet for its shut front. Unlike that
// one, it uses the tap up.
bool scene218CabinetInside(const engine::TapEvent*) { return look(kCabinetCleared); }

bool scene218Bottles(const engine::TapEvent*) { return look(kEmptyBottles); }

bool scene218Symbol1(const engine::TapEvent*) { return look(kSymbolsForWhat); }

// Does the same as scene218Symbol1, but stays a function of its own because each handler is bound
// by its name.
bool scene218Symbol2(const engine::TapEvent*) { return look(kSymbolsForWhat); }

// Differs from scene210Hexkey in its result: the outcome of pickUp is dropped and true returned,
// so this spot uses the tap up even after the card has been taken.
bool scene218XrayCard(const engine::TapEvent*) {
    pickUp(kXrayCard1);
    return true;
}

// Returns true in any case, as for the X-ray card. A tap on the empty spot thus does nothing, but
// is not passed on either.
bool scene219Key(const engine::TapEvent*) {
    pickUp(kCacheKey);
    return true;
}

// Location 220: the symbol door leads to its dials while shut, else through to the garage.
bool scene220BunkerDoor(const engine::TapEvent*) {
    // The same pattern as at the hatch of 201: "closed" leads to 221, and any other value of
    // "bunkersymboldoor" to 230. The result is that of nav::goTo.
    return nav::goTo(220, stateIs("bunkersymboldoor", "closed") ? 221 : 230);
}

// Speaks without using the tap up, so looking at the numbers does not block anything else at the
// same place.
bool scene223Numbers(const engine::TapEvent*) { return look(kNumbersMeaning, false); }

// A look without an item test: an item used on the fence brings the same line as a tap, and stays
// in the inventory.
bool scene227Fence(const engine::TapEvent*) { return look(kBarbedWire); }

bool scene228Sign(const engine::TapEvent*) { return look(kClearanceSign); }

bool scene229Symbol(const engine::TapEvent*) { return look(kTreeSymbol); }

}  // namespace screenview
