// The title screen's timed displays walked on the virtual clock: each page change (the old page out
// over 300 ms, then the new one in over 300 ms, the guard clear at its end), the display page's Back
// with the info popup closing behind it, and the info popup's own fade.
#include <string>
#include <vector>

#include "clock_walk.hpp"
#include "homeview/title.hpp"
#include "homeview_fixture.hpp"

namespace homeview::testing {
namespace {

using clock_testing::Shown;
using clock_testing::Timeline;

class TitleClockTest : public TitleTest {
protected:
    void walk(const Timeline& t) {
        clock_testing::walkTimeline(t, [this](double ms) { harness->advance(ms); });
    }
    // Taps the controls by their handlers, each change run to its end but the last one's.
    void open(std::initializer_list<const char*> handlers) {
        enterTitle();
        for (const char* h : handlers) {
            if (h != *handlers.begin()) harness->advance(600);
            ASSERT_TRUE(tap(h)) << h;
        }
    }
    static double guard() { return transitioning ? 1 : 0; }
};

// The old page's alpha, the new one's and the guard while one page gives way to another.
std::vector<Shown> pageChange() {
    return {{0, {1, 0, 1}},       {150, {0.5, 0, 1}}, {299, {1 / 300.0, 0, 1}}, {300, {0, 0, 1}},
            {301, {0, 1 / 300.0, 1}}, {450, {0, 0.5, 1}}, {599, {0, 299 / 300.0, 1}}, {600, {0, 1, 0}},
            {1000, {0, 1, 0}}};
}

TEST_F(TitleClockTest, PagesAndThePopupFadeOnTheirTimes) {
    auto pages = [](engine::GroupRef HomeState::*from, engine::GroupRef HomeState::*to) {
        return [from, to] {
            return std::vector<double>{(home()->*from)->alpha, (home()->*to)->alpha, guard()};
        };
    };
    auto popupOpened = [this] {
        open({"settingsAction", "fadeOutSettingsGroupToDisplay", "cbInfoButton"});
        harness->advance(600);
    };
    // clang-format off
    const Timeline rows[] = {
        {"main menu to settings", [this] { open({"settingsAction"}); },
         pages(&HomeState::mainPage, &HomeState::settingsPage), 0, 0, pageChange()},
        {"settings to the audio page",
         [this] { open({"settingsAction", "fadeOutSettingsGroupToAudio"}); },
         pages(&HomeState::settingsPage, &HomeState::audioPage), 0, 0, pageChange()},
        {"the audio page back to settings",
         [this] { open({"settingsAction", "fadeOutSettingsGroupToAudio", "fadeOutAudioGroupToSettings"}); },
         pages(&HomeState::audioPage, &HomeState::settingsPage), 0, 0, pageChange()},
        {"settings back to the main menu",
         [this] { open({"settingsAction", "settingsBackAction"}); },
         pages(&HomeState::settingsPage, &HomeState::mainPage), 0, 0, pageChange()},
        {"main menu to the difficulty page", [this] { open({"startGameAction"}); },
         pages(&HomeState::mainPage, &HomeState::difficultyPage), 0, 0, pageChange()},
        // Open in 300 ms to 0.88, and closed again in 300 ms.
        {"the info popup opening",
         [this] { open({"settingsAction", "fadeOutSettingsGroupToDisplay", "cbInfoButton"}); },
         [] { return std::vector<double>{home()->popup->alpha}; }, 0, 0,
         {{0, {0}}, {150, {0.44}}, {299, {0.88 * 299 / 300}}, {300, {0.88}}, {1000, {0.88}}}},
        {"the info popup closing", [&] { popupOpened(); ASSERT_TRUE(tap("cbInfoButton")); },
         [] { return std::vector<double>{home()->popup->alpha}; }, 0, 0,
         {{0, {0.88}}, {150, {0.44}}, {300, {0}}, {1000, {0}}}},
        // Back from the display page with the popup open: the popup starts to close after 200 ms,
        // for 200 ms; the settings page comes in after the display page's 300 ms.
        {"the display page back to settings with the popup open",
         [&] { popupOpened(); ASSERT_TRUE(tap("fadeOutDisplayGroupToSettings")); },
         [] {
             return std::vector<double>{home()->popup->alpha, home()->settingsPage->alpha, guard()};
         },
         0, 0,
         {{0, {0.88, 0, 1}}, {199, {0.88, 0, 1}}, {200, {0.88, 0, 1}}, {300, {0.44, 0, 1}},
          {399, {0.0044, 0.33, 1}}, {400, {0, 1 / 3.0, 1}}, {450, {0, 0.5, 1}}, {600, {0, 1, 0}}}},
    };
    // clang-format on
    for (const Timeline& t : rows) {
        walk(t);
        harness.reset();
    }
}

}  // namespace
}  // namespace homeview::testing
