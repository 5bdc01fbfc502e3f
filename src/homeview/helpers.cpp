// The title screen's layout helpers: pictures, sprites, tap areas and language texts placed by
// play-area boxes with the title screen's own fit factors.
#include "homeview/title.hpp"
#include "vesk/vesk.hpp"

namespace homeview {
namespace {

// Builds the title screen's display objects: a play-area box becomes a screen rectangle through
// the layout, an engine object is created in the given group, and its place, text size and tap
// handler are set. The helpers that place or size things read the shared state behind home(),
// which must exist before they are called. Those given an id also store the object in the group's
// fields, where other code can find it. Pictures, sprites and texts can come back null, so callers
// check before use.
HomeState& hv() { return *home(); }

// With both anchors at 0, x and y name the top left corner. Width and height are set separately,
// so a picture is stretched to the box whatever its own proportions.
template <class T>
void placeTopLeft(const engine::Ref<T>& o, const BoxRect& r) {
    o->anchorX = 0;
    o->anchorY = 0;
    o->x = r.x;
    o->y = r.y;
    o->width = r.width;
    o->height = r.height;
}

void keepAs(const engine::GroupRef& group, const std::string& id, const engine::ObjectRef& o) {
    group->fields.set(id, o);
}

// The text's middle sits on the box's middle. Callers pass a finished font size, and a null result
// is handed on to them before colour or limits are touched.
engine::Ref<engine::Text> centredText(const std::string& text, Box box, const engine::GroupRef& group,
                                      double fontSize) {
    const BoxRect r = hv().layout.box(box.l, box.r, box.t, box.b);
    engine::TextOptions o;
    o.text = text;
    o.x = r.x + r.width / 2;
    o.y = r.y + r.height / 2;
    o.font = hv().titleFont;
    o.fontSize = fontSize;
    o.align = engine::Align::Center;
    auto t = engine::newText(group, o);
    if (!t) return t;
    t->fill = kTextColor;
    // Across its box (a menu entry: the column) and on the screen; a label may stand taller than its box.
    t->keepWithin(engine::Bounds{r.x, 0, r.x + r.width, hv().layout.H});
    return t;
}

}  // namespace

// Adapts a plain function to the tap signature. The action gets no event and cannot decline the
// tap, since the wrapper returns true whatever it did.
Handler handler(std::string name, void (*action)()) {
    return {std::move(name), [action](const engine::TapEvent&) {
                action();
                return true;
            }};
}

// A larger divisor gives smaller text: with U at 600 and langFactor at 1.2, a divisor of 20 gives
// 600 / 24 = 25.
double textSize(double divisor) { return hv().U / (hv().langFactor * divisor); }

engine::Ref<engine::Image> attachImgViewFromConstraintsHV(const std::string& file, Box box, Handler h,
                                                          const engine::GroupRef& group) {
    auto img = engine::newImage(group, file);
    if (!img) return nullptr;
    placeTopLeft(img, hv().layout.box(box.l, box.r, box.t, box.b));
    img->onTap(std::move(h.fn), h.name);
    return img;
}

// The field is written only when the picture was created, so a failed load stores no null under
// the id.
engine::Ref<engine::Image> attachImgViewFromConstraintsHVWithID(const std::string& file, Box box, Handler h,
                                                                const engine::GroupRef& group,
                                                                const std::string& id) {
    auto img = attachImgViewFromConstraintsHV(file, box, std::move(h), group);
    if (img) keepAs(group, id, img);
    return img;
}

// Unlike the tappable variant above, this one also sets the object's own id and reports a failed
// load on the console.
engine::Ref<engine::Image> attachImgViewFromConstraintsHVNoListener(const std::string& file, Box box,
                                                                    const engine::GroupRef& group,
                                                                    const std::string& id) {
    auto img = engine::newImage(group, file);
    if (!img) {
        engine::print("ERROR: attachImgViewFromConstraintsHVNoListener is nil!");
        return nullptr;
    }
    placeTopLeft(img, hv().layout.box(box.l, box.r, box.t, box.b));
    img->id = id;
    keepAs(group, id, img);
    return img;
}

// Placed by a point instead of a box, with the anchors left as the engine made them. The handler
// is optional and copied, so the caller's own stays usable.
engine::Ref<engine::Image> attachImgViewForPosWidthHeight(const std::string& file, double x, double y,
                                                          double widthFraction, double heightRatio,
                                                          const engine::GroupRef& group, const Handler* h) {
    auto img = engine::newImage(group, file);
    if (!img) return nullptr;
    const Layout& l = hv().layout;
    img->x = l.pointX(x);
    img->y = l.pointY(y);
    // The factor is about 0.99998, a hair under the full fraction: 0.5 of a play width of 1000
    // gives 499.99. The height follows from this width, not from the play area's height, so the
    // picture keeps the given ratio on any screen.
    img->width = widthFraction * (1 / 1.00001 - 0.00001) * l.playWidth();
    img->height = img->width * heightRatio;
    if (h) img->onTap(h->fn, h->name);
    return img;
}

// An invisible tap area over the box. Alpha 0 hides it, and isHitTestable keeps it receiving taps
// all the same; without that flag the area would be dead.
engine::Ref<engine::Rect> attachButtonViewFromConstraintsHV(Box box, Handler h,
                                                            const engine::GroupRef& group) {
    const BoxRect r = hv().layout.box(box.l, box.r, box.t, box.b);
    auto rect = engine::newRect(group, r.x, r.y, r.width, r.height);
    placeTopLeft(rect, r);
    rect->alpha = 0;
    rect->isHitTestable = true;
    rect->onTap(std::move(h.fn), h.name);
    return rect;
}

// A null sheet takes the same exit as a sprite that could not be created, so nothing is stored
// under the id.
engine::Ref<engine::Sprite> attachSpriteFromConstraintsHV(const engine::SheetRef& sheet,
                                                          std::vector<engine::SpriteSequence> sequences,
                                                          double frameWidth, double frameHeight, Box box,
                                                          const engine::GroupRef& group,
                                                          const std::string& id) {
    auto sprite = sheet ? engine::newSprite(group, sheet, std::move(sequences)) : nullptr;
    if (!sprite) {
        engine::print("variable is nil");
        return nullptr;
    }
    const BoxRect r = hv().layout.box(box.l, box.r, box.t, box.b);
    sprite->anchorX = 0;
    sprite->anchorY = 0;
    sprite->x = r.x;
    sprite->y = r.y;
    // The sprite is fitted by scale, not by width and height: a frame 200 wide in a box 150 wide
    // gets 0.75. The frame sizes passed in must match the sheet's and must not be 0.
    sprite->xScale = r.width / frameWidth;
    sprite->yScale = r.height / frameHeight;
    keepAs(group, id, sprite);
    return sprite;
}

// The tap area covers the whole box, not just the letters, and is added after the text. The text
// is what comes back; the area stays with the group. The language is read once here, so a later
// change does not alter this text.
engine::Ref<engine::Text> attachTextviewHVLanguage(const TextSet& texts, Box box,
                                                   const engine::GroupRef& group, double divisor,
                                                   const Handler* h) {
    auto t = centredText(texts.in(hv().lang), box, group, textSize(divisor));
    if (h) attachButtonViewFromConstraintsHV(box, *h, group);
    return t;
}

engine::Ref<engine::Text> attachTextviewHVLanguageWithID(const TextSet& texts, Box box,
                                                         const engine::GroupRef& group, double divisor,
                                                         const std::string& id) {
    auto t = centredText(texts.in(hv().lang), box, group, textSize(divisor));
    if (t) keepAs(group, id, t);
    return t;
}

// Takes text already chosen by the caller. Russian gets a further reduction on top of langFactor:
// a divisor of 20 becomes 23, which makes the letters about 13% smaller.
engine::Ref<engine::Text> attachTextviewHVWithID(const std::string& text, Box box,
                                                 const engine::GroupRef& group, double divisor,
                                                 const std::string& id) {
    const double russian = hv().lang == Language::Russian ? 1.15 : 1.0;
    auto t = centredText(text, box, group, textSize(russian * divisor));
    if (t) keepAs(group, id, t);
    return t;
}

// Setting a width makes the engine wrap the lines inside the box, unlike the centred texts. The
// position is written again once the anchors are 0, so that it means the top left corner.
engine::Ref<engine::Text> attachMultilineTextviewHV(const std::string& text, Box box,
                                                    const engine::GroupRef& group, double divisor) {
    const BoxRect r = hv().layout.box(box.l, box.r, box.t, box.b);
    engine::TextOptions o;
    o.text = text;
    o.x = r.x;
    o.y = r.y;
    o.width = r.width;
    o.font = hv().titleFont;
    o.fontSize = textSize(divisor);
    o.align = engine::Align::Left;
    auto t = engine::newText(group, o);
    if (!t) return nullptr;
    t->anchorX = 0;
    t->anchorY = 0;
    t->x = r.x;
    t->y = r.y;
    // Its lines fill the box's width, so the margins of a fitted text lie around the box.
    const double mx = engine::kFitMarginX * o.fontSize, my = engine::kFitMarginY * o.fontSize;
    t->keepWithin(engine::Bounds{r.x - mx, r.y - my, r.x + r.width + mx, r.y + r.height + my});
    t->fill = kTextColor;
    return t;
}

}  // namespace homeview
