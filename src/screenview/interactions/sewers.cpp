// Handlers of locations 130 to 153: the padlocked supply door (130) and the supply room behind it
// (151), the grating and the blinking lamp of the passages (132, 133), the cistern and the reservoir
// (134, 135), the two drain valves with their signs (141, 142, 147, 148), the alcove with the hammer
// and the textbook (144), and the stream where the sewers open onto the valley (153).
#include <cmath>
#include <initializer_list>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/sewer_river_shared.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kChiselNeedsABlow{{"The chisel is in place. Now it needs a good blow on its head.",
                              "Le ciseau est en place. Il lui faut maintenant un bon coup sur la tête.",
                              "Зубило на месте. Теперь нужно хорошенько ударить по нему.",
                              "Der Meißel sitzt. Jetzt braucht er einen kräftigen Schlag auf den Kopf.",
                              "凿子已经卡好了，现在需要在它顶上狠狠敲一下。",
                              "El cincel está en su sitio. Ahora necesita un buen golpe en la cabeza.",
                              "O cinzel está no lugar. Agora precisa de uma boa pancada na cabeça.",
                              "Lo scalpello è in posizione. Ora serve un bel colpo sulla testa.",
                              "ノミはセットした。あとは頭を思い切り叩くだけだ。"},
                             3500};

// Answer to the hammer used while no chisel sits in the shackle. The branch that shows it changes
// no state and takes no item, so the player can still fetch the chisel and try again.
const Line kHammerAlone{{"A hammer by itself won't break this lock.",
                         "Un marteau seul ne cassera pas ce cadenas.",
                         "Одним молотком этот замок не сломать.",
                         "Mit einem Hammer allein bekomme ich dieses Schloss nicht auf.",
                         "光用锤子砸不开这把锁。",
                         "Un martillo solo no romperá este candado.",
                         "Só um martelo não vai quebrar este cadeado.",
                         "Un martello da solo non romperà questo lucchetto.",
                         "ハンマーだけではこの錠は壊せない。"},
                        3500};

// Answer to the crowbar in scene130Padlock. It is reached only while the chisel is not yet placed;
// afterwards the crowbar gets kChiselNeedsABlow like any item but the hammer.
const Line kShackleResists{{"The shackle won't give to prying.",
                            "L'anse résiste quand je force dessus.",
                            "Дужка не поддаётся, как её ни поддевай.",
                            "Der Bügel lässt sich nicht aufhebeln.",
                            "锁梁怎么撬都撬不动。",
                            "El arco no cede al hacer palanca.",
                            "A haste não cede à alavanca.",
                            "L'archetto non cede a far leva.",
                            "掛け金はこじっても外れない。"},
                           3500};

// Fallback of scene130Padlock, handed to refuseOrSay when none of the four tools tested there is
// in use.
const Line kRustyPadlock{{"A rusty padlock holds the door shut.",
                          "Un cadenas rouillé maintient la porte fermée.",
                          "Дверь заперта на ржавый висячий замок.",
                          "Ein rostiges Vorhängeschloss hält die Tür zu.",
                          "一把生锈的挂锁把门锁住了。",
                          "Un candado oxidado mantiene la puerta cerrada.",
                          "Um cadeado enferrujado mantém a porta fechada.",
                          "Un lucchetto arrugginito tiene chiusa la porta.",
                          "錆びた南京錠でドアが閉ざされている。"},
                         3500};

// Spoken by the door, not by the padlock: scene130Door shows it for as long as "sewer_padlock" is
// "on", whichever item is in use.
const Line kPadlockKeepsDoorShut{{"The padlock keeps this door shut.",
                                  "Le cadenas garde cette porte fermée.",
                                  "Замок не даёт открыть эту дверь.",
                                  "Das Vorhängeschloss hält diese Tür verschlossen.",
                                  "挂锁把这扇门锁得死死的。",
                                  "El candado mantiene esta puerta cerrada.",
                                  "O cadeado mantém esta porta fechada.",
                                  "Il lucchetto tiene chiusa questa porta.",
                                  "南京錠のせいでこのドアは開かない。"},
                                 3500};

