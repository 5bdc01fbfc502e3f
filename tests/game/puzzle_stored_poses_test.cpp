// The positions, angles and poses puzzles keep across visits: a piece moved once as a player moves it,
// then visits that leave it alone, each of which must leave the stored texts as the first left them;
// kept values at an edge, or damaged, over the same visits; and a piece left at places over its range,
// next to the lines that decide what it shows, shown again as it was left, also by the locations that
// read its keys.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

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
    // The drawer pulled a tenth of a unit past the start of frame 22, where rounding the point down
    // would show frame 21.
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
    // Card 1 lies in its band; card 2, on top, is slid to just inside the end of its band, where the
    // nearest unit lies past it.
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

// ---- what comes back ----------------------------------------------------------------------------

// A piece left somewhere, read three ways: what the puzzle shows of it that a line decides (a frame, a
// reach, a band), its place or angle, and what the locations that read its keys must show of it.
enum class Probe { Hatch, MazeCard, Winch, Drawer, Binoculars, GondolaCrank, LightBox, MagnetBar };

// A puzzle, what its piece needs stored, the locations that read its keys (left to in turn; the first
// is where leaving goes), and how near a return puts the piece back: 0 for a place kept exactly, 1 for
// one kept to the whole unit or degree.
struct ProbeRow {
    Probe probe;
    int location;
    const char* context;
    const char* readers;
    double tolerance;
};
const ProbeRow kProbes[] = {
    {Probe::Hatch, 2, "", "1", 1},
    {Probe::MazeCard, 33, "mazecard=placed", "30", 1},
    {Probe::Winch, 37, "", "36", 0},
    {Probe::Drawer, 75, "drawer=unlocked", "78 76", 1},
    {Probe::Binoculars, 113, "", "112", 0},
    {Probe::GondolaCrank, 192, "crank=placed", "190", 1},
    {Probe::LightBox, 243, "xraycard1=placed xraycard2=placed xraycard1pos=490", "219", 1},
    {Probe::MagnetBar, 254, "", "111", 1},
};

// Where the piece is put, in the probe's own measure:
// - Hatch: the lid's top edge at play-area height a, plus b layout units (the lines that decide are the
//   box's closed look at -0.06515, the bandage's reach at -0.45097, the saw's at -0.65097, and 1's open
//   hatch above -0.20515);
// - MazeCard: the card's centre at the layout point (a, b) (its bounds box: 120 to 677.97 across, 25 to
//   476.19 down, and a tenth more up and down);
// - Winch, GondolaCrank: the crank turned clockwise by a degrees (counter-clockwise when negative);
// - Drawer: the handle a frame steps (of 28) from the closed end, plus b layout units; frame f starts at
//   f - 1.5 steps (rows light from frames 4, 13 and 23, the tape shows from 15 and is in reach from
//   22, 78 shows the drawer open from 8);
// - Binoculars: the view dragged by (a, b) play-area fractions;
// - LightBox: card 2 (on top) at a size units right of the light box's centre, plus b layout units
//   (card 2's band runs from 0.23 to 0.27 size units, card 1 lies in its own);
// - MagnetBar: the bar lifted to a degrees (the hatch opens above -32, the latch holds from -32, a
//   gesture that leaves it below -10 is no failed swipe).
struct PoseCase {
    Probe probe;
    double a, b;
};
// clang-format off
constexpr PoseCase kPoses[] = {
    {Probe::Hatch, 0.03515, 0},  {Probe::Hatch, -0.3, 0},     {Probe::Hatch, -0.74097, 0},
    {Probe::Hatch, -0.06515, 0.3}, {Probe::Hatch, -0.06515, -0.3},
    {Probe::Hatch, -0.20515, 0.3}, {Probe::Hatch, -0.20515, -0.3},
    {Probe::Hatch, -0.45097, 0.3}, {Probe::Hatch, -0.45097, -0.3},
    {Probe::Hatch, -0.65097, 0.3}, {Probe::Hatch, -0.65097, -0.3},
    {Probe::MazeCard, 250, 150}, {Probe::MazeCard, 600.5, 400.5}, {Probe::MazeCard, 120.3, 24.95},
    {Probe::MazeCard, 677.9, 476.25},
    {Probe::Winch, 200, 0}, {Probe::Winch, 460, 0}, {Probe::Winch, 1100, 0}, {Probe::Winch, 1400, 0},
    {Probe::Drawer, 0, 0}, {Probe::Drawer, 14, 0}, {Probe::Drawer, 28, 0},
    {Probe::Drawer, 2.5, 0.1}, {Probe::Drawer, 6.5, 0.1}, {Probe::Drawer, 11.5, 0.1}, {Probe::Drawer, 13.5, 0.1},
    {Probe::Drawer, 20.5, 0.1}, {Probe::Drawer, 20.5, -0.1}, {Probe::Drawer, 21.5, 0.1}, {Probe::Drawer, 21.5, -0.1},
    {Probe::Binoculars, -0.1, -0.05}, {Probe::Binoculars, 0.13, 0.07},
    {Probe::GondolaCrank, 175, 0}, {Probe::GondolaCrank, 700, 0}, {Probe::GondolaCrank, -300, 0},
    {Probe::GondolaCrank, 2000, 0},
    {Probe::LightBox, 0.1, 0}, {Probe::LightBox, 0.25, 0}, {Probe::LightBox, -0.3, 0},
    {Probe::LightBox, 0.23, -0.1}, {Probe::LightBox, 0.23, 0.1},
    {Probe::LightBox, 0.27, -0.1}, {Probe::LightBox, 0.27, 0.1},
    {Probe::MagnetBar, 20, 0}, {Probe::MagnetBar, -35, 0}, {Probe::MagnetBar, -32.3, 0},
    {Probe::MagnetBar, -31.7, 0}, {Probe::MagnetBar, -10.3, 0}, {Probe::MagnetBar, -9.7, 0},
};
// clang-format on

