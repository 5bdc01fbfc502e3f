// The music player on the virtual clock: the seeded shuffle and silences, the repeat of the order, the
// two fades, and what leaving the in-game screen ends or keeps.
#include <array>
#include <string>
#include <vector>

#include "audio/music_controller.hpp"
#include "audio/sound_controller.hpp"
#include "extras_fixture.hpp"

namespace extras {
namespace {

constexpr int kMusic = audio::channels::kMusic;

std::string trackFile(int number) { return audio::kMusicTracks[static_cast<size_t>(number - 1)].file; }

// The order as the player must draw it from a generator in the same state.
std::array<int, 5> expectedOrder(engine::Random& r, int mode) {
    std::array<int, 5> order = {1, 2, 3, 4, 5};
    for (int i = 5; i >= 2; --i)
        std::swap(order[static_cast<size_t>(i - 1)], order[static_cast<size_t>(r.range(1, i) - 1)]);
    if (mode == 0) {
        for (auto& n : order) {
            if (n == 1) std::swap(n, order[0]);
        }
    }
    return order;
}

class MusicTest : public ExtrasTest {
protected:
    size_t musicStarts() const { return startsOn(kMusic).size(); }
    size_t unloads() const {
        size_t n = 0;
        for (const auto& c : harness->audioCallsOf("unload")) n += c.file.rfind("music/", 0) == 0;
        return n;
    }
};

TEST_F(MusicTest, TheShuffledOrderAndThePausesFollowTheSeededGenerator) {
    for (int mode : {1, 0}) {
        for (std::uint64_t seed : {3u, 77u, 1234u}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed);
            addMusic();
            start();
            engine::Random r;
            r.seed(seed);
            engine::random().seed(seed);
            const auto expected = expectedOrder(r, mode);
            audio::MusicController player{engine::Scope{}};
            player.init(50, mode);
            ASSERT_EQ(audio::MusicController::order(), expected);
            if (mode == 0) {
                EXPECT_EQ(expected[0], 1);
            }
            EXPECT_EQ(engine::audio().reservedChannels(), 10);
            EXPECT_DOUBLE_EQ(engine::audio().getVolume(kMusic), 0.1);
            EXPECT_EQ(musicStarts(), 0u);  // idle after init

            player.startMusic();
            // Two rounds: after the fifth track and its pause the same order plays again.
            for (int n = 0; n < 10; ++n) {
                ASSERT_EQ(musicStarts(), static_cast<size_t>(n + 1));
                EXPECT_EQ(startsOn(kMusic).back(), trackFile(expected[static_cast<size_t>(n % 5)]));
                harness->finishChannel(kMusic);
                const double pause = 12000 + r.next() * 28000;
                advance(pause - 0.5);
                EXPECT_EQ(musicStarts(), static_cast<size_t>(n + 1));
                advance(1);
            }
        }
    }
}

TEST_F(MusicTest, FadeOutDuringAPauseCancelsItAndStartMusicGoesOnAtOnce) {
    addMusic();
    start();
    audio::MusicController player{engine::Scope{}};
    player.init(50, 1);
    const auto order = audio::MusicController::order();
    player.startMusic();
    harness->finishChannel(kMusic);
    ASSERT_TRUE(audio::MusicController::pausePending());
    player.fadeOutMusic();
    EXPECT_FALSE(audio::MusicController::pausePending());
    advance(60000);
    EXPECT_EQ(musicStarts(), 1u);
    player.startMusic();
    ASSERT_EQ(musicStarts(), 2u);
    EXPECT_EQ(startsOn(kMusic).back(), trackFile(order[1]));
}

TEST_F(MusicTest, FadeOutStopsTheTrackAfterNineHundredMsWithoutStartingAnother) {
    addMusic();
    start();
    audio::MusicController player{engine::Scope{}};
    player.init(50, 1);
    player.startMusic();
    player.fadeOutMusic();
    const auto fades = harness->audioCallsOf("fadeOut");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].channel, kMusic);
    EXPECT_EQ(fades[0].value, 1000);
    advance(899);
    EXPECT_TRUE(engine::audio().isChannelPlaying(kMusic));
    advance(1);
    EXPECT_FALSE(engine::audio().isChannelActive(kMusic));
    EXPECT_FALSE(audio::MusicController::pausePending());  // the stop is no track end
    EXPECT_EQ(audio::MusicController::loadedTracks(), 5u);
    advance(60000);
    EXPECT_EQ(musicStarts(), 1u);
}

TEST_F(MusicTest, DisposeReleasesTheTracksOnceAfterNineHundredMs) {
    addMusic();
    start();
    audio::MusicController player{engine::Scope{}};
    player.init(50, 1);
    player.startMusic();
    player.fadeOutAndDisposeMusic();
    advance(899);
    EXPECT_EQ(unloads(), 0u);
    advance(1);
    EXPECT_FALSE(engine::audio().isChannelActive(kMusic));
    EXPECT_EQ(unloads(), 5u);
    EXPECT_EQ(audio::MusicController::loadedTracks(), 0u);
    player.fadeOutAndDisposeMusic();  // the ending's second stop
    advance(1000);
    EXPECT_EQ(unloads(), 5u);
    player.startMusic();  // nothing can play until the next init
    EXPECT_EQ(musicStarts(), 1u);
}

// ---- the player in the in-game screen ----------------------------------------------------------

TEST_F(MusicTest, TheScreenPlaysAtTheMusicSettingOverFiveHundred) {
    addMusic();
    start();
    enter();
    ASSERT_EQ(musicStarts(), 1u);
    EXPECT_DOUBLE_EQ(engine::audio().getVolume(kMusic), 50.0 / 500);
}

TEST_F(MusicTest, LeavingTheScreenEndsThePauseAndTheFadeTailButKeepsTheOrder) {
    addMusic();
    start();
    enter();
    const auto order = audio::MusicController::order();
    harness->finishChannel(kMusic);
    ASSERT_TRUE(audio::MusicController::pausePending());
    leave();
    EXPECT_FALSE(audio::MusicController::pausePending());
    advance(60000);
    EXPECT_EQ(musicStarts(), 1u);  // no track starts behind the title screen
    EXPECT_EQ(audio::MusicController::order(), order);
    EXPECT_EQ(audio::MusicController::position(), 2);

    // A fade started just before leaving still silences the channel; its tail does not run.
    enter();
    ASSERT_EQ(musicStarts(), 2u);
    sv::fadeOutMusic();
    advance(500);
    leave();
    advance(1000);
    EXPECT_FALSE(engine::audio().isChannelActive(kMusic));
    for (const auto& c : harness->audioCallsOf("rewind")) EXPECT_NE(c.channel, kMusic);
}

TEST_F(MusicTest, AnEntryAfterLeavingMidTrackStartsAFreshPlaylistWithOnePause) {
    addMusic();
    start();
    enter();
    advance(3000);
    leave();  // the track still plays
    enter();  // init releases the old tracks (stopping that track) and shuffles anew
    EXPECT_EQ(audio::MusicController::position(), 2);
    EXPECT_EQ(startsOn(kMusic).back(), trackFile(audio::MusicController::order()[0]));
    EXPECT_EQ(audio::MusicController::loadedTracks(), 5u);
    harness->finishChannel(kMusic);
    advance(40000);
    EXPECT_EQ(musicStarts(), 3u);  // exactly one next track, not one per old playlist
}

}  // namespace
}  // namespace extras
