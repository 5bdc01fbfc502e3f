// Locations 143 to 152: the second half of the sewers. The junction with the bar gate and the arrow door
// (143), the barred alcove with the hammer and the textbook (144), the close-ups of the bar lock (145)
// and of the arrow door's dials (146), both puzzles, the room of drain valve I (147, 148), the walkway
// beyond the flooded crossing (149, 150), the supply room (151) and the foot of the way out (152).
#include "audio/sound_controller.hpp"
#include "homeview/homeview.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/sewer_river_shared.hpp"

namespace screenview {

namespace {

// Drain valve I, at rest until the valve handler turns it.
constexpr SheetSprite kValveSprite148{"scene148_valve__sheet.png", 266, 291, 6, 650, 2,
                                      "scene148_valve_anim"};

namespace boxes143 {
constexpr Box barGate = areaBox(0.06, 0.26, 0.42, 0.90);
constexpr Box arrowDoor = areaBox(0.56, 0.24, 0.92, 0.90);
constexpr Box closed = areaBox(0.56, 0.24, 0.92, 0.90);  // the arrow door shut
constexpr Box bars = areaBox(0.06, 0.26, 0.42, 0.90);
constexpr Box light = areaBox(0.44, 0.02, 0.56, 0.14);
}  // namespace boxes143

namespace boxes147 {
constexpr Box sign = areaBox(0.34, 0.04, 0.66, 0.16);
constexpr Box doorway = areaBox(0.24, 0.22, 0.62, 0.96);
constexpr Box dialPanel = areaBox(0.70, 0.36, 0.90, 0.64);
}  // namespace boxes147

namespace boxes148 {
constexpr Box valve = areaBox(0.34, 0.20, 0.66, 0.74);       // the sprite
constexpr Box valveLower = areaBox(0.34, 0.47, 0.66, 0.74);  // its hot spot, over the lower part
constexpr Box chisel = areaBox(0.08, 0.78, 0.28, 0.94);
constexpr Box collapse = areaBox(0.74, 0.20, 0.98, 0.90);
}  // namespace boxes148

namespace boxes149 {
constexpr Box sign = areaBox(0.40, 0.10, 0.60, 0.22);
constexpr Box onwards = areaBox(0.30, 0.30, 0.70, 0.92);
}  // namespace boxes149

namespace boxes150 {
constexpr Box onwards = areaBox(0.32, 0.28, 0.68, 0.92);
constexpr Box light = areaBox(0.44, 0.02, 0.56, 0.14);
}  // namespace boxes150

namespace boxes151 {
constexpr Box ladder = areaBox(0.08, 0.20, 0.30, 0.92);
constexpr Box crates = areaBox(0.50, 0.40, 0.92, 0.92);
constexpr Box light = areaBox(0.44, 0.02, 0.56, 0.14);
}  // namespace boxes151

namespace boxes152 {
constexpr Box wayUp = areaBox(0.34, 0.06, 0.66, 0.86);
}

}  // namespace

// Location 143: the junction with the arrow door and the bar gate.
void loadScene143() {
    auto g = beginLocation(143);
    sewerAmbience();
    markFirstVisit("sewerdoor2seen");
    attachImageToGroup(g, "scene143.png");
    if (stateIs("sewer_arrowdoor", "closed")) attachOverlay("scene143_closed", boxes143::closed, g);
    if (stateIs("sewer_barpzl", "closed")) attachOverlay("scene143_bars", boxes143::bars, g);
    attachButtonViewFromConstraints(boxes143::barGate, HANDLER(scene143to144), g);
    attachButtonViewFromConstraints(boxes143::arrowDoor, HANDLER(scene143to147), g);
    attachOverlay("scene143_light", boxes143::light, g);
    flickerLights(g, "scene143_light", 0.01, 0.6);
    endLocation(g);
}

// Location 144: the barred alcove; its bar lock, or once the bars are open the hammer and the textbook
// with the book's close-up spots stacked on top.
void loadScene144() {
    auto g = beginLocation(144);
    sewerAmbience();
    g->fields.set("ui_tag", "nil");
    if (stateIs("sewer_barpzl", "open")) {
        const bool hammerThere = stateIs("hammer", "no");
        attachImageToGroupID(g, "scene144_open.png", "scene144_base");
        if (hammerThere) attachOverlay("scene144_hammer", boxes144::hammer, g);
        if (hammerThere) attachButtonViewFromConstraints(boxes144::hammer, HANDLER(scene144Hammer), g);
        attachButtonViewFromConstraints(boxes144::book, HANDLER(scene144Book), g);
        attachButtonViewFromConstraints(boxes144::wholeArea, HANDLER(scene144BookBackground), g);
        attachButtonViewFromConstraints(boxes144::page, HANDLER(scene144BookForeground), g);
        attachButtonViewFromConstraints(boxes144::pageTitle, HANDLER(scene144BookTitle), g);
    } else {
        attachImageToGroup(g, "scene144.png");
        attachButtonViewFromConstraints(boxes144::barLock, HANDLER(scene144to145), g);
    }
    attachTextElementFromConstraints("scene144_text_", boxes144::text, g, "scene144_text");
    endLocation(g);
}

// Location 145: the bar lock.
void loadScene145() {
    auto g = beginLocation(145);
    sewerAmbience();
    createPuzzle(g, 145);
    putBarAway();
    endLocation(g);
}

// Location 146: the arrow door's dials.
void loadScene146() {
    auto g = beginLocation(146);
    sewerAmbience();
    createPuzzle(g, 146);
    putBarAway();
    endLocation(g);
}

// Location 147: the arrow door under the sign of drain valve I; of the doorway and the dial panel only
// one moves, by the door's state.
void loadScene147() {
    auto g = beginLocation(147);
    sewerAmbience();
    attachImageToGroup(g, stateIs("sewer_arrowdoor", "open") ? "scene147_open.png" : "scene147.png");
    attachTextElementFromConstraints("scene147_sign_", boxes147::sign, g, "scene147_sign");
    attachButtonViewFromConstraints(boxes147::sign, HANDLER(scene147Sign), g);
    attachButtonViewFromConstraints(boxes147::doorway, HANDLER(scene147to148), g);
    attachButtonViewFromConstraints(boxes147::dialPanel, HANDLER(scene147to146), g);
    endLocation(g);
}

// Location 148: the room of drain valve I.
void loadScene148() {
    auto g = beginLocation(148);
    sewerAmbience();
    attachImageToGroup(g, "scene148.png");
    attachSheetSprite(g, kValveSprite148, boxes148::valve);
    const bool chiselThere = stateIs("chisel", "no");
    if (chiselThere) attachOverlay("scene148_chisel", boxes148::chisel, g);
    if (chiselThere) attachButtonViewFromConstraints(boxes148::chisel, HANDLER(scene148Chisel), g);
    attachButtonViewFromConstraints(boxes148::valveLower, HANDLER(scene148Valve), g);
    attachButtonViewFromConstraints(boxes148::collapse, HANDLER(scene148Collapse), g);
    endLocation(g);
}

// Location 149: the walkway beyond the flooded crossing.
void loadScene149() {
    auto g = beginLocation(149);
    sewerAmbience();
    attachImageToGroup(g, "scene149.png");
    attachTextElementFromConstraints("scene149_text_", boxes149::sign, g, "scene149_sign");
    attachButtonViewFromConstraints(boxes149::onwards, HANDLER(scene149to150), g);
    endLocation(g);
}

// Location 150: a passage with a lamp.
void loadScene150() {
    auto g = beginLocation(150);
    sewerAmbience();
    attachImageToGroup(g, "scene150.png");
    attachOverlay("scene150_light", boxes150::light, g);
    attachButtonViewFromConstraints(boxes150::onwards, HANDLER(scene150to152), g);
    flickerLights(g, "scene150_light", 0.01, 0.65);
    endLocation(g);
}

// Location 151: the supply room behind the padlocked door of 129 and 130 (no dripping in here).
void loadScene151() {
    auto g = beginLocation(151);
    playAmbience(kSewerCavernAmbience);
    markFirstVisit("storageroomseen");
    attachImageToGroup(g, "scene151.png");
    const bool ladderThere = stateIs("sewer_ladder", "no");
    if (ladderThere) attachOverlay("scene151_ladder", boxes151::ladder, g);
    if (ladderThere) attachButtonViewFromConstraints(boxes151::ladder, HANDLER(scene151Ladder), g);
    attachButtonViewFromConstraints(boxes151::crates, HANDLER(scene151Boxes), g);
    attachOverlay("scene151_light", boxes151::light, g);
    flickerLights(g, "scene151_light", 0.01, 0.8);
    endLocation(g);
}

// Location 152: the foot of the way out, where the sewer ambience ends. A bar the repair opened is put
// away again; otherwise the bar keeps its state.
void loadScene152() {
    auto g = beginLocation(152);
    fadeAmbienceChannel(kSewerCavernAmbience.channel);
    fadeAmbienceChannel(kSewerDropsAmbience.channel);
    const bool gaveBack = scene152Failsafe();
    attachImageToGroup(g, "scene152.png");
    attachButtonViewFromConstraints(boxes152::wayUp, HANDLER(scene152to153), g);
    if (gaveBack) putBarAway();
    endLocation(g);
}

bool scene152Failsafe() {
    bool gave = false;
    for (const auto& rule : homeview::lostItemRules()) {
        if (homeview::inInventory(rule.foundAs) || !rule.stillNeeded()) continue;
        takeItemNoLabel(rule.key, "yes", rule.added);
        gave = true;
    }
    return gave;
}

}  // namespace screenview
