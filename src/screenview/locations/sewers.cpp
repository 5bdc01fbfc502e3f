// Locations 132 to 142: the first half of the sewers. The passages after 131, the cistern hall (134) and
// the reservoir (135) that flood once both drain valves are open, the lever room (139, a puzzle) whose
// lever raises the sliding door further on, the passage in sight of that door (140), the door itself
// (141) and the room of drain valve II (142).
#include <algorithm>

#include "audio/sound_controller.hpp"
#include "inventory/inventory.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr double kBlinkStartMs = 300;
constexpr double kDoorFrameMs = 46;
constexpr int kSlideDoorFrames = 26;  // 1 shut .. 26 fully open
// Drain valve II, at rest until the valve handler turns it.
constexpr SheetSprite kValveSprite142{"scene142_valve__sheet.png", 146, 156, 6, 650, 2,
                                      "scene142_valve_anim"};

bool flooded() { return stateIs("sewer_valve1", "on") && stateIs("sewer_valve2", "on"); }
// The flooded or the dry picture of a sewer location.
void sewerBackground(const engine::GroupRef& g, int location) {
    const std::string n = std::to_string(location);
    attachImageToGroup(g, "scene" + n + (flooded() ? "_water.png" : ".png"));
}

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes132 {
constexpr Box ahead = areaBox(0.38, 0.28, 0.62, 0.80);    // the passage going on
constexpr Box grating = areaBox(0.66, 0.70, 0.92, 0.96);  // in the floor, right
constexpr Box light1 = areaBox(0.14, 0.04, 0.26, 0.16);
constexpr Box light2 = areaBox(0.72, 0.04, 0.84, 0.16);
}  // namespace boxes132

namespace boxes133 {
constexpr Box ahead = areaBox(0.36, 0.26, 0.64, 0.82);
constexpr Box lamp = areaBox(0.44, 0.02, 0.56, 0.14);  // the unlit lamp and its glow
}  // namespace boxes133

namespace boxes134 {
constexpr Box ceiling = areaBox(0.30, 0.00, 0.70, 0.14);  // the grates overhead
constexpr Box toReservoir = areaBox(0.04, 0.30, 0.28, 0.86);
constexpr Box toLeverRoom = areaBox(0.38, 0.32, 0.62, 0.80);
constexpr Box toFork = areaBox(0.72, 0.30, 0.96, 0.86);
constexpr Box sign = areaBox(0.40, 0.18, 0.60, 0.28);
constexpr Box light1 = areaBox(0.10, 0.04, 0.22, 0.16);
constexpr Box light2 = areaBox(0.78, 0.04, 0.90, 0.16);
}  // namespace boxes134

namespace boxes135 {
constexpr Box reservoir = areaBox(0.20, 0.56, 0.80, 0.98);
constexpr Box farSign = areaBox(0.42, 0.14, 0.58, 0.26);
constexpr Box walkway = areaBox(0.30, 0.30, 0.70, 0.52);  // broken, across the water
// The drain pipes reach down over the basin's edges: there, once the basin is full, their silent tap
// goes on to the basin.
constexpr Box leftDrain = areaBox(0.02, 0.30, 0.24, 0.64);
constexpr Box rightDrain = areaBox(0.76, 0.30, 0.98, 0.64);
}  // namespace boxes135

namespace boxes136 {
constexpr Box ahead = areaBox(0.36, 0.28, 0.64, 0.84);
constexpr Box light1 = areaBox(0.16, 0.04, 0.28, 0.16);
constexpr Box light2 = areaBox(0.72, 0.04, 0.84, 0.16);
}  // namespace boxes136

namespace boxes137 {
constexpr Box leftWay = areaBox(0.06, 0.28, 0.44, 0.86);
constexpr Box rightWay = areaBox(0.56, 0.28, 0.94, 0.86);
constexpr Box light1 = areaBox(0.20, 0.02, 0.32, 0.14);
constexpr Box light2 = areaBox(0.68, 0.02, 0.80, 0.14);
}  // namespace boxes137

namespace boxes138 {
constexpr Box crossing = areaBox(0.30, 0.40, 0.70, 0.92);
constexpr Box sign = areaBox(0.40, 0.20, 0.60, 0.32);
constexpr Box light1 = areaBox(0.12, 0.04, 0.24, 0.16);
constexpr Box light2 = areaBox(0.76, 0.04, 0.88, 0.16);
}  // namespace boxes138

namespace boxes139 {
// Exactly the lever puzzle's ladder picture: from the left edge to 1/3.08517 of the width, from 0.36378
// of the height to the bottom.
constexpr Box ladderSpot{0, 3.08517, 0.36378, 1};
constexpr Box doorway = areaBox(0.56, 0.20, 0.84, 0.90);
}  // namespace boxes139

namespace boxes140 {
constexpr Box sign = areaBox(0.42, 0.10, 0.58, 0.20);
constexpr Box door = areaBox(0.44, 0.24, 0.56, 0.56);  // the sliding door at the far end
constexpr Box ahead = areaBox(0.30, 0.60, 0.70, 0.96);
}  // namespace boxes140

