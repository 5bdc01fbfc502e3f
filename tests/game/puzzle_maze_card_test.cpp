// Location 33's maze card: laid by its hook, moved by one finger within its bounds, turned by two,
// brought back by the watchdog, its pose kept across visits, and the step hint's move.
#include <cmath>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

class MazeCardTest : public LocationsTest {
protected:
    void enter(const StateList& states = {}) {
        enterAt(33, states);
        settle();
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(33); }
    engine::ObjectRef card() { return objectById(puzzle()->view(), "scene33_card"); }
    // What the drop handler does once it accepts the card.
    void place() {
        data().set("mazecard", "placed");
        puzzle()->scene33AttachPaper();
    }
    // The bounds box of the card's centre: left, top, right, bottom.
    std::array<double, 4> bounds() {
        const auto& L = screenview::screen().layout;
        const auto tl = playAreaPoint(0.15, 0.05);
        return {tl.x, tl.y, tl.x + (1 / 1.18 - 0.15) * L.PW(), tl.y + (1 / 1.05 - 0.05) * L.PH()};
    }
    void leave() {
        move(33, 30);
        harness->advance(600);
    }
};

TEST_F(MazeCardTest, TheCardIsLaidByTheHookAtTheDesktopPoseAndLeavingKeepsItsPose) {
    enter();
    EXPECT_EQ(card(), nullptr);
    place();
    const auto& L = screenview::screen().layout;
    ASSERT_TRUE(card());
    EXPECT_NEAR(card()->x, L.W / 2 - 0.15 * L.W, 1e-9);
    EXPECT_NEAR(card()->y, L.H / 2 - 0.15 * L.H, 1e-9);
    EXPECT_EQ(card()->rotation, 180);
    EXPECT_EQ(card()->alpha, 0.88);
    card()->x = 300.7;
    card()->y = 200.2;
    leave();
    EXPECT_EQ(state("mazecardpos"), "300_200");
    EXPECT_EQ(state("mazecardrot"), "180");
    // On desktop a stored turn is ignored at every visit; the position is restored.
    data().set("mazecardrot", "740");
    leaveScreen();
    enter();
    EXPECT_EQ(card()->x, 300);
    EXPECT_EQ(card()->rotation, 180);
}

TEST_F(MazeCardTest, LeavingBeforeTheCardIsLaidWritesNothing) {
    enter();
    leave();
    EXPECT_EQ(state("mazecardpos"), "nil");
    EXPECT_EQ(state("mazecardrot"), "nil");
}

TEST_F(MazeCardTest, OneFingerMovesTheCardAndAnEdgeStopsOnlyItsAxis) {
    enter({{"mazecard", "placed"}, {"mazecardpos", "500_300"}});
    const auto b = bounds();
    harness->drag({500, 300}, {540, 330}, 8);
    EXPECT_NEAR(card()->x, 540, 1e-6);
    EXPECT_NEAR(card()->y, 330, 1e-6);
    // Far to the left and down a little: x stops short of the left edge, y follows.
    harness->drag({540, 330}, {b[0] - 400, 350}, 40);
    EXPECT_GE(card()->x, b[0]);
    EXPECT_LT(card()->x, b[0] + 20);
    EXPECT_NEAR(card()->y, 350, 1e-6);
    EXPECT_EQ(card()->rotation, 180);
}

TEST_F(MazeCardTest, TwoFingersTurnTheCardInPlace) {
    enter({{"mazecard", "placed"}, {"mazecardpos", "500_300"}});
    const double r0 = card()->rotation;
    harness->touch(1, engine::Phase::Began, 460, 300);
    harness->touch(2, engine::Phase::Began, 540, 300);
    // Both fingers a quarter turn clockwise about their centre, in steps.
    for (int deg = 10; deg <= 90; deg += 10) {
        const double a = deg * M_PI / 180;
        harness->touch(1, engine::Phase::Moved, 500 - 40 * std::cos(a), 300 - 40 * std::sin(a));
        harness->touch(2, engine::Phase::Moved, 500 + 40 * std::cos(a), 300 + 40 * std::sin(a));
    }
    harness->touch(1, engine::Phase::Ended, 500, 260);
    harness->touch(2, engine::Phase::Ended, 500, 340);
    EXPECT_NEAR(card()->rotation, r0 + 90, 6);
    EXPECT_EQ(card()->x, 500);
    EXPECT_EQ(card()->y, 300);
}

