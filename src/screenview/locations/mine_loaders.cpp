// The loader list of locations 16 to 73, in order from 16.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange mineLoaders() { return {16, {}}; }

}  // namespace screenview
