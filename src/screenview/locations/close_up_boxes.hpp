// The boxes of the close-ups 248 to 255 that their handlers share with the loaders: a page a handler
// turns to sits where the loader shows the first one.
#pragma once
#include "screenview/locations/location.hpp"

namespace screenview::boxes249 {
constexpr Box text = {0.0981, 1.08059, 0.04294, 1.00534};  // a page's text, on every page
}  // namespace screenview::boxes249
