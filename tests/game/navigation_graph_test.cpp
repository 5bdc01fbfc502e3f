// The move graph, the special-move tables and the parent map as tables: counts by kind, one row per
// special move, no location change within one slot, every place reachable, and the parent map's
// shape (including where the back arrow is hidden).
#include <gtest/gtest.h>

#include <deque>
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

std::string placeOf(int n) { return std::to_string(n); }

std::vector<std::string> allPlaces() {
    std::vector<std::string> places;
    for (int n = 1; n <= 256; ++n) places.push_back(placeOf(n));
    for (const char* d : {"d1", "d2", "d3", "d4"}) places.emplace_back(d);
    return places;
}

// Every location change the game can make, forward (moves, named exits, their second targets, object
// handlers) and backward (back steps with both sides of the state-chosen ones).
struct Edge {
    std::string from, to, by;
};
std::vector<Edge> forwardEdges(bool withUnbound) {
    std::vector<Edge> edges;
    for (const auto& m : nav::moveGraph()) {
        if (!withUnbound && m.reach == sv::MoveReach::Unbound) continue;
        edges.push_back({placeOf(m.from), placeOf(m.to), m.name});
    }
    for (const auto& c : nav::chosenTargets()) {
        edges.push_back({placeOf(c.from), placeOf(c.to), c.move});
        edges.push_back({placeOf(c.from), placeOf(c.otherwiseTo), c.move});
    }
    for (const auto& e : nav::namedExits()) {
        edges.push_back({placeOf(e.from), placeOf(e.to), e.name});
        if (e.otherTo) edges.push_back({placeOf(e.from), placeOf(e.otherTo), e.name});
    }
    for (const auto& h : nav::handlerChanges()) edges.push_back({h.from, h.to, h.by});
    return edges;
}
std::vector<Edge> backEdges() {
    std::vector<Edge> edges;
    for (const auto& b : nav::parentMap()) {
        if (b.parent) edges.push_back({b.place, b.parent, "back"});
        if (b.choiceParent) edges.push_back({b.place, b.choiceParent, "back"});
    }
    return edges;
}

TEST(MoveGraph, CountsByKindResultAndReach) {
    const auto& graph = nav::moveGraph();
    ASSERT_EQ(graph.size(), 246u);
    std::map<sv::MoveKind, int> kinds;
    int passesOn = 0, unbound = 0;
    std::set<std::string> names;
    for (const auto& m : graph) {
        ++kinds[m.kind];
        EXPECT_EQ(m.name, "scene" + placeOf(m.from) + "to" + placeOf(m.to));
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        EXPECT_EQ(m.sound != nullptr, m.kind == sv::MoveKind::Sound) << m.name;
        EXPECT_EQ(m.result == sv::MoveResult::ByBranch, m.kind == sv::MoveKind::Special) << m.name;
        if (m.result == sv::MoveResult::PassesOn) ++passesOn;
        if (m.reach == sv::MoveReach::Unbound) {
            ++unbound;
            EXPECT_TRUE(m.kind == sv::MoveKind::Standard || m.kind == sv::MoveKind::Sound) << m.name;
        }
    }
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
        ASSERT_NE(m, nullptr) << r.from << " to " << r.to;
        EXPECT_EQ(m->kind, r.kind) << m->name;
        if (r.sound) {
            ASSERT_NE(m->sound, nullptr) << m->name;
            EXPECT_STREQ(m->sound, r.sound) << m->name;
        } else {
            EXPECT_EQ(m->sound, nullptr) << m->name;
        }
    }
    EXPECT_EQ(nav::findMove(93, 101)->reach, sv::MoveReach::Unbound);
    EXPECT_EQ(nav::findMove(2, 3)->reach, sv::MoveReach::Unbound);
}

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
        const auto* direct = nav::findMove(c.from, c.to);
        sameMove(c.move, c.from, direct ? c.to : c.otherwiseTo);
    }
    for (const auto& d : nav::firstTapDoors()) sameMove(d.move, d.from, d.to);
    for (const auto& d : nav::itemDoors()) sameMove(d.move, d.from, d.to);
}

TEST(MoveGraph, NoLocationChangeJoinsTwoLocationsOfOneSlot) {
    auto edges = forwardEdges(true);
    const auto back = backEdges();
    edges.insert(edges.end(), back.begin(), back.end());
    for (const auto& e : edges) {
        const int a = sv::slotIndex(e.from), b = sv::slotIndex(e.to);
        ASSERT_GE(a, 0) << e.from;
        ASSERT_GE(b, 0) << e.to;
        EXPECT_NE(a, b) << e.from << "→" << e.to << " by " << e.by;
    }
}

TEST(MoveGraph, EveryLocationAndDreamSceneIsReachableFromLocationOne) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& e : forwardEdges(false)) next[e.from].push_back(e.to);
    std::set<std::string> seen = {"1"};
    std::deque<std::string> todo = {"1"};
    while (!todo.empty()) {
        const std::string at = todo.front();
        todo.pop_front();
        for (const auto& to : next[at]) {
            if (seen.insert(to).second) todo.push_back(to);
        }
    }
    for (const auto& p : allPlaces()) EXPECT_TRUE(seen.count(p)) << p << " cannot be reached";
    EXPECT_EQ(seen.size(), 260u);
}

TEST(ParentMap, HasOneEntryForEveryPlaceButTheFiveWithoutAnArrow) {
    const std::set<std::string> without = {"1", "97", "128", "153", "d1"};
    ASSERT_EQ(nav::parentMap().size(), 255u);
    std::set<std::string> places;
    for (const auto& e : nav::parentMap()) {
        EXPECT_TRUE(places.insert(e.place).second) << e.place;
        if (e.parent) {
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
    EXPECT_EQ(nav::backEntryOf("0"), nullptr);
    EXPECT_EQ(nav::backEntryOf("d5"), nullptr);
}

TEST(ParentMap, PlainEntriesLeadToTheirParent) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2", "1"},     {"3", "1"},     {"16", "15"},   {"17", "15"},   {"36", "16"},
        {"51", "19"},   {"66", "65"},   {"98", "101"},  {"129", "128"}, {"154", "153"},
        {"181", "156"}, {"193", "176"}, {"244", "57"},  {"245", "244"}, {"246", "52"},
        {"251", "89"},  {"253", "95"},  {"254", "111"}, {"255", "123"}, {"d4", "d2"},
    };
    for (const auto& [place, parent] : cases) {
        const auto* e = nav::backEntryOf(place);
        ASSERT_TRUE(e) << place;
        EXPECT_STREQ(e->parent, parent) << place;
        EXPECT_EQ(e->sound, nullptr) << place;
        EXPECT_EQ(e->step, nav::BackStep::None) << place;
    }
}

TEST(ParentMap, StarredEntriesAreThirtySixAndNoOthers) {
    int starred = 0;
    for (const auto& e : nav::parentMap()) {
        const bool plain =
            e.parent && !e.sound && e.step == nav::BackStep::None && !e.choiceParent && !e.refusal.line;
        starred += plain ? 0 : 1;
    }
    EXPECT_EQ(starred, 36);
}

}  // namespace
