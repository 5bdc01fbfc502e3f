// The optional mouse system `mouse`: the button-state machine over the three mouse buttons and over
// actions named after them, and the pointer position. Its own "mouse" events carry `vesk` = true, so
// that its listener can tell them from the engine's.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core.hpp"
#include "engine/events.hpp"
#include "vesk/systems/buttons.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Mouse : public System {
public:
    static constexpr const char* kPrimary = "primary";
    static constexpr const char* kSecondary = "secondary";
    static constexpr const char* kMiddle = "middle";

    Mouse();  // listens to "mouse" events
    ~Mouse() override;

    void mouse(const engine::EventData& event);
    // When the phase differs from the button's: stores it for the button and every action of it.
    void setButtonPhase(const std::string& button, KeyPhase phase);
    std::optional<KeyPhase> getButtonPhase(const std::string& buttonOrAction) const;
    std::optional<ButtonState> getButtonState(const std::string& buttonOrAction) const;
    // When the state differs: stores it and sends the "mouse" event {phase, button, x, y, vesk}.
    void setButtonState(const std::string& buttonOrAction, ButtonState state);
    bool isButtonInState(const std::string& buttonOrAction, ButtonState state) const {
        return getButtonState(buttonOrAction) == state;
    }
    bool isButtonPressed(const std::string& b) const { return isButtonInState(b, ButtonState::Pressed); }
    bool isButtonReleased(const std::string& b) const { return isButtonInState(b, ButtonState::Released); }
    bool wasButtonJustPressed(const std::string& b) const { return isButtonInState(b, ButtonState::JustPressed); }
    bool wasButtonJustReleased(const std::string& b) const {
        return isButtonInState(b, ButtonState::JustReleased);
    }

    // Keeps the position; the cursor system's current cursor follows it.
    void setPosition(engine::Point position);
    std::optional<engine::Point> getPosition() const { return position_; }  // none before the first event
    double getX() const { return position_ ? position_->x : 0; }
    double getY() const { return position_ ? position_->y : 0; }

    std::vector<std::string> getActionFromButton(const std::string& button) const {
        return actions_.actionsOf(button);
    }
    void registerAction(const std::string& action, const std::string& button) { actions_.add(action, button); }
    void registerAction(const std::string& action, const std::vector<std::string>& buttons) {
        actions_.add(action, buttons);
    }
    void update(double delta) override;  // advances every state; no enable switch
    static void hide();                  // the system's mouse pointer
    static void show();
    void destroy() override;

private:
    std::map<std::string, ButtonState> states_;
    std::map<std::string, KeyPhase> phases_;
    std::optional<engine::Point> position_;
    ActionMap actions_;
    engine::ListenerId listener_ = 0;
};

}  // namespace vesk
