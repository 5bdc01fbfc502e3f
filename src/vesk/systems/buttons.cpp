// The button-state table and the action map.
#include "vesk/systems/buttons.hpp"

#include <algorithm>

namespace vesk {

// Steps a button from its last state and the phase of this frame to the next state, names states
// as text and finds the actions of a key. nextState stores nothing: its caller keeps the state and
// hands it back. From Released, the phases down, down, up, up give JustPressed, Pressed,
// JustReleased, Released.
const char* stateText(ButtonState state) {
    switch (state) {
        case ButtonState::JustPressed:
            return "justPressed";
        case ButtonState::Pressed:
            return "pressed";
        case ButtonState::JustReleased:
            return "justReleased";
        case ButtonState::Released:
            return "released";
    }
    return "released";
}

ButtonState nextState(std::optional<ButtonState> now, KeyPhase phase) {
    const bool down = phase == KeyPhase::Down;
    if (!now) {
        return down ? ButtonState::JustPressed : ButtonState::JustReleased;
    }
    switch (*now) {
        case ButtonState::JustPressed:
        case ButtonState::Pressed:
            return down ? ButtonState::Pressed : ButtonState::JustReleased;
        case ButtonState::JustReleased:
            return down ? ButtonState::Pressed : ButtonState::Released;
        case ButtonState::Released:
            return down ? ButtonState::JustPressed : ButtonState::Released;
    }
    return *now;
}

std::vector<std::string> ActionMap::actionsOf(const std::string& key) const {
    std::vector<std::string> actions;
    // Actions come out in name order, and one that lists the key twice is still given once.
    for (const auto& [action, keys] : keys_) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            actions.push_back(action);
        }
    }
    if (actions.empty()) {
        actions.push_back(key);
    }
    return actions;
}

}  // namespace vesk
