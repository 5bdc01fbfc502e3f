// The optional device-identifier adapter `udid`, through the "udid" plug-in, with the opt-out switch:
// `enable` turns the opt-out on, `disable` turns it off.
#pragma once
#include "vesk/plugins.hpp"

namespace vesk {

class UDID : public PluginSystem {
public:
    UDID() : PluginSystem("udid", "udid") {}
    Value get() { return call("get"); }
    void setOptOut(bool optOut) { call("setOptOut", args(optOut)); }
    void enable() { setOptOut(true); }
    void disable() { setOptOut(false); }
};

}  // namespace vesk
