// Numbered audio channels (1..kChannels) with per-channel and master volume. The channel model lives
// here; the backend's device does the playing and reports when a channel finishes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core.hpp"

namespace engine {

struct Sound {
    std::string file;
    Dir dir = Dir::Resources;
    bool stream = false;
    double durationMs = 0;  // 0 when unknown
    void* handle = nullptr;  // the device's own data
    bool loaded = false;     // false once disposed or after the engine stopped: plays nothing
};
using SoundRef = Ref<Sound>;

struct PlayOptions {
    int channel = 0;    // 0: the first free unreserved channel
    int loops = 0;      // 0: once, -1: forever, n: n extra times
    double fadeIn = 0;  // ms
    // completed is false when the channel was stopped before the end.
    std::function<void(bool completed)> onComplete;
};

// What a backend implements; all calls come on the engine's thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool load(Sound& sound, const std::string& fullPath) = 0;
    virtual void unload(Sound& sound) = 0;
    virtual bool start(int channel, Sound& sound, int loops, double fadeInMs) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void rewind(int channel) = 0;
    // Ramps the channel down over ms; the channel model stops the channel when the fade has run.
    virtual void fadeOut(int channel, double ms) = 0;
    virtual void setVolume(int channel, double volume) = 0;  // effective 0..1
    virtual void setMasterVolume(double volume) = 0;         // clamped to 0..1 by the caller
};

class Audio {
public:
    static constexpr int kChannels = 32;
    SoundRef loadSound(const std::string& file, Dir dir = Dir::Resources);   // nullptr when missing
    SoundRef loadStream(const std::string& file, Dir dir = Dir::Resources);  // nullptr when missing
    void dispose(SoundRef& sound);  // stops channels playing it
    int play(const SoundRef& sound, PlayOptions options = {});  // the channel, or 0 when nothing plays

    void stop(int channel = 0);  // 0: every channel; onComplete(false) runs
    void pause(int channel = 0);
    void resume(int channel = 0);
    void rewind(int channel);
    void fadeOut(int channel, double ms);  // 0: every channel; stops the channel at the end
    void setVolume(double volume, int channel = 0);  // 0: the master volume (kept as asked, device clamps)
    double getVolume(int channel = 0) const;
    bool isChannelPlaying(int channel) const;
    bool isChannelPaused(int channel) const;
    bool isChannelActive(int channel) const { return isChannelPlaying(channel) || isChannelPaused(channel); }
    int findFreeChannel(int start = 1) const;  // 0 when none
    void reserveChannels(int count);           // channels 1..count are not chosen automatically
    int reservedChannels() const { return reserved_; }
    const SoundRef& soundOn(int channel) const;

    // Called by the device when a channel ends by itself.
    void channelFinished(int channel);
    void setDevice(AudioDevice* device) { device_ = device; }
    // Silences every channel and releases every loaded sound without calling onComplete, and forgets
    // volumes and reservations (engine stop).
    void reset();

private:
    struct Channel {
        SoundRef sound;
        bool playing = false, paused = false;
        double volume = 1;
        std::function<void(bool)> onComplete;
        TimerId fadeTimer = 0;
    };
    Channel* channelAt(int channel);
    const Channel* channelAt(int channel) const;
    void finish(int channel, bool completed);
    AudioDevice* device_ = nullptr;
    Channel channels_[kChannels + 1];
    double master_ = 1;
    int reserved_ = 0;
    std::vector<std::weak_ptr<Sound>> loaded_;
    SoundRef load(const std::string& file, Dir dir, bool stream);
};
Audio& audio();

}  // namespace engine
