// Handlers of locations 238 to 243: the locked building with its keypad door (238), the road sign (239),
// the guard booth with the car keys (240, 241), the medical tent with the jerrycan and the second x-ray
// card (242), and the light box on which both cards are laid (243).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/last_area_lines.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

using last_area_lines::kXrayCardTaken;

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kReinforcedGlass{{"Reinforced glass. Whatever is inside must be important.",
                             "Du verre renforcé. Ce qu'il y a à l'intérieur doit être important.",
                             "Укреплённое стекло. Что бы там ни было, это что-то важное.",
                             "Verstärktes Glas. Was auch immer drinnen ist, muss wichtig sein.",
                             "加固玻璃。里面的东西一定很重要。",
                             "Cristal reforzado. Lo que haya dentro debe de ser importante.",
                             "Vidro reforçado. O que quer que esteja lá dentro deve ser importante.",
                             "Vetro rinforzato. Qualunque cosa ci sia dentro, dev'essere importante.",
                             "強化ガラスだ。中にある物はよほど大事なんだろう。"},
                            3500};

// The strings are matched to the languages by position alone, in the order given at the head of
// these lines. Leaving one out or swapping two would still compile, but players of the later
// languages would read the wrong text.
const Line kKeypadDoor{{"Door's locked, that keypad must be what unlocks it",
                        "La porte est verrouillée, c'est sûrement ce clavier qui l'ouvre",
                        "Дверь заперта, её, должно быть, открывает эта клавиатура",
                        "Die Tür ist abgeschlossen, das Tastenfeld muss sie öffnen",
                        "门锁着，一定是用那个键盘开的",
                        "La puerta está cerrada, ese teclado debe de ser lo que la abre",
                        "A porta está trancada, aquele teclado deve ser o que a abre",
                        "La porta è chiusa, dev'essere quel tastierino ad aprirla",
                        "ドアには鍵がかかっている。あのキーパッドで開けるに違いない"},
                       3500};

// The sign's words are quoted with each language's own marks. The straight quotes of English,
// Portuguese and Italian end a C++ string, so they need the backslash; the French, Russian,
// German, Spanish, Chinese and Japanese marks do not.
const Line kRoadSign{{"\"Research facility, 42 km\".",
                      "« Centre de recherche, 42 km ».",
                      "«Исследовательский центр, 42 км».",
                      "„Forschungsanlage, 42 km“.",
                      "“研究设施，42公里”。",
                      "«Centro de investigación, 42 km».",
                      "\"Centro de pesquisa, 42 km\".",
                      "\"Centro di ricerca, 42 km\".",
                      "「研究施設まで42km」。"},
                     3500};

const Line kTooFarOnFoot{{"That's too far to walk, and far too cold.",
                          "C'est trop loin pour y aller à pied, et il fait bien trop froid.",
                          "Пешком слишком далеко, да и слишком холодно.",
                          "Das ist zu Fuß zu weit, und viel zu kalt.",
                          "走路去太远了，而且实在太冷了。",
                          "Está demasiado lejos para ir a pie, y hace demasiado frío.",
                          "É longe demais para ir a pé, e frio demais.",
                          "È troppo lontano per andarci a piedi, e fa troppo freddo.",
                          "歩いて行くには遠すぎるし、寒すぎる。"},
                         4200};

const Line kClockStopped{{"The clock has stopped.",
                          "L'horloge s'est arrêtée.",
                          "Часы остановились.",
                          "Die Uhr ist stehen geblieben.",
                          "钟已经停了。",
                          "El reloj se ha parado.",
                          "O relógio parou.",
                          "L'orologio si è fermato.",
                          "時計が止まっている。"},
                         4200};

const Line kCarKeysTaken{{"Some car keys!",
                          "Des clés de voiture !",
                          "Ключи от машины!",
                          "Autoschlüssel!",
                          "一串车钥匙！",
                          "¡Unas llaves de coche!",
                          "Chaves de carro!",
                          "Delle chiavi della macchina!",
                          "車の鍵だ！"},
                         3400};

