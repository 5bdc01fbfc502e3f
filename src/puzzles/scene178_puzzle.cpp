// Location 178's puzzle: the water-wheel house's switchboard, 24 square switches in a frame of 17 bar
// switches. A tap toggles one; the pattern of 15 lit switches lowers the wheel ("waterwheel" "down").
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "puzzles/toggle_panel.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kSwitches = 41;
constexpr const char* kPrefix = "ww_";

// The board: 3 by 2 blocks of 2 by 2 squares, framed by bars (play-area fractions).
constexpr double kLeft = 0.0934, kTop = 0.136;
// Two squares take up 0.236 of a block's 0.24 width but 0.30 of its 0.36 height, so the room left
// for bars lies mostly between the block rows.
constexpr double kSquareW = 0.118, kSquareH = 0.15;
constexpr double kBlockW = 0.24, kBlockH = 0.36;
constexpr double kBarThick = 0.05, kVBarThick = 0.036;

// An inner list is one row of squares across all three blocks: columns 0 and 1 fall in the left
// block, 2 and 3 in the middle one, 4 and 5 in the right. Together with the two bar tables this
// names each number from 1 to 41 once.
const std::vector<int> kSquares[4] = {{4, 5, 6, 7, 8, 9}, {14, 15, 16, 17, 18, 19}, {23, 24, 25, 26, 27, 28},
                                      {33, 34, 35, 36, 37, 38}};
const std::vector<int> kHorizontalBars[3] = {{1, 2, 3}, {20, 21, 22}, {39, 40, 41}};  // top, middle, bottom
const std::vector<int> kVerticalBars[2] = {{10, 11, 12, 13}, {29, 30, 31, 32}};      // upper, lower row
// Built in this order, so that the bars lie above the squares.
const std::vector<int> kBuildOrder = {4,  5,  6,  7,  8,  9,  14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 33, 34, 35,
                                      36, 37, 38, 1,  2,  3,  10, 11, 12, 13, 20, 21, 22, 29, 30, 31, 32, 39, 40, 41};

// The lit switches of the pattern.
const std::vector<int> kLit = {4, 8, 9, 15, 16, 19, 24, 26, 28, 35, 36, 38, 11, 31, 32};

// Searches the three tables for n and works out the place from the indexes where it is found; a
// number in none of them gets an empty box.
Box switchBox(int n) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            if (kSquares[r][c] != n) continue;
            // Dividing by 2 picks the block, the remainder the square within it. Switch 16 is at r
            // 1, c 2, so its left is 0.0934 + 0.24 = 0.3334 and its top 0.136 + 0.15 = 0.286.
            const double l = kLeft + (c / 2) * kBlockW + (c % 2) * kSquareW;
            const double t = kTop + (r / 2) * kBlockH + (r % 2) * kSquareH;
            return areaBox(l, t, l + kSquareW, t + kSquareH);
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int b = 0; b < 3; ++b) {
            if (kHorizontalBars[row][b] != n) continue;
            const double l = kLeft + 0.008 + b * kBlockW;
            // The middle bars run from 0.458 to 0.508 while the lower squares begin at 0.496, so
            // the two overlap and the build order decides which is on top.
            const double t = kTop - 0.038 + row * kBlockH;
            return areaBox(l, t, l + kBlockW - 0.011, t + kBarThick);
        }
    }
    for (int row = 0; row < 2; ++row) {
        for (int e = 0; e < 4; ++e) {
            if (kVerticalBars[row][e] != n) continue;
            // Three blocks need four upright bars, one at either end and two between.
            const double l = kLeft - 0.031 + e * kBlockW;
            const double t = kTop + 0.015 + row * kBlockH;
            return areaBox(l, t, l + kVBarThick, t + kBlockH - 0.066);
        }
    }
    return {};
}

std::vector<std::string> pattern() { return panelPattern(kSwitches, kLit); }

class Scene178Puzzle final : public PuzzleBase {
public:
    Scene178Puzzle() : PuzzleBase(178) {}

private:
    void build() override;
    bool scene178PressSwitch(const engine::TapEvent* e);
};

void Scene178Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroupID(g, "scene178.png", "scene178_base");
    for (int n : kBuildOrder) {
        const std::string id = kPrefix + std::to_string(n);
        auto s = screenview::attachButtonImgViewFromConstraints("scene178_ww" + std::to_string(n) + ".png",
                                                                switchBox(n), g, PUZZLE_HANDLER(scene178PressSwitch), id);
        if (!s) continue;
        s->id = id;
        // An unlit switch has alpha 0, so it must stay hit-testable while invisible or it could
        // not be tapped on.
        s->isHitTestable = true;
        s->alpha = switchOn(id) ? 1 : 0;
    }
}

bool Scene178Puzzle::scene178PressSwitch(const engine::TapEvent* e) {
    auto* s = e ? e->target : nullptr;
    if (!s || isSolved() || panelElement(s->id, kPrefix, 1, kSwitches) < 0) return true;
    if (screenview::stateIs("ww_pressed", "no")) screenview::setState("ww_pressed", "yes");
    // The alpha set by build or by the last tap serves as the current state, so an invisible
    // switch turns on and a visible one turns off.
    const bool on = s->alpha < 0.5;
    playSound(on ? "BreakerSwitchButton" : "PressButton2Quiet");
    s->alpha = on ? 1 : 0;
    screenview::setState(s->id, on ? "1" : "0");
    // The new value has to be stored first, since the comparison is given the key prefix and not
    // the tapped switch.
    if (panelMatches(kPrefix, 1, pattern(), switchText)) solve();
    return true;
}

}  // namespace

PuzzleRef newScene178Puzzle() { return std::make_shared<Scene178Puzzle>(); }

}  // namespace puzzles
