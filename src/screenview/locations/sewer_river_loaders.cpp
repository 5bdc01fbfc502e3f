// The loader list of locations 132 to 158, in order from 132.
#include "screenview/locations/location.hpp"

namespace screenview {

// Pairs the first location number with its loaders, so position alone ties loader to location:
// loadScene143 sits at index 11, 132 + 11. A gap or swap would mismatch the entries after it.
LoaderRange sewerRiverLoaders() {
    return {132,
            {loadScene132, loadScene133, loadScene134, loadScene135, loadScene136, loadScene137, loadScene138,
             loadScene139, loadScene140, loadScene141, loadScene142, loadScene143, loadScene144, loadScene145,
             loadScene146, loadScene147, loadScene148, loadScene149, loadScene150, loadScene151, loadScene152,
             loadScene153, loadScene154, loadScene155, loadScene156, loadScene157, loadScene158}};
}

}  // namespace screenview
