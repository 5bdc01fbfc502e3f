// Spoken lines that handlers of more than one area of the last act share.
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview::last_area_lines {

// Either x-ray card picked up (218 and 242).
extern const Line kXrayCardTaken;

}  // namespace screenview::last_area_lines
