// The data store on the headless engine: persistence across restarts, autosave batches, the save on
// suspend and exit, the merge of the two copies, damaged copies (and the folder that keeps them when
// neither can be read), failed writes and the number rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <regex>

#include "support/damaged_saves.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/vesk_fixture.hpp"

namespace vesk::testing {
namespace {

using DataTest = FrameworkTest;

// The JSON kind a value reads back as (signed and unsigned integers are both numbers).
std::string kindOf(const Value& v) {
    return v.is_number() ? "number" : v.type_name();
}

TEST_F(DataTest, ValuesSurviveARestartWithTheirTypes) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"number", 50},
        {"text", "50"},
        {"fraction", 0.25},
        {"flag", true},
        {"nil", "nil"},
        {"table", {{"steps", 3}, {"done", false}}},
        {"list", {1, "two", 3.5}},
    };
    for (const auto& [key, value] : cases) {
        data().set(key, value);
    }
    Data& reloaded = restart().data();
    for (const auto& [key, value] : cases) {
        const Value got = reloaded.get(key);
        EXPECT_EQ(got, value) << key;
        EXPECT_EQ(kindOf(got), kindOf(value)) << key;
    }
    EXPECT_EQ(reloaded.get("number"), 50);
    EXPECT_NE(reloaded.get("number"), reloaded.get("text"));
}

TEST_F(DataTest, BothCopiesHoldTheSameTextAfterASave) {
    data().set("scene", "12");
    const auto file = readFile(documents / Data::kFile);
    ASSERT_TRUE(file);
    EXPECT_EQ(engine::preferences().get("app", "encodedData"), *file);
    EXPECT_EQ(file->find('\n'), std::string::npos);
    EXPECT_EQ(Utils::b64Decode(*file), Utils::jsonEncode(data().contents()));
}

TEST_F(DataTest, ABatchReachesNeitherCopyUntilTheNextSavingSet) {
    data().set("scene", "1");
    const auto fileBefore = readFile(documents / Data::kFile);
    const auto prefBefore = readFile(documents / engine::Preferences::kFileName);

    data().disableAutosave();
    data().set("scene", "2");
    data().set("act", "1_2");
    data().enableAutosave();
    EXPECT_EQ(readFile(documents / Data::kFile), fileBefore);
    EXPECT_EQ(readFile(documents / engine::Preferences::kFileName), prefBefore);

    data().set("season", "winter");
    for (const Value& copy : {fileCopy(), prefCopy()}) {
        EXPECT_EQ(copy["scene"], "2");
        EXPECT_EQ(copy["act"], "1_2");
        EXPECT_EQ(copy["season"], "winter");
    }
}

TEST_F(DataTest, ABatchIsLostWhenTheApplicationEndsWithoutSuspendOrExit) {
    data().set("scene", "1");
    data().disableAutosave();
    data().set("scene", "2");
    EXPECT_EQ(restart().data().get("scene"), "1");
}

TEST_F(DataTest, SuspendAndExitSaveAnOpenBatchAndLeaveAutosaveOff) {
    for (const bool suspend : {true, false}) {
        data().disableAutosave();
        const std::string value = suspend ? "suspended" : "exited";
        data().set("scene", value);
        if (suspend) {
            harness->suspend();
        } else {
            harness->exit();
        }
        EXPECT_EQ(fileCopy()["scene"], value);
        EXPECT_EQ(prefCopy()["scene"], value);
        EXPECT_FALSE(data().isAutosaveEnabled());
        data().enableAutosave();
    }
}

