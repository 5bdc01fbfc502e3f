// Locations 16 to 73: one sweep that builds every location of the mine from the new-game state and
// from the later states that change what it builds, and checks what must always hold; then focused
// tests for the locations whose building has a rule of its own.
#include <algorithm>
#include <cmath>

#include "audio/sound_controller.hpp"
#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;

// Both ends are included: the sweep's loop runs while n <= kLast, so 16 and 73 are built too, 58
// locations in all.
constexpr int kFirst = 16, kLast = 73;

// The later states that change what a location builds (each location is also built from a new game).
const std::vector<SweepCase>& laterStates() {
    // Built on the first call and kept until the program ends, so the reference handed back stays
    // valid. A location may appear several times, once for each combination of states worth
    // building; an entry names just the states it sets.
    static const std::vector<SweepCase> cases = {
        {17, {{"ladder", "down"}, {"keg", "open"}}},
        {17, {{"keg", "empty"}}},
        {19, {{"ladder", "down"}}},
        {20, {{"cb", "on"}}},
        {20, {{"keg", "open"}, {"cb", "on"}}},
        {20, {{"keg", "empty"}}},
        {20, {{"keg", "empty"}, {"kegempty_seen", "yes"}}},
        {23, {{"lever", "up"}, {"woodpadlock", "unlocked"}}},
        {23, {{"lever", "down"}, {"woodpadlock", "yes"}, {"pickaxe", "yes"}}},
        {23, {{"woodpadlock", "placed"}}},
        {24, {{"woodpadlock", "unlocked"}}},
        {24, {{"woodpadlock", "yes"}, {"oldkey", "yes"}}},
        {26, {{"fusebox", "open"}, {"stick", "placed"}}},
        {26, {{"fusebox", "open"}, {"stick", "placed_gas"}}},
        {26, {{"fusebox", "open"}, {"stick", "placed_lit"}}},
        {26, {{"stick", "placed_lit"}}},
        {27, {{"fusebox", "open"}}},
        {27, {{"fusebox", "open"}, {"stick", "placed"}}},
        {27, {{"fusebox", "open"}, {"stick", "placed_gas"}}},
        {27, {{"fusebox", "open"}, {"stick", "placed_lit"}}},
        {29, {{"woodrm_locker", "open"}, {"mazecard", "placed"}}},
        {29, {{"woodrm_locker", "open"}, {"mazecard", "yes"}, {"woodpieces", "yes"}}},
        {29, {{"mazecard", "placed"}}},
        {30, {{"mazecard", "placed"}}},
        {31, {{"woodrm_locker", "open"}}},
        {31, {{"woodrm_locker", "open"}, {"woodpieces", "yes"}}},
        {34, {{"blueprints", "2"}}},
        {36, {{"cb", "on"}, {"boltcutters", "yes"}, {"winch", "mid"}, {"chain", "placed"}}},
        {38, {{"cb", "on"}, {"chain", "placed"}, {"woodpadlock", "placed"}}},
        {38, {{"winch", "down"}}},
        {39, {{"chain", "placed"}}},
        {39, {{"chain", "placed"}, {"woodpadlock", "placed"}}},
        {40, {{"cb", "on"}, {"boltcutters", "yes"}}},
        {41, {{"lever", "yes"}}},
        {45, {{"woodpieces", "yes"}}},
        {45, {{"woodpieces", "placed"}}},
        {46, {{"fuse", "yes"}}},
        {47, {{"explosivedoor", "open"}, {"language", "french"}}},
        {49, {{"woodenbox", "open"}}},
        {49, {{"woodenbox", "open"}, {"tnt", "yes"}}},
        {49, {{"woodpieces", "placed"}}},
        {50, {{"woodenbox", "open"}}},
        {50, {{"woodpieces", "placed"}}},
        {52, {{"mazecard", "yes"}}},
        {58, {{"chain", "cut"}}},
        {58, {{"chain", "yes"}}},
        {59, {{"chain", "cut"}}},
        {59, {{"chain", "cut"}, {"crowbar", "yes"}}},
        {59, {{"chain", "yes"}, {"crowbar", "yes"}}},
        {60, {{"fuse", "placed"}, {"tnt", "placed"}}},
        {60, {{"fuse", "placed"}, {"tnt", "exploded"}, {"language", "german"}}},
        {61, {{"tnt", "exploded"}}},
        {61, {{"tnt", "placed_combine"}, {"fuse", "placed"}}},
        {61, {{"tnt", "placed"}, {"fuse", "yes"}}},
        {63, {{"wallhole", "2"}}},
        {63, {{"wallhole", "3"}, {"gasmask", "yes"}}},
        {64, {{"wallhole", "2"}}},
        {64, {{"wallhole", "3"}}},
        {64, {{"wallhole", "3"}, {"gasmask", "yes"}}},
        {66, {{"bunkerdoor", "open"}, {"cb", "on"}}},
        {66, {{"cb", "on"}}},
        {68, {{"shelfpuzzle1", "yes"}, {"shelfpuzzle3", "yes"}}},
        {68, {{"shelfpuzzle1", "yes"}, {"shelfpuzzle2", "yes"}, {"shelfpuzzle3", "yes"}, {"saw", "yes"}}},
        {69, {{"shelfpuzzle1", "yes"}, {"shelfpuzzle2", "yes"}}},
        {69, {{"shelfpuzzle1", "yes"}, {"shelfpuzzle2", "yes"}, {"shelfpuzzle3", "yes"}}},
        {69, {{"shelfpuzzle1", "yes"}, {"shelfpuzzle2", "yes"}, {"shelfpuzzle3", "yes"}, {"wrench", "yes"}}},
    };
    return cases;
}

