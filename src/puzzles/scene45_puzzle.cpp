// Location 45's puzzle: the wooden box's lid in the dark explosives room, eight polyomino pieces on a
// grid of 10 by 7 cells. A dragged piece snaps to the nearest cell, or goes back where it came from if
// it would overlap another piece; with every piece at its own anchor the box opens. The step hint
// clears the way for the first misplaced piece and moves it home. The room's darkness flickers over it.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kPieces = 8;
constexpr int kColumns = 10;
constexpr int kRows = 7;
constexpr int kCells = kColumns * kRows;
constexpr Box kGrid{0.10121, 1.15043, 0.07089, 1.07088};

struct Piece {
    std::vector<int> offsets;  // cells covered, from the anchor (+1 a column right, +10 a row down)
    int columns, rows;         // its bounding box
    double widthDivisor;       // its picture's width is its box's, widened by this
    int target;                // anchor when solved
};
// clang-format off
const std::array<Piece, kPieces + 1> kPiece = {{
    {{}, 0, 0, 1, 0},
    {{0, 1, 10, 11},     2, 2, 0.96026,  5},   // square
    {{0},                1, 1, 0.923,    44},  // single cell
    {{1, 2, 10, 11, 12}, 3, 2, 0.97972,  53},  // row of three under a pair at the right
    {{0, 1},             2, 1, 0.9866,   26},  // horizontal pair
    {{0, 10, 20, 30},    1, 4, 0.92948,  23},  // bar of four
    {{1, 10, 11, 12},    3, 2, 0.97533,  24},  // T
    {{0, 1, 10, 20},     2, 3, 0.962472, 46},  // column of three with a cell right of its top
    {{1, 10, 11},        2, 2, 0.9668,   3},   // corner of three
}};
// clang-format on
constexpr double kPictureOversize = 1.015;
constexpr double kHintGlideMs = 500;
constexpr double kDarkest = 0.1;
constexpr double kFlickerMs = 110;

std::string pieceKey(int n) { return "woodbx_" + std::to_string(n); }

// The piece's box anchored there lies inside the grid.
bool fits(int n, int anchor) {
    return anchor >= 0 && anchor < kCells && anchor % kColumns + kPiece[n].columns <= kColumns &&
           anchor / kColumns + kPiece[n].rows <= kRows;
}

std::vector<int> cellsOf(int n, int anchor) {
    std::vector<int> out;
    for (int o : kPiece[n].offsets) out.push_back(anchor + o);
    return out;
}

class Scene45Puzzle final : public PuzzleBase {
public:
    Scene45Puzzle() : PuzzleBase(45) {}
    void getHint() override { scene45GetHint(); }
    void scene45GetHint();

private:
    using Occupancy = std::array<int, kCells>;  // the piece on each cell, 0 for none

    void build() override;
    bool scene45DragPiece(const engine::TouchEvent& e);

    void readAnchors();
    void setAnchor(int n, int anchor);
    Occupancy occupancy() const;
    engine::Point corner(int cell) const;
    engine::ObjectRef pieceObject(int n) const { return screenview::objectById(group(), pieceKey(n)); }
    void bringToFront(const engine::ObjectRef& piece) const;
    void drop(int n);
    void checkSolved();
    void glide(int n, int anchor, std::function<void()> done = {});

    std::array<int, kPieces + 1> anchor_{};
    screenview::ContentRect grid_;
    bool dragging_ = false;
    bool moving_ = false;  // the hint's moves run: drags and a second hint wait
    engine::Point last_, start_;
};

// A stored layout with an anchor that is no cell, a piece reaching off the grid or two pieces on one
// cell starts over from a new game's layout.
void Scene45Puzzle::readAnchors() {
    Occupancy cells{};
    bool valid = true;
    for (int n = 1; n <= kPieces && valid; ++n) {
        const double v = screenview::stateNumber(pieceKey(n), -1);
        const int a = v >= 0 && v < kCells ? static_cast<int>(v) : -1;
        valid = v == a && fits(n, a);
        for (int c : valid ? cellsOf(n, a) : std::vector<int>{}) {
            valid = valid && cells[c] == 0;
            cells[c] = n;
        }
        anchor_[n] = a;
    }
    if (valid) return;
    constexpr std::array<int, kPieces + 1> kNewGame = {0, 28, 19, 50, 8, 20, 0, 48, 21};
    for (int n = 1; n <= kPieces; ++n) setAnchor(n, kNewGame[n]);
}

void Scene45Puzzle::setAnchor(int n, int anchor) {
    anchor_[n] = anchor;
    screenview::setState(pieceKey(n), std::to_string(anchor));
}

Scene45Puzzle::Occupancy Scene45Puzzle::occupancy() const {
    Occupancy cells{};
    for (int n = 1; n <= kPieces; ++n) {
        for (int c : cellsOf(n, anchor_[n])) cells[c] = n;
    }
    return cells;
}

engine::Point Scene45Puzzle::corner(int cell) const {
    return {grid_.x + grid_.width * (cell % kColumns) / kColumns,
            grid_.y + grid_.height * (cell / kColumns) / kRows};
}

