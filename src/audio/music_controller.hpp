// The music player `MusicController`: five ambient tracks in a shuffled order on channel 10, with long
// random silences between them. Its state belongs to the module (one player per run); `init` resets it.
#pragma once
#include <array>
#include <cstddef>

#include "engine/core.hpp"

namespace audio {

struct MusicTrack {
    int number;
    const char* file;
};
inline constexpr std::array<MusicTrack, 5> kMusicTracks = {{
    {1, "music/AtonalAmbience1.mp3"},
    {2, "music/TonalAmbience1.mp3"},
    {3, "music/TonalAmbience2.mp3"},
    {4, "music/TonalAmbience3.mp3"},
    {5, "music/TonalAmbience4.mp3"},
}};

inline constexpr double kMusicDivisor = 500;  // channel 10 plays at the music setting / 500
inline constexpr int kMusicModeFirstTrackFirst = 0;
inline constexpr int kMusicModeShuffled = 1;
inline constexpr double kMusicPauseMinMs = 12000, kMusicPauseMaxMs = 40000;
inline constexpr double kMusicFadeMs = 1000, kMusicStopMs = 900;

// A handle on the module's player. Every instance shares the module state; the timers it starts (the
// silence between tracks, the stop after a fade) belong to the scope it was made with, so they end with
// the screen that drives it, while the order and position stay for the run until the next `init`.
class MusicController {
public:
    explicit MusicController(engine::Scope scope);

    void init(double volume, int mode);  // volume: the music setting, 0..100; mode 0 puts track 1 first
    void startMusic();
    void fadeOutMusic();
    void fadeOutAndDisposeMusic();

    // The module state, for the screen's callers and tests.
    static std::array<int, 5> order();  // track numbers in playing order
    static int position();              // 1-based index of the next track in the order
    static bool playlistOn();
    static bool pausePending();
    static std::size_t loadedTracks();

private:
    engine::Scope scope_;
};

// Plays the track at the current position on channel 10 and advances (the same order repeats).
void playMusicSequence();

}  // namespace audio
