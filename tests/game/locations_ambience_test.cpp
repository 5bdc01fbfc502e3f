// The area ambience of every location and dream scene: entered from a resumed game, with every ambience
// file present, each location leaves playing on channels 11 to 13 just the ambience its area names, read
// from the headless audio record; and the way in from each neighbouring area, which ends the ambience
// of the area left behind.
#include <map>
#include <string>

#include "audio/sound_controller.hpp"
#include "locations_fixture.hpp"
#include "support/table_text.hpp"

namespace {

using namespace locations_testing;

const char* const kAmbience[] = {"OutdoorAmbience",    "CavernAmbience", "VentAmbience", "PowerRoomAmbience",
                                 "MachineRoomAmbient", "PipesAmbience",  "SewerDrops"};

// Locations first to last and what plays once each is entered, as "name:channel" words; "" for
// silence. Every location from 1 to 256 is in exactly one row.
struct AmbienceRow {
    int first, last;
    const char* playing;
};

// clang-format off
constexpr AmbienceRow kAmbienceRows[] = {
    {1, 4, ""},                                     // the carriage; 3 fades 11
    {5, 28, "CavernAmbience:11"},                   // 16 and 28 fade 12
    {29, 42, "VentAmbience:12"},                    // 29 and 36 fade 11
    {43, 44, "CavernAmbience:11"},
    {45, 45, "VentAmbience:12"},
    {46, 47, "CavernAmbience:11"},                  // 47 fades 12
    {48, 50, "VentAmbience:12"},                    // 50 fades 11
    {51, 64, "CavernAmbience:11"},
    {65, 74, "PowerRoomAmbience:12"},               // 65 fades 11, 66 and 74 fade 13
    {75, 75, "PowerRoomAmbience:12 PipesAmbience:13"},
    {76, 77, "PowerRoomAmbience:12"},
    {78, 81, "PowerRoomAmbience:12 PipesAmbience:13"},
    {82, 83, "PowerRoomAmbience:12"},
    {84, 97, "MachineRoomAmbient:13"},              // 84 fades 12
    {98, 127, "VentAmbience:11"},                   // 101 fades 12
    {128, 131, "CavernAmbience:12"},                // 128 fades 11, 131 stops 13
    {132, 150, "CavernAmbience:12 SewerDrops:13"},
    {151, 151, "CavernAmbience:12"},
    {152, 152, ""},                                 // fades 12 and 13
    {153, 166, "OutdoorAmbience:11"},
    {167, 173, ""},                                 // 167 fades 11
    {174, 175, "OutdoorAmbience:11"},
    {176, 178, ""},                                 // 176 fades 11
    {179, 192, "OutdoorAmbience:11"},
    {193, 193, ""},
    {194, 214, "OutdoorAmbience:11"},               // 208 fades 13
    {215, 223, "PowerRoomAmbience:13"},             // 215 stops 11
    {224, 229, "OutdoorAmbience:11"},
    {230, 234, "PowerRoomAmbience:13"},             // 230 stops 11
    {235, 239, "OutdoorAmbience:11"},               // 235 fades 13
    {240, 241, ""},                                 // 240 stops 11
    {242, 242, "OutdoorAmbience:11"},
    {243, 243, "PowerRoomAmbience:13"},
    {244, 246, "CavernAmbience:11"},
    {247, 248, "VentAmbience:11"},
    {249, 250, ""},
    {251, 253, "MachineRoomAmbient:13"},
    {254, 256, "VentAmbience:11"},
};
// clang-format on

constexpr const char* kDreamScenes[] = {"d1", "d2", "d3", "d4"};  // no dream scene plays an ambience

class AmbienceTest : public LocationsTest {
protected:
    AmbienceTest() {
        stopEngine();
        for (const char* name : kAmbience) addAsset(audio::soundFileFor(name), "x");
        startEngine(config());
        writeNewGame();
    }

