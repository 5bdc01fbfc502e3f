// Locations 1 to 15 built from the new-game state and from later states: pictures with their ids and
// hot spots with their handlers in creation order, the carriage's light state across moves, and the
// placement rules of the hot spots.
#include <cmath>

#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;

// One row of the sweep: the states are laid over a new game, the location is entered, and its
// group must describe itself exactly as expected. A picture is written as its file, with "#" and
// its id when it has one; a hot spot as "tap:" or "drop:" and its handler. The list is compared as
// a whole, so a changed creation order fails just as a missing entry does.
struct BuildCase {
    const char* name;
    int location;
    StateList states;
    std::vector<std::string> expected;
};

// Shared by the rows of location 1, where the lamps come last, after the hot spots, whatever the
// hatch, window and pipe are doing.
const std::vector<std::string> kCarriageLamps = {
    "scene1_lights1.png#scene1_light1", "scene1_lights2.png#scene1_light2",
    "scene1_lights3.png#scene1_light3", "scene1_lights4.png#scene1_light4",
    "scene1_lights5.png#scene1_light5", "scene1_lights6.png#scene1_light6",
};

// The first list is taken by value, so it can be extended and returned while the shared lamp list
// behind the second stays unchanged.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rows for location 1 pin the hatch rule through its stored "x_y" position: "300_-103" and
// "10_-400" build the open pictures, "300_-102" the closed ones. With x the same in the first and
// last, it is y that decides, and the limit lies between -102 and -103. Text that is no position,
// such as "up", builds as closed. An empty expected list means that the group itself holds
// nothing, as at the puzzle locations 2, 7 and 12.
const std::vector<BuildCase>& buildCases() {
    static const std::vector<BuildCase> cases = {
        // ---- from the new-game state ----
        {"1 new game",
         1,
         {},
         join({"scene1_off.png#scene1_off", "scene1.png#scene1_on", "scene1_window_off.png#scene1_window_off",
               "scene1_window.png#scene1_window", "scene1_pipe_0.png#scene1_pipe_off",
               "scene1_pipe_1.png#scene1_pipe", "tap:scene1to4", "tap:scene1to3", "tap:scene1to2"},
              kCarriageLamps)},
        {"2 new game", 2, {}, {}},
        {"3 new game",
         3,
         {},
         {"scene3_off.png#scene3_off", "scene3.png#scene3_on", "scene3_lights1.png#scene3_light1",
          "scene3_window_off.png#scene3_window_off", "scene3_window.png#scene3_window", "drop:scene3Window"}},
        {"4 new game",
         4,
         {},
         {"scene4_off.png#scene4_off", "scene4.png#scene4_on", "scene4_pipecut_off.png#scene4_pipecut_off",
          "scene4_pipecut.png#scene4_pipecut", "scene4_pipe_off.png#scene4_pipe_off",
          "scene4_pipe.png#scene4_pipe", "drop:scene4Pipe"}},
        {"5 new game", 5, {}, {"scene5.png", "tap:scene5to6", "tap:scene5to8"}},
        {"6 new game", 6, {}, {"scene6.png#scene6_locked", "tap:scene6to7"}},
        {"7 new game", 7, {}, {}},
        {"8 new game",
         8,
         {},
         {"scene8.png", "scene8_light1.png#scene8_light1", "scene8_light2.png#scene8_light2", "tap:scene8to9",
          "tap:scene8to54"}},
        {"9 new game",
         9,
         {},
         {"scene9.png", "scene9_sign_english.png#scene9_sign", "scene9_light1.png#scene9_light1",
          "scene9_light2.png#scene9_light2", "scene9_light3.png#scene9_light3", "tap:scene9to10",
          "tap:scene9to15", "tap:scene9Sign"}},
        {"10 new game",
         10,
         {},
         {"scene10.png", "tap:scene10to11", "tap:scene10to14", "scene10_light.png#scene10_light"}},
        {"11 new game", 11, {}, {"scene11.png", "tap:scene11Maze", "tap:scene11Maze", "tap:scene11to12"}},
        {"12 new game", 12, {}, {}},
        {"13 new game",
         13,
         {},
         {"scene13.png", "scene13_screwdriver.png#scene13_screwdriver", "tap:scene13Screwdriver",
          "tap:scene13Clutter"}},
        {"14 new game",
         14,
         {},
         {"scene14.png", "scene14_stick.png#scene14_stick", "tap:scene14Clutter", "tap:scene14Stick"}},
        {"15 new game",
         15,
         {},
         {"scene15.png", "scene15_light1.png#scene15_light1", "scene15_light2.png#scene15_light2",
          "tap:scene15to16", "tap:scene15to17", "tap:scene15to25"}},

        // ---- later in the game ----
        {"1 hatch lifted, saw left, window broken, pipe cut",
         1,
         {{"trainhatch", "300_-103"},
          {"handsaw", "no"},
          {"bandage", "yes"},
          {"trainwindow", "yes"},
          {"trainpipe", "cut"}},
         join({"scene1_off_open.png#scene1_off", "scene1_open.png#scene1_on",
               "scene1_bonesaw_off.png#scene1_bonesaw_off", "scene1_bonesaw.png#scene1_bonesaw",
               "scene1_pipe_cut_0.png#scene1_pipe_off", "scene1_pipe_cut_1.png#scene1_pipe", "tap:scene1to4",
               "tap:scene1to3", "tap:scene1to2"},
              kCarriageLamps)},
        {"1 hatch open, both items there, pipe taken",
         1,
         {{"trainhatch", "10_-400"}, {"trainpipe", "yes"}},
         join({"scene1_off_open.png#scene1_off", "scene1_open.png#scene1_on",
               "scene1_bonesaw_off.png#scene1_bonesaw_off", "scene1_bonesaw.png#scene1_bonesaw",
               "scene1_bandage_off.png#scene1_bandage_off", "scene1_bandage.png#scene1_bandage",
               "scene1_window_off.png#scene1_window_off", "scene1_window.png#scene1_window", "tap:scene1to3",
               "tap:scene1to2"},
              kCarriageLamps)},
        {"1 lid only part of the way up counts as closed",
         1,
         {{"trainhatch", "300_-102"}, {"trainwindow", "yes"}, {"trainpipe", "yes"}},
         join({"scene1_off.png#scene1_off", "scene1.png#scene1_on", "tap:scene1to3", "tap:scene1to2"},
              kCarriageLamps)},
        {"1 unreadable hatch position counts as closed",
         1,
         {{"trainhatch", "up"}, {"trainwindow", "yes"}, {"trainpipe", "yes"}},
         join({"scene1_off.png#scene1_off", "scene1.png#scene1_on", "tap:scene1to3", "tap:scene1to2"},
              kCarriageLamps)},
        {"3 window broken",
         3,
         {{"trainwindow", "yes"}},
         {"scene3_off.png#scene3_off", "scene3.png#scene3_on", "scene3_lights1.png#scene3_light1",
          "scene3_window_off.png#scene3_window_off", "scene3_window.png#scene3_window", "drop:scene3Window"}},
        {"4 pipe taken",
         4,
         {{"trainpipe", "yes"}},
         {"scene4_off.png#scene4_off", "scene4.png#scene4_on", "drop:scene4Pipe"}},
        {"5 box open", 5, {{"electricbox", "open"}}, {"scene5_open.png", "tap:scene5to6", "tap:scene5to8"}},
        {"5 box repaired",
         5,
         {{"electricbox", "complete"}},
         {"scene5_lightson.png", "scene5_lights1.png#scene5_light1", "scene5_lights2.png#scene5_light2",
          "tap:scene5to6", "tap:scene5to8"}},
        {"6 box open", 6, {{"electricbox", "open"}}, {"scene6_open.png", "tap:scene6to7"}},
        {"6 box repaired",
         6,
         {{"electricbox", "complete"}},
         {"scene6_open.png", "scene6_complete.png#scene6_complete", "tap:scene6to7"}},
        {"9 in French",
         9,
         {{"language", "french"}},
         {"scene9.png", "scene9_sign_french.png#scene9_sign", "scene9_light1.png#scene9_light1",
          "scene9_light2.png#scene9_light2", "scene9_light3.png#scene9_light3", "tap:scene9to10",
          "tap:scene9to15", "tap:scene9Sign"}},
        {"10 container open",
         10,
         {{"shipcont", "open"}},
         {"scene10_open.png", "tap:scene10to11", "tap:scene10to14", "scene10_light.png#scene10_light"}},
        {"13 screwdriver taken", 13, {{"screwdriver", "yes"}}, {"scene13.png", "tap:scene13Clutter"}},
        {"14 stick taken", 14, {{"stick", "yes"}}, {"scene14.png", "tap:scene14Clutter"}},
        {"15 ladder down",
         15,
         {{"ladder", "down"}},
         {"scene15.png", "scene15_ladder.png#scene15_ladder", "scene15_light1.png#scene15_light1",
          "scene15_light2.png#scene15_light2", "tap:scene15to16", "tap:scene15to17", "tap:scene15to25"}},
    };
    return cases;
}

