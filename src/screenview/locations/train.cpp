// Locations 1 to 15: the wrecked carriage (1 to 4), the track and its electric box (5 to 7), the
// crossing (8) and the storage yard with its two containers (9 to 14), and the main mine hall (15).
#include <charconv>
#include <optional>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/train_shared.hpp"

namespace screenview {

namespace {

// The carriage's light toggle (locations 1, 3, 4).
constexpr double kLightLow = 0, kLightHigh = 1;
constexpr double kLightFadeMs = 100;
constexpr double kLightPauseMinMs = 500, kLightPauseMaxMs = 1200;

void caveAmbience() { playAmbience(kCavernAmbience); }

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes1 {
constexpr Box window = areaBox(0.05, 0.18, 0.27, 0.55);   // left wall
constexpr Box pipe = areaBox(0.72, 0.10, 0.90, 0.62);     // hanging on the right
constexpr Box hatch = areaBox(0.36, 0.70, 0.64, 0.97);    // in the floor, ahead
constexpr Box bonesaw = areaBox(0.39, 0.77, 0.50, 0.92);  // in the open compartment
constexpr Box bandage = areaBox(0.52, 0.78, 0.61, 0.92);
constexpr Box lights[] = {
    areaBox(0.10, 0.01, 0.22, 0.12), areaBox(0.26, 0.03, 0.36, 0.13), areaBox(0.40, 0.04, 0.48, 0.13),
    areaBox(0.52, 0.04, 0.60, 0.13), areaBox(0.64, 0.03, 0.74, 0.13), areaBox(0.78, 0.01, 0.90, 0.12),
};
}  // namespace boxes1

namespace boxes3 {
constexpr Box window = areaBox(0.30, 0.20, 0.70, 0.70);  // the rear window, middle of the wall
constexpr Box light = areaBox(0.40, 0.00, 0.60, 0.12);   // ceiling lamp
}  // namespace boxes3

namespace boxes4 {
constexpr Box pipe = areaBox(0.35, 0.05, 0.65, 0.85);  // the pipe, whole or cut, in the middle
}

namespace boxes5 {
constexpr Box electricBox = areaBox(0.06, 0.30, 0.26, 0.70);  // on the rock wall, left of the track
constexpr Box toCrossing = areaBox(0.40, 0.25, 0.70, 0.75);   // along the track, into the dark
constexpr Box light1 = areaBox(0.08, 0.05, 0.22, 0.20);
constexpr Box light2 = areaBox(0.58, 0.04, 0.74, 0.18);
}  // namespace boxes5

namespace boxes6 {
constexpr Box box = areaBox(0.28, 0.15, 0.72, 0.88);       // the electric box, filling the view
constexpr Box complete = areaBox(0.32, 0.20, 0.68, 0.82);  // its repaired inside
}  // namespace boxes6

namespace boxes8 {
constexpr Box leftPassage = areaBox(0.08, 0.25, 0.42, 0.85);   // to the storage yard
constexpr Box rightPassage = areaBox(0.58, 0.25, 0.92, 0.85);  // to the mine side
constexpr Box light1 = areaBox(0.18, 0.04, 0.32, 0.18);
constexpr Box light2 = areaBox(0.68, 0.04, 0.82, 0.18);
}  // namespace boxes8

namespace boxes9 {
constexpr Box gate = areaBox(0.30, 0.40, 0.62, 0.92);  // into the yard
constexpr Box path = areaBox(0.70, 0.30, 0.96, 0.90);  // on to the main hall, right
constexpr Box sign = areaBox(0.34, 0.14, 0.58, 0.32);  // above the gate
constexpr Box lights[] = {areaBox(0.06, 0.04, 0.18, 0.16), areaBox(0.44, 0.00, 0.56, 0.10),
                          areaBox(0.80, 0.04, 0.92, 0.16)};
}  // namespace boxes9

namespace boxes10 {
constexpr Box leftContainer = areaBox(0.04, 0.20, 0.46, 0.90);   // the locked one (then open)
constexpr Box rightContainer = areaBox(0.54, 0.20, 0.96, 0.90);  // the other one
constexpr Box light = areaBox(0.42, 0.00, 0.58, 0.14);           // lamp between them
}  // namespace boxes10

namespace boxes11 {
constexpr Box upperBand = areaBox(0.15, 0.08, 0.85, 0.38);  // the maze pattern above the lock
constexpr Box lock = areaBox(0.15, 0.38, 0.85, 0.58);       // between the bands
constexpr Box lowerBand = areaBox(0.15, 0.58, 0.85, 0.90);  // the pattern below it
}  // namespace boxes11

namespace boxes13 {
constexpr Box screwdriver = areaBox(0.18, 0.70, 0.38, 0.84);  // on the floor, left
constexpr Box clutter = areaBox(0.50, 0.25, 0.92, 0.80);      // boxes at the back, right
}  // namespace boxes13

namespace boxes14 {
constexpr Box clutter = areaBox(0.10, 0.30, 0.90, 0.90);  // the heap filling the container
constexpr Box stick = areaBox(0.40, 0.62, 0.66, 0.76);    // lying on the heap
}  // namespace boxes14

namespace boxes15 {
constexpr Box toRockRoom = areaBox(0.02, 0.30, 0.24, 0.85);  // left
constexpr Box toScaffold = areaBox(0.38, 0.25, 0.62, 0.80);  // ahead
constexpr Box toFarSide = areaBox(0.76, 0.30, 0.98, 0.85);   // right
constexpr Box ladder = areaBox(0.44, 0.20, 0.54, 0.70);      // hanging from the scaffold
constexpr Box light1 = areaBox(0.26, 0.05, 0.36, 0.18);
constexpr Box light2 = areaBox(0.64, 0.05, 0.74, 0.18);
}  // namespace boxes15

// ---- lines ---------------------------------------------------------------------------------------

// Shown in English only; the other languages never see it.
const Line kWakeUpLine{{"Ugh... How long have I been out?"}, 3800};
constexpr double kWakeUpDelayMs = 6500;

// ---- location 1's hatch --------------------------------------------------------------------------

std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "trainhatch" holds "closed" or the lid's "x_y"; anything unreadable counts as closed.
bool hatchOpen() {
    const std::string hatch = state("trainhatch");
    const auto sep = hatch.find('_');
    if (sep == std::string::npos) return false;
    const auto x = wholeNumber(std::string_view(hatch).substr(0, sep));
    const auto y = wholeNumber(std::string_view(hatch).substr(sep + 1));
    if (!x || !y) return false;
    return hatchDrawnOpen(static_cast<double>(*y));
}

// The light state location 1 inherits from the carriage group it is entered from.
double inheritedCarriageLight() {
    for (int from : {2, 3, 4}) {
        if (auto g = locationGroup(from)) return lightsOnOf(g);
    }
    return 1;
}

}  // namespace

// Location 1: the carriage; the hatch, the window, the broken pipe and six lamps; its light goes on and
// off at random.
void loadScene1() {
    auto g = beginLocation(1);
    const double lightsOn = inheritedCarriageLight();
    if (stateIs("introlabelanimate", "yes")) {
        setState("introlabelanimate", "no");
        if (stateIs("language", "english")) after(kWakeUpDelayMs, [] { animateMainLabel(kWakeUpLine); });
    }

    std::vector<std::string> companions;
    auto overlayPair = [&](const std::string& offFile, const std::string& onFile, Box box,
                           const std::string& offId, const std::string& onId) {
        attachImgViewFromConstraints(offFile, box, g, offId);
        attachImgViewFromConstraints(onFile, box, g, onId);
        companions.push_back(onId);
    };
    if (!hatchOpen()) {
        attachImageToGroupID(g, "scene1_off.png", "scene1_off");
        attachImageToGroupID(g, "scene1.png", "scene1_on");
    } else {
        attachImageToGroupID(g, "scene1_off_open.png", "scene1_off");
        attachImageToGroupID(g, "scene1_open.png", "scene1_on");
        if (stateIs("handsaw", "no")) {
            overlayPair("scene1_bonesaw_off.png", "scene1_bonesaw.png", boxes1::bonesaw, "scene1_bonesaw_off",
                        "scene1_bonesaw");
        }
        if (stateIs("bandage", "no")) {
            overlayPair("scene1_bandage_off.png", "scene1_bandage.png", boxes1::bandage, "scene1_bandage_off",
                        "scene1_bandage");
        }
    }
    if (stateIs("trainwindow", "no")) {
        overlayPair("scene1_window_off.png", "scene1_window.png", boxes1::window, "scene1_window_off",
                    "scene1_window");
    }
    const std::string pipe = state("trainpipe");
    if (pipe == "no") {
        overlayPair("scene1_pipe_0.png", "scene1_pipe_1.png", boxes1::pipe, "scene1_pipe_off", "scene1_pipe");
    } else if (pipe == "cut") {
        overlayPair("scene1_pipe_cut_0.png", "scene1_pipe_cut_1.png", boxes1::pipe, "scene1_pipe_off",
                    "scene1_pipe");
    }

    if (pipe != "yes") attachButtonViewFromConstraints(boxes1::pipe, HANDLER(scene1to4), g);
    attachButtonViewFromConstraints(boxes1::window, HANDLER(scene1to3), g);
    attachButtonViewFromConstraints(boxes1::hatch, HANDLER(scene1to2), g);

    setAlpha(g, "scene1_on", lightsOn);
    g->fields.set("lights_on", lightsOn);
    fadeBetweenImages(g, "scene1_on", "lights_on", kLightLow, kLightHigh, kLightFadeMs, kLightPauseMinMs,
                      kLightPauseMaxMs, companions, true);

    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        attachImgViewFromConstraints("scene1_lights" + n + ".png", boxes1::lights[i], g, "scene1_light" + n);
    }
    flickerLights(g, "scene1_light1", 0.25, 0.75);
    flickerLights(g, "scene1_light2", 0.15, 0.8);
    flickerLights(g, "scene1_light3", 0.15, 0.8);
    flickerLights(g, "scene1_light4", 0.12, 0.8);
    flickerLights(g, "scene1_light5", 0.12, 0.8);
    flickerLights(g, "scene1_light6", 0.12, 0.8);
    hideBackArrow();  // location 1 has no parent
    endLocation(g);
}

