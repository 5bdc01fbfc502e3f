// A fixture for the title screen tests: the headless engine with placeholder art on fresh documents
// and asset folders, the console captured, and taps on controls found by their handler's name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "homeview/homeview.hpp"
#include "screenview/frame/screenview.hpp"
#include "homeview/title.hpp"
#include "support/headless_fixture.hpp"
#include "vesk/vesk.hpp"

namespace homeview::testing {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

class TitleTest : public support::HeadlessTest {
protected:
    TitleTest() : HeadlessTest("home") {}

    // The engine on a screen of the given pixel size; the framework is not loaded yet.
    void startEngine(int pixelWidth = 1280, int pixelHeight = 800) {
        auto config = folders();
        config.placeholderArt = true;
        config.pixelWidth = pixelWidth;
        config.pixelHeight = pixelHeight;
        HeadlessTest::startEngine(config);
        auto& sys = engine::sys();  // what earlier tests changed of the device
        sys.platform = "linux";
        sys.manufacturer = "unknown";
        sys.platformVersion.clear();
        sys.language = "en";
        sys.launchUrls = false;
    }

    // Goes to the title screen as the splash does and waits for its show fade (the guard clears).
    void enterTitle() {
        if (!harness) startEngine();
        homeview::registerScene();
        screenview::registerScene();
        engine::scenes().gotoScene("homeview");
        harness->advance(1000);
    }

    // A fresh title screen over the first launch's settings and a new game's state, with these values
    // stored over them; any earlier title screen and framework are gone first.
    void enterTitleWith(const std::vector<std::pair<std::string, vesk::Value>>& stored) {
        vesk::unload();
        startEngine();
        data().enableAutosave();
        resetData();
        resetGame();
        for (const auto& [key, value] : stored) data().set(key, value);
        enterTitle();
    }
    // Taps the named page control and waits for both page fades.
    void go(const std::string& handler) {
        ASSERT_TRUE(tap(handler)) << handler;
        harness->advance(600);
    }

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
    // The slider whose listener is the named handler, or nullptr.
    const engine::Slider* slider(const std::string& handler) const {
        const auto o = control(handler);
        return o ? dynamic_cast<const engine::Slider*>(o->parent()) : nullptr;
    }
    // A point of the slider in content coordinates: `value` along its track (0..100, where the knob's
    // centre stands at that value), `down` from its top edge.
    static engine::Point sliderPoint(const engine::Slider& s, double value, double down) {
        return s.localToContent({s.options().width * value / 100, down});
    }
    // Takes a slider's knob by its centre, drags it to `value` (0..100) and lifts the finger.
    void dragSlider(const std::string& handler, double value) {
        const auto* s = slider(handler);
        ASSERT_TRUE(s) << handler;
        const double y = s->options().height / 2;
        harness->drag(sliderPoint(*s, s->value(), y), sliderPoint(*s, value, y));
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
};

}  // namespace homeview::testing
