// Scenes: registered by name, entered with gotoScene, destroyed with removeScene (which ends the scene's
// scope and removes its view with everything in it).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show() {}
    virtual void hide() {}
    virtual void destroy() {}
    const GroupRef& view() const { return view_; }
    const Scope& scope() const { return scope_; }
    const std::string& name() const { return name_; }

private:
    friend class SceneManager;
    GroupRef view_;
    Scope scope_;
    std::string name_;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    void define(const std::string& name, Factory factory);
    // Creates the scene if needed (create), hides the current one (hide), shows this one (show).
    void gotoScene(const std::string& name);
    // destroy, end of its scope, removal of its view; unknown names are ignored.
    void removeScene(const std::string& name);
    Scene* current() const;
    std::string currentName() const;
    Scene* find(const std::string& name) const;
    // Removes every scene (each is destroyed) and forgets every definition.
    void reset();

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> live_;
    std::string current_;
};
SceneManager& scenes();

}  // namespace engine
