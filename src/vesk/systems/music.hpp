// The optional music system `music`: named streamed tracks, always played on audio channel 1, which it
// reserves; its volume is kept in the data store ("vesk-music-volume").
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/audio.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Music : public System {
public:
    static constexpr char kVolumeKey[] = "vesk-music-volume";
    static constexpr int kChannel = 1;

    struct Track {
        std::string path;
        engine::Dir baseDir = engine::Dir::Resources;
        bool isLoaded = false;
        engine::SoundRef handle;     // the stream while loaded
        std::optional<int> channel;  // where the last play went; cleared by stop
    };

    Music();  // reserves channel 1
    void postInit() override;  // the stored volume

    // A new track, or the same name again with another file (a loaded stream is released first).
    void add(const std::string& name, const std::string& path, engine::Dir baseDir = engine::Dir::Resources);
    std::optional<bool> load(const std::string& name);  // true once opened; nothing otherwise
    const Track* get(const std::string& name) const;
    bool loaded(const std::string& name) const;
    // Loads when needed and plays on channel 1, whatever channel the options name; true when it plays.
    std::optional<bool> play(const std::string& name, engine::PlayOptions options = {});
    // For a loaded track; true when its channel was stopped, paused, resumed or rewound. A track with
    // no channel (never played, or stopped) gives false and touches no channel.
    std::optional<bool> stop(const std::string& name);
    std::optional<bool> pause(const std::string& name);
    std::optional<bool> resume(const std::string& name);
    std::optional<bool> rewind(const std::string& name);
    std::optional<bool> unload(const std::string& name);
    void setVolume(double volume);  // channel 1, kept in the store
    double getVolume() const;
    std::size_t count() const { return tracks_.size(); }
    void destroy() override;  // unloads every track

private:
    Track* loadedTrack(const std::string& name);
    // The operation on a loaded track's channel: nothing for a track not loaded, false without a channel.
    std::optional<bool> onChannel(const std::string& name, const std::function<bool(int)>& operation);
    std::map<std::string, Track> tracks_;
};

}  // namespace vesk
