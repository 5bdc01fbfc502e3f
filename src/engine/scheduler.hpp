// Timers and transitions on the virtual clock. Time moves only through advance(); due callbacks run in
// order of (due time, creation order), and a 0 ms delay runs after the current callback.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core.hpp"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutCubic, InSine, OutSine, InOutSine, OutExpo };
enum class Prop { X, Y, Alpha, Rotation, XScale, YScale, Width, Height, FillR, FillG, FillB };
double applyEase(Ease ease, double t);  // t in [0, 1]

struct Tween {
    double time = 500;  // ms
    double delay = 0;   // ms
    Ease ease = Ease::Linear;
    std::vector<std::pair<Prop, double>> to;  // target values
    bool delta = false;                       // targets are offsets from the values at the start
    std::function<void()> onComplete;         // not called when cancelled or the target is removed
    bool from = false;  // the values are where it starts: it moves from them to the values it had
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double now() const { return now_; }  // virtual ms since the engine started

    // Calls fn after ms, `iterations` times (0 = forever), every ms. Ends with the scope. Returns 0
    // (never pending) when the scope has already ended.
    TimerId after(const Scope& scope, double ms, std::function<void()> fn, int iterations = 1);
    // Animates the object's properties; ends with the scope, and when the object is removed. Returns 0
    // for a null or removed object.
    TweenId to(const Scope& scope, const ObjectRef& object, Tween tween);
    TweenId to(const ObjectRef& object, Tween tween);  // scope: the object itself
    void cancel(std::uint64_t timerOrTween);           // unknown or finished ids are ignored
    void cancelTweensOf(const DisplayObject* object);
    // Timers and transitions: a paused one keeps its remaining time until resumed.
    bool pause(std::uint64_t timerOrTween);
    bool resume(std::uint64_t timerOrTween);
    bool isPending(std::uint64_t timerOrTween) const;
    // The count (1-based) of the timer callback running now, for repeating timers.
    int currentIteration() const { return currentIteration_; }
    size_t pendingTimers() const;
    size_t pendingTweens() const;
    // Entries the clock still holds, finished and cancelled ones waiting to be dropped included.
    size_t heldEntries() const { return queue_.size() + active_.size() + live_.size(); }
    bool isAnimating(const DisplayObject* object) const;  // a transition of the object is running

    void advance(double ms);  // runs everything due up to now + ms, at its due time
    // Ms until the next timer or transition end is due (0 when one is due now); nullopt when nothing
    // is waiting. A window sleeps that long when nothing moves.
    std::optional<double> nextDueIn();
    bool tweensRunning() const;  // a transition past its delay is moving something
    // Drops every timer and transition (their callbacks are not called) and sets the clock to 0.
    void reset();

private:
    struct Entry;
    struct Due {
        double at;
        std::uint64_t order;  // creation order: ties run first-created first
        std::uint32_t generation;
        std::shared_ptr<Entry> entry;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };
    void schedule(const std::shared_ptr<Entry>& e, double at);
    void drop(Entry& e);
    void stepTweens();
    void fire(const std::shared_ptr<Entry>& e);
    std::shared_ptr<Entry> live(std::uint64_t id) const;

    double now_ = 0;
    int currentIteration_ = 0;
    bool advancing_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Due> queue_;                      // a heap ordered by Later
    std::vector<std::shared_ptr<Entry>> active_;  // transitions past their delay, stepped every due time
    std::unordered_map<std::uint64_t, std::shared_ptr<Entry>> live_;  // not yet finished or dropped
    std::unordered_map<const DisplayObject*, int> tweensOn_;          // live transitions per target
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
