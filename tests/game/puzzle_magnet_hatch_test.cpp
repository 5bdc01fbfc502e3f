// Location 254's magnet hatch: the bar gripped and lifted along its arc by the magnet (dragged from the
// bar or held selected under a finger), its limits and latch, the swipe line after failed tries, the
// hatch, the gear, and the bar's angle kept across visits.
#include <cmath>
#include <string>
#include <vector>

#include "locations_fixture.hpp"
#include "puzzles/scene254_puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

constexpr const char* kMagnet = "magnet_item.png";

class MagnetHatchTest : public LocationsTest {
protected:
    MagnetHatchTest() {
        stopEngine();
        for (const char* s :
             {"MetalLatchStart", "Latch_Metal_1", "Latch_Metal_2", "MetalTackleBox2", "PickUpGeneral"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(254, states);
        settle();
    }
    void leave() {
        move(254, 111);
        harness->advance(600);
    }
    puzzles::Scene254Puzzle* hatch() { return screenview::magnetHatch(); }
    engine::GroupRef view() { return hatch()->view(); }
    double alpha(const char* id) { return objectById(view(), id)->alpha; }

    engine::Point pivot() { return playAreaPoint(0.15, 0.47); }
    engine::Point arc(double degrees) {
        const auto p = pivot(), g = hatch()->gripPoint();
        const double r = std::hypot(g.x - p.x, g.y - p.y);
        const double a = degrees * 3.141592 / 180;
        return {p.x + r * std::cos(a), p.y + r * std::sin(a)};
    }
    // The magnet dragged out of the bar: onto the grip, then along the arc to `to` in one-degree steps
    // (past a limit the steps go on outside it), then released.
    void magnetDrag(double to, bool release = true) {
        const auto g = hatch()->gripPoint();
        hatch()->passArgument(g.x, g.y, kMagnet, 0);
        const double from = hatch()->barAngle();
        const int steps = static_cast<int>(std::ceil(std::abs(to - from)));
        for (int i = 1; i <= steps; ++i) {
            const double a = i == steps ? to : from + (to > from ? i : -i);
            const auto p = arc(a);
            hatch()->passArgument(p.x, p.y, kMagnet, 0);
        }
        if (release) hatch()->passArgument(0, 0, kMagnet, 1);
        freeEffectChannels();
    }
    // A finger on the glass: down on the grip, along the arc by `degrees`, up.
    void fingerDrag(double degrees) {
        const double from = hatch()->barAngle();
        auto p = hatch()->gripPoint();
        harness->touch(0, engine::Phase::Began, p.x, p.y);
        const int steps = static_cast<int>(std::ceil(std::abs(degrees)));
        for (int i = 1; i <= steps; ++i) {
            p = arc(from + (degrees > 0 ? i : -i));
            harness->touch(0, engine::Phase::Moved, p.x, p.y);
        }
        harness->advance(300);  // no tap
        harness->touch(0, engine::Phase::Ended, p.x, p.y);
        freeEffectChannels();
    }
    void tapAt(double fx, double fy) {
        const auto p = playAreaPoint(fx, fy);
        harness->tap(p.x, p.y);
        freeEffectChannels();
    }
    void tapHatch() { tapAt(0.22, 0.5); }
    // The main label shows the line now (a faded line keeps its text).
    bool says(const char* part) {
        return screenview::screen().mainLabel.group->alpha > 0 && mainText().find(part) != std::string::npos;
    }
};

TEST_F(MagnetHatchTest, ANewGameShowsTheBarHangingAndTheHatchShut) {
    enter();
    EXPECT_EQ(hatch()->barAngle(), 40);
    EXPECT_EQ(objectById(view(), "dial_base")->rotation, 40);
    EXPECT_EQ(alpha("dial_base"), 1);
    EXPECT_NEAR(alpha("dial_0"), 0, 1e-6);
    EXPECT_NEAR(alpha("dial_45"), 1, 1e-6);
    EXPECT_EQ(alpha("dial_-45"), 0);
    tapHatch();
    EXPECT_TRUE(says("The hatch won't open"));
    tapAt(0.2, 0.1);
    EXPECT_TRUE(says("locking mechanism"));
    EXPECT_EQ(state("magnetbox"), "closed");
}

TEST_F(MagnetHatchTest, TheMagnetGripsOnTheGrabSquareLiftsAlongTheArcAndLetsGoOutsideTheHold) {
    enter();
    const auto g = hatch()->gripPoint();
    hatch()->passArgument(g.x + 40, g.y, kMagnet, 0);  // beside the grip: nothing
    EXPECT_FALSE(hatch()->gripped());
    hatch()->passArgument(g.x, g.y, "wrench_item.png", 0);  // not the magnet
    EXPECT_FALSE(hatch()->gripped());
    hatch()->passArgument(g.x, g.y, kMagnet, 0);
    EXPECT_TRUE(hatch()->gripped());
    EXPECT_EQ(played("MetalLatchStart"), 1u);
    EXPECT_EQ(hatch()->barAngle(), 40);  // gripping moves nothing

    magnetDrag(10, false);
    EXPECT_NEAR(hatch()->barAngle(), 10, 1e-6);
    EXPECT_NEAR(objectById(view(), "dial_45")->rotation, 10, 1e-6);
    // phi = 22.5 degrees: the level copy mostly shown, the upper one hidden.
    EXPECT_NEAR(alpha("dial_0"), std::cos(22.5 * 3.141592 / 180), 1e-6);
    EXPECT_NEAR(alpha("dial_45"), std::sin(22.5 * 3.141592 / 180), 1e-6);
    EXPECT_EQ(alpha("dial_-45"), 0);
    const auto far = arc(-10);
    hatch()->passArgument(far.x, far.y, kMagnet, 0);  // far outside the hold square
    EXPECT_FALSE(hatch()->gripped());
    EXPECT_NEAR(hatch()->barAngle(), 10, 1e-6);  // the bar stays, it does not fall back
    hatch()->passArgument(0, 0, kMagnet, 1);
    freeEffectChannels();
}

TEST_F(MagnetHatchTest, TheLatchSoundsAtMinus32AndTheBarStopsAtItsLimits) {
    enter();
    magnetDrag(-32.5, false);
    EXPECT_EQ(played("Latch_Metal_1"), 1u);
    EXPECT_GT(alpha("dial_-45"), 0);
    EXPECT_EQ(alpha("dial_45"), 0);
    magnetDrag(-31.5, false);
    EXPECT_EQ(played("Latch_Metal_2"), 1u);
    magnetDrag(-45, false);  // past the top limit
    EXPECT_NEAR(hatch()->barAngle(), -35, 1e-9);
    EXPECT_EQ(played("Latch_Metal_1"), 2u);
    magnetDrag(60);  // past the bottom limit
    EXPECT_NEAR(hatch()->barAngle(), 40, 1e-9);
    EXPECT_EQ(played("Latch_Metal_2"), 2u);
}

// Kept to the nearest whole degree unless that lies across the latch's line: the bar comes back on
// the side of it where it was left.
TEST_F(MagnetHatchTest, TheAngleIsKeptRoundedAndALatchedBarOpensOnlyOnceLiftedPastTheLatch) {
    enter();
    magnetDrag(-31.6);  // -32 would latch it
    EXPECT_EQ(played("Latch_Metal_1"), 0u);
    leave();
    EXPECT_EQ(state("magnetlidangle"), "-31");
    move(111, 254);
    harness->advance(600);
    EXPECT_EQ(hatch()->barAngle(), -31);
    tapHatch();
    EXPECT_TRUE(says("The hatch won't open"));

    magnetDrag(-32.4);  // at -32 the hatch would not open
    EXPECT_EQ(played("Latch_Metal_1"), 1u);
    leave();
    EXPECT_EQ(state("magnetlidangle"), "-33");
    EXPECT_EQ(fileCopy().value("magnetlidangle", ""), "-33");  // saved at once
    move(111, 254);
    harness->advance(600);
    EXPECT_EQ(hatch()->barAngle(), -33);
    magnetDrag(-34);
    EXPECT_EQ(played("Latch_Metal_1"), 1u);  // it came back latched
    tapHatch();
    EXPECT_EQ(played("MetalTackleBox2"), 1u);
    EXPECT_EQ(state("magnetbox"), "open");
    EXPECT_EQ(fileCopy().value("magnetbox", ""), "open");
}

TEST_F(MagnetHatchTest, AStoredAngleThatIsUnreadableOrOffTheBarsTravelIsPutBackOnIt) {
    struct Case {
        const char* stored;
        double angle;
        const char* written;
    };
    const Case cases[] = {{"abc", 40, "40"},   {"", 40, "40"},       {"nan", 40, "40"},   {"1e300", 40, "40"},
                          {"-90", -35, "-35"}, {"12.6", 12.6, "13"}, {"-2.5", -2.5, "-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeNewGame();
        enter({{"magnetlidangle", c.stored}});
        EXPECT_DOUBLE_EQ(hatch()->barAngle(), c.angle);
        leave();
        EXPECT_EQ(state("magnetlidangle"), c.written);
        leaveScreen();
    }
}

TEST_F(MagnetHatchTest, EveryThirdFailedMagnetDragSaysToSwipe) {
    enter();
    auto tryOnce = [&] { magnetDrag(hatch()->barAngle() - 5); };  // gripped, lifted by no more than 10
    tryOnce();
    tryOnce();
    // A drag that never reaches the grip is no try; a swipe is none either.
    hatch()->passArgument(10, 10, kMagnet, 0);
    hatch()->passArgument(10, 10, kMagnet, 1);
    magnetDrag(hatch()->barAngle() - 12);
    EXPECT_FALSE(says("swiping"));
    tryOnce();
    EXPECT_TRUE(says("I should try swiping the metal bar up with the magnet"));

    // The count starts again at every visit.
    leave();
    move(111, 254);
    harness->advance(6000);
    tryOnce();
    tryOnce();
    EXPECT_FALSE(says("swiping"));
    tryOnce();
    EXPECT_TRUE(says("swiping"));
}

TEST_F(MagnetHatchTest, AFingerLiftsTheBarOnlyWithTheMagnetSelected) {
    enter();
    fingerDrag(-10);
    EXPECT_EQ(hatch()->barAngle(), 40);
    EXPECT_TRUE(says("behind thick glass"));
    EXPECT_EQ(played("MetalLatchStart"), 0u);

    hatch()->setIsGoodItemPressed(true);
    fingerDrag(-10);
    EXPECT_EQ(played("MetalLatchStart"), 1u);
    EXPECT_NEAR(hatch()->barAngle(), 30, 1e-6);
    EXPECT_FALSE(hatch()->gripped());
    // On the glass a try counts only when the bar did not move at all.
    harness->advance(6000);
    fingerDrag(-1);
    fingerDrag(0);
    fingerDrag(0);
    EXPECT_FALSE(says("swiping"));
    fingerDrag(0);
    EXPECT_TRUE(says("swiping"));
}

TEST_F(MagnetHatchTest, TheOpenHatchShowsPipesAndTheGearUntilItIsTaken) {
    setStates({{"num_gears_taken", "2"}});
    enter();
    magnetDrag(-35);
    tapHatch();
    for (const char* gone :
         {"scene254_base", "dial_base", "dial_-45", "dial_0", "dial_45", "scene254_back", "scene254_arc"})
        EXPECT_FALSE(objectById(view(), gone)) << gone;
    EXPECT_TRUE(objectById(view(), "scene254_pipes"));
    EXPECT_TRUE(objectById(view(), "scene254_gear"));
    const double angle = hatch()->barAngle();
    magnetDrag(0);  // the bar is gone: nothing moves
    EXPECT_EQ(hatch()->barAngle(), angle);

    tapAt(0.43, 0.75);
    EXPECT_EQ(played("PickUpGeneral"), 1u);
    EXPECT_EQ(state("gear3"), "yes");
    EXPECT_EQ(state("num_gears_taken"), "3");
    EXPECT_FALSE(objectById(view(), "scene254_gear"));
    harness->advance(6000);
    tapAt(0.43, 0.75);  // the spot now belongs to the pipes
    EXPECT_TRUE(says("Some numbered pipes"));
    EXPECT_EQ(state("num_gears_taken"), "3");

    const std::string kept = state("magnetlidangle");
    leave();
    EXPECT_EQ(state("magnetlidangle"), kept);  // no longer written once open
    move(111, 254);
    harness->advance(600);
    EXPECT_TRUE(objectById(view(), "scene254_pipes"));
    EXPECT_FALSE(objectById(view(), "scene254_gear"));
    EXPECT_FALSE(objectById(view(), "dial_base"));
}

TEST_F(MagnetHatchTest, ReportsDuringTheFadeOutAreIgnored) {
    enter();
    auto* puzzle = hatch();
    const auto keep = screenview::puzzleAt(254);
    const auto g = puzzle->gripPoint();
    move(254, 111);
    puzzle->passArgument(g.x, g.y, kMagnet, 0);
    EXPECT_FALSE(puzzle->gripped());
    EXPECT_EQ(played("MetalLatchStart"), 0u);
    harness->advance(600);
}

TEST_F(MagnetHatchTest, TheHatchOpensOnlyWithTheBarLiftedBelowTheLatch) {
    struct Case {
        std::vector<double> lifts;  // the bar dragged by the magnet to each angle in turn
        bool opens;
    };
    const Case cases[] = {
        {{-31.6}, false}, {{-32.4}, true}, {{-45}, true}, {{-33, -31.5}, false}, {{-20}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifts.back());
        writeNewGame();
        enter();
        for (double a : c.lifts) magnetDrag(a);
        tapHatch();
        EXPECT_EQ(state("magnetbox"), c.opens ? "open" : "closed");
        EXPECT_EQ(played("MetalTackleBox2"), c.opens ? 1u : 0u);
        EXPECT_EQ(says("The hatch won't open"), !c.opens);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

TEST_F(MagnetHatchTest, ATryCountsOnlyUnswipedAndWithTheBarLeftLow) {
    struct Case {
        const char* angle;  // where the bar rests
        double lift;        // each try lifts it by this much, then lowers it back, then lifts it again
        bool line;          // the third try speaks the swipe line
    };
    // A swipe takes the bar more than 10 degrees in one gesture; a try counts while the bar is left
    // lower than -10 (from -6 the first and the third try leave it at -10.5).
    for (const Case& c :
         {Case{"20", 9.9, true}, Case{"20", 10.1, false}, Case{"-5", 4.5, true}, Case{"-6", 4.5, false}}) {
        SCOPED_TRACE(std::string(c.angle) + " by " + std::to_string(c.lift));
        writeNewGame();
        enter({{"magnetlidangle", c.angle}});
        const double rest = hatch()->barAngle();
        magnetDrag(rest - c.lift);
        magnetDrag(rest);
        EXPECT_FALSE(says("swiping"));
        magnetDrag(rest - c.lift);
        EXPECT_EQ(says("I should try swiping the metal bar up with the magnet"), c.line);
        leaveScreen();
    }
}

}  // namespace
