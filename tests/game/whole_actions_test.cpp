// Every player action reaches storage whole: a crash right after any save leaves a game the player
// can go on with, no dispatch of the whole route saves more than once, and once the game is at rest
// nothing finished is kept in memory only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "playscript/probe.hpp"
#include "playscript/script.hpp"
#include "support/files.hpp"
#include "vesk/vesk.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ONDREL2_SOURCE_DIR;
const fs::path kRoute = kSource / "tests/scripts/route_normal.play";
const fs::path kHardRoute = kSource / "tests/scripts/route_hard.play";

std::string routeText(const fs::path& route = kRoute) {
    std::ifstream in(route);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The route up to and including its first line that is exactly `last`.
std::string routeUpTo(const std::string& last) {
    std::istringstream in(routeText());
    std::string out, line;
    while (std::getline(in, line)) {
        out += line + "\n";
        if (line == last) return out;
    }
    ADD_FAILURE() << "the route has no line \"" << last << "\"";
    return out;
}

// Plays a script in this process on the documents folder; the runner's exit status.
int play(const fs::path& documents, const std::string& script) {
    const fs::path file = documents.parent_path() / (documents.filename().string() + ".play");
    support::writeFile(file, script);
    startup::Options options;
    options.headless = true;
    options.placeholderArt = true;
    options.script = file.string();
    options.assets = (kSource / "assets").string();
    options.shipped = (kSource / "resources").string();
    options.documents = documents.string();
    const int status = playscript::runScript(options);
    fs::remove(file);
    return status;
}

// The saves a run makes, watched through the file layer: each one is complete once "vesk.io" is
// replaced (the preference copy goes first).
class SaveWatch {
public:
    using Test = std::function<bool(const vesk::Value& saved)>;
    SaveWatch() {
        ::setenv("TZ", "UTC", 1);  // the route's clock times, as CTest runs it
        ::tzset();
        engine::files().setWriteObserver([this](engine::Dir dir, const std::string& name) {
            if (dir == engine::Dir::Documents && name == vesk::Data::kFile) saved();
        });
    }
    ~SaveWatch() { engine::files().setWriteObserver(nullptr); }

    // From the first save that passes `test` on, the documents are kept as they were right after it,
    // as a crash there would leave them: copied to `crashed`, which later writes never reach.
    void crashAfterFirstSave(Test test, fs::path crashed) {
        test_ = std::move(test);
        crashed_ = std::move(crashed);
    }
    bool crashed() const { return crashedAt_ != 0; }
    int crashedAt() const { return crashedAt_; }
    const std::map<std::uint64_t, int>& savesPerDispatch() const { return perDispatch_; }
    int saves() const { return saves_; }

private:
    void saved() {
        ++saves_;
        ++perDispatch_[engine::dispatchNumber()];
        if (crashed() || !test_) return;
        const fs::path documents = engine::files().root(engine::Dir::Documents);
        const auto text = support::readFile(documents / vesk::Data::kFile);
        if (!text || !test_(vesk::Data::decodeSaved(*text))) return;
        crashedAt_ = saves_;
        fs::create_directories(crashed_);
        for (const char* name : {vesk::Data::kFile, engine::Preferences::kFileName}) {
            fs::copy_file(documents / name, crashed_ / name, fs::copy_options::overwrite_existing);
        }
    }
    Test test_;
    fs::path crashed_;
    int saves_ = 0;
    int crashedAt_ = 0;
    std::map<std::uint64_t, int> perDispatch_;
};

bool listed(const vesk::Value& saved, const std::string& item) {
    for (int i = 1; i <= 100; ++i) {
        const auto it = saved.find("item" + std::to_string(i));
        if (it == saved.end() || *it == "empty") return false;
        if (*it == item) return true;
    }
    return false;
}

// A fresh folder in memory where the system has one, so that whole routes cost no disk writes.
fs::path memoryTempDir(const std::string& stem) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) return support::makeTempDir(stem);
    std::string pattern = "/dev/shm/" + stem + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) return support::makeTempDir(stem);
    return pattern;
}

class WholeActions : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = memoryTempDir("whole-actions");
        documents_ = root_ / "documents";
        crashed_ = root_ / "crashed";
        fs::create_directories(documents_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_, documents_, crashed_;
};

