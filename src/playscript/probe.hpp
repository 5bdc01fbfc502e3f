// What the runner asks of the game beyond the engine and the data store: the in-game screen's busy
// state, its main label, its locations, and the title screen's readiness.
#pragma once
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace playscript::probe {
bool titleScreenIdle();
bool inGameScreenShown();
bool inGameIdle();  // the busy flag is clear and no location is fading
bool titleScreenShowing();
bool leavingForTitle();  // the home button went ahead, or the screen is already being left
std::string mainLabelText();
bool locationShown(const std::string& scene);
engine::GroupRef currentLocationGroup();
engine::GroupRef currentPuzzleGroup();  // the current location's puzzle view, while it is shown
}  // namespace playscript::probe
