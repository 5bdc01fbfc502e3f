// The optional battery system `battery`, through the "battery" plug-in: the current state, and every
// battery event passed to the registered listeners in order of registration.
#pragma once
#include <vector>

#include "vesk/plugins.hpp"

namespace vesk {

class Battery : public PluginSystem {
public:
    Battery() : PluginSystem("battery", "battery") {
        call("init", Value::array(), guarded([this](const Value& event) {
                 const auto listeners = listeners_;  // a listener may register another
                 for (const auto& listener : listeners) listener(event);
             }));
    }
    void addListener(PluginListener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    Value get() { return call("getState"); }

private:
    std::vector<PluginListener> listeners_;
};

}  // namespace vesk
