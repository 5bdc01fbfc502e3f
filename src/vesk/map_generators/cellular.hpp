// The cellular cave generator: a random fill of walls, smoothed by neighbour counts, with an optional
// wall around the border.
#pragma once
#include "vesk/map.hpp"

namespace vesk::mapGenerators::cellular {

Map::Cells go(const Map::Params& params);

}  // namespace vesk::mapGenerators::cellular
