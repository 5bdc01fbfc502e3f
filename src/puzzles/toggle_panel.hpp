// What the toggle panels share: elements numbered from `first`, one state key each ("<prefix><n>"),
// and one fixed pattern that the whole panel is compared with after every change.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "screenview/frame/screenview.hpp"

namespace puzzles {

// An on/off element as its picture shows it: on from 1 up, so that a stored "2" shows on.
inline bool switchOn(const std::string& key) { return screenview::stateNumber(key) >= 1; }
// The same as the text a pattern holds: "1" on, "0" off.
inline std::string switchText(const std::string& key) { return switchOn(key) ? "1" : "0"; }

// Whether key prefix + (first + i) reads pattern[i] for every element. `read` reads a key as the
// element's picture does, so that what shows as the pattern counts as it.
inline bool panelMatches(const std::string& prefix, int first, const std::vector<std::string>& pattern,
                         const std::function<std::string(const std::string& key)>& read) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (read(prefix + std::to_string(first + static_cast<int>(i))) != pattern[i]) return false;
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
