// The bar's view: building it at the bottom of the screen, opening and closing with a slide, the page
// rule and the two layouts, paging with the arrows, selecting an item and dragging it out of the bar.
#include <cmath>

#include "audio/sound_controller.hpp"
#include "inventory/inv_class.hpp"
#include "inventory/state_keys.hpp"

namespace inventory {

using engine::Prop;

namespace {

constexpr double kOpenY = 1;  // the bar rests one unit below where it was built
constexpr double kShowHideMs = 250;
// A turn by 2 slots takes 150 + 2 * 120 = 390 ms, a full one by 5 takes 750 ms.
constexpr double kSlideBaseMs = 150, kSlidePerSlotMs = 120;
constexpr double kSlotPitch = 0.1567;                       // of the bar width, per slot of shift
// The window is centred on the bar and so reaches 0.39 of the bar width to each side. The slots
// run from -0.38 to 0.246 + 0.1345 = 0.3805, just inside it; wider items or offsets would be
// clipped.
constexpr double kWindowWidth = 0.78;                       // of the bar width
// The height is also a fraction of the bar width, so an item keeps its proportions whatever the
// bar's height.
constexpr double kItemWidth = 0.1345, kItemHeight = 0.132;  // of the bar width
constexpr double kItemTop = 0.22;                           // of the bar height
// Measured from the bar's centre to each slot's left edge. The gaps differ slightly, so kSlotPitch
// is close to their average, not an exact step.
constexpr double kSlotOffsets[kSlots] = {-0.38, -0.223, -0.0675, 0.09, 0.246};  // of the bar width

// Arrow boxes relative to the bar base: left, 1/right, top, 1/bottom.
constexpr screenview::Box kRightArrowBox{0.90219, 1.01017, 0.3007, 1.28027};
constexpr screenview::Box kLeftArrowBox{0.01115, 10.26199, 0.31643, 1.29186};

// Item labels longer than this many bytes go to the small line.
std::size_t labelLimit(const std::string& language) {
    // The limits count bytes, not characters. In UTF-8 most Chinese and Japanese characters take
    // three bytes, so five fit within 17 and a sixth goes over.
    if (language == "chinese" || language == "japanese") return 17;
    if (language == "russian") return 32;
    return 20;
}

// The result is the reciprocal of the bar's right edge as a fraction of the layout width. At
// aspect 2 without the flag it is 5.3 / 4 = 1.325, so the right edge is at 0.755 and, by symmetry,
// the left at 0.245.
double barRightFactor(double aspect, bool layoutFlag) {
    if (layoutFlag) return aspect > 1.65 ? (aspect + 3.9529) / 4.7059 : 1.18;
    return aspect > 1.65 ? (aspect + 3.3) / 4 : 1.225;
}

// The object's top-left corner in another group's coordinates.
engine::Point cornerIn(const engine::ObjectRef& o, const engine::GroupRef& group) {
    // Goes through content coordinates, so the result holds even where the two groups have
    // different offsets, as the item window and the sliding bar do.
    const engine::Bounds b = o->contentBounds();
    return group->contentToLocal({b.xMin, b.yMin});
}

}  // namespace

// Places the image by its top-left corner, which is how the boxes here are given. The result is
// null when the image cannot be made, so callers test it.
engine::ObjectRef imageAt(const engine::GroupRef& parent, const std::string& file, double x, double y,
                          double w, double h) {
    auto img = engine::newImageRect(parent, file, w, h);
    if (!img) return nullptr;
    img->anchorX = img->anchorY = 0;
    img->x = x;
    img->y = y;
    return img;
}

void removeObject(engine::ObjectRef& o) {
    if (o) o->removeSelf();
    o.reset();
}

// Returns the first and last list index to show. The last page is filled backwards instead of
// leaving gaps: 7 items on page 2 give 3 to 7, not 6 to 7. An empty list gives first 0, which
// other methods read as "nothing shown". The page must be at least 1.
View pageView(int count, int page) {
    if (count <= 0) return {0, -1};
    if (count <= kSlots) return {1, count};
    if (kSlots * page <= count) return {kSlots * page - 4, kSlots * page};
    return {count - 4, count};
}

InvClass::InvClass() = default;
InvClass::InvClass(const BarLook& look) : look_(look) {}
// onItemTouch holds its own reference to this flag, so it can still see that the bar is gone after
// a drop handler destroyed it.
InvClass::~InvClass() { *alive_ = false; }

// ---- build -------------------------------------------------------------------------------------

void InvClass::init(double W, double H, double aspect, audio::SoundController& sounds,
                    const std::string& inputMode, bool layoutFlag, double, double) {
    beginInit(sounds);
    layoutFlag_ = layoutFlag;
    // The stored page may lie outside the current list, and pageLayout, run from finishInit,
    // relies on a page of at least 1.
    pageClamp();
    arrowEvent_ = inputMode == "mouse" ? "mouse" : "tap";

    const double left = 1 - 1 / barRightFactor(aspect, layoutFlag);
    // Derives the height from the width so that, where W / H equals the aspect, the bar is 5.1
    // times as wide as it is tall. At aspect 2 without the flag the width is 0.509 and the top 1 -
    // 0.509 * 2 / 5.1 = 0.80.
    const double top = 1 - (1 - 2 * left) * aspect / 5.1;
    barLeft_ = left * W;
    barWidth_ = (1 - 2 * left) * W;
    barTop_ = top * H;
    barHeight_ = (1 - top) * H;

    combineLayer_ = engine::newGroup();
    bar_ = engine::newGroup();
    shellGroup_ = engine::newGroup(bar_);
    baseGroup_ = engine::newGroup(bar_);
    window_ = engine::newContainer(bar_, kWindowWidth * barWidth_, barHeight_);
    auto& s = screenview::screen();
    s.combineLayer = combineLayer_;
    s.inventoryLayer = bar_;

    buildCombineLayer();
    // showHideInventory is a toggle: the bar must count as open here for finishInit to close it.
    open_ = true;
    buildBar();
    finishInit();
}

void InvClass::beginInit(audio::SoundController& sounds) {
    closePermission_ = true;
    sounds_ = &sounds;
    specialOn_ = false;
    specialCallback_ = {};
}

// Closes the freshly built bar, lays it out and clears the drag state.
void InvClass::finishInit() {
    showHideInventory();
    // Runs the layout of the actual bar class, since pageLayout is virtual; the slot sizes and
    // highlights must be ready by now.
    pageLayout();
    highlightsOff();
    dragging_.fill(false);
    lastDrop_ = dragStart_ = lastFinger_ = {};
}

// The bar never lets a tap or a touch through to the location below it.
void InvClass::swallowInput(const engine::ObjectRef& o) {
    if (!o) return;
    o->onTap([](const engine::TapEvent&) { return true; });
    o->onTouch([](const engine::TouchEvent&) { return true; });
}

// Must run before the first layout: highlights share the items' group, and being added earlier
// they lie beneath the item images. itemHolder and slotBox are virtual, so the fixed-page bar gets
// its own boxes.
void InvClass::buildHighlights() {
    for (int k = 1; k <= kSlots; ++k) {
        auto& h = highlights_[static_cast<size_t>(k - 1)];
        const engine::Bounds box = slotBox(k);
        h = imageAt(itemHolder(), "item_background.png", box.xMin, box.yMin, box.width(), box.height());
        if (h) h->alpha = 0;
    }
}

void InvClass::buildBar() {
    const auto base =
        imageAt(baseGroup_, "inventory_assets/invstack_base.png", barLeft_, barTop_, barWidth_, barHeight_);
    imageAt(shellGroup_, "inventory_assets/invstack_shell.png", barLeft_, barTop_, barWidth_, barHeight_);
    const double centre = barLeft_ + barWidth_ / 2;
    windowLeft_ = centre - kWindowWidth * barWidth_ / 2;
    window_->anchorX = window_->anchorY = 0;
    window_->x = windowLeft_;
    window_->y = barTop_;
    // Inserting the groups again sets the stacking order, whatever order they were created in:
    // base at the bottom, then the items, then the shell, so that items slide behind the shell.
    bar_->insert(baseGroup_);
    bar_->insert(window_);
    bar_->insert(shellGroup_);
    swallowInput(base);

    // slotBox reads both sizes, so they must be set before buildHighlights.
    itemWidth_ = kItemWidth * barWidth_;
    itemHeight_ = kItemHeight * barWidth_;
    buildHighlights();
}

// Converts to the window's coordinates by taking off windowLeft_. Slot 1 lands at (0.39 - 0.38) =
// 0.01 of the bar width, slot 5 at 0.636.
double InvClass::slotLeft(int slot) const {
    const double centre = barLeft_ + barWidth_ / 2;
    return centre + kSlotOffsets[slot - 1] * barWidth_ - windowLeft_;
}

double InvClass::slotTop() const { return kItemTop * barHeight_; }

// Slot boxes are expressed in this group's coordinates; an override of one needs a matching
// override of the other.
engine::GroupRef InvClass::itemHolder() const { return window_; }

engine::Bounds InvClass::slotBox(int slot) const {
    return {slotLeft(slot), slotTop(), slotLeft(slot) + itemWidth_, slotTop() + itemHeight_};
}

// ---- open and close ----------------------------------------------------------------------------

bool InvClass::showHideInventory() {
    if (open_) {
        screenview::hideItemLabelFade();
        highlightsOff();
    }
    // Stops a slide still under way, so that its completion cannot set open_ back to the earlier
    // direction.
    screenview::cancel(slideTween_);
    const bool opening = !open_;
    // Changes at the start of the slide, not its end: a second call midway reverses the slide, and
    // a closing bar ignores item taps at once.
    open_ = opening;
    // The bar's bottom edge is built at the layout's bottom, so moving it down by its own height
    // takes it just out of view.
    slideTween_ = screenview::transition(
        bar_, screenview::tweenTo(kShowHideMs, {{Prop::Y, opening ? kOpenY : barHeight_}}, [this, opening] {
            open_ = opening;
            slideTween_ = 0;
        }));
    return true;
}

// A take shows the bar at once. A closing slide still running is stopped, or it would put the bar away
// (and report it closed) just after the item went in.
void InvClass::openInstantly() {
    screenview::cancel(slideTween_);
    slideTween_ = 0;
    open_ = true;
    bar_->y = kOpenY;
}

void InvClass::purgeInventory() {
    removeGhosts();
    // The slide's completion writes to this object, so it must not outlive the bar.
    screenview::cancel(slideTween_);
    slideTween_ = 0;
    if (bar_) bar_->removeSelf();
}

void InvClass::destroy() {
    panel_.destroy();
    purgeInventory();
    // The timers that would clear it end with the screen; a flag left set would block the arrows on the
    // next visit.
    inv_transitioning = false;
}

// ---- layouts -----------------------------------------------------------------------------------

void InvClass::removeItemImages() {
    for (auto& img : items_) removeObject(img);
}

// dx offsets only the starting position, for a slide that then moves the image to its slot. The
// handlers keep the slot, not the list index; the item is looked up through firstShown_ at the
// time of the touch. An unset key or a failed image gives null.
engine::ObjectRef InvClass::makeItemImage(int slot, int index, double dx) {
    const std::string name = keys::itemAt(index);
    if (name.empty()) return nullptr;
    const engine::Bounds box = slotBox(slot);
    auto img = imageAt(itemHolder(), name + ".png", box.xMin + dx, box.yMin, box.width(), box.height());
    if (!img) return nullptr;
    img->alpha = look_.itemOpacity;
    img->onTap([this, slot](const engine::TapEvent&) { return onItemTap(slot); }, "inventoryItem");
    img->onTouch([this, slot](const engine::TouchEvent& e) { return onItemTouch(slot, e); }, "inventoryItem");
    return img;
}

// count is the last list index to show, not a number of images. Slots past it are not touched, so
// the caller must have cleared them with removeItemImages.
void InvClass::showItemsFrom(int first, int count) {
    for (int k = 1; k <= kSlots; ++k) {
        const int index = first + k - 1;
        if (index > count) break;
        items_[static_cast<size_t>(k - 1)] = makeItemImage(k, index, 0);
    }
}

void InvClass::pageLayout() {
    removeItemImages();
    const int n = keys::count();
    const View v = pageView(n, keys::page());
    firstShown_ = v.first;
    if (v.first != 0) showItemsFrom(v.first, v.last);
    pagingArrows();
}

void InvClass::anchoredLayout() {
    removeItemImages();
    const int n = keys::count();
    if (n > 0) {
        // Keeps the view where it was unless the shorter list no longer fills it: with first 6 and
        // 9 items left it becomes min(6, 5) = 5, showing 5 to 9.
        firstShown_ = n <= kSlots ? 1 : std::min(firstShown_, n - 4);
        showItemsFrom(firstShown_, n);
    }
    pagingArrows();
}

void InvClass::pagingArrows() {
    removeObject(leftArrow_);
    removeObject(rightArrow_);
    const int n = keys::count();
    auto arrow = [this](screenview::Box box, const char* file, const char* over, const char* name,
                        bool (InvClass::*click)()) -> engine::ObjectRef {
        engine::ButtonOptions o;
        o.left = barLeft_ + box.l * barWidth_;
        o.top = barTop_ + box.t * barHeight_;
        o.width = barWidth_ / box.R - box.l * barWidth_;
        o.height = barHeight_ / box.B - box.t * barHeight_;
        o.defaultFile = file;
        o.overFile = over;
        o.name = name;
        o.onRelease = [this, click] { return (this->*click)(); };
        return engine::newImageButton(bar_, o);
    };
    // firstShown_ + 4 is the last visible index. With 7 items the arrow appears at first 1 (5 < 7)
    // but not at first 3. An empty bar, with first 0, gets neither arrow.
    if (firstShown_ + 4 < n) {
        rightArrow_ = arrow(kRightArrowBox, "inventory_assets/invstack_arrow_right.png",
                            "inventory_assets/invstack_arrow_right_over.png", "rightArrowClick",
                            &InvClass::rightArrowClick);
    }
    if (firstShown_ > 1) {
        leftArrow_ = arrow(kLeftArrowBox, "inventory_assets/invstack_arrow_left.png",
                           "inventory_assets/invstack_arrow_left_over.png", "leftArrowClick",
                           &InvClass::leftArrowClick);
    }
}

void InvClass::highlightsOff() {
    for (auto& h : highlights_) {
        if (h) h->alpha = 0;
    }
}

// ---- paging ------------------------------------------------------------------------------------

bool InvClass::rightArrowClick() { return turnPage(+1); }
bool InvClass::leftArrowClick() { return turnPage(-1); }

bool InvClass::turnPage(int direction) {
    if (inv_transitioning || firstShown_ <= 0) return true;
    inv_transitioning = true;
    const int n = keys::count();
    int f = firstShown_;
    const View before{f, std::min(f + 4, n)};
    // Moves a full page or just what is left. With 12 items the first index goes 1, 6, 8, and back
    // 8, 3, 1. The shift is positive only where pagingArrows drew that arrow, so callers must not
    // turn towards a side without one.
    const int shift = direction > 0 ? std::min(kSlots, n - (f + 4)) : std::min(kSlots, f - 1);
    f += direction * shift;
    // Set before the arrows are rebuilt, as pagingArrows decides from it which ones to draw.
    firstShown_ = f;
    slide(before, {f, std::min(f + 4, n)}, direction, shift);
    keys::setNumber("itemPosition", keys::page() + direction);
    screenview::hideItemLabel();
    highlightsOff();
    pagingArrows();
    // slide has just made new item images at their normal opacity, so an open combine panel needs
    // its dimming applied again.
    if (panel_.isCombineOpen()) dimmingRefresh();
    // itemPosition moves by one whatever the shift was, so it is brought back into the list's page
    // range here.
    pageClamp();
    return true;
}

// Items that stay in view continue from where they were; items that leave slide out of the window's clip.
void InvClass::slide(View before, View after, int direction, int shift) {
    const double ms = kSlideBaseMs + kSlidePerSlotMs * shift;
    // Positive for a right turn: new images start this far right of their slots and move left.
    // Going from first 1 to 3, item 3 starts at -0.38 + 2 * 0.1567 = -0.0666, almost exactly its
    // old place at -0.0675.
    const double dx = direction * kSlotPitch * shift * barWidth_;
    engine::Tween move;
    move.time = ms;
    move.ease = engine::Ease::OutQuad;

    for (int k = 1; k <= kSlots; ++k) {
        const int index = before.first + k - 1;
        if (index > before.last) break;
        // Only items leaving the view need a copy: from 1-5 to 3-7 these are items 1 and 2. The
        // rest are made anew below, starting near their old places.
        if (index >= after.first && index <= after.last) continue;
        const auto& shown = items_[static_cast<size_t>(k - 1)];
        auto copy =
            imageAt(window_, keys::itemAt(index) + ".png", slotLeft(k), slotTop(), itemWidth_, itemHeight_);
        if (!copy) continue;
        // Takes over the current opacity so that a dimmed item does not brighten while it leaves;
        // this is why the old images are removed only after this loop.
        copy->alpha = shown ? shown->alpha : kItemOpacity;
        engine::Tween t = move;
        t.to = {{Prop::X, slotLeft(k) - dx}};
        t.onComplete = [copy] { copy->removeSelf(); };
        screenview::transition(copy, t);
    }
    removeItemImages();
    for (int k = 1; k <= kSlots; ++k) {
        const int index = after.first + k - 1;
        if (index > after.last) break;
        auto& img = items_[static_cast<size_t>(k - 1)];
        img = makeItemImage(k, index, dx);
        if (!img) continue;
        engine::Tween t = move;
        t.to = {{Prop::X, slotLeft(k)}};
        screenview::transition(img, t);
    }
    // Runs as long as the tweens, so the arrows work again when the items have come to rest.
    screenview::after(ms, [] { inv_transitioning = false; });
}

// ---- taps on items -----------------------------------------------------------------------------

bool InvClass::onItemTap(int slot) {
    // A closed or closing bar leaves the tap unhandled.
    if (!open_) return false;
    if (panel_.isCombineOpen()) {
        // The tap is still consumed, but neither adds to the panel nor selects.
        if (!panel_.getCanAddItem()) return true;
        if (const auto name = itemInSlot(slot, false)) panel_.addItemIfNeeded(*name, slot);
        dimmingRefresh();
        return true;
    }
    sounds_->playSound(look_.tapSound);
    selectOrDeselect(slot);
    return true;
}

void InvClass::selectOrDeselect(int slot) {
    for (int j = 1; j <= kSlots; ++j) {
        const auto& h = highlights_[static_cast<size_t>(j - 1)];
        if (j != slot && h && h->alpha > 0.4) h->alpha = 0;
    }
    const auto& mine = highlights_[static_cast<size_t>(slot - 1)];
    // The highlight's opacity is the selection state, so a second tap on the same slot deselects.
    // item_selected keeps its value then. A selectedOpacity of 0.2 or less would break this
    // toggle.
    if (mine && mine->alpha > 0.2) {
        mine->alpha = 0;
        screenview::hideItemLabel();
        return;
    }
    const auto item = itemInSlot(slot, true);
    if (!item) return;
    // Stores the visible slot, not the item; removeItem combines it with firstShown_ to find the
    // list index.
    item_selected = std::to_string(slot);
    if (mine) mine->alpha = look_.selectedOpacity;
    const std::string text = screenview::imageNameToItemLabelName(*item);
    if (look_.smallLabelLine && text.size() > labelLimit(screenview::state("language"))) {
        screenview::resetItemLabelSmall(text);
    } else {
        screenview::resetItemLabel(text);
    }
}

// ---- drags -------------------------------------------------------------------------------------

void InvClass::removeGhosts() {
    for (auto& g : ghosts_) g->removeSelf();
    ghosts_.clear();
}

engine::Point InvClass::ghostCentre() const {
    // Without a ghost image the finger's position stands in, so drag reports still have a point.
    if (ghosts_.empty()) return lastFinger_;
    const engine::Bounds b = ghosts_.back()->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool InvClass::onItemTouch(int slot, const engine::TouchEvent& e) {
    if (panel_.isCombineOpen() && !panel_.getCanAddItem()) return true;
    const auto i = static_cast<size_t>(slot - 1);
    auto& stage = engine::stage();
    const auto img = items_[i];
    switch (e.phase) {
        case engine::Phase::Began: {
            if (look_.clearGhostsOnBegan) removeGhosts();
            stage.setMultitouch(false);
            const auto name = itemInSlot(slot, false);
            // Returns before dragging_ is set, so later moves are ignored; the end of the touch
            // still turns multitouch on again.
            if (!name || !img) return true;
            if (panel_.isCombineOpen() && panel_.checkIfItemInSlot(*name)) return true;
            dragging_[i] = true;
            // The ghost goes into the bar's group, not the window, whose clip would cut it off as
            // it leaves the bar.
            const engine::Point at = cornerIn(img, bar_);
            if (auto ghost = imageAt(bar_, *name + ".png", at.x, at.y, img->width, img->height)) {
                ghosts_.push_back(ghost);
            }
            img->alpha = kDimmedOpacity;
            dragStart_ = lastFinger_ = {e.x, e.y};
            // With the focus set, the moves and the end of this touch reach the image even when
            // the finger is far outside it.
            stage.setFocus(img, e.id);
            return true;
        }
        case engine::Phase::Moved: {
            if (!dragging_[i]) return true;
            if (!ghosts_.empty()) {
                // Follows the finger by steps, so the ghost keeps the offset it had when the drag
                // began.
                ghosts_.back()->x += e.x - lastFinger_.x;
                ghosts_.back()->y += e.y - lastFinger_.y;
            }
            lastFinger_ = {e.x, e.y};
            if (specialOn_ && specialCallback_) {
                const auto c = ghostCentre();
                specialCallback_(c.x, c.y, itemInSlot(slot, true).value_or(""), 0);
            }
            return true;
        }
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            break;
    }

    stage.setMultitouch(true);
    if (!dragging_[i]) {
        stage.setFocus(nullptr, e.id);
        return true;
    }
    if (panel_.isCombineOpen()) {
        dropIntoPanel(e.x, e.y, slot);
        removeGhosts();
        stage.setFocus(nullptr, e.id);
        dragging_[i] = false;
        return true;
    }
    // The centre and the item name are read first: removing the ghosts loses the former, and the
    // drop's handler may change the list behind the latter.
    const engine::Point centre = ghostCentre();
    const std::string item = itemInSlot(slot, true).value_or("");
    removeGhosts();
    if (img) img->alpha = look_.itemOpacity;
    stage.setFocus(nullptr, e.id);
    lastDrop_ = {e.x, e.y};
    dragging_[i] = false;
    // A local copy of the shared flag, since members must not be read once the handler has
    // destroyed the bar.
    const auto alive = alive_;
    // A shorter movement is not dispatched as a drop, though a special scene still gets its final
    // report below.
    if (std::hypot(e.x - dragStart_.x, e.y - dragStart_.y) > kDropThreshold) {
        screenview::onItemDragEnd(e.x, e.y, std::to_string(slot));
    }
    // The drop's handler may have left the screen and taken the bar with it.
    if (!*alive) return true;
    if (specialOn_ && specialCallback_) specialCallback_(centre.x, centre.y, item, 1);
    return true;
}

}  // namespace inventory

namespace screenview {

// Gives the sliding bar, not the fixed-page one. The caller must run init before using it, as the
// groups are built there.
std::unique_ptr<InventoryBar> newInvClass() { return std::make_unique<inventory::InvClass>(); }

}  // namespace screenview
