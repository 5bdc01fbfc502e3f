// Locations 159 to 166: the valley paths and the village by the river. The two paths from the fork
// (159, 160), the river bank with the shovel (161), the firewood box (162), the village with its
// waterwheel (163), the cabin's front (164) and porch (165), and the yard before the waterwheel house
// (166). Every one of them is built by season; several show the waterwheel raised or turning.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

namespace boxes159 {
constexpr Box ahead = areaBox(0.30, 0.30, 0.70, 0.92);
}

namespace boxes160 {
constexpr Box ahead = areaBox(0.30, 0.30, 0.70, 0.92);
}

namespace boxes161 {
constexpr Box river = areaBox(0.02, 0.70, 0.60, 0.96);
constexpr Box shovel = areaBox(0.66, 0.62, 0.82, 0.92);  // the summer picture's box, the hot spot's too
constexpr Box winterShovel = areaBox(0.66, 0.60, 0.82, 0.92);
constexpr Box waterwheel = areaBox(0.40, 0.20, 0.52, 0.36);  // far off, up the river
constexpr Box ahead = areaBox(0.20, 0.26, 0.56, 0.60);
}  // namespace boxes161

namespace boxes162 {
constexpr Box wood = areaBox(0.30, 0.40, 0.70, 0.72);
constexpr Box lid = areaBox(0.20, 0.30, 0.80, 0.86);
}  // namespace boxes162

namespace boxes163 {
constexpr Box river = areaBox(0.02, 0.72, 0.64, 0.98);
constexpr Box waterwheel = areaBox(0.66, 0.30, 0.80, 0.56);
constexpr Box toCabin = areaBox(0.06, 0.26, 0.40, 0.66);
constexpr Box toYard = areaBox(0.44, 0.26, 0.64, 0.66);
}  // namespace boxes163

namespace boxes164 {
constexpr Box river = areaBox(0.70, 0.76, 0.98, 0.98);
constexpr Box waterwheel = areaBox(0.78, 0.34, 0.94, 0.62);
constexpr Box door = areaBox(0.36, 0.30, 0.56, 0.80);
constexpr Box winterDoor = areaBox(0.38, 0.28, 0.58, 0.80);
constexpr Box porch = areaBox(0.04, 0.40, 0.30, 0.90);
}  // namespace boxes164

namespace boxes165 {
constexpr Box chair = areaBox(0.10, 0.40, 0.40, 0.90);
constexpr Box fishingRod = areaBox(0.56, 0.10, 0.70, 0.86);
}  // namespace boxes165

namespace boxes166 {
constexpr Box box = areaBox(0.06, 0.50, 0.34, 0.86);  // the firewood box, closed or with its wood
constexpr Box waterwheel = areaBox(0.56, 0.10, 0.86, 0.56);
constexpr Box toBox = areaBox(0.06, 0.46, 0.36, 0.90);
constexpr Box toHouse = areaBox(0.44, 0.20, 0.92, 0.80);
}  // namespace boxes166

constexpr const char* kQuietRiverLoop = "RiverLoopQuiet";

constexpr SheetSprite kRiver161{"scene161_river_sheet.png", 124, 40, 55, 3500, 0, "scene161_river_anim"};
constexpr SheetSprite kRiver163{"scene163_river_sheet.png", 135, 50, 43, 3000, 0, "scene163_river_anim"};
constexpr SheetSprite kRiver164{"scene164_river_sheet.png", 67, 65, 66, 4000, 0, "scene164_river_anim"};
// The frozen-over river's waterwheel, turning once the switchboard has lowered it.
constexpr SheetSprite kWheel163{
    "scene163_winter_waterwheel_sheet.png", 41, 56, 89, 6500, 0, "scene163_waterwheel_anim"};
constexpr SheetSprite kWheel164{
    "scene164_winter_waterwheel_sheet.png", 45, 70, 89, 6500, 0, "scene164_waterwheel_anim"};
constexpr SheetSprite kWheel166{
    "scene166_winter_waterwheel_sheet.png", 61, 95, 89, 6500, 0, "scene166_waterwheel_anim"};

bool wheelUp() { return stateIs("waterwheel", "up"); }

// On the way from the fork the river loop of 153 and 154 fades; the village asks for its quiet one.
void fadeRiverLoop() { sounds().cancelLoopSoundWithFade(); }
void quietRiverLoop() { sounds().playLoopSound(kQuietRiverLoop); }

// The raised wheel's picture, or the lowered wheel turning (winter only: the wheel goes down after the
// dream).
void winterWheel(const engine::GroupRef& g, const std::string& raisedStem, const SheetSprite& turning,
                 Box box) {
    if (wheelUp()) {
        attachOverlay(raisedStem, box, g);
    } else {
        playSheetSprite(g, turning, box);
    }
}

}  // namespace

// Location 159: the left path from the fork.
void loadScene159() {
    auto g = beginLocation(159);
    playAmbience(kOutdoorAmbience);
    fadeRiverLoop();
    attachImageToGroup(g, inWinter() ? "scene159_winter.png" : "scene159.png");
    attachButtonViewFromConstraints(boxes159::ahead, HANDLER(scene159to155), g);
    endLocation(g);
}

// Location 160: the right path from the fork.
void loadScene160() {
    auto g = beginLocation(160);
    playAmbience(kOutdoorAmbience);
    fadeRiverLoop();
    attachImageToGroup(g, inWinter() ? "scene160_winter.png" : "scene160.png");
    attachButtonViewFromConstraints(boxes160::ahead, HANDLER(scene160to161), g);
    endLocation(g);
}