// Inside a dispatch the store saves once, at its end. Each case writes inside one timer's callback and
// names what the saved copy then holds; "before" is the value saved ahead of the callback.
TEST_F(DataTest, ADispatchSavesOnceAtItsEndWithTheWholeAction) {
    int saves = 0;
    engine::files().setWriteObserver([&saves](engine::Dir, const std::string& name) { saves += name == Data::kFile; });
    const struct {
        const char* what;
        std::function<void(Data&)> writes;
        const char* a;  // the saved "a" and "b" once the callback has ended
        const char* b;
        int saves;
    } cases[] = {
        {"two saving sets", [](Data& d) { d.set("a", "1"); d.set("b", "1"); }, "1", "1", 1},
        {"a batch closed in it, nothing saving after",
         [](Data& d) { d.set("a", "1"); d.disableAutosave(); d.set("b", "1"); d.enableAutosave(); }, "1", "1", 1},
        {"an explicit save", [](Data& d) { d.disableAutosave(); d.set("a", "1"); d.save(); d.enableAutosave(); },
         "1", "before", 1},
        {"a batch left open after the save", [](Data& d) { d.set("a", "1"); d.disableAutosave(); d.set("b", "1"); },
         "1", "before", 1},
        {"only a batch, closed with nothing saving after",
         [](Data& d) { d.disableAutosave(); d.set("a", "1"); d.enableAutosave(); }, "1", "before", 1},
        {"a batch that changed nothing in the end",
         [](Data& d) { d.disableAutosave(); d.set("a", "1"); d.set("a", "before"); d.enableAutosave(); }, "before",
         "before", 0},
        {"a batch left open, nothing saving", [](Data& d) { d.disableAutosave(); d.set("a", "1"); }, "before",
         "before", 0},
        {"a delete after the save", [](Data& d) { d.set("a", "1"); d.remove("b"); }, "1", "absent", 1},
        {"only a delete", [](Data& d) { d.remove("b"); }, "before", "absent", 1},
    };
    for (const auto& c : cases) {
        data().enableAutosave();
        data().set("a", "before");
        data().set("b", "before");
        saves = 0;
        engine::scheduler().after(engine::appScope(), 0, [&] {
            c.writes(data());
            EXPECT_EQ(saves, 0) << c.what << ": nothing saved before the callback's end";
        });
        harness->advance(1);
        EXPECT_EQ(saves, c.saves) << c.what;
        EXPECT_EQ(fileCopy().value("a", "absent"), c.a) << c.what;
        EXPECT_EQ(prefCopy().value("b", "absent"), c.b) << c.what;
    }
    engine::files().setWriteObserver(nullptr);
}

// A batch kept open over several dispatches (a puzzle that plays with autosave off) stays in memory
// until the dispatch that closes it, which saves it at its end without a write of its own. Each step
// is one timer's callback; "before" is the value saved ahead of the first.
TEST_F(DataTest, ABatchOverSeveralDispatchesIsSavedAtTheEndOfTheOneThatClosesIt) {
    int saves = 0;
    engine::files().setWriteObserver([&saves](engine::Dir, const std::string& name) { saves += name == Data::kFile; });
    const struct {
        const char* what;
        std::function<void(Data&)> writes;
        const char* a;  // the saved "a", "b" and "c" once the step has ended
        const char* b;
        const char* c;
        int saves;
    } steps[] = {
        {"a save, then a batch opened", [](Data& d) { d.set("a", "1"); d.disableAutosave(); d.set("b", "1"); }, "1",
         "before", "before", 1},
        {"a write in the open batch", [](Data& d) { d.set("c", "1"); }, "1", "before", "before", 0},
        {"the batch closed", [](Data& d) { d.enableAutosave(); }, "1", "1", "1", 1},
        {"nothing", [](Data&) {}, "1", "1", "1", 0},
    };
    data().set("a", "before");
    data().set("b", "before");
    data().set("c", "before");
    for (const auto& step : steps) {
        saves = 0;
        engine::scheduler().after(engine::appScope(), 0, [&] { step.writes(data()); });
        harness->advance(1);
        EXPECT_EQ(saves, step.saves) << step.what;
        for (const Value& copy : {fileCopy(), prefCopy()}) {
            EXPECT_EQ(copy.value("a", "absent"), step.a) << step.what;
            EXPECT_EQ(copy.value("b", "absent"), step.b) << step.what;
            EXPECT_EQ(copy.value("c", "absent"), step.c) << step.what;
        }
    }
    engine::files().setWriteObserver(nullptr);
}

// A suspend in the middle of a dispatch writes the table as far as it has got; the dispatch's end adds
// no second, older save.
TEST_F(DataTest, ASuspendInsideADispatchSavesAllAndLeavesNothingDue) {
    data().set("a", "before");
    engine::scheduler().after(engine::appScope(), 0, [&] {
        data().set("a", "1");
        data().disableAutosave();
        data().set("b", "1");
        harness->suspend();
        data().set("c", "unsaved");
    });
    harness->advance(1);
    EXPECT_EQ(fileCopy()["a"], "1");
    EXPECT_EQ(fileCopy()["b"], "1");
    EXPECT_FALSE(fileCopy().contains("c"));
    data().enableAutosave();
}

