// The combination recipes and the check of the panel's four slots against them.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace combine {

// What an empty panel slot holds.
inline constexpr const char* kEmptySlot = "nil";

// Item names are image names without ".png"; every key and value is a text.
struct Recipe {
    std::vector<const char*> ingredients;
    const char* sound;
    const char* result;
    const char* key;
    const char* value;
    std::vector<std::pair<const char*, const char*>> furtherWrites;
};

// The recipes in the order they are tried.
const std::vector<Recipe>& recipes();

// The first recipe whose ingredients, padded with empty slots to four, equal the slots as a multiset
// (order free, nothing extra in the panel); nullptr when none does.
const Recipe* matchRecipe(const std::array<std::string, 4>& slots);

}  // namespace combine
