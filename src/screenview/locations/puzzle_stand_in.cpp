// The stand-in puzzle: an empty view of its own in the location layer, faded in and out as every
// puzzle's view is, so the location pattern runs the same with it as with the real module.
#include "puzzles/puzzle.hpp"
#include "screenview/frame/screenview.hpp"

namespace puzzles {

namespace {
constexpr double kPuzzleFadeMs = 450;
}

void StandInPuzzle::init(const PuzzleArgs& args) {
    args_ = args;
    args_.locationLayer = nullptr;  // kept for its values only: no hold on the layers
    args_.hud = nullptr;
    view_ = engine::newGroup(args.locationLayer);
    if (args.showAtOnce.value_or(false)) {
        view_->alpha = 1;
        return;
    }
    view_->alpha = 0;
    screenview::transition(view_, screenview::tweenTo(kPuzzleFadeMs, {{engine::Prop::Alpha, 1}}));
}

void StandInPuzzle::fadeOut() {
    if (!view_ || view_->isRemoved()) return;
    auto view = view_;
    screenview::transition(
        view, screenview::tweenTo(kPuzzleFadeMs, {{engine::Prop::Alpha, 0}}, [view] { view->removeSelf(); }));
}

}  // namespace puzzles
