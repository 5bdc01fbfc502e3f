// The virtual clock: timers and transitions in one queue ordered by (due time, creation order), the
// easing curves, the seedable random generator and the wall clock.
#include "engine/scheduler.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

#include "engine/dispatch.hpp"
#include "engine/display.hpp"
#include "engine/log.hpp"

namespace engine {

// Maps progress to eased progress; t is clamped first, so input outside 0..1 gives an end of the
// curve. InOutQuad joins two mirrored halves: 0.25 gives 0.125 and 0.75 gives 0.875.
double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutExpo:
            // The formula alone would stop at 1 - 2^-10, about 0.999, so the end is returned as
            // exactly 1.
            return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    }
    return t;
}

namespace {
// Returns a reference, so capture() reads and apply() writes through the same mapping.
double& property(DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X:
            return o.x;
        case Prop::Y:
            return o.y;
        case Prop::Alpha:
            return o.alpha;
        case Prop::Rotation:
            return o.rotation;
        case Prop::XScale:
            return o.xScale;
        case Prop::YScale:
            return o.yScale;
        case Prop::Width:
            return o.width;
        case Prop::Height:
            return o.height;
        case Prop::FillR:
            return o.fill.r;
        case Prop::FillG:
            return o.fill.g;
        case Prop::FillB:
            return o.fill.b;
    }
    return o.x;
}

// A repeating timer must not come due again at the same instant, or advance() would never end.
constexpr double kMinRepeatMs = 1;
}  // namespace

// One timer or transition. live_ holds it by id, queue_ through its Due records, and active_ once
// a transition is past its delay. A dropped entry can therefore outlast its place in live_, and
// the dead flag tells the other holders to skip it.
struct Scheduler::Entry {
    std::uint64_t id = 0;
    bool tween = false;
    Scope scope;
    bool dead = false;
    bool paused = false;
    bool started = false;          // transitions: past their delay
    std::uint32_t generation = 0;  // bumped when the queued due time no longer holds
    double due = 0;
    double pausedAt = 0;
    // Timers.
    std::function<void()> fn;
    double interval = 0;
    int iterations = 1;
    int count = 0;
    // Transitions.
    ObjectRef target;
    Tween params;
    double start = 0;
    std::vector<double> from, to;

