// Location 110's gear board: gears placed by the drop hook, dragged between pegs and moved by the step
// hint; the motor's power through meshing neighbours, the win and the back button held off after it.
#include <cmath>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class GearBoardTest : public LocationsTest {
protected:
    // The sound is added while the engine is stopped, so it is in place when the engine starts
    // again.
    GearBoardTest() {
        stopEngine();
        addAsset("sounds/MoveFenceGate.mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(110, states);
        settle();
    }
    // places[k - 1] is the peg of gear k, and "nil" means that the gear is not on the board.
    void enterWith(const std::array<const char*, 4>& places, const StateList& more = {}) {
        StateList states = more;
        for (int k = 1; k <= 4; ++k) states.push_back({"gear" + std::to_string(k) + "pos", places[k - 1]});
        enter(states);
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(110); }
    // Fetched from the current view on each call, so it stays right after the location has been
    // left and entered again.
    engine::GroupRef gears() { return puzzle()->view()->fields.object<engine::Group>("gears"); }
    engine::ObjectRef part(const std::string& id) { return objectById(gears(), id); }
    // Uses the middle of the drawn bounds, so gears, pegs and touch circles can be compared
    // whatever point their own x and y refer to.
    engine::Point centreOf(const engine::ObjectRef& o) {
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // A peg's centre: the pegs are drawn on their places.
    engine::Point peg(int p) { return centreOf(objectById(puzzle()->view(), "peg_" + std::to_string(p))); }
    engine::Point gearAt(int p) { return centreOf(part("gear_" + std::to_string(p))); }
    // The pad is a switch: a press starts the motor and the next one stops it. On a solved board
    // it only speaks.
    void pressPad() {
        const auto pad = objectById(puzzle()->view(), "scene110_pad");
        harness->tap(centreOf(pad).x, centreOf(pad).y);
        freeEffectChannels();
    }
    // Stands for "the motor is running" throughout these tests.
    bool greenLamp() { return objectById(puzzle()->view(), "scene110_green_light")->alpha == 1; }
    std::string pos(int k) { return state("gear" + std::to_string(k) + "pos"); }
};

TEST_F(GearBoardTest, TheOneArrangementOpensTheGateAndHoldsTheBackButtonOff) {
    // Both rows fill pegs 5, 6, 10 and 15 with the gears in a different order: which gear sits on
    // which of these pegs does not matter.
    for (auto places : {std::array<const char*, 4>{"5", "6", "10", "15"}, {"15", "10", "5", "6"}}) {
        SCOPED_TRACE(places[0]);
        writeNewGame();
        enterWith(places);
        EXPECT_FALSE(greenLamp());
        // The count carries over from one pass of the loop to the next, so the check is against
        // this starting number.
        const size_t gates = played("MoveFenceGate");
        pressPad();
        EXPECT_EQ(state("gearpzl"), "yes");
        EXPECT_EQ(played("MoveFenceGate"), gates + 1);
        EXPECT_TRUE(greenLamp());
        EXPECT_FALSE(puzzle()->scene110CanGoBack());
        const auto end = part("gear_27");
        harness->advance(1000);
        // The remainder by 360 also rejects a gear that has come back to its starting angle after
        // whole turns.
        EXPECT_NE(std::fmod(end->rotation, 360), 0) << "the far end gear turns";
        screenview::gobackButtonClick();
        harness->advance(2950);  // 3950 ms after the win
        EXPECT_TRUE(greenLamp());
        EXPECT_EQ(state("scene"), "110");
        harness->advance(100);  // 4050: the motor has stopped, the back button still waits
        EXPECT_FALSE(greenLamp());
        // The motor leaves a gear on a multiple of 20 degrees, not at whatever angle it had
        // reached.
        EXPECT_EQ(std::fmod(end->rotation, 20), 0);
        screenview::gobackButtonClick();
        harness->advance(600);
        // A click made during the hold is dropped, not kept for later: the hold has ended by now,
        // yet the scene is unchanged until a new click.
        EXPECT_EQ(state("scene"), "110");
        EXPECT_TRUE(puzzle()->scene110CanGoBack());
        screenview::gobackButtonClick();
        harness->advance(600);
        EXPECT_NE(state("scene"), "110");
        leaveScreen();
    }
}

TEST_F(GearBoardTest, PowerReachesOnlyTheGearsLinkedToTheMotor) {
    // Peg 14 instead of 15 breaks the chain to the far end, so the motor runs but the gate stays
    // shut.
    enterWith({"5", "6", "10", "14"});
    std::vector<engine::ObjectRef> turning, still;
    for (int p : {12, 8, 16, 1, 7, 3}) turning.push_back(part("gear_" + std::to_string(p)));
    for (int k = 1; k <= 4; ++k) turning.push_back(part("movable_gear_" + std::to_string(k)));
    for (int p : {27, 19, 22, 23}) still.push_back(part("gear_" + std::to_string(p)));
    std::vector<double> before;
    // Resting angles are not all 0, so movement is measured against each gear's own start.
    for (const auto& g : turning) before.push_back(g->rotation);
    pressPad();
    EXPECT_TRUE(greenLamp());
    harness->advance(1000);
    for (size_t i = 0; i < turning.size(); ++i) EXPECT_NE(turning[i]->rotation, before[i]) << i;
    // Neighbours turn opposite ways: 12 (odd row) back, 8 (even row) forward.
    EXPECT_LT(turning[0]->rotation, 0);
    EXPECT_GT(turning[1]->rotation, 0);
    for (const auto& g : still) EXPECT_TRUE(g->rotation == 0 || g->rotation == -2.5);
    EXPECT_EQ(state("gearpzl"), "no");
    harness->advance(5000);  // the turns go on
    EXPECT_TRUE(greenLamp());
    pressPad();  // stops: every powered gear back on its grid
    EXPECT_FALSE(greenLamp());
    EXPECT_EQ(std::fmod(turning[1]->rotation, 20), 0);
    // Gears in odd rows rest 2.5 degrees back, so that offset is added before testing the grid:
    // -42.5 becomes -40, a multiple of 20.
    EXPECT_EQ(std::fmod(turning[0]->rotation + 2.5, 20), 0);
}

TEST_F(GearBoardTest, APlacedGearGoesToTheNearestFreePeg) {
    enterWith({"nil", "nil", "nil", "nil"});
    struct Case {
        const char* what;
        const char* item;
        int gear;
        engine::Point at;
        const char* peg;
    };
    // A drop at 0.4 of the way from peg 9 to peg 10 is 0.4 of the gap from one and 0.6 from the
    // other, so 9 wins.
    const auto a = peg(9), b = peg(10);
    const Case cases[] = {
        {"on a peg", "gear2_item.png", 2, peg(13), "13"},
        {"between pegs, nearer one", "gear3_item.png", 3, {a.x + (b.x - a.x) * 0.4, a.y}, "9"},
        {"at the bottom row", "gear4_item.png", 4, {peg(26).x + 3, peg(26).y + 4}, "26"},
        {"on a held peg: the nearest other; any other name is gear 1", "odd.png", 1, peg(13), "17"},
    };
    // The board is not reset between cases, and their order matters: gear 2, placed on 13 by the
    // first, is what makes the last one go to 17.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        puzzle()->scene110AttachGear(c.item, c.at.x, c.at.y);
        EXPECT_EQ(pos(c.gear), c.peg);
        const auto g = centreOf(part("movable_gear_" + std::to_string(c.gear)));
        EXPECT_NEAR(g.x, peg(std::stoi(c.peg)).x, 1e-6);
        EXPECT_NEAR(g.y, peg(std::stoi(c.peg)).y, 1e-6);
    }
}

