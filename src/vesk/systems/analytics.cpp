// The analytics system.
#include "vesk/systems/analytics.hpp"

namespace vesk {

// Chooses one plug-in in init and turns the same logging calls into that service's own argument
// list. Flurry counts as initiated when its "init" event arrives, Google as soon as its init call
// has been made. Calls made earlier are dropped, not queued, and an unknown provider name leaves
// no plug-in chosen.
void Analytics::init(const std::string& provider, const Value& configuration, PluginListener listener) {
    provider_ = provider;
    plugin_ = nullptr;
    if (provider == FLURRY) {
        plugin_ = flurry_;
        if (!plugin_) return;
        auto relay = [this, alive = std::weak_ptr<bool>(alive_), listener = std::move(listener)](const Value& e) {
            // The relay may outlive this object, so the flag is checked before any member is
            // touched.
            if (const auto live = alive.lock(); !live || !*live) return;
            // Set before the caller's listener runs, so that the listener can already log.
            if (e.is_object() && e.value("phase", "") == "init") initiated_ = true;
            if (listener) listener(e);
        };
        plugin_->call("init", Value::array({configuration}), relay);
    } else if (provider == GOOGLE) {
        plugin_ = google_;
        const bool configured = configuration.is_object() && configuration.contains("appName") &&
                                configuration.contains("trackingID");
        if (!plugin_ || !configured) return;
        plugin_->call("init", Value::array({configuration["appName"], configuration["trackingID"]}), nullptr);
        initiated_ = true;
    }
}

void Analytics::logEvent(const std::string& event, const Value& parameters) {
    if (!ready()) return;
    if (provider_ == FLURRY) {
        plugin_->call("logEvent", Value::array({event, parameters}), nullptr);
    } else if (provider_ == GOOGLE && parameters.is_object()) {
        // Google takes positional arguments: the event, then action, label and value, each null
        // when the parameters lack it.
        plugin_->call("logEvent", Value::array({event, parameters.value("action", Value()),
                                                parameters.value("label", Value()), parameters.value("value", Value())}),
                      nullptr);
    }
}

void Analytics::logScreenName(const std::string& screen) {
    if (!ready()) return;
    if (provider_ == FLURRY) {
        // For Flurry a screen is logged as an ordinary event named "screen".
        logEvent("screen", {{"location", screen}});
    } else if (provider_ == GOOGLE) {
        plugin_->call("logScreenName", Value::array({screen}), nullptr);
    }
}

void Analytics::startTimedEvent(const std::string& event, const Value& parameters) {
    // Timed events go to Flurry only; with Google chosen the call does nothing.
    if (ready() && provider_ == FLURRY) plugin_->call("startTimedEvent", Value::array({event, parameters}), nullptr);
}

void Analytics::endTimedEvent(const std::string& event, const Value& parameters) {
    if (ready() && provider_ == FLURRY) plugin_->call("endTimedEvent", Value::array({event, parameters}), nullptr);
}

}  // namespace vesk
