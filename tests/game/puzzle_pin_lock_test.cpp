// Location 175's pin lock: the order of six presses, the reset of a wrong press, the pick's slides and
// the step hint, on the virtual clock.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class PinLockTest : public LocationsTest {
protected:
    PinLockTest() {
        stopEngine();
        for (const char* s : {"SlidingMetalBarPuzzleShort", "SlidingMetalBarPuzzle",
                              "MetalSliderPuzzleInstant", "Latch_Metal_1"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(175, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(175)->view(); }
    void pressPin(int k) {
        const auto b = objectById(view(), "lockpick_" + std::to_string(k))->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        freeEffectChannels();
    }
    // The press's whole animation: n pins of slide, then 500 ms.
    void pressAndSettle(int k) {
        pressPin(k);
        harness->advance(3 * 200 + 500 + 10);
        freeEffectChannels();
    }
    std::string pins() {
        std::string out;
        for (int k = 1; k <= 4; ++k) out += state("lockpick_" + std::to_string(k));
        return out;
    }
    std::string pinPicture(int k) {
        const auto img =
            std::dynamic_pointer_cast<engine::Image>(objectById(view(), "scene175_pin" + std::to_string(k)));
        return img ? img->file : "";
    }
};

TEST_F(PinLockTest, TheSixPressesInOrderOpenTheDoorAndTheBackButtonLeadsIn) {
    enter();
    for (int k : {2, 1, 3, 2, 4}) pressAndSettle(k);
    EXPECT_EQ(pins(), "2322");
    EXPECT_EQ(state("lockpick_pressed"), "5");
    pressPin(4);
    EXPECT_EQ(state("waterwheel_house"), "unlocked");  // at the press, while its animation runs
    EXPECT_EQ(pins(), "2323");
    harness->advance(2490);
    EXPECT_EQ(state("scene"), "175");
    harness->advance(20);
    EXPECT_EQ(state("scene"), "176");
}

TEST_F(PinLockTest, AWrongPressDropsEveryPinAndTheOrderStartsAgain) {
    enter();
    pressAndSettle(2);
    pressAndSettle(1);
    EXPECT_TRUE(!data().isAutosaveEnabled());
    pressPin(4);  // wrong: the keys drop at once, the picture after the slide and 500 ms
    EXPECT_EQ(pins(), "1111");
    EXPECT_EQ(state("lockpick_pressed"), "0");
    EXPECT_TRUE(data().isAutosaveEnabled());  // the reset's batch leaves it on
    harness->advance(3 * 200);
    EXPECT_EQ(pinPicture(4), "scene175_dial4_2.png");  // it rises like a right press first
    harness->advance(500);
    EXPECT_EQ(played("Latch_Metal_1"), 1u);
    EXPECT_EQ(pinPicture(1), "scene175_dial1_1.png");
    EXPECT_EQ(pinPicture(4), "scene175_dial4_1.png");
    pressAndSettle(1);  // wrong again: the order starts with pin 2
    EXPECT_EQ(state("lockpick_pressed"), "0");
    pressAndSettle(2);
    EXPECT_EQ(state("lockpick_pressed"), "1");
}

TEST_F(PinLockTest, ThePickSlidesByTheDistanceAndPressesWaitForEachOther) {
    enter();
    const auto pick = objectById(view(), "scene175_lockpick");
    const double atPin1 = pick->x;
    pressPin(2);  // one pin: 200 ms, the short slide
    EXPECT_EQ(played("SlidingMetalBarPuzzleShort"), 1u);
    pressPin(1);                           // during the press: nothing
    screenview::puzzleAt(175)->getHint();  // nor a hint
    EXPECT_EQ(state("lockpick_pressed"), "1");
    harness->advance(200);
    EXPECT_GT(pick->x, atPin1);
    EXPECT_EQ(pinPicture(2), "scene175_dial2_2.png");
    harness->advance(510);
    pressPin(4);  // two pins: the long slide, 400 ms
    EXPECT_EQ(played("SlidingMetalBarPuzzle"), 1u);
    harness->advance(1000);
    pressPin(4);  // under the pick: no slide sound, the pick tilts at once
    EXPECT_EQ(played("SlidingMetalBarPuzzle"), 1u);
    EXPECT_EQ(played("SlidingMetalBarPuzzleShort"), 1u);
    harness->advance(80);
    EXPECT_LT(pick->rotation, 0);
    harness->advance(500);
    EXPECT_EQ(pick->rotation, 0);
}

TEST_F(PinLockTest, LeavingKeepsTheOrderAndSixHintsOpenTheDoor) {
    enter();
    for (int k : {2, 1, 3}) pressAndSettle(k);
    leaveScreen();
    enter();
    EXPECT_EQ(pinPicture(2), "scene175_dial2_2.png");
    pressAndSettle(3);  // the fourth of the order is pin 2
    EXPECT_EQ(state("lockpick_pressed"), "0");
    leaveScreen();
    writeNewGame();
    enter();
    for (int i = 0; i < 6; ++i) {
        screenview::puzzleAt(175)->getHint();
        harness->advance(1110);
        freeEffectChannels();
    }
    EXPECT_EQ(state("waterwheel_house"), "unlocked");
    EXPECT_EQ(pins(), "2323");
}

// A saved count on its edges: five presses stored wait for the sixth of the order (pin 4), which opens
// the door; six stored leave no next press, so pin 4 is a wrong press and drops every pin.
TEST_F(PinLockTest, AStoredPressCountResumesTheOrderUpToItsEnd) {
    struct Case {
        const char* pressed;
        bool opens;
    };
    for (const Case& c : {Case{"5", true}, Case{"6", false}}) {
        SCOPED_TRACE(c.pressed);
        writeNewGame();
        enter({{"lockpick_1", "2"},
               {"lockpick_2", "3"},
               {"lockpick_3", "2"},
               {"lockpick_4", c.opens ? "2" : "3"},
               {"lockpick_pressed", c.pressed}});
        pressAndSettle(4);
        EXPECT_EQ(state("waterwheel_house"), c.opens ? "unlocked" : "locked");
        EXPECT_EQ(pins(), c.opens ? "2323" : "1111");
        leaveScreen();
    }
}

}  // namespace
