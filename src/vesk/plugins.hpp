// The plug-ins behind the framework's platform-service adapters (advert networks, device identifiers,
// game networks, Steamworks, analytics, battery, clipboard, sharing...). Most of these services do not
// exist on this desktop, so their plug-ins are not set: such an adapter does nothing and returns
// nothing. The cipher and archive plug-ins are built in ("cipher" on OpenSSL, "zip" on libzip). A build
// that has another sets it by the adapter's plug-in name before the framework is loaded; the tests set
// fakes.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/display.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

// What a service reports later (its initialisation, a reply, an advert's phases).
using PluginListener = std::function<void(const Value& event)>;

class Plugin {
public:
    virtual ~Plugin() = default;
    // The service's operation with its arguments (a JSON array); its answer, null when it has none.
    virtual Value call(const std::string& operation, const Value& arguments, PluginListener listener) = 0;
    // A picture the service hands over by its own handle; nullptr when it cannot.
    virtual engine::ObjectRef newImageRect(const engine::GroupRef& /*parent*/, const Value& /*handle*/,
                                           double /*width*/, double /*height*/) {
        return nullptr;
    }
};

void setPlugin(const std::string& name, std::shared_ptr<Plugin> plugin);  // nullptr removes it
std::shared_ptr<Plugin> findPlugin(const std::string& name);
void clearPlugins();  // back to the built-in plug-ins only

// A system that drives one plug-in, obtained when the system is created.
class PluginSystem : public System {
public:
    bool hasPlugin() const { return plugin_ != nullptr; }

protected:
    PluginSystem(std::string name, const std::string& plugin) : System(std::move(name)), plugin_(findPlugin(plugin)) {}
    ~PluginSystem() override { *alive_ = false; }
    // Null (and nothing sent) without the plug-in.
    Value call(const std::string& operation, Value arguments = Value::array(), PluginListener listener = nullptr);
    // The arguments of a call, as a JSON array.
    template <class... A>
    static Value args(A&&... values) {
        Value list = Value::array();
        (list.push_back(Value(std::forward<A>(values))), ...);
        return list;
    }
    // A listener for the plug-in that goes quiet once this system is gone.
    PluginListener guarded(std::function<void(const Value&)> handler) const;
    std::shared_ptr<Plugin> plugin_;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The current platform's name, as the system-information system reports it.
std::string currentPlatform();

}  // namespace vesk
