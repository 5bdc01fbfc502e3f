// The shaker.
#include "vesk/shaker.hpp"

#include <cmath>

#include "engine/events.hpp"
#include "engine/scheduler.hpp"

namespace vesk {

// Shakes a display object or a shared point by moving it to random offsets around a rest point as
// frames go by. `start` adds the frame listener and, given a duration, a timer that calls `stop`;
// `stop` removes the listener and puts the target back after a short delay. Both timers belong to
// `scope_`, so ending it drops them together.
Shaker::Shaker() : object_(engine::stage().root()), scope_(engine::Scope::childOf(engine::appScope())) {}

Shaker::~Shaker() {
    destroy();
}

void Shaker::setStage(engine::ObjectRef object) {
    object_ = std::move(object);
    point_.reset();
}

// Only one target is held at a time; setting either kind clears the other.
void Shaker::setStage(std::shared_ptr<engine::Point> point) {
    point_ = std::move(point);
    object_.reset();
}

void Shaker::place(double x, double y) {
    if (point_) {
        *point_ = {x, y};
    } else if (object_) {
        object_->x = x;
        object_->y = y;
    }
}

void Shaker::listen(bool on) {
    if (on && frameListener_ == 0) {
        frameListener_ = engine::eventChannel().add("enterFrame", [this](const engine::EventData&) {
            doShake();
            return false;
        });
    } else if (!on && frameListener_ != 0) {
        engine::eventChannel().remove(frameListener_);
        frameListener_ = 0;
    }
}

void Shaker::start(std::optional<double> ms, std::function<void()> onComplete) {
    if (destroyed_) {
        return;
    }
    if (shaking_) {
        stop();
    }
    // The rest point is the origin, not the target's position at the start, so the target ends at
    // 0, 0.
    rest_ = {0, 0};
    count_ = 0;
    shaking_ = true;
    listen(true);
    if (ms) {
        engine::scheduler().cancel(durationTimer_);
        durationTimer_ = engine::scheduler().after(scope_, *ms, [this, done = std::move(onComplete)] {
            durationTimer_ = 0;
            // Runs before the callback, so a callback that calls `start` again is not cut short.
            stop();
            if (done) done();
        });
    }
}

void Shaker::doShake() {
    // With period 3, frames 0, 3 and 6 move the target and the others hold it. Testing for a
    // positive period first avoids a modulo by zero.
    if (period_ > 0 && count_ % period_ == 0) {
        // Power is cut to whole units: 7.9 gives offsets from -7 to 7, and anything below 1 gives
        // none.
        const int px = static_cast<int>(std::abs(power_.x));
        const int py = static_cast<int>(std::abs(power_.y));
        place(rest_.x + engine::random().range(-px, px), rest_.y + engine::random().range(-py, py));
    }
    ++count_;
}

void Shaker::stop() {
    listen(false);
    shaking_ = false;
    engine::scheduler().cancel(stopTimer_);
    stopTimer_ = engine::scheduler().after(scope_, kRestoreMs, [this] {
        stopTimer_ = 0;
        place(rest_.x, rest_.y);
    });
}

void Shaker::destroy() {
    destroyed_ = true;
    listen(false);
    shaking_ = false;
    scope_.end();  // both timers
    count_ = 0;
    power_ = {0, 0};
    period_ = 0;
}

}  // namespace vesk
