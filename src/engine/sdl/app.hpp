// Running the game in a desktop window on the real clock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/backend.hpp"

namespace engine::sdl {

// Opens the window (config's pixel size, resizable; full screen on request), starts the engine on the
// window backend, calls onStarted (the game's start), then runs frames until the window closes or
// quitWindowed() is called: real elapsed time into the scheduler, then the events (so that input is
// judged at the time it happens), audio and film updates, drawing. The exit life-cycle event is sent
// before the engine stops. Returns the process exit code.
int runWindowed(const EngineConfig& config, bool fullscreen, std::function<void()> onStarted);
// The player's language code ("de", "fr", ...) from SDL's preferred locales, else the first of LC_ALL,
// LC_MESSAGES and LANG that names one; empty when none does (the C locale names none).
std::string systemLanguageCode();
// Ends the running window's loop after the current frame, as closing the window does.
void quitWindowed();
// The running (or last) window loop's turns: how often it woke and how many frames it presented.
struct LoopCounts {
    std::uint64_t wakes = 0, frames = 0;
};
LoopCounts loopCounts();

}  // namespace engine::sdl
