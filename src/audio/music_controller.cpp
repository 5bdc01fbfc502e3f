// The music player: the module-wide playlist state, the shuffle, the silences between tracks and the
// fades; and the in-game screen's operations on its instance.
#include "audio/music_controller.hpp"

#include <functional>
#include <optional>
#include <utility>

#include "audio/sound_controller.hpp"
#include "engine/audio.hpp"
#include "engine/scheduler.hpp"
#include "screenview/frame/screenview.hpp"

namespace audio {

namespace {

constexpr int kTrackCount = static_cast<int>(kMusicTracks.size());
constexpr int kReservedChannels = 10;  // automatic playing never takes channels 1..10

// One player per run: every instance reads and writes this.
struct PlayerState {
    double volume = 0;
    bool playlist = true;
    int mode = kMusicModeShuffled;
    std::array<int, 5> order = {1, 2, 3, 4, 5};
    int position = 1;
    engine::TimerId pauseTimer = 0;
    std::array<engine::SoundRef, 5> tracks;
    // The scope of the screen that last ran `init`: the player's timers belong to it.
    std::optional<engine::Scope> scope;
    // Bumped by `init`, so that the end of a track started before it is not taken for the end of one
    // of the new playlist.
    unsigned generation = 0;
};

PlayerState& player() {
    static PlayerState state;
    return state;
}

engine::TimerId later(double ms, std::function<void()> fn) {
    auto& p = player();
    return p.scope ? engine::scheduler().after(*p.scope, ms, std::move(fn)) : 0;
}

void cancelPause() {
    auto& p = player();
    if (p.pauseTimer) engine::scheduler().cancel(p.pauseTimer);
    p.pauseTimer = 0;
}

void applyVolume() { engine::audio().setVolume(player().volume / kMusicDivisor, channels::kMusic); }

void releaseTracks() {
    for (auto& track : player().tracks) {
        if (track) engine::audio().dispose(track);
    }
}

// Fisher-Yates from the top down; in mode 0 track 1 then trades places with whatever came first.
void shuffleOrder(int mode) {
    auto& order = player().order;
    for (int i = 0; i < kTrackCount; ++i) order[static_cast<size_t>(i)] = i + 1;
    for (int i = kTrackCount; i >= 2; --i) {
        const int j = engine::random().range(1, i);
        std::swap(order[static_cast<size_t>(i - 1)], order[static_cast<size_t>(j - 1)]);
    }
    if (mode == kMusicModeFirstTrackFirst && order[0] != 1) {
        for (auto& n : order) {
            if (n == 1) std::swap(n, order[0]);
        }
    }
}

// Also heard when the channel is stopped: a stop by a fade finds the playlist off.
void onTrackEnd(unsigned generation) {
    auto& p = player();
    if (generation != p.generation || !p.playlist) return;
    const double pause = kMusicPauseMinMs + engine::random().next() * (kMusicPauseMaxMs - kMusicPauseMinMs);
    cancelPause();
    p.pauseTimer = later(pause, [] {
        player().pauseTimer = 0;
        playMusicSequence();
    });
}

void fadeOut(bool dispose) {
    auto& p = player();
    p.playlist = false;
    engine::audio().fadeOut(channels::kMusic, kMusicFadeMs);
    cancelPause();
    later(kMusicStopMs, [dispose] {
        auto& a = engine::audio();
        if (dispose) {
            a.stop(channels::kMusic);
            releaseTracks();
        } else {
            a.rewind(channels::kMusic);
            a.pause(channels::kMusic);
            a.stop(channels::kMusic);
        }
    });
}

}  // namespace

MusicController::MusicController(engine::Scope scope) : scope_(std::move(scope)) {}

void MusicController::init(double volume, int mode) {
    auto& p = player();
    ++p.generation;
    cancelPause();
    releaseTracks();  // a run that left without releasing them must not keep two sets
    p.scope = scope_;
    p.playlist = true;
    p.mode = mode;
    shuffleOrder(mode);
    for (size_t i = 0; i < p.tracks.size(); ++i)
        p.tracks[i] = engine::audio().loadStream(kMusicTracks[i].file);
    p.position = 1;
    engine::audio().reserveChannels(kReservedChannels);
    p.volume = volume;
    applyVolume();
}

void MusicController::startMusic() {
    player().playlist = true;
    applyVolume();
    playMusicSequence();
}

void MusicController::fadeOutMusic() { fadeOut(false); }

void MusicController::fadeOutAndDisposeMusic() { fadeOut(true); }

std::array<int, 5> MusicController::order() { return player().order; }
int MusicController::position() { return player().position; }
bool MusicController::playlistOn() { return player().playlist; }
bool MusicController::pausePending() {
    const auto id = player().pauseTimer;
    return id != 0 && engine::scheduler().isPending(id);
}
std::size_t MusicController::loadedTracks() {
    std::size_t n = 0;
    for (const auto& t : player().tracks) n += t && t->loaded ? 1 : 0;
    return n;
}

void playMusicSequence() {
    auto& p = player();
    if (p.position > kTrackCount) p.position = 1;
    const int track = p.order[static_cast<size_t>(p.position - 1)];
    engine::PlayOptions options;
    options.channel = channels::kMusic;
    options.onComplete = [generation = p.generation](bool) { onTrackEnd(generation); };
    engine::audio().play(p.tracks[static_cast<size_t>(track - 1)], std::move(options));
    // Replacing a playing track reports its end too; a track that plays leaves no silence pending.
    cancelPause();
    applyVolume();
    ++p.position;
}

}  // namespace audio

// ---- the in-game screen's music operations -----------------------------------------------------

namespace screenview {

std::shared_ptr<audio::MusicController> createMusicController(double musicVolume, int mode) {
    auto music = std::make_shared<audio::MusicController>(screen().scope);
    music->init(musicVolume, mode);
    return music;
}

void startMusic() {
    if (screenExists() && screen().music) screen().music->startMusic();
}

void fadeOutMusic() {
    if (screenExists() && screen().music) screen().music->fadeOutMusic();
}

void fadeOutAndDisposeMusic() {
    if (screenExists() && screen().music) screen().music->fadeOutAndDisposeMusic();
}

}  // namespace screenview
