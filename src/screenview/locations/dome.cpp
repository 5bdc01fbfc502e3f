// Locations 84 to 97: the hall under the dome and its corridors (84, 85, 88, 94), the first side room
// with the view of the dome window (86, 87), the barricaded gate (89, 90), the gallery with the
// spotlight and the dome window (92, 93), the dark room (95), the second side room (96, 97) and the pipe
// room behind it (91). With the spotlight on and the window clean the dark room is lit.
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// The window pictures of 86 and 92 are named from the window's and the spotlight's state. Only the
// values those keys can hold form a name; anything else stored takes its new-game value.
std::string domeWindowPicture(const std::string& prefix) {
    const std::string window = state("domewindow");
    const std::string spot = state("spotlight");
    const bool knownWindow = window == "dirty" || window == "sprayed" || window == "clean";
    const bool knownSpot = spot == "off" || spot == "on";
    return prefix + (knownWindow ? window : "dirty") + "_" + (knownSpot ? spot : "off") + ".png";
}

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes84 {
constexpr Box gate = areaBox(0.40, 0.08, 0.60, 0.40);  // up on the gallery, across the hall
constexpr Box rag = areaBox(0.64, 0.78, 0.74, 0.88);
constexpr Box toCorridor = areaBox(0.02, 0.30, 0.24, 0.90);
constexpr Box toWalkway = areaBox(0.30, 0.44, 0.62, 0.90);
constexpr Box toCollapse = areaBox(0.76, 0.30, 0.98, 0.90);
constexpr Box toCollapseFloor = areaBox(0.62, 0.74, 0.76, 0.92);  // where the rag lies on the way
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.08);
}  // namespace boxes84

namespace boxes85 {
constexpr Box door = areaBox(0.36, 0.22, 0.64, 0.88);
constexpr Box lights[] = {areaBox(0.20, 0.00, 0.32, 0.10), areaBox(0.68, 0.00, 0.80, 0.10)};
}  // namespace boxes85

namespace boxes86 {
constexpr Box window = areaBox(0.30, 0.00, 0.70, 0.26);  // the dome window, overhead
constexpr Box tape = areaBox(0.46, 0.08, 0.52, 0.14);    // the mended wire, seen through it
constexpr Box gear = areaBox(0.12, 0.60, 0.20, 0.68);
constexpr Box toShelf = areaBox(0.04, 0.40, 0.30, 0.90);
constexpr Box toGallery = areaBox(0.40, 0.30, 0.70, 0.90);
constexpr Box light = areaBox(0.78, 0.02, 0.90, 0.12);
}  // namespace boxes86

namespace boxes87 {
constexpr Box shelf = areaBox(0.10, 0.15, 0.90, 0.90);
constexpr Box gear = areaBox(0.40, 0.48, 0.54, 0.62);  // on the shelf
}  // namespace boxes87

namespace boxes88 {
constexpr Box rag = areaBox(0.20, 0.80, 0.30, 0.90);
constexpr Box gate = areaBox(0.44, 0.10, 0.60, 0.36);
constexpr Box toLadder = areaBox(0.40, 0.10, 0.66, 0.90);
}  // namespace boxes88

namespace boxes89 {
constexpr Box gate = areaBox(0.30, 0.15, 0.64, 0.85);
constexpr Box box = areaBox(0.74, 0.56, 0.90, 0.76);  // the box of the close-up 251
constexpr Box toGate = areaBox(0.30, 0.15, 0.64, 0.85);
constexpr Box toBox = areaBox(0.72, 0.52, 0.92, 0.80);
constexpr Box collapse = areaBox(0.02, 0.30, 0.24, 0.90);
}  // namespace boxes89

