// The framework object: its systems and their order, "vesk.ini" and the registry of optional systems,
// pause and resume, and the configuration and system-information systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/engine.hpp"

#include "vesk/systems/config.hpp"
#include "vesk/systems/system.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/vesk_fixture.hpp"

namespace vesk::testing {
namespace {

// Records what it could see of the framework object at each step of the contract.
struct ProbeLog {
    // The initial values are the opposite of what the tests expect, so a probe that was never
    // created or never reached postInit fails the checks.
    bool loadedInConstructor = true;
    bool loadedInPostInit = false;
    bool dataLoadedBeforePostInit = false;
    int postInits = 0;
    int pauses = 0;
    int resumes = 0;
};
// Global because the framework creates the probe itself from a factory, so a test has no instance
// of its own to read from.
ProbeLog probeLog;

// An optional system that does nothing but report. Its constructor and postInit mark two separate
// phases: systems are constructed while the framework is not yet loaded, and postInit runs once it
// is, with the saved data available.
class Probe : public System {
public:
    Probe() : System("probe") { probeLog.loadedInConstructor = isLoaded(); }
    void postInit() override {
        probeLog.loadedInPostInit = isLoaded();
        // "scene" comes from the saved data that a test wrote beforehand, so finding it proves
        // that the store was read before this step.
        probeLog.dataLoadedBeforePostInit = core().data().isSet("scene");
        ++probeLog.postInits;
    }
    void onPause() override { ++probeLog.pauses; }
    void onResume() override { ++probeLog.resumes; }
};

class CoreTest : public FrameworkTest {
protected:
    // The log is reset because it outlives each test. Registering only makes the name known; a
    // probe is created when vesk.ini names it.
    CoreTest() {
        probeLog = {};
        registerSystem("probe", [] { return std::make_unique<Probe>(); });
    }
    // Calling core() loads the framework if it is not loaded yet, so names() also serves as the
    // trigger for reading the ini.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& s : core().systems()) {
            out.push_back(s->name());
        }
        return out;
    }
};

TEST_F(CoreTest, TheShippedIniCreatesOnlyTheThreeFixedSystemsInOrder) {
    // Nothing is loaded until the first use; the names() call on the next line starts it.
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(names(), (std::vector<std::string>{"utils", "data", "system"}));
    EXPECT_EQ(core().find("config"), nullptr);
    EXPECT_EQ(core().find("data"), &core().data());
    const auto& calls = harness->nativeCalls();
    // The log also holds other native calls, so the pair is searched for and not expected at a
    // fixed place.
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::make_pair(std::string("statusBar"), std::string("hidden"))),
              calls.end());
    // The data store has loaded and saved once before the caller goes on.
    EXPECT_TRUE(fs::exists(documents / Data::kFile));
}

TEST_F(CoreTest, AMissingOrBrokenIniGivesTheFixedSystems) {
    // In order: an empty file, broken JSON, an array where an object is needed, an object without
    // "systems", and "systems" as an array. The last one names the probe, yet must not create it.
    for (const char* ini : {"", "{not json", "[]", "{\"other\": 1}", "{\"systems\": [\"probe\"]}"}) {
        // The ini is read at load, so the framework has to be unloaded before each new text can
        // take effect.
        vesk::unload();
        writeFile(assets / "vesk.ini", ini);
        EXPECT_EQ(names(), (std::vector<std::string>{"utils", "data", "system"})) << ini;
    }
    vesk::unload();
    fs::remove(assets / "vesk.ini");
    EXPECT_EQ(names().size(), 3u);
}

TEST_F(CoreTest, IniNamesOptionalSystemsThatFollowTheFixedOnes) {
    // Being named is what counts, not the value, so true and {} both work. "nosuch" is not
    // registered and just gives a warning. "data" is already a fixed system and is not made again,
    // which leaves 3 + 2 = 5 systems.
    writeFile(assets / "vesk.ini", R"({"systems": {"probe": true, "config": {}, "nosuch": 1, "data": 1}})");
    writePrefCopy(Data::encodeSaved({{"scene", "4"}}));
    const auto got = names();
    ASSERT_EQ(got.size(), 5u);
    // Just the fixed part is compared in order; the test leaves the order of the optional systems
    // open.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 3),
              (std::vector<std::string>{"utils", "data", "system"}));
    EXPECT_NE(core().find("probe"), nullptr);
    EXPECT_NE(dynamic_cast<Config*>(core().find("config")), nullptr);
    EXPECT_EQ(core().find("nosuch"), nullptr);
    EXPECT_TRUE(consoleHas("WARNING: "));

    EXPECT_FALSE(probeLog.loadedInConstructor);
    EXPECT_TRUE(probeLog.loadedInPostInit);
    EXPECT_TRUE(probeLog.dataLoadedBeforePostInit);
    core();  // a second load creates nothing and runs no postInit again
    EXPECT_EQ(probeLog.postInits, 1);
}

