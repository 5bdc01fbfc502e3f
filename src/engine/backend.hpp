// What a backend (the SDL window or the headless test backend) supplies to the engine core.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    virtual AudioDevice& audioDevice() = 0;
    // Natural size of a picture file; nullopt when it is missing or does not decode.
    virtual std::optional<Size> imageSize(const std::string& fullPath) = 0;
    virtual Size measureText(const TextOptions& options) = 0;
    virtual std::vector<std::string> textLines(const TextOptions& options) = 0;  // as measured
    // Video: start decoding `video`'s file; events come back through Video::deliver.
    virtual void videoStart(Video& video, const std::string& fullPath) = 0;
    virtual void videoPause(Video& video) = 0;
    virtual void videoStop(Video& video) = 0;
    virtual bool capture(const ObjectRef& object, const std::string& fullPath, int quality) = 0;
    virtual bool renderPng(const std::string& fullPath) = 0;
};

struct EngineConfig {
    std::filesystem::path assets;     // the resources directory
    std::filesystem::path shipped;    // the game's own resource files (looked up after the assets)
    std::filesystem::path documents;  // empty: the per-user folder
    std::filesystem::path temporary;  // empty: a fresh temporary folder
    bool placeholderArt = false;      // missing pictures are drawn as labelled frames
    bool verbose = false;             // every missing sound, film and font has its own console line
    int pixelWidth = 1280, pixelHeight = 800;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;  // the window's frame pacing; the framework's time system measures in it
};

// Starts the engine core on a backend: content size from the pixel size (height 500, width 500 x aspect),
// directories, the scheduler, the stage.
void startEngine(const EngineConfig& config, std::unique_ptr<Backend> backend);
// Ends every scope, removes every scene and resets the engine's state (used between test runs and restarts).
void stopEngine();
bool engineRunning();
Backend& backend();
const EngineConfig& engineConfig();

}  // namespace engine
