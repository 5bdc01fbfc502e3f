// Locations 43 to 53: the unlit hallway behind the fuse-box junction (43, 44, 46), the explosives
// store's boarded door (47) and the store with its shelf, the wooden box and its puzzle, and the TNT
// (45, 48, 49, 50), then the top of the scaffold (51) with the pages and the maze card (52) and the room
// of the photo and the two charts (53). The torch's light in the hallway and the store is a flickering
// darkness over each picture.
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/rock_dark_boxes.hpp"

namespace screenview {

namespace {

constexpr Box kWholePlayArea = areaBox(0, 0, 1, 1);

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes43 {
constexpr Box toFork = areaBox(0.30, 0.20, 0.70, 0.90);
}

namespace boxes44 {
constexpr Box toFuseEnd = areaBox(0.04, 0.20, 0.44, 0.90);    // the left branch
constexpr Box toStoreDoor = areaBox(0.56, 0.20, 0.96, 0.90);  // the right branch
}  // namespace boxes44

// The box's inside, where the pieces are laid: a large drop target.
constexpr Box kWoodBoxDropBox{0.1, 1.1, 0.1, 1.1};

namespace boxes46 {
constexpr Box fuse = areaBox(0.40, 0.74, 0.58, 0.88);       // on the ground
constexpr Box mineStuff = areaBox(0.62, 0.30, 0.96, 0.90);  // the heap of mining gear, right
}  // namespace boxes46

namespace boxes47 {
constexpr Box door = areaBox(0.28, 0.26, 0.72, 0.96);
constexpr Box boards = areaBox(0.28, 0.26, 0.72, 0.96);  // nailed across the door
constexpr Box sign = areaBox(0.34, 0.06, 0.66, 0.22);    // above it
}  // namespace boxes47

namespace boxes48 {
constexpr Box shelf = areaBox(0.04, 0.10, 0.44, 0.90);         // the shelf, left
constexpr Box shield = areaBox(0.52, 0.30, 0.80, 0.70);        // the small shield on the wall
constexpr Box shieldDetail = areaBox(0.25, 0.15, 0.75, 0.85);  // the shield in its close-up
}  // namespace boxes48

namespace boxes49 {
constexpr Box box = areaBox(0.16, 0.30, 0.84, 0.86);     // the wooden box, filling the view
constexpr Box tnt = areaBox(0.36, 0.44, 0.64, 0.74);     // the barrel inside the open box
constexpr Box pieces = areaBox(0.40, 0.40, 0.60, 0.56);  // laid in the lid's ornament
constexpr Box decal = areaBox(0.30, 0.04, 0.70, 0.22);   // the warning decal above the box
}  // namespace boxes49

namespace boxes50 {
constexpr Box toBox = areaBox(0.30, 0.54, 0.64, 0.94);     // the wooden box on the floor
constexpr Box toShield = areaBox(0.70, 0.16, 0.96, 0.60);  // the shelf with the shield, right
constexpr Box shelf = areaBox(0.02, 0.10, 0.26, 0.90);     // the shelves, left
constexpr Box sign = areaBox(0.34, 0.04, 0.64, 0.18);
constexpr Box openBox = areaBox(0.30, 0.54, 0.64, 0.94);
}  // namespace boxes50

namespace boxes51 {
constexpr Box toPages = areaBox(0.04, 0.30, 0.44, 0.92);  // the desk with the pages, left
constexpr Box toRoom = areaBox(0.56, 0.20, 0.96, 0.92);   // the room beyond, right
constexpr Box light1 = areaBox(0.14, 0.02, 0.26, 0.14);
constexpr Box light2 = areaBox(0.72, 0.02, 0.84, 0.14);
}  // namespace boxes51

namespace boxes52 {
constexpr Box pages = areaBox(0.20, 0.30, 0.80, 0.90);     // the stack of pages
constexpr Box mazeCard = areaBox(0.62, 0.62, 0.78, 0.78);  // beside the notebook
}  // namespace boxes52

// Channels of the two sides of the store's door: the hallway's cave and the store's vents.
constexpr int kCaveChannel = kCavernAmbience.channel;
constexpr int kStoreChannel = kVentAmbience.channel;

// The torch's light: an opaque black rectangle over the whole play area, above the pictures, that the
// flame flicker fades to a new alpha between 0 and `darkest` again and again. It takes no taps.
void addDarkness(const engine::GroupRef& g, double darkest) {
    attachRectViewFromConstraints(kWholePlayArea, g, "black_rect");
    flickerLightsFlame(g, "black_rect", 0, darkest);
}

// Location 45's darkness: the whole layout at alpha 0, which its own flicker step darkens.
void addWoodBoxDarkness(const engine::GroupRef& g) {
    const auto& L = screen().layout;
    auto rect = engine::newRect(g, 0, 0, L.W, L.H);
    rect->anchorX = rect->anchorY = 0;
    rect->x = rect->y = 0;
    rect->width = L.W;
    rect->height = L.H;
    rect->fill = {0, 0, 0, 1};
    rect->alpha = 0;
    g->fields.set("black_rect", rect);
}

}  // namespace

// Location 43: the dark hallway.
void loadScene43() {
    auto g = beginLocation(43);
    playAmbience(kCavernAmbience);
    markFirstVisit("darkhallwayseen");
    attachImageToGroup(g, "scene43.png");
    attachButtonViewFromConstraints(boxes43::toFork, HANDLER(scene43to44), g);
    addDarkness(g, 0.11);
    endLocation(g);
}

// Location 44: the hallway's fork.
void loadScene44() {
    auto g = beginLocation(44);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene44.png");
    attachButtonViewFromConstraints(boxes44::toFuseEnd, HANDLER(scene44to46), g);
    attachButtonViewFromConstraints(boxes44::toStoreDoor, HANDLER(scene44to47), g);
    addDarkness(g, 0.1);
    endLocation(g);
}

// Location 45: the wooden box. Before the pieces are placed, its picture with one large drop target and
// a darkness of its own; once placed, the puzzle alone. The bar stays as it is (the drop closes it).
void loadScene45() {
    auto g = beginLocation(45);
    playAmbience(kVentAmbience);
    if (stateIs("woodpieces", "placed")) {
        createPuzzle(g, 45);
    } else {
        attachImageToGroupID(g, "scene45.png", "scene45_base");
        attachButtonDragViewFromConstraintsID(kWoodBoxDropBox, HANDLER(scene45AddPuzzlePieces), g,
                                              "place_buttons");
        addWoodBoxDarkness(g);
        scene45DarknessFlicker();
    }
    endLocation(g);
}

// Location 46: the hallway's end with the fuse.
void loadScene46() {
    auto g = beginLocation(46);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene46.png");
    if (stateIs("fuse", "no")) {
        attachImgViewFromConstraints("scene46_fuse.png", boxes46::fuse, g, "scene46_fuse");
        attachButtonViewFromConstraints(boxes46::fuse, HANDLER(scene46Fuse), g);
    }
    attachButtonViewFromConstraints(boxes46::mineStuff, HANDLER(scene46MineStuff), g);
    addDarkness(g, 0.11);
    endLocation(g);
}

// Location 47: the explosives store's boarded door.
void loadScene47() {
    auto g = beginLocation(47);
    fadeAmbienceChannel(kStoreChannel);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene47.png");
    attachTextElementFromConstraints("scene47_sign_", boxes47::sign, g, "scene47_sign");
    if (stateIs("explosivedoor", "closed"))
        attachImgViewFromConstraints("scene47_closed.png", boxes47::boards, g, "scene47_closed");
    attachButtonDragViewFromConstraints(boxes47::door, HANDLER(scene47Door), g);
    attachButtonViewFromConstraints(boxes47::sign, HANDLER(scene47Sign), g);
    addDarkness(g, 0.11);
    endLocation(g);
}

// Location 48: the shelf with the small shield, a close-up toggle. Hot spots in three layers: the
// objects, the return over the whole play area, the close-up's detail on top.
void loadScene48() {
    auto g = beginLocation(48);
    playAmbience(kVentAmbience);
    g->fields.set("uiview_tag", "nil");
    markFirstVisit("shieldseen");
    attachImageToGroupID(g, "scene48.png", "scene48_base");
    attachButtonViewFromConstraints(boxes48::shelf, HANDLER(scene48Shelf), g);
    attachButtonViewFromConstraints(boxes48::shield, HANDLER(scene48Shield), g);
    attachButtonViewFromConstraints(kWholePlayArea, HANDLER(scene48Background), g);
    attachButtonViewFromConstraints(boxes48::shieldDetail, HANDLER(scene48Foreground), g);
    addDarkness(g, 0.1);
    endLocation(g);
}

// Location 49: the wooden box in the store; the TNT inside once it is open.
void loadScene49() {
    auto g = beginLocation(49);
    playAmbience(kVentAmbience);
    if (stateIs("woodenbox", "open")) {
        attachImageToGroup(g, "scene49_open.png");
        if (stateIs("tnt", "no")) {
            attachImgViewFromConstraints("scene49_tnt.png", boxes49::tnt, g, "scene49_tnt");
            attachButtonViewFromConstraints(boxes49::tnt, HANDLER(scene49TNT), g);
        }
    } else {
        attachImageToGroup(g, "scene49.png");
        if (stateIs("woodpieces", "placed"))
            attachImgViewFromConstraints("scene49_woodpieces.png", boxes49::pieces, g, "scene49_woodpieces");
        attachButtonDragViewFromConstraints(boxes49::box, HANDLER(scene49to45), g);
    }
    attachTextElementFromConstraints("scene49_text_", boxes49::decal, g, "scene49_sign");
    attachButtonViewFromConstraints(boxes49::decal, HANDLER(scene49Decal), g);
    addDarkness(g, 0.11);
    endLocation(g);
}

// Location 50: inside the explosives store.
void loadScene50() {
    auto g = beginLocation(50);
    playAmbience(kVentAmbience);
    fadeAmbienceChannel(kCaveChannel);
    markFirstVisit("explosiveroomseen");
    attachImageToGroup(g, "scene50.png");
    attachTextElementFromConstraints("scene50_text_", boxes50::sign, g, "scene50_sign");
    if (stateIs("woodenbox", "open")) {
        attachImgViewFromConstraints("scene50_open.png", boxes50::openBox, g, "scene50_open");
    } else if (stateIs("woodpieces", "placed")) {
        attachImgViewFromConstraints("scene50_woodpieces.png", boxes50::openBox, g, "scene50_pieces");
    }
    attachButtonViewFromConstraints(boxes50::toBox, HANDLER(scene50to49), g);
    attachButtonViewFromConstraints(boxes50::toShield, HANDLER(scene50to48), g);
    attachButtonViewFromConstraints(boxes50::shelf, HANDLER(scene50Shelf), g);
    addDarkness(g, 0.1);
    endLocation(g);
}

// Location 51: the top of the scaffold.
void loadScene51() {
    auto g = beginLocation(51);
    playAmbience(kCavernAmbience);
    markFirstVisit("scaffoldupperseen");
    attachImageToGroup(g, "scene51.png");
    attachButtonViewFromConstraints(boxes51::toPages, HANDLER(scene51to52), g);
    attachButtonViewFromConstraints(boxes51::toRoom, HANDLER(scene51to53), g);
    attachImgViewFromConstraints("scene51_light1.png", boxes51::light1, g, "scene51_light1");
    attachImgViewFromConstraints("scene51_light2.png", boxes51::light2, g, "scene51_light2");
    flickerLights(g, "scene51_light1", 0.05, 0.8);
    flickerLights(g, "scene51_light2", 0.05, 0.4);
    endLocation(g);
}

// Location 52: the pages and the maze card; the card is taken in the pages' close-up.
void loadScene52() {
    auto g = beginLocation(52);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene52.png");
    if (stateIs("mazecard", "no"))
        attachImgViewFromConstraints("scene52_mazecard.png", boxes52::mazeCard, g, "scene52_mazecard");
    attachButtonViewFromConstraints(boxes52::pages, HANDLER(scene52to246), g);
    endLocation(g);
}

// Location 53: the photo, the lunar chart and the numeral chart, a close-up toggle in three layers like
// location 48.
void loadScene53() {
    auto g = beginLocation(53);
    playAmbience(kCavernAmbience);
    g->fields.set("uiview_tag", "nil");
    attachImageToGroupID(g, "scene53.png", "scene53_base");
    attachTextElementFromConstraints("scene53_out_sign_", boxes53::outSign, g, "scene53_out_sign");
    attachButtonViewFromConstraints(boxes53::photo, HANDLER(scene53Photo), g);
    attachButtonViewFromConstraints(boxes53::calendar, HANDLER(scene53Calendar), g);
    attachButtonViewFromConstraints(boxes53::numerals, HANDLER(scene53Numerals), g);
    attachButtonViewFromConstraints(kWholePlayArea, HANDLER(scene53Background), g);
    attachButtonViewFromConstraints(boxes53::calendarDetail, HANDLER(scene53CalendarForeground), g);
    attachButtonViewFromConstraints(boxes53::photoDetail, HANDLER(scene53PictureForeground), g);
    attachButtonViewFromConstraints(boxes53::numeralsDetail, HANDLER(scene53Foreground), g);
    attachImgViewFromConstraints("scene53_light.png", boxes53::light, g, "scene53_light");
    flickerLights(g, "scene53_light", 0.05, 0.5);
    endLocation(g);
}

}  // namespace screenview
