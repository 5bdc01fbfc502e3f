// Handlers of locations 130 to 153: the padlocked supply door (130).
#include <initializer_list>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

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
// clang-format on

constexpr double kDoorOpensMs = 500;  // from the door's swing to the supply room

// The padlock breaks: its pictures go, and the door is free to open.
void breakPadlock(std::initializer_list<const char*> pictures) {
    sounds().playSound("CrowbarAction");
    removePictures(130, pictures);
    setState("sewer_padlock", "off");
    setState("sewer_supplydoor", "open");
    inventory().removeItem();
}

}  // namespace

// Location 130: the chisel set into the shackle and struck with the hammer, or the two combined, break
// the padlock; every other item is kept.
bool scene130Padlock(const engine::TapEvent*) {
    if (!stateIs("sewer_padlock", "on")) return false;
    if (stateIs("chisel", "placed")) {
        if (usingItem("hammer_item.png")) {
            breakPadlock({"scene130_padlock", "scene130_chisel"});
        } else {
            animateMainLabel(kChiselNeedsABlow);
        }
        return true;
    }
    if (usingItem("chisel_item.png")) {
        sounds().playSound("Latch_Metal_1");
        attachImgViewFromConstraints("scene130_chisel.png", boxes130::chisel, locationGroup(130),
                                     "scene130_chisel");
        setState("chisel", "placed");
        inventory().removeItem();
    } else if (usingItem("hammerchisel_item.png")) {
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
    if (stateIs("sewer_padlock", "on")) {
        animateMainLabel(kPadlockKeepsDoorShut);
        return true;
    }
    if (s.busy) return true;
    s.busy = true;
    sounds().playSound("OpenSqueaky3");
    setState("sewer_supplydoor", "open");
    if (const auto g = locationGroup(130)) {
        attachImageToGroupID(g, "scene130_open.png", "scene130_open");
        removeById(g, "scene130_base");
    }
    after(kDoorOpensMs, [] { scene130toSupplyRoom(); });
    return true;
}

// Run by the door's timer, which set the busy flag at the tap.
void scene130toSupplyRoom() { nav::changeLocation("130", "151"); }

}  // namespace screenview
