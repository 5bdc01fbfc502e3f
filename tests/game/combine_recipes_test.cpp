// The combine panel: every recipe from its items in any order and slot, the failure cross, the go
// icon and cancel crosses, and the timeline of a success.
#include <algorithm>

#include "combine/recipes.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

using combine::kEmptySlot;

// Every arrangement of a recipe's items over the four slots (the rest empty) matches that recipe first.
TEST(Recipes, EachMatchesFromItsItemsInAnyOrderAndSlot) {
    for (const auto& recipe : combine::recipes()) {
        std::array<std::string, 4> slots;
        slots.fill(kEmptySlot);
        for (size_t i = 0; i < recipe.ingredients.size(); ++i) slots[i] = recipe.ingredients[i];
        std::sort(slots.begin(), slots.end());
        do {
            EXPECT_EQ(combine::matchRecipe(slots), &recipe) << recipe.result;
        } while (std::next_permutation(slots.begin(), slots.end()));
    }
}

// Rows written out by hand (the tests above take their cases from the table itself): the items a
// combination needs, what it sounds like, makes and writes.
TEST(Recipes, HandWrittenRowsMatchWhatTheyMakeAndWrite) {
    using Writes = std::vector<std::pair<std::string, std::string>>;
    const struct {
        std::array<std::string, 4> slots;
        const char *sound, *result, *key, *value;
        Writes further;
    } rows[] = {
        {{"fuse_item", "tnt_item", kEmptySlot, kEmptySlot}, "PlaceWood", "tntfuse_item", "tnt", "combine", {}},
        {{kEmptySlot, "bandage_item", "stick_item", kEmptySlot}, "CombineClothWrap", "torch_item", "stick", "torch", {}},
        {{"arrows_item", "crossbowstring_item", "crossbow_item", kEmptySlot}, "CombineEquipmentGeneral",
         "crossbow_full_item", "crossbow", "combine_all", {{"crossbowstring", "combine"}, {"arrows", "combine"}}},
        {{"magnet_item", kEmptySlot, kEmptySlot, "fishingstring_item"}, "PickUpBook", "string_magnet_item",
         "fishing_string", "combine", {{"magnet", "combine"}}},
        {{"chisel_item", "hammer_item", kEmptySlot, kEmptySlot}, "PickUpMetal2", "hammerchisel_item", "hammer",
         "combined", {{"chisel", "combined"}}},
    };
    for (const auto& r : rows) {
        const auto* recipe = combine::matchRecipe(r.slots);
        ASSERT_NE(recipe, nullptr) << r.result;
        EXPECT_STREQ(recipe->sound, r.sound);
        EXPECT_STREQ(recipe->result, r.result);
        EXPECT_STREQ(recipe->key, r.key);
        EXPECT_STREQ(recipe->value, r.value);
        Writes further;
        for (const auto& [k, v] : recipe->furtherWrites) further.emplace_back(k, v);
        EXPECT_EQ(further, r.further) << r.result;
    }
}

TEST(Recipes, AnExtraOrMissingItemMatchesNothingOrTheLargerSet) {
    auto match = [](std::array<std::string, 4> s) { return combine::matchRecipe(s); };
    EXPECT_EQ(match({kEmptySlot, "tnt_item", "fuse_item", kEmptySlot})->result, std::string("tntfuse_item"));
    EXPECT_EQ(match({"stick_item", "bandage_item", "wrench_item", kEmptySlot}), nullptr);
    EXPECT_EQ(match({"stick_item", "stick_item", kEmptySlot, kEmptySlot}), nullptr);
    EXPECT_EQ(match({"crossbow_item", "crossbowstring_item", "arrows_item", kEmptySlot})->value,
              std::string("combine_all"));
    EXPECT_EQ(match({"fishingrod_item", "fishingstring_item", "magnet_item", "tnt_item"}), nullptr);
}

class CombineTest : public InventoryTest {
protected:
    // The given items in the bar, the bar open and the panel opened with the HUD's combine button.
    void openWith(const std::vector<std::string>& items) {
        auto& d = data();
        for (size_t i = 0; i < items.size(); ++i) d.set("item" + std::to_string(i + 1), items[i]);
        d.set("numberOfItems", std::to_string(items.size()));
        enter();
        tapHandler("inventoryButtonClick");
        harness->advance(300);
        tap(*combineTarget("open"));
        ASSERT_TRUE(bar().panel().isCombineOpen());
    }
    int slotOf(const std::string& item) {
        for (int k = 1; k <= kSlots; ++k) {
            if (bar().itemInSlot(k, false) == item) return k;
        }
        return 0;
    }
    // Drags the bar item into a panel slot with a real touch.
    void put(const std::string& item, int panelSlot) {
        dragSlot(slotOf(item), *combineTarget("slot" + std::to_string(panelSlot)));
    }
};

