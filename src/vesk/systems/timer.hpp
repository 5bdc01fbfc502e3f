// The optional timer system `timer`: the engine's delayed calls, each kept under a name so that one, or
// all together, can be paused, resumed or cancelled; they pause and resume with the framework.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "vesk/systems/named_handles.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Timer : public HandleSystem {
public:
    Timer() : HandleSystem("timer") {}

    // Calls the listener after `delay` ms, `iterations` times (0: for ever). Without a name the timer is
    // stored under a drawn one, which is dropped again once a single-shot timer has fired; a caller's
    // own name stays until it is cancelled.
    Handle performWithDelay(double delay, std::function<void()> listener, int iterations = 1,
                            const std::optional<std::string>& name = std::nullopt);
};

}  // namespace vesk
