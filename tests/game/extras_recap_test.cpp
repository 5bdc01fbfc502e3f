// The opening recap on the virtual clock (title card, film, skip prompt, the one return to the start-up,
// a film that fails) and the video placement that plays every cut-scene film.
#include <string>
#include <vector>

#include "audio/sound_controller.hpp"
#include "extras_fixture.hpp"

namespace extras {
namespace {

// The picture and the sound are separate files: the sound plays on the film channel, so its
// volume, fade and stop are checked there and not on the video.
constexpr const char* kFilm = "ondrel2_intro_cin.mp4";
constexpr const char* kFilmSound = "ondrel2_intro_cin.mp3";
constexpr int kFilmChannel = audio::channels::kFilm;

// The recap runs when the game starts with "starting" set to "yes". The helpers find its objects
// anew at each call, since the film and the skip spot come and go during a test.
class RecapTest : public ExtrasTest {
protected:
    // Without the film its sound is still added, so the missing picture is the only thing that
    // fails.
    void newGame(bool withFilm = true) {
        if (withFilm) addAsset(kFilm);
        addAsset(kFilmSound);
        start("yes");
        enter();
    }
    // Searches the scene's own view, not the video group, and takes the first text found; null
    // until the card is made.
    static engine::Ref<engine::Text> titleCard() {
        for (const auto& o : engine::scenes().find(sv::kSceneName)->view()->children()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) return t;
        }
        return nullptr;
    }
    static engine::ObjectRef film() { return sv::objectById(sv::screen().videoGroup, "startVideo"); }
    static engine::ObjectRef skipSpot() { return sv::objectById(sv::screen().videoGroup, "skipRecap"); }
    // The middle of the play area, where the skip spot takes the tap.
    void tapPlayArea() { harness->tap(400, 250); }
    // Compared before and after a wait: a second start of the screen would show as a changed
    // number of layers on the stage.
    static size_t layerCount() { return engine::stage().root()->numChildren(); }
};

TEST_F(RecapTest, TitleCardAtTwoSecondsThenTheFilmAtEightWithStartingSavedAsNo) {
    newGame();
    advance(1999);
    EXPECT_FALSE(titleCard());
    advance(1);
    // Held from here on, so the same object can be checked through both fades and after the film
    // has started.
    auto card = titleCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->text(), "Previously on Corvane");
    EXPECT_EQ(card->options().font, "beryliumrg");
    EXPECT_DOUBLE_EQ(card->options().fontSize, sv::screen().textUnit / 18);
    EXPECT_EQ(card->alpha, 0);
    // The card fades in from 2000 to 3500, stays until 6000 and fades out until 7500; the last 499
    // ms stop one short of the film at 8000.
    advance(1500);  // t = 3500
    EXPECT_EQ(card->alpha, 1);
    advance(2500);  // t = 6000: the fade out starts
    EXPECT_EQ(card->alpha, 1);
    advance(1500);
    EXPECT_EQ(card->alpha, 0);
    advance(499);
    EXPECT_TRUE(harness->videoStarts.empty());
    EXPECT_EQ(sv::state("starting"), "yes");

    advance(1);  // t = 8000
    EXPECT_EQ(harness->videoStarts, std::vector<std::string>{kFilm});
    EXPECT_EQ(sv::state("starting"), "no");
    // Read back from the file on disk, so the change is known to be saved and not just held in
    // memory.
    EXPECT_EQ(savedValue("starting"), "no");
    EXPECT_EQ(startsOn(kFilmChannel), std::vector<std::string>{kFilmSound});
    EXPECT_DOUBLE_EQ(engine::audio().getVolume(kFilmChannel), 75.0 / 150);
    ASSERT_TRUE(film());
    const auto b = film()->contentBounds();
    // The left and top edges are 0.001 of the 800 by 500 area: 0.8 and 0.5.
    EXPECT_NEAR(b.xMin, 0.8, 1e-9);
    EXPECT_NEAR(b.yMin, 0.5, 1e-9);
    EXPECT_NEAR(b.xMax, 800, 1e-9);
    EXPECT_NEAR(b.yMax, 500, 1e-9);
    EXPECT_TRUE(skipSpot());
    EXPECT_FALSE(sv::screen().hud);  // no HUD, no location, no music during the recap
    EXPECT_TRUE(startsOn(audio::channels::kMusic).empty());
    EXPECT_EQ(card->alpha, 0);  // the card stays, transparent
    EXPECT_FALSE(card->isRemoved());
}

