// The windowed main loop: SDL start-up, the window and renderer, and one frame after another.
#include "engine/sdl/app.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/sdl/window_backend.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

namespace {

WindowBackend* runningBackend = nullptr;
// A stall (a dragged window, a debugger) moves the clock by at most this much beyond the sleep asked for.
constexpr double kMaxStepMs = 250;
// The longest sleep without a timer due: input wakes the loop at once anyway.
constexpr double kMaxSleepMs = 1000;
LoopCounts counts;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlSession() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// A locale text's language part ("de" of "de_AT.UTF-8"); empty for the C locale or none.
std::string languagePart(const char* locale) {
    if (!locale) return {};
    std::string code(locale);
    code = code.substr(0, code.find_first_of("_.@-"));
    return code == "C" || code == "POSIX" ? std::string() : code;
}

// How long the loop may sleep: the rest of a frame while something moves (a vertical sync that blocked
// has used it up), else until the next timer, transition end or silent sound end.
double nextSleepMs(const WindowBackend& backend, double frameMs, double spentMs) {
    if (scheduler().tweensRunning() || backend.moving()) return std::max(0.0, frameMs - spentMs);
    double sleep = kMaxSleepMs;
    if (const auto due = scheduler().nextDueIn()) sleep = std::min(sleep, *due);
    if (const auto end = backend.nextSoundEndIn()) sleep = std::min(sleep, *end);
    return sleep;
}

}  // namespace

std::string systemLanguageCode() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        const std::string code = languagePart(locales[0].language);
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string code = languagePart(std::getenv(variable));
        if (!code.empty()) return code;
    }
    return {};
}

LoopCounts loopCounts() { return counts; }

void quitWindowed() {
    if (runningBackend) runningBackend->requestQuit();
}

int runWindowed(const EngineConfig& config, bool fullscreen, std::function<void()> onStarted) {
    // Mouse and touch arrive as themselves: SDL must not make one out of the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        print(std::string("ondrel2: cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    // Game controllers are optional: without them the keyboard and the mouse still work.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        print(std::string("ondrel2: no game controllers: ") + SDL_GetError());
    }
    SdlSession session;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    session.window = SDL_CreateWindow(sys().appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, config.pixelWidth), std::max(1, config.pixelHeight), flags);
    if (!session.window) {
        print(std::string("ondrel2: cannot open the window: ") + SDL_GetError());
        return 1;
    }
    session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!session.renderer) session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
    if (!session.renderer) {
        print(std::string("ondrel2: cannot draw into the window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(session.window, 320, 200);
    const double frameMs = 1000.0 / std::max(1, config.framesPerSecond);  // the pace while something moves

    // The content area takes the window's aspect as it opens (full screen: the display's).
    EngineConfig c = config;
    SDL_GetRendererOutputSize(session.renderer, &c.pixelWidth, &c.pixelHeight);
    auto owned = std::make_unique<WindowBackend>(session.window, session.renderer);
    WindowBackend* backend = owned.get();
    startEngine(c, std::move(owned));
    sys().language = systemLanguageCode();  // the player's language, for the first launch's choice
    runningBackend = backend;
    if (onStarted) onStarted();

    counts = {};
    double last = nowMs(), sleep = 0;
    while (!backend->quitRequested()) {
        // Asleep until an event or the next thing due; a frame is drawn only when the picture changes.
        SDL_Event event;
        const bool woken = sleep > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep)))
                                     : SDL_PollEvent(&event);
        // The clock catches up with the sleep before the events it woke for are handled: input is judged
        // at the time it happens (a press after a long rest is not stamped with the time the rest began),
        // and timers that fell due meanwhile run before it.
        const double frameStart = nowMs();
        const double step = std::min(frameStart - last, sleep + kMaxStepMs);
        last = frameStart;
        ++counts.wakes;
        scheduler().advance(step);
        if (woken) {
            backend->handle(event);
            while (SDL_PollEvent(&event)) backend->handle(event);
        }
        if (backend->quitRequested()) break;
        backend->update();
        missingAssets().report();
        backend->draw();
        counts.frames = backend->framesPresented();
        sleep = nextSleepMs(*backend, frameMs, nowMs() - frameStart);
    }
    sys().emit(SystemEvent::Exit);
    runningBackend = nullptr;
    stopEngine();
    return 0;
}

}  // namespace engine::sdl