const Line kFakePlant{{"A fake plant and some empty bottles.",
                       "Une plante en plastique et des bouteilles vides.",
                       "Искусственное растение и пустые бутылки.",
                       "Eine Kunstpflanze und ein paar leere Flaschen.",
                       "一盆假花和几个空瓶子。",
                       "Una planta de plástico y unas botellas vacías.",
                       "Uma planta de plástico e algumas garrafas vazias.",
                       "Una pianta finta e qualche bottiglia vuota.",
                       "造花と空き瓶がいくつか。"},
                      3500};

const Line kFan{{"I wonder if it ever got hot enough here to need that fan.",
                 "Je me demande s'il a déjà fait assez chaud ici pour avoir besoin de ce ventilateur.",
                 "Интересно, бывало ли здесь так жарко, чтобы понадобился этот вентилятор.",
                 "Ob es hier je heiß genug für diesen Ventilator war?",
                 "不知道这里有没有热到需要那台风扇的时候。",
                 "Me pregunto si alguna vez hizo aquí tanto calor como para necesitar ese ventilador.",
                 "Será que algum dia fez calor suficiente aqui para precisar desse ventilador?",
                 "Chissà se qui ha mai fatto abbastanza caldo da servire quel ventilatore.",
                 "ここがあの扇風機を使うほど暑くなったことなんてあったんだろうか。"},
                4200};

const Line kMoreBeds{{"More beds. This must have been some kind of medical facility.",
                      "Encore des lits. Ça devait être une sorte de centre médical.",
                      "Снова койки. Наверное, здесь был какой-то медпункт.",
                      "Noch mehr Betten. Das war wohl eine Art medizinische Einrichtung.",
                      "又是病床。这里以前一定是某种医疗设施。",
                      "Más camas. Esto debía de ser algún tipo de centro médico.",
                      "Mais camas. Isto devia ser algum tipo de instalação médica.",
                      "Altri letti. Doveva essere una specie di struttura medica.",
                      "またベッドだ。ここは何かの医療施設だったに違いない。"},
                     3500};

// Said by scene243XrayLight for as long as at least one of the two cards is not yet "placed".
const Line kLightBoxLook{{"This looks like a light box for examining x-ray scans.",
                          "On dirait un négatoscope, pour examiner des radiographies.",
                          "Похоже на негатоскоп для просмотра рентгеновских снимков.",
                          "Das sieht aus wie ein Leuchtkasten, um Röntgenbilder anzusehen.",
                          "这看起来像是用来看X光片的灯箱。",
                          "Parece una caja de luz para examinar radiografías.",
                          "Parece um negatoscópio para examinar radiografias.",
                          "Sembra un diafanoscopio per esaminare le radiografie.",
                          "レントゲン写真を見るためのライトボックスのようだ。"},
                         3800};

const Line kJerrycanTaken{{"A gas canister. It feels about half full.",
                           "Un bidon d'essence. Il a l'air à moitié plein.",
                           "Канистра с бензином. По весу наполовину полная.",
                           "Ein Benzinkanister. Er fühlt sich etwa halb voll an.",
                           "一个汽油桶。掂起来大概还有半桶。",
                           "Un bidón de gasolina. Parece que está medio lleno.",
                           "Um galão de gasolina. Parece estar pela metade.",
                           "Una tanica di benzina. Sembra piena a metà.",
                           "ガソリン缶だ。半分くらい入っている感じがする。"},
                          3400};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kCarKeys{240, "carkeys", "no", "Keys_Pickup", {"scene240_carkeys"}, "yes", &kCarKeysTaken,
                      "carkeys_item"};
