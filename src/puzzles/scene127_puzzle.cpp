// Location 127's puzzle: the sewer plate's lock, four knobs that each slide along an arc of the plate
// and rest in one of five detents. With all four in their target detents the plate unlocks and the
// player is taken back to location 126.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"
#include "vesk/vesk.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kKnobs = 4;
constexpr int kDetents = 5;
constexpr Box kUnitBox{0.20443, 1.25862, 0.02353, 1.03484};  // only its width is used
constexpr double kCentreA = 0.49958, kCentreB = 0.49444;
constexpr double kRadius = 0.436;    // of the unit width
constexpr double kKnobSide = 0.1;    // of the unit width
constexpr double kSilentSnap = 0.01;  // of the unit width: a knob this near its detent makes no sound
constexpr double kSnapMs = 170;
constexpr double kPi = 3.141592;

struct Knob {
    double start, end;  // its arc, in degrees
    const char* target;
};
constexpr Knob kKnobTable[kKnobs] = {{17, 73, "5"}, {107, 163, "2"}, {198, 252, "5"}, {287, 343, "3"}};

const std::vector<std::string> kDetentNames = {"1", "2", "3", "4", "5"};

std::string knobKey(int i) { return "sewerplate" + std::to_string(i); }

double detentAngle(const Knob& k, int d) { return k.start + (d - 1) * (k.end - k.start) / (kDetents - 1); }

class Scene127Puzzle final : public PuzzleBase {
public:
    Scene127Puzzle() : PuzzleBase(127) {}
    void autoComplete() override { scene127AutoComplete(); }
    void scene127AutoComplete();

private:
    void build() override;
    void buildKnobs();
    engine::Point pointAt(double degrees) const;
    double angleOf(engine::Point p) const;
    // The point of the knob's arc nearest in angle to where p lies seen from the centre.
    engine::Point onArc(const Knob& k, engine::Point p) const;
    void snap(int knob, const engine::ObjectRef& image);
    void checkSolved();
    bool scene127DragKnob(const engine::TouchEvent& e);

    double unit_ = 0;
    engine::Point centre_{};
    double radius_ = 0;
    bool dragging_ = false;
    engine::Point last_{};
};

void Scene127Puzzle::build() {
    dragging_ = false;
    screenview::attachImageToGroup(group(), "scene127.png");
    unit_ = screenview::playAreaRect(kUnitBox).width;
    centre_ = screenview::playAreaPoint(kCentreA, kCentreB);
    radius_ = kRadius * unit_;
    buildKnobs();
}

engine::Point Scene127Puzzle::pointAt(double degrees) const {
    const double a = degrees * kPi / 180;
    return {centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a)};
}

double Scene127Puzzle::angleOf(engine::Point p) const {
    const double a = std::atan2(p.y - centre_.y, p.x - centre_.x) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

engine::Point Scene127Puzzle::onArc(const Knob& k, engine::Point p) const {
    const double a = angleOf(p);
    const double mid = (k.start + k.end) / 2, half = (k.end - k.start) / 2;
    // Split the circle at the point opposite the arc's middle.
    const double fromMid = std::remainder(a - mid, 360.0);
    if (fromMid < -half) return pointAt(k.start);
    if (fromMid > half) return pointAt(k.end);
    return pointAt(a);
}

void Scene127Puzzle::buildKnobs() {
    const double side = kKnobSide * unit_;
    for (int i = 1; i <= kKnobs; ++i) {
        const int d = std::stoi(storedOneOf(knobKey(i), kDetentNames));
        const engine::Point p = pointAt(detentAngle(kKnobTable[i - 1], d));
        auto knob = screenview::attachImgViewFromCenterWidthHeight("scene127_knob.png", p.x, p.y, side, side,
                                                                   group(), knobKey(i));
        if (!knob) continue;
        knob->id = knobKey(i);
        const auto handler = PUZZLE_HANDLER(scene127DragKnob);
        knob->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    }
}

bool Scene127Puzzle::scene127DragKnob(const engine::TouchEvent& e) {
    if (isSolved() || !e.target) return true;
    const std::string key = e.target->id;
    const int knob = key.size() == knobKey(1).size() ? key.back() - '0' : 0;
    if (knob < 1 || knob > kKnobs) return true;
    const auto image = screenview::objectById(group(), key);
    if (!image) return true;

    switch (e.phase) {
        case engine::Phase::Began:
            takeFocus(e, true);
            dragging_ = true;
            last_ = {e.x, e.y};
            break;
        case engine::Phase::Moved: {
            if (!dragging_) break;
            const engine::Point moved{image->x + e.x - last_.x, image->y + e.y - last_.y};
            const engine::Point p = onArc(kKnobTable[knob - 1], moved);
            image->x = p.x;
            image->y = p.y;
            last_ = {e.x, e.y};
            break;
        }
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            dragging_ = false;
            engine::stage().setMultitouch(true);
            snap(knob, image);
            releaseFocus(e);
            break;
    }
    return true;
}

// The nearest detent, the lower winning a tie.
void Scene127Puzzle::snap(int knob, const engine::ObjectRef& image) {
    const Knob& k = kKnobTable[knob - 1];
    int best = 1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int d = 1; d <= kDetents; ++d) {
        const engine::Point p = pointAt(detentAngle(k, d));
        const double distance = std::hypot(p.x - image->x, p.y - image->y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = d;
        }
    }
    if (bestDistance >= kSilentSnap * unit_) playSound("PuzzlePlanetSlide");
    screenview::setState(knobKey(knob), kDetentNames[best - 1]);
    const engine::Point p = pointAt(detentAngle(k, best));
    screenview::transition(image, screenview::tweenTo(kSnapMs, {{engine::Prop::X, p.x}, {engine::Prop::Y, p.y}}));
    checkSolved();
}

void Scene127Puzzle::checkSolved() {
    for (int i = 1; i <= kKnobs; ++i) {
        if (!screenview::stateIs(knobKey(i), kKnobTable[i - 1].target)) return;
    }
    dragging_ = false;
    solve();
}

void Scene127Puzzle::scene127AutoComplete() {
    if (isSolved() || leaving()) return;
    auto& data = vesk::core().data();
    data.disableAutosave();
    for (int i = 1; i <= kKnobs; ++i) screenview::setState(knobKey(i), kKnobTable[i - 1].target);
    for (int i = 1; i <= kKnobs; ++i) screenview::removeById(group(), knobKey(i));
    buildKnobs();
    data.enableAutosave();
    checkSolved();  // ends as a solve: the plate opens and the go-back follows
}

}  // namespace

PuzzleRef newScene127Puzzle() { return std::make_shared<Scene127Puzzle>(); }

}  // namespace puzzles