// The full path for every recipe: items dragged in reversed order into the last slots, then go.
TEST_F(CombineTest, EveryRecipeCombinesThroughThePanel) {
    for (size_t r = 0; r < combine::recipes().size(); ++r) {
        const auto& recipe = combine::recipes()[r];
        SCOPED_TRACE(recipe.result);
        if (r > 0) {
            engine::scenes().removeScene(sv::kSceneName);
            for (int i = 1; i <= 6; ++i) data().set("item" + std::to_string(i), "empty");
        }
        std::vector<std::string> items(recipe.ingredients.begin(), recipe.ingredients.end());
        items.push_back("wrench_item");
        openWith(items);
        int panelSlot = 4;
        for (auto it = recipe.ingredients.rbegin(); it != recipe.ingredients.rend(); ++it)
            put(*it, panelSlot--);
        EXPECT_EQ(bar().panel().getNumItemsInSlot(), static_cast<int>(recipe.ingredients.size()));
        tap(*combineTarget("go"));

        EXPECT_EQ(text(recipe.key), recipe.value);
        for (const auto& [key, value] : recipe.furtherWrites) EXPECT_EQ(text(key), value);
        EXPECT_EQ(text("numberOfItems"), "2");
        EXPECT_EQ(text("item1"), "wrench_item");
        EXPECT_EQ(text("item2"), recipe.result);
        EXPECT_EQ(text("item3"), "empty");
        EXPECT_TRUE(data().isAutosaveEnabled());
        EXPECT_EQ(bar().panel().getNumItemsInSlot(), 0);
        EXPECT_FALSE(bar().panel().getCanAddItem());
        harness->advance(2200);
        EXPECT_TRUE(bar().panel().getCanAddItem());
        EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kItemOpacity);
    }
}

TEST_F(CombineTest, AWrongCombinationFlashesTheCrossAndKeepsTheItems) {
    openWith({"stick_item", "bandage_item", "wrench_item"});
    tapSlot(1);
    tapSlot(2);
    tapSlot(3);
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 3);
    tap(*combineTarget("go"));
    const auto cross = bar().panel().failureCross();
    ASSERT_TRUE(cross);
    EXPECT_DOUBLE_EQ(cross->alpha, 1);
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 3);
    EXPECT_EQ(text("numberOfItems"), "3");
    EXPECT_EQ(text("stick"), "no");
    harness->advance(1500);
    EXPECT_GT(cross->alpha, 0);
    EXPECT_LT(cross->alpha, 1);
    // A second failure replaces the fading cross at once.
    tap(*combineTarget("go"));
    EXPECT_TRUE(cross->isRemoved());
    EXPECT_DOUBLE_EQ(bar().panel().failureCross()->alpha, 1);
    harness->advance(2000);
    EXPECT_DOUBLE_EQ(bar().panel().failureCross()->alpha, 0);
}

TEST_F(CombineTest, GoIconWakesWithTwoItemsAndCancelGivesTheItemBack) {
    openWith({"hammer_item", "chisel_item"});
    tapSlot(1);
    EXPECT_DOUBLE_EQ(bar().panel().goIcon()->alpha, 0.3);
    EXPECT_DOUBLE_EQ(bar().itemImage(1)->alpha, kDimmedOpacity);
    tap(*combineTarget("go"));  // one item: nothing
    EXPECT_EQ(text("hammer"), "no");
    tapSlot(1);  // already in the panel: nothing more
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 1);
    tapSlot(2);
    EXPECT_DOUBLE_EQ(bar().panel().goIcon()->alpha, 0.8);
    tap(bar().panel().cancelCross(2));
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 1);
    EXPECT_DOUBLE_EQ(bar().panel().goIcon()->alpha, 0.3);
    EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kItemOpacity);
    // Dropping onto an occupied slot replaces its item.
    put("chisel_item", 1);
    EXPECT_EQ(bar().panel().getItemInSlot(1), "chisel_item");
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 1);
    EXPECT_DOUBLE_EQ(bar().itemImage(1)->alpha, kItemOpacity);
    EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kDimmedOpacity);
}

TEST_F(CombineTest, TheBackdropClosesThePanelOnlyOnceTheResultHasLanded) {
    openWith({"fuse_item", "tnt_item"});
    tapSlot(2);
    tapSlot(1);
    tap(*combineTarget("go"));
    EXPECT_TRUE(inv_transitioning);
    tap(*combineTarget("close"));
    EXPECT_TRUE(bar().panel().isCombineOpen());
    harness->advance(1800);
    EXPECT_FALSE(inv_transitioning);
    tap(*combineTarget("close"));
    EXPECT_FALSE(bar().panel().isCombineOpen());
    EXPECT_DOUBLE_EQ(bar().backdrop()->alpha, 0);
    EXPECT_EQ(text("tnt"), "combine");
    EXPECT_EQ(shownItems(), std::vector<std::string>{"tntfuse_item"});
}

TEST_F(CombineTest, ASuccessWithNineItemsLandsInTheLastSlotOfPageTwo) {
    std::vector<std::string> items;
    for (int i = 1; i <= 7; ++i) items.push_back(name(i));
    items.push_back("fishingrod_item");
    items.push_back("string_magnet_item");
    data().set("itemPosition", "2");
    openWith(items);
    tapSlot(slotOf("fishingrod_item"));
    tapSlot(slotOf("string_magnet_item"));
    tap(*combineTarget("go"));
    EXPECT_EQ(text("numberOfItems"), "8");
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_EQ(text("fishing_rod"), "combine");
    EXPECT_EQ(text("magnet"), "no");
    EXPECT_EQ(bar().firstShownItem(), 4);
    EXPECT_EQ(bar().itemInSlot(5, false), "fishing_rod_string_magnet_item");
    EXPECT_DOUBLE_EQ(bar().itemImage(5)->alpha, 0);
    harness->advance(2200);
    EXPECT_DOUBLE_EQ(bar().itemImage(5)->alpha, kItemOpacity);
}

}  // namespace
}  // namespace inventory::testing
