// Location 45's wooden box: polyomino pieces dragged onto the grid (nearest cell, refused overlaps,
// kept inside the grid), the step hint that clears blockers, the solve and its go-back, the layouts a
// cell short of it, the darkness.
#include <cmath>
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

const char* const kNewGame = "28 19 50 8 20 0 48 21";
const char* const kTarget = "5 44 53 26 23 24 46 3";

class PolyominoBoxTest : public LocationsTest {
protected:
    PolyominoBoxTest() {
        stopEngine();
        addAsset("sounds/PlaceSmall.mp3");
        addAsset("sounds/OpenToolbox.mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const std::string& anchors = "", const StateList& more = {}) {
        StateList states = {{"woodpieces", "placed"}};
        states.insert(states.end(), more.begin(), more.end());
        std::istringstream in(anchors);
        std::string s;
        for (int n = 1; in >> s; ++n) states.push_back({"woodbx_" + std::to_string(n), s});
        enterAt(45, states);
        settle();
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(45); }
    engine::ObjectRef piece(int n) { return objectById(puzzle()->view(), "woodbx_" + std::to_string(n)); }
    screenview::ContentRect grid() {
        return screenview::playAreaRect(screenview::Box{0.10121, 1.15043, 0.07089, 1.07088});
    }
    double cellW() { return grid().width / 10; }
    double cellH() { return grid().height / 7; }
    engine::Point corner(int cell) {
        return {grid().x + cellW() * (cell % 10), grid().y + cellH() * (cell / 10)};
    }
    engine::Point topLeft(int n) {
        const auto b = piece(n)->contentBounds();
        return {b.xMin, b.yMin};
    }
    std::string layout() {
        std::string out;
        for (int n = 1; n <= 8; ++n) out += (n > 1 ? " " : "") + state("woodbx_" + std::to_string(n));
        return out;
    }
    // A finger on the piece, moved by so many cells in a few steps, lifted.
    void drag(int n, double columns, double rows) {
        const auto b = piece(n)->contentBounds();
        const engine::Point from{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        harness->drag(from, {from.x + columns * cellW(), from.y + rows * cellH()}, 6, 100);
        freeEffectChannels();
    }
    void expectAt(int n, int cell) {
        EXPECT_NEAR(topLeft(n).x, corner(cell).x, 1e-6) << n;
        EXPECT_NEAR(topLeft(n).y, corner(cell).y, 1e-6) << n;
    }
};

TEST_F(PolyominoBoxTest, ANewGameLaysThePiecesAlongTheEdgesUnderTheFlickeringDark) {
    enter();
    EXPECT_EQ(layout(), kNewGame);
    const int anchors[] = {28, 19, 50, 8, 20, 0, 48, 21};
    for (int n = 1; n <= 8; ++n) expectAt(n, anchors[n - 1]);
    // Piece 3 spans three columns, widened by its divisor, and two rows.
    EXPECT_NEAR(piece(3)->contentBounds().xMax - topLeft(3).x, 1.015 * 3 * cellW() / 0.97972, 1e-6);
    EXPECT_NEAR(piece(3)->contentBounds().yMax - topLeft(3).y, 1.015 * 2 * cellH(), 1e-6);
    const auto dark = puzzle()->view()->fields.object("black_rect");
    ASSERT_TRUE(dark);
    EXPECT_EQ(puzzle()->view()->child(puzzle()->view()->numChildren() - 1), dark);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 40; ++i) {
        advance(55);
        lowest = std::min(lowest, dark->alpha);
        highest = std::max(highest, dark->alpha);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 0.1);
    EXPECT_GT(highest - lowest, 0.01);
}

TEST_F(PolyominoBoxTest, ADroppedPieceSnapsToTheNearestCellGoesBackFromAnOverlapAndStaysInTheGrid) {
    enter();
    drag(2, -2.3, 1.4);  // from column 9 row 1: nearest is column 7 row 2
    EXPECT_EQ(layout(), "28 27 50 8 20 0 48 21");
    expectAt(2, 27);
    EXPECT_EQ(played("PlaceSmall"), 1u);

    drag(1, -1.1, 0.2);  // the square at 27 would cover piece 2's cell
    EXPECT_EQ(layout(), "28 27 50 8 20 0 48 21");
    expectAt(1, 28);
    EXPECT_EQ(played("PlaceSmall"), 2u);

    // Far past the top right corner: the picture stops at the grid's edges.
    const auto b = piece(4)->contentBounds();
    const engine::Point from{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    harness->touch(0, engine::Phase::Began, from.x, from.y);
    EXPECT_FALSE(engine::stage().multitouch());
    harness->touch(0, engine::Phase::Moved, from.x + 5 * cellW(), from.y - 3 * cellH());
    const auto g = grid();
    EXPECT_NEAR(piece(4)->contentBounds().xMax, g.x + g.width, 1e-6);
    EXPECT_NEAR(piece(4)->contentBounds().yMin, g.y, 1e-6);
    harness->touch(0, engine::Phase::Ended, from.x + 5 * cellW(), from.y - 3 * cellH());
    EXPECT_TRUE(engine::stage().multitouch());
    EXPECT_EQ(state("woodbx_4"), "8");
    expectAt(4, 8);
}

TEST_F(PolyominoBoxTest, TheStepHintClearsTheBlockersAndMovesTheFirstMisplacedPieceHome) {
    // New game: the square's target cells are free, it alone moves.
    enter();
    puzzle()->getHint();
    EXPECT_EQ(layout(), "5 19 50 8 20 0 48 21");
    EXPECT_EQ(played("PlaceSmall"), 0u);
    drag(2, -1, 1);  // while the hint's moves run: ignored
    puzzle()->getHint();
    EXPECT_EQ(layout(), "5 19 50 8 20 0 48 21");
    advance(250);
    EXPECT_GT(topLeft(1).y, corner(5).y + 1);  // on its way
    advance(260);
    expectAt(1, 5);
    leaveScreen();

    // The corner piece on the square's target is moved first, to the lowest anchor that is free and
    // keeps off 5, 6, 15 and 16 (which is its own target), then the square follows.
    writeNewGame();
    enter("28 19 50 8 20 0 48 5");
    puzzle()->getHint();
    EXPECT_EQ(layout(), "5 19 50 8 20 0 48 3");
    advance(510);
    expectAt(8, 3);
    expectAt(1, 5);
    leaveScreen();

    // A piece at its own target is never moved; hints alone finish the box.
    writeNewGame();
    enter();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(state("woodenbox"), "closed");
        puzzle()->getHint();
        advance(510);
    }
    EXPECT_EQ(layout(), kTarget);
    EXPECT_EQ(state("woodenbox"), "open");
    drag(2, 1, 0);  // open: dragging is over
    EXPECT_EQ(layout(), kTarget);
    advance(2500 - 510 - 100 - 20);  // the drag took 100 ms
    EXPECT_EQ(state("scene"), "45");
    advance(40);
    EXPECT_EQ(state("scene"), "49");
    EXPECT_EQ(played("OpenToolbox"), 1u);
}

TEST_F(PolyominoBoxTest, TheLastPieceByHandOpensTheBox) {
    enter("5 44 53 26 23 24 46 7");  // the corner piece four columns too far right
    drag(8, -4, 0);
    EXPECT_EQ(state("woodbx_8"), "3");
    EXPECT_EQ(state("woodenbox"), "open");
}

// The box opens with every piece at its own anchor: the last piece dropped a cell off its target keeps it
// shut. (The row of three and the T have no free cell beside their targets.)
TEST_F(PolyominoBoxTest, ThePieceDroppedACellOffItsTargetKeepsTheBoxShut) {
    const int targets[9] = {0, 5, 44, 53, 26, 23, 24, 46, 3};
    struct Row {
        const char* what;
        int piece, from, to;  // the last piece, dragged from one anchor to another
        bool opens;
    };
    const Row rows[] = {
        {"every piece home", 1, 28, 5, true},
        {"the square a column right", 1, 28, 6, false},
        {"the single cell a column right", 2, 9, 45, false},
        {"the pair a column right", 4, 18, 27, false},
        {"the bar a column left", 5, 20, 22, false},
        {"the column of three a column right", 7, 48, 47, false},
        {"the corner piece a column left", 8, 21, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        std::string start, after;
        for (int n = 1; n <= 8; ++n) {
            start += (n > 1 ? " " : "") + std::to_string(n == r.piece ? r.from : targets[n]);
            after += (n > 1 ? " " : "") + std::to_string(n == r.piece ? r.to : targets[n]);
        }
        enter(start);
        drag(r.piece, r.to % 10 - r.from % 10, r.to / 10 - r.from / 10);
        EXPECT_EQ(layout(), after);
        EXPECT_EQ(state("woodenbox"), r.opens ? "open" : "closed");
        advance(2600);
        EXPECT_EQ(state("scene"), r.opens ? "49" : "45");
        leaveScreen();
        advance(100);
    }
}

// A drop is refused when any cell the piece would cover belongs to another piece, wherever that cell lies
// in the piece; the piece's own old cells and the empty corner of its box do not count.
TEST_F(PolyominoBoxTest, ADropOverAnotherPiecesCellIsRefusedByEveryCellOfThePiece) {
    struct Row {
        const char* what;
        int piece;
        double columns, rows;
        const char* layout;  // from a new game's
    };
    const Row rows[] = {
        {"the square's lower right cell on the single cell, its anchor free", 1, 0, -1, kNewGame},
        {"the pair's right cell on the single cell", 4, 0, 1, kNewGame},
        {"the square a column over its own cells", 1, -1, 0, "27 19 50 8 20 0 48 21"},
        {"the corner piece's empty corner over the T", 8, 1, -1, "28 19 50 8 20 0 48 12"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        writeNewGame();
        enter();
        drag(r.piece, r.columns, r.rows);
        EXPECT_EQ(layout(), r.layout);
        const int anchor = std::stoi(state("woodbx_" + std::to_string(r.piece)));
        expectAt(r.piece, anchor);
        leaveScreen();
    }
}

TEST_F(PolyominoBoxTest, AStoredLayoutThatIsNoLayoutStartsOverFromANewGame) {
    for (const char* stored : {"28 70 50 8 20 0 48 21", "28 x 50 8 20 0 48 21", "28 19 50 8 45 0 48 21",
                               "28 29 50 8 20 0 48 21", "28 19.5 50 8 20 0 48 21"}) {
        SCOPED_TRACE(stored);
        writeNewGame();
        enter(stored);
        EXPECT_EQ(layout(), kNewGame);
        expectAt(2, 19);
        leaveScreen();
    }
    writeNewGame();
    enter("27 19 50 8 20 0 48 21");  // any layout of the pieces stays
    EXPECT_EQ(layout(), "27 19 50 8 20 0 48 21");
}

}  // namespace
