// The members table and the puzzles' shared globals.
#include "puzzles/members.hpp"

#include <algorithm>

namespace puzzles {

// One flag for all puzzles, so a value set by one outlives its screen. The kT and kC bits in the
// table record which members set it on leaving and which clear it in init.
bool puzzle_transitioning = false;
bool has_begun = false;
// The empty braces start all six entries at false. Valid indices are 0 to 5.
std::array<bool, 6> puzzle_transitioning_tbl{};

namespace {

// The shorthands from here to kM exist to keep each table row on one line. This one takes the
// defaults of Hint: kind None and zero pages.
constexpr Hint kNoHint{};
// Step, Skip and Line name only the kind, so pages keeps its default of 0 and means nothing for
// them.
constexpr Hint kStep{HintKind::Step};
constexpr Hint kSkip{HintKind::Skip};
constexpr Hint kLine{HintKind::Line};
// The page count is a required argument, so an image hint cannot be written in the table without
// one. image(2) in the row for 12 becomes kind Image with 2 pages.
constexpr Hint image(int pages) { return {HintKind::Image, pages}; }
// Takes a page count just as image does, but yields the separate kind ImageCb, so code that
// switches on the kind has to handle both. The rows for 21 and 125 use it, with 6 and 3 pages.
constexpr Hint imageCb(int pages) { return {HintKind::ImageCb, pages}; }

constexpr AutoComplete kNone{};
// goBackMs stays 0 here and is not a delay to wait for. The rows that use this, 107, 125 and 223,
// also have kNoGoBack as their own delay, so neither way of solving them leaves by itself.
constexpr AutoComplete kStays{AutoCompleteEnd::Stays};
// This delay is held apart from the member's own goBackMs, and the two may differ: 221 has 2200 ms
// in its row but 2500 ms after an auto-complete. Changing one column therefore does not change the
// other.
constexpr AutoComplete goesBack(double ms) { return {AutoCompleteEnd::GoesBack, ms}; }

// Both pointers are null, so key has to be tested before it is used as a string. Every row with
// kNoKey also has kNoGoBack, but not the reverse: 2 and 7 have a solved key and still no go-back
// delay.
constexpr SolvedKey kNoKey{};

// The three flags are separate bits, 1, 2 and 4, so a row joins them with | and a reader tests
// each with &. kT | kC | kM, as for 243, is 7, and a plain 0 means that none of the leaving rules
// apply.
constexpr unsigned kT = kLeavesTransitioning;
// Independent of kT: 32 sets the shared flag on leaving without clearing it in its own init, while
// 212 clears it without setting it. Adding one bit to a row does not imply the other.
constexpr unsigned kC = kInitClearsTransitioning;
constexpr unsigned kM = kMultitouchOnLeave;

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid, and it does not depend on the order in which other files' globals
// are set up. Rows are filled by position, so they must follow the field order of Member; a field
// added in the middle of the struct shifts every later column. The create column holds function
// pointers, so building the table makes no puzzle.
const std::vector<Member>& members() {
    using A = Autosave;
    using E = PuzzleExtras;
    // clang-format off
    static const std::vector<Member> table = {
        // location, module, new, solved key, go-back, autosave, hint, auto-complete, extras, flags
        {2,   "scene2Puzzle",   newScene2Puzzle,   {"firstaid", "open"},                kNoGoBack, A::On,              kNoHint,    kNone,          E::Hud,     kM},
        {7,   "scene7Puzzle",   newScene7Puzzle,   {"electricbox", "complete"},         kNoGoBack, A::Off,             kStep,      kNone,          E::None,    0},
        {12,  "scene12Puzzle",  newScene12Puzzle,  {"shipcont", "open"},                2500,      A::Off,             image(2),   goesBack(2500), E::None,    kM},
        {18,  "scene18Puzzle",  newScene18Puzzle,  {"woodpadlock", "unlocked"},         2000,      A::OffOnAfterBuild, kSkip,      goesBack(2000), E::None,    0},
        {21,  "scene21Puzzle",  newScene21Puzzle,  {"keg", "open"},                     2000,      A::Off,             imageCb(6), goesBack(2000), E::None,    kT | kC},
        {22,  "scene22Puzzle",  newScene22Puzzle,  {"keg", "empty"},                    2000,      A::Off,             kStep,      kNone,          E::None,    0},
        {32,  "scene32Puzzle",  newScene32Puzzle,  {"woodrm_locker", "open"},           2000,      A::Off,             image(2),   goesBack(2000), E::None,    kT},
        {33,  "scene33Puzzle",  newScene33Puzzle,  kNoKey,                              kNoGoBack, A::On,              kStep,      kNone,          E::Phone,   0},
        {37,  "scene37Puzzle",  newScene37Puzzle,  kNoKey,                              kNoGoBack, A::OnWithBatch,     kNoHint,    kNone,          E::None,    kM},
        {45,  "scene45Puzzle",  newScene45Puzzle,  {"woodenbox", "open"},               2500,      A::Off,             kStep,      kNone,          E::WoodBox, kM},
        {70,  "scene70Puzzle",  newScene70Puzzle,  {"shelfpuzzle1", "yes"},             2000,      A::On,              kSkip,      goesBack(2000), E::None,    kM},
        {71,  "scene71Puzzle",  newScene71Puzzle,  {"shelfpuzzle2", "yes"},             2000,      A::On,              kSkip,      goesBack(2000), E::None,    kM},
        {72,  "scene72Puzzle",  newScene72Puzzle,  {"shelfpuzzle3", "yes"},             2000,      A::On,              kSkip,      goesBack(2000), E::None,    kM},
        {73,  "scene73Puzzle",  newScene73Puzzle,  {"bunkerdoor", "open"},              2000,      A::Off,             kLine,      kNone,          E::None,    0},
        {75,  "scene75Puzzle",  newScene75Puzzle,  kNoKey,                              kNoGoBack, A::Off,             kNoHint,    kNone,          E::None,    kT | kC},
        {80,  "scene80Puzzle",  newScene80Puzzle,  kNoKey,                              kNoGoBack, A::Off,             kStep,      kNone,          E::None,    0},
        {107, "scene107Puzzle", newScene107Puzzle, {"mempuzzle", "3"},                  kNoGoBack, A::Off,             kSkip,      kStays,         E::None,    0},
        {110, "scene110Puzzle", newScene110Puzzle, {"gearpzl", "yes"},                  kNoGoBack, A::Off,             kStep,      kNone,          E::None,    kM},
        {113, "scene113Puzzle", newScene113Puzzle, kNoKey,                              kNoGoBack, A::OnWithBatch,     kNoHint,    kNone,          E::None,    kT | kC | kM},
        {117, "scene117Puzzle", newScene117Puzzle, {"cabincabinet", "open"},            2000,      A::Off,             kLine,      kNone,          E::None,    0},
        {125, "scene125Puzzle", newScene125Puzzle, {"tunnelfusebox", "on"},             kNoGoBack, A::Off,             imageCb(3), kStays,         E::None,    kM},
        {127, "scene127Puzzle", newScene127Puzzle, {"sewerplate", "open"},              2000,      A::Off,             image(1),   goesBack(2000), E::None,    kM},
        {139, "scene139Puzzle", newScene139Puzzle, {"sewer_slidedoor", "open"},         kNoGoBack, A::Off,             kNoHint,    kNone,          E::None,    kM},
        {145, "scene145Puzzle", newScene145Puzzle, {"sewer_barpzl", "open"},            1200,      A::Off,             kStep,      kNone,          E::None,    kM},
        {146, "scene146Puzzle", newScene146Puzzle, {"sewer_arrowdoor", "open"},         2000,      A::Off,             image(5),   goesBack(2000), E::None,    0},
        {158, "scene158Puzzle", newScene158Puzzle, {"fishing_box", "open"},             2400,      A::Off,             kStep,      kNone,          E::None,    0},
        {173, "scene173Puzzle", newScene173Puzzle, {"all_papers_good", "yes"},          kNoGoBack, A::Off,             kStep,      kNone,          E::Hud,     0},
        {175, "scene175Puzzle", newScene175Puzzle, {"waterwheel_house", "unlocked"},    2500,      A::Off,             kStep,      kNone,          E::None,    0},
        {178, "scene178Puzzle", newScene178Puzzle, {"waterwheel", "down"},              2000,      A::Off,             kLine,      kNone,          E::None,    kT},
        // 188 goes back after 2000 ms or 2500 ms, by the knob turned last (its module picks).
        {188, "scene188Puzzle", newScene188Puzzle, {"camp_box", "unlocked"},            2000,      A::Off,             kStep,      kNone,          E::None,    0},
        {192, "scene192Puzzle", newScene192Puzzle, kNoKey,                              kNoGoBack, A::On,              kNoHint,    kNone,          E::None,    kM},
        {212, "scene212Puzzle", newScene212Puzzle, kNoKey,                              kNoGoBack, A::On,              kNoHint,    kNone,          E::None,    kC | kM},
        {221, "scene221Puzzle", newScene221Puzzle, {"bunkersymboldoor", "open"},        2200,      A::Off,             kSkip,      goesBack(2500), E::None,    kT},
        {222, "scene222Puzzle", newScene222Puzzle, {"medicalcabinet", "open"},          2200,      A::Off,             kLine,      kNone,          E::None,    kT},
        {223, "scene223Puzzle", newScene223Puzzle, {"garagedoor", "open"},              kNoGoBack, A::Off,             image(4),   kStays,         E::None,    kM},
        {224, "scene224Puzzle", newScene224Puzzle, {"cellardoor", "open"},              2200,      A::Off,             kLine,      kNone,          E::None,    kM},
        {225, "scene225Puzzle", newScene225Puzzle, {"portablefencedarea", "open"},      2200,      A::Off,             image(4),   goesBack(2200), E::None,    0},
        {226, "scene226Puzzle", newScene226Puzzle, {"bunkerdoormain", "open"},          2500,      A::On,              kNoHint,    kNone,          E::None,    0},
        {243, "scene243Puzzle", newScene243Puzzle, kNoKey,                              kNoGoBack, A::OnWithBatch,     kStep,      kNone,          E::None,    kT | kC | kM},
        {247, "scene247Puzzle", newScene247Puzzle, kNoKey,                              kNoGoBack, A::On,              kNoHint,    kNone,          E::None,    kT | kC | kM},
        {252, "scene252Puzzle", newScene252Puzzle, {"windexbox", "open"},               2200,      A::Off,             image(3),   goesBack(2200), E::None,    kT | kM},
        {254, "scene254Puzzle", newScene254Puzzle, {"magnetbox", "open"},               kNoGoBack, A::On,              kNoHint,    kNone,          E::None,    kT},
        {256, "scene256Puzzle", newScene256Puzzle, {"excavatorlid", "open"},            2000,      A::Off,             image(6),   goesBack(2000), E::None,    kT},
    };
    // clang-format on
    return table;
}

// The result points into the static table: the caller must not delete it and may keep it. Asking
// for 12 gives the scene12Puzzle row, while 13 has no row and gives nullptr, so callers with an
// arbitrary location must test the result.
const Member* memberOf(int location) {
    const auto& table = members();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Member& m) { return m.location == location; });
    // The end test has to precede &*it, since end() may not be dereferenced. The expression turns
    // the iterator into a plain pointer to the row itself, not to a copy.
    return it == table.end() ? nullptr : &*it;
}

}  // namespace puzzles
