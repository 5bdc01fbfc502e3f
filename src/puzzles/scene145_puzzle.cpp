// Location 145's puzzle: the bar lock. Eight sliding bars, each blocked by others; a number token on a
// bar's slot says at which step of a run the bar is pulled back. The run slides the bars out in token
// order; a blocked bar jolts and every bar already out slides back, newest first.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// Runs a dependency puzzle in which eight draggable tokens decide the order the bars are pulled.
// build reads the stored token slots, repairs them if needed and attaches the pictures; drags and
// hints then change picture positions and stored slots together. Start turns the slots into a list
// of bars for step, which reschedules itself through one timer until the bars are out and the lock
// is solved, or a blocked bar hands control to windBack. Flags keep tokens, Start and further
// hints idle during a run or a hint glide.
enum class Dir { Left, Right, Up, Down };

struct BarImage {
    const char* id;
    Dir dir;
    Box box;
};

struct Bar {
    const char* name;
    std::vector<BarImage> images;
    // Names of bars that must already be out. Only one order satisfies all the lists: row1, col3,
    // row2, col1, row3, col2, row4, col4. After row1, for instance, col3 is the only bar whose
    // blockers are gone. Changing a list can make kTarget fail or let other orders through.
    std::vector<std::string> blockers;
};

constexpr int kSlots = 8;

// By slot order: bars 0..3 are "row4".."row1" (slots 1..4), bars 4..7 "col1".."col4" (slots 5..8).
const std::array<Bar, kSlots> kBars = {{
    {"row4", {{"row4", Dir::Left, {0.21609, 1.26929, 0.80, 1.12}}}, {"col1", "col2"}},
    {"row3", {{"row3", Dir::Left, {0.21609, 1.26929, 0.63, 1.43}}}, {"col1"}},
    {"row2",
     {{"row2_1", Dir::Left, {0.21609, 2.2, 0.47, 1.82}}, {"row2_2", Dir::Right, {0.46, 1.26929, 0.47, 1.82}}},
     {"col3"}},
    {"row1", {{"row1", Dir::Left, {0.21609, 1.26929, 0.31728, 2.65862}}}, {}},
    {"col1", {{"col1", Dir::Up, {0.29, 3.0, 0.23143, 1.05667}}}, {"row1", "row2"}},
    {"col2", {{"col2", Dir::Up, {0.43, 2.1, 0.23143, 1.05667}}}, {"row1", "row2", "row3"}},
    {"col3", {{"col3", Dir::Up, {0.56, 1.63, 0.23143, 1.05667}}}, {"row1"}},
    {"col4",
     {{"col4_1", Dir::Up, {0.69405, 1.34415, 0.23143, 1.9}}, {"col4_2", Dir::Down, {0.69405, 1.34415, 0.55015, 1.05561}}},
     {"row1", "row3", "row4"}},
}};
// Bottom to top in the group.
const std::vector<std::string> kBarStack = {"row1",   "col3", "col4_1", "row2_2", "row2_1",
                                            "col1",   "row3", "col2",   "row4",   "col4_2"};

struct SlotPoint {
    double u, v;
};
constexpr SlotPoint kSlotPoints[kSlots] = {
    {0.16126, 0.84283}, {0.16126, 0.67012}, {0.16017, 0.5095},  {0.16017, 0.34197},
    {0.3171, 0.16062},  {0.45346, 0.16062}, {0.58874, 0.16062}, {0.72511, 0.16062},
};
// The slot of tokens 1..8 that opens the lock.
constexpr int kTarget[kSlots] = {4, 7, 3, 5, 2, 6, 1, 8};

constexpr double kTokenSide = 0.095;  // board units
constexpr double kSlideOutMs = 650;
// Longer than kSlideOutMs, so a bar has finished its 650 ms slide before the next one is tried.
constexpr double kStepMs = 700;
constexpr double kSlideBackMs = 300;
constexpr double kBackStepMs = 320;
constexpr double kJoltDistance = 0.008;  // board units
constexpr double kJoltMs = 200;
constexpr double kJoltBackAfterMs = 1200;
constexpr double kWindBackAfterMs = 2000;
constexpr double kHintGlideMs = 500;

constexpr Box kInnerBox{0.20455, 1.20784, 0.23143, 1.05667};
constexpr Box kStartBox{0.84, 1.065, 0.5, 1.5};
constexpr Box kLabelBox{0.83861, 1.06769, 0.59706, 1.45714};

