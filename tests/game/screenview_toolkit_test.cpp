// The layout toolkit, hot spots and the drop dispatch, the light and flicker loops, and the text
// splitting helper of the in-game screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview_fixture.hpp"

namespace {

namespace sv = screenview;

// The headless engine with a fresh game state (a started game in location 1) and the screen's scene.
using ScreenToolkitTest = screenview_testing::ScreenFrameFixture;

// Makes an empty group inside the location layer for a test to fill. It uses the current screen,
// so enter() must have run first.
engine::GroupRef newLocationGroup() {
    auto g = engine::newGroup();
    sv::screen().locationLayer->insert(g);
    return g;
}

// Compares the four values with a tolerance of 1e-9, because the boxes come from divisions and
// products that need not be exact in floating point.
bool approx(const sv::ContentRect& r, sv::ContentRect e) {
    const double k = 1e-9;
    return std::abs(r.x - e.x) < k && std::abs(r.y - e.y) < k && std::abs(r.width - e.width) < k &&
           std::abs(r.height - e.height) < k;
}

// A plain global, because scene5to6 is a free function and cannot capture a counter; the test that
// uses it sets it back to 0 first.
int g_calls = 0;
bool scene5to6() {
    // Returning true uses the tap up, so it does not go on to hot spots below.
    ++g_calls;
    return true;
}

// ---- play area and position forms ----------------------------------------------------------------

TEST(PlayArea, FitFactorsAndBoxesOfTheExampleScreens) {
    struct Case {
        double W, H, a, sx, sy;
        sv::ContentRect box;  // of the play-area box (0.25, 2, 0.5, 1.25)
    };
    // A factor s leaves a margin of 1 - s on each side and a play area of 2s - 1. At 0.8 of 1000
    // that is 200 and 600. A box holds a start fraction and an end divisor per axis: x is 200 +
    // 0.25 * 600 = 350, and the width is 600 / 2 - 0.25 * 600 = 150. In the second row the play
    // height is 800, so the height is 800 / 1.25 - 400 = 240.
    const Case cases[] = {
        {1000, 400, 2.5, 0.8, 1, {350, 200, 150, 120}},
        {1296, 1000, 1.296, 1, 0.9, {324, 500, 324, 240}},
        {800, 500, 1.6, 1, 1, {200, 250, 200, 150}},
    };
    for (const auto& c : cases) {
        const auto L = sv::makeLayout(c.W, c.H, c.a);
        EXPECT_NEAR(L.sx, c.sx, 1e-12) << c.a;
        EXPECT_NEAR(L.sy, c.sy, 1e-12) << c.a;
        EXPECT_TRUE(approx(sv::playAreaRect(L, {0.25, 2, 0.5, 1.25}), c.box)) << c.a;
    }
    const auto wide = sv::makeLayout(1000, 400, 2.5);
    EXPECT_DOUBLE_EQ(wide.playLeft(), 200);
    EXPECT_DOUBLE_EQ(wide.PW(), 600);
    // The second box is measured inside the first one, which is 150 by 120 at (350, 200): x is 350
    // + 0.5 * 150 = 425, the width 150 / 1.25 - 75 = 45 and the height 120 / 2 = 60.
    EXPECT_TRUE(approx(sv::innerRect(wide, {0.25, 2, 0.5, 1.25}, {0.5, 1.25, 0, 2}), {425, 200, 45, 60}));
    // The outer form measures against the whole screen and ignores the margins, so the full box
    // starts at 0 and not at the play area's 200.
    EXPECT_TRUE(approx(sv::outerRect(wide, {0, 1, 0, 1}), {0, 0, 1000, 400}));
    EXPECT_TRUE(approx(sv::outerRect(wide, {0.001, 1, 0.001, 1}), {1, 0.4, 999, 399.6}));
    const auto exact = sv::makeLayout(800, 500, 1.6);
    // With both factors at 1 there are no margins, so the two forms must agree.
    EXPECT_TRUE(
        approx(sv::playAreaRect(exact, {0.1, 2, 0.2, 1.5}), sv::outerRect(exact, {0.1, 2, 0.2, 1.5})));
    // A point uses plain fractions on both axes, with no divisor: 200 + 0.5 * 600 = 500 and 0.25 *
    // 400 = 100.
    const auto p = sv::playAreaPoint(wide, 0.5, 0.25);
    EXPECT_DOUBLE_EQ(p.x, 500);
    EXPECT_DOUBLE_EQ(p.y, 100);
}

TEST(PlayArea, PointInRectangleIsStrict) {
    EXPECT_TRUE(sv::eventDidIntersect(5, 5, 0, 0, 10, 10));
    // One point on each of the four edges: a point on an edge counts as outside, so two rectangles
    // that touch never both claim it.
    for (auto [px, py] : {std::pair{0.0, 5.0}, {10.0, 5.0}, {5.0, 0.0}, {5.0, 10.0}}) {
        EXPECT_FALSE(sv::eventDidIntersect(px, py, 0, 0, 10, 10)) << px << "," << py;
    }
}

TEST(SplitString, KeepsEmptyPiecesAndWholeSeparators) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* sep;
        V pieces;
    };
    // A text with n separators gives n + 1 pieces, so even an empty text yields one piece and the
    // first can be read without a check. The separator is matched as a whole: "num" does not split
    // at a single n, u or m.
    const Case cases[] = {
        {"0.25_0.05", "_", {"0.25", "0.05"}},
        {"-12.5_3", "_", {"-12.5", "3"}},
        {"closed", "_", {"closed"}},
        {"", "_", {""}},
        {"a__b", "_", {"a", "", "b"}},
        {"_a_", "_", {"", "a", ""}},
        {"cellar_dial_3", "_", {"cellar", "dial", "3"}},
        {"dial2_num7", "num", {"dial2_", "7"}},
    };
    for (const auto& c : cases) EXPECT_EQ(sv::splitString(c.text, c.sep), c.pieces) << c.text;
}

