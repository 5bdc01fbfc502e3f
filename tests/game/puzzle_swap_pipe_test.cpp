// The swap boards of 7 and 158, the pipe tiles of 22 and the knob grid of 225: what a save can hold
// that a play script cannot set, the timing of the electric box's moves, and the boards one piece short
// of finished, on the virtual clock.
#include <array>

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
    double alphaOf(int location, const std::string& id) {
        const auto o = objectById(view(location), id);
        return o ? o->alpha : -1;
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

// The fishing box opens on the finished picture alone: the last swap leaving two tiles exchanged, side
// by side, one above the other or far apart, keeps it shut and starts no go-back.
TEST_F(SwapPipeTest, TheFishingBoxOpensOnlyWhenEverySlotHoldsItsOwnTile) {
    // The finished picture, slot by slot: tiles run down its columns.
    constexpr std::array<int, 15> kFinished = {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14};
    struct Row {
        const char* what;
        int a, b;  // the slots still exchanged after the last swap, -1 for none
    };
    const Row rows[] = {
        {"every tile home", -1, -1},
        {"two tiles side by side in the top row", 0, 1},
        {"two tiles one above the other", 4, 9},
        {"a column's top and bottom tiles", 2, 12},
        {"the last two slots", 13, 14},
        {"the first and the last slot", 0, 14},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        // The last swap is slots 6 and 11, exchanged in the stored board.
        auto slots = kFinished;
        std::swap(slots[6], slots[11]);
        if (r.a >= 0) std::swap(slots[r.a], slots[r.b]);
        StateList states;
        for (int i = 0; i < 15; ++i)
            states.push_back({"fishingbox_dial" + std::to_string(i), std::to_string(slots[i])});
        enterAt(158, states);
        settle();
        tapId(158, "fishingbox_dial6");
        tapId(158, "fishingbox_dial11");
        EXPECT_EQ(state("fishingbox_dial6"), "4");
        EXPECT_EQ(state("fishingbox_dial11"), "5");
        const bool opens = r.a < 0;
        EXPECT_EQ(state("fishing_box"), opens ? "open" : "closed");
        harness->advance(2500);
        EXPECT_EQ(state("scene"), opens ? "157" : "158");
        leaveScreen();
        harness->advance(100);
    }
}

// The electric box: light 2 for plates 1 to 3 in their slots, lights 3 and 4 and the power for all seven;
// the last swap leaving two plates exchanged earns no more than the plates in place allow.
TEST_F(SwapPipeTest, TheElectricBoxLightsOnlyForPlatesInTheirOwnSlots) {
    struct Row {
        const char* what;
        int a, b;  // the slots still exchanged after the last swap, 0 for none
        int c, d;  // the last swap, exchanged in the stored board
        bool second, all;
    };
    const Row rows[] = {
        {"every plate home", 0, 0, 6, 7, true, true},
        {"plates 6 and 7 exchanged", 6, 7, 4, 5, true, false},
        {"plates 4 and 5 exchanged", 4, 5, 6, 7, true, false},
        {"plates 3 and 4 exchanged", 3, 4, 6, 7, false, false},
        {"plates 2 and 3 exchanged", 2, 3, 6, 7, false, false},
        {"plates 1 and 2 exchanged", 1, 2, 6, 7, false, false},
        {"the two end plates exchanged", 1, 7, 4, 5, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        std::array<int, 8> slot = {0, 1, 2, 3, 4, 5, 6, 7};  // of each plate
        std::swap(slot[r.c], slot[r.d]);
        if (r.a > 0) std::swap(slot[r.a], slot[r.b]);
        StateList states = {{"electricbox", "open"}};
        for (int i = 1; i <= 7; ++i)
            states.push_back({"ebox_plate" + std::to_string(i), std::to_string(slot[i])});
        enterAt(7, states);
        settle();
        tapId(7, "plate" + std::to_string(r.c) + "_button");
        harness->advance(250);
        tapId(7, "plate" + std::to_string(r.d) + "_button");
        harness->advance(700);
        EXPECT_EQ(state("ebox_plate" + std::to_string(r.c)), std::to_string(r.c));
        EXPECT_EQ(alphaOf(7, "scene7_light1"), 1);
        EXPECT_EQ(alphaOf(7, "scene7_light2"), r.second ? 1 : 0);
        EXPECT_EQ(alphaOf(7, "scene7_light3"), r.all ? 1 : 0);
        EXPECT_EQ(alphaOf(7, "scene7_light4"), r.all ? 1 : 0);
        EXPECT_EQ(state("electricbox"), r.all ? "complete" : "open");
        leaveScreen();
        harness->advance(100);
    }
}

// The keg drains only with every tile of the run at an accepted angle, judged at the tap on tile 4 (outside
// the run): a tile a quarter or half a turn off keeps it full; a two-way tile at either of its angles and
// a tile outside the run at any angle drain it.
TEST_F(SwapPipeTest, TheKegDrainsOnlyWithEveryTileOfTheRunAtAnAcceptedAngle) {
    // Every tile at an accepted angle (a two-way tile at its first), the tiles outside the run at a new
    // game's angle.
    const char* const kAccepted[30] = {"90",  "270", "0", "180", "270", "90",  "0",   "180", "270", "90",
                                       "180", "0",   "0", "270", "0",   "0",   "180", "180", "90",  "270",
                                       "90",  "270", "0", "180", "0",   "270", "0",   "0",   "270", "270"};
    struct Row {
        const char* what;
        int tile;  // -1: none changed
        const char* angle;
        bool drains;
    };
    const Row rows[] = {
        {"every tile of the run accepted", -1, "", true},
        {"the run's first tile a quarter short", 0, "0", false},
        {"the run's first tile a quarter past", 0, "180", false},
        {"a T a quarter short", 1, "180", false},
        {"a curve half a turn off", 16, "0", false},
        {"the run's last tile a quarter past", 29, "0", false},
        {"a two-way straight at its other angle", 2, "180", true},
        {"a two-way straight a quarter off", 2, "90", false},
        {"the upright two-way straight at its other angle", 9, "270", true},
        {"the upright two-way straight a quarter off", 9, "180", false},
        {"a double a quarter off", 15, "270", false},
        {"a tile outside the run turned", 10, "90", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        StateList states = {{"keg", "open"}};
        for (int k = 0; k < 30; ++k)
            states.push_back({"keg_" + std::to_string(k), k == r.tile ? r.angle : kAccepted[k]});
        enterAt(22, states);
        settle();
        tapId(22, "keg_4");
        EXPECT_EQ(state("keg_4"), "0");
        EXPECT_EQ(state("keg"), r.drains ? "empty" : "open");
        harness->advance(2100);
        EXPECT_EQ(state("scene"), r.drains ? "20" : "22");
        leaveScreen();
        harness->advance(100);
    }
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
