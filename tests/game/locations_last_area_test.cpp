// Locations 191 to 256: every one built from the new-game state and from the later states that change
// what it shows, checked for what must always hold; then the gondola picture, the area ambience at its
// borders, the gas-mask overlay, the magnet hatch's callback, the bar rules and the entry fields.
#include <filesystem>
#include <fstream>

#include "audio/sound_controller.hpp"
#include "inventory/inv_class.hpp"
#include "inventory/inventory_query.hpp"
#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "puzzles/scene254_puzzle.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;
using screenview::screen;

constexpr double kCrossfadeMs = 550;

// The sounds the loaders of this range start, present in the asset folder so that their channels play.
const char* const kSounds[] = {"OutdoorAmbience", "PowerRoomAmbience",  "CavernAmbience",
                               "VentAmbience",    "MachineRoomAmbient", "Latch_Metal_1"};

class LastAreaTest : public LocationsTest {
protected:
    LastAreaTest() {
        stopEngine();
        for (const char* name : kSounds) addAsset(audio::soundFileFor(name), "x");
        startEngine(config());
        writeNewGame();
    }

    bool playing(int channel) const { return engine::audio().isChannelPlaying(channel); }
    int startsOf(const char* sound) const {
        int n = 0;
        for (const auto& call : harness->audioCallsOf("start")) n += call.file == audio::soundFileFor(sound);
        return n;
    }
    bool consoleHasErrorLine() const {
        for (const auto& line : console) {
            if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos)
                return true;
        }
        return false;
    }
    // Entered at `from` and settled, then moved on to `to` as a move does.
    void enterThenMove(int from, int to, const StateList& states = {}) {
        enterAt(from, states);
        settle();
        move(from, to);
    }
    engine::Bounds playArea() const {
        const auto& L = screen().layout;
        return {L.playLeft(), L.playTop(), L.playLeft() + L.PW(), L.playTop() + L.PH()};
    }
};

// ---- the sweep -----------------------------------------------------------------------------------

// The later states that change what a location builds (every location is also built from a new game).
const std::vector<std::pair<int, StateList>>& laterStates() {
    static const std::vector<std::pair<int, StateList>> states = {
        {191, {{"gondala_pos", "4"}}},
        {191, {{"gondala_pos", "1"}}},
        {192, {{"crank", "placed"}}},
        {193, {{"crank", "yes"}}},
        {194, {{"act", "2_2"}, {"shovel", "removed"}}},
        {196, {{"satchel", "2"}}},
        {197, {{"satchel", "2"}}},
        {198, {{"cachebox", "open"}}},
        {199, {{"cachebox", "open"}}},
        {199, {{"cachebox", "open"}, {"arrows", "yes"}}},
        {199, {{"cachebox", "open"}, {"arrows", "yes"}, {"crossbowstring", "yes"}}},
        {201, {{"cellardoor", "open"}}},
        {203, {{"toolbox", "open"}}},
        {207, {{"bunkerdoormain", "open"}}},
        {207, {{"language", "japanese"}}},
        {208, {{"bunkerdoormain_panel", "open"}}},
        {208, {{"bunkerdoormain_panel", "open"}, {"bunkerdoormain", "open"}}},
        {209, {{"bunkerdoormain_panel", "open"}}},
        {210, {{"toolbox", "open"}, {"hexkey", "yes"}}},
        {211, {{"crossbow", "yes"}}},
        {212, {{"satchel", "2"}}},
        {216, {{"medicalcabinet", "open"}, {"xraycard1", "placed"}, {"cache_key", "yes"}}},
        {216, {{"medicalcabinet", "open"}, {"xraycard2", "placed"}}},
        {216, {{"xraycomplete", "yes"}}},
        {217, {{"language", "german"}}},
        {217, {{"language", "klingon"}}},
        {218, {{"medicalcabinet", "open"}}},
        {218, {{"medicalcabinet", "open"}, {"xraycard1", "yes"}}},
        {219, {{"cache_key", "yes"}, {"xraycard1", "placed"}, {"xraycard2", "placed"}}},
        {219, {{"xraycomplete", "yes"}}},
        {220, {{"bunkersymboldoor", "open"}}},
        {220, {{"bunkersymboldoor", "open"}, {"garagedoor", "open"}}},
        {230, {{"bunkerdooroutside", "open"}}},
        {230, {{"garagedoor", "open"}}},
        {231, {{"garagedoor", "open"}}},
        {232, {{"cargasopener", "fueled"}}},
        {234, {{"garagedoor", "open"}, {"carglovebox", "open"}}},
        {237, {{"portablefencedarea", "open"}}},
        {240, {{"carkeys", "yes"}}},
        {242, {{"cargas", "yes"}, {"xraycard2", "yes"}}},
        {245, {{"gasdoor", "open"}}},
        {246, {{"mazecard", "yes"}, {"language", "french"}}},
        {248, {{"blacklightbulb", "placed"}}},
        {248, {{"normallightbulb", "no"}}},
        {249, {{"language", "chinese"}}},
        {251, {{"windexpressed", "yes"}}},
        {251, {{"windexbox", "open"}}},
        {251, {{"windexbox", "open"}, {"cleaningsol", "yes"}}},
        {255, {{"excavatorlid", "open"}}},
        {255, {{"excavatorlid", "open"}, {"gear4", "yes"}}},
    };
    return states;
}

