// The inventory bar on the in-game screen: takes filling pages of five, paging with the arrows and its
// slide, opening and closing, and what a take does during a closing slide.
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

// One row holds the state after the take that brings the list to count items. The view ends at the
// newest item, so firstShown is the list index in the leftmost slot.
struct TakeCase {
    int count;
    std::string page;
    int firstShown;
};

TEST_F(InventoryTest, TakesFillPagesOfFiveAndShowTheNewItemLast) {
    // The page is count divided by five, rounded up, while the view is the last five items, so the
    // two need not line up: 6 items give page 2 but show items 2 to 6, and 12 give page 3 with 8
    // to 12.
    const TakeCase cases[] = {{1, "1", 1},  {5, "1", 1},  {6, "2", 2}, {7, "2", 3},
                              {10, "2", 6}, {12, "3", 8}, {13, "3", 9}};
    enter();
    int taken = 0;
    for (const auto& c : cases) {
        // The takes add up across the rows: going from 1 to 5 makes four takes, and only the state
        // after the last of them is checked.
        while (taken < c.count) {
            ++taken;
            sv::takeItemNoLabel("thing" + std::to_string(taken), "yes", name(taken));
        }
        SCOPED_TRACE(c.count);
        EXPECT_EQ(text("numberOfItems"), std::to_string(c.count));
        EXPECT_EQ(text("itemPosition"), c.page);
        EXPECT_EQ(text("item" + std::to_string(c.count)), name(c.count));
        // A take also sets the state key passed to it, apart from adding the item to the list.
        EXPECT_EQ(text("thing" + std::to_string(c.count)), "yes");
        EXPECT_EQ(shownItems(), names(c.firstShown, c.count));
        // enter() left the bar shut, so the first take must have opened it. The getter answers
        // true for an open bar.
        EXPECT_TRUE(bar().getInventoryHidden());  // open
        // Only the arrows that lead somewhere.
        EXPECT_EQ(bar().leftArrow() != nullptr, c.firstShown > 1);
        EXPECT_EQ(bar().rightArrow() != nullptr, false);
    }
    EXPECT_EQ(text("item14"), "empty");
}

TEST_F(InventoryTest, ArrowsTurnTheViewWithASlideAndCountPagesByOne) {
    hold(12);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    ASSERT_TRUE(bar().getInventoryHidden());
    EXPECT_EQ(shownItems(), names(1, 5));
    ASSERT_FALSE(bar().leftArrow());

    // The distance between neighbouring slots, as a share of the bar's width.
    const double pitch = 0.1567 * bar().barWidth();
    const auto settledX = [&](int slot) { return bar().itemImage(slot)->x; };
    // Kept as a number while nothing moves, since the images' own x changes during the slides
    // below.
    const double slot1 = settledX(1);

    // Right by five: the new items start five slots to the right and reach their slots at 750 ms.
    tapHandler("rightArrowClick");
    EXPECT_EQ(shownItems(), names(6, 10));
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_NEAR(bar().itemImage(1)->x, slot1 + 5 * pitch, 1e-6);
    EXPECT_TRUE(inv_transitioning);
    // Half of the 750 ms. Only the bounds are checked, so the shape of the easing is left open.
    harness->advance(375);
    EXPECT_GT(bar().itemImage(1)->x, slot1);
    EXPECT_LT(bar().itemImage(1)->x, slot1 + 5 * pitch);
    tapHandler("rightArrowClick");  // a press during the slide does nothing
    EXPECT_EQ(shownItems(), names(6, 10));
    // 375 + 374 = 749 ms, one short of the end: the flag must hold until the very last
    // millisecond.
    harness->advance(374);
    EXPECT_TRUE(inv_transitioning);
    harness->advance(1);
    EXPECT_FALSE(inv_transitioning);
    EXPECT_DOUBLE_EQ(bar().itemImage(1)->x, slot1);

    // Right by two (390 ms), then left by five.
    tapHandler("rightArrowClick");
    // Only items 11 and 12 lie beyond the view, so it moves by two slots instead of five.
    EXPECT_NEAR(bar().itemImage(1)->x, slot1 + 2 * pitch, 1e-6);
    harness->advance(390);
    EXPECT_EQ(shownItems(), names(8, 12));
    // The page goes up by one for each turn, however far the view moved.
    EXPECT_EQ(text("itemPosition"), "3");
    EXPECT_FALSE(bar().rightArrow());
    tapHandler("leftArrowClick");
    // A left turn brings the new items in from the other side. The view goes from 8 back to 3,
    // since five items do lie before it.
    EXPECT_NEAR(bar().itemImage(1)->x, slot1 - 5 * pitch, 1e-6);
    harness->advance(750);
    EXPECT_EQ(shownItems(), names(3, 7));
    EXPECT_EQ(text("itemPosition"), "2");

    // A take lays out by page again.
    sv::takeItemNoLabel("thing13", "yes", name(13));
    // 13 items make page 3 with 9 to 13 in view, whatever the arrows had left showing.
    EXPECT_EQ(text("itemPosition"), "3");
    EXPECT_EQ(shownItems(), names(9, 13));
}

