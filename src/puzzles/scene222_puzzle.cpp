// Location 222's puzzle: the medical cabinet's four digit dials, stacked. A tap rolls a dial on to its
// next digit: the new digit's sprite stands beneath while the old one rolls away over it.
#include <array>
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kDials = 4;
constexpr Box kBoxes[kDials] = {
    Box{0.41757, 1.47273, 0.02956, 4.93902},
    Box{0.41757, 1.47273, 0.28818, 2.22527},
    Box{0.41757, 1.47273, 0.5468, 1.41115},
    Box{0.41757, 1.47273, 0.7931, 1.02532},
};
constexpr double kFrameWidth = 170;
constexpr double kFrameHeights[kDials] = {71, 66, 66, 74};
// The old digit's sprite goes one frame's time after its roll has ended.
constexpr double kRemoveAfterMs = kRollMs / kRollFrames;

DialSet cabinetDials() {
    return {{"medcab_1", "medcab_2", "medcab_3", "medcab_4"},
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
            {"3", "9", "1", "4"}};
}

class Scene222Puzzle final : public DialLock {
public:
    Scene222Puzzle() : DialLock(222, cabinetDials()) {}

private:
    void build() override;
    // A sprite of the digit's sheet standing at frame 1 (its resting picture) in the dial's box.
    engine::Ref<engine::Sprite> digitSprite(int k, const std::string& digit);
    bool scene222TurnDial(const engine::TapEvent* e);

    std::array<bool, kDials> turning_{};
    std::array<engine::Ref<engine::Sprite>, kDials> current_{};
};

engine::Ref<engine::Sprite> Scene222Puzzle::digitSprite(int k, const std::string& digit) {
    const std::string sheet = "scene222_dial" + std::to_string(k) + "_num" + digit + "_sheet.png";
    return screenview::attachSheetSprite(
        group(), {sheet.c_str(), kFrameWidth, kFrameHeights[k - 1], kRollFrames, kRollMs, 1, ""},
        kBoxes[k - 1]);
}

void Scene222Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene222.png");
    for (int k = 1; k <= kDials; ++k) current_[k - 1] = digitSprite(k, value(k));
    for (int k = 1; k <= kDials; ++k) {
        screenview::attachButtonViewFromConstraintsID(kBoxes[k - 1], PUZZLE_HANDLER(scene222TurnDial),
                                                      group(), key(k));
    }
}

bool Scene222Puzzle::scene222TurnDial(const engine::TapEvent* e) {
    const int k = dialOf(e);
    if (k == 0 || turning_[k - 1]) return true;
    turning_[k - 1] = true;
    playSound("PadlockPuzzleMetalTick");
    const std::string next = turn(k);
    const auto old = current_[k - 1];
    current_[k - 1] = digitSprite(k, next);
    auto done = whileHere([this, k, old] {
        if (old && !old->isRemoved()) old->removeSelf();
        turning_[k - 1] = false;
    });
    if (old && !old->isRemoved()) {
        old->toFront();
        auto ended = whileHere([this, done] { after(kRemoveAfterMs, done); });
        old->onSprite([ended](const engine::SpriteEvent& ev) {
            if (ev.phase == engine::SpriteEvent::Phase::Ended) ended();
        });
        old->play();
    } else {
        after(kRollMs + kRemoveAfterMs, done);
    }
    if (targetMet()) solve();
    return true;
}

}  // namespace

PuzzleRef newScene222Puzzle() { return std::make_shared<Scene222Puzzle>(); }

}  // namespace puzzles
