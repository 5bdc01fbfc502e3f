// Touch geometry: distances, directions, tracked fingers and the release snap's arithmetic.
#include "inventory/touch_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace touch {

namespace {
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
// The tracking point turns by this rounded constant rather than pi (its offset is a few units, so
// the difference never shows on screen).
constexpr double kTrackingPi = 3.1415;
constexpr double kTrackingDivisor = 500;
}  // namespace

double roundHalfUp(double v) { return std::floor(v + 0.5); }

double lengthOf(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double angleOfPoint(Point p) {
    // atan2 answers from -180 to 180 degrees, so the next line lifts the negative half by 360: (0,
    // -1), straight up on screen, gives -90 and becomes 270.
    const double a = std::atan2(p.y, p.x) * kDegreesPerRadian;
    return a < 0 ? a + 360 : a;
}

double angleBetweenPoints(Point a, Point b) { return angleOfPoint({b.x - a.x, b.y - a.y}); }

double smallestAngleDiff(double a, double b) {
    // One correction is enough for two directions in [0, 360), whose difference stays within a
    // full turn: 10 - 350 = -340 becomes 20.
    double d = a - b;
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

Point rotatePoint(Point p, double degrees) {
    const double t = degrees / kDegreesPerRadian;
    const double c = std::cos(t), s = std::sin(t);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Point rotateAboutPoint(Point p, Point c, double degrees, bool roundToWhole) {
    const Point r = rotatePoint({p.x - c.x, p.y - c.y}, degrees);
    Point out{c.x + r.x, c.y + r.y};
    // Rounding comes after the centre is added back, so the final position is whole even when c is
    // fractional.
    if (roundToWhole) out = {roundHalfUp(out.x), roundHalfUp(out.y)};
    return out;
}

Point calcAvgCentre(const std::vector<Point>& points) {
    if (points.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    Point sum;
    for (const Point& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const double n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n};
}

Point calcAvgCentre(const std::vector<TrackedFinger>& fingers) {
    std::vector<Point> points;
    points.reserve(fingers.size());
    for (const auto& f : fingers) points.push_back(f.position);
    return calcAvgCentre(points);
}

void updateTracking(Point centre, std::vector<TrackedFinger>& fingers) {
    for (auto& f : fingers) {
        // The old values must be saved before they are overwritten. A new finger starts with zeros
        // in prev*, so the averages describe real movement only from its second update on.
        f.prevAngle = f.angle;
        f.prevDistance = f.distance;
        f.angle = angleBetweenPoints(centre, f.position);
        f.distance = lengthOf(centre, f.position);
    }
}

double calcAverageRotation(const std::vector<TrackedFinger>& fingers) {
    if (fingers.empty()) return 0;
    double sum = 0;
    // Differences are averaged, not directions, so a finger passing from 350 to 10 adds 20 and not
    // -340.
    for (const auto& f : fingers) sum += smallestAngleDiff(f.angle, f.prevAngle);
    return sum / static_cast<double>(fingers.size());
}

double calcAverageScaling(const std::vector<TrackedFinger>& fingers) {
    if (fingers.empty()) return 1;
    double sum = 0;
    for (const auto& f : fingers) {
        const double k = f.distance / f.prevDistance;
        sum += std::isfinite(k) ? k : 1;
    }
    return sum / static_cast<double>(fingers.size());
}

bool circleContainsRect() { return true; }

// A tie goes upward: 90 / 180 + 0.5 = 1 gives 180, while -90 gives 0.
double snapTarget(double rotation) { return 180 * roundHalfUp(rotation / 180); }

double snapFinalAngle(double target) {
    // Expects a multiple of 180 from snapTarget: -540 leaves a remainder of -180 and ends at -180,
    // while 720 leaves none and ends at 0.
    const bool wholeTurn = std::fmod(target, 360) == 0;
    if (target <= -360) return wholeTurn ? 0 : -180;
    if (target >= 360) return wholeTurn ? 0 : 180;
    return target;
}

Point slideBackToFill(const Viewport& v, Point p, double scale) {
    const double cx = v.x0 + v.w / 2, cy = v.y0 + v.h / 2;
    const double halfW = scale * v.w / 2, halfH = scale * v.h / 2;
    // Gaps at the right/bottom edges (only pushed toward them) and at the left/top (only pulled back).
    const double towardRight = std::max(0.0, (v.x0 + v.w) - (p.x + halfW));
    const double towardBottom = std::max(0.0, (v.y0 + v.h) - (p.y + halfH));
    const double towardLeft = std::min(0.0, v.x0 - (p.x - halfW));
    const double towardTop = std::min(0.0, v.y0 - (p.y - halfH));
    if (p.x < cx && p.y < cy) return {towardRight, towardBottom};
    if (p.x < cx && p.y > cy) return {towardRight, towardTop};
    if (p.x > cx && p.y < cy) return {towardLeft, towardBottom};
    return {towardLeft, towardTop};
}

Point trackingPointFor(double x, double y, double kx, double ky, double rotation, double w) {
    const double a = rotation * kTrackingPi / 180;
    const double c = w * std::cos(a) / kTrackingDivisor, s = w * std::sin(a) / kTrackingDivisor;
    // This is the vector (w / 500, w / 500) turned by the rotation, then scaled per axis: with w =
    // 1000 and unit scales, the offset is (2, 2) at 0 degrees and about (-2, 2) at 90.
    return {x + kx * (c - s), y + ky * (s + c)};
}

}  // namespace touch
