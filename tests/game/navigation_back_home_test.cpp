// The back button walking the parent map (its starred entries one by one), the back arrow's fades, and
// the home button's way out to the title screen on the virtual clock.
#include <string>
#include <vector>

#include "handler_rows.hpp"
#include "navigation_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"

namespace navtest {
namespace {

namespace lines = screenview::nav::lines;

// Fixture for the back button tests. press() puts the stored scene name at a place, empties the
// label and the audio record, then clicks once, so a check made afterwards sees the effects of
// that press alone. The place itself is not built, which lets a test visit dozens of places from a
// single enter(). finish() must follow a press that moves before the next one can move as well.
class BackTest : public NavTest {
protected:
    // One press at a place: where it leads ("" to stay) and the effect it plays (nullptr for none).
    void press(const std::string& at) {
        // Only the stored scene name changes here; the busy flag is left as it was, so a test can
        // set it first and press several times under it.
        standAt(at);
        // The label and the audio record outlive a press, so both are emptied first; otherwise a
        // line or sound from the row before could satisfy the next check.
        quiet();
        clearAudio();
        // The click reports true whether it moves, refuses or does nothing, so the tests read the
        // outcome from the scene, label and sounds instead.
        EXPECT_TRUE(sv::gobackButtonClick());
    }
    // Runs the clock past the crossfade, then clears the flag by hand so that the next press is
    // judged as idle.
    void finish() {
        settle();
        sv::screen().busy = false;  // a teardown still to be built would keep it
    }
};

// One row of StarredEntries: the conditions to set, the place to press at and what must follow.
struct StarCase {
    const char* place;
    // Conditions set before the press, in order. They stay set for the rows that follow.
    std::vector<std::pair<const char*, const char*>> state;
    const char* leadsTo;  // nullptr: stays
    // Bank name of the effect that must play; nullptr marks a silent row, which is checked against
    // allDoorSounds.
    const char* sound;
    // Refusal expected on the main label. The default lets rows without one end early.
    const sv::Line* line = nullptr;
};

// Walks all rows in one running screen, so the rows depend on their order through the state they
// leave behind.
TEST_F(BackTest, StarredEntries) {
    // State carries over from row to row. The row for 71 sets only shelfpuzzle3=no and inherits
    // yes for the other two from 70, and 72 then sets the third back to yes to get its sound. The
    // second 167 row sets only coat=yes and still runs in the winter of the row above it. Moving
    // or removing a row can therefore change what a later one tests.
    const std::vector<StarCase> cases = {
        {"12", {{"shipcont", "open"}}, "13", "OpenGate"},
        {"12", {{"shipcont", "closed"}}, "11", nullptr},
        {"18", {{"woodpadlock", "unlocked"}}, "24", "MetalTackleBox"},
        {"18", {{"woodpadlock", "locked"}}, "24", nullptr},
        {"21", {{"keg", "open"}}, "20", "OpenDoor"},
        {"32", {{"woodrm_locker", "open"}}, "31", "OpenLockerDoor"},
        {"45", {{"woodenbox", "open"}}, "49", "OpenToolbox"},
        {"65", {}, nullptr, nullptr, &lines::kNotGoingBackIn},
        {"70",
         {{"shelfpuzzle1", "yes"}, {"shelfpuzzle2", "yes"}, {"shelfpuzzle3", "yes"}},
         "69",
         "DrawerMetalOpening"},
        {"71", {{"shelfpuzzle3", "no"}}, "69", nullptr},
        {"72", {{"shelfpuzzle3", "yes"}}, "69", "DrawerMetalOpening"},
        {"73", {{"bunkerdoor", "open"}}, "66", "OpenBunkerDoor"},
        {"86", {}, "85", "Metal_Door_Open_3"},
        {"91", {}, "97", "Metal_Door_Open_3"},
        {"102", {}, "99", nullptr},
        {"106", {}, "104", "DoorOpen3"},
        {"110", {}, "106", nullptr},
        {"117", {{"cabincabinet", "open"}}, "115", "Metal_Door_Open_4"},
        {"127", {{"sewerplate", "open"}}, "126", "ManHoleSound"},
        {"145", {{"sewer_barpzl", "open"}}, "144", "MoveBox"},
        {"146", {{"sewer_arrowdoor", "open"}}, "147", "OpenSqueaky3"},
        {"158", {{"fishing_box", "open"}}, "157", "MetalTackleBox"},
        {"167", {{"season", "winter"}, {"coat", "no"}}, nullptr, nullptr, &lines::kColderOutside},
        {"167", {{"coat", "yes"}}, "164", "Wood_Door_Open_4"},
        {"167", {{"season", "summer"}, {"coat", "no"}}, "164", "Wood_Door_Open_4"},
        {"175", {{"waterwheel_house", "unlocked"}}, "176", "Wood_Door_Open_3"},
        {"175", {{"waterwheel_house", "locked"}}, "174", nullptr},
        {"176", {}, "174", "Wood_Door_Open_4"},
        {"185", {}, "184", nullptr},
        {"188", {{"camp_box", "unlocked"}}, "187", "metal_box_open"},
        {"194", {}, nullptr, nullptr, &lines::kGondolaNotAgain},
        {"221", {{"bunkersymboldoor", "open"}}, "220", "OpenBunkerDoor"},
        {"222", {{"medicalcabinet", "open"}}, "218", "OpenBathroomStall"},
        {"224", {{"cellardoor", "closed"}}, "202", nullptr},
        {"224", {{"cellardoor", "open"}}, "211", "OpenSqueaky3"},
        {"225", {{"portablefencedarea", "closed"}}, "238", nullptr},
        {"225", {{"portablefencedarea", "open"}}, "240", "Metal_Door_Open_4"},
        {"226", {{"bunkerdoormain", "closed"}}, "209", nullptr},
        {"226", {{"bunkerdoormain", "open"}}, "208", nullptr},
        {"252", {{"windexbox", "open"}}, "251", "OpenToolbox"},
        {"256", {{"excavatorlid", "open"}}, "255", "OpenSqueaky2"},
    };
    // A silent row is compared with these four names only. The rows of kBackRows name the exact
    // sound that must stay silent for a key.
    const std::vector<const char*> allDoorSounds = {"OpenGate", "MetalTackleBox", "OpenSqueaky3",
                                                    "Metal_Door_Open_4"};
    // The screen is entered once, at a place that is not among the rows; each row then only
    // renames the current scene.
    enter("9");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Must come before the press, since the parent, the sound and the refusal are all chosen
        // from these conditions during the click.
        for (const auto& [k, v] : c.state) set(k, v);
        press(c.place);
        // Read without advancing the clock: the scene name already changes within the click,
        // before the crossfade has run. A row with no leadsTo must still stand at its own place.
        EXPECT_EQ(get("scene"), c.leadsTo ? c.leadsTo : c.place);
        if (c.sound) {
            EXPECT_TRUE(played(c.sound));
        }
        if (!c.sound) {
            for (const char* s : allDoorSounds) EXPECT_FALSE(played(s)) << s;
        }
        // On failure the label's actual text is printed, which tells a wrong line from a missing
        // one.
        if (c.line) {
            EXPECT_TRUE(says(*c.line)) << mainText();
        }
        // A move leaves the busy flag set. Without this the next row's press would be refused and
        // its scene would not change.
        finish();
    }
}

// The flag is set once and nothing here clears it, so all the presses run busy. They show which
// effects come before the busy test (the sound at 21, the lines at 65 and 167) and which come
// after it (the line at 194, the sound at 18).
TEST_F(BackTest, SoundsBeforeTheBusyTestPlayAtEveryPressAndRefusalsFollowTheirRule) {
    enter("9");
    set("keg", "open");
    sv::screen().busy = true;  // still arriving at 21
    // The sound plays though the move is refused: with keg=open the scene stays 21 instead of
    // becoming 20.
    press("21");
    EXPECT_TRUE(played("OpenDoor"));
    EXPECT_EQ(get("scene"), "21");

    press("65");  // every press, busy or not
    EXPECT_TRUE(says(lines::kNotGoingBackIn));
    press("194");  // only while idle
    // No refusal was put up, so the label still reads as press() emptied it.
    EXPECT_EQ(mainText(), "|");
    set("season", "winter");
    set("coat", "no");
    // Both conditions are needed for this refusal: winter with a coat, or summer without one,
    // leads on to 164 when idle.
    press("167");
    EXPECT_TRUE(says(lines::kColderOutside));

    // Other sound entries wait for the busy test.
    set("woodpadlock", "unlocked");
    // Idle, this press would play the sound and lead to 24, as the row for 18 in StarredEntries
    // shows.
    press("18");
    EXPECT_FALSE(played("MetalTackleBox"));
    EXPECT_EQ(get("scene"), "18");
}

// Places without a parent are passed over quietly, among them an empty scene name and numbers or
// dream names that match no place.
TEST_F(BackTest, NoEntryOrAnUnknownSceneDoesNothing) {
    enter("9");
    for (const char* at : {"1", "97", "128", "153", "d1", "", "300", "d9"}) {
        press(at);
        EXPECT_EQ(get("scene"), at);
        // A clear flag shows that no move was begun, which is also why the loop needs no finish()
        // between presses.
        EXPECT_FALSE(sv::screen().busy);
    }
}

// Two ways of ending the loop channel, told apart by looking right after the press, before the
// clock moves.
TEST_F(BackTest, TheLoopChannelStopsAtOneHundredAndTwoAndFadesAtOneHundredAndEightyFive) {
    enter("9");
    sv::sounds().playLoopSound("DrippingOil");
    press("102");
    // No time has passed since the press, so this is a hard stop and not a short fade.
    EXPECT_FALSE(sv::sounds().isLoopPlaying());
    // Clears the busy flag left by the move to 99, so that the press at 185 counts as idle.
    finish();
    sv::sounds().playLoopSound("SteamLoopFar");
    press("185");
    EXPECT_TRUE(sv::sounds().isLoopPlaying());  // fading
    // Half a second is enough for the fade to end and free the channel.
    advance(500);
    EXPECT_FALSE(sv::sounds().isLoopPlaying());
}

// The puzzle of 110 as the back button sees it.
class GearTrain : public puzzles::StandInPuzzle {
public:
    // The name is the same as the field key under which the test stores the puzzle in its location
    // group.
    GearTrain() : StandInPuzzle("scene110Puzzle") {}
    // Starts out refusing; the test flips it between two presses.
    bool canGoBack = false;
    bool scene110CanGoBack() const override { return canGoBack; }
};

// The same press is made twice with only the puzzle's answer changed. In StarredEntries location
// 110 is never built, so there the step to 106 goes through with no puzzle to ask.
TEST_F(BackTest, TheGearTrainHoldsTheWayBackShutUntilItGivesLeave) {
    enter("9");
    auto group = engine::newGroup();
    // The test keeps its own reference, so it can change the answer after the puzzle has been
    // handed to the group.
    auto gears = std::make_shared<GearTrain>();
    // Stored under the base reference type PuzzleRef, not as a pointer to GearTrain, because the
    // field's type is part of how it is set.
    group->fields.set<puzzles::PuzzleRef>("scene110Puzzle", gears);
    // press() builds nothing, so the group has to be put into slot 110 by hand for the back button
    // to find the puzzle.
    sv::setLocationGroup(110, group);
    press("110");
    EXPECT_EQ(get("scene"), "110");
    // The refusal leaves the flag clear, so the second press can follow at once without finish().
    EXPECT_FALSE(sv::screen().busy);
    gears->canGoBack = true;
    press("110");
    EXPECT_EQ(get("scene"), "106");
}

// Covers both dream parents: d3 goes back to d1, where the arrow fades out, and d4 goes back to
// d2, where it stays.
TEST_F(BackTest, DreamScenesStepBackToD1OrD2AndD1HasNoWayBack) {
    enter("d3");
    EXPECT_EQ(sv::screen().backButton->alpha, 1);
    EXPECT_TRUE(sv::gobackButtonClick());
    EXPECT_EQ(get("scene"), "d1");
    // 450 ms is the whole length of the arrow's fade; the location change itself needs settle() to
    // finish.
    advance(450);
    EXPECT_EQ(sv::screen().backButton->alpha, 0);
    settle();
    EXPECT_FALSE(sv::screen().busy);
    // Dream scenes use the numbered location slots, so d3 leaves slot 3 empty once it has been
    // torn down.
    EXPECT_EQ(sv::locationGroup(3), nullptr);
    EXPECT_TRUE(sv::gobackButtonClick());  // d1: nothing
    EXPECT_EQ(get("scene"), "d1");
    EXPECT_FALSE(sv::screen().busy);

    // Goes forward through d2 to d4 with real moves, each settled before the next, so that the
    // groups in slots 2 and 4 are built and torn down properly.
    sv::sleepScene1to2();
    settle();
    sv::sleepScene2to4();
    settle();
    EXPECT_TRUE(sv::gobackButtonClick());
    EXPECT_EQ(get("scene"), "d2");
    advance(450);
    // d2 has a way back of its own, so the arrow must still be fully shown after the time a fade
    // would take.
    EXPECT_EQ(sv::screen().backButton->alpha, 1);
    settle();
    // The parent was built and the scene left behind was removed: slot 2 is filled and slot 4 is
    // empty.
    EXPECT_NE(sv::locationGroup(2), nullptr);
    EXPECT_EQ(sv::locationGroup(4), nullptr);
}

// ---- the back arrow ----------------------------------------------------------------------------

TEST_F(BackTest, TheArrowHidesWhereThereIsNoBackStepAndShowsWhereThereIsOne) {
    enter("1");
    // The reference is taken once and stays good for the whole test, because moves fade this same
    // object and do not replace it.
    auto arrow = sv::screen().backButton;
    EXPECT_EQ(arrow->alpha, 0);  // hidden by the start-up at "1"
    // The HUD's own field must hold the identical object, not just one that looks the same.
    EXPECT_TRUE(sv::screen().hud->fields.object("back_button") == arrow);
    sv::scene1to4();
    advance(450);
    EXPECT_EQ(arrow->alpha, 1);
    settle();
    EXPECT_TRUE(sv::gobackButtonClick());
    EXPECT_EQ(get("scene"), "1");
    // The fade is linear over 450 ms: after 225 ms the alpha is 225/450 = 0.5, and the second 225
    // ms bring it to 0.
    advance(225);
    EXPECT_NEAR(arrow->alpha, 0.5, 0.01);
    advance(225);
    EXPECT_EQ(arrow->alpha, 0);
    settle();
    sv::scene1to2();
    advance(450);
    EXPECT_EQ(arrow->alpha, 1);
}

// The arrow's starting state depends on the scene entered: d2 has a parent and d1 has none.
TEST_F(BackTest, EnteringAtASecondDreamSceneKeepsTheArrowShown) {
    enter("d2");
    EXPECT_EQ(sv::screen().backButton->alpha, 1);
    // The running screen is removed so that the second enter() goes through the start-up again
    // with a new arrow.
    engine::scenes().removeScene(sv::kSceneName);
    enter("d1");
    EXPECT_EQ(sv::screen().backButton->alpha, 0);
}

// ---- the home button ---------------------------------------------------------------------------

class HomeTest : public NavTest {};

// Tries each of the two conditions that hold the home button back. A refused press still returns
// true, so the proof is that the screen goes on existing.
TEST_F(HomeTest, HomeWaitsForTheBusyFlagAndTheHomeAllowedFlag) {
    enter("8");
    // Starts a move and does not settle it, so the busy flag is set when the button is pressed.
    sv::scene8to9();
    EXPECT_TRUE(sv::homeButtonClick());
    // Longer than the 1000 ms that leaving takes, so an accepted press would have removed the
    // screen by now. It also lets the move to 9 finish.
    advance(1500);
    ASSERT_TRUE(sv::screenExists());
    EXPECT_FALSE(sv::screen().busy);  // the press changed nothing

    sv::screen().homeAllowed = false;  // a dream film plays
    EXPECT_TRUE(sv::homeButtonClick());
    EXPECT_FALSE(sv::screen().busy);
    advance(1500);
    ASSERT_TRUE(sv::screenExists());
    // The fade to black never began.
    EXPECT_EQ(sv::screen().curtain->alpha, 0);
}

// Follows an accepted press through its 1000 ms: half-way, one millisecond before the end, and
// after the screen is gone.
TEST_F(HomeTest, HomeFadesToBlackAndLeavesForTheTitleScreenWithNothingOfTheScreenLeft) {
    enter("7");  // a puzzle location
    // This reference is good only while the screen exists; its last use is at the half-way check.
    auto& s = sv::screen();
    const auto puzzle = sv::puzzleOf(sv::locationGroup(7), 7);
    ASSERT_TRUE(puzzle);
    // The references are collected beforehand because the screen that holds them will be gone when
    // they are checked. They keep the objects reachable, so isRemoved() can still be asked.
    const std::vector<engine::ObjectRef> layers = {s.hud,           s.locationLayer,  s.mainLabel.group,
                                                   s.cameraOverlay, s.videoGroup,     s.brightness,
                                                   s.curtain,       s.hintOverlay,    s.itemLabel.group,
                                                   s.combineLayer,  s.inventoryLayer, sv::locationGroup(7)};
    for (const auto& l : layers) ASSERT_TRUE(l);
    // A copy, so that the scope can still be asked whether it is alive after its screen has gone.
    const engine::Scope scope = s.scope;
    bool lateCallback = false;
    // Due at 3000 ms, well after the screen leaves at 1000, so it may run only if it outlives the
    // scope.
    sv::after(3000, [&lateCallback] { lateCallback = true; });

    EXPECT_TRUE(sv::homeButtonClick());
    EXPECT_TRUE(s.busy);
    advance(500);
    // The curtain takes 1000 ms, so 500 ms gives an alpha of 0.5.
    EXPECT_NEAR(s.curtain->alpha, 0.5, 0.01);
    EXPECT_TRUE(puzzle->view()->isRemoved());  // its own 450 ms fade-out
    EXPECT_TRUE(sv::gobackButtonClick());      // busy: the press moves nothing
    EXPECT_EQ(get("scene"), "7");
    // 500 + 499 = 999 ms: the screen must still be there, and the last millisecond removes it.
    advance(499);
    ASSERT_TRUE(sv::screenExists());
    advance(1);

    EXPECT_FALSE(sv::screenExists());
    EXPECT_EQ(engine::scenes().currentName(), "homeview");
    for (size_t i = 0; i < layers.size(); ++i) EXPECT_TRUE(layers[i]->isRemoved()) << "layer " << i;
    EXPECT_FALSE(scope.alive());
    // Passes the 3000 ms mark by far; the callback must have died with the scope.
    advance(10000);
    EXPECT_FALSE(lateCallback);
    EXPECT_EQ(get("scene"), "7");  // nothing written: Continue comes back here
}

// The slot to clear is found from the scene name, so a dream name has to lead to its numbered slot
// just as a plain number does.
TEST_F(HomeTest, HomeFromADreamSceneRemovesTheGroupInItsSlot) {
    enter("9");
    auto dream = engine::newGroup(sv::screen().locationLayer);
    // The group is placed by hand because standAt() below changes only the name and builds
    // nothing.
    sv::setLocationGroup(3, dream);  // d3 lives in the slot of location 3
    standAt("d3");
    sv::homeButtonClick();
    advance(1000);
    EXPECT_TRUE(dream->isRemoved());
    EXPECT_FALSE(sv::screenExists());
}

// Leaving for the title screen silences play wherever it is left from: every ambience channel that
// plays stops at once and the loop fades out with its own short fade.
TEST_F(HomeTest, HomeSilencesEveryAmbienceChannelAndTheLoopOfThePlaceLeft) {
    // A place and the channels it must be heard on before home is pressed.
    struct Case {
        const char* place;
        std::vector<int> playing;  // channels the place plays before the press
    };
    const Case cases[] = {
        {"5", {11}},                            // the cave
        {"75", {12, 13}},                       // a power room with pipes
        {"84", {13}},                           // the dome's machine room
        {"102", {11, audio::channels::kLoop}},  // the vents, with the oil drip's loop
    };
    // Each round ends with the screen gone, so the next enter() starts a new one at the next
    // place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Clears what an earlier round left playing; otherwise the check before the press could
        // pass on an old sound.
        engine::audio().stop();
        enter(c.place);
        // Without this the silence checked later would prove nothing, since the place might not
        // have played at all.
        for (int channel : c.playing) ASSERT_TRUE(engine::audio().isChannelPlaying(channel)) << channel;
        EXPECT_TRUE(sv::homeButtonClick());
        advance(1000);  // the curtain's fade to black
        ASSERT_FALSE(sv::screenExists());
        // All three ambience channels are checked at each place, including those it did not play,
        // so none may be started on the way out.
        for (int channel : {11, 12, 13}) {
            EXPECT_FALSE(engine::audio().isChannelPlaying(channel)) << "channel " << channel;
        }
        // The loop is allowed 500 ms more than the ambience channels, so it is checked 1500 ms
        // after the press.
        advance(500);
        EXPECT_FALSE(engine::audio().isChannelPlaying(audio::channels::kLoop));
    }
}

