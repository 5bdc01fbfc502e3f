// Location 243's light box: cards laid by the hook, slid sideways within the slide, the step hint's
// three steps, and leaving's positions and "xraycomplete" by the cards' half-open bands.
#include <algorithm>
#include <cmath>
#include <string>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class LightBoxTest : public LocationsTest {
protected:
    LightBoxTest() {
        stopEngine();
        addAsset("sounds/PaperPickup2.mp3");
        startEngine(config());
        // The layout, so that places can be kept before a visit.
        writeNewGame();
        enterAt(243);
        layout_ = screenview::screen().layout;
        leaveScreen();
        writeNewGame();
    }
    void enter(const StateList& states = {}) {
        enterAt(243, states);
        settle();
    }
    puzzles::PuzzleRef puzzle() { return screenview::puzzleAt(243); }
    engine::ObjectRef card(int n) { return objectById(puzzle()->view(), "xraycard" + std::to_string(n)); }
    double cx() const { return layout_.W / 2; }
    // Formed as the puzzle forms it, so that a band's end lies exactly where the puzzle puts it.
    double u() const { return 89.0 / 110.0 * (2 * layout_.sx - 1) * layout_.W; }
    double at(double units) const { return cx() + units * u(); }
    static std::string kept(double x) { return std::to_string(std::lround(x)); }
    // One finger on the card, moved sideways by dx in steps of `step`.
    void slide(int n, double dx, double step, bool taken = true) {
        const double x0 = card(n)->x, y = card(n)->y;
        harness->touch(0, engine::Phase::Began, x0, y);
        EXPECT_EQ(engine::stage().multitouch(), !taken);
        const int steps = static_cast<int>(std::ceil(std::abs(dx) / step));
        for (int i = 1; i <= steps; ++i)
            harness->touch(0, engine::Phase::Moved, x0 + dx * i / steps, y + 3 * i);
        harness->touch(0, engine::Phase::Ended, x0 + dx, y);
        EXPECT_TRUE(engine::stage().multitouch());
    }
    // Both cards laid, at these places (size units from the centre).
    void layBoth(double card1, double card2) {
        writeNewGame();
        enter({{"xraycard1", "placed"}, {"xraycard2", "placed"}});
        card(1)->x = at(card1);
        card(2)->x = at(card2);
    }
    void hint() {
        screenview::hintButtonClick();
        harness->advance(800);  // past the hint lock and the 700 ms glide
    }
    void leave() {
        move(243, 219);
        harness->advance(600);
    }
    screenview::Layout layout_;
};

TEST_F(LightBoxTest, ACardLaidAloneShowsAtTheCentreAndLeavingKeepsOnlyItsPlace) {
    enter({{"xraycomplete", "yes"}});
    EXPECT_FALSE(card(1));
    EXPECT_FALSE(card(2));
    screenview::hintButtonClick();
    EXPECT_NE(mainText().find("I don't think I can solve this yet"), std::string::npos);

    puzzle()->scene243PlacePaper(2);
    EXPECT_EQ(played("PaperPickup2"), 1u);
    EXPECT_EQ(fileCopy().value("xraycard2", ""), "placed");  // saved at once
    ASSERT_TRUE(card(2));
    EXPECT_NEAR(card(2)->x, cx(), 1e-9);
    EXPECT_NEAR(card(2)->width, 0.435 * u(), 1e-9);
    EXPECT_NEAR(card(2)->height, 0.435 * u() * 437 / 336, 1e-9);
    harness->advance(600);
    freeEffectChannels();
    screenview::hintButtonClick();
    EXPECT_NE(mainText().find("I don't think I can solve this yet"), std::string::npos);
    EXPECT_NEAR(card(2)->x, cx(), 1e-9);
    slide(2, 30, 5);
    const double x = card(2)->x;
    leave();
    EXPECT_EQ(state("xraycard2pos"), kept(x));
    EXPECT_EQ(state("xraycard1pos"), "nil");
    EXPECT_EQ(state("xraycomplete"), "yes");  // untouched with one card
}

TEST_F(LightBoxTest, ACardStopsShortOfEitherLimitAndCanStillBeMovedBack) {
    enter({{"xraycard1", "placed"}});
    slide(1, 400, 7);
    const double right = card(1)->x;
    EXPECT_LE(right, at(0.35));
    EXPECT_GT(right, at(0.35) - 7.01);
    slide(1, -50, 5);
    EXPECT_NEAR(card(1)->x, right - 50, 1e-9);
    slide(1, -800, 9);
    EXPECT_GE(card(1)->x, at(-0.35));
    EXPECT_LT(card(1)->x, at(-0.35) + 9.01);
}