TEST_F(RecapTest, CardAndPromptFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* card;
        const char* title;
        const char* yes;
        const char* no;
    };
    // The last row is a language without texts of its own, which must fall back to English.
    const Case cases[] = {
        {"french", "Précédemment sur Corvane", "Sauter le récapitulatif", "Oui", "Non"},
        {"chinese", "先前...", "跳过回顾？", "是", "不是的"},
        {"klingon", "Previously on Corvane", "Skip recap", "Yes", "No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // There is no engine on the first pass; later passes must leave the previous game before
        // starting the next.
        if (harness) leave();
        addAsset(kFilm);
        start("yes");
        set("language", c.language);
        enter();
        advance(8000);
        EXPECT_EQ(titleCard()->text(), c.card);
        tapPlayArea();
        ASSERT_TRUE(harness->alert());
        EXPECT_EQ(harness->alert()->title, c.title);
        EXPECT_EQ(harness->alert()->buttons, (std::vector<std::string>{c.yes, c.no}));
    }
}

TEST_F(RecapTest, NoKeepsTheFilmAndYesStartsTheScreenOnceWithTheLongCurtain) {
    newGame();
    advance(8000);
    tapPlayArea();
    ASSERT_TRUE(harness->alert());
    EXPECT_EQ(harness->alert()->message, "Are you sure you want to skip the recap?");
    // Answers count from 1 in the order of the buttons, so 2 is "No" and 1 is "Yes".
    harness->answer(2);  // No
    ASSERT_TRUE(film());
    EXPECT_TRUE(std::static_pointer_cast<engine::Video>(film())->isPlaying());
    tapPlayArea();  // asks again
    ASSERT_TRUE(harness->alert());
    harness->answer(1);  // Yes: init(4500) at once

    // The film and its skip spot go within the answer itself, without the wait that follows a
    // film's natural end.
    EXPECT_FALSE(film());
    EXPECT_FALSE(skipSpot());
    ASSERT_TRUE(sv::screen().hud);
    EXPECT_TRUE(sv::screen().busy);
    const auto fades = harness->audioCallsOf("fadeOut");
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.back().channel, kFilmChannel);
    EXPECT_EQ(fades.back().value, 450);
    // Taken after the skip has built the screen, as the base for the check at the end.
    const size_t layers = layerCount();

    // The film's sound fades for 450 ms and has been stopped by 500. These 500 ms also count
    // towards the curtain: 500 + 4999 + 1 = 5500.
    advance(500);
    const auto stops = harness->audioCallsOf("stop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().channel, kFilmChannel);
    advance(4999);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);  // 5500 ms after the skip
    EXPECT_FALSE(sv::screen().busy);
    advance(20000);  // the film's own end never returns a second time
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_EQ(layerCount(), layers);
}

TEST_F(RecapTest, YesAfterTheFilmEndedDropsThePendingReturn) {
    addAsset(kFilm);
    addAsset(kFilmSound);
    start("yes");
    // Set after start, which makes the harness, and before the film begins at 8000 ms.
    harness->videoLengths[kFilm] = 5000;
    enter();
    // This is 12990 ms, 10 ms before the film's end at 13000.
    advance(8000 + 4990);
    tapPlayArea();  // the prompt opens just before the end
    advance(1010);  // the film ended 1000 ms ago, behind the prompt
    harness->answer(1);
    ASSERT_TRUE(sv::screen().hud);
    const size_t layers = layerCount();
    // The film's end at 13000 would bring its own return at 17500, which is 3500 ms after the
    // answer at 14000. This wait passes that point: a return left pending would start the screen
    // again and keep it busy.
    advance(5500);
    EXPECT_FALSE(sv::screen().busy);
    advance(10000);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_EQ(layerCount(), layers);
}