namespace boxes141 {
constexpr Box sign = areaBox(0.36, 0.04, 0.64, 0.18);
constexpr Box door = areaBox(0.28, 0.22, 0.72, 0.96);
}  // namespace boxes141

namespace boxes142 {
constexpr Box light = areaBox(0.44, 0.02, 0.56, 0.14);
constexpr Box valve = areaBox(0.38, 0.40, 0.62, 0.78);  // the valve sprite and its hot spot
}  // namespace boxes142

// The lever puzzle while location 139's group still holds it (also during 139's teardown).
puzzles::PuzzleRef leverPuzzle() { return puzzleOf(locationGroup(139), 139); }

// The door frames 140 shows, as the lever puzzle left them: the whole drop from open when the door is
// open or not falling, else from the frame it had reached.
std::vector<int> doorFrames(bool slideDoorOpen, const puzzles::DoorFall& door) {
    const int from =
        slideDoorOpen || !door.falling ? kSlideDoorFrames : std::clamp(door.frame, 1, kSlideDoorFrames);
    std::vector<int> frames;
    for (int f = from; f >= 1; --f) frames.push_back(f);
    return frames;
}

}  // namespace

void sewerAmbience() {
    playAmbience(kSewerCavernAmbience);
    playAmbience(kSewerDropsAmbience);
}

// Location 132: a passage with two lamps and a grating.
void loadScene132() {
    auto g = beginLocation(132);
    sewerAmbience();
    attachImageToGroup(g, "scene132.png");
    attachOverlay("scene132_light1", boxes132::light1, g);
    attachOverlay("scene132_light2", boxes132::light2, g);
    attachButtonViewFromConstraints(boxes132::ahead, HANDLER(scene132to133), g);
    attachButtonViewFromConstraints(boxes132::grating, HANDLER(scene132Grating), g);
    flickerLights(g, "scene132_light1", 0.01, 0.5);
    flickerLights(g, "scene132_light2", 0.01, 0.5);
    endLocation(g);
}

// Location 133: a passage with a blinking lamp.
void loadScene133() {
    auto g = beginLocation(133);
    sewerAmbience();
    attachImageToGroup(g, "scene133.png");
    attachOverlay("scene133_off", boxes133::lamp, g);
    attachOverlay("scene133_light", boxes133::lamp, g);
    attachButtonViewFromConstraints(boxes133::ahead, HANDLER(scene133to134), g);
    flickerLights(g, "scene133_light", 0.01, 0.5);
    // The start is kept where each blink keeps its next step, so the teardown cancels whichever waits.
    g->fields.set("scene133_timer", after(kBlinkStartMs, [] { scene133BlinkLight(); }));
    endLocation(g);
}

// Location 134: the cistern hall.
void loadScene134() {
    auto g = beginLocation(134);
    sewerAmbience();
    markFirstVisit("cisternseen");
    sewerBackground(g, 134);
    attachTextElementFromConstraints("scene134_text_", boxes134::sign, g, "scene134_sign");
    attachOverlay("scene134_light1", boxes134::light1, g);
    attachOverlay("scene134_light2", boxes134::light2, g);
    attachButtonViewFromConstraints(boxes134::ceiling, HANDLER(scene134Ceiling), g);
    attachButtonViewFromConstraints(boxes134::toReservoir, HANDLER(scene134to135), g);
    attachButtonViewFromConstraints(boxes134::toLeverRoom, HANDLER(scene134to136), g);
    attachButtonViewFromConstraints(boxes134::toFork, HANDLER(scene134to137), g);
    flickerLights(g, "scene134_light1", 0.01, 0.38);
    flickerLights(g, "scene134_light2", 0.01, 0.38);
    endLocation(g);
}

// Location 135: the reservoir; no exit of its own, the back button leaves.
void loadScene135() {
    auto g = beginLocation(135);
    sewerAmbience();
    sewerBackground(g, 135);
    attachTextElementFromConstraints("scene135_text_", boxes135::farSign, g, "scene135_sign");
    attachButtonViewFromConstraints(boxes135::reservoir, HANDLER(scene135Base), g);
    attachButtonViewFromConstraints(boxes135::farSign, HANDLER(scene135Exit), g);
    attachButtonViewFromConstraints(boxes135::walkway, HANDLER(scene135Collapse), g);
    attachButtonViewFromConstraints(boxes135::leftDrain, HANDLER(scene135Drain), g);
    attachButtonViewFromConstraints(boxes135::rightDrain, HANDLER(scene135Drain), g);
    endLocation(g);
}

// Location 136: the passage to the lever room.
void loadScene136() {
    auto g = beginLocation(136);
    sewerAmbience();
    sewerBackground(g, 136);
    attachButtonViewFromConstraints(boxes136::ahead, HANDLER(scene136to139), g);
    attachOverlay("scene136_light1", boxes136::light1, g);
    attachOverlay("scene136_light2", boxes136::light2, g);
    flickerLights(g, "scene136_light1", 0.01, 0.7);
    flickerLights(g, "scene136_light2", 0.01, 0.6);
    endLocation(g);
}

