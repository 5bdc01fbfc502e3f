// Locations 191 to 200: the gondola station (191) with its winch (192), the side room of the waterwheel
// house (193), the far side of the crossing where act "2_2" begins (194), and the camp path past the
// hanging satchel and the frozen pond to the hunter's cache (195 to 200).

#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/last_area.hpp"

namespace screenview {

namespace {

using last_area::areaAmbience;
using last_area::layer;
using last_area::overlay;

// ---- boxes, by location --------------------------------------------------------------------------

namespace boxes191 {
constexpr Box crevice = areaBox(0.30, 0.84, 0.70, 0.99);       // the drop below the platform
constexpr Box mountainLeft = areaBox(0.01, 0.10, 0.12, 0.80);  // the side edges
constexpr Box mountainRight = areaBox(0.88, 0.10, 0.99, 0.80);
constexpr Box gondolaHere = {0.25248, 1.295, 0.2596, 1.20737};  // at this side of the line
constexpr Box gondolaAway = {0.36248, 1.395, 0.2596, 1.6237};   // further out, smaller
}  // namespace boxes191

namespace boxes192 {
constexpr Box winch = areaBox(0.30, 0.30, 0.70, 0.85);
}

namespace boxes193 {
constexpr Box room = areaBox(0.05, 0.10, 0.95, 0.95);   // the empty boxes all round
constexpr Box crank = areaBox(0.40, 0.62, 0.60, 0.80);  // lying on the floor
}  // namespace boxes193

namespace boxes194 {
constexpr Box path = areaBox(0.35, 0.30, 0.65, 0.85);
}

namespace boxes195 {
constexpr Box path = areaBox(0.30, 0.30, 0.70, 0.85);
}

namespace boxes196 {
constexpr Box toPond = areaBox(0.10, 0.30, 0.45, 0.85);
constexpr Box toCache = areaBox(0.55, 0.30, 0.90, 0.85);
}  // namespace boxes196

namespace boxes197 {
constexpr Box pond = areaBox(0.05, 0.70, 0.35, 0.95);
constexpr Box hangingSatchel = {0.35321, 1.7633, 0.0308, 1.68023};
constexpr Box rope = {0.35321, 1.7633, 0.0308, 2.08023};  // the rope left hanging once the satchel fell
constexpr Box satchelOnGround = areaBox(0.38, 0.62, 0.60, 0.85);
}  // namespace boxes197

namespace boxes198 {
constexpr Box cache = areaBox(0.15, 0.45, 0.45, 0.85);
constexpr Box path = areaBox(0.60, 0.25, 0.90, 0.80);
}  // namespace boxes198

namespace boxes199 {
constexpr Box box = areaBox(0.20, 0.25, 0.80, 0.90);     // the hunter's box
constexpr Box inside = areaBox(0.30, 0.40, 0.70, 0.80);  // its open inside, above the box
}  // namespace boxes199

namespace boxes200 {
constexpr Box toRuins = areaBox(0.10, 0.30, 0.45, 0.85);
constexpr Box toBunkerPath = areaBox(0.55, 0.30, 0.90, 0.85);
}  // namespace boxes200

bool satchelHangs() { return stateIs("satchel", "up"); }

}  // namespace

// Location 191: the gondola station; the gondola hangs at its stop on the line.
void loadScene191() {
    auto g = beginLocation(191);
    areaAmbience(191);
    const std::string stop = std::to_string(gondolaStop());
    attachImageToGroup(g, "scene191_gondala" + stop + ".png");
    attachButtonViewFromConstraints(boxes191::crevice, HANDLER(scene191Down), g);
    attachButtonViewFromConstraints(boxes191::mountainLeft, HANDLER(scene191Mountain), g);
    attachButtonViewFromConstraints(boxes191::mountainRight, HANDLER(scene191Mountain), g);
    const Box gondola = stop == "4" ? boxes191::gondolaHere : boxes191::gondolaAway;
    attachButtonViewFromConstraints(gondola, HANDLER(scene191Otherside), g);
    endLocation(g);
}

// Location 192: the gondola winch; the puzzle draws it, the crank is dropped on it.
void loadScene192() {
    auto g = beginLocation(192);
    areaAmbience(192);
    attachButtonDragViewFromConstraints(boxes192::winch, HANDLER(scene192WinchEmpty), g);
    createPuzzle(g, 192);
    endLocation(g);
}

// Location 193: the side room of the waterwheel house, with the crank.
void loadScene193() {
    auto g = beginLocation(193);
    markFirstVisit("waterwheelsideroomseen");
    const bool crankThere = stateIs("crank", "no");
    attachImageToGroup(g, "scene193.png");
    if (crankThere) overlay(g, "scene193_crank", boxes193::crank);
    attachButtonViewFromConstraints(boxes193::room, HANDLER(scene193Room), g);
    if (crankThere) attachButtonViewFromConstraints(boxes193::crank, HANDLER(scene193Crank), g);
    endLocation(g);
}

// Location 194: the far side of the gondola crossing, where the second part of the journey begins.
void loadScene194() {
    auto g = beginLocation(194);
    areaAmbience(194);
    applyActChange(194);
    attachImageToGroup(g, "scene194.png");
    attachButtonViewFromConstraints(boxes194::path, HANDLER(scene194to195), g);
    endLocation(g);
}

// Location 195: the camp path.
void loadScene195() {
    auto g = beginLocation(195);
    areaAmbience(195);
    attachImageToGroup(g, "scene195.png");
    attachButtonViewFromConstraints(boxes195::path, HANDLER(scene195to196), g);
    endLocation(g);
}

// Location 196: the fork; the satchel hangs in the tree or its rope is left.
void loadScene196() {
    auto g = beginLocation(196);
    areaAmbience(196);
    attachImageToGroup(g, "scene196.png");
    layer(g, satchelHangs() ? "scene196_satchel_air" : "scene196_rope");
    attachButtonViewFromConstraints(boxes196::toPond, HANDLER(scene196to197), g);
    attachButtonViewFromConstraints(boxes196::toCache, HANDLER(scene196to198), g);
    endLocation(g);
}

// Location 197: the frozen pond under the hanging satchel; a loaded crossbow dropped on the satchel
// brings it down.
void loadScene197() {
    auto g = beginLocation(197);
    areaAmbience(197);
    markFirstVisit("hangingbagseen");
    const bool hangs = satchelHangs();
    attachImageToGroup(g, "scene197.png");
    if (hangs) {
        layer(g, "scene197_satchel_air");
    } else {
        layer(g, "scene197_rope");
        layer(g, "scene197_satchel_ground");
    }
    attachButtonViewFromConstraints(boxes197::pond, HANDLER(scene197Pond), g);
    if (hangs) {
        attachButtonDragViewFromConstraints(boxes197::hangingSatchel, HANDLER(scene197to212), g);
    } else {
        attachButtonViewFromConstraints(boxes197::rope, HANDLER(scene197to212), g);
        attachButtonViewFromConstraints(boxes197::satchelOnGround, HANDLER(scene197to213), g);
    }
    endLocation(g);
}

// Location 198: the clearing with the hunter's cache.
void loadScene198() {
    auto g = beginLocation(198);
    areaAmbience(198);
    attachImageToGroup(g, "scene198.png");
    if (stateIs("cachebox", "closed")) layer(g, "scene198_cache_lid");
    attachButtonViewFromConstraints(boxes198::cache, HANDLER(scene198to199), g);
    attachButtonViewFromConstraints(boxes198::path, HANDLER(scene198to200), g);
    endLocation(g);
}

// Location 199: the hunter's box, locked, or open with the arrows and then the string in it.
void loadScene199() {
    auto g = beginLocation(199);
    areaAmbience(199);
    if (stateIs("cachebox", "closed")) {
        attachImageToGroupID(g, "scene199.png", "scene199_base");
    } else {
        attachImageToGroup(g, "scene199_open.png");
        if (stateIs("arrows", "no")) {
            layer(g, "scene199_arrows");
        } else if (stateIs("crossbowstring", "no")) {
            layer(g, "scene199_string");
        }
    }
    attachButtonDragViewFromConstraints(boxes199::box, HANDLER(scene199CacheBox), g);
    attachButtonViewFromConstraints(boxes199::inside, HANDLER(scene199CacheBoxInside), g);
    endLocation(g);
}

// Location 200: the end of the camp path; the ruins one way, the bunker path the other.
void loadScene200() {
    auto g = beginLocation(200);
    areaAmbience(200);
    attachImageToGroup(g, "scene200.png");
    attachButtonViewFromConstraints(boxes200::toRuins, HANDLER(scene200to201), g);
    attachButtonViewFromConstraints(boxes200::toBunkerPath, HANDLER(scene200to205), g);
    endLocation(g);
}

}  // namespace screenview
