// Keys, game controllers and the mouse from SDL to the engine's event channel.
#include "engine/sdl/device_events.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/dispatch.hpp"
#include "engine/events.hpp"
#include "engine/log.hpp"

namespace engine::sdl {
namespace {

// SDL's key names ("Left Shift", "Return") in the event channel's form ("leftShift", "enter").
std::string keyName(SDL_Keycode key) {
    // Return and the keypad's Enter share one name, so listeners see a single key. The two
    // deleting keys get names that the loop below would not produce from SDL's own.
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "enter";
        case SDLK_BACKSPACE:
            return "deleteBack";
        case SDLK_DELETE:
            return "deleteForward";
        default:
            break;
    }
    std::string out;
    bool upperNext = false;
    // Spaces are dropped and the letter after one becomes a capital: "Left Shift" gives
    // "leftShift" and "Keypad 1" gives "keypad1", as digits have no case. A key that SDL has no
    // name for gives an empty string.
    for (const char c : std::string(SDL_GetKeyName(key))) {
        if (c == ' ') {
            // A space before the first letter asks for no capital, so the result still starts in
            // lower case.
            upperNext = !out.empty();
            continue;
        }
        // SDL's names are UTF-8, and toupper and tolower are undefined for negative values, which
        // a plain char can hold for bytes above 127.
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(upperNext ? std::toupper(u) : std::tolower(u));
        upperNext = false;
    }
    return out;
}

// Returns nullptr for a button without a name here, and handle() then sends nothing. The pad's
// directions get the same names as the arrow keys ("Up" becomes "up"), so a listener that looks at
// keyName alone serves both.
const char* buttonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonA";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonB";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonX";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonY";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "buttonSelect";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "buttonMode";
        case SDL_CONTROLLER_BUTTON_START:
            return "buttonStart";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftJoystickButton";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightJoystickButton";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulderButton1";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulderButton1";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "right";
        default:
            return nullptr;
    }
}

// Keyboard keys and pad buttons both end here and differ in the descriptor alone. The Dispatch
// object lives until the function returns and so spans the whole event: a press runs as
// By::Player, a release as By::Engine.
void sendKey(const std::string& key, bool down, const std::string& descriptor) {
    Dispatch dispatch(down ? Dispatch::By::Player : Dispatch::By::Engine);
    eventChannel().dispatch({{"name", "key"},
                       {"keyName", key},
                       {"phase", down ? "down" : "up"},
                       {"device", {{"descriptor", descriptor}}}});
}

}  // namespace

// The map holds the open handles, one for each pad, so closing them here balances addController().
DeviceEvents::~DeviceEvents() {
    for (auto& [id, c] : controllers_) {
        SDL_GameControllerClose(c.handle);
    }
}

// The pointer leads into the map and holds until that pad is removed. Pads that are not open give
// nullptr, which handle() checks before it sends anything.
const DeviceEvents::Controller* DeviceEvents::controller(SDL_JoystickID id) const {
    const auto it = controllers_.find(id);
    return it == controllers_.end() ? nullptr : &it->second;
}

// Takes a device index, which is a position in SDL's current list and can shift as pads come and
// go. The map is therefore keyed by the instance id, which stays with the pad while it is attached
// and which the button, axis and removal events carry.
void DeviceEvents::addController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        print(std::string("ondrel2: cannot open a game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (controllers_.count(id)) {
        // SDL counts the opens of a pad, so this extra one has to be given back while the first
        // handle stays usable.
        SDL_GameControllerClose(handle);  // already open: SDL reports attached pads once more at start
        return;
    }
    // The lowest free number is taken: with pads 1, 2 and 3 attached and 2 unplugged, the next pad
    // becomes "Gamepad 2" and the others keep their names.
    int number = 1;
    while (std::any_of(controllers_.begin(), controllers_.end(),
                       [number](const auto& entry) { return entry.second.number == number; })) {
        ++number;
    }
    controllers_[id] = {handle, number};
}

// Closes the handle before its entry goes, and frees the pad's number for the next one. Unknown
// ids are ignored.
void DeviceEvents::removeController(SDL_JoystickID id) {
    const auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second.handle);
    controllers_.erase(it);
}

// Sends the position together with the state of all three buttons, so a listener can compare
// events to see what changed. The position is already in content coordinates.
void DeviceEvents::mouse(Point content) {
    eventChannel().dispatch({{"name", "mouse"},
                       {"x", content.x},
                       {"y", content.y},
                       {"isPrimaryButtonDown", primary_},
                       {"isSecondaryButtonDown", secondary_},
                       {"isMiddleButtonDown", middle_}});
}

void DeviceEvents::handle(const SDL_Event& e, const ToContent& toContent) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so holding it gives one "down" and later one
            // "up".
            if (!e.key.repeat) sendKey(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, "Keyboard");
            break;
        // Here `which` is a device index; in the removal, button and axis events it is an instance
        // id.
        case SDL_CONTROLLERDEVICEADDED:
            addController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            removeController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Controller* c = controller(e.cbutton.which);
            const char* name = buttonName(e.cbutton.button);
            if (c && name) {
                sendKey(name, e.type == SDL_CONTROLLERBUTTONDOWN, "Gamepad " + std::to_string(c->number));
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const Controller* c = controller(e.caxis.which);
            if (!c) break;
            // SDL's axis values run from -32768 to 32767, so the lowest one gives about -1.00003
            // and needs the clamp. 16384 gives about 0.5.
            const double value = std::clamp(e.caxis.value / 32767.0, -1.0, 1.0);
            // Axes are numbered from 1 for the listener, so SDL's axis 0 is sent as 1. Small
            // values near the centre are passed on as they are.
            eventChannel().dispatch({{"name", "axis"},
                               {"axis", {{"number", e.caxis.axis + 1}}},
                               {"normalizedValue", value},
                               {"device", {{"descriptor", "Gamepad " + std::to_string(c->number)}}}});
            break;
        }
        // SDL also makes mouse events out of touches; those carry SDL_TOUCH_MOUSEID and are left
        // out here.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) mouse(toContent(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // The flag changes before mouse() runs, so the event already shows the new state.
            // Buttons other than these three send nothing.
            if (e.button.button == SDL_BUTTON_LEFT) primary_ = down;
            else if (e.button.button == SDL_BUTTON_RIGHT) secondary_ = down;
            else if (e.button.button == SDL_BUTTON_MIDDLE) middle_ = down;
            else break;
            mouse(toContent(e.button.x, e.button.y));
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
