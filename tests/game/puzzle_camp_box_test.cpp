// Location 188's camp box: the two knobs, the segments they light, the placed first knob and the step
// hint, on the virtual clock.
#include <algorithm>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;

class CampBoxTest : public LocationsTest {
protected:
    void enter(const StateList& states = {}) {
        enterAt(188, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(188)->view(); }
    void tapKnob(int k) {
        const auto b = objectById(view(), "campbox_knob" + std::to_string(k))->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // The lit segments in drawing order.
    std::vector<std::string> lit() {
        std::vector<std::string> out;
        const auto segments = view()->fields.object<engine::Group>("segments");
        for (const auto& c : segments->children()) {
            if (auto img = std::dynamic_pointer_cast<engine::Image>(c)) out.push_back(img->file);
        }
        return out;
    }
    bool knobShown(int k) {
        const auto knobs = view()->fields.object<engine::Group>("knobs");
        return screenview::objectById(knobs, "scene188_knob" + std::to_string(k)) != nullptr;
    }
};

TEST_F(CampBoxTest, BeforeTheKnobIsPlacedOnlyTheSecondKnobLightsAndTheSpotTakesTheTap) {
    for (const char* knob : {"no", "removed"}) {
        SCOPED_TRACE(knob);
        writeNewGame();
        enter({{"camp_box_knob", knob}});
        EXPECT_EQ(lit(), (std::vector<std::string>{"scene188_line6.png", "scene188_line5.png"}));
        EXPECT_FALSE(knobShown(1));
        EXPECT_TRUE(knobShown(2));
        const auto spot = engine::stage().findByHandler("scene188KnobSpot");
        ASSERT_FALSE(spot.empty());
        int reached = 0;
        spot.front()->onTap([&](const engine::TapEvent&) { return ++reached, false; });
        tapKnob(1);
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(state("campbox_knob1"), "3");
        leaveScreen();
    }
}

TEST_F(CampBoxTest, ThePlacedKnobShowsAtItsPositionAndASharedSegmentIsDrawnOnce) {
    enter({{"camp_box_knob", "placed"}});  // what the knob spot writes before it calls the hook
    screenview::puzzleAt(188)->scene188AttachKnobGlobal();
    EXPECT_TRUE(knobShown(1));
    // Position 3 lights 7 and 2, beside the second knob's 6 and 5.
    EXPECT_EQ(lit(), (std::vector<std::string>{"scene188_line7.png", "scene188_line2.png",
                                               "scene188_line6.png", "scene188_line5.png"}));
    tapKnob(2);  // to 2: 3 and 6
    harness->advance(100);
    tapKnob(2);  // to 3: 7 and 3, the 7 shared with the first knob
    EXPECT_EQ(lit(),
              (std::vector<std::string>{"scene188_line7.png", "scene188_line2.png", "scene188_line3.png"}));
}

TEST_F(CampBoxTest, BothKnobsOnTheirMarkOpenTheBoxWhicheverTurnsLast) {
    struct Case {
        int lastKnob;
        double goBackMs;
    };
    for (const Case& c : {Case{1, 2000}, Case{2, 2500}}) {
        SCOPED_TRACE(c.lastKnob);
        writeNewGame();
        enter({{"camp_box_knob", "placed"},
               {"campbox_knob1", c.lastKnob == 1 ? "7" : "1"},
               {"campbox_knob2", c.lastKnob == 2 ? "4" : "5"}});
        tapKnob(c.lastKnob);
        EXPECT_EQ(state("camp_box"), "unlocked");
        tapKnob(c.lastKnob == 1 ? 2 : 1);  // solved: taken up, nothing turns
        harness->advance(200);
        tapKnob(c.lastKnob == 1 ? 2 : 1);
        EXPECT_EQ(state("campbox_knob1"), "1");
        EXPECT_EQ(state("campbox_knob2"), "5");
        harness->advance(c.goBackMs - 210);
        EXPECT_EQ(state("scene"), "188");
        harness->advance(20);
        EXPECT_EQ(state("scene"), "187");
        leaveScreen();
    }
    // The second knob at its mark before the first is placed opens nothing.
    writeNewGame();
    enter({{"campbox_knob1", "1"}, {"campbox_knob2", "4"}});
    tapKnob(2);
    EXPECT_EQ(state("camp_box"), "locked");
}

TEST_F(CampBoxTest, TurnsAreSpacedAndTwoHintsSolveTheBox) {
    enter({{"camp_box_knob", "placed"}});
    tapKnob(1);
    tapKnob(2);  // within 100 ms of a turn: ignored
    EXPECT_EQ(state("campbox_knob1"), "4");
    EXPECT_EQ(state("campbox_knob2"), "1");
    harness->advance(100);
    auto puzzle = screenview::puzzleAt(188);
    puzzle->getHint();
    EXPECT_EQ(state("campbox_knob1"), "1");
    EXPECT_EQ(state("camp_box"), "locked");
    puzzle->getHint();  // a hint sets no turn lock
    EXPECT_EQ(state("campbox_knob2"), "5");
    EXPECT_EQ(state("camp_box"), "unlocked");
    puzzle->getHint();  // solved: nothing more
    harness->advance(2010);
    EXPECT_EQ(state("scene"), "187");
}

}  // namespace
