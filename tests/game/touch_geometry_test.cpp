// The touch-geometry helpers: directions on a y-down screen, the short way between angles, turning
// points, tracked fingers and the release snap's arithmetic.
#include "inventory/touch_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using touch::Point;

TEST(TouchGeometry, AnglesAreMeasuredClockwiseOnAYDownScreen) {
    struct Case {
        Point to;
        double angle;
    };
    const Case cases[] = {{{10, 0}, 0}, {{0, 10}, 90}, {{-10, 0}, 180}, {{0, -10}, 270}, {{10, -10}, 315}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(touch::angleBetweenPoints({0, 0}, c.to), c.angle) << c.to.x << "," << c.to.y;
    }
    EXPECT_DOUBLE_EQ(touch::angleBetweenPoints({5, 5}, {5, 15}), 90);
    EXPECT_DOUBLE_EQ(touch::lengthOf({1, 2}, {4, 6}), 5);
}

TEST(TouchGeometry, SmallestAngleDiffTakesTheShortWayOnce) {
    struct Case {
        double a, b, diff;
    };
    const Case cases[] = {{10, 350, 20}, {350, 10, -20}, {180, 0, 180},     {0, 180, -180},
                          {90, 45, 45},  {0, 359, 1},    {-200, 300, -140}, {400, -300, 340}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(touch::smallestAngleDiff(c.a, c.b), c.diff) << c.a << " " << c.b;
    }
}

TEST(TouchGeometry, RotatingTurnsClockwiseAndCanRoundHalvesUpward) {
    const Point p = touch::rotatePoint({10, 0}, 90);
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
    const Point q = touch::rotateAboutPoint({12, 5}, {10, 5}, 180, false);
    EXPECT_NEAR(q.x, 8, 1e-9);
    EXPECT_NEAR(q.y, 5, 1e-9);
    // (10.5, 0) about the origin by 90: (0, 10.5) rounds to (0, 11); -2.5 rounds to -2.
    const Point r = touch::rotateAboutPoint({10.5, 0}, {0, 0}, 90, true);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 11);
    EXPECT_EQ(touch::roundHalfUp(2.5), 3);
    EXPECT_EQ(touch::roundHalfUp(-2.5), -2);
}

TEST(TouchGeometry, TrackedFingersGiveTheMeanTurnAndSpread) {
    std::vector<touch::TrackedFinger> fingers(2);
    fingers[0].position = {0, 0};
    fingers[1].position = {100, 0};
    const Point centre = touch::calcAvgCentre(fingers);
    EXPECT_EQ(centre.x, 50);
    EXPECT_EQ(centre.y, 0);
    touch::updateTracking(centre, fingers);
    EXPECT_DOUBLE_EQ(fingers[0].angle, 180);
    EXPECT_DOUBLE_EQ(fingers[1].distance, 50);

    // Spread to twice the distance and turned a quarter clockwise about the same centre.
    fingers[0].position = {50, -100};
    fingers[1].position = {50, 100};
    touch::updateTracking(centre, fingers);
    EXPECT_DOUBLE_EQ(touch::calcAverageRotation(fingers), 90);
    EXPECT_DOUBLE_EQ(touch::calcAverageScaling(fingers), 2);
    EXPECT_DOUBLE_EQ(fingers[0].prevAngle, 180);
}

TEST(TouchGeometry, DegenerateInputsStayDefined) {
    const Point none = touch::calcAvgCentre(std::vector<Point>{});
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
    // A finger that sat on the centre has no spread of its own: it counts as unscaled.
    std::vector<touch::TrackedFinger> fingers(2);
    fingers[0].distance = 30;
    fingers[0].prevDistance = 10;
    fingers[1].distance = 20;
    fingers[1].prevDistance = 0;
    EXPECT_DOUBLE_EQ(touch::calcAverageScaling(fingers), 2);
    EXPECT_TRUE(touch::circleContainsRect());
}

TEST(TouchGeometry, ReleaseSnapEndsAtMinus180ZeroOr180) {
    struct Case {
        double rotation, target, final;
    };
    const Case cases[] = {{100, 180, 180}, {80, 0, 0},         {-100, -180, -180}, {270, 360, 0},
                          {89.9, 0, 0},    {90, 180, 180},     {-90, 0, 0},        {450, 540, 180},
                          {-300, -360, 0}, {-500, -540, -180}, {720, 720, 0},      {0, 0, 0}};
    for (const auto& c : cases) {
        const double t = touch::snapTarget(c.rotation);
        EXPECT_EQ(t, c.target) << c.rotation;
        EXPECT_EQ(touch::snapFinalAngle(t), c.final) << c.rotation;
    }
}

TEST(TouchGeometry, SlideBackClosesOnlyTheGapsFacingAwayFromThePhoto) {
    const touch::Viewport v{100, 50, 400, 300};  // centre (300, 200)
    struct Case {
        Point p;
        double scale;
        Point slide;
    };
    const Case cases[] = {
        {{600, 210}, 2, {-100, 0}},  // zoomed and dragged right: a gap of 100 at the left edge
        {{500, 250}, 2, {0, 0}},     // dragged right and down, the left and top edges still covered
        {{200, 190}, 2, {0, 0}},     // up and left: the right and bottom edges still covered
        {{100, 40}, 2, {0, 10}},     // up and left: a gap of 10 at the bottom edge
        {{350, 150}, 1, {-50, 50}},  // unzoomed, up and right: gaps at the left and bottom
        {{300, 200}, 1, {0, 0}},     // centred: nothing to close
    };
    for (const auto& c : cases) {
        const Point d = touch::slideBackToFill(v, c.p, c.scale);
        EXPECT_DOUBLE_EQ(d.x, c.slide.x) << c.p.x << "," << c.p.y;
        EXPECT_DOUBLE_EQ(d.y, c.slide.y) << c.p.x << "," << c.p.y;
    }
}

TEST(TouchGeometry, TrackingPointSitsJustOffThePhotoCentreAndTurnsWithIt) {
    const Point p = touch::trackingPointFor(10, 20, 1, 1, 0, 500);
    EXPECT_DOUBLE_EQ(p.x, 11);
    EXPECT_DOUBLE_EQ(p.y, 21);
    const Point q = touch::trackingPointFor(0, 0, 2, 2, 180, 500);
    EXPECT_NEAR(q.x, -2, 1e-3);
    EXPECT_NEAR(q.y, -2, 1e-3);
}

}  // namespace
