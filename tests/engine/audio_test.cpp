// The audio channel model on the headless device: completion on the virtual clock, stops and fades,
// reserved channels, and the master volume above full scale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/headless/harness.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::audio;
using engine::PlayOptions;

// A mono 8-bit WAV of the given length at 8000 Hz.
void writeWav(const fs::path& path, int ms) {
    // One byte per sample, so the byte count equals the sample count: 750 ms gives 8000 * 750 /
    // 1000 = 6000. The product is formed in 32 bits before the division, so lengths beyond about
    // 536 seconds would wrap.
    const std::uint32_t rate = 8000, dataSize = rate * ms / 1000;
    // Writes the low byte first whatever the host's byte order: 8000 (0x1F40) goes out as 40 1F 00
    // 00.
    auto le32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 0xFF));
        o.put(static_cast<char>(v >> 8));
    };
    std::ofstream o(path, std::ios::binary);
    o << "RIFF";
    // The RIFF size counts what follows this field: 36 more header bytes and the samples, 6036 for
    // 750 ms.
    le32(o, 36 + dataSize);
    o << "WAVEfmt ";
    le32(o, 16);
    le16(o, 1);
    le16(o, 1);
    le32(o, rate);
    le32(o, rate);  // byte rate
    le16(o, 1);
    le16(o, 8);
    o << "data";
    le32(o, dataSize);
    // 0x80 is the middle of unsigned 8-bit samples, so the sound is silence. The size is 8 * ms,
    // which is even, so the chunk needs no padding byte.
    o << std::string(dataSize, '\x80');
}

// Each test has its own asset folder and engine. The harness sits behind a pointer so that a test
// can end one engine run and start another.
class AudioTest : public ::testing::Test {
protected:
    fs::path assets;
    std::unique_ptr<engine::headless::Harness> h;
    void SetUp() override {
        assets = support::makeTempDir("ondrel2-audio");
        // The mp3 files hold no real sound, just a word of text; their lengths come from the
        // harness (soundLengths, defaultSoundMs), while door.wav carries a real header.
        for (const char* name : {"click.mp3", "music.mp3", "other.mp3"}) std::ofstream(assets / name) << "data";
        writeWav(assets / "door.wav", 750);
        engine::EngineConfig config;
        config.assets = assets;
        h = std::make_unique<engine::headless::Harness>(config);
        h->soundLengths["click.mp3"] = 500;
    }
    void TearDown() override {
        // The engine goes first, while the folder it was given as assets still exists.
        h.reset();
        fs::remove_all(assets);
    }
    // Plays `sound` and records each onComplete value into `results`.
    int play(const engine::SoundRef& sound, std::vector<bool>& results, int channel = 0, int loops = 0) {
        // Returns the channel used, or 0 when nothing plays; channel 0 asks for an automatic
        // choice. The callback holds `results` by reference, and a test may end with sounds still
        // playing. That works because the engine stop in TearDown calls no onComplete, which a
        // test below checks.
        PlayOptions o;
        o.channel = channel;
        o.loops = loops;
        o.onComplete = [&results](bool completed) { results.push_back(completed); };
        return audio().play(sound, o);
    }
};

TEST_F(AudioTest, SoundsCompleteAtTheirEndOnTheVirtualClock) {
    std::vector<bool> results;
    h->defaultSoundMs = 1500;
    auto click = audio().loadSound("click.mp3");
    auto door = audio().loadSound("door.wav");  // its length comes from the WAV header
    auto other = audio().loadSound("other.mp3");  // unknown length: the harness default
    ASSERT_TRUE(click && door && other);
    const int a = play(click, results, 5);
    const int b = play(door, results, 6, 1);  // played twice
    const int c = play(other, results, 7);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 7);
    // 499 + 1 reaches the click's 500 ms exactly; 999 + 1 more reaches 1500, where the door's
    // second pass and the other sound end together.
    h->advance(499);
    EXPECT_TRUE(audio().isChannelPlaying(5));
    EXPECT_TRUE(results.empty());
    h->advance(1);
    EXPECT_FALSE(audio().isChannelActive(5));
    EXPECT_EQ(results, std::vector<bool>{true});
    h->advance(999);
    EXPECT_TRUE(audio().isChannelPlaying(6));  // 1500 ms for two passes of 750
    EXPECT_TRUE(audio().isChannelPlaying(7));
    h->advance(1);
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
}

