// The title screen's pages and controls driven by taps: page changes and the page guard, the
// settings controls, Start, Continue, Reset Game, the rating prompt and the links.
#include "homeview_fixture.hpp"

namespace homeview::testing {
namespace {

// Helpers for taps across several pages. A page that isn't open stands at alpha 0, where the
// fixture's shows() skips it, so the tests read such pages with textsOf() and has(), and open
// pages with shows().
class Pages : public TitleTest {
protected:
    // Every text of a group, shown or not.
    static std::vector<std::string> textsOf(const engine::GroupRef& g) {
        // Walks the children depth first and, unlike collectTexts, never looks at isVisible or
        // alpha. Subgroups are searched by recursion, and their texts are appended where the
        // subgroup stands among its siblings.
        std::vector<std::string> out;
        for (const auto& c : g->children()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(c)) out.push_back(t->text());
            if (auto sub = std::dynamic_pointer_cast<engine::Group>(c)) {
                const auto more = textsOf(sub);
                out.insert(out.end(), more.begin(), more.end());
            }
        }
        return out;
    }
    // Compares the whole string, so the spaces around a label such as " Settings " count.
    static bool has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // Taps the handlers in the given order, so each must belong to a control that takes taps once
    // the one before has finished. The 600 ms after each tap cover both page fades; two handlers
    // therefore take 1200 ms. A failed ASSERT leaves this helper but not the test that called it.
    void openPage(std::initializer_list<const char*> handlers) {
        for (const char* h : handlers) {
            ASSERT_TRUE(tap(h)) << h;
            harness->advance(600);
        }
    }
    // A finished game, then the title screen up to just before its rating prompt.
    void buildAfterFinishedGame() {
        // Repeats the steps of enterTitle instead of calling it, because enterTitle advances a
        // full 1000 ms and the rating prompt would already be up. The "shouldreset" mark is set
        // after resetData and resetGame, so neither can overwrite it, and before the scene is
        // entered.
        startEngine();
        data().enableAutosave();
        resetData();
        resetGame();
        data().set("shouldreset", "yes");
        homeview::registerScene();
        screenview::registerScene();
        engine::scenes().gotoScene("homeview");
        // One millisecond short of the moment the prompt appears: a test adds advance(1) to reach
        // 1000 ms, and can change the device or check for silence before that.
        harness->advance(999);
    }
};

TEST_F(Pages, NewGameStartsThroughTheDifficultyPage) {
    // The music file has to be in place before enterTitle, which starts the engine and enters the
    // scene that plays it.
    fs::create_directories(assets / "music");
    writeFile(assets / "music" / "HomescreenConcept.mp3", "mp3");
    enterTitle();
    const auto starts = harness->audioCallsOf("start");
    ASSERT_EQ(starts.size(), 1u);  // the title music, once, not looping
    EXPECT_EQ(starts[0].channel, kTitleMusicChannel);
    EXPECT_DOUBLE_EQ(starts[0].value, 0);
    ASSERT_TRUE(shows(" Start "));
    openPage({"startGameAction"});
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 0);
    EXPECT_DOUBLE_EQ(home()->difficultyPage->alpha, 1);
    EXPECT_TRUE(shows("• Hints enabled\n• Help with puzzles"));

    // No time is advanced between this tap and the checks below, so the stored value, the file,
    // the label colours and the description must all have changed within the tap itself.
    ASSERT_TRUE(tap("tapSegment2"));
    EXPECT_EQ(text("difficulty"), "hard");
    EXPECT_EQ(fileCopy()["difficulty"], "hard");  // saved before the game starts
    auto hard = home()->difficultyPage->fields.object("segment2text");
    ASSERT_TRUE(hard);
    EXPECT_DOUBLE_EQ(hard->fill.r, 0);
    EXPECT_DOUBLE_EQ(hard->fill.a, 0.95);
    EXPECT_TRUE(shows(" Hard "));
    EXPECT_TRUE(shows("• Hints disabled\n• No help with puzzles"));

