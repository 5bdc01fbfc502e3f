// What the title screen's controls show after each tap and when a page opens on stored settings that
// are not a new game's: the difficulty selector's frame, labels and description, the colour-blind box
// and its label, the sliders' handles, the brightness veil and the title music's volume.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "homeview_fixture.hpp"

namespace homeview::testing {
namespace {

constexpr const char* kNormalFrame = "UI/segmented_frame.png";
constexpr const char* kHardFrame = "UI/segmented_frame2.png";
constexpr engine::Color kChosen{0, 0, 0, 0.95};
constexpr engine::Color kOther{0.188, 0.259, 0.275};
constexpr engine::Color kColorBlindOff{0.138, 0.207, 0.220};
constexpr engine::Color kTextColour{0.216, 0.324, 0.343};

bool sameColour(const engine::Color& a, const engine::Color& b) {
    constexpr double kSlack = 1e-9;
    return std::abs(a.r - b.r) < kSlack && std::abs(a.g - b.g) < kSlack && std::abs(a.b - b.b) < kSlack &&
           std::abs(a.a - b.a) < kSlack;
}
std::string colourName(const engine::Color& c) {
    if (sameColour(c, kChosen)) return "chosen";
    if (sameColour(c, kOther)) return "other";
    if (sameColour(c, kColorBlindOff)) return "dark";
    if (sameColour(c, kTextColour)) return "text";
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class ShownTitle : public TitleTest {
protected:
    // The title screen over these stored values, with the title music among the assets.
    void openWith(const std::vector<std::pair<std::string, vesk::Value>>& stored) {
        fs::create_directories(assets / "music");
        writeFile(assets / "music" / "HomescreenConcept.mp3", "mp3");
        enterTitleWith(stored);
    }

    // The selector's frames on the difficulty page (one, after any number of choices).
    static std::vector<std::string> selectorFrames() {
        std::vector<std::string> out;
        for (const auto& c : home()->difficultyPage->children()) {
            const auto img = std::dynamic_pointer_cast<engine::Image>(c);
            if (img && img->file.rfind("UI/segmented_frame", 0) == 0) out.push_back(img->file);
        }
        return out;
    }
    // The difficulty labels' colours by name, Normal's first, and how many labels the page holds.
    static std::string labelColours() {
        const auto page = home()->difficultyPage;
        auto normal = page->fields.object("segment1text");
        auto hard = page->fields.object("segment2text");
        if (!normal || !hard) return "missing";
        return colourName(normal->fill) + "|" + colourName(hard->fill);
    }
    // How often the page shows that text (a replaced label must be gone).
    int timesShown(const std::string& t) const {
        const auto all = shownTexts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }

    // The colour-blind box as drawn: "on" or "off" by its face, and its label's colour.
    engine::Switch* colourBlindBox() const {
        const auto hit = control("cbCheckBox");
        return hit ? dynamic_cast<engine::Switch*>(hit->parent()) : nullptr;
    }
    std::string boxFace() const {
        const auto* box = colourBlindBox();
        if (!box || box->children().empty()) return "missing";
        const auto face = box->children().front();
        if (const auto img = std::dynamic_pointer_cast<engine::Image>(face); img && img->sheet) {
            return img->frame == 2 ? "on" : img->frame == 1 ? "off" : "frame " + std::to_string(img->frame);
        }
        return face->fill.g > 0.5 ? "on" : "off";
    }
    static std::string colourBlindLabel() {
        const auto label = home()->displayPage->fields.object("CB");
        return label ? colourName(label->fill) : "missing";
    }

    // Where a slider's handle stands, as a share of its track (0 to 100).
    static double handleAt(const engine::Ref<engine::Slider>& slider) {
        const auto& parts = slider->children();
        const auto handle = parts.at(4);
        return 100 * handle->x / slider->options().width;
    }
};

// Each choice on the selector, again and back: one frame, the chosen label dark, the other light, and
// the description of the choice, saved at once.
TEST_F(ShownTitle, TheSelectorShowsEachChoiceAndOnlyThat) {
    struct Step {
        const char* handler;
        const char* frame;
        const char* colours;  // Normal's, then Hard's
        const char* description;
    };
    const Step steps[] = {
        {"tapSegment2", kHardFrame, "other|chosen", "• Hints disabled\n• No help with puzzles"},
        {"tapSegment2", kHardFrame, "other|chosen", "• Hints disabled\n• No help with puzzles"},
        {"tapSegment1", kNormalFrame, "chosen|other", "• Hints enabled\n• Help with puzzles"},
        {"tapSegment1", kNormalFrame, "chosen|other", "• Hints enabled\n• Help with puzzles"},
        {"tapSegment2", kHardFrame, "other|chosen", "• Hints disabled\n• No help with puzzles"},
    };
    openWith({});
    go("startGameAction");
    EXPECT_EQ(selectorFrames(), std::vector<std::string>{kNormalFrame});
    EXPECT_EQ(labelColours(), "chosen|other");
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.handler) + " to " + s.frame);
        ASSERT_TRUE(tap(s.handler));
        EXPECT_EQ(selectorFrames(), std::vector<std::string>{s.frame});
        EXPECT_EQ(labelColours(), s.colours);
        EXPECT_EQ(timesShown(" Normal "), 1);
        EXPECT_EQ(timesShown(" Hard "), 1);
        EXPECT_TRUE(shows(s.description));
        EXPECT_EQ(fileCopy()["difficulty"], s.frame == std::string(kHardFrame) ? "hard" : "normal");
    }
    // Back to the menu and in again: the last choice still shows.
    go("difficultyBackAction");
    go("startGameAction");
    EXPECT_EQ(selectorFrames(), std::vector<std::string>{kHardFrame});
    EXPECT_EQ(labelColours(), "other|chosen");
    EXPECT_TRUE(shows("• Hints disabled\n• No help with puzzles"));
}

