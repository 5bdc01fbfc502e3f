// Handlers of the mine exit, the power rooms and the dome rooms on the virtual clock: the cart's roll and
// the fuse's burn with their busy spans, the wall's rules, the pressure sum after the pipe's repair, the
// control pad's failure span, and the dark room's half-lit and Japanese cases.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"

namespace handlertest {
namespace {

// Scripted scenes in which time matters. advance() moves a virtual clock, so a span can be pinned
// to the millisecond by checking just before and just after its end. The handlers are called
// without an event here.
class MineExitPowerDomeTest : public HandlerTest {};

// Cutting the chain changes the state at once, while the cart's roll runs for 900 ms behind the
// busy flag. The crowbar depends on both: the chain must be cut and the roll must be over.
TEST_F(MineExitPowerDomeTest, TheCutChainRollsTheCartFor900MsAndTheCrowbarWaitsForIt) {
    enter("59");
    give("boltcutters_item");
    drop("boltcutters_item", sv::scene59Chain);
    // Written by the drop itself and not at the end of the roll, so during the roll chain already
    // reads "cut" and busy alone holds the crowbar back.
    EXPECT_EQ(get("chain"), "cut");
    EXPECT_TRUE(sv::screen().busy);
    // The still cart is swapped for the rolling sequence for the length of the roll. Both at once
    // would show two carts.
    EXPECT_FALSE(shows(59, "scene59_minecart"));
    EXPECT_TRUE(shows(59, "chain_img_seq"));
    EXPECT_TRUE(sv::scene59Crowbar());  // used up, but nothing taken while it rolls
    EXPECT_EQ(get("crowbar"), "no");
    // 899 and then 1 make exactly 900 ms. The pair fails if the flag clears early as well as if it
    // clears late.
    advance(899);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    // When the roll ends the sequence has to make way for the moved cart, in the same step that
    // frees the player.
    EXPECT_FALSE(shows(59, "chain_img_seq"));
    EXPECT_TRUE(shows(59, "scene59_moved"));
    // The same call as during the roll now succeeds, so the earlier one changed nothing that would
    // block a later try.
    EXPECT_TRUE(sv::scene59Crowbar());
    EXPECT_EQ(get("crowbar"), "yes");
    // The crowbar is part of the scene's picture, so taking it replaces scene59_moved with a
    // picture that lacks it.
    EXPECT_TRUE(shows(59, "scene59_no_crowbar"));
    EXPECT_FALSE(sv::scene59Crowbar());  // once
}

// The timeline counted from the drop: the fuse sprite is gone by 3500 ms, the explosion shows by
// 4500, its sound is heard by 5500, and the player is free at 11500. The steps below add up to it:
// 3500 + 1000 + 1000 + 5999 + 1.
TEST_F(MineExitPowerDomeTest, TheLitFuseBurnsThenTheBlastPlaysAndTheBusyFlagClearsAt11500Ms) {
    set("fuse", "placed");
    set("tnt", "placed_combine");
    // fuse and tnt are written first because the scene is built from them, and the handler needs
    // the fuse sprite to be there.
    enter("60");
    give("torchlit_item");
    // Dropping the sounds of entering makes sure that those checked below come from the fuse.
    clearAudio();
    drop("torchlit_item", sv::scene60Fuse);
    // The result is stored the moment the fuse is lit. All that follows is show, and no later step
    // is needed to make the blast count.
    EXPECT_EQ(get("tnt"), "exploded");
    // The torch lights the fuse without being used up, unlike the bolt cutters at the chain.
    EXPECT_TRUE(holds("torchlit_item"));
    EXPECT_TRUE(played("ExplosiveFuse"));
    EXPECT_TRUE(sv::screen().busy);
    advance(3500);
    // The burning fuse is removed before the explosion appears; the next check comes a full second
    // later.
    EXPECT_FALSE(shows(60, "scene60_fuse_anim"));
    advance(1000);
    EXPECT_TRUE(shows(60, "scene60_explosion_anim"));
    // The sound lags behind the picture: at 4500 ms the explosion is visible but still silent.
    EXPECT_FALSE(played("Explosion"));
    advance(1000);
    EXPECT_TRUE(played("Explosion"));
    // Brings the clock to 11499 ms, the last moment at which the player must still be held.
    advance(5999);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
    // The sprite goes when the flag clears, so the player does not regain control with the blast
    // still on screen.
    EXPECT_FALSE(shows(60, "scene60_explosion_anim"));
}

// Two things are needed to burn the fuse: the lit torch in hand and the scene60_fuse_anim sprite
// in the scene. If either is missing the handler falls back to the same spoken hint.
TEST_F(MineExitPowerDomeTest, TheFuseSpeaksWithoutTheTorchOrWithoutItsSprite) {
    set("fuse", "placed");
    set("tnt", "placed");
    enter("60");
    // The first half: no item is selected, so the hint is spoken and the tap is used up.
    EXPECT_TRUE(sv::scene60Fuse());
    EXPECT_TRUE(saysText("only needs igniting"));
    // Takes the sprite out by hand, leaving the state as it was. This is the one difference from
    // the case that burns.
    sv::removeById(sv::locationGroup(60), "scene60_fuse_anim");
    give("torchlit_item");
    // The same sentence is expected twice. Without clearing it here, the first one would satisfy
    // the second check.
    quiet();
    drop("torchlit_item", sv::scene60Fuse);
    // The sprite has to be looked for before anything is written. Otherwise tnt would read
    // "exploded" with nothing to play, and busy could be raised with no animation to clear it.
    EXPECT_EQ(get("tnt"), "placed");
    EXPECT_TRUE(saysText("only needs igniting"));
    EXPECT_FALSE(sv::screen().busy);
}

// There are two ways to load the wall: the TNT and then the fuse as separate items, or the two
// already combined. Both end with the same picture but with different values in tnt.
TEST_F(MineExitPowerDomeTest, TheWallTakesTheTntItsFuseOrTheCombinedItem) {
    // One way of loading the wall, with the state and the picture expected after the last item has
    // been dropped.
    struct Case {
        // Dropped in this order within a single visit. The order counts, because the wall refuses
        // a fuse while the TNT is not yet placed.
        std::vector<const char*> items;
        // "placed" for the TNT on its own and "placed_combine" for the combined item. Code that
        // asks whether TNT is on the wall has to accept both.
        const char* tnt;
        const char* fuse;
        const char* picture;
    };
    // The first case stops halfway, with fuse still "yes". The second goes on from there with the
    // fuse, and the third gets to the same picture with one drop that writes tnt and fuse
    // together.
    const Case cases[] = {
        {{"tnt_item"}, "placed", "yes", "scene61_tnt"},
        {{"tnt_item", "fuse_item"}, "placed", "placed", "scene61_tnt_fuse"},
        {{"tntfuse_item"}, "placed_combine", "placed", "scene61_tnt_fuse"},
    };
    for (const auto& c : cases) {
        // The last item differs in each case, so it is enough to name the case in a failure
        // message.
        SCOPED_TRACE(c.items.back());
        set("tnt", "yes");
        set("fuse", "yes");
        // Entered after both keys are reset, as the case before has left them placed and the
        // pictures are built from them.
        enter("61");
        for (const char* item : c.items) {
            give(item);
            drop(item, sv::scene61Wall);
            // Checked inside the loop, so an item that stays in the inventory is caught at its own
            // drop and not hidden by the next one.
            EXPECT_FALSE(holds(item));
        }
        EXPECT_EQ(get("tnt"), c.tnt);
        EXPECT_EQ(get("fuse"), c.fuse);
        EXPECT_TRUE(shows(61, c.picture));
        // Works in both directions: the picture of the bare TNT must be there in the first case
        // and gone in the others, where the picture with the fuse takes its place.
        EXPECT_EQ(shows(61, "scene61_tnt"), std::string(c.picture) == "scene61_tnt");
        // The scene must be closed here, so that the next case is built anew from the reset keys.
        leave();
    }
}

// Tries all sixteen settings of the four valves with the pipe repaired and shows that the puzzle
// has one solution. A change to the weights in the sum that opened a second way, or closed this
// one, would fail here.
TEST_F(MineExitPowerDomeTest, OnlyValvesOneOneOneTwoWithThePipeFixedFallInTheOpeningRange) {
    set("brokenpipe", "fixed");
    // Counts the hits. The checks inside the loop run for sums in range, so without this count the
    // test would also pass if no setting worked at all.
    int inRange = 0;
    // Four valves with two positions each give 2 * 2 * 2 * 2 = 16 settings, one for each value of
    // v.
    for (int v = 0; v < 16; ++v) {
        // Bit k of v sets valve k + 1: a 0 gives "1" and a 1 gives "2". For v = 5, binary 0101,
        // valves 1 and 3 stand at 2 and valves 2 and 4 at 1.
        for (int k = 0; k < 4; ++k) set("valve" + std::to_string(k + 1), (v >> k) & 1 ? "2" : "1");
        // valvesum is a stored value that this call works out from the valves and the pipe. It has
        // to run after the valves are set, or the sum of the previous setting would be read.
        sv::scene80SumUpNums();
        const double sum = sv::stateNumber("valvesum");
        // The range includes both ends. It is the one the control pad follows: its rows open the
        // door at 5, 6 and 7 and keep it shut at 4 and 8.
        if (sum >= 5 && sum <= 7) {
            ++inRange;
            // 8 is binary 1000, so the fourth valve alone stands at 2, which is the one, one, one,
            // two of the test's name.
            EXPECT_EQ(v, 8) << "valves " << v;
            // The stored text is compared too, so the solution is tied to the exact sum and not
            // merely to the range.
            EXPECT_EQ(get("valvesum"), "7");
        }
    }
    EXPECT_EQ(inRange, 1);
}

// A press that fails, counted in milliseconds: a beep at 0, the power-down by 2800, the pad free
// again at 3800, and the explanation by 4400. The explanation belongs to the first failure; later
// ones just beep and power down.
TEST_F(MineExitPowerDomeTest, AFailedPressHoldsThePadFor3800MsAndExplainsOnlyOnce) {
    // No valve or pipe is touched, so the pad is pressed with the pressure the game starts with,
    // which does not open the door.
    enter("82");
    clearAudio();
    sv::scene82ControlPad();
    EXPECT_TRUE(played("ButtonBeep"));
    // The pad's picture is fully visible from the press on and is hidden again when the power goes
    // down.
    EXPECT_DOUBLE_EQ(alphaOf(82, "scene82_controlpad"), 1);
    advance(2800);
    EXPECT_TRUE(played("SteamPowerDown"));
    EXPECT_DOUBLE_EQ(alphaOf(82, "scene82_controlpad"), 0);
    // The beep of the first press has to be forgotten, since the next check asks whether a second
    // one was heard.
    clearAudio();
    // 2800 + 999 = 3799, one millisecond before the hold ends. A press at this point must do
    // nothing, not even beep.
    advance(999);
    sv::scene82ControlPad();  // still held
    EXPECT_FALSE(played("ButtonBeep"));
    // Now at 3800 the hold is over, but the line is not spoken yet: release and speech are
    // separate steps.
    advance(1);
    EXPECT_FALSE(saysText("Something must be missing"));
    // By 4400 the line must have been spoken. The rows for this failure therefore wait 4500 ms
    // before they look.
    advance(600);
    EXPECT_TRUE(saysText("Something must be missing"));

    // Removes the line, so the silence at the end can be put down to the second press.
    quiet();
    sv::scene82ControlPad();
    // The beep proves that the pad accepts a press again. Without it the silence below could
    // simply mean that the pad was still held.
    EXPECT_TRUE(played("ButtonBeep"));
    // Longer than the 4400 ms the first explanation took, so a repeated line would have shown up
    // by now. The key cpdidanimate remembers that it has been given.
    advance(5000);
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(get("slidingdoor"), "closed");
}

// The room counts as lit when the spotlight is on and the window is clean. With one of the two
// missing, the line names what is missing; in Japanese the line for neither is left out.
TEST_F(MineExitPowerDomeTest, TheHalfLitDarkRoomExplainsAndTheJapaneseLineIsSilent) {
    // The state of the light and the window, the language, and a fragment of the line expected
    // from them.
    struct Case {
        const char* spotlight;
        const char* window;
        // Written for each case, because the Japanese one would otherwise silence the cases after
        // it.
        const char* language;
        const char* english;  // nullptr: nothing said
    };
    // A sprayed window is not yet a clean one, so with the light off it gets the same line as a
    // dirty one. The last case has both halves right, and there the room says nothing.
    const Case cases[] = {
        {"on", "dirty", "english", "clean part of the window"},
        {"off", "clean", "english", "looks clean enough"},
        {"off", "sprayed", "english", "small clean spot"},
        {"off", "dirty", "japanese", nullptr},
        {"on", "clean", "english", nullptr},
    };
    // Entered once for all cases: the handlers read the keys when they are called, so changing
    // them in place is enough.
    enter("95");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.spotlight) + " " + c.window + " " + c.language);
        set("spotlight", c.spotlight);
        set("domewindow", c.window);
        set("language", c.language);
        // Needed before each case, as a line left over from the one before would break the cases
        // that expect silence.
        quiet();
        // The tap is used up even when nothing is said, so silence must not be mistaken for
        // letting the tap through.
        EXPECT_TRUE(sv::scene95Room1());
        if (c.english) {
            EXPECT_TRUE(saysText(c.english));
        } else {
            EXPECT_EQ(mainText(), "|");
        }
        // The darkness takes the tap unless both halves are right: light on and window dirty gives
        // true, on and clean gives false. It comes last because it speaks a line of its own, which
        // would disturb the checks above.
        EXPECT_EQ(sv::scene95Darkness(), !(std::string(c.spotlight) == "on" && std::string(c.window) == "clean"));
    }
}

