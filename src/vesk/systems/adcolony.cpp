// The AdColony adapter.
#include "vesk/systems/adcolony.hpp"

namespace vesk {

// Passes advert calls on to the plug-in, load and show only after its initialisation event has
// arrived.
void AdColony::init(const Value& config) {
    if (!hasPlugin() || field(config, "appId").is_null() || field(config, "adZones").is_null()) return;
    Value options = Value::object();
    for (const char* key : {"appId", "adZones", "adOrientation", "userId", "debugLogging"}) {
        // An option the configuration lacks is passed as an explicit null rather than left out.
        options[key] = field(config, key);
    }
    call("init", args(options), listener());
}

void AdColony::load(const Value& zone, const Value& options) {
    if (isInitiated()) call("load", args(zone, options));
}

void AdColony::show(const Value& zone) {
    if (isInitiated()) call("show", args(zone));
}

}  // namespace vesk
