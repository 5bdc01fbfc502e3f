// The bar's side of the combine panel: the backdrop and blockers, the go button with the recipe check,
// the dimming of bar items that are in the panel, drops into the panel and the result's take and flight.
#include "audio/sound_controller.hpp"
#include "inventory/inv_class.hpp"
#include "inventory/state_keys.hpp"

namespace inventory {

using engine::Prop;

namespace {

// Builds the combine panel's input layer over the bar and runs a combination from item drop to
// finished result. Dropped items are handed to `panel_`, and the go button matches the slot names
// against a recipe. A match removes the ingredients from the saved list, appends the result and
// flies its picture from the panel to the bar, while a miss only flashes the panel. The state keys
// change at once and the flight is display only, so `closePermission_`, `inv_transitioning` and
// the panel's add switch hold off input until the delayed callbacks release them.
constexpr double kBackdropOpen = 0.4;
constexpr double kFlightDelayMs = 1200, kFlightMs = 1000, kCloseLockMs = 1800;
constexpr screenview::Box kWholeScreen{0, 1, 0, 1};

bool swallowTap(const engine::TapEvent*) { return true; }
bool swallowTouch(const engine::TouchEvent&) { return true; }

void clearBlack(const engine::ObjectRef& o) {
    o->fill = {0, 0, 0, 1};
    o->alpha = 0;
}

// Puts the minimum edges into x and y, so the object must be anchored at its top-left corner to
// cover `b`.
void fitTo(const engine::ObjectRef& o, const engine::Bounds& b) {
    o->x = b.xMin;
    o->y = b.yMin;
    o->width = b.width();
    o->height = b.height();
}

}  // namespace

void InvClass::buildCombineLayer() {
    backdrop_ = screenview::attachButtonFromConstraintsToOuterID(
        kWholeScreen, combineLayer_,
        screenview::TapHandler([this](const engine::TapEvent*) { return onBackdropTap(); },
                               "hideCombineStack"),
        "combine_backdrop");
    clearBlack(backdrop_);
    // Input on the panel itself never reaches the backdrop behind it.
    auto tapBlocker = screenview::attachButtonFromConstraintsToOuterID(
        kWholeScreen, combineLayer_, screenview::TapHandler(swallowTap, "combinePanel"), "combine_blocker");
    auto touchBlocker = screenview::attachButtonTouchFromConstraintsToOuterID(
        kWholeScreen, combineLayer_, screenview::TouchHandler(swallowTouch, "combinePanel"),
        "combine_blocker_touch");
    clearBlack(tapBlocker);
    clearBlack(touchBlocker);

    // The slot callback turns an empty slot into "", so the panel never receives an optional.
    panel_.init(
        combineLayer_, *sounds_, [this](int slot) { return itemImage(slot); },
        [this](int slot) { return itemInSlot(slot, false).value_or(""); }, look_.itemOpacity);
    // The blockers start at full screen size and shrink only here, because the stack's bounds are
    // asked for after the panel is initialised.
    fitTo(tapBlocker, panel_.getStackBounds());
    fitTo(touchBlocker, panel_.getStackBounds());

    goButton_ = screenview::attachButtonFromConstraintsToInner(
        combine::kPanelBox, combine::kGoButtonBox, combineLayer_,
        screenview::TapHandler([this](const engine::TapEvent*) { return onGoTap(); }, "combineItems"),
        "combine_go_button");
}

bool InvClass::showCombineStack() {
    panel_.showCombineStack();
    backdrop_->alpha = kBackdropOpen;
    return true;
}

bool InvClass::onBackdropTap() {
    // While a result is being taken the tap is still used up, but the panel stays open.
    if (!closePermission_) return true;
    panel_.hideCombineStack();
    backdrop_->alpha = 0;
    // Items dimmed for being in the panel return to their resting opacity; empty slots hold null
    // and are skipped.
    for (const auto& img : items_) {
        if (img) img->alpha = look_.itemOpacity;
    }
    return true;
}

// The slide bar shows the new item in its last visible slot.
int InvClass::landingSlot(int count) const { return std::min(count, kSlots); }

void InvClass::dimmingRefresh() {
    for (int k = 1; k <= kSlots; ++k) {
        const auto& img = items_[static_cast<size_t>(k - 1)];
        const auto name = itemInSlot(k, false);
        // Works in both directions, so an item that has left the panel is brightened again.
        if (img && name) img->alpha = panel_.checkIfItemInSlot(*name) ? kDimmedOpacity : look_.itemOpacity;
    }
}

void InvClass::dropIntoPanel(double x, double y, int slot) {
    if (!panel_.getCanAddItem()) return;
    const int j = panel_.getIntersectionRect(x, y);
    const auto name = itemInSlot(slot, false);
    // A result of 0 or less means the point hit no panel slot, and the drop then changes nothing.
    if (j > 0 && name) panel_.setSlotName(j, *name, slot);
    dimmingRefresh();
}

bool InvClass::onGoTap() {
    // One item cannot combine, so the tap is reported as not used.
    if (panel_.getNumItemsInSlot() <= 1) return false;
    if (const combine::Recipe* recipe = combine::matchRecipe(panel_.slotNames())) {
        combineWith(*recipe);
    } else {
        panel_.flashRedX();
    }
    return true;
}

void InvClass::combineWith(const combine::Recipe& recipe) {
    auto& data = vesk::core().data();
    panel_.disableCanAddItem();
    sounds_->playSound(recipe.sound);
    // Autosave stays off from the first removal to the last write, so it cannot store a state
    // where the ingredients are gone but the result is missing.
    data.disableAutosave();
    for (const char* ingredient : recipe.ingredients) removeNamedFromList(ingredient);
    panel_.clearAllSlots();
    resultTake(recipe);
    for (const auto& [key, value] : recipe.furtherWrites) screenview::setState(key, value);
    data.enableAutosave();
    // Switching autosave on does not save; the combine is a whole action of its own and must not wait
    // for the next one to reach storage.
    data.save();
}

void InvClass::resultTake(const combine::Recipe& recipe) {
    closePermission_ = false;
    screenview::hideItemLabel();
    inv_transitioning = true;

    const combine::SlotRect r = panel_.getSlot5();
    // The flying picture is a child of `bar_`, so the content coordinates of the panel slot are
    // converted to the bar's own.
    const engine::Point at = bar_->contentToLocal({r[0], r[1]});
    auto flying = engine::newImageRect(bar_, std::string(recipe.result) + ".png", r[2] - r[0], r[3] - r[1]);
    if (flying) {
        flying->anchorX = flying->anchorY = 0;
        flying->x = at.x;
        flying->y = at.y;
    }

    screenview::setState(recipe.key, recipe.value);
    // The ingredients are already out of the count here: 7 items less two leaves 5, so the result
    // becomes item 6 and the base bar lands it in slot 5.
    const int n = keys::count() + 1;
    keys::setNumber("numberOfItems", n);
    keys::setNumber("itemPosition", keys::pageOf(n));
    screenview::setState(keys::itemKey(n), recipe.result);
    pageLayout();
    // Fetched after the layout has run for the new count and page, then hidden so that the item
    // isn't seen twice during the flight.
    const engine::ObjectRef landing = itemImage(landingSlot(n));
    if (landing) landing->alpha = 0;
    highlightsOff();

    screenview::after(kFlightDelayMs, [this, flying, landing] {
        // Without a picture to fly, the landed item is revealed and adding is allowed again
        // straight away, as the flight's end would do.
        if (!flying) {
            if (landing) landing->alpha = look_.itemOpacity;
            panel_.enableCanAddItem();
            return;
        }
        engine::Tween t;
        t.time = kFlightMs;
        t.ease = engine::Ease::InOutCubic;
        if (landing) {
            // The target is measured when the flight starts, not when it is scheduled, so it
            // follows where the slot's image is by then.
            const engine::Point to =
                bar_->contentToLocal({landing->contentBounds().xMin, landing->contentBounds().yMin});
            t.to = {{Prop::X, to.x},
                    {Prop::Y, to.y},
                    {Prop::Width, landing->width},
                    {Prop::Height, landing->height}};
        }
        t.onComplete = [this, flying, landing] {
            flying->removeSelf();
            if (landing) landing->alpha = look_.itemOpacity;
            panel_.enableCanAddItem();
        };
        screenview::transition(flying, t);
    });
    // This timer runs from the take itself, independently of the flight, so both flags are
    // released even when no picture could be loaded.
    screenview::after(kCloseLockMs, [this] {
        closePermission_ = true;
        inv_transitioning = false;
    });
    panel_.onItemTakeEnd();
}

}  // namespace inventory
