// Handlers of the wooden and rock rooms, the dark tunnels and the diary on the virtual clock: the maze
// card handed to its puzzle, the blueprint swap's fade, the trap door's busy flag, the wooden pieces
// starting the box's puzzle at the darkness of that moment and the darkness loop, the close-ups of 53
// and the diary's pages.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

// A maze puzzle that does nothing but count how often the card is handed over. It goes into the
// room's puzzle field in place of another puzzle, so a test can see the call that scene33Maze
// makes. view() is null, so the count is all there is to check.
class RecordingMaze : public puzzles::Puzzle {
public:
    // One more for each call, never reset: 1 after the card is laid and another item is dropped
    // means exactly one hand-over.
    int attached = 0;
    void init(const puzzles::PuzzleArgs&) override {}
    void fadeOut() override {}
    engine::GroupRef view() const override { return nullptr; }
    void scene33AttachPaper() override { ++attached; }
};

class WoodenDarkTest : public HandlerTest {};

// Walks the mazecard key from yes to placed with one handler: a wrong item first, then the card,
// then the wrong item and a plain tap again. The puzzle's count is checked at each stage, so a
// hand-over at the wrong moment shows up as well as a missing one.
TEST_F(WoodenDarkTest, TheMazeCardGoesToThePuzzleOnceAndOtherItemsGetTheLook) {
    set("mazecard", "yes");
    enter("33");
    auto maze = std::make_shared<RecordingMaze>();
    // The field belongs to the room's group, which has to be there first, so this follows enter().
    // The handler finds its puzzle through this field, and set any later the hand-over would miss
    // the recorder.
    sv::locationGroup(33)->fields.set("scene33Puzzle", puzzles::PuzzleRef(maze));
    give("mazecard_item");
    give("chain_item");

    drop("chain_item", sv::scene33Maze);
    EXPECT_TRUE(saysText("like mazes"));
    EXPECT_FALSE(saysRefusal());
    EXPECT_EQ(maze->attached, 0);

    // showHideInventoryStack() toggles, so it is called only when the bar is away; an
    // unconditional call could close a bar that is already open, and the later check that laying
    // the card closes it would prove nothing.
    if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();  // shown: laying puts it away
    advance(400);
    ASSERT_TRUE(sv::inventory().getInventoryHidden());  // true: the bar is shown
    clearAudio();
    EXPECT_TRUE(drop("mazecard_item", sv::scene33Maze));
    EXPECT_EQ(get("mazecard"), "placed");
    EXPECT_EQ(maze->attached, 1);
    EXPECT_TRUE(played("PickUpCard"));
    EXPECT_FALSE(holds("mazecard_item"));
    EXPECT_FALSE(sv::inventory().getInventoryHidden());

    // With the card placed the handler goes silent: neither an item nor a plain tap gets the maze
    // line any more, both calls return false and the count stays at 1.
    quiet();
    EXPECT_FALSE(drop("chain_item", sv::scene33Maze));
    EXPECT_FALSE(sv::scene33Maze());
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(maze->attached, 1);
}

// Samples the fade at its start, near its middle and just past its end, then enters the room again
// to see that the sheet is chosen from the stored key and not from the fade.
TEST_F(WoodenDarkTest, TheSecondSheetFadesInOver300MsOnceAndStaysAfterLeaving) {
    enter("34");
    ASSERT_TRUE(shows(34, "scene34_base1"));
    EXPECT_TRUE(sv::scene34SwapBP());
    // The key changes within the call, while the second sheet is still at alpha 0, so the stored
    // state does not wait for the fade to finish.
    EXPECT_EQ(get("blueprints"), "2");
    EXPECT_DOUBLE_EQ(alphaOf(34, "scene34_base2"), 0);
    advance(150);
    // 150 of 300 ms is half way, so alpha is about 0.5; the tolerance of 0.1 leaves room for the
    // clock's step. The first sheet is still there beneath, or the half-transparent second one
    // would have nothing behind it.
    EXPECT_NEAR(alphaOf(34, "scene34_base2"), 0.5, 0.1);
    EXPECT_TRUE(shows(34, "scene34_base1"));
    // 150 + 160 = 310 ms, just past the end of the fade: the second sheet is fully opaque, and
    // only now is the first one gone.
    advance(160);
    EXPECT_DOUBLE_EQ(alphaOf(34, "scene34_base2"), 1);
    EXPECT_FALSE(shows(34, "scene34_base1"));
    EXPECT_FALSE(sv::scene34SwapBP());

    leave();
    enter("34");
    EXPECT_TRUE(shows(34, "scene34_base2"));
    EXPECT_FALSE(shows(34, "scene34_base1"));
}

