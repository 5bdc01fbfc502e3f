// Location 21's puzzle: the keg's lock, 38 hexagonal cells between a start and an end label. A tap
// turns a cell on or off; the lock opens when the cells show the one pattern, two cells being free.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kCells = 38;
constexpr Box kField{0.157244, 1.18492, 0.22479, 1.26624};
constexpr double kRadius = 0.058;  // of the play-area width
constexpr double kOnAlpha = 0.6;
constexpr double kRowHeights[5] = {0.001, 0.25, 0.5, 0.75, 1};
constexpr Box kStartLabel{0.10926, 5, 0.4186, 1.66944};
constexpr Box kEndLabel{0.79813, 1.12281, 0.4186, 1.66944};

// The pattern, cell by cell from 1: 1 on, 0 off, -1 free (either state solves).
constexpr int kPattern[kCells] = {
    0, 0, 1, 1, 1, 0, 0, 0,      // row 1
    0, 1, 0, 1, 1, 0, 0,         // row 2
    1, 1, 0, 0, 1, 0, 0, 1,      // row 3
    1, 1, -1, 0, 1, 1, 1,        // row 4
    0, 1, 0, 0, 0, 1, 1, -1,     // row 5
};

std::string cellKey(int n) { return "clr_" + std::to_string(n); }

// The lattice point of cell n as field fractions: rows of 8, 7, 8, 7, 8 cells, the short rows half a
// cell to the right.
std::pair<double, double> cellPoint(int n) {
    constexpr int kRowStarts[6] = {1, 9, 16, 24, 31, 39};
    int row = 0;
    while (n >= kRowStarts[row + 1]) ++row;
    const int j = n - kRowStarts[row];
    return {j / 7.0 + (row % 2 == 1 ? 0.07 : 0), kRowHeights[row]};
}

class Scene21Puzzle final : public PuzzleBase {
public:
    Scene21Puzzle() : PuzzleBase(21) {}
    void autoComplete() override { scene21AutoComplete(); }
    void scene21AutoComplete();

private:
    void build() override;
    bool scene21PressCell(const engine::TapEvent* e);

    // A cell is on only while its key holds "1"; unset or anything else shows and counts as off.
    static bool cellOn(int n) { return screenview::stateIs(cellKey(n), "1"); }
    static bool solvedPattern();
    void showCells();
};

bool Scene21Puzzle::solvedPattern() {
    for (int n = 1; n <= kCells; ++n) {
        const int want = kPattern[n - 1];
        if (want >= 0 && cellOn(n) != (want == 1)) return false;
    }
    return true;
}

void Scene21Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroupCB(g, "scene21");
    const std::string variant = screenview::stateIs("cb", "on") ? "cb" : "normal";
    screenview::attachTextElementFromConstraints("scene21_start_" + variant + "_", kStartLabel, g, "start_text");
    screenview::attachTextElementFromConstraints("scene21_end_" + variant + "_", kEndLabel, g, "end_text");
    const auto field = screenview::playAreaRect(kField);
    const double R = kRadius * (2 * args().sx - 1) * args().W;
    const double c = R * std::cos(std::numbers::pi / 6);
    const std::vector<double> hexagon = {0, -R, c, -R / 2, c, R / 2, 0, R, -c, R / 2, -c, -R / 2};
    for (int n = 1; n <= kCells; ++n) {
        const auto [fx, fy] = cellPoint(n);
        screenview::attachPolygonButtonFromConstraintsAbs(field.x + fx * field.width, field.y + fy * field.height,
                                                          hexagon, g, PUZZLE_HANDLER(scene21PressCell), cellKey(n));
    }
    showCells();
}

void Scene21Puzzle::showCells() {
    for (int n = 1; n <= kCells; ++n) {
        if (auto cell = screenview::objectById(group(), cellKey(n))) cell->alpha = cellOn(n) ? kOnAlpha : 0;
    }
}

bool Scene21Puzzle::scene21PressCell(const engine::TapEvent* e) {
    auto* cell = e ? e->target : nullptr;
    if (!cell || !screenview::stateIs("keg", "locked")) return true;
    const bool off = cell->alpha <= 0.01;
    playSound(off ? "PressButton2" : "PressButton3");
    cell->alpha = off ? kOnAlpha : 0;
    screenview::setState(cell->id, off ? "1" : "0");
    if (solvedPattern()) solve();
    return true;
}

void Scene21Puzzle::scene21AutoComplete() {
    if (!screenview::stateIs("keg", "locked")) return;
    batch([this] {
        for (int n = 1; n <= kCells; ++n) {
            if (kPattern[n - 1] >= 0) screenview::setState(cellKey(n), kPattern[n - 1] == 1 ? "1" : "0");
        }
        showCells();
        if (solvedPattern()) writeSolvedKey();
    });
    lockInput();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene21Puzzle() { return std::make_shared<Scene21Puzzle>(); }

}  // namespace puzzles
