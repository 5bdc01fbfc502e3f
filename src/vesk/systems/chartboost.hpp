// The optional Chartboost adapter `chartboost`: adverts by location through the "chartboost" plug-in;
// on Android it lets the service take the back key while it shows an advert.
#pragma once
#include "engine/events.hpp"
#include "vesk/systems/advert_provider.hpp"

namespace vesk {

class Chartboost : public AdvertProvider {
public:
    Chartboost();  // listens to key events
    ~Chartboost() override;
    void init(const Value& config);  // needs appId and appSig
    void load(const Value& location, const Value& options = Value::object());  // once initiated
    void show(const Value& location, const Value& options = Value::object());  // once initiated
    Value isLoaded(const Value& location) { return call("isLoaded", args(location)); }
    // True (the key used up) only for the back key's release on Android when the service dealt with it.
    bool key(const engine::EventData& event);
    void destroy() override;

private:
    engine::ListenerId keyListener_ = 0;
};

}  // namespace vesk
