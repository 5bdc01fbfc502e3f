// The keg and the fuse box on the virtual clock: the oil spill and its cancellation, soaking the torch,
// the box's lid, taking back a placed torch, and the switch sequence with its timed steps.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"

namespace handlertest {
namespace {

// Steps the virtual clock to just before and exactly onto each timed change, so both an early and
// a late effect fail. Keys that decide what a location shows are set before it is entered; taps
// and drops then change them, and pictures, sounds, lines and bar items are read back. The stick
// key joins the two locations: soaking in 20 turns torch into torchgas, the box in 27 holds it as
// placed_gas, the switch makes that placed_lit, and the holder gives it back as lit. A tapped hot
// spot goes through the stage and can pass to what lies beneath, while a direct handler call shows
// only that handler's own result.
class KegFuseBoxTest : public HandlerTest {
protected:
    // Reads the sprite from the fields of the location group, not from its children. The result is
    // null when location 27 has no group or the field is not set, which is how the tests see that
    // the fire is gone.
    static engine::Ref<engine::Sprite> sprite(const char* id) {
        const auto g = sv::locationGroup(27);
        return g ? g->fields.object<engine::Sprite>(id) : nullptr;
    }
    // The flag counts as down only if it is both present and true; a field that was never set
    // reads as up.
    static bool switchDown() {
        const bool* down = sv::locationGroup(27)->fields.get<bool>("switch_down");
        return down && *down;
    }
};

// ---- location 20 -------------------------------------------------------------------------------

TEST_F(KegFuseBoxTest, TheSpillSpreadsThenTheColumnFadesAndLeavingEarlyShowsTheFinishedSpill) {
    set("keg", "empty");
    // The spill is therefore about 2000 ms old at the first alpha check.
    enter("20");  // the start-up's 2000 ms are already part of the spill
    EXPECT_EQ(get("kegempty_seen"), "yes");
    // A window instead of an exact value: the spill must be visibly under way but not finished.
    // 1400 ms later, at about 3400 ms, it has to be exactly 1.
    EXPECT_GT(alphaOf(20, "scene20_oilspill"), 0.5);
    EXPECT_LT(alphaOf(20, "scene20_oilspill"), 0.7);
    advance(1400);
    EXPECT_DOUBLE_EQ(alphaOf(20, "scene20_oilspill"), 1);
    // The column must outlast the spreading: still there when the spill is full, gone within the
    // next 700 ms.
    EXPECT_TRUE(shows(20, "scene20_oilcolumn"));
    advance(700);
    EXPECT_FALSE(shows(20, "scene20_oilcolumn"));
    leave();
    advance(100);

    // A second first look, left after 1000 ms: both tweens end with the teardown.
    set("kegempty_seen", "no");
    set("scene", "20");
    // Going to the scene directly avoids the 2000 ms that enter would run, so after the next 1000
    // ms the spill is caught in the middle of its tween.
    engine::scenes().gotoScene(sv::kSceneName);
    advance(1000);
    // Holding the reference keeps the picture readable after its location has been left; looking
    // it up again by id would not find the old object.
    const auto spill = sv::objectById(sv::locationGroup(20), "scene20_oilspill");
    ASSERT_TRUE(spill);
    // Cleared by hand so that leaving this early does not depend on the start-up having released
    // the flag.
    sv::screen().busy = false;
    sv::gobackButtonClick();
    ASSERT_EQ(get("scene"), "17");
    const double atLeaving = spill->alpha;
    // 4000 ms is longer than the whole spill needs, so a tween that survived the teardown would
    // have moved the alpha away from the stored value.
    advance(4000);
    EXPECT_DOUBLE_EQ(spill->alpha, atLeaving);
    // Coming back shows the end state at once: the interrupted first look still counts as seen and
    // is not replayed.
    sv::scene17to20();
    settle();
    EXPECT_DOUBLE_EQ(alphaOf(20, "scene20_oilspill"), 1);
    EXPECT_FALSE(shows(20, "scene20_oilcolumn"));
}

TEST_F(KegFuseBoxTest, TheGasolineSoaksTheTorchOnlyAndSpeaksByTheStick) {
    set("keg", "empty");
    set("kegempty_seen", "yes");
    // With kegempty_seen already yes the spill does not play, so no timed step of it mixes with
    // the delayed line checked below.
    enter("20");
    give("stick_item");
    give("wrench_item");
    drop("stick_item", sv::scene20Oil);
    EXPECT_TRUE(saysText("wrapped in some cloth"));
    drop("wrench_item", sv::scene20Oil);  // any other item: a line, not a refusal
    EXPECT_TRUE(saysText("all the gasoline from the barrel"));

    set("stick", "torch");
    give("torch_item");
    quiet();
    clearAudio();
    // The exchange is immediate: sound, key and bar item change within the drop itself, and only
    // the spoken line is delayed.
    EXPECT_TRUE(drop("torch_item", sv::scene20Oil));
    EXPECT_TRUE(played("PickUpFromDirt"));
    EXPECT_EQ(get("stick"), "torchgas");
    EXPECT_TRUE(holds("torchgas_item"));
    EXPECT_FALSE(holds("torch_item"));
    // Nothing may be said yet. Text left from the earlier drops was cleared by quiet, so this
    // checks this drop alone.
    EXPECT_EQ(mainText(), "|");
    // The line is due exactly 1000 ms after the drop: silent at 999, spoken at 1000.
    advance(999);
    EXPECT_FALSE(saysText("doused"));
    advance(1);
    EXPECT_TRUE(saysText("doused with gasoline"));

    // Every form in which the torch is already soaked or burning gives the same answer to a bare
    // tap, whether it is carried or lies in the box. A dry torch in the box, placed, is not among
    // them.
    for (const char* stick : {"torchgas", "placed_gas", "placed_lit", "lit"}) {
        set("stick", stick);
        // Without this the line of the previous round would satisfy the check for the next state.
        quiet();
        EXPECT_TRUE(sv::scene20Oil(nullptr));
        EXPECT_TRUE(saysText("don't need any more gasoline")) << stick;
    }
}

TEST_F(KegFuseBoxTest, TheKegPanelLeadsToThePuzzleOfItsState) {
    struct Case {
        const char* keg;
        const char* to;
    };
    for (const Case c : {Case{"locked", "21"}, Case{"open", "22"}}) {
        set("keg", c.keg);
        enter("20");
        EXPECT_TRUE(sv::scene20Puzzle());
        EXPECT_EQ(get("scene"), c.to);
        // The second call still uses the tap up although it does nothing, so it cannot fall
        // through to something beneath while the scene changes.
        EXPECT_TRUE(sv::scene20Puzzle());  // during the crossfade: nothing
        EXPECT_EQ(get("scene"), c.to);
        leave();
        advance(100);
    }
}

// ---- location 27 -------------------------------------------------------------------------------

TEST_F(KegFuseBoxTest, TheScrewdriverOpensTheBoxAndOnlyTheTorchesGoIn) {
    enter("27");
    give("wrench_item");
    give("screwdriver_item");
    ASSERT_TRUE(tapOn("scene27Lid"));
    EXPECT_TRUE(saysText("need a tool"));
    drop("wrench_item", sv::scene27Lid);
    EXPECT_TRUE(saysRefusal());
    EXPECT_EQ(get("fusebox"), "closed");

    // The right tool is used up by opening the box, unlike the wrench before it, which is refused.
    drop("screwdriver_item", sv::scene27Lid);
    EXPECT_EQ(get("fusebox"), "open");
    EXPECT_FALSE(shows(27, "scene27_closed"));
    EXPECT_FALSE(holds("screwdriver_item"));
    const auto& children = sv::locationGroup(27)->children();
    EXPECT_EQ(children.back(), sprite("scene27_spark_anim"));  // the sparks stay above the open box

    // Open: other items, burning torch included, get the box's line, never a refusal.
    give("torchlit_item");
    quiet();
    drop("torchlit_item", sv::scene27Lid);
    EXPECT_TRUE(saysText("badly broken"));
    EXPECT_FALSE(saysRefusal());

    struct Case {
        const char* item;
        const char* stick;
        const char* picture;
    };
    // The dropped item decides the new state, not the old key. In the second round stick still
    // reads torch from the first take-back, yet dropping torchgas_item gives placed_gas.
    for (const Case c : {Case{"torch_item", "placed", "scene27_torch"},
                         Case{"torchgas_item", "placed_gas", "scene27_torchgas"}}) {
        give(c.item);
        clearAudio();
        drop(c.item, sv::scene27Lid);
        EXPECT_EQ(get("stick"), c.stick);
        EXPECT_TRUE(played("place_wood"));
        EXPECT_TRUE(shows(27, c.picture));
        EXPECT_FALSE(holds(c.item));
        // The torch picture joined the group after the sparks did, so it has to be put in below
        // them rather than simply added at the end.
        EXPECT_EQ(children.back(), sprite("scene27_spark_anim"));
        EXPECT_TRUE(sv::scene27Base());  // taken back in the same form
        EXPECT_TRUE(holds(c.item));
        EXPECT_FALSE(shows(27, c.picture));
    }
}

TEST_F(KegFuseBoxTest, ThePlacedSoakedTorchCatchesAt400MsAndIsTakenBackBurning) {
    set("fusebox", "open");
    set("stick", "placed_gas");
    set("fuseboxsparkseen", "no");
    enter("27");
    clearAudio();
    // This press is time 0 of the sequence: the torch catches at 400 ms, the fire sound starts at
    // 500 and the switch comes up at 1500.
    ASSERT_TRUE(tapOn("scene27Switch"));
    EXPECT_TRUE(played("MetalLevel1"));
    EXPECT_TRUE(played("SparksLong"));
    EXPECT_TRUE(sprite("scene27_spark_anim")->isPlaying());
    EXPECT_EQ(get("fuseboxsparkseen"), "yes");
    // The busy flag stays set for the whole sequence, which keeps the torch from being taken while
    // it is about to catch.
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_TRUE(switchDown());
    EXPECT_TRUE(shows(27, "scene27_switch"));

    advance(399);
    EXPECT_EQ(get("stick"), "placed_gas");
    // Held down: a second press sparks again and does nothing more.
    clearAudio();
    // While the switch is down the handler returns true and uses the tap up; a press that finds it
    // up without a soaked torch returns false.
    EXPECT_TRUE(sv::scene27Switch());
    EXPECT_FALSE(played("MetalLevel1"));
    EXPECT_FALSE(sv::scene27Base());  // busy: the tap goes on to the box
    // At 400 ms the key and the pictures change together: the soaked torch goes, and the burning
    // torch, its light and the fire sprite come.
    advance(1);
    EXPECT_EQ(get("stick"), "placed_lit");
    EXPECT_FALSE(shows(27, "scene27_torchgas"));
    EXPECT_TRUE(shows(27, "scene27_torchlit"));
    EXPECT_TRUE(shows(27, "scene27_lit"));
    ASSERT_TRUE(sprite("scene27_fire_anim"));
    EXPECT_TRUE(sprite("scene27_fire_anim")->isPlaying());
    EXPECT_FALSE(played("FIre_Loop"));
    // The fire's loop follows the flames by 100 ms, so it was still silent in the check just
    // before.
    advance(100);
    EXPECT_TRUE(played("FIre_Loop"));

    // The clock stands at 500 here, so this goes to 1499 and the next step to 1500, where the
    // switch is released.
    advance(999);
    EXPECT_TRUE(sv::screen().busy);
    // Clearing just before the last millisecond ties MetalLevel2 to the release itself.
    clearAudio();
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_TRUE(played("MetalLevel2"));
    EXPECT_FALSE(switchDown());
    EXPECT_FALSE(shows(27, "scene27_switch"));

    // Accepted now that busy is off. Taking the torch back has to remove all that the lighting
    // added: sprite, both pictures and the looping sound.
    EXPECT_TRUE(sv::scene27Base());
    EXPECT_EQ(get("stick"), "lit");
    EXPECT_TRUE(holds("torchlit_item"));
    EXPECT_FALSE(sprite("scene27_fire_anim"));
    EXPECT_FALSE(shows(27, "scene27_torchlit"));
    EXPECT_FALSE(shows(27, "scene27_lit"));
    EXPECT_FALSE(sv::sounds().isLoopPlaying());
}

TEST_F(KegFuseBoxTest, PressesWithoutASoakedTorchOnlySparkAndTheBareTorchGetsItsLine) {
    struct Case {
        const char* fusebox;
        const char* stick;
        const char* sparks;
        bool sparkSprite;
        bool line;
    };
    // The lid and the stick act independently: the lid chooses the sound, the sprite and whether
    // the sparks count as seen, while placed alone brings the line, even behind a closed lid.
    const Case cases[] = {
        {"open", "lit", "SparksLong", true, false},
        {"open", "placed", "SparksLong", true, true},
        {"closed", "placed", "SparksLongDampened", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fusebox) + " " + c.stick);
        set("fusebox", c.fusebox);
        set("stick", c.stick);
        set("fuseboxsparkseen", "no");
        enter("27");
        clearAudio();
        EXPECT_FALSE(sv::scene27Switch());
        EXPECT_TRUE(played(c.sparks));
        // A closed box hides the sparks, so the sprite must stay still and fuseboxsparkseen must
        // remain no.
        EXPECT_EQ(sprite("scene27_spark_anim")->isPlaying(), c.sparkSprite);
        EXPECT_EQ(get("fuseboxsparkseen"), c.sparkSprite ? "yes" : "no");
        // The line is due 2500 ms after the press. Waiting to that point also shows that stick
        // keeps its value and that the burning torch gets no line.
        advance(2499);
        EXPECT_EQ(get("stick"), c.stick);
        EXPECT_FALSE(saysText("isn't flammable enough"));
        advance(1);
        EXPECT_EQ(saysText("isn't flammable enough"), c.line);
        leave();
        advance(100);
    }
}

TEST_F(KegFuseBoxTest, TheEmptyHolderPassesTheTapToTheBox) {
    set("fusebox", "open");
    set("stick", "lit");
    enter("27");
    // A real tap is needed here: the holder has nothing to give and returns false, and only the
    // stage can then carry the tap on to the box, whose line proves that it arrived.
    ASSERT_TRUE(tapOn("scene27Base"));
    EXPECT_TRUE(saysText("badly broken"));
}

class KegFuseBoxRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The panel follows the keg; the spill answers the item first, then the stick's state; the box
// answers by its lid, then by the item; the holder gives back what lies in it; the switch sparks by
// the lid and lights only a soaked torch.
const Row kKegFuseBoxRows[] = {
    {"20", "keg=locked", nullptr, sv::scene20Puzzle, Tap::Uses, "", "scene=21"},
    {"20", "keg=open", nullptr, sv::scene20Puzzle, Tap::Uses, "", "scene=22"},
    {"20", "keg=locked busy", nullptr, sv::scene20Puzzle, Tap::Uses, "", "scene=20"},
    {"20", "keg=open busy", nullptr, sv::scene20Puzzle, Tap::Uses, "", "scene=20"},
    {"20", "keg=empty kegempty_seen=yes stick=torch", "torch_item", sv::scene20Oil, Tap::Uses,
     "The torch is now doused with gasoline", "stick=torchgas", "+PickUpFromDirt", nullptr, Kept::No, 1000},
    {"20", "keg=empty kegempty_seen=yes stick=yes", "stick_item", sv::scene20Oil, Tap::Uses,
     "needs to be wrapped in some cloth", "stick=yes", "-PickUpFromDirt", nullptr, Kept::Yes},
    {"20", "keg=empty kegempty_seen=yes stick=torchgas", "stick_item", sv::scene20Oil, Tap::Uses,
     "needs to be wrapped in some cloth"},
    {"20", "keg=empty kegempty_seen=yes stick=yes", "wrench_item", sv::scene20Oil, Tap::Uses,
     "That's all the gasoline from the barrel", "stick=yes", nullptr, nullptr, Kept::Yes},
    {"20", "keg=empty kegempty_seen=yes stick=lit", "wrench_item", sv::scene20Oil, Tap::Uses,
     "I don't need any more gasoline"},
    {"20", "keg=empty kegempty_seen=yes stick=torchgas", nullptr, sv::scene20Oil, Tap::Uses,
     "I don't need any more gasoline"},
    {"20", "keg=empty kegempty_seen=yes stick=placed_gas", nullptr, sv::scene20Oil, Tap::Uses,
     "I don't need any more gasoline"},
    {"20", "keg=empty kegempty_seen=yes stick=placed_lit", nullptr, sv::scene20Oil, Tap::Uses,
     "I don't need any more gasoline"},
    {"20", "keg=empty kegempty_seen=yes stick=lit", nullptr, sv::scene20Oil, Tap::Uses,
     "I don't need any more gasoline"},
    {"20", "keg=empty kegempty_seen=yes stick=no", nullptr, sv::scene20Oil, Tap::Uses,
     "That's all the gasoline from the barrel"},
    {"20", "keg=empty kegempty_seen=yes stick=yes", nullptr, sv::scene20Oil, Tap::Uses,
     "That's all the gasoline from the barrel"},
    {"20", "keg=empty kegempty_seen=yes stick=torch", nullptr, sv::scene20Oil, Tap::Uses,
     "That's all the gasoline from the barrel"},
    {"20", "keg=empty kegempty_seen=yes stick=placed", nullptr, sv::scene20Oil, Tap::Uses,
     "That's all the gasoline from the barrel"},

    {"27", "fusebox=closed", "screwdriver_item", sv::scene27Lid, Tap::Uses, "", "fusebox=open",
     "+PickUpFromMetal", "-scene27_closed", Kept::No},
    {"27", "fusebox=closed stick=torch", "torch_item", sv::scene27Lid, Tap::Uses, kRefusal,
     "fusebox=closed stick=torch", "-place_wood", "-scene27_torch", Kept::Yes},
    {"27", "fusebox=closed", nullptr, sv::scene27Lid, Tap::Uses, "I need a tool to open this electric box",
     "fusebox=closed"},
    {"27", "fusebox=open stick=torch", "torch_item", sv::scene27Lid, Tap::Uses, "", "stick=placed",
     "+place_wood", "+scene27_torch", Kept::No},
    {"27", "fusebox=open stick=torchgas", "torchgas_item", sv::scene27Lid, Tap::Uses, "", "stick=placed_gas",
     "+place_wood", "+scene27_torchgas", Kept::No},
    {"27", "fusebox=open", "screwdriver_item", sv::scene27Lid, Tap::Uses, "The box looks badly broken",
     nullptr, "-PickUpFromMetal", nullptr, Kept::Yes},
    {"27", "fusebox=open stick=lit", "torchlit_item", sv::scene27Lid, Tap::Uses, "The box looks badly broken",
     "stick=lit", "-place_wood", nullptr, Kept::Yes},
    {"27", "fusebox=open", nullptr, sv::scene27Lid, Tap::Uses, "The box looks badly broken"},

    {"27", "fusebox=open stick=placed", nullptr, sv::scene27Base, Tap::Uses, "", "stick=torch", "+PickUpBook",
     "-scene27_torch"},
    {"27", "fusebox=open stick=placed_gas", nullptr, sv::scene27Base, Tap::Uses, "", "stick=torchgas",
     "+PickUpBook", "-scene27_torchgas"},
    {"27", "fusebox=open stick=placed_lit", nullptr, sv::scene27Base, Tap::Uses, "", "stick=lit",
     "+PickUpBook", "-scene27_torchlit -scene27_lit"},
    {"27", "fusebox=open stick=placed busy", nullptr, sv::scene27Base, Tap::Passes, "", "stick=placed",
     "-PickUpBook", "+scene27_torch"},
    {"27", "fusebox=closed stick=placed", nullptr, sv::scene27Base, Tap::Passes, "", "stick=placed",
     "-PickUpBook"},
    {"27", "fusebox=open stick=lit", nullptr, sv::scene27Base, Tap::Passes, "", "stick=lit", "-PickUpBook"},

    {"27", "fusebox=open fuseboxsparkseen=no", nullptr, sv::scene27Switch, Tap::Passes, "",
     "fuseboxsparkseen=yes", "+MetalLevel1 +SparksLong -SparksLongDampened"},
    {"27", "fusebox=closed fuseboxsparkseen=no", nullptr, sv::scene27Switch, Tap::Passes, "",
     "fuseboxsparkseen=no", "+MetalLevel1 +SparksLongDampened -SparksLong"},
    {"27", "fusebox=open stick=placed_gas", nullptr, sv::scene27Switch, Tap::Passes, "", "stick=placed_lit",
     "+SparksLong", "+scene27_torchlit -scene27_torchgas", Kept::Any, 500},
    {"27", "fusebox=open stick=placed", nullptr, sv::scene27Switch, Tap::Passes,
     "The bandage alone isn't flammable enough", "stick=placed", nullptr, "+scene27_torch", Kept::Any, 2600},
    {"27", "fusebox=open stick=torch", nullptr, sv::scene27Switch, Tap::Passes, "", "stick=torch", nullptr,
     nullptr, Kept::Any, 2600},
};

// Rows with a delayed result carry their own wait: 1000 ms for the doused line, 500 for lighting,
// past its 400, and 2600 for the bandage line, past its 2500. The stick=torch row waits the same
// 2600 to show that a torch not in the box stays silent.
TEST_F(KegFuseBoxRowsTest, EachKeyAndItemAloneGivesItsOwnAnswer) { expectRows(kKegFuseBoxRows); }

}  // namespace
}  // namespace handlertest
