// The shared location pattern: the start-alpha, teardown and loader tables, the teardown timings, the
// act change, and entering the saved location (including a "scene" that names no place).
#include <algorithm>
#include <map>
#include <set>

#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::TeardownForm;

// Alpha and fade flag are separate settings: 113 starts fully visible at 1 and still counts as
// fading in, while 72 starts at 0 and does not. The samples mix such pairs, and the comparison is
// exact, so a start alpha of 0.1 or 0.2 has to be stored as that very value, not as a rounded
// result of a calculation.
TEST(LocationTables, StartAlphaOfEveryLocation) {
    const std::pair<int, screenview::StartAlpha> samples[] = {
        {1, {0, true}},     {71, {0, true}},   {72, {0, false}},  {73, {0, true}},     {113, {1, true}},
        {139, {0.1, true}}, {145, {1, false}}, {146, {1, false}}, {173, {0.2, false}}, {175, {0, false}},
        {188, {0.2, true}}, {215, {0, true}},  {224, {0, true}},  {223, {1, true}},    {256, {1, true}},
    };
    for (const auto& [location, expected] : samples) {
        const auto a = screenview::startAlphaOf(location);
        EXPECT_EQ(a.alpha, expected.alpha) << location;
        EXPECT_EQ(a.fadesIn, expected.fadesIn) << location;
    }
    // Exactly five locations start no fade, all of them puzzle groups without a picture.
    std::set<int> noFade;
    // Locations count from 1, so the loop includes kLocationCount itself. Walking the whole range
    // finds a location that lost its fade even if it is not among the samples above.
    for (int n = 1; n <= screenview::kLocationCount; ++n) {
        if (!screenview::startAlphaOf(n).fadesIn) noFade.insert(n);
    }
    // Comparing whole sets fails both for a location missing from the list and for one too many,
    // and the failure output prints the numbers.
    EXPECT_EQ(noFade, (std::set<int>{72, 145, 146, 173, 175}));
}

// Tallies the form of each location's teardown and then pins the totals. The expected counts add
// up to 213 + 42 + 1 = 256, so a row that changes its form upsets two of them at once. The 42 and
// the 1 together give the 43 puzzle modules checked at the end.
TEST(LocationTables, TeardownFormOfEveryLocation) {
    std::map<TeardownForm, int> count;
    int extras = 0;
    for (int n = 1; n <= screenview::kLocationCount; ++n) {
        const auto* t = screenview::teardownOf(n);
        // An assertion rather than an expectation, because the pointer is dereferenced in the next
        // lines and a missing row would crash the test.
        ASSERT_TRUE(t) << n;
        ++count[t->form];
        // The comparison yields a bool, which adds 1 for a row with an extra step and 0 otherwise.
        extras += t->extra != screenview::TeardownExtra::None;
        // A puzzle teardown exactly where a puzzle is created.
        EXPECT_EQ(t->form != TeardownForm::Standard, screenview::puzzleModuleOf(n) != nullptr) << n;
    }
    EXPECT_EQ(count[TeardownForm::Standard], 213);
    EXPECT_EQ(extras, 12);
    EXPECT_EQ(count[TeardownForm::Puzzle], 42);
    EXPECT_EQ(count[TeardownForm::ByWoodPieces], 1);
    EXPECT_EQ(screenview::teardownOf(45)->form, TeardownForm::ByWoodPieces);
    EXPECT_EQ(screenview::teardownOf(2)->puzzleAlpha, 1);
    EXPECT_EQ(screenview::teardownOf(70)->puzzleAlpha, 0);
    EXPECT_EQ(screenview::teardownOf(140)->extra, screenview::TeardownExtra::FallingDoor);
    // The numbers just outside the range give a null pointer, not a default row, so a caller with
    // an unchecked number has to test the result.
    EXPECT_EQ(screenview::teardownOf(0), nullptr);
    EXPECT_EQ(screenview::teardownOf(257), nullptr);
    EXPECT_EQ(screenview::puzzleModules().size(), 43u);
}

