// Location 247's wall document: the picture by the placed bulb, the text over it in the player's
// language, the half-speed scroll between its limits, and the margin bars by the screen's shape.
#include <string>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;
using screenview::objectById;
using screenview::playAreaPoint;

class WallDocumentTest : public LocationsTest {
protected:
    void enter(const StateList& states = {}) {
        enterAt(247, states);
        settle();
    }
    engine::GroupRef view() { return screenview::puzzleAt(247)->view(); }
    engine::ObjectRef base() { return objectById(view(), "base"); }
    engine::ObjectRef text() { return objectById(view(), "text"); }
    double topLimit() { return playAreaPoint(0, 0.0001).y; }
    double bottomLimit() { return playAreaPoint(0, 1 / 1.0001 - 0.0001).y; }
    // One finger on the document, moved by each step of `dys` in turn, then lifted.
    void scroll(std::initializer_list<double> dys) {
        const auto b = base()->contentBounds();
        const double x = (b.xMin + b.xMax) / 2;
        double y = 250;
        harness->touch(0, engine::Phase::Began, x, y);
        for (double dy : dys) {
            y += dy;
            harness->touch(0, engine::Phase::Moved, x, y);
        }
        harness->touch(0, engine::Phase::Ended, x, y);
    }
    // The margin bars: the second group's rectangles.
    std::vector<engine::ObjectRef> bars() {
        const auto& layer = screenview::screen().locationLayer;
        const int at = layer->indexOf(view().get());
        const auto g = std::dynamic_pointer_cast<engine::Group>(layer->child(static_cast<size_t>(at + 1)));
        return g ? g->children() : std::vector<engine::ObjectRef>{};
    }
};

TEST_F(WallDocumentTest, ThePlacedBulbChoosesThePictureAndTheTextFollowsTheLanguage) {
    struct Case {
        StateList states;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {{}, "scene247.png", "scene247_text_english.png"},
        {{{"blacklightbulb", "placed"}}, "scene247_blacklight.png", "scene247_text_english.png"},
        {{{"blacklightbulb", "removed"}, {"normallightbulb", "removed"}, {"language", "french"}},
         "scene247_nolight.png",
         "scene247_text_french.png"},
        {{{"language", "../x"}}, "scene247.png", "scene247_text_english.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        writeNewGame();
        enter(c.states);
        auto picture = std::dynamic_pointer_cast<engine::Image>(base());
        auto words = std::dynamic_pointer_cast<engine::Image>(text());
        ASSERT_TRUE(picture && words);
        EXPECT_EQ(picture->file, c.picture);
        EXPECT_EQ(words->file, c.text);
        EXPECT_DOUBLE_EQ(words->alpha, 0.8);
        EXPECT_EQ(view()->alpha, 1);
        // The text's inner box on the document.
        EXPECT_NEAR(words->x, picture->x + 0.13566 * picture->width, 1e-9);
        EXPECT_NEAR(words->y, picture->y + 0.08977 * picture->height, 1e-9);
        EXPECT_NEAR(words->width, (1 / 1.19884 - 0.13566) * picture->width, 1e-9);
        EXPECT_NEAR(picture->height, picture->width * 1113 / 1031, 1e-9);
        leaveScreen();
    }
}

TEST_F(WallDocumentTest, TheDocumentMovesHalfAsFarAsTheFingerAndDropsAStepPastALimit) {
    enter();
    EXPECT_DOUBLE_EQ(base()->y, topLimit());
    const double textOffset = text()->y - base()->y;

    scroll({40});  // down at the start: the top would reach its start
    EXPECT_DOUBLE_EQ(base()->y, topLimit());
    EXPECT_TRUE(engine::stage().multitouch());

    scroll({-50, -50});
    EXPECT_NEAR(base()->y, topLimit() - 50, 1e-9);
    EXPECT_NEAR(text()->y - base()->y, textOffset, 1e-9);

    // Near the bottom: a step that would bring the bottom edge past the limit is dropped whole, though
    // a smaller one would fit.
    const double room = base()->y + base()->height - bottomLimit();  // how far the document can still go up
    scroll({-2 * (room - 1)});
    EXPECT_NEAR(base()->y + base()->height - bottomLimit(), 1, 1e-9);
    scroll({-2 * 1.5, -2 * 0.5});
    EXPECT_NEAR(base()->y + base()->height - bottomLimit(), 0.5, 1e-9);
    scroll({10});  // and back down
    EXPECT_NEAR(base()->y + base()->height - bottomLimit(), 5.5, 1e-9);
    EXPECT_NEAR(text()->y - base()->y, textOffset, 1e-9);
}

TEST_F(WallDocumentTest, LeavingIgnoresTouchesAndAFreshVisitStartsAtTheTop) {
    enter();
    scroll({-100});
    const double y = base()->y;
    auto doc = base();
    move(247, 116);
    harness->touch(0, engine::Phase::Began, 400, 250);
    harness->touch(0, engine::Phase::Moved, 400, 150);
    harness->touch(0, engine::Phase::Ended, 400, 150);
    EXPECT_EQ(doc->y, y);
    EXPECT_TRUE(engine::stage().multitouch());
    harness->advance(600);
    EXPECT_TRUE(doc->isRemoved());
    EXPECT_EQ(state("blacklightbulb"), "no");  // nothing written
    move(116, 247);
    harness->advance(600);
    EXPECT_DOUBLE_EQ(base()->y, topLimit());
}

TEST_F(WallDocumentTest, MarginBarsCoverTheSidesOfAWideScreenAndTheEdgesOfANarrowOne) {
    struct Case {
        int pixelWidth;
        size_t bars;
        bool sides;
    };
    for (const Case& c : {Case{1280, 0, false}, Case{1600, 2, true}, Case{1000, 2, false}}) {
        SCOPED_TRACE(c.pixelWidth);
        stopEngine();
        auto config = this->config();
        config.pixelWidth = c.pixelWidth;
        startEngine(config);
        writeNewGame();
        enter();
        const auto found = bars();
        ASSERT_EQ(found.size(), c.bars);
        const auto& L = screenview::screen().layout;
        for (const auto& bar : found) {
            const auto b = bar->contentBounds();
            if (c.sides) {
                EXPECT_NEAR(b.xMax - b.xMin, L.W * (1 - L.sx), 1e-6);
                EXPECT_NEAR(b.yMax - b.yMin, L.H, 1e-6);
            } else {
                EXPECT_NEAR(b.xMax - b.xMin, L.W, 1e-6);
                EXPECT_NEAR(b.yMax - b.yMin, L.H * (1 - L.sy), 1e-6);
            }
        }
        leaveScreen();
    }
}

TEST_F(WallDocumentTest, AStepBackDownIsDroppedWholeWhenItWouldReachTheTop) {
    struct Case {
        double down;   // the finger's step down, after a step up of 2 (the document 1 above its start)
        double below;  // how far the document's top then lies above its start
    };
    for (const Case& c : {Case{1.8, 0.1}, Case{2.2, 1}, Case{40, 1}}) {
        SCOPED_TRACE(c.down);
        writeNewGame();
        enter();
        scroll({-2, c.down});
        EXPECT_NEAR(topLimit() - base()->y, c.below, 1e-9);
        leaveScreen();
    }
}

}  // namespace
