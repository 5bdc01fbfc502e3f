// Selecting and using inventory items: display names in the item label, drags onto drop targets, the
// 5-unit threshold, and removals (by selection and by name) with what reaches the saved copies.
#include <set>

#include "combine/recipes.hpp"
#include "homeview/homeview.hpp"
#include "inventory/item_names.hpp"
#include "screenview/locations/location.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

// A drop target in the middle of the play area; records what its handler saw.
struct Probe {
    int calls = 0;
    // Sampled inside the handler, because the flag is down again once a drop is over.
    bool itemUse = false;
    // A drop calls the handler without an event and a tap passes one, so a null event marks a
    // drop.
    bool byDrop = false;
    std::string selected, slot;
};

class InventoryItemsTest : public InventoryTest {
protected:
    // Made by the first addTarget and shared by the later targets of the same test.
    engine::GroupRef spot;
    Probe probe;

    // Needs the screen entered first, because the group goes into its location layer. All targets
    // write to the same probe, so calls counts hits on any of them.
    void addTarget(sv::Box box, std::function<void()> extra = {}) {
        if (!spot) spot = engine::newGroup(sv::screen().locationLayer);
        sv::attachButtonDragViewFromConstraints(box,
                                                sv::TapHandler(
                                                    [this, extra](const engine::TapEvent* e) {
                                                        ++probe.calls;
                                                        probe.itemUse = sv::didItemUse();
                                                        probe.byDrop = e == nullptr;
                                                        probe.selected = sv::screen().selectedItemName;
                                                        probe.slot = item_selected;
                                                        // Runs after the probe is filled, so an extra that
                                                        // removes the item cannot change what was recorded.
                                                        if (extra) extra();
                                                        return true;
                                                    },
                                                    "testDropTarget"),
                                                spot);
    }
    engine::Point playPoint(double px, double py) { return sv::playAreaPoint(px, py); }
    // Joins both lines so that one comparison shows which of them holds the text: "Magnet|" is the
    // normal line, "|Crossbow without String" the small one.
    std::string label() const {
        const auto& l = sv::screen().itemLabel;
        return l.line->text() + "|" + l.smallLine->text();
    }
    double labelAlpha() const { return sv::screen().itemLabel.group->alpha; }
};

// ---- selection ---------------------------------------------------------------------------------

struct LanguageCase {
    const char* language;
    const char* magnet;  // normal line
    const char* crossbow;
    // Whether the small line is used depends on the language and not only on the length: the
    // Italian name is longer than the Russian one, yet it stays on the normal line.
    bool crossbowSmall;
};

TEST_F(InventoryItemsTest, SelectingShowsTheDisplayNameInEachLanguage) {
    const LanguageCase cases[] = {
        {"english", "Magnet", "Crossbow without String", true},
        {"french", "Aimant", "Arbalète sans corde", false},
        {"russian", "Магнит", "Арбалет без тетивы", true},
        {"german", "Magnet", "Armbrust ohne Sehne", false},
        {"chinese", "磁鐵", "没有弦的弩", false},
        {"spanish", "Imán", "Ballesta sin cuerda", false},
        {"portuguese", "Íman", "Besta sem corda", false},
        {"italian", "Magnete", "Balestra senza corda", false},
        {"japanese", "磁石", "弦のないクロスボウ", true},
    };
    enter();
    // Taking an item opens the bar, so the slots can be tapped without pressing the inventory
    // button.
    sv::takeItemNoLabel("magnet", "yes", "magnet_item");
    sv::takeItemNoLabel("crossbow", "yes", "crossbow_item");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Changed while the screen is up: the name has to be looked up at each selection, not once
        // on entry.
        data().set("language", c.language);
        tapSlot(1);
        EXPECT_EQ(label(), std::string(c.magnet) + "|");
        EXPECT_GT(labelAlpha(), 0);
        EXPECT_EQ(sv::screen().selectedItemName, "magnet_item.png");
        EXPECT_EQ(item_selected, "1");
        // Tapping another slot moves the selection directly, and the first slot's highlight must
        // go out with it.
        tapSlot(2);
        EXPECT_EQ(label(), c.crossbowSmall ? "|" + std::string(c.crossbow) : std::string(c.crossbow) + "|");
        EXPECT_EQ(item_selected, "2");
        EXPECT_DOUBLE_EQ(bar().highlight(1)->alpha, 0);
        EXPECT_DOUBLE_EQ(bar().highlight(2)->alpha, 0.9);
        // The same slot again ends the selection.
        tapSlot(2);
        // Each round has to end with nothing selected, or the next language's first tap would not
        // start from a clean state.
        EXPECT_DOUBLE_EQ(bar().highlight(2)->alpha, 0);
        EXPECT_DOUBLE_EQ(labelAlpha(), 0);
        EXPECT_FALSE(sv::didItemUse());
    }
}