TEST_F(DataTest, TheFileCopyWinsKeyByKeyAndBothCopiesHoldTheMerge) {
    writePrefCopy(Data::encodeSaved({{"onlyPref", "a"}, {"both", "pref"}}));
    writeFileCopy(Data::encodeSaved({{"onlyFile", "b"}, {"both", "file"}}));
    const Value merged = {{"onlyPref", "a"}, {"onlyFile", "b"}, {"both", "file"}};
    EXPECT_EQ(data().contents(), merged);
    EXPECT_EQ(fileCopy(), merged);
    EXPECT_EQ(prefCopy(), merged);
}

TEST_F(DataTest, LoadReportsWhetherTheFileCopyWasRead) {
    writePrefCopy(Data::encodeSaved({{"k", "v"}}));
    fs::remove(documents / Data::kFile);
    Data& d = data();
    fs::remove(documents / Data::kFile);
    EXPECT_FALSE(d.load());
    EXPECT_EQ(d.get("k"), "v");
    writeFileCopy("");  // an empty file counts as read and contributes nothing
    EXPECT_TRUE(d.load());
    EXPECT_EQ(d.get("k"), "v");
}

TEST_F(DataTest, ACopyThatIsNotBase64OfAJsonObjectContributesNothing) {
    std::string deep(100000, '[');
    const std::vector<std::string> damaged = {
        "",
        "!!!!",
        "not base64 at all, but words",
        std::string("\0\xff\xfe", 3),
        Utils::b64Encode("[1, 2, 3]"),
        Utils::b64Encode("\"text\""),
        Utils::b64Encode("{\"cut\": \"off"),
        Utils::b64Encode("{\"bad\": \"\xff\xfe\"}"),
        Utils::b64Encode(deep),
        Utils::b64Encode("{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}"),
        Utils::b64Encode("{\"gone\": null}"),
    };
    for (const auto& text : damaged) {
        vesk::unload();
        writePrefCopy(Data::encodeSaved({{"kept", "yes"}}));
        writeFileCopy(text);
        EXPECT_EQ(data().contents(), Value({{"kept", "yes"}}));
        EXPECT_EQ(fileCopy(), Value({{"kept", "yes"}}));  // the start-up save repairs the file
    }
}

// ---- copies that cannot be read at the start ----

using support::damaged;
using support::LeftCopies;
using support::prefFileHolding;

const Value kSavedGame = {{"scene", "35"}, {"startup", "no"}};

class DamagedCopiesTest : public DataTest {
protected:
    // Quits, leaves the two files as given and starts again (the store loads and saves).
    Data& startWith(const LeftCopies& left) {
        stopEngine();
        support::leaveCopies(documents, left);
        console.clear();
        startEngine();
        return vesk::core().data();
    }
};

// With one copy damaged the other carries the game on, and the one line says which copy that was.
TEST_F(DamagedCopiesTest, OneReadableCopyCarriesTheGameAndTheLineNamesIt) {
    const std::string good = Data::encodeSaved(kSavedGame);
    const std::string fromPref = "goes on from the preference copy in .preferences.json";
    const std::string fromFile = "goes on from vesk.io";
    std::vector<std::pair<LeftCopies, std::string>> cases;
    for (const auto d : support::kDamages) {
        const std::string how = support::damageName(d);
        cases.push_back({{"vesk.io " + how, damaged(good, d), prefFileHolding(good)}, fromPref});
        cases.push_back({{".preferences.json " + how, good, damaged(prefFileHolding(good), d)}, fromFile});
        cases.push_back({{"the preference entry " + how, good, prefFileHolding(damaged(good, d))}, fromFile});
    }
    for (const char* shape : {R"({"app":"x"})", R"({"app":{"encodedData":5}})", "[1,2]"}) {
        cases.push_back(
            {{std::string(".preferences.json of another shape ") + shape, good, shape}, fromFile});
    }
    for (const auto& [left, line] : cases) {
        Data& d = startWith(left);
        EXPECT_EQ(d.contents(), kSavedGame) << left.what;
        EXPECT_EQ(fileCopy(), kSavedGame) << left.what;
        EXPECT_EQ(prefCopy(), kSavedGame) << left.what;
        const auto said = consoleLinesWith("could not be read");
        ASSERT_EQ(said.size(), 1u) << left.what;
        EXPECT_NE(said[0].find(line), std::string::npos) << left.what << ": " << said[0];
        EXPECT_FALSE(consoleHas("starting empty")) << left.what;
        EXPECT_TRUE(support::unreadableSaveFolders(documents).empty()) << left.what;
        EXPECT_FALSE(d.takeUnreadableSave()) << left.what;
    }
}

