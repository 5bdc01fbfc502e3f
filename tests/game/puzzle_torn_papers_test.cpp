// Location 173's torn papers: pieces laid on the table by the item hook, dragged within the play area,
// kept as play-area fractions, tested against their targets within the tolerance, and the step hint
// that glides them home, on screens of different aspect.
#include <cmath>
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

// The targets' top-left corners on a screen of aspect 1.6.
constexpr double kTargets[4][2] = {{0.3241, 0.0221}, {0.6535, 0.0288}, {0.4076, 0.354}, {0.0834, 0.3646}};

// Fourteen significant digits let the text be compared exactly: a fraction worked back from an
// image's position may differ from the stored one in its last bits, and the rounding hides that.
// pair(0.25, 0.05) gives "0.25_0.05".
std::string pair(double u, double v) {
    std::ostringstream out;
    out.precision(14);
    out << u << "_" << v;
    return out.str();
}

// Each piece is two objects: the image "paperN_img", placed by its top-left corner, and the touch
// zone "paperN", placed by the image's centre. The state key "paperN" holds the position as "u_v".
// The tests move the zone, then check that image and key have followed.
class TornPapersTest : public LocationsTest {
protected:
    void enter(const StateList& states = {}) {
        StateList all = {{"act", "2_1"}, {"season", "winter"}};
        all.insert(all.end(), states.begin(), states.end());
        enterAt(173, all);
        settle();
    }
    // All four pieces on the table where the hook lays them.
    void enterWithAllPieces() {
        // All four lie on one spot, each further from its target than the tolerance, so every
        // piece needs a hint press of its own. Piece 1, for one, is 0.3241 - 0.25 = 0.0741 off
        // across.
        StateList papers;
        for (int n = 1; n <= 4; ++n) papers.push_back({"paper" + std::to_string(n), "0.25_0.05"});
        enter(papers);
    }
    // Looked up afresh at each call, so the helpers still reach the current puzzle after a test
    // has left the screen and entered again.
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(173); }
    engine::GroupRef view() { return puzzle()->view(); }
    engine::ObjectRef image(int n) { return objectById(view(), "paper" + std::to_string(n) + "_img"); }
    engine::ObjectRef zone(int n) { return objectById(view(), "paper" + std::to_string(n)); }
    // The image's top-left corner as play-area fractions.
    static std::pair<double, double> fractions(const engine::ObjectRef& o) {
        // Each axis is measured from the play area's own edge and divided by its own size: with
        // 800 by 500, 40 to the right and 25 down both come to 0.05.
        const auto& L = screenview::screen().layout;
        return {(o->x - L.playLeft()) / L.PW(), (o->y - L.playTop()) / L.PH()};
    }
    // Text without exactly two parts gives NAN, which fails any EXPECT_NEAR it meets.
    static std::pair<double, double> stored(const std::string& text) {
        const auto parts = screenview::splitString(text, "_");
        return parts.size() == 2 ? std::pair{std::stod(parts[0]), std::stod(parts[1])}
                                 : std::pair<double, double>{NAN, NAN};
    }
    // Piece n pressed, moved by (dx, dy) in one step, and let go, as the finger holding its zone does.
    void drag(int n, double dx, double dy) {
        // The events go straight to the zone, without a hit test, so a piece lying under others
        // can be dragged too. The start point is read before the first event because the zone
        // moves with the drag. A missing zone fails the test but returns from this helper alone;
        // the caller runs on.
        auto z = zone(n);
        ASSERT_TRUE(z);
        const double x = z->x, y = z->y;
        auto send = [&](engine::Phase phase, double px, double py) {
            engine::TouchEvent e{phase, px, py, x, y, 0, z.get()};
            z->dispatchTouch(e);
        };
        send(engine::Phase::Began, x, y);
        send(engine::Phase::Moved, x + dx, y + dy);
        send(engine::Phase::Ended, x + dx, y + dy);
    }
};

