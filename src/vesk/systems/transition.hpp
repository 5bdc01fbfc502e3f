// The optional transition system `transition`: the engine's transitions of display objects, each kept
// under a name so that one, or all together, can be paused, resumed or cancelled; they pause and resume
// with the framework.
#pragma once
#include <optional>
#include <string>

#include "engine/display.hpp"
#include "engine/scheduler.hpp"
#include "vesk/systems/named_handles.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Transition : public HandleSystem {
public:
    Transition() : HandleSystem("transition") {}

    // Moves the target's properties to the values of `params` (time, delay, easing and completion as the
    // engine takes them). Without a name it is stored under a drawn one, dropped again once it completes.
    Handle to(const engine::ObjectRef& target, engine::Tween params,
              const std::optional<std::string>& name = std::nullopt);
    // The same from the values of `params` to the target's current ones.
    Handle from(const engine::ObjectRef& target, engine::Tween params,
                const std::optional<std::string>& name = std::nullopt);
};

}  // namespace vesk
