// Locations 201 to 214: the ruin with the cellar hatch (201, 202), the toolbox (203, 210), the carved
// wall (204), the path to the bunker (205 to 207), the bunker's main door and its panel (208, 209), the
// cold-storage cellar with the crossbow and its carved wall (211, 214), the crossbow scope (212) and the
// fallen satchel with the paper in it (213).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/last_area.hpp"

namespace screenview {

namespace {

using last_area::areaAmbience;
using last_area::layer;
using last_area::overlay;

// ---- boxes, by location --------------------------------------------------------------------------

namespace boxes201 {
constexpr Box hatch = areaBox(0.15, 0.60, 0.50, 0.92);  // the cellar hatch in the ground
constexpr Box path = areaBox(0.60, 0.25, 0.92, 0.80);
}  // namespace boxes201

namespace boxes202 {
constexpr Box hatch = areaBox(0.10, 0.15, 0.90, 0.95);
constexpr Box lock = areaBox(0.42, 0.45, 0.58, 0.65);  // the lock on the hatch, above it
}  // namespace boxes202

namespace boxes203 {
constexpr Box path = areaBox(0.05, 0.25, 0.40, 0.85);
constexpr Box toolbox = areaBox(0.55, 0.55, 0.85, 0.85);
}  // namespace boxes203

namespace boxes204 {
constexpr Box marks = areaBox(0.20, 0.15, 0.80, 0.85);
}

namespace boxes205 {
constexpr Box path = areaBox(0.30, 0.30, 0.70, 0.85);
}

namespace boxes206 {
constexpr Box toBunker = areaBox(0.10, 0.30, 0.45, 0.85);
constexpr Box toFence = areaBox(0.55, 0.30, 0.90, 0.85);
}  // namespace boxes206

namespace boxes207 {
constexpr Box toDoor = areaBox(0.25, 0.25, 0.75, 0.90);
constexpr Box sign = areaBox(0.40, 0.30, 0.60, 0.45);  // on the way to the door, above the exit
}  // namespace boxes207

namespace boxes208 {
constexpr Box panel = {0.09446, 3.4417, 0.32951, 1.64151};  // the panel and its images beside the door
constexpr Box door = areaBox(0.35, 0.15, 0.80, 0.90);
}  // namespace boxes208

namespace boxes209 {
constexpr Box panel = areaBox(0.20, 0.10, 0.80, 0.90);
}

namespace boxes210 {
constexpr Box toolbox = areaBox(0.05, 0.10, 0.95, 0.95);
constexpr Box hexkeyImage = {0.25257, 1.7613, 0.50492, 1.33846};
constexpr Box hexkey = {0.29257, 1.8613, 0.57492, 1.39846};  // a little right of and below the picture
}  // namespace boxes210

namespace boxes211 {
constexpr Box boxes = areaBox(0.05, 0.20, 0.35, 0.90);
constexpr Box crossbow = areaBox(0.42, 0.55, 0.68, 0.75);
constexpr Box toWall = areaBox(0.75, 0.20, 0.95, 0.85);
}  // namespace boxes211

namespace boxes213 {
constexpr Box paper = {0.5021, 1.5633, 0.4008, 1.7023};
constexpr Box wholeArea = {0.0021, 1.0033, 0.008, 1.00023};
constexpr Box paperText = {0.2021, 1.2533, 0.1008, 1.1523};
}  // namespace boxes213

namespace boxes214 {
constexpr Box symbols = areaBox(0.15, 0.15, 0.85, 0.85);
}

}  // namespace

// Location 201: the ruin; the cellar hatch, shut or open.
void loadScene201() {
    auto g = beginLocation(201);
    areaAmbience(201);
    markFirstVisit("ruinsseen");
    attachImageToGroup(g, stateIs("cellardoor", "closed") ? "scene201.png" : "scene201_open.png");
    attachButtonViewFromConstraints(boxes201::hatch, HANDLER(scene201Hatch), g);
    attachButtonViewFromConstraints(boxes201::path, HANDLER(scene201to203), g);
    endLocation(g);
}

// Location 202: close-up of the cellar hatch and its lock.
void loadScene202() {
    auto g = beginLocation(202);
    areaAmbience(202);
    attachImageToGroup(g, "scene202.png");
    attachButtonViewFromConstraints(boxes202::hatch, HANDLER(scene202Hatch), g);
    attachButtonViewFromConstraints(boxes202::lock, HANDLER(scene202to224), g);
    endLocation(g);
}

// Location 203: the toolbox by the ruin wall.
void loadScene203() {
    auto g = beginLocation(203);
    areaAmbience(203);
    attachImageToGroup(g, "scene203.png");
    if (!stateIs("toolbox", "open")) layer(g, "scene203_toolbox_closed");
    attachButtonViewFromConstraints(boxes203::path, HANDLER(scene203to204), g);
    attachButtonViewFromConstraints(boxes203::toolbox, HANDLER(scene203to210), g);
    endLocation(g);
}

// Location 204: the carved wall.
void loadScene204() {
    auto g = beginLocation(204);
    areaAmbience(204);
    attachImageToGroup(g, "scene204.png");
    attachButtonViewFromConstraints(boxes204::marks, HANDLER(scene204Sign), g);
    endLocation(g);
}

// Location 205: the path to the bunker.
void loadScene205() {
    auto g = beginLocation(205);
    areaAmbience(205);
    attachImageToGroup(g, "scene205.png");
    attachButtonViewFromConstraints(boxes205::path, HANDLER(scene205to206), g);
    endLocation(g);
}

// Location 206: the fork to the bunker and to the fence.
void loadScene206() {
    auto g = beginLocation(206);
    areaAmbience(206);
    attachImageToGroup(g, "scene206.png");
    attachButtonViewFromConstraints(boxes206::toBunker, HANDLER(scene206to207), g);
    attachButtonViewFromConstraints(boxes206::toFence, HANDLER(scene206to227), g);
    endLocation(g);
}

// Location 207: before the bunker, with the sector sign.
void loadScene207() {
    auto g = beginLocation(207);
    areaAmbience(207);
    attachImageToGroup(g, "scene207.png");
    if (stateIs("bunkerdoormain", "open")) layer(g, "scene207_open");
    attachTextElementFromConstraints("scene207_text_", boxes207::sign, g, "");
    attachButtonViewFromConstraints(boxes207::toDoor, HANDLER(scene207to208), g);
    attachButtonViewFromConstraints(boxes207::sign, HANDLER(scene207Sign), g);
    endLocation(g);
}

// Location 208: the bunker's main door with its electric panel.
void loadScene208() {
    auto g = beginLocation(208);
    areaAmbience(208);
    markFirstVisit("bunkerdoorseen");
    const bool doorClosed = stateIs("bunkerdoormain", "closed");
    attachImageToGroup(g, doorClosed ? "scene208.png" : "scene208_open.png");
    if (stateIs("bunkerdoormain_panel", "open")) {
        overlay(g, doorClosed ? "scene208_panel_open" : "scene208_panel_complete", boxes208::panel);
    }
    attachButtonViewFromConstraints(boxes208::panel, HANDLER(scene208to209), g);
    attachButtonViewFromConstraints(boxes208::door, HANDLER(scene208BunkerDoor), g);
    endLocation(g);
}

// Location 209: close-up of the door panel, screwed shut or open on its wiring.
void loadScene209() {
    auto g = beginLocation(209);
    areaAmbience(209);
    if (stateIs("bunkerdoormain_panel", "closed")) {
        attachImageToGroupID(g, "scene209.png", "scene209_base");
    } else {
        attachImageToGroup(g, "scene209_open.png");
    }
    attachButtonDragViewFromConstraints(boxes209::panel, HANDLER(scene209Panel), g);
    endLocation(g);
}

// Location 210: inside the toolbox; the first look opens it for good.
void loadScene210() {
    auto g = beginLocation(210);
    areaAmbience(210);
    if (!stateIs("toolbox", "open")) {
        sounds().playSound("Latch_Metal_1");
        setState("toolbox", "open");
    }
    const bool keyThere = stateIs("hexkey", "no");
    attachImageToGroup(g, "scene210.png");
    if (keyThere) overlay(g, "scene210_hexkey", boxes210::hexkeyImage);
    attachButtonViewFromConstraints(boxes210::toolbox, HANDLER(scene210ToolBox), g);
    if (keyThere) attachButtonViewFromConstraints(boxes210::hexkey, HANDLER(scene210Hexkey), g);
    endLocation(g);
}

// Location 211: the cold-storage cellar with the crossbow.
void loadScene211() {
    auto g = beginLocation(211);
    areaAmbience(211);
    markFirstVisit("cellarseen");
    const bool crossbowThere = stateIs("crossbow", "no");
    attachImageToGroup(g, "scene211.png");
    if (crossbowThere) overlay(g, "scene211_crossbow", boxes211::crossbow);
    attachButtonViewFromConstraints(boxes211::boxes, HANDLER(scene211Boxes), g);
    if (crossbowThere) attachButtonViewFromConstraints(boxes211::crossbow, HANDLER(scene211Crossbow), g);
    attachButtonViewFromConstraints(boxes211::toWall, HANDLER(scene211to214), g);
    endLocation(g);
}

// Location 212: the crossbow's scope on the hanging satchel; all of it is the puzzle's.
void loadScene212() {
    auto g = beginLocation(212);
    areaAmbience(212);
    createPuzzle(g, 212);
    putBarAway();
    endLocation(g);
}

// Location 213: the fallen satchel; the paper in it opens to its text and closes again.
void loadScene213() {
    auto g = beginLocation(213);
    areaAmbience(213);
    markFirstVisit("satchelseen");
    g->fields.set("ui_text", "nil");
    attachImageToGroupID(g, "scene213.png", "scene213_base");
    attachButtonViewFromConstraints(boxes213::paper, HANDLER(scene213Paper), g);
    attachButtonViewFromConstraints(boxes213::wholeArea, HANDLER(scene213PaperBackground), g);
    attachButtonViewFromConstraints(boxes213::paperText, HANDLER(scene213PaperForeground), g);
    endLocation(g);
}

// Location 214: the carved wall of the cellar.
void loadScene214() {
    auto g = beginLocation(214);
    areaAmbience(214);
    attachImageToGroup(g, "scene214.png");
    attachButtonViewFromConstraints(boxes214::symbols, HANDLER(scene214Symbols), g);
    endLocation(g);
}

}  // namespace screenview