// Edges may touch: a rectangle counts as inside another one of the same size and place.
bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
           inner.yMax <= outer.yMax;
}

// Runs the rows one after another on the same fixture. Each starts by writing a new game and ends
// by leaving the screen, so no state or group of one row reaches the next.
TEST_F(LocationsTest, EachLocationBuildsItsPicturesAndHotSpotsInOrder) {
    for (const auto& c : buildCases()) {
        SCOPED_TRACE(c.name);
        // Must come before the entry: without it a key set by an earlier row, such as a taken
        // pipe, would still hold and change what this one builds.
        writeNewGame();
        enterAt(c.location, c.states);
        auto g = locationGroup(c.location);
        // Stops here if the group is missing, since the lines below dereference it.
        ASSERT_TRUE(g);
        EXPECT_EQ(describe(g), c.expected);
        EXPECT_EQ(g->parent(), screenview::screen().locationLayer.get());
        // No two hot spots of a location overlap, except the stick lying on the heap at 14.
        const auto spots = hotSpots(g);
        // Compares each pair once. A location with a single hot spot, such as 14 with the stick
        // taken, has no pair and passes without a check.
        for (size_t i = 0; i < spots.size(); ++i) {
            for (size_t j = i + 1; j < spots.size(); ++j) {
                const auto a = spots[i]->contentBounds(), b = spots[j]->contentBounds();
                // Spots come in creation order, so at 14 a is the heap and b the stick. The stick
                // has to lie wholly within the heap; a mere partial overlap fails.
                if (c.location == 14) {
                    EXPECT_TRUE(inside(b, a)) << "the stick lies on the heap";
                } else {
                    EXPECT_FALSE(overlaps(a, b)) << i << " and " << j;
                }
            }
        }
        leaveScreen();
    }
}

