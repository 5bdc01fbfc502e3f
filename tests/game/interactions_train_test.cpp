// Handlers of the carriage and the storage yard: the window and the pipe by drop and by selection,
// the pick-ups and the container lines that depend on which container was entered first.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

// Checks a chain of handlers in which each result supplies the next: the saw cuts the pipe in 4,
// the cut pipe is picked up, and that pipe breaks the window in 3, which then leads to 5. Items
// reach a handler either by a drop or by selecting them and tapping, and both ways must end in the
// same state. Locations 13 and 14 share the key storagecontainerfirst, so what one says depends on
// whether the other was entered before it. The scripted tests walk through these sequences, and
// the table at the end starts each step afresh from its own keys.
class TrainTest : public HandlerTest {};

// The two ways a player can apply an item. Drop hands the handler over directly, while
// SelectAndTap has to find it through a real tap.
enum class Use { Drop, SelectAndTap };

// Both passes run in one test, so the window key is put back to "no" at the start of each; the
// first pass leaves it at "yes".
TEST_F(TrainTest, ThePipeBreaksTheWindowByDropOrBySelectionAndTheWindowThenLeadsOut) {
    for (const Use use : {Use::Drop, Use::SelectAndTap}) {
        SCOPED_TRACE(use == Use::Drop ? "drop" : "select");
        set("trainwindow", "no");
        enter("3");
        give("trainpipe_item");
        give("wrench_item");
        // Any other item gets the window's own line, never a random refusal.
        drop("wrench_item", sv::scene3Window);
        EXPECT_TRUE(saysText("something heavier"));
        // Clears the line about something heavier, so the next check hears only the bare tap,
        // which has a line of its own.
        quiet();
        sv::scene3Window(nullptr);
        EXPECT_TRUE(saysText("cracked in the crash"));

        clearAudio();
        if (use == Use::Drop) {
            drop("trainpipe_item", sv::scene3Window);
        } else {
            select("trainpipe_item");
            // The tap is aimed by name, so this pass also proves that the window can be reached
            // while an item is selected.
            ASSERT_TRUE(tapOn("scene3Window"));
        }
        EXPECT_EQ(get("trainwindow"), "yes");
        EXPECT_TRUE(played("WindowShatter"));
        // The window consists of two pictures, and both have to go, or one of them would still
        // show an unbroken pane.
        EXPECT_FALSE(shows(3, "scene3_window"));
        EXPECT_FALSE(shows(3, "scene3_window_off"));
        EXPECT_FALSE(holds("trainpipe_item"));
        EXPECT_TRUE(holds("wrench_item"));
        // Nothing of the use may linger: a selection or use flag left standing could be taken for
        // a new use by the next handler.
        EXPECT_EQ(sv::screen().selectedItemName, "");
        EXPECT_FALSE(sv::didItemUse());
        // Breaking the window does not walk out through it; that takes a further tap or drop.
        EXPECT_EQ(get("scene"), "3");

        // Broken: an item dropped on it walks out as a tap does.
        drop("wrench_item", sv::scene3Window);
        EXPECT_EQ(get("scene"), "5");
        EXPECT_TRUE(holds("wrench_item"));
        leave();
        advance(100);
    }
}

