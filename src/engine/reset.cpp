// Puts the engine core back to its first state: used by startEngine/stopEngine and between tests.
#include "engine/events.hpp"
#include "engine/internal.hpp"
#include "engine/scenes.hpp"
#include "engine/scheduler.hpp"

namespace engine::internal {

void resetCore(double contentWidth, double contentHeight) {
    scenes().reset();  // scenes first: their destroy() may still look at the tree
    appScope().end();
    appScope() = Scope();
    scheduler().reset();
    stage().reset(contentWidth, contentHeight);
    wallClock().useSystemTime();
    eventChannel().reset();
}

}  // namespace engine::internal
