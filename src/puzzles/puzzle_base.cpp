// The shared rules of every puzzle module: building and leaving, the input lock, solving and the
// go-back, batches, timers and touch focus.
#include "puzzles/puzzle_base.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <utility>

#include "audio/sound_controller.hpp"
#include "homeview/new_game_table.hpp"
#include "vesk/vesk.hpp"

namespace puzzles {

namespace {

// The puzzles' own batches under way, and whether a solve written inside one waits for its end.
int openBatches = 0;
// Set by a solve written inside a batch and cleared by the outermost batch when it saves.
bool solveAwaitsSave = false;

// The location must have a row in the table. The puzzle keeps a reference to that row for its
// whole life, not a copy.
const Member& rowOf(int location) {
    const Member* m = memberOf(location);
    assert(m && "a puzzle module has a row in the members table");
    return *m;
}

}  // namespace

PuzzleBase::PuzzleBase(int location) : member_(rowOf(location)) {}

bool PuzzleBase::autosaveSwitched() const {
    return member_.autosave == Autosave::Off || member_.autosave == Autosave::OffOnAfterBuild;
}

// A row without a solved key is never solved, so its puzzle never starts locked.
bool PuzzleBase::isSolved() const {
    return member_.solved.key && screenview::stateIs(member_.solved.key, member_.solved.value);
}

// The arguments, the empty group and the input lock must be in place before build(), which reads
// them and may change the lock again, as a module does that still answers when solved.
void PuzzleBase::init(const PuzzleArgs& args) {
    args_ = args;
    if (autosaveSwitched()) vesk::core().data().disableAutosave();
    group_ = engine::newGroup(args.locationLayer);
    group_->alpha = 0;
    secondGroups_.clear();
    locked_ = isSolved();
    leaving_ = false;
    goBackTimer_ = 0;
    if (member_.flags & kInitClearsTransitioning) puzzle_transitioning = false;
    build();
    if (args.showAtOnce.value_or(false)) {
        group_->alpha = 1;
    } else {
        screenview::transition(group_, screenview::tweenTo(kPuzzleFadeMs, {{engine::Prop::Alpha, 1}}));
    }
}

void PuzzleBase::fadeOut() {
    if (leaving_ || !group_) return;
    if (autosaveSwitched()) vesk::core().data().enableAutosave();
    // leave() runs while `leaving_` is still false and the group still exists, so a module can
    // reach its pieces and the timer ids kept in the group's fields.
    leave();
    // A go-back from this visit must never move the player out of a later one.
    cancel(goBackTimer_);
    leaving_ = true;
    if (member_.flags & kLeavesTransitioning) puzzle_transitioning = true;
    if (member_.flags & kMultitouchOnLeave) engine::stage().setMultitouch(true);
    // The completion holds its own copy of the groups, so it doesn't need the puzzle to be alive
    // when the fade ends. Second groups aren't faded; they go in one step with the main one.
    auto groups = secondGroups_;
    groups.push_back(group_);
    screenview::transition(group_, screenview::tweenTo(kPuzzleFadeMs, {{engine::Prop::Alpha, 0}}, [groups] {
                               for (const auto& g : groups) {
                                   if (g && !g->isRemoved()) g->removeSelf();
                               }
                           }));
}

engine::GroupRef PuzzleBase::addSecondGroup(const engine::GroupRef& layer, bool atBack) {
    auto g = engine::newGroup(layer);
    if (atBack) g->toBack();
    secondGroups_.push_back(g);
    return g;
}

void PuzzleBase::addMarginBars(const engine::GroupRef& into) {
    const double W = args_.W, H = args_.H, sx = args_.sx, sy = args_.sy;
    auto bar = [&](double x, double y, double width, double height) {
        auto r = engine::newRect(into, x, y, width, height);
        r->anchorX = r->anchorY = 0;
        r->x = x;
        r->y = y;
        r->fill = {0, 0, 0, 1};
    };
    // The bars cover one axis only, the sides first. With W = 1000 and sx = 0.9 each is 100 wide,
    // at 0 and at 900, which leaves the 800 that areaPoint() spans.
    if (sx < 1) {
        const double w = (1 - sx) * W;
        bar(0, 0, w, H);
        bar(W - w, 0, w, H);
    } else if (sy < 1) {
        const double h = (1 - sy) * H;
        bar(0, 0, W, h);
        bar(0, H - h, W, h);
    }
}

engine::Point PuzzleBase::areaPoint(double a, double b) const {
    const double W = args_.W, H = args_.H, sx = args_.sx, sy = args_.sy;
    // The margin is taken off both sides, hence 2 * sx - 1. With W = 1000 and sx = 0.9, a = 0
    // gives 100, a = 0.5 gives 500 and a = 1 gives 900.
    return {(1 - sx) * W + a * (2 * sx - 1) * W, (1 - sy) * H + b * (2 * sy - 1) * H};
}

double PuzzleBase::boardUnit() const { return 89.0 / 110.0 * (2 * args_.sx - 1) * args_.W; }

void PuzzleBase::playSound(const std::string& name) const {
    if (args_.sounds) args_.sounds->playSound(name);
}

void PuzzleBase::writeSolvedKey() {
    if (!member_.solved.key) return;
    // Must be read before the write, after which the key holds in any case. Writing an already
    // solved key again forces no save.
    const bool solving = !isSolved();
    screenview::setState(member_.solved.key, member_.solved.value);
    if (solving) saveSolve();
}

// A solve is never left to the next saving write, even while autosave is off: a kill before it
// would make the player solve again. Inside a batch it waits for the batch's end, so that the saved
// copies never hold half of the batch.
void PuzzleBase::saveSolve() {
    if (openBatches > 0) {
        solveAwaitsSave = true;
        return;
    }
    auto& data = vesk::core().data();
    if (!data.isAutosaveEnabled()) data.save();
}

void PuzzleBase::solve() {
    writeSolvedKey();
    lockInput();
    if (member_.goBackMs > 0) goBackAfter(member_.goBackMs);
}

void PuzzleBase::goBackAfter(double ms) {
    // At most one go-back is pending: a new call replaces the earlier one.
    cancel(goBackTimer_);
    const std::string here = std::to_string(member_.location);
    goBackTimer_ = after(ms, [this, here] {
        goBackTimer_ = 0;
        // The player may have moved on during the delay; the back button would then act on another
        // location.
        if (screenview::stateIs("scene", here)) screenview::gobackButtonClick();
    });
}

void PuzzleBase::endAutoComplete() {
    if (member_.autoComplete.end == AutoCompleteEnd::GoesBack) goBackAfter(member_.autoComplete.goBackMs);
}

void PuzzleBase::batch(const std::function<void()>& writes) {
    auto& data = vesk::core().data();
    data.disableAutosave();
    ++openBatches;
    writes();
    --openBatches;
    data.enableAutosave();
    // In nested batches only the outermost saves. The count is tested first, so an inner batch
    // leaves the flag standing, and the exchange clears it for the next batch.
    if (openBatches == 0 && std::exchange(solveAwaitsSave, false)) data.save();
}

std::string PuzzleBase::numberText(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v);  // no "-0"
    // Infinity and NaN are stored as "0", so the key always holds a plain number.
    return ec == std::errc() && std::isfinite(v) ? std::string(buf, end) : "0";
}