// The 260 entries are the 256 numbered locations and the four dream places d1 to d4. A new place
// has to change this number, and it needs a name of its own.
TEST(LocationTables, LoaderTableHasEveryPlaceOnce) {
    const auto& table = screenview::loaderTable();
    EXPECT_EQ(table.size(), 260u);
    std::set<std::string> values;
    // insert() reports false in its second member when the name is already in the set, so a
    // duplicate fails here and is named.
    for (const auto& e : table) EXPECT_TRUE(values.insert(e.scene).second) << e.scene;
    for (const char* name : {"1", "15", "101", "256", "d1", "d4"})
        EXPECT_TRUE(screenview::loaderEntry(name)) << name;
    // The lookup matches the text exactly and does not parse a number: "01" and "1 " miss although
    // both would read as 1, and "D1" misses because case counts.
    for (const char* name : {"", "0", "257", "01", "1 ", "d0", "d5", "D1", "scene1"}) {
        EXPECT_FALSE(screenview::loaderEntry(name)) << '"' << name << '"';
    }
    // The entry is dereferenced unchecked, so these ranges rely on their names being in the table;
    // the entry's load must then be set as well.
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(screenview::loaderEntry(std::to_string(n))->load) << n;
    for (int n = 191; n <= 256; ++n) EXPECT_TRUE(screenview::loaderEntry(std::to_string(n))->load) << n;
}

// ---- teardowns ---------------------------------------------------------------------------------

TEST_F(LocationsTest, LeavingEmptiesTheSlotAndClearsBusyAfterTheCrossfade) {
    // One pair per round: the location to enter and the one to move to. A round starts from a new
    // game and ends by leaving the screen, so no group or timer of one pair reaches the next.
    struct Leave {
        int from, to;
    };
    // Standard with the light-toggle cancel, plain standard, puzzle (opaque group), puzzle's return.
    for (const Leave& l : {Leave{1, 3}, Leave{5, 6}, Leave{7, 6}, Leave{2, 1}, Leave{12, 13}}) {
        SCOPED_TRACE(std::to_string(l.from) + " to " + std::to_string(l.to));
        writeNewGame();
        enterAt(l.from, {{"electricbox", "open"}});
        settle();
        // This reference keeps the group alive after its slot is emptied, which lets the test
        // still ask whether it was removed.
        auto left = locationGroup(l.from);
        // The cast gives null where the location has no puzzle, and the puzzle checks below are
        // then skipped. Where there is one, the reference outlives the teardown, like the group's.
        const auto puzzle =
            std::dynamic_pointer_cast<puzzles::StandInPuzzle>(screenview::puzzleOf(left, l.from));
        move(l.from, l.to);
        EXPECT_TRUE(screenview::screen().dragTable.size() <= 1);  // only what the new location registered
        // During the crossfade the old group lies above the new one.
        const auto& layer = screenview::screen().locationLayer;
        // A larger index in the layer means drawn later and so on top. The old group has to stay
        // above while it fades, or the new one would cover it at once.
        EXPECT_GT(layer->indexOf(left.get()), layer->indexOf(locationGroup(l.to).get()));
        harness->advance(450);  // the puzzle's own view goes first
        if (puzzle) {
            EXPECT_TRUE(puzzle->view()->isRemoved());
        }
        // 450 + 99 = 549 ms after the move, one millisecond before the crossfade of 550 ms ends:
        // the slot, the busy flag and the puzzle must all still be in place.
        harness->advance(99);
        EXPECT_EQ(locationGroup(l.from), left);
        EXPECT_TRUE(screenview::screen().busy);
        if (puzzle) {
            EXPECT_TRUE(screenview::puzzleOf(left, l.from));
        }
        // Now at 551 ms, just past the end, the same three things must be gone. The two checks
        // together fix the end of the fade to within 2 ms.
        harness->advance(2);
        EXPECT_EQ(locationGroup(l.from), nullptr);
        EXPECT_TRUE(left->isRemoved());
        EXPECT_FALSE(screenview::screen().busy);
        if (puzzle) {
            EXPECT_FALSE(screenview::puzzleOf(left, l.from));
        }
        EXPECT_FALSE(locationGroup(l.to)->isRemoved());
        leaveScreen();
    }
}

