// The chain's vocabulary: tests on state keys, the first-match walk, and what each outcome shows.
#include <cassert>

#include "puzzles/members.hpp"
#include "screenview/hints/hints.hpp"
#include "screenview/hints/lines.hpp"
#include "screenview/locations/location.hpp"

namespace screenview::hints {

// The lambda keeps the two pointers, not copies of the text, so both arguments must outlive the
// Test. The string literals in the chains do.
Test is(const char* key, const char* value) {
    return Test([key, value] { return stateIs(key, value); });
}

Test isNot(const char* key, const char* value) {
    return Test([key, value] { return !stateIs(key, value); });
}

// An overloaded && evaluates both operands, which here only builds the tests. When the result is
// asked, the built-in && in the lambda stops at the first test that fails.
Test operator&&(Test a, Test b) {
    return Test([a = std::move(a), b = std::move(b)] { return a.holds() && b.holds(); });
}

Test operator||(Test a, Test b) {
    return Test([a = std::move(a), b = std::move(b)] { return a.holds() || b.holds(); });
}

// Stores the address of the line, so it must be given a Line with static storage; a temporary
// would leave the outcome dangling.
Outcome say(const Line& line) { return {OutcomeKind::Line, &line, 0}; }
Outcome notYet() { return {OutcomeKind::NotYet, nullptr, 0}; }
Outcome puzzleHint(int location) { return {OutcomeKind::PuzzleOwn, nullptr, location}; }
Outcome imageHintNoSolve(int location) { return {OutcomeKind::ImageNoSolve, nullptr, location}; }

const Row* choose(const Chain& chain) {
    for (const Row& row : chain) {
        if (!row.test.holds()) continue;
        if (row.sub.empty()) return &row;
        const Row* inner = choose(row.sub);
        return inner ? inner : &row;
    }
    return nullptr;
}

ImageSet imageSetOf(int location) {
    const auto* member = puzzles::memberOf(location);
    assert(member && member->hint.pages > 0 && "an image hint belongs to a puzzle with hint pictures");
    // With NDEBUG the assert is gone, and an unknown location yields an empty prefix and 0 pages.
    if (!member) return {};
    const bool colourBlind = member->hint.kind == puzzles::HintKind::ImageCb && stateIs("cb", "on");
    // Location 110 gives "scene110_hint_", or "scene110_hint_cb_" when its kind is ImageCb and
    // "cb" is "on".
    return {"scene" + std::to_string(location) + (colourBlind ? "_hint_cb_" : "_hint_"), member->hint.pages};
}

namespace {

// The puzzle's own hint, as its row of the members table names it.
void performPuzzleHint(int location) {
    const auto* member = puzzles::memberOf(location);
    if (!member) return;
    switch (member->hint.kind) {
        case puzzles::HintKind::Step:
            if (auto puzzle = puzzleAt(location)) puzzle->getHint();
            break;
        case puzzles::HintKind::Image:
        case puzzles::HintKind::ImageCb: {
            const auto set = imageSetOf(location);
            // The location is captured by value, so the callback stays valid after this function
            // returns.
            loadHints(set.prefix, set.pages, [location] { sceneHintComplete(location); });
            break;
        }
        case puzzles::HintKind::Skip:
            sceneAutoComplete(location);
            break;
        // Neither kind shows anything here; the chain speaks a line through an outcome made by
        // say().
        case puzzles::HintKind::None:
        case puzzles::HintKind::Line:
            break;
    }
}

}  // namespace

void perform(const Outcome& outcome) {
    switch (outcome.kind) {
        case OutcomeKind::Nothing:
            break;
        case OutcomeKind::Line:
            animateMainLabel(*outcome.line);
            break;
        case OutcomeKind::NotYet:
            animateMainLabel(lines::kNotYet);
            break;
        case OutcomeKind::PuzzleOwn:
            performPuzzleHint(outcome.location);
            break;
        case OutcomeKind::ImageNoSolve: {
            // The same pictures as in performPuzzleHint, but nothing here leads on to
            // sceneHintComplete.
            const auto set = imageSetOf(outcome.location);
            loadHintsNoEndListener(set.prefix, set.pages);
            break;
        }
    }
}

}  // namespace screenview::hints
