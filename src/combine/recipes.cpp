// The recipe table, tried top to bottom: the first match wins, so the three-item crossbow and fishing
// rod sets come after their two-item cousins but still match only with exactly their items.
#include "combine/recipes.hpp"

#include <algorithm>

namespace combine {

namespace {

// No two rows have the same ingredients, so at most one can match; a later row repeating an
// earlier set would never be reached. Parts may be joined in different orders: three rows lead to
// the rod with string and magnet, two to the full crossbow.
const std::vector<Recipe> kRecipes = {
    {{"tnt_item", "fuse_item"}, "PlaceWood", "tntfuse_item", "tnt", "combine", {}},
    {{"stick_item", "bandage_item"}, "CombineClothWrap", "torch_item", "stick", "torch", {}},
    {{"crossbow_item", "crossbowstring_item"},
     "CombineEquipmentGeneral",
     "crossbow_and_string_item",
     "crossbow",
     "combine_string",
     {{"crossbowstring", "combine"}}},
    {{"crossbow_item", "crossbowstring_item", "arrows_item"},
     "CombineEquipmentGeneral",
     "crossbow_full_item",
     "crossbow",
     "combine_all",
     {{"crossbowstring", "combine"}, {"arrows", "combine"}}},
    {{"crossbow_and_string_item", "arrows_item"},
     "CombineEquipmentGeneral",
     "crossbow_full_item",
     "crossbow",
     "combine_all",
     {{"arrows", "combine"}}},
    {{"fishingrod_item", "fishingstring_item"},
     "CombineEquipmentGeneral",
     "fishingrod_string_item",
     "fishing_rod",
     "combine",
     {{"fishing_string", "combine"}}},
    {{"fishingrod_item", "fishingstring_item", "magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     "fishing_rod",
     "combine",
     {{"fishing_string", "combine"}, {"magnet", "combine"}}},
    {{"fishingstring_item", "magnet_item"},
     "PickUpBook",
     "string_magnet_item",
     "fishing_string",
     "combine",
     {{"magnet", "combine"}}},
    {{"fishingrod_item", "string_magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     "fishing_rod",
     "combine",
     {}},
    {{"fishingrod_string_item", "magnet_item"},
     "CombineEquipmentGeneral",
     "fishing_rod_string_magnet_item",
     "fishing_rod",
     "combine",
     {{"magnet", "combine"}}},
    {{"hammer_item", "chisel_item"},
     "PickUpMetal2",
     "hammerchisel_item",
     "hammer",
     "combined",
     {{"chisel", "combined"}}},
};

// Strikes one wanted entry per slot and matches if none is left. TNT and fuse are padded to tnt,
// fuse, nil, nil, which the slots fuse, nil, tnt, nil use up. With a stick in place of one nil, a
// wanted nil remains and the match fails.
bool matches(const Recipe& recipe, const std::array<std::string, 4>& slots) {
    // Copied into strings so that the search compares text, not pointers.
    std::vector<std::string> wanted(recipe.ingredients.begin(), recipe.ingredients.end());
    // The larger size keeps a recipe of more than four ingredients from being cut short; it then
    // simply cannot match.
    wanted.resize(std::max<size_t>(wanted.size(), slots.size()), kEmptySlot);
    for (const auto& name : slots) {
        const auto it = std::find(wanted.begin(), wanted.end(), name);
        // Erases a single occurrence, so duplicates are counted one by one.
        if (it != wanted.end()) wanted.erase(it);
    }
    return wanted.empty();
}

}  // namespace

const std::vector<Recipe>& recipes() { return kRecipes; }

const Recipe* matchRecipe(const std::array<std::string, 4>& slots) {
    for (const auto& r : kRecipes) {
        // The pointer leads into the constant table, so it stays valid and the caller must not
        // delete it.
        if (matches(r, slots)) return &r;
    }
    return nullptr;
}

}  // namespace combine
