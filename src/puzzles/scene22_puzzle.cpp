// Location 22's puzzle: the keg's pipework, 30 pipe tiles in 6 columns and 5 rows. A tap turns a tile
// a quarter turn clockwise; with the 20 tiles of the run at accepted angles the keg drains ("keg"
// "empty"). The step hint turns the first wrong tile of the run straight to its angle.
#include <array>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// Builds a grid of tile pictures, each with an invisible touch zone over it, and keeps every
// tile's angle both in memory and in the stored state. Taps and the step hint meet in turnTo,
// which locks input, records the new angle, starts the animation and then tests for the solution.
// Opening the view reads the stored angles back, so a half finished board returns as it was left.
// Solving writes the solved key and schedules the way back, after which taps and hints change
// nothing.
constexpr int kTiles = 30;
constexpr int kColumns = 6;
constexpr Box kBoard{0.22027, 1.34119, 0.21488, 1.12477};
constexpr double kTileSide = 0.2;     // of the board's width
constexpr double kTouchSide = 0.965;  // of a tile's side
constexpr double kTapTurnMs = 250;
constexpr double kHintTurnMs = 450;

// Where accepted is not empty, hintAngle must be one of its values: otherwise the hint would pick
// the same tile at each press and never reach the next.
struct Tile {
    const char* kind;
    std::vector<int> accepted;  // empty: the solved check ignores the tile
    int hintAngle;              // where the step hint turns it
};
// Listed row by row, six to a row. The index is also the number in the stored key, so moving an
// entry would give its saved angle to another tile.
const std::array<Tile, kTiles> kBoardTiles = {{
    {"curve", {90}, 90},         {"t", {270}, 270},           {"straight", {0, 180}, 0},
    {"curve", {180}, 180},       {"straight", {}, 0},         {"curve", {}, 0},
    {"t", {0}, 0},               {"curve", {180}, 180},       {"straight", {}, 0},
    {"straight", {90, 270}, 90}, {"double", {}, 0},           {"t", {}, 0},
    {"curve", {0}, 0},           {"t", {270}, 270},           {"straight", {0, 180}, 0},
    {"double", {0, 180}, 0},     {"curve", {180}, 180},       {"straight", {}, 0},
    {"t", {}, 0},                {"straight", {}, 0},         {"curve", {90}, 90},
    {"curve", {270}, 270},       {"t", {0}, 0},               {"curve", {180}, 180},
    {"curve", {}, 0},            {"curve", {}, 0},            {"curve", {0}, 0},
    {"straight", {0, 180}, 0},   {"t", {270}, 270},           {"t", {270}, 270},
}};

// One string serves as the state key, the touch zone's id and the start of the picture ids.
std::string tileKey(int k) { return "keg_" + std::to_string(k); }
std::string pictureId(int k, int angle) { return tileKey(k) + "_img_" + std::to_string(angle); }
std::string pictureFile(int k, int angle) {
    return std::string("scene22_") + kBoardTiles[k].kind + "_" + std::to_string(angle) + ".png";
}

bool accepts(const Tile& t, int angle) {
    for (int a : t.accepted) {
        if (a == angle) return true;
    }
    return false;
}

class Scene22Puzzle final : public PuzzleBase {
public:
    Scene22Puzzle() : PuzzleBase(22) {}
    void getHint() override { scene22GetHint(); }
    bool scene22GetHint();

private:
    void build() override;
    bool scene22TurnTile(const engine::TapEvent* e);

    // A stored angle other than the four reads as a new game's.
    static int storedAngle(int k);
    engine::Point tileCentre(int k) const;
    double tileSide() const;
    void turnTo(int k, int angle, double ms);
    void checkSolved();
    void playTurnSound() const {
        playSound(engine::random().range(1, 2) == 1 ? "TurnPuzzleElement2" : "TurnPuzzleElement");
    }

    // Holds the angle a tile is turning to, already set while its picture is still on the way.
    std::array<int, kTiles> angles_{};
    std::array<engine::ObjectRef, kTiles> pictures_{};
};

int Scene22Puzzle::storedAngle(int k) { return std::stoi(storedOneOf(tileKey(k), {"0", "90", "180", "270"})); }

double Scene22Puzzle::tileSide() const { return screenview::playAreaRect(kBoard).width * kTileSide; }

// The outermost centres lie on the board's edges, so 6 columns span 5 gaps and 5 rows span 4. Tile
// 13 is column 1, row 2: one fifth of the width across and halfway down.
engine::Point Scene22Puzzle::tileCentre(int k) const {
    const auto b = screenview::playAreaRect(kBoard);
    return {b.x + (k % kColumns) * b.width / 5, b.y + (k / kColumns) * b.height / 4};
}

