// The settings the in-game screen reads from the save when it starts, each damaged alone: a value past
// either end of its 0 to 100 range reads as that end, one that is no number as 0, as the title screen's
// sliders read them; the screen then applies the setting as it applies a valid one.
#include <gtest/gtest.h>

#include <string>

#include "audio/sound_controller.hpp"
#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"
#include "support/screen_fixture.hpp"

namespace {

namespace sv = screenview;

class StoredSettingsTest : public support::ScreenTest {
protected:
    StoredSettingsTest() : ScreenTest("settings") { startEngine(config()); }
};

// The white veil's alpha, the effects' and the music's channel volumes.
double veil() {
    const auto& b = sv::screen().brightness;
    return b && b->numChildren() > 0 ? b->child(0)->alpha : -1;
}
double effects() { return engine::audio().getVolume(audio::channels::kPool[0]); }
double music() { return engine::audio().getVolume(audio::channels::kMusic); }

struct SettingCase {
    const char* key;
    double (*applied)();
    double divisor;  // the applied value is the setting over this
};
const SettingCase kSettings[] = {
    {"brightness", veil, 1000},
    {"soundVolume", effects, 150},
    {"musicVolume", music, 500},
};

struct StoredCase {
    const char* stored;
    double reads;
};
const StoredCase kStored[] = {
    {"0", 0}, {"50", 50}, {"100", 100},   // valid, both ends included
    {"100.5", 100}, {"150", 100}, {"1e300", 100},  // too large
    {"-0.5", 0}, {"-20", 0}, {"-1e300", 0},   // too small
    {"abc", 0}, {"", 0}, {"nan", 0},      // not a number
};

TEST_F(StoredSettingsTest, EachSettingDamagedAloneIsReadWithinItsRange) {
    for (const SettingCase& setting : kSettings) {
        for (const StoredCase& c : kStored) {
            SCOPED_TRACE(std::string(setting.key) + " = \"" + c.stored + "\"");
            auto states = support::kStartedGame;
            states.emplace_back("brightness", "30");
            states.emplace_back(setting.key, c.stored);
            writeNewGame(states);
            sv::registerScene();
            enter();
            advance(2100);
            EXPECT_NEAR(setting.applied(), c.reads / setting.divisor, 1e-12);
            leave();
            advance(100);
        }
    }
}

// The stored difficulty: "normal" and "hard" as themselves, anything else (a damaged save) as a new
// game's "normal", as the title's selector shows it: the hint button is there; the stored text stays.
struct DifficultyCase {
    vesk::Value stored;  // null: unset
    bool hintButton;
};
const DifficultyCase kDifficulties[] = {
    {"normal", true}, {"hard", false}, {"Normal", true},      {"HARD", true},         {"x", true},
    {"", true},       {" hard", true}, {vesk::Value(), true}, {vesk::Value(2), true},
};

TEST_F(StoredSettingsTest, ADifficultyNeitherNormalNorHardPlaysAsNormal) {
    for (const DifficultyCase& c : kDifficulties) {
        SCOPED_TRACE(c.stored.dump());
        writeNewGame(support::kStartedGame);
        data().contents()["difficulty"] = c.stored;
        sv::registerScene();
        enter();
        advance(2100);
        EXPECT_EQ(sv::screen().hintButton != nullptr, c.hintButton);
        EXPECT_EQ(data().get("difficulty"), c.stored);
        leave();
        advance(100);
    }
}

}  // namespace