// ---- pictures --------------------------------------------------------------------------------

TEST_F(ScreenToolkitTest, PicturesArePlacedByBoxesAndKeptByTheirIds) {
    enter();
    // The layout is replaced by the wide example, so the pictures must land on the numbers worked
    // out for it, with a play area of 600 by 400 starting at x 200.
    sv::screen().layout = sv::makeLayout(1000, 400, 2.5);
    auto g = newLocationGroup();
    auto first = sv::attachImgViewFromConstraints("scene1_window.png", {0.25, 2, 0.5, 1.25}, g, "window");
    ASSERT_TRUE(first);
    // The anchor is the top left corner, so x and y are the corner of the box itself.
    EXPECT_EQ(first->anchorX, 0);
    EXPECT_EQ(first->anchorY, 0);
    EXPECT_NEAR(first->x, 350, 1e-9);
    EXPECT_NEAR(first->y, 200, 1e-9);
    EXPECT_NEAR(first->width, 150, 1e-9);
    EXPECT_NEAR(first->height, 120, 1e-9);
    EXPECT_EQ(first->id, "window");
    auto second = sv::attachImgViewFromConstraints("scene1_window.png", {0, 2, 0, 2}, g, "window");
    // A second picture with the same id takes over the field but does not remove the first, which
    // remains a child of the group. Code that replaces a picture has to remove the old one itself.
    EXPECT_EQ(g->fields.object("window"), second);
    EXPECT_EQ(g->numChildren(), 2u);

    auto bg = sv::attachImageToGroup(g, "scene1.png");
    ASSERT_TRUE(bg);
    // Without a box the picture fills the play area, 600 by 400, and is placed by its centre at
    // (500, 200) instead of by its corner.
    const auto b = bg->contentBounds();
    EXPECT_NEAR(b.width(), 600, 1e-6);
    EXPECT_NEAR(b.height(), 400, 1e-6);
    EXPECT_NEAR(bg->x, 500, 1e-9);
    EXPECT_NEAR(bg->y, 200, 1e-9);
    auto circle = sv::attachImageToGroupCircle(g, "scope.png", "scope");
    // The circle form is slightly larger than the screen is high: 412 is 1.03 times 400, and the
    // width is 1.6 times that.
    const auto cb = circle->contentBounds();
    EXPECT_NEAR(cb.width(), 659.2, 1e-6);
    EXPECT_NEAR(cb.height(), 412, 1e-6);
}

