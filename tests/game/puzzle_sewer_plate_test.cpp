// Location 127's sewer plate: knobs dragged along their arcs, the end stops, the detents and their
// snap, the solve and its go-back, the auto-complete and the hint that reaches it.
#include <cmath>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

constexpr double kPi = 3.141592;

class SewerPlateTest : public LocationsTest {
protected:
    SewerPlateTest() {
        stopEngine();
        for (const char* s : {"PuzzlePlanetSlide", "ManHoleSound"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(127, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(127)->view(); }
    static engine::Point centre() { return screenview::playAreaPoint(0.49958, 0.49444); }
    static double radius() {
        return 0.436 * screenview::playAreaRect(screenview::Box{0.20443, 1.25862, 0.02353, 1.03484}).width;
    }
    static engine::Point pointAt(double degrees) {
        const auto c = centre();
        return {c.x + radius() * std::cos(degrees * kPi / 180), c.y + radius() * std::sin(degrees * kPi / 180)};
    }
    engine::ObjectRef knob(int k) { return objectById(view(), "sewerplate" + std::to_string(k)); }
    double angleOf(int k) {
        const auto o = knob(k);
        const double a = std::atan2(o->y - centre().y, o->x - centre().x) * 180 / kPi;
        return a < 0 ? a + 360 : a;
    }
    // Presses knob k and moves the finger along the circle from the knob's angle to `to` in steps of at
    // most 3 degrees (or in one move), then lifts it unless told otherwise.
    void slide(int k, double to, bool oneMove = false, bool lift = true) {
        const double from = angleOf(k);
        const auto p = pointAt(from);
        harness->touch(0, engine::Phase::Began, p.x, p.y);
        const int steps = oneMove ? 1 : static_cast<int>(std::ceil(std::abs(to - from) / 3));
        for (int i = 1; i <= steps; ++i) {
            const auto q = pointAt(from + (to - from) * i / steps);
            harness->touch(0, engine::Phase::Moved, q.x, q.y);
        }
        if (!lift) return;
        const auto end = steps > 0 ? pointAt(to) : p;
        harness->touch(0, engine::Phase::Ended, end.x, end.y);
        freeEffectChannels();
    }
    std::string detents() {
        std::string out;
        for (int k = 1; k <= 4; ++k) out += state("sewerplate" + std::to_string(k));
        return out;
    }
};

TEST_F(SewerPlateTest, SlidingEachKnobToItsTargetDetentOpensThePlateAndGoesBack) {
    enter();
    const double newGame[] = {17, 149, 225, 301};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(angleOf(k), newGame[k - 1], 1e-3);
    const double targets[] = {73, 121, 252, 315};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(state("sewerplate"), "closed");
        slide(k, targets[k - 1]);
        harness->advance(170);
        EXPECT_NEAR(angleOf(k), targets[k - 1], 1e-3);
    }
    EXPECT_EQ(detents(), "5253");
    EXPECT_EQ(state("sewerplate"), "open");  // at the last release
    slide(1, 40);  // the open plate's knobs ignore touches
    harness->advance(170);
    EXPECT_NEAR(angleOf(1), 73, 1e-3);
    EXPECT_EQ(state("sewerplate1"), "5");
    harness->advance(2000 - 2 * 170 - 1);
    EXPECT_EQ(state("scene"), "127");
    harness->advance(1 + 1500);
    EXPECT_EQ(state("scene"), "126");
    EXPECT_EQ(played("ManHoleSound"), 1u);
}

TEST_F(SewerPlateTest, AKnobStaysOnItsArcAndSnapsToTheNearestDetent) {
    struct Case {
        int knob;
        double to;
        bool oneMove;
        double held;        // the knob's angle before the release
        const char* stored;
        bool sound;
    };
    const Case cases[] = {
        {1, 120, false, 73, "5", false},  // pushed past the end: held on the last detent, silently
        {1, 200, true, 73, "5", false},   // one fast move far along the circle (nearer the upper end)
        {1, 300, true, 17, "1", false},   // nearer the lower end: stays where it rests
        {1, 0, false, 17, "1", false},
        {1, 17, false, 17, "1", false},   // pressed and let go
        {1, 23.5, false, 23.5, "1", true},
        {1, 24.5, false, 24.5, "2", true},
        {3, 232, false, 232, "4", true},  // knob 3's detents lie 13.5 degrees apart: 225, 238.5
        {3, 231, false, 231, "3", true},
        {2, 100, false, 107, "1", false},  // from 149 down to the lower end
        {4, 350, false, 343, "5", false},
        {2, 175, false, 163, "5", false},  // the other arcs' ends
        {3, 265, false, 252, "5", false},
        {3, 190, false, 198, "1", false},
        {4, 280, false, 287, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.knob) + " to " + std::to_string(c.to));
        writeNewGame();
        enter();
        slide(c.knob, c.to, c.oneMove, false);
        EXPECT_NEAR(angleOf(c.knob), c.held, 1e-3);
        EXPECT_NEAR(std::hypot(knob(c.knob)->x - centre().x, knob(c.knob)->y - centre().y), radius(), 1e-6);
        const auto p = pointAt(c.to);
        harness->touch(0, engine::Phase::Ended, p.x, p.y);
        freeEffectChannels();
        EXPECT_EQ(state("sewerplate" + std::to_string(c.knob)), c.stored);
        EXPECT_EQ(played("PuzzlePlanetSlide"), c.sound ? 1u : 0u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

TEST_F(SewerPlateTest, ATapOnAKnobAtRestRunsTheSolveCheckSilently) {
    enter({{"sewerplate1", "5"}, {"sewerplate2", "2"}, {"sewerplate3", "5"}, {"sewerplate4", "3"}});
    EXPECT_EQ(state("sewerplate"), "closed");
    slide(2, 121);
    EXPECT_EQ(state("sewerplate"), "open");
    EXPECT_EQ(played("PuzzlePlanetSlide"), 0u);
    // Leaving before the go-back is due: nothing moves the player later.
    move(127, 126);
    harness->advance(600);
    move(126, 125);
    harness->advance(3000);
    EXPECT_EQ(state("scene"), "125");
}

TEST_F(SewerPlateTest, TheHintsSolveButtonCompletesThePlateOnceAndGoesBack) {
    enter({{"blacklightbulb", "placed"}});
    screenview::hintButtonClick();
    harness->advance(600);
    const auto solveButton = objectById(screenview::screen().hintOverlay, "hintNext");
    ASSERT_TRUE(solveButton);
    EXPECT_EQ(solveButton->listenerNames().front(), "solvePuzzleFor1Step");
    const auto b = solveButton->contentBounds();
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(detents(), "5253");
    EXPECT_EQ(state("sewerplate"), "open");
    EXPECT_NEAR(angleOf(3), 252, 1e-3);  // at once, no tween
    EXPECT_EQ(fileCopy().value("sewerplate", ""), "open");  // this write saved the store
    screenview::puzzleAt(127)->autoComplete();               // open: nothing more
    harness->advance(2000 + 1500);
    EXPECT_EQ(state("scene"), "126");
    EXPECT_EQ(played("ManHoleSound"), 1u);
}

TEST_F(SewerPlateTest, AKnobADetentOffItsTargetKeepsThePlateShut) {
    struct Case {
        const char* start;  // the detents of knobs 1 to 4
        int knob;
        double to;  // where the knob is let go
        const char* detents;
        const char* plate;
    };
    const Case cases[] = {
        {"4253", 1, 73, "5253", "open"},
        {"4253", 1, 66.5, "5253", "open"},  // just nearer the target detent (73) than the one before (59)
        {"4253", 1, 65.5, "4253", "closed"},
        {"5243", 3, 245.5, "5253", "open"},  // knob 3's detents, 13.5 degrees apart: 238.5 and 252
        {"5243", 3, 245, "5243", "closed"},
        // Each knob a detent off its target, pressed and let go where it rests.
        {"4253", 1, 59, "4253", "closed"},
        {"5153", 2, 107, "5153", "closed"},
        {"5353", 2, 135, "5353", "closed"},
        {"5243", 3, 238.5, "5243", "closed"},
        {"5252", 4, 301, "5252", "closed"},
        {"5254", 4, 329, "5254", "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ": knob " + std::to_string(c.knob) + " to " +
                     std::to_string(c.to));
        writeNewGame();
        enter(numberedStates("sewerplate", c.start));
        slide(c.knob, c.to);
        harness->advance(170);
        EXPECT_EQ(detents(), c.detents);
        const bool open = std::string(c.plate) == "open";
        EXPECT_EQ(state("sewerplate"), c.plate);
        harness->advance(2000 + 1500);
        EXPECT_EQ(state("scene"), open ? "126" : "127");
        EXPECT_EQ(played("ManHoleSound"), open ? 1u : 0u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

}  // namespace
