// Location 2's hatch: the panel on its track, the box that opens above its line, one item a tap, and
// "trainhatch" written on leaving and put back onto the track at the next visit.
#include <cmath>
#include <optional>
#include <utility>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

class FirstAidTest : public LocationsTest {
protected:
    FirstAidTest() {
        stopEngine();
        for (const char* s : {"MetalLatchStart", "MetalTackleBox", "PickUpBag2", "PickUpGeneral"})
            addAsset(std::string("sounds/") + s + ".mp3");
        startEngine(config());
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(2, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(2)->view(); }
    engine::ObjectRef lid() { return objectById(view(), "scene2_lid"); }
    engine::Point closedEnd() { return playAreaPoint(0.3022, 0.03515); }
    engine::Point openEnd() { return playAreaPoint(0.291769, -0.74097); }
    // The track at t (0 closed, 1 open), as a stored corner; the layout is learnt from a first visit.
    std::string corner(double t) {
        if (!track_) {
            enter();
            track_ = {closedEnd(), openEnd()};
            leaveScreen();
            writeNewGame();
        }
        const auto [a, b] = *track_;
        return std::to_string(std::lround(a.x + t * (b.x - a.x))) + "_" +
               std::to_string(std::lround(a.y + t * (b.y - a.y)));
    }
    void tapAt(double fx, double fy) {
        const auto p = playAreaPoint(fx, fy);
        harness->tap(p.x, p.y);
        freeEffectChannels();
    }
    // Distance of the lid's corner from the track's line.
    double offTrack() {
        const auto a = closedEnd(), b = openEnd();
        const double dx = b.x - a.x, dy = b.y - a.y;
        return std::abs((lid()->x - a.x) * dy - (lid()->y - a.y) * dx) / std::hypot(dx, dy);
    }
    std::optional<std::pair<engine::Point, engine::Point>> track_;
};

TEST_F(FirstAidTest, ANewGameShowsTheClosedPanelAndLeavingStoresItsCornerRoundedDown) {
    enter();
    EXPECT_NEAR(lid()->x, closedEnd().x, 1e-9);
    EXPECT_NEAR(lid()->y, closedEnd().y, 1e-9);
    EXPECT_EQ(objectById(view(), "scene2_base_off")->alpha, 1);  // faded in; the lit copy flickers
    EXPECT_EQ(objectById(view(), "scene2_bandage"), nullptr);
    lid()->x = 12.7;
    lid()->y = -3.2;
    move(2, 1);
    EXPECT_EQ(state("trainhatch"), "12_-4");
    EXPECT_EQ(fileCopy().value("trainhatch", ""), "12_-4");  // autosave stays on
}

TEST_F(FirstAidTest, DraggingKeepsThePanelOnItsTrackAndStopsAtItsEnds) {
    struct Case {
        const char* name;
        double dx, dy;  // finger motion, play-area fractions
        enum { AtClosed, AtOpen, Between } where;
    };
    const Case cases[] = {
        {"down past the closed end", 0, 0.3, Case::AtClosed},
        {"far up past the open end", 0.05, -1.5, Case::AtOpen},
        {"sideways and a little up", 0.2, -0.3, Case::Between},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        enter();
        const auto latches = played("MetalLatchStart");
        const auto from = playAreaPoint(0.7, 0.9);
        const auto to = playAreaPoint(0.7 + c.dx, 0.9 + c.dy);
        harness->drag(from, to, 30);
        EXPECT_EQ(played("MetalLatchStart"), latches + 1);
        const double y = lid()->y;
        if (c.where == Case::AtClosed) {
            EXPECT_NEAR(y, closedEnd().y, 1e-6);
        } else if (c.where == Case::AtOpen) {
            EXPECT_NEAR(y, openEnd().y, 1e-6);
        } else {
            EXPECT_LT(y, closedEnd().y);
            EXPECT_GT(y, openEnd().y);
            EXPECT_LT(offTrack(), 1e-6);
        }
        EXPECT_TRUE(engine::stage().multitouch());
        leaveScreen();
        freeEffectChannels();
    }
}

TEST_F(FirstAidTest, TheBoxOpensAboveItsLineAndEachItemHasItsOwnHeight) {
    struct Case {
        double t;  // the panel's place on the track
        bool opens, bandage, saw;
    };
    // The lines: bandage at -0.45097, box and saw at -0.65097 of the play area (the track's open
    // end is -0.74097, its closed end 0.03515).
    const auto along = [](double f) { return (0.03515 - f) / (0.03515 + 0.74097); };
    const Case cases[] = {
        {0, false, false, false},
        {along(-0.5), false, true, false},
        {along(-0.7), true, true, true},
        {1, true, true, true},
        // The whole layout units next to each line (the kept corner is whole units), on a play area
        // 500 high: just short of it and just past it.
        {along(-0.45), false, false, false},
        {along(-0.452), false, true, false},
        {along(-0.65), false, true, false},
        {along(-0.652), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        writeNewGame();
        const auto opened = played("MetalTackleBox");
        enter({{"trainhatch", corner(c.t)}});
        tapAt(0.40, 0.5);  // the box hot spot (the saw's too)
        EXPECT_EQ(state("firstaid"), c.opens ? "open" : "closed");
        EXPECT_EQ(played("MetalTackleBox"), opened + (c.opens ? 1 : 0));
        leaveScreen();
        // Open, then each item alone.
        enter({{"firstaid", "open"}, {"trainhatch", corner(c.t)}});
        tapAt(0.58, 0.75);  // bandage only
        EXPECT_EQ(state("bandage"), c.bandage ? "yes" : "no");
        harness->advance(300);  // past the pick-up guard
        tapAt(0.40, 0.5);  // saw only
        EXPECT_EQ(state("handsaw"), c.saw ? "yes" : "no");
        EXPECT_EQ(objectById(view(), "scene2_bonesaw") == nullptr, c.saw);
        leaveScreen();
        freeEffectChannels();
    }
}

TEST_F(FirstAidTest, OneTapTakesOneItemWhereBothLie) {
    enter({{"firstaid", "open"}, {"trainhatch", corner(1)}});
    tapAt(0.52, 0.75);
    EXPECT_EQ(state("handsaw"), "yes");
    EXPECT_EQ(state("bandage"), "no");
    harness->advance(200);
    tapAt(0.52, 0.75);  // within 250 ms: nothing
    EXPECT_EQ(state("bandage"), "no");
    harness->advance(60);
    tapAt(0.52, 0.75);
    EXPECT_EQ(state("bandage"), "yes");
    EXPECT_EQ(played("PickUpGeneral"), 1u);
    EXPECT_EQ(played("PickUpBag2"), 1u);
}

TEST_F(FirstAidTest, AStoredCornerIsPutBackOntoTheTrack) {
    struct Case {
        const char* stored;
        enum { AtClosed, AtOpen } where;
    };
    const Case cases[] = {
        {"5000_-5000", Case::AtOpen},  // from another layout: beyond the open end
        {"-300_900", Case::AtClosed},
        {"abc", Case::AtClosed},
        {"nan_nan", Case::AtClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeNewGame();
        enter({{"trainhatch", c.stored}});
        const auto end = c.where == Case::AtOpen ? openEnd() : closedEnd();
        EXPECT_NEAR(lid()->x, end.x, 1e-6);
        EXPECT_NEAR(lid()->y, end.y, 1e-6);
        leaveScreen();
    }
}

}  // namespace
