// The button-state machine that the input and mouse systems share: the raw phase a key or button last
// reported ("down", "up") moves its state on once per frame, so that a press reads "justPressed" for
// exactly one frame and "pressed" after it, and a release "justReleased", then "released".
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

enum class ButtonState { JustPressed, Pressed, JustReleased, Released };
enum class KeyPhase { Down, Up };

const char* stateText(ButtonState state);  // "justPressed", "pressed", "justReleased", "released"
// The state after one frame with that phase; a name that never changed state has none.
ButtonState nextState(std::optional<ButtonState> now, KeyPhase phase);

// Actions by name, each a list of keys (or mouse buttons); a key that no action lists is an action of
// its own name, and one key may belong to several actions.
class ActionMap {
public:
    void add(const std::string& action, const std::string& key) { keys_[action].push_back(key); }
    void add(const std::string& action, const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            add(action, key);
        }
    }
    std::vector<std::string> actionsOf(const std::string& key) const;

private:
    std::map<std::string, std::vector<std::string>> keys_;
};

}  // namespace vesk
