// The loader list of locations 16 to 73, in order from 16.
#include "screenview/locations/location.hpp"

namespace screenview {

// Pairs the number 16 with loaders listed in location order, so a loader's place gives its
// location: index 0 is 16 and index 57 is 73. Leaving out or swapping an entry would put loaders
// under wrong numbers, so a change here must keep the run unbroken.
LoaderRange mineLoaders() {
    return {16, {loadScene16, loadScene17, loadScene18, loadScene19, loadScene20, loadScene21, loadScene22,
                 loadScene23, loadScene24, loadScene25, loadScene26, loadScene27, loadScene28, loadScene29,
                 loadScene30, loadScene31, loadScene32, loadScene33, loadScene34, loadScene35, loadScene36,
                 loadScene37, loadScene38, loadScene39, loadScene40, loadScene41, loadScene42, loadScene43,
                 loadScene44, loadScene45, loadScene46, loadScene47, loadScene48, loadScene49, loadScene50,
                 loadScene51, loadScene52, loadScene53, loadScene54, loadScene55, loadScene56, loadScene57,
                 loadScene58, loadScene59, loadScene60, loadScene61, loadScene62, loadScene63, loadScene64,
                 loadScene65, loadScene66, loadScene67, loadScene68, loadScene69, loadScene70, loadScene71,
                 loadScene72, loadScene73}};
}

}  // namespace screenview
