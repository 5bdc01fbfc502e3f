// Tokens on graphs: the wooden padlock of 18 (taps slide a token onto the empty node, the blocked
// spoke bumps) and the cellar door of 224 (tokens dragged along a track, never past each other,
// snapped to a node at the release), their move rules and the layouts one move from solved, on the
// virtual clock.
#include <cmath>
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

engine::Point centreOf(const engine::ObjectRef& o) {
    const auto b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class TokenGraphTest : public LocationsTest {
protected:
    TokenGraphTest() {
        stopEngine();
        for (const char* s : {"MoveSlideBox", "MoveSlideBoxShort1", "MoveSlideBoxShort2",
                              "TurnPuzzleElement3Instant", "PuzzlePlanetSlide"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    engine::GroupRef view(int location) { return screenview::puzzleAt(location)->view(); }
    // The keys of a family, as "a b c ...".
    std::string keys(const std::string& prefix, int count) {
        std::string out;
        for (int k = 1; k <= count; ++k) out += (k > 1 ? " " : "") + state(prefix + std::to_string(k));
        return out;
    }
};

// ---- the wooden padlock ------------------------------------------------------------------------

class PadlockTest : public TokenGraphTest {
protected:
    void enter(const StateList& states = {}) {
        enterAt(18, states);
        settle();
    }
    engine::ObjectRef token(int k) { return objectById(view(18), "padlock_" + std::to_string(k)); }
    void tapToken(int k) {
        const auto c = centreOf(token(k));
        harness->tap(c.x, c.y);
        freeEffectChannels();
    }
    std::string layout() { return keys("padlock_", 6); }
    // Taps on tokens, given as their numbers, each slide run out.
    void tapTokens(const char* taps) {
        std::istringstream in(taps);
        for (int k = 0; in >> k;) {
            tapToken(k);
            harness->advance(260);
        }
    }
};

TEST_F(PadlockTest, ThirteenTapsOpenThePadlockAndTheGoBackFollows) {
    enter({{"padlock_1", "7"}, {"padlock_3", "9"}});  // any earlier layout gives way to the start
    EXPECT_EQ(layout(), "4 2 1 3 5 6");
    const int taps[] = {5, 1, 4, 5, 1, 6, 3, 2, 1, 6, 4, 5, 6};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(state("woodpadlock"), "locked");
        const size_t slides = played("MoveSlideBox");
        tapToken(taps[i]);
        EXPECT_EQ(played("MoveSlideBox"), slides + 1);
        harness->advance(260);
    }
    EXPECT_EQ(layout(), "2 1 6 5 4 3");
    EXPECT_EQ(state("woodpadlock"), "unlocked");
    // Each token stands on its node's point.
    EXPECT_NEAR(centreOf(token(1)).x, screenview::playAreaPoint(0.36858, 0.102).x, 1e-6);
    tapToken(2);  // solved: taps do nothing
    EXPECT_EQ(layout(), "2 1 6 5 4 3");
    harness->advance(2000 - 260 - 20);
    EXPECT_EQ(state("scene"), "18");
    harness->advance(40);
    EXPECT_EQ(state("scene"), "24");
}

TEST_F(PadlockTest, TheBlockedSpokeBumpsTheCornersWithoutACentreLinkStayAndSlidesWait) {
    enter();
    const auto home = centreOf(token(6));
    tapToken(6);  // on node 6, the centre empty: a bump
    EXPECT_EQ(played("MoveSlideBoxShort1"), 1u);
    harness->advance(150);
    EXPECT_GT(std::hypot(centreOf(token(6)).x - home.x, centreOf(token(6)).y - home.y), 1);
    tapToken(5);  // during the bump: ignored
    harness->advance(100);
    EXPECT_EQ(played("MoveSlideBoxShort2"), 1u);
    harness->advance(160);
    EXPECT_NEAR(centreOf(token(6)).x, home.x, 1e-6);
    EXPECT_NEAR(centreOf(token(6)).y, home.y, 1e-6);
    EXPECT_EQ(layout(), "4 2 1 3 5 6");
    for (int k : {3, 1}) tapToken(k);  // nodes 1 and 4 have no link to the centre
    EXPECT_EQ(played("MoveSlideBox"), 0u);
    EXPECT_EQ(layout(), "4 2 1 3 5 6");

    tapToken(2);  // node 2 to the centre
    tapToken(4);  // mid-slide: ignored
    EXPECT_EQ(layout(), "4 7 1 3 5 6");
    harness->advance(260);
    tapToken(3);  // 1 to 2
    harness->advance(260);
    tapToken(6);  // 6 to 1: now 6 is empty with a token on the centre
    harness->advance(260);
    EXPECT_EQ(layout(), "4 7 2 3 5 1");
    tapToken(2);  // from the centre toward 6: a bump again
    harness->advance(410);
    EXPECT_EQ(played("MoveSlideBoxShort1"), 2u);
    EXPECT_EQ(played("MoveSlideBoxShort2"), 2u);
    EXPECT_EQ(layout(), "4 7 2 3 5 1");
    EXPECT_EQ(played("MoveSlideBox"), 3u);
}

// Only the target layout opens the padlock: taps ending one move short of it (a token on the centre,
// its own node empty) or with two neighbouring tokens exchanged leave it locked.
TEST_F(PadlockTest, OnlyTheTargetLayoutOpensThePadlock) {
    struct Row {
        const char* what;
        const char* taps;    // tokens tapped from the start layout
        const char* layout;  // the nodes of tokens 1 to 6 after them
        bool opens;
    };
    const Row rows[] = {
        {"the target", "5 1 4 5 1 6 3 2 1 6 4 5 6", "2 1 6 5 4 3", true},
        {"token 6 on the centre", "5 1 4 5 1 6 3 2 1 6 4 5", "2 1 6 5 4 7", false},
        {"token 4 on the centre", "5 6 3 2 4 1 6 5 4 1 6 5", "2 1 6 7 4 3", false},
        {"token 1 on the centre", "5 6 3 2 5 6 1 4 5 6 1 4 5 6", "7 1 6 5 4 3", false},
        {"tokens 5 and 6 exchanged", "4 1 5 6 3 2 1 5 6 4", "2 1 6 5 3 4", false},
        {"tokens 1 and 2 exchanged", "4 1 5 4 2 1 5 4 6 3 1 2 6 4 5 6", "1 2 6 5 4 3", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        enter();
        tapTokens(r.taps);
        EXPECT_EQ(layout(), r.layout);
        EXPECT_EQ(state("woodpadlock"), r.opens ? "unlocked" : "locked");
        harness->advance(2000);
        EXPECT_EQ(state("scene"), r.opens ? "24" : "18");
        leaveScreen();
        harness->advance(100);
    }
}

// Every node a token can stand on against every node that can be empty, from the lock's links: the
// token slides along a link to the empty node, bumps on the blocked spoke between 6 and the centre, and
// otherwise stays put without a sound (no link, a node two steps round the ring, the far side).
TEST_F(PadlockTest, ATokenSlidesOnlyAlongALinkToTheEmptyNodeAndBumpsOnTheBlockedSpoke) {
    struct Rule {
        int node;
        const char* slides;  // the empty nodes it slides to
        const char* bumps;   // the empty nodes it bumps toward
    };
    const Rule rules[] = {{1, "26", ""},  {2, "137", ""}, {3, "247", ""}, {4, "35", ""},
                          {5, "467", ""}, {6, "15", "7"}, {7, "235", "6"}};
    // Taps from the start layout (the centre empty) that empty each node.
    const char* const emptying[8] = {"", "2 3", "2", "4", "4 1", "5", "5 6", ""};
    for (int empty = 1; empty <= 7; ++empty) {
        for (const Rule& r : rules) {
            if (r.node == empty) continue;
            SCOPED_TRACE("token on " + std::to_string(r.node) + ", " + std::to_string(empty) + " empty");
            writeNewGame();
            enter();
            tapTokens(emptying[empty]);
            int k = 1;
            while (k < 6 && state("padlock_" + std::to_string(k)) != std::to_string(r.node)) ++k;
            ASSERT_EQ(state("padlock_" + std::to_string(k)), std::to_string(r.node));
            const std::string before = layout();
            const size_t slides = played("MoveSlideBox"), bumps = played("MoveSlideBoxShort1");
            const char e = static_cast<char>('0' + empty);
            const bool slide = std::string(r.slides).find(e) != std::string::npos;
            const bool bump = std::string(r.bumps).find(e) != std::string::npos;
            tapToken(k);
            harness->advance(500);
            EXPECT_EQ(state("padlock_" + std::to_string(k)), std::to_string(slide ? empty : r.node));
            EXPECT_EQ(played("MoveSlideBox") - slides, slide ? 1u : 0u);
            EXPECT_EQ(played("MoveSlideBoxShort1") - bumps, bump ? 1u : 0u);
            if (!slide) {
                EXPECT_EQ(layout(), before);
            }
            leaveScreen();
            harness->advance(100);
        }
    }
}

TEST_F(PadlockTest, TheSkipPromptsYesPutsTheTokensOnTheTargetAndGoesBack) {
    enter({{"bpseen", "yes"}, {"difficulty", "normal"}});
    tapToken(5);
    screenview::hintButtonClick();
    ASSERT_TRUE(harness->alert());
    harness->answer(1);
    EXPECT_EQ(state("woodpadlock"), "unlocked");
    EXPECT_EQ(layout(), "2 1 6 5 4 3");
    EXPECT_NEAR(centreOf(token(5)).y, screenview::playAreaPoint(0, 0.47324).y, 1e-6);
    screenview::puzzleAt(18)->autoComplete();  // once more: nothing
    harness->advance(1990);
    EXPECT_EQ(state("scene"), "18");
    harness->advance(20);
    EXPECT_EQ(state("scene"), "24");
}

// ---- the cellar door ---------------------------------------------------------------------------

struct P {
    double a, b;
};
// The track's nodes 1 to 9.
const P kNodes[10] = {{0, 0},
                      {0.14594, 0.78033},
                      {0.145, 0.48852},
                      {0.14594, 0.2},
                      {0.33299, 0.49016},
                      {0.50051, 0.49016},
                      {0.66804, 0.49852},
                      {0.85509, 0.2},
                      {0.85612, 0.49016},
                      {0.85509, 0.78033}};

class CellarDoorTest : public TokenGraphTest {
protected:
    void enter(const std::string& nodes = "", const StateList& more = {}) {
        StateList states = more;
        std::istringstream in(nodes);
        std::string s;
        for (int k = 1; in >> s; ++k) states.push_back({"cellar_dial_" + std::to_string(k), s});
        enterAt(224, states);
        settle();
    }
    engine::ObjectRef token(int k) { return objectById(view(224), "cellar_dial_" + std::to_string(k)); }
    static engine::Point node(int n) { return screenview::playAreaPoint(kNodes[n].a, kNodes[n].b); }
    double unit() {
        const auto left = screenview::playAreaPoint(0, 0), right = screenview::playAreaPoint(1, 0);
        return 89.0 / 110.0 * (right.x - left.x);
    }
    std::string layout() { return keys("cellar_dial_", 4); }
    // One finger from the token's centre through the points in small steps, then lifted; the snap
    // runs out.
    void drag(int k, const std::vector<engine::Point>& path) {
        engine::Point at = centreOf(token(k));
        harness->touch(0, engine::Phase::Began, at.x, at.y);
        for (const auto& to : path) {
            const int steps = std::max(1, static_cast<int>(std::hypot(to.x - at.x, to.y - at.y) / 2));
            for (int i = 1; i <= steps; ++i) {
                harness->touch(0, engine::Phase::Moved, at.x + (to.x - at.x) * i / steps,
                               at.y + (to.y - at.y) * i / steps);
            }
            at = to;
        }
        harness->touch(0, engine::Phase::Ended, at.x, at.y);
        harness->advance(260);
        freeEffectChannels();
    }
    void dragThrough(int k, std::initializer_list<int> nodes) {
        std::vector<engine::Point> path;
        for (int n : nodes) path.push_back(node(n));
        drag(k, path);
    }
};

TEST_F(CellarDoorTest, SixDragsFromANewGameOpenTheDoor) {
    enter();
    EXPECT_EQ(layout(), "9 6 2 3");
    dragThrough(2, {5, 4, 1});
    EXPECT_EQ(layout(), "9 1 2 3");
    dragThrough(4, {4, 5, 6, 7, 8});
    dragThrough(3, {3, 4, 5, 6, 7});
    dragThrough(1, {6, 5, 4, 3});
    dragThrough(4, {9, 6});
    EXPECT_EQ(layout(), "3 1 7 6");
    EXPECT_EQ(state("cellardoor"), "closed");
    dragThrough(2, {4});
    EXPECT_EQ(layout(), "3 4 7 6");
    EXPECT_EQ(state("cellardoor"), "open");
    EXPECT_NEAR(centreOf(token(2)).x, node(4).x, 1e-6);
    dragThrough(2, {5});  // solved: drags do nothing for the rest of the visit
    EXPECT_EQ(layout(), "3 4 7 6");
    harness->advance(2200 - 2 * 260 - 20);  // each drag ends with its 260 ms snap
    EXPECT_EQ(state("scene"), "224");
    harness->advance(40);
    EXPECT_EQ(state("scene"), "211");  // through the open door
}

TEST_F(CellarDoorTest, TokensKeepTheirClearanceAndAReleaseSnapsToAFreeNodeOfItsEdge) {
    enter();
    // Token 3 on node 2 pushed up toward token 4 on node 3: it stops short of it.
    const auto pickups = played("TurnPuzzleElement3Instant");
    const auto at4 = centreOf(token(4));
    std::vector<engine::Point> up = {{node(2).x, node(3).y - 30}};
    harness->touch(0, engine::Phase::Began, centreOf(token(3)).x, centreOf(token(3)).y);
    for (int i = 1; i <= 100; ++i) {
        harness->touch(0, engine::Phase::Moved, node(2).x, node(2).y + (up[0].y - node(2).y) * i / 100);
        EXPECT_GE(std::hypot(centreOf(token(3)).x - at4.x, centreOf(token(3)).y - at4.y),
                  0.08 * unit() - 1e-6);
    }
    EXPECT_LT(centreOf(token(3)).y, node(2).y - 0.3 * (node(2).y - node(3).y));  // well past halfway
    harness->touch(0, engine::Phase::Ended, up[0].x, up[0].y);
    EXPECT_EQ(played("TurnPuzzleElement3Instant"), pickups + 1);
    EXPECT_EQ(played("PuzzlePlanetSlide"), 1u);
    harness->advance(260);
    EXPECT_EQ(layout(), "9 6 2 3");  // node 3 is token 4's: back to the other end
    EXPECT_NEAR(centreOf(token(3)).y, node(2).y, 1e-6);

    // Halfway along an edge with both ends free: the nearer one.
    drag(1, {{node(9).x, node(9).y - 0.6 * (node(9).y - node(8).y)}});
    EXPECT_EQ(layout(), "8 6 2 3");
    drag(1, {{node(8).x, node(8).y + 0.4 * (node(9).y - node(8).y)}});
    EXPECT_EQ(layout(), "8 6 2 3");

    // A touch without movement: the pick-up sound and nothing else.
    const auto slides = played("PuzzlePlanetSlide");
    drag(2, {});
    EXPECT_EQ(played("TurnPuzzleElement3Instant"), pickups + 4);
    EXPECT_EQ(played("PuzzlePlanetSlide"), slides);
    EXPECT_EQ(layout(), "8 6 2 3");
    EXPECT_TRUE(engine::stage().multitouch());
}

TEST_F(CellarDoorTest, AReleaseWithNoEdgeGoesBackToItsNodeAndFreesTheTrack) {
    enter();
    // The very first step aims straight at token 4's node and is refused: the token has no edge yet.
    const auto from = centreOf(token(3));
    harness->touch(0, engine::Phase::Began, from.x, from.y);
    harness->touch(0, engine::Phase::Moved, node(3).x, node(3).y);
    EXPECT_NEAR(centreOf(token(3)).y, from.y, 1e-6);
    harness->touch(0, engine::Phase::Ended, node(3).x, node(3).y);
    harness->advance(260);
    EXPECT_EQ(layout(), "9 6 2 3");
    // The snap lock is clear again: the next drag moves it.
    dragThrough(3, {1});
    EXPECT_EQ(layout(), "9 6 1 3");
}

// Only every token on its target opens the door: the last drag leaving one token a node away from its
// target, or two tokens on each other's targets, keeps it shut and starts no go-back.
TEST_F(CellarDoorTest, OnlyEveryTokenOnItsTargetOpensTheDoor) {
    struct Row {
        const char* what;
        const char* start;
        int token;
        int to;  // the node the token is dragged to, along one edge
        const char* layout;
        bool opens;
    };
    const Row rows[] = {
        {"every token on its target", "3 4 8 6", 3, 7, "3 4 7 6", true},
        {"token 1 a node short", "1 4 7 6", 1, 2, "2 4 7 6", false},
        {"token 2 a node short", "3 2 7 6", 2, 1, "3 1 7 6", false},
        {"token 3 a node short", "3 4 9 6", 3, 8, "3 4 8 6", false},
        {"token 4 a node short", "3 4 7 8", 4, 9, "3 4 7 9", false},
        {"tokens 3 and 4 on each other's targets", "3 4 6 8", 4, 7, "3 4 6 7", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        enter(r.start);
        dragThrough(r.token, {r.to});
        EXPECT_EQ(layout(), r.layout);
        EXPECT_EQ(state("cellardoor"), r.opens ? "open" : "closed");
        harness->advance(2200);
        EXPECT_EQ(state("scene"), r.opens ? "211" : "224");
        leaveScreen();
        harness->advance(100);
    }
}

// The track's rules, one forbidden kind of step a row: a token follows only the edges of the node it
// stands on, changes edge only at a node, keeps clear of the other tokens and never ends on another's node.
TEST_F(CellarDoorTest, ATokenKeepsToTheTrackAndClearOfTheOtherTokens) {
    struct Row {
        const char* what;
        const char* start;
        int token;
        int along;  // the finger first follows the track halfway to this node (0: not at all)
        int to;     // then goes to this node's point: in small steps, or in one flick
        bool flick;
        const char* layout;
    };
    const Row rows[] = {
        {"toward a node no edge joins: it stays", "9 6 2 8", 3, 0, 4, false, "9 6 2 8"},
        {"a flick off the middle of an edge: no turn before the node", "9 6 7 3", 4, 4, 1, true, "9 6 7 4"},
        {"onto another token's node: it stops short and goes back", "9 6 2 3", 3, 0, 3, false, "9 6 2 3"},
        {"past another token on the bridge: it stops short", "4 5 2 3", 1, 0, 6, false, "4 5 2 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        enter(r.start);
        engine::Point at = centreOf(token(r.token));
        harness->touch(0, engine::Phase::Began, at.x, at.y);
        auto fingerTo = [&](engine::Point to, int steps) {
            for (int i = 1; i <= steps; ++i)
                harness->touch(0, engine::Phase::Moved, at.x + (to.x - at.x) * i / steps,
                               at.y + (to.y - at.y) * i / steps);
            at = to;
        };
        if (r.along) {
            const auto from = node(std::stoi(state("cellar_dial_" + std::to_string(r.token))));
            fingerTo({(from.x + node(r.along).x) / 2, (from.y + node(r.along).y) / 2}, 40);
        }
        fingerTo(node(r.to), r.flick ? 1 : 100);
        harness->touch(0, engine::Phase::Ended, at.x, at.y);
        harness->advance(260);
        freeEffectChannels();
        EXPECT_EQ(layout(), r.layout);
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(CellarDoorTest, AStoredLayoutThatIsNoLayoutIsRepairedOrStartsOver) {
    struct Case {
        const char* stored;
        const char* built;
    } cases[] = {
        {"0 6 2 3", "1 6 2 3"},    // 0 or less: the lowest node no key names
        {"-2 0 2 3", "1 4 2 3"},   // one after the other
        {"10 6 2 3", "9 6 2 3"},   // past the track
        {"9 6 abc 3", "9 6 2 3"},  // no number
        {"9 6 2.5 3", "9 6 2 3"},  // between nodes
        {"9 6 2 6", "9 6 2 3"},    // two on one node
        {"4 5 7 1", "4 5 7 1"},    // any other layout stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeNewGame();
        enter(c.stored);
        EXPECT_EQ(layout(), c.built);
        std::istringstream in(c.built);
        int n = 0;
        for (int k = 1; in >> n; ++k) EXPECT_NEAR(centreOf(token(k)).x, node(n).x, 1e-6) << k;
        leaveScreen();
    }
}

TEST_F(CellarDoorTest, AnOpenDoorStillTakesDragsOnALaterVisit) {
    enter("3 4 7 5", {{"cellardoor", "open"}});
    dragThrough(4, {6});
    EXPECT_EQ(layout(), "3 4 7 6");
    EXPECT_EQ(state("cellardoor"), "open");
    harness->advance(2200);
    EXPECT_EQ(state("scene"), "211");
}

}  // namespace
