// Location 192's gondola winch: the placed crank moves the marker between its limits, leaving turns
// the marker into the gondola's position, the crank clicks every 40 degrees and is shaded by its angle,
// and a stored pose is restored within the limits.
#include <cmath>
#include <numbers>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

// Degrees of crank turn for the whole travel between the limits.
constexpr double kFullTravel = (0.7642 - 0.54456) / (0.00012 * 0.9998000099990001);

class GondolaCrankTest : public LocationsTest {
protected:
    GondolaCrankTest() {
        stopEngine();
        addAsset("sounds/MetalClicks.mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(192, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(192)->view(); }
    double alpha(const std::string& id) { return objectById(view(), id)->alpha; }
    double rotation() { return objectById(view(), "scene192_winch_rect")->rotation; }
    double markerY() { return objectById(view(), "dial")->y; }
    double topLimit() { return playAreaPoint(0, 0.54456).y; }
    double bottomLimit() { return playAreaPoint(0, 0.7642).y; }
    double share() { return (markerY() - topLimit()) / (bottomLimit() - topLimit()); }

    // One finger on the handle, 100 units out along the crank, turned by `degrees` (positive clockwise
    // on screen) in steps of `step` degrees.
    void crank(double degrees, double step = 5) {
        const auto c = playAreaPoint(0.505806, 0.500934);
        double a = rotation();
        auto at = [&](double deg) {
            const double rad = deg * std::numbers::pi / 180;
            return engine::Point{c.x + 100 * std::cos(rad), c.y + 100 * std::sin(rad)};
        };
        harness->touch(0, engine::Phase::Began, at(a).x, at(a).y);
        const int steps = static_cast<int>(std::round(std::abs(degrees) / step));
        for (int i = 0; i < steps; ++i) {
            a += degrees > 0 ? step : -step;
            harness->touch(0, engine::Phase::Moved, at(a).x, at(a).y);
            harness->advance(16);
        }
        harness->touch(0, engine::Phase::Ended, at(a).x, at(a).y);
        freeEffectChannels();
    }
    void leave() {
        move(192, 190);
        harness->advance(600);
    }
};

TEST_F(GondolaCrankTest, WithoutTheCrankNothingTurnsUntilItIsPlaced) {
    enter();
    for (const char* id :
         {"scene192_winch_base", "scene192_winch1", "scene192_winch2", "scene192_winch3", "scene192_winch4"})
        EXPECT_EQ(alpha(id), 0) << id;
    crank(90);
    EXPECT_EQ(rotation(), 0);
    EXPECT_NEAR(share(), 0.35, 1e-9);

    screenview::setState("crank", "placed");
    screenview::puzzleAt(192)->scene192PlaceCrank();
    EXPECT_EQ(alpha("scene192_winch_base"), 1);
    EXPECT_EQ(alpha("scene192_winch1"), 1);  // the shading for 0 degrees
    crank(90);
    EXPECT_GT(share(), 0.35);
    leave();
    EXPECT_EQ(state("gondala_rot"), "90");
}

TEST_F(GondolaCrankTest, LeavingTurnsTheMarkerIntoTheGondolaPosition) {
    struct Case {
        double turn;  // degrees clockwise from the starting place
        const char* position;
    };
    // The starting place is 0.35 of the travel; "3" lies past 0.65 and "4" past 0.95.
    const Case cases[] = {{0, "2"},
                          {-0.2 * kFullTravel, "1"},
                          {0.25 * kFullTravel, "2"},
                          {0.35 * kFullTravel, "3"},
                          {0.55 * kFullTravel, "3"},
                          {0.63 * kFullTravel, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        writeNewGame();
        enter({{"crank", "placed"}});
        crank(c.turn);
        const double y = markerY();
        EXPECT_EQ(state("gondala_pos"), "2");  // only leaving writes it
        leave();
        EXPECT_EQ(state("gondala_pos"), c.position);
        EXPECT_EQ(std::stod(state("gondala_abspos")), y);  // unrounded, and restored as written
        leaveScreen();
        enter({{"crank", "placed"}});
        EXPECT_EQ(markerY(), y);
        leaveScreen();
    }
}

TEST_F(GondolaCrankTest, TheLimitsStopTheCrankAndTheWinchOfTheStorageRoomIsLeftAlone) {
    enter({{"crank", "placed"}});
    crank(kFullTravel);
    EXPECT_EQ(markerY(), bottomLimit());
    const double stopped = rotation();
    const auto clicks = played("MetalClicks");
    crank(90);  // past the limit: the crank does not turn and does not click
    EXPECT_EQ(rotation(), stopped);
    EXPECT_EQ(played("MetalClicks"), clicks);
    const std::string said = mainText();
    harness->advance(3500);
    EXPECT_EQ(state("winchfirst"), "no");
    EXPECT_EQ(mainText(), said);
    crank(-90);  // counter-clockwise moves it back
    EXPECT_LT(markerY(), bottomLimit());
    leave();
    EXPECT_EQ(state("gondala_pos"), "4");
    leaveScreen();

    writeNewGame();
    enter({{"crank", "placed"}});
    crank(-kFullTravel);
    EXPECT_EQ(markerY(), topLimit());
    leave();
    EXPECT_EQ(state("gondala_pos"), "1");
}

TEST_F(GondolaCrankTest, ClicksEveryFortyDegreesAndIgnoresJumps) {
    enter({{"crank", "placed"}});
    crank(85);
    EXPECT_EQ(played("MetalClicks"), 2u);
    crank(35);  // the count starts again at every press
    EXPECT_EQ(played("MetalClicks"), 2u);
    // Across the finger angle's seam (180 degrees) the turn counts as it is: no extra click.
    crank(70, 10);
    EXPECT_EQ(played("MetalClicks"), 3u);

    // A jump of more than 45 degrees between two moves leaves crank and marker; the drag goes on
    // once the finger is back near the handle.
    const double r = rotation(), y = markerY();
    const auto c = playAreaPoint(0.505806, 0.500934);
    auto at = [&](double deg) {
        const double rad = deg * std::numbers::pi / 180;
        return engine::Point{c.x + 100 * std::cos(rad), c.y + 100 * std::sin(rad)};
    };
    harness->touch(0, engine::Phase::Began, at(r).x, at(r).y);
    harness->touch(0, engine::Phase::Moved, at(r + 60).x, at(r + 60).y);
    EXPECT_EQ(rotation(), r);
    EXPECT_EQ(markerY(), y);
    harness->touch(0, engine::Phase::Moved, at(r + 5).x, at(r + 5).y);
    EXPECT_NEAR(rotation(), r + 5, 1e-9);
    EXPECT_GT(markerY(), y);
    harness->touch(0, engine::Phase::Ended, at(r + 5).x, at(r + 5).y);
    EXPECT_TRUE(engine::stage().multitouch());
}

TEST_F(GondolaCrankTest, AStoredPoseIsRestoredShadedAndWithinTheLimits) {
    struct Case {
        const char* rot;
        double rotation;
        const char* stored;     // what leaving at once writes
        double a1, a2, a3, a4;  // shading images 1 to 4
    };
    const Case cases[] = {
        {"nil", 0, "0", 1, 0, 0, 0},
        {"123.7", 123.7, "123", 0, 0, 0.30, 0.70},
        {"-90", -90, "-90", 0, 1, 0, 0},
        {"-10.5", -10.5, "-11", 0.97, 0.03, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        writeNewGame();
        enter({{"crank", "placed"}, {"gondala_rot", c.rot}});
        EXPECT_NEAR(rotation(), c.rotation, 1e-9);
        const double expected[] = {c.a1, c.a2, c.a3, c.a4};
        for (int k = 1; k <= 4; ++k) {
            const std::string id = "scene192_winch" + std::to_string(k);
            EXPECT_NEAR(objectById(view(), id)->rotation, c.rotation, 1e-9);
            EXPECT_NEAR(alpha(id), expected[k - 1], 0.01) << id;
        }
        leave();
        EXPECT_EQ(state("gondala_rot"), c.stored);
        leaveScreen();
    }
    // A marker kept on a screen of another size, or damaged, is brought within the limits.
    const struct {
        const char* stored;
        double share;
    } places[] = {{"99999", 1}, {"-50", 0}, {"abc", 0.35}, {"nil", 0.35}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.stored);
        writeNewGame();
        enter({{"crank", "placed"}, {"gondala_abspos", p.stored}});
        EXPECT_NEAR(share(), p.share, 1e-9);
        crank(p.share == 1 ? -45 : 45);  // and the crank turns away from the limit at once
        EXPECT_NE(share(), p.share);
        leaveScreen();
    }
}

TEST_F(GondolaCrankTest, APositionIsGivenOnlyOnceTheMarkerIsPastItsThreshold) {
    const struct {
        double share;  // of the travel, from the top limit
        const char* position;
    } cases[] = {{0.298, "1"}, {0.302, "2"}, {0.648, "2"}, {0.652, "3"}, {0.948, "3"}, {0.952, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        writeNewGame();
        enter({{"crank", "placed"}});
        const double turn = (c.share - 0.35) * kFullTravel;  // from the starting place
        crank(turn, std::abs(turn) / std::ceil(std::abs(turn) / 5));
        EXPECT_NEAR(share(), c.share, 1e-6);
        leave();
        EXPECT_EQ(state("gondala_pos"), c.position);
        leaveScreen();
    }
}

}  // namespace
