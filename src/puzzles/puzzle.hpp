// The puzzle contract: what location loaders, teardowns, the home and back buttons, drop handlers and
// the hint button use of a puzzle (`new`, `init`, `fadeOut`, step hint, auto-complete, item hooks and
// queries), the globals puzzles share, and the `new` of each of the 43 puzzle modules.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace audio {
class SoundController;
}

namespace puzzles {

// What `init` receives: the six standard arguments, then the extras a few modules take.
struct PuzzleArgs {
    double W = 0, H = 0;    // layout size
    double sx = 1, sy = 1;  // fit factors
    engine::GroupRef locationLayer;
    audio::SoundController* sounds = nullptr;

    engine::GroupRef hud;            // 2 and 173: the HUD layer
    std::optional<bool> phone;       // 33: the screen's phone flag
    std::optional<bool> showAtOnce;  // 45: true shows the puzzle at once, false fades it in
    std::optional<double> darkness;  // 45: start alpha of the puzzle's darkness overlay
};

// 139's answer to the loader of 140: whether its sliding door is falling, and the door's frame (1 shut
// to 26 fully open).
struct DoorFall {
    bool falling = false;
    int frame = 1;
};

// One live puzzle. `init` builds its view in a group of its own inside the location layer and fades
// it in over 450 ms; `fadeOut` turns autosave back on where `init` turned it off, stops the module's
// timers, locks its input, fades its group out over 450 ms and removes it.
//
// The optional operations are here too, so that every caller reaches them through the puzzle field
// alone. Their defaults are the answers of a puzzle that is never solved and has no such operation: a
// hook does nothing, `scene110CanGoBack` gives leave, `isDoorFalling` reports a shut door.
class Puzzle {
public:
    virtual ~Puzzle() = default;
    virtual void init(const PuzzleArgs& args) = 0;
    virtual void fadeOut() = 0;
    // The puzzle's own group (nullptr before `init`).
    virtual engine::GroupRef view() const = 0;

    // Hint button: the step hint (`getHint` of 7, `scene<N>GetHint` elsewhere) and the auto-complete
    // (`scene<N>AutoComplete`).
    virtual void getHint() {}
    virtual void autoComplete() {}

    // Item hooks, each called by its location's drop handler once it has accepted the item.
    virtual void scene33AttachPaper() {}
    virtual void scene75RevealDragArea() {}
    virtual void scene110AttachGear(const std::string& itemImage, double x, double y) {
        (void)itemImage, (void)x, (void)y;
    }
    virtual void attachLadder() {}
    virtual void scene173AddPaper(int n) { (void)n; }
    virtual void scene188AttachKnobGlobal() {}
    virtual void scene192PlaceCrank() {}
    virtual void scene243PlacePaper(int n) { (void)n; }
    // 254: a dragged bar item's centre, image name and phase (0 while it moves, 1 at the release).
    virtual void passArgument(double x, double y, const std::string& itemImage, int phase) {
        (void)x, (void)y, (void)itemImage, (void)phase;
    }
    virtual void setIsGoodItemPressed(bool good) { (void)good; }

    // Queries.
    virtual bool scene110CanGoBack() const { return true; }
    virtual DoorFall isDoorFalling() const { return {}; }
};
using PuzzleRef = std::shared_ptr<Puzzle>;

// The only state puzzle modules share (see the members table for who writes and reads them).
extern bool puzzle_transitioning;                     // set by some members' `fadeOut`; their touches wait
extern bool has_begun;                                // a drag is under way (110, 113, 212, 247)
extern std::array<bool, 6> puzzle_transitioning_tbl;  // 256: an entry is true while that dial turns

// `new` of each module, defined in the module's own file.
PuzzleRef newScene2Puzzle();
PuzzleRef newScene7Puzzle();
PuzzleRef newScene12Puzzle();
PuzzleRef newScene18Puzzle();
PuzzleRef newScene21Puzzle();
PuzzleRef newScene22Puzzle();
PuzzleRef newScene32Puzzle();
PuzzleRef newScene33Puzzle();
PuzzleRef newScene37Puzzle();
PuzzleRef newScene45Puzzle();
PuzzleRef newScene70Puzzle();
PuzzleRef newScene71Puzzle();
PuzzleRef newScene72Puzzle();
PuzzleRef newScene73Puzzle();
PuzzleRef newScene75Puzzle();
PuzzleRef newScene80Puzzle();
PuzzleRef newScene107Puzzle();
PuzzleRef newScene110Puzzle();
PuzzleRef newScene113Puzzle();
PuzzleRef newScene117Puzzle();
PuzzleRef newScene125Puzzle();
PuzzleRef newScene127Puzzle();
PuzzleRef newScene139Puzzle();
PuzzleRef newScene145Puzzle();
PuzzleRef newScene146Puzzle();
PuzzleRef newScene158Puzzle();
PuzzleRef newScene173Puzzle();
PuzzleRef newScene175Puzzle();
PuzzleRef newScene178Puzzle();
PuzzleRef newScene188Puzzle();
PuzzleRef newScene192Puzzle();
PuzzleRef newScene212Puzzle();
PuzzleRef newScene221Puzzle();
PuzzleRef newScene222Puzzle();
PuzzleRef newScene223Puzzle();
PuzzleRef newScene224Puzzle();
PuzzleRef newScene225Puzzle();
PuzzleRef newScene226Puzzle();
PuzzleRef newScene243Puzzle();
PuzzleRef newScene247Puzzle();
PuzzleRef newScene252Puzzle();
PuzzleRef newScene254Puzzle();
PuzzleRef newScene256Puzzle();

// A puzzle that keeps the contract and draws nothing: an empty group of its own, faded in and out
// like a real puzzle's view, answering every hook and query as a puzzle never solved. Tests put it
// in place of a module to try a location on its own.
class StandInPuzzle : public Puzzle {
public:
    explicit StandInPuzzle(const char* module) : module_(module) {}
    void init(const PuzzleArgs& args) override;
    void fadeOut() override;
    engine::GroupRef view() const override { return view_; }
    const char* module() const { return module_; }
    // What `init` was given: tests read the extras a location handed over.
    const PuzzleArgs& args() const { return args_; }

private:
    const char* module_;
    engine::GroupRef view_;
    PuzzleArgs args_;
};

}  // namespace puzzles
