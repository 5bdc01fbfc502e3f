// What the carriage of location 1 and the hatch close-up of location 2 share: where the lid must be
// for 1 to draw the hatch open.
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview {

// Location 1 draws the hatch open only while the lid's top edge is kept above this line: 0.20515
// play-area heights above the play area's top edge.
inline bool hatchDrawnOpen(double lidTop) {
    constexpr double kHatchLineFraction = -0.20515;
    const auto& L = screen().layout;
    return lidTop < L.playTop() + kHatchLineFraction * L.PH();
}

}  // namespace screenview
