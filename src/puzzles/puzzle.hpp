// The puzzle contract as location loaders and teardowns drive it (`new`, `init`, `fadeOut`), and the
// `new` of each of the 43 puzzle modules.
#pragma once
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

// One live puzzle. `init` builds its view in a group of its own inside the location layer and fades
// it in over 450 ms; `fadeOut` turns autosave back on where `init` turned it off, stops the module's
// timers, fades its group out over 450 ms and removes it. Module hooks (`scene110AttachGear`,
// `isDoorFalling`, ...) live on the module's own class.
class Puzzle {
public:
    virtual ~Puzzle() = default;
    virtual void init(const PuzzleArgs& args) = 0;
    virtual void fadeOut() = 0;
};
using PuzzleRef = std::shared_ptr<Puzzle>;

// `new` of each module. Modules not built yet come from a stand-in (listed with the other stand-ins
// in src/screenview/interactions/placeholders.cpp).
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
// like a real puzzle's view. Stands in for modules whose issue has not landed.
class StandInPuzzle : public Puzzle {
public:
    explicit StandInPuzzle(const char* module) : module_(module) {}
    void init(const PuzzleArgs& args) override;
    void fadeOut() override;
    const char* module() const { return module_; }
    const engine::GroupRef& view() const { return view_; }

private:
    const char* module_;
    engine::GroupRef view_;
};

// Location 254's magnet hatch until its module lands: the stand-in view, and the two hooks the item
// label and the special-scene callback call, remembered as they were told.
class StandInMagnetHatch : public StandInPuzzle {
public:
    struct Argument {
        double x = 0, y = 0;
        std::string itemImage;
        int phase = 0;
    };
    StandInMagnetHatch() : StandInPuzzle("scene254Puzzle") {}
    void setIsGoodItemPressed(bool good) { goodItemPressed_ = good; }
    void passArgument(double x, double y, const std::string& itemImage, int phase) {
        arguments_.push_back({x, y, itemImage, phase});
    }
    bool goodItemPressed() const { return goodItemPressed_; }
    const std::vector<Argument>& arguments() const { return arguments_; }

private:
    bool goodItemPressed_ = false;
    std::vector<Argument> arguments_;
};

}  // namespace puzzles
