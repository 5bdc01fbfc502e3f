// The boxes of locations 23 and 27 that their handlers share with the loaders: a picture a handler
// adds for a new state sits where the loader shows it for that state.
#pragma once
#include "screenview/locations/location.hpp"

namespace screenview {

namespace boxes23 {
constexpr Box lever = areaBox(0.04, 0.30, 0.24, 0.70);  // the ladder lever's socket, left
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.12);
constexpr Box trapDoor = areaBox(0.34, 0.62, 0.70, 0.96);  // `scene23_open`, on the floor
constexpr Box padlock = areaBox(0.48, 0.70, 0.58, 0.84);   // hanging open on the trap door
constexpr Box pickaxe = areaBox(0.76, 0.50, 0.96, 0.92);   // leaning on the scaffold, right
}  // namespace boxes23

namespace boxes27 {
constexpr Box lid = areaBox(0.16, 0.06, 0.70, 0.94);          // the whole box, closed or open
constexpr Box torch = areaBox(0.30, 0.30, 0.48, 0.86);        // the holder inside the box
constexpr Box fire = areaBox(0.31, 0.14, 0.47, 0.40);         // the flame above the torch's head
constexpr Box spark = areaBox(0.52, 0.16, 0.60, 0.72);        // the arc between the fuses
constexpr Box lit = areaBox(0.16, 0.06, 0.70, 0.94);          // the firelight over the box
constexpr Box switchLever = areaBox(0.76, 0.30, 0.92, 0.70);  // on the wall, right of the box
}  // namespace boxes27

}  // namespace screenview
