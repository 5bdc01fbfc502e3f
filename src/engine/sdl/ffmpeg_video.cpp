// FFmpeg decoding: film pictures into RGBA for the window backend, and sound file lengths for the
// sound device (streams are checked and measured without decoding them).
#include "engine/sdl/ffmpeg_video.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/sdl/mixer_audio.hpp"

namespace engine::sdl {

namespace {

std::string errorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

// The log level belongs to the whole process; the static's initialiser sets it on the first call
// and later calls cost nothing.
void quietLibraries() {
    static const bool once = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)once;
}

// An opened container, closed when it goes out of scope.
struct Input {
    AVFormatContext* format = nullptr;
    int open(const std::string& path) {
        quietLibraries();
        // On failure avformat_open_input frees the context and leaves the pointer null, so the
        // destructor has nothing to close. If reading the stream information fails instead, the
        // context stays open and the destructor closes it.
        int r = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
        if (r < 0) return r;
        return avformat_find_stream_info(format, nullptr);
    }
    ~Input() {
        if (format) avformat_close_input(&format);
    }
};

}  // namespace

// Holds the FFmpeg state, so that the header needs no FFmpeg types. A decoded picture waits in
// `pending` until it is due and then moves to `shown`. The destructor body frees the codec first;
// the input, being a member, closes after it. FFmpeg's free functions accept null, so a half-built
// object can be destroyed too.
struct VideoDecoder::Av {
    Input input;
    AVCodecContext* codec = nullptr;
    AVFrame* pending = nullptr;
    AVFrame* shown = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double timeBase = 0;  // seconds per pts unit
    // Subtracted from each timestamp so that film time starts at 0: with a start of 9000 and a
    // unit of 1/90000 s, a pts of 99000 is 1000 ms.
    std::int64_t startPts = 0;
    bool flushed = false;
    ~Av() {
        if (scaler) sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&pending);
        av_frame_free(&shown);
        avcodec_free_context(&codec);
    }
};

// Throws nothing for a file it cannot play: each failing step records its error through fail() and
// returns, and advanceTo() then refuses to run. The steps build on each other: container, stream,
// codec, frames, timing.
VideoDecoder::VideoDecoder(const std::string& fullPath) : av_(std::make_unique<Av>()) {
    int r = av_->input.open(fullPath);
    if (r < 0) {
        fail(r, "cannot open " + fullPath + ": " + errorText(r));
        return;
    }
    AVFormatContext* fmt = av_->input.format;
    const AVCodec* codec = nullptr;
    // Returns the stream's index or a negative error, and fills in a decoder that suits the
    // stream.
    r = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (r < 0 || !codec) {
        fail(r < 0 ? r : AVERROR_DECODER_NOT_FOUND, "no playable picture in " + fullPath);
        return;
    }
    av_->stream = r;
    const AVStream* st = fmt->streams[r];
    av_->codec = avcodec_alloc_context3(codec);
    if (!av_->codec || (r = avcodec_parameters_to_context(av_->codec, st->codecpar)) < 0 ||
        (r = avcodec_open2(av_->codec, codec, nullptr)) < 0) {
        fail(r < 0 ? r : AVERROR(ENOMEM), "cannot decode " + fullPath + ": " + errorText(r));
        return;
    }
    av_->pending = av_frame_alloc();
    av_->shown = av_frame_alloc();
    av_->packet = av_packet_alloc();
    if (!av_->pending || !av_->shown || !av_->packet) {
        fail(AVERROR(ENOMEM), "out of memory");
        return;
    }
    av_->timeBase = av_q2d(st->time_base);
    av_->startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    // 25 pictures a second give 40 ms, which is also the value kept when the file states no rate.
    if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0) frameMs_ = 1000 / av_q2d(st->avg_frame_rate);
    // The container's length is preferred and counts in microseconds (5000000 is 5000 ms); the
    // stream's own counts in its time base. With neither, the length stays 0 and the last picture
    // decides when the film ends.
    if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0) {
        durationMs_ = fmt->duration * 1000.0 / AV_TIME_BASE;
    } else if (st->duration != AV_NOPTS_VALUE) {
        durationMs_ = st->duration * av_->timeBase * 1000;
    }
}

// Defined here because unique_ptr needs the complete Av to destroy it.
VideoDecoder::~VideoDecoder() = default;

// failed() tests the code against 0, so a zero is replaced by -1 to keep the failure visible.
void VideoDecoder::fail(int code, const std::string& message) {
    errorCode_ = code != 0 ? code : -1;
    errorMessage_ = message;
}

