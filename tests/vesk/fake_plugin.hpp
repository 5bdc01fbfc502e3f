// A fake plug-in for the platform-service adapters: it records every call, answers from a table and
// keeps the listeners it was given so that a test can play the service's events.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "vesk/plugins.hpp"

namespace vesk::testing {

class FakePlugin : public Plugin {
public:
    struct Call {
        std::string operation;
        Value arguments;
    };
    Value call(const std::string& operation, const Value& arguments, PluginListener listener) override {
        calls.push_back({operation, arguments});
        if (listener) listeners[operation] = std::move(listener);
        const auto it = answers.find(operation);
        return it == answers.end() ? Value(nullptr) : it->second;
    }
    std::vector<std::string> operations() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.operation);
        return out;
    }
    // The service reports an event to the listener it got with that operation.
    void report(const std::string& operation, const Value& event) { listeners.at(operation)(event); }

    std::vector<Call> calls;
    std::map<std::string, Value> answers;
    std::map<std::string, PluginListener> listeners;
};

// Sets a fake plug-in under a name for the test's length; the platform the adapters see can be changed.
class PluginScope {
public:
    PluginScope() : platform_(engine::sys().platform), model_(engine::sys().model) {}
    ~PluginScope() {
        clearPlugins();
        engine::sys().platform = platform_;
        engine::sys().model = model_;
    }
    std::shared_ptr<FakePlugin> fake(const std::string& name) {
        auto plugin = std::make_shared<FakePlugin>();
        setPlugin(name, plugin);
        return plugin;
    }

private:
    std::string platform_, model_;
};

}  // namespace vesk::testing
