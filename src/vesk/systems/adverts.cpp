// The advert registry.
#include "vesk/systems/adverts.hpp"

#include "vesk/plugins.hpp"
#include "vesk/systems/admob.hpp"
#include "vesk/systems/chartboost.hpp"
#include "vesk/systems/revmob.hpp"

namespace vesk {
namespace {

// Keeps advert entries by name and turns a request for a name into a call on the AdMob adapter,
// with type and options read from the entry. Registering a provider starts its adapter at most;
// the requests go to AdMob whichever providers were registered. An unknown name, an entry without
// AdMob data or an absent adapter makes a request do nothing.
Value member(const Value& table, const char* key) {
    return table.is_object() && table.contains(key) ? table[key] : Value(nullptr);
}

}  // namespace

Adverts::Adverts() : System("adverts") {
    listener_ = engine::eventChannel().add("advert", [](const engine::EventData&) { return false; });
}

Adverts::~Adverts() {
    destroy();
}

void Adverts::registerProvider(const std::string& provider, const Value& config) {
    if (provider == CHARTBOOST) {
        if (auto* c = optionalSystem<Chartboost>(CHARTBOOST)) c->init(config);
    } else if (provider == REVMOB) {
        if (auto* r = optionalSystem<RevMob>(REVMOB)) r->init(config);
    } else if (provider == ADMOB) {
        if (auto* a = optionalSystem<Admob>(ADMOB)) a->init(config);
    }
    // Recorded even when no adapter was started; a name registered twice is listed twice.
    providers_.push_back(provider);
}

const Value* Adverts::admobEntry(const std::string& name) const {
    const auto it = adverts_.find(name);
    if (it == adverts_.end() || !it->second.is_object() || !it->second.contains(ADMOB)) return nullptr;
    // Points into adverts_, so it holds only until the entry is replaced by another add() of the
    // same name.
    return &it->second[ADMOB];
}

void Adverts::show(const std::string& name) {
    const Value* entry = admobEntry(name);
    auto* admob = optionalSystem<Admob>(ADMOB);
    if (!entry || !admob) return;
    admob->show(member(*entry, "type"), {{"y", member(*entry, "y")}, {"bgColor", member(*entry, "bgColor")}});
}

void Adverts::load(const std::string& name) {
    const Value* entry = admobEntry(name);
    auto* admob = optionalSystem<Admob>(ADMOB);
    if (!entry || !admob) return;
    // The entry's id is itself a table by platform; a platform it does not list sends a null adId.
    const Value options = {{"adId", member(member(*entry, "id"), currentPlatform().c_str())},
                           {"childSafe", member(*entry, "childSafe")},
                           {"designedForFamilies", member(*entry, "designedForFamilies")},
                           {"keywords", member(*entry, "keywords")}};
    admob->load(member(*entry, "type"), options);
}

Value Adverts::isLoaded(const std::string& name) {
    const Value* entry = admobEntry(name);
    auto* admob = optionalSystem<Admob>(ADMOB);
    return entry && admob ? admob->isLoaded(member(*entry, "type")) : Value(nullptr);
}

void Adverts::hide(const std::string& name) {
    auto* admob = optionalSystem<Admob>(ADMOB);
    if (admobEntry(name) && admob) admob->hide();
}

void Adverts::loadAll() {
    for (const auto& [name, entry] : adverts_) {
        load(name);
    }
}

void Adverts::destroy() {
    // Zero means no listener, so the destructor's call after an explicit destroy() removes nothing
    // twice.
    if (listener_ != 0) {
        engine::eventChannel().remove(listener_);
        listener_ = 0;
    }
}

}  // namespace vesk