// Location 2: close-up of the hatch and the first-aid box behind its lid; all of it is the puzzle's.
void loadScene2() {
    auto g = beginLocation(2);
    createPuzzle(g, 2);
    endLocation(g);
}

// Location 3: rear of the carriage with the cracked window.
void loadScene3() {
    auto g = beginLocation(3);
    fadeAmbienceChannel(kCavernAmbience.channel);
    markFirstVisit("trainwindowseen");
    const double lightsOn = lightsOnOf(locationGroup(1));

    attachImageToGroupID(g, "scene3_off.png", "scene3_off");
    attachImageToGroupID(g, "scene3.png", "scene3_on");
    attachImgViewFromConstraints("scene3_lights1.png", boxes3::light, g, "scene3_light1");
    attachImgViewFromConstraints("scene3_window_off.png", boxes3::window, g, "scene3_window_off");
    attachImgViewFromConstraints("scene3_window.png", boxes3::window, g, "scene3_window");
    if (stateIs("trainwindow", "yes")) {
        setAlpha(g, "scene3_window_off", 0);
        setAlpha(g, "scene3_window", 0);
    } else {
        setAlpha(g, "scene3_window_off", 1);
        setAlpha(g, "scene3_window", lightsOn);
    }

    attachButtonDragViewFromConstraints(boxes3::window, HANDLER(scene3Window), g);

    g->fields.set("lights_on", lightsOn);
    fadeBetweenImagesScene3(g, "scene3_on", "lights_on", kLightLow, kLightHigh, kLightFadeMs,
                            kLightPauseMinMs, kLightPauseMaxMs);
    flickerLights(g, "scene3_light1", 0.01, 0.99);
    endLocation(g);
}

