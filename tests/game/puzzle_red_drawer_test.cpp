// Location 75's red drawer: locked until its hook, the handle pulled along its line through 29 frames,
// one light row per band of frames, the tape shown from frame 15 and taken from frame 22, and the
// handle's point and the frame kept across visits.
#include <cmath>
#include <string>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

class RedDrawerTest : public LocationsTest {
protected:
    RedDrawerTest() {
        stopEngine();
        addAsset("sounds/PickUpBolts.mp3");
        startEngine(config());
        // The layout, so that points can be kept before a visit.
        writeNewGame();
        enterAt(75);
        layout_ = screenview::screen().layout;
        leaveScreen();
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(75, states);
        settle();
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(75); }
    engine::GroupRef view() { return puzzle()->view(); }
    engine::Ref<engine::Sprite> sprite(const std::string& id) {
        return std::dynamic_pointer_cast<engine::Sprite>(objectById(view(), id));
    }
    int drawerFrame() { return sprite("drawer_anim")->sheetFrame(); }
    // The sheet frame each row shows (1 dark, 10 lit).
    std::vector<int> rowFrames() {
        return {sprite("row1_anim")->sheetFrame(), sprite("row2_anim")->sheetFrame(),
                sprite("row3_anim")->sheetFrame()};
    }
    engine::ObjectRef handle() {
        // The handle point is the only 5 x 5 rectangle of the view.
        for (const auto& c : view()->children()) {
            if (c->kind() == engine::Kind::Rect && c->width == 5 && c->height == 5) return c;
        }
        return nullptr;
    }
    engine::Point closedEnd() const { return playAreaPoint(layout_, 0.50483, 0.54185); }
    engine::Point openEnd() const { return playAreaPoint(layout_, 0.53103, 0.92731); }
    double length() const { return std::hypot(openEnd().x - closedEnd().x, openEnd().y - closedEnd().y); }
    engine::Point along(double distance) const {
        const auto s = closedEnd(), e = openEnd();
        return {s.x + (e.x - s.x) * distance / length(), s.y + (e.y - s.y) * distance / length()};
    }
    // The handle's point at the middle of a frame, kept as leaving keeps it.
    std::string storedAt(int frame) const {
        const auto p = along((frame - 1) * length() / 28);
        return std::to_string(static_cast<long long>(std::floor(p.x))) + "_" +
               std::to_string(static_cast<long long>(std::floor(p.y)));
    }
    // One finger in the drag area, moved by (dx, dy) in `steps` steps.
    void pull(double dx, double dy, int steps = 10) { pullFrom(playAreaPoint(0.4, 0.6), dx, dy, steps); }
    void pullFrom(engine::Point from, double dx, double dy, int steps = 10) {
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            harness->touch(0, engine::Phase::Moved, from.x + dx * i / steps, from.y + dy * i / steps);
            harness->advance(16);
        }
        harness->touch(0, engine::Phase::Ended, from.x + dx, from.y + dy);
    }
    // The finger's motion along the line that moves the handle by `frames` frames.
    void pullFrames(double frames) {
        const double d = frames * length() / 28 / 1.1;
        const auto s = closedEnd(), e = openEnd();
        pull((e.x - s.x) * d / length(), (e.y - s.y) * d / length(), 1);
    }
    double dragAreaHeight() { return objectById(view(), "drag_area")->height; }
    double playHeight() const { return layout_.PH(); }
    void tapTape() {
        const auto p = playAreaPoint(0.58, 0.58);  // inside the tape's box
        harness->tap(p.x, p.y);
        freeEffectChannels();
    }
    screenview::Layout layout_;
};

