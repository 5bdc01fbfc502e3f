// Location 175's puzzle: picking the water-wheel house's lock. A tap on one of four pins slides the
// pick under it and lifts it a step; six presses in one order open the door, and a press out of order
// drops every pin again.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kPins = 4;
const std::vector<int> kOrder = {2, 1, 3, 2, 4, 4};
const std::vector<std::string> kHeights = {"1", "2", "3"};
constexpr double kPinTop = 0.09016, kPinBottomR = 2.11458;
constexpr Box kPinBoxes[kPins] = {
    {0.33094, 2.32697, kPinTop, kPinBottomR},
    {0.49385, 1.71655, kPinTop, kPinBottomR},
    {0.64754, 1.35229, kPinTop, kPinBottomR},
    {0.80123, 1.12327, kPinTop, kPinBottomR},
};
constexpr Box kPickBox{0, 1.13087, 0.42098, 1.5624};
// How far the pick's left edge stands left of the play area for each pin (fractions of its width).
constexpr double kPickReach[kPins] = {0.458, 0.305, 0.15, 0.01};

constexpr double kSlideMsPerPin = 200;
constexpr double kTiltDegrees = -4.5;
constexpr double kTiltMs = 160;
constexpr double kTiltBackAfterMs = 300;
constexpr double kSettleMs = 500;  // from the slide's end to the next press being taken

std::string pinKey(int k) { return "lockpick_" + std::to_string(k); }
std::string pinId(int k) { return "scene175_pin" + std::to_string(k); }

class Scene175Puzzle final : public PuzzleBase {
public:
    Scene175Puzzle() : PuzzleBase(175) {}
    void getHint() override { scene175GetHint(); }
    void scene175GetHint();

private:
    void build() override;
    double pickX(int pin) const;
    void drawPin(int k, const std::string& height);
    void press(int k);
    void slideDone(int k, const std::string& nextHeight);
    bool scene175PressPin(const engine::TapEvent* e);

    engine::GroupRef pins_;  // below the pick
    engine::ObjectRef pick_;
    std::vector<int> progress_;  // the pins pressed rightly so far, a beginning of the order
    int current_ = 1;
    bool pressLock_ = false;
};

void Scene175Puzzle::build() {
    const auto bars = addSecondGroup(args().locationLayer);
    addMarginBars(bars);
    screenview::attachImageToGroupID(group(), "scene175.png", "scene175_background");
    pins_ = engine::newGroup(group());
    pick_ = screenview::attachImgViewFromConstraints("scene175_lockpick.png", kPickBox, group(),
                                                     "scene175_lockpick");
    for (int k = 1; k <= kPins; ++k) drawPin(k, storedOneOf(pinKey(k), kHeights));
    for (int k = 1; k <= kPins; ++k) {
        screenview::attachButtonViewFromConstraintsID(kPinBoxes[k - 1], PUZZLE_HANDLER(scene175PressPin),
                                                      group(), pinKey(k));
    }
    const std::string pressed = screenview::state("lockpick_pressed");
    const double n = pressed == "nil" ? 0 : screenview::stateNumber("lockpick_pressed", 0);
    const int count = std::isfinite(n) ? static_cast<int>(std::clamp(n, 0.0, 6.0)) : 0;
    progress_.assign(kOrder.begin(), kOrder.begin() + count);
    current_ = 1;
    if (pick_) pick_->x = pickX(1);
}

// The pick's left edge for a pin: the further right the pin, the further the pick reaches in.
double Scene175Puzzle::pickX(int pin) const { return areaPoint(0.0001 - 0.9999 * kPickReach[pin - 1], 0).x; }

void Scene175Puzzle::drawPin(int k, const std::string& height) {
    screenview::removeById(pins_, pinId(k));
    screenview::attachImgViewFromConstraints("scene175_dial" + std::to_string(k) + "_" + height + ".png",
                                             kPinBoxes[k - 1], pins_, pinId(k));
    group()->fields.set(pinId(k), screenview::objectById(pins_, pinId(k)));
}

bool Scene175Puzzle::scene175PressPin(const engine::TapEvent* e) {
    const std::string id = e && e->target ? e->target->id : "";
    for (int k = 1; k <= kPins; ++k) {
        if (id == pinKey(k)) press(k);
    }
    return true;
}

void Scene175Puzzle::press(int k) {
    if (pressLock_ || isSolved()) return;
    pressLock_ = true;
    const std::string height = storedOneOf(pinKey(k), kHeights);
    const std::string next = height == "1" ? "2" : height == "2" ? "3" : "";
    const bool right = progress_.size() < kOrder.size() && kOrder[progress_.size()] == k;
    if (right) {
        progress_.push_back(k);
        if (!next.empty()) screenview::setState(pinKey(k), next);
        screenview::setState("lockpick_pressed", std::to_string(progress_.size()));
    } else {
        progress_.clear();
        batch([] {
            for (int pin = 1; pin <= kPins; ++pin) screenview::setState(pinKey(pin), "1");
            screenview::setState("lockpick_pressed", "0");
        });
    }
    const int n = std::abs(current_ - k);
    current_ = k;
    const double slideMs = n * kSlideMsPerPin;
    if (n == 1) playSound("SlidingMetalBarPuzzleShort");
    if (n >= 2) playSound("SlidingMetalBarPuzzle");
    auto done = whileHere([this, k, next] { slideDone(k, next); });
    if (pick_ && n > 0) {
        screenview::transition(pick_, screenview::tweenTo(slideMs, {{engine::Prop::X, pickX(k)}}, done));
    } else {
        if (pick_) pick_->x = pickX(k);
        done();
    }
    after(slideMs + kSettleMs, [this, right] {
        if (!right) {
            playSound("Latch_Metal_1");
            for (int pin = 1; pin <= kPins; ++pin) drawPin(pin, storedOneOf(pinKey(pin), kHeights));
        }
        pressLock_ = false;
    });
    if (progress_.size() == kOrder.size()) solve();
}

// The pin rises (a wrong press too, before all drop), and the pick's tip lifts and sinks again.
void Scene175Puzzle::slideDone(int k, const std::string& nextHeight) {
    if (!nextHeight.empty()) drawPin(k, nextHeight);
    playSound("MetalSliderPuzzleInstant");
    if (!pick_) return;
    screenview::transition(pick_, screenview::tweenTo(kTiltMs, {{engine::Prop::Rotation, kTiltDegrees}}));
    after(kTiltBackAfterMs, [this] {
        screenview::transition(pick_, screenview::tweenTo(kTiltMs, {{engine::Prop::Rotation, 0}}));
    });
}

void Scene175Puzzle::scene175GetHint() {
    if (pressLock_ || !screenview::stateIs("waterwheel_house", "locked")) return;
    if (progress_.size() < kOrder.size()) press(kOrder[progress_.size()]);
}

}  // namespace

PuzzleRef newScene175Puzzle() { return std::make_shared<Scene175Puzzle>(); }

}  // namespace puzzles
