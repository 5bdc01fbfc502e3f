// The optional advertising-identifier adapter `adid`, through the "adid" plug-in.
#pragma once
#include "vesk/plugins.hpp"

namespace vesk {

class AdID : public PluginSystem {
public:
    AdID() : PluginSystem("adid", "adid") {}
    Value get() { return call("get"); }
    Value isTrackingEnabled() { return call("isTrackingEnabled"); }
};

}  // namespace vesk
