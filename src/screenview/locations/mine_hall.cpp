// Locations 16 to 28: the rock room's door (16), the hall below the scaffold with the ladder and the
// gasoline keg (17 to 22), the scaffold's foot and its trap door (23, 24), the way on (25, 26), the fuse
// box where the torch is lit (27) and the passage towards the wooden room (28).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/mine_hall_boxes.hpp"

namespace screenview {

namespace {

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes16 {
constexpr Box sign = areaBox(0.36, 0.10, 0.62, 0.24);  // "Storage 1" above the door
constexpr Box door = areaBox(0.32, 0.28, 0.68, 0.94);
constexpr Box light1 = areaBox(0.08, 0.06, 0.20, 0.20);
constexpr Box light2 = areaBox(0.80, 0.06, 0.92, 0.20);
}  // namespace boxes16

namespace boxes17 {
constexpr Box toLadder = areaBox(0.04, 0.10, 0.30, 0.90);    // the scaffold ladder, left
constexpr Box toKeg = areaBox(0.36, 0.40, 0.62, 0.92);       // the keg in the middle
constexpr Box toScaffold = areaBox(0.68, 0.20, 0.96, 0.90);  // under the scaffold, right
constexpr Box keg = areaBox(0.38, 0.44, 0.60, 0.90);         // the keg's open or emptied look
constexpr Box light1 = areaBox(0.44, 0.02, 0.56, 0.14);
}  // namespace boxes17

namespace boxes19 {
constexpr Box motor = areaBox(0.06, 0.06, 0.34, 0.34);   // the ladder's winch motor, top left
constexpr Box ladder = areaBox(0.40, 0.04, 0.66, 0.96);  // the ladder itself
}  // namespace boxes19

namespace boxes20 {
constexpr Box keg = areaBox(0.14, 0.10, 0.56, 0.90);          // the keg's body
constexpr Box panel = areaBox(0.60, 0.22, 0.86, 0.52);        // its lock panel (then its pipes)
constexpr Box valve = areaBox(0.60, 0.58, 0.86, 0.84);        // the drain valve below the panel
constexpr Box oilSpill = areaBox(0.10, 0.66, 0.90, 0.98);     // the spilt gasoline on the floor
constexpr Box oilColumn = areaBox(0.62, 0.50, 0.74, 0.92);    // the jet from the valve
constexpr Box colourBlind = areaBox(0.60, 0.22, 0.86, 0.52);  // colour marks over the panel
}  // namespace boxes20

namespace boxes24 {
constexpr Box padlock = areaBox(0.38, 0.34, 0.62, 0.64);  // on the hasp in the middle
constexpr Box key = areaBox(0.70, 0.66, 0.88, 0.84);      // in the dirt beside the door
}  // namespace boxes24

namespace boxes25 {
constexpr Box toJunction = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.42, 0.02, 0.58, 0.16);
}  // namespace boxes25

namespace boxes26 {
constexpr Box fuseBox = areaBox(0.04, 0.26, 0.26, 0.66);        // on the wall, left
constexpr Box toPassage = areaBox(0.70, 0.20, 0.96, 0.90);      // on towards the wooden room, right
constexpr Box toDarkPassage = areaBox(0.34, 0.24, 0.62, 0.86);  // the unlit hallway ahead
constexpr Box light = areaBox(0.74, 0.02, 0.86, 0.14);
}  // namespace boxes26

namespace boxes28 {
constexpr Box toWoodenRoom = areaBox(0.34, 0.22, 0.66, 0.92);
constexpr Box light1 = areaBox(0.12, 0.06, 0.24, 0.20);
constexpr Box light2 = areaBox(0.76, 0.06, 0.88, 0.20);
}  // namespace boxes28

// ---- location 27's sprites ----------------------------------------------------------------------

constexpr SheetSprite kSparkSprite{"scene27_spark_sheet.png", 46, 179, 63, 2200, 1, "scene27_spark_anim"};
constexpr SheetSprite kFireSprite{"scene27_fire_sheet.png", 69, 104, 60, 2000, 0, "scene27_fire_anim"};

// Channel 12 carries the ambience of the rock room and the wooden room, behind 16 and 28.
constexpr int kRoomsChannel = kVentAmbience.channel;

}  // namespace

