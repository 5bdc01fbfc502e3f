// The windowed main loop: SDL start-up, the window and renderer, and one frame after another.
#include "engine/sdl/app.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/sdl/window_backend.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

namespace {

WindowBackend* runningBackend = nullptr;
// A stall (a dragged window, a debugger) moves the clock by at most this much in one frame.
constexpr double kMaxStepMs = 250;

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
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(session.renderer, &info);
    const bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    const double frameMs = 1000.0 / std::max(1, config.framesPerSecond);  // pacing without vertical sync

    // The content area takes the window's aspect as it opens (full screen: the display's).
    EngineConfig c = config;
    SDL_GetRendererOutputSize(session.renderer, &c.pixelWidth, &c.pixelHeight);
    auto owned = std::make_unique<WindowBackend>(session.window, session.renderer);
    WindowBackend* backend = owned.get();
    startEngine(c, std::move(owned));
    sys().language = systemLanguageCode();  // the player's language, for the first launch's choice
    runningBackend = backend;
    if (onStarted) onStarted();

    double last = nowMs();
    while (!backend->quitRequested()) {
        const double frameStart = nowMs();
        SDL_Event event;
        while (SDL_PollEvent(&event)) backend->handle(event);
        if (backend->quitRequested()) break;
        const double now = nowMs();
        const double step = std::min(now - last, kMaxStepMs);
        last = now;
        backend->update();
        scheduler().advance(step);
        backend->draw();
        if (!vsync) {
            const double spent = nowMs() - frameStart;
            if (spent < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - spent));
        }
    }
    sys().emit(SystemEvent::Exit);
    runningBackend = nullptr;
    stopEngine();
    return 0;
}

}  // namespace engine::sdl