// Neither copy read, though one or both were there: both go, untouched, into a folder of their own
// before the start-up save writes a fresh store.
TEST_F(DamagedCopiesTest, CopiesThatCannotBeReadAreMovedAsideBeforeTheStartUpSave) {
    const std::string good = Data::encodeSaved(kSavedGame);
    const std::string goodPrefFile = prefFileHolding(good);
    std::vector<LeftCopies> cases;
    for (const auto d : support::kDamages) {
        const std::string how = support::damageName(d);
        cases.push_back({"both " + how, damaged(good, d), damaged(goodPrefFile, d)});
        cases.push_back({"vesk.io " + how + ", no preferences", damaged(good, d), std::nullopt});
        cases.push_back({"no vesk.io, .preferences.json " + how, std::nullopt, damaged(goodPrefFile, d)});
        cases.push_back({"vesk.io, the entry " + how, damaged(good, d), prefFileHolding(damaged(good, d))});
    }
    const std::regex name("unreadable-save-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}");
    for (const auto& left : cases) {
        Data& d = startWith(left);
        EXPECT_EQ(d.contents(), Value::object()) << left.what;
        const auto kept = d.takeUnreadableSave();
        ASSERT_TRUE(kept) << left.what;
        EXPECT_TRUE(std::regex_match(kept->folder, name)) << left.what << ": " << kept->folder;
        const fs::path folder = documents / kept->folder;
        EXPECT_EQ(support::unreadableSaveFolders(documents), std::vector<fs::path>{folder}) << left.what;
        std::vector<std::string> expected;
        if (left.file) expected.push_back(Data::kFile);
        if (left.prefFile) expected.push_back(engine::Preferences::kFileName);
        EXPECT_EQ(kept->copies, expected) << left.what;
        EXPECT_EQ(readFile(folder / Data::kFile), left.file) << left.what;
        EXPECT_EQ(readFile(folder / engine::Preferences::kFileName), left.prefFile) << left.what;
        EXPECT_EQ(fileCopy(), Value::object()) << left.what << ": the start-up save wrote a fresh store";
        EXPECT_EQ(prefCopy(), Value::object()) << left.what;
        EXPECT_FALSE(d.takeUnreadableSave()) << left.what << ": handed out once";
        EXPECT_FALSE(consoleHas("starting empty")) << left.what;
    }
}

// The one line names both copies with "and", and where they went.
TEST_F(DamagedCopiesTest, TheLineSaysWhatWasKeptWhere) {
    const std::string good = Data::encodeSaved(kSavedGame);
    Data& d = startWith({"both garbage", damaged(good, support::Damage::Garbage),
                         damaged(prefFileHolding(good), support::Damage::Garbage)});
    const auto kept = d.takeUnreadableSave();
    ASSERT_TRUE(kept);
    const auto said = consoleLinesWith("could not be read");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(
        said[0].find("vesk.io and .preferences.json were kept in " + (documents / kept->folder).string()),
        std::string::npos)
        << said[0];
}