// The spots are read by creation order: 0 leads to 4 and must match the pipe overlay, 1 leads to 3
// and must match the window. The third, to 2, has no overlay to compare with and is only counted.
TEST_F(LocationsTest, CarriageHotSpotsCoverExactlyTheirOverlays) {
    enterAt(1);
    auto g = locationGroup(1);
    const auto spots = hotSpots(g);
    // Guards the indexing below, which would read past the end if a spot were missing.
    ASSERT_EQ(spots.size(), 3u);
    // Bounds are computed in floating point, so edges are compared with a tiny tolerance instead
    // of for equality.
    auto same = [](const engine::Bounds& a, const engine::Bounds& b) {
        return std::abs(a.xMin - b.xMin) < 1e-9 && std::abs(a.yMin - b.yMin) < 1e-9 &&
               std::abs(a.xMax - b.xMax) < 1e-9 && std::abs(a.yMax - b.yMax) < 1e-9;
    };
    EXPECT_TRUE(same(spots[0]->contentBounds(), objectById(g, "scene1_pipe")->contentBounds()));
    EXPECT_TRUE(same(spots[1]->contentBounds(), objectById(g, "scene1_window")->contentBounds()));
}

// Explains the empty rows for these three in the table: the puzzle's view is a sibling of the
// group in the location layer, not a child of it.
TEST_F(LocationsTest, PuzzleLocationsHoldTheirPuzzleAboveTheGroup) {
    for (int location : {2, 7, 12}) {
        SCOPED_TRACE(location);
        writeNewGame();
        enterAt(location);
        auto g = locationGroup(location);
        auto puzzle = screenview::puzzleOf(g, location);
        ASSERT_TRUE(puzzle);
        const auto& layer = screenview::screen().locationLayer;
        // A lower index is drawn earlier, so the puzzle's view covers the group.
        EXPECT_LT(layer->indexOf(g.get()), layer->indexOf(puzzle->view().get()));
        leaveScreen();
    }
}

