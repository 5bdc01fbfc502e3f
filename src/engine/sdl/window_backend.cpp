// The desktop backend: input and window events, films on the real clock, drawing into the window.
#include "engine/sdl/window_backend.hpp"

#include <chrono>
#include <cstdlib>

#include "engine/log.hpp"
#include "engine/sdl/render.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

double WindowBackend::nowMs() {
    using namespace std::chrono;
    // The steady clock has an arbitrary zero and never runs backwards, so only differences between
    // two readings mean anything. Film positions are such differences, and setting the system time
    // cannot make a film jump.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), painter_(renderer) {
    // Films are looked up by the object's address. The callback captures `this`, so it must not
    // outlive the backend; no film, or one without a decoded picture yet, yields nullopt.
    setVideoFrameSource([this](const Video& video) -> std::optional<VideoFrame> {
        auto it = films_.find(&video);
        if (it == films_.end() || !it->second.decoder || !it->second.decoder->pixels()) return std::nullopt;
        const VideoDecoder& d = *it->second.decoder;
        // The fourth value is the row length in bytes at four bytes per pixel: a film 640 pixels
        // wide has rows of 2560 bytes.
        return VideoFrame{d.pixels(), d.width(), d.height(), d.width() * 4, d.version()};
    });
}

WindowBackend::~WindowBackend() {
    // Unhook the callback before the films go, since it reads `films_` through `this`.
    setVideoFrameSource({});
    films_.clear();
}

std::optional<Size> WindowBackend::imageSize(const std::string& fullPath) {
    return pictureSize(fullPath);
}

Size WindowBackend::measureText(const TextOptions& options) {
    // The scale comes from the configured pixel size, not the window's current one, so resizing
    // the window does not change measured text.
    return textSize(options, stagePixelsPerUnit());
}

std::vector<std::string> WindowBackend::textLines(const TextOptions& options) {
    // The `sdl::` prefix is needed: the plain name would find this one-argument member and hide
    // the free function.
    return sdl::textLines(options, stagePixelsPerUnit());
}

bool WindowBackend::capture(const ObjectRef& object, const std::string& fullPath, int quality) {
    const auto& c = engineConfig();
    return captureToJpeg(object, fullPath, quality, c.pixelWidth, c.pixelHeight);
}

bool WindowBackend::renderPng(const std::string& fullPath) {
    const auto& c = engineConfig();
    return renderStageToPng(fullPath, c.pixelWidth, c.pixelHeight);
}

// ---- Films ----

void WindowBackend::videoStart(Video& video, const std::string& fullPath) {
    auto it = films_.find(&video);
    // Only an unfinished film of the same living object and the same path carries on where it was.
    // Anything else, including a finished film played again, gets a new decoder below and starts
    // from the beginning.
    if (it != films_.end() && it->second.video.lock().get() == &video && it->second.path == fullPath &&
        !it->second.over) {
        Film& f = it->second;
        // `pausedAt` is a position in milliseconds, with -1 for not paused. Shifting the start
        // keeps that position: paused at 2000 and resumed when the clock reads 9000, the film
        // counts as started at 7000.
        if (f.pausedAt >= 0) {
            f.startedAt = nowMs() - f.pausedAt;
            f.pausedAt = -1;
        }
        return;
    }
    Film f;
    f.video = video.weak_from_this();
    f.path = fullPath;
    f.decoder = std::make_unique<VideoDecoder>(fullPath);
    f.startedAt = -1;  // the clock starts with the first frame that shows it
    // A film that cannot open reports its error on the next frame, not inside the caller's play().
    f.over = f.reportError = f.decoder->failed();
    films_[&video] = std::move(f);
}

void WindowBackend::videoPause(Video& video) {
    auto it = films_.find(&video);
    // A second pause must not recompute the position, or the time spent paused would count as
    // played.
    if (it == films_.end() || it->second.pausedAt >= 0) return;
    Film& f = it->second;
    // A film paused before its first update has no start time yet, so its position is 0.
    f.pausedAt = f.startedAt < 0 ? 0 : nowMs() - f.startedAt;
}

void WindowBackend::videoStop(Video& video) {
    films_.erase(&video);
}

void WindowBackend::update() {
    audio_.pump();
    if (cursorShown_ != sys().mouseCursorVisible) {
        cursorShown_ = sys().mouseCursorVisible;
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    // Events are collected during the walk and hold weak pointers, so a waiting event does not
    // keep its film object alive.
    std::vector<std::pair<std::weak_ptr<DisplayObject>, VideoEvent>> events;
    const double now = nowMs();
    for (auto it = films_.begin(); it != films_.end();) {
        Film& f = it->second;
        auto object = f.video.lock();
        if (!object || object->isRemoved() || object.get() != it->first) {
            // `erase` returns the next entry, so the loop header has no increment and the
            // surviving entries step on at the bottom.
            it = films_.erase(it);
            continue;
        }
        const VideoDecoder& d = *f.decoder;
        // A film that failed to open is already `over`, so clearing this flag makes the error go
        // out once and the decoder is never advanced.
        if (f.reportError) {
            f.reportError = false;
            events.push_back({f.video, {VideoEvent::Phase::Error, std::abs(d.errorCode()), d.errorMessage()}});
        } else if (!f.over && f.pausedAt < 0) {
            if (f.startedAt < 0) f.startedAt = now;
            // A false result means the end or a decoding failure, and `failed()` tells which.
            // Setting `over` stops further advancing, so the event is sent once; the entry stays,
            // and its picture can still be served.
            if (!f.decoder->advanceTo(now - f.startedAt)) {
                f.over = true;
                events.push_back({f.video, d.failed() ? VideoEvent{VideoEvent::Phase::Error, std::abs(d.errorCode()),
                                                                   d.errorMessage()}
                                                      : VideoEvent{VideoEvent::Phase::Ended, 0, {}}});
            }
        }
        ++it;
    }
    // Listeners may remove films or start new ones: they run after the walk.
    for (auto& [weak, event] : events) {
        // An earlier listener may have destroyed this object, hence the lock. The cast holds
        // because only entries of `films_`, which are all Videos, put events in the list.
        if (auto object = weak.lock()) static_cast<Video&>(*object).deliver(event);
    }
}

// ---- Drawing ----

bool WindowBackend::draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const FrameKey key = frameKey(w, h);
    moving_ = key.moving;
    // The key covers changes in content; `redraw_` covers a lost picture whose content is the
    // same. `moving_` is updated above even when the frame is skipped.
    if (!redraw_ && key == shown_) return false;
    painter_.drawStage(w, h);
    SDL_RenderPresent(renderer_);
    painter_.endFrame();
    shown_ = key;
    redraw_ = false;
    ++presented_;
    return true;
}