const Line kNoWayThrough{{"There's no way through there.",
                          "Impossible de passer par là.",
                          "Там не пройти.",
                          "Da komme ich nicht durch.",
                          "那里过不去。",
                          "Por ahí no se puede pasar.",
                          "Não dá para passar por ali.",
                          "Di lì non si passa.",
                          "そこは通れない。"},
                         3500};

const Line kDaylightAbove{{"Daylight through the grates up there. There must be an exit nearby.",
                           "La lumière du jour filtre par les grilles là-haut. Il doit y avoir une sortie près d'ici.",
                           "Сквозь решётки наверху пробивается дневной свет. Где-то рядом должен быть выход.",
                           "Tageslicht fällt durch die Gitter da oben. Hier muss ein Ausgang in der Nähe sein.",
                           "阳光从上面的格栅透进来，附近一定有出口。",
                           "Entra luz del día por las rejillas de arriba. Debe de haber una salida cerca.",
                           "A luz do dia passa pelas grades lá em cima. Deve haver uma saída por perto.",
                           "La luce del giorno filtra dalle grate lassù. Dev'esserci un'uscita qui vicino.",
                           "上の格子から日の光が差し込んでいる。近くに出口があるはずだ。"},
                          3900};

// Counterpart of kBasinEmpty. scene135Base picks between the two from the valve states at the
// moment of the tap, so this one needs both valves at "on".
const Line kBasinFull{{"The basin is full of dirty water now.",
                       "Le bassin est maintenant plein d'eau sale.",
                       "Теперь резервуар полон грязной воды.",
                       "Das Becken ist jetzt voller schmutzigem Wasser.",
                       "水池里现在灌满了脏水。",
                       "Ahora el depósito está lleno de agua sucia.",
                       "Agora o reservatório está cheio de água suja.",
                       "Ora la vasca è piena di acqua sporca.",
                       "貯水槽は汚れた水でいっぱいになった。"},
                      3500};

// Still the answer after one valve has been turned: a single open valve does not fill the basin.
const Line kBasinEmpty{{"An empty basin for storing water.",
                        "Un bassin vide qui sert à stocker l'eau.",
                        "Пустой резервуар для хранения воды.",
                        "Ein leeres Becken, in dem Wasser gesammelt wird.",
                        "一个用来蓄水的空水池。",
                        "Un depósito vacío para almacenar agua.",
                        "Um reservatório vazio para armazenar água.",
                        "Una vasca vuota per raccogliere l'acqua.",
                        "水を貯めるための空っぽの貯水槽だ。"},
                       3500};

// Shown only while the basin is empty; scene135Drain gives way once both valves are open.
const Line kDrainPipes{{"These are drain pipes.",
                        "Ce sont des tuyaux d'évacuation.",
                        "Это сливные трубы.",
                        "Das sind Abflussrohre.",
                        "这些是排水管。",
                        "Son tuberías de desagüe.",
                        "São canos de escoamento.",
                        "Sono tubi di scarico.",
                        "排水管だ。"},
                       3500};

const Line kFaintExitSign{{"I can just make out an exit sign further on.",
                           "J'aperçois à peine un panneau de sortie plus loin.",
                           "Дальше едва виднеется знак выхода.",
                           "Weiter vorn erkenne ich gerade so ein Ausgangsschild.",
                           "前面隐约能看到一个出口标志。",
                           "A lo lejos apenas distingo un letrero de salida.",
                           "Mal consigo ver uma placa de saída mais adiante.",
                           "Più avanti si intravede a malapena un cartello di uscita.",
                           "先のほうに、かすかに非常口の標識が見える。"},
                          3500};

const Line kPathCavedIn{{"The path ahead has caved in.",
                         "Le passage devant s'est effondré.",
                         "Проход впереди обвалился.",
                         "Der Weg vor mir ist eingestürzt.",
                         "前面的路塌了。",
                         "El camino de delante se ha derrumbado.",
                         "O caminho à frente desabou.",
                         "Il passaggio davanti è crollato.",
                         "この先の道は崩れ落ちている。"},
                        3200};

