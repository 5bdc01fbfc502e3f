// The optional Google Play Games adapter `gpgs`, through the "gpgs" plug-in: log-in, leaderboards and
// achievements.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "vesk/plugins.hpp"

namespace vesk {

class GPGS : public PluginSystem {
public:
    GPGS();  // initialises the plug-in
    // After every log-in event the listener hears whether the player is logged in now.
    void login(bool userInitiated, std::function<void(bool)> listener = nullptr);
    void logout();  // only while logged in
    bool isLoggedIn() { return call("isConnected") == true; }
    Value getAppId() { return call("getAppId"); }
    // The signed-in player's account name; nothing on an error reply.
    void getAccountName(std::function<void(std::optional<std::string>)> callback);
    void enableDebug() { call("enableDebug"); }
    void showSettings() { call("showSettings"); }
    void showLeaderboards(const Value& options = nullptr);  // no options at all when none are given
    void loadScores(const Value& options, PluginListener listener = nullptr) {
        call("leaderboards.load", args(options), std::move(listener));
    }
    void submit(const Value& options) { call("leaderboards.submit", args(options)); }
    void showAchievements() { call("achievements.show"); }
    void unlockAchievement(const Value& options) { call("achievements.unlock", args(options)); }
    void revealAchievement(const Value& options) { call("achievements.reveal", args(options)); }
    void setAchievementSteps(const Value& options) { call("achievements.setSteps", args(options)); }
    void incrementAchievement(const Value& options) { call("achievements.increment", args(options)); }
    void loadAchievements(const Value& options, PluginListener listener = nullptr) {
        call("achievements.load", args(options), std::move(listener));
    }
};

}  // namespace vesk
