// The shelf locks of 70, 71 and 72: strokes of side steps through every free cell, the steps refused (a
// row for each kind), strokes one cell short, the judgement when the finger lifts or leaves the grid,
// multitouch during a stroke, the skip prompt's solve and a solved shelf that ignores touches, on the
// virtual clock.
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

struct Shelf {
    int location;
    const char* key;
    std::vector<int> solution;
};
const Shelf kShelves[] = {
    {70, "shelfpuzzle1", {9, 8, 2, 1, 0, 6, 12, 13, 19, 20, 21, 15, 16, 22, 23, 29, 28, 27, 26}},
    {71, "shelfpuzzle2", {0,  6,  7,  1,  2,  3,  4,  10, 9,  15, 14, 13,
                          19, 18, 24, 25, 26, 27, 21, 22, 23, 17, 16}},
    {72, "shelfpuzzle3", {1,  2,  3,  9,  8,  7,  6,  12, 13, 14, 15, 16,
                          10, 11, 17, 23, 22, 28, 27, 26, 25, 19, 20}},
};

class ShelvesTest : public LocationsTest {
protected:
    ShelvesTest() {
        stopEngine();
        for (const char* s : {"TickMetal", "PuzzleTick2"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(int location, const StateList& states = {}) {
        location_ = location;
        enterAt(location, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(location_)->view(); }
    // The centre of a cell: the middle of its mark's column and of its row of the grid.
    engine::Point cell(int c) {
        const auto b = objectById(view(), "drag_area")->contentBounds();
        const double w = (b.xMax - b.xMin) / 6, h = (b.yMax - b.yMin) / 5;
        return {b.xMin + (c % 6 + 0.5) * w, b.yMin + (c / 6 + 0.5) * h};
    }
    double mark(int c) {
        const auto m = objectById(view(), "button" + std::to_string(c));
        return m ? m->alpha : -1;
    }
    std::vector<int> marked() {
        std::vector<int> out;
        for (int c = 0; c < 30; ++c) {
            if (mark(c) > 0) out.push_back(c);
        }
        return out;
    }
    void touch(engine::Phase phase, engine::Point p) {
        harness->touch(0, phase, p.x, p.y);
        freeEffectChannels();
    }
    // Finger down on the first cell, through the others, still down on the last.
    void drawWithoutLifting(const std::vector<int>& cells) {
        touch(engine::Phase::Began, cell(cells.front()));
        for (size_t i = 1; i < cells.size(); ++i) touch(engine::Phase::Moved, cell(cells[i]));
    }
    void stroke(const std::vector<int>& cells) {
        drawWithoutLifting(cells);
        touch(engine::Phase::Ended, cell(cells.back()));
    }
    static engine::Point offGrid() { return {5, 5}; }

    int location_ = 0;
};

TEST_F(ShelvesTest, EachGridOpensWithOneStrokeThroughEveryFreeCellAndThePlayerGoesBackTo69) {
    for (const Shelf& s : kShelves) {
        SCOPED_TRACE(s.location);
        writeNewGame();
        enter(s.location);
        const size_t ticks = played("TickMetal");
        drawWithoutLifting(s.solution);
        EXPECT_FALSE(engine::stage().multitouch()) << "other fingers wait while the stroke runs";
        EXPECT_EQ(marked().size(), s.solution.size());
        EXPECT_EQ(state(s.key), "no");
        touch(engine::Phase::Ended, cell(s.solution.back()));
        EXPECT_TRUE(engine::stage().multitouch());
        EXPECT_EQ(state(s.key), "yes");
        EXPECT_EQ(played("TickMetal") - ticks, s.solution.size());
        harness->advance(1990);
        EXPECT_EQ(state("scene"), std::to_string(s.location));
        harness->advance(1000);
        EXPECT_EQ(state("scene"), "69");
        leaveScreen();
        harness->advance(100);
    }
}

// A stroke that leaves one free cell unvisited wipes the marks and keeps the shelf shut: the solution
// without its first or its last cell, and a stroke through every free cell but the grid's first.
TEST_F(ShelvesTest, AStrokeMissingOneFreeCellKeepsTheShelfShut) {
    struct Row {
        int location;
        const char* what;
        const char* cells;  // the stroke, cell by cell
        bool opens;
    };
    const Row rows[] = {
        {70, "the solution", "9 8 2 1 0 6 12 13 19 20 21 15 16 22 23 29 28 27 26", true},
        {70, "without its first cell", "8 2 1 0 6 12 13 19 20 21 15 16 22 23 29 28 27 26", false},
        {70, "without its last cell", "9 8 2 1 0 6 12 13 19 20 21 15 16 22 23 29 28 27", false},
        {71, "the solution", "0 6 7 1 2 3 4 10 9 15 14 13 19 18 24 25 26 27 21 22 23 17 16", true},
        {71, "without its last cell", "0 6 7 1 2 3 4 10 9 15 14 13 19 18 24 25 26 27 21 22 23 17", false},
        {71, "every free cell but cell 0", "4 10 16 17 23 22 21 27 26 25 24 18 19 13 14 15 9 3 2 1 7 6",
         false},
        {72, "the solution", "1 2 3 9 8 7 6 12 13 14 15 16 10 11 17 23 22 28 27 26 25 19 20", true},
        {72, "without its last cell", "1 2 3 9 8 7 6 12 13 14 15 16 10 11 17 23 22 28 27 26 25 19", false},
        {72, "every free cell but cell 1", "2 3 9 8 7 6 12 13 14 15 16 10 11 17 23 22 28 27 26 25 19 20",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.location) + " " + r.what);
        writeNewGame();
        enter(r.location);
        std::vector<int> cells;
        std::istringstream in(r.cells);
        for (int c = 0; in >> c;) cells.push_back(c);
        drawWithoutLifting(cells);
        EXPECT_EQ(marked().size(), cells.size());
        const size_t wipes = played("PuzzleTick2");
        touch(engine::Phase::Ended, cell(cells.back()));
        const char* key = r.location == 70   ? "shelfpuzzle1"
                          : r.location == 71 ? "shelfpuzzle2"
                                             : "shelfpuzzle3";
        EXPECT_EQ(state(key), r.opens ? "yes" : "no");
        EXPECT_EQ(played("PuzzleTick2") - wipes, r.opens ? 0u : 1u);
        if (!r.opens) {
            EXPECT_TRUE(marked().empty());
        }
        harness->advance(2100);
        EXPECT_EQ(state("scene"), r.opens ? "69" : std::to_string(r.location));
        leaveScreen();
        harness->advance(100);
    }
}

// One row per kind of step the stroke refuses, on the grid of 71: the finger reaches the cell, the cell
// stays unmarked and the stroke goes on from where it was.
TEST_F(ShelvesTest, AStrokeEntersOnlyAnUnvisitedFreeSideNeighbour) {
    struct Row {
        const char* what;
        const char* cells;   // where the finger goes, from its first cell
        const char* marked;  // the marks before it lifts
    };
    const Row rows[] = {
        {"side steps", "0 1 2", "0 1 2"},
        {"a diagonal step", "0 7", "0"},
        {"a cell skipped along a row", "0 2", "0"},
        {"a cell skipped down a column", "1 13", "1"},
        {"a step back onto the stroke", "0 1 0", "0 1"},
        {"from the end of a row to the start of the next", "17 18", "17"},
        {"onto a blocked cell", "4 5", "4"},
        {"on from the current cell after a refused step", "0 7 1", "0 1"},
    };
    enter(71);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<int> cells, expected;
        std::istringstream in(r.cells), want(r.marked);
        for (int c = 0; in >> c;) cells.push_back(c);
        for (int c = 0; want >> c;) expected.push_back(c);
        drawWithoutLifting(cells);
        EXPECT_EQ(marked(), expected);
        touch(engine::Phase::Ended, cell(cells.back()));
        EXPECT_TRUE(marked().empty());
    }
    EXPECT_EQ(state("shelfpuzzle2"), "no");
}

TEST_F(ShelvesTest, OnlyAnUnvisitedFreeSideNeighbourOfTheCurrentCellIsEntered) {
    enter(71);
    // 17 to 18 wraps to the next row; 19 is no neighbour of 17; 16 was visited; 11 is blocked.
    drawWithoutLifting({16, 17, 18, 11, 16, 23});
    EXPECT_EQ(marked(), (std::vector<int>{16, 17, 23}));
    touch(engine::Phase::Moved, cell(22));  // on from the current cell after passing over others
    EXPECT_EQ(marked(), (std::vector<int>{16, 17, 22, 23}));
    // Lifting with cells missed wipes every mark.
    touch(engine::Phase::Ended, cell(22));
    EXPECT_EQ(played("PuzzleTick2"), 1u);
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(state("shelfpuzzle2"), "no");
    // A stroke begun on a blocked cell marks nothing until it reaches a free side neighbour of it.
    drawWithoutLifting({5, 4, 3});
    EXPECT_EQ(marked(), (std::vector<int>{3, 4}));
}

TEST_F(ShelvesTest, LeavingTheGridEndsAndJudgesTheStrokeAndGivesMultitouchBack) {
    enter(70);
    drawWithoutLifting({0, 1, 2});
    EXPECT_FALSE(engine::stage().multitouch());
    touch(engine::Phase::Moved, offGrid());
    EXPECT_EQ(played("PuzzleTick2"), 1u);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(engine::stage().multitouch()) << "a stroke that ends off the grid ends like one lifted";
    // Back on the grid the finger starts nothing, and lifting it off the grid judges nothing again.
    touch(engine::Phase::Moved, cell(8));
    touch(engine::Phase::Ended, offGrid());
    EXPECT_EQ(played("PuzzleTick2"), 1u);
    EXPECT_EQ(played("TickMetal"), 3u);
}

TEST_F(ShelvesTest, ATouchFromOffTheGridThatEndsOnItTicksAt70And71AndIsSilentAt72) {
    for (const auto& [location, ticks] : std::vector<std::pair<int, size_t>>{{70, 1}, {71, 1}, {72, 0}}) {
        SCOPED_TRACE(location);
        writeNewGame();
        enter(location);
        const size_t before = played("PuzzleTick2");
        touch(engine::Phase::Began, offGrid());
        touch(engine::Phase::Ended, cell(13));
        EXPECT_EQ(played("PuzzleTick2") - before, ticks);
        EXPECT_TRUE(marked().empty());
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(ShelvesTest, TheSkipPromptOpensTheShelfAndASolvedShelfShowsNoMarksAndIgnoresTouches) {
    enter(72);
    screenview::puzzleAt(72)->autoComplete();
    EXPECT_EQ(state("shelfpuzzle3"), "yes");
    EXPECT_EQ(played("PuzzleTick2"), 1u);
    EXPECT_EQ(marked().size(), 23u);
    screenview::puzzleAt(72)->autoComplete();  // already open: nothing more
    EXPECT_EQ(played("PuzzleTick2"), 1u);
    harness->advance(2100);
    EXPECT_EQ(state("scene"), "69");
    leaveScreen();
    harness->advance(100);
    enter(72);
    EXPECT_TRUE(marked().empty());
    stroke({1, 2, 3});
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(played("TickMetal"), 0u);
    EXPECT_EQ(played("PuzzleTick2"), 1u);
}

}  // namespace