TEST_F(GearBoardTest, ADraggedGearStopsTheMotorAndSettlesOnAFreePeg) {
    enterWith({"5", "6", "10", "14"});
    pressPad();
    ASSERT_TRUE(greenLamp());
    // The circle is the part that takes the touch; the gear with the same number is the picture
    // that has to follow it.
    const auto from = centreOf(part("movable_circ_4"));
    const auto to = peg(15);
    harness->touch(0, engine::Phase::Began, from.x, from.y);
    // The motor stops as soon as the finger goes down, before any movement.
    EXPECT_FALSE(greenLamp());
    EXPECT_FALSE(engine::stage().multitouch());
    harness->touch(0, engine::Phase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2 + 3);
    // Let go slightly off the peg, so the exact match checked below can only come from snapping to
    // it.
    harness->touch(0, engine::Phase::Moved, to.x + 2, to.y + 3);
    harness->touch(0, engine::Phase::Ended, to.x + 2, to.y + 3);
    EXPECT_TRUE(engine::stage().multitouch());
    EXPECT_EQ(pos(4), "15");
    EXPECT_NEAR(centreOf(part("movable_gear_4")).x, to.x, 1e-6);
    // Let go over a gear-held peg: the nearest free one instead.
    harness->drag(centreOf(part("movable_circ_4")), peg(10));
    // Its own peg counts as free while the gear is being dragged, so 14 and 15 are both candidates
    // here.
    EXPECT_EQ(pos(4), "14");  // as near as its own 15: the lower number
    EXPECT_EQ(pos(3), "10");
    // Back on 15 the pad wins.
    harness->drag(centreOf(part("movable_circ_4")), peg(15));
    pressPad();
    EXPECT_EQ(state("gearpzl"), "yes");
}

