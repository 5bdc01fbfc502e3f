// The advert and device-id adapters: with no plug-in every call does nothing; with a fake one the
// calls they pass on, the initialisation that gates load and show, the "advert" relay, the registry of
// named adverts, the back key and the opt-out switch.
#include <gtest/gtest.h>

#include "vesk/fake_plugin.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/adcolony.hpp"
#include "vesk/systems/adid.hpp"
#include "vesk/systems/admob.hpp"
#include "vesk/systems/adverts.hpp"
#include "vesk/systems/chartboost.hpp"
#include "vesk/systems/revmob.hpp"
#include "vesk/systems/udid.hpp"
#include "vesk/systems/unityads.hpp"

namespace vesk::testing {
namespace {

// These names serve twice: as the keys that loadAll writes under "systems" in vesk.ini, and as the
// names that system<T>() looks an adapter up by.
constexpr auto kAll = {"adverts", "admob", "adcolony", "chartboost", "revmob", "unityads", "adid", "udid"};

// A test that needs a plug-in installs its fake through `plugins` before it loads the system that
// uses it. From then on the fake logs the calls an adapter makes, and report() plays the service's
// events back into the adapter.
class AdvertsTest : public ServicesTest {
protected:
    // Phases of the "advert" events in order of arrival, with " error" added when the event's
    // isError is true, so {"phase": "init", "isError": true} becomes "init error".
    std::vector<std::string> relayed;
    PluginScope plugins;
    // The listener captures `this` and writes into the fixture. It is added after the framework is
    // loaded and before the first reported event, because an event reported earlier would be
    // missing from `relayed`.
    void listenForAdverts() {
        engine::eventChannel().add("advert", [this](const engine::EventData& e) {
            relayed.push_back(e.value("phase", "?") + (e.value("isError", false) ? " error" : ""));
            return false;
        });
    }
    // The ini has to be on disk before core(), since the first core() call loads the framework and
    // reads the list of systems from it.
    void loadAll() {
        Value systems = Value::object();
        for (const char* name : kAll) systems[name] = true;
        writeFile(assets / "vesk.ini", Value{{"systems", systems}}.dump());
        core();
    }
};

// No fake is installed here, so the test mainly shows that nothing throws or crashes. The getters
// answer with a null value, not with false, which keeps "no plug-in" apart from a real negative
// answer.
TEST_F(AdvertsTest, WithoutPlugInsEveryCallDoesNothing) {
    loadAll();
    auto& admob = system<Admob>("admob");
    admob.init({{"linux", {{"appId", "a"}}}});
    admob.load("banner");
    admob.show("banner");
    admob.hide();
    EXPECT_TRUE(admob.height().is_null());
    EXPECT_TRUE(admob.isLoaded("banner").is_null());
    EXPECT_FALSE(admob.isInitiated());
    auto& colony = system<AdColony>("adcolony");
    colony.init({{"appId", "a"}, {"adZones", {"z"}}});
    EXPECT_TRUE(colony.getInfoForZone("z").is_null());
    auto& revmob = system<RevMob>("revmob");
    revmob.show("p");
    // With a plug-in this event makes the RevMob adapter start a new session; without one it has
    // to pass with no effect.
    engine::sys().emit(engine::SystemEvent::Resume);
    EXPECT_FALSE(system<Chartboost>("chartboost").key({{"keyName", "back"}, {"phase", "up"}}));
    EXPECT_TRUE(system<AdID>("adid").get().is_null());
    system<UDID>("udid").enable();
    EXPECT_TRUE(system<UDID>("udid").get().is_null());
    auto& adverts = system<Adverts>("adverts");
    // From here the same calls go through the registry, which hands them on to the Admob adapter,
    // so the missing plug-in has to be tolerated along that path as well.
    adverts.registerProvider(Adverts::ADMOB, {{"linux", {{"appId", "a"}}}});
    adverts.add("top", {{"admob", {{"type", "banner"}}}});
    adverts.loadAll();
    adverts.show("top");
    EXPECT_TRUE(adverts.isLoaded("top").is_null());
}

TEST_F(AdvertsTest, AdmobWaitsForItsInitialisationAndRelaysEveryEvent) {
    auto fake = plugins.fake("admob");
    load({"admob", "adverts"});
    listenForAdverts();
    auto& admob = system<Admob>("admob");
    // Settings are grouped by platform name. The engine reports "linux" here, so a table with just
    // an "ios" member leaves nothing to initialise with.
    admob.init({{"ios", {{"appId", "other"}}}});
    EXPECT_TRUE(fake->calls.empty()) << "no member for this platform";
    // The member for the platform is merged with the settings beside it: {"linux": {"appId":
    // "app-1"}, "testMode": true} reaches the plug-in as {"appId": "app-1", "testMode": true}.
    admob.init({{"linux", {{"appId", "app-1"}}}, {"testMode", true}});
    ASSERT_EQ(fake->operations(), (std::vector<std::string>{"init"}));
    EXPECT_EQ(fake->calls[0].arguments[0], (Value{{"appId", "app-1"}, {"testMode", true}}));
    // This early load is dropped, not queued. After the init event and a second load, the log
    // holds a single "load".
    admob.load("interstitial");
    EXPECT_EQ(fake->calls.size(), 1u) << "not initiated yet";

    fake->report("init", {{"phase", "init"}});
    EXPECT_TRUE(admob.isInitiated());
    admob.load("interstitial", {{"adId", "unit"}});
    EXPECT_EQ(fake->operations(), (std::vector<std::string>{"init", "load"})) << "load only loads";
    // Later advert events come in through "init" as well. Both events must reach the "advert"
    // channel, the initialisation as well as the loaded advert.
    fake->report("init", {{"phase", "loaded"}, {"type", "interstitial"}});
    EXPECT_EQ(relayed, (std::vector<std::string>{"init", "loaded"}));
}

// The first half shows that providers are recorded in the order of registration even when their
// systems are not loaded. The second half drives a loaded Admob adapter through a named advert.
TEST_F(AdvertsTest, TheRegistryStartsProvidersAndDrivesAdmobByName) {
    load({"adverts"});
    auto& adverts = system<Adverts>("adverts");
    adverts.registerProvider(Adverts::UNITY, {{"gameId", "g"}});
    adverts.registerProvider(Adverts::ADMOB, {{"linux", {{"appId", "a"}}}});  // no admob system: recorded only
    EXPECT_EQ(adverts.providers(), (std::vector<std::string>{"unity", "admob"}));

    // The framework is taken down so that the next load builds its systems anew, with the fake
    // plug-in and the changed platform already in place.
    vesk::unload();
    auto fake = plugins.fake("admob");
    engine::sys().platform = "android";
    load({"adverts", "admob"});
    auto& registry = system<Adverts>("adverts");
    registry.registerProvider(Adverts::ADMOB, {{"android", {{"appId", "a"}}}});
    // Without this event the Admob adapter would drop the load and show calls below.
    fake->report("init", {{"phase", "init"}});
    // One flat description feeds two calls: the id for the current platform and the keywords go to
    // load, while y and bgColor go to show. The type is the first argument of show.
    registry.add("bottom", {{"admob",
                             {{"type", "banner"},
                              {"id", {{"android", "unit-android"}, {"ios", "unit-ios"}}},
                              {"y", 10},
                              {"bgColor", "#000"},
                              {"keywords", {"puzzle"}}}}});
    registry.add("other", {{"chartboost", {{"location", "x"}}}});
    registry.show("never");
    registry.show("other");
    registry.load("bottom");
    registry.show("bottom");
    registry.hide("bottom");
    // Four operations mean that the unknown name "never" and the advert "other", which has no
    // Admob part, added nothing to the log.
    ASSERT_EQ(fake->operations(), (std::vector<std::string>{"init", "load", "show", "hide"}));
    EXPECT_EQ(fake->calls[1].arguments[1]["adId"], "unit-android");
    EXPECT_EQ(fake->calls[1].arguments[1]["keywords"], (Value{"puzzle"}));
    // The whole argument list is compared, so an id or keywords leaking into show would fail here.
    EXPECT_EQ(fake->calls[2].arguments, (Value{"banner", {{"y", 10}, {"bgColor", "#000"}}}));
}

TEST_F(AdvertsTest, InitialisationNeedsItsFields) {
    auto colony = plugins.fake("adcolony");
    auto chartboost = plugins.fake("chartboost");
    auto unity = plugins.fake("unityads");
    load({"adcolony", "chartboost", "unityads"});
    // Each of these lacks one required field: AdColony its adZones, Chartboost its appSig and
    // Unity its gameId. The adapters hold the call back themselves, so the plug-ins see nothing.
    system<AdColony>("adcolony").init({{"appId", "a"}});
    system<Chartboost>("chartboost").init({{"appId", "a"}});
    system<UnityAds>("unityads").init({{"testMode", true}});
    EXPECT_TRUE(colony->calls.empty());
    EXPECT_TRUE(chartboost->calls.empty());
    EXPECT_TRUE(unity->calls.empty());
    system<AdColony>("adcolony").init({{"appId", "a"}, {"adZones", {"z1"}}, {"userId", "u"}});
    system<Chartboost>("chartboost").init({{"appId", "a"}, {"appSig", "s"}});
    system<UnityAds>("unityads").init({{"gameId", "g"}});
    // The accepted init is call 0 because the rejected one left no entry. The optional userId is
    // handed on with the required fields.
    EXPECT_EQ(colony->calls.at(0).arguments[0]["userId"], "u");
    EXPECT_EQ(chartboost->calls.at(0).arguments[0]["appSig"], "s");
    EXPECT_EQ(unity->calls.at(0).arguments[0]["gameId"], "g");

    colony->report("init", {{"phase", "init"}});
    system<AdColony>("adcolony").load("z1");
    EXPECT_EQ(colony->operations(), (std::vector<std::string>{"init", "load"})) << "load only loads";
}

TEST_F(AdvertsTest, RevMobAlignsToTheTopAndRestartsItsSessionOnResume) {
    auto fake = plugins.fake("revmob");
    load({"revmob"});
    listenForAdverts();
    auto& revmob = system<RevMob>("revmob");
    revmob.init({{"linux", {{"appId", "r"}}}});
    // A failed initialisation is still relayed to listeners, but it must not set the initiated
    // state. The clean event further down does set it.
    fake->report("init", {{"phase", "init"}, {"isError", true}});
    EXPECT_FALSE(revmob.isInitiated()) << "an initialisation with an error";
    EXPECT_EQ(relayed, (std::vector<std::string>{"init error"}));
    // Unlike the Admob adapter, this one passes a load on while isInitiated() is still false.
    revmob.load("p");  // does not wait
    fake->report("init", {{"phase", "init"}});
    EXPECT_TRUE(revmob.isInitiated());
    revmob.show("p");
    revmob.show("p", {{"yAlign", "bottom"}, {"x", 1}});
    engine::sys().emit(engine::SystemEvent::Resume);
    ASSERT_EQ(fake->operations(), (std::vector<std::string>{"init", "load", "show", "show", "startSession"}));
    // The log runs init, load, show, show, startSession, so entries 2 and 3 are the two shows. The
    // first got no options and receives yAlign "top"; the second keeps its own "bottom".
    EXPECT_EQ(fake->calls[2].arguments[1], (Value{{"yAlign", "top"}}));
    EXPECT_EQ(fake->calls[3].arguments[1]["yAlign"], "bottom");
}

// The adapter listens on the "key" channel from its load on, and no init is needed for it. The
// result of dispatch tells whether the key was consumed.
TEST_F(AdvertsTest, ChartboostTakesOnlyTheBackKeysReleaseOnAndroid) {
    auto fake = plugins.fake("chartboost");
    fake->answers["onBackPressed"] = true;
    load({"chartboost"});
    auto back = [](const char* phase) {
        return engine::eventChannel().dispatch({{"name", "key"}, {"keyName", "back"}, {"phase", phase}});
    };
    // The platform is changed after the system was loaded, so the adapter has to look at it for
    // each key and not keep the value from start-up.
    engine::sys().platform = "ios";
    EXPECT_FALSE(back("up"));
    engine::sys().platform = "android";
    EXPECT_FALSE(back("down"));
    EXPECT_FALSE(engine::eventChannel().dispatch({{"name", "key"}, {"keyName", "a"}, {"phase", "up"}}));
    EXPECT_TRUE(back("up"));
    // On Android the release's result is the service's own answer, so a false from it leaves the
    // key unconsumed.
    fake->answers["onBackPressed"] = false;
    EXPECT_FALSE(back("up")) << "the service did not deal with it";
}

TEST_F(AdvertsTest, TheOptOutSwitch) {
    auto udid = plugins.fake("udid");
    auto adid = plugins.fake("adid");
    udid->answers["get"] = "device-1";
    adid->answers["isTrackingEnabled"] = false;
    load({"udid", "adid"});
    system<UDID>("udid").enable();
    system<UDID>("udid").disable();
    system<UDID>("udid").setOptOut(true);
    // `arguments` is the list of what a call was given, so Value{true} stands for a list with the
    // single element true.
    EXPECT_EQ(udid->calls.at(0).arguments, (Value{true})) << "enable turns the opt-out on";
    EXPECT_EQ(udid->calls.at(1).arguments, (Value{false}));
    EXPECT_EQ(udid->calls.at(2).arguments, (Value{true}));
    EXPECT_EQ(system<UDID>("udid").get(), "device-1");
    // The answer false comes through as false, distinct from the null that get() gives without a
    // plug-in.
    EXPECT_EQ(system<AdID>("adid").isTrackingEnabled(), false);
}

}  // namespace
}  // namespace vesk::testing
