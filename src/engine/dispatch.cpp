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
    bool byPlayer = false;  // the outermost one under way is a player's action
    bool ending = false;    // the end listeners are being called
    std::vector<std::pair<ListenerId, std::function<void()>>> endListeners;
    ListenerId next = 1;
};

Dispatches& dispatches() {
    // Never destroyed: a dispatch may end while other globals go at exit.
    static auto* d = new Dispatches();
    return *d;
}

}  // namespace

Dispatch::Dispatch(By by) {
    auto& d = dispatches();
    if (d.depth++ == 0) {
        d.current = ++d.started;
        d.byPlayer = false;
    }
    if (by == By::Player) d.byPlayer = true;
}

Dispatch::~Dispatch() {
    auto& d = dispatches();
    if (d.depth == 1) {
        // Every dispatch ends here, so nothing is allocated for a small listener: those registered now
        // are called in order, each through a copy (one may add another); one removed meanwhile is only
        // emptied, and goes once all have been called.
        d.ending = true;
        const size_t registered = d.endListeners.size();
        for (size_t i = 0; i < registered; ++i) {
            const auto fn = d.endListeners[i].second;
            if (fn) fn();
        }
        d.ending = false;
        std::erase_if(d.endListeners, [](const auto& l) { return !l.second; });
        d.current = 0;
        d.byPlayer = false;
    }
    --d.depth;
}

bool inDispatch() { return dispatches().depth > 0; }

bool inPlayerAction() { return dispatches().byPlayer; }

std::uint64_t dispatchNumber() { return dispatches().current; }

ListenerId onDispatchEnd(std::function<void()> listener) {
    auto& d = dispatches();
    if (!listener) return 0;
    d.endListeners.emplace_back(d.next, std::move(listener));
    return d.next++;
}

void removeDispatchEndListener(ListenerId id) {
    auto& d = dispatches();
    for (auto& l : d.endListeners) {
        if (l.first == id) l.second = nullptr;
    }
    if (!d.ending) std::erase_if(d.endListeners, [](const auto& l) { return !l.second; });
}

}  // namespace engine
