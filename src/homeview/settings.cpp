// The settings controls of the audio and display pages: three sliders, the language wheel and the
// colour-blind check box with its information popup.
#include <cmath>

#include "homeview/texts.hpp"
#include "homeview/title.hpp"
#include "settings/stored_settings.hpp"
#include "vesk/vesk.hpp"

namespace homeview {
namespace {

// Dereferences home() without a test, and home() is null outside a visit. Call this only while the
// scene is alive; a callback that can run later has to test home() first.
HomeState& hv() { return *home(); }
vesk::Data& data() { return vesk::core().data(); }

constexpr engine::Color kColorBlindOffColor{0.138, 0.207, 0.220};
// The second and fourth numbers of a Box are reciprocals of its right and bottom edges. This one
// runs from 0.35 to 0.62 across and from 0.53 to 0.90 down the play area.
constexpr Box kInfoTextBox{0.35, 1 / 0.62, 0.53, 1 / 0.90};

// showSteps applies the same division by 200 to the stored value, so the level heard while
// dragging matches the next visit's. A value of 100 gives 0.5.
void musicLive(double value) { engine::audio().setVolume(value / 200, kTitleMusicChannel); }
void soundLive(double) {}  // the title screen plays no effects
void brightnessLive(double value) {
    // initHV builds the pages before it makes the overlay, so the overlay can still be null here.
    // The scale matches initHV: a value of 50 gives an alpha of 0.05.
    if (hv().overlay) hv().overlay->alpha = value / 1000;
}

// One slider as plain data. The member pointers name slots of HomeState rather than objects, so
// the table can be constant and still reach the page and slider of the current visit.
struct SliderRow {
    const char* listener;
    engine::GroupRef HomeState::*page;
    engine::Ref<engine::Slider> HomeState::*slider;
    double top, bottom;  // play-area box top and 1/bottom
    const char* key;
    void (*live)(double);
};
const SliderRow kSliders[] = {
    {"musicSliderDidChange", &HomeState::audioPage, &HomeState::musicSlider, 0.32, 2.5, "musicVolume",
     musicLive},
    {"soundSliderDidChange", &HomeState::audioPage, &HomeState::soundSlider, 0.49, 1.5, "soundVolume",
     soundLive},
    {"brightnessSliderDidChange", &HomeState::displayPage, &HomeState::brightnessSlider, 0.306, 2,
     "brightness", brightnessLive},
};
constexpr double kSliderLeft = 0.04, kSliderRight = 3.5;

engine::SheetRef sliderSheet() {
    return engine::newImageSheet("UI/slider_frame4.png", std::vector<engine::ImageSheet::Frame>{
                                                             {0, 0, 1, 67},     // left end
                                                             {10, 0, 277, 67},  // middle
                                                             {0, 0, 1, 67},     // right end
                                                             {287, 0, 1, 67},   // fill
                                                             {287, 0, 67, 67},  // handle
                                                         });
}

// Builds one row's slider and stores it in the slot the row names. Raising the factor moves the
// top edge up and enlarges the handle: with a factor of 1.1, k2 is 1.21 and the music row's top
// goes from 0.32 to about 0.264 of the play height.
void makeSlider(const SliderRow& row, const engine::SheetRef& sheet) {
    auto& s = hv();
    const Layout& l = s.layout;
    const double k2 = s.k * s.k;
    const BoxRect box = l.box(kSliderLeft, kSliderRight, row.top, row.bottom);
    engine::SliderOptions o;
    o.left = box.x;
    o.top = l.playTop() + row.top / k2 * l.playHeight();  // only the top edge follows the factor
    o.width = box.width;
    o.height = box.height;
    o.sheet = sheet;
    o.frameWidth = 8;
    o.frameHeight = 0.06 * l.H;
    o.handleWidth = 0.05 * s.U * k2;
    o.handleHeight = 0.95 * o.handleWidth;
    o.value = settings::sliderValue(row.key);
    o.name = row.listener;
    // The row is captured by value, so the listener does not depend on the caller's reference.
    // Each event gives live feedback, but only the end of a drag is stored, rounded to a whole
    // number.
    o.listener = [row](const engine::SliderEvent& e) {
        row.live(e.value);
        if (e.phase == engine::SliderEvent::Phase::Ended) data().set(row.key, std::lround(e.value));
    };
    s.*row.slider = engine::newSlider(s.*row.page, o);
}

// Wheel rows count from 1, so row 4 reads index 3, German. A row outside the table selects
// Italian. The choice is stored before rebuildPages runs, so the rebuild can already see it.
void languageWheelOnSelect(int row) {
    const int rows = static_cast<int>(std::size(texts::kWheelRows));
    const Language chosen = row >= 1 && row <= rows ? texts::kWheelRows[row - 1].lang : Language::Italian;
    data().set("language", languageKey(chosen));
    rebuildPages();
}

// Toggles the popup by its present alpha. It starts at 0, so the first tap fades it to 0.88 and
// the next one back to 0; a tap while it is still at 0.3 sends it to 0.88 again.
void cbInfoButton() {
    auto popup = hv().popup;
    engine::Tween t;
    t.time = 300;
    t.to = {{engine::Prop::Alpha, popup->alpha > 0.5 ? 0.0 : 0.88}};
    engine::scheduler().to(popup, std::move(t));
}

}  // namespace

void loadSliders() {
    const auto sheet = sliderSheet();
    for (const auto& row : kSliders) makeSlider(row, sheet);
}

void setBrightnessSlider() {
    if (hv().brightnessSlider) hv().brightnessSlider->setValue(settings::sliderValue("brightness"));
}

// Builds the wheel with the current language selected. German sits at index 3 and so starts at row
// 4; a language without a row would start at row 1.
void loadLanguageWheel() {
    auto& s = hv();
    const Layout& l = s.layout;
    const BoxRect box = l.box(0.04, 3.5, 0.455, 1.5);
    int startRow = 1;
    for (size_t i = 0; i < std::size(texts::kWheelRows); ++i) {
        if (texts::kWheelRows[i].lang == s.lang) startRow = static_cast<int>(i) + 1;
    }
    engine::PickerOptions o;
    o.left = box.x;
    o.top = box.y;
    o.width = box.width;
    o.height = box.height;
    for (const auto& row : texts::kWheelRows) o.rows.push_back(row.label);
    o.startIndex = startRow;
    o.rowHeight = 0.06 * 0.99 * l.playHeight();
    o.font = "OldStandard-Regular";
    o.fontSize = s.U / 40;
    o.columnColor = {0.060, 0.091, 0.096};
    o.textColor = {0.198, 0.236, 0.247};
    o.selectedColor = {0.329, 0.394, 0.412};
    o.name = "languageWheelOnSelect";
    o.onSelect = languageWheelOnSelect;
    auto wheel = engine::newPickerWheel(s.displayPage, o);
    wheel->id = "wheel";
    s.displayPage->fields.set("wheel", wheel);

    // The picture is larger than the wheel by the margin on every side, so it grows by two margins
    // and shifts up and left by one. With a margin of 10, a 200 wide wheel gets a 220 wide
    // picture.
    const double margin = 0.01 * s.U;
    auto art = engine::newImageRect(s.displayPage, "UI/picker_art.png", box.width + 2 * margin,
                                    box.height + 2 * margin);
    if (art) {
        art->anchorX = 0;
        art->anchorY = 0;
        art->x = box.x - margin;
        art->y = box.y - margin;
        art->id = "wheelArt";
        s.displayPage->fields.set("wheelArt", art);
    }
}

// Adds the check box and its information button to the group. Scaling both vertical numbers by
// 1.02 shrinks the button's box, because the bottom is a reciprocal: a top of 0.70 moves down to
// 0.714, while a bottom number of 1.25 becomes 1.275, which is up from 0.80 to about 0.784.
void attachCBCheckBox(Box box, const engine::GroupRef& group) {
    const BoxRect r = hv().layout.box(box.l, box.r, box.t, box.b);
    engine::SwitchOptions o;
    o.left = r.x;
    o.top = r.y;
    o.width = r.width;
    o.height = r.height;
    o.sheet = engine::newImageSheet("UI/cb_checkbox.png", 100, 100, 2);
    o.initiallyOn = data().get("cb") == "on";
    o.name = "cbCheckBox";
    o.onPress = [](bool on) {
        // Stored before the recolouring, because setCBText reads the stored value and not the
        // switch.
        data().set("cb", on ? "on" : "off");
        setCBText();
    };
    auto box2 = engine::newSwitch(group, o);
    box2->id = "CB";
    auto info =
        attachImgViewFromConstraintsHVWithID("UI/info_button.png", {0.293, 3.045, box.t * 1.02, box.b * 1.02},
                                             handler("cbInfoButton", cbInfoButton), group, "info_img");
    if (info) info->alpha = 0.5;
    setCBText();
}

// Looks the label up by name in the display page's fields, so it can be called before the label
// exists and then does nothing.
void setCBText() {
    auto label = hv().displayPage->fields.object("CB");
    if (!label) return;
    label->fill = data().get("cb") == "off" ? kColorBlindOffColor : kTextColor;
}

// The text goes into the popup group, so it fades in and out with the popup and needs no tween of
// its own.
void attachInfoText() {
    auto& s = hv();
    auto t = attachMultilineTextviewHV(texts::kColorBlindInfo.in(s.lang), kInfoTextBox, s.popup,
                                       texts::colorBlindInfoDivisor(s.lang));
    if (t) t->fill = kInfoTextColor;
}

}  // namespace homeview
