// Handlers of locations 119 to 128: the caged storage with its padlock and the binoculars (119), the
// unfinished tunnel works with the bucket, the excavator and its keys (120, 122 to 124), the sewer
// plate with the descent under the black curtain (126), and the first sewer room (128).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kCagePadlock{{"Locked with a padlock, and it's still in good shape.",
                         "Fermé par un cadenas, encore en bon état.",
                         "Заперто на висячий замок, и он ещё в хорошем состоянии.",
                         "Mit einem Vorhängeschloss gesichert, und das ist noch gut in Schuss.",
                         "用挂锁锁着，锁还很结实。",
                         "Cerrado con un candado, y todavía está en buen estado.",
                         "Trancado com um cadeado, ainda em bom estado.",
                         "Chiuso con un lucchetto, ancora in buono stato.",
                         "南京錠がかかっている。まだしっかりしている。"},
                        3500};

const Line kBinoculars{{"A pair of binoculars.",
                        "Une paire de jumelles.",
                        "Бинокль.",
                        "Ein Fernglas.",
                        "一副双筒望远镜。",
                        "Unos prismáticos.",
                        "Um binóculo.",
                        "Un binocolo.",
                        "双眼鏡だ。"},
                       3400};

// Heard only with the cage open: scene119Boxes stays silent while the padlock is on.
const Line kCementSacks{{"Heavy sacks of cement. Not worth carrying around.",
                         "De lourds sacs de ciment. Pas la peine de les porter.",
                         "Тяжёлые мешки с цементом. Таскать их незачем.",
                         "Schwere Zementsäcke. Die mitzuschleppen lohnt sich nicht.",
                         "沉重的水泥袋，不值得带着走。",
                         "Sacos pesados de cemento. No vale la pena cargar con ellos.",
                         "Sacos pesados de cimento. Não vale a pena carregá-los.",
                         "Pesanti sacchi di cemento. Non vale la pena portarli.",
                         "重いセメント袋だ。持ち歩く価値はない。"},
                        3500};

const Line kWorksEndHere{{"The tunnel works end here.",
                          "Les travaux du tunnel s'arrêtent ici.",
                          "Здесь работы в туннеле заканчиваются.",
                          "Hier enden die Tunnelarbeiten.",
                          "隧道工程到这里就结束了。",
                          "Las obras del túnel terminan aquí.",
                          "As obras do túnel terminam aqui.",
                          "I lavori del tunnel finiscono qui.",
                          "トンネル工事はここで終わっている。"},
                         3500};

const Line kWhyAbandoned{{"I wonder why they stopped digging.",
                          "Je me demande pourquoi ils ont arrêté de creuser.",
                          "Интересно, почему они бросили копать.",
                          "Ich frage mich, warum sie aufgehört haben zu graben.",
                          "真想知道他们为什么不挖了。",
                          "Me pregunto por qué dejaron de excavar.",
                          "Eu me pergunto por que pararam de cavar.",
                          "Mi chiedo perché abbiano smesso di scavare.",
                          "どうして掘るのをやめたんだろう。"},
                         3500};

const Line kRustyBucket{{"I picked up a rusty bucket.",
                         "J'ai ramassé un seau rouillé.",
                         "Я подобрал ржавое ведро.",
                         "Ich habe einen rostigen Eimer aufgehoben.",
                         "我捡起了一个生锈的桶。",
                         "He cogido un cubo oxidado.",
                         "Peguei um balde enferrujado.",
                         "Ho raccolto un secchio arrugginito.",
                         "錆びたバケツを手に入れた。"},
                        3400};

const Line kExcavatorRusted{{"This excavator is rusted beyond use.",
                             "Cette pelleteuse est trop rouillée pour servir.",
                             "Этот экскаватор проржавел насквозь.",
                             "Dieser Bagger ist völlig verrostet.",
                             "这台挖掘机锈得没法用了。",
                             "Esta excavadora está demasiado oxidada para usarla.",
                             "Esta escavadeira está enferrujada demais para ser usada.",
                             "Questo escavatore è troppo arrugginito per funzionare.",
                             "この掘削機は錆びついて使い物にならない。"},
                            3500};

