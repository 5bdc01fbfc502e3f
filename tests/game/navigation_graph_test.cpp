// The move graph, the special-move tables and the parent map as tables: counts by kind, one row per
// special move, no location change within one slot, every place reachable, and the parent map's
// shape (including where the back arrow is hidden).
#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screenview/locations/location.hpp"
#include "screenview/navigation/navigation.hpp"

namespace {

namespace sv = screenview;
namespace nav = screenview::nav;

// Numeric ids from the move tables become decimal text here, so that they share one key type with
// the dream scenes, whose ids ("d1" to "d4") have no number.
std::string placeOf(int n) { return std::to_string(n); }

// Lists 256 numbered places plus four dream scenes, 260 in all. The reachability test expects
// exactly that many places in its walk, so adding a place here means changing that count too.
std::vector<std::string> allPlaces() {
    std::vector<std::string> places;
    for (int n = 1; n <= 256; ++n) places.push_back(placeOf(n));
    for (const char* d : {"d1", "d2", "d3", "d4"}) places.emplace_back(d);
    return places;
}

// Every location change the game can make, forward (moves, named exits, their second targets, object
// handlers) and backward (back steps with both sides of the state-chosen ones).
struct Edge {
    // Both ends are text because a dream scene can be either one. The third field names the move
    // or handler that makes the change and serves the failure messages alone.
    std::string from, to, by;
};
// Unions the four forward tables without looking at game state, as if each condition could be met.
// The flag filters rows of the move graph only; the other three tables go in whole. The same pair
// can occur twice, for instance when a chosen target also has its own graph row, which does no
// harm to callers that test edges one by one or collect places in a set.
std::vector<Edge> forwardEdges(bool withUnbound) {
    std::vector<Edge> edges;
    for (const auto& m : nav::moveGraph()) {
        if (!withUnbound && m.reach == sv::MoveReach::Unbound) continue;
        edges.push_back({placeOf(m.from), placeOf(m.to), m.name});
    }
    for (const auto& c : nav::chosenTargets()) {
        // Both outcomes are added, since either can happen in play: scene10to11 leads to 11 while
        // shipcont is closed and to 13 once it is open.
        edges.push_back({placeOf(c.from), placeOf(c.to), c.move});
        edges.push_back({placeOf(c.from), placeOf(c.otherwiseTo), c.move});
    }
    for (const auto& e : nav::namedExits()) {
        edges.push_back({placeOf(e.from), placeOf(e.to), e.name});
        // Zero means the exit has no second target. Without this check such an exit would add an
        // edge to a place "0", which allPlaces does not list.
        if (e.otherTo) edges.push_back({placeOf(e.from), placeOf(e.otherTo), e.name});
    }
    // Handler rows already hold text ids, so they skip placeOf. Among the forward tables only this
    // one can name a dream scene, because the other three store numbers.
    for (const auto& h : nav::handlerChanges()) edges.push_back({h.from, h.to, h.by});
    return edges;
}
// Turns the parent map into edges and gives up to two per entry. An entry without a parent, such
// as the refusals at 65 and 194, adds none, while 12 adds one edge to 13 and one to 11.
std::vector<Edge> backEdges() {
    std::vector<Edge> edges;
    for (const auto& b : nav::parentMap()) {
        if (b.parent) edges.push_back({b.place, b.parent, "back"});
        if (b.choiceParent) edges.push_back({b.place, b.choiceParent, "back"});
    }
    return edges;
}

// Checks rules that tie the columns of a row together as well as the totals, so a row edited in
// one column alone fails here by name even when the counts still agree.
TEST(MoveGraph, CountsByKindResultAndReach) {
    const auto& graph = nav::moveGraph();
    ASSERT_EQ(graph.size(), 246u);
    std::map<sv::MoveKind, int> kinds;
    int passesOn = 0, unbound = 0;
    std::set<std::string> names;
    for (const auto& m : graph) {
        ++kinds[m.kind];
        // The name is derived from the two places, so 8 to 9 must be called scene8to9. As names
        // must also be unique, no pair of places can have two rows.
        EXPECT_EQ(m.name, "scene" + placeOf(m.from) + "to" + placeOf(m.to));
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        // Comparing two truth values tests both directions: a sound move must name its sound, and
        // a move of another kind must not. Sounds of special moves belong to the special-move
        // tables instead.
        EXPECT_EQ(m.sound != nullptr, m.kind == sv::MoveKind::Sound) << m.name;
        // A special move's return value depends on the branch taken. For example, scene102to103
        // uses the tap when the bucket is placed but passes it on when it refuses for the oil.
        EXPECT_EQ(m.result == sv::MoveResult::ByBranch, m.kind == sv::MoveKind::Special) << m.name;
        if (m.result == sv::MoveResult::PassesOn) ++passesOn;
        if (m.reach == sv::MoveReach::Unbound) {
            ++unbound;
            // Arrow and special moves must therefore all be bound to something; the 21 unbound
            // rows counted below are shared between the two plainer kinds.
            EXPECT_TRUE(m.kind == sv::MoveKind::Standard || m.kind == sv::MoveKind::Sound) << m.name;
        }
    }
    // The four kinds add up to the whole table, 196 + 13 + 4 + 33 = 246, so a new row changes both
    // the size above and one of these counts.
    EXPECT_EQ(kinds[sv::MoveKind::Standard], 196);
    EXPECT_EQ(kinds[sv::MoveKind::Sound], 13);
    EXPECT_EQ(kinds[sv::MoveKind::Arrow], 4);
    EXPECT_EQ(kinds[sv::MoveKind::Special], 33);
    EXPECT_EQ(passesOn, 45);
    EXPECT_EQ(unbound, 21);
    EXPECT_EQ(nav::namedExits().size(), 7u);
}

// Rows written out by hand from the graph's own listing (the counts above come from the table itself):
// where a move leads, its kind and the sound of a sound move.
TEST(MoveGraph, HandWrittenRowsHaveTheirKindAndSound) {
    // A null sound is a claim too: the loop then requires the table's row to carry none. That is
    // why special and standard moves are listed beside the sound moves.
    const struct {
        int from, to;
        sv::MoveKind kind;
        const char* sound;
    } rows[] = {
        {10, 14, sv::MoveKind::Sound, "OpenSqueaky"},     {28, 29, sv::MoveKind::Sound, "SqueakyDoor"},
        {52, 246, sv::MoveKind::Sound, "PaperPickup"},    {66, 67, sv::MoveKind::Sound, "MetalStairsUp"},
        {88, 89, sv::MoveKind::Sound, "MedalLadder"},     {93, 101, sv::MoveKind::Sound, "OpenGate"},
        {104, 106, sv::MoveKind::Sound, "OpenMetalDoor"}, {168, 169, sv::MoveKind::Sound, "WoodenLadder"},
        {236, 242, sv::MoveKind::Sound, "OpenTentFlap"},  {66, 73, sv::MoveKind::Special, nullptr},
        {10, 11, sv::MoveKind::Special, nullptr},         {168, 173, sv::MoveKind::Standard, nullptr},
        {97, 96, sv::MoveKind::Standard, nullptr},
    };
    for (const auto& r : rows) {
        const auto* m = nav::findMove(r.from, r.to);
        // Stops the test when the pair has no row, since the lines below read through the pointer.
        ASSERT_NE(m, nullptr) << r.from << " to " << r.to;
        EXPECT_EQ(m->kind, r.kind) << m->name;
        if (r.sound) {
            ASSERT_NE(m->sound, nullptr) << m->name;
            // Compares the text. A plain equality on two C strings would compare their addresses.
            EXPECT_STREQ(m->sound, r.sound) << m->name;
        } else {
            EXPECT_EQ(m->sound, nullptr) << m->name;
        }
    }
    // Reach is independent of kind: 93 to 101 is a sound move with its own sound and still
    // unbound. The reachability walk below leaves such graph rows out.
    EXPECT_EQ(nav::findMove(93, 101)->reach, sv::MoveReach::Unbound);
    EXPECT_EQ(nav::findMove(2, 3)->reach, sv::MoveReach::Unbound);
}

// Builds the expected names from the graph and the exits, then compares them with the names the
// special-move tables offer. The set comparison would hide a name listed twice, so the size is
// checked as well: 33 special moves and 6 exits that are not timer steps make 39.
TEST(MoveGraph, EverySpecialMoveAndNamedExitHasExactlyOneRow) {
    std::set<std::string> expected;
    for (const auto& m : nav::moveGraph()) {
        if (m.kind == sv::MoveKind::Special) expected.insert(m.name);
    }
    for (const auto& e : nav::namedExits()) {
        if (e.reach != sv::MoveReach::Timer)
            expected.insert(e.name);  // the crossing's second step is its own
    }
    const auto names = nav::specialMoveNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), 39u);

    // A row's places are its move's own.
    auto sameMove = [](const char* name, int from, int to) {
        // If the pair of places has a graph row, that row must be the special move of the same
        // name. Otherwise the name has to belong to a named exit that starts at the same place;
        // its target is not compared, since an exit may have two.
        if (const auto* m = nav::findMove(from, to)) {
            EXPECT_EQ(std::string(m->name), name);
            EXPECT_EQ(m->kind, sv::MoveKind::Special) << name;
            return;
        }
        bool named = false;
        for (const auto& e : nav::namedExits())
            named = named || (e.name == std::string(name) && e.from == from);
        EXPECT_TRUE(named) << name << " " << from << "→" << to;
    };
    for (const auto& g : nav::gates()) sameMove(g.move, g.from, g.to);
    for (const auto& c : nav::chosenTargets()) {
        // Just one of the two targets matches the move's name. scene129to130 can lead to 130 or
        // 151, so the pair to look up is whichever has a graph row, with the second target as the
        // fallback.
        const auto* direct = nav::findMove(c.from, c.to);
        sameMove(c.move, c.from, direct ? c.to : c.otherwiseTo);
    }
    for (const auto& d : nav::firstTapDoors()) sameMove(d.move, d.from, d.to);
    for (const auto& d : nav::itemDoors()) sameMove(d.move, d.from, d.to);
}

