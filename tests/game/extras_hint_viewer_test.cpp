// The image-hint viewer on the virtual clock: paging, the solve step with its callback, the transition
// lock, the form without a solve step, and the language of the button pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "extras_fixture.hpp"

namespace extras {
namespace {

// Drives the viewer through its entry points and reads back what the overlay shows. The static
// helpers look the picture and the button up by id at each call, so they keep no reference to a
// page that was replaced, and they give an empty string or null when there is none.
class HintViewerTest : public ExtrasTest {
protected:
    HintViewerTest() {
        for (const char* s : {"PaperPickup", "PaperPickup2", "PressMetalButton"}) {
            addAsset(std::string("sounds/") + s + ".mp3");
        }
    }
    void open() {
        start();
        enter();
        advance(2000);  // the curtain has lifted
    }
    static engine::GroupRef overlay() { return sv::screen().hintOverlay; }
    // Empty both when no picture is shown and when the object with that id is not an image.
    static std::string pictureFile() {
        auto p = std::dynamic_pointer_cast<engine::Image>(sv::objectById(overlay(), "hintImage"));
        return p ? p->file : "";
    }
    static engine::Ref<engine::Image> button() {
        return std::dynamic_pointer_cast<engine::Image>(sv::objectById(overlay(), "hintNext"));
    }
    static std::string buttonFile() { return button() ? button()->file : ""; }
    // Only the first listener's name is given; a missing button and a button without listeners
    // both read as "".
    static std::string buttonHandler() {
        const auto names = button() ? button()->listenerNames() : std::vector<std::string>{};
        return names.empty() ? "" : names[0];
    }
    // The null check in tapCentreOf ends only that helper, so a missing button fails the test but
    // the lines after this call still run.
    void tapButton() { tapCentreOf(button()); }
    void tapBackdrop() { harness->tap(2, 2); }
    // Counts starts on all channels since the engine was started, so the expected numbers are
    // running totals.
    size_t played(const std::string& name) const {
        const auto calls = harness->audioCallsOf("start");
        return static_cast<size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& c) { return c.file == "sounds/" + name + ".mp3"; }));
    }
};

TEST_F(HintViewerTest, AThreePageHintPagesWithItsButtonsAndSolvesOnTheLastPage) {
    open();
    int solved = 0;
    sv::loadHints("scene110_hint_", 3, [&] { ++solved; });
    EXPECT_EQ(played("PaperPickup"), 1u);
    EXPECT_EQ(pictureFile(), "hints/hints/scene110_hint_1.png");
    EXPECT_EQ(buttonFile(), "hints/buttons/SolveButton_english.png");
    EXPECT_EQ(buttonHandler(), "getNextHint");

    // Opening takes 500 ms. At the half the lock must still swallow both taps, or the page would
    // turn or the overlay would close early.
    advance(250);  // still opening: the button and the backdrop do nothing
    tapButton();
    tapBackdrop();
    EXPECT_EQ(pictureFile(), "hints/hints/scene110_hint_1.png");
    advance(250);
    EXPECT_EQ(overlay()->alpha, 1);

    tapCentreOf(sv::objectById(overlay(), "hintImage"));  // a tap on the picture never closes it
    tapButton();
    EXPECT_EQ(pictureFile(), "hints/hints/scene110_hint_2.png");
    EXPECT_EQ(buttonFile(), "hints/buttons/SolveButton_english.png");
    tapButton();
    EXPECT_EQ(pictureFile(), "hints/hints/scene110_hint_3.png");
    EXPECT_EQ(buttonFile(), "hints/buttons/SolvePuzzle_english.png");
    EXPECT_EQ(buttonHandler(), "getNextHint");
    // One click for each page turn, from 1 to 2 and from 2 to 3; the solve step below adds the
    // third.
    EXPECT_EQ(played("PressMetalButton"), 2u);
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(overlay()->alpha, 1);

    tapButton();  // the solve step
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(played("PressMetalButton"), 3u);
    EXPECT_EQ(played("PaperPickup2"), 1u);
    // The page set is dropped as soon as the solve step runs, while the overlay is still fading
    // out.
    EXPECT_EQ(sv::screen().hintPage.count, 0);
    advance(250);
    tapButton();  // closing: ignored
    EXPECT_EQ(solved, 1);
    advance(250);
    EXPECT_EQ(overlay()->alpha, 0);
    EXPECT_EQ(pictureFile(), "");
    EXPECT_FALSE(button());
    EXPECT_FALSE(sv::screen().hintTransitioning);
}

TEST_F(HintViewerTest, WithoutASolveStepTheLastPageHasNoButtonAndOnlyTheBackdropCloses) {
    open();
    sv::loadHintsNoEndListener("scene50_hint_", 3);
    advance(500);
    EXPECT_EQ(buttonHandler(), "getNextHintNoEndListener");
    tapButton();
    tapButton();
    EXPECT_EQ(pictureFile(), "hints/hints/scene50_hint_3.png");
    EXPECT_FALSE(button());
    // Called directly, because the last page leaves no button to tap.
    sv::getNextHintNoEndListener();  // on the last page: nothing
    EXPECT_EQ(pictureFile(), "hints/hints/scene50_hint_3.png");
    harness->tap(400, 250);  // the picture area uses the tap up
    EXPECT_EQ(overlay()->alpha, 1);
    tapBackdrop();
    advance(500);
    EXPECT_EQ(overlay()->alpha, 0);
    EXPECT_EQ(pictureFile(), "");
}

TEST_F(HintViewerTest, AOnePageSetSolvesAtOnceAndARequestWhileClosingIsIgnored) {
    open();
    sv::setState("language", "french");
    int solved = 0;
    // A set of one page has its own handler from the start, unlike the last page of a longer set,
    // which keeps getNextHint.
    sv::loadHints("scene7_hint_cb_", 1, [&] { ++solved; });
    EXPECT_EQ(buttonFile(), "hints/buttons/SolvePuzzle_french.png");
    EXPECT_EQ(buttonHandler(), "solvePuzzleFor1Step");
    advance(500);
    tapButton();
    EXPECT_EQ(solved, 1);
    advance(100);
    // The paper sound's count staying at 1 shows that the request did nothing. Adding 10 instead
    // of 1 tells this callback from the first.
    sv::loadHints("scene8_hint_", 2, [&] { solved += 10; });  // fading out: ignored
    EXPECT_EQ(played("PaperPickup"), 1u);
    // With the 100 ms above this completes the 500 ms fade, after which a new set is accepted.
    advance(400);
    EXPECT_EQ(overlay()->alpha, 0);
    EXPECT_FALSE(button());

    sv::loadHints("scene8_hint_", 2, [&] { solved += 10; });  // hidden again: opens
    EXPECT_EQ(buttonFile(), "hints/buttons/SolveButton_french.png");
    EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace extras
