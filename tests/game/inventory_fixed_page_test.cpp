// The fixed-page inventory bar in the slide bar's place on the in-game screen: pages of five that never
// overlap, both arrows always drawn, instant page turns, and the selection, removal, drag and
// combination paths counted from the fixed page.
#include "audio/sound_controller.hpp"
#include "inventory/inv_fixed_page.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

class FixedPageBarTest : public InventoryTest {
protected:
    InvClass2* fixed = nullptr;
    engine::GroupRef spot;
    std::string dropped, droppedSlot;

    // The two tap sounds present, so that their playing shows in the audio record.
    FixedPageBarTest() {
        for (const char* sound : {"PuzzleButton1", "MetalClicks"}) addAsset(audio::soundFileFor(sound), "x");
    }

    // Enters the screen, puts the fixed-page bar in the slide bar's place and opens it.
    void enterWithFixedBar() {
        enter();
        auto& s = sv::screen();
        s.inventory->destroy();
        auto made = std::make_unique<InvClass2>();
        fixed = made.get();
        made->init(s.layout.W, s.layout.H, s.layout.aspect, *s.sounds, "tap", true, 1, 1);
        s.inventory = std::move(made);
        harness->advance(300);
        fixed->showHideInventory();
        harness->advance(300);
        ASSERT_TRUE(fixed->getInventoryHidden());
    }
    // Exactly `count` items on a page (the keys after them "empty", as a new game writes them), laid
    // out again as a removal of an item not held does.
    void holdOnly(int count, int page) {
        hold(count, page);
        for (int i = count + 1; i <= 25; ++i) data().set("item" + std::to_string(i), "empty");
        fixed->removeItemNamed("absent_item");
    }

    // The list index shown in each slot, 0 for an empty slot.
    std::vector<int> slots() {
        std::vector<int> out;
        for (int k = 1; k <= kSlots; ++k) {
            const auto item = fixed->itemInSlot(k, false);
            EXPECT_EQ(item.has_value(), fixed->itemImage(k) != nullptr) << k;
            int index = 0;
            for (int i = 1; item && i <= 100; ++i) {
                if (name(i) == *item) index = i;
            }
            out.push_back(index);
        }
        return out;
    }
    size_t played(const std::string& sound) const { return soundStarts(sound); }
    bool hasHandler(const std::string& handler) { return !engine::stage().findByHandler(handler).empty(); }
};

struct PageCase {
    int count, page;
    std::vector<int> shown;
    bool right, left;
};

TEST_F(FixedPageBarTest, PagesOfFiveNeverOverlapAndBothArrowsAreAlwaysDrawn) {
    const PageCase cases[] = {
        {7, 1, {1, 2, 3, 4, 5}, true, false},   {7, 2, {6, 7, 0, 0, 0}, false, true},
        {10, 2, {6, 7, 8, 9, 10}, false, true}, {11, 3, {11, 0, 0, 0, 0}, false, true},
        {12, 2, {6, 7, 8, 9, 10}, true, true},  {0, 1, {0, 0, 0, 0, 0}, false, false},
    };
    enterWithFixedBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, page " + std::to_string(c.page));
        holdOnly(c.count, c.page);
        EXPECT_EQ(slots(), c.shown);
        ASSERT_TRUE(fixed->rightArrow() && fixed->leftArrow());
        EXPECT_EQ(fixed->rightArrowEnabled(), c.right);
        EXPECT_EQ(fixed->leftArrowEnabled(), c.left);
        // Only an enabled arrow listens.
        EXPECT_EQ(hasHandler("rightArrowClick"), c.right);
        EXPECT_EQ(hasHandler("leftArrowClick"), c.left);
    }
}

TEST_F(FixedPageBarTest, ArrowsTurnWholePagesAtOnceWithTheirSound) {
    hold(7);
    enterWithFixedBar();
    tapSlot(3);
    ASSERT_DOUBLE_EQ(fixed->highlight(3)->alpha, 1);

    tapHandler("rightArrowClick");  // no clock advance: no slide
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_EQ(slots(), (std::vector<int>{6, 7, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(fixed->itemImage(1)->alpha, 1);
    EXPECT_DOUBLE_EQ(fixed->highlight(3)->alpha, 0);
    EXPECT_FALSE(fixed->rightArrowEnabled());
    EXPECT_TRUE(fixed->leftArrowEnabled());
    EXPECT_EQ(played("PuzzleButton1"), 2u);  // the selecting tap and the turn
    EXPECT_EQ(played("MetalClicks"), 0u);

    tapHandler("leftArrowClick");
    EXPECT_EQ(text("itemPosition"), "1");
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 4, 5}));
    // A turn toward a page that does not exist changes nothing.
    fixed->leftArrowClick();
    EXPECT_EQ(text("itemPosition"), "1");
}

TEST_F(FixedPageBarTest, ATakeLandsAloneOnANewPage) {
    hold(10, 2);
    enterWithFixedBar();
    sv::takeItemNoLabel("thing11", "yes", name(11));
    EXPECT_EQ(text("numberOfItems"), "11");
    EXPECT_EQ(text("itemPosition"), "3");
    EXPECT_EQ(slots(), (std::vector<int>{11, 0, 0, 0, 0}));
    EXPECT_TRUE(fixed->leftArrowEnabled());
}