using handlertest::Kept;
using handlertest::kRefusal;
using handlertest::Row;
using handlertest::Tap;

// Runs the table below through the shared row checks of handlertest::RowTest.
class BackRowsTest : public handlertest::RowTest {};

// ---- each key and busy case alone --------------------------------------------------------------

// The starred entries of the parent map written out from their rules: each keyed sound with its key
// holding and not (the sound's own name checked), both sides of each chosen parent, and the refusals
// with the busy flag set and clear.
const Row kBackRows[] = {
    {"12", "shipcont=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=13", "+OpenGate"},
    {"12", "shipcont=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=11", "-OpenGate"},
    {"18", "woodpadlock=unlocked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=24",
     "+MetalTackleBox"},
    {"18", "woodpadlock=locked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=24",
     "-MetalTackleBox"},
    {"18", "woodpadlock=unlocked busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=18",
     "-MetalTackleBox"},
    {"21", "keg=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=20", "+OpenDoor"},
    {"21", "keg=open busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=21", "+OpenDoor"},
    {"21", "keg=locked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=20", "-OpenDoor"},
    {"21", "keg=locked busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=21", "-OpenDoor"},
    {"32", "woodrm_locker=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=31",
     "+OpenLockerDoor"},
    {"32", "woodrm_locker=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=31",
     "-OpenLockerDoor"},
    {"45", "woodenbox=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=49", "+OpenToolbox"},
    {"45", "woodenbox=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=49", "-OpenToolbox"},
    {"65", "", nullptr, sv::gobackButtonClick, Tap::Uses, &lines::kNotGoingBackIn, "scene=65"},
    {"65", "busy", nullptr, sv::gobackButtonClick, Tap::Uses, &lines::kNotGoingBackIn, "scene=65"},
    {"70", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::gobackButtonClick, Tap::Uses,
     "", "scene=69", "+DrawerMetalOpening"},
    {"70", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=yes busy", nullptr, sv::gobackButtonClick,
     Tap::Uses, "", "scene=70", "+DrawerMetalOpening"},
    {"70", "shelfpuzzle1=no shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::gobackButtonClick, Tap::Uses, "",
     "scene=69", "-DrawerMetalOpening"},
    {"71", "shelfpuzzle1=yes shelfpuzzle2=no shelfpuzzle3=yes", nullptr, sv::gobackButtonClick, Tap::Uses, "",
     "scene=69", "-DrawerMetalOpening"},
    {"72", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=no", nullptr, sv::gobackButtonClick, Tap::Uses, "",
     "scene=69", "-DrawerMetalOpening"},
    {"72", "shelfpuzzle1=yes shelfpuzzle2=yes shelfpuzzle3=yes", nullptr, sv::gobackButtonClick, Tap::Uses,
     "", "scene=69", "+DrawerMetalOpening"},
    {"73", "bunkerdoor=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=66", "+OpenBunkerDoor"},
    {"73", "bunkerdoor=open busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=73",
     "+OpenBunkerDoor"},
    {"73", "bunkerdoor=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=66", "-OpenBunkerDoor"},
    {"86", "busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=86", "-Metal_Door_Open_3"},
    {"117", "cabincabinet=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=115",
     "+Metal_Door_Open_4"},
    {"117", "cabincabinet=open busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=117",
     "+Metal_Door_Open_4"},
    {"117", "cabincabinet=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=115",
     "-Metal_Door_Open_4"},
    {"127", "sewerplate=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=126", "+ManHoleSound"},
    {"127", "sewerplate=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=126", "-ManHoleSound"},
    {"145", "sewer_barpzl=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=144", "+MoveBox"},
    {"145", "sewer_barpzl=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=144", "-MoveBox"},
    {"146", "sewer_arrowdoor=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=147",
     "+OpenSqueaky3"},
    {"146", "sewer_arrowdoor=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=147",
     "-OpenSqueaky3"},
    {"158", "fishing_box=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=157",
     "+MetalTackleBox"},
    {"158", "fishing_box=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=157",
     "-MetalTackleBox"},
    {"167", "season=winter coat=no", nullptr, sv::gobackButtonClick, Tap::Uses, &lines::kColderOutside,
     "scene=167", "-Wood_Door_Open_4"},
    {"167", "season=winter coat=no busy", nullptr, sv::gobackButtonClick, Tap::Uses, &lines::kColderOutside,
     "scene=167"},
    {"167", "season=winter coat=yes", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=164",
     "+Wood_Door_Open_4"},
    {"167", "season=summer coat=no", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=164",
     "+Wood_Door_Open_4"},
    {"167", "season=summer coat=yes", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=164",
     "+Wood_Door_Open_4"},
    {"167", "season=summer coat=no busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=167",
     "-Wood_Door_Open_4"},
    {"175", "waterwheel_house=unlocked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=176",
     "+Wood_Door_Open_3"},
    {"175", "waterwheel_house=locked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=174",
     "-Wood_Door_Open_3"},
    {"188", "camp_box=unlocked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=187",
     "+metal_box_open"},
    {"188", "camp_box=locked", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=187", "-metal_box_open"},
    {"194", "", nullptr, sv::gobackButtonClick, Tap::Uses, &lines::kGondolaNotAgain, "scene=194"},
    {"194", "busy", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=194"},
    {"221", "bunkersymboldoor=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=220",
     "+OpenBunkerDoor"},
    {"221", "bunkersymboldoor=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=220",
     "-OpenBunkerDoor"},
    {"222", "medicalcabinet=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=218",
     "+OpenBathroomStall"},
    {"222", "medicalcabinet=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=218",
     "-OpenBathroomStall"},
    {"224", "cellardoor=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=202", "-OpenSqueaky3"},
    {"224", "cellardoor=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=211", "+OpenSqueaky3"},
    {"225", "portablefencedarea=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=238",
     "-Metal_Door_Open_4"},
    {"225", "portablefencedarea=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=240",
     "+Metal_Door_Open_4"},
    {"226", "bunkerdoormain=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=209"},
    {"226", "bunkerdoormain=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=208"},
    {"252", "windexbox=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=251", "+OpenToolbox"},
    {"252", "windexbox=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=251", "-OpenToolbox"},
    {"256", "excavatorlid=open", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=255", "+OpenSqueaky2"},
    {"256", "excavatorlid=closed", nullptr, sv::gobackButtonClick, Tap::Uses, "", "scene=255",
     "-OpenSqueaky2"},
};

// Unlike StarredEntries, these rows spell out the keys they rely on and add the busy flag.
// Comparing pairs shows where the busy test sits: busy at 21 with keg=open expects scene=21 and
// +OpenDoor, so the sound comes first, while busy at 18 with woodpadlock=unlocked expects scene=18
// and -MetalTackleBox, so the sound waits.
TEST_F(BackRowsTest, EachKeyAndBusyCaseAloneGivesTheParentSoundAndLineOfItsRule) { expectRows(kBackRows); }

}  // namespace
}  // namespace navtest
