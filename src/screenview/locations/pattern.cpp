// The loader's standard steps: slot, start alpha and fade-in, insertion; first-visit keys, the act
// change, puzzle creation and putting the inventory bar away.
#include <algorithm>
#include <cassert>
#include <utility>

#include "audio/sound_controller.hpp"
#include "screenview/locations/location.hpp"
#include "vesk/vesk.hpp"

namespace screenview {

namespace {

// Gives location loaders their common frame: beginLocation opens and registers a group, the loader
// fills it, and endLocation puts it in its place in the layer. How a group appears comes from a
// table searched by location number. The steps share the screen's layer and crossfade time, and
// game state read and written by key. A puzzle is kept in a field of its location's group, where
// puzzleOf and puzzleAt find it again.
struct Range {
    int from, to;  // inclusive
};

struct StartAlphaRow {
    StartAlpha start;
    std::vector<Range> locations;
};

// Every location 1..256 lies in exactly one row.
const std::vector<StartAlphaRow>& startAlphaRows() {
    // Both ends count, so a lone location repeats its number, as in {72, 72}. Moving a location to
    // another row means splitting the range around it, or the first row that holds it wins.
    static const std::vector<StartAlphaRow> rows = {
        {{0, true},
         {{1, 71},
          {73, 112},
          {134, 135},
          {137, 138},
          {141, 141},
          {147, 147},
          {149, 154},
          {156, 162},
          {164, 166},
          {168, 172},
          {215, 216},
          {224, 224}}},
        {{0, false}, {{72, 72}, {175, 175}}},
        {{0.1, true}, {{139, 139}}},
        {{0.2, true}, {{188, 188}}},
        {{0.2, false}, {{173, 173}}},
        {{1, true},
         {{113, 133},
          {136, 136},
          {140, 140},
          {142, 144},
          {148, 148},
          {155, 155},
          {163, 163},
          {167, 167},
          {174, 174},
          {176, 187},
          {189, 214},
          {217, 223},
          {225, 256}}},
        {{1, false}, {{145, 146}}},
    };
    return rows;
}

}  // namespace

// Each pair holds a state key and the name of its inventory item, because the two can differ:
// stick goes with torchlit_item. Location 153 has no pairs, so entering it changes the act alone.
const std::vector<ActChange>& actChanges() {
    static const std::vector<ActChange> table = {
        {65,
         "1_2",
         {{"stick", "torchlit_item"},
          {"gasmask", "gasmask_item"},
          {"woodpadlock", "padlock_item"},
          {"lever", "ladderlever_item"},
          {"mazecard", "mazecard_item"},
          {"oldkey", "oldkey_item"},
          {"chain", "chain_item"}}},
        {128,
         "1_3",
         {{"blacklightbulb", "lightbulbblack_item"},
          {"normallightbulb", "lightbulbnormal_item"},
          {"binos", "binos_item"},
          {"exckeys", "excavatorkeys_item"}}},
        {153, "2_1", {}},
        {194,
         "2_2",
         {{"camp_box_knob", "camp_box_knob_item"},
          {"matches", "matches_item"},
          {"paper1", "paper1_item"},
          {"paper2", "paper2_item"},
          {"paper3", "paper3_item"},
          {"paper4", "paper4_item"},
          {"shovel", "shovel_item"}}},
    };
    return table;
}

namespace {

}  // namespace

// ---- loader steps ------------------------------------------------------------------------------

StartAlpha startAlphaOf(int location) {
    for (const auto& row : startAlphaRows()) {
        for (const auto& r : row.locations) {
            if (location >= r.from && location <= r.to) return row.start;
        }
    }
    // Reached only by a number outside the table, such as 0 or 257; with asserts compiled out, the
    // caller gets a default StartAlpha.
    assert(false && "every location has a start alpha");
    return {};
}

// The group is registered before the loader fills it, so steps that look it up by number, such as
// loadScene60Fuse, work during loading. Location 139 starts at alpha 0.1 and rises to 1 over the
// crossfade time; 173 is set to 0.2 and gets no transition here.
engine::GroupRef beginLocation(int location) {
    auto& s = screen();
    auto group = engine::newGroup(s.locationLayer);
    setLocationGroup(location, group);
    const StartAlpha start = startAlphaOf(location);
    group->alpha = start.alpha;
    if (start.fadesIn) transition(group, tweenTo(s.crossfadeMs, {{engine::Prop::Alpha, 1}}));
    return group;
}

// toBack comes after the insertion so that the group ends up behind whatever else the layer still
// holds.
void endLocation(const engine::GroupRef& group) {
    const auto& layer = screen().locationLayer;
    if (layer) layer->insert(group);
    group->toBack();
}

// Writes only over "no", so a later visit changes nothing and any other value is kept.
void markFirstVisit(const std::string& key) {
    if (stateIs(key, "no")) setState(key, "yes");
}

// The stem serves as both file name and object id, so the overlay can later be found by its stem.
engine::Ref<engine::Image> attachOverlay(const std::string& stem, Box box, const engine::GroupRef& group) {
    return attachImgViewFromConstraints(stem + ".png", box, group, stem);
}

bool inWinter() { return stateIs("season", "winter"); }

// Compares text with "1" to "4", so "3" gives 3, while any value that matches none, such as "5",
// gives stop 2.
int gondolaStop() {
    constexpr int kStops = 4, kNewGameStop = 2;
    const std::string pos = state("gondala_pos");
    for (int stop = 1; stop <= kStops; ++stop) {
        if (pos == std::to_string(stop)) return stop;
    }
    return kNewGameStop;
}

// Does nothing for locations without a row. Keys already "removed" are skipped, so a second entry
// does not take the items again; a key in any other state is marked, even if its item was never
// picked up.
void applyActChange(int location) {
    const auto& table = actChanges();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const ActChange& a) { return a.location == location; });
    if (row == table.end()) return;
    if (!row->items.empty()) {
        // One batch: the first entry saves everything with its "act" write.
        auto& data = vesk::core().data();
        data.disableAutosave();
        for (const auto& [key, item] : row->items) {
            if (stateIs(key, "removed")) continue;
            setState(key, "removed");
            inventory().removeItemNamed(item);
        }
        // Must come before the act is written, since that write is the one meant to save the whole
        // batch.
        data.enableAutosave();
    }
    if (!stateIs("act", row->act)) setState("act", row->act);
}