// The text quotes the sign, so the quotation marks belong to it and follow each language's own
// style. Where these are plain double quotes, as in English, Portuguese and Italian, they must
// stay escaped.
const Line kSignValveTwo{{"\"Drain valve 2\".",
                          "« Vanne de vidange 2 ».",
                          "«Сливной вентиль 2».",
                          "„Ablassventil 2“.",
                          "“二号排水阀”。",
                          "«Válvula de desagüe 2».",
                          "\"Válvula de drenagem 2\".",
                          "\"Valvola di scarico 2\".",
                          "「排水バルブ2」"},
                         3500};

// Read on the sign of 147, next to the valve of 148. The number must agree with kValveOne, just as
// kSignValveTwo must agree with kValveTwo.
const Line kSignValveOne{{"\"Drain valve 1\".",
                          "« Vanne de vidange 1 ».",
                          "«Сливной вентиль 1».",
                          "„Ablassventil 1“.",
                          "“一号排水阀”。",
                          "«Válvula de desagüe 1».",
                          "\"Válvula de drenagem 1\".",
                          "\"Valvola di scarico 1\".",
                          "「排水バルブ1」"},
                         3500};

// Shown by turnValve for either valve once it has left "off"; there is no way to close a valve
// again from these handlers.
const Line kValveStaysOpen{{"This valve should stay open.",
                            "Cette vanne doit rester ouverte.",
                            "Этот вентиль должен оставаться открытым.",
                            "Dieses Ventil sollte offen bleiben.",
                            "这个阀门应该一直开着。",
                            "Esta válvula debería quedarse abierta.",
                            "Esta válvula deve ficar aberta.",
                            "Questa valvola deve restare aperta.",
                            "このバルブは開けたままにしておこう。"},
                           3500};

// Passed by address to kHammerInAlcove, so it has to stay a constant at namespace scope, not a
// temporary. The same goes for kRustedChisel and kBrokenLadder.
const Line kHammer{{"A hammer.",
                    "Un marteau.",
                    "Молоток.",
                    "Ein Hammer.",
                    "一把锤子。",
                    "Un martillo.",
                    "Um martelo.",
                    "Un martello.",
                    "ハンマーだ。"},
                   3400};

const Line kMathsTextbook{{"A maths textbook. It seems out of place in a sewer.",
                           "Un manuel de mathématiques. Il semble bien déplacé dans un égout.",
                           "Учебник математики. Странно видеть его в канализации.",
                           "Ein Mathematikbuch. In einem Abwasserkanal wirkt es fehl am Platz.",
                           "一本数学课本，出现在下水道里真奇怪。",
                           "Un libro de matemáticas. Parece fuera de lugar en una alcantarilla.",
                           "Um livro de matemática. Parece fora de lugar num esgoto.",
                           "Un libro di matematica. Sembra fuori posto in una fogna.",
                           "数学の教科書だ。下水道にあるのは場違いな気がする。"},
                          3500};

// Reached through scene144BookTitle, which tests the language before it shows the line.
const Line kTitleRemark{{"Homework? Down here?",
                         "Des devoirs ? Ici, en bas ?",
                         "Домашнее задание? Здесь, внизу?",
                         "Hausaufgaben? Hier unten?",
                         "作业？在这下面？",
                         "¿Deberes? ¿Aquí abajo?",
                         "Dever de casa? Aqui embaixo?",
                         "Compiti? Quaggiù?",
                         "宿題？こんな所で？"},
                        2200};

const Line kRustedChisel{{"I picked up a rusted chisel.",
                          "J'ai ramassé un ciseau rouillé.",
                          "Я подобрал ржавое зубило.",
                          "Ich habe einen rostigen Meißel aufgehoben.",
                          "我捡起了一把生锈的凿子。",
                          "He cogido un cincel oxidado.",
                          "Peguei um cinzel enferrujado.",
                          "Ho raccolto uno scalpello arrugginito.",
                          "錆びたノミを手に入れた。"},
                         3400};

