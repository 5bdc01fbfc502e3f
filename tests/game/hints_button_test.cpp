// The hint button on the virtual clock: the 500 ms lock, every puzzle location's answer and where it
// leaves the press to the act, the colour-blind picture sets, the skip prompt's two answers, and the
// callbacks that find another location's group in the slot.
#include <algorithm>
#include <string>
#include <vector>

#include "locations_fixture.hpp"
#include "puzzles/members.hpp"
#include "screenview/hints/hints.hpp"

namespace {

using namespace locations_testing;
namespace sv = screenview;
namespace hints = screenview::hints;

// Drives the hint button on a fully entered screen and turns what one press shows into a short
// text that the case tables compare. enterScene lays a case's keys over a new game, enters the
// screen and puts a counting puzzle into the location's group. press then finds the deciding row,
// clicks, and follows the prompt, the pictures or the line to its end. The counts in the puzzle
// tell a step hint from an auto-complete. Loops over cases leave the screen before entering the
// next one. A case value of kUnset removes the key instead of writing it.
constexpr const char* kUnset = "<unset>";

// Stands in the puzzle field and counts what the hint system asks of it.
class RecordingPuzzle : public puzzles::Puzzle {
public:
    // Raised by getHint, which is how press recognises the outcome "step". enterScene makes a new
    // object, so both counts start at zero in each case.
    int hints = 0;
    // Raised by autoComplete, which does nothing else: no state key changes, so a test sees the
    // request itself and not the effects of a solved puzzle.
    int autoCompletes = 0;
    void init(const puzzles::PuzzleArgs&) override {}
    void fadeOut() override {}
    engine::GroupRef view() const override { return nullptr; }
    void getHint() override { ++hints; }
    void autoComplete() override { ++autoCompletes; }
};

// The recording puzzle is held twice: here by its concrete type, so that tests can read the
// counts, and in the location group's field as a puzzles::PuzzleRef for the hint system. Both
// point to one object.
class HintButtonTest : public LocationsTest {
protected:
    // The screen entered at `scene` over the new-game state, past its curtain, with a recording puzzle
    // in the location's puzzle field.
    void enterScene(const std::string& scene, const StateList& states = {}) {
        // The order matters: the new game first, the case's keys over it, then the screen, which
        // is so entered with the finished state. Keys are written in list order, so a key listed
        // twice keeps its later value.
        writeNewGame();
        for (const auto& [key, value] : states) {
            // An absent key is a case of its own, different from "no" or an empty value: location
            // 7 is tried with electricbox removed and must still answer with a step.
            if (value == kUnset) {
                data().remove(key);
            } else {
                data().set(key, value);
            }
        }
        // Written after the case's keys, so the scene argument wins even if the list held a
        // "scene" of its own.
        data().set("scene", scene);
        enterScreen();
        settle();
        // Made only once the screen has settled, so that it replaces a puzzle the location may
        // have put into the same field by then, and not the other way round.
        recording = std::make_shared<RecordingPuzzle>();
        // Reads the leading digits: "107" gives 107, while "d1" starts with a letter and gives 0.
        const int location = std::atoi(scene.c_str());
        if (const auto* member = puzzles::memberOf(location)) {
            // A location whose loader has not landed yet gets an empty group of its own.
            auto g = sv::locationGroup(location);
            if (!g) {
                g = engine::newGroup(sv::screen().locationLayer);
                sv::setLocationGroup(location, g);
            }
            g->fields.set(member->field, puzzles::PuzzleRef(recording));
        }
        // Entering a location may speak a line. Left in the label, it would be read by press as
        // the answer of the hint button.
        sv::resetLabel();
        sv::resetLabel2();
    }

