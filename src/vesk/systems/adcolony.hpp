// The optional AdColony adapter `adcolony`: adverts by zone through the "adcolony" plug-in.
#pragma once
#include "vesk/systems/advert_provider.hpp"

namespace vesk {

class AdColony : public AdvertProvider {
public:
    AdColony() : AdvertProvider("adcolony", "adcolony") {}
    void init(const Value& config);  // needs appId and adZones
    void load(const Value& zone, const Value& options = Value::object());  // once initiated; loads only
    void show(const Value& zone);                                           // once initiated
    Value isLoaded(const Value& zone) { return call("isLoaded", args(zone)); }
    Value getInfoForZone(const Value& zone) { return call("getInfoForZone", args(zone)); }
};

}  // namespace vesk
