// Location 256's puzzle: the excavator lid's six number wheels, 1 to 6. A tap rolls a wheel on to its
// next number; the lid opens once the turn that brings all six to the code has ended.
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kWheels = 6;
// Wheels 1 to 4 and 6 side by side, wheel 5 lower.
constexpr Box kBoxes[kWheels] = {
    Box{0.0733, 6.61224, 0.46576, 1.8},        areaBox(0.2133, 0.46514, 0.3333, 0.55556),
    areaBox(0.3533, 0.46514, 0.4733, 0.55556), areaBox(0.4933, 0.46576, 0.6133, 0.55556),
    Box{0.7037, 1.28, 0.70265, 1.2607},        areaBox(0.6333, 0.46514, 0.7533, 0.55556),
};
constexpr double kFrameWidth = 73, kFrameHeight = 56;

DialSet lidWheels() {
    return {{"exclid1", "exclid2", "exclid3", "exclid4", "exclid5", "exclid6"},
            {"1", "2", "3", "4", "5", "6"},
            {"5", "2", "4", "4", "1", "3"}};
}

std::string pictureId(int k) { return "scene256_wheel" + std::to_string(k); }

class Scene256Puzzle final : public DialLock {
public:
    Scene256Puzzle() : DialLock(256, lidWheels()) {}
    void autoComplete() override { scene256AutoComplete(); }
    void scene256AutoComplete();

private:
    void build() override;
    void drawWheel(int k);
    bool scene256TurnWheel(const engine::TapEvent* e);
};

void Scene256Puzzle::build() {
    // The wheels' turning flags are the shared list, made afresh at every entry.
    puzzle_transitioning_tbl.fill(false);
    screenview::attachImageToGroup(group(), "scene256.png");
    for (int k = 1; k <= kWheels; ++k) drawWheel(k);
    for (int k = 1; k <= kWheels; ++k) {
        screenview::attachButtonViewFromConstraintsID(kBoxes[k - 1], PUZZLE_HANDLER(scene256TurnWheel),
                                                      group(), key(k));
    }
}

void Scene256Puzzle::drawWheel(int k) {
    screenview::removeById(group(), pictureId(k));
    // Drawn over the hot spots, which a picture never keeps from a tap.
    screenview::attachImgViewFromConstraints("scene256_num" + value(k) + ".png", kBoxes[k - 1], group(),
                                             pictureId(k));
}

bool Scene256Puzzle::scene256TurnWheel(const engine::TapEvent* e) {
    const int k = dialOf(e);
    if (k == 0 || puzzle_transitioning_tbl[k - 1]) return true;
    playTurnSound();
    puzzle_transitioning_tbl[k - 1] = true;
    const std::string leaving = value(k);
    turn(k);
    roll("scene256_num" + leaving + "_sheet.png", kFrameWidth, kFrameHeight, kBoxes[k - 1], [this, k] {
        puzzle_transitioning_tbl[k - 1] = false;
        drawWheel(k);
        if (targetMet()) solve();
    });
    return true;
}

// A solved lid returns at once, as every auto-complete does.
void Scene256Puzzle::scene256AutoComplete() {
    if (isSolved()) return;
    batch([this] {
        writeTarget();
        writeSolvedKey();
    });
    lockInput();
    for (int k = 1; k <= kWheels; ++k) drawWheel(k);
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene256Puzzle() { return std::make_shared<Scene256Puzzle>(); }

}  // namespace puzzles
