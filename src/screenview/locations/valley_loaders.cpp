// The loader list of locations 159 to 190, in order from 159.
#include "screenview/locations/location.hpp"

namespace screenview {

// Pairs a first number with loaders that carry no numbers of their own, so position alone ties
// them to locations: index 7 is 159 + 7 = 166, and a dropped or swapped entry would misplace
// others.
LoaderRange valleyLoaders() {
    return {159,
            {loadScene159, loadScene160, loadScene161, loadScene162, loadScene163, loadScene164, loadScene165,
             loadScene166, loadScene167, loadScene168, loadScene169, loadScene170, loadScene171, loadScene172,
             loadScene173, loadScene174, loadScene175, loadScene176, loadScene177, loadScene178, loadScene179,
             loadScene180, loadScene181, loadScene182, loadScene183, loadScene184, loadScene185, loadScene186,
             loadScene187, loadScene188, loadScene189, loadScene190}};
}

}  // namespace screenview
