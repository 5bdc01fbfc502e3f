// Locations 179 to 190: the far shore of the frozen lake, reached in winter from the pond. The tent with
// the sleeping bag (179) and its corner with the matches (180), the walk across the ice (181, 182), the
// camp seen from the lake (183), the camp (184), the fireplace (185) and the frozen bucket beside it
// (186), which the fire thaws, the spot where a chest lies buried (187), its lock (188, a puzzle), and the
// path to the gondola station (189, 190).
#include <array>
#include <optional>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr const char* kFireLoop = "FIre_Loop";
// 186 shows the ice or snow it takes over from 185 only above this alpha: at or below it the knob
// counts as free.
constexpr double kKnobFreeAlpha = 0.1;

namespace boxes179 {
constexpr Box paper = areaBox(0.40, 0.66, 0.52, 0.78);
constexpr Box matches = areaBox(0.78, 0.80, 0.88, 0.90);
constexpr Box bag = areaBox(0.10, 0.50, 0.38, 0.92);
constexpr Box corner = areaBox(0.70, 0.40, 0.98, 0.96);
constexpr Box lantern = areaBox(0.44, 0.04, 0.56, 0.30);
}  // namespace boxes179

namespace boxes180 {
constexpr Box matches = areaBox(0.56, 0.70, 0.72, 0.84);
constexpr Box boots = areaBox(0.10, 0.40, 0.44, 0.92);
}  // namespace boxes180

namespace boxes181 {
constexpr Box onwards = areaBox(0.26, 0.30, 0.74, 0.90);
}

namespace boxes182 {
constexpr Box onwards = areaBox(0.26, 0.30, 0.74, 0.90);
}

namespace boxes183 {
constexpr Box hole = areaBox(0.60, 0.50, 0.68, 0.56);
constexpr Box fire = areaBox(0.44, 0.44, 0.50, 0.52);
constexpr Box wood = areaBox(0.44, 0.48, 0.50, 0.53);
constexpr Box camp = areaBox(0.30, 0.30, 0.74, 0.60);
constexpr Box toGondola = areaBox(0.80, 0.20, 0.98, 0.70);
}  // namespace boxes183

namespace boxes184 {
constexpr Box fire = areaBox(0.40, 0.50, 0.52, 0.66);
constexpr Box wood = areaBox(0.40, 0.60, 0.52, 0.68);
constexpr Box hole = areaBox(0.70, 0.70, 0.90, 0.84);
constexpr Box fireplace = areaBox(0.36, 0.46, 0.56, 0.74);
constexpr Box dugSpot = areaBox(0.66, 0.66, 0.94, 0.90);
constexpr Box tent = areaBox(0.02, 0.16, 0.32, 0.70);
}  // namespace boxes184

namespace boxes185 {
constexpr Box wood = areaBox(0.30, 0.46, 0.70, 0.80);
constexpr Box snow = areaBox(0.20, 0.40, 0.80, 0.90);
constexpr Box ice = areaBox(0.24, 0.44, 0.76, 0.86);
constexpr Box fire = areaBox(0.30, 0.20, 0.70, 0.80);
constexpr Box fireplace = areaBox(0.20, 0.30, 0.80, 0.92);
constexpr Box bucket = areaBox(0.82, 0.50, 0.98, 0.86);
}  // namespace boxes185

namespace boxes186 {
constexpr Box bucket = areaBox(0.20, 0.16, 0.80, 0.96);
constexpr Box knob = areaBox(0.44, 0.50, 0.56, 0.62);
constexpr Box ice = areaBox(0.28, 0.30, 0.72, 0.70);
constexpr Box snow = areaBox(0.24, 0.20, 0.76, 0.50);
}  // namespace boxes186

namespace boxes187 {
constexpr Box knob = areaBox(0.46, 0.50, 0.54, 0.58);
constexpr Box paper = areaBox(0.36, 0.40, 0.50, 0.52);
constexpr Box books = areaBox(0.54, 0.40, 0.70, 0.56);
constexpr Box chest = areaBox(0.30, 0.34, 0.74, 0.48);
constexpr Box lock = areaBox(0.44, 0.48, 0.58, 0.62);
constexpr Box ground = areaBox(0.10, 0.64, 0.90, 0.96);
}  // namespace boxes187

