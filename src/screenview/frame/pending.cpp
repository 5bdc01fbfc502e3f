// Stand-ins for the names the in-game screen calls before their own subsystem is built: just enough
// for the start-up to run. Each one is deleted here when the issue named beside it lands.
#include "screenview/frame/screenview.hpp"

namespace screenview {

// Ending sequence issue: the go-home step after the credits.
void scene234GoHome() {
    auto& s = screen();
    s.busy = false;
    if (s.videoGroup && !s.videoGroup->isRemoved()) s.videoGroup->removeSelf();
    s.videoGroup.reset();
    homeButtonClick();
}

// Next frame issue (the recap, hint viewer, camera host and music player are already their own).

}  // namespace screenview
