// The time, timer and transition systems: loaded by name, handles under names (same-name, drawn names,
// pause, resume, cancel), pausing with the framework, and frame lengths.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/colour.hpp"
#include "vesk/systems/file.hpp"
#include "vesk/systems/font.hpp"
#include "vesk/systems/language.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/systems/time.hpp"
#include "vesk/systems/timer.hpp"
#include "vesk/systems/transition.hpp"

namespace vesk::testing {
namespace {

// Moves the engine's clock by hand and checks what timers, transitions and the frame clock have
// done by then, so results depend on exact milliseconds and not on real time. Timers and
// transitions hand back a handle with an id and a name; the name is the key for later get, pause,
// resume and cancel calls, and giving it to a second handle hides the first without stopping it.
// Frame tests must advance the clock before calling enterFrame, because the delta is the time
// passed since the previous frame.
class TimingTest : public ServicesTest {};

// Each tween is linear over 100 ms, so a property covers one hundredth of its way per millisecond:
// from 0 to 100 it stands at 50 after 50 ms.
engine::Tween tween(engine::Prop prop, double value, std::function<void()> onComplete = nullptr) {
    return {100, 0, engine::Ease::Linear, {{prop, value}}, false, std::move(onComplete)};
}

TEST_F(TimingTest, EveryNamedServiceIsCreatedAfterTheFixedSystems) {
    load({"transition", "time", "timer", "random", "maths", "colour", "font", "language", "file"});
    std::vector<std::string> names;
    for (const auto& s : core().systems()) {
        names.push_back(s->name());
    }
    // The decoded object yields its members sorted by name.
    EXPECT_EQ(names, (std::vector<std::string>{"utils", "data", "system", "colour", "file", "font", "language",
                                               "maths", "random", "time", "timer", "transition"}));
    // Besides the name, findAs checks the class, so these lines show that each name created the
    // right type.
    EXPECT_NE(core().findAs<Time>("time"), nullptr);
    EXPECT_NE(core().findAs<Timer>("timer"), nullptr);
    EXPECT_NE(core().findAs<Transition>("transition"), nullptr);
    EXPECT_NE(core().findAs<Random>("random"), nullptr);
    EXPECT_NE(core().findAs<Maths>("maths"), nullptr);
    EXPECT_NE(core().findAs<Colour>("colour"), nullptr);
    EXPECT_NE(core().findAs<Font>("font"), nullptr);
    EXPECT_NE(core().findAs<Language>("language"), nullptr);
    EXPECT_NE(core().findAs<File>("file"), nullptr);
}

TEST_F(TimingTest, TheShippedIniNamesNoService) {
    // The three are the fixed systems "utils", "data" and "system", which exist even when the ini
    // names none.
    EXPECT_EQ(core().systems().size(), 3u);
    EXPECT_EQ(core().findAs<Timer>("timer"), nullptr);
}

TEST_F(TimingTest, TwoTimersUnderOneNameOnlyTheSecondIsReachable) {
    load({"timer"});
    auto& timer = system<Timer>("timer");
    int first = 0, second = 0;
    // The name "a" moves to the second timer below, but the first keeps running in the scheduler;
    // that is why it still fires after the cancel by name.
    const auto a = timer.performWithDelay(100, [&] { ++first; }, 1, "a");
    const auto b = timer.performWithDelay(100, [&] { ++second; }, 1, "a");
    EXPECT_EQ(a.name, "a");
    ASSERT_TRUE(timer.get("a"));
    EXPECT_EQ(timer.get("a")->id, b.id);
    timer.cancel("a");
    EXPECT_FALSE(timer.get("a"));
    advance(100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TimingTest, PauseResumeAndCancelByNameOrAll) {
    load({"timer"});
    auto& timer = system<Timer>("timer");
    std::vector<std::string> fired;
    timer.performWithDelay(100, [&] { fired.push_back("x"); }, 1, "x");
    timer.performWithDelay(200, [&] { fired.push_back("y"); }, 1, "y");
    // Paused before any time has passed, "x" still has its full 100 ms to go.
    timer.pause("x");
    timer.pause("nosuch");  // nothing
    // Both delays have run out by 250 ms, so only the pause can be holding "x" back.
    advance(250);
    EXPECT_EQ(fired, (std::vector<std::string>{"y"}));
    timer.resume("x");  // keeps its remaining 100 ms
    // Splitting the last 100 ms into 99 and 1 pins the firing to the exact millisecond.
    advance(99);
    EXPECT_EQ(fired.size(), 1u);
    advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"y", "x"}));
    // A caller's own name stays after the timer has fired, until it is cancelled.
    EXPECT_TRUE(timer.get("x"));
    EXPECT_TRUE(timer.get("y"));