// Runs the tables below, both the one-call rows and the timed lines. It is kept apart from the
// scripted scenes, which need several steps and exact moments.
class MineExitPowerDomeRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The mine exit: the gas lets the player in once the mask is taken; the chain wants the bolt cutters,
// then any tap takes it; the crowbar waits for the cart; the fuse burns only with the fuse and the
// TNT both placed; the wall answers by the TNT, then the fuse, then the item; the hole by its depth.
const Row kMineExitRows[] = {
    {"57", "gasmask=no", nullptr, sv::scene57Gas, Tap::Passes, "Noxious gas fills the passage", "scene=57"},
    {"57", "gasmask=no", "pickaxe_item", sv::scene57Gas, Tap::Passes, "Noxious gas fills the passage",
     "scene=57", nullptr, nullptr, Kept::Yes},
    {"57", "gasmask=yes", nullptr, sv::scene57Gas, Tap::Uses, "", "scene=244", "+PutOnMask"},
    {"57", "gasmask=yes", "pickaxe_item", sv::scene57Gas, Tap::Uses, "", "scene=244", "+PutOnMask", nullptr,
     Kept::Yes},
    {"57", "gasmask=yes busy", nullptr, sv::scene57Gas, Tap::Passes, "", "scene=57", "-PutOnMask"},

    {"59", "chain=no", nullptr, sv::scene59MineCart, Tap::Uses, "mine carts still carried the ore"},
    {"59", "chain=cut", nullptr, sv::scene59MineCart, Tap::Passes, ""},
    {"59", "chain=no", "boltcutters_item", sv::scene59Chain, Tap::Uses, "", "chain=cut",
     "+CutChainShort +MineCartSound", "-scene59_chain +scene59_chain_cut", Kept::No},
    {"59", "chain=no", "pickaxe_item", sv::scene59Chain, Tap::Passes, kRefusal, "chain=no", "-CutChainShort",
     "+scene59_chain", Kept::Yes},
    {"59", "chain=no", nullptr, sv::scene59Chain, Tap::Passes, "Chains hold the cart in place", "chain=no"},
    {"59", "chain=cut", nullptr, sv::scene59Chain, Tap::Passes, "This old chain could come in handy",
     "chain=yes", "+PickUpChain", "-scene59_chain_cut"},
    {"59", "chain=cut busy", "pickaxe_item", sv::scene59Chain, Tap::Passes,
     "This old chain could come in handy", "chain=yes", nullptr, nullptr, Kept::Yes},
    {"59", "chain=yes", nullptr, sv::scene59Chain, Tap::Passes, "", "chain=yes", "-PickUpChain"},
    {"59", "chain=yes crowbar=no", nullptr, sv::scene59Crowbar, Tap::Uses, "I picked up a crowbar",
     "crowbar=yes", "+PickUpFromMetal", "-scene59_moved +scene59_no_crowbar"},
    {"59", "chain=cut crowbar=no", nullptr, sv::scene59Crowbar, Tap::Uses, "I picked up a crowbar",
     "crowbar=yes"},
    {"59", "chain=yes crowbar=no busy", nullptr, sv::scene59Crowbar, Tap::Uses, "", "crowbar=no"},
    {"59", "chain=no crowbar=no", nullptr, sv::scene59Crowbar, Tap::Passes, "", "crowbar=no"},
    {"59", "chain=yes crowbar=yes", nullptr, sv::scene59Crowbar, Tap::Passes, "", "crowbar=yes"},

    {"60", "", "tnt_item", sv::scene60Collapse, Tap::Passes, "The TNT would be no use here", nullptr, nullptr,
     nullptr, Kept::Yes},
    {"60", "", "tntfuse_item", sv::scene60Collapse, Tap::Passes, "The TNT would be no use here", nullptr,
     nullptr, nullptr, Kept::Yes},
    {"60", "", "pickaxe_item", sv::scene60Collapse, Tap::Passes, "The collapse is too serious"},
    {"60", "", nullptr, sv::scene60Collapse, Tap::Passes, "The collapse is too serious"},
    {"60", "fuse=placed tnt=placed", "torchlit_item", sv::scene60Fuse, Tap::Uses, "", "tnt=exploded", nullptr,
     nullptr, Kept::Yes},
    {"60", "fuse=placed tnt=placed_combine", "torchlit_item", sv::scene60Fuse, Tap::Uses, "", "tnt=exploded",
     nullptr, nullptr, Kept::Yes},
    {"60", "fuse=placed tnt=placed", nullptr, sv::scene60Fuse, Tap::Uses, "The fuse now only needs igniting",
     "tnt=placed"},
    {"60", "fuse=placed tnt=placed", "pickaxe_item", sv::scene60Fuse, Tap::Uses,
     "The fuse now only needs igniting", "tnt=placed", nullptr, nullptr, Kept::Yes},
    {"60", "fuse=yes tnt=placed", "torchlit_item", sv::scene60Fuse, Tap::Passes, "", "tnt=placed", nullptr,
     nullptr, Kept::Yes},
    {"60", "fuse=placed tnt=exploded", nullptr, sv::scene60Fuse, Tap::Passes, "", "tnt=exploded"},

    {"61", "tnt=exploded fuse=placed", nullptr, sv::scene61Wall, Tap::Uses, "", "scene=62"},
    {"61", "tnt=exploded fuse=placed", "pickaxe_item", sv::scene61Wall, Tap::Uses, "", "scene=62", nullptr,
     nullptr, Kept::Yes},
    {"61", "tnt=yes", "pickaxe_item", sv::scene61Wall, Tap::Uses, "It would take days", "scene=61", nullptr,
     nullptr, Kept::Yes},
    {"61", "tnt=placed fuse=placed", "pickaxe_item", sv::scene61Wall, Tap::Uses, "It would take days"},
    {"61", "tnt=placed fuse=placed", "torchlit_item", sv::scene61Wall, Tap::Uses, "right beside them",
     nullptr, nullptr, nullptr, Kept::Yes},
    {"61", "tnt=placed_combine fuse=placed", "torchlit_item", sv::scene61Wall, Tap::Uses,
     "right beside them"},
    {"61", "tnt=placed fuse=placed", nullptr, sv::scene61Wall, Tap::Uses, "Now to get behind cover"},
    {"61", "tnt=placed fuse=placed", "crowbar_item", sv::scene61Wall, Tap::Uses, "Now to get behind cover"},
    {"61", "tnt=placed fuse=yes", "fuse_item", sv::scene61Wall, Tap::Uses, "", "fuse=placed tnt=placed",
     "+place_wood", "-scene61_tnt +scene61_tnt_fuse", Kept::No},
    {"61", "tnt=placed fuse=yes", "torchlit_item", sv::scene61Wall, Tap::Uses, "right beside them",
     "fuse=yes"},
    {"61", "tnt=placed fuse=yes", nullptr, sv::scene61Wall, Tap::Uses, "from behind cover", "fuse=yes"},
    {"61", "tnt=placed fuse=yes", "crowbar_item", sv::scene61Wall, Tap::Uses, "from behind cover", "fuse=yes",
     nullptr, nullptr, Kept::Yes},
    {"61", "tnt=yes", "tnt_item", sv::scene61Wall, Tap::Uses, "", "tnt=placed", "+PlaceMedium",
     "+scene61_tnt", Kept::No},
    {"61", "tnt=combine fuse=yes", "tntfuse_item", sv::scene61Wall, Tap::Uses, "",
     "tnt=placed_combine fuse=placed", "+PlaceMedium", "+scene61_tnt_fuse", Kept::No},
    {"61", "tnt=yes fuse=yes", "fuse_item", sv::scene61Wall, Tap::Uses, kRefusal, "tnt=yes fuse=yes", nullptr,
     nullptr, Kept::Yes},
    {"61", "tnt=yes", "crowbar_item", sv::scene61Wall, Tap::Uses, kRefusal, "tnt=yes", nullptr, nullptr,
     Kept::Yes},
    {"61", "tnt=yes", nullptr, sv::scene61Wall, Tap::Uses, "wants nobody to get through", "tnt=yes"},

    {"64", "wallhole=1", "pickaxe_item", sv::scene64Hole, Tap::Passes, "", "wallhole=2",
     "+MetalHit +PickaxeHit", "+scene64_var2 -scene64_var1", Kept::Yes},
    {"64", "wallhole=1", "crowbar_item", sv::scene64Hole, Tap::Passes, "filled in a hole", "wallhole=1",
     nullptr, nullptr, Kept::Yes},
    {"64", "wallhole=1", nullptr, sv::scene64Hole, Tap::Passes, "filled in a hole", "wallhole=1"},
    {"64", "wallhole=2", "pickaxe_item", sv::scene64Hole, Tap::Passes, "", "wallhole=3 gasmask=no",
     "+MetalHit +PickaxeHit", "+scene64_var3 +scene64_gasmask -scene64_var2", Kept::No},
    {"64", "wallhole=2", "crowbar_item", sv::scene64Hole, Tap::Passes, "One more hard hit", "wallhole=2",
     nullptr, nullptr, Kept::Yes},
    {"64", "wallhole=2", nullptr, sv::scene64Hole, Tap::Passes, "One more hard hit", "wallhole=2"},
    {"64", "wallhole=3 gasmask=no", nullptr, sv::scene64Hole, Tap::Passes, "An old gas mask", "gasmask=yes",
     "+pick_up_fabric", "-scene64_gasmask"},
    {"64", "wallhole=3 gasmask=no", "pickaxe_item", sv::scene64Hole, Tap::Passes, "An old gas mask",
     "gasmask=yes"},
    {"64", "wallhole=3 gasmask=yes", nullptr, sv::scene64Hole, Tap::Passes, "", "gasmask=yes",
     "-pick_up_fabric"},
};

