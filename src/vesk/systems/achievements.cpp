// The achievements system.
#include "vesk/systems/achievements.hpp"

#include "vesk/systems/game_centre.hpp"
#include "vesk/systems/game_network.hpp"
#include "vesk/systems/gpgs.hpp"

namespace vesk {
namespace {

// Sends each achievement call to the service of the current platform, and does nothing when that
// system is not loaded. The achievement's name is turned into the service's id just before the
// call. Only the iOS unlock keeps state: pending_ holds the names awaiting a reply, and the data
// store remembers the reported completions.
GPGS* androidNetwork() {
    return networkPlatform() == NetworkPlatform::Android ? optionalSystem<GPGS>("gpgs") : nullptr;
}

}  // namespace

void Achievements::show() {
    if (networkPlatform() == NetworkPlatform::IOS) {
        if (auto* gc = optionalSystem<GameCentre>("gameCentre")) gc->showAchievements();
    } else if (auto* gpgs = androidNetwork()) {
        gpgs->showAchievements();
    }
}

void Achievements::unlock(const std::string& name, Value options) {
    const Value id = get(name);
    if (networkPlatform() == NetworkPlatform::IOS) {
        auto* gc = optionalSystem<GameCentre>("gameCentre");
        // A stored false does not block a name: it can be requested again as soon as no reply is
        // pending.
        if (!gc || core().data().get(unlockedKey(name)) == true || pending_.count(name)) return;
        // Inserted before the call, so that a reply delivered at once still finds the name to
        // erase.
        pending_.insert(name);
        if (!options.is_object()) options = Value::object();
        options["identifier"] = id;
        if (!options.contains("showsCompletionBanner")) options["showsCompletionBanner"] = true;
        gc->unlockAchievement(options, [this, name, alive = std::weak_ptr<bool>(alive_)](const Value& data) {
            const auto live = alive.lock();
            if (!live || !*live) return;
            // Cleared on every live reply, even one without a result, or the name could never be
            // requested again.
            pending_.erase(name);
            if (data.is_object() && data.contains("isCompleted") && isLoaded()) {
                core().data().set(unlockedKey(name), data["isCompleted"]);
            }
        });
    } else if (auto* gpgs = androidNetwork()) {
        gpgs->unlockAchievement({{"achievementId", id}});
    }
}

void Achievements::increment(const std::string& name, int steps) {
    if (auto* gpgs = androidNetwork()) gpgs->incrementAchievement({{"achievementId", get(name)}, {"steps", steps}});
}

void Achievements::setSteps(const std::string& name, int steps) {
    if (auto* gpgs = androidNetwork()) gpgs->setAchievementSteps({{"achievementId", get(name)}, {"steps", steps}});
}

void Achievements::reveal(const std::string& name) {
    if (auto* gpgs = androidNetwork()) gpgs->revealAchievement({{"achievementId", get(name)}});
}

}  // namespace vesk
