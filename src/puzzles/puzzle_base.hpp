// The shared base of the puzzle modules: the contract's rules, written once and driven by the
// member's row of the members table.
//
// How a module is written on it (one file per puzzle, src/puzzles/scene<N>_puzzle.cpp):
//
//     class Scene107Puzzle final : public PuzzleBase {
//     public:
//         Scene107Puzzle() : PuzzleBase(107) {}        // its row of the members table
//         void autoComplete() override { scene107AutoComplete(); }   // hint and hook overrides
//         void scene107AutoComplete();                 //   call the module's own named methods
//     private:
//         void build() override;   // background, pieces, hot spots, restored from the state keys
//         void leave() override;   // leaving writes and the module's own timers (when it has any)
//         bool scene107PressLight(const engine::TouchEvent& e);   // listeners, by their own names
//     };
//     PuzzleRef newScene107Puzzle() { return std::make_shared<Scene107Puzzle>(); }
//
// Put pieces into group() with the layout toolkit; bind listeners with
// PUZZLE_HANDLER(scene107PressLight), which names the hot spot and drops the call (using the touch up)
// while the input is locked or once the puzzle is leaving. Schedule through after(): a timer stops with the
// puzzle's group. On a solve call solve() (solved key, input lock, go-back after the row's delay), or
// writeSolvedKey() where the module orders the steps itself: never setState on the solved key, whose
// write is saved at once even while autosave is off. An auto-complete writes its keys with batch() and
// ends with endAutoComplete().
//
// What the base does from the row: `init` switches autosave off (members marked off), makes the group
// at alpha 0 in the location layer, sets the input lock while the solved key holds, clears
// `puzzle_transitioning` (members that read it), calls build() and fades the group in over 450 ms (at
// once for 45's show-at-once start). `fadeOut` switches autosave on, calls leave(), cancels the
// go-back, locks the input, sets `puzzle_transitioning` and switches multitouch on (members listed),
// fades the group out over 450 ms and removes it with any second groups.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "puzzles/members.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/frame/screenview.hpp"

namespace puzzles {

inline constexpr double kPuzzleFadeMs = 450;

class PuzzleBase : public Puzzle, public std::enable_shared_from_this<PuzzleBase> {
public:
    explicit PuzzleBase(int location);

    void init(const PuzzleArgs& args) final;
    void fadeOut() final;
    engine::GroupRef view() const final { return group_; }

    const Member& member() const { return member_; }
    int location() const { return member_.location; }
    bool inputLocked() const { return locked_ || leaving_; }
    bool leaving() const { return leaving_; }
    // The solved key holds (false for members without one).
    bool isSolved() const;

    // Which listeners a lock holds back: Lock, every call while the input lock holds or the puzzle is
    // leaving; Leaving, only once it is leaving (a listener that still answers on a solved puzzle).
    enum class Gate { Lock, Leaving };
    template <class P>
    screenview::TouchHandler bindHandler(bool (P::*fn)(const engine::TouchEvent&), const char* name,
                                         Gate gate = Gate::Lock);
    template <class P>
    screenview::TapHandler bindHandler(bool (P::*fn)(const engine::TapEvent*), const char* name,
                                       Gate gate = Gate::Lock);
    template <class P>
    screenview::TapHandler bindHandler(bool (P::*fn)(), const char* name, Gate gate = Gate::Lock);

protected:
    // The member's own building and leaving steps.
    virtual void build() = 0;
    virtual void leave() {}

    const PuzzleArgs& args() const { return args_; }
    const engine::GroupRef& group() const { return group_; }
    // A second group of the member's in `layer` (at its back when asked), removed with the puzzle.
    engine::GroupRef addSecondGroup(const engine::GroupRef& layer, bool atBack = false);
    // Opaque black bars over the screen margins outside the play area, into `into`.
    void addMarginBars(const engine::GroupRef& into);

    // Play-area point (a, b) in content units, on the layout given to `init`; the board unit.
    engine::Point areaPoint(double a, double b) const;
    double boardUnit() const;  // 89/110 of the play-area width

    void playSound(const std::string& name) const;

    void lockInput() { locked_ = true; }
    void unlockInput() { locked_ = false; }

