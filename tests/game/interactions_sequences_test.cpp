// The two cut-scene sequences on the virtual clock: the dream from the bed of 167 through both films
// and the dream scenes to winter, and the ending from the ignition of 234 through the film, the title
// card and the credits to the title screen. Also the handlers of 233 and 234, a failing film, and the
// cover that keeps every tap off the screen while the curtain is closing or closed; rows for the bed
// and the dream's moves by each key alone, and the closing card in every other language.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/music_controller.hpp"
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

constexpr double kFilmMs = 8000;

class SequenceTest : public HandlerTest {
protected:
    SequenceTest() { set("playthroughs", "1"); }  // no combine tooltip
    void withFilms() {
        for (const char* film : {"dream_seq_1.mp4", "dream_seq_2.mp4", "EndCinematic.mp4"}) {
            addAsset(film, "x");
            harness->videoLengths[film] = kFilmMs;
        }
    }
    static double alpha(const engine::ObjectRef& o) { return o ? o->alpha : -1; }
    static double curtain() { return sv::screen().curtain->alpha; }
    static bool hudHidden() {
        const auto& s = sv::screen();
        return s.cameraButton->alpha == 0 && s.inventoryButton->alpha == 0 && s.combineButton->alpha == 0;
    }
    static bool hudShown() {
        const auto& s = sv::screen();
        return s.cameraButton->alpha == 1 && s.inventoryButton->alpha == 1 && s.combineButton->alpha == 1;
    }
    static engine::ObjectRef film(const char* field) {
        const auto& vg = sv::screen().videoGroup;
        return vg ? sv::objectById(vg, field) : nullptr;
    }
    bool filmStarted(const std::string& file) const {
        const auto& v = harness->videoStarts;
        return !v.empty() && v.back() == file;
    }
    // The stage's top layers, bottom to top, as the screen's own layer names.
    static std::vector<std::string> topLayers() {
        const auto& s = sv::screen();
        std::vector<std::string> order;
        for (const auto& child : engine::stage().root()->children()) {
            if (child == s.curtain) order.push_back("curtain");
            if (child == s.hintOverlay) order.push_back("hints");
            if (child == s.hud) order.push_back("hud");
            if (child == s.videoGroup) order.push_back("video");
        }
        return order;
    }
    // Taps that would each do something on a shown screen reach nothing: the hint button, the home
    // button and a hot spot of the location.
    void expectTapsHeldOff(const char* hotSpot) {
        const auto& s = sv::screen();
        quiet();
        clearAudio();
        ASSERT_TRUE(tapOn("hintButtonClick"));
        EXPECT_FALSE(s.hintLock);
        ASSERT_TRUE(tapOn(hotSpot));
        EXPECT_EQ(mainText(), "|");
        EXPECT_TRUE(harness->audioCallsOf("start").empty());
    }
};

// ---- the dream -----------------------------------------------------------------------------------

