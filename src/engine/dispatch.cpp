// Dispatch depth and the listeners of an outermost dispatch's end.
#include "engine/dispatch.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Dispatches {
    int depth = 0;
    std::uint64_t started = 0;
    std::uint64_t current = 0;
    std::vector<std::pair<ListenerId, std::function<void()>>> endListeners;
    ListenerId next = 1;
};

Dispatches& dispatches() {
    // Never destroyed: a dispatch may end while other globals go at exit.
    static auto* d = new Dispatches();
    return *d;
}

}  // namespace

Dispatch::Dispatch() {
    auto& d = dispatches();
    if (d.depth++ == 0) d.current = ++d.started;
}

Dispatch::~Dispatch() {
    auto& d = dispatches();
    if (d.depth == 1) {
        // Listeners may add or remove listeners: call those registered now that are still registered.
        std::vector<ListenerId> ids;
        for (const auto& l : d.endListeners) ids.push_back(l.first);
        for (ListenerId id : ids) {
            auto it = std::find_if(d.endListeners.begin(), d.endListeners.end(),
                                   [id](const auto& l) { return l.first == id; });
            if (it == d.endListeners.end()) continue;
            auto fn = it->second;  // a copy: the listener may remove itself
            fn();
        }
        d.current = 0;
    }
    --d.depth;
}

bool inDispatch() { return dispatches().depth > 0; }

std::uint64_t dispatchNumber() { return dispatches().current; }

ListenerId onDispatchEnd(std::function<void()> listener) {
    auto& d = dispatches();
    if (!listener) return 0;
    d.endListeners.emplace_back(d.next, std::move(listener));
    return d.next++;
}

void removeDispatchEndListener(ListenerId id) {
    std::erase_if(dispatches().endListeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
