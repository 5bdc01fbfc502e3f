// Location 113's binoculars view: the magnified picture in its clipping window, panned within its
// bounds with the plate overlay, the view kept across visits, and a kept view from another screen
// brought onto the bounds.
#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

constexpr double W = 800, H = 500;  // the default window's layout (aspect 1.6)
constexpr screenview::Box kPlateBox{0.58189, 1.61012, 0.58181, 1.59924};

class BinocularsTest : public LocationsTest {
protected:
    void enter(const StateList& states = {}) {
        enterAt(113, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(113)->view(); }
    engine::ObjectRef picture() { return objectById(view(), "scene113_base"); }
    engine::ObjectRef plate() { return objectById(view(), "scene113_text"); }
    engine::Point at(const engine::ObjectRef& o) { return {o->x, o->y}; }
    static void expectAt(const engine::ObjectRef& o, engine::Point p) {
        EXPECT_EQ(o->x, p.x);
        EXPECT_EQ(o->y, p.y);
    }
    // One finger pressed at `from` and moved by each step in turn, then lifted.
    void drag(engine::Point from, const std::vector<engine::Point>& steps) {
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        for (const auto& d : steps) {
            from = {from.x + d.x, from.y + d.y};
            harness->touch(0, engine::Phase::Moved, from.x, from.y);
            harness->advance(16);
        }
        harness->touch(0, engine::Phase::Ended, from.x, from.y);
    }
    void leave() {
        move(113, 112);
        harness->advance(600);
    }
};

TEST_F(BinocularsTest, ANewViewOpensAtTheWindowCornerWithThePlacedPlate) {
    enter();
    auto window = std::dynamic_pointer_cast<engine::Container>(picture()->parent()->shared_from_this());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->x, W / 2);
    EXPECT_EQ(window->y, H / 2);
    EXPECT_EQ(window->width, W - 2);
    EXPECT_EQ(window->height, H - 2);
    EXPECT_EQ(at(picture()).x, W / 2);  // window coordinates: the screen's bottom-right corner
    EXPECT_EQ(at(picture()).y, H / 2);
    EXPECT_NEAR(picture()->contentBounds().width(), 5 * W, 1e-9);
    EXPECT_EQ(picture()->alpha, 1);

    const auto b = screenview::playAreaRect(kPlateBox);
    EXPECT_NEAR(plate()->x, b.x + 5 * (b.x - W / 2) - 2 * b.width, 1e-9);
    EXPECT_NEAR(plate()->y, b.y + 5 * (b.y - H / 2) - 1.8 * b.height, 1e-9);
    EXPECT_NEAR(plate()->width, 5 * b.width, 1e-9);
    EXPECT_NEAR(plate()->height, 4.5 * b.height, 1e-9);
    EXPECT_EQ(plate()->anchorX, 0);
    EXPECT_EQ(plate()->anchorY, 0);
    // Outside the window nothing of the picture takes a touch.
    EXPECT_FALSE(picture()->hits({W - 0.5, H - 0.5}));
    EXPECT_TRUE(picture()->hits({W - 2, H - 2}));
}

TEST_F(BinocularsTest, PanningMovesPictureAndPlateAndStopsEachAxisAtItsBounds) {
    enter();
    const auto p0 = at(picture()), q0 = at(plate());
    drag({300, 200}, {{-50, 30}});
    EXPECT_EQ(at(picture()).x, p0.x - 50);
    EXPECT_EQ(at(picture()).y, p0.y + 30);
    EXPECT_EQ(at(plate()).x, q0.x - 50);
    EXPECT_EQ(at(plate()).y, q0.y + 30);
    EXPECT_TRUE(engine::stage().multitouch());

    // Right bound 2.5 W - (W - 2): a step that would reach it is dropped and lost; the other axis goes on.
    drag({300, 200}, {{900, 10}, {-100, 0}});
    EXPECT_EQ(at(picture()).x, p0.x - 50 - 100);
    EXPECT_EQ(at(picture()).y, p0.y + 40);

    // Pushed to each bound in small steps, the view stops between 0.1 and 0.95 of the picture.
    auto pushed = [&](engine::Point step) {
        drag({400, 250}, std::vector<engine::Point>(600, step));
        return at(picture());
    };
    const double fifthW = 5 * W, fifthH = 5 * H;
    auto left = pushed({5, 5});  // towards the top-left corner of the picture
    EXPECT_NEAR((-(W - 2) / 2 - (left.x - fifthW / 2)) / fifthW, 0.1, 0.002);
    EXPECT_NEAR((-(H - 2) / 2 - (left.y - fifthH / 2)) / fifthH, 0.1, 0.002);
    auto right = pushed({-5, -5});
    EXPECT_NEAR(((W - 2) / 2 - (right.x - fifthW / 2)) / fifthW, 0.95, 0.002);
    EXPECT_NEAR(((H - 2) / 2 - (right.y - fifthH / 2)) / fifthH, 0.95, 0.004);
    EXPECT_NEAR(at(plate()).x - at(picture()).x, q0.x - p0.x, 1e-9);  // the plate keeps its place on it
    EXPECT_NEAR(at(plate()).y - at(picture()).y, q0.y - p0.y, 1e-9);
}