// A take writes its key, the count, the page and the item: a crash right after the first save that
// shows the bandage taken must find it in the bar (it was lost for good, and the torch with it).
TEST_F(WholeActions, ACrashInTheMiddleOfATakeKeepsTheItem) {
    SaveWatch watch;
    watch.crashAfterFirstSave([](const vesk::Value& saved) { return saved.value("bandage", "") == "yes"; },
                              crashed_);
    ASSERT_EQ(play(documents_, routeUpTo("tap scene2TakeBandage")), 0);
    ASSERT_TRUE(watch.crashed());
    EXPECT_EQ(play(crashed_, "start\ncontinue\nidle\nexpect-scene 2\nexpect bandage yes\n"
                             "expect-item bandage_item\n"),
              0);
}

// A use removes the item and writes what it did: a crash right after the first save without the
// firewood in the bar must find it laid in the fireplace at 185, not gone with nothing to show.
TEST_F(WholeActions, ACrashInTheMiddleOfAUseKeepsWhatTheItemDid) {
    SaveWatch watch;
    bool held = false;
    watch.crashAfterFirstSave(
        [&held](const vesk::Value& saved) {
            if (listed(saved, "firewood_item")) held = true;
            return held && !listed(saved, "firewood_item");
        },
        crashed_);
    ASSERT_EQ(play(documents_, routeUpTo("drag firewood_item scene185Fireplace")), 0);
    ASSERT_TRUE(watch.crashed());
    EXPECT_EQ(play(crashed_, "start\ncontinue\nidle\nexpect-scene 185\nexpect firewood placed\n"
                             "expect-no-item firewood_item\n"),
              0);
}

// The whole game: each tap, touch, alert button, timer and transition end saves at most once, so
// every state stored lies between two of them.
TEST_F(WholeActions, TheWholeRouteSavesAtMostOncePerDispatch) {
    SaveWatch watch;
    ASSERT_EQ(play(documents_, routeText()), 0);
    int worst = 0;
    std::uint64_t where = 0;
    for (const auto& [dispatch, saves] : watch.savesPerDispatch()) {
        if (dispatch != 0 && saves > worst) {
            worst = saves;
            where = dispatch;
        }
    }
    EXPECT_LE(worst, 1) << "dispatch " << where << " of the route saved " << worst << " times";
    EXPECT_GT(watch.saves(), 500) << "the route saves as it goes";
}

// Killed a minute after the game came to rest (the runner's restart: no suspend, no exit), the game
// comes back with every action finished before, also those a batch kept in memory for a while: a
// puzzle left by home, an item dropped into a puzzle that plays with autosave off, a photo taken in
// one, the title's settings once their pages are closed.
TEST_F(WholeActions, WhatWasDoneBeforeTheGameCameToRestSurvivesAKill) {
    // The colour-blind box ticked, the brightness slider dragged from 0 to 50, the music one from 50 to
    // 85 and the sound one from 50 to 14, each page closed again.
    const char* const kSettingsPages =
        "tap settingsAction\nwait 600\ntap fadeOutSettingsGroupToDisplay\nwait 600\ntap cbCheckBox\n"
        "swipe 32 201 130 201\ntap fadeOutDisplayGroupToSettings\nwait 600\ntap fadeOutSettingsGroupToAudio\n"
        "wait 600\nswipe 130 180 199 180\nswipe 130 289 60 289\ntap fadeOutAudioGroupToSettings\nwait 600\n";
    const char* const kSettingsKept =
        "expect cb on\nexpect brightness 50\nexpect musicVolume 85\nexpect soundVolume 14\n";
    const struct {
        const char* what;
        const char* routeTo;  // the normal route up to this line, or a fresh start
        std::string play;     // then this, ending at rest
        const char* afterKill;
    } cases[] = {
        {"home from the keg's pipework at 22 after a tile's turn", "expect keg_0 90", "home\n",
         "continue\nexpect-scene 22\nexpect keg_0 90\n"},
        {"the knob dropped onto its socket at 188", "drag camp_box_knob_item scene188KnobSpot", "idle\n",
         "continue\nexpect-scene 188\nexpect camp_box_knob placed\nexpect-no-item camp_box_knob_item\n"},
        {"the first gear laid on the board at 110", "drag gear1_item scene110Background", "idle\n",
         "continue\nexpect-scene 110\nexpect gear1pos 14\nexpect-no-item gear1_item\n"
         "expect-item gear2_item\n"},
        {"the first paper laid on the board at 173", "drag paper1_item scene173PaperBoard", "idle\n",
         "continue\nexpect-scene 173\nexpect paper1 0.25_0.05\nexpect-no-item paper1_item\n"
         "expect-item paper2_item\n"},
        {"a photo taken in the keg's pipework at 22", "expect keg_0 90",
         "wait 2000\ncamera\nwait 600\ntap takePicture\nwait 2000\ntap exitCamera\nwait 1000\nidle\n",
         "expect numberOfImages 1\nexpect imagePosition 1\n"},
        {"the settings, their pages closed", nullptr, kSettingsPages, kSettingsKept},
        {"the settings, back on the main menu", nullptr,
         std::string(kSettingsPages) + "tap settingsBackAction\n", kSettingsKept},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        fs::remove_all(documents_, ec);
        fs::create_directories(documents_);
        const std::string script = (c.routeTo ? routeUpTo(c.routeTo) : std::string("start\n")) + c.play +
                                   "wait 60000\nrestart\n" + c.afterKill;
        EXPECT_EQ(play(documents_, script), 0) << c.what;
    }
}