    // The start sequence lasts 1000 ms from this tap: the music fades over 950 ms, at 950 ms the
    // title scene is still current and its root not yet fully faded, and the last 50 ms bring the
    // change to the next scene.
    ASSERT_TRUE(tap("startGameDifficultyAction"));
    const auto fades = harness->audioCallsOf("fadeOut");
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.back().channel, kTitleMusicChannel);
    EXPECT_DOUBLE_EQ(fades.back().value, 950);
    harness->advance(950);
    EXPECT_DOUBLE_EQ(home()->overlay->alpha, 0);
    EXPECT_GT(home()->root->alpha, 0);
    EXPECT_EQ(engine::scenes().currentName(), "homeview");
    harness->advance(50);
    EXPECT_EQ(engine::scenes().currentName(), "screenview");
    // Leaving for the game must also destroy the title screen: neither home() nor the scene list
    // may still hold it, and none of its texts may remain on the stage.
    EXPECT_EQ(home(), nullptr);
    EXPECT_EQ(engine::scenes().find("homeview"), nullptr);
    EXPECT_TRUE(shownTexts().empty());
}

// The selector's frame, its chosen label and the description for a stored difficulty: "normal" and
// "hard" as themselves, anything else (a damaged save) as a new game's Normal, all three alike; the
// stored text is left as it was.
TEST_F(Pages, TheDifficultySelectorReadsAnUnknownStoredValueAsNormal) {
    struct Case {
        vesk::Value stored;  // null: unset
        bool normal;
    };
    // Matching is exact: "Normal" and "HARD" differ from the known values just by their case and
    // so count as unknown. Null and the number 2 check that a value which isn't text is tolerated
    // too.
    const Case cases[] = {{"normal", true}, {"hard", false}, {"Normal", true},      {"HARD", true},
                          {"x", true},      {"", true},      {vesk::Value(), true}, {vesk::Value(2), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // Each case gets an engine of its own. On the first pass there is no harness yet, so there
        // is nothing to stop.
        if (harness) stopEngine();
        startEngine();
        data().enableAutosave();
        resetData();
        resetGame();
        // Written straight into the contents rather than through set(), so that null and a number
        // land there as they are. It must happen before enterTitle, and after resetGame, which
        // would otherwise have the last word.
        data().contents()["difficulty"] = c.stored;
        enterTitle();
        openPage({"startGameAction"});
        const auto page = home()->difficultyPage;
        const auto frame = std::dynamic_pointer_cast<engine::Image>(page->fields.object("segmented"));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->file, c.normal ? "UI/segmented_frame.png" : "UI/segmented_frame2.png");
        const auto normal = page->fields.object("segment1text"), hard = page->fields.object("segment2text");
        ASSERT_TRUE(normal && hard);
        // Red stands for the whole colour here: 0 on the chosen label, about 0.188 on the other.
        // For "hard" the two labels swap roles; for "x" they stay as for "normal".
        EXPECT_DOUBLE_EQ((c.normal ? normal : hard)->fill.r, 0) << "the chosen label is black";
        EXPECT_NEAR((c.normal ? hard : normal)->fill.r, 0.188, 1e-9) << "the other label";
        EXPECT_TRUE(shows(c.normal ? "• Hints enabled\n• Help with puzzles"
                                   : "• Hints disabled\n• No help with puzzles"));
        // Showing Normal for an unknown value must not repair the save: after the page has opened,
        // "x" is still "x" and null is still null.
        EXPECT_EQ(data().get("difficulty"), c.stored);
    }
}

TEST_F(Pages, BackFromTheDifficultyPageKeepsStart) {
    enterTitle();
    openPage({"startGameAction", "difficultyBackAction"});
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 1);
    EXPECT_TRUE(shows(" Start "));
}

