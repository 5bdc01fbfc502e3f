// Location 12's container bars: turning by touch streams, the stops, the quarter-turn snap, the stored
// bar angles, the solve and its go-back, and the auto-complete, on the virtual clock.
#include <cmath>
#include <sstream>
#include <string>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

constexpr double kPi = 3.14159265358979;

// How far angle a lies from b, the shorter way round.
double apart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

class ContainerBarsTest : public LocationsTest {
protected:
    ContainerBarsTest() {
        stopEngine();
        for (const char* s : {"MetalSliderPuzzle", "OpenGate"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(12, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(12)->view(); }
    static std::string zoneId(int k, int arm, int arms) {
        return "dial" + std::to_string(k) + "_touch" + (arms == 1 ? "" : std::to_string(arm));
    }
    engine::ObjectRef zone(int k, int arm = 1, int arms = 1) { return objectById(view(), zoneId(k, arm, arms)); }
    // A point on the arm's line at `degrees` about the bar's pivot, inside its own zone.
    engine::Point along(const engine::ObjectRef& z, double degrees) {
        const double r = 0.5 * z->width;
        return {z->x + r * std::cos(degrees * kPi / 180), z->y + r * std::sin(degrees * kPi / 180)};
    }
    // Presses the arm where it points, turns the finger in steps of at most 5 degrees to `to` and,
    // unless told otherwise, lifts it.
    void turn(int k, int arm, int arms, double to, bool lift = true) {
        const auto z = zone(k, arm, arms);
        ASSERT_TRUE(z);
        const double from = z->rotation;
        const auto p = along(z, from);
        harness->touch(0, engine::Phase::Began, p.x, p.y);
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 5));
        for (int i = 1; i <= steps; ++i) fingerTo(z, from + (to - from) * i / steps);
        if (lift) release(z);
    }
    void fingerTo(const engine::ObjectRef& z, double degrees) {
        const auto p = along(z, degrees);
        harness->touch(0, engine::Phase::Moved, p.x, p.y);
    }
    void release(const engine::ObjectRef& z) {
        const auto p = along(z, z->rotation);
        harness->touch(0, engine::Phase::Ended, p.x, p.y);
        freeEffectChannels();
    }
    std::string angles() {
        std::string out;
        for (int k = 1; k <= 12; ++k) out += (k > 1 ? " " : "") + state("ship_dial" + std::to_string(k));
        return out;
    }
};

const char* const kNewGame = "90 0 90 180 270 180 90 90 0 180 0 270";
const char* const kTargets = "0 180 0 180 0 0 180 180 270 270 0 180";

TEST_F(ContainerBarsTest, ANewGameShowsTheBarsAtTheirAnglesWithTheArmsOfEachBarInTheirShape) {
    enter();
    EXPECT_EQ(angles(), kNewGame);
    struct Arm {
        int k, arm, arms;
        double rotation;
    };
    const Arm arms[] = {{1, 1, 1, 90},  {3, 1, 2, 180}, {3, 2, 2, 90}, {5, 1, 2, 360}, {5, 2, 2, 270},
                        {6, 1, 3, 360}, {6, 2, 3, 270}, {6, 3, 3, 180}, {7, 1, 3, 270}, {12, 1, 1, 270}};
    for (const Arm& a : arms) {
        SCOPED_TRACE(zoneId(a.k, a.arm, a.arms));
        const auto z = zone(a.k, a.arm, a.arms);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->rotation, a.rotation);
        const std::string image = "dial" + std::to_string(a.k) + (a.arms == 1 ? "" : "_" + std::to_string(a.arm));
        ASSERT_TRUE(objectById(view(), image));
        EXPECT_EQ(objectById(view(), image)->rotation, a.rotation);
    }
    // The pivots make a lattice that includes the board's corners.
    EXPECT_EQ(zone(1)->y, zone(2)->y);
    EXPECT_NEAR(zone(12)->x - zone(9)->x, 3 * (zone(10)->x - zone(9)->x), 1e-9);
    EXPECT_EQ(view()->child(view()->numChildren() - 1)->id, "scene12_holes");
}

