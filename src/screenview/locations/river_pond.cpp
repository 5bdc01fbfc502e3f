// Locations 153 to 158: into the river valley. The river below the sewer exit (153, where act "2_1"
// begins), the fork of the valley paths (154), the path to the pond (155), the pond shore (156), the dock
// with the tackle box and the key in the water (157, summer only) and the tackle box's lock (158).
#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr const char* kRiverLoop = "RiverLoop";
constexpr int kPondFrames = 34;
constexpr double kPondFrameMs = 50;
constexpr int kPondFirstFrame = 2;  // frame 1 is first shown after the first wrap

namespace boxes153 {
constexpr Box riverNear = areaBox(0.02, 0.66, 0.50, 0.98);
constexpr Box riverFar = areaBox(0.52, 0.60, 0.98, 0.84);
constexpr Box path = areaBox(0.56, 0.22, 0.86, 0.56);
constexpr Box river1 = areaBox(0.04, 0.70, 0.48, 0.96);  // the two running stretches
constexpr Box river2 = areaBox(0.54, 0.62, 0.96, 0.82);
}  // namespace boxes153

namespace boxes154 {
constexpr Box leftPath = areaBox(0.04, 0.30, 0.44, 0.92);
constexpr Box rightPath = areaBox(0.56, 0.30, 0.96, 0.92);
}  // namespace boxes154

namespace boxes155 {
constexpr Box ahead = areaBox(0.30, 0.30, 0.70, 0.92);
}

namespace boxes156 {
constexpr Box pond = areaBox(0, 0.52, 1, 1);          // the water surface, the full width
constexpr Box box = areaBox(0.62, 0.46, 0.80, 0.62);  // the tackle box on the dock
constexpr Box string = areaBox(0.66, 0.48, 0.74, 0.56);
constexpr Box key = areaBox(0.56, 0.58, 0.62, 0.64);
constexpr Box dock = areaBox(0.56, 0.40, 0.86, 0.70);
constexpr Box shore = areaBox(0.04, 0.20, 0.46, 0.50);
// Winter: the frozen dock and the ice, in boxes of their own.
constexpr Box frozenDock = areaBox(0.58, 0.36, 0.88, 0.66);
constexpr Box ice = areaBox(0.04, 0.70, 0.96, 0.98);
}  // namespace boxes156

namespace boxes157 {
constexpr Box pond = areaBox(0, 0.60, 1, 1);
constexpr Box box = areaBox(0.30, 0.20, 0.70, 0.52);  // open or closed, the tackle box
constexpr Box string = areaBox(0.40, 0.28, 0.56, 0.40);
constexpr Box lid = areaBox(0.30, 0.20, 0.70, 0.38);
constexpr Box dials = areaBox(0.42, 0.40, 0.58, 0.52);
constexpr Box keyInWater = areaBox(0.20, 0.78, 0.30, 0.86);
constexpr Box keyInWaterSpot = areaBox(0.16, 0.74, 0.34, 0.90);  // a little larger than the key
constexpr Box keyOutWater = areaBox(0.74, 0.56, 0.84, 0.62);     // the key on the dock
}  // namespace boxes157

void riverLoop() { sounds().playLoopSound(kRiverLoop); }

std::string pondFrameField(int location, int n) {
    return "scene" + std::to_string(location) + "_waterframe_" + std::to_string(n);
}

void loadPondFrames(int location, Box box) {
    auto g = locationGroup(location);
    if (!g) return;
    const std::string prefix = "scene" + std::to_string(location) + "_pondframe_";
    for (int n = 1; n <= kPondFrames; ++n) {
        if (auto frame = attachImgViewFromConstraints(prefix + std::to_string(n) + ".png", box, g,
                                                      pondFrameField(location, n)))
            frame->alpha = 0;
    }
}

// One step of a pond loop. It keeps no timer: it ends at its first step once the slot holds no group
// with its frames (the location was torn down, or another location of the slot stands there).
void pondStep(int location, int k) {
    int previous = k - 1;
    if (k > kPondFrames) {
        previous = kPondFrames;
        k = 1;
    }
    auto g = locationGroup(location);
    if (!g) return;
    auto frame = objectById(g, pondFrameField(location, k));
    if (!frame) return;
    if (auto prev = objectById(g, pondFrameField(location, previous))) prev->alpha = 0;
    frame->alpha = 1;
    after(kPondFrameMs, [location, k] { pondStep(location, k + 1); });
}

// The river's two running stretches, by season.
constexpr SheetSprite kRiver1Summer{
    "scene153_river1_summer_sheet.png", 110, 45, 44, 3500, 0, "scene153_river1_anim"};
constexpr SheetSprite kRiver2Summer{
    "scene153_river2_summer_sheet.png", 75, 52, 49, 3200, 0, "scene153_river2_anim"};
constexpr SheetSprite kRiver1Winter{
    "scene153_river1_winter_sheet.png", 151, 64, 40, 2800, 0, "scene153_river1_anim"};
constexpr SheetSprite kRiver2Winter{
    "scene153_river2_winter_sheet.png", 84, 64, 40, 3200, 0, "scene153_river2_anim"};

}  // namespace

void loadScene156WaterAnim() { loadPondFrames(156, boxes156::pond); }
void loadScene157WaterAnim() { loadPondFrames(157, boxes157::pond); }
void scene156StartWaterAnim(int k) { pondStep(156, k); }
void scene157StartWaterAnim(int k) { pondStep(157, k); }

