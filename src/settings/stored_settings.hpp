// The player's settings as the title screen and the in-game screen read them from the data store: both
// read each one by the same rule, so what the title's controls show is what the game applies.
#pragma once
#include <string>

namespace settings {

// A setting of the title's sliders (volumes, brightness) as stored, within 0..100: a value past either
// end reads as that end, one that is no number as 0, so that the game applies what the slider shows
// (a damaged brightness of 1000 would turn the screen white).
double sliderValue(const std::string& key);

// Whether the game plays on normal difficulty: "difficulty" as stored, "normal" or "hard", anything
// else as a new game's, so that the title's selector, the hint button and the hints agree.
bool normalDifficulty();

}  // namespace settings
