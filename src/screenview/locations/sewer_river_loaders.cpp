// The loader list of locations 132 to 158, in order from 132.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange sewerRiverLoaders() { return {132, {}}; }

}  // namespace screenview
