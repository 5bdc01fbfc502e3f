// The combine panel: placing items into its four slots, cancelling them, and the failure cross. The
// recipe check and the result's flight to the bar are the inventory bar's side (inventory/inv_combine.cpp).
#include "combine/combine.hpp"

#include "audio/sound_controller.hpp"
#include "combine/recipes.hpp"

namespace combine {

namespace {

// Alpha of the go icon: the ready value applies from two filled slots on, the idle value below
// that.
constexpr double kGoReady = 0.8, kGoIdle = 0.3;
constexpr double kCrossSide = 0.22;  // of the slot's width
constexpr double kFailureShowMs = 1000, kFailureFadeMs = 1000;

// Stretches the picture to the rectangle and anchors it at its top left corner, so the rectangle's
// left and top serve directly as x and y. Gives nullptr when the picture cannot be made, which
// removeObject and the slot arrays accept.
engine::ObjectRef imageOver(const engine::GroupRef& layer, const std::string& file, const SlotRect& r) {
    auto img = engine::newImageRect(layer, file, r[2] - r[0], r[3] - r[1]);
    if (!img) return nullptr;
    img->anchorX = img->anchorY = 0;
    img->x = r[0];
    img->y = r[1];
    return img;
}

// Takes the reference itself so that the member is emptied along with the display object; an
// already empty one is fine, so callers need not test.
void removeObject(engine::ObjectRef& o) {
    if (o) o->removeSelf();
    o.reset();
}

}  // namespace

// Must run before the other methods, which use the layer and the sound controller without a null
// check. The controller is kept as a pointer and has to outlive the panel.
void CombineClass::init(const engine::GroupRef& layer, audio::SoundController& sounds, BarItemImage barImage,
                        BarItemName barName, double itemOpacity) {
    layer_ = layer;
    sounds_ = &sounds;
    barImage_ = std::move(barImage);
    barName_ = std::move(barName);
    itemOpacity_ = itemOpacity;
    // Slots are numbered from 1 but stored from 0: indexes 0 to 3 are the item slots, index 4 is
    // the result slot.
    for (int i = 0; i < 5; ++i)
        rects_[static_cast<size_t>(i)] = screenview::getIntersectionAbs(kPanelBox, kSlotBoxes[i]);

    base_ = screenview::attachImgViewFromConstraints("combine/combine_base.png", kPanelBox, layer_,
                                                     "combine_base");
    goIcon_ = screenview::attachImgViewFromConstraintsToInner("combine/combine_arrow_hammer.png", kPanelBox,
                                                              kGoIconBox, layer_, "combine_go");
    if (goIcon_) goIcon_->alpha = kGoIdle;
    layer_->alpha = 0;
    open_ = false;
    names_.fill(kEmptySlot);
    count_ = 0;
    canAdd_ = true;
}

// The failure timer's callback captures this object, so it is cancelled before the layer goes.
void CombineClass::destroy() {
    screenview::cancel(failureTimer_);
    screenview::cancel(failureFade_);
    failureTimer_ = failureFade_ = 0;
    if (layer_) layer_->removeSelf();
}

void CombineClass::showCombineStack() {
    open_ = true;
    layer_->alpha = 1;
}

// Unlike clearAllSlots this empties the names too. The icon is refreshed last because it reads the
// count.
void CombineClass::hideCombineStack() {
    open_ = false;
    layer_->alpha = 0;
    for (int j = 1; j <= 4; ++j) clearSlotPictures(j);
    names_.fill(kEmptySlot);
    count_ = 0;
    refreshGoIcon();
}

// An item already in the panel is ignored, and so is a new one when all four slots are taken;
// otherwise the lowest free slot gets it.
void CombineClass::addItemIfNeeded(const std::string& item, int barSlot) {
    if (checkIfItemInSlot(item)) return;
    for (int j = 1; j <= 4; ++j) {
        if (names_[static_cast<size_t>(j - 1)] == kEmptySlot) {
            setSlotName(j, item, barSlot);
            return;
        }
    }
}

void CombineClass::setSlotName(int slot, const std::string& item, int /*barSlot*/) {
    if (slot < 1 || slot > 4) return;
    const auto i = static_cast<size_t>(slot - 1);
    // Read before the name is overwritten: only filling an empty slot raises the count. With two
    // slots filled, replacing one leaves 2, while filling a third gives 3.
    const bool wasEmpty = names_[i] == kEmptySlot;
    names_[i] = item;
    removeObject(images_[i]);
    sounds_->playSound("CombinePlaceMedium");
    const SlotRect& r = rects_[i];
    images_[i] = imageOver(layer_, item + ".png", r);

    removeObject(crosses_[i]);
    // A slot 100 units wide gets a cross of 22 by 22, anchored by its top right corner to that of
    // the slot.
    const double side = kCrossSide * (r[2] - r[0]);
    auto cross = engine::newImageRect(layer_, "combine/combine_x.png", side, side);
    if (cross) {
        cross->anchorX = 1;
        cross->anchorY = 0;
        cross->x = r[2];
        cross->y = r[1];
        cross->onTap(
            [this, slot](const engine::TapEvent&) {
                cancelSlot(slot);
                return true;
            },
            "combineCancelSlot" + std::to_string(slot));
    }
    crosses_[i] = cross;
    if (wasEmpty) ++count_;
    refreshGoIcon();
}

// Expects a filled slot from 1 to 4, since neither the index nor the count is checked.
void CombineClass::cancelSlot(int slot) {
    const auto i = static_cast<size_t>(slot - 1);
    sounds_->playSound("PressButton3");
    clearSlotPictures(slot);
    // Looks the item up by name among the five visible bar slots; if it is not there, no bar
    // picture is touched. The slot's name is needed for this and may only be emptied afterwards.
    for (int k = 1; k <= 5; ++k) {
        if (barName_ && barName_(k) == names_[i]) {
            if (auto img = barImage_ ? barImage_(k) : nullptr) img->alpha = itemOpacity_;
            break;
        }
    }
    names_[i] = kEmptySlot;
    --count_;
    refreshGoIcon();
}

void CombineClass::clearSlotPictures(int slot) {
    const auto i = static_cast<size_t>(slot - 1);
    removeObject(crosses_[i]);
    removeObject(images_[i]);
}

bool CombineClass::checkIfItemInSlot(const std::string& item) const {
    for (const auto& n : names_) {
        if (n == item) return true;
    }
    return false;
}

std::string CombineClass::getItemInSlot(int slot) const {
    return slot >= 1 && slot <= 4 ? names_[static_cast<size_t>(slot - 1)] : kEmptySlot;
}

// The comparisons are strict, so a point exactly on an edge hits nothing. The result slot is not
// tested.
int CombineClass::getIntersectionRect(double x, double y) const {
    for (int j = 0; j < 4; ++j) {
        const SlotRect& r = rects_[static_cast<size_t>(j)];
        if (r[0] < x && x < r[2] && r[1] < y && y < r[3]) return j + 1;
    }
    return 0;
}

// Without a base picture the same panel box is used, with its width and height turned into right
// and bottom edges: x 50 and width 200 give 250.
engine::Bounds CombineClass::getStackBounds() const {
    if (base_) return base_->contentBounds();
    const auto r = screenview::playAreaRect(kPanelBox);
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// Until the names are emptied as well, checkIfItemInSlot still finds the old items and
// addItemIfNeeded treats their slots as taken.
void CombineClass::clearAllSlots() {
    for (int j = 1; j <= 4; ++j) clearSlotPictures(j);
    count_ = 0;
    refreshGoIcon();
}

void CombineClass::onItemTakeEnd() {
    names_.fill(kEmptySlot);
    count_ = 0;
}

// The cross stands over the result slot for 1000 ms, then fades for another 1000 ms. A new call
// during the wait drops the old timer and cross, so the full time starts again.
void CombineClass::flashRedX() {
    screenview::cancel(failureTimer_);
    failureTimer_ = 0;
    removeObject(failureCross_);
    failureCross_ = imageOver(layer_, "combine/combine_x_large.png", rects_[4]);
    refreshGoIcon();
    failureTimer_ = screenview::after(kFailureShowMs, [this] {
        // The timer has fired, so its id is forgotten and a later cancel does not refer to it.
        failureTimer_ = 0;
        screenview::cancel(failureFade_);
        failureFade_ = 0;
        if (failureCross_) {
            failureFade_ = screenview::transition(
                failureCross_, screenview::tweenTo(kFailureFadeMs, {{engine::Prop::Alpha, 0}}));
        }
    });
}

// Depends on the number of items alone, not on a matching recipe: one item gives 0.3, two give
// 0.8.
void CombineClass::refreshGoIcon() {
    if (goIcon_) goIcon_->alpha = count_ > 1 ? kGoReady : kGoIdle;
}

}  // namespace combine