TEST_F(InventoryItemsTest, ANameOutsideTheTableShowsAsItIsAndGroupsShareAName) {
    enter();
    EXPECT_EQ(sv::imageNameToItemLabelName("mystery_item.png"), "mystery_item.png");
    // Looking up a label name also records the image as the selected item, even when the table has
    // no entry for it.
    EXPECT_EQ(sv::screen().selectedItemName, "mystery_item.png");
    EXPECT_EQ(sv::imageNameToItemLabelName("gear3_item.png"), "Small Gear");
    EXPECT_EQ(sv::imageNameToItemLabelName("gear1_item.png"), "Small Gear");
    EXPECT_EQ(sv::imageNameToItemLabelName("xray_card2_item.png"), "See-Through Paper");
}

// A typo in any table that names items shows up here: every item that a recipe, the save repair or an
// act change names is a known item, that is, one with a display-name entry.
TEST(ItemNameTable, NamesEveryItemTheOtherTablesUse) {
    // The display-name table lists image names with ".png", while the other tables name bare
    // items, so the suffix is added at the lookup below.
    std::set<std::string> known;
    for (const auto& entry : itemNames()) {
        for (const char* image : entry.images) known.insert(image);
    }
    // The second part only feeds the failure message, to show which table holds the typo.
    std::vector<std::pair<std::string, std::string>> used;  // (item, where)
    for (const auto& r : combine::recipes()) {
        for (const char* i : r.ingredients) used.emplace_back(i, std::string("recipe of ") + r.result);
        used.emplace_back(r.result, "recipe result");
    }
    for (const auto& rule : homeview::lostItemRules()) {
        used.emplace_back(rule.added, "repair");
        for (const auto& i : rule.foundAs) used.emplace_back(i, "repair");
    }
    for (const auto& change : screenview::actChanges()) {
        // Only the item is checked here; the key it is written to is not an item name.
        for (const auto& [key, item] : change.items) used.emplace_back(item, "act change " + std::string(change.act));
    }
    // With empty tables the loop below would pass without checking anything, so a minimum is
    // required first.
    EXPECT_GT(used.size(), 40u);
    for (const auto& [item, where] : used) {
        // EXPECT rather than ASSERT, so one run lists every unknown name.
        EXPECT_TRUE(known.count(item + ".png")) << item << " (" << where << ") has no display name";
    }
}

TEST(ItemNameTable, HasSixtyFiveEntriesForSeventyTwoItemsInAllNineLanguages) {
    // Counts images, not entries: some entries cover several items, such as the small gears, which
    // is how 65 entries serve 72 items.
    size_t images = 0;
    for (const auto& entry : itemNames()) {
        images += entry.images.size();
        for (int l = 0; l < sv::kLanguageCount; ++l) {
            const char* t = entry.name.raw(static_cast<sv::Language>(l));
            // Both a missing text and an empty one count as a gap in the translation.
            EXPECT_TRUE(t && *t) << entry.images.front() << " language " << l;
        }
    }
    EXPECT_EQ(itemNames().size(), 65u);
    EXPECT_EQ(images, 72u);
}

