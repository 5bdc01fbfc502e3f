// Locations 98 to 108: the vent tunnels behind the pressure door (101, 98, 108), the junction with a
// traffic light and its close-up (99, 100), the dripping oil pipe and the drip spot (102, 103), the
// booth and the parking area behind the fence (104, 105), the gate controller room (106) and its memory
// lock (107). The traffic lights take their phase from the wall clock.
#include <cmath>
#include <memory>
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// The loop channel carries one drip at a time: 102's quiet one or 103's close one.
void loopDrip(const char* name) {
    sounds().cancelLoopSound();
    sounds().playLoopSound(name);
}

// 103's oil streams: 54 frames stepped every 50 ms.
constexpr int kOilFrames = 54;
constexpr double kOilStepMs = 50;
constexpr double kOilSequenceMs = 4000;  // the sequences' own time; the stepping does not use it
constexpr double kBucketOilAlpha = 0.65;
constexpr int kStageLampCount = 3;

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes98 {
constexpr Box toJunction = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes98

// The lamps of a traffic light: green, yellow, red, in the ordinary and the colour-blind art.
struct LampBoxes {
    Box plain[3];
    Box colourBlind[3];
};

namespace boxes99 {
constexpr Box toCloseUp = areaBox(0.44, 0.14, 0.58, 0.40);  // the traffic light, ahead
constexpr Box toDrip = areaBox(0.02, 0.26, 0.30, 0.90);
constexpr Box toCabinWay = areaBox(0.70, 0.26, 0.98, 0.90);
constexpr Box lights[] = {areaBox(0.18, 0.00, 0.30, 0.10), areaBox(0.70, 0.00, 0.82, 0.10)};
constexpr LampBoxes lamps = {
    {areaBox(0.48, 0.32, 0.54, 0.37), areaBox(0.48, 0.25, 0.54, 0.30), areaBox(0.48, 0.18, 0.54, 0.23)},
    {areaBox(0.47, 0.31, 0.55, 0.38), areaBox(0.47, 0.24, 0.55, 0.31), areaBox(0.47, 0.17, 0.55, 0.24)},
};
}  // namespace boxes99

namespace boxes100 {
constexpr Box trafficLight = areaBox(0.34, 0.08, 0.66, 0.92);
constexpr LampBoxes lamps = {
    {areaBox(0.42, 0.64, 0.58, 0.84), areaBox(0.42, 0.40, 0.58, 0.60), areaBox(0.42, 0.16, 0.58, 0.36)},
    {areaBox(0.40, 0.62, 0.60, 0.86), areaBox(0.40, 0.38, 0.60, 0.62), areaBox(0.40, 0.14, 0.60, 0.38)},
};
}  // namespace boxes100

namespace boxes101 {
constexpr Box toCorridor = areaBox(0.02, 0.24, 0.40, 0.90);
constexpr Box toTunnels = areaBox(0.60, 0.24, 0.98, 0.90);
constexpr Box lights[] = {areaBox(0.10, 0.00, 0.22, 0.10), areaBox(0.44, 0.00, 0.56, 0.10),
                          areaBox(0.78, 0.00, 0.90, 0.10)};
}  // namespace boxes101

namespace boxes102 {
constexpr Box bucket = areaBox(0.44, 0.74, 0.58, 0.92);
constexpr Box stream = areaBox(0.48, 0.10, 0.54, 0.80);  // from the pipe to the floor
constexpr Box bucketStream = areaBox(0.49, 0.10, 0.53, 0.78);
constexpr Box fence = areaBox(0.62, 0.10, 0.98, 0.96);
constexpr Box toDripSpot = areaBox(0.38, 0.50, 0.62, 0.94);
constexpr Box dripping = areaBox(0.38, 0.02, 0.62, 0.48);
constexpr Box toBooth = areaBox(0.64, 0.20, 0.98, 0.90);
constexpr Box lights[] = {areaBox(0.10, 0.00, 0.22, 0.10), areaBox(0.74, 0.00, 0.86, 0.10)};
}  // namespace boxes102

namespace boxes104 {
constexpr Box plate = areaBox(0.10, 0.70, 0.30, 0.86);  // the sewer plate seen through the fence
constexpr Box fence = areaBox(0.02, 0.20, 0.50, 0.92);
constexpr Box toControlRoom = areaBox(0.60, 0.20, 0.90, 0.90);
constexpr Box lights[] = {areaBox(0.20, 0.00, 0.32, 0.10), areaBox(0.56, 0.00, 0.66, 0.08),
                          areaBox(0.80, 0.00, 0.90, 0.08)};
}  // namespace boxes104

namespace boxes105 {
constexpr Box plate = areaBox(0.36, 0.70, 0.64, 0.90);
constexpr Box fence = areaBox(0.04, 0.10, 0.96, 0.94);
constexpr Box collapse = areaBox(0.02, 0.20, 0.30, 0.80);
constexpr Box toPlate = areaBox(0.34, 0.60, 0.66, 0.94);
constexpr Box lights[] = {areaBox(0.20, 0.00, 0.32, 0.10), areaBox(0.68, 0.00, 0.80, 0.10)};
}  // namespace boxes105

namespace boxes106 {
constexpr Box gears[] = {areaBox(0.60, 0.30, 0.66, 0.38), areaBox(0.66, 0.32, 0.72, 0.40),
                         areaBox(0.72, 0.30, 0.78, 0.38), areaBox(0.78, 0.32, 0.84, 0.40)};
constexpr Box complete = areaBox(0.58, 0.26, 0.86, 0.44);
constexpr Box stageLamps[] = {areaBox(0.30, 0.20, 0.34, 0.24), areaBox(0.36, 0.20, 0.40, 0.24),
                              areaBox(0.42, 0.20, 0.46, 0.24)};
constexpr LampBoxes lamps = {
    {areaBox(0.20, 0.32, 0.24, 0.36), areaBox(0.20, 0.27, 0.24, 0.31), areaBox(0.20, 0.22, 0.24, 0.26)},
    {areaBox(0.20, 0.32, 0.24, 0.36), areaBox(0.20, 0.27, 0.24, 0.31), areaBox(0.20, 0.22, 0.24, 0.26)},
};
constexpr Box sign = areaBox(0.28, 0.06, 0.50, 0.16);
constexpr Box folders = areaBox(0.02, 0.40, 0.18, 0.80);
constexpr Box papers = areaBox(0.20, 0.70, 0.44, 0.92);
constexpr Box newspaper = areaBox(0.30, 0.74, 0.42, 0.88);  // on the papers
constexpr Box toBoard = areaBox(0.56, 0.24, 0.88, 0.46);
constexpr Box toLock = areaBox(0.26, 0.18, 0.50, 0.40);
}  // namespace boxes106

namespace boxes108 {
constexpr Box toCave = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes108

// ---- clock traffic lights ----------------------------------------------------------------------

using TrafficLightUpdater = void (*)(long long second);

// When the memory lock is solved: the three lamps (colour-blind art while "cb" is "on"), the build's
// clock time in `time`, and the updater started at that second. The updater keeps the lamps in phase
// with the clock, so every traffic light shows the same colour at the same moment.
void startTrafficLights(int location, const LampBoxes& boxes, const engine::GroupRef& g,
                        TrafficLightUpdater update) {
    const std::string stem = "scene" + std::to_string(location) + "_";
    const bool colourBlind = stateIs("cb", "on");
    const char* colours[] = {"greenlight", "yellowlight", "redlight"};
    for (int i = 0; i < 3; ++i) {
        const std::string id = stem + colours[i];
        attachImgViewFromConstraints(id + (colourBlind ? "_cb.png" : ".png"),
                                     colourBlind ? boxes.colourBlind[i] : boxes.plain[i], g, id);
    }
    const double second = std::floor(engine::wallClock().seconds());
    g->fields.set("time", second);
    update(static_cast<long long>(second));
}

void setClockTime(const engine::GroupRef& g) {
    g->fields.set("time", std::floor(engine::wallClock().seconds()));
}

bool lightsRun() { return stateIs("mempuzzle", "3"); }

// ---- 103's oil streams --------------------------------------------------------------------------

// The free stream of 102, or the one falling into the bucket; both run without end.
const SheetSprite kDripStream{"scene102_oil_sheet.png", 50, 176, 55, 3000, 0, "scene102_oil_anim"};
const SheetSprite kDripIntoBucket{"scene102_bucket_oil_sheet.png", 37, 176, 65, 4000, 0, "scene102_oil_anim"};
// The two streams of 103, stepped by hand.
const SheetSprite kOilOnFloor{"scene103_oil__sheet.png", 62, 129, kOilFrames, kOilSequenceMs, 1,
                              "scene103_oil_anim"};
const SheetSprite kOilIntoBucket{"scene103_oil_bucket_sheet.png", 39, 97, kOilFrames, kOilSequenceMs, 1,
                                 "scene103_oil_bucket_anim"};

// One step for the group it was started for; it ends once that group is gone.
void stepOilStream(const std::weak_ptr<engine::Group>& weak, int frame) {
    auto g = weak.lock();
    if (!g || g->isRemoved() || locationGroup(103) != g) return;
    const bool intoBucket = stateIs("bucket", "placed");
    auto bucketStream = objectById(g, "scene103_oil_bucket_anim");
    auto floorStream = objectById(g, "scene103_oil_anim");
    if (bucketStream) bucketStream->alpha = intoBucket ? 1 : 0;
    if (floorStream) floorStream->alpha = intoBucket ? 0 : 1;
    auto shown = std::dynamic_pointer_cast<engine::Sprite>(intoBucket ? bucketStream : floorStream);
    if (!shown) return;
    shown->setFrame(frame);
    const int next = frame >= kOilFrames ? 1 : frame + 1;
    after(kOilStepMs, [weak, next] { stepOilStream(weak, next); });
}

}  // namespace

// Location 98: a vent corridor.
void loadScene98() {
    auto g = beginLocation(98);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene98.png");
    attachImgViewFromConstraints("scene98_light.png", boxes98::light, g, "scene98_light");
    attachButtonViewFromConstraints(boxes98::toJunction, HANDLER(scene98to99), g);
    flickerLights(g, "scene98_light", 0.05, 0.94);
    endLocation(g);
}

// Location 99: the tunnel junction with a traffic light.
void loadScene99() {
    auto g = beginLocation(99);
    playAmbience(kVentTunnelAmbience);
    setClockTime(g);
    attachImageToGroup(g, "scene99.png");
    if (stateIs("cb", "on")) attachImageToGroup(g, "scene99_cb.png");
    attachImgViewFromConstraints("scene99_light1.png", boxes99::lights[0], g, "scene99_light1");
    attachImgViewFromConstraints("scene99_light2.png", boxes99::lights[1], g, "scene99_light2");
    if (lightsRun()) startTrafficLights(99, boxes99::lamps, g, scene99UpdateTrafficLights);
    attachButtonViewFromConstraints(boxes99::toCloseUp, HANDLER(scene99to100), g);
    attachButtonViewFromConstraints(boxes99::toDrip, HANDLER(scene99to102), g);
    attachButtonViewFromConstraints(boxes99::toCabinWay, HANDLER(scene99to108), g);
    flickerLights(g, "scene99_light1", 0.05, 0.8);
    flickerLights(g, "scene99_light2", 0.05, 0.95);
    endLocation(g);
}

// Location 100: close-up of the traffic light.
void loadScene100() {
    auto g = beginLocation(100);
    playAmbience(kVentTunnelAmbience);
    setClockTime(g);
    if (lightsRun()) markFirstVisit("trafficlightseen");
    attachImageToGroup(g, "scene100.png");
    if (stateIs("cb", "on")) attachImageToGroup(g, "scene100_cb.png");
    if (lightsRun()) startTrafficLights(100, boxes100::lamps, g, scene100UpdateTrafficLights);
    attachButtonViewFromConstraints(boxes100::trafficLight, HANDLER(scene100TrafficLight), g);
    endLocation(g);
}

// Location 101: the vent hall behind the pressure door.
void loadScene101() {
    auto g = beginLocation(101);
    playAmbience(kVentTunnelAmbience);
    fadeAmbienceChannel(kPowerRoomAmbience.channel);
    attachImageToGroup(g, "scene101.png");
    for (int i = 0; i < 3; ++i) {
        const std::string id = "scene101_light" + std::to_string(i + 1);
        attachImgViewFromConstraints(id + ".png", boxes101::lights[i], g, id);
    }
    attachButtonViewFromConstraints(boxes101::toCorridor, HANDLER(scene101to98), g);
    attachButtonViewFromConstraints(boxes101::toTunnels, HANDLER(scene101to118), g);
    for (int i = 1; i <= 3; ++i) flickerLights(g, "scene101_light" + std::to_string(i), 0.01, 0.99);
    endLocation(g);
}

// Location 102: the dripping oil pipe beside the fence.
void loadScene102() {
    auto g = beginLocation(102);
    playAmbience(kVentTunnelAmbience);
    loopDrip("DrippingOilQuiet");
    attachImageToGroup(g, "scene102.png");
    engine::Ref<engine::Sprite> stream;
    if (stateIs("bucket", "placed")) {
        attachImgViewFromConstraints("scene102_bucket.png", boxes102::bucket, g, "scene102_bucket");
        stream = attachSheetSprite(g, kDripIntoBucket, boxes102::bucketStream);
    } else {
        stream = attachSheetSprite(g, kDripStream, boxes102::stream);
    }
    if (stream) stream->play();
    if (stateIs("gearpzl", "no"))
        attachImgViewFromConstraints("scene102_fence.png", boxes102::fence, g, "scene102_fence");
    attachImgViewFromConstraints("scene102_light1.png", boxes102::lights[0], g, "scene102_light1");
    attachImgViewFromConstraints("scene102_light2.png", boxes102::lights[1], g, "scene102_light2");
    attachButtonDragViewFromConstraints(boxes102::toDripSpot, HANDLER(scene102to103), g);
    attachButtonViewFromConstraints(boxes102::dripping, HANDLER(scene102Dripping), g);
    attachButtonViewFromConstraints(boxes102::toBooth, HANDLER(scene102to104), g);
    flickerLights(g, "scene102_light1", 0.01, 0.65);
    flickerLights(g, "scene102_light2", 0.01, 0.52);
    endLocation(g);
}

void loadScene103OilAnims() {
    auto g = locationGroup(103);
    if (!g) return;
    attachSheetSprite(g, kOilOnFloor, boxes103::floorStream);
    attachSheetSprite(g, kOilIntoBucket, boxes103::bucketStream);
}

void scene103AnimateOilAnim(int frame) { stepOilStream(locationGroup(103), frame); }

// Location 103: the drip spot, where the bucket fills with oil.
void loadScene103() {
    auto g = beginLocation(103);
    playAmbience(kVentTunnelAmbience);
    loopDrip("DrippingOil");
    attachImageToGroup(g, "scene103.png");
    if (stateIs("bucket", "placed")) {
        attachImgViewFromConstraints("scene103_bucket.png", boxes103::bucket, g, "scene103_bucket");
        if (auto oil = attachImgViewFromConstraints("scene103_oil.png", boxes103::oil, g, "scene103_oil"))
            oil->alpha = kBucketOilAlpha;
    }
    loadScene103OilAnims();
    attachButtonDragViewFromConstraints(boxes103::bucket, HANDLER(scene103DripSpot), g);
    scene103AnimateOilAnim(1);
    endLocation(g);
}

// Location 104: the booth at the fence.
void loadScene104() {
    auto g = beginLocation(104);
    playAmbience(kVentTunnelAmbience);
    markFirstVisit("boothseen");
    if (stateIs("gearpzl", "yes")) {
        attachImageToGroup(g, "scene104_open.png");
        const char* plate =
            stateIs("sewerplate", "closed") ? "scene104_open_closed.png" : "scene104_open_open.png";
        attachImgViewFromConstraints(plate, boxes104::plate, g, "scene104_plate");
    } else {
        attachImageToGroup(g, "scene104.png");
    }
    attachButtonViewFromConstraints(boxes104::fence, HANDLER(scene104Fence), g);
    attachButtonViewFromConstraints(boxes104::toControlRoom, HANDLER(scene104to106), g);
    for (int i = 0; i < 3; ++i) {
        const std::string id = "scene104_light" + std::to_string(i + 1);
        attachImgViewFromConstraints(id + ".png", boxes104::lights[i], g, id);
    }
    flickerLights(g, "scene104_light1", 0.01, 0.9);
    flickerLights(g, "scene104_light2", 0.01, 0.55);
    flickerLights(g, "scene104_light3", 0.01, 0.55);
    endLocation(g);
}

// Location 105: the fence, and the parking area behind it once it is open.
void loadScene105() {
    auto g = beginLocation(105);
    playAmbience(kVentTunnelAmbience);
    const bool fenceOpen = !stateIs("gearpzl", "no");
    if (fenceOpen) markFirstVisit("parkadeseen");
    if (!fenceOpen) {
        attachImageToGroup(g, "scene105.png");
        attachButtonViewFromConstraints(boxes105::fence, HANDLER(scene105Fence), g);
        endLocation(g);
        return;
    }
    attachImageToGroup(g, "scene105_inside.png");
    const char* plate =
        stateIs("sewerplate", "closed") ? "scene105_inside_closed.png" : "scene105_inside_open.png";
    attachImgViewFromConstraints(plate, boxes105::plate, g, "scene105_plate");
    attachButtonViewFromConstraints(boxes105::collapse, HANDLER(scene105Collapse), g);
    attachButtonViewFromConstraints(boxes105::toPlate, HANDLER(scene105to126), g);
    attachImgViewFromConstraints("scene105_inside_light1.png", boxes105::lights[0], g,
                                 "scene105_inside_light1");
    attachImgViewFromConstraints("scene105_inside_light2.png", boxes105::lights[1], g,
                                 "scene105_inside_light2");
    flickerLights(g, "scene105_inside_light1", 0.01, 0.95);
    flickerLights(g, "scene105_inside_light2", 0.01, 0.95);
    endLocation(g);
}

// Location 106: the gate controller room with the gear board and the memory lock.
void loadScene106() {
    auto g = beginLocation(106);
    playAmbience(kVentTunnelAmbience);
    if (stateIs("gearpzl", "yes")) {
        attachImageToGroup(g, "scene106_open.png");
        attachImgViewFromConstraints("scene106_complete.png", boxes106::complete, g, "scene106_complete");
    } else {
        attachImageToGroup(g, "scene106.png");
        for (int n = 1; n <= 4; ++n) {
            const std::string gear = "gear" + std::to_string(n);
            if (stateIs(gear + "pos", "nil")) continue;
            attachImgViewFromConstraints("scene106_" + gear + ".png", boxes106::gears[n - 1], g,
                                         "scene106_" + gear);
        }
    }
    if (stateIs("cb", "on")) attachImageToGroup(g, "scene106_cb.png");
    const std::string stage = state("mempuzzle");
    const int lampsLit = stage == "1" ? 1 : stage == "2" ? 2 : stage == "3" ? 3 : 0;
    for (int i = 0; i < lampsLit && i < kStageLampCount; ++i) {
        const std::string id = "scene106_puzzlelight" + std::to_string(i + 1);
        attachImgViewFromConstraints(id + ".png", boxes106::stageLamps[i], g, id);
    }
    if (lightsRun()) startTrafficLights(106, boxes106::lamps, g, scene106UpdateTrafficLights);
    attachTextElementFromConstraints("scene106_text_", boxes106::sign, g, "scene106_text");
    attachButtonViewFromConstraints(boxes106::folders, HANDLER(scene106Folders), g);
    attachButtonViewFromConstraints(boxes106::papers, HANDLER(scene106Papers), g);
    attachButtonViewFromConstraints(boxes106::newspaper, HANDLER(scene106Newspaper), g);
    attachButtonViewFromConstraints(boxes106::sign, HANDLER(scene106Sign), g);
    attachButtonViewFromConstraints(boxes106::toBoard, HANDLER(scene106to110), g);
    attachButtonViewFromConstraints(boxes106::toLock, HANDLER(scene106to107), g);
    endLocation(g);
}

// Location 107: the memory lock (puzzle).
void loadScene107() {
    auto g = beginLocation(107);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 107);
    putBarAway();
    endLocation(g);
}

// Location 108: a vent corridor.
void loadScene108() {
    auto g = beginLocation(108);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene108.png");
    attachImgViewFromConstraints("scene108_light.png", boxes108::light, g, "scene108_light");
    attachButtonViewFromConstraints(boxes108::toCave, HANDLER(scene108to109), g);
    flickerLights(g, "scene108_light", 0.01, 0.45);
    endLocation(g);
}

}  // namespace screenview
