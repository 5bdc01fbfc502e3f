// Location 145's bar lock: the run's timeline (slides, jolt, wind-back, the open lock and the go-back),
// token drops that swap, and the step hint, on the virtual clock.
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

const char* const kTarget = "4 7 3 5 2 6 1 8";

class BarLockTest : public LocationsTest {
protected:
    BarLockTest() {
        stopEngine();
        for (const char* s : {"TurnPuzzleElement", "SlidingMetalBarPuzzleLouder", "SlidingMetalBarPuzzleShortLouder",
                              "MachineFailed", "MoveBox"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    // Tokens 1..8 on the slots the text names.
    void enter(const std::string& slots = "") {
        StateList states = {{"act", "1_3"}};
        std::istringstream in(slots);
        std::string s;
        for (int i = 1; in >> s; ++i) states.push_back({"bar_pos" + std::to_string(i), s});
        enterAt(145, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(145)->view(); }
    std::string slots() {
        std::string out;
        for (int i = 1; i <= 8; ++i) out += (i > 1 ? " " : "") + state("bar_pos" + std::to_string(i));
        return out;
    }
    double x(const std::string& id) { return objectById(view(), id)->x; }
    double y(const std::string& id) { return objectById(view(), id)->y; }
    void start() {
        const auto b = objectById(view(), "start")->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        freeEffectChannels();
    }
    // The token's own listener, as the finger that holds its focus reaches it.
    void dragToken(int i, double toX, double toY) {
        const auto token = objectById(view(), "pos" + std::to_string(i));
        const auto origin = view()->localToContent({0, 0});
        const auto at = token->localToContent({0, 0});
        auto send = [&](engine::Phase phase, double cx, double cy) {
            engine::TouchEvent e{phase, cx, cy, at.x, at.y, 0, token.get()};
            token->dispatchTouch(e);
        };
        send(engine::Phase::Began, at.x, at.y);
        send(engine::Phase::Moved, toX + origin.x + (at.x - origin.x - token->x), toY + origin.y + (at.y - origin.y - token->y));
        send(engine::Phase::Ended, 0, 0);
        freeEffectChannels();
    }
};

TEST_F(BarLockTest, TheTargetOrderSlidesAllEightBarsOutAndGoesBack) {
    enter(kTarget);
    const double row1 = x("row1"), col4 = y("col4_2");
    start();
    EXPECT_EQ(played("SlidingMetalBarPuzzleLouder"), 1u);
    harness->advance(660);
    EXPECT_LT(x("row1"), row1);  // slid left by its width
    harness->advance(7 * 700 - 660 + 10);
    EXPECT_EQ(played("SlidingMetalBarPuzzleLouder"), 8u);
    EXPECT_EQ(played("MachineFailed"), 0u);
    harness->advance(700 - 20);
    EXPECT_EQ(state("sewer_barpzl"), "closed");
    harness->advance(20);  // the ninth step, 8 x 700 ms after the tap
    EXPECT_EQ(state("sewer_barpzl"), "open");
    EXPECT_GT(y("col4_2"), col4);  // the lower half of the last column slid down
    harness->advance(1170);
    EXPECT_EQ(state("scene"), "145");
    harness->advance(40);
    EXPECT_EQ(state("scene"), "144");
}

TEST_F(BarLockTest, ABlockedBarJoltsAndTheBarsOutSlideBackNewestFirst) {
    struct Case {
        const char* slots;
        int out;  // bars out before the jolt
    } cases[] = {
        {"8 4 7 3 1 2 5 6", 0},  // new game: "col4" first, blocked at once
        {"4 7 5 3 2 6 1 8", 2},  // "row1", "col3", then "col1" is blocked by "row2"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        writeNewGame();
        enter(c.slots);
        const size_t failed = played("MachineFailed"), back = played("SlidingMetalBarPuzzleShortLouder");
        const double row1 = x("row1"), col3 = y("col3");
        start();
        harness->advance(c.out * 700 + 10);
        EXPECT_EQ(played("MachineFailed"), failed + 1);
        screenview::puzzleAt(145)->getHint();  // nothing during a run
        EXPECT_EQ(slots(), c.slots);
        harness->advance(2000 + c.out * 320 - 20);
        start();  // still running: ignored
        EXPECT_EQ(played("MachineFailed"), failed + 1);
        EXPECT_EQ(played("SlidingMetalBarPuzzleShortLouder"), back + c.out);
        harness->advance(320);
        EXPECT_DOUBLE_EQ(x("row1"), row1);
        EXPECT_DOUBLE_EQ(y("col3"), col3);
        start();  // the run has ended: a new one starts
        harness->advance(c.out * 700 + 10);
        EXPECT_EQ(played("MachineFailed"), failed + 2);
        EXPECT_EQ(state("sewer_barpzl"), "closed");
        leaveScreen();
    }
}

TEST_F(BarLockTest, ADroppedTokenLandsOnTheNearestSlotAndSwaps) {
    enter();
    const double slot4x = x("pos2"), slot4y = y("pos2");  // token 2 stands on slot 4
    const double slot8x = x("pos1"), slot8y = y("pos1");
    dragToken(1, slot4x + 5, slot4y - 5);
    EXPECT_EQ(slots(), "4 8 7 3 1 2 5 6");
    EXPECT_DOUBLE_EQ(x("pos1"), slot4x);
    EXPECT_DOUBLE_EQ(x("pos2"), slot8x);
    EXPECT_DOUBLE_EQ(y("pos2"), slot8y);
    dragToken(1, slot4x + 3, slot4y);  // back on its own slot: nothing else moves
    EXPECT_EQ(slots(), "4 8 7 3 1 2 5 6");
    EXPECT_EQ(played("TurnPuzzleElement"), 2u);
    dragToken(3, -5000, 5000);  // far outside: the nearest slot is 1 (bottom left), token 5's
    EXPECT_EQ(slots(), "4 8 1 3 7 2 5 6");
}

TEST_F(BarLockTest, HintsSwapOneTokenAtATimeUntilTheOrderIsRight) {
    enter();
    auto& puzzle = *screenview::puzzleAt(145);
    puzzle.getHint();
    EXPECT_EQ(slots(), "4 8 7 3 1 2 5 6");
    puzzle.getHint();  // during the glide: nothing
    EXPECT_EQ(slots(), "4 8 7 3 1 2 5 6");
    int presses = 1;
    for (; slots() != kTarget && presses < 10; ++presses) {
        harness->advance(510);
        puzzle.getHint();
    }
    EXPECT_LE(presses, 7);
    harness->advance(510);
    puzzle.getHint();
    EXPECT_EQ(slots(), kTarget);
    start();
    harness->advance(8 * 700 + 10);
    EXPECT_EQ(state("sewer_barpzl"), "open");
}

TEST_F(BarLockTest, TheTargetWithTwoNeighbouringStepsSwappedJoltsWhereTheOrderBreaks) {
    struct Case {
        const char* slots;
        size_t out;  // bars out before the jolt
    };
    // Tokens k and k + 1 of the target swapped: the bar taken out of turn still waits for the other.
    const Case cases[] = {
        {"7 4 3 5 2 6 1 8", 0},  // "col3" before "row1"
        {"4 3 7 5 2 6 1 8", 1},  // "row2" before "col3"
        {"4 7 5 3 2 6 1 8", 2},  // "col1" before "row2"
        {"4 7 3 2 5 6 1 8", 3},  // "row3" before "col1"
        {"4 7 3 5 6 2 1 8", 4},  // "col2" before "row3"
        {"4 7 3 5 2 1 6 8", 5},  // "row4" before "col2"
        {"4 7 3 5 2 6 8 1", 6},  // "col4" before "row4"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        writeNewGame();
        enter(c.slots);
        start();
        for (int i = 0; i < 40; ++i) {  // past the whole run and its wind-back
            harness->advance(300);
            freeEffectChannels();
        }
        EXPECT_EQ(played("SlidingMetalBarPuzzleLouder"), c.out);
        EXPECT_EQ(played("MachineFailed"), 1u);
        EXPECT_EQ(played("SlidingMetalBarPuzzleShortLouder"), c.out);
        EXPECT_EQ(state("sewer_barpzl"), "closed");
        EXPECT_EQ(state("scene"), "145");
        leaveScreen();
        harness->audioCalls.clear();
    }
}

}  // namespace
