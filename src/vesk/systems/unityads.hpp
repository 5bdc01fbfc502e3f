// The optional Unity Ads adapter `unityads`: adverts by placement through the "unityads" plug-in.
#pragma once
#include "vesk/systems/advert_provider.hpp"

namespace vesk {

class UnityAds : public AdvertProvider {
public:
    UnityAds() : AdvertProvider("unityads", "unityads") {}
    void init(const Value& config) {  // needs gameId
        if (!hasPlugin() || field(config, "gameId").is_null()) return;
        const Value options = {{"gameId", field(config, "gameId")}, {"testMode", field(config, "testMode")}};
        call("init", args(options), listener());
    }
    void show(const Value& placement) {
        if (isInitiated()) call("show", args(placement));
    }
    Value isLoaded(const Value& placement) { return call("isLoaded", args(placement)); }
};

}  // namespace vesk