TEST_F(Pages, ContinueSkipsTheDifficultyPage) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    // With "starting" at "no" the same button reads Continue, and its handler startGameAction goes
    // straight to the game instead of opening the difficulty page.
    data().set("starting", "no");
    data().set("difficulty", "hard");
    enterTitle();
    ASSERT_TRUE(shows(" Continue "));
    ASSERT_TRUE(tap("startGameAction"));
    // A page change would have begun to show by the end of this second; at 300 ms the difficulty
    // page is still at 0, and after 300 + 700 = 1000 ms the game scene is current, the same length
    // as the start from the difficulty page.
    harness->advance(300);
    EXPECT_DOUBLE_EQ(home()->difficultyPage->alpha, 0);
    harness->advance(700);
    EXPECT_EQ(engine::scenes().currentName(), "screenview");
    EXPECT_EQ(text("difficulty"), "hard");
}

TEST_F(Pages, PageGuardIgnoresTapsDuringAFade) {
    enterTitle();
    // The page change takes 600 ms, half for fading out and half for fading in. The taps fall at
    // 0, 100 and 450 ms, and the first check at 600 ms, when the settings page must be fully in
    // despite the two extra taps.
    ASSERT_TRUE(tap("settingsAction"));
    harness->advance(100);
    ASSERT_TRUE(tap("settingsAction"));  // the main page still shows: only the guard stops it
    harness->advance(350);               // the settings page is half in
    ASSERT_TRUE(tap("settingsBackAction"));
    harness->advance(150);
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 0);
    EXPECT_DOUBLE_EQ(home()->settingsPage->alpha, 1);
    // Longer than a whole page change, so a Back that had been queued during the fade would have
    // brought the main page up by now.
    harness->advance(1000);
    EXPECT_DOUBLE_EQ(home()->settingsPage->alpha, 1);  // the Back was not remembered
    openPage({"settingsBackAction"});
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 1);
}

TEST_F(Pages, SettingsPageIsOneAutosaveBatch) {
    enterTitle();
    openPage({"settingsAction"});
    // Opening the settings page switches autosave off, and it stays off across the subpages until
    // settingsBackAction. That is why, after the drag, memory holds the number 80 while the file
    // still has the text "50".
    EXPECT_FALSE(data().isAutosaveEnabled());
    openPage({"fadeOutSettingsGroupToAudio"});
    dragSlider("musicSliderDidChange", 80);
    EXPECT_EQ(data().get("musicVolume"), vesk::Value(80));
    EXPECT_EQ(fileCopy()["musicVolume"], "50");  // held until the next save
    openPage({"fadeOutAudioGroupToSettings", "settingsBackAction"});
    EXPECT_TRUE(data().isAutosaveEnabled());
    // With autosave on again, suspending the app makes sure the pending values are written before
    // the file is read.
    harness->suspend();
    EXPECT_EQ(fileCopy()["musicVolume"], 80);
}