// One handler serves three stages by the key trainpipe: "no" wants the saw, "cut" gives the pipe
// to a plain tap, and "yes" lets the tap go on.
TEST_F(TrainTest, TheSawCutsThePipeOtherItemsOnlyLookAndTheCutPipeIsTakenOnce) {
    enter("4");
    give("bonesaw_item");
    give("wrench_item");
    drop("wrench_item", sv::scene4Pipe);
    EXPECT_TRUE(saysText("doesn't look very strong"));
    EXPECT_FALSE(saysRefusal());
    EXPECT_EQ(get("trainpipe"), "no");

    // Read before the cut, since the new picture has to appear at the light level the location
    // already has.
    const double lightsOn = sv::lightsOnOf(sv::locationGroup(4));
    drop("bonesaw_item", sv::scene4Pipe);
    EXPECT_TRUE(played("SawMetal"));
    EXPECT_EQ(get("trainpipe"), "cut");
    EXPECT_FALSE(shows(4, "scene4_pipe"));
    EXPECT_FALSE(shows(4, "scene4_pipe_off"));
    // The dark picture lies at full alpha and the lit one takes the light level, so the cut pipe
    // matches its surroundings whether the lights are up or down.
    EXPECT_DOUBLE_EQ(alphaOf(4, "scene4_pipecut_off"), 1);
    EXPECT_DOUBLE_EQ(alphaOf(4, "scene4_pipecut"), lightsOn);
    EXPECT_FALSE(holds("bonesaw_item"));

    ASSERT_TRUE(tapOn("scene4Pipe"));
    EXPECT_EQ(get("trainpipe"), "yes");
    EXPECT_TRUE(holds("trainpipe_item"));
    EXPECT_TRUE(saysText("metal pipe"));
    EXPECT_FALSE(shows(4, "scene4_pipecut"));
    quiet();
    // The third stage: the pipe is taken, so the handler answers false and must not hand out a
    // second one.
    EXPECT_FALSE(sv::scene4Pipe(nullptr));
    // This is how the text reads when nothing has been said since quiet().
    EXPECT_EQ(mainText(), "|");
}

// Holds both the handler and its name: the first tap goes by name through the real tap path, the
// second calls the handler directly so that its answer can be read.
struct PickUpCase {
    const char* place;
    bool (*handler)(const engine::TapEvent*);
    const char* name;
    const char* key;
    const char* picture;
    const char* item;
    const char* sound;
    // Only a part of the spoken line, enough to tell it from others.
    const char* line;
    bool usesTap;
};

