// Locations 132 to 158: one sweep over the sewers, the river and the pond from the new-game state and
// from the later states that change what they build; then the rules of their own: the ladder spot of
// 139, the door-fall replay of 140, the inventory repair of 152 and the pond loops of 156 and 157.
#include "audio/sound_controller.hpp"
#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;
using screenview::screen;

// Length of the fade between two locations in milliseconds. The tests below wait this long plus a
// margin, so the old group is gone before they look.
constexpr double kCrossfadeMs = 550;

// The later states that change what a location builds (every location is also built from a new game).
const std::vector<SweepCase>& laterStates() {
    // Declared before the list because the list copies it. Both are local statics, built once on
    // the first call and shared after that.
    static const StateList kFlooded = {{"sewer_valve1", "on"}, {"sewer_valve2", "on"}};
    static const std::vector<SweepCase> states = {
        {134, kFlooded},
        {135, kFlooded},
        {136, kFlooded},
        {137, kFlooded},
        {138, kFlooded},
        {138, {{"sewer_valve1", "on"}}},
        {140, {{"sewer_slidedoor", "open"}}},
        {141, {{"sewer_slidedoor", "open"}}},
        {143, {{"sewer_arrowdoor", "open"}, {"sewer_barpzl", "open"}}},
        {144, {{"sewer_barpzl", "open"}}},
        {144, {{"sewer_barpzl", "open"}, {"hammer", "yes"}, {"language", "french"}}},
        {147, {{"sewer_arrowdoor", "open"}}},
        {148, {{"chisel", "yes"}}},
        {151, {{"sewer_ladder", "yes"}}},
        {152, {{"item1", "magnet_item"}, {"item2", "crowbar_item"}, {"numberOfItems", "2"}}},
        {153, {{"season", "winter"}}},
        {154, {{"season", "winter"}}},
        {155, {{"season", "winter"}}},
        {156, {{"season", "winter"}}},
        {156, {{"fishing_box", "open"}, {"water_key", "outwater"}}},
        {156, {{"fishing_box", "open"}, {"fishing_string", "yes"}, {"water_key", "yes"}}},
        {157, {{"fishing_box", "open"}}},
        {157, {{"fishing_box", "open"}, {"fishing_string", "yes"}, {"water_key", "outwater"}}},
        {157, {{"water_key", "yes"}}},
    };
    return states;
}

// Hot spots stacked on purpose: the upper one lets a tap through to the lower one when it does not act.
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    // The textbook's close-up spots over the alcove, the page's title over the page.
    {144, "scene144BookBackground", "scene144Hammer"},
    {144, "scene144BookBackground", "scene144Book"},
    {144, "scene144BookForeground", "scene144Book"},
    {144, "scene144BookForeground", "scene144BookBackground"},
    {144, "scene144BookTitle", "scene144BookBackground"},
    {144, "scene144BookTitle", "scene144BookForeground"},
    {135, "scene135Base", "scene135Drain"},              // the drain pipes reach over the basin's edges
    {157, "scene157String", "scene157FishingSupplies"},  // the line lies in the open box
};

// Runs the 27 locations from a new game and then the 24 later states through the same build and
// teardown check, all with one list of permitted overlaps. A new overlap between hot spots has to
// be added to that list if it is intended.
TEST_F(LocationsTest, EverySewerAndRiverLocationBuildsCleanlyAndLeavesNothingBehind) {
    for (int n = 132; n <= 158; ++n) checkBuildAndTeardown({n, {}}, kAllowedOverlaps);
    for (const auto& c : laterStates()) checkBuildAndTeardown(c, kAllowedOverlaps);
}

// ---- 134 to 138: flooded only with both valves open ---------------------------------------------

TEST_F(LocationsTest, SewersFloodOnlyWithBothValvesOpen) {
    // One valve pair and whether it floods the rooms. With three pairs and five locations the test
    // enters 15 times, each from a new game.
    struct Case {
        const char* valve1;
        const char* valve2;
        bool flooded;
    };
    for (const Case& c : {Case{"on", "on", true}, Case{"on", "off", false}, Case{"off", "on", false}}) {
        for (int n = 134; n <= 138; ++n) {
            SCOPED_TRACE(std::to_string(n) + " " + c.valve1 + " " + c.valve2);
            writeNewGame();
            enterAt(n, {{"sewer_valve1", c.valve1}, {"sewer_valve2", c.valve2}});
            const auto pictures = describe(locationGroup(n));
            const std::string water = "scene" + std::to_string(n) + "_water.png";
            // Counting the picture, for example scene136_water.png, rather than looking for it
            // also fails if the water is built twice.
            EXPECT_EQ(std::count(pictures.begin(), pictures.end(), water), c.flooded ? 1 : 0);
            // A visit with one valve open must leave the key at "no", so that the first visit is
            // still to come once the boxes float.
            if (n == 138) {
                EXPECT_EQ(state("floatingboxesseen"), c.flooded ? "yes" : "no");
            }
            leaveScreen();
        }
    }
}

