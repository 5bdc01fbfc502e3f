// The hint system: the hint button's one ordered chain of tests on state keys (the puzzle locations
// first, then the progress hints of the current act), the outcomes a press can produce, the skip
// prompts and the completion callbacks. It only reads the data store; what a hint changes in the game
// is done by the puzzle's own step hint or auto-complete, reached through the members table.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"

namespace screenview::hints {

// A test on state keys. `is` holds only when the key holds exactly that text; `isNot` holds for any
// other text and for an unset key. A default test always holds (an "otherwise" row).
class Test {
public:
    Test() = default;
    explicit Test(std::function<bool()> holds) : holds_(std::move(holds)) {}
    bool holds() const { return !holds_ || holds_(); }

private:
    std::function<bool()> holds_;
};
Test is(const char* key, const char* value);
Test isNot(const char* key, const char* value);
Test operator&&(Test a, Test b);
Test operator||(Test a, Test b);
inline const Test otherwise{};
// A first-visit key still "no": the place has not been entered yet.
inline Test unseen(const char* key) { return is(key, "no"); }

// What one press produces. The puzzle's own hint (step hint, image hint with solve step or skip
// prompt) is the one its row of the members table names.
enum class OutcomeKind {
    Nothing,
    Line,          // a spoken line
    NotYet,        // "I don't think I can solve this yet"
    PuzzleOwn,     // the puzzle of `location`: its step hint, image hint with solve step, or skip prompt
    ImageNoSolve,  // the image hint of `location`'s puzzle, without its solve step
};
struct Outcome {
    OutcomeKind kind = OutcomeKind::Nothing;
    const Line* line = nullptr;
    int location = 0;
};
Outcome say(const Line& line);
Outcome notYet();
Outcome puzzleHint(int location);
Outcome imageHintNoSolve(int location);

// One row of a chain: its test and either an outcome or a sub-chain. A press that enters a sub-chain
// ends there, even where none of its rows holds.
struct Row {
    const char* id;  // how tests and the console name the row ("21a")
    Test test;
    Outcome outcome;
    std::vector<Row> sub;
};
using Chain = std::vector<Row>;

// The first row whose test holds, followed into its sub-chain: the row that decides, which is the
// sub-chain's own row when none of its rows holds; nullptr when no row of `chain` holds.
const Row* choose(const Chain& chain);
void perform(const Outcome& outcome);

// The whole chain of the hint button: the puzzle-location rows, then one row per act.
const Chain& hintChain();
// The progress hints of each act (the last act's also answer an unknown or unset "act").
const Chain& act1_1Hints();
const Chain& act1_2Hints();
const Chain& act1_3Hints();
const Chain& act2_1Hints();
const Chain& lastActHints();

// The image-hint set of a puzzle location: "scene<N>_hint_" (its colour-blind form where the members
// table gives one and "cb" is "on") and the page count.
struct ImageSet {
    std::string prefix;
    int pages = 0;
};
ImageSet imageSetOf(int location);

// The screen's skip prompt `scene<N>AutoComplete` of location N: the yes/no alert; its listener
// `scene<N>AutoCompletePrompt` auto-completes the puzzle on "Yes".
void sceneAutoComplete(int location);
void sceneAutoCompletePrompt(int location, const engine::AlertEvent& event);
// The completion callback `scene<N>HintComplete` of location N's image hint: auto-completes the
// puzzle. Both reach it through the slot of N, so a group of another location there is left alone.
void sceneHintComplete(int location);

// The hint lock's release, 500 ms after an accepted press.
void enableHints();
inline constexpr double kHintLockMs = 500;

}  // namespace screenview::hints