// Hot spots that lie over one another on purpose.
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {27, "scene27Base", "scene27Lid"},  // the torch holder inside the box
    // The close-up toggles: the return lies over everything, a close-up's detail over the objects.
    {48, "scene48Background", "*"},
    {48, "scene48Foreground", "*"},
    {53, "scene53Background", "*"},
    {53, "scene53CalendarForeground", "*"},
    {53, "scene53PictureForeground", "*"},
    {53, "scene53Foreground", "*"},
    {66, "scene66to73", "scene66Door"},  // the colour panel on the door
    // The cage's locks on its door; once all are solved the wrench lies beneath lock 2.
    {69, "scene69to70", "scene69Cage"},
    {69, "scene69to71", "scene69Cage"},
    {69, "scene69to72", "scene69Cage"},
    {69, "scene69to71", "scene69Wrench"},
};

// Fixture for the tests below. It replaces the engine that is running when its constructor starts
// with one whose asset folder it has filled, so each test begins with an engine that has those
// sounds and with the new-game state written.
class MineLocationsTest : public LocationsTest {
protected:
    // On an asset folder of its own that holds the sounds these tests listen for.
    MineLocationsTest() {
        // The order matters: the engine is stopped, the sounds are added, and it is started again
        // so that it comes up with them in its folder. The new-game state is written last, into
        // the engine the test will go on using.
        stopEngine();
        // RunningWater is counted in the location 20 test, the fire loop must really play in the
        // location 27 test, and OpenMetalDoor is counted in the location 65 test. A test that
        // listens for another sound needs its file added here.
        for (const char* sound :
             {"sounds/RunningWater.mp3", "sounds/FIre_Loop.wav", "sounds/OpenMetalDoor.mp3"})
            addAsset(sound);
        startEngine(config());
        writeNewGame();
    }
};

// Runs the shared build-and-teardown check over two lists, first the plain new game and then the
// later states. Location 17, for example, is checked three times: once with no states and once for
// each of its two entries. An overlap of hot spots that is intended must be listed in
// kAllowedOverlaps.
TEST_F(MineLocationsTest, EveryLocationBuildsCleanlyAndLeavesNothingBehind) {
    // The empty list sets no state, which gives the new-game build.
    for (int n = kFirst; n <= kLast; ++n) checkBuildAndTeardown({n, {}}, kAllowedOverlaps);
    for (const auto& c : laterStates()) checkBuildAndTeardown(c, kAllowedOverlaps);
}

// ---- location 20: the oil spill runs once -------------------------------------------------------