const screenview::Line kOrderCorrect{
    {"I think the order's correct", "Je crois que l'ordre est correct", "Кажется, порядок верный",
     "Ich glaube, die Reihenfolge stimmt", "我觉得顺序是对的", "Creo que el orden es correcto",
     "Acho que a ordem está correta", "Credo che l'ordine sia giusto", "順番は合っていると思う"},
    4500};

std::string tokenKey(int i) { return "bar_pos" + std::to_string(i); }
std::string tokenId(int i) { return "pos" + std::to_string(i); }

// The result points into kBars, so it can be compared with the pointers in retracted_. An unknown
// name gives null, which is never in that list, so a misspelled blocker would hold its bar for
// good.
const Bar* barNamed(const std::string& name) {
    for (const auto& bar : kBars) {
        if (name == bar.name) return &bar;
    }
    return nullptr;
}

class Scene145Puzzle final : public PuzzleBase {
public:
    Scene145Puzzle() : PuzzleBase(145) {}
    void getHint() override { scene145GetHint(); }
    void scene145GetHint();

private:
    void build() override;
    void leave() override;

    bool scene145PressToken(const engine::TouchEvent& e);
    bool scene145Start();

    static int slotOf(int token);  // the stored slot, 1..8
    int tokenOn(int slot) const;
    engine::Point slotPoint(int slot) const { return areaPoint(kSlotPoints[slot - 1].u, kSlotPoints[slot - 1].v); }
    void placeToken(int token, int slot) const;
    void glideToken(int token, int slot, std::function<void()> done = {});
    void drop(int token);

    void step(std::size_t k);
    void slide(const Bar& bar, bool out);
    void jolt(const Bar& bar, double sign);
    void windBack(std::size_t n);

    bool dragging_ = false;
    engine::Point last_{};
    std::vector<const Bar*> order_;
    // Bars that are out, newest at the back. Its size is k - 1 whenever step(k) begins and n
    // whenever windBack(n) begins.
    std::vector<const Bar*> retracted_;
    bool running_ = false;
    bool hintMoving_ = false;
    engine::TimerId stepTimer_ = 0;
};

int Scene145Puzzle::slotOf(int token) {
    const double n = screenview::stateNumber(tokenKey(token), 0);
    // The range is checked before the conversion, so a huge or non-finite value never reaches the
    // cast; 0 stands for no valid slot. A fraction is cut: 3.7 reads as slot 3.
    return std::isfinite(n) && n >= 1 && n <= kSlots ? static_cast<int>(n) : 0;
}

int Scene145Puzzle::tokenOn(int slot) const {
    for (int i = 1; i <= kSlots; ++i) {
        if (slotOf(i) == slot) return i;
    }
    return 0;
}

void Scene145Puzzle::build() {
    // A save whose tokens do not form a permutation of the slots reads as a new game's arrangement.
    std::vector<int> slots;
    for (int i = 1; i <= kSlots; ++i) slots.push_back(slotOf(i));
    std::sort(slots.begin(), slots.end());
    // After sorting, one comparison catches both an unreadable slot, which shows as 0, and a
    // shared one, as in 1, 2, 3, 3, 5, 6, 7, 8. The swaps in drop and in the hint rely on one
    // token per slot.
    if (slots != std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}) {
        const int fresh[kSlots] = {8, 4, 7, 3, 1, 2, 5, 6};
        batch([&] {
            for (int i = 1; i <= kSlots; ++i) screenview::setState(tokenKey(i), std::to_string(fresh[i - 1]));
        });
    }
    const auto& g = group();
    g->fields.set("inner", screenview::attachImgViewFromConstraints("scene145_inner.png", kInnerBox, g, "inner"));
    // The outer loop follows the stacking list because attach order sets what lies on top. An
    // image id absent from kBarStack would never be attached, and slide and jolt would pass over
    // it.
    for (const auto& id : kBarStack) {
        for (const auto& bar : kBars) {
            for (const auto& img : bar.images) {
                if (id != img.id) continue;
                g->fields.set(id, screenview::attachImgViewFromConstraints("scene145_" + id + ".png", img.box, g, id));
            }
        }
    }
    g->fields.set("base", screenview::attachImageToGroupID(g, "scene145.png", "base"));
    addMarginBars(g);
    const double side = kTokenSide * boardUnit();
    for (int i = 1; i <= kSlots; ++i) {
        const auto p = slotPoint(slotOf(i));
        auto token = screenview::attachImgViewFromCenterWidthHeight("scene145_num" + std::to_string(i) + ".png",
                                                                    p.x, p.y, side, side, g, tokenId(i));
        if (!token) continue;
        token->id = tokenId(i);  // the touch handler tells the tokens apart by it
        const screenview::TouchHandler handler = PUZZLE_HANDLER(scene145PressToken);
        token->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
        g->fields.set(tokenId(i), token);
    }
    screenview::attachButtonViewFromConstraintsID(kStartBox, PUZZLE_HANDLER(scene145Start), g, "start");
    screenview::attachTextElementFromConstraints("scene145_text_", kLabelBox, g, "scene145_text");
    dragging_ = running_ = hintMoving_ = false;
    order_.clear();
    retracted_.clear();
}

