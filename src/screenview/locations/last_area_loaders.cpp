// The loader list of locations 191 to 256, in order from 191.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange lastAreaLoaders() { return {191, {}}; }

}  // namespace screenview