TEST_F(ScreenToolkitTest, ColourBlindAndLanguagePicturesChooseTheirFiles) {
    enter();
    auto g = newLocationGroup();
    // The coloured variant needs exactly "on"; a setting that is off or was not stored gives the
    // plain file.
    for (auto [cb, file] : {std::pair{"on", "lamp_cb.png"}, {"off", "lamp.png"}, {"", "lamp.png"}}) {
        set("cb", cb);
        EXPECT_EQ(sv::attachImgViewFromConstraintsCB("lamp", {0, 1, 0, 1}, g, "lamp")->file, file) << cb;
    }
    // A stored language outside the nine names the English picture in both forms.
    for (const char* stored : {"klingon", "../../secret", ""}) {
        set("language", stored);
        // The stored language becomes part of the file name, so an unknown value must be replaced
        // by "english" and not pasted in as it is.
        EXPECT_EQ(sv::attachTextImageToGroup(g, "scene217_")->file, "scene217_english.png") << stored;
        EXPECT_EQ(sv::attachTextElementFromConstraints("sign_", {0, 1, 0, 1}, g, "sign")->file,
                  "sign_english.png") << stored;
    }
    set("language", "german");
    EXPECT_EQ(sv::attachTextImageToGroup(g, "scene217_")->file, "scene217_german.png");
    EXPECT_EQ(sv::attachTextElementFromConstraints("sign_", {0, 1, 0, 1}, g, "sign")->file, "sign_german.png");
}

// ---- hot spots ---------------------------------------------------------------------------------

TEST_F(ScreenToolkitTest, AHotSpotRemembersItsHandlersNameAndTakesTaps) {
    enter();
    auto g = newLocationGroup();
    g_calls = 0;
    // HANDLER keeps the function's name along with the function, which is what lets the stage find
    // the spot by "scene5to6" below.
    auto spot = sv::attachButtonViewFromConstraints({0.25, 2, 0.25, 2}, HANDLER(scene5to6), g);
    // The spot is made invisible by its fill, while the object's own alpha stays 1.
    EXPECT_EQ(spot->fill.a, 0);
    EXPECT_EQ(spot->alpha, 1);
    const auto found = engine::stage().findByHandler("scene5to6");
    // The count is asserted, because found[0] is read next.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], spot);
    const auto b = spot->contentBounds();
    harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(g_calls, 1);
}

TEST_F(ScreenToolkitTest, ATapGoesOnBelowUnlessTheUpperHotSpotUsesItUp) {
    enter();
    auto g = newLocationGroup();
    std::vector<std::string> calls;
    // The upper handler reads this flag by reference at each tap, so the test can change its
    // answer without building the hot spot again.
    bool upperUsesIt = false;
    sv::attachButtonViewFromConstraints({0, 1, 0, 1},
                                        {[&] {
                                             calls.push_back("lower");
                                             return true;
                                         },
                                         "lower"},
                                        g);
    sv::attachButtonViewFromConstraintsID({0, 1, 0, 1},
                                          {[&] {
                                               calls.push_back("upper");
                                               return upperUsesIt;
                                           },
                                           "upper"},
                                          g, "upper");
    const auto c = sv::playAreaPoint(0.5, 0.5);
    harness->tap(c.x, c.y);
    // The spot attached later lies on top and is asked first; as it returns false, the tap goes on
    // to the lower one.
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "lower"}));
    calls.clear();
    upperUsesIt = true;
    harness->tap(c.x, c.y);
    EXPECT_EQ(calls, (std::vector<std::string>{"upper"}));
}

TEST_F(ScreenToolkitTest, ShapesOfHotSpotsFollowTheirPositionForms) {
    enter();
    sv::screen().layout = sv::makeLayout(1000, 400, 2.5);
    auto g = newLocationGroup();
    // The position is a fraction of the play area, giving 200 + 0.5 * 600 = 500, but the radius is
    // taken as given and not scaled.
    auto circle = sv::attachButtonCircleFromConstraints(0.5, 0.5, 20, g, {[] { return true; }, "c"}, "c");
    EXPECT_NEAR(circle->x, 500, 1e-9);
    EXPECT_NEAR(circle->y, 200, 1e-9);
    EXPECT_EQ(circle->radius, 20);
    auto inner = sv::attachButtonCircleFromConstraintsToInner(
        {0.25, 2, 0.5, 1.25}, 0.5, 0, 10, g, {[](const engine::TouchEvent&) { return true; }, "i"}, "i");
    // The fractions pick a point in the box, 350 + 0.5 * 150 = 425, and the radius is added on
    // both axes, so the circle's top left extent, not its centre, sits at that point.
    EXPECT_NEAR(inner->x, 425 + 10, 1e-9);
    EXPECT_NEAR(inner->y, 200 + 10, 1e-9);
    EXPECT_EQ(inner->alpha, 0);
    // This circle has alpha 0, unlike the rectangular spots, so it has to be marked as
    // hit-testable to go on taking taps.
    EXPECT_TRUE(inner->isHitTestable);
    auto rect = sv::attachButtonFromConstraintsToInner({0.25, 2, 0.5, 1.25}, {0.5, 1.25, 0, 2}, g,
                                                       {[] { return true; }, "r"}, "r");
    EXPECT_NEAR(rect->x, 425, 1e-9);
    EXPECT_NEAR(rect->width, 45, 1e-9);
    EXPECT_EQ(g->fields.object("r"), rect);
    // The result holds two corners, not a corner and a size: 425 + 45 = 470 and 200 + 60 = 260.
    const auto abs = sv::getIntersectionAbs({0.25, 2, 0.5, 1.25}, {0.5, 1.25, 0, 2});
    const std::array<double, 4> expected{425, 200, 470, 260};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(abs[i], expected[i], 1e-9) << i;
}

