// The Chartboost adapter.
#include "vesk/systems/chartboost.hpp"

namespace vesk {

// Forwards advert calls to the plug-in by method name, with load and show doing nothing until
// isInitiated() holds. The key listener captures this, so destroy() must take it off the event
// channel before the object goes.
Chartboost::Chartboost() : AdvertProvider("chartboost", "chartboost") {
    keyListener_ = engine::eventChannel().add("key", [this](const engine::EventData& e) { return key(e); });
}

Chartboost::~Chartboost() {
    destroy();
}

void Chartboost::init(const Value& config) {
    if (!hasPlugin() || field(config, "appId").is_null() || field(config, "appSig").is_null()) return;
    Value options = Value::object();
    for (const char* k : {"appId", "appSig", "autoCacheAds", "customId"}) {
        options[k] = field(config, k);
    }
    call("init", args(options), listener());
}

void Chartboost::load(const Value& location, const Value& options) {
    if (isInitiated()) call("load", args(location, options));
}

void Chartboost::show(const Value& location, const Value& options) {
    if (isInitiated()) call("show", args(location, options));
}

bool Chartboost::key(const engine::EventData& event) {
    if (!hasPlugin() || !event.is_object() || event.value("keyName", "") != "back" ||
        event.value("phase", "") != "up" || currentPlatform() != "android") {
        return false;
    }
    // Comparing with true means that a null answer counts as not handled, and the key stays
    // unused.
    return call("onBackPressed") == true;
}

void Chartboost::destroy() {
    // Zeroing the id lets destroy() run twice, as happens when the destructor follows an explicit
    // call.
    if (keyListener_ != 0) {
        engine::eventChannel().remove(keyListener_);
        keyListener_ = 0;
    }
}

}  // namespace vesk
