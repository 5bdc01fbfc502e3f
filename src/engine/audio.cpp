// The channel model: which sound each channel plays, its volume, reservations, fades and completion
// callbacks. The backend's device plays and reports when a channel ends by itself.
#include "engine/audio.hpp"

#include <algorithm>

#include "engine/dispatch.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

// Valid channels run from 1 to kChannels. Number 0 gives nullptr here, because the public methods
// that accept it as "all channels" or the master volume handle it before asking.
Audio::Channel* Audio::channelAt(int channel) {
    return channel >= 1 && channel <= kChannels ? &channels_[channel] : nullptr;
}

const Audio::Channel* Audio::channelAt(int channel) const {
    return channel >= 1 && channel <= kChannels ? &channels_[channel] : nullptr;
}

// Gives nullptr on each failure: no device, no path, no such file, or a device that refuses it.
SoundRef Audio::load(const std::string& file, Dir dir, bool stream) {
    if (!device_) return nullptr;
    const auto full = files().path(dir, file);
    if (!full) return nullptr;
    if (files().kind(dir, file) != Files::Kind::File) {
        // Once per file and run: the game asks again at every screen entry and every play.
        const AssetKind kind = file.rfind("music/", 0) == 0 ? AssetKind::Music : AssetKind::Sound;
        missingAssets().note(kind, file, files().root(dir), "Audio: cannot load " + file + ": no such file");
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->file = file;
    sound->dir = dir;
    sound->stream = stream;
    if (!device_->load(*sound, full->string())) {
        print("Audio: cannot load " + file);
        return nullptr;
    }
    sound->loaded = true;
    // The list holds weak references, so it does not keep sounds alive; entries of released sounds
    // are swept out at each successful load.
    std::erase_if(loaded_, [](const std::weak_ptr<Sound>& s) { return s.expired(); });
    loaded_.push_back(sound);
    return sound;
}

SoundRef Audio::loadSound(const std::string& file, Dir dir) { return load(file, dir, false); }

SoundRef Audio::loadStream(const std::string& file, Dir dir) { return load(file, dir, true); }

// Channels playing the sound are stopped before the device unloads it. Only the caller's reference
// is emptied; other holders keep an object marked as not loaded, which play refuses.
void Audio::dispose(SoundRef& sound) {
    if (!sound) return;
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channels_[ch].sound == sound) stop(ch);
    }
    if (sound->loaded && device_) device_->unload(*sound);
    sound->loaded = false;
    sound->handle = nullptr;
    sound = nullptr;
}

// Returns the channel used, or 0 on failure. Channel 0 in the options picks a free one above the
// reserved range; a channel named outright may be a reserved one.
int Audio::play(const SoundRef& sound, PlayOptions options) {
    if (!sound || !sound->loaded || !device_) return 0;
    const int ch = options.channel != 0 ? options.channel : findFreeChannel(1);
    Channel* c = channelAt(ch);
    if (!c) return 0;
    if (c->playing || c->paused) stop(ch);
    if (c->playing || c->paused) return 0;  // the old sound's onComplete took the channel again
    c->sound = sound;
    c->playing = true;
    c->onComplete = std::move(options.onComplete);
    if (!device_->start(ch, *sound, options.loops, options.fadeIn)) {
        // A failed start leaves the channel idle with its volume kept, and the new onComplete is
        // dropped without being called.
        const double volume = c->volume;
        *c = Channel{};
        c->volume = volume;
        return 0;
    }
    return ch;
}

// Common end of a stopped and of a naturally ended sound; the flag passed to the callback tells
// them apart. The volume belongs to the channel, not to the sound, and so survives the reset.
void Audio::finish(int channel, bool completed) {
    Channel* c = channelAt(channel);
    if (!c) return;
    // A fade timer left running would later stop whatever sound plays here next.
    if (c->fadeTimer) scheduler().cancel(c->fadeTimer);
    auto onComplete = std::move(c->onComplete);
    const double volume = c->volume;
    *c = Channel{};
    c->volume = volume;
    // Last: the callback may start the next sound on this very channel.
    if (onComplete) dispatched(onComplete, completed);
}

void Audio::stop(int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch) stop(ch);
        return;
    }
    Channel* c = channelAt(channel);
    if (!c || !(c->playing || c->paused)) return;
    // The device is halted first, since the callback run by finish may already start a new sound
    // on this channel.
    if (device_) device_->stop(channel);
    finish(channel, false);
}