void Scene45Puzzle::build() {
    dragging_ = moving_ = false;
    grid_ = screenview::playAreaRect(kGrid);
    screenview::attachImgViewFromConstraints("scene45.png", screenview::areaBox(0, 0, 1, 1), group(),
                                             "scene45Base");
    readAnchors();
    for (int n = 1; n <= kPieces; ++n) {
        const Piece& p = kPiece[n];
        const double width = kPictureOversize * grid_.width * p.columns / kColumns / p.widthDivisor;
        const double height = kPictureOversize * grid_.height * p.rows / kRows;
        auto piece = screenview::attachImgViewFromCenterWidthHeight(
            "scene45_piece" + std::to_string(n) + ".png", 0, 0, width, height, group(), pieceKey(n));
        if (!piece) continue;
        piece->anchorX = piece->anchorY = 0;
        const auto at = corner(anchor_[n]);
        piece->x = at.x;
        piece->y = at.y;
        piece->id = pieceKey(n);
        const screenview::TouchHandler handler = PUZZLE_HANDLER(scene45DragPiece);
        piece->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    }
    // The dark room's look goes on over the lid, from where the room's own darkness stood.
    const auto& a = args();
    auto dark = engine::newRect(group(), 0, 0, a.W, a.H);
    dark->anchorX = dark->anchorY = 0;
    dark->x = dark->y = 0;
    dark->fill = {0, 0, 0, 1};
    dark->alpha = a.darkness.value_or(0);
    group()->fields.set("black_rect", dark);
    screenview::flickerLightsFlameWithRate(group(), "black_rect", 0, kDarkest, kFlickerMs);
}

void Scene45Puzzle::bringToFront(const engine::ObjectRef& piece) const {
    if (piece) piece->toFront();
    if (auto dark = screenview::objectById(group(), "black_rect")) dark->toFront();
}

bool Scene45Puzzle::scene45DragPiece(const engine::TouchEvent& e) {
    if (moving_ || isSolved() || !e.target) return true;
    int n = 0;
    for (int j = 1; j <= kPieces; ++j) {
        if (e.target->id == pieceKey(j)) n = j;
    }
    const auto piece = pieceObject(n);
    if (!piece) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            dragging_ = true;
            start_ = {piece->x, piece->y};
            last_ = {e.x, e.y};
            bringToFront(piece);
            takeFocus(e, true);
            break;
        case engine::Phase::Moved: {
            if (!dragging_) break;
            // The picture stays inside the grid on both axes.
            const double x = piece->x + e.x - last_.x, y = piece->y + e.y - last_.y;
            piece->x = std::fmax(grid_.x, std::fmin(x, grid_.x + grid_.width - piece->width));
            piece->y = std::fmax(grid_.y, std::fmin(y, grid_.y + grid_.height - piece->height));
            last_ = {e.x, e.y};
            break;
        }
        case engine::Phase::Ended:
        case engine::Phase::Cancelled: {
            const bool wasDragging = dragging_;
            dragging_ = false;
            releaseFocus(e, true);
            if (!wasDragging) break;
            drop(n);
            checkSolved();
            break;
        }
    }
    return true;
}

// To the nearest cell corner (the earlier cell on a tie), unless the piece there would overlap another.
void Scene45Puzzle::drop(int n) {
    const auto piece = pieceObject(n);
    int best = 0;
    double bestDistance = 0;
    for (int c = 0; c < kCells; ++c) {
        const auto p = corner(c);
        const double d = std::hypot(p.x - piece->x, p.y - piece->y);
        if (c == 0 || d < bestDistance) best = c, bestDistance = d;
    }
    const auto cells = occupancy();
    bool free = fits(n, best);
    for (int c : free ? cellsOf(n, best) : std::vector<int>{})
        free = free && (cells[c] == 0 || cells[c] == n);
    if (free) {
        const auto at = corner(best);
        piece->x = at.x;
        piece->y = at.y;
        setAnchor(n, best);
    } else {
        piece->x = start_.x;
        piece->y = start_.y;
    }
    playSound("PlaceSmall");
}

void Scene45Puzzle::checkSolved() {
    for (int n = 1; n <= kPieces; ++n) {
        if (anchor_[n] != kPiece[n].target) return;
    }
    solve();
}

void Scene45Puzzle::glide(int n, int anchor, std::function<void()> done) {
    setAnchor(n, anchor);
    const auto piece = pieceObject(n);
    if (!piece) {
        if (done) done();
        return;
    }
    const auto at = corner(anchor);
    screenview::transition(
        piece, screenview::tweenTo(kHintGlideMs, {{engine::Prop::X, at.x}, {engine::Prop::Y, at.y}},
                                   done ? whileHere(std::move(done)) : std::function<void()>{}));
}

// The first misplaced piece goes home; the pieces on its target cells first move to the lowest anchors
// that are free and touch none of them.
void Scene45Puzzle::scene45GetHint() {
    if (moving_ || isSolved() || leaving()) return;
    int hinted = 0;
    for (int n = 1; n <= kPieces && hinted == 0; ++n) {
        if (anchor_[n] != kPiece[n].target) hinted = n;
    }
    if (hinted == 0) {
        checkSolved();
        return;
    }
    moving_ = true;
    std::array<bool, kCells> targetCell{};
    for (int c : cellsOf(hinted, kPiece[hinted].target)) targetCell[c] = true;
    for (int b = 1; b <= kPieces; ++b) {
        if (b == hinted) continue;
        bool blocks = false;
        for (int c : cellsOf(b, anchor_[b])) blocks = blocks || targetCell[c];
        if (!blocks) continue;
        const auto cells = occupancy();
        int place = -1;
        for (int a = 0; a < kCells && place < 0; ++a) {
            if (!fits(b, a)) continue;
            bool free = true;
            for (int c : cellsOf(b, a)) free = free && cells[c] == 0 && !targetCell[c];
            if (free) place = a;
        }
        // Nowhere to put it: the blockers moved so far stay moved, and the player can ask again.
        if (place < 0) {
            moving_ = false;
            return;
        }
        glide(b, place);
    }
    bringToFront(pieceObject(hinted));
    glide(hinted, kPiece[hinted].target, [this] { moving_ = false; });
    checkSolved();
}

}  // namespace

PuzzleRef newScene45Puzzle() { return std::make_shared<Scene45Puzzle>(); }

}  // namespace puzzles
