// The runner's view of the game: readiness of the title and in-game screens, the main label, locations.
#include "playscript/probe.hpp"

#include <cstdlib>

#include "homeview/homeview.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/locations/location.hpp"

namespace playscript::probe {

namespace {

// The alpha a location's group rests at once built: 1, or the start alpha of a location without a
// fade-in (72, 145, 146, 173, 175: their group holds no picture, their puzzle draws itself).
double alphaAtRest(const std::string& scene) {
    const int location = std::atoi(scene.c_str());  // 0 for the dream scenes
    if (location < 1 || location > screenview::kLocationCount) return 1;
    const auto start = screenview::startAlphaOf(location);
    return start.fadesIn ? 1 : start.alpha;
}

}  // namespace

bool titleScreenIdle() { return homeview::titleScreenIdle(); }

bool inGameScreenShown() {
    return screenview::screenExists() && engine::scenes().currentName() == screenview::kSceneName;
}

bool inGameIdle() {
    if (!inGameScreenShown()) return false;
    const auto& s = screenview::screen();
    // Before init has run (the recap plays) there is no HUD yet.
    if (s.busy || !s.hud || s.hud->isRemoved()) return false;
    // A location is fading while a second location group is still in its slot or the current one is
    // not yet opaque.
    int live = 0;
    for (const auto& g : s.slots) {
        if (g && !g->isRemoved()) ++live;
    }
    // A location without a fade-in (72, 145, 146, 173, 175) stays at its start alpha.
    const auto current = currentLocationGroup();
    if (live > 1) return false;
    if (!current) return true;
    return current->alpha >= alphaAtRest(screenview::state("scene"));
}

std::string mainLabelText() {
    if (!screenview::screenExists()) return {};
    const auto& label = screenview::screen().mainLabel;
    std::string out;
    for (const auto& t : {label.line, label.smallLine}) {
        if (t && !t->isRemoved() && t->isShown() && !t->text().empty())
            out += (out.empty() ? "" : " ") + t->text();
    }
    return out;
}

bool locationShown(const std::string& scene) {
    if (!screenview::screenExists()) return false;
    const auto g = screenview::locationGroup(scene);
    if (!g || g->isRemoved()) return false;
    if (alphaAtRest(scene) > 0) return g->isShown();
    // A group resting transparent is shown when it stands visible in a shown layer.
    return g->isVisible && g->parent() && g->parent()->isShown();
}

engine::GroupRef currentLocationGroup() {
    if (!screenview::screenExists()) return nullptr;
    const auto g = screenview::locationGroup(screenview::state("scene"));
    return g && !g->isRemoved() ? g : nullptr;
}

engine::GroupRef currentPuzzleGroup() {
    if (!screenview::screenExists()) return nullptr;
    const std::string scene = screenview::state("scene");
    for (const auto& m : screenview::puzzleModules()) {
        if (scene != std::to_string(m.location)) continue;
        const auto puzzle = screenview::puzzleAt(m.location);
        const auto g = puzzle ? puzzle->view() : nullptr;
        return g && !g->isRemoved() ? g : nullptr;
    }
    return nullptr;
}

}  // namespace playscript::probe