namespace boxes188 {
// The empty socket of the first knob: the same box as the puzzle's hot spot for that knob, beneath it.
constexpr Box socket{0.1903, 2.80871, 0.35787, 1.60588};
}

namespace boxes189 {
constexpr Box onwards = areaBox(0.30, 0.24, 0.70, 0.90);
}

namespace boxes190 {
// The gondola at each of its four stops along the cable.
constexpr std::array<Box, 4> gondola = {areaBox(0.08, 0.10, 0.24, 0.34), areaBox(0.30, 0.24, 0.48, 0.50),
                                        areaBox(0.54, 0.36, 0.74, 0.64), areaBox(0.76, 0.46, 0.98, 0.80)};
constexpr Box crank = areaBox(0.04, 0.66, 0.22, 0.92);
constexpr Box mechanism = areaBox(0.02, 0.62, 0.26, 0.96);
}  // namespace boxes190

// The burning fire of one location: its picture, the wood over it, and the flames' sprite over both.
struct FireBuilder {
    int location;
    const char* fire;
    double fireAlpha;  // 0: the picture flickers instead
    const char* wood;  // nullptr: none
    Box fireBox, woodBox;
    SheetSprite flames;
    double flamesAlpha;
};
const FireBuilder kCampFire183{183,
                               "scene183_fire",
                               0.95,
                               "scene183_wood",
                               boxes183::fire,
                               boxes183::wood,
                               {"scene183_fire__sheet.png", 24, 22, 53, 3000, 0, "scene183_fire_anim"},
                               0.85};
const FireBuilder kCampFire184{184,
                               "scene184_fire",
                               0.95,
                               "scene184_wood",
                               boxes184::fire,
                               boxes184::wood,
                               {"scene184_fire__sheet.png", 52, 36, 53, 3000, 0, "scene184_fire_anim"},
                               0.85};
const FireBuilder kFireplace185{185,
                                "scene185_fire",
                                0,
                                nullptr,
                                boxes185::fire,
                                {},
                                {"scene185_fire_sheet.png", 110, 121, 51, 3000, 0, "scene185_fire_anim"},
                                1};
constexpr double kFireFlickerMin = 0.8, kFireFlickerMax = 0.99;

void loadFire(const FireBuilder& b) {
    auto g = locationGroup(b.location);
    if (!g) return;
    auto fire = attachOverlay(b.fire, b.fireBox, g);
    if (b.fireAlpha > 0) {
        if (fire) fire->alpha = b.fireAlpha;
    } else {
        flickerLightsFlame(g, b.fire, kFireFlickerMin, kFireFlickerMax);
    }
    if (b.wood) attachOverlay(b.wood, b.woodBox, g);
    if (auto flames = playSheetSprite(g, b.flames, b.fireBox)) flames->alpha = b.flamesAlpha;
}

void fireLoop() {
    if (!sounds().isLoopPlaying()) sounds().playLoopSound(kFireLoop);
}

bool burning() { return stateIs("firewood", "ignite"); }

// The alpha of a picture still in the group of the location just left, when it is there and above the
// threshold.
std::optional<double> carriedAlpha(int from, const char* field, double above) {
    auto o = objectById(locationGroup(from), field);
    if (!o || !(o->alpha > above)) return std::nullopt;
    return o->alpha;
}

// The thaw taken over from the neighbour: the picture at the alpha it had reached, fading on.
void carryThaw(const engine::GroupRef& g, int from, const char* fromField, double above, const char* stem,
               Box box, void (*thaw)()) {
    const auto alpha = carriedAlpha(from, fromField, above);
    if (!alpha) return;
    if (auto o = attachOverlay(stem, box, g)) o->alpha = *alpha;
    thaw();
}

}  // namespace

void scene183LoadFire() { loadFire(kCampFire183); }
void scene184LoadFire() { loadFire(kCampFire184); }
void scene185LoadFire() { loadFire(kFireplace185); }

