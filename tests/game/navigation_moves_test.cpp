// Moves on the virtual clock: the standard move and its crossfade guard, every special-move row, the
// crossbow at the satchel and the gondola crossing under the black curtain.
#include <string>

#include "navigation_fixture.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"

namespace navtest {
namespace {

namespace lines = screenview::nav::lines;

// Sets a condition to hold or to fail.
void force(NavTest& t, const nav::Cond& c, bool holds) {
    if (!c.key) return;
    const bool equal = holds == c.equals;
    t.set(c.key, equal ? c.value : "something-else");
}
void force(NavTest& t, const nav::When& w, bool holds) {
    if (holds) {
        for (const auto& c : w.all) force(t, c, true);
    } else {
        force(t, w.all[0], false);
    }
}

class MoveTest : public NavTest {};

// ---- the standard move -------------------------------------------------------------------------

TEST_F(MoveTest, AMoveDuringTheCrossfadeDoesNothingAndAfterItMoves) {
    enter("8");
    EXPECT_TRUE(sv::scene8to9());
    EXPECT_EQ(get("scene"), "9");
    EXPECT_TRUE(sv::screen().busy);
    advance(sv::kCrossfadeMs - 1);
    EXPECT_FALSE(sv::scene9to10());  // the tap goes on to the hot spots beneath
    EXPECT_EQ(get("scene"), "9");
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_FALSE(sv::locationGroup(8));  // 8's group gone, its slot empty
    ASSERT_TRUE(sv::locationGroup(9));

    // A real tap on the exit's hot spot makes the same move.
    const auto spots = engine::stage().findByHandler("scene9to10");
    ASSERT_FALSE(spots.empty());
    const auto b = spots.front()->contentBounds();
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(get("scene"), "10");
}

TEST_F(MoveTest, TheNewLocationIsBuiltBelowTheOneFadingOut) {
    enter("9");
    const auto old = sv::locationGroup(9);
    EXPECT_TRUE(sv::scene9to10());
    ASSERT_TRUE(sv::locationGroup(10));
    const auto& layer = sv::screen().locationLayer->children();
    EXPECT_EQ(layer.front(), sv::locationGroup(10));  // built below the fading group
    EXPECT_FALSE(old->isRemoved());
    settle();
    EXPECT_TRUE(old->isRemoved());
}

TEST_F(MoveTest, VariantsPlayTheirSoundOrShowTheArrowOnlyWhenTheyMove) {
    enter("10");
    clearAudio();
    EXPECT_TRUE(sv::scene10to14());
    EXPECT_TRUE(played("OpenSqueaky"));
    clearAudio();
    EXPECT_FALSE(sv::scene10to14());  // busy: nothing, no sound
    EXPECT_FALSE(played("OpenSqueaky"));

    settle();
    standAt("1");
    sv::screen().backButton->alpha = 0;
    EXPECT_FALSE(sv::scene1to2());  // one of the moves that never use the tap
    EXPECT_EQ(get("scene"), "2");
    advance(450);
    EXPECT_EQ(sv::screen().backButton->alpha, 1);
}

// ---- special-move tables -----------------------------------------------------------------------

TEST_F(MoveTest, EveryGateRefusesWhileShutAndLeadsThroughWhileOpen) {
    enter("9");
    for (const auto& g : nav::gates()) {
        SCOPED_TRACE(g.move);
        standAt(std::to_string(g.from));
        quiet();
        force(*this, g.opens, false);
        const bool refused = nav::runSpecialMove(g.move);
        EXPECT_EQ(get("scene"), std::to_string(g.from));
        EXPECT_FALSE(sv::screen().busy);
        if (g.refusal) {
            const auto* line = g.otherRefusal && g.otherRefusalWhen.holds() ? g.otherRefusal : g.refusal;
            EXPECT_TRUE(says(*line)) << mainText();
            EXPECT_EQ(refused, g.refusalUsesTap);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_EQ(mainText(), "|");
        }

        force(*this, g.opens, true);
        clearAudio();
        EXPECT_EQ(nav::runSpecialMove(g.move), g.moveUsesTap);
        EXPECT_EQ(get("scene"), std::to_string(g.to));
        if (g.sound) {
            EXPECT_TRUE(played(g.sound));
        }
        settle();
    }
}

// A few gates written out from their rows by hand (the table-driven test above reads the code's own
// table): the state that opens each, where it leads and the sound it plays.
TEST_F(MoveTest, HandWrittenGateRowsLeadWhereTheirRowsSay) {
    using Keys = std::vector<std::pair<const char*, const char*>>;
    const struct {
        int from;
        const char* move;
        Keys shut, open;
        int to;
        const char* sound;
    } rows[] = {
        {5, "scene5to8", {{"electricbox", "open"}}, {{"electricbox", "complete"}}, 8, nullptr},
        {138, "scene138to149", {{"sewer_valve1", "on"}, {"sewer_valve2", "off"}},
         {{"sewer_valve1", "on"}, {"sewer_valve2", "on"}}, 149, "WalkingOnWood"},
        {156, "scene156to157", {{"season", "winter"}}, {{"season", "summer"}}, 157, nullptr},
        {34, "scene34to35", {{"blueprints", "1"}}, {{"blueprints", "2"}}, 35, nullptr},
        {230, "scene230GarageDoor", {{"garagedoor", "closed"}}, {{"garagedoor", "open"}}, 235, nullptr},
        {120, "scene120to121", {{"tunnelfusebox", "off"}}, {{"tunnelfusebox", "on"}}, 121, nullptr},
    };
    enter("9");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.move);
        standAt(std::to_string(r.from));
        for (const auto& [k, v] : r.shut) set(k, v);
        nav::runSpecialMove(r.move);
        EXPECT_EQ(get("scene"), std::to_string(r.from));
        quiet();
        for (const auto& [k, v] : r.open) set(k, v);
        clearAudio();
        nav::runSpecialMove(r.move);
        EXPECT_EQ(get("scene"), std::to_string(r.to));
        if (r.sound) {
            EXPECT_TRUE(played(r.sound));
        }
        settle();
    }
}

