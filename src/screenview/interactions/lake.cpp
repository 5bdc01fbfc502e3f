// Handlers of locations 156 to 165: the lake shore (156) and its way onto the ice in winter, the dock
// with the tackle box and the key in the pond (157), the shovel on the bank (161), the nailed firewood
// box (162) and the patio's chair and fishing rod (165).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kShoreLook{{"This shore must have been a nice place to relax.",
                       "Cette rive devait être un bel endroit pour se détendre.",
                       "Наверное, на этом берегу было приятно отдыхать.",
                       "Dieses Ufer war bestimmt ein schöner Ort zum Entspannen.",
                       "这片湖岸以前一定是个放松的好地方。",
                       "Esta orilla debía de ser un buen sitio para relajarse.",
                       "Esta margem devia ser um bom lugar para relaxar.",
                       "Questa riva doveva essere un bel posto per rilassarsi.",
                       "この岸辺はくつろぐのにいい場所だったんだろうな。"},
                      3500};

const Line kFishingSupplies{{"The fishing line is all I need, the rest is just old fishing supplies",
                             "Le fil de pêche est tout ce qu'il me faut, le reste n'est que du vieux matériel de pêche",
                             "Мне нужна только леска, остальное — старые рыболовные снасти",
                             "Die Angelschnur ist alles, was ich brauche, der Rest ist nur altes Angelzeug",
                             "我只需要这根钓鱼线，其余的都是些旧渔具",
                             "El sedal es todo lo que necesito, lo demás es material de pesca viejo",
                             "A linha de pesca é tudo de que preciso, o resto é só material de pesca velho",
                             "Il filo da pesca è tutto ciò che mi serve, il resto è solo vecchia attrezzatura da pesca",
                             "必要なのは釣り糸だけだ。残りはただの古い釣り道具だ"},
                            3500};

const Line kStringTaken{{"A fishing line. This could be useful.",
                         "Un fil de pêche. Ça pourrait servir.",
                         "Леска. Может пригодиться.",
                         "Eine Angelschnur. Die könnte nützlich sein.",
                         "一根钓鱼线。说不定用得上。",
                         "Un sedal. Podría serme útil.",
                         "Uma linha de pesca. Pode ser útil.",
                         "Un filo da pesca. Potrebbe tornare utile.",
                         "釣り糸だ。役に立つかもしれない。"},
                        3400};

const Line kTackleBoxShut{{"It's a tackle box, however it won't open",
                           "C'est une boîte de pêche, mais elle ne s'ouvre pas",
                           "Это ящик для снастей, но он не открывается",
                           "Das ist eine Angelkiste, aber sie geht nicht auf",
                           "这是个渔具箱，但是打不开",
                           "Es una caja de pesca, pero no se abre",
                           "É uma caixa de pesca, mas não abre",
                           "È una cassetta da pesca, però non si apre",
                           "釣り道具箱だ。でも開かない"},
                          3500};

// Answers while the key is in the water and the complete rod is not the item in use. A rod that
// still lacks a part gets this line too, since the check accepts one item picture only.
const Line kSomethingInPond{{"There's something in the pond. Best to not get into the water, temperature's dropping quickly",
                             "Il y a quelque chose dans l'étang. Mieux vaut ne pas aller dans l'eau, la température baisse vite",
                             "В пруду что-то есть. Лучше не лезть в воду, быстро холодает",
                             "Da ist etwas im Teich. Besser nicht ins Wasser gehen, die Temperatur fällt schnell",
                             "池塘里有东西。最好别下水，气温降得很快",
                             "Hay algo en el estanque. Mejor no meterse en el agua, la temperatura baja rápido",
                             "Há algo no lago. Melhor não entrar na água, a temperatura está caindo rápido",
                             "C'è qualcosa nello stagno. Meglio non entrare in acqua, la temperatura sta scendendo in fretta",
                             "池に何かある。水に入るのはやめておこう、気温がどんどん下がっている"},
                            3500};

const Line kRustyKey{{"It's a very rusty key.",
                      "C'est une clé très rouillée.",
                      "Это очень ржавый ключ.",
                      "Ein sehr rostiger Schlüssel.",
                      "这是一把锈得很厉害的钥匙。",
                      "Es una llave muy oxidada.",
                      "É uma chave muito enferrujada.",
                      "È una chiave molto arrugginita.",
                      "ひどく錆びた鍵だ。"},
                     3800};

const Line kShovelTaken{{"A shovel.",
                         "Une pelle.",
                         "Лопата.",
                         "Eine Schaufel.",
                         "一把铁锹。",
                         "Una pala.",
                         "Uma pá.",
                         "Una pala.",
                         "シャベルだ。"},
                        3400};

