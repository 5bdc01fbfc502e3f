// What the five advert-network adapters share: the plug-in, the initiated flag that the service's
// initialisation event (phase "init") sets, and the relay of every service event to the application
// as the event "advert".
#pragma once
#include <string>

#include "vesk/plugins.hpp"

namespace vesk {

class AdvertProvider : public PluginSystem {
public:
    bool isInitiated() const { return initiated_; }

protected:
    using PluginSystem::PluginSystem;
    // The listener the service is initialised with.
    PluginListener listener();
    // Whether this initialisation event counts (RevMob's does only without an error).
    virtual bool initialises(const Value& /*event*/) const { return true; }
    // The configuration's member for the current platform, null when it has none.
    static Value forPlatform(const Value& config);
    static Value field(const Value& table, const char* key);  // null when absent

private:
    bool initiated_ = false;
};

}  // namespace vesk
