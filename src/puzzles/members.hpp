// The members table: every puzzle module's contract values in one place (location, module, solved
// key, go-back delay, autosave policy, hint, auto-complete, init extras and the leaving flags).
#pragma once
#include <vector>

#include "puzzles/puzzle.hpp"

namespace puzzles {

// The state key and value a solve writes; key nullptr where the puzzle has no solved key.
struct SolvedKey {
    const char* key = nullptr;
    const char* value = nullptr;
};

enum class Autosave {
    Off,              // off in `init`, on again in `fadeOut`
    OffOnAfterBuild,  // off in `init`, but a batch of the build switches it on again (18)
    On,               // never switched
    OnWithBatch,      // never switched but for the leaving state, written in `fadeOut` as one batch
};

// What the hint button does at the location (the hint chain holds the state tests).
enum class HintKind { None, Step, Image, ImageCb, Skip, Line };
struct Hint {
    HintKind kind = HintKind::None;
    int pages = 0;  // image hints
};

// How an auto-complete ends: the puzzle has none, stays on screen, or goes back after `goBackMs`.
enum class AutoCompleteEnd { None, Stays, GoesBack };
struct AutoComplete {
    AutoCompleteEnd end = AutoCompleteEnd::None;
    double goBackMs = 0;
};

enum class PuzzleExtras { None, Hud, Phone, WoodBox };

// Which of the shared leaving rules apply to a member.
enum LeavingFlag : unsigned {
    kLeavesTransitioning = 1,      // `fadeOut` sets `puzzle_transitioning`
    kInitClearsTransitioning = 2,  // `init` clears it
    kMultitouchOnLeave = 4,        // `fadeOut` switches multitouch on
};

inline constexpr double kNoGoBack = 0;

struct Member {
    int location;
    const char* field;  // the module's name, also the location group's field holding the instance
    PuzzleRef (*create)();
    SolvedKey solved;
    double goBackMs;  // kNoGoBack: the puzzle never leaves by itself
    Autosave autosave;
    Hint hint;
    AutoComplete autoComplete;
    PuzzleExtras extras;
    unsigned flags;  // LeavingFlag
};

// The 43 members, by location.
const std::vector<Member>& members();
// The member at that location; nullptr elsewhere.
const Member* memberOf(int location);

}  // namespace puzzles
