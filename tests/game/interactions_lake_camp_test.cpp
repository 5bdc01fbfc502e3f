// Handlers of the lake, the winter cabin and the camp: the fishing drop held back while busy and the
// key landing on the dock, the photo wall's close-ups by real taps, the paper board closing the bar
// with its last paper, the door that keeps the lockpick during a move, and the thaw's pace. Then one
// table of rows per area (lake, winter cabin, camp): each key, item and busy flag alone, and the line
// or effect each case must give.
#include <memory>
#include <string>

#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

// Scenarios that run several moves in one place and check the state between them, where order and
// elapsed time matter. Cases that need just one drop or tap stand as rows further down.
class LakeCampTest : public HandlerTest {
protected:
    // Enters a place and then clears what entering set off, so a later played() or saysText()
    // answers for the handler under test and not for the arrival. The tests set their state keys
    // before this call, so the place is entered with those keys already in force.
    void enterFresh(const std::string& place) {
        enter(place);
        clearAudio();
        quiet();
    }
    // Reads which close-up a location has open from the "ui_tag" field of its group. A missing
    // field gives "?", which differs from the "nil" that a closed wall carries, so the two cannot
    // be mistaken for each other in a failure. The group is used without a check, so the location
    // must have been entered first.
    static std::string tag(int location) { return sv::locationGroup(location)->fields.text("ui_tag", "?"); }
};

// Makes the same drop twice, with the busy flag as the one difference, and then follows the key
// from the water to the dock and into the bar. The state key changes at the drop, but the picture
// on the dock and the end of the busy time come later, so each stage is checked apart.
TEST_F(LakeCampTest, TheFishingDropIsIgnoredWhileBusyAndTheKeyLandsOnTheDockAfterTheWait) {
    set("fishing_box", "open");
    enterFresh("157");
    give("fishing_rod_string_magnet_item");

    // The flag is raised by hand, as no real move is running in this test. The state key, the item
    // and the picture must then all stay as they were: a drop that changed just one of them could
    // cost the player the rod or the key.
    sv::screen().busy = true;  // a move still running
    drop("fishing_rod_string_magnet_item", sv::scene157KeyInWater);
    EXPECT_EQ(get("water_key"), "inwater");
    EXPECT_TRUE(holds("fishing_rod_string_magnet_item"));
    EXPECT_TRUE(shows(157, "scene157_key_inwater"));
    // Lowered by hand as well. From here on a raised flag can only come from the handler's own
    // work, which the check after the second drop relies on.
    sv::screen().busy = false;

    // The accepted drop does part of its work at once: the state becomes "outwater", the rod
    // leaves the bar and the key's picture leaves the water. The picture on the dock is left to
    // the wait.
    drop("fishing_rod_string_magnet_item", sv::scene157KeyInWater);
    EXPECT_EQ(get("water_key"), "outwater");
    EXPECT_FALSE(holds("fishing_rod_string_magnet_item"));
    EXPECT_FALSE(shows(157, "scene157_key_inwater"));
    EXPECT_TRUE(played("FishingRod"));
    // The handler raised the flag itself, to cover the time until the key lands.
    EXPECT_TRUE(sv::screen().busy);
    // The state already reads "outwater" here, so the pick-up cannot go by the state alone. It has
    // to refuse while the flag is up, or the key could be taken before it is seen on the dock. The
    // handler is called directly because there is no picture to tap yet.
    EXPECT_FALSE(sv::scene157KeyOutWater(nullptr));  // not landed yet
    EXPECT_EQ(get("water_key"), "outwater");

    // The two advances bracket the landing: nothing on the dock after 1150 ms, the key there after
    // 1150 + 100 = 1250 ms. A change to the wait that leaves this window fails one of the two
    // picture checks.
    advance(1150);
    EXPECT_FALSE(shows(157, "scene157_key_outwater"));
    advance(100);
    EXPECT_TRUE(shows(157, "scene157_key_outwater"));
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_TRUE(played("PlaceMetalShort"));
    // The tap is asserted, not just expected, because the checks after it mean nothing if it
    // reached no handler. It gets through now that the landing has lowered the busy flag.
    ASSERT_TRUE(tapOn("scene157KeyOutWater"));
    EXPECT_EQ(get("water_key"), "yes");
    EXPECT_TRUE(holds("waterkey_item"));
    EXPECT_FALSE(shows(157, "scene157_key_outwater"));
}

