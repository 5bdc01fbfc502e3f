// The title screen's build: the first launch, a finished game, the new game, the save repair, the
// Android film copies and what the build reads from the store.
#include <sys/inotify.h>
#include <unistd.h>

#include <set>

#include "homeview/new_game_table.hpp"
#include "homeview_fixture.hpp"

namespace homeview::testing {
namespace {

std::set<std::string> tableKeys() {
    std::set<std::string> keys;
    for (const auto& e : newGameTable()) keys.insert(e.key);
    return keys;
}

bool holdsWholeTable(const vesk::Value& copy) {
    if (!copy.is_object()) return false;
    for (const auto& e : newGameTable()) {
        if (!copy.contains(e.key)) return false;
    }
    return true;
}

// Counts the saves that reach the disk: each one renames a finished file into place as "vesk.io".
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~SaveWatch() { ::close(fd_); }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    // Saves since the last call.
    int saves() {
        alignas(inotify_event) char buffer[8192];
        int n = 0;
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && std::string(e->name) == vesk::Data::kFile) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

private:
    int fd_;
};

using Build = TitleTest;

// A kill between the first-launch settings and the new-game table used to leave "startup" on disk
// without the table, for good: both now reach the disk in one save.
TEST_F(Build, FirstLaunchReachesTheDiskInOneSave) {
    startEngine();
    data();  // loaded and saved once
    SaveWatch watch(documents);
    writeFirstLaunchIfNeeded();
    EXPECT_EQ(watch.saves(), 1);
    EXPECT_TRUE(holdsWholeTable(fileCopy()));
    EXPECT_EQ(fileCopy()["startup"], "no");
    EXPECT_TRUE(data().isAutosaveEnabled());
    writeFirstLaunchIfNeeded();  // a later launch writes nothing
    EXPECT_EQ(watch.saves(), 0);
    data().disableAutosave();
    resetGame();
    EXPECT_EQ(watch.saves(), 1);  // the whole table in one save, not one per key
}

// Saves that an earlier first launch left with the settings only: the table is written, the settings
// stay and the title screen offers a new game.
TEST_F(Build, AFirstLaunchCutShortGetsItsTableAtTheNextLaunch) {
    const vesk::Value settingsOnly = {
        {"language", "italian"}, {"soundVolume", "30"}, {"musicVolume", "50"}, {"brightness", "0"},
        {"playthroughs", "0"},   {"startup", "no"},     {"cb", "off"},         {"hasgivenreview", "no"},
    };
    writeFile(documents / vesk::Data::kFile, vesk::Data::encodeSaved(settingsOnly));
    enterTitle();
    EXPECT_TRUE(holdsWholeTable(fileCopy()));
    EXPECT_TRUE(holdsWholeTable(prefCopy()));
    EXPECT_EQ(text("language"), "italian");
    EXPECT_EQ(text("soundVolume"), "30");
    EXPECT_EQ(text("starting"), "yes");
    EXPECT_FALSE(consoleHas("local language"));  // no second first launch
    EXPECT_TRUE(shows(" Iniziare "));
    EXPECT_FALSE(shows(" Continua "));
}

// A system that names no language (the C locale, or none at all) gets English, and the console says so
// rather than ending its line after the colon.
TEST_F(Build, AFirstLaunchWithoutASystemLanguageIsInEnglish) {
    startEngine();
    engine::sys().language = "";
    enterTitle();
    EXPECT_TRUE(consoleHas("local language: none, English"));
    EXPECT_EQ(text("language"), "english");
}

TEST_F(Build, FirstLaunchWritesTheSettingsThenTheNewGameTable) {
    startEngine();
    engine::sys().language = "de";
    enterTitle();
    EXPECT_TRUE(consoleHas("local language: de"));
    const std::pair<const char*, const char*> settings[] = {
        {"language", "german"}, {"soundVolume", "50"}, {"musicVolume", "50"}, {"brightness", "0"},
        {"playthroughs", "0"},  {"startup", "no"},     {"cb", "off"},         {"hasgivenreview", "no"},
    };
    for (const auto& [key, value] : settings) {
        EXPECT_EQ(data().get(key), vesk::Value(value)) << key;  // texts, not numbers
    }
    EXPECT_EQ(tableKeys().size(), 583u);
    EXPECT_TRUE(holdsWholeTable(fileCopy()));
    EXPECT_TRUE(holdsWholeTable(prefCopy()));
    EXPECT_EQ(fileCopy()["language"], "german");
    EXPECT_TRUE(data().isAutosaveEnabled());
    // The main menu of a new game, in the system's language.
    EXPECT_TRUE(shows(" Start "));
    EXPECT_TRUE(shows(" Einstellungen "));
    EXPECT_FALSE(engine::alerts().isOpen());
    harness->advance(2000);
    EXPECT_FALSE(engine::alerts().isOpen());  // no rating prompt on a first launch
}

TEST_F(Build, SystemLanguageIsMatchedAsAWholeCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "french"},     {"ru", "russian"}, {"zh", "chinese"}, {"ja", "japanese"},   {"es", "spanish"},
        {"pt", "portuguese"}, {"it", "italian"}, {"nl", "english"}, {"de-AT", "english"}, {"", "english"},
    };
    startEngine();
    for (const auto& [code, language] : cases) {
        engine::sys().language = code;
        resetData();
        EXPECT_EQ(text("language"), language) << code;
    }
}

