// Location 107's memory lock and traffic light, played by presses on the virtual clock.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

// Drives the panel through simulated touches and judges it by the alpha of its lamps, the sounds
// counted and the stored "mempuzzle" value, which goes from "0" to "3" as stages are solved. The
// fixture restarts the engine with its own sounds, and its helpers turn lamp numbers into touches
// at the centre of the matching objects. Time passes only when a test advances the harness, so
// playback is checked to the millisecond. Tests that loop over cases begin each with a new game
// and leave the screen at its end, so no entry or stage carries over.
class MemoryLockTest : public LocationsTest {
protected:
    // On an asset folder of its own with the sounds listened for.
    MemoryLockTest() {
        stopEngine();
        // The files are added while the engine is stopped, so they are in place before it starts
        // with this config.
        for (const char* s : {"EncryptionComplete", "light_flicker_4", "PuzzleButton4_1", "PuzzleButton4_2"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }

    void enter(const StateList& states = {}) {
        enterAt(107, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(107)->view(); }
    double alpha(const std::string& id) {
        const auto o = objectById(view(), id);
        // A missing object gives -1, which matches none of the alphas expected here, so it can't
        // pass for a dark lamp.
        return o ? o->alpha : -1;
    }
    engine::Point centre(const std::string& id) {
        // The object must exist: the lookup is dereferenced unchecked.
        const auto b = objectById(view(), id)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void pressAndRelease(const std::string& id) {
        const auto p = centre(id);
        harness->touch(0, engine::Phase::Began, p.x, p.y);
        harness->touch(0, engine::Phase::Ended, p.x, p.y);
        freeEffectChannels();
    }
    void pressLamps(const std::vector<int>& lamps) {
        for (int k : lamps) pressAndRelease("presslight" + std::to_string(k));
    }
    void pressButton() { pressAndRelease("button"); }
    // The lit lamp of the four (0 when none is lit).
    int litLamp() {
        int lit = 0;
        for (int k = 1; k <= 4; ++k) {
            // A second lit lamp turns the result into -1 and a third leaves it there, so equality
            // with a lamp number also shows that no other lamp is lit.
            if (alpha("presslight" + std::to_string(k) + "_img") == 1) lit = lit ? -1 : k;
        }
        return lit;
    }
    std::vector<double> stageLamps() { return {alpha("pzlight1"), alpha("pzlight2"), alpha("pzlight3")}; }
    std::vector<double> trafficLight() {
        return {alpha("greenlight"), alpha("yellowlight"), alpha("redlight")};
    }
};

TEST_F(MemoryLockTest, ThreeStagesRepeatedInTurnSolveTheLockAndTheTrafficLightStarts) {
    engine::wallClock().set(22 * 1000 + 13);  // red for the first 9 s
    enter();
    EXPECT_EQ(stageLamps(), (std::vector<double>{0, 0, 0}));
    pressLamps({1, 2, 4, 2, 4});
    EXPECT_EQ(state("mempuzzle"), "1");
    EXPECT_EQ(stageLamps(), (std::vector<double>{1, 0, 0}));
    pressLamps({1, 4, 1, 3, 2, 4});
    EXPECT_EQ(state("mempuzzle"), "2");
    EXPECT_EQ(played("EncryptionComplete"), 0u);
    // Autosave is off while the panel is shown: the stages wait in memory, the solve does not.
    EXPECT_EQ(fileCopy().value("mempuzzle", ""), "0");
    pressLamps({3, 4, 1, 2, 4, 1});
    // Six of the last stage's seven lamps are in, and the traffic light stays dark until the
    // seventh.
    EXPECT_EQ(trafficLight(), (std::vector<double>{0, 0, 0}));
    pressLamps({3});
    EXPECT_EQ(state("mempuzzle"), "3");
    EXPECT_EQ(played("EncryptionComplete"), 1u);
    EXPECT_EQ(stageLamps(), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(trafficLight(), (std::vector<double>{0, 0, 0.8}));
    EXPECT_EQ(fileCopy().value("mempuzzle", ""), "3");
    EXPECT_EQ(prefCopy().value("mempuzzle", ""), "3");
    harness->advance(10000);
    EXPECT_EQ(state("scene"), "107");  // the player stays at the panel
    // Solved, a press still lights and sounds its lamp but changes nothing.
    const auto flickers = played("light_flicker_4");
    // Touched by hand instead of through pressAndRelease, because the lamp is lit only while the
    // finger is down and has to be read between the two phases.
    const auto p = centre("presslight2");
    harness->touch(0, engine::Phase::Began, p.x, p.y);
    EXPECT_EQ(litLamp(), 2);
    EXPECT_EQ(played("light_flicker_4"), flickers + 1);
    harness->touch(0, engine::Phase::Ended, p.x, p.y);
    EXPECT_EQ(litLamp(), 0);
    EXPECT_EQ(state("mempuzzle"), "3");
}

TEST_F(MemoryLockTest, WrongPressesFollowTheResetRule) {
    struct Case {
        std::vector<int> presses;
        bool pressButtonAfterFirst;
        const char* stageAfter;
    };
    // The first stage is 1, 2, 4, 2, 4. In the second case the wrong 1 clears the entry without
    // counting as its new start, so the following 2, 4, 2, 4 finds nothing to continue; the third
    // case presses 1 once more and succeeds.
    const Case cases[] = {
        {{1, 3, 2, 4, 2, 4}, false, "1"},     // a wrong press after one correct one is ignored
        {{1, 2, 1, 2, 4, 2, 4}, false, "0"},  // after two it empties the entry: 1 must come again
        {{1, 2, 1, 1, 2, 4, 2, 4}, false, "1"},
        {{2, 4, 2, 4}, true, "1"},  // the button keeps a single entered lamp: 2 comes next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        writeNewGame();
        enter();
        auto presses = c.presses;
        if (c.pressButtonAfterFirst) {
            pressLamps({1});
            pressButton();
            // Waits out the whole playback, 300 ms of delay and five lamps of 800 ms, since lamp
            // presses are ignored until it ends.
            harness->advance(300 + 5 * 800 + 1);
        }
        pressLamps(presses);
        EXPECT_EQ(state("mempuzzle"), c.stageAfter);
        leaveScreen();
    }
}

TEST_F(MemoryLockTest, TheButtonPlaysTheStageAndLampsWaitMeanwhile) {
    enter({{"mempuzzle", "1"}});
    EXPECT_EQ(stageLamps(), (std::vector<double>{1, 0, 0}));
    const auto p = centre("button");
    harness->touch(0, engine::Phase::Began, p.x, p.y);
    EXPECT_EQ(alpha("buttonpress"), 1);
    EXPECT_EQ(played("PuzzleButton4_1"), 1u);
    harness->touch(0, engine::Phase::Ended, p.x, p.y);
    EXPECT_EQ(alpha("buttonpress"), 0);
    EXPECT_EQ(played("PuzzleButton4_2"), 1u);
    // Stage "1": 1, 4, 1, 3, 2, 4, each lamp for 800 ms from 300 ms after the release.
    std::vector<int> shown;
    harness->advance(299);
    EXPECT_EQ(litLamp(), 0);
    // Samples fall at 300, 1100, 1900, 2700, 3500 and 4300 ms after the release, the moment each
    // lamp comes on.
    for (int step = 0; step < 6; ++step) {
        harness->advance(step == 0 ? 1 : 800);
        shown.push_back(litLamp());
        pressLamps({1, 4});  // ignored during the playback
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 1, 3, 2, 4}));
    EXPECT_EQ(state("mempuzzle"), "1");
    pressButton();  // the button too
    harness->advance(799);
    // 4300 + 799 = 5099 ms, the last millisecond of the sixth lamp. Neither the ignored release of
    // lamp 4 nor the second button press has cut it short or restarted the sequence.
    EXPECT_EQ(litLamp(), 4);
    harness->advance(1);
    EXPECT_EQ(litLamp(), 0);
    pressLamps({1, 4, 1, 3, 2, 4});
    EXPECT_EQ(state("mempuzzle"), "2");
}

TEST_F(MemoryLockTest, LeavingDuringAPlaybackShowsNoFurtherLamp) {
    enter();
    pressButton();
    harness->advance(100);
    const auto g = view();
    std::vector<engine::ObjectRef> lit;
    // The references are taken before the scene is cleared, so the lamps can still be read once
    // their group is removed.
    for (int k = 1; k <= 4; ++k) lit.push_back(objectById(g, "presslight" + std::to_string(k) + "_img"));
    screenview::screen().busy = true;
    screenview::clearScene(107);
    EXPECT_TRUE(data().isAutosaveEnabled());
    // The playback was left 100 ms in, so its first two lamps would have come on 200 and 1000 ms
    // from here; ten steps of 100 ms cover both.
    for (int i = 0; i < 10; ++i) {
        harness->advance(100);
        for (const auto& l : lit) {
            ASSERT_TRUE(l);
            EXPECT_NE(l->alpha, 1);
        }
    }
    EXPECT_TRUE(g->isRemoved());
}

TEST_F(MemoryLockTest, TheTrafficLightFollowsTheWallClock) {
    struct Case {
        double epochSeconds;
        std::vector<double> first, after4s;
    };
    // The cycle lasts 22 s, so 22 * 100 begins one and the number added is the place within it.
    // For instance 7 + 4 = 11 is already yellow, and 20 + 4 = 24 wraps round to 2, green again.
    const Case cases[] = {
        {22 * 100 + 0, {0.8, 0, 0}, {0.8, 0, 0}},   // green 0-8
        {22 * 100 + 7, {0.8, 0, 0}, {0, 0.8, 0}},   // green, then yellow at 11
        {22 * 100 + 12, {0, 0.8, 0}, {0, 0, 0.8}},  // yellow, then red at 16
        {22 * 100 + 20, {0, 0, 0.8}, {0.8, 0, 0}},  // red, then green at 24 = 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epochSeconds);
        writeNewGame();
        engine::wallClock().set(c.epochSeconds);
        enterAt(107, {{"mempuzzle", "3"}});  // built at once, before the screen's curtain lifts
        EXPECT_EQ(view()->fields.number("time", -1), c.epochSeconds);
        EXPECT_EQ(stageLamps(), (std::vector<double>{1, 1, 1}));
        EXPECT_EQ(trafficLight(), c.first);
        harness->advance(4000);
        EXPECT_EQ(trafficLight(), c.after4s);
        leaveScreen();
    }
}

TEST_F(MemoryLockTest, TheAutoCompleteSolvesAtOnceButNeverDuringAPlayback) {
    enter();
    auto puzzle = screenview::puzzleAt(107);
    pressButton();
    harness->advance(100);  // the first lamp still waits: the playback counts as running
    puzzle->autoComplete();
    EXPECT_EQ(state("mempuzzle"), "0");
    // With the 100 ms before, this makes 4400 ms, past the playback's end at 4300.
    harness->advance(300 + 5 * 800);
    puzzle->autoComplete();
    EXPECT_EQ(state("mempuzzle"), "3");
    EXPECT_EQ(played("EncryptionComplete"), 1u);
    EXPECT_EQ(stageLamps(), (std::vector<double>{1, 1, 1}));
    // The wall clock isn't set in this test, so which colour is lit is left open and only a dark
    // light fails.
    EXPECT_NE(trafficLight(), (std::vector<double>{0, 0, 0}));
    puzzle->autoComplete();  // already solved: nothing more
    EXPECT_EQ(played("EncryptionComplete"), 1u);
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "107");
}

TEST_F(MemoryLockTest, ColourBlindModeUsesItsOwnTrafficLampsAndTheSignSpeaks) {
    enter({{"cb", "on"}});
    EXPECT_TRUE(objectById(view(), "cb_trafficlight"));
    const auto green = std::dynamic_pointer_cast<engine::Image>(objectById(view(), "greenlight"));
    ASSERT_TRUE(green);
    // The object keeps the id "greenlight" in both modes, so only the image file tells which lamp
    // was used.
    EXPECT_EQ(green->file, "scene107_greenlight_cb.png");
    const auto sign = engine::stage().findByHandler("scene107Sign");
    ASSERT_FALSE(sign.empty());
    const auto b = sign.front()->contentBounds();
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_NE(mainText().find("\"Sequence\""), std::string::npos);
}

}  // namespace