TEST_F(MineLocationsTest, TheOilSpillPlaysOnceAndThenShowsFinished) {
    // Counts over every start the harness has recorded since the test began, not since the last
    // entry. That is why the expected number is still 1 after the second entry below.
    auto runningWater = [&] {
        const auto starts = harness->audioCallsOf("start");
        return std::count_if(starts.begin(), starts.end(), [](const engine::headless::AudioCall& call) {
            return call.file.find("RunningWater") != std::string::npos;
        });
    };
    // The keg is empty but kegempty_seen has not been set, which is the one combination here that
    // plays the spill.
    enterAt(20, {{"keg", "empty"}});
    auto g = locationGroup(20);
    EXPECT_EQ(runningWater(), 1);
    // Building the location writes this itself, and the second half of the test depends on it.
    EXPECT_EQ(state("kegempty_seen"), "yes");
    ASSERT_TRUE(objectById(g, "scene20_oilspill"));
    // While the spill is still to run, its finished picture is already built but transparent, and
    // the falling column is there beside it.
    EXPECT_EQ(objectById(g, "scene20_oilspill")->alpha, 0);
    EXPECT_TRUE(objectById(g, "scene20_oilcolumn"));
    leaveScreen();

    // No new game is written and no states are passed, so the keg is still empty and kegempty_seen
    // is still yes from the first entry. Adding writeNewGame here would make the test check
    // something else.
    enterAt(20);
    g = locationGroup(20);
    EXPECT_EQ(runningWater(), 1);
    ASSERT_TRUE(objectById(g, "scene20_oilspill"));
    // The second build goes straight to the end result: the spill is opaque, the column is not
    // built, and the count of sound starts has not moved.
    EXPECT_EQ(objectById(g, "scene20_oilspill")->alpha, 1);
    EXPECT_FALSE(objectById(g, "scene20_oilcolumn"));
}

// ---- location 27: the fuse box's sprites --------------------------------------------------------

TEST_F(MineLocationsTest, TheFuseBoxBuildsItsSparksInEveryStateAboveTheTorch) {
    struct Case {
        StateList states;
        const char* torch;  // the torch picture the sparks must lie above, or nullptr
    };
    // The first row sets nothing, so the box is shut and there is no torch to compare with. The
    // other three rows go through the torch's stages, each of which has a picture with its own id.
    const Case cases[] = {
        {{}, nullptr},
        {{{"fusebox", "open"}, {"stick", "placed"}}, "scene27_torch"},
        {{{"fusebox", "open"}, {"stick", "placed_gas"}}, "scene27_torchgas"},
        {{{"fusebox", "open"}, {"stick", "placed_lit"}}, "scene27_lit"},
    };
    for (const auto& c : cases) {
        // A null torch must not reach the trace message, so the shut box gets a label of its own.
        SCOPED_TRACE(c.torch ? c.torch : "closed");
        writeNewGame();
        enterAt(27, c.states);
        auto g = locationGroup(27);
        // A missing field is read as true, so the comparison fails both when the switch is down
        // and when the field was never set. The build must store an explicit false.
        EXPECT_EQ(g->fields.get<bool>("switch_down") ? *g->fields.get<bool>("switch_down") : true, false);
        auto spark = g->fields.object<engine::Sprite>("scene27_spark_anim");
        ASSERT_TRUE(spark);
        EXPECT_FALSE(spark->isPlaying());
        ASSERT_EQ(spark->sequences.size(), 1u);
        EXPECT_EQ(spark->sequences[0].name, "normal");
        // 63 frames in 2200 ms is about 35 ms a frame, and a loop count of 1 means a single run.
        EXPECT_EQ(spark->sequences[0].count, 63);
        EXPECT_EQ(spark->sequences[0].time, 2200);
        EXPECT_EQ(spark->sequences[0].loopCount, 1);
        // One frame fills the sprite's box: the scaled frame is as wide as its box allows.
        EXPECT_NEAR(spark->contentBounds().xMax - spark->contentBounds().xMin, 46 * spark->xScale, 1e-9);
        if (c.torch) {
            auto torch = objectById(g, c.torch);
            ASSERT_TRUE(torch);
            // A later child is drawn over an earlier one, so a greater index in the group puts the
            // sparks above the torch.
            EXPECT_GT(g->indexOf(spark.get()), g->indexOf(torch.get()));
        }
        leaveScreen();
    }
}