// The handler returns true both while busy and when clear, so its result cannot tell the two
// apart; the scene key does. This differs from scene38Hook, which passes the tap on while busy.
TEST_F(WoodenDarkTest, TheRiggedTrapDoorUsesUpTheTapWhileBusyAndMovesOnceClear) {
    set("winch", "up");
    set("chain", "placed");
    set("woodpadlock", "placed");
    enter("38");
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene38Downstairs());
    EXPECT_EQ(get("scene"), "38");
    sv::screen().busy = false;
    EXPECT_TRUE(sv::scene38Downstairs());
    EXPECT_EQ(get("scene"), "41");
}

// Runs all four pairs of chain and padlock with the winch half way. The chain changes without
// changing the line, which shows that the padlock alone decides it.
TEST_F(WoodenDarkTest, TheHookHalfWayDownSpeaksByThePadlockAlone) {
    struct Case {
        const char* chain;
        const char* padlock;
        const char* line;
    };
    const Case cases[] = {
        {"no", "yes", "lowered further"},
        {"placed", "yes", "lowered further"},
        {"placed", "placed", "raising the winch"},
        {"no", "placed", "raising the winch"},
    };
    set("winch", "mid");
    enter("38");
    // The keys are changed without entering the room again, which works because the handler reads
    // them at each call.
    for (const auto& c : cases) {
        set("chain", c.chain);
        set("woodpadlock", c.padlock);
        quiet();
        // The line is spoken and yet the result is false: the hook answers but does not use up the
        // tap.
        EXPECT_FALSE(sv::scene38Hook());
        EXPECT_TRUE(saysText(c.line)) << c.chain << " " << c.padlock;
        EXPECT_EQ(get("scene"), "38");
    }
}

// Follows the darkness from the room to the puzzle: the flicker's range first, then a wrong item
// that must start nothing, then the pieces, which swap the room's pictures for the puzzle's view
// without a jump in brightness.
TEST_F(WoodenDarkTest, ThePiecesStartTheBoxPuzzleAtOnceWithTheDarknessOfThatMoment) {
    set("woodpieces", "yes");
    enter("45");
    give("woodpieces_item");
    give("crowbar_item");
    ASSERT_TRUE(shows(45, "black_rect"));

    // The darkness flickers within its range, a new level every 110 ms.
    double lowest = 1, highest = 0;
    // 40 samples 55 ms apart cover 2200 ms, or 20 levels of 110 ms with two samples to each. The
    // extremes start reversed, at 1 and 0, so the first sample replaces both.
    for (int step = 0; step < 40; ++step) {
        advance(55);
        const double a = alphaOf(45, "black_rect");
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 0.12);
    // The two bounds alone would also pass for a darkness that stands still; a spread above 0.02
    // shows that it moves.
    EXPECT_GT(highest - lowest, 0.02);

    drop("crowbar_item", sv::scene45AddPuzzlePieces);
    EXPECT_TRUE(saysText("missing from here"));
    EXPECT_EQ(get("woodpieces"), "yes");
    EXPECT_FALSE(sv::puzzleAt(45));

    if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
    advance(400);
    advance(30);  // mid-step, so the level is not one of the tween's ends
    // Read before the drop, because laying the pieces takes the room's black_rect away and the
    // level could not be read afterwards.
    const double darkness = alphaOf(45, "black_rect");
    clearAudio();
    EXPECT_TRUE(drop("woodpieces_item", sv::scene45AddPuzzlePieces));
    EXPECT_EQ(get("woodpieces"), "placed");
    EXPECT_TRUE(played("PlaceMedium"));
    EXPECT_FALSE(holds("woodpieces_item"));
    EXPECT_FALSE(sv::inventory().getInventoryHidden());
    for (const char* id : {"scene45_base", "place_buttons", "black_rect"}) EXPECT_FALSE(shows(45, id)) << id;

    const auto puzzle = sv::puzzleAt(45);
    ASSERT_TRUE(puzzle);
    // Checked with no time advanced since the drop: the puzzle is fully visible at once and does
    // not fade in.
    EXPECT_DOUBLE_EQ(puzzle->view()->alpha, 1);
    // The lid's own darkness goes on from the room's level, over the pieces.
    const auto lidDark = puzzle->view()->fields.object("black_rect");
    ASSERT_TRUE(lidDark);
    EXPECT_DOUBLE_EQ(lidDark->alpha, darkness);
    // The last child is drawn on top, so the darkness has to be last in the view to cover the
    // pieces too.
    EXPECT_EQ(puzzle->view()->child(puzzle->view()->numChildren() - 1), lidDark);

    // The drop target is still registered: a release over the old box does nothing.
    quiet();
    const auto box = sv::playAreaPoint(0.5, 0.5);
    // Calls the release directly at the middle of the play area, with the item's own slot, so the
    // drop passes through the registered target and not straight to the handler. Silence and the
    // same puzzle object mean that nothing was started twice.
    sv::onItemDragEnd(box.x, box.y, slotOf("crowbar_item"));
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(sv::puzzleAt(45), puzzle);
    advance(1000);  // the ended darkness loop touches nothing
}

