// What the inventory bar offers play beyond the screen's InventoryBar surface: the item-use test, the
// bar's two globals, the slot lookup, item display names and the drag reports of a special scene.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "screenview/frame/screenview.hpp"

namespace screenview {

// True while an item is in use: its name shows in the item label (alpha above 0, also during the
// label's fade-out) or the drop dispatch is running a handler.
bool didItemUse();

}  // namespace screenview

namespace inventory {

// The bar slot ("1" to "5") of the selected item; set by a selecting tap and setSelectedItem, never
// cleared. removeItem finds the item to remove through it.
extern std::string item_selected;
// True while the bar pages and for a while after a combination; it blocks the paging arrows only.
extern bool inv_transitioning;

// The item image name shown in visible bar slot 1..5 ("<name>_item.png", or without ".png" when
// withExtension is false); nothing for slot 0, an empty bar or an empty slot key.
std::optional<std::string> getImageNameForItemImage(int slot, bool withExtension = true);
std::optional<std::string> getImageNameForItemImage(const std::string& slot, bool withExtension = true);

// The display name of an item image name ("wrench_item.png") in a language; nullopt when it has none.
std::optional<std::string> itemDisplayName(const std::string& itemImageName, screenview::Language language);

// A bar-item drag reported to a special scene: the ghost's centre, the item image name with ".png" and
// the phase (0 while moving, 1 when the drag ends).
using DragReport = std::function<void(double x, double y, const std::string& itemImageName, int phase)>;
// Registers (or with on false and no callback clears) the special-scene callback with its full report.
void setSpecialScene(bool on, DragReport callback);

}  // namespace inventory
