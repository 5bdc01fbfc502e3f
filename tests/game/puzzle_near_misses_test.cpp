// Right and nearly right for the lock and panel puzzles (memory lock, gear board, dial locks, pin lock,
// camp box, toggle panels): each table starts from the puzzle's solution (or a new game), changes it in
// one place and makes the last move as a player does; only the true solution may write the solved key,
// save it, sound the solve or go back. Rows on move rules end on a refused move: the state stays.
#include <cctype>
#include <span>
#include <sstream>

#include "locations_fixture.hpp"
#include "puzzles/puzzle_base.hpp"

namespace {

using namespace locations_testing;

// One try at a puzzle: the keys over the table's base, the moves, what must hold afterwards.
// Moves, in turn: an id tapped at its centre, then the table's step time; a number n, the piece whose id
// is the table's prefix and n; "&" before either, tapped at once after the move before; "id>to", a piece
// dragged onto the centre of `to` ("@p": the gear board's position p); "+ms", that much longer.
struct Row {
    const char* what;
    const char* start;  // "key=value ..."
    const char* moves;
    const char* expect;  // "key=value ...", besides the solved key
    bool solves;
};

struct Table {
    int location;
    const char* solvedKey;
    const char* solvedValue;
    bool goesBack;           // a solve leaves through the back button after its delay
    const char* solveSound;  // the solve's own effect, where it has one
    double stepMs;           // after each tap: longer than the move's animation and input lock
    const char* prefix;      // of the pieces' ids, before a move's number
    const char* base;
    std::span<const Row> rows;
};

// ---- memory lock (107): stage targets 1 2 4 2 4 / 1 4 1 3 2 4 / 3 4 1 2 4 1 3 ----------------------

const Row kMemoryLock[] = {
    {"stage 0 repeated", "", "1 2 4 2 4", "mempuzzle=1", false},
    {"stage 0 one lamp short", "", "1 2 4 2", "mempuzzle=0", false},
    {"stage 0, its last lamp wrong", "", "1 2 4 2 3", "mempuzzle=0", false},
    {"stage 0, a wrong lamp after four empties the entry", "", "1 2 4 2 3 4", "mempuzzle=0", false},
    {"stage 0, two lamps swapped", "", "1 2 2 4 4", "mempuzzle=0", false},
    {"stage 0, the button after two lamps empties the entry", "", "1 2 button +4400 4 2 4", "mempuzzle=0",
     false},
    {"the button after one lamp keeps it", "", "1 button +4400 2 4 2 4", "mempuzzle=1", false},
    {"a wrong lamp after the first is ignored", "", "1 3 2 4 2 4", "mempuzzle=1", false},
    {"lamps pressed during the playback are not taken", "", "button +400 1 2 4 2 4", "mempuzzle=0", false},
    {"stage 1 repeated", "mempuzzle=1", "1 4 1 3 2 4", "mempuzzle=2", false},
    {"stage 1 one lamp short", "mempuzzle=1", "1 4 1 3 2", "mempuzzle=1", false},
    {"stage 1, its last two swapped", "mempuzzle=1", "1 4 1 3 4 2", "mempuzzle=1", false},
    {"stage 0's lamps at stage 1", "mempuzzle=1", "1 2 4 2 4", "mempuzzle=1", false},
    {"stage 2 repeated: solved", "mempuzzle=2", "3 4 1 2 4 1 3", "", true},
    {"stage 2 one lamp short", "mempuzzle=2", "3 4 1 2 4 1", "mempuzzle=2", false},
    {"stage 2, its last lamp wrong", "mempuzzle=2", "3 4 1 2 4 1 4", "mempuzzle=2", false},
    {"stage 2, its last two swapped", "mempuzzle=2", "3 4 1 2 4 3 1", "mempuzzle=2", false},
    {"stage 1's lamps at stage 2", "mempuzzle=2", "1 4 1 3 2 4", "mempuzzle=2", false},
};

// ---- gear board (110): both end gears turn only with the loose gears on 5, 6, 10 and 15 -------------

const Row kGearBoard[] = {
    {"gears on 5, 6, 10 and 15", "", "scene110_pad", "", true},
    {"the same pegs in another order", "gear1pos=15 gear2pos=10 gear3pos=6 gear4pos=5", "scene110_pad", "",
     true},
    {"15 on 14: only the near end turns", "gear4pos=14", "scene110_pad", "", false},
    {"15 on 11", "gear4pos=11", "scene110_pad", "", false},
    {"15 on 18", "gear4pos=18", "scene110_pad", "", false},
    {"10 on 9", "gear3pos=9", "scene110_pad", "", false},
    {"10 on 14", "gear3pos=14", "scene110_pad", "", false},
    {"6 on 2", "gear2pos=2", "scene110_pad", "", false},
    {"6 on 9", "gear2pos=9", "scene110_pad", "", false},
    {"5 on 4", "gear1pos=4", "scene110_pad", "", false},
    {"5 on 9", "gear1pos=9", "scene110_pad", "", false},
    {"gears on 5, 9, 14 and 18: only the far end turns", "gear2pos=9 gear3pos=14 gear4pos=18", "scene110_pad",
     "", false},
    // Let go where no loose gear may stand, a gear settles on the nearest free peg (the lower number of two
    // as near).
    {"onto the fixed gear at 7: 2 and 11 as near", "", "movable_circ_1>gear_7", "gear1pos=2", false},
    {"onto the end gear at 27", "", "movable_circ_1>gear_27", "gear1pos=26", false},
    {"onto the empty place 20", "", "movable_circ_1>@20", "gear1pos=21", false},
    {"onto the peg gear 3 holds", "", "movable_circ_1>peg_10", "gear1pos=14 gear3pos=10", false},
};

// ---- dial locks: each from its code with one dial changed, the last dial turned last ---------------

const Row kCabinetDials117[] = {
    {"the code", "buggy5=6", "5", "", true},
    {"the last dial turned past the code", "", "5", "buggy5=2", false},
    {"dial 1 one past", "buggy1=2 buggy5=6", "5", "", false},
    {"dial 3 one short", "buggy3=6 buggy5=6", "5", "", false},
    {"two taps at once both turn", "buggy5=5", "5 &5", "", true},
};
const Row kArrowDoorDials146[] = {
    {"the code", "sewerdoor_dial5=triangle", "5", "", true},
    {"the last dial turned past the code", "", "5", "sewerdoor_dial5=house", false},
    {"dial 1 one past", "sewerdoor_dial1=diamond sewerdoor_dial5=triangle", "5", "", false},
    {"dial 4 one short", "sewerdoor_dial4=house sewerdoor_dial5=triangle", "5", "", false},
    {"dials 1 and 2 swapped", "sewerdoor_dial1=rect sewerdoor_dial2=house sewerdoor_dial5=triangle", "5", "",
     false},
};
const Row kMedicalCabinetDials222[] = {
    {"the code", "medcab_4=3", "4", "", true},
    {"the last dial turned past the code", "", "4", "medcab_4=5", false},
    {"dial 1 one past", "medcab_1=4 medcab_4=3", "4", "", false},
    {"dial 2 one short", "medcab_2=8 medcab_4=3", "4", "", false},
    {"dials 1 and 3 swapped", "medcab_1=1 medcab_3=3 medcab_4=3", "4", "", false},
    {"a rolling dial takes no tap", "medcab_4=2", "4 &4", "medcab_4=3", false},
};
const Row kLockerWheels32[] = {
    {"the code", "lockerdial_4=5", "4", "", true},
    {"the last wheel turned past the code", "", "4", "lockerdial_4=7", false},
    {"wheel 1 one past", "lockerdial_1=5 lockerdial_4=5", "4", "", false},
    {"wheel 3 one short", "lockerdial_3=0 lockerdial_4=5", "4", "", false},
    {"wheels 2 and 3 swapped", "lockerdial_2=1 lockerdial_3=3 lockerdial_4=5", "4", "", false},
    {"a rolling wheel takes no tap", "lockerdial_4=4", "4 &4", "lockerdial_4=5", false},
    {"wheel 1 turned off while the last wheel rolls onto the code", "lockerdial_4=5", "4 &1",
     "lockerdial_1=5 lockerdial_4=6", false},
};
const Row kLidWheels256[] = {
    {"the code", "exclid6=2", "6", "", true},
    {"the last wheel turned past the code", "", "6", "exclid6=4", false},
    {"wheel 1 one past", "exclid1=6 exclid6=2", "6", "", false},
    {"wheel 5 one short", "exclid5=6 exclid6=2", "6", "", false},
    {"wheels 2 and 3 swapped", "exclid2=4 exclid3=2 exclid6=2", "6", "", false},
    {"a rolling wheel takes no tap", "exclid6=1", "6 &6", "exclid6=2", false},
    {"wheel 1 turned off while the last wheel rolls onto the code", "exclid6=2", "6 &1",
     "exclid1=6 exclid6=3", false},
};
const Row kSymbolDoorDials221[] = {
    {"the code", "bunkersymbol_6=1", "6", "", true},
    {"the last dial turned past the code", "", "6", "bunkersymbol_6=3", false},
    {"dial 1 one past", "bunkersymbol_1=5 bunkersymbol_6=1", "6", "", false},
    {"dial 2 one short", "bunkersymbol_2=5 bunkersymbol_6=1", "6", "", false},
    {"dials 3 and 4 swapped", "bunkersymbol_3=1 bunkersymbol_4=3 bunkersymbol_6=1", "6", "", false},
    {"a turning dial takes no tap", "bunkersymbol_6=5", "6 &6", "bunkersymbol_6=1", false},
};

// ---- pin lock (175): the order 2 1 3 2 4 4 from a new game -----------------------------------------

constexpr const char* kDropped = "lockpick_1=1 lockpick_2=1 lockpick_3=1 lockpick_4=1 lockpick_pressed=0";
constexpr const char* kFiveStored = "lockpick_1=2 lockpick_2=3 lockpick_3=2 lockpick_4=2 lockpick_pressed=5";
const Row kPinLock[] = {
    {"the order", "", "2 1 3 2 4 4", "lockpick_1=2 lockpick_2=3 lockpick_3=2 lockpick_4=3", true},
    {"one press short", "", "2 1 3 2 4", "lockpick_pressed=5", false},
    {"the last press on pin 3", "", "2 1 3 2 4 3", kDropped, false},
    {"the first two swapped", "", "1 2 3 2 4 4", "", false},
    {"pin 2 out of order counts as no first press", "", "2 1 2", kDropped, false},
    {"nor does the order from there open", "", "2 1 2 1 3 2 4 4", "", false},
    {"after a wrong first press the whole order opens", "", "1 2 1 3 2 4 4", "", true},
    {"five stored, the sixth right", kFiveStored, "4", "", true},
    {"five stored, the sixth on pin 3", kFiveStored, "3", kDropped, false},
    {"a press during another press is not taken", "", "2 &1", "lockpick_1=1 lockpick_2=2 lockpick_pressed=1",
     false},
};

// ---- camp box (188): the placed first knob at 1 and the second at 5 both light segments 2 and 4 ----

const Row kCampBox[] = {
    {"the second knob turned onto 5", "campbox_knob2=4", "2", "", true},
    {"the first knob turned onto 1", "campbox_knob1=7", "1", "", true},
    {"the second knob turned past 5", "", "2", "campbox_knob2=6", false},
    {"the first knob turned past 1", "", "1", "campbox_knob1=2", false},
    {"the first knob one short, at 7", "campbox_knob1=7 campbox_knob2=4", "2", "", false},
    {"the first knob at 3: only segment 2 shared", "campbox_knob1=3 campbox_knob2=4", "2", "", false},
    {"the first knob at 6: only segment 4 shared", "campbox_knob1=6 campbox_knob2=4", "2", "", false},
    {"the second knob one short, at 4", "campbox_knob1=7 campbox_knob2=4", "1", "", false},
    {"the second knob one past, at 6", "campbox_knob1=7 campbox_knob2=6", "1", "", false},
    {"the first knob not found", "camp_box_knob=no campbox_knob2=4", "2", "", false},
    {"the first knob carried", "camp_box_knob=yes campbox_knob2=4", "2", "", false},
    {"the first knob taken away", "camp_box_knob=removed campbox_knob2=4", "2", "", false},
    {"a knob not placed does not turn", "camp_box_knob=no campbox_knob1=7", "1", "campbox_knob1=7", false},
    {"a turn within 100 ms of another is not taken", "campbox_knob1=7", "2 &1",
     "campbox_knob1=7 campbox_knob2=6", false},
};

// ---- toggle panels ----------------------------------------------------------------------------------

// Keg (21): 18 cells on, 18 off, 26 and 38 free.
const Row kKegCells[] = {
    {"the pattern", "clr_37=0", "37", "", true},
    {"the pattern with both free cells on", "clr_26=1 clr_38=1 clr_37=0", "37", "", true},
    {"the last tap turns an on-cell off", "", "37", "clr_37=0", false},
    {"a tap turns the off-cell 31 on", "", "31", "clr_31=1", false},
    {"on-cell 3 left off", "clr_3=0 clr_37=0", "37", "", false},
    {"on-cell 30 left off", "clr_30=0 clr_37=0", "37", "", false},
    {"off-cell 1 left on", "clr_1=1 clr_37=0", "37", "", false},
    {"off-cell 27, beside the free 26, left on", "clr_27=1 clr_37=0", "37", "", false},
    {"off-cell 35 left on", "clr_35=1 clr_37=0", "37", "", false},
    {"cell 16's light one cell over, on 15", "clr_16=0 clr_15=1 clr_37=0", "37", "", false},
    {"on-cell 3 stored as 2, which shows off", "clr_3=2 clr_37=0", "37", "", false},
};
// Switchboard (178): squares 4 8 9 / 15 16 19 / 24 26 28 / 35 36 38 and bars 11, 31, 32 on.
const Row kSwitchboard[] = {
    {"the pattern", "ww_32=0", "32", "", true},
    {"the last tap turns a bar off", "", "32", "ww_32=0", false},
    {"square 4 left off", "ww_4=0 ww_32=0", "32", "", false},
    {"bar 11 left off", "ww_11=0 ww_32=0", "32", "", false},
    {"an extra square, 5", "ww_5=1 ww_32=0", "32", "", false},
    {"an extra top bar, 1", "ww_1=1 ww_32=0", "32", "", false},
    {"an extra bottom bar, 41", "ww_41=1 ww_32=0", "32", "", false},
    {"an extra edge bar, 10", "ww_10=1 ww_32=0", "32", "", false},
    {"square 16's light one over, on 17", "ww_16=0 ww_17=1 ww_32=0", "32", "", false},
    {"bar 31's light one over, on 30", "ww_31=0 ww_30=1 ww_32=0", "32", "", false},
    {"square 4 stored as 2, which shows on", "ww_4=2 ww_32=0", "32", "", true},
    {"off-square 5 stored as 0.5, which shows off", "ww_5=0.5 ww_32=0", "32", "", true},
};
// Box lid (252): the 8 outer bars, squares 10 11 / 13 22 24 14 / 15 31 18 / 16 17 and inner bars
// 19 20 23 25 27 32 on.
const Row kBoxLid[] = {
    {"the pattern", "windex_32=0", "32", "", true},
    {"the last tap turns a bar off", "", "32", "windex_32=0", false},
    {"outer bar 8 left off", "windex_8=0 windex_32=0", "32", "", false},
    {"inner bar 27 left off", "windex_27=0 windex_32=0", "32", "", false},
    {"square 31 left off", "windex_31=0 windex_32=0", "32", "", false},
    {"an extra corner square, 9", "windex_9=1 windex_32=0", "32", "", false},
    {"an extra corner square, 36", "windex_36=1 windex_32=0", "32", "", false},
    {"an extra inner bar, 26", "windex_26=1 windex_32=0", "32", "", false},
    {"an extra inner bar, 34", "windex_34=1 windex_32=0", "32", "", false},
    {"square 15's light one over, on 29", "windex_15=0 windex_29=1 windex_32=0", "32", "", false},
    {"outer bar 8 stored as 2, which shows on", "windex_8=2 windex_32=0", "32", "", true},
};
// Colour buttons (73): red red green blue / blue red blue green / green green red red; a lift steps
// red, blue, green.
const Row kColourButtons[] = {
    {"the pattern", "bunkerdoor11=g", "11", "", true},
    {"the last button stepped past red", "", "11", "bunkerdoor11=b", false},
    {"button 0 one colour past", "bunkerdoor0=b bunkerdoor11=g", "11", "", false},
    {"button 0 one colour short", "bunkerdoor0=g bunkerdoor11=g", "11", "", false},
    {"button 5 one colour past", "bunkerdoor5=b bunkerdoor11=g", "11", "", false},
    {"buttons 2 and 3 swapped", "bunkerdoor2=b bunkerdoor3=g bunkerdoor11=g", "11", "", false},
    {"buttons 6 and 7 swapped", "bunkerdoor6=g bunkerdoor7=b bunkerdoor11=g", "11", "", false},
    // A damaged colour shows as the button's new-game colour: red on button 1, blue on 11.
    {"button 1 damaged, shown red", "bunkerdoor1=x bunkerdoor11=g", "11", "", true},
    {"the last button damaged steps on from the blue it shows", "bunkerdoor11=x", "11", "bunkerdoor11=g",
     false},
};
// Knob grid (225): every knob in state 2; knobs 1, 5 and 9 go between 1 and 2, the others sweep 1 2 3 2 1.
const Row kKnobGrid[] = {
    {"knob 9 from 1 onto 2", "keypad_dial_9=1", "9", "", true},
    {"knob 2 from 1 onto 2", "keypad_dial_2=1", "2", "", true},
    {"knob 6 from 3 down onto 2", "keypad_dial_6=3", "6", "", true},
    {"knob 9 turned off 2", "", "9", "keypad_dial_9=1", false},
    {"knob 4 turned off 2", "", "4", "keypad_dial_4=3", false},
    {"knob 1 left at 1", "keypad_dial_1=1 keypad_dial_9=1", "9", "", false},
    {"knob 8 left at 3", "keypad_dial_8=3 keypad_dial_9=1", "9", "", false},
    {"knob 2 damaged, shown at its new-game 2", "keypad_dial_2=x keypad_dial_9=1", "9", "", true},
    {"knob 1 never reaches 3", "keypad_dial_2=3 keypad_dial_1=1", "1 1", "keypad_dial_1=1", false},
    {"knob 5 never reaches 3", "keypad_dial_2=3 keypad_dial_5=1", "5 5", "keypad_dial_5=1", false},
    {"knob 9 never reaches 3", "keypad_dial_2=3 keypad_dial_9=1", "9 9", "keypad_dial_9=1", false},
    {"knob 3 sweeps on through 2 to 1", "keypad_dial_2=3 keypad_dial_3=3", "3 3", "keypad_dial_3=1", false},
    {"a tap during another knob's turn is not taken", "keypad_dial_9=1", "8 &9",
     "keypad_dial_8=3 keypad_dial_9=1", false},
};

const Table kTables[] = {
    {107, "mempuzzle", "3", false, "EncryptionComplete", 0, "presslight", "", kMemoryLock},
    {110, "gearpzl", "yes", false, "MoveFenceGate", 0, "", "gear1pos=5 gear2pos=6 gear3pos=10 gear4pos=15",
     kGearBoard},
    {117, "cabincabinet", "open", true, nullptr, 400, "buggy", "buggy1=1 buggy2=1 buggy3=1 buggy4=1 buggy5=1",
     kCabinetDials117},
    {146, "sewer_arrowdoor", "open", true, nullptr, 400, "sewerdoor_dial",
     "sewerdoor_dial1=house sewerdoor_dial2=rect sewerdoor_dial3=triangle sewerdoor_dial4=diamond "
     "sewerdoor_dial5=hex",
     kArrowDoorDials146},
    {222, "medicalcabinet", "open", true, nullptr, 400, "medcab_",
     "medcab_1=3 medcab_2=9 medcab_3=1 medcab_4=4", kMedicalCabinetDials222},
    {32, "woodrm_locker", "open", true, nullptr, 400, "lockerdial_",
     "lockerdial_1=4 lockerdial_2=3 lockerdial_3=1 lockerdial_4=6", kLockerWheels32},
    {256, "excavatorlid", "open", true, nullptr, 400, "exclid",
     "exclid1=5 exclid2=2 exclid3=4 exclid4=4 exclid5=1 exclid6=3", kLidWheels256},
    {221, "bunkersymboldoor", "open", true, nullptr, 400, "bunkersymbol_",
     "bunkersymbol_1=4 bunkersymbol_2=1 bunkersymbol_3=3 bunkersymbol_4=1 bunkersymbol_5=4 bunkersymbol_6=2",
     kSymbolDoorDials221},
    {175, "waterwheel_house", "unlocked", true, nullptr, 1200, "lockpick_", "", kPinLock},
    {188, "camp_box", "unlocked", true, nullptr, 150, "campbox_knob",
     "camp_box_knob=placed campbox_knob1=1 campbox_knob2=5", kCampBox},
    {21, "keg", "open", true, nullptr, 250, "clr_",
     "clr_3=1 clr_4=1 clr_5=1 clr_10=1 clr_12=1 clr_13=1 clr_16=1 clr_17=1 clr_20=1 clr_23=1 clr_24=1 "
     "clr_25=1 clr_28=1 clr_29=1 clr_30=1 clr_32=1 clr_36=1 clr_37=1",
     kKegCells},
    {178, "waterwheel", "down", true, nullptr, 250, "ww_",
     "ww_4=1 ww_8=1 ww_9=1 ww_15=1 ww_16=1 ww_19=1 ww_24=1 ww_26=1 ww_28=1 ww_35=1 ww_36=1 ww_38=1 ww_11=1 "
     "ww_31=1 ww_32=1",
     kSwitchboard},
    {252, "windexbox", "open", true, nullptr, 250, "windex_",
     "windex_1=1 windex_2=1 windex_3=1 windex_4=1 windex_5=1 windex_6=1 windex_7=1 windex_8=1 windex_10=1 "
     "windex_11=1 windex_13=1 windex_22=1 windex_24=1 windex_14=1 windex_15=1 windex_31=1 windex_18=1 "
     "windex_16=1 windex_17=1 windex_19=1 windex_20=1 windex_23=1 windex_25=1 windex_27=1 windex_32=1",
     kBoxLid},
    {73, "bunkerdoor", "open", true, nullptr, 250, "button_",
     "bunkerdoor0=r bunkerdoor1=r bunkerdoor2=g bunkerdoor3=b bunkerdoor4=b bunkerdoor5=r bunkerdoor6=b "
     "bunkerdoor7=g bunkerdoor8=g bunkerdoor9=g bunkerdoor10=r bunkerdoor11=r",
     kColourButtons},
    {225, "portablefencedarea", "open", true, nullptr, 250, "keypad_dial_",
     "keypad_dial_1=2 keypad_dial_2=2 keypad_dial_3=2 keypad_dial_4=2 keypad_dial_5=2 keypad_dial_6=2 "
     "keypad_dial_7=2 keypad_dial_8=2 keypad_dial_9=2",
     kKnobGrid},
};

std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "a=b c=d" as pairs; a word without "=" is a typo that would set or check nothing meant: it fails.
StateList pairs(const char* text) {
    StateList out;
    for (const auto& w : words(text)) {
        const auto eq = w.find('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << "\"" << w << "\" in \"" << text << "\" is no key=value";
            continue;
        }
        out.push_back({w.substr(0, eq), w.substr(eq + 1)});
    }
    return out;
}

class NearMissTest : public LocationsTest {
protected:
    // On an asset folder of its own with the solve effects listened for.
    NearMissTest() {
        stopEngine();
        for (const auto& t : kTables) {
            if (t.solveSound) addAsset(std::string("sounds/") + t.solveSound + ".mp3");
        }
        startEngine(config());
        writeNewGame();
    }