// Follows the fire from 27 to 26. The sprite belongs to the group of 27 and goes with it, while
// the sound loop must carry on because 26 shows the same torch burning.
TEST_F(MineLocationsTest, TheBurningTorchRebuildsItsFireAndItsLoopOutlivesTheLocation) {
    enterAt(27, {{"fusebox", "open"}, {"stick", "placed_lit"}});
    settle();
    auto g = locationGroup(27);
    auto fire = g->fields.object<engine::Sprite>("scene27_fire_anim");
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->isPlaying());
    // 60 frames in 2000 ms is about 33 ms a frame. The loop count of 0 repeats without end, unlike
    // the sparks, which run once.
    EXPECT_EQ(fire->sequences[0].count, 60);
    EXPECT_EQ(fire->sequences[0].time, 2000);
    EXPECT_EQ(fire->sequences[0].loopCount, 0);
    EXPECT_TRUE(objectById(g, "scene27_torchlit"));
    EXPECT_TRUE(screenview::sounds().isLoopPlaying());

    move(27, 26);
    // Longer than the crossfade, so the old group has been taken away by the time its sprite is
    // checked.
    harness->advance(600);
    EXPECT_TRUE(fire->isRemoved());
    EXPECT_TRUE(screenview::sounds().isLoopPlaying());
    EXPECT_TRUE(objectById(locationGroup(26), "scene26_fire"));
}

// With the torch at placed_gas the build makes no flame, so whatever is found afterwards came from
// the builder. The builder takes no argument: it finds the group of location 27 itself and stores
// the sprite under the same field name that a lit build uses.
TEST_F(MineLocationsTest, TheFireBuilderAddsAStoppedFlameToTheFuseBox) {
    enterAt(27, {{"fusebox", "open"}, {"stick", "placed_gas"}});
    auto g = locationGroup(27);
    EXPECT_FALSE(g->fields.has("scene27_fire_anim"));
    screenview::loadScene27FireAnim();  // as the switch's ignite step does
    auto fire = g->fields.object<engine::Sprite>("scene27_fire_anim");
    ASSERT_TRUE(fire);
    // The builder does not start the flame; playing it is a separate step for the caller.
    EXPECT_FALSE(fire->isPlaying());
    EXPECT_EQ(fire->parent(), g.get());
}

// ---- locations 36 and 38: the hook's picture ----------------------------------------------------

std::string backgroundOf(const engine::GroupRef& g) {
    // Children are in drawing order, so the first image found is the lowest one. Children that are
    // not images fail the cast and are skipped.
    for (const auto& child : g->children()) {
        if (auto img = std::dynamic_pointer_cast<engine::Image>(child)) return img->file;
    }
    // A group without an image gives an empty name, which matches none of the expected pictures,
    // so the test fails with a readable message.
    return {};
}

TEST_F(MineLocationsTest, TheHookPictureFollowsItsLoadAndHeight) {
    struct Case {
        const char* winch;
        const char* chain;
        const char* padlock;
        const char* picture;  // after "scene36_" or "scene38_"
    };
    // The load comes from chain and padlock together: a chain that is not placed gives nochain, a
    // placed chain gives detach, and a placed chain with a placed padlock gives attach. The winch
    // then gives the ending. So mid, placed, yes becomes detach_mid.png, and with the location in
    // front scene36_detach_mid.png.
    const Case cases[] = {
        {"up", "no", "locked", "nochain_up.png"},
        {"mid", "placed", "yes", "detach_mid.png"},
        {"mid", "cut", "placed", "nochain_mid.png"},  // the padlock alone hangs nothing
        {"down", "placed", "placed", "attach_down.png"},
        {"up", "placed", "placed", "attach_up.png"},
        {"down", "yes", "unlocked", "nochain_down.png"},
        {"stuck", "placed", "unlocked", "detach_down.png"},  // any other height counts as down
    };
    for (const auto& c : cases) {
        // Both locations show the same hook, so one table serves for both and just the number in
        // the file name differs.
        for (int location : {36, 38}) {
            SCOPED_TRACE(std::to_string(location) + " " + c.picture);
            writeNewGame();
            // cb is on in every case, so in location 38 the presence of the colour marks depends
            // on the hook alone. Of the seven rows, one gives attach_up.png and must show them.
            enterAt(location,
                    {{"winch", c.winch}, {"chain", c.chain}, {"woodpadlock", c.padlock}, {"cb", "on"}});
            auto g = locationGroup(location);
            EXPECT_EQ(backgroundOf(g), "scene" + std::to_string(location) + "_" + c.picture);
            if (location == 38) {
                // The colour marks belong to the attached hook hanging up only.
                EXPECT_EQ(static_cast<bool>(objectById(g, "scene38_cb")),
                          std::string(c.picture) == "attach_up.png");
            }
            leaveScreen();
        }
    }
}

