// The play-script runner as a player's tool: its grammar, bad scripts, and what a failure says.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "playscript/script.hpp"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int status = -1;
    std::string output;
};

// Runs the real binary on a script written to a temporary file.
ScriptRun runScript(const std::string& script) {
    const fs::path dir = fs::temp_directory_path() / ("playscript-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "case.play";
    std::ofstream(file) << script;
    const std::string cmd = std::string(ONDREL2_BINARY) + " --headless --placeholder-art --script " +
                            file.string() + " 2>&1";
    ScriptRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pipe ? ::pclose(pipe) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    fs::remove_all(dir);
    return run;
}

TEST(PlayScriptGrammar, WordsQuotesAndComments) {
    std::vector<playscript::Line> lines;
    std::string error;
    ASSERT_TRUE(playscript::parseScript("# heading\n\nexpect-line \"the door  is\" # note\n  wait 10\n", lines, error));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"expect-line", "the door  is"}));
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"wait", "10"}));
    EXPECT_FALSE(playscript::parseScript("tap \"open\n", lines, error));
}

TEST(PlayScriptRunner, BadScriptsAreRefusedBeforeAnythingRuns) {
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"start\nfly away\n", "case.play:2: expected a command, found unknown \"fly\""},
        {"start\nwait\n", "case.play:2: expected 1 argument(s) for wait, found 0"},
        {"tap \"unclosed\n", "case.play:1: unclosed quote"},
        {"start\nnew-game fast\n", "case.play:2: new-game: expected normal or hard, found \"fast\""},
        {"start\ntap-at 10 ten\n", "case.play:2: tap-at: expected a number, found \"ten\""},
        {"start\nswipe 1 2 3\n", "case.play:2: expected 4+ argument(s) for swipe, found 3"},
        {"start\nswipe 1 2 3 4 slow\n", "case.play:2: swipe: expected a number, found \"slow\""},
        {"start\nswipe-id presslight1 10 far\n", "case.play:2: swipe-id: expected a number, found \"far\""},
    };
    for (const auto& c : cases) {
        const ScriptRun run = runScript(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST(PlayScriptRunner, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    ScriptRun run = runScript("start\nexpect language klingon\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("case.play:2: expected language = klingon, found english"), std::string::npos)
        << run.output;

    run = runScript("start\ntap noSuchHandler\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("case.play:2: expected a hot spot of noSuchHandler on screen, found: "),
              std::string::npos)
        << run.output;

    run = runScript("start\nexpect startup yes\nset startup yes\nexpect startup yes\n");
    EXPECT_EQ(run.status, 1) << "the first expect fails and stops the script";
}

// Lines that used to misbehave: a drag whose bar a pending fade to the title screen frees while the bar
// pages (a use after free), and an idle on the title screen (it waited 60 s, then blamed the busy flag).
TEST(PlayScriptRunner, ALineFailsAtOnceWhenItsScreenIsGone) {
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"start\nnew-game\nset item1 trainpipe_item\nset numberOfItems 1\nhome\nwait 250\n"
         "drag trainpipe_item inventoryButtonClick\n",
         "case.play:7: expected the inventory bar, found it gone while paging"},
        {"start\nidle\n", "case.play:2: expected the in-game screen, found the title screen showing"},
    };
    for (const auto& c : cases) {
        const ScriptRun run = runScript(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// What a player can do, the runner does too: tap a hot spot lying wholly under a close-up's
// whole-area hot spot that lets the tap through (48), see a location built translucent with no fade-in
// (173 rests at 0.2), and answer the rating prompt that opens at the start after a finished game.
TEST(PlayScriptRunner, TapsThroughListenersAndCountsTranslucentLocationsAndTheRatingPromptAsIdle) {
    const ScriptRun run = runScript(
        "start\nnew-game\nset scene 48\nrestart\ncontinue\ntap scene48Shelf\n"
        "set scene 173\nrestart\ncontinue\nexpect-scene 173\nidle\n"
        // 173's puzzle holds writes back until it is left: home before the fixture's writes.
        "home\n"
        "set shouldreset yes\nset hasgivenreview no\nrestart\nexpect-alert \"\"\nalert 2\n"
        "expect playthroughs 1\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
