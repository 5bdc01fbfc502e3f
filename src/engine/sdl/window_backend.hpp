// The desktop backend: a window drawn by the shared painter, SDL_mixer sound, FFmpeg films on the real
// clock, and mouse, finger, keyboard and window events turned into the engine's input and life cycle.
#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/backend.hpp"
#include "engine/sdl/device_events.hpp"
#include "engine/sdl/ffmpeg_video.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/sdl/render.hpp"

namespace engine::sdl {

class WindowBackend : public Backend {
public:
    // The window and renderer stay the caller's; they must outlive the backend.
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer);
    ~WindowBackend() override;

    AudioDevice& audioDevice() override { return audio_; }
    std::optional<Size> imageSize(const std::string& fullPath) override;
    Size measureText(const TextOptions& options) override;
    std::vector<std::string> textLines(const TextOptions& options) override;
    void videoStart(Video& video, const std::string& fullPath) override;
    void videoPause(Video& video) override;
    void videoStop(Video& video) override;
    bool capture(const ObjectRef& object, const std::string& fullPath, int quality) override;
    bool renderPng(const std::string& fullPath) override;

    // One event from SDL's queue.
    void handle(const SDL_Event& event);
    // Sound channels that ended, film pictures due and film events (main thread, once a frame).
    void update();
    // Draws the stage and any alert into the window and shows it, when that would show something other
    // than the frame on screen (or the window asked for a redraw). True when it presented a frame.
    bool draw();
    // Something on screen changes by itself as time goes: a film, a playing sprite (as of the last draw).
    bool moving() const;
    // Ms until a silent sound ends by itself; nullopt when none will.
    std::optional<double> nextSoundEndIn() const { return audio_.nextSilentEndIn(); }
    std::uint64_t framesPresented() const { return presented_; }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    MixerAudio& mixer() { return audio_; }

private:
    struct Film {
        std::weak_ptr<DisplayObject> video;
        std::string path;
        std::unique_ptr<VideoDecoder> decoder;
        double startedAt = -1;  // real ms at film time 0 (-1: not shown yet)
        double pausedAt = -1;  // film ms where it was paused; -1: playing
        bool over = false;     // ended or failed: the last picture stays until the film is stopped
        bool reportError = false;
    };
    static double nowMs();
    Point toContent(int windowX, int windowY) const;
    void pointer(int id, Phase phase, Point content);
    void answerAlertAt(Point content);
    void setSuspended(bool suspended);
    void toggleFullscreen();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    MixerAudio audio_;
    Painter painter_;
    std::map<const Video*, Film> films_;
    DeviceEvents devices_;
    bool cursorShown_ = true;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to ours (1, 2, ...; the mouse is 0)
    bool mouseDown_ = false;
    bool quit_ = false;
    bool suspended_ = false;
    FrameKey shown_;            // what the frame on screen shows
    bool moving_ = false;       // as of the last look at the stage
    bool redraw_ = true;        // the window lost or resized its picture: draw whatever the key says
    std::uint64_t presented_ = 0;
};

}  // namespace engine::sdl