TEST_F(MoveTest, GateLabelsSpeakWhileBusyExceptTheOilRefusal) {
    enter("120");
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene120to121());
    EXPECT_TRUE(says(lines::kPitchBlackCreepy));
    quiet();
    set("bucket", "oil");
    standAt("102");
    EXPECT_FALSE(sv::scene102to103());
    EXPECT_EQ(mainText(), "|");
    // With the gate open, the busy flag still holds the move back.
    set("tunnelfusebox", "on");
    standAt("120");
    EXPECT_FALSE(sv::scene120to121());
    EXPECT_EQ(get("scene"), "120");
}

TEST_F(MoveTest, ShelfLocksPassTheTapOnOnceAllThreeAreSolved) {
    enter("9");
    standAt("69");
    for (const char* k : {"shelfpuzzle1", "shelfpuzzle2", "shelfpuzzle3"}) set(k, "yes");
    EXPECT_FALSE(sv::scene69to70());
    EXPECT_EQ(mainText(), "|");
    set("shelfpuzzle2", "no");
    EXPECT_TRUE(sv::scene69to70());  // lock 1 solved: it says so
    EXPECT_TRUE(says(lines::kLockSolved));
    EXPECT_TRUE(sv::scene69to71());
    EXPECT_EQ(get("scene"), "71");
}

TEST_F(MoveTest, TargetsChosenByState) {
    enter("9");
    for (const auto& c : nav::chosenTargets()) {
        SCOPED_TRACE(c.move);
        for (const bool first : {true, false}) {
            standAt(std::to_string(c.from));
            force(*this, c.when, first);
            clearAudio();
            EXPECT_EQ(nav::runSpecialMove(c.move), c.usesTap);
            EXPECT_EQ(get("scene"), std::to_string(first ? c.to : c.otherwiseTo));
            if (const char* s = first ? c.sound : c.otherwiseSound) {
                EXPECT_TRUE(played(s));
            }
            settle();
        }
    }
}

TEST_F(MoveTest, DoorsOpenOnTheFirstTapWhateverTheBusyFlagAndLeadThroughOnTheNext) {
    enter("9");
    for (const auto& d : nav::firstTapDoors()) {
        SCOPED_TRACE(d.move);
        standAt(std::to_string(d.from));
        set(d.key, "closed");
        sv::screen().busy = true;
        clearAudio();
        EXPECT_FALSE(nav::runSpecialMove(d.move));
        EXPECT_EQ(get(d.key), d.openValue);
        EXPECT_TRUE(played(d.openSound));
        EXPECT_EQ(get("scene"), std::to_string(d.from));
        sv::screen().busy = false;
        EXPECT_EQ(nav::runSpecialMove(d.move), d.moveUsesTap);
        EXPECT_EQ(get("scene"), std::to_string(d.to));
        settle();
    }
}

