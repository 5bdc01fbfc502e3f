// Walking a display that the clock drives: the moments to look at and what must show at each.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace clock_testing {

// What the display shows from `ms` on (a stepped row), or at `ms` exactly (a gliding row).
struct Shown {
    double ms;
    std::vector<double> values;
};

struct Timeline {
    const char* what;
    std::function<void()> start;  // time 0 is when it returns
    std::function<std::vector<double>()> shown;
    // Stepped: the display holds each value until the next change; it is looked at every `stepMs`
    // up to `untilMs` and one millisecond before each change. Gliding (stepMs 0): only at the rows.
    double stepMs, untilMs;
    std::vector<Shown> changes;
};

inline std::string print(const std::vector<double>& v) {
    std::ostringstream out;
    for (double d : v) out << d << " ";
    return out.str();
}

inline bool same(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(std::abs(a[i] - b[i]) <= 1e-6)) return false;
    }
    return true;
}

// Starts the row, then advances the clock through every moment to look at, checking what shows.
inline void walkTimeline(const Timeline& t, const std::function<void(double)>& advance) {
    SCOPED_TRACE(t.what);
    t.start();
    std::set<double> times;
    for (const Shown& c : t.changes) {
        times.insert(c.ms);
        if (t.stepMs > 0 && c.ms > 0) times.insert(c.ms - 1);
    }
    for (double ms = 0; t.stepMs > 0 && ms <= t.untilMs; ms += t.stepMs) times.insert(ms);
    double now = 0;
    for (const double ms : times) {
        advance(ms - now);
        now = ms;
        const Shown* expected = nullptr;
        for (const Shown& c : t.changes) {
            if (t.stepMs > 0 ? c.ms <= ms : c.ms == ms) expected = &c;
        }
        ASSERT_TRUE(expected) << "no row for " << ms << " ms";
        const auto shown = t.shown();
        EXPECT_TRUE(same(shown, expected->values))
            << "at " << ms << " ms: shows " << print(shown) << ", expected " << print(expected->values);
    }
}

}  // namespace clock_testing
