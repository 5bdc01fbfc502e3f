// The base of the fixtures that run the headless engine with the framework: fresh documents and asset
// folders (the shipped framework files copied in), the harness, the console captured, and at the end the
// framework unloaded, the engine stopped and the folders removed.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "support/files.hpp"
#include "vesk/vesk.hpp"

namespace support {

class HeadlessTest : public ::testing::Test {
private:
    std::filesystem::path root_;

protected:
    std::filesystem::path documents;
    std::filesystem::path assets;
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;

    // Both folders lie inside one fresh folder "<stem>-…", so a name that escapes either of them
    // still lands in something the test removes.
    explicit HeadlessTest(const std::string& stem)
        : root_(makeTempDir(stem)), documents(root_ / "documents"), assets(root_ / "assets") {
        std::filesystem::create_directories(documents);
        std::filesystem::create_directories(assets);
        for (const char* name : {"vesk.ini", "vesk.cfg"}) {
            std::filesystem::copy_file(std::filesystem::path(ONDREL2_SOURCE_DIR) / "resources" / name,
                                       assets / name);
        }
    }
    ~HeadlessTest() override {
        stopEngine();
        engine::setPrintSink(nullptr);
        std::filesystem::remove_all(root_);
    }

    // The two folders; everything else as the engine's defaults.
    engine::EngineConfig folders() const {
        engine::EngineConfig config;
        config.assets = assets;
        config.documents = documents;
        return config;
    }
    // The engine on that config, its preferences read afresh and its console lines kept.
    void startEngine(const engine::EngineConfig& config) {
        harness.emplace(config);
        engine::preferences().reload();
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
    }
    // Quits without a suspend or exit event: the framework goes, then the engine.
    void stopEngine() {
        vesk::unload();
        harness.reset();
    }

    // A file in the asset folder (the headless backend mostly asks only whether it is there).
    void addAsset(const std::string& name, const std::string& text = "") {
        std::filesystem::create_directories((assets / name).parent_path());
        std::ofstream(assets / name) << text;
    }

    vesk::Data& data() { return vesk::core().data(); }
    // The stored value of a key as text, "<unset>" when absent.
    std::string text(const std::string& key) { return data().text(key).value_or("<unset>"); }

    // The saved copies as they are on disk now, decoded (null when absent or unreadable).
    vesk::Value fileCopy() const {
        const auto text = readFile(documents / vesk::Data::kFile);
        return text ? vesk::Data::decodeSaved(*text) : vesk::Value(nullptr);
    }
    vesk::Value prefCopy() const {
        const auto text = readFile(documents / engine::Preferences::kFileName);
        if (!text) return nullptr;
        const auto doc = vesk::Value::parse(*text, nullptr, false);
        if (!doc.is_object() || !doc.contains("app") || !doc["app"].contains("encodedData")) return nullptr;
        return vesk::Data::decodeSaved(doc["app"]["encodedData"].get<std::string>());
    }

    std::vector<std::string> consoleLinesWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& line : console) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    bool consoleHas(const std::string& part) const { return !consoleLinesWith(part).empty(); }
};

}  // namespace support
