// The six dial code locks (32, 117, 146, 221, 222, 256): each opened from a new game's dials by taps,
// their turns, wraps and auto-completes, on the virtual clock.
#include <algorithm>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

// One row of the lock table. keys, newGame and target run in parallel, so index k means the same
// dial in all three, while order is the sequence of values that taps step through. goBackMs counts
// from the solve, which itself comes solvesAfterMs after the last tap.
struct Lock {
    int location;
    std::vector<std::string> keys;
    std::vector<std::string> order;
    std::vector<std::string> newGame, target;
    const char* solvedKey;
    const char* parent;
    double goBackMs;
    double solvesAfterMs;  // from the tap that reaches the code
};

// Has to stand above kLocks, whose initialiser copies it: globals in one source file are
// initialised from top to bottom.
const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const Lock kLocks[] = {
    {117,
     {"buggy1", "buggy2", "buggy3", "buggy4", "buggy5"},
     {"1", "2", "3", "4", "5", "6"},
     {"4", "2", "1", "6", "5"},
     {"1", "1", "1", "1", "1"},
     "cabincabinet",
     "115",
     2000,
     0},
    {146,
     {"sewerdoor_dial1", "sewerdoor_dial2", "sewerdoor_dial3", "sewerdoor_dial4", "sewerdoor_dial5"},
     {"hex", "house", "diamond", "rect", "triangle"},
     {"triangle", "diamond", "hex", "house", "rect"},
     {"house", "rect", "triangle", "diamond", "hex"},
     "sewer_arrowdoor",
     "147",
     2000,
     0},
    {222,
     {"medcab_1", "medcab_2", "medcab_3", "medcab_4"},
     kDigits,
     {"2", "2", "8", "6"},
     {"3", "9", "1", "4"},
     "medicalcabinet",
     "218",
     2200,
     0},
    {32,
     {"lockerdial_1", "lockerdial_2", "lockerdial_3", "lockerdial_4"},
     kDigits,
     {"4", "1", "2", "9"},
     {"4", "3", "1", "6"},
     "woodrm_locker",
     "31",
     2000,
     250},
    {256,
     {"exclid1", "exclid2", "exclid3", "exclid4", "exclid5", "exclid6"},
     {"1", "2", "3", "4", "5", "6"},
     {"2", "3", "6", "1", "5", "6"},
     {"5", "2", "4", "4", "1", "3"},
     "excavatorlid",
     "255",
     2000,
     250},
    {221,
     {"bunkersymbol_1", "bunkersymbol_2", "bunkersymbol_3", "bunkersymbol_4", "bunkersymbol_5",
      "bunkersymbol_6"},
     {"1", "2", "3", "4", "5"},
     {"5", "2", "2", "5", "3", "1"},
     {"4", "1", "3", "1", "4", "2"},
     "bunkersymboldoor",
     "220",
     2200,
     0},
};
// Advancing by this much after a tap lets the dial come to rest, since a dial that is still
// turning ignores taps. It also outlasts the 250 ms that locations 32 and 256 need before they
// solve.
constexpr double kLongestTurnMs = 400;

// Counts forward steps only, because a tap never turns a dial back. Adding n before the remainder
// keeps a wrapped distance from going negative: from "4" to "1" among six values is (0 - 3 + 6) %
// 6 = 3 taps, and equal values give 0. Both values must be in order; a missing one is not reported
// but counts as position n, which acts like the first value.
int tapsBetween(const std::vector<std::string>& order, const std::string& from, const std::string& to) {
    const auto at = [&](const std::string& v) {
        return std::find(order.begin(), order.end(), v) - order.begin();
    };
    const auto n = static_cast<long>(order.size());
    return static_cast<int>((at(to) - at(from) + n) % n);
}

