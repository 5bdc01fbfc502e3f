// Location 80's puzzle: the power room's pipe board, four two-way valves and a pressure gauge whose
// needle shows their weighted sum. The sum is stored in "valvesum", which location 82's door pad reads;
// the board itself opens nothing.
#include <algorithm>
#include <cmath>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kValveCount = 4;
constexpr int kBrokenValve = 3;  // counts only once the broken pipe is mended

struct Valve {
    int weightAt1, weightElse;  // what the valve adds at position "1" and at any other
    const char* target;         // its position in the only setting that opens the door
    Box image1, image2;         // the valve's two pictures
    Box plate;                  // its number plate (both pictures)
};
constexpr Valve kValves[kValveCount] = {
    {3, -4, "1", Box{0.07302, 4.45755, 0.34739, 1.6}, areaBox(0.08, 0.35, 0.23, 0.63),
     areaBox(0.10, 0.68, 0.20, 0.76)},
    {2, 3, "1", areaBox(0.26, 0.35, 0.41, 0.63), areaBox(0.265, 0.345, 0.415, 0.625),
     areaBox(0.285, 0.68, 0.385, 0.76)},
    {-1, 1, "1", areaBox(0.45, 0.35, 0.60, 0.63), areaBox(0.455, 0.345, 0.605, 0.625),
     areaBox(0.475, 0.68, 0.575, 0.76)},
    {4, 3, "2", areaBox(0.63, 0.35, 0.78, 0.63), areaBox(0.635, 0.34, 0.79, 0.63),
     areaBox(0.655, 0.68, 0.755, 0.76)},
};

// The gauge: -136 degrees for a sum of 0, unturned at 6, +136 at 12; the needle turns 10 ms a degree.
constexpr double kNeedleZero = -136;
constexpr double kNeedleSpan = 272;
constexpr double kGaugeTop = 12;
constexpr double kNeedleMsPerDegree = 10;
constexpr double kNeedleAlpha = 0.75;
constexpr double kNeedleLeft = 0.86455, kNeedleTop = 0.12985;          // play-area point of its top-left
constexpr double kNeedleWidth = 0.0105856, kNeedleHeight = 0.1894062;  // of the play area
constexpr double kNewGameSum = 10;

constexpr double kValveLockMs = 150;
constexpr double kDefectLineDelayMs = 2500;

constexpr Box kTextBox{0.82241, 1.09375, 0.1602, 3.11579};

const screenview::Line kValveDefective{
    {"One of the valve's are defective, I'll need to fix it before I can solve this",
     "L'une des vannes est défectueuse, je dois la réparer avant de pouvoir résoudre ceci",
     "Одна из задвижек неисправна, придётся её починить, прежде чем я смогу с этим разобраться",
     "Eines der Ventile ist defekt, ich muss es reparieren, bevor ich das lösen kann",
     "其中一个阀门坏了，我得先把它修好才能解开这个",
     "Una de las válvulas está averiada, tendré que arreglarla antes de poder resolver esto",
     "Uma das válvulas está com defeito, vou ter de a consertar antes de conseguir resolver isto",
     "Una delle valvole è difettosa, dovrò ripararla prima di poter risolvere questo",
     "バルブの一つが壊れている。これを解くには先に直さないと"},
    4000};

std::string valveKey(int k) { return "valve" + std::to_string(k); }
// The group field (and file stem) of a valve's picture or plate at a position.
std::string pictureId(const char* kind, int k, int position) {
    return std::string("scene80_") + kind + std::to_string(k) + "_" + std::to_string(position);
}

// The valves' weighted sum as they stand; valve 3 counts only once the broken pipe is mended.
int weightedValveSum() {
    const bool mended = screenview::stateIs("brokenpipe", "fixed");
    int sum = 0;
    for (int k = 1; k <= kValveCount; ++k) {
        if (k == kBrokenValve && !mended) continue;
        const Valve& v = kValves[k - 1];
        sum += screenview::stateIs(valveKey(k), "1") ? v.weightAt1 : v.weightElse;
    }
    return sum;
}

double needleAngle(double sum) { return kNeedleZero + sum * kNeedleSpan / kGaugeTop; }

class Scene80Puzzle final : public PuzzleBase {
public:
    Scene80Puzzle() : PuzzleBase(80) {}
    void getHint() override { scene80GetHint(); }
    bool scene80GetHint();

private:
    void build() override;
    bool scene80TurnValve(const engine::TapEvent* e);

    static bool atOne(int k) { return screenview::stateIs(valveKey(k), "1"); }
    static int valveSum();
    void turnValve(int k);
    void showValves();

    engine::ObjectRef needle_;
    engine::TweenId needleTurn_ = 0;
    bool valveLock_ = false;
    int lastSum_ = 0;
};

int Scene80Puzzle::valveSum() { return weightedValveSum(); }

