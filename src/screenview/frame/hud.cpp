// The HUD: home, hint, camera, back, inventory and combine buttons, the first-playthrough combine
// tooltip, and the two label bars (item label and main label).
#include <cmath>

#include "audio/sound_controller.hpp"
#include "screenview/frame/internal.hpp"
#include "settings/stored_settings.hpp"

namespace screenview {

using engine::GroupRef;
using engine::Prop;

namespace {

// Opening shows the combine button after 10 ms, so it is seen for nearly the whole 250 ms slide.
// Closing hides it at 230 ms, just before the slide ends.
constexpr double kCombineSlideMs = 250, kCombineShowMs = 10, kCombineHideMs = 230;
constexpr double kTooltipDelayMs = 700, kTooltipFadeMs = 500;
constexpr double kTooltipTextRoom = 0.75;  // of the tooltip's height, below its closing corner
constexpr engine::Color kLabelColour{0.86, 0.83, 0.77, 1};
constexpr engine::Color kTooltipGrey{0.39225, 0.39225, 0.39225, 1};

// The tooltip's text, font and size divisor by language.
struct TooltipText {
    // The font size is textUnit / divisor, so a larger divisor gives smaller text.
    const char* text;
    const char* font;
    double divisor;
};
// English leaves the switch and takes the return at the end, which also serves any value without a
// case of its own.
TooltipText tooltipText(Language lang) {
    switch (lang) {
        case Language::French:
            return {"Utilisez-le pour combiner des éléments ensemble", "Kraskario.ttf", 30};
        case Language::German:
            return {"Nutzen Sie diese neue Funktion, um Artikel zu kombinieren", "Kraskario.ttf", 32};
        case Language::Russian:
            return {"Использовать эту новую функцию для объединения элементов", "Kraskario.ttf", 34};
        case Language::Chinese:
            return {"用它来组合物品", "ZCOOLXiaoWei-Regular", 36};
        case Language::Japanese:
            return {"この新機能を使用してアイテムを組み合わせる", "Harenosora", 40};
        case Language::Spanish:
            return {"Use esto para combinar elementos juntos", "Kraskario.ttf", 30};
        case Language::Portuguese:
            return {"Use isso para combinar itens", "Kraskario.ttf", 30};
        case Language::Italian:
            return {"Usa questo per combinare elementi", "Kraskario.ttf", 30};
        case Language::English:
            break;
    }
    return {"Use the new build feature to combine items together", "Kraskario.ttf", 30};
}

// Where the inventory button and the buttons placed from it stand (content units).
struct InventoryGeometry {
    double right, bottom, width, height;
};
// right and bottom are edges, not a top-left corner, because the buttons placed from them are
// anchored at (1, 1). With W = 1000, the right edge is about 969 above aspect 1.9 and about 985
// otherwise.
InventoryGeometry inventoryGeometry() {
    const auto& L = screen().layout;
    const double w = L.W / hudDivisors(L.aspect).inventory;
    return {L.aspect > 1.9 ? L.W / 1.032 : L.W / 1.015, L.H / 1.015, w, 1.05 * w};
}

// A true getInventoryHidden() counts as open here: it selects the open picture and makes the
// combine button visible. Without an inventory the bar counts as closed.
bool barOpen() { return screen().inventory && screen().inventory->getInventoryHidden(); }

// The combine button's bottom edge for the bar's state.
double combineY(bool open) {
    // With bottom = 500 and height = 100, the open position is 410 and the closed one 498, where
    // the button sits almost exactly behind the inventory button.
    const auto g = inventoryGeometry();
    return g.bottom - (open ? 0.9 : 0.02) * g.height;
}

// Tests that the field exists, not its value: false means the tooltip is at rest, true that it is
// fading out. The tooltip therefore still counts as shown until the fade's clean-up erases the
// field.
bool tooltipShown() { return screen().hud && screen().hud->fields.has("combine_transitioning"); }

// A line of a label, kept inside the label's picture (`frame`) and on the screen.
engine::Ref<engine::Text> newLabelLine(const GroupRef& group, const engine::Bounds& frame, double x, double y,
                                       double width, double size, double anchorX, double alpha) {
    // No string is given here; the text comes later through setText. The anchor and position are
    // set before keepWithin, which is given the picture's rectangle.
    engine::TextOptions o;
    o.x = x;
    o.y = y;
    o.width = width;
    o.font = screen().languageFont;
    o.fontSize = size;
    o.align = engine::Align::Center;
    auto t = engine::newText(group, o);
    t->anchorX = anchorX;
    t->x = x;
    t->y = y;
    t->keepWithin(frame);
    t->fill = kLabelColour;
    t->alpha = alpha;
    return t;
}

// Needs the inventory to be set up first, because the label is placed from the top of its bar.
void buildItemLabel() {
    auto& s = screen();
    const auto& L = s.layout;
    const double a = L.aspect;
    const double lf = a > 1.8 ? 1.59 : 1.52;
    // The same margin is left on both sides, so the label is centred. With lf = 1.52 it runs from
    // about 0.342 W to 0.658 W.
    const double left = (1 - 1 / lf) * L.W;
    const double width = (1 / lf - (1 - 1 / lf)) * L.W;
    const double y0 = 1 - (1 - 2 * (1 - 1 / lf)) / 7.5 * a;
    const double h = (1 - y0) * L.H;
    const double imageHeight = 1.5 * h;
    // The picture overlaps the bar's top edge by about a third of its height. With barTop = 1000
    // and imageHeight = 90, bottom is 990 + 29.7 = 1019.7. Without an inventory the screen's lower
    // edge stands in for the bar.
    const double barTop = s.inventory ? s.inventory->getY() : L.H;
    const double bottom = 0.99 * barTop + 0.33 * imageHeight;

    auto& bar = s.itemLabel;
    bar.group = engine::newGroup();
    bar.image = detail::placeImage(bar.group, "item_label.png", left, bottom, width, imageHeight, 0, 1);
    const Language lang = languageFromKey(state("language"));
    // n divides, so Russian and Chinese get larger text than the other languages.
    const double n = lang == Language::Russian || lang == Language::Chinese ? 28 : 36;
    // Enlarges the text on wider screens when sx differs from 1: sx = 0.8 gives m = 1.04, and its
    // fourth power raises the size by about 17 percent.
    const double m = a > 1.6 ? std::pow(1 - L.sx, 2) + 1 : 1;
    const double size = std::pow(m, 4) * s.textUnit / n;
    const double centreY = bottom - imageHeight / 2;
    const engine::Bounds frame{left, bottom - imageHeight, left + width, bottom};
    // Both lines stand in the same place, so only one may hold text at a time; the setters in
    // labels.cpp blank the other.
    bar.line = newLabelLine(bar.group, frame, left, centreY, 0.8 * width, size, 0, 0.7);
    bar.smallLine = newLabelLine(bar.group, frame, left, centreY, 0.8 * width, 0.84 * size, 0, 0.7);
    bar.group->alpha = 0.9;
}

void buildMainLabel() {
    auto& s = screen();
    const auto& L = s.layout;
    const double a = L.aspect;
    // The left and right edges mirror each other: 0.18 and 0.82 of the width above aspect 1.9,
    // otherwise 0.12 and about 0.88. The slightly negative y puts the top edge just off the
    // screen.
    const double x = (a > 1.9 ? 0.18 : 0.12) * L.W;
    const double y = -0.008 * L.H;
    const double right = a > 1.9 ? 0.82 * L.W : L.W / 1.136;
    const double bottom = a < 1.55 ? L.H / 5.5 : L.H / 4.5;
    const double width = right - x, height = bottom - y;

    auto& bar = s.mainLabel;
    bar.group = engine::newGroup();
    bar.image = detail::placeImage(bar.group, a < 1.4 ? "Label_tablet-1.png" : "Label_3.png", x, y, width,
                                   height, 0, 0);
    const Language lang = languageFromKey(state("language"));
    // k is part of the divisor, so a smaller k means larger text: Russian gets textUnit / 25.6,
    // Japanese textUnit / 30.4 and the rest textUnit / 28.8. The small line divides by a further
    // 1.2.
    const double k = lang == Language::Russian ? 0.8 : lang == Language::Japanese ? 0.95 : 0.9;
    const double cx = x + 0.492 * width, cy = y + height / 2;
    const double normalWidth = (a > 1.55 && a <= 1.8) ? 0.9 * width : 0.92 * width;
    const engine::Bounds frame{x, y, x + width, y + height};
    bar.line = newLabelLine(bar.group, frame, cx, cy, normalWidth, s.textUnit / (32 * k), 0.5, 0.65);
    bar.smallLine =
        newLabelLine(bar.group, frame, cx, cy, 0.92 * width, s.textUnit / (32 * 1.2 * k), 0.5, 0.65);
    bar.group->alpha = 0.8;
}

}  // namespace

// Button sizes are the screen width over these values. They are constant up to aspect 1.65 and
// then grow linearly, so buttons take a smaller share of a wider screen: the first goes from 11 to
// about 12.4 at aspect 2. The values are positional and must follow the field order of
// HudDivisors.
HudDivisors hudDivisors(double a) {
    if (a <= 1.65) return {11, 9.8, 9.3, 8.35, 8.65};
    return {(a + 1.5075) / 0.2825, (a + 3.0142) / 0.4708, (a + 1.4909) / 0.3324, (a + 0.5943) / 0.2628,
            (a + 4.9459) / 0.7568};
}

// The order matters: the group comes first because the buttons go into it, the inventory before
// the images that read its state, and the labels last because the item label reads the bar's
// position. s.sounds must already be set, since it is dereferenced for the inventory.
void loadUIElements() {
    auto& s = screen();
    const auto& L = s.layout;
    const double a = L.aspect;
    const HudDivisors d = hudDivisors(a);
    s.hud = engine::newGroup();

    const double homeSize = L.W / d.home;
    s.homeButton = detail::placeImage(s.hud, "home_icon.png", a > 1.9 ? L.W / 1.04 : L.W / 1.01, 0.02 * L.H,
                                      homeSize, homeSize, 1, 0);
    detail::bindTap(s.homeButton, HANDLER(homeButtonClick));

    // On other difficulties s.hintButton is not assigned here.
    if (settings::normalDifficulty()) {
        const double hintSize = L.W / d.hint;
        s.hintButton = detail::placeImage(s.hud, "hint_icon.png", (a > 1.9 ? 0.036 : 0.015) * L.W, 0.02 * L.H,
                                          hintSize, hintSize, 0, 0);
        detail::bindTap(s.hintButton, HANDLER(hintButtonClick));
    }

    s.inventory = newInvClass();
    if (s.inventory) s.inventory->init(L.W, L.H, a, *s.sounds, "tap", true, L.sx, L.sy);
    loadInvImage();
    loadCombineImage();

    const double camLeft = (a > 1.9 ? 0.025 : 0.002) * L.W;
    const double camBottom = L.H / 1.012;
    const double camWidth = 1.2 * L.W / d.camera, camHeight = 0.732 * camWidth;
    s.cameraButton =
        detail::placeImage(s.hud, "camera_icon.png", camLeft, camBottom, camWidth, camHeight, 0, 1);
    detail::bindTap(s.cameraButton, HANDLER(cameraButtonClick));

    const double backSize = L.W / d.back;
    // The back button's lower edge is 1.1 camera heights above the camera's lower edge, which
    // leaves a gap of a tenth of that height between the two.
    s.backButton = detail::placeImage(s.hud, "back_icon.png", camLeft + 0.15 * camWidth,
                                      camBottom - 1.1 * camHeight, backSize, backSize, 0, 1);
    detail::bindTap(s.backButton, HANDLER(gobackButtonClick));
    if (s.backButton) s.hud->fields.set("back_button", s.backButton);

    loadLabels();
}

// The picture is replaced, not switched, so the tap handler has to be bound again each time. Call
// this after the bar's state has changed, because the file name is chosen from the state at this
// moment.
void loadInvImage() {
    auto& s = screen();
    if (!s.hud) return;
    if (s.inventoryButton) s.inventoryButton->removeSelf();
    const auto g = inventoryGeometry();
    s.inventoryButton = detail::placeImage(s.hud, barOpen() ? "inventory_open.png" : "inventory_close.png",
                                           g.right, g.bottom, g.width, g.height, 1, 1);
    detail::bindTap(s.inventoryButton, HANDLER(inventoryButtonClick));
}

// Starts closed and invisible whatever the bar's state; setCombineButton or animateCombineButton
// brings it into line. s.hud must exist. At 0.9 of the inventory button's width and inset by 0.05,
// it is centred on that button.
void loadCombineImage() {
    auto& s = screen();
    const auto g = inventoryGeometry();
    s.combineButton = detail::placeImage(s.hud, "combine_icon.png", g.right - 0.05 * g.width, combineY(false),
                                         0.9 * g.width, 0.9 * g.height, 1, 1);
    if (!s.combineButton) return;
    s.combineButton->alpha = 0;
    // Keeps it beneath the inventory button, which it slides out from.
    s.combineButton->toBack();
    detail::bindTap(s.combineButton, HANDLER(combineButtonClick));
    s.hud->fields.set("combine_button", s.combineButton);
}

// Jumps to the place and visibility for the current state without a slide, for callers that may
// have changed the bar themselves.
void setCombineButton() {
    auto& s = screen();
    if (!s.combineButton) return;
    const bool open = barOpen();
    s.combineButton->y = combineY(open);
    s.combineButton->alpha = open ? 1 : 0;
}

// Reads the state the bar has now, so the bar must be toggled first. The position slides, while
// the visibility flips at one moment by timer.
void animateCombineButton() {
    auto& s = screen();
    if (!s.combineButton || !s.hud) return;
    // Without this, closing and reopening within 230 ms would let the old hide timer blank the
    // button after it had been shown again.
    if (const auto* t = s.hud->fields.get<engine::TimerId>("combine_timer")) cancel(*t);
    const bool open = barOpen();
    transition(s.combineButton, tweenTo(kCombineSlideMs, {{Prop::Y, combineY(open)}}));
    // Captured by value, so the timer acts on this button even if s.combineButton is replaced
    // meanwhile.
    auto button = s.combineButton;
    const auto timer =
        after(open ? kCombineShowMs : kCombineHideMs, [button, open] { button->alpha = open ? 1 : 0; });
    s.hud->fields.set("combine_timer", timer);
}

// The inventory toggles first because both following calls read the new state.
bool showHideInventoryStack() {
    if (screen().inventory) screen().inventory->showHideInventory();
    animateCombineButton();
    loadInvImage();
    return true;
}

bool inventoryButtonClick(const engine::TapEvent*) {
    // While this is "no" a tap does not move the bar. The lock holds between scheduling the
    // tooltip and showCombineTooltip setting "yes".
    if (stateIs("canhideinventory", "no")) return true;
    // On the first playthrough this tap still toggles the bar, as the lock was tested above, but
    // further taps are ignored until the tooltip appears 700 ms later.
    if (stateIs("hasseencombine", "no") && stateIs("playthroughs", "0")) {
        setState("canhideinventory", "no");
        after(kTooltipDelayMs, [] { showCombineTooltip(); });
    }
    if (tooltipShown()) disappearCombineTooltip();
    showHideInventoryStack();
    return true;
}

// A tap dismisses the tooltip even when the bar is closed. An open bar implies an inventory, so
// the pointer needs no test of its own.
bool combineButtonClick(const engine::TapEvent*) {
    if (tooltipShown()) disappearCombineTooltip();
    if (!barOpen()) return false;
    screen().inventory->showCombineStack();
    return true;
}

bool cameraButtonClick(const engine::TapEvent*) {
    loadCamera();
    return true;
}

void showCombineTooltip() {
    auto& s = screen();
    // This runs from a timer, so the HUD may have gone since it was scheduled. A tooltip that is
    // present or still fading also stops a second one.
    if (!s.hud || s.hud->isRemoved() || tooltipShown()) return;
    // Marks the tooltip as seen, so it is not scheduled again, and unlocks the inventory button.
    setState("hasseencombine", "yes");
    setState("canhideinventory", "yes");

    const auto& L = s.layout;
    const auto inv = inventoryGeometry();
    const double combW = 0.9 * inv.width, combH = 0.9 * inv.height;
    // The bubble's lower right corner falls on the open combine button: 0.72 of the inventory
    // button's width in from its right edge and 1.53 of its height up, where the combine button
    // covers 0.05 to 0.95 and 0.9 to 1.8.
    const double right = inv.right - 0.8 * combW, bottom = inv.bottom - 1.7 * combH;
    // About 0.243 of the screen width at sx = 1 and 0.194 at sx = 0.9.
    const double width = 0.3 * (1 / 1.1 - 0.1) * (2 * L.sx - 1) * L.W;
    const double height = width * 657 / 960;

    auto image = detail::placeImage(s.hud, "combine_tooltip.png", right, bottom, width, height, 1, 1);
    const TooltipText tt = tooltipText(currentLanguage());
    engine::TextOptions o;
    o.text = tt.text;
    o.width = 0.9 * width;
    o.font = tt.font;
    o.fontSize = s.textUnit / tt.divisor;
    o.align = engine::Align::Center;
    auto text = engine::newText(s.hud, o);
    text->anchorX = text->anchorY = 1;
    text->x = right;
    text->y = bottom;
    // The bubble's lower part, below the closing corner, holds the text whatever the font.
    text->keepWithin(engine::Bounds{right - width, bottom - kTooltipTextRoom * height, right, bottom});
    text->fill = kTooltipGrey;

    // A transparent square over the closing corner at the bubble's upper left, spanning 3 to 15
    // percent of its width. It is marked hit-testable because it is invisible but has to take
    // taps.
    const double side = 0.12 * width;
    auto zone = engine::newRect(s.hud, 0, 0, side, side);
    zone->anchorX = zone->anchorY = 1;
    zone->x = right - 0.85 * width;
    zone->y = bottom - 0.78 * height;
    zone->width = zone->height = side;
    zone->fill = {0, 0, 0, 0};
    zone->alpha = 0;
    zone->isHitTestable = true;
    detail::bindTap(zone, HANDLER(disappearCombineTooltip));

    if (image) s.hud->fields.set("combine_tt", image);
    s.hud->fields.set("combine_tt_text", text);
    s.hud->fields.set("combine_cancel_rect", zone);
    // Set last; false means shown and not yet fading.
    s.hud->fields.set("combine_transitioning", false);
}

bool disappearCombineTooltip(const engine::TapEvent*) {
    auto& s = screen();
    if (!s.hud) return true;
    const bool* fading = s.hud->fields.get<bool>("combine_transitioning");
    // Does nothing when no tooltip is shown or a fade is already running, so repeated taps start
    // only one fade.
    if (!fading || *fading) return true;
    s.hud->fields.set("combine_transitioning", true);
    // The clean-up holds the group that owns this tooltip, so it still clears the right one if
    // s.hud changes during the fade.
    auto hud = s.hud;
    auto finish = [hud] {
        for (const char* f : {"combine_tt", "combine_tt_text", "combine_cancel_rect"}) {
            if (auto o = hud->fields.object(f)) o->removeSelf();
            hud->fields.erase(f);
        }
        hud->fields.erase("combine_transitioning");
    };
    auto text = s.hud->fields.object("combine_tt_text");
    auto image = s.hud->fields.object("combine_tt");
    // The text is used untested because showCombineTooltip always stores it; the image is stored
    // only if its picture was made.
    transition(text, tweenTo(kTooltipFadeMs, {{Prop::Alpha, 0}}));
    if (image) transition(image, tweenTo(kTooltipFadeMs, {{Prop::Alpha, 0}}));
    after(kTooltipFadeMs, finish);
    return true;
}

// The labels are built before they are hidden, since hiding works on their groups. The item label
// vanishes at once, while the main label's empty bar fades out over hideLabel's duration.
void loadLabels() {
    buildItemLabel();
    buildMainLabel();
    auto& s = screen();
    for (auto* bar : {&s.itemLabel, &s.mainLabel}) {
        bar->line->setText("");
        bar->smallLine->setText("");
    }
    hideLabel();
    hideItemLabel();
}

}  // namespace screenview
