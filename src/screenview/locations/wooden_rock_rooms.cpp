// Locations 29 to 42: the wooden room with its locker, papers, wall maze and blueprints (29 to 35), and
// the rock room with its winch, hook and trap door, the bolt cutters, and the store room below with the
// ladder lever and the stopped clock (36 to 42). Both rooms play the vent ambience.
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/rock_dark_boxes.hpp"

namespace screenview {

namespace {

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes29 {
constexpr Box toMazeWall = areaBox(0.04, 0.20, 0.30, 0.90);  // the far wall, left
constexpr Box toLocker = areaBox(0.36, 0.18, 0.60, 0.92);    // the locker in the middle
constexpr Box locker = areaBox(0.36, 0.18, 0.60, 0.92);
constexpr Box card = areaBox(0.42, 0.50, 0.52, 0.60);    // on the locker's shelf
constexpr Box pieces = areaBox(0.42, 0.64, 0.56, 0.76);  // on the shelf below
constexpr Box shelf = areaBox(0.66, 0.30, 0.96, 0.86);   // the shelf, right
constexpr Box light1 = areaBox(0.14, 0.02, 0.26, 0.14);
constexpr Box light2 = areaBox(0.70, 0.02, 0.82, 0.14);
}  // namespace boxes29

namespace boxes30 {
constexpr Box maze = areaBox(0.06, 0.14, 0.40, 0.70);  // the wall maze and the card's place on it
constexpr Box card = areaBox(0.18, 0.30, 0.30, 0.48);
constexpr Box papers = areaBox(0.46, 0.56, 0.70, 0.86);  // pinned papers on the table
constexpr Box toBlueprints = areaBox(0.74, 0.20, 0.96, 0.80);
}  // namespace boxes30

namespace boxes31 {
constexpr Box lock = areaBox(0.58, 0.40, 0.74, 0.60);    // the locker's code lock
constexpr Box pieces = areaBox(0.30, 0.56, 0.64, 0.80);  // the wooden pieces inside
}  // namespace boxes31

// Over most of the play area, under the puzzle's own group: the card is dropped anywhere on the maze.
constexpr Box kMazeDropBox{0.20237, 1.13142, 0.019485, 1.01057};

namespace boxes34 {
constexpr Box sheet = areaBox(0.10, 0.10, 0.62, 0.90);     // the sheet on top, read close
constexpr Box corner = areaBox(0.66, 0.10, 0.90, 0.50);    // the lifted corner: swap the sheets
constexpr Box toSymbol = areaBox(0.66, 0.56, 0.90, 0.90);  // the odd symbol on the second sheet
}  // namespace boxes34

namespace boxes35 {
constexpr Box symbol = areaBox(0.30, 0.20, 0.70, 0.80);
}

namespace boxes36 {
constexpr Box toWinch = areaBox(0.04, 0.30, 0.28, 0.90);      // the winch, left
constexpr Box toHook = areaBox(0.34, 0.10, 0.64, 0.90);       // the hook over the trap door
constexpr Box toWorkbench = areaBox(0.70, 0.36, 0.96, 0.90);  // the bench with the cutters, right
constexpr Box colourBlind = areaBox(0.04, 0.30, 0.28, 0.90);  // marks on the winch
constexpr Box boltCutters = areaBox(0.74, 0.60, 0.92, 0.76);
}  // namespace boxes36

namespace boxes38 {
constexpr Box hookUp = areaBox(0.36, 0.02, 0.64, 0.30);      // the hook hanging high
constexpr Box hook = areaBox(0.36, 0.34, 0.64, 0.62);        // the hook lowered, and its load
constexpr Box wheels = areaBox(0.04, 0.04, 0.30, 0.40);      // the winch wheels on the ceiling
constexpr Box downstairs = areaBox(0.30, 0.68, 0.70, 0.98);  // the trap door in the floor
constexpr Box colourBlind = areaBox(0.36, 0.02, 0.64, 0.30);
}  // namespace boxes38

namespace boxes40 {
constexpr Box boltCutters = areaBox(0.10, 0.56, 0.40, 0.84);  // on the bench
constexpr Box symbols = areaBox(0.48, 0.12, 0.90, 0.52);      // scratched into the wall
constexpr Box colourBlind = areaBox(0.48, 0.12, 0.90, 0.52);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes40

namespace boxes41 {
constexpr Box boxes = areaBox(0.02, 0.40, 0.26, 0.92);    // crates, left
constexpr Box lever = areaBox(0.30, 0.70, 0.48, 0.86);    // on the floor
constexpr Box toClock = areaBox(0.52, 0.20, 0.72, 0.66);  // the clock on the back wall
constexpr Box boxes2 = areaBox(0.76, 0.40, 0.98, 0.92);   // a second pile, right
constexpr Box light = areaBox(0.56, 0.00, 0.68, 0.10);
}  // namespace boxes41

namespace boxes42 {
constexpr Box clock = areaBox(0.30, 0.14, 0.70, 0.86);
}

// Channel 11 carries the cave's ambience, behind 29 and 36.
constexpr int kCaveChannel = kCavernAmbience.channel;

// The hook's picture at 36 and 38: its load (attach, detach or nochain) and its height (up, mid or down).
std::string hookPicture(const std::string& prefix) {
    const bool chain = stateIs("chain", "placed");
    const bool padlock = stateIs("woodpadlock", "placed");
    const char* load = chain && padlock ? "attach" : chain ? "detach" : "nochain";
    const std::string winch = state("winch");
    const char* height = winch == "up" ? "up" : winch == "mid" ? "mid" : "down";
    return prefix + load + "_" + height + ".png";
}

}  // namespace

// Location 29: the wooden room.
void loadScene29() {
    auto g = beginLocation(29);
    playAmbience(kVentAmbience);
    fadeAmbienceChannel(kCaveChannel);
    markFirstVisit("woodenroomseen");
    attachImageToGroup(g, "scene29.png");
    if (stateIs("woodrm_locker", "closed")) {
        attachImgViewFromConstraints("scene29_closed.png", boxes29::locker, g, "scene29_locker");
    } else {
        const std::string card = state("mazecard");
        if (card != "no" && card != "yes")
            attachImgViewFromConstraints("scene29_card.png", boxes29::card, g, "scene29_card");
        if (stateIs("woodpieces", "no"))
            attachImgViewFromConstraints("scene29_woodpieces.png", boxes29::pieces, g, "scene29_pieces");
    }
    attachImgViewFromConstraints("scene29_light1.png", boxes29::light1, g, "scene29_light1");
    attachImgViewFromConstraints("scene29_light2.png", boxes29::light2, g, "scene29_light2");
    flickerLights(g, "scene29_light1", 0.05, 0.65);
    flickerLights(g, "scene29_light2", 0.05, 0.45);
    attachButtonViewFromConstraints(boxes29::toMazeWall, HANDLER(scene29to30), g);
    attachButtonViewFromConstraints(boxes29::toLocker, HANDLER(scene29to31), g);
    attachButtonViewFromConstraints(boxes29::shelf, HANDLER(scene29Shelf), g);
    endLocation(g);
}

// Location 30: the wall maze and the papers.
void loadScene30() {
    auto g = beginLocation(30);
    playAmbience(kVentAmbience);
    attachImageToGroup(g, "scene30.png");
    if (stateIs("mazecard", "placed"))
        attachImgViewFromConstraints("scene30_card.png", boxes30::card, g, "scene30_card");
    attachButtonViewFromConstraints(boxes30::maze, HANDLER(scene30to33), g);
    attachButtonViewFromConstraints(boxes30::papers, HANDLER(scene30Papers), g);
    attachButtonViewFromConstraints(boxes30::toBlueprints, HANDLER(scene30to34), g);
    endLocation(g);
}

// Location 31: the locker; its code lock, then the wooden pieces inside.
void loadScene31() {
    auto g = beginLocation(31);
    playAmbience(kVentAmbience);
    if (stateIs("woodrm_locker", "closed")) {
        attachImageToGroup(g, "scene31.png");
        attachButtonViewFromConstraints(boxes31::lock, HANDLER(scene31to32), g);
    } else {
        attachImageToGroup(g, "scene31_open.png");
        if (stateIs("woodpieces", "no"))
            attachImgViewFromConstraints("scene31_woodpieces.png", boxes31::pieces, g, "scene31_pieces");
        attachButtonViewFromConstraints(boxes31::pieces, HANDLER(scene31Pieces), g);  // there or not
    }
    endLocation(g);
}

// Location 32: the locker's code lock.
void loadScene32() { loadPuzzleLocation(32, kVentAmbience, BarRule::PutAway); }

// Location 33: the wall maze with the maze card. The bar stays as it is: the card is dragged out of it
// here, and the maze handler closes it once the card is laid.
void loadScene33() {
    auto g = beginLocation(33);
    playAmbience(kVentAmbience);
    createPuzzle(g, 33);
    attachButtonDragViewFromConstraints(kMazeDropBox, HANDLER(scene33Maze), g);
    endLocation(g);
}

// Location 34: the blueprints; the second sheet lies on top once swapped.
void loadScene34() {
    auto g = beginLocation(34);
    playAmbience(kVentAmbience);
    markFirstVisit("bpseen");
    if (stateIs("blueprints", "1")) {
        attachImageToGroupID(g, "scene34_2.png", "scene34_base1");
    } else {
        attachImageToGroupID(g, "scene34.png", "scene34_base2");
    }
    attachButtonViewFromConstraints(boxes34::sheet, HANDLER(scene34BP), g);
    attachButtonViewFromConstraints(boxes34::corner, HANDLER(scene34SwapBP), g);
    attachButtonViewFromConstraints(boxes34::toSymbol, HANDLER(scene34to35), g);
    endLocation(g);
}

// Location 35: the odd symbol.
void loadScene35() {
    auto g = beginLocation(35);
    playAmbience(kVentAmbience);
    attachImageToGroup(g, "scene35.png");
    attachButtonViewFromConstraints(boxes35::symbol, HANDLER(scene35Symbol), g);
    endLocation(g);
}

// Location 36: inside the rock room.
void loadScene36() {
    auto g = beginLocation(36);
    fadeAmbienceChannel(kCaveChannel);
    playAmbience(kVentAmbience);
    markFirstVisit("rockroominsideseen");
    attachImageToGroup(g, hookPicture("scene36_"));
    if (stateIs("cb", "on"))
        attachImgViewFromConstraints("scene36_cb.png", boxes36::colourBlind, g, "scene36_cb");
    if (stateIs("boltcutters", "no"))
        attachImgViewFromConstraints("scene36_boltcutters.png", boxes36::boltCutters, g, "scene36_bc");
    attachButtonViewFromConstraints(boxes36::toWinch, HANDLER(scene36to37), g);
    attachButtonViewFromConstraints(boxes36::toHook, HANDLER(scene36to38), g);
    attachButtonViewFromConstraints(boxes36::toWorkbench, HANDLER(scene36to40), g);
    endLocation(g);
}

// Location 37: the winch.
void loadScene37() { loadPuzzleLocation(37, kVentAmbience, BarRule::PutAway); }

// Location 38: the hook over the trap door.
void loadScene38() {
    auto g = beginLocation(38);
    playAmbience(kVentAmbience);
    const std::string picture = hookPicture("scene38_");
    attachImageToGroup(g, picture);
    if (picture == "scene38_attach_up.png" && stateIs("cb", "on"))
        attachImgViewFromConstraints("scene38_attach_up_cb.png", boxes38::colourBlind, g, "scene38_cb");
    attachButtonViewFromConstraints(boxes38::hookUp, HANDLER(scene38HookUp), g);
    attachButtonDragViewFromConstraints(boxes38::hook, HANDLER(scene38Hook), g);
    attachButtonViewFromConstraints(boxes38::wheels, HANDLER(scene38Wheels), g);
    attachButtonViewFromConstraints(boxes38::downstairs, HANDLER(scene38Downstairs), g);
    endLocation(g);
}

// Location 39: the lowered hook, where the chain and then the padlock are hung.
void loadScene39() {
    auto g = beginLocation(39);
    playAmbience(kVentAmbience);
    attachImageToGroup(g, "scene39_nochain_down.png");
    if (stateIs("chain", "placed")) {
        if (stateIs("woodpadlock", "placed")) {
            attachImgViewFromConstraints("scene39_attach_down.png", boxes39::load, g, "scene39_attach");
        } else {
            attachImgViewFromConstraints("scene39_detach_down.png", boxes39::load, g, "scene39_detach");
        }
    }
    attachButtonDragViewFromConstraints(boxes39::hook, HANDLER(scene39Hook), g);
    endLocation(g);
}

// Location 40: the bolt cutters and the symbols.
void loadScene40() {
    auto g = beginLocation(40);
    playAmbience(kVentAmbience);
    attachImageToGroup(g, "scene40.png");
    if (stateIs("cb", "on"))
        attachImgViewFromConstraints("scene40_cb.png", boxes40::colourBlind, g, "scene40_cb");
    if (stateIs("boltcutters", "no"))
        attachImgViewFromConstraints("scene40_boltcutters.png", boxes40::boltCutters, g, "scene40_bc");
    attachImgViewFromConstraints("scene40_light.png", boxes40::light, g, "scene40_light");
    attachButtonViewFromConstraints(boxes40::boltCutters, HANDLER(scene40Boltcutters), g);  // there or not
    attachButtonViewFromConstraints(boxes40::symbols, HANDLER(scene40Symbols), g);
    flickerLightsFlame(g, "scene40_light", 0.05, 0.65);
    endLocation(g);
}

// Location 41: the store room under the rock room.
void loadScene41() {
    auto g = beginLocation(41);
    playAmbience(kVentAmbience);
    markFirstVisit("rockroomunderseen");
    attachImageToGroup(g, "scene41.png");
    if (stateIs("lever", "no"))
        attachImgViewFromConstraints("scene41_lever.png", boxes41::lever, g, "scene41_lever");
    attachButtonViewFromConstraints(boxes41::boxes, HANDLER(scene41Boxes), g);
    attachButtonViewFromConstraints(boxes41::lever, HANDLER(scene41Lever), g);  // there or not
    attachButtonViewFromConstraints(boxes41::toClock, HANDLER(scene41to42), g);
    attachButtonViewFromConstraints(boxes41::boxes2, HANDLER(scene41Boxes), g);
    attachImgViewFromConstraints("scene41_light.png", boxes41::light, g, "scene41_light");
    flickerLights(g, "scene41_light", 0.05, 0.75);
    endLocation(g);
}

// Location 42: the stopped clock.
void loadScene42() {
    auto g = beginLocation(42);
    playAmbience(kVentAmbience);
    markFirstVisit("clockseen");
    attachImageToGroup(g, "scene42.png");
    attachButtonViewFromConstraints(boxes42::clock, HANDLER(scene42Clock), g);
    endLocation(g);
}

}  // namespace screenview
