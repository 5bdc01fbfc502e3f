// Entering the saved location when play starts: the loader of the place "scene" names, called alone
// (nothing was shown before it, so no teardown runs).
#include "engine/log.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {
constexpr const char* kFirstLocation = "1";
}

void loadScenes() {
    const std::string scene = state("scene");
    if (!loaderEntry(scene)) {
        // A damaged save must not leave Continue on a black screen: start again in the carriage
        // (whose back-arrow rule the start-up then applies too).
        engine::print("ERROR: saved scene \"" + scene + "\" names no location; entering location 1");
        setState("scene", kFirstLocation);
    }
    loadScene(state("scene"));
}

void loadMainScene() {
    loadScenes();
    engine::print("loadMainScene");
}

}  // namespace screenview
