// Locations 74 to 131: a sweep that builds and tears down every one of them from the new-game state
// and from the later states they read, then the rules that choose their pictures: the drawer and valve
// thresholds, the dome's light, the window picture, the clock traffic lights, the oil streams of 103,
// the cabin's lamp and magnet, and the act change at 128.
#include <algorithm>
#include <cmath>
#include <set>

#include "audio/sound_controller.hpp"
#include "engine/scheduler.hpp"
#include "locations_fixture.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;

// ---- the sweep ---------------------------------------------------------------------------------

const StateList kDomeLit = {{"spotlight", "on"}, {"domewindow", "clean"}};
// Used alone at 110 and, through with(), as the base of the two later cases of 106, which add the
// lock and cb states to it.
const StateList kAllGearsPlaced = {
    {"gear1pos", "3"}, {"gear2pos", "5"}, {"gear3pos", "1"}, {"gear4pos", "7"}};

// Takes a by value, so the shared constants passed in stay as they are and each sweep row gets a
// list of its own. The entries of b follow those of a and nothing is merged: a key in both would
// stand twice.
StateList with(StateList a, const StateList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every location of the range from the new game, then the later states its pictures and hot spots
// depend on.
std::vector<SweepCase> sweepCases() {
    std::vector<SweepCase> cases;
    // Both ends of the range are included, which makes 58 cases. An empty state list means the
    // new-game state.
    for (int n = 74; n <= 131; ++n) cases.push_back({n, {}});
    // A row names just the states that matter to it, and a location may have several rows, each a
    // case of its own. 76, for example, comes with drawerpos 13, and again with drawerpos 29 and
    // cb on.
    const std::vector<SweepCase> later = {
        {74, {{"slidingdoor", "open"}, {"scene74seen", "yes"}, {"language", "french"}}},
        {76, {{"drawerpos", "13"}}},
        {76, {{"drawerpos", "29"}, {"cb", "on"}}},
        {78, {{"drawerpos", "8"}, {"brokenpipe", "off"}}},
        {78, {{"brokenpipe", "fixed"}, {"keyornamental", "yes"}, {"valve1", "2"}, {"valve3", "2"}}},
        {79, {{"brokenpipe", "off"}, {"valvesum", "5"}, {"valve2", "1"}, {"valve4", "2"}}},
        {79, {{"brokenpipe", "fixed"}, {"valvesum", "2"}}},
        {81, {{"valvesum", "0"}, {"language", "japanese"}}},
        {81, {{"valvesum", "not a number"}}},
        {82, {{"slidingdoor", "open"}}},
        {83, {{"brokenpipe", "off"}}},
        {83, {{"brokenpipe", "off"}, {"keyornamental", "yes"}}},
        {83, {{"brokenpipe", "fixed"}}},
        {84, {{"domegate", "unlocked"}, {"rag", "yes"}}},
        {84, {{"domegate", "open"}}},
        {86, with(kDomeLit, {{"tape", "placed"}, {"gear1", "yes"}})},
        {86, {{"domewindow", "sprayed"}}},
        {87, {{"gear1", "yes"}}},
        {88, {{"rag", "yes"}, {"domegate", "unlocked"}}},
        {88, {{"domegate", "open"}}},
        {89, {{"spotlight", "on"}, {"windexbox", "open"}}},
        {89, {{"domegate", "unlocked"}, {"spotlight", "on"}, {"domewindow", "sprayed"}}},
        {89, with(kDomeLit, {{"domegate", "open"}})},
        {89, {{"domegate", "open"}}},
        {90, kDomeLit},
        {90, {{"domegate", "unlocked"}}},
        {90, with(kDomeLit, {{"domegate", "open"}})},
        {90, {{"domegate", "open"}}},
        {91, {{"mrpipe", "yes"}}},
        {92, {{"domewindow", "sprayed"}, {"spotlight", "on"}, {"tape", "placed"}}},
        {92, kDomeLit},
        {93, {{"tape", "placed"}, {"spotlight", "on"}}},
        {94, {{"rag", "yes"}, {"domegate", "open"}}},
        {95, {{"spotlight", "on"}}},
        {95, kDomeLit},
        {95, {{"domewindow", "clean"}}},
        {99, {{"mempuzzle", "3"}}},
        {99, {{"mempuzzle", "3"}, {"cb", "on"}}},
        {99, {{"cb", "on"}}},
        {100, {{"mempuzzle", "3"}}},
        {100, {{"mempuzzle", "3"}, {"cb", "on"}}},
        {102, {{"bucket", "placed"}}},
        {102, {{"gearpzl", "yes"}}},
        {103, {{"bucket", "placed"}}},
        {103, {{"bucket", "oil"}}},
        {104, {{"gearpzl", "yes"}}},
        {104, {{"gearpzl", "yes"}, {"sewerplate", "open"}}},
        {105, {{"gearpzl", "yes"}}},
        {105, {{"gearpzl", "yes"}, {"sewerplate", "open"}}},
        {106, {{"gear2pos", "4"}, {"mempuzzle", "1"}}},
        {106, {{"mempuzzle", "2"}, {"language", "german"}}},
        {106, with(kAllGearsPlaced, {{"mempuzzle", "3"}, {"cb", "on"}})},
        {106, with(kAllGearsPlaced, {{"gearpzl", "yes"}, {"mempuzzle", "3"}})},
        {109, {{"magnetbox", "open"}, {"cabindoor", "oiled"}}},
        {109, {{"cabindoor", "open"}}},
        {110, kAllGearsPlaced},
        {111, {{"cabindoor", "oiled"}, {"magnetbox", "open"}}},
        {111, {{"cabindoor", "open"}}},
        {114, {{"cabincabinet", "open"}}},
        {114,
         {{"cabincabinet", "open"},
          {"gear2", "yes"},
          {"blacklightbulb", "placed"},
          {"normallightbulb", "yes"}}},
        {114, {{"normallightbulb", "yes"}}},
        {114, {{"normallightbulb", "yes"}, {"magnet", "yes"}}},
        {115, {{"cabincabinet", "open"}}},
        {115, {{"cabincabinet", "open"}, {"gear2", "yes"}, {"blacklightbulb", "yes"}}},
        {116, {{"blacklightbulb", "placed"}, {"normallightbulb", "yes"}}},
        {116, {{"normallightbulb", "yes"}}},
        {116, {{"normallightbulb", "yes"}, {"magnet", "yes"}}},
        {118, {{"tunnelcage", "open"}, {"tunnelfusebox", "on"}}},
        {119, {{"tunnelcage", "open"}}},
        {119, {{"tunnelcage", "open"}, {"binos", "yes"}}},
        {120, {{"tunnelfusebox", "on"}, {"cb", "on"}}},
        {120, {{"cb", "on"}}},
        {122, {{"excavatorlid", "open"}}},
        {122, {{"excavatorlid", "open"}, {"gear4", "yes"}, {"bucket", "yes"}}},
        {123, {{"excavatorlid", "open"}}},
        {123, {{"excavatorlid", "open"}, {"gear4", "yes"}}},
        {124, {{"exckeys", "yes"}}},
        {126, {{"sewerplate", "open"}}},
        {128,
         {{"act", "1_3"},
          {"blacklightbulb", "removed"},
          {"normallightbulb", "removed"},
          {"binos", "removed"},
          {"exckeys", "removed"}}},
        {129, {{"chisel", "placed"}}},
        {129, {{"sewer_supplydoor", "open"}}},
        {130, {{"chisel", "placed"}}},
        {130, {{"sewer_padlock", "off"}, {"sewer_supplydoor", "open"}}},
    };
    // The later cases follow the plain ones, so each location is first built from the new-game
    // state.
    cases.insert(cases.end(), later.begin(), later.end());
    return cases;
}

// Hot spots over one another on purpose: the upper one passes the tap on in the states where the lower
// one should answer, or lies over a larger area it belongs to.
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {75, "scene75DrawerUnlock", "scene75Drawer"},
    {75, "scene75to76", "scene75Drawer"},
    {82, "scene82to101", "scene82to77"},
    {83, "scene83Key", "scene83Pipe"},
    {87, "scene87Gear", "scene87Shelf"},
    {90, "scene90Beam", "scene90Door"},
    {92, "scene92WindowCleanSpot", "scene92Window"},
    {95, "scene95Room1", "scene95Darkness"},
    {95, "scene95Room2", "scene95Darkness"},
    {95, "scene95Boxes", "scene95Darkness"},
    {95, "scene95to253", "scene95Darkness"},
    {106, "scene106Newspaper", "scene106Papers"},
    {110, "scene110ControlPad", "scene110Background"},
    {111, "scene111DoorHandle", "scene111Door"},
    {119, "scene119Binos", "scene119Padlock"},
    {119, "scene119Boxes", "scene119Padlock"},
    {122, "scene122Bucket", "scene122Construction"},
    {123, "scene123Lid", "scene123Shovel"},
    {123, "scene123to124", "scene123Shovel"},
    {130, "scene130Padlock", "scene130Door"},
};

