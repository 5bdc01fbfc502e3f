// The headless backend's parts: an audio device that records calls and ends sounds on the virtual
// clock, and video playback that ends or fails on the virtual clock. Pictures, text and frames go
// through the shared SDL drawing path.
#pragma once
#include <optional>
#include <string>

#include "engine/headless/harness.hpp"

namespace engine::headless {

class HeadlessAudio : public AudioDevice {
public:
    explicit HeadlessAudio(Harness& harness) : harness_(harness) {}
    ~HeadlessAudio() override;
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

    void finishNow(int channel);  // the sound on the channel ends now

private:
    struct Playing {
        double lengthMs = 0;  // one pass; 0 when unknown (never ends by itself)
        int loops = 0;
        bool paused = false;
        TimerId endTimer = 0;
    };
    void record(const std::string& what, int channel, const std::string& file = {}, double value = 0);
    void schedule(int channel);
    void cancel(int channel);
    double lengthOf(const Sound& sound) const;
    Harness& harness_;
    Playing playing_[Audio::kChannels + 1];
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Harness& harness) : harness_(harness), audio_(harness) {}
    ~HeadlessBackend() override;
    AudioDevice& audioDevice() override { return audio_; }
    std::optional<Size> imageSize(const std::string& fullPath) override;
    Size measureText(const TextOptions& options) override;
    std::vector<std::string> textLines(const TextOptions& options) override;
    void videoStart(Video& video, const std::string& fullPath) override;
    void videoPause(Video& video) override;
    void videoStop(Video& video) override;
    bool capture(const ObjectRef& object, const std::string& fullPath, int quality) override;
    bool renderPng(const std::string& fullPath) override;

    HeadlessAudio& headlessAudio() { return audio_; }
    const Harness& harness() const { return harness_; }
    void endVideo();
    void failVideo(int code, const std::string& message);

private:
    Ref<Video> current() const { return video_.lock(); }
    void deliverLater(const Ref<Video>& video, double ms, VideoEvent event);
    Harness& harness_;
    HeadlessAudio audio_;
    std::weak_ptr<Video> video_;
    TimerId videoTimer_ = 0;
    bool videoPaused_ = false;
};

// The length of a WAV file's sound data in ms, nullopt when the file is not a readable WAV.
std::optional<double> wavLengthMs(const std::string& fullPath);

}  // namespace engine::headless
