// The camera system and the shaker: layers and their offsets, bounds, damping and arrival, depth
// sorting, fades, flashes, shakes and the cross-fade to a second camera.
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/shaker.hpp"
#include "vesk/systems/camera.hpp"

namespace vesk::testing {
namespace {

// Tests move the camera in two ways. update(1) runs a single step of one camera directly, while
// tick() goes through the framework and so also reaches cameras made with createCamera. The shaker
// runs on the engine's frame event, which frame() sends without moving the clock.
class CameraTest : public ServicesTest {
protected:
    void SetUp() override { load({"camera", "timer", "transition", "random", "time"}); }
    Camera& camera() { return system<Camera>("camera"); }
    static void frame() { engine::eventChannel().dispatch({{"name", "enterFrame"}}); }
    // One frame of the framework: its per-frame pass and the engine's frame event.
    void tick(double ms = 1000.0 / 60) {
        // The clock moves first, so that the frame event and the framework's pass both run at the
        // new time.
        advance(ms);
        frame();
        core().enterFrame();
    }
    double width() const { return engine::stage().contentWidth(); }
    double height() const { return engine::stage().contentHeight(); }
};

TEST_F(CameraTest, LayersFollowTheCameraByTheirParallaxWithinBounds) {
    Camera::LayerOptions far;
    // With the camera at 0, a plain layer sits at the content centre, width / 2. A factor of 0.5
    // scales that to width / 4.
    far.parallaxFactor = {0.5, 0.5};
    far.name = "far";
    camera().createLayer();
    camera().createLayer(far);
    camera().update(1);
    EXPECT_EQ(camera().getLayer(2)->group->x, width() / 4) << "half the content centre";
    EXPECT_EQ(camera().getLayer(std::string("far"))->group->y, height() / 4);
    EXPECT_EQ(camera().getLayer(1)->group->x, width() / 2);

    // One argument moves both axes by the same amount.
    camera().translate(5);
    EXPECT_EQ(camera().getPosition().x, 5);
    EXPECT_EQ(camera().getPosition().y, 5);
    // The first two limits are for x and the last two, left empty, for y. With both x limits at 0
    // the layer stays at 0 for the camera positions -300, 0 and 700, where an unbounded camera at
    // 0 would put it at width / 2.
    camera().setBounds(0, 0, std::nullopt, std::nullopt);
    for (double x : {-300.0, 0.0, 700.0}) {
        camera().setPosition(x, 40);
        camera().update(1);
        EXPECT_EQ(camera().getLayer(1)->group->x, 0) << x;
        EXPECT_EQ(camera().getLayer(1)->group->y, height() / 2 - 40) << "y stays unbounded";
    }
}

TEST_F(CameraTest, LayersByNumberAndName) {
    // A rectangle made without a group goes to the stage root. That is how the failed inserts
    // further down are recognised: the object is still there.
    auto object = [] { return engine::newRect(nullptr, 0, 0, 4, 4); };
    auto first = object();
    camera().insert(first);  // no layers yet: layer 1 is made for it
    ASSERT_EQ(camera().getLayers().size(), 1u);
    EXPECT_EQ(first->parent(), camera().getLayer(1)->group.get());

    Camera::LayerOptions named;
    named.name = "b";
    camera().createLayer(named);
    Camera::LayerOptions front;
    front.name = "front";
    // Asking for index 1 pushes the existing layers back: the unnamed one goes from 1 to 2 and "b"
    // from 2 to 3. Stored indexes and the name lookup must both follow.
    front.index = 1;
    camera().createLayer(front);
    const auto& layers = camera().getLayers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].options.name, "front");
    EXPECT_EQ(layers[1].index, 2);
    EXPECT_EQ(layers[2].index, 3);
    EXPECT_EQ(camera().getLayerIndexFromName(std::string("b")), 3) << "names still find the moved layers";
    EXPECT_EQ(camera().getLayer(2)->group.get(), first->parent());
    // Layer 1 is drawn in front: it is the view's last child.
    EXPECT_EQ(camera().getView()->children().back(), layers[0].group);

    auto lost = object();
    camera().insert(lost, std::string("nosuch"));
    camera().insert(lost, 9);
    EXPECT_EQ(lost->parent(), engine::stage().root().get()) << "no such layer among others: nothing is inserted";
    camera().hide(std::string("b"));
    EXPECT_EQ(camera().isVisible(std::string("b")), false);
    // An unknown layer gives nullopt, which keeps it apart from a hidden one, which gives false.
    EXPECT_EQ(camera().isVisible(std::string("nosuch")), std::nullopt);
    camera().toggleVisibility(std::string("b"));
    EXPECT_EQ(camera().isVisible(3), true);

    Camera::LayerOptions blurred;
    blurred.blurFactor = 0.5;
    camera().createLayer(blurred);
    auto soft = object();
    // The layer was created without an index and so came last, as number 4 behind the three
    // existing ones.
    camera().insert(soft, 4);
    // The blur is put on the object when it is inserted into the layer. A factor of 0.5 gives size
    // 10 and sigma 70.
    EXPECT_EQ(soft->fields.number("fill.effect.blurSize"), 10);
    EXPECT_EQ(soft->fields.number("fill.effect.sigma"), 70);
}