    int later = 0;
    timer.performWithDelay(50, [&] { ++later; }, 0, "z");
    // Without a name, cancel covers all handles and also forgets the names of "x" and "y", whose
    // timers have already fired.
    timer.cancel();
    EXPECT_EQ(timer.count(), 0u);
    EXPECT_FALSE(timer.get("x"));
    EXPECT_FALSE(timer.get("z"));
    // With nothing registered, pausing and resuming everything must be harmless.
    timer.pause();
    timer.resume();
    advance(500);
    EXPECT_EQ(later, 0);
}

TEST_F(TimingTest, TheFrameworkPausesAndResumesEveryHandle) {
    load({"timer", "transition"});
    auto& timer = system<Timer>("timer");
    auto& transition = system<Transition>("transition");
    auto rect = engine::newRect(nullptr, 0, 0, 10, 10);
    int fired = 0;
    timer.performWithDelay(100, [&] { ++fired; }, 1, "t");
    transition.to(rect, tween(engine::Prop::X, 100), "move");
    // Half of both durations passes before the pause. The 500 ms spent paused must not count, so
    // the 50 ms after the resume complete timer and transition exactly.
    advance(50);
    core().pause();
    advance(500);
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(rect->x, 50);
    core().resume();
    advance(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rect->x, 100);
}

TEST_F(TimingTest, DrawnNamesArePrintableAndDroppedOnceASingleShotHasFired) {
    load({"timer", "transition", "random"});
    auto& timer = system<Timer>("timer");
    int fired = 0;
    // No name is passed, so the system draws one of 12 characters, each in the printable ASCII
    // range from 32 to 126.
    const auto once = timer.performWithDelay(10, [&] { ++fired; });
    ASSERT_EQ(once.name.size(), 12u);
    for (const char c : once.name) {
        EXPECT_GE(c, 32);
        EXPECT_LE(c, 126);
    }
    const auto repeating = timer.performWithDelay(10, [&] { ++fired; }, 3);
    EXPECT_NE(once.name, repeating.name);
    EXPECT_TRUE(timer.get(once.name));
    // The single shot fires once at 10 ms and the repeating timer at 10, 20 and 30 ms, which makes
    // 4 in all.
    advance(40);
    EXPECT_EQ(fired, 4);
    EXPECT_FALSE(timer.get(once.name));
    EXPECT_TRUE(timer.get(repeating.name)) << "only single shots are dropped";

    auto& transition = system<Transition>("transition");
    auto rect = engine::newRect(nullptr, 0, 0, 10, 10);
    bool completed = false;
    // Transitions drop a drawn name in the same way once complete, and the tween's own completion
    // callback must still run.
    const auto fade = transition.to(rect, tween(engine::Prop::Alpha, 0, [&] { completed = true; }));
    EXPECT_TRUE(transition.get(fade.name));
    advance(100);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(transition.get(fade.name));
}

TEST_F(TimingTest, WithoutTheRandomSystemUnnamedHandlesAreCounted) {
    load({"timer"});
    auto& timer = system<Timer>("timer");
    // Neither timer is given a name and no random system is loaded, yet the two names must differ,
    // or the second would hide the first.
    const auto a = timer.performWithDelay(10, [] {}, 0);
    const auto b = timer.performWithDelay(10, [] {}, 0);
    EXPECT_NE(a.name, b.name);
    EXPECT_TRUE(timer.get(a.name));
    EXPECT_TRUE(consoleHas("need the random system"));
}

