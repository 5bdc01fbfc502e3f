// Film pictures decoded with FFmpeg into RGBA, on the film's own clock: the caller says how far into the
// film it is and gets the picture due then.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& fullPath);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool failed() const { return errorCode_ != 0; }
    int errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return errorMessage_; }
    // Decodes up to the picture due at `filmMs`. Returns false once the film is over (or failed).
    bool advanceTo(double filmMs);
    double durationMs() const { return durationMs_; }

    const std::uint8_t* pixels() const { return rgba_.empty() ? nullptr : rgba_.data(); }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }

private:
    struct Av;
    bool decodeNext();  // into the pending frame; false at the end or on an error
    void fail(int code, const std::string& message);
    void convertPending();

    std::unique_ptr<Av> av_;
    int errorCode_ = 0;
    std::string errorMessage_;
    double durationMs_ = 0;
    double pendingMs_ = 0, frameMs_ = 40, lastShownMs_ = -1;
    bool havePending_ = false, endOfFile_ = false;
    std::vector<std::uint8_t> rgba_;
    int width_ = 0, height_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine::sdl
