// The transition system: named transitions on the engine's scheduler.
#include "vesk/systems/transition.hpp"

#include <memory>

namespace vesk {

Handle Transition::to(const engine::ObjectRef& target, engine::Tween params,
                      const std::optional<std::string>& name) {
    const std::string key = handles_.nameFor(name);
    std::shared_ptr<std::uint64_t> id;
    if (!name) {
        // As with timers: a drawn name is dropped once the transition has completed.
        id = std::make_shared<std::uint64_t>(0);
        params.onComplete = [this, id, key, inner = std::move(params.onComplete)] {
            handles_.forget(key, *id);
            if (inner) inner();
        };
    }
    // Ends with the system's scope, and with the target when it is removed.
    const auto started = engine::scheduler().to(handles_.scope(), target, std::move(params));
    if (id) *id = started;
    handles_.store(key, started);
    return {started, key};
}

Handle Transition::from(const engine::ObjectRef& target, engine::Tween params,
                        const std::optional<std::string>& name) {
    params.from = true;
    return to(target, std::move(params), name);
}

}  // namespace vesk
