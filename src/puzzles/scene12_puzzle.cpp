// Location 12's puzzle: the shipping container's door, held by twelve rotary bars in three rows of
// four. Each bar turns about its pivot between fixed stops and settles on the nearest quarter turn;
// with every bar at its target angle the container opens and the player is taken on to location 13.
#include <cmath>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// Each bar has one stored angle, from which the rotations of all its arms are derived. buildBars()
// lays a picture and a touch zone for each arm on the bar's pivot. A drag turns the touched zone
// within that arm's stops, and turnBar() carries the other arms along; on release snap() rounds to
// a quarter turn, stores the bar angle and has checkSolved() compare all bars with their targets.
// Auto-complete stores the solved key and the targets itself, then rebuilds the bars from them.
constexpr int kBars = 12;
constexpr int kColumns = 4;
// Spans the pivots, not the whole picture: the outer pivots lie on its edges.
constexpr Box kBoard{0.20124, 1.26513, 0.19368, 1.21818};
constexpr Box kHoles{0.16494, 1.19452, 0.14404, 1.13559};
constexpr double kBaseTurn = 0.4, kHolesTurn = 0.3;
constexpr double kArmWidth = 0.1825;  // of the board's width
constexpr double kArmAspect = 3.4183;
// The touch zone is taller than the drawn arm, which makes a thin arm easier to catch.
constexpr double kZoneHeight = 1.6;  // of the arm's height
constexpr double kSnapMs = 200;
constexpr double kPi = 3.1415;  // the finger's angle is taken with this value, not the exact one

// A range of the reduced rotation that pulls the dragged arm to `limit`.
struct Pull {
    // Bounds are in degrees from 0 to 360, and loIn and hiIn tell whether the bound itself belongs
    // to the range. A range that would cross 0 has to be split into two entries.
    double lo;
    bool loIn;
    double hi;
    bool hiIn;
    double limit;
};
using Pulls = std::vector<Pull>;

struct Bar {
    int arms;          // 1, 2 or 3, turning together
    int newGame;       // bar angle in a new game
    int target;        // bar angle that opens the door
    // Bounds and limits are rotations of the arm, not bar angles, so the lists of a double must
    // describe the same travel. In the third bar, arm 1 may go from 90 to 180 and arm 2 from 0 to
    // 90, both meaning bar angles 0 to 90. The limits are multiples of 90, so that snap() does not
    // round a held arm past its stop.
    Pulls stops[3];    // by arm; none for bars that turn freely
};

// Entry k - 1 is bar k, counted along the rows. The first bar moves between 0 and 90: a rotation
// of 200 is pulled to 90, and one of 300 to 0.
const Bar kBarTable[kBars] = {
    {1, 90, 0, {Pulls{{90, false, 225, false, 90}, {225, false, 360, false, 0}}}},
    {1, 0, 180, {Pulls{{180, false, 270, false, 180}, {270, false, 360, false, 0}}}},
    {2, 90, 0,
     {Pulls{{180, false, 270, true, 180}, {0, true, 90, false, 90}, {270, false, 360, false, 90}},
      Pulls{{90, false, 270, true, 90}, {270, false, 360, false, 0}}}},
    {1, 180, 180,
     {Pulls{{180, false, 320, true, 180}, {0, true, 90, false, 90}, {320, false, 360, false, 90}}}},
    {2, 270, 0,
     {Pulls{{90, false, 180, true, 90}, {180, false, 360, false, 0}},
      Pulls{{0, false, 180, true, 0}, {180, false, 270, false, 270}}}},
    {3, 180, 0, {}},
    {3, 90, 180, {}},
    {1, 90, 180, {Pulls{{0, true, 90, false, 90}, {270, false, 360, false, 270}}}},
    {1, 0, 270, {Pulls{{0, false, 135, true, 0}, {135, false, 270, false, 270}}}},
    {1, 180, 270, {Pulls{{0, false, 90, true, 0}, {90, false, 180, false, 180}}}},
    {1, 0, 0, {Pulls{{0, false, 90, true, 0}, {90, false, 180, false, 180}}}},
    {1, 270, 180,
     {Pulls{{0, true, 45, true, 270}, {270, false, 360, false, 270}, {45, false, 180, false, 180}}}},
};

const std::vector<std::string> kAngles = {"0", "90", "180", "270"};

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
double reduced(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360 : r;
}

// The arm's rotation relative to the bar angle: the last arm carries the bar angle, each earlier arm
// a quarter turn more (a double's arms form an L, a triple's a T).
int armOffset(const Bar& bar, int arm) { return (bar.arms - arm) * 90; }