// Follows the toggle by its timer: the id is read from the group's fields, and the scheduler is
// asked about it before and after the move.
TEST_F(LocationsTest, LeavingTheCarriageStopsItsLightToggle) {
    enterAt(1);
    settle();
    auto g = locationGroup(1);
    // The pending step of the toggle (its pause is random, 500 to 1200 ms): cancelled by the teardown,
    // not left to run while the group fades out.
    const auto* timer = g->fields.get<engine::TimerId>("fade_timer");
    ASSERT_TRUE(timer);
    // The id is copied before the move because the pointer leads into the group's fields, which
    // the teardown may change.
    const engine::TimerId pending = *timer;
    ASSERT_TRUE(engine::scheduler().isPending(pending));
    move(1, 4);
    EXPECT_FALSE(engine::scheduler().isPending(pending));
    const double kept = g->fields.number("lights_on", -1);
    // 540 ms stays below the crossfade of 550 ms, so the group can still be read; a toggle that
    // kept running could change lights_on in this time.
    harness->advance(540);  // the group is still there, fading out
    EXPECT_EQ(g->fields.number("lights_on", -1), kept);
}

// An ordinary teardown has cleared busy by 551 ms; this one must leave it set when the group goes.
TEST_F(LocationsTest, TheGondolaTeardownKeepsTheBusyFlag) {
    enterAt(5);
    settle();
    // Stand a plain group in 191's slot, as its loader would.
    auto g = screenview::beginLocation(191);
    screenview::endLocation(g);
    // Set after the group is built and right before the teardown, so the last check shows what the
    // teardown itself does with the flag.
    screenview::screen().busy = true;
    screenview::clearScene191AfterTransition();
    harness->advance(551);
    EXPECT_TRUE(g->isRemoved());
    EXPECT_EQ(locationGroup(191), nullptr);
    EXPECT_TRUE(screenview::screen().busy);
}

// ---- act change --------------------------------------------------------------------------------

TEST_F(LocationsTest, ActChangeAtSixtyFiveRemovesWhatIsLeftOnceAndSavesOnce) {
    enterAt(5);
    settle();
    auto& bar = installRecordingBar();
    // Five of these states are not yet "removed" and so lead to a removal from the bar. "gasmask"
    // and "oldkey" already are, which is why the list expected below has five names for seven
    // keys.
    setStates({{"stick", "lit"},
               {"gasmask", "removed"},
               {"woodpadlock", "placed"},
               {"lever", "down"},
               {"mazecard", "yes"},
               {"oldkey", "removed"},
               {"chain", "cut"}});
    // A marker that only a save puts into the file copy.
    data().contents()["probe"] = "unsaved";
    // Reads and decodes the file anew at each call, so it sees what was saved and not what is in
    // memory.
    auto fileHasProbe = [&] {
        return vesk::Data::decodeSaved(readFile(documents / vesk::Data::kFile)).contains("probe");
    };
    // Without this check the later one would prove nothing, since the marker might have been in
    // the file before the act change.
    ASSERT_FALSE(fileHasProbe());

    screenview::applyActChange(65);
    EXPECT_EQ(bar.removedByName,
              (std::vector<std::string>{"torchlit_item", "padlock_item", "ladderlever_item", "mazecard_item",
                                        "chain_item"}));
    for (const char* key : {"stick", "gasmask", "woodpadlock", "lever", "mazecard", "oldkey", "chain"}) {
        EXPECT_EQ(state(key), "removed") << key;
    }
    EXPECT_EQ(state("act"), "1_2");
    // Autosave has to be on again after the batch, or later changes would stay in memory.
    EXPECT_TRUE(data().isAutosaveEnabled());
    EXPECT_TRUE(fileHasProbe());  // the "act" write saved the batch

    // Again: nothing to remove, nothing written, nothing saved.
    bar.removedByName.clear();
    // A second name is needed because the first marker is already in the file by now.
    data().contents()["probe2"] = "unsaved";
    screenview::applyActChange(65);
    EXPECT_TRUE(bar.removedByName.empty());
    EXPECT_FALSE(vesk::Data::decodeSaved(readFile(documents / vesk::Data::kFile)).contains("probe2"));
}

