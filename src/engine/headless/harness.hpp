// The headless backend and its test API: no window, no sound device, a virtual clock. It records audio,
// video, alert, address and native calls so tests can assert on them.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine::headless {

struct AudioCall {
    std::string what;  // "load", "start", "stop", "pause", "resume", "rewind", "fadeOut", "volume", "master"
    int channel = 0;
    std::string file;
    double value = 0;  // loops, ms or volume
};

class Harness {
public:
    // Starts the engine on the headless backend (stopping any running engine first).
    explicit Harness(EngineConfig config = {});
    ~Harness();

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

    std::vector<AudioCall> audioCalls;
    std::vector<std::string> videoStarts;  // file names
    // Sound lengths the device reports (ms) when a file has no readable length; streams never end
    // by themselves unless they have a length here.
    std::map<std::string, double> soundLengths;
    double defaultSoundMs = 1000;
    // Films: present files end after this many ms unless set per file; missing files report an error.
    std::map<std::string, double> videoLengths;
    double defaultVideoMs = 10000;
    void finishChannel(int channel);  // the sound on the channel ends now
    void endVideo();                  // the playing film ends now
    void failVideo(int code = 1, const std::string& message = "decode error");

    bool renderPng(const std::string& path);
    const std::vector<std::string>& openedURLs() const;
    const std::vector<std::pair<std::string, std::string>>& nativeCalls() const;
};

}  // namespace engine::headless
