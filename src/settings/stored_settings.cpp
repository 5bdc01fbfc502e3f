// The readers of the player's stored settings.
#include "settings/stored_settings.hpp"

#include <algorithm>

#include "homeview/new_game_table.hpp"
#include "vesk/vesk.hpp"

namespace settings {

double sliderValue(const std::string& key) {
    constexpr double kLowest = 0, kHighest = 100;
    return std::clamp(vesk::core().data().number(key, 0), kLowest, kHighest);
}

bool normalDifficulty() { return homeview::storedOneOf("difficulty", {"normal", "hard"}) == "normal"; }

}  // namespace settings
