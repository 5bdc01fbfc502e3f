// The loader list of locations 159 to 190, in order from 159.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange valleyLoaders() { return {159, {}}; }

}  // namespace screenview
