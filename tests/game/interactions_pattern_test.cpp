// The shared handler steps on a small stand-in location: the close-up toggle in the tap order its
// hot spots are made in, one-shot location steps, and the refusal that keeps a selection.
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

constexpr int kPlace = 48;  // a slot nothing else uses in these tests

const sv::CloseUps kShelf{
    kPlace,
    "uiview_tag",
    {"scene48.png", "scene48_base", nullptr, {}, nullptr, true},
    {{"shield", "PickUpMagazine", {"scene48_shield.png", "scene48_shield", nullptr, {}, nullptr, true}}}};

class PatternTest : public HandlerTest {
protected:
    engine::GroupRef g;
    int looks = 0;
    // Stand-ins that live as long as the test, so that the walk over the game's texts never meets them.
    const sv::Line foregroundLine{{"How did this end up down here?"}, 3000};
    const sv::Line lookLine{{"Nothing useful on this shelf."}, 3200};

    // Made as a loader makes them: the object hot spot, the full-area closing one, then the
    // foreground one over the close-up's described part.
    void buildShelf() {
        g = sv::beginLocation(kPlace);
        g->fields.set("uiview_tag", "nil");
        sv::attachImageToGroupID(g, "scene48.png", "scene48_base");
        sv::attachButtonViewFromConstraints(
            sv::areaBox(0.05, 0.3, 0.3, 0.7),
            sv::TapHandler([] { return sv::openCloseUp(kShelf, "shield"); }, "open"), g);
        sv::attachButtonViewFromConstraints(
            sv::areaBox(0, 0, 1, 1), sv::TapHandler([] { return sv::closeCloseUp(kShelf); }, "close"), g);
        sv::attachButtonViewFromConstraints(
            sv::areaBox(0.4, 0.3, 0.6, 0.7),
            sv::TapHandler([this] { return sv::closeUpSays(kShelf, "shield", foregroundLine); }, "fore"), g);
        sv::endLocation(g);
        g->toFront();  // above the location the screen was entered at
        advance(sv::kCrossfadeMs);
    }
    void tapAt(double px, double py) {
        const auto p = sv::playAreaPoint(px, py);
        harness->tap(p.x, p.y);
    }
};

TEST_F(PatternTest, CloseUpOpensFromItsObjectSpeaksInFrontAndClosesAnywhereElse) {
    enter("1");
    buildShelf();
    clearAudio();

    tapAt(0.5, 0.5);  // closed: the foreground part is silent and the closing spot passes the tap on
    EXPECT_EQ(sv::openTag(kShelf), "nil");
    EXPECT_FALSE(says(foregroundLine));

    tapAt(0.15, 0.5);
    EXPECT_EQ(sv::openTag(kShelf), "shield");
    EXPECT_TRUE(played("PickUpMagazine"));
    EXPECT_TRUE(shows(kPlace, "scene48_shield"));
    EXPECT_FALSE(shows(kPlace, "scene48_base"));
    EXPECT_EQ(g->children().front(), sv::objectById(g, "scene48_shield"));

    tapAt(0.5, 0.5);
    EXPECT_TRUE(says(foregroundLine));
    EXPECT_EQ(sv::openTag(kShelf), "shield");

    tapAt(0.15, 0.5);  // the object again: the closing spot lies above it, so no second close-up
    EXPECT_EQ(sv::openTag(kShelf), "nil");
    EXPECT_FALSE(shows(kPlace, "scene48_shield"));
    ASSERT_TRUE(shows(kPlace, "scene48_base"));
    EXPECT_EQ(g->children().front(), sv::objectById(g, "scene48_base"));

    tapAt(0.15, 0.5);
    tapAt(0.85, 0.85);
    EXPECT_EQ(sv::openTag(kShelf), "nil");
}

TEST_F(PatternTest, ALocationStepRunsOnlyWhileItsGroupStaysInTheSlot) {
    enter("1");
    buildShelf();
    int ran = 0;
    sv::afterInLocation(kPlace, 300, [&](const engine::GroupRef& in) {
        EXPECT_EQ(in, g);
        ++ran;
    });
    advance(300);
    EXPECT_EQ(ran, 1);

    sv::afterInLocation(kPlace, 300, [&](const engine::GroupRef&) { ++ran; });
    const auto first = g;
    buildShelf();  // a revisit: a new group in the same slot
    first->removeSelf();
    advance(300);
    EXPECT_EQ(ran, 1);

    sv::afterInLocation(kPlace, 300, [&](const engine::GroupRef&) { ++ran; });
    g->removeSelf();
    sv::setLocationGroup(kPlace, nullptr);
    advance(300);
    EXPECT_EQ(ran, 1);
}

TEST_F(PatternTest, ARefusalOrALookLeavesTheSelectionAsItWas) {
    enter("1");
    give("wrench_item");
    select("wrench_item");
    ASSERT_TRUE(sv::usingItem("wrench_item.png"));
    EXPECT_FALSE(sv::usingItem("trainpipe_item.png"));
    sv::refuseOrSay(lookLine);
    EXPECT_TRUE(saysRefusal());
    EXPECT_TRUE(sv::usingItem("wrench_item.png"));  // later taps still use it

    select("wrench_item");  // the same slot again ends the selection
    sv::refuseOrSay(lookLine);
    EXPECT_TRUE(says(lookLine));
}

}  // namespace
}  // namespace handlertest