// Leaves for 49 and comes back, to show that the loop lives only as long as the room's group: with
// the group gone a step does nothing, and a new visit has a running loop again.
TEST_F(WoodenDarkTest, LeavingTheBoxEndsTheDarknessLoopAndAVisitStartsItAfresh) {
    enter("45");
    advance(500);
    sv::clearScene(45);
    sv::loadScene49();
    settle();
    ASSERT_FALSE(sv::locationGroup(45));
    sv::scene45DarknessFlicker();  // no group: nothing
    // Time enough for about nine steps of 110 ms, so a step still waiting from the old visit would
    // run here, with no group to work on.
    advance(1000);

    sv::clearScene(49);
    sv::loadScene45();
    settle();
    const double a = alphaOf(45, "black_rect");
    // One whole step later the level must be another one; an unchanged alpha would mean that the
    // loop did not start again.
    advance(110);
    EXPECT_NE(alphaOf(45, "black_rect"), a);
    EXPECT_LE(alphaOf(45, "black_rect"), 0.12);
}

// Opens each of the three close-ups in turn and tries every handler against it. While one is open
// only its own foreground and the background answer; with none open no foreground does.
TEST_F(WoodenDarkTest, AnOpenCloseUpOf53AnswersOnlyItsOwnForeground) {
    struct Case {
        bool (*open)(const engine::TapEvent*);
        bool (*own)(const engine::TapEvent*);
        const char* line;
        // True where the close-up shows scene53_in_sign, which is so for the numerals alone.
        bool languageSign;
    };
    const Case cases[] = {
        {sv::scene53Photo, sv::scene53PictureForeground, "faces scratched out", false},
        {sv::scene53Calendar, sv::scene53CalendarForeground, "lunar chart", false},
        {sv::scene53Numerals, sv::scene53Foreground, "Roman numerals", true},
    };
    bool (*const foregrounds[])(const engine::TapEvent*) = {
        sv::scene53PictureForeground, sv::scene53CalendarForeground, sv::scene53Foreground};
    enter("53");
    for (const auto& c : cases) {
        quiet();
        for (auto fg : foregrounds) EXPECT_FALSE(fg(nullptr));
        EXPECT_TRUE(c.open(nullptr));
        EXPECT_TRUE(shows(53, "scene53_alternate"));
        EXPECT_FALSE(shows(53, "scene53_base"));
        EXPECT_FALSE(shows(53, "scene53_out_sign"));
        EXPECT_EQ(shows(53, "scene53_in_sign"), c.languageSign);
        // The list includes the handler that has just opened the close-up, so a second tap on the
        // same object is refused as well.
        for (auto other : {sv::scene53Photo, sv::scene53Calendar, sv::scene53Numerals})
            EXPECT_FALSE(other(nullptr));
        for (auto fg : foregrounds) {
            if (fg != c.own) {
                EXPECT_FALSE(fg(nullptr));
            }
        }
        EXPECT_EQ(mainText(), "|");
        EXPECT_TRUE(c.own(nullptr));
        EXPECT_TRUE(saysText(c.line));

        EXPECT_TRUE(sv::scene53Background());
        EXPECT_TRUE(shows(53, "scene53_base"));
        EXPECT_TRUE(shows(53, "scene53_out_sign"));
        EXPECT_FALSE(shows(53, "scene53_alternate"));
        EXPECT_FALSE(shows(53, "scene53_in_sign"));
        // The base must come back as the first child, the lowest in drawing order; added at the
        // end it would cover the room's other pictures.
        EXPECT_EQ(sv::locationGroup(53)->children().front(),
                  sv::objectById(sv::locationGroup(53), "scene53_base"));
        EXPECT_FALSE(sv::scene53Background());
    }
}