// Each callback of a run stores its successor's id in stepTimer_, so cancelling this one id stops
// the whole chain.
void Scene145Puzzle::leave() { cancel(stepTimer_); }

// ---- tokens ------------------------------------------------------------------------------------

bool Scene145Puzzle::scene145PressToken(const engine::TouchEvent& e) {
    if (running_ || hintMoving_ || !e.target) return true;
    auto token = screenview::objectById(group(), e.target->id);
    if (!token) return true;
    if (e.phase == engine::Phase::Began) {
        dragging_ = true;
        last_ = {e.x, e.y};
        token->toFront();
        takeFocus(e, true);
    } else if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        token->x += e.x - last_.x;
        token->y += e.y - last_.y;
        last_ = {e.x, e.y};
    } else {
        releaseFocus(e, true);
        dragging_ = false;
        for (int i = 1; i <= kSlots; ++i) {
            if (e.target->id == tokenId(i)) drop(i);
        }
    }
    return true;
}

void Scene145Puzzle::placeToken(int token, int slot) const {
    auto o = screenview::objectById(group(), tokenId(token));
    if (!o || slot < 1) return;
    const auto p = slotPoint(slot);
    o->x = p.x, o->y = p.y;
}

// Snaps the token to the closest slot, however far off it was released, and swaps it with the
// token there. From a new game, releasing token 1 (slot 8) near slot 4 sends token 2 from 4 to 8,
// so the slots remain a permutation.
void Scene145Puzzle::drop(int token) {
    auto o = screenview::objectById(group(), tokenId(token));
    if (!o) return;
    int nearest = 1;
    double best = INFINITY;
    for (int s = 1; s <= kSlots; ++s) {
        const auto p = slotPoint(s);
        const double d = std::hypot(p.x - o->x, p.y - o->y);
        if (d < best) best = d, nearest = s;
    }
    placeToken(token, nearest);
    playSound("TurnPuzzleElement");
    const int from = slotOf(token);
    if (nearest != from) {
        // Looked up before the dragged token's new slot is stored; afterwards tokenOn could return
        // the dragged token itself.
        const int other = tokenOn(nearest);
        if (other) {
            placeToken(other, from);
            screenview::setState(tokenKey(other), std::to_string(from));
        }
    }
    screenview::setState(tokenKey(token), std::to_string(nearest));
}

// ---- the run -----------------------------------------------------------------------------------

bool Scene145Puzzle::scene145Start() {
    if (running_ || hintMoving_) return true;
    running_ = true;
    retracted_.clear();
    order_.clear();
    for (int i = 1; i <= kSlots; ++i) {
        const int s = slotOf(i);
        if (s >= 1) order_.push_back(&kBars[s - 1]);
    }
    step(1);
    return true;
}

// k counts from 1 and picks the bar to try, with the k - 1 before it already out. running_ stays
// set after solve, so later drags and presses of Start are ignored until build clears it.
void Scene145Puzzle::step(std::size_t k) {
    if (k > order_.size()) {
        stepTimer_ = 0;
        solve();
        return;
    }
    const Bar& bar = *order_[k - 1];
    const bool free = std::all_of(bar.blockers.begin(), bar.blockers.end(), [this](const std::string& b) {
        return std::find(retracted_.begin(), retracted_.end(), barNamed(b)) != retracted_.end();
    });
    if (free) {
        retracted_.push_back(&bar);
        slide(bar, true);
        playSound("SlidingMetalBarPuzzleLouder");
        stepTimer_ = after(kStepMs, [this, k] { step(k + 1); });
        return;
    }
    playSound("MachineFailed");
    jolt(bar, 1);
    // bar refers to an element of kBars, so the captured reference stays valid after step has
    // returned.
    stepTimer_ = after(kJoltBackAfterMs, [this, &bar, k] {
        jolt(bar, -1);
        // Exactly k - 1 bars are out, since the blocked one never joined retracted_; with k = 1,
        // windBack(0) just ends the run.
        stepTimer_ = after(kWindBackAfterMs - kJoltBackAfterMs, [this, k] { windBack(k - 1); });
    });
}