// A new game after a hard one was chosen and left: the page opens on the stored difficulty, in the
// stored language, and keeps it after paging away and back.
TEST_F(ShownTitle, TheDifficultyPageOpensOnTheStoredChoice) {
    struct Row {
        const char* difficulty;
        const char* language;
        const char* frame;
        const char* colours;
        const char* description;
    };
    const Row rows[] = {
        {"hard", "english", kHardFrame, "other|chosen", "• Hints disabled\n• No help with puzzles"},
        {"normal", "english", kNormalFrame, "chosen|other", "• Hints enabled\n• Help with puzzles"},
        {"hard", "german", kHardFrame, "other|chosen", "• Tipps deaktiviert\n• Keine Hilfe bei Rätseln"},
        {"normal", "japanese", kNormalFrame, "chosen|other",
         "• ヒントが有効になっています\n• パズルのヘルプが利用可能です"},
        {"hard", "russian", kHardFrame, "other|chosen",
         "• Подсказки отключены\n• Нет помощи с головоломками"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.difficulty) + " in " + r.language);
        openWith({{"difficulty", r.difficulty}, {"language", r.language}});
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit == 0 ? "opened" : "paged away and back");
            go("startGameAction");
            EXPECT_EQ(selectorFrames(), std::vector<std::string>{r.frame});
            EXPECT_EQ(labelColours(), r.colours);
            EXPECT_TRUE(shows(r.description));
            go("difficultyBackAction");
        }
        EXPECT_EQ(text("difficulty"), r.difficulty);
    }
}

