// Achievement and leaderboard ids by name, one per platform, as the achievements and leaderboards
// systems keep them.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "vesk/vesk.hpp"

namespace vesk {

class NetworkIds {
public:
    // Merges the platform-to-id entries (a JSON object) into the name's table.
    void add(const std::string& name, const Value& ids);
    // The id for the platform (the current one when none); null for a name never added or a platform
    // it has no id for.
    Value get(const std::string& name, const std::optional<std::string>& platform = std::nullopt) const;

private:
    std::map<std::string, Value> ids_;
};

}  // namespace vesk
