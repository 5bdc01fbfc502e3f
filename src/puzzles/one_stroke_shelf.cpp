// The shelf locks' one-stroke grid: its marks, the stroke on the grid and the zone around it, the
// judgement and the skip prompt's solve.
#include "puzzles/one_stroke_shelf.hpp"

#include <algorithm>
#include <cstdlib>

#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

constexpr screenview::Box kWholeArea{0.0001, 1.0001, 0.0001, 1.0001};
constexpr const char* kOuterId = "outer";
// A cell's hit area, of the grid's width and height: a little more than a cell, so areas overlap.
constexpr double kHitWidth = 0.167;
constexpr double kHitHeight = 0.205;
constexpr double kMarkSide = 0.1666;  // of the grid's width
constexpr double kMarkedAlpha = 0.4;
constexpr double kUnmarkedBelow = 0.1;

std::string markField(int cell) { return "button" + std::to_string(cell); }

bool sideNeighbours(int a, int b) {
    if (a < 0 || b < 0) return false;
    const int ra = a / kShelfColumns, ca = a % kShelfColumns, rb = b / kShelfColumns, cb = b % kShelfColumns;
    return (ra == rb && std::abs(ca - cb) == 1) || (ca == cb && std::abs(ra - rb) == 1);
}

}  // namespace

bool OneStrokeShelf::isFree(int cell) const {
    return std::find(free_.begin(), free_.end(), cell) != free_.end();
}

int OneStrokeShelf::cellAt(double x, double y) const {
    for (int cell = 0; cell < kShelfCells; ++cell) {
        const double left = area_.x + (cell % kShelfColumns) * area_.width / kShelfColumns;
        const double top = area_.y + (cell / kShelfColumns) * area_.height / kShelfRows;
        if (screenview::eventDidIntersect(x, y, left, top, kHitWidth * area_.width,
                                          kHitHeight * area_.height))
            return cell;
    }
    return -1;
}

void OneStrokeShelf::build() {
    const auto& g = group();
    screenview::attachImageToGroup(g, grid_.background);
    free_.clear();
    for (int cell = 0; cell < kShelfCells; ++cell) {
        if (std::find(grid_.blocked.begin(), grid_.blocked.end(), cell) == grid_.blocked.end())
            free_.push_back(cell);
    }
    area_ = screenview::playAreaRect(grid_.box);
    // The zone around the grid lies below the marks and the drag area: a finger off the grid reaches it.
    screenview::attachButtonTouchViewFromConstraintsID(kWholeArea, PUZZLE_HANDLER(shelfStroke), g, kOuterId);
    const double side = kMarkSide * area_.width;
    for (int cell : free_) {
        const double left = area_.x + (cell % kShelfColumns) * area_.width / kShelfColumns;
        const double top = area_.y + (cell / kShelfColumns) * area_.height / kShelfRows;
        auto m = engine::newRect(g, left, top, side, side);
        m->anchorX = m->anchorY = 0;
        m->x = left, m->y = top;
        m->fill = {0, 0, 0, 1};
        m->alpha = 0;
        g->fields.set(markField(cell), engine::ObjectRef(m));
    }
    // Drawn fully transparent, yet it takes the touches on the grid.
    auto drag = screenview::attachRectViewFromConstraints(grid_.box, g, "");
    drag->fill.a = 0;
    drag->alpha = 0;
    drag->isHitTestable = true;
    const auto handler = PUZZLE_HANDLER(shelfStroke);
    drag->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    g->fields.set("drag_area", engine::ObjectRef(drag));
    active_ = false;
    current_ = -1;
    visited_.clear();
}

void OneStrokeShelf::mark(int cell) {
    playSound("TickMetal");
    if (auto m = screenview::objectById(group(), markField(cell))) m->alpha = kMarkedAlpha;
}

double OneStrokeShelf::markAlpha(int cell) const {
    const auto m = screenview::objectById(group(), markField(cell));
    return m ? m->alpha : 0;
}

// Every stroke ends here, on the grid or off it, and gives the other fingers back.
void OneStrokeShelf::endStroke() {
    engine::stage().setMultitouch(true);
    visited_.clear();
    judge();
    active_ = false;
}

void OneStrokeShelf::judge() {
    const bool missed =
        std::any_of(free_.begin(), free_.end(), [&](int c) { return markAlpha(c) < kUnmarkedBelow; });
    if (!missed) return solve();
    if (active_ || !grid_.tickOnlyWhenActive) playSound("PuzzleTick2");
    for (int cell : free_) {
        if (auto m = screenview::objectById(group(), markField(cell))) m->alpha = 0;
    }
}

// One listener for the drag area and the zone around it; no touch focus, so each event goes to
// whichever of the two lies under the finger.
bool OneStrokeShelf::shelfStroke(const engine::TouchEvent& e) {
    if (isSolved() || !e.target) return true;
    if (e.target->id == kOuterId) {
        if (active_) endStroke();
        return true;
    }
    const int cell = cellAt(e.x, e.y);
    switch (e.phase) {
        case engine::Phase::Began:
            engine::stage().setMultitouch(false);
            current_ = cell;
            if (isFree(cell)) mark(cell);
            visited_.push_back(cell);
            active_ = true;
            break;
        case engine::Phase::Moved:
            if (!active_ || !isFree(cell) || !sideNeighbours(current_, cell)) break;
            if (std::find(visited_.begin(), visited_.end(), cell) != visited_.end()) break;
            mark(cell);
            current_ = cell;
            visited_.push_back(cell);
            break;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            endStroke();
            break;
    }
    return true;
}

void OneStrokeShelf::completeShelf() {
    if (isSolved() || leaving()) return;
    playSound("PuzzleTick2");
    writeSolvedKey();
    lockInput();
    for (int cell : free_) {
        if (auto m = screenview::objectById(group(), markField(cell))) m->alpha = kMarkedAlpha;
    }
    endAutoComplete();
}

}  // namespace puzzles
