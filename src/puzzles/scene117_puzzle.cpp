// Location 117's puzzle: the cabin cabinet's lock of five picture dials, each showing 1 to 6; a tap
// turns a dial at once, and all five at 1 open the cabinet.
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kDials = 5;
struct DialBoxes {
    Box picture, hotSpot;
};
constexpr DialBoxes kBoxes[kDials] = {
    {Box{0.10603, 3.19643, 0.3913, 1.22587}, Box{0.12603, 3.59643, 0.4213, 1.25587}},
    {areaBox(0.25810, 0.3913, 0.45810, 0.81575), areaBox(0.27810, 0.4213, 0.43810, 0.79626)},
    {areaBox(0.41016, 0.3913, 0.61016, 0.81575), areaBox(0.43016, 0.4213, 0.59016, 0.79626)},
    {areaBox(0.56223, 0.3913, 0.76223, 0.81575), areaBox(0.58223, 0.4213, 0.74223, 0.79626)},
    {Box{0.71429, 1.09951, 0.3913, 1.22587}, Box{0.74829, 1.112951, 0.4213, 1.25587}},
};

DialSet cabinetDials() {
    return {{"buggy1", "buggy2", "buggy3", "buggy4", "buggy5"},
            {"1", "2", "3", "4", "5", "6"},
            {"1", "1", "1", "1", "1"}};
}

std::string pictureId(int k) { return "scene117_dial" + std::to_string(k); }

class Scene117Puzzle final : public DialLock {
public:
    Scene117Puzzle() : DialLock(117, cabinetDials()) {}

private:
    void build() override;
    void drawDial(int k);
    bool scene117TurnDial(const engine::TapEvent* e);
};

void Scene117Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene117.png");
    for (int k = 1; k <= kDials; ++k) drawDial(k);
    for (int k = 1; k <= kDials; ++k) {
        screenview::attachButtonViewFromConstraintsID(kBoxes[k - 1].hotSpot, PUZZLE_HANDLER(scene117TurnDial),
                                                      group(), key(k));
    }
}

void Scene117Puzzle::drawDial(int k) {
    screenview::removeById(group(), pictureId(k));
    // Drawn over the hot spots, which a picture never keeps from a tap.
    screenview::attachImgViewFromConstraints("scene117_dial" + std::to_string(k) + "_" + value(k) + ".png",
                                             kBoxes[k - 1].picture, group(), pictureId(k));
}

bool Scene117Puzzle::scene117TurnDial(const engine::TapEvent* e) {
    const int k = dialOf(e);
    if (k == 0) return true;
    playSound("MetalSliderPuzzle");
    turn(k);
    drawDial(k);
    if (targetMet()) solve();
    return true;
}

}  // namespace

PuzzleRef newScene117Puzzle() { return std::make_shared<Scene117Puzzle>(); }

}  // namespace puzzles