// Goes through the wall's two modes, the plain view and an open close-up, and shows that the same
// spot on the screen answers differently in each. The paper is tried three times: by a tap in a
// close-up, by a direct call in a close-up, and by a tap on the plain wall, which alone takes it.
TEST_F(LakeCampTest, PhotoCloseUpsOpenUnderTheWallsSpotsAndKeepThePaperUntilClosed) {
    enterFresh("170");
    ASSERT_TRUE(tapOn("scene170Photo2"));  // through the close-up spots, idle in the wall view
    EXPECT_EQ(tag(170), "photo2");
    EXPECT_TRUE(shows(170, "scene170_photo2"));
    EXPECT_TRUE(shows(170, "scene170_photo2_text"));
    // The close-up replaces the wall picture instead of lying over it, so the base must be gone
    // while the photo and its text are shown.
    EXPECT_FALSE(shows(170, "scene170_base"));
    EXPECT_TRUE(played("PaperPickup2"));

    ASSERT_TRUE(tapOn("scene170Paper"));  // outside the photo: closes, takes nothing
    EXPECT_EQ(get("paper1"), "no");
    // Closing puts the tag back to "nil". The handlers tell the plain wall from a close-up by this
    // tag, so a stale "photo2" would keep the paper out of reach.
    EXPECT_EQ(tag(170), "nil");
    EXPECT_TRUE(shows(170, "scene170_base"));
    EXPECT_FALSE(shows(170, "scene170_photo2"));
    EXPECT_FALSE(shows(170, "scene170_photo2_text"));

    ASSERT_TRUE(tapOn("scene170Photo3"));
    // A tap on the photo itself gives the line about it and leaves it open, unlike the tap outside
    // it above. The tag is still "photo3" afterwards.
    ASSERT_TRUE(tapOn("scene170PhotoForeground"));
    EXPECT_TRUE(saysText("men who used to live here"));
    EXPECT_EQ(tag(170), "photo3");
    // Called directly, which skips the spots that lie in front during a close-up. This tests the
    // paper handler's own guard; the tap further up was answered before it could take the paper.
    sv::scene170Paper(nullptr);  // in a close-up the paper stays
    EXPECT_EQ(get("paper1"), "no");
    // Returns true because a close-up was open to be closed; on the plain wall the same handler
    // lets the tap pass. Without this step the next tap on the paper would again meet a close-up.
    EXPECT_TRUE(sv::scene170PhotoBackground(nullptr));

    ASSERT_TRUE(tapOn("scene170Paper"));
    EXPECT_EQ(get("paper1"), "yes");
    EXPECT_TRUE(holds("paper1_item"));
    EXPECT_FALSE(shows(170, "scene170_paper1"));
}

// The paper board's puzzle: each paper laid on it takes a place on the board.
class BoardSpy : public puzzles::StandInPuzzle {
public:
    // The name given to the base is the same as the field under which the test hangs the spy on
    // the location's group.
    BoardSpy() : StandInPuzzle("scene173Puzzle") {}
    // Stores a fixed position under the paper's own key: for n = 4, "paper4" becomes "0.25_0.05".
    // Finding that exact value afterwards shows that the drop reached the board with the right
    // number. A pair of numbers means a paper lies on the board, while "yes" means it is still
    // carried.
    void scene173AddPaper(int n) override { sv::setState("paper" + std::to_string(n), "0.25_0.05"); }
};

// Drops the fourth paper on a board that holds either two or three others. Whether the bar closes
// depends on the papers still to be placed, not on which paper was dropped.
TEST_F(LakeCampTest, TheLastPaperOnTheBoardClosesTheBarAnEarlierOneLeavesItOpen) {
    // One board before the drop and the bar expected after it. Just paper3 varies; the other
    // papers are the same in both cases.
    struct Case {
        const char* paper3;
        bool barOpenAfter;
    };
    // With paper3 at "yes", papers 1, 2 and 4 end up placed and one is still carried, so the bar
    // stays open for it. With paper3 at "0.5_0.5", paper 4 is the last of the four and the bar
    // closes.
    for (const Case c : {Case{"yes", true}, Case{"0.5_0.5", false}}) {
        set("paper1", "0.1_0.1");
        set("paper2", "0.2_0.2");
        set("paper3", c.paper3);
        set("paper4", "yes");
        enterFresh("173");
        // The spy is stored on the location's group, so it can go in only once the place is
        // entered, and it has to be there before the drop that writes through it. The reference
        // shares ownership, which keeps the spy alive after this statement.
        sv::locationGroup(173)->fields.set("scene173Puzzle",
                                           puzzles::PuzzleRef(std::make_shared<BoardSpy>()));
        give("paper4_item");
        // Makes sure the bar is open before the drop. Mind the name: in this test a true
        // getInventoryHidden() stands for an open bar, so the toggle runs when it is false, and
        // the check below compares it straight with barOpenAfter.
        if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
        // Gives the toggle time to run, so that the drop does not fall into the bar's own
        // movement.
        advance(400);
        drop("paper4_item", sv::scene173PaperBoard);
        EXPECT_EQ(get("paper4"), "0.25_0.05");
        EXPECT_FALSE(holds("paper4_item"));
        EXPECT_EQ(sv::inventory().getInventoryHidden(), c.barOpenAfter) << "paper3 " << c.paper3;
        // Leaves the place so that the second case enters it anew, with its own paper3 and its own
        // spy.
        leave();
    }
}