// Location 161: the river bank with the shovel, the waterwheel in the distance. The shovel's spot stays
// once the shovel is taken.
void loadScene161() {
    auto g = beginLocation(161);
    playAmbience(kOutdoorAmbience);
    fadeRiverLoop();
    const bool shovelThere = stateIs("shovel", "no");
    if (inWinter()) {
        attachImageToGroup(g, "scene161_winter.png");
        if (shovelThere)
            attachImgViewFromConstraints("scene161_winter_shovel.png", boxes161::winterShovel, g,
                                         "scene161_shovel");
        if (wheelUp()) attachOverlay("scene161_winter_waterwheel", boxes161::waterwheel, g);
    } else {
        attachImageToGroup(g, "scene161.png");
        playSheetSprite(g, kRiver161, boxes161::river);
        if (shovelThere) attachOverlay("scene161_shovel", boxes161::shovel, g);
        if (wheelUp()) attachOverlay("scene161_waterwheel", boxes161::waterwheel, g);
    }
    attachButtonViewFromConstraints(boxes161::shovel, HANDLER(scene161Shovel), g);
    attachButtonViewFromConstraints(boxes161::ahead, HANDLER(scene161to163), g);
    endLocation(g);
}

// Location 162: the firewood box; the crowbar prises its lid, then the wood can be taken.
void loadScene162() {
    auto g = beginLocation(162);
    playAmbience(kOutdoorAmbience);
    const std::string season = inWinter() ? "_winter" : "";
    if (stateIs("firewood_box", "closed")) {
        attachImageToGroupID(g, "scene162" + season + "_closed.png", "scene162_closed");
    } else {
        attachImageToGroupID(g, "scene162" + season + "_open.png", "scene162_open");
        if (stateIs("firewood", "no"))
            attachImgViewFromConstraints("scene162" + season + "_wood.png", boxes162::wood, g,
                                         "scene162_wood");
    }
    attachButtonDragViewFromConstraints(boxes162::lid, HANDLER(scene162BoxLid), g);
    endLocation(g);
}

// Location 163: the village and the river with the waterwheel.
void loadScene163() {
    auto g = beginLocation(163);
    playAmbience(kOutdoorAmbience);
    quietRiverLoop();
    markFirstVisit("villageseen");
    if (inWinter()) {
        attachImageToGroup(g, "scene163_winter.png");
        winterWheel(g, "scene163_winter_waterwheel", kWheel163, boxes163::waterwheel);
    } else {
        attachImageToGroup(g, "scene163.png");
        playSheetSprite(g, kRiver163, boxes163::river);
        if (wheelUp()) attachOverlay("scene163_waterwheel", boxes163::waterwheel, g);
    }
    attachButtonViewFromConstraints(boxes163::toCabin, HANDLER(scene163to164), g);
    attachButtonViewFromConstraints(boxes163::toYard, HANDLER(scene163to166), g);
    endLocation(g);
}

// Location 164: the front of the cabin; the water key dropped on the door unlocks it.
void loadScene164() {
    auto g = beginLocation(164);
    playAmbience(kOutdoorAmbience);
    quietRiverLoop();
    if (inWinter()) {
        attachImageToGroup(g, "scene164_winter.png");
        winterWheel(g, "scene164_winter_waterwheel", kWheel164, boxes164::waterwheel);
        attachButtonDragViewFromConstraints(boxes164::winterDoor, HANDLER(scene164to167), g);
    } else {
        attachImageToGroup(g, wheelUp() ? "scene164_waterwheel.png" : "scene164.png");
        playSheetSprite(g, kRiver164, boxes164::river);
        attachButtonDragViewFromConstraints(boxes164::door, HANDLER(scene164to167), g);
    }
    attachButtonViewFromConstraints(boxes164::porch, HANDLER(scene164to165), g);
    endLocation(g);
}

// Location 165: the porch with a chair and, in summer, a fishing rod.
void loadScene165() {
    auto g = beginLocation(165);
    playAmbience(kOutdoorAmbience);
    quietRiverLoop();
    attachButtonViewFromConstraints(boxes165::chair, HANDLER(scene165Chair), g);
    if (inWinter()) {
        attachImageToGroup(g, "scene165_winter.png");
    } else {
        attachImageToGroup(g, "scene165.png");
        if (stateIs("fishing_rod", "no")) {
            attachOverlay("scene165_fishingrod", boxes165::fishingRod, g);
            attachButtonViewFromConstraints(boxes165::fishingRod, HANDLER(scene165FishingRod), g);
        }
    }
    endLocation(g);
}

// Location 166: the yard between the firewood box and the waterwheel house.
void loadScene166() {
    auto g = beginLocation(166);
    playAmbience(kOutdoorAmbience);
    quietRiverLoop();
    const bool boxClosed = stateIs("firewood_box", "closed");
    if (inWinter()) {
        attachImageToGroup(g, "scene166_winter.png");
        winterWheel(g, "scene166_winter_waterwheel", kWheel166, boxes166::waterwheel);
        if (boxClosed) attachOverlay("scene166_winter_closed", boxes166::box, g);
    } else {
        attachImageToGroup(g, wheelUp() ? "scene166_waterwheel.png" : "scene166.png");
        if (boxClosed) {
            attachOverlay("scene166_closed", boxes166::box, g);
        } else if (stateIs("firewood", "no")) {
            attachOverlay("scene166_wood", boxes166::box, g);
        }
    }
    attachButtonViewFromConstraints(boxes166::toBox, HANDLER(scene166to162), g);
    attachButtonViewFromConstraints(boxes166::toHouse, HANDLER(scene166to174), g);
    endLocation(g);
}

}  // namespace screenview
