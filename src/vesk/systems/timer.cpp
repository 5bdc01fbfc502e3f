// The timer system: named delayed calls on the engine's scheduler.
#include "vesk/systems/timer.hpp"

#include <memory>

#include "engine/scheduler.hpp"

namespace vesk {

Handle Timer::performWithDelay(double delay, std::function<void()> listener, int iterations,
                               const std::optional<std::string>& name) {
    const std::string key = handles_.nameFor(name);
    if (!name && iterations == 1 && listener) {
        // A drawn name is known to the caller only; once the call has fired nobody needs it again.
        auto id = std::make_shared<std::uint64_t>(0);
        listener = [this, id, key, inner = std::move(listener)] {
            inner();
            handles_.forget(key, *id);
        };
        *id = engine::scheduler().after(handles_.scope(), delay, std::move(listener), iterations);
        handles_.store(key, *id);
        return {*id, key};
    }
    const auto id = engine::scheduler().after(handles_.scope(), delay, std::move(listener), iterations);
    handles_.store(key, id);
    return {id, key};
}

}  // namespace vesk
