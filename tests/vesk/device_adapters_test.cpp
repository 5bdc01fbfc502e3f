// The device and sharing adapters: on their empty plug-ins every call does nothing; with fakes, what
// they pass on and relay. The desktop clipboard runs its commands without a shell, text unchanged.
#include <gtest/gtest.h>

#include "vesk/fake_plugin.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/analytics.hpp"
#include "vesk/systems/battery.hpp"
#include "vesk/systems/collision.hpp"
#include "vesk/systems/empty_adapters.hpp"
#include "vesk/systems/pasteboard.hpp"
#include "vesk/systems/social.hpp"

namespace vesk::testing {
namespace {

// Runs the adapters' public calls twice over: first with no plug-in registered, then against
// FakePlugin objects that record calls and hold the listeners they are given. Fakes are registered
// before load(), the test then acts on a system and checks either the fake's record or what a
// listener received. The clipboard test checks two routes instead, real commands on a desktop and
// the plug-in on a phone.
class DeviceAdaptersTest : public ServicesTest {
protected:
    // Remembers the platform and model, and on destruction clears the plug-ins and puts both back.
    // As a member of the derived class it goes before the ServicesTest part does.
    PluginScope plugins;
};

TEST_F(DeviceAdaptersTest, WithoutPlugInsEveryCallDoesNothing) {
    load({"analytics", "battery", "collision", "social", "cloud", "facebook", "twitter"});
    auto& battery = system<Battery>("battery");
    // Shared by the battery listener and the popup callback, so one check for zero covers both.
    int heard = 0;
    battery.addListener([&](const Value&) { ++heard; });
    EXPECT_TRUE(battery.get().is_null());

    auto& social = system<Social>("social");
    EXPECT_FALSE(social.canShowPopup("twitter"));
    social.showPopup("twitter", "message", nullptr, "https://example.com", [&](const Value&) { ++heard; });
    EXPECT_EQ(heard, 0);

    auto& analytics = system<Analytics>("analytics");
    // The provider's name is kept although nothing answers; a name alone does not mean that the
    // provider is ready.
    analytics.init(Analytics::FLURRY, Value::object());
    EXPECT_EQ(analytics.getProviderName(), "flurry");
    EXPECT_FALSE(analytics.isInitiated());
    analytics.logScreenName("title");

    auto& collision = system<Collision>("collision");
    collision.add("player", {{"categoryBits", 1}});
    EXPECT_EQ(collision.filters, (Value{{"player", {{"categoryBits", 1}}}})) << "kept for a later setup";
    EXPECT_TRUE(collision.get().is_null());
    for (const char* name : {"cloud", "facebook", "twitter"}) EXPECT_NE(core().find(name), nullptr) << name;
}

TEST_F(DeviceAdaptersTest, PlugInsHearTheCallsAndRelayTheirEvents) {
    auto battery = plugins.fake("battery");
    auto social = plugins.fake("social");
    auto flurry = plugins.fake("flurry");
    auto collision = plugins.fake("collision");
    // The polled level 0.5 differs from the 0.25 of the event below, so mixing up state and event
    // would show.
    battery->answers["getState"] = {{"level", 0.5}};
    social->answers["canShowPopup"] = true;
    load({"analytics", "battery", "collision", "social"});

    std::vector<std::string> order;
    system<Battery>("battery").addListener([&](const Value& e) { order.push_back("a" + e["level"].dump()); });
    system<Battery>("battery").addListener([&](const Value& e) { order.push_back("b" + e["level"].dump()); });
    // report() uses at(), which throws for an unknown operation, so this also shows that the
    // adapter passed a listener with "init".
    battery->report("init", {{"level", 0.25}});
    EXPECT_EQ(order, (std::vector<std::string>{"a0.25", "b0.25"}));
    EXPECT_EQ(system<Battery>("battery").get(), (Value{{"level", 0.5}}));

    Value outcome;
    system<Social>("social").showPopup("twitter", "hi", "photo.png", "https://example.com",
                                       [&](const Value& e) { outcome = e; });
    // Showing a popup first asks whether it can be shown. The check is fatal because calls[1] is
    // read next.
    ASSERT_EQ(social->operations(), (std::vector<std::string>{"canShowPopup", "showPopup"}));
    EXPECT_EQ(social->calls[1].arguments[0]["message"], "hi");
    social->report("showPopup", {{"action", "sent"}});
    EXPECT_EQ(outcome["action"], "sent");

    auto& analytics = system<Analytics>("analytics");
    analytics.init(Analytics::FLURRY, {{"apiKey", "k"}});
    analytics.logEvent("before");  // not yet initiated
    // This event opens the adapter for logging: "before" is missing from the record, while the
    // screen name arrives as a logEvent.
    flurry->report("init", {{"phase", "init"}});
    analytics.logScreenName("title");
    ASSERT_EQ(flurry->operations(), (std::vector<std::string>{"init", "logEvent"}));
    EXPECT_EQ(flurry->calls[1].arguments, (Value{"screen", {{"location", "title"}}}));

    auto& filters = system<Collision>("collision");
    filters.add("a", 1);
    filters.add("b", 2);
    filters.add("c", 3);
    // Drops whatever the three add calls recorded, so the list below shows the effect of remove
    // alone.
    collision->calls.clear();
    // Two names removed together give one setupFilters call that carries the whole remaining
    // table.
    filters.remove(std::vector<std::string>{"a", "c"});
    ASSERT_EQ(collision->operations(), (std::vector<std::string>{"setupFilters"}));
    EXPECT_EQ(collision->calls[0].arguments[0], (Value{{"b", 2}}));
}

TEST_F(DeviceAdaptersTest, TheDesktopClipboardPipesTextUnchangedWithoutAShell) {
    auto phone = plugins.fake("pasteboard");
    load({"pasteboard"});
    auto& board = system<Pasteboard>("pasteboard");
    EXPECT_FALSE(board.hasPlugin()) << "desktops use their commands";
    const fs::path clip = documents / "clip.txt";
    // The first command copies and the second pastes, each a program with its arguments. tee
    // writes its input to the file and cat prints it, so the file plays the clipboard.
    board.setCommands({{"tee", clip.string()}, {"cat", clip.string()}});

    // A shell would strip the quotes, run the parts in $( ) and backquotes, and split at the pipe.
    const std::string text = "it's \"quoted\" $(touch pwned) `x` | y\nsecond line";
    board.copy("string", text);
    EXPECT_EQ(readFile(clip), text);
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    board.copy("string", 42);
    board.copy("url", "https://example.com");
    EXPECT_EQ(readFile(clip), text) << "only texts of the type string";

    Value pasted;
    board.paste([&](const Value& v) { pasted = v; });
    EXPECT_EQ(pasted, (Value{{"string", text}, {"url", text}}));
    board.setCommands({{"tee", clip.string()}, {"no-such-clipboard-command"}});
    // pasted still holds the earlier text, so an empty object also proves that the callback ran.
    board.paste([&](const Value& v) { pasted = v; });
    EXPECT_EQ(pasted, Value::object()) << "no text when the command cannot run";
    EXPECT_TRUE(phone->calls.empty());

    // A phone hands everything to its plug-in.
    unload();
    // Changed between unload and load, so the new system starts with this platform already in
    // place.
    engine::sys().platform = "ios";
    load({"pasteboard"});
    system<Pasteboard>("pasteboard").copy("string", "hi");
    system<Pasteboard>("pasteboard").clear();
    EXPECT_EQ(phone->operations(), (std::vector<std::string>{"copy", "clear"}));
}

}  // namespace
}  // namespace vesk::testing
