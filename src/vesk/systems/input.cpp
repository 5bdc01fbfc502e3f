// The input system: events to key phases, phases to button states once a frame, and axes.
#include "vesk/systems/input.hpp"

#include <cmath>
#include <numbers>

#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "vesk/systems/timer.hpp"

namespace vesk {
namespace {

// Turns key, axis and touch events into state per controller, in two steps for buttons. An event
// only records the latest phase of each action bound to its key; `update` then moves the action's
// button state on from that phase and sends an "input" event when it changes. Axis values skip the
// second step and are stored at once. A finished touch is played as a press and a delayed release
// of one key. Everything meets in `controllers_`, where even a query makes the entry it asks for.
constexpr const char* kControllerWords[] = {"Gamepad ", "Joystick "};

// A positive whole number written in decimal (blanks around it allowed); nullopt otherwise.
std::optional<int> positiveNumber(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::string digits = text.substr(first, last - first + 1);
    // At most six digits keep `std::stoi` in range: "999999" passes, "1000000" gives nothing. A
    // sign or an inner blank fails as well.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int n = std::stoi(digits);
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// Removes every occurrence, searching from the start after each cut. The word must not be empty,
// as an empty one is always found and the loop would not end.
std::string withoutWord(std::string text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word)) {
        text.erase(at, word.size());
    }
    return text;
}

std::string textField(const engine::EventData& event, const char* field) {
    const auto it = event.find(field);
    return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing or non-numeric field reads as 0, which `axis` treats as a centred stick and
// `relativeTouch` as no movement.
double numberField(const engine::EventData& event, const char* field) {
    const auto it = event.find(field);
    return it != event.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace

Input::Input() : System("input"), scope_(engine::Scope::childOf(engine::appScope())) {
    auto& channel = engine::eventChannel();
    listeners_.push_back(channel.add("key", [this](const engine::EventData& e) {
        key(e);
        return false;
    }));
    listeners_.push_back(channel.add("axis", [this](const engine::EventData& e) {
        axis(e);
        return false;
    }));
    listeners_.push_back(channel.add("relativeTouch", [this](const engine::EventData& e) { return relativeTouch(e); }));
    // Makes controller 1 exist from the start, where `update` begins its count.
    controllers_[1];
}

Input::~Input() {
    destroy();
}

int Input::indexFromEvent(const engine::EventData& event) {
    const auto device = event.find("device");
    if (device == event.end() || !device->is_object()) {
        return 1;
    }
    const std::string descriptor = textField(*device, "descriptor");
    std::optional<int> index;
    for (const char* word : kControllerWords) {
        if (descriptor.find(word) != std::string::npos) {
            // What is left must be the number alone: "Gamepad 2" leaves "2" and gives 2, while
            // "Gamepad A" gives nothing and ends as controller 1.
            index = positiveNumber(withoutWord(descriptor, word));  // a later match replaces an earlier
        }
    }
    return index.value_or(1);
}

void Input::key(const engine::EventData& event) {
    const std::string name = textField(event, "keyName");
    const std::string phase = textField(event, "phase");
    if (name.empty() || (phase != "down" && phase != "up")) {
        return;
    }
    setKeyPhase(name, phase == "down" ? KeyPhase::Down : KeyPhase::Up, indexFromEvent(event));
}

void Input::axis(const engine::EventData& event) {
    const auto axis = event.find("axis");
    if (axis == event.end() || !axis->is_object() || !axis->contains("number") || !(*axis)["number"].is_number()) {
        return;
    }
    const double value = numberField(event, "normalizedValue");
    // The limit itself is inside the dead zone: 0.15 becomes 0, while 0.2 stays 0.2 without
    // rescaling. The exact 0 matters, because `getAxisAngle` takes it for a released axis.
    setAxisValue((*axis)["number"].get<int>(), std::abs(value) <= kDeadzone ? 0 : value, indexFromEvent(event));
}

bool Input::relativeTouch(const engine::EventData& event) {
    if (textField(event, "phase") != "ended") {
        return false;
    }
    const double x = numberField(event, "x");
    const double y = numberField(event, "y");
    // Sideways wins when both distances are long enough: x = -150 with y = 300 gives "left". A
    // distance of exactly 100 is still too short, and a touch short both ways becomes "buttonA".
    const char* direction = x < -kRelativeTouchDPadDistance  ? "left"
                            : x > kRelativeTouchDPadDistance ? "right"
                            : y < -kRelativeTouchDPadDistance ? "up"
                            : y > kRelativeTouchDPadDistance  ? "down"
                                                              : "buttonA";
    pressAndRelease(direction);
    return true;
}

void Input::pressAndRelease(const std::string& key) {
    setKeyPhase(key, KeyPhase::Down);
    // The key is captured by value because the release runs after this call has returned.
    auto release = [this, key] { setKeyPhase(key, KeyPhase::Up); };
    if (auto* timer = optionalSystem<Timer>("timer")) {
        // The release has to wait: only the latest phase is kept, so an immediate one would
        // overwrite the press before `update` saw it.
        timer->performWithDelay(kRelativeTouchReleaseMs, release, 1);
        return;
    }
    engine::print("WARNING: the remote's touches need the timer system; released on the engine's clock");
    // Tied to `scope_`, which `destroy` ends, because the release uses `this`.
    engine::scheduler().after(scope_, kRelativeTouchReleaseMs, release);
}

bool Input::isButtonPressed(const std::string& action, int index) {
    return isButtonInState(action, ButtonState::Pressed, index);
}

bool Input::isButtonReleased(const std::string& action, int index) {
    return isButtonInState(action, ButtonState::Released, index);
}

bool Input::wasButtonJustPressed(const std::string& action, int index) {
    return isButtonInState(action, ButtonState::JustPressed, index);
}

bool Input::wasButtonJustReleased(const std::string& action, int index) {
    return isButtonInState(action, ButtonState::JustReleased, index);
}

bool Input::isButtonInState(const std::string& action, ButtonState state, int index) {
    // An action without a state equals none of them, so it is neither pressed nor released.
    return getButtonState(action, index) == state;
}

std::optional<ButtonState> Input::getButtonState(const std::string& action, int index) {
    const auto& states = controller(index).states;
    const auto it = states.find(action);
    return it == states.end() ? std::nullopt : std::optional<ButtonState>(it->second);
}

void Input::setButtonState(const std::string& action, ButtonState state, int index) {
    // Stored before the event goes out, so a listener that asks for the state gets the new one.
    controller(index).states[action] = state;
    engine::eventChannel().dispatch(
        {{"name", "input"}, {"phase", stateText(state)}, {"button", action}, {"index", index}});
}

// Changes no button state itself. A down and an up between two updates leave only the up to be
// seen.
void Input::setKeyPhase(const std::string& key, KeyPhase phase, int index) {
    auto& phases = controller(index).phases;
    for (const auto& action : getActionFromKey(key)) {
        phases[action] = phase;  // keys of one action share its phase: the last event wins
    }
}

std::optional<KeyPhase> Input::getKeyPhase(const std::string& action, int index) {
    const auto& phases = controller(index).phases;
    const auto it = phases.find(action);
    return it == phases.end() ? std::nullopt : std::optional<KeyPhase>(it->second);
}

std::string Input::getAxisFromName(const std::string& axis) const {
    // With "lookX" registered as 3, both "lookX" and "3" lead to the value stored under "3".
    const auto it = namedAxes_.find(axis);
    return it == namedAxes_.end() ? axis : std::to_string(it->second);
}

void Input::setAxisValue(const std::string& axis, double value, int index) {
    controller(index).axes[getAxisFromName(axis)] = value;
}

double Input::getAxisValue(const std::string& axis, int index) {
    const auto& axes = controller(index).axes;
    const auto it = axes.find(getAxisFromName(axis));
    return it == axes.end() ? 0 : it->second;
}

double Input::getAxisDistance(const std::string& xAxis, const std::string& yAxis, int index) {
    return std::hypot(getAxisValue(xAxis, index), getAxisValue(yAxis, index));
}

std::optional<double> Input::getAxisAngle(const std::string& xAxis, const std::string& yAxis, int index) {
    auto& previous = controller(index).previousAxes;
    double x = getAxisValue(xAxis, index);
    double y = getAxisValue(yAxis, index);
    // Each axis falls back on its own, to the value remembered under the name the caller used.
    // Until both have had a non-zero value there is no angle.
    if (x == 0 && previous.count(xAxis)) x = previous[xAxis];
    if (y == 0 && previous.count(yAxis)) y = previous[yAxis];
    if (x == 0 || y == 0) {
        return std::nullopt;
    }
    previous[xAxis] = x;
    previous[yAxis] = y;
    // The arc tangent of the sizes gives the angle from the horizontal, and the signs then pick
    // the quarter, with y growing downwards. For x = 1, y = -1 it is 90 - 45 = 45 (up and right);
    // for x = -1, y = 1 it is 270 - 45 = 225 (down and left). Neither value can be 0 here, so the
    // division holds.
    const double a = std::atan(std::abs(y) / std::abs(x)) * 180 / std::numbers::pi;
    if (x > 0) {
        return y < 0 ? 90 - a : 90 + a;
    }
    return y > 0 ? 270 - a : 270 + a;
}

void Input::update(double /*delta*/) {
    // Events still record phases while disabled, so the first update after `enable` works from the
    // latest ones.
    if (disabled_) {
        return;
    }
    for (int index = 1; controllers_.count(index); ++index) {
        // Copied: a listener of the "input" event may change the phases meanwhile.
        const auto phases = controllers_[index].phases;
        for (const auto& [action, phase] : phases) {
            const auto now = getButtonState(action, index);
            const ButtonState next = nextState(now, phase);
            // Only a change is stored and announced. An action seen for the first time has no
            // state yet, so its first one always counts as a change.
            if (next != now) {
                setButtonState(action, next, index);
            }
        }
    }
}

// Drops whole entries, so axis values and remembered stick directions go too.
void Input::clearStates() {
    controllers_.clear();
}

void Input::destroy() {
    for (const auto id : listeners_) {
        engine::eventChannel().remove(id);
    }
    // Emptied so that the destructor, which calls this again, finds no listener to remove twice.
    listeners_.clear();
    scope_.end();
}

}  // namespace vesk