struct Shown {
    std::string says;           // what a line decides
    std::vector<double> place;  // coordinates and angles
    std::string tells;          // what the readers must show, in the words of read()
};

class ReturnedPosesTest : public StoredPosesTest {
protected:
    engine::ObjectRef piece(const char* id) { return screenview::objectById(view(), id); }
    engine::GroupRef view() { return screenview::puzzleAt(location_)->view(); }
    engine::Ref<engine::Sprite> sprite(const char* id) {
        return std::dynamic_pointer_cast<engine::Sprite>(piece(id));
    }
    static std::string flag(const char* name, bool on) {
        return std::string(name) + "=" + (on ? "1 " : "0 ");
    }
    double areaY(double fraction) { return playAreaPoint(0, fraction).y; }

    // One finger down at `from`, moved by `by` in one step, lifted: the piece moves by the whole step.
    void push(engine::Point from, engine::Point by) {
        harness->touch(0, engine::Phase::Began, from.x, from.y);
        harness->touch(0, engine::Phase::Moved, from.x + by.x, from.y + by.y);
        harness->touch(0, engine::Phase::Ended, from.x + by.x, from.y + by.y);
    }
    // A fresh piece moved along the segment from s to e until its point lies `along` units from s.
    void pushAlong(engine::Point from, engine::Point s, engine::Point e, double along, double gain) {
        const double length = std::hypot(e.x - s.x, e.y - s.y), k = along / length / gain;
        push(from, {(e.x - s.x) * k, (e.y - s.y) * k});
    }
    double drawerLength() {
        const auto s = playAreaPoint(0.50483, 0.54185), e = playAreaPoint(0.53103, 0.92731);
        return std::hypot(e.x - s.x, e.y - s.y);
    }
    double sizeUnit() { return 89.0 / 110.0 * screenview::screen().layout.PW(); }

    void put(const PoseCase& c) {
        switch (c.probe) {
            case Probe::Hatch: {
                const auto s = playAreaPoint(0.3022, 0.03515), e = playAreaPoint(0.291769, -0.74097);
                const double along =
                    (areaY(c.a) + c.b - s.y) / (e.y - s.y) * std::hypot(e.x - s.x, e.y - s.y);
                pushAlong(playAreaPoint(0.7, 0.9), s, e, along, 1);
                break;
            }
            case Probe::MazeCard: {
                const auto card = piece("scene33_card");
                harness->drag({card->x, card->y}, {c.a, c.b}, 10);
                break;
            }
            case Probe::Winch:
                turn(playAreaPoint(0.62637, 0.555088), 0.025 * screenview::screen().layout.PW(), 175, c.a);
                break;
            case Probe::Drawer: {
                const auto s = playAreaPoint(0.50483, 0.54185), e = playAreaPoint(0.53103, 0.92731);
                pushAlong(playAreaPoint(0.4, 0.6), s, e, c.a * drawerLength() / 28 + c.b, 1.1);
                break;
            }
            case Probe::Binoculars:
                harness->drag(playAreaPoint(0.5, 0.5), playAreaPoint(0.5 + c.a, 0.5 + c.b), 10);
                break;
            case Probe::GondolaCrank:
                turn(playAreaPoint(0.505806, 0.500934), 0.125 * screenview::screen().layout.PW(), 8, c.a);
                break;
            case Probe::LightBox: {
                const auto card = piece("xraycard2");
                push({card->x, card->y},
                     {screenview::screen().layout.W / 2 + c.a * sizeUnit() + c.b - card->x, 0});
                break;
            }
            case Probe::MagnetBar:
                magnetTo(c.a);
                break;
        }
        harness->advance(500);
        freeEffectChannels();
    }

