// Hot spots whose boxes are fixed numbers rather than the art's outline: worked out here from the four
// numbers on a screen wider than the art, each box holds a hot spot (or drop target) of its handler, and
// a tap (or a dropped item) at its centre reaches that handler, as it does just inside each edge and no
// longer just outside it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "locations_fixture.hpp"
#include "support/table_text.hpp"

namespace {

using namespace locations_testing;

// left, 1/right, top, 1/bottom: fractions of the play area, the right and bottom edges as reciprocals.
struct EdgeBox {
    double left, rightReciprocal, top, bottomReciprocal;
};

enum class Reach { Tap, Drop, TapAndDrop };

// A row's states are "key=value" words set over a new game before the scene is entered.
struct BoxCase {
    const char* scene;
    const char* states;
    EdgeBox box;
    const char* handler;
    Reach reach = Reach::Tap;
};

// clang-format off
constexpr BoxCase kBoxCases[] = {
    // The gear board's control pad lies over the board's lower left corner and, as the later drop
    // target, takes what is dropped there; the puzzle's start pad shares its box.
    {"110", "", {0.2076, 1.23422, 0.12223, 1.06236}, "scene110Background", Reach::Drop},
    {"110", "", {0.1783, 3.36926, 0.72128, 1.06104}, "scene110ControlPad", Reach::Drop},
    {"110", "", {0.1783, 3.36926, 0.72128, 1.06104}, "scene110PressPad"},
    // The first-aid box at 2: the box, and the bandage and saw inside it, each its own invisible spot.
    {"2", "", {0.36495, 1.61149, 0.18822, 1.24162}, "scene2OpenBox"},
    {"2", "", {0.50989, 1.62321, 0.63269, 1.19078}, "scene2TakeBandage"},
    {"2", "", {0.36703, 1.88199, 0.23199, 1.19579}, "scene2TakeSaw"},
    {"33", "", {0.20237, 1.13142, 0.019485, 1.01057}, "scene33Maze", Reach::TapAndDrop},
    {"45", "", {0.1, 1.1, 0.1, 1.1}, "scene45AddPuzzlePieces", Reach::TapAndDrop},
    {"139", "", {0, 3.08517, 0.36378, 1}, "scene139Lever", Reach::TapAndDrop},
    {"144", "sewer_barpzl=open", {0.301431, 1.23941, 0, 1}, "scene144BookForeground"},
    {"144", "sewer_barpzl=open", {0.301431, 1.23941, 0, 4.004898}, "scene144BookTitle"},
    {"191", "gondala_pos=4", {0.25248, 1.295, 0.2596, 1.20737}, "scene191Otherside"},
    {"191", "gondala_pos=2", {0.36248, 1.395, 0.2596, 1.6237}, "scene191Otherside"},
    {"197", "satchel=up", {0.35321, 1.7633, 0.0308, 1.68023}, "scene197to212", Reach::TapAndDrop},
    {"197", "satchel=down", {0.35321, 1.7633, 0.0308, 2.08023}, "scene197to212"},
    {"208", "", {0.09446, 3.4417, 0.32951, 1.64151}, "scene208to209"},
    {"210", "", {0.29257, 1.8613, 0.57492, 1.39846}, "scene210Hexkey"},
    {"213", "", {0.5021, 1.5633, 0.4008, 1.7023}, "scene213Paper"},
    {"213", "", {0.0021, 1.0033, 0.008, 1.00023}, "scene213PaperBackground"},
    {"213", "", {0.2021, 1.2533, 0.1008, 1.1523}, "scene213PaperForeground"},
    // The bunker's two doorways follow the art rather than fixed numbers; they stand here so that the
    // two exits cannot trade places unseen.
    {"215", "", {0.05, 1 / 0.40, 0.25, 1 / 0.90}, "scene215to216"},
    {"215", "", {0.55, 1 / 0.90, 0.25, 1 / 0.90}, "scene215to220"},
    {"223", "", {0.16407, 1.18427, 0.07112, 4.50626}, "scene223Numbers"},
    {"230", "", {0.507, 1.01427, 0.4512, 1.1626}, "scene230to231"},
    {"230", "", {0.58, 1.51427, 0.362, 1.8626}, "scene230to231"},
    {"234", "", {0.67066, 1.19588, 0.43803, 1.66834}, "scene234GloveBox"},
    {"234", "", {0.2, 2.01427, 0.42, 1.2026}, "scene234StartCar"},
    {"234", "", {0.45, 1.48427, 0.59, 1.0026}, "scene234StartCar"},
    {"243", "", {0.10236, 1.1568, 0.11399, 1.13608}, "scene243XrayLight", Reach::Drop},
    {"246", "", {0.10615, 1.97271, 0.0682, 1.07303}, "scene246Page1"},
    {"246", "", {0.52615, 1.07271, 0.0682, 1.07303}, "scene246Page2"},
    {"249", "", {0.10615, 1.97271, 0.0682, 1.07303}, "scene249Page1"},
    {"249", "", {0.52615, 1.07271, 0.0682, 1.07303}, "scene249Page2"},
    // ---- dial locks: the dials whose hot spots have fixed boxes ----
    {"32", "", {0.10879, 3.82353, 0.24386, 1.71386}, "scene32TurnWheel"},
    {"32", "", {0.75275, 1.1084, 0.24561, 1.71386}, "scene32TurnWheel"},
    {"32", "", {0.12, 1.13, 0.64, 1.18}, "scene32TapOnSymbols"},
    {"117", "", {0.12603, 3.59643, 0.4213, 1.25587}, "scene117TurnDial"},
    {"117", "", {0.74829, 1.112951, 0.4213, 1.25587}, "scene117TurnDial"},
    {"146", "", {0.42469, 1.826, 0.02427, 4.74615}, "scene146TurnDial"},
    {"146", "", {0.17259, 3.41071, 0.31553, 1.98392}, "scene146TurnDial"},
    {"222", "", {0.41757, 1.47273, 0.02956, 4.93902}, "scene222TurnDial"},
    {"222", "", {0.41757, 1.47273, 0.28818, 2.22527}, "scene222TurnDial"},
    {"222", "", {0.41757, 1.47273, 0.5468, 1.41115}, "scene222TurnDial"},
    {"222", "", {0.41757, 1.47273, 0.7931, 1.02532}, "scene222TurnDial"},
    {"256", "", {0.0733, 6.61224, 0.46576, 1.8}, "scene256TurnWheel"},
    {"256", "", {0.7037, 1.28, 0.70265, 1.2607}, "scene256TurnWheel"},
    // ---- puzzles' invisible tap spots with fixed boxes ----
    {"37", "", {0.223577, 2.5585, 0.307594, 1.058062}, "scene37Scale"},
    {"75", "", {0.49479, 1.50078, 0.5, 1.4975}, "scene75TakeTape"},
    {"145", "", {0.84, 1.065, 0.5, 1.5}, "scene145Start"},
    {"173", "", {0.08, 2.5, 0.02, 2.2}, "scene173NailedPaper"},
    {"175", "", {0.33094, 2.32697, 0.09016, 2.11458}, "scene175PressPin"},
    {"175", "", {0.49385, 1.71655, 0.09016, 2.11458}, "scene175PressPin"},
    {"175", "", {0.64754, 1.35229, 0.09016, 2.11458}, "scene175PressPin"},
    {"175", "", {0.80123, 1.12327, 0.09016, 2.11458}, "scene175PressPin"},
    {"188", "", {0.1903, 2.80871, 0.35787, 1.60588}, "scene188TapKnob1"},
    // The knob's socket lies beneath the first knob's spot, which decides whether a tap gets through:
    // only a drop is sure to reach it.
    {"188", "", {0.1903, 2.80871, 0.35787, 1.60588}, "scene188KnobSpot", Reach::Drop},
    {"188", "", {0.6603, 1.23871, 0.35787, 1.60588}, "scene188TapKnob2"},
    {"212", "", {0.1, 1.1, 0.1, 1.1}, "scene212Fire"},
    {"226", "", {0.79374, 1.1107, 0.1026, 1.40087}, "scene226Meter"},
    // The bar lock at 254: the hatch and the two locking-mechanism spots while it is shut, the pipes
    // and the gear once it is open.
    {"254", "", {0.16, 3.5, 0.26, 1.3}, "scene254OpenHatch"},
    {"254", "", {0.16, 3.5, 0.02, 4.3}, "scene254LockLine"},
    {"254", "", {0.2, 3, 0.78, 1.05}, "scene254LockLine"},
    {"254", "magnetbox=open", {0.26, 1.2, 0.1, 1.1}, "scene254Pipes"},
    {"254", "magnetbox=open gear3=no", {0.33613, 1.91165, 0.60637, 1.1203}, "scene254TakeGear"},
    // ---- the dream scenes ----
    {"d1", "is_dreaming=yes season=winter", {0.05, 2.43621, 0.28796, 1.25604}, "sleepScene1to3"},
    {"d1", "is_dreaming=yes season=winter", {0.55, 1.03621, 0.3796, 1.30604}, "sleepScene1to2"},
    {"d2", "is_dreaming=yes season=winter", {0.25, 2.43621, 0.25796, 1.32604}, "sleepScene2Door"},
    {"d2", "is_dreaming=yes season=winter", {0.45, 1.43621, 0.40796, 1.30604}, "sleepScene2Supplies"},
    {"d2", "is_dreaming=yes season=winter", {0.82, 1.00621, 0.42796, 1.32604}, "sleepScene2to4"},
    {"d3", "is_dreaming=yes season=winter", {0.25, 1.83621, 0.25796, 1.35604}, "sleepScene3Computer"},
    {"d4", "is_dreaming=yes season=winter", {0.38, 1.80621, 0.42796, 1.15604}, "sleepScene4Mirror"},
};
// clang-format on

class HotSpotBoxesTest : public LocationsTest {
protected:
    // A screen of aspect 2.5: the play area leaves margins left and right, so a box read against the
    // whole screen instead of the play area lands elsewhere.
    HotSpotBoxesTest() {
        stopEngine();
        auto c = config();
        c.assets = fs::path(ONDREL2_SOURCE_DIR) / "resources";
        c.pixelWidth = 2000;
        c.pixelHeight = 800;
        startEngine(c);
        writeNewGame();
    }

