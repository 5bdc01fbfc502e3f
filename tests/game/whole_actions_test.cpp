// Every player action reaches storage whole: a crash right after any save leaves a game the player
// can go on with, and no dispatch of the whole route saves more than once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "playscript/script.hpp"
#include "support/files.hpp"
#include "vesk/vesk.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ONDREL2_SOURCE_DIR;
const fs::path kRoute = kSource / "tests/scripts/route_normal.play";

std::string routeText() {
    std::ifstream in(kRoute);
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

class WholeActions : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = support::makeTempDir("whole-actions");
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

}  // namespace
