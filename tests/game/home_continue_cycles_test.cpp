// A long session's way between the title screen and the game: Continue, then the home button, fifty
// times over. Each lap must give back everything it took (display objects, timers and transitions,
// listeners, open alerts), and the records of calls stay within their bound, so that hours of play keep
// their memory flat.
#include <string>

#include "audio/sound_controller.hpp"
#include "homeview_fixture.hpp"

namespace homeview::testing {
namespace {

struct Held {
    std::size_t objects, timers, tweens, clockEntries, channelListeners, systemListeners, alerts;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "objects " << h.objects << ", timers " << h.timers << ", tweens " << h.tweens
               << ", clock entries " << h.clockEntries << ", channel listeners " << h.channelListeners
               << ", system listeners " << h.systemListeners << ", alerts " << h.alerts;
}

class Cycles : public TitleTest {
protected:
    // One Continue into the game and the home button back to an idle title screen.
    void lap() {
        ASSERT_TRUE(tap("startGameAction"));
        harness->advance(3000);
        ASSERT_EQ(engine::scenes().currentName(), "screenview");
        ASSERT_TRUE(tap("homeButtonClick"));
        harness->advance(3000);
        ASSERT_EQ(engine::scenes().currentName(), "homeview");
    }
    Held held() const {
        return Held{engine::DisplayObject::liveCount(),
                    engine::scheduler().pendingTimers(),
                    engine::scheduler().pendingTweens(),
                    engine::scheduler().heldEntries(),
                    engine::eventChannel().size(),
                    engine::sys().listenerCount(),
                    engine::alerts().open().size()};
    }
};

TEST_F(Cycles, FiftyLapsOfContinueAndHomeGiveBackWhatEachTook) {
    for (const auto& e : audio::soundTable()) addAsset(std::string(e.file), "x");
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    data().set("starting", "no");
    enterTitle();
    // The first laps load what the run keeps (sounds, fonts, the framework's systems).
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(lap());
    const Held first = held();
    const std::size_t callsBefore = harness->audioCalls.size() + harness->audioCalls.dropped();
    for (int i = 0; i < 50; ++i) {
        ASSERT_NO_FATAL_FAILURE(lap());
        ASSERT_EQ(held(), first) << "after lap " << i + 1;
    }
    // What a lap plays varies with the music's turn: the records are held to their bound instead.
    EXPECT_GT(harness->audioCalls.size() + harness->audioCalls.dropped(), callsBefore + 50 * 10);
    EXPECT_LE(harness->audioCalls.size(), engine::Record<engine::headless::AudioCall>::kKept);
    using NativeCall = std::pair<std::string, std::string>;
    EXPECT_LE(harness->nativeCalls().size(), engine::Record<NativeCall>::kKept);
}

}  // namespace
}  // namespace homeview::testing
