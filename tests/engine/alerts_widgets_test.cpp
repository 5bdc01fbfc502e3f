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

// At 0, 50 and 100 a press on each quarter of the knob takes hold of it there (at either end half the
// knob lies past the track): the knob does not jump, follows the finger by as much as it moves, and the
// release reports where it was let go. A press just beside the knob and the track goes to what lies
// beneath.
TEST_F(WidgetTest, SliderKnobTakesAPressOnEachQuarterAtEveryValue) {
    int beneath = 0;
    auto background = engine::newRect(nullptr, 400, 250, 800, 500);
    background->onTouch(
        [&](const engine::TouchEvent& e) { return beneath += e.phase == Phase::Began, true; });
    std::vector<SliderEvent> events;
    engine::SliderOptions o;
    o.left = 100;  // the track runs from x 100 to 300, one value every 2 units
    o.top = 100;
    o.width = 200;
    o.height = 40;
    o.handleWidth = 40;
    o.handleHeight = 30;  // from y 105 to 135
    o.listener = [&](const SliderEvent& e) { events.push_back(e); };
    auto slider = engine::newSlider(nullptr, o);

    struct Case {
        double value, moveBy, released;
    };
    const Case cases[] = {{0, 60, 30}, {50, 40, 70}, {50, -40, 30}, {100, -60, 70}};
    for (const Case& c : cases) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            SCOPED_TRACE(::testing::Message() << "at " << c.value << ", quarter " << quarter + 1);
            slider->setValue(c.value);
            events.clear();
            const double x = 100 + 2 * c.value - 20 + 10 * quarter + 5, y = 108 + 8 * quarter;
            h.drag({x, y}, {x + c.moveBy, y});
            ASSERT_GE(events.size(), 3u);
            EXPECT_EQ(events.front().value, c.value);
            for (size_t i = 1; i + 1 < events.size(); ++i) {
                EXPECT_EQ(events[i].phase, SliderEvent::Phase::Moved);
                EXPECT_NEAR(events[i].value, c.value + (c.released - c.value) * i / 8, 0.5);
            }
            EXPECT_EQ(events.back().phase, SliderEvent::Phase::Ended);
            EXPECT_EQ(events.back().value, c.released);
            EXPECT_EQ(slider->value(), c.released);
        }
    }
    EXPECT_EQ(beneath, 0);

    // Just left of the knob at 0, right of it at 100, left of the track at 50, above the knob at 0.
    const struct {
        double value, x, y;
    } beside[] = {{0, 79, 120}, {100, 321, 120}, {50, 99, 120}, {0, 90, 103}};
    for (const auto& b : beside) {
        SCOPED_TRACE(::testing::Message() << b.x << ", " << b.y << " at " << b.value);
        slider->setValue(b.value);
        events.clear();
        beneath = 0;
        h.drag({b.x, b.y}, {200, 120});
        EXPECT_EQ(beneath, 1);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(slider->value(), b.value);
    }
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
