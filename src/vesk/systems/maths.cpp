// The maths system. Numbers are doubles throughout, as their callers hand them over; grid helpers give
// whole numbers for whole inputs.
#include "vesk/systems/maths.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display.hpp"

namespace vesk {
namespace {

// Pure arithmetic on angles, shapes, ranges and grids; nothing is kept between calls, and only the
// screen helper reads outside state, the stage size. Angles share a few steps: a bearing comes
// from atan2, a difference of bearings is folded by normaliseAngle through this floored remainder,
// and clamp then limits it. The polygon functions build on one cross product, whose sign follows
// the order of the points. The distance functions and limitRotation pass a missing argument on as
// an empty result.
double flooredMod(double value, double modulus) {
    return value - modulus * std::floor(value / modulus);
}

double cross(Maths::Vec a, Maths::Vec b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Maths::Vec Maths::vectorFromAngle(double angle) {
    // Bearings count from screen-up but cos and sin from the x axis, hence the quarter turn back:
    // 90 becomes 0 and gives {1, 0}, and 0 gives about {0, -1}.
    const double r = degToRad(angle - 90);
    return {std::cos(r), std::sin(r)};
}

double Maths::angleBetweenVectors(Vec a, Vec b) {
    // atan2 gives -180 to 180 degrees, so the sum lies between -90 and 270 and one added turn is
    // enough: an offset of (-1, -1) gives -135 + 90 = -45, returned as 315.
    const double angle = radToDeg(std::atan2(b.y - a.y, b.x - a.x)) + 90;
    return angle < 0 ? angle + 360 : angle;
}

double Maths::limitedAngleBetweenVectors(Vec a, Vec b, double centre, double limit) {
    // Folding before clamping lets the limit work across screen-up: bearing 350 around centre 10
    // differs by 340, folded to -20, and a limit of 15 gives -5. The result is not wrapped back
    // into [0, 360).
    const double d = normaliseAngle(std::floor(angleBetweenVectors(a, b) - centre));
    return centre + clamp(d, -limit, limit);
}

std::optional<double> Maths::distanceBetweenVectors(std::optional<Vec> a, std::optional<Vec> b) {
    const auto squared = distanceBetweenVectorsSquared(a, b);
    return squared ? std::optional<double>(std::sqrt(*squared)) : std::nullopt;
}

std::optional<double> Maths::distanceBetweenVectorsSquared(std::optional<Vec> a, std::optional<Vec> b) {
    if (!a || !b) {
        return std::nullopt;
    }
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    return dx * dx + dy * dy;
}

double Maths::clamp(double value, double min, double max) {
    // The outer max decides last, so crossed limits still give min, a case std::clamp leaves
    // undefined.
    return std::max(min, std::min(max, value));
}

double Maths::round(double value, int places) {
    // Negative places round to the left of the decimal point: -2 turns 1234 into floor(12.84) /
    // 0.01, about 1200.
    const double scale = std::pow(10.0, places);
    return std::floor(value * scale + 0.5) / scale;
}

bool Maths::isNan(double value) {
    return value != value;
}

bool Maths::isEven(double value) {
    return flooredMod(value, 2) == 0;
}

bool Maths::isOdd(double value) {
    return !isEven(value);
}

bool Maths::pointInRectangle(const std::optional<Bounds>& bounds, double x, double y) {
    return bounds && bounds->xMin <= x && x <= bounds->xMax && bounds->yMin <= y && y <= bounds->yMax;
}

bool Maths::pointInCircle(double x, double y, double radius, double cx, double cy) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool Maths::circlesIntersect(double x1, double y1, double r1, double x2, double y2, double r2) {
    // Strict, unlike pointInCircle: centres 5 apart with radii 2 and 3 compare 25 < 25, so
    // touching circles do not intersect.
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) < (r1 + r2) * (r1 + r2);
}

bool Maths::rectanglesIntersect(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                double h2) {
    return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

bool Maths::pointInPolygon(const std::vector<Vec>& vertices, double x, double y) {
    bool inside = false;
    // j trails i by one, so the first edge is the closing one from the last vertex. With no
    // vertices the subtraction wraps round, but the loop ends before j is used.
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vec& vi = vertices[i];
        const Vec& vj = vertices[j];
        // The crossing condition keeps the two y values apart, so the division is safe.
        if (((vi.y < y && y <= vj.y) || (vj.y < y && y <= vi.y)) &&
            vi.x + (y - vi.y) / (vj.y - vi.y) * (vj.x - vi.x) < x) {
            // The edge crosses the horizontal line through the point at a smaller x, and an odd
            // number of such crossings means inside. Since one end must be strictly below y in
            // value and the other at or above it, a line passing through a shared vertex does not
            // count it twice.
            inside = !inside;
        }
    }
    return inside;
}

double Maths::areaOfPolygon(const std::vector<Vec>& points) {
    if (points.empty()) {
        return 0;
    }
    // The closing edge starts the sum because the loop stops at the last pair. The square (0,0),
    // (2,0), (2,2), (0,2) sums to 8 and gives 4; in reverse order it gives -4.
    double sum = cross(points.back(), points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        sum += cross(points[i], points[i + 1]);
    }
    return sum / 2;
}

Maths::Vec Maths::centreOfPolygon(const std::vector<Vec>& points) {
    Vec sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec& p = points[i];
        const Vec& q = points[(i + 1) % points.size()];
        const double c = cross(p, q);
        sum.x += (p.x + q.x) * c;
        sum.y += (p.y + q.y) * c;
    }
    // The points must enclose a non-zero area, as it divides the sums. Its sign cancels theirs, so
    // either point order gives the same centre: the 2 by 2 square at the origin has sums of 24
    // over 6 * 4, hence (1, 1).
    const double divisor = 6 * areaOfPolygon(points);
    return {sum.x / divisor, sum.y / divisor};
}

double Maths::normalise(double value, double min, double max) {
    return std::min(1.0, (value - min) / (max - min));
}

double Maths::normaliseAcrossRanges(double value, double inMin, double inMax, double outMin, double outMax) {
    // The output range may run backwards, and values outside the input range extrapolate: 25 from
    // 0..100 into 200..0 gives 150, and 150 gives -100.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

double Maths::normaliseAngle(double angle) {
    // The floored remainder is never negative for a negative angle, so one test is enough: 270
    // gives -90, -190 gives 170, and both 180 and -180 give 180.
    const double a = flooredMod(angle, 360);
    return a > 180 ? a - 360 : a;
}

std::optional<double> Maths::limitRotation(std::optional<double> reference, std::optional<double> angle,
                                           std::optional<double> limit) {
    if (!reference || !angle || !limit) {
        return std::nullopt;
    }
    // The sign tells the side: positive means that the angle lies behind the reference. Reference
    // 10, angle 300 and limit 30 give d = 70, so the result is -20, left unwrapped.
    const double d = normaliseAngle(*reference - *angle);
    if (d > *limit) {
        return *reference - *limit;
    }
    if (d < -*limit) {
        return *reference + *limit;
    }
    return *angle;
}

Maths::Vec Maths::constrainPosition(double x, double y, const Bounds& bounds) {
    return {clamp(x, bounds.xMin, bounds.xMax), clamp(y, bounds.yMin, bounds.yMax)};
}

Maths::Vec Maths::constrainPositionToScreen(double x, double y) {
    // The content area fills the window, so the screen's origin is the content origin.
    const auto& stage = engine::stage();
    return constrainPosition(x, y, Bounds{0, 0, stage.contentWidth(), stage.contentHeight()});
}

Maths::Vec Maths::constrainPositionWithinRadius(double x, double y, Vec centre, double radius) {
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    if (dx * dx + dy * dy <= radius * radius) {
        return {x, y};
    }
    const double angle = std::atan2(dy, dx);
    // Keeps the direction from the centre and floors each offset: (20, 20) around (0, 0) with
    // radius 10 becomes (7, 7).
    return {centre.x + std::floor(radius * std::cos(angle)), centre.y + std::floor(radius * std::sin(angle))};
}

double Maths::indexFrom2DArray(double row, double column, double columns) {
    // Subtracting one row's width makes up for rows counting from 1: row 2, column 3 of 4 gives 8
    // + 3 - 4 = 7.
    return row * columns + column - columns;
}

double Maths::dotProduct(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

double Maths::crossProduct(Vec a, Vec b) {
    return cross(a, b);
}

Maths::Vec Maths::vectorMultiply(Vec a, Vec b) {
    return {a.x * b.x, a.y * b.y};
}

double Maths::degToRad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Maths::radToDeg(double radians) {
    return radians * 180 / std::numbers::pi;
}

double Maths::rowColumnToIndex(double row, double column, double columns) {
    return indexFrom2DArray(row, column, columns);
}

std::pair<double, double> Maths::indexToRowColumn(double index, double columns) {
    const double column = flooredMod(index, columns);
    // A remainder of 0 stands for the last column: with 4 columns, index 7 gives (2, 3) and index
    // 8 gives (2, 4).
    return {std::ceil(index / columns), column == 0 ? columns : column};
}

std::pair<double, double> Maths::worldToGridPosition(Vec point, double cellSize) {
    // y gives the row and x the column. A point on a cell's far edge still belongs to that cell:
    // with size 32, x = 32 is column 1 and x = 33 column 2.
    return {std::ceil(point.y / cellSize), std::ceil(point.x / cellSize)};
}

double Maths::calculatePercentage(double part, double whole) {
    return part / whole * 100;
}

double Maths::lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace vesk