// The changes run one after another on the same game, so each call starts from the states left by
// the one before.
TEST_F(LocationsTest, ActChangesOfTheOtherLocations) {
    enterAt(5);
    settle();
    auto& bar = installRecordingBar();
    screenview::applyActChange(128);
    EXPECT_EQ(state("act"), "1_3");
    EXPECT_EQ(state("normallightbulb"), "removed");  // "placed" in a new game: not "removed", so it goes
    EXPECT_EQ(bar.removedByName.size(), 4u);
    // Emptied so that the check after 153 sees that call's removals alone.
    bar.removedByName.clear();
    screenview::applyActChange(153);
    EXPECT_EQ(state("act"), "2_1");
    EXPECT_TRUE(bar.removedByName.empty());
    screenview::applyActChange(194);
    EXPECT_EQ(state("act"), "2_2");
    EXPECT_EQ(state("shovel"), "removed");
    EXPECT_EQ(bar.removedByName.back(), "shovel_item");
    screenview::applyActChange(5);  // no act change elsewhere
    EXPECT_EQ(state("act"), "2_2");
}

// ---- first-visit keys -------------------------------------------------------------------------

// The "...seen" keys and their values.
std::map<std::string, std::string> seenKeys(const vesk::Value& table) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : table.items()) {
        // The length test must come first: for a shorter key such as "act", 3 - 4 would wrap to a
        // huge unsigned position and compare() would throw. The string test guards the
        // get<std::string>() that follows.
        if (key.size() >= 4 && key.compare(key.size() - 4, 4, "seen") == 0 && value.is_string())
            out[key] = value.get<std::string>();
    }
    return out;
}

// The keys whose value differs after, with the value after.
std::map<std::string, std::string> changedKeys(const std::map<std::string, std::string>& before,
                                               const std::map<std::string, std::string>& after) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        // A key that is new in after counts as changed. One that vanished is not reported, because
        // the loop walks after alone.
        if (old == before.end() || old->second != value) out[key] = value;
    }
    return out;
}