    static engine::GroupRef overlay() { return sv::screen().hintOverlay; }
    static std::string pictureFile() {
        // The cast gives null for a missing object and for one that is not an image, and both end
        // as "". press takes the empty name to mean that no picture hint is open.
        auto p = std::dynamic_pointer_cast<engine::Image>(sv::objectById(overlay(), "hintImage"));
        return p ? p->file : "";
    }
    static std::string buttonHandler() {
        const auto b = sv::objectById(overlay(), "hintNext");
        // A missing button and a button without listeners both give an empty list, so the caller
        // sees "" and its comparison fails instead of the lookup crashing.
        const auto names = b ? b->listenerNames() : std::vector<std::string>{};
        return names.empty() ? "" : names[0];
    }
    void tapCentreOf(const engine::ObjectRef& o) {
        // In a void helper ASSERT_TRUE ends just the helper: the failure is recorded and the
        // calling test goes on without the tap.
        ASSERT_TRUE(o);
        const auto b = o->contentBounds();
        // The tap goes to a point on the screen and not to the object's handler, so the button has
        // to be reachable there. Bounds from 100 to 140 give 120.
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    static std::string trimmed(std::string text) {
        while (!text.empty() && text.front() == ' ') text.erase(text.begin());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    // Pages through an open image hint to its last page, checking each picture, and presses its solve
    // button: "image <prefix> <pages>", and " solves" when that auto-completed the puzzle once.
    std::string pageThrough() {
        const auto& page = sv::screen().hintPage;
        // Prefix and count are copied before the first tap, because page refers to the screen's
        // own record, which the taps below can change, and the returned text needs the values from
        // the start.
        const std::string prefix = page.prefix;
        const int pages = page.count;
        for (int n = 1; n <= pages; ++n) {
            // The virtual clock stands still unless it is advanced, so each page gets 600 ms
            // before its picture and button are read.
            harness->advance(600);
            EXPECT_EQ(pictureFile(), "hints/hints/" + prefix + std::to_string(n) + ".png");
            // The handler depends on the number of pages and not on the page: in a set of several,
            // the last page also carries getNextHint, and the tap on it is the one that solves. A
            // single page, as at 127, carries solvePuzzleFor1Step.
            const char* expected = pages == 1 ? "solvePuzzleFor1Step" : "getNextHint";
            EXPECT_EQ(buttonHandler(), expected);
            tapCentreOf(sv::objectById(overlay(), "hintNext"));
        }
        std::string out = "image " + prefix + " " + std::to_string(pages);
        // Zero or two auto-completes both leave the word out, so a case that expects " solves"
        // fails on either.
        if (recording->autoCompletes == 1) out += " solves";
        // The text is fixed before this wait. A solve that came only now would be missing from it
        // but would still raise the count that the table test adds up afterwards.
        harness->advance(600);
        return out;
    }

    // What one press of the hint button showed, or which act the press was left to.
    std::string press() {
        const auto& chain = hints::hintChain();
        const auto top =
            std::find_if(chain.begin(), chain.end(), [](const hints::Row& r) { return r.test.holds(); });
        // Looked up before the click, because the click may change what the tests of the rows
        // read. The first row that holds decides, and "none" stands for a chain without one.
        const std::string decides = top == chain.end() ? "none" : top->id;
        sv::hintButtonClick();
        // The act's answer is not looked at here, just the id of its row. "last act" needs its own
        // comparison, as it does not begin with "act ".
        if (decides.starts_with("act ") || decides == "last act") return decides;
        if (const auto* alert = engine::alerts().top()) {
            // The text is built before the answer, since answering closes the prompt and the
            // pointer to it need not stay valid.
            const std::string out = "prompt " + alert->title + ": " + alert->message;
            // Button 2 is No, so a case that ends in a prompt leaves both counts at zero, as the
            // table test expects of it.
            engine::alerts().answer(2);
            return out;
        }
        if (!pictureFile().empty()) return pageThrough();
        // Exactly one request counts as a step. Two would fall through to the label and end as a
        // line or as "nothing".
        if (recording->hints == 1) return "step";
        const auto& bar = sv::screen().mainLabel;
        if (!bar.line->text().empty()) return "line " + trimmed(bar.line->text());
        return "nothing";
    }

    // Null until the first enterScene and replaced by each further one, so counts have to be read
    // before the next case is entered.
    std::shared_ptr<RecordingPuzzle> recording;
};

struct Case {
    const char* scene;
    // Only the keys that differ from a new game; an empty list tests the new game itself.
    StateList states;
    const char* outcome;
};

// A whole outcome as press builds it: the kind, a space and the trimmed English line. A change to
// that format has to be made here too.
constexpr const char* kNotYet = "line I don't think I can solve this yet";
// Title and message joined as press joins them. Location 18 words its question differently ("sure
// that you want"), so its case spells out the full text.
constexpr const char* kSkip = "prompt Skip puzzle: Are you sure you want to skip the puzzle?";

TEST_F(HintButtonTest, EachPuzzleLocationAnswersOrLeavesThePressToTheAct) {
    const StateList allPapersPlaced = {
        {"paper1", "0.2_0.3"}, {"paper2", "0.4_0.3"}, {"paper3", "0.6_0.3"}, {"paper4", "0.8_0.3"}};
    // The changes go to the end of the copy, so they win: {"paper1", "no"} comes after the placed
    // value and is what the screen sees.
    auto withPapers = [&](StateList more) {
        StateList states = allPapersPlaced;
        states.insert(states.end(), more.begin(), more.end());
        return states;
    };
    const StateList lockerClues = {
        {"largegearseen", "yes"}, {"scaffoldupperseen", "yes"}, {"shieldseen", "yes"}, {"clockseen", "yes"}};
    // Works by the same rule as withPapers. With {"clockseen", "no"} the list holds that key
    // twice, first "yes" and then "no", and enterScene leaves "no".
    auto withClues = [&](StateList more) {
        StateList states = lockerClues;
        states.insert(states.end(), more.begin(), more.end());
        return states;
    };
    const StateList bunkerReady = {{"fenceoutsideseen", "yes"},
                                   {"medicalcabinet", "open"},
                                   {"cellardoor", "open"},
                                   {"garagedoor", "closed"}};
    // Cases for one location change one condition at a time where they can. At 12 the pictures
    // need mazecard "placed" and shipcont "closed", and breaking either gives the line that it is
    // too early. At 127 the three values of blacklightbulb give three answers: "placed" the
    // pictures, "no" the line, "yes" the act.
    const Case cases[] = {
        {"7", {}, "step"},
        {"7", {{"electricbox", kUnset}}, "step"},
        {"7", {{"electricbox", "complete"}}, "act 1_1"},
        {"12", {{"mazecard", "placed"}, {"shipcont", "closed"}}, "image scene12_hint_ 2 solves"},
        {"12", {{"mazecard", "placed"}, {"shipcont", "open"}}, kNotYet},
        {"12", {{"mazecard", "yes"}}, kNotYet},
        {"18",
         {{"woodpadlock", "locked"}, {"bpseen", "yes"}},
         "prompt Skip puzzle: Are you sure that you want to skip the puzzle?"},
        {"18", {{"woodpadlock", "locked"}, {"bpseen", "no"}}, kNotYet},
        {"18", {{"woodpadlock", "unlocked"}}, "act 1_1"},
        {"21", {{"keg", "locked"}, {"rockroominsideseen", "yes"}}, "image scene21_hint_ 6 solves"},
        {"21", {{"keg", "locked"}, {"rockroominsideseen", "no"}}, kNotYet},
        {"21", {{"keg", "open"}}, "act 1_1"},
        {"22", {{"keg", "open"}}, "step"},
        {"22", {{"keg", "empty"}}, "act 1_1"},
        {"32", withClues({{"woodrm_locker", "closed"}}), "image scene32_hint_ 2 solves"},
        {"32", withClues({{"clockseen", "no"}}), kNotYet},
        {"32", withClues({{"woodrm_locker", "open"}}), kNotYet},
        {"33", {{"mazecard", "placed"}}, "step"},
        {"33", {{"mazecard", "yes"}}, "act 1_1"},
        {"45", {{"woodpieces", "placed"}}, "step"},
        {"45", {{"woodpieces", "yes"}}, kNotYet},
        {"70", {{"shelfpuzzle1", "no"}}, kSkip},
        {"70", {{"shelfpuzzle1", "yes"}}, "act 1_1"},
        {"71", {{"shelfpuzzle2", "no"}}, kSkip},
        {"71", {{"shelfpuzzle2", "yes"}}, "act 1_1"},
        {"72", {{"shelfpuzzle3", "no"}}, kSkip},
        {"72", {{"shelfpuzzle3", "yes"}}, "act 1_1"},
        {"73",
         {{"drawer", "unlocked"}},
         "line I think if I open the red drawer slowly then I can solve this"},
        {"73", {{"drawer", "locked"}}, "act 1_1"},
        {"80", {{"slidingdoor", "closed"}, {"brokenpipe", "fixed"}}, "step"},
        {"80", {{"slidingdoor", "closed"}, {"brokenpipe", "no"}}, kNotYet},
        {"80", {{"slidingdoor", "open"}}, "act 1_1"},
        {"107", {{"mempuzzle", "1"}}, kSkip},
        {"107", {{"mempuzzle", "3"}}, "act 1_1"},
        {"110", {{"gearpzl", "yes"}}, "step"},
        {"117",
         {{"cabincabinet", "closed"}, {"binos", "used"}},
         "line The car across the collapsed bridge had an interesting license plate..."},
        {"117", {{"cabincabinet", "closed"}, {"binos", "no"}}, kNotYet},
        {"117", {{"cabincabinet", "open"}}, "act 1_1"},
        {"125", {{"tunnelfusebox", "off"}, {"mempuzzle", "3"}}, "image scene125_hint_ 3 solves"},
        {"125", {{"tunnelfusebox", "off"}, {"mempuzzle", "2"}}, "act 1_1"},
        {"125", {{"tunnelfusebox", "on"}, {"mempuzzle", "3"}}, "act 1_1"},
        {"127", {{"blacklightbulb", "placed"}}, "image scene127_hint_ 1 solves"},
        {"127", {{"blacklightbulb", "no"}}, kNotYet},
        {"127", {{"blacklightbulb", "yes"}}, "act 1_1"},
        {"145", {{"sewer_barpzl", "open"}}, "step"},
        {"146", {{"sewerdoor1seen", "yes"}, {"textbookseen", "yes"}}, "image scene146_hint_ 5 solves"},
        {"146", {{"sewerdoor1seen", "yes"}, {"textbookseen", "no"}}, kNotYet},
        {"146", {{"sewer_arrowdoor", "open"}}, "act 1_1"},
        {"158", {}, "step"},
        {"173", {}, "step"},
        {"175", {}, "step"},
        // Any one paper not yet on the cabin table, still to find ("no") or carried ("yes"), is enough.
        {"178", withPapers({{"paper1", "no"}}), kNotYet},
        {"178", withPapers({{"paper1", "yes"}}), kNotYet},
        {"178", withPapers({{"paper2", "no"}}), kNotYet},
        {"178", withPapers({{"paper2", "yes"}}), kNotYet},
        {"178", withPapers({{"paper3", "no"}}), kNotYet},
        {"178", withPapers({{"paper3", "yes"}}), kNotYet},
        {"178", withPapers({{"paper4", "no"}}), kNotYet},
        {"178", withPapers({{"paper4", "yes"}}), kNotYet},
        {"178", withPapers({{"all_papers_good", "no"}}),
         "line I should try to rearrange the papers in the wooden cabin"},
        {"178", withPapers({{"all_papers_good", "yes"}}), "line Use the papers from the cabin to solve this"},
        {"188", {{"camp_box_knob", "placed"}}, "step"},
        {"188", {{"camp_box_knob", "yes"}}, kNotYet},
        {"222", {{"satchel", "up"}}, kNotYet},
        {"222", {{"satchel", "down"}}, "act 1_1"},
        {"221", bunkerReady, kSkip},
        {"221",
         {{"fenceoutsideseen", "yes"},
          {"medicalcabinet", "open"},
          {"cellardoor", "open"},
          {"garagedoor", "open"}},
         kNotYet},
        {"223", {{"garagedoor", "closed"}, {"boothinsideseen", "yes"}}, "image scene223_hint_ 4 solves"},
        {"223", {{"garagedoor", "closed"}, {"boothinsideseen", "no"}}, kNotYet},
        {"223", {{"garagedoor", "open"}}, "act 1_1"},
        {"224",
         {{"cellardoor", "closed"}, {"medicalroomseen", "yes"}},
         "line Use the poster in the medical room to solve this"},
        {"224", {{"cellardoor", "closed"}, {"medicalroomseen", "no"}}, kNotYet},
        {"224", {{"cellardoor", "open"}}, "act 1_1"},
        {"225", {{"xraycomplete", "yes"}}, "image scene225_hint_ 4 solves"},
        {"225", {{"xraycomplete", "no"}}, kNotYet},
        {"243", {}, "step"},
        {"252", {{"boxsymbolsseen", "yes"}}, "image scene252_hint_ 3 solves"},
        {"252", {{"boxsymbolsseen", "no"}}, kNotYet},
        {"256", {{"magnetbox", "open"}}, "image scene256_hint_ 6 solves"},
        {"256", {{"magnetbox", "closed"}}, kNotYet},
        // No branch: the act answers, an unknown or unset act with the last act's hints.
        {"2", {}, "act 1_1"},
        {"d1", {{"act", "2_1"}}, "act 2_1"},
        {"5", {{"act", "1_2"}}, "act 1_2"},
        {"5", {{"act", "1_3"}}, "act 1_3"},
        {"5", {{"act", "2_2"}}, "last act"},
        {"5", {{"act", kUnset}}, "last act"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + describeCase({0, c.states}));
        enterScene(c.scene, c.states);
        EXPECT_EQ(press(), c.outcome);
        // The right side counts as 1 or 0. A step or a solve must have cost exactly one call and
        // other outcomes none. Adding both counts also catches a press that asks for a step and
        // solves as well, which gives 2.
        EXPECT_EQ(recording->hints + recording->autoCompletes,
                  std::string(c.outcome).starts_with("step") || std::string(c.outcome).ends_with("solves"));
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(HintButtonTest, ColourBlindModeSwapsThePicturesOfTwentyOneAndOneTwentyFiveOnly) {
    const Case cases[] = {
        {"21",
         {{"keg", "locked"}, {"rockroominsideseen", "yes"}, {"cb", "on"}},
         "image scene21_hint_cb_ 6 solves"},
        {"125",
         {{"tunnelfusebox", "off"}, {"mempuzzle", "3"}, {"cb", "on"}},
         "image scene125_hint_cb_ 3 solves"},
        {"127", {{"blacklightbulb", "placed"}, {"cb", "on"}}, "image scene127_hint_ 1 solves"},
        {"21",
         {{"keg", "locked"}, {"rockroominsideseen", "yes"}, {"cb", "off"}},
         "image scene21_hint_ 6 solves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + describeCase({0, c.states}));
        enterScene(c.scene, c.states);
        // press pages through the whole set, so each page's file name is checked and not the
        // prefix alone. 127 shows that a set without a second version keeps its name.
        EXPECT_EQ(press(), c.outcome);
        leaveScreen();
        harness->advance(100);
    }
}

TEST_F(HintButtonTest, APressLocksTheButtonForFiveHundredMillisecondsAndPressesInTheLockStartNoTimer) {
    // In a new game location 7 answers with a step and opens neither pictures nor a prompt, so the
    // button stays free and recording->hints counts the presses that were taken.
    enterScene("7");
    ASSERT_TRUE(sv::screen().hintButton);
    EXPECT_EQ(handlerOf(sv::screen().hintButton), "hintButtonClick");
    // Pressed at 0, 300, 510 and 850 ms: only the first and the third are taken; a timer started by
    // the press at 300 would have freed the button at 800.
    const double at[] = {0, 300, 510, 850, 1020};
    // Running totals. The press at 0 locks until 500, so 300 adds nothing; 510 is taken and locks
    // until 1010, so 850 adds nothing; 1020 is taken as the third.
    const int taken[] = {1, 1, 2, 2, 3};
    double now = 0;
    for (size_t i = 0; i < std::size(at); ++i) {
        // advance takes a span and not a point in time, so the steps are 0, 300, 210, 340 and 170
        // ms.
        harness->advance(at[i] - now);
        now = at[i];
        tapCentreOf(sv::screen().hintButton);
        EXPECT_EQ(recording->hints, taken[i]) << "press at " << at[i] << " ms";
    }
}

TEST_F(HintButtonTest, TheSkipPromptSolvesOnYesOnlyAndSpeaksThePlayersLanguage) {
    struct Answer {
        const char* language;
        int button;  // 1 Yes, 2 No, 0 dismissed
        const char* title;
        const char* yes;
        int autoCompletes;
    };
    // "klingon" is there as a language the game does not know, and the prompt then has to appear
    // in English. No and a dismissal both have to leave the puzzle unsolved.
    const Answer answers[] = {
        {"english", 1, "Skip puzzle", "Yes", 1}, {"english", 2, "Skip puzzle", "Yes", 0},
        {"english", 0, "Skip puzzle", "Yes", 0}, {"german", 1, "Rätsel überspringen", "Ja", 1},
        {"klingon", 2, "Skip puzzle", "Yes", 0},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(std::string(a.language) + " button " + std::to_string(a.button));
        enterScene("70", {{"shelfpuzzle1", "no"}, {"language", a.language}});
        sv::hintButtonClick();
        const auto* alert = engine::alerts().top();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, a.title);
        ASSERT_EQ(alert->buttons.size(), 2u);
        EXPECT_EQ(alert->buttons[0], a.yes);
        // A dismissal presses no button, so it goes through cancel with the alert's own id instead
        // of through answer.
        if (a.button) {
            engine::alerts().answer(a.button);
        } else {
            engine::alerts().cancel(alert->id);
        }
        EXPECT_FALSE(engine::alerts().isOpen());
        EXPECT_EQ(recording->autoCompletes, a.autoCompletes);
        // The recording puzzle writes no state either, so a changed value here could not come from
        // the puzzle.
        EXPECT_EQ(state("shelfpuzzle1"), "no") << "the hint system writes no state key";
        leaveScreen();
    }
}

TEST_F(HintButtonTest, YesOnTheMemoryLockSkipsItAndThePlayerStays) {
    enterScene("107", {{"mempuzzle", "1"}});
    // The memory lock's own module answers this time.
    auto g = sv::locationGroup(107);
    // Takes the place of the recording puzzle, whose counts therefore say nothing in this test;
    // the state keys are checked instead.
    g->fields.set("scene107Puzzle", puzzles::newScene107Puzzle());
    // The puzzle was put into the field by hand after the location had loaded, so it is
    // initialised here, with arguments built from the location's own member entry.
    sv::puzzleAt(107)->init(sv::puzzleArgs(*puzzles::memberOf(107)));
    harness->advance(600);
    sv::hintButtonClick();
    ASSERT_TRUE(engine::alerts().answer(1));
    // Checked before the clock moves on, so the key has to be written by the answer itself. "3" is
    // also the value at which the table above leaves location 107 to the act.
    EXPECT_EQ(state("mempuzzle"), "3");
    // Three seconds give a delayed change of scene the time to show itself.
    harness->advance(3000);
    EXPECT_EQ(state("scene"), "107");
}

TEST_F(HintButtonTest, ACallbackOrPromptThatFindsAnotherLocationsGroupInTheSlotDoesNothing) {
    // 12 shares its slot with 112, 70 with 170: the group of the later location holds no such field.
    struct Slot {
        const char* scene;
        StateList states;
        int other;
    };
    // The two cases take the two ways to a solve: 12 goes through its pictures and 70 through the
    // prompt.
    const Slot slots[] = {
        {"12", {{"mazecard", "placed"}, {"shipcont", "closed"}}, 112},
        {"70", {{"shelfpuzzle1", "no"}}, 170},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.scene);
        enterScene(s.scene, s.states);
        const int location = std::atoi(s.scene);
        // Keeps the group alive, with the recording puzzle still in its field, while another group
        // stands in the slot.
        auto own = sv::locationGroup(location);
        sv::hintButtonClick();
        harness->advance(600);
        sv::setLocationGroup(s.other, engine::newGroup(sv::screen().locationLayer));
        if (engine::alerts().isOpen()) {
            engine::alerts().answer(1);
        } else {
            // The set at 12 has two pages: this call turns to the second, and the call after the
            // wait is the one that would solve.
            sv::getNextHint();
            harness->advance(600);
            sv::getNextHint();
        }
        EXPECT_EQ(recording->autoCompletes, 0);
        // Back in its slot, the location's own group hears the same answer.
        sv::setLocationGroup(location, own);
        // Called directly, because the prompt or the pictures have already been used up. It shows
        // that the zero above came from the swapped group and not from a puzzle that could not be
        // reached.
        hints::sceneHintComplete(location);
        EXPECT_EQ(recording->autoCompletes, 1);
        leaveScreen();
    }
}

}  // namespace