// Asks the decoder for a picture first and feeds it a packet when it wants more, since one packet
// need not give one picture. A success fills `pending` and sets havePending_; advanceTo() calls
// this with no picture waiting, so none is overwritten.
bool VideoDecoder::decodeNext() {
    Av& av = *av_;
    while (true) {
        int r = avcodec_receive_frame(av.codec, av.pending);
        if (r == 0) {
            std::int64_t pts = av.pending->best_effort_timestamp;
            // A picture without any timestamp is placed one picture length after the last one
            // shown: after 400 ms at 25 a second it is due at 440.
            if (pts == AV_NOPTS_VALUE) pts = av.pending->pts;
            pendingMs_ = pts == AV_NOPTS_VALUE ? std::max(0.0, lastShownMs_ + frameMs_)
                                               : (pts - av.startPts) * av.timeBase * 1000;
            havePending_ = true;
            return true;
        }
        // The decoder asking for more after the flush also counts as the end, as there is nothing
        // left to feed it and the loop would not finish.
        if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && av.flushed)) {
            endOfFile_ = true;
            return false;
        }
        if (r != AVERROR(EAGAIN)) {
            fail(r, "decode error: " + errorText(r));
            return false;
        }
        r = av_read_frame(av.input.format, av.packet);
        if (r == AVERROR_EOF) {
            avcodec_send_packet(av.codec, nullptr);  // drain the frames the decoder still holds
            av.flushed = true;
            continue;
        }
        if (r < 0) {
            fail(r, "read error: " + errorText(r));
            return false;
        }
        // Packets of other streams, such as the film's sound, are read and dropped. One with
        // invalid data is passed over, so a damaged spot does not end the film.
        if (av.packet->stream_index == av.stream) {
            r = avcodec_send_packet(av.codec, av.packet);
            if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_INVALIDDATA) {
                av_packet_unref(av.packet);
                fail(r, "decode error: " + errorText(r));
                return false;
            }
        }
        // The same packet object serves the next read, so its data has to be released first.
        av_packet_unref(av.packet);
    }
}

// Converts the frame in `shown`, to which advanceTo() has just moved the pending one. A frame
// without a size leaves the earlier picture in place.
void VideoDecoder::convertPending() {
    Av& av = *av_;
    AVFrame* f = av.shown;
    if (f->width <= 0 || f->height <= 0) return;
    // The scaler is reused while size and pixel format stay the same and replaced when they change
    // in mid-film.
    av.scaler = sws_getCachedContext(av.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                                     f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!av.scaler) {
        fail(AVERROR(EINVAL), "cannot convert the film's pictures");
        return;
    }
    width_ = f->width;
    height_ = f->height;
    // Rows are packed without padding at four bytes a pixel: 640 by 360 takes 921600 bytes. A
    // resize can move the buffer, so a pointer from pixels() should not be kept across
    // advanceTo().
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
    std::uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
    int dstPitch[4] = {width_ * 4, 0, 0, 0};
    sws_scale(av.scaler, f->data, f->linesize, 0, f->height, dst, dstPitch);
    // Rises once for each converted picture, so a caller can tell from it whether the pixels
    // changed.
    ++version_;
}

// Film time runs forwards only; an earlier `filmMs` keeps the present picture. At 25 pictures a
// second with 0 shown, a call with 100 takes the pictures of 40 and 80, converts the latter and
// leaves the one of 120 pending.
bool VideoDecoder::advanceTo(double filmMs) {
    if (failed()) return false;
    bool fresh = false;
    while (true) {
        if (!havePending_ && (endOfFile_ || !decodeNext())) break;
        // The first picture shows at once; later ones when their time comes. Late ones are skipped
        // without converting them.
        if (pendingMs_ > filmMs && lastShownMs_ >= 0) break;
        // av_frame_move_ref does not release what its target holds, so the old picture must be let
        // go first.
        av_frame_unref(av_->shown);
        av_frame_move_ref(av_->shown, av_->pending);
        // Kept at 0 or above because a negative value means that nothing has been shown yet.
        lastShownMs_ = std::max(pendingMs_, 0.0);
        havePending_ = false;
        fresh = true;
    }
    if (fresh) convertPending();
    if (failed()) return false;
    // The last picture stays for its own length or until the stated duration, whichever is later:
    // shown at 4960 with 40 ms, it ends at 5000, or at 5200 if the file says so.
    if (endOfFile_ && !havePending_) return filmMs < std::max(lastShownMs_ + frameMs_, durationMs_);
    return true;
}

// Returns -1 when the file cannot be opened or has no sound, and 0 when it has sound of unknown
// length. MixerAudio::load() turns down the negative result alone. The Input closes the file on
// every way out.
double mediaLengthMs(const std::string& fullPath) {
    Input input;
    if (input.open(fullPath) < 0) return -1;
    const int stream = av_find_best_stream(input.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0) return -1;
    if (input.format->duration != AV_NOPTS_VALUE && input.format->duration > 0) {
        return input.format->duration * 1000.0 / AV_TIME_BASE;
    }
    const AVStream* st = input.format->streams[stream];
    return st->duration != AV_NOPTS_VALUE ? st->duration * av_q2d(st->time_base) * 1000 : 0;
}

}  // namespace engine::sdl