// A copy the system will not open (another owner's, an I/O error, too many open files) is tried once
// more; refused again, it is kept aside as a damaged one is, and the line gives the system's reason
// for each copy.
TEST_F(DamagedCopiesTest, ACopyThatCannotBeOpenedIsTriedAgainThenKeptWithItsReason) {
    const std::string good = Data::encodeSaved(kSavedGame);
    const struct {
        const char* what;
        int error;
        int refusals;  // opens refused of each copy
        bool kept;
        const char* reason;
    } cases[] = {
        {"refused once", EACCES, 1, false, ""},
        {"permission denied", EACCES, 2, true,
         "vesk.io: Permission denied and .preferences.json: Permission denied"},
        {"an I/O error", EIO, 2, true,
         "vesk.io: Input/output error and .preferences.json: Input/output error"},
        {"too many open files", EMFILE, 9, true, "vesk.io: Too many open files"},
    };
    for (const auto& c : cases) {
        std::map<std::string, int> opens;
        engine::files().setFault([&](engine::Files::Op op, engine::Dir, const std::string& name) {
            return op == engine::Files::Op::Open && ++opens[name] <= c.refusals ? c.error : 0;
        });
        Data& d = startWith({c.what, good, prefFileHolding(good)});
        engine::files().setFault(nullptr);
        EXPECT_EQ(opens[Data::kFile], 2) << c.what << ": tried once more, no more";
        const auto kept = d.takeUnreadableSave();
        EXPECT_EQ(kept.has_value(), c.kept) << c.what;
        EXPECT_EQ(d.contents(), c.kept ? Value::object() : kSavedGame) << c.what;
        if (!c.kept) {
            EXPECT_FALSE(consoleHas("could not be read")) << c.what;
            continue;
        }
        EXPECT_EQ(readFile(documents / kept->folder / Data::kFile), good) << c.what;
        const auto said = consoleLinesWith("could not be read");
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_NE(said[0].find(std::string("could not be read (") + c.reason), std::string::npos) << said[0];
    }
}

// A copy that is no regular file, or one far larger than any save, is never read (a FIFO would hang
// the start, a link to /dev/zero fill the memory): it counts as damaged. The save that replaces it is
// a regular file of an ordinary mode.
TEST_F(DamagedCopiesTest, OnlyARegularFileWithinTheBoundIsReadAsACopy) {
    const std::string good = Data::encodeSaved(kSavedGame);
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a file of 17 MB",
         [](const fs::path& p) {
             writeFile(p, "");
             fs::resize_file(p, 17 << 20);
         }},
    };
    for (const auto& c : cases) {
        for (const bool prefGood : {true, false}) {
            const std::string what =
                std::string(c.what) + (prefGood ? ", the preference copy good" : ", alone");
            stopEngine();
            support::leaveCopies(documents, {what, std::nullopt, std::nullopt});
            c.make(documents / Data::kFile);
            if (prefGood) writeFile(documents / engine::Preferences::kFileName, prefFileHolding(good));
            console.clear();
            startEngine();
            Data& d = vesk::core().data();
            EXPECT_EQ(d.contents(), prefGood ? kSavedGame : Value::object()) << what;
            const auto kept = d.takeUnreadableSave();
            EXPECT_EQ(kept.has_value(), !prefGood) << what;
            EXPECT_EQ(consoleLinesWith("could not be read").size(), 1u) << what;
            struct stat st {};
            ASSERT_EQ(::lstat((documents / Data::kFile).c_str(), &st), 0) << what;
            EXPECT_TRUE(S_ISREG(st.st_mode)) << what;
            EXPECT_EQ(st.st_mode & 0777, 0644u) << what;
            EXPECT_EQ(fileCopy(), d.contents()) << what;
            if (kept) {
                EXPECT_NE(consoleLinesWith("could not be read")[0].find("vesk.io: "), std::string::npos)
                    << what;
            }
        }
    }
}

// A first launch, or a preferences file of other entries only, lost no game: nothing is moved or said.
TEST_F(DamagedCopiesTest, AFirstLaunchLostNoGame) {
    const std::vector<LeftCopies> cases = {
        {"nothing there", std::nullopt, std::nullopt},
        {"other preferences only", std::nullopt, Value({{"settings", {{"volume", "80"}}}}).dump()},
    };
    for (const auto& left : cases) {
        Data& d = startWith(left);
        EXPECT_FALSE(d.takeUnreadableSave()) << left.what;
        EXPECT_TRUE(support::unreadableSaveFolders(documents).empty()) << left.what;
        EXPECT_FALSE(consoleHas("could not be read")) << left.what;
        EXPECT_EQ(engine::preferences().get("settings", "volume").has_value(), left.prefFile.has_value());
    }
}

