// JSON text written fast: the same text as nlohmann's compact dump (invalid UTF-8 replaced), with plain
// strings copied as they are. Every save writes 15 KB of it twice, at every state change.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
// Appends `text` as a JSON string.
void appendJsonString(std::string& out, std::string_view text);
// Appends `value` as compact JSON, exactly as value.dump(-1, ' ', false, replace) writes it.
void appendJson(std::string& out, const nlohmann::json& value);
std::string toJsonText(const nlohmann::json& value);
}  // namespace engine
