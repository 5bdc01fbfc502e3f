// The 2D physics engine that the framework can drive: paused and started with the framework, and ray
// casts for the game objects' scans. No physics engine is part of this build, so none is set by
// default; a game that has one plugs it in here.
#pragma once
#include <memory>
#include <vector>

#include "engine/core.hpp"
#include "engine/display.hpp"

namespace vesk {

class Physics {
public:
    virtual ~Physics() = default;
    virtual void pause() = 0;
    virtual void start() = 0;
    // The display objects that the ray from `from` to `to` hits, in the order it hits them.
    virtual std::vector<engine::ObjectRef> rayCast(engine::Point from, engine::Point to) = 0;
};

void setPhysics(std::shared_ptr<Physics> physics);  // nullptr: none
Physics* physics();

}  // namespace vesk
