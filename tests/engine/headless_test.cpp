// The headless backend: films end or fail on the virtual clock, life-cycle events reach listeners,
// native services are recorded, and the engine starts and stops cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/headless/harness.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::VideoEvent;

// An asset folder on disk for one test, removed with its contents on destruction. The two films
// hold only the word "film": the backend takes their length from the harness, so these tests need
// the files to exist, not to play. Declare it before the Harness that uses its config, so that the
// folder outlives the engine.
struct Assets {
    fs::path path;
    Assets() {
        path = support::makeTempDir("ondrel2-headless");
        std::ofstream(path / "EndCinematic.mp4") << "film";
        std::ofstream(path / "dream_seq_1.mp4") << "film";
    }
    ~Assets() { fs::remove_all(path); }
    engine::EngineConfig config() const {
        engine::EngineConfig c;
        c.assets = path;
        return c;
    }
};

// Keeps each video event with the virtual time it arrived; events[i] and at[i] belong together.
struct Recorder {
    std::vector<VideoEvent> events;
    std::vector<double> at;
    // The callback holds a pointer to this recorder, so the recorder must stay where it is for as
    // long as the video can still report.
    void attach(const engine::Ref<engine::Video>& video) {
        video->onVideo([this](const VideoEvent& e) {
            events.push_back(e);
            at.push_back(engine::scheduler().now());
        });
    }
};

TEST(Headless, AMissingFilmReportsAnErrorAtOnceAndAPresentOneEndsAfterItsLength) {
    Assets assets;
    engine::headless::Harness h(assets.config());
    // Lengths are in virtual milliseconds, keyed by the name given to load, and set here before
    // the film plays.
    h.videoLengths["EndCinematic.mp4"] = 4000;

    Recorder missing, present, fallback;
    auto a = engine::newVideo(nullptr, 400, 250, 800, 500);
    missing.attach(a);
    a->load("ondrel2_intro_cin.mp4");
    a->play();
    // Advancing by zero gives due work a chance to run without moving the clock, so the error must
    // carry time 0.
    h.advance(0);
    ASSERT_EQ(missing.events.size(), 1u);
    EXPECT_EQ(missing.events[0].phase, VideoEvent::Phase::Error);
    EXPECT_EQ(missing.at[0], 0);

    auto b = engine::newVideo(nullptr, 400, 250, 800, 500);
    present.attach(b);
    b->load("EndCinematic.mp4");
    b->play();
    // The clock still stands at 0, so 3999 stops one millisecond short of the 4000 set above; the
    // next step of 1 lands on the end exactly.
    h.advance(3999);
    EXPECT_TRUE(present.events.empty());
    h.advance(1);
    ASSERT_EQ(present.events.size(), 1u);
    EXPECT_EQ(present.events[0].phase, VideoEvent::Phase::Ended);
    EXPECT_EQ(present.at[0], 4000);

    // Without a length of its own a film lasts the default; a pause holds it.
    auto c = engine::newVideo(nullptr, 400, 250, 800, 500);
    fallback.attach(c);
    c->load("dream_seq_1.mp4");
    c->play();
    h.advance(1000);
    // The film has used 1000 ms of its default length. The 100000 ms spent paused must not count,
    // so after the second play it needs defaultVideoMs - 1000 more to end.
    c->pause();
    h.advance(100000);
    EXPECT_TRUE(fallback.events.empty());
    c->play();
    h.advance(h.defaultVideoMs - 1000);
    ASSERT_EQ(fallback.events.size(), 1u);
    EXPECT_EQ(fallback.events[0].phase, VideoEvent::Phase::Ended);

    // The missing film counts as a start too, while the third appears once although play was
    // called twice: going on after a pause is not a new start.
    EXPECT_EQ(h.videoStarts,
              (std::vector<std::string>{"ondrel2_intro_cin.mp4", "EndCinematic.mp4", "dream_seq_1.mp4"}));
}

TEST(Headless, TestsEndOrFailTheFilmAndARemovedFilmSaysNothing) {
    Assets assets;
    engine::headless::Harness h(assets.config());
    Recorder r;
    auto v = engine::newVideo(nullptr, 400, 250, 800, 500);
    r.attach(v);
    v->load("EndCinematic.mp4");
    v->play();
    h.advance(10);
    // This film has no length of its own and only 10 ms have passed, so the single event recorded
    // comes from this call and not from the film running out.
    h.failVideo(7, "broken");
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].phase, VideoEvent::Phase::Error);
    EXPECT_EQ(r.events[0].code, 7);
    h.advance(100000);
    EXPECT_EQ(r.events.size(), 1u);  // the failure replaced the end

    Recorder gone;
    auto w = engine::newVideo(nullptr, 400, 250, 800, 500);
    gone.attach(w);
    w->load("EndCinematic.mp4");
    w->play();
    // Removed while playing: neither the clock passing its end nor the forced end below may reach
    // the listener.
    w->removeSelf();
    h.advance(100000);
    h.endVideo();
    EXPECT_TRUE(gone.events.empty());
}