const Line kLidNailed{{"The wooden lid is nailed closed",
                       "Le couvercle en bois est cloué",
                       "Деревянная крышка заколочена гвоздями",
                       "Der Holzdeckel ist zugenagelt",
                       "木盖被钉死了",
                       "La tapa de madera está clavada",
                       "A tampa de madeira está pregada",
                       "Il coperchio di legno è inchiodato",
                       "木の蓋は釘で打ち付けられている"},
                      3500};

const Line kFirewoodTaken{{"Some firewood. It seems dry enough.",
                           "Du bois de chauffage. Il a l'air assez sec.",
                           "Дрова. Кажутся достаточно сухими.",
                           "Brennholz. Es scheint trocken genug zu sein.",
                           "一些柴火。看起来挺干的。",
                           "Algo de leña. Parece lo bastante seca.",
                           "Um pouco de lenha. Parece seca o bastante.",
                           "Della legna da ardere. Sembra abbastanza asciutta.",
                           "薪だ。よく乾いているようだ。"},
                          3400};

const Line kNoMoreFirewood{{"I don't need any more firewood.",
                            "Je n'ai pas besoin de plus de bois.",
                            "Больше дров мне не нужно.",
                            "Mehr Brennholz brauche ich nicht.",
                            "我不需要更多柴火了。",
                            "No necesito más leña.",
                            "Não preciso de mais lenha.",
                            "Non mi serve altra legna.",
                            "薪はもう要らない。"},
                           3500};

const Line kChairLook{{"I wonder how much down time the people here had.",
                       "Je me demande combien de temps libre avaient les gens d'ici.",
                       "Интересно, много ли свободного времени было у здешних людей.",
                       "Ich frage mich, wie viel freie Zeit die Leute hier hatten.",
                       "不知道这里的人有多少闲暇时间。",
                       "Me pregunto cuánto tiempo libre tenía la gente de aquí.",
                       "Fico pensando quanto tempo livre as pessoas daqui tinham.",
                       "Mi chiedo quanto tempo libero avessero le persone qui.",
                       "ここの人たちにはどれくらい暇な時間があったんだろう。"},
                      3500};

// This rod comes as fishingrod_item, while scene157KeyInWater asks for
// fishing_rod_string_magnet_item.png, so the rod alone does not win the key.
const Line kRodTaken{{"A fishing rod, but it's missing the string",
                      "Une canne à pêche, mais il lui manque le fil",
                      "Удочка, но без лески",
                      "Eine Angelrute, aber die Schnur fehlt",
                      "一根钓竿，但是没有线",
                      "Una caña de pescar, pero le falta el sedal",
                      "Uma vara de pesca, mas falta a linha",
                      "Una canna da pesca, ma manca il filo",
                      "釣り竿だ。でも糸がない"},
                     3400};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

// clang-format off
const PickUp kFishingString{157, "fishing_string", "no", "MetalTackleBox3", {"scene157_string"}, "yes",
                            &kStringTaken, "fishingstring_item"};
// Starts from outwater, the value scene157KeyInWater writes, where the other records here start
// from no. The key moves from inwater to outwater to yes and can't be taken straight from the
// pond.
const PickUp kWaterKey{157, "water_key", "outwater", "PickUpKeys2", {"scene157_key_outwater"}, "yes", &kRustyKey,
                       "waterkey_item"};
const PickUp kShovel{161, "shovel", "no", "PickUpFromDirt2", {"scene161_shovel"}, "yes", &kShovelTaken,
                     "shovel_item"};
// pryFirewoodBox gives the wood the id scene162_wood in both seasons, so this one record serves
// summer and winter.
const PickUp kFirewood{162, "firewood", "no", "PickUpFirewood", {"scene162_wood"}, "yes", &kFirewoodTaken,
                       "firewood_item"};
const PickUp kFishingRod{165, "fishing_rod", "no", "PickUpGeneral", {"scene165_fishingrod"}, "yes", &kRodTaken,
                         "fishingrod_item"};
// clang-format on

// ---- pictures ----------------------------------------------------------------------------------

// The key on the dock once fished out; the dock's tap spot covers the same box.
constexpr Box kKeyOnDockBox{0.29102, 2.12035, 0.48435, 1.55385};
// For these 1200 ms water_key already reads outwater while the dock shows no key yet; the busy
// flag covers that gap.
constexpr double kKeyLandsMs = 1200;

// The pried-open firewood box of each season: its picture and the wood inside.
struct OpenBox {
    const char* picture;
    const char* wood;
    // Each season has its own numbers here, so a replaced wood picture may need its box changed
    // with it.
    Box woodBox;
};
const OpenBox kOpenSummer{"scene162_open.png", "scene162_wood.png", {0.29179, 1.28516, 0.31179, 1.36123}};
const OpenBox kOpenWinter{
    "scene162_winter_open.png", "scene162_winter_wood.png", {0.24743, 1.31444, 0.26393, 1.34141}};