// Each press of the colour-blind box from either stored state: the face and the label follow, and a
// language change (which rebuilds the pages) keeps what the box shows.
TEST_F(ShownTitle, TheColourBlindBoxShowsEachPressFromEitherStoredState) {
    for (const char* stored : {"off", "on"}) {
        SCOPED_TRACE(std::string("stored ") + stored);
        openWith({{"cb", stored}});
        go("settingsAction");
        go("fadeOutSettingsGroupToDisplay");
        bool on = std::string(stored) == "on";
        for (int press = 0; press <= 3; ++press) {
            SCOPED_TRACE(press);
            if (press > 0) {
                ASSERT_TRUE(tap("cbCheckBox"));
                on = !on;
            }
            EXPECT_EQ(boxFace(), on ? "on" : "off");
            ASSERT_TRUE(colourBlindBox());
            EXPECT_EQ(colourBlindBox()->isOn(), on);
            EXPECT_EQ(colourBlindLabel(), on ? "text" : "dark");
            EXPECT_EQ(text("cb"), on ? "on" : "off");
        }
        auto wheel = home()->displayPage->fields.object<engine::PickerWheel>("wheel");
        ASSERT_TRUE(wheel);
        wheel->selectRow(2, true);  // French
        EXPECT_TRUE(shows(" Mode Daltonien "));
        EXPECT_EQ(boxFace(), on ? "on" : "off");
        EXPECT_EQ(colourBlindLabel(), on ? "text" : "dark");
        // Out of the page and in again.
        go("fadeOutDisplayGroupToSettings");
        go("fadeOutSettingsGroupToDisplay");
        EXPECT_EQ(boxFace(), on ? "on" : "off");
        EXPECT_EQ(colourBlindLabel(), on ? "text" : "dark");
    }
}

// Stored volumes and brightness, as the first launch's texts and as released numbers, the ends
// included: each slider's handle stands at its value on opening, after its page is shown and after a
// rebuild; the veil and the title music follow.
TEST_F(ShownTitle, SlidersOpenOnTheStoredValues) {
    struct Row {
        vesk::Value music, sound, brightness;
        double m, s, b;
    };
    const Row rows[] = {
        {vesk::Value("50"), vesk::Value("50"), vesk::Value("0"), 50, 50, 0},
        {vesk::Value(0), vesk::Value(100), vesk::Value(100), 0, 100, 100},
        {vesk::Value(100), vesk::Value(0), vesk::Value(1), 100, 0, 1},
        {vesk::Value(37), vesk::Value(64), vesk::Value(99), 37, 64, 99},
        {vesk::Value("80"), vesk::Value("20"), vesk::Value("45"), 80, 20, 45},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.m << " " << r.s << " " << r.b);
        openWith({{"musicVolume", r.music}, {"soundVolume", r.sound}, {"brightness", r.brightness}});
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            auto& h = *home();
            EXPECT_NEAR(handleAt(h.musicSlider), r.m, 1e-9);
            EXPECT_NEAR(handleAt(h.soundSlider), r.s, 1e-9);
            EXPECT_NEAR(handleAt(h.brightnessSlider), r.b, 1e-9);
            EXPECT_NEAR(h.overlay->alpha, r.b / 1000, 1e-12);
            EXPECT_NEAR(engine::audio().getVolume(kTitleMusicChannel), r.m / 200, 1e-12);
        };
        check("opened");
        go("settingsAction");
        go("fadeOutSettingsGroupToAudio");
        check("audio page");
        go("fadeOutAudioGroupToSettings");
        go("fadeOutSettingsGroupToDisplay");
        check("display page");
        auto wheel = home()->displayPage->fields.object<engine::PickerWheel>("wheel");
        ASSERT_TRUE(wheel);
        wheel->selectRow(4, true);  // German: the pages and their sliders are built again
        check("rebuilt in German");
    }
}

