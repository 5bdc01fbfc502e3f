// What the three shelf locks of the power room share: a grid of 6 by 5 cells, some blocked, through
// whose free cells the player draws one stroke of side steps, entering no cell twice. The stroke is
// judged when the finger lifts or leaves the grid: every free cell visited opens the shelf, anything
// less wipes the marks.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/frame/screenview.hpp"

namespace puzzles {

inline constexpr int kShelfColumns = 6;
inline constexpr int kShelfRows = 5;
inline constexpr int kShelfCells = kShelfColumns * kShelfRows;

struct ShelfGrid {
    const char* background;
    screenview::Box box;       // the play-area box the grid fills
    std::vector<int> blocked;  // cell = row * 6 + column
    bool tickOnlyWhenActive;   // a failed judgement ticks only when a stroke was drawn
};

class OneStrokeShelf : public PuzzleBase {
protected:
    OneStrokeShelf(int location, ShelfGrid grid) : PuzzleBase(location), grid_(std::move(grid)) {}
    // The skip prompt's solve: the shelf opens with every free cell marked.
    void completeShelf();

private:
    void build() override;
    bool shelfStroke(const engine::TouchEvent& e);

    // The cell whose hit area holds the content point strictly inside (the first in row order where
    // areas overlap), -1 for none.
    int cellAt(double x, double y) const;
    bool isFree(int cell) const;

    void mark(int cell);
    double markAlpha(int cell) const;
    void endStroke();
    void judge();

    ShelfGrid grid_;
    std::vector<int> free_;
    screenview::ContentRect area_;
    bool active_ = false;
    int current_ = -1;
    std::vector<int> visited_;
};

}  // namespace puzzles