void Audio::pause(int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch) pause(ch);
        return;
    }
    Channel* c = channelAt(channel);
    if (!c || !c->playing || c->paused) return;
    c->paused = true;
    // The fade's timer is held together with the channel, so a fade does not run out while paused.
    // The playing flag stays set, which is why isChannelPlaying tests both.
    if (c->fadeTimer) scheduler().pause(c->fadeTimer);
    if (device_) device_->pause(channel);
}

void Audio::resume(int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch) resume(ch);
        return;
    }
    Channel* c = channelAt(channel);
    if (!c || !c->paused) return;
    c->paused = false;
    if (c->fadeTimer) scheduler().resume(c->fadeTimer);
    if (device_) device_->resume(channel);
}

void Audio::rewind(int channel) {
    const Channel* c = channelAt(channel);
    if (c && (c->playing || c->paused) && device_) device_->rewind(channel);
}

// The device does the audible fade while a timer of the same length performs the actual stop, so
// onComplete receives false. The stored channel volume is not changed. Zero or negative time stops
// at once.
void Audio::fadeOut(int channel, double ms) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch) fadeOut(ch, ms);
        return;
    }
    Channel* c = channelAt(channel);
    if (!c || !(c->playing || c->paused)) return;
    if (ms <= 0) {
        stop(channel);
        return;
    }
    // A second fade replaces the first one's timer, so the latest duration decides when the
    // channel stops.
    if (c->fadeTimer) scheduler().cancel(c->fadeTimer);
    if (device_) device_->fadeOut(channel, ms);
    // The application scope: a fade started while leaving a screen still runs to its end.
    c->fadeTimer = scheduler().after(appScope(), ms, [this, channel] {
        // Cleared first so that finish does not try to cancel the timer that is just running.
        channels_[channel].fadeTimer = 0;
        stop(channel);
    });
}

void Audio::setVolume(double volume, int channel) {
    if (channel == 0) {
        // The master is stored without an upper limit but sent to the device within 0 to 1: after
        // 1.5, getVolume(0) gives 1.5 and the device gets 1. A channel's own volume is limited
        // before it is stored.
        master_ = std::max(0.0, volume);
        if (device_) device_->setMasterVolume(std::clamp(master_, 0.0, 1.0));
        return;
    }
    Channel* c = channelAt(channel);
    if (!c) return;
    c->volume = std::clamp(volume, 0.0, 1.0);
    if (device_) device_->setVolume(channel, c->volume);
}

double Audio::getVolume(int channel) const {
    if (channel == 0) return master_;
    const Channel* c = channelAt(channel);
    return c ? c->volume : 0;
}

bool Audio::isChannelPlaying(int channel) const {
    const Channel* c = channelAt(channel);
    return c && c->playing && !c->paused;
}

bool Audio::isChannelPaused(int channel) const {
    const Channel* c = channelAt(channel);
    return c && c->paused;
}

// With 5 channels reserved and start 1 the search begins at 6. Returns 0 when every channel from
// there on is active.
int Audio::findFreeChannel(int start) const {
    for (int ch = std::max(start, reserved_ + 1); ch <= kChannels; ++ch) {
        if (!isChannelActive(ch)) return ch;
    }
    return 0;
}

void Audio::reserveChannels(int count) { reserved_ = std::clamp(count, 0, kChannels); }

// The shared empty reference gives an invalid channel something to return. For a valid one the
// result refers to the channel's own field and changes with it, so copy it to keep the sound.
const SoundRef& Audio::soundOn(int channel) const {
    static const SoundRef none;
    const Channel* c = channelAt(channel);
    return c ? c->sound : none;
}

void Audio::channelFinished(int channel) {
    const Channel* c = channelAt(channel);
    // A device that halts a fading channel itself reports it here: a fade is a stop all the same.
    if (c && (c->playing || c->paused)) finish(channel, c->fadeTimer == 0);
}

// Ends everything without calling any onComplete, and returns channel volumes, master and
// reservation to their starting values. Sounds still held elsewhere are unloaded and can no longer
// be played.
void Audio::reset() {
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = channels_[ch];
        if (c.fadeTimer) scheduler().cancel(c.fadeTimer);
        if ((c.playing || c.paused) && device_) device_->stop(ch);
        c = Channel{};
    }
    for (auto& weak : loaded_) {
        if (auto sound = weak.lock(); sound && sound->loaded) {
            if (device_) device_->unload(*sound);
            sound->loaded = false;
            sound->handle = nullptr;
        }
    }
    loaded_.clear();
    master_ = 1;
    reserved_ = 0;
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace engine
