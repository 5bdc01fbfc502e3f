// Engine core costs: one frame of a busy location (clock step with running transitions, then a tap),
// and a minute of virtual time with self-re-arming timers.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/internal.hpp"

namespace {
using namespace engine;

constexpr double kFrameMs = 16.67;

// 300 objects in 10 groups (some hot spots among them) and 60 transitions that restart when they end.
struct BusyLocation {
    std::vector<ObjectRef> moving;
    std::function<void(const ObjectRef&)> animate;

    // The core is global, so it is reset before the stage is filled; 800 and 500 are also the
    // limits that the positions below wrap at.
    BusyLocation() {
        internal::resetCore(800, 500);
        for (int g = 0; g < 10; ++g) {
            auto group = newGroup();
            group->x = g * 10;
            for (int i = 0; i < 30; ++i) {
                auto r = newRect(group, (i * 37) % 800, (i * 53 + g * 11) % 500, 40, 30);
                r->rotation = i % 4 == 0 ? 15 : 0;
                if (i % 5 == 0) r->onTap([](const TapEvent&) { return false; }, "spot");
                if (i % 5 == 1) {
                    r->alpha = 0;
                    r->isHitTestable = true;
                    r->onTouch([](const TouchEvent&) { return false; });
                }
                // g * 30 is a multiple of 5, so this picks i % 5 == 2: 6 rectangles in each group,
                // 60 in all, none of them with a tap or touch handler.
                if ((g * 30 + i) % 5 == 2) moving.push_back(r);
            }
        }
        // The end of each 900 ms transition calls animate again, which heads for the far side. The
        // weak pointer keeps the callback from owning its object; capturing this means a
        // BusyLocation must not be copied or moved.
        animate = [this](const ObjectRef& o) {
            scheduler().to(o, {900,
                               0,
                               Ease::InOutCubic,
                               {{Prop::X, o->x > 400 ? 0.0 : 800.0}, {Prop::Alpha, 0.5}},
                               false,
                               [this, weak = std::weak_ptr<DisplayObject>(o)] {
                                   if (auto obj = weak.lock()) animate(obj);
                               }});
        };
        for (auto& o : moving) animate(o);
    }
    ~BusyLocation() { internal::resetCore(800, 500); }
};

void BM_FrameOf300ObjectsWith60Transitions(benchmark::State& state) {
    BusyLocation location;
    double x = 0;
    for (auto _ : state) {
        scheduler().advance(kFrameMs);
        // The tap walks across in steps of 97 and wraps to 3: 679, 776, then 873 is past 800, so
        // 3, 100.
        x = x + 97 > 800 ? 3 : x + 97;
        stage().touch(0, Phase::Began, x, 250);
        stage().touch(0, Phase::Ended, x, 250);
    }
    state.counters["tweens"] = static_cast<double>(scheduler().pendingTweens());
}
BENCHMARK(BM_FrameOf300ObjectsWith60Transitions)->Unit(benchmark::kMicrosecond);

void BM_OneMinuteOf20ReArmingTimers(benchmark::State& state) {
    internal::resetCore(800, 500);
    long fired = 0;
    // The timer callback copies period, whose parameter is gone when it fires, but refers to arm
    // and fired, which must outlive the timers.
    std::function<void(int)> arm = [&](int period) {
        scheduler().after(appScope(), period, [&, period] {
            ++fired;
            arm(period);
        });
    };
    for (auto _ : state) {
        state.PauseTiming();
        internal::resetCore(800, 500);
        for (int i = 0; i < 20; ++i) arm(50 + 37 * i);
        state.ResumeTiming();
        // 3600 steps of 16.67 ms make 60012 ms of virtual time.
        for (int frame = 0; frame < 3600; ++frame) scheduler().advance(kFrameMs);
    }
    state.counters["fired"] =
        benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
    // Timers still pending here refer to arm and fired, so they are dropped before those locals
    // die.
    internal::resetCore(800, 500);
}
BENCHMARK(BM_OneMinuteOf20ReArmingTimers)->Unit(benchmark::kMillisecond);

}  // namespace