    // Fixes both ends of the motion from the target's present values. With x at 100 and a given
    // value of 30: plain runs 100 to 30, delta 100 to 130, from 30 to 100, and from with delta 130
    // to 100.
    void capture() {
        from.clear();
        to.clear();
        for (auto& [prop, value] : params.to) {
            const double v = property(*target, prop);
            const double given = params.delta ? v + value : value;
            from.push_back(params.from ? given : v);
            to.push_back(params.from ? v : given);
        }
    }
    void apply(double k) {
        for (size_t i = 0; i < from.size(); ++i) {
            // At the end the stored target is written as it is, so rounding in the interpolation
            // leaves no residue.
            property(*target, params.to[i].first) = k >= 1 ? to[i] : from[i] + (to[i] - from[i]) * k;
        }
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

std::shared_ptr<Scheduler::Entry> Scheduler::live(std::uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

// Due records already in the heap are not searched for or removed. Each carries the generation it
// was queued with, and advance() skips it if the entry has moved on since.
void Scheduler::schedule(const std::shared_ptr<Entry>& e, double at) {
    e->due = at;
    queue_.push_back(Due{at, e->id, e->generation, e});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

// Callers hold their own shared_ptr to e, since the erase from live_ gives up the map's. A second
// call does nothing, which keeps the count in tweensOn_ right.
void Scheduler::drop(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // Release what the callbacks hold now rather than when the queue reaches them.
    auto fn = std::move(e.fn);
    auto done = std::move(e.params.onComplete);
    auto target = std::move(e.target);
    if (e.tween && target) {
        auto it = tweensOn_.find(target.get());
        // The key goes when the count reaches 0, because isAnimating() tests only whether the key
        // is present.
        if (it != tweensOn_.end() && --it->second <= 0) tweensOn_.erase(it);
    }
    live_.erase(e.id);
}

TimerId Scheduler::after(const Scope& scope, double ms, std::function<void()> fn, int iterations) {
    if (!scope.alive() || !fn) return 0;
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->scope = scope;
    e->fn = std::move(fn);
    // A negative delay counts as 0. An entry due at the present time, added from a callback, still
    // runs within the same advance().
    e->interval = std::max(0.0, ms);
    // A negative count becomes 0, which repeats without end.
    e->iterations = std::max(0, iterations);
    live_.emplace(e->id, e);
    schedule(e, now_ + e->interval);
    return e->id;
}

TweenId Scheduler::to(const Scope& scope, const ObjectRef& object, Tween tween) {
    if (!scope.alive() || !object || object->isRemoved()) return 0;
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->tween = true;
    e->scope = scope;
    e->target = object;
    e->params = std::move(tween);
    e->params.time = std::max(0.0, e->params.time);
    e->params.delay = std::max(0.0, e->params.delay);
    live_.emplace(e->id, e);
    ++tweensOn_[object.get()];
    // With a delay the first due time is the end of the delay, and fire() captures the start
    // values then, so changes made to the object meanwhile are respected. Without one they are
    // captured here.
    if (e->params.delay > 0) {
        schedule(e, now_ + e->params.delay);
    } else {
        e->started = true;
        e->start = now_;
        e->capture();
        active_.push_back(e);
        // This due time is the end of the motion; the values in between come from stepTweens().
        schedule(e, now_ + e->params.time);
    }
    return e->id;
}

TweenId Scheduler::to(const ObjectRef& object, Tween tween) {
    if (!object) return 0;
    return to(object->scope(), object, std::move(tween));
}

void Scheduler::cancel(std::uint64_t id) {
    if (auto e = live(id)) drop(*e);
}

// Transitions still in their delay or paused count too, since to() adds them on creation.
bool Scheduler::isAnimating(const DisplayObject* object) const { return tweensOn_.count(object) != 0; }

void Scheduler::cancelTweensOf(const DisplayObject* object) {
    if (!tweensOn_.count(object)) return;  // the common case when a whole location is removed
    // Collected first, because drop() erases from live_ and would invalidate the loop's iterator.
    std::vector<std::shared_ptr<Entry>> doomed;
    for (auto& [id, e] : live_) {
        if (e->tween && e->target.get() == object) doomed.push_back(e);
    }
    for (auto& e : doomed) drop(*e);
}

bool Scheduler::pause(std::uint64_t id) {
    auto e = live(id);
    if (!e || e->paused || !e->scope.alive()) return false;
    e->paused = true;
    e->pausedAt = now_;
    // Makes the queued Due stale. e->due keeps the old time, from which resume() works out the new
    // one.
    ++e->generation;
    return true;
}

bool Scheduler::resume(std::uint64_t id) {
    auto e = live(id);
    if (!e || !e->paused) return false;
    e->paused = false;
    // The due time moves by the length of the pause: due at 1000, paused at 400 and resumed at 900
    // gives 1500, so the 600 ms left are kept.
    const double shift = now_ - e->pausedAt;
    // Moving the start as well keeps the progress where it stopped; a transition still in its
    // delay has no start yet.
    if (e->started) e->start += shift;
    // A timer paused from its own callback is queued again by fire() while paused; this makes that
    // record stale, so it does not run beside the one queued next.
    ++e->generation;
    schedule(e, e->due + shift);
    return true;
}

bool Scheduler::isPending(std::uint64_t id) const {
    auto e = live(id);
    return e && e->scope.alive();
}

size_t Scheduler::pendingTimers() const {
    // Entries whose scope has ended stay in live_ until fire() or stepTweens() meets them, so they
    // are filtered out here.
    return std::count_if(live_.begin(), live_.end(),
                         [](const auto& kv) { return !kv.second->tween && kv.second->scope.alive(); });
}

size_t Scheduler::pendingTweens() const {
    return std::count_if(live_.begin(), live_.end(),
                         [](const auto& kv) { return kv.second->tween && kv.second->scope.alive(); });
}

// Moves each running transition to its place at now_. It completes none: a transition at its end
// gets its final values here, but onComplete waits for fire().
void Scheduler::stepTweens() {
    bool stale = false;
    // Indexing, not iterators: nothing here calls game code, but keep it robust to growth.
    for (size_t i = 0; i < active_.size(); ++i) {
        Entry& e = *active_[i];
        if (e.dead || !e.scope.alive() || !e.target || e.target->isRemoved()) {
            stale = true;
            continue;
        }
        if (e.paused) continue;
        // A duration of 0 counts as finished, which avoids dividing by zero.
        const double t = e.params.time > 0 ? (now_ - e.start) / e.params.time : 1;
        e.apply(t >= 1 ? 1 : applyEase(e.params.ease, t));
    }
    if (stale) {
        std::erase_if(active_, [this](const std::shared_ptr<Entry>& e) {
            if (!e->dead && (!e->scope.alive() || !e->target || e->target->isRemoved())) drop(*e);
            return e->dead;
        });
    }
}

void Scheduler::fire(const std::shared_ptr<Entry>& e) {
    if (!e->scope.alive()) {
        drop(*e);
        return;
    }
    if (!e->tween) {
        // Saved and put back, so currentIteration() holds this timer's count only while its
        // callback runs.
        const int previous = currentIteration_;
        currentIteration_ = ++e->count;
        // Moved out for the call, so a callback that cancels its own timer does not destroy the
        // function being executed.
        auto fn = std::move(e->fn);
        dispatched(fn);
        currentIteration_ = previous;
        // The callback cancelled this timer or reset the scheduler, so it must not be queued
        // again.
        if (e->dead) return;
        if (e->iterations != 0 && e->count >= e->iterations) {
            drop(*e);
            return;
        }
        e->fn = std::move(fn);
        // Counted from the due time, not from the end of the advance: a 100 ms timer started at 0
        // runs at 100, 200 and 300 in advance(350).
        schedule(e, e->due + std::max(e->interval, kMinRepeatMs));
        return;
    }
    if (!e->target || e->target->isRemoved()) {
        drop(*e);
        return;
    }
    if (!e->started) {
        e->started = true;
        e->start = now_;
        e->capture();
        active_.push_back(e);
        schedule(e, now_ + e->params.time);
        return;
    }
    e->apply(1);
    // Taken before drop() releases it, and called last, when the finished transition has left
    // live_ and active_; the callback can then start a new one on the same object.
    auto done = std::move(e->params.onComplete);
    drop(*e);
    std::erase(active_, e);
    if (done) dispatched(done);
}

void Scheduler::advance(double ms) {
    if (advancing_) {
        print("engine: advance() called from a timer or transition; ignored");
        return;
    }
    // Clears the flag on every way out, an exception included; otherwise all later calls would be
    // refused.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{advancing_};
    advancing_ = true;
    const double end = now_ + std::max(0.0, ms);
    // Callbacks may queue more entries while this runs; those due by end are handled in the same
    // call, in order.
    while (!queue_.empty() && queue_.front().at <= end) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        Due d = std::move(queue_.back());
        queue_.pop_back();
        if (d.entry->dead || d.entry->paused || d.generation != d.entry->generation) continue;
        // Transitions are stepped before the callback, so it sees objects where they belong at its
        // due time. Further entries due at the same instant need no new step.
        if (d.at > now_) {
            now_ = d.at;
            stepTweens();
        }
        fire(d.entry);
    }
    now_ = end;
    stepTweens();
}

std::optional<double> Scheduler::nextDueIn() {
    // Entries cancelled or moved since they were queued would only wake the caller early: drop them.
    while (!queue_.empty()) {
        const Due& d = queue_.front();
        if (!d.entry->dead && !d.entry->paused && d.generation == d.entry->generation) {
            return std::max(0.0, d.at - now_);
        }
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        queue_.pop_back();
    }
    return std::nullopt;
}

bool Scheduler::tweensRunning() const {
    return std::any_of(active_.begin(), active_.end(), [](const std::shared_ptr<Entry>& e) {
        return !e->dead && !e->paused && e->scope.alive();
    });
}

// The containers are moved into locals, so the callbacks are destroyed on return, when the
// scheduler is already empty. Marking entries dead stops fire() from queueing again a timer whose
// callback called reset().
void Scheduler::reset() {
    auto queue = std::move(queue_);
    auto active = std::move(active_);
    auto live = std::move(live_);
    queue_.clear();
    active_.clear();
    live_.clear();
    tweensOn_.clear();
    for (auto& [id, e] : live) e->dead = true;
    now_ = 0;
    currentIteration_ = 0;
    // Ids keep counting so that a handle from before the reset never names a new entry.
}

Scheduler& scheduler() {
    // Never destroyed: callbacks held here may outlive the other globals at exit.
    static auto* s = new Scheduler();
    return *s;
}

// xorshift64*: small, fast and the same on every platform.
void Random::seed(std::uint64_t s) { state_ = s ? s : 0x9E3779B97F4A7C15ull; }

double Random::next() {
    // These steps would keep a state of 0 at 0 for good, which is why seed() replaces a zero seed.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result stays below 1.
    return static_cast<double>(v >> 11) * 0x1.0p-53;
}

int Random::range(int lo, int hi) {
    // An empty or single-value range returns lo without drawing a number, so the sequence does not
    // move on.
    if (hi <= lo) return lo;
    const double span = static_cast<double>(hi) - lo + 1;
    // For range(1, 6) the span is 6, and a draw of 0.5 gives 1 + 3 = 4.
    return lo + static_cast<int>(std::floor(next() * span));
}

Random& random() {
    static auto* r = new Random();
    return *r;
}

double WallClock::seconds() const {
    // Set to 1000 s at virtual time 5000 ms, the clock reads 1002.5 s at 7500 ms.
    if (fixed_) return base_ + (scheduler().now() - baseVirtualMs_) / 1000.0;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::set(double epochSeconds) {
    fixed_ = true;
    base_ = epochSeconds;
    baseVirtualMs_ = scheduler().now();
}

void WallClock::useSystemTime() { fixed_ = false; }

WallClock::Local WallClock::local() const {
    // Rounds down before the cast, which alone would round times before the epoch up towards zero.
    const std::time_t t = static_cast<std::time_t>(std::floor(seconds()));
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0; Local holds the calendar year and months 1 to
    // 12.
    return Local{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

WallClock& wallClock() {
    static auto* w = new WallClock();
    return *w;
}

}  // namespace engine
