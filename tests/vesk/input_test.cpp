// The input, mouse and cursor systems over synthetic events of the engine's event channel: the button
// states frame by frame, controllers, axes with the dead zone, the remote's touches, the mouse buttons
// and the cursor that follows them.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/cursor.hpp"
#include "vesk/systems/input.hpp"
#include "vesk/systems/mouse.hpp"
#include "vesk/systems/timer.hpp"

namespace vesk::testing {
namespace {

// Sends made-up key, axis, touch and mouse events through the engine's channel and checks what the
// systems make of them. An event sets a key's phase at once; update(), called directly or through
// enterFrame(), then turns phases into button states and sends an event for each change. The input
// fixture gathers those sent events as text, in order. The mouse tests follow the same two steps,
// while the cursor moves as soon as the event arrives.
class InputTest : public ServicesTest {
protected:
    InputTest() {
        // The framework's events as they are sent.
        engine::eventChannel().add("input", [this](const engine::EventData& e) {
            // One text per event, such as jump:justPressed:1, from the button, its new state and
            // the controller number.
            sent.push_back(e["button"].get<std::string>() + ":" + e["phase"].get<std::string>() + ":" +
                           std::to_string(e["index"].get<int>()));
            // False reports the event as not handled, so listening here does not claim it.
            return false;
        });
    }
    // Looked up on each call, because a test loads the system after the fixture is built.
    Input& input() { return system<Input>("input"); }
    // The default descriptor names no gamepad, which counts as controller 1.
    static void key(const std::string& name, const char* phase, const char* descriptor = "Keyboard") {
        engine::eventChannel().dispatch(
            {{"name", "key"}, {"keyName", name}, {"phase", phase}, {"device", {{"descriptor", descriptor}}}});
    }
    static void axis(int number, double value, const char* descriptor = "Gamepad 1") {
        engine::eventChannel().dispatch({{"name", "axis"},
                                         {"axis", {{"number", number}}},
                                         {"normalizedValue", value},
                                         {"device", {{"descriptor", descriptor}}}});
    }
    // An action without a state gives "none", so tests can compare plain text in each case.
    std::string state(const std::string& action, int index = 1) {
        const auto s = input().getButtonState(action, index);
        return s ? stateText(*s) : "none";
    }
    std::vector<std::string> sent;
};

TEST_F(InputTest, AnActionOfTwoKeysGoesThroughItsStatesFrameByFrame) {
    load({"input"});
    input().registerAction("jump", std::vector<std::string>{"space", "buttonA"});
    key("buttonA", "down");
    EXPECT_EQ(state("jump"), "none") << "states move only in update";
    input().update(1);
    EXPECT_TRUE(input().wasButtonJustPressed("jump"));
    EXPECT_FALSE(input().isButtonPressed("jump"));
    input().update(1);
    EXPECT_TRUE(input().isButtonPressed("jump"));
    // Already pressed, so this update changes nothing and adds no entry to sent.
    input().update(1);
    key("space", "down");
    key("space", "up");  // releasing one of the keys releases the action: the last event wins
    input().update(1);
    EXPECT_TRUE(input().wasButtonJustReleased("jump"));
    input().update(1);
    EXPECT_TRUE(input().isButtonReleased("jump"));
    input().update(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"jump:justPressed:1", "jump:pressed:1", "jump:justReleased:1",
                                              "jump:released:1"}))
        << "one event per change, none while a state stays";
}