TEST_F(Pages, LanguageWheelRebuildsEveryPage) {
    enterTitle();
    openPage({"settingsAction", "fadeOutSettingsGroupToDisplay"});
    auto wheel = home()->displayPage->fields.object<engine::PickerWheel>("wheel");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->selectedRow(), 1);
    // Drag the column up by three rows: from English to Deutsch.
    const auto hit = control("languageWheelOnSelect");
    ASSERT_TRUE(hit);
    const auto b = hit->contentBounds();
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    // Dragging up lowers y and moves later rows into the middle: three row heights take the
    // selection from row 1 to row 1 + 3 = 4. The second that follows lets the wheel settle and the
    // language take effect.
    harness->drag({cx, cy}, {cx, cy - 3 * wheel->options().rowHeight});
    harness->advance(1000);
    EXPECT_EQ(text("language"), "german");
    EXPECT_EQ(wheel->selectedRow(), 4);
    // The wheel object fetched before the drag has to outlive the rebuild that its own selection
    // sets off, and the display page stays open meanwhile.
    EXPECT_FALSE(wheel->isRemoved());
    EXPECT_DOUBLE_EQ(home()->displayPage->alpha, 1);
    EXPECT_TRUE(shows(" Anzeige "));
    EXPECT_TRUE(shows(" Farbenblind Modus "));
    // These pages are hidden while the display page is open, so shows() would miss their texts.
    // They are fetched through home() again, since the language change replaces the pages.
    EXPECT_TRUE(has(textsOf(home()->mainPage), " Einstellungen "));
    EXPECT_TRUE(has(textsOf(home()->mainPage), " Mehr Spiele "));
    EXPECT_TRUE(has(textsOf(home()->settingsPage), " Zurücksetzen "));
    EXPECT_TRUE(has(textsOf(home()->audioPage), " Musiklautstärke "));
    EXPECT_TRUE(has(textsOf(home()->difficultyPage), " Schwierig "));
    EXPECT_FALSE(has(textsOf(home()->mainPage), " Settings "));
    auto title = home()->root->fields.object<engine::Image>("titlescreen");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->file, "title_german.png");
    // The new pages stay on top of the backgound and the title.
    EXPECT_EQ(home()->root->children().back(), home()->displayPage);
}

TEST_F(Pages, SlidersStoreNumbersOnRelease) {
    enterTitle();
    EXPECT_DOUBLE_EQ(home()->musicSlider->value(), 50);  // the first launch's text "50"
    EXPECT_DOUBLE_EQ(home()->soundSlider->value(), 50);
    EXPECT_DOUBLE_EQ(home()->brightnessSlider->value(), 0);
    openPage({"settingsAction", "fadeOutSettingsGroupToAudio"});

    // While the finger is down only the music volume follows.
    const auto music = control("musicSliderDidChange");
    ASSERT_TRUE(music);
    const auto b = music->contentBounds();
    const double y = (b.yMin + b.yMax) / 2;
    // The drag is played as separate touches so the state between Moved and Ended can be checked.
    // The finger stops at 80% of the track, which sets the channel volume to 0.4, half the
    // slider's share, while the stored value is still the text "50". Lifting the finger stores the
    // number 80.
    harness->touch(0, engine::Phase::Began, b.xMin + 1, y);
    harness->touch(0, engine::Phase::Moved, b.xMin + b.width() * 0.8, y);
    EXPECT_NEAR(engine::audio().getVolume(kTitleMusicChannel), 0.4, 1e-9);
    EXPECT_EQ(data().get("musicVolume"), "50");
    harness->touch(0, engine::Phase::Ended, b.xMin + b.width() * 0.8, y);
    EXPECT_EQ(data().get("musicVolume"), vesk::Value(80));

    dragSlider("soundSliderDidChange", 30);
    EXPECT_EQ(data().get("soundVolume"), vesk::Value(30));

    openPage({"fadeOutAudioGroupToSettings", "fadeOutSettingsGroupToDisplay"});
    dragSlider("brightnessSliderDidChange", 100);
    EXPECT_EQ(data().get("brightness"), vesk::Value(100));
    // Full brightness setting gives the overlay an alpha of 0.1, a thousandth per slider unit, and
    // 0 clears it again.
    EXPECT_NEAR(home()->overlay->alpha, 0.1, 1e-12);
    dragSlider("brightnessSliderDidChange", 0);
    EXPECT_EQ(data().get("brightness"), vesk::Value(0));
    EXPECT_DOUBLE_EQ(home()->overlay->alpha, 0);
}

