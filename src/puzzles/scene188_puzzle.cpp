// Location 188's puzzle: the camp box's lock, two seven-position knobs that each light two of seven
// segments on the box's face; the box opens when both light the same two. The first knob is found
// elsewhere and placed on the box through the location's knob spot.
#include <algorithm>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kSegments = 7;
constexpr Box kSegmentBoxes[kSegments] = {
    {0.1191, 1.10181, 0.1377, 1.8125},    {0.24743, 1.23604, 0.18525, 1.17341},
    {0.29877, 1.41364, 0.27049, 2.05051}, {0.30595, 1.35655, 0.47213, 1.49265},
    {0.27105, 1.16647, 0.39508, 1.10526}, {0.18789, 1.32337, 0.19672, 1.29574},
    {0.10883, 1.43658, 0.44262, 1.18945},
};
constexpr Box kKnobBoxes[2] = {{0.20718, 3.01548, 0.3918, 1.63271}, {0.66872, 1.24393, 0.3918, 1.63271}};
constexpr Box kKnobHotSpots[2] = {{0.1903, 2.80871, 0.35787, 1.60588}, {0.6603, 1.23871, 0.35787, 1.60588}};

const std::vector<std::string> kPositions = {"1", "2", "3", "4", "5", "6", "7"};
const char* const kKnobKeys[2] = {"campbox_knob1", "campbox_knob2"};
// The second knob's two segments by position; the first knob's follow from its position alone.
constexpr int kSecondKnobSegments[7][2] = {{6, 5}, {3, 6}, {7, 3}, {4, 7}, {4, 2}, {1, 2}, {1, 5}};
constexpr const char* kFirstTarget = "1";
constexpr const char* kSecondTarget = "5";
constexpr double kTurnLockMs = 100;
constexpr double kSecondKnobGoBackMs = 2500;

// The stored knob positions are the puzzle's real state: segments and knob pictures are rebuilt
// from them, so a change is stored first and drawn afterwards.
class Scene188Puzzle final : public PuzzleBase {
public:
    Scene188Puzzle() : PuzzleBase(188) {}
    void getHint() override { scene188GetHint(); }
    void scene188GetHint();
    void scene188AttachKnobGlobal() override;

private:
    void build() override;
    static bool knobPlaced() { return screenview::stateIs("camp_box_knob", "placed"); }
    // Knobs count from 1 here, the key array from 0. std::stoi throws on text without a number, so
    // this relies on storedOneOf handing back one of kPositions.
    static int position(int knob) { return std::stoi(storedOneOf(kKnobKeys[knob - 1], kPositions)); }
    void relight();
    void drawKnob(int knob);
    void turn(int knob);
    void checkTarget(double goBackMs);
    bool scene188TapKnob1();
    bool scene188TapKnob2();

    engine::GroupRef segments_, knobs_;  // the knobs lie in front of the segments
    bool turnLock_ = false;
};

void Scene188Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene188.png");
    segments_ = engine::newGroup(group());
    knobs_ = engine::newGroup(group());
    group()->fields.set("segments", segments_);
    group()->fields.set("knobs", knobs_);
    screenview::attachButtonViewFromConstraintsID(kKnobHotSpots[0], PUZZLE_HANDLER(scene188TapKnob1), group(),
                                                  kKnobKeys[0]);
    screenview::attachButtonViewFromConstraintsID(kKnobHotSpots[1], PUZZLE_HANDLER(scene188TapKnob2), group(),
                                                  kKnobKeys[1]);
    // Both groups must exist by now, because relight and drawKnob empty and fill them.
    relight();
    if (knobPlaced()) drawKnob(1);
    drawKnob(2);
}

