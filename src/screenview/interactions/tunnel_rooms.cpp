// Handlers of locations 97 to 106: the ransacked room (97), the three clock traffic lights (99, 100,
// 106), the oil drip where the bucket is filled (102, 103), the fence (104, 105) and the looks of the
// gate controller room (106).
#include <array>
#include <memory>
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kMess{{"Someone turned this room over and left in a hurry.",
                  "Quelqu'un a mis cette pièce sens dessus dessous et est parti en hâte.",
                  "Кто-то перевернул здесь всё вверх дном и поспешно ушёл.",
                  "Jemand hat diesen Raum durchwühlt und ist überstürzt gegangen.",
                  "有人把这个房间翻了个遍，然后匆匆离开了。",
                  "Alguien revolvió esta habitación y se marchó con prisa.",
                  "Alguém revirou esta sala e saiu às pressas.",
                  "Qualcuno ha messo a soqquadro questa stanza e se n'è andato di fretta.",
                  "誰かがこの部屋を荒らして、慌てて出て行ったようだ。"},
                 3500};

// Only scene100TrafficLight shows this, and only while "mempuzzle" differs from "3"; the lights of
// 99 and 106 have no tap handler here that uses it.
const Line kOldTrafficLight{{"An old traffic light. It hasn't worked in years.",
                             "Un vieux feu de signalisation. Il ne marche plus depuis des années.",
                             "Старый светофор. Он не работает уже много лет.",
                             "Eine alte Ampel. Sie ist seit Jahren außer Betrieb.",
                             "一个旧红绿灯，已经很多年没用过了。",
                             "Un semáforo viejo. Hace años que no funciona.",
                             "Um semáforo velho. Não funciona há anos.",
                             "Un vecchio semaforo. Non funziona da anni.",
                             "古い信号機だ。もう何年も使われていない。"},
                            3500};

const Line kPipesAlive{{"The pipes came back to life once I set the pressure in the boiler room.",
                        "Les tuyaux se sont remis en marche quand j'ai réglé la pression de la chaufferie.",
                        "Трубы ожили, как только я выставил давление в котельной.",
                        "Die Rohre sind wieder in Betrieb, seit ich den Druck im Kesselraum eingestellt habe.",
                        "我调好锅炉房的压力后，这些管道又运转起来了。",
                        "Las tuberías volvieron a funcionar cuando ajusté la presión de la sala de calderas.",
                        "Os canos voltaram a funcionar quando ajustei a pressão da sala das caldeiras.",
                        "I tubi si sono rimessi in funzione quando ho regolato la pressione nel locale caldaie.",
                        "ボイラー室の圧力を調整したら、配管がまた動き出した。"},
                       4000};

// No handler shows this directly; kFullBucket holds its address, so the line comes with the
// pick-up and must be defined before that entry.
const Line kBucketFull{{"The bucket is full of oil now.",
                        "Le seau est maintenant plein d'huile.",
                        "Теперь ведро полно масла.",
                        "Der Eimer ist jetzt voller Öl.",
                        "桶里现在装满了油。",
                        "Ahora el cubo está lleno de aceite.",
                        "Agora o balde está cheio de óleo.",
                        "Ora il secchio è pieno d'olio.",
                        "バケツが油でいっぱいになった。"},
                       3400};

// The hint for a bucket that has not been placed yet. Once it stands under the drip or has been
// taken full, scene103DripSpot returns before reaching this line.
const Line kOilDrips{{"Oil is dripping here. I could collect it in something.",
                      "De l'huile goutte ici. Je pourrais la recueillir dans quelque chose.",
                      "Здесь капает масло. Его можно собрать во что-нибудь.",
                      "Hier tropft Öl. Ich könnte es in etwas auffangen.",
                      "这里在滴油，我可以找个东西接住。",
                      "Aquí gotea aceite. Podría recogerlo en algo.",
                      "Está pingando óleo aqui. Eu poderia recolhê-lo em alguma coisa.",
                      "Qui gocciola dell'olio. Potrei raccoglierlo in qualcosa.",
                      "ここに油が垂れている。何かに溜められそうだ。"},
                     3500};