// The fields are filled by position, so their order matters: location, state name, the value
// before, sound, pictures, the value after, line and item. The state is named "cargas", not after
// the jerrycan. The line goes in by address, so it must be an object that lives as long as this
// constant, as the ones at namespace scope do.
const PickUp kJerrycan{242, "cargas", "no", "PickUpGeneral", {"scene242_jerrycan"}, "yes", &kJerrycanTaken,
                       "jerrycan_item"};
// This entry is tied to the light box by two spellings. The item "xray_card2_item" is the one
// kXrayCardItems lists with ".png" added, and the state "xraycard2" is the one scene243XrayLight
// compares with "placed". Renaming either here alone would leave the card unusable at 243.
const PickUp kXrayCard2{242, "xraycard2", "no", "PaperPickup2", {"scene242_xraycard"}, "yes", &kXrayCardTaken,
                        "xray_card2_item"};
// clang-format on

// The two x-ray cards, by their number on the light box.
constexpr const char* kXrayCardItems[] = {"xray_card1_item.png", "xray_card2_item.png"};

}  // namespace

// The handlers that only look at something hand on the result of look, so look decides whether the
// tap is used up. The event parameter has no name because it is not read, which makes a tap and a
// drop with nullptr act alike.
bool scene238Window(const engine::TapEvent*) { return look(kReinforcedGlass); }
bool scene238Door(const engine::TapEvent*) { return look(kKeypadDoor); }
bool scene239Sign(const engine::TapEvent*) { return look(kRoadSign); }
bool scene239Distance(const engine::TapEvent*) { return look(kTooFarOnFoot); }
bool scene240Clock(const engine::TapEvent*) { return look(kClockStopped); }
bool scene241Plant(const engine::TapEvent*) { return look(kFakePlant); }
bool scene241Fan(const engine::TapEvent*) { return look(kFan); }
// The beds get just the taps that the jerrycan and the card leave over, and those two return true
// whether or not their item is still there.
bool scene242Beds(const engine::TapEvent*) { return look(kMoreBeds); }

// The pick-ups use the tap up also once taken, so a tap there never reaches the beds below.
bool scene240CarKeys(const engine::TapEvent*) {
    // What pickUp does is not asked about here: the handler returns true either way. Keep it so if
    // pickUp ever gains a result worth reading.
    pickUp(kCarKeys);
    return true;
}

bool scene242Jerrycan(const engine::TapEvent*) {
    pickUp(kJerrycan);
    return true;
}

bool scene242XrayCard(const engine::TapEvent*) {
    // Once taken, this card is the second entry of kXrayCardItems, so scene243XrayLight passes it
    // to the puzzle as number 2.
    pickUp(kXrayCard2);
    return true;
}

// Location 243: a card dropped on the light box goes to the puzzle, which lays it there; anything else
// only looks while a card is missing. The puzzle's card pieces lie above and take their own taps.
bool scene243XrayLight(const engine::TapEvent*) {
    // Cards are counted from 1 for the puzzle but from 0 in the array, hence n - 1 below. With the
    // second card in use, n = 1 finds no match and goes on, then n = 2 matches index 1 and the
    // puzzle is given 2.
    for (int n = 1; n <= 2; ++n) {
        if (!usingItem(kXrayCardItems[n - 1])) continue;
        // The puzzle is looked up at the moment of the drop and called only if there is one, so no
        // pointer to it is kept between calls.
        if (const auto puzzle = puzzleOf(locationGroup(243), 243)) puzzle->scene243PlacePaper(n);
        inventory().removeItem();
        // Returning here keeps the look line from being said over a card that was just dropped. It
        // also ends the loop, so one call handles at most one card.
        return false;
    }
    // The line is silenced only when both states are "placed". With the first card laid and the
    // second still "yes", the second test is true and the line is said.
    if (!stateIs("xraycard1", "placed") || !stateIs("xraycard2", "placed")) animateMainLabel(kLightBoxLook);
    // False on this path as on the drop path: the light box never uses the tap up.
    return false;
}

}  // namespace screenview
