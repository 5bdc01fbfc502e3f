// The AdMob adapter.
#include "vesk/systems/admob.hpp"

namespace vesk {

// Starts the plug-in with the current platform's app id; load and show are dropped, not queued,
// until the initialisation event has set the initiated flag.
void Admob::init(const Value& config) {
    const Value appId = field(forPlatform(config), "appId");
    if (!hasPlugin() || appId.is_null()) return;
    const Value options = {{"appId", appId}, {"testMode", field(config, "testMode")}};
    call("init", args(options), listener());
}

void Admob::load(const Value& type, const Value& options) {
    if (isInitiated()) call("load", args(type, options));
}

void Admob::show(const Value& type, const Value& options) {
    if (isInitiated()) call("show", args(type, options));
}

}  // namespace vesk
