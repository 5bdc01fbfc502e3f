// The headless backend: sounds and films end on the virtual clock, every call is recorded for tests,
// and pictures and frames are drawn by the shared SDL path.
#include "engine/headless/headless_backend.hpp"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/sdl/render.hpp"

namespace engine::headless {

namespace fs = std::filesystem;

namespace {
// Reads four bytes as a little-endian number whatever the host's byte order: 44 AC 00 00 gives
// 0xAC44 = 44100. The top byte is cast before the shift because a value of 128 or more shifted by
// 24 does not fit a signed int.
std::uint32_t le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

// Tries the name exactly as the game gave it, then its last path component, so an entry
// "click.wav" also serves "audio/click.wav", while an entry for the full name wins. The pointer is
// into the table and lasts only as long as that entry.
const double* lookUp(const std::map<std::string, double>& table, const std::string& file) {
    auto it = table.find(file);
    if (it == table.end()) it = table.find(fs::path(file).filename().string());
    return it == table.end() ? nullptr : &it->second;
}
}  // namespace

// Walks the RIFF chunks until "data" and divides its declared size by the byte rate from "fmt ":
// 88200 bytes at 176400 bytes a second give 500 ms. Only headers are read, so the declared size is
// not compared with what the file really holds.
std::optional<double> wavLengthMs(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    char header[12];
    if (!in.read(header, sizeof header)) return std::nullopt;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t byteRate = 0;
    // The bound ends the walk on a file that is nothing but small or empty chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        char chunk[8];
        if (!in.read(chunk, sizeof chunk)) return std::nullopt;
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < sizeof fmt || !in.read(fmt, sizeof fmt)) return std::nullopt;
            byteRate = le32(fmt + 8);
            // Skips what a longer format chunk holds beyond the 16 bytes read, plus the pad byte
            // that follows a chunk of odd size: size 18 skips 2.
            in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk before any format chunk, or a zero rate, leaves nothing to divide by.
            if (byteRate == 0) return std::nullopt;
            return size * 1000.0 / byteRate;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

// ---- audio ----

HeadlessAudio::~HeadlessAudio() {
    // The end timers capture this object, so none may outlive it. Channels count from 1; slot 0 of
    // playing_ stays unused.
    for (int ch = 1; ch <= Audio::kChannels; ++ch) cancel(ch);
}

void HeadlessAudio::record(const std::string& what, int channel, const std::string& file, double value) {
    harness_.audioCalls.push_back(AudioCall{what, channel, file, value});
}

bool HeadlessAudio::load(Sound& sound, const std::string& fullPath) {
    record("load", 0, sound.file, sound.stream ? 1 : 0);
    std::error_code ec;
    // A missing file fails even when the harness lists a length for it.
    if (!fs::is_regular_file(fullPath, ec)) return false;
    if (const double* ms = lookUp(harness_.soundLengths, sound.file)) {
        sound.durationMs = *ms;
    } else if (auto wav = wavLengthMs(fullPath)) {
        sound.durationMs = *wav;
    } else {
        // 0 stands for an unknown length, so a stream without one plays until it is stopped or
        // finished by hand.
        sound.durationMs = sound.stream ? 0 : harness_.defaultSoundMs;
    }
    return true;
}

void HeadlessAudio::unload(Sound& sound) { record("unload", 0, sound.file); }

double HeadlessAudio::lengthOf(const Sound& sound) const {
    // A length set after the load still counts, so a test may set it at any time before playing.
    if (const double* ms = lookUp(harness_.soundLengths, sound.file)) return *ms;
    return sound.durationMs;
}

void HeadlessAudio::cancel(int channel) {
    Playing& p = playing_[channel];
    if (p.endTimer) scheduler().cancel(p.endTimer);
    p = Playing{};
}

// Sets the end timer for the whole playback from now, replacing an earlier one. `loops` counts the
// repeats after the first pass: 400 ms with 2 loops ends after 1200 ms.
void HeadlessAudio::schedule(int channel) {
    Playing& p = playing_[channel];
    if (p.endTimer) scheduler().cancel(p.endTimer);
    p.endTimer = 0;
    if (p.lengthMs <= 0 || p.loops < 0) return;  // unknown length or looping forever: never ends
    p.endTimer = scheduler().after(appScope(), p.lengthMs * (p.loops + 1), [this, channel] {
        // The slot is emptied before the engine is told, so a sound that the notification starts
        // on this channel keeps its new state.
        playing_[channel] = Playing{};
        audio().channelFinished(channel);
    });
    // A rewind of a paused channel gets a fresh timer, which must wait for resume as well.
    if (p.paused) scheduler().pause(p.endTimer);
}

bool HeadlessAudio::start(int channel, Sound& sound, int loops, double fadeInMs) {
    (void)fadeInMs;
    // Recorded before the range check, so tests also see calls that are refused.
    record("start", channel, sound.file, loops);
    if (channel < 1 || channel > Audio::kChannels) return false;
    // Drops the previous sound's timer without reporting it finished, and clears its paused flag.
    cancel(channel);
    playing_[channel].lengthMs = lengthOf(sound);
    playing_[channel].loops = loops;
    schedule(channel);
    return true;
}

void HeadlessAudio::stop(int channel) {
    record("stop", channel);
    if (channel >= 1 && channel <= Audio::kChannels) cancel(channel);
}

void HeadlessAudio::pause(int channel) {
    record("pause", channel);
    if (channel < 1 || channel > Audio::kChannels) return;
    Playing& p = playing_[channel];
    p.paused = true;
    if (p.endTimer) scheduler().pause(p.endTimer);
}

void HeadlessAudio::resume(int channel) {
    record("resume", channel);
    if (channel < 1 || channel > Audio::kChannels) return;
    Playing& p = playing_[channel];
    p.paused = false;
    if (p.endTimer) scheduler().resume(p.endTimer);
}

void HeadlessAudio::rewind(int channel) {
    record("rewind", channel);
    // Starts over with the length and loops kept in the slot; an idle channel has length 0 and
    // gets no timer.
    if (channel >= 1 && channel <= Audio::kChannels) schedule(channel);
}

void HeadlessAudio::fadeOut(int channel, double ms) { record("fadeOut", channel, {}, ms); }

void HeadlessAudio::setVolume(int channel, double volume) { record("volume", channel, {}, volume); }

void HeadlessAudio::setMasterVolume(double volume) { record("master", 0, {}, volume); }

void HeadlessAudio::finishNow(int channel) {
    if (channel < 1 || channel > Audio::kChannels) return;
    // The timer goes first, or the same sound would be reported finished a second time.
    cancel(channel);
    audio().channelFinished(channel);
}

// ---- backend ----

HeadlessBackend::~HeadlessBackend() {
    if (videoTimer_) scheduler().cancel(videoTimer_);
}

std::optional<Size> HeadlessBackend::imageSize(const std::string& fullPath) { return sdl::pictureSize(fullPath); }

Size HeadlessBackend::measureText(const TextOptions& options) {
    return sdl::textSize(options, sdl::stagePixelsPerUnit());
}

std::vector<std::string> HeadlessBackend::textLines(const TextOptions& options) {
    return sdl::textLines(options, sdl::stagePixelsPerUnit());
}

void HeadlessBackend::deliverLater(const Ref<Video>& video, double ms, VideoEvent event) {
    // The timer holds the film weakly, so waiting for its end does not keep it alive.
    std::weak_ptr<Video> weak = video;
    videoTimer_ = scheduler().after(video->scope(), ms, [this, weak, event] {
        // Cleared before delivery, because the handler may start a film and store a new timer
        // here.
        videoTimer_ = 0;
        if (auto v = weak.lock()) v->deliver(event);
    });
}

void HeadlessBackend::videoStart(Video& video, const std::string& fullPath) {
    auto ref = std::static_pointer_cast<Video>(video.shared_from_this());
    // All three conditions count: endVideo and failVideo clear the timer but leave videoPaused_
    // set, and a start after them must begin anew. Resuming keeps the time that was left and adds
    // no entry to videoStarts.
    if (ref == current() && videoPaused_ && videoTimer_) {  // a paused film plays on
        videoPaused_ = false;
        scheduler().resume(videoTimer_);
        return;
    }
    harness_.videoStarts.push_back(video.file());
    // There is one timer for one current film, so a new start silently drops the pending event of
    // the film before it.
    if (videoTimer_) scheduler().cancel(videoTimer_);
    videoTimer_ = 0;
    videoPaused_ = false;
    video_ = ref;
    std::error_code ec;
    if (fullPath.empty() || !fs::is_regular_file(fullPath, ec)) {
        // The failure goes through the scheduler with no delay, the same path as a normal end.
        deliverLater(ref, 0, VideoEvent{VideoEvent::Phase::Error, 2, "cannot open " + video.file()});
        return;
    }
    const double* ms = lookUp(harness_.videoLengths, video.file());
    deliverLater(ref, ms ? *ms : harness_.defaultVideoMs, VideoEvent{VideoEvent::Phase::Ended, 0, {}});
}

void HeadlessBackend::videoPause(Video& video) {
    if (&video != current().get() || !videoTimer_) return;
    videoPaused_ = true;
    scheduler().pause(videoTimer_);
}

void HeadlessBackend::videoStop(Video& video) {
    // A late stop of a film that has been replaced must not end its successor.
    if (&video != current().get()) return;
    if (videoTimer_) scheduler().cancel(videoTimer_);
    videoTimer_ = 0;
    videoPaused_ = false;
    video_.reset();
}

void HeadlessBackend::endVideo() {
    auto v = current();
    if (!v) return;
    // Cancelled first so that the film does not get a second end from its timer. video_ stays set,
    // so the film remains current.
    if (videoTimer_) scheduler().cancel(videoTimer_);
    videoTimer_ = 0;
    v->deliver(VideoEvent{VideoEvent::Phase::Ended, 0, {}});
}

void HeadlessBackend::failVideo(int code, const std::string& message) {
    auto v = current();
    if (!v) return;
    if (videoTimer_) scheduler().cancel(videoTimer_);
    videoTimer_ = 0;
    v->deliver(VideoEvent{VideoEvent::Phase::Error, code, message});
}

bool HeadlessBackend::capture(const ObjectRef& object, const std::string& fullPath, int quality) {
    const auto& c = engineConfig();
    return sdl::captureToJpeg(object, fullPath, quality, c.pixelWidth, c.pixelHeight);
}

bool HeadlessBackend::renderPng(const std::string& fullPath) {
    const auto& c = engineConfig();
    return sdl::renderStageToPng(fullPath, c.pixelWidth, c.pixelHeight);
}

}  // namespace engine::headless