engine::TimerId PuzzleBase::after(double ms, std::function<void()> fn, int iterations) {
    return screenview::after(ms, whileHere(std::move(fn)), iterations);
}

// The weak pointer keeps a pending callback from holding the puzzle alive. Callbacks still run
// during the fade-out, since the group is removed only at its end; a module that must stop sooner
// cancels its timer in leave(). Not for use in a constructor, where no shared owner exists yet and
// the callback would never run.
std::function<void()> PuzzleBase::whileHere(std::function<void()> fn) {
    std::weak_ptr<PuzzleBase> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        const auto self = weak.lock();
        if (!self || !self->group_ || self->group_->isRemoved()) return;
        fn();
    };
}

std::string PuzzleBase::storedOneOf(const std::string& key, const std::vector<std::string>& allowed) {
    return homeview::storedOneOf(key, allowed);
}

void PuzzleBase::cancel(engine::TimerId& id) {
    screenview::cancel(id);
    id = 0;
}

void PuzzleBase::takeFocus(const engine::TouchEvent& e, bool multitouchOff) const {
    // Focus is set for this finger's id alone, and releaseFocus() must get an event of the same
    // finger to clear it.
    if (e.target) engine::stage().setFocus(e.target->shared_from_this(), e.id);
    if (multitouchOff) engine::stage().setMultitouch(false);
}

void PuzzleBase::releaseFocus(const engine::TouchEvent& e, bool multitouchOn) const {
    engine::stage().setFocus(nullptr, e.id);
    if (multitouchOn) engine::stage().setMultitouch(true);
}

}  // namespace puzzles
