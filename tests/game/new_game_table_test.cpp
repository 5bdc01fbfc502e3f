// The new-game table: its size, unique keys, text values and samples from each kind of family.
#include "homeview/new_game_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Checks the new-game table from two sides: as the ordered sequence the game hands out, for size,
// uniqueness and position, and as a map by key, for looking up values. The map is built afresh for
// each test that calls this helper. Since emplace keeps the first entry of a repeated key, a
// duplicate would vanish from the map, so uniqueness is tested on the sequence itself.
std::map<std::string, nlohmann::json> tableAsMap() {
    std::map<std::string, nlohmann::json> byKey;
    for (const auto& e : homeview::newGameTable()) {
        byKey.emplace(e.key, e.value);
    }
    return byKey;
}

TEST(NewGameTable, HasEveryKeyOnceWithATextValue) {
    const auto& table = homeview::newGameTable();
    // Counts entries, not distinct keys; together with the insert check below it means 583
    // different keys.
    EXPECT_EQ(table.size(), 583u);
    std::set<std::string> keys;
    for (const auto& e : table) {
        EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
        // Loaders compare values as text; the item recount treats a number as a mismatch.
        EXPECT_TRUE(e.value.is_string()) << e.key;
    }
}

TEST(NewGameTable, KeepsItsOrder) {
    const auto& table = homeview::newGameTable();
    EXPECT_EQ(table.front().key, "difficulty");
    EXPECT_EQ(table[11].key, "item1");
    // The item slots run without a gap: slot n sits at index 10 + n, so item25 is at 35 and
    // itemPosition follows at 36.
    EXPECT_EQ(table[35].key, "item25");
    EXPECT_EQ(table[36].key, "itemPosition");
    EXPECT_EQ(table.back().key, "exclid6");
}

TEST(NewGameTable, SampleValues) {
    const auto byKey = tableAsMap();
    const std::pair<const char*, const char*> samples[] = {
        {"scene", "1"}, {"act", "1_1"}, {"season", "summer"}, {"starting", "yes"},
        {"item1", "empty"}, {"item25", "empty"},
        {"numberOfItems", "0"}, {"numberOfImages", "0"}, {"itemPosition", "1"},
        {"img1Data", "nil"}, {"img20Data", "nil"},
        {"trainpipe", "no"}, {"xraycard2", "no"}, {"normallightbulb", "placed"}, {"water_key", "inwater"},
        {"kegempty_seen", "no"}, {"portablefencedareaseen", "no"}, {"xraycomplete", "no"},
        {"trainhatch", "closed"}, {"portablefencedarea", "closed"}, {"car", "locked"},
        {"satchel", "up"}, {"sewer_padlock", "on"}, {"tunnelfusebox", "off"},
        {"gear1pos", "nil"}, {"gear4pos", "nil"}, {"valvesum", "10"}, {"magnetlidangle", "40"},
        {"storagecontainerfirst", "none"}, {"domewindow", "dirty"},
        {"ebox_plate1", "4"}, {"ebox_plate7", "5"},
        {"keg_0", "0"}, {"keg_2", "90"}, {"keg_29", "270"},
        {"bunkerdoor0", "g"}, {"bunkerdoor11", "b"},
        {"sewerdoor_dial1", "triangle"}, {"sewerdoor_dial5", "rect"},
        {"fishingbox_dial0", "0"}, {"fishingbox_dial14", "14"},
        {"clr_1", "0"}, {"clr_37", "0"}, {"ww_1", "0"}, {"ww_41", "0"}, {"windex_36", "0"},
        {"campbox_knob1", "3"}, {"campbox_knob2", "1"}, {"exclid1", "2"}, {"exclid6", "6"},
    };
    for (const auto& [key, value] : samples) {
        const auto it = byKey.find(key);
        // Ends the test at a missing key, because the next line dereferences the iterator.
        ASSERT_NE(it, byKey.end()) << key;
        // Compares a JSON value with text, so a number 1 would not match "1".
        EXPECT_EQ(it->second, value) << key;
    }
}

// Every key of the new game, written out in tests/game/new_game_table.txt, with its exact value.
TEST(NewGameTable, HoldsEveryWrittenOutKeyWithItsValue) {
    std::ifstream in(std::string(ONDREL2_SOURCE_DIR) + "/tests/game/new_game_table.txt");
    ASSERT_TRUE(in) << "the written-out table is missing";
    const auto byKey = tableAsMap();
    size_t rows = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # are not counted as rows.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, value;
        // Reads two words split at whitespace, so a value in the file cannot contain a blank.
        words >> key >> value;
        ++rows;
        const auto it = byKey.find(key);
        if (it == byKey.end()) {
            // Records the failure and goes on, so one run names every missing key.
            ADD_FAILURE() << key << " is missing";
        } else {
            EXPECT_EQ(it->second, value) << key;
        }
    }
    // The loop looks up only keys that have a row. A table key without one shows up here, as 583
    // keys against 582 rows.
    EXPECT_EQ(rows, byKey.size()) << "the table and its written-out rows differ in size";
}

TEST(NewGameTable, LeavesSettingsAndFlowKeysOut) {
    const auto byKey = tableAsMap();
    // Some of these lie just past the ends of a numbered family: item0 and item26 around item1 to
    // item25, keg_30 after keg_29, ww_0 before ww_1.
    for (const char* key : {"language", "musicVolume", "soundVolume", "brightness", "cb", "startup",
                            "playthroughs", "hasgivenreview", "item0", "item26", "img21Data", "keg_30", "ww_0"}) {
        EXPECT_EQ(byKey.count(key), 0u) << key;
    }
}

}  // namespace
