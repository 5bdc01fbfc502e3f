// Modal alerts: a stack of open alerts; the top one takes the input. Listeners run after their alert
// has closed, so a listener may open the next alert.
#include <algorithm>

#include "engine/dispatch.hpp"
#include "engine/services.hpp"

namespace engine {

int Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 std::function<void(const AlertEvent&)> listener) {
    Alert a;
    a.id = next_++;
    a.title = title;
    a.message = message;
    a.buttons = std::move(buttons);
    if (a.buttons.empty()) a.buttons.push_back("OK");  // an alert must have a way out
    a.listener = std::move(listener);
    open_.push_back(std::move(a));
    return open_.back().id;
}

void Alerts::cancel(int id) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Alert& a) { return a.id == id; });
    if (it == open_.end()) return;
    auto listener = std::move(it->listener);
    open_.erase(it);
    if (listener) dispatched(listener, AlertEvent{AlertEvent::Action::Cancelled, 0});
}

const Alert* Alerts::top() const { return open_.empty() ? nullptr : &open_.back(); }

bool Alerts::answer(int buttonIndex) {
    if (open_.empty()) return false;
    if (buttonIndex < 1 || buttonIndex > static_cast<int>(open_.back().buttons.size())) return false;
    auto listener = std::move(open_.back().listener);
    open_.pop_back();
    Dispatch byPlayer(Dispatch::By::Player);
    if (listener) listener(AlertEvent{AlertEvent::Action::Clicked, buttonIndex});
    return true;
}

void Alerts::reset() { open_.clear(); }

Alerts& alerts() {
    static Alerts instance;
    return instance;
}

}  // namespace engine