// Location 179: the tent with the sleeping bag, the paper under it and a lantern.
void loadScene179() {
    auto g = beginLocation(179);
    playAmbience(kOutdoorAmbience);
    if (stateIs("sleeping_bag", "moved")) {
        attachImageToGroupID(g, "scene179_moved.png", "scene179_moved");
        if (stateIs("paper4", "no")) attachOverlay("scene179_paper", boxes179::paper, g);
    } else {
        attachImageToGroupID(g, "scene179_cover.png", "scene179_base");
    }
    if (stateIs("matches", "no")) attachOverlay("scene179_matches", boxes179::matches, g);
    attachButtonViewFromConstraints(boxes179::bag, HANDLER(scene179Bed), g);
    attachButtonViewFromConstraints(boxes179::corner, HANDLER(scene179to180), g);
    attachButtonViewFromConstraints(boxes179::paper, HANDLER(scene179Paper), g);
    attachButtonViewFromConstraints(boxes179::lantern, HANDLER(scene179Lantern), g);
    endLocation(g);
}

// Location 180: the tent's corner with the boots and the matches.
void loadScene180() {
    auto g = beginLocation(180);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene180.png");
    if (stateIs("matches", "no")) attachOverlay("scene180_matches", boxes180::matches, g);
    attachButtonViewFromConstraints(boxes180::boots, HANDLER(scene180Boots), g);
    attachButtonViewFromConstraints(boxes180::matches, HANDLER(scene180Matches), g);
    endLocation(g);
}

// Location 181: on the ice of the frozen lake.
void loadScene181() {
    auto g = beginLocation(181);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene181.png");
    attachButtonViewFromConstraints(boxes181::onwards, HANDLER(scene181to182), g);
    endLocation(g);
}

// Location 182: further across the ice.
void loadScene182() {
    auto g = beginLocation(182);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene182.png");
    attachButtonViewFromConstraints(boxes182::onwards, HANDLER(scene182to183), g);
    endLocation(g);
}

// Location 183: the camp seen from across the lake.
void loadScene183() {
    auto g = beginLocation(183);
    playAmbience(kOutdoorAmbience);
    markFirstVisit("acrosslakeseen");
    attachImageToGroup(g, "scene183.png");
    if (stateIs("hole", "yes")) attachOverlay("scene183_hole", boxes183::hole, g);
    if (burning()) {
        scene183LoadFire();
    } else if (stateIs("firewood", "placed")) {
        attachOverlay("scene183_wood", boxes183::wood, g);
    }
    attachButtonViewFromConstraints(boxes183::camp, HANDLER(scene183to184), g);
    attachButtonViewFromConstraints(boxes183::toGondola, HANDLER(scene183to189), g);
    endLocation(g);
}

// Location 184: the camp.
void loadScene184() {
    auto g = beginLocation(184);
    playAmbience(kOutdoorAmbience);
    markFirstVisit("campseen");
    attachImageToGroup(g, "scene184.png");
    if (burning()) {
        scene184LoadFire();
    } else if (stateIs("firewood", "placed")) {
        attachOverlay("scene184_wood", boxes184::wood, g);
    }
    if (stateIs("hole", "yes"))
        attachOverlay(stateIs("camp_box", "locked") ? "scene184_hole_closed" : "scene184_hole_open",
                      boxes184::hole, g);
    attachButtonViewFromConstraints(boxes184::fireplace, HANDLER(scene184to185), g);
    attachButtonViewFromConstraints(boxes184::dugSpot, HANDLER(scene184to187), g);
    attachButtonViewFromConstraints(boxes184::tent, HANDLER(scene184to179), g);
    endLocation(g);
}

// Location 185: the fireplace, frozen over until the fire burns. Straight from the bucket (186) the ice
// and snow go on thawing from where they were; entered any other way the fire burns clear.
void loadScene185() {
    auto g = beginLocation(185);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene185.png");
    if (burning()) {
        fireLoop();
        carryThaw(g, 186, "scene186_ice", 0, "scene185_ice", boxes185::ice, scene185TransitionIce);
        carryThaw(g, 186, "scene186_snow", 0, "scene185_snow", boxes185::snow, scene185TransitionSnow);
        scene185LoadFire();
    } else {
        if (stateIs("firewood", "placed")) {
            if (stateIs("lighter_fluid", "placed")) {
                attachOverlay("scene185_wood_sprayed", boxes185::wood, g);
            } else {
                attachOverlay("scene185_wood", boxes185::wood, g);
            }
        }
        attachOverlay("scene185_snow", boxes185::snow, g);
        attachOverlay("scene185_ice", boxes185::ice, g);
    }
    attachButtonDragViewFromConstraints(boxes185::fireplace, HANDLER(scene185Fireplace), g);
    attachButtonViewFromConstraints(boxes185::bucket, HANDLER(scene185to186), g);
    endLocation(g);
}

