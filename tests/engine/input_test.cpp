// Touch and tap dispatch: hit order, fall-through, visibility rules, focus, multitouch, tap synthesis.
#include <gtest/gtest.h>

#include "engine/core_fixture.hpp"

using namespace engine;

namespace {
// These tests send synthetic touches to the shared stage and compare what the listeners logged
// with the expected order. The stage turns a Began and Ended pair into a tap and offers it to the
// objects under the point, topmost first, until a listener returns true. The tap tests mostly log
// into taps, which keeps growing within a test and has to be cleared between steps; the raw touch
// tests use local logs or counters. Objects created later lie above earlier ones, so the order of
// creation decides who hears a touch first.
class InputTest : public CoreTest {
protected:
    // Both touches share one point, and no virtual time passes between them, so the pair stays
    // within the tap limits for distance and hold time.
    static void tapAt(double x, double y) {
        stage().touch(0, Phase::Began, x, y);
        stage().touch(0, Phase::Ended, x, y);
    }
    // A rectangle that records taps under `name` and answers `consume`.
    Ref<Rect> tapper(const GroupRef& parent, const std::string& name, bool consume, double x = 100,
                     double y = 100, double size = 50) {
        // The position is the centre of the rectangle: with the defaults it covers 75 to 125 on
        // both axes.
        auto r = newRect(parent, x, y, size, size);
        r->onTap(
            [this, name, consume](const TapEvent& e) {
                // The name is logged before the answer is given, so a listener that lets the tap
                // fall through still shows up in taps.
                taps.push_back(name);
                EXPECT_EQ(e.target->id, name);
                return consume;
            },
            name);
        // Setting the id after registering the listener is fine, because the listener reads it
        // only when a tap arrives.
        r->id = name;
        return r;
    }
    std::vector<std::string> taps;
};
}  // namespace

// The picture lies between "middle" and "top", so the tap has to pass both a listener that answers
// false and an object without any listener before it reaches "bottom".
TEST_F(InputTest, TapReachesTheTopmostListenerAndFallsThroughOnFalse) {
    tapper(nullptr, "bottom", true);
    tapper(nullptr, "middle", false);
    auto picture = newRect(nullptr, 100, 100, 300, 300);  // no listener: never stops a tap
    (void)picture;
    tapper(nullptr, "top", false);
    tapAt(100, 100);
    EXPECT_EQ(taps, (std::vector<std::string>{"top", "middle", "bottom"}));

    taps.clear();
    // This point is outside all four rectangles; even the picture ends at 250.
    tapAt(500, 400);
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, TheHitListIsTakenBeforeDispatchAndRemovedObjectsAreSkipped) {
    auto location = newGroup();
    auto below = tapper(location, "below", true);
    // The top hot spot moves on: it removes this location and builds the next one under the finger.
    auto mover = newRect(location, 100, 100, 50, 50);
    GroupRef next;
    // The listener captures locals by reference, which works because both taps happen before the
    // test function returns.
    mover->onTap([&](const TapEvent&) {
        taps.push_back("move");
        // This removes the parent of the very object whose listener is running, and "below" along
        // with it, although "below" is already in the hit list.
        location->removeSelf();
        next = newGroup();
        tapper(next, "next", true);
        // The answer must be false here. With true the dispatch would stop at the mover, and
        // neither the skipping of "below" nor the absence of "next" would be tested.
        return false;
    });
    tapAt(100, 100);
    EXPECT_EQ(taps, std::vector<std::string>{"move"});
    EXPECT_TRUE(below->isRemoved());
    taps.clear();
    // A second tap builds a new hit list, and this one contains the object made during the first
    // tap.
    tapAt(100, 100);
    EXPECT_EQ(taps, std::vector<std::string>{"next"});
}

