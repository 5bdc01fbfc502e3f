// Locations 244 to 256, the views a parent location opens on one thing: the gas hallway between 57
// and 65 seen through the gas mask (244, 245), the diary (246), the wall document and the map (247,
// 248), the journal (249), the calendar (250), the box with the toggles and its panel (251, 252), the
// box with symbols (253), the magnet hatch (254) and the excavator lid with its wheel lock (255, 256).
#include "inventory/inventory.hpp"
#include "puzzles/scene254_puzzle.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/close_up_boxes.hpp"
#include "screenview/locations/last_area.hpp"
#include "screenview/locations/rock_dark_boxes.hpp"

namespace screenview {

namespace {

using last_area::areaAmbience;
using last_area::layer;
using last_area::overlay;

constexpr const char* kMagnet = "magnet_item.png";

// ---- boxes, by location --------------------------------------------------------------------------

// The gas-mask overlay covers the play area and reaches one unit past it on every side.
constexpr Box kGasMaskBox = {0.000001, 1.000001, 0.00001, 1.000001};
constexpr double kGasMaskBleed = 1;

namespace boxes244 {
constexpr Box hallway = areaBox(0.30, 0.20, 0.70, 0.85);
}

namespace boxes245 {
constexpr Box door = areaBox(0.30, 0.10, 0.70, 0.90);
}

// The two open pages of the diary and of the journal.
namespace pages {
constexpr Box left = {0.10615, 1.97271, 0.0682, 1.07303};
constexpr Box right = {0.52615, 1.07271, 0.0682, 1.07303};
}  // namespace pages

namespace boxes248 {
constexpr Box map = areaBox(0.05, 0.05, 0.95, 0.95);
}

namespace boxes250 {
constexpr Box calendar = {0.0004, 1.0005, 0.0007, 1.00003};  // the whole play area
constexpr Box date = areaBox(0.20, 0.15, 0.80, 0.85);
}  // namespace boxes250

namespace boxes251 {
constexpr Box box = areaBox(0.25, 0.20, 0.75, 0.85);  // the toggle panel, later the spray inside
}

namespace boxes253 {
constexpr Box symbols = areaBox(0.15, 0.15, 0.85, 0.85);
}

namespace boxes255 {
constexpr Box hatch = areaBox(0.10, 0.10, 0.90, 0.95);
constexpr Box wheelLock = areaBox(0.40, 0.40, 0.60, 0.60);  // on the hatch, above it
constexpr Box gear = areaBox(0.40, 0.45, 0.60, 0.70);
}  // namespace boxes255

// The gas-mask overlay on the HUD layer, kept as its member `gasmask` while the player is in the gas
// hallway; 57 and 65 take it away again. Entering one step from the other finds it and adds none.
void showGasMask() {
    const auto& hud = screen().hud;
    if (!hud || hud->fields.has("gasmask")) return;
    auto mask = attachImgViewFromConstraints("gasmask_overlay.png", kGasMaskBox, hud, "gasmask");
    if (!mask) return;
    mask->x -= kGasMaskBleed;
    mask->y -= kGasMaskBleed;
    mask->width += 2 * kGasMaskBleed;
    mask->height += 2 * kGasMaskBleed;
    mask->toBack();  // above every location, below the HUD's buttons
}

// A paged view opens at its first page.
void openAtFirstPage(const engine::GroupRef& g) { g->fields.set("page", "page1"); }

// The puzzle-only close-ups 247, 252 and 256: nothing of their own but the puzzle.
void puzzleView(int location, const char* firstVisitKey, bool barAway) {
    auto g = beginLocation(location);
    areaAmbience(location);
    if (firstVisitKey) markFirstVisit(firstVisitKey);
    createPuzzle(g, location);
    if (barAway) putBarAway();
    endLocation(g);
}

}  // namespace

puzzles::Scene254Puzzle* magnetHatch() {
    return dynamic_cast<puzzles::Scene254Puzzle*>(puzzleOf(locationGroup(254), 254).get());
}

void scene254SpecialSceneTemp(double x, double y, const std::string& itemImage, int phase) {
    const auto hatch = puzzleAt(254);
    if (!hatch) {
        // 254 or its puzzle is gone: the registration has outlived it.
        inventory::setSpecialScene(false, {});
        return;
    }
    hatch->passArgument(x, y, itemImage, phase);
}

void loadSatchelUI() {}

// Location 244: the first step into the gas hallway.
void loadScene244() {
    auto g = beginLocation(244);
    areaAmbience(244);
    attachImageToGroup(g, "scene244.png");
    attachButtonViewFromConstraints(boxes244::hallway, HANDLER(scene244to245), g);
    showGasMask();
    endLocation(g);
}

// Location 245: the door at the end of the gas hallway, shut or open.
void loadScene245() {
    auto g = beginLocation(245);
    areaAmbience(245);
    attachImageToGroup(g, "scene245.png");
    // Always there, so that opening the door only has to show it.
    if (auto open = layer(g, "scene245_open"); open && stateIs("gasdoor", "closed")) open->alpha = 0;
    attachButtonViewFromConstraints(boxes245::door, HANDLER(scene245Door), g);
    showGasMask();
    endLocation(g);
}

// Location 246: the diary, open at its first page, with the maze card in it.
void loadScene246() {
    auto g = beginLocation(246);
    areaAmbience(246);
    openAtFirstPage(g);
    attachImageToGroupID(g, "scene246_page1.png", "scene246_page1");
    attachTextElementFromConstraints("scene246_page1_", boxes246::text, g, "scene246_page1_text");
    if (stateIs("mazecard", "no")) overlay(g, "scene246_mazecard", boxes246::mazecard);
    attachButtonViewFromConstraints(pages::left, HANDLER(scene246Page1), g);
    attachButtonViewFromConstraints(pages::right, HANDLER(scene246Page2), g);
    endLocation(g);
}

// Location 247: the wall document, drawn by the placed light bulbs.
void loadScene247() { puzzleView(247, nullptr, true); }

// Location 248: the tunnel map as the placed bulbs light it.
void loadScene248() {
    auto g = beginLocation(248);
    areaAmbience(248);
    if (stateIs("blacklightbulb", "placed")) {
        attachTextImageToGroup(g, "scene248_blacklight_");
    } else if (stateIs("normallightbulb", "placed")) {
        attachTextImageToGroup(g, "scene248_base_");
    } else {
        attachTextImageToGroup(g, "scene248_nolight_");
    }
    attachButtonViewFromConstraints(boxes248::map, HANDLER(scene248Map), g);
    endLocation(g);
}

// Location 249: the journal, open at its first page.
void loadScene249() {
    auto g = beginLocation(249);
    openAtFirstPage(g);
    attachImageToGroupID(g, "scene249_page1.png", "scene249_page1");
    attachTextElementFromConstraints("scene249_page1_text_", boxes249::text, g, "scene249_page1_text");
    attachButtonViewFromConstraints(pages::left, HANDLER(scene249Page1), g);
    attachButtonViewFromConstraints(pages::right, HANDLER(scene249Page2), g);
    putBarAway();
    endLocation(g);
}

// Location 250: the booth's calendar.
void loadScene250() {
    auto g = beginLocation(250);
    attachTextElementFromConstraints("scene250_", boxes250::calendar, g, "");
    attachButtonViewFromConstraints(boxes250::date, HANDLER(scene250Calendar), g);
    endLocation(g);
}

// Location 251: the box with the toggles, shut, or open with the cleaning spray.
void loadScene251() {
    auto g = beginLocation(251);
    areaAmbience(251);
    if (stateIs("windexbox", "closed")) {
        attachImageToGroup(g, "scene251_closed.png");
        if (stateIs("windexpressed", "yes")) layer(g, "scene251_pressed");
        attachButtonViewFromConstraints(boxes251::box, HANDLER(scene251to252), g);
    } else {
        const bool sprayThere = stateIs("cleaningsol", "no");
        attachImageToGroup(g, "scene251_open.png");
        if (sprayThere) {
            overlay(g, "scene251_cleaningsolution", boxes251::box);
            attachButtonViewFromConstraints(boxes251::box, HANDLER(scene251CleaningSolution), g);
        }
    }
    endLocation(g);
}

// Location 252: the panel of 36 toggles.
void loadScene252() { puzzleView(252, "windexboxseen", true); }

// Location 253: the box with symbols.
void loadScene253() {
    auto g = beginLocation(253);
    markFirstVisit("boxsymbolsseen");
    areaAmbience(253);
    attachImageToGroup(g, "scene253.png");
    attachButtonViewFromConstraints(boxes253::symbols, HANDLER(scene253Symbols), g);
    endLocation(g);
}

// Location 254: the magnet hatch. While it is shown, every drag of a bar item reports to it.
void loadScene254() {
    auto g = beginLocation(254);
    areaAmbience(254);
    inventory::setSpecialScene(true, scene254SpecialSceneTemp);
    markFirstVisit("magnetboxseen");
    createPuzzle(g, 254);
    // The magnet chosen in the bar before the move: the hatch hears it at once.
    if (screen().selectedItemName == kMagnet) scene254SetIsGoodItemPressed(true);
    endLocation(g);
}

// Location 255: the excavator lid, shut, or open on the last gear.
void loadScene255() {
    auto g = beginLocation(255);
    areaAmbience(255);
    if (stateIs("excavatorlid", "closed")) {
        attachImageToGroup(g, "scene255_closed.png");
        attachButtonViewFromConstraints(boxes255::hatch, HANDLER(scene255Hatch), g);
        attachButtonViewFromConstraints(boxes255::wheelLock, HANDLER(scene255to256), g);
    } else {
        const bool gearThere = stateIs("gear4", "no");
        attachImageToGroup(g, "scene255_open.png");
        if (gearThere) {
            overlay(g, "scene255_gear", boxes255::gear);
            attachButtonViewFromConstraints(boxes255::gear, HANDLER(scene255Gear), g);
        }
    }
    endLocation(g);
}

// Location 256: the excavator lid's six wheels.
void loadScene256() { puzzleView(256, "excavatorlidseen", false); }

}  // namespace screenview