TEST_F(MoveTest, TheElectricBoxOpensInPlaceThenRefusesOnceComplete) {
    enter("6");
    auto g = sv::locationGroup(6);
    ASSERT_TRUE(sv::objectById(g, "scene6_locked"));
    EXPECT_FALSE(sv::scene6to7());
    EXPECT_TRUE(sv::objectById(g, "scene6_open"));
    EXPECT_FALSE(sv::objectById(g, "scene6_locked"));
    set("electricbox", "complete");
    EXPECT_FALSE(sv::scene6to7());
    EXPECT_TRUE(says(lines::kKeepPowerOn));
    set("electricbox", "broken");
    quiet();
    EXPECT_FALSE(sv::scene6to7());
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(get("scene"), "6");
}

TEST_F(MoveTest, DoorsUnlockedWithTheirItem) {
    enter("9");
    for (const auto& d : nav::itemDoors()) {
        SCOPED_TRACE(d.move);
        standAt(std::to_string(d.from));
        force(*this, nav::When{d.unlocked}, false);
        quiet();
        EXPECT_FALSE(nav::runSpecialMove(d.move));  // a plain tap
        EXPECT_TRUE(says(*d.lockedLine));

        holdItem("spoon_item");  // the wrong item
        quiet();
        EXPECT_FALSE(nav::runSpecialMove(d.move));
        EXPECT_EQ(says(*d.lockedLine), d.wrongItem == nav::WrongItem::DoorsOwnLine);
        EXPECT_TRUE(holds("spoon_item"));
        sv::inventory().removeItemNamed("spoon_item");

        const std::string key(d.keyItem, std::string(d.keyItem).size() - 4);  // without ".png"
        holdItem(key);
        clearAudio();
        EXPECT_FALSE(nav::runSpecialMove(d.move));
        dropItem();
        EXPECT_EQ(get(d.key), d.unlockedValue);
        EXPECT_FALSE(holds(key));
        if (d.unlockSound) {
            EXPECT_TRUE(played(d.unlockSound));
        }
        if (d.movesAfterUnlock) {
            EXPECT_EQ(get("scene"), std::to_string(d.to));
            EXPECT_TRUE(played(d.goSound));
            settle();
            continue;
        }
        EXPECT_EQ(get("scene"), std::to_string(d.from));
        clearAudio();
        EXPECT_TRUE(nav::runSpecialMove(d.move));
        EXPECT_EQ(get("scene"), std::to_string(d.to));
        EXPECT_TRUE(played(d.goSound));
        settle();
    }
}

TEST_F(MoveTest, TheCarKeysWhileBusyUnlockTheCarAndStay) {
    enter("9");
    standAt("232");
    holdItem("carkeys_item");
    sv::screen().busy = true;
    EXPECT_FALSE(sv::scene232to234());
    EXPECT_EQ(get("car"), "unlocked");
    EXPECT_EQ(get("scene"), "232");
}

TEST_F(MoveTest, TheOilDripStopsAndTheTimedDoorMovesThoughBusy) {
    enter("9");
    standAt("102");
    sv::sounds().playLoopSound("DrippingOil");
    EXPECT_TRUE(sv::sounds().isLoopPlaying());
    EXPECT_TRUE(sv::scene102to104());
    EXPECT_FALSE(sv::sounds().isLoopPlaying());
    EXPECT_EQ(get("scene"), "104");
    settle();

    standAt("111");
    sv::screen().busy = true;  // set by the door handle at the tap
    clearAudio();
    EXPECT_TRUE(sv::scene111to114());
    EXPECT_EQ(get("scene"), "114");
    EXPECT_TRUE(played("OpenSqueaky3"));
    settle();
    EXPECT_FALSE(sv::screen().busy);
}

// ---- the crossbow at the satchel ---------------------------------------------------------------

