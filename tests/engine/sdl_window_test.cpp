// The window backend's input and life cycle in the real main loop (SDL's dummy video driver): the mouse
// and fingers tap the stage, Enter/Escape and clicks answer alerts, focus loss suspends, quitting exits.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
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

// SDL's dummy drivers and a 640 x 400 window on a fresh folder.
EngineConfig dummyWindow(const std::filesystem::path& folder) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The software renderer: no GL driver is loaded (and none leaks into the sanitizer build).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineConfig config;
    config.assets = folder;
    config.documents = folder / "documents";
    config.pixelWidth = 640;
    config.pixelHeight = 400;
    return config;
}

// Steps that a repeating timer takes one at a time. After a slow frame the timer catches up several
// times in one go, and the loop handles the events a timer pushed in a pass the clock woke only on the
// pass after, which runs the timers due first: a step waits until a whole pass has run after the one
// that took the step before, so its events are handled and what it changed (the cursor) is applied.
class PacedSteps {
public:
    explicit PacedSteps(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {}
    void takeNext() {
        const std::uint64_t pass = sdl::loopCounts().wakes;
        if (pass < takenInPass_ + 2 || next_ >= steps_.size()) return;
        takenInPass_ = pass;
        steps_[next_++]();
    }
    bool allTaken() const { return next_ == steps_.size(); }

private:
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    std::uint64_t takenInPass_ = 0;
};

TEST(SdlWindow, InputAlertsAndLifeCycle) {
    const auto folder = support::makeTempDir("ondrel2-window-test");
    const EngineConfig config = dummyWindow(folder);

    std::vector<std::string> taps;
    std::vector<int> answers;
    std::vector<SystemEvent> life;
    double contentWidth = 0;
    auto answer = [&](const AlertEvent& e) { answers.push_back(e.index); };
    // Each step runs 60 ms or more after the one before, once the loop has taken that one in.
    PacedSteps steps({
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
    });
    const int code = sdl::runWindowed(config, false, [&] {
        contentWidth = stage().contentWidth();
        auto target = newRect(nullptr, 400, 250, 100, 100);
        target->onTap([&](const TapEvent&) {
            taps.push_back("rect");
            return true;
        });
        sys().onSystemEvent([&](SystemEvent e) { life.push_back(e); });
        scheduler().after(appScope(), 60, [&] {
            steps.takeNext();
            if (scheduler().now() > 10000) sdl::quitWindowed();
        }, 0);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(steps.allTaken());
    EXPECT_DOUBLE_EQ(contentWidth, 800);
    EXPECT_EQ(taps, (std::vector<std::string>{"rect", "rect"}));
    EXPECT_EQ(answers, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(life, (std::vector<SystemEvent>{SystemEvent::Suspend, SystemEvent::Resume, SystemEvent::Exit}));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST(SdlWindow, KeysAndTheMouseReachTheEventChannel) {
    const auto folder = support::makeTempDir("ondrel2-window-events");
    const EngineConfig config = dummyWindow(folder);

    std::vector<std::string> heard;
    auto note = [&](const EventData& e) {
        if (e["name"] == "key") {
            heard.push_back(e["keyName"].get<std::string>() + " " + e["phase"].get<std::string>() + " " +
                            e["device"]["descriptor"].get<std::string>());
        } else {
            heard.push_back("mouse " + std::to_string(e["x"].get<int>()) + "," + std::to_string(e["y"].get<int>()) +
                            (e["isPrimaryButtonDown"].get<bool>() ? " primary" : "") +
                            (e["isSecondaryButtonDown"].get<bool>() ? " secondary" : ""));
        }
        return false;
    };
    auto keyUp = [](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = sym;
        push(e);
    };
    int cursorShown = -1;
    PacedSteps steps({
        [&] {
            key(SDLK_a);
            keyUp(SDLK_a);
            key(SDLK_LSHIFT);
            key(SDLK_RETURN);
        },
        [&] {
            mouse(SDL_MOUSEBUTTONDOWN, 400, 250);
            SDL_Event right{};
            right.type = SDL_MOUSEBUTTONDOWN;
            right.button.button = SDL_BUTTON_RIGHT;
            right.button.x = 80;
            right.button.y = 40;
            push(right);
            mouse(SDL_MOUSEBUTTONUP, 400, 250);
            sys().mouseCursorVisible = false;
        },
        [&] {
            cursorShown = SDL_ShowCursor(SDL_QUERY);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        },
    });
    const int code = sdl::runWindowed(config, false, [&] {
        eventChannel().add("key", note);
        eventChannel().add("mouse", note);
        scheduler().after(appScope(), 60, [&] {
            steps.takeNext();
            if (scheduler().now() > 10000) sdl::quitWindowed();
        }, 0);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(steps.allTaken());
    EXPECT_EQ(heard, (std::vector<std::string>{"a down Keyboard", "a up Keyboard", "leftShift down Keyboard",
                                               "enter down Keyboard", "mouse 400,250 primary",
                                               "mouse 100,50 primary secondary", "mouse 400,250 secondary"}));
    EXPECT_EQ(cursorShown, SDL_DISABLE);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A press that wakes the sleeping loop is judged at the time it happens: after any rest a short click
// taps and a long press does not, and the engine's clock between two taps keeps to the real one (the
// guards that time a page change or a scene's first second read it). The presses come from another
// thread while the loop sleeps, as a player's do.
TEST(SdlWindow, APressThatWakesTheLoopIsTimedWhenItHappens) {
    const auto folder = support::makeTempDir("ondrel2-window-rest");
    const EngineConfig config = dummyWindow(folder);
    const struct {
        double restMs, holdMs;
        bool taps;
    } cases[] = {
        {200, 120, true},
        {800, 120, true},
        {900, 10, true},
        {300, 800, false},  // held longer than a tap may be
    };
    constexpr int kCases = sizeof cases / sizeof cases[0];
    const auto realMs = [] {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
    struct Tapped {
        int index;
        double engineMs, realMs;
    };
    std::vector<Tapped> tapped;
    std::thread player;
    const int code = sdl::runWindowed(config, false, [&] {
        for (int i = 0; i < kCases; ++i) {
            auto target = newRect(nullptr, 100 + 150 * i, 250, 100, 100);
            target->onTap([&, i](const TapEvent&) {
                tapped.push_back({i, scheduler().now(), realMs()});
                return true;
            });
        }
        scheduler().after(appScope(), 20000, [] { sdl::quitWindowed(); });  // a loop that never hears the end
        player = std::thread([&] {
            const auto pause = [](double ms) {
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
            };
            pause(300);  // the first frames are drawn: the loop sleeps
            for (int i = 0; i < kCases; ++i) {
                pause(cases[i].restMs);
                mouse(SDL_MOUSEBUTTONDOWN, 100 + 150 * i, 250);
                pause(cases[i].holdMs);
                mouse(SDL_MOUSEBUTTONUP, 100 + 150 * i, 250);
            }
            pause(100);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        });
    });
    player.join();
    EXPECT_EQ(code, 0);
    std::vector<int> expected, seen;
    for (int i = 0; i < kCases; ++i) {
        if (cases[i].taps) expected.push_back(i);
    }
    for (const Tapped& t : tapped) seen.push_back(t.index);
    EXPECT_EQ(seen, expected);
    for (size_t i = 1; i < tapped.size(); ++i) {
        EXPECT_NEAR(tapped[i].engineMs - tapped[i - 1].engineMs, tapped[i].realMs - tapped[i - 1].realMs, 40)
            << "between the taps of cases " << tapped[i - 1].index << " and " << tapped[i].index;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A stage that does not change is drawn once and the loop sleeps until its next timer; a transition is
// drawn frame by frame at the real clock's pace, and the picture stays put once it has ended.
TEST(SdlWindow, FramesArePresentedOnlyWhileThePictureChanges) {
    const auto folder = support::makeTempDir("ondrel2-window-idle");
    const EngineConfig config = dummyWindow(folder);
    sdl::LoopCounts still, moved, settled;
    double realAtEnd = 0, doneAt = 0;
    const auto realMs = [] {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
    double startedAt = 0;
    const int code = sdl::runWindowed(config, false, [&] {
        startedAt = realMs();
        auto box = newRect(nullptr, 200, 250, 100, 100);
        scheduler().after(appScope(), 600, [&, box] {
            still = sdl::loopCounts();
            Tween slide;
            slide.time = 500;
            slide.to = {{Prop::X, 600}};
            slide.onComplete = [&] { doneAt = scheduler().now(); };
            scheduler().to(appScope(), box, slide);
        });
        scheduler().after(appScope(), 1300, [&] { moved = sdl::loopCounts(); });
        scheduler().after(appScope(), 2500, [&] {
            settled = sdl::loopCounts();
            realAtEnd = realMs() - startedAt;
            sdl::quitWindowed();
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_LE(still.frames, 2u);  // the first picture (and one more if the window asked for it)
    EXPECT_LT(still.wakes, 15u);
    EXPECT_GE(moved.frames - still.frames, 10u);  // about 30 at 60 frames a second
    EXPECT_LE(settled.frames - moved.frames, 1u);
    EXPECT_LT(settled.wakes - moved.wakes, 15u);
    EXPECT_NEAR(doneAt, 1100, 1);  // the transition ends at its time on the engine's clock...
    EXPECT_GE(realAtEnd, 2400);    // ...which keeps to the real one while the loop sleeps
    EXPECT_LT(realAtEnd, 3500);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// The windowed launch reads the player's language from the system (every first launch was English):
// SDL's preferred locales, then LC_ALL, LC_MESSAGES and LANG, the C locale naming none.
TEST(SdlWindow, TheLaunchReportsTheSystemLanguage) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const struct {
        const char *lcAll, *lcMessages, *lang, *code;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "", "ja_JP", "ja"},
        {"fr_FR.UTF-8", "", "C", "fr"},
        {"", "pt_BR", "C.UTF-8", "pt"},
        {"", "", "C", ""},
        {"", "", "", ""},
    };
    const auto folder = support::makeTempDir("ondrel2-window-language");
    for (const auto& c : cases) {
        for (const auto& [name, value] : {std::pair{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}}) {
            if (*value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
        unsetenv("LANGUAGE");
        EngineConfig config;
        config.assets = folder;
        config.documents = folder / "documents";
        config.pixelWidth = 320;
        config.pixelHeight = 200;
        std::string seen = "not started";
        EXPECT_EQ(sdl::runWindowed(config, false, [&] {
                      seen = sys().language;
                      sdl::quitWindowed();
                  }),
                  0);
        EXPECT_EQ(seen, c.code) << "LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
