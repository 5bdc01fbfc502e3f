// The base of the game fixtures around the in-game screen: the headless engine with placeholder art, a
// new game's state written into the data store, the screen entered and left, and its main label read.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "audio/sound_controller.hpp"
#include "homeview/new_game_table.hpp"
#include "screenview/frame/screenview.hpp"
#include "support/headless_fixture.hpp"

namespace support {

using StateList = std::vector<std::pair<std::string, std::string>>;

// A started game past its recap, in English, on its first playthrough, at the usual volumes.
inline const StateList kStartedGame = {{"starting", "no"},
                                       {"soundVolume", "75"},
                                       {"musicVolume", "50"},
                                       {"language", "english"},
                                       {"playthroughs", "0"}};

class ScreenTest : public HeadlessTest {
protected:
    explicit ScreenTest(const std::string& stem) : HeadlessTest(stem) {}
    ~ScreenTest() override {
        if (harness) leave();
    }

    engine::EngineConfig config() const {
        engine::EngineConfig c = folders();
        c.placeholderArt = true;
        return c;
    }
    // The new-game table with autosave off, then `states` over it in order (a later value wins).
    void writeNewGame(const StateList& states) {
        auto& d = data();
        d.disableAutosave();
        for (const auto& e : homeview::newGameTable()) d.contents()[e.key] = e.value;
        for (const auto& [key, value] : states) d.contents()[key] = value;
    }

    void set(const std::string& key, const std::string& value) { data().contents()[key] = value; }
    void enter() { engine::scenes().gotoScene(screenview::kSceneName); }
    void leave() { engine::scenes().removeScene(screenview::kSceneName); }
    void advance(double ms) { harness->advance(ms); }

    // How often the bank's effect of that name was started since the audio record was last cleared (its
    // file must be among the assets, else nothing starts).
    size_t soundStarts(const std::string& name) const {
        const std::string file = audio::soundFileFor(name);
        size_t n = 0;
        for (const auto& c : harness->audioCallsOf("start")) {
            n += !file.empty() && c.file.size() >= file.size() &&
                 c.file.compare(c.file.size() - file.size(), file.size(), file) == 0;
        }
        return n;
    }

    // Both lines of the main label, as "line|small line".
    static std::string mainText() {
        const auto& bar = screenview::screen().mainLabel;
        return bar.line->text() + "|" + bar.smallLine->text();
    }
};

}  // namespace support
