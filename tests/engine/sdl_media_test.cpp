// The window backend's sound and films, run in the real main loop with SDL's dummy video driver: a WAV
// made here on two channels and a stream on a third reach onComplete (with the dummy sound driver and
// with no sound device at all), a stop reports once, and a film encoded here with FFmpeg shows its
// picture and ends, while a missing one reports an error; a silent sound's end wakes the sleeping loop.
#include <gtest/gtest.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/engine.hpp"
#include "engine/sdl/app.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl_test_pictures.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A mono 16-bit WAV of a quiet tone.
void writeWav(const fs::path& path, double ms) {
    constexpr int kRate = 22050;
    const int samples = static_cast<int>(kRate * ms / 1000);
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    u32(f, 36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(f, 16);
    u16(f, 1);
    u16(f, 1);
    u32(f, kRate);
    u32(f, kRate * 2);
    u16(f, 2);
    u16(f, 16);
    f.write("data", 4);
    u32(f, samples * 2);
    for (int i = 0; i < samples; ++i) u16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.06))));
}

// A film of `frames` pictures at 25 per second, every picture one flat colour (given as Y, U, V).
bool writeFilm(const fs::path& path, int frames, int y, int u, int v) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, nullptr, path.c_str()) < 0) return false;
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = 64;
    enc->height = 48;
    enc->time_base = {1, 25};
    enc->framerate = {25, 1};
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->gop_size = 5;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    stream->time_base = enc->time_base;
    ok = ok && avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(enc, packet) == 0) {
            av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(out, packet);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        AVFrame* frame = av_frame_alloc();
        frame->format = enc->pix_fmt;
        frame->width = enc->width;
        frame->height = enc->height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
        for (int row = 0; ok && row < enc->height; ++row) {
            std::memset(frame->data[0] + row * frame->linesize[0], y, enc->width);
            if (row < enc->height / 2) {
                std::memset(frame->data[1] + row * frame->linesize[1], u, enc->width / 2);
                std::memset(frame->data[2] + row * frame->linesize[2], v, enc->width / 2);
            }
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(enc, frame) >= 0;
        av_frame_free(&frame);
        drain();
    }
    avcodec_send_frame(enc, nullptr);
    drain();
    if (ok) av_write_trailer(out);
    av_packet_free(&packet);
    avcodec_free_context(&enc);
    if (out->pb) avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

class SdlMedia : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The software renderer: no GL driver is loaded (and none leaks into the sanitizer build).
        setenv("SDL_RENDER_DRIVER", "software", 1);
        dir_ = fs::temp_directory_path() / ("ondrel2-media-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "beep.wav", 150);
        writeWav(dir_ / "music.wav", 300);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    EngineConfig config() const {
        EngineConfig c;
        c.assets = dir_;
        c.documents = dir_ / "documents";
        c.pixelWidth = 640;
        c.pixelHeight = 400;
        return c;
    }
    // Runs the window until `done` holds (checked every 20 ms) or 8 s have passed.
    void runUntil(std::function<void()> start, std::function<bool()> done) {
        const int code = sdl::runWindowed(config(), false, [&] {
            start();
            scheduler().after(appScope(), 20, [&] {
                if (done() || scheduler().now() > 8000) sdl::quitWindowed();
            }, 0);
        });
        EXPECT_EQ(code, 0);
    }
    fs::path dir_;
};

TEST_F(SdlMedia, SoundsOnTwoChannelsAndAStreamOnAThirdComplete) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        std::vector<std::string> lines;
        auto previous = setPrintSink([&](const std::string& line) { lines.push_back(line); });
        std::map<int, std::vector<bool>> completions;
        bool playingAtStart = false;
        double streamLength = 0;
        runUntil(
            [&] {
                auto beep = audio().loadSound("beep.wav");
                auto music = audio().loadStream("music.wav");
                ASSERT_TRUE(beep && music);
                streamLength = music->durationMs;
                EXPECT_FALSE(audio().loadSound("missing.wav"));
                for (int ch : {1, 2}) {
                    audio().play(beep, {ch, 0, 0, [&, ch](bool c) { completions[ch].push_back(c); }});
                }
                audio().play(music, {3, 0, 0, [&](bool c) { completions[3].push_back(c); }});
                audio().play(music, {4, -1, 0, [&](bool c) { completions[4].push_back(c); }});
                playingAtStart = audio().isChannelPlaying(1) && audio().isChannelPlaying(3);
                audio().stop(4);  // onComplete(false) at once, and nothing more later
            },
            [&] { return completions.size() == 4 && scheduler().now() > 600; });
        setPrintSink(previous);
        EXPECT_TRUE(playingAtStart);
        EXPECT_NEAR(streamLength, 300, 30);
        EXPECT_EQ(completions[1], std::vector<bool>{true});
        EXPECT_EQ(completions[2], std::vector<bool>{true});
        EXPECT_EQ(completions[3], std::vector<bool>{true});
        EXPECT_EQ(completions[4], std::vector<bool>{false});
        const bool silent = std::string(driver) != "dummy";
        const auto said = std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("running silent") != std::string::npos; });
        EXPECT_EQ(said, silent ? 1 : 0);
    }
}