const Line kOutOfOrder{{"This machine is out of order.",
                        "Cette machine est hors service.",
                        "Эта машина неисправна.",
                        "Diese Maschine ist außer Betrieb.",
                        "这台机器坏了。",
                        "Esta máquina está averiada.",
                        "Esta máquina está com defeito.",
                        "Questa macchina è fuori servizio.",
                        "この機械は故障している。"},
                       3500};

const Line kSetOfKeys{{"I picked up a set of keys.",
                       "J'ai ramassé un trousseau de clés.",
                       "Я подобрал связку ключей.",
                       "Ich habe einen Schlüsselbund aufgehoben.",
                       "我捡起了一串钥匙。",
                       "He cogido un juego de llaves.",
                       "Peguei um molho de chaves.",
                       "Ho raccolto un mazzo di chiavi.",
                       "鍵の束を手に入れた。"},
                      3400};

const Line kOnlyOnward{{"There's no going back now. Only onward.",
                        "Impossible de revenir en arrière. Il faut avancer.",
                        "Назад дороги нет. Только вперёд.",
                        "Zurück geht es nicht mehr. Nur noch vorwärts.",
                        "已经回不去了，只能往前走。",
                        "Ya no hay vuelta atrás. Solo hacia delante.",
                        "Não há mais volta. Só em frente.",
                        "Non si torna indietro. Solo avanti.",
                        "もう引き返せない。進むしかない。"},
                       3500};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

const PickUp kBinos{119, "binos", "no", "PickUpBolts", {"scene119_binos"}, "yes", &kBinoculars, "binos_item"};
// pickUp gets everything it needs from this record, since scene122Bucket passes nothing else. A
// change to the bucket's key, picture, sound or item is made here and not in the handler.
const PickUp kBucket{122,   "bucket",      "no",         "PickUpMetalBucket", {"scene122_bucket"},
                     "yes", &kRustyBucket, "bucket_item"};
// The item name has to match the one scene119Padlock asks for, which is the same name with ".png"
// added. If the two drift apart, the keys can be picked up but no longer open the cage.
const PickUp kExcavatorKeys{124,         "exckeys",           "no", "Keys_Pickup", {"scene124_key"}, "yes",
                            &kSetOfKeys, "excavatorkeys_item"};

// ---- the descent -------------------------------------------------------------------------------

constexpr double kToBlackMs = 1200;
// Counted from the change of location and not from the tap. With the 1200 ms fade before it, the
// lift begins about 3200 ms after the tap on the plate.
constexpr double kBlackBeforeLiftMs = 2000;

}  // namespace

// Location 119: the excavator keys open the cage.
bool scene119Padlock(const engine::TapEvent*) {
    // Once the cage is open the padlock has nothing left to do. This also keeps the keys' branch
    // from running twice, which would attach the pictures again and take another item.
    if (!stateIs("tunnelcage", "closed")) return false;
    if (usingItem("excavatorkeys_item.png")) {
        sounds().playSound("OpenSqueaky3");
        // The group may be missing, and then only the pictures are skipped. The state and the
        // inventory below change in either case, so the cage counts as open even if nothing could
        // be drawn.
        if (const auto g = locationGroup(119)) {
            // The open cage is attached first and the binoculars after it, so that they lie on
            // top. The closed picture goes last, which means the place is never without a picture.
            attachImageToGroupID(g, "scene119_open.png", "scene119_open");
            // The id given here is the one kBinos lists as its picture, so the pick-up can find
            // and remove what this line attached.
            attachImgViewFromConstraints("scene119_binos.png", boxes119::binos, g, "scene119_binos");
            removeById(g, "scene119_base");
        }
        // This key turns all three handlers of 119 at once: the padlock stops answering, while the
        // binoculars and the cement sacks begin to.
        setState("tunnelcage", "open");
        // The keys are used up here. That is final for the player, because the padlock never asks
        // for them again.
        inventory().removeItem();
        return true;
    }
    // Reached only with the cage closed and the excavator keys not in use, whether the player
    // holds another item or none.
    refuseOrSay(kCagePadlock);
    return true;
}

