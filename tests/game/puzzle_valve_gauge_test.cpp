// Location 80's valve board: the valves, the weighted sum in "valvesum", the gauge's needle, the
// defect line of the broken valve, the step hint and the settings one valve off the door's, on the
// virtual clock.
#include <algorithm>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

double angleOf(double sum) { return -136 + sum * 272.0 / 12; }

class ValveGaugeTest : public LocationsTest {
protected:
    ValveGaugeTest() {
        stopEngine();
        for (const char* s : {"ValveTurn", "ValveSteam"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(80, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(80)->view(); }
    double needle() { return objectById(view(), "scene80_dial")->rotation; }
    void tapValve(int k) {
        const auto b = objectById(view(), "valve" + std::to_string(k))->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        freeEffectChannels();
    }
    std::string valves() {
        std::string v;
        for (int k = 1; k <= 4; ++k) v += state("valve" + std::to_string(k));
        return v;
    }
    // Which of valve k's two pictures shows: 1 or 2 (0 when neither or both).
    int shown(int k) {
        const auto one = objectById(view(), "scene80_valve" + std::to_string(k) + "_1");
        const auto two = objectById(view(), "scene80_valve" + std::to_string(k) + "_2");
        const auto plate = objectById(view(), "scene80_num" + std::to_string(k) + "_1");
        if (!one || !two || !plate || plate->alpha != one->alpha) return 0;
        return one->alpha == 1 && two->alpha == 0 ? 1 : one->alpha == 0 && two->alpha == 1 ? 2 : 0;
    }
};

TEST_F(ValveGaugeTest, ANewGameShowsItsValvesAndTheNeedleAtTen) {
    enter();
    EXPECT_EQ(valves(), "1211");
    EXPECT_EQ((std::vector<int>{shown(1), shown(2), shown(3), shown(4)}), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_NEAR(needle(), angleOf(10), 1e-9);
    EXPECT_EQ(objectById(view(), "scene80_dial")->alpha, 0.75);
}

TEST_F(ValveGaugeTest, EachTurnWritesTheSumAndTurnsTheNeedle) {
    struct Turn {
        int valve;
        const char* sum;
        bool steam;
    };
    // Pipe mended, from a new game's 1, 2, 1, 1 (sum 3 + 3 - 1 + 4 = 9).
    const Turn turns[] = {{1, "2", true}, {2, "1", true}, {4, "0", true}, {3, "2", true}, {3, "0", true}};
    enter({{"brokenpipe", "fixed"}});
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.valve);
        const auto steam = played("ValveSteam");
        tapValve(t.valve);
        EXPECT_EQ(state("valvesum"), t.sum);
        EXPECT_EQ(played("ValveSteam"), steam + (t.steam ? 1 : 0));
        harness->advance(3000);
        EXPECT_NEAR(needle(), angleOf(std::stod(t.sum)), 1e-9);
    }
    EXPECT_EQ(played("ValveTurn"), 5u);
    EXPECT_EQ(valves(), "2112");
    // Autosave is off while the board is shown: the turns wait in memory.
    EXPECT_EQ(fileCopy().value("valvesum", ""), "10");
}

TEST_F(ValveGaugeTest, TheNeedleTurnsTenMillisecondsADegreeAndTurnsAreSpaced) {
    enter({{"brokenpipe", "fixed"}, {"valvesum", "10"}});  // the keys give 9 once the pipe counts
    EXPECT_NEAR(needle(), angleOf(10), 1e-9);              // the stored sum sets the needle
    tapValve(2);                                           // to 8: from 10 two units, 45.3 degrees
    EXPECT_EQ(state("valvesum"), "8");
    tapValve(1);  // within 150 ms: ignored
    EXPECT_EQ(state("valve1"), "1");
    harness->advance(227);
    EXPECT_NEAR(needle(), angleOf(9), 0.1);
    harness->advance(227);
    EXPECT_NEAR(needle(), angleOf(8), 1e-9);
    tapValve(1);  // now taken: to 1
    EXPECT_EQ(state("valvesum"), "1");
}

TEST_F(ValveGaugeTest, BeforeThePipeIsMendedTheBrokenValveChangesNothingAndSaysSoOnce) {
    enter();
    const double before = needle();
    tapValve(3);
    EXPECT_EQ(state("valve3"), "2");
    EXPECT_EQ(shown(3), 2);
    EXPECT_EQ(state("valvesum"), "10");
    EXPECT_EQ(played("ValveSteam"), 0u);
    EXPECT_EQ(state("valvefirst"), "yes");
    harness->advance(2499);
    EXPECT_EQ(mainText().find("defective"), std::string::npos);
    harness->advance(1);
    EXPECT_NE(mainText().find("One of the valve's are defective"), std::string::npos);
    EXPECT_EQ(needle(), before);
    harness->advance(6000);  // the line has faded
    for (const auto& t : {screenview::screen().mainLabel.line, screenview::screen().mainLabel.smallLine})
        t->setText("");
    tapValve(3);
    harness->advance(3000);
    EXPECT_EQ(mainText().find("defective"), std::string::npos);
}

// The door at 82 opens on the sum of "1", "1", "1", "2" with the pipe mended: the last turn leaving any valve
// a position off that setting, or the broken valve not yet counted, gives a sum outside 5 to 7, and the
// pad keeps the door shut.
TEST_F(ValveGaugeTest, OnlyTheOpeningSettingWithThePipeMendedOpensTheDoor) {
    struct Row {
        const char* what;
        const char* pipe;    // "brokenpipe"
        const char* valves;  // valves 1 to 4 before the last turn
        int turned;
        const char* sum;
        bool opens;
    };
    const Row rows[] = {
        {"the opening setting", "fixed", "2112", 1, "7", true},
        {"valve 1 a position off", "fixed", "1112", 1, "0", false},
        {"valve 2 a position off", "fixed", "1112", 2, "8", false},
        {"valve 3 a position off", "fixed", "1112", 3, "9", false},
        {"valve 4 a position off", "fixed", "1112", 4, "8", false},
        {"the opening setting with the pipe still broken", "on", "1122", 3, "8", false},
        {"the opening setting with the broken pipe taken off", "off", "1122", 3, "8", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        StateList states = {{"brokenpipe", r.pipe}, {"valvefirst", "yes"}};
        for (int k = 1; k <= 4; ++k)
            states.push_back({"valve" + std::to_string(k), std::string(1, r.valves[k - 1])});
        enter(states);
        tapValve(r.turned);
        EXPECT_EQ(state("valvesum"), r.sum);
        harness->advance(200);
        // At the door: its pad reads the sum.
        move(80, 82);
        harness->advance(600);
        const auto pads = hotSpots(screenview::locationGroup(82));
        const auto pad = std::find_if(pads.begin(), pads.end(), [](const engine::ObjectRef& o) {
            return handlerOf(o) == "scene82ControlPad";
        });
        ASSERT_NE(pad, pads.end());
        const auto b = (*pad)->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        EXPECT_EQ(state("slidingdoor"), r.opens ? "open" : "closed");
        leaveScreen();
        harness->advance(5000);
    }
}

TEST_F(ValveGaugeTest, TheStepHintTurnsTheValvesToTheOpeningSettingInOrder) {
    enter({{"brokenpipe", "fixed"}, {"valve1", "2"}, {"valve2", "2"}, {"valve3", "2"}, {"valve4", "1"}});
    auto puzzle = screenview::puzzleAt(80);
    const std::vector<std::string> expected = {"1221", "1121", "1111", "1112", "1112"};
    for (const auto& e : expected) {
        puzzle->getHint();
        EXPECT_EQ(valves(), e);
        puzzle->getHint();  // inside the valve lock: nothing
        EXPECT_EQ(valves(), e);
        freeEffectChannels();
        harness->advance(200);
    }
    EXPECT_EQ(state("valvesum"), "7");
    EXPECT_EQ(state("valvefirst"), "no");  // the hint never speaks of the defect
}

}  // namespace
