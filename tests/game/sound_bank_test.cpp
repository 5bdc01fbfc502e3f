// The sound bank: its table of 337 sounds, the effect pool, the loop, discrete and ambience channels,
// the delayed stops of its fades, its volumes, and loading once per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/sound_controller.hpp"
#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using audio::SoundController;

// The headless engine with empty sound files for the names a test plays.
class SoundBankTest : public ::testing::Test {
protected:
    fs::path assets;
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;
    SoundController bank;

    SoundBankTest() {
        assets = support::makeTempDir("sound-assets");
        for (const char* name : {"PressButton", "PaperPickup", "FIre_Loop", "RiverLoop", "OutdoorAmbience",
                                 "CavernAmbience", "SewerDrops", "beep"}) {
            const fs::path file = assets / audio::soundFileFor(name);
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
        engine::EngineConfig config;
        config.assets = assets;
        config.verbose = true;  // each missing file has its own line
        harness.emplace(config);
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
        bank.init(75);
    }
    ~SoundBankTest() override {
        harness.reset();
        engine::setPrintSink(nullptr);
        fs::remove_all(assets);
    }
    bool playing(int channel) const { return engine::audio().isChannelPlaying(channel); }
    int lastStartChannel() const { return harness->audioCallsOf("start").back().channel; }
    bool consoleHas(const std::string& line) const {
        for (const auto& l : console) {
            if (l == line) return true;
        }
        return false;
    }
};

TEST(SoundTable, HoldsThe337NamesWithTheirFiles) {
    const auto& table = audio::soundTable();
    EXPECT_EQ(table.size(), 337u);
    std::set<std::string_view> names;
    for (const auto& e : table) EXPECT_TRUE(names.insert(e.name).second) << e.name;
    const std::pair<const char*, const char*> files[] = {
        {"MetalDoorOpen", "sounds/MetalDoorOpen.mp3"},
        {"water_ambience", "sounds/beachambience_loop.mp3"},
        {"beep", "sounds/Beep.mp3"},
        {"SteamLoopClose", "sounds/SteamClose-old1.wav"},
        {"FIre_Loop", "sounds/FIre_Loop.wav"},
        {"CavernAmbience", "sounds/ambience/CavernAmbience.wav"},
        {"SewerDrops", "sounds/ambience/SewerDrops.mp3"},
        {"PipesAmbience", "sounds/PipesAmbience.mp3"},
        {"Locked_Door", "sounds/Locked_Door.mp3"},
        {"locked_door", "sounds/locked_door.mp3"},
    };
    for (auto [name, file] : files) EXPECT_EQ(audio::soundFileFor(name), file) << name;
}

TEST_F(SoundBankTest, PoolTakesFiveEffectsAndDropsTheSixth) {
    std::vector<int> used;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(bank.playSound("PressButton"));
        used.push_back(lastStartChannel());
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 20}));
    EXPECT_FALSE(bank.playSound("PaperPickup"));
    EXPECT_TRUE(consoleHas("ALL CHANNELS FAILED"));
    EXPECT_EQ(harness->audioCallsOf("start").size(), 5u);
}