// With no sound device a sound ends on the real clock. The loop, with nothing else due for a second,
// wakes at that end instead of sleeping the whole second: the end listener runs at the sound's length,
// late by no more than a busy machine's wake (a loop that slept on would be 600 ms late).
TEST_F(SdlMedia, ASilentSoundsEndWakesTheLoopBeforeItsSecondsSleepIsOver) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    writeWav(dir_ / "knock.wav", 400);
    const auto realMs = [] {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
    double length = 0, playedAt = 0, endedAfter = -1;
    bool completed = false;
    const int code = sdl::runWindowed(config(), false, [&] {
        auto knock = audio().loadSound("knock.wav");
        ASSERT_TRUE(knock);
        length = knock->durationMs;
        playedAt = realMs();
        audio().play(knock, {1, 0, 0, [&](bool done) {
                                 completed = done;
                                 endedAfter = realMs() - playedAt;
                                 sdl::quitWindowed();
                             }});
        scheduler().after(appScope(), 5000, [] { sdl::quitWindowed(); });  // the end never came
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(length, 400, 5);
    EXPECT_GE(endedAfter, length - 1);
    EXPECT_LT(endedAfter, length + 300);
}

TEST_F(SdlMedia, AFilmShowsItsPictureAndEndsAndAMissingOneFails) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Y, U, V of a mid green; the decoder's RGB of it is about (40, 180, 60).
    ASSERT_TRUE(writeFilm(dir_ / "clip.avi", 10, 128, 90, 70)) << "no MPEG-4 encoder in this FFmpeg";
    std::vector<VideoEvent::Phase> clipEvents, missingEvents;
    int missingCode = 0;
    std::optional<sdl::PixelImage> midFilm;
    double endedAt = 0;  // real ms after play()
    const auto realMs = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double playedAt = 0;
    runUntil(
        [&] {
            auto clip = newVideo(nullptr, 320, 200, 200, 150);
            clip->load("clip.avi");
            clip->onVideo([&](const VideoEvent& e) {
                clipEvents.push_back(e.phase);
                endedAt = realMs() - playedAt;
            });
            playedAt = realMs();
            clip->play();
            auto missing = newVideo(nullptr, 100, 100, 50, 50);
            missing->load("missing.mp4");
            missing->onVideo([&](const VideoEvent& e) {
                missingEvents.push_back(e.phase);
                missingCode = e.code;
            });
            missing->play();
            scheduler().after(appScope(), 150, [&] {
                const auto shot = files().path(Dir::Temporary, "film.png");
                if (backend().renderPng(shot->string())) midFilm = sdl::readPicture(shot->string());
            });
        },
        [&] { return !clipEvents.empty() && !missingEvents.empty() && midFilm; });
    EXPECT_EQ(clipEvents, std::vector<VideoEvent::Phase>{VideoEvent::Phase::Ended});
    EXPECT_GT(endedAt, 300);  // 10 pictures at 25 a second
    EXPECT_LT(endedAt, 2000);
    EXPECT_EQ(missingEvents, std::vector<VideoEvent::Phase>{VideoEvent::Phase::Error});
    EXPECT_NE(missingCode, 0);
    ASSERT_TRUE(midFilm);
    const sdl::Rgba centre = midFilm->at(256, 160);  // the film's centre at 0.8 pixels per unit
    EXPECT_TRUE(sdltest::near(centre, {40, 180, 60, 255}, 40)) << sdltest::str(centre);
    EXPECT_TRUE(sdltest::near(midFilm->at(10, 10), {0, 0, 0, 255}, 5));
}

}  // namespace