TEST_F(LightBoxTest, LeavingJudgesTheCardsByTheirHalfOpenBands) {
    struct Case {
        double card1, card2;  // size units from the centre
        const char* complete;
    };
    // Judged where the next visit shows them, at the whole unit each is kept at: the nearest, unless
    // that lies across an end of the card's band. At 0.2699 card 2 lies inside its band, a unit short of
    // its end: the nearest unit is past the end, so the one inside it is kept.
    const Case cases[] = {
        {0.125, 0.23, "yes"},   {0.15, 0.26, "yes"},   {0.16, 0.25, "no"},
        {0.14, 0.27, "no"},     {0.124, 0.25, "no"},   {0.14, 0.229, "no"},
        {0.1599, 0.268, "yes"}, {0.14, 0.2699, "yes"}, {-0.2, 0.25, "no"},
    };
    // The nearest unit, or the one on x's other side where the nearest lies across an end.
    auto keptInBand = [](double x, double from, double to) {
        auto in = [&](double v) { return v >= from && v < to; };
        const double nearest = std::round(x), other = nearest == std::floor(x) ? std::ceil(x) : std::floor(x);
        return kept(in(nearest) == in(x) ? nearest : other);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card1) + ", " + std::to_string(c.card2));
        layBoth(c.card1, c.card2);
        leave();
        EXPECT_EQ(state("xraycomplete"), c.complete);
        EXPECT_EQ(state("xraycard1pos"), keptInBand(at(c.card1), at(0.125), at(0.16)));
        EXPECT_EQ(state("xraycard2pos"), keptInBand(at(c.card2), at(0.23), at(0.27)));
        leaveScreen();
    }
    // The next visit shows them where they were left, to the whole unit; card 2 above card 1.
    enter();
    EXPECT_EQ(card(1)->x, static_cast<double>(std::lround(at(-0.2))));
    EXPECT_EQ(card(2)->x, static_cast<double>(std::lround(at(0.25))));
    const auto& kids = puzzle()->view()->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), card(1)), std::find(kids.begin(), kids.end(), card(2)));
}

TEST_F(LightBoxTest, TheStepHintMovesCardOneThenCardTwoThenSaysTheyAreRight) {
    enter({{"xraycard1", "placed"},
           {"xraycard2", "placed"},
           {"xraycard1pos", kept(at(-0.3))},
           {"xraycard2pos", kept(at(0.3))}});
    screenview::hintButtonClick();
    harness->advance(350);
    const double start = std::stod(kept(at(-0.3)));
    EXPECT_NEAR(card(1)->x, (start + at(0.137)) / 2, 1e-6);  // halfway, linearly
    harness->advance(450);
    EXPECT_NEAR(card(1)->x, at(0.137), 1e-9);
    EXPECT_NEAR(card(2)->x, std::stod(kept(at(0.3))), 1e-9);
    hint();
    EXPECT_NEAR(card(2)->x, at(0.25), 1e-9);
    hint();
    EXPECT_NE(mainText().find("The paper's are positioned correctly"), std::string::npos);
    EXPECT_NEAR(card(1)->x, at(0.137), 1e-9);
    leave();
    EXPECT_EQ(state("xraycomplete"), "yes");
}

TEST_F(LightBoxTest, LeavingDuringAGlideJudgesTheCardWhereTheGlideEnds) {
    enter({{"xraycard1", "placed"},
           {"xraycard2", "placed"},
           {"xraycard1pos", kept(at(-0.3))},
           {"xraycard2pos", kept(at(0.25))}});
    screenview::hintButtonClick();
    harness->advance(100);  // card 1 has barely moved
    leave();
    EXPECT_EQ(state("xraycard1pos"), kept(at(0.137)));
    EXPECT_EQ(state("xraycomplete"), "yes");
}

TEST_F(LightBoxTest, APlaceKeptOffTheSlideIsBroughtBackOntoIt) {
    const struct {
        const char* stored;
        double expected;  // size units from the centre
    } cases[] = {{"99999", 0.35}, {"-99999", -0.35}, {"abc", 0}, {"nil", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeNewGame();
        enter({{"xraycard1", "placed"}, {"xraycard1pos", c.stored}});
        EXPECT_NEAR(card(1)->x, at(c.expected), 1e-9);
        // A small move away from the end it lies at is taken.
        const double x = card(1)->x;
        slide(1, c.expected > 0 ? -5 : 5, 5);
        EXPECT_NEAR(std::abs(card(1)->x - x), 5, 1e-9);
        leaveScreen();
    }
}

TEST_F(LightBoxTest, OnceLeavingTheCardsTakeNoTouchAndALaidCardIsOnlyRecorded) {
    enter({{"xraycard1", "placed"}});
    const double x = card(1)->x;
    screenview::screen().busy = true;
    screenview::clearScene(243);  // the teardown's fade-out has begun
    slide(1, 40, 5, false);
    EXPECT_EQ(card(1)->x, x);
    puzzle()->scene243PlacePaper(2);  // a drop during the home button's fade to black
    EXPECT_EQ(state("xraycard2"), "placed");
    EXPECT_FALSE(card(2));
    puzzle()->getHint();
    EXPECT_EQ(mainText().find("solve this yet"), std::string::npos);
}

TEST_F(LightBoxTest, TheStepHintMovesOnlyACardPastAnEndOfItsBand) {
    struct Case {
        double card1, card2;  // size units from the centre
        int moved;            // the card the hint moves; 0: neither, it says they are right
    };
    // For the hint both ends of a band count as in; card 1 is looked at first.
    const Case cases[] = {{0.124, 0.25, 1}, {0.125, 0.25, 0}, {0.16, 0.25, 0},
                          {0.161, 0.25, 1}, {0.14, 0.229, 2}, {0.14, 0.23, 0},
                          {0.14, 0.27, 0},  {0.14, 0.271, 2}, {0.3, 0.1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card1) + ", " + std::to_string(c.card2));
        layBoth(c.card1, c.card2);
        hint();
        EXPECT_NEAR(card(1)->x, at(c.moved == 1 ? 0.137 : c.card1), 1e-9);
        EXPECT_NEAR(card(2)->x, at(c.moved == 2 ? 0.25 : c.card2), 1e-9);
        if (c.moved == 0) {
            EXPECT_NE(mainText().find("The paper's are positioned correctly"), std::string::npos);
        }
        leaveScreen();
    }
}

}  // namespace