// ---- 139: the ladder spot ------------------------------------------------------------------------

// The lever puzzle as 139's ladder spot and 140 see it.
class FakeLever : public puzzles::StandInPuzzle {
public:
    // The same name as the group field under which enterLeverRoom stores the fake.
    FakeLever() : StandInPuzzle("scene139Puzzle") {}
    int laddersAttached = 0;
    puzzles::DoorFall door;
    // Counts the calls and attaches nothing, so a ladder attached twice would show as 2.
    void attachLadder() override { ++laddersAttached; }
    // Returns whatever the test last put into door, which decides how 140 sees the fall.
    puzzles::DoorFall isDoorFalling() const override { return door; }
};

// Adds the ladder sound to the assets and offers a lever room whose puzzle is a fake. The tests
// can then set what the puzzle reports and count what it is asked to do.
class SewerLeverTest : public LocationsTest {
protected:
    SewerLeverTest() {
        // The engine is stopped while the sound file is added, so the file is there when it starts
        // again. The new game is written last, on the restarted engine.
        stopEngine();
        addAsset(audio::soundFileFor("PlaceLadder"), "x");
        startEngine(config());
        writeNewGame();
    }
    // Location 139 entered and settled, its puzzle swapped for one that reports what the test says.
    std::shared_ptr<FakeLever> enterLeverRoom(const StateList& states = {}) {
        enterAt(139, states);
        settle();
        auto lever = std::make_shared<FakeLever>();
        // Replaced after the room has settled, since entering stores the room's own puzzle. From
        // here on, calls made through this field reach the fake.
        locationGroup(139)->fields.set("scene139Puzzle", puzzles::PuzzleRef(lever));
        return lever;
    }
    int placeLadderSounds() const {
        // Counts the starts recorded by the harness so far, including those of earlier rounds, so
        // a test has to compare the numbers before and after its step.
        int n = 0;
        for (const auto& call : harness->audioCallsOf("start"))
            n += call.file == audio::soundFileFor("PlaceLadder");
        return n;
    }
};

