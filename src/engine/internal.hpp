// Hooks between the engine's own parts (not for game code).
#pragma once
#include "engine/backend.hpp"

namespace engine::internal {
// A new stage root of the given content size, an empty scheduler at time 0, a new application scope,
// no scenes, no fingers, multitouch off.
void resetCore(double contentWidth, double contentHeight);
// The running backend, or nullptr before startEngine (core code then treats every picture as missing).
Backend* backendOrNull();
}  // namespace engine::internal