TEST_F(BinocularsTest, LeavingKeepsTheViewAndBlocksTouchesDuringTheFade) {
    enter();
    drag({300, 200}, {{-120.25, 60.5}});
    const auto p = at(picture()), q = at(plate());
    const auto picture0 = picture(), plate0 = plate();
    move(113, 112);
    EXPECT_TRUE(puzzles::puzzle_transitioning);
    drag({300, 200}, {{-40, 0}});  // during the fade: nothing moves
    expectAt(picture0, p);
    harness->advance(400);
    EXPECT_EQ(plate0->alpha, 0);
    harness->advance(200);
    EXPECT_EQ(std::stod(state("binoimg_posx")), p.x);
    EXPECT_EQ(std::stod(state("binoimg_posy")), p.y);
    EXPECT_EQ(std::stod(state("platex_posx")), q.x);
    EXPECT_EQ(std::stod(state("platex_posy")), q.y);

    move(112, 113);
    harness->advance(600);
    EXPECT_FALSE(puzzles::puzzle_transitioning);
    expectAt(picture(), p);
    expectAt(plate(), q);
    drag({300, 200}, {{10, 0}});
    EXPECT_EQ(at(picture()).x, p.x + 10);
}

TEST_F(BinocularsTest, AViewKeptOnAnotherScreenIsBroughtOntoTheBoundsWithItsPlate) {
    const double right = 2.5 * W - (W - 2), top = -2.5 * H + H - (H - 2) / 4;
    enter(
        {{"binoimg_posx", "5000"}, {"binoimg_posy", "-3000"}, {"platex_posx", "100"}, {"platex_posy", "50"}});
    expectAt(picture(), {right, top});
    expectAt(plate(), {100 + right - 5000, 50 + top + 3000});
    drag({300, 200}, {{-10, 10}});  // and it pans back from there at once
    expectAt(picture(), {right - 10, top + 10});
    leaveScreen();

    // Unreadable keys read as a new game's; a key within the bounds is kept as it is.
    writeNewGame();
    enter({{"binoimg_posx", "abc"}, {"binoimg_posy", "120.5"}});
    expectAt(picture(), {W / 2, 120.5});
}

TEST_F(BinocularsTest, AStepReachingABoundIsDroppedAndOneJustShortOfItTaken) {
    // From the opening place (W/2, H/2), with the window (W - 2) x (H - 2) on a screen W x H.
    const double right = 2.5 * W - (W - 2), left = -2.5 * W + W - (W - 2) / 4;
    const double bottom = 2.5 * H - (H - 2), top = -2.5 * H + H - (H - 2) / 4;
    struct Case {
        const char* name;
        double dx, dy;
        bool xMoves, yMoves;
    };
    const Case cases[] = {
        {"just short of the right bound", right - W / 2 - 1, 10, true, true},
        {"onto the right bound", right - W / 2, 10, false, true},
        {"just short of the left bound", left - W / 2 + 1, 10, true, true},
        {"onto the left bound", left - W / 2, 10, false, true},
        {"just short of the lower bound", 10, bottom - H / 2 - 1, true, true},
        {"onto the lower bound", 10, bottom - H / 2, true, false},
        {"just short of the upper bound", 10, top - H / 2 + 1, true, true},
        {"onto the upper bound", 10, top - H / 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter();
        const auto p0 = at(picture()), q0 = at(plate());
        drag({300, 200}, {{c.dx, c.dy}});
        EXPECT_EQ(at(picture()).x, p0.x + (c.xMoves ? c.dx : 0));
        EXPECT_EQ(at(picture()).y, p0.y + (c.yMoves ? c.dy : 0));
        EXPECT_NEAR(at(plate()).x - at(picture()).x, q0.x - p0.x, 1e-9);
        EXPECT_NEAR(at(plate()).y - at(picture()).y, q0.y - p0.y, 1e-9);
        leaveScreen();
    }
}

}  // namespace
