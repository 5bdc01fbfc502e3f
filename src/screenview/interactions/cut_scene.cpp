// The curtain and film steps shared by the dream and the ending.
#include "screenview/interactions/cut_scene.hpp"

#include "audio/sound_controller.hpp"
#include "engine/log.hpp"
#include "screenview/interactions/handlers.hpp"

namespace screenview::cut_scene {

namespace {

constexpr Box kFilmBox{0.001, 1, 0.001, 1};                        // the whole screen
constexpr Box kTouchBlockerBox{0.0001, 1.0001, 0.00001, 1.00001};  // the whole play area
constexpr const char* kTouchBlockerId = "videoBackground";

// Shared by closing and lifting. Without a curtain there is nothing to fade, but `then` still runs
// after ms, so a sequence keeps its timing and does not stop here.
void fadeCurtain(double alpha, double ms, std::function<void()> then) {
    auto& s = screen();
    if (!s.curtain) {
        if (then) after(ms, std::move(then));
        return;
    }
    // The earlier fade is cancelled first; otherwise a lift begun during a closing would leave two
    // tweens pulling the alpha in opposite directions.
    cancel(s.curtainFadeTween);
    s.curtainFadeTween = transition(s.curtain, tweenTo(ms, {{engine::Prop::Alpha, alpha}}, std::move(then)));
}

}  // namespace

void closeCurtain(double ms, std::function<void()> then) {
    auto& s = screen();
    if (s.curtain) {
        s.curtain->toFront();
        blockInputUnderCurtain();
    }
    fadeCurtain(1, ms, std::move(then));
}

// The caller's `then` is wrapped in a step that first removes the input cover. The cover therefore
// goes even when no `then` was given or no curtain exists.
void liftCurtain(double ms, std::function<void()> then, Cover cover) {
    if (cover == Cover::GoesAtOnce) unblockInputUnderCurtain();
    fadeCurtain(0, ms, [then = std::move(then)] {
        unblockInputUnderCurtain();
        if (then) then();
    });
}

engine::GroupRef videoGroup() {
    auto& s = screen();
    // Both tests are needed: removeFilm leaves the pointer empty, while a group removed elsewhere
    // leaves it set but dead.
    if (!s.videoGroup || s.videoGroup->isRemoved()) s.videoGroup = engine::newGroup();
    return s.videoGroup;
}

void showFilm(const Film& film, std::function<void(const engine::VideoEvent&)> listener) {
    const auto group = videoGroup();
    // Alpha goes to 0 before the group comes to the front, so its content does not flash up ahead
    // of the fade-in.
    group->alpha = 0;
    group->toFront();
    attachButtonViewFromConstraintsID(kTouchBlockerBox, HANDLER(videoGroupBackground), group,
                                      kTouchBlockerId);
    transition(group, tweenTo(film.fadeInMs, {{engine::Prop::Alpha, 1}}));
    attachVideoFromConstraintsToOuter(film.video, film.sound, kFilmBox, group, film.field,
                                      std::move(listener));
}

bool filmFinished(const engine::VideoEvent& event) {
    if (event.phase == engine::VideoEvent::Phase::Error) {
        engine::print("ERROR: film: " + event.message + "; the sequence goes on as if it had ended");
        engine::audio().stop(audio::channels::kFilm);
        return true;
    }
    return event.phase == engine::VideoEvent::Phase::Ended;
}

void removeFilm(const char* field) {
    auto& s = screen();
    // Each early return leaves everything as it is, so a second call after the film is gone does
    // no harm.
    if (!s.videoGroup || s.videoGroup->isRemoved()) return;
    const auto film = std::dynamic_pointer_cast<engine::Video>(objectById(s.videoGroup, field));
    if (!film) return;
    film->pause();
    removeById(s.videoGroup, field);
    s.videoGroup->removeSelf();
    s.videoGroup.reset();
}

}  // namespace screenview::cut_scene

namespace screenview {

// The touch blocker under a cut-scene film: the film cannot be skipped by tapping.
bool videoGroupBackground(const engine::TapEvent*) { return true; }

}  // namespace screenview