// The first knob's pair (while it is placed), then the second's; a segment both light is drawn once.
void Scene188Puzzle::relight() {
    while (segments_->numChildren() > 0) segments_->child(0)->removeSelf();
    std::vector<int> lit;
    if (knobPlaced()) {
        const int p = position(1);
        // Position 1 gives 8 % 7 + 1 = 2 and 10 % 7 + 1 = 4; position 7 gives 3 and 5. A turn
        // moves both segments back by one, wrapping from 1 to 7. With p from 1 to 7 the
        // differences stay positive, so the remainder is never negative.
        lit = {(9 - p) % 7 + 1, (11 - p) % 7 + 1};
    }
    const int q = position(2);
    lit.push_back(kSecondKnobSegments[q - 1][0]);
    lit.push_back(kSecondKnobSegments[q - 1][1]);
    std::vector<int> drawn;
    for (int n : lit) {
        if (std::find(drawn.begin(), drawn.end(), n) != drawn.end()) continue;
        drawn.push_back(n);
        screenview::attachImgViewFromConstraints("scene188_line" + std::to_string(n) + ".png",
                                                 kSegmentBoxes[n - 1], segments_,
                                                 "scene188_line" + std::to_string(n));
    }
}

// Replaces the knob's picture with the one for its stored position; the old one shares the id and
// is removed first, so pictures don't pile up.
void Scene188Puzzle::drawKnob(int knob) {
    const std::string id = "scene188_knob" + std::to_string(knob);
    screenview::removeById(knobs_, id);
    screenview::attachImgViewFromConstraints(id + "_" + std::to_string(position(knob)) + ".png",
                                             kKnobBoxes[knob - 1], knobs_, id);
}

// Moves a knob one position on, then redraws and tests for the opening pair. Taps on either knob
// are swallowed until the lock ends after kTurnLockMs.
void Scene188Puzzle::turn(int knob) {
    playSound("TurnPuzzleElement");
    turnLock_ = true;
    const int p = position(knob);
    // The array counts from 0, so index p already holds the next position: 3 leads to "4", and 7
    // wraps to index 0, which is "1".
    screenview::setState(kKnobKeys[knob - 1], kPositions[p % 7]);
    relight();
    drawKnob(knob);
    // The delay before leaving depends on which knob completes the pair: the location's own
    // goBackMs for the first, 2500 ms for the second.
    checkTarget(knob == 1 ? member().goBackMs : kSecondKnobGoBackMs);
    after(kTurnLockMs, [this] { turnLock_ = false; });
}

void Scene188Puzzle::checkTarget(double goBackMs) {
    // The placed test matters by itself, because the first knob's key can read "1" while the knob
    // is still absent from the box.
    if (!knobPlaced() || position(1) != std::stoi(kFirstTarget) || position(2) != std::stoi(kSecondTarget))
        return;
    writeSolvedKey();
    lockInput();
    goBackAfter(goBackMs);
}

bool Scene188Puzzle::scene188TapKnob1() {
    if (turnLock_) return true;
    // Until the knob is placed its place belongs to the knob spot beneath.
    if (!knobPlaced()) return false;
    turn(1);
    return true;
}

bool Scene188Puzzle::scene188TapKnob2() {
    // A tap during the lock still counts as handled, so it does not pass to whatever lies beneath.
    if (!turnLock_) turn(2);
    return true;
}

// Sets one knob per call straight to its target, the first knob before the second. From positions
// 3 and 2, the first hint gives 1 and 2, the next gives 1 and 5 and opens the box. While the first
// knob is not placed, the hint works on the second alone.
void Scene188Puzzle::scene188GetHint() {
    if (turnLock_ || isSolved()) return;
    if (knobPlaced() && position(1) != std::stoi(kFirstTarget)) {
        playSound("TurnPuzzleElement");
        screenview::setState(kKnobKeys[0], kFirstTarget);
        relight();
        drawKnob(1);
    } else if (position(2) != std::stoi(kSecondTarget)) {
        playSound("TurnPuzzleElement");
        screenview::setState(kKnobKeys[1], kSecondTarget);
        relight();
        drawKnob(2);
    }
    checkTarget(member().goBackMs);
}

// Shows the newly placed knob without rebuilding the scene, and does nothing when there is no
// group or the scene is being left. relight adds the knob's pair only if the state already says
// "placed".
void Scene188Puzzle::scene188AttachKnobGlobal() {
    if (!group() || leaving()) return;
    relight();
    drawKnob(1);
}

}  // namespace

PuzzleRef newScene188Puzzle() { return std::make_shared<Scene188Puzzle>(); }

}  // namespace puzzles
