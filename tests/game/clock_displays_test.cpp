// What the clock drives, walked on the virtual clock over a whole cycle: the traffic lights, the memory
// lock's playback, the pond's frames, the cabin handle's rattle, the recap's title card, the credits
// roll, the closing card, a spoken line and the start-up curtain. At every step, and on both sides of
// every change, what is lit or shown must be exactly what the row says.
#include <string>
#include <vector>

#include "clock_walk.hpp"
#include "locations_fixture.hpp"
#include "screenview/interactions/handlers.hpp"

namespace {

using namespace locations_testing;
using namespace clock_testing;
using screenview::objectById;

// Green, yellow, red lamps at the lit alpha.
const std::vector<double> kGreen{0.8, 0, 0}, kYellow{0, 0.8, 0}, kRed{0, 0, 0.8};

// The memory lock's four lit pictures and the pressed button: one lamp lit, or none.
std::vector<double> lampLit(int lamp) {
    std::vector<double> v(5, 0);
    if (lamp > 0) v[static_cast<size_t>(lamp - 1)] = 1;
    return v;
}

constexpr int kPondFrames = 34;
constexpr double kPondFrameMs = 50;

class ClockDisplaysTest : public LocationsTest {
protected:
    void walk(const Timeline& t) {
        walkTimeline(t, [this](double ms) { harness->advance(ms); });
        leaveScreen();
        harness->advance(100);
    }

