// The optional input system `input`: key, game-controller axis and remote-touch events of the engine's
// event channel as named actions with a button state per controller (advanced once a frame by
// `update`), and axis values with a dead zone. Controllers count from 1; every index argument means
// controller 1 when it is missing.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/events.hpp"
#include "vesk/systems/buttons.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Input : public System {
public:
    static constexpr double kDeadzone = 0.15;
    static constexpr double kRelativeTouchDPadDistance = 100;
    static constexpr double kRelativeTouchReleaseMs = 50;

    Input();  // listens to "key", "axis" and "relativeTouch" events
    ~Input() override;

    // The controller an event's device descriptor names ("Gamepad 2", "Joystick 3"), else 1.
    static int indexFromEvent(const engine::EventData& event);
    void key(const engine::EventData& event);
    void axis(const engine::EventData& event);
    bool relativeTouch(const engine::EventData& event);  // true when handled (the phase "ended")

    bool isButtonPressed(const std::string& action, int index = 1);
    bool isButtonReleased(const std::string& action, int index = 1);
    bool wasButtonJustPressed(const std::string& action, int index = 1);
    bool wasButtonJustReleased(const std::string& action, int index = 1);
    bool isButtonInState(const std::string& action, ButtonState state, int index = 1);
    std::optional<ButtonState> getButtonState(const std::string& action, int index = 1);
    // Stores the state and sends the "input" event {phase, button, index}.
    void setButtonState(const std::string& action, ButtonState state, int index = 1);
    void setKeyPhase(const std::string& key, KeyPhase phase, int index = 1);  // for every action of the key
    std::optional<KeyPhase> getKeyPhase(const std::string& action, int index = 1);

    // Axes by registered name or by number (as text or a number).
    void setAxisValue(const std::string& axis, double value, int index = 1);
    void setAxisValue(int axis, double value, int index = 1) { setAxisValue(std::to_string(axis), value, index); }
    double getAxisValue(const std::string& axis, int index = 1);  // 0 when none
    double getAxisDistance(const std::string& xAxis, const std::string& yAxis, int index = 1);
    // A compass bearing of the stick (0 up, clockwise); a released stick keeps its last direction.
    std::optional<double> getAxisAngle(const std::string& xAxis, const std::string& yAxis, int index = 1);

    void update(double delta) override;  // advances every button state while enabled

    std::vector<std::string> getActionFromKey(const std::string& key) const { return actions_.actionsOf(key); }
    void registerAction(const std::string& action, const std::string& key) { actions_.add(action, key); }
    void registerAction(const std::string& action, const std::vector<std::string>& keys) {
        actions_.add(action, keys);
    }
    std::string getAxisFromName(const std::string& axis) const;  // the registered number, or the argument
    void registerAxis(const std::string& name, int number) { namedAxes_[name] = number; }
    void clearStates();  // forgets every button state and key phase of every controller
    void disable() { disabled_ = true; }
    void enable() { disabled_ = false; }
    bool enabled() const { return !disabled_; }
    bool disabled() const { return disabled_; }
    void destroy() override;

private:
    struct Controller {
        std::map<std::string, ButtonState> states;
        std::map<std::string, KeyPhase> phases;
        std::map<std::string, double> axes;          // by axis number
        std::map<std::string, double> previousAxes;  // last non-zero value per axis argument
    };
    Controller& controller(int index) { return controllers_[index]; }  // made on first use
    void pressAndRelease(const std::string& key);

    ActionMap actions_;
    std::map<std::string, int> namedAxes_;
    std::map<int, Controller> controllers_;
    std::vector<engine::ListenerId> listeners_;
    engine::Scope scope_;  // the fall-back release of a remote's touch
    bool disabled_ = false;
};

}  // namespace vesk
