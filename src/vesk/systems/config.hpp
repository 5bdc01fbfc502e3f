// The optional configuration system `config`: the content of the resource file "vesk.cfg", member by
// member. Created only when "vesk.ini" names it.
#pragma once
#include <optional>
#include <string>

#include "vesk/vesk.hpp"

namespace vesk {

class Config : public System {
public:
    static constexpr char kFile[] = "vesk.cfg";

    Config() : System("config") {}
    void postInit() override;  // reads "vesk.cfg" (an empty table when missing or not valid JSON)

    // The member's value; with a sub-key and a table value, that table's member. Null when absent.
    Value get(const std::string& key, const std::optional<std::string>& subKey = std::nullopt) const;
    bool has(const std::string& key, const std::optional<std::string>& subKey = std::nullopt) const;
    // Replaces a value that exists (never adds a key); false when `has` does not hold.
    bool set(const std::string& key, Value value);
    bool set(const std::string& key, const std::string& subKey, Value value);
    void reset();  // every member as the file gave it, also inside tables changed through a sub-key

private:
    Value items_ = Value::object();   // the decoded file
    Value fields_ = Value::object();  // the current members
};

}  // namespace vesk
