// The optional AdMob adapter `admob`: banner and full-screen adverts through the "admob" plug-in.
#pragma once
#include "vesk/systems/advert_provider.hpp"

namespace vesk {

class Admob : public AdvertProvider {
public:
    Admob() : AdvertProvider("admob", "admob") {}
    // The app id of the current platform's member and the top-level test mode.
    void init(const Value& config);
    void load(const Value& type, const Value& options = Value::object());  // once initiated; loads only
    void show(const Value& type, const Value& options = Value::object());  // once initiated
    void hide() { call("hide"); }
    Value height() { return call("height"); }
    Value isLoaded(const Value& type) { return call("isLoaded", args(type)); }
};

}  // namespace vesk