// Location 186: the bucket of frozen water beside the fire, with the knob inside. Straight from the
// fireplace it takes over the thaw, but only ice or snow above the knob's free alpha.
void loadScene186() {
    auto g = beginLocation(186);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene186.png");
    attachButtonViewFromConstraints(boxes186::bucket, HANDLER(scene186Bucket), g);
    if (burning()) {
        fireLoop();
        attachImageToGroupID(g, "scene186_fire.png", "scene186_fire");
        flickerLightsFlame(g, "scene186_fire", 0.68, 1);
        if (stateIs("camp_box_knob", "no")) {
            attachOverlay("scene186_knob", boxes186::knob, g);
            attachButtonViewFromConstraints(boxes186::knob, HANDLER(scene186Knob), g);
        }
        carryThaw(g, 185, "scene185_ice", kKnobFreeAlpha, "scene186_ice", boxes186::ice,
                  scene186TransitionIce);
        carryThaw(g, 185, "scene185_snow", kKnobFreeAlpha, "scene186_snow", boxes186::snow,
                  scene186TransitionSnow);
    } else {
        attachOverlay("scene186_ice", boxes186::ice, g);
        attachOverlay("scene186_snow", boxes186::snow, g);
    }
    endLocation(g);
}

// Location 187: the spot where the chest lies buried. The chest, its lock and the ground lie over the
// books and the paper and let a tap through when they do not act.
void loadScene187() {
    auto g = beginLocation(187);
    playAmbience(kOutdoorAmbience);
    markFirstVisit("dugspotseen");
    if (!stateIs("hole", "yes")) {
        attachImageToGroupID(g, "scene187.png", "scene187_base");
    } else if (stateIs("camp_box", "locked")) {
        attachImageToGroup(g, "scene187_dug_closed.png");
        if (stateIs("camp_box_knob", "placed")) attachOverlay("scene187_knob", boxes187::knob, g);
    } else {
        attachImageToGroup(g, "scene187_dug_open.png");
        if (stateIs("paper2", "no")) attachOverlay("scene187_paper", boxes187::paper, g);
        attachButtonViewFromConstraints(boxes187::books, HANDLER(scene187Books), g);
        attachButtonViewFromConstraints(boxes187::paper, HANDLER(scene187Paper), g);
    }
    attachButtonViewFromConstraints(boxes187::chest, HANDLER(scene187Locked), g);
    attachButtonViewFromConstraints(boxes187::lock, HANDLER(scene187to188), g);
    attachButtonDragViewFromConstraints(boxes187::ground, HANDLER(scene187Dig), g);
    endLocation(g);
}

// Location 188: the chest's lock. The bar stays out until the knob is set, so that it can be dropped.
void loadScene188() {
    auto g = beginLocation(188);
    playAmbience(kOutdoorAmbience);
    attachButtonDragViewFromConstraints(boxes188::socket, HANDLER(scene188KnobSpot), g);
    createPuzzle(g, 188);
    if (stateIs("camp_box_knob", "placed")) putBarAway();
    endLocation(g);
}

// Location 189: the path to the gondola.
void loadScene189() {
    auto g = beginLocation(189);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene189.png");
    attachButtonViewFromConstraints(boxes189::onwards, HANDLER(scene189to190), g);
    endLocation(g);
}

// Location 190: the gondola station; the gondola hangs at its stop along the cable.
void loadScene190() {
    auto g = beginLocation(190);
    playAmbience(kOutdoorAmbience);
    markFirstVisit("gondalaseen");
    attachImageToGroup(g, "scene190.png");
    const int stop = gondolaStop();
    const Box gondola = boxes190::gondola[stop - 1];
    attachImgViewFromConstraints("scene190_gondala" + std::to_string(stop) + ".png", gondola, g,
                                 "scene190_gondala");
    if (stateIs("crank", "placed")) attachOverlay("scene190_crank", boxes190::crank, g);
    attachButtonViewFromConstraints(gondola, HANDLER(scene190to191), g);
    attachButtonViewFromConstraints(boxes190::mechanism, HANDLER(scene190to192), g);
    endLocation(g);
}

}  // namespace screenview
