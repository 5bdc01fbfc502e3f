// The optional advert registry `adverts`: starts the advert-network adapters by name and keeps named
// adverts, which it loads, shows and hides through the AdMob adapter.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/events.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Adverts : public System {
public:
    static constexpr const char* CHARTBOOST = "chartboost";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* UNITY = "unity";
    static constexpr const char* ADCOLONY = "adcolony";
    static constexpr const char* REVMOB = "revmob";

    Adverts();  // listens to "advert" events (and does nothing with them)
    ~Adverts() override;
    // Starts Chartboost, RevMob or AdMob with the configuration when that adapter is loaded; records
    // every name.
    void registerProvider(const std::string& provider, const Value& config);
    const std::vector<std::string>& providers() const { return providers_; }
    // An entry: its member "admob" holds type, id (platform to ad unit id), y, bgColor, childSafe,
    // designedForFamilies and keywords.
    void add(const std::string& name, Value entry) { adverts_[name] = std::move(entry); }
    void show(const std::string& name);
    void load(const std::string& name);
    Value isLoaded(const std::string& name);  // null without a entry for AdMob
    void hide(const std::string& name);
    void loadAll();
    void destroy() override;

private:
    const Value* admobEntry(const std::string& name) const;
    std::vector<std::string> providers_;
    std::map<std::string, Value> adverts_;
    engine::ListenerId listener_ = 0;
};

}  // namespace vesk