// The offset of an image moving by `distance` in its bar's direction.
std::pair<engine::Prop, double> along(Dir dir, double distance) {
    // y grows downward, so up is negative. A negative distance reverses the direction, which slide
    // and jolt use to bring a bar home.
    switch (dir) {
    case Dir::Left: return {engine::Prop::X, -distance};
    case Dir::Right: return {engine::Prop::X, distance};
    case Dir::Up: return {engine::Prop::Y, -distance};
    case Dir::Down: break;
    }
    return {engine::Prop::Y, distance};
}

void Scene145Puzzle::slide(const Bar& bar, bool out) {
    for (const auto& img : bar.images) {
        auto o = screenview::objectById(group(), img.id);
        if (!o) continue;
        const bool across = img.dir == Dir::Left || img.dir == Dir::Right;
        // The travel is the image's own drawn length, scale included. The same length with the
        // sign flipped is used on the way back, so the two relative moves cancel.
        const double size = across ? o->width * o->xScale : o->height * o->yScale;
        engine::Tween t;
        t.time = out ? kSlideOutMs : kSlideBackMs;
        t.ease = out ? engine::Ease::InQuad : engine::Ease::Linear;
        t.delta = true;
        t.to = {along(img.dir, out ? size : -size)};
        screenview::transition(o, t);
    }
}

void Scene145Puzzle::jolt(const Bar& bar, double sign) {
    for (const auto& img : bar.images) {
        auto o = screenview::objectById(group(), img.id);
        if (!o) continue;
        engine::Tween t;
        t.time = kJoltMs;
        t.ease = engine::Ease::InQuad;
        t.delta = true;
        t.to = {along(img.dir, sign * kJoltDistance * boardUnit())};
        screenview::transition(o, t);
    }
}

// n is the number of bars still out. With three out, retracted_[2], [1] and [0] go back 320 ms
// apart, and the call with 0 unlocks the tokens once the last 300 ms slide is over.
void Scene145Puzzle::windBack(std::size_t n) {
    if (n == 0) {
        running_ = false;
        stepTimer_ = 0;
        return;
    }
    slide(*retracted_[n - 1], false);
    playSound("SlidingMetalBarPuzzleShortLouder");
    retracted_.pop_back();
    stepTimer_ = after(kBackStepMs, [this, n] { windBack(n - 1); });
}

// ---- hint --------------------------------------------------------------------------------------

void Scene145Puzzle::glideToken(int token, int slot, std::function<void()> done) {
    auto o = screenview::objectById(group(), tokenId(token));
    if (!o) return;
    const auto p = slotPoint(slot);
    screenview::transition(o, screenview::tweenTo(kHintGlideMs, {{engine::Prop::X, p.x}, {engine::Prop::Y, p.y}},
                                                  done ? whileHere(std::move(done)) : std::function<void()>{}));
}

// Puts the lowest-numbered misplaced token on its target and sends the token found there to the
// freed slot. Lower tokens already hold their own targets, so they are not disturbed. In a new
// game the first hint moves token 1 from 8 to 4 and token 2 from 4 to 8; seven hints finish the
// order.
void Scene145Puzzle::scene145GetHint() {
    if (running_ || hintMoving_ || isSolved()) return;
    for (int i = 1; i <= kSlots; ++i) {
        const int from = slotOf(i);
        const int target = kTarget[i - 1];
        if (from == target) continue;
        hintMoving_ = true;
        const int j = tokenOn(target);
        glideToken(i, target);
        if (j) {
            glideToken(j, from, [this] { hintMoving_ = false; });
            // Both slots are stored at once, not when the glide ends, so leaving midway keeps the
            // finished swap.
            screenview::setState(tokenKey(j), std::to_string(from));
        } else {
            hintMoving_ = false;
        }
        screenview::setState(tokenKey(i), std::to_string(target));
        return;
    }
    // Reached only when all tokens are on target. The player still has to press Start, since solve
    // is called from step alone.
    screenview::animateMainLabel(kOrderCorrect);
}

}  // namespace

PuzzleRef newScene145Puzzle() { return std::make_shared<Scene145Puzzle>(); }

}  // namespace puzzles