// ---- drags -------------------------------------------------------------------------------------

TEST_F(InventoryItemsTest, DroppingAnItemOnATargetRunsItsHandlerWithTheItemInUse) {
    hold(3);
    enter();
    // enter() leaves the bar shut, and the 300 ms outlast its 250 ms slide, so the slots stand
    // still when the drag begins.
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    // The second and fourth numbers are reciprocals of the far edges: this box runs from 0.4 to
    // 0.6 across and from 0.3 to 0.5 down, so a drop at (0.5, 0.4) lands in its middle.
    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5});
    const engine::Point end = playPoint(0.5, 0.4);
    dragSlot(2, end);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_TRUE(probe.byDrop);
    EXPECT_TRUE(probe.itemUse);
    EXPECT_EQ(probe.selected, name(2) + ".png");
    // The slot is held as text and counted from 1 within the view, not within the list.
    EXPECT_EQ(probe.slot, "2");
    // After the drop: the flag is down, the item is back in its slot, the drop point is kept.
    EXPECT_FALSE(sv::didItemUse());
    EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kItemOpacity);
    // The drop itself removes nothing. An item leaves the list only when a handler asks for it.
    EXPECT_EQ(shownItems(), names(1, 3));
    EXPECT_DOUBLE_EQ(bar().getLastXY().x, end.x);
    EXPECT_DOUBLE_EQ(bar().getLastXY().y, end.y);
    // A finished drag must leave multitouch on for the rest of the screen.
    EXPECT_TRUE(engine::stage().multitouch());
}

TEST_F(InventoryItemsTest, ADropOutsideEveryTargetOrWithinFiveUnitsLeavesTheItem) {
    hold(2);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5});
    dragSlot(1, playPoint(0.1, 0.1));
    EXPECT_EQ(probe.calls, 0);

    // A target over the whole screen: a 4-unit drag drops nothing, a 6-unit drag drops.
    addTarget({-1, 1 / 2.0, -1, 1 / 2.0});
    // Taken once, so that both drags start from the same point and differ only in length.
    const engine::Point from = centre(bar().itemImage(1));
    // The movement is purely sideways, so its length is exactly 4 and then 6 units, one on each
    // side of the threshold.
    harness->drag(from, {from.x + 4, from.y});
    EXPECT_EQ(probe.calls, 0);
    harness->drag(from, {from.x + 6, from.y});
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(shownItems(), names(1, 2));
    EXPECT_DOUBLE_EQ(bar().itemImage(1)->alpha, kItemOpacity);
}

TEST_F(InventoryItemsTest, SelectingThenTappingUsesTheItemAsADropDoes) {
    hold(2);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5});
    tapSlot(2);
    // The selection carries over to the next tap, so the target's handler sees the same item as
    // after a drop, but with a tap event.
    tap(playPoint(0.5, 0.4));
    EXPECT_EQ(probe.calls, 1);
    EXPECT_FALSE(probe.byDrop);
    EXPECT_TRUE(probe.itemUse);
    EXPECT_EQ(probe.selected, name(2) + ".png");
    // Putting the bar away fades the label: the item still counts as in use during the fade.
    tapHandler("inventoryButtonClick");
    harness->advance(100);
    EXPECT_TRUE(sv::didItemUse());
    // 100 + 150 = 250 ms, the end of the fade. Until then a tapped target would still count as an
    // item use.
    harness->advance(150);
    EXPECT_FALSE(sv::didItemUse());
}