// ---- drop dispatch -----------------------------------------------------------------------------

TEST_F(ScreenToolkitTest, ADropGoesToTheLastRegisteredTargetThatStrictlyContainsThePoint) {
    enter();
    auto& s = sv::screen();
    auto g = newLocationGroup();
    // The drops below pass "1", and the name they leave in selectedItemName is the one of this
    // item.
    sv::takeItemNoLabel("wrench", "yes", "wrench_item");
    std::vector<std::string> calls;
    bool useDuringCall = false;
    auto handler = [&](const char* name) {
        return sv::TapHandler(
            [&, name](const engine::TapEvent* e) {
                // One handler serves both ways in: a tap passes its event, a drop passes null, so
                // a handler must not use the event without checking it.
                calls.push_back(std::string(name) + (e ? ":tap" : ":drop"));
                // The flag is up just while a drop handler runs, so it has to be read inside the
                // call.
                useDuringCall = sv::screen().itemUse;
                return true;
            },
            name);
    };
    // The lower target spans 0 to 1 / 2 = 0.5 of the play area on both axes, the upper one 0.25 to
    // 1 / 1.25 = 0.8, so they overlap between 0.25 and 0.5.
    auto lower = sv::attachButtonDragViewFromConstraints({0, 2, 0, 2}, handler("lower"), g);
    auto upper =
        sv::attachButtonDragViewFromConstraintsID({0.25, 1.25, 0.25, 1.25}, handler("upper"), g, "up");
    ASSERT_EQ(s.dragTable.size(), 2u);

    // 0.4 lies inside both targets, so the order of registration decides, and one handler runs,
    // not both.
    const auto inBoth = sv::playAreaPoint(0.4, 0.4);
    sv::onItemDragEnd(inBoth.x, inBoth.y, "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"upper:drop"}));
    EXPECT_TRUE(useDuringCall);
    EXPECT_FALSE(s.itemUse);
    EXPECT_EQ(s.selectedItemName, "wrench_item.png");

    calls.clear();
    // The left edge of the upper target is at 0.25 of the width. Containment is strict, so the
    // upper target misses the point, while the lower one, which spans 0 to 0.5, takes it.
    sv::onItemDragEnd(upper->x, inBoth.y, "1");  // on the upper target's left edge: only the lower one
    EXPECT_EQ(calls, (std::vector<std::string>{"lower:drop"}));

    calls.clear();
    upper->removeSelf();  // the entry outlives its hot spot until the table is emptied
    sv::onItemDragEnd(inBoth.x, inBoth.y, "1");
    EXPECT_EQ(calls, (std::vector<std::string>{"upper:drop"}));

    calls.clear();
    s.selectedItemName = "kept.png";
    // With no targets left the drop finds nothing and must leave the selected name as it was.
    sv::clearDragTable();
    sv::onItemDragEnd(inBoth.x, inBoth.y, "1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(s.selectedItemName, "kept.png");

    // The tap arrives through the stage and not through the table, which is empty by now. The
    // upper spot has been removed, so the lower one answers, with an event and with itemUse down.
    harness->tap(inBoth.x, inBoth.y);  // a drag hot spot answers a plain tap too
    EXPECT_EQ(calls, (std::vector<std::string>{"lower:tap"}));
    EXPECT_FALSE(useDuringCall);
    (void)lower;
}

TEST_F(ScreenToolkitTest, AHandlerThatEmptiesTheTableDuringTheDropIsSafe) {
    enter();
    auto g = newLocationGroup();
    int calls = 0;
    sv::attachButtonDragViewFromConstraints({0, 1, 0, 1},
                                            {[&] {
                                                 ++calls;
                                                 // The table is emptied while the dispatch that found
                                                 // this handler in it is still running, as happens
                                                 // when a drop changes the location. The dispatch
                                                 // must therefore not rely on the entry after the
                                                 // call.
                                                 sv::clearDragTable();
                                                 return true;
                                             },
                                             "move"},
                                            g);
    const auto c = sv::playAreaPoint(0.5, 0.5);
    sv::onItemDragEnd(c.x, c.y, "1");
    EXPECT_EQ(calls, 1);
    // The flag is lowered even though the entry has gone.
    EXPECT_FALSE(sv::screen().itemUse);
}

// ---- light and flicker loops -------------------------------------------------------------------

TEST_F(ScreenToolkitTest, FlickerStopsOnceItsPictureOrGroupIsGone) {
    enter();
    advance(2000);
    auto g = newLocationGroup();
    auto lamp = sv::attachImgViewFromConstraints("lamp.png", {0, 1, 0, 1}, g, "lamp");
    // The count is taken after the start-up has finished, so later differences come from the
    // flicker loops.
    const size_t baseline = engine::scheduler().pendingTimers();
    sv::flickerLights(g, "lamp", 0.1, 0.2);
    // The first value is set by the call itself, without waiting for a timer, and lies from 0.1 up
    // to but not including 0.2.
    EXPECT_GE(lamp->alpha, 0.1);
    EXPECT_LT(lamp->alpha, 0.2);
    // The alpha is put outside the range by hand, so that the next step of the loop can be seen.
    lamp->alpha = 1;
    advance(70);
    EXPECT_LT(lamp->alpha, 0.2);
    // The picture is still in the group and just its field is gone. The loop looks it up by id at
    // each step, so this alone ends it.
    g->fields.erase("lamp");
    lamp->alpha = 1;
    advance(70);
    EXPECT_EQ(lamp->alpha, 1);
    EXPECT_EQ(engine::scheduler().pendingTimers(), baseline);

    g->fields.set("lamp", lamp);
    sv::flickerLights(g, "lamp", 0.1, 0.2);
    sv::flickerLightsFlame(g, "lamp", 0.5, 0.6);
    // Here the field is still set but the group has left the stage, which must end both kinds of
    // flicker, with no timer or tween left behind.
    g->removeSelf();
    advance(200);
    EXPECT_EQ(engine::scheduler().pendingTimers(), baseline);
    EXPECT_EQ(engine::scheduler().pendingTweens(), 0u);
}

TEST_F(ScreenToolkitTest, LightToggleFadesUpAtOrBelowLowAndKeepsItsTimer) {
    enter();
    advance(2000);
    struct Case {
        double start, expected, lightsOn;
    };
    // The low value is 0.05. A light at exactly 0.05 counts as off and fades up to 1 with the flag
    // at 1; at 0.06 it counts as on and fades down to 0.05 with the flag at 0.
    for (const Case c : {Case{0.05, 1, 1}, Case{0.06, 0.05, 0}}) {
        auto g = newLocationGroup();
        auto light = sv::attachImgViewFromConstraints("light.png", {0, 1, 0, 1}, g, "light");
        auto saw = sv::attachImgViewFromConstraints("saw.png", {0, 1, 0, 1}, g, "saw");
        light->alpha = saw->alpha = c.start;
        // The saw fades along with the light. The name "absent" has no picture in the group and
        // must be passed over.
        sv::fadeBetweenImages(g, "light", "lights_on", 0.05, 1, 100, 500, 1200, {"saw", "absent"}, true);
        advance(100);
        EXPECT_NEAR(light->alpha, c.expected, 1e-9) << c.start;
        EXPECT_NEAR(saw->alpha, c.expected, 1e-9) << c.start;
        EXPECT_EQ(g->fields.number("lights_on", -1), c.lightsOn);
        // The id of the pending step is stored in the group, which is how cancelFadeTimer finds
        // it.
        ASSERT_TRUE(g->fields.get<engine::TimerId>("fade_timer"));
        sv::cancelFadeTimer(g);
        const double after = light->alpha;
        // 3000 ms is longer than the 500 and 1200 passed above, so a loop that was still alive
        // would have changed the light again.
        advance(3000);
        EXPECT_EQ(light->alpha, after);
        g->removeSelf();
    }
}

TEST_F(ScreenToolkitTest, LightTogglesStopWhenTheScreenIsBeingLeft) {
    enter();
    advance(2000);
    auto g = newLocationGroup();
    auto light = sv::attachImgViewFromConstraints("light.png", {0, 1, 0, 1}, g, "light");
    // At its low value of 0 the light goes up in the first step.
    light->alpha = 0;
    sv::fadeBetweenImages(g, "light", "lights_on", 0, 1, 100, 500, 1200, {}, false);
    // The flag is set after the first fade has begun. That fade still runs to 1, and the loop
    // checks the flag before it starts the next one.
    sv::screen().leaving = true;
    advance(1300);
    EXPECT_EQ(light->alpha, 1);  // the first step ran; the next one stopped
}

TEST_F(ScreenToolkitTest, TogglingLightGoesDownFromBrightAndUpFromDim) {
    enter();
    advance(2000);
    auto g = newLocationGroup();
    auto a = sv::attachImgViewFromConstraints("a.png", {0, 1, 0, 1}, g, "a");
    auto b = sv::attachImgViewFromConstraints("b.png", {0, 1, 0, 1}, g, "b");
    a->alpha = 0.95;
    b->alpha = 0.5;
    sv::flickerLightsWithDelay(g, "a", 200, 1000, 80);
    sv::flickerLightsWithDelay(g, "b", 200, 1000, 80);
    // The 80 ms fade is complete for both lights; the direction depends on how bright each one was
    // at the call.
    advance(80);
    EXPECT_EQ(a->alpha, 0);
    EXPECT_EQ(b->alpha, 1);
}

TEST_F(ScreenToolkitTest, LocationFoursToggleFadesThePipeOnlyWhileItIsThere) {
    enter();
    advance(2000);
    auto g = newLocationGroup();
    sv::setLocationGroup(4, g);
    auto light = sv::attachImgViewFromConstraints("light.png", {0, 1, 0, 1}, g, "scene4_light");
    auto pipe = sv::attachImgViewFromConstraints("pipe.png", {0, 1, 0, 1}, g, "scene4_pipe");
    light->alpha = pipe->alpha = 0;
    set("trainpipe", "yes");
    // While trainpipe is "yes" the light fades up alone and the pipe picture keeps its alpha of 0.
    sv::fadeBetweenImagesScene4(g, "scene4_light", "lights_on", 0, 1, 100, 500, 1200);
    advance(100);
    EXPECT_EQ(light->alpha, 1);
    EXPECT_EQ(pipe->alpha, 0);
    // The first loop is cancelled before the second call, or two loops would work on the same
    // light.
    sv::cancelFadeTimer(g);
    set("trainpipe", "no");
    // The light goes back to its low value so that the second toggle fades up again; the pipe is
    // still at 0 from the first.
    light->alpha = 0;
    sv::fadeBetweenImagesScene4(g, "scene4_light", "lights_on", 0, 1, 100, 500, 1200);
    advance(100);
    EXPECT_EQ(pipe->alpha, 1);
}

TEST(LocationSlots, SlotsWrapAtAHundredAndDreamScenesShareTheFirstFour) {
    // A number n maps to (n - 1) modulo 100, so 54, 154 and 254 all get slot 53, and a group
    // stored for one of them takes the place of another's.
    EXPECT_EQ(sv::slotIndex(1), 0);
    EXPECT_EQ(sv::slotIndex(54), 53);
    EXPECT_EQ(sv::slotIndex(154), 53);
    EXPECT_EQ(sv::slotIndex(254), 53);
    // A "d" scene takes the digit after the letter less one, so "d2" shares slot 1 with location
    // 2.
    EXPECT_EQ(sv::slotIndex("d2"), 1);
    EXPECT_EQ(sv::slotIndex("d4"), 3);
    // A number given as text is not converted: it yields -1 like an unknown name, so a caller has
    // to check before using the result as an index.
    EXPECT_EQ(sv::slotIndex("257"), -1);
    EXPECT_EQ(sv::slotIndex("x"), -1);
}

}  // namespace