TEST_F(AudioTest, StopFadeAndDisposeCompleteWithFalse) {
    std::vector<bool> results;
    auto click = audio().loadSound("click.mp3");
    auto music = audio().loadStream("music.mp3");  // a stream without a length never ends by itself
    play(click, results, 2);
    // -1 loops without end, so this channel can end here just through the fade.
    play(music, results, 3, -1);
    play(music, results, 4);
    // The callback runs inside stop() itself; the clock has not moved.
    audio().stop(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(audio().isChannelActive(2));

    // The channel counts as playing until the fade's last millisecond, then ends with false as a
    // stop does.
    audio().fadeOut(3, 300);
    h->advance(299);
    EXPECT_TRUE(audio().isChannelPlaying(3));
    h->advance(1);
    EXPECT_FALSE(audio().isChannelActive(3));
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(h->audioCallsOf("fadeOut").at(0).value, 300);

    h->advance(60000);
    EXPECT_TRUE(audio().isChannelPlaying(4));
    // dispose() ends the sound wherever it still plays, here channel 4, and clears the caller's
    // reference.
    audio().dispose(music);
    EXPECT_EQ(music, nullptr);
    EXPECT_FALSE(audio().isChannelActive(4));
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));

    // Stopping a free channel calls nobody; a missing file loads as nothing and plays nothing.
    audio().stop(4);
    EXPECT_EQ(results.size(), 3u);
    engine::SoundRef missing;
    // A silent sink takes whatever the failed load prints; the previous one, returned by
    // setPrintSink, goes back right after.
    auto lines = engine::setPrintSink([](const std::string&) {});
    missing = audio().loadSound("nothere.mp3");
    engine::setPrintSink(lines);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(audio().play(missing), 0);
}

TEST_F(AudioTest, PausedSoundsHoldTheirRemainingTime) {
    std::vector<bool> results;
    auto click = audio().loadSound("click.mp3");
    play(click, results, 9);
    // 200 of 500 ms are used, so 300 remain after the resume; the 5000 ms spent paused do not
    // count.
    h->advance(200);
    audio().pause(9);
    EXPECT_TRUE(audio().isChannelPaused(9));
    EXPECT_FALSE(audio().isChannelPlaying(9));
    h->advance(5000);
    EXPECT_TRUE(results.empty());
    audio().resume(9);
    h->advance(299);
    EXPECT_TRUE(results.empty());
    h->advance(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AudioTest, AutomaticChoiceSkipsReservedAndBusyChannels) {
    std::vector<bool> results;
    auto click = audio().loadSound("click.mp3");
    // Reserves channels 1 to 10, so the automatic choice begins at 11.
    audio().reserveChannels(10);
    EXPECT_EQ(audio().findFreeChannel(), 11);
    EXPECT_EQ(play(click, results), 11);
    EXPECT_EQ(play(click, results), 12);
    EXPECT_EQ(play(click, results, 3), 3);  // a reserved channel by name still plays
    EXPECT_EQ(audio().findFreeChannel(), 13);
    EXPECT_EQ(audio().findFreeChannel(20), 20);
    // Fills the rest. Reserved channels such as 1 and 2 are still idle, yet the automatic choice
    // gives 0 rather than taking one.
    for (int ch = 13; ch <= engine::Audio::kChannels; ++ch) play(click, results, ch);
    EXPECT_EQ(audio().findFreeChannel(), 0);
    EXPECT_EQ(play(click, results), 0);
    // The clock never moved, so no sound has ended, and the refused play did not report false
    // either.
    EXPECT_TRUE(results.empty());
}

TEST_F(AudioTest, PlayingOnABusyChannelEndsTheOldSoundFirst) {
    std::vector<bool> first, second;
    auto click = audio().loadSound("click.mp3");
    play(click, first, 8);
    // The first sound hears false at once, and the second gets its own full 500 ms on the same
    // channel.
    play(click, second, 8);
    EXPECT_EQ(first, std::vector<bool>{false});
    h->advance(500);
    EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AudioTest, MasterVolumeIsKeptAsAskedAndClampedAtTheDevice) {
    // The game reads back the 3 it set, while the device is given at most 1.
    audio().setVolume(3);
    EXPECT_EQ(audio().getVolume(), 3);
    EXPECT_EQ(h->audioCallsOf("master").back().value, 1);
    audio().setVolume(0.25);
    EXPECT_EQ(audio().getVolume(), 0.25);
    EXPECT_EQ(h->audioCallsOf("master").back().value, 0.25);
    audio().setVolume(0.4, 15);
    EXPECT_EQ(audio().getVolume(15), 0.4);
    const auto volume = h->audioCallsOf("volume").back();
    EXPECT_EQ(volume.channel, 15);
    EXPECT_EQ(volume.value, 0.4);
}

TEST_F(AudioTest, AnEngineStopSilencesWithoutCallbacksAndReleasesSounds) {
    std::vector<bool> results;
    auto click = audio().loadSound("click.mp3");
    play(click, results, 2);
    audio().setVolume(3);
    audio().reserveChannels(10);
    // Ends the engine in the middle of a sound. The test still holds `click`, so the object
    // outlives the run but is marked as not loaded.
    h.reset();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(click->loaded);
    engine::EngineConfig config;
    config.assets = assets;
    h = std::make_unique<engine::headless::Harness>(config);
    // Volume and reservations belong to one run: the 3 and the 10 set above are gone.
    EXPECT_EQ(audio().getVolume(), 1);
    EXPECT_EQ(audio().reservedChannels(), 0);
    EXPECT_EQ(audio().play(click), 0);  // a sound of the last run plays nothing
}

}  // namespace