// Location 153: the river below the sewer exit; there is no way back into the sewers.
void loadScene153() {
    auto g = beginLocation(153);
    applyActChange(153);
    playAmbience(kOutdoorAmbience);
    riverLoop();
    if (inWinter()) {
        attachImageToGroup(g, "scene153_winter.png");
        playSheetSprite(g, kRiver1Winter, boxes153::river1);
        playSheetSprite(g, kRiver2Winter, boxes153::river2);
    } else {
        attachImageToGroup(g, "scene153.png");
        playSheetSprite(g, kRiver1Summer, boxes153::river1);
        playSheetSprite(g, kRiver2Summer, boxes153::river2);
    }
    attachButtonViewFromConstraints(boxes153::riverNear, HANDLER(scene153River), g);
    attachButtonViewFromConstraints(boxes153::riverFar, HANDLER(scene153River), g);
    attachButtonViewFromConstraints(boxes153::path, HANDLER(scene153to154), g);
    hideBackArrow();
    endLocation(g);
}

// Location 154: the fork of the valley paths; the back arrow returns to the river.
void loadScene154() {
    auto g = beginLocation(154);
    riverLoop();
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, inWinter() ? "scene154_winter.png" : "scene154.png");
    attachButtonViewFromConstraints(boxes154::leftPath, HANDLER(scene154to159), g);
    attachButtonViewFromConstraints(boxes154::rightPath, HANDLER(scene154to160), g);
    showBackArrow();
    endLocation(g);
}

// Location 155: the path to the pond.
void loadScene155() {
    auto g = beginLocation(155);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, inWinter() ? "scene155_winter.png" : "scene155.png");
    attachButtonViewFromConstraints(boxes155::ahead, HANDLER(scene155to156), g);
    endLocation(g);
}

// Location 156: the pond shore with the tackle box on the dock; frozen in winter, when the shore leads
// across the ice.
void loadScene156() {
    auto g = beginLocation(156);
    playAmbience(kOutdoorAmbience);
    markFirstVisit("fishingboxseen");
    if (inWinter()) {
        attachImageToGroup(g, "scene156_winter.png");
        attachButtonViewFromConstraints(boxes156::frozenDock, HANDLER(scene156to157), g);
        attachButtonViewFromConstraints(boxes156::ice, HANDLER(scene156Shore), g);
        endLocation(g);
        return;
    }
    attachImageToGroup(g, "scene156.png");
    loadScene156WaterAnim();
    if (stateIs("fishing_box", "open")) {
        attachOverlay("scene156_open", boxes156::box, g);
        if (stateIs("fishing_string", "no")) attachOverlay("scene156_string", boxes156::string, g);
    } else {
        attachOverlay("scene156_closed", boxes156::box, g);
    }
    if (stateIs("water_key", "outwater")) attachOverlay("scene156_key", boxes156::key, g);
    scene156StartWaterAnim(kPondFirstFrame);
    attachButtonViewFromConstraints(boxes156::dock, HANDLER(scene156to157), g);
    attachButtonViewFromConstraints(boxes156::shore, HANDLER(scene156Shore), g);
    endLocation(g);
}

// Location 157: the dock with the tackle box and the key in the pond (reached only in summer).
void loadScene157() {
    auto g = beginLocation(157);
    playAmbience(kOutdoorAmbience);
    attachImageToGroup(g, "scene157.png");
    loadScene157WaterAnim();
    const bool boxOpen = stateIs("fishing_box", "open");
    const bool stringThere = boxOpen && stateIs("fishing_string", "no");
    if (boxOpen) {
        attachOverlay("scene157_open", boxes157::box, g);
        if (stringThere) attachOverlay("scene157_string", boxes157::string, g);
    } else {
        attachOverlay("scene157_closed", boxes157::box, g);
    }
    const std::string key = state("water_key");
    if (key == "outwater") {
        attachOverlay("scene157_key_outwater", boxes157::keyOutWater, g);
    } else if (key == "inwater") {
        if (auto k = attachOverlay("scene157_key_inwater", boxes157::keyInWater, g)) k->alpha = 0.8;
    }
    scene157StartWaterAnim(kPondFirstFrame);

    if (boxOpen) {
        attachButtonViewFromConstraints(boxes157::box, HANDLER(scene157FishingSupplies), g);
        if (stringThere) attachButtonViewFromConstraints(boxes157::string, HANDLER(scene157String), g);
    } else {
        attachButtonViewFromConstraints(boxes157::lid, HANDLER(scene157FishingBox), g);
        attachButtonViewFromConstraints(boxes157::dials, HANDLER(scene157to158), g);
    }
    if (key == "inwater")
        attachButtonDragViewFromConstraints(boxes157::keyInWaterSpot, HANDLER(scene157KeyInWater), g);
    attachButtonViewFromConstraints(boxes157::keyOutWater, HANDLER(scene157KeyOutWater), g);
    endLocation(g);
}

// Location 158: the tackle box's lock.
void loadScene158() {
    auto g = beginLocation(158);
    playAmbience(kOutdoorAmbience);
    createPuzzle(g, 158);
    putBarAway();
    endLocation(g);
}

}  // namespace screenview
