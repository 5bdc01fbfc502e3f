// The positions, angles and poses puzzles keep across visits: a piece moved once as a player moves it,
// then visits that leave it alone, each of which must leave the stored texts as the first left them;
// and kept values at an edge, or damaged, over the same visits.
#include <cmath>
#include <numbers>
#include <string>

#include "locations_fixture.hpp"
#include "puzzles/scene254_puzzle.hpp"
#include "support/table_text.hpp"

namespace {

using namespace locations_testing;
using screenview::playAreaPoint;

constexpr int kVisits = 10;

enum class Gesture { Line, Turn, Magnet };

// A puzzle, the location a visit leaves to and comes back from, what its piece needs stored, the keys
// it keeps the piece in, and the player's move:
// - Line: one finger from the play-area point (a, b) moved by (c, d) play-area fractions;
// - Turn: one finger on the circle about the play-area point (a, b) of radius c play-area widths, from
//   d degrees on, turned by e degrees (clockwise on screen);
// - Magnet: the magnet dragged out of the bar onto the bar's grip and along its arc to a degrees.
struct Row {
    int location, elsewhere;
    const char* context;
    const char* keys;
    Gesture gesture;
    double a, b, c, d, e;
};

// Distances picked on the tests' 800 x 500 layout.
// clang-format off
constexpr Row kRows[] = {
    // The hatch panel pushed half-way up its track.
    {2,   1,   "",                "trainhatch",                      Gesture::Line,  0.7, 0.9, 0, -0.3, 0},
    // The maze card slid off the centre.
    {33,  30,  "mazecard=placed", "mazecardpos mazecardrot",         Gesture::Line,  0.5, 0.5, 0.1, 0.07, 0},
    // Grabbed left of the winch's centre and turned clockwise across the finger's seam: -340 degrees.
    {37,  36,  "",                "dialpos winchrot winch",          Gesture::Turn,  0.62637, 0.555088, 0.025, 175, 20},
    // The drawer pulled a tenth of a unit past the start of frame 22: the point kept, rounded down,
    // shows frame 21.
    {75,  78,  "drawer=unlocked", "drawerdrag drawerpos",            Gesture::Line,  0.4, 0.6, 0.017451, 0.256734, 0},
    {113, 112, "",                "platex_posx platex_posy binoimg_posx binoimg_posy",
                                                                     Gesture::Line,  0.5, 0.5, -0.1, -0.05, 0},
    // Knob 1 from its first detent to its third.
    {127, 126, "",                "sewerplate1 sewerplate2 sewerplate3 sewerplate4",
                                                                     Gesture::Turn,  0.49958, 0.49444, 0.25728, 17, 28},
    {173, 168, "act=2_1 season=winter paper1=0.25_0.05", "paper1 all_papers_good",
                                                                     Gesture::Line,  0.4635, 0.33, 0.1, 0.05, 0},
    // Grabbed a little below the handle and turned clockwise across the finger's seam: -185 degrees.
    {192, 190, "crank=placed",    "gondala_abspos gondala_rot gondala_pos",
                                                                     Gesture::Turn,  0.505806, 0.500934, 0.125, 8, 175},
    // Card 1 lies in its band; card 2, on top, is slid to just inside the end of its band and is kept
    // at the unit past it.
    {243, 219, "xraycard1=placed xraycard2=placed xraycard1pos=490", "xraycard1pos xraycard2pos xraycomplete",
                                                                     Gesture::Line,  0.5, 0.5, 0.218375, 0, 0},
    {254, 111, "",                "magnetlidangle",                  Gesture::Magnet, 10, 0, 0, 0, 0},
};
// clang-format on

class StoredPosesTest : public LocationsTest {
protected:
    // The stored texts of the keys, as "key=text" words.
    std::string stored(const char* keys) {
        std::string out;
        for (const auto& key : support::words(keys)) out += key + "=" + state(key) + " ";
        return out;
    }
    void play(const Row& r) {
        if (r.gesture == Gesture::Line) {
            const auto from = playAreaPoint(r.a, r.b), to = playAreaPoint(r.a + r.c, r.b + r.d);
            harness->drag(from, to, 10);
        } else if (r.gesture == Gesture::Turn) {
            turn(playAreaPoint(r.a, r.b), r.c * screenview::screen().layout.PW(), r.d, r.e);
        } else {
            magnetTo(r.a);
        }
        harness->advance(500);
        freeEffectChannels();
    }
    // In 5-degree steps.
    void turn(engine::Point centre, double radius, double from, double by) {
        auto at = [&](double degrees) {
            const double a = degrees * std::numbers::pi / 180;
            return engine::Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        };
        double a = from;
        harness->touch(0, engine::Phase::Began, at(a).x, at(a).y);
        for (int i = 0; i < static_cast<int>(std::abs(by) / 5); ++i) {
            a += by > 0 ? 5 : -5;
            harness->touch(0, engine::Phase::Moved, at(a).x, at(a).y);
            harness->advance(16);
        }
        harness->touch(0, engine::Phase::Ended, at(a).x, at(a).y);
    }
    // In one-degree steps, as the inventory hands the dragged item on.
    void magnetTo(double degrees) {
        auto* hatch = screenview::magnetHatch();
        ASSERT_TRUE(hatch);
        constexpr const char* kMagnet = "magnet_item.png";
        const auto pivot = playAreaPoint(0.15, 0.47), grip = hatch->gripPoint();
        const double radius = std::hypot(grip.x - pivot.x, grip.y - pivot.y);
        hatch->passArgument(grip.x, grip.y, kMagnet, 0);
        const double from = hatch->barAngle();
        const int steps = static_cast<int>(std::ceil(std::abs(degrees - from)));
        for (int i = 1; i <= steps; ++i) {
            const double a = (i == steps ? degrees : from + (degrees > from ? i : -i)) * 3.141592 / 180;
            hatch->passArgument(pivot.x + radius * std::cos(a), pivot.y + radius * std::sin(a), kMagnet, 0);
        }
        hatch->passArgument(0, 0, kMagnet, 1);
    }
    // The puzzle left for the location elsewhere.
    void leave(int location, int elsewhere) {
        move(location, elsewhere);
        harness->advance(600);
    }
    // Back from elsewhere for a visit long enough for the puzzle's own timers (the maze card's watchdog
    // first looks after a second), then left again.
    void visit(int location, int elsewhere) {
        move(elsewhere, location);
        harness->advance(1600);
        leave(location, elsewhere);
    }
};

TEST_F(StoredPosesTest, VisitsThatLeaveAPieceAloneKeepItsStoredTextsAsTheyWere) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.location);
        writeNewGame();
        enterAt(r.location, support::keyValues(r.context));
        settle();
        const std::string fresh = stored(r.keys);
        play(r);
        leave(r.location, r.elsewhere);
        const std::string first = stored(r.keys);
        EXPECT_NE(first, fresh) << "the move left the piece where it was";
        for (int n = 1; n <= kVisits; ++n) {
            visit(r.location, r.elsewhere);
            const std::string now = stored(r.keys);
            EXPECT_EQ(now, first) << "after visit " << n;
            if (now != first) break;
        }
        leaveScreen();
        harness->advance(100);
    }
}