TEST_F(LocationsTest, CarriageLightStateAndOverlayAlphas) {
    // Started at 4 with no group of 1: lit, so the pipe shows lit; the first step darkens the carriage.
    enterAt(4, {{"trainpipe", "cut"}});
    auto g4 = locationGroup(4);
    EXPECT_EQ(objectById(g4, "scene4_pipecut_off")->alpha, 1);
    EXPECT_EQ(objectById(g4, "scene4_pipecut")->alpha, 1);
    // The overlay of the whole pipe is still built when the pipe is cut, but hidden; the cut
    // pipe's overlays show in its place.
    EXPECT_EQ(objectById(g4, "scene4_pipe")->alpha, 0);
    // The field already says dark while the overlay above still has alpha 1: the first step
    // switches the field at once and the pictures follow. The fallback of -1 keeps a missing field
    // from passing as 0.
    EXPECT_EQ(g4->fields.number("lights_on", -1), 0);
    leaveScreen();

    enterAt(3, {{"trainwindow", "yes"}});
    auto g3 = locationGroup(3);
    // A broken window does not remove its two overlays, it only makes them transparent, so lookups
    // by id still succeed.
    EXPECT_EQ(objectById(g3, "scene3_window_off")->alpha, 0);
    EXPECT_EQ(objectById(g3, "scene3_window")->alpha, 0);
    EXPECT_EQ(objectById(g3, "scene3_on")->alpha, 1);  // starts opaque, fades dark in 100 ms
    harness->advance(100);
    EXPECT_EQ(objectById(g3, "scene3_on")->alpha, 0);
}

// Traced with 0: group 1 is set dark, so 3 opens with its lit window at alpha 0; 3 is then set
// dark, so 1 returns with its lit picture at 0 and its first step turns the field to 1. With 1
// each of these values is the opposite.
TEST_F(LocationsTest, LightStateCarriesFromOneToThreeAndBack) {
    for (double carried : {0.0, 1.0}) {
        SCOPED_TRACE(carried);
        writeNewGame();
        enterAt(1);
        settle();
        auto g1 = locationGroup(1);
        // Set after the build, because entering 1 has already switched the field by itself.
        // Writing it by hand lets both values be tried.
        g1->fields.set("lights_on", carried);
        move(1, 3);
        ASSERT_FALSE(g1->isRemoved());  // 1 still fades above 3
        auto g3 = locationGroup(3);
        EXPECT_EQ(objectById(g3, "scene3_window")->alpha, carried);
        // The unlit picture stays opaque in both cases; only the lit one above it follows the
        // light state.
        EXPECT_EQ(objectById(g3, "scene3_window_off")->alpha, 1);
        // Longer than the fade, so group 1 is gone and the way back can take its light state from
        // 3 alone.
        harness->advance(600);
        EXPECT_TRUE(g1->isRemoved());

        // Location 3 runs a toggle of its own during the wait, so the value has to be set again
        // just before the move.
        g3->fields.set("lights_on", carried);
        move(3, 1);
        auto back = locationGroup(1);
        EXPECT_EQ(objectById(back, "scene1_on")->alpha, carried);
        // The first step of the toggle switches the inherited state over.
        EXPECT_EQ(back->fields.number("lights_on", -1), 1 - carried);
        leaveScreen();
    }
}

// The field turns to 0 on entry, whereas the pictures need the 100 ms fade to get there.
TEST_F(LocationsTest, StartingAtOneIsLitThenDarkens) {
    enterAt(1);
    auto g = locationGroup(1);
    EXPECT_EQ(g->fields.number("lights_on", -1), 0);
    harness->advance(100);
    EXPECT_EQ(objectById(g, "scene1_on")->alpha, 0);
    EXPECT_EQ(objectById(g, "scene1_window")->alpha, 0);  // companions follow
}

