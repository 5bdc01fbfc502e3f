// Locations 74 to 83: the newer power rooms of the facility: the entrance hall (74), the red drawer and
// its coloured rows (75, 76), the machine room with the valves (78 to 81), the broken pipe (83) and the
// pressure door with its control pad and notice (82, 77).
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// The rooms with pipes layer the pipes over the power room's hum.
void pipesAmbience() {
    playAmbience(kPowerRoomAmbience);
    playAmbience(kPipesAmbience);
}

// Shown in English only, on the first visit of the entrance hall.
const Line kNewerSectionLine{{"This section of the facility is definitely more recent than the mines"}, 3500};
constexpr double kNewerSectionDelayMs = 2000;

// The drawer's frame from which 78 shows it open.
constexpr double kDrawerShowsOpenFrom = 8;
// The pressure dial of 79 by the valve sum.
constexpr FrameRange kDialLow = {0, 4};
constexpr FrameRange kDialMedium = {5, 7};
// The gauge of 81 has a needle picture for each sum from 0 to 11, and one for anything else.
constexpr int kGaugeSteps = 12;

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes74 {
constexpr Box door = areaBox(0.36, 0.22, 0.62, 0.86);  // the sliding door, ahead
constexpr Box doorSign = areaBox(0.42, 0.34, 0.56, 0.44);
constexpr Box sign = areaBox(0.70, 0.20, 0.86, 0.34);           // the wall sign, right
constexpr Box toMachineRoom = areaBox(0.02, 0.24, 0.28, 0.90);  // the open way, left
constexpr Box lights[] = {areaBox(0.40, 0.00, 0.58, 0.10), areaBox(0.08, 0.02, 0.20, 0.12),
                          areaBox(0.76, 0.02, 0.88, 0.12)};
}  // namespace boxes74

// The drawer's puzzle lies above these: a tap it does not use (the tape out of reach) reaches them.
namespace boxes75 {
constexpr Box drawer = {0.26496, 1.35993, 0.16333, 1.7698};  // the drawer and the rows above it
constexpr Box lock = {0.28, 1.35, 0.5, 1.4};                 // the drawer front, where it is pulled
constexpr Box inside = {0.36496, 1.61993, 0.20333, 2.37698};  // the way on to the panel, above the drawer
}  // namespace boxes75

namespace boxes76 {
constexpr Box rows[] = {areaBox(0.20, 0.20, 0.80, 0.34), areaBox(0.20, 0.40, 0.80, 0.54),
                        areaBox(0.20, 0.60, 0.80, 0.74)};
constexpr Box buttons = areaBox(0.15, 0.15, 0.85, 0.85);
}  // namespace boxes76

namespace boxes77 {
constexpr Box text = areaBox(0.25, 0.15, 0.75, 0.85);
}

namespace boxes78 {
constexpr Box drawer = areaBox(0.04, 0.45, 0.30, 0.92);  // the cabinet, left
constexpr Box pipe = areaBox(0.46, 0.18, 0.66, 0.40);    // where the broken pipe sits
constexpr Box valves[] = {areaBox(0.40, 0.50, 0.50, 0.62), areaBox(0.52, 0.50, 0.62, 0.62),
                          areaBox(0.64, 0.50, 0.74, 0.62), areaBox(0.76, 0.50, 0.86, 0.62)};
constexpr Box toValves = areaBox(0.38, 0.16, 0.90, 0.70);
constexpr Box light = areaBox(0.44, 0.00, 0.58, 0.10);
}  // namespace boxes78

namespace boxes79 {
constexpr Box pipe = areaBox(0.10, 0.10, 0.40, 0.40);  // the broken pipe, upper left
constexpr Box dial = areaBox(0.62, 0.12, 0.84, 0.40);
constexpr Box valves[] = {areaBox(0.14, 0.55, 0.30, 0.75), areaBox(0.32, 0.55, 0.48, 0.75),
                          areaBox(0.50, 0.55, 0.66, 0.75), areaBox(0.68, 0.55, 0.84, 0.75)};
constexpr Box toPanel = areaBox(0.12, 0.50, 0.88, 0.80);
}  // namespace boxes79

namespace boxes80 {
constexpr Box toGauge = areaBox(0.62, 0.08, 0.86, 0.36);  // the gauge above the panel
}

namespace boxes81 {
constexpr Box text = areaBox(0.30, 0.78, 0.70, 0.92);
constexpr Box needle = areaBox(0.30, 0.20, 0.70, 0.70);
constexpr Box gauge = areaBox(0.20, 0.10, 0.80, 0.75);
}  // namespace boxes81

std::string valvePicture(int location, int valve) {
    const std::string n = std::to_string(valve);
    const std::string position = stateIs("valve" + n, "1") ? "1" : "2";
    return "scene" + std::to_string(location) + "_valve" + n + "_" + position + ".png";
}

// The four valves of 78 and 79, each as it stands.
template <size_t N>
void attachValves(int location, const Box (&boxes)[N], const engine::GroupRef& g) {
    static_assert(N == 4);
    for (int v = 1; v <= 4; ++v) {
        const std::string id = "scene" + std::to_string(location) + "_valve" + std::to_string(v);
        attachImgViewFromConstraints(valvePicture(location, v), boxes[v - 1], g, id);
    }
}

