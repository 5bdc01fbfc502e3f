// What a save may hold in the keys a puzzle builds from: every puzzle's stored start state, set to
// hostile values (empty, not a number, negative, huge, not finite, 100 KB, out of range, fractional,
// stored as numbers), builds the puzzle without a fault, and the puzzle left again leaves what is
// stored valid. Run it in the sanitizer build to see undefined conversions.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "homeview/new_game_table.hpp"
#include "locations_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "support/table_text.hpp"

namespace {

using namespace locations_testing;

// Keys prefix<first> .. prefix<last>.
std::vector<std::string> family(const std::string& prefix, int first, int last,
                                const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back(prefix + std::to_string(n) + suffix);
    return keys;
}

// A puzzle location, what it needs stored to build its pieces at all, and the keys it builds from.
struct Starts {
    int location;
    StateList context;
    std::vector<std::string> keys;
};

const std::vector<Starts>& allStarts() {
    static const std::vector<Starts> starts = {
        {2, {{"firstaid", "open"}}, {"trainhatch"}},
        {7, {{"electricbox", "open"}}, family("ebox_plate", 1, 7)},
        {12, {}, family("ship_dial", 1, 12)},
        {18, {}, family("padlock_", 1, 6)},
        {21, {}, family("clr_", 1, 37)},
        {22, {}, family("keg_", 0, 29)},
        {32, {}, family("lockerdial_", 1, 4)},
        {33, {{"mazecard", "placed"}}, {"mazecardpos", "mazecardrot"}},
        {37, {}, {"winchrot", "dialpos", "winch"}},
        {45, {{"woodpieces", "placed"}}, family("woodbx_", 1, 8)},
        {70, {}, {"shelfpuzzle1"}},
        {71, {}, {"shelfpuzzle2"}},
        {72, {}, {"shelfpuzzle3"}},
        {73, {}, family("bunkerdoor", 0, 11)},
        {75, {{"drawer", "unlocked"}}, {"drawerdrag", "drawerpos"}},
        {80, {{"brokenpipe", "fixed"}}, {"valve1", "valve2", "valve3", "valve4", "valvesum"}},
        {107, {}, {"mempuzzle"}},
        {110, {}, family("gear", 1, 4, "pos")},
        {113, {}, {"platex_posx", "platex_posy", "binoimg_posx", "binoimg_posy"}},
        {117, {}, family("buggy", 1, 5)},
        {125, {}, family("tunnelfusebox", 1, 3)},
        {127, {}, family("sewerplate", 1, 4)},
        {139, {{"sewer_ladder", "placed"}}, {"sewer_slidedoor"}},
        {145, {}, family("bar_pos", 1, 8)},
        {146, {}, family("sewerdoor_dial", 1, 5)},
        {158, {}, family("fishingbox_dial", 0, 14)},
        {173, {}, family("paper", 1, 4)},
        {175, {}, {"lockpick_1", "lockpick_2", "lockpick_3", "lockpick_4", "lockpick_pressed"}},
        {178, {}, family("ww_", 1, 41)},
        {188, {{"camp_box_knob", "placed"}}, family("campbox_knob", 1, 2)},
        {192, {{"crank", "placed"}}, {"gondala_rot", "gondala_abspos", "gondala_pos"}},
        {212, {}, {"satchel"}},
        {221, {}, family("bunkersymbol_", 1, 6)},
        {222, {}, family("medcab_", 1, 4)},
        {223, {}, family("garagelever_", 1, 7)},
        {224, {}, family("cellar_dial_", 1, 4)},
        {225, {}, family("keypad_dial_", 1, 9)},
        {226, {}, {"bunkerdoormain"}},
        {243, {{"xraycard1", "placed"}, {"xraycard2", "placed"}}, {"xraycard1pos", "xraycard2pos"}},
        {247, {}, {"blacklightbulb", "normallightbulb"}},
        {252, {}, family("windex_", 1, 36)},
        {254, {}, {"magnetlidangle", "num_gears_taken"}},
        {256, {}, family("exclid", 1, 6)},
    };
    return starts;
}

const std::vector<vesk::Value>& hostileValues() {
    static const std::vector<vesk::Value> values = {
        "",
        "abc",
        "-1",
        "1e300",
        "nan",
        "inf",
        std::string(100 * 1024, '9'),
        "99",
        "3e9",
        "0.5",
        "1e300_-1e300",
        vesk::Value(1e30),
        vesk::Value(-1e30),
    };
    return values;
}

std::string shown(const vesk::Value& v) {
    std::string text = v.is_string() ? '"' + v.get<std::string>() + '"' : v.dump();
    return text.size() > 24 ? text.substr(0, 24) + "..." : text;
}

// A stored value as a puzzle may leave it: the text it had before the build, or a text the puzzle
// wrote that reads back as what it is (no empty text, no runaway length, no number that is not
// finite or that no piece can hold).
bool validAfterBuild(const vesk::Value& before, const vesk::Value& after) {
    if (after == before) return true;
    if (!after.is_string()) return false;
    const std::string text = after.get<std::string>();
    if (text.empty() || text.size() > 64) return false;
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (end != text.c_str() && *end == '\0') return std::isfinite(d) && std::abs(d) < 1e9;
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

class SavedValuesTest : public LocationsTest {
protected:
    // A new game's state in memory only, autosave off until a puzzle switches it on: the build reads
    // the keys from the live table, and the cases need not wait for the disk.
    void newGameInMemory() { ScreenTest::writeNewGame({{"starting", "no"}, {"language", "english"}}); }
};

TEST_F(SavedValuesTest, EveryPuzzleBuildsFromHostileStoredValuesAndLeavesValidOnes) {
    ASSERT_EQ(allStarts().size(), puzzles::members().size());
    for (const Starts& s : allStarts()) {
        for (const vesk::Value& hostile : hostileValues()) {
            // Every key at once, then only the last with the others as a new game has them.
            for (const bool all : {true, false}) {
                if (!all && s.keys.size() == 1) continue;
                SCOPED_TRACE(std::to_string(s.location) + " " + shown(hostile) +
                             (all ? " in every key" : " in the last key"));
                newGameInMemory();
                setStates(s.context);
                for (size_t k = all ? 0 : s.keys.size() - 1; k < s.keys.size(); ++k)
                    data().contents()[s.keys[k]] = hostile;
                std::vector<vesk::Value> before;
                for (const auto& key : s.keys) before.push_back(data().get(key));
                enterAt(s.location);
                harness->advance(600);
                const auto puzzle = screenview::puzzleAt(s.location);
                ASSERT_TRUE(puzzle);
                ASSERT_TRUE(puzzle->view());
                EXPECT_FALSE(puzzle->view()->isRemoved());
                // Left as a move leaves it, so that what leaving writes is judged too.
                screenview::screen().busy = true;
                screenview::clearScene(s.location);
                harness->advance(600);
                for (size_t k = 0; k < s.keys.size(); ++k) {
                    const auto after = data().get(s.keys[k]);
                    EXPECT_TRUE(validAfterBuild(before[k], after)) << s.keys[k] << " = " << shown(after);
                }
                leaveScreen();
                harness->advance(100);
            }
        }
    }
}

// The numeric start-state keys and the whole numbers each puzzle stands on: a family
// prefix<first>..prefix<last> (one plain key when first is -1), its lowest and highest valid value and
// the step between values, and whether its members must differ (pieces on distinct slots or nodes).
// The wooden padlock (18) is left out: every build puts its tokens back on the start layout.
struct Range {
    int location;
    const char* context;  // "key=value" words a build needs
    const char* prefix;
    int first, last;
    int low, high, step;
    bool arrangement;
    bool shown;  // each value has a look of its own
};

// clang-format off
constexpr Range kRanges[] = {
    {7,   "electricbox=open", "ebox_plate",       1, 7,   1, 7,   1,  true,  true},  // plate i's slot
    {12,  "",                 "ship_dial",        1, 12,  0, 270, 90, false, true},  // angles
    {21,  "",                 "clr_",             1, 37,  0, 1,   1,  false, true},
    {22,  "",                 "keg_",             0, 29,  0, 270, 90, false, true},  // angles
    {32,  "",                 "lockerdial_",      1, 4,   0, 9,   1,  false, true},
    {80,  "brokenpipe=fixed", "valve",            1, 4,   1, 2,   1,  false, true},
    {107, "",                 "mempuzzle",        -1, -1, 0, 3,   1,  false, true},  // stages; 3 solves
    {117, "",                 "buggy",            1, 5,   1, 6,   1,  false, true},
    {125, "",                 "tunnelfusebox",    1, 3,   0, 8,   1,  true,  true},  // fuse i's socket
    {127, "",                 "sewerplate",       1, 4,   1, 5,   1,  false, true},  // knob k's detent
    {145, "",                 "bar_pos",          1, 8,   1, 8,   1,  true,  true},  // token i's slot
    {158, "",                 "fishingbox_dial",  0, 14,  0, 14,  1,  true,  true},  // slot i's tile
    {175, "",                 "lockpick_",        1, 4,   1, 3,   1,  false, true},  // pin heights
    {175, "",                 "lockpick_pressed", -1, -1, 0, 6,   1,  false, false},  // progress, not shown
    {178, "",                 "ww_",              1, 41,  0, 1,   1,  false, true},
    {188, "camp_box_knob=placed", "campbox_knob", 1, 2,   1, 7,   1,  false, true},
    {221, "",                 "bunkersymbol_",    1, 6,   1, 5,   1,  false, true},
    {222, "",                 "medcab_",          1, 4,   0, 9,   1,  false, true},
    {223, "",                 "garagelever_",     1, 7,   1, 5,   1,  false, true},
    {224, "",                 "cellar_dial_",     1, 4,   1, 9,   1,  true,  true},  // token k's node
    {225, "",                 "keypad_dial_",     1, 9,   1, 3,   1,  false, true},
    {252, "",                 "windex_",          1, 36,  0, 1,   1,  false, true},
    {256, "",                 "exclid",           1, 6,   1, 6,   1,  false, true},
};
// clang-format on

std::vector<std::string> keysOf(const Range& r) {
    return r.first < 0 ? std::vector<std::string>{r.prefix} : family(r.prefix, r.first, r.last);
}

// What a puzzle shows: every shown object under `o` named by a picture, a sprite sheet or an id, with
// its place and turn.
void collectLook(const engine::ObjectRef& o, std::multiset<std::string>& look) {
    if (!o->isShown()) return;
    std::string name = o->id;
    if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) name += " " + img->file;
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(o); sprite && sprite->sheet)
        name += " " + sprite->sheet->file;
    if (!name.empty()) {
        const auto b = o->contentBounds();
        const long turn = std::lround(std::fmod(std::fmod(o->rotation, 360) + 360, 360)) % 360;
        look.insert(name + " at " + std::to_string(std::lround(b.xMin)) + "," +
                    std::to_string(std::lround(b.yMin)) + " turned " + std::to_string(turn));
    }
    if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
        for (const auto& child : g->children()) collectLook(child, look);
    }
}