// A slider released at each end and between: its handle stays where it was let go, the key holds that
// number, and the veil or music follows; the other sliders stay put.
TEST_F(ShownTitle, EachSliderShowsWhereItWasReleased) {
    struct Row {
        const char* handler;
        const char* page;  // the handler that opens its page from the settings page
        const char* key;
        double value;
    };
    const Row rows[] = {
        {"musicSliderDidChange", "fadeOutSettingsGroupToAudio", "musicVolume", 100},
        {"musicSliderDidChange", "fadeOutSettingsGroupToAudio", "musicVolume", 0},
        {"soundSliderDidChange", "fadeOutSettingsGroupToAudio", "soundVolume", 100},
        {"soundSliderDidChange", "fadeOutSettingsGroupToAudio", "soundVolume", 25},
        {"brightnessSliderDidChange", "fadeOutSettingsGroupToDisplay", "brightness", 100},
        {"brightnessSliderDidChange", "fadeOutSettingsGroupToDisplay", "brightness", 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.handler) + " " + std::to_string(r.value));
        openWith({{"musicVolume", vesk::Value(40)},
                  {"soundVolume", vesk::Value(40)},
                  {"brightness", vesk::Value(40)}});
        go("settingsAction");
        go(r.page);
        dragSlider(r.handler, r.value);
        auto& h = *home();
        const std::string handler = r.handler;
        const auto expected = [&](const char* name) { return handler == name ? r.value : 40.0; };
        EXPECT_NEAR(handleAt(h.musicSlider), expected("musicSliderDidChange"), 0.5);
        EXPECT_NEAR(handleAt(h.soundSlider), expected("soundSliderDidChange"), 0.5);
        EXPECT_NEAR(handleAt(h.brightnessSlider), expected("brightnessSliderDidChange"), 0.5);
        EXPECT_EQ(data().get(r.key), vesk::Value(static_cast<long>(r.value)));
        EXPECT_NEAR(h.overlay->alpha, expected("brightnessSliderDidChange") / 1000, 0.5 / 1000);
        EXPECT_NEAR(engine::audio().getVolume(kTitleMusicChannel), expected("musicSliderDidChange") / 200,
                    0.5 / 200);
    }
}

// Each slider at 0, 50 and 100 (brightness is at 0 on a first launch), its knob pressed on each quarter
// and dragged: the knob keeps its place under the finger, and the key holds where it was let go. A
// press just beside the knob and the track is no slider's: it moves nothing and writes nothing.
TEST_F(ShownTitle, EachSliderKnobTakesAPressOnEachQuarter) {
    struct Row {
        const char* handler;
        const char* page;  // the handler that opens its page from the settings page
        const char* key;
        engine::Ref<engine::Slider> HomeState::*slider;
    };
    const Row rows[] = {
        {"musicSliderDidChange", "fadeOutSettingsGroupToAudio", "musicVolume", &HomeState::musicSlider},
        {"soundSliderDidChange", "fadeOutSettingsGroupToAudio", "soundVolume", &HomeState::soundSlider},
        {"brightnessSliderDidChange", "fadeOutSettingsGroupToDisplay", "brightness",
         &HomeState::brightnessSlider},
    };
    for (const Row& r : rows) {
        for (const double start : {0.0, 50.0, 100.0}) {
            SCOPED_TRACE(std::string(r.handler) + " at " + std::to_string(start));
            openWith({{r.key, vesk::Value(start)}});
            go("settingsAction");
            go(r.page);
            auto& slider = *(home()->*r.slider);
            const double knob = slider.children().at(4)->width;
            const auto at = [&](double value, double dx) {
                const engine::Point p = sliderPoint(slider, value, slider.options().height / 2);
                return engine::Point{p.x + dx, p.y};
            };
            const double released = start == 100 ? 65 : start + 35;
            for (int quarter = 0; quarter < 4; ++quarter) {
                SCOPED_TRACE("quarter " + std::to_string(quarter + 1));
                slider.setValue(start);
                const double dx = (quarter + 0.5) / 4 * knob - knob / 2;  // from the knob's centre
                harness->drag(at(start, dx), at(released, dx));
                EXPECT_EQ(data().get(r.key), vesk::Value(static_cast<long>(released)));
                EXPECT_NEAR(handleAt(home()->*r.slider), released, 1e-9);
            }
            slider.setValue(start);
            data().set(r.key, vesk::Value(static_cast<long>(start)));
            // Left of the knob at 0, right of it at 100, left of the track at 50.
            const engine::Point outside = start == 100 ? at(100, knob / 2 + 1)
                                          : start == 0 ? at(0, -knob / 2 - 1)
                                                       : at(0, -1);
            const auto hits = engine::stage().hitList(outside);
            EXPECT_TRUE(std::find(hits.begin(), hits.end(), control(r.handler)) == hits.end());
            harness->drag(outside, at(50, 0));
            EXPECT_EQ(data().get(r.key), vesk::Value(static_cast<long>(start)));
            EXPECT_EQ(slider.value(), start);
        }
    }
}

