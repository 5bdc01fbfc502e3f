// The optional maths system `maths`: stateless helpers for 2D vectors, compass angles (degrees clockwise
// from screen-up: 0 up, 90 right, 180 down, 270 left), shapes, ranges and grids (rows, columns and
// indexes from 1, row by row).
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Maths : public System {
public:
    using Vec = engine::Point;
    using Bounds = engine::Bounds;

    Maths() : System("maths") {}

    static Vec vectorFromAngle(double angle);
    static double angleBetweenVectors(Vec a, Vec b);  // bearing from a to b, [0, 360)
    static double limitedAngleBetweenVectors(Vec a, Vec b, double centre, double limit);
    // Nothing when a point is missing.
    static std::optional<double> distanceBetweenVectors(std::optional<Vec> a, std::optional<Vec> b);
    static std::optional<double> distanceBetweenVectorsSquared(std::optional<Vec> a, std::optional<Vec> b);
    static double clamp(double value, double min, double max);  // min when min exceeds max
    static double round(double value, int places = 0);         // halves go up: -2.5 gives -2
    static bool isNan(double value);
    static bool isEven(double value);  // floored modulo: -4 is even
    static bool isOdd(double value);   // not even: 2.5 is odd
    static bool pointInRectangle(const std::optional<Bounds>& bounds, double x, double y);  // edges inside
    static bool pointInCircle(double x, double y, double radius, double cx, double cy);     // edge inside
    static bool circlesIntersect(double x1, double y1, double r1, double x2, double y2, double r2);
    static bool rectanglesIntersect(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                    double h2);  // by corner and size; touching edges do not intersect
    static bool pointInPolygon(const std::vector<Vec>& vertices, double x, double y);  // even-odd rule
    static double areaOfPolygon(const std::vector<Vec>& points);                       // signed
    static Vec centreOfPolygon(const std::vector<Vec>& points);
    static double normalise(double value, double min, double max);  // capped at 1, not at 0
    static double normaliseAcrossRanges(double value, double inMin, double inMax, double outMin, double outMax);
    static double normaliseAngle(double angle);  // into (-180, 180]
    static std::optional<double> limitRotation(std::optional<double> reference, std::optional<double> angle,
                                               std::optional<double> limit);
    static Vec constrainPosition(double x, double y, const Bounds& bounds);
    static Vec constrainPositionToScreen(double x, double y);
    static Vec constrainPositionWithinRadius(double x, double y, Vec centre, double radius);
    static double indexFrom2DArray(double row, double column, double columns);
    static double dotProduct(Vec a, Vec b);
    static double crossProduct(Vec a, Vec b);
    static Vec vectorMultiply(Vec a, Vec b);
    static double degToRad(double degrees);
    static double radToDeg(double radians);
    static double rowColumnToIndex(double row, double column, double columns);
    static std::pair<double, double> indexToRowColumn(double index, double columns);  // row, column
    static std::pair<double, double> worldToGridPosition(Vec point, double cellSize);  // row, column
    static double calculatePercentage(double part, double whole);
    static double lerp(double from, double to, double t);
};

}  // namespace vesk