// Bound on every visit, but the binoculars lie in the cage.
bool scene119Binos(const engine::TapEvent*) { return stateIs("tunnelcage", "open") && pickUp(kBinos); }

// Bound to the same condition as the binoculars: the sacks lie behind the padlock, so a tap on
// them does nothing until the cage is open.
bool scene119Boxes(const engine::TapEvent*) {
    if (!stateIs("tunnelcage", "open")) return false;
    animateMainLabel(kCementSacks);
    return true;
}

bool scene120Construction(const engine::TapEvent*) {
    animateMainLabel(kWorksEndHere);
    return true;
}

bool scene122Construction(const engine::TapEvent*) {
    animateMainLabel(kWhyAbandoned);
    return false;
}

bool scene122Bucket(const engine::TapEvent*) { return pickUp(kBucket); }

bool scene123Shovel(const engine::TapEvent*) {
    animateMainLabel(kExcavatorRusted);
    return true;
}

// Leads to location 255 without testing any state, so the lid can be used from the first visit on.
bool scene123Lid(const engine::TapEvent*) { return nav::goTo(123, 255); }

bool scene124Wheel(const engine::TapEvent*) {
    animateMainLabel(kOutOfOrder);
    return false;
}

bool scene124Key(const engine::TapEvent*) { return pickUp(kExcavatorKeys); }

// Location 126: closed, the plate leads to its knobs; open, the player climbs down under the black
// curtain. The busy flag and a cover over the screen hold every tap and the home button until the
// curtain has lifted at 128.
bool scene126SewerPlate(const engine::TapEvent*) {
    auto& s = screen();
    // Only the exact value "open" allows the descent. Anything else sends the player to 127, where
    // the plate's knobs are.
    if (!stateIs("sewerplate", "open")) return nav::goTo(126, 127);
    // During the 1200 ms fade 126 is still on the screen. A second tap would otherwise start the
    // descent again and load 128 twice.
    if (s.busy) return false;
    s.busy = true;
    // Without a curtain there is no fade to wait for, so the location changes at once. The busy
    // flag is set before this branch, so scene126GoTo128 finds it set on both ways.
    if (!s.curtain) {
        scene126GoTo128();
        return true;
    }
    // A fade left over from an earlier crossing would go on changing the same alpha. If it were
    // still lifting toward 0, it would work against the new one toward 1.
    cancel(s.curtainFadeTween);
    s.curtain->alpha = 0;
    // Things attached since the curtain was last used may lie above it, and they would stay
    // visible in the black.
    s.curtain->toFront();
    blockInputUnderCurtain();
    // The change of location hangs on the end of the fade, so 126 is never seen disappearing. The
    // handle is kept so that the next fade can cancel this one, as the lines above do.
    s.curtainFadeTween =
        transition(s.curtain, tweenTo(kToBlackMs, {{engine::Prop::Alpha, 1}}, [] { scene126GoTo128(); }));
    return true;
}

// The descent's change of location, under the black curtain. 126 goes in the crossing form, so the
// busy flag stays set until the curtain has lifted.
void scene126GoTo128() {
    sounds().playSound("MedalLadder");
    // 126 is cleared before 128 is loaded, and both happen in one go under the black, so neither
    // the empty screen nor the swap is seen.
    clearSceneInCrossing(126);
    loadScene(128);
    // Written only now and not at the tap, unlike the keys of the dream. If the game closes during
    // the 1200 ms fade, the stored scene is still the old one and the player can climb down again.
    setState("scene", "128");
    putBarAway();
    // The descent is complete only when this call has run: scene128FadeBlackRectIn takes over from
    // here, and until then the player waits in the dark with the busy flag set.
    after(kBlackBeforeLiftMs, [] { scene128FadeBlackRectIn(); });
}

// Only speaks. It changes neither the location nor any state, so the way back stays shut however
// often it is tapped.
bool scene128toSubAct2(const engine::TapEvent*) {
    animateMainLabel(kOnlyOnward);
    return true;
}

}  // namespace screenview
