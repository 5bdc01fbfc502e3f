// The in-game screen on the virtual clock: start-up paths and layers, the HUD's first-playthrough
// tooltip, spoken lines with their timing and byte thresholds, and what leaving the screen ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music_controller.hpp"
#include "audio/sound_controller.hpp"
#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview_fixture.hpp"
#include "vesk/vesk.hpp"

namespace {

namespace sv = screenview;

// The headless engine with a fresh game state (a started game in location 1) and the screen's scene.
using ScreenFrameTest = screenview_testing::ScreenFrameFixture;

// ---- start-up ----------------------------------------------------------------------------------

TEST_F(ScreenFrameTest, LayersStandInTheirOrderAfterStartUp) {
    enter();
    auto& s = sv::screen();
    const auto& root = engine::stage().root()->children();
    const std::vector<engine::ObjectRef> expected = {engine::scenes().find(sv::kSceneName)->view(),
                                                     s.locationLayer,
                                                     s.videoGroup,
                                                     s.hud,
                                                     s.combineLayer,
                                                     s.inventoryLayer,
                                                     s.itemLabel.group,
                                                     s.brightness,
                                                     s.cameraOverlay,
                                                     s.mainLabel.group,
                                                     s.curtain,
                                                     s.hintOverlay};
    // The size is asserted before the loop, because a missing layer would otherwise make root[i]
    // read past the end; an extra layer fails here as well.
    ASSERT_EQ(root.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(root[i], expected[i]) << "layer " << i;
    EXPECT_EQ(s.backdrop->id, "main_black_background");
    // Both overlays hold their place in the stack from the start but are fully transparent, so
    // nothing has to be inserted between the other layers later.
    EXPECT_EQ(s.cameraOverlay->alpha, 0);
    EXPECT_EQ(s.hintOverlay->alpha, 0);
    EXPECT_TRUE(vesk::core().data().isAutosaveEnabled());
}

TEST_F(ScreenFrameTest, CurtainFadesFromOneSecondAndTheBusyFlagClearsAtTwo) {
    enter();
    auto& s = sv::screen();
    EXPECT_TRUE(s.busy);
    // The curtain waits at full alpha for 1000 ms and then fades for 1000 ms, so 1500 ms is its
    // midpoint at about 0.5.
    advance(1000);
    EXPECT_EQ(s.curtain->alpha, 1);
    advance(500);
    EXPECT_NEAR(s.curtain->alpha, 0.5, 0.01);
    // 1000 + 500 + 499 = 1999 ms, the last moment at which the screen is still busy; the next
    // millisecond completes the fade and clears the flag.
    advance(499);
    EXPECT_TRUE(s.busy);
    advance(1);
    EXPECT_FALSE(s.busy);
    EXPECT_EQ(s.curtain->alpha, 0);
    // The finished curtain is transparent but stays on the stage, so the layer order holds after
    // the fade too.
    EXPECT_FALSE(s.curtain->isRemoved());
}

TEST_F(ScreenFrameTest, NewGamePathLeavesTheStartToTheRecapWhichEndsWithALongFade) {
    set("starting", "yes");
    enter();
    // On the normal path the busy flag would still be set at 1999 ms, so finding it clear here
    // shows that the path has not begun, rather than that it has already finished.
    advance(1999);
    EXPECT_FALSE(sv::screen().hud);  // nothing of the normal path before the recap
    EXPECT_FALSE(sv::screen().busy);
    // The recap's end: the normal path with the 4500 ms curtain fade.
    set("starting", "no");
    // The test calls init itself in place of the recap's end; its argument replaces the usual 1000
    // ms of curtain fade.
    sv::init(4500);
    ASSERT_TRUE(sv::screen().hud);
    EXPECT_TRUE(sv::screen().busy);
    // The 1000 ms wait before the fade is unchanged, so the flag clears at 1000 + 4500 = 5500 ms
    // and is still set at 5499.
    advance(1000 + 4499);
    EXPECT_TRUE(sv::screen().busy);
    advance(1);
    EXPECT_FALSE(sv::screen().busy);
}

// With the music files there, so that a track could start: the waking start plays one, the dreaming
// start none.
TEST_F(ScreenFrameTest, DreamingStartHidesTheThreeButtonsAndStartsNoMusic) {
    for (const auto& track : audio::kMusicTracks) addAsset(track.file, "x");
    for (const bool dreaming : {false, true}) {
        SCOPED_TRACE(dreaming ? "dreaming" : "awake");
        set("is_dreaming", dreaming ? "yes" : "no");
        // The log is emptied on each pass, so that the dreaming pass does not count the music
        // start of the waking one.
        harness->audioCalls.clear();
        enter();
        advance(3000);
        int musicStarts = 0;
        // The comparison adds 1 for a start on the music channel and 0 for the others, so loops
        // and effects that start with the screen do not count.
        for (const auto& c : harness->audioCallsOf("start")) musicStarts += c.channel == audio::channels::kMusic;
        EXPECT_EQ(musicStarts, dreaming ? 0 : 1);
        auto& s = sv::screen();
        // This is the alpha expected of the camera and inventory buttons: 0 when dreaming, 1 when
        // awake. The home button stays visible in both cases.
        const double hidden = dreaming ? 0 : 1;
        EXPECT_EQ(s.cameraButton->alpha, hidden);
        EXPECT_EQ(s.inventoryButton->alpha, hidden);
        EXPECT_EQ(s.homeButton->alpha, 1);
        if (dreaming) {
            EXPECT_EQ(s.combineButton->alpha, 0);
        }
        // The screen is left at the end of each pass, so that the next enter() runs the start-up
        // again with the other value of is_dreaming.
        leave();
    }
}

TEST_F(ScreenFrameTest, HardDifficultyHasNoHintButton) {
    set("difficulty", "hard");
    enter();
    // On hard the hint button is not created at all, so its reference is empty; code that uses it
    // has to test it first.
    EXPECT_FALSE(sv::screen().hintButton);
    EXPECT_TRUE(sv::screen().cameraButton);
    EXPECT_TRUE(sv::screen().backButton);
}

TEST_F(ScreenFrameTest, StartUpFreesALeftoverInventoryLock) {
    set("canhideinventory", "no");
    enter();
    // The lock is released during entry itself, without the clock moving. A "no" left over from an
    // earlier visit would otherwise keep the inventory button ignoring clicks.
    EXPECT_EQ(sv::state("canhideinventory"), "yes");
}

TEST_F(ScreenFrameTest, BackArrowFadesOutInLocationOne) {
    enter();
    // At 450 ms the curtain is still opaque, as its own fade starts at 1000 ms, so the arrow has
    // gone before the location can be seen.
    advance(450);
    EXPECT_EQ(sv::screen().backButton->alpha, 0);
}

TEST_F(ScreenFrameTest, HudButtonsFollowTheAspect) {
    // 2.0: the home button is W / ((2.0 + 1.5075) / 0.2825) wide, right edge at W / 1.04.
    harness.reset();
    // The engine started by the fixture is replaced by one of 1600 by 800 pixels, which gives the
    // aspect 2.0. The state values and the scene registration are then made again for the new
    // engine.
    engine::EngineConfig config;
    config.assets = assets;
    config.documents = documents;
    config.placeholderArt = true;
    config.pixelWidth = 1600;
    config.pixelHeight = 800;
    harness.emplace(config);
    for (auto [k, v] : {std::pair{"starting", "no"}, {"soundVolume", "75"}, {"musicVolume", "50"}}) set(k, v);
    sv::registerScene();
    enter();
    const auto& L = sv::screen().layout;
    ASSERT_DOUBLE_EQ(L.aspect, 2.0);
    const auto b = sv::screen().homeButton->contentBounds();
    // The divisor is 3.5075 / 0.2825, about 12.42, so the button takes roughly 8 % of the width,
    // and its right edge lies at about 96 % of it.
    EXPECT_NEAR(b.width(), L.W / ((2.0 + 1.5075) / 0.2825), 1e-6);
    EXPECT_NEAR(b.xMax, L.W / 1.04, 1e-6);
}

// ---- leaving -----------------------------------------------------------------------------------

TEST_F(ScreenFrameTest, LeavingEndsTheScreensTimersAndEntryStartsAfresh) {
    enter();
    advance(2000);
    // Leaving is flagged first, then a label fade and a 100 ms timer are started, so both are
    // still pending when the screen goes away.
    sv::screen().leaving = true;
    sv::animateMainLabel({"Bye"}, 3000);
    sv::after(100, [] { sv::setState("late_write", "yes"); });
    leave();
    EXPECT_FALSE(sv::screenExists());
    // Ten seconds are well past both the label's time and the 100 ms timer, so a timer that
    // outlived the screen would have written late_write by now.
    advance(10000);
    EXPECT_EQ(sv::state("late_write"), "");

    enter();
    auto& s = sv::screen();
    // The flags must come from the new entry and not from the old visit, which ended with leaving
    // set to true and busy cleared.
    EXPECT_TRUE(s.busy);
    EXPECT_TRUE(s.homeAllowed);
    EXPECT_FALSE(s.leaving);
    // The sound bank keeps what it loaded on the first entry: no second load of a present file.
    size_t riverLoads = 0;
    // The call log is not cleared between the two entries, so the count covers both of them.
    for (const auto& c : harness->audioCallsOf("load")) riverLoads += c.file == "sounds/RiverLoop.mp3";
    EXPECT_EQ(riverLoads, 1u);
}

TEST_F(ScreenFrameTest, ALoopFadeStartedWhileLeavingStillStopsItsChannel) {
    enter();
    sv::sounds().playLoopSound("RiverLoop");
    // The channel must be playing first, or the check at the end would pass without a stop having
    // happened.
    ASSERT_TRUE(engine::audio().isChannelPlaying(audio::channels::kLoop));
    // The fade is begun just before the screen is left. Unlike the screen's own timers it has to
    // run to its end, or the loop would go on sounding after the screen has gone.
    sv::sounds().cancelLoopSoundWithFade();
    leave();
    advance(500);
    EXPECT_FALSE(engine::audio().isChannelPlaying(audio::channels::kLoop));
}

// ---- HUD: inventory button and combine tooltip -------------------------------------------------

TEST_F(ScreenFrameTest, FirstPlaythroughTakeItemLocksTheButtonUntilTheTooltipShows) {
    enter();
    advance(2000);
    auto& s = sv::screen();
    sv::takeItem("wrench", "yes", {"A wrench."}, "wrench_item", 2000);
    EXPECT_EQ(sv::state("canhideinventory"), "no");
    EXPECT_EQ(sv::state("wrench"), "yes");
    EXPECT_EQ(s.combineButton->alpha, 1);  // shown above the inventory button at once
    EXPECT_TRUE(s.inventory->getInventoryHidden());
    sv::inventoryButtonClick();  // ignored while locked
    EXPECT_TRUE(s.inventory->getInventoryHidden());
    // The tooltip comes 700 ms after the item is taken: it is absent at 699 ms and present one
    // millisecond later. The lock is released at that same moment, so the button is dead for
    // exactly this wait.
    advance(699);
    EXPECT_FALSE(s.hud->fields.has("combine_tt_text"));
    advance(1);
    EXPECT_TRUE(s.hud->fields.has("combine_tt_text"));
    EXPECT_EQ(sv::state("hasseencombine"), "yes");
    EXPECT_EQ(sv::state("canhideinventory"), "yes");
    // The inventory button now closes the bar and dismisses the tooltip.
    sv::inventoryButtonClick();
    // The same call that had no effect under the lock now gets through, and the hidden flag reads
    // false.
    EXPECT_FALSE(s.inventory->getInventoryHidden());
    advance(500);
    // Once the dismissal is over, the text and the transition marker must both be gone from the
    // HUD's fields.
    EXPECT_FALSE(s.hud->fields.has("combine_tt_text"));
    EXPECT_FALSE(s.hud->fields.has("combine_transitioning"));
}

// With the fallback font the tooltip's text is wider than the art's own font: it is made smaller until
// it fits the bubble below its closing corner, in every language.
TEST_F(ScreenFrameTest, TheCombineTooltipsTextFitsItsBubble) {
    for (const char* language :
         {"english", "french", "russian", "german", "chinese", "spanish", "portuguese", "italian", "japanese"}) {
        SCOPED_TRACE(language);
        set("language", language);
        enter();
        advance(2000);
        // The tooltip is asked for directly, so the test needs neither an item nor the 700 ms
        // wait.
        sv::showCombineTooltip();
        auto& hud = *sv::screen().hud;
        const auto bubble = hud.fields.object("combine_tt");
        const auto text = hud.fields.object<engine::Text>("combine_tt_text");
        // Both objects are dereferenced below, so the test stops here if either is missing.
        ASSERT_TRUE(bubble && text);
        const engine::Bounds b = bubble->contentBounds(), t = text->contentBounds();
        EXPECT_GE(t.xMin, b.xMin);
        EXPECT_LE(t.xMax, b.xMax);
        // The text has to stay in the lower three quarters of the bubble. For a bubble from y 0 to
        // 100 it may start at 25 at the earliest, with 0.01 allowed for rounding.
        EXPECT_GE(t.yMin, b.yMax - 0.75 * b.height() - 0.01);
        EXPECT_LE(t.yMax, b.yMax);
        // Text shrunk to nothing would pass the four bounds checks, so a positive size is required
        // too.
        EXPECT_GT(text->options().fontSize, 0);
        leave();
    }
}

TEST_F(ScreenFrameTest, LaterPlaythroughNeverLocksTheInventoryButton) {
    set("playthroughs", "1");
    enter();
    advance(2000);
    sv::takeItem("wrench", "yes", {"A wrench."}, "wrench_item", 2000);
    EXPECT_EQ(sv::state("canhideinventory"), "yes");
    // This is longer than the 700 ms after which a first playthrough shows the tooltip, so its
    // absence is not just a matter of waiting.
    advance(1000);
    EXPECT_FALSE(sv::screen().hud->fields.has("combine_tt"));
}

TEST_F(ScreenFrameTest, CombineButtonFollowsTheBarWithItsDelays) {
    enter();
    advance(2000);
    set("hasseencombine", "yes");
    auto& s = sv::screen();
    // The resting height is kept, because the button moves up as the bar opens and y grows
    // downwards.
    const double closedY = s.combineButton->y;
    sv::showHideInventoryStack();  // open
    // The button appears 10 ms after the bar starts to open, so it is still transparent at 9 ms.
    advance(9);
    EXPECT_EQ(s.combineButton->alpha, 0);
    advance(1);
    EXPECT_EQ(s.combineButton->alpha, 1);
    advance(240);
    EXPECT_LT(s.combineButton->y, closedY);
    sv::showHideInventoryStack();  // close: hidden after 230 ms
    advance(100);
    sv::showHideInventoryStack();  // open again before the hide: the pending hide is cancelled
    // 400 ms have passed since the close, well beyond its 230 ms; had the pending hide survived
    // the reopening, the button would now be transparent.
    advance(300);
    EXPECT_EQ(s.combineButton->alpha, 1);
}

// ---- spoken lines ------------------------------------------------------------------------------

TEST_F(ScreenFrameTest, ALineStaysOnePointTwoTimesItsTimeThenFades) {
    enter();
    sv::animateMainLabel({"Hello"}, 3000);
    EXPECT_EQ(mainText(), " Hello |");
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    // 3000 ms times 1.2 is 3600 ms at the full 0.88. The fade then takes 550 ms, so 275 ms later
    // the alpha is half of that, 0.44.
    advance(3600);
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    advance(275);
    EXPECT_NEAR(mainAlpha(), 0.44, 0.01);
    advance(275);
    EXPECT_EQ(mainAlpha(), 0);
    EXPECT_EQ(mainText(), " Hello |");  // the text stays, invisible
}

TEST_F(ScreenFrameTest, ANewLineReplacesTheOldOneAtOnceAndKeepsItsOwnTime) {
    enter();
    advance(15000);  // the start-up and its opening line are over
    // While the first line still shows: the first line's own fade (its time times the label factor)
    // must not touch the second, which fades only after its own, longer time.
    const double factor = sv::screen().labelTimeFactor;
    sv::animateMainLabel({"First"}, 3000);
    advance(1000);
    sv::animateMainLabel({"Long second"}, 5000);
    EXPECT_EQ(mainText(), " Long second |");
    // By now the first line's own fade, due factor times 3000 ms after it was shown, would have
    // begun and ended. Full alpha one millisecond before the second line's end shows that the old
    // fade was dropped.
    advance(factor * 5000 - 1);
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    // One millisecond ends the display time and 550 ms complete the fade.
    advance(551);
    EXPECT_EQ(mainAlpha(), 0);

    sv::animateMainLabel({"First"}, 3000);
    // The first line starts fading at 3600 ms, so at 3700 it is 100 ms into its 550 ms fade. The
    // new line must bring the alpha back to 0.88 and stop that fade.
    advance(3700);  // the first line is fading
    sv::animateMainLabel({"Second"}, 1000);
    EXPECT_EQ(mainText(), " Second |");
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    // 1000 ms times 1.2 gives 1200 ms, so 1199 is the last millisecond checked before the fade.
    advance(1199);
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    advance(551);
    EXPECT_EQ(mainAlpha(), 0);
}

TEST_F(ScreenFrameTest, AMissingOrTextualTimeCountsAsFourSeconds) {
    enter();
    sv::animateMainLabel({"Text"}, "3000");
    EXPECT_TRUE(consoleHas("ERROR: delay_time is a stirng!"));
    // The text "3000" is not read as a number: the default of 4000 ms times 1.2 gives 4800. Had it
    // counted as 3000, the line would have vanished by 4150 ms.
    advance(4800);
    EXPECT_DOUBLE_EQ(mainAlpha(), 0.88);
    advance(1);
    EXPECT_LT(mainAlpha(), 0.88);
    // Here no time is passed at all, which reports a message of its own.
    sv::animateMainLabel(sv::TextSet{"Absent"});
    EXPECT_TRUE(consoleHas("ERROR: delay_time is nil for animatemainlabel!"));
}

TEST_F(ScreenFrameTest, LongTextsGoToTheSmallLineByTheLanguagesByteThreshold) {
    struct Case {
        const char* language;
        size_t threshold;
    };
    // The thresholds count bytes, not characters. A language without a limit of its own, such as
    // "klingon", uses 100 like English.
    const Case cases[] = {{"english", 100}, {"french", 95},   {"russian", 165}, {"german", 100},
                          {"chinese", 85},  {"japanese", 85}, {"spanish", 100}, {"portuguese", 100},
                          {"italian", 100}, {"klingon", 100}};
    enter();
    for (const auto& c : cases) {
        set("language", c.language);
        // A text of exactly the threshold still goes to the large line; one byte more sends it to
        // the small one.
        for (size_t bytes : {c.threshold, c.threshold + 1}) {
            const std::string text(bytes, 'a');
            const char* p = text.c_str();
            // The same text fills all nine languages, so the length under test is the same
            // whichever one is picked.
            sv::animateMainLabel({p, p, p, p, p, p, p, p, p}, 1000);
            // An empty large line means that the text went to the small one.
            const bool small = sv::screen().mainLabel.line->text().empty();
            EXPECT_EQ(small, bytes > c.threshold) << c.language << " " << bytes;
        }
    }
    set("language", "chinese");
    // Each of these characters takes three bytes in UTF-8, so 29 of them make 87 bytes. That is
    // over the Chinese limit of 85 although the character count is far below it.
    const std::string zh29 = [] {
        std::string s;
        for (int i = 0; i < 29; ++i) s += "字";
        return s;
    }();
    sv::animateMainLabel({"x", "x", "x", "x", zh29.c_str()}, 1000);
    EXPECT_EQ(sv::screen().mainLabel.smallLine->text(), " " + zh29 + " ");
}

TEST_F(ScreenFrameTest, AMissingTranslationShowsTheEnglishText) {
    enter();
    set("language", "german");
    // German has no entry here, which is different from an empty one: a missing entry falls back
    // to English.
    sv::animateMainLabel({"Only English"}, 1000);
    EXPECT_EQ(mainText(), " Only English |");
    sv::animateMainLabel({"en", "fr", "ru", "", "zh"}, 1000);  // deliberately empty stays empty
    EXPECT_EQ(mainText(), "  |");
    set("language", "welsh");
    // A stored language the game does not know also takes the English text, even though other
    // translations are present.
    sv::animateMainLabel({"en", "fr"}, 1000);
    EXPECT_EQ(mainText(), " en |");
}

TEST_F(ScreenFrameTest, RefusalLinesAreTheSixLinesWithTheirTimes) {
    enter();
    const auto& lines = sv::refusalLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].ms, i == 4 ? 2800 : 2400);
        // The raw entry is checked because the normal lookup would hide a missing translation
        // behind the English text.
        for (int l = 0; l < sv::kLanguageCount; ++l) EXPECT_NE(lines[i].text.raw(sv::Language(l)), nullptr);
    }
    std::vector<bool> seen(lines.size());
    // The line is drawn anew on each call. If six lines are equally likely, the chance that 200
    // draws miss a given one is (5/6)^200, about 1 in 10^16.
    for (int n = 0; n < 200; ++n) {
        sv::setItemLabelForBadUsage();
        const std::string shown = sv::screen().mainLabel.line->text();
        for (size_t i = 0; i < lines.size(); ++i)
            seen[i] = seen[i] || shown == " " + std::string(lines[i].text.en) + " ";
    }
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(seen[i]) << i;
}

TEST_F(ScreenFrameTest, ItemLabelShowsAndHides) {
    enter();
    auto& s = sv::screen();
    sv::resetItemLabel("Wrench");
    EXPECT_DOUBLE_EQ(s.itemLabel.group->alpha, 0.85);
    EXPECT_EQ(s.itemLabel.line->text(), "Wrench");
    // The name is set by hand, so that the test can see when the fade clears it.
    s.selectedItemName = "wrench_item.png";
    sv::hideItemLabelFade();
    // The selection survives the whole 200 ms fade and is cleared together with the text at its
    // end, not when the hiding starts.
    advance(199);
    EXPECT_EQ(s.selectedItemName, "wrench_item.png");
    advance(1);
    EXPECT_EQ(s.itemLabel.group->alpha, 0);
    EXPECT_EQ(s.itemLabel.line->text(), "");
    EXPECT_EQ(s.selectedItemName, "");
}

}  // namespace
