// The optional achievements system `achievements`: achievements by name, unlocked and shown through
// Game Center on iOS (which remembers each completion in the data store, "vesk-achievements-" + name +
// "unlocked") or Google Play Games on Android; a Kindle does nothing.
#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "vesk/systems/network_ids.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Achievements : public System {
public:
    Achievements() : System("achievements") {}
    ~Achievements() override { *alive_ = false; }
    void add(const std::string& name, const Value& ids) { ids_.add(name, ids); }
    Value get(const std::string& name, const std::optional<std::string>& platform = std::nullopt) const {
        return ids_.get(name, platform);
    }
    void show();
    // iOS: one request at a time per name, none once Game Center reported it completed.
    void unlock(const std::string& name, Value options = Value::object());
    void increment(const std::string& name, int steps = 1);  // Android only
    void setSteps(const std::string& name, int steps);       // Android only
    void reveal(const std::string& name);                    // Android only
    static std::string unlockedKey(const std::string& name) { return "vesk-achievements-" + name + "unlocked"; }

private:
    NetworkIds ids_;
    std::set<std::string> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // Game Center may reply after we are gone
};

}  // namespace vesk