// Location 4: the carriage's broken pipe.
void loadScene4() {
    auto g = beginLocation(4);
    const double lightsOn = lightsOnOf(locationGroup(1));
    markFirstVisit("trainpipeseen");

    attachImageToGroupID(g, "scene4_off.png", "scene4_off");
    attachImageToGroupID(g, "scene4.png", "scene4_on");
    const std::string pipe = state("trainpipe");
    if (pipe != "yes") {
        attachImgViewFromConstraints("scene4_pipecut_off.png", boxes4::pipe, g, "scene4_pipecut_off");
        attachImgViewFromConstraints("scene4_pipecut.png", boxes4::pipe, g, "scene4_pipecut");
        attachImgViewFromConstraints("scene4_pipe_off.png", boxes4::pipe, g, "scene4_pipe_off");
        attachImgViewFromConstraints("scene4_pipe.png", boxes4::pipe, g, "scene4_pipe");
        if (pipe == "no") {
            setAlpha(g, "scene4_pipecut_off", 0);
            setAlpha(g, "scene4_pipecut", 0);
            setAlpha(g, "scene4_pipe", lightsOn);
        } else if (pipe == "cut") {
            setAlpha(g, "scene4_pipecut_off", 1);
            setAlpha(g, "scene4_pipecut", lightsOn);
            setAlpha(g, "scene4_pipe_off", 0);
            setAlpha(g, "scene4_pipe", 0);
        }
    }

    attachButtonDragViewFromConstraints(boxes4::pipe, HANDLER(scene4Pipe), g);

    setAlpha(g, "scene4_on", lightsOn);
    g->fields.set("lights_on", lightsOn);
    fadeBetweenImagesScene4(g, "scene4_on", "lights_on", kLightLow, kLightHigh, kLightFadeMs,
                            kLightPauseMinMs, kLightPauseMaxMs);
    endLocation(g);
}

