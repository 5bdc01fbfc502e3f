// The cellular cave generator.
#include "vesk/map_generators/cellular.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "vesk/systems/random.hpp"

namespace vesk::mapGenerators::cellular {
namespace {

// Makes a cave grid in three passes: a random fill, smoothing by the number of walls around each
// cell, then an optional border. Neighbours off the grid count as walls, so a corner cell starts
// with 5 of its 8 and caves tend to close towards the rim.
int wallsAround(int x, int y, const Map::Cells& cells) {
    int walls = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if ((dx != 0 || dy != 0) && Map::isWall(x + dx, y + dy, cells)) ++walls;
        }
    }
    return walls;
}

}  // namespace

Map::Cells go(const Map::Params& params) {
    auto* random = optionalSystem<Random>("random");
    if (!random) {
        engine::print("WARNING: a cellular map needs the random system");
        return {};
    }
    // A negative size becomes an empty grid; cast to `size_t` unchanged, it would ask for an
    // enormous vector.
    const int width = std::max(0, params.width);
    const int height = std::max(0, params.height);
    Map::Cells cells(static_cast<std::size_t>(width), std::vector<Map::Cell>(static_cast<std::size_t>(height)));
    for (auto& column : cells) {
        for (auto& cell : column) {
            // With a chance of 0.45, draws 0 to 44 make a wall and 45 upwards floor. A chance of 0
            // gives no walls.
            cell.dead = random->inRange(0, 100) / 100.0 < params.chanceToStartAlive;
        }
    }
    // In place: a cell's count already sees the new state of the cells visited before it.
    for (int step = 0; step < params.numberOfSteps; ++step) {
        for (int x = 1; x <= width; ++x) {
            for (int y = 1; y <= height; ++y) {
                const int walls = wallsAround(x, y, cells);
                auto& cell = cells[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
                // Counts between the limits leave the cell as it is. With deathLimit 4 and
                // birthLimit 3, 5 walls make a wall, 2 make floor, and 3 or 4 change nothing. When
                // the limits overlap, this first test wins.
                if (walls > params.deathLimit) {
                    cell = {true};
                } else if (walls < params.birthLimit) {
                    cell = {false};
                }
            }
        }
    }
    // Runs after the smoothing, so the border neither feeds the neighbour counts nor gets opened
    // again by them.
    if (params.edged) {
        for (int x = 1; x <= width; ++x) {
            for (int y = 1; y <= height; ++y) {
                if (x == 1 || y == 1 || x == width || y == height) {
                    cells[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] = {true, true};
                }
            }
        }
    }
    return cells;
}

}  // namespace vesk::mapGenerators::cellular