TEST_F(SequenceTest, TheDreamRunsFromTheBedThroughBothFilmsToWinter) {
    withFilms();
    set("scene", "167");
    enter("167");
    auto& s = sv::screen();
    ASSERT_TRUE(tapOn("scene167Bed"));
    EXPECT_EQ(get("is_dreaming"), "yes");
    EXPECT_EQ(get("scene"), "d1");
    EXPECT_EQ(get("season"), "winter");
    EXPECT_TRUE(s.busy);
    EXPECT_FALSE(s.homeAllowed);
    EXPECT_FALSE(audio::MusicController::playlistOn());
    EXPECT_TRUE(sv::scene167Bed());  // a second tap during the fade: nothing more

    advance(2500);
    EXPECT_DOUBLE_EQ(curtain(), 1);
    advance(549);
    EXPECT_TRUE(s.busy);
    advance(2);
    EXPECT_FALSE(s.busy);  // 167 is gone; only the home-allowed flag holds the home button now
    EXPECT_EQ(sv::locationGroup(167), nullptr);
    EXPECT_FALSE(s.homeAllowed);

    advance(3948);
    EXPECT_TRUE(harness->videoStarts.empty());
    advance(1);
    EXPECT_TRUE(filmStarted("dream_seq_1.mp4"));
    EXPECT_TRUE(hudHidden());
    EXPECT_NE(film("intro_sleep"), nullptr);
    EXPECT_NE(sv::objectById(s.videoGroup, "videoBackground"), nullptr);
    EXPECT_EQ(topLayers().back(), "video");
    advance(500);
    EXPECT_NEAR(s.videoGroup->alpha, 0.5, 0.01);

    advance(kFilmMs - 500);  // E
    EXPECT_EQ(s.videoGroup, nullptr);
    EXPECT_NE(sv::locationGroup("d1"), nullptr);
    EXPECT_DOUBLE_EQ(sv::locationGroup("d1")->alpha, 1);
    EXPECT_FALSE(s.homeAllowed);
    advance(1500);
    EXPECT_DOUBLE_EQ(curtain(), 0);
    EXPECT_TRUE(s.homeAllowed);
    EXPECT_FALSE(s.busy);
    quiet();
    advance(2000);
    EXPECT_TRUE(saysText("one long, vivid dream"));
    EXPECT_EQ(s.backButton->alpha, 0);

    // d1 to d2 to d4: the arrow shows on the first move; the exit to d3 beneath d2's takes nothing.
    ASSERT_TRUE(tapOn("sleepScene1to2"));
    EXPECT_EQ(get("scene"), "d2");
    settle();
    EXPECT_EQ(s.backButton->alpha, 1);
    EXPECT_EQ(sv::locationGroup("d1"), nullptr);
    ASSERT_TRUE(tapOn("sleepScene2Door"));
    EXPECT_TRUE(saysText("maybe there's a key around here?"));
    ASSERT_TRUE(tapOn("sleepScene2to4"));
    EXPECT_EQ(get("scene"), "d4");
    EXPECT_FALSE(sv::sleepScene4Mirror());  // the move's fade: busy
    EXPECT_EQ(get("is_dreaming"), "yes");
    settle();

    ASSERT_TRUE(tapOn("sleepScene4Mirror"));
    EXPECT_EQ(get("is_dreaming"), "wakeup");
    EXPECT_EQ(get("scene"), "167");
    EXPECT_FALSE(s.homeAllowed);
    advance(3199);
    EXPECT_TRUE(hudHidden());
    advance(1);
    EXPECT_TRUE(filmStarted("dream_seq_2.mp4"));
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(s.backButton->alpha, 1);
    advance(551);
    EXPECT_EQ(sv::locationGroup("d4"), nullptr);
    EXPECT_TRUE(s.busy);  // d4's last teardown keeps it

    clearAudio();
    advance(kFilmMs - 551);  // E
    EXPECT_EQ(s.videoGroup, nullptr);
    EXPECT_NE(sv::locationGroup(167), nullptr);
    EXPECT_EQ(get("is_dreaming"), "no");
    EXPECT_TRUE(audio::MusicController::playlistOn());  // the music plays again
    advance(2499);
    EXPECT_TRUE(s.busy);
    advance(2);
    EXPECT_FALSE(s.busy);
    EXPECT_TRUE(s.homeAllowed);
    EXPECT_TRUE(saysText("terrible dream"));

    // Winter for good: the bed does nothing now.
    quiet();
    EXPECT_TRUE(sv::scene167Bed());
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(get("season"), "winter");
}

TEST_F(SequenceTest, TheBedSleepsOnlyInSummerAndWhileIdle) {
    set("season", "winter");
    enter("167");
    EXPECT_TRUE(sv::scene167Bed());
    EXPECT_FALSE(sv::screen().busy);
    EXPECT_EQ(get("is_dreaming"), "no");
    set("season", "summer");
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene167Bed());
    EXPECT_EQ(get("is_dreaming"), "no");
}