// The pictures of every page and of the screen around them, each once and at its opacity: as built,
// and after each rebuild a tap brings (a language chosen, Reset Game answered either way).
TEST_F(ShownTitle, EveryRebuildShowsEachPictureOnceAtItsOpacity) {
    using Pictures = std::vector<std::string>;
    const auto picturesOf = [](const engine::GroupRef& page) {
        Pictures out;
        auto visit = [&](auto& self, const engine::ObjectRef& o) -> void {
            if (o->isRemoved()) return;
            if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) {
                out.push_back(img->file + (img->alpha == 1 ? "" : " at " + std::to_string(img->alpha)));
            }
            // The widgets' own pieces are theirs.
            if (dynamic_cast<engine::Slider*>(o.get()) || dynamic_cast<engine::PickerWheel*>(o.get()) ||
                dynamic_cast<engine::Switch*>(o.get())) {
                return;
            }
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
                for (const auto& c : g->children()) self(self, c);
            }
        };
        for (const auto& c : page->children()) visit(visit, c);
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto rootPictures = [] {
        Pictures out;
        for (const auto& c : home()->root->children()) {
            if (auto img = std::dynamic_pointer_cast<engine::Image>(c)) {
                out.push_back(img->file + (img->alpha == 1 ? "" : " at " + std::to_string(img->alpha)));
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::string half = " at " + std::to_string(0.5);
    const auto check = [&](const char* when, const char* title) {
        SCOPED_TRACE(when);
        auto& h = *home();
        EXPECT_EQ(picturesOf(h.mainPage), (Pictures{"Ondrel3_icon.png", "UI/ornamental_bar1.png",
                                                    "UI/ornamental_bar1.png", "UI/ornamental_bar4.png"}));
        EXPECT_EQ(picturesOf(h.settingsPage),
                  (Pictures{"UI/ornamental_bar1.png", "UI/ornamental_bar1.png", "UI/ornamental_bar2.png"}));
        EXPECT_EQ(picturesOf(h.audioPage), (Pictures{"UI/ornamental_bar2.png"}));
        EXPECT_EQ(picturesOf(h.displayPage),
                  (Pictures{"UI/info_button.png" + half, "UI/info_popup.png", "UI/ornamental_bar1.png",
                            "UI/ornamental_bar2.png", "UI/picker_art.png"}));
        EXPECT_EQ(picturesOf(h.difficultyPage), (Pictures{"UI/ornamental_bar1.png", "UI/ornamental_bar2.png",
                                                          "UI/ornamental_bar3.png", kNormalFrame}));
        Pictures root = {"Twitter_Social_Icon_Circle_Color.png" + half, "f_logo_RGB-Blue_72.png" + half,
                         "homescreen.png", title};
        std::sort(root.begin(), root.end());
        EXPECT_EQ(rootPictures(), root);
        // The pages lie over the background and the icons, the display page on top.
        EXPECT_EQ(h.root->children().back(), h.displayPage);
    };
    openWith({{"starting", "no"}});
    check("opened", "title_english.png");
    go("settingsAction");
    go("fadeOutSettingsGroupToDisplay");
    auto wheel = home()->displayPage->fields.object<engine::PickerWheel>("wheel");
    ASSERT_TRUE(wheel);
    wheel->selectRow(9, true);  // Italiano
    check("language chosen", "title_italian.png");
    go("fadeOutDisplayGroupToSettings");
    ASSERT_TRUE(tap("resetGameAction"));
    ASSERT_TRUE(harness->answer(2));
    check("reset declined", "title_italian.png");
    ASSERT_TRUE(tap("resetGameAction"));
    ASSERT_TRUE(harness->answer(1));
    check("reset", "title_italian.png");
}

}  // namespace
}  // namespace homeview::testing