TEST_F(LastAreaTest, EveryLocationBuildsCleanlyAndLeavesNothingBehind) {
    std::vector<std::pair<int, StateList>> builds;
    for (int n = 191; n <= 256; ++n) builds.push_back({n, {}});
    builds.insert(builds.end(), laterStates().begin(), laterStates().end());

    for (const auto& [location, states] : builds) {
        std::string label = std::to_string(location);
        for (const auto& [key, value] : states) label += " " + key + "=" + value;
        SCOPED_TRACE(label);
        writeNewGame();
        console.clear();
        enterAt(location, states);
        auto g = locationGroup(location);
        ASSERT_TRUE(g);
        EXPECT_FALSE(consoleHasErrorLine());
        EXPECT_EQ(g->parent(), screen().locationLayer.get());

        // Every hot spot and drop target knows its handler; they, the puzzle's and the texts lie in the
        // play area.
        const auto area = playArea();
        for (const auto& spot : hotSpots(g)) {
            const auto names = spot->listenerNames();
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names[0].rfind("scene", 0), 0u) << names[0];
        }
        EXPECT_EQ(outsideOf(screen().locationLayer, area), std::vector<std::string>{});
        for (const auto& drop : screen().dragTable) {
            EXPECT_FALSE(drop.handler.name().empty());
            EXPECT_TRUE(inside({drop.x, drop.y, drop.x + drop.width, drop.y + drop.height}, area))
                << drop.handler.name();
        }

        settle();
        EXPECT_FALSE(screen().busy);
        EXPECT_EQ(g->alpha, 1);

        // Its teardown takes everything away within the crossfade time, the puzzle's view as well.
        screen().busy = true;
        screenview::clearScene(location);
        EXPECT_TRUE(screen().dragTable.empty());
        harness->advance(kCrossfadeMs + 1);
        EXPECT_FALSE(screen().busy);
        EXPECT_TRUE(g->isRemoved());
        EXPECT_FALSE(locationGroup(location));
        EXPECT_TRUE(screen().locationLayer->children().empty());
        leaveScreen();
    }
}

// ---- the gondola picture -------------------------------------------------------------------------

TEST_F(LastAreaTest, GondolaPictureComesOnlyFromItsFourStops) {
    struct Case {
        const char* stored;
        const char* picture;
        bool atThisSide;  // the larger box of the gondola
    };
    const Case cases[] = {
        {"1", "scene191_gondala1.png", false},       {"3", "scene191_gondala3.png", false},
        {"4", "scene191_gondala4.png", true},        {"5", "scene191_gondala2.png", false},
        {"", "scene191_gondala2.png", false},        {"04", "scene191_gondala2.png", false},
        {"../../x", "scene191_gondala2.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        writeNewGame();
        enterAt(191, {{"gondala_pos", c.stored}});
        auto g = locationGroup(191);
        const auto picture = std::dynamic_pointer_cast<engine::Image>(g->children().front());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->file, c.picture);
        const auto gondola = hotSpots(g).back();
        ASSERT_EQ(gondola->listenerNames().front(), "scene191Otherside");
        const double width = gondola->contentBounds().width() / screen().layout.PW();
        EXPECT_NEAR(width, c.atThisSide ? 1 / 1.295 - 0.25248 : 1 / 1.395 - 0.36248, 1e-9);
        leaveScreen();
    }
}

// ---- ambience at the borders of the areas ----------------------------------------------------------

TEST_F(LastAreaTest, BorderLocationsEndTheNeighbouringAmbience) {
    struct Case {
        int from, to;
        bool outdoorAfter, machineChannelAfter;  // channel 11, channel 13 once the fades are done
        bool outdoorAtOnce;                      // channel 11 right after the loader
    };
    const Case cases[] = {
        {207, 208, true, false, true},                                   // out of the bunker: 13 fades
        {208, 215, false, true, false},                                  // into the bunker: 11 stops at once
        {220, 230, false, true, false},                                  // the garage: 13 goes on
        {234, 235, true, false, true},                                   // out of the garage
        {237, 240, false, false, false},                                 // the silent booth
        {240, 241, false, false, false},                                 // no ambience call
        {241, 250, false, false, false}, {240, 237, true, false, true},  // out again: 11 starts afresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        writeNewGame();
        enterThenMove(c.from, c.to);
        EXPECT_EQ(playing(11), c.outdoorAtOnce);
        harness->advance(500);
        EXPECT_EQ(playing(11), c.outdoorAfter);
        EXPECT_EQ(playing(13), c.machineChannelAfter);
        leaveScreen();
    }
}

