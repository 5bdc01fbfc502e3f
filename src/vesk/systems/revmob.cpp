// The RevMob adapter.
#include "vesk/systems/revmob.hpp"

#include "engine/services.hpp"

namespace vesk {

// Passes advert requests to the plug-in and starts a new session on each resume event. The system
// listener captures this object, so it must be removed before the object goes, which the
// destructor does through destroy.
RevMob::RevMob() : AdvertProvider("revmob", "revmob") {
    lifeCycle_ = engine::sys().onSystemEvent([this](engine::SystemEvent e) {
        if (e == engine::SystemEvent::Resume) startSession();
    });
}

RevMob::~RevMob() {
    destroy();
}

void RevMob::init(const Value& config) {
    const Value appId = field(forPlatform(config), "appId");
    if (!hasPlugin() || appId.is_null()) return;
    call("init", args(appId), listener());
}

void RevMob::show(const Value& placement, Value options) {
    if (!isInitiated()) return;
    if (!options.is_object()) options = Value::object();
    if (!options.contains("yAlign")) options["yAlign"] = "top";
    call("show", args(placement, options));
}

bool RevMob::initialises(const Value& event) const {
    // An event without the isError field counts as a success.
    return !event.value("isError", false);
}

void RevMob::destroy() {
    if (lifeCycle_ != 0) {
        engine::sys().removeSystemListener(lifeCycle_);
        // Clearing the id lets destroy run again, as it does from the destructor, without a second
        // removal.
        lifeCycle_ = 0;
    }
}

}  // namespace vesk
