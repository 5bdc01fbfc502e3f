// The new-game table: plain keys as data, numbered families (item<N>, img<N>Data, puzzle members)
// generated from their ranges. Every value is a text: loaders compare them as strings.
#include "homeview/new_game_table.hpp"

#include <algorithm>
#include <cassert>
#include <span>
#include <string_view>

#include "vesk/vesk.hpp"

namespace homeview {
namespace {

// Turns constant tables into one list of key and text pairs, the state a fresh game starts from.
// Plain pairs are copied as they stand, while numbered families are expanded by splitting their
// value text and building one key per number. The list is built once, on the first request, and
// shared from then on. resetGame writes it to the store entry by entry, and storedOneOf searches
// it for a fallback when a stored value is not one the caller accepts. A key must therefore occur
// once: the reset would end with the last duplicate, the search with the first.
struct Entry {
    const char* key;
    const char* value;
};

// Keys prefix<first>suffix .. prefix<last>suffix. `values` holds either one value for every member
// or one value per member, separated by spaces, in member order.
struct Family {
    // The member number goes between prefix and suffix, so "img", "Data" and 1 give "img1Data".
    std::string_view prefix;
    std::string_view suffix;
    // Both ends count and the first may be 0: `keg_` runs from 0 to 29, which makes 30 members.
    int first;
    int last;
    // Exactly one space must separate two values, because splitWords turns a doubled space into an
    // empty word and so shifts the values behind it.
    std::string_view values;
};

// `starting` decides how the title screen behaves: while it is "yes" the menu shows the start text
// and a tap leads to the difficulty page. writeFirstLaunchIfNeeded also takes a store without this
// key as one that needs the whole table again. `startup` is deliberately absent here, since
// resetData writes it with the first-launch settings.
const Entry kFlowAndPosition[] = {
    {"difficulty", "normal"}, {"starting", "yes"}, {"scene", "1"}, {"act", "1_1"}, {"season", "summer"},
    {"is_dreaming", "no"}, {"dream_scene", "1"}, {"shouldreset", "no"}, {"hasseencombine", "no"},
    {"canhideinventory", "yes"}, {"introlabelanimate", "yes"},
};

// The first "empty" slot ends the inventory list.
const Family kInventorySlots{"item", "", 1, 25, "empty"};

// `numberOfItems` has to agree with the slots above: they all start as "empty", so the count is
// "0". recountItems compares it as text with the counted number, so another spelling of the same
// number, such as "00", would be reported as a mismatch and rewritten.
const Entry kInventoryCounters[] = {
    {"itemPosition", "1"}, {"numberOfItems", "0"}, {"numberOfImages", "0"}, {"imagePosition", "0"},
};

// The text "nil" marks an unused slot; it is an ordinary string, not a JSON null.
const Family kPhotoSlots{"img", "Data", 1, 20, "nil"};

// Some of these words are compared literally elsewhere. The lost-item rules look for "combine"
// under `magnet` and "open" under `firewood_box`, so the starting words must differ from those or
// the items would count as no longer needed. Several keys are also prefixes of family members, for
// example `bunkerdoor` beside `bunkerdoor0` and `gear1` beside `gear1pos`; they are separate
// entries.
const Entry kItemsAndPlaces[] = {
    // Items not yet taken.
    {"trainpipe", "no"}, {"bandage", "no"}, {"handsaw", "no"}, {"screwdriver", "no"}, {"stick", "no"},
    {"lever", "no"}, {"oldkey", "no"}, {"pickaxe", "no"}, {"woodpieces", "no"}, {"mazecard", "no"},
    {"chain", "no"}, {"boltcutters", "no"}, {"fuse", "no"}, {"tnt", "no"}, {"gasmask", "no"},
    {"crowbar", "no"}, {"tape", "no"}, {"keyornamental", "no"}, {"cleaningsol", "no"}, {"rag", "no"},
    {"gear1", "no"}, {"saw", "no"}, {"wrench", "no"}, {"mrpipe", "no"}, {"bucket", "no"},
    {"blacklightbulb", "no"}, {"exckeys", "no"}, {"binos", "no"}, {"gear2", "no"}, {"gear3", "no"},
    {"gear4", "no"}, {"magnet", "no"}, {"hammer", "no"}, {"chisel", "no"}, {"sewer_ladder", "no"},
    {"fishing_string", "no"}, {"fishing_hook", "no"}, {"fishing_rod", "no"}, {"lockpick", "no"},
    {"matches", "no"}, {"lighter_fluid", "no"}, {"firewood", "no"}, {"shovel", "no"}, {"paper1", "no"},
    {"paper2", "no"}, {"paper3", "no"}, {"paper4", "no"}, {"coat", "no"}, {"camp_box_knob", "no"},
    {"crank", "no"}, {"cache_key", "no"}, {"crossbow", "no"}, {"arrows", "no"}, {"crossbowstring", "no"},
    {"hexkey", "no"}, {"cargas", "no"}, {"carkeys", "no"}, {"xraycard1", "no"}, {"xraycard2", "no"},
    // Two items that start somewhere other than "not taken".
    {"normallightbulb", "placed"}, {"water_key", "inwater"},

    // First-visit keys (plus the one-time "kegempty_seen" event).
    {"kegempty_seen", "no"}, {"pond_shore_seen", "no"}, {"trainpipeseen", "no"}, {"trainwindowseen", "no"},
    {"outsidetrainseen", "no"}, {"mainmineseen", "no"}, {"minesideseen", "no"}, {"kegseen", "no"},
    {"underscaffoldseen", "no"}, {"aftermainmineseen", "no"}, {"woodenroomseen", "no"},
    {"rockroomseen", "no"}, {"rockroominsideseen", "no"}, {"storagecontainerseen", "no"},
    {"scaffoldupperseen", "no"}, {"gashallwayseen", "no"}, {"minecartseen", "no"},
    {"concretewallseen", "no"}, {"explosiveroomseen", "no"}, {"darkhallwayseen", "no"},
    {"largegearseen", "no"}, {"bpseen", "no"}, {"rockroomunderseen", "no"}, {"clockseen", "no"},
    {"fuseboxsparkseen", "no"}, {"shieldseen", "no"}, {"pastconcretewallseen", "no"},
    {"shipmentpuzzleseen", "no"}, {"scene74seen", "no"}, {"storageroomseen", "no"}, {"semicircleseen", "no"},
    {"semicircleroom1seen", "no"}, {"semicircleroom2seen", "no"}, {"semicircledarkroomseen", "no"},
    {"machineroomseen", "no"}, {"slidingdoorseen", "no"}, {"boothseen", "no"}, {"boxsymbolsseen", "no"},
    {"windexboxseen", "no"}, {"constructionseen", "no"}, {"constructionendseen", "no"},
    {"collapsedbridgeseen", "no"}, {"cabininsideseen", "no"}, {"trafficlightseen", "no"},
    {"uvpaintseen", "no"}, {"parkadeseen", "no"}, {"magnetboxseen", "no"}, {"excavatorlidseen", "no"},
    {"cisternseen", "no"}, {"sewerdoor1seen", "no"}, {"sewerdoor2seen", "no"}, {"textbookseen", "no"},
    {"floatingboxesseen", "no"}, {"fishingboxseen", "no"}, {"waterwheelinsideseen", "no"},
    {"villageseen", "no"}, {"campseen", "no"}, {"acrosslakeseen", "no"}, {"gondalaseen", "no"},
    {"villagecabininsideseen", "no"}, {"atticseen", "no"}, {"waterwheelsideroomseen", "no"},
    {"dugspotseen", "no"}, {"ruinsseen", "no"}, {"hangingbagseen", "no"}, {"fenceoutsideseen", "no"},
    {"bunkerdoorseen", "no"}, {"bunkerinsideseen", "no"}, {"garageseen", "no"}, {"fencedoffareaseen", "no"},
    {"medicaltentinsideseen", "no"}, {"boothinsideseen", "no"}, {"medicalroomseen", "no"},
    {"cellarseen", "no"}, {"satchelseen", "no"}, {"cellarpuzzleseen", "no"}, {"medicalposterseen", "no"},
    {"garagecontrollerseen", "no"}, {"portablefencedareaseen", "no"},

    // One-time events and puzzle progress.
    {"trainwindow", "no"}, {"winchfirst", "no"}, {"cpdidanimate", "no"}, {"valvefirst", "no"},
    {"windexpressed", "no"}, {"gearpzl", "no"}, {"cabindoorfirst", "no"}, {"sewer_tried_lever", "no"},
    {"all_papers_good", "no"}, {"waterwheelmoved", "no"}, {"ww_pressed", "no"}, {"hole", "no"},
    {"sleeping_bag", "no"}, {"door_sound_has_played", "no"}, {"did_use_crossbow", "no"},
    {"xraycomplete", "no"},

    // Doors, lids, containers and panels.
    {"trainhatch", "closed"}, {"firstaid", "closed"}, {"electricbox", "closed"}, {"shipcont", "closed"},
    {"fusebox", "closed"}, {"woodenbox", "closed"}, {"woodrm_locker", "closed"}, {"explosivedoor", "closed"},
    {"gasdoor", "closed"}, {"bunkerdoor", "closed"}, {"windexbox", "closed"}, {"slidingdoor", "closed"},
    {"cabindoor", "closed"}, {"cabincabinet", "closed"}, {"tunnelcage", "closed"},
    {"excavatorlid", "closed"}, {"sewerplate", "closed"}, {"magnetbox", "closed"},
    {"sewer_supplydoor", "closed"}, {"sewer_barpzl", "closed"}, {"sewer_slidedoor", "closed"},
    {"sewer_arrowdoor", "closed"}, {"fishing_box", "closed"}, {"firewood_box", "closed"},
    {"medicalcabinet", "closed"}, {"bunkerdoormain", "closed"}, {"bunkerdoormain_panel", "closed"},
    {"bunkersymboldoor", "closed"}, {"bunkerdooroutside", "closed"}, {"cellardoor", "closed"},
    {"cachebox", "closed"}, {"garagedoor", "closed"}, {"toolbox", "closed"}, {"cargasopener", "closed"},
    {"carglovebox", "closed"}, {"portablefencedarea", "closed"},

    // Locks and locked places.
    {"woodpadlock", "locked"}, {"keg", "locked"}, {"rockrmdoor", "locked"}, {"drawer", "locked"},
    {"domegate", "locked"}, {"waterwheel_house", "locked"}, {"cabin", "locked"}, {"camp_box", "locked"},
    {"car", "locked"},

    // Single keys.
    {"ladder", "up"}, {"winch", "up"}, {"waterwheel", "up"}, {"hangingbag", "up"}, {"satchel", "up"},
    {"spotlight", "off"}, {"trafficlights", "off"}, {"tunnelfusebox", "off"}, {"sewer_valve1", "off"},
    {"sewer_valve2", "off"},
    {"brokenpipe", "on"}, {"sewer_padlock", "on"},
    // "nil": no stored position or angle yet.
    {"dialpos", "nil"}, {"winchrot", "nil"}, {"mazecardpos", "nil"}, {"mazecardrot", "nil"},
    {"drawerdrag", "nil"}, {"platex_posx", "nil"}, {"platex_posy", "nil"}, {"binoimg_posx", "nil"},
    {"binoimg_posy", "nil"}, {"gondala_rot", "nil"}, {"gondala_abspos", "nil"}, {"xraycard1pos", "nil"},
    {"xraycard2pos", "nil"},
};

// The gear-board puzzle's gear positions; they sit with the other stored positions.
const Family kGearPositions{"gear", "pos", 1, 4, "nil"};

// Numbers stay quoted here as well, so that each value reaches the table as a JSON string and
// compares equal to a text.
const Entry kNumbersAndStates[] = {
    {"num_gears_taken", "0"}, {"mempuzzle", "0"}, {"lockpick_pressed", "0"},
    {"blueprints", "1"}, {"wallhole", "1"}, {"drawerpos", "1"},
    {"gondala_pos", "2"},
    {"valvesum", "10"},
    {"magnetlidangle", "40"},
    {"storagecontainerfirst", "none"},
    {"domewindow", "dirty"},
};

// Starting states of the puzzles, by the location whose puzzle reads them.
const Family kPuzzleStarts[] = {
    {"ebox_plate", "", 1, 7, "4 1 2 3 7 6 5"},                                          // 7
    {"ship_dial", "", 1, 12, "90 0 90 180 270 180 90 90 0 180 0 270"},                  // 12
    {"padlock_", "", 1, 6, "4 2 1 3 5 6"},                                              // 18
    {"clr_", "", 1, 37, "0"},                                                           // 21
    {"keg_", "", 0, 29,
     "0 0 90 270 270 90 0 180 270 90 180 0 90 270 270 90 180 180 90 270 180 0 180 0 0 270 0 270 90 270"},  // 22
    {"lockerdial_", "", 1, 4, "4 1 2 9"},                                               // 32
    {"woodbx_", "", 1, 8, "28 19 50 8 20 0 48 21"},                                     // 45
    {"shelfpuzzle", "", 1, 3, "no no no"},                                              // 70
    {"bunkerdoor", "", 0, 11, "g r g r r b g r b g b b"},                               // 73
    {"valve", "", 1, 4, "1 2 1 1"},                                                     // 80
    {"buggy", "", 1, 5, "4 2 1 6 5"},                                                   // 117
    {"tunnelfusebox", "", 1, 3, "8 6 3"},                                               // 125
    {"sewerplate", "", 1, 4, "1 4 3 2"},                                                // 127
    {"bar_pos", "", 1, 8, "8 4 7 3 1 2 5 6"},                                           // 145
    {"sewerdoor_dial", "", 1, 5, "triangle diamond hex house rect"},                    // 146
    {"fishingbox_dial", "", 0, 14, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},               // 158
    {"lockpick_", "", 1, 4, "1 1 1 1"},                                                 // 175
    {"ww_", "", 1, 41, "0"},                                                            // 178
    {"campbox_knob", "", 1, 2, "3 1"},                                                  // 188
    {"bunkersymbol_", "", 1, 6, "5 2 2 5 3 1"},                                         // 221
    {"medcab_", "", 1, 4, "2 2 8 6"},                                                   // 222
    {"garagelever_", "", 1, 7, "3 4 1 2 1 3 4"},                                        // 223
    {"cellar_dial_", "", 1, 4, "9 6 2 3"},                                              // 224
    {"keypad_dial_", "", 1, 9, "1 2 3 1 2 3 1 1 1"},                                    // 225
    {"windex_", "", 1, 36, "0"},                                                        // 252
    {"exclid", "", 1, 6, "2 3 6 1 5 6"},                                                // 256
};

// Cuts the text at single spaces. The words are views into the caller's characters, which must
// outlive the result; the families here point at string literals, which last for the whole run. An
// empty text gives no words.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // When no space is left, `end` is npos and substr(0, npos) takes the whole remainder as
        // the last word.
        const auto end = text.find(' ');
        words.push_back(text.substr(0, end));
        // Steps past the space: "4 1 2" leaves "1 2", then "2", then an empty view that ends the
        // loop. A trailing space adds no extra word.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return words;
}

// Building the StateEntry copies both C strings, the value into a JSON string.
void addEntries(std::vector<StateEntry>& table, std::span<const Entry> entries) {
    for (const auto& e : entries) {
        table.push_back({e.key, e.value});
    }
}

// Appends one entry per number in ascending order. `shelfpuzzle` with 1 to 3 and "no no no"
// becomes shelfpuzzle1, shelfpuzzle2 and shelfpuzzle3, each "no".
void addFamily(std::vector<StateEntry>& table, const Family& family) {
    const auto values = splitWords(family.values);
    // The + 1 includes the last member: 0 to 11 gives 12, matching the twelve letters of
    // `bunkerdoor`. `last` must not be below `first` - 1, as the cast to an unsigned type would
    // make a huge count.
    const auto members = static_cast<std::size_t>(family.last - family.first + 1);
    // Whoever edits a family has to keep its range and its value list in step, since values[i]
    // below does no bounds check of its own. A single value fits any range.
    assert(values.size() == 1 || values.size() == members);
    for (std::size_t i = 0; i < members; ++i) {
        // `i` counts from zero for the value list, while the key uses the family's own numbering:
        // in `ebox_plate` i = 0 belongs to ebox_plate1 and takes "4".
        const auto number = family.first + static_cast<int>(i);
        std::string key{family.prefix};
        key += std::to_string(number);
        key += family.suffix;
        // A lone value is repeated for all members, as with the 37 `clr_` keys that all get "0".
        const auto value = values.size() == 1 ? values[0] : values[i];
        // The view is copied into a string, so the entry owns its text.
        table.push_back({std::move(key), std::string{value}});
    }
}

// The order of these calls is the table's order, and with it the order in which resetGame writes
// the keys.
std::vector<StateEntry> buildTable() {
    std::vector<StateEntry> table;
    addEntries(table, kFlowAndPosition);
    addFamily(table, kInventorySlots);
    addEntries(table, kInventoryCounters);
    addFamily(table, kPhotoSlots);
    addEntries(table, kItemsAndPlaces);
    addFamily(table, kGearPositions);
    addEntries(table, kNumbersAndStates);
    for (const auto& family : kPuzzleStarts) {
        addFamily(table, family);
    }
    return table;
}

}  // namespace

// The static is initialised on the first call and lives until the program ends, so callers may
// keep the reference. Later calls do no building.
const std::vector<StateEntry>& newGameTable() {
    static const std::vector<StateEntry> table = buildTable();
    return table;
}

// Only reads the store. With `difficulty` stored as "xyz" and "normal" and "hard" allowed, the
// result is the table's "normal", while the store still holds "xyz".
std::string storedOneOf(const std::string& key, const std::vector<std::string>& allowed) {
    // A key without a text takes the value_or fallback and then goes through the same membership
    // test as a stored one.
    const std::string stored = vesk::core().data().text(key).value_or("");
    if (std::find(allowed.begin(), allowed.end(), stored) != allowed.end()) return stored;
    // A linear search, with the table's value returned without testing it against `allowed`. A
    // caller that accepts only certain words has to include the new-game value among them.
    for (const auto& entry : newGameTable()) {
        if (entry.key == key && entry.value.is_string()) return entry.value.get<std::string>();
    }
    // Reached when the table has no text for the key. The emptiness test must come first, because
    // front() on an empty vector is undefined.
    return allowed.empty() ? std::string() : allowed.front();
}

}  // namespace homeview
