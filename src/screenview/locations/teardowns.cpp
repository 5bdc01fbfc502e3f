// The teardowns of every location: the standard and puzzle forms written once, and the table that
// says which form (and which extra step) each location has.
#include <array>
#include <cassert>

#include "engine/log.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// Highest valid location number, not an array size. Arrays indexed by location have one element
// more, so location n sits at index n and index 0 stays unused.
constexpr int kTeardownCount = kLocationCount;
constexpr double kGateFadeShare = 0.6;  // of the crossfade time
constexpr double kFenceFadeMs = 200;
constexpr double kLitTunnelFadeMs = 300;
constexpr double kDoorSpritePauseMs = 200;

// Both ends belong to the range: {5, 6} covers locations 5 and 6, and {19, 19} covers just 19.
struct Range {
    int from, to;  // inclusive
};

// Standard teardowns without an extra step.
constexpr Range kStandard[] = {
    {5, 6},     {8, 11},    {13, 17},   {19, 19},   {23, 31},   {34, 36},   {38, 44},
    {46, 69},   {74, 74},   {76, 79},   {81, 88},   {90, 98},   {101, 101}, {103, 105},
    {108, 109}, {111, 112}, {114, 116}, {119, 124}, {126, 126}, {128, 132}, {134, 138},
    {141, 144}, {147, 157}, {159, 172}, {174, 174}, {176, 177}, {179, 187}, {189, 191},
    {193, 211}, {213, 220}, {227, 242}, {244, 246}, {248, 251}, {253, 253}, {255, 255},
};

struct ExtraRow {
    int location;
    TeardownExtra extra;
};
constexpr ExtraRow kStandardWithExtra[] = {
    {1, TeardownExtra::LightToggle},     {3, TeardownExtra::LightToggle},
    {4, TeardownExtra::LightToggle},     {20, TeardownExtra::OilSpill},
    {89, TeardownExtra::Gate},           {99, TeardownExtra::TrafficLights},
    {100, TeardownExtra::TrafficLights}, {106, TeardownExtra::TrafficLights},
    {102, TeardownExtra::Fence},         {118, TeardownExtra::LitTunnel},
    {133, TeardownExtra::Blink},         {140, TeardownExtra::FallingDoor},
};

// Puzzle teardowns by the group's alpha at the start (what the player sees leave is the puzzle's view).
constexpr int kPuzzleTransparent[] = {70,  71,  72,  73,  75,  80,  107, 110, 113, 117, 125,
                                      127, 139, 145, 146, 158, 173, 175, 178, 188, 192, 212,
                                      221, 222, 223, 224, 225, 226, 243, 247, 252, 254, 256};
constexpr int kPuzzleOpaque[] = {2, 7, 12, 18, 21, 22, 32, 33, 37};

// This number is left out of the lists above (the ranges stop at 44 and resume at 46) because its
// form depends on the game state at the moment of leaving.
constexpr int kWoodBoxLocation = 45;

// Spreads the lists into one array indexed by location. A number found in no list keeps a
// value-initialised Teardown, since nothing here checks for gaps.
std::array<Teardown, kTeardownCount + 1> buildTable() {
    std::array<Teardown, kTeardownCount + 1> table{};
    std::array<bool, kTeardownCount + 1> seen{};
    auto put = [&](int location, Teardown t) {
        // A location may appear in one list only. With asserts enabled, a duplicate or
        // out-of-range number stops the program when the table is first built.
        assert(location >= 1 && location <= kTeardownCount && !seen[location]);
        seen[location] = true;
        table[location] = t;
    };
    for (const Range& r : kStandard) {
        for (int n = r.from; n <= r.to; ++n) put(n, {TeardownForm::Standard, TeardownExtra::None, 0});
    }
    for (const ExtraRow& row : kStandardWithExtra) put(row.location, {TeardownForm::Standard, row.extra, 0});
    for (int n : kPuzzleTransparent) put(n, {TeardownForm::Puzzle, TeardownExtra::None, 0});
    for (int n : kPuzzleOpaque) put(n, {TeardownForm::Puzzle, TeardownExtra::None, 1});
    put(kWoodBoxLocation, {TeardownForm::ByWoodPieces, TeardownExtra::None, 1});
    return table;
}

const std::array<Teardown, kTeardownCount + 1>& table() {
    // Built once, on the first call, and kept until the program ends, so teardownOf can hand out
    // pointers into it.
    static const auto t = buildTable();
    return t;
}

void cancelField(const engine::GroupRef& g, const char* field) {
    if (const auto* id = g->fields.get<std::uint64_t>(field)) cancel(*id);
}

void fadeField(const engine::GroupRef& g, const char* field, double ms) {
    // The object may be absent, and then nothing happens. For example, location 118 attaches
    // "scene118_on" only while its fuse box is on.
    if (auto o = objectById(g, field)) transition(o, tweenTo(ms, {{engine::Prop::Alpha, 0}}));
}