TEST_F(LocationsTest, EachPlaceWritesItsOwnFirstVisitKeyAndNoOther) {
    struct Case {
        std::string place;
        const char* key;  // nullptr: the place writes none
        StateList states = {};
    };
    // clang-format off
    const std::map<std::string, const char*> keyOf = {
        {"3", "trainwindowseen"}, {"4", "trainpipeseen"}, {"5", "outsidetrainseen"},
        {"10", "storagecontainerseen"}, {"12", "shipmentpuzzleseen"}, {"15", "mainmineseen"},
        {"16", "rockroomseen"}, {"20", "kegseen"}, {"23", "underscaffoldseen"}, {"26", "aftermainmineseen"},
        {"29", "woodenroomseen"}, {"34", "bpseen"}, {"36", "rockroominsideseen"}, {"41", "rockroomunderseen"},
        {"42", "clockseen"}, {"43", "darkhallwayseen"}, {"48", "shieldseen"}, {"50", "explosiveroomseen"},
        {"51", "scaffoldupperseen"}, {"55", "minesideseen"}, {"56", "largegearseen"},
        {"57", "gashallwayseen"}, {"58", "minecartseen"}, {"61", "concretewallseen"},
        {"63", "pastconcretewallseen"}, {"68", "storageroomseen"}, {"74", "scene74seen"},
        {"78", "machineroomseen"}, {"82", "slidingdoorseen"}, {"84", "semicircleseen"},
        {"86", "semicircleroom1seen"}, {"90", "semicircledarkroomseen"}, {"97", "semicircleroom2seen"},
        {"104", "boothseen"}, {"112", "collapsedbridgeseen"}, {"114", "cabininsideseen"},
        {"120", "constructionseen"}, {"122", "constructionendseen"}, {"134", "cisternseen"},
        {"141", "sewerdoor1seen"}, {"143", "sewerdoor2seen"}, {"151", "storageroomseen"},
        {"156", "fishingboxseen"}, {"163", "villageseen"}, {"167", "villagecabininsideseen"},
        {"169", "atticseen"}, {"176", "waterwheelinsideseen"}, {"183", "acrosslakeseen"}, {"184", "campseen"},
        {"187", "dugspotseen"}, {"190", "gondalaseen"}, {"193", "waterwheelsideroomseen"},
        {"197", "hangingbagseen"}, {"201", "ruinsseen"}, {"208", "bunkerdoorseen"}, {"211", "cellarseen"},
        {"213", "satchelseen"}, {"215", "bunkerinsideseen"}, {"216", "medicalroomseen"},
        {"217", "medicalposterseen"}, {"223", "garagecontrollerseen"}, {"224", "cellarpuzzleseen"},
        {"225", "portablefencedareaseen"}, {"227", "fenceoutsideseen"}, {"230", "garageseen"},
        {"235", "fencedoffareaseen"}, {"240", "boothinsideseen"}, {"242", "medicaltentinsideseen"},
        {"252", "windexboxseen"}, {"253", "boxsymbolsseen"}, {"254", "magnetboxseen"},
        {"256", "excavatorlidseen"},
    };
    // clang-format on
    // Every place from a new game (the dream scenes write none), then the three whose key waits for a
    // state: the traffic lights running, the gear board solved, both sewer valves open.
    std::vector<Case> cases;
    // A place without a row in keyOf gets a null key and must change nothing. This also covers
    // 100, 105 and 138 from a new game, before they are added again with their states.
    for (const auto& e : screenview::loaderTable()) {
        const auto found = keyOf.find(e.scene);
        cases.push_back({e.scene, found == keyOf.end() ? nullptr : found->second});
    }
    cases.push_back({"100", "trafficlightseen", {{"mempuzzle", "3"}}});
    cases.push_back({"105", "parkadeseen", {{"gearpzl", "yes"}}});
    cases.push_back({"138", "floatingboxesseen", {{"sewer_valve1", "on"}, {"sewer_valve2", "on"}}});

    for (const Case& c : cases) {
        SCOPED_TRACE("at " + c.place + describeCase({0, c.states}).substr(1));
        ScreenTest::writeNewGame(c.states);  // in memory: nothing here needs the save
        set("starting", "no");
        // Taken after the case's states are set and before entering, so the difference holds what
        // the entry wrote.
        const auto before = seenKeys(data().contents());
        if (c.key) {
            // The key has to start at "no"; if it were "yes" already, writing it again would show
            // no difference. at() throws if the new game lacks the key.
            EXPECT_EQ(before.at(c.key), "no");
        }
        data().set("scene", c.place);
        enterScreen();
        std::map<std::string, std::string> expected;
        if (c.key) expected[c.key] = "yes";
        // Comparing the whole map catches a missing key, a wrong value and another place's key in
        // one check.
        EXPECT_EQ(changedKeys(before, seenKeys(data().contents())), expected);
        leaveScreen();
    }
}

// ---- entering the saved location ---------------------------------------------------------------

TEST_F(LocationsTest, EnteringBuildsOnlyTheSavedLocation) {
    enterAt(12);
    int built = 0;
    // Each filled slot adds 1, so a neighbour built in advance would raise the count above one.
    for (const auto& g : screenview::screen().slots) built += g != nullptr;
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(locationGroup(12));
    EXPECT_EQ(state("scene"), "12");
    EXPECT_TRUE(consoleHas("loadMainScene"));
}

TEST_F(LocationsTest, ASceneThatNamesNoPlaceEntersLocationOne) {
    for (const char* saved : {"257", "01", "garbage", ""}) {
        SCOPED_TRACE(saved);
        writeNewGame();
        data().set("scene", saved);
        // Cleared in each round, or the message from an earlier value would satisfy the check for
        // this one.
        console.clear();
        enterScreen();
        // The fallback is also written back, so the stored scene agrees with the location on
        // screen.
        EXPECT_EQ(state("scene"), "1");
        ASSERT_TRUE(locationGroup(1));
        EXPECT_TRUE(consoleHas("names no location"));
        harness->advance(500);
        EXPECT_EQ(screenview::screen().backButton->alpha, 0);  // location 1 has no back step
        leaveScreen();
    }
    // Unset behaves the same.
    writeNewGame();
    // Removing the key tests an absent value, which is a different path from a value that matches
    // no place.
    data().remove("scene");
    enterScreen();
    EXPECT_EQ(state("scene"), "1");
    EXPECT_TRUE(locationGroup(1));
}

}  // namespace