namespace boxes91 {
constexpr Box pipe = areaBox(0.34, 0.60, 0.66, 0.72);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes91

namespace boxes92 {
constexpr Box window = areaBox(0.20, 0.05, 0.80, 0.60);
constexpr Box cleanSpot = areaBox(0.44, 0.26, 0.54, 0.38);  // inside the window
constexpr Box tape = areaBox(0.06, 0.66, 0.14, 0.74);
constexpr Box toWire = areaBox(0.02, 0.62, 0.18, 0.92);
constexpr Box spotlight = areaBox(0.74, 0.64, 0.96, 0.94);
}  // namespace boxes92

namespace boxes94 {
constexpr Box gate = areaBox(0.60, 0.10, 0.76, 0.36);
constexpr Box rag = areaBox(0.36, 0.74, 0.50, 0.86);
constexpr Box collapse = areaBox(0.56, 0.40, 0.96, 0.92);
}  // namespace boxes94

namespace boxes95 {
constexpr Box cleanOff = areaBox(0.30, 0.00, 0.70, 0.20);  // the window's pale light
constexpr Box darkness = areaBox(0.02, 0.30, 0.98, 0.96);
constexpr Box room1 = areaBox(0.04, 0.20, 0.30, 0.80);
constexpr Box room2 = areaBox(0.70, 0.20, 0.96, 0.80);
constexpr Box boxes = areaBox(0.34, 0.50, 0.66, 0.92);  // mostly over the darkness
constexpr Box toSymbols = areaBox(0.40, 0.26, 0.60, 0.46);
}  // namespace boxes95

namespace boxes96 {
constexpr Box toRoom = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes96

namespace boxes97 {
constexpr Box mess = areaBox(0.30, 0.50, 0.70, 0.92);
constexpr Box toPipeRoom = areaBox(0.74, 0.20, 0.96, 0.88);
constexpr Box toEntrance = areaBox(0.02, 0.20, 0.26, 0.88);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes97

}  // namespace

// Location 84: the semicircular hall under the dome.
void loadScene84() {
    auto g = beginLocation(84);
    playAmbience(kMachineRoomAmbience);
    fadeAmbienceChannel(kPowerRoomAmbience.channel);
    markFirstVisit("semicircleseen");
    attachImageToGroup(g, "scene84.png");
    const std::string gate = state("domegate");
    if (gate == "locked") {
        attachImgViewFromConstraints("scene84_locked.png", boxes84::gate, g, "scene84_locked");
    } else if (gate == "unlocked") {
        attachImgViewFromConstraints("scene84_closed.png", boxes84::gate, g, "scene84_closed");
    }
    if (stateIs("rag", "no")) attachImgViewFromConstraints("scene84_rag.png", boxes84::rag, g, "scene84_rag");
    attachImgViewFromConstraints("scene84_light.png", boxes84::light, g, "scene84_light");
    attachButtonViewFromConstraints(boxes84::toCorridor, HANDLER(scene84to85), g);
    attachButtonViewFromConstraints(boxes84::toWalkway, HANDLER(scene84to88), g);
    attachButtonViewFromConstraints(boxes84::toCollapse, HANDLER(scene84to94), g);
    attachButtonViewFromConstraints(boxes84::toCollapseFloor, HANDLER(scene84to94), g);
    flickerLights(g, "scene84_light", 0.05, 0.78);
    endLocation(g);
}

// Location 85: the corridor to the first side room.
void loadScene85() {
    auto g = beginLocation(85);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene85.png");
    attachImgViewFromConstraints("scene85_light1.png", boxes85::lights[0], g, "scene85_light1");
    attachImgViewFromConstraints("scene85_light2.png", boxes85::lights[1], g, "scene85_light2");
    attachButtonViewFromConstraints(boxes85::door, HANDLER(scene85to86), g);
    flickerLights(g, "scene85_light1", 0.05, 0.78);
    flickerLights(g, "scene85_light2", 0.05, 0.6);
    endLocation(g);
}

// Location 86: the first side room, with the dome window above.
void loadScene86() {
    auto g = beginLocation(86);
    playAmbience(kMachineRoomAmbience);
    markFirstVisit("semicircleroom1seen");
    attachImageToGroup(g, "scene86.png");
    attachImgViewFromConstraints(domeWindowPicture("scene86_"), boxes86::window, g, "scene86_window");
    if (stateIs("tape", "placed"))
        attachImgViewFromConstraints("scene86_tape.png", boxes86::tape, g, "scene86_tape");
    if (stateIs("gear1", "no"))
        attachImgViewFromConstraints("scene86_gear.png", boxes86::gear, g, "scene86_gear");
    attachImgViewFromConstraints("scene86_light.png", boxes86::light, g, "scene86_light");
    attachButtonViewFromConstraints(boxes86::toShelf, HANDLER(scene86to87), g);
    attachButtonViewFromConstraints(boxes86::toGallery, HANDLER(scene86to92), g);
    flickerLights(g, "scene86_light", 0.05, 0.55);
    endLocation(g);
}

// Location 87: the shelf with the first gear.
void loadScene87() {
    auto g = beginLocation(87);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene87.png");
    const bool gearThere = stateIs("gear1", "no");
    if (gearThere) attachImgViewFromConstraints("scene87_gear.png", boxes87::gear, g, "scene87_gear");
    attachButtonViewFromConstraints(boxes87::shelf, HANDLER(scene87Shelf), g);
    if (gearThere) attachButtonViewFromConstraints(boxes87::gear, HANDLER(scene87Gear), g);
    endLocation(g);
}

// Location 88: the walkway to the gate.
void loadScene88() {
    auto g = beginLocation(88);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene88.png");
    if (stateIs("rag", "no")) attachImgViewFromConstraints("scene88_rag.png", boxes88::rag, g, "scene88_rag");
    const std::string gate = state("domegate");
    if (gate == "locked") {
        attachImgViewFromConstraints("scene88_locked.png", boxes88::gate, g, "scene88_locked");
    } else if (gate == "unlocked") {
        attachImgViewFromConstraints("scene88_closed.png", boxes88::gate, g, "scene88_closed");
    }
    attachButtonViewFromConstraints(boxes88::toLadder, HANDLER(scene88to89), g);
    endLocation(g);
}

// Location 89: the dome gate from outside, with the box of the close-up 251.
void loadScene89() {
    auto g = beginLocation(89);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene89.png");
    const std::string gate = state("domegate");
    const char* light = stateIs("spotlight", "on") ? "on" : "off";
    std::string picture;
    if (gate == "locked" || gate == "unlocked") {
        picture = "scene89_" + gate + "_" + light + ".png";
    } else if (domeLit()) {
        picture = "scene89_open_on.png";  // an open gate shows only in the light
    }
    if (!picture.empty()) attachImgViewFromConstraints(picture, boxes89::gate, g, "scene89_gate");
    if (stateIs("windexbox", "open"))
        attachImgViewFromConstraints("scene89_boxopen.png", boxes89::box, g, "scene89_boxopen");
    attachButtonViewFromConstraints(boxes89::toGate, HANDLER(scene89to90), g);
    attachButtonViewFromConstraints(boxes89::toBox, HANDLER(scene89to251), g);
    attachButtonViewFromConstraints(boxes89::collapse, HANDLER(scene89Collapse), g);
    endLocation(g);
}

// Location 90: the barricaded door of the dark room.
void loadScene90() {
    auto g = beginLocation(90);
    playAmbience(kMachineRoomAmbience);
    markFirstVisit("semicircledarkroomseen");
    attachImageToGroup(g, "scene90.png");
    const std::string gate = state("domegate");
    const char* light = domeLit() ? "on" : "off";
    if (gate == "locked" || gate == "unlocked") {
        attachImgViewFromConstraints(std::string("scene90_unlocked_") + light + ".png", boxes90::gate, g,
                                     "scene90_gate");
        if (gate == "locked") {
            attachImgViewFromConstraints(std::string("scene90_locked_") + light + ".png", boxes90::beam, g,
                                         "scene90_beam");
        }
    } else if (domeLit()) {
        attachImgViewFromConstraints("scene90_open_on.png", boxes90::gate, g, "scene90_gate");
    }
    attachButtonViewFromConstraints(boxes90::gate, HANDLER(scene90Door), g);
    attachButtonDragViewFromConstraints(boxes90::beam, HANDLER(scene90Beam), g);
    endLocation(g);
}

// Location 91: the pipe room behind the second side room.
void loadScene91() {
    auto g = beginLocation(91);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene91.png");
    const bool pipeThere = stateIs("mrpipe", "no");
    if (pipeThere) attachImgViewFromConstraints("scene91_pipe.png", boxes91::pipe, g, "scene91_pipe");
    attachImgViewFromConstraints("scene91_light.png", boxes91::light, g, "scene91_light");
    if (pipeThere) attachButtonViewFromConstraints(boxes91::pipe, HANDLER(scene91Pipe), g);
    flickerLights(g, "scene91_light", 0.05, 0.8);
    showBackArrow();
    endLocation(g);
}

void scene92LoadWindow() {
    auto g = locationGroup(92);
    if (!g) return;
    if (objectById(g, "scene92_window")) removeById(g, "scene92_window");
    attachImgViewFromConstraints(domeWindowPicture("scene92_"), boxes92::window, g, "scene92_window");
}

// Location 92: the gallery with the spotlight and the dome window.
void loadScene92() {
    auto g = beginLocation(92);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene92.png");
    scene92LoadWindow();
    if (stateIs("tape", "placed"))
        attachImgViewFromConstraints("scene92_tape.png", boxes92::tape, g, "scene92_tape");
    attachButtonViewFromConstraints(boxes92::toWire, HANDLER(scene92to93), g);
    attachButtonDragViewFromConstraints(boxes92::window, HANDLER(scene92Window), g);
    attachButtonViewFromConstraints(boxes92::cleanSpot, HANDLER(scene92WindowCleanSpot), g);
    attachButtonViewFromConstraints(boxes92::spotlight, HANDLER(scene92Spotlight), g);
    endLocation(g);
}

// Location 93: the spotlight's cut wire.
void loadScene93() {
    auto g = beginLocation(93);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene93.png");
    if (stateIs("tape", "placed"))
        attachImgViewFromConstraints("scene93_tape.png", boxes93::tape, g, "scene93_tape");
    attachButtonDragViewFromConstraints(boxes93::tape, HANDLER(scene93Wire), g);
    endLocation(g);
}

// Location 94: the collapsed walkway where the rag lies.
void loadScene94() {
    auto g = beginLocation(94);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene94.png");
    if (stateIs("domegate", "locked") || stateIs("domegate", "unlocked"))
        attachImgViewFromConstraints("scene94_locked.png", boxes94::gate, g, "scene94_locked");
    const bool ragThere = stateIs("rag", "no");
    if (ragThere) attachImgViewFromConstraints("scene94_rag.png", boxes94::rag, g, "scene94_rag");
    if (ragThere) attachButtonViewFromConstraints(boxes94::rag, HANDLER(scene94Rag), g);
    attachButtonViewFromConstraints(boxes94::collapse, HANDLER(scene94Collapse), g);
    endLocation(g);
}

// Location 95: the dark room, lit through the dome window.
void loadScene95() {
    auto g = beginLocation(95);
    playAmbience(kMachineRoomAmbience);
    const bool spotOn = stateIs("spotlight", "on");
    if (domeLit()) {
        attachImageToGroup(g, "scene95_lightson.png");
    } else if (spotOn) {
        attachImageToGroup(g, "scene95_halfon.png");
    } else {
        attachImageToGroup(g, "scene95.png");
        if (stateIs("domewindow", "clean"))
            attachImgViewFromConstraints("scene95_clean_off.png", boxes95::cleanOff, g, "scene95_clean_off");
    }
    attachButtonViewFromConstraints(boxes95::darkness, HANDLER(scene95Darkness), g);
    attachButtonViewFromConstraints(boxes95::room1, HANDLER(scene95Room1), g);
    attachButtonViewFromConstraints(boxes95::room2, HANDLER(scene95Room2), g);
    attachButtonViewFromConstraints(boxes95::boxes, HANDLER(scene95Boxes), g);
    attachButtonViewFromConstraints(boxes95::toSymbols, HANDLER(scene95to253), g);
    endLocation(g);
}

// Location 96: the entrance of the second side room.
void loadScene96() {
    auto g = beginLocation(96);
    playAmbience(kMachineRoomAmbience);
    attachImageToGroup(g, "scene96.png");
    attachImgViewFromConstraints("scene96_light.png", boxes96::light, g, "scene96_light");
    attachButtonViewFromConstraints(boxes96::toRoom, HANDLER(scene96to97), g);
    flickerLights(g, "scene96_light", 0.1, 0.8);
    showBackArrow();
    endLocation(g);
}

// Location 97: the ransacked second side room; the back button has no step from here.
void loadScene97() {
    auto g = beginLocation(97);
    playAmbience(kMachineRoomAmbience);
    markFirstVisit("semicircleroom2seen");
    hideBackArrow();
    attachImageToGroup(g, "scene97.png");
    attachImgViewFromConstraints("scene97_light.png", boxes97::light, g, "scene97_light");
    attachButtonViewFromConstraints(boxes97::mess, HANDLER(scene97Mess), g);
    attachButtonViewFromConstraints(boxes97::toPipeRoom, HANDLER(scene97to91), g);
    attachButtonViewFromConstraints(boxes97::toEntrance, HANDLER(scene97to96), g);
    flickerLights(g, "scene97_light", 0.05, 0.95);
    endLocation(g);
}

}  // namespace screenview