// The power rooms: the bunker door, the drawer's lock, the control pad's pressure range and the
// door's state, the broken pipe by its state and the item, and the key that shows only while the
// pipe is out.
const Row kPowerRoomRows[] = {
    {"66", "bunkerdoor=closed", nullptr, sv::scene66Door, Tap::Passes, "The door won't open", "scene=66"},
    {"66", "bunkerdoor=open", nullptr, sv::scene66Door, Tap::Passes, "", "scene=84"},
    {"66", "bunkerdoor=open busy", nullptr, sv::scene66Door, Tap::Passes, "", "scene=66"},

    {"75", "drawer=locked", "keyornamental_item", sv::scene75DrawerUnlock, Tap::Uses, "", "drawer=unlocked",
     "+UnlockDrawer", nullptr, Kept::No},
    {"75", "drawer=locked", "wrench_item", sv::scene75DrawerUnlock, Tap::Uses, kRefusal, "drawer=locked",
     "-UnlockDrawer", nullptr, Kept::Yes},
    {"75", "drawer=locked", nullptr, sv::scene75DrawerUnlock, Tap::Uses, "Locked, like many things here",
     "drawer=locked"},
    {"75", "drawer=unlocked", "keyornamental_item", sv::scene75DrawerUnlock, Tap::Passes, "",
     "drawer=unlocked", "-UnlockDrawer", nullptr, Kept::Yes},

    {"82", "valvesum=7 slidingdoor=closed", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=open", "+ButtonBeep +MachineryGeneral", "+scene82_openarea"},
    {"82", "valvesum=5 slidingdoor=closed", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=open"},
    {"82", "valvesum=6 slidingdoor=closed", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=open"},
    {"82", "valvesum=4 slidingdoor=closed", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=closed", "+ButtonBeep +MachineryGeneral", "-scene82_openarea"},
    {"82", "valvesum=8 slidingdoor=closed", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=closed", "+ButtonBeep", "-scene82_openarea"},
    {"82", "valvesum=7 slidingdoor=open", nullptr, sv::scene82ControlPad, Tap::Passes, "", "slidingdoor=open",
     "-ButtonBeep"},
    {"82", "valvesum=10 slidingdoor=open", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "slidingdoor=open", "-ButtonBeep"},
    {"82", "valvesum=10 slidingdoor=closed cpdidanimate=no", nullptr, sv::scene82ControlPad, Tap::Passes,
     "It's not working. Something must be missing.", "cpdidanimate=yes", "+SteamPowerDown", nullptr,
     Kept::Any, 4500},
    {"82", "valvesum=10 slidingdoor=closed cpdidanimate=yes", nullptr, sv::scene82ControlPad, Tap::Passes, "",
     "cpdidanimate=yes", "+SteamPowerDown", nullptr, Kept::Any, 4500},

    {"83", "brokenpipe=on", "wrench_item", sv::scene83Pipe, Tap::Uses, "", "brokenpipe=off", "+PickUpMetal2",
     "-scene83_brokenpipe +scene83_key", Kept::No},
    {"83", "brokenpipe=on", "mrpipe_item", sv::scene83Pipe, Tap::Uses, kRefusal, "brokenpipe=on", nullptr,
     nullptr, Kept::Yes},
    {"83", "brokenpipe=on", "tape_item", sv::scene83Pipe, Tap::Uses, kRefusal, "brokenpipe=on", nullptr,
     nullptr, Kept::Yes},
    {"83", "brokenpipe=on", nullptr, sv::scene83Pipe, Tap::Uses, "This pipe is no use in this condition",
     "brokenpipe=on"},
    {"83", "brokenpipe=off", "mrpipe_item", sv::scene83Pipe, Tap::Uses, "", "brokenpipe=fixed valvesum=9",
     "+PickUpFromMetal", "+scene83_pipe", Kept::No},
    {"83", "brokenpipe=off", "tape_item", sv::scene83Pipe, Tap::Uses, "Not even duct tape", "brokenpipe=off",
     nullptr, nullptr, Kept::Yes},
    {"83", "brokenpipe=off", "wrench_item", sv::scene83Pipe, Tap::Uses, kRefusal, "brokenpipe=off", nullptr,
     nullptr, Kept::Yes},
    {"83", "brokenpipe=off", nullptr, sv::scene83Pipe, Tap::Uses, "The pipe came off easily",
     "brokenpipe=off"},
    {"83", "brokenpipe=fixed", nullptr, sv::scene83Pipe, Tap::Uses, "With luck, that fixes the problem"},
    {"83", "brokenpipe=fixed", "tape_item", sv::scene83Pipe, Tap::Uses, "With luck, that fixes the problem",
     nullptr, nullptr, nullptr, Kept::Yes},
    {"83", "brokenpipe=off keyornamental=no", nullptr, sv::scene83Key, Tap::Uses, "An ornamental key",
     "keyornamental=yes", "+PickUpKeys2", "-scene83_key"},
    {"83", "brokenpipe=on keyornamental=no", nullptr, sv::scene83Key, Tap::Passes, "", "keyornamental=no",
     "-PickUpKeys2"},
    {"83", "brokenpipe=fixed keyornamental=no", nullptr, sv::scene83Key, Tap::Passes, "", "keyornamental=no",
     "-PickUpKeys2"},
    {"83", "brokenpipe=off keyornamental=yes", nullptr, sv::scene83Key, Tap::Passes, "", "keyornamental=yes"},
};

// The dome rooms: lit means the spotlight on and the window clean, and every answer below is given
// for each of the two alone as well as for both.
const Row kDomeRoomRows[] = {
    {"90", "domegate=locked", "saw_item", sv::scene90Beam, Tap::Uses, "", "domegate=unlocked", "+SawingWood",
     "-scene90_beam", Kept::No},
    {"90", "domegate=locked", "wrench_item", sv::scene90Beam, Tap::Uses, kRefusal, "domegate=locked", nullptr,
     "+scene90_beam", Kept::Yes},
    {"90", "domegate=locked", nullptr, sv::scene90Beam, Tap::Uses, "The door is barricaded",
     "domegate=locked"},
    {"90", "domegate=unlocked", "saw_item", sv::scene90Beam, Tap::Passes, "", "domegate=unlocked",
     "-SawingWood", nullptr, Kept::Yes},
    {"90", "domegate=locked", nullptr, sv::scene90Door, Tap::Uses, "The door is barricaded",
     "domegate=locked"},
    {"90", "domegate=unlocked spotlight=on domewindow=clean", nullptr, sv::scene90Door, Tap::Uses, "",
     "domegate=open scene=90", "+Metal_Door_Open_3", "+scene90_gate"},
    {"90", "domegate=unlocked spotlight=on domewindow=dirty", nullptr, sv::scene90Door, Tap::Uses, "",
     "domegate=open scene=90", "+Metal_Door_Open_3", "-scene90_gate"},
    {"90", "domegate=unlocked spotlight=off domewindow=clean", nullptr, sv::scene90Door, Tap::Uses, "",
     "domegate=open scene=90", "+Metal_Door_Open_3", "-scene90_gate"},
    {"90", "domegate=open", nullptr, sv::scene90Door, Tap::Uses, "", "scene=95"},
    {"90", "domegate=open busy", nullptr, sv::scene90Door, Tap::Uses, "", "scene=90"},

    {"92", "domewindow=dirty", nullptr, sv::scene92WindowCleanSpot, Tap::Uses, "Only this small section"},
    {"92", "domewindow=sprayed", nullptr, sv::scene92WindowCleanSpot, Tap::Uses, "Only this small section"},
    {"92", "domewindow=clean", nullptr, sv::scene92WindowCleanSpot, Tap::Passes, ""},
    {"92", "domewindow=dirty", "rag_item", sv::scene92WindowCleanSpot, Tap::Passes, "", nullptr, nullptr,
     nullptr, Kept::Yes},
    {"92", "domewindow=dirty", "cleaningsol_item", sv::scene92Window, Tap::Uses, "", "domewindow=sprayed",
     "+FoamSprayBottle", nullptr, Kept::No},
    {"92", "domewindow=dirty", "rag_item", sv::scene92Window, Tap::Uses, "The rag alone won't clean it",
     "domewindow=dirty", "-Rag_2", nullptr, Kept::Yes},
    {"92", "domewindow=dirty spotlight=on", "wrench_item", sv::scene92Window, Tap::Uses, kRefusal,
     "domewindow=dirty", nullptr, nullptr, Kept::Yes},
    {"92", "domewindow=dirty spotlight=on", nullptr, sv::scene92Window, Tap::Uses,
     "The grime is blocking the light"},
    {"92", "domewindow=dirty spotlight=off", nullptr, sv::scene92Window, Tap::Uses,
     "I've never seen such a dirty window"},
    {"92", "domewindow=sprayed", "rag_item", sv::scene92Window, Tap::Uses, "", "domewindow=clean", "+Rag_2",
     nullptr, Kept::No},
    {"92", "domewindow=sprayed", "cleaningsol_item", sv::scene92Window, Tap::Uses, kRefusal,
     "domewindow=sprayed", nullptr, nullptr, Kept::Yes},
    {"92", "domewindow=sprayed spotlight=off", nullptr, sv::scene92Window, Tap::Uses,
     "something to wipe the window"},
    {"92", "domewindow=sprayed spotlight=on", nullptr, sv::scene92Window, Tap::Uses,
     "something to wipe the window"},
    {"92", "domewindow=clean spotlight=on", nullptr, sv::scene92Window, Tap::Uses,
     "clean enough to let the light"},
    {"92", "domewindow=clean spotlight=off", nullptr, sv::scene92Window, Tap::Uses,
     "Now it needs light shining"},
    {"92", "domewindow=clean spotlight=off", "rag_item", sv::scene92Window, Tap::Uses,
     "Now it needs light shining", nullptr, nullptr, nullptr, Kept::Yes},
    {"92", "domewindow=clean spotlight=on", "wrench_item", sv::scene92Window, Tap::Uses,
     "clean enough to let the light", nullptr, nullptr, nullptr, Kept::Yes},
    {"92", "spotlight=on", nullptr, sv::scene92Spotlight, Tap::Uses, "The spotlight works nicely"},
    {"92", "spotlight=off", nullptr, sv::scene92Spotlight, Tap::Uses, "must have lit the dark room"},

    {"93", "spotlight=off", "tape_item", sv::scene93Wire, Tap::Uses, "", "spotlight=on tape=placed",
     "+TapeRip", "+scene93_tape", Kept::No},
    {"93", "spotlight=off", "rag_item", sv::scene93Wire, Tap::Uses, kRefusal, "spotlight=off", nullptr,
     nullptr, Kept::Yes},
    {"93", "spotlight=off", nullptr, sv::scene93Wire, Tap::Uses, "someone cut this wire", "spotlight=off"},
    {"93", "spotlight=on", nullptr, sv::scene93Wire, Tap::Uses, ""},

    {"95", "spotlight=on domewindow=dirty", nullptr, sv::scene95Darkness, Tap::Uses, "I need light first"},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Darkness, Tap::Uses, "I need light first"},
    {"95", "spotlight=off domewindow=dirty", nullptr, sv::scene95Darkness, Tap::Uses, "I need light first"},
    {"95", "spotlight=on domewindow=clean", nullptr, sv::scene95Darkness, Tap::Passes, ""},
    {"95", "spotlight=on domewindow=dirty", nullptr, sv::scene95Room1, Tap::Uses,
     "only strong enough to shine"},
    {"95", "spotlight=on domewindow=sprayed", nullptr, sv::scene95Room1, Tap::Uses,
     "only strong enough to shine"},
    {"95", "spotlight=on domewindow=clean", nullptr, sv::scene95Room1, Tap::Uses, ""},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Room1, Tap::Uses,
     "The window looks clean enough"},
    {"95", "spotlight=off domewindow=dirty", nullptr, sv::scene95Room1, Tap::Uses, "a small clean spot"},
    {"95", "spotlight=off domewindow=dirty language=japanese", nullptr, sv::scene95Room1, Tap::Uses, ""},
    {"95", "spotlight=on domewindow=clean", nullptr, sv::scene95Room2, Tap::Uses, "", "scene=96"},
    {"95", "spotlight=on domewindow=clean busy", nullptr, sv::scene95Room2, Tap::Uses, "", "scene=95"},
    {"95", "spotlight=on domewindow=dirty", nullptr, sv::scene95Room2, Tap::Uses, "was shattered",
     "scene=95"},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Room2, Tap::Uses, "was shattered",
     "scene=95"},
    {"95", "spotlight=on domewindow=clean", nullptr, sv::scene95Boxes, Tap::Uses, "", "scene=96"},
    {"95", "spotlight=on domewindow=dirty", nullptr, sv::scene95Boxes, Tap::Passes, "", "scene=95"},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Boxes, Tap::Passes, "", "scene=95"},
};

// Each spoken line of the rooms with its display time: fully shown for 1.2 times that, then faded.
// clang-format off
const TimedLine kPowerDomeLineTimes[] = {
    {"66", "bunkerdoor=closed", nullptr, sv::scene66Door, "The door won't open", 3100},
    {"68", "", nullptr, sv::scene68Shelf1, "Nothing of much interest on this shelf", 3100},
    {"68", "", nullptr, sv::scene68Boxes, "Nothing but old junk in the boxes", 3800},
    {"68", "saw=no", nullptr, sv::scene68Saw, "I picked up a wood saw", 3000},
    {"69", "", nullptr, sv::scene69Boxes, "Whatever these boxes held", 3200},
    {"69", "", nullptr, sv::scene69Sacks, "Sacks of grain", 3200},
    {"69", "", nullptr, sv::scene69Cage, "something useful is inside this cage", 3100},
    {"75", "", nullptr, sv::scene75Drawer, "belongs in an old antique shop", 3700},
    {"76", "", nullptr, sv::scene76Buttons, "Do these dials have a use", 3700},
    {"77", "", nullptr, sv::scene77Sign, "Set the flow pressure correctly", 4000},
    {"81", "", nullptr, sv::scene81Gauge, "The gauge must show flow pressure", 4200},
    {"82", "", nullptr, sv::scene82LeakyPipes, "Some leaky pipes", 3700},
    {"83", "brokenpipe=off keyornamental=no", nullptr, sv::scene83Key, "An ornamental key", 3500},

    {"87", "", nullptr, sv::scene87Shelf, "Dusty bags and empty boxes", 3900},
    {"87", "gear1=no", nullptr, sv::scene87Gear, "A small gear", 3500},
    {"89", "", nullptr, sv::scene89Collapse, "falling apart", 3900},
    {"90", "domegate=locked", nullptr, sv::scene90Door, "The door is barricaded", 4300},
    {"90", "domegate=locked", nullptr, sv::scene90Beam, "The door is barricaded", 3800},
    {"91", "mrpipe=no", nullptr, sv::scene91Pipe, "This pipe should replace", 3900},
    {"92", "domewindow=dirty", nullptr, sv::scene92WindowCleanSpot, "Only this small section", 3500},
    {"92", "domewindow=dirty", "rag_item", sv::scene92Window, "The rag alone won't clean it", 3500},
    {"92", "domewindow=dirty spotlight=on", nullptr, sv::scene92Window, "The grime is blocking the light", 3500},
    {"92", "domewindow=dirty spotlight=off", nullptr, sv::scene92Window, "never seen such a dirty window", 3500},
    {"92", "domewindow=sprayed", nullptr, sv::scene92Window, "something to wipe the window", 3900},
    {"92", "domewindow=clean spotlight=on", nullptr, sv::scene92Window, "clean enough to let the light", 3500},
    {"92", "domewindow=clean spotlight=off", nullptr, sv::scene92Window, "Now it needs light shining", 3500},
    {"92", "spotlight=on", nullptr, sv::scene92Spotlight, "The spotlight works nicely", 3500},
    {"92", "spotlight=off", nullptr, sv::scene92Spotlight, "must have lit the dark room", 3500},
    {"93", "spotlight=off", nullptr, sv::scene93Wire, "someone cut this wire", 3800},
    {"94", "rag=no", nullptr, sv::scene94Rag, "An old rag", 3400},
    {"94", "", nullptr, sv::scene94Collapse, "The gap is too far to jump", 3800},
    {"95", "spotlight=off", nullptr, sv::scene95Darkness, "I need light first", 3900},
    {"95", "spotlight=on domewindow=dirty", nullptr, sv::scene95Room1, "only strong enough to shine", 3500},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Room1, "The window looks clean enough", 3500},
    {"95", "spotlight=off domewindow=dirty", nullptr, sv::scene95Room1, "a small clean spot", 3500},
    {"95", "spotlight=off domewindow=clean", nullptr, sv::scene95Room2, "was shattered", 3500},
};
// clang-format on

