// The Game Center adapter.
#include "vesk/systems/game_centre.hpp"

#include "engine/services.hpp"

namespace vesk {
namespace {

// Logs the player in through the plug-in when the application starts, and forwards score,
// achievement and board requests to it. The events that answer "init" drive two flags:
// "showSignIn" pauses the framework, and a later event resumes it, marking the player as logged in
// only if it carries data. The helper below draws that line: a missing, null or false data field
// counts as no data.
bool hasData(const Value& event) {
    return event.is_object() && event.contains("data") && !event["data"].is_null() && event["data"] != false;
}

}  // namespace

GameCentre::GameCentre() : PluginSystem("gameCentre", "gameCentre") {
    // The handler holds `this`, so `destroy` must remove it before the object goes.
    lifeCycle_ = engine::sys().onSystemEvent([this](engine::SystemEvent e) {
        if (e == engine::SystemEvent::Start) login();
    });
}

GameCentre::~GameCentre() {
    destroy();
}

void GameCentre::login() {
    call("init", args("gamecenter"), guarded([this](const Value& event) {
             if (!isLoaded()) return;
             // Tested before the data, so a "showSignIn" event that also carries data still
             // pauses.
             if (event.is_object() && event.value("type", "") == "showSignIn") {
                 pausedForSignIn_ = true;
                 core().pause();
             } else if (hasData(event)) {
                 pausedForSignIn_ = false;
                 core().resume();
                 loggedIn_ = true;
             } else if (pausedForSignIn_) {
                 pausedForSignIn_ = false;
                 core().resume();  // the sign-in ended without a player
             }
         }));
}

void GameCentre::showLeaderboards(const Value& category, PluginListener listener) {
    call("show", args("leaderboards", Value{{"leaderboard", {{"category", category}}}}), std::move(listener));
}

void GameCentre::showAchievements(PluginListener listener) {
    call("show", args("achievements"), std::move(listener));
}

void GameCentre::setHighScore(const Value& category, const Value& value, PluginListener listener) {
    call("request", args("setHighScore", Value{{"localPlayerScore", {{"category", category}, {"value", value}}}}),
         std::move(listener));
}

void GameCentre::unlockAchievement(const Value& options, PluginListener listener) {
    call("request", args("unlockAchievement", Value{{"achievement", options}}),
         [listener = std::move(listener)](const Value& reply) {
             // A reply that is no object or has no data reaches the listener as null.
             if (listener) listener(reply.is_object() && reply.contains("data") ? reply["data"] : Value(nullptr));
         });
}

void GameCentre::destroy() {
    // Zero means no listener, so the destructor's call after an explicit `destroy` removes nothing
    // twice.
    if (lifeCycle_ != 0) {
        engine::sys().removeSystemListener(lifeCycle_);
        lifeCycle_ = 0;
    }
}

}  // namespace vesk
