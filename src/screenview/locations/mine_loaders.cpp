// The loader list of locations 16 to 73, in order from 16.
#include "screenview/locations/location.hpp"

namespace screenview {

LoaderRange mineLoaders() {
    return {16,
            {loadScene16, loadScene17, loadScene18, loadScene19, loadScene20, loadScene21, loadScene22,
             loadScene23, loadScene24, loadScene25, loadScene26, loadScene27, loadScene28}};
}

}  // namespace screenview
