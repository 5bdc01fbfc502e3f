// The optional Steamworks adapter `steam`, through the "steam" plug-in: the user, statistics,
// achievements (with a progress record kept in the data store, "steam-achievementProgress-" + name),
// overlays and leaderboards. Without the plug-in every operation does nothing and returns nothing.
#pragma once
#include <string>

#include "vesk/plugins.hpp"

namespace vesk {

// Forwards each request to the plug-in by name through call(), with args() packing the parameters.
// State is kept in two places: fields_, refreshed by update(), and the achievement progress
// records in the data store, written by setAchievementProgress() and read by
// getAchievementProgress(). Methods that take a listener move it into call() and return nothing
// themselves, so results reach the caller only through that listener.
class Steam : public PluginSystem {
public:
    // Pairs the name the plug-in is given with a size for the caller's use; getUserImageInfo()
    // sends the name alone.
    struct AvatarType {
        const char* name;
        int size;
    };
    static constexpr AvatarType kSmallAvatar{"smallAvatar", 32};
    static constexpr AvatarType kMediumAvatar{"mediumAvatar", 64};
    static constexpr AvatarType kLargeAvatar{"largeAvatar", 184};

    Steam();  // copies the plug-in's fields

    // appId, appOwnerSteamId, userSteamId, isLoggedOn, canShowOverlay as the plug-in last gave them.
    const Value& fields() const { return fields_; }
    Value getUserInfo(const Value& user = nullptr) { return call("getUserInfo", args(user)); }
    Value getUserImageInfo(const AvatarType& type, const Value& user = nullptr) {
        return call("getUserImageInfo", args(type.name, user));
    }
    // Here the user travels inside one table under "userSteamId", null when omitted, while
    // getUserInfo() and getAchievementInfo() pass it as an argument of its own.
    Value getUserStatValue(const std::string& stat, const std::string& type, const Value& user = nullptr) {
        return call("getUserStatValue", args(Value{{"statName", stat}, {"type", type}, {"userSteamId", user}}));
    }
    Value getAchievementInfo(const std::string& name, const Value& user = nullptr) {
        return call("getAchievementInfo", args(name, user));
    }
    Value getAchievementImageInfo(const std::string& name) { return call("getAchievementImageInfo", args(name)); }
    Value getAchievementNames() { return call("getAchievementNames"); }
    Value getAchievementProgress(const std::string& name) const;  // the stored record; nothing without the plug-in
    void setUserStatValues(const Value& values) { call("setUserStatValues", args(values)); }
    void setAchievementProgress(const std::string& name, double current, double max);
    Value setAchievementUnlocked(const std::string& name) { return call("setAchievementUnlocked", args(name)); }
    void setNotificationPosition(const std::string& position) { call("setNotificationPosition", args(position)); }
    engine::ObjectRef newImageRect(const engine::GroupRef& parent, const Value& imageInfo, double width, double height);
    Value newTexture(const Value& imageInfo) { return call("newTexture", args(imageInfo)); }
    Value resetUserStats() { return call("resetUserStats"); }
    Value resetUserProgress() { return call("resetUserProgress"); }
    Value showUserOverlay(const Value& first, const Value& second = nullptr) {
        return call("showUserOverlay", args(first, second));
    }
    Value showWebOverlay(const Value& target) { return call("showWebOverlay", args(target)); }
    Value showStoreOverlay(const Value& target = nullptr) { return call("showStoreOverlay", args(target)); }
    Value showGameOverlay(const Value& target = nullptr) { return call("showGameOverlay", args(target)); }
    Value requestUserProgress(const Value& argument = nullptr) { return call("requestUserProgress", args(argument)); }
    // The name and value go in one table; the listener is not part of it but is handed to call()
    // separately.
    void requestSetHighScore(const std::string& leaderboard, double value, PluginListener listener = nullptr) {
        call("requestSetHighScore", args(Value{{"leaderboardName", leaderboard}, {"value", value}}), std::move(listener));
    }
    void requestLeaderboardInfo(const std::string& leaderboard, PluginListener listener = nullptr) {
        call("requestLeaderboardInfo", args(Value{{"leaderboardName", leaderboard}}), std::move(listener));
    }
    // Arguments in this order: name, first and last index, player scope ("Global", "GlobalAroundUser",
    // "FriendsOnly"), listener.
    void requestLeaderboardEntries(const std::string& leaderboard, int start, int end, const std::string& scope,
                                   PluginListener listener = nullptr) {
        // The table is keyed by name, so its order need not follow the parameters; swapping start
        // and end in a call would still compile, both being int.
        call("requestLeaderboardEntries",
             args(Value{{"leaderboardName", leaderboard}, {"playerScope", scope}, {"startIndex", start},
                        {"endIndex", end}}),
             std::move(listener));
    }
    void requestActivePlayerCount(PluginListener listener) {
        // The empty array stands for "no arguments"; it has to be written out because the listener
        // comes after the arguments in call().
        call("requestActivePlayerCount", Value::array(), std::move(listener));
    }
    void addEventListener(const std::string& event, PluginListener listener) {
        call("addEventListener", args(event), std::move(listener));
    }
    Value removeEventListener(const std::string& event) { return call("removeEventListener", args(event)); }
    void update(double delta) override;
    // Both progress methods build their key here, so a record is found again under the same name:
    // "WINNER" gives "steam-achievementProgress-WINNER". Changing the prefix would leave records
    // already stored out of reach.
    static std::string progressKey(const std::string& name) { return "steam-achievementProgress-" + name; }

private:
    void copyFields();
    // Starts as an empty object, so fields() returns an object, not null, even when the plug-in is
    // absent and copyFields() never fills it.
    Value fields_ = Value::object();
};

}  // namespace vesk
