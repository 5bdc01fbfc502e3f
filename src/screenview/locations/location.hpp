// What every location loader and teardown shares: the loader's standard steps, the start-alpha table,
// first-visit keys, the act change, puzzle creation, the teardown forms and the loader table.
#pragma once
#include <string>
#include <vector>

#include "puzzles/members.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/frame/screenview.hpp"

namespace puzzles {
class Scene254Puzzle;
}

namespace screenview {

inline constexpr int kLocationCount = 256;

// A play-area box written as its four edges (fractions of the play area), so that boxes read like the
// picture: left, top, right, bottom.
constexpr Box areaBox(double left, double top, double right, double bottom) {
    return Box{left, 1 / right, top, 1 / bottom};
}

// ---- loader steps ------------------------------------------------------------------------------

struct StartAlpha {
    double alpha = 0;
    bool fadesIn = true;  // a linear fade to 1 over the crossfade time starts at once
};
StartAlpha startAlphaOf(int location);  // 1..256

// New group in the location's slot, at its start alpha, fade-in started.
engine::GroupRef beginLocation(int location);
// Into the location layer, then to its back (below the group being left and below any puzzle view).
void endLocation(const engine::GroupRef& group);
// A first-visit key turns from "no" to "yes"; any other value is left alone.
void markFirstVisit(const std::string& key);
// An overlay kept in the group field named like its file: attachOverlay("scene132_light1", box, g)
// places "scene132_light1.png" under the id "scene132_light1".
engine::Ref<engine::Image> attachOverlay(const std::string& stem, Box box, const engine::GroupRef& group);
// "season" is "winter" (the valley after the dream); any other value is summer.
bool inWinter();
// The act changes: the new act and, in order, the state keys set to "removed" with the item each
// one stands for in the bar.
struct ActChange {
    int location;
    const char* act;
    std::vector<std::pair<const char*, const char*>> items;
};
const std::vector<ActChange>& actChanges();
// The act change of 65, 128, 153 or 194 (nothing elsewhere). Writes nothing on a revisit.
void applyActChange(int location);
// Closes the inventory bar when it is shown.
void putBarAway();

// An area's looping ambience on its fixed channel (a request while the channel plays is ignored).
struct Ambience {
    const char* name;
    int channel;
};
inline constexpr Ambience kCavernAmbience{"CavernAmbience", 11};
inline constexpr Ambience kVentAmbience{"VentAmbience", 12};
inline constexpr Ambience kPowerRoomAmbience{"PowerRoomAmbience", 12};
inline constexpr Ambience kPipesAmbience{"PipesAmbience", 13};
inline constexpr Ambience kMachineRoomAmbience{"MachineRoomAmbient", 13};
inline constexpr Ambience kVentTunnelAmbience{"VentAmbience", 11};     // the facility's vents and tunnels
inline constexpr Ambience kSewerCavernAmbience{"CavernAmbience", 12};  // from the sewer entry on
inline constexpr Ambience kSewerDropsAmbience{"SewerDrops", 13};
inline constexpr Ambience kOutdoorAmbience{"OutdoorAmbience", 11};
// Both layers of the sewer ambience (132 to 150).
void sewerAmbience();
void playAmbience(Ambience ambience);
// Fades out the ambience of the area behind a border location.
void fadeAmbienceChannel(int channel);

// A location that is its puzzle alone: the area's ambience, the puzzle, and the bar put away when the
// location asks for it.
enum class BarRule { Kept, PutAway };
void loadPuzzleLocation(int location, Ambience ambience, BarRule bar);
// A sprite with one sequence "normal" over the equal frames of a sheet, scaled so that one frame fills
// its play-area box; not started. nullptr (and a console line) when the sheet is missing.
struct SheetSprite {
    const char* sheet;
    double frameWidth, frameHeight;
    int frames;
    double ms;  // one pass
    int loops;  // 0: forever
    const char* id;
    bool reversed = false;  // the frames from last to first
};
engine::Ref<engine::Sprite> attachSheetSprite(const engine::GroupRef& group, const SheetSprite& sprite,
                                              Box box);
// Sets the alpha of the group's picture stored under id, when it is there.
void setAlpha(const engine::GroupRef& group, const std::string& id, double alpha);
// The same, started at once (a running river, a turning wheel).
engine::Ref<engine::Sprite> playSheetSprite(const engine::GroupRef& group, const SheetSprite& sprite, Box box);
// `lights_on` of the group (1 when the group is absent or holds none).
double lightsOnOf(const engine::GroupRef& group);

// ---- puzzles -----------------------------------------------------------------------------------

// The members table (src/puzzles/members.hpp) as the loaders and teardowns see it.
using PuzzleModule = puzzles::Member;
using puzzles::PuzzleExtras;
// The 43 puzzle locations; nullptr elsewhere.
const PuzzleModule* puzzleModuleOf(int location);
const std::vector<PuzzleModule>& puzzleModules();

// How location 45's wooden-box puzzle starts: faded in with no darkness from the loader, at once with
// the location's darkness from the drop handler that places the pieces.
struct WoodBoxStart {
    bool showAtOnce = false;
    double darkness = 0;
};
// The standard arguments on the screen's layout, with the module's extras.
puzzles::PuzzleArgs puzzleArgs(const PuzzleModule& module, WoodBoxStart woodBox = {});
// `new`, `init` with the standard arguments and the location's extras, kept in the group's field.
puzzles::PuzzleRef createPuzzle(const engine::GroupRef& group, int location, WoodBoxStart woodBox = {});
// The instance in the group's puzzle field (nullptr when the group or the field is absent), and the
// one in the field of the location's slot: every caller reaches a puzzle this way.
puzzles::PuzzleRef puzzleOf(const engine::GroupRef& group, int location);
puzzles::PuzzleRef puzzleAt(int location);

// ---- teardowns ---------------------------------------------------------------------------------

enum class TeardownForm { Standard, Puzzle, ByWoodPieces };
// Steps a standard teardown does before its fade.
enum class TeardownExtra {
    None,
    LightToggle,    // 1, 3, 4: cancel `fade_timer`
    OilSpill,       // 20: cancel the transitions in `timer`, then `timer2`
    Gate,           // 89: fade `scene89_gate` out over 0.6 crossfade times
    TrafficLights,  // 99, 100, 106: cancel `timer`
    Fence,          // 102: fade `scene102_fence` out over 200 ms
    LitTunnel,      // 118: fade `scene118_on` out over 300 ms
    Blink,          // 133: cancel `scene133_timer`
    FallingDoor,    // 140: 200 ms later pause `scene140_door_anim` and forget it
};
struct Teardown {
    TeardownForm form = TeardownForm::Standard;
    TeardownExtra extra = TeardownExtra::None;
    double puzzleAlpha = 0;  // puzzle form: the group's alpha at the start
};
// The teardown of 1..256; nullptr outside.
const Teardown* teardownOf(int location);

// `clearScene<N>`: starts taking location N away; one crossfade time later the group is gone, the
// slot empty and the busy flag clear.
void clearScene(int location);
// The crossing form, for a change of location under the black curtain (the gondola crossing, the sewer
// descent): the standard teardown, but the busy flag stays set until the curtain has lifted.
void clearSceneInCrossing(int location);
// Location 191's teardown for the gondola crossing.
void clearScene191AfterTransition();
// The standard teardown of dream scene K (1..4), from the slot of location K; `clearsBusy` false keeps
// the busy flag set at its end.
void clearDreamScene(int k, bool clearsBusy);
// `clearSleepScene1` .. `clearSleepScene4`, and d4's teardown as the dream ends, which keeps the busy
// flag set.
void clearSleepScene1();
void clearSleepScene2();
void clearSleepScene3();
void clearSleepScene4();
void clearSleepScene4OnEnd();

// ---- loaders -----------------------------------------------------------------------------------

using Loader = void (*)();
struct LoaderEntry {
    std::string scene;  // "1".."256", "d1".."d4"
    Loader load;        // nullptr while that loader is not built yet
};
// All 260 values of "scene", each with its loader.
const std::vector<LoaderEntry>& loaderTable();
// The entry for an exact value of "scene", or nullptr when it names no place.
const LoaderEntry* loaderEntry(const std::string& scene);
// The loaders of one range of locations, in order from `first`. Each range's own files define its
// function; loaders.cpp joins them into the table.
struct LoaderRange {
    int first;
    std::vector<Loader> loaders;
};
LoaderRange trainLoaders();       // 1..15
LoaderRange mineLoaders();        // 16..73
LoaderRange facilityLoaders();    // 74..131
LoaderRange sewerRiverLoaders();  // 132..158
LoaderRange valleyLoaders();      // 159..190
LoaderRange lastAreaLoaders();    // 191..256
// `loadsSleepScene1` .. `loadsSleepScene4`, for "d1".."d4".
std::vector<Loader> dreamLoaders();
void loadsSleepScene1();
void loadsSleepScene2();
void loadsSleepScene3();
void loadsSleepScene4();
// Calls the loader of that value; false (and a console line) when it names no place or its loader is
// not built yet.
bool loadScene(const std::string& scene);
bool loadScene(int location);

// `loadScene<N>` of the train end and the storage yard.
void loadScene1();
void loadScene2();
void loadScene3();
void loadScene4();
void loadScene5();
void loadScene6();
void loadScene7();
void loadScene8();
void loadScene9();
void loadScene10();
void loadScene11();
void loadScene12();
void loadScene13();
void loadScene14();
void loadScene15();

// `loadScene<N>`, locations 16 to 73.
void loadScene16();
void loadScene17();
void loadScene18();
void loadScene19();
void loadScene20();
void loadScene21();
void loadScene22();
void loadScene23();
void loadScene24();
void loadScene25();
void loadScene26();
void loadScene27();
void loadScene28();
// Location 27's sprites: the sparks (played by the switch) and the burning torch's flame.
void loadScene27SparkAnim();
void loadScene27FireAnim();
void loadScene29();
void loadScene30();
void loadScene31();
void loadScene32();
void loadScene33();
void loadScene34();
void loadScene35();
void loadScene36();
void loadScene37();
void loadScene38();
void loadScene39();
void loadScene40();
void loadScene41();
void loadScene42();
void loadScene43();
void loadScene44();
void loadScene45();
void loadScene46();
void loadScene47();
void loadScene48();
void loadScene49();
void loadScene50();
void loadScene51();
void loadScene52();
void loadScene53();
void loadScene54();
void loadScene55();
void loadScene56();
void loadScene57();
void loadScene58();
void loadScene59();
void loadScene60();
void loadScene61();
void loadScene62();
void loadScene63();
void loadScene64();
void loadScene65();
void loadScene66();
void loadScene67();
void loadScene68();
void loadScene69();
void loadScene70();
void loadScene71();
void loadScene72();
void loadScene73();
// Location 60's sprites: the fuse (built by its loader) and the explosion it sets off.
void loadScene60Fuse();
void loadScene60Explosion();

// `loadScene<N>`, locations 74 to 131.
void loadScene74();
void loadScene75();
void loadScene76();
void loadScene77();
void loadScene78();
void loadScene79();
void loadScene80();
void loadScene81();
void loadScene82();
void loadScene83();
void loadScene84();
void loadScene85();
void loadScene86();
void loadScene87();
void loadScene88();
void loadScene89();
void loadScene90();
void loadScene91();
void loadScene92();
void loadScene93();
void loadScene94();
void loadScene95();
void loadScene96();
void loadScene97();
void loadScene98();
void loadScene99();
void loadScene100();
void loadScene101();
void loadScene102();
void loadScene103();
void loadScene104();
void loadScene105();
void loadScene106();
void loadScene107();
void loadScene108();
void loadScene109();
void loadScene110();
void loadScene111();
void loadScene112();
void loadScene113();
void loadScene114();
void loadScene115();
void loadScene116();
void loadScene117();
void loadScene118();
void loadScene119();
void loadScene120();
void loadScene121();
void loadScene122();
void loadScene123();
void loadScene124();
void loadScene125();
void loadScene126();
void loadScene127();
void loadScene128();
void loadScene129();
void loadScene130();
void loadScene131();
// Location 92's dome window: the old picture goes, the one for the window and spotlight state goes
// on top of the group.
void scene92LoadWindow();
// Location 103's two oil streams (not started), and one 50 ms step of their animation.
void loadScene103OilAnims();
void scene103AnimateOilAnim(int frame);

// `loadScene<N>`, locations 132 to 158.
void loadScene132();
void loadScene133();
void loadScene134();
void loadScene135();
void loadScene136();
void loadScene137();
void loadScene138();
void loadScene139();
void loadScene140();
void loadScene141();
void loadScene142();
void loadScene143();
void loadScene144();
void loadScene145();
void loadScene146();
void loadScene147();
void loadScene148();
void loadScene149();
void loadScene150();
void loadScene151();
void loadScene152();
void loadScene153();
void loadScene154();
void loadScene155();
void loadScene156();
void loadScene157();
void loadScene158();
// The ladder spot of 139 (tap and drop): the ladder item hands the ladder to the lever puzzle.
void scene139Lever(const engine::TapEvent* e = nullptr);
// The repair at the foot of the way out: gives back, silently, a magnet or crowbar the valley still
// needs; true when it gave one.
bool scene152Failsafe();
// The pond loops of 156 and 157: 34 hidden frames, then one frame shown every 50 ms from frame k until
// the location's group is gone.
void loadScene156WaterAnim();
void loadScene157WaterAnim();
void scene156StartWaterAnim(int k);
void scene157StartWaterAnim(int k);

// `loadScene<N>`, locations 159 to 190.
void loadScene159();
void loadScene160();
void loadScene161();
void loadScene162();
void loadScene163();
void loadScene164();
void loadScene165();
void loadScene166();
void loadScene167();
void loadScene168();
void loadScene169();
void loadScene170();
void loadScene171();
void loadScene172();
void loadScene173();
void loadScene174();
void loadScene175();
void loadScene176();
void loadScene177();
void loadScene178();
void loadScene179();
void loadScene180();
void loadScene181();
void loadScene182();
void loadScene183();
void loadScene184();
void loadScene185();
void loadScene186();
void loadScene187();
void loadScene188();
void loadScene189();
void loadScene190();
// The line of waking up after the dream (shown 2500 ms after 167 is built on waking).
bool scene167WakeUpText();
// The river door's squeak, heard at 177 when the wheel has just gone down and the player is still there.
void scene177SetDoorSound();
// The gondola's stop along its cable, 1 to 4 ("gondala_pos"); any other stored value, or none, is the
// new game's stop 2, so no picture name or box table is ever read outside the four stops.
int gondolaStop();
// The burning fire of the camp (183, 184) and the fireplace (185), added to the group of its location.
void scene183LoadFire();
void scene184LoadFire();
void scene185LoadFire();

// `loadScene<N>`, locations 191 to 256.
// The gondola and the camp path.
void loadScene191();
void loadScene192();
void loadScene193();
void loadScene194();
void loadScene195();
void loadScene196();
void loadScene197();
void loadScene198();
void loadScene199();
void loadScene200();
// The ruins, the cellar and the bunker entrance.
void loadScene201();
void loadScene202();
void loadScene203();
void loadScene204();
void loadScene205();
void loadScene206();
void loadScene207();
void loadScene208();
void loadScene209();
void loadScene210();
void loadScene211();
void loadScene212();
void loadScene213();
void loadScene214();
// The bunker interior and the lock views.
void loadScene215();
void loadScene216();
void loadScene217();
void loadScene218();
void loadScene219();
void loadScene220();
void loadScene221();
void loadScene222();
void loadScene223();
void loadScene224();
void loadScene225();
void loadScene226();
// The fence, the garage, the car and the medical tent.
void loadScene227();
void loadScene228();
void loadScene229();
void loadScene230();
void loadScene231();
void loadScene232();
void loadScene233();
void loadScene234();
void loadScene235();
void loadScene236();
void loadScene237();
void loadScene238();
void loadScene239();
void loadScene240();
void loadScene241();
void loadScene242();
void loadScene243();
// The close-up views.
void loadScene244();
void loadScene245();
void loadScene246();
void loadScene247();
void loadScene248();
void loadScene249();
void loadScene250();
void loadScene251();
void loadScene252();
void loadScene253();
void loadScene254();
void loadScene255();
void loadScene256();
// Location 254's special-scene callback: the inventory bar reports each position of a dragged item
// (x, y, its image name with ".png", phase 0 while moving and 1 when released); it goes on to the magnet
// hatch while that exists, otherwise the registration is cleared.
void scene254SpecialSceneTemp(double x, double y, const std::string& itemImage, int phase);
// The satchel's view has nothing of its own to build; nothing calls it.
void loadSatchelUI();
// Location 254's magnet hatch while its puzzle exists, else nullptr.
puzzles::Scene254Puzzle* magnetHatch();

}  // namespace screenview
