// Navigation's tables and shared steps: the move graph as rows, the named exits, the location changes
// that object handlers make, the special-move tables, the parent map, and the location change itself.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "screenview/frame/screenview.hpp"
#include "screenview/navigation/moves.hpp"

namespace screenview::nav {

// ---- conditions on state keys ------------------------------------------------------------------

struct Cond {
    const char* key = nullptr;
    const char* value = nullptr;
    bool equals = true;  // false: the key holds anything but value
    bool holds() const;
};
constexpr Cond is(const char* key, const char* value) { return {key, value, true}; }
constexpr Cond isNot(const char* key, const char* value) { return {key, value, false}; }

// All of up to three conditions; with none it always holds.
struct When {
    std::array<Cond, 3> all{};
    constexpr When() = default;
    constexpr When(Cond a, Cond b = {}, Cond c = {}) : all{a, b, c} {}
    bool holds() const;
    constexpr bool always() const { return all[0].key == nullptr; }
};

// ---- the location change -----------------------------------------------------------------------

// A place is a value of "scene": "1".."256" or "d1".."d4".
std::string place(int location);
// The standard move's steps 2 to 5: busy flag set, the teardown of `from`, the loader of `to` (a
// loader still missing is logged and builds nothing), then "scene" = `to`.
void changeLocation(const std::string& from, const std::string& to);
// "Go to": only while the busy flag is clear, the sound (if any) and the change; true when it moved.
bool goTo(int from, int to, const char* sound = nullptr);

// Teardowns of the dream scenes d1..d4 by number (`clearSleepScene1`..`clearSleepScene4`).
using DreamTeardown = void (*)();
extern std::array<DreamTeardown, 4> dreamTeardowns;

// ---- the move graph ----------------------------------------------------------------------------

struct MoveRow {
    int from, to;
    MoveKind kind;
    MoveResult result;
    const char* sound;  // the Sound variant's effect
    MoveReach reach;
    const char* name;  // "scene5to6"
};
const std::vector<MoveRow>& moveGraph();  // the 246 moves, by A
const MoveRow* findMove(int from, int to);
// What `scene<A>to<B>` runs: the standard move or its variant by the graph, else its special move.
bool runMove(int from, int to);

struct NamedExit {
    const char* name;
    int from, to;
    int otherTo;  // a second target chosen by state, 0 for none
    MoveReach reach;
};
const std::vector<NamedExit>& namedExits();

// Location changes made by object handlers and by the dream sequence (places as "scene" values).
struct HandlerChange {
    const char* from;
    const char* to;
    const char* by;
};
const std::vector<HandlerChange>& handlerChanges();

// ---- special moves -----------------------------------------------------------------------------

// Gated exits: go through while the gate is open, else speak the refusal (a silent gate passes the
// tap on to the hot spots beneath).
struct Gate {
    const char* move;
    int from, to;
    When opens;
    const char* sound = nullptr;    // played as the move goes
    const Line* refusal = nullptr;  // nullptr: a silent gate
    Cond otherRefusalWhen{};        // when it holds, otherRefusal speaks instead
    const Line* otherRefusal = nullptr;
    bool refusalUsesTap = false;
    bool moveUsesTap = true;           // 5→8 and 26→43 never use the tap
    bool refusesOnlyWhenIdle = false;  // 102→103: while busy nothing at all happens
    When inertWhen{};                  // set and holding: nothing happens (unset: never)
};
const std::vector<Gate>& gates();

// Targets chosen by state.
struct ChosenTarget {
    const char* move;
    int from;
    When when;
    int to;
    const char* sound;
    int otherwiseTo;
    const char* otherwiseSound;
    bool usesTap;
};
const std::vector<ChosenTarget>& chosenTargets();

// Doors that open on the first tap and lead through on the next.
enum class Reveal { AddBackground, ShowImage };
struct FirstTapDoor {
    const char* move;
    int from, to;
    const char* key;  // "closed" opens it, to openValue
    const char* openValue;
    const char* openSound;
    Reveal reveal;
    const char* image;        // the background file added, or the id of the image made opaque
    const char* id;           // the id the added background gets
    const char* removeId;     // an image taken away as the door opens (nullptr: none)
    const char* goValue;      // the value that leads through (nullptr: any but "closed")
    const char* refuseValue;  // a value that speaks refusal instead (nullptr: none)
    const Line* refusal;
    bool moveUsesTap;
};
const std::vector<FirstTapDoor>& firstTapDoors();

// Doors unlocked with an item.
enum class WrongItem { DoorsOwnLine, RandomRefusal };
struct ItemDoor {
    const char* move;
    int from, to;
    Cond unlocked;
    const char* goSound;
    const char* keyItem;  // the selected item name that unlocks (with ".png")
    const char* unlockSound;
    const char* key;  // written on unlocking
    const char* unlockedValue;
    WrongItem wrongItem;
    const Line* lockedLine;
    bool movesAfterUnlock;  // 232→234 tries the move at once
};
const std::vector<ItemDoor>& itemDoors();

// The crossbow at the satchel, 197→212: the first case that holds acts.
enum class Need { SatchelDown, ItemInUse, AlreadyShot, Always };
enum class Shot { Say, Shoot, ShootUsingArrows, Follow };
struct CrossbowCase {
    Need need;
    const char* item;    // the selected item name (with ".png"), for ItemInUse
    const char* arrows;  // the value "arrows" must hold (nullptr: any)
    Shot action;
    const Line* line;
};
const std::vector<CrossbowCase>& crossbowCases();

// Runs the special move of that name (a move name or a named exit); false when it passes the tap on.
bool runSpecialMove(const std::string& name);
// Every name runSpecialMove answers to.
std::vector<std::string> specialMoveNames();

// ---- the parent map ----------------------------------------------------------------------------

// What an entry does before its move (or instead of it).
enum class BackStep { None, SoundBeforeBusy, HideArrow, StopLoop, FadeLoop, AskPuzzle };
struct Refusal {
    const Line* line = nullptr;  // nullptr: no refusal
    When when{};
    bool alsoWhileBusy = true;
};
struct BackEntry {
    const char* place;
    const char* parent;           // nullptr: the entry never moves
    const char* sound = nullptr;  // played once the busy test has passed (or before it, SoundBeforeBusy)
    When soundWhen{};             // empty: always
    BackStep step = BackStep::None;
    Cond choiceWhen{};  // when it holds: choiceParent with choiceSound instead
    const char* choiceParent = nullptr;
    const char* choiceSound = nullptr;
    Refusal refusal{};
};
const std::vector<BackEntry>& parentMap();  // 255 entries
const BackEntry* backEntryOf(const std::string& place);

}  // namespace screenview::nav

namespace screenview {

// The range removals of `goHome`: each takes the current location's group away at once, when "scene"
// names a location of its block.
void removeScene1_50();
void removeScene51_100();
void removeScene101_150();
void removeScene151_200();
void removeScene201_255();

}  // namespace screenview
