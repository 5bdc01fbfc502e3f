// The audio, music and sound systems: master volume and mute kept in the data store, music on channel 1
// and its per-track operations, sounds by format with lazy loading, and the stored volumes that come
// back at start-up.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/audio.hpp"
#include "vesk/systems/music.hpp"
#include "vesk/systems/sound.hpp"

namespace vesk::testing {
namespace {

// The accessors find the systems by name, so a test must load a system before using its accessor.
// Results are checked on three sides: the system's own getters, the engine's channels and the
// values in the data store.
class AudioSystemsTest : public ServicesTest {
protected:
    Audio& audio() { return system<Audio>("audio"); }
    Music& music() { return system<Music>("music"); }
    Sound& sound() { return system<Sound>("sound"); }
    // Counts the engine's recorded "load" calls for one file; each comparison adds 0 or 1. This
    // tells a lazy load from an eager one, which the system's own getters would not show.
    std::size_t loadsOf(const std::string& file) const {
        std::size_t n = 0;
        for (const auto& call : harness->audioCallsOf("load")) n += call.file == file;
        return n;
    }
    // The counterpart for "unload" calls. An expected count of exactly 1 catches both a stream
    // that is never released and one released twice.
    std::size_t unloadsOf(const std::string& file) const {
        std::size_t n = 0;
        for (const auto& call : harness->audioCallsOf("unload")) n += call.file == file;
        return n;
    }
};

TEST_F(AudioSystemsTest, MuteKeepsTheVolumeToComeBackTo) {
    load({"audio"});
    audio().setVolume(0.7);
    EXPECT_EQ(data().get(Audio::kVolumeKey), 0.7);
    EXPECT_FALSE(audio().isMuted());
    audio().mute();
    // The second mute is the point here: if it stored the current volume again, the kept 0.7 would
    // be replaced by 0 and unmute would stay silent.
    audio().mute();
    EXPECT_EQ(audio().getVolume(), 0);
    EXPECT_EQ(data().get(Audio::kMutedKey), true);
    EXPECT_EQ(data().get(Audio::kPreMuteKey), 0.7);
    audio().unmute();
    EXPECT_EQ(audio().getVolume(), 0.7);
    // The kept volume is removed once it is used, so an old value cannot come back at a later
    // unmute.
    EXPECT_FALSE(data().isSet(Audio::kPreMuteKey));
    EXPECT_EQ(audio().isMuted(), false);
    // Without a kept volume, unmute goes back to full.
    data().set(Audio::kMutedKey, true);
    // The volume is still 0.7 from the unmute above, but the kept value is gone and only the muted
    // flag is set. The result is therefore 1 and not 0.7.
    audio().unmute();
    EXPECT_EQ(audio().getVolume(), 1);
}

// toggleMute returns the new muted state. With no stored volume the sequence is 1, then 0, then 1
// again.
TEST_F(AudioSystemsTest, ToggleMuteOnAFreshStore) {
    load({"audio"});
    EXPECT_TRUE(audio().toggleMute());
    EXPECT_EQ(audio().getVolume(), 0);
    EXPECT_FALSE(audio().toggleMute());
    EXPECT_EQ(audio().getVolume(), 1);
}

TEST_F(AudioSystemsTest, StoredVolumesComeBackAtStartUp) {
    // The saved data has to exist before load(), because the systems take their volumes from the
    // store while they start.
    writePrefCopy(Data::encodeSaved({{Audio::kVolumeKey, 0.8},
                                     {Audio::kMutedKey, true},
                                     {Audio::kPreMuteKey, 0.8},
                                     {Music::kVolumeKey, 0.5},
                                     {Sound::kVolumeKey, 0.25}}));
    load({"audio", "music", "sound"});
    // Master volume is 0 although 0.8 is stored, as the muted flag wins. The music volume goes to
    // channel 1, and the sound volume is found on channels 2 and 32, the ends of the effects'
    // range.
    EXPECT_EQ(engine::audio().getVolume(), 0) << "a muted game starts muted";
    EXPECT_EQ(engine::audio().getVolume(1), 0.5);
    EXPECT_EQ(engine::audio().getVolume(2), 0.25);
    EXPECT_EQ(engine::audio().getVolume(32), 0.25);
    // Had the muted start kept its own 0 as the volume to return to, this would give 0 and not
    // 0.8.
    audio().unmute();
    EXPECT_EQ(audio().getVolume(), 0.8) << "the kept pre-mute volume survived the start";

    // A value that is no number leaves the volume alone, with a console line.
    stopEngine();
    // A fresh engine is needed: channel 1 would otherwise still be at 0.5 from above, and the
    // check for an untouched volume of 1 could not work.
    startEngine();
    // Both saved copies are replaced, so that whichever one the store reads holds the text "loud"
    // and not the earlier 0.5.
    writeFileCopy(Data::encodeSaved({{Music::kVolumeKey, "loud"}}));
    writePrefCopy(Data::encodeSaved({{Music::kVolumeKey, "loud"}}));
    load({"music"});
    EXPECT_EQ(engine::audio().getVolume(1), 1);
    EXPECT_TRUE(consoleHas("vesk-music-volume is not a number"));
}

TEST_F(AudioSystemsTest, MusicPlaysOnChannelOne) {
    addAsset("music/theme.ogg");
    addAsset("music/other.ogg");
    load({"music"});
    // Reserved channels are skipped when the engine picks a free channel by itself, which keeps
    // effects off channel 1.
    EXPECT_GE(engine::audio().reservedChannels(), 1);
    EXPECT_FALSE(music().play("unknown"));
    music().add("theme", "music/theme.ogg");
    EXPECT_FALSE(music().loaded("theme"));
    engine::PlayOptions options;
    // The caller's channel is overridden: asking for 5 still plays on 1, and 5 stays idle.
    options.channel = 5;
    EXPECT_EQ(music().play("theme", options), true);
    // add only records the track; it was the first play that loaded it.
    EXPECT_TRUE(music().loaded("theme"));
    EXPECT_EQ(music().get("theme")->channel, 1);
    EXPECT_TRUE(engine::audio().isChannelPlaying(1));
    EXPECT_FALSE(engine::audio().isChannelActive(5));

    EXPECT_EQ(music().pause("theme"), true);
    EXPECT_EQ(music().pause("theme"), false) << "already paused";
    EXPECT_EQ(music().resume("theme"), true);
    EXPECT_EQ(music().rewind("theme"), true);
    EXPECT_EQ(music().stop("theme"), true);
    // stop clears the track's channel. The checks that follow rely on this state.
    EXPECT_FALSE(music().get("theme")->channel);

    // Without a channel nothing reaches the engine, whose calls without one mean every channel.
    engine::SoundRef effect = engine::audio().loadSound("music/other.ogg");
    // The effect on channel 7 is a witness. If one of the four operations passed its missing
    // channel on, the engine would act on every channel and this one would no longer be playing.
    engine::PlayOptions onSeven;
    onSeven.channel = 7;
    engine::audio().play(effect, onSeven);
    for (auto op : {&Music::stop, &Music::pause, &Music::resume, &Music::rewind}) {
        EXPECT_EQ((music().*op)("theme"), false);
    }
    EXPECT_TRUE(engine::audio().isChannelPlaying(7));
    EXPECT_FALSE(music().stop("unknown"));

    music().setVolume(0.4);
    EXPECT_EQ(music().getVolume(), 0.4);
    EXPECT_EQ(data().get(Music::kVolumeKey), 0.4);
    // The music volume is set on the channel and not on the master, so channel 2 stays at 1.
    EXPECT_EQ(engine::audio().getVolume(2), 1) << "only channel 1";
}

TEST_F(AudioSystemsTest, MusicTracksLoadUnloadAndReAdd) {
    addAsset("music/a.ogg");
    addAsset("music/b.ogg");
    load({"music"});
    // A missing file is not noticed at add. It shows at load or play, both of which fail and leave
    // channel 1 idle.
    music().add("missing", "music/none.ogg");
    EXPECT_FALSE(music().load("missing"));
    EXPECT_FALSE(music().play("missing"));
    EXPECT_FALSE(engine::audio().isChannelActive(1));

    music().add("t", "music/a.ogg");
    EXPECT_EQ(music().load("t"), true);
    EXPECT_FALSE(music().load("t")) << "already loaded";
    music().play("t");
    music().add("t", "music/b.ogg");  // a loaded track again: its stream is released first
    // Adding "t" again while it plays releases a.ogg once and frees channel 1. Without that the
    // old stream would play on with no track pointing to it.
    EXPECT_EQ(unloadsOf("music/a.ogg"), 1u);
    EXPECT_FALSE(engine::audio().isChannelActive(1));
    // The two tracks are "missing" and "t"; the second add of "t" replaced the entry.
    EXPECT_EQ(music().count(), 2u);
    EXPECT_EQ(music().play("t"), true);
    EXPECT_EQ(engine::audio().soundOn(1)->file, "music/b.ogg");
    // Unloading works while the track is still playing. The second call finds nothing loaded and
    // causes no further engine unload.
    EXPECT_EQ(music().unload("t"), true);
    EXPECT_FALSE(music().unload("t"));
    EXPECT_EQ(unloadsOf("music/b.ogg"), 1u);
}

TEST_F(AudioSystemsTest, SoundsByFormatAndLazyLoading) {
    addAsset("sounds/click.wav");
    addAsset("sounds/click.ogg");
    addAsset("sounds/lazy.mp3");
    load({"sound"});
    // The format is taken from the file's extension, so the wav and the ogg live side by side
    // under one name.
    sound().add("click", "sounds/click.wav");
    sound().add("click", "sounds/click.ogg");
    sound().add("lazy", "sounds/lazy.mp3", engine::Dir::Resources, true);
    EXPECT_EQ(loadsOf("sounds/lazy.mp3"), 0u) << "not at add";

    // play returns the channel number, and 0 when nothing was played.
    const int plain = sound().play("click");
    ASSERT_NE(plain, 0);
    EXPECT_GE(plain, 1);
    EXPECT_EQ(engine::audio().soundOn(plain)->file, "sounds/click.wav");
    const int ogg = sound().play("click", {}, "ogg");
    EXPECT_EQ(engine::audio().soundOn(ogg)->file, "sounds/click.ogg");
    EXPECT_EQ(sound().play("lazy"), 0) << "the default format is wav";
    // The default format is looked up at play time, so changing it makes an already added mp3
    // playable without naming the format.
    sound().setDefaultFormat("mp3");
    const int lazy = sound().play("lazy");
    EXPECT_NE(lazy, 0);
    EXPECT_EQ(loadsOf("sounds/lazy.mp3"), 1u) << "loaded at its first play";
    EXPECT_TRUE(consoleHas("lazy"));

    // Removing with a format touches that format alone: taking the ogg away leaves the wav in
    // place, and a format the name does not hold gives false.
    EXPECT_FALSE(sound().remove("click", "mp3"));
    EXPECT_TRUE(sound().remove("click", "ogg"));
    EXPECT_FALSE(sound().get("click", "ogg"));
    EXPECT_TRUE(sound().get("click", "wav"));
    EXPECT_FALSE(sound().remove("never"));
    EXPECT_EQ(sound().play("never"), 0);
}

TEST_F(AudioSystemsTest, RemovingANameReleasesEveryFormatItHolds) {
    for (const char* f : {"sounds/s.wav", "sounds/s.ogg", "sounds/s.mp3"}) addAsset(f);
    load({"sound"});
    sound().add("s", "sounds/s.wav");
    sound().add("s", "sounds/s.ogg");
    // The mp3 is lazy and never played, so it has no stream to release. It still has to disappear
    // together with the two loaded formats.
    sound().add("s", "sounds/s.mp3", engine::Dir::Resources, true);
    EXPECT_TRUE(sound().remove("s"));
    EXPECT_EQ(unloadsOf("sounds/s.wav"), 1u);
    EXPECT_EQ(unloadsOf("sounds/s.ogg"), 1u);
    EXPECT_FALSE(sound().get("s", "mp3"));
    EXPECT_FALSE(sound().remove("s"));
}

TEST_F(AudioSystemsTest, ASoundsVolumeOptionStaysOnItsChannel) {
    addAsset("sounds/beep.wav");
    // The length is in milliseconds, so advance(200) below brings the sound exactly to its end.
    harness->soundLengths["sounds/beep.wav"] = 200;
    load({"sound", "music"});  // the music system keeps channel 1 for itself
    sound().add("beep", "sounds/beep.wav");
    bool completed = false;
    Sound::PlayOptions options;
    options.volume = 0.3;
    // The flag takes the callback's own argument, so the check needs a completion that reports
    // true and not just any call.
    options.play.onComplete = [&](bool whole) { completed = whole; };
    const int channel = sound().play("beep", options);
    ASSERT_GE(channel, 2);
    advance(200);
    EXPECT_TRUE(completed);
    // The sound has ended by now, yet its channel keeps 0.3: the option is not undone at
    // completion.
    EXPECT_EQ(engine::audio().getVolume(channel), 0.3);

    sound().setVolume(0.6);
    EXPECT_EQ(sound().getVolume(), 0.6);
    EXPECT_EQ(engine::audio().getVolume(32), 0.6);
    EXPECT_EQ(engine::audio().getVolume(1), 1) << "channel 1 is the music's";
    EXPECT_EQ(data().get(Sound::kVolumeKey), 0.6);
}

}  // namespace
}  // namespace vesk::testing