TEST_F(Pages, ColourBlindSwitchAndInfoPopup) {
    enterTitle();
    openPage({"settingsAction", "fadeOutSettingsGroupToDisplay"});
    auto label = home()->displayPage->fields.object("CB");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->fill.r, 0.138, 1e-9);  // "off": dark
    ASSERT_TRUE(tap("cbCheckBox"));
    EXPECT_EQ(text("cb"), "on");
    EXPECT_NEAR(label->fill.r, 0.216, 1e-9);
    ASSERT_TRUE(tap("cbCheckBox"));
    EXPECT_EQ(text("cb"), "off");
    EXPECT_NEAR(label->fill.r, 0.138, 1e-9);

    auto popup = home()->popup;
    // A tap reports false when no control with that handler takes events, so this shows that the
    // popup's button is out of reach until the popup opens.
    EXPECT_FALSE(tap("infoPopupCancel"));  // a closed popup takes no taps
    ASSERT_TRUE(tap("cbInfoButton"));
    harness->advance(300);
    EXPECT_NEAR(popup->alpha, 0.88, 1e-12);
    EXPECT_TRUE(
        shows("For people who might have difficulty solving colour based puzzles, enable this mode "));
    ASSERT_TRUE(tap("infoPopupCancel"));
    harness->advance(300);
    EXPECT_DOUBLE_EQ(popup->alpha, 0);

    // Leaving the page closes an open popup.
    ASSERT_TRUE(tap("cbInfoButton"));
    harness->advance(300);
    openPage({"fadeOutDisplayGroupToSettings"});
    EXPECT_DOUBLE_EQ(popup->alpha, 0);
    // Coming back to the page must not bring the popup back: it has to be closed, not just hidden
    // along with its page.
    openPage({"fadeOutSettingsGroupToDisplay"});
    EXPECT_DOUBLE_EQ(popup->alpha, 0);
}

TEST_F(Pages, ResetGameYesStartsANewGame) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    // A game in progress with one changed setting and a saved picture. The reset must undo the
    // progress and delete the picture, yet keep the music volume of 70, because settings are not
    // part of a game.
    data().set("starting", "no");
    data().set("scene", "42");
    data().set("musicVolume", 70);
    writeFile(documents / "screenshot2.jpg", "x");
    enterTitle();
    ASSERT_TRUE(shows(" Continue "));
    openPage({"settingsAction"});
    ASSERT_TRUE(tap("resetGameAction"));
    const engine::Alert* alert = harness->alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Reset Game");
    EXPECT_EQ(alert->message, "Are you sure you want to reset the game?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Yes", "No"}));
    // Answers count from 1 in the order of the buttons: 1 is Yes and 2 is No, in each language.
    ASSERT_TRUE(harness->answer(1));
    EXPECT_EQ(text("scene"), "1");
    EXPECT_EQ(text("starting"), "yes");
    EXPECT_EQ(data().get("musicVolume"), vesk::Value(70));
    EXPECT_FALSE(fs::exists(documents / "screenshot2.jpg"));
    EXPECT_TRUE(data().isAutosaveEnabled());  // the reset ends the settings page's batch
    EXPECT_EQ(fileCopy()["scene"], "1");
    EXPECT_DOUBLE_EQ(home()->settingsPage->alpha, 1);
    // The last child is drawn on top. The reset rebuilds the pages, and the overlay has to end up
    // above them or it would no longer cover the screen.
    EXPECT_EQ(engine::stage().root()->children().back(), home()->overlay);
    openPage({"settingsBackAction"});
    EXPECT_TRUE(shows(" Start "));
}

TEST_F(Pages, ResetGameNoChangesNothing) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    data().set("starting", "no");
    data().set("language", "german");
    enterTitle();
    openPage({"settingsAction"});
    // A copy, not a reference, so later changes to the store can't alter it. It is taken with the
    // settings page already open, leaving the dialog as the one thing compared.
    const auto before = data().contents();
    // Keeping the reference lets the test ask the old button whether it was removed; looking the
    // handler up again afterwards finds its replacement.
    const auto oldReset = control("resetGameAction");
    ASSERT_TRUE(tap("resetGameAction"));
    ASSERT_TRUE(harness->alert());
    EXPECT_EQ(harness->alert()->title, "Spiel zurücksetzen");
    EXPECT_EQ(harness->alert()->buttons, (std::vector<std::string>{"Ja", "Nein"}));
    ASSERT_TRUE(harness->answer(2));
    EXPECT_EQ(data().contents(), before);
    EXPECT_TRUE(oldReset->isRemoved());  // the pages were rebuilt
    EXPECT_TRUE(control("resetGameAction"));
    EXPECT_TRUE(shows(" Zurücksetzen "));
}