// A dial's state key is also the id of its object in the puzzle's view, so one string serves both
// to tap the dial and to read its value.
class DialLocksTest : public LocationsTest {
protected:
    void enter(int location, const StateList& states = {}) {
        enterAt(location, states);
        settle();
    }
    engine::GroupRef view(int location) { return screenview::puzzleAt(location)->view(); }
    // Looks the dial up anew for each tap, since a turn may replace objects in the view. The
    // ASSERT leaves only this helper; the calling test carries on after a failure.
    void tapDial(int location, const std::string& key) {
        const auto o = objectById(view(location), key);
        ASSERT_TRUE(o) << key;
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
};

TEST_F(DialLocksTest, EachLockOpensFromANewGameByTapsAndGoesBackAfterItsDelay) {
    for (const Lock& lock : kLocks) {
        SCOPED_TRACE(lock.location);
        writeNewGame();
        enter(lock.location);
        for (size_t k = 0; k < lock.keys.size(); ++k) {
            ASSERT_EQ(state(lock.keys[k]), lock.newGame[k]);
            // At location 117 the first dial goes from "4" to "1" in three taps, and the third,
            // already on "1", gets none. In each row the last dial needs at least one tap, so the
            // code is complete only at the very last tap.
            for (int t = tapsBetween(lock.order, lock.newGame[k], lock.target[k]); t > 0; --t) {
                EXPECT_EQ(state(lock.solvedKey), "closed");
                tapDial(lock.location, lock.keys[k]);
                harness->advance(kLongestTurnMs);
            }
        }
        EXPECT_EQ(state(lock.solvedKey), "open");
        EXPECT_EQ(fileCopy().value(lock.solvedKey, ""), "open");  // the solve is saved, autosave off or not
        // The lock stays shut to taps, and leaves once the delay since the solving tap is over.
        tapDial(lock.location, lock.keys[0]);
        EXPECT_EQ(state(lock.keys[0]), lock.target[0]);
        // The 400 ms already advanced after the solving tap are taken off. For location 32 that
        // leaves 2000 + 250 - 400 - 10 = 1840, so the check falls 2240 ms after the tap, and the
        // next one at 2260, on either side of the 2250 due.
        harness->advance(lock.goBackMs + lock.solvesAfterMs - kLongestTurnMs - 10);
        EXPECT_EQ(state("scene"), std::to_string(lock.location));
        harness->advance(20);
        EXPECT_EQ(state("scene"), lock.parent);
        leaveScreen();
    }
}

TEST_F(DialLocksTest, ALastValueTurnsToTheFirst) {
    struct Case {
        int location;
        const char* key;
        const char* from;
        const char* to;
    };
    for (const Case& c :
         {Case{32, "lockerdial_4", "9", "0"}, Case{256, "exclid3", "6", "1"},
          Case{221, "bunkersymbol_1", "5", "1"}, Case{146, "sewerdoor_dial1", "square", "hex"}}) {
        SCOPED_TRACE(c.location);
        writeNewGame();
        // Only the dial under test is set. The others keep their new-game values, which are not
        // the code, so the wrap cannot open the lock.
        enter(c.location, {{c.key, c.from}});
        tapDial(c.location, c.key);
        harness->advance(kLongestTurnMs);
        EXPECT_EQ(state(c.key), c.to);
        leaveScreen();
    }
}

// The five symbols stand 72 degrees apart, so "5" rests at 4 * 72 = 288 and "1" at 0. The turn
// between them has to run on to 360 and then be stored as 0.
TEST_F(DialLocksTest, TheSymbolDialTurnsThroughAFullCircleBackToZero) {
    enter(221, {{"bunkersymbol_1", "5"}});
    auto face = objectById(view(221), "scene221_face1");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->rotation, 288);
    tapDial(221, "bunkersymbol_1");
    harness->advance(175);
    // Looked up again during the turn, because the face found before the tap is expected to be
    // gone at the end while this one stays. Halfway from 288 to 360 is 324; halfway back to 0
    // would be 144.
    auto turning = objectById(view(221), "scene221_face1");
    EXPECT_NEAR(turning->rotation, 324, 1);  // clockwise on to 360, not back through 144
    tapDial(221, "bunkersymbol_1");          // a turning dial takes no tap
    harness->advance(200);
    // Had the second tap counted, the dial would read "2" by now.
    EXPECT_EQ(state("bunkersymbol_1"), "1");
    EXPECT_EQ(turning->rotation, 0);
    EXPECT_EQ(turning->alpha, 1);
    EXPECT_TRUE(face->isRemoved());
    EXPECT_EQ(objectById(view(221), "scene221_base1")->rotation, 0);
}

