// A grid map of walls and floor, column by column (a cell is column x, then row y, both from 1). The
// only kind is "cellular": caves made by the cellular generator; any other kind has no cells, so every
// position is a wall.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk {

class Map {
public:
    static constexpr const char* kCellular = "cellular";
    // Free positions are drawn this many times before the map is searched in order.
    static constexpr int kFreePositionDraws = 100;

    struct Cell {
        bool dead = false;  // a wall
        bool edge = false;  // on the border of an edged map
    };
    using Cells = std::vector<std::vector<Cell>>;  // [x - 1][y - 1]

    struct Params {
        std::optional<std::string> type = std::nullopt;
        int width = 0, height = 0;
        double chanceToStartAlive = 0;  // the chance that a cell starts as a wall
        int birthLimit = 0, deathLimit = 0;
        int numberOfSteps = 1;
        bool edged = false;
    };

    Map() : Map(Params{}) {}
    explicit Map(Params params);

    const Cells& getCells() const { return cells_; }
    int getWidth() const { return params_.width; }
    int getHeight() const { return params_.height; }
    const Params& params() const { return params_; }
    // The cell at column x, row y of the grid (the map's own when none is given); nullptr off the grid.
    const Cell* getCell(int x, int y, const Cells* cells = nullptr) const;
    static const Cell* cellOf(int x, int y, const Cells& cells);
    static bool isWall(int x, int y, const Cells& cells);  // off the grid counts as a wall
    bool isWall(int x, int y) const { return isWall(x, y, cells_); }
    std::optional<bool> isEdge(int x, int y) const;
    // A column and row where a box of that size (checked as w/2 and h/2 cells each side) has no wall:
    // drawn at random a bounded number of times, then searched in order; nothing when there is none.
    std::optional<std::pair<int, int>> getFreePosition(int width = 1, int height = 1) const;

private:
    bool isFree(int x, int y, int width, int height) const;
    Params params_;
    Cells cells_;
};

}  // namespace vesk
