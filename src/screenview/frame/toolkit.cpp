// The layout toolkit: the play area and its position forms, pictures and sprites placed by boxes,
// invisible hot spots of every shape, the drop-target table and the drop dispatch.
#include <cmath>

#include "engine/log.hpp"
#include "screenview/frame/internal.hpp"

namespace screenview {

using engine::GroupRef;
using engine::Ref;

// ---- play area ---------------------------------------------------------------------------------

FitFactors getFitFactors(double aspect) {
    // At most one factor is changed, the one for the direction in which the screen has room to
    // spare. An aspect twice the default gives sx = sqrt(0.5), about 0.707; half the default gives
    // sy the same value; an equal aspect changes neither.
    FitFactors f;
    if (aspect > kDefaultAspect) f.sx = std::sqrt(kDefaultAspect / aspect);
    if (aspect < kDefaultAspect) f.sy = std::sqrt(aspect / kDefaultAspect);
    return f;
}

Layout makeLayout(double W, double H, double aspect) {
    const FitFactors f = getFitFactors(aspect);
    return Layout{.W = W, .H = H, .aspect = aspect, .sx = f.sx, .sy = f.sy};
}

// In a Box, l and t are fractions of the area, while R and B are divisors that place the right and
// bottom edges at 1/R and 1/B. With PW = 800, l = 0.25 and R = 2, the left edge lies 200 from
// playLeft, the right edge 400, and the width is 200. R and B must not be zero, and 1/R must
// exceed l for a positive width.
ContentRect playAreaRect(const Layout& L, Box b) {
    return {L.playLeft() + b.l * L.PW(), L.playTop() + b.t * L.PH(), (1 / b.R - b.l) * L.PW(),
            (1 / b.B - b.t) * L.PH()};
}

// Reads the box in the same way but against the whole content area, so l = 0 with R = 1 spans the
// full width, margins beside the play area included.
ContentRect outerRect(const Layout& L, Box b) {
    return {b.l * L.W, b.t * L.H, (1 / b.R - b.l) * L.W, (1 / b.B - b.t) * L.H};
}

// The inner box is measured against the outer rectangle, not the play area. For an outer width of
// 400, l = 0.1 and R = 1.25 start 40 in from its left edge and give a width of (0.8 - 0.1) * 400 =
// 280.
ContentRect innerRect(const Layout& L, Box outer, Box inner) {
    const ContentRect o = playAreaRect(L, outer);
    return {o.x + inner.l * o.width, o.y + inner.t * o.height, (1 / inner.R - inner.l) * o.width,
            (1 / inner.B - inner.t) * o.height};
}

// Both arguments are plain fractions here, unlike R and B in a Box; 0.5, 0.5 is the middle of the
// play area.
engine::Point playAreaPoint(const Layout& L, double px, double py) {
    return {L.playLeft() + px * L.PW(), L.playTop() + py * L.PH()};
}

// These shorter forms read the layout of the loaded screen and so need loadModule to have run; the
// forms above work from the Layout they are given.
ContentRect playAreaRect(Box box) { return playAreaRect(screen().layout, box); }
ContentRect outerRect(Box box) { return outerRect(screen().layout, box); }
ContentRect innerRect(Box outer, Box inner) { return innerRect(screen().layout, outer, inner); }
engine::Point playAreaPoint(double px, double py) { return playAreaPoint(screen().layout, px, py); }

// ---- shared helpers ----------------------------------------------------------------------------

namespace detail {

// An empty handler leaves the object unbound. The lambda keeps its own copy of the handler, so the
// caller's may go away. Tap handlers take a pointer because image buttons and item drops call them
// with null, so a handler must not count on having an event.
void bindTap(const engine::ObjectRef& object, const TapHandler& handler) {
    if (!object || !handler) return;
    object->onTap([handler](const engine::TapEvent& e) { return handler(&e); }, handler.name());
}

void bindTouch(const engine::ObjectRef& object, const TouchHandler& handler) {
    if (!object || !handler) return;
    object->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
}

// The id can go to two places: the object's own id, when setObjectId is true, and the group's
// field table, when the id is not empty. objectById and removeById look only in the table. A null
// object is ignored, which lets callers pass on a picture that failed to load.
void storeId(const GroupRef& group, const engine::ObjectRef& object, const std::string& id,
             bool setObjectId) {
    if (!object) return;
    if (setObjectId) object->id = id;
    if (group && !id.empty()) group->fields.set(id, object);
}

Ref<engine::Image> placeImage(const GroupRef& group, const std::string& file, double x, double y,
                              double width, double height, double anchorX, double anchorY) {
    auto img = engine::newImageRect(group, file, width, height);
    // The null travels up through the attach functions to their callers, which have to check
    // before using the picture.
    if (!img) return nullptr;
    img->anchorX = anchorX;
    img->anchorY = anchorY;
    img->x = x;
    img->y = y;
    return img;
}

}  // namespace detail

using detail::bindTap;
using detail::bindTouch;
using detail::storeId;

namespace {

// A picture centred on the content area and scaled to width x height.
Ref<engine::Image> placeBackground(const GroupRef& group, const std::string& file, double width,
                                   double height) {
    auto img = engine::newImage(group, file);
    if (!img) return nullptr;
    const auto& L = screen().layout;
    img->x = L.W / 2;
    img->y = L.H / 2;
    // The natural size is preferred; the object's current size serves when no natural one is
    // known.
    const double w0 = img->naturalSize.width > 0 ? img->naturalSize.width : img->width;
    const double h0 = img->naturalSize.height > 0 ? img->naturalSize.height : img->height;
    if (w0 > 0 && h0 > 0) {
        img->width = w0;
        img->height = h0;
        // The picture keeps its own size and is fitted by scale: one that is 2000 wide and shown
        // at 1000 has width 2000 and xScale 0.5. Code that changes its width later must allow for
        // that scale.
        img->xScale = width / w0;
        img->yScale = height / h0;
    } else {
        // With no usable size there is nothing to divide by, so the target size is set directly
        // and the scale is left alone.
        img->width = width;
        img->height = height;
    }
    return img;
}

Ref<engine::Image> placeInRect(const GroupRef& group, const std::string& file, const ContentRect& r) {
    return detail::placeImage(group, file, r.x, r.y, r.width, r.height, 0, 0);
}

// A rectangle anchored at its top-left corner, hit-testable.
Ref<engine::Rect> hitRect(const GroupRef& group, const ContentRect& r) {
    auto rect = engine::newRect(group, r.x, r.y, r.width, r.height);
    // With the anchor at the corner, x and y mean the top-left point. The drop table relies on
    // this when it copies x, y, width and height from the rectangle.
    rect->anchorX = rect->anchorY = 0;
    rect->x = r.x;
    rect->y = r.y;
    rect->width = r.width;
    rect->height = r.height;
    // Lets the rectangle receive input even when a caller makes it invisible.
    rect->isHitTestable = true;
    return rect;
}

// Drawn invisibly by a transparent black fill; the object itself keeps alpha 1.
template <class T>
void clearFill(const Ref<T>& o) {
    // Clears only the fill, so a caller that later paints this object needs to set a fill but not
    // its alpha.
    o->fill = {0, 0, 0, 0};
}

const char* textPictureLanguage() {
    const std::string lang = state("language");
    const Language l = languageFromKey(lang);
    return languageKey(l);  // any key outside the eight others reads as "english"
}

std::vector<engine::Point> toPoints(const std::vector<double>& v, double scaleX, double scaleY) {
    std::vector<engine::Point> pts;
    // Takes the numbers in x, y pairs and drops an odd one at the end. With scales 800 and 400,
    // the list 0, 0, 0.5, 0.25 becomes the points (0, 0) and (400, 100).
    for (size_t i = 0; i + 1 < v.size(); i += 2) pts.push_back({v[i] * scaleX, v[i + 1] * scaleY});
    return pts;
}

}  // namespace

// The stem comes without an extension: "door" gives "door_cb.png" when the "cb" key is "on" and
// "door.png" otherwise, so pictures used this way need both files.
std::string colourBlindFile(const std::string& stem) {
    return stem + (stateIs("cb", "on") ? "_cb.png" : ".png");
}

// ---- backgrounds -------------------------------------------------------------------------------

Ref<engine::Image> attachImageToGroup(const GroupRef& group, const std::string& file) {
    const auto& L = screen().layout;
    auto img = placeBackground(group, file, L.PW(), L.PH());
    // A missing picture is only logged; the caller still receives null.
    if (!img) engine::print("WARNING: BACK IMG IS NIL!");
    return img;
}

Ref<engine::Image> attachImageToGroupID(const GroupRef& group, const std::string& file,
                                        const std::string& id) {
    const auto& L = screen().layout;
    auto img = placeBackground(group, file, L.PW(), L.PH());
    storeId(group, img, id, true);
    return img;
}

Ref<engine::Image> attachImageToGroupCB(const GroupRef& group, const std::string& stem) {
    const auto& L = screen().layout;
    return placeBackground(group, colourBlindFile(stem), L.PW(), L.PH());
}

Ref<engine::Image> attachTextImageToGroup(const GroupRef& group, const std::string& prefix) {
    const auto& L = screen().layout;
    // The language key completes the file name, so the prefix "note_" with English gives
    // "note_english.png".
    auto img = placeBackground(group, prefix + textPictureLanguage() + ".png", L.PW(), L.PH());
    if (!img) engine::print("ERROR: attachTextImageToGroup returned nil");
    return img;
}

Ref<engine::Image> attachImageToGroupCircle(const GroupRef& group, const std::string& file,
                                            const std::string& id) {
    const auto& L = screen().layout;
    // On a screen wider than the default, sx * sx equals kDefaultAspect / aspect, and sy * sy is
    // its counterpart on a narrower one. The factor 1.03 makes the picture three percent larger
    // than that.
    auto img = placeBackground(group, file, 1.03 * L.sx * L.sx * L.W, 1.03 * L.sy * L.sy * L.H);
    // Only the object's own id is set here; the picture is not entered in the group's table, so
    // objectById cannot find it by this id.
    if (img) img->id = id;
    return img;
}

// ---- pictures and shapes in boxes --------------------------------------------------------------

Ref<engine::Image> attachImgViewFromConstraints(const std::string& file, Box box, const GroupRef& group,
                                                const std::string& id) {
    auto img = placeInRect(group, file, playAreaRect(box));
    storeId(group, img, id, true);
    return img;
}

Ref<engine::Image> attachImgViewFromConstraintsCB(const std::string& stem, Box box, const GroupRef& group,
                                                  const std::string& id) {
    auto img = placeInRect(group, colourBlindFile(stem), playAreaRect(box));
    // With false the id goes into the group's table only, and the image's own id stays untouched.
    // The attach functions differ in this, so check the flag before relying on the object's id.
    storeId(group, img, id, false);
    return img;
}

Ref<engine::Image> attachTextElementFromConstraints(const std::string& prefix, Box box, const GroupRef& group,
                                                    const std::string& id) {
    // A stored language outside the nine names the English picture, as every picture name does.
    auto img = placeInRect(group, prefix + languageKey(currentLanguage()) + ".png", playAreaRect(box));
    storeId(group, img, id, false);
    return img;
}

Ref<engine::Image> attachImgViewFromConstraintsToInner(const std::string& file, Box outer, Box inner,
                                                       const GroupRef& group, const std::string& id) {
    auto img = placeInRect(group, file, innerRect(outer, inner));
    storeId(group, img, id, true);
    return img;
}

Ref<engine::Image> attachImgViewFromCenterWidthHeight(const std::string& file, double cx, double cy,
                                                      double width, double height, const GroupRef& group,
                                                      const std::string& id) {
    // The centre and the size are content units here, not fractions of the play area, and are used
    // as given.
    auto img = detail::placeImage(group, file, cx, cy, width, height, 0.5, 0.5);
    storeId(group, img, id, false);
    return img;
}

Ref<engine::Rect> attachRectViewFromConstraints(Box box, const GroupRef& group, const std::string& id) {
    auto rect = hitRect(group, playAreaRect(box));
    // This box is meant to be seen, not pressed, so the hit testing switched on by hitRect is
    // turned off again.
    rect->isHitTestable = false;
    rect->fill = {0, 0, 0, 1};
    storeId(group, rect, id, false);
    return rect;
}

Ref<engine::Sprite> attachSpriteFromConstraints(const engine::SheetRef& sheet,
                                                std::vector<engine::SpriteSequence> sequences,
                                                double frameWidth, double frameHeight, Box box,
                                                const GroupRef& group, const std::string& id) {
    // A null sheet ends in the same message and null result as a sprite that could not be created.
    Ref<engine::Sprite> sprite = sheet ? engine::newSprite(group, sheet, std::move(sequences)) : nullptr;
    if (!sprite) {
        engine::print("variable is nil");
        return nullptr;
    }
    const ContentRect r = playAreaRect(box);
    sprite->anchorX = sprite->anchorY = 0;
    sprite->x = r.x;
    sprite->y = r.y;
    // The frames are fitted by scale: a frame 100 wide in a box 250 wide gets xScale 2.5. A frame
    // size of zero or less falls back to 1, which avoids the division.
    sprite->xScale = frameWidth > 0 ? r.width / frameWidth : 1;
    sprite->yScale = frameHeight > 0 ? r.height / frameHeight : 1;
    storeId(group, sprite, id, false);
    return sprite;
}

Ref<engine::Image> attachButtonImgViewFromConstraints(const std::string& file, Box box, const GroupRef& group,
                                                      TapHandler listener, const std::string& id) {
    auto img = placeInRect(group, file, playAreaRect(box));
    // A picture that failed to load is still null here; bindTap and storeId both let it pass, and
    // the caller gets the null.
    bindTap(img, listener);
    storeId(group, img, id, true);
    return img;
}

Ref<engine::ImageButton> attachImgButtonViewFromConstraintsOver(const std::string& file,
                                                                const std::string& pressedFile, Box box,
                                                                TapHandler listener, const GroupRef& group,
                                                                const std::string& id) {
    const ContentRect r = playAreaRect(box);
    engine::ButtonOptions o;
    o.left = r.x;
    o.top = r.y;
    o.width = r.width;
    o.height = r.height;
    o.defaultFile = file;
    o.overFile = pressedFile;
    o.name = listener.name();
    // The release carries no tap event, so the listener is called with null. It is captured by
    // copy because the button outlives this call.
    o.onRelease = [listener] { return listener(nullptr); };
    auto button = engine::newImageButton(group, std::move(o));
    storeId(group, button, id, true);
    return button;
}

// ---- hot spots ---------------------------------------------------------------------------------

Ref<engine::Rect> attachButtonViewFromConstraints(Box box, TapHandler listener, const GroupRef& group) {
    auto rect = hitRect(group, playAreaRect(box));
    // Invisible through its fill, while the object's alpha stays 1; some of the hot spots further
    // down are hidden by alpha 0 instead.
    clearFill(rect);
    bindTap(rect, listener);
    return rect;
}

Ref<engine::Rect> attachButtonViewFromConstraintsID(Box box, TapHandler listener, const GroupRef& group,
                                                    const std::string& id) {
    auto rect = attachButtonViewFromConstraints(box, std::move(listener), group);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Rect> attachButtonTouchViewFromConstraints(Box box, TouchHandler listener,
                                                       const GroupRef& group) {
    auto rect = hitRect(group, playAreaRect(box));
    clearFill(rect);
    bindTouch(rect, listener);
    return rect;
}

Ref<engine::Rect> attachButtonTouchViewFromConstraintsID(Box box, TouchHandler listener,
                                                         const GroupRef& group, const std::string& id) {
    auto rect = attachButtonTouchViewFromConstraints(box, std::move(listener), group);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Rect> attachButtonDragViewFromConstraints(Box box, TapHandler handler, const GroupRef& group) {
    // The handler is copied into this call and only moved on the next line, because the tap
    // binding and the drop table each need one.
    auto rect = attachButtonViewFromConstraints(box, handler, group);
    // The row is a snapshot of the rectangle. Moving or removing the rectangle later does not
    // change it, and the row stays until the table is cleared. Rows added later win where targets
    // overlap.
    screen().dragTable.push_back({rect->x, rect->y, rect->width, rect->height, std::move(handler)});
    return rect;
}

Ref<engine::Rect> attachButtonDragViewFromConstraintsID(Box box, TapHandler handler, const GroupRef& group,
                                                        const std::string& id) {
    auto rect = attachButtonDragViewFromConstraints(box, std::move(handler), group);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Rect> attachButtonFromConstraintsToInner(Box outer, Box inner, const GroupRef& group,
                                                     TapHandler listener, const std::string& id) {
    auto rect = hitRect(group, innerRect(outer, inner));
    // Hidden as a whole by alpha, unlike the fill-based hot spots above; it still takes taps
    // because hitRect made it hit-testable.
    rect->alpha = 0;
    bindTap(rect, listener);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Circle> attachButtonCircleFromConstraints(double px, double py, double radius,
                                                      const GroupRef& group, TapHandler listener,
                                                      const std::string& id) {
    const engine::Point c = playAreaPoint(px, py);
    // The centre is given in fractions of the play area, but the radius is in content units and
    // does not scale with it.
    auto circle = engine::newCircle(group, c.x, c.y, radius);
    circle->isHitTestable = true;
    clearFill(circle);
    bindTap(circle, listener);
    storeId(group, circle, id, true);
    return circle;
}

Ref<engine::Circle> attachButtonCircleFromConstraintsToInner(Box outer, double l, double t, double radius,
                                                             const GroupRef& group, TouchHandler listener,
                                                             const std::string& id) {
    const ContentRect o = playAreaRect(outer);
    // l and t place the top-left corner of the square around the circle, so the radius is added to
    // reach the centre. With an outer x of 100, a width of 400, l = 0.25 and a radius of 20, the
    // centre x is 100 + 100 + 20 = 220.
    auto circle = engine::newCircle(group, o.x + l * o.width + radius, o.y + t * o.height + radius, radius);
    circle->isHitTestable = true;
    circle->alpha = 0;
    bindTouch(circle, listener);
    storeId(group, circle, id, true);
    return circle;
}

Ref<engine::Polygon> attachPolygonTouchButtonFromConstraints(double px, double py,
                                                             const std::vector<double>& vertices,
                                                             const GroupRef& group, TouchHandler listener,
                                                             const std::string& id) {
    const auto& L = screen().layout;
    const engine::Point c = playAreaPoint(px, py);
    // The vertices are fractions of the play area, x values scaled by its width and y values by
    // its height, so the shape follows the layout.
    auto poly = engine::newPolygon(group, c.x, c.y, toPoints(vertices, L.PW(), L.PH()));
    poly->isHitTestable = true;
    clearFill(poly);
    bindTouch(poly, listener);
    storeId(group, poly, id, true);
    return poly;
}

Ref<engine::Polygon> attachPolygonButtonFromConstraintsAbs(double cx, double cy,
                                                           const std::vector<double>& vertices,
                                                           const GroupRef& group, TapHandler listener,
                                                           const std::string& id) {
    // With scales of 1 the vertices are taken as content units, as are cx and cy, so this shape
    // does not adapt to the play area.
    auto poly = engine::newPolygon(group, cx, cy, toPoints(vertices, 1, 1));
    poly->isHitTestable = true;
    // The fill is opaque here, so the shape is drawn in black unless the caller hides it.
    poly->fill = {0, 0, 0, 1};
    bindTap(poly, listener);
    storeId(group, poly, id, true);
    return poly;
}

Ref<engine::Rect> attachButtonFromConstraintsToOuterID(Box box, const GroupRef& group, TapHandler listener,
                                                       const std::string& id) {
    // Covers the margins outside the play area too. No fill or alpha is set, so the look is left
    // to the caller; blockInputUnderCurtain sets both itself.
    auto rect = hitRect(group, outerRect(box));
    bindTap(rect, listener);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Rect> attachButtonTouchFromConstraintsToOuterID(Box box, const GroupRef& group,
                                                            TouchHandler listener, const std::string& id) {
    auto rect = hitRect(group, outerRect(box));
    bindTouch(rect, listener);
    storeId(group, rect, id, true);
    return rect;
}

Ref<engine::Rect> attachRectViewFromCenterWidthHeight(double cx, double cy, double width, double height,
                                                      const GroupRef& group, const std::string& id) {
    auto rect = engine::newRect(group, cx, cy, width, height);
    // The anchor is not moved to the corner as in hitRect, because the position names the centre.
    rect->x = cx;
    rect->y = cy;
    rect->width = width;
    rect->height = height;
    rect->isHitTestable = true;
    clearFill(rect);
    storeId(group, rect, id, true);
    return rect;
}

engine::ObjectRef objectById(const GroupRef& group, const std::string& id) {
    if (!group) return nullptr;
    auto o = group->fields.object(id);
    // An object already taken off the stage counts as absent even while its entry is still in the
    // table, so callers never get a dead one from here.
    return o && !o->isRemoved() ? o : nullptr;
}

void removeById(const GroupRef& group, const std::string& id) {
    if (!group) return;
    if (auto o = group->fields.object(id)) o->removeSelf();
    // Dropping the entry releases the group's handle and frees the id for a new object. It runs
    // even when no object was found under the id.
    group->fields.erase(id);
}

// ---- drop targets ------------------------------------------------------------------------------

void clearDragTable() { screen().dragTable = {}; }

bool eventDidIntersect(double px, double py, double x, double y, double width, double height) {
    // The comparisons are strict, so a point exactly on an edge misses, and the border shared by
    // two adjoining targets belongs to neither.
    return x < px && px < x + width && y < py && py < y + height;
}

// Returns left, top, right and bottom, not a width and height. The edges are those of innerRect:
// for an outer x of 100 and width of 400, an inner R of 2 puts the right edge at 300.
std::array<double, 4> getIntersectionAbs(Box outer, Box inner) {
    const ContentRect o = playAreaRect(outer);
    return {o.x + inner.l * o.width, o.y + inner.t * o.height, o.x + o.width / inner.R,
            o.y + o.height / inner.B};
}

void onItemDragEnd(double x, double y, const std::string& slot) {
    auto& s = screen();
    // Walks from the newest row back, so where targets overlap the one attached last gets the
    // drop. A drop that hits none changes nothing.
    for (auto it = s.dragTable.rbegin(); it != s.dragTable.rend(); ++it) {
        if (!eventDidIntersect(x, y, it->x, it->y, it->width, it->height)) continue;
        // A copy: the handler may move on and empty the table under us.
        const TapHandler handler = it->handler;
        // Raised before the handler runs, together with the item's name and selection, so the
        // handler finds all three in place. The null event alone does not tell a drop from a
        // button release.
        s.itemUse = true;
        // Without an inventory, or when it has no name for this slot, the selected name becomes
        // empty.
        s.selectedItemName = s.inventory ? s.inventory->getImageNameForItemImage(slot).value_or("") : "";
        if (s.inventory) s.inventory->setSelectedItem(slot);
        handler(nullptr);
        // The handler may have unloaded the screen, which would leave s dangling, so the state is
        // checked and fetched again instead of being used through s.
        if (screenExists()) screen().itemUse = false;
        // One drop reaches one target only. Going on would also be wrong because the handler may
        // have changed the table, making the iterator invalid.
        return;
    }
}

}  // namespace screenview
