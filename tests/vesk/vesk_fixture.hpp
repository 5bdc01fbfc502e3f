// A fixture for the framework tests: the headless engine on fresh documents and resources folders, the
// framework object created on demand, and a restart of the application that keeps the documents.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "vesk/vesk.hpp"

namespace vesk::testing {

namespace fs = std::filesystem;

inline fs::path makeTempDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

inline std::optional<std::string> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class FrameworkTest : public ::testing::Test {
protected:
    fs::path documents = makeTempDir("vesk-docs");
    fs::path resources = makeTempDir("vesk-res");
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;

    FrameworkTest() {
        // The shipped framework files, so that the default start-up is what the game gets.
        for (const char* name : {"vesk.ini", "vesk.cfg"}) {
            fs::copy_file(fs::path(ONDREL2_SOURCE_DIR) / "resources" / name, resources / name);
        }
        startEngine();
    }
    ~FrameworkTest() override {
        vesk::unload();
        harness.reset();
        engine::setPrintSink(nullptr);
        fs::remove_all(documents);
        fs::remove_all(resources);
    }

    void startEngine() {
        engine::EngineConfig config;
        config.assets = resources;
        config.documents = documents;
        harness.emplace(config);
        engine::preferences().reload();
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
    }

    // Quits without a suspend or exit event (whatever is not saved is lost) and launches again.
    Core& restart() {
        vesk::unload();
        harness.reset();
        startEngine();
        return vesk::core();
    }

    Data& data() { return vesk::core().data(); }

    // The saved copies as they are on disk now, decoded.
    Value fileCopy() const {
        const auto text = readFile(documents / Data::kFile);
        return text ? Data::decodeSaved(*text) : Value(nullptr);
    }
    Value prefCopy() const {
        const auto text = readFile(documents / engine::Preferences::kFileName);
        if (!text) {
            return nullptr;
        }
        const Value doc = Value::parse(*text, nullptr, false);
        if (!doc.is_object() || !doc.contains("app") || !doc["app"].contains("encodedData")) {
            return nullptr;
        }
        return Data::decodeSaved(doc["app"]["encodedData"].get<std::string>());
    }
    // Writes the copies directly, as an earlier run of the game would have left them.
    void writePrefCopy(const std::string& saved) {
        Value doc = {{"app", {{"encodedData", saved}}}};
        writeFile(documents / engine::Preferences::kFileName, doc.dump());
        engine::preferences().reload();
    }
    void writeFileCopy(const std::string& saved) { writeFile(documents / Data::kFile, saved); }

    bool consoleHas(const std::string& part) const {
        for (const auto& line : console) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace vesk::testing