// Spends the crowbar, swaps the pictures and records the change. It checks nothing itself:
// scene162BoxLid must first make sure that the box is closed and the crowbar is in use, since
// removeItem is called without naming an item.
void pryFirewoodBox() {
    sounds().playSound("remove_wooden_barricade");
    inventory().removeItem();
    // Winter gives kOpenWinter; summer, or any other value, gives kOpenSummer. Both constants live
    // as long as the program, so a reference is enough.
    const OpenBox& open = stateIs("season", "winter") ? kOpenWinter : kOpenSummer;
    // Only the pictures depend on the group. The state below changes without it too, so a spent
    // crowbar is matched by an open box.
    if (const auto g = locationGroup(162)) {
        // The open box and its wood go in before the closed picture leaves, so the box is not
        // missing in between.
        attachImageToGroupID(g, open.picture, "scene162_open");
        attachImgViewFromConstraints(open.wood, open.woodBox, g, "scene162_wood");
        removeById(g, "scene162_closed");
    }
    // From here on scene162BoxLid skips its closed branch, and the next tap reaches the firewood.
    setState("firewood_box", "open");
}

}  // namespace

// Location 156: the shore speaks in summer; in winter it leads out onto the frozen lake.
bool scene156Shore(const engine::TapEvent*) {
    // The ice opens for the single value winter; every other season value gets the spoken line.
    if (!stateIs("season", "winter")) return look(kShoreLook);
    return nav::goTo(156, 181);
}

bool scene157FishingSupplies(const engine::TapEvent*) { return look(kFishingSupplies, false); }

// Above the supplies: once the line is taken the tap falls through to them.
bool scene157String(const engine::TapEvent*) { return pickUp(kFishingString); }

bool scene157FishingBox(const engine::TapEvent*) { return look(kTackleBoxShut); }

// The rod with line and magnet pulls the key out of the pond; it lands on the dock a moment later.
// While a move or the landing runs (busy flag), a drop is ignored so the rod is not lost to a key
// that never lands.
bool scene157KeyInWater(const engine::TapEvent*) {
    // Once the key has left the water this spot gives up the tap, so the rod can't be spent a
    // second time.
    if (!stateIs("water_key", "inwater")) return false;
    if (screen().busy) return true;
    if (!usingItem("fishing_rod_string_magnet_item.png")) return look(kSomethingInPond);
    sounds().playSound("FishingRod");
    removePictures(157, {"scene157_key_inwater"});
    inventory().removeItem();
    // Written at the pull and not at the landing: if the player leaves 157 within the 1200 ms, the
    // key is still recorded as out of the water.
    setState("water_key", "outwater");
    screen().busy = true;
    // The busy flag set above is cleared in this callback alone, so the timer must not be tied to
    // the player staying in 157.
    after(kKeyLandsMs, [] { scene157SetKeyOnDock(); });
    return true;
}

// The key lands on the dock and can be taken; the busy flag clears even when 157 is gone by then.
void scene157SetKeyOnDock() {
    // Has to come before the group check. With the two swapped, leaving 157 early would return
    // with the flag still set.
    screen().busy = false;
    const auto g = locationGroup(157);
    if (!g) return;
    sounds().playSound("PlaceMetalShort");
    // The id must match the one listed in kWaterKey, which refers to this picture for the pick-up.
    attachImgViewFromConstraints("scene157_key_outwater.png", kKeyOnDockBox, g, "scene157_key_outwater");
}

// Before the landing the state already allows the pick-up, so the busy flag has to hold it back.
// Otherwise the key could be taken unseen, and the timer would still put its picture on the dock
// afterwards.
bool scene157KeyOutWater(const engine::TapEvent*) {
    if (screen().busy) return false;
    return pickUp(kWaterKey);
}

// The result of pickUp is dropped and the tap passes on either way, both when the shovel is taken
// and when it is already gone.
bool scene161Shovel(const engine::TapEvent*) {
    pickUp(kShovel);
    return false;
}

// Location 162: the crowbar pries the nailed lid open; the open box gives its firewood once.
bool scene162BoxLid(const engine::TapEvent*) {
    // One spot serves both stages. For example, a first tap with the crowbar opens the box, a
    // second takes the wood and a third gets kNoMoreFirewood.
    if (stateIs("firewood_box", "closed")) {
        if (usingItem("crowbar_item.png")) {
            pryFirewoodBox();
        } else {
            refuseOrSay(kLidNailed);
        }
        // Ends the tap here, so the one that opens the box does not also take the wood.
        return true;
    }
    // A false result means that nothing was taken. It is turned into a spoken line, and the tap is
    // kept instead of falling through as it does at the string and the rod.
    if (!pickUp(kFirewood)) animateMainLabel(kNoMoreFirewood);
    return true;
}

bool scene165Chair(const engine::TapEvent*) { return look(kChairLook); }

// Above the chair: once the rod is taken the tap falls through to it.
bool scene165FishingRod(const engine::TapEvent*) { return pickUp(kFishingRod); }

}  // namespace screenview