TEST_F(DialLocksTest, AWheelTurnsOnlyOnceAtATimeAndTheLockerOpensWhenTheLastTurnEnds) {
    // With the first dial already on "4", each of these three is one step short of the code
    // 4-3-1-6.
    enter(32, {{"lockerdial_2", "2"}, {"lockerdial_3", "0"}, {"lockerdial_4", "5"}});
    tapDial(32, "lockerdial_2");
    tapDial(32, "lockerdial_2");  // turning: ignored
    tapDial(32, "lockerdial_3");  // another wheel turns at the same time
    // The value changes at the tap and not at the end of the turn, and two quick taps make one
    // step: "3", not "4".
    EXPECT_EQ(state("lockerdial_2"), "3");
    EXPECT_EQ(state("lockerdial_3"), "1");
    harness->advance(300);
    tapDial(32, "lockerdial_4");  // the last wheel reaches the code...
    EXPECT_EQ(state("lockerdial_4"), "6");
    harness->advance(200);
    EXPECT_EQ(state("woodrm_locker"), "closed");  // ...but its turn still runs
    harness->advance(60);
    EXPECT_EQ(state("woodrm_locker"), "open");
    // The medical cabinet opens at the tap instead, while its last dial still rolls.
    leaveScreen();
    writeNewGame();
    // The first dial is one step short of 3-9-1-4, so a single tap completes the code; no time is
    // advanced before the check.
    enter(222, {{"medcab_1", "2"}, {"medcab_2", "9"}, {"medcab_3", "1"}, {"medcab_4", "4"}});
    tapDial(222, "medcab_1");
    EXPECT_EQ(state("medicalcabinet"), "open");
}

TEST_F(DialLocksTest, ASolvedLockShowsItsCodeAndTakesNoTap) {
    enter(117, {{"buggy1", "1"},
                {"buggy2", "1"},
                {"buggy3", "1"},
                {"buggy4", "1"},
                {"buggy5", "1"},
                {"cabincabinet", "open"}});
    const auto picture = std::dynamic_pointer_cast<engine::Image>(objectById(view(117), "scene117_dial3"));
    ASSERT_TRUE(picture);
    // The file name ends in the dial's value, so this shows that the picture follows the stored
    // state.
    EXPECT_EQ(picture->file, "scene117_dial3_1.png");
    tapDial(117, "buggy3");
    EXPECT_EQ(state("buggy3"), "1");
    // Well past the 2000 ms delay of a fresh solve: a lock entered already open does not send the
    // player back.
    harness->advance(5000);
    EXPECT_EQ(state("scene"), "117");
}

TEST_F(DialLocksTest, AutoCompletesWriteTheCodeInOneBatchAndGoBackAfterTheirDelay) {
    struct Case {
        int location;
        double goBackMs;
    };
    // These delays are listed apart from kLocks because they differ from solving by hand: 221
    // waits 2500 ms instead of 2200, and 32 and 256 have no extra 250 ms.
    for (const Case& c : {Case{146, 2000}, Case{32, 2000}, Case{256, 2000}, Case{221, 2500}}) {
        SCOPED_TRACE(c.location);
        // The result is dereferenced unchecked, so a location used here must have a row in kLocks.
        const Lock& lock = *std::find_if(std::begin(kLocks), std::end(kLocks),
                                         [&](const Lock& l) { return l.location == c.location; });
        writeNewGame();
        enter(c.location);
        screenview::puzzleAt(c.location)->autoComplete();
        EXPECT_EQ(state(lock.solvedKey), "open");
        for (size_t k = 0; k < lock.keys.size(); ++k) EXPECT_EQ(state(lock.keys[k]), lock.target[k]);
        EXPECT_TRUE(data().isAutosaveEnabled());  // the batch leaves it on for the rest of the visit
        harness->advance(c.goBackMs - 10);
        EXPECT_EQ(state("scene"), std::to_string(c.location));
        harness->advance(20);
        EXPECT_EQ(state("scene"), lock.parent);
        leaveScreen();
    }
}

TEST_F(DialLocksTest, AnAutoCompleteOnASolvedLockChangesNothing) {
    for (int location : {146, 32, 256, 221}) {
        SCOPED_TRACE(location);
        const Lock& lock = *std::find_if(std::begin(kLocks), std::end(kLocks),
                                         [&](const Lock& l) { return l.location == location; });
        writeNewGame();
        // Open, yet with the dials still off the code: a state that makes an unwanted write show.
        // At 146 the first dial must still read "triangle" and not the code's "house".
        enter(location, {{lock.solvedKey, "open"}});
        screenview::puzzleAt(location)->autoComplete();
        EXPECT_EQ(state(lock.keys[0]), lock.newGame[0]);
        // Longer than the longest auto-complete delay, 2500 ms, so a wrongly started return would
        // have happened by now.
        harness->advance(3000);
        EXPECT_EQ(state("scene"), std::to_string(location));
        leaveScreen();
    }
}

TEST_F(DialLocksTest, TheLockersEquationsSpeak) {
    enter(32);
    const auto spot = engine::stage().findByHandler("scene32TapOnSymbols");
    // front() on an empty result would be undefined behaviour, so the test has to stop here if no
    // object has the handler.
    ASSERT_FALSE(spot.empty());
    const auto b = spot.front()->contentBounds();
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_NE(mainText().find("obscure mathematical equations"), std::string::npos);
}

}  // namespace
