// The moves: the move graph's rows, the named exits and handler-made changes beside it, the standard
// move with its two variants, and every `scene<A>to<B>` defined from the graph.
#include <cassert>
#include <map>
#include <utility>

#include "audio/sound_controller.hpp"
#include "engine/log.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/navigation.hpp"

namespace screenview::nav {

// The order is the lookup key: tearDown turns "d1" into slot 0 and "d4" into slot 3, so swapping
// two entries would clear the wrong dream scene.
std::array<DreamTeardown, 4> dreamTeardowns{clearSleepScene1, clearSleepScene2, clearSleepScene3,
                                            clearSleepScene4};

namespace {

// The # operator turns the numbers into text, so X(5, 8, ...) gets the name "scene5to8". runMove
// hands that name to runSpecialMove, so a Special row's own table must use exactly this spelling.
#define ONDREL2_MOVE_ROW(A, B, kind, result, sound, reach) \
    MoveRow{A, B, MoveKind::kind, MoveResult::result, sound, MoveReach::reach, "scene" #A "to" #B},

const std::vector<MoveRow> kMoveGraph = {ONDREL2_MOVE_GRAPH(ONDREL2_MOVE_ROW)};

#undef ONDREL2_MOVE_ROW

const std::vector<NamedExit> kNamedExits = {
    {"scene191Otherside", 191, 194, 0, MoveReach::Spot},
    {"scene191GoTo194", 191, 194, 0, MoveReach::Timer},  // at the end of the fade to black
    {"scene208BunkerDoor", 208, 215, 0, MoveReach::Spot},
    {"scene230OutsideDoor", 230, 235, 0, MoveReach::Spot},
    {"scene230GarageDoor", 230, 235, 0, MoveReach::Spot},
    {"scene237PortableDoor", 237, 238, 240, MoveReach::Spot},
    {"scene245Door", 245, 65, 0, MoveReach::Spot},
};

// Places are strings here because dream scenes have no number. Pairs may repeat when two handlers
// make the same change, as with 95 to 96.
const std::vector<HandlerChange> kHandlerChanges = {
    {"19", "51", "scene19Ladder"},
    {"20", "21", "scene20Puzzle"},
    {"20", "22", "scene20Puzzle"},
    {"38", "39", "scene38Hook"},
    {"38", "41", "scene38Downstairs"},
    {"47", "50", "scene47Door"},
    {"57", "244", "scene57Gas"},
    {"66", "84", "scene66Door"},
    {"90", "95", "scene90Door"},
    {"95", "96", "scene95Boxes"},
    {"95", "96", "scene95Room2"},
    {"111", "114", "scene111Door"},
    {"112", "113", "scene112OtherSide"},
    {"123", "255", "scene123Lid"},
    {"126", "127", "scene126SewerPlate"},
    {"126", "128", "scene126GoTo128"},
    {"130", "151", "scene130toSupplyRoom"},
    {"156", "181", "scene156Shore"},
    {"167", "d1", "scene167Bed"},
    {"174", "175", "scene174Door"},
    {"174", "176", "scene174Door"},
    {"176", "193", "scene176Door"},
    {"201", "202", "scene201Hatch"},
    {"201", "211", "scene201Hatch"},
    {"209", "226", "scene209Panel"},
    {"220", "221", "scene220BunkerDoor"},
    {"220", "230", "scene220BunkerDoor"},
    {"d1", "d2", "sleepScene1to2"},
    {"d1", "d3", "sleepScene1to3"},
    {"d2", "d4", "sleepScene2to4"},
    {"d4", "167", "sleepScene4Mirror"},
};

bool isDream(const std::string& place) { return place.size() == 2 && place[0] == 'd'; }

void tearDown(const std::string& place) {
    if (isDream(place)) {
        // The digit after the 'd' counts from 1 and the array from 0: "d3" gives '3' - '1' = 2,
        // clearSleepScene3.
        const DreamTeardown t = dreamTeardowns[static_cast<size_t>(place[1] - '1')];
        assert(t && "a move out of a dream scene needs its teardown");
        t();
        return;
    }
    clearScene(std::stoi(place));
}

}  // namespace

// A condition without a key is true. Otherwise `equals` picks the sense: with false, it holds when
// the state does not have the value.
bool Cond::holds() const {
    if (!key) return true;
    return stateIs(key, value) == equals;
}

// Every condition must hold, and an empty list holds at once, so a When without conditions serves
// as the default branch.
bool When::holds() const {
    for (const Cond& c : all) {
        if (!c.holds()) return false;
    }
    return true;
}

std::string place(int location) { return std::to_string(location); }

// Sets busy and leaves it set, so goTo and runMove's ordinary moves refuse further taps until
// something else clears it.
void changeLocation(const std::string& from, const std::string& to) {
    screen().busy = true;
    tearDown(from);
    loadScene(to);  // B still finds "scene" naming A
    setState("scene", to);
}

bool goTo(int from, int to, const char* sound) {
    if (screen().busy) return false;
    if (sound) sounds().playSound(sound);
    changeLocation(place(from), place(to));
    return true;
}

const std::vector<MoveRow>& moveGraph() { return kMoveGraph; }

const MoveRow* findMove(int from, int to) {
    // Built once, on the first call. The stored pointers stay valid because kMoveGraph is const
    // and never grows.
    static const auto index = [] {
        std::map<std::pair<int, int>, const MoveRow*> m;
        for (const MoveRow& row : kMoveGraph) m[{row.from, row.to}] = &row;
        return m;
    }();
    const auto it = index.find({from, to});
    return it == index.end() ? nullptr : it->second;
}

const std::vector<NamedExit>& namedExits() { return kNamedExits; }
const std::vector<HandlerChange>& handlerChanges() { return kHandlerChanges; }

// The standard move and its variants; the special moves answer from their own tables.
bool runMove(int from, int to) {
    const MoveRow* row = findMove(from, to);
    assert(row);
    // Special moves leave before the busy check below, so that check does not cover them.
    if (row->kind == MoveKind::Special) return runSpecialMove(row->name);
    if (screen().busy) return false;
    if (row->kind == MoveKind::Sound) sounds().playSound(row->sound);
    if (row->kind == MoveKind::Arrow) showBackArrow();
    changeLocation(place(from), place(to));
    // False has two meanings here: the move was made but passes the tap on, or, from the check
    // above, nothing moved because the screen was busy.
    return row->result == MoveResult::UsesTap;
}

}  // namespace screenview::nav

namespace screenview {

#define ONDREL2_DEFINE_MOVE(A, B, kind, result, sound, reach) \
    bool scene##A##to##B(const engine::TapEvent*) { return nav::runMove(A, B); }
ONDREL2_MOVE_GRAPH(ONDREL2_DEFINE_MOVE)
#undef ONDREL2_DEFINE_MOVE

}  // namespace screenview