    // What the ambience channels play now, as "file:channel" words in channel order.
    std::string ambiencePlaying() const {
        std::map<int, std::string> lastStart;
        for (const auto& call : harness->audioCallsOf("start")) lastStart[call.channel] = call.file;
        std::string out;
        for (int channel = 11; channel <= 13; ++channel) {
            if (!engine::audio().isChannelPlaying(channel)) continue;
            out += (out.empty() ? "" : " ") + lastStart[channel] + ":" + std::to_string(channel);
        }
        return out;
    }

    static std::string filesOf(const char* playing) {
        std::string out;
        for (const auto& [name, channel] : support::keyValues(playing, ':'))
            out += (out.empty() ? "" : " ") + audio::soundFileFor(name) + ":" + channel;
        return out;
    }

    std::string playingAfterEntering(const std::string& scene, const StateList& states = {}) {
        writeNewGame();
        setStates(states);
        data().set("scene", scene);
        engine::audio().stop();  // leaving the screen to another scene keeps the ambience going
        harness->audioCalls.clear();
        enterScreen();
        settle();
        const std::string playing = ambiencePlaying();
        leaveScreen();
        return playing;
    }
};

TEST_F(AmbienceTest, EachLocationPlaysItsAreasAmbienceOnItsChannels) {
    int next = 1;
    for (const auto& row : kAmbienceRows) {
        ASSERT_EQ(row.first, next) << "the rows leave out or repeat a location";
        next = row.last + 1;
        for (int location = row.first; location <= row.last; ++location) {
            EXPECT_EQ(playingAfterEntering(std::to_string(location)), filesOf(row.playing))
                << "location " << location;
        }
    }
    EXPECT_EQ(next, 257);
    for (const char* scene : kDreamScenes) {
        EXPECT_EQ(playingAfterEntering(scene, {{"is_dreaming", "yes"}, {"season", "winter"}}), "")
            << "dream scene " << scene;
    }
}

// The way in from each neighbouring area: the border location ends the ambience of the area left
// behind (faded over 400 ms, or stopped at once), so that once the fade is over only its own area's
// ambience plays. Entering from a resumed game cannot show this, since nothing played before.
struct BorderRow {
    int from, to;
    const char* playing;  // what plays once the fade is over
};

// clang-format off
constexpr BorderRow kBorderRows[] = {
    {5, 3, ""},                             // back into the carriage: 11 fades
    {36, 16, "CavernAmbience:11"},          // out of the rock room: 12 fades
    {29, 28, "CavernAmbience:11"},          // out of the wooden room: 12 fades
    {28, 29, "VentAmbience:12"},            // into the wooden room: 11 fades
    {16, 36, "VentAmbience:12"},            // into the rock room: 11 fades
    {50, 47, "CavernAmbience:11"},          // out of the explosives store: 12 fades
    {47, 50, "VentAmbience:12"},            // into the store: 11 fades
    {64, 65, "PowerRoomAmbience:12"},       // out of the mine: 11 fades
    {84, 66, "PowerRoomAmbience:12"},       // back from the dome: 13 fades
    {78, 74, "PowerRoomAmbience:12"},       // away from the pipes: 13 fades
    {66, 84, "MachineRoomAmbient:13"},      // into the dome: 12 fades
    {82, 101, "VentAmbience:11"},           // from the power rooms into the vents: 12 fades
    {126, 128, "CavernAmbience:12"},        // down into the sewer: 11 fades
    {132, 131, "CavernAmbience:12"},        // back from the sewer drops: 13 stops
    {150, 152, ""},                         // the way out: 12 and 13 fade
    {164, 167, ""},                         // into the cabin: 11 fades
    {174, 176, ""},                         // into the water wheel building: 11 fades
};
// clang-format on

TEST_F(AmbienceTest, EachBorderEndsTheAmbienceOfTheAreaLeftBehind) {
    for (const auto& row : kBorderRows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to));
        writeNewGame();
        data().set("scene", std::to_string(row.from));
        engine::audio().stop();
        harness->audioCalls.clear();
        enterScreen();
        settle();
        move(row.from, row.to);
        harness->advance(500);  // past the fade's stop at 420 ms
        EXPECT_EQ(ambiencePlaying(), filesOf(row.playing));
        leaveScreen();
    }
}

}  // namespace