// Location 16: the rock room's door, signed "Storage 1".
void loadScene16() {
    auto g = beginLocation(16);
    playAmbience(kCavernAmbience);
    fadeAmbienceChannel(kRoomsChannel);
    markFirstVisit("rockroomseen");
    attachImageToGroup(g, "scene16.png");
    attachTextElementFromConstraints("scene16_sign_", boxes16::sign, g, "scene16_sign");
    attachImgViewFromConstraints("scene16_light1.png", boxes16::light1, g, "scene16_light1");
    attachImgViewFromConstraints("scene16_light2.png", boxes16::light2, g, "scene16_light2");
    attachButtonViewFromConstraints(boxes16::sign, HANDLER(scene16Sign), g);
    attachButtonDragViewFromConstraints(boxes16::door, HANDLER(scene16to36), g);
    flickerLights(g, "scene16_light1", 0.05, 0.65);
    flickerLights(g, "scene16_light2", 0.05, 0.65);
    endLocation(g);
}

// Location 17: the hall below the scaffold.
void loadScene17() {
    auto g = beginLocation(17);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, stateIs("ladder", "up") ? "scene17.png" : "scene17_down.png");
    const std::string keg = state("keg");
    if (keg == "open") {
        attachImgViewFromConstraints("scene17_open.png", boxes17::keg, g, "scene17_open");
    } else if (keg == "empty") {
        attachImgViewFromConstraints("scene17_empty.png", boxes17::keg, g, "scene17_empty");
    }
    attachImgViewFromConstraints("scene17_light1.png", boxes17::light1, g, "scene17_light1");
    attachButtonViewFromConstraints(boxes17::toLadder, HANDLER(scene17to19), g);
    attachButtonViewFromConstraints(boxes17::toKeg, HANDLER(scene17to20), g);
    attachButtonViewFromConstraints(boxes17::toScaffold, HANDLER(scene17to23), g);
    flickerLights(g, "scene17_light1", 0.05, 0.75);
    endLocation(g);
}

// Location 18: the wooden padlock puzzle.
void loadScene18() { loadPuzzleLocation(18, kCavernAmbience, BarRule::PutAway); }

// Location 19: the scaffold ladder; its motor only while the ladder is up.
void loadScene19() {
    auto g = beginLocation(19);
    playAmbience(kCavernAmbience);
    if (stateIs("ladder", "down")) {
        attachImageToGroup(g, "scene19_down.png");
    } else {
        attachImageToGroup(g, "scene19.png");
        attachButtonViewFromConstraints(boxes19::motor, HANDLER(scene19Motor), g);
    }
    attachButtonViewFromConstraints(boxes19::ladder, HANDLER(scene19Ladder), g);
    endLocation(g);
}

// Location 20: the gasoline keg; its emptied look shows the oil spill run once.
void loadScene20() {
    auto g = beginLocation(20);
    playAmbience(kCavernAmbience);
    markFirstVisit("kegseen");
    const std::string keg = state("keg");
    const bool emptied = keg != "locked" && keg != "open";
    if (keg == "locked") {
        attachImageToGroup(g, "scene20.png");
        if (stateIs("cb", "on"))
            attachImgViewFromConstraints("scene20_cb.png", boxes20::colourBlind, g, "scene20_cb");
    } else if (keg == "open") {
        attachImageToGroup(g, "scene20_open.png");
    } else {
        attachImageToGroup(g, "scene20_complete.png");
        auto spill = attachImgViewFromConstraints("scene20_complete_oilspill.png", boxes20::oilSpill, g,
                                                  "scene20_oilspill");
        if (stateIs("kegempty_seen", "no")) {
            // "kegempty_seen" turns at the start, so leaving mid-spill shows the finished spill next time.
            sounds().playSound("RunningWater");
            if (spill) spill->alpha = 0;
            attachImgViewFromConstraints("scene20_complete_oilcolumn.png", boxes20::oilColumn, g,
                                         "scene20_oilcolumn");
            scene20AnimateOilSpill();
            setState("kegempty_seen", "yes");
        }
    }
    if (!emptied) {
        attachButtonViewFromConstraints(boxes20::keg, HANDLER(scene20Keg), g);
        attachButtonViewFromConstraints(boxes20::panel, HANDLER(scene20Puzzle), g);
        attachButtonViewFromConstraints(boxes20::valve, HANDLER(scene20Valve), g);
    } else {
        attachButtonDragViewFromConstraints(boxes20::oilSpill, HANDLER(scene20Oil), g);
    }
    endLocation(g);
}

