// The optional leaderboards system `leaderboards`: leaderboards by name, through Game Center on iOS or
// Google Play Games on Android (a Kindle submits scores there too, and shows nothing).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "vesk/systems/network_ids.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Leaderboards : public System {
public:
    Leaderboards() : System("leaderboards") {}
    void add(const std::string& name, const Value& ids) { ids_.add(name, ids); }
    Value get(const std::string& name, const std::optional<std::string>& platform = std::nullopt) const {
        return ids_.get(name, platform);
    }
    void setHighScore(const std::string& name, double score);
    void show(const std::optional<std::string>& name = std::nullopt);
    // Android only: the player's own entry, fresh from the service; the callback hears nothing on an error.
    void getPlayerScore(const std::optional<std::string>& name, std::function<void(const Value&)> callback);

private:
    NetworkIds ids_;
};

}  // namespace vesk