TEST_F(TornPapersTest, AnAddedPieceLiesAtTheCornerAndKeepsWhereItIsDraggedAcrossVisits) {
    // "yes" is a piece without a position, so no image is built until the hook lays it. The
    // verdict starts as "yes", which would be wrong for a lone piece, to show that laying it
    // recomputes nothing.
    enter({{"paper1", "yes"}, {"all_papers_good", "yes"}});
    EXPECT_FALSE(image(1));
    puzzle()->scene173AddPaper(1);
    EXPECT_EQ(state("paper1"), "0.25_0.05");
    EXPECT_EQ(state("all_papers_good"), "yes") << "unchanged until a drag or a hint";
    const auto [u, v] = fractions(image(1));
    EXPECT_NEAR(u, 0.25, 1e-12);
    EXPECT_NEAR(v, 0.05, 1e-12);
    // 0.427 * 800 = 341.6 wide, and by the picture's 767 to 628 proportions about 279.7 high.
    EXPECT_NEAR(image(1)->width, 0.427 * 800, 1e-9);
    EXPECT_NEAR(image(1)->height, 0.427 * 800 * 628 / 767, 1e-9);
    EXPECT_EQ(view()->children().back(), zone(1)) << "on top of everything";
    EXPECT_NEAR(zone(1)->x, image(1)->x + image(1)->width / 2, 1e-9);

    drag(1, 40, 25);
    const auto moved = fractions(image(1));
    EXPECT_NEAR(moved.first, 0.25 + 40.0 / 800, 1e-12);
    EXPECT_NEAR(moved.second, 0.05 + 25.0 / 500, 1e-12);
    EXPECT_EQ(state("paper1"), pair(moved.first, moved.second));
    EXPECT_EQ(state("all_papers_good"), "no");
    leaveScreen();

    // No paper states are passed this time: the piece must come back from what the drag stored.
    enterAt(173);
    settle();
    ASSERT_TRUE(image(1));
    EXPECT_NEAR(fractions(image(1)).first, moved.first, 1e-12);
    EXPECT_NEAR(fractions(image(1)).second, moved.second, 1e-12);
}

TEST_F(TornPapersTest, OnlyAStoredPositionBuildsAPiece) {
    // The last value alone is two finite numbers. "nan_0.2" is worth its place because the
    // standard number parsers accept "nan", so parsing without an error is not enough.
    for (const char* value :
         {"no", "yes", "", "removed", "0.3", "a_b", "0.1_0.2_0.3", "0.1_", "nan_0.2", "0.4_0.1"}) {
        SCOPED_TRACE(value);
        writeNewGame();
        enter({{"paper2", value}});
        const bool built = std::string(value) == "0.4_0.1";
        EXPECT_EQ(static_cast<bool>(image(2)), built);
        EXPECT_EQ(static_cast<bool>(zone(2)), built);
        leaveScreen();
    }
}

TEST_F(TornPapersTest, APieceDraggedAgainstAnEdgeStopsOnThatAxisAndSlidesAlongTheOther) {
    enter({{"paper1", "0.25_0.05"}});
    const double x = image(1)->x, y = image(1)->y;
    // The step across is refused whole, not cut short at the edge: the piece ends at 200 + 341.6 =
    // 541.6 of 800, yet its x does not change at all. The 10 down still counts.
    drag(1, 2000, 10);
    EXPECT_DOUBLE_EQ(image(1)->x, x);
    EXPECT_DOUBLE_EQ(image(1)->y, y + 10);
    drag(1, -5, -2000);
    EXPECT_DOUBLE_EQ(image(1)->x, x - 5);
    EXPECT_DOUBLE_EQ(image(1)->y, y + 10);
    EXPECT_NEAR(zone(1)->x - image(1)->x, image(1)->width / 2, 1e-9) << "the zone moves with its image";
}