// An object's own alpha of 0 or hidden state blocks taps unless it is hit-testable. That flag does
// not override an ancestor: a hidden or alpha-0 group blocks everything in it. Only an alpha of
// exactly 0 is tested as blocking, as the group at 0.01 still lets the tap in.
TEST_F(InputTest, VisibilityAndHitTestableDecideWhoTakesATap) {
    struct Case {
        const char* what;
        double alpha;
        bool visible, hitTestable;
        double groupAlpha;
        bool groupVisible;
        bool takes;
    };
    const Case cases[] = {
        {"plain", 1, true, false, 1, true, true},
        {"alpha 0", 0, true, false, 1, true, false},
        {"hidden", 1, false, false, 1, true, false},
        {"alpha 0, hit-testable", 0, true, true, 1, true, true},
        {"hidden, hit-testable", 1, false, true, 1, true, true},
        {"hit-testable in an alpha-0 group", 0, true, true, 0, true, false},
        {"hit-testable in a hidden group", 1, true, true, 1, false, false},
        {"plain in a faint group", 1, true, false, 0.01, true, true},
    };
    for (const Case& c : cases) {
        // Each case needs an empty stage. The visible spot of the first case would otherwise still
        // take the taps of the following ones.
        internal::resetCore(800, 500);
        taps.clear();
        auto g = newGroup();
        g->alpha = c.groupAlpha;
        g->isVisible = c.groupVisible;
        auto r = tapper(g, "spot", true);
        r->alpha = c.alpha;
        r->isVisible = c.visible;
        r->isHitTestable = c.hitTestable;
        tapAt(100, 100);
        EXPECT_EQ(!taps.empty(), c.takes) << c.what;
        // The lookup by name shares its expected column with the tap, so both must apply the same
        // visibility rules.
        EXPECT_EQ(!stage().findByHandler("spot").empty(), c.takes) << c.what;
    }
}

TEST_F(InputTest, HitsFollowRotationScaleShapesAndContainerClips) {
    struct Case {
        const char* what;
        double x, y;
        bool hit;
    };
    // A 100 x 20 bar at (400, 100) turned 90 degrees: it stands upright, 20 wide and 100 tall.
    auto bar = tapper(nullptr, "bar", true, 400, 100, 0);
    // The size of 0 passed above is only a placeholder until the real width and height are set
    // here.
    bar->width = 100;
    bar->height = 20;
    // The turn is around the centre, giving x from 390 to 410 and y from 50 to 150. The point
    // (440, 100) would hit the unturned bar and (400, 140) would miss it, so these cases fail if
    // rotation is ignored.
    bar->rotation = 90;
    // A 20 x 20 square scaled 3 x 1 inside a group moved by (0, 200) and scaled by 2.
    auto g = newGroup();
    g->y = 200;
    g->xScale = g->yScale = 2;
    auto wide = tapper(g, "wide", true, 50, 0, 20);
    // The centre (50, 0) lands at (100, 200) on the stage. The width is 20 * 3 * 2 = 120, so x
    // runs from 40 to 160, and the height is 20 * 2 = 40, so y runs from 180 to 220. The cases
    // probe both edges from two sides.
    wide->xScale = 3;
    auto circle = newCircle(nullptr, 600, 100, 40);
    // The radius is 40. The point (637, 137) is inside the bounding box but about 52 from the
    // centre, while (600, 139) is 39 away and hits.
    circle->onTap([this](const TapEvent&) {
        taps.push_back("circle");
        return true;
    });
    // A right triangle with its corner at the top left of its box.
    auto tri = newPolygon(nullptr, 650, 350, {{0, 0}, {100, 0}, {0, 100}});
    // The box is centred on (650, 350) and starts at (600, 300). The point (610, 310) is (10, 10)
    // in the polygon's own coordinates and inside; (690, 390) is (90, 90), beyond the slanted side
    // where x + y = 100.
    tri->onTap([this](const TapEvent&) {
        taps.push_back("triangle");
        return true;
    });
    // A 100 x 100 container at (200, 400) over a much larger child.
    auto box = newContainer(nullptr, 100, 100);
    box->x = 200;
    box->y = 400;
    // The point (300, 300) lies on the child but outside the container's box, so only the clip can
    // keep the tap away.
    tapper(box, "clipped", true, 0, 0, 400);

    const Case cases[] = {
        {"bar, inside upright", 400, 140, true},
        {"bar, beside it", 440, 100, false},
        {"bar, just in", 409, 60, true},
        {"bar, just out", 411, 100, false},
        {"wide, far right", 158, 200, true},
        {"wide, beyond", 162, 200, false},
        {"wide, top edge", 100, 181, true},
        {"wide, above", 100, 178, false},
        {"circle, centre", 600, 100, true},
        {"circle, box corner", 637, 137, false},
        {"circle, rim", 600, 139, true},
        {"triangle, near corner", 610, 310, true},
        {"triangle, box but off", 690, 390, false},
        {"clipped, inside", 240, 440, true},
        {"clipped, outside", 300, 300, false},
    };
    const std::map<std::string, std::string> owner{{"bar", "bar"},
                                                   {"wide", "wide"},
                                                   {"circle", "circle"},
                                                   {"triangle", "triangle"},
                                                   {"clipped", "clipped"}};
    for (const Case& c : cases) {
        taps.clear();
        tapAt(c.x, c.y);
        // The text before the comma names the object, so "bar, just in" gives "bar". A new case
        // needs a prefix that is a key of owner, since at() throws for an unknown one.
        const std::string who = std::string(c.what).substr(0, std::string(c.what).find(','));
        // A hit means the log holds exactly this one name.
        EXPECT_EQ(taps == std::vector<std::string>{owner.at(who)}, c.hit) << c.what;
    }
}

