// The web-service systems against a loopback server: the leaderboard's paths, encoding and replies, the
// world clock behind the connection check, the profile reader's cache file, and that nothing is sent in
// the clear or waits on the game's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "vesk/loopback_server.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/instagram.hpp"
#include "vesk/systems/network.hpp"
#include "vesk/systems/score.hpp"
#include "vesk/systems/worldtime.hpp"

namespace vesk::testing {
namespace {

using Answer = LoopbackServer::Answer;

// Sends real HTTP requests to a server on the same machine and checks three sides of each
// exchange: the path requested, the value handed to the callback and the lines printed to the
// console. Two clocks are involved, because the server answers in real time while the engine
// notices replies only when its own clock is advanced. Tests therefore start an operation and then
// pump until a condition holds. To show that nothing was sent, they settle for a while and compare
// the server's paths again.
class WebServicesTest : public ServicesTest {
protected:
    WebServicesTest() { WebRequests::allowPlainHttpOnLoopback(true); }
    ~WebServicesTest() override { WebRequests::allowPlainHttpOnLoopback(false); }

    // The engine's clock runs on while the loopback server answers in real time.
    bool pumpUntil(const std::function<bool()>& done) {
        // The limit runs on real time, so a reply that never arrives fails the test after ten
        // seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // One poll period of engine time lets waiting requests be looked at, and the short
            // real sleep below gives the server time to answer.
            advance(WebRequests::kPollMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The whole line has to match, so a longer line that merely contains the text does not count.
    bool printed(const std::string& line) const {
        return std::find(console.begin(), console.end(), line) != console.end();
    }
    void settle() {  // long enough for a request that should not have been sent to arrive
        // Twenty rounds of 5 ms give a stray request at least 100 ms of real time to arrive.
        for (int i = 0; i < 20; ++i) {
            advance(WebRequests::kPollMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<std::string> cacheFiles() const { return engine::files().list(engine::Dir::Temporary); }
};

// Adds a server whose answers a test can change, and a board with two codes: "Q" turns up in the
// paths that add, delete and clear, "P" in those that read.
class ScoreTest : public WebServicesTest {
protected:
    // The server looks this function up again for each request, so assigning a new one changes
    // later answers. It must stay declared before the server: members are destroyed in reverse
    // order, and the server still calls it while it lives.
    std::function<Answer(const std::string&)> answer = [](const std::string&) { return Answer{200, "OK"}; };
    LoopbackServer server{[this](const std::string& path) { return answer(path); }};
    Score& score() { return system<Score>("score"); }
    void SetUp() override {
        load({"score"});
        score().setBaseAddress(server.address() + "/lb/");
        score().addScoreboard("board", "Q", "P");
    }
    // The path that one operation requests.
    std::string pathOf(const std::function<void()>& operation) {
        // The count is taken before the operation, so the wait ends on a new path and not on an
        // earlier one. On a timeout the text "<nothing>" makes the mismatch easy to read.
        const std::size_t before = server.paths().size();
        operation();
        return pumpUntil([&] { return server.paths().size() > before; }) ? server.paths().back() : "<nothing>";
    }
};

TEST_F(ScoreTest, RequestsBuildTheirPathsInOrderWithEncodedSegments) {
    const Score::Callback none;
    auto& s = score();
    // Left-out seconds and text are sent as 0 and "-", and a null start is omitted from the path.
    // Names are encoded so that each stays one segment: "/" becomes %2F, and ".." becomes %2E%2E,
    // which keeps it from standing out as a parent step.
    const std::pair<std::function<void()>, std::string> rows[] = {
        {[&] { s.getScores("board", none, true, true, true, 0, 10); }, "/lb/P/json-seconds-date-asc/0/10"},
        {[&] { s.getScores("board", none, true, true, false, 0, 10); }, "/lb/P/json-seconds-asc/0/10"},
        {[&] { s.getScores("board", none, false, false, false, nullptr, 10); }, "/lb/P/json/10"},
        {[&] { s.getScores("board", none); }, "/lb/P/json"},
        {[&] { s.getPlayerScore("board", none, "ann"); }, "/lb/P/pipe-get/ann"},
        {[&] { s.newScore("board", "ann", 50); }, "/lb/Q/add/ann/50/0/-"},
        {[&] { s.newScore("board", "a b/c?", 7.5, 3, "it's 100%"); }, "/lb/Q/add/a%20b%2Fc%3F/7.5/3/it%27s%20100%25"},
        {[&] { s.newScore("board", "..", 1); }, "/lb/Q/add/%2E%2E/1/0/-"},
        {[&] { s.deleteScore("board", "ann"); }, "/lb/Q/delete/ann"},
        {[&] { s.clearScores("board"); }, "/lb/Q/clear"},
    };
    for (const auto& [operation, path] : rows) EXPECT_EQ(pathOf(operation), path);

    // The console shows the values as the caller gave them, not in their encoded form, with NIL
    // for seconds that were not given.
    for (const char* line : {"Score of 50 in NIL seconds with the text '' added for 'ann' on 'board'",
                             "Score of 7.5 in 3 seconds with the text 'it's 100%' added for 'a b/c?' on 'board'",
                             "Scores deleted for 'ann' on 'board'", "Scores cleared for 'board'"}) {
        EXPECT_TRUE(pumpUntil([&] { return printed(line); })) << line;
    }

    // A board never added sends nothing; neither do the boards after destroy.
    const std::size_t sent = server.paths().size();
    s.newScore("other", "ann", 1);
    s.destroy();
    s.clearScores("board");
    settle();
    EXPECT_EQ(server.paths().size(), sent);
}

TEST_F(ScoreTest, RepliesReachTheCallbackLaterWithTheirFieldsInPlace) {
    // The fields of a pipe reply go by position: name, score, seconds, text, date, position. The
    // rows include an empty text, a reply with only four fields and an empty reply.
    const std::map<std::string, std::string> replies = {
        {"/lb/P/json", R"({"dreamlo":{"leaderboard":{"entry":[{"name":"ann","score":"50"}]}}})"},
        {"/lb/P/json-asc", R"({"dreamlo":{"leaderboard":null}})"},
        {"/lb/P/pipe-get/ann", "ann|50|0||12/26/2026 10:00:00 PM|1\n"},
        {"/lb/P/pipe-get/bob", "bob|7|0|-"},
        {"/lb/P/pipe-get/eve", ""},
    };
    answer = [&](const std::string& path) { return Answer{200, replies.at(path)}; };
    std::vector<Value> heard;
    const auto keep = [&](const Value& v) { heard.push_back(v); };
    score().getScores("board", keep);
    EXPECT_TRUE(heard.empty()) << "the callback never runs inside the call";
    ASSERT_TRUE(pumpUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], (Value::parse(R"([{"name":"ann","score":"50"}])")));

    score().getScores("board", keep, true);
    score().getPlayerScore("board", keep, "ann");
    score().getPlayerScore("board", keep, "bob");
    score().getPlayerScore("board", keep, "eve");
    ASSERT_TRUE(pumpUntil([&] { return heard.size() == 5; }));
    // Four requests were started together, so their replies are looked up by value and no order is
    // assumed.
    const auto has = [&](const Value& v) { return std::find(heard.begin(), heard.end(), v) != heard.end(); };
    EXPECT_TRUE(has(Value(nullptr))) << "a board without entries";
    // The empty text has to keep its place. A split that drops empty pieces, as Utils::splitString
    // does, would move the date into the text.
    EXPECT_TRUE(has({{"player", "ann"}, {"score", "50"}, {"seconds", "0"}, {"text", ""},
                     {"date", "12/26/2026 10:00:00 PM"}, {"position", "1"}}));
    // Fields missing from the end of a short reply are left out of the table, not filled with
    // empty texts.
    EXPECT_TRUE(has({{"player", "bob"}, {"score", "7"}, {"seconds", "0"}, {"text", "-"}}));
    EXPECT_TRUE(has(Value::object())) << "an unknown player";
}

TEST_F(ScoreTest, AFailedRequestPrintsItsReplyAndNeverTheCodes) {
    // Adding the board again replaces its codes with ones that are easy to find in the console
    // output.
    score().addScoreboard("board", "SECRETQ", "SECRETP");
    answer = [](const std::string&) { return Answer{500, "boom"}; };
    bool called = false;
    score().getScores("board", [&](const Value&) { called = true; });
    score().newScore("board", "ann", 1);
    // Waiting for both error lines ensures that the read has failed too before the callback is
    // checked.
    ASSERT_TRUE(pumpUntil([&] { return std::count(console.begin(), console.end(), "Network error: boom") == 2; }));
    EXPECT_FALSE(called);

    // Plain http is refused unless it is the tests' loopback.
    WebRequests::allowPlainHttpOnLoopback(false);
    const std::size_t sent = server.paths().size();
    score().clearScores("board");
    // The refusal is reported as a network error like others, but the server must not see a path.
    ASSERT_TRUE(pumpUntil([&] { return printed("Network error: Unsupported protocol"); }));
    EXPECT_EQ(server.paths().size(), sent);
    // The codes are part of the request paths, so printing an address in any message would give
    // them away.
    for (const auto& line : console) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(WebServicesTest, TheWorldClockAsksForTheConnectionFirst) {
    LoopbackServer server([](const std::string&) { return Answer{200, R"({"currentFileTime":133500000000000000})"}; });
    load({"network", "worldtime"});
    auto& network = system<Network>("network");
    system<WorldTime>("worldtime").setBaseAddress(server.address() + "/api/json/");

    // The probe host is changed right after the first check starts. One success and one failure
    // show that each check keeps the host that was set when it was called; otherwise both would
    // fail.
    std::vector<bool> probes;
    network.setProbeHost("127.0.0.1", server.port());
    network.checkForConnection([&](bool up) { probes.push_back(up); });
    network.setProbeHost("127.0.0.1", LoopbackServer::closedPort());
    network.checkForConnection([&](bool up) { probes.push_back(up); });
    EXPECT_TRUE(probes.empty()) << "the check never waits inside the call";
    ASSERT_TRUE(pumpUntil([&] { return probes.size() == 2; }));
    // The two checks may finish in either order, so only the number of successes is compared.
    EXPECT_EQ(std::count(probes.begin(), probes.end(), true), 1);

    // Offline: nothing is requested, and the callback never runs.
    Value heard;
    // The probe host still points at the closed port from above, which makes the clock see no
    // connection.
    WorldTime::now([&](const Value& v) { heard = v; });
    settle();
    EXPECT_TRUE(server.paths().empty());
    EXPECT_TRUE(heard.is_null());

    network.setProbeHost("127.0.0.1", server.port());
    WorldTime::now([&](const Value& v) { heard = v; });
    ASSERT_TRUE(pumpUntil([&] { return !heard.is_null(); }));
    EXPECT_EQ(server.paths(), (std::vector<std::string>{"/api/json/utc/now"}));
    // The file time minus the 1970 offset is 133500000000000000 - 116444736000000000 =
    // 17055264000000000 ticks, and at 10,000,000 a second that is 1705526400.
    EXPECT_EQ(heard["unix"], "1705526400");
}

TEST_F(WebServicesTest, TheProfileReaderCutsItsPageAndAlwaysRemovesItsCacheFile) {
    // The cut has to pass over the "</b>" inside the bio, stop at the end of the first script
    // although a second one follows, and leave out the semicolon after the JSON.
    const std::string page =
        "<html><script type=\"text/javascript\">window._sharedData = "
        R"({"entry_data":{"ProfilePage":[{"graphql":{"user":{"bio":"a </b> tag"}}}]}};)"
        "</script><script type=\"text/javascript\">other();</script></html>";
    LoopbackServer server([&](const std::string& path) {
        if (path == "/missing/") return Answer{404, "not here"};
        if (path == "/plain/") return Answer{200, "<html>no data</html>"};
        return Answer{200, page};
    });
    load({"instagram"});
    auto& feed = system<Instagram>("instagram");
    feed.setSiteAddress(server.address());
    std::vector<Value> heard;
    // The slash and the space in the first name must be encoded so that it stays a single path
    // segment.
    for (const char* user : {"../ann b", "missing", "plain"}) {
        feed.getFeed(user, [&](const Value& v) { heard.push_back(v); });
    }
    // Both conditions are needed: a request reaches the server before its cache file is removed,
    // and the folder could be empty before the requests arrive.
    ASSERT_TRUE(pumpUntil([&] { return server.paths().size() == 3 && cacheFiles().empty(); }));
    settle();
    // Only the page with data reaches the callback; the 404 and the page without the script call
    // nobody.
    EXPECT_EQ(heard, (std::vector<Value>{{{"user", {{"bio", "a </b> tag"}}}}}));
    auto paths = server.paths();
    // The three requests may arrive in any order, so the paths are sorted before comparing.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/..%2Fann%20b/", "/missing/", "/plain/"}));
    EXPECT_TRUE(cacheFiles().empty());

    // A request still under way when the system goes leaves no file behind and calls nobody.
    feed.getFeed("ann", [&](const Value& v) { heard.push_back(v); });
    // This is the fourth call to getFeed, hence the 4, and the file is there as soon as the call
    // returns, before the clock has moved.
    EXPECT_EQ(cacheFiles(), (std::vector<std::string>{"feed-4.cache"}));
    unload();
    EXPECT_TRUE(cacheFiles().empty());
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace vesk::testing