void runExtra(TeardownExtra extra, const engine::GroupRef& g) {
    switch (extra) {
        case TeardownExtra::None:
            break;
        case TeardownExtra::LightToggle:
            cancelFadeTimer(g);
            // The loaders of locations 1, 3 and 4 start a light fade that works on this group, so
            // its timer is stopped before the group itself fades out.
            break;
        case TeardownExtra::OilSpill:
            cancelField(g, "timer");
            cancelField(g, "timer2");
            break;
        case TeardownExtra::Gate:
            // The gate finishes ahead of its group: with a crossfade of 1000 ms it is gone after
            // 600 ms.
            fadeField(g, "scene89_gate", kGateFadeShare * screen().crossfadeMs);
            break;
        case TeardownExtra::TrafficLights:
            cancelField(g, "timer");
            break;
        case TeardownExtra::Fence:
            fadeField(g, "scene102_fence", kFenceFadeMs);
            break;
        case TeardownExtra::LitTunnel:
            fadeField(g, "scene118_on", kLitTunnelFadeMs);
            break;
        case TeardownExtra::Blink:
            cancelField(g, "scene133_timer");
            break;
        case TeardownExtra::FallingDoor:
            if (objectById(g, "scene140_door_anim")) {
                // A weak reference, so this delayed call does not keep the group alive. If the
                // group is gone when the pause is due, there is nothing left to do.
                std::weak_ptr<engine::Group> weak = g;
                after(kDoorSpritePauseMs, [weak] {
                    auto group = weak.lock();
                    if (!group) return;
                    if (auto sprite = group->fields.object<engine::Sprite>("scene140_door_anim"))
                        sprite->pause();
                    group->fields.erase("scene140_door_anim");
                });
            }
            break;
    }
}

// The end of every teardown: the group goes, the slot empties (it still holds this group: no move
// joins two locations of one slot), and the busy flag clears unless the caller keeps it.
void finish(int location, const engine::GroupRef& group, bool clearsBusy) {
    if (group && !group->isRemoved()) group->removeSelf();
    auto& held = slot(location);
    // The comparison protects a different group that may have taken the slot. With a null group it
    // can match only an empty slot, so the reset changes nothing.
    if (held == group) held.reset();
    if (clearsBusy) screen().busy = false;
}

void standardTeardown(int location, const engine::GroupRef& g, TeardownExtra extra, bool clearsBusy) {
    clearDragTable();
    const double ms = screen().crossfadeMs;
    // The wait is as long as a real fade, so the busy flag clears at the same moment whether or
    // not a group exists.
    if (!g) {
        // Nothing was built here (a loader still missing): only the wait and the end remain.
        after(ms, [location, clearsBusy] { finish(location, nullptr, clearsBusy); });
        return;
    }
    // Extras run before the group's fade starts, so timers are cancelled and separate fades begin
    // at its outset.
    runExtra(extra, g);
    g->alpha = 1;
    // The callback holds a strong reference, which keeps the group alive until finish has removed
    // it and compared it with the slot.
    transition(g, tweenTo(ms, {{engine::Prop::Alpha, 0}},
                          [location, g, clearsBusy] { finish(location, g, clearsBusy); }));
}

// The group's alpha is set once and not tweened; the visible fade is the puzzle's own. The end
// therefore comes from a timer of crossfade length, which runs even without a group or puzzle.
void puzzleTeardown(int location, const engine::GroupRef& g, double alpha) {
    clearDragTable();
    const PuzzleModule* module = puzzleModuleOf(location);
    if (g) {
        g->alpha = alpha;
        if (auto puzzle = puzzleOf(g, location)) puzzle->fadeOut();
    }
    after(screen().crossfadeMs, [location, g, module] {
        // Drops the group's puzzle entry before the group is removed, and only after the wait, so
        // the entry stays in place while the puzzle fades.
        if (g && module) g->fields.erase(module->field);
        finish(location, g, true);
    });
}

}  // namespace

const Teardown* teardownOf(int location) {
    return location >= 1 && location <= kTeardownCount ? &table()[location] : nullptr;
}

void clearScene(int location) {
    const Teardown* t = teardownOf(location);
    if (!t) {
        engine::print("ERROR: no teardown for location " + std::to_string(location));
        return;
    }
    const engine::GroupRef g = locationGroup(location);
    switch (t->form) {
        case TeardownForm::Standard:
            standardTeardown(location, g, t->extra, true);
            break;
        case TeardownForm::Puzzle:
            puzzleTeardown(location, g, t->puzzleAlpha);
            break;
        case TeardownForm::ByWoodPieces:
            if (g) g->alpha = 1;
            // Read when the location is left, not when it was loaded, so placing the pieces during
            // the visit switches it to the puzzle form.
            if (stateIs("woodpieces", "placed")) {
                puzzleTeardown(location, g, t->puzzleAlpha);
            } else {
                standardTeardown(location, g, TeardownExtra::None, true);
            }
            break;
    }
}

// Same as the standard teardown, but the busy flag stays set at the end, so the caller must clear
// it.
void clearSceneInCrossing(int location) {
    const Teardown* t = teardownOf(location);
    assert(t && t->form == TeardownForm::Standard && "a crossing leaves a location of the standard form");
    standardTeardown(location, locationGroup(location), t ? t->extra : TeardownExtra::None, false);
}

// Location 191 lies in the standard range {189, 191}, which meets the precondition above.
void clearScene191AfterTransition() { clearSceneInCrossing(191); }

// Bypasses the table: location 2 fades as a plain group although its row says Puzzle, and 1, 3 and
// 4 skip their LightToggle step.
void clearDreamScene(int k, bool clearsBusy) {
    assert(k >= 1 && k <= 4);
    standardTeardown(k, locationGroup(k), TeardownExtra::None, clearsBusy);
}

}  // namespace screenview