// The cases and the overlap table belong together: a location that gets a hot spot lying over
// another on purpose needs its pair in kAllowedOverlaps, the upper one first, as in the rows
// there.
TEST_F(LocationsTest, EveryLocationOfTheFacilityBuildsAndLeavesCleanly) {
    for (const SweepCase& c : sweepCases()) checkBuildAndTeardown(c, kAllowedOverlaps);
}

// ---- pictures chosen by thresholds -------------------------------------------------------------

// The picture files of a group.
std::set<std::string> pictures(const engine::GroupRef& g) {
    // Looks at the direct children of the group and passes over those that are not images. A file
    // shown twice counts once in the set, so this tells whether a picture is there, not how often;
    // the window test counts the children itself for that reason.
    std::set<std::string> out;
    for (const auto& child : g->children()) {
        if (auto img = std::dynamic_pointer_cast<engine::Image>(child)) out.insert(img->file);
    }
    return out;
}

// The two lists need not cover the whole group: a picture named in neither is not checked. An
// empty list checks nothing on its side.
struct PictureCase {
    int location;
    StateList states;
    std::vector<std::string> shown;   // all of these
    std::vector<std::string> absent;  // none of these
};

// Gives the tests a running engine on a new game, plus the check that the threshold table is run
// through. Tests that go through several cases write a new game again before each, so no state
// carries over from one case to the next.
class FacilityTest : public LocationsTest {
protected:
    // On an asset folder of its own with the drips, so that the loop channel really plays them.
    FacilityTest() {
        // The order matters: the engine is stopped, the sound files are added, and the engine is
        // then started on the folder that holds them. The new game is written last, into the
        // engine the test will use.
        stopEngine();
        for (const char* sound : {"sounds/DrippingOil.mp3", "sounds/DrippingOilQuiet.mp3"}) addAsset(sound);
        startEngine(config());
        writeNewGame();
    }