// Location 5: outside the train; the electric box decides the picture.
void loadScene5() {
    auto g = beginLocation(5);
    caveAmbience();
    markFirstVisit("outsidetrainseen");
    const std::string box = state("electricbox");
    if (box == "closed") {
        attachImageToGroup(g, "scene5.png");
    } else if (box == "complete") {
        attachImageToGroup(g, "scene5_lightson.png");
        attachImgViewFromConstraints("scene5_lights1.png", boxes5::light1, g, "scene5_light1");
        attachImgViewFromConstraints("scene5_lights2.png", boxes5::light2, g, "scene5_light2");
    } else {
        attachImageToGroup(g, "scene5_open.png");
    }
    attachButtonViewFromConstraints(boxes5::electricBox, HANDLER(scene5to6), g);
    attachButtonViewFromConstraints(boxes5::toCrossing, HANDLER(scene5to8), g);
    if (box == "complete") {
        flickerLights(g, "scene5_light1", 0.01, 0.45);
        flickerLights(g, "scene5_light2", 0.01, 0.6);
    }
    endLocation(g);
}

// Location 6: the electric box.
void loadScene6() {
    auto g = beginLocation(6);
    caveAmbience();
    const std::string box = state("electricbox");
    if (box == "closed") {
        attachImageToGroupID(g, "scene6.png", "scene6_locked");
    } else {
        attachImageToGroup(g, "scene6_open.png");
        if (box == "complete")
            attachImgViewFromConstraints("scene6_complete.png", boxes6::complete, g, "scene6_complete");
    }
    attachButtonViewFromConstraints(boxes6::box, HANDLER(scene6to7), g);
    endLocation(g);
}

// Location 7: the electric box puzzle; the bar keeps its state.
void loadScene7() {
    auto g = beginLocation(7);
    caveAmbience();
    createPuzzle(g, 7);
    endLocation(g);
}

// Location 8: the crossing of two passages.
void loadScene8() {
    auto g = beginLocation(8);
    caveAmbience();
    attachImageToGroup(g, "scene8.png");
    attachImgViewFromConstraints("scene8_light1.png", boxes8::light1, g, "scene8_light1");
    attachImgViewFromConstraints("scene8_light2.png", boxes8::light2, g, "scene8_light2");
    attachButtonViewFromConstraints(boxes8::leftPassage, HANDLER(scene8to9), g);
    attachButtonViewFromConstraints(boxes8::rightPassage, HANDLER(scene8to54), g);
    flickerLights(g, "scene8_light1", 0.05, 0.35);
    flickerLights(g, "scene8_light2", 0.05, 0.45);
    endLocation(g);
}

// Location 9: the storage yard entrance with the "Storage 2" sign.
void loadScene9() {
    auto g = beginLocation(9);
    caveAmbience();
    attachImageToGroup(g, "scene9.png");
    attachTextElementFromConstraints("scene9_sign_", boxes9::sign, g, "scene9_sign");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        attachImgViewFromConstraints("scene9_light" + n + ".png", boxes9::lights[i], g, "scene9_light" + n);
    }
    attachButtonViewFromConstraints(boxes9::gate, HANDLER(scene9to10), g);
    attachButtonViewFromConstraints(boxes9::path, HANDLER(scene9to15), g);
    attachButtonViewFromConstraints(boxes9::sign, HANDLER(scene9Sign), g);
    flickerLights(g, "scene9_light1", 0.05, 0.23);
    flickerLights(g, "scene9_light2", 0.05, 0.3);
    flickerLights(g, "scene9_light3", 0.05, 0.21);
    endLocation(g);
}