// The line is due about 6500 ms after entry: absent at 6499, present at 6501. The key is cleared
// on entry, long before the line is spoken, so a second entry stays silent.
TEST_F(LocationsTest, OpeningLineOnlyOnceAndOnlyInEnglish) {
    enterAt(1);
    EXPECT_EQ(state("introlabelanimate"), "no");
    harness->advance(6499);
    const auto& label = screenview::screen().mainLabel;
    ASSERT_TRUE(label.line);
    EXPECT_EQ(label.line->text().find("How long have I been out"), std::string::npos);
    harness->advance(2);
    EXPECT_NE(label.line->text().find("How long have I been out"), std::string::npos);
    leaveScreen();

    enterAt(1);  // "introlabelanimate" is "no" now
    harness->advance(7000);
    EXPECT_EQ(screenview::screen().mainLabel.line->text().find("How long"), std::string::npos);
    leaveScreen();

    writeNewGame();
    enterAt(1, {{"language", "french"}});
    // The key is used up in French too, although the English line is not shown.
    EXPECT_EQ(state("introlabelanimate"), "no");
    harness->advance(7000);
    EXPECT_EQ(screenview::screen().mainLabel.line->text().find("How long"), std::string::npos);
}

// The value "later" is neither "no" nor "yes". It would be lost if an entry wrote the key again
// without checking that it still holds "no".
TEST_F(LocationsTest, FirstVisitKeysAreWrittenOnce) {
    const std::pair<int, const char*> keys[] = {
        {3, "trainwindowseen"},       {4, "trainpipeseen"},       {5, "outsidetrainseen"},
        {10, "storagecontainerseen"}, {12, "shipmentpuzzleseen"}, {15, "mainmineseen"},
    };
    for (const auto& [location, key] : keys) {
        SCOPED_TRACE(key);
        writeNewGame();
        EXPECT_EQ(state(key), "no");
        enterAt(location);
        EXPECT_EQ(state(key), "yes");
        leaveScreen();
        // A later entry leaves the key alone, whatever it holds.
        data().set(key, "later");
        enterAt(location);
        EXPECT_EQ(state(key), "later");
        leaveScreen();
    }
}

// Entering 14 first stores "1", entering 13 first stores "2". The move from 14 to 13 shows that
// the second container does not overwrite the first.
TEST_F(LocationsTest, TheContainerEnteredFirstIsRemembered) {
    enterAt(14);
    EXPECT_EQ(state("storagecontainerfirst"), "1");
    settle();
    move(14, 13);
    EXPECT_EQ(state("storagecontainerfirst"), "1");
    leaveScreen();

    writeNewGame();
    enterAt(13);
    EXPECT_EQ(state("storagecontainerfirst"), "2");
}

// The toggle count matters as much as the open flag: toggling a closed bar would open it, so an
// entry to 12 may toggle only when the bar is out.
TEST_F(LocationsTest, ContainerPuzzlePutsAShownBarAwayElectricBoxPuzzleKeepsIt) {
    enterAt(11);
    settle();
    // Installed after the entry to 11, so only the moves that follow are recorded.
    auto& bar = installRecordingBar();
    bar.open = true;
    move(11, 12);
    EXPECT_FALSE(bar.open);
    EXPECT_EQ(bar.toggles, 1);
    harness->advance(600);
    move(12, 11);  // not the way back in play, but 11 and 12 share no slot
    harness->advance(600);
    move(11, 12);  // a closed bar stays closed
    // Still 1 after the second entry to 12, which found the bar already closed.
    EXPECT_EQ(bar.toggles, 1);
    leaveScreen();

    enterAt(6, {{"electricbox", "open"}});
    settle();
    auto& bar7 = installRecordingBar();
    bar7.open = true;
    move(6, 7);
    // Location 7, the electric box puzzle, leaves an open bar out, unlike 12.
    EXPECT_TRUE(bar7.open);
}

}  // namespace
