// The playlist.
#include "vesk/playlist.hpp"

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "vesk/systems/music.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/systems/sound.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {
namespace {

// Plays a list of tracks by handing the current one to the music or sound system with a completion
// handler. When that handler reports a natural end, `onComplete` moves the index on and calls
// `play` again, which keeps the list going. The index counts from 1, and `current` turns it into a
// track, or null for an empty list. `channel_` is known only from a successful `play` until the
// next `stop`, and the volume calls depend on it.
constexpr int kDrawnNameLength = 10;

}  // namespace

Playlist::Playlist(Params params)
    : tracks_(std::move(params.tracks)),
      originalChannel_(params.channel),
      onTrackChange_(std::move(params.onTrackChange)) {
    if (params.name) {
        name_ = *params.name;
    } else if (auto* random = optionalSystem<Random>("random")) {
        name_ = random->string(kDrawnNameLength).value_or("");
    } else {
        engine::print("WARNING: a playlist without a name needs the random system to draw one");
    }
}

// Completion handlers hold a raw `this`, so the flag goes false before the members are torn down.
// Playback is not stopped here; `destroy` is the call for that.
Playlist::~Playlist() {
    *alive_ = false;
}

void Playlist::add(std::string name, bool isSound, std::optional<std::string> format) {
    tracks_.emplace_back(std::move(name), isSound, std::move(format));
}

const Playlist::Track* Playlist::current() const {
    return index_ >= 1 && index_ <= tracks_.size() ? &tracks_[index_ - 1] : nullptr;
}

// The callback comes last, so it already sees the new index and channel. A list of one track steps
// back onto itself and so repeats.
void Playlist::onComplete(bool completed) {
    if (!completed || paused_) return;  // a stopped track does not chain
    next();
    play();
    if (onTrackChange_) onTrackChange_();
}

void Playlist::play(std::optional<double> volume) {
    const Track* track = current();
    if (!track) return;
    engine::PlayOptions options;
    options.channel = originalChannel_.value_or(0);
    options.onComplete = [this, alive = std::weak_ptr<bool>(alive_)](bool completed) {
        if (const auto live = alive.lock(); live && *live) onComplete(completed);
    };
    if (track->isSound) {
        auto* sound = optionalSystem<Sound>("sound");
        if (!sound) {
            engine::print("WARNING: a playlist's sounds need the sound system");
            return;
        }
        channel_ = sound->play(track->name, {std::move(options), volume, std::nullopt}, track->format);
    } else {
        auto* music = optionalSystem<Music>("music");
        if (!music) {
            engine::print("WARNING: a playlist's music needs the music system");
            return;
        }
        // The music system picks the channel itself, so it is read back from the track's entry
        // after the start. The volume has to wait for that, whereas a sound takes its volume along
        // in the play call.
        const auto started = music->play(track->name, std::move(options));
        const auto* played = music->get(track->name);
        channel_ = started && played ? played->channel : std::nullopt;
        if (channel_ && volume) engine::audio().setVolume(*volume, *channel_);
    }
    // Channel 0 means that nothing started, the same as no channel.
    playing_ = channel_ && *channel_ != 0;
}

void Playlist::pause() {
    const Track* track = current();
    if (track && !track->isSound) {
        if (auto* music = optionalSystem<Music>("music")) music->pause(track->name);
    }
    paused_ = true;  // a sound plays on to its end either way
}

// Music continues where it was paused. A sound cannot be paused, so resuming moves on to the
// following track instead.
void Playlist::resume() {
    const Track* track = current();
    paused_ = false;
    if (!track) return;
    if (track->isSound) {
        next();
        play();
    } else if (auto* music = optionalSystem<Music>("music")) {
        music->resume(track->name);
    }
}

void Playlist::stop() {
    const Track* track = current();
    if (track && !track->isSound) {
        if (auto* music = optionalSystem<Music>("music")) music->stop(track->name);
    }
    channel_.reset();
    playing_ = false;
}

void Playlist::rewind() {
    const Track* track = current();
    if (track && !track->isSound) {
        if (auto* music = optionalSystem<Music>("music")) music->rewind(track->name);
    }
}

// Only works out an index; the caller applies it. With 3 tracks, forward from 3 gives 1 and back
// from 1 gives 3. In random mode the direction is ignored, so `previous` draws a track too instead
// of returning to the one played before.
std::size_t Playlist::step(int direction) const {
    const std::size_t n = count();
    if (n == 0) return index_;
    if (random_) {
        auto* random = optionalSystem<Random>("random");
        // With a single track the loop below could never draw a different index and would not end.
        if (n == 1 || !random) return index_;  // no other track to draw
        std::size_t drawn = index_;
        while (drawn == index_) {
            drawn = static_cast<std::size_t>(random->inRange(1, static_cast<int>(n)));
        }
        return drawn;
    }
    if (direction > 0) return index_ >= n ? 1 : index_ + 1;
    return index_ <= 1 ? n : index_ - 1;
}

void Playlist::next(bool noRewind) {
    const std::size_t to = step(1);
    // Must come before `setTrack`, because `rewind` finds its track through the index that is
    // about to change.
    if (!noRewind) rewind();
    setTrack(to);
}

void Playlist::previous(bool noRewind) {
    const std::size_t to = step(-1);
    if (!noRewind) rewind();
    setTrack(to);
}

void Playlist::shuffle() {
    Utils::shuffleTable(tracks_);
}

void Playlist::setTrack(std::size_t index, bool keepPlaying) {
    if (index < 1 || index > count()) return;
    // `stop` also acts on the current index, so it has to run before the move. With keepPlaying,
    // `channel_` still names the old track's channel and the volume calls go on reaching it.
    if (!keepPlaying) stop();
    index_ = index;
}

void Playlist::setVolume(double volume) {
    if (channel_ && *channel_ != 0) engine::audio().setVolume(volume, *channel_);
}

std::optional<double> Playlist::getVolume() const {
    if (!channel_ || *channel_ == 0) return std::nullopt;
    return engine::audio().getVolume(*channel_);
}

}  // namespace vesk