void Scene22Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroupID(g, "scene22.png", "scene22Base");
    const double side = tileSide(), touch = side * kTouchSide;
    for (int k = 0; k < kTiles; ++k) {
        angles_[k] = storedAngle(k);
        const auto c = tileCentre(k);
        pictures_[k] = screenview::attachImgViewFromCenterWidthHeight(pictureFile(k, angles_[k]), c.x, c.y, side,
                                                                      side, g, pictureId(k, angles_[k]));
        // The comma keeps both assignments under the one null check.
        if (pictures_[k]) pictures_[k]->rotation = angles_[k], pictures_[k]->id = pictureId(k, angles_[k]);
        auto zone = screenview::attachRectViewFromCenterWidthHeight(c.x, c.y, touch, touch, g, tileKey(k));
        if (!zone) continue;
        zone->id = tileKey(k);
        zone->alpha = 0;
        // Lets the zone take taps although its alpha of 0 hides it.
        zone->isHitTestable = true;
        const auto handler = PUZZLE_HANDLER(scene22TurnTile);
        zone->onTap([handler](const engine::TapEvent& e) { return handler(&e); }, handler.name());
    }
}

// The new picture fades in over the old one while both turn clockwise to the new angle (to 360 for
// 0); the old one goes once the turn ends.
void Scene22Puzzle::turnTo(int k, int angle, double ms) {
    lockInput();
    angles_[k] = angle;
    // Stored as the turn starts, so leaving halfway still keeps the new angle.
    screenview::setState(tileKey(k), std::to_string(angle));
    const auto old = pictures_[k];
    const double from = old ? old->rotation : 0;
    // From 270 a tap leads to 0; aiming at 360 makes that a quarter turn onward instead of three
    // quarters back.
    const double to = angle == 0 ? 360 : angle;
    const auto c = tileCentre(k);
    auto next = screenview::attachImgViewFromCenterWidthHeight(pictureFile(k, angle), c.x, c.y, tileSide(),
                                                               tileSide(), group(), pictureId(k, angle));
    if (next) {
        next->id = pictureId(k, angle);
        next->alpha = 0;
        next->rotation = from;
        // The new picture was attached after the zone and would otherwise lie above it.
        if (auto zone = screenview::objectById(group(), tileKey(k))) zone->toFront();
    }
    pictures_[k] = next;
    if (old) screenview::transition(old, screenview::tweenTo(ms, {{engine::Prop::Rotation, to}}));
    // Holds its own references to both pictures, since pictures_[k] already points at the new one.
    auto done = whileHere([this, old, next] {
        if (old && !old->isRemoved()) old->removeSelf();
        // Back to 0 for the next turn, which starts from this rotation: from 360, a tap to 90
        // would spin backwards through 270 degrees.
        if (next && next->rotation >= 360) next->rotation = 0;
        unlockInput();
    });
    if (next) {
        screenview::transition(
            next, screenview::tweenTo(ms, {{engine::Prop::Rotation, to}, {engine::Prop::Alpha, 1}}, done));
    } else {
        // With no new picture there is no tween to call done, so a timer removes the old one and
        // unlocks input.
        after(ms, done);
    }
    // Judges angles_, not the pictures, so the board counts as solved while the last tile is still
    // moving.
    checkSolved();
}

void Scene22Puzzle::checkSolved() {
    if (isSolved()) return;
    for (int k = 0; k < kTiles; ++k) {
        const Tile& t = kBoardTiles[k];
        if (!t.accepted.empty() && !accepts(t, angles_[k])) return;
    }
    writeSolvedKey();
    goBackAfter(member().goBackMs);
}

bool Scene22Puzzle::scene22TurnTile(const engine::TapEvent* e) {
    if (isSolved() || !e || !e->target) return true;
    int k = -1;
    for (int i = 0; i < kTiles; ++i) {
        // The whole id is compared, which keeps "keg_1" apart from "keg_10".
        if (e->target->id == tileKey(i)) k = i;
    }
    if (k < 0) return true;
    playTurnSound();
    turnTo(k, (angles_[k] + 90) % 360, kTapTurnMs);
    return true;
}

bool Scene22Puzzle::scene22GetHint() {
    if (isSolved() || inputLocked()) return true;
    for (int k = 0; k < kTiles; ++k) {
        const Tile& t = kBoardTiles[k];
        // Skips tiles the solved check ignores and those already right, so each press mends one
        // tile, the lowest numbered first.
        if (t.accepted.empty() || accepts(t, angles_[k])) continue;
        playTurnSound();
        turnTo(k, t.hintAngle, kHintTurnMs);
        break;
    }
    return true;
}

}  // namespace

PuzzleRef newScene22Puzzle() { return std::make_shared<Scene22Puzzle>(); }

}  // namespace puzzles