TEST_F(RecapTest, TheFilmsEndRemovesItAfterThreeSecondsAndStartsTheScreenAfterFourAndAHalf) {
    addAsset(kFilm);
    start("yes");
    harness->videoLengths[kFilm] = 5000;
    enter();
    advance(8000 + 5000);  // the film ends
    EXPECT_DOUBLE_EQ(engine::audio().getVolume(0), 3);
    advance(2999);
    // The film and the skip spot stay for 3000 ms after the end, then 1500 ms more pass before the
    // screen starts, 4500 in all.
    EXPECT_TRUE(film());
    advance(1);
    EXPECT_FALSE(film());
    EXPECT_FALSE(skipSpot());
    advance(1499);
    EXPECT_FALSE(sv::screen().hud);
    advance(1);
    ASSERT_TRUE(sv::screen().hud);
    // The same 5500 ms curtain as after a skip.
    advance(5499);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
}

TEST_F(RecapTest, AMissingFilmShowsTheErrorAndTheSkipPromptLeadsToTheNormalStart) {
    newGame(false);
    advance(8000);
    // The failure is reported by an event after the start, not during it, so the alert needs one
    // more millisecond.
    advance(1);
    ASSERT_TRUE(harness->alert());
    EXPECT_EQ(harness->alert()->title, "Error!");
    EXPECT_EQ(harness->alert()->message, std::string("cannot open ") + kFilm);
    EXPECT_EQ(harness->alert()->buttons, std::vector<std::string>{"OK"});
    harness->answer(1);
    EXPECT_FALSE(sv::screen().hud);
    ASSERT_TRUE(skipSpot());  // the way out
    tapPlayArea();
    ASSERT_TRUE(harness->alert());
    EXPECT_EQ(harness->alert()->title, "Skip recap");
    harness->answer(1);
    ASSERT_TRUE(sv::screen().hud);
    // Closing the error had begun the 4500 ms return of a film's end. The skip must cancel it, or
    // a second start would leave the screen busy here.
    advance(5500);
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_EQ(sv::state("starting"), "no");
}

// Closing the error goes on as the film's end: the film goes 3000 ms later and the screen starts
// 1500 ms after that, without a tap; the sound track stops with the failed film.
TEST_F(RecapTest, AFilmThatFailsGoesOnAsItsEndOnceTheErrorIsClosed) {
    // The missing case runs first, before the other case adds the film to the assets.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing film" : "decode error");
        if (harness) leave();
        if (missing) {
            newGame(false);
            advance(8000 + 1);
        } else {
            addAsset(kFilm);
            addAsset(kFilmSound);
            start("yes");
            // Long enough that the failure at 3000 ms falls in the middle of the film, well before
            // its own end.
            harness->videoLengths[kFilm] = 20000;
            enter();
            advance(8000 + 3000);
            harness->failVideo(3, "decode error");
        }
        ASSERT_TRUE(harness->alert());
        EXPECT_EQ(harness->alert()->title, "Error!");
        advance(500);
        const auto stops = harness->audioCallsOf("stop");
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.back().channel, kFilmChannel);
        advance(10000);  // the alert waits for the player
        EXPECT_FALSE(sv::screen().hud);
        harness->answer(1);
        EXPECT_DOUBLE_EQ(engine::audio().getVolume(0), 3);
        advance(2999);
        // The skip spot is checked because it is there in both cases, even when no film could be
        // opened.
        EXPECT_TRUE(skipSpot());
        advance(1);
        EXPECT_FALSE(skipSpot());
        advance(1499);
        EXPECT_FALSE(sv::screen().hud);
        advance(1);
        ASSERT_TRUE(sv::screen().hud);
        EXPECT_EQ(sv::state("scene"), "1");
        advance(5500);
        EXPECT_FALSE(sv::screen().busy);
        EXPECT_FALSE(harness->alert());
    }
}

// Six seeds, because one could give this track by chance: a plain shuffle of five would put it
// first six times running about once in 15625.
TEST_F(RecapTest, TheFirstTrackAfterTheRecapIsTheAtonalAmbience) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        if (harness) leave();
        addMusic();
        addAsset(kFilm);
        start("yes", seed);
        enter();
        advance(8000);
        tapPlayArea();
        harness->answer(1);
        const auto music = startsOn(audio::channels::kMusic);
        // Exactly one start, so no track began while the recap was playing.
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0], "music/AtonalAmbience1.mp3");
    }
}

// ---- video placement ---------------------------------------------------------------------------