TEST_F(TimingTest, AddKeepsAHandleStartedElsewhere) {
    load({"timer"});
    auto& timer = system<Timer>("timer");
    int fired = 0;
    // This timer is started on the engine's scheduler, so the timer system knows nothing of it
    // until add is called.
    const auto id = engine::scheduler().after(engine::appScope(), 100, [&] { ++fired; });
    // A handle without a name takes the one passed in; a name of its own wins over the argument. A
    // handle with id 0, or one with no name from either side, is not kept, which leaves two
    // entries.
    timer.add({id, ""}, "given");
    timer.add({id, "own"}, "ignored");
    timer.add({0, "none"}, "none");
    timer.add({id, ""});
    EXPECT_TRUE(timer.get("given"));
    EXPECT_TRUE(timer.get("own"));
    EXPECT_FALSE(timer.get("ignored"));
    EXPECT_FALSE(timer.get("none"));
    EXPECT_EQ(timer.count(), 2u);
    // Both names carry the same id, so cancelling "own" stops the one underlying timer and "given"
    // never fires either.
    timer.cancel("own");
    advance(100);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimingTest, TransitionsToAndFromByName) {
    load({"transition"});
    auto& transition = system<Transition>("transition");
    auto rect = engine::newRect(nullptr, 0, 0, 10, 10);
    rect->x = 100;
    // The current value, 100, becomes the target and the tween's value, 0, the start, so 25 ms in
    // x is 25.
    transition.from(rect, tween(engine::Prop::X, 0), "in");
    advance(25);
    EXPECT_DOUBLE_EQ(rect->x, 25) << "from the given value towards the current one";
    advance(25);
    EXPECT_DOUBLE_EQ(rect->x, 50);
    transition.cancel("in");
    advance(100);
    EXPECT_DOUBLE_EQ(rect->x, 50) << "a cancelled transition stays where it was";
    EXPECT_FALSE(transition.get("in"));
    // With no object to move, the handle has id 0 and its name is not registered.
    const auto none = transition.to(nullptr, tween(engine::Prop::X, 0), "void");
    EXPECT_EQ(none.id, 0u);
    EXPECT_FALSE(transition.get("void"));
}

TEST_F(TimingTest, UnloadingEndsEverythingTheSystemsStarted) {
    load({"timer"});
    auto& timer = system<Timer>("timer");
    int fired = 0;
    timer.performWithDelay(100, [&] { ++fired; }, 1, "a");
    timer.performWithDelay(100, [&] { ++fired; }, 1, "a");  // replaced: out of reach, still running
    // The unload must also stop the first timer, which can no longer be reached by name.
    vesk::unload();
    advance(200);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimingTest, FrameLengthsAndTheAverageRate) {
    // The wall clock is fixed before load, so the system starts from a known time whenever the
    // test runs.
    engine::wallClock().set(1'000'000.25);
    load({"time"});
    auto& time = system<Time>("time");
    // Until the first frame the delta is 0 and there is no rate at all, which differs from the
    // rate of 0 seen after it.
    EXPECT_EQ(time.delta(), 0);
    EXPECT_FALSE(time.fps());
    advance(1000.0 / 60);
    time.enterFrame();  // the first frame counts from the start of the application
    // The delta is measured in frames of a 60th of a second: 16.67 ms give 1, and the 33.33 ms
    // further down give 2.
    EXPECT_NEAR(time.delta(), 1.0, 1e-9);
    EXPECT_EQ(time.fps(), 0) << "no whole second has passed";
    advance(2 * 1000.0 / 60);
    time.enterFrame();
    EXPECT_NEAR(time.delta(), 2.0, 1e-9);
    advance(1000);
    time.enterFrame();
    // About 1050 ms have passed in total, which holds one whole second, and enterFrame has been
    // called three times: 3 / 1 = 3.
    EXPECT_EQ(time.fps(), 3);  // three frames over one whole second
}

// Counts the updates the per-frame pass hands it, with their delta.
class Counter : public System {
public:
    Counter() : System("counter") {}
    // Keeping each delta makes the length of the list the number of updates received.
    void update(double delta) override { deltas.push_back(delta); }
    std::vector<double> deltas;
};

TEST_F(TimingTest, ThePerFramePassUpdatesEverySystemWithTheDeltaUnlessPaused) {
    // The factory has to be registered before load, which creates the systems named in the ini.
    registerSystem("counter", [] { return std::make_unique<Counter>(); });
    load({"time", "counter"});
    auto& counter = system<Counter>("counter");
    advance(1000.0 / 30);
    // Systems are created in name order, "counter" before "time", yet the counter receives this
    // frame's delta of 2. The time system is therefore brought up to date before the updates are
    // handed out.
    core().enterFrame();
    ASSERT_EQ(counter.deltas.size(), 1u);
    EXPECT_NEAR(counter.deltas[0], 2.0, 1e-9);
    EXPECT_EQ(counter.lifetimeFrames(), 1u);
    core().pause();
    // A paused frame reaches no update and does not count towards the lifetime frames.
    core().enterFrame();
    EXPECT_EQ(counter.deltas.size(), 1u);
    EXPECT_EQ(counter.lifetimeFrames(), 1u);
    core().resume();
    // No time went by during the pause, so the next delta covers this single 60th of a second.
    advance(1000.0 / 60);
    core().enterFrame();
    EXPECT_EQ(counter.lifetimeFrames(), 2u);
    EXPECT_NEAR(counter.deltas[1], 1.0, 1e-9);
}

}  // namespace
}  // namespace vesk::testing