TEST(Headless, LifeCycleEventsReachTheListenersStillRegistered) {
    engine::headless::Harness h;
    std::vector<engine::SystemEvent> heard;
    const auto id = engine::sys().onSystemEvent([&](engine::SystemEvent e) { heard.push_back(e); });
    h.suspend();
    h.resume();
    h.exit();
    EXPECT_EQ(heard, (std::vector<engine::SystemEvent>{engine::SystemEvent::Suspend, engine::SystemEvent::Resume,
                                                       engine::SystemEvent::Exit}));
    engine::sys().removeSystemListener(id);
    h.suspend();
    EXPECT_EQ(heard.size(), 3u);
    // A listener of the last run is gone after a restart.
    engine::sys().onSystemEvent([&](engine::SystemEvent e) { heard.push_back(e); });
    // Starts a new run while h is still in scope. The listener just added belonged to the earlier
    // run, so this suspend leaves the count at 3.
    engine::headless::Harness next;
    next.suspend();
    EXPECT_EQ(heard.size(), 3u);
}

// What one run recorded is gone when its engine stops: the next run, or a test after it, starts empty.
TEST(Headless, AddressesAndNativeCallsAreRecordedNotRunAndForgottenAtTheStop) {
    {
        engine::headless::Harness h;
        // The spaces and the shell command in the address show that it is recorded exactly as
        // given.
        EXPECT_TRUE(engine::sys().openURL("https://example.org/a b?c=1;rm -rf x"));
        engine::sys().nativeCall("setStatusBar", "hidden");
        EXPECT_EQ(h.openedURLs(), std::vector<std::string>{"https://example.org/a b?c=1;rm -rf x"});
        ASSERT_EQ(h.nativeCalls().size(), 1u);
        EXPECT_EQ(h.nativeCalls()[0].first, "setStatusBar");
    }
    // The harness is gone here, so the records are read from the engine's own object, which can
    // still be reached after the stop.
    EXPECT_TRUE(engine::sys().nativeCalls.empty());
    EXPECT_TRUE(engine::sys().openedURLs.empty());
}

// A long run keeps only the latest calls: every record drops its oldest entries past its bound, and a
// test reads what came after it last took or cleared one.
TEST(Headless, RecordsKeepTheLatestCallsWithinTheirBound) {
    engine::headless::Harness h;
    // The bound is taken from the audio record, and the checks below expect the same one for
    // native calls and addresses.
    constexpr std::size_t kKept = engine::Record<engine::headless::AudioCall>::kKept;
    const int calls = static_cast<int>(kKept) + 1000;
    for (int i = 1; i <= calls; ++i) {
        // Each call gets its own volume, so the last value tells which call is the newest on
        // record.
        engine::audio().setVolume(i / 100000.0);
        engine::sys().nativeCall("autoHideHomeIndicator", std::to_string(i));
        engine::sys().openURL("https://example.org/" + std::to_string(i));
    }
    ASSERT_EQ(h.audioCalls.size(), kKept);
    // The loop alone pushes out 1000 entries; any other audio call on record would add to that,
    // hence "at least".
    EXPECT_GE(h.audioCalls.dropped(), 1000u);
    EXPECT_DOUBLE_EQ(h.audioCalls.back().value, calls / 100000.0);
    EXPECT_EQ(h.nativeCalls().size(), kKept);
    // Calls 1 to 1000 were dropped, so the oldest one left is calls - kKept + 1 = 1001.
    EXPECT_EQ(h.nativeCalls().front().second, std::to_string(calls - kKept + 1));
    EXPECT_EQ(h.openedURLs().size(), kKept);
    EXPECT_EQ(h.openedURLs().back(), "https://example.org/" + std::to_string(calls));

    // Taking hands over the entries and empties the record, so the next call is found at index 0.
    const auto taken = h.audioCalls.take();
    EXPECT_EQ(taken.size(), kKept);
    EXPECT_TRUE(h.audioCalls.empty());
    engine::audio().setVolume(0.5);
    ASSERT_EQ(h.audioCalls.size(), 1u);
    EXPECT_EQ(h.audioCalls[0].what, "master");
}