TEST_F(ContainerBarsTest, TouchStreamsTurnEveryBarToItsTargetAndTheContainerOpensAndLeadsOn) {
    enter();
    struct Turn {
        int k, arm, arms;
        double to;  // the dragged arm's rotation at the release
    };
    // Bars 4 and 11 stand right already; the others turn the way their stops leave free.
    const Turn turns[] = {{1, 1, 1, 0},  {2, 1, 1, 180}, {3, 2, 2, 0},    {5, 2, 2, 360},   {6, 3, 3, 0},
                          {7, 3, 3, 180}, {8, 1, 1, 180}, {9, 1, 1, -90}, {10, 1, 1, 270}, {12, 1, 1, 180}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.k);
        EXPECT_EQ(state("shipcont"), "closed");
        turn(t.k, t.arm, t.arms, t.to);
    }
    EXPECT_EQ(angles(), kTargets);
    EXPECT_EQ(played("MetalSliderPuzzle"), 10u);
    EXPECT_EQ(state("shipcont"), "open");  // at the last release
    // Touches are ignored now.
    turn(1, 1, 1, 80);
    EXPECT_EQ(state("ship_dial1"), "0");
    EXPECT_EQ(played("MetalSliderPuzzle"), 10u);
    harness->advance(2499);
    EXPECT_EQ(state("scene"), "12");
    harness->advance(1 + 1500);
    EXPECT_EQ(state("scene"), "13");
    EXPECT_EQ(played("OpenGate"), 1u);
}

TEST_F(ContainerBarsTest, StopsHoldTheDraggedArmAndTheBarFollowsAgainOnTheWayBack) {
    struct Case {
        int k, arm, arms;
        double finger;  // where the finger goes from the arm's rotation
        double held;    // the dragged zone's rotation there
    };
    const Case cases[] = {
        {1, 1, 1, 150, 90},  {1, 1, 1, -60, 0},   {2, 1, 1, 250, 180}, {3, 1, 2, 250, 180}, {3, 1, 2, 60, 90},
        {3, 2, 2, 150, 90},  {4, 1, 1, 300, 180}, {4, 1, 1, 100, 100}, {5, 2, 2, 200, 270}, {8, 1, 1, 60, 90},
        {9, 1, 1, 60, 0},    {10, 1, 1, 150, 180}, {12, 1, 1, 300, 270}, {12, 1, 1, 200, 200},
        {2, 1, 1, -60, 0},   {3, 1, 2, 300, 90},  {3, 2, 2, -60, 0},    {4, 1, 1, 60, 90},    {4, 1, 1, 340, 90},
        {5, 1, 2, 510, 90},  {5, 1, 2, 300, 0},   {5, 2, 2, 390, 0},    {8, 1, 1, 300, 270},  {9, 1, 1, 120, 0},
        {9, 1, 1, 200, 270}, {10, 1, 1, 380, 0},  {11, 1, 1, 60, 0},    {11, 1, 1, -200, 180}, {12, 1, 1, 380, 270},
        {12, 1, 1, 150, 180},
        {6, 3, 3, 900, 900},  // the triples turn freely, through several turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zoneId(c.k, c.arm, c.arms) + " to " + std::to_string(c.finger));
        writeNewGame();
        enter();
        const auto z = zone(c.k, c.arm, c.arms);
        const double start = z->rotation;
        turn(c.k, c.arm, c.arms, c.finger, false);
        EXPECT_NEAR(apart(z->rotation, c.held), 0, 0.1);
        // The bar's other arms keep their offsets; the arm's own image follows its zone.
        const std::string image = "dial" + std::to_string(c.k) + (c.arms == 1 ? "" : "_" + std::to_string(c.arm));
        EXPECT_NEAR(objectById(view(), image)->rotation, z->rotation, 1e-9);
        if (c.arms > 1) {
            const int other = c.arm == 1 ? 2 : 1;
            EXPECT_NEAR(zone(c.k, other, c.arms)->rotation - z->rotation, (c.arm - other) * 90.0, 1e-9);
        }
        fingerTo(z, start);  // back into the free range: the finger leads again
        EXPECT_NEAR(apart(z->rotation, start), 0, 0.1);
        release(z);
        leaveScreen();
    }
}