    // Solving: the solved key, the input lock, and the go-back after the row's delay where it has one.
    void solve();
    // The solved key; a solve (the key newly written) is saved at once, autosave on or off, or at the
    // end of the batch it is written in. Every way a puzzle is solved writes its key through here.
    void writeSolvedKey();
    // After `ms`, back through the back button, if "scene" still names this location. Cancelled when
    // the puzzle leaves.
    void goBackAfter(double ms);
    // The end of an auto-complete by the row: the go-back after its delay, or staying on screen.
    void endAutoComplete();

    // A piece's stored value when it is one of `allowed`; anything else reads as the key's new-game
    // value, so that a value from the save never names a picture or a position outside the puzzle's.
    static std::string storedOneOf(const std::string& key, const std::vector<std::string>& allowed);

    // Writes as one batch: autosave off, the writes, autosave on (and the save of a solve among them).
    static void batch(const std::function<void()>& writes);

    // A position kept in a state key: the shortest decimal text that reads back as the same number.
    static std::string numberText(double v);

    // A timer that stops with the puzzle (never called once the group is gone).
    engine::TimerId after(double ms, std::function<void()> fn, int iterations = 1);
    // The same guard for a callback the puzzle hands out (a sprite's end, a transition's completion).
    std::function<void()> whileHere(std::function<void()> fn);
    static void cancel(engine::TimerId& id);  // and forget it

    // The touched piece takes the finger, so that the whole drag reaches it; optionally multitouch
    // off for the drag, on again at the release.
    void takeFocus(const engine::TouchEvent& e, bool multitouchOff = false) const;
    void releaseFocus(const engine::TouchEvent& e, bool multitouchOn = false) const;

private:
    bool admits(Gate gate) const { return gate == Gate::Lock ? !inputLocked() : !leaving_; }
    template <class P, class Call>
    auto guarded(Gate gate, Call call);
    bool autosaveSwitched() const;
    void saveSolve();

    const Member& member_;
    PuzzleArgs args_;
    engine::GroupRef group_;
    std::vector<engine::GroupRef> secondGroups_;
    bool locked_ = false;
    bool leaving_ = false;
    engine::TimerId goBackTimer_ = 0;
};

// Binds a listener method of the module by its name: PUZZLE_HANDLER(scene107PressLight) inside a
// member function. The _ALWAYS form still answers while the input lock holds (never after leaving).
#define PUZZLE_HANDLER(fn) this->bindHandler(&std::remove_cvref_t<decltype(*this)>::fn, #fn)
#define PUZZLE_HANDLER_ALWAYS(fn) \
    this->bindHandler(&std::remove_cvref_t<decltype(*this)>::fn, #fn, ::puzzles::PuzzleBase::Gate::Leaving)

// ---- templates ---------------------------------------------------------------------------------

template <class P, class Call>
auto PuzzleBase::guarded(Gate gate, Call call) {
    std::weak_ptr<PuzzleBase> weak = weak_from_this();
    return [weak, gate, call](auto&&... event) -> bool {
        const auto self = weak.lock();
        if (!self || !self->admits(gate)) return true;  // used up
        return call(static_cast<P&>(*self), event...);
    };
}

template <class P>
screenview::TouchHandler PuzzleBase::bindHandler(bool (P::*fn)(const engine::TouchEvent&), const char* name,
                                                 Gate gate) {
    auto call = [fn](P& p, const engine::TouchEvent& e) { return (p.*fn)(e); };
    return screenview::TouchHandler(
        [g = guarded<P>(gate, call)](const engine::TouchEvent& e) { return g(e); }, name);
}

template <class P>
screenview::TapHandler PuzzleBase::bindHandler(bool (P::*fn)(const engine::TapEvent*), const char* name,
                                               Gate gate) {
    auto call = [fn](P& p, const engine::TapEvent* e) { return (p.*fn)(e); };
    return screenview::TapHandler([g = guarded<P>(gate, call)](const engine::TapEvent* e) { return g(e); },
                                  name);
}

template <class P>
screenview::TapHandler PuzzleBase::bindHandler(bool (P::*fn)(), const char* name, Gate gate) {
    auto call = [fn](P& p) { return (p.*fn)(); };
    return screenview::TapHandler([g = guarded<P>(gate, call)]() { return g(); }, name);
}

}  // namespace puzzles
