// Touch geometry shared by the camera album's finger gestures and the maze-card puzzle: distances and
// directions on screen (y down, positive angles clockwise, degrees), tracked fingers, the release snap.
#pragma once
#include <vector>

#include "engine/core.hpp"

namespace touch {

using engine::Point;

// A finger followed from a reference centre: where it is, and its direction and distance from the
// centre now and one event earlier.
struct TrackedFinger {
    Point position;
    double angle = 0, prevAngle = 0;
    double distance = 0, prevDistance = 0;
};

// Rounds to the nearest whole number, halves upward (2.5 -> 3, -2.5 -> -2).
double roundHalfUp(double v);

double lengthOf(Point a, Point b);
// The direction of a vector in [0, 360).
double angleOfPoint(Point p);
// The direction from a to b in [0, 360): 90 is straight down on screen.
double angleBetweenPoints(Point a, Point b);
// a - b brought once into [-180, 180] (exactly 180 and -180 stay).
double smallestAngleDiff(double a, double b);
// p turned about the origin, clockwise on screen for positive angles.
Point rotatePoint(Point p, double degrees);
// p turned about c; with roundToWhole each coordinate is rounded halves upward.
Point rotateAboutPoint(Point p, Point c, double degrees, bool roundToWhole);
// The mean position; an empty list has no centre (both coordinates NaN).
Point calcAvgCentre(const std::vector<Point>& points);
Point calcAvgCentre(const std::vector<TrackedFinger>& fingers);
// Shifts each finger's angle and distance into prev*, then measures them from the centre.
void updateTracking(Point centre, std::vector<TrackedFinger>& fingers);
// The mean turn of the fingers since the last update, each turn the short way.
double calcAverageRotation(const std::vector<TrackedFinger>& fingers);
// The mean of distance / prevDistance. A finger that was at the centre (prevDistance 0) counts as
// unscaled, so the factor is always finite.
double calcAverageScaling(const std::vector<TrackedFinger>& fingers);
// The rectangle's cover test of the album's slide back is never narrowed: always true.
bool circleContainsRect();

// ---- the release snap ---------------------------------------------------------------------------

// The nearest multiple of 180 that a released photo turns to (the short way).
double snapTarget(double rotation);
// Where the turn ends, the same on screen as the target: always -180, 0 or 180.
double snapFinalAngle(double target);

struct Viewport {
    double x0 = 0, y0 = 0, w = 0, h = 0;  // top-left corner and size, screen coordinates
};
// The slide that closes a gap between a photo of scale s (an unturned s*w by s*h rectangle centred on
// the tracking point at screen position p) and the viewport, on the two sides facing away from where p
// lies from the viewport's centre.
Point slideBackToFill(const Viewport& viewport, Point p, double scale);

// The tracking point of a photo at (x, y) in its container with axis scales kx, ky and rotation (degrees):
// a small offset from the photo's centre that follows its turn, w being the viewport width.
Point trackingPointFor(double x, double y, double kx, double ky, double rotation, double w);

}  // namespace touch
