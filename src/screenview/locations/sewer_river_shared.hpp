// What the loaders and the object handlers of locations 132 to 158 share: the boxes a handler places a
// new state's pictures in (where the loader shows that state).
#pragma once
#include "screenview/locations/location.hpp"

namespace screenview {

namespace boxes144 {
constexpr Box hammer = areaBox(0.10, 0.66, 0.30, 0.90);
constexpr Box book = areaBox(0.52, 0.62, 0.80, 0.88);
constexpr Box wholeArea = areaBox(0.001, 0.001, 0.999, 0.999);  // the close-up's way back
// The open page of the close-up, and its top quarter.
constexpr Box page{0.301431, 1.23941, 0, 1};
constexpr Box pageTitle{0.301431, 1.23941, 0, 4.004898};
constexpr Box barLock = areaBox(0.38, 0.36, 0.62, 0.66);
constexpr Box text = areaBox(0.36, 0.04, 0.64, 0.14);
}  // namespace boxes144

}  // namespace screenview