TEST_F(Build, FirstLaunchSettingsAreSavedAsTheyAreWritten) {
    startEngine();
    data().enableAutosave();
    resetData();
    for (const auto& saved : {fileCopy(), prefCopy()}) {
        for (const char* key : {"language", "soundVolume", "musicVolume", "brightness", "playthroughs",
                                "startup", "cb", "hasgivenreview"}) {
            EXPECT_TRUE(saved.contains(key)) << key;
        }
    }
}

TEST_F(Build, NewGameWritesTheTableSavesAndKeepsTheRest) {
    startEngine();
    data().enableAutosave();
    resetData();
    data().set("language", "italian");
    data().set("playthroughs", "3");
    data().set("vesk-extra", "kept");
    data().set("scene", "77");
    data().set("item1", "wrench_item");
    data().disableAutosave();  // as on the settings page
    resetGame();
    EXPECT_TRUE(data().isAutosaveEnabled());
    EXPECT_EQ(text("scene"), "1");
    EXPECT_EQ(text("item1"), "empty");
    EXPECT_EQ(text("portablefencedareaseen"), "no");
    EXPECT_EQ(text("language"), "italian");
    EXPECT_EQ(text("playthroughs"), "3");
    EXPECT_EQ(text("vesk-extra"), "kept");
    EXPECT_EQ(text("soundVolume"), "50");
    // Both copies hold the new table at once, as if the game were killed now.
    for (const auto& copy : {fileCopy(), prefCopy()}) {
        EXPECT_TRUE(holdsWholeTable(copy));
        EXPECT_EQ(copy["scene"], "1");
        EXPECT_EQ(copy["language"], "italian");
    }
}

TEST_F(Build, NewGameDeletesPhotosOnly) {
    startEngine();
    const char* photos[] = {"screenshot1.jpg", "screenshot20.jpg", "scribbled_note.png", "oldscreenshot.jpg"};
    const char* others[] = {"notes.txt", "screenshot.png", "scribbled.jpgx", "EndCinematic.mp4",
                            "jpgscreenshot"};
    for (const char* f : photos) writeFile(documents / f, "x");
    for (const char* f : others) writeFile(documents / f, "x");
    fs::create_directory(documents / "screenshot_album.jpg");
    resetGame();
    for (const char* f : photos) {
        EXPECT_FALSE(fs::exists(documents / f)) << f;
        EXPECT_TRUE(consoleHas(std::string(f) + " removed")) << f;
    }
    for (const char* f : others) EXPECT_TRUE(fs::exists(documents / f)) << f;
    EXPECT_TRUE(fs::is_directory(documents / "screenshot_album.jpg"));
    EXPECT_TRUE(fs::exists(documents / vesk::Data::kFile));
    // A second new game finds nothing more to delete and writes the same store.
    const auto before = data().contents();
    console.clear();
    resetGame();
    EXPECT_FALSE(consoleHas(" removed"));
    EXPECT_EQ(data().contents(), before);
}

TEST_F(Build, FinishedGameCountsThePlaythroughAndStartsANewGame) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    data().set("shouldreset", "yes");
    data().set("scene", "250");
    data().set("starting", "no");
    writeFile(documents / "screenshot4.jpg", "x");
    enterTitle();
    EXPECT_EQ(text("playthroughs"), "1");
    EXPECT_EQ(text("shouldreset"), "no");
    EXPECT_EQ(text("scene"), "1");
    EXPECT_EQ(text("starting"), "yes");
    EXPECT_EQ(fileCopy()["playthroughs"], "1");
    EXPECT_FALSE(fs::exists(documents / "screenshot4.jpg"));
    EXPECT_TRUE(shows(" Start "));
}

