// Location 223's garage door controller: levers dragged onto notches, their limits, the open door and
// its tint, and the auto-complete, by synthetic touch streams on the virtual clock.
#include <cmath>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

// Drags levers 1 to 7 of location 223 with synthetic touches and checks the stored notch, the
// drawn position, the sounds and the door state. A test calls enter() first, because that measures
// the track into top and step, which notchY() and nearly every drag distance depend on. pull()
// then takes a lever at its current grip, moves it and lets the clock run until it has settled, so
// state and position can be compared straight afterwards. Tests that loop over cases write a new
// game for each one, so no lever position carries over.
class LeverPanelTest : public LocationsTest {
protected:
    // The sound files are put in place while the engine is stopped, and the new game is written
    // only once it runs again.
    LeverPanelTest() {
        stopEngine();
        for (const char* s : {"TurnPuzzleElement3Instant", "TurnPuzzleElement2Instant", "GarageOpen"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(223, states);
        settle();
        // Five notches divide the track into four gaps, so notch 1 lies at top, notch 3 at top + 2
        // * step and notch 5 at the lower end.
        const auto field = screenview::playAreaRect({0.16461, 1.19557, 0.40924, 1.19333});
        top = field.y;
        step = field.height / 4;
    }
    engine::GroupRef view() { return screenview::puzzleAt(223)->view(); }
    // The grip is the middle of the lever's present bounds, looked up again for every drag, so a
    // moved lever is still hit. leverY() reads the image's own y instead, which is what lines up
    // with notchY().
    engine::Point grip(int k) {
        const auto b = objectById(view(), "garagelever_" + std::to_string(k))->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    double leverY(int k) { return objectById(view(), "garagelever_" + std::to_string(k) + "_img")->y; }
    double notchY(int p) const { return top + (p - 1) * step; }
    // Drags lever k by dy and lets it settle.
    void pull(int k, double dy) {
        const auto from = grip(k);
        harness->drag(from, {from.x, from.y + dy});
        // The stored notch and the resting place are read only after these 250 ms, which give the
        // released lever time to settle.
        harness->advance(250);
        freeEffectChannels();
    }
    std::string lever(int k) { return state("garagelever_" + std::to_string(k)); }
    double top = 0, step = 0;
};

TEST_F(LeverPanelTest, ALetGoLeverSettlesOnTheNearestNotchItsLimitsAllow) {
    struct Case {
        const char* what;
        int lever;
        double steps;  // the finger's travel in notch steps (down is positive)
        const char* notch;
    };
    // New game: 3, 4, 1, 2, 1, 3, 4.
    const Case cases[] = {
        {"lever 1 to the top stops short of the first notch", 1, -5, "2"},
        {"lever 2 to the bottom", 2, 5, "5"},
        {"lever 4 reaches the top", 4, -5, "1"},
        {"lever 7 to the bottom stops short of the last", 7, 5, "4"},
        {"lever 5 to the top", 5, -5, "1"},
        {"lever 2 to the top stops short of the first notch", 2, -5, "2"},
        {"lever 5 to the bottom stops short of the last", 5, 5, "4"},
        {"lever 6 to the bottom stops short of the last", 6, 5, "4"},
        {"lever 3 reaches the bottom", 3, 5, "5"},
        {"exactly halfway goes to the upper notch", 3, 1.5, "2"},
        {"just past halfway goes to the lower", 3, 1.52, "3"},
        {"a touch without movement stays", 6, 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeNewGame();
        enter();
        // Sounds are counted from here, so each case expects exactly one grab and one release,
        // even for the touch that moves nothing.
        const size_t grabs = played("TurnPuzzleElement3Instant"), lets = played("TurnPuzzleElement2Instant");
        pull(c.lever, c.steps * step);
        EXPECT_EQ(lever(c.lever), c.notch);
        EXPECT_NEAR(leverY(c.lever), notchY(std::stoi(c.notch)), 1e-6);
        EXPECT_EQ(played("TurnPuzzleElement3Instant"), grabs + 1);
        EXPECT_EQ(played("TurnPuzzleElement2Instant"), lets + 1);
        EXPECT_TRUE(engine::stage().multitouch());
        leaveScreen();
    }
}

TEST_F(LeverPanelTest, ALeverHeldAtItsLimitWaitsForTheFingerToComeBack) {
    enter();
    const auto from = grip(4);  // notch 2
    harness->touch(0, engine::Phase::Began, from.x, from.y);
    EXPECT_FALSE(engine::stage().multitouch());
    // The finger jumps three steps in a single move, so the last place where the lever moved
    // freely is still the starting point, from.y.
    harness->touch(0, engine::Phase::Moved, from.x, from.y - 3 * step);  // one step up, then the limit
    EXPECT_NEAR(leverY(4), notchY(1), 1e-6);
    // The finger comes down most of the way back, but stays above where the lever last moved freely.
    harness->touch(0, engine::Phase::Moved, from.x + 40, from.y - 0.5 * step);
    EXPECT_NEAR(leverY(4), notchY(1), 1e-6);
    harness->touch(0, engine::Phase::Moved, from.x, from.y + 0.4 * step);  // past it: follows again
    // The lever resumes from its limit by the finger's distance past from.y, giving notch 1 plus
    // 0.4 step. Measured from the original grab it would be notch 2 plus 0.4 step. Released there,
    // it is under halfway and returns to notch 1.
    EXPECT_NEAR(leverY(4), notchY(1) + 0.4 * step, 1e-6);
    harness->touch(0, engine::Phase::Ended, from.x, from.y + 0.4 * step);
    harness->advance(250);
    EXPECT_EQ(lever(4), "1");
}

TEST_F(LeverPanelTest, TheLastLeverOnItsMarkOpensTheDoorUnderAFadingTint) {
    // Six levers already stand on their marks; only lever 7 is off, on 4 instead of 2, so the
    // single pull of two steps up completes the set.
    enter({{"garagelever_1", "2"}, {"garagelever_2", "5"}, {"garagelever_3", "3"}, {"garagelever_4", "1"},
           {"garagelever_5", "3"}, {"garagelever_6", "4"}, {"garagelever_7", "4"}});
    pull(7, -2 * step);
    EXPECT_EQ(lever(7), "2");
    EXPECT_EQ(state("garagedoor"), "open");
    EXPECT_EQ(played("GarageOpen"), 1u);
    const auto tint = objectById(view(), "blue_rect_tint");
    ASSERT_TRUE(tint);
    EXPECT_LT(tint->alpha, 0.1);
    // The tint has to be the last child, which draws it over the levers.
    EXPECT_EQ(view()->child(view()->numChildren() - 1), tint);
    harness->advance(5000);
    EXPECT_DOUBLE_EQ(tint->alpha, 1);
    EXPECT_EQ(state("scene"), "223");

    // Solved: every touch speaks the line and moves nothing.
    screenview::resetLabel();
    // Unsolved, this drag would take lever 3 from notch 3 to notch 5. The label was cleared first,
    // so the text found below must come from this touch.
    pull(3, 2 * step);
    EXPECT_EQ(lever(3), "3");
    EXPECT_NEAR(leverY(3), notchY(3), 1e-6);
    EXPECT_NE(mainText().find("garage door open"), std::string::npos);
}

// The door opens only with every lever on its mark: the last lever let go a notch off any of its marks
// keeps it shut, with no sound and no tint.
TEST_F(LeverPanelTest, ALeverLetGoANotchOffItsMarkKeepsTheDoorShut) {
    const char* const kMarks[] = {"2", "5", "3", "1", "3", "4", "2"};
    struct Row {
        const char* what;
        int lever, from, to;  // the last lever dragged, from one notch to another
        bool opens;
    };
    // No row starts its lever on the mark, so the door cannot already be solved on entry and the
    // release alone decides. Lever 1, for instance, goes from 5 to 3, one notch below its mark 2.
    const Row rows[] = {
        {"every lever on its mark", 7, 4, 2, true}, {"lever 1 a notch low", 1, 5, 3, false},
        {"lever 2 a notch high", 2, 2, 4, false},   {"lever 3 a notch high", 3, 1, 2, false},
        {"lever 3 a notch low", 3, 5, 4, false},    {"lever 4 a notch low", 4, 4, 2, false},
        {"lever 5 a notch low", 5, 1, 4, false},    {"lever 6 a notch high", 6, 1, 3, false},
        {"lever 7 a notch high", 7, 3, 1, false},   {"lever 7 a notch low", 7, 1, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        StateList states;
        for (int k = 1; k <= 7; ++k)
            states.push_back(
                {"garagelever_" + std::to_string(k), k == r.lever ? std::to_string(r.from) : kMarks[k - 1]});
        enter(states);
        const size_t opened = played("GarageOpen");
        pull(r.lever, (r.to - r.from) * step);
        EXPECT_EQ(lever(r.lever), std::to_string(r.to));
        EXPECT_EQ(state("garagedoor"), r.opens ? "open" : "closed");
        EXPECT_EQ(played("GarageOpen") - opened, r.opens ? 1u : 0u);
        EXPECT_EQ(objectById(view(), "blue_rect_tint") != nullptr, r.opens);
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(LeverPanelTest, AutoCompleteSetsEveryLeverAndOpensTheDoorOnce) {
    enter();
    auto puzzle = screenview::puzzleAt(223);
    // The levers are checked without advancing the clock, so auto-complete must put them on their
    // notches at once, not glide them there.
    puzzle->autoComplete();
    const char* targets[] = {"2", "5", "3", "1", "3", "4", "2"};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(lever(k), targets[k - 1]);
        EXPECT_NEAR(leverY(k), notchY(std::stoi(targets[k - 1])), 1e-6);
    }
    EXPECT_EQ(state("garagedoor"), "open");
    EXPECT_EQ(played("GarageOpen"), 1u);
    // A repeated call on the solved panel must not play the door sound again.
    puzzle->autoComplete();
    EXPECT_EQ(played("GarageOpen"), 1u);
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "223");

    // Entered again: the stored levers under the full tint.
    leaveScreen();
    // Lever 1 is stored on 4, off its mark 2, while the door is stored open. The door state alone
    // brings the tint back, and the lever is shown where it was stored, not corrected.
    enter({{"garagedoor", "open"}, {"garagelever_1", "4"}});
    EXPECT_NEAR(leverY(1), notchY(4), 1e-6);
    const auto tint = objectById(view(), "blue_rect_tint");
    ASSERT_TRUE(tint);
    EXPECT_DOUBLE_EQ(tint->alpha, 1);
}

}  // namespace