std::string dialKey(int k) { return "ship_dial" + std::to_string(k); }
// A single bar's ids carry no arm number: "dial1" and "dial1_touch", against "dial3_2" and
// "dial3_touch2" for a double. The drag handler parses the zone's form, and auto-complete finds
// both by the text "dial", so other objects in the group must not have it in their ids.
std::string imageId(const Bar& bar, int k, int arm) {
    return "dial" + std::to_string(k) + (bar.arms == 1 ? "" : "_" + std::to_string(arm));
}
std::string zoneId(const Bar& bar, int k, int arm) {
    return "dial" + std::to_string(k) + "_touch" + (bar.arms == 1 ? "" : std::to_string(arm));
}

// The rotation a dragged arm may take: held at the limit of a pulled range, else as the finger has it.
double applyStops(const Pulls& pulls, double rotation) {
    // Only the comparison uses the reduced value. A free rotation is returned unreduced, so that
    // the arm is not set back by a full turn.
    const double r = reduced(rotation);
    for (const Pull& p : pulls) {
        const bool aboveLo = p.loIn ? r >= p.lo : r > p.lo;
        const bool belowHi = p.hiIn ? r <= p.hi : r < p.hi;
        if (aboveLo && belowHi) return p.limit;
    }
    return rotation;
}

class Scene12Puzzle final : public PuzzleBase {
public:
    Scene12Puzzle() : PuzzleBase(12) {}
    void autoComplete() override { scene12AutoComplete(); }
    void scene12AutoComplete();

private:
    void build() override;
    void buildBars();
    engine::Point pivot(int k) const;
    bool scene12DragBar(const engine::TouchEvent& e);
    static double fingerAngle(const engine::TouchEvent& e, const engine::DisplayObject& zone);
    void turnBar(int k, int arm, double zoneRotation);
    void snap(int k, int arm, double zoneRotation);
    void checkSolved();

    bool dragging_ = false;
    // The angle between finger and arm when the drag began. Taken at 100 on an arm at 90 it is 10,
    // so a finger at 130 turns the arm to 120.
    double grab_ = 0;
};

void Scene12Puzzle::build() {
    dragging_ = false;
    grab_ = 0;
    if (auto base = screenview::attachImageToGroupID(group(), "scene12.png", "scene12Base")) {
        base->id = "scene12Base";
        base->rotation = kBaseTurn;
    }
    buildBars();
    // Attached after the bars so that it lies over them; auto-complete has to restore this order.
    if (auto holes = screenview::attachImgViewFromConstraints("scene12_holes.png", kHoles, group(), "scene12_holes")) {
        holes->id = "scene12_holes";
        holes->rotation = kHolesTurn;
    }
}

engine::Point Scene12Puzzle::pivot(int k) const {
    const auto board = screenview::playAreaRect(kBoard);
    const int row = (k - 1) / kColumns, column = (k - 1) % kColumns;
    // Bar 6 has row 1 and column 1, a third across and half-way down. Four columns leave three
    // gaps and three rows leave two, hence the divisors.
    return {board.x + column / 3.0 * board.width, board.y + row / 2.0 * board.height};
}

void Scene12Puzzle::buildBars() {
    const double width = kArmWidth * screenview::playAreaRect(kBoard).width;
    const double height = width / kArmAspect;
    for (int k = 1; k <= kBars; ++k) {
        const Bar& bar = kBarTable[k - 1];
        const double angle = std::stod(storedOneOf(dialKey(k), kAngles));
        const engine::Point p = pivot(k);
        for (int arm = 1; arm <= bar.arms; ++arm) {
            const double rotation = angle + armOffset(bar, arm);
            if (auto img = screenview::attachImgViewFromCenterWidthHeight("scene12_dial_single.png", p.x, p.y,
                                                                          width, height, group(),
                                                                          imageId(bar, k, arm))) {
                img->id = imageId(bar, k, arm);
                // With its anchor at the left end, the arm swings about the pivot and not about
                // its own middle. The zone below needs the same, and fingerAngle() relies on the
                // zone's x and y being the pivot.
                img->anchorX = 0;
                img->rotation = rotation;
            }
            auto zone = screenview::attachRectViewFromCenterWidthHeight(p.x, p.y, width, kZoneHeight * height,
                                                                        group(), zoneId(bar, k, arm));
            zone->anchorX = 0;
            zone->rotation = rotation;
            const auto handler = PUZZLE_HANDLER(scene12DragBar);
            zone->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
        }
    }
}

double Scene12Puzzle::fingerAngle(const engine::TouchEvent& e, const engine::DisplayObject& zone) {
    // The pivot is converted from the group's coordinates to content coordinates to match those of
    // the event.
    const engine::Point p = zone.parent() ? zone.parent()->localToContent({zone.x, zone.y})
                                          : engine::Point{zone.x, zone.y};
    // The result jumps by about 360 when the finger crosses the left side of the pivot. The arm
    // looks the same after such a jump, and applyStops() reduces the value before comparing.
    return std::atan2(e.y - p.y, e.x - p.x) * 180 / kPi;
}

