// What the toggle panels share: elements numbered from `first`, one state key each ("<prefix><n>"),
// and one fixed pattern that the whole panel is compared with after every change.
#pragma once
#include <string>
#include <vector>

#include "screenview/frame/screenview.hpp"

namespace puzzles {

// Whether key prefix + (first + i) reads pattern[i] for every element; a key holding a number reads as
// its decimal text, so "1" and 1 match alike.
inline bool panelMatches(const std::string& prefix, int first, const std::vector<std::string>& pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (screenview::state(prefix + std::to_string(first + static_cast<int>(i))) != pattern[i]) return false;
    }
    return true;
}

// A pattern of count on/off elements numbered from 1: "1" for those in lit, "0" for the others.
inline std::vector<std::string> panelPattern(int count, const std::vector<int>& lit) {
    std::vector<std::string> p(static_cast<std::size_t>(count), "0");
    for (int n : lit) p[static_cast<std::size_t>(n - 1)] = "1";
    return p;
}

// The element number at the end of an id "<prefix><n>", or -1 when the id is not one of count elements
// numbered from first.
inline int panelElement(const std::string& id, const std::string& prefix, int first, int count) {
    for (int n = first; n < first + count; ++n) {
        if (id == prefix + std::to_string(n)) return n;
    }
    return -1;
}

}  // namespace puzzles
