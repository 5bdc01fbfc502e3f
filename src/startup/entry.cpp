// The game's entry point: native set-up, the random seed, the scenes, then the blank first scene.
#include "startup/entry.hpp"

#include "engine/engine.hpp"
#include "homeview/homeview.hpp"
#include "screenview/frame/screenview.hpp"
#include "startup/splash.hpp"

namespace startup {
namespace {

void registerScenes() {
    registerFirstScenes();
    homeview::registerScene();
    screenview::registerScene();
}

}  // namespace

void main() {
    auto& sys = engine::sys();
    sys.nativeCall("analytics", "init");  // the service starts; the game records no events
    sys.nativeCall("statusBar", "hidden");
    sys.nativeCall("androidSystemUiVisibility", "immersiveSticky");
    engine::random().seed(static_cast<std::uint64_t>(engine::wallClock().seconds()));
    registerScenes();
    engine::scenes().gotoScene("beginview");
}

}  // namespace startup
