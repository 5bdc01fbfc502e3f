// The optional Game Center adapter `gameCentre`, through the "gameCentre" plug-in. It logs in when the
// application starts; the framework is paused while the sign-in screen shows.
#pragma once
#include <functional>

#include "vesk/plugins.hpp"

namespace vesk {

class GameCentre : public PluginSystem {
public:
    GameCentre();  // listens to the application's life cycle
    ~GameCentre() override;
    // Pauses the framework when the sign-in screen is about to show (an event of type "showSignIn");
    // an event with data resumes it and logs in; any other event after the sign-in screen resumes it too,
    // so that a sign-in that ends without data never leaves the framework paused.
    void login();
    bool isLoggedIn() const { return loggedIn_; }
    void show(const Value& view, const Value& options = Value::object()) { call("show", args(view, options)); }
    void request(const Value& name, const Value& options = Value::object()) {
        call("request", args(name, options));
    }
    void showLeaderboards(const Value& category, PluginListener listener = nullptr);
    void showAchievements(PluginListener listener = nullptr);
    void setHighScore(const Value& category, const Value& value, PluginListener listener = nullptr);
    // The listener receives the reply's data.
    void unlockAchievement(const Value& options, PluginListener listener = nullptr);
    void destroy() override;

private:
    bool loggedIn_ = false;
    bool pausedForSignIn_ = false;
    engine::ListenerId lifeCycle_ = 0;
};

}  // namespace vesk