class BoundaryTest : public SavedValuesTest {
protected:
    // The puzzle built from a new game with `value` in the range's last key (an arrangement gives the
    // key that held the value the last key's own, so that the pieces still differ), then left: what it
    // showed and what the last key holds after.
    std::pair<std::multiset<std::string>, std::string> buildWith(const Range& r, int value) {
        return buildWithText(r, std::to_string(value));
    }
    std::pair<std::multiset<std::string>, std::string> buildWithText(const Range& r, const std::string& value) {
        const auto keys = keysOf(r);
        newGameInMemory();
        setStates(support::keyValues(r.context));
        if (r.arrangement) {
            const std::string own = text(keys.back());
            for (const auto& key : keys) {
                if (text(key) == value) data().contents()[key] = own;
            }
        }
        data().contents()[keys.back()] = value;
        enterAt(r.location);
        harness->advance(600);
        std::multiset<std::string> look;
        const auto puzzle = screenview::puzzleAt(r.location);
        EXPECT_TRUE(puzzle && puzzle->view());
        if (puzzle && puzzle->view()) collectLook(puzzle->view(), look);
        EXPECT_FALSE(look.empty()) << "the puzzle shows nothing";
        screenview::screen().busy = true;
        screenview::clearScene(r.location);
        harness->advance(600);
        const std::string after = text(keys.back());
        leaveScreen();
        harness->advance(100);
        return {look, after};
    }
};