// Every arm of bar k follows the dragged arm's zone, keeping their offsets.
void Scene12Puzzle::turnBar(int k, int arm, double zoneRotation) {
    const Bar& bar = kBarTable[k - 1];
    for (int other = 1; other <= bar.arms; ++other) {
        // With arm 1 of a double dragged to 130, arm 2 gets 130 + 0 - 90 = 40. For the dragged arm
        // the offsets cancel out.
        const double rotation = zoneRotation + armOffset(bar, other) - armOffset(bar, arm);
        for (const auto& id : {imageId(bar, k, other), zoneId(bar, k, other)}) {
            if (auto o = screenview::objectById(group(), id)) o->rotation = rotation;
        }
    }
}

bool Scene12Puzzle::scene12DragBar(const engine::TouchEvent& e) {
    if (!screenview::stateIs("shipcont", "closed") || !e.target) return true;
    // The zone's id names its bar and arm: "dial<k>_touch" or "dial<k>_touch<a>".
    const std::string& id = e.target->id;
    const auto touch = id.find("_touch");
    if (id.rfind("dial", 0) != 0 || touch == std::string::npos) return true;
    // "dial3_touch2" gives bar 3 and arm 2; "dial12_touch" has nothing after the word and gives
    // arm 1.
    const int k = std::stoi(id.substr(4, touch - 4));
    const std::string armText = id.substr(touch + 6);
    const int arm = armText.empty() ? 1 : std::stoi(armText);
    // Bar and arm index the table below, so both are checked first, the bar before its entry is
    // read for the number of arms.
    if (k < 1 || k > kBars || arm < 1 || arm > kBarTable[k - 1].arms) return true;
    engine::DisplayObject& zone = *e.target;

    switch (e.phase) {
        case engine::Phase::Began:
            takeFocus(e, true);
            dragging_ = true;
            grab_ = fingerAngle(e, zone) - zone.rotation;
            break;
        case engine::Phase::Moved:
            if (!dragging_) break;
            zone.rotation = applyStops(kBarTable[k - 1].stops[arm - 1], fingerAngle(e, zone) - grab_);
            turnBar(k, arm, zone.rotation);
            break;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            engine::stage().setMultitouch(true);
            dragging_ = false;
            grab_ = 0;
            snap(k, arm, zone.rotation);
            releaseFocus(e);
            break;
    }
    return true;
}

void Scene12Puzzle::snap(int k, int arm, double zoneRotation) {
    const Bar& bar = kBarTable[k - 1];
    // Rounds the unreduced rotation, so the bar turns at most 45 degrees to settle: -100 goes to
    // -90, not the long way round to 270.
    const double t = std::round(zoneRotation / 90) * 90;
    for (int other = 1; other <= bar.arms; ++other) {
        const double relative = armOffset(bar, other) - armOffset(bar, arm);
        for (const auto& id : {imageId(bar, k, other), zoneId(bar, k, other)}) {
            auto o = screenview::objectById(group(), id);
            if (!o) continue;
            o->rotation = zoneRotation + relative;
            screenview::transition(o, screenview::tweenTo(kSnapMs, {{engine::Prop::Rotation, t + relative}}));
        }
    }
    playSound("MetalSliderPuzzle");
    // Converts the arm's rotation back to the bar angle. Arm 1 of the third bar let go at 100
    // settles at 90, and 90 - 90 = 0 is stored. The integer matters, since the text has to match
    // entries such as "0" and "90".
    const int angle = static_cast<int>(reduced(t - armOffset(bar, arm))) % 360;
    screenview::setState(dialKey(k), std::to_string(angle));
    // The state already holds the final angle here, so the check does not wait for the tween to
    // finish.
    checkSolved();
}

void Scene12Puzzle::checkSolved() {
    for (int k = 1; k <= kBars; ++k) {
        if (!screenview::stateIs(dialKey(k), std::to_string(kBarTable[k - 1].target))) return;
    }
    solve();
}

void Scene12Puzzle::scene12AutoComplete() {
    if (!screenview::stateIs("shipcont", "closed") || leaving()) return;
    batch([this] {
        writeSolvedKey();
        for (int k = 1; k <= kBars; ++k) screenview::setState(dialKey(k), std::to_string(kBarTable[k - 1].target));
    });
    lockInput();
    dragging_ = false;
    // Collected first and removed afterwards, because removing a child while walking the group's
    // children would change the list being walked.
    std::vector<engine::ObjectRef> bars;
    for (const auto& child : group()->children()) {
        if (child->id.find("dial") != std::string::npos) bars.push_back(child);
    }
    for (const auto& o : bars) o->removeSelf();
    buildBars();
    // The rebuilt bars were added last and would otherwise cover the holes.
    if (auto holes = screenview::objectById(group(), "scene12_holes")) holes->toFront();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene12Puzzle() { return std::make_shared<Scene12Puzzle>(); }

}  // namespace puzzles
