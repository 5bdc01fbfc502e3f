// The back arrow: faded out at the five places without a back step and in again where play leaves
// them; every other place leaves it as it finds it.
#include "screenview/navigation/navigation.hpp"

namespace screenview {

namespace {

constexpr double kArrowFadeMs = 450;

// A fade already running on the arrow is left to run.
void fadeBackArrow(double alpha) {
    auto& s = screen();
    if (!s.hud) return;
    if (auto arrow = s.hud->fields.object<engine::DisplayObject>("back_button")) {
        transition(arrow, tweenTo(kArrowFadeMs, {{engine::Prop::Alpha, alpha}}));
    }
}

}  // namespace

void hideBackArrow() { fadeBackArrow(0); }
void showBackArrow() { fadeBackArrow(1); }

// At start-up: the arrow is created shown, and "1" and "d1" have no back step.
void hideBackArrowByScene() {
    if (stateIs("scene", "1") || stateIs("scene", "d1")) hideBackArrow();
}

}  // namespace screenview