    // The box in content units, from the layout the screen took.
    static engine::Bounds rectOf(const EdgeBox& b) {
        const auto& L = screenview::screen().layout;
        const double playWidth = (2 * L.sx - 1) * L.W, playHeight = (2 * L.sy - 1) * L.H;
        const double x = (1 - L.sx) * L.W, y = (1 - L.sy) * L.H;
        return {x + b.left * playWidth, y + b.top * playHeight, x + playWidth / b.rightReciprocal,
                y + playHeight / b.bottomReciprocal};
    }
    static bool same(const engine::Bounds& a, const engine::Bounds& b) {
        constexpr double eps = 1e-6;
        return std::abs(a.xMin - b.xMin) < eps && std::abs(a.yMin - b.yMin) < eps &&
               std::abs(a.xMax - b.xMax) < eps && std::abs(a.yMax - b.yMax) < eps;
    }
    static std::string print(const engine::Bounds& b) {
        return ::testing::PrintToString(std::vector<double>{b.xMin, b.yMin, b.xMax, b.yMax});
    }
    // The boxes of that handler's hot spots on screen, or of its drop targets.
    static std::vector<engine::Bounds> hotSpotBoxes(const std::string& handler) {
        std::vector<engine::Bounds> out;
        for (const auto& spot : engine::stage().findByHandler(handler)) out.push_back(spot->contentBounds());
        return out;
    }
    static std::vector<engine::Bounds> dropBoxes(const std::string& handler) {
        std::vector<engine::Bounds> out;
        for (const auto& d : screenview::screen().dragTable) {
            if (d.handler.name() == handler) out.push_back({d.x, d.y, d.x + d.width, d.y + d.height});
        }
        return out;
    }
    static void expectOneOn(const std::vector<engine::Bounds>& boxes, const engine::Bounds& box) {
        std::vector<std::string> found;
        for (const auto& b : boxes) found.push_back(print(b));
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return same(b, box); }))
            << "expected one on " << print(box) << ", found " << ::testing::PrintToString(found);
    }

    void enterCase(const BoxCase& c) {
        writeNewGame();
        setStates(support::keyValues(c.states));
        data().set("scene", c.scene);
        enterScreen();
        settle();
        ASSERT_LT(screenview::screen().layout.sx, 1) << "a screen wider than the art";
    }
    static std::string describe(const BoxCase& c) {
        return std::string(c.scene) + " " + c.states + " " + c.handler;
    }

    static bool holds(const engine::Bounds& b, engine::Point p) {
        return p.x > b.xMin && p.x < b.xMax && p.y > b.yMin && p.y < b.yMax;
    }
    // Whether one of `live` other than the one standing for `box` (the one holding its centre nearest to
    // it) holds the point.
    static bool holdsOtherThanOwn(const std::vector<engine::Bounds>& live, const engine::Bounds& box,
                                  engine::Point p) {
        const engine::Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
        auto distance = [&](const engine::Bounds& b) {
            return std::abs(b.xMin - box.xMin) + std::abs(b.xMax - box.xMax) + std::abs(b.yMin - box.yMin) +
                   std::abs(b.yMax - box.yMax);
        };
        size_t own = live.size();
        for (size_t k = 0; k < live.size(); ++k) {
            if (holds(live[k], centre) && (own == live.size() || distance(live[k]) < distance(live[own])))
                own = k;
        }
        for (size_t k = 0; k < live.size(); ++k) {
            if (k != own && holds(live[k], p)) return true;
        }
        return false;
    }

    bool tapReaches(engine::Point p, const std::string& handler) {
        const auto called = listenersTappedAt(p);
        return std::find(called.begin(), called.end(), handler) != called.end();
    }

    // Every named listener a tap there calls, in order.
    std::vector<std::string> listenersTappedAt(engine::Point p) {
        std::vector<std::string> called;
        const auto previous =
            engine::watchListenerCalls([&](const std::string& name) { called.push_back(name); });
        harness->tap(p.x, p.y);
        engine::watchListenerCalls(previous);
        return called;
    }

    // The drop target an item let go there falls to: the table's latest entry holding the point.
    static std::string dropTargetAt(engine::Point p) {
        const auto& table = screenview::screen().dragTable;
        for (auto it = table.rbegin(); it != table.rend(); ++it) {
            if (screenview::eventDidIntersect(p.x, p.y, it->x, it->y, it->width, it->height))
                return it->handler.name();
        }
        return "none";
    }
};