TEST_F(MazeCardTest, TheWatchdogBringsAStrayCardBackAndAStoredPoseStartsInside) {
    enter({{"mazecard", "placed"}, {"mazecardpos", "-9000_99999"}});  // another layout's pose
    const auto b = bounds();
    EXPECT_NEAR(card()->x, b[0], 1e-9);
    EXPECT_NEAR(card()->y, b[3], 1e-9);
    card()->x = b[2] + 50;
    card()->y = b[1] - 50;
    harness->advance(600);  // the checks run every 500 ms from the first, 1000 ms after the card came
    EXPECT_NEAR(card()->x, b[2] - 1, 1e-9);
    EXPECT_NEAR(card()->y, b[1] + 1, 1e-9);
    card()->x = b[0] - 0.5;  // within a unit: left alone
    harness->advance(500);
    EXPECT_NEAR(card()->x, b[0] - 0.5, 1e-9);
}

TEST_F(MazeCardTest, TheStepHintMovesTheCardOntoTheMazeIn500Ms) {
    enter({{"mazecard", "placed"}, {"mazecardpos", "400_250"}});
    card()->rotation = 740;
    puzzle()->getHint();
    puzzle()->getHint();  // while the first runs: nothing
    harness->advance(250);
    const auto to = playAreaPoint(0.5421, 0.521683);
    EXPECT_NEAR(card()->rotation, (740 + 180) / 2.0, 1);
    harness->advance(260);
    EXPECT_NEAR(card()->x, to.x, 1e-6);
    EXPECT_NEAR(card()->y, to.y, 1e-6);
    EXPECT_NEAR(card()->rotation, 180, 1e-9);
}

// The phone's two-finger form, on a card of its own: first laid at the centre turned by 20 degrees, a
// stored turn then restored as written.
TEST_F(MazeCardTest, OnPhonesTheCardStartsAtTheCentreAndKeepsItsTurn) {
    enter();
    auto args = screenview::puzzleArgs(*screenview::puzzleModuleOf(33));
    args.phone = true;
    auto phone = puzzles::newScene33Puzzle();
    auto cardOf = [&] { return objectById(phone->view(), "scene33_card"); };
    data().set("mazecard", "no");
    phone->init(args);
    data().set("mazecard", "placed");
    phone->scene33AttachPaper();
    ASSERT_TRUE(cardOf());
    EXPECT_EQ(cardOf()->x, args.W / 2);
    EXPECT_EQ(cardOf()->rotation, 20);
    cardOf()->rotation = 740.6;
    phone->fadeOut();
    EXPECT_EQ(state("mazecardrot"), "740");
    phone = puzzles::newScene33Puzzle();
    phone->init(args);
    EXPECT_EQ(cardOf()->rotation, 740);
    phone->fadeOut();
    harness->advance(600);
}

TEST_F(MazeCardTest, OneFingerStepPastAnEdgeOfTheBoundsIsRefusedOnItsAxis) {
    struct Case {
        const char* name;
        int edge;       // 0 left, 1 top, 2 right, 3 bottom: the card's centre starts on it
        double inside;  // ... this far inside it, across the edge
        double dx, dy;  // one step of the finger
        bool xMoves, yMoves;
    };
    // Above and below the box the centre may stray 0.1 unit beyond it.
    const Case cases[] = {
        {"left, a step short of the edge", 0, 2, -1.9, 5, true, true},
        {"left, a step past the edge", 0, 2, -2.1, 5, false, true},
        {"right, a step short of the edge", 2, 2, 1.9, 5, true, true},
        {"right, a step past the edge", 2, 2, 2.1, 5, false, true},
        {"top, within the allowance", 1, 0, 5, -0.09, true, true},
        {"top, past the allowance", 1, 0, 5, -0.11, true, false},
        {"bottom, within the allowance", 3, 0, 5, 0.09, true, true},
        {"bottom, past the allowance", 3, 0, 5, 0.11, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter({{"mazecard", "placed"}});
        const auto b = bounds();
        const double midX = (b[0] + b[2]) / 2, midY = (b[1] + b[3]) / 2;
        const double x0 = c.edge == 0 ? b[0] + c.inside : c.edge == 2 ? b[2] - c.inside : midX;
        const double y0 = c.edge == 1 ? b[1] + c.inside : c.edge == 3 ? b[3] - c.inside : midY;
        card()->x = x0;
        card()->y = y0;
        harness->touch(0, engine::Phase::Began, x0, y0);
        harness->touch(0, engine::Phase::Moved, x0 + c.dx, y0 + c.dy);
        harness->touch(0, engine::Phase::Ended, x0 + c.dx, y0 + c.dy);
        EXPECT_NEAR(card()->x, x0 + (c.xMoves ? c.dx : 0), 1e-9);
        EXPECT_NEAR(card()->y, y0 + (c.yMoves ? c.dy : 0), 1e-9);
        leaveScreen();
    }
}

}  // namespace
