// The dream scenes d1 to d4, which dream scene K builds in the slot of location K: their loaders, with
// neither ambience, drop targets nor first-visit keys, and their teardowns.
#include <array>

#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// clang-format off
namespace boxesDream {
constexpr Box toD3{0.05, 2.43621, 0.28796, 1.25604};
constexpr Box toD2{0.55, 1.03621, 0.3796, 1.30604};
constexpr Box door{0.25, 2.43621, 0.25796, 1.32604};
constexpr Box supplies{0.45, 1.43621, 0.40796, 1.30604};
constexpr Box toD4{0.82, 1.00621, 0.42796, 1.32604};
constexpr Box computer{0.25, 1.83621, 0.25796, 1.35604};
constexpr Box mirror{0.38, 1.80621, 0.42796, 1.15604};
}  // namespace boxesDream
// clang-format on

// Dream scene K stands at once at alpha 1, beneath the fading group of the scene before.
engine::GroupRef beginDreamScene(int k) {
    auto group = engine::newGroup(screen().locationLayer);
    setLocationGroup(k, group);
    group->alpha = 1;
    attachImageToGroup(group, "sleepScene" + std::to_string(k) + ".png");
    return group;
}

}  // namespace

// d1: the cabin room of the dream, with its ways to d3 and, above it, to d2.
void loadsSleepScene1() {
    auto g = beginDreamScene(1);
    attachButtonViewFromConstraints(boxesDream::toD3, HANDLER(sleepScene1to3), g);
    attachButtonViewFromConstraints(boxesDream::toD2, HANDLER(sleepScene1to2), g);
    endLocation(g);
}

// d2: the door that never opens, the supplies and the way on to d4.
void loadsSleepScene2() {
    auto g = beginDreamScene(2);
    attachButtonViewFromConstraints(boxesDream::door, HANDLER(sleepScene2Door), g);
    attachButtonViewFromConstraints(boxesDream::supplies, HANDLER(sleepScene2Supplies), g);
    attachButtonViewFromConstraints(boxesDream::toD4, HANDLER(sleepScene2to4), g);
    endLocation(g);
}

// d3: the dead computer.
void loadsSleepScene3() {
    auto g = beginDreamScene(3);
    attachButtonViewFromConstraints(boxesDream::computer, HANDLER(sleepScene3Computer), g);
    endLocation(g);
}

// d4: the mirror, the way out of the dream.
void loadsSleepScene4() {
    auto g = beginDreamScene(4);
    attachButtonViewFromConstraints(boxesDream::mirror, HANDLER(sleepScene4Mirror), g);
    endLocation(g);
}

std::vector<Loader> dreamLoaders() {
    return {loadsSleepScene1, loadsSleepScene2, loadsSleepScene3, loadsSleepScene4};
}

void clearSleepScene1() { clearDreamScene(1, true); }
void clearSleepScene2() { clearDreamScene(2, true); }
void clearSleepScene3() { clearDreamScene(3, true); }
void clearSleepScene4() { clearDreamScene(4, true); }
// The mirror's teardown: the busy flag stays set through the waking-up film.
void clearSleepScene4OnEnd() { clearDreamScene(4, false); }

}  // namespace screenview
