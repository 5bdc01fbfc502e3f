// The time system: frame lengths on the engine clock and a coarse average frame rate on the wall clock.
#include "vesk/systems/time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend.hpp"
#include "engine/scheduler.hpp"

namespace vesk {
namespace {

double wholeSeconds() {
    return std::floor(engine::wallClock().seconds());
}

}  // namespace

Time::Time()
    : System("time"),
      fpsFactor_(1000.0 / std::max(1, engine::engineConfig().framesPerSecond)),
      start_(wholeSeconds()) {}

void Time::enterFrame() {
    ++frames_;
    const double clock = engine::scheduler().now();
    // The first frame counts from the start of the application.
    dt_ = (clock - previousTime_) / fpsFactor_;
    previousTime_ = clock;
    // Whole seconds on purpose: an average over the system's life, not a recent rate.
    const double seconds = wholeSeconds() - start_;
    fps_ = seconds > 0 ? static_cast<double>(frames_) / seconds : 0;
}

void Time::destroy() {
    dt_ = 0;
    previousTime_ = 0;
    fpsFactor_ = 0;
}

}  // namespace vesk
