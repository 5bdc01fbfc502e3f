// A fixture for the title screen tests: the headless engine with placeholder art on fresh documents
// and resources folders, the console captured, and taps on controls found by their handler's name.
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
#include "homeview/homeview.hpp"
#include "homeview/title.hpp"
#include "vesk/vesk.hpp"

namespace homeview::testing {

namespace fs = std::filesystem;

inline fs::path makeTempDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

inline std::optional<std::string> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class TitleTest : public ::testing::Test {
protected:
    fs::path documents = makeTempDir("home-docs");
    fs::path resources = makeTempDir("home-res");
    std::optional<engine::headless::Harness> harness;
    std::vector<std::string> console;

    TitleTest() {
        for (const char* name : {"vesk.ini", "vesk.cfg"}) {
            fs::copy_file(fs::path(ONDREL2_SOURCE_DIR) / "resources" / name, resources / name);
        }
    }
    ~TitleTest() override {
        vesk::unload();
        harness.reset();
        engine::setPrintSink(nullptr);
        fs::remove_all(documents);
        fs::remove_all(resources);
    }

    // The engine on a screen of the given pixel size; the framework is not loaded yet.
    void startEngine(int pixelWidth = 1280, int pixelHeight = 800) {
        engine::EngineConfig config;
        config.assets = resources;
        config.documents = documents;
        config.placeholderArt = true;
        config.pixelWidth = pixelWidth;
        config.pixelHeight = pixelHeight;
        harness.emplace(config);
        auto& sys = engine::sys();  // what earlier tests changed of the device
        sys.platform = "linux";
        sys.manufacturer = "unknown";
        sys.platformVersion.clear();
        sys.language = "en";
        sys.launchUrls = false;
        engine::preferences().reload();
        engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
    }

    // Goes to the title screen as the splash does and waits for its show fade (the guard clears).
    void enterTitle() {
        if (!harness) startEngine();
        homeview::registerScene();
        homeview::registerPlaceholderScreen();
        engine::scenes().gotoScene("homeview");
        harness->advance(1000);
    }

    vesk::Data& data() { return vesk::core().data(); }
    std::string text(const std::string& key) { return data().text(key).value_or("<unset>"); }

    // The first control that takes events with the named handler, or nullptr.
    engine::ObjectRef control(const std::string& handler) const {
        const auto found = engine::stage().findByHandler(handler);
        return found.empty() ? nullptr : found.front();
    }
    // Taps the middle of the named control; false when no such control takes taps now.
    bool tap(const std::string& handler) {
        const auto o = control(handler);
        if (!o) return false;
        const auto b = o->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        return true;
    }
    // Drags a slider's handle to `value` (0..100) and lifts the finger.
    void dragSlider(const std::string& handler, double value) {
        const auto o = control(handler);
        ASSERT_TRUE(o) << handler;
        const auto b = o->contentBounds();
        const double y = (b.yMin + b.yMax) / 2;
        harness->drag({b.xMin + 1, y}, {b.xMin + b.width() * value / 100, y});
    }

    bool consoleHas(const std::string& part) const {
        for (const auto& line : console) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Every text shown on the stage now (groups at alpha 0 excluded).
    static void collectTexts(const engine::ObjectRef& o, std::vector<std::string>& out) {
        if (!o->isVisible || o->alpha <= 0) return;
        if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) out.push_back(t->text());
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
            for (const auto& c : g->children()) collectTexts(c, out);
        }
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> out;
        collectTexts(engine::stage().root(), out);
        return out;
    }
    bool shows(const std::string& text) const {
        const auto all = shownTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // The saved copies on disk now, decoded.
    vesk::Value fileCopy() const {
        const auto t = readFile(documents / vesk::Data::kFile);
        return t ? vesk::Data::decodeSaved(*t) : vesk::Value(nullptr);
    }
    vesk::Value prefCopy() const {
        const auto t = readFile(documents / engine::Preferences::kFileName);
        if (!t) return nullptr;
        const auto doc = vesk::Value::parse(*t, nullptr, false);
        if (!doc.is_object() || !doc.contains("app") || !doc["app"].contains("encodedData")) return nullptr;
        return vesk::Data::decodeSaved(doc["app"]["encodedData"].get<std::string>());
    }
};

}  // namespace homeview::testing
