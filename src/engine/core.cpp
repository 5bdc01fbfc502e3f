// Scopes: shared lifetimes that timers, transitions and listeners hang on; and the application scope.
#include "engine/core.hpp"

#include <vector>

namespace engine {

struct Scope::State {
    bool alive = true;
    std::uint64_t id = 0;
    std::vector<std::weak_ptr<State>> children;

    void end() {
        if (!alive) return;
        alive = false;
        auto kids = std::move(children);
        children.clear();
        for (auto& weak : kids) {
            if (auto child = weak.lock()) child->end();
        }
    }
};

namespace {
std::uint64_t nextScopeId = 1;
}

Scope::Scope() : state_(std::make_shared<State>()) { state_->id = nextScopeId++; }

Scope Scope::childOf(const Scope& parent) {
    Scope child;
    auto& kids = parent.state_->children;
    if (!parent.state_->alive) {
        child.state_->alive = false;
        return child;
    }
    // Drop the entries of children that are gone before the list grows again.
    if (kids.size() >= 16 && (kids.size() & (kids.size() - 1)) == 0) {
        std::erase_if(kids, [](const std::weak_ptr<State>& w) { return w.expired(); });
    }
    kids.push_back(child.state_);
    return child;
}

void Scope::end() { state_->end(); }

bool Scope::alive() const { return state_->alive; }

std::uint64_t Scope::id() const { return state_->id; }

Scope& appScope() {
    // Never destroyed: callbacks may still ask about it while other globals are torn down.
    static auto* scope = new Scope();
    return *scope;
}

}  // namespace engine
