// The optional sound system `sound`: named short sounds, each possibly in several file formats, loaded
// when added or lazily at first use, played on channels the engine chooses; it sets the volume of
// channels 2 to 32 and keeps it in the data store ("vesk-sound-volume").
#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/audio.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Sound : public System {
public:
    static constexpr char kVolumeKey[] = "vesk-sound-volume";
    static constexpr int kLowestChannel = 2;
    static constexpr int kHighestChannel = 32;
    static constexpr const char* kFormats[] = {"wav", "mp3", "ogg", "aac", "caf", "aif"};

    struct PlayOptions {
        engine::PlayOptions play;      // channel (0: a free one), loops, fade-in, completion
        std::optional<double> volume;  // the channel's volume from now on
        std::optional<double> pitch;   // this engine has no pitch control: accepted, not applied
    };

    Sound() : System("sound") {}
    void postInit() override;  // the stored volume

    // The format is the path's extension; a name holds one sound per format (adding it again replaces).
    void add(const std::string& name, const std::string& path, engine::Dir baseDir = engine::Dir::Resources,
             bool lazyLoading = false);
    // The sound of that format (the default one when none is given), loaded now when it was added lazily.
    engine::SoundRef get(const std::string& name, const std::optional<std::string>& format = std::nullopt);
    // With a format: that sound, released; without: every format the name holds. True when one went.
    bool remove(const std::string& name, const std::optional<std::string>& format = std::nullopt);
    // The channel it plays on; 0 when nothing plays.
    int play(const std::string& name, PlayOptions options = {},
             const std::optional<std::string>& format = std::nullopt);
    void setVolume(double volume);  // channels 2 to 32, kept in the store
    double getVolume() const;       // channel 2
    void setDefaultFormat(const std::string& format) { defaultFormat_ = format; }
    const std::string& getDefaultFormat() const { return defaultFormat_; }
    void destroy() override;  // removes every sound

private:
    struct Lazy {
        std::string path;
        engine::Dir baseDir;
    };
    using Entry = std::variant<engine::SoundRef, Lazy>;
    std::map<std::string, std::map<std::string, Entry>> sounds_;
    std::string defaultFormat_ = "wav";
};

}  // namespace vesk