// Location 10: the two shipping containers.
void loadScene10() {
    auto g = beginLocation(10);
    caveAmbience();
    markFirstVisit("storagecontainerseen");
    attachImageToGroup(g, stateIs("shipcont", "closed") ? "scene10.png" : "scene10_open.png");
    attachButtonViewFromConstraints(boxes10::leftContainer, HANDLER(scene10to11), g);
    attachButtonViewFromConstraints(boxes10::rightContainer, HANDLER(scene10to14), g);
    attachImgViewFromConstraints("scene10_light.png", boxes10::light, g, "scene10_light");
    flickerLights(g, "scene10_light", 0.05, 0.3);
    endLocation(g);
}

// Location 11: the locked container's door with its maze pattern.
void loadScene11() {
    auto g = beginLocation(11);
    caveAmbience();
    attachImageToGroup(g, "scene11.png");
    attachButtonViewFromConstraints(boxes11::upperBand, HANDLER(scene11Maze), g);
    attachButtonViewFromConstraints(boxes11::lowerBand, HANDLER(scene11Maze), g);
    attachButtonViewFromConstraints(boxes11::lock, HANDLER(scene11to12), g);
    endLocation(g);
}

// Location 12: the shipping container's lock puzzle.
void loadScene12() {
    auto g = beginLocation(12);
    caveAmbience();
    markFirstVisit("shipmentpuzzleseen");
    createPuzzle(g, 12);
    putBarAway();
    endLocation(g);
}

// Location 13: inside the opened container.
void loadScene13() {
    auto g = beginLocation(13);
    caveAmbience();
    attachImageToGroup(g, "scene13.png");
    if (stateIs("screwdriver", "no")) {
        attachImgViewFromConstraints("scene13_screwdriver.png", boxes13::screwdriver, g,
                                     "scene13_screwdriver");
        attachButtonViewFromConstraints(boxes13::screwdriver, HANDLER(scene13Screwdriver), g);
    }
    attachButtonViewFromConstraints(boxes13::clutter, HANDLER(scene13Clutter), g);
    if (stateIs("storagecontainerfirst", "none")) setState("storagecontainerfirst", "2");
    endLocation(g);
}

// Location 14: inside the other container.
void loadScene14() {
    auto g = beginLocation(14);
    caveAmbience();
    attachImageToGroup(g, "scene14.png");
    const bool stickThere = stateIs("stick", "no");
    if (stickThere) attachImgViewFromConstraints("scene14_stick.png", boxes14::stick, g, "scene14_stick");
    attachButtonViewFromConstraints(boxes14::clutter, HANDLER(scene14Clutter), g);
    if (stickThere) attachButtonViewFromConstraints(boxes14::stick, HANDLER(scene14Stick), g);  // on the heap
    if (stateIs("storagecontainerfirst", "none")) setState("storagecontainerfirst", "1");
    endLocation(g);
}

// Location 15: the main mine hall.
void loadScene15() {
    auto g = beginLocation(15);
    caveAmbience();
    markFirstVisit("mainmineseen");
    attachImageToGroup(g, "scene15.png");
    if (stateIs("ladder", "down"))
        attachImgViewFromConstraints("scene15_ladder.png", boxes15::ladder, g, "scene15_ladder");
    attachImgViewFromConstraints("scene15_light1.png", boxes15::light1, g, "scene15_light1");
    attachImgViewFromConstraints("scene15_light2.png", boxes15::light2, g, "scene15_light2");
    attachButtonViewFromConstraints(boxes15::toRockRoom, HANDLER(scene15to16), g);
    attachButtonViewFromConstraints(boxes15::toScaffold, HANDLER(scene15to17), g);
    attachButtonViewFromConstraints(boxes15::toFarSide, HANDLER(scene15to25), g);
    flickerLights(g, "scene15_light1", 0.05, 0.65);
    flickerLights(g, "scene15_light2", 0.05, 0.7);
    endLocation(g);
}

LoaderRange trainLoaders() {
    return {1,
            {loadScene1, loadScene2, loadScene3, loadScene4, loadScene5, loadScene6, loadScene7, loadScene8,
             loadScene9, loadScene10, loadScene11, loadScene12, loadScene13, loadScene14, loadScene15}};
}

}  // namespace screenview
