// The title screen's five pages: what each shows, the guarded menu actions and the page fades.
#include <algorithm>
#include <functional>

#include "homeview/texts.hpp"
#include "homeview/title.hpp"
#include "vesk/vesk.hpp"

namespace homeview {
namespace {

// Builds the title screen's pages into their groups and moves between them by fading one out and
// the next in. The shared home state holds the groups, the language and the title font, so it must
// exist before anything here runs. A tap on a guarded entry sets `transitioning`, its action calls
// changePage, and the flag drops once the new page is fully in; until then other guarded taps are
// ignored. Hooks on those fades switch autosave and save settings. A rebuild empties the groups
// and fills them again, leaving the background in place.
HomeState& hv() { return *home(); }
vesk::Data& data() { return vesk::core().data(); }

// The menu column stands from 0.04 to 0.29 of the play area's width.
constexpr double kColumnLeft = 0.04, kColumnRight = 0.29;
// (0.04 + 0.29) / 2 = 0.165, the horizontal middle shared by the bars and the episode icon.
constexpr double kColumnCentre = (kColumnLeft + kColumnRight) / 2;
// A Box takes its right and bottom edges as reciprocals, while the arguments here are plain
// fractions: column(0.34, 0.42) stores 1 / 0.42 as its bottom.
constexpr Box column(double top, double bottom) { return {kColumnLeft, 1 / kColumnRight, top, 1 / bottom}; }
// An ornamental bar centred on the column.
constexpr Box bar(double top, double halfWidth = 0.1) {
    // bar(0.435) spans 0.065 to 0.265 across and 0.435 to 0.447 down; the height is always 0.012.
    return {kColumnCentre - halfWidth, 1 / (kColumnCentre + halfWidth), top, 1 / (top + 0.012)};
}

namespace boxes {
constexpr Box kBackground{0, 1, 0, 1};
constexpr Box kFire{0.60, 1 / 0.70, 0.52, 1 / 0.80};
constexpr Box kTitle{0.52, 1 / 0.96, 0.05, 1 / 0.33};
constexpr Box kFacebook{0.86, 1 / 0.905, 0.89, 1 / 0.96};
constexpr Box kTwitter{0.915, 1 / 0.96, 0.89, 1 / 0.96};
constexpr Box kHeading = column(0.10, 0.20);
constexpr Box kHeadingBar = bar(0.215, 0.12);
// Main menu.
constexpr Box kStart = column(0.34, 0.42);
constexpr Box kSettings = column(0.45, 0.53);
constexpr Box kMoreGames = column(0.56, 0.64);
constexpr Box kLinkLine = column(0.665, 0.715);
constexpr double kEpisodeIconY = 0.845, kEpisodeIconWidth = 0.135;
// The first two bars stand in the gaps between entries: 0.435 to 0.447 lies between Start, which
// ends at 0.42, and Settings, which begins at 0.45. Moving an entry means moving its bar too.
constexpr Box kMainBars[] = {bar(0.435), bar(0.545), bar(0.655)};
// Settings page.
constexpr Box kToDisplay = column(0.30, 0.38);
constexpr Box kToAudio = column(0.41, 0.49);
constexpr Box kReset = column(0.52, 0.60);
constexpr Box kSettingsBack = column(0.78, 0.86);
constexpr Box kSettingsBars[] = {bar(0.395), bar(0.505)};
// Audio page.
constexpr Box kMusicLabel = column(0.25, 0.31);
constexpr Box kSoundLabel = column(0.42, 0.48);
constexpr Box kAudioBack = column(0.78, 0.86);
// Display page.
constexpr Box kBrightnessLabel = column(0.235, 0.30);
constexpr Box kLanguageLabel = column(0.425, 0.455);
constexpr Box kColorBlindLabel{kColumnLeft, 1 / 0.225, 0.76, 1 / 0.847};
// The edges are already reciprocals: 3.4 means about 0.294 and 1.18 about 0.847, so the box ends
// level with its label and starts just right of it, at 0.23 after 0.225.
constexpr Box kColorBlindBox{0.23, 3.4, 0.76, 1.18};
constexpr Box kDisplayBar = bar(0.72);
constexpr Box kDisplayBack = column(0.88, 0.95);
constexpr Box kInfoPopup{0.33, 1 / 0.64, 0.50, 1 / 0.93};
// Difficulty page.
constexpr Box kDifficultyBar3 = bar(0.37, 0.11);
constexpr Box kDifficultyBar1 = bar(0.60);
constexpr Box kDifficultyStart = column(0.63, 0.71);
constexpr Box kDifficultyBack = column(0.75, 0.83);
}  // namespace boxes

// One language's title font and size factor, used by chooseTitleFont in place of its defaults.
struct Font {
    Language lang;
    const char* font;
    double factor;
};

void clearGuard() { transitioning = false; }

// Returns at once while the tween runs; `then` becomes its completion callback, which is how
// changePage puts one fade after another.
void fade(const engine::GroupRef& page, double to, double ms, std::function<void()> then = {}) {
    engine::Tween t;
    t.time = ms;
    t.to = {{engine::Prop::Alpha, to}};
    t.onComplete = std::move(then);
    engine::scheduler().to(page, std::move(t));
}

// One page fades out completely, then the next fades in; the guard clears when it is in.
using Hook = std::function<void()>;
// Hooks run at fixed moments: atStart before the first fade, beforeIn while the old page is gone
// and the new one not yet coming in, afterIn when the change is finished. Both fades take 300 ms,
// so a change lasts about 600 ms. An empty hook is skipped.
void changePage(const engine::GroupRef& from, const engine::GroupRef& to, Hook atStart = {},
                Hook beforeIn = {}, Hook afterIn = {}) {
    if (atStart) atStart();
    // The callbacks run after this function has returned, so the group and the hooks are captured
    // by value; references would dangle.
    fade(from, 0, 300, [to, beforeIn, afterIn] {
        if (beforeIn) beforeIn();
        fade(to, 1, 300, [afterIn] {
            // The flag drops before afterIn is called, so the hook already runs with the menu open
            // to taps. An action that takes the guard and never gets here must clear it some other
            // way.
            clearGuard();
            if (afterIn) afterIn();
        });
    });
}

// These wrappers give the store's methods the plain call shape that a hook needs.
void disableAutosave() { data().disableAutosave(); }
void enableAutosave() { data().enableAutosave(); }
// The settings page keeps autosave off; closing the audio or display page saves what it changed.
void saveSettings() { data().save(); }

// Autosave goes off between the two fades, before the settings page becomes visible.
void fadeOutMainGroupToSettings() { changePage(hv().mainPage, hv().settingsPage, {}, disableAutosave); }
void fadeOutMainGroupToDifficulty() {
    // The difficulty texts are set twice, once while the page is still invisible and again when it
    // is fully in.
    changePage(hv().mainPage, hv().difficultyPage, {}, setNormalHardText, setNormalHardText);
}
void fadeOutSettingsGroupToDisplay() { changePage(hv().settingsPage, hv().displayPage); }
void fadeOutSettingsGroupToAudio() { changePage(hv().settingsPage, hv().audioPage); }
// Autosave comes back at the very start of the way out, before the fade, unlike the way in, which
// switches it off halfway.
void fadeOutSettingsGroup() { changePage(hv().settingsPage, hv().mainPage, enableAutosave); }
void fadeOutAudioGroupToSettings() {
    // The save comes first, while the audio page is only starting to fade; autosave is then
    // switched off for the settings page that follows.
    changePage(hv().audioPage, hv().settingsPage, saveSettings, disableAutosave);
}
// The popup closes while the page fades, so the page is shown with it closed next time.
void fadeOutDisplayGroupToSettings() {
    // The popup's fade runs from 200 to 400 ms, while the page is out after 300 ms, so its last
    // part happens unseen. The group is copied because the delayed callback outlives this call.
    const auto popup = hv().popup;
    engine::scheduler().after(hv().displayPage->scope(), 200, [popup] { fade(popup, 0, 200); });
    changePage(hv().displayPage, hv().settingsPage, saveSettings, disableAutosave);
}
void fadeOutDifficultyGroup() { changePage(hv().difficultyPage, hv().mainPage); }

// A menu control guarded by the page guard: it acts only while no page change runs.
template <void (*Action)()>
void guarded() {
    // The flag is set before the action runs, so a second tap during the fades stops at the test.
    // As the action is a template argument, each instance is a plain function that can be passed
    // as a handler without captured state.
    if (transitioning) return;
    transitioning = true;
    Action();
}

// Not wrapped in `guarded`, because only the new-game branch takes the guard here. When `starting`
// is anything but "yes", startGameDifficultyAction is called directly with the flag still clear.
void startGameAction() {
    if (transitioning) return;
    if (data().get("starting") == "yes") {
        transitioning = true;
        fadeOutMainGroupToDifficulty();
    } else {
        startGameDifficultyAction();
    }
}

// Does nothing itself; it is the handler that the background picture is given.
void backgroundClick() {}

// Called for a full build only, since the picture and the fire hang on the root, which
// removeAllObjects leaves alone apart from the title.
void buildBackground() {
    auto& s = hv();
    attachImgViewFromConstraintsHV("homescreen.png", boxes::kBackground,
                                   handler("backgroundClick", backgroundClick), s.root);
    auto sheet = engine::newImageSheet("homescreen_fire_sheet.png", 123, 144, 75);
    engine::SpriteSequence normal;
    normal.name = "normal";
    normal.start = 1;
    normal.count = 75;
    normal.time = 3800;
    normal.loopCount = 0;  // for ever
    auto fire = attachSpriteFromConstraintsHV(sheet, {normal}, 123, 144, boxes::kFire, s.root, "fire_anim");
    // The sprite does not start by itself here, and attaching may yield none, hence the test.
    if (fire) fire->play();
}

void buildBars() {
    auto& s = hv();
    // Attaching each bar to its page's group makes it fade together with the page's texts.
    const auto place = [](const char* file, Box box, const engine::GroupRef& page) {
        attachImgViewFromConstraintsHVNoListener(file, box, page, file);
    };
    place("UI/ornamental_bar1.png", boxes::kMainBars[0], s.mainPage);
    place("UI/ornamental_bar1.png", boxes::kMainBars[1], s.mainPage);
    place("UI/ornamental_bar4.png", boxes::kMainBars[2], s.mainPage);
    place("UI/ornamental_bar2.png", boxes::kHeadingBar, s.settingsPage);
    place("UI/ornamental_bar1.png", boxes::kSettingsBars[0], s.settingsPage);
    place("UI/ornamental_bar1.png", boxes::kSettingsBars[1], s.settingsPage);
    place("UI/ornamental_bar2.png", boxes::kHeadingBar, s.audioPage);
    place("UI/ornamental_bar2.png", boxes::kHeadingBar, s.displayPage);
    place("UI/ornamental_bar1.png", boxes::kDisplayBar, s.displayPage);
    place("UI/ornamental_bar2.png", boxes::kHeadingBar, s.difficultyPage);
    place("UI/ornamental_bar3.png", boxes::kDifficultyBar3, s.difficultyPage);
    place("UI/ornamental_bar1.png", boxes::kDifficultyBar1, s.difficultyPage);
}

void buildLinkLine() {
    auto& s = hv();
    // Android shows the privacy policy link in this line and stops here; other systems use the
    // same box for the announcement, with the episode icon below it.
    if (isAndroid()) {
        const Handler privacy = handler("tapOnPrivacyPolicy", tapOnPrivacyPolicy);
        attachTextviewHVLanguage(texts::kPrivacyPolicy, boxes::kLinkLine, s.mainPage, 36, &privacy);
        return;
    }
    attachTextviewHVLanguage(texts::kNowAvailable, boxes::kLinkLine, s.mainPage, 36);
    const Handler episode = handler("ondrel3Link", ondrel3Link);
    attachImgViewForPosWidthHeight("Ondrel3_icon.png", kColumnCentre, boxes::kEpisodeIconY,
                                   boxes::kEpisodeIconWidth, 1, s.mainPage, &episode);
}

void buildStartEntry() {
    const Handler start = handler("startGameAction", startGameAction);
    // Read once, while building, so the label changes only when the pages are built again.
    // startGameAction reads the same key afresh at each tap.
    const bool newGame = data().get("starting") == "yes";
    attachTextviewHVLanguage(newGame ? texts::kStart : texts::kContinue, boxes::kStart, hv().mainPage, 26,
                             &start);
}

void buildPageTexts() {
    auto& s = hv();
    // Makes a tappable text; `name` labels the handler and need not match the function, as
    // "settingsAction" shows.
    const auto entry = [](const TextSet& t, Box box, const engine::GroupRef& page, double d, const char* name,
                          void (*action)()) {
        const Handler h = handler(name, action);
        attachTextviewHVLanguage(t, box, page, d, &h);
    };
    // Main menu.
    entry(texts::kSettings, boxes::kSettings, s.mainPage, 26, "settingsAction",
          guarded<fadeOutMainGroupToSettings>);
    // Passed without the `guarded` wrapper, as is resetGameAction below: neither is a plain page
    // change that would end in changePage's release of the guard.
    entry(texts::kMoreGames, boxes::kMoreGames, s.mainPage, 25, "moreGamesAction", moreGamesAction);
    // Settings page.
    attachTextviewHVLanguage(texts::kSettings, boxes::kHeading, s.settingsPage, 22);
    entry(texts::kDisplay, boxes::kToDisplay, s.settingsPage, 28, "fadeOutSettingsGroupToDisplay",
          guarded<fadeOutSettingsGroupToDisplay>);
    entry(texts::kAudio, boxes::kToAudio, s.settingsPage, 28, "fadeOutSettingsGroupToAudio",
          guarded<fadeOutSettingsGroupToAudio>);
    entry(texts::kResetGame, boxes::kReset, s.settingsPage, 28, "resetGameAction", resetGameAction);
    entry(texts::kBack, boxes::kSettingsBack, s.settingsPage, 28, "settingsBackAction",
          guarded<fadeOutSettingsGroup>);
    // Audio page.
    attachTextviewHVLanguage(texts::kAudio, boxes::kHeading, s.audioPage, 22);
    attachTextviewHVLanguage(texts::kMusicVolume, boxes::kMusicLabel, s.audioPage, 32);
    attachTextviewHVLanguage(texts::kSoundVolume, boxes::kSoundLabel, s.audioPage, 32);
    entry(texts::kBack, boxes::kAudioBack, s.audioPage, 25, "fadeOutAudioGroupToSettings",
          guarded<fadeOutAudioGroupToSettings>);
    // Display page.
    attachTextviewHVLanguage(texts::kDisplay, boxes::kHeading, s.displayPage, 22);
    attachTextviewHVLanguage(texts::kBrightness, boxes::kBrightnessLabel, s.displayPage, 32);
    attachTextviewHVLanguage(texts::kLanguage, boxes::kLanguageLabel, s.displayPage, 32);
    entry(texts::kBack, boxes::kDisplayBack, s.displayPage, 25, "fadeOutDisplayGroupToSettings",
          guarded<fadeOutDisplayGroupToSettings>);
    // Difficulty page.
    attachTextviewHVLanguage(texts::kDifficulty, boxes::kHeading, s.difficultyPage, 22);
    entry(texts::kStart, boxes::kDifficultyStart, s.difficultyPage, 25, "startGameDifficultyAction",
          guarded<startGameDifficultyAction>);
    entry(texts::kBack, boxes::kDifficultyBack, s.difficultyPage, 25, "difficultyBackAction",
          guarded<fadeOutDifficultyGroup>);
    // The popup picture; a tap on it closes an open popup.
    auto popupPicture = attachImgViewFromConstraintsHVWithID("UI/info_popup.png", boxes::kInfoPopup,
                                                             {"infoPopupCancel",
                                                              [](const engine::TapEvent&) {
                                                                  // The popup is looked up at the tap, not captured
                                                                  // when the picture is built. At an alpha of 0.5 or
                                                                  // less it counts as closed: no fade starts and the
                                                                  // handler returns false.
                                                                  auto popup = hv().popup;
                                                                  if (popup->alpha <= 0.5) return false;
                                                                  fade(popup, 0, 300);
                                                                  return true;
                                                              }},
                                                             s.popup, "infoPopup");
    (void)popupPicture;
}

void buildColorBlindRow() {
    auto& s = hv();
    attachTextviewHVLanguageWithID(texts::kColorBlindMode, boxes::kColorBlindLabel, s.displayPage, 39, "CB");
    attachCBCheckBox(boxes::kColorBlindBox, s.displayPage);
}

void buildSocialIcons() {
    auto& s = hv();
    for (const char* id : {"fb", "tw"}) {
        // removeAllObjects does not remove these icons from the root, so a rebuild has to take the
        // old pair away first or a second pair would lie over it. Erasing the field drops the
        // stored reference as well.
        if (auto old = s.root->fields.object(id)) old->removeSelf();
        s.root->fields.erase(id);
    }
    auto fb = attachImgViewFromConstraintsHVWithID("f_logo_RGB-Blue_72.png", boxes::kFacebook,
                                                   handler("facebookLink", facebookLink), s.root, "fb");
    auto tw = attachImgViewFromConstraintsHVWithID("Twitter_Social_Icon_Circle_Color.png", boxes::kTwitter,
                                                   handler("twitterLink", twitterLink), s.root, "tw");
    // Both icons are shown half transparent; the tests cover a picture that could not be attached.
    if (fb) fb->alpha = 0.5;
    if (tw) tw->alpha = 0.5;
}

}  // namespace

// Has to run before any text or the title picture is built, because it settles the language that
// names the title file.
void chooseTitleFont() {
    auto& s = hv();
    static constexpr Font kFonts[] = {
        {Language::Russian, "OldStandard-Regular", 1.15},
        {Language::Chinese, "OldStandard-Regular", 1.14},
        {Language::Japanese, "OldStandard-Regular", 1.13},
        {Language::Spanish, "OldStandard-Regular", 1.22},
    };
    s.lang = currentLanguage();
    s.titleFont = "OldStandard-Regular";
    // The factor for languages without a row in the table.
    s.langFactor = 1.1;
    for (const auto& f : kFonts) {
        if (f.lang == s.lang) {
            s.titleFont = f.font;
            s.langFactor = f.factor;
        }
    }
    // Comes after the loop so that it replaces the font chosen there; the Japanese factor of 1.13
    // stays.
    if (s.lang == Language::Japanese && s.phone) s.titleFont = "Harenosora";
}

// Expects the page groups to exist and, on a rebuild, to have been emptied, since the builders
// below add objects without looking for earlier ones, apart from the social icons.
void initUI(bool full) {
    auto& s = hv();
    chooseTitleFont();
    if (full) buildBackground();
    attachImgViewFromConstraintsHVNoListener("title_" + std::string(languageKey(s.lang)) + ".png",
                                             boxes::kTitle, s.root, "titlescreen");
    buildBars();
    buildLinkLine();
    buildStartEntry();
    buildPageTexts();
    buildColorBlindRow();
    buildSocialIcons();
    loadSegmentedControl();
    setSegmentedText();
    loadNormalHardText();
    loadSliders();
    attachInfoText();
    // The pages join the root last, after the background, the title and the icons have been
    // attached to it.
    for (const auto& page : {s.mainPage, s.settingsPage, s.difficultyPage, s.audioPage, s.displayPage}) {
        s.root->insert(page);
    }
}

void removeAllObjects() {
    auto& s = hv();
    const auto empty = [](const engine::GroupRef& g, std::initializer_list<const char*> keep = {}) {
        // A copy of the list is walked, because removeSelf may change the group's own children
        // during the loop.
        const auto children = g->children();
        for (const auto& c : children) {
            if (std::find(keep.begin(), keep.end(), c->id) == keep.end()) c->removeSelf();
        }
    };
    for (const auto& page : {s.mainPage, s.settingsPage, s.difficultyPage, s.audioPage, s.popup}) empty(page);
    // The display page keeps the children with these three ids; everything else on it is removed.
    empty(s.displayPage, {"wheel", "popup", "wheelArt"});
    if (auto title = s.root->fields.object("titlescreen")) title->removeSelf();
    // Without this the field would go on pointing at the removed title.
    s.root->fields.erase("titlescreen");
}

// Passing false keeps the existing background and fire, which were not removed; a full build would
// add a second set of both.
void rebuildPages() {
    removeAllObjects();
    initUI(false);
}

}  // namespace homeview