void Scene80Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene80.png");
    screenview::attachTextElementFromConstraints("scene80_text_", kTextBox, g, "scene80_text");
    for (int k = 1; k <= kValveCount; ++k) {
        const Valve& v = kValves[k - 1];
        screenview::attachImgViewFromConstraints(pictureId("valve", k, 1) + ".png", v.image1, g,
                                                 pictureId("valve", k, 1));
        screenview::attachImgViewFromConstraints(pictureId("valve", k, 2) + ".png", v.image2, g,
                                                 pictureId("valve", k, 2));
    }
    for (int k = 1; k <= kValveCount; ++k) {
        for (int position : {1, 2}) {
            screenview::attachImgViewFromConstraints(pictureId("num", k, position) + ".png",
                                                     kValves[k - 1].plate, g, pictureId("num", k, position));
        }
    }
    const double PW = (2 * args().sx - 1) * args().W, PH = (2 * args().sy - 1) * args().H;
    const engine::Point topLeft = areaPoint(kNeedleLeft, kNeedleTop);
    const double w = kNeedleWidth * PW, h = kNeedleHeight * PH;
    needle_ = screenview::attachImgViewFromCenterWidthHeight("scene80_dial.png", topLeft.x + w / 2,
                                                             topLeft.y + h / 2, w, h, g, "scene80_dial");
    // Valves 1 to 3 are tapped where their first picture lies, valve 4 where its second does.
    for (int k = 1; k <= kValveCount; ++k) {
        const Valve& v = kValves[k - 1];
        screenview::attachButtonViewFromConstraintsID(k == kValveCount ? v.image2 : v.image1,
                                                      PUZZLE_HANDLER(scene80TurnValve), g, valveKey(k));
    }
    showValves();
    // The stored sum sets the needle; a value that is no number reads as a new game's.
    double stored = screenview::stateNumber("valvesum", kNewGameSum);
    if (!std::isfinite(stored)) stored = kNewGameSum;
    if (needle_) {
        needle_->alpha = kNeedleAlpha;
        needle_->rotation = needleAngle(std::clamp(stored, 0.0, kGaugeTop));
    }
    lastSum_ = valveSum();
}

void Scene80Puzzle::showValves() {
    for (int k = 1; k <= kValveCount; ++k) {
        const bool one = atOne(k);
        for (const char* kind : {"valve", "num"}) {
            if (auto o = screenview::objectById(group(), pictureId(kind, k, 1))) o->alpha = one ? 1 : 0;
            if (auto o = screenview::objectById(group(), pictureId(kind, k, 2))) o->alpha = one ? 0 : 1;
        }
    }
}

void Scene80Puzzle::turnValve(int k) {
    if (valveLock_) return;
    playSound("ValveTurn");
    const double from = needle_ ? needle_->rotation : 0;
    valveLock_ = true;
    screenview::setState(valveKey(k), atOne(k) ? "2" : "1");
    showValves();
    const int sum = valveSum();
    if (sum != lastSum_) {
        lastSum_ = sum;
        playSound("ValveSteam");
    }
    screenview::setState("valvesum", std::to_string(sum));
    after(kValveLockMs, [this] { valveLock_ = false; });
    screenview::cancel(needleTurn_);
    needleTurn_ = 0;
    if (!needle_) return;
    const double to = needleAngle(sum);
    needle_->rotation = from;
    if (to != from) {
        needleTurn_ = screenview::transition(
            needle_,
            screenview::tweenTo(std::abs(to - from) * kNeedleMsPerDegree, {{engine::Prop::Rotation, to}}));
    }
}

bool Scene80Puzzle::scene80TurnValve(const engine::TapEvent* e) {
    const std::string id = e && e->target ? e->target->id : "";
    const int k = id.size() == valveKey(1).size() ? id.back() - '0' : 0;
    if (k < 1 || k > kValveCount) return true;
    turnValve(k);
    // Turned or refused, the broken valve speaks of its defect once in a game.
    if (k == kBrokenValve && screenview::stateIs("valvefirst", "no") &&
        !screenview::stateIs("brokenpipe", "fixed")) {
        screenview::setState("valvefirst", "yes");
        after(kDefectLineDelayMs, [] { screenview::animateMainLabel(kValveDefective); });
    }
    return true;
}

bool Scene80Puzzle::scene80GetHint() {
    if (valveLock_) return true;
    for (int k = 1; k <= kValveCount; ++k) {
        if (!screenview::stateIs(valveKey(k), kValves[k - 1].target)) {
            turnValve(k);
            break;
        }
    }
    return true;
}

}  // namespace

PuzzleRef newScene80Puzzle() { return std::make_shared<Scene80Puzzle>(); }

}  // namespace puzzles

namespace screenview {

// The pipe's repair at 83 brings valve 3 into the sum.
void scene80SumUpNums() { setState("valvesum", std::to_string(puzzles::weightedValveSum())); }

}  // namespace screenview
