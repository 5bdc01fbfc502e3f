// Locations 215 to 226: the inside of the bunker (215), its medical room (216) with the poster (217),
// the medicine cabinet (218) and the x-ray corner (219), the symbol door (220), and the six lock views:
// the symbol door (221), the cabinet's lock (222), the garage door controller (223), the cellar door
// (224), the gate of the portable fenced area (225) and the wiring behind the main door's panel (226).
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/last_area.hpp"

namespace screenview {

namespace {

using last_area::areaAmbience;
using last_area::layer;
using last_area::overlay;

// ---- boxes, by location --------------------------------------------------------------------------

namespace boxes215 {
constexpr Box toMedicalRoom = areaBox(0.05, 0.25, 0.40, 0.90);
constexpr Box toSymbolDoor = areaBox(0.55, 0.25, 0.90, 0.90);
constexpr Box light1 = areaBox(0.42, 0.00, 0.58, 0.14);
}  // namespace boxes215

namespace boxes216 {
constexpr Box bed = areaBox(0.02, 0.55, 0.30, 0.95);
constexpr Box toPoster = areaBox(0.32, 0.15, 0.50, 0.50);
constexpr Box toCabinet = areaBox(0.52, 0.20, 0.72, 0.80);
constexpr Box toXrayCorner = areaBox(0.75, 0.20, 0.98, 0.80);
constexpr Box lights[] = {areaBox(0.10, 0.00, 0.24, 0.12), areaBox(0.43, 0.00, 0.57, 0.12),
                          areaBox(0.76, 0.00, 0.90, 0.12)};
}  // namespace boxes216

namespace boxes217 {
constexpr Box poster = areaBox(0.10, 0.05, 0.90, 0.95);
}

namespace boxes218 {
constexpr Box cabinet = areaBox(0.10, 0.05, 0.90, 0.95);
constexpr Box lock = areaBox(0.62, 0.40, 0.78, 0.60);  // on the cabinet door, above it
constexpr Box inside = areaBox(0.10, 0.05, 0.90, 0.95);
constexpr Box bottles = areaBox(0.15, 0.15, 0.45, 0.40);
constexpr Box symbol1 = areaBox(0.55, 0.15, 0.70, 0.35);
constexpr Box symbol2 = areaBox(0.72, 0.15, 0.87, 0.35);
constexpr Box xraycard = areaBox(0.35, 0.55, 0.65, 0.80);
}  // namespace boxes218

namespace boxes219 {
constexpr Box key = areaBox(0.10, 0.70, 0.22, 0.82);
constexpr Box lightBox = areaBox(0.30, 0.15, 0.85, 0.75);
}  // namespace boxes219

namespace boxes220 {
constexpr Box door = areaBox(0.25, 0.10, 0.75, 0.95);
}

namespace boxes223 {
constexpr Box numbers = {0.16407, 1.18427, 0.07112, 4.50626};  // the numbers above the levers
}

// The light box as the puzzle of 243 left it, seen from 216 and from 219: complete, or each card
// laid on it.
void lightBoxPictures(const engine::GroupRef& g, const std::string& prefix) {
    if (stateIs("xraycomplete", "yes")) {
        layer(g, prefix + "xraycomplete");
        return;
    }
    if (stateIs("xraycard1", "placed")) layer(g, prefix + "xraycard1");
    if (stateIs("xraycard2", "placed")) layer(g, prefix + "xraycard2");
}

// The lock views 221 to 226: the puzzle's view is everything, and a shown bar goes away.
engine::GroupRef lockView(int location) {
    auto g = beginLocation(location);
    areaAmbience(location);
    return g;
}
void endLockView(const engine::GroupRef& g, int location) {
    createPuzzle(g, location);
    putBarAway();
    endLocation(g);
}

}  // namespace

// Location 215: the first room inside the bunker.
void loadScene215() {
    auto g = beginLocation(215);
    areaAmbience(215);
    markFirstVisit("bunkerinsideseen");
    attachImageToGroup(g, "scene215.png");
    overlay(g, "scene215_light1", boxes215::light1);
    attachButtonViewFromConstraints(boxes215::toMedicalRoom, HANDLER(scene215to216), g);
    attachButtonViewFromConstraints(boxes215::toSymbolDoor, HANDLER(scene215to220), g);
    flickerLights(g, "scene215_light1", 0.01, 0.88);
    endLocation(g);
}

// Location 216: the medical room; the cabinet, the light box and the key as the player left them.
void loadScene216() {
    auto g = beginLocation(216);
    areaAmbience(216);
    markFirstVisit("medicalroomseen");
    if (stateIs("medicalcabinet", "closed")) {
        attachImageToGroup(g, "scene216.png");
    } else {
        attachImageToGroup(g, "scene216_open.png");
        if (stateIs("xraycard1", "no")) layer(g, "scene216_xraycard");
    }
    lightBoxPictures(g, "scene216_");
    if (stateIs("cache_key", "no")) layer(g, "scene216_key");
    for (int i = 0; i < 3; ++i) {
        overlay(g, "scene216_light" + std::to_string(i + 1), boxes216::lights[i]);
    }
    attachButtonViewFromConstraints(boxes216::bed, HANDLER(scene216Bed), g);
    attachButtonViewFromConstraints(boxes216::toPoster, HANDLER(scene216to217), g);
    attachButtonViewFromConstraints(boxes216::toCabinet, HANDLER(scene216to218), g);
    attachButtonViewFromConstraints(boxes216::toXrayCorner, HANDLER(scene216to219), g);
    flickerLights(g, "scene216_light1", 0.01, 0.75);
    flickerLights(g, "scene216_light2", 0.72, 0.9);
    flickerLights(g, "scene216_light3", 0.72, 0.9);
    endLocation(g);
}

// Location 217: the poster on the two contagions.
void loadScene217() {
    auto g = beginLocation(217);
    areaAmbience(217);
    markFirstVisit("medicalposterseen");
    attachTextImageToGroup(g, "scene217_");
    attachButtonViewFromConstraints(boxes217::poster, HANDLER(scene217Poster), g);
    endLocation(g);
}

// Location 218: the medicine cabinet, locked, or open with the first x-ray card.
void loadScene218() {
    auto g = beginLocation(218);
    areaAmbience(218);
    if (stateIs("medicalcabinet", "closed")) {
        attachImageToGroup(g, "scene218.png");
        attachButtonViewFromConstraints(boxes218::cabinet, HANDLER(scene218Cabinet), g);
        attachButtonViewFromConstraints(boxes218::lock, HANDLER(scene218to222), g);
    } else {
        const bool cardThere = stateIs("xraycard1", "no");
        attachImageToGroup(g, "scene218_open.png");
        if (cardThere) overlay(g, "scene218_xraycard", boxes218::xraycard);
        attachButtonViewFromConstraints(boxes218::inside, HANDLER(scene218CabinetInside), g);
        attachButtonViewFromConstraints(boxes218::bottles, HANDLER(scene218Bottles), g);
        attachButtonViewFromConstraints(boxes218::symbol1, HANDLER(scene218Symbol1), g);
        attachButtonViewFromConstraints(boxes218::symbol2, HANDLER(scene218Symbol2), g);
        if (cardThere) attachButtonViewFromConstraints(boxes218::xraycard, HANDLER(scene218XrayCard), g);
    }
    endLocation(g);
}

// Location 219: the x-ray corner with the light box and the cache key.
void loadScene219() {
    auto g = beginLocation(219);
    areaAmbience(219);
    const bool keyThere = stateIs("cache_key", "no");
    attachImageToGroup(g, "scene219.png");
    if (keyThere) overlay(g, "scene219_key", boxes219::key);
    lightBoxPictures(g, "scene219_");
    if (keyThere) attachButtonViewFromConstraints(boxes219::key, HANDLER(scene219Key), g);
    attachButtonDragViewFromConstraints(boxes219::lightBox, HANDLER(scene219to243), g);
    endLocation(g);
}

// Location 220: the symbol door at the back of the bunker, and through it the garage door.
void loadScene220() {
    auto g = beginLocation(220);
    areaAmbience(220);
    if (stateIs("bunkersymboldoor", "closed")) {
        attachImageToGroup(g, "scene220.png");
    } else if (stateIs("garagedoor", "closed")) {
        attachImageToGroup(g, "scene220_open_closed.png");
    } else {
        attachImageToGroup(g, "scene220_open_open.png");
    }
    attachButtonViewFromConstraints(boxes220::door, HANDLER(scene220BunkerDoor), g);
    endLocation(g);
}

// Location 221: the symbol door's six dials.
void loadScene221() {
    auto g = lockView(221);
    endLockView(g, 221);
}

// Location 222: the medicine cabinet's four digit dials.
void loadScene222() {
    auto g = lockView(222);
    endLockView(g, 222);
}

// Location 223: the garage door controller's seven levers, with the numbers above them.
void loadScene223() {
    auto g = lockView(223);
    markFirstVisit("garagecontrollerseen");
    createPuzzle(g, 223);
    // In the location group, under the puzzle's view: it hears the taps the view lets through.
    attachButtonViewFromConstraints(boxes223::numbers, HANDLER(scene223Numbers), g);
    putBarAway();
    endLocation(g);
}

// Location 224: the cellar door's four tokens on their track.
void loadScene224() {
    auto g = lockView(224);
    markFirstVisit("cellarpuzzleseen");
    endLockView(g, 224);
}

// Location 225: the portable fenced area's three by three knobs.
void loadScene225() {
    auto g = lockView(225);
    markFirstVisit("portablefencedareaseen");
    endLockView(g, 225);
}

// Location 226: the wiring behind the main door's panel.
void loadScene226() {
    auto g = lockView(226);
    endLockView(g, 226);
}

}  // namespace screenview
