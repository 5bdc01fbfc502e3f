// Widgets built from display objects: slider, picker wheel, on/off switch and image button. Each is a
// group; its listener belongs to it and ends when it is removed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

struct SliderEvent {
    enum class Phase { Moved, Ended } phase = Phase::Moved;
    double value = 0;  // 0..100
};
struct SliderOptions {
    double left = 0, top = 0, width = 200, height = 40;  // the slider's box (content units)
    SheetRef sheet;  // frames: left end, middle, right end, fill, handle (1-based: 1..5); may be null
    double frameWidth = 8, frameHeight = 0;
    double handleWidth = 0, handleHeight = 0;
    double value = 50;
    std::string name;  // the listener's (handler's) name
    std::function<void(const SliderEvent&)> listener;
};
class SliderTouchArea;
// A press on the knob takes hold of it where it was pressed (the knob keeps its place under the finger);
// one on the track brings the knob to the finger. Either way the knob then follows the finger.
class Slider : public Group {
public:
    double value() const { return value_; }
    void setValue(double value);  // no event
    const SliderOptions& options() const { return options_; }

private:
    friend Ref<Slider> newSlider(const GroupRef&, SliderOptions);
    friend struct WidgetInput;
    void layout();
    Bounds knobBox() const;  // in the slider's coordinates
    SliderOptions options_;
    double value_ = 0;
    double grabOffset_ = 0;  // from the knob's centre to the finger that holds it
    ObjectRef fill_, handle_;
    Ref<SliderTouchArea> touch_;
};
Ref<Slider> newSlider(const GroupRef& parent, SliderOptions options);

struct PickerOptions {
    double left = 0, top = 0, width = 200, height = 200;
    std::vector<std::string> rows;
    int startIndex = 1;  // 1-based
    double rowHeight = 30;
    std::string font;
    double fontSize = 16;
    Color columnColor{0, 0, 0, 1}, textColor{1, 1, 1, 1}, selectedColor{1, 1, 1, 1};
    SheetRef sheet;  // frames: overlay, background, separator; may be null
    std::string name;
    std::function<void(int row)> onSelect;  // 1-based row, after the wheel settles on it
};
class PickerWheel : public Group {
public:
    int selectedRow() const { return selected_; }
    void selectRow(int row, bool notify = false);
    const PickerOptions& options() const { return options_; }

private:
    friend Ref<PickerWheel> newPickerWheel(const GroupRef&, PickerOptions);
    friend struct WidgetInput;
    double restingY(int row) const;  // the rows' offset that centres `row`
    int rowAt(double rowsY) const;   // the row nearest the centre at that offset
    void paintRows();
    PickerOptions options_;
    int selected_ = 1;
    double dragStartY_ = 0, rowsStartY_ = 0;
    GroupRef rows_;
};
Ref<PickerWheel> newPickerWheel(const GroupRef& parent, PickerOptions options);

struct SwitchOptions {
    double left = 0, top = 0, width = 40, height = 40;
    SheetRef sheet;  // frame 1 off, frame 2 on; may be null
    bool initiallyOn = false;
    std::string name;
    std::function<void(bool on)> onPress;  // after the switch toggled
};
class Switch : public Group {
public:
    bool isOn() const { return on_; }
    void setState(bool on);  // no event
    const SwitchOptions& options() const { return options_; }

private:
    friend Ref<Switch> newSwitch(const GroupRef&, SwitchOptions);
    friend struct WidgetInput;
    void paint();
    SwitchOptions options_;
    bool on_ = false;
    ObjectRef face_;
};
Ref<Switch> newSwitch(const GroupRef& parent, SwitchOptions options);

struct ButtonOptions {
    double left = 0, top = 0, width = 100, height = 40;
    std::string defaultFile, overFile;  // pictures (resources); the pressed picture shows while held
    std::string label;
    std::string font;
    double fontSize = 16;
    Color labelColor{1, 1, 1, 1};
    std::string name;
    std::function<bool()> onRelease;  // a finger lifted over the button
};
class ImageButton : public Group {
public:
    bool isPressed() const { return pressed_; }
    const ButtonOptions& options() const { return options_; }

private:
    friend Ref<ImageButton> newImageButton(const GroupRef&, ButtonOptions);
    friend struct WidgetInput;
    void setPressed(bool pressed);
    ButtonOptions options_;
    bool pressed_ = false;
    ObjectRef default_, over_;
};
Ref<ImageButton> newImageButton(const GroupRef& parent, ButtonOptions options);

}  // namespace engine
