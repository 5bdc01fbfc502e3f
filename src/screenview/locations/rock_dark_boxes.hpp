// The boxes of locations 39, 53 and 246 that their handlers share with the loaders: a picture a
// handler adds for a new state sits where the loader shows it for that state.
#pragma once
#include "screenview/locations/location.hpp"

namespace screenview {

namespace boxes39 {
constexpr Box hook = areaBox(0.30, 0.16, 0.70, 0.86);
constexpr Box load = areaBox(0, 0, 1, 1);  // the chain and padlock pictures match the background
}  // namespace boxes39

namespace boxes53 {
constexpr Box photo = areaBox(0.04, 0.20, 0.28, 0.60);     // pinned to the left wall
constexpr Box calendar = areaBox(0.36, 0.14, 0.62, 0.56);  // the lunar chart
constexpr Box numerals = areaBox(0.70, 0.18, 0.96, 0.62);  // the numeral chart with its sign
constexpr Box outSign = areaBox(0.70, 0.64, 0.96, 0.74);
constexpr Box inSign = areaBox(0.30, 0.84, 0.70, 0.96);  // the chart's sign, read in its close-up
constexpr Box calendarDetail = areaBox(0.20, 0.08, 0.80, 0.92);
constexpr Box photoDetail = areaBox(0.22, 0.10, 0.78, 0.90);
constexpr Box numeralsDetail = areaBox(0.18, 0.08, 0.82, 0.92);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes53

namespace boxes246 {
constexpr Box text = {0.14454, 1.11062, 0.02246, 1.02018};  // a page's text, on either page
constexpr Box mazecard = areaBox(0.60, 0.55, 0.85, 0.85);
}  // namespace boxes246

}  // namespace screenview