    // Runs one row: a new game, the row's states on top of it, the location entered, and the files
    // of its group compared by exact name. The trace names location and states, because all rows
    // share the same few lines of checks.
    void expectPictures(const PictureCase& c) {
        SCOPED_TRACE(describeCase({c.location, c.states}));
        writeNewGame();
        enterAt(c.location, c.states);
        auto g = locationGroup(c.location);
        // Ends this row before the null group is read; the loop in the calling test goes on with
        // the next row.
        ASSERT_TRUE(g);
        const auto files = pictures(g);
        for (const auto& f : c.shown) EXPECT_TRUE(files.count(f)) << "missing " << f;
        for (const auto& f : c.absent) EXPECT_FALSE(files.count(f)) << "unexpected " << f;
        leaveScreen();
    }
};

TEST_F(FacilityTest, DrawerAndValveThresholds) {
    const std::vector<std::string> rows = {"scene76_row1.png", "scene76_row2.png", "scene76_row3.png"};
    // Builds a row for 76 in which one of the three drawer rows is shown and the others must be
    // absent. rowCase("13", 2) puts scene76_row2.png into shown and rows 1 and 3 into absent; row
    // 0 matches no r, so all three must be absent.
    auto rowCase = [&](const char* pos, int row) {
        PictureCase c{76, {{"drawerpos", pos}}, {}, {}};
        for (int r = 1; r <= 3; ++r) (r == row ? c.shown : c.absent).push_back(rows[r - 1]);
        return c;
    };
    // The values sit on both sides of each threshold. For drawerpos the pairs 3 and 4, 12 and 13,
    // 22 and 23, 29 and 30 put row 1 at 4 to 12, row 2 at 13 to 22 and row 3 at 23 to 29. For
    // valvesum the dial of 79 changes between 4 and 5 and between 7 and 8, while 81 has a picture
    // for the number itself and shows dial 12 for -1.
    const std::vector<PictureCase> cases = {
        rowCase("3", 0),
        rowCase("4", 1),
        rowCase("12", 1),
        rowCase("13", 2),
        rowCase("22", 2),
        rowCase("23", 3),
        rowCase("29", 3),
        rowCase("30", 0),
        {76, {{"drawerpos", "23"}, {"cb", "on"}}, {"scene76_row3_cb.png"}, {"scene76_row3.png"}},
        {78, {{"drawerpos", "7"}}, {}, {"scene78_draweropen.png"}},
        {78, {{"drawerpos", "8"}}, {"scene78_draweropen.png"}, {}},
        {79, {{"valvesum", "4"}}, {"scene79_diallow.png"}, {"scene79_dialmed.png", "scene79_dialhigh.png"}},
        {79, {{"valvesum", "5"}}, {"scene79_dialmed.png"}, {"scene79_diallow.png", "scene79_dialhigh.png"}},
        {79, {{"valvesum", "7"}}, {"scene79_dialmed.png"}, {}},
        {79, {{"valvesum", "8"}}, {"scene79_dialhigh.png"}, {"scene79_dialmed.png"}},
        {79, {}, {"scene79_dialhigh.png"}, {}},  // new game: "10"
        {81, {}, {"scene81_dial10.png"}, {"scene81_dial12.png"}},
        {81, {{"valvesum", "0"}}, {"scene81_dial0.png"}, {}},
        {81, {{"valvesum", "11"}}, {"scene81_dial11.png"}, {}},
        {81, {{"valvesum", "12"}}, {"scene81_dial12.png"}, {}},
        {81, {{"valvesum", "-1"}}, {"scene81_dial12.png"}, {}},
        // The pipe fitted with the key still there: 78 and 79 show both, 83 only the pipe.
        {78, {{"brokenpipe", "fixed"}}, {"scene78_key.png", "scene78_pipe.png"}, {"scene78_brokenpipe.png"}},
        {79, {{"brokenpipe", "fixed"}}, {"scene79_key.png", "scene79_pipe.png"}, {"scene79_brokenpipe.png"}},
        {83, {{"brokenpipe", "fixed"}}, {"scene83_pipe.png"}, {"scene83_key.png", "scene83_pipebroken.png"}},
        // The valves as they stand: "1" or anything else.
        {78, {{"valve1", "2"}, {"valve2", "1"}}, {"scene78_valve1_2.png", "scene78_valve2_1.png"}, {}},
        {79, {{"valve4", "x"}}, {"scene79_valve4_2.png", "scene79_valve3_1.png"}, {}},
    };
    for (const auto& c : cases) expectPictures(c);
}