TEST_F(TornPapersTest, AllFourPiecesMustLieWithinTheToleranceOfTheirTargets) {
    struct Case {
        int piece;      // the piece off its target
        double du, dv;  // play-area fractions
        const char* good;
        bool laid = true;  // false: the piece is still in the bar
    };
    // On a play area 800 wide the tolerance is 0.0088 on each axis, the height's too.
    for (const Case& c :
         {Case{4, 0, 0, "yes"}, Case{4, 0.008, 0, "yes"}, Case{4, -0.0095, 0, "no"},
          Case{4, 0, -0.008, "yes"}, Case{4, 0, 0.0095, "no"},
          // Just inside and just outside, each piece and each axis.
          Case{1, 0.0087, 0, "yes"}, Case{1, -0.0089, 0, "no"}, Case{1, 0, 0.0089, "no"},
          Case{2, 0, -0.0087, "yes"}, Case{2, 0.0089, 0, "no"}, Case{2, 0, -0.0089, "no"},
          Case{3, -0.0087, 0.0087, "yes"}, Case{3, 0, 0.0089, "no"}, Case{3, -0.0089, 0, "no"},
          Case{4, 0.0089, 0, "no"}, Case{4, 0, -0.0089, "no"}, Case{3, 0, 0, "no", false}}) {
        SCOPED_TRACE(std::to_string(c.piece) + ": " + std::to_string(c.du) + " " + std::to_string(c.dv));
        writeNewGame();
        StateList papers;
        for (int n = 1; n <= 4; ++n) {
            const double du = n == c.piece ? c.du : 0, dv = n == c.piece ? c.dv : 0;
            // A piece not laid gets "yes" in place of a position, so the other three lie exactly
            // on their targets and the verdict must still be "no".
            papers.push_back(
                {"paper" + std::to_string(n),
                 n == c.piece && !c.laid ? "yes" : pair(kTargets[n - 1][0] + du, kTargets[n - 1][1] + dv)});
        }
        enter(papers);
        // A drag of no length leaves the pieces where they were stored but runs the check at the
        // release; entering the screen would not renew the verdict.
        drag(1, 0, 0);
        EXPECT_EQ(state("all_papers_good"), c.good);
        leaveScreen();
    }
}

TEST_F(TornPapersTest, HintsSayWhatIsMissingAndGlideOnePieceAPressOntoItsTarget) {
    // Piece 2 is still in the bar, so the hint only speaks. The 600 ms wait outlasts a glide,
    // which shows that piece 1 was not moved either.
    enter({{"paper1", "0.25_0.05"}, {"paper2", "yes"}});
    const double x = image(1)->x;
    puzzle()->getHint();
    EXPECT_NE(mainText().find("I'm missing some pieces of paper"), std::string::npos);
    harness->advance(600);
    EXPECT_DOUBLE_EQ(image(1)->x, x);
    leaveScreen();

    writeNewGame();
    enterWithAllPieces();
    puzzle()->getHint();
    EXPECT_EQ(view()->children().back(), image(1));
    // The key takes the target at the press, while the image is still on its way: the stored
    // position runs ahead of the visible one until the glide ends.
    const auto first = stored(state("paper1"));
    EXPECT_NEAR(first.first, kTargets[0][0], 1e-12);
    EXPECT_NEAR(first.second, kTargets[0][1], 1e-12);
    puzzle()->getHint();  // during the glide: nothing
    drag(2, 50, 0);       // nor does a drag
    EXPECT_EQ(state("paper2"), "0.25_0.05");
    harness->advance(250);
    EXPECT_GT(fractions(image(1)).first, 0.25);
    EXPECT_LT(fractions(image(1)).first, kTargets[0][0]);
    harness->advance(260);
    EXPECT_NEAR(fractions(image(1)).first, kTargets[0][0], 1e-12);
    EXPECT_EQ(state("all_papers_good"), "no");

    // Counts from 1 for the press above; three more bring the other pieces home. The limit of 8
    // ends the loop if the verdict never turns.
    int presses = 1;
    for (; state("all_papers_good") != "yes" && presses < 8; ++presses) {
        puzzle()->getHint();
        harness->advance(510);
    }
    EXPECT_EQ(presses, 4);
    for (int n = 1; n <= 4; ++n) {
        const auto at = stored(state("paper" + std::to_string(n)));
        EXPECT_NEAR(at.first, kTargets[n - 1][0], 1e-12) << n;
        EXPECT_NEAR(at.second, kTargets[n - 1][1], 1e-12) << n;
    }
    harness->advance(4000);
    puzzle()->getHint();
    EXPECT_NE(mainText().find("The papers are positioned correctly"), std::string::npos);

    // 30 / 800 = 0.0375 is well over the tolerance of 0.0088, so the verdict falls back to "no";
    // the same way back restores it.
    drag(3, 30, 0);  // pushed away again
    EXPECT_EQ(state("all_papers_good"), "no");
    drag(3, -30, 0);
    EXPECT_EQ(state("all_papers_good"), "yes");
}