TEST_F(Pages, RatingPromptAfterAFinishedGame) {
    buildAfterFinishedGame();
    EXPECT_FALSE(harness->alert());
    harness->advance(1);
    const engine::Alert* alert = harness->alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Thank you for playing!");
    EXPECT_EQ(alert->message, "We hope you enjoyed the game! Would you like to rate it?");
    ASSERT_TRUE(harness->answer(1));
    EXPECT_EQ(text("hasgivenreview"), "yes");
    EXPECT_TRUE(harness->openedURLs().empty());  // a desktop has no store page
    EXPECT_TRUE(shows(" Start "));
    harness->advance(5000);
    EXPECT_FALSE(harness->alert());  // once per visit

    // The next finished game asks no more.
    data().set("shouldreset", "yes");
    // Removing the scene first makes gotoScene build a new title screen, which counts as another
    // visit. Two visits with "shouldreset" at "yes" bring playthroughs to "2", so the second game
    // is counted even though no question appears.
    engine::scenes().removeScene("homeview");
    engine::scenes().gotoScene("homeview");
    harness->advance(2000);
    EXPECT_FALSE(harness->alert());
    EXPECT_EQ(text("playthroughs"), "2");
}

TEST_F(Pages, RatingPromptNoAsksAgainNextTime) {
    buildAfterFinishedGame();
    harness->advance(1);
    ASSERT_TRUE(harness->alert());
    ASSERT_TRUE(harness->answer(2));
    // The answer No leaves the flag at "no", the value that lets a later finished game ask again;
    // Yes sets it to "yes".
    EXPECT_EQ(text("hasgivenreview"), "no");
    EXPECT_TRUE(harness->openedURLs().empty());
}