const Line kStrongFence{{"A strong fence. I'll have to open it some other way.",
                         "Une clôture solide. Il faudra l'ouvrir autrement.",
                         "Крепкий забор. Придётся открыть его как-то иначе.",
                         "Ein stabiler Zaun. Ich muss ihn auf andere Weise öffnen.",
                         "很结实的围栏，得想别的办法打开。",
                         "Una valla resistente. Tendré que abrirla de otra forma.",
                         "Uma cerca resistente. Vou ter que abri-la de outro jeito.",
                         "Una recinzione robusta. Dovrò aprirla in un altro modo.",
                         "頑丈なフェンスだ。別の方法で開けるしかない。"},
                        3500};

const Line kAnotherCaveIn{{"Yet another cave-in. This place is falling apart.",
                           "Encore un éboulement. Cet endroit tombe en ruine.",
                           "Ещё один обвал. Это место разваливается.",
                           "Schon wieder ein Einsturz. Hier fällt alles auseinander.",
                           "又一处塌方，这地方快要散架了。",
                           "Otro derrumbe más. Este lugar se cae a pedazos.",
                           "Mais um desabamento. Este lugar está caindo aos pedaços.",
                           "Un altro crollo. Questo posto sta cadendo a pezzi.",
                           "また落盤だ。ここはもう崩れかけている。"},
                          3500};

const Line kFoldersAndNovels{{"Folders and a few novels. Whoever worked down here passed the time reading.",
                              "Des classeurs et quelques romans. Celui qui travaillait ici passait le temps en lisant.",
                              "Папки и несколько романов. Тот, кто здесь работал, коротал время за чтением.",
                              "Ordner und ein paar Romane. Wer hier unten arbeitete, vertrieb sich die Zeit mit Lesen.",
                              "文件夹和几本小说。在这下面工作的人靠读书打发时间。",
                              "Carpetas y algunas novelas. Quien trabajaba aquí abajo pasaba el rato leyendo.",
                              "Pastas e alguns romances. Quem trabalhava aqui embaixo passava o tempo lendo.",
                              "Raccoglitori e qualche romanzo. Chi lavorava quaggiù passava il tempo leggendo.",
                              "ファイルと小説が数冊。ここで働いていた人は読書で時間を潰していたようだ。"},
                             4500};

const Line kPaperwork{{"Piles of paperwork, and nothing useful in any of it.",
                       "Des piles de paperasse, et rien d'utile là-dedans.",
                       "Груды бумаг, и ничего полезного.",
                       "Stapelweise Papierkram, und nichts Brauchbares darin.",
                       "成堆的文件，没有一样有用。",
                       "Montones de papeleo, y nada útil en ninguno.",
                       "Pilhas de papelada, e nada de útil nelas.",
                       "Pile di scartoffie, e niente di utile.",
                       "書類の山だが、役に立つものは何もない。"},
                      4400};

const Line kOldNewspaper{{"An old newspaper from the 1990s.",
                          "Un vieux journal des années 1990.",
                          "Старая газета девяностых годов.",
                          "Eine alte Zeitung aus den 1990er-Jahren.",
                          "一份二十世纪九十年代的旧报纸。",
                          "Un periódico viejo de los años noventa.",
                          "Um jornal velho dos anos 1990.",
                          "Un vecchio giornale degli anni Novanta.",
                          "1990年代の古い新聞だ。"},
                         3500};

const Line kGateControllerSign{{"\"Gate Controller\".",
                                "« Contrôle du portail ».",
                                "«Управление воротами».",
                                "„Torsteuerung“.",
                                "“闸门控制室”。",
                                "«Control de la puerta».",
                                "\"Controle do portão\".",
                                "\"Controllo del cancello\".",
                                "「ゲート制御室」"},
                               3500};
// clang-format on

// ---- clock traffic lights ----------------------------------------------------------------------

// One 22 s cycle: 9 s green, 4 s yellow, 9 s red.
constexpr long long kCycleSeconds = 22;
// First seconds of the yellow and red phases; green starts at 0. Seconds 0 to 8 are green, 9 to 12
// yellow and 13 to 21 red, so red lasts 22 - 13 = 9 s. Changing one length means moving these
// bounds and kCycleSeconds together.
constexpr long long kYellowFrom = 9, kRedFrom = 13;
constexpr double kLampOn = 0.8;
// Each step adds exactly one to the count and reads no clock, so this delay has to stay at one
// second for the phases to last as long as stated. Timers that fire late stretch the cycle rather
// than skip a phase.
constexpr double kTickMs = 1000;

