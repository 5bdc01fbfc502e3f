// The loader list of locations 74 to 131, in order from 74.
#include "screenview/locations/location.hpp"

namespace screenview {

// Pairs the number of the first location with a gapless table of loader functions, so that a
// location's loader is found by position; building the table runs none of them.
LoaderRange facilityLoaders() {
    // The entries carry no numbers of their own: location n belongs at index n - 74, so
    // loadScene90 sits at index 16. Leaving one out or swapping two would pair locations with the
    // wrong loaders.
    return {74,
            {loadScene74,  loadScene75,  loadScene76,  loadScene77,  loadScene78,  loadScene79,  loadScene80,
             loadScene81,  loadScene82,  loadScene83,  loadScene84,  loadScene85,  loadScene86,  loadScene87,
             loadScene88,  loadScene89,  loadScene90,  loadScene91,  loadScene92,  loadScene93,  loadScene94,
             loadScene95,  loadScene96,  loadScene97,  loadScene98,  loadScene99,  loadScene100, loadScene101,
             loadScene102, loadScene103, loadScene104, loadScene105, loadScene106, loadScene107, loadScene108,
             loadScene109, loadScene110, loadScene111, loadScene112, loadScene113, loadScene114, loadScene115,
             loadScene116, loadScene117, loadScene118, loadScene119, loadScene120, loadScene121, loadScene122,
             loadScene123, loadScene124, loadScene125, loadScene126, loadScene127, loadScene128, loadScene129,
             loadScene130, loadScene131}};
}

}  // namespace screenview
