// The optional collision-filter system `collision`, through the "collision" plug-in of the physics
// engine: named filter definitions, handed to the plug-in unchanged and set up all together.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "vesk/plugins.hpp"

namespace vesk {

class Collision : public PluginSystem {
public:
    Collision() : PluginSystem("collision", "collision") {}
    Value filters = Value::object();  // filter name -> definition

    // With a name, the plug-in's filter for it; without, its view of all filters.
    Value get(const std::optional<std::string>& name = std::nullopt, const Value& second = nullptr) {
        return name ? call("getFilter", args(*name, second)) : call("getFilters");
    }
    void add(const std::string& name, const Value& definition) {
        filters[name] = definition;
        setup(filters);
    }
    void remove(const std::vector<std::string>& names) {
        for (const auto& name : names) filters.erase(name);
        setup(filters);
    }
    void remove(const std::string& name) { remove(std::vector<std::string>{name}); }
    // Without the plug-in nothing happens (what add and remove changed in `filters` stays).
    void setup(const Value& table) {
        if (!hasPlugin()) return;
        filters = table;
        call("setupFilters", args(filters));
    }
};

}  // namespace vesk