TEST_F(InputTest, TheStateTable) {
    load({"input"});
    // before is not set up by the loop; it is printed when a row fails, while the phases do the
    // work.
    struct Row {
        const char* before;  // the state reached first, by these phases
        std::vector<const char*> phases;
        const char* after;
    };
    // Each phase is followed by one update. After up, down the action goes from justReleased
    // straight to pressed, but after up, up, down it has settled in released first and so ends in
    // justPressed.
    const Row rows[] = {
        {"none", {}, "none"},
        {"none", {"down"}, "justPressed"},
        {"none", {"up"}, "justReleased"},
        {"justPressed", {"down", "down"}, "pressed"},
        {"justPressed", {"down", "up"}, "justReleased"},
        {"pressed", {"down", "down", "down"}, "pressed"},
        {"justReleased", {"up", "down"}, "pressed"},
        {"released", {"up", "up", "up"}, "released"},
        {"released", {"up", "up", "down"}, "justPressed"},
    };
    int n = 0;
    for (const auto& row : rows) {
        // A new name for each row, since states stay with their action and would leak into the
        // next row.
        const std::string action = "a" + std::to_string(n++);
        for (const char* phase : row.phases) {
            key(action, phase);
            input().update(1);
        }
        EXPECT_EQ(state(action), row.after) << action << " from " << row.before;
    }
    // A press and a release between two frames: only the last phase counts.
    for (int i = 0; i < 3; ++i) {
        // Up in three frames settles the action in released, the starting point for the case
        // below.
        key("held", "up");
        input().update(1);
    }
    key("held", "down");
    key("held", "up");
    input().update(1);
    EXPECT_EQ(state("held"), "released");
    // The same two phases for an action without a state: the last one, up, makes it justReleased,
    // where the settled action above did not change.
    key("fresh", "down");
    key("fresh", "up");
    input().update(1);
    EXPECT_EQ(state("fresh"), "justReleased");
    // An action that never changed state is in none of them.
    EXPECT_FALSE(input().isButtonPressed("never") || input().isButtonReleased("never") ||
                 input().wasButtonJustPressed("never") || input().wasButtonJustReleased("never"));
}

TEST_F(InputTest, ControllersFromTheDeviceDescriptor) {
    load({"input"});
    // A number counts when it directly follows the word Gamepad or Joystick and is above 0, and it
    // is read whole, so 10 is not taken for 1. A letter, a zero, nothing, or a second word in
    // between falls back to 1.
    const std::pair<const char*, int> cases[] = {
        {"Gamepad 2", 2}, {"Joystick 3", 3}, {"Gamepad 10", 10}, {"Keyboard", 1},
        {"Gamepad x", 1}, {"Gamepad 0", 1},  {"Gamepad ", 1},   {"Gamepad Joystick 4", 1},
    };
    for (const auto& [descriptor, index] : cases) {
        EXPECT_EQ(Input::indexFromEvent({{"device", {{"descriptor", descriptor}}}}), index) << descriptor;
    }
    EXPECT_EQ(Input::indexFromEvent({{"name", "key"}}), 1) << "no device";

    // buttonB was not registered as an action, so the key's own name serves as one. States are
    // kept apart by controller.
    key("buttonB", "down", "Gamepad 2");
    input().update(1);
    EXPECT_TRUE(input().wasButtonJustPressed("buttonB", 2));
    EXPECT_FALSE(input().wasButtonJustPressed("buttonB", 1));
    EXPECT_EQ(sent, (std::vector<std::string>{"buttonB:justPressed:2"}));
}

TEST_F(InputTest, AxesWithTheDeadZone) {
    load({"input"});
    // 0.15 itself still lies in the dead zone for both signs, and values beyond it pass unchanged
    // without rescaling. The closing 0.1 follows -0.9 on the same axis, so it shows that the old
    // value does not linger.
    const std::pair<double, double> values[] = {{0.15, 0}, {-0.15, 0}, {0.16, 0.16}, {-0.9, -0.9}, {0.1, 0}};
    for (const auto& [in, out] : values) {
        axis(3, in);
        EXPECT_EQ(input().getAxisValue("3"), out) << in;
    }
    EXPECT_EQ(input().getAxisValue("7"), 0) << "an axis without a value";
    input().registerAxis("leftX", 1);
    input().registerAxis("leftY", 2);
    axis(1, 0.6, "Gamepad 2");
    axis(2, 0.8, "Gamepad 2");
    EXPECT_EQ(input().getAxisValue("leftX", 2), 0.6);
    // The distance is the length of the stick's vector: 0.36 + 0.64 = 1, whose root is 1.
    EXPECT_NEAR(input().getAxisDistance("leftX", "leftY", 2), 1.0, 1e-12);
    EXPECT_EQ(input().getAxisValue("leftX"), 0) << "controller 1 has its own axes";
}