TEST_F(LastAreaTest, AnAmbienceRunsOnThroughItsAreaAndTheSideRoomLeavesItAlone) {
    enterThenMove(200, 201);
    harness->advance(kCrossfadeMs + 1);
    move(201, 203);
    EXPECT_EQ(startsOf("OutdoorAmbience"), 1);  // started once at 200, never again
    leaveScreen();

    // 193 makes no ambience call: what played on entering goes on.
    writeNewGame();
    enterThenMove(194, 193);
    harness->advance(500);
    EXPECT_TRUE(playing(11));
}

// ---- the gas-mask overlay ------------------------------------------------------------------------

TEST_F(LastAreaTest, GasMaskCoversThePlayAreaOnceAcrossTheHallway) {
    auto masks = [] {
        int n = 0;
        for (const auto& child : screen().hud->children()) {
            const auto img = std::dynamic_pointer_cast<engine::Image>(child);
            n += img && img->file == "gasmask_overlay.png";
        }
        return n;
    };
    enterAt(244);
    const auto mask = screen().hud->fields.object("gasmask");
    ASSERT_TRUE(mask);
    EXPECT_EQ(masks(), 1);
    EXPECT_EQ(screen().hud->indexOf(mask.get()), 0);  // under the HUD's buttons
    // One unit past the play area on every side (its box starts a hair inside the area's corner).
    const auto area = playArea(), b = mask->contentBounds();
    EXPECT_NEAR(b.xMin, area.xMin - 1, 0.01);
    EXPECT_NEAR(b.yMin, area.yMin - 1, 0.01);
    EXPECT_NEAR(b.xMax, area.xMax + 1, 0.01);
    EXPECT_NEAR(b.yMax, area.yMax + 1, 0.01);

    settle();
    move(244, 245);
    harness->advance(kCrossfadeMs + 1);
    move(245, 244);
    EXPECT_EQ(screen().hud->fields.object("gasmask"), mask);
    EXPECT_EQ(masks(), 1);
}

// ---- the magnet hatch ----------------------------------------------------------------------------

puzzles::Scene254Puzzle* hatch() { return screenview::magnetHatch(); }

// A hatch put into the field by hand: it counts what reaches it.
class CountingHatch : public puzzles::StandInPuzzle {
public:
    CountingHatch() : StandInPuzzle("scene254Puzzle") {}
    void passArgument(double, double, const std::string&, int) override { ++told; }
    int told = 0;
};

TEST_F(LastAreaTest, MagnetChosenBeforeTheMoveIsToldToTheHatchAtOnce) {
    struct Case {
        const char* selected;
        bool good;
    };
    for (const Case& c : {Case{"magnet_item.png", true}, Case{"wrench_item.png", false}, Case{"", false}}) {
        SCOPED_TRACE(c.selected);
        writeNewGame();
        enterAt(253);
        settle();
        screen().selectedItemName = c.selected;
        move(253, 254);
        ASSERT_TRUE(hatch());
        EXPECT_EQ(hatch()->magnetHeld(), c.good);
        // The item label forwards each change while the hatch is shown.
        screenview::hideItemLabel();
        EXPECT_FALSE(hatch()->magnetHeld());
        leaveScreen();
    }
}

