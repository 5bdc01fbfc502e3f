// The window backend's input and life cycle in the real main loop (SDL's dummy video driver): the mouse
// and fingers tap the stage, Enter/Escape and clicks answer alerts, focus loss suspends, quitting exits.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sdl/app.hpp"
#include "engine/sdl/offscreen.hpp"
#include "support/files.hpp"

using namespace engine;

namespace {

// 640 x 400 pixels show 800 x 500 content units.
constexpr double kScale = 0.8;

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

void mouse(Uint32 type, double contentX, double contentY) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(contentX * kScale);
    e.button.y = static_cast<int>(contentY * kScale);
    push(e);
}

void click(double x, double y) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
}

void finger(Uint32 type, SDL_FingerID id, double contentX, double contentY) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(contentX / 800);
    e.tfinger.y = static_cast<float>(contentY / 500);
    push(e);
}

void key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    push(e);
}

void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
}

TEST(SdlWindow, InputAlertsAndLifeCycle) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The software renderer: no GL driver is loaded (and none leaks into the sanitizer build).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineConfig config;
    const auto folder = support::makeTempDir("ondrel2-window-test");
    config.assets = folder;
    config.documents = folder / "documents";
    config.pixelWidth = 640;
    config.pixelHeight = 400;

    std::vector<std::string> taps;
    std::vector<int> answers;
    std::vector<SystemEvent> life;
    double contentWidth = 0;
    auto answer = [&](const AlertEvent& e) { answers.push_back(e.index); };
    // Each step runs 60 ms after the one before, so the loop has read the events it pushed.
    std::vector<std::function<void()>> steps = {
        [&] { click(400, 250); },
        [&] {
            finger(SDL_FINGERDOWN, 77, 400, 250);
            finger(SDL_FINGERUP, 77, 400, 250);
        },
        [&] { click(50, 50); },  // outside the rectangle: no tap
        [&] {
            alerts().show("Leave?", "", {"Yes", "No"}, answer);
            click(400, 210);  // on the rectangle, off the buttons: nobody gets it
            key(SDLK_ESCAPE);
        },
        [&] {
            alerts().show("Leave?", "", {"Yes", "No"}, answer);
            key(SDLK_RETURN);
        },
        [&] {
            alerts().show("Leave?", "", {"Yes", "No", "Later"}, answer);
            const auto l = sdl::layoutAlert(*alerts().top(), stage().contentWidth(), stage().contentHeight());
            const Bounds& b = l.buttons[1];
            click((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        },
        [&] { windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
        [&] { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
        [&] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        },
    };
    size_t next = 0;
    const int code = sdl::runWindowed(config, false, [&] {
        contentWidth = stage().contentWidth();
        auto target = newRect(nullptr, 400, 250, 100, 100);
        target->onTap([&](const TapEvent&) {
            taps.push_back("rect");
            return true;
        });
        sys().onSystemEvent([&](SystemEvent e) { life.push_back(e); });
        scheduler().after(appScope(), 60, [&] {
            if (next < steps.size()) steps[next++]();
            if (scheduler().now() > 10000) sdl::quitWindowed();
        }, 0);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(next, steps.size());
    EXPECT_DOUBLE_EQ(contentWidth, 800);
    EXPECT_EQ(taps, (std::vector<std::string>{"rect", "rect"}));
    EXPECT_EQ(answers, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(life, (std::vector<SystemEvent>{SystemEvent::Suspend, SystemEvent::Resume, SystemEvent::Exit}));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
