// The advert-network adapters' shared listener.
#include "vesk/systems/advert_provider.hpp"

#include "engine/events.hpp"

namespace vesk {

// Turns service events into the adapter's initiated flag and application-wide events, and reads
// configuration tables with null for absent members.
PluginListener AdvertProvider::listener() {
    return guarded([this](const Value& event) {
        if (event.is_object() && event.value("phase", "") == "init" && initialises(event)) {
            // Set before the relay below, so a handler of this same event already finds
            // isInitiated() true.
            initiated_ = true;
        }
        Value relayed = event.is_object() ? event : Value::object();
        relayed["name"] = "advert";
        engine::eventChannel().dispatch(relayed);
    });
}

Value AdvertProvider::forPlatform(const Value& config) {
    return field(config, currentPlatform().c_str());
}

Value AdvertProvider::field(const Value& table, const char* key) {
    return table.is_object() && table.contains(key) ? table[key] : Value(nullptr);
}

}  // namespace vesk