TEST_F(InventoryTest, SevenItemsPageByTwoBothWays) {
    hold(7);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    EXPECT_EQ(shownItems(), names(1, 5));
    tapHandler("rightArrowClick");
    // The whole two-slot slide must pass here, or the left arrow's tap would be ignored.
    harness->advance(390);
    EXPECT_EQ(shownItems(), names(3, 7));
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_TRUE(bar().leftArrow());
    EXPECT_FALSE(bar().rightArrow());
    tapHandler("leftArrowClick");
    harness->advance(390);
    EXPECT_EQ(shownItems(), names(1, 5));
    EXPECT_EQ(text("itemPosition"), "1");
}

TEST_F(InventoryTest, InitClampsThePageAndStartsClosed) {
    // Page 0 is what removing the only item stores, so entering with it must work.
    hold(3, 0);
    enter();
    EXPECT_EQ(text("itemPosition"), "1");
    EXPECT_EQ(shownItems(), names(1, 3));
    EXPECT_FALSE(bar().getInventoryHidden());
    EXPECT_GE(bar().barGroup()->contentBounds().yMin, engine::stage().contentHeight() - 1e-6);
}

TEST_F(InventoryTest, OpeningAndClosingFlipTheAnswerAtTheStartOfTheSlide) {
    enter();
    tapHandler("inventoryButtonClick");
    // Read before the clock moves on: the answer follows the press, while the bar's y arrives 250
    // ms later.
    EXPECT_TRUE(bar().getInventoryHidden());
    harness->advance(250);
    EXPECT_DOUBLE_EQ(bar().barGroup()->y, 1);
    tapHandler("inventoryButtonClick");
    EXPECT_FALSE(bar().getInventoryHidden());
    harness->advance(250);
    EXPECT_DOUBLE_EQ(bar().barGroup()->y, engine::stage().contentHeight() - bar().getY());
}

TEST_F(InventoryTest, ATakeDuringAClosingSlideLeavesTheBarOpen) {
    enter();
    // This take opens the bar, which is why the next button tap closes it.
    sv::takeItemNoLabel("thing1", "yes", name(1));
    tapHandler("inventoryButtonClick");  // closing slide of 250 ms
    harness->advance(100);
    sv::takeItemNoLabel("thing2", "yes", name(2));
    EXPECT_TRUE(bar().getInventoryHidden());
    // No time has passed since the take, so it puts the bar in its open place at once.
    EXPECT_DOUBLE_EQ(bar().barGroup()->y, 1);
    // Well past the end of the 250 ms closing slide. If that slide were still running, it would
    // carry the bar away here.
    harness->advance(400);
    EXPECT_TRUE(bar().getInventoryHidden());
    EXPECT_DOUBLE_EQ(bar().barGroup()->y, 1);
}

TEST_F(InventoryTest, LeavingDuringASlideLeavesTheArrowsWorkingOnTheNextVisit) {
    hold(12);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    // Starts a 750 ms slide and raises the flag that blocks the arrows. The scene is removed
    // before the flag can drop by itself.
    tapHandler("rightArrowClick");
    engine::scenes().removeScene(sv::kSceneName);  // the slide's end never comes
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    // The page was stored at the press, so the new visit opens on page 2 although the slide never
    // finished.
    ASSERT_EQ(shownItems(), names(6, 10));
    tapHandler("rightArrowClick");
    // If the flag had survived the visit, this press would do nothing and 6 to 10 would still
    // show.
    EXPECT_EQ(shownItems(), names(8, 12));
}

}  // namespace
}  // namespace inventory::testing