// Every valid value, the last on each side included, is kept and shown as itself (a look no other
// valid value has); the first value
// past each side builds without a fault and shows what one of the valid values shows (a fallback), never
// a piece no valid state has.
TEST_F(BoundaryTest, EveryPuzzleKeepsItsValidValuesAndShowsAValidStateForTheFirstInvalidOnes) {
    for (const Range& r : kRanges) {
        SCOPED_TRACE(std::to_string(r.location) + " " + keysOf(r).back());
        std::vector<std::multiset<std::string>> validLooks;
        for (int value = r.low; value <= r.high; value += r.step) {
            auto [look, after] = buildWith(r, value);
            EXPECT_EQ(after, std::to_string(value)) << "a valid value was not kept";
            if (r.shown) {
                EXPECT_TRUE(std::find(validLooks.begin(), validLooks.end(), look) == validLooks.end())
                    << value << " looks like a lower value: it is not shown as itself";
            }
            validLooks.push_back(std::move(look));
        }
        for (const int value : {r.low - r.step, r.high + r.step}) {
            SCOPED_TRACE(value);
            const auto [look, after] = buildWith(r, value);
            EXPECT_TRUE(std::find(validLooks.begin(), validLooks.end(), look) != validLooks.end())
                << "shows a state no valid value shows; left as " << after;
        }
    }
}

