// The hint button: the 500 ms hint lock and the chain of one press, the puzzle locations first (in
// this order; a row whose further test fails leaves the press to the act), then the current act.
#include "screenview/hints/hints.hpp"
#include "screenview/hints/lines.hpp"

namespace screenview {

namespace hints {

namespace {

// Unlike is(), the lambda owns its text: the string made from the number would be gone by the time
// the test is asked if only a pointer were kept.
Test at(int location) {
    return Test([scene = std::to_string(location)] { return stateIs("scene", scene); });
}

// Where a condition stands decides who answers when it fails. In the outer test it passes the
// press on to the act; in the sub-chain it keeps the press here. At scene 18, "woodpadlock" at
// anything but "locked" leaves the press to the act, while "locked" with "bpseen" not "yes" ends
// in "not yet". Each row tests a different scene, so at most one of them holds.
Chain puzzleLocationRows() {
    // Stands last in the sub-chains that use it, since its test always holds and a row after it
    // could not be reached.
    const Row notYetRow{"not yet", otherwise, notYet(), {}};
    auto own = [](int location) { return Row{"puzzle", otherwise, puzzleHint(location), {}}; };
    // Used with is() conditions joined by &&, so one unset key is enough to fall through to
    // notYetRow.
    auto ownWhen = [](int location, Test test) {
        return Row{"puzzle", std::move(test), puzzleHint(location), {}};
    };
    // Not the exact opposite of unseen(): for an unset key neither of them holds.
    auto seen = [](const char* key) { return is(key, "yes"); };
    // clang-format off
    return {
        {"7",   at(7) && isNot("electricbox", "complete"), puzzleHint(7), {}},
        {"12",  at(12), {}, {ownWhen(12, is("mazecard", "placed") && is("shipcont", "closed")), notYetRow}},
        {"18",  at(18) && is("woodpadlock", "locked"), {}, {ownWhen(18, seen("bpseen")), notYetRow}},
        {"21",  at(21) && is("keg", "locked"), {}, {ownWhen(21, seen("rockroominsideseen")), notYetRow}},
        {"22",  at(22) && isNot("keg", "empty"), puzzleHint(22), {}},
        {"32",  at(32), {}, {ownWhen(32, seen("largegearseen") && seen("scaffoldupperseen") && seen("shieldseen") &&
                                         seen("clockseen") && is("woodrm_locker", "closed")),
                             notYetRow}},
        {"33",  at(33) && is("mazecard", "placed"), puzzleHint(33), {}},
        {"45",  at(45), {}, {ownWhen(45, is("woodpieces", "placed")), notYetRow}},
        {"70",  at(70) && is("shelfpuzzle1", "no"), puzzleHint(70), {}},
        {"71",  at(71) && is("shelfpuzzle2", "no"), puzzleHint(71), {}},
        {"72",  at(72) && is("shelfpuzzle3", "no"), puzzleHint(72), {}},
        {"73",  at(73) && isNot("drawer", "locked"), say(lines::kOpenRedDrawerSlowly), {}},
        {"80",  at(80) && is("slidingdoor", "closed"), {}, {ownWhen(80, is("brokenpipe", "fixed")), notYetRow}},
        {"107", at(107) && isNot("mempuzzle", "3"), puzzleHint(107), {}},
        {"110", at(110), puzzleHint(110), {}},
        {"117", at(117) && is("cabincabinet", "closed"), {},
                {{"license plate", is("binos", "used"), say(lines::kLicensePlate), {}}, notYetRow}},
        {"125", at(125) && is("tunnelfusebox", "off") && is("mempuzzle", "3"), puzzleHint(125), {}},
        {"127", at(127) && isNot("blacklightbulb", "yes"), {},
                {{"not yet", is("blacklightbulb", "no"), notYet(), {}}, own(127)}},
        {"145", at(145), puzzleHint(145), {}},
        {"146", at(146) && isNot("sewer_arrowdoor", "open"), {},
                {ownWhen(146, seen("sewerdoor1seen") && seen("textbookseen")), notYetRow}},
        {"158", at(158), puzzleHint(158), {}},
        {"173", at(173), puzzleHint(173), {}},
        {"175", at(175), puzzleHint(175), {}},
        {"178", at(178), {},
                {{"not yet", is("paper1", "no") || is("paper1", "yes") || is("paper2", "no") || is("paper2", "yes") ||
                             is("paper3", "no") || is("paper3", "yes") || is("paper4", "no") || is("paper4", "yes"),
                  notYet(), {}},
                 {"rearrange", is("all_papers_good", "no"), say(lines::kRearrangeThePapers), {}},
                 {"use papers", otherwise, say(lines::kUseThePapers), {}}}},
        {"188", at(188), {}, {{"not yet", isNot("camp_box_knob", "placed"), notYet(), {}}, own(188)}},
        {"222", at(222) && is("satchel", "up"), notYet(), {}},
        {"221", at(221), {}, {ownWhen(221, seen("fenceoutsideseen") && is("medicalcabinet", "open") &&
                                           is("cellardoor", "open") && is("garagedoor", "closed")),
                              notYetRow}},
        {"223", at(223) && is("garagedoor", "closed"), {},
                {{"not yet", is("boothinsideseen", "no"), notYet(), {}}, own(223)}},
        {"224", at(224) && is("cellardoor", "closed"), {},
                {{"not yet", is("medicalroomseen", "no"), notYet(), {}},
                 {"poster", otherwise, say(lines::kUseThePoster), {}}}},
        {"225", at(225), {}, {{"not yet", is("xraycomplete", "no"), notYet(), {}}, own(225)}},
        {"243", at(243), puzzleHint(243), {}},
        {"252", at(252), {}, {{"not yet", is("boxsymbolsseen", "no"), notYet(), {}}, own(252)}},
        {"256", at(256), {}, {{"not yet", is("magnetbox", "closed"), notYet(), {}}, own(256)}},
    };
    // clang-format on
}

}  // namespace

const Chain& hintChain() {
    // Built once, on the first call, with the act chains copied in as sub-chains. The tests still
    // read the current state at each press.
    static const Chain chain = [] {
        Chain rows = puzzleLocationRows();
        rows.push_back({"act 1_1", is("act", "1_1"), {}, act1_1Hints()});
        rows.push_back({"act 1_2", is("act", "1_2"), {}, act1_2Hints()});
        rows.push_back({"act 1_3", is("act", "1_3"), {}, act1_3Hints()});
        rows.push_back({"act 2_1", is("act", "2_1"), {}, act2_1Hints()});
        // Must stay last: its test always holds, so it takes any "act" not named above, and a row
        // added below would be dead.
        rows.push_back({"last act", otherwise, {}, lastActHints()});
        return rows;
    }();
    return chain;
}

void enableHints() {
    // The timer may fire after the screen is gone, so its existence is checked before screen() is
    // used.
    if (screenExists()) screen().hintLock = false;
}

}  // namespace hints

bool hintButtonClick(const engine::TapEvent*) {
    auto& s = screen();
    // A press during the lock is swallowed and does not restart the timer. With presses at 0, 400
    // and 600 ms, the second is ignored and the third accepted.
    if (s.hintLock) return true;
    s.hintLock = true;
    // The release is scheduled before the hint is chosen, so it does not depend on the outcome; a
    // press that shows nothing locks the button just as long.
    after(hints::kHintLockMs, hints::enableHints);
    if (const auto* row = hints::choose(hints::hintChain())) hints::perform(row->outcome);
    return true;
}

}  // namespace screenview