// Placing the lockpick and moving through the door belong together. If a drop during another move
// took the item, the lockpick would be gone from the bar with no move to show for it.
TEST_F(LakeCampTest, TheLockpickStaysInTheBarWhenDroppedOnTheDoorDuringAMove) {
    enterFresh("174");
    give("lockpick_item");
    sv::screen().busy = true;
    drop("lockpick_item", sv::scene174Door);
    // The test does not set this key itself, so the check rules out "placed" instead of naming the
    // value it should have.
    EXPECT_NE(get("lockpick"), "placed");
    EXPECT_TRUE(holds("lockpick_item"));
    sv::screen().busy = false;
    drop("lockpick_item", sv::scene174Door);
    EXPECT_EQ(get("lockpick"), "placed");
    EXPECT_FALSE(holds("lockpick_item"));
    // The state changes at the drop, but the move to the next place takes time, so it is run to
    // its end before the scene is read. The scene is 175 because the house is not unlocked; the
    // rows below show 176 for an unlocked one.
    settle();
    EXPECT_EQ(get("scene"), "175");
}

// Ice and snow start fading together when the fire is lit, each at a steady rate of its own.
// Sampling at three moments catches a wrong duration for either, as well as a fade that is not
// linear.
TEST_F(LakeCampTest, LightingTheFireThawsIceOverSixSecondsAndSnowOverFourAndAHalf) {
    set("firewood", "placed");
    set("lighter_fluid", "placed");
    enterFresh("185");
    give("matches_item");
    // Both keys must read "placed" for the matches to work: on laid wood without the fluid poured,
    // the fire does not catch and the matches stay in the bar.
    drop("matches_item", sv::scene185Fireplace);
    EXPECT_EQ(get("firewood"), "ignite");
    EXPECT_FALSE(shows(185, "scene185_wood_sprayed"));
    EXPECT_TRUE(shows(185, "scene185_fire"));
    // At 3000 ms the ice is at 1 - 3000/6000 = 0.5 and the snow at 1 - 3000/4500, about 0.33. The
    // tolerance of 0.02 leaves room for the size of a time step.
    advance(3000);
    EXPECT_NEAR(alphaOf(185, "scene185_ice"), 0.5, 0.02);
    EXPECT_NEAR(alphaOf(185, "scene185_snow"), 1 - 3000.0 / 4500, 0.02);
    // Now at 4600 ms, just past the snow's 4500, so the snow is exactly 0. The ice is at about 1 -
    // 4600/6000 = 0.23 and must still be visible.
    advance(1600);
    EXPECT_DOUBLE_EQ(alphaOf(185, "scene185_snow"), 0);
    EXPECT_GT(alphaOf(185, "scene185_ice"), 0);
    // At 6100 ms the ice is past its 6000 as well.
    advance(1500);
    EXPECT_DOUBLE_EQ(alphaOf(185, "scene185_ice"), 0);  // faded, still in the group
}

// ---- each key and item alone, from the handlers' rules -------------------------------------------

class LakeCampRowsTest : public RowTest {};