TEST_F(CoreTest, PauseAndResumeReachEverySystem) {
    // The value 0 still enables the probe, since the name alone decides.
    writeFile(assets / "vesk.ini", R"({"systems": {"probe": 0}})");
    EXPECT_FALSE(core().isPaused());
    core().togglePause();
    EXPECT_TRUE(core().isPaused());
    EXPECT_EQ(probeLog.pauses, 1);
    core().togglePause();
    EXPECT_FALSE(core().isPaused());
    EXPECT_EQ(probeLog.resumes, 1);
}

TEST_F(CoreTest, ConfigurationGetSetHasReset) {
    writeFile(assets / "vesk.ini", R"({"systems": {"config": 0}})");
    // The file needs to be in place before core() on the next line creates the config system.
    writeFile(assets / "vesk.cfg", R"({"otherGames": {"none": "https://example.org/games"}, "level": 3})");
    auto& config = *dynamic_cast<Config*>(core().find("config"));
    EXPECT_EQ(config.get("level"), 3);
    EXPECT_TRUE(config.has("otherGames", std::string("none")));
    EXPECT_FALSE(config.has("otherGames", std::string("apple")));

    // set changes what exists and creates nothing: an unknown key, an unknown member and a sub-key
    // of the number 3 are each refused with false.
    EXPECT_FALSE(config.set("missing", 1));
    EXPECT_FALSE(config.has("missing"));
    EXPECT_FALSE(config.set("otherGames", "apple", "x")) << "set never adds a member";
    EXPECT_FALSE(config.set("level", "sub", 4)) << "a sub-key of a value that is no table";
    EXPECT_TRUE(config.set("level", 4));
    EXPECT_TRUE(config.set("otherGames", "none", "https://example.org/other"));
    EXPECT_EQ(config.get("otherGames", std::string("none")), "https://example.org/other");

    // reset goes back to the values of vesk.cfg, so the level is 3 again and the changed link is
    // undone.
    config.reset();
    EXPECT_EQ(config.get("level"), 3);
    EXPECT_EQ(config.get("otherGames", std::string("none")), "https://example.org/games");

    // The link opened is the one under "none", which is also what getTargetStore() gives on the
    // desktop. It is the restored address and not the one set above.
    core().system().showOtherGames();
    EXPECT_EQ(harness->openedURLs(), (std::vector<std::string>{"https://example.org/games"}));
}

TEST_F(CoreTest, TheShippedConfigurationDecodes) {
    writeFile(assets / "vesk.ini", R"({"systems": {"config": 0}})");
    auto& config = *dynamic_cast<Config*>(core().find("config"));
    EXPECT_TRUE(config.has("otherGames"));
    core().system().showOtherGames();
    // The shipped configuration has the "otherGames" entry, but nothing in it leads to a link
    // being opened here.
    EXPECT_TRUE(harness->openedURLs().empty());
}

TEST_F(CoreTest, SystemInformationOnTheDesktop) {
    SystemInfo& sys = core().system();
    EXPECT_EQ(sys.getPlatform(), "linux");
    EXPECT_TRUE(sys.isLinux());
    EXPECT_TRUE(sys.isDesktop());
    EXPECT_FALSE(sys.isMobile());
    EXPECT_FALSE(sys.isKindle());
    EXPECT_FALSE(sys.isTV());
    EXPECT_EQ(sys.getVersion(), "1.1.5");
    EXPECT_EQ(sys.getTargetStore(), "none");
    EXPECT_EQ(engine::sys().appName, "Corvane: Ondrel 2");
    EXPECT_EQ(engine::sys().mode, "release");
    EXPECT_EQ(engine::sys().build, "2024.3709");
    EXPECT_EQ(engine::sys().engineBuild, "2024.3709");

    EXPECT_EQ(sys.getStoreLink(), std::nullopt);
    // Store names are matched without regard to case: registered as "NONE", found as "none". As
    // the target store is "none", the same entry also becomes the store link.
    sys.registerAppID("NONE", "https://example.org/store");
    EXPECT_EQ(sys.getAppID("none"), "https://example.org/store");
    EXPECT_EQ(sys.getStoreLink(), "https://example.org/store");
    sys.showAppStore();
    EXPECT_EQ(harness->openedURLs(), (std::vector<std::string>{"https://example.org/store"}));

    // engine::sys() is shared state, so the model and environment are kept here and put back at
    // the end.
    const auto model = engine::sys().model;
    const auto environment = engine::sys().environment;
    engine::sys().model = "KFTT";
    EXPECT_TRUE(sys.isKindle());
    // The same model no longer counts as a Kindle in the simulator, so the model alone does not
    // decide.
    engine::sys().environment = "simulator";
    EXPECT_FALSE(sys.isKindle());
    engine::sys().model = model;
    engine::sys().environment = environment;
}

// Worked by hand: an entry moves back only past keys more than 1 above its own.
TEST(InsertionSort, KeysWithinOneKeepTheirOrder) {
    using Entries = std::vector<SortEntry<char>>;
    // The first case step by step: b and c pass a, giving b c a. Then d goes last, and e stays
    // behind it because 10 is only 0.5 above 9.5. Finally f passes them all, as even 3 is more
    // than 1 above its key.
    const std::pair<Entries, std::string> cases[] = {
        {{{5, 'a'}, {3, 'b'}, {3.5, 'c'}, {10, 'd'}, {9.5, 'e'}, {1, 'f'}}, "fbcade"},
        {{{2, 'a'}, {1.5, 'b'}, {0.8, 'c'}}, "abc"},  // c stops behind b, though a is 1.2 above it
        {{{2, 'a'}, {1, 'b'}, {2, 'c'}}, "abc"},
        {{{3, 'a'}, {1.9, 'b'}}, "ba"},
        {{}, ""},
    };
    for (auto [entries, expected] : cases) {
        std::string order;
        for (const auto& e : insertionSort(entries)) order += e.second;
        EXPECT_EQ(order, expected);
    }
}

TEST_F(CoreTest, DepthSortPutsTheLowestEdgeOnTop) {
    auto group = engine::newGroup();
    const struct {
        const char* id;
        double y, height;
    } children[] = {{"tree", 300, 100}, {"rock", 200, 40}, {"bush", 350.5, 0}, {"cart", 100, 50}};
    for (const auto& c : children) {
        // A rectangle's y is its centre, so its lower edge is y + height / 2; for the tree that is
        // 300 + 50 = 350. This edge is the sort key.
        auto r = engine::newRect(group, 0, c.y, 10, c.height);
        r->id = c.id;
    }
    Core::zSortGroup(group);
    std::string order;
    for (const auto& child : group->children()) order += child->id + " ";
    EXPECT_EQ(order, "cart rock tree bush ");  // keys 125, 220, 350, 350.5: tree and bush keep theirs
}

TEST_F(CoreTest, AScreenCaptureIsSavedUnderTheTimeAndRemovedSoonAfter) {
    // Puts something visible on the stage for the capture to take.
    engine::newRect(nullptr, 400, 250, 800, 500)->fill = {1, 0, 0, 1};
    SystemInfo& sys = core().system();
    auto capture = sys.captureScreen();
    ASSERT_TRUE(capture);
    EXPECT_FALSE(capture->isVisible);
    EXPECT_DOUBLE_EQ(capture->x, engine::stage().contentWidth() / 2);
    EXPECT_DOUBLE_EQ(capture->y, engine::stage().contentHeight() / 2);
    // The file is named after the wall clock in whole seconds; the .75 is cut off and not rounded
    // up.
    engine::wallClock().set(1700000000.75);
    const auto saved = sys.saveCapture(capture, engine::Dir::Documents);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->file, "1700000000.jpg");
    EXPECT_EQ(saved->dir, engine::Dir::Documents);
    EXPECT_TRUE(std::filesystem::file_size(documents / "1700000000.jpg") > 0);
    EXPECT_FALSE(capture->isVisible);
    // Saving does not remove the capture at once. It stays for 250 ms of engine time, and the
    // steps of 249 and 1 pin that limit.
    harness->advance(249);
    EXPECT_FALSE(capture->isRemoved());
    harness->advance(1);
    EXPECT_TRUE(capture->isRemoved());
    EXPECT_FALSE(sys.saveCapture(capture));  // gone: nothing more to save
}

}  // namespace
}  // namespace vesk::testing
