// The in-game screen on the headless engine for navigation tests: a new game's state, every sound of
// the bank present (so played effects show in the audio record), placeholder art, and helpers to
// stand at a place, read the main label and find played effects.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_controller.hpp"
#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "homeview/homeview.hpp"
#include "homeview/new_game_table.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/navigation/navigation.hpp"
#include "vesk/vesk.hpp"

namespace navtest {

namespace fs = std::filesystem;
namespace sv = screenview;
namespace nav = screenview::nav;

inline fs::path makeTempDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

class NavTest : public ::testing::Test {
public:
    fs::path documents = makeTempDir("nav-docs");
    fs::path assets = makeTempDir("nav-assets");
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;

    NavTest() {
        for (const char* name : {"vesk.ini", "vesk.cfg"}) {
            fs::copy_file(fs::path(ONDREL2_SOURCE_DIR) / "resources" / name, assets / name);
        }
        for (const auto& e : audio::soundTable()) {
            const fs::path file = assets / std::string(e.file);
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
        engine::EngineConfig config;
        config.assets = assets;
        config.documents = documents;
        config.placeholderArt = true;
        harness.emplace(config);
        engine::preferences().reload();
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
        auto& data = vesk::core().data();
        data.disableAutosave();
        for (const auto& e : homeview::newGameTable()) data.contents()[e.key] = e.value;
        for (auto [k, v] : {std::pair{"starting", "no"},
                            {"soundVolume", "75"},
                            {"musicVolume", "50"},
                            {"language", "english"},
                            {"playthroughs", "1"},
                            {"startup", "no"}}) {
            data.contents()[k] = v;
        }
        sv::registerScene();
        homeview::registerScene();
    }
    ~NavTest() override {
        engine::scenes().removeScene(sv::kSceneName);
        engine::scenes().removeScene("homeview");
        vesk::unload();
        harness.reset();
        engine::setPrintSink(nullptr);
        fs::remove_all(documents);
        fs::remove_all(assets);
    }

    void set(const std::string& key, const std::string& value) {
        vesk::core().data().contents()[key] = value;
    }
    static std::string get(const std::string& key) { return sv::state(key); }
    void advance(double ms) { harness->advance(ms); }

    // Enters the in-game screen at that place and waits out the start-up curtain.
    void enter(const std::string& scene) {
        set("scene", scene);
        engine::scenes().gotoScene(sv::kSceneName);
        advance(2000);
        ASSERT_FALSE(sv::screen().busy);
    }
    // Stands at a place without building it (for moves whose loaders are not needed).
    void standAt(const std::string& scene) { sv::setState("scene", scene); }
    // Lets a location change finish.
    void settle() { advance(sv::kCrossfadeMs + 50); }

    static std::string mainText() {
        const auto& bar = sv::screen().mainLabel;
        return bar.line->text() + "|" + bar.smallLine->text();
    }
    static bool says(const sv::Line& line) { return mainText().find(line.text.en) != std::string::npos; }
    static void quiet() { sv::resetLabel(""); }

    // Effects started since the record was last cleared, by bank name.
    bool played(const std::string& name) const {
        const std::string file = audio::soundFileFor(name);
        for (const auto& c : harness->audioCallsOf("start")) {
            if (!file.empty() && c.file.size() >= file.size() &&
                c.file.compare(c.file.size() - file.size(), file.size(), file) == 0) {
                return true;
            }
        }
        return false;
    }
    void clearAudio() { harness->audioCalls.clear(); }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // An item in the bar, selected and in use as the drop dispatch has it.
    static void holdItem(const std::string& item) {
        sv::inventory().takeItemNoLabel(item + "_key", "taken", item);
        useItem(item);
    }
    static void useItem(const std::string& item) {
        sv::inventory().setSelectedItem("1");
        sv::screen().selectedItemName = item + ".png";
        sv::screen().itemUse = true;
    }
    static void dropItem() { sv::screen().itemUse = false; }
    static bool holds(const std::string& item) {
        for (int k = 1; k <= 20; ++k) {
            if (sv::state("item" + std::to_string(k)) == item) return true;
        }
        return false;
    }
};

}  // namespace navtest
