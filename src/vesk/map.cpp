// The grid map.
#include "vesk/map.hpp"

#include "engine/log.hpp"
#include "vesk/map_generators/cellular.hpp"
#include "vesk/systems/random.hpp"

namespace vesk {

// Builds a grid of cells once, when the map is made, and answers position queries against it. The
// queries go through `cellOf`, which turns columns and rows counted from 1 into vector indexes and
// reports positions off the grid as null. `isWall` reads that null as a wall, so `isFree` and
// `getFreePosition` need no bounds checks of their own.
Map::Map(Params params) : params_(std::move(params)) {
    if (params_.type == kCellular) {
        cells_ = mapGenerators::cellular::go(params_);
    }
}

const Map::Cell* Map::cellOf(int x, int y, const Cells& cells) {
    if (x < 1 || static_cast<std::size_t>(x) > cells.size()) return nullptr;
    const auto& column = cells[static_cast<std::size_t>(x - 1)];
    if (y < 1 || static_cast<std::size_t>(y) > column.size()) return nullptr;
    return &column[static_cast<std::size_t>(y - 1)];
}

const Map::Cell* Map::getCell(int x, int y, const Cells* cells) const {
    return cellOf(x, y, cells ? *cells : cells_);
}

bool Map::isWall(int x, int y, const Cells& cells) {
    const Cell* cell = cellOf(x, y, cells);
    return !cell || cell->dead;
}

std::optional<bool> Map::isEdge(int x, int y) const {
    const Cell* cell = getCell(x, y);
    return cell ? std::optional<bool>(cell->edge) : std::nullopt;
}

// Halving is integer division, so the box is symmetric about its centre: width 3 checks x-1 to
// x+1, width 4 checks the five columns x-2 to x+2, and width 1 checks x alone. A box reaching over
// the border is not free.
bool Map::isFree(int x, int y, int width, int height) const {
    for (int cx = x - width / 2; cx <= x + width / 2; ++cx) {
        for (int cy = y - height / 2; cy <= y + height / 2; ++cy) {
            if (isWall(cx, cy)) return false;
        }
    }
    return true;
}

std::optional<std::pair<int, int>> Map::getFreePosition(int width, int height) const {
    if (params_.type != kCellular || cells_.empty()) {
        return std::nullopt;  // no cells: every position is a wall
    }
    // The generator needs the same system, so the warning below comes up only when that system has
    // gone since the map was built.
    if (auto* random = optionalSystem<Random>("random")) {
        for (int draw = 0; draw < kFreePositionDraws; ++draw) {
            const int x = random->inRange(1, params_.width);
            const int y = random->inRange(1, params_.height);
            if (isFree(x, y, width, height)) return std::pair(x, y);
        }
    } else {
        engine::print("WARNING: a random free position needs the random system; searching in order");
    }
    // A crowded map may have a free box the draws missed, or none at all.
    for (int x = 1; x <= params_.width; ++x) {
        for (int y = 1; y <= params_.height; ++y) {
            if (isFree(x, y, width, height)) return std::pair(x, y);
        }
    }
    return std::nullopt;
}

}  // namespace vesk
