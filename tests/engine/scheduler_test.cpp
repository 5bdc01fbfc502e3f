// The virtual clock: exact due times, tie order, 0 ms delays, repeats, cancel, pause, tweens and scopes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

#include "engine/core_fixture.hpp"

using namespace engine;

namespace {
// Timers and tweens here run on a virtual clock that the tests move with advance, so due times can
// be compared exactly. One advance may cover many due times: each callback runs with the clock at
// its own due time, and ties go in creation order. Every timer or tween belongs to a scope, either
// the app's, an object's or one made by the test, and ends with it. The handles returned serve to
// cancel, pause or resume, and 0 means that nothing was scheduled.
class SchedulerTest : public CoreTest {};
}  // namespace

TEST_F(SchedulerTest, TimersFireAtTheirExactVirtualTimeInCreationOrderOnTies) {
    std::vector<std::pair<std::string, double>> fired;
    auto note = [&](const char* name) {
        // The name is captured by value because it is a parameter of the outer lambda, which has
        // returned long before the timer fires.
        return [&fired, name] { fired.push_back({name, scheduler().now()}); };
    };
    scheduler().after(appScope(), 2000, note("b2000"));
    scheduler().after(appScope(), 500, note("a500"));
    scheduler().after(appScope(), 2000, note("c2000"));
    scheduler().after(appScope(), 1250.5, note("d1250.5"));

    // One millisecond short of 2000, so the two tied timers must still be waiting.
    advance(1999);
    ASSERT_EQ(fired.size(), 2u);
    advance(1);
    const std::vector<std::pair<std::string, double>> expected{
        {"a500", 500}, {"d1250.5", 1250.5}, {"b2000", 2000}, {"c2000", 2000}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(now(), 2000);
}

TEST_F(SchedulerTest, ZeroDelayRunsAfterTheCurrentCallbackWithinTheSameAdvance) {
    std::vector<std::string> order;
    // The 0 ms timer is created at time 100, after "second" was already queued for the same time,
    // so it runs behind it and still reads 100 as the time.
    scheduler().after(appScope(), 100, [&] {
        scheduler().after(appScope(), 0, [&] { order.push_back("zero@" + std::to_string(int(now()))); });
        order.push_back("first");
    });
    scheduler().after(appScope(), 100, [&] { order.push_back("second"); });
    // Made outside any callback: runs on the next advance, even a 0 ms one.
    scheduler().after(appScope(), 0, [&] { order.push_back("outside"); });
    EXPECT_TRUE(order.empty());
    advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"outside", "first", "second", "zero@100"}));
}

TEST_F(SchedulerTest, NestedTimersSeeTheirOwnDueTimes) {
    // A callback re-arming itself keeps the exact cadence even when one advance covers many periods.
    std::vector<double> times;
    // A std::function is needed because the callback refers to itself by name; a lambda held in
    // auto could not do that in its own initializer.
    std::function<void()> tick = [&] {
        times.push_back(now());
        // The new delay counts from the callback's own due time, not from the end of the advance.
        // Otherwise the second run would not land on 600.
        if (times.size() < 4) scheduler().after(appScope(), 300, tick);
    };
    scheduler().after(appScope(), 300, tick);
    advance(10000);
    EXPECT_EQ(times, (std::vector<double>{300, 600, 900, 1200}));
}

TEST_F(SchedulerTest, IterationsCountAndZeroRepeatsForever) {
    std::vector<std::pair<double, int>> three;
    int forever = 0;
    scheduler().after(
        appScope(), 100,
        [&] {
            // Iterations are counted from 1, so the three runs report 1, 2 and 3.
            three.push_back({now(), scheduler().currentIteration()});
        },
        3);
    TimerId loop = scheduler().after(
        appScope(), 250, [&] { ++forever; }, 0);
    advance(1000);
    EXPECT_EQ(three, (std::vector<std::pair<double, int>>{{100, 1}, {200, 2}, {300, 3}}));
    EXPECT_EQ(forever, 4);
    EXPECT_TRUE(scheduler().isPending(loop));
    advance(100000);
    // The total is 101000 ms, and 101000 / 250 = 404 runs.
    EXPECT_EQ(forever, 404);
}