TEST_F(InputTest, AGroupListenerHearsTapsThroughItsChildrenAfterThem) {
    auto g = newGroup();
    // The target is the object that owns the listener, here the group, even though the tap landed
    // on its child.
    g->onTap([this](const TapEvent& e) {
        taps.push_back("group:" + e.target->id);
        return true;
    });
    // The child answers false so that the tap goes on to the group; true would end it at the
    // child.
    tapper(g, "child", false);
    auto hidden = newRect(g, 300, 300, 50, 50);  // a hidden child does not make the group hit
    hidden->isVisible = false;
    g->id = "g";
    tapAt(100, 100);
    // Only the hidden child lies here, so this tap adds nothing to the log.
    tapAt(300, 300);
    EXPECT_EQ(taps, (std::vector<std::string>{"child", "group:g"}));
}

TEST_F(InputTest, FocusSendsAFingersLaterEventsToOneObject) {
    std::vector<std::string> seen;
    auto dragged = newRect(nullptr, 100, 100, 50, 50);
    dragged->onTouch([&](const TouchEvent& e) {
        // The phase is logged as a number: 0 for Began, 1 for Moved and 2 for Ended, as the
        // expected strings show.
        seen.push_back("piece" + std::to_string(int(e.phase)) + "@" + std::to_string(int(e.x)));
        // The hit list is topmost first, so front() is the piece itself. The list cannot be empty
        // here, because the piece was just hit at this point.
        if (e.phase == Phase::Began) stage().setFocus(stage().hitList({e.x, e.y}).front(), e.id);
        // A null object gives up the focus of this finger, which is why focus(0) is null after the
        // touch.
        if (e.phase == Phase::Ended) stage().setFocus(nullptr, e.id);
        return true;
    });
    auto other = newRect(nullptr, 400, 100, 50, 50);
    other->onTouch([&](const TouchEvent& e) {
        seen.push_back("other" + std::to_string(int(e.phase)));
        return true;
    });
    stage().touch(0, Phase::Began, 100, 100);
    stage().touch(0, Phase::Moved, 400, 100);  // over the other object: still the piece's
    stage().touch(0, Phase::Ended, 400, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"piece0@100", "piece1@400", "piece2@400"}));
    EXPECT_EQ(stage().focus(0), nullptr);

    // Without focus each event goes to what lies under the finger.
    seen.clear();
    stage().touch(0, Phase::Began, 400, 100);
    stage().touch(0, Phase::Ended, 400, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"other0", "other2"}));
}

TEST_F(InputTest, RemovingTheFocusedObjectReleasesTheFinger) {
    int pieceEvents = 0, belowEvents = 0;
    // This larger rectangle is created first and so lies under the piece, ready to receive the
    // finger once the piece is gone.
    auto below = newRect(nullptr, 100, 100, 300, 300);
    below->onTouch([&](const TouchEvent&) {
        ++belowEvents;
        return true;
    });
    auto piece = newRect(nullptr, 100, 100, 50, 50);
    piece->onTouch([&](const TouchEvent& e) {
        ++pieceEvents;
        stage().setFocus(stage().hitList({e.x, e.y}).front(), e.id);
        return true;
    });
    stage().touch(3, Phase::Began, 100, 100);
    piece->removeSelf();
    EXPECT_EQ(stage().focus(3), nullptr);
    // The point would still be on the piece if it existed, so only its removal explains why the
    // event reaches the object below.
    stage().touch(3, Phase::Moved, 120, 120);
    EXPECT_EQ(pieceEvents, 1);
    // The count is 1 and not 2, because the piece consumed the Began event.
    EXPECT_EQ(belowEvents, 1);
}