bool WindowBackend::moving() const {
    if (moving_) return true;
    // A running film counts even if the last frame key did not report movement, for instance when
    // it was started after that frame.
    for (const auto& [video, f] : films_) {
        if (!f.over && f.pausedAt < 0) return true;
    }
    return false;
}

// ---- Input and window events ----

Point WindowBackend::toContent(int windowX, int windowY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Events come in window units but the viewport works in output pixels, which differ on
    // high-density displays. A window 800 wide with 1600 pixels gives a factor of 2, so x = 100
    // becomes 200. A zero size falls back to 1 to avoid dividing by zero.
    const double sx = ww > 0 ? static_cast<double>(pw) / ww : 1, sy = wh > 0 ? static_cast<double>(ph) / wh : 1;
    const Viewport v = fitContent(pw, ph, stage().contentWidth(), stage().contentHeight());
    return v.toContent({windowX * sx, windowY * sy});
}

void WindowBackend::answerAlertAt(Point content) {
    const Alert* alert = alerts().top();
    if (!alert) return;
    const AlertLayout l = layoutAlert(*alert, stage().contentWidth(), stage().contentHeight());
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        if (l.buttons[i].contains(content)) {
            // Answers count from 1, so the first button sends 1. A point outside the buttons
            // leaves the alert open.
            alerts().answer(static_cast<int>(i) + 1);
            return;
        }
    }
}

void WindowBackend::pointer(int id, Phase phase, Point content) {
    // While an alert is open only its buttons take input.
    if (alerts().isOpen()) {
        if (phase == Phase::Ended) answerAlertAt(content);
        return;
    }
    stage().touch(id, phase, content.x, content.y);
}

void WindowBackend::setSuspended(bool suspended) {
    // Minimizing can bring both a minimize and a focus-loss event; this check lets one Suspend out
    // for the pair.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    sys().emit(suspended ? SystemEvent::Suspend : SystemEvent::Resume);
}

void WindowBackend::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowBackend::handle(const SDL_Event& e) {
    devices_.handle(e, [this](int x, int y) { return toContent(x, y); });
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT:
        redraw_ = true;  // shown, exposed, resized, moved: the picture may be gone
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setSuspended(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setSuspended(false);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also turns touches into mouse events. They are dropped here because the finger cases
        // below handle the same touch, which would otherwise count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
        mouseDown_ = true;
        pointer(0, Phase::Began, toContent(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        pointer(0, Phase::Moved, toContent(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        pointer(0, Phase::Ended, toContent(e.button.x, e.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = 0;
        auto it = fingers_.find(e.tfinger.fingerId);
        if (it != fingers_.end()) {
            id = it->second;
        } else if (e.type == SDL_FINGERDOWN) {
            auto taken = [this](int candidate) {
                for (const auto& entry : fingers_) {
                    if (entry.second == candidate) return true;
                }
                return false;
            };
            // Take the smallest free id from 1 up, as 0 belongs to the mouse: with 1 and 3 in use,
            // the new finger gets 2.
            for (id = 1; taken(id); ++id) {
            }
            fingers_[e.tfinger.fingerId] = id;
        } else {
            break;  // a finger that went down before we were watching
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Finger positions are fractions of the window, so 0.5 in a window 800 wide is x = 400.
        const Point p = toContent(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh));
        const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began : e.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved;
        if (phase == Phase::Ended) fingers_.erase(e.tfinger.fingerId);
        pointer(id, phase, p);
        break;
    }
    case SDL_KEYDOWN: {
        // Without this, holding Enter could answer several alerts in a row.
        if (e.key.repeat) break;
        const SDL_Keycode key = e.key.keysym.sym;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        // Tested before the alert, so Alt+Enter switches fullscreen without also pressing a
        // button.
        if (enter && (e.key.keysym.mod & KMOD_ALT)) {
            toggleFullscreen();
        } else if (const Alert* alert = alerts().top()) {
            // Enter picks the first button and Escape the last, so with three buttons Escape
            // answers 3. The count is read before answering, as the alert may be gone afterwards.
            const int last = static_cast<int>(alert->buttons.size());
            if (enter) alerts().answer(1);
            if (key == SDLK_ESCAPE && last > 0) alerts().answer(last);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace engine::sdl
