// The new-game table: every game-state key with the value a fresh game starts from.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
namespace homeview {
struct StateEntry { std::string key; nlohmann::json value; };   // value: a JSON string (every new-game value is a text)
// Every state key with its new-game value, in the table's order.
const std::vector<StateEntry>& newGameTable();
// A stored value when it is one of `allowed`; anything else (a damaged save) reads as the key's
// new-game value, or as the first allowed where the table holds none. The store keeps what it holds.
std::string storedOneOf(const std::string& key, const std::vector<std::string>& allowed);
}
