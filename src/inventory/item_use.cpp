// The item-use test that object handlers ask before comparing the selected item's name.
#include "inventory/inventory.hpp"

namespace screenview {

bool didItemUse() {
    const auto& s = screen();
    return (s.itemLabel.group && s.itemLabel.group->alpha > 0) || s.itemUse;
}

}  // namespace screenview
