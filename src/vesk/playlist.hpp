// A playlist: music tracks (of the music system) and sounds (of the sound system) played one after
// another, in order or at random; a track that runs to its end starts the next one.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

class Playlist {
public:
    struct Track {
        Track(std::string trackName, bool sound = false, std::optional<std::string> soundFormat = std::nullopt)
            : name(std::move(trackName)), isSound(sound), format(std::move(soundFormat)) {}
        Track(const char* trackName) : Track(std::string(trackName)) {}  // a bare name is a music track
        std::string name;
        bool isSound = false;
        std::optional<std::string> format;  // sounds only; the sound system's default when none
    };
    struct Params {
        std::vector<Track> tracks = {};
        std::optional<int> channel = std::nullopt;  // asked of every play (0 or none: a free one for sounds)
        std::function<void()> onTrackChange = nullptr;
        std::optional<std::string> name = std::nullopt;  // none: 10 random characters
    };

    Playlist() : Playlist(Params{}) {}
    explicit Playlist(Params params);
    ~Playlist();
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    void add(std::string name, bool isSound = false, std::optional<std::string> format = std::nullopt);
    std::size_t count() const { return tracks_.size(); }
    void play(std::optional<double> volume = std::nullopt);
    void pause();
    void resume();
    void stop();
    void rewind();
    void next(bool noRewind = false);
    void previous(bool noRewind = false);
    void shuffle();  // the current index stays: it names whatever track moved there
    void setTrack(std::size_t index, bool keepPlaying = false);  // ignored outside 1 to count()
    std::size_t getTrack() const { return index_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    void enableRandom() { random_ = true; }
    void disableRandom() { random_ = false; }
    bool isRandom() const { return random_; }
    const std::vector<Track>& getTracks() const { return tracks_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    std::optional<int> getChannel() const { return channel_; }
    void setVolume(double volume);  // the channel's, while one is known
    std::optional<double> getVolume() const;
    void destroy() { stop(); }

private:
    const Track* current() const;
    std::size_t step(int direction) const;  // the next or previous index
    void onComplete(bool completed);

    std::vector<Track> tracks_;
    std::size_t index_ = 1;
    std::optional<int> originalChannel_;
    std::optional<int> channel_;
    bool playing_ = false, paused_ = false, random_ = false;
    std::string name_;
    std::function<void()> onTrackChange_;
    // The audio engine may report a track's end after the playlist is gone: its handler checks this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vesk
