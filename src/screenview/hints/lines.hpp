// The spoken lines of the hint system, nine languages each in the fixed order (English, French,
// Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese), with their display times.
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview::hints::lines {

// Puzzle locations.
extern const Line kNotYet;               // clues or parts of the puzzle not yet found
extern const Line kOpenRedDrawerSlowly;  // 73
extern const Line kLicensePlate;         // 117
extern const Line kRearrangeThePapers;   // 178
extern const Line kUseThePapers;         // 178
extern const Line kUseThePoster;         // 224

// Progress hints shared by several acts.
extern const Line kExploreFurther;  // on to places not yet visited

}  // namespace screenview::hints::lines