// The file of the picture stored under id, "" when there is none.
std::string fileOf(const engine::GroupRef& g, const std::string& id) {
    // The cast of a null pointer is null, so an id that is not there and an object that is not an
    // image both end as "". The tables below use "" for a picture that must be missing.
    auto img = std::dynamic_pointer_cast<engine::Image>(objectById(g, id));
    return img ? img->file : "";
}

// Each row is one set of states looked at from three places: the gate from 89 and from 90, and the
// room at 95. At 89 a locked or unlocked gate follows the spotlight alone, but an open gate has a
// picture only when the window is clean too. At 90 the spotlight counts only together with the
// clean window.
TEST_F(FacilityTest, TheDomeIsLitOnlyWithTheSpotlightOnAndTheWindowClean) {
    struct LightCase {
        const char *gate, *spotlight, *window;
        // At 90 the locked gate is made of two pictures: the gate itself, named "unlocked" even
        // then, and the beam over it. Unlocking therefore leaves the gate picture alone and takes
        // the beam away, which is the "" in beam90.
        const char *gate89, *gate90, *beam90, *background95;
    };
    const LightCase cases[] = {
        {"locked", "off", "dirty", "scene89_locked_off.png", "scene90_unlocked_off.png",
         "scene90_locked_off.png", "scene95.png"},
        // The spotlight alone lights the gate from outside, not the dark room.
        {"locked", "on", "sprayed", "scene89_locked_on.png", "scene90_unlocked_off.png",
         "scene90_locked_off.png", "scene95_halfon.png"},
        {"unlocked", "on", "sprayed", "scene89_unlocked_on.png", "scene90_unlocked_off.png", "",
         "scene95_halfon.png"},
        {"open", "on", "sprayed", "", "", "", "scene95_halfon.png"},
        {"open", "off", "clean", "", "", "", "scene95.png"},
        {"locked", "on", "clean", "scene89_locked_on.png", "scene90_unlocked_on.png", "scene90_locked_on.png",
         "scene95_lightson.png"},
        {"open", "on", "clean", "scene89_open_on.png", "scene90_open_on.png", "", "scene95_lightson.png"},
    };
    for (const auto& c : cases) {
        const StateList states = {{"domegate", c.gate}, {"spotlight", c.spotlight}, {"domewindow", c.window}};
        // The 0 stands in for a location, since the row is checked at three of them.
        SCOPED_TRACE(describeCase({0, states}));
        // Written once for each row, so the three visits share one game and are given the same
        // states.
        writeNewGame();
        enterAt(89, states);
        EXPECT_EQ(fileOf(locationGroup(89), "scene89_gate"), c.gate89);
        leaveScreen();
        enterAt(90, states);
        EXPECT_EQ(fileOf(locationGroup(90), "scene90_gate"), c.gate90);
        EXPECT_EQ(fileOf(locationGroup(90), "scene90_beam"), c.beam90);
        leaveScreen();
        enterAt(95, states);
        auto g95 = locationGroup(95);
        // The background is taken by its place as the first child of the group, not by an id.
        auto background = std::dynamic_pointer_cast<engine::Image>(g95->child(0));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->file, c.background95);
        // A clean window without the spotlight leaves the plain scene95.png as background and adds
        // scene95_clean_off.png to the group. Of the rows above only the fifth, open, off and
        // clean, has this; in the others the extra picture must be absent.
        const bool paleLight = std::string(c.spotlight) == "off" && std::string(c.window) == "clean";
        EXPECT_EQ(pictures(g95).count("scene95_clean_off.png"), paleLight ? 1u : 0u);
        leaveScreen();
    }
}

