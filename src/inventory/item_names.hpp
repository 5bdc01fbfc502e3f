// The item display-name table (one entry may name several item images).
#pragma once
#include <vector>

#include "screenview/frame/screenview.hpp"

namespace inventory {

struct ItemName {
    std::vector<const char*> images;  // "<name>_item.png"
    screenview::TextSet name;
};

// The entries in their fixed order.
const std::vector<ItemName>& itemNames();

}  // namespace inventory