const Line kCrumbling{{"Another sign that this whole structure is crumbling.",
                       "Encore un signe que toute cette structure s'effrite.",
                       "Ещё одно доказательство, что всё это сооружение разваливается.",
                       "Noch ein Zeichen, dass das ganze Bauwerk zerfällt.",
                       "又一个迹象表明，整个结构都在崩塌。",
                       "Otra señal de que toda esta estructura se desmorona.",
                       "Mais um sinal de que toda esta estrutura está desmoronando.",
                       "Un altro segno che tutta questa struttura sta cedendo.",
                       "この構造物全体が崩れかけている証拠がまた一つ。"},
                      3500};

const Line kCratesOfJunk{{"Crates full of junk.",
                          "Des caisses pleines de bric-à-brac.",
                          "Ящики, полные хлама.",
                          "Kisten voller Gerümpel.",
                          "装满破烂的箱子。",
                          "Cajas llenas de trastos.",
                          "Caixotes cheios de tralha.",
                          "Casse piene di cianfrusaglie.",
                          "がらくたでいっぱいの木箱だ。"},
                         3500};

const Line kBrokenLadder{{"A broken ladder.",
                          "Une échelle cassée.",
                          "Сломанная лестница.",
                          "Eine kaputte Leiter.",
                          "一架坏掉的梯子。",
                          "Una escalera rota.",
                          "Uma escada quebrada.",
                          "Una scala rotta.",
                          "壊れたはしごだ。"},
                         3400};

const Line kStreamInSummer{{"A stream. It should lead to a lake or a river.",
                            "Un ruisseau. Il doit mener à un lac ou à une rivière.",
                            "Ручей. Он должен вывести к озеру или реке.",
                            "Ein Bach. Er müsste zu einem See oder Fluss führen.",
                            "一条小溪，应该通向湖泊或河流。",
                            "Un arroyo. Debería llevar a un lago o a un río.",
                            "Um riacho. Deve levar a um lago ou a um rio.",
                            "Un ruscello. Dovrebbe portare a un lago o a un fiume.",
                            "小川だ。湖か川に通じているはずだ。"},
                           3500};

// Used for every value of "season" other than "summer", not just for winter.
const Line kStreamInWinter{{"The water runs too fast to have frozen.",
                            "L'eau coule trop vite pour avoir gelé.",
                            "Вода течёт слишком быстро, чтобы замёрзнуть.",
                            "Das Wasser fließt zu schnell, um zu gefrieren.",
                            "水流太急，没有结冰。",
                            "El agua corre demasiado rápido para haberse helado.",
                            "A água corre rápido demais para ter congelado.",
                            "L'acqua scorre troppo veloce per essere gelata.",
                            "流れが速すぎて、水は凍っていない。"},
                           3500};
// clang-format on

constexpr double kDoorOpensMs = 500;  // from the door's swing to the supply room

// The padlock breaks: its pictures go, and the door is free to open.
void breakPadlock(std::initializer_list<const char*> pictures) {
    // Both ways of breaking the lock end here. The caller lists the pictures because they differ:
    // the padlock and the chisel when the chisel was set first, the padlock alone when the
    // combined tool does the work.
    sounds().playSound("CrowbarAction");
    removePictures(130, pictures);
    // This one state switches both handlers of 130 over: scene130Padlock returns false on its
    // first line from now on, and scene130Door stops refusing. "chisel" may be left at "placed",
    // which is no trouble because the padlock test comes before it.
    setState("sewer_padlock", "off");
    // What lets the door open is the padlock state above, not this one. scene130Door writes the
    // same value again when the door swings.
    setState("sewer_supplydoor", "open");
    // No item is named here, so the call relies on the caller having just checked with usingItem
    // that the hammer or the combined tool is in use. Keep that check in front of any new call to
    // breakPadlock.
    inventory().removeItem();
}

// ---- pick-ups ----------------------------------------------------------------------------------

const PickUp kHammerInAlcove{144,   "hammer", "no",         "PickUpBag2", {"scene144_hammer"},
                             "yes", &kHammer, "hammer_item"};
