// Location 125's fuse box: dragging fuses between the sockets, the nearest free socket, the lamps, the
// one arrangement that switches the power on, the colour-blind fuses and the auto-complete.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class FuseBoxTest : public LocationsTest {
protected:
    FuseBoxTest() {
        stopEngine();
        for (const char* s : {"SymbolPuzzleTick", "BreakerLightsSmall"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(125, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(125)->view(); }
    static engine::Point socket(int n) {
        const auto box = screenview::playAreaRect(screenview::Box{0.26413, 1.03657, -0.05, 1.29299});
        return {box.x + (n % 3) / 3.0 * box.width, box.y + (n / 3 + 1) / 3.0 * box.height};
    }
    engine::ObjectRef zone(int fuse) { return objectById(view(), "tunnelfusebox" + std::to_string(fuse)); }
    // Presses the fuse, moves the finger to `to` in four steps and lifts it.
    void drag(int fuse, engine::Point to) {
        const auto z = zone(fuse);
        ASSERT_TRUE(z);
        const engine::Point from{z->x, z->y};
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        for (int i = 1; i <= 4; ++i) {
            harness->touch(0, engine::Phase::Moved, from.x + (to.x - from.x) * i / 4,
                           from.y + (to.y - from.y) * i / 4);
        }
        harness->touch(0, engine::Phase::Ended, to.x, to.y);
        freeEffectChannels();
    }
    std::string sockets() {
        return state("tunnelfusebox1") + state("tunnelfusebox2") + state("tunnelfusebox3");
    }
    std::vector<int> lit() {
        std::vector<int> out;
        for (int n = 1; n <= 12; ++n) {
            const auto lamp = objectById(view(), "light" + std::to_string(n));
            if (lamp && lamp->alpha == 1 && lamp->isVisible) out.push_back(n);
        }
        return out;
    }
    // The fuse's picture and zone stand on the socket's centre.
    void expectOn(int fuse, int n) {
        const auto p = socket(n);
        const auto img = objectById(view(), "tunnelfusebox" + std::to_string(fuse) + "_img");
        ASSERT_TRUE(img);
        EXPECT_NEAR(img->x, p.x, 1e-9);
        EXPECT_NEAR(img->y, p.y, 1e-9);
        EXPECT_NEAR(zone(fuse)->x, p.x, 1e-9);
        EXPECT_NEAR(zone(fuse)->y, p.y, 1e-9);
    }
};

TEST_F(FuseBoxTest, ANewGameLightsTheLampsOfItsSocketsAndColourBlindModeSwapsTheFuses) {
    struct Case {
        const char* cb;
        const char* red;
    };
    for (const Case& c : {Case{"off", "scene125_fuse_red.png"}, Case{"on", "scene125_fuse_red_cb.png"}}) {
        SCOPED_TRACE(c.cb);
        writeNewGame();
        enter({{"cb", c.cb}});
        EXPECT_EQ(sockets(), "863");
        EXPECT_EQ(lit(), (std::vector<int>{5, 6, 9, 10, 11, 12}));
        const auto red = std::dynamic_pointer_cast<engine::Image>(objectById(view(), "tunnelfusebox1_img"));
        ASSERT_TRUE(red);
        EXPECT_EQ(red->file, c.red);
        const auto lamp = std::dynamic_pointer_cast<engine::Image>(objectById(view(), "light5"));
        ASSERT_TRUE(lamp);
        EXPECT_EQ(lamp->file, "scene125_light5.png");  // the lamps have no variant
        expectOn(1, 8);
        expectOn(3, 3);
        leaveScreen();
    }
}

TEST_F(FuseBoxTest, DraggingTheFusesIntoTheirSocketsSwitchesThePowerOnForGood) {
    enter();
    drag(1, socket(4));
    drag(2, socket(8));
    EXPECT_EQ(state("tunnelfusebox"), "off");
    drag(3, socket(6));
    EXPECT_EQ(sockets(), "486");
    EXPECT_EQ(state("tunnelfusebox"), "on");
    EXPECT_EQ(played("BreakerLightsSmall"), 1u);
    EXPECT_EQ(played("SymbolPuzzleTick"), 3u);
    EXPECT_EQ(lit(), (std::vector<int>{6, 7, 9, 10, 11, 12}));
    // Now a touch only speaks; the fuse stays.
    drag(3, socket(0));
    EXPECT_EQ(sockets(), "486");
    expectOn(3, 6);
    EXPECT_NE(mainText().find("The fuses are already in the correct position"), std::string::npos);
    EXPECT_EQ(played("SymbolPuzzleTick"), 3u);
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "125");  // the box never leaves by itself
    // Back again later: still on, still only the line.
    move(125, 120);
    harness->advance(600);
    move(120, 125);
    harness->advance(600);
    expectOn(1, 4);
    drag(1, socket(0));
    EXPECT_EQ(sockets(), "486");
}

TEST_F(FuseBoxTest, ALetGoFuseLandsOnTheNearestFreeSocket) {
    struct Case {
        int fuse;
        engine::Point (*to)();
        int lands;
    };
    const Case cases[] = {
        {1, [] { return socket(6); }, 7},                     // yellow holds 6: the nearest free is 7
        {1, [] { return socket(3); }, 0},                     // green holds 3: 0 above is nearer than 4
        {2, [] { return engine::Point{0, 0}; }, 0},           // far off the grid: still a socket
        {3, [] { return socket(3); }, 3},                     // a tap: back to its own socket
        {1, [] { return engine::Point{socket(8).x + 5000, socket(8).y}; }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lands);
        writeNewGame();
        enter();
        drag(c.fuse, c.to());
        EXPECT_EQ(state("tunnelfusebox" + std::to_string(c.fuse)), std::to_string(c.lands));
        expectOn(c.fuse, c.lands);
        EXPECT_EQ(played("SymbolPuzzleTick"), 1u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

TEST_F(FuseBoxTest, OnlyTheExactArrangementSwitchesThePowerOn) {
    enter({{"tunnelfusebox1", "6"}, {"tunnelfusebox2", "8"}, {"tunnelfusebox3", "5"}});
    drag(3, socket(4));  // the target's lamps, with red and green swapped
    EXPECT_EQ(lit(), (std::vector<int>{6, 7, 9, 10, 11, 12}));
    EXPECT_EQ(state("tunnelfusebox"), "off");
    EXPECT_EQ(played("BreakerLightsSmall"), 0u);
}

TEST_F(FuseBoxTest, TheAutoCompletePutsTheFusesInPlaceAndStaysOnScreen) {
    enter({{"cb", "on"}});
    auto puzzle = screenview::puzzleAt(125);
    puzzle->autoComplete();
    EXPECT_EQ(sockets(), "486");
    EXPECT_EQ(state("tunnelfusebox"), "on");
    EXPECT_EQ(fileCopy().value("tunnelfusebox", ""), "on");  // this write saved the store
    EXPECT_EQ(played("BreakerLightsSmall"), 1u);
    expectOn(2, 8);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Image>(objectById(view(), "tunnelfusebox2_img"))->file,
              "scene125_fuse_yellow_cb.png");
    EXPECT_EQ(lit(), (std::vector<int>{6, 7, 9, 10, 11, 12}));
    puzzle->autoComplete();
    EXPECT_EQ(played("BreakerLightsSmall"), 1u);
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "125");
}

TEST_F(FuseBoxTest, AFuseBesideItsTargetOrTurnedAwayFromATakenTargetLeavesThePowerOff) {
    struct Case {
        const char* start;  // the sockets of red, yellow and green
        int fuse;
        int to;  // the socket it is let go on
        const char* sockets;
        const char* power;
    };
    const Case cases[] = {
        {"086", 1, 4, "486", "on"},
        // One fuse in a socket beside its target, the other two right.
        {"086", 1, 3, "386", "off"},
        {"086", 1, 5, "586", "off"},
        {"086", 1, 1, "186", "off"},
        {"086", 1, 7, "786", "off"},
        {"416", 2, 7, "476", "off"},
        {"416", 2, 5, "456", "off"},
        {"480", 3, 7, "487", "off"},
        {"480", 3, 3, "483", "off"},
        {"480", 3, 5, "485", "off"},
        // Red let go on its target while green holds it: the nearest free socket, 1 above it.
        {"084", 1, 4, "184", "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ": fuse " + std::to_string(c.fuse) + " to " +
                     std::to_string(c.to));
        writeNewGame();
        enter(numberedStates("tunnelfusebox", c.start));
        drag(c.fuse, socket(c.to));
        EXPECT_EQ(sockets(), c.sockets);
        EXPECT_EQ(state("tunnelfusebox"), c.power);
        EXPECT_EQ(played("BreakerLightsSmall"), std::string(c.power) == "on" ? 1u : 0u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

}  // namespace