TEST_F(MineExitPowerDomeRowsTest, PowerAndDomeRoomsLinesStayForTheirDisplayTime) {
    // The state given in a row selects the line, so it has to match the handler's rules or another
    // line would be timed. Two spots may share their words and differ in time: the barricade line
    // takes 4300 at the door and 3800 at the beam, so it stays for 5160 and 4560 ms. Changing one
    // must not change the other.
    expectLineTimes(kPowerDomeLineTimes);
}

// The order of the questions matters at the wall: exploded TNT leads to 62 whatever is in hand,
// and a fuse without placed TNT is refused. The hole shows a chain of states: the pickaxe turns
// wallhole 1 into 2 and is kept, turns 2 into 3 and is used up, and the next tap takes the mask.
// The busy rows differ on purpose: the cut chain can be picked up while busy, but the crowbar
// cannot.
TEST_F(MineExitPowerDomeRowsTest, MineExitEachKeyAndItemAlone) { expectRows(kMineExitRows); }
// The pad is tested at both edges of its range, 4 and 8 outside, 5 and 7 inside. Once the door is
// open the pad is dead, even with a sum of 10. The pipe goes from on to off by the wrench and from
// off to fixed by mrpipe_item, and the wrong item at either step is kept. The ornamental key can
// be taken in the middle state alone: neither the broken pipe in place nor the repaired one gives
// it.
TEST_F(MineExitPowerDomeRowsTest, PowerRoomsEachKeyAndItemAlone) { expectRows(kPowerRoomRows); }
// The window takes the cleaning solution first and the rag second: dirty, sprayed, clean. The rag
// on a dirty window changes nothing and is kept. The gate opens in one tap and is walked through
// in another, so the opening rows stay in 90. Its picture scene90_gate appears just when the room
// behind is lit. In 95 the way on to 96 needs both halves of the light, and the boxes let the tap
// pass when one is missing.
TEST_F(MineExitPowerDomeRowsTest, DomeRoomsEachKeyAndItemAlone) { expectRows(kDomeRoomRows); }

}  // namespace
}  // namespace handlertest