TEST_F(SequenceTest, TheCameraClosesAndTheBarGoesAwayBeforeTheFirstFilm) {
    enter("167");
    auto& s = sv::screen();
    sv::showHideInventoryStack();
    advance(300);
    ASSERT_TRUE(sv::inventory().getInventoryHidden());
    sv::scene167Bed();
    s.cameraOverlay->alpha = 1;  // opened under the closing curtain
    advance(2500);
    EXPECT_EQ(s.cameraOverlay->alpha, 0);
    advance(4500);
    EXPECT_FALSE(sv::inventory().getInventoryHidden());
}

// A film that fails, or cannot be opened at all, ends its step as the end of the film would: no black
// screen with the busy flag set for ever. Its sound track stops with it.
TEST_F(SequenceTest, AFailingFilmEndsItsStepAsIfItHadEnded) {
    addAsset("dream_seq_2.mp4", "x");  // the first film is missing
    addAsset("sounds/Scoring/DreamCinematic.mp3", "x");
    enter("167");
    auto& s = sv::screen();
    sv::scene167Bed();
    advance(7000);
    EXPECT_TRUE(filmStarted("dream_seq_1.mp4"));
    advance(1);
    EXPECT_NE(sv::locationGroup("d1"), nullptr);
    EXPECT_EQ(s.videoGroup, nullptr);
    advance(1500);
    EXPECT_DOUBLE_EQ(curtain(), 0);
    EXPECT_TRUE(s.homeAllowed);

    standAt("d4");
    sv::loadsSleepScene4();
    sv::sleepScene4Mirror();
    advance(3200 + 2000);
    ASSERT_TRUE(filmStarted("dream_seq_2.mp4"));
    clearAudio();
    harness->failVideo();
    const auto stops = harness->audioCallsOf("stop");
    EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [](const auto& c) { return c.channel == 16; }));
    EXPECT_NE(sv::locationGroup(167), nullptr);
    advance(2501);
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(get("is_dreaming"), "no");
}

TEST_F(SequenceTest, FilmEventsOtherThanTheEndAreIgnored) {
    withFilms();
    enter("167");
    sv::scene167Bed();
    advance(7000);
    sv::scene167IntroVideoListener({engine::VideoEvent::Phase::Ready, 0, {}});
    EXPECT_NE(film("intro_sleep"), nullptr);
    EXPECT_EQ(sv::locationGroup("d1"), nullptr);
}

// From the first fade to black no tap reaches the HUD, the hint button or a hot spot beneath the
// curtain, which lies above every layer; once the film is over and the curtain begins to lift, taps
// reach d1 through it, and only the home button waits for the end of the lift.
TEST_F(SequenceTest, TheDreamsCurtainHoldsOffEveryTapWhileBlackAndLetsThemThroughAsItLifts) {
    set("season", "summer");
    enter("167");
    sv::scene167Bed();
    advance(100);
    const auto layers = topLayers();
    EXPECT_EQ(layers.back(), "curtain");
    expectTapsHeldOff("scene167to168");
    advance(2400 + 4500 - 1);  // black, 167 gone, the film not yet started
    ASSERT_TRUE(tapOn("hintButtonClick"));
    EXPECT_FALSE(sv::screen().hintLock);
    advance(1 + 1);  // the missing film ends at once: the curtain begins to lift over d1
    advance(300);
    EXPECT_GT(curtain(), 0.7);
    EXPECT_FALSE(sv::screen().homeAllowed);
    ASSERT_TRUE(tapOn("sleepScene1to2"));
    EXPECT_EQ(get("scene"), "d2");
}

