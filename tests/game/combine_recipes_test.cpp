// The combine panel: every recipe from its items in any order and slot, the failure cross, the go
// icon and cancel crosses, and the timeline of a success.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "audio/sound_controller.hpp"
#include "combine/recipes.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

using combine::kEmptySlot;

// The eleven recipes written out by hand, in the order they are tried: the items a combination needs,
// what it sounds like, what it makes and every key it writes, the recipe's own first.
struct RecipeRow {
    // Rows with two items leave the third entry out of the braces, and aggregate initialisation
    // makes it nullptr, which itemsOf relies on to find the end.
    std::array<const char*, 3> items;  // nullptr past the last
    const char* sound;
    const char* result;
    // The order counts, because the pairs are compared as a list with the key and value of the
    // real recipe followed by its further writes.
    std::array<std::pair<const char*, const char*>, 3> writes;  // nullptr key past the last
};
// Position matters as well as content, since row r is checked against entry r of the real table.
// Several rows share a result: the full crossbow can be made from three items at once, or from the
// strung crossbow and the arrows, and each way writes different keys.
constexpr RecipeRow kRecipeRows[] = {
    {{"tnt_item", "fuse_item"}, "PlaceWood", "tntfuse_item", {{{"tnt", "combine"}}}},
    {{"stick_item", "bandage_item"}, "CombineClothWrap", "torch_item", {{{"stick", "torch"}}}},
    {{"crossbow_item", "crossbowstring_item"},
     "CombineEquipmentGeneral",
     "crossbow_and_string_item",
     {{{"crossbow", "combine_string"}, {"crossbowstring", "combine"}}}},
    {{"crossbow_item", "crossbowstring_item", "arrows_item"},
     "CombineEquipmentGeneral",
     "crossbow_full_item",
     {{{"crossbow", "combine_all"}, {"crossbowstring", "combine"}, {"arrows", "combine"}}}},
    {{"crossbow_and_string_item", "arrows_item"},
     "CombineEquipmentGeneral",
     "crossbow_full_item",
     {{{"crossbow", "combine_all"}, {"arrows", "combine"}}}},
    {{"fishingrod_item", "fishingstring_item"},
     "CombineEquipmentGeneral",
     "fishingrod_string_item",
     {{{"fishing_rod", "combine"}, {"fishing_string", "combine"}}}},
    {{"fishingrod_item", "fishingstring_item", "magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     {{{"fishing_rod", "combine"}, {"fishing_string", "combine"}, {"magnet", "combine"}}}},
    {{"fishingstring_item", "magnet_item"},
     "PickUpBook",
     "string_magnet_item",
     {{{"fishing_string", "combine"}, {"magnet", "combine"}}}},
    {{"fishingrod_item", "string_magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     {{{"fishing_rod", "combine"}}}},
    {{"fishingrod_string_item", "magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     {{{"fishing_rod", "combine"}, {"magnet", "combine"}}}},
    {{"hammer_item", "chisel_item"},
     "PickUpMetal2",
     "hammerchisel_item",
     {{{"hammer", "combined"}, {"chisel", "combined"}}}},
};

std::vector<std::string> itemsOf(const RecipeRow& row) {
    std::vector<std::string> out;
    for (const char* item : row.items) {
        // The null check has to come first, as building a std::string from a null pointer is
        // undefined.
        if (item) out.emplace_back(item);
    }
    return out;
}

using Writes = std::vector<std::pair<std::string, std::string>>;
Writes writesOf(const RecipeRow& row) {
    Writes out;
    for (const auto& [key, value] : row.writes) {
        if (key) out.emplace_back(key, value);
    }
    return out;
}
// Puts the recipe's own key ahead of the further ones, so the list lines up with the one built
// from a row and the two can be compared with ==.
Writes writesOf(const combine::Recipe& recipe) {
    Writes out = {{recipe.key, recipe.value}};
    for (const auto& [key, value] : recipe.furtherWrites) out.emplace_back(key, value);
    return out;
}

// Every arrangement of a row's items over the four slots (the rest empty) finds a recipe that makes,
// sounds and writes what the row says, and the table holds these eleven in this order.
TEST(Recipes, EachRowMatchesFromItsItemsInAnyOrderAndSlot) {
    // Fatal on purpose: with a shorter table, the indexing by r below would run past its end.
    ASSERT_EQ(combine::recipes().size(), std::size(kRecipeRows));
    for (size_t r = 0; r < std::size(kRecipeRows); ++r) {
        const RecipeRow& row = kRecipeRows[r];
        SCOPED_TRACE(row.result);
        const combine::Recipe& inTable = combine::recipes()[r];
        EXPECT_EQ(std::vector<std::string>(inTable.ingredients.begin(), inTable.ingredients.end()), itemsOf(row));
        std::array<std::string, 4> slots;
        slots.fill(kEmptySlot);
        const auto items = itemsOf(row);
        std::copy(items.begin(), items.end(), slots.begin());
        // next_permutation stops at the last sorted order, so only a sorted start visits every
        // arrangement. Equal empty slots are not swapped with each other: two items give 4!/2! =
        // 12 arrangements, three give 24.
        std::sort(slots.begin(), slots.end());
        do {
            const auto* recipe = combine::matchRecipe(slots);
            ASSERT_NE(recipe, nullptr);
            // Compares addresses, not contents, because recipes with the same result would
            // otherwise pass for one another.
            EXPECT_EQ(recipe, &inTable);
            EXPECT_STREQ(recipe->sound, row.sound);
            EXPECT_STREQ(recipe->result, row.result);
            EXPECT_EQ(writesOf(*recipe), writesOf(row));
        } while (std::next_permutation(slots.begin(), slots.end()));
    }
}

TEST(Recipes, AnExtraOrMissingItemMatchesNothingOrTheLargerSet) {
    auto match = [](std::array<std::string, 4> s) { return combine::matchRecipe(s); };
    EXPECT_EQ(match({kEmptySlot, "tnt_item", "fuse_item", kEmptySlot})->result, std::string("tntfuse_item"));
    EXPECT_EQ(match({"stick_item", "bandage_item", "wrench_item", kEmptySlot}), nullptr);
    // A second stick does not stand in for the missing bandage.
    EXPECT_EQ(match({"stick_item", "stick_item", kEmptySlot, kEmptySlot}), nullptr);
    // The crossbow and string pair stands earlier in the table and is contained in this set, yet
    // the three-item recipe must win. The value tells them apart: the pair would give
    // combine_string.
    EXPECT_EQ(match({"crossbow_item", "crossbowstring_item", "arrows_item", kEmptySlot})->value,
              std::string("combine_all"));
    // With all four slots filled, one item too many spoils the match, although the first three
    // form a recipe by themselves.
    EXPECT_EQ(match({"fishingrod_item", "fishingstring_item", "magnet_item", "tnt_item"}), nullptr);
}

class CombineTest : public InventoryTest {
protected:
    // The given items in the bar, the bar open and the panel opened with the HUD's combine button.
    void openWith(const std::vector<std::string>& items) {
        auto& d = data();
        // Item keys count from 1 while the vector counts from 0. Only the given items are written,
        // so later keys keep whatever they held before.
        for (size_t i = 0; i < items.size(); ++i) d.set("item" + std::to_string(i + 1), items[i]);
        d.set("numberOfItems", std::to_string(items.size()));
        enter();
        tapHandler("inventoryButtonClick");
        harness->advance(300);
        tap(*combineTarget("open"));
        // A fatal failure here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(bar().panel().isCombineOpen());
    }
    // Searches only what the bar shows at the moment, so the answer is a slot on the current page
    // and not an item number. Returns 0 if the item is not on show.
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

// The full path for every row: items dragged in reversed order into the last slots, then go.
TEST_F(CombineTest, EveryRecipeCombinesThroughThePanel) {
    for (const auto& row : kRecipeRows) addAsset(audio::soundFileFor(row.sound), "x");
    bool first = true;
    for (const RecipeRow& row : kRecipeRows) {
        SCOPED_TRACE(row.result);
        if (!first) {
            // The rows share one set of data, so the screen is taken down and the item keys are
            // emptied before the next row is entered.
            engine::scenes().removeScene(sv::kSceneName);
            for (int i = 1; i <= 6; ++i) data().set("item" + std::to_string(i), "empty");
        }
        first = false;
        std::vector<std::string> items = itemsOf(row);
        const size_t ingredients = items.size();
        // A bystander that belongs to no recipe, placed after the ingredients. Once they are gone
        // it must move up to item1, with the result behind it as item2, so the count ends at 2 for
        // pairs and triples alike.
        items.push_back("wrench_item");
        openWith(items);
        int panelSlot = 4;
        // The index is unsigned, so it is tested before it is lowered and the loop ends cleanly
        // after 0. Three ingredients go third to slot 4, second to slot 3 and first to slot 2,
        // leaving slot 1 empty.
        for (size_t i = ingredients; i-- > 0;) put(items[i], panelSlot--);
        EXPECT_EQ(bar().panel().getNumItemsInSlot(), static_cast<int>(ingredients));
        // Forgets the sounds of opening and dragging, so that the count below covers the tap on go
        // alone.
        harness->audioCalls.clear();
        tap(*combineTarget("go"));

        EXPECT_EQ(soundStarts(row.sound), 1u);
        // No time has passed since the tap: keys, items and the saved copy must change at once,
        // and only the display takes until the 2200 ms below.
        for (const auto& [key, value] : writesOf(row)) EXPECT_EQ(text(key), value) << key;
        EXPECT_EQ(text("numberOfItems"), "2");
        EXPECT_EQ(text("item1"), "wrench_item");
        EXPECT_EQ(text("item2"), row.result);
        EXPECT_EQ(text("item3"), "empty");
        EXPECT_TRUE(data().isAutosaveEnabled());
        EXPECT_EQ(fileCopy().value("item2", ""), row.result) << "the combine is saved with its tap";
        EXPECT_EQ(bar().panel().getNumItemsInSlot(), 0);
        EXPECT_FALSE(bar().panel().getCanAddItem());
        harness->advance(2200);
        EXPECT_TRUE(bar().panel().getCanAddItem());
        EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kItemOpacity);
    }
}

TEST_F(CombineTest, AWrongCombinationFlashesTheCrossAndKeepsTheItems) {
    // The stick and bandage alone would make a torch; the wrench is what turns the set into a
    // failure.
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
    // Somewhere inside the fade, so the alpha is checked to lie strictly between its two ends.
    harness->advance(1500);
    EXPECT_GT(cross->alpha, 0);
    EXPECT_LT(cross->alpha, 1);
    // A second failure replaces the fading cross at once.
    tap(*combineTarget("go"));
    // The test still holds its own reference to the first cross, so it can be asked about its
    // removal after the panel has moved on to another.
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
    // The chisel was tapped second and so sits in panel slot 2; taking it out leaves one item,
    // which dims the go icon again.
    tap(bar().panel().cancelCross(2));
    EXPECT_EQ(bar().panel().getNumItemsInSlot(), 1);
    EXPECT_DOUBLE_EQ(bar().panel().goIcon()->alpha, 0.3);
    EXPECT_DOUBLE_EQ(bar().itemImage(2)->alpha, kItemOpacity);
    // Dropping onto an occupied slot replaces its item.
    put("chisel_item", 1);
    // The count stays at 1 because the hammer is pushed out, and the two bar pictures swap their
    // opacities to match.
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
    // Tried while the result is still on its way, when the tap must have no effect.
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
    // Set before the panel is opened, because slotOf can find the two ingredients only if their
    // page is the one on show.
    data().set("itemPosition", "2");
    openWith(items);
    tapSlot(slotOf("fishingrod_item"));
    tapSlot(slotOf("string_magnet_item"));
    tap(*combineTarget("go"));
    // Nine items less two ingredients plus one result.
    EXPECT_EQ(text("numberOfItems"), "8");
    EXPECT_EQ(text("itemPosition"), "2");
    EXPECT_EQ(text("fishing_rod"), "combine");
    // This recipe starts from the joined string and magnet, so it writes only the fishing rod's
    // key and leaves the magnet's as it was.
    EXPECT_EQ(text("magnet"), "no");
    EXPECT_EQ(bar().firstShownItem(), 4);
    // With item 4 in the first slot, slot 5 holds item 4 + 5 - 1 = 8, the last one.
    EXPECT_EQ(bar().itemInSlot(5, false), "fishing_rod_string_magnet_item");
    // The slot already belongs to the result, but its picture stays hidden until the result lands.
    EXPECT_DOUBLE_EQ(bar().itemImage(5)->alpha, 0);
    harness->advance(2200);
    EXPECT_DOUBLE_EQ(bar().itemImage(5)->alpha, kItemOpacity);
}

}  // namespace
}  // namespace inventory::testing
