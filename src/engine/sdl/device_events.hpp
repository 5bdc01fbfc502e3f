// SDL's keyboard, game-controller and mouse events as the engine's named events ("key", "axis",
// "mouse"; see engine/events.hpp). The window backend hands every SDL event through here as well.
#pragma once
#include <SDL.h>

#include <functional>
#include <map>

#include "engine/core.hpp"

namespace engine::sdl {

class DeviceEvents {
public:
    using ToContent = std::function<Point(int windowX, int windowY)>;
    ~DeviceEvents();
    void handle(const SDL_Event& event, const ToContent& toContent);

private:
    struct Controller {
        SDL_GameController* handle = nullptr;
        int number = 0;  // "Gamepad <number>", from 1
    };
    void addController(int deviceIndex);
    void removeController(SDL_JoystickID id);
    const Controller* controller(SDL_JoystickID id) const;
    void mouse(Point content);

    std::map<SDL_JoystickID, Controller> controllers_;
    bool primary_ = false, secondary_ = false, middle_ = false;
};

}  // namespace engine::sdl
