// The puzzle contract: the members table, and the shared base's rules (fades, input lock, solve and
// go-back, autosave, the shared globals, multitouch) on a small module built on it.
#include <functional>
#include <set>

#include "locations_fixture.hpp"
#include "puzzles/members.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/hints/hints.hpp"
#include "screenview/locations/location.hpp"

namespace {

using namespace locations_testing;
using puzzles::AutoCompleteEnd;
using puzzles::Autosave;
using puzzles::HintKind;
using screenview::locationGroup;

// ---- the members table -------------------------------------------------------------------------

TEST(PuzzleMembers, EveryMemberHasItsRow) {
    const auto& table = puzzles::members();
    ASSERT_EQ(table.size(), 43u);
    int switchesAutosave = 0, goesBack = 0, setsTransitioning = 0, clearsTransitioning = 0, multitouch = 0;
    std::set<int> locations;
    for (const auto& m : table) {
        // insert().second is false when the location is already in the set, so a member listed
        // twice fails here even if the total still comes to 43.
        EXPECT_TRUE(locations.insert(m.location).second) << m.location;
        // The field name follows from the location: 22 must give "scene22Puzzle". installProbe
        // below stores its probe under the name this column holds.
        EXPECT_EQ(std::string(m.field), "scene" + std::to_string(m.location) + "Puzzle");
        EXPECT_TRUE(m.create) << m.location;
        // The comparison adds 1 or 0. OffOnAfterBuild counts with Off, while OnWithBatch stays out
        // along with On.
        switchesAutosave += m.autosave == Autosave::Off || m.autosave == Autosave::OffOnAfterBuild;
        goesBack += m.goBackMs > 0;
        setsTransitioning += (m.flags & puzzles::kLeavesTransitioning) != 0;
        clearsTransitioning += (m.flags & puzzles::kInitClearsTransitioning) != 0;
        multitouch += (m.flags & puzzles::kMultitouchOnLeave) != 0;
    }
    EXPECT_EQ(switchesAutosave, 30);
    // This matches the 25 rows in EachSolveWritesItsKeyAndGoesBackAfterItsOwnTime. A new member
    // with a go-back time needs this count raised and a row added there.
    EXPECT_EQ(goesBack, 25);
    EXPECT_EQ(setsTransitioning, 12);
    EXPECT_EQ(clearsTransitioning, 6);
    EXPECT_EQ(multitouch, 20);
    // A location without a puzzle gives a null pointer, so callers must check before they read a
    // row.
    EXPECT_EQ(puzzles::memberOf(1), nullptr);
    EXPECT_EQ(puzzles::memberOf(257), nullptr);
}

// Checks ten rows column by column, so a value moved into the wrong column shows up even when the
// totals above still add up.
TEST(PuzzleMembers, RowsAsTheContractGivesThem) {
    struct Row {
        int location;
        const char* key;
        const char* value;
        double goBackMs;
        Autosave autosave;
        HintKind hint;
        int pages;
        AutoCompleteEnd end;
        double autoCompleteMs;
        puzzles::PuzzleExtras extras;
    };
    using E = puzzles::PuzzleExtras;
    // A null key and value mark a member without a solved state, as at 33 and 113. The two times
    // are separate columns: 221 goes back 2200 ms after a solve but carries 2500 ms for its
    // auto-complete.
    const Row rows[] = {
        {2, "firstaid", "open", 0, Autosave::On, HintKind::None, 0, AutoCompleteEnd::None, 0, E::Hud},
        {18, "woodpadlock", "unlocked", 2000, Autosave::OffOnAfterBuild, HintKind::Skip, 0,
         AutoCompleteEnd::GoesBack, 2000, E::None},
        {21, "keg", "open", 2000, Autosave::Off, HintKind::ImageCb, 6, AutoCompleteEnd::GoesBack, 2000,
         E::None},
        {33, nullptr, nullptr, 0, Autosave::On, HintKind::Step, 0, AutoCompleteEnd::None, 0, E::Phone},
        {45, "woodenbox", "open", 2500, Autosave::Off, HintKind::Step, 0, AutoCompleteEnd::None, 0,
         E::WoodBox},
        {107, "mempuzzle", "3", 0, Autosave::Off, HintKind::Skip, 0, AutoCompleteEnd::Stays, 0, E::None},
        {113, nullptr, nullptr, 0, Autosave::OnWithBatch, HintKind::None, 0, AutoCompleteEnd::None, 0,
         E::None},
        {145, "sewer_barpzl", "open", 1200, Autosave::Off, HintKind::Step, 0, AutoCompleteEnd::None, 0,
         E::None},
        {221, "bunkersymboldoor", "open", 2200, Autosave::Off, HintKind::Skip, 0, AutoCompleteEnd::GoesBack,
         2500, E::None},
        {256, "excavatorlid", "open", 2000, Autosave::Off, HintKind::Image, 6, AutoCompleteEnd::GoesBack,
         2000, E::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.location);
        const auto* m = puzzles::memberOf(r.location);
        // An assert, not an expect, because the lines below read through the pointer. It ends the
        // whole test at the first missing row.
        ASSERT_TRUE(m);
        // A std::string can't be built from a null pointer, so null becomes "-" on both sides. A
        // row that should have no key then fails if the table gives it one.
        EXPECT_EQ(m->solved.key ? std::string(m->solved.key) : "-", r.key ? r.key : "-");
        EXPECT_EQ(m->solved.value ? std::string(m->solved.value) : "-", r.value ? r.value : "-");
        EXPECT_EQ(m->goBackMs, r.goBackMs);
        EXPECT_EQ(m->autosave, r.autosave);
        EXPECT_EQ(m->hint.kind, r.hint);
        EXPECT_EQ(m->hint.pages, r.pages);
        EXPECT_EQ(m->autoComplete.end, r.end);
        EXPECT_EQ(m->autoComplete.goBackMs, r.autoCompleteMs);
        EXPECT_EQ(m->extras, r.extras);
    }
    // The leaving flags of a few members.
    EXPECT_EQ(puzzles::memberOf(243)->flags, puzzles::kLeavesTransitioning |
                                                 puzzles::kInitClearsTransitioning |
                                                 puzzles::kMultitouchOnLeave);
    // The flags are compared whole, so an extra bit fails as well as a missing one. 212 has the
    // flags of 243 without kLeavesTransitioning.
    EXPECT_EQ(puzzles::memberOf(212)->flags, puzzles::kInitClearsTransitioning | puzzles::kMultitouchOnLeave);
    EXPECT_EQ(puzzles::memberOf(256)->flags, puzzles::kLeavesTransitioning);
    EXPECT_EQ(puzzles::memberOf(107)->flags, 0u);
}

// ---- the shared base ---------------------------------------------------------------------------

constexpr screenview::Box kPieceBox = screenview::areaBox(0.1, 0.1, 0.3, 0.3);
// Lies clear of kPieceBox, so a touch at the centre of one can't land on the other and the two
// counters stay independent.
constexpr screenview::Box kSignBox = screenview::areaBox(0.6, 0.6, 0.8, 0.8);

// A module on the base with the row of any member: a touch piece and a sign that count their calls.
class ProbePuzzle final : public puzzles::PuzzleBase {
public:
    // The location picks the member row that the base works from: its solved key, go-back time,
    // autosave mode and leaving flags.
    explicit ProbePuzzle(int location) : PuzzleBase(location) {}
    // pieceEvents counts touch events, not taps: one press and lift gives 2. signTaps goes up by
    // one for a whole tap.
    int pieceEvents = 0, signTaps = 0, leaves = 0;
    void solveNow() { solve(); }

private:
    void build() override {
        // The two handler macros differ in what the lock stops. A solve locks a PUZZLE_HANDLER
        // piece but leaves a PUZZLE_HANDLER_ALWAYS sign answering; once the view fades out,
        // neither is called.
        screenview::attachButtonTouchViewFromConstraintsID(kPieceBox, PUZZLE_HANDLER(probePiece), group(),
                                                           "piece");
        screenview::attachButtonViewFromConstraintsID(kSignBox, PUZZLE_HANDLER_ALWAYS(probeSign), group(),
                                                      "sign");
    }
    // Counts the base's calls, so a test can tell that a second fadeOut doesn't run the leaving
    // step again.
    void leave() override { ++leaves; }
    // Counts before looking at the phase, so the Ended event is seen too. Taking the focus on
    // Began also switches multitouch off, which the shared globals test relies on.
    bool probePiece(const engine::TouchEvent& e) {
        ++pieceEvents;
        if (e.phase == engine::Phase::Began) takeFocus(e, true);
        return true;
    }
    bool probeSign() {
        ++signTaps;
        return true;
    }
};

class PuzzleBaseTest : public LocationsTest {
protected:
    // These are member 22's arguments whatever row the probe uses. The probe's behaviour comes
    // from the location given to its constructor, which lets one screen try out several rows.
    static puzzles::PuzzleArgs screenArgs() { return screenview::puzzleArgs(*puzzles::memberOf(22)); }
    // A probe in place of the puzzle in the location's field, as its loader would have left it.
    std::shared_ptr<ProbePuzzle> installProbe(int location) {
        auto probe = std::make_shared<ProbePuzzle>(location);
        probe->init(screenArgs());
        // The location must be entered and settled first, since its group and its row are used
        // here without a null check. Putting the probe in the field lets code that looks the
        // puzzle up there find it instead of the one built on entry.
        locationGroup(location)->fields.set<puzzles::PuzzleRef>(puzzles::memberOf(location)->field, probe);
        return probe;
    }
    // Takes the middle of the bounds in content coordinates, the ones harness touches use. The
    // view must still hold the object, as the pointer is used unchecked.
    engine::Point centreOf(const std::shared_ptr<ProbePuzzle>& p, const std::string& id) {
        const auto b = p->view()->fields.object(id)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Press and lift are separate so that a test can look at the state, or start a fade-out, while
    // the finger is down.
    void press(const engine::Point& at) { harness->touch(0, engine::Phase::Began, at.x, at.y); }
    void lift(const engine::Point& at) { harness->touch(0, engine::Phase::Ended, at.x, at.y); }
};

TEST_F(PuzzleBaseTest, TheViewFadesInAndOutAndLeavingLocksItsInput) {
    enterAt(22);
    settle();
    auto probe = installProbe(22);
    // init builds the view fully transparent and the fade needs time to run; 450 ms is enough for
    // it to finish, in either direction.
    EXPECT_EQ(probe->view()->alpha, 0);
    harness->advance(450);
    EXPECT_EQ(probe->view()->alpha, 1);

    const auto piece = centreOf(probe, "piece");
    press(piece);
    lift(piece);
    EXPECT_EQ(probe->pieceEvents, 2);
    // A press during the fade-out is used up: no drag starts that would never end.
    probe->fadeOut();
    EXPECT_TRUE(probe->inputLocked());
    EXPECT_EQ(probe->leaves, 1);
    press(piece);
    lift(piece);
    harness->tap(centreOf(probe, "sign").x, centreOf(probe, "sign").y);
    EXPECT_EQ(probe->pieceEvents, 2);
    EXPECT_EQ(probe->signTaps, 0);
    probe->fadeOut();  // a second call changes nothing
    EXPECT_EQ(probe->leaves, 1);
    harness->advance(450);
    EXPECT_TRUE(probe->view()->isRemoved());
}

TEST_F(PuzzleBaseTest, ASolvedPuzzleLocksItsPiecesButNotWhatStillAnswers) {
    // "keg" = "empty" is the solved state in row 22, so init finds the puzzle done before any
    // touch arrives.
    enterAt(22, {{"keg", "empty"}});  // already solved: built locked
    settle();
    auto probe = installProbe(22);
    harness->advance(450);
    press(centreOf(probe, "piece"));
    lift(centreOf(probe, "piece"));
    harness->tap(centreOf(probe, "sign").x, centreOf(probe, "sign").y);
    EXPECT_EQ(probe->pieceEvents, 0);
    EXPECT_EQ(probe->signTaps, 1);
    EXPECT_EQ(state("scene"), "22");
    harness->advance(5000);  // entering a solved puzzle never leaves by itself
    EXPECT_EQ(state("scene"), "22");
}

TEST_F(PuzzleBaseTest, TheGoBackFiresOnlyWhileStillThere) {
    enterAt(22);
    settle();
    auto probe = installProbe(22);
    probe->solveNow();
    EXPECT_EQ(state("keg"), "empty");
    EXPECT_TRUE(probe->inputLocked());
    // 1999 ms and then 2 more put one check on each side of row 22's 2000 ms.
    harness->advance(1999);
    EXPECT_EQ(state("scene"), "22");
    harness->advance(2);
    EXPECT_EQ(state("scene"), "20");  // the back button's move to the parent location
}

// Every member that goes back once solved: the solve writes its key, and the player stays in the
// puzzle for exactly the member's time before the back button's move takes them on.
TEST_F(PuzzleBaseTest, EachSolveWritesItsKeyAndGoesBackAfterItsOwnTime) {
    struct Row {
        int location;
        const char* key;
        const char* value;
        double goBackMs;
        StateList states;  // what the location needs to hold its puzzle
    };
    // clang-format off
    const Row rows[] = {
        {12, "shipcont", "open", 2500, {}},
        {18, "woodpadlock", "unlocked", 2000, {}},
        {21, "keg", "open", 2000, {}},
        {22, "keg", "empty", 2000, {}},
        {32, "woodrm_locker", "open", 2000, {}},
        {45, "woodenbox", "open", 2500, {{"woodpieces", "placed"}}},
        {70, "shelfpuzzle1", "yes", 2000, {}},
        {71, "shelfpuzzle2", "yes", 2000, {}},
        {72, "shelfpuzzle3", "yes", 2000, {}},
        {73, "bunkerdoor", "open", 2000, {}},
        {117, "cabincabinet", "open", 2000, {}},
        {127, "sewerplate", "open", 2000, {}},
        {145, "sewer_barpzl", "open", 1200, {}},
        {146, "sewer_arrowdoor", "open", 2000, {}},
        {158, "fishing_box", "open", 2400, {}},
        {175, "waterwheel_house", "unlocked", 2500, {}},
        {178, "waterwheel", "down", 2000, {}},
        {188, "camp_box", "unlocked", 2000, {}},
        {221, "bunkersymboldoor", "open", 2200, {}},
        {222, "medicalcabinet", "open", 2200, {}},
        {224, "cellardoor", "open", 2200, {}},
        {225, "portablefencedarea", "open", 2200, {}},
        {226, "bunkerdoormain", "open", 2500, {}},
        {252, "windexbox", "open", 2200, {}},
        {256, "excavatorlid", "open", 2000, {}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.location);
        const std::string here = std::to_string(r.location);
        // Each row needs a fresh game because keys are shared: 21 and 22 both write "keg", so a
        // value left by one would be there when the other starts.
        writeNewGame();
        enterAt(r.location, r.states);
        settle();
        // The probe solves on command, so no puzzle has to be played through. Key, value and delay
        // still come from the member's real row.
        auto probe = installProbe(r.location);
        probe->solveNow();
        EXPECT_EQ(state(r.key), r.value);
        // Stops 1 ms short of the delay, then steps 1 ms past it: for 145 the checks fall at 1199
        // and 1201 ms.
        harness->advance(r.goBackMs - 1);
        EXPECT_EQ(state("scene"), here) << "gone back before its time";
        harness->advance(2);
        // Only the departure is checked, since the location the player goes back to differs from
        // row to row.
        EXPECT_NE(state("scene"), here) << "still in the puzzle after its time";
        leaveScreen();
    }
}

TEST_F(PuzzleBaseTest, AGoBackFromAnEarlierVisitNeverMovesTheNextOne) {
    enterAt(22);
    settle();
    auto probe = installProbe(22);
    probe->solveNow();
    harness->advance(500);
    move(22, 20);
    harness->advance(600);
    // The solve is 1100 ms old here, so its go-back would come due 900 ms into this second visit.
    // The wait below runs well past that point.
    move(20, 22);
    harness->advance(3000);
    EXPECT_EQ(state("scene"), "22");
    // Guards the pointer read on the next line. The group is checked as well as the key, because a
    // stale go-back could take down the screen while "scene" still reads 22.
    ASSERT_TRUE(locationGroup(22));
    EXPECT_FALSE(locationGroup(22)->isRemoved());
}

TEST_F(PuzzleBaseTest, AGoBackDuringAMoveIsNotRepeated) {
    enterAt(22);
    settle();
    auto probe = installProbe(22);
    probe->solveNow();
    // Ten milliseconds before the go-back is due. The next 20 ms carry the clock past 2000 while
    // the screen is busy, so the attempt falls inside the busy time.
    harness->advance(1990);
    screenview::screen().busy = true;  // a timed sequence runs
    harness->advance(20);
    EXPECT_EQ(state("scene"), "22");
    screenview::screen().busy = false;
    // A go-back that was merely put off would run now that the screen is free. Staying at 22 shows
    // that it was dropped.
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "22");
}

// With autosave off a piece's write stays in memory until the next saving write, a suspend or an
// exit; the solve is saved at once, and what follows it in the visit waits again.
TEST_F(PuzzleBaseTest, AnOffMembersWritesReachTheSavedCopiesAtTheNextSaveButItsSolveAtOnce) {
    enum class How { SavingSet, Suspend, Exit };
    for (How how : {How::SavingSet, How::Suspend, How::Exit}) {
        SCOPED_TRACE(static_cast<int>(how));
        writeNewGame();
        enterAt(22);
        settle();
        auto probe = installProbe(22);
        EXPECT_FALSE(data().isAutosaveEnabled());
        data().set("keg_0", "90");
        // The write is in memory only: the file still has the new game's "0".
        EXPECT_EQ(fileCopy().value("keg_0", ""), "0");
        probe->solveNow();
        // The solve saves without switching autosave back on, so later writes in this visit wait
        // as before.
        EXPECT_FALSE(data().isAutosaveEnabled());
        for (const auto& copy : {fileCopy(), prefCopy()}) {
            EXPECT_EQ(copy.value("keg", ""), "empty");
            EXPECT_EQ(copy.value("keg_0", ""), "90");  // the whole table as it stands
        }
        // A second value, different from the one the solve saved, lets the check after the switch
        // tell a new save from the old one.
        data().set("keg_0", "180");
        EXPECT_EQ(fileCopy().value("keg_0", ""), "90");
        switch (how) {
            case How::SavingSet:
                probe->fadeOut();
                EXPECT_TRUE(data().isAutosaveEnabled());
                EXPECT_EQ(fileCopy().value("keg_0", ""), "90");  // switching on saves nothing by itself
                // With autosave on again, this write saves the whole table, so the waiting "keg_0"
                // goes out along with "scene".
                data().set("scene", "20");
                break;
            case How::Suspend:
                harness->suspend();
                break;
            case How::Exit:
                harness->exit();
                break;
        }
        EXPECT_EQ(fileCopy().value("keg_0", ""), "180");
        EXPECT_EQ(prefCopy().value("keg_0", ""), "180");
        leaveScreen();
    }
}

TEST_F(PuzzleBaseTest, SharedGlobalsAndMultitouchFollowTheRow) {
    enterAt(22);
    settle();
    struct Case {
        int row;
        bool clearsOnInit, setsOnLeave, multitouchOnLeave;
    };
    // The expected values restate the flags of each row; 243 has all three. The player stays at 22
    // throughout and just the probe's row changes.
    for (const Case& c : {Case{21, true, true, false}, Case{22, false, false, false},
                          Case{12, false, false, true}, Case{243, true, true, true}}) {
        SCOPED_TRACE(c.row);
        auto probe = std::make_shared<ProbePuzzle>(c.row);
        // Starts true so that a clearing init shows: rows 21 and 243 turn it false, while 22 and
        // 12 leave it alone.
        puzzles::puzzle_transitioning = true;
        probe->init(screenArgs());
        EXPECT_EQ(puzzles::puzzle_transitioning, !c.clearsOnInit);
        harness->advance(450);
        press(centreOf(probe, "piece"));  // the press takes the finger and switches multitouch off
        EXPECT_FALSE(engine::stage().multitouch());
        // Set to false so that a true value after fadeOut can only have come from the leaving
        // step.
        puzzles::puzzle_transitioning = false;
        probe->fadeOut();
        EXPECT_EQ(puzzles::puzzle_transitioning, c.setsOnLeave);
        EXPECT_EQ(engine::stage().multitouch(), c.multitouchOnLeave);
        // Ends the touch while the piece is still on screen, so the next case starts with finger 0
        // up.
        lift(centreOf(probe, "piece"));
        harness->advance(450);
    }
    // The last case, 243, leaves this global true, and it outlives the test.
    puzzles::puzzle_transitioning = false;
}

TEST_F(PuzzleBaseTest, AStandInAnswersAsAPuzzleNeverSolved) {
    // Every operation a puzzle may offer, on a stand-in: all answer, none changes a key.
    auto puzzle = std::make_shared<puzzles::StandInPuzzle>("scene22Puzzle");
    puzzle->getHint();
    puzzle->autoComplete();
    puzzle->scene110AttachGear("gear1_item.png", 10, 10);
    puzzle->scene173AddPaper(1);
    EXPECT_TRUE(puzzle->scene110CanGoBack());
    EXPECT_FALSE(puzzle->isDoorFalling().falling);
    EXPECT_EQ(puzzle->isDoorFalling().frame, 1);
    // No solve is written: "keg" still has its locked value although autoComplete was called.
    EXPECT_EQ(state("keg"), "locked");
}

// ---- a solve outlives a kill -------------------------------------------------------------------

class SolveSavedTest : public LocationsTest {
public:
    // Ends the game as a kill does (no suspend, no exit, nothing left) and launches it again on the
    // same documents folder.
    void kill() {
        // Stopping the engine directly skips the suspend and exit paths, both of which would save.
        // What the new engine reads is therefore what had been saved before.
        stopEngine();
        auto c = config();
        c.assets = fs::path(ONDREL2_SOURCE_DIR) / "resources";
        startEngine(c);
    }
    // Works at location 158 only. It has to be public because the lambdas below call it through a
    // SolveSavedTest reference. A failed assert returns from this helper, not from the test.
    void tapSlot(const std::string& id) {
        const auto o = screenview::objectById(screenview::puzzleAt(158)->view(), id);
        ASSERT_TRUE(o) << id;
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
};

// Every way into a solve of a puzzle that runs with autosave off reaches the saved copies at once.
TEST_F(SolveSavedTest, ASolveByInputStepHintImageHintOrSkipPromptSurvivesAKill) {
    // The fishing box one swap from done: slots 1 and 5 hold each other's tiles.
    StateList oneSwapAway;
    // Slot i needs tile 3 * (i % 5) + i / 5: slot 7 gives 3 * 2 + 1 = 7, and slot 5 gives 0 + 1 =
    // 1.
    const int target[] = {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14};
    for (int i = 0; i < 15; ++i) {
        oneSwapAway.emplace_back("fishingbox_dial" + std::to_string(i), std::to_string(target[i]));
    }
    // Slot 1 should hold 3 and slot 5 should hold 1, so exchanging these two finishes the puzzle,
    // by hand or by one step hint.
    oneSwapAway[1].second = "1";
    oneSwapAway[5].second = "3";
    using Solve = std::function<void(SolveSavedTest&)>;
    const Solve swapSlots = [](SolveSavedTest& t) {
        t.tapSlot("fishingbox_dial1");
        t.tapSlot("fishingbox_dial5");
    };
    const Solve hint = [](SolveSavedTest&) { screenview::hintButtonClick(); };
    // Calls the completion directly with the location, without going through the hint button.
    const Solve solveButton = [](SolveSavedTest&) { screenview::hints::sceneHintComplete(146); };
    // The button opens a prompt instead of solving, and answer 1 accepts it. The assert fails if
    // no prompt is waiting.
    const Solve hintYes = [](SolveSavedTest&) {
        screenview::hintButtonClick();
        ASSERT_TRUE(engine::alerts().answer(1));
    };
    struct Path {
        const char* name;
        int location;
        StateList states;
        Solve solve;
        const char* key;
        const char* value;
    };
    const Path paths[] = {
        {"input", 158, oneSwapAway, swapSlots, "fishing_box", "open"},
        {"step hint", 158, oneSwapAway, hint, "fishing_box", "open"},
        {"image-hint solve", 146, {}, solveButton, "sewer_arrowdoor", "open"},
        {"skip prompt", 107, {{"mempuzzle", "1"}}, hintYes, "mempuzzle", "3"},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        writeNewGame();
        enterAt(p.location, p.states);
        settle();
        // With autosave on, any write would reach the saved copies and the test would prove
        // nothing about the solve. The next check makes sure that the puzzle doesn't start out
        // solved.
        ASSERT_FALSE(data().isAutosaveEnabled());
        ASSERT_NE(state(p.key), p.value);
        p.solve(*this);
        ASSERT_EQ(state(p.key), p.value);
        // No time passes between the solve and the kill, so a delayed save would be lost here. For
        // the same reason no go-back has run, and "scene" must still name the puzzle.
        kill();
        EXPECT_EQ(state(p.key), p.value);
        EXPECT_EQ(state("scene"), std::to_string(p.location));
    }
}

}  // namespace
