// The boxes of locations 59, 61 and 64 that their handlers share with the loaders: a picture a handler
// adds for a new state sits where the loader shows it for that state.
#pragma once
#include "screenview/locations/location.hpp"

namespace screenview {

namespace boxes59 {
constexpr Box cart = areaBox(0.08, 0.24, 0.50, 0.66);     // the cart, chained
constexpr Box chain = areaBox(0.54, 0.46, 0.74, 0.90);    // the chain from the cart to the post
constexpr Box moved = areaBox(0.78, 0.24, 0.98, 0.84);    // the cart rolled away, the crowbar beneath it
constexpr Box crowbar = areaBox(0.08, 0.70, 0.50, 0.92);  // where the cart stood
}  // namespace boxes59

namespace boxes61 {
constexpr Box wall = areaBox(0.20, 0.12, 0.80, 0.92);
constexpr Box tnt = areaBox(0.40, 0.64, 0.60, 0.90);      // laid at the foot of the wall
constexpr Box carnage = areaBox(0.02, 0.50, 0.18, 0.96);  // the rubble, left
constexpr Box light = areaBox(0.84, 0.02, 0.96, 0.14);
}  // namespace boxes61

namespace boxes64 {
constexpr Box hole = areaBox(0.24, 0.16, 0.76, 0.88);
constexpr Box gasMask = areaBox(0.40, 0.40, 0.60, 0.62);  // lying in the broken hole
}  // namespace boxes64

}  // namespace screenview
