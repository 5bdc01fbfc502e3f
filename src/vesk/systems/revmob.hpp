// The optional RevMob adapter `revmob`: adverts by placement through the "revmob" plug-in; a session
// starts again whenever the application comes back from the background.
#pragma once
#include "vesk/systems/advert_provider.hpp"

namespace vesk {

class RevMob : public AdvertProvider {
public:
    RevMob();  // listens to the application's life cycle
    ~RevMob() override;
    void init(const Value& config);  // the current platform's appId
    // Once initiated; the options' yAlign is "top" unless the caller gives one.
    void show(const Value& placement, Value options = Value::object());
    void hide(const Value& placement) { call("hide", args(placement)); }
    void load(const Value& placement, const Value& options = Value::object()) {
        call("load", args(placement, options));  // does not wait for the initialisation
    }
    Value isLoaded(const Value& placement) { return call("isLoaded", args(placement)); }
    void startSession() { call("startSession"); }
    void destroy() override;

protected:
    bool initialises(const Value& event) const override;  // only without an error

private:
    engine::ListenerId lifeCycle_ = 0;
};

}  // namespace vesk
