// The game-network switch.
#include "vesk/systems/game_network.hpp"

#include "vesk/systems/game_centre.hpp"
#include "vesk/systems/gpgs.hpp"
#include "vesk/systems/system.hpp"

namespace vesk {

// Finds the platform afresh on each call and sends log-in, log-out and settings to the adapter
// that serves it, provided that adapter is loaded. Until the framework is loaded the platform is
// None, because the check comes before `core()` is used. A Kindle or an unknown platform gets no
// action and counts as logged out.
NetworkPlatform networkPlatform() {
    if (!isLoaded()) return NetworkPlatform::None;
    SystemInfo& info = core().system();
    if (info.isIOS()) return NetworkPlatform::IOS;
    if (info.isKindle()) return NetworkPlatform::Kindle;
    if (info.isAndroid()) return NetworkPlatform::Android;
    return NetworkPlatform::None;
}

// Only the Android branch passes on `userInitiated` and the listener; on another platform, or
// without the adapter, the listener is dropped without being called.
void GameNetwork::login(bool userInitiated, std::function<void(bool)> listener) {
    switch (networkPlatform()) {
        case NetworkPlatform::IOS:
            if (auto* gc = optionalSystem<GameCentre>("gameCentre")) gc->login();
            break;
        case NetworkPlatform::Android:
            if (auto* gpgs = optionalSystem<GPGS>("gpgs")) gpgs->login(userInitiated, std::move(listener));
            break;
        case NetworkPlatform::Kindle:
        case NetworkPlatform::None:
            break;
    }
}

bool GameNetwork::isLoggedIn() {
    switch (networkPlatform()) {
        case NetworkPlatform::IOS: {
            auto* gc = optionalSystem<GameCentre>("gameCentre");
            // A missing adapter counts as logged out. With one, iOS reads a flag set by earlier
            // events, while Android asks the plug-in each time.
            return gc && gc->isLoggedIn();
        }
        case NetworkPlatform::Android: {
            auto* gpgs = optionalSystem<GPGS>("gpgs");
            return gpgs && gpgs->isLoggedIn();
        }
        case NetworkPlatform::Kindle:
        case NetworkPlatform::None:
            return false;
    }
    return false;
}

void GameNetwork::logout() {
    if (networkPlatform() != NetworkPlatform::Android) return;
    if (auto* gpgs = optionalSystem<GPGS>("gpgs")) gpgs->logout();
}

void GameNetwork::showSettings() {
    if (networkPlatform() != NetworkPlatform::Android) return;
    if (auto* gpgs = optionalSystem<GPGS>("gpgs")) gpgs->showSettings();
}

}  // namespace vesk