TEST_F(InputTest, TheStickAngleKeepsItsLastDirection) {
    load({"input"});
    // Angles start at negative y, which is up, and grow towards positive x. So 1, -1 gives 45, and
    // the last stick, of length 1 with x = 0.5, gives 30.
    const std::tuple<double, double, double> sticks[] = {
        {1, -1, 45}, {1, 1, 135}, {-1, 1, 225}, {-1, -1, 315}, {0.5, -0.5 * std::sqrt(3.0), 30}};
    for (const auto& [x, y, angle] : sticks) {
        input().setAxisValue(1, x);
        input().setAxisValue(2, y);
        const auto got = input().getAxisAngle("1", "2");
        ASSERT_TRUE(got) << x << "," << y;
        EXPECT_NEAR(*got, angle, 1e-9) << x << "," << y;
    }
    input().setAxisValue(1, 1);
    input().setAxisValue(2, -1);
    // Asked once at 45 degrees, with the result dropped, before the stick is let go. The loop
    // ended on 30, so the 45 below can only come from this position.
    input().getAxisAngle("1", "2");
    input().setAxisValue(1, 0);
    input().setAxisValue(2, 0);
    EXPECT_NEAR(*input().getAxisAngle("1", "2"), 45, 1e-9) << "released: the last direction";
    EXPECT_FALSE(input().getAxisAngle("5", "6")) << "never moved";
}

TEST_F(InputTest, TheRemotesTouchesAreShortPresses) {
    load({"input", "timer", "random"});
    struct Case {
        double x, y;
        const char* key;
    };
    // Left and right come from x, up and down from y, once the touch goes beyond 100. Exactly 100
    // is not enough: the last case is still a tap, while -101 already counts as up.
    const Case cases[] = {{-150, 0, "left"}, {150, 20, "right"}, {0, -101, "up"}, {30, 120, "down"}, {50, 50, "buttonA"},
                          {-100, 100, "buttonA"}};
    for (const auto& c : cases) {
        // Movement alone is not claimed and dispatch returns false; the end of the touch is
        // claimed and makes the press.
        EXPECT_FALSE(engine::eventChannel().dispatch({{"name", "relativeTouch"}, {"phase", "moved"}, {"x", c.x}, {"y", c.y}}));
        EXPECT_TRUE(engine::eventChannel().dispatch({{"name", "relativeTouch"}, {"phase", "ended"}, {"x", c.x}, {"y", c.y}}));
        EXPECT_EQ(input().getKeyPhase(c.key), KeyPhase::Down) << c.key;
        // The key goes down at once and a timer lets it up after 50 on the test clock: still down
        // at 49, up one later.
        advance(49);
        EXPECT_EQ(input().getKeyPhase(c.key), KeyPhase::Down) << c.key;
        advance(1);
        EXPECT_EQ(input().getKeyPhase(c.key), KeyPhase::Up) << c.key;
    }
    EXPECT_EQ(system<Timer>("timer").count(), 0u) << "the release timers' drawn names are gone";
}

TEST_F(InputTest, WhileDisabledPhasesMoveButStatesWait) {
    load({"input"});
    input().disable();
    EXPECT_TRUE(input().disabled());
    // The event still sets the phase, but update leaves the state alone and sends nothing. The
    // press is not lost: the first update after enable() turns it into justPressed.
    key("fire", "down");
    input().update(1);
    EXPECT_EQ(input().getKeyPhase("fire"), KeyPhase::Down);
    EXPECT_EQ(state("fire"), "none");
    EXPECT_TRUE(sent.empty());
    input().enable();
    input().update(1);
    EXPECT_EQ(state("fire"), "justPressed");
    // Forgets the phases along with the states; a phase left at down would press the action again
    // in the next update.
    input().clearStates();
    EXPECT_EQ(state("fire"), "none");
    EXPECT_FALSE(input().getKeyPhase("fire"));
}

