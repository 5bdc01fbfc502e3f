// The framework's physics engine, when a game sets one.
#include "vesk/physics.hpp"

namespace vesk {
namespace {

std::shared_ptr<Physics>& current() {
    static std::shared_ptr<Physics> physics;
    return physics;
}

}  // namespace

void setPhysics(std::shared_ptr<Physics> physics) {
    current() = std::move(physics);
}

Physics* physics() {
    return current().get();
}

}  // namespace vesk
