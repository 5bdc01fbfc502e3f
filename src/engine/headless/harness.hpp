// The headless backend and its test API: no window, no sound device, a virtual clock. It records audio,
// video, alert, address and native calls so tests can assert on them.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/record.hpp"

namespace engine::headless {

struct AudioCall {
    // "load", "unload", "start", "stop", "pause", "resume", "rewind", "fadeOut", "volume", "master"
    std::string what;
    int channel = 0;
    std::string file;
    double value = 0;  // loops, ms or volume
};

class Harness {
public:
    // Starts the engine on the headless backend (stopping any running engine first). Without a
    // documents folder in the config, a fresh temporary one is used and removed at the end. Opened
    // addresses are recorded, never launched.
    explicit Harness(EngineConfig config = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void advance(double ms);
    void tap(double x, double y);  // a touch began and ended at once at (x, y), then the tap
    void touch(int id, Phase phase, double x, double y);
    // A finger down at from, moved in `steps` steps to to, lifted; `ms` of virtual time in all.
    void drag(Point from, Point to, int steps = 8, double ms = 200, int id = 0);
    void suspend();
    void resume();
    void exit();

    const Alert* alert() const;  // the open alert, or nullptr
    bool answer(int button);     // 1-based

    // The latest audio calls and film starts (file names); a test clears them to read what follows.
    Record<AudioCall> audioCalls;
    Record<std::string> videoStarts;
    // Sound lengths in ms by file name (as loaded, or its last part); else a WAV file's own length,
    // else defaultSoundMs. Streams end by themselves only with a length from here or a WAV header.
    std::map<std::string, double> soundLengths;
    double defaultSoundMs = 1000;
    // Films: present files end after this many ms unless set per file; missing files report an error.
    std::map<std::string, double> videoLengths;
    double defaultVideoMs = 10000;
    void finishChannel(int channel);  // the sound on the channel ends now
    void endVideo();                  // the playing film ends now
    void failVideo(int code = 1, const std::string& message = "decode error");

    bool renderPng(const std::string& path);
    const Record<std::string>& openedURLs() const;
    const Record<std::pair<std::string, std::string>>& nativeCalls() const;
    // Audio calls of one kind ("start", "stop", ...), in order.
    std::vector<AudioCall> audioCallsOf(const std::string& what) const;

private:
    std::filesystem::path ownDocuments_;
};

}  // namespace engine::headless