// A kept value on the edge of what a piece reaches comes back as it is; one that no piece can hold
// (kept on another layout, or damaged) is mended by the first visit and then kept. Values on the
// tests' 800 x 500 layout.
TEST_F(StoredPosesTest, EdgeValuesStayAndDamagedOnesAreMendedOnceThenKept) {
    struct Case {
        int location, elsewhere;
        const char* context;
        const char* key;
        const char* stored;
        const char* kept;
    };
    const Case cases[] = {
        {2, 1, "", "trainhatch", "5000_-5000", "233_-371"},  // the track's open end
        // The top of the card's box is 25: a drag may leave its centre a tenth above, kept at 24.
        {33, 30, "mazecard=placed", "mazecardpos", "300_24", "300_24"},
        {33, 30, "mazecard=placed", "mazecardpos", "-9000_99999", "120_476"},
        {37, 36, "", "winchrot", "3e9", "120"},  // the same pose within half a turn
        {75, 78, "drawer=unlocked", "drawerdrag", "99999_99999", "424_463"},  // the drawer's open end
        {192, 190, "crank=placed", "gondala_rot", "3e9", "120"},
        {243, 219, "xraycard1=placed", "xraycard1pos", "99999", "627"},  // the slide's end
        {254, 111, "", "magnetlidangle", "-90", "-35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + " " + c.stored);
        writeNewGame();
        auto states = support::keyValues(c.context);
        states.push_back({c.key, c.stored});
        enterAt(c.location, states);
        settle();
        leave(c.location, c.elsewhere);
        EXPECT_EQ(state(c.key), c.kept) << "after the first visit";
        for (int n = 1; n <= kVisits && state(c.key) == c.kept; ++n) {
            visit(c.location, c.elsewhere);
            EXPECT_EQ(state(c.key), c.kept) << "after visit " << n;
        }
        leaveScreen();
        harness->advance(100);
    }
}

}  // namespace
