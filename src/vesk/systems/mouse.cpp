// The mouse system.
#include "vesk/systems/mouse.hpp"

#include "engine/services.hpp"
#include "vesk/systems/cursor.hpp"

namespace vesk {
namespace {

// Turns raw pointer events into button states in two stages. An engine event only records a phase
// for each button and copies a changed phase to the button's actions. Each update then steps the
// state of every recorded name through nextState, and each change is sent out as a "mouse" event
// on the same channel the listener hears.
constexpr const char* kButtons[] = {Mouse::kPrimary, Mouse::kSecondary, Mouse::kMiddle};
// Matched with kButtons by index, so both arrays must keep the same order and length.
constexpr const char* kDownFields[] = {"isPrimaryButtonDown", "isSecondaryButtonDown", "isMiddleButtonDown"};

bool flag(const engine::EventData& event, const char* field) {
    const auto it = event.find(field);
    return it != event.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

Mouse::Mouse() : System("mouse") {
    for (const char* button : kButtons) {
        // Seeding the buttons as up means that a first event with nothing held changes no phase.
        states_[button] = ButtonState::Released;
        phases_[button] = KeyPhase::Up;
    }
    listener_ = engine::eventChannel().add("mouse", [this](const engine::EventData& e) {
        mouse(e);
        return false;
    });
}

Mouse::~Mouse() {
    destroy();
}

void Mouse::mouse(const engine::EventData& event) {
    // Events sent by setButtonState have no button fields, so reading one here would set all three
    // buttons to up.
    if (event.contains("vesk")) {
        return;  // our own
    }
    const auto x = event.find("x");
    const auto y = event.find("y");
    // Without two numeric coordinates the last position stands, but the buttons are still read.
    if (x != event.end() && y != event.end() && x->is_number() && y->is_number()) {
        setPosition({x->get<double>(), y->get<double>()});
    }
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        setButtonPhase(kButtons[i], flag(event, kDownFields[i]) ? KeyPhase::Down : KeyPhase::Up);
    }
}

void Mouse::setButtonPhase(const std::string& button, KeyPhase phase) {
    if (getButtonPhase(button) == phase) {
        return;  // actions take a new phase only when one of their buttons changes
    }
    phases_[button] = phase;
    for (const auto& action : getActionFromButton(button)) {
        phases_[action] = phase;
    }
}

std::optional<KeyPhase> Mouse::getButtonPhase(const std::string& buttonOrAction) const {
    const auto it = phases_.find(buttonOrAction);
    return it == phases_.end() ? std::nullopt : std::optional<KeyPhase>(it->second);
}

std::optional<ButtonState> Mouse::getButtonState(const std::string& buttonOrAction) const {
    const auto it = states_.find(buttonOrAction);
    return it == states_.end() ? std::nullopt : std::optional<ButtonState>(it->second);
}

void Mouse::setButtonState(const std::string& buttonOrAction, ButtonState state) {
    if (getButtonState(buttonOrAction) == state) {
        return;
    }
    // Stored before the event goes out, so a listener that asks sees the new state, and one that
    // sets the same state again causes no second event.
    states_[buttonOrAction] = state;
    engine::eventChannel().dispatch({{"name", "mouse"},
                                     {"phase", stateText(state)},
                                     {"button", buttonOrAction},
                                     {"x", getX()},
                                     {"y", getY()},
                                     {"vesk", true}});
}

void Mouse::setPosition(engine::Point position) {
    position_ = position;
    if (auto* cursor = optionalSystem<Cursor>("cursor")) {
        cursor->setPosition(position.x, position.y);
    }
}

void Mouse::update(double /*delta*/) {
    const auto phases = phases_;  // a listener of the "mouse" event may change them meanwhile
    for (const auto& [name, phase] : phases) {
        // An action gets its first state here, after one of its buttons has changed; until then it
        // has no phase, and queries for it give nothing.
        setButtonState(name, nextState(getButtonState(name), phase));
    }
}

void Mouse::hide() {
    engine::sys().mouseCursorVisible = false;
}

void Mouse::show() {
    engine::sys().mouseCursorVisible = true;
}

void Mouse::destroy() {
    // The listener captures this object, so it must be gone before the object is. Zeroing the id
    // lets the destructor follow an explicit destroy without removing it twice.
    if (listener_ != 0) {
        engine::eventChannel().remove(listener_);
        listener_ = 0;
    }
}

}  // namespace vesk