// During a crossfade the old and the new location's groups exist side by side, so the two need
// different slots. Unbound moves and back steps are held to the same rule.
TEST(MoveGraph, NoLocationChangeJoinsTwoLocationsOfOneSlot) {
    auto edges = forwardEdges(true);
    const auto back = backEdges();
    edges.insert(edges.end(), back.begin(), back.end());
    for (const auto& e : edges) {
        const int a = sv::slotIndex(e.from), b = sv::slotIndex(e.to);
        // A negative index means the id has no slot. Stopping here keeps two unknown ids from
        // being compared as if they were real slots.
        ASSERT_GE(a, 0) << e.from;
        ASSERT_GE(b, 0) << e.to;
        EXPECT_NE(a, b) << e.from << "→" << e.to << " by " << e.by;
    }
}

// Walks breadth first over forward edges alone. Back steps are left out, so a place that could be
// entered only by the back arrow would fail.
TEST(MoveGraph, EveryLocationAndDreamSceneIsReachableFromLocationOne) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& e : forwardEdges(false)) next[e.from].push_back(e.to);
    std::set<std::string> seen = {"1"};
    std::deque<std::string> todo = {"1"};
    while (!todo.empty()) {
        // Copied rather than referenced, because the next line destroys the front element.
        const std::string at = todo.front();
        todo.pop_front();
        // Indexing the map gives an empty list for a place with no way forward, so dead ends need
        // no case of their own.
        for (const auto& to : next[at]) {
            // The insert succeeds only on the first visit, so a place is queued once and the walk
            // ends in spite of loops in the graph.
            if (seen.insert(to).second) todo.push_back(to);
        }
    }
    for (const auto& p : allPlaces()) EXPECT_TRUE(seen.count(p)) << p << " cannot be reached";
    // With all 260 listed places found above, an equal count also proves that no edge leads to a
    // place outside the list.
    EXPECT_EQ(seen.size(), 260u);
}

