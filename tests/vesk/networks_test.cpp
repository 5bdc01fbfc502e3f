// The game-network adapters on fake plug-ins: the switch by platform, Game Center's log-in pausing the
// framework, achievements unlocked once, leaderboards and player scores, Google Play Games and Steam.
#include <gtest/gtest.h>

#include "vesk/fake_plugin.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/achievements.hpp"
#include "vesk/systems/game_centre.hpp"
#include "vesk/systems/game_network.hpp"
#include "vesk/systems/gpgs.hpp"
#include "vesk/systems/leaderboards.hpp"
#include "vesk/systems/steam.hpp"

namespace vesk::testing {
namespace {

// Runs the network systems against fake plug-ins that note each call and let a test play the
// native side. A test picks a platform, loads the systems, calls one of them and reads the fake's
// recorded calls. It then feeds a reply in through report() and checks what the system did with
// it. Values placed in a fake's answers stand for what the plug-in returns directly. The platform
// has to be set before the systems act, since it decides which of the two fakes receives a call.
class NetworksTest : public ServicesTest {
protected:
    // Declared before the two fakes because their initialisers call it; members are initialised in
    // declaration order.
    PluginScope plugins;
    std::shared_ptr<FakePlugin> gc = plugins.fake("gameCentre");
    std::shared_ptr<FakePlugin> gpgs = plugins.fake("gpgs");
    void loadNetworks(const char* platform) {
        engine::sys().platform = platform;
        load({"gameNetwork", "gameCentre", "gpgs", "gameCircle", "achievements", "leaderboards"});
        // Whatever the systems sent while loading is dropped, so call counts and indexes in the
        // tests start from zero.
        gc->calls.clear();
        gpgs->calls.clear();
    }
};

TEST_F(NetworksTest, GameCentresSignInPausesTheFrameworkUntilItEnds) {
    loadNetworks("ios");
    // The Start event, not loading, is what sends "init": the calls recorded during loading have
    // just been cleared.
    engine::sys().emit(engine::SystemEvent::Start);
    ASSERT_EQ(gc->operations(), (std::vector<std::string>{"init"}));
    // One "init" listener hears several replies: first that the sign-in screen is showing, which
    // pauses, then the outcome, which resumes.
    gc->report("init", {{"type", "showSignIn"}});
    EXPECT_TRUE(core().isPaused());
    gc->report("init", {{"data", true}});
    EXPECT_FALSE(core().isPaused());
    EXPECT_TRUE(system<GameNetwork>("gameNetwork").isLoggedIn());

    // A sign-in that ends without a player still resumes the framework.
    auto& centre = system<GameCentre>("gameCentre");
    centre.login();
    gc->report("init", {{"type", "showSignIn"}});
    EXPECT_TRUE(core().isPaused());
    // An error reply has to resume as well, or the framework would stay paused after a failed
    // sign-in.
    gc->report("init", {{"errorCode", 2}});
    EXPECT_FALSE(core().isPaused());

    system<GameNetwork>("gameNetwork").logout();
    system<GameNetwork>("gameNetwork").showSettings();
    EXPECT_TRUE(gpgs->calls.empty()) << "logout and settings do nothing on iOS";
}

TEST_F(NetworksTest, TheSwitchTestsThatItsNetworkIsThere) {
    engine::sys().platform = "android";
    // The platform selects a network whose system is not loaded, so every call below must fall
    // through quietly, and the log-in callback is not run either.
    load({"gameNetwork", "achievements", "leaderboards"});  // no gpgs system
    auto& network = system<GameNetwork>("gameNetwork");
    bool heard = false;
    network.login(true, [&](bool) { heard = true; });
    EXPECT_FALSE(network.isLoggedIn());
    network.logout();
    system<Achievements>("achievements").unlock("a");
    system<Leaderboards>("leaderboards").show();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(gpgs->calls.empty());
}

TEST_F(NetworksTest, GooglePlayGamesLogsInAndOut) {
    loadNetworks("android");
    // The fake's connection state decides whether a log-out is passed on: the first call below is
    // sent while it is true, the second is dropped once it is false.
    gpgs->answers["isConnected"] = true;
    std::vector<bool> heard;
    system<GameNetwork>("gameNetwork").login(true, [&](bool in) { heard.push_back(in); });
    // Index 0 is the log-in itself, as loading left no recorded calls; the flag is the first
    // argument given to login().
    EXPECT_EQ(gpgs->calls.at(0).arguments[0]["userInitiated"], true);
    gpgs->report("login", {{"name", "login"}});
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    system<GameNetwork>("gameNetwork").showSettings();
    system<GameNetwork>("gameNetwork").logout();
    gpgs->answers["isConnected"] = false;
    system<GameNetwork>("gameNetwork").logout();  // only while logged in
    std::size_t logouts = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log-outs sent.
    for (const auto& op : gpgs->operations()) logouts += op == "logout";
    EXPECT_EQ(logouts, 1u);

    std::vector<std::optional<std::string>> names;
    auto& g = system<GPGS>("gpgs");
    g.getAccountName([&](std::optional<std::string> name) { names.push_back(name); });
    gpgs->report("getAccountName", {{"accountName", "player@example.org"}});
    // An error still reaches the callback, as an empty optional, so a caller waiting for the name
    // is told that there is none.
    gpgs->report("getAccountName", {{"isError", true}});
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"player@example.org", std::nullopt}));
}

