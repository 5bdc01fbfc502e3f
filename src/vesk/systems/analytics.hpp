// The optional analytics system `analytics`: events and screen names through the Flurry plug-in
// ("flurry") or the Google Analytics plug-in ("googleAnalytics"), chosen by `init`. Nothing is logged
// before the chosen service counts as initiated.
#pragma once
#include <memory>
#include <string>

#include "vesk/plugins.hpp"

namespace vesk {

class Analytics : public System {
public:
    static constexpr char FLURRY[] = "flurry";
    static constexpr char GOOGLE[] = "google";

    // Both plug-ins are looked up at creation; a missing one is no error.
    Analytics() : System("analytics"), flurry_(findPlugin("flurry")), google_(findPlugin("googleAnalytics")) {}
    ~Analytics() override { *alive_ = false; }
    void init(const std::string& provider, const Value& configuration, PluginListener listener = nullptr);
    bool isInitiated() const { return initiated_; }
    const std::string& getProviderName() const { return provider_; }
    void logEvent(const std::string& event, const Value& parameters = Value::object());
    void logScreenName(const std::string& screen);
    void startTimedEvent(const std::string& event, const Value& parameters = Value::object());
    void endTimedEvent(const std::string& event, const Value& parameters = Value::object());

private:
    bool ready() const { return plugin_ && initiated_; }
    std::shared_ptr<Plugin> flurry_, google_;
    std::shared_ptr<Plugin> plugin_;  // the chosen one
    std::string provider_;
    bool initiated_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vesk