TEST_F(InputTest, MultitouchOffIgnoresASecondFinger) {
    std::vector<int> fingers;
    auto r = newRect(nullptr, 100, 100, 200, 200);
    r->onTouch([&](const TouchEvent& e) {
        fingers.push_back(e.id);
        return true;
    });
    stage().touch(0, Phase::Began, 100, 100);
    // Finger 0 is still down, so the whole touch of finger 1 is dropped, including its Moved and
    // Ended. Only the two events of finger 0 are logged.
    stage().touch(1, Phase::Began, 110, 110);
    stage().touch(1, Phase::Moved, 120, 120);
    stage().touch(1, Phase::Ended, 120, 120);
    stage().touch(0, Phase::Ended, 100, 100);
    EXPECT_EQ(fingers, (std::vector<int>{0, 0}));

    fingers.clear();
    stage().setMultitouch(true);
    stage().touch(0, Phase::Began, 100, 100);
    stage().touch(1, Phase::Began, 110, 110);
    EXPECT_EQ(stage().fingersDown(), 2u);
    stage().touch(1, Phase::Ended, 110, 110);
    stage().touch(0, Phase::Ended, 100, 100);
    EXPECT_EQ(fingers, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(InputTest, TapsAreMadeOnlyAfterShortBarelyMovedTouches) {
    struct Case {
        const char* what;
        double moveBy, holdMs;
        Phase end;
        bool back;  // moves away and returns before lifting
        bool taps;
    };
    // The limits come from Stage, so the cases keep testing both sides of them if the constants
    // change.
    const double m = Stage::kTapMaxMove, t = Stage::kTapMaxMs;
    const Case cases[] = {
        {"still and quick", 0, 0, Phase::Ended, false, true},
        {"small wobble", m - 1, t - 1, Phase::Ended, false, true},
        {"moved too far", m + 1, 0, Phase::Ended, false, false},
        {"held too long", 0, t + 1, Phase::Ended, false, false},
        {"went away and came back", m * 3, 0, Phase::Ended, true, false},
        {"cancelled", 0, 0, Phase::Cancelled, false, false},
    };
    auto r = tapper(nullptr, "spot", true, 200, 200, 200);
    for (const Case& c : cases) {
        taps.clear();
        stage().touch(0, Phase::Began, 200, 200);
        // The hold is measured on the virtual clock, so no real waiting is needed.
        advance(c.holdMs);
        // The Moved event carries the largest distance. In the case that returns, the finger lifts
        // where it began, yet the earlier excursion of three times the limit must still rule out
        // the tap.
        stage().touch(0, Phase::Moved, 200 + c.moveBy, 200);
        const double endX = c.back ? 200 : 200 + c.moveBy;
        stage().touch(0, c.end, endX, 200);
        EXPECT_EQ(!taps.empty(), c.taps) << c.what;
    }
}

TEST_F(InputTest, FindByHandlerListsNamedHotSpotsTopmostFirst) {
    auto a = tapper(nullptr, "scene5to6", true, 100, 100);
    auto g = newGroup();
    auto b = tapper(g, "scene5to6", true, 300, 100);
    // Invisible but hit-testable: the lookup must still list it, and first, because its group was
    // created after the first rectangle.
    b->alpha = 0;
    b->isHitTestable = true;
    auto hiddenGroup = newGroup();
    hiddenGroup->alpha = 0;
    // The alpha-0 group keeps this third spot out of the result, so two are found and not three.
    tapper(hiddenGroup, "scene5to6", true);
    auto found = stage().findByHandler("scene5to6");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], b);
    EXPECT_EQ(found[1], a);
    EXPECT_TRUE(stage().findByHandler("nothing").empty());
}

TEST_F(InputTest, AnOpenAlertTakesAllInput) {
    tapper(nullptr, "spot", true);
    alerts().show("Title", "Message", {"OK"}, [](const AlertEvent&) {});
    tapAt(100, 100);
    EXPECT_TRUE(taps.empty());
    // Answering closes the alert, after which the same tap gets through.
    alerts().answer(1);
    tapAt(100, 100);
    EXPECT_EQ(taps, std::vector<std::string>{"spot"});

    // A finger lifted while an alert was open does not stay down and block the next one.
    taps.clear();
    stage().touch(7, Phase::Began, 100, 100);
    alerts().show("Title", "Message", {"OK"}, [](const AlertEvent&) {});
    // The alert keeps this event from the objects, but the stage must still note that finger 7 was
    // lifted. With multitouch off, a finger left down would make it ignore finger 8 below.
    stage().touch(7, Phase::Ended, 100, 100);
    alerts().answer(1);
    EXPECT_EQ(stage().fingersDown(), 0u);
    stage().touch(8, Phase::Began, 100, 100);
    stage().touch(8, Phase::Ended, 100, 100);
    // One entry only: the touch of finger 7 made no tap, the one of finger 8 did.
    EXPECT_EQ(taps, std::vector<std::string>{"spot"});
}
