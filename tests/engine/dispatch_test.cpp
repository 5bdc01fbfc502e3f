// Dispatches: each call into game code is one, the tap a touch's end makes joins the touch, and the
// end listeners hear only the outermost one's end.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core_fixture.hpp"

using namespace engine;

namespace {

class DispatchTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        endListener_ = onDispatchEnd([this] { ended.push_back(dispatchNumber()); });
    }
    void TearDown() override {
        removeDispatchEndListener(endListener_);
        CoreTest::TearDown();
    }
    // The dispatch the callback ran in, and checks it runs inside one.
    std::uint64_t seen() {
        EXPECT_TRUE(inDispatch());
        return dispatchNumber();
    }
    std::vector<std::uint64_t> ended;

private:
    ListenerId endListener_ = 0;
};

TEST_F(DispatchTest, EachCallIntoTheGameIsOneDispatchAndNestedOnesJoinIt) {
    std::vector<std::uint64_t> calls;
    auto r = newRect(stage().root(), 100, 100, 50, 50);
    r->onTouch([&](const TouchEvent&) {
        calls.push_back(seen());
        return false;
    });
    r->onTap([&](const TapEvent&) {
        calls.push_back(seen());
        alerts().show("t", "m", {"OK"}, [&](const AlertEvent&) { calls.push_back(seen()); });
        scheduler().after(appScope(), 0, [&] { calls.push_back(seen()); });
        Tween fade;
        fade.time = 10;
        fade.onComplete = [&] { calls.push_back(seen()); };
        scheduler().to(r, fade);
        return true;
    });
    EXPECT_FALSE(inDispatch());
    stage().touch(0, Phase::Began, 100, 100);
    stage().touch(0, Phase::Ended, 100, 100);  // the touch's end and its tap: one dispatch
    alerts().answer(1);
    advance(20);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_NE(calls[0], calls[1]);
    EXPECT_EQ(calls[1], calls[2]);
    for (size_t i = 3; i < calls.size(); ++i) EXPECT_NE(calls[i], calls[i - 1]) << i;
    EXPECT_FALSE(inDispatch());
    EXPECT_EQ(dispatchNumber(), 0u);
    // Each outermost dispatch ended once, with its own number.
    EXPECT_EQ(ended, (std::vector<std::uint64_t>{calls[0], calls[1], calls[3], calls[4], calls[5]}));
}

// Which dispatches are the player's actions: a finger down or lifted, a tap, an alert's button; not
// each frame of a finger's move, a timer, a transition's end, or an alert closed by the game.
TEST_F(DispatchTest, OnlyThePlayersInputIsAPlayersAction) {
    std::vector<std::pair<std::string, bool>> heard;
    auto note = [&](const std::string& what) { heard.emplace_back(what, inPlayerAction()); };
    auto r = newRect(stage().root(), 100, 100, 50, 50);
    r->onTouch([&](const TouchEvent& e) {
        note(e.phase == Phase::Began ? "began" : e.phase == Phase::Moved ? "moved" : "ended");
        return false;
    });
    bool first = true;
    r->onTap([&](const TapEvent&) {
        note("tap");
        if (!std::exchange(first, false)) return true;
        scheduler().after(appScope(), 0, [&] { note("timer"); });
        Tween fade;
        fade.time = 10;
        fade.onComplete = [&] { note("transition"); };
        scheduler().to(r, fade);
        return true;
    });
    stage().touch(0, Phase::Began, 100, 100);
    stage().touch(0, Phase::Moved, 102, 100);
    stage().touch(0, Phase::Ended, 102, 100);
    advance(20);
    stage().tap(100, 100);  // a tap of its own (a click)
    alerts().show("t", "m", {"OK"}, [&](const AlertEvent&) { note("button"); });
    alerts().answer(1);
    const int closed =
        alerts().show("t", "m", {"OK"}, [&](const AlertEvent&) { note("closed by the game"); });
    alerts().cancel(closed);
    EXPECT_FALSE(inPlayerAction());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"began", true}, {"moved", false}, {"ended", true},
        {"tap", true},   {"timer", false}, {"transition", false},
        {"tap", true},   {"button", true}, {"closed by the game", false},
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