TEST_F(SchedulerTest, CancelByHandleAlsoFromInsideTheCallback) {
    int a = 0, b = 0;
    TimerId ta = scheduler().after(appScope(), 100, [&] { ++a; });
    // The handle is declared first so that the callback can capture it by reference; it has its
    // value by the time the callback runs.
    TimerId tb = 0;
    tb = scheduler().after(
        appScope(), 100,
        [&] {
            // The second run, at 200, cancels its own timer. Without that the loop would run ten
            // times in this advance.
            if (++b == 2) scheduler().cancel(tb);
        },
        0);
    scheduler().cancel(ta);
    scheduler().cancel(999999);  // unknown: ignored
    advance(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(scheduler().isPending(ta));
    EXPECT_FALSE(scheduler().isPending(tb));
    EXPECT_EQ(scheduler().pendingTimers(), 0u);
}

TEST_F(SchedulerTest, PauseKeepsTheRemainingTime) {
    std::vector<double> fired;
    TimerId t = scheduler().after(appScope(), 1000, [&] { fired.push_back(now()); });
    advance(400);
    // At 400 there are 600 ms left. The pause lasts until 5400, so the timer fires at 6000. The
    // second pause call returns false because the timer is already paused.
    EXPECT_TRUE(scheduler().pause(t));
    EXPECT_FALSE(scheduler().pause(t));
    advance(5000);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(scheduler().resume(t));
    advance(599);
    EXPECT_TRUE(fired.empty());
    advance(1);
    EXPECT_EQ(fired, std::vector<double>{6000});

    // A paused transition holds its value and finishes late by the paused time.
    auto r = newRect(nullptr, 0, 0, 10, 10);
    double doneAt = 0;
    // The tween starts at 6000. After 300 ms x is 30, the pause of 2000 ms changes nothing, and
    // 350 ms more bring x to 65. The last 350 ms end it at 9000.
    TweenId t2 = scheduler().to(r, {1000, 0, Ease::Linear, {{Prop::X, 100}}, false, [&] { doneAt = now(); }});
    advance(300);
    scheduler().pause(t2);
    advance(2000);
    EXPECT_DOUBLE_EQ(r->x, 30);
    scheduler().resume(t2);
    advance(350);
    EXPECT_DOUBLE_EQ(r->x, 65);
    advance(1000);
    EXPECT_EQ(doneAt, 6000 + 300 + 2000 + 700);
}

TEST_F(SchedulerTest, EasingCurvesMeetTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutCubic, Ease::InSine,
                   Ease::OutSine, Ease::InOutSine, Ease::OutExpo}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-9);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-9);
    }
    // Worked values: 0.5 squared is 0.25, 1 - 0.5 squared is 0.75, and the first half of
    // InOutCubic is 4 * t cubed, so 4 * 0.015625 = 0.0625.
    EXPECT_DOUBLE_EQ(applyEase(Ease::InQuad, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(applyEase(Ease::OutQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(applyEase(Ease::InOutCubic, 0.25), 0.0625);
    EXPECT_NEAR(applyEase(Ease::InSine, 0.5), 1 - std::cos(std::numbers::pi / 4), 1e-12);
}

TEST_F(SchedulerTest, TweenInterpolatesAndEndsExactlyWithItsCompletion) {
    auto r = newRect(nullptr, 0, 0, 10, 10);
    double doneAt = -1;
    double xSeenByTimer = -1;
    // The values in order are duration, delay, easing, target properties, whether the targets are
    // relative, and the completion callback.
    scheduler().to(
        r, {1000, 0, Ease::Linear, {{Prop::X, 100}, {Prop::Alpha, 0}}, false, [&] { doneAt = now(); }});
    // A timer due in the middle sees the tween's value at its own time.
    scheduler().after(appScope(), 250, [&] { xSeenByTimer = r->x; });
    advance(500);
    EXPECT_DOUBLE_EQ(xSeenByTimer, 25);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_DOUBLE_EQ(r->alpha, 0.5);
    advance(499);
    EXPECT_EQ(doneAt, -1);
    // The clock goes on to 1009, but the completion still sees exactly 1000. The final values are
    // compared without tolerance, so the end must set the targets themselves.
    advance(10);
    EXPECT_EQ(doneAt, 1000);
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(r->alpha, 0);
    EXPECT_EQ(scheduler().pendingTweens(), 0u);
}

TEST_F(SchedulerTest, TweenDelayCapturesStartValuesWhenItBegins) {
    auto r = newRect(nullptr, 0, 0, 10, 10);
    scheduler().to(r, {100, 200, Ease::Linear, {{Prop::X, 10}}, true, nullptr});  // delta: +10 from x at 200
    advance(150);
    // The start value is read at 200, when the delay ends, so it is 40 and not 0. The relative
    // target then becomes 50, and halfway through x is 45.
    r->x = 40;  // moved before the delay ends
    advance(50);
    EXPECT_EQ(r->x, 40);
    advance(50);
    EXPECT_DOUBLE_EQ(r->x, 45);
    advance(1000);
    EXPECT_EQ(r->x, 50);
}

TEST_F(SchedulerTest, FromTweenStartsAtTheGivenValuesAndEndsAtTheCurrentOnes) {
    auto r = newRect(nullptr, 0, 0, 10, 10);
    r->x = 100;
    r->alpha = 1;
    Tween tween{100, 50, Ease::Linear, {{Prop::X, 0}, {Prop::Alpha, 0}}, false, nullptr};
    // This swaps the direction: the listed values become the start, and the values the object has
    // when the delay ends become the target.
    tween.from = true;
    scheduler().to(r, tween);
    advance(50);  // the values are taken when the delay ends
    EXPECT_EQ(r->x, 0);
    advance(50);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_DOUBLE_EQ(r->alpha, 0.5);
    advance(50);
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(r->alpha, 1);
}

TEST_F(SchedulerTest, TweenEndAndTimerOnTheSameTimeKeepCreationOrder) {
    auto r = newRect(nullptr, 0, 0, 10, 10);
    std::vector<std::string> order;
    scheduler().after(appScope(), 300, [&] { order.push_back("timer1"); });
    scheduler().to(r, {300, 0, Ease::OutQuad, {{Prop::Y, 9}}, false, [&] { order.push_back("tween"); }});
    // This timer reads y as 9 because the tween, created before it, has already set its end value
    // and completed.
    scheduler().after(appScope(), 300, [&] { order.push_back("timer2@" + std::to_string(int(r->y))); });
    advance(300);
    EXPECT_EQ(order, (std::vector<std::string>{"timer1", "tween", "timer2@9"}));
}

TEST_F(SchedulerTest, EndingAScopeDropsItsCallbacksAndItsChildScopes) {
    Scope screen;
    Scope location = Scope::childOf(screen);
    int fired = 0;
    scheduler().after(screen, 100, [&] { ++fired; });
    scheduler().after(
        location, 100, [&] { ++fired; }, 0);
    // Adding 100 instead of 1 tells this timer apart: a total of exactly 100 proves that neither
    // ended scope fired.
    scheduler().after(appScope(), 100, [&] { fired += 100; });
    EXPECT_EQ(scheduler().pendingTimers(), 3u);
    screen.end();
    EXPECT_FALSE(location.alive());
    EXPECT_EQ(scheduler().pendingTimers(), 1u);
    advance(1000);
    EXPECT_EQ(fired, 100);
    // An ended scope accepts no new timers, and a child made from one is ended from the start.
    EXPECT_EQ(scheduler().after(location, 10, [&] { ++fired; }), 0u);
    EXPECT_FALSE(Scope::childOf(screen).alive());
}

TEST_F(SchedulerTest, RemovingAnObjectCancelsItsTweensAndEndsItsTimers) {
    auto g = newGroup();
    auto r = newRect(g, 0, 0, 10, 10);
    bool completed = false, timerRan = false, otherRan = false;
    scheduler().to(r, {1000, 0, Ease::Linear, {{Prop::X, 100}}, false, [&] { completed = true; }});
    // A tween in another scope that targets the object ends too.
    scheduler().to(appScope(), r,
                   {1000, 500, Ease::Linear, {{Prop::Y, 100}}, false, [&] { completed = true; }});
    // The object's timer, its group's timer and both tweens are still unfinished at 400. The
    // second tween is even in its delay, so removal must also drop tweens that have not begun.
    scheduler().after(r->scope(), 800, [&] { timerRan = true; });
    scheduler().after(g->scope(), 900, [&] { otherRan = true; });
    advance(400);
    g->removeSelf();  // the child goes with its group
    advance(2000);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(timerRan);
    EXPECT_FALSE(otherRan);
    EXPECT_DOUBLE_EQ(r->x, 40);  // left where it was
    EXPECT_EQ(scheduler().pendingTweens(), 0u);
    // The reference is still valid, but a removed object takes no new tween.
    EXPECT_EQ(scheduler().to(r, {100, 0, Ease::Linear, {{Prop::X, 0}}, false, nullptr}), 0u);
}

TEST_F(SchedulerTest, TweenCancelledByHandleLeavesTheValueAndSkipsCompletion) {
    auto r = newRect(nullptr, 0, 0, 10, 10);
    bool completed = false;
    TweenId t =
        scheduler().to(r, {1000, 0, Ease::Linear, {{Prop::Rotation, 90}}, false, [&] { completed = true; }});
    advance(500);
    // At 500 the rotation is halfway, at 45, and stays there; a cancelled tween neither jumps to
    // its end nor calls its completion.
    scheduler().cancel(t);
    advance(1000);
    EXPECT_DOUBLE_EQ(r->rotation, 45);
    EXPECT_FALSE(completed);
}

TEST_F(SchedulerTest, SeededRandomRepeatsAndStaysInRange) {
    // The engine prefix is needed because POSIX C libraries also declare a global random(), which
    // would make the bare call ambiguous.
    engine::random().seed(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) first.push_back(engine::random().range(3, 7));
    engine::random().seed(42);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(engine::random().range(3, 7), first[static_cast<size_t>(i)]);
    for (int v : first) {
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 7);
    }
    // The upper bound belongs to the range, so 7 has to turn up among the 200 draws.
    EXPECT_EQ(std::count(first.begin(), first.end(), 7) > 0, true);
    for (int i = 0; i < 100; ++i) {
        const double d = engine::random().next();
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 1);
    }
}

TEST_F(SchedulerTest, WallClockSetMovesWithVirtualTime) {
    wallClock().set(1000000);
    // The scheduler counts in milliseconds and the wall clock in seconds, so 2500 adds 2.5.
    advance(2500);
    EXPECT_DOUBLE_EQ(wallClock().seconds(), 1000002.5);
    // The time zone is fixed so that local() gives the same fields on every machine; tzset makes
    // the C library read the new value. The setting applies to the whole process.
    setenv("TZ", "UTC", 1);
    tzset();
    wallClock().set(365 * 86400.0 + 13 * 3600 + 5 * 60 + 7);  // 1971-01-01 13:05:07
    const WallClock::Local t = wallClock().local();
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::vector<int>{1971, 1, 1, 13, 5, 7}));
    // This drops the time set above and returns to the real clock, which is well past 1.6e9
    // seconds since 1970.
    wallClock().useSystemTime();
    EXPECT_GT(wallClock().seconds(), 1.6e9);
}