TEST_F(SewerLeverTest, OnlyTheLadderGoesOnTheSpotAndOnlyOnce) {
    struct Case {
        const char* name;
        const char* ladder;  // "sewer_ladder" before
        bool itemInUse;
        const char* item;
        bool places;
    };
    // The last three cases each differ from the first in one thing: the item, the use flag or the
    // ladder's state. That shows each of the three conditions is needed by itself.
    const Case cases[] = {
        {"the ladder dropped", "yes", true, "ladder_item.png", true},
        {"another item dropped", "yes", true, "hammer_item.png", false},
        {"a plain tap with the ladder selected", "yes", false, "ladder_item.png", false},
        {"the ladder once it stands there", "placed", true, "ladder_item.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        auto lever = enterLeverRoom({{"sewer_ladder", c.ladder}});
        auto& bar = installRecordingBar();
        const int soundsBefore = placeLadderSounds();
        screen().itemUse = c.itemInUse;
        screen().selectedItemName = c.item;
        // Calls the handler directly, with the drop described by the two screen fields set just
        // before.
        screenview::scene139Lever();
        // If nothing is placed, the state must keep the value it had, be it "yes" or "placed". The
        // bar, the puzzle and the sound must then stay untouched too.
        EXPECT_EQ(state("sewer_ladder"), c.places ? "placed" : c.ladder);
        EXPECT_EQ(bar.selectedRemoved, c.places ? 1 : 0);
        EXPECT_EQ(lever->laddersAttached, c.places ? 1 : 0);
        EXPECT_EQ(placeLadderSounds() - soundsBefore, c.places ? 1 : 0);
        EXPECT_EQ(mainText(), "|") << "the spot never speaks";
        // Reset before leaving, so the next round does not enter the room with an item still in
        // use.
        screen().itemUse = false;
        leaveScreen();
    }
}

TEST_F(SewerLeverTest, TheLadderSpotCoversExactlyThePuzzlesLadderPicture) {
    enterAt(139);
    // An assertion, because the first element is read next and an empty table has none.
    ASSERT_EQ(screen().dragTable.size(), 1u);
    const auto& spot = screen().dragTable[0];
    EXPECT_EQ(spot.handler.name(), "scene139Lever");
    // The spot is given in shares of the play area: with a height PH of 1000 it starts 363.78
    // below the top and reaches the bottom edge, so it is 636.22 high. Its width is 1 / 3.08517,
    // about 0.324 of PW.
    const auto& L = screen().layout;
    EXPECT_NEAR(spot.x, L.playLeft(), 1e-9);
    EXPECT_NEAR(spot.y, L.playTop() + 0.36378 * L.PH(), 1e-9);
    EXPECT_NEAR(spot.width, L.PW() / 3.08517, 1e-9);
    EXPECT_NEAR(spot.y + spot.height, L.playTop() + L.PH(), 1e-9);
}

// ---- 140: the door drops as the lever room left it -----------------------------------------------

TEST_F(SewerLeverTest, ThePassageReplaysTheDoorAsTheLeverRoomLeftIt) {
    struct Case {
        const char* name;
        bool fromLeverRoom;
        puzzles::DoorFall door;
        const char* slideDoor;
        int frames;  // length of the sequence
        bool plays;
        int sheetFrame;  // shown at once
    };
    // A reported frame counts only while the door is falling: {false, 9} still gives the full 26
    // frames, but {true, 12} shortens the sequence to 12. An open door overrides the report, so
    // {true, 12} then stays on frame 26 and does not play.
    const Case cases[] = {
        {"entered at start-up", false, {}, "closed", 26, false, 1},
        {"from the lever room, door still", true, {false, 9}, "closed", 26, false, 1},
        {"lever down without the ladder", true, {true, 26}, "closed", 26, true, 26},
        {"door already falling at frame 12", true, {true, 12}, "closed", 12, true, 12},
        {"door open", true, {true, 12}, "open", 26, false, 26},
        {"door open, entered at start-up", false, {}, "open", 26, false, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        if (c.fromLeverRoom) {
            auto lever = enterLeverRoom({{"sewer_slidedoor", c.slideDoor}});
            // Set before the move, because 140 asks the lever room's puzzle about the door while
            // it is being built.
            lever->door = c.door;
            move(139, 140);
        } else {
            enterAt(140, {{"sewer_slidedoor", c.slideDoor}});
        }
        auto sprite = locationGroup(140)->fields.object<engine::Sprite>("scene140_door_anim");
        ASSERT_TRUE(sprite);
        ASSERT_EQ(sprite->sequences.size(), 1u);
        const auto& seq = sprite->sequences[0];
        // The sequence runs backwards, from the starting frame down to 1, and so has as many
        // frames as the number it starts with.
        ASSERT_EQ(static_cast<int>(seq.frames.size()), c.frames);
        EXPECT_EQ(seq.frames.front(), c.frames);
        EXPECT_EQ(seq.frames.back(), 1);
        // The time is for the whole sequence at 46 ms a frame: 26 frames take 1196 ms and 12 take
        // 552 ms. A shorter fall therefore keeps the same speed.
        EXPECT_EQ(seq.time, 46.0 * c.frames);
        EXPECT_EQ(seq.loopCount, 1);
        EXPECT_EQ(sprite->isPlaying(), c.plays);
        EXPECT_EQ(sprite->sheetFrame(), c.sheetFrame);
        if (c.plays) {
            // After one full run the sprite must rest on its last frame; with a loop count of 1 it
            // does not start over.
            harness->advance(46.0 * c.frames);
            EXPECT_EQ(sprite->sheetFrame(), 1) << "the door ends shut";
        }
        leaveScreen();
    }
}

// ---- 152: the inventory repair -------------------------------------------------------------------

TEST_F(LocationsTest, TheWayOutGivesBackWhatTheValleyStillNeedsAndPutsTheBarAway) {
    struct Case {
        const char* name;
        StateList states;
        std::vector<std::string> itemsAfter;
        bool barOpenBefore;
        bool barOpenAfter;
    };
    // The bar closes when something is given back and otherwise stays as it was. A magnet on a
    // string or on the rod counts as a magnet. An open firewood box means the crowbar is no longer
    // needed, as the last case shows.
    const Case cases[] = {
        {"nothing carried in summer", {}, {"magnet_item", "crowbar_item"}, true, false},
        {"nothing carried, bar closed", {}, {"magnet_item", "crowbar_item"}, false, false},
        {"the magnet went into the rod",
         {{"magnet", "combine"}, {"item1", "crowbar_item"}, {"numberOfItems", "1"}},
         {"crowbar_item"},
         true,
         true},
        {"in winter, the firewood box open",
         {{"season", "winter"}, {"firewood_box", "open"}},
         {},
         true,
         true},
        {"a magnet on a string and the crowbar carried",
         {{"item1", "crowbar_item"}, {"item2", "string_magnet_item"}, {"numberOfItems", "2"}},
         {"crowbar_item", "string_magnet_item"},
         true,
         true},
        {"the rod with the magnet carried, the box open",
         {{"item1", "fishing_rod_string_magnet_item"}, {"numberOfItems", "1"}, {"firewood_box", "open"}},
         {"fishing_rod_string_magnet_item"},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        // The states are set up in 150, so the repair happens during the move to 152 and not on a
        // direct entry.
        enterAt(150, c.states);
        settle();
        // The call toggles the bar, so it is made only for the cases that need it open before the
        // move.
        if (c.barOpenBefore) screenview::showHideInventoryStack();
        harness->advance(300);
        move(150, 152);
        harness->advance(kCrossfadeMs + 300);
        std::vector<std::string> items;
        // Reads the slots in order and stops at the first empty one. The comparison therefore
        // covers the order of the items as well as their names.
        for (int i = 1; i <= 25; ++i) {
            const std::string item = state("item" + std::to_string(i));
            if (item.empty() || item == "empty") break;
            items.push_back(item);
        }
        EXPECT_EQ(items, c.itemsAfter);
        // Despite its name, getInventoryHidden() is expected to return true while the bar is open,
        // so it is compared with barOpenAfter without a negation.
        EXPECT_EQ(screenview::inventory().getInventoryHidden(), c.barOpenAfter);
        EXPECT_EQ(mainText(), "|") << "the repair is silent";
        leaveScreen();
    }
}

// ---- 156 and 157: the pond loops ------------------------------------------------------------------

int shownFrame(const engine::GroupRef& g, int location, int* shownCount) {
    // Returns the highest-numbered frame at full alpha, or 0 if there is none, and stores how many
    // there are in shownCount, which must not be null.
    int shown = 0;
    *shownCount = 0;
    for (int n = 1; n <= 34; ++n) {
        auto frame = objectById(g, "scene" + std::to_string(location) + "_waterframe_" + std::to_string(n));
        // A frame that was not built gives null and is skipped, so the function also works on a
        // group with fewer frames.
        if (frame && frame->alpha == 1) {
            shown = n;
            ++*shownCount;
        }
    }
    return shown;
}

TEST_F(LocationsTest, PondLoopsShowOneFrameAtATimeAndEndWithTheirGroup) {
    for (int pond : {156, 157}) {
        SCOPED_TRACE(pond);
        writeNewGame();
        enterAt(pond);
        auto g = locationGroup(pond);
        int count = 0;
        // Frame 2 is up right after entering, so the loop's first step is taken at once and not
        // after the first 50 ms.
        EXPECT_EQ(shownFrame(g, pond, &count), 2);
        EXPECT_EQ(count, 1);
        harness->advance(50);
        EXPECT_EQ(shownFrame(g, pond, &count), 3);
        // From frame 3, 31 steps lead to frame 34 and the 32nd wraps to frame 1.
        harness->advance(32 * 50);  // frame 34, then the wrap to frame 1
        EXPECT_EQ(shownFrame(g, pond, &count), 1);
        EXPECT_EQ(count, 1);
        settle();

        // Out and back: the old loop has ended, so the new group shows one frame at a time.
        move(pond, pond == 156 ? 155 : 156);
        harness->advance(kCrossfadeMs + 100);
        // From 156 the way leads over 155, which is no pond; from 157 it leads over 156, whose own
        // loop then starts and has to end as well.
        const int back = pond == 156 ? 155 : 156;
        move(back, pond);
        harness->advance(kCrossfadeMs + 100);
        g = locationGroup(pond);
        // 40 steps of 50 ms make 2000 ms, more than the 1700 ms of a full round of 34 frames, so
        // the wrap is included. A leftover loop would show up as a second visible frame.
        for (int step = 0; step < 40; ++step) {
            shownFrame(g, pond, &count);
            EXPECT_LE(count, 1) << "step " << step;
            harness->advance(50);
        }
        leaveScreen();
    }
}

TEST_F(LocationsTest, TheFrozenPondHasNoFramesNoBoxAndNoKey) {
    // The key and box states would matter in summer; here they show that winter takes precedence.
    enterAt(156, {{"season", "winter"}, {"water_key", "outwater"}, {"fishing_box", "open"}});
    // The complete list is compared, so any extra picture or tap spot fails, not just a water
    // frame.
    EXPECT_EQ(describe(locationGroup(156)),
              (std::vector<std::string>{"scene156_winter.png", "tap:scene156to157", "tap:scene156Shore"}));
}

}  // namespace
