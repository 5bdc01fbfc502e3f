// The difficulty choice, the start sequence that leaves the title screen, Reset Game, the rating prompt
// after a finished game, and the store, social and privacy links.
#include <cstdlib>

#include "homeview/homeview.hpp"
#include "homeview/texts.hpp"
#include "homeview/title.hpp"
#include "settings/stored_settings.hpp"
#include "vesk/vesk.hpp"

namespace homeview {
namespace {

// Valid only during a visit, since home() is null otherwise. Alert and timer callbacks here test
// home() before they come this way.
HomeState& hv() { return *home(); }
vesk::Data& data() { return vesk::core().data(); }

namespace boxes {
// Right and bottom edges are written as reciprocals. The two halves meet at 0.165 and together
// cover the selector exactly, so a change to one of these boxes has to be carried to the others.
constexpr Box kSelector{0.04, 1 / 0.29, 0.27, 1 / 0.35};
constexpr Box kNormalHalf{0.04, 1 / 0.165, 0.27, 1 / 0.35};
constexpr Box kHardHalf{0.165, 1 / 0.29, 0.27, 1 / 0.35};
constexpr Box kDescription{0.04, 1 / 0.29, 0.39, 1 / 0.55};
}  // namespace boxes

constexpr engine::Color kChosenLabel{0, 0, 0, 0.95};
constexpr engine::Color kOtherLabel{0.188, 0.259, 0.275};

// Where each link leads, by the platform tests in their order: platform macOS, Windows, Linux, then
// the manufacturer Apple, Amazon, anyone else. nullptr opens nothing. The studio's addresses are
// placeholders until the store pages exist.
struct LinkTargets {
    const char* macos;
    const char* windows;
    const char* linuxDesktop;
    const char* apple;
    const char* amazon;
    const char* other;
};
const LinkTargets kNextEpisode{
    .macos = "https://mac-appstore.example/corvane-ondrel-3",
    .windows = "https://steam.example/app/corvane-ondrel-3",
    .linuxDesktop = "https://steam.example/app/corvane-ondrel-3",  // a desktop: the Steam page, as on Windows
    .apple = "https://appstore.example/app/corvane-ondrel-3",
    .amazon = "https://amazon-appstore.example/app/corvane-ondrel-3",
    .other = "https://play.example/store/apps/corvane-ondrel-3",
};
const LinkTargets kMoreGames{
    .macos = nullptr,
    .windows = nullptr,
    .linuxDesktop = nullptr,
    .apple = "https://appstore.example/developer/corvane-studio",
    .amazon = "https://amazon-appstore.example/search?q=corvane-studio",
    .other = "https://play.example/store/apps/developer/corvane-studio",
};
const LinkTargets kRatingPage{
    .macos = nullptr,
    .windows = nullptr,
    .linuxDesktop = nullptr,
    .apple = "https://appstore.example/app/corvane-ondrel-2",
    .amazon = "https://amazon-appstore.example/app/corvane-ondrel-2",
    .other = "https://play.example/store/apps/corvane-ondrel-2",
};
constexpr const char* kFacebookPage = "https://facebook.example/corvane-studio";
constexpr const char* kTwitterProfile = "https://twitter.example/corvane-studio";
constexpr const char* kPrivacyPolicyPage = "https://corvane-studio.example/privacy";

// The desktop platforms are tested before the manufacturer, so a Mac takes the macos entry even
// when its manufacturer reads Apple. The apple entry is left for other Apple devices.
void open(const LinkTargets& link) {
    const auto& sys = engine::sys();
    const char* address = nullptr;
    if (sys.platform == "macos") {
        address = link.macos;
    } else if (sys.platform == "win32") {
        address = link.windows;
    } else if (sys.platform == "linux") {
        address = link.linuxDesktop;
    } else if (sys.manufacturer == "Apple") {
        address = link.apple;
    } else if (sys.manufacturer == "Amazon") {
        address = link.amazon;
    } else {
        address = link.other;
    }
    if (address) engine::sys().openURL(address);
}

// The order is part of the contract with the alert handlers: they count buttons from 1 and treat
// index 1 as Yes.
std::vector<std::string> buttons(const texts::AlertTexts& a, Language lang) {
    return {a.yes.in(lang), a.no.in(lang)};
}

// Swaps the selector picture under the same id, so the next swap finds it again. The tap handlers
// call setSegmentedText afterwards, which recreates both labels after the new frame.
void replaceFrame(const char* file) {
    auto page = hv().difficultyPage;
    if (auto old = page->fields.object("segmented")) old->removeSelf();
    attachImgViewFromConstraintsHVNoListener(file, boxes::kSelector, page, "segmented");
}

// The choice is stored first, because setSegmentedText takes the label colours and the description
// from the settings.
void tapSegment1() {
    data().set("difficulty", "normal");
    replaceFrame("UI/segmented_frame.png");
    setSegmentedText();
}
void tapSegment2() {
    data().set("difficulty", "hard");
    replaceFrame("UI/segmented_frame2.png");
    setSegmentedText();
}

// Runs from a timer in the application's scope, so the visit may already be over; then it does
// nothing and no scene change follows.
void startGameFinal() {
    HomeState* s = home();
    if (!s) return;
    // The list holds its own references to the four objects. They are removed before the scene,
    // whose destroy step frees the state that s points to.
    for (const engine::ObjectRef& o : {engine::ObjectRef(s->root), engine::ObjectRef(s->backdrop),
                                       engine::ObjectRef(s->cover), engine::ObjectRef(s->overlay)}) {
        if (o) o->removeSelf();
    }
    // Removing the scene ends this visit's state: nothing of it is touched afterwards.
    engine::scenes().removeScene("homeview");
    engine::scenes().gotoScene("screenview");
}

// The first four characters of the platform version as a number ("10.3.1" is 10.3, "9.3.5" is 0).
double platformVersionNumber() {
    const std::string head = engine::sys().platformVersion.substr(0, 4);
    if (head.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(head.c_str(), &end);
    // The number counts only if all the characters were read. For "9.3.5" the head is "9.3.",
    // reading stops at the second dot and the result is 0; "11" is read whole and gives 11.
    return end == head.c_str() + head.size() ? v : 0;
}

// The alert id is cleared whatever the answer, even a cancel, so titleScreenIdle no longer allows
// for this alert. Both buttons rebuild the pages, but only Yes is stored and opens the rating
// page; after No nothing is recorded.
void rateAppPromptAsk(const engine::AlertEvent& e) {
    if (home()) home()->ratingAlert = 0;
    if (!home() || e.action != engine::AlertEvent::Action::Clicked) return;
    rebuildPages();
    if (e.index == 1) {
        data().set("hasgivenreview", "yes");
        open(kRatingPage);
    }
}

}  // namespace

// Puts the frame down first and then a button for each half. The buttons are separate from the
// picture, so replaceFrame can swap the frame without attaching them again.
void loadSegmentedControl() {
    auto page = hv().difficultyPage;
    const char* frame = settings::normalDifficulty() ? "UI/segmented_frame.png" : "UI/segmented_frame2.png";
    attachImgViewFromConstraintsHVNoListener(frame, boxes::kSelector, page, "segmented");
    attachButtonViewFromConstraintsHV(boxes::kNormalHalf, handler("tapSegment1", tapSegment1), page);
    attachButtonViewFromConstraintsHV(boxes::kHardHalf, handler("tapSegment2", tapSegment2), page);
}

// Can be called repeatedly: it drops the old labels, makes new ones in the current language and
// colours them by the stored difficulty. It ends by refreshing the description, which is skipped
// if that text has not been made yet.
void setSegmentedText() {
    auto& s = hv();
    auto page = s.difficultyPage;
    for (const char* id : {"segment1text", "segment2text"}) {
        if (auto old = page->fields.object(id)) old->removeSelf();
        // Erased as well as removed, so that a later lookup cannot return a label that is already
        // off the screen.
        page->fields.erase(id);
    }
    const double d = texts::difficultyLabelDivisor(s.lang);
    const auto label = [&](const TextSet& t) { return std::string(" ") + t.in(s.lang) + " "; };
    auto normal = attachTextviewHVWithID(label(texts::kNormal), boxes::kNormalHalf, page, d, "segment1text");
    auto hard = attachTextviewHVWithID(label(texts::kHard), boxes::kHardHalf, page, d, "segment2text");
    const bool normalChosen = settings::normalDifficulty();
    if (normal) normal->fill = normalChosen ? kChosenLabel : kOtherLabel;
    if (hard) hard->fill = normalChosen ? kOtherLabel : kChosenLabel;
    setNormalHardText();
}

// The text is placed by the centre of the description box. It is created empty, coloured and
// bounded, and setNormalHardText then fills it in.
void loadNormalHardText() {
    auto& s = hv();
    const BoxRect r = s.layout.box(boxes::kDescription.l, boxes::kDescription.r, boxes::kDescription.t,
                                   boxes::kDescription.b);
    engine::TextOptions o;
    o.x = r.x + r.width / 2;
    o.y = r.y + r.height / 2;
    o.font = s.titleFont;
    o.fontSize = s.U / 40;
    o.align = engine::Align::Center;
    s.normalHardText = engine::newText(s.difficultyPage, o);
    if (!s.normalHardText) return;
    s.normalHardText->fill = kTextColor;
    // Both descriptions stay in the column, below the selector.
    s.normalHardText->keepWithin(engine::Bounds{r.x, r.y, r.x + r.width, r.y + r.height});
    setNormalHardText();
}

void setNormalHardText() {
    auto& s = hv();
    // The reference in HomeState can outlast the object when its page is removed, so a null test
    // alone is not enough.
    if (!s.normalHardText || s.normalHardText->isRemoved()) return;
    const TextSet& description =
        settings::normalDifficulty() ? texts::kNormalDescription : texts::kHardDescription;
    s.normalHardText->setText(description.in(s.lang));
}

// Starts leaving the title screen. The flags change at once, so titleScreenIdle turns false and
// the links that test linksActive stop responding. Music and veil take 950 ms and the menus 1000
// ms, so both have finished when the menu callback moves on to startGameFinal.
void startGameDifficultyAction() {
    auto& s = hv();
    transitioning = true;
    s.linksActive = false;
    engine::audio().fadeOut(kTitleMusicChannel, 950);
    engine::Tween veil;
    veil.time = 950;
    veil.to = {{engine::Prop::Alpha, 0}};
    engine::scheduler().to(s.overlay, std::move(veil));
    engine::Tween menus;
    menus.time = 1000;
    menus.to = {{engine::Prop::Alpha, 0}};
    // The scene is removed right after this callback, from the application's scope.
    menus.onComplete = [] {
        // The visit can end during the fade, so the state is fetched again here instead of being
        // captured.
        if (HomeState* st = home(); st && st->overlay) st->overlay->removeSelf();
        engine::scheduler().after(engine::appScope(), 0, startGameFinal);
    };
    engine::scheduler().to(s.root, std::move(menus));
}

// The answer arrives later, so the callback captures nothing and tests home() again. Yes resets
// the game first; either button then rebuilds the pages, after which the veil is brought back to
// the front. A cancelled alert changes nothing.
void resetGameAction() {
    const Language lang = hv().lang;
    const auto& a = texts::kResetAlert;
    engine::alerts().show(a.title.in(lang), a.message.in(lang), buttons(a, lang),
                          [](const engine::AlertEvent& e) {
                              if (!home() || e.action != engine::AlertEvent::Action::Clicked) return;
                              if (e.index == 1) resetGame();
                              rebuildPages();
                              if (hv().overlay) hv().overlay->toFront();
                          });
}

// Asks at most once per visit, since promptShown lives in HomeState. iOS from 10.3 on gets the
// system's request, and older iOS gets nothing. Elsewhere the alert appears while "hasgivenreview"
// is unset or "no".
void rateAppPrompt() {
    auto& s = hv();
    if (s.promptShown) return;
    s.promptShown = true;
    const bool ios = isPlatform("ios");
    // Version "10.3.1" is cut to "10.3" and parses to the same double as the literal, so 10.3
    // itself passes.
    if (ios && platformVersionNumber() >= 10.3) {
        engine::sys().nativeCall("storeReview", "requestReview");
        return;
    }
    if (ios) return;
    const auto given = data().get("hasgivenreview");
    if (!given.is_null() && given != "no") return;
    const auto& a = texts::kRateAlert;
    // The id is kept so that titleScreenIdle can tell this alert from others and still count the
    // screen as idle beneath it.
    s.ratingAlert =
        engine::alerts().show(a.title.in(s.lang), a.message.in(s.lang), buttons(a, s.lang), rateAppPromptAsk);
}

// startGameDifficultyAction clears linksActive, so a tap during the fade out prints a line and
// opens nothing.
void ondrel3Link() {
    if (!hv().linksActive) {
        engine::print("links inactive");
        return;
    }
    open(kNextEpisode);
}

void moreGamesAction() {
    if (!hv().linksActive) {
        engine::print("links inactive");
        return;
    }
    open(kMoreGames);
}

void facebookLink() {
    if (hv().linksActive) engine::sys().openURL(kFacebookPage);
}

void twitterLink() {
    if (hv().linksActive) engine::sys().openURL(kTwitterProfile);
}

// Reads nothing from HomeState, so it needs no live visit.
void tapOnPrivacyPolicy() { engine::sys().openURL(kPrivacyPolicyPage); }

}  // namespace homeview
