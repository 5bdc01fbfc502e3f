// The title screen's module state and the operations its pages, controls and build share.
#pragma once
#include <string>

#include "engine/engine.hpp"
#include "homeview/language.hpp"
#include "homeview/layout.hpp"

namespace homeview {

// The page guard: a menu control that checks it acts only while it is false. It is set when a visit
// begins and first cleared by the show fade.
extern bool transitioning;

// A tap listener with the handler's name (tests and play scripts find controls by it).
struct Handler {
    std::string name;
    engine::TapListener fn;
};
// A handler that runs `action` and uses the tap up.
Handler handler(std::string name, void (*action)());

// A play-area box: left, 1/right, top, 1/bottom.
struct Box {
    double l, r, t, b;
};

// Everything one visit of the title screen holds; created anew at every visit.
struct HomeState {
    engine::Scope scope;  // the scene's: timers end when the title screen is gone
    Layout layout;
    double U = 0;        // text unit
    bool phone = false;  // chooses the Japanese font
    double k = 1;        // slider factor
    std::string titleFont = "OldStandard-Regular";
    double langFactor = 1.1;
    Language lang = Language::English;

    engine::GroupRef root, mainPage, settingsPage, difficultyPage, displayPage, audioPage, popup;
    engine::Ref<engine::Rect> backdrop, overlay, cover;
    engine::Ref<engine::Slider> musicSlider, soundSlider, brightnessSlider;
    engine::Ref<engine::Text> normalHardText;
    engine::SoundRef titleMusic;
    bool linksActive = false;
    bool promptShown = false;
    int ratingAlert = 0;  // the open rating prompt's alert id, 0 when none is open
};
// The live title screen's state, or nullptr when the title screen does not exist.
HomeState* home();

constexpr engine::Color kTextColor{0.216, 0.324, 0.343};
constexpr engine::Color kInfoTextColor{0.412, 0.467, 0.480};
constexpr int kTitleMusicChannel = 15;

bool isPlatform(const char* name);
bool isAndroid();

// Layout helpers: every object by a play-area box, top-left at the box's corner, the box's size.
engine::Ref<engine::Image> attachImgViewFromConstraintsHV(const std::string& file, Box box, Handler h,
                                                          const engine::GroupRef& group);
engine::Ref<engine::Image> attachImgViewFromConstraintsHVWithID(const std::string& file, Box box, Handler h,
                                                                const engine::GroupRef& group,
                                                                const std::string& id);
engine::Ref<engine::Image> attachImgViewFromConstraintsHVNoListener(const std::string& file, Box box,
                                                                    const engine::GroupRef& group,
                                                                    const std::string& id);
// Centred on the play-area point (x, y); width a fraction of the play area, height = width x ratio.
engine::Ref<engine::Image> attachImgViewForPosWidthHeight(const std::string& file, double x, double y,
                                                          double widthFraction, double heightRatio,
                                                          const engine::GroupRef& group,
                                                          const Handler* h = nullptr);
engine::Ref<engine::Rect> attachButtonViewFromConstraintsHV(Box box, Handler h,
                                                            const engine::GroupRef& group);
engine::Ref<engine::Sprite> attachSpriteFromConstraintsHV(const engine::SheetRef& sheet,
                                                          std::vector<engine::SpriteSequence> sequences,
                                                          double frameWidth, double frameHeight, Box box,
                                                          const engine::GroupRef& group,
                                                          const std::string& id);
engine::Ref<engine::Text> attachTextviewHVLanguage(const TextSet& texts, Box box,
                                                   const engine::GroupRef& group, double divisor,
                                                   const Handler* h = nullptr);
engine::Ref<engine::Text> attachTextviewHVLanguageWithID(const TextSet& texts, Box box,
                                                         const engine::GroupRef& group, double divisor,
                                                         const std::string& id);
engine::Ref<engine::Text> attachTextviewHVWithID(const std::string& text, Box box,
                                                 const engine::GroupRef& group, double divisor,
                                                 const std::string& id);
engine::Ref<engine::Text> attachMultilineTextviewHV(const std::string& text, Box box,
                                                    const engine::GroupRef& group, double divisor);
// The font size of a page text with divisor d.
double textSize(double divisor);

// Build and pages (scene.cpp, pages.cpp).
void chooseTitleFont();
void initUI(bool full);
void removeAllObjects();
void rebuildPages();  // removeAllObjects, then initUI without the background

// Settings controls (settings.cpp).
void loadSliders();
void setBrightnessSlider();
void loadLanguageWheel();
void attachCBCheckBox(Box box, const engine::GroupRef& group);
void setCBText();
void attachInfoText();

// Difficulty, start, reset, rating and links (start.cpp).
void loadSegmentedControl();
void setSegmentedText();
void loadNormalHardText();
void setNormalHardText();
void startGameDifficultyAction();
void resetGameAction();
void rateAppPrompt();
void ondrel3Link();
void moreGamesAction();
void facebookLink();
void twitterLink();
void tapOnPrivacyPolicy();

}  // namespace homeview