// ---- the dark hallway and the explosives store -------------------------------------------------

TEST_F(MineLocationsTest, TheTorchLightIsAFlickeringDarknessOverThePictures) {
    // Each pair is a location and the highest opacity its darkness may reach once it flickers.
    // Location 45 is not in the list because its darkness follows another rule, tested further
    // down.
    const std::pair<int, double> darkest[] = {{43, 0.11}, {44, 0.1},  {46, 0.11}, {47, 0.11},
                                              {48, 0.1},  {49, 0.11}, {50, 0.1}};
    for (const auto& [location, m] : darkest) {
        SCOPED_TRACE(location);
        writeNewGame();
        enterAt(location);
        const auto play = screenview::playAreaRect(screenview::areaBox(0, 0, 1, 1));
        auto g = locationGroup(location);
        auto dark = g->fields.object<engine::Rect>("black_rect");
        ASSERT_TRUE(dark);
        EXPECT_EQ(dark->alpha, 1);  // opaque at first
        // The darkness lies over the whole picture, so it must not be a tap target itself.
        EXPECT_FALSE(dark->hasTapListener());
        const auto b = dark->contentBounds();
        EXPECT_NEAR(b.xMin, play.x, 1e-9);
        EXPECT_NEAR(b.yMax - b.yMin, play.height, 1e-9);
        // Just the images are compared. Each must have a lower index than the darkness, or it
        // would stay bright while the rest flickers.
        for (const auto& child : g->children()) {
            if (std::dynamic_pointer_cast<engine::Image>(child)) {
                EXPECT_LT(g->indexOf(child.get()), g->indexOf(dark.get())) << "a picture above the darkness";
            }
        }
        // Both start at the opposite extreme, so the first sample replaces them.
        double lightest = 1, darkestSeen = 0;
        // The darkness is opaque when built, and a sample of 1 would break the limit at once. This
        // first step passes without a sample so that the flicker has taken over.
        harness->advance(90);
        // 40 samples 90 ms apart cover 3.6 seconds of flicker. Their largest value must stay
        // within the location's limit, for example 0.11 in 43, and their smallest must not fall
        // below 0.
        for (int step = 0; step < 40; ++step) {
            harness->advance(90);
            lightest = std::min(lightest, dark->alpha);
            darkestSeen = std::max(darkestSeen, dark->alpha);
        }
        EXPECT_LE(darkestSeen, m + 1e-9);
        EXPECT_GE(lightest, 0);
        leaveScreen();
    }
}

// Goes through the three values of woodpieces. With no and yes there is a picture and a place to
// drop the pieces but no puzzle; with placed it is the other way round.
TEST_F(MineLocationsTest, TheWoodenBoxShowsItsPictureUntilThePiecesArePlacedThenThePuzzleAlone) {
    for (const char* pieces : {"no", "yes"}) {
        SCOPED_TRACE(pieces);
        writeNewGame();
        enterAt(45, {{"woodpieces", pieces}});
        auto g = locationGroup(45);
        EXPECT_FALSE(screenview::puzzleOf(g, 45));
        EXPECT_TRUE(objectById(g, "scene45_base"));
        auto drop = objectById(g, "place_buttons");
        ASSERT_TRUE(drop);
        // The object and its entry in the drag table name the same handler, so both ways of using
        // the place end in the same code.
        EXPECT_EQ(handlerOf(drop), "scene45AddPuzzlePieces");
        ASSERT_EQ(screenview::screen().dragTable.size(), 1u);
        EXPECT_EQ(screenview::screen().dragTable[0].handler.name(), "scene45AddPuzzlePieces");
        // The box's own darkness covers the whole layout and starts clear.
        auto dark = g->fields.object<engine::Rect>("black_rect");
        ASSERT_TRUE(dark);
        EXPECT_EQ(dark->alpha, 0);
        const auto& L = screenview::screen().layout;
        EXPECT_NEAR(dark->contentBounds().xMax - dark->contentBounds().xMin, L.W, 1e-9);
        EXPECT_NEAR(dark->contentBounds().yMax - dark->contentBounds().yMin, L.H, 1e-9);
        leaveScreen();
    }

    writeNewGame();
    enterAt(45, {{"woodpieces", "placed"}});
    auto g = locationGroup(45);
    auto puzzle = screenview::puzzleOf(g, 45);
    ASSERT_TRUE(puzzle);
    // The location's group still exists but is empty. The puzzle's view is not its child: it lies
    // beside it in the location layer, which is why the order is checked on that layer below.
    EXPECT_TRUE(g->children().empty());
    EXPECT_TRUE(screenview::screen().dragTable.empty());
    EXPECT_FALSE(g->fields.has("black_rect"));
    const auto& layer = screenview::screen().locationLayer;
    EXPECT_LT(layer->indexOf(g.get()), layer->indexOf(puzzle->view().get()));
}

