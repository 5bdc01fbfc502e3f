// Location 252's puzzle: the lid of the machine room's box, 16 squares, 8 outer and 12 inner bars, each
// a toggle. The pattern of 25 lit toggles opens the box ("windexbox" "open").
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "puzzles/toggle_panel.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

// Lays 36 toggle images over the lid's picture and shows each one's state by its alpha, 1 for lit
// and 0 for unlit. A press flips the alpha, stores the result under the toggle's id and compares
// the panel with the pattern. Auto-complete writes the whole pattern and the solved key in one
// batch instead of going through presses. The tables tie each number to a place on the lid, and
// that number also picks the image file and the state key.
constexpr int kToggles = 36;
constexpr const char* kPrefix = "windex_";

// The lid's grid of squares (play-area fractions) and its bars.
constexpr double kLeft = 0.2505, kTop = 0.0806;
// The steps are slightly larger than the squares, which leaves a narrow gap between neighbours.
constexpr double kStepX = 0.1333, kStepY = 0.209;
constexpr double kSquareW = 0.127, kSquareH = 0.197;
constexpr double kBar = 0.04;

// Toggle numbers by row and column. Together with the outer bars 1 to 8 and the two inner tables,
// they use each number from 1 to 36 once.
const int kSquares[4][4] = {{9, 10, 11, 12}, {13, 22, 24, 14}, {15, 29, 31, 18}, {35, 16, 17, 36}};
// Outer bars, half a side each.
constexpr Box kOuterBars[8] = {
    areaBox(0.25351, 0.03721, 0.509, 0.1087),  areaBox(0.509, 0.03721, 0.765, 0.1087),
    areaBox(0.22244, 0.08372, 0.2635, 0.4752), areaBox(0.772, 0.08372, 0.813, 0.4752),
    areaBox(0.22244, 0.4752, 0.2635, 0.867),   areaBox(0.772, 0.4752, 0.813, 0.867),
    areaBox(0.25351, 0.89, 0.509, 0.96),       areaBox(0.509, 0.89, 0.765, 0.96),
};
// Inner bars on the edges of the central 2 by 2 squares: horizontal by (row edge 0-2, column 0-1),
// vertical by (row 0-1, column edge 0-2).
const int kInnerHorizontal[3][2] = {{19, 20}, {26, 27}, {33, 34}};
const int kInnerVertical[2][3] = {{21, 23, 25}, {28, 30, 32}};
// Raised above the squares in this order.
const std::vector<int> kBarsToFront = {1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 21, 23, 25, 26, 27, 28, 30, 32, 33, 34};
const std::vector<int> kLit = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 22, 24, 14, 15, 31, 18, 16, 17, 19, 20, 23, 25, 27, 32};

// Finds the number in the tables and works out its box from the position there. Toggle 24 is row
// 1, column 2, so its left is 0.2505 + 2 * 0.1333 = 0.5171 and its top 0.0806 + 0.209 = 0.2896.
Box toggleBox(int n) {
    if (n >= 1 && n <= 8) return kOuterBars[n - 1];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (kSquares[r][c] != n) continue;
            const double l = kLeft + c * kStepX, t = kTop + r * kStepY;
            return areaBox(l, t, l + kSquareW, t + kSquareH);
        }
    }
    for (int e = 0; e < 3; ++e) {
        for (int c = 0; c < 2; ++c) {
            if (kInnerHorizontal[e][c] != n) continue;
            // The bar is centred on the top edge of row e + 1, with the lower two edges nudged up
            // by 0.006. Toggle 27 (e = 1, c = 1) gets the top 0.0806 + 0.418 - 0.02 - 0.006 =
            // 0.4726.
            const double l = kLeft + (c + 1) * kStepX, t = kTop + (e + 1) * kStepY - kBar / 2 - (e > 0 ? 0.006 : 0);
            return areaBox(l, t, l + kSquareW, t + kBar);
        }
    }
    for (int r = 0; r < 2; ++r) {
        for (int e = 0; e < 3; ++e) {
            if (kInnerVertical[r][e] != n) continue;
            const double l = kLeft + (e + 1) * kStepX - kBar / 2 - (e == 2 ? 0.006 : 0), t = kTop + (r + 1) * kStepY;
            return areaBox(l, t, l + kBar, t + kSquareH);
        }
    }
    return {};
}

std::vector<std::string> pattern() { return panelPattern(kToggles, kLit); }

class Scene252Puzzle final : public PuzzleBase {
public:
    Scene252Puzzle() : PuzzleBase(252) {}
    void autoComplete() override { scene252AutoComplete(); }
    void scene252AutoComplete();

private:
    void build() override;
    bool scene252PressToggle(const engine::TapEvent* e);
    // Null when the image could not be attached, so callers test it.
    engine::ObjectRef toggle(int n) const { return screenview::objectById(group(), kPrefix + std::to_string(n)); }
};

void Scene252Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene252.png");
    for (int n = 1; n <= kToggles; ++n) {
        const std::string id = kPrefix + std::to_string(n);
        auto t = screenview::attachButtonImgViewFromConstraints("scene252_dial" + std::to_string(n) + ".png",
                                                                toggleBox(n), g, PUZZLE_HANDLER(scene252PressToggle), id);
        if (!t) continue;
        // An unlit toggle has alpha 0 and must still take the press that lights it.
        t->isHitTestable = true;
        t->alpha = switchOn(id) ? 1 : 0;
    }
    // Bars are wider than the gaps and overlap the squares, so they have to lie on top to be seen
    // and pressed there.
    for (int n : kBarsToFront) {
        if (auto t = toggle(n)) t->toFront();
    }
}

bool Scene252Puzzle::scene252PressToggle(const engine::TapEvent* e) {
    auto* t = e ? e->target : nullptr;
    if (!t || isSolved() || panelElement(t->id, kPrefix, 1, kToggles) < 0) return true;
    // The image's alpha, not the stored state, decides which way the press flips.
    const bool on = t->alpha < 0.2;
    t->alpha = on ? 1 : 0;
    // Stored before the match below, which is given the key prefix rather than the images.
    screenview::setState(t->id, on ? "1" : "0");
    // Changes only an exact "no"; another value stays as it is.
    if (screenview::stateIs("windexpressed", "no")) screenview::setState("windexpressed", "yes");
    playSound("PadlockPuzzleMetalTick");
    if (panelMatches(kPrefix, 1, pattern(), switchText)) solve();
    return true;
}

void Scene252Puzzle::scene252AutoComplete() {
    if (isSolved()) return;
    const auto p = pattern();
    batch([&] {
        for (int n = 1; n <= kToggles; ++n) {
            // The pattern counts from 0 and the toggles from 1. The state is written even where
            // the toggle has no image.
            screenview::setState(kPrefix + std::to_string(n), p[n - 1]);
            if (auto t = toggle(n)) t->alpha = p[n - 1] == "1" ? 1 : 0;
        }
        writeSolvedKey();
    });
    lockInput();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene252Puzzle() { return std::make_shared<Scene252Puzzle>(); }

}  // namespace puzzles