// The card lies in the way of the first turn: that call to scene246Page2 takes it and stays on
// page1. Only later calls turn the page, and a further one on page2 speaks its line.
TEST_F(WoodenDarkTest, TheDiaryGivesTheCardFirstThenTurnsBetweenExactlyOnePageEach) {
    enter("246");
    EXPECT_FALSE(sv::scene246Page1());  // already at page 1
    EXPECT_FALSE(sv::scene246Page2());
    EXPECT_EQ(get("mazecard"), "yes");
    EXPECT_TRUE(holds("mazecard_item"));
    EXPECT_FALSE(shows(246, "scene246_mazecard"));
    EXPECT_EQ(sv::locationGroup(246)->fields.text("page", ""), "page1");

    // Three rounds, since a page or text left behind by a turn would pile up: picturesIn would
    // then rise above 2.
    for (int round = 0; round < 3; ++round) {
        quiet();
        sv::scene246Page2();
        EXPECT_EQ(sv::locationGroup(246)->fields.text("page", ""), "page2");
        EXPECT_EQ(mainText(), "|");
        sv::scene246Page2();
        EXPECT_TRUE(saysText("last entry"));
        EXPECT_EQ(picturesIn(246), 2);  // one page, one text
        EXPECT_TRUE(shows(246, "scene246_page2_text"));
        EXPECT_FALSE(shows(246, "scene246_page1_text"));
        sv::scene246Page1();
        EXPECT_EQ(picturesIn(246), 2);  // one page, one text
        EXPECT_TRUE(shows(246, "scene246_page1"));
        EXPECT_TRUE(shows(246, "scene246_page1_text"));
        EXPECT_FALSE(shows(246, "scene246_page2_text"));
    }
    EXPECT_EQ(get("mazecard"), "yes");
}