// ---- locations 48 and 53: the close-up toggles ---------------------------------------------------

TEST_F(MineLocationsTest, CloseUpTogglesStartInTheOverviewWithTheirHotSpotsInThreeLayers) {
    // objects are the hot spots of the overview, back is the return, and details belong to the
    // close-ups. The neighbour is the location the test leaves to and comes back from.
    struct Case {
        int location, neighbour;
        std::vector<std::string> objects, details;
        const char* back;
    };
    const Case cases[] = {
        {48, 50, {"scene48Shelf", "scene48Shield"}, {"scene48Foreground"}, "scene48Background"},
        {53,
         51,
         {"scene53Photo", "scene53Calendar", "scene53Numerals"},
         {"scene53CalendarForeground", "scene53PictureForeground", "scene53Foreground"},
         "scene53Background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        writeNewGame();
        enterAt(c.location);
        settle();
        const auto play = screenview::playAreaRect(screenview::areaBox(0, 0, 1, 1));
        auto g = locationGroup(c.location);
        // The overview is marked by the text nil, a stored string and not a missing field.
        EXPECT_EQ(g->fields.text("uiview_tag"), "nil");
        std::vector<std::string> order;
        for (const auto& spot : hotSpots(g)) order.push_back(handlerOf(spot));
        // The expected order is objects, return, details. For 48 that is scene48Shelf,
        // scene48Shield, scene48Background, scene48Foreground. The return therefore sits at the
        // index equal to the number of objects, 2 for 48 and 3 for 53, which is how its bounds are
        // found below.
        std::vector<std::string> expected = c.objects;
        expected.push_back(c.back);
        expected.insert(expected.end(), c.details.begin(), c.details.end());
        EXPECT_EQ(order, expected);
        // The return covers the whole play area, so in a close-up any tap off a detail goes back.
        const auto back = hotSpots(g)[c.objects.size()]->contentBounds();
        EXPECT_NEAR(back.xMin, play.x, 1e-9);
        EXPECT_NEAR(back.yMin, play.y, 1e-9);
        EXPECT_NEAR(back.xMax, play.x + play.width, 1e-9);
        EXPECT_NEAR(back.yMax, play.y + play.height, 1e-9);

        // A close-up left open is not kept: the next build starts in the overview again.
        g->fields.set("uiview_tag", "shield");
        move(c.location, c.neighbour);
        // Waits until the old group is gone, so that going back builds a new one. The check then
        // looks the group up again, because g still refers to the first build.
        harness->advance(600);
        move(c.neighbour, c.location);
        EXPECT_EQ(locationGroup(c.location)->fields.text("uiview_tag"), "nil");
        leaveScreen();
    }
}

// ---- location 57: the gas and the gas-mask overlay -----------------------------------------------

TEST_F(MineLocationsTest, TheGasDriftsBackwardsForever) {
    enterAt(57);
    auto gas = locationGroup(57)->fields.object<engine::Sprite>("scene57_gas_anim");
    ASSERT_TRUE(gas);
    EXPECT_TRUE(gas->isPlaying());
    ASSERT_EQ(gas->sequences.size(), 1u);
    const auto& seq = gas->sequences[0];
    EXPECT_EQ(seq.name, "normal");
    // This sequence lists its frames one by one instead of giving a count. It starts with 40 and
    // ends with 1, which makes it run backwards; 2800 ms over 40 frames is 70 ms each.
    ASSERT_EQ(seq.frames.size(), 40u);
    EXPECT_EQ(seq.frames.front(), 40);
    EXPECT_EQ(seq.frames.back(), 1);
    EXPECT_EQ(seq.time, 2800);
    EXPECT_EQ(seq.loopCount, 0);
    // The test has not moved the clock yet, so the sprite shows the first entry of its sequence,
    // which is sheet frame 40.
    EXPECT_EQ(gas->sheetFrame(), 40);
}

TEST_F(MineLocationsTest, TurningBackFromTheGasTakesTheMaskOffAfterTheCrossfadeBegins) {
    enterAt(55);
    settle();
    auto& s = screenview::screen();
    // As the close-ups in the gas leave it on the HUD layer.
    auto mask = screenview::attachImgViewFromConstraints("gasmask_overlay.png",
                                                         screenview::areaBox(0, 0, 1, 1), s.hud, "gasmask");
    ASSERT_TRUE(mask);
    move(55, 57);
    // This step and the next mark the exact moment: at 357 ms the mask is still there, at 358 ms
    // both the picture and its field on the HUD are gone. Changing the delay in the location means
    // changing both steps.
    harness->advance(357);
    EXPECT_FALSE(mask->isRemoved());
    EXPECT_TRUE(s.hud->fields.has("gasmask"));
    harness->advance(1);
    EXPECT_TRUE(mask->isRemoved());
    EXPECT_FALSE(s.hud->fields.has("gasmask"));
    harness->advance(600);

    // Without an overlay nothing is touched; an overlay laid later is not taken by an old timer.
    move(57, 55);
    harness->advance(600);
    move(55, 57);
    // Laid after the move, so entering 57 found no overlay to take off. The wait that follows is
    // far longer than the 358 ms above, and the new overlay must still be there at its end.
    auto later = screenview::attachImgViewFromConstraints("gasmask_overlay.png",
                                                          screenview::areaBox(0, 0, 1, 1), s.hud, "gasmask");
    harness->advance(1000);
    EXPECT_FALSE(later->isRemoved());
    EXPECT_TRUE(s.hud->fields.has("gasmask"));
}

// ---- location 60: the fuse and the explosion -----------------------------------------------------

TEST_F(MineLocationsTest, TheFuseWaitsAtItsFirstFrameOnlyWhileItCanStillBeLit) {
    struct Case {
        const char* fuse;
        const char* tnt;
        bool built;
    };
    // The sprite is built when the fuse is placed and the explosives are placed or placed_combine.
    // Once they have exploded, or while the fuse is still carried or not found, there must be no
    // sprite.
    const Case cases[] = {
        {"placed", "placed", true},    {"placed", "placed_combine", true},
        {"placed", "exploded", false}, {"yes", "placed", false},
        {"no", "no", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fuse) + " " + c.tnt);
        writeNewGame();
        enterAt(60, {{"fuse", c.fuse}, {"tnt", c.tnt}});
        // Checked after the entry has settled, so the test also shows that the end of the
        // crossfade does not start the fuse.
        settle();
        auto fuse = locationGroup(60)->fields.object<engine::Sprite>("scene60_fuse_anim");
        ASSERT_EQ(static_cast<bool>(fuse), c.built);
        if (fuse) {
            EXPECT_FALSE(fuse->isPlaying());
            EXPECT_EQ(fuse->frame(), 1);
            // 105 frames in 3500 ms is about 33 ms a frame, run once.
            EXPECT_EQ(fuse->sequences[0].count, 105);
            EXPECT_EQ(fuse->sequences[0].time, 3500);
            EXPECT_EQ(fuse->sequences[0].loopCount, 1);
        }
        leaveScreen();
    }
}

