// Runs the game with the parsed options: in the window on the real clock, or headless (a play script).
#pragma once
#include "startup/options.hpp"

namespace startup {
int launch(const Options& options);
}