// As the table below uses them, a row's columns are the room, the keys set beforehand, the item,
// the handler, the tap's result, the line spoken, the keys expected afterwards, sounds and
// pictures with + for present and - for absent, and whether the item is kept. The rows at 48 end
// with a wait and a handler that is run first, to open the close-up.
class WoodenDarkRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The locker's pieces lie there once it is open; the trap door leads down only with the winch up and
// both chain and padlock placed; each hook answers at its own winch height; the hook at 39 takes the
// chain, then the padlock, in that order; the box at 45 and the door at 47 want their one item.
const Row kWoodenDarkRows[] = {
    {"31", "woodrm_locker=open woodpieces=no", nullptr, sv::scene31Pieces, Tap::Uses,
     "Some ornamental wooden pieces", "woodpieces=yes", "+PickUpBolts", "-scene31_pieces"},
    {"31", "woodrm_locker=closed woodpieces=no", nullptr, sv::scene31Pieces, Tap::Passes, "", "woodpieces=no",
     "-PickUpBolts"},
    {"31", "woodrm_locker=open woodpieces=yes", nullptr, sv::scene31Pieces, Tap::Passes, "",
     "woodpieces=yes"},

    {"33", "mazecard=yes", "mazecard_item", sv::scene33Maze, Tap::Uses, "", "mazecard=placed", "+PickUpCard",
     nullptr, Kept::No},
    {"33", "mazecard=yes", "chain_item", sv::scene33Maze, Tap::Passes, "Someone must really like mazes",
     "mazecard=yes", nullptr, nullptr, Kept::Yes},
    {"33", "mazecard=no", nullptr, sv::scene33Maze, Tap::Passes, "Someone must really like mazes"},
    {"33", "mazecard=placed", "chain_item", sv::scene33Maze, Tap::Passes, "", "mazecard=placed", nullptr,
     nullptr, Kept::Yes},

    {"38", "winch=up woodpadlock=placed chain=placed", nullptr, sv::scene38Downstairs, Tap::Uses, "",
     "scene=41"},
    {"38", "winch=up woodpadlock=placed chain=placed busy", nullptr, sv::scene38Downstairs, Tap::Uses, "",
     "scene=38"},
    {"38", "winch=up woodpadlock=placed chain=yes", nullptr, sv::scene38Downstairs, Tap::Uses,
     "too heavy to open by hand", "scene=38"},
    {"38", "winch=up woodpadlock=yes chain=placed", nullptr, sv::scene38Downstairs, Tap::Uses,
     "too heavy to open by hand", "scene=38"},
    {"38", "winch=up woodpadlock=yes chain=no", nullptr, sv::scene38Downstairs, Tap::Uses,
     "too heavy to open by hand", "scene=38"},
    {"38", "winch=mid woodpadlock=placed chain=placed", nullptr, sv::scene38Downstairs, Tap::Passes, "",
     "scene=38"},
    {"38", "winch=down woodpadlock=placed chain=placed", nullptr, sv::scene38Downstairs, Tap::Passes, "",
     "scene=38"},
    {"38", "winch=up chain=no", nullptr, sv::scene38Wheels, Tap::Uses, "Some old wheels."},
    {"38", "winch=up chain=placed", nullptr, sv::scene38Wheels, Tap::Passes, ""},
    {"38", "winch=mid chain=no", nullptr, sv::scene38Wheels, Tap::Passes, ""},
    {"38", "winch=down chain=no", nullptr, sv::scene38Wheels, Tap::Passes, ""},
    {"38", "winch=down", nullptr, sv::scene38Hook, Tap::Uses, "", "scene=39"},
    {"38", "winch=down busy", nullptr, sv::scene38Hook, Tap::Passes, "", "scene=38"},
    {"38", "winch=mid woodpadlock=placed", nullptr, sv::scene38Hook, Tap::Passes, "try raising the winch"},
    {"38", "winch=mid woodpadlock=yes", nullptr, sv::scene38Hook, Tap::Passes, "should be lowered further"},
    {"38", "winch=up woodpadlock=yes", nullptr, sv::scene38Hook, Tap::Passes, "", "scene=38"},
    {"38", "winch=up woodpadlock=yes", nullptr, sv::scene38HookUp, Tap::Uses,
     "meant for opening the trap door"},
    {"38", "winch=up woodpadlock=placed", nullptr, sv::scene38HookUp, Tap::Passes, ""},
    {"38", "winch=mid woodpadlock=yes", nullptr, sv::scene38HookUp, Tap::Passes, ""},
    {"38", "winch=down woodpadlock=yes", nullptr, sv::scene38HookUp, Tap::Passes, ""},

    {"39", "chain=yes woodpadlock=yes", "chain_item", sv::scene39Hook, Tap::Uses, "",
     "chain=placed woodpadlock=yes", "+PlaceChain", "+scene39_detach", Kept::No},
    {"39", "chain=yes woodpadlock=yes", "padlock_item", sv::scene39Hook, Tap::Uses, kRefusal,
     "chain=yes woodpadlock=yes", "-PlacePadlock", "-scene39_attach", Kept::Yes},
    {"39", "chain=yes woodpadlock=yes", nullptr, sv::scene39Hook, Tap::Uses, "too far away to latch onto",
     "chain=yes"},
    {"39", "chain=placed woodpadlock=yes", "padlock_item", sv::scene39Hook, Tap::Uses, "",
     "woodpadlock=placed", "+PlacePadlock", "+scene39_attach -scene39_detach", Kept::No},
    {"39", "chain=placed woodpadlock=yes", "wrench_item", sv::scene39Hook, Tap::Uses, kRefusal,
     "woodpadlock=yes", nullptr, nullptr, Kept::Yes},
    {"39", "chain=placed woodpadlock=yes", nullptr, sv::scene39Hook, Tap::Uses,
     "something must link it together", "woodpadlock=yes"},
    {"39", "chain=placed woodpadlock=placed", nullptr, sv::scene39Hook, Tap::Passes,
     "the padlock will hold the trap door's weight"},
    {"39", "chain=placed woodpadlock=placed", "wrench_item", sv::scene39Hook, Tap::Passes,
     "the padlock will hold the trap door's weight", nullptr, nullptr, nullptr, Kept::Yes},

    {"45", "woodpieces=yes", "woodpieces_item", sv::scene45AddPuzzlePieces, Tap::Uses, "",
     "woodpieces=placed", "+PlaceMedium", "-scene45_base -black_rect", Kept::No},
    {"45", "woodpieces=yes", "crowbar_item", sv::scene45AddPuzzlePieces, Tap::Uses,
     "Something is missing from here", "woodpieces=yes", "-PlaceMedium", "+black_rect", Kept::Yes},
    {"45", "woodpieces=no", nullptr, sv::scene45AddPuzzlePieces, Tap::Uses, "Something is missing from here",
     "woodpieces=no"},
    {"45", "woodpieces=placed", nullptr, sv::scene45AddPuzzlePieces, Tap::Passes, ""},

    {"47", "explosivedoor=closed", "crowbar_item", sv::scene47Door, Tap::Passes, "",
     "explosivedoor=open scene=47", "+OpenWoodenDoor", "-scene47_closed", Kept::Yes},
    {"47", "explosivedoor=closed", "tnt_item", sv::scene47Door, Tap::Passes, kRefusal, "explosivedoor=closed",
     "-OpenWoodenDoor", "+scene47_closed", Kept::Yes},
    {"47", "explosivedoor=closed", nullptr, sv::scene47Door, Tap::Passes, "The door is boarded up",
     "explosivedoor=closed"},
    {"47", "explosivedoor=open", nullptr, sv::scene47Door, Tap::Uses, "", "scene=50"},
    {"47", "explosivedoor=open", "crowbar_item", sv::scene47Door, Tap::Uses, "", "scene=50", nullptr, nullptr,
     Kept::Yes},
    {"47", "explosivedoor=open busy", nullptr, sv::scene47Door, Tap::Passes, "", "scene=47"},

    // The shelf's close-up: its foreground speaks only while it is open.
    {"48", "", nullptr, sv::scene48Foreground, Tap::Passes, ""},
    {"48", "", nullptr, sv::scene48Foreground, Tap::Uses, "How did this end up down here", nullptr, nullptr,
     nullptr, Kept::Any, 0, sv::scene48Shield},
    {"48", "", nullptr, sv::scene48Shield, Tap::Passes, "", nullptr, "-PickUpMagazine", "+scene48_shield",
     Kept::Any, 0, sv::scene48Shield},
};

// Neighbouring rows mostly differ in one key or item, so a failing row points at its condition. At
// 38, winch=up with both parts placed leads to 41; with chain=yes instead of placed the door is
// too heavy, and with winch=mid the tap passes in silence.
TEST_F(WoodenDarkRowsTest, EachKeyItemAndBusyCaseAloneGivesItsOwnAnswer) { expectRows(kWoodenDarkRows); }

}  // namespace
}  // namespace handlertest