    // A location no table has would check nothing: it fails.
    void run(int location) {
        bool found = false;
        for (const Table& t : kTables) {
            if (t.location != location) continue;
            found = true;
            runTable(t);
        }
        EXPECT_TRUE(found) << "no table for location " << location;
    }

private:
    void runTable(const Table& t) {
        for (const Row& r : t.rows) {
            SCOPED_TRACE(std::to_string(t.location) + ": " + r.what);
            location_ = t.location;
            writeNewGame();
            StateList start = pairs(t.base);
            for (const auto& kv : pairs(r.start)) start.push_back(kv);
            enterAt(t.location, start);
            settle();
            const size_t sounds = t.solveSound ? played(t.solveSound) : 0;
            play(t, r.moves);
            for (const auto& [key, value] : pairs(r.expect)) EXPECT_EQ(state(key), value) << key;
            EXPECT_EQ(state(t.solvedKey) == t.solvedValue, r.solves)
                << t.solvedKey << "=" << state(t.solvedKey);
            EXPECT_EQ(fileCopy().value(t.solvedKey, "") == t.solvedValue, r.solves) << "saved";
            if (t.solveSound) {
                EXPECT_EQ(played(t.solveSound) - sounds, r.solves ? 1u : 0u) << t.solveSound;
            }
            harness->advance(3000);
            EXPECT_EQ(state("scene") != std::to_string(t.location), r.solves && t.goesBack) << "gone back";
            leaveScreen();
        }
    }

