// Kept "x_y" points and their way back onto a segment.
#include "puzzles/kept_point.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "screenview/frame/screenview.hpp"

namespace puzzles {

namespace {

// The most rounding down moves a coordinate, with a margin for the layout's own arithmetic.
constexpr double kRoundingReach = 1 + 1e-6;

bool within(double v, double end1, double end2) {
    return v >= std::min(end1, end2) - kRoundingReach && v <= std::max(end1, end2) + kRoundingReach;
}

}  // namespace

std::optional<engine::Point> keptPoint(const std::string& text) {
    const auto parts = screenview::splitString(text, "_");
    if (parts.size() != 2) return std::nullopt;
    engine::Point p;
    double* out[] = {&p.x, &p.y};
    for (int k = 0; k < 2; ++k) {
        char* end = nullptr;
        *out[k] = std::strtod(parts[k].c_str(), &end);
        if (end == parts[k].c_str() || *end || !std::isfinite(*out[k])) return std::nullopt;
    }
    return p;
}

std::string wholeText(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

std::string keptPointText(engine::Point p) { return wholeText(p.x) + "_" + wholeText(p.y); }

engine::Point keptForm(engine::Point p) { return {std::floor(p.x), std::floor(p.y)}; }

engine::Point footOnSegment(engine::Point p, engine::Point a, engine::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

engine::Point placeOnSegment(engine::Point kept, engine::Point a, engine::Point b) {
    if (within(kept.x, a.x, b.x) && within(kept.y, a.y, b.y)) return kept;
    return footOnSegment(kept, a, b);
}

}  // namespace puzzles