TEST_F(InputTest, ThePausedFrameworkStillUpdatesInputAndMouse) {
    load({"time", "input", "mouse"});
    core().pause();
    // Both presses arrive while the core is paused, and the single frame below has to turn each
    // into justPressed.
    key("fire", "down");
    engine::eventChannel().dispatch({{"name", "mouse"}, {"x", 1}, {"y", 2}, {"isPrimaryButtonDown", true}});
    core().enterFrame();
    EXPECT_EQ(state("fire"), "justPressed");
    EXPECT_TRUE(system<Mouse>("mouse").wasButtonJustPressed(Mouse::kPrimary));
    EXPECT_EQ(input().lifetimeFrames(), 0u) << "frames are counted only while running";
}

TEST_F(InputTest, TheSimulatorCapturesEverySecondFrameWhileScreenshotIsHeld) {
    load({"time", "input"});
    // Counts the files whose names begin with the prefix: rfind from position 0 can match there
    // and nowhere else, and the comparison adds 0 or 1.
    auto shots = [this] {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator(documents)) {
            n += entry.path().filename().string().rfind("screenshot-", 0) == 0;
        }
        return n;
    };
    key("screenshot", "down");
    for (int i = 0; i < 4; ++i) core().enterFrame();
    EXPECT_EQ(shots(), 0u) << "only in the simulator";
    // engine::sys() is not part of the fixture, so the old value is put back right after the
    // frames that need the new one.
    const auto environment = engine::sys().environment;
    engine::sys().environment = "simulator";
    // The four frames above left the action pressed. Clearing it starts the states afresh, which
    // the frame count below relies on.
    input().clearStates();
    key("screenshot", "down");
    // The capture comes before the frame's updates: "justPressed" after the first frame, "pressed" from
    // the second, so the third frame captures first, then every second one.
    for (int i = 0; i < 7; ++i) core().enterFrame();
    engine::sys().environment = environment;
    // Seven frames capture in the third, fifth and seventh.
    EXPECT_EQ(shots(), 3u);
}

class MouseTest : public ServicesTest {
protected:
    Mouse& mouse() { return system<Mouse>("mouse"); }
    // The event carries all three buttons together, so a call without flags also releases what was
    // held before.
    static void move(double x, double y, bool primary = false, bool secondary = false, bool middle = false) {
        engine::eventChannel().dispatch({{"name", "mouse"},
                                         {"x", x},
                                         {"y", y},
                                         {"isPrimaryButtonDown", primary},
                                         {"isSecondaryButtonDown", secondary},
                                         {"isMiddleButtonDown", middle}});
    }
};

TEST_F(MouseTest, ButtonsAndActionsWithTheirOwnEvents) {
    load({"mouse"});
    std::vector<std::string> sent;
    engine::eventChannel().add("mouse", [&](const engine::EventData& e) {
        // The system sends its own events under the same name as the raw ones and marks them with
        // "vesk". Raw events carry no button or phase to read, so they are passed over.
        if (e.contains("vesk")) {
            sent.push_back(e["button"].get<std::string>() + ":" + e["phase"].get<std::string>() + "@" +
                           std::to_string(e["x"].get<int>()));
        }
        return false;
    });
    // Unlike a key, a mouse button that has not been touched already counts as released. The
    // position is missing until the first event, while getX falls back to 0.
    EXPECT_TRUE(mouse().isButtonReleased(Mouse::kPrimary));
    EXPECT_FALSE(mouse().getPosition());
    EXPECT_EQ(mouse().getX(), 0);
    // From here one button has two names, so each change of the secondary button sends two events,
    // one for the action and one for the button.
    mouse().registerAction("fire", Mouse::kSecondary);

    move(10, 20, false, true);
    EXPECT_EQ(mouse().getPosition()->y, 20);
    EXPECT_EQ(mouse().getButtonPhase("fire"), KeyPhase::Down);
    mouse().update(1);
    EXPECT_TRUE(mouse().wasButtonJustPressed(Mouse::kSecondary));
    EXPECT_TRUE(mouse().wasButtonJustPressed("fire"));
    EXPECT_TRUE(mouse().isButtonReleased(Mouse::kPrimary));
    mouse().update(1);
    EXPECT_TRUE(mouse().isButtonPressed("fire"));
    // No flags, so the secondary button is let go. The release carries the new x, 30, where the
    // earlier events carried 10.
    move(30, 20);
    mouse().update(1);
    EXPECT_TRUE(mouse().wasButtonJustReleased("fire"));
    // Its own events went out on the channel and did not come back as presses.
    EXPECT_EQ(sent, (std::vector<std::string>{"fire:justPressed@10", "secondary:justPressed@10", "fire:pressed@10",
                                              "secondary:pressed@10", "fire:justReleased@30",
                                              "secondary:justReleased@30"}));
    EXPECT_EQ(mouse().getButtonPhase(Mouse::kSecondary), KeyPhase::Up);
    EXPECT_FALSE(mouse().getButtonPhase("never"));

    Mouse::hide();
    EXPECT_FALSE(engine::sys().mouseCursorVisible);
    Mouse::show();
    EXPECT_TRUE(engine::sys().mouseCursorVisible);
}