// The window is built once with the location and then rebuilt in place while the group stands. The
// test follows its file, the number of window pictures and its place among the children.
TEST_F(FacilityTest, TheDomeWindowIsReplacedOnTopOfTheGallery) {
    const std::set<std::string> windows = {"scene92_dirty_off.png",   "scene92_dirty_on.png",
                                           "scene92_sprayed_off.png", "scene92_sprayed_on.png",
                                           "scene92_clean_off.png",   "scene92_clean_on.png"};
    enterAt(92, {{"tape", "placed"}});
    auto g = locationGroup(92);
    EXPECT_EQ(fileOf(g, "scene92_window"), "scene92_dirty_off.png");
    // Counts children by file, not by id: a lookup by id gives a single object and would not show
    // an old window picture left in the group beside the new one.
    auto windowCount = [&] {
        int n = 0;
        for (const auto& child : g->children()) {
            auto img = std::dynamic_pointer_cast<engine::Image>(child);
            // The pointer is tested first, so a child that is not an image adds 0 without being
            // read.
            n += img && windows.count(img->file);
        }
        return n;
    };
    // The place in the list of children, where a higher index means a later child, drawn over the
    // earlier ones.
    auto indexOf = [&](const std::string& id) {
        const auto& kids = g->children();
        return std::find(kids.begin(), kids.end(), objectById(g, id)) - kids.begin();
    };
    EXPECT_LT(indexOf("scene92_window"), indexOf("scene92_tape"));  // at load right after the background

    for (const auto& [window, spotlight] : {std::pair{"sprayed", "off"}, {"clean", "on"}}) {
        // Changing the states alone is not what is tested here; the call that follows reads them
        // and swaps the picture. The second round starts from the window the first one left, so a
        // replaced window is replaced once more.
        setStates({{"domewindow", window}, {"spotlight", spotlight}});
        screenview::scene92LoadWindow();
        EXPECT_EQ(fileOf(g, "scene92_window"), std::string("scene92_") + window + "_" + spotlight + ".png");
        EXPECT_EQ(windowCount(), 1);
        // The reverse of the order at load: the new picture is added after the tape instead of
        // taking the old one's place.
        EXPECT_GT(indexOf("scene92_window"), indexOf("scene92_tape"));
    }
    leaveScreen();

    // Away from 92 it builds nothing anywhere.
    enterAt(93);
    screenview::scene92LoadWindow();
    EXPECT_FALSE(objectById(locationGroup(93), "scene92_window"));
}