using TrafficLightStep = void (*)(long long second);

// One step of the traffic light at `location`: the lamps show the phase of the count, and the next
// step is armed for the next second. It ends once the group or a lamp is gone.
void updateTrafficLights(int location, long long second, TrafficLightStep next) {
    // The group is looked up afresh on each step instead of being carried along, so a step that
    // fires after the location is gone finds nothing, arms no new timer and the chain ends.
    const auto g = locationGroup(location);
    if (!g) return;
    const std::string stem = "scene" + std::to_string(location) + "_";
    // The order green, yellow, red is fixed by the index computed in lit. For location 99 the
    // first name becomes "scene99_greenlight".
    const std::array<engine::ObjectRef, 3> lamps = {objectById(g, stem + "greenlight"),
                                                    objectById(g, stem + "yellowlight"),
                                                    objectById(g, stem + "redlight")};
    // All three are checked before any alpha is touched, so a light with a missing lamp is left as
    // it was instead of being half updated.
    for (const auto& lamp : lamps) {
        if (!lamp) return;
    }
    // In C++ the remainder takes the sign of the dividend, so a single % could give a negative
    // phase. A count of -1 gives -1, then 21 after adding 22, which is the last red second; 45
    // gives 1, then 23, then 1 again, which is green.
    const long long phase = ((second % kCycleSeconds) + kCycleSeconds) % kCycleSeconds;
    // Phase 8 still gives 0 (green), 9 gives 1 (yellow) and 13 gives 2 (red), as each bound
    // belongs to the phase it opens.
    const size_t lit = phase < kYellowFrom ? 0 : phase < kRedFrom ? 1 : 2;
    // Every lamp is written on every step, so no record of the previously lit one is needed, and a
    // chain may start at any second with the right lamp showing.
    for (size_t i = 0; i < lamps.size(); ++i) lamps[i]->alpha = i == lit ? kLampOn : 0;
    // The lambda copies only the function pointer and the count. It holds neither the group nor
    // the lamps, so a waiting step does not keep a closed location alive. The timer is stored on
    // the group under "timer", one entry for the running chain.
    g->fields.set("timer", after(kTickMs, [next, second] { next(second + 1); }));
}

// ---- the drip spot -----------------------------------------------------------------------------

constexpr double kFreshOilAlpha = 0.5;
// Has to stay above kOilReadyAlpha: scene103DripSpot compares the oil's current alpha with that
// bound, so a settled value of 0.4 or less would make the full bucket impossible to take. The
// fresh value of 0.5 already passes the test.
constexpr double kSettledOilAlpha = 0.65;
constexpr double kOilSettleMs = 1000;
constexpr double kOilReadyAlpha = 0.4;  // above it, the bucket can be taken

// The bucket under the drip: the oil shows at once and settles a little darker.
void placeBucket() {
    sounds().playSound("Object_Metal_Pickup_1");
    inventory().removeItem();
    const auto g = locationGroup(103);
    // The names given here and to the oil below are the ones kFullBucket lists as its pictures,
    // and scene103DripSpot finds the oil by the same name. Renaming one means renaming it in all
    // these places.
    attachImgViewFromConstraints("scene103_bucket.png", boxes103::bucket, g, "scene103_bucket");
    auto oil = attachImgViewFromConstraints("scene103_oil.png", boxes103::oil, g, "scene103_oil");
    // Done after both pictures are attached, since these would otherwise cover the falling oil. A
    // stream that is not in the group is skipped; if both are there, scene103_oil_anim ends up in
    // front.
    for (const char* stream : {"scene103_oil_bucket_anim", "scene103_oil_anim"}) {
        if (auto s = objectById(g, stream)) s->toFront();
    }
    // Set before the transition starts, so the tween runs from 0.5 to 0.65 over one second instead
    // of starting from whatever alpha the picture was attached with.
    if (oil) oil->alpha = kFreshOilAlpha;
    // From here on a tap takes the "placed" branch of scene103DripSpot, which keeps the bucket
    // from being put down a second time. The state does not wait for the oil to settle.
    setState("bucket", "placed");
    if (oil) transition(oil, tweenTo(kOilSettleMs, {{engine::Prop::Alpha, kSettledOilAlpha}}));
}

