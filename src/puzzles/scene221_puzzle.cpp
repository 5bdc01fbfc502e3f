// Location 221's puzzle: the bunker symbol door's six rotating dials, a ring of five around a sixth.
// Each tap turns a dial a fifth of a circle clockwise, its face crossfading to the next symbol.
#include <array>
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

constexpr int kDials = 6;
constexpr double kStepDegrees = 72;
constexpr double kTurnMs = 350;
constexpr double kDialSide = 0.265;      // board units, base and faces alike
// Slightly under half of kDialSide (0.1325), so the touch circle ends just inside the edge of the
// dial's picture.
constexpr double kHotSpotRadius = 0.13;  // board units
struct Centre {
    double x, y;  // play-area point
};
// Indexed by dial number less one: five ring dials starting at the left, then the middle one. The
// keys in doorDials follow the same order, so the two lists must be changed together.
constexpr Centre kCentres[kDials] = {{0.3076, 0.43063},  {0.51235, 0.19704}, {0.71914, 0.43021},
                                     {0.63495, 0.81036}, {0.39095, 0.81087}, {0.51029, 0.53551}};

// The second list must stay numerals counting up from 1, because angleOf turns each value into a
// number and the face pictures are named by the resulting angle.
DialSet doorDials() {
    return {{"bunkersymbol_1", "bunkersymbol_2", "bunkersymbol_3", "bunkersymbol_4", "bunkersymbol_5",
             "bunkersymbol_6"},
            {"1", "2", "3", "4", "5"},
            {"4", "1", "3", "1", "4", "2"}};
}

std::string baseId(int k) { return "scene221_base" + std::to_string(k); }
std::string faceId(int k) { return "scene221_face" + std::to_string(k); }
// "1" stands at 0 degrees and "4" at (4 - 1) * 72 = 216. std::stoi throws on text that does not
// start with a number.
double angleOf(const std::string& v) { return (std::stoi(v) - 1) * kStepDegrees; }

class Scene221Puzzle final : public DialLock {
public:
    Scene221Puzzle() : DialLock(221, doorDials()) {}
    void autoComplete() override { scene221AutoComplete(); }
    void scene221AutoComplete();

private:
    void build() override;
    void drawDial(int k);
    engine::ObjectRef addFace(int k, double angle);
    bool scene221TurnDial(const engine::TapEvent* e);

    // Set while dial k, at index k - 1, is turning; further taps on that dial are ignored until it
    // clears, while the other dials stay free to turn.
    std::array<bool, kDials> turning_{};
};

void Scene221Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene221.png");
    for (int k = 1; k <= kDials; ++k) drawDial(k);
    for (int k = 1; k <= kDials; ++k) {
        screenview::attachButtonCircleFromConstraints(kCentres[k - 1].x, kCentres[k - 1].y,
                                                      kHotSpotRadius * boardUnit(), group(),
                                                      PUZZLE_HANDLER(scene221TurnDial), key(k));
    }
}

// The angle picks the picture only, so value "3" on dial 2 loads "scene221_dial2_rot144.png"; the
// caller sets the rotation. Old and new faces of a dial share one id.
engine::ObjectRef Scene221Puzzle::addFace(int k, double angle) {
    const engine::Point c = areaPoint(kCentres[k - 1].x, kCentres[k - 1].y);
    const double side = kDialSide * boardUnit();
    const std::string file =
        "scene221_dial" + std::to_string(k) + "_rot" + std::to_string(static_cast<int>(angle)) + ".png";
    return screenview::attachImgViewFromCenterWidthHeight(file, c.x, c.y, side, side, group(), faceId(k));
}

// The base and the face of the stored value, both turned to its angle.
void Scene221Puzzle::drawDial(int k) {
    const double angle = angleOf(value(k));
    const engine::Point c = areaPoint(kCentres[k - 1].x, kCentres[k - 1].y);
    const double side = kDialSide * boardUnit();
    if (auto base = screenview::attachImgViewFromCenterWidthHeight(
            "scene221_dial" + std::to_string(k) + "_base.png", c.x, c.y, side, side, group(), baseId(k)))
        base->rotation = angle;
    if (auto face = addFace(k, angle)) face->rotation = angle;
}

bool Scene221Puzzle::scene221TurnDial(const engine::TapEvent* e) {
    const int k = dialOf(e);
    if (k == 0 || turning_[k - 1]) return true;
    const std::string n = turn(k);
    const double angle = angleOf(n);
    // From the last symbol the dial turns on through a full circle, then stands at 0 again.
    const double to = n == "1" ? 360 : angle;
    playSound("MetalSlidePuzzle");
    turning_[k - 1] = true;
    const auto base = screenview::objectById(group(), baseId(k));
    // Looked up before addFace, which gives the new face the same id.
    const auto oldFace = screenview::objectById(group(), faceId(k));
    const auto newFace = addFace(k, angle);
    if (newFace) {
        newFace->alpha = 0;
        // Starting at the old face's rotation keeps both faces and the base in step through the
        // crossfade.
        newFace->rotation = oldFace ? oldFace->rotation : (base ? base->rotation : 0);
    }
    auto fade = [](const engine::ObjectRef& o, double alpha) {
        engine::Tween t = screenview::tweenTo(kTurnMs, {{engine::Prop::Alpha, alpha}});
        t.ease = engine::Ease::InSine;
        screenview::transition(o, std::move(t));
    };
    // Capturing by reference is fine here since this runs only within the handler; backToZero
    // copies n because its callback runs after the handler has returned.
    auto turnTo = [&](const engine::ObjectRef& o, std::function<void()> then) {
        screenview::transition(o,
                               screenview::tweenTo(kTurnMs, {{engine::Prop::Rotation, to}}, std::move(then)));
    };
    auto backToZero = [n](const engine::ObjectRef& o) {
        return [o, n] {
            // Left at 360, the next turn to 72 would run backwards through 288 degrees.
            if (n == "1") o->rotation = 0;
        };
    };
    if (base) turnTo(base, backToZero(base));
    if (newFace) {
        fade(newFace, 1);
        turnTo(newFace, backToZero(newFace));
    }
    auto cleared = whileHere([this, k] { turning_[k - 1] = false; });
    if (oldFace) {
        fade(oldFace, 0);
        // The old face goes before the dial is released, so the next tap finds just one face under
        // the id.
        turnTo(oldFace, [oldFace, cleared] {
            oldFace->removeSelf();
            cleared();
        });
    } else {
        // With no old face there is no tween end to release the dial, so a timer of the same
        // length does it.
        after(kTurnMs, cleared);
    }
    // Tested on the new values at once, without waiting for the turn to finish.
    if (targetMet()) solve();
    return true;
}

void Scene221Puzzle::scene221AutoComplete() {
    if (isSolved()) return;
    batch([this] {
        for (int k = 1; k <= kDials; ++k) {
            if (!screenview::stateIs(key(k), targetOf(k))) screenview::setState(key(k), targetOf(k));
        }
        writeSolvedKey();
    });
    lockInput();
    for (int k = 1; k <= kDials; ++k) {
        // The hot spots are not put back, as drawDial adds only the pictures. It reads the stored
        // values, so the batch above has to come first.
        screenview::removeById(group(), key(k));
        screenview::removeById(group(), baseId(k));
        screenview::removeById(group(), faceId(k));  // a face still turning away goes at its turn's end
    }
    for (int k = 1; k <= kDials; ++k) drawDial(k);
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene221Puzzle() { return std::make_shared<Scene221Puzzle>(); }

}  // namespace puzzles
