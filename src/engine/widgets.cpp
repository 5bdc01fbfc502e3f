// Slider, picker wheel, on/off switch and image button, built from display objects. Each widget puts an
// invisible hit-testable area over its box (a slider's also over its knob) and takes its touches there;
// listeners hold the widget weakly, so a widget that is gone is never called back.
#include "engine/widgets.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scheduler.hpp"

namespace engine {

namespace {

constexpr double kPickerSettleMs = 150;  // the wheel's glide onto the chosen row
const Color kTrackColor{0.35, 0.35, 0.35, 1}, kFillColor{0.75, 0.75, 0.75, 1}, kHandleColor{1, 1, 1, 1};
const Color kSwitchOff{0.3, 0.3, 0.3, 1}, kSwitchOn{0.2, 0.7, 0.3, 1};

// A null parent means the root of the stage, so a widget can be made without a group of its own.
void insertInto(const GroupRef& parent, const ObjectRef& child) {
    (parent ? parent : stage().root())->insert(child);
}

// Places a leaf by its top-left corner.
template <class T>
Ref<T> atTopLeft(Ref<T> object, double left, double top) {
    // Null passes straight through, so a caller may wrap a factory call that failed and test the
    // result once.
    if (!object) return object;
    object->anchorX = 0;
    object->anchorY = 0;
    object->x = left;
    object->y = top;
    return object;
}

// The stage's hit search skips an object that is neither visible nor hit-testable; the second flag
// is what lets this undrawn rectangle take touches.
Ref<Rect> hitArea(const GroupRef& group, double width, double height) {
    auto r = atTopLeft(newRect(group, 0, 0, width, height), 0, 0);
    r->isVisible = false;
    r->isHitTestable = true;
    return r;
}

// A frame of the sheet stretched over the box, or a plain rectangle when there is no sheet.
ObjectRef piece(const GroupRef& group, const SheetRef& sheet, int frame, double left, double top, double width,
                double height, Color fallback) {
    // Frames count from 1. A sheet too short for the frame, or an image that can't be made, falls
    // through to the rectangle: with a four-frame sheet, a slider gets a plain knob (frame 5) on a
    // drawn track.
    if (sheet && frame <= static_cast<int>(sheet->frames.size())) {
        if (auto img = newImageFromSheet(group, sheet, frame, width, height)) {
            return atTopLeft(img, left, top);
        }
    }
    auto r = atTopLeft(newRect(group, 0, 0, width, height), left, top);
    r->fill = fallback;
    return r;
}

Point localPoint(const DisplayObject& object, const TouchEvent& e) { return object.contentToLocal({e.x, e.y}); }

// Whether this finger went down on the widget (it then holds the finger's focus). A finger that went
// down elsewhere and is lifted over the widget must not move or press it.
bool owns(const DisplayObject* hit, const TouchEvent& e) {
    // The handlers set the focus during Began, and the stage forgets a finger after its Ended or
    // Cancelled has been dispatched, so this test still holds in the last phase.
    return e.phase == Phase::Began || stage().focus(e.id).get() == hit;
}

}  // namespace

// The slider's touch area: its box and its knob, wherever the knob stands (at either end half the knob
// lies past the box). One object, so that the slider has one listener.
class SliderTouchArea : public Rect {
public:
    // The rectangle spans both boxes, and each is kept for the exact test. For a 200 x 40 slider
    // with a 40 x 40 knob at value 0, the knob covers -20 to 20, so x becomes -20 and width 220.
    // Must be called again whenever the knob moves.
    void cover(const Bounds& box, const Bounds& knob) {
        box_ = box;
        knob_ = knob;
        x = std::min(box.xMin, knob.xMin);
        y = std::min(box.yMin, knob.yMin);
        width = std::max(box.xMax, knob.xMax) - x;
        height = std::max(box.yMax, knob.yMax) - y;
    }
    // Tests the two boxes rather than the whole rectangle: beside a knob taller than the box, the
    // corners of the rectangle belong to neither and let the touch through.
    bool containsLocal(Point local) const override {
        const Point p{local.x + x, local.y + y};  // in the slider's coordinates
        return box_.contains(p) || knob_.contains(p);
    }

private:
    Bounds box_, knob_;
};

// The touch handlers of all widgets (friends of each, so that they can update private state).
struct WidgetInput {
    // False hands the touch on to the next object under the finger; true ends the search. Each
    // accepted phase, Began included, recomputes the value from the finger's place.
    static bool slider(const std::weak_ptr<Slider>& weak, DisplayObject* hit, const TouchEvent& e) {
        auto s = weak.lock();
        if (!s || s->isRemoved() || !owns(hit, e)) return false;
        const Point at = localPoint(*s, e);
        if (e.phase == Phase::Began) {
            stage().setFocus(hit->shared_from_this(), e.id);
            // A knob grabbed off its centre keeps that distance and doesn't jump; a press
            // elsewhere on the track has offset 0 and brings the knob's centre to the finger.
            s->grabOffset_ = s->knobBox().contains(at) ? at.x - s->handle_->x : 0;
        }
        const double width = std::max(1.0, s->options_.width);
        // Whole percents. With width 200 and the knob at 100, a grab at 108 gives offset 8;
        // dragging to 128 gives (128 - 8) / 200 * 100 = 60. The lower bound of 1 on the width
        // avoids dividing by zero.
        const double value = std::clamp(std::round((at.x - s->grabOffset_) / width * 100), 0.0, 100.0);
        const bool ended = e.phase == Phase::Ended || e.phase == Phase::Cancelled;
        s->value_ = value;
        s->layout();
        if (ended) stage().setFocus(nullptr, e.id);
        // Told last, with value, knob and focus already up to date, so the listener may read or
        // set the slider. A press is reported as Moved, and a cancelled touch as Ended.
        if (s->options_.listener) {
            s->options_.listener(SliderEvent{ended ? SliderEvent::Phase::Ended : SliderEvent::Phase::Moved, value});
        }
        return true;
    }

