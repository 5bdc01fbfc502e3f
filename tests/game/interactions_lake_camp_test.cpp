// Handlers of the lake, the winter cabin and the camp: the fishing drop held back while busy and the
// key landing on the dock, the photo wall's close-ups by real taps, the paper board closing the bar
// with its last paper, the door that keeps the lockpick during a move, and the thaw's pace.
#include <memory>
#include <string>

#include "interactions_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

class LakeCampTest : public HandlerTest {
protected:
    void enterFresh(const std::string& place) {
        enter(place);
        clearAudio();
        quiet();
    }
    static std::string tag(int location) { return sv::locationGroup(location)->fields.text("ui_tag", "?"); }
};

TEST_F(LakeCampTest, TheFishingDropIsIgnoredWhileBusyAndTheKeyLandsOnTheDockAfterTheWait) {
    set("fishing_box", "open");
    enterFresh("157");
    give("fishing_rod_string_magnet_item");

    sv::screen().busy = true;  // a move still running
    drop("fishing_rod_string_magnet_item", sv::scene157KeyInWater);
    EXPECT_EQ(get("water_key"), "inwater");
    EXPECT_TRUE(holds("fishing_rod_string_magnet_item"));
    EXPECT_TRUE(shows(157, "scene157_key_inwater"));
    sv::screen().busy = false;

    drop("fishing_rod_string_magnet_item", sv::scene157KeyInWater);
    EXPECT_EQ(get("water_key"), "outwater");
    EXPECT_FALSE(holds("fishing_rod_string_magnet_item"));
    EXPECT_FALSE(shows(157, "scene157_key_inwater"));
    EXPECT_TRUE(played("FishingRod"));
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_FALSE(sv::scene157KeyOutWater(nullptr));  // not landed yet
    EXPECT_EQ(get("water_key"), "outwater");

    advance(1150);
    EXPECT_FALSE(shows(157, "scene157_key_outwater"));
    advance(100);
    EXPECT_TRUE(shows(157, "scene157_key_outwater"));
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_TRUE(played("PlaceMetalShort"));
    ASSERT_TRUE(tapOn("scene157KeyOutWater"));
    EXPECT_EQ(get("water_key"), "yes");
    EXPECT_TRUE(holds("waterkey_item"));
    EXPECT_FALSE(shows(157, "scene157_key_outwater"));
}

TEST_F(LakeCampTest, PhotoCloseUpsOpenUnderTheWallsSpotsAndKeepThePaperUntilClosed) {
    enterFresh("170");
    ASSERT_TRUE(tapOn("scene170Photo2"));  // through the close-up spots, idle in the wall view
    EXPECT_EQ(tag(170), "photo2");
    EXPECT_TRUE(shows(170, "scene170_photo2"));
    EXPECT_TRUE(shows(170, "scene170_photo2_text"));
    EXPECT_FALSE(shows(170, "scene170_base"));
    EXPECT_TRUE(played("PaperPickup2"));

    ASSERT_TRUE(tapOn("scene170Paper"));  // outside the photo: closes, takes nothing
    EXPECT_EQ(get("paper1"), "no");
    EXPECT_EQ(tag(170), "nil");
    EXPECT_TRUE(shows(170, "scene170_base"));
    EXPECT_FALSE(shows(170, "scene170_photo2"));
    EXPECT_FALSE(shows(170, "scene170_photo2_text"));

    ASSERT_TRUE(tapOn("scene170Photo3"));
    ASSERT_TRUE(tapOn("scene170PhotoForeground"));
    EXPECT_TRUE(saysText("men who used to live here"));
    EXPECT_EQ(tag(170), "photo3");
    sv::scene170Paper(nullptr);  // in a close-up the paper stays
    EXPECT_EQ(get("paper1"), "no");
    EXPECT_TRUE(sv::scene170PhotoBackground(nullptr));

    ASSERT_TRUE(tapOn("scene170Paper"));
    EXPECT_EQ(get("paper1"), "yes");
    EXPECT_TRUE(holds("paper1_item"));
    EXPECT_FALSE(shows(170, "scene170_paper1"));
}

// The paper board's puzzle: each paper laid on it takes a place on the board.
class BoardSpy : public puzzles::StandInPuzzle {
public:
    BoardSpy() : StandInPuzzle("scene173Puzzle") {}
    void scene173AddPaper(int n) override { sv::setState("paper" + std::to_string(n), "0.25_0.05"); }
};

TEST_F(LakeCampTest, TheLastPaperOnTheBoardClosesTheBarAnEarlierOneLeavesItOpen) {
    struct Case {
        const char* paper3;
        bool barOpenAfter;
    };
    for (const Case c : {Case{"yes", true}, Case{"0.5_0.5", false}}) {
        set("paper1", "0.1_0.1");
        set("paper2", "0.2_0.2");
        set("paper3", c.paper3);
        set("paper4", "yes");
        enterFresh("173");
        sv::locationGroup(173)->fields.set("scene173Puzzle",
                                           puzzles::PuzzleRef(std::make_shared<BoardSpy>()));
        give("paper4_item");
        if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
        advance(400);
        drop("paper4_item", sv::scene173PaperBoard);
        EXPECT_EQ(get("paper4"), "0.25_0.05");
        EXPECT_FALSE(holds("paper4_item"));
        EXPECT_EQ(sv::inventory().getInventoryHidden(), c.barOpenAfter) << "paper3 " << c.paper3;
        leave();
    }
}

TEST_F(LakeCampTest, TheLockpickStaysInTheBarWhenDroppedOnTheDoorDuringAMove) {
    enterFresh("174");
    give("lockpick_item");
    sv::screen().busy = true;
    drop("lockpick_item", sv::scene174Door);
    EXPECT_NE(get("lockpick"), "placed");
    EXPECT_TRUE(holds("lockpick_item"));
    sv::screen().busy = false;
    drop("lockpick_item", sv::scene174Door);
    EXPECT_EQ(get("lockpick"), "placed");
    EXPECT_FALSE(holds("lockpick_item"));
    settle();
    EXPECT_EQ(get("scene"), "175");
}

TEST_F(LakeCampTest, LightingTheFireThawsIceOverSixSecondsAndSnowOverFourAndAHalf) {
    set("firewood", "placed");
    set("lighter_fluid", "placed");
    enterFresh("185");
    give("matches_item");
    drop("matches_item", sv::scene185Fireplace);
    EXPECT_EQ(get("firewood"), "ignite");
    EXPECT_FALSE(shows(185, "scene185_wood_sprayed"));
    EXPECT_TRUE(shows(185, "scene185_fire"));
    advance(3000);
    EXPECT_NEAR(alphaOf(185, "scene185_ice"), 0.5, 0.02);
    EXPECT_NEAR(alphaOf(185, "scene185_snow"), 1 - 3000.0 / 4500, 0.02);
    advance(1600);
    EXPECT_DOUBLE_EQ(alphaOf(185, "scene185_snow"), 0);
    EXPECT_GT(alphaOf(185, "scene185_ice"), 0);
    advance(1500);
    EXPECT_DOUBLE_EQ(alphaOf(185, "scene185_ice"), 0);  // faded, still in the group
}

}  // namespace
}  // namespace handlertest
