// Locations 227 to 243: the fence outside the compound with its sign and a carved tree (227 to 229), the
// garage behind the bunker (230, 231) with the car (outside 232, fuel filler 233, inside 234), the
// fenced-off area (235 to 239) with the gate of the portable fenced area, its keypad side and a road
// sign, the booth inside it (240, 241), the medical tent (236, 242) and the x-ray light box (243).
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/last_area.hpp"

namespace screenview {

namespace {

using last_area::areaAmbience;
using last_area::layer;
using last_area::overlay;

// ---- boxes, by location --------------------------------------------------------------------------

namespace boxes227 {
constexpr Box fence = areaBox(0.02, 0.20, 0.35, 0.90);
constexpr Box sign = areaBox(0.40, 0.35, 0.60, 0.55);
constexpr Box toTree = areaBox(0.70, 0.20, 0.95, 0.90);
}  // namespace boxes227

namespace boxes228 {
constexpr Box sign = {0.0001, 1.00006, 0.00004, 1.00008};  // the whole play area
constexpr Box reading = areaBox(0.15, 0.15, 0.85, 0.85);
}  // namespace boxes228

namespace boxes229 {
constexpr Box symbol = areaBox(0.35, 0.25, 0.65, 0.70);
}

namespace boxes230 {
constexpr Box outsideDoor = areaBox(0.02, 0.20, 0.25, 0.90);
constexpr Box toCarNear = {0.507, 1.01427, 0.4512, 1.1626};
constexpr Box toCarFar = {0.58, 1.51427, 0.362, 1.8626};
constexpr Box garageDoor = areaBox(0.27, 0.05, 0.50, 0.80);
constexpr Box light = areaBox(0.55, 0.00, 0.70, 0.12);
}  // namespace boxes230

namespace boxes231 {
constexpr Box toCar = areaBox(0.10, 0.35, 0.60, 0.95);
constexpr Box toController = areaBox(0.70, 0.30, 0.90, 0.60);
constexpr Box light1 = areaBox(0.15, 0.00, 0.30, 0.12);
constexpr Box light2 = areaBox(0.60, 0.00, 0.75, 0.12);
}  // namespace boxes231

namespace boxes232 {
constexpr Box flap = areaBox(0.70, 0.40, 0.82, 0.55);  // the fuel flap, open or shut
constexpr Box driversDoor = areaBox(0.25, 0.25, 0.60, 0.85);
}  // namespace boxes232

namespace boxes233 {
constexpr Box gasOpener = areaBox(0.30, 0.25, 0.70, 0.80);
}

namespace boxes234 {
constexpr Box gloveBox = {0.67066, 1.19588, 0.43803, 1.66834};
constexpr Box gloveBoxImage = {0.64066, 1.14588, 0.41803, 1.62834};
constexpr Box wheel = {0.2, 2.01427, 0.42, 1.2026};
constexpr Box ignition = {0.45, 1.48427, 0.59, 1.0026};
constexpr Box garageDoor = areaBox(0.20, 0.05, 0.80, 0.38);  // ahead, through the windscreen
}  // namespace boxes234

namespace boxes235 {
constexpr Box toTent = areaBox(0.05, 0.25, 0.45, 0.85);
constexpr Box toGate = areaBox(0.55, 0.25, 0.95, 0.85);
}  // namespace boxes235

namespace boxes236 {
constexpr Box tent = areaBox(0.25, 0.20, 0.75, 0.90);
}

namespace boxes237 {
constexpr Box gate = areaBox(0.20, 0.20, 0.55, 0.90);
constexpr Box toSign = areaBox(0.65, 0.25, 0.95, 0.85);
}  // namespace boxes237

namespace boxes238 {
constexpr Box window = areaBox(0.05, 0.15, 0.35, 0.55);
constexpr Box door = areaBox(0.40, 0.10, 0.70, 0.95);
constexpr Box keypad = areaBox(0.75, 0.40, 0.88, 0.60);
}  // namespace boxes238

namespace boxes239 {
constexpr Box sign = areaBox(0.30, 0.15, 0.70, 0.50);
constexpr Box road = areaBox(0.10, 0.55, 0.90, 0.95);
}  // namespace boxes239

namespace boxes240 {
constexpr Box toCalendarWall = areaBox(0.05, 0.15, 0.35, 0.85);
constexpr Box clock = areaBox(0.45, 0.10, 0.60, 0.30);
constexpr Box carkeys = areaBox(0.65, 0.60, 0.80, 0.75);
constexpr Box light = areaBox(0.42, 0.00, 0.58, 0.10);
}  // namespace boxes240

namespace boxes241 {
constexpr Box plant = areaBox(0.05, 0.40, 0.25, 0.95);
constexpr Box fan = areaBox(0.75, 0.30, 0.95, 0.70);
constexpr Box calendar = areaBox(0.40, 0.20, 0.60, 0.55);
}  // namespace boxes241

namespace boxes242 {
constexpr Box beds = areaBox(0.05, 0.45, 0.95, 0.95);
constexpr Box jerrycan = areaBox(0.10, 0.55, 0.25, 0.80);
constexpr Box xraycard = areaBox(0.60, 0.60, 0.75, 0.72);
}  // namespace boxes242

namespace boxes243 {
constexpr Box lightBox = {0.10236, 1.1568, 0.11399, 1.13608};  // nearly the whole play area
}

}  // namespace

// Location 227: the fence outside the compound, with its sign.
void loadScene227() {
    auto g = beginLocation(227);
    areaAmbience(227);
    markFirstVisit("fenceoutsideseen");
    attachImageToGroup(g, "scene227.png");
    attachTextElementFromConstraints("scene227_sign_", boxes227::sign, g, "");
    attachButtonViewFromConstraints(boxes227::fence, HANDLER(scene227Fence), g);
    attachButtonViewFromConstraints(boxes227::sign, HANDLER(scene227to228), g);
    attachButtonViewFromConstraints(boxes227::toTree, HANDLER(scene227to229), g);
    endLocation(g);
}

// Location 228: close-up of the clearance sign.
void loadScene228() {
    auto g = beginLocation(228);
    areaAmbience(228);
    attachTextElementFromConstraints("scene228_", boxes228::sign, g, "");
    attachButtonViewFromConstraints(boxes228::reading, HANDLER(scene228Sign), g);
    endLocation(g);
}

// Location 229: the tree with a carved symbol.
void loadScene229() {
    auto g = beginLocation(229);
    areaAmbience(229);
    attachImageToGroup(g, "scene229.png");
    attachButtonViewFromConstraints(boxes229::symbol, HANDLER(scene229Symbol), g);
    endLocation(g);
}

// Location 230: the garage behind the bunker, its outer door and the garage door.
void loadScene230() {
    auto g = beginLocation(230);
    areaAmbience(230);
    markFirstVisit("garageseen");
    if (stateIs("garagedoor", "closed")) {
        attachImageToGroup(g, "scene230_closed.png");
        if (stateIs("bunkerdooroutside", "open")) layer(g, "scene230_dooropen");
    } else {
        attachImageToGroup(g, "scene230_open.png");
    }
    attachButtonViewFromConstraints(boxes230::outsideDoor, HANDLER(scene230OutsideDoor), g);
    attachButtonViewFromConstraints(boxes230::toCarNear, HANDLER(scene230to231), g);
    attachButtonViewFromConstraints(boxes230::toCarFar, HANDLER(scene230to231), g);
    attachButtonViewFromConstraints(boxes230::garageDoor, HANDLER(scene230GarageDoor), g);
    overlay(g, "scene230_light", boxes230::light);
    flickerLights(g, "scene230_light", 0.05, 0.95);
    endLocation(g);
}

// Location 231: the car in the garage and the door controller.
void loadScene231() {
    auto g = beginLocation(231);
    areaAmbience(231);
    attachImageToGroup(g, stateIs("garagedoor", "open") ? "scene231_open.png" : "scene231_closed.png");
    attachButtonViewFromConstraints(boxes231::toCar, HANDLER(scene231to232), g);
    attachButtonViewFromConstraints(boxes231::toController, HANDLER(scene231to223), g);
    overlay(g, "scene231_light1", boxes231::light1);
    overlay(g, "scene231_light2", boxes231::light2);
    flickerLights(g, "scene231_light1", 0.05, 0.95);
    flickerLights(g, "scene231_light2", 0.05, 0.95);
    endLocation(g);
}

// Location 232: outside the car; the fuel flap and the driver's door.
void loadScene232() {
    auto g = beginLocation(232);
    areaAmbience(232);
    attachImageToGroup(g, "scene232.png");
    // Always there, so that opening the flap only has to show it.
    if (auto flap = overlay(g, "scene232_open", boxes232::flap); flap && stateIs("cargasopener", "closed")) {
        flap->alpha = 0;
    }
    attachButtonDragViewFromConstraints(boxes232::flap, HANDLER(scene232to233), g);
    attachButtonDragViewFromConstraints(boxes232::driversDoor, HANDLER(scene232to234), g);
    endLocation(g);
}

// Location 233: the fuel filler.
void loadScene233() {
    auto g = beginLocation(233);
    areaAmbience(233);
    attachImageToGroup(g, "scene233.png");
    attachButtonDragViewFromConstraints(boxes233::gasOpener, HANDLER(scene233GasOpener), g);
    endLocation(g);
}

// Location 234: inside the car, where the game ends once it starts.
void loadScene234() {
    auto g = beginLocation(234);
    areaAmbience(234);
    attachImageToGroup(g, stateIs("garagedoor", "closed") ? "scene234.png" : "scene234_open.png");
    if (stateIs("carglovebox", "closed")) overlay(g, "scene234_glovebox", boxes234::gloveBoxImage);
    attachButtonViewFromConstraints(boxes234::gloveBox, HANDLER(scene234GloveBox), g);
    attachButtonViewFromConstraints(boxes234::wheel, HANDLER(scene234StartCar), g);
    attachButtonViewFromConstraints(boxes234::ignition, HANDLER(scene234StartCar), g);
    attachButtonViewFromConstraints(boxes234::garageDoor, HANDLER(scene234GarageDoor), g);
    endLocation(g);
}

// Location 235: the fenced-off area, out of the garage.
void loadScene235() {
    auto g = beginLocation(235);
    areaAmbience(235);
    markFirstVisit("fencedoffareaseen");
    attachImageToGroup(g, "scene235.png");
    attachButtonViewFromConstraints(boxes235::toTent, HANDLER(scene235to236), g);
    attachButtonViewFromConstraints(boxes235::toGate, HANDLER(scene235to237), g);
    endLocation(g);
}

// Location 236: before the medical tent.
void loadScene236() {
    auto g = beginLocation(236);
    areaAmbience(236);
    attachImageToGroup(g, "scene236.png");
    attachButtonViewFromConstraints(boxes236::tent, HANDLER(scene236to242), g);
    endLocation(g);
}

// Location 237: the gate of the portable fenced area.
void loadScene237() {
    auto g = beginLocation(237);
    areaAmbience(237);
    attachImageToGroup(g, "scene237.png");
    if (stateIs("portablefencedarea", "open")) layer(g, "scene237_open");
    attachButtonViewFromConstraints(boxes237::gate, HANDLER(scene237PortableDoor), g);
    attachButtonViewFromConstraints(boxes237::toSign, HANDLER(scene237to239), g);
    endLocation(g);
}

// Location 238: the keypad side of the booth.
void loadScene238() {
    auto g = beginLocation(238);
    areaAmbience(238);
    attachImageToGroup(g, "scene238.png");
    attachButtonViewFromConstraints(boxes238::window, HANDLER(scene238Window), g);
    attachButtonViewFromConstraints(boxes238::door, HANDLER(scene238Door), g);
    attachButtonViewFromConstraints(boxes238::keypad, HANDLER(scene238to225), g);
    endLocation(g);
}

// Location 239: the road sign.
void loadScene239() {
    auto g = beginLocation(239);
    areaAmbience(239);
    attachImageToGroup(g, "scene239.png");
    attachTextElementFromConstraints("scene239_text_", boxes239::sign, g, "");
    attachButtonViewFromConstraints(boxes239::sign, HANDLER(scene239Sign), g);
    attachButtonViewFromConstraints(boxes239::road, HANDLER(scene239Distance), g);
    endLocation(g);
}

// Location 240: inside the booth, silent, with the car keys.
void loadScene240() {
    auto g = beginLocation(240);
    areaAmbience(240);
    markFirstVisit("boothinsideseen");
    const bool keysThere = stateIs("carkeys", "no");
    attachImageToGroup(g, "scene240.png");
    if (keysThere) overlay(g, "scene240_carkeys", boxes240::carkeys);
    attachButtonViewFromConstraints(boxes240::toCalendarWall, HANDLER(scene240to241), g);
    attachButtonViewFromConstraints(boxes240::clock, HANDLER(scene240Clock), g);
    if (keysThere) attachButtonViewFromConstraints(boxes240::carkeys, HANDLER(scene240CarKeys), g);
    overlay(g, "scene240_light", boxes240::light);
    flickerLights(g, "scene240_light", 0.05, 0.4);
    endLocation(g);
}

// Location 241: the booth's other wall with the calendar.
void loadScene241() {
    auto g = beginLocation(241);
    attachImageToGroup(g, "scene241.png");
    attachTextElementFromConstraints("scene241_", boxes241::calendar, g, "");
    attachButtonViewFromConstraints(boxes241::plant, HANDLER(scene241Plant), g);
    attachButtonViewFromConstraints(boxes241::fan, HANDLER(scene241Fan), g);
    attachButtonViewFromConstraints(boxes241::calendar, HANDLER(scene241to250), g);
    endLocation(g);
}

// Location 242: inside the medical tent, with the jerrycan and the second x-ray card.
void loadScene242() {
    auto g = beginLocation(242);
    areaAmbience(242);
    markFirstVisit("medicaltentinsideseen");
    const bool canThere = stateIs("cargas", "no");
    const bool cardThere = stateIs("xraycard2", "no");
    attachImageToGroup(g, "scene242.png");
    if (canThere) overlay(g, "scene242_jerrycan", boxes242::jerrycan);
    if (cardThere) overlay(g, "scene242_xraycard", boxes242::xraycard);
    attachButtonViewFromConstraints(boxes242::beds, HANDLER(scene242Beds), g);
    if (canThere) attachButtonViewFromConstraints(boxes242::jerrycan, HANDLER(scene242Jerrycan), g);
    if (cardThere) attachButtonViewFromConstraints(boxes242::xraycard, HANDLER(scene242XrayCard), g);
    endLocation(g);
}

// Location 243: the x-ray light box; the cards are dropped on it, so a shown bar stays open.
void loadScene243() {
    auto g = beginLocation(243);
    areaAmbience(243);
    createPuzzle(g, 243);
    attachButtonDragViewFromConstraints(boxes243::lightBox, HANDLER(scene243XrayLight), g);
    endLocation(g);
}

}  // namespace screenview