// A stored value becomes part of a file name only if it is one of the known words. Any other
// window value here gives "dirty" and any other spotlight value "off", each decided by itself:
// "muddy" with "on" still gives dirty_on.png. Capitals count, so "Clean" and "ON" give
// dirty_off.png.
TEST_F(FacilityTest, WindowPicturesAreNamedOnlyFromValuesTheKeysCanHold) {
    struct NameCase {
        const char *window, *spotlight, *name;  // the name after "scene86_" or "scene92_"
    };
    const NameCase cases[] = {
        {"sprayed", "on", "sprayed_on.png"}, {"clean", "off", "clean_off.png"},
        {"muddy", "on", "dirty_on.png"},     {"clean", "bright", "clean_off.png"},
        {"../../x", "on", "dirty_on.png"},   {"", "", "dirty_off.png"},
        {"Clean", "ON", "dirty_off.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.spotlight);
        // The same values go through both locations that show the window, so the two must agree on
        // the rule. For "muddy" and "on" at 86 the expected file is scene86_dirty_on.png.
        for (int location : {86, 92}) {
            writeNewGame();
            enterAt(location, {{"domewindow", c.window}, {"spotlight", c.spotlight}});
            const std::string id = location == 86 ? "scene86_window" : "scene92_window";
            EXPECT_EQ(fileOf(locationGroup(location), id), "scene" + std::to_string(location) + "_" + c.name);
            leaveScreen();
        }
    }
}

TEST_F(FacilityTest, TrafficLightsRunOnlyOnceTheMemoryLockIsSolvedAndTakeTheClockSecond) {
    // The fraction is there on purpose: the group must hold the whole second, 1700000009, and
    // rounding to the nearest would give 1700000010.
    constexpr double kNow = 1'700'000'009.75;
    const char* colours[] = {"greenlight", "yellowlight", "redlight"};
    for (const char* cb : {"off", "on"}) {
        for (int location : {99, 100, 106}) {
            SCOPED_TRACE(std::to_string(location) + " cb " + cb);
            writeNewGame();
            // Set before the location is entered, because the time is checked right after the
            // group is built.
            engine::wallClock().set(kNow);
            enterAt(location, {{"mempuzzle", "3"}, {"cb", cb}});
            auto g = locationGroup(location);
            // The default -1 cannot equal the expected second, so a missing field fails the check.
            EXPECT_EQ(g->fields.number("time", -1), std::floor(kNow));
            const std::string stem = "scene" + std::to_string(location) + "_";
            for (const char* colour : colours) {
                EXPECT_EQ(fileOf(g, stem + colour),
                          stem + colour + (std::string(cb) == "on" ? "_cb.png" : ".png"));
            }
            if (location == 100) {
                EXPECT_EQ(state("trafficlightseen"), "yes");
            }
            leaveScreen();
        }
    }
    // Before the last stage: no lamps, no first visit of the close-up, the stage lamps lit so far.
    for (int location : {99, 100, 106}) {
        SCOPED_TRACE(location);
        writeNewGame();
        // One stage short of solved: 106 shows the stage lamps 1 and 2 but not 3, and none of the
        // three locations has a traffic light.
        enterAt(location, {{"mempuzzle", "2"}});
        auto g = locationGroup(location);
        for (const char* colour : colours)
            EXPECT_FALSE(objectById(g, "scene" + std::to_string(location) + "_" + colour));
        if (location == 100) {
            EXPECT_EQ(state("trafficlightseen"), "no");
        }
        if (location == 106) {
            const auto files = pictures(g);
            EXPECT_TRUE(files.count("scene106_puzzlelight1.png") && files.count("scene106_puzzlelight2.png"));
            EXPECT_FALSE(files.count("scene106_puzzlelight3.png"));
        }
        leaveScreen();
    }
}

// Time is moved by hand, so each frame number below follows from the milliseconds advanced so far:
// one step for every 50.
TEST_F(FacilityTest, OilStreamsStepEveryFiftyMillisecondsAndFollowTheBucket) {
    enterAt(103);
    auto g = locationGroup(103);
    auto floorStream = g->fields.object<engine::Sprite>("scene103_oil_anim");
    auto bucketStream = g->fields.object<engine::Sprite>("scene103_oil_bucket_anim");
    ASSERT_TRUE(floorStream && bucketStream);
    // Neither sprite plays by itself; the frames checked below are set from outside by a timer.
    // Which stream is seen is a matter of alpha.
    EXPECT_FALSE(floorStream->isPlaying() || bucketStream->isPlaying());
    EXPECT_EQ(floorStream->alpha, 1);
    EXPECT_EQ(bucketStream->alpha, 0);
    EXPECT_EQ(floorStream->frame(), 1);
    // 49 ms must change nothing and the next one must bring frame 2, which pins the step to 50 ms
    // exactly.
    harness->advance(49);
    EXPECT_EQ(floorStream->frame(), 1);
    harness->advance(1);
    EXPECT_EQ(floorStream->frame(), 2);
    // 52 more steps from frame 2 reach frame 54, the last; the step after it wraps to 1.
    harness->advance(52 * 50);
    EXPECT_EQ(floorStream->frame(), 54);
    harness->advance(50);
    EXPECT_EQ(floorStream->frame(), 1);  // 54 steps make a cycle

    // The bucket put under the drip switches the streams at the next step, and taking it back again.
    setStates({{"bucket", "placed"}});
    harness->advance(50);
    EXPECT_EQ(bucketStream->alpha, 1);
    EXPECT_EQ(floorStream->alpha, 0);
    // Both streams keep the same frame, hidden or not. The step from 1 to 2 shows here on the
    // bucket stream, and the next one brings the floor stream to 3 although it was hidden in
    // between.
    EXPECT_EQ(bucketStream->frame(), 2);
    // Only "placed" sends the oil into the bucket; with "oil" the floor stream is seen again.
    setStates({{"bucket", "oil"}});
    harness->advance(50);
    EXPECT_EQ(floorStream->alpha, 1);
    EXPECT_EQ(bucketStream->alpha, 0);
    EXPECT_EQ(floorStream->frame(), 3);

    // The loop ends with its group.
    settle();
    // Counted after settling, so that timers of the entry itself do not blur the comparison; the
    // stream's loop must then be the one timer that goes.
    const size_t running = engine::scheduler().pendingTimers();
    screenview::screen().busy = true;
    screenview::clearScene(103);
    // Gives clearScene time to finish; the group is checked as removed after it.
    harness->advance(600);
    EXPECT_TRUE(g->isRemoved());
    EXPECT_EQ(engine::scheduler().pendingTimers(), running - 1);
}

TEST_F(FacilityTest, EachDripSpotLoopsItsOwnDrip) {
    // Goes through the recorded starts in order and lets each one on the loop channel replace the
    // one before, so the last remains. Starts on other channels are passed over, and "" means no
    // loop has started.
    auto lastLoopStart = [&] {
        std::string file;
        for (const auto& call : harness->audioCallsOf("start")) {
            if (call.channel == audio::channels::kLoop) file = call.file;
        }
        return file;
    };
    enterAt(102);
    EXPECT_EQ(lastLoopStart(), "sounds/DrippingOilQuiet.mp3");
    settle();
    move(102, 103);
    EXPECT_EQ(lastLoopStart(), "sounds/DrippingOil.mp3");
    // The new drip must really be running after the change of location, not just have been started
    // and then stopped along with the old one.
    EXPECT_TRUE(screenview::sounds().isLoopPlaying());
    harness->advance(600);
    move(103, 102);
    EXPECT_EQ(lastLoopStart(), "sounds/DrippingOilQuiet.mp3");
}

// A bulb gives light only while its state is "placed"; "yes" and "removed" both leave the lamp
// dark. The magnet and the table have a picture for each of the three lights, and the magnet's is
// gone once its state is "yes".
TEST_F(FacilityTest, TheCabinLampAndMagnetFollowTheBulbs) {
    struct LampCase {
        const char *black, *normal, *magnet;
        const char *lamp114, *magnet114;            // "" for none
        const char *table116, *map116, *magnet116;  // the map text picture in English
    };
    // File names are compared letter for letter, so the differing spellings of the magnet's files
    // at 114 and 116 must stay as they are.
    const LampCase cases[] = {
        {"no", "placed", "no", "scene114_normallight.png", "scene114_magnet_nromallight.png", "scene116.png",
         "scene116_text_english.png", "scene116_magnet_normallight.png"},
        {"placed", "yes", "no", "scene114_blacklight.png", "scene114_magnet_blacklight.png",
         "scene116_blacklight.png", "scene116_blacklight_text_english.png", "scene116_magnet_blacklight.png"},
        {"placed", "yes", "yes", "scene114_blacklight.png", "", "scene116_blacklight.png",
         "scene116_blacklight_text_english.png", ""},
        {"yes", "yes", "no", "", "scene114_magnet_lightoff.png", "scene116_nolight.png",
         "scene116_nolight_text_english.png", "scene116_magnet_lightoff.png"},
        {"removed", "removed", "yes", "", "", "scene116_nolight.png", "scene116_nolight_text_english.png",
         ""},
    };
    for (const auto& c : cases) {
        const StateList states = {
            {"blacklightbulb", c.black}, {"normallightbulb", c.normal}, {"magnet", c.magnet}};
        SCOPED_TRACE(describeCase({0, states}));
        writeNewGame();
        enterAt(114, states);
        EXPECT_EQ(fileOf(locationGroup(114), "scene114_lamp"), c.lamp114);
        EXPECT_EQ(fileOf(locationGroup(114), "scene114_magnet"), c.magnet114);
        leaveScreen();
        enterAt(116, states);
        auto g = locationGroup(116);
        EXPECT_EQ(fileOf(g, "scene116_base"), c.table116);
        EXPECT_EQ(fileOf(g, "scene116_map"), c.map116);
        EXPECT_EQ(fileOf(g, "scene116_magnet"), c.magnet116);
        // The same in every row, whatever the light.
        EXPECT_EQ(objectById(g, "scene116_manifest")->alpha, 0.8);
        // The field must exist before it is read, and must be false after every entry.
        ASSERT_TRUE(g->fields.get<bool>("light_lock"));
        EXPECT_FALSE(*g->fields.get<bool>("light_lock"));
        const auto spots = hotSpots(g);
        EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [](const engine::ObjectRef& s) {
            return handlerOf(s) == "scene116Magnet";
        })) << "the magnet's hot spot stays, taken or not";
        leaveScreen();
    }
}