// The state "chisel" takes a third value besides the "no" and "yes" given here: scene130Padlock
// sets it to "placed" once the chisel is in the shackle. A test on this state has to allow for all
// three. The item is named without the ".png" that the usingItem tests carry.
const PickUp kChisel{148,   "chisel",       "no",         "PickUpMetal2", {"scene148_chisel"},
                     "yes", &kRustedChisel, "chisel_item"};
const PickUp kLadder{151,   "sewer_ladder", "no",         "PickUpFromMetal", {"scene151_ladder"},
                     "yes", &kBrokenLadder, "ladder_item"};

// ---- the blinking lamp of 133 --------------------------------------------------------------------

constexpr double kFadingAlpha = 0.3;  // the teardown's fade has begun
// scene133BlinkLight sets the picture's alpha to exactly 0 or 1, so any threshold between them
// tells the two apart; a small one also treats a nearly invisible picture as hidden.
constexpr double kDarkAlpha = 0.1;
// Bounds in milliseconds of the random wait between two changes of the lamp. A fresh wait is drawn
// for each change, so the dark and the lit spells differ in length.
constexpr double kShortestBlinkMs = 200, kLongestBlinkMs = 1500;

// ---- the drain valves ----------------------------------------------------------------------------

struct DrainValve {
    // Location whose group is searched for the sprite.
    int location;
    // State of this valve: "off" until it is turned, "on" afterwards. turnValve both reads and
    // writes it.
    const char* key;
    // State of the partner valve. turnValve reads it to learn whether this turn is the second one,
    // and does not write it.
    const char* otherKey;
    // Id of the animated picture within the location's group. It must belong to an engine::Sprite,
    // or the cast in turnValve yields null and nothing plays.
    const char* sprite;
};
// The two entries mirror each other: the key of one is the otherKey of the other. If a state is
// renamed, change it in both, or the pump sound and bothValvesOpen will disagree.
const DrainValve kValveTwo{142, "sewer_valve2", "sewer_valve1", "scene142_valve_anim"};
// Valve 1 lies in 148 and valve 2 in 142, so the valve numbers run against the order of the
// locations. The player may turn them in either order.
const DrainValve kValveOne{148, "sewer_valve1", "sewer_valve2", "scene148_valve_anim"};

// Turned once and left open; the second one turned sets the pump going.
void turnValve(const DrainValve& v) {
    // Any value but "off" counts as already turned. A repeated tap therefore ends here and cannot
    // replay the sounds or the animation.
    if (!stateIs(v.key, "off")) {
        animateMainLabel(kValveStaysOpen);
        return;
    }
    // Played for both valves. On the second one the pump's sound is started right after it, in
    // addition to this one and not in its place.
    sounds().playSound("ValveTurning");
    // With valve 2 "on" and valve 1 "off", tapping valve 1 finds its partner open and plays the
    // pump; tapping valve 2 first would have found "off" and played the turning sound alone.
    if (stateIs(v.otherKey, "on")) sounds().playSound("PumpSuccess");
    // The state is set before the sprite is looked up, so the valve counts as open even if there
    // is no animation to play.
    setState(v.key, "on");
    // The cast gives null both when the object is not found and when it is some other kind of
    // object; in either case the animation is skipped and the turn still stands.
    if (auto sprite =
            std::dynamic_pointer_cast<engine::Sprite>(objectById(locationGroup(v.location), v.sprite)))
        sprite->play();
}

// There is no separate state for the full basin: it is worked out from the two valves at every
// call. scene135Base and scene135Drain share this test and so cannot contradict each other.
bool bothValvesOpen() { return stateIs(kValveOne.key, "on") && stateIs(kValveTwo.key, "on"); }

// ---- the textbook of 144 -------------------------------------------------------------------------

const CloseUps kTextbook{
    144,
    "ui_tag",
    {"scene144_open.png", "scene144_base", nullptr, {}, nullptr, true},
    {{"book",
      "BookPickup",
      {"scene144_book.png", "scene144_book", "scene144_textbook_", boxes144::page, "scene144_textbook"}}}};

}  // namespace

