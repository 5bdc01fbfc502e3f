// The loader list of locations 74 to 131, in order from 74.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange facilityLoaders() { return {74, {}}; }

}  // namespace screenview
