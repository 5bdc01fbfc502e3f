// The runner's view of the game: readiness of the title and in-game screens, the main label, locations.
#include "playscript/probe.hpp"

#include "homeview/homeview.hpp"
#include "screenview/frame/screenview.hpp"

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
    // not yet opaque.
    int live = 0;
    for (const auto& g : s.slots) {
        if (g && !g->isRemoved()) ++live;
    }
    const auto current = currentLocationGroup();
    return live <= 1 && (!current || current->alpha >= 1);
}

std::string mainLabelText() {
    if (!screenview::screenExists()) return {};
    const auto& label = screenview::screen().mainLabel;
    std::string out;
    for (const auto& t : {label.line, label.smallLine}) {
        if (t && !t->isRemoved() && t->isShown() && !t->text().empty()) out += (out.empty() ? "" : " ") + t->text();
    }
    return out;
}

bool locationShown(const std::string& scene) {
    if (!screenview::screenExists()) return false;
    const auto g = screenview::locationGroup(scene);
    return g && !g->isRemoved() && g->isShown();
}

engine::GroupRef currentLocationGroup() {
    if (!screenview::screenExists()) return nullptr;
    const auto g = screenview::locationGroup(screenview::state("scene"));
    return g && !g->isRemoved() ? g : nullptr;
}

}  // namespace playscript::probe
