// Leaving play for the title screen: the home button's curtain fade and `goHome`, which takes the
// whole in-game screen down at once. Nothing is saved here: every change already reached the store.
#include "audio/sound_controller.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/navigation.hpp"

namespace screenview {

namespace {

constexpr double kCurtainFadeMs = 1000;
constexpr const char* kTitleScreen = "homeview";
constexpr int kAmbienceChannels[] = {11, 12, 13};

// The range removals by their blocks of locations.
struct RangeRemoval {
    int from, to;
};
constexpr RangeRemoval kRangeRemovals[] = {{1, 50}, {51, 100}, {101, 150}, {151, 200}, {201, 256}};

// Removes the group of the location "scene" names at once and empties its slot, when "scene" is one
// of the block's decimal texts exactly.
void removeSceneIn(RangeRemoval block) {
    const std::string scene = state("scene");
    for (int n = block.from; n <= block.to; ++n) {
        if (scene != std::to_string(n)) continue;
        auto& held = slot(n);
        if (held && !held->isRemoved()) held->removeSelf();
        held.reset();
        return;
    }
}

void removeCurrentLocation() {
    const std::string scene = state("scene");
    if (scene.size() == 2 && scene[0] == 'd' && scene[1] >= '1' && scene[1] <= '4') {
        auto& held = slot(scene[1] - '0');  // a dream scene lives in the slot of location 1..4
        if (held && !held->isRemoved()) held->removeSelf();
        held.reset();
        return;
    }
    removeScene1_50();
    removeScene51_100();
    removeScene101_150();
    removeScene151_200();
    removeScene201_255();
}

// The puzzle shown at the current location (at 45 only once the wood pieces are placed, the only
// time its field exists) fades out and gives autosave back.
void fadeOutCurrentPuzzle() {
    const std::string scene = state("scene");
    for (const PuzzleModule& m : puzzleModules()) {
        if (scene != std::to_string(m.location)) continue;
        if (auto puzzle = puzzleOf(locationGroup(m.location), m.location)) puzzle->fadeOut();
        return;
    }
}

void removeLayer(engine::GroupRef& layer) {
    if (layer && !layer->isRemoved()) layer->removeSelf();
    layer.reset();
}

}  // namespace

void removeScene1_50() { removeSceneIn(kRangeRemovals[0]); }
void removeScene51_100() { removeSceneIn(kRangeRemovals[1]); }
void removeScene101_150() { removeSceneIn(kRangeRemovals[2]); }
void removeScene151_200() { removeSceneIn(kRangeRemovals[3]); }
void removeScene201_255() { removeSceneIn(kRangeRemovals[4]); }

bool homeButtonClick(const engine::TapEvent*) {
    auto& s = screen();
    if (s.busy || !s.homeAllowed) return true;
    s.busy = true;  // never cleared again: the screen goes
    s.homePressed = true;
    fadeOutCurrentPuzzle();
    fadeOutAndDisposeMusic();
    if (!s.curtain) {
        goHome();
        return true;
    }
    cancel(s.curtainFadeTween);
    s.curtainFadeTween =
        transition(s.curtain, tweenTo(kCurtainFadeMs, {{engine::Prop::Alpha, 1}}, [] { goHome(); }));
    return true;
}

void goHome() {
    auto& s = screen();
    s.leaving = true;
    if (s.curtain) {
        removeById(s.curtain, "credits");
        removeById(s.curtain, "end_button");
    }
    if (s.camera) {
        s.camera->clearCameraClass();
        s.camera.reset();
    }
    auto& bank = sounds();
    bank.cancelLoopSoundWithFade();
    bank.cancelLoopSound2WithFade();
    for (int channel : kAmbienceChannels) bank.cancelAmbientSoundOnChannel(channel);
    clearDragTable();
    removeCurrentLocation();
    for (auto* layer : {&s.hud, &s.locationLayer, &s.mainLabel.group, &s.cameraOverlay, &s.videoGroup,
                        &s.brightness, &s.curtain, &s.hintOverlay, &s.itemLabel.group}) {
        removeLayer(*layer);
    }
    // The bar's destroy purges its items' view and takes the combine panel with its layer.
    if (s.inventory) {
        s.inventory->destroy();
        s.inventory.reset();
    }
    // The scene's removal ends the screen's scope: no timer of the screen, a location or a puzzle runs
    // after this. The module state is gone from here on.
    engine::scenes().removeScene(kSceneName);
    engine::scenes().gotoScene(kTitleScreen);
}

}  // namespace screenview
