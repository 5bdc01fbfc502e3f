// Location 37's winch: the crank moves the indicator between its stops, the bottom stop jams it once,
// leaving writes the winch state, and a stored pose is restored within the stops.
#include <cmath>
#include <numbers>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

// Degrees of crank turn for the whole travel between the stops.
constexpr double kFullTravel = (0.7642 - 0.54456) / (0.000175 * 0.9998);

// Tests here drive the winch with one finger through crank() and read the result from the view's
// objects by id. State keys such as "winch" and "dialpos" are checked after leave(), since turning
// alone does not write "winch".
class WinchTest : public LocationsTest {
protected:
    // The sounds are added while the engine is stopped, so that the engine started afterwards has
    // them from the outset.
    WinchTest() {
        stopEngine();
        for (const char* s : {"ChainMovement", "MachineFailed"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(37, states);
        settle();
    }
    // Fetched on each call rather than kept, because a test may enter the location several times
    // and needs the view of the current visit.
    engine::GroupRef view() { return screenview::puzzleAt(37)->view(); }
    double alpha(const std::string& id) { return objectById(view(), id)->alpha; }
    double dialY() { return objectById(view(), "dial")->y; }
    // The stops are heights in the play area turned into content units, the unit of dialY(). y
    // grows downwards, so the top stop has the smaller value.
    double topStop() { return playAreaPoint(0, 0.54456).y; }
    double bottomStop() { return playAreaPoint(0, 0.7642).y; }
    // Turns the crank by `degrees` (positive clockwise on screen) in 5-degree steps with one finger.
    void crank(double degrees) {
        const auto b = objectById(view(), "scene37_winch_rect")->contentBounds();
        const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2, r = 20;
        auto at = [&](double a) {
            const double rad = a * std::numbers::pi / 180;
            return engine::Point{cx + r * std::cos(rad), cy + r * std::sin(rad)};
        };
        double a = 0;
        harness->touch(0, engine::Phase::Began, at(a).x, at(a).y);
        // Only whole steps are made and the rest is dropped: 376.6 degrees gives 75 steps, or 375
        // degrees, and less than 5 gives none.
        const int steps = static_cast<int>(std::abs(degrees) / 5);
        for (int i = 0; i < steps; ++i) {
            // A step must stay well under 45 degrees, because a larger jump between two moves does
            // not turn the crank.
            a += degrees > 0 ? 5 : -5;
            harness->touch(0, engine::Phase::Moved, at(a).x, at(a).y);
            harness->advance(16);
        }
        harness->touch(0, engine::Phase::Ended, at(a).x, at(a).y);
        freeEffectChannels();
    }
    // Moving on to location 36 is what writes the winch keys; the 600 ms then let the change of
    // location run out.
    void leave() {
        move(37, 36);
        harness->advance(600);
    }
};

TEST_F(WinchTest, ANewGameStartsAtTheTopAndTurningBackDoesNothing) {
    enter();
    EXPECT_NEAR(dialY(), topStop(), 1e-9);
    crank(-90);  // counter-clockwise at the top stop
    EXPECT_NEAR(dialY(), topStop(), 1e-9);
    EXPECT_EQ(objectById(view(), "scene37_winch_rect")->rotation, 0);
    EXPECT_EQ(played("ChainMovement"), 0u);
    EXPECT_TRUE(engine::stage().multitouch());
    // Leaving with nothing turned still gives a full pose: rotation 0, and in "dialpos" the height
    // of the top stop itself, not a share of the travel.
    leave();
    EXPECT_EQ(state("winch"), "up");
    EXPECT_EQ(state("winchrot"), "0");
    EXPECT_NEAR(std::stod(state("dialpos")), topStop(), 1e-9);
}

TEST_F(WinchTest, LeavingTurnsTheIndicatorIntoTheWinchState) {
    struct Case {
        double share;  // of the whole travel, turned clockwise
        const char* winch;
    };
    // The pairs close in on the two borders, between 0.34 and 0.36 and between 0.84 and 0.86.
    // Whole steps shift a share only slightly: 0.34 of about 1255 degrees is 426.8, turned as 425,
    // a share of 0.339.
    const Case cases[] = {{0.30, "up"},  {0.34, "up"},  {0.36, "mid"},  {0.40, "mid"},
                          {0.80, "mid"}, {0.84, "mid"}, {0.86, "down"}, {0.90, "down"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        writeNewGame();
        enter();
        crank(c.share * kFullTravel);
        EXPECT_GT(played("ChainMovement"), 0u);
        EXPECT_EQ(state("winch"), "up");  // only leaving writes it
        // Read before leaving, while the view is still there to ask.
        const double y = dialY();
        leave();
        EXPECT_EQ(state("winch"), c.winch);
        EXPECT_EQ(std::stod(state("dialpos")), y);  // written unrounded
        leaveScreen();
        enter();  // and restored as written
        EXPECT_EQ(dialY(), y);
        leaveScreen();
    }
}

TEST_F(WinchTest, TheBottomStopJamsTheWinchOnceAndSaysSoLater) {
    enter();
    // The travel is about 1255 degrees, so this makes 291 steps and goes on for some 200 degrees
    // after the stop. At 16 ms a step that is over 600 ms, and the message must still be waiting
    // when the crank is released.
    crank(kFullTravel + 200);
    EXPECT_NEAR(dialY(), bottomStop(), 1e-9);
    EXPECT_EQ(played("MachineFailed"), 1u);
    EXPECT_EQ(state("winchfirst"), "yes");
    EXPECT_EQ(mainText().find("stuck"), std::string::npos);
    harness->advance(3000);
    EXPECT_NE(mainText().find("The winch is stuck"), std::string::npos);
    const double rotation = objectById(view(), "scene37_winch_rect")->rotation;
    crank(90);  // past the stop the crank does not turn
    EXPECT_EQ(objectById(view(), "scene37_winch_rect")->rotation, rotation);
    EXPECT_EQ(played("MachineFailed"), 1u);
    // The 200 degrees down exceed the 90 up, so the indicator surely meets the stop a second time.
    crank(-90);  // back up, then down again: the jam sounds again
    crank(200);
    EXPECT_EQ(played("MachineFailed"), 2u);
    leave();
    EXPECT_EQ(state("winch"), "down");
}

TEST_F(WinchTest, AStoredPoseRestoresTheChainFrameAndShadingAndStaysBetweenTheStops) {
    struct Case {
        const char* rot;
        int frame;
        double a1, a2, a3, a4;  // crank images 1 to 4
    };
    // The frames fit one per 10 degrees, rounded down and repeating every 180: 45 gives 5, 270
    // counts as 90 and gives 10, -10 counts as 170 and gives 18. The crank images fit the squared
    // cosine and sine between neighbouring quarter turns: at 10 degrees 0.97 of image 1 and 0.03
    // of image 4.
    const Case cases[] = {
        {"nil", 1, 1, 0, 0, 0},  {"10", 2, 0.97, 0, 0, 0.03}, {"90", 10, 0, 0, 0, 1},  {"180", 1, 0, 0, 1, 0},
        {"270", 10, 0, 1, 0, 0}, {"-10", 18, 0.97, 0.03, 0, 0}, {"45", 5, 0.5, 0, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        writeNewGame();
        enter({{"winchrot", c.rot}});
        for (int f = 1; f <= 19; ++f) EXPECT_EQ(alpha("scene37_chain" + std::to_string(f)), f == c.frame ? 1 : 0);
        const double expected[] = {c.a1, c.a2, c.a3, c.a4};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(alpha("scene37_winch" + std::to_string(k)), expected[k - 1], 0.01);
            EXPECT_NEAR(alpha("scene37_gear" + std::to_string(k)), expected[k - 1], 0.01);
        }
        leaveScreen();
    }
    // Indicator places from another layout or damaged keep within the stops.
    const struct {
        const char* stored;
        bool atBottom;
    } places[] = {{"99999", true}, {"-50", false}, {"abc", false}, {"nil", false}};
    // A number outside the stops goes to the nearer one, while text that is no number, "nil"
    // included, gives the top.
    for (const auto& p : places) {
        SCOPED_TRACE(p.stored);
        writeNewGame();
        enter({{"dialpos", p.stored}});
        EXPECT_NEAR(dialY(), p.atBottom ? bottomStop() : topStop(), 1e-9);
        leaveScreen();
    }
}

TEST_F(WinchTest, TheScaleSaysWhetherTheBottomIsReached) {
    enter();
    // A point on the scale at a height between the two stops; the same tap serves both visits.
    const auto spot = playAreaPoint(0.26, 0.6);
    harness->tap(spot.x, spot.y);
    EXPECT_NE(mainText().find("I wonder if I can get it all the way down"), std::string::npos);
    leaveScreen();
    // These keys stand for a winch already run to its end: the jam has been met, and the oversized
    // place is held to the bottom stop.
    enter({{"winchfirst", "yes"}, {"dialpos", "99999"}});
    harness->tap(spot.x, spot.y);
    EXPECT_NE(mainText().find("as far down as the winch will go"), std::string::npos);
}

TEST_F(WinchTest, AFingerJumpOfMoreThan45DegreesLeavesTheCrankAndTheIndicator) {
    struct Case {
        double jump;  // degrees clockwise in one move
        bool turns;
    };
    for (const Case& c : {Case{44, true}, Case{46, false}, Case{-44, true}, Case{-46, false}}) {
        SCOPED_TRACE(c.jump);
        writeNewGame();
        enter();
        // With 180 of about 1255 degrees turned, a jump of 44 either way meets no stop, so only
        // the size of the jump decides whether the crank turns.
        crank(180);  // between the stops
        const auto rect = objectById(view(), "scene37_winch_rect");
        const double r = rect->rotation, y = dialY();
        const auto b = rect->contentBounds();
        const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        auto at = [&](double a) {
            const double rad = a * std::numbers::pi / 180;
            return engine::Point{cx + 20 * std::cos(rad), cy + 20 * std::sin(rad)};
        };
        harness->touch(0, engine::Phase::Began, at(0).x, at(0).y);
        // The whole jump comes in a single move, unlike crank(), which would split it into steps
        // of 5 degrees that are all accepted.
        harness->touch(0, engine::Phase::Moved, at(c.jump).x, at(c.jump).y);
        harness->touch(0, engine::Phase::Ended, at(c.jump).x, at(c.jump).y);
        freeEffectChannels();
        EXPECT_NEAR(rect->rotation, c.turns ? r + c.jump : r, 1e-6);
        if (c.turns) {
            EXPECT_EQ(dialY() > y, c.jump > 0);  // clockwise lowers it
        } else {
            EXPECT_EQ(dialY(), y);
        }
        leaveScreen();
    }
}

}  // namespace
