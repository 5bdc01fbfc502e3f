// Locations 74 to 131: a sweep that builds and tears down every one of them from the new-game state
// and from the later states they read, then the rules that choose their pictures: the drawer and valve
// thresholds, the dome's light, the window picture, the clock traffic lights, the oil streams of 103,
// the cabin's lamp and magnet, and the act change at 128.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/scheduler.hpp"
#include "locations_fixture.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;

// ---- the sweep ---------------------------------------------------------------------------------

const StateList kDomeLit = {{"spotlight", "on"}, {"domewindow", "clean"}};
const StateList kAllGearsPlaced = {
    {"gear1pos", "3"}, {"gear2pos", "5"}, {"gear3pos", "1"}, {"gear4pos", "7"}};

StateList with(StateList a, const StateList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every location of the range from the new game, then the later states its pictures and hot spots
// depend on.
std::vector<SweepCase> sweepCases() {
    std::vector<SweepCase> cases;
    for (int n = 74; n <= 131; ++n) cases.push_back({n, {}});
    const std::vector<SweepCase> later = {
        {74, {{"slidingdoor", "open"}, {"scene74seen", "yes"}, {"language", "french"}}},
        {76, {{"drawerpos", "13"}}},
        {76, {{"drawerpos", "29"}, {"cb", "on"}}},
        {78, {{"drawerpos", "8"}, {"brokenpipe", "off"}}},
        {78, {{"brokenpipe", "fixed"}, {"keyornamental", "yes"}, {"valve1", "2"}, {"valve3", "2"}}},
        {79, {{"brokenpipe", "off"}, {"valvesum", "5"}, {"valve2", "1"}, {"valve4", "2"}}},
        {79, {{"brokenpipe", "fixed"}, {"valvesum", "2"}}},
        {81, {{"valvesum", "0"}, {"language", "japanese"}}},
        {81, {{"valvesum", "not a number"}}},
        {82, {{"slidingdoor", "open"}}},
        {83, {{"brokenpipe", "off"}}},
        {83, {{"brokenpipe", "off"}, {"keyornamental", "yes"}}},
        {83, {{"brokenpipe", "fixed"}}},
        {84, {{"domegate", "unlocked"}, {"rag", "yes"}}},
        {84, {{"domegate", "open"}}},
        {86, with(kDomeLit, {{"tape", "placed"}, {"gear1", "yes"}})},
        {86, {{"domewindow", "sprayed"}}},
        {87, {{"gear1", "yes"}}},
        {88, {{"rag", "yes"}, {"domegate", "unlocked"}}},
        {88, {{"domegate", "open"}}},
        {89, {{"spotlight", "on"}, {"windexbox", "open"}}},
        {89, {{"domegate", "unlocked"}, {"spotlight", "on"}, {"domewindow", "sprayed"}}},
        {89, with(kDomeLit, {{"domegate", "open"}})},
        {89, {{"domegate", "open"}}},
        {90, kDomeLit},
        {90, {{"domegate", "unlocked"}}},
        {90, with(kDomeLit, {{"domegate", "open"}})},
        {90, {{"domegate", "open"}}},
        {91, {{"mrpipe", "yes"}}},
        {92, {{"domewindow", "sprayed"}, {"spotlight", "on"}, {"tape", "placed"}}},
        {92, kDomeLit},
        {93, {{"tape", "placed"}, {"spotlight", "on"}}},
        {94, {{"rag", "yes"}, {"domegate", "open"}}},
        {95, {{"spotlight", "on"}}},
        {95, kDomeLit},
        {95, {{"domewindow", "clean"}}},
        {99, {{"mempuzzle", "3"}}},
        {99, {{"mempuzzle", "3"}, {"cb", "on"}}},
        {99, {{"cb", "on"}}},
        {100, {{"mempuzzle", "3"}}},
        {100, {{"mempuzzle", "3"}, {"cb", "on"}}},
        {102, {{"bucket", "placed"}}},
        {102, {{"gearpzl", "yes"}}},
        {103, {{"bucket", "placed"}}},
        {103, {{"bucket", "oil"}}},
        {104, {{"gearpzl", "yes"}}},
        {104, {{"gearpzl", "yes"}, {"sewerplate", "open"}}},
        {105, {{"gearpzl", "yes"}}},
        {105, {{"gearpzl", "yes"}, {"sewerplate", "open"}}},
        {106, {{"gear2pos", "4"}, {"mempuzzle", "1"}}},
        {106, {{"mempuzzle", "2"}, {"language", "german"}}},
        {106, with(kAllGearsPlaced, {{"mempuzzle", "3"}, {"cb", "on"}})},
        {106, with(kAllGearsPlaced, {{"gearpzl", "yes"}, {"mempuzzle", "3"}})},
        {109, {{"magnetbox", "open"}, {"cabindoor", "oiled"}}},
        {109, {{"cabindoor", "open"}}},
        {110, kAllGearsPlaced},
        {111, {{"cabindoor", "oiled"}, {"magnetbox", "open"}}},
        {111, {{"cabindoor", "open"}}},
        {114, {{"cabincabinet", "open"}}},
        {114,
         {{"cabincabinet", "open"},
          {"gear2", "yes"},
          {"blacklightbulb", "placed"},
          {"normallightbulb", "yes"}}},
        {114, {{"normallightbulb", "yes"}}},
        {114, {{"normallightbulb", "yes"}, {"magnet", "yes"}}},
        {115, {{"cabincabinet", "open"}}},
        {115, {{"cabincabinet", "open"}, {"gear2", "yes"}, {"blacklightbulb", "yes"}}},
        {116, {{"blacklightbulb", "placed"}, {"normallightbulb", "yes"}}},
        {116, {{"normallightbulb", "yes"}}},
        {116, {{"normallightbulb", "yes"}, {"magnet", "yes"}}},
        {118, {{"tunnelcage", "open"}, {"tunnelfusebox", "on"}}},
        {119, {{"tunnelcage", "open"}}},
        {119, {{"tunnelcage", "open"}, {"binos", "yes"}}},
        {120, {{"tunnelfusebox", "on"}, {"cb", "on"}}},
        {120, {{"cb", "on"}}},
        {122, {{"excavatorlid", "open"}}},
        {122, {{"excavatorlid", "open"}, {"gear4", "yes"}, {"bucket", "yes"}}},
        {123, {{"excavatorlid", "open"}}},
        {123, {{"excavatorlid", "open"}, {"gear4", "yes"}}},
        {124, {{"exckeys", "yes"}}},
        {126, {{"sewerplate", "open"}}},
        {128,
         {{"act", "1_3"},
          {"blacklightbulb", "removed"},
          {"normallightbulb", "removed"},
          {"binos", "removed"},
          {"exckeys", "removed"}}},
        {129, {{"chisel", "placed"}}},
        {129, {{"sewer_supplydoor", "open"}}},
        {130, {{"chisel", "placed"}}},
        {130, {{"sewer_padlock", "off"}, {"sewer_supplydoor", "open"}}},
    };
    cases.insert(cases.end(), later.begin(), later.end());
    return cases;
}

// Hot spots over one another on purpose: the upper one passes the tap on in the states where the lower
// one should answer, or lies over a larger area it belongs to.
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {75, "scene75DrawerUnlock", "scene75Drawer"},
    {75, "scene75to76", "scene75Drawer"},
    {82, "scene82to101", "scene82to77"},
    {83, "scene83Key", "scene83Pipe"},
    {87, "scene87Gear", "scene87Shelf"},
    {90, "scene90Beam", "scene90Door"},
    {92, "scene92WindowCleanSpot", "scene92Window"},
    {95, "scene95Room1", "scene95Darkness"},
    {95, "scene95Room2", "scene95Darkness"},
    {95, "scene95Boxes", "scene95Darkness"},
    {95, "scene95to253", "scene95Darkness"},
    {106, "scene106Newspaper", "scene106Papers"},
    {110, "scene110ControlPad", "scene110Background"},
    {111, "scene111DoorHandle", "scene111Door"},
    {119, "scene119Binos", "scene119Padlock"},
    {119, "scene119Boxes", "scene119Padlock"},
    {122, "scene122Bucket", "scene122Construction"},
    {123, "scene123Lid", "scene123Shovel"},
    {123, "scene123to124", "scene123Shovel"},
    {130, "scene130Padlock", "scene130Door"},
};

