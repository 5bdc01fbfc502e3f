// The optional game-network switch `gameNetwork`: log-in and settings sent to Game Center on iOS, to
// the Kindle's network on a Kindle and to Google Play Games on Android, each only when its adapter is
// loaded. The Kindle's adapter offers nothing, so a Kindle logs in nowhere.
#pragma once
#include <functional>

#include "vesk/vesk.hpp"

namespace vesk {

// Which game network the platform uses, tested in this order (a Kindle is an Android device too).
enum class NetworkPlatform { IOS, Kindle, Android, None };
NetworkPlatform networkPlatform();

class GameNetwork : public System {
public:
    GameNetwork() : System("gameNetwork") {}
    void login(bool userInitiated = false, std::function<void(bool)> listener = nullptr);
    bool isLoggedIn();
    void logout();
    void showSettings();
};

}  // namespace vesk