// The broken pipe while it hangs there, else the ornamental key behind it until it is taken.
void attachPipeOrKey(int location, Box pipe, Box key, const engine::GroupRef& g) {
    const std::string stem = "scene" + std::to_string(location);
    if (stateIs("brokenpipe", "on")) {
        attachImgViewFromConstraints(stem + "_brokenpipe.png", pipe, g, stem + "_brokenpipe");
    } else if (stateIs("keyornamental", "no")) {
        attachImgViewFromConstraints(stem + "_key.png", key, g, stem + "_key");
    }
}

}  // namespace

// Location 74: the entrance hall of the newer facility, with a sliding door and wall signs.
void loadScene74() {
    auto g = beginLocation(74);
    playAmbience(kPowerRoomAmbience);
    fadeAmbienceChannel(kPipesAmbience.channel);
    const bool firstVisit = stateIs("scene74seen", "no");
    markFirstVisit("scene74seen");
    if (firstVisit && stateIs("language", "english")) {
        after(kNewerSectionDelayMs, [] { animateMainLabel(kNewerSectionLine); });
    }
    attachImageToGroup(g, "scene74.png");
    if (stateIs("slidingdoor", "open")) {
        attachImgViewFromConstraints("scene74_open.png", boxes74::door, g, "scene74_open");
    } else {
        attachImgViewFromConstraints("scene74_slidingdoor.png", boxes74::door, g, "scene74_slidingdoor");
        attachTextElementFromConstraints("scene74_signdoor_", boxes74::doorSign, g, "scene74_signdoor");
    }
    attachTextElementFromConstraints("scene74_sign_", boxes74::sign, g, "scene74_sign");
    attachImgViewFromConstraints("scene74_light.png", boxes74::lights[0], g, "scene74_light");
    attachImgViewFromConstraints("scene74_light2.png", boxes74::lights[1], g, "scene74_light2");
    attachImgViewFromConstraints("scene74_light3.png", boxes74::lights[2], g, "scene74_light3");
    attachButtonViewFromConstraints(boxes74::door, HANDLER(scene74to82), g);
    attachButtonViewFromConstraints(boxes74::toMachineRoom, HANDLER(scene74to78), g);
    flickerLights(g, "scene74_light", 0.01, 0.99);
    flickerLights(g, "scene74_light2", 0.01, 0.8);
    flickerLights(g, "scene74_light3", 0.01, 0.8);
    endLocation(g);
}

// Location 75: the red drawer (puzzle); the lock and the way to the panel lie beside the puzzle.
void loadScene75() {
    auto g = beginLocation(75);
    pipesAmbience();
    createPuzzle(g, 75);
    attachButtonViewFromConstraints(boxes75::drawer, HANDLER(scene75Drawer), g);
    attachButtonDragViewFromConstraints(boxes75::lock, HANDLER(scene75DrawerUnlock), g);
    attachButtonViewFromConstraints(boxes75::inside, HANDLER(scene75to76), g);
    endLocation(g);
}

// Location 76: the panel whose coloured rows light up by the drawer's position.
void loadScene76() {
    auto g = beginLocation(76);
    playAmbience(kPowerRoomAmbience);
    attachImageToGroup(g, "scene76.png");
    const double frame = stateNumber("drawerpos", 1);
    for (int row = 0; row < 3; ++row) {
        if (!kDrawerRowFrames[row].holds(frame)) continue;
        const std::string stem = "scene76_row" + std::to_string(row + 1);
        attachImgViewFromConstraintsCB(stem, boxes76::rows[row], g, stem);
    }
    attachButtonViewFromConstraints(boxes76::buttons, HANDLER(scene76Buttons), g);
    endLocation(g);
}

// Location 77: the notice on the sliding door.
void loadScene77() {
    auto g = beginLocation(77);
    playAmbience(kPowerRoomAmbience);
    attachImageToGroup(g, "scene77.png");
    attachTextElementFromConstraints("scene77_text_", boxes77::text, g, "scene77_text");
    attachButtonViewFromConstraints(boxes77::text, HANDLER(scene77Sign), g);
    endLocation(g);
}

// Location 78: the machine room with the drawer cabinet, the pipe and four valves.
void loadScene78() {
    auto g = beginLocation(78);
    pipesAmbience();
    markFirstVisit("machineroomseen");
    attachImageToGroup(g, "scene78.png");
    attachButtonViewFromConstraints(boxes78::drawer, HANDLER(scene78to75), g);
    if (stateNumber("drawerpos", 1) >= kDrawerShowsOpenFrom) {
        attachImgViewFromConstraints("scene78_draweropen.png", boxes78::drawer, g, "scene78_draweropen");
    }
    attachPipeOrKey(78, boxes78::pipe, boxes78::pipe, g);
    attachValves(78, boxes78::valves, g);
    if (stateIs("brokenpipe", "fixed"))
        attachImgViewFromConstraints("scene78_pipe.png", boxes78::pipe, g, "scene78_pipe");
    attachImgViewFromConstraints("scene78_light.png", boxes78::light, g, "scene78_light");
    attachButtonViewFromConstraints(boxes78::toValves, HANDLER(scene78to79), g);
    flickerLights(g, "scene78_light", 0.01, 0.85);
    endLocation(g);
}

