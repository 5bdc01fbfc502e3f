// Location 158's puzzle: the fishing box's lid, fifteen picture tiles put in order by swapping them in
// pairs. A tap selects a slot, a tap on another swaps their tiles at once, a tap on the selected slot
// lets it go; the step hint makes one corrective swap.
#include <array>
#include <cmath>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kSlots = 15;
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr Box kField{0.09897, 1.10743, 0.11367, 1.13271};
constexpr double kZoneSide = 0.99;  // of a tile's side
constexpr double kSelectedAlpha = 0.42;
// The tile each slot holds in the finished picture: tiles run down its columns.
constexpr std::array<int, kSlots> kTarget = {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14};

std::string slotKey(int i) { return "fishingbox_dial" + std::to_string(i); }
std::string tileId(int t) { return "fishingbox_dial" + std::to_string(t) + "_img"; }

class Scene158Puzzle final : public PuzzleBase {
public:
    Scene158Puzzle() : PuzzleBase(158) {}
    void getHint() override { scene158GetHint(); }
    void scene158GetHint();

private:
    void build() override;
    bool scene158PressTile(const engine::TapEvent* e);

    void readTiles();
    void buildPieces();
    engine::Point slotCorner(int i) const;
    double tileSide() const;
    void setZoneAlpha(int slot, double alpha);
    void exchange(int i, int j);
    void checkSolved();

    std::array<int, kSlots> tiles_{};  // the tile in each slot
    int selected_ = -1;
};

// A save that is no arrangement of the fifteen tiles starts over from a new game's.
void Scene158Puzzle::readTiles() {
    std::array<bool, kSlots> taken{};
    bool valid = true;
    for (int i = 0; i < kSlots && valid; ++i) {
        // In range before the conversion: a saved 1e30 has no int.
        const double v = screenview::stateNumber(slotKey(i), -1);
        valid = v >= 0 && v < kSlots && v == std::floor(v) && !taken[static_cast<int>(v)];
        if (valid) taken[static_cast<int>(v)] = true, tiles_[i] = static_cast<int>(v);
    }
    if (valid) return;
    for (int i = 0; i < kSlots; ++i) {
        tiles_[i] = i;
        screenview::setState(slotKey(i), std::to_string(i));
    }
}

double Scene158Puzzle::tileSide() const { return screenview::playAreaRect(kField).width / kColumns; }

engine::Point Scene158Puzzle::slotCorner(int i) const {
    const auto f = screenview::playAreaRect(kField);
    return {f.x + (i % kColumns) * f.width / kColumns, f.y + (i / kColumns) * f.height / kRows};
}

void Scene158Puzzle::build() {
    selected_ = -1;
    screenview::attachImageToGroup(group(), "scene158.png");
    readTiles();
    buildPieces();
}

// Tiles first, the slots' tap zones above them.
void Scene158Puzzle::buildPieces() {
    const auto& g = group();
    const double side = tileSide();
    for (int i = 0; i < kSlots; ++i) {
        const auto c = slotCorner(i);
        auto tile = screenview::attachImgViewFromCenterWidthHeight(
            "scene158_dials_" + std::to_string(tiles_[i]) + ".png", c.x + side / 2, c.y + side / 2, side, side, g,
            tileId(tiles_[i]));
        if (tile) tile->id = tileId(tiles_[i]);
    }
    const double zone = side * kZoneSide;
    for (int i = 0; i < kSlots; ++i) {
        const auto c = slotCorner(i);
        auto z = engine::newRect(g, c.x, c.y, zone, zone);
        z->anchorX = z->anchorY = 0;
        z->x = c.x, z->y = c.y;
        z->fill = {0, 0, 0, 1};
        z->alpha = 0;
        z->isHitTestable = true;
        z->id = slotKey(i);
        const auto handler = PUZZLE_HANDLER(scene158PressTile);
        z->onTap([handler](const engine::TapEvent& e) { return handler(&e); }, handler.name());
        g->fields.set(z->id, z);
    }
}

void Scene158Puzzle::setZoneAlpha(int slot, double alpha) {
    if (auto z = screenview::objectById(group(), slotKey(slot))) z->alpha = alpha;
}

void Scene158Puzzle::exchange(int i, int j) {
    std::swap(tiles_[i], tiles_[j]);
    screenview::setState(slotKey(i), std::to_string(tiles_[i]));
    screenview::setState(slotKey(j), std::to_string(tiles_[j]));
}

void Scene158Puzzle::checkSolved() {
    if (tiles_ == kTarget) solve();
}

bool Scene158Puzzle::scene158PressTile(const engine::TapEvent* e) {
    const std::string id = e && e->target ? e->target->id : "";
    int slot = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (id == slotKey(i)) slot = i;
    }
    if (slot < 0) return true;
    if (selected_ < 0 || selected_ == slot) {
        playSound("TurnPuzzleElement2Instant");
        setZoneAlpha(slot, selected_ < 0 ? kSelectedAlpha : 0);
        selected_ = selected_ < 0 ? slot : -1;
        return true;
    }
    playSound("TurnPuzzleElement2");
    const int other = selected_;
    auto a = screenview::objectById(group(), tileId(tiles_[slot]));
    auto b = screenview::objectById(group(), tileId(tiles_[other]));
    if (a && b) std::swap(a->x, b->x), std::swap(a->y, b->y);
    exchange(slot, other);
    setZoneAlpha(slot, 0);
    setZoneAlpha(other, 0);
    selected_ = -1;
    checkSolved();
    return true;
}

void Scene158Puzzle::scene158GetHint() {
    if (isSolved() || leaving()) return;
    for (int i = 0; i < kSlots; ++i) {
        if (tiles_[i] == kTarget[i]) continue;
        for (int j = i + 1; j < kSlots; ++j) {
            if (tiles_[j] == kTarget[i]) exchange(i, j);
        }
        break;
    }
    selected_ = -1;
    const auto& g = group();
    for (int t = 0; t < kSlots; ++t) screenview::removeById(g, tileId(t));
    for (int i = 0; i < kSlots; ++i) screenview::removeById(g, slotKey(i));
    buildPieces();
    playSound("TurnPuzzleElement2");
    checkSolved();
}

}  // namespace

PuzzleRef newScene158Puzzle() { return std::make_shared<Scene158Puzzle>(); }

}  // namespace puzzles