    static bool picker(const std::weak_ptr<PickerWheel>& weak, DisplayObject* hit, const TouchEvent& e) {
        auto p = weak.lock();
        // An empty wheel must stop here: with no rows the limits used while dragging would be the
        // wrong way round, which std::clamp doesn't allow.
        if (!p || p->isRemoved() || p->options_.rows.empty() || !owns(hit, e)) return false;
        const double y = localPoint(*p, e).y;
        switch (e.phase) {
            case Phase::Began:
                stage().setFocus(hit->shared_from_this(), e.id);
                // A glide still running from the last choice would go on moving the rows against
                // the finger.
                scheduler().cancelTweensOf(p->rows_.get());
                p->dragStartY_ = y;
                p->rowsStartY_ = p->rows_->y;
                return true;
            case Phase::Moved: {
                // Later rows need a smaller y, so the last row gives the lower limit. Five rows of
                // 30 in a height of 150 may move between -60 and 60, which brings the last or the
                // first row to the middle.
                const double lowest = p->restingY(static_cast<int>(p->options_.rows.size()));
                p->rows_->y = std::clamp(p->rowsStartY_ + (y - p->dragStartY_), lowest, p->restingY(1));
                return true;
            }
            case Phase::Ended:
            case Phase::Cancelled: {
                stage().setFocus(nullptr, e.id);
                // Compares the two ends of the touch alone, so a drag that comes back to its start
                // counts as a short touch. For such a touch at y 105 in a wheel 150 high with the
                // rows at 60, the call is rowAt(60 - (105 - 75)) = rowAt(30), which is row 2 when
                // rows are 30 high.
                const bool moved = std::hypot(e.x - e.xStart, e.y - e.yStart) > Stage::kTapMaxMove;
                // A short touch picks the row under the finger; a drag picks the row it stopped on.
                const int row = moved ? p->rowAt(p->rows_->y)
                                      : p->rowAt(p->rows_->y - (y - p->options_.height / 2));
                // The choice and its colour change at once, while onSelect waits for the glide to
                // finish.
                p->selected_ = row;
                p->paintRows();
                Tween settle;
                settle.time = kPickerSettleMs;
                settle.ease = Ease::OutQuad;
                settle.to = {{Prop::Y, p->restingY(row)}};
                // Holds the wheel weakly, so a pending glide doesn't keep it alive; the row is
                // copied, as the selection may have changed by then.
                settle.onComplete = [weak, row] {
                    auto wheel = weak.lock();
                    if (wheel && wheel->options_.onSelect) wheel->options_.onSelect(row);
                };
                scheduler().to(p->rows_, std::move(settle));
                return true;
            }
        }
        return true;
    }