// The shore by the season, held by the busy flag only in winter; the pond by the item (only the rod
// with line and magnet fishes); the dock by the key and the busy flag; the firewood box by its lid and
// its wood, a wrong item refused only while the lid is nailed.
const Row kLakeRows[] = {
    {"156", "season=summer", nullptr, sv::scene156Shore, Tap::Uses, "nice place to relax", "scene=156"},
    {"156", "season=summer busy", nullptr, sv::scene156Shore, Tap::Uses, "nice place to relax", "scene=156"},
    {"156", "season=winter", nullptr, sv::scene156Shore, Tap::Uses, {}, "scene=181"},
    {"156", "season=winter busy", nullptr, sv::scene156Shore, Tap::Passes, "", "scene=156"},

    {"157", "fishing_box=open water_key=inwater", "fishingrod_string_item", sv::scene157KeyInWater, Tap::Uses,
     "something in the pond", "water_key=inwater", "-FishingRod", "+scene157_key_inwater", Kept::Yes},
    {"157", "fishing_box=open water_key=inwater", "string_magnet_item", sv::scene157KeyInWater, Tap::Uses,
     "something in the pond", "water_key=inwater", "-FishingRod", "+scene157_key_inwater", Kept::Yes},
    {"157", "fishing_box=open water_key=inwater", "fishingrod_item", sv::scene157KeyInWater, Tap::Uses,
     "something in the pond", "water_key=inwater", "-FishingRod", "+scene157_key_inwater", Kept::Yes},
    {"157", "fishing_box=open water_key=inwater", nullptr, sv::scene157KeyInWater, Tap::Uses,
     "something in the pond", "water_key=inwater"},
    {"157", "fishing_box=open water_key=outwater", "fishing_rod_string_magnet_item", sv::scene157KeyInWater,
     Tap::Passes, "", "water_key=outwater", "-FishingRod", nullptr, Kept::Yes},
    {"157", "fishing_box=open water_key=inwater", "fishing_rod_string_magnet_item", sv::scene157KeyInWater,
     Tap::Uses, "", "water_key=outwater", "+FishingRod +PlaceMetalShort",
     "-scene157_key_inwater +scene157_key_outwater", Kept::No, 1300},

    {"157", "fishing_box=open water_key=outwater", nullptr, sv::scene157KeyOutWater, Tap::Uses,
     "very rusty key", "water_key=yes", "+PickUpKeys2", "-scene157_key_outwater"},
    {"157", "fishing_box=open water_key=outwater busy", nullptr, sv::scene157KeyOutWater, Tap::Passes, "",
     "water_key=outwater", "-PickUpKeys2", "+scene157_key_outwater"},
    {"157", "fishing_box=open water_key=inwater", nullptr, sv::scene157KeyOutWater, Tap::Passes, "",
     "water_key=inwater", "-PickUpKeys2"},

    {"162", "firewood_box=closed", "crowbar_item", sv::scene162BoxLid, Tap::Uses, "",
     "firewood_box=open firewood=no", "+remove_wooden_barricade",
     "-scene162_closed +scene162_open +scene162_wood", Kept::No},
    {"162", "firewood_box=closed", "wrench_item", sv::scene162BoxLid, Tap::Uses, kRefusal,
     "firewood_box=closed", "-remove_wooden_barricade", "+scene162_closed", Kept::Yes},
    {"162", "firewood_box=closed", nullptr, sv::scene162BoxLid, Tap::Uses, "wooden lid is nailed closed",
     "firewood_box=closed"},
    {"162", "firewood_box=open firewood=no", nullptr, sv::scene162BoxLid, Tap::Uses, "seems dry enough",
     "firewood=yes", "+PickUpFirewood", "-scene162_wood"},
    {"162", "firewood_box=open firewood=no", "wrench_item", sv::scene162BoxLid, Tap::Uses, "seems dry enough",
     "firewood=yes", nullptr, nullptr, Kept::Yes},
    {"162", "firewood_box=open firewood=yes", nullptr, sv::scene162BoxLid, Tap::Uses, "any more firewood",
     "firewood=yes", "-PickUpFirewood"},
    {"162", "firewood_box=open firewood=placed", "crowbar_item", sv::scene162BoxLid, Tap::Uses,
     "any more firewood", "firewood=placed", nullptr, nullptr, Kept::Yes},
};

// A row gives the place, the keys to set (with "busy" for the flag), the item dropped or null for
// a tap, the handler and what must follow; "+" and "-" mark sounds and pictures that must or must
// not be there. The 1300 in the row for the complete rod is a wait in milliseconds: the key lands
// between 1150 and 1250 ms, so a shorter one would miss the picture on the dock and the landing
// sound.
TEST_F(LakeCampRowsTest, TheLakesHandlersAnswerEachKeyAndItemAlone) { expectRows(kLakeRows); }

// The crowbar opens the box of the season it is used in.
TEST_F(LakeCampRowsTest, ThePriedBoxShowsTheOpenBoxAndWoodOfTheSeason) {
    // The season and the two picture files the pried box must show in it.
    struct Case {
        const char* season;
        const char* box;
        const char* wood;
    };
    // The picture ids are the same in both seasons and just the files behind them differ, so a
    // check that the ids are shown would pass with the wrong season's art.
    for (const Case c : {Case{"summer", "scene162_open.png", "scene162_wood.png"},
                         Case{"winter", "scene162_winter_open.png", "scene162_winter_wood.png"}}) {
        // Names the season in a failure, as both passes run through the same checks.
        SCOPED_TRACE(c.season);
        set("season", c.season);
        enter("162");
        give("crowbar_item");
        drop("crowbar_item", sv::scene162BoxLid);
        // Gives the file behind a picture id. An id that is absent, or that is not an image,
        // yields "none", so the check fails with a readable difference instead of a null access.
        const auto file = [](const char* id) {
            const auto picture =
                std::dynamic_pointer_cast<engine::Image>(sv::objectById(sv::locationGroup(162), id));
            return picture ? picture->file : std::string("none");
        };
        EXPECT_EQ(file("scene162_open"), c.box);
        EXPECT_EQ(file("scene162_wood"), c.wood);
        // The crowbar has left the lid "open", and an open box answers about its wood whatever is
        // dropped on it. The place is therefore left and the lid set back to "closed", so that the
        // next season has a lid to pry.
        leave();
        advance(100);
        set("firewood_box", "closed");
    }
}