// Location 130: the chisel set into the shackle and struck with the hammer, or the two combined, break
// the padlock; every other item is kept.
bool scene130Padlock(const engine::TapEvent*) {
    // Once the padlock is broken its tap area must not answer any more; returning false leaves the
    // tap to whatever else is there, such as the door.
    if (!stateIs("sewer_padlock", "on")) return false;
    // Tested ahead of the other tools because a placed chisel changes what they do: the hammer now
    // breaks the lock, where before it earned kHammerAlone.
    if (stateIs("chisel", "placed")) {
        if (usingItem("hammer_item.png")) {
            // The chisel's picture was attached under the id "scene130_chisel" when it was set, so
            // it has to go together with the padlock. The ids in this list must match those used
            // when attaching.
            breakPadlock({"scene130_padlock", "scene130_chisel"});
        } else {
            // Covers an empty hand as well as any wrong item, the crowbar included; the chisel
            // stays in the shackle.
            animateMainLabel(kChiselNeedsABlow);
        }
        return true;
    }
    if (usingItem("chisel_item.png")) {
        sounds().playSound("Latch_Metal_1");
        // The last argument is the id by which breakPadlock later finds and removes this picture.
        attachImgViewFromConstraints("scene130_chisel.png", boxes130::chisel, locationGroup(130),
                                     "scene130_chisel");
        // Sends the next tap into the branch above, which waits for the hammer. Without it the
        // chisel would be gone from the inventory and the hammer would still be turned down.
        setState("chisel", "placed");
        inventory().removeItem();
    } else if (usingItem("hammerchisel_item.png")) {
        // Chisel and hammer in one item skip the placing step: no chisel picture was attached, so
        // the padlock's is the only one to remove.
        breakPadlock({"scene130_padlock"});
    } else if (usingItem("hammer_item.png")) {
        animateMainLabel(kHammerAlone);
    } else if (usingItem("crowbar_item.png")) {
        animateMainLabel(kShackleResists);
    } else {
        refuseOrSay(kRustyPadlock);
    }
    return true;
}

// The door swings open and, half a second later, leads into the supply room.
bool scene130Door(const engine::TapEvent*) {
    auto& s = screen();
    // Checked before the busy flag, so the refusal is given without touching that flag and leaves
    // the door ready for a later tap.
    if (stateIs("sewer_padlock", "on")) {
        animateMainLabel(kPadlockKeepsDoorShut);
        return true;
    }
    // A second tap during the half second before the change would otherwise replay the sound and
    // schedule a second change of location. It is swallowed with true so that nothing beneath
    // reacts to it.
    if (s.busy) return true;
    // Set before the timer is started and left set when this handler returns, so the wait is
    // covered from its first moment.
    s.busy = true;
    sounds().playSound("OpenSqueaky3");
    setState("sewer_supplydoor", "open");
    // Without a group there is no picture to swap, but the timer below still starts and the player
    // still gets through.
    if (const auto g = locationGroup(130)) {
        // The open door is attached before the base picture is removed, so the group holds at
        // least one of the two throughout the swap.
        attachImageToGroupID(g, "scene130_open.png", "scene130_open");
        removeById(g, "scene130_base");
    }
    // The lambda captures nothing, neither the screen nor the group, so it holds no reference that
    // could go stale while the timer runs.
    after(kDoorOpensMs, [] { scene130toSupplyRoom(); });
    return true;
}

// Run by the door's timer, which set the busy flag at the tap.
void scene130toSupplyRoom() { nav::changeLocation("130", "151"); }

bool scene132Grating(const engine::TapEvent*) {
    animateMainLabel(kNoWayThrough);
    return true;
}