// The builder is called in a new game, with no fuse or explosives placed, so it works without
// looking for those states here. Like the fire's builder, it finds its group itself and leaves
// starting the sprite to the caller.
TEST_F(MineLocationsTest, TheExplosionBuilderAddsAStoppedSpriteToThePassage) {
    enterAt(60);
    auto g = locationGroup(60);
    screenview::loadScene60Explosion();  // as the fuse's burnt-down step does
    auto explosion = g->fields.object<engine::Sprite>("scene60_explosion_anim");
    ASSERT_TRUE(explosion);
    EXPECT_EQ(explosion->parent(), g.get());
    EXPECT_FALSE(explosion->isPlaying());
    EXPECT_EQ(explosion->sequences[0].count, 187);
    EXPECT_EQ(explosion->sequences[0].time, 6000);
    EXPECT_EQ(explosion->sequences[0].loopCount, 1);
}

// ---- location 65: the act change -----------------------------------------------------------------

TEST_F(MineLocationsTest, EnteringSixtyFiveEndsTheMineOnceWithTheDoorSound) {
    auto doorSounds = [&] {
        const auto starts = harness->audioCallsOf("start");
        return std::count_if(starts.begin(), starts.end(), [](const engine::headless::AudioCall& call) {
            return call.file == "sounds/OpenMetalDoor.mp3";
        });
    };
    // The act change is tested on the way from 66 to 65, so the test must already be standing in
    // 66.
    enterAt(66);
    settle();
    auto& bar = installRecordingBar();
    bar.open = true;
    // These four are set to values a player could bring along. lever, mazecard and oldkey are left
    // as the new game has them, yet their items and states must be cleared as well.
    setStates({{"stick", "lit"}, {"woodpadlock", "placed"}, {"chain", "yes"}, {"gasmask", "yes"}});
    data().contents()["probe"] = "unsaved";  // only a save puts it into the file copy
    // The steps of a move done by hand, leaving out its write of the scene. That write saves too,
    // so with it the probe would reach the file whether or not the act change had saved.
    screenview::screen().busy = true;
    screenview::clearScene(66);
    screenview::loadScene(65);
    EXPECT_EQ(doorSounds(), 1);
    EXPECT_FALSE(bar.open);
    // The lists are compared as a whole, so the order of removal counts as well as the names. The
    // stick was lit, and the item taken away is torchlit_item.
    EXPECT_EQ(bar.removedByName,
              (std::vector<std::string>{"torchlit_item", "gasmask_item", "padlock_item", "ladderlever_item",
                                        "mazecard_item", "oldkey_item", "chain_item"}));
    for (const char* key : {"stick", "gasmask", "woodpadlock", "lever", "mazecard", "oldkey", "chain"}) {
        EXPECT_EQ(state(key), "removed") << key;
    }
    EXPECT_EQ(state("act"), "1_2");
    EXPECT_TRUE(fileCopy().contains("probe"));  // saved by the "act" write, before the move's own
    // Makes up for the write left out above, so that the data name 65 as the current location
    // before the test moves on.
    data().set("scene", "65");
    harness->advance(600);

    // Back from 66: no sound, nothing removed, nothing written.
    bar.removedByName.clear();
    move(65, 66);
    harness->advance(600);
    // Set after the move to 66 has done its own saving, so just the entry into 65 that follows
    // could carry it into the file.
    data().contents()["probe2"] = "unsaved";
    screenview::screen().busy = true;
    screenview::clearScene(66);
    screenview::loadScene(65);  // the move's "scene" write comes after, and saves
    // The count covers the whole test, so 1 means that the second entry added no door sound.
    EXPECT_EQ(doorSounds(), 1);
    EXPECT_TRUE(bar.removedByName.empty());
    EXPECT_FALSE(fileCopy().contains("probe2"));
}

TEST_F(MineLocationsTest, SixtyFiveFadesTheGasMaskOverlayOutAndRemovesIt) {
    enterAt(64);
    settle();
    auto& s = screenview::screen();
    auto mask = screenview::attachImgViewFromConstraints("gasmask_overlay.png",
                                                         screenview::areaBox(0, 0, 1, 1), s.hud, "gasmask");
    ASSERT_TRUE(mask);
    move(64, 65);  // standing in for the gas passage's door
    // Half of the fade: at 206 ms the mask is at about 0.5, which fits an even fade over 412 ms.
    harness->advance(206);
    EXPECT_NEAR(mask->alpha, 0.5, 0.01);
    harness->advance(206);
    // At 412 ms the fade has run its length but the picture is still on the HUD. It is removed,
    // and its field cleared, 1 ms later.
    EXPECT_FALSE(mask->isRemoved());
    harness->advance(1);
    EXPECT_TRUE(mask->isRemoved());
    EXPECT_FALSE(s.hud->fields.has("gasmask"));
}

}  // namespace