// Location 137: a fork.
void loadScene137() {
    auto g = beginLocation(137);
    sewerAmbience();
    sewerBackground(g, 137);
    attachOverlay("scene137_light1", boxes137::light1, g);
    attachOverlay("scene137_light2", boxes137::light2, g);
    attachButtonViewFromConstraints(boxes137::leftWay, HANDLER(scene137to138), g);
    attachButtonViewFromConstraints(boxes137::rightWay, HANDLER(scene137to143), g);
    flickerLights(g, "scene137_light1", 0.01, 0.45);
    flickerLights(g, "scene137_light2", 0.01, 0.6);
    endLocation(g);
}

// Location 138: the crossing where boxes float once the channel is flooded.
void loadScene138() {
    auto g = beginLocation(138);
    sewerAmbience();
    if (flooded()) markFirstVisit("floatingboxesseen");  // a dry visit leaves it unseen
    sewerBackground(g, 138);
    attachButtonViewFromConstraints(boxes138::crossing, HANDLER(scene138to149), g);
    attachTextElementFromConstraints("scene138_text_", boxes138::sign, g, "scene138_sign");
    attachOverlay("scene138_light1", boxes138::light1, g);
    attachOverlay("scene138_light2", boxes138::light2, g);
    flickerLights(g, "scene138_light1", 0.01, 0.9);
    flickerLights(g, "scene138_light2", 0.01, 0.75);
    endLocation(g);
}

// Location 139: the lever room; the puzzle draws the room, the lever, the door, a lamp and the ladder.
void loadScene139() {
    auto g = beginLocation(139);
    sewerAmbience();
    createPuzzle(g, 139);
    attachButtonDragViewFromConstraints(boxes139::ladderSpot, HANDLER(scene139Lever), g);
    attachButtonViewFromConstraints(boxes139::doorway, HANDLER(scene139to140), g);
    endLocation(g);
}

// The ladder spot of 139: only the ladder, and only once; anything else leaves the item where it is
// without a word.
void scene139Lever(const engine::TapEvent*) {
    if (stateIs("sewer_ladder", "placed")) return;
    if (!didItemUse() || screen().selectedItemName != "ladder_item.png") return;
    sounds().playSound("PlaceLadder");
    inventory().removeItem();
    if (auto lever = leverPuzzle()) lever->attachLadder();
    setState("sewer_ladder", "placed");
}

// Location 140: the passage towards the sliding door, which drops shut again as the player left it.
void loadScene140() {
    auto g = beginLocation(140);
    sewerAmbience();
    attachImageToGroup(g, "scene140.png");
    attachTextElementFromConstraints("scene140_sign_", boxes140::sign, g, "scene140_sign");

    puzzles::DoorFall door;  // shut and still, unless the lever room was just left
    if (auto lever = leverPuzzle()) door = lever->isDoorFalling();
    const bool open = stateIs("sewer_slidedoor", "open");
    const std::vector<int> frames = doorFrames(open, door);
    engine::SpriteSequence normal;
    normal.name = "normal";
    normal.frames = frames;
    normal.time = kDoorFrameMs * static_cast<double>(frames.size());
    normal.loopCount = 1;
    const auto sheet = engine::newImageSheet("scene140_doorsheet__sheet.png", 65, 107, kSlideDoorFrames);
    if (auto sprite =
            attachSpriteFromConstraints(sheet, {normal}, 65, 107, boxes140::door, g, "scene140_door_anim")) {
        if (open) {
            sprite->setFrame(1);  // sheet frame 26: open
        } else if (door.falling) {
            sprite->play();
        } else {
            sprite->setFrame(kSlideDoorFrames);  // sheet frame 1: shut
        }
    }
    attachButtonViewFromConstraints(boxes140::ahead, HANDLER(scene140to141), g);
    endLocation(g);
}

// Location 141: the sliding door up close, under the sign of drain valve II.
void loadScene141() {
    auto g = beginLocation(141);
    sewerAmbience();
    markFirstVisit("sewerdoor1seen");
    attachImageToGroup(g, stateIs("sewer_slidedoor", "open") ? "scene141_open.png" : "scene141.png");
    attachTextElementFromConstraints("scene141_sign_", boxes141::sign, g, "scene141_sign");
    attachButtonViewFromConstraints(boxes141::sign, HANDLER(scene141Sign), g);
    attachButtonViewFromConstraints(boxes141::door, HANDLER(scene141to142), g);
    endLocation(g);
}

// Location 142: the room of drain valve II.
void loadScene142() {
    auto g = beginLocation(142);
    sewerAmbience();
    attachImageToGroup(g, "scene142.png");
    attachOverlay("scene142_light", boxes142::light, g);
    flickerLights(g, "scene142_light", 0.01, 0.9);
    attachSheetSprite(g, kValveSprite142, boxes142::valve);
    attachButtonViewFromConstraints(boxes142::valve, HANDLER(scene142Valve), g);
    endLocation(g);
}

}  // namespace screenview