TEST_F(MoveTest, CrossbowCasesInOrder) {
    enter("9");
    standAt("197");
    set("satchel", "down");
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_TRUE(says(lines::kNiceShot));

    set("satchel", "up");
    quiet();
    EXPECT_TRUE(sv::scene197to212());  // a plain tap on the hanging bag
    EXPECT_TRUE(says(lines::kHangingBag));

    holdItem("crossbow_item");
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_TRUE(says(lines::kCrossbowNoString));
    sv::inventory().removeItemNamed("crossbow_item");

    holdItem("crossbow_and_string_item");
    set("arrows", "no");
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_TRUE(says(lines::kCrossbowNoArrows));
    EXPECT_EQ(get("did_use_crossbow"), "no");

    // Loaded with the arrows: both go, the player follows the shot.
    sv::inventory().takeItemNoLabel("arrows", "yes", "arrows_item");
    useItem("crossbow_and_string_item");
    EXPECT_TRUE(sv::scene197to212());
    dropItem();
    EXPECT_EQ(get("did_use_crossbow"), "yes");
    EXPECT_FALSE(holds("crossbow_and_string_item"));
    EXPECT_FALSE(holds("arrows_item"));
    EXPECT_EQ(get("scene"), "212");
    settle();

    // Once shot, a plain tap on the hanging bag leads back into the scope view, removing nothing.
    standAt("197");
    holdItem("spoon_item");
    dropItem();
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_EQ(get("scene"), "212");
    EXPECT_TRUE(holds("spoon_item"));
}

TEST_F(MoveTest, AShotHeldBackByTheBusyFlagLeavesTheCrossbowUnused) {
    enter("9");
    standAt("197");
    holdItem("crossbow_full_item");
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_EQ(get("did_use_crossbow"), "no");
    EXPECT_TRUE(holds("crossbow_full_item"));
    EXPECT_EQ(get("scene"), "197");

    sv::screen().busy = false;
    EXPECT_TRUE(sv::scene197to212());
    EXPECT_EQ(get("did_use_crossbow"), "yes");
    EXPECT_FALSE(holds("crossbow_full_item"));
    EXPECT_EQ(get("scene"), "212");
}

// ---- the gondola crossing ----------------------------------------------------------------------

TEST_F(MoveTest, TheGondolaOnTheFarSideOnlySpeaks) {
    enter("191");
    set("gondala_pos", "2");
    EXPECT_TRUE(sv::scene191Otherside());
    EXPECT_TRUE(says(lines::kGondolaFarSide));
    EXPECT_FALSE(sv::screen().busy);
}

TEST_F(MoveTest, TheCrossingKeepsTheBusyFlagUntilTheCurtainHasLifted) {
    enter("191");
    set("gondala_pos", "4");
    sv::showHideInventoryStack();
    ASSERT_TRUE(sv::inventory().getInventoryHidden());  // the bar is open
    auto& s = sv::screen();
    EXPECT_TRUE(sv::scene191Otherside());
    EXPECT_TRUE(s.busy);
    EXPECT_EQ(engine::stage().root()->children().back(), s.curtain);
    EXPECT_EQ(s.curtain->alpha, 0);
    clearAudio();
    advance(1199);
    EXPECT_EQ(get("scene"), "191");
    advance(1);
    EXPECT_EQ(get("scene"), "194");
    EXPECT_TRUE(played("WoodGondala"));
    EXPECT_FALSE(sv::inventory().getInventoryHidden());  // put away
    EXPECT_EQ(s.curtain->alpha, 1);

    // Black and across: the home and back buttons do nothing (194's refusal waits for idle too).
    advance(1000);
    quiet();
    EXPECT_TRUE(sv::homeButtonClick());
    EXPECT_TRUE(sv::gobackButtonClick());
    EXPECT_EQ(mainText(), "|");
    advance(1799);  // 3999 ms after the tap
    EXPECT_EQ(s.curtain->alpha, 1);
    advance(600);
    EXPECT_NEAR(s.curtain->alpha, 0.5, 0.01);
    EXPECT_TRUE(s.busy);
    advance(600);  // 5199 ms
    EXPECT_TRUE(s.busy);
    advance(1);
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(s.curtain->alpha, 0);
    EXPECT_TRUE(sv::screenExists());
}

TEST_F(MoveTest, LeavingTheScreenMidCrossingEndsItsSteps) {
    enter("191");
    set("gondala_pos", "4");
    EXPECT_TRUE(sv::scene191Otherside());
    advance(600);
    engine::scenes().removeScene(sv::kSceneName);
    advance(10000);
    EXPECT_FALSE(sv::screenExists());
    EXPECT_EQ(get("scene"), "191");  // the fade to black never ended
}

}  // namespace
}  // namespace navtest
