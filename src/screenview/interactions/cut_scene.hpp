// What the two cut-scene sequences share (falling asleep and waking in the dream, the end of the game):
// the black curtain closed in front of every layer with a cover that holds off every tap beneath it,
// and a film played in the video group over everything, with its touch blocker.
#pragma once
#include <functional>

#include "screenview/frame/screenview.hpp"

namespace screenview::cut_scene {

// The curtain goes in front of every layer (the HUD and the hint overlay too) with its input cover, and
// fades from where it stands to black over ms; then `then` runs. Without a curtain `then` runs after ms.
void closeCurtain(double ms, std::function<void()> then);
// When the curtain's cover goes as it lifts: at the end of the lift, or at its start, so that taps
// reach the scene through the fading curtain.
enum class Cover { TillLifted, GoesAtOnce };
// The curtain lifts over ms; its cover goes as asked, and at the end `then` runs.
void liftCurtain(double ms, std::function<void()> then, Cover cover = Cover::TillLifted);

// The screen's video group, made anew when an earlier film removed it.
engine::GroupRef videoGroup();

struct Film {
    const char* video;  // "dream_seq_1.mp4"
    const char* sound;  // its sound track, streamed on the film channel
    const char* field;  // the video group's field that holds it
    double fadeInMs;    // the video group's fade from 0 to 1
};
// The video group at alpha 0 in front of everything, the touch blocker "videoBackground" over the play
// area, the fade-in, and the film started at once with its listener.
void showFilm(const Film& film, std::function<void(const engine::VideoEvent&)> listener);
// The film has finished: it ended, or it failed (or never started), which the sequence takes as its end
// so that nothing waits on a black screen forever. A failed film's sound track is stopped.
bool filmFinished(const engine::VideoEvent& event);
// When the video group is there and holds the film under `field`: the film is paused and removed, the
// field cleared, and the group (with its blocker) removed and forgotten.
void removeFilm(const char* field);

}  // namespace screenview::cut_scene