// Closes the chain that placeBucket opens: "placed" becomes "oil", the bucket and its oil leave
// the location together, and the player holds bucketoil_item instead of the empty bucket.
const PickUp kFullBucket{
    103,   "bucket",     "placed",        "PickUpWood2", {"scene103_bucket", "scene103_oil"},
    "oil", &kBucketFull, "bucketoil_item"};

}  // namespace

bool scene97Mess(const engine::TapEvent*) {
    animateMainLabel(kMess);
    return true;
}

// Passes itself as the next step, which keeps the chain on location 99 without storing the number
// anywhere. The caller picks the starting count, so each of the three lights runs on its own
// count.
void scene99UpdateTrafficLights(long long second) {
    updateTrafficLights(99, second, scene99UpdateTrafficLights);
}
void scene100UpdateTrafficLights(long long second) {
    updateTrafficLights(100, second, scene100UpdateTrafficLights);
}
void scene106UpdateTrafficLights(long long second) {
    updateTrafficLights(106, second, scene106UpdateTrafficLights);
}

// Dark until the memory lock is solved; lit, the tap goes on.
bool scene100TrafficLight(const engine::TapEvent*) {
    // False lets the tap go on past the lit traffic light; true, after the label, stops it here.
    // Any value of "mempuzzle" other than "3" counts as unsolved.
    if (stateIs("mempuzzle", "3")) return false;
    animateMainLabel(kOldTrafficLight);
    return true;
}

// The boiler's state is not read here, so the text fits only if this spot is tapped after the
// pressure has been set.
bool scene102Dripping(const engine::TapEvent*) {
    animateMainLabel(kPipesAlive);
    return false;
}

// Location 103: the bucket goes under the drip and comes back full. Any other item only hears where
// the oil drips.
bool scene103DripSpot(const engine::TapEvent*) {
    // The two later stages are tested first and both return, so the item check further down runs
    // only while the bucket has yet to be placed.
    const std::string bucket = state("bucket");
    if (bucket == "oil") {
        animateMainLabel(nav::lines::kNoMoreOil);
        return false;
    }
    if (bucket == "placed") {
        const auto oil = objectById(locationGroup(103), "scene103_oil");
        // Both conditions matter: the picture may be missing, and its alpha has to be above 0.4.
        // When either fails, the tap passes without a line and the state stays "placed", so a
        // later tap can try again.
        if (oil && oil->alpha > kOilReadyAlpha) pickUp(kFullBucket);
        return false;
    }
    // The only way into placeBucket, which relies on this check: it removes an item from the
    // inventory without asking which one is in use.
    if (usingItem("bucket_item.png")) {
        placeBucket();
        return false;
    }
    animateMainLabel(kOilDrips);
    return false;
}

// Here the fence is the way through to 105 and has no line of its own, while the fence in 105 only
// describes itself. The handler returns false regardless of how scene104to105 turns out.
bool scene104Fence(const engine::TapEvent*) {
    scene104to105();
    return false;
}

bool scene105Fence(const engine::TapEvent*) {
    animateMainLabel(kStrongFence);
    return true;
}

bool scene105Collapse(const engine::TapEvent*) {
    animateMainLabel(kAnotherCaveIn);
    return true;
}

// Like the other looks of this room, it reads no state and so repeats on every tap. It returns
// true, unlike the sign and the pattern of the storage yard, which show their line and return
// false.
bool scene106Folders(const engine::TapEvent*) {
    animateMainLabel(kFoldersAndNovels);
    return true;
}

bool scene106Papers(const engine::TapEvent*) {
    animateMainLabel(kPaperwork);
    return true;
}

bool scene106Newspaper(const engine::TapEvent*) {
    animateMainLabel(kOldNewspaper);
    return true;
}

bool scene106Sign(const engine::TapEvent*) {
    animateMainLabel(kGateControllerSign);
    return true;
}

}  // namespace screenview
