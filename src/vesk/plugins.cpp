// The plug-in registry and the plug-in systems' calls.
#include "vesk/plugins.hpp"

#include <map>

#include "vesk/systems/encryption.hpp"
#include "vesk/systems/system.hpp"
#include "vesk/systems/zip.hpp"

namespace vesk {
namespace {

using Registry = std::map<std::string, std::shared_ptr<Plugin>>;

// What this desktop has of its own: the cipher (OpenSSL) and the archive (libzip) plug-ins.
Registry builtIn() {
    return {{"cipher", makeOpenSslCipherPlugin()}, {"zip", makeZipArchivePlugin()}};
}

Registry& plugins() {
    // Created on first use, so a plug-in can be set at any point, even during static
    // initialisation.
    static Registry registry = builtIn();
    return registry;
}

}  // namespace

// Replaces any plug-in of that name, built-in ones included. A `PluginSystem` looks its plug-in up
// when constructed and shares ownership, so later changes here do not reach systems that already
// exist.
void setPlugin(const std::string& name, std::shared_ptr<Plugin> plugin) {
    if (plugin) {
        plugins()[name] = std::move(plugin);
    } else {
        plugins().erase(name);
    }
}

std::shared_ptr<Plugin> findPlugin(const std::string& name) {
    const auto it = plugins().find(name);
    return it == plugins().end() ? nullptr : it->second;
}

void clearPlugins() {
    // Makes fresh instances instead of restoring the earlier ones.
    plugins() = builtIn();
}

Value PluginSystem::call(const std::string& operation, Value arguments, PluginListener listener) {
    if (!plugin_) {
        return nullptr;
    }
    return plugin_->call(operation, arguments, std::move(listener));
}

// The listener holds the flag weakly and checks its value as well, because the destructor sets it
// to false before the flag itself is freed.
PluginListener PluginSystem::guarded(std::function<void(const Value&)> handler) const {
    return [alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)](const Value& event) {
        if (const auto live = alive.lock(); live && *live) handler(event);
    };
}

std::string currentPlatform() {
    return isLoaded() ? core().system().getPlatform() : "linux";
}

}  // namespace vesk