TEST_F(CameraTest, DampingArrivalAndLostTargets) {
    camera().createLayer();
    camera().setDamping(0.5);
    // A damping of 0.5 covers half of the remaining way in each update: 0, then 50, then 75 on the
    // way to 100.
    camera().setTarget(engine::Point{100, 0});
    camera().update(1);
    EXPECT_EQ(camera().getPosition().x, 50);
    camera().update(1);
    EXPECT_EQ(camera().getPosition().x, 75);

    camera().setDamping(std::nullopt);
    int arrivals = 0;
    camera().trackTo(300, 0, [&] { ++arrivals; });
    camera().setDamping(0.5);
    // The way from 75 to 300 is 225. One update leaves 112.5, which is no arrival yet; after all
    // 21 updates about 0.0001 is left. The callback must run once on the way, though the updates
    // go on after it.
    camera().update(1);
    EXPECT_EQ(arrivals, 0);
    for (int i = 0; i < 20; ++i) camera().update(1);
    EXPECT_EQ(arrivals, 1) << "once per arrival";

    auto hero = engine::newRect(nullptr, 10, 20, 4, 4);
    camera().setTarget(hero, {5, 5});
    // The offset is added to the object's position, so the target is (15, 25). The camera is only
    // very close to 300 after the damped approach, hence the tolerance.
    EXPECT_NEAR(*camera().getDistanceToTarget(), std::hypot(300 - 15.0, 25.0), 1e-3);
    hero->removeSelf();
    EXPECT_FALSE(camera().getTarget()) << "a removed object has lost its position";
    EXPECT_FALSE(camera().getDistanceToTarget());
}

TEST_F(CameraTest, DepthSortPutsTheLargerZInFront) {
    camera().createLayer();
    auto a = engine::newRect(nullptr, 0, 0, 1, 1);
    auto b = engine::newRect(nullptr, 0, 0, 1, 1);
    auto c = engine::newRect(nullptr, 0, 0, 1, 1);
    a->fields.set("z", 3.0);
    c->fields.set("z", 0.5);  // b has none: it counts as 1
    for (const auto& o : {a, b, c}) camera().insert(o);
    camera().update(1);
    // Later children are drawn in front, so the order runs from the smallest z to the largest: c
    // with 0.5, b counted as 1, a with 3.
    EXPECT_EQ(camera().getLayer(1)->group->children(), (std::vector<engine::ObjectRef>{c, b, a}));
    camera().disableZSorting();
    // With sorting on, a z of 0 would send this object to the back. It stays last because the
    // update no longer sorts.
    a->fields.set("z", 0.0);
    camera().update(1);
    EXPECT_EQ(camera().getLayer(1)->group->children().back(), a);
}

TEST_F(CameraTest, AFlashWithoutArgumentsIsWhiteFor100Ms) {
    camera().flash();
    const auto& top = engine::stage().root()->children().back();
    EXPECT_EQ(top->kind(), engine::Kind::Rect);
    EXPECT_EQ(top->fill.r, 1);
    EXPECT_EQ(top->width, 2 * width());
    // The two steps pin the limit: still present at 99 ms, gone at 100 ms.
    advance(99);
    EXPECT_FALSE(top->isRemoved());
    advance(1);
    EXPECT_TRUE(top->isRemoved()) << "removed at once, no fade";

    bool faded = false;
    engine::Tween fade;
    fade.time = 200;
    fade.onComplete = [&] { faded = true; };
    // The flash holds for 50 ms and then fades for 200 ms. At 150 ms, half of the fade is done and
    // alpha is 0.5; at 250 ms the rectangle is removed and the tween's own onComplete has run.
    camera().flash(50, engine::Color{1, 0, 0, 1}, fade);
    const auto red = engine::stage().root()->children().back();
    advance(150);
    EXPECT_DOUBLE_EQ(red->alpha, 0.5);
    advance(100);
    EXPECT_TRUE(red->isRemoved());
    EXPECT_TRUE(faded);
}

TEST_F(CameraTest, ASecondFadeCancelsTheFirst) {
    std::vector<std::string> done;
    engine::Tween first;
    first.time = 300;
    first.onComplete = [&] { done.push_back("first"); };
    camera().fadeOut(first);
    advance(100);
    engine::Tween second;
    second.time = 100;
    second.onComplete = [&] { done.push_back("second"); };
    camera().fadeOut(second);
    // The first fade would have ended at 300 ms and the clock is now at 500 ms, so its callback
    // had time to run. That it did not shows the fade was cancelled.
    advance(400);
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    EXPECT_EQ(camera().getAlpha(), 0);
    camera().fadeIn();
    advance(500);
    EXPECT_EQ(camera().getAlpha(), 1);
}

