// The back button: the parent map (each place's one step back) and `gobackButtonClick`, which walks it
// for the back arrow and for puzzles that leave by themselves once solved.
#include "audio/sound_controller.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"
#include "screenview/navigation/navigation.hpp"

namespace screenview::nav {

namespace {

// Shared by 70, 71 and 72, which all step back to 69. The three locks count together: with two at
// "yes" and one not, the drawer makes no sound, but the step to 69 still happens.
constexpr When kAllShelfLocksSolved{is("shelfpuzzle1", "yes"), is("shelfpuzzle2", "yes"),
                                    is("shelfpuzzle3", "yes")};
// puzzleGivesLeave always asks the puzzle at this number, whichever entry called it. It must stay
// the place whose entry carries AskPuzzle; giving that step to a second place would still consult
// the puzzle of 110.
constexpr int kGearTrainLocation = 110;

// No entry for 1, 97, 128, 153 and d1: the back arrow is hidden there.
// clang-format off
const std::vector<BackEntry> kParentMap = {
    {"2", "1"}, {"3", "1"},
    {.place = "4", .parent = "1", .step = BackStep::HideArrow},
    {"5", "3"}, {"6", "5"}, {"7", "6"}, {"8", "5"}, {"9", "8"}, {"10", "9"},
    {"11", "10"},
    {.place = "12", .parent = "11", .choiceWhen = is("shipcont", "open"), .choiceParent = "13", .choiceSound = "OpenGate"},
    {"13", "10"}, {"14", "10"}, {"15", "9"}, {"16", "15"}, {"17", "15"},
    {.place = "18", .parent = "24", .sound = "MetalTackleBox", .soundWhen = {is("woodpadlock", "unlocked")}},
    {"19", "17"}, {"20", "17"},
    {.place = "21", .parent = "20", .sound = "OpenDoor", .soundWhen = {is("keg", "open")}, .step = BackStep::SoundBeforeBusy},
    {"22", "20"}, {"23", "17"}, {"24", "23"}, {"25", "15"}, {"26", "25"}, {"27", "26"},
    {"28", "26"}, {"29", "28"}, {"30", "29"}, {"31", "29"},
    {.place = "32", .parent = "31", .sound = "OpenLockerDoor", .soundWhen = {is("woodrm_locker", "open")}},
    {"33", "30"}, {"34", "30"}, {"35", "34"}, {"36", "16"}, {"37", "36"}, {"38", "36"},
    {"39", "38"}, {"40", "36"}, {"41", "38"}, {"42", "41"}, {"43", "26"}, {"44", "43"},
    {.place = "45", .parent = "49", .sound = "OpenToolbox", .soundWhen = {is("woodenbox", "open")}},
    {"46", "44"}, {"47", "44"}, {"48", "50"}, {"49", "50"}, {"50", "47"}, {"51", "19"},
    {"52", "51"}, {"53", "51"}, {"54", "8"}, {"55", "54"}, {"56", "55"}, {"57", "55"},
    {"58", "55"}, {"59", "58"}, {"60", "58"}, {"61", "60"}, {"62", "61"}, {"63", "62"},
    {"64", "63"},
    {.place = "65", .parent = nullptr, .refusal = {&lines::kNotGoingBackIn}},
    {"66", "65"}, {"67", "66"}, {"68", "67"}, {"69", "68"},
    {.place = "70", .parent = "69", .sound = "DrawerMetalOpening", .soundWhen = kAllShelfLocksSolved, .step = BackStep::SoundBeforeBusy},
    {.place = "71", .parent = "69", .sound = "DrawerMetalOpening", .soundWhen = kAllShelfLocksSolved, .step = BackStep::SoundBeforeBusy},
    {.place = "72", .parent = "69", .sound = "DrawerMetalOpening", .soundWhen = kAllShelfLocksSolved, .step = BackStep::SoundBeforeBusy},
    {.place = "73", .parent = "66", .sound = "OpenBunkerDoor", .soundWhen = {is("bunkerdoor", "open")}, .step = BackStep::SoundBeforeBusy},
    {"74", "67"}, {"75", "78"}, {"76", "75"}, {"77", "82"}, {"78", "74"}, {"79", "78"},
    {"80", "79"}, {"81", "80"}, {"82", "74"}, {"83", "79"}, {"84", "66"}, {"85", "84"},
    {.place = "86", .parent = "85", .sound = "Metal_Door_Open_3"},
    {"87", "86"}, {"88", "84"}, {"89", "88"}, {"90", "89"},
    {.place = "91", .parent = "97", .sound = "Metal_Door_Open_3"},
    {"92", "86"}, {"93", "92"}, {"94", "84"}, {"95", "90"}, {"96", "95"}, {"98", "101"},
    {"99", "98"}, {"100", "99"}, {"101", "82"},
    {.place = "102", .parent = "99", .step = BackStep::StopLoop},
    {"103", "102"}, {"104", "102"}, {"105", "104"},
    {.place = "106", .parent = "104", .sound = "DoorOpen3"},
    {"107", "106"}, {"108", "99"}, {"109", "108"},
    {.place = "110", .parent = "106", .step = BackStep::AskPuzzle},
    {"111", "109"}, {"112", "109"}, {"113", "112"}, {"114", "111"}, {"115", "114"}, {"116", "114"},
    {.place = "117", .parent = "115", .sound = "Metal_Door_Open_4", .soundWhen = {is("cabincabinet", "open")}, .step = BackStep::SoundBeforeBusy},
    {"118", "101"}, {"119", "118"}, {"120", "118"}, {"121", "120"}, {"122", "121"}, {"123", "122"},
    {"124", "123"}, {"125", "120"}, {"126", "105"},
    {.place = "127", .parent = "126", .sound = "ManHoleSound", .soundWhen = {is("sewerplate", "open")}},
    {"129", "128"}, {"130", "129"}, {"131", "129"}, {"132", "131"}, {"133", "132"}, {"134", "133"},
    {"135", "134"}, {"136", "134"}, {"137", "134"}, {"138", "137"}, {"139", "136"}, {"140", "139"},
    {"141", "140"}, {"142", "141"}, {"143", "137"}, {"144", "143"},
    {.place = "145", .parent = "144", .sound = "MoveBox", .soundWhen = {is("sewer_barpzl", "open")}},
    {.place = "146", .parent = "147", .sound = "OpenSqueaky3", .soundWhen = {is("sewer_arrowdoor", "open")}},
    {"147", "143"}, {"148", "147"}, {"149", "138"}, {"150", "149"}, {"151", "129"}, {"152", "150"},
    {"154", "153"}, {"155", "159"}, {"156", "155"}, {"157", "156"},
    {.place = "158", .parent = "157", .sound = "MetalTackleBox", .soundWhen = {is("fishing_box", "open")}},
    {"159", "154"}, {"160", "154"}, {"161", "160"}, {"162", "166"}, {"163", "161"}, {"164", "163"},
    {"165", "164"}, {"166", "163"},
    {.place = "167", .parent = "164", .sound = "Wood_Door_Open_4", .refusal = {&lines::kColderOutside, {is("season", "winter"), is("coat", "no")}}},
    {"168", "167"}, {"169", "168"}, {"170", "169"}, {"171", "169"}, {"172", "169"}, {"173", "168"},
    {"174", "166"},
    {.place = "175", .parent = "174", .choiceWhen = is("waterwheel_house", "unlocked"), .choiceParent = "176", .choiceSound = "Wood_Door_Open_3"},
    {.place = "176", .parent = "174", .sound = "Wood_Door_Open_4"},
    {"177", "176"}, {"178", "177"}, {"179", "184"}, {"180", "179"}, {"181", "156"}, {"182", "181"},
    {"183", "182"}, {"184", "183"},
    {.place = "185", .parent = "184", .step = BackStep::FadeLoop},
    {"186", "185"}, {"187", "184"},
    {.place = "188", .parent = "187", .sound = "metal_box_open", .soundWhen = {is("camp_box", "unlocked")}},
    {"189", "183"}, {"190", "189"}, {"191", "190"}, {"192", "190"}, {"193", "176"},
    {.place = "194", .parent = nullptr, .refusal = {&lines::kGondolaNotAgain, {}, false}},
    {"195", "194"}, {"196", "195"}, {"197", "196"}, {"198", "196"}, {"199", "198"}, {"200", "198"},
    {"201", "200"}, {"202", "201"}, {"203", "201"}, {"204", "203"}, {"205", "200"}, {"206", "205"},
    {"207", "206"}, {"208", "207"}, {"209", "208"}, {"210", "203"}, {"211", "201"}, {"212", "197"},
    {"213", "197"}, {"214", "211"}, {"215", "208"}, {"216", "215"}, {"217", "216"}, {"218", "216"},
    {"219", "216"}, {"220", "215"},
    {.place = "221", .parent = "220", .sound = "OpenBunkerDoor", .soundWhen = {is("bunkersymboldoor", "open")}},
    {.place = "222", .parent = "218", .sound = "OpenBathroomStall", .soundWhen = {is("medicalcabinet", "open")}},
    {"223", "231"},
    {.place = "224", .parent = "211", .sound = "OpenSqueaky3", .choiceWhen = is("cellardoor", "closed"), .choiceParent = "202"},
    {.place = "225", .parent = "240", .sound = "Metal_Door_Open_4", .choiceWhen = is("portablefencedarea", "closed"), .choiceParent = "238"},
    {.place = "226", .parent = "208", .choiceWhen = is("bunkerdoormain", "closed"), .choiceParent = "209"},
    {"227", "206"}, {"228", "227"}, {"229", "227"}, {"230", "220"}, {"231", "230"}, {"232", "231"},
    {"233", "232"}, {"234", "232"}, {"235", "230"}, {"236", "235"}, {"237", "235"}, {"238", "237"},
    {"239", "237"}, {"240", "237"}, {"241", "240"}, {"242", "236"}, {"243", "219"}, {"244", "57"},
    {"245", "244"}, {"246", "52"}, {"247", "116"}, {"248", "116"}, {"249", "171"}, {"250", "241"},
    {"251", "89"},
    {.place = "252", .parent = "251", .sound = "OpenToolbox", .soundWhen = {is("windexbox", "open")}},
    {"253", "95"}, {"254", "111"}, {"255", "123"},
    {.place = "256", .parent = "255", .sound = "OpenSqueaky2", .soundWhen = {is("excavatorlid", "open")}},
    {.place = "d2", .parent = "d1", .step = BackStep::HideArrow},
    {.place = "d3", .parent = "d1", .step = BackStep::HideArrow},
    {"d4", "d2"},
};
// clang-format on

// The puzzle of 110 may hold the way back shut; without a puzzle the way is open.
bool puzzleGivesLeave() {
    const auto puzzle = puzzleAt(kGearTrainLocation);
    // The null test comes first, so the puzzle is only called when there is one. stepBack asks
    // before its busy test, so this runs even for a tap made while the screen is busy.
    return !puzzle || puzzle->scene110CanGoBack();
}

// Does the part of a step that belongs to the place being left. stepBack calls it only once
// nothing can stop the move any more, so a refused or ignored tap leaves loop and arrow alone.
// SoundBeforeBusy and AskPuzzle do nothing here because stepBack handles them earlier; they are
// still listed, without a default, so that a compiler can warn when a new BackStep is not handled.
void runOwnStep(const BackEntry& e) {
    switch (e.step) {
        case BackStep::StopLoop:
            sounds().cancelLoopSound();
            break;
        case BackStep::FadeLoop:
            if (sounds().isLoopPlaying()) sounds().cancelLoopSoundWithFade();
            break;
        case BackStep::HideArrow:
            hideBackArrow();
            break;
        case BackStep::None:
        case BackStep::SoundBeforeBusy:
        case BackStep::AskPuzzle:
            break;
    }
}

// Takes one step back from the place of `e`, or declines to. The order of the tests is the rule:
// puzzle, refusal, missing parent, early sound, busy screen, and only then the choice of parent,
// its sound, the entry's own step and the move. Anything placed above the busy test also happens
// on taps that move nowhere.
void stepBack(const BackEntry& e) {
    if (e.step == BackStep::AskPuzzle && !puzzleGivesLeave()) return;
    // A refusal that holds ends the step before any sound or move. At 167, winter with "coat" at
    // "no" shows the line and stays; with either condition unmet the step goes on to 164 with the
    // door's sound.
    if (e.refusal.line && e.refusal.when.holds()) {
        // Busy only decides whether the line is shown. The return below applies either way, so a
        // refused step never falls through to the move.
        if (e.refusal.alsoWhileBusy || !screen().busy) animateMainLabel(*e.refusal.line);
        return;
    }
    // 65 and 194 have no parent and rely on their refusal to answer the tap. This stops a null
    // parent from reaching changeLocation, and it also means a choiceParent is never considered
    // without an ordinary parent.
    if (!e.parent) return;
    // Played ahead of the busy test, so a tap during a busy spell is heard though it moves
    // nowhere. Every entry with this step must name a sound, since it is passed on here without a
    // null check.
    if (e.step == BackStep::SoundBeforeBusy && e.soundWhen.holds()) sounds().playSound(e.sound);
    // A tap that arrives while busy is dropped, not kept for later.
    if (screen().busy) return;
    // Entries without a choiceParent stop at the null test and always use their ordinary parent.
    // From 12, "shipcont" at "open" leads to 13 with OpenGate; otherwise the step goes to 11
    // without a sound.
    const bool chosen = e.choiceParent && e.choiceWhen.holds();
    // The choice replaces the sound as well as the parent, even with none: 224 goes silently to
    // 202 while "cellardoor" is "closed", and to 211 with OpenSqueaky3 otherwise.
    const char* sound = chosen ? e.choiceSound : e.sound;
    // A chosen way skips soundWhen, which belongs to the ordinary sound. SoundBeforeBusy is left
    // out because its sound has already had its turn above and would play twice.
    if (sound && e.step != BackStep::SoundBeforeBusy && (chosen || e.soundWhen.holds())) {
        sounds().playSound(sound);
    }
    runOwnStep(e);
    changeLocation(e.place, chosen ? e.choiceParent : e.parent);
}

}  // namespace

const std::vector<BackEntry>& parentMap() { return kParentMap; }

// Compares the whole text and returns the first match, so a second entry for the same place would
// never be used. The pointer leads into the constant table: it stays valid during play and is not
// the caller's to free. Null means the place has no entry.
const BackEntry* backEntryOf(const std::string& place) {
    for (const BackEntry& e : kParentMap) {
        if (place == e.place) return &e;
    }
    return nullptr;
}

}  // namespace screenview::nav

namespace screenview {

// Reads "scene" afresh on each call, so the step starts from wherever play is now. The event is
// never read, so a caller without a tap can pass null. A place without an entry does nothing, yet
// the tap still counts as handled.
bool gobackButtonClick(const engine::TapEvent*) {
    if (const nav::BackEntry* e = nav::backEntryOf(state("scene"))) nav::stepBack(*e);
    return true;  // the tap never reaches anything beneath the arrow
}

}  // namespace screenview