// A game saved anywhere in the dream resumes as saved: in the dream scene without music and HUD buttons
// (and without the back arrow in d1), or, once the mirror was tapped, awake in the winter cabin.
TEST_F(SequenceTest, AGameResumedInTheDreamResumesAsSaved) {
    struct Case {
        const char* scene;
        const char* dreaming;
        bool hudShown, arrowShown, music;
    };
    const Case cases[] = {
        {"d1", "yes", false, false, false},
        {"d3", "yes", false, true, false},
        {"167", "wakeup", true, true, true},
    };
    for (const char* track :
         {"AtonalAmbience1", "TonalAmbience1", "TonalAmbience2", "TonalAmbience3", "TonalAmbience4"})
        addAsset(std::string("music/") + track + ".mp3", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        set("is_dreaming", c.dreaming);
        set("season", "winter");
        clearAudio();
        enter(c.scene);
        const auto& s = sv::screen();
        EXPECT_NE(sv::locationGroup(c.scene), nullptr);
        EXPECT_EQ(s.cameraButton->alpha, c.hudShown ? 1 : 0);
        EXPECT_EQ(s.inventoryButton->alpha, c.hudShown ? 1 : 0);
        EXPECT_EQ(s.backButton->alpha, c.arrowShown ? 1 : 0);
        const auto starts = harness->audioCallsOf("start");
        EXPECT_EQ(std::any_of(starts.begin(), starts.end(), [](const auto& a) { return a.channel == 10; }),
                  c.music);
        EXPECT_TRUE(harness->videoStarts.empty());
        EXPECT_EQ(get("is_dreaming"), std::string(c.dreaming) == "wakeup" ? "no" : "yes");
        advance(500);
        EXPECT_EQ(saysText("terrible dream"), c.music);
        EXPECT_FALSE(saysText("vivid dream"));
        leave();
    }
}

// ---- locations 233 and 234 ---------------------------------------------------------------------

TEST_F(SequenceTest, TheFuelOpeningTakesTheJerrycanOnce) {
    enter("233");
    give("jerrycan_item");
    give("carkeys_item");
    ASSERT_TRUE(tapOn("scene233GasOpener"));
    EXPECT_TRUE(saysText("Now I just need gas"));
    EXPECT_TRUE(drop("carkeys_item", sv::scene233GasOpener));
    EXPECT_TRUE(saysRefusal());
    EXPECT_TRUE(holds("carkeys_item"));

    clearAudio();
    EXPECT_TRUE(drop("jerrycan_item", sv::scene233GasOpener));
    EXPECT_TRUE(played("PourFuel"));
    EXPECT_FALSE(holds("jerrycan_item"));
    EXPECT_EQ(get("cargasopener"), "fueled");
    EXPECT_TRUE(sv::gobackButtonClick());  // the fill line follows the player
    quiet();
    advance(2500);
    EXPECT_EQ(get("scene"), "232");
    EXPECT_TRUE(saysText("fill the car part of the way"));

    sv::scene232to233();
    settle();
    EXPECT_TRUE(drop("carkeys_item", sv::scene233GasOpener));
    EXPECT_TRUE(saysText("enough fuel now"));
    EXPECT_TRUE(holds("carkeys_item"));
}

TEST_F(SequenceTest, TheGloveBoxOpensOnceAndTheGarageDoorSpeaksOnlyWhileShut) {
    enter("234");
    clearAudio();
    ASSERT_TRUE(tapOn("scene234GloveBox"));
    EXPECT_TRUE(played("glove_compartment_open"));
    EXPECT_EQ(get("carglovebox"), "open");
    EXPECT_FALSE(shows(234, "scene234_glovebox"));
    quiet();
    EXPECT_TRUE(sv::scene234GloveBox());
    EXPECT_TRUE(saysText("glove compartment is empty"));

    quiet();
    EXPECT_TRUE(sv::scene234GarageDoor());
    EXPECT_TRUE(saysText("open the garage door..."));
    set("garagedoor", "open");
    quiet();
    EXPECT_TRUE(sv::scene234GarageDoor());
    EXPECT_EQ(mainText(), "|");
}