// Location 79: the valves and the pressure dial.
void loadScene79() {
    auto g = beginLocation(79);
    pipesAmbience();
    attachImageToGroup(g, "scene79.png");
    attachPipeOrKey(79, boxes79::pipe, boxes79::pipe, g);
    const double sum = stateNumber("valvesum", -1);  // unreadable: neither low nor medium
    const char* dial = kDialMedium.holds(sum) ? "scene79_dialmed.png"
                       : kDialLow.holds(sum)  ? "scene79_diallow.png"
                                              : "scene79_dialhigh.png";
    attachImgViewFromConstraints(dial, boxes79::dial, g, "scene79_dial");
    attachValves(79, boxes79::valves, g);
    if (stateIs("brokenpipe", "fixed"))
        attachImgViewFromConstraints("scene79_pipe.png", boxes79::pipe, g, "scene79_pipe");
    attachButtonViewFromConstraints(boxes79::pipe, HANDLER(scene79to83), g);
    attachButtonViewFromConstraints(boxes79::toPanel, HANDLER(scene79to80), g);
    endLocation(g);
}

// Location 80: the valve panel (puzzle).
void loadScene80() {
    auto g = beginLocation(80);
    pipesAmbience();
    createPuzzle(g, 80);
    attachButtonViewFromConstraints(boxes80::toGauge, HANDLER(scene80to81), g);
    endLocation(g);
}

// Location 81: the flow-pressure gauge; its needle shows the valve sum.
void loadScene81() {
    auto g = beginLocation(81);
    pipesAmbience();
    attachImageToGroup(g, "scene81.png");
    attachTextElementFromConstraints("scene81_text_", boxes81::text, g, "scene81_text");
    // Compared as text: only "0" to "11" have a needle of their own.
    const std::string sum = state("valvesum");
    int step = kGaugeSteps;
    for (int n = 0; n < kGaugeSteps; ++n) {
        if (sum == std::to_string(n)) step = n;
    }
    attachImgViewFromConstraints("scene81_dial" + std::to_string(step) + ".png", boxes81::needle, g,
                                 "scene81_dial");
    attachButtonViewFromConstraints(boxes81::gauge, HANDLER(scene81Gauge), g);
    endLocation(g);
}

// Location 82: the pressure door with its control pad and leaky pipes.
void loadScene82() {
    auto g = beginLocation(82);
    playAmbience(kPowerRoomAmbience);
    markFirstVisit("slidingdoorseen");
    g->fields.set("is_animating", false);
    attachImageToGroup(g, "scene82.png");
    attachButtonViewFromConstraints(boxes82::pad, HANDLER(scene82ControlPad), g);
    if (stateIs("slidingdoor", "open")) {
        attachImgViewFromConstraints("scene82_openarea.png", boxes82::openArea, g, "scene82_openarea");
    } else {
        attachImgViewFromConstraints("scene82_slidingdoor.png", boxes82::door, g, "scene82_slidingdoor");
        attachTextElementFromConstraints("scene82_text_", boxes82::sign, g, "scene82_signdoor");
    }
    // Lit by the pad's handler.
    if (auto pad =
            attachImgViewFromConstraints("scene82_controlpad.png", boxes82::pad, g, "scene82_controlpad"))
        pad->alpha = 0;
    attachImgViewFromConstraints("scene82_light.png", boxes82::light, g, "scene82_light");
    // The exit through the door lies over the one to the notice and passes the tap on while the door
    // is closed.
    attachButtonViewFromConstraints(boxes82::toNotice, HANDLER(scene82to77), g);
    attachButtonViewFromConstraints(boxes82::toVents, HANDLER(scene82to101), g);
    attachButtonViewFromConstraints(boxes82::leakyPipes, HANDLER(scene82LeakyPipes), g);
    flickerLights(g, "scene82_light", 0.05, 0.95);
    endLocation(g);
}

// Location 83: close-up of the broken pipe and the key behind it.
void loadScene83() {
    auto g = beginLocation(83);
    playAmbience(kPowerRoomAmbience);
    attachImageToGroup(g, "scene83.png");
    const std::string pipe = state("brokenpipe");
    if (pipe == "on") {
        attachImgViewFromConstraints("scene83_pipebroken.png", boxes83::pipe, g, "scene83_brokenpipe");
    } else if (pipe == "off") {
        if (stateIs("keyornamental", "no"))
            attachImgViewFromConstraints("scene83_key.png", boxes83::key, g, "scene83_key");
    } else {
        attachImgViewFromConstraints("scene83_pipe.png", boxes83::pipe, g, "scene83_pipe");
    }
    attachButtonDragViewFromConstraints(boxes83::pipe, HANDLER(scene83Pipe), g);
    attachButtonViewFromConstraints(boxes83::key, HANDLER(scene83Key), g);
    endLocation(g);
}

}  // namespace screenview
