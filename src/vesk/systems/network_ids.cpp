// Ids by name and platform.
#include "vesk/systems/network_ids.hpp"

#include "vesk/plugins.hpp"

namespace vesk {

// Keeps one JSON table of ids per name: add merges into it, a later id replacing an earlier one
// for the same platform, and get reads from it without creating entries.
void NetworkIds::add(const std::string& name, const Value& ids) {
    Value& table = ids_[name];
    // A new name starts as null here.
    if (!table.is_object()) table = Value::object();
    if (!ids.is_object()) return;
    for (const auto& [platform, id] : ids.items()) {
        table[platform] = id;
    }
}

Value NetworkIds::get(const std::string& name, const std::optional<std::string>& platform) const {
    const auto it = ids_.find(name);
    if (it == ids_.end()) return nullptr;
    const std::string key = platform.value_or(currentPlatform());
    return it->second.contains(key) ? it->second[key] : Value(nullptr);
}

}  // namespace vesk