TEST_F(CameraTest, AShakeJittersForItsTimeAndComesBackToRest) {
    camera().createLayer();
    camera().setPosition(30, 40);
    camera().shake();
    std::set<std::pair<double, double>> offsets;
    std::vector<engine::Point> perFrame;
    for (int i = 0; i < 6; ++i) {
        // Sending the event alone keeps the clock still, so the shake's duration does not run out
        // during these six frames.
        frame();  // the shaker's own frames
        perFrame.push_back(camera().getShakeOffset());
        offsets.insert({perFrame.back().x, perFrame.back().y});
        EXPECT_LE(std::abs(perFrame.back().x), 20);
        EXPECT_LE(std::abs(perFrame.back().y), 20);
    }
    // A new offset on the first frame and then every second frame.
    EXPECT_EQ(perFrame[0].x, perFrame[1].x);
    EXPECT_EQ(perFrame[2].y, perFrame[3].y);
    // Guards against a shake that stays within its limits simply by never moving.
    EXPECT_GT(offsets.size(), 1u);
    camera().update(1);
    const double shaken = camera().getLayer(1)->group->x;
    // The offset is applied on top of the camera's position: the layer rests at width / 2 - 30 and
    // is shifted by the last frame's offset.
    EXPECT_EQ(shaken, width() / 2 - 30 - perFrame.back().x) << "the view shakes";

    advance(100);
    EXPECT_FALSE(camera().getShaker()->isShaking());
    // Two stages are checked: after 100 ms the shaking has ended, and after another 50 ms the
    // offset has returned to 0.
    advance(50);
    EXPECT_EQ(camera().getShakeOffset().x, 0);
    EXPECT_EQ(camera().getShakeOffset().y, 0);
    // Further updates would reveal an offset that had been mixed into the position itself; x must
    // still be the 30 set at the start.
    for (int i = 0; i < 3; ++i) camera().update(1);
    // Without a target the shake left no drift behind.
    EXPECT_EQ(camera().getPosition().x, 30);
    EXPECT_EQ(camera().getLayer(1)->group->x, width() / 2 - 30);
}

TEST_F(CameraTest, TheStageShakerRestsAtTheOrigin) {
    Shaker shaker;
    // The power is given per axis. With 0 for y the stage must not move vertically at all, while x
    // stays within 3 either way.
    shaker.setPower(3, 0);
    shaker.setPeriod(1);
    // No duration is given, so the shake goes on until stop(). The return to the origin then takes
    // up to 50 ms of clock time.
    shaker.start(std::nullopt);
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_LE(std::abs(engine::stage().root()->x), 3);
        EXPECT_EQ(engine::stage().root()->y, 0);
    }
    shaker.stop();
    advance(50);
    EXPECT_EQ(engine::stage().root()->x, 0);
    shaker.destroy();
    // A frame after destroy must leave the stage where it is, so the shaker may no longer react to
    // the frame event.
    frame();
    EXPECT_EQ(engine::stage().root()->x, 0);
}

TEST_F(CameraTest, CreatedCamerasAreUpdatedAndACrossFadeMakesTheNextPrimary) {
    auto second = core().createCamera();
    second->createLayer();
    // The list holds the created camera, while the primary is reached through core().camera() and
    // is not in it.
    EXPECT_EQ(core().cameras().size(), 1u);
    EXPECT_EQ(core().camera().get(), &camera());
    tick();
    EXPECT_EQ(second->lifetimeFrames(), 1u);
    second->setRefreshRate(3);
    const auto before = second->viewRedraws();
    for (int i = 0; i < 6; ++i) tick();
    // Six frames at a refresh rate of 3 give 6 / 3 = 2 redraws. The count is taken as a difference
    // because the earlier tick may already have drawn.
    EXPECT_EQ(second->viewRedraws() - before, 2u) << "every third frame";

    bool done = false;
    camera().crossFade(second, 300, [&] { done = true; });
    EXPECT_EQ(second->getAlpha(), 0);
    advance(300);
    EXPECT_TRUE(done);
    EXPECT_EQ(core().camera(), second);
    // camera() still returns the system registered as "camera", which is the old primary, whereas
    // core().camera() is by now the second one.
    EXPECT_TRUE(camera().isDestroyed());
    EXPECT_EQ(second->getAlpha(), 1);
    tick();
    EXPECT_EQ(core().cameras().size(), 1u) << "the primary stays listed";
    second->destroy();
    // The list is examined after a further tick, since the framework's frame pass is what gets to
    // drop a destroyed camera.
    tick();
    EXPECT_TRUE(core().cameras().empty()) << "a destroyed camera leaves the list";
}

TEST_F(CameraTest, ACutFadesOutMovesAndFadesBackIn) {
    std::vector<std::string> steps;
    camera().cutTo(500, 60, 100, 50, [&] { steps.push_back("cut"); }, [&] { steps.push_back("done"); });
    advance(100);
    // At 100 ms the view is fully faded out and the camera has already moved, so the jump is not
    // seen. The second callback waits until the view is back, here by 250 ms.
    EXPECT_EQ(steps, (std::vector<std::string>{"cut"}));
    EXPECT_EQ(camera().getPosition().x, 500);
    EXPECT_EQ(camera().getAlpha(), 0);
    advance(150);
    EXPECT_EQ(steps, (std::vector<std::string>{"cut", "done"}));
    EXPECT_EQ(camera().getAlpha(), 1);
}

}  // namespace
}  // namespace vesk::testing
