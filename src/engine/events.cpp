// The global event channel.
#include "engine/events.hpp"

#include <algorithm>

#include "engine/dispatch.hpp"

namespace engine {

// Keeps named listeners in the order they were added and offers each JSON event to those whose
// name matches, stopping at the first that returns true. Ids come from a counter that a reset
// leaves running, so an id from before the reset does not match a listener added later. Callers
// share the one channel that the accessor creates on first use.
ListenerId EventChannel::add(const std::string& name, EventListener listener) {
    const ListenerId id = next_++;
    listeners_.push_back({id, name, std::make_shared<EventListener>(std::move(listener))});
    return id;
}

void EventChannel::remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

bool EventChannel::dispatch(const EventData& event) {
    if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) {
        return false;
    }
    Dispatch dispatch;
    const std::string name = event["name"].get<std::string>();
    // Sharing ownership keeps a function alive while it runs, even if it removes itself or resets
    // the channel.
    std::vector<std::pair<ListenerId, std::shared_ptr<EventListener>>> hearing;
    for (const auto& e : listeners_) {
        if (e.name == name) hearing.emplace_back(e.id, e.listener);
    }
    for (const auto& [id, listener] : hearing) {
        // One removed by an earlier listener of this event no longer hears it.
        const bool stillThere =
            std::any_of(listeners_.begin(), listeners_.end(), [id = id](const Entry& e) { return e.id == id; });
        if (stillThere && (*listener)(event)) return true;
    }
    return false;
}

void EventChannel::reset() {
    listeners_.clear();
}

EventChannel& eventChannel() {
    static auto* e = new EventChannel();
    return *e;
}

}  // namespace engine