// Each damage alone in the last key of every range (past either end, a fraction, not a number, not
// finite, empty): the puzzle shows what it shows for the key's new-game value, the family's value for
// anything unknown, except where the puzzle's own rule reads it otherwise: a valve is at "1" or else
// at "2"; a switch's opacity is its number, so 2 shows on; a cellar token at 0 or below goes to the
// lowest node no key names.
struct ReadsAs {
    int location;
    const char* damaged;  // "*": any damage
    const char* reads;
};
constexpr ReadsAs kReadsAs[] = {{80, "*", "2"}, {178, "2", "1"}, {252, "2", "1"}, {224, "0", "1"}};

std::string readAs(const Range& r, const std::string& damaged, const std::string& fresh) {
    for (const ReadsAs& a : kReadsAs) {
        if (a.location == r.location && (std::string(a.damaged) == "*" || damaged == a.damaged)) return a.reads;
    }
    return fresh;
}

TEST_F(BoundaryTest, EachDamageAloneShowsTheValueItReadsAs) {
    for (const Range& r : kRanges) {
        const std::string key = keysOf(r).back();
        SCOPED_TRACE(std::to_string(r.location) + " " + key);
        newGameInMemory();
        const std::string fresh = text(key);
        for (const std::string& damaged : {std::to_string(r.low - r.step), std::to_string(r.high + r.step),
                                           std::to_string(r.low) + ".5", std::string("abc"), std::string("nan"),
                                           std::string("")}) {
            SCOPED_TRACE("\"" + damaged + "\"");
            const std::string reads = readAs(r, damaged, fresh);
            const auto expected = buildWithText(r, reads).first;
            const auto [look, after] = buildWithText(r, damaged);
            EXPECT_TRUE(look == expected) << "does not show what " << reads << " shows; left as " << after;
        }
    }
}

}  // namespace