// Two visits to 128 in one game: the first, with act still 1_2, changes the states and saves; the
// second finds act at 1_3 and must leave the file alone. Probe keys written straight into the
// contents show whether a save took place.
TEST_F(FacilityTest, EnteringTheSewerTakesTheCabinItemsAwayOnceInOneSave) {
    // The dark bulb in the lamp, the ordinary one and the keys in the bar, the binoculars used.
    setStates({{"act", "1_2"},
               {"blacklightbulb", "placed"},
               {"normallightbulb", "yes"},
               {"binos", "used"},
               {"exckeys", "yes"},
               {"item1", "lightbulbnormal_item"},
               {"item2", "excavatorkeys_item"},
               {"item3", "empty"},
               {"numberOfItems", "2"}});
    enterAt(126);
    settle();
    data().contents()["probe"] = "unsaved";  // only a save puts it into the file copy
    screenview::screen().busy = true;
    screenview::clearScene(126);
    // Loaded directly instead of through move, so the states and the file are checked before any
    // time is advanced.
    ASSERT_TRUE(screenview::loadScene(128));
    for (const char* key : {"blacklightbulb", "normallightbulb", "binos", "exckeys"}) {
        EXPECT_EQ(state(key), "removed") << key;
    }
    EXPECT_EQ(state("act"), "1_3");
    // Two items were listed, the ordinary bulb and the keys, and both leave the bar. The placed
    // bulb and the used binoculars were not in it, so they change state only.
    EXPECT_EQ(state("numberOfItems"), "0");
    EXPECT_NE(state("item1"), "lightbulbnormal_item");
    // Autosave must be on again, or still on, once the states have been changed.
    EXPECT_TRUE(data().isAutosaveEnabled());
    const auto saved = fileCopy();
    EXPECT_EQ(saved["act"], "1_3");
    EXPECT_EQ(saved["probe"], "unsaved");
    for (const char* key : {"blacklightbulb", "normallightbulb", "binos", "exckeys"})
        EXPECT_EQ(saved[key], "removed");
    harness->advance(600);
    EXPECT_EQ(screenview::screen().backButton->alpha, 0);  // no back step from the sewer entry

    // Built again (the back step from 129, a restart there): nothing is written, nothing saved.
    data().set("scene", "128");
    data().contents()["probe2"] = "unsaved";
    move(128, 129);
    harness->advance(600);
    // Set after the move to 129, so a save made on the way there cannot carry it; only the second
    // loading of 128 could bring it into the file.
    data().contents()["probe3"] = "unsaved";
    screenview::screen().busy = true;
    screenview::clearScene(129);
    ASSERT_TRUE(screenview::loadScene(128));
    EXPECT_FALSE(fileCopy().contains("probe3"));
    EXPECT_EQ(state("act"), "1_3");
}

}  // namespace
