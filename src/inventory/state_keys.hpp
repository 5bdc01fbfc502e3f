// The inventory's state keys read and written as numbers and item names (shared by the bar's files).
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "screenview/frame/screenview.hpp"
#include "vesk/vesk.hpp"

namespace inventory::keys {

inline constexpr const char* kEndMarker = "empty";
inline constexpr int kSearchLimit = 100;      // removal by name looks at item keys 1..100
inline constexpr int kListLimit = 500;        // the save repair counts at most this many item keys
inline constexpr int kShiftSourceLimit = 99;  // a removal moves values only from keys up to 99

inline std::string itemKey(int index) { return "item" + std::to_string(index); }

// A whole number read from a key; a value that is no usable number reads as the fallback.
inline int wholeNumber(const std::string& key, int fallback) {
    const double v = screenview::stateNumber(key, fallback);
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return fallback;
    return static_cast<int>(v);
}
inline int page() { return wholeNumber("itemPosition", 1); }
inline void setNumber(const std::string& key, int n) { screenview::setState(key, std::to_string(n)); }

// The page holding item n of a list: ceil(n / 5).
inline int pageOf(int n) { return n <= 0 ? 0 : (n + 4) / 5; }

// The item name at a list index; "" for an empty slot ("empty", "" or unset) or an index outside
// the list.
inline std::string itemAt(int index) {
    if (index < 1) return {};
    const std::string v = screenview::state(itemKey(index));
    return v == kEndMarker ? std::string() : v;
}

// Where the list ends, the one rule for the save repair, the bar and the combine panel: the items
// from "item1" up to the first empty slot, at most `limit` of them.
inline int listedCount(int limit = kListLimit) {
    int n = 0;
    while (n < limit && !itemAt(n + 1).empty()) ++n;
    return n;
}
// The items in use: "numberOfItems", cut at the first empty slot, so nothing is taken or combined
// behind a gap (the save repair brings the stored count in line at every title screen).
inline int count() { return listedCount(std::max(0, wholeNumber("numberOfItems", 0))); }

}  // namespace inventory::keys