    // Flips on the press itself, so it needs neither focus nor an ownership test: the later phases
    // are accepted but change nothing.
    static bool toggle(const std::weak_ptr<Switch>& weak, const TouchEvent& e) {
        auto s = weak.lock();
        if (!s || s->isRemoved()) return false;
        if (e.phase == Phase::Began) {
            s->on_ = !s->on_;
            s->paint();
            if (s->options_.onPress) s->options_.onPress(s->on_);
        }
        return true;
    }

    static bool button(const std::weak_ptr<ImageButton>& weak, DisplayObject* hit, const TouchEvent& e) {
        auto b = weak.lock();
        if (!b || b->isRemoved() || !owns(hit, e)) return false;
        // Both sides are in content coordinates, so the finger isn't converted to the button's
        // own.
        const bool inside = hit->contentBounds().contains({e.x, e.y});
        switch (e.phase) {
            case Phase::Began:
                stage().setFocus(hit->shared_from_this(), e.id);
                b->setPressed(true);
                break;
            case Phase::Moved:
                // Sliding off shows the button released, and sliding back presses it again,
                // because the focus keeps the moves coming here.
                b->setPressed(inside);
                break;
            case Phase::Ended: {
                stage().setFocus(nullptr, e.id);
                // Worked out before setPressed(false) clears the flag. The finger must have been
                // on the button at its last move as well as when lifted.
                const bool release = b->pressed_ && inside;
                b->setPressed(false);
                if (release && b->options_.onRelease) b->options_.onRelease();
                break;
            }
            case Phase::Cancelled:
                // A cancelled touch restores the look without calling onRelease.
                stage().setFocus(nullptr, e.id);
                b->setPressed(false);
                break;
        }
        return true;
    }
};

// ---- slider ----

void Slider::layout() {
    const double t = value_ / 100;
    const double handleX = options_.width * t;
    // Must match the end-piece width in newSlider, since the fill starts where the left end piece
    // stops. With width 200, ends of 10 and value 50, the knob is at 100 and the fill 90 wide; at
    // value 3 the knob is at 6, so the fill is hidden.
    const double fw = std::min(options_.frameWidth, options_.width / 2);
    if (fill_) {
        fill_->width = std::max(0.0, handleX - fw);
        fill_->isVisible = fill_->width > 0;
    }
    if (handle_) handle_->x = handleX;
    if (touch_) touch_->cover({0, 0, options_.width, options_.height}, knobBox());
}

// Relies on the knob being anchored at its centre, as newSlider sets it.
Bounds Slider::knobBox() const {
    if (!handle_) return {};
    const double halfW = handle_->width / 2, halfH = handle_->height / 2;
    return {handle_->x - halfW, handle_->y - halfH, handle_->x + halfW, handle_->y + halfH};
}

// Doesn't call the listener, and keeps fractions that a touch would round away.
void Slider::setValue(double value) {
    value_ = std::clamp(value, 0.0, 100.0);
    layout();
}

// Pieces are inserted from back to front: track, fill, knob, then the touch area.
Ref<Slider> newSlider(const GroupRef& parent, SliderOptions options) {
    auto s = std::make_shared<Slider>();
    insertInto(parent, s);
    s->x = options.left;
    s->y = options.top;
    const double w = options.width, h = options.height;
    // Without a frame height the track fills the box; otherwise it is centred: height 40 with a
    // track of 10 puts its top at 15.
    const double trackH = options.frameHeight > 0 ? options.frameHeight : h;
    const double trackTop = (h - trackH) / 2;
    const double fw = std::min(options.frameWidth, w / 2);
    const auto& sheet = options.sheet;
    piece(s, sheet, 1, 0, trackTop, fw, trackH, kTrackColor);
    piece(s, sheet, 2, fw, trackTop, w - 2 * fw, trackH, kTrackColor);
    piece(s, sheet, 3, w - fw, trackTop, fw, trackH, kTrackColor);
    s->fill_ = piece(s, sheet, 4, fw, trackTop, 0, trackH, kFillColor);
    const double hw = options.handleWidth > 0 ? options.handleWidth : h;
    const double hh = options.handleHeight > 0 ? options.handleHeight : h;
    s->handle_ = piece(s, sheet, 5, 0, 0, hw, hh, kHandleColor);
    // Replaces the top-left anchor set by piece(), so that layout() can place the knob by its
    // centre.
    s->handle_->anchorX = 0.5;
    s->handle_->anchorY = 0.5;
    s->handle_->y = h / 2;
    auto hit = std::make_shared<SliderTouchArea>();
    s->insert(hit);
    hit->anchorX = 0;
    hit->anchorY = 0;
    hit->isVisible = false;
    hit->isHitTestable = true;
    s->touch_ = hit;
    std::weak_ptr<Slider> weak = s;
    // A raw pointer, because a shared one inside the object's own listener would keep the object
    // alive for good.
    DisplayObject* hitRaw = hit.get();
    hit->onTouch([weak, hitRaw](const TouchEvent& e) { return WidgetInput::slider(weak, hitRaw, e); },
                 options.name);
    // Moved after the last use of the local options, but before setValue, whose layout reads
    // options_.
    s->options_ = std::move(options);
    s->setValue(s->options_.value);
    return s;
}

// ---- picker wheel ----

double PickerWheel::restingY(int row) const {
    // The y of the rows' group that puts the centre of this 1-based row at the middle of the
    // wheel.
    return options_.height / 2 - ((row - 1) * options_.rowHeight + options_.rowHeight / 2);
}

// The inverse of restingY, rounded to the nearest row and kept in range. With height 150 and rows
// of 30, y 20 gives (75 - 20 - 15) / 30 = 1.33, so row 2. An empty list gives 1.
int PickerWheel::rowAt(double rowsY) const {
    const double fromTop = options_.height / 2 - rowsY - options_.rowHeight / 2;
    const int row = static_cast<int>(std::lround(fromTop / std::max(1.0, options_.rowHeight))) + 1;
    return std::clamp(row, 1, std::max(1, static_cast<int>(options_.rows.size())));
}

// Child i is row i + 1, so the group must hold the row texts alone, in order.
void PickerWheel::paintRows() {
    for (size_t i = 0; i < rows_->numChildren(); ++i) {
        rows_->child(i)->fill = static_cast<int>(i) + 1 == selected_ ? options_.selectedColor : options_.textColor;
    }
}

// Jumps without a glide, first stopping any that runs, which would otherwise pull the rows away
// from the new place. An out-of-range row becomes the nearest end.
void PickerWheel::selectRow(int row, bool notify) {
    if (options_.rows.empty()) return;
    selected_ = std::clamp(row, 1, static_cast<int>(options_.rows.size()));
    scheduler().cancelTweensOf(rows_.get());
    rows_->y = restingY(selected_);
    paintRows();
    if (notify && options_.onSelect) options_.onSelect(selected_);
}

Ref<PickerWheel> newPickerWheel(const GroupRef& parent, PickerOptions options) {
    auto p = std::make_shared<PickerWheel>();
    insertInto(parent, p);
    p->x = options.left;
    p->y = options.top;
    const double w = options.width, h = options.height;
    // The rows scroll inside a clipping box.
    auto clip = newContainer(p, w, h);
    clip->anchorX = 0;
    clip->anchorY = 0;
    if (options.sheet && options.sheet->frames.size() >= 3) piece(clip, options.sheet, 2, 0, 0, w, h, {});
    // A null sheet forces the plain rectangle, which lies over the backdrop and under the rows.
    piece(clip, nullptr, 0, 0, 0, w, h, options.columnColor);
    p->rows_ = newGroup(clip);
    for (size_t i = 0; i < options.rows.size(); ++i) {
        TextOptions t;
        t.text = options.rows[i];
        t.font = options.font;
        t.fontSize = options.fontSize;
        t.align = Align::Center;
        auto text = newText(p->rows_, t);
        text->x = w / 2;
        // The same row centres that restingY assumes: 15, 45, 75 for rows of 30.
        text->y = i * options.rowHeight + options.rowHeight / 2;
        // A row may be as wide as the column; the rows scroll, so their height is the clip's affair.
        constexpr double kEndless = std::numeric_limits<double>::infinity();
        text->keepWithin({0, -kEndless, w, kEndless}, false);
    }
    if (options.sheet && options.sheet->frames.size() >= 3) {
        // Separators above and below the selection band, then the overlay over everything.
        const double bandTop = h / 2 - options.rowHeight / 2, line = 2;
        // Each line straddles an edge of the band: with height 150 and rows of 30 the band is 60
        // to 90, and the lines cover 59 to 61 and 89 to 91.
        piece(clip, options.sheet, 3, 0, bandTop - line / 2, w, line, options.textColor);
        piece(clip, options.sheet, 3, 0, bandTop + options.rowHeight - line / 2, w, line, options.textColor);
        piece(clip, options.sheet, 1, 0, 0, w, h, options.columnColor);
    }
    auto hit = hitArea(p, w, h);
    std::weak_ptr<PickerWheel> weak = p;
    DisplayObject* hitRaw = hit.get();
    hit->onTouch([weak, hitRaw](const TouchEvent& e) { return WidgetInput::picker(weak, hitRaw, e); },
                 options.name);
    const int start = options.startIndex;
    p->options_ = std::move(options);
    p->selectRow(start);
    return p;
}

// ---- on/off switch ----

void Switch::paint() {
    // A face from a sheet switches between frames 1 and 2; the fallback rectangle changes colour
    // instead.
    if (auto img = std::dynamic_pointer_cast<Image>(face_); img && img->sheet) {
        img->frame = on_ ? 2 : 1;
    } else if (face_) {
        face_->fill = on_ ? kSwitchOn : kSwitchOff;
    }
}

// Sets the state from code, without calling onPress.
void Switch::setState(bool on) {
    on_ = on;
    paint();
}

Ref<Switch> newSwitch(const GroupRef& parent, SwitchOptions options) {
    auto s = std::make_shared<Switch>();
    insertInto(parent, s);
    s->x = options.left;
    s->y = options.top;
    s->face_ = piece(s, options.sheet, 1, 0, 0, options.width, options.height, kSwitchOff);
    auto hit = hitArea(s, options.width, options.height);
    std::weak_ptr<Switch> weak = s;
    hit->onTouch([weak](const TouchEvent& e) { return WidgetInput::toggle(weak, e); }, options.name);
    s->on_ = options.initiallyOn;
    s->options_ = std::move(options);
    s->paint();
    return s;
}

// ---- image button ----

void ImageButton::setPressed(bool pressed) {
    pressed_ = pressed;
    // The default picture is hidden only when there is another to show in its place, so a button
    // with one picture doesn't vanish while pressed.
    if (over_) {
        over_->isVisible = pressed;
        if (default_) default_->isVisible = !pressed;
    }
}

Ref<ImageButton> newImageButton(const GroupRef& parent, ButtonOptions options) {
    auto b = std::make_shared<ImageButton>();
    insertInto(parent, b);
    b->x = options.left;
    b->y = options.top;
    const double w = options.width, h = options.height;
    if (!options.defaultFile.empty()) {
        b->default_ = atTopLeft(newImageRect(b, options.defaultFile, w, h), 0, 0);
    }
    if (!options.overFile.empty()) {
        b->over_ = atTopLeft(newImageRect(b, options.overFile, w, h), 0, 0);
        if (b->over_) b->over_->isVisible = false;
    }
    if (!options.label.empty()) {
        TextOptions t;
        t.text = options.label;
        t.font = options.font;
        t.fontSize = options.fontSize;
        t.align = Align::Center;
        auto label = newText(b, t);
        label->x = w / 2;
        label->y = h / 2;
        label->keepWithin({0, 0, w, h});
        label->fill = options.labelColor;
    }
    // Covers the whole box, so the button takes touches even with no picture or label.
    auto hit = hitArea(b, w, h);
    std::weak_ptr<ImageButton> weak = b;
    DisplayObject* hitRaw = hit.get();
    hit->onTouch([weak, hitRaw](const TouchEvent& e) { return WidgetInput::button(weak, hitRaw, e); },
                 options.name);
    b->options_ = std::move(options);
    return b;
}

}  // namespace engine
