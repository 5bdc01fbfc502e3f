// The scene manager: event order, views below the other layers, and removal ending the scene's scope.
#include <gtest/gtest.h>

#include "engine/core_fixture.hpp"

using namespace engine;

namespace {
// Each scene writes its life-cycle calls, taps and delayed callbacks into this shared log, and the
// tests compare the order. The log is global because the scene manager builds and destroys the
// scenes itself through the factories given to define. A scene is created on its first gotoScene,
// then only hidden and shown, until removeScene or a core reset destroys it.
std::vector<std::string> events;

class Recorder : public Scene {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void create() override {
        events.push_back(tag_ + ".create");
        auto r = newRect(view(), 100, 100, 50, 50);
        // The listener and both timers capture the scene itself, so none of them may run once it
        // is destroyed.
        r->onTap([this](const TapEvent&) {
            events.push_back(tag_ + ".tap");
            return true;
        });
        // A delayed line and an effect loop, both in the scene's scope.
        scheduler().after(scope(), 1000, [this] { events.push_back(tag_ + ".late"); });
        // The final 0 makes the timer repeat without end, every 300 ms.
        scheduler().after(
            scope(), 300, [this] { ++ticks; }, 0);
    }
    void show() override { events.push_back(tag_ + ".show"); }
    void hide() override { events.push_back(tag_ + ".hide"); }
    void destroy() override { events.push_back(tag_ + ".destroy"); }
    int ticks = 0;

private:
    std::string tag_;
};

class ScenesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The log outlives each fixture, so entries of the previous test have to be dropped here.
        events.clear();
        scenes().define("title", [] { return std::make_unique<Recorder>("title"); });
        scenes().define("game", [] { return std::make_unique<Recorder>("game"); });
    }
};
}  // namespace

TEST_F(ScenesTest, GotoCreatesOnceHidesTheCurrentAndShowsTheNext) {
    scenes().gotoScene("title");
    scenes().gotoScene("game");
    scenes().gotoScene("title");
    // The next scene is created while the current one is still showing; the hide comes after that.
    // The second visit to "title" has no create entry.
    EXPECT_EQ(events, (std::vector<std::string>{"title.create", "title.show", "game.create", "title.hide",
                                                "game.show", "game.hide", "title.show"}));
    EXPECT_EQ(scenes().currentName(), "title");
    EXPECT_TRUE(scenes().find("title")->view()->isVisible);
    EXPECT_FALSE(scenes().find("game")->view()->isVisible);
    events.clear();
    // Both scenes have a rectangle at this point and the view of "game" lies above, so only its
    // being hidden lets "title" take the tap.
    stage().tap(100, 100);  // the hidden scene's object takes nothing
    EXPECT_EQ(events, std::vector<std::string>{"title.tap"});

    events.clear();
    // An undefined name keeps the current scene and leaves one line on the console.
    scenes().gotoScene("nowhere");
    EXPECT_EQ(scenes().currentName(), "title");
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(ScenesTest, RemovingASceneEndsEveryCallbackOfItsScopeAndItsView) {
    scenes().gotoScene("game");
    auto* game = static_cast<Recorder*>(scenes().current());
    // These references keep the view and its child alive after the scene is destroyed, so that
    // their removed state can be checked. The raw game pointer must not be used after removeScene.
    GroupRef view = game->view();
    ObjectRef spot = view->child(0);
    advance(700);
    // The loop ran at 300 and 600; the delayed line, due at 1000, is still waiting when the scene
    // is removed.
    EXPECT_EQ(game->ticks, 2);
    scenes().removeScene("game");
    advance(5000);
    // Removing the current scene calls destroy without a hide before it, and no late entry
    // follows.
    EXPECT_EQ(events, (std::vector<std::string>{"game.create", "game.show", "game.destroy"}));
    EXPECT_TRUE(view->isRemoved());
    EXPECT_TRUE(spot->isRemoved());
    EXPECT_EQ(scenes().current(), nullptr);
    EXPECT_EQ(scheduler().pendingTimers(), 0u);
    scenes().removeScene("game");  // already gone: ignored

    // It can be entered again from scratch.
    scenes().gotoScene("game");
    EXPECT_EQ(events.back(), "game.show");
    // A count of 0 shows that the factory built a new scene; the definition itself survives
    // removeScene.
    EXPECT_EQ(static_cast<Recorder*>(scenes().current())->ticks, 0);
}

TEST_F(ScenesTest, SceneViewsStayBelowTheLayersScreensPutAboveThem) {
    auto overlay = newGroup();
    scenes().gotoScene("title");
    scenes().gotoScene("game");
    const auto& kids = stage().root()->children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0], scenes().find("title")->view());
    EXPECT_EQ(kids[1], scenes().find("game")->view());
    // Children are listed from bottom to top. The overlay was created first and still comes last,
    // so scene views are inserted beneath it.
    EXPECT_EQ(kids[2], overlay);
}

TEST_F(ScenesTest, ResetDestroysEveryLiveScene) {
    scenes().gotoScene("title");
    scenes().gotoScene("game");
    events.clear();
    internal::resetCore(800, 500);
    // Only the number of entries is checked, not which scene is destroyed first.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(scenes().current(), nullptr);
    scenes().gotoScene("title");  // definitions are gone too
    EXPECT_EQ(scenes().current(), nullptr);
}