    // The location built with the wall clock at `second` of the traffic lights' 22 s cycle.
    void enterOnPhase(int location, long long second, const StateList& states) {
        writeNewGame();
        engine::wallClock().set(22.0 * 1000 + static_cast<double>(second));
        enterAt(location, states);
    }
    static std::vector<double> alphas(const engine::GroupRef& g, const std::vector<std::string>& ids) {
        std::vector<double> out;
        for (const auto& id : ids) {
            const auto o = g ? objectById(g, id) : nullptr;
            out.push_back(o ? o->alpha : -1);
        }
        return out;
    }
    static std::vector<double> trafficLamps(int location) {
        const std::string stem = "scene" + std::to_string(location) + "_";
        return alphas(screenview::locationGroup(location),
                      {stem + "greenlight", stem + "yellowlight", stem + "redlight"});
    }
    static engine::GroupRef puzzleView(int location) {
        const auto p = screenview::puzzleAt(location);
        return p ? p->view() : nullptr;
    }
    void tapCentre(const engine::ObjectRef& o) {
        ASSERT_TRUE(o);
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    void pressAndRelease(const engine::ObjectRef& o) {
        ASSERT_TRUE(o);
        const auto b = o->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        harness->touch(0, engine::Phase::Began, x, y);
        harness->touch(0, engine::Phase::Ended, x, y);
    }
    static double mainLabelAlpha() { return screenview::screen().mainLabel.group->alpha; }
};

// ---- stepped displays ----------------------------------------------------------------------------

TEST_F(ClockDisplaysTest, SteppedDisplaysShowExactlyTheirStepAtEverySecondOfTheirCycle) {
    const StateList solved{{"mempuzzle", "3"}};
    auto playback = [this](int stage) {
        return [this, stage] {
            writeNewGame();
            enterAt(107, {{"mempuzzle", std::to_string(stage)}});
            settle();
            pressAndRelease(objectById(puzzleView(107), "button"));
        };
    };
    auto lit = [this] {
        return alphas(puzzleView(107), {"presslight1_img", "presslight2_img", "presslight3_img", "presslight4_img",
                                        "buttonpress"});
    };
    // The pond shows frame 2 first, then each next frame for 50 ms, frame 34 followed by frame 1.
    std::vector<Shown> pond;
    for (int step = 0; step <= kPondFrames + 1; ++step) {
        std::vector<double> frames(kPondFrames, 0);
        frames[static_cast<size_t>((step + 1) % kPondFrames)] = 1;
        pond.push_back({step * kPondFrameMs, frames});
    }
    // clang-format off
    const Timeline rows[] = {
        // Green from second 0 to 8, yellow 9 to 12, red 13 to 21 of the wall clock, a step a second.
        {"99 entered on second 0", [&] { enterOnPhase(99, 0, solved); }, [] { return trafficLamps(99); },
         1000, 23000, {{0, kGreen}, {9000, kYellow}, {13000, kRed}, {22000, kGreen}}},
        {"100 entered on green's last second", [&] { enterOnPhase(100, 8, solved); },
         [] { return trafficLamps(100); },
         1000, 23000, {{0, kGreen}, {1000, kYellow}, {5000, kRed}, {14000, kGreen}, {23000, kYellow}}},
        {"106 entered on red's last second", [&] { enterOnPhase(106, 21, solved); },
         [] { return trafficLamps(106); },
         1000, 23000, {{0, kRed}, {1000, kGreen}, {10000, kYellow}, {14000, kRed}, {23000, kGreen}}},
        {"99 colour-blind, entered on red's first second",
         [&] { enterOnPhase(99, 13, {{"mempuzzle", "3"}, {"cb", "on"}}); }, [] { return trafficLamps(99); },
         1000, 23000, {{0, kRed}, {9000, kGreen}, {18000, kYellow}, {22000, kRed}}},
        {"the memory lock's light, entered on yellow's last second", [&] { enterOnPhase(107, 12, solved); },
         [this] { return alphas(puzzleView(107), {"greenlight", "yellowlight", "redlight"}); },
         1000, 23000, {{0, kYellow}, {1000, kRed}, {10000, kGreen}, {19000, kYellow}, {23000, kRed}}},
        // A playback: the first lamp 300 ms after the button's release, each lamp for 800 ms.
        {"the memory lock's first playback", playback(0), lit,
         100, 5000, {{0, lampLit(0)}, {300, lampLit(1)}, {1100, lampLit(2)}, {1900, lampLit(4)},
                     {2700, lampLit(2)}, {3500, lampLit(4)}, {4300, lampLit(0)}}},
        {"the memory lock's second playback", playback(1), lit,
         100, 6000, {{0, lampLit(0)}, {300, lampLit(1)}, {1100, lampLit(4)}, {1900, lampLit(1)},
                     {2700, lampLit(3)}, {3500, lampLit(2)}, {4300, lampLit(4)}, {5100, lampLit(0)}}},
        {"the memory lock's third playback", playback(2), lit,
         100, 7000, {{0, lampLit(0)}, {300, lampLit(3)}, {1100, lampLit(4)}, {1900, lampLit(1)},
                     {2700, lampLit(2)}, {3500, lampLit(4)}, {4300, lampLit(1)}, {5100, lampLit(3)},
                     {5900, lampLit(0)}}},
        {"the pond's frames at 156",
         [&] { writeNewGame(); enterAt(156); },
         [] {
             std::vector<std::string> ids;
             for (int n = 1; n <= kPondFrames; ++n) ids.push_back("scene156_waterframe_" + std::to_string(n));
             return alphas(screenview::locationGroup(156), ids);
         },
         kPondFrameMs, (kPondFrames + 1) * kPondFrameMs, pond},
        // The handle down at 0, up at 150, down at 300, up and idle at 450; the rust line at 1450.
        {"the cabin handle's rattle",
         [&] {
             writeNewGame();
             enterAt(111, {{"cabindoor", "closed"}});
             settle();
             tapCentre(engine::stage().findByHandler("scene111DoorHandle").at(0));
         },
         [] {
             const auto g = screenview::locationGroup(111);
             const bool* rattling = g->fields.get<bool>("anim_trans");
             return std::vector<double>{alphas(g, {"scene111_moved"})[0], rattling && *rattling ? 1.0 : 0.0,
                                        mainLabelAlpha()};
         },
         50, 2000, {{0, {1, 1, 0}}, {150, {0, 1, 0}}, {300, {1, 1, 0}}, {450, {0, 0, 0}}, {1450, {0, 0, 0.88}}}},
    };
    // clang-format on
    for (const Timeline& t : rows) walk(t);
}

// ---- gliding displays ----------------------------------------------------------------------------

TEST_F(ClockDisplaysTest, FadesAndRollsShowTheirValueAtEveryStepAndAtTheirEdges) {
    engine::ObjectRef credits;
    double creditsFrom = 0, creditsTo = 0;
    auto titleCard = [] {
        for (const auto& o : engine::scenes().find(screenview::kSceneName)->view()->children()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) return std::vector<double>{t->alpha};
        }
        return std::vector<double>{-1};
    };
    // The roll moves the picture's top from the play area's bottom to 3.2 widths above the top at one
    // speed over 42 s; it then fades out over 1.2 s and goes 1.4 s after its end.
    std::vector<Shown> roll;
    enterAt(3);
    const auto& L = screenview::screen().layout;
    creditsFrom = L.playTop() + 0.999 * L.PH();
    creditsTo = -3.2 * L.W;
    leaveScreen();
    for (int s = 0; s <= 42; ++s) {
        roll.push_back({s * 1000.0, {creditsFrom + (creditsTo - creditsFrom) * s / 42, 1, 1}});
    }
    for (const Shown& tail : std::vector<Shown>{{42600, {creditsTo, 0.5, 1}},
                                                {43199, {creditsTo, 1 / 1200.0, 1}},
                                                {43200, {creditsTo, 0, 1}},
                                                {43399, {creditsTo, 0, 1}},
                                                {43400, {creditsTo, 0, 0}}}) {
        roll.push_back(tail);
    }
    // clang-format off
    const Timeline rows[] = {
        // Two seconds into a new game: in over 1.5 s, held, out over 1.5 s from 4 s on.
        {"the recap's title card",
         [&] {
             ScreenTest::writeNewGame({{"starting", "yes"}, {"language", "english"}});
             enterScreen();
             harness->advance(2000);
         },
         titleCard, 0, 0,
         {{0, {0}}, {500, {1 / 3.0}}, {1000, {2 / 3.0}}, {1499, {1 - 1 / 1500.0}}, {1500, {1}}, {2000, {1}},
          {3000, {1}}, {4000, {1}}, {4001, {1 - 1 / 1500.0}}, {4500, {2 / 3.0}}, {5000, {1 / 3.0}},
          {5499, {1 / 1500.0}}, {5500, {0}}}},
        {"the credits roll",
         [&] {
             writeNewGame();
             enterAt(3);
             settle();
             auto& s = screenview::screen();
             s.curtain->alpha = 1;
             s.busy = true;
             screenview::loadCredits();
             credits = s.curtain->fields.object("credits");
             ASSERT_TRUE(credits);
             ASSERT_DOUBLE_EQ(credits->y, creditsFrom);
         },
         [&] { return std::vector<double>{credits->y, credits->alpha, credits->isRemoved() ? 0.0 : 1.0}; },
         0, 0, roll},
        // After the end film: in over 1.5 s, out over 2 s from 6 s on; the credits at 10.5 s.
        {"the closing card",
         [&] {
             writeNewGame();
             enterAt(3);
             settle();
             screenview::screen().curtain->alpha = 1;
             screenview::showToBeContinuedLabel();
         },
         [] {
             const auto& curtain = screenview::screen().curtain;
             const auto card = curtain->fields.object("closing_card");
             return std::vector<double>{card ? card->alpha : -1, curtain->fields.has("credits") ? 1.0 : 0.0};
         },
         0, 0,
         {{0, {0, 0}}, {500, {1 / 3.0, 0}}, {1000, {2 / 3.0, 0}}, {1500, {1, 0}}, {3000, {1, 0}},
          {6000, {1, 0}}, {6001, {1 - 1 / 2000.0, 0}}, {7000, {0.5, 0}}, {7999, {1 / 2000.0, 0}},
          {8000, {0, 0}}, {10499, {0, 0}}, {10500, {0, 1}}}},
        // A line of 2.5 s stays 1.2 times its time at 0.88, then fades out over 550 ms.
        {"a spoken line",
         [&] {
             writeNewGame();
             enterAt(3);
             harness->advance(15000);
             screenview::animateMainLabel({"Hello"}, 2500);
         },
         [] { return std::vector<double>{mainLabelAlpha()}; }, 0, 0,
         {{0, {0.88}}, {1000, {0.88}}, {2999, {0.88}}, {3000, {0.88}}, {3275, {0.44}}, {3549, {0.0016}},
          {3550, {0}}, {4000, {0}}}},
        // Opaque for a second, then gone over the next one; the busy flag clears with its end.
        {"the start-up curtain",
         [&] { writeNewGame(); enterAt(3); },
         [] { const auto& s = screenview::screen(); return std::vector<double>{s.curtain->alpha, s.busy ? 1.0 : 0.0}; },
         0, 0,
         {{0, {1, 1}}, {999, {1, 1}}, {1000, {1, 1}}, {1250, {0.75, 1}}, {1500, {0.5, 1}}, {1750, {0.25, 1}},
          {1999, {0.001, 1}}, {2000, {0, 0}}}},
    };
    // clang-format on
    for (const Timeline& t : rows) walk(t);
}

}  // namespace