// With the disk refusing every write (full), the colour-blind box is ticked, its page closed, the
// menu left for a new game, the bandage taken and the game left for the title; there, where nothing
// else saves, writing works again. Resting, the game writes all of it within 10 s with no input, and a
// kill keeps it (before, the failed saves counted as saved and nothing tried them again).
TEST_F(WholeActions, SavesRefusedByTheDiskAreWrittenAtRestOnceWritingWorks) {
    const std::string writing =
        "start\ntap settingsAction\nwait 600\ntap fadeOutSettingsGroupToDisplay\nwait 600\n";
    std::string takeRoute = routeUpTo("tap scene2TakeBandage");
    takeRoute.erase(0, takeRoute.find("\nstart\n") + 7);  // from the new game on
    const std::string refusing =
        "tap cbCheckBox\ntap fadeOutDisplayGroupToSettings\nwait 600\ntap settingsBackAction\nwait 600\n" +
        takeRoute + "idle\nhome\nwait 3000\n";
    auto lines = [](const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    const int refuseAfter = lines(writing), allowAfter = refuseAfter + lines(refusing);

    bool refused = false;
    int failedTries = 0;
    engine::files().setWriteFault([&](engine::Dir, const std::string&) {
        failedTries += refused;
        return refused ? ENOSPC : 0;
    });
    playscript::setLineObserver([&](const playscript::Line& line) {
        if (line.number == refuseAfter) refused = true;
        if (line.number == allowAfter) refused = false;
    });
    const int status = play(documents_, writing + refusing +
                                            "wait 10000\nrestart\nexpect cb on\ncontinue\nexpect-scene 2\n"
                                            "expect bandage yes\nexpect-item bandage_item\n");
    playscript::setLineObserver({});
    engine::files().setWriteFault(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_GT(failedTries, 2) << "the writes were refused";
}

// The keys in which two tables differ.
std::string differingKeys(const vesk::Value& saved, const vesk::Value& live) {
    std::string keys;
    auto note = [&keys](const std::string& k) { keys += (keys.empty() ? "" : " ") + k; };
    for (const auto& [k, v] : live.items()) {
        if (!saved.contains(k) || saved[k] != v) note(k);
    }
    for (const auto& [k, v] : saved.items()) {
        if (!live.contains(k)) note(k);
    }
    return keys;
}

// The saved text inside the preference file's entry ("" without one).
std::string preferenceEntry(const std::string& prefs) {
    const auto entries = vesk::Value::parse(prefs, nullptr, false);
    const auto app = entries.is_object() ? entries.find("app") : entries.end();
    if (app == entries.end() || !app->is_object()) return "";
    const auto entry = app->find("encodedData");
    return entry != app->end() && entry->is_string() ? entry->get<std::string>() : "";
}

// Where the copies on disk differ from the live table: "" when both hold it. A copy that holds the
// very text the store would write now needs no decoding; any other is decoded and compared key by key.
std::string differencesOnDisk(const fs::path& documents, const vesk::Value& live) {
    const std::string expected = vesk::Data::encodeSaved(live);
    const std::string file = support::readFile(documents / vesk::Data::kFile).value_or("");
    const std::string prefs = support::readFile(documents / engine::Preferences::kFileName).value_or("");
    std::string found;
    auto compare = [&](const char* name, const std::string& saved) {
        const std::string keys = differingKeys(vesk::Data::decodeSaved(saved), live);
        if (!keys.empty()) found += std::string(found.empty() ? "" : "; ") + name + ": " + keys;
    };
    if (file != expected) compare("vesk.io", file);
    if (prefs.find("\"encodedData\":\"" + expected + "\"") == std::string::npos) {
        compare("preference entry", preferenceEntry(prefs));
    }
    return found;
}

// At rest in location 1, whose six ceiling lights flicker on timers of their own, with every rename
// refused: the pending save is tried every 5 s, not at each flicker (it was about a thousand times
// in 10 s). Once writing works, both copies take it within 5 s with no input, and a kill keeps it.
TEST_F(WholeActions, ARefusedSaveAtRestInLocationOneIsTriedCalmly) {
    const std::string script =
        "start\nnew-game normal\nidle\nexpect-scene 1\nset cb on\nwait 10000\nwait 5000\nrestart\n"
        "expect cb on\ncontinue\nexpect-scene 1\n";
    const int refuseAfter = 4, allowAfter = 6, restartAt = 8;
    bool refusing = false;
    int tries = 0;
    engine::files().setFault([&](engine::Files::Op op, engine::Dir, const std::string& name) {
        if (op == engine::Files::Op::Write && name == vesk::Data::kFile && refusing) ++tries;
        const bool renames = op == engine::Files::Op::Write || op == engine::Files::Op::Rename;
        return refusing && renames ? EIO : 0;
    });
    std::string fileAtRestart, prefsAtRestart;
    playscript::setLineObserver([&](const playscript::Line& line) {
        if (line.number == refuseAfter) refusing = true;
        if (line.number == allowAfter) refusing = false;
        if (line.number == restartAt - 1) {
            fileAtRestart = support::readFile(documents_ / vesk::Data::kFile).value_or("");
            prefsAtRestart = support::readFile(documents_ / engine::Preferences::kFileName).value_or("");
        }
    });
    const int status = play(documents_, script);
    playscript::setLineObserver({});
    engine::files().setFault(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_GE(tries, 2) << "the save was refused and tried again";
    EXPECT_LE(tries, 3) << "10 s at rest: the set's own try and one every 5 s";
    EXPECT_EQ(vesk::Data::decodeSaved(fileAtRestart).value("cb", ""), "on") << "written within 5 s";
    EXPECT_EQ(vesk::Data::decodeSaved(preferenceEntry(prefsAtRestart)).value("cb", ""), "on");
}

// Both routes, after every line at which the game is at rest (the title screen or the in-game screen
// idle): both saved copies hold the live table, unless a puzzle that plays with autosave off is shown
// (its moves are kept in memory until it is left).
TEST_F(WholeActions, AtEveryRestPointOfBothRoutesTheSavedStateIsTheLiveTable) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    for (const fs::path& route : {kRoute, kHardRoute}) {
        const fs::path documents = documents_ / route.stem();
        fs::create_directories(documents);
        int compared = 0, inPuzzleBatch = 0, differing = 0;
        std::string report;
        playscript::setLineObserver([&](const playscript::Line& line) {
            if (!vesk::isLoaded()) return;
            const bool atRest = playscript::probe::titleScreenIdle() ||
                                (playscript::probe::inGameScreenShown() && playscript::probe::inGameIdle());
            if (!atRest) return;
            const vesk::Data& data = vesk::core().data();
            if (!data.isAutosaveEnabled() && playscript::probe::currentPuzzleGroup()) {
                ++inPuzzleBatch;
                return;
            }
            ++compared;
            const std::string found = differencesOnDisk(documents, data.contents());
            if (found.empty()) return;
            if (++differing <= 20) {
                report += "  line " + std::to_string(line.number) + " (" + line.words[0] + ", scene " +
                          data.get("scene").dump() + "): " + found + "\n";
            }
        });
        const int status = play(documents, routeText(route));
        playscript::setLineObserver({});
        ASSERT_EQ(status, 0) << route.filename();
        std::cout << route.filename().string() << ": " << compared << " rest points compared, "
                  << inPuzzleBatch << " left out inside a puzzle's batch, " << differing
                  << " with a difference\n";
        EXPECT_EQ(differing, 0) << route.filename() << ", the first of them:\n" << report;
        EXPECT_GT(compared, 1000) << route.filename();
    }
}

}  // namespace
