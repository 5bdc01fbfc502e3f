// A small query API for the play-script runner and tests: find an item's picture in the bar (paging to
// it through the bar's own arrows, as a player would) and the combine panel's targets, so that drags
// and taps can go through the stage like real touches.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace inventory {

class InvClass;
// The running screen's bar, or nullptr.
InvClass* bar();

// Item names are image names without ".png" ("trainpipe_item").
bool holds(const std::string& itemName);
std::vector<std::string> shownItems();  // the bar's visible slots, left to right

// Opens the bar when it is closed (tapping the inventory button) and taps the paging arrows until the
// item is in view, advancing the virtual clock through each slide; false when the bar lacks the item.
bool pageTo(const std::string& itemName);
// The item's picture in the bar after pageTo, or nullptr when the bar lacks the item.
engine::ObjectRef itemObject(const std::string& itemName);

// Combine panel targets, as points to tap or drop on: "open" (the HUD combine button, shown while the
// bar is open), "slot1" to "slot4" (the panel's item slots), "go" (the combine button of the panel)
// and "close" (the darkened backdrop outside the panel). nullopt for other names or a missing target.
std::optional<engine::Point> combineTarget(const std::string& name);

}  // namespace inventory