void putBarAway() {
    if (inventory().getInventoryHidden()) showHideInventoryStack();
}

void playAmbience(Ambience ambience) { sounds().playAmbientSoundOnChannel(ambience.name, ambience.channel); }

void fadeAmbienceChannel(int channel) { sounds().fadeOutAmbientSoundOnChannel(channel); }

void loadPuzzleLocation(int location, Ambience ambience, BarRule bar) {
    auto g = beginLocation(location);
    playAmbience(ambience);
    createPuzzle(g, location);
    if (bar == BarRule::PutAway) putBarAway();
    endLocation(g);
}

// Returns the sprite without starting it, which leaves the caller free to add a listener or hold a
// frame first. A reversed sprite lists its frames explicitly: the 40 gas frames of location 57
// become 40, 39, down to 1.
engine::Ref<engine::Sprite> attachSheetSprite(const engine::GroupRef& group, const SheetSprite& sprite,
                                              Box box) {
    engine::SpriteSequence sequence{"normal", 1, sprite.frames, {}, sprite.ms, sprite.loops};
    if (sprite.reversed) {
        for (int f = sprite.frames; f >= 1; --f) sequence.frames.push_back(f);
    }
    const auto sheet =
        engine::newImageSheet(sprite.sheet, sprite.frameWidth, sprite.frameHeight, sprite.frames);
    return attachSpriteFromConstraints(sheet, {sequence}, sprite.frameWidth, sprite.frameHeight, box, group,
                                       sprite.id);
}

void setAlpha(const engine::GroupRef& group, const std::string& id, double alpha) {
    if (auto o = objectById(group, id)) o->alpha = alpha;
}

engine::Ref<engine::Sprite> playSheetSprite(const engine::GroupRef& group, const SheetSprite& sprite, Box box) {
    auto s = attachSheetSprite(group, sprite, box);
    if (s) s->play();
    return s;
}

// A missing group or field counts as 1.
double lightsOnOf(const engine::GroupRef& group) {
    if (!group || !group->fields.has("lights_on")) return 1;
    return group->fields.number("lights_on", 1);
}

// ---- puzzles -----------------------------------------------------------------------------------

const std::vector<PuzzleModule>& puzzleModules() { return puzzles::members(); }

const PuzzleModule* puzzleModuleOf(int location) { return puzzles::memberOf(location); }

// Extras are filled only for the kind the module names; the other fields keep their defaults. The
// sounds pointer is borrowed, and the screen keeps ownership.
puzzles::PuzzleArgs puzzleArgs(const PuzzleModule& module, WoodBoxStart woodBox) {
    auto& s = screen();
    puzzles::PuzzleArgs args;
    args.W = s.layout.W;
    args.H = s.layout.H;
    args.sx = s.layout.sx;
    args.sy = s.layout.sy;
    args.locationLayer = s.locationLayer;
    args.sounds = s.sounds.get();
    switch (module.extras) {
        case PuzzleExtras::None:
            break;
        case PuzzleExtras::Hud:
            args.hud = s.hud;
            break;
        case PuzzleExtras::Phone:
            args.phone = s.isPhone;
            break;
        case PuzzleExtras::WoodBox:
            args.showAtOnce = woodBox.showAtOnce;
            args.darkness = woodBox.darkness;
            break;
    }
    return args;
}

// The puzzle is stored only after init returns, so puzzleOf cannot find it through the group while
// init runs. A location without a module stops at the assert, or yields null where asserts are
// compiled out.
puzzles::PuzzleRef createPuzzle(const engine::GroupRef& group, int location, WoodBoxStart woodBox) {
    const PuzzleModule* module = puzzleModuleOf(location);
    assert(module && "only puzzle locations create a puzzle");
    if (!module) return nullptr;
    puzzles::PuzzleRef puzzle = module->create();
    puzzle->init(puzzleArgs(*module, woodBox));
    group->fields.set(module->field, puzzle);
    return puzzle;
}

// Null covers three cases: no group, a location without a puzzle, or a puzzle not yet stored in
// the group.
puzzles::PuzzleRef puzzleOf(const engine::GroupRef& group, int location) {
    const PuzzleModule* module = puzzleModuleOf(location);
    if (!group || !module) return nullptr;
    const auto* p = group->fields.get<puzzles::PuzzleRef>(module->field);
    return p ? *p : nullptr;
}

puzzles::PuzzleRef puzzleAt(int location) { return puzzleOf(locationGroup(location), location); }

void scene254SetIsGoodItemPressed(bool good) {
    if (auto puzzle = puzzleAt(254)) puzzle->setIsGoodItemPressed(good);
}

}  // namespace screenview
