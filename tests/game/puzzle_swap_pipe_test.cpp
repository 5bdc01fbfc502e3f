// The swap boards of 7 and 158, the pipe tiles of 22 and the knob grid of 225: what a save can hold
// that a play script cannot set, and the timing of the electric box's moves, on the virtual clock.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class SwapPipeTest : public LocationsTest {
protected:
    SwapPipeTest() { writeNewGame(); }
    engine::GroupRef view(int location) { return screenview::puzzleAt(location)->view(); }
    void tapId(int location, const std::string& id) {
        const auto o = objectById(view(location), id);
        ASSERT_TRUE(o) << id;
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
};

// A save whose plates or tiles are no arrangement of the board's pieces starts the board over.
TEST_F(SwapPipeTest, ASavedBoardThatIsNoArrangementStartsOverFromANewGame) {
    struct Case {
        int location;
        StateList states;
        std::vector<std::pair<std::string, std::string>> after;
    };
    const Case cases[] = {
        {7, {{"electricbox", "open"}, {"ebox_plate2", "4"}}, {{"ebox_plate1", "4"}, {"ebox_plate2", "1"}}},
        {7, {{"electricbox", "open"}, {"ebox_plate3", "9"}}, {{"ebox_plate3", "2"}, {"ebox_plate5", "7"}}},
        {158, {{"fishingbox_dial4", "-1"}}, {{"fishingbox_dial4", "4"}}},
        {158, {{"fishingbox_dial2", "1"}}, {{"fishingbox_dial1", "1"}, {"fishingbox_dial2", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        writeNewGame();
        enterAt(c.location, c.states);
        settle();
        for (const auto& [key, value] : c.after) EXPECT_EQ(state(key), value) << key;
        leaveScreen();
        harness->advance(100);
    }
    writeNewGame();
    enterAt(22, {{"keg", "open"}, {"keg_0", "45"}});
    settle();
    EXPECT_TRUE(objectById(view(22), "keg_0_img_0"));  // a tile angle outside the four shows a new game's
}

TEST_F(SwapPipeTest, ElectricBoxMovesTakeThreeHundredAndFiftyMsANeighbourUpToSixHundredEndToEnd) {
    enterAt(7, {{"electricbox", "open"}});
    settle();
    const auto plate = [&](int i) { return objectById(view(7), "plate" + std::to_string(i)); };
    const double slot1 = plate(2)->x, slot4 = plate(1)->x;
    // Slot 1 (plate 2) with slot 2 (plate 3): neighbours, 350 ms.
    tapId(7, "plate1_button");
    harness->advance(250);
    tapId(7, "plate2_button");
    harness->advance(340);
    EXPECT_NE(plate(3)->x, slot1);
    harness->advance(20);
    EXPECT_DOUBLE_EQ(plate(3)->x, slot1);
    EXPECT_EQ(state("ebox_plate3"), "1");
    // Slot 1 (plate 3) with slot 7 (plate 5): 600 ms; a tap during the move does nothing.
    tapId(7, "plate1_button");
    harness->advance(250);
    tapId(7, "plate7_button");
    harness->advance(300);
    tapId(7, "plate4_button");
    harness->advance(290);
    EXPECT_EQ(state("ebox_plate1"), "4");
    harness->advance(20);
    EXPECT_EQ(state("ebox_plate5"), "1");
    EXPECT_DOUBLE_EQ(plate(5)->x, slot1);
    EXPECT_NE(plate(1)->x, slot1);
    EXPECT_DOUBLE_EQ(plate(1)->x, slot4);
}

// A tap stores a knob's state as a number and the new-game table as text: both read the same.
TEST_F(SwapPipeTest, KnobStatesStoredAsNumbersOrTextReadTheSame) {
    data().set("keypad_dial_2", 2);
    data().set("keypad_dial_5", 1);
    enterAt(225, {{"keypad_dial_1", "2"}, {"keypad_dial_3", "2"}, {"keypad_dial_4", "2"}, {"keypad_dial_6", "2"},
                  {"keypad_dial_7", "2"}, {"keypad_dial_8", "1"}, {"keypad_dial_9", "2"}});
    settle();
    EXPECT_DOUBLE_EQ(objectById(view(225), "keypad_dial_5")->rotation, 225);  // state 1 of knob 5
    tapId(225, "keypad_dial_5");
    harness->advance(250);
    EXPECT_DOUBLE_EQ(objectById(view(225), "keypad_dial_5")->rotation, 135);
    EXPECT_EQ(state("portablefencedarea"), "closed");
    tapId(225, "keypad_dial_8");
    EXPECT_EQ(state("portablefencedarea"), "open");
    EXPECT_TRUE(data().get("keypad_dial_8").is_number());
}

}  // namespace
