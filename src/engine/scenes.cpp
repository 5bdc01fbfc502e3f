// The scene manager: scenes made on first entry, hidden and shown on gotoScene, destroyed with their scope.
#include "engine/scenes.hpp"

#include "engine/log.hpp"

namespace engine {

namespace {
// Scene views stay below every other layer of the root: a new or shown view goes on top of the other
// scene views only.
void placeView(const GroupRef& view, const std::map<std::string, std::unique_ptr<Scene>>& live) {
    const GroupRef root = stage().root();
    size_t below = 0;
    // The scan counts the scene views at the bottom of the root and stops at the first other
    // child. The placed view is skipped so that the count is its index among the rest: with A, B
    // and a HUD group there and A being placed, only B counts and below is 1.
    for (const auto& kid : root->children()) {
        if (kid == view) continue;
        bool isSceneView = false;
        for (const auto& [name, scene] : live) isSceneView = isSceneView || scene->view() == kid;
        if (!isSceneView) break;
        ++below;
    }
    root->insert(below, view);
}
}  // namespace

void SceneManager::define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name) {
    if (name == current_ && live_.count(name)) return;
    Scene* next = find(name);
    if (!next) {
        auto f = factories_.find(name);
        if (f == factories_.end() || !f->second) {
            print("WARNING: no scene named " + name);
            return;
        }
        auto made = f->second();
        if (!made) return;
        made->name_ = name;
        made->scope_ = Scope::childOf(appScope());
        made->view_ = newGroup();
        next = made.get();
        // Stored before create() runs, so that placeView() recognises the new view and create()
        // can already find or remove its own scene by name.
        live_[name] = std::move(made);
        placeView(next->view_, live_);
        next->create();
        // Only the pointer is compared: if create() removed the scene, the object behind next is
        // already destroyed.
        if (find(name) != next) return;  // create() removed it again
    }
    // While hide() runs, current_ still names the scene being left; it changes before show().
    if (Scene* previous = current()) {
        previous->hide();
        if (previous->view_) previous->view_->isVisible = false;
    }
    current_ = name;
    next->view_->isVisible = true;
    placeView(next->view_, live_);
    next->show();
}

void SceneManager::removeScene(const std::string& name) {
    auto it = live_.find(name);
    if (it == live_.end()) return;
    // Taken out of live_ first, so a removeScene() of the same name from destroy() finds nothing
    // and returns; this local keeps the object alive until the end.
    std::unique_ptr<Scene> scene = std::move(it->second);
    live_.erase(it);
    if (current_ == name) current_.clear();
    // destroy() still has a live scope and its view; both go only afterwards.
    scene->destroy();
    scene->scope_.end();
    if (scene->view_) scene->view_->removeSelf();
}

Scene* SceneManager::current() const { return find(current_); }

std::string SceneManager::currentName() const { return current_; }

Scene* SceneManager::find(const std::string& name) const {
    auto it = live_.find(name);
    return it == live_.end() ? nullptr : it->second.get();
}

void SceneManager::reset() {
    // The names are copied because removeScene() erases from live_, which would break a loop over
    // it.
    std::vector<std::string> names;
    for (const auto& [name, scene] : live_) names.push_back(name);
    for (const auto& name : names) removeScene(name);
    factories_.clear();
    current_.clear();
}

SceneManager& scenes() {
    static auto* s = new SceneManager();
    return *s;
}

}  // namespace engine