TEST(ParentMap, HasOneEntryForEveryPlaceButTheFiveWithoutAnArrow) {
    // These five account for the size below: 260 places less 5 leaves 255 entries.
    const std::set<std::string> without = {"1", "97", "128", "153", "d1"};
    ASSERT_EQ(nav::parentMap().size(), 255u);
    std::set<std::string> places;
    for (const auto& e : nav::parentMap()) {
        EXPECT_TRUE(places.insert(e.place).second) << e.place;
        if (e.parent) {
            // A parent has to be a place the loader knows, or the back step would have nothing to
            // build.
            EXPECT_TRUE(sv::loaderEntry(e.parent)) << e.place;
        }
        if (e.choiceParent) {
            EXPECT_TRUE(sv::loaderEntry(e.choiceParent)) << e.place;
        }
        // Only the two refusal entries lack a parent.
        EXPECT_EQ(e.parent == nullptr, std::string(e.place) == "65" || std::string(e.place) == "194")
            << e.place;
    }
    // The back arrow's rule: shown wherever an entry exists, hidden at the five places without one.
    for (const auto& p : allPlaces()) EXPECT_EQ(nav::backEntryOf(p) == nullptr, without.count(p) == 1) << p;
    // Ids just outside the two ranges give null like the five arrowless places, so a null entry
    // does not tell an unknown place from one without an arrow.
    EXPECT_EQ(nav::backEntryOf("0"), nullptr);
    EXPECT_EQ(nav::backEntryOf("d5"), nullptr);
}