TEST_F(NetworksTest, AnIOSUnlockIsSentOnceUntilGameCenterAnswers) {
    loadNetworks("ios");
    auto& achievements = system<Achievements>("achievements");
    achievements.add("first", {{"ios", "ach.first"}, {"android", "CgkI"}});
    achievements.unlock("first");
    // The first request is still unanswered, so this one is swallowed. The number of calls through
    // the test goes 1, 1, 2, 2: only a reply of "not completed" opens the way for another request.
    achievements.unlock("first");
    ASSERT_EQ(gc->calls.size(), 1u) << "one request while the first awaits its reply";
    const Value sent = gc->calls[0].arguments[1]["achievement"];
    EXPECT_EQ(sent["identifier"], "ach.first");
    EXPECT_EQ(sent["showsCompletionBanner"], true);
    // The reply ends the wait and its result is stored under the achievement's key; false there
    // does not block a new unlock, whereas true does.
    gc->report("request", {{"data", {{"isCompleted", false}}}});
    EXPECT_EQ(data().get(Achievements::unlockedKey("first")), false);
    // Options given by the caller replace the defaults, here the banner that was true in the first
    // request.
    achievements.unlock("first", {{"showsCompletionBanner", false}});
    ASSERT_EQ(gc->calls.size(), 2u) << "not completed: sent again";
    EXPECT_EQ(gc->calls[1].arguments[1]["achievement"]["showsCompletionBanner"], false);
    gc->report("request", {{"data", {{"isCompleted", true}}}});
    achievements.unlock("first");
    EXPECT_EQ(gc->calls.size(), 2u) << "completed: never again";
    EXPECT_EQ(data().get(Achievements::unlockedKey("first")), true);

    achievements.show();
    EXPECT_EQ(gc->calls.back().arguments[0], "achievements");
}

TEST_F(NetworksTest, AndroidAchievementsGoStraightThrough) {
    loadNetworks("android");
    auto& achievements = system<Achievements>("achievements");
    achievements.add("first", {{"android", "CgkI"}});
    achievements.unlock("first");
    // Unlike on iOS, a repeated unlock is sent again, and nothing is stored locally, as the unset
    // key below shows.
    achievements.unlock("first");
    achievements.increment("first");
    achievements.setSteps("first", 4);
    achievements.reveal("first");
    EXPECT_EQ(gpgs->operations(), (std::vector<std::string>{"achievements.unlock", "achievements.unlock",
                                                            "achievements.increment", "achievements.setSteps",
                                                            "achievements.reveal"}));
    // increment() was called without a count, so one step is sent; index 2 follows the two
    // unlocks.
    EXPECT_EQ(gpgs->calls[2].arguments[0]["steps"], 1);
    EXPECT_EQ(gpgs->calls[0].arguments[0]["achievementId"], "CgkI");
    EXPECT_FALSE(data().isSet(Achievements::unlockedKey("first")));
    EXPECT_TRUE(gc->calls.empty());

    // A Kindle is an Android device without achievements.
    engine::sys().model = "KFTT";
    gpgs->calls.clear();
    achievements.unlock("first");
    // Only achievements are held back on this model. The unlock leaves no call, so the score is
    // the single operation recorded.
    system<Leaderboards>("leaderboards").setHighScore("best", 10);
    EXPECT_EQ(gpgs->operations(), (std::vector<std::string>{"leaderboards.submit"}));
}

