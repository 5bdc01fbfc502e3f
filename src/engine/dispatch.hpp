// Dispatches: every call the engine makes into game code (an input event, an alert's answer, a timer,
// a transition's end, a sprite's, sound's or film's event, a named event) runs as one dispatch. A
// dispatch begun inside another joins it, so one player action and everything it runs at once is one
// dispatch. Whoever must act once per dispatch (the data store saves at the end of one) listens for
// the outermost one's end.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core.hpp"

namespace engine {

// Marks its lifetime as a dispatch; the outermost one's end runs the end listeners. One opened for the
// player's input (a tap, a touch, a key, an alert's button) makes the outermost one a player's action,
// also when it joins one under way.
class Dispatch {
public:
    enum class By { Engine, Player };
    explicit Dispatch(By by = By::Engine);
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
};

// Runs fn as a dispatch.
template <class Fn, class... Args>
decltype(auto) dispatched(Fn&& fn, Args&&... args) {
    Dispatch d;
    return std::forward<Fn>(fn)(std::forward<Args>(args)...);
}

bool inDispatch();
// Whether the outermost dispatch under way is a player's action (false outside one).
bool inPlayerAction();
// The number of the outermost dispatch under way (counting from 1 since the process began), 0 outside.
std::uint64_t dispatchNumber();
// Called, in the order added, as each outermost dispatch ends (still inside it).
ListenerId onDispatchEnd(std::function<void()> listener);
void removeDispatchEndListener(ListenerId id);

}  // namespace engine
