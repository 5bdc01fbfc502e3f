// What the loaders and the object handlers of locations 74 to 131 share: the boxes a handler places a
// new state's pictures in (where the loader shows that state), the light table's pictures by bulb and
// the gear board's test and the red drawer's row frames.
#pragma once
#include <string>

#include "screenview/locations/location.hpp"

namespace screenview {

// A range of frames or values, both ends included.
struct FrameRange {
    double from, to;
    bool holds(double v) const { return v >= from && v <= to; }
};
// The red drawer of 75 (frames 1 to 29) lights one of its three rows while it travels through that
// row's frames, and none before frame 4; the panel of 76 shows the row of the frame it was left at.
inline constexpr FrameRange kDrawerRowFrames[] = {{4, 12}, {13, 22}, {23, 29}};

// The dark room of 95 is lit through the dome window: spotlight on and window clean.
inline bool domeLit() { return stateIs("spotlight", "on") && stateIs("domewindow", "clean"); }

namespace boxes82 {
constexpr Box pad = areaBox(0.70, 0.40, 0.80, 0.56);  // the control pad beside the door
constexpr Box door = areaBox(0.30, 0.18, 0.62, 0.88);
constexpr Box openArea = door;
constexpr Box sign = areaBox(0.38, 0.30, 0.54, 0.42);
constexpr Box toNotice = areaBox(0.34, 0.24, 0.58, 0.80);  // inside the exit through the door
constexpr Box toVents = areaBox(0.30, 0.18, 0.62, 0.88);
constexpr Box leakyPipes = areaBox(0.02, 0.10, 0.24, 0.70);
constexpr Box light = areaBox(0.42, 0.00, 0.56, 0.10);
}  // namespace boxes82

namespace boxes83 {
constexpr Box pipe = areaBox(0.20, 0.25, 0.80, 0.65);  // the broken pipe, and the fitted one
constexpr Box key = areaBox(0.44, 0.40, 0.58, 0.54);   // hanging where the pipe was, inside its box
}  // namespace boxes83

namespace boxes90 {
constexpr Box gate = areaBox(0.24, 0.10, 0.76, 0.92);
constexpr Box beam = areaBox(0.30, 0.40, 0.70, 0.58);  // across the gate
}  // namespace boxes90

namespace boxes93 {
constexpr Box tape = areaBox(0.36, 0.36, 0.64, 0.60);
}

namespace boxes103 {
constexpr Box bucket = areaBox(0.36, 0.56, 0.64, 0.94);
constexpr Box oil = areaBox(0.40, 0.58, 0.60, 0.66);  // the oil's surface in the bucket
constexpr Box floorStream = areaBox(0.46, 0.00, 0.54, 0.90);
constexpr Box bucketStream = areaBox(0.47, -0.005, 0.53, 0.60);
}  // namespace boxes103

namespace boxes111 {
constexpr Box hatch = areaBox(0.72, 0.48, 0.88, 0.66);
constexpr Box moved = areaBox(0.36, 0.46, 0.46, 0.60);  // the handle, rattled
constexpr Box door = areaBox(0.20, 0.14, 0.62, 0.94);
constexpr Box handle = areaBox(0.34, 0.44, 0.48, 0.62);  // inside the door
constexpr Box toHatch = areaBox(0.70, 0.44, 0.90, 0.70);
}  // namespace boxes111

namespace boxes116 {
constexpr Box map = areaBox(0.30, 0.40, 0.70, 0.80);  // one box for the three map pictures
constexpr Box magnet = areaBox(0.76, 0.60, 0.86, 0.72);
constexpr Box manifest = areaBox(0.04, 0.50, 0.24, 0.86);
constexpr Box lamp = areaBox(0.40, 0.00, 0.60, 0.30);
}  // namespace boxes116

namespace boxes119 {
constexpr Box padlock = areaBox(0.40, 0.36, 0.62, 0.62);
constexpr Box binos = areaBox(0.30, 0.54, 0.48, 0.70);  // partly over the padlock
constexpr Box boxes = areaBox(0.56, 0.56, 0.92, 0.90);  // partly over the padlock
}  // namespace boxes119

namespace boxes130 {
constexpr Box padlock = areaBox(0.42, 0.40, 0.58, 0.64);
constexpr Box chisel = areaBox(0.46, 0.34, 0.56, 0.46);
constexpr Box door = areaBox(0.14, 0.06, 0.86, 0.96);
constexpr Box padlockSpot = areaBox(0.40, 0.32, 0.60, 0.66);  // inside the door
}  // namespace boxes130

// The light table of 116 as the bulb in its lamp lights it: the table, its map (a language picture)
// and the magnet lying on it.
struct LightTablePictures {
    const char* table;
    const char* mapPrefix;
    const char* magnet;
};
inline constexpr LightTablePictures kDarkBulbLight{"scene116_blacklight.png", "scene116_blacklight_text_",
                                                   "scene116_magnet_blacklight.png"};
inline constexpr LightTablePictures kOrdinaryBulbLight{"scene116.png", "scene116_text_",
                                                       "scene116_magnet_normallight.png"};
inline constexpr LightTablePictures kNoBulbLight{"scene116_nolight.png", "scene116_nolight_text_",
                                                 "scene116_magnet_lightoff.png"};

// All four gears sit on the gear board of 110 (no "gear<K>pos" is "nil").
inline bool allGearsOnBoard() {
    for (int n = 1; n <= 4; ++n) {
        if (stateIs("gear" + std::to_string(n) + "pos", "nil")) return false;
    }
    return true;
}

}  // namespace screenview
