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
inline constexpr int kShiftSourceLimit = 99;  // a removal moves values only from keys up to 99

inline std::string itemKey(int index) { return "item" + std::to_string(index); }

// A whole number read from a key; a value that is no usable number reads as the fallback.
inline int wholeNumber(const std::string& key, int fallback) {
    const double v = screenview::stateNumber(key, fallback);
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return fallback;
    return static_cast<int>(v);
}
inline int count() { return std::max(0, wholeNumber("numberOfItems", 0)); }
inline int page() { return wholeNumber("itemPosition", 1); }
inline void setNumber(const std::string& key, int n) { screenview::setState(key, std::to_string(n)); }

// The page holding item n of a list: ceil(n / 5).
inline int pageOf(int n) { return n <= 0 ? 0 : (n + 4) / 5; }

// The item name at a list index; "" for "empty", unset or an index outside the list.
inline std::string itemAt(int index) {
    if (index < 1) return {};
    const std::string v = screenview::state(itemKey(index));
    return v == kEndMarker ? std::string() : v;
}

}  // namespace inventory::keys
