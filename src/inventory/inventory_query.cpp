// The runner's view of the inventory bar and the combine panel (see inventory_query.hpp).
#include "inventory/inventory_query.hpp"

#include "inventory/inv_class.hpp"
#include "inventory/state_keys.hpp"

namespace inventory {

namespace {

constexpr int kMaxPageTurns = 100;
constexpr double kSettleMs = 800;  // longer than the longest slide (five slots) and the bar's slide

engine::Point centreOf(const engine::ObjectRef& o) {
    const engine::Bounds b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

void tapAt(engine::Point p) {
    engine::stage().touch(0, engine::Phase::Began, p.x, p.y);
    engine::stage().touch(0, engine::Phase::Ended, p.x, p.y);
}

// The first list index holding the item, or 0.
int indexOf(const std::string& itemName) {
    const int n = keys::count();
    for (int i = 1; i <= n; ++i) {
        if (keys::itemAt(i) == itemName) return i;
    }
    return 0;
}

}  // namespace

InvClass* bar() {
    if (!screenview::screenExists()) return nullptr;
    return dynamic_cast<InvClass*>(screenview::screen().inventory.get());
}

bool holds(const std::string& itemName) { return indexOf(itemName) > 0; }

std::vector<std::string> shownItems() {
    std::vector<std::string> out;
    if (auto* b = bar()) {
        for (int k = 1; k <= kSlots; ++k) {
            if (auto name = b->itemInSlot(k, false)) out.push_back(*name);
        }
    }
    return out;
}

// The bar is looked up again after every wait: whatever runs meanwhile (a fade to the title screen)
// may free it, and a page turn then fails instead of touching it.
bool pageTo(const std::string& itemName) {
    const int index = indexOf(itemName);
    if (!bar() || index == 0) return false;
    if (!bar()->getInventoryHidden()) {
        const auto found = engine::stage().findByHandler("inventoryButtonClick");
        if (found.empty()) return false;
        tapAt(centreOf(found.front()));
        engine::scheduler().advance(kSettleMs);
    }
    for (int turn = 0; turn < kMaxPageTurns; ++turn) {
        auto* b = bar();
        if (!b) return false;
        const int first = b->firstShownItem();
        if (first >= 1 && index >= first && index <= first + kSlots - 1) return true;
        const auto arrow = index < first ? b->leftArrow() : b->rightArrow();
        if (!arrow) return false;
        tapAt(centreOf(arrow));
        engine::scheduler().advance(kSettleMs);
    }
    return false;
}

engine::ObjectRef itemObject(const std::string& itemName) {
    if (!pageTo(itemName)) return nullptr;
    auto* b = bar();
    if (!b) return nullptr;
    for (int k = 1; k <= kSlots; ++k) {
        if (b->itemInSlot(k, false) == itemName) return b->itemImage(k);
    }
    return nullptr;
}

std::optional<engine::Point> combineTarget(const std::string& name) {
    auto* b = bar();
    if (!b) return std::nullopt;
    if (name == "open") {
        const auto& button = screenview::screen().combineButton;
        return button ? std::optional(centreOf(button)) : std::nullopt;
    }
    if (name == "go") return b->goButton() ? std::optional(centreOf(b->goButton())) : std::nullopt;
    if (name == "close") {
        const engine::Bounds panel = b->panel().getStackBounds();
        return engine::Point{(panel.xMin + panel.xMax) / 2, panel.yMin / 2};
    }
    for (int j = 1; j <= 4; ++j) {
        if (name == "slot" + std::to_string(j)) {
            const combine::SlotRect r = b->panel().slotRect(j);
            return engine::Point{(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
        }
    }
    return std::nullopt;
}

}  // namespace inventory