    Shown shown(Probe probe) {
        switch (probe) {
            case Probe::Hatch: {
                const double y = piece("scene2_lid")->y;
                return {flag("closedLook", y >= areaY(-0.06515)) + flag("bandage", y <= areaY(-0.45097)) +
                            flag("saw", y <= areaY(-0.65097)),
                        {piece("scene2_lid")->x, y},
                        flag("open", y < areaY(-0.20515))};
            }
            case Probe::MazeCard: {
                const auto card = piece("scene33_card");
                return {"", {card->x, card->y, card->rotation}, ""};
            }
            case Probe::Winch: {
                std::string chain;
                for (int k = 1; k <= 19; ++k) {
                    const std::string id = "scene37_chain" + std::to_string(k);
                    if (piece(id.c_str())->alpha == 1) chain += std::to_string(k);
                }
                return {"chain=" + chain, {piece("dial")->y, piece("scene37_gear_base")->rotation}, ""};
            }
            case Probe::Drawer: {
                std::string lit = "none";
                for (const char* row : {"row1", "row2", "row3"}) {
                    if (sprite((std::string(row) + "_anim").c_str())->sheetFrame() == 10) lit = row;
                }
                const int frame = sprite("drawer_anim")->sheetFrame();
                const auto tape = sprite("tape_anim");
                const auto h = handle();
                return {"frame=" + std::to_string(frame) + " lit=" + lit +
                            " tape=" + (tape->alpha > 0 ? std::to_string(tape->sheetFrame()) : "hidden") +
                            " " + flag("inReach", frame >= 22),
                        {h->x, h->y},
                        flag("open", frame >= 8) + "lit=" + lit};
            }
            case Probe::Binoculars: {
                const auto plate = piece("scene113_text"), picture = piece("scene113_base");
                return {"", {plate->x, plate->y, picture->x, picture->y}, ""};
            }
            case Probe::GondolaCrank:
                return {"", {piece("dial")->y, piece("scene192_winch_rect")->rotation}, ""};
            case Probe::LightBox: {
                const double cx = screenview::screen().layout.W / 2, u = sizeUnit();
                const double x1 = piece("xraycard1")->x, x2 = piece("xraycard2")->x;
                const bool in1 = x1 >= cx + 0.125 * u && x1 < cx + 0.16 * u;
                const bool in2 = x2 >= cx + 0.23 * u && x2 < cx + 0.27 * u;
                return {flag("band1", in1) + flag("band2", in2), {x1, x2}, flag("complete", in1 && in2)};
            }
            case Probe::MagnetBar: {
                const double angle = piece("dial_base")->rotation;
                return {flag("opens", angle < -32) + flag("latched", angle <= -32) +
                            flag("failable", angle > -10),
                        {angle},
                        ""};
            }
        }
        return {};
    }

    // What a reader of the keys shows, in the words of Shown::tells.
    std::string read(Probe probe, int reader) {
        const auto g = screenview::locationGroup(reader);
        auto has = [&](const char* id) { return screenview::objectById(g, id) != nullptr; };
        switch (probe) {
            case Probe::Hatch: {
                const auto off =
                    std::dynamic_pointer_cast<engine::Image>(screenview::objectById(g, "scene1_off"));
                return flag("open", off && off->file == "scene1_off_open.png");
            }
            case Probe::Drawer:
                if (reader == 78) return flag("open", has("scene78_draweropen"));
                for (const char* row : {"row1", "row2", "row3"}) {
                    if (has(("scene76_" + std::string(row)).c_str())) return std::string("lit=") + row;
                }
                return "lit=none";
            case Probe::LightBox:
                return flag("complete", has("scene219_xraycomplete"));
            default:
                return "";
        }
    }

    // The handle point of 75: the only 5 x 5 rectangle of the view.
    engine::ObjectRef handle() {
        for (const auto& c : view()->children()) {
            if (c->kind() == engine::Kind::Rect && c->width == 5 && c->height == 5) return c;
        }
        return nullptr;
    }

    int location_ = 0;
};

TEST_F(ReturnedPosesTest, AReturnAndTheLocationsThatReadTheKeysShowThePieceAsItWasLeft) {
    for (const PoseCase& c : kPoses) {
        const ProbeRow& row = *std::find_if(std::begin(kProbes), std::end(kProbes),
                                            [&](const ProbeRow& r) { return r.probe == c.probe; });
        SCOPED_TRACE(std::to_string(row.location) + " left at " + std::to_string(c.a) + ", " +
                     std::to_string(c.b));
        location_ = row.location;
        writeNewGame();
        enterAt(row.location, support::keyValues(row.context));
        settle();
        put(c);
        const Shown before = shown(c.probe);

        int at = row.location;
        std::string told;
        for (const auto& word : support::words(row.readers)) {
            const int reader = std::stoi(word);
            move(at, reader);
            harness->advance(600);
            told += read(c.probe, reader);
            at = reader;
        }
        EXPECT_EQ(told, before.tells) << "what the readers show";
        move(at, row.location);
        harness->advance(1600);
        const Shown after = shown(c.probe);
        EXPECT_EQ(after.says, before.says) << "what the return shows";
        ASSERT_EQ(after.place.size(), before.place.size());
        for (size_t i = 0; i < before.place.size(); ++i) {
            EXPECT_NEAR(after.place[i], before.place[i], row.tolerance) << "coordinate " << i;
        }
        leave(row.location, at);
        leaveScreen();
        harness->advance(100);
    }
}

}  // namespace