TEST_F(Build, MissingOrOddPlaythroughsCountAsNone) {
    for (const char* stored : {"", "many"}) {
        vesk::unload();
        startEngine();
        data().enableAutosave();
        resetData();
        if (*stored) {
            data().set("playthroughs", stored);
        } else {
            data().remove("playthroughs");
        }
        data().set("shouldreset", "yes");
        enterTitle();
        EXPECT_EQ(text("playthroughs"), "1") << stored;
    }
}

TEST_F(Build, UnknownLanguageNamesTheEnglishTitlePicture) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    data().set("language", "../../secret");
    enterTitle();
    auto root = home()->root;
    auto title = root->fields.object<engine::Image>("titlescreen");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->file, "title_english.png");
    EXPECT_TRUE(shows(" Start "));
}

TEST_F(Build, SettingsTakeEffectAtTheBuild) {
    startEngine();
    data().enableAutosave();
    resetData();
    resetGame();
    data().set("musicVolume", 100);
    data().set("brightness", "100");
    enterTitle();
    EXPECT_DOUBLE_EQ(engine::audio().getVolume(kTitleMusicChannel), 0.5);
    EXPECT_DOUBLE_EQ(engine::audio().getVolume(), 3);  // the master volume as the game asks it
    EXPECT_NEAR(home()->overlay->alpha, 0.1, 1e-12);
}

// Settings from the save outside the sliders' range 0..100 are read at the nearer end: a brightness of
// 1000 used to turn the title screen white.
TEST_F(Build, SliderSettingsOutsideTheirRangeReadAtTheNearerEnd) {
    struct Case {
        const char* stored;
        double value, veil, musicVolume;
    };
    const Case cases[] = {{"1000", 100, 0.1, 0.5}, {"-40", 0, 0, 0}, {"55", 55, 0.055, 0.275}};
    for (const auto& c : cases) {
        vesk::unload();
        startEngine();
        resetData();
        resetGame();
        data().set("brightness", c.stored);
        data().set("musicVolume", c.stored);
        enterTitle();
        EXPECT_NEAR(home()->overlay->alpha, c.veil, 1e-12) << c.stored;
        EXPECT_EQ(home()->brightnessSlider->value(), c.value) << c.stored;
        EXPECT_EQ(home()->musicSlider->value(), c.value) << c.stored;
        EXPECT_NEAR(engine::audio().getVolume(kTitleMusicChannel), c.musicVolume, 1e-12) << c.stored;
    }
}

// A finished game counts one more playthrough whatever the stored count; a count too large for a
// whole number is written in the number's own form (its conversion used to be undefined).
TEST_F(Build, AFinishedGameCountsOnFromAnyStoredCount) {
    const std::pair<const char*, const char*> cases[] = {{"41", "42"}, {"1e300", "1e+300"}, {"2.5", "3.5"}};
    for (const auto& [stored, counted] : cases) {
        vesk::unload();
        startEngine();
        resetData();
        data().set("playthroughs", stored);
        data().set("shouldreset", "yes");
        enterTitle();
        EXPECT_EQ(text("playthroughs"), counted) << stored;
    }
}

TEST_F(Build, GuardedControlsWaitForTheShowFade) {
    startEngine();
    homeview::registerScene();
    screenview::registerScene();
    engine::scenes().gotoScene("homeview");
    harness->advance(999);
    ASSERT_TRUE(tap("settingsAction"));
    harness->advance(700);
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 1);
    EXPECT_DOUBLE_EQ(home()->settingsPage->alpha, 0);
    ASSERT_TRUE(tap("settingsAction"));
    harness->advance(600);
    EXPECT_DOUBLE_EQ(home()->mainPage->alpha, 0);
    EXPECT_DOUBLE_EQ(home()->settingsPage->alpha, 1);
}

// ---- save repair ----

struct RepairCase {
    const char* name;
    const char* scene;
    const char* season;
    const char* magnet;
    const char* firewoodBox;
    std::vector<std::string> items;
    vesk::Value count;                  // stored "numberOfItems"
    std::vector<std::string> expected;  // the list afterwards
};

class Repair : public TitleTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repair, GivesBackWhatTheGameStillNeeds) {
    const RepairCase& c = GetParam();
    startEngine();
    data().enableAutosave();
    resetGame();
    data().set("scene", c.scene);
    data().set("season", c.season);
    data().set("magnet", c.magnet);
    data().set("firewood_box", c.firewoodBox);
    for (size_t i = 0; i < c.items.size(); ++i) data().set("item" + std::to_string(i + 1), c.items[i]);
    data().set("numberOfItems", c.count);
    for (int run = 1; run <= 2; ++run) {  // the second run changes nothing
        homeViewAddAttributesIfNeeded();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(text("item" + std::to_string(i + 1)), c.expected[i])
                << "run " << run << " item" << i + 1;
        }
        EXPECT_EQ(text("item" + std::to_string(c.expected.size() + 1)), "empty") << "run " << run;
        EXPECT_EQ(data().get("numberOfItems"), vesk::Value(std::to_string(c.expected.size())))
            << "run " << run;
    }
}