// Location 21: the keg's panel puzzle.
void loadScene21() { loadPuzzleLocation(21, kCavernAmbience, BarRule::PutAway); }

// Location 22: the keg's pipes puzzle.
void loadScene22() { loadPuzzleLocation(22, kCavernAmbience, BarRule::PutAway); }

// Location 23: the scaffold's foot: the ladder lever, the trap door and the pickaxe.
void loadScene23() {
    auto g = beginLocation(23);
    playAmbience(kCavernAmbience);
    markFirstVisit("underscaffoldseen");
    attachImageToGroup(g, "scene23.png");
    const std::string lever = state("lever");
    if (lever == "up") {
        attachImgViewFromConstraints("scene23_leverup.png", boxes23::lever, g, "scene23_leverup");
    } else if (lever == "down") {
        attachImgViewFromConstraints("scene23_leverdown.png", boxes23::lever, g, "scene23_leverdown");
    }
    attachButtonDragViewFromConstraints(boxes23::lever, HANDLER(scene23Lever), g);

    attachImgViewFromConstraints("scene23_light.png", boxes23::light, g, "scene23_light");
    const std::string padlock = state("woodpadlock");
    if (padlock == "unlocked") {
        attachImgViewFromConstraints("scene23_open.png", boxes23::trapDoor, g, "scene23_open");
        attachImgViewFromConstraints("scene23_padlock.png", boxes23::padlock, g, "scene23_padlock");
    } else if (padlock == "yes" || padlock == "placed") {
        attachImgViewFromConstraints("scene23_open.png", boxes23::trapDoor, g, "scene23_open");
    }
    const bool pickaxeThere = stateIs("pickaxe", "no");
    if (pickaxeThere)
        attachImgViewFromConstraints("scene23_pickaxe.png", boxes23::pickaxe, g, "scene23_pickaxe");
    if (pickaxeThere) attachButtonViewFromConstraints(boxes23::pickaxe, HANDLER(scene23Pickaxe), g);
    attachButtonViewFromConstraints(boxes23::trapDoor, HANDLER(scene23to24), g);  // whatever the padlock
    flickerLights(g, "scene23_light", 0.05, 0.8);
    endLocation(g);
}

// Location 24: the trap door close up: its padlock puzzle, then the padlock and the old key.
void loadScene24() {
    auto g = beginLocation(24);
    playAmbience(kCavernAmbience);
    const std::string padlock = state("woodpadlock");
    if (padlock == "locked") {
        attachImageToGroup(g, "scene24.png");
        attachButtonViewFromConstraints(boxes24::padlock, HANDLER(scene24to18), g);
    } else {
        attachImageToGroup(g, "scene24_open.png");
        if (padlock == "unlocked") {
            attachImgViewFromConstraints("scene24_padlock.png", boxes24::padlock, g, "scene24_padlock");
            attachButtonViewFromConstraints(boxes24::padlock, HANDLER(scene24Padlock), g);
        }
        if (stateIs("oldkey", "no")) {
            attachImgViewFromConstraints("scene24_key.png", boxes24::key, g, "scene24_key");
            attachButtonViewFromConstraints(boxes24::key, HANDLER(scene24Key), g);
        }
    }
    endLocation(g);
}

// Location 25: the passage on.
void loadScene25() {
    auto g = beginLocation(25);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene25.png");
    attachButtonViewFromConstraints(boxes25::toJunction, HANDLER(scene25to26), g);
    attachImgViewFromConstraints("scene25_light.png", boxes25::light, g, "scene25_light");
    flickerLights(g, "scene25_light", 0.05, 0.9);
    endLocation(g);
}