// Two lost games in the same second keep a folder each.
TEST_F(DamagedCopiesTest, ATakenFolderNameGetsANumber) {
    std::vector<Data::UnreadableSave> kept;
    for (const char* text : {"first", "second"}) {
        stopEngine();
        fs::remove(documents / engine::Preferences::kFileName);  // the fresh store the start before wrote
        writeFile(documents / Data::kFile, text);
        startEngine();
        engine::wallClock().set(1798428900);  // the same second for both starts
        const auto lost = vesk::core().data().takeUnreadableSave();
        ASSERT_TRUE(lost) << text;
        kept.push_back(*lost);
    }
    EXPECT_EQ(kept[1].folder, kept[0].folder + "-2");
    EXPECT_EQ(readFile(documents / kept[0].folder / Data::kFile), "first");
    EXPECT_EQ(readFile(documents / kept[1].folder / Data::kFile), "second");
}

TEST_F(DataTest, LenientDecodingReadsLineBreaksAndMissingPadding) {
    const Value table = {{"scene", "35"}, {"act", "1_1"}, {"x", 1}};  // JSON length not a multiple of 3
    std::string saved = Data::encodeSaved(table);
    ASSERT_EQ(saved.back(), '=') << "pick a table whose text needs padding";
    std::string wrapped;
    for (std::size_t i = 0; i < saved.size(); i += 20) {
        wrapped += saved.substr(i, 20) + "\r\n";
    }
    while (!wrapped.empty() && (wrapped.back() == '=' || wrapped.back() == '\n' || wrapped.back() == '\r')) {
        wrapped.pop_back();
    }
    vesk::unload();
    writeFileCopy(wrapped);
    EXPECT_EQ(data().contents(), table);
}

TEST_F(DataTest, AFailedWriteReturnsFalseKeepsTheTableAndTheNextSaveRetries) {
    data().set("scene", "1");
    fs::remove(documents / Data::kFile);
    fs::create_directory(documents / Data::kFile);  // nothing can be renamed over a directory
    console.clear();
    data().set("scene", "2");
    EXPECT_FALSE(data().save());
    EXPECT_TRUE(consoleHas("ERROR: "));
    EXPECT_EQ(data().get("scene"), "2");
    EXPECT_EQ(prefCopy()["scene"], "2") << "the other copy is still written";

    fs::remove(documents / Data::kFile);
    EXPECT_TRUE(data().save());
    EXPECT_EQ(fileCopy()["scene"], "2");
}

TEST_F(DataTest, AFailedPreferenceWriteIsReported) {
    data().set("scene", "1");
    fs::remove(documents / engine::Preferences::kFileName);
    fs::create_directory(documents / engine::Preferences::kFileName);
    EXPECT_FALSE(data().save());
    EXPECT_EQ(fileCopy()["scene"], "1");
    fs::remove(documents / engine::Preferences::kFileName);
    EXPECT_TRUE(data().save());
}

// Writes refused through the files layer, as a full disk refuses them, for the copies named; counts
// the tries the store makes on the file copy (the preference copy is tried with it). Allowed again
// when it goes.
class RefusedCopies {
public:
    RefusedCopies(bool file, bool pref) {
        engine::files().setWriteFault([this, file, pref](engine::Dir, const std::string& name) {
            const bool isFile = name == Data::kFile;
            if (isFile) ++tries;
            if (!refusing) return 0;
            return (isFile && file) || (name == engine::Preferences::kFileName && pref) ? ENOSPC : 0;
        });
    }
    ~RefusedCopies() { engine::files().setWriteFault(nullptr); }
    bool refusing = true;
    int tries = 0;
};