TEST_F(InventoryItemsTest, SpecialSceneHearsTheDragAndItsEnd) {
    hold(1);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    std::vector<int> phases;
    std::string item;
    // The callback keeps references to phases and item, so it must be taken out again before this
    // test ends.
    setSpecialScene(true, [&](double, double, const std::string& image, int phase) {
        phases.push_back(phase);
        item = image;
    });
    const engine::Point from = centre(bar().itemImage(1));
    // Three moves and a lift give three reports of phase 0 and one of phase 1. The drag is only
    // about 3.2 units long, below the drop threshold, and is reported all the same.
    harness->drag(from, {from.x + 3, from.y - 1}, 3);
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(item, name(1) + ".png");
    setSpecialScene(false, DragReport{});
    harness->drag(from, {from.x + 3, from.y});
    // Still four reports: with the special scene off, the drag is no longer heard.
    EXPECT_EQ(phases.size(), 4u);
}

TEST_F(InventoryItemsTest, TheRunnerFindsAnItemByPagingThroughTheArrows) {
    hold(12);
    enter();
    ASSERT_FALSE(bar().getInventoryHidden());
    // An item that is not held gives no object, so callers have to check before they touch it.
    EXPECT_FALSE(itemObject("absent_item"));
    const auto twelfth = itemObject(name(12));
    ASSERT_TRUE(twelfth);
    EXPECT_TRUE(bar().getInventoryHidden());
    // The way there is 1 to 5, then 6 to 10, then 8 to 12: two turns, which is why the page reads
    // 3.
    EXPECT_EQ(shownItems(), names(8, 12));
    EXPECT_EQ(text("itemPosition"), "3");
    // Back over 3 to 7 to the start, since the left arrow also moves by at most five.
    ASSERT_TRUE(pageTo(name(1)));
    EXPECT_EQ(shownItems(), names(1, 5));

    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5});
    // Item 10 is off the view after the paging above, so this lookup has to turn the bar to the
    // right again.
    const auto tenth = itemObject(name(10));
    harness->drag(centre(tenth), playPoint(0.5, 0.4));
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.selected, name(10) + ".png");
}

// ---- removals ----------------------------------------------------------------------------------

TEST_F(InventoryItemsTest, RemoveItemTakesTheDroppedItemAndKeepsAutosaveOn) {
    // Page 2 of seven items shows the last five, 3 to 7, so slot 1 holds item 3 and not item 6.
    hold(7, 2);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    ASSERT_EQ(shownItems(), names(3, 7));
    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5}, [] {
        vesk::core().data().disableAutosave();  // a caller's batch
        // Takes no argument: it works out the item from the slot in use and the current view.
        sv::inventory().removeItem();
    });
    dragSlot(1, playPoint(0.5, 0.4));  // item 3
    EXPECT_EQ(probe.calls, 1);
    // The handler had switched autosave off, so it is removeItem that turns it back on. A caller's
    // batch therefore ends there.
    EXPECT_TRUE(data().isAutosaveEnabled());
    EXPECT_EQ(text("numberOfItems"), "6");
    EXPECT_EQ(text("item3"), name(4));
    EXPECT_EQ(text("item6"), name(7));
    EXPECT_EQ(text("item7"), "empty");
    // Six items still need two pages, so the page stays. The view is again the last five, now
    // places 2 to 6 of the shortened list.
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_EQ(shownItems(), (std::vector<std::string>{name(2), name(4), name(5), name(6), name(7)}));
}

TEST_F(InventoryItemsTest, ARestartAfterRemoveItemDoesNotBringTheItemBack) {
    hold(2);
    enter();
    tapHandler("inventoryButtonClick");
    harness->advance(300);
    // What an item-use handler does: write its key (saved at once), then remove the item used.
    addTarget({0.4, 1 / 0.6, 0.3, 1 / 0.5}, [] {
        // This key reaches the saved copy before the removal starts. If the removal were not saved
        // as well, a restart would show the window done and the item still held.
        sv::setState("trainwindow", "yes");
        sv::inventory().removeItem();
    });
    dragSlot(1, playPoint(0.5, 0.4));
    ASSERT_EQ(probe.calls, 1);

    // A crash: the framework goes without saving and starts again from the saved copies.
    vesk::unload();
    EXPECT_EQ(text("trainwindow"), "yes");
    // Read from the saved copies, so the count and the shifted keys must all have been written by
    // the removal itself.
    EXPECT_EQ(text("numberOfItems"), "1");
    EXPECT_EQ(text("item1"), name(2));
    EXPECT_EQ(text("item2"), "empty");
}

