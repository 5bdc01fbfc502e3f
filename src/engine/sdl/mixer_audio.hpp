// The window backend's sound: engine channels 1..32 on SDL_mixer channels. Sounds are decoded whole at
// load; streams are decoded when they start and freed when they stop, so several can play at once.
// Without a sound device it runs silent and ends sounds after their length on the real clock.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.hpp"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio : public AudioDevice {
public:
    MixerAudio();  // opens the sound device (SDL's audio subsystem must be started)
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    bool silent() const { return silent_; }
    // On the main thread: hands channels that ended by themselves to engine::audio().
    void pump();
    // Silent mode: ms until a sound ends by itself (nullopt when none will). With a device, a sound's
    // end wakes a sleeping window with an event of wakeEventType().
    std::optional<double> nextSilentEndIn() const;
    static std::uint32_t wakeEventType();

    bool load(Sound& sound, const std::string& fullPath) override;
    void unload(Sound& sound) override;
    bool start(int channel, Sound& sound, int loops, double fadeInMs) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void rewind(int channel) override;
    void fadeOut(int channel, double ms) override;
    void setVolume(int channel, double volume) override;
    void setMasterVolume(double volume) override;

private:
    struct Loaded {
        std::string path;
        Mix_Chunk* chunk = nullptr;  // sounds only; streams decode per start
    };
    struct Channel {
        Mix_Chunk* owned = nullptr;  // a stream's decoded data, freed when the channel stops
        Mix_Chunk* chunk = nullptr;
        int loops = 0;
        std::uint32_t activeId = 0;  // the play whose natural end is reported; 0: none
        bool paused = false;
        double silentEndsAt = -1;  // silent mode: real ms when the sound ends (-1: never)
        double silentLength = 0;
        double pausedAt = 0;
    };
    static void onChannelDone(int mixerChannel);
    void halt(int channel);  // stops without reporting and frees what the channel owned
    bool valid(int channel) const { return channel >= 1 && channel <= Audio::kChannels; }
    static double nowMs();

    bool silent_ = true;
    Channel channels_[Audio::kChannels + 1];
    std::atomic<std::uint32_t> playIds_[Audio::kChannels + 1] = {};
    // Every loaded sound's data, also those whose Sound went away without being disposed of.
    std::map<const Loaded*, std::unique_ptr<Loaded>> loaded_;
    std::mutex finishedMutex_;
    std::vector<std::pair<int, std::uint32_t>> finished_;  // (channel, play id) from the audio thread
};

// A sound file's length in ms read with FFmpeg (0 when unknown).
double mediaLengthMs(const std::string& fullPath);

}  // namespace engine::sdl