TEST_F(GearBoardTest, ASolvedBoardIsLockedAndThePadSpeaks) {
    enterWith({"5", "6", "10", "15"}, {{"gearpzl", "yes"}});
    EXPECT_FALSE(greenLamp());
    harness->drag(centreOf(part("movable_circ_1")), peg(17));
    EXPECT_EQ(pos(1), "5");
    pressPad();
    EXPECT_FALSE(greenLamp());
    EXPECT_NE(mainText().find("already open"), std::string::npos);
    // The hold on the back button belongs to a fresh win; a board entered already solved has none.
    EXPECT_TRUE(puzzle()->scene110CanGoBack());
    puzzle()->getHint();
    EXPECT_NE(mainText().find("already been opened"), std::string::npos);
}

TEST_F(GearBoardTest, TheHintGlidesTheFirstStrayGearToTheFirstFreeTarget) {
    // Gears 1 and 2 already stand on target pegs 5 and 10. That leaves gears 3 and 4 as strays and
    // pegs 6 and 15 as free targets, paired in rising order.
    enterWith({"5", "10", "14", "21"});
    puzzle()->getHint();
    EXPECT_EQ(pos(3), "6");  // written at once
    harness->advance(550);
    // Works in mid-glide because the first hint has already stored gear 3 on 6, so neither that
    // gear nor that peg is chosen again.
    puzzle()->getHint();  // during the first glide: the next stray gear and target
    EXPECT_EQ(pos(4), "15");
    harness->advance(700);
    EXPECT_NEAR(centreOf(part("movable_gear_3")).x, peg(6).x, 1e-6);
    EXPECT_NEAR(centreOf(part("movable_gear_4")).y, peg(15).y, 1e-6);
    EXPECT_EQ(pos(3), "6");
    EXPECT_EQ(pos(4), "15");
    // Clears the earlier text, so what is found next comes from the following hint.
    screenview::resetLabel();
    puzzle()->getHint();
    EXPECT_NE(mainText().find("turning it on"), std::string::npos);
    pressPad();
    EXPECT_EQ(state("gearpzl"), "yes");

    leaveScreen();
    writeNewGame();
    // With three gears not on the board the hint only speaks, and the one placed gear stays where
    // it is.
    enterWith({"5", "nil", "nil", "nil"});
    puzzle()->getHint();
    EXPECT_NE(mainText().find("not enough gears"), std::string::npos);
    EXPECT_EQ(pos(1), "5");
}

}  // namespace
