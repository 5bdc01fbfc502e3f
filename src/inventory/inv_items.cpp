// The bar's items and state keys: taking, removing the selected item, removing by name, the page
// clamp, the selection and the slot lookup.
#include <charconv>

#include "inventory/inv_class.hpp"
#include "inventory/state_keys.hpp"

namespace inventory {

std::string item_selected;
bool inv_transitioning = false;

namespace {

vesk::Data& data() { return vesk::core().data(); }

// "1".."5" (or "0") as a number; -1 for anything else.
int slotNumber(const std::string& slot) {
    int n = -1;
    const auto [end, ec] = std::from_chars(slot.data(), slot.data() + slot.size(), n);
    if (ec != std::errc() || end != slot.data() + slot.size() || n < 0 || n > kSlots) return -1;
    return n;
}

}  // namespace

// ---- takes -------------------------------------------------------------------------------------

void InvClass::takeItem(const std::string& key, const std::string& value, const screenview::TextSet& texts,
                        const std::string& item, screenview::DisplayTime ms) {
    screenview::hideItemLabel();
    screenview::animateMainLabel(texts, ms);
    take(key, value, item);
}

void InvClass::takeItemNoLabel(const std::string& key, const std::string& value, const std::string& item) {
    screenview::hideItemLabel();
    take(key, value, item);
}

void InvClass::take(const std::string& key, const std::string& value, const std::string& item) {
    openInstantly();
    screenview::setState(key, value);
    const int n = keys::count() + 1;
    keys::setNumber("numberOfItems", n);
    keys::setNumber("itemPosition", keys::pageOf(n));
    screenview::setState(keys::itemKey(n), item);
    pageLayout();
    highlightsOff();
}

// ---- removals ----------------------------------------------------------------------------------

// Each key from index on takes the value of the key after it, up to the last item's key, which takes
// the end marker (or becomes unset where the list ended with an unset key).
void InvClass::shiftDownFrom(int index, int count) {
    for (int i = index; i <= count && i + 1 <= keys::kShiftSourceLimit; ++i) {
        data().set(keys::itemKey(i), data().get(keys::itemKey(i + 1)));
    }
}

void InvClass::stepPageBack(int count) {
    const int p = keys::page();
    if (p > keys::pageOf(count) && p != 1) keys::setNumber("itemPosition", p - 1);
}

void InvClass::removeItem() {
    screenview::hideItemLabel();
    const int n = keys::count();
    const int k = slotNumber(item_selected) + firstShown_ - 1;
    data().disableAutosave();
    // A stale selection must not shift items that were never in use.
    if (slotNumber(item_selected) >= 1 && k >= 1 && k <= n) {
        shiftDownFrom(k, n);
        keys::setNumber("numberOfItems", n - 1);
        stepPageBack(n - 1);
    }
    // On again, which saves nothing by itself: the removal reaches storage with the handler's own
    // writes, in the save at the end of the action.
    data().enableAutosave();
    anchoredLayout();
    highlightsOff();
    if (clampsPages()) pageClamp();
}

void InvClass::removeNamedFromList(const std::string& item) {
    screenview::hideItemLabel();
    const int listed = keys::listedCount(keys::kSearchLimit);
    for (int k = 1; k <= listed; ++k) {
        if (keys::itemAt(k) != item) continue;
        const int n = keys::count();
        shiftDownFrom(k, n);
        keys::setNumber("numberOfItems", n - 1);
        stepPageBack(n - 1);
        return;
    }
}

void InvClass::removeItemNamed(const std::string& item) {
    removeNamedFromList(item);
    pageLayout();
    highlightsOff();
}

void InvClass::pageClamp() {
    const int p = keys::page();
    const int m = keys::pageOf(keys::count());
    if (p < 1) {
        keys::setNumber("itemPosition", 1);
    } else if (p > m) {
        keys::setNumber("itemPosition", m);
    }
}

// ---- selection, registration, lookup -----------------------------------------------------------

void InvClass::setSelectedItem(const std::string& slot) { item_selected = slot; }

void InvClass::setSpecialScene(bool on, DragReport callback) {
    specialOn_ = on;
    specialCallback_ = std::move(callback);
}

void InvClass::setSpecialScene(bool on, std::function<void(double x, double y)> callback) {
    if (!callback) return setSpecialScene(on, DragReport{});
    setSpecialScene(on, [callback = std::move(callback)](double x, double y, const std::string&, int) {
        callback(x, y);
    });
}

std::optional<std::string> InvClass::itemInSlot(int slot, bool withExtension) const {
    if (slot < 1 || slot > kSlots || firstShown_ == 0) return std::nullopt;
    const int index = firstShown_ + slot - 1;
    if (index > keys::count()) return std::nullopt;  // a key beyond the list's end is not in the bar
    const std::string name = keys::itemAt(index);
    if (name.empty()) return std::nullopt;
    return withExtension ? name + ".png" : name;
}

std::optional<std::string> InvClass::getImageNameForItemImage(const std::string& slot,
                                                              bool withExtension) const {
    return itemInSlot(slotNumber(slot), withExtension);
}

std::optional<std::string> getImageNameForItemImage(int slot, bool withExtension) {
    if (!screenview::screenExists() || !screenview::screen().inventory) return std::nullopt;
    return screenview::screen().inventory->getImageNameForItemImage(std::to_string(slot), withExtension);
}

std::optional<std::string> getImageNameForItemImage(const std::string& slot, bool withExtension) {
    if (!screenview::screenExists() || !screenview::screen().inventory) return std::nullopt;
    return screenview::screen().inventory->getImageNameForItemImage(slot, withExtension);
}

void setSpecialScene(bool on, DragReport callback) {
    if (!screenview::screenExists()) return;
    if (auto* bar = dynamic_cast<InvClass*>(screenview::screen().inventory.get())) {
        bar->setSpecialScene(on, std::move(callback));
    }
}

}  // namespace inventory