int linesWith(const std::vector<std::string>& console, const std::string& part) {
    return static_cast<int>(std::count_if(console.begin(), console.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

// Runs an empty player's action (a tap on nothing) as the engine runs one.
void playerAction() { engine::Dispatch tap(engine::Dispatch::By::Player); }

// A save that does not reach both copies is not saved: it is tried again at the end of a player's
// action and, with the game at rest, every few seconds, and written once writing works, with no
// input. Its failure is told once however often it is tried, and its end once.
TEST_F(DataTest, ASaveThatFailsIsWrittenOnceWritingWorksAgain) {
    const struct {
        const char* what;
        bool file, pref;  // refused
        const char* told;
    } refusals[] = {
        {"both copies", true, true,
         "could not be written to vesk.io (No space left on device) nor to .preferences.json (No space left"},
        {"the file copy", true, false, "could not be written to vesk.io (No space left on device);"},
        {"the preference copy", false, true, "could not be written to .preferences.json (No space left"},
    };
    for (const auto& r : refusals) {
        for (const bool atRest : {true, false}) {
            const std::string what = std::string(r.what) + (atRest ? ", at rest" : ", by a player's action");
            data().set("scene", "1");
            data().set("cb", "off");
            RefusedCopies refused(r.file, r.pref);
            console.clear();
            data().set("scene", "2");  // outside a dispatch: written at once
            engine::scheduler().after(engine::appScope(), 0, [&] { data().set("cb", "on"); });
            harness->advance(1);  // at the end of a dispatch
            harness->advance(20000);
            EXPECT_GE(refused.tries, 4) << what << ": tried again while the game rests";
            EXPECT_LE(refused.tries, 2 + 20) << what << ": the loop sleeps between tries";
            EXPECT_EQ(linesWith(console, "ERROR: the saved game could not be written"), 1) << what;
            EXPECT_TRUE(consoleHas(r.told)) << what;
            EXPECT_FALSE(consoleHas("Files: ")) << what;
            EXPECT_EQ((r.file ? fileCopy() : prefCopy())["scene"], "1") << what;

            refused.refusing = false;
            if (atRest) {
                harness->advance(10000);
            } else {
                playerAction();
            }
            for (const Value& copy : {fileCopy(), prefCopy()}) {
                EXPECT_EQ(copy["scene"], "2") << what;
                EXPECT_EQ(copy["cb"], "on") << what;
            }
            EXPECT_EQ(linesWith(console, "Saving works again"), 1) << what;
            const int tries = refused.tries;
            harness->advance(60000);
            EXPECT_EQ(refused.tries, tries) << what << ": nothing is tried once it is written";
            EXPECT_EQ(linesWith(console, "ERROR: "), 1) << what;
        }
    }
    EXPECT_EQ(restart().data().get("cb"), "on");
}

// Timers that store nothing (a location's flickering lights, many a second) are no reason to try a
// refused save again: at rest it is tried every 5 s, and at the end of each player's action. A timer
// that stores a real change tries at once, with the newer save in the pending one's place.
TEST_F(DataTest, ARefusedSaveIsTriedCalmly) {
    data().set("scene", "1");
    RefusedCopies refused(true, true);
    data().set("scene", "2");
    ASSERT_EQ(refused.tries, 1);
    int flickers = 0;
    engine::scheduler().after(
        engine::appScope(), 16, [&flickers] { ++flickers; }, 0);
    engine::scheduler().after(
        engine::appScope(), 300, [this] { data().set("scene", "2"); }, 0);  // no change
    harness->advance(10000);
    EXPECT_GT(flickers, 500);
    EXPECT_LE(refused.tries, 3) << "at rest: every 5 s";
    EXPECT_GE(refused.tries, 2) << "at rest: every 5 s";

    const int before = refused.tries;
    playerAction();
    EXPECT_EQ(refused.tries, before + 1) << "a player's action tries it";
    engine::scheduler().after(engine::appScope(), 0, [this] { data().set("cb", "on"); });
    harness->advance(1);
    EXPECT_EQ(refused.tries, before + 2) << "a newer save is tried at once";

    refused.refusing = false;
    harness->advance(5000);
    for (const Value& copy : {fileCopy(), prefCopy()}) {
        EXPECT_EQ(copy["scene"], "2");
        EXPECT_EQ(copy["cb"], "on");
    }
    EXPECT_EQ(restart().data().get("cb"), "on");
}

// What is tried again is the save that failed: a batch opened after it (a puzzle that plays with
// autosave off) stays in memory, as it would have with writing working.
TEST_F(DataTest, ATryAgainWritesTheSaveThatFailedNotAnOpenBatch) {
    data().set("scene", "1");
    RefusedCopies refused(true, true);
    data().set("scene", "2");
    engine::scheduler().after(engine::appScope(), 0, [&] {
        data().disableAutosave();
        data().set("gear1pos", "14");
    });
    harness->advance(1);
    refused.refusing = false;
    harness->advance(10000);
    for (const Value& copy : {fileCopy(), prefCopy()}) {
        EXPECT_EQ(copy["scene"], "2");
        EXPECT_FALSE(copy.contains("gear1pos"));
    }
    data().enableAutosave();
}

TEST_F(DataTest, IncrementAndDecrement) {
    struct Case {
        Value before;
        double amount;
        bool ok;
        Value after;
    };
    const Case cases[] = {
        {"3", 1, true, 4},
        {3, 2, true, 5},
        {nullptr, 1, true, 1},
        {"2.5", 1, true, 3.5},
        {" 7 ", -2, true, 5},
        {"open", 1, false, "open"},
        {"", 1, false, ""},
        {"nan", 1, false, "nan"},
        {true, 1, false, true},
    };
    for (const auto& c : cases) {
        data().set("k", c.before);
        EXPECT_EQ(data().increment("k", c.amount), c.ok) << c.before;
        EXPECT_EQ(data().get("k"), c.after) << c.before;
        EXPECT_EQ(kindOf(data().get("k")), kindOf(c.after)) << c.before;
    }
    data().set("k", "10");
    EXPECT_TRUE(data().decrement("k"));
    EXPECT_EQ(data().get("k"), 9);
    EXPECT_EQ(restart().data().get("k"), 9) << "increment saves like set";
}

TEST_F(DataTest, ComparisonsAndConditionalSets) {
    data().set("seven", "7");
    EXPECT_TRUE(data().isHigher("seven", 9));
    EXPECT_FALSE(data().isLower("seven", 9));
    EXPECT_TRUE(data().isLower("seven", 5));
    EXPECT_FALSE(data().isHigher("absent", 9));
    EXPECT_FALSE(data().isLower("absent", 9));

    EXPECT_TRUE(data().setIfHigher("absent", 3));
    EXPECT_EQ(data().get("absent"), 3);
    EXPECT_FALSE(data().setIfHigher("seven", 5));
    EXPECT_TRUE(data().setIfHigher("seven", 8));
    EXPECT_EQ(data().get("seven"), 8);
    EXPECT_TRUE(data().setIfLower("seven", 2));
    EXPECT_FALSE(data().setIfLower("seven", 2));

    EXPECT_TRUE(data().setIfNew("fresh", "a"));
    EXPECT_FALSE(data().setIfNew("fresh", "b"));
    EXPECT_EQ(data().get("fresh"), "a");
}

TEST_F(DataTest, TextAndNumberConveniences) {
    data().set("n", 50);
    data().set("f", 4.0);
    data().set("t", "50");
    data().set("word", "open");
    EXPECT_EQ(data().text("n"), "50");
    EXPECT_EQ(data().text("f"), "4");
    EXPECT_EQ(data().text("t"), "50");
    EXPECT_EQ(data().text("absent"), std::nullopt);
    EXPECT_EQ(data().number("t"), 50);
    EXPECT_EQ(data().number("word", -1), -1);
    EXPECT_TRUE(data().isNumber("t"));
    EXPECT_FALSE(data().isNumber("word"));
}

TEST_F(DataTest, NullRemovesAndSavesAtOnceButDeleteDoesNotSave) {
    data().set("a", "1");
    data().set("b", "2");
    data().set("a", nullptr);
    EXPECT_FALSE(data().isSet("a"));
    EXPECT_FALSE(fileCopy().contains("a"));

    data().remove("b");
    EXPECT_FALSE(data().isSet("b"));
    EXPECT_TRUE(fileCopy().contains("b"));
}

TEST_F(DataTest, ChangesThroughTheLiveTableAreSavedOnlyByTheNextSave) {
    data().contents()["direct"] = "x";
    EXPECT_EQ(data().get("direct"), "x");
    EXPECT_FALSE(fileCopy().contains("direct"));
    data().save();
    EXPECT_EQ(fileCopy()["direct"], "x");
}

TEST_F(DataTest, WipeEmptiesAndSavesWhileAutosaveIsOn) {
    data().set("a", "1");
    data().wipe();
    EXPECT_TRUE(data().contents().empty());
    EXPECT_EQ(fileCopy(), Value::object());
    EXPECT_EQ(restart().data().contents(), Value::object());
}

TEST_F(DataTest, NoSaveAfterTheStoreIsDestroyed) {
    data().set("scene", "1");
    vesk::unload();
    fs::remove(documents / Data::kFile);
    harness->suspend();  // the destroyed store no longer listens
    EXPECT_FALSE(fs::exists(documents / Data::kFile));
}

}  // namespace
}  // namespace vesk::testing