    void play(const Table& t, const char* moves) {
        double wait = 0;
        for (const auto& w : words(moves)) {
            if (w[0] == '+') {
                wait += std::stod(w.substr(1));
                continue;
            }
            const bool atOnce = w[0] == '&';
            harness->advance(atOnce ? 0 : wait);
            std::string move = atOnce ? w.substr(1) : w;
            if (std::isdigit(static_cast<unsigned char>(move[0]))) move = t.prefix + move;
            if (const auto arrow = move.find('>'); arrow != std::string::npos) {
                harness->drag(centreOf(move.substr(0, arrow)), centreOf(move.substr(arrow + 1)));
            } else {
                const auto at = centreOf(move);
                harness->tap(at.x, at.y);
            }
            freeEffectChannels();
            wait = t.stepMs;
        }
        harness->advance(wait);
    }

    // The centre of the piece with this id in the puzzle's group or a group within it; "@p" the centre of
    // gear-board position p.
    engine::Point centreOf(const std::string& id) {
        if (id[0] == '@') return boardPoint(std::stoi(id.substr(1)));
        const auto o = find(screenview::puzzleAt(location_)->view(), id);
        EXPECT_TRUE(o) << id;
        if (!o) return {};
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    static engine::ObjectRef find(const engine::GroupRef& g, const std::string& id) {
        if (auto o = screenview::objectById(g, id)) return o;
        for (const auto& c : g->children()) {
            if (auto sub = std::dynamic_pointer_cast<engine::Group>(c)) {
                if (auto o = find(sub, id)) return o;
            }
        }
        return nullptr;
    }
    // Position p = 4·row + column lies (column + s)/4 of the board's width right of its left edge (s = 1/2
    // in even rows) and row/7 of its height below its top: measured from the motor gear (12, the left edge
    // in row 3), fixed gear 1 (the top) and peg 5 (a quarter right of the edge).
    engine::Point boardPoint(int p) {
        const auto motor = centreOf("gear_12"), top = centreOf("gear_1"), peg = centreOf("peg_5");
        const double width = 4 * (peg.x - motor.x), height = 7 * (motor.y - top.y) / 3;
        const int row = p / 4, column = p % 4;
        return {motor.x + (column + (row % 2 == 0 ? 0.5 : 0)) / 4 * width, top.y + row / 7.0 * height};
    }

    int location_ = 0;
};

TEST_F(NearMissTest, MemoryLock) { run(107); }
TEST_F(NearMissTest, GearBoard) { run(110); }
TEST_F(NearMissTest, DialLocks) {
    for (int location : {117, 146, 222, 32, 256, 221}) run(location);
}
TEST_F(NearMissTest, PinLock) { run(175); }
TEST_F(NearMissTest, CampBox) { run(188); }
TEST_F(NearMissTest, TogglePanels) {
    for (int location : {21, 178, 252, 73, 225}) run(location);
}

}  // namespace