// The photo wall's close-ups by the tag, the paper by its key and the tag, the room of 167 by the
// season and the waking, the board by which papers are still to place (a wrong item never refused),
// each paper with its own sound, the door of 174 by its lock, the lockpick, the item and the busy flag,
// and the wheel's doors and tent by their keys.
const Row kWinterCabinRows[] = {
    {"167", "season=winter is_dreaming=no", nullptr, sv::scene167Window, Tap::Uses,
     "slept through the night"},
    {"167", "season=summer is_dreaming=no", nullptr, sv::scene167Window, Tap::Passes, ""},
    {"167", "season=winter is_dreaming=yes", nullptr, sv::scene167Window, Tap::Passes, ""},
    {"167", "season=summer is_dreaming=yes", nullptr, sv::scene167Window, Tap::Passes, ""},
    {"167", "season=winter", nullptr, sv::scene167Supplies, Tap::Uses, "clay pots"},
    {"167", "season=summer", nullptr, sv::scene167Supplies, Tap::Passes, ""},

    {"170", "paper1=no", nullptr, sv::scene170Paper, Tap::Uses, "torn piece of paper", "paper1=yes",
     "+pick_up_paper", "-scene170_paper1"},
    {"170", "paper1=no", nullptr, sv::scene170Paper, Tap::Uses, "", "paper1=no", "-pick_up_paper",
     "+scene170_paper1", Kept::Any, 0, sv::scene170Photo1},
    {"170", "paper1=yes", nullptr, sv::scene170Paper, Tap::Uses, "", "paper1=yes", "-pick_up_paper"},
    {"170", "", nullptr, sv::scene170PhotoForeground, Tap::Uses, "This place looks familiar", nullptr,
     nullptr, nullptr, Kept::Any, 0, sv::scene170Photo1},
    {"170", "", nullptr, sv::scene170PhotoForeground, Tap::Uses, "small encampment, somewhere farther inland",
     nullptr, nullptr, nullptr, Kept::Any, 0, sv::scene170Photo2},
    {"170", "", nullptr, sv::scene170PhotoForeground, Tap::Uses, "men who used to live here", nullptr,
     nullptr, nullptr, Kept::Any, 0, sv::scene170Photo3},
    {"170", "", nullptr, sv::scene170PhotoForeground, Tap::Passes, ""},
    {"170", "", nullptr, sv::scene170Photo2, Tap::Passes, "", nullptr, "-PaperPickup2",
     "+scene170_photo1 -scene170_photo2", Kept::Any, 0, sv::scene170Photo1},
    {"170", "", nullptr, sv::scene170PhotoBackground, Tap::Passes, "", nullptr, nullptr, "+scene170_base"},

    {"172", "coat=no", nullptr, sv::scene172Coat, Tap::Uses, "will keep me warm", "coat=yes",
     "+pick_up_clothing", "-scene172_coat"},
    {"172", "coat=yes", nullptr, sv::scene172Coat, Tap::Uses, "nothing else I need here", "coat=yes",
     "-pick_up_clothing"},

    {"173", "paper1=no paper2=no paper3=no paper4=no", nullptr, sv::scene173PaperBoard, Tap::Uses,
     "some papers missing"},
    {"173", "paper1=yes paper2=yes paper3=yes paper4=yes", nullptr, sv::scene173PaperBoard, Tap::Uses,
     "some papers missing"},
    {"173", "paper1=0.1_0.1 paper2=0.2_0.2 paper3=0.3_0.3 paper4=no", nullptr, sv::scene173PaperBoard,
     Tap::Uses, "some papers missing"},
    {"173", "paper1=0.1_0.1 paper2=0.2_0.2 paper3=0.3_0.3 paper4=yes", "wrench_item", sv::scene173PaperBoard,
     Tap::Uses, "some papers missing", "paper4=yes", nullptr, nullptr, Kept::Yes},
    {"173", "paper1=0.1_0.1 paper2=0.2_0.2 paper3=0.3_0.3 paper4=0.4_0.4", nullptr, sv::scene173PaperBoard,
     Tap::Uses, ""},
    {"173", "paper1=0.1_0.1 paper2=0.2_0.2 paper3=0.3_0.3 paper4=0.4_0.4", "wrench_item",
     sv::scene173PaperBoard, Tap::Uses, "", nullptr, nullptr, nullptr, Kept::Yes},
    {"173",
     "paper1=yes",
     "paper1_item",
     sv::scene173PaperBoard,
     Tap::Uses,
     {},
     "paper1=0.25_0.05",
     "+PaperPickup -PaperPickup2 -pick_up_paper",
     nullptr,
     Kept::No},
    {"173",
     "paper2=yes",
     "paper2_item",
     sv::scene173PaperBoard,
     Tap::Uses,
     {},
     "paper2=0.25_0.05",
     "+PaperPickup2 -PaperPickup -pick_up_paper",
     nullptr,
     Kept::No},
    {"173",
     "paper3=yes",
     "paper3_item",
     sv::scene173PaperBoard,
     Tap::Uses,
     {},
     "paper3=0.25_0.05",
     "+pick_up_paper -PaperPickup -PaperPickup2",
     nullptr,
     Kept::No},
    {"173",
     "paper4=yes",
     "paper4_item",
     sv::scene173PaperBoard,
     Tap::Uses,
     {},
     "paper4=0.25_0.05",
     "+PaperPickup -PaperPickup2 -pick_up_paper",
     nullptr,
     Kept::No},

    {"174", "waterwheel_house=locked lockpick=no", nullptr, sv::scene174Door, Tap::Uses,
     "locking mechanism doesn't look very complex", "scene=174"},
    {"174", "waterwheel_house=locked lockpick=yes", "wrench_item", sv::scene174Door, Tap::Uses, kRefusal,
     "scene=174 lockpick=yes", nullptr, nullptr, Kept::Yes},
    {"174", "waterwheel_house=locked lockpick=yes", "waterkey_item", sv::scene174Door, Tap::Uses,
     "The key doesn't fit in this door", "scene=174", nullptr, nullptr, Kept::Yes},
    {"174",
     "waterwheel_house=locked lockpick=yes",
     "lockpick_item",
     sv::scene174Door,
     Tap::Uses,
     {},
     "lockpick=placed scene=175",
     nullptr,
     nullptr,
     Kept::No},
    {"174", "waterwheel_house=locked lockpick=yes busy", "lockpick_item", sv::scene174Door, Tap::Uses, "",
     "lockpick=yes scene=174", nullptr, nullptr, Kept::Yes},
    {"174", "waterwheel_house=locked lockpick=placed", nullptr, sv::scene174Door, Tap::Uses, {}, "scene=175"},
    {"174",
     "waterwheel_house=locked lockpick=placed",
     "waterkey_item",
     sv::scene174Door,
     Tap::Uses,
     {},
     "scene=175",
     nullptr,
     nullptr,
     Kept::Yes},
    {"174", "waterwheel_house=locked lockpick=placed busy", nullptr, sv::scene174Door, Tap::Uses, "",
     "scene=174"},
    {"174",
     "waterwheel_house=unlocked lockpick=placed",
     nullptr,
     sv::scene174Door,
     Tap::Uses,
     {},
     "scene=176",
     "+Wood_Door_Open_3"},
    {"174",
     "waterwheel_house=unlocked lockpick=placed",
     "waterkey_item",
     sv::scene174Door,
     Tap::Uses,
     {},
     "scene=176",
     nullptr,
     nullptr,
     Kept::Yes},
    {"174", "waterwheel_house=unlocked lockpick=placed busy", nullptr, sv::scene174Door, Tap::Uses, "",
     "scene=174", "-Wood_Door_Open_3"},

    {"176", "waterwheel=up", nullptr, sv::scene176Door, Tap::Passes, "has no handle", "scene=176",
     "-SqueakyDoor"},
    {"176", "waterwheel=down", nullptr, sv::scene176Door, Tap::Passes, {}, "scene=193", "+SqueakyDoor"},
    {"176", "waterwheel=down busy", nullptr, sv::scene176Door, Tap::Passes, "", "scene=176", "-SqueakyDoor"},
    {"177", "waterwheel=up", nullptr, sv::scene177Wheel, Tap::Passes, "no power in this place"},
    {"177", "waterwheel=down", nullptr, sv::scene177Wheel, Tap::Passes, ""},

    {"179", "sleeping_bag=no", nullptr, sv::scene179Bed, Tap::Uses, "", "sleeping_bag=moved",
     "+pick_up_clothing", "+scene179_moved +scene179_paper -scene179_base"},
    {"179", "sleeping_bag=moved", nullptr, sv::scene179Bed, Tap::Passes, "", "sleeping_bag=moved",
     "-pick_up_clothing"},
    {"179", "sleeping_bag=no paper4=no", nullptr, sv::scene179Paper, Tap::Passes, "", "paper4=no",
     "-pick_up_paper"},
    {"179", "sleeping_bag=moved paper4=no", nullptr, sv::scene179Paper, Tap::Uses, "torn piece of paper",
     "paper4=yes", "+pick_up_paper", "-scene179_paper"},
    {"179", "sleeping_bag=moved paper4=yes", nullptr, sv::scene179Paper, Tap::Passes, "", "paper4=yes",
     "-pick_up_paper"},
};