TEST_F(TrainTest, PickUpsTakeTheirItemOnceAndThenLetTheTapGoOn) {
    // The items pile up over the cases, which is what the count at the end relies on: one from
    // each case makes 2, and a repeated call that gave its item again would raise it.
    const PickUpCase cases[] = {
        {"13", sv::scene13Screwdriver, "scene13Screwdriver", "screwdriver", "scene13_screwdriver",
         "screwdriver_item", "PickUpNotepad", "old screwdriver", false},
        {"14", sv::scene14Stick, "scene14Stick", "stick", "scene14_stick", "stick_item", "PickUpBook",
         "Better than nothing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.place);
        clearAudio();
        ASSERT_TRUE(tapOn(c.name));
        EXPECT_EQ(get(c.key), "yes");
        EXPECT_TRUE(holds(c.item));
        EXPECT_TRUE(played(c.sound));
        EXPECT_TRUE(saysText(c.line));
        // The location is text for entering and keys but a number for the picture lookup, hence
        // the conversion.
        EXPECT_FALSE(shows(std::stoi(c.place), c.picture));
        quiet();
        EXPECT_FALSE(c.handler(nullptr));  // taken: nothing, and the tap goes on
        EXPECT_EQ(mainText(), "|");
        leave();
        advance(100);
    }
    // Carrying the stick, and the screwdriver too, without doubles.
    EXPECT_EQ(get("numberOfItems"), "2");
}

// Entering is what writes the key, not the tap on the clutter. Starting from "none", 13 writes 2
// and 14 writes 1; 14 then finds 2 and says it was emptied, just as 13 does when it finds 1.
TEST_F(TrainTest, TheContainerEnteredSecondSaysItWasEmptiedLikeTheOther) {
    struct Case {
        const char* first;
        const char* second;
    };
    // Both orders are tried, because a line tied to one container instead of to the order would
    // pass in one of them.
    for (const Case c : {Case{"13", "14"}, Case{"14", "13"}}) {
        SCOPED_TRACE(c.first);
        set("storagecontainerfirst", "none");
        enter(c.first);
        // Picks the handler for a location, so the same steps serve either order.
        auto clutterOf = [](const std::string& place) {
            return place == "13" ? sv::scene13Clutter : sv::scene14Clutter;
        };
        clutterOf(c.first)(nullptr);
        EXPECT_TRUE(saysText("Nothing useful"));
        leave();
        advance(100);
        enter(c.second);
        clutterOf(c.second)(nullptr);
        EXPECT_TRUE(saysText("emptied out, much like the other one"));
        leave();
        advance(100);
    }
}

// Each row starts from keys of its own, so a stage such as trainpipe=cut can be tested without
// sawing first.
class TrainRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// Written from the handlers' rules, one row per case: the window wants the pipe and nothing else,
// the pipe the saw, and the container line follows which container was built first.
const Row kTrainRows[] = {
    {"3", "trainwindow=no", "trainpipe_item", sv::scene3Window, Tap::Passes, "", "trainwindow=yes scene=3",
     "+WindowShatter", "-scene3_window -scene3_window_off", Kept::No},
    {"3", "trainwindow=no", "wrench_item", sv::scene3Window, Tap::Passes, "I need something heavier",
     "trainwindow=no", "-WindowShatter", "+scene3_window", Kept::Yes},
    {"3", "trainwindow=no", nullptr, sv::scene3Window, Tap::Passes, "The window cracked in the crash",
     "trainwindow=no"},
    {"3", "trainwindow=yes", nullptr, sv::scene3Window, Tap::Passes, "", "scene=5"},
    {"3", "trainwindow=yes", "wrench_item", sv::scene3Window, Tap::Passes, "", "scene=5", nullptr, nullptr,
     Kept::Yes},
    {"4", "trainpipe=no", "bonesaw_item", sv::scene4Pipe, Tap::Passes, "", "trainpipe=cut", "+SawMetal",
     "-scene4_pipe -scene4_pipe_off", Kept::No},
    {"4", "trainpipe=no", "wrench_item", sv::scene4Pipe, Tap::Passes, "This pipe doesn't look very strong",
     "trainpipe=no", "-SawMetal", "+scene4_pipe", Kept::Yes},
    {"4", "trainpipe=no", nullptr, sv::scene4Pipe, Tap::Passes, "This pipe doesn't look very strong",
     "trainpipe=no"},
    {"4", "trainpipe=cut", nullptr, sv::scene4Pipe, Tap::Passes, "I picked up a metal pipe", "trainpipe=yes",
     "+PickUpFromMetal", "-scene4_pipecut -scene4_pipecut_off"},
    {"4", "trainpipe=cut", "bonesaw_item", sv::scene4Pipe, Tap::Passes, "I picked up a metal pipe",
     "trainpipe=yes", nullptr, nullptr, Kept::Yes},
    {"4", "trainpipe=yes", nullptr, sv::scene4Pipe, Tap::Passes, "", "trainpipe=yes", "-PickUpFromMetal"},
    {"13", "storagecontainerfirst=1", nullptr, sv::scene13Clutter, Tap::Passes,
     "emptied out, much like the other"},
    {"13", "storagecontainerfirst=2", nullptr, sv::scene13Clutter, Tap::Passes, "Nothing useful there."},
    {"13", "storagecontainerfirst=none", nullptr, sv::scene13Clutter, Tap::Passes, "Nothing useful there.",
     "storagecontainerfirst=2"},
    {"14", "storagecontainerfirst=2", nullptr, sv::scene14Clutter, Tap::Passes,
     "emptied out, much like the other"},
    {"14", "storagecontainerfirst=1", nullptr, sv::scene14Clutter, Tap::Passes, "Nothing useful there."},
    {"14", "storagecontainerfirst=none", nullptr, sv::scene14Clutter, Tap::Passes, "Nothing useful there.",
     "storagecontainerfirst=1"},
};

// Kept tells apart items that are used up from those merely held out. The saw is gone after
// cutting the pipe, but dropped on a pipe already cut it stays, and the drop counts as a plain
// pick-up. Likewise the wrench is kept both at the whole window and when leaving through the
// broken one.
TEST_F(TrainRowsTest, EachKeyAndItemAloneGivesItsOwnAnswer) { expectRows(kTrainRows); }

}  // namespace
}  // namespace handlertest
