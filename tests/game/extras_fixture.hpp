// A fixture for the in-game screen's extras (recap, films, music, hint viewer, camera host, credits): the
// headless engine with placeholder art, an asset folder where each test puts the films and sounds it
// needs as empty files, and a fresh game state.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "homeview/new_game_table.hpp"
#include "screenview/frame/screenview.hpp"
#include "vesk/vesk.hpp"

namespace extras {

namespace fs = std::filesystem;
namespace sv = screenview;

inline fs::path makeTempDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

class ExtrasTest : public ::testing::Test {
protected:
    fs::path documents = makeTempDir("extras-docs");
    fs::path assets = makeTempDir("extras-assets");
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;

    ExtrasTest() {
        for (const char* name : {"vesk.ini", "vesk.cfg"}) {
            fs::copy_file(fs::path(ONDREL2_SOURCE_DIR) / "resources" / name, assets / name);
        }
    }
    ~ExtrasTest() override {
        if (harness) leave();
        vesk::unload();
        harness.reset();
        engine::setPrintSink(nullptr);
        fs::remove_all(documents);
        fs::remove_all(assets);
    }

    // An empty file in the asset folder (the headless backend only asks whether it is there).
    void addAsset(const std::string& name) {
        fs::create_directories((assets / name).parent_path());
        std::ofstream(assets / name) << "";
    }
    void addMusic() {
        for (const char* t :
             {"AtonalAmbience1", "TonalAmbience1", "TonalAmbience2", "TonalAmbience3", "TonalAmbience4"}) {
            addAsset(std::string("music/") + t + ".mp3");
        }
    }

    // The engine with a fresh game state in location 1 ("starting" as given).
    void start(const std::string& starting = "no", std::uint64_t seed = 1) {
        engine::EngineConfig config;
        config.assets = assets;
        config.documents = documents;
        config.placeholderArt = true;
        config.seed = seed;
        harness.emplace(config);
        engine::preferences().reload();
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
        auto& data = vesk::core().data();
        data.disableAutosave();
        for (const auto& e : homeview::newGameTable()) data.contents()[e.key] = e.value;
        for (auto [k, v] : {std::pair{"soundVolume", "75"},
                            {"musicVolume", "50"},
                            {"language", "english"},
                            {"playthroughs", "0"}}) {
            data.contents()[k] = v;
        }
        data.contents()["starting"] = starting;
        sv::registerScene();
    }

    void set(const std::string& key, const std::string& value) {
        vesk::core().data().contents()[key] = value;
    }
    void enter() { engine::scenes().gotoScene(sv::kSceneName); }
    void leave() { engine::scenes().removeScene(sv::kSceneName); }
    void advance(double ms) { harness->advance(ms); }
    void tapCentreOf(const engine::ObjectRef& o) {
        ASSERT_TRUE(o);
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }

    // The files started on a channel, in order.
    std::vector<std::string> startsOn(int channel) const {
        std::vector<std::string> files;
        for (const auto& c : harness->audioCallsOf("start")) {
            if (c.channel == channel) files.push_back(c.file);
        }
        return files;
    }
    // What the documents copy of the saved state holds for a key ("" when absent).
    std::string savedValue(const std::string& key) const {
        std::ifstream in(documents / vesk::Data::kFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto table = vesk::Data::decodeSaved(text.str());
        return table.contains(key) && table[key].is_string() ? table[key].get<std::string>() : "";
    }
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace extras