TEST_F(SequenceTest, TheIgnitionWantsTheGarageDoorFirstThenFuel) {
    struct Case {
        const char* garagedoor;
        const char* cargasopener;
        const char* line;
    };
    const Case cases[] = {
        {"closed", "closed", "open the garage door before starting"},
        {"closed", "fueled", "open the garage door before starting"},
        {"open", "closed", "out of gas"},
        {"open", "open", "out of gas"},
    };
    enter("234");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.garagedoor) + " " + c.cargasopener);
        set("garagedoor", c.garagedoor);
        set("cargasopener", c.cargasopener);
        quiet();
        EXPECT_TRUE(sv::scene234StartCar());
        EXPECT_TRUE(saysText(c.line));
        EXPECT_FALSE(sv::screen().busy);
        EXPECT_EQ(get("shouldreset"), "no");
    }
    // During the fade after entering, the ignition says nothing.
    set("cargasopener", "fueled");
    sv::screen().busy = true;
    quiet();
    EXPECT_TRUE(sv::scene234StartCar());
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(get("shouldreset"), "no");
}

// ---- the ending ----------------------------------------------------------------------------------

TEST_F(SequenceTest, TheEndingRunsFromTheIgnitionToTheTitleScreenWhichCountsTheGame) {
    withFilms();
    set("garagedoor", "open");
    set("cargasopener", "fueled");
    enter("234");
    auto& s = sv::screen();
    clearAudio();
    ASSERT_TRUE(tapOn("scene234StartCar"));
    EXPECT_EQ(get("shouldreset"), "yes");
    EXPECT_EQ(fileCopy()["shouldreset"], "yes");
    EXPECT_TRUE(s.busy);
    EXPECT_EQ(topLayers().back(), "curtain");
    advance(100);
    expectTapsHeldOff("scene234GloveBox");  // it would answer otherwise: it tests no busy flag
    EXPECT_EQ(get("carglovebox"), "closed");
    advance(3400);
    EXPECT_DOUBLE_EQ(curtain(), 1);

    advance(2499);
    EXPECT_TRUE(harness->videoStarts.empty());
    advance(1);
    EXPECT_TRUE(filmStarted("EndCinematic.mp4"));
    EXPECT_EQ(topLayers().back(), "video");
    harness->tap(400, 250);  // the film cannot be skipped
    EXPECT_NE(film("endVideo"), nullptr);

    advance(kFilmMs);  // E
    EXPECT_EQ(s.videoGroup, nullptr);
    const auto card = std::dynamic_pointer_cast<engine::Text>(s.curtain->fields.object("closing_card"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text(), "To Be Concluded...");
    advance(1500);
    EXPECT_DOUBLE_EQ(card->alpha, 1);
    advance(4500 + 2000);
    EXPECT_DOUBLE_EQ(card->alpha, 0);
    advance(2499);
    EXPECT_EQ(s.curtain->fields.object("end_button"), nullptr);
    advance(1);
    ASSERT_NE(s.curtain->fields.object("end_button"), nullptr);

    harness->tap(400, 250);  // the credits' own tap zone closes them
    EXPECT_FALSE(s.busy);
    advance(1500);  // the home button's curtain, then the title screen
    advance(1000);
    EXPECT_FALSE(sv::screenExists());
    EXPECT_EQ(get("playthroughs"), "2");
    EXPECT_EQ(get("shouldreset"), "no");
    EXPECT_EQ(get("scene"), "1");
}

TEST_F(SequenceTest, TheClosingCardSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"english", "To Be Concluded..."}, {"klingon", "To Be Concluded..."}, {"french", "À suivre..."},
        {"portuguese", "Continua..."},     {"italian", "Continua..."},        {"japanese", "つづく..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        set("language", c.language);
        enter("234");
        sv::showToBeContinuedLabel();
        const auto card =
            std::dynamic_pointer_cast<engine::Text>(sv::screen().curtain->fields.object("closing_card"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->text(), c.text);
        leave();
    }
}

TEST_F(SequenceTest, AFailingEndFilmStillLeadsToTheTitleCard) {
    set("garagedoor", "open");
    set("cargasopener", "fueled");
    enter("234");
    sv::scene234StartCar();
    advance(6000 + 1);  // no film: it fails at once
    EXPECT_EQ(sv::screen().videoGroup, nullptr);
    EXPECT_NE(sv::screen().curtain->fields.object("closing_card"), nullptr);
    advance(10500);
    EXPECT_NE(sv::screen().curtain->fields.object("end_button"), nullptr);
}

// ---- each key alone ------------------------------------------------------------------------------

class SequenceRowsTest : public RowTest {};

// The bed sleeps only in summer, while idle and not yet dreaming, and uses the tap up in every case;
// the dream's moves and the mirror wait for the busy flag.
const Row kDreamRows[] = {
    {"167", "season=winter", nullptr, sv::scene167Bed, Tap::Uses, "",
     "is_dreaming=no scene=167 season=winter"},
    {"167", "season=summer busy", nullptr, sv::scene167Bed, Tap::Uses, "",
     "is_dreaming=no scene=167 season=summer"},
    {"167", "season=summer is_dreaming=yes", nullptr, sv::scene167Bed, Tap::Uses, "",
     "is_dreaming=yes scene=167 season=summer"},
    {"d1", "season=winter is_dreaming=yes busy", nullptr, sv::sleepScene1to2, Tap::Passes, "", "scene=d1"},
    {"d1", "season=winter is_dreaming=yes", nullptr, sv::sleepScene1to2, Tap::Passes, {}, "scene=d2"},
    {"d1", "season=winter is_dreaming=yes busy", nullptr, sv::sleepScene1to3, Tap::Passes, "", "scene=d1"},
    {"d1", "season=winter is_dreaming=yes", nullptr, sv::sleepScene1to3, Tap::Passes, {}, "scene=d3"},
    {"d2", "season=winter is_dreaming=yes busy", nullptr, sv::sleepScene2to4, Tap::Passes, "", "scene=d2"},
    {"d2", "season=winter is_dreaming=yes", nullptr, sv::sleepScene2to4, Tap::Passes, {}, "scene=d4"},
    {"d4", "season=winter is_dreaming=yes busy", nullptr, sv::sleepScene4Mirror, Tap::Passes, "",
     "scene=d4 is_dreaming=yes"},
};

TEST_F(SequenceRowsTest, TheDreamsHandlersAnswerEachKeyAlone) { expectRows(kDreamRows); }

// Only English (and an unknown language) says the story is concluded; each other language says it goes
// on in its own words, only Portuguese and Italian sharing theirs.
TEST_F(SequenceTest, EveryOtherLanguagesClosingCardSaysToBeContinuedInItsOwnWords) {
    const char* const others[] = {"french",  "russian",    "german",  "chinese",
                                  "spanish", "portuguese", "italian", "japanese"};
    std::vector<std::string> texts;
    for (const char* language : others) {
        SCOPED_TRACE(language);
        set("language", language);
        enter("234");
        sv::showToBeContinuedLabel();
        const auto card =
            std::dynamic_pointer_cast<engine::Text>(sv::screen().curtain->fields.object("closing_card"));
        ASSERT_NE(card, nullptr);
        const std::string text = card->text();
        EXPECT_NE(text, "To Be Concluded...");
        EXPECT_TRUE(text.size() > 3 && text.ends_with("...")) << text;
        texts.push_back(text);
        leave();
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const bool shared = std::string(others[i]) == "portuguese" && std::string(others[j]) == "italian";
            EXPECT_EQ(texts[i] == texts[j], shared) << others[i] << " and " << others[j];
        }
    }
}

}  // namespace
}  // namespace handlertest