TEST_F(TornPapersTest, OnAWiderScreenPiecesAndTargetsFollowTheScaleOffsetBehindMarginBars) {
    stopEngine();
    auto c = config();
    c.assets = fs::path(ONDREL2_SOURCE_DIR) / "resources";
    c.pixelWidth = 1600;  // aspect 2
    startEngine(c);
    writeNewGame();
    enterWithAllPieces();
    const auto& L = screenview::screen().layout;
    ASSERT_LT(L.sx, 1);
    // The scale is 1 when sx is 1 and grows with the square of what sx lacks: an sx of 0.8 would
    // give 0.2 * 0.2 + 1 = 1.04. Piece sizes and targets both depend on it, so they must change
    // together.
    const double k = (1 - L.sx) * (1 - L.sx) + 1;
    EXPECT_NEAR(image(1)->width, 0.427 * k * L.PW(), 1e-9);
    EXPECT_NEAR(image(1)->height, 0.427 * k * L.PW() * 628 / 767, 1e-9);

    // The bars lie at the back of the HUD layer, over both side margins.
    const auto& hud = screenview::screen().hud;
    ASSERT_TRUE(hud && hud->numChildren() > 0);
    const auto bars = std::dynamic_pointer_cast<engine::Group>(hud->child(0));
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->numChildren(), 2u);
    EXPECT_NEAR(bars->child(0)->width, L.playLeft(), 1e-9);

    for (int presses = 0; presses < 4; ++presses) {
        puzzle()->getHint();
        harness->advance(510);
    }
    EXPECT_EQ(state("all_papers_good"), "yes");
    const auto at = stored(state("paper1"));
    // With k = 1 these formulas give 0.4128 - 0.0887 = 0.3241 and 0.0333 - 0.0112 = 0.0221, the
    // first entry of kTargets.
    EXPECT_NEAR(at.first, 0.4128 - 0.0887 * k, 1e-12);
    EXPECT_NEAR(at.second, 0.0333 * k - 0.0112, 1e-12);

    // The pointer in bars keeps the group alive after the scene is cleared, so it can still be
    // asked whether it was removed.
    screenview::screen().busy = true;
    screenview::clearScene(173);
    harness->advance(600);
    EXPECT_TRUE(bars->isRemoved());
}

TEST_F(TornPapersTest, TheNailedPieceStaysWhereItIs) {
    enter();
    const auto spot = screenview::playAreaRect(screenview::Box{0.08, 2.5, 0.02, 2.2});
    harness->tap(spot.x + spot.width / 2, spot.y + spot.height / 2);
    EXPECT_NE(mainText().find("nailed into the table"), std::string::npos);
}

TEST_F(TornPapersTest, APieceDraggedAtTheLeftOrBottomEdgeStopsOnThatAxis) {
    // The right and top edges: in the test above.
    struct Case {
        double dx, dy;
        bool xMoves, yMoves;
    };
    // Each row overshoots one edge by far and moves 10 on the other axis, which must go through. A
    // new game for each row puts the piece back at its starting corner, since a drag stores where
    // it ends.
    for (const Case& c : {Case{-2000, 10, false, true}, Case{10, 2000, true, false}}) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        writeNewGame();
        enter({{"paper1", "0.25_0.05"}});
        const double x = image(1)->x, y = image(1)->y;
        drag(1, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(image(1)->x, x + (c.xMoves ? c.dx : 0));
        EXPECT_DOUBLE_EQ(image(1)->y, y + (c.yMoves ? c.dy : 0));
        leaveScreen();
    }
}

}  // namespace
