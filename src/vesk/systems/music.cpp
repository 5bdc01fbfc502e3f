// The music system: streamed tracks on channel 1.
#include "vesk/systems/music.hpp"

#include <algorithm>
#include <functional>

#include "vesk/systems/audio.hpp"

namespace vesk {

// Plays named streams on one fixed audio channel and keeps their volume in the data store. Adding
// a track only records its path; load, or the first play, opens the stream, and unload stops and
// disposes of it but keeps the entry, so the name can be played again. Stop, pause, resume and
// rewind go through onChannel, which needs a loaded track that remembers a channel. The
// constructor reserves the larger of its own need and the present count, so a wider reservation is
// not cut down.
Music::Music() : System("music") {
    auto& audio = engine::audio();
    audio.reserveChannels(std::max(kChannel, audio.reservedChannels()));
}

void Music::postInit() {
    // With nothing stored, the channel keeps the volume it has.
    if (const auto volume = storedVolume(kVolumeKey)) {
        setVolume(*volume);
    }
}

void Music::add(const std::string& name, const std::string& path, engine::Dir baseDir) {
    if (loaded(name)) {
        unload(name);  // the old stream would otherwise stay open, out of reach
    }
    // A known name reuses its entry, so pointers from get stay valid; the unload above has already
    // cleared its channel.
    Track& track = tracks_[name];
    track.path = path;
    track.baseDir = baseDir;
    track.isLoaded = false;
}

std::optional<bool> Music::load(const std::string& name) {
    const auto it = tracks_.find(name);
    // An already loaded track gives nothing too, so an empty result alone does not mean failure.
    // That is why play ignores it and looks the track up again.
    if (it == tracks_.end() || it->second.isLoaded) {
        return std::nullopt;
    }
    Track& track = it->second;
    track.handle = engine::audio().loadStream(track.path, track.baseDir);
    if (!track.handle) {
        return std::nullopt;
    }
    track.isLoaded = true;
    return true;
}

const Music::Track* Music::get(const std::string& name) const {
    const auto it = tracks_.find(name);
    return it == tracks_.end() ? nullptr : &it->second;
}

bool Music::loaded(const std::string& name) const {
    const Track* track = get(name);
    return track && track->isLoaded;
}

Music::Track* Music::loadedTrack(const std::string& name) {
    const auto it = tracks_.find(name);
    return it == tracks_.end() || !it->second.isLoaded ? nullptr : &it->second;
}

std::optional<bool> Music::play(const std::string& name, engine::PlayOptions options) {
    if (!get(name)) {
        return std::nullopt;
    }
    if (!loaded(name)) {
        load(name);
    }
    Track* track = loadedTrack(name);
    if (!track) {
        return std::nullopt;
    }
    options.channel = kChannel;
    const int channel = engine::audio().play(track->handle, std::move(options));
    // Channel 0 means that nothing started; the track stays loaded for another try.
    if (channel == 0) {
        return std::nullopt;
    }
    track->channel = channel;
    return true;
}

std::optional<bool> Music::onChannel(const std::string& name, const std::function<bool(int)>& operation) {
    Track* track = loadedTrack(name);
    if (!track) {
        return std::nullopt;
    }
    if (!track->channel) {
        return false;  // the engine's calls without a channel would reach every channel
    }
    return operation(*track->channel);
}

std::optional<bool> Music::stop(const std::string& name) {
    const auto stopped = onChannel(name, [](int channel) {
        // Asked before the stop, which would change the answer; pause, resume and rewind read
        // their state first for the same reason.
        const bool active = engine::audio().isChannelActive(channel);
        engine::audio().stop(channel);
        return active;
    });
    if (stopped) {
        // This tests that there is a result, not that it is true, so an idle channel is forgotten
        // as well. A result also proves that the name exists, so the lookup inserts nothing.
        tracks_[name].channel.reset();
    }
    return stopped;
}

std::optional<bool> Music::pause(const std::string& name) {
    return onChannel(name, [](int channel) {
        const bool playing = engine::audio().isChannelPlaying(channel);
        engine::audio().pause(channel);
        return playing;
    });
}

std::optional<bool> Music::resume(const std::string& name) {
    return onChannel(name, [](int channel) {
        const bool paused = engine::audio().isChannelPaused(channel);
        engine::audio().resume(channel);
        return paused;
    });
}

std::optional<bool> Music::rewind(const std::string& name) {
    return onChannel(name, [](int channel) {
        const bool active = engine::audio().isChannelActive(channel);
        engine::audio().rewind(channel);
        return active;
    });
}

std::optional<bool> Music::unload(const std::string& name) {
    Track* track = loadedTrack(name);
    if (!track) {
        return std::nullopt;
    }
    // Must come while isLoaded is still true, or loadedTrack would refuse the track, and before
    // the dispose, so that the channel is not left playing a released stream.
    stop(name);
    engine::audio().dispose(track->handle);
    track->isLoaded = false;
    return true;
}

void Music::setVolume(double volume) {
    engine::audio().setVolume(volume, kChannel);
    core().data().set(kVolumeKey, volume);
}

double Music::getVolume() const {
    return engine::audio().getVolume(kChannel);
}

void Music::destroy() {
    for (auto& [name, track] : tracks_) {
        // Unloading changes an entry but never erases it, so the loop's iterator stays valid;
        // tracks that are not loaded are passed over.
        unload(name);
    }
    tracks_.clear();
}

}  // namespace vesk
