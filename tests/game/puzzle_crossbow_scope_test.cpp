// Location 212's crossbow scope: the satchel sections the key calls for, panning them with the picture,
// the rope zone's hit bands, the falling sections, and the crossbow's re-arming after every shot.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

constexpr double W = 800, H = 500;  // the default window's layout (aspect 1.6)
const engine::Point kAim{W / 2, H / 2};

class CrossbowScopeTest : public LocationsTest {
protected:
    CrossbowScopeTest() {
        stopEngine();
        for (const char* s : {"ArrowFiring", "CrossbowReload"}) addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(212, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(212)->view(); }
    engine::ObjectRef part(const std::string& id) { return objectById(view(), id); }
    engine::ObjectRef zone() { return part("intersection_rect"); }
    // Pans the view so that the content point p comes under the crosshair (the finger is lifted slowly,
    // so the drag never counts as a tap on the fire button).
    void aimAt(engine::Point p) {
        harness->touch(0, engine::Phase::Began, kAim.x, kAim.y);
        harness->touch(0, engine::Phase::Moved, kAim.x + kAim.x - p.x, kAim.y + kAim.y - p.y);
        harness->advance(700);
        harness->touch(0, engine::Phase::Ended, kAim.x + kAim.x - p.x, kAim.y + kAim.y - p.y);
    }
    // The point a share `along` down the middle of the rope zone.
    engine::Point ropePoint(double along) {
        const auto z = zone();
        return z->localToContent({0, (along - 0.5) * z->height});
    }
    void fire() {
        harness->tap(kAim.x, kAim.y);
        freeEffectChannels();
    }
};

TEST_F(CrossbowScopeTest, TheSatchelShowsTheSectionsStillHanging) {
    const std::pair<const char*, int> cases[] = {{"up", 4}, {"3", 3}, {"2", 2}, {"1", 1}, {"junk", 4}};
    for (const auto& [satchel, hanging] : cases) {
        SCOPED_TRACE(satchel);
        writeNewGame();
        enter({{"satchel", satchel}});
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(part("section" + std::to_string(n)) != nullptr, n <= hanging) << n;
        EXPECT_TRUE(zone());
        EXPECT_EQ(zone()->rotation, -4);
        leaveScreen();
    }
}

TEST_F(CrossbowScopeTest, TheLowerTheHitTheMoreOfTheSatchelStaysUp) {
    struct Case {
        double along;  // of the rope zone, from its top edge
        const char* satchel;
        int falls;  // the lowest sections, falling
    };
    const Case cases[] = {{0.1, "1", 3}, {0.45, "2", 2}, {0.8, "3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        writeNewGame();
        enter();
        const auto picture = part("scene212_base"), section1 = part("section1");
        const engine::Point p0{picture->x, picture->y}, s0{section1->x, section1->y},
            z0{zone()->x, zone()->y};
        aimAt(ropePoint(c.along));
        // The picture, the sections and the zone pan together.
        const double dx = picture->x - p0.x, dy = picture->y - p0.y;
        EXPECT_NE(dx, 0);
        EXPECT_NEAR(section1->x - s0.x, dx, 1e-9);
        EXPECT_NEAR(section1->y - s0.y, dy, 1e-9);
        EXPECT_NEAR(zone()->x - z0.x, dx, 1e-9);
        EXPECT_NEAR(zone()->y - z0.y, dy, 1e-9);
        const auto before = part("section4")->y;
        fire();
        EXPECT_EQ(state("satchel"), c.satchel);
        harness->advance(499);
        EXPECT_EQ(part("section4")->y, before);
        harness->advance(1000);
        EXPECT_GT(part("section4")->y, before);
        harness->advance(1100);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(part("section" + std::to_string(n)) == nullptr, n > 4 - c.falls) << n;
        EXPECT_EQ(played("CrossbowReload"), 0u);  // no sound marks a hit
        leaveScreen();
    }
}

TEST_F(CrossbowScopeTest, TheBandsMeetAtTheirEdges) {
    // A plain upright zone 200 high, its centre `y` below the aim point, so that the aim lies exactly
    // (100 - y) / 200 down it.
    struct Case {
        double y;
        const char* satchel;
    };
    const Case cases[] = {{40, "1"},  {38, "2"},    {-10, "2"}, {-12, "3"},
                          {-99, "3"}, {-100, "up"}, {100, "up"}};
    for (const Case& c : cases) {
        SCOPED_TRACE((100 - c.y) / 200);
        writeNewGame();
        enter();
        const auto z = zone();
        z->rotation = 0;
        z->width = 20;
        z->height = 200;
        z->x = 0;
        z->y = c.y;
        fire();
        EXPECT_EQ(state("satchel"), c.satchel);
        leaveScreen();
    }
}

TEST_F(CrossbowScopeTest, AShotReArmsAfterItsFlightAndAMissReloads) {
    enter();
    const auto arrow = part("arrow");
    const double restY = arrow->y, width = arrow->width;
    EXPECT_NEAR(restY, screenview::playAreaPoint(0.5, 1.2).y, 1e-9);
    aimAt({kAim.x + 300, kAim.y});  // beside the rope
    fire();
    EXPECT_EQ(played("ArrowFiring"), 1u);
    harness->advance(170);
    EXPECT_NEAR(arrow->y, screenview::playAreaPoint(0.5, 0.5).y, 1e-9);
    EXPECT_NEAR(arrow->width, 0.2 * width, 1e-9);
    EXPECT_NEAR(arrow->alpha, 0.65, 1e-9);
    harness->advance(510);
    EXPECT_EQ(arrow->y, restY);  // back at rest once it has fallen away
    EXPECT_EQ(arrow->alpha, 1);
    EXPECT_EQ(played("CrossbowReload"), 0u);
    harness->advance(20);
    EXPECT_EQ(played("CrossbowReload"), 1u);
    fire();  // still re-arming
    harness->advance(3169 - 700);
    fire();
    EXPECT_EQ(played("ArrowFiring"), 1u);
    harness->advance(2);
    fire();
    EXPECT_EQ(played("ArrowFiring"), 2u);
    EXPECT_EQ(state("satchel"), "up");

    // After a hit every tap only says that the bag fell.
    harness->advance(3200);
    aimAt(ropePoint(0.5));
    fire();
    EXPECT_EQ(state("satchel"), "2");
    harness->advance(3200);
    fire();
    EXPECT_EQ(played("ArrowFiring"), 3u);
    EXPECT_NE(mainText().find("The bag already fell"), std::string::npos);
}

TEST_F(CrossbowScopeTest, TheViewOpensAtTheSamePlaceAndStopsAtItsBounds) {
    enter();
    const auto picture = part("scene212_base");
    const double right = 2.5 * W - (W - 2);
    harness->touch(0, engine::Phase::Began, 300, 200);
    harness->touch(0, engine::Phase::Moved, 300 + right - W / 2 + 1, 230);  // one past the bound
    harness->touch(0, engine::Phase::Ended, 300 + right - W / 2 + 1, 230);
    EXPECT_EQ(picture->x, W / 2);
    EXPECT_EQ(picture->y, H / 2 + 30);
    move(212, 197);
    harness->advance(600);
    move(197, 212);
    harness->advance(600);
    EXPECT_EQ(part("scene212_base")->x, W / 2);
    EXPECT_EQ(part("scene212_base")->y, H / 2);
}

TEST_F(CrossbowScopeTest, AShotCutsTheRopeOnlyInsideItsZone) {
    struct Case {
        double across;  // of the zone's half width, from its middle line
        double along;   // of the zone, from its top edge
        const char* satchel;
    };
    // On the turned zone as the view shows it: just inside and just outside each of its edges, and
    // on each side of the bands' edges.
    const Case cases[] = {
        {0.9, 0.45, "2"}, {1.1, 0.45, "up"}, {-0.9, 0.45, "2"}, {-1.1, 0.45, "up"},
        {0, 0.01, "1"},   {0, -0.01, "up"},  {0, 0.99, "3"},    {0, 1.01, "up"},
        {0, 0.29, "1"},   {0, 0.31, "2"},    {0, 0.54, "2"},    {0, 0.56, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.across) + " across, " + std::to_string(c.along) + " along");
        writeNewGame();
        enter();
        const auto z = zone();
        aimAt(z->localToContent({c.across * z->width / 2, (c.along - 0.5) * z->height}));
        fire();
        EXPECT_EQ(state("satchel"), c.satchel);
        EXPECT_EQ(played("ArrowFiring"), 1u);
        leaveScreen();
        harness->audioCalls.clear();
    }
}

}  // namespace
