// The global event channel: named events that the backends deliver from the keyboard, game controllers,
// a remote's touch surface and the mouse, and that any module may send by name. An event is a JSON
// object whose member "name" says which listeners hear it.
//
// What the backends send:
//   "key"            keyName ("a", "space", "left", "buttonA", ...), phase "down" or "up",
//                    device {descriptor} ("Keyboard", "Gamepad 1", ...)
//   "axis"           axis {number} (from 1), normalizedValue (-1 to 1), device {descriptor}
//   "relativeTouch"  phase "began", "moved" or "ended", x and y (the movement since the touch began)
//   "mouse"          x and y (content units), isPrimaryButtonDown, isSecondaryButtonDown,
//                    isMiddleButtonDown
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core.hpp"

namespace engine {

using EventData = nlohmann::json;
// Returns true when it handled the event: the listeners after it do not hear it.
using EventListener = std::function<bool(const EventData&)>;

class EventChannel {
public:
    ListenerId add(const std::string& name, EventListener listener);
    void remove(ListenerId id);
    // Calls the listeners of event["name"] in the order they were added, until one handles it. A
    // listener added or removed meanwhile takes effect from the next event. True when one handled it.
    bool dispatch(const EventData& event);
    void reset();  // drops every listener (engine stop)
    size_t size() const { return listeners_.size(); }

private:
    struct Entry {
        ListenerId id;
        std::string name;
        std::shared_ptr<EventListener> listener;
    };
    std::vector<Entry> listeners_;
    ListenerId next_ = 1;
};
EventChannel& eventChannel();

}  // namespace engine