TEST_F(LastAreaTest, DragsReachTheHatchUntilItIsGoneThenTheRegistrationClears) {
    setStates({{"item1", "magnet_item"}, {"numberOfItems", "1"}, {"itemPosition", "1"}});
    enterAt(253);
    settle();
    move(253, 254);
    harness->advance(kCrossfadeMs + 1);
    auto* bar = inventory::bar();
    ASSERT_TRUE(bar);
    if (!bar->getInventoryHidden()) screenview::showHideInventoryStack();
    harness->advance(300);
    // The magnet out of its slot onto `to`, then on to `then`, in small steps.
    auto drag = [&](engine::Point to, engine::Point then) {
        const auto b = bar->itemImage(1)->contentBounds();
        const engine::Point from{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        auto along = [&](engine::Point a, engine::Point z, int steps) {
            for (int i = 1; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                harness->touch(0, engine::Phase::Moved, a.x + (z.x - a.x) * t, a.y + (z.y - a.y) * t);
                harness->advance(16);
            }
        };
        along(from, to, 20);
        along(to, then, 6);
        harness->touch(0, engine::Phase::Ended, then.x, then.y);
    };

    // Carried onto the bar's grip and upward, the magnet lifts the bar; the release lets it go.
    ASSERT_TRUE(hatch());
    const auto grip = hatch()->gripPoint();
    drag(grip, {grip.x, grip.y - 30});
    ASSERT_TRUE(hatch());
    EXPECT_LT(hatch()->barAngle(), 40);
    EXPECT_FALSE(hatch()->gripped());

    // The hatch goes with its teardown; the next drag finds it gone and ends the registration, so a
    // hatch put back without registering hears nothing.
    screen().busy = true;
    screenview::clearScene(254);
    harness->advance(kCrossfadeMs + 1);
    EXPECT_FALSE(hatch());
    drag({400, 200}, {400, 150});
    auto g = engine::newGroup(screen().locationLayer);
    screenview::setLocationGroup(254, g);
    auto stray = std::make_shared<CountingHatch>();
    g->fields.set("scene254Puzzle", puzzles::PuzzleRef(stray));
    drag({400, 200}, {400, 150});
    EXPECT_EQ(stray->told, 0);
}

// ---- bar rules, fields set on entry, pictures made transparent ------------------------------------

TEST_F(LastAreaTest, PuzzleViewsPutAShownBarAwayExceptWhereItemsAreDroppedOnThem) {
    const std::pair<int, bool> cases[] = {
        {212, true}, {221, true},  {223, true},  {226, true},  {247, true},  {249, true},
        {252, true}, {192, false}, {243, false}, {254, false}, {256, false},
    };
    for (const auto& [location, putsAway] : cases) {
        SCOPED_TRACE(location);
        writeNewGame();
        enterAt(location == 192 ? 191 : 200);
        settle();
        auto& bar = installRecordingBar();
        bar.open = true;
        move(location == 192 ? 191 : 200, location);
        EXPECT_EQ(bar.open, !putsAway);
        leaveScreen();
    }
    // A closed bar stays closed.
    writeNewGame();
    enterAt(200);
    settle();
    auto& bar = installRecordingBar();
    move(200, 221);
    EXPECT_EQ(bar.toggles, 0);
}

TEST_F(LastAreaTest, EntryStartsTheViewsAfreshAndTheToolboxOpensOnce) {
    // The paged views open at their first page and the satchel shows, on every entry.
    for (int location : {246, 249, 213}) {
        SCOPED_TRACE(location);
        writeNewGame();
        enterAt(location);
        auto g = locationGroup(location);
        g->fields.set("page", "page3");
        g->fields.set("ui_text", "paper");
        settle();
        move(location, 200);
        harness->advance(kCrossfadeMs + 1);
        move(200, location);
        g = locationGroup(location);
        EXPECT_EQ(g->fields.text(location == 213 ? "ui_text" : "page"), location == 213 ? "nil" : "page1");
        leaveScreen();
    }

    writeNewGame();
    enterAt(203);
    settle();
    EXPECT_TRUE(objectById(locationGroup(203), "scene203_toolbox_closed"));
    move(203, 210);
    EXPECT_EQ(state("toolbox"), "open");
    EXPECT_EQ(startsOf("Latch_Metal_1"), 1);
    harness->advance(kCrossfadeMs + 1);
    move(210, 203);
    EXPECT_FALSE(objectById(locationGroup(203), "scene203_toolbox_closed"));
    harness->advance(kCrossfadeMs + 1);
    move(203, 210);
    EXPECT_EQ(startsOf("Latch_Metal_1"), 1);
}

TEST_F(LastAreaTest, DoorsAndFlapsThatOpenInPlaceAreThereButTransparentWhileShut) {
    struct Case {
        int location;
        const char* id;
        const char* key;
        const char* value;
        double alpha;
    };
    const Case cases[] = {
        {232, "scene232_open", "cargasopener", "closed", 0},
        {232, "scene232_open", "cargasopener", "open", 1},
        {245, "scene245_open", "gasdoor", "closed", 0},
        {245, "scene245_open", "gasdoor", "open", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        writeNewGame();
        enterAt(c.location, {{c.key, c.value}});
        const auto image = objectById(locationGroup(c.location), c.id);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->alpha, c.alpha);
        leaveScreen();
    }
}

TEST_F(LastAreaTest, TheHangingSatchelIsADropTargetTheFallenOneIsNot) {
    enterAt(197);
    ASSERT_EQ(screen().dragTable.size(), 1u);
    EXPECT_EQ(screen().dragTable[0].handler.name(), "scene197to212");
    leaveScreen();
    writeNewGame();
    enterAt(197, {{"satchel", "2"}});
    EXPECT_TRUE(screen().dragTable.empty());
}

}  // namespace