// Tap::Passes speaks of the handler's return value, not of its effect: the door of 176 passes the
// tap and still moves to 193 once the wheel is down. In the reverse case, the door of 174 uses a
// tap while busy yet changes nothing. A handler at the end of a row runs first, as scene170Photo1
// does to open a close-up before the paper is tried.
TEST_F(LakeCampRowsTest, TheWinterCabinsHandlersAnswerEachKeyAndItemAlone) { expectRows(kWinterCabinRows); }

// The bucket's ice laid over it at a given thickness (a fire lit and the thaw under way).
bool thickIce(const engine::TapEvent*) {
    // The ice's thickness is the alpha of a picture and not a state key, so a row's keys cannot
    // set it. This function has the shape of a tap handler to fit the row's column for a step run
    // beforehand. At 0.3 the knob stays out of reach.
    sv::attachImageToGroupID(sv::locationGroup(186), "scene186_ice.png", "scene186_ice")->alpha = 0.3;
    // This result is not the one the row judges: the row with thick ice expects Tap::Passes, which
    // is the knob handler's answer.
    return true;
}
// The same picture at 0.1, where the knob can be taken. The ice is still attached, so the knob
// goes by how thick it is and not by whether it is there; the limit lies somewhere between 0.1 and
// 0.3.
bool thinIce(const engine::TapEvent*) {
    sv::attachImageToGroupID(sv::locationGroup(186), "scene186_ice.png", "scene186_ice")->alpha = 0.1;
    return true;
}