const std::vector<std::string> kTwo = {"wrench_item", "rag_item"};
std::vector<std::string> plus(std::vector<std::string> list, std::initializer_list<const char*> more) {
    for (const char* m : more) list.emplace_back(m);
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Repair,
    ::testing::Values(
        RepairCase{"MagnetAt160", "160", "summer", "no", "open", kTwo, "2", plus(kTwo, {"magnet_item"})},
        RepairCase{"MagnetAt174", "174", "summer", "no", "open", kTwo, "2", plus(kTwo, {"magnet_item"})},
        RepairCase{"NoMagnetAt167", "167", "summer", "no", "open", kTwo, "2", kTwo},
        RepairCase{"MagnetInsideTheRod",
                   "160",
                   "summer",
                   "no",
                   "open",
                   {"wrench_item", "fishing_rod_string_magnet_item"},
                   "2",
                   {"wrench_item", "fishing_rod_string_magnet_item"}},
        RepairCase{"NoMagnetInWinter", "160", "winter", "no", "open", kTwo, "2", kTwo},
        RepairCase{"NoMagnetOnceCombined", "160", "summer", "combine", "open", kTwo, "2", kTwo},
        RepairCase{"CrowbarAt130", "130", "winter", "no", "closed", kTwo, "2", plus(kTwo, {"crowbar_item"})},
        RepairCase{"NoCrowbarOnceTheBoxIsOpen", "130", "winter", "no", "open", kTwo, "2", kTwo},
        RepairCase{"NoCrowbarAt194", "194", "winter", "no", "closed", kTwo, "2", kTwo},
        RepairCase{"BothAt152", "152", "summer", "no", "closed", kTwo, "2",
                   plus(kTwo, {"magnet_item", "crowbar_item"})},
        RepairCase{"NothingInADream", "d2", "summer", "no", "closed", kTwo, "2", kTwo},
        RepairCase{"CountFollowsTheList",
                   "1",
                   "summer",
                   "no",
                   "closed",
                   {"a_item", "b_item", "c_item", "d_item"},
                   "3",
                   {"a_item", "b_item", "c_item", "d_item"}},
        RepairCase{"CountStoredAsANumber", "1", "summer", "no", "closed", kTwo, 2, kTwo},
        // A stale count must neither overwrite the last item nor hide the new one behind an empty slot.
        RepairCase{"LowCountOverwritesNothing", "160", "summer", "no", "open", kTwo, "1",
                   plus(kTwo, {"magnet_item"})},
        RepairCase{"HighCountHidesNothing", "160", "summer", "no", "open", kTwo, "5",
                   plus(kTwo, {"magnet_item"})}),
    [](const auto& info) { return std::string(info.param.name); });

// The list ends at the first empty slot, however long it is: a magnet appended as the 26th item is
// found by the next repair, and an item key holding "" is an empty slot like "empty".
TEST_F(Build, RepairFindsItemsPastTheTwentyFifthAndEndsTheListAtAnEmptyText) {
    startEngine();
    resetGame();
    data().set("scene", "160");
    data().set("season", "summer");
    data().set("magnet", "no");
    data().set("firewood_box", "open");
    for (int i = 1; i <= 25; ++i) data().set("item" + std::to_string(i), "thing" + std::to_string(i) + "_item");
    data().set("numberOfItems", "25");
    for (int run = 1; run <= 3; ++run) {
        homeViewAddAttributesIfNeeded();
        EXPECT_EQ(text("item26"), "magnet_item") << "run " << run;
        EXPECT_NE(text("item27"), "magnet_item") << "run " << run;
        EXPECT_EQ(text("numberOfItems"), "26") << "run " << run;
    }
    data().set("scene", "1");
    data().set("item3", "");
    homeViewAddAttributesIfNeeded();
    EXPECT_EQ(text("numberOfItems"), "2");
}

TEST_F(Build, RepairReportsAMismatchedCount) {
    startEngine();
    resetGame();
    data().set("item1", "a_item");
    data().set("numberOfItems", "0");
    homeViewAddAttributesIfNeeded();
    EXPECT_TRUE(consoleHas("ERROR: MISMATCH NUMBER OF ITEMS AND CALCULATED ITEMS!"));
}