TEST_F(RedDrawerTest, ALockedDrawerIgnoresTheFingerUntilTheKeyRevealsTheDragArea) {
    enter();
    const auto at = handle();
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, closedEnd().x, 1e-9);
    EXPECT_NEAR(at->y, closedEnd().y, 1e-9);
    EXPECT_EQ(drawerFrame(), 1);
    EXPECT_EQ(rowFrames(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(sprite("tape_anim")->alpha, 0);
    EXPECT_NEAR(dragAreaHeight(), (1 / 1.4 - 0.5) * playHeight(), 1e-9);

    pull(0, 200);
    EXPECT_EQ(drawerFrame(), 1);
    // What the drop handler does with the ornamental key.
    screenview::setState("drawer", "unlocked");
    puzzle()->scene75RevealDragArea();
    puzzle()->scene75RevealDragArea();  // a second call adds no second listener
    pull(0, 200);
    EXPECT_EQ(drawerFrame(), 29);
    EXPECT_NEAR(dragAreaHeight(), (1 / 1.05 - 0.5) * playHeight(), 1e-9);
}

// The drag area runs from 0.28 to 1/1.35 of the play area's width and from its middle down: a finger
// put down outside it pulls nothing.
TEST_F(RedDrawerTest, OnlyAFingerPutDownOnTheDragAreaPullsTheDrawer) {
    struct Case {
        double x, y;  // play-area point where the finger goes down
        bool pulls;
    };
    const Case cases[] = {
        {0.27, 0.6, false}, {0.29, 0.6, true},  {1 / 1.35 - 0.01, 0.6, true}, {1 / 1.35 + 0.01, 0.6, false},
        {0.9, 0.6, false},  {0.4, 0.49, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        writeNewGame();
        enter({{"drawer", "unlocked"}});
        const auto area = objectById(view(), "drag_area")->contentBounds();
        EXPECT_NEAR(area.xMin, playAreaPoint(0.28, 0).x, 1e-9);
        EXPECT_NEAR(area.xMax, playAreaPoint(1 / 1.35, 0).x, 1e-9);
        pullFrom(playAreaPoint(c.x, c.y), 0, 200);
        EXPECT_EQ(drawerFrame(), c.pulls ? 29 : 1);
        leaveScreen();
    }
}

TEST_F(RedDrawerTest, TheHandleStaysOnItsLineBetweenItsEnds) {
    struct Case {
        const char* name;
        double dx, dy;
        int frame;
    };
    const Case cases[] = {
        {"up past the closed end", 0, -120, 1},
        {"down past the open end", 30, 400, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter({{"drawer", "unlocked"}});
        pull(c.dx, c.dy);
        EXPECT_EQ(drawerFrame(), c.frame);
        leaveScreen();
    }
    // A slanted pull moves the handle by 1.1 times its part along the line, and no further sideways.
    writeNewGame();
    enter({{"drawer", "unlocked"}});
    const double dx = 40, dy = 60;
    pull(dx, dy);
    const auto s = closedEnd(), e = openEnd();
    const double onLine = (dx * (e.x - s.x) + dy * (e.y - s.y)) / length();
    const auto want = along(1.1 * onLine);
    EXPECT_NEAR(handle()->x, want.x, 1e-6);
    EXPECT_NEAR(handle()->y, want.y, 1e-6);
}

TEST_F(RedDrawerTest, EachBandOfFramesLightsItsRowAndOnlyTheRowsOfTheBandsLeftAndEntered) {
    struct Case {
        int from, to;
        const char* row1;  // "on": plays forward, "off": plays backward, "-": untouched
        const char* row2;
        const char* row3;
    };
    const Case cases[] = {
        {3, 4, "on", "-", "-"},   {12, 13, "off", "on", "-"}, {22, 23, "-", "off", "on"},
        {4, 3, "off", "-", "-"},  {13, 12, "on", "off", "-"}, {23, 22, "-", "on", "off"},
        {13, 3, "-", "off", "-"}, {5, 24, "off", "-", "on"},  {14, 21, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        writeNewGame();
        enter({{"drawer", "unlocked"}, {"drawerdrag", storedAt(c.from)}});
        ASSERT_EQ(drawerFrame(), c.from);
        const auto before = rowFrames();
        pullFrames(c.to - c.from);
        ASSERT_EQ(drawerFrame(), c.to);
        const char* expected[] = {c.row1, c.row2, c.row3};
        const auto mid = rowFrames();
        harness->advance(350);
        const auto after = rowFrames();
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row + 1);
            const std::string want = expected[row];
            if (want == "on") {
                EXPECT_EQ(before[row], 1);
                EXPECT_LT(mid[row], 10);  // animated, not switched
                EXPECT_EQ(after[row], 10);
            } else if (want == "off") {
                EXPECT_EQ(before[row], 10);
                EXPECT_EQ(after[row], 1);
            } else {
                EXPECT_EQ(after[row], before[row]);
            }
        }
        leaveScreen();
    }
}

TEST_F(RedDrawerTest, TheTapeShowsFromFrame15AndCanBeTakenFromFrame22) {
    struct Case {
        int frame;
        double alpha;
        int tapeFrame;
        bool takes;
    };
    for (const Case& c : {Case{14, 0, 1, false}, Case{15, 1, 1, false}, Case{21, 1, 7, false},
                          Case{22, 1, 8, true}, Case{29, 1, 15, true}}) {
        SCOPED_TRACE(c.frame);
        writeNewGame();
        enter({{"drawer", "unlocked"}, {"drawerdrag", storedAt(c.frame)}});
        EXPECT_EQ(sprite("tape_anim")->alpha, c.alpha);
        if (c.alpha > 0) {
            EXPECT_EQ(sprite("tape_anim")->sheetFrame(), c.tapeFrame);
        }
        tapTape();
        EXPECT_EQ(state("tape"), c.takes ? "yes" : "no");
        EXPECT_EQ(played("PickUpBolts"), c.takes ? 1u : 0u);
        if (c.takes) {
            EXPECT_FALSE(sprite("tape_anim"));
            EXPECT_NE(mainText().find("A roll of duct tape"), std::string::npos);
        } else {
            // The tap went on to the drawer's look line beneath.
            EXPECT_EQ(mainText().find("duct tape"), std::string::npos);
        }
        leaveScreen();
        if (c.takes) {
            enter();
            EXPECT_FALSE(sprite("tape_anim"));
            tapTape();
            EXPECT_EQ(played("PickUpBolts"), 1u);
            leaveScreen();
        }
        harness->audioCalls.clear();
    }
}

TEST_F(RedDrawerTest, LeavingKeepsThePointAndFrameAndTheStoredPointDecidesTheLitRow) {
    enter({{"drawer", "unlocked"}});
    pullFrames(24);
    ASSERT_EQ(drawerFrame(), 25);
    const auto at = handle();
    const std::string point = std::to_string(static_cast<long long>(std::floor(at->x))) + "_" +
                              std::to_string(static_cast<long long>(std::floor(at->y)));
    move(75, 78);
    EXPECT_EQ(state("drawerdrag"), point);
    EXPECT_EQ(state("drawerpos"), "25");
    EXPECT_EQ(fileCopy().value("drawerpos", ""), "25");  // autosave is on again for the writes
    EXPECT_TRUE(puzzles::puzzle_transitioning);
    harness->advance(600);
    leaveScreen();

    // "drawerpos" is for the other rooms: back here the point decides.
    enter({{"drawerpos", "2"}});
    EXPECT_FALSE(puzzles::puzzle_transitioning);
    EXPECT_EQ(drawerFrame(), 25);
    EXPECT_EQ(rowFrames(), (std::vector<int>{1, 1, 10}));
    leaveScreen();

    // Points from another layout or damaged are put back onto the line.
    const struct {
        const char* stored;
        int frame;
    } points[] = {{"99999_99999", 29}, {"-50_-50", 1}, {"abc", 1}, {"12", 1}, {"nil", 1}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.stored);
        writeNewGame();
        enter({{"drawer", "unlocked"}, {"drawerdrag", p.stored}});
        EXPECT_EQ(drawerFrame(), p.frame);
        leaveScreen();
    }
}

TEST_F(RedDrawerTest, AFrameCountsOnceTheHandleIsPastItsHalf) {
    struct Case {
        double frames;  // pulled from the closed drawer, in frames along the line
        int frame;
        bool row1;   // row 1 lit
        bool takes;  // a tap takes the tape
    };
    // Halves go up: just short of frame 4's or 22's half the drawer shows the frame before.
    for (const Case& c : {Case{2.45, 3, false, false}, Case{2.55, 4, true, false},
                          Case{20.45, 21, false, false}, Case{20.55, 22, false, true}}) {
        SCOPED_TRACE(c.frames);
        writeNewGame();
        enter({{"drawer", "unlocked"}});
        pullFrames(c.frames);
        harness->advance(350);
        EXPECT_EQ(drawerFrame(), c.frame);
        EXPECT_EQ(rowFrames()[0], c.row1 ? 10 : 1);
        tapTape();
        EXPECT_EQ(state("tape"), c.takes ? "yes" : "no");
        leaveScreen();
    }
}

}  // namespace
