// Timers and transitions on the virtual clock. Time moves only through advance(); due callbacks run in
// order of (due time, creation order), and a 0 ms delay runs after the current callback.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core.hpp"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutCubic, InSine, OutSine, InOutSine, OutExpo };
enum class Prop { X, Y, Alpha, Rotation, XScale, YScale, Width, Height, FillR, FillG, FillB };
double applyEase(Ease ease, double t);  // t in [0, 1]

struct Tween {
    double time = 500;   // ms
    double delay = 0;    // ms
    Ease ease = Ease::Linear;
    std::vector<std::pair<Prop, double>> to;  // target values
    bool delta = false;                       // targets are offsets from the values at the start
    std::function<void()> onComplete;         // not called when cancelled or the target is removed
};

class Scheduler {
public:
    double now() const { return now_; }  // virtual ms since the engine started

    // Calls fn after ms, `iterations` times (0 = forever). Ends with the scope.
    TimerId after(const Scope& scope, double ms, std::function<void()> fn, int iterations = 1);
    // Animates the object's properties; ends with the scope, and when the object is removed.
    TweenId to(const Scope& scope, const ObjectRef& object, Tween tween);
    TweenId to(const ObjectRef& object, Tween tween);  // scope: the object itself
    void cancel(std::uint64_t timerOrTween);           // unknown or finished ids are ignored
    void cancelTweensOf(const DisplayObject* object);
    bool pause(TimerId id);
    bool resume(TimerId id);
    bool isPending(std::uint64_t timerOrTween) const;
    // The count (1-based) of the timer callback running now, for repeating timers.
    int currentIteration() const { return currentIteration_; }
    size_t pendingTimers() const;
    size_t pendingTweens() const;

    void advance(double ms);  // runs everything due up to now + ms, at its due time

private:
    struct Entry;
    double now_ = 0;
    int currentIteration_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<Entry>> entries_;
    friend struct SchedulerAccess;
};
Scheduler& scheduler();

// Random numbers from one seedable generator (tests seed it).
class Random {
public:
    void seed(std::uint64_t s);
    double next();              // [0, 1)
    int range(int lo, int hi);  // lo..hi inclusive
    int upTo(int n) { return range(1, n); }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};
Random& random();

// Wall clock (a service so that tests can set the time of day).
class WallClock {
public:
    double seconds() const;  // seconds since the epoch, advancing with the virtual clock when set
    void set(double epochSeconds);
    void useSystemTime();
    struct Local {
        int year, month, day, hour, minute, second;
    };
    Local local() const;

private:
    bool fixed_ = false;
    double base_ = 0, baseVirtualMs_ = 0;
};
WallClock& wallClock();

}  // namespace engine
