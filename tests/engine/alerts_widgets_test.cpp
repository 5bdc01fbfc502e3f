// Alerts take the input while open and report the button; the slider, switch, picker wheel and image
// button react to fingers as the settings pages use them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/harness.hpp"

namespace {

using engine::AlertEvent;
using engine::Phase;
using engine::SliderEvent;

class WidgetTest : public ::testing::Test {
protected:
    engine::headless::Harness h;
};

TEST_F(WidgetTest, AnOpenAlertTakesAllInputUntilAnswered) {
    int taps = 0;
    auto rect = engine::newRect(nullptr, 400, 250, 800, 500);
    rect->onTap([&](const engine::TapEvent&) { return ++taps, true; });
    std::vector<AlertEvent> heard;
    engine::alerts().show("Reset?", "All progress is lost.", {"Yes", "No", "Later"},
                          [&](const AlertEvent& e) { heard.push_back(e); });
    ASSERT_NE(h.alert(), nullptr);
    EXPECT_EQ(h.alert()->title, "Reset?");
    h.tap(400, 250);
    EXPECT_EQ(taps, 0);
    h.advance(5000);  // timers keep running; the alert stays
    EXPECT_NE(h.alert(), nullptr);
    EXPECT_FALSE(h.answer(4));
    EXPECT_FALSE(h.answer(0));
    EXPECT_TRUE(h.answer(2));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].action, AlertEvent::Action::Clicked);
    EXPECT_EQ(heard[0].index, 2);
    EXPECT_EQ(h.alert(), nullptr);
    h.tap(400, 250);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(h.answer(1));
}

TEST_F(WidgetTest, AlertsStackAndCancelTellTheListener) {
    std::vector<AlertEvent> heard;
    const int first = engine::alerts().show("A", "", {"OK"}, [&](const AlertEvent& e) { heard.push_back(e); });
    // A listener may open the next alert.
    engine::alerts().show("B", "", {"OK"}, [&](const AlertEvent&) {
        engine::alerts().show("C", "", {"OK"}, nullptr);
    });
    EXPECT_EQ(h.alert()->title, "B");
    EXPECT_TRUE(h.answer(1));
    EXPECT_EQ(h.alert()->title, "C");
    engine::alerts().cancel(first);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].action, AlertEvent::Action::Cancelled);
    EXPECT_EQ(engine::alerts().open().size(), 1u);
}

TEST_F(WidgetTest, SliderReportsMovesAndTheReleaseFrom0To100) {
    std::vector<SliderEvent> events;
    engine::SliderOptions o;
    o.left = 100;
    o.top = 100;
    o.width = 200;
    o.height = 40;
    o.value = 50;
    o.name = "musicSliderDidChange";
    o.listener = [&](const SliderEvent& e) { events.push_back(e); };
    auto slider = engine::newSlider(nullptr, o);
    EXPECT_EQ(slider->value(), 50);

    h.drag({200, 120}, {260, 120});
    ASSERT_GE(events.size(), 3u);
    for (size_t i = 0; i + 1 < events.size(); ++i) EXPECT_EQ(events[i].phase, SliderEvent::Phase::Moved);
    EXPECT_EQ(events.back().phase, SliderEvent::Phase::Ended);
    EXPECT_EQ(events.back().value, 80);
    EXPECT_EQ(slider->value(), 80);

    // Past either end the value stays within 0..100, also while the finger is off the slider.
    events.clear();
    h.drag({200, 120}, {500, 300});
    EXPECT_EQ(events.back().value, 100);
    h.drag({200, 120}, {0, 120});
    EXPECT_EQ(events.back().value, 0);

    events.clear();
    slider->setValue(30);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_TRUE(events.empty());

    // A finger that went down elsewhere and is lifted over the slider does nothing.
    h.drag({600, 400}, {200, 120});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(engine::stage().findByHandler("musicSliderDidChange").size(), 1u);

    slider->removeSelf();
    h.drag({200, 120}, {260, 120});
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, SwitchTogglesOnEachPress) {
    std::vector<bool> presses;
    engine::SwitchOptions o;
    o.left = 50;
    o.top = 50;
    o.onPress = [&](bool on) { presses.push_back(on); };
    auto box = engine::newSwitch(nullptr, o);
    EXPECT_FALSE(box->isOn());
    h.tap(70, 70);
    EXPECT_TRUE(box->isOn());
    h.tap(70, 70);
    EXPECT_FALSE(box->isOn());
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    box->setState(true);
    EXPECT_TRUE(box->isOn());
    EXPECT_EQ(presses.size(), 2u);
    h.tap(200, 200);  // beside it
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(WidgetTest, PickerWheelSelectsTheRowItSettlesOn) {
    std::vector<int> selected;
    engine::PickerOptions o;
    o.left = 100;
    o.top = 100;
    o.width = 200;
    o.height = 150;
    o.rowHeight = 30;
    o.rows = {"English", "Français", "Pусский", "Deutsch", "中文", "日本語", "Español", "Português", "Italiano"};
    o.startIndex = 4;
    o.onSelect = [&](int row) { selected.push_back(row); };
    auto wheel = engine::newPickerWheel(nullptr, o);
    EXPECT_EQ(wheel->selectedRow(), 4);

    // Two rows up (the wheel's centre is at y 175).
    h.drag({200, 175}, {200, 115});
    EXPECT_EQ(wheel->selectedRow(), 6);
    EXPECT_TRUE(selected.empty());  // not before the wheel has settled
    h.advance(500);
    EXPECT_EQ(selected, std::vector<int>{6});

    // A drag far past the end stops on the last row; a short touch picks the row under it.
    h.drag({200, 175}, {200, -500}, 8, 200);
    h.advance(500);
    EXPECT_EQ(wheel->selectedRow(), 9);
    h.tap(200, 145);  // one row above the centre
    h.advance(500);
    EXPECT_EQ(selected, (std::vector<int>{6, 9, 8}));

    wheel->selectRow(1);
    EXPECT_EQ(wheel->selectedRow(), 1);
    EXPECT_EQ(selected.size(), 3u);
}

TEST_F(WidgetTest, ImageButtonReleasesOnlyOverItself) {
    int releases = 0;
    engine::ButtonOptions o;
    o.left = 300;
    o.top = 300;
    o.width = 100;
    o.height = 40;
    o.label = "Back";
    o.name = "backButton";
    o.onRelease = [&] { return ++releases, true; };
    auto button = engine::newImageButton(nullptr, o);
    h.tap(350, 320);
    EXPECT_EQ(releases, 1);
    h.touch(0, Phase::Began, 350, 320);
    EXPECT_TRUE(button->isPressed());
    h.touch(0, Phase::Moved, 600, 450);
    EXPECT_FALSE(button->isPressed());
    h.touch(0, Phase::Ended, 600, 450);
    EXPECT_EQ(releases, 1);
}

}  // namespace