// The fire pit by "firewood" and, on laid wood, by "lighter_fluid": every item in every state, a wrong
// item refused only on laid wood; the bucket by the fire and the knob by the ice; the dug spot, the
// chest by the hole and its lock, the paper by the open chest; the knob lock and the winch by their
// part, a wrong item refused only at the winch.
const Row kCampRows[] = {
    {"185",
     "firewood=placed lighter_fluid=placed",
     "matches_item",
     sv::scene185Fireplace,
     Tap::Uses,
     {},
     "firewood=ignite",
     "+LightMatch",
     "-scene185_wood_sprayed +scene185_fire",
     Kept::No},
    {"185", "firewood=placed lighter_fluid=placed", "wrench_item", sv::scene185Fireplace, Tap::Uses, kRefusal,
     "firewood=placed", "-LightMatch", "+scene185_wood_sprayed", Kept::Yes},
    {"185", "firewood=placed lighter_fluid=placed", nullptr, sv::scene185Fireplace, Tap::Uses,
     "ignite the wood before the lighter fluid freezes", "firewood=placed"},
    {"185",
     "firewood=placed lighter_fluid=yes",
     "lighter_fluid_item",
     sv::scene185Fireplace,
     Tap::Uses,
     {},
     "firewood=placed lighter_fluid=placed",
     "+LongLiquidPour",
     "+scene185_wood_sprayed -scene185_wood",
     Kept::No},
    {"185", "firewood=placed lighter_fluid=yes", "matches_item", sv::scene185Fireplace, Tap::Uses,
     "firewood isn't catching fire", "firewood=placed", "+LightMatch", "+scene185_wood", Kept::Yes},
    {"185", "firewood=placed lighter_fluid=yes", "wrench_item", sv::scene185Fireplace, Tap::Uses, kRefusal,
     "firewood=placed lighter_fluid=yes", nullptr, "+scene185_wood", Kept::Yes},
    {"185", "firewood=placed lighter_fluid=yes", nullptr, sv::scene185Fireplace, Tap::Uses,
     "Now I just need to ignite the firewood", "firewood=placed lighter_fluid=yes"},
    {"185", "firewood=ignite lighter_fluid=placed", "matches_item", sv::scene185Fireplace, Tap::Uses,
     "fire is nice and warm", "firewood=ignite", "-LightMatch", nullptr, Kept::Yes},
    {"185", "firewood=ignite lighter_fluid=placed", nullptr, sv::scene185Fireplace, Tap::Uses,
     "fire is nice and warm"},
    {"185",
     "firewood=yes",
     "firewood_item",
     sv::scene185Fireplace,
     Tap::Uses,
     {},
     "firewood=placed",
     "+PickUpFirewood",
     "+scene185_wood",
     Kept::No},
    {"185", "firewood=yes lighter_fluid=yes", "lighter_fluid_item", sv::scene185Fireplace, Tap::Uses,
     "Lighter fluid alone won't burn", "firewood=yes lighter_fluid=yes", "-LongLiquidPour", nullptr,
     Kept::Yes},
    {"185", "firewood=yes matches=yes", "matches_item", sv::scene185Fireplace, Tap::Uses,
     "something that would catch fire first", "firewood=yes", "-LightMatch", nullptr, Kept::Yes},
    {"185", "firewood=yes", "wrench_item", sv::scene185Fireplace, Tap::Uses, "nothing left but ashes",
     "firewood=yes", nullptr, nullptr, Kept::Yes},
    {"185", "firewood=no", nullptr, sv::scene185Fireplace, Tap::Uses, "nothing left but ashes",
     "firewood=no"},

    {"186", "firewood=ignite", nullptr, sv::scene186Bucket, Tap::Passes, "ice has melted"},
    {"186", "firewood=placed", nullptr, sv::scene186Bucket, Tap::Passes, "water froze over"},
    {"186", "firewood=ignite camp_box_knob=no", nullptr, sv::scene186Knob, Tap::Uses, "knob of sorts",
     "camp_box_knob=yes", "+PickUpFromWater", "-scene186_knob"},
    {"186", "firewood=ignite camp_box_knob=no", nullptr, sv::scene186Knob, Tap::Passes, "",
     "camp_box_knob=no", "-PickUpFromWater", "+scene186_knob", Kept::Any, 0, thickIce},
    {"186", "firewood=ignite camp_box_knob=no", nullptr, sv::scene186Knob, Tap::Uses, "knob of sorts",
     "camp_box_knob=yes", nullptr, nullptr, Kept::Any, 0, thinIce},

    {"187", "hole=no", "shovel_item", sv::scene187Dig, Tap::Uses, "", "hole=yes", "+DigShovel",
     "-scene187_base", Kept::No},
    {"187", "hole=no", "wrench_item", sv::scene187Dig, Tap::Uses, "definitely dug up", "hole=no",
     "-DigShovel", "+scene187_base", Kept::Yes},
    {"187", "hole=no", nullptr, sv::scene187Dig, Tap::Uses, "definitely dug up", "hole=no"},
    {"187", "hole=yes", "shovel_item", sv::scene187Dig, Tap::Passes, "", "hole=yes", "-DigShovel", nullptr,
     Kept::Yes},
    {"187", "hole=yes camp_box=locked", nullptr, sv::scene187Locked, Tap::Uses, "mechanism at the front"},
    {"187", "hole=yes camp_box=locked", "wrench_item", sv::scene187Locked, Tap::Uses, kRefusal, nullptr,
     nullptr, nullptr, Kept::Yes},
    {"187", "hole=no camp_box=locked", nullptr, sv::scene187Locked, Tap::Passes, ""},
    {"187", "hole=yes camp_box=unlocked", nullptr, sv::scene187Locked, Tap::Passes, ""},
    {"187", "hole=yes camp_box=unlocked paper2=no", nullptr, sv::scene187Paper, Tap::Uses,
     "piece of torn paper", "paper2=yes", "+PaperPickup", "-scene187_paper"},
    {"187", "hole=yes camp_box=locked paper2=no", nullptr, sv::scene187Paper, Tap::Passes, "", "paper2=no"},
    {"187", "hole=yes camp_box=unlocked paper2=yes", nullptr, sv::scene187Paper, Tap::Passes, "",
     "paper2=yes"},

    {"188",
     "hole=yes camp_box_knob=yes",
     "camp_box_knob_item",
     sv::scene188KnobSpot,
     Tap::Passes,
     {},
     "camp_box_knob=placed",
     "+TurnPuzzleElement2",
     nullptr,
     Kept::No},
    {"188", "hole=yes camp_box_knob=yes", "wrench_item", sv::scene188KnobSpot, Tap::Passes,
     "There's a knob missing", "camp_box_knob=yes", "-TurnPuzzleElement2", nullptr, Kept::Yes},
    {"188", "hole=yes camp_box_knob=yes", nullptr, sv::scene188KnobSpot, Tap::Passes,
     "There's a knob missing"},
    {"188", "hole=yes camp_box_knob=placed", "wrench_item", sv::scene188KnobSpot, Tap::Passes, "", nullptr,
     nullptr, nullptr, Kept::Yes},

    {"192",
     "crank=yes",
     "crank_item",
     sv::scene192WinchEmpty,
     Tap::Passes,
     {},
     "crank=placed",
     "+MetalTackleBox",
     nullptr,
     Kept::No},
    {"192", "crank=yes", "wrench_item", sv::scene192WinchEmpty, Tap::Passes, kRefusal, "crank=yes",
     "-MetalTackleBox", nullptr, Kept::Yes},
    {"192", "crank=yes", nullptr, sv::scene192WinchEmpty, Tap::Passes, "there's a part missing"},
    {"192", "crank=placed", "wrench_item", sv::scene192WinchEmpty, Tap::Passes, "", nullptr, nullptr, nullptr,
     Kept::Yes},
};

// The sound and the item are checked apart because they do not go together. On laid wood without
// the fluid poured, the matches play LightMatch but stay in the bar and the wood stays "placed";
// with the fluid poured they play it, are used up and the wood becomes "ignite"; on a burning fire
// they are kept and make no sound. The knob spot and the winch pass the tap even when they take
// their part.
TEST_F(LakeCampRowsTest, TheCampsHandlersAnswerEachKeyAndItemAlone) { expectRows(kCampRows); }

}  // namespace
}  // namespace handlertest