// Missing sounds, music, films and fonts are told in one line a burst, with where they were looked for;
// each file by name only with verbose on. A file missing again is not counted again.
TEST(Headless, MissingAssetsAreToldInOneLineAndByNameOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        Assets assets;
        engine::EngineConfig config = assets.config();
        config.verbose = verbose;
        std::vector<std::string> console;
        engine::headless::Harness h(config);
        // Set after the engine has started, so the console holds only lines printed from here on.
        engine::setPrintSink([&console](const std::string& line) { console.push_back(line); });
        // Seven requests for six different assets: a.mp3 is asked for twice and must count once,
        // giving 3 sounds, 1 track, 1 film and 1 font.
        auto burst = [] {
            for (const char* file : {"sounds/a.mp3", "sounds/b.mp3", "sounds/c.mp3", "sounds/a.mp3"}) {
                EXPECT_FALSE(engine::audio().loadSound(file));
            }
            EXPECT_FALSE(engine::audio().loadStream("music/Theme.mp3"));
            auto film = engine::newVideo(nullptr, 400, 250, 800, 500);
            film->load("missing_intro.mp4");
            film->play();
            engine::newText(nullptr, {.text = "Start", .font = "NoSuchFont", .fontSize = 20});
        };
        burst();
        h.advance(engine::MissingAssets::kQuietMs - 1);
        // One millisecond before the quiet time is over the summary is not out yet: verbose has
        // its six lines by name, quiet has none.
        EXPECT_TRUE(console.size() == (verbose ? 6u : 0u));
        h.advance(1);
        const std::string summary = "Assets: 3 sounds, 1 music track, 1 film and 1 font are missing (looked for in " +
                                    assets.path.string() + ")" + (verbose ? "" : "; --verbose names each");
        std::vector<std::string> expected = {summary};
        if (verbose) {
            // The names come in the order of the requests in burst, and the summary follows them.
            expected = {"Audio: cannot load sounds/a.mp3: no such file", "Audio: cannot load sounds/b.mp3: no such file",
                        "Audio: cannot load sounds/c.mp3: no such file",
                        "Audio: cannot load music/Theme.mp3: no such file",
                        "Video: cannot open missing_intro.mp4: no such file",
                        "text: font \"NoSuchFont\" is not in the asset folder; using DejaVu Sans", summary};
        }
        EXPECT_EQ(console, expected);
        console.clear();
        burst();
        h.advance(10);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(console.empty()) << console.front();
        // The sink refers to this pass's console, so it is taken away before that goes out of
        // scope.
        engine::setPrintSink(nullptr);
    }
}

TEST(Headless, StartSetsContentSizeDirectoriesAndTheSeed) {
    engine::EngineConfig config;
    config.pixelWidth = 800;
    // 1200 over 800 is 1.5; with a content height of 500 the width becomes 500 * 1.5 = 750.
    config.pixelHeight = 1200;  // the longer side over the shorter, whatever the orientation
    config.seed = 42;
    fs::path temporary;
    std::string first;
    {
        engine::headless::Harness h(config);
        EXPECT_DOUBLE_EQ(engine::stage().contentHeight(), 500);
        EXPECT_DOUBLE_EQ(engine::stage().contentWidth(), 750);
        // Copied out while the engine runs, so that the folder can be looked for after the stop.
        temporary = engine::files().root(engine::Dir::Temporary);
        EXPECT_TRUE(fs::is_directory(temporary));
        EXPECT_TRUE(fs::is_directory(engine::files().root(engine::Dir::Documents)));
        first = engine::uuid4();
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << first;
        EXPECT_NE(engine::uuid4(), first);
    }
    EXPECT_FALSE(fs::exists(temporary));  // the engine's own temporary folder goes with it
    EXPECT_FALSE(engine::engineRunning());
    engine::headless::Harness again(config);
    EXPECT_EQ(engine::uuid4(), first);  // the same seed gives the same sequence
}

TEST(Headless, AnOlderHarnessLeavesANewerRunAlone) {
    // Held by pointer so that it can be destroyed while the newer one lives; as plain locals they
    // would go in the reverse order.
    auto older = std::make_unique<engine::headless::Harness>();
    engine::headless::Harness newer;  // stops the older run and starts its own
    // Destroying a harness whose run has already been replaced must neither stop the current
    // engine nor switch launchUrls on.
    older.reset();
    EXPECT_TRUE(engine::engineRunning());
    EXPECT_FALSE(engine::sys().launchUrls);
}

}  // namespace