TEST_F(InventoryItemsTest, RemoveItemOfTheOnlyItemClampsThePageToZero) {
    hold(1);
    enter();
    // Set directly in place of a tap, because the bar is still shut here.
    item_selected = "1";
    sv::inventory().removeItem();
    EXPECT_EQ(text("item1"), "empty");
    EXPECT_EQ(text("numberOfItems"), "0");
    // No items make no pages, so the page drops to 0. The next take counts it afresh from one item
    // and gives page 1.
    EXPECT_EQ(text("itemPosition"), "0");
    sv::takeItemNoLabel("thing1", "yes", name(1));
    EXPECT_EQ(text("itemPosition"), "1");
}

TEST_F(InventoryItemsTest, RemoveItemNamedShiftsTheListOrChangesNothing) {
    hold(6, 2);
    enter();
    // A name that is not in the list must leave the count, the keys and the page as they are.
    sv::removeItemNamedGlobal("nothing_item");
    EXPECT_EQ(text("numberOfItems"), "6");
    EXPECT_EQ(text("item6"), name(6));
    // Works by name without a selection. Items 3 to 6 each move down one place and the freed last
    // key reads "empty".
    sv::removeItemNamedGlobal(name(2));
    EXPECT_EQ(text("numberOfItems"), "5");
    EXPECT_EQ(text("item2"), name(3));
    EXPECT_EQ(text("item5"), name(6));
    EXPECT_EQ(text("item6"), "empty");
    EXPECT_EQ(text("itemPosition"), "1");  // page 2 no longer exists
    EXPECT_EQ(shownItems(), (std::vector<std::string>{name(1), name(3), name(4), name(5), name(6)}));
}

// An item key holding "" is an empty slot: the list ends there for the bar, a take and a combine
// alike, so nothing is added behind the gap and no ingredient outlives its combine.
TEST_F(InventoryItemsTest, AnEmptyTextEndsTheListForTheBarTakesAndCombines) {
    hold(4);
    // The stored count still says 4, but the list now breaks off after two items.
    data().set("item3", "");
    enter();
    EXPECT_EQ(shownItems(), (std::vector<std::string>{name(1), name(2)}));
    // Item 4 lies behind the gap, so it does not count as held although its key is still set.
    EXPECT_FALSE(holds(name(4)));
    bar().takeItemNoLabel("somekey", "yes", "new_item");
    EXPECT_EQ(text("item3"), "new_item");
    // The count follows the place the new item got, 3, and is not the stale 4 plus one.
    EXPECT_EQ(text("numberOfItems"), "3");
    EXPECT_EQ(shownItems(), (std::vector<std::string>{name(1), name(2), "new_item"}));
    sv::removeItemNamedGlobal("new_item");
    EXPECT_EQ(text("numberOfItems"), "2");
    EXPECT_FALSE(holds("new_item"));
}

TEST_F(InventoryItemsTest, RemovingTheLastOfTwentyFiveLeavesItsKeyUnset) {
    hold(25, 5);
    enter();
    // A removal fills each place from the key after it, so item25 takes over the state of item26.
    // With item26 unset, item25 ends up unset too instead of "empty".
    data().remove("item26");
    sv::removeItemNamedGlobal(name(25));
    EXPECT_FALSE(data().isSet("item25"));
    EXPECT_EQ(text("numberOfItems"), "24");
}

}  // namespace
}  // namespace inventory::testing
