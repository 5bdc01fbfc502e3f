// Handlers of the mine exit, the power rooms and the dome rooms on the virtual clock: the cart's roll and
// the fuse's burn with their busy spans, the wall's rules, the pressure sum after the pipe's repair, the
// control pad's failure span, and the dark room's half-lit and Japanese cases.
#include "interactions_fixture.hpp"

namespace handlertest {
namespace {

class MineExitPowerDomeTest : public HandlerTest {};

TEST_F(MineExitPowerDomeTest, TheCutChainRollsTheCartFor900MsAndTheCrowbarWaitsForIt) {
    enter("59");
    give("boltcutters_item");
    drop("boltcutters_item", sv::scene59Chain);
    EXPECT_EQ(get("chain"), "cut");
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_FALSE(shows(59, "scene59_minecart"));
    EXPECT_TRUE(shows(59, "chain_img_seq"));
    EXPECT_TRUE(sv::scene59Crowbar());  // used up, but nothing taken while it rolls
    EXPECT_EQ(get("crowbar"), "no");
    advance(899);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_FALSE(shows(59, "chain_img_seq"));
    EXPECT_TRUE(shows(59, "scene59_moved"));
    EXPECT_TRUE(sv::scene59Crowbar());
    EXPECT_EQ(get("crowbar"), "yes");
    EXPECT_TRUE(shows(59, "scene59_no_crowbar"));
    EXPECT_FALSE(sv::scene59Crowbar());  // once
}

TEST_F(MineExitPowerDomeTest, TheLitFuseBurnsThenTheBlastPlaysAndTheBusyFlagClearsAt11500Ms) {
    set("fuse", "placed");
    set("tnt", "placed_combine");
    enter("60");
    give("torchlit_item");
    clearAudio();
    drop("torchlit_item", sv::scene60Fuse);
    EXPECT_EQ(get("tnt"), "exploded");
    EXPECT_TRUE(holds("torchlit_item"));
    EXPECT_TRUE(played("ExplosiveFuse"));
    EXPECT_TRUE(sv::screen().busy);
    advance(3500);
    EXPECT_FALSE(shows(60, "scene60_fuse_anim"));
    advance(1000);
    EXPECT_TRUE(shows(60, "scene60_explosion_anim"));
    EXPECT_FALSE(played("Explosion"));
    advance(1000);
    EXPECT_TRUE(played("Explosion"));
    advance(5999);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_FALSE(shows(60, "scene60_explosion_anim"));
}

TEST_F(MineExitPowerDomeTest, TheFuseSpeaksWithoutTheTorchOrWithoutItsSprite) {
    set("fuse", "placed");
    set("tnt", "placed");
    enter("60");
    EXPECT_TRUE(sv::scene60Fuse());
    EXPECT_TRUE(saysText("only needs igniting"));
    sv::removeById(sv::locationGroup(60), "scene60_fuse_anim");
    give("torchlit_item");
    quiet();
    drop("torchlit_item", sv::scene60Fuse);
    EXPECT_EQ(get("tnt"), "placed");
    EXPECT_TRUE(saysText("only needs igniting"));
    EXPECT_FALSE(sv::screen().busy);
}

TEST_F(MineExitPowerDomeTest, TheWallTakesTheTntItsFuseOrTheCombinedItem) {
    struct Case {
        std::vector<const char*> items;
        const char* tnt;
        const char* fuse;
        const char* picture;
    };
    const Case cases[] = {
        {{"tnt_item"}, "placed", "yes", "scene61_tnt"},
        {{"tnt_item", "fuse_item"}, "placed", "placed", "scene61_tnt_fuse"},
        {{"tntfuse_item"}, "placed_combine", "placed", "scene61_tnt_fuse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.back());
        set("tnt", "yes");
        set("fuse", "yes");
        enter("61");
        for (const char* item : c.items) {
            give(item);
            drop(item, sv::scene61Wall);
            EXPECT_FALSE(holds(item));
        }
        EXPECT_EQ(get("tnt"), c.tnt);
        EXPECT_EQ(get("fuse"), c.fuse);
        EXPECT_TRUE(shows(61, c.picture));
        EXPECT_EQ(shows(61, "scene61_tnt"), std::string(c.picture) == "scene61_tnt");
        leave();
    }
}

TEST_F(MineExitPowerDomeTest, OnlyValvesOneOneOneTwoWithThePipeFixedFallInTheOpeningRange) {
    set("brokenpipe", "fixed");
    int inRange = 0;
    for (int v = 0; v < 16; ++v) {
        for (int k = 0; k < 4; ++k) set("valve" + std::to_string(k + 1), (v >> k) & 1 ? "2" : "1");
        sv::scene80SumUpNums();
        const double sum = sv::stateNumber("valvesum");
        if (sum >= 5 && sum <= 7) {
            ++inRange;
            EXPECT_EQ(v, 8) << "valves " << v;
            EXPECT_EQ(get("valvesum"), "7");
        }
    }
    EXPECT_EQ(inRange, 1);
}

TEST_F(MineExitPowerDomeTest, AFailedPressHoldsThePadFor3800MsAndExplainsOnlyOnce) {
    enter("82");
    clearAudio();
    sv::scene82ControlPad();
    EXPECT_TRUE(played("ButtonBeep"));
    EXPECT_DOUBLE_EQ(alphaOf(82, "scene82_controlpad"), 1);
    advance(2800);
    EXPECT_TRUE(played("SteamPowerDown"));
    EXPECT_DOUBLE_EQ(alphaOf(82, "scene82_controlpad"), 0);
    clearAudio();
    advance(999);
    sv::scene82ControlPad();  // still held
    EXPECT_FALSE(played("ButtonBeep"));
    advance(1);
    EXPECT_FALSE(saysText("Something must be missing"));
    advance(600);
    EXPECT_TRUE(saysText("Something must be missing"));

    quiet();
    sv::scene82ControlPad();
    EXPECT_TRUE(played("ButtonBeep"));
    advance(5000);
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(get("slidingdoor"), "closed");
}

TEST_F(MineExitPowerDomeTest, TheHalfLitDarkRoomExplainsAndTheJapaneseLineIsSilent) {
    struct Case {
        const char* spotlight;
        const char* window;
        const char* language;
        const char* english;  // nullptr: nothing said
    };
    const Case cases[] = {
        {"on", "dirty", "english", "clean part of the window"},
        {"off", "clean", "english", "looks clean enough"},
        {"off", "sprayed", "english", "small clean spot"},
        {"off", "dirty", "japanese", nullptr},
        {"on", "clean", "english", nullptr},
    };
    enter("95");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.spotlight) + " " + c.window + " " + c.language);
        set("spotlight", c.spotlight);
        set("domewindow", c.window);
        set("language", c.language);
        quiet();
        EXPECT_TRUE(sv::scene95Room1());
        if (c.english) {
            EXPECT_TRUE(saysText(c.english));
        } else {
            EXPECT_EQ(mainText(), "|");
        }
        EXPECT_EQ(sv::scene95Darkness(), !(std::string(c.spotlight) == "on" && std::string(c.window) == "clean"));
    }
}

}  // namespace
}  // namespace handlertest
