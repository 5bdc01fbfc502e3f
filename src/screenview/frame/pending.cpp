// Stand-ins for the names the in-game screen calls before their own subsystem is built: just enough
// for the start-up to run. Each one is deleted here when the issue named beside it lands.
#include "screenview/frame/screenview.hpp"

namespace screenview {

// Next frame issue (the recap, hint viewer, camera host and music player are already their own).

}  // namespace screenview
