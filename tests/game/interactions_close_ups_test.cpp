// Handlers of the close-ups 248 to 255: the journal's three pages, the looks that depend on the placed
// bulb or on nothing, and the two pick-ups, the gear counting up whatever was taken before.
#include "interactions_fixture.hpp"

namespace handlertest {
namespace {

class CloseUpsTest : public HandlerTest {
protected:
    static std::string page() { return sv::locationGroup(249)->fields.text("page", ""); }
    // Exactly the page's picture and its text picture are shown.
    static void expectOnlyPage(int n) {
        const std::string stem = "scene249_page" + std::to_string(n);
        EXPECT_EQ(page(), "page" + std::to_string(n));
        EXPECT_EQ(picturesIn(249), 2);
        EXPECT_TRUE(shows(249, stem));
        EXPECT_TRUE(shows(249, stem + "_text"));
    }
};

TEST_F(CloseUpsTest, TheJournalTurnsThroughThreePagesAndSpeaksOnlyPastTheLast) {
    enter("249");
    clearAudio();
    ASSERT_TRUE(tapOn("scene249Page1"));  // at page 1 the left half does nothing
    EXPECT_FALSE(played("pageTurn"));
    expectOnlyPage(1);

    for (int n = 2; n <= 3; ++n) {
        ASSERT_TRUE(tapOn("scene249Page2"));
        expectOnlyPage(n);
    }
    EXPECT_TRUE(played("pageTurn"));
    quiet();
    ASSERT_TRUE(tapOn("scene249Page2"));
    EXPECT_TRUE(saysText("last entry"));
    expectOnlyPage(3);

    for (int n = 2; n >= 1; --n) {
        ASSERT_TRUE(tapOn("scene249Page1"));  // the hot spots still answer under the new pages
        expectOnlyPage(n);
    }
}

TEST_F(CloseUpsTest, LooksSpeakByTheirStateAndUseTheTap) {
    expectLooks({
        {"248", sv::scene248Map, "UV paint", true, {{"blacklightbulb", "placed"}}},
        {"248", sv::scene248Map, "map of this section", true, {{"blacklightbulb", "yes"}}},  // in the bar
        {"248", sv::scene248Map, "map of this section", true, {{"blacklightbulb", "no"}, {"normallightbulb", "placed"}}},
        {"248", sv::scene248Map, "map of this section", true, {{"normallightbulb", "no"}}},
        {"250", sv::scene250Calendar, "April 1997", true},
        {"253", sv::scene253Symbols, "these symbols", true},
        {"255", sv::scene255Hatch, "won't open", true, {{"excavatorlid", "closed"}}},
    });
}

TEST_F(CloseUpsTest, TheSprayAndTheLastGearAreTakenOnceAndTheGearCountsOn) {
    set("windexbox", "open");
    set("excavatorlid", "open");
    set("num_gears_taken", "2");
    expectPickUps({
        {"251", sv::scene251CleaningSolution, "cleaningsol", "scene251_cleaningsolution", "cleaningsol_item",
         "PickUpBook", "cleaning solution"},
        {"255", sv::scene255Gear, "gear4", "scene255_gear", "gear4_item", "PickupSmall", "small gear"},
    });
    EXPECT_EQ(get("num_gears_taken"), "3");  // the second tap counted nothing

    // Re-entered, neither is there to tap again.
    enter("251");
    EXPECT_FALSE(tapOn("scene251CleaningSolution"));
    enter("255");
    EXPECT_FALSE(tapOn("scene255Gear"));
}

TEST_F(CloseUpsTest, TheGearStaysBehindAShutLid) {
    set("excavatorlid", "closed");
    enter("255");
    EXPECT_FALSE(sv::scene255Gear());
    EXPECT_EQ(get("gear4"), "no");
    EXPECT_EQ(get("num_gears_taken"), "0");
}

}  // namespace
}  // namespace handlertest
