// The runner's view of the game: readiness of the title and in-game screens, the main label, locations.
#include "playscript/probe.hpp"

#include "engine/scheduler.hpp"
#include "homeview/homeview.hpp"
#include "homeview/title.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/locations/location.hpp"

namespace playscript::probe {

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
    // still being faded. Its alpha tells nothing: some locations rest translucent or transparent
    // (173 at 0.2, 175 at 0), their puzzle drawing itself.
    int live = 0;
    for (const auto& g : s.slots) {
        if (g && !g->isRemoved()) ++live;
    }
    const auto current = currentLocationGroup();
    return live <= 1 && (!current || !engine::scheduler().isAnimating(current.get()));
}

bool titleScreenShowing() {
    return homeview::home() != nullptr && engine::scenes().currentName() == "homeview";
}

bool leavingForTitle() {
    if (!screenview::screenExists()) return false;
    const auto& s = screenview::screen();
    return s.homePressed || s.leaving;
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

// Shown: its group is the live one in its slot, standing visible in a shown layer, at whatever alpha
// the location rests.
bool locationShown(const std::string& scene) {
    if (!screenview::screenExists()) return false;
    const auto g = screenview::locationGroup(scene);
    return g && !g->isRemoved() && g->isVisible && g->parent() && g->parent()->isShown();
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