// Every visit to the title screen runs the repair: it speaks only when it gives an item back (the
// items it looked for are named with --verbose alone).
TEST_F(Build, RepairIsQuietUnlessItGivesAnItemBack) {
    startEngine();
    resetGame();
    homeViewAddAttributesIfNeeded();
    EXPECT_FALSE(consoleHas("not in the inventory"));
    EXPECT_FALSE(consoleHas("ERROR"));
    data().set("scene", "160");
    data().set("season", "summer");
    data().set("magnet", "no");
    homeViewAddAttributesIfNeeded();
    EXPECT_TRUE(consoleHas("ERROR: MAGNET NOT FOUND, ADDING"));
    EXPECT_FALSE(consoleHas("not in the inventory"));
}

// ---- film copies ----

const char* const kFilms[][2] = {
    {"dream_seq_1.txt", "dream_seq_1.mp4"},
    {"dream_seq_2.txt", "dream_seq_2.mp4"},
    {"ondrel2_intro_cin.txt", "ondrel2_intro_cin.mp4"},
    {"EndCinematic.txt", "EndCinematic.mp4"},
};

bool anyPartial(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".partial") != std::string::npos) return true;
    }
    return false;
}

TEST_F(Build, AndroidCopiesTheFilmsWithoutOverwriting) {
    for (const auto& f : kFilms) writeFile(assets / f[0], std::string("film ") + f[0]);
    fs::remove(assets / "ondrel2_intro_cin.txt");           // a missing source is skipped
    writeFile(documents / "dream_seq_2.mp4", "earlier copy");  // an existing copy is kept
    startEngine();
    engine::sys().platform = "android";
    enterTitle();
    EXPECT_EQ(readFile(documents / "dream_seq_1.mp4"), "film dream_seq_1.txt");
    EXPECT_EQ(readFile(documents / "dream_seq_2.mp4"), "earlier copy");
    EXPECT_FALSE(fs::exists(documents / "ondrel2_intro_cin.mp4"));
    EXPECT_EQ(readFile(documents / "EndCinematic.mp4"), "film EndCinematic.txt");
    EXPECT_TRUE(consoleHas("ERROR: source file not found"));
    EXPECT_TRUE(consoleHas("ERROR: file exists in path"));
    EXPECT_FALSE(anyPartial(documents));
    EXPECT_TRUE(shows(" Privacy policy "));
}

TEST_F(Build, DesktopCopiesNothing) {
    for (const auto& f : kFilms) writeFile(assets / f[0], "film");
    enterTitle();
    for (const auto& f : kFilms) EXPECT_FALSE(fs::exists(documents / f[1])) << f[1];
    EXPECT_FALSE(shows(" Privacy policy "));
    EXPECT_TRUE(shows(" Now available! "));
}

TEST_F(Build, CopyFileOutcomes) {
    startEngine();
    writeFile(assets / "film.txt", std::string(200000, 'f'));
    using engine::Dir;
    EXPECT_EQ(copyFile("absent.txt", Dir::Resources, "a.mp4", Dir::Documents, false),
              CopyOutcome::SourceMissing);
    EXPECT_FALSE(fs::exists(documents / "a.mp4"));
    EXPECT_EQ(copyFile("film.txt", Dir::Resources, "film.mp4", Dir::Documents, false), CopyOutcome::Copied);
    EXPECT_EQ(fs::file_size(documents / "film.mp4"), 200000u);
    writeFile(documents / "film.mp4", "changed");
    EXPECT_EQ(copyFile("film.txt", Dir::Resources, "film.mp4", Dir::Documents, false),
              CopyOutcome::DestinationKept);
    EXPECT_EQ(readFile(documents / "film.mp4"), "changed");
    EXPECT_EQ(copyFile("film.txt", Dir::Resources, "film.mp4", Dir::Documents, true), CopyOutcome::Copied);
    EXPECT_EQ(fs::file_size(documents / "film.mp4"), 200000u);
    // A destination that cannot be replaced fails cleanly: no partial file is left beside it.
    fs::create_directories(documents / "blocked.mp4" / "inside");
    EXPECT_EQ(copyFile("film.txt", Dir::Resources, "blocked.mp4", Dir::Documents, false),
              CopyOutcome::IoError);
    EXPECT_TRUE(fs::is_directory(documents / "blocked.mp4"));
    EXPECT_FALSE(anyPartial(documents));
    // Names never leave their folder.
    EXPECT_EQ(copyFile("film.txt", Dir::Resources, "../escaped.mp4", Dir::Documents, true),
              CopyOutcome::IoError);
    EXPECT_FALSE(fs::exists(documents.parent_path() / "escaped.mp4"));
}

}  // namespace
}  // namespace homeview::testing