// Location 133: the lamp goes dark and lit again at random, every 200 to 1500 ms, until the location's
// teardown stops it (or its fade has begun).
bool scene133BlinkLight() {
    // Each run looks up the group and the picture afresh and passes no pointer on to the next one,
    // because the location may be gone by the time the timer fires.
    const auto g = locationGroup(133);
    const auto off = objectById(g, "scene133_off");
    // Returning here schedules no further timer, which ends the chain for good. The test on g
    // comes first because the alpha is read through it.
    if (!g || g->alpha <= kFadingAlpha || !off) return true;
    // The picture "scene133_off" shows the lamp unlit, so alpha 1 means dark and 0 lets the lit
    // scene show. From 0 it goes to 1, from 1 back to 0.
    off->alpha = off->alpha <= kDarkAlpha ? 1 : 0;
    // Adding 0.5 and taking the floor rounds to the nearest whole millisecond: a draw of 734.6
    // becomes 735.1 and then 735.
    const double delay = std::floor(randomFloat(kShortestBlinkMs, kLongestBlinkMs) + 0.5);
    // The handle is kept in the group's fields so that the pending timer can be found and
    // cancelled; each run overwrites the one that has just fired. Start the blinking once per
    // visit: a second call while a timer is pending would run two chains, with only the newest
    // handle stored.
    g->fields.set("scene133_timer", after(delay, [] { scene133BlinkLight(); }));
    return true;
}

bool scene134Ceiling(const engine::TapEvent*) {
    animateMainLabel(kDaylightAbove);
    return true;
}

bool scene135Base(const engine::TapEvent*) {
    // With valve 2 open and valve 1 still closed this says the basin is empty; the answer changes
    // only with the second valve.
    animateMainLabel(bothValvesOpen() ? kBasinFull : kBasinEmpty);
    return true;
}

// Silent once the basin is full: the tap goes on to the reservoir.
bool scene135Drain(const engine::TapEvent*) {
    // Same test as in scene135Base, so the pipes speak exactly as long as the basin would be
    // called empty.
    if (bothValvesOpen()) return false;
    animateMainLabel(kDrainPipes);
    return true;
}

bool scene135Exit(const engine::TapEvent*) {
    animateMainLabel(kFaintExitSign);
    return true;
}

bool scene135Collapse(const engine::TapEvent*) {
    animateMainLabel(kPathCavedIn);
    return true;
}

bool scene141Sign(const engine::TapEvent*) {
    animateMainLabel(kSignValveTwo);
    return true;
}

bool scene142Valve(const engine::TapEvent*) {
    turnValve(kValveTwo);
    return true;
}

// The result of pickUp is passed on unchanged, so it decides whether the tap counts as handled.
bool scene144Hammer(const engine::TapEvent*) { return pickUp(kHammerInAlcove); }

bool scene144Book(const engine::TapEvent*) {
    // The visit is marked only if the close-up really opened; a tap that opens nothing returns
    // false and leaves "textbookseen" alone. The name "book" must match the entry in kTextbook,
    // here and in the handlers below.
    if (!openCloseUp(kTextbook, "book")) return false;
    markFirstVisit("textbookseen");
    return true;
}

bool scene144BookBackground(const engine::TapEvent*) { return closeCloseUp(kTextbook); }

bool scene144BookForeground(const engine::TapEvent*) {
    return closeUpSays(kTextbook, "book", kMathsTextbook);
}

// The title strip has its own remark in English only; in the other languages the page answers.
bool scene144BookTitle(const engine::TapEvent*) {
    // The language is tested first because closeUpSays has an effect of its own, showing the line.
    // In other languages it is not called, and the false result leaves the tap to
    // scene144BookForeground.
    return stateIs("language", "english") && closeUpSays(kTextbook, "book", kTitleRemark);
}

bool scene147Sign(const engine::TapEvent*) {
    animateMainLabel(kSignValveOne);
    return true;
}

bool scene148Valve(const engine::TapEvent*) {
    turnValve(kValveOne);
    return false;
}

bool scene148Chisel(const engine::TapEvent*) { return pickUp(kChisel); }

bool scene148Collapse(const engine::TapEvent*) {
    animateMainLabel(kCrumbling);
    return false;
}

bool scene151Boxes(const engine::TapEvent*) {
    animateMainLabel(kCratesOfJunk);
    return true;
}

bool scene151Ladder(const engine::TapEvent*) { return pickUp(kLadder); }

bool scene153River(const engine::TapEvent*) {
    // The season is read at each tap, so the line follows the state without anything having to be
    // prepared on entry.
    animateMainLabel(stateIs("season", "summer") ? kStreamInSummer : kStreamInWinter);
    return true;
}

}  // namespace screenview
