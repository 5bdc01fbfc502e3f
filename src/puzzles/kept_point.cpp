// Kept "x_y" points and their way back onto a segment.
#include "puzzles/kept_point.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "screenview/frame/screenview.hpp"

namespace puzzles {

namespace {

// The most rounding down moves a coordinate, with a margin for the layout's own arithmetic.
constexpr double kRoundingReach = 1 + 1e-6;

bool within(double v, double end1, double end2) {
    // The ends may come in either order. Ends 20 and 10 accept values from just under 9 to just
    // over 21.
    return v >= std::min(end1, end2) - kRoundingReach && v <= std::max(end1, end2) + kRoundingReach;
}

// The point a kept text reads back as: each coordinate rounded down.
engine::Point keptForm(engine::Point p) { return {std::floor(p.x), std::floor(p.y)}; }

}  // namespace

std::optional<engine::Point> keptPoint(const std::string& text) {
    const auto parts = screenview::splitString(text, "_");
    if (parts.size() != 2) return std::nullopt;
    engine::Point p;
    double* out[] = {&p.x, &p.y};
    for (int k = 0; k < 2; ++k) {
        char* end = nullptr;
        *out[k] = std::strtod(parts[k].c_str(), &end);
        // An unmoved end pointer means no number was read, and a remaining character means
        // trailing text, as in "12px". strtod also accepts "inf" and "nan", which the finite test
        // turns away.
        if (end == parts[k].c_str() || *end || !std::isfinite(*out[k])) return std::nullopt;
    }
    return p;
}

// floor comes before the cast because the cast alone cuts toward zero: -2.5 must give -3, not -2.
std::string wholeText(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

std::string keptPointText(engine::Point p) { return wholeText(p.x) + "_" + wholeText(p.y); }

engine::Point keptPointShowing(engine::Point p, const std::function<bool(engine::Point)>& showsTheSame) {
    const engine::Point low = keptForm(p);
    if (showsTheSame(low)) return low;
    const double highX = std::ceil(p.x), highY = std::ceil(p.y);
    std::array<engine::Point, 3> others{{{highX, low.y}, {low.x, highY}, {highX, highY}}};
    const auto distance = [p](engine::Point c) { return std::hypot(c.x - p.x, c.y - p.y); };
    // For p = (10.8, 4.3), after (10, 4) fails, the order is (11, 4), (11, 5), (10, 5). The stable
    // sort keeps equally distant corners in their listed order.
    std::stable_sort(others.begin(), others.end(),
                     [&](engine::Point a, engine::Point b) { return distance(a) < distance(b); });
    for (const engine::Point c : others) {
        if (showsTheSame(c)) return c;
    }
    return low;
}

double keptWholeShowing(double v, double first, const std::function<bool(double)>& showsTheSame) {
    if (showsTheSame(first)) return first;
    // For v = 7.4, a first of 7 tries 8 and a first of 8 tries 7. A whole v has no other side, so
    // first comes back.
    const double other = first == std::floor(v) ? std::ceil(v) : std::floor(v);
    return showsTheSame(other) ? other : first;
}

engine::Point footOnSegment(engine::Point p, engine::Point a, engine::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // t is the projection's share of the segment's length, and the clamp holds it to the ends.
    // From (0, 0) to (10, 0), the point (12, 3) gives 1.2, cut to 1, so the foot is (10, 0).
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

engine::Point placeOnSegment(engine::Point kept, engine::Point a, engine::Point b) {
    if (within(kept.x, a.x, b.x) && within(kept.y, a.y, b.y)) return kept;
    return footOnSegment(kept, a, b);
}

}  // namespace puzzles