// Location 26: the junction with the fuse box and the dark passage.
void loadScene26() {
    auto g = beginLocation(26);
    playAmbience(kCavernAmbience);
    markFirstVisit("aftermainmineseen");
    attachImageToGroup(g, "scene26.png");
    const std::string stick = state("stick");
    if (stateIs("fusebox", "closed")) {
        attachImgViewFromConstraints("scene26_closed.png", boxes26::fuseBox, g, "scene26_closed");
    } else if (stick == "placed" || stick == "placed_gas") {
        attachImgViewFromConstraints("scene26_torch.png", boxes26::fuseBox, g, "scene26_torch");
    } else if (stick == "placed_lit") {
        attachImgViewFromConstraints("scene26_fire.png", boxes26::fuseBox, g, "scene26_fire");
        flickerLightsFlame(g, "scene26_fire", 0.75, 0.9);
    }
    attachButtonViewFromConstraints(boxes26::fuseBox, HANDLER(scene26to27), g);
    attachButtonViewFromConstraints(boxes26::toPassage, HANDLER(scene26to28), g);
    attachButtonDragViewFromConstraints(boxes26::toDarkPassage, HANDLER(scene26to43), g);
    attachImgViewFromConstraints("scene26_light.png", boxes26::light, g, "scene26_light");
    flickerLights(g, "scene26_light", 0.05, 0.7);
    endLocation(g);
}

// The spark sprite of the fuse box: each `play` runs the sparks once.
void loadScene27SparkAnim() { attachSheetSprite(locationGroup(27), kSparkSprite, boxes27::spark); }

// The burning torch's flame, looping once started.
void loadScene27FireAnim() { attachSheetSprite(locationGroup(27), kFireSprite, boxes27::fire); }

// Location 27: the fuse box; the torch placed in it bare, soaked or burning.
void loadScene27() {
    auto g = beginLocation(27);
    playAmbience(kCavernAmbience);
    g->fields.set("switch_down", false);
    if (stateIs("fusebox", "closed")) {
        attachImageToGroupID(g, "scene27_closed.png", "scene27_closed");
    } else {
        attachImageToGroup(g, "scene27.png");
        const std::string stick = state("stick");
        if (stick == "placed") {
            attachImgViewFromConstraints("scene27_torch.png", boxes27::torch, g, "scene27_torch");
        } else if (stick == "placed_gas") {
            attachImgViewFromConstraints("scene27_torchgas.png", boxes27::torch, g, "scene27_torchgas");
        } else if (stick == "placed_lit") {
            // The fire's loop plays on after leaving, until the burning torch is taken.
            sounds().playLoopSound("FIre_Loop");
            attachImgViewFromConstraints("scene27_torchlit.png", boxes27::torch, g, "scene27_torchlit");
            attachImgViewFromConstraints("scene27_lit.png", boxes27::lit, g, "scene27_lit");
            loadScene27FireAnim();
            if (auto fire = g->fields.object<engine::Sprite>("scene27_fire_anim")) fire->play();
            flickerLightsFlame(g, "scene27_lit", 0.65, 0.9);
        }
    }
    loadScene27SparkAnim();  // above the torch pictures, in every state
    attachButtonDragViewFromConstraints(boxes27::lid, HANDLER(scene27Lid), g);
    attachButtonViewFromConstraints(boxes27::torch, HANDLER(scene27Base), g);  // passes the tap on when empty
    attachButtonViewFromConstraints(boxes27::switchLever, HANDLER(scene27Switch), g);
    endLocation(g);
}

// Location 28: the passage towards the wooden room.
void loadScene28() {
    auto g = beginLocation(28);
    playAmbience(kCavernAmbience);
    fadeAmbienceChannel(kRoomsChannel);
    attachImageToGroup(g, "scene28.png");
    attachImgViewFromConstraints("scene28_light1.png", boxes28::light1, g, "scene28_light1");
    attachImgViewFromConstraints("scene28_light2.png", boxes28::light2, g, "scene28_light2");
    attachButtonViewFromConstraints(boxes28::toWoodenRoom, HANDLER(scene28to29), g);
    flickerLightsFlame(g, "scene28_light1", 0.05, 0.4);
    flickerLightsFlame(g, "scene28_light2", 0.1, 0.9);
    endLocation(g);
}

}  // namespace screenview