TEST_F(LocationsTest, EveryLocationOfTheFacilityBuildsAndLeavesCleanly) {
    for (const SweepCase& c : sweepCases()) checkBuildAndTeardown(c, kAllowedOverlaps);
}

// ---- pictures chosen by thresholds -------------------------------------------------------------

// The picture files of a group.
std::set<std::string> pictures(const engine::GroupRef& g) {
    std::set<std::string> out;
    for (const auto& child : g->children()) {
        if (auto img = std::dynamic_pointer_cast<engine::Image>(child)) out.insert(img->file);
    }
    return out;
}

struct PictureCase {
    int location;
    StateList states;
    std::vector<std::string> shown;   // all of these
    std::vector<std::string> absent;  // none of these
};

class FacilityTest : public LocationsTest {
protected:
    void expectPictures(const PictureCase& c) {
        SCOPED_TRACE(describeCase({c.location, c.states}));
        writeNewGame();
        enterAt(c.location, c.states);
        auto g = locationGroup(c.location);
        ASSERT_TRUE(g);
        const auto files = pictures(g);
        for (const auto& f : c.shown) EXPECT_TRUE(files.count(f)) << "missing " << f;
        for (const auto& f : c.absent) EXPECT_FALSE(files.count(f)) << "unexpected " << f;
        leaveScreen();
    }
};

