// The play-script runner as a player's tool: its grammar, bad scripts, and what a failure says.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "playscript/script.hpp"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    int status = -1;
    std::string output;
};

// Runs the real binary on a script written to a temporary file, with any further options.
ScriptRun runScript(const std::string& script, const std::string& options = "") {
    const fs::path dir = fs::temp_directory_path() / ("playscript-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "case.play";
    std::ofstream(file) << script;
    const std::string cmd = std::string(ONDREL2_BINARY) + " --headless --placeholder-art --script " +
                            file.string() + " " + options + " 2>&1";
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
        {"start\ntap-at 10 ten\n", "case.play:2: tap-at: Y must be a number, found \"ten\""},
        {"start\nswipe 1 2 3\n", "case.play:2: expected 4 to 5 argument(s) for swipe, found 3"},
        {"start\nswipe 1 2 3 4 slow\n",
         "case.play:2: swipe: swipe's MS must be whole milliseconds from 0 to 3600000 (one hour), found slow"},
        {"start\nswipe-id presslight1 10 far\n", "case.play:2: swipe-id: Y must be a number, found \"far\""},
        // Time and button arguments that once never returned or were cast unchecked; times are whole
        // milliseconds up to an hour.
        {"start\nwait 1000000000000000\n",
         "case.play:2: wait: wait's MS must be whole milliseconds from 0 to 3600000 (one hour), found 1000000000000"},
        {"start\nwait 99999999999999999999999\n", "case.play:2: wait: wait's MS must be whole milliseconds"},
        {"start\nwait 3600001\n", "case.play:2: wait: wait's MS must be whole milliseconds from 0 to 3600000"},
        {"start\nwait 1.5\n",
         "case.play:2: wait: wait's MS must be whole milliseconds from 0 to 3600000 (one hour), found 1.5"},
        {"start\nwait 0x10\n",
         "case.play:2: wait: wait's MS must be whole milliseconds from 0 to 3600000 (one hour), found 0x10"},
        {"start\nwait 1e3\n",
         "case.play:2: wait: wait's MS must be whole milliseconds from 0 to 3600000 (one hour), found 1e3"},
        {"start\nwait +5\n", "case.play:2: wait: wait's MS must be whole milliseconds"},
        {"start\nswipe 1 2 3 4 1e12\n", "case.play:2: swipe: swipe's MS must be whole milliseconds from 0 to 3600000"},
        {"start\nswipe-id card 1 2 3600001\n", "case.play:2: swipe-id: swipe's MS must be whole milliseconds"},
        {"start\nswipe-path -5 1 2 3 4\n", "case.play:2: swipe-path: swipe-path's MS must be whole milliseconds"},
        {"start\nswipe-path 3600001 1 2 3 4\n", "case.play:2: swipe-path: swipe-path's MS must be whole milliseconds"},
        {"start\nswipe-path 300 1 2 3\n", "case.play:2: expected 5+ argument(s) for swipe-path, found 4"},
        {"start\nswipe-path 300 1 2 3 4 5\n", "case.play:2: swipe-path: swipe-path takes MS and then X Y pairs"},
        {"start\nswipe-from-id card 1 2 3\n", "case.play:2: expected 5 to 6 argument(s) for swipe-from-id, found 4"},
        {"start\nswipe-from-id card 1 2 3 4 3600001\n", "case.play:2: swipe-from-id: swipe's MS must be whole"},
        {"start\ncombine a b c d e\n", "case.play:2: expected 2 to 4 argument(s) for combine, found 5"},
        {"start\ncombine a\n", "case.play:2: expected 2 to 4 argument(s) for combine, found 1"},
        {"start\nexpect-alpha card abc\n",
         "case.play:2: expect-alpha: expect-alpha's VALUE must be a number, found \"abc\""},
        // A date mktime would quietly move on, and one that is no date at all.
        {"start\nclock \"2024-13-45 99:99:99\"\n",
         "case.play:2: clock: clock takes a date and time \"YYYY-MM-DD HH:MM:SS\", found \"2024-13-45 99:99:99\""},
        {"start\nclock yesterday\n",
         "case.play:2: clock: clock takes a date and time \"YYYY-MM-DD HH:MM:SS\", found \"yesterday\""},
        {"start\nclock \"2023-02-29 10:00:00\"\n", "case.play:2: clock: clock takes a date and time"},
        {"start\nclock \"2024-04-31 10:00:00\"\n", "case.play:2: clock: clock takes a date and time"},
        {"start\nclock \"2024-01-01 24:00:00\"\n", "case.play:2: clock: clock takes a date and time"},
        {"start\nclock \"2024-01-01 10:00:00 tomorrow\"\n", "case.play:2: clock: clock takes a date and time"},
        {"start\nalert 2.9\n", "case.play:2: alert: alert's button must be a whole number from 1, found 2.9"},
        {"start\nalert 1e10\n", "case.play:2: alert: alert's button must be a whole number from 1, found 1e10"},
        {"start\nalert 0\n", "case.play:2: alert: alert's button must be a whole number from 1, found 0"},
    };
    for (const auto& c : cases) {
        const ScriptRun run = runScript(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // The start of the wall clock is checked as a clock line is.
    const ScriptRun run = runScript("start\n", "--time \"2024-02-30 10:00:00\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("case.play: --time takes a date and time \"YYYY-MM-DD HH:MM:SS\", found \"2024-02-30"),
              std::string::npos)
        << run.output;
}

// Words on the edge of what is allowed pass the check: without a start each line then fails when it
// runs (status 1, not 2), at its own line.
TEST(PlayScriptRunner, WordsOnTheEdgeArePlayedNotRefused) {
    const char* lines[] = {
        "wait 3600000",
        "wait 0",
        "swipe 1 2 3 4 3600000",
        "swipe-path 3600000 1 2 3 4",
        "swipe-from-id card -10.5 20 3 4 0",
        "expect-alpha card 0.25",
        "clock \"2024-02-29 23:59:59\"",
        "combine a b c d",
    };
    for (const char* line : lines) {
        const ScriptRun run = runScript(std::string(line) + "\n");
        EXPECT_EQ(run.status, 1) << line << "\n" << run.output;
        EXPECT_NE(run.output.find("case.play:1: the game is not started (use start first)"), std::string::npos)
            << line << "\n" << run.output;
    }
}

TEST(PlayScriptRunner, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    ScriptRun run = runScript("start\nexpect language klingon\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("case.play:2: expected language = klingon, found english"), std::string::npos)
        << run.output;

    // Only what a tap can reach is offered: the main menu, not the buttons of the hidden pages.
    run = runScript("start\ntap noSuchHandler\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("case.play:2: expected a hot spot of noSuchHandler on screen, found: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("startGameAction"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tapSegment1"), std::string::npos) << run.output;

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
        {"start\nnew-game\nhome\nidle\n",
         "case.play:4: expected the in-game screen to settle, found it leaving for the title screen (home)"},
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

// Objects by field at any depth (the gear board keeps its loose gears in a group of its own), texts
// anywhere on screen, and a tree dump whose texts stay one parsable word however they are quoted.
TEST(PlayScriptRunner, FindsStoredObjectsAtAnyDepthAndShownTexts) {
    const fs::path tree = fs::temp_directory_path() / ("playscript-tree-" + std::to_string(::getpid()) + ".txt");
    const ScriptRun run = runScript(
        "start\nnew-game\nset scene 9\nrestart\ncontinue\ntap scene9Sign\nexpect-text \"Storage 2\"\ndump-tree " +
        tree.string() +
        "\nset scene 110\nset gear1pos 2\nrestart\ncontinue\n"
        "expect-alpha movable_circ_1 1\nexpect-absent scene110_green_light\nexpect-absent noSuchId\n"
        "expect-text \"Storage 2\"\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("case.play:16: expected a text containing \"Storage 2\" on screen, found "),
              std::string::npos)
        << run.output;
    std::ifstream in(tree);
    const std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(tree);
    EXPECT_NE(dump.find(R"(text=" \"Storage 2\". So this is the second storage area. ")"), std::string::npos) << dump;

    const ScriptRun shown = runScript("start\nnew-game\nset scene 110\nrestart\ncontinue\nexpect-absent scene110_red_light\n");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.output.find("expected no object stored as scene110_red_light on screen, found one shown"),
              std::string::npos)
        << shown.output;
}

// The `lines="…"` of the dumped text whose `text="…"` starts with `start` ("" when none), its escaped
// line breaks back as breaks.
std::string dumpedLines(const std::string& dump, const std::string& start) {
    const size_t at = dump.find("text=\"" + start);
    const size_t from = at == std::string::npos ? at : dump.find(" lines=\"", at);
    if (from == std::string::npos) return "";
    std::string out;
    for (size_t i = from + 8; i < dump.size() && dump[i] != '"'; ++i) {
        if (dump[i] == '\\' && i + 1 < dump.size()) {
            ++i;
            out += dump[i] == 'n' ? '\n' : dump[i];
        } else {
            out += dump[i];
        }
    }
    return out;
}

// The tree dump gives each text its lines as drawn: the Chinese first hint of a new game and the
// Japanese riddle sign of location 115 are broken in two, neither second line starting with a
// closing mark ("。" and "」" did).
TEST(PlayScriptRunner, TheTreeDumpShowsTheLinesATextIsDrawnIn) {
    const fs::path dir = fs::temp_directory_path() / ("playscript-lines-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const ScriptRun run = runScript("start\nset language chinese\nrestart\nnew-game\nhint\ndump-tree " +
                                    (dir / "hint.txt").string() +
                                    "\nset language japanese\nset scene 115\nrestart\ncontinue\n"
                                    "tap scene115MainSign\ndump-tree " +
                                    (dir / "sign.txt").string() + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::pair<std::string, std::string> shown[] = {
        {dumpedLines(read("hint.txt"), " 火车里有个舱口"), " 火车里有个舱口，里面也许有用得上的东西。 "},
        {dumpedLines(read("sign.txt"), " 「古い"),
         " 「古いピックアップトラックのあだ名は？」なぞなぞのようだ。 "}};
    fs::remove_all(dir);
    for (const auto& [lines, text] : shown) {
        SCOPED_TRACE(text);
        const size_t br = lines.find('\n');
        ASSERT_NE(br, std::string::npos) << lines;
        EXPECT_EQ(lines.find('\n', br + 1), std::string::npos) << lines;
        EXPECT_EQ(lines.substr(0, br) + lines.substr(br + 1), text);
        for (const char* mark : {"。", "」"}) EXPECT_NE(lines.substr(br + 1, 3), mark) << lines;
    }
}

// A finger's stroke that turns corners: the shelf lock at 70 opens with one stroke through its free
// cells, which no straight swipe can draw.
TEST(PlayScriptRunner, SwipesAlongAPathThroughItsCorners) {
    const ScriptRun run = runScript(
        "start\nnew-game\nset scene 70\nrestart\ncontinue\nexpect-scene 70\n"
        "swipe-path 2000 450 168 367 168 367 85 284 85 202 85 202 168 202 251 284 251 284 334 367 334 450 334 "
        "450 251 533 251 533 334 616 334 616 416 533 416 450 416 367 416\n"
        "expect shelfpuzzle1 yes\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

// A key's text in a dump-state file ("" when it is not there).
std::string dumpedValue(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string head = "\"" + key + "\": \"";
    const size_t at = json.find(head);
    if (at == std::string::npos) return "";
    const size_t from = at + head.size();
    return json.substr(from, json.find('"', from) - from);
}

// A press off the object's centre by (DX, DY): a torn paper at 173 follows the finger, so pressed at
// its centre plus (-30, 40) and let go at (270, 340) its centre comes to (300, 300), where a second
// swipe from its centre to (300, 300) moves it no more.
TEST(PlayScriptRunner, SwipesFromAnOffsetOfAnObjectsCentre) {
    const fs::path dir = fs::temp_directory_path() / ("playscript-offset-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string moved = (dir / "moved.json").string(), again = (dir / "again.json").string();
    const ScriptRun run = runScript(
        "start\nnew-game\nset season winter\nset act 2_1\nset paper4 0.25_0.05\nset scene 173\nrestart\n"
        "continue\nexpect-scene 173\nswipe-from-id paper4 -30 40 270 340\ndump-state " + moved +
        "\nswipe-id paper4 300 300\ndump-state " + again + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string first = dumpedValue(moved, "paper4"), second = dumpedValue(again, "paper4");
    fs::remove_all(dir);
    EXPECT_NE(first, "0.25_0.05");
    EXPECT_NE(first, "");
    EXPECT_EQ(second, first);
}

// However a run ends, its temporary documents folder goes: at the end, on a failed line, on a
// termination signal; and a folder that a killed run left behind is swept by the next run.
TEST(PlayScriptRunner, LeavesNoTemporaryDocumentsBehind) {
    const fs::path temp = fs::temp_directory_path() / ("playscript-tmp-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp);
    const fs::path abandoned = temp / "ondrel2-play-999999999-abcdef";  // no such process
    fs::create_directories(abandoned / "inside");
    const fs::path file = temp / "case.play";
    auto leftovers = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(temp)) n += e.path().filename().string().rfind("ondrel2-play-", 0) == 0;
        return n;
    };
    auto play = [&](const std::string& script, const std::string& wrapper) {
        std::ofstream(file) << script;
        const std::string cmd = "TMPDIR=" + temp.string() + " " + wrapper + std::string(ONDREL2_BINARY) +
                                " --headless --placeholder-art --script " + file.string() + " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    };
    play("start\nexpect language klingon\n", "");
    EXPECT_EQ(leftovers(), 0) << "a failed line, and the abandoned folder swept";
    std::string forever = "start\nnew-game\n";
    for (int i = 0; i < 2000; ++i) forever += "wait 3600000\n";
    const int status = play(forever, "timeout --preserve-status -s TERM 0.5 ");
    // A runner starved under load may not finish its step within the grace the stop gives it: then its
    // alarm ends it, and the next run must sweep what it left.
    const bool alarmed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) ||
                         (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGALRM);
    if (alarmed) play("start\n", "");
    EXPECT_EQ(leftovers(), 0) << (alarmed ? "ended by the alarm, swept by the next run"
                                          : "a termination signal");
    fs::remove_all(temp);
}

}  // namespace
