// Moves on the virtual clock: the standard move and its crossfade guard, every special-move row, the
// crossbow at the satchel and the gondola crossing under the black curtain.
#include <string>

#include "handler_rows.hpp"
#include "navigation_fixture.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"

namespace navtest {
namespace {

namespace lines = screenview::nav::lines;

// Sets a condition to hold or to fail.
void force(NavTest& t, const nav::Cond& c, bool holds) {
    // A condition without a key depends on no state, so there is nothing to set.
    if (!c.key) return;
    // A condition can ask for a value or for its absence, and this line covers both. To make
    // "electricbox equals complete" fail, the key must differ and gets the filler value; to make a
    // "not equal" condition fail, the key must be given that very value.
    const bool equal = holds == c.equals;
    t.set(c.key, equal ? c.value : "something-else");
}
// All conditions of a When must hold together, so making it hold sets each of them, while making
// it fail needs only the first. The others keep whatever state they had, and a failing call needs
// a first condition that has a key.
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
    // The return value tells whether the move used the tap. False lets the tap go on to whatever
    // lies beneath.
    EXPECT_TRUE(sv::scene8to9());
    EXPECT_EQ(get("scene"), "9");
    EXPECT_TRUE(sv::screen().busy);
    // Stops one millisecond short of the end of the fade and then takes the last one, so the test
    // pins the exact moment the busy flag clears, not just that it clears at some time.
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
    // Taps the middle of the hot spot's bounds, so this part goes through hit testing and handler
    // dispatch instead of calling the move directly.
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(get("scene"), "10");
}

TEST_F(MoveTest, TheNewLocationIsBuiltBelowTheOneFadingOut) {
    enter("9");
    // Fetched before the move, because the fade's end empties the slot and the old group could no
    // longer be looked up by its number.
    const auto old = sv::locationGroup(9);
    EXPECT_TRUE(sv::scene9to10());
    ASSERT_TRUE(sv::locationGroup(10));
    // Children are drawn in order, so the front one lies lowest. The new location has to be there
    // for the old one to fade out over it.
    const auto& layer = sv::screen().locationLayer->children();
    EXPECT_EQ(layer.front(), sv::locationGroup(10));  // built below the fading group
    EXPECT_FALSE(old->isRemoved());
    settle();
    EXPECT_TRUE(old->isRemoved());
}

TEST_F(MoveTest, VariantsPlayTheirSoundOrShowTheArrowOnlyWhenTheyMove) {
    enter("10");
    // Forgets the sounds heard so far, so that a later check can be satisfied only by the move
    // under test. The same step comes before the other sound checks in these tests.
    clearAudio();
    EXPECT_TRUE(sv::scene10to14());
    EXPECT_TRUE(played("OpenSqueaky"));
    clearAudio();
    EXPECT_FALSE(sv::scene10to14());  // busy: nothing, no sound
    EXPECT_FALSE(played("OpenSqueaky"));

    settle();
    standAt("1");
    // Hidden by hand, so that a full alpha at the end can come only from the arrow move itself.
    sv::screen().backButton->alpha = 0;
    EXPECT_FALSE(sv::scene1to2());  // one of the moves that never use the tap
    EXPECT_EQ(get("scene"), "2");
    // The arrow comes back over time, so the check waits until its fade has had time to finish.
    advance(450);
    EXPECT_EQ(sv::screen().backButton->alpha, 1);
}

// ---- special-move tables -----------------------------------------------------------------------

TEST_F(MoveTest, EveryGateRefusesWhileShutAndLeadsThroughWhileOpen) {
    // The start place does not matter, because standAt puts the player at each row's own place
    // inside the loop.
    enter("9");
    for (const auto& g : nav::gates()) {
        SCOPED_TRACE(g.move);
        standAt(std::to_string(g.from));
        quiet();
        // The shut case runs first, while the player still stands at the gate; the open case then
        // leaves it. State set by one row remains for the next, so a row sets up both of its cases
        // itself.
        force(*this, g.opens, false);
        const bool refused = nav::runSpecialMove(g.move);
        EXPECT_EQ(get("scene"), std::to_string(g.from));
        EXPECT_FALSE(sv::screen().busy);
        if (g.refusal) {
            // Some gates have a second line for a special state. At 141 the closed door normally
            // has no handle to speak of, but once sewer_tried_lever is yes the line says that it
            // closes too soon.
            const auto* line = g.otherRefusal && g.otherRefusalWhen.holds() ? g.otherRefusal : g.refusal;
            EXPECT_TRUE(says(*line)) << mainText();
            EXPECT_EQ(refused, g.refusalUsesTap);
        } else {
            EXPECT_FALSE(refused);
            // A bare "|" is what mainText gives when no line is showing, so this proves that a
            // gate without a refusal stays silent.
            EXPECT_EQ(mainText(), "|");
        }

        force(*this, g.opens, true);
        clearAudio();
        EXPECT_EQ(nav::runSpecialMove(g.move), g.moveUsesTap);
        EXPECT_EQ(get("scene"), std::to_string(g.to));
        if (g.sound) {
            EXPECT_TRUE(played(g.sound));
        }
        // Lets the crossfade run out. Otherwise the busy flag would still be up and would hold
        // back the next row's move.
        settle();
    }
}

// A few gates written out from their rows by hand (the table-driven test above reads the code's own
// table): the state that opens each, where it leads and the sound it plays.
TEST_F(MoveTest, HandWrittenGateRowsLeadWhereTheirRowsSay) {
    using Keys = std::vector<std::pair<const char*, const char*>>;
    // Keys are literal here, so a wrong condition in the code's own table cannot hide behind a
    // test that reads the same table. In the row for 138 one open valve is not enough, as both
    // must be on.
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
        // Sets the literal values, where the test above uses a filler for the shut case. Here the
        // gate must refuse at a value named in the row, such as electricbox at open.
        for (const auto& [k, v] : r.shut) set(k, v);
        nav::runSpecialMove(r.move);
        EXPECT_EQ(get("scene"), std::to_string(r.from));
        quiet();
        for (const auto& [k, v] : r.open) set(k, v);
        // Cleared after the refused attempt, so the sound has to come from the move that goes
        // through.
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
    // Raised by hand, with no crossfade running that would lower it again. It stays up through the
    // rest of the test, also across standAt, and the last two cases depend on that.
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene120to121());
    EXPECT_TRUE(says(lines::kPitchBlackCreepy));
    quiet();
    set("bucket", "oil");
    standAt("102");
    // The same call with an idle screen says the oil line, so the silence here is due to the busy
    // flag alone.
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
    // With all three locks solved the shelf has nothing more to offer, and this check comes before
    // the one for the single lock. That is why lock 1 is silent here but speaks below, where lock
    // 2 is unsolved again.
    for (const char* k : {"shelfpuzzle1", "shelfpuzzle2", "shelfpuzzle3"}) set(k, "yes");
    EXPECT_FALSE(sv::scene69to70());
    EXPECT_EQ(mainText(), "|");
    set("shelfpuzzle2", "no");
    EXPECT_TRUE(sv::scene69to70());  // lock 1 solved: it says so
    EXPECT_TRUE(says(lines::kLockSolved));
    // Lock 2 is now the unsolved one, so its move opens its own view at 71 instead of saying a
    // line.
    EXPECT_TRUE(sv::scene69to71());
    EXPECT_EQ(get("scene"), "71");
}