TEST_F(FacilityTest, DrawerAndValveThresholds) {
    const std::vector<std::string> rows = {"scene76_row1.png", "scene76_row2.png", "scene76_row3.png"};
    auto rowCase = [&](const char* pos, int row) {
        PictureCase c{76, {{"drawerpos", pos}}, {}, {}};
        for (int r = 1; r <= 3; ++r) (r == row ? c.shown : c.absent).push_back(rows[r - 1]);
        return c;
    };
    const std::vector<PictureCase> cases = {
        rowCase("3", 0),
        rowCase("4", 1),
        rowCase("12", 1),
        rowCase("13", 2),
        rowCase("22", 2),
        rowCase("23", 3),
        rowCase("29", 3),
        rowCase("30", 0),
        {76, {{"drawerpos", "23"}, {"cb", "on"}}, {"scene76_row3_cb.png"}, {"scene76_row3.png"}},
        {78, {{"drawerpos", "7"}}, {}, {"scene78_draweropen.png"}},
        {78, {{"drawerpos", "8"}}, {"scene78_draweropen.png"}, {}},
        {79, {{"valvesum", "4"}}, {"scene79_diallow.png"}, {"scene79_dialmed.png", "scene79_dialhigh.png"}},
        {79, {{"valvesum", "5"}}, {"scene79_dialmed.png"}, {"scene79_diallow.png", "scene79_dialhigh.png"}},
        {79, {{"valvesum", "7"}}, {"scene79_dialmed.png"}, {}},
        {79, {{"valvesum", "8"}}, {"scene79_dialhigh.png"}, {"scene79_dialmed.png"}},
        {79, {}, {"scene79_dialhigh.png"}, {}},  // new game: "10"
        {81, {}, {"scene81_dial10.png"}, {"scene81_dial12.png"}},
        {81, {{"valvesum", "0"}}, {"scene81_dial0.png"}, {}},
        {81, {{"valvesum", "11"}}, {"scene81_dial11.png"}, {}},
        {81, {{"valvesum", "12"}}, {"scene81_dial12.png"}, {}},
        {81, {{"valvesum", "-1"}}, {"scene81_dial12.png"}, {}},
        // The pipe fitted with the key still there: 78 and 79 show both, 83 only the pipe.
        {78, {{"brokenpipe", "fixed"}}, {"scene78_key.png", "scene78_pipe.png"}, {"scene78_brokenpipe.png"}},
        {79, {{"brokenpipe", "fixed"}}, {"scene79_key.png", "scene79_pipe.png"}, {"scene79_brokenpipe.png"}},
        {83, {{"brokenpipe", "fixed"}}, {"scene83_pipe.png"}, {"scene83_key.png", "scene83_pipebroken.png"}},
        // The valves as they stand: "1" or anything else.
        {78, {{"valve1", "2"}, {"valve2", "1"}}, {"scene78_valve1_2.png", "scene78_valve2_1.png"}, {}},
        {79, {{"valve4", "x"}}, {"scene79_valve4_2.png", "scene79_valve3_1.png"}, {}},
    };
    for (const auto& c : cases) expectPictures(c);
}

}  // namespace