class VideoPlacementTest : public ExtrasTest {
protected:
    // Never cleared within a test, so errors() is a running total that must grow by one with each
    // failure.
    std::vector<engine::VideoEvent> events;
    engine::Ref<engine::Video> place(const std::string& file, const engine::GroupRef& group) {
        return sv::attachVideoFromConstraintsToOuter(
            file, "film.mp3", {0.001, 1, 0.001, 1}, group, "film",
            [this](const engine::VideoEvent& e) { events.push_back(e); });
    }
    size_t errors() const {
        size_t n = 0;
        for (const auto& e : events) n += e.phase == engine::VideoEvent::Phase::Error;
        return n;
    }
};

TEST_F(VideoPlacementTest, TheFilmSoundFollowsTheSoundSettingWhenTheFilmStarts) {
    addAsset("a.mp4");
    addAsset("film.mp3");
    start();
    enter();
    // The volume is the setting over 150, so 75 gives 0.5. Changing it between two films of one
    // visit shows that it is read at each start.
    for (auto [setting, volume] : {std::pair{"75", 0.5}, {"0", 0.0}}) {
        set("soundVolume", setting);
        auto v = place("a.mp4", sv::screen().videoGroup);
        EXPECT_DOUBLE_EQ(engine::audio().getVolume(kFilmChannel), volume) << setting;
        // The group's field must point to the newest film, also when an earlier one is in the same
        // group.
        EXPECT_EQ(sv::screen().videoGroup->fields.object("film"), v);
        EXPECT_EQ(v->anchorX, 0);
        EXPECT_TRUE(engine::audio().isChannelPlaying(kFilmChannel));
    }
    // Two starts: with the setting at 0 the sound still plays, at volume 0.
    EXPECT_EQ(startsOn(kFilmChannel).size(), 2u);
}

TEST_F(VideoPlacementTest, EveryWayAFilmFailsReachesTheListenerAsAnError) {
    addAsset("a.mp4");
    start();
    enter();
    // A desktop never reads the documents copy.
    std::ofstream(documents / "docs_only.mp4") << "";
    place("docs_only.mp4", sv::screen().videoGroup);
    advance(1);
    EXPECT_EQ(errors(), 1u);
    // Again: every failing film is reported, not only the first.
    place("missing.mp4", sv::screen().videoGroup);
    advance(1);
    EXPECT_EQ(errors(), 2u);
    // A group that is gone: the film never starts, the caller still hears it.
    auto gone = engine::newGroup();
    gone->removeSelf();
    // Null is returned at once for a removed group, while the error still comes through the
    // listener a moment later, so a caller that waits for the event is not left hanging.
    EXPECT_FALSE(place("a.mp4", gone));
    advance(1);
    EXPECT_EQ(errors(), 3u);
    // A decoding error in the middle of a film.
    place("a.mp4", sv::screen().videoGroup);
    // Lets the film begin, so that the failure comes during playback and not on opening.
    advance(100);
    harness->failVideo(3, "decode error");
    ASSERT_EQ(errors(), 4u);
    EXPECT_EQ(events.back().code, 3);
    EXPECT_EQ(events.back().message, "decode error");
}

// The existence check only decides which message is logged; the film is tried from the documents
// either way, and a missing one fails through the listener.
TEST_F(VideoPlacementTest, OnAndroidTheFilmIsReadFromTheDocumentsEvenWhenMissing) {
    start();
    enter();
    engine::sys().platform = "android";
    std::ofstream(documents / "copied.mp4") << "";
    // The file is in the documents folder and was never added to the assets, so its start shows
    // which folder was read.
    place("copied.mp4", sv::screen().videoGroup);
    EXPECT_TRUE(consoleHas("FILE DOES EXIST (3.1)"));
    advance(1);
    EXPECT_EQ(errors(), 0u);
    EXPECT_EQ(harness->videoStarts.back(), "copied.mp4");

    place("not_copied.mp4", sv::screen().videoGroup);
    EXPECT_TRUE(consoleHas("FILE DOES NOT EXIST (3.1)"));
    advance(1);
    EXPECT_EQ(errors(), 1u);
    // The platform is set on the engine's shared system data, so it is put back by hand at the
    // end.
    engine::sys().platform = "linux";
}

}  // namespace
}  // namespace extras