// Without its file a sound fails on every channel at each play: its lines come once per visit (they
// used to fill the console at about one a second), while a sound that is there keeps them all.
TEST_F(SoundBankTest, AMissingSoundIsReportedOncePerVisit) {
    auto count = [&](const std::string& line) { return std::count(console.begin(), console.end(), line); };
    EXPECT_EQ(count("Audio: cannot load sounds/MetalDoorOpen.mp3: no such file"), 1);
    bank.init(75);  // the next visit loads again: the missing file is not reported again
    EXPECT_EQ(count("Audio: cannot load sounds/MetalDoorOpen.mp3: no such file"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(bank.playSound("MetalDoorOpen"));
    EXPECT_EQ(count("CHANNEL 1 FAILED, TRYING CHANNEL 2"), 1);
    EXPECT_EQ(count("CHANNEL 20 FAILED"), 1);
    EXPECT_EQ(count("ALL CHANNELS FAILED"), 1);
    bank.init(75);
    EXPECT_FALSE(bank.playSound("MetalDoorOpen"));
    EXPECT_EQ(count("ALL CHANNELS FAILED"), 2);
    for (int i = 0; i < 5; ++i) bank.playSound("PressButton");
    EXPECT_FALSE(bank.playSound("PressButton"));
    EXPECT_FALSE(bank.playSound("PressButton"));
    EXPECT_EQ(count("ALL CHANNELS FAILED"), 4);
}

// Without --verbose the console speaks of a sound only when the channels fail one whose file is there:
// a missing one was told by the assets line, and what the channels start, keep and fade is for
// --verbose runs (a run without the sounds used to print six lines an effect).
TEST_F(SoundBankTest, WithoutVerboseOnlyAFailingChannelIsTold) {
    harness.reset();
    engine::EngineConfig config;
    config.assets = assets;
    harness.emplace(config);
    bank.init(75);
    harness->advance(2000);
    console.clear();
    bank.playSound("MetalDoorOpen");  // no file
    bank.playAmbientSoundOnChannel("OutdoorAmbience", 11);
    bank.playAmbientSoundOnChannel("CavernAmbience", 11);
    bank.playAmbientSoundOnChannel("VentAmbience", 12);  // no file
    bank.fadeOutAmbientSoundOnChannel(11);
    bank.fadeOutAmbientSoundOnChannel(12);
    bank.cancelLoopSoundWithFade();
    harness->advance(1000);
    bank.playSound("MetalDoorOpen");
    EXPECT_EQ(console, std::vector<std::string>{});
    for (int i = 0; i < 6; ++i) bank.playSound("PressButton");
    EXPECT_EQ(console, std::vector<std::string>{"ALL CHANNELS FAILED"});
}

TEST_F(SoundBankTest, PoolReusesTheFirstFreeChannel) {
    harness->soundLengths["sounds/PressButton.mp3"] = 5000;
    harness->soundLengths["sounds/PaperPickup.mp3"] = 100;
    bank.playSound("PressButton");  // 1, long
    bank.playSound("PaperPickup");  // 2, short
    harness->advance(100);
    bank.playSound("PaperPickup");
    EXPECT_EQ(lastStartChannel(), 2);
    harness->finishChannel(1);
    harness->advance(100);
    bank.playSound("PaperPickup");
    EXPECT_EQ(lastStartChannel(), 1);
    // A smaller slot count leaves the later channels out.
    bank.playSound("PressButton");  // 2
    EXPECT_EQ(lastStartChannel(), 2);
    EXPECT_FALSE(bank.playSound("PressButton", 2));
}

TEST_F(SoundBankTest, ASecondLoopIsIgnoredWhileOneLoops) {
    bank.playLoopSound("FIre_Loop");
    EXPECT_EQ(lastStartChannel(), audio::channels::kLoop);
    EXPECT_EQ(bank.loopName(), "FIre_Loop");
    bank.playLoopSound("RiverLoop");
    EXPECT_TRUE(consoleHas("Loop sound is playing (1)"));
    EXPECT_EQ(harness->audioCallsOf("start").size(), 1u);
    EXPECT_EQ(engine::audio().soundOn(audio::channels::kLoop)->file, "sounds/FIre_Loop.wav");
    EXPECT_TRUE(bank.isLoopPlaying());
    bank.cancelLoopSound();
    EXPECT_FALSE(bank.isLoopPlaying());
    EXPECT_EQ(bank.loopName(), "nil");
}

TEST_F(SoundBankTest, LoopFadeStopsTheChannelHalfASecondAfterTheCall) {
    bank.playLoopSound("FIre_Loop");
    bank.cancelLoopSoundWithFade();
    EXPECT_EQ(bank.loopName(), "nil");
    harness->advance(449);
    EXPECT_TRUE(playing(audio::channels::kLoop));
    harness->advance(51);
    EXPECT_FALSE(playing(audio::channels::kLoop));
    bank.cancelLoopSoundWithFade();
    EXPECT_TRUE(consoleHas("CHANNEL IS NOT PLAYING"));
}

TEST_F(SoundBankTest, AnAmbienceRequestOnAPlayingChannelIsIgnored) {
    bank.playAmbientSoundOnChannel("OutdoorAmbience", 11);
    EXPECT_TRUE(consoleHas("Playing sound on channel: 11"));
    bank.playAmbientSoundOnChannel("CavernAmbience", 11);
    EXPECT_TRUE(consoleHas("Sound is already playing on channel: 11"));
    EXPECT_EQ(engine::audio().soundOn(11)->file, "sounds/ambience/OutdoorAmbience.mp3");
    EXPECT_EQ(harness->audioCallsOf("start").size(), 1u);
    EXPECT_EQ(harness->audioCallsOf("start").back().value, -1);  // loops forever
}

TEST_F(SoundBankTest, AmbienceFadesStopAtTheirDelay) {
    bank.playAmbientSoundOnChannel("SewerDrops", 13);
    bank.fadeOutAmbientSoundOnChannelWithVal(13, 2500);
    EXPECT_TRUE(consoleHas("Fading out channel: 13"));
    harness->advance(2499);
    EXPECT_TRUE(playing(13));
    bank.playAmbientSoundOnChannel("SewerDrops", 12);
    bank.fadeOutAmbientSoundOnChannel(12);
    harness->advance(420);
    EXPECT_FALSE(playing(12));
    EXPECT_FALSE(playing(13));
    bank.fadeOutAmbientSoundOnChannel(12);
    EXPECT_TRUE(consoleHas("Sound isn't playing on channel: 12"));
    bank.playAmbientSoundOnChannel("CavernAmbience", 11);
    bank.cancelAmbientSoundOnChannel(11);
    EXPECT_FALSE(playing(11));
}

TEST_F(SoundBankTest, DiscreteChannelIsNotRestartedWhilePlaying) {
    bank.playSoundDiscreteChannel("beep");
    bank.playSoundDiscreteChannel("beep");
    EXPECT_EQ(harness->audioCallsOf("start").size(), 1u);
    EXPECT_EQ(lastStartChannel(), audio::channels::kDiscrete);
    harness->advance(1000);
    bank.playSoundDiscreteChannel("beep");
    EXPECT_EQ(harness->audioCallsOf("start").size(), 2u);
}

TEST_F(SoundBankTest, VolumesFollowTheSoundSetting) {
    for (auto [setting, volume] : {std::pair{75.0, 0.5}, {0.0, 0.0}, {100.0, 100.0 / 150}}) {
        bank.init(setting);
        for (int ch : {1, 2, 3, 4, 6, 7, 8, 16, 20}) {
            EXPECT_NEAR(engine::audio().getVolume(ch), volume, 1e-12) << setting << " ch " << ch;
        }
    }
    bank.init(75);
    engine::audio().setVolume(0.1, 11);
    bank.playAmbientSoundOnChannel("OutdoorAmbience", 11);
    EXPECT_NEAR(engine::audio().getVolume(11), 0.5, 1e-12);
}

TEST_F(SoundBankTest, LoadsItsSoundsOncePerRun) {
    const auto loads = harness->audioCallsOf("load").size();
    EXPECT_EQ(loads, 8u);  // the files present
    EXPECT_EQ(SoundController::loadedCount(), 8u);
    SoundController another;
    another.init(75);
    EXPECT_EQ(harness->audioCallsOf("load").size(), loads);
    // A new run of the engine releases every sound: the bank loads them again.
    harness.reset();
    engine::EngineConfig config;
    config.assets = assets;
    harness.emplace(config);
    another.init(75);
    EXPECT_EQ(harness->audioCallsOf("load").size(), 8u);
    EXPECT_TRUE(another.playSound("beep"));
}

}  // namespace