// Every entry of the parent map written out by hand: where a press leads (both sides of a state-chosen
// entry; none for the two refusals), and whether the entry does more than the plain move (a sound, a
// refusal, a choice, an arrow, loop or puzzle step). Places 1, 97, 128, 153 and d1 have no entry.
constexpr bool kMore = true;
// The defaults let a plain step be written with two values. Fields are positional, so a row that
// does more but has one parent must still spell out the null third value, as 4 does.
struct ParentRow {
    const char* place;
    const char* parent;
    const char* otherParent = nullptr;
    bool more = false;
};
constexpr ParentRow kParentRows[] = {
    {"2", "1"}, {"3", "1"}, {"4", "1", nullptr, kMore}, {"5", "3"}, {"6", "5"}, {"7", "6"}, {"8", "5"}, {"9", "8"},
    {"10", "9"},
    {"11", "10"}, {"12", "13", "11", kMore}, {"13", "10"}, {"14", "10"}, {"15", "9"}, {"16", "15"}, {"17", "15"},
    {"18", "24", nullptr, kMore}, {"19", "17"}, {"20", "17"},
    {"21", "20", nullptr, kMore}, {"22", "20"}, {"23", "17"}, {"24", "23"}, {"25", "15"}, {"26", "25"},
    {"27", "26"}, {"28", "26"}, {"29", "28"}, {"30", "29"},
    {"31", "29"}, {"32", "31", nullptr, kMore}, {"33", "30"}, {"34", "30"}, {"35", "34"}, {"36", "16"},
    {"37", "36"}, {"38", "36"}, {"39", "38"}, {"40", "36"},
    {"41", "38"}, {"42", "41"}, {"43", "26"}, {"44", "43"}, {"45", "49", nullptr, kMore}, {"46", "44"},
    {"47", "44"}, {"48", "50"}, {"49", "50"}, {"50", "47"},
    {"51", "19"}, {"52", "51"}, {"53", "51"}, {"54", "8"}, {"55", "54"}, {"56", "55"}, {"57", "55"}, {"58", "55"},
    {"59", "58"}, {"60", "58"},
    {"61", "60"}, {"62", "61"}, {"63", "62"}, {"64", "63"}, {"65", nullptr, nullptr, kMore}, {"66", "65"},
    {"67", "66"}, {"68", "67"}, {"69", "68"}, {"70", "69", nullptr, kMore},
    {"71", "69", nullptr, kMore}, {"72", "69", nullptr, kMore}, {"73", "66", nullptr, kMore}, {"74", "67"},
    {"75", "78"}, {"76", "75"}, {"77", "82"}, {"78", "74"}, {"79", "78"}, {"80", "79"},
    {"81", "80"}, {"82", "74"}, {"83", "79"}, {"84", "66"}, {"85", "84"}, {"86", "85", nullptr, kMore},
    {"87", "86"}, {"88", "84"}, {"89", "88"}, {"90", "89"},
    {"91", "97", nullptr, kMore}, {"92", "86"}, {"93", "92"}, {"94", "84"}, {"95", "90"}, {"96", "95"},
    {"98", "101"}, {"99", "98"}, {"100", "99"},
    {"101", "82"}, {"102", "99", nullptr, kMore}, {"103", "102"}, {"104", "102"}, {"105", "104"},
    {"106", "104", nullptr, kMore}, {"107", "106"}, {"108", "99"}, {"109", "108"}, {"110", "106", nullptr, kMore},
    {"111", "109"}, {"112", "109"}, {"113", "112"}, {"114", "111"}, {"115", "114"}, {"116", "114"},
    {"117", "115", nullptr, kMore}, {"118", "101"}, {"119", "118"}, {"120", "118"},
    {"121", "120"}, {"122", "121"}, {"123", "122"}, {"124", "123"}, {"125", "120"}, {"126", "105"},
    {"127", "126", nullptr, kMore}, {"129", "128"}, {"130", "129"},
    {"131", "129"}, {"132", "131"}, {"133", "132"}, {"134", "133"}, {"135", "134"}, {"136", "134"}, {"137", "134"},
    {"138", "137"}, {"139", "136"}, {"140", "139"},
    {"141", "140"}, {"142", "141"}, {"143", "137"}, {"144", "143"}, {"145", "144", nullptr, kMore},
    {"146", "147", nullptr, kMore}, {"147", "143"}, {"148", "147"}, {"149", "138"}, {"150", "149"},
    {"151", "129"}, {"152", "150"}, {"154", "153"}, {"155", "159"}, {"156", "155"}, {"157", "156"},
    {"158", "157", nullptr, kMore}, {"159", "154"}, {"160", "154"},
    {"161", "160"}, {"162", "166"}, {"163", "161"}, {"164", "163"}, {"165", "164"}, {"166", "163"},
    {"167", "164", nullptr, kMore}, {"168", "167"}, {"169", "168"}, {"170", "169"},
    {"171", "169"}, {"172", "169"}, {"173", "168"}, {"174", "166"}, {"175", "176", "174", kMore},
    {"176", "174", nullptr, kMore}, {"177", "176"}, {"178", "177"}, {"179", "184"}, {"180", "179"},
    {"181", "156"}, {"182", "181"}, {"183", "182"}, {"184", "183"}, {"185", "184", nullptr, kMore}, {"186", "185"},
    {"187", "184"}, {"188", "187", nullptr, kMore}, {"189", "183"}, {"190", "189"},
    {"191", "190"}, {"192", "190"}, {"193", "176"}, {"194", nullptr, nullptr, kMore}, {"195", "194"},
    {"196", "195"}, {"197", "196"}, {"198", "196"}, {"199", "198"}, {"200", "198"},
    {"201", "200"}, {"202", "201"}, {"203", "201"}, {"204", "203"}, {"205", "200"}, {"206", "205"}, {"207", "206"},
    {"208", "207"}, {"209", "208"}, {"210", "203"},
    {"211", "201"}, {"212", "197"}, {"213", "197"}, {"214", "211"}, {"215", "208"}, {"216", "215"}, {"217", "216"},
    {"218", "216"}, {"219", "216"}, {"220", "215"},
    {"221", "220", nullptr, kMore}, {"222", "218", nullptr, kMore}, {"223", "231"}, {"224", "202", "211", kMore},
    {"225", "238", "240", kMore}, {"226", "209", "208", kMore}, {"227", "206"}, {"228", "227"}, {"229", "227"},
    {"230", "220"},
    {"231", "230"}, {"232", "231"}, {"233", "232"}, {"234", "232"}, {"235", "230"}, {"236", "235"}, {"237", "235"},
    {"238", "237"}, {"239", "237"}, {"240", "237"},
    {"241", "240"}, {"242", "236"}, {"243", "219"}, {"244", "57"}, {"245", "244"}, {"246", "52"}, {"247", "116"},
    {"248", "116"}, {"249", "171"}, {"250", "241"},
    {"251", "89"}, {"252", "251", nullptr, kMore}, {"253", "95"}, {"254", "111"}, {"255", "123"},
    {"256", "255", nullptr, kMore},
    {"d2", "d1", nullptr, kMore}, {"d3", "d1", nullptr, kMore}, {"d4", "d2"},
};

TEST(ParentMap, EveryEntryLeadsToItsParentAndOnlyTheMarkedOnesDoMore) {
    ASSERT_EQ(std::size(kParentRows), 255u);
    for (const ParentRow& row : kParentRows) {
        SCOPED_TRACE(row.place);
        const auto* e = nav::backEntryOf(row.place);
        ASSERT_TRUE(e);
        std::set<std::string> wanted, found;
        // Nulls are skipped on both sides, so a refusal entry compares two empty sets.
        for (const char* p : {row.parent, row.otherParent}) {
            if (p) wanted.insert(p);
        }
        for (const char* p : {e->parent, e->choiceParent}) {
            if (p) found.insert(p);
        }
        // Sets ignore which side of a choice is stored first: for 12 both must hold 11 and 13, in
        // either order.
        EXPECT_EQ(found, wanted);
        // A missing parent or a second one already makes an entry more than plain. Refusals and
        // state-chosen rows must therefore carry kMore even when they have no sound or extra step.
        const bool plain =
            e->parent && !e->sound && e->step == nav::BackStep::None && !e->choiceParent && !e->refusal.line;
        EXPECT_EQ(!plain, row.more);
    }
}

}  // namespace
