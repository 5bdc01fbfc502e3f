// Hooks between the engine's own parts (not for game code).
#pragma once
#include "engine/backend.hpp"

namespace engine::internal {
// A new stage root of the given content size, an empty scheduler at time 0, a new application scope,
// no scenes, no fingers, multitouch off.
void resetCore(double contentWidth, double contentHeight);
// The running backend, or nullptr before startEngine (core code then treats every picture as missing).
Backend* backendOrNull();

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine then(const Affine& inner) const;  // this * inner: inner applies first
    // nullopt when the map squashes the plane (a zero scale).
    std::optional<Affine> inverse() const;
};
// translate(x, y) * rotate(rotation, clockwise with y down) * scale(xScale, yScale).
Affine localTransform(const DisplayObject& object);
// From the object's local coordinates to content coordinates (through every parent).
Affine contentTransform(const DisplayObject& object);
// The axis-aligned box around a local box mapped by m.
Bounds mapBounds(const Affine& m, const Bounds& box);
}  // namespace engine::internal