TEST_F(NetworksTest, LeaderboardsAndThePlayersOwnScore) {
    loadNetworks("android");
    auto& boards = system<Leaderboards>("leaderboards");
    boards.add("best", {{"android", "board-a"}, {"ios", "board-i"}});
    // A platform given explicitly wins over the current one, which is Android here.
    EXPECT_EQ(boards.get("best", std::string("ios")), "board-i");
    EXPECT_TRUE(boards.get("never").is_null());
    boards.show();
    EXPECT_EQ(gpgs->calls.back().arguments, Value::array()) << "no options at all";
    boards.show("best");
    EXPECT_EQ(gpgs->calls.back().arguments[0]["leaderboardId"], "board-a");

    std::vector<Value> scores;
    // Without a board there is nothing to load, so no request goes out and the callback adds
    // nothing to the scores.
    boards.getPlayerScore(std::nullopt, [&](const Value& s) { scores.push_back(s); });
    EXPECT_NE(gpgs->operations().back(), "leaderboards.load");
    boards.getPlayerScore("best", [&](const Value& s) { scores.push_back(s); });
    EXPECT_EQ(gpgs->calls.back().arguments[0]["reload"], true);
    // The callback gets only the first entry, 42, and not the list. The error that follows gives
    // it a null value, which makes two results in all.
    gpgs->report("leaderboards.load", {{"scores", {{{"value", 42}}, {{"value", 7}}}}});
    gpgs->report("leaderboards.load", {{"isError", true}});
    EXPECT_EQ(scores, (std::vector<Value>{{{"value", 42}}, Value()}));

    // The systems are unloaded before the platform changes, so the second half starts with newly
    // loaded ones and emptied call lists.
    vesk::unload();
    loadNetworks("ios");
    system<Leaderboards>("leaderboards").show();
    EXPECT_TRUE(gc->calls.back().arguments[1]["leaderboard"]["category"].is_null()) << "no category";
    bool called = false;
    // On iOS a player's score is neither requested from the other network nor answered, so a
    // caller can't count on its callback there.
    system<Leaderboards>("leaderboards").getPlayerScore("best", [&](const Value&) { called = true; });
    EXPECT_TRUE(gpgs->calls.empty());
    EXPECT_FALSE(called);
}

TEST_F(NetworksTest, SteamKeepsAchievementProgressInTheStore) {
    load({"steam"});
    EXPECT_FALSE(system<Steam>("steam").hasPlugin());
    // Progress is put in the store by hand to show that the missing plug-in is checked first: the
    // value is there and still isn't returned.
    data().set(Steam::progressKey("collector"), {{"current", 1}, {"max", 2}, {"percentage", 50}});
    EXPECT_TRUE(system<Steam>("steam").getAchievementProgress("collector").is_null()) << "nothing without the plug-in";

    vesk::unload();
    // The fake has to exist before the system is loaded, because the app id is fetched from its
    // "get" answer by the time the fields are read.
    auto steam = plugins.fake("steam");
    steam->answers["get"] = 480;
    load({"steam"});
    auto& s = system<Steam>("steam");
    EXPECT_EQ(s.fields()["appId"], 480);
    s.setAchievementProgress("collector", 3, 4);
    // 3 of 4 gives 75 per cent, worked out on this side: the plug-in is sent only the name, the
    // current value and the maximum.
    EXPECT_EQ(s.getAchievementProgress("collector")["percentage"], 75);
    EXPECT_EQ(steam->calls.back().arguments, (Value{"collector", 3, 4}));
    s.requestLeaderboardEntries("best", 1, 10, "FriendsOnly");
    EXPECT_EQ(steam->calls.back().arguments[0],
              (Value{{"leaderboardName", "best"}, {"playerScope", "FriendsOnly"}, {"startIndex", 1}, {"endIndex", 10}}));
    // The fake has no answer set for this call, so the result is null, but the request is still
    // recorded with the avatar size.
    EXPECT_EQ(s.getUserImageInfo(Steam::kLargeAvatar), Value());
    EXPECT_EQ(steam->calls.back().arguments[0], "largeAvatar");
}

}  // namespace
}  // namespace vesk::testing