TEST_F(HotSpotBoxesTest, EachFixedBoxHoldsItsHandlerAndItsCentreReachesIt) {
    for (const auto& c : kBoxCases) {
        SCOPED_TRACE(describe(c));
        enterCase(c);
        const auto box = rectOf(c.box);
        const engine::Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
        if (c.reach != Reach::Tap) {
            expectOneOn(dropBoxes(c.handler), box);
            EXPECT_EQ(dropTargetAt(centre), c.handler);
        }
        if (c.reach != Reach::Drop) {
            expectOneOn(hotSpotBoxes(c.handler), box);
            const auto called = listenersTappedAt(centre);
            EXPECT_TRUE(std::find(called.begin(), called.end(), c.handler) != called.end())
                << "the tap reached " << ::testing::PrintToString(called);
        }
        leaveScreen();
    }
}

// Half a content unit either side of the middle of each edge: inside, the box's handler is reached;
// outside, only where another box of the same handler holds the point.
TEST_F(HotSpotBoxesTest, EachFixedBoxEndsAtItsEdges) {
    constexpr double kStep = 0.5;
    struct Probe {
        const char* where;
        engine::Point inside, outside;
    };
    // Every row's box on screen, from one layout: the screen's size is the same for every scene.
    std::vector<engine::Bounds> boxes;
    enterCase(kBoxCases[0]);
    for (const auto& c : kBoxCases) boxes.push_back(rectOf(c.box));
    leaveScreen();
    for (size_t i = 0; i < std::size(kBoxCases); ++i) {
        const auto& c = kBoxCases[i];
        SCOPED_TRACE(describe(c));
        const auto& box = boxes[i];
        enterCase(c);
        const auto live = c.reach == Reach::Tap ? hotSpotBoxes(c.handler) : dropBoxes(c.handler);
        leaveScreen();
        const double cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
        const Probe probes[] = {
            {"left", {box.xMin + kStep, cy}, {box.xMin - kStep, cy}},
            {"right", {box.xMax - kStep, cy}, {box.xMax + kStep, cy}},
            {"top", {cx, box.yMin + kStep}, {cx, box.yMin - kStep}},
            {"bottom", {cx, box.yMax - kStep}, {cx, box.yMax + kStep}},
        };
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.where);
            // Another box of the same handler may hold the outside point: another row's, or one of the
            // live boxes other than this row's own (the live box holding its centre).
            bool another = false;
            for (size_t j = 0; j < std::size(kBoxCases); ++j) {
                another =
                    another || (j != i && std::string(kBoxCases[j].scene) == c.scene &&
                                std::string(kBoxCases[j].handler) == c.handler && holds(boxes[j], p.outside));
            }
            another = another || holdsOtherThanOwn(live, box, p.outside);
            // A fresh build for each tap: a tap that moves on leaves another scene behind.
            if (c.reach != Reach::Tap) {
                enterCase(c);
                EXPECT_EQ(dropTargetAt(p.inside), c.handler) << "inside";
                if (!another) {
                    EXPECT_NE(dropTargetAt(p.outside), c.handler) << "outside";
                }
                leaveScreen();
            }
            if (c.reach != Reach::Drop) {
                enterCase(c);
                EXPECT_TRUE(tapReaches(p.inside, c.handler)) << "inside";
                leaveScreen();
                enterCase(c);
                if (!another) {
                    EXPECT_FALSE(tapReaches(p.outside, c.handler)) << "outside";
                }
                leaveScreen();
            }
        }
    }
}

}  // namespace
