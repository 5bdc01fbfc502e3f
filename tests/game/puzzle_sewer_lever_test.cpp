// Location 139's lever and sliding door on the virtual clock: the door's rise and fall with the lever,
// the spring-back, the ladder that props the lever in either order, and location 140 replaying the
// door as 139 left it.
#include <cmath>
#include <functional>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

constexpr double kPi = 3.141592;

class SewerLeverPuzzleTest : public LocationsTest {
protected:
    SewerLeverPuzzleTest() {
        stopEngine();
        for (const char* s : {"MetalLevel1", "MetalLevel2", "PlaceLadder"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        StateList all = {{"act", "1_3"}};
        all.insert(all.end(), states.begin(), states.end());
        enterAt(139, all);
        settle();
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(139); }
    engine::GroupRef view() { return puzzle()->view(); }
    int frameOf(const char* id) {
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(objectById(view(), id));
        return sprite ? sprite->frame() : 0;
    }
    int lever() { return frameOf("scene139_lever_anim"); }
    int door() { return frameOf("scene139_door_anim"); }

    static engine::Point pointAt(double degrees) {
        const auto c = screenview::playAreaPoint(0.12958, 0.56444);
        const double r = 0.22 * 89.0 / 110.0 * screenview::screen().layout.PW();
        return {c.x + r * std::cos(degrees * kPi / 180), c.y + r * std::sin(degrees * kPi / 180)};
    }
    // The finger goes down on the handle, so that moving it to a point of the arc takes the handle there.
    void press() {
        const auto h = objectById(view(), "drag_rect");
        finger_ = {h->x, h->y};
        harness->touch(0, engine::Phase::Began, finger_.x, finger_.y);
    }
    void moveBy(double dx, double dy) {
        finger_ = {finger_.x + dx, finger_.y + dy};
        harness->touch(0, engine::Phase::Moved, finger_.x, finger_.y);
    }
    void moveTo(double degrees) {
        finger_ = pointAt(degrees);
        harness->touch(0, engine::Phase::Moved, finger_.x, finger_.y);
    }
    void release() { harness->touch(0, engine::Phase::Ended, finger_.x, finger_.y); }
    void pushToTop() {
        press();
        moveTo(-35);
    }
    // What the ladder spot does with the ladder dropped on it.
    void dropLadder() {
        installRecordingBar();
        screenview::screen().itemUse = true;
        screenview::screen().selectedItemName = "ladder_item.png";
        screenview::scene139Lever();
        screenview::screen().itemUse = false;
    }
    size_t sounds(const char* name) {
        const size_t n = played(name);
        freeEffectChannels();
        harness->finishChannel(8);
        return n;
    }

    engine::Point finger_{};
};

TEST_F(SewerLeverPuzzleTest, WithoutTheLadderTheDoorRisesWithTheLeverAndFallsWhenItSpringsBack) {
    enter();
    EXPECT_EQ(lever(), 2);
    EXPECT_EQ(door(), 1);
    pushToTop();
    EXPECT_EQ(lever(), 26);
    EXPECT_EQ(state("sewer_tried_lever"), "yes");
    EXPECT_EQ(sounds("MetalLevel2"), 1u);
    harness->advance(720);
    EXPECT_EQ(door(), 25);
    harness->advance(30);  // 750 ms from shut to fully up
    EXPECT_EQ(door(), 26);
    EXPECT_EQ(puzzle()->isDoorFalling().frame, 26);
    EXPECT_TRUE(puzzle()->isDoorFalling().falling) << "up without the ladder: about to fall";

    release();
    harness->advance(575);
    EXPECT_EQ(lever(), 3);
    EXPECT_EQ(door(), 26);
    EXPECT_EQ(sounds("MetalLevel1"), 0u);
    harness->advance(25);  // frame 2, 600 ms after the release: the lever clanks and the door drops
    EXPECT_EQ(lever(), 2);
    EXPECT_EQ(sounds("MetalLevel1"), 1u);
    harness->advance(30 * 8);
    EXPECT_TRUE(puzzle()->isDoorFalling().falling);
    EXPECT_EQ(door(), 18);
    harness->advance(750 - 30 * 8);
    EXPECT_EQ(door(), 1);
    EXPECT_EQ(lever(), 2);
    EXPECT_FALSE(puzzle()->isDoorFalling().falling);
    EXPECT_EQ(state("sewer_slidedoor"), "closed");
    EXPECT_EQ(sounds("MetalLevel2"), 1u);
}

TEST_F(SewerLeverPuzzleTest, TheLeverDraggedDownDropsTheDoorSilentlyAndPushedUpAgainRaisesItFromWhereItFell) {
    enter();
    pushToTop();
    harness->advance(750);
    moveTo(28);  // down by hand
    EXPECT_EQ(lever(), 1);
    harness->advance(30 * 5);
    EXPECT_EQ(door(), 21);
    moveTo(-35);  // up again in the same drag while it falls
    EXPECT_EQ(sounds("MetalLevel2"), 2u);
    harness->advance(30 * 6 - 10);
    EXPECT_LT(door(), 26);
    harness->advance(10);
    EXPECT_EQ(door(), 26);
    moveTo(28);
    release();  // at the bottom: nothing springs back
    harness->advance(1000);
    EXPECT_EQ(door(), 1);
    EXPECT_EQ(lever(), 1);
    EXPECT_EQ(sounds("MetalLevel1"), 0u);

    // Pressed again while the door falls after a release at the top, and pushed up.
    pushToTop();
    harness->advance(750);
    release();
    harness->advance(600 + 30 * 8);
    const int reached = door();
    pushToTop();
    harness->advance(30 * (26 - reached) - 10);
    EXPECT_LT(door(), 26);
    harness->advance(40);
    EXPECT_EQ(door(), 26);
}

TEST_F(SewerLeverPuzzleTest, TheHandleStaysOnItsArcWithinItsRange) {
    struct Case {
        const char* name;
        bool ladder;
        double dx, dy;  // one move of the finger from the handle
        int frame;
    };
    const Case cases[] = {
        {"far up and left: the top end", false, -10000, -10000, 26},
        {"far down and left: the bottom end", false, -10000, 10000, 1},
        {"far down, propped: the ladder's end", true, 0, 10000, 14},
        {"far up, propped", true, 0, -10000, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter({{"sewer_ladder", c.ladder ? "placed" : "yes"}});
        press();
        moveBy(c.dx, c.dy);
        EXPECT_EQ(lever(), c.frame);
        const auto h = objectById(view(), "drag_rect");
        const auto centre = screenview::playAreaPoint(0.12958, 0.56444);
        EXPECT_NEAR(std::hypot(h->x - centre.x, h->y - centre.y),
                    0.22 * 89.0 / 110.0 * screenview::screen().layout.PW(), 1e-9);
        release();
        leaveScreen();
    }
}

TEST_F(SewerLeverPuzzleTest, TheLadderPropsTheLeverInEitherOrder) {
    // Ladder first: the lever then moves between 14 and the top, and the raised door is open at once.
    enter({{"sewer_ladder", "yes"}});
    dropLadder();
    EXPECT_EQ(state("sewer_ladder"), "placed");
    EXPECT_EQ(lever(), 14);
    EXPECT_DOUBLE_EQ(objectById(view(), "scene139_ladder")->alpha, 1);
    EXPECT_EQ(state("sewer_slidedoor"), "closed");
    pushToTop();
    EXPECT_EQ(state("sewer_slidedoor"), "open");
    release();
    harness->advance(12 * 25);
    EXPECT_EQ(lever(), 14);
    harness->advance(2000);
    EXPECT_EQ(lever(), 14);
    EXPECT_EQ(door(), 26);
    press();
    moveTo(-21);  // frame 20
    EXPECT_EQ(lever(), 20);
    release();
    harness->advance(125);
    EXPECT_EQ(lever(), 15);
    harness->advance(25);
    EXPECT_EQ(lever(), 14);
    harness->advance(500);
    EXPECT_EQ(lever(), 14);
    press();
    release();  // at 14: nothing moves
    harness->advance(100);
    EXPECT_EQ(lever(), 14);
    EXPECT_FALSE(puzzle()->isDoorFalling().falling);
    leaveScreen();

    // A later visit shows the propped lever, the ladder and the door up.
    enterAt(139);
    settle();
    EXPECT_EQ(lever(), 14);
    EXPECT_EQ(door(), 26);
    EXPECT_DOUBLE_EQ(objectById(view(), "scene139_ladder")->alpha, 1);
    leaveScreen();

    // Lever first: the ladder dropped while the door is up and the lever springs back.
    writeNewGame();
    enter({{"sewer_ladder", "yes"}});
    pushToTop();
    harness->advance(750);
    release();
    harness->advance(100);
    dropLadder();
    EXPECT_EQ(state("sewer_slidedoor"), "open");
    EXPECT_EQ(lever(), 14);
    harness->advance(2000);
    EXPECT_EQ(lever(), 14);
    EXPECT_EQ(door(), 26);
    EXPECT_FALSE(puzzle()->isDoorFalling().falling);
}

TEST_F(SewerLeverPuzzleTest, ALadderDroppedWhileTheDoorMovesTakesEffectWhenTheDoorIsHighEnough) {
    // Dropped as the door falls: it finishes its fall, and the lever pushed up opens it.
    enter({{"sewer_ladder", "yes"}});
    pushToTop();
    harness->advance(750);
    release();
    harness->advance(600 + 90);
    dropLadder();
    EXPECT_EQ(state("sewer_slidedoor"), "closed");
    harness->advance(750);
    EXPECT_EQ(door(), 1);
    EXPECT_EQ(lever(), 14);
    pushToTop();
    EXPECT_EQ(state("sewer_slidedoor"), "open");
    leaveScreen();

    // Dropped as the door still rises low: the door is open once it gets near the top.
    writeNewGame();
    enter({{"sewer_ladder", "yes"}});
    pushToTop();
    harness->advance(300);
    dropLadder();
    release();
    EXPECT_EQ(state("sewer_slidedoor"), "closed");
    harness->advance(30 * 24 - 300 - 10);
    EXPECT_EQ(state("sewer_slidedoor"), "closed");
    harness->advance(20);  // frame 25
    EXPECT_EQ(state("sewer_slidedoor"), "open");
    harness->advance(2000);
    EXPECT_EQ(door(), 26);
    EXPECT_EQ(lever(), 14);
}

TEST_F(SewerLeverPuzzleTest, ThePassageReplaysTheDoorAsTheLeverRoomLeftIt) {
    struct Case {
        const char* name;
        const char* ladder;
        std::function<void()> play;
        bool plays;
        int from;  // the first frame 140 plays (26 when it shows the door still)
    };
    const Case cases[] = {
        {"door shut", "yes", [] {}, false, 26},
        {"door up, lever held at the top", "yes",
         [this] {
             pushToTop();
             harness->advance(750);
         },
         true, 26},
        {"door falling", "yes",
         [this] {
             pushToTop();
             harness->advance(750);
             release();
             harness->advance(600 + 30 * 8);  // 18 shown, 17 next
         },
         true, 17},
        {"door propped", "yes",
         [this] {
             dropLadder();
             pushToTop();
             harness->advance(750);
             release();
         },
         false, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter({{"sewer_ladder", c.ladder}});
        c.play();
        const auto lever = puzzle();
        const auto before = lever->isDoorFalling();
        move(139, 140);
        auto sprite = screenview::locationGroup(140)->fields.object<engine::Sprite>("scene140_door_anim");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->sequences[0].frames.front(), c.from);
        EXPECT_EQ(sprite->isPlaying(), c.plays);
        harness->advance(1000);  // the lever room's view is gone; its door stays where it was left
        EXPECT_TRUE(lever->view()->isRemoved());
        EXPECT_EQ(lever->isDoorFalling().falling, before.falling);
        EXPECT_EQ(lever->isDoorFalling().frame, before.frame);
        leaveScreen();
    }
}

TEST_F(SewerLeverPuzzleTest, TheDoorIsOpenOnlyRaisedToFrame25NotFallingAndPropped) {
    struct Case {
        const char* name;
        const char* ladder;
        std::function<void()> play;
        const char* door;
    };
    const Case cases[] = {
        {"propped, the lever pushed to the top", "placed", [this] { pushToTop(); }, "open"},
        {"propped, the lever pushed to frame 25", "placed",
         [this] {
             press();
             moveTo(-32.5);
         },
         "open"},
        {"propped, the lever pushed to frame 24", "placed",
         [this] {
             press();
             moveTo(-31.5);
         },
         "closed"},
        {"propped, the lever pressed and let go", "placed",
         [this] {
             press();
             release();
         },
         "closed"},
        {"raised and held at the top without the ladder", "yes",
         [this] {
             pushToTop();
             harness->advance(750);
         },
         "closed"},
        {"the ladder dropped with the door up as the lever springs back", "yes",
         [this] {
             pushToTop();
             harness->advance(750);
             release();
             harness->advance(100);
             dropLadder();
         },
         "open"},
        {"the ladder dropped as the door begins to fall", "yes",
         [this] {
             pushToTop();
             harness->advance(750);
             release();
             harness->advance(600);  // the lever at frame 2: the door has just started down from 26
             dropLadder();
         },
         "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter({{"sewer_ladder", c.ladder}});
        c.play();
        harness->advance(2000);
        EXPECT_EQ(state("sewer_slidedoor"), c.door);
        leaveScreen();
    }
}

}  // namespace
