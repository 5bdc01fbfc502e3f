// The in-game screen on the headless engine for navigation tests: a new game's state, every sound of
// the bank present (so played effects show in the audio record), placeholder art, and helpers to
// stand at a place, read the main label and find played effects.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_controller.hpp"
#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "homeview/homeview.hpp"
#include "homeview/new_game_table.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/navigation/navigation.hpp"
#include "support/screen_fixture.hpp"
#include "vesk/vesk.hpp"

namespace navtest {

namespace fs = std::filesystem;
namespace sv = screenview;
namespace nav = screenview::nav;

class NavTest : public support::ScreenTest {
public:
    NavTest() : ScreenTest("nav") {
        for (const auto& e : audio::soundTable()) addAsset(std::string(e.file), "x");
        startEngine(config());
        writeNewGame({{"starting", "no"},
                      {"soundVolume", "75"},
                      {"musicVolume", "50"},
                      {"language", "english"},
                      {"playthroughs", "1"},
                      {"startup", "no"}});
        sv::registerScene();
        homeview::registerScene();
    }
    ~NavTest() override {
        leave();
        engine::scenes().removeScene("homeview");
    }

    using ScreenTest::set;  // free helpers of the navigation tests set conditions too
    static std::string get(const std::string& key) { return sv::state(key); }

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

    static bool says(const sv::Line& line) { return mainText().find(line.text.en) != std::string::npos; }
    static void quiet() { sv::resetLabel(""); }

    // Effects started since the record was last cleared, by bank name.
    bool played(const std::string& name) const { return soundStarts(name) > 0; }
    void clearAudio() { harness->audioCalls.clear(); }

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
