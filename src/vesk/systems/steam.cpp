// The Steamworks adapter.
#include "vesk/systems/steam.hpp"

#include "vesk/systems/maths.hpp"

namespace vesk {

// Keeps a local copy of five plug-in fields, taken at construction and again at each update, so
// fields() needs no plug-in call. Achievement progress goes two ways: into the data store, where
// it is read back from, and on to the plug-in. Without the plug-in nothing is copied, stored or
// drawn.
Steam::Steam() : PluginSystem("steam", "steam") {
    copyFields();
}

void Steam::copyFields() {
    if (!hasPlugin()) return;
    for (const char* field : {"appId", "appOwnerSteamId", "userSteamId", "isLoggedOn", "canShowOverlay"}) {
        fields_[field] = call("get", args(field));
    }
}

void Steam::update(double /*delta*/) {
    copyFields();
}

Value Steam::getAchievementProgress(const std::string& name) const {
    if (!hasPlugin() || !isLoaded()) return nullptr;
    return core().data().get(progressKey(name));
}

void Steam::setAchievementProgress(const std::string& name, double current, double max) {
    if (!hasPlugin()) return;
    core().data().set(progressKey(name), {{"current", current},
                                          {"max", max},
                                          {"percentage", Maths::calculatePercentage(current, max)}});
    call("setAchievementProgress", args(name, current, max));
}

engine::ObjectRef Steam::newImageRect(const engine::GroupRef& parent, const Value& imageInfo, double width,
                                      double height) {
    if (!hasPlugin()) return nullptr;
    // The contains test comes first because operator[] on a const object requires the key to
    // exist; otherwise a null handle is passed on.
    const Value handle = imageInfo.is_object() && imageInfo.contains("imageHandle") ? imageInfo["imageHandle"] : Value();
    return plugin_->newImageRect(parent, handle, width, height);
}

}  // namespace vesk
