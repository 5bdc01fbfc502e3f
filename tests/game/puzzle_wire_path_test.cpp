// Location 226's wire path: moves along unlit wires only (a row for each refused kind of tap), the
// lights of contacts passed twice, the meter's needle, the reset's rewind 100 ms a wire, the door opening on
// the 38th wire, and leaving in the middle of a reset, on the virtual clock.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

// Every wire once, from contact 15 to contact 7.
const std::vector<int> kFullWalk = {16, 9,  2, 1, 8, 9,  10, 3,  4,  11, 10, 17, 16, 19, 20, 21, 26, 25, 20,
                                    17, 18, 5, 6, 7, 13, 12, 23, 24, 13, 14, 28, 27, 23, 22, 6,  29, 30, 7};

class WirePathTest : public LocationsTest {
protected:
    WirePathTest() {
        stopEngine();
        for (const char* s : {"PuzzlePlanetSlideQuiet", "MetalDoorOpen", "TurnPuzzleElement2Instant",
                              "TurnPuzzleElement3Instant"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter() {
        enterAt(226, {{"bunkerdoormain_panel", "open"}});
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(226)->view(); }
    engine::Point centre(const std::string& id) {
        const auto b = objectById(view(), id)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    double alpha(const std::string& id) {
        const auto o = objectById(view(), id);
        return o ? o->alpha : -1;
    }
    double lightOf(int n) { return alpha("dial_" + std::to_string(n) + "_light"); }
    engine::Point token() { return {objectById(view(), "token")->x, objectById(view(), "token")->y}; }
    bool tokenOn(int n) {
        const auto t = token(), c = centre("dial_" + std::to_string(n));
        return std::abs(t.x - c.x) < 1e-6 && std::abs(t.y - c.y) < 1e-6;
    }
    double needle() { return objectById(view(), "needle")->y; }
    // The needle's height with n wires lit.
    double needleAt(int wires) {
        const auto& L = screenview::screen().layout;
        return L.playTop() + (0.70675 + wires * (0.17415 - 0.70675) / 38) * L.PH();
    }
    void tapNode(int n) {
        const auto c = centre("dial_" + std::to_string(n));
        harness->tap(c.x, c.y);
        freeEffectChannels();
    }
    void walk(const std::vector<int>& nodes) {
        for (int n : nodes) {
            tapNode(n);
            harness->advance(300);
        }
    }
    void pressReset(engine::Point from) {
        const auto at = centre("button_pressed");
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        harness->touch(0, engine::Phase::Ended, at.x, at.y);
        freeEffectChannels();
    }
    void pressReset() { pressReset(centre("button_pressed")); }
};

TEST_F(WirePathTest, OnlyAnUnlitWireFromTheTokensContactMovesItAndEachMoveTakes300Ms) {
    enter();
    EXPECT_TRUE(tokenOn(15));
    EXPECT_EQ(lightOf(15), 0.5);
    EXPECT_EQ(lightOf(16), 0);
    EXPECT_DOUBLE_EQ(needle(), needleAt(0));
    // Its own contact and a contact without a wire to it: nothing, not even a sound.
    tapNode(15);
    tapNode(1);
    EXPECT_EQ(played("PuzzlePlanetSlideQuiet"), 0u);
    tapNode(16);
    EXPECT_EQ(played("PuzzlePlanetSlideQuiet"), 1u);
    harness->advance(150);
    tapNode(9);  // during the move
    harness->advance(140);
    EXPECT_FALSE(tokenOn(16));
    EXPECT_EQ(lightOf(16), 0);
    harness->advance(10);
    EXPECT_TRUE(tokenOn(16));
    EXPECT_EQ(lightOf(16), 0.55);
    EXPECT_DOUBLE_EQ(needle(), needleAt(1));
    EXPECT_TRUE(objectById(view(), "light_beam_1"));
    EXPECT_FALSE(objectById(view(), "light_beam_2"));
    // Back across the lit wire: refused, in either direction.
    tapNode(15);
    EXPECT_EQ(played("PuzzlePlanetSlideQuiet"), 1u);
    walk({9});
    tapNode(16);
    EXPECT_EQ(played("PuzzlePlanetSlideQuiet"), 2u);
    EXPECT_TRUE(tokenOn(9));
    // Beams lie below the contacts, their lights, the token and the tint.
    const auto& g = view();
    const int beam = g->indexOf(objectById(g, "light_beam_2").get());
    EXPECT_LT(beam, g->indexOf(objectById(g, "dial_1").get()));
    EXPECT_GT(beam, g->indexOf(objectById(g, "needle").get()));
    EXPECT_EQ(g->child(g->numChildren() - 1), objectById(g, "blue_rect_tint"));
}

// One row per kind of tap the wires forbid, each refused without a sound and leaving the token and the
// meter where they were; beside them the step they allow from a contact passed twice.
TEST_F(WirePathTest, ATapMovesTheTokenOnlyAlongAnUnlitWireFromItsContact) {
    struct Row {
        const char* what;
        std::vector<int> walk;  // contacts walked to from 15 first
        int tap;
        bool moves;
    };
    const Row rows[] = {
        {"its own contact", {}, 15, false},
        {"a contact with no wire to it", {}, 1, false},
        {"a contact wired to an earlier contact of the path, not to the token's", {16, 9}, 17, false},
        {"back along the wire just lit", {16}, 15, false},
        {"back along a wire lit earlier", {16, 9, 10, 17, 16, 19, 20, 17}, 10, false},
        {"along a wire lit earlier, the same way again", {16, 9, 10, 17, 16, 19, 20, 17}, 16, false},
        {"an unlit wire from a contact passed twice", {16, 9, 10, 17, 16}, 19, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        enter();
        walk(r.walk);
        const int at = r.walk.empty() ? 15 : r.walk.back();
        ASSERT_TRUE(tokenOn(at));
        const size_t slides = played("PuzzlePlanetSlideQuiet");
        walk({r.tap});
        EXPECT_EQ(played("PuzzlePlanetSlideQuiet") - slides, r.moves ? 1u : 0u);
        EXPECT_TRUE(tokenOn(r.moves ? r.tap : at));
        const int lit = static_cast<int>(r.walk.size()) + (r.moves ? 1 : 0);
        EXPECT_DOUBLE_EQ(needle(), needleAt(lit));
        EXPECT_FALSE(objectById(view(), "light_beam_" + std::to_string(lit + 1)));
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(WirePathTest, TheResetRewindsAWireEvery100MsAndAContactPassedTwiceKeepsItsLight) {
    enter();
    walk({16, 9, 10, 17, 16});  // 16 twice
    EXPECT_DOUBLE_EQ(needle(), needleAt(5));
    pressReset();
    EXPECT_EQ(played("TurnPuzzleElement3Instant"), 1u);
    EXPECT_EQ(played("TurnPuzzleElement2Instant"), 1u);
    EXPECT_EQ(alpha("button_pressed"), 0);
    EXPECT_EQ(lightOf(16), 0.55) << "the earlier visit of 16 is still on the path";
    const std::vector<int> back = {17, 10, 9, 16, 15};
    const std::vector<int> tempting = {20, 11, 8, 19, 16};  // wired to the end of the shortened path
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        harness->advance(50);
        tapNode(tempting[step]);  // taps and presses wait for the whole rewind
        pressReset();
        harness->advance(50);
        EXPECT_TRUE(tokenOn(back[step]));
        EXPECT_DOUBLE_EQ(needle(), needleAt(4 - step));
        EXPECT_FALSE(objectById(view(), "light_beam_" + std::to_string(5 - step)));
    }
    EXPECT_EQ(played("PuzzlePlanetSlideQuiet"), 5u);
    EXPECT_EQ(played("TurnPuzzleElement2Instant"), 1u);
    for (int n : {16, 9, 10, 17}) EXPECT_EQ(lightOf(n), 0) << n;
    EXPECT_EQ(lightOf(15), 0.5);
    // Back on 15 it answers again; a reset there only sounds and shows the pressed button.
    const auto at = centre("button_pressed");
    harness->touch(0, engine::Phase::Began, at.x, at.y);
    EXPECT_EQ(alpha("button_pressed"), 1);
    harness->touch(0, engine::Phase::Ended, at.x, at.y);
    freeEffectChannels();
    EXPECT_EQ(played("TurnPuzzleElement2Instant"), 2u);
    walk({16});
    EXPECT_TRUE(tokenOn(16));
    // A press that began on a contact and ends on the button also rewinds.
    pressReset(centre("dial_3"));
    harness->advance(100);
    EXPECT_TRUE(tokenOn(15));
}

TEST_F(WirePathTest, TheThirtyEighthWireOpensTheDoorItsSoundFollowsAndThePlayerGoesBackToTheDoor) {
    enter();
    walk(std::vector<int>(kFullWalk.begin(), kFullWalk.end() - 1));
    EXPECT_EQ(state("bunkerdoormain"), "closed");
    tapNode(7);
    EXPECT_EQ(state("bunkerdoormain"), "open");
    harness->advance(390);
    EXPECT_EQ(played("MetalDoorOpen"), 0u);
    harness->advance(20);
    EXPECT_EQ(played("MetalDoorOpen"), 1u);
    EXPECT_DOUBLE_EQ(needle(), needleAt(38));
    // Solved: the reset does nothing.
    pressReset();
    EXPECT_EQ(played("TurnPuzzleElement3Instant"), 0u);
    EXPECT_TRUE(tokenOn(7));
    harness->advance(2100);
    EXPECT_EQ(state("scene"), "208");
}

TEST_F(WirePathTest, LeavingDuringAResetStopsItAndTheNextVisitStartsFromContact15) {
    enter();
    walk({16, 9, 2, 1});
    pressReset();
    harness->advance(150);
    const auto old = view();
    const auto oldToken = objectById(old, "token");
    const double x = oldToken->x, y = oldToken->y;
    screenview::puzzleAt(226)->fadeOut();
    harness->advance(300);
    EXPECT_DOUBLE_EQ(oldToken->x, x);
    EXPECT_DOUBLE_EQ(oldToken->y, y);
    harness->advance(200);
    EXPECT_TRUE(old->isRemoved());
    leaveScreen();
    harness->advance(100);
    enter();
    EXPECT_TRUE(tokenOn(15));
    EXPECT_FALSE(objectById(view(), "light_beam_1"));
    EXPECT_EQ(lightOf(16), 0);
    walk({16});
    EXPECT_TRUE(tokenOn(16));
}

}  // namespace
