// The leaderboards system.
#include "vesk/systems/leaderboards.hpp"

#include "vesk/systems/game_centre.hpp"
#include "vesk/systems/game_network.hpp"
#include "vesk/systems/gpgs.hpp"

namespace vesk {

// Sends scores and board requests to the adapter of the current platform, passing each board name
// through `get` first. Without the adapter a call does nothing. The platforms differ by operation:
// a Kindle submits scores through `gpgs` as Android does, but opens no board, and only Android
// reads a player's score.
void Leaderboards::setHighScore(const std::string& name, double score) {
    const NetworkPlatform platform = networkPlatform();
    if (platform == NetworkPlatform::IOS) {
        if (auto* gc = optionalSystem<GameCentre>("gameCentre")) gc->setHighScore(get(name), score);
    } else if (platform == NetworkPlatform::Android || platform == NetworkPlatform::Kindle) {
        if (auto* gpgs = optionalSystem<GPGS>("gpgs")) gpgs->submit({{"leaderboardId", get(name)}, {"score", score}});
    }
}

void Leaderboards::show(const std::optional<std::string>& name) {
    const NetworkPlatform platform = networkPlatform();
    if (platform == NetworkPlatform::IOS) {
        if (auto* gc = optionalSystem<GameCentre>("gameCentre")) gc->showLeaderboards(name ? get(*name) : Value());
    } else if (platform == NetworkPlatform::Android) {
        if (auto* gpgs = optionalSystem<GPGS>("gpgs")) {
            // The null value makes the adapter call the plug-in with no options at all.
            gpgs->showLeaderboards(name ? Value{{"leaderboardId", get(*name)}} : Value());
        }
    }
}

void Leaderboards::getPlayerScore(const std::optional<std::string>& name, std::function<void(const Value&)> callback) {
    // These early exits never call the callback, so a caller must not wait for it.
    if (!name || networkPlatform() != NetworkPlatform::Android) return;
    auto* gpgs = optionalSystem<GPGS>("gpgs");
    if (!gpgs) return;
    // The inner braces of the range make the JSON array [1, 1]; the handler below uses just the
    // first score returned.
    const Value options = {{"leaderboardId", get(*name)}, {"playerCenteredScope", true}, {"timeSpan", "all time"},
                           {"playerScope", "global"}, {"range", {1, 1}}, {"reload", true}};
    gpgs->loadScores(options, [callback = std::move(callback)](const Value& reply) {
        if (!callback) return;
        const bool failed = !reply.is_object() || reply.value("isError", false);
        const bool scored = !failed && reply.contains("scores") && reply["scores"].is_array() && !reply["scores"].empty();
        // An error reply, or a missing or empty score list, is passed on as null, so each reply is
        // answered.
        callback(scored ? reply["scores"][0] : Value());
    });
}

}  // namespace vesk