TEST_F(ContainerBarsTest, AReleaseSnapsToTheNearestQuarterTurnAndStoresTheBarAngle) {
    struct Case {
        int k, arm, arms;
        double to;
        const char* stored;
        double settled;  // the dragged zone after the 200 ms tween
    };
    const Case cases[] = {
        {1, 1, 1, 44, "0", 0},    {1, 1, 1, 46, "90", 90},   {1, 1, 1, 90, "90", 90},  // pressed only
        {3, 1, 2, 90, "0", 90},   {3, 2, 2, 10, "0", 0},     {5, 1, 2, 420, "0", 450},
        {7, 3, 3, 90 + 760, "90", 90},  // more than two turns round: the key holds a quarter turn
        {6, 1, 3, 440, "270", 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zoneId(c.k, c.arm, c.arms) + " to " + std::to_string(c.to));
        writeNewGame();
        enter();
        turn(c.k, c.arm, c.arms, c.to);
        EXPECT_EQ(played("MetalSliderPuzzle"), 1u);
        EXPECT_EQ(state("ship_dial" + std::to_string(c.k)), c.stored);
        harness->advance(200);
        EXPECT_NEAR(apart(zone(c.k, c.arm, c.arms)->rotation, c.settled), 0, 1e-6);
        EXPECT_EQ(state("shipcont"), "closed");
        leaveScreen();
        harness->audioCalls.clear();
    }
}

TEST_F(ContainerBarsTest, TheAutoCompleteSetsEveryBarAtOnceOpensAndGoesBackOnce) {
    enter({{"mazecard", "placed"}});
    auto puzzle = screenview::puzzleAt(12);
    puzzle->autoComplete();
    EXPECT_EQ(angles(), kTargets);
    EXPECT_EQ(state("shipcont"), "open");
    EXPECT_EQ(zone(7, 3, 3)->rotation, 180);  // at once, no tween
    EXPECT_EQ(zone(5, 1, 2)->rotation, 90);
    EXPECT_EQ(view()->child(view()->numChildren() - 1)->id, "scene12_holes");
    puzzle->autoComplete();                                 // solved: nothing more
    harness->advance(2500 + 1500);
    EXPECT_EQ(state("scene"), "13");
    EXPECT_EQ(played("OpenGate"), 1u);
}

TEST_F(ContainerBarsTest, AGoBackDueAfterLeavingIsDroppedAndASolvedBoardStaysInert) {
    enter({{"ship_dial1", "90"}, {"ship_dial2", "180"}, {"ship_dial3", "0"}, {"ship_dial5", "0"},
           {"ship_dial6", "0"}, {"ship_dial7", "180"}, {"ship_dial8", "180"}, {"ship_dial9", "270"},
           {"ship_dial10", "270"}, {"ship_dial12", "180"}});
    turn(1, 1, 1, 0);
    EXPECT_EQ(state("shipcont"), "open");
    move(12, 11);
    harness->advance(4000);
    EXPECT_EQ(state("scene"), "11");
    move(11, 12);
    harness->advance(600);
    EXPECT_EQ(zone(1)->rotation, 0);
    turn(1, 1, 1, 60);
    EXPECT_EQ(state("ship_dial1"), "0");
    EXPECT_EQ(zone(1)->rotation, 0);
    EXPECT_EQ(played("MetalSliderPuzzle"), 1u);
    harness->advance(4000);
    EXPECT_EQ(state("scene"), "12");
}

TEST_F(ContainerBarsTest, OneBarAQuarterTurnOffItsTargetKeepsTheContainerClosed) {
    struct Case {
        int k;              // the bar off its target (0: the solved board)
        const char* angle;  // a quarter turn its stops leave free
    };
    const Case cases[] = {{0, ""},    {1, "90"},   {2, "90"},   {3, "90"},  {4, "90"},
                          {5, "270"}, {6, "90"},   {6, "180"},  {7, "270"}, {8, "90"},
                          {9, "0"},   {10, "180"}, {11, "270"}, {12, "270"}};
    const int arms[] = {1, 1, 2, 1, 2, 3, 3, 1, 1, 1, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " at " + c.angle);
        writeNewGame();
        StateList keys;
        std::istringstream targets(kTargets);
        std::string target;
        for (int k = 1; targets >> target; ++k)
            keys.push_back({"ship_dial" + std::to_string(k), k == c.k ? c.angle : target});
        enter(keys);
        // The last move: a press and release on that bar (the last bar on the solved board).
        const int k = c.k ? c.k : 12, n = arms[k - 1];
        turn(k, n, n, zone(k, n, n)->rotation);
        EXPECT_EQ(state("shipcont"), c.k ? "closed" : "open");
        harness->advance(2500 + 1500);
        EXPECT_EQ(state("scene"), c.k ? "12" : "13");
        EXPECT_EQ(played("OpenGate"), c.k ? 0u : 1u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

}  // namespace
