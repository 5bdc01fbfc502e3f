// Handlers of the mine floor: the ladder lever's socket and its pull, the ladder at 19 with its move,
// and the pick-ups of 23 and 24.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"

namespace handlertest {
namespace {

class MineFloorTest : public HandlerTest {};

// One handler, scene23Lever, carries the whole chain: "lever" goes from "no" to "up" when the
// lever is put in and to "down" when it is pulled, and "ladder" changes only with the pull. Each
// step below starts from the state the step before it left.
TEST_F(MineFloorTest, TheLeverGoesInThenOnePullLowersTheLadderWithTheServoAfter300Ms) {
    enter("23");
    give("pickaxe_item");
    give("ladderlever_item");
    // Both items are held but none is selected, so the bare call gives the hint instead of a
    // refusal.
    sv::scene23Lever(nullptr);
    EXPECT_TRUE(saysText("Something is missing"));
    drop("pickaxe_item", sv::scene23Lever);
    EXPECT_TRUE(saysRefusal());
    EXPECT_EQ(get("lever"), "no");

    // Sounds recorded so far are dropped, so that played() can only be satisfied by the step that
    // follows.
    clearAudio();
    // The lever goes in by selecting it and tapping the hot spot, while the pickaxe above was
    // dropped on the handler.
    select("ladderlever_item");
    ASSERT_TRUE(tapOn("scene23Lever"));
    EXPECT_EQ(get("lever"), "up");
    EXPECT_TRUE(played("PlaceMedium"));
    EXPECT_TRUE(shows(23, "scene23_leverup"));
    EXPECT_FALSE(holds("ladderlever_item"));
    // Putting the lever in must not move the ladder yet; that takes a second tap.
    EXPECT_EQ(get("ladder"), "up");

    clearAudio();
    ASSERT_TRUE(tapOn("scene23Lever"));
    EXPECT_EQ(get("lever"), "down");
    // The state changes at once, only the servo's sound is delayed: silent at 299 ms, heard at 299
    // + 1 = 300.
    EXPECT_EQ(get("ladder"), "down");
    EXPECT_TRUE(played("SwitchOff"));
    EXPECT_FALSE(shows(23, "scene23_leverup"));
    EXPECT_TRUE(shows(23, "scene23_leverdown"));
    advance(299);
    EXPECT_FALSE(played("Servo1"));
    advance(1);
    EXPECT_TRUE(played("Servo1"));

    clearAudio();
    quiet();
    EXPECT_FALSE(sv::scene23Lever(nullptr));  // pulled: nothing more
    EXPECT_FALSE(played("SwitchOff"));
    // With the texts cleared by quiet(), "|" means that no new line came up.
    EXPECT_EQ(mainText(), "|");
}

// The ladder's state decides between speech and the move from 19 to 51, and the handler returns
// true in either case.
TEST_F(MineFloorTest, TheLadderSpeaksWhileUpAndLeadsUpOnceLowered) {
    enter("19");
    EXPECT_TRUE(sv::scene19Motor());
    EXPECT_TRUE(saysText("small motor"));
    EXPECT_TRUE(sv::scene19Ladder());
    EXPECT_TRUE(saysText("has to be lowered"));
    EXPECT_EQ(get("scene"), "19");

    set("ladder", "down");
    // A lowered ladder still uses the tap up while the screen is busy, but neither moves the
    // player nor plays its sound. Clearing the flag is all it takes for the same call to lead to
    // 51.
    sv::screen().busy = true;
    clearAudio();
    EXPECT_TRUE(sv::scene19Ladder());
    EXPECT_EQ(get("scene"), "19");
    EXPECT_FALSE(played("MedalLadder"));
    sv::screen().busy = false;
    EXPECT_TRUE(sv::scene19Ladder());
    EXPECT_TRUE(played("MedalLadder"));
    EXPECT_EQ(get("scene"), "51");
}

TEST_F(MineFloorTest, ThePickaxePadlockAndKeyAreTakenOnceEach) {
    struct Case {
        const char* place;
        const char* name;
        // Kept beside the hot spot's name so that the second attempt can call the handler
        // directly.
        bool (*handler)(const engine::TapEvent*);
        const char* key;
        const char* takenValue;
        const char* picture;
        const char* item;
        const char* sound;
        const char* line;
    };
    set("woodpadlock", "unlocked");
    // The padlock's key starts at "unlocked" and becomes "yes" once it is taken.
    const Case cases[] = {
        {"23", "scene23Pickaxe", sv::scene23Pickaxe, "pickaxe", "yes", "scene23_pickaxe", "pickaxe_item",
         "Object_Metal_Pickup_1", "old mining pickaxe"},
        {"24", "scene24Padlock", sv::scene24Padlock, "woodpadlock", "yes", "scene24_padlock", "padlock_item",
         "PickUpFromDirt", "might come in useful"},
        {"24", "scene24Key", sv::scene24Key, "oldkey", "yes", "scene24_key", "oldkey_item", "PickUpKeys",
         "picked up a key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.place);
        // Cleared after entering, so a sound made by the entry cannot pass for the pick-up's.
        clearAudio();
        // A failed tap ends the whole test, so the later cases do not run either.
        ASSERT_TRUE(tapOn(c.name));
        EXPECT_EQ(get(c.key), c.takenValue);
        EXPECT_TRUE(holds(c.item));
        EXPECT_TRUE(played(c.sound));
        EXPECT_TRUE(saysText(c.line));
        EXPECT_FALSE(shows(std::stoi(c.place), c.picture));
        // With the item already taken, the handler returns false.
        EXPECT_FALSE(c.handler(nullptr));
        leave();
        advance(100);
    }
}

class MineFloorRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The ladder leads up only lowered and idle; the lever's socket takes the lever alone, and a placed
// lever is pulled by any tap or drop.
const Row kMineFloorRows[] = {
    {"19", "ladder=down", nullptr, sv::scene19Ladder, Tap::Uses, "", "scene=51", "+MedalLadder"},
    {"19", "ladder=down busy", nullptr, sv::scene19Ladder, Tap::Uses, "", "scene=19", "-MedalLadder"},
    {"19", "ladder=up", nullptr, sv::scene19Ladder, Tap::Uses, "The ladder has to be lowered", "scene=19"},
    {"19", "ladder=up busy", nullptr, sv::scene19Ladder, Tap::Uses, "The ladder has to be lowered",
     "scene=19"},
    {"23", "lever=yes", "ladderlever_item", sv::scene23Lever, Tap::Passes, "", "lever=up ladder=up",
     "+PlaceMedium", "+scene23_leverup", Kept::No},
    {"23", "lever=no", "ladderlever_item", sv::scene23Lever, Tap::Passes, "", "lever=up ladder=up",
     "+PlaceMedium", "+scene23_leverup", Kept::No},
    {"23", "lever=yes", "wrench_item", sv::scene23Lever, Tap::Passes, kRefusal, "lever=yes", "-PlaceMedium",
     "-scene23_leverup", Kept::Yes},
    {"23", "lever=yes", nullptr, sv::scene23Lever, Tap::Passes, "Something is missing here", "lever=yes"},
    {"23", "lever=up", nullptr, sv::scene23Lever, Tap::Passes, "", "lever=down ladder=down", "+SwitchOff",
     "-scene23_leverup +scene23_leverdown"},
    {"23", "lever=up", "wrench_item", sv::scene23Lever, Tap::Passes, "", "lever=down ladder=down",
     "+SwitchOff", nullptr, Kept::Yes},
    {"23", "lever=down ladder=down", nullptr, sv::scene23Lever, Tap::Passes, "", "lever=down", "-SwitchOff"},
};

// The rows also pin the order of the checks: a raised ladder speaks even while busy, and a wrench
// is refused at an empty socket but pulls a placed lever and is kept.
TEST_F(MineFloorRowsTest, EachKeyItemAndBusyCaseAloneGivesItsOwnAnswer) { expectRows(kMineFloorRows); }

}  // namespace
}  // namespace handlertest