TEST_F(Pages, RatingPromptByPlatform) {
    // alert is the game's own question with Yes and No; reviewPrompt is the system's rating
    // dialog, requested by the native call "storeReview". No case expects both, and an old iOS
    // gets neither.
    struct Case {
        const char* platform;
        const char* manufacturer;
        const char* version;
        bool alert, reviewPrompt;
        const char* yesOpens;  // nullptr: nothing
    };
    // The versions "10.3" and "9.3.5" need a comparison by number: compared as text, "10.3" would
    // sort before "9.3.5" and lose its prompt. On Android the manufacturer decides which store
    // opens.
    const Case cases[] = {
        {"ios", "Apple", "16.1", false, true, nullptr},
        {"ios", "Apple", "10.3", false, true, nullptr},
        {"ios", "Apple", "9.3.5", false, false, nullptr},
        {"android", "samsung", "13", true, false, "https://play.example/store/apps/corvane-ondrel-2"},
        {"android", "Amazon", "9", true, false, "https://amazon-appstore.example/app/corvane-ondrel-2"},
        {"win32", "unknown", "", true, false, nullptr},
        {"tvos", "Apple", "17.0", true, false, "https://appstore.example/app/corvane-ondrel-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.version);
        vesk::unload();
        buildAfterFinishedGame();
        // Set after startEngine, which puts the device back to a Linux desktop, and before the
        // last millisecond, in which the kind of prompt is chosen.
        auto& sys = engine::sys();
        sys.platform = c.platform;
        sys.manufacturer = c.manufacturer;
        sys.platformVersion = c.version;
        harness->advance(1);
        const bool asked =
            !harness->nativeCalls().empty() && harness->nativeCalls().back().first == "storeReview";
        EXPECT_EQ(asked, c.reviewPrompt);
        ASSERT_EQ(harness->alert() != nullptr, c.alert);
        // Without an alert there is no question to answer and no link to check, so the case ends
        // here.
        if (!c.alert) continue;
        harness->answer(1);
        if (c.yesOpens) {
            EXPECT_EQ(harness->openedURLs(), (std::vector<std::string>{c.yesOpens}));
        } else {
            EXPECT_TRUE(harness->openedURLs().empty());
        }
    }
}

TEST_F(Pages, LinksByPlatformAndOnlyUntilStart) {
    enterTitle();
    // tap() returns true because the button exists and takes the tap, even where its handler opens
    // nothing. The empty URL list is what shows that a desktop has no such link.
    ASSERT_TRUE(tap("moreGamesAction"));  // nothing on a desktop
    EXPECT_TRUE(harness->openedURLs().empty());
    ASSERT_TRUE(tap("ondrel3Link"));  // a desktop: the next episode's Steam page
    ASSERT_TRUE(tap("facebookLink"));
    ASSERT_TRUE(tap("twitterLink"));
    EXPECT_EQ(harness->openedURLs(), (std::vector<std::string>{"https://steam.example/app/corvane-ondrel-3",
                                                               "https://facebook.example/corvane-studio",
                                                               "https://twitter.example/corvane-studio"}));
    EXPECT_FALSE(control("tapOnPrivacyPolicy"));

    // From the first step of the start sequence the links open nothing (Continue: the menu still fades).
    data().set("starting", "no");
    ASSERT_TRUE(tap("startGameAction"));
    ASSERT_TRUE(tap("ondrel3Link"));
    ASSERT_TRUE(tap("facebookLink"));
    EXPECT_EQ(harness->openedURLs().size(), 3u);
    EXPECT_TRUE(consoleHas("links inactive"));
}

TEST_F(Pages, PhoneLinksFollowTheManufacturer) {
    startEngine();
    // The device is changed between startEngine, which resets it, and enterTitle, which finds the
    // engine running and keeps these values while the controls are built.
    auto& sys = engine::sys();
    sys.platform = "android";
    sys.manufacturer = "Amazon";
    enterTitle();
    EXPECT_FALSE(control("ondrel3Link"));
    ASSERT_TRUE(tap("moreGamesAction"));
    ASSERT_TRUE(tap("tapOnPrivacyPolicy"));
    EXPECT_EQ(harness->openedURLs(),
              (std::vector<std::string>{"https://amazon-appstore.example/search?q=corvane-studio",
                                        "https://corvane-studio.example/privacy"}));
}

TEST_F(Pages, TextsFollowTheLanguageWithItsQuirks) {
    struct Case {
        const char* language;
        const char* soundLabel;
        const char* font;
        double factor;
    };
    // Labels are compared exactly, so the tab that opens the Italian one matters. An unknown
    // language such as "klingon" falls back to the English label and the factor 1.1.
    const Case cases[] = {
        {"italian", "\tVolume del suono ", "OldStandard-Regular", 1.1},
        {"russian", " Звук ", "OldStandard-Regular", 1.15},
        {"spanish", " Volumen de sonido ", "OldStandard-Regular", 1.22},
        {"japanese", " 効果音の音量 ", "OldStandard-Regular", 1.13},  // a desktop is no phone
        {"klingon", " Sound Volume ", "OldStandard-Regular", 1.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        vesk::unload();
        startEngine();
        data().enableAutosave();
        resetData();
        resetGame();
        // Stored before enterTitle, so the pages, the font and the factor are made for this
        // language from the start, without a language change on the wheel.
        data().set("language", c.language);
        enterTitle();
        EXPECT_TRUE(has(textsOf(home()->audioPage), c.soundLabel));
        EXPECT_EQ(home()->titleFont, c.font);
        EXPECT_DOUBLE_EQ(home()->langFactor, c.factor);
    }
}

}  // namespace
}  // namespace homeview::testing