struct RemovalCase {
    int count, page, slot;
    std::vector<std::string> left;  // the list afterwards
    std::string page_after;
    std::vector<int> shown;
};

TEST_F(FixedPageBarTest, RemovingTheSelectedItemCountsFromTheFixedPage) {
    const auto list = [](std::initializer_list<int> ix) {
        std::vector<std::string> out;
        for (int i : ix) out.push_back(name(i));
        return out;
    };
    const RemovalCase cases[] = {
        {11, 3, 1, list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "2", {6, 7, 8, 9, 10}},
        {7, 2, 2, list({1, 2, 3, 4, 5, 6}), "2", {6, 0, 0, 0, 0}},
        {7, 1, 2, list({1, 3, 4, 5, 6, 7}), "1", {1, 3, 4, 5, 6}},
        {1, 1, 1, {}, "1", {0, 0, 0, 0, 0}},  // no page clamp to "0"
    };
    enterWithFixedBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, page " + std::to_string(c.page));
        holdOnly(c.count, c.page);
        tapSlot(c.slot);
        fixed->removeItem();
        ASSERT_EQ(text("numberOfItems"), std::to_string(c.left.size()));
        for (size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(text("item" + std::to_string(i + 1)), c.left[i]);
        EXPECT_EQ(text("item" + std::to_string(c.left.size() + 1)), "empty");
        EXPECT_EQ(text("itemPosition"), c.page_after);
        EXPECT_EQ(slots(), c.shown);
        for (int k = 1; k <= kSlots; ++k) EXPECT_DOUBLE_EQ(fixed->highlight(k)->alpha, 0);
    }
}

TEST_F(FixedPageBarTest, ALongDisplayNameUsesTheNormalLineInEveryLanguage) {
    data().set("item1", "crossbow_item");
    data().set("numberOfItems", "1");
    enterWithFixedBar();
    for (const char* language : {"english", "russian", "chinese", "japanese"}) {
        SCOPED_TRACE(language);
        data().set("language", language);
        tapSlot(1);
        const auto expected = itemDisplayName("crossbow_item.png", sv::languageFromKey(language));
        ASSERT_TRUE(expected);
        EXPECT_EQ(sv::screen().itemLabel.line->text(), *expected);
        EXPECT_EQ(sv::screen().itemLabel.smallLine->text(), "");
        EXPECT_DOUBLE_EQ(fixed->highlight(1)->alpha, 1);
        tapSlot(1);  // deselects
        EXPECT_DOUBLE_EQ(fixed->highlight(1)->alpha, 0);
    }
}

TEST_F(FixedPageBarTest, ADragFromALaterPageDropsThatPagesItem) {
    hold(7, 2);
    enterWithFixedBar();
    spot = engine::newGroup(sv::screen().locationLayer);
    sv::attachButtonDragViewFromConstraints(sv::Box{0.3, 1 / 0.7, 0.2, 1 / 0.6},
                                            sv::TapHandler(
                                                [this](const engine::TapEvent*) {
                                                    dropped = sv::screen().selectedItemName;
                                                    droppedSlot = item_selected;
                                                    return true;
                                                },
                                                "testDropTarget"),
                                            spot);
    dragSlot(2, sv::playAreaPoint(0.5, 0.4));
    EXPECT_EQ(dropped, name(7) + ".png");
    EXPECT_EQ(droppedSlot, "2");
    EXPECT_DOUBLE_EQ(fixed->itemImage(2)->alpha, 1);
    // The drop's handler may remove the item it was given: the page's item, not the first page's.
    sv::screen().inventory->removeItem();
    EXPECT_EQ(text("numberOfItems"), "6");
    EXPECT_EQ(text("item2"), name(2));
    EXPECT_EQ(text("item7"), "empty");
}

TEST_F(FixedPageBarTest, ArrowsWaitWhileACombinationResultFliesToItsSlot) {
    hold(5, 2);
    data().set("item6", "tnt_item");
    data().set("item7", "fuse_item");
    data().set("numberOfItems", "7");
    enterWithFixedBar();
    fixed->showCombineStack();
    tapSlot(1);
    tapSlot(2);
    EXPECT_DOUBLE_EQ(fixed->itemImage(1)->alpha, kDimmedOpacity);
    EXPECT_EQ(fixed->panel().getNumItemsInSlot(), 2);
    tap(*combineTarget("go"));

    EXPECT_EQ(text("numberOfItems"), "6");
    EXPECT_EQ(text("item6"), "tntfuse_item");
    EXPECT_EQ(text("itemPosition"), "2");
    // The result lands in slot 6 mod 5 = 1 of page 2, hidden until it arrives.
    EXPECT_EQ(fixed->itemInSlot(1, false), "tntfuse_item");
    EXPECT_DOUBLE_EQ(fixed->itemImage(1)->alpha, 0);
    tapHandler("leftArrowClick");
    EXPECT_EQ(text("itemPosition"), "2");

    harness->advance(2200);
    EXPECT_DOUBLE_EQ(fixed->itemImage(1)->alpha, 1);
    tapHandler("leftArrowClick");
    EXPECT_EQ(text("itemPosition"), "1");
}

}  // namespace
}  // namespace inventory::testing
