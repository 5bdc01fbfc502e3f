// Fit factors and the layout taken from the engine's screen.
#include "homeview/layout.hpp"

#include <cmath>

#include "engine/display.hpp"
#include "engine/services.hpp"

namespace homeview {

// Shrinks the play area on the axis where the screen exceeds the art's aspect, by the square root
// of the ratio: at aspect 2.5, sx is sqrt(0.64) = 0.8, sy stays 1 and the slider factor becomes
// 1.04.
Fit fitFactors(double a) {
    if (a > kDefaultAspect) return {std::sqrt(kDefaultAspect / a), 1};
    if (a < kDefaultAspect) return {1, std::sqrt(a / kDefaultAspect)};
    return {1, 1};
}

double Layout::sliderFactor() const {
    if (fit.sx < 1) return 1 + (1 - fit.sx) * (1 - fit.sx);
    if (fit.sy < 1) return 1 - (1 - fit.sy) * (1 - fit.sy);
    return 1;
}

Layout currentLayout() {
    Layout l;
    l.W = engine::stage().contentWidth();
    l.H = engine::stage().contentHeight();
    l.fit = fitFactors(engine::sys().aspect());
    return l;
}

}  // namespace homeview
