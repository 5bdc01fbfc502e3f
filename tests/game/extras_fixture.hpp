// A fixture for the in-game screen's extras (recap, films, music, hint viewer, camera host, credits): the
// headless engine with placeholder art, an asset folder where each test puts the films and sounds it
// needs as empty files, and a fresh game state.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"
#include "support/screen_fixture.hpp"
#include "vesk/vesk.hpp"

namespace extras {

namespace fs = std::filesystem;
namespace sv = screenview;

class ExtrasTest : public support::ScreenTest {
protected:
    ExtrasTest() : ScreenTest("extras") {}

    void addMusic() {
        for (const char* t :
             {"AtonalAmbience1", "TonalAmbience1", "TonalAmbience2", "TonalAmbience3", "TonalAmbience4"}) {
            addAsset(std::string("music/") + t + ".mp3");
        }
    }

    // The engine with a fresh game state in location 1 ("starting" as given).
    void start(const std::string& starting = "no", std::uint64_t seed = 1) {
        auto c = config();
        c.seed = seed;
        startEngine(c);
        auto states = support::kStartedGame;
        states.emplace_back("starting", starting);
        writeNewGame(states);
        sv::registerScene();
    }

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
        const auto saved = support::readFile(documents / vesk::Data::kFile).value_or("");
        const auto table = vesk::Data::decodeSaved(saved);
        return table.contains(key) && table[key].is_string() ? table[key].get<std::string>() : "";
    }
};

}  // namespace extras
