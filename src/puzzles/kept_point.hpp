// Points a puzzle keeps in a state key as "x_y", each coordinate a whole layout unit (rounded down unless
// that would change what the piece shows), and how a piece that slides along a segment is put back from
// one. A kept point is placed as it was written, so that a visit that leaves the piece alone writes the
// same text again.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/engine.hpp"

namespace puzzles {

// "x_y" as two finite numbers; nothing for "nil", "closed", an unset key or a damaged text.
std::optional<engine::Point> keptPoint(const std::string& text);

// A number as a kept coordinate is: rounded down, as a whole number.
std::string wholeText(double v);
// The point as it is kept: each coordinate rounded down, joined by "_".
std::string keptPointText(engine::Point p);
// The whole-unit point a piece shown at p is kept at: p rounded down, unless the piece put back there
// would show (or tell another location) something else than at p, as `showsTheSame` judges a point;
// then the nearest other whole-unit corner around p that shows the same. Rounded down when none does.
engine::Point keptPointShowing(engine::Point p, const std::function<bool(engine::Point)>& showsTheSame);
// One kept whole number likewise: `first` (v rounded as its key keeps it), else the whole number on v's
// other side when only that one shows the same.
double keptWholeShowing(double v, double first, const std::function<bool(double)>& showsTheSame);

// The point's foot on the segment from a to b, kept between its ends.
engine::Point footOnSegment(engine::Point p, engine::Point a, engine::Point b);

// Where a piece that slides along the segment from a to b goes back to: the kept point as it is while
// it lies within the segment's box grown by the unit that rounding down takes off (every point a drag
// leaves, kept); further off (kept under another layout, or damaged) at its foot on the segment.
engine::Point placeOnSegment(engine::Point kept, engine::Point a, engine::Point b);

}  // namespace puzzles