class CursorTest : public ServicesTest {
protected:
    // The base fixture has already started an engine, so it is stopped and started again with the
    // changed configuration.
    CursorTest() {
        stopEngine();
        auto config = folders();
        config.placeholderArt = true;  // cursor pictures without picture files
        HeadlessTest::startEngine(config);
    }
    Cursor& cursor() { return system<Cursor>("cursor"); }
};

TEST_F(CursorTest, TheCurrentCursorShowsInFrontAndFollowsTheMouse) {
    load({"cursor", "mouse"});
    cursor().add("arrow", {"arrow.png", engine::Dir::Resources, 0, 0, 32, 32});
    cursor().add("hand", {"hand.png", engine::Dir::Resources, 4, 4, 20, 40});
    cursor().add("none", {});
    // Held by the test, so both pictures can still be examined after another cursor is set or one
    // is replaced.
    const auto arrow = cursor().get("arrow")->displayObject;
    const auto hand = cursor().get("hand")->displayObject;
    ASSERT_TRUE(arrow && hand);
    EXPECT_FALSE(cursor().getPosition()) << "nothing is current yet";
    EXPECT_FALSE(cursor().getOffset());

    cursor().set("arrow");
    EXPECT_TRUE(arrow->isVisible);
    // Later children are drawn over earlier ones, so the last child of the root is in front.
    EXPECT_EQ(engine::stage().root()->children().back(), arrow);
    engine::eventChannel().dispatch({{"name", "mouse"}, {"x", 100}, {"y", 50}});
    EXPECT_EQ(cursor().getPosition()->x, 100);
    // 16 is half the arrow's width of 32, as the 20 checked for the hand is half its height of 40.
    EXPECT_EQ(cursor().getOffset()->x, 16);

    cursor().set("hand");
    EXPECT_FALSE(arrow->isVisible);
    EXPECT_TRUE(hand->isVisible);
    EXPECT_EQ(cursor().getOffset()->y, 20);
    cursor().setSensitivty(2);
    // The sensitivity of 2 applies to translate and not to setPosition: 10 + 5 * 2 = 20 and 10 - 1
    // * 2 = 8.
    cursor().setPosition(10, 10);
    cursor().translate(5, -1);
    EXPECT_EQ(cursor().getPosition()->x, 20);
    EXPECT_EQ(cursor().getPosition()->y, 8);

    // Hidden by hand so that a second set() with any effect would show itself by making the
    // picture visible again.
    hand->isVisible = false;
    cursor().set("hand");  // the name last set: nothing happens
    EXPECT_FALSE(hand->isVisible);
    // An unknown name is not ignored: it leaves no cursor current, so there is no position to
    // report.
    cursor().set("nosuch");
    EXPECT_FALSE(cursor().getPosition());
    cursor().translate(1, 1);  // no current picture: nothing
    cursor().add("hand", {"hand2.png", engine::Dir::Resources, 0, 0, 10, 10});
    EXPECT_TRUE(hand->isRemoved()) << "the replaced picture leaves the screen";
}

}  // namespace
}  // namespace vesk::testing
