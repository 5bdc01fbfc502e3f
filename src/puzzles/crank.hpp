// What the winches' cranks share: the turn between two touch moves, and the shading by which four
// pictures of the crank lit from four sides cross-fade with its rotation.
#pragma once
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace puzzles {

// Alphas of the pictures lit for 0, 90 degrees counter-clockwise, 180 and 270 degrees counter-clockwise
// (rotation in degrees, clockwise on screen). They add up to 1, so the blend is seamless all round.
inline std::array<double, 4> crankShading(double rotation) {
    const double c = std::cos(rotation * std::numbers::pi / 180),
                 s = std::sin(rotation * std::numbers::pi / 180);
    if (c >= 0 && s <= 0) return {c * c, s * s, 0, 0};
    if (c >= 0 && s >= 0) return {c * c, 0, 0, s * s};
    if (c <= 0 && s >= 0) return {0, 0, c * c, s * s};
    return {0, s * s, c * c, 0};
}

// A stored rotation (degrees) as it was kept, however many turns it holds, so that leaving writes it
// back unchanged. One beyond any turning (a damaged save: at 1e30 a turn of a degree no longer changes
// the number, and the crank would never move again) is brought within half a turn of nothing, the same
// pose; 0 when not finite.
inline double storedRotation(double degrees) {
    constexpr double kBeyondAnyTurning = 1e9;
    if (!std::isfinite(degrees)) return 0;
    return std::abs(degrees) <= kBeyondAnyTurning ? degrees : std::remainder(degrees, 360);
}

// The turn from the previous rotation to r (positive counter-clockwise), brought within half a turn
// of nothing; nullopt when there is no turn or the finger jumped further than maxJump degrees.
inline std::optional<double> crankTurn(double previous, double r, double maxJump) {
    double d = previous - r;
    if (d == 0) return std::nullopt;
    if (d > 90) d -= 360;
    if (d < -90) d += 360;
    if (std::abs(d) > maxJump) return std::nullopt;
    return d;
}

}  // namespace puzzles
