// The shaker: jitters the position of an object (the stage root by default, or a plain point) on every
// engine frame ("enterFrame" on the event channel), a new random offset every `period` frames, and puts
// it back at rest 50 ms after it stops.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core.hpp"
#include "engine/display.hpp"

namespace vesk {

class Shaker {
public:
    static constexpr double kRestoreMs = 50;

    Shaker();  // power 20 by 20, period 2, the stage root as the object it moves
    ~Shaker();
    Shaker(const Shaker&) = delete;
    Shaker& operator=(const Shaker&) = delete;

    void setStage(engine::ObjectRef object);
    void setStage(std::shared_ptr<engine::Point> point);
    void setPeriod(int frames) { period_ = frames; }
    int getPeriod() const { return period_; }
    void setPower(double x, double y) {
        setPowerX(x);
        setPowerY(y);
    }
    engine::Point getPower() const { return power_; }
    void setPowerX(double x) { power_.x = x; }
    double getPowerX() const { return power_.x; }
    void setPowerY(double y) { power_.y = y; }
    double getPowerY() const { return power_.y; }

    // Shakes for `ms` (and then calls onComplete), or until stop() without a time.
    void start(std::optional<double> ms = std::nullopt, std::function<void()> onComplete = nullptr);
    void stop();
    bool isShaking() const { return shaking_; }
    void destroy();  // no more frames, no timers; later frames change nothing

private:
    void doShake();  // one frame
    void place(double x, double y);
    void listen(bool on);

    engine::ObjectRef object_;
    std::shared_ptr<engine::Point> point_;
    engine::Point power_{20, 20};
    engine::Point rest_;  // x0, y0: where the object rests
    int period_ = 2;
    long count_ = 0;
    bool shaking_ = false;
    bool destroyed_ = false;
    engine::ListenerId frameListener_ = 0;
    engine::TimerId durationTimer_ = 0, stopTimer_ = 0;
    engine::Scope scope_;
};

}  // namespace vesk