TEST_F(MoveTest, TargetsChosenByState) {
    enter("9");
    for (const auto& c : nav::chosenTargets()) {
        SCOPED_TRACE(c.move);
        // Runs each row twice from the same place, once with the condition met and once with it
        // failing. The tap result must be the same on both sides; the target and the sound may
        // differ.
        for (const bool first : {true, false}) {
            standAt(std::to_string(c.from));
            force(*this, c.when, first);
            clearAudio();
            EXPECT_EQ(nav::runSpecialMove(c.move), c.usesTap);
            EXPECT_EQ(get("scene"), std::to_string(first ? c.to : c.otherwiseTo));
            // A side without a sound has a null name and is skipped here. That the silent side
            // really stays silent is checked by the written-out rows, which forbid OpenGate when
            // scene10to11 leads to 11.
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
        // Opening a door changes a key and a picture but not the location, so it does not wait for
        // idle. The move that follows does, hence the flag is lowered by hand before the second
        // tap.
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
    // One handle serves for the whole test, because none of the calls leaves location 6. The open
    // picture must replace the locked one inside this same group.
    auto g = sv::locationGroup(6);
    ASSERT_TRUE(sv::objectById(g, "scene6_locked"));
    EXPECT_FALSE(sv::scene6to7());
    EXPECT_TRUE(sv::objectById(g, "scene6_open"));
    EXPECT_FALSE(sv::objectById(g, "scene6_locked"));
    set("electricbox", "complete");
    EXPECT_FALSE(sv::scene6to7());
    EXPECT_TRUE(says(lines::kKeepPowerOn));
    set("electricbox", "broken");
    // The value "broken" matches none of the branches for closed, open and complete. The earlier
    // line is wiped first, so the check shows that an unknown value neither speaks nor moves.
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
        // Wraps the door's single condition in a When, so that the shared helper can make it fail
        // and leave the door locked.
        force(*this, nav::When{d.unlocked}, false);
        quiet();
        EXPECT_FALSE(nav::runSpecialMove(d.move));  // a plain tap
        EXPECT_TRUE(says(*d.lockedLine));

        holdItem("spoon_item");  // the wrong item
        quiet();
        EXPECT_FALSE(nav::runSpecialMove(d.move));
        // Compares two truth values. The door's own line must appear if that is its rule for a
        // wrong item, and must be absent if the rule is a random refusal, as at 164 and 232.
        EXPECT_EQ(says(*d.lockedLine), d.wrongItem == nav::WrongItem::DoorsOwnLine);
        EXPECT_TRUE(holds("spoon_item"));
        sv::inventory().removeItemNamed("spoon_item");

        // Given a C string, this constructor takes the number as a length and keeps the front
        // part, so "oldkey_item.png" becomes "oldkey_item". With a std::string as its first
        // argument the number would be a start position and leave just ".png", so changing the
        // type of keyItem would break this line.
        const std::string key(d.keyItem, std::string(d.keyItem).size() - 4);  // without ".png"
        holdItem(key);
        clearAudio();
        // Unlocking passes the tap on, even though the key item is used up and the door's state
        // changes.
        EXPECT_FALSE(nav::runSpecialMove(d.move));
        dropItem();
        EXPECT_EQ(get(d.key), d.unlockedValue);
        EXPECT_FALSE(holds(key));
        if (d.unlockSound) {
            EXPECT_TRUE(played(d.unlockSound));
        }
        // The car unlocks and lets the player in with one tap. Other doors stay put after
        // unlocking and need a second, plain tap, which the rest of the loop checks, so this case
        // has to skip it.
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
    // Splits that single tap in two: the busy flag holds back the move but not the unlocking, so
    // the car ends up unlocked while the player is still at 232.
    sv::screen().busy = true;
    EXPECT_FALSE(sv::scene232to234());
    EXPECT_EQ(get("car"), "unlocked");
    EXPECT_EQ(get("scene"), "232");
}

TEST_F(MoveTest, TheOilDripStopsAndTheTimedDoorMovesThoughBusy) {
    enter("9");
    standAt("102");
    // Started by hand so that there is a loop to stop. The move to 104 must end it at once, before
    // the crossfade is over.
    sv::sounds().playLoopSound("DrippingOil");
    EXPECT_TRUE(sv::sounds().isLoopPlaying());
    EXPECT_TRUE(sv::scene102to104());
    EXPECT_FALSE(sv::sounds().isLoopPlaying());
    EXPECT_EQ(get("scene"), "104");
    settle();

    standAt("111");
    sv::screen().busy = true;  // set by the door handle at the tap
    clearAudio();
    // Unlike the ordinary moves, this one goes ahead with the flag up. The door handle raises it
    // at the tap, so waiting for idle would block the very move that the handle started.
    EXPECT_TRUE(sv::scene111to114());
    EXPECT_EQ(get("scene"), "114");
    EXPECT_TRUE(played("OpenSqueaky3"));
    settle();
    // The fade of this move lowers the flag in the end, although the move itself was not the one
    // to raise it.
    EXPECT_FALSE(sv::screen().busy);
}

// ---- the crossbow at the satchel ---------------------------------------------------------------

TEST_F(MoveTest, CrossbowCasesInOrder) {
    // The cases follow the order in which the move tests them. A fallen satchel comes before
    // everything else, whatever is in hand, and the crossbow's state counts only while the bag
    // still hangs.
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
    // Removed before the strung crossbow is taken, so that the next case sees one crossbow and not
    // two.
    sv::inventory().removeItemNamed("crossbow_item");

    holdItem("crossbow_and_string_item");
    set("arrows", "no");
    // The string alone is not enough. Without arrows the move only speaks, and did_use_crossbow
    // must stay at no so that the shot can still be made later.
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
    // Taking the spoon up and dropping it leaves it in the inventory but not in hand. The tap that
    // follows is therefore a plain one, and an item would be there to go missing if the way back
    // removed anything.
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
    // The tap counts as used even though nothing happens. Using up the crossbow, setting its key
    // and moving belong together: if the move cannot start, none of them may take place, or the
    // player would lose the shot.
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
    // The far-side line starts no crossing, so the screen must stay idle and the next tap must
    // work as usual.
    EXPECT_FALSE(sv::screen().busy);
}

TEST_F(MoveTest, TheCrossingKeepsTheBusyFlagUntilTheCurtainHasLifted) {
    enter("191");
    set("gondala_pos", "4");
    sv::showHideInventoryStack();
    // The getter returns true while the bar is open, so the false expected after the crossing
    // means that the bar has been put away.
    ASSERT_TRUE(sv::inventory().getInventoryHidden());  // the bar is open
    auto& s = sv::screen();
    EXPECT_TRUE(sv::scene191Otherside());
    EXPECT_TRUE(s.busy);
    // The last child of the root is drawn on top. The curtain has to be there to cover the
    // location as well as the buttons and the inventory bar.
    EXPECT_EQ(engine::stage().root()->children().back(), s.curtain);
    EXPECT_EQ(s.curtain->alpha, 0);
    // Cleared after the tap, so the gondola's sound has to come from the timed step and not from
    // the tap itself.
    clearAudio();
    // The fade to black takes 1200 ms. One millisecond before its end the player must still be at
    // 191, because the location may change only when the curtain is fully black and hides the
    // swap.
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
    // Both buttons use up the tap but do nothing while the flag is up. The empty text shows that
    // even the refusal line of 194 is held back.
    EXPECT_TRUE(sv::homeButtonClick());
    EXPECT_TRUE(sv::gobackButtonClick());
    EXPECT_EQ(mainText(), "|");
    // The steps so far add up to 1200 + 1000 + 1799 = 3999 ms, and the curtain is still fully
    // black.
    advance(1799);  // 3999 ms after the tap
    EXPECT_EQ(s.curtain->alpha, 1);
    // Now at 4599 ms. A lift that starts at 4000 ms and lasts 1200 ms is 599/1200 done, which
    // leaves an alpha of about 0.5; the tolerance absorbs the missing millisecond.
    advance(600);
    EXPECT_NEAR(s.curtain->alpha, 0.5, 0.01);
    EXPECT_TRUE(s.busy);
    advance(600);  // 5199 ms
    EXPECT_TRUE(s.busy);
    // The last millisecond brings the total to 5200 ms, that is 4000 of darkness and fading plus
    // 1200 of lifting. The flag falls here and not when the location changes, so no tap can act
    // behind the curtain.
    advance(1);
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(s.curtain->alpha, 0);
    EXPECT_TRUE(sv::screenExists());
}

TEST_F(MoveTest, LeavingTheScreenMidCrossingEndsItsSteps) {
    enter("191");
    set("gondala_pos", "4");
    EXPECT_TRUE(sv::scene191Otherside());
    // Half of the 1200 ms fade, so the step that changes the location is still pending when the
    // screen is removed.
    advance(600);
    engine::scenes().removeScene(sv::kSceneName);
    // Far beyond the 5200 ms a full crossing takes, so a step that outlived the screen would have
    // run by now and set the scene to 194.
    advance(10000);
    EXPECT_FALSE(sv::screenExists());
    EXPECT_EQ(get("scene"), "191");  // the fade to black never ended
}

using handlertest::Kept;
using handlertest::kRefusal;
using handlertest::Row;
using handlertest::Tap;

// Gives the written-out rows a suite of their own. They add what the table-driven tests cannot
// show: making a When fail there touches just its first condition, whereas here each key is turned
// alone. For 138 there is a row with only the first valve on and one with only the second on, and
// for 187 one row fails through hole and another through camp_box.
class GateRowsTest : public handlertest::RowTest {};

// ---- each key, item and busy case alone --------------------------------------------------------

// Every gate, chosen target, door and shot written out from its rule, with the refusal line the rule
// gives for each value of its key: a table that read the moves' own conditions could not tell two
// swapped lines apart.
const Row kGateRows[] = {
    {"5", "electricbox=complete", nullptr, sv::scene5to8, Tap::Passes, "", "scene=8"},
    {"5", "electricbox=open", nullptr, sv::scene5to8, Tap::Passes, &lines::kPassageTooDark, "scene=5"},
    {"5", "electricbox=closed busy", nullptr, sv::scene5to8, Tap::Passes, &lines::kPassageTooDark, "scene=5"},
    {"26", "stick=lit", nullptr, sv::scene26to43, Tap::Passes, "", "scene=43"},
    {"26", "stick=placed_lit", nullptr, sv::scene26to43, Tap::Passes, &lines::kNeedLightInThere, "scene=26"},
    {"102", "bucket=placed", nullptr, sv::scene102to103, Tap::Uses, "", "scene=103"},
    {"102", "bucket=oil", nullptr, sv::scene102to103, Tap::Passes, &lines::kNoMoreOil, "scene=102"},
    {"102", "bucket=oil busy", nullptr, sv::scene102to103, Tap::Passes, "", "scene=102"},
    {"102", "bucket=yes busy", nullptr, sv::scene102to103, Tap::Passes, "", "scene=102"},
    {"120", "tunnelfusebox=on", nullptr, sv::scene120to121, Tap::Uses, "", "scene=121"},
    {"120", "tunnelfusebox=off", nullptr, sv::scene120to121, Tap::Uses, &lines::kPitchBlackCreepy,
     "scene=120"},
    {"120", "tunnelfusebox=off busy", nullptr, sv::scene120to121, Tap::Uses, &lines::kPitchBlackCreepy,
     "scene=120"},
    {"138", "sewer_valve1=on sewer_valve2=on", nullptr, sv::scene138to149, Tap::Uses, "", "scene=149",
     "+WalkingOnWood"},
    {"138", "sewer_valve1=on sewer_valve2=off", nullptr, sv::scene138to149, Tap::Passes,
     &lines::kCrossingChallenge, "scene=138", "-WalkingOnWood"},
    {"138", "sewer_valve1=off sewer_valve2=on", nullptr, sv::scene138to149, Tap::Passes,
     &lines::kCrossingChallenge, "scene=138", "-WalkingOnWood"},
    {"138", "sewer_valve1=off sewer_valve2=off", nullptr, sv::scene138to149, Tap::Passes,
     &lines::kCrossingChallenge, "scene=138"},
    {"141", "sewer_slidedoor=open sewer_tried_lever=no", nullptr, sv::scene141to142, Tap::Uses, "",
     "scene=142"},
    {"141", "sewer_slidedoor=closed sewer_tried_lever=no", nullptr, sv::scene141to142, Tap::Passes,
     &lines::kDoorHasNoHandle, "scene=141"},
    {"141", "sewer_slidedoor=closed sewer_tried_lever=yes", nullptr, sv::scene141to142, Tap::Passes,
     &lines::kDoorClosesTooSoon, "scene=141"},
    {"156", "season=summer", nullptr, sv::scene156to157, Tap::Uses, "", "scene=157"},
    {"156", "season=winter", nullptr, sv::scene156to157, Tap::Passes, &lines::kLakeFrozen, "scene=156"},
    {"208", "bunkerdoormain=closed", nullptr, sv::scene208to209, Tap::Uses, "", "scene=209"},
    {"208", "bunkerdoormain=open", nullptr, sv::scene208to209, Tap::Passes, &lines::kBunkerAlreadyOpen,
     "scene=208"},
    {"208", "bunkerdoormain=open", nullptr, sv::scene208BunkerDoor, Tap::Uses, "", "scene=215"},
    {"208", "bunkerdoormain=closed", nullptr, sv::scene208BunkerDoor, Tap::Passes, &lines::kSeriousDoor,
     "scene=208"},
    {"230", "garagedoor=open", nullptr, sv::scene230GarageDoor, Tap::Uses, "", "scene=235"},
    {"230", "garagedoor=closed", nullptr, sv::scene230GarageDoor, Tap::Uses, &lines::kGarageDoorClosed,
     "scene=230"},
    {"167", "season=summer", nullptr, sv::scene167to168, Tap::Uses, &lines::kSleepFirst, "scene=167"},
    {"167", "season=winter", nullptr, sv::scene167to168, Tap::Uses, "", "scene=168"},
    {"177", "waterwheel=down", nullptr, sv::scene177to178, Tap::Passes, &lines::kLeaveTheWheel, "scene=177"},
    {"177", "waterwheel=up", nullptr, sv::scene177to178, Tap::Uses, "", "scene=178"},
    {"231", "garagedoor=open", nullptr, sv::scene231to223, Tap::Passes, &lines::kKeepGarageOpen, "scene=231"},
    {"231", "garagedoor=closed", nullptr, sv::scene231to223, Tap::Uses, "", "scene=223"},

    // The shelf locks: all three solved, nothing at all; else this lock's key alone decides.
    {"69", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::scene69to70, Tap::Passes, "",
     "scene=69"},
    {"69", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::scene69to72, Tap::Passes, "",
     "scene=69"},
    {"69", "shelfpuzzle1=no shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::scene69to70, Tap::Uses, "",
     "scene=70"},
    {"69", "shelfpuzzle1=yes shelfpuzzle2=no shelfpuzzle3=yes", nullptr, sv::scene69to70, Tap::Uses,
     &lines::kLockSolved, "scene=69"},
    {"69", "shelfpuzzle1=yes shelfpuzzle2=no shelfpuzzle3=no", nullptr, sv::scene69to71, Tap::Uses, "",
     "scene=71"},
    {"69", "shelfpuzzle1=no shelfpuzzle2=yes shelfpuzzle3=no", nullptr, sv::scene69to71, Tap::Uses,
     &lines::kLockSolved, "scene=69"},
    {"69", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=no", nullptr, sv::scene69to72, Tap::Uses, "",
     "scene=72"},
    {"69", "shelfpuzzle1=no shelfpuzzle2=no shelfpuzzle3=yes", nullptr, sv::scene69to72, Tap::Uses,
     &lines::kLockSolved, "scene=69"},

    // Silent gates, and the doors that choose by falling through.
    {"34", "blueprints=2", nullptr, sv::scene34to35, Tap::Uses, "", "scene=35"},
    {"34", "blueprints=1", nullptr, sv::scene34to35, Tap::Passes, "", "scene=34"},
    {"66", "bunkerdoor=closed", nullptr, sv::scene66to73, Tap::Uses, "", "scene=73"},
    {"66", "bunkerdoor=open", nullptr, sv::scene66to73, Tap::Passes, "", "scene=66"},
    {"79", "brokenpipe=off", nullptr, sv::scene79to83, Tap::Uses, "", "scene=83"},
    {"79", "brokenpipe=fixed", nullptr, sv::scene79to83, Tap::Passes, "", "scene=79"},
    {"82", "slidingdoor=closed", nullptr, sv::scene82to77, Tap::Uses, "", "scene=77"},
    {"82", "slidingdoor=open", nullptr, sv::scene82to77, Tap::Passes, "", "scene=82"},
    {"82", "slidingdoor=open", nullptr, sv::scene82to101, Tap::Uses, "", "scene=101"},
    {"82", "slidingdoor=closed", nullptr, sv::scene82to101, Tap::Passes, "", "scene=82"},
    {"95", "spotlight=on", nullptr, sv::scene95to253, Tap::Uses, "", "scene=253"},
    {"95", "spotlight=off", nullptr, sv::scene95to253, Tap::Passes, "", "scene=95"},
    {"147", "sewer_arrowdoor=closed", nullptr, sv::scene147to146, Tap::Uses, "", "scene=146"},
    {"147", "sewer_arrowdoor=open", nullptr, sv::scene147to146, Tap::Passes, "", "scene=147"},
    {"147", "sewer_arrowdoor=open", nullptr, sv::scene147to148, Tap::Uses, "", "scene=148"},
    {"147", "sewer_arrowdoor=closed", nullptr, sv::scene147to148, Tap::Passes, "", "scene=147"},
    {"187", "hole=yes camp_box=locked", nullptr, sv::scene187to188, Tap::Uses, "", "scene=188"},
    {"187", "hole=yes camp_box=unlocked", nullptr, sv::scene187to188, Tap::Passes, "", "scene=187"},
    {"187", "hole=no camp_box=locked", nullptr, sv::scene187to188, Tap::Passes, "", "scene=187"},
    {"187", "hole=yes camp_box=locked busy", nullptr, sv::scene187to188, Tap::Passes, "", "scene=187"},

    // Targets chosen by state.
    {"10", "shipcont=closed", nullptr, sv::scene10to11, Tap::Uses, "", "scene=11", "-OpenGate"},
    {"10", "shipcont=open", nullptr, sv::scene10to11, Tap::Uses, "", "scene=13", "+OpenGate"},
    {"129", "sewer_supplydoor=open", nullptr, sv::scene129to130, Tap::Passes, "", "scene=151",
     "+OpenSqueaky3"},
    {"129", "sewer_supplydoor=closed", nullptr, sv::scene129to130, Tap::Passes, "", "scene=130",
     "-OpenSqueaky3"},
    {"237", "portablefencedarea=closed", nullptr, sv::scene237PortableDoor, Tap::Uses, "", "scene=238"},
    {"237", "portablefencedarea=open", nullptr, sv::scene237PortableDoor, Tap::Uses, "", "scene=240"},

    // Doors that open on the first tap.
    {"6", "electricbox=closed", nullptr, sv::scene6to7, Tap::Passes, "", "electricbox=open scene=6",
     "+OpenSqueaky2", "+scene6_open -scene6_locked"},
    {"6", "electricbox=open", nullptr, sv::scene6to7, Tap::Passes, "", "scene=7", "-OpenSqueaky2"},
    {"6", "electricbox=complete", nullptr, sv::scene6to7, Tap::Passes, &lines::kKeepPowerOn,
     "electricbox=complete scene=6"},
    {"232", "cargasopener=closed", nullptr, sv::scene232to233, Tap::Passes, "", "cargasopener=open scene=232",
     "+OpenTrumpetCase"},
    {"232", "cargasopener=open", nullptr, sv::scene232to233, Tap::Uses, "", "scene=233"},
    {"230", "bunkerdooroutside=closed", nullptr, sv::scene230OutsideDoor, Tap::Passes, "",
     "bunkerdooroutside=open scene=230", "+Metal_Door_Open_3", "+scene230_dooropen"},
    {"230", "bunkerdooroutside=open", nullptr, sv::scene230OutsideDoor, Tap::Uses, "", "scene=235"},
    {"245", "gasdoor=closed", nullptr, sv::scene245Door, Tap::Passes, "", "gasdoor=open scene=245",
     "+MetalDoorOpen"},
    {"245", "gasdoor=open", nullptr, sv::scene245Door, Tap::Uses, "", "scene=65"},

    // Doors unlocked with an item: the right item unlocks (busy or not), a wrong one gets the door's
    // own line at 16 and a random refusal at 164 and 232.
    {"16", "rockrmdoor=unlocked", nullptr, sv::scene16to36, Tap::Uses, "", "scene=36", "+MetalDoorOpen"},
    {"16", "rockrmdoor=locked", "oldkey_item", sv::scene16to36, Tap::Passes, "",
     "rockrmdoor=unlocked scene=16", "+OpenDoor", nullptr, Kept::No},
    {"16", "rockrmdoor=locked busy", "oldkey_item", sv::scene16to36, Tap::Passes, "",
     "rockrmdoor=unlocked scene=16", "+OpenDoor", nullptr, Kept::No},
    {"16", "rockrmdoor=locked", "wrench_item", sv::scene16to36, Tap::Passes, &lines::kSturdyDoorLocked,
     "rockrmdoor=locked", nullptr, nullptr, Kept::Yes},
    {"16", "rockrmdoor=locked", nullptr, sv::scene16to36, Tap::Passes, &lines::kSturdyDoorLocked,
     "rockrmdoor=locked"},
    {"164", "cabin=unlocked", nullptr, sv::scene164to167, Tap::Uses, "", "scene=167", "+Wood_Door_Open_3"},
    {"164", "cabin=locked", "waterkey_item", sv::scene164to167, Tap::Passes, "", "cabin=unlocked scene=164",
     "+UnlockDrawer", nullptr, Kept::No},
    {"164", "cabin=locked", "wrench_item", sv::scene164to167, Tap::Passes, kRefusal, "cabin=locked", nullptr,
     nullptr, Kept::Yes},
    {"164", "cabin=locked", nullptr, sv::scene164to167, Tap::Passes, &lines::kCabinLocked, "cabin=locked"},
    {"232", "car=unlocked", nullptr, sv::scene232to234, Tap::Uses, "", "scene=234", "+car_door_open"},
    {"232", "car=locked", "carkeys_item", sv::scene232to234, Tap::Passes, "", "car=unlocked scene=234",
     "+car_door_open", nullptr, Kept::No},
    {"232", "car=locked busy", "carkeys_item", sv::scene232to234, Tap::Passes, "", "car=unlocked scene=232",
     "-car_door_open", nullptr, Kept::No},
    {"232", "car=locked", "wrench_item", sv::scene232to234, Tap::Passes, kRefusal, "car=locked", nullptr,
     nullptr, Kept::Yes},
    {"232", "car=locked", nullptr, sv::scene232to234, Tap::Passes, &lines::kCarLocked, "car=locked"},

    // The crossbow at the satchel, its cases in order.
    {"197", "satchel=down", nullptr, sv::scene197to212, Tap::Uses, &lines::kNiceShot, "scene=197"},
    {"197", "satchel=down", "crossbow_full_item", sv::scene197to212, Tap::Uses, &lines::kNiceShot,
     "scene=197", nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=no", "crossbow_full_item", sv::scene197to212, Tap::Uses, "",
     "did_use_crossbow=yes scene=212", nullptr, nullptr, Kept::No},
    {"197", "satchel=up did_use_crossbow=no arrows=yes", "crossbow_and_string_item", sv::scene197to212,
     Tap::Uses, "", "did_use_crossbow=yes scene=212", nullptr, nullptr, Kept::No},
    {"197", "satchel=up did_use_crossbow=no arrows=no", "crossbow_and_string_item", sv::scene197to212,
     Tap::Uses, &lines::kCrossbowNoArrows, "did_use_crossbow=no scene=197", nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=yes arrows=no", "crossbow_and_string_item", sv::scene197to212,
     Tap::Uses, "", "scene=212", nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=yes", nullptr, sv::scene197to212, Tap::Uses, "", "scene=212"},
    {"197", "satchel=up did_use_crossbow=yes busy", nullptr, sv::scene197to212, Tap::Uses, "", "scene=197"},
    {"197", "satchel=up did_use_crossbow=yes", "crossbow_item", sv::scene197to212, Tap::Uses, "", "scene=212",
     nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=no", "crossbow_item", sv::scene197to212, Tap::Uses,
     &lines::kCrossbowNoString, "scene=197", nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=no", "wrench_item", sv::scene197to212, Tap::Uses,
     &lines::kHangingBag, "scene=197", nullptr, nullptr, Kept::Yes},
    {"197", "satchel=up did_use_crossbow=no", nullptr, sv::scene197to212, Tap::Uses, &lines::kHangingBag,
     "scene=197"},

    // The gondola: on the far side it only speaks, busy or not.
    {"191", "gondala_pos=2", nullptr, sv::scene191Otherside, Tap::Uses, &lines::kGondolaFarSide, "scene=191"},
    {"191", "gondala_pos=2 busy", nullptr, sv::scene191Otherside, Tap::Uses, &lines::kGondolaFarSide,
     "scene=191"},
    {"191", "gondala_pos=4", nullptr, sv::scene191Otherside, Tap::Uses, "", "scene=194", "+WoodGondala",
     nullptr, Kept::Any, 1300},
    {"191", "gondala_pos=4 busy", nullptr, sv::scene191Otherside, Tap::Uses, "", "scene=191", "-WoodGondala",
     nullptr, Kept::Any, 1300},
};

// A row reads from left to right as the place, the starting keys (with "busy" for a raised flag),
// the item in hand, the move, what becomes of the tap, the line shown, and the state afterwards.
// Then come sounds and objects, where a plus means present and a minus absent, and whether the
// item is kept. The last two gondola rows add a wait of 1300 ms, just past the 1200 ms at which
// the location changes, so the busy row proves that no delayed step was started.
TEST_F(GateRowsTest, EachKeyItemAndBusyCaseAloneGivesTheLineOrMoveItsRuleGives) { expectRows(kGateRows); }

}  // namespace
}  // namespace navtest
