// Handlers of the sewers and the river (130 to 153): the supply door's timed way in, the blinking lamp,
// the two drain valves and the basin they fill, the textbook's close-up, the pick-ups and the looks.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

// Drives the handlers of locations 130 to 153 and checks what each leaves behind: state keys,
// sounds, pictures and spoken text. The scripted tests enter a location, call a handler directly
// with a null event or tap through the harness, and step a simulated clock wherever a delay
// matters. Their steps build on one another, since keys set by one step decide the answer of the
// next, most plainly with the two valves. The table at the end takes the opposite approach, with
// every row naming the keys it starts from and the result of a single call.
class SewersTest : public HandlerTest {};

// Pins the delay to the millisecond: the tap changes picture, sound and busy flag at once, while
// the scene key only moves from 130 to 151 at 500 ms.
TEST_F(SewersTest, TheFreedSupplyDoorSwingsOpenAndLeadsInHalfASecondLater) {
    set("sewer_padlock", "off");
    set("sewer_supplydoor", "open");
    enter("130");
    // Forgets the sounds heard while entering, so the check below can only be met by the door.
    clearAudio();
    EXPECT_TRUE(sv::scene130Door(nullptr));
    EXPECT_TRUE(played("OpenSqueaky3"));
    // The busy flag is what the second tap runs into; without it the door would start swinging
    // again.
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_TRUE(shows(130, "scene130_open"));
    EXPECT_FALSE(shows(130, "scene130_base"));
    // A second tap while it swings does nothing more.
    clearAudio();
    // The answer is still true: the repeated tap is used up and does not pass on to whatever lies
    // beneath the door.
    EXPECT_TRUE(sv::scene130Door(nullptr));
    EXPECT_FALSE(played("OpenSqueaky3"));
    // No time has passed since the first tap, so 499 ms is the last moment still in 130 and the
    // next single millisecond must bring 151.
    advance(499);
    EXPECT_EQ(get("scene"), "130");
    advance(1);
    EXPECT_EQ(get("scene"), "151");
    // The scene key already reads 151 here, but the busy flag is only required to be clear once
    // everything has settled.
    settle();
    EXPECT_FALSE(sv::screen().busy);
}

TEST_F(SewersTest, TheLampBlinksAtRandomBetween200And1500MsFrom300MsAfterTheBuild) {
    enter("132");
    // The clock stands still between this call and the loop, so t counts from the move into 133
    // and the 300 below is measured from it.
    sv::scene132to133();
    ASSERT_EQ(get("scene"), "133");
    // An ASSERT, because the loop starts with last = 1: any other starting alpha would be counted
    // as a change in the very first step.
    ASSERT_DOUBLE_EQ(alphaOf(133, "scene133_off"), 1);
    constexpr double kStepMs = 10;
    double last = 1, previousChange = -1;
    // Both start outside the possible range so that the first measured gap replaces them. With no
    // gap at all they would still satisfy the two bounds at the end, which is why the number of
    // changes is checked too.
    double shortest = 1e9, longest = 0;
    int changes = 0;
    for (double t = kStepMs; t <= 30000; t += kStepMs) {
        advance(kStepMs);
        const double a = alphaOf(133, "scene133_off");
        // The lamp switches hard, so an alpha between 0 and 1 at any step means that something is
        // fading it.
        ASSERT_TRUE(a == 0 || a == 1) << a;
        if (a == last) continue;
        // The first change has no predecessor to measure a gap from, so it is held against the
        // fixed 300 ms instead, and the -1 in previousChange is never read.
        if (changes == 0) {
            EXPECT_DOUBLE_EQ(t, 300);
        } else {
            shortest = std::min(shortest, t - previousChange);
            longest = std::max(longest, t - previousChange);
        }
        // changes still holds the count before this one: change 0 must bring alpha 0, change 1
        // alpha 1, change 2 alpha 0 again.
        EXPECT_EQ(a, changes % 2 == 0 ? 0 : 1) << "it alternates, dark first";
        last = a;
        previousChange = t;
        ++changes;
    }
    // At least 31 changes means at least 30 gaps within the 29,700 ms after the first blink, an
    // average of 990 ms or less. A lamp that kept close to its longest pause would fail here.
    EXPECT_GT(changes, 30);
    // Needs no slack: changes are seen on a 10 ms grid, and a true gap of 200 ms or more cannot
    // read as less than 200 on it.
    EXPECT_GE(shortest, 200);
    // A change is noticed only at the end of the step it falls in, so one step is allowed on top
    // of the 1500 ms.
    EXPECT_LE(longest, 1500 + kStepMs);
}

// Calls the blink step by hand, with the clock stopped, so that each outcome belongs to that one
// call: group faded, group at full alpha, lamp picture removed.
TEST_F(SewersTest, TheBlinkStopsOnceItsLocationFadesOrIsGone) {
    enter("133");
    advance(300);  // the first blink
    // The fading group: the next step does nothing and arms nothing.
    sv::locationGroup(133)->alpha = 0.3;
    const double before = alphaOf(133, "scene133_off");
    EXPECT_TRUE(sv::scene133BlinkLight());
    EXPECT_EQ(alphaOf(133, "scene133_off"), before);
    // The counter-check: at full alpha the same call flips the picture, so it was the fading that
    // held it back above.
    sv::locationGroup(133)->alpha = 1;
    EXPECT_TRUE(sv::scene133BlinkLight());
    EXPECT_NE(alphaOf(133, "scene133_off"), before);
    sv::removeById(sv::locationGroup(133), "scene133_off");
    // With the picture gone there is nothing left to compare. What counts is that the step copes
    // with a missing object and still answers true.
    EXPECT_TRUE(sv::scene133BlinkLight());
}

// The keys are not reset between the two turns, so the order of the table matters: valve 1 is
// turned while valve 2 is off and stays without the pump, then valve 2 finds valve 1 on and starts
// it.
TEST_F(SewersTest, TheSecondValveTurnedStartsThePumpAndTheBasinFills) {
    struct Turn {
        const char* place;
        bool (*valve)(const engine::TapEvent*);
        const char* key;
        const char* sprite;
        // Whether the handler uses up the tap. It differs by valve, not by state: the same value
        // is expected when turning it and when it is already open.
        bool usesTap;
        bool pump;
    };
    const Turn turns[] = {
        {"148", sv::scene148Valve, "sewer_valve1", "scene148_valve_anim", false, false},
        {"142", sv::scene142Valve, "sewer_valve2", "scene142_valve_anim", true, true},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.key);
        enter(t.place);
        clearAudio();
        EXPECT_EQ(t.valve(nullptr), t.usesTap);
        EXPECT_EQ(get(t.key), "on");
        EXPECT_TRUE(played("ValveTurning"));
        EXPECT_EQ(played("PumpSuccess"), t.pump);
        // The lookup gives a general object, and only a sprite can say whether it is playing. The
        // cast yields null for a missing object or another type, which the ASSERT catches before
        // the pointer is used.
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(
            sv::objectById(sv::locationGroup(std::stoi(t.place)), t.sprite));
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->isPlaying());
        // Turned: it only says it should stay open.
        clearAudio();
        EXPECT_EQ(t.valve(nullptr), t.usesTap);
        EXPECT_TRUE(saysText("should stay open"));
        EXPECT_FALSE(played("ValveTurning"));
        leave();
        advance(100);
    }
    // Full: a tap on a drain pipe where it reaches over the basin speaks of the basin.
    enter("135");
    // With both valves on the drain lets the tap go on. The direct call shows only that answer;
    // the real tap that follows shows the basin receiving it.
    EXPECT_FALSE(sv::scene135Drain(nullptr));
    const auto drainOverBasin = sv::playAreaPoint(0.22, 0.60);
    harness->tap(drainOverBasin.x, drainOverBasin.y);
    EXPECT_TRUE(saysText("full of dirty water"));
}

// Runs the whole cycle of opening, reading and closing once per language, because the title strip
// answers in English only.
TEST_F(SewersTest, TheTextbookOpensSpeaksByItsPageAndTitleAndClosesOnATapElsewhere) {
    for (const char* language : {"english", "french"}) {
        SCOPED_TRACE(language);
        set("sewer_barpzl", "open");
        set("language", language);
        enter("144");
        EXPECT_FALSE(sv::scene144BookForeground(nullptr));  // closed: the page does not answer
        EXPECT_FALSE(sv::scene144BookBackground(nullptr));
        clearAudio();
        // Goes through the real tap path by name. It is an ASSERT because everything after it
        // needs the open book.
        ASSERT_TRUE(tapOn("scene144Book"));
        EXPECT_TRUE(played("BookPickup"));
        EXPECT_EQ(get("textbookseen"), "yes");
        EXPECT_TRUE(shows(144, "scene144_book"));
        EXPECT_TRUE(shows(144, "scene144_textbook"));
        EXPECT_FALSE(shows(144, "scene144_base"));
        EXPECT_FALSE(sv::scene144Book(nullptr));  // no second opening

        // Clears the text of the opening, so the words found next come from the title tap.
        quiet();
        // In French the strip passes the tap on and the page beneath speaks instead, so the tap is
        // used in both languages and only the line differs.
        ASSERT_TRUE(tapOn("scene144BookTitle"));
        const bool english = std::string(language) == "english";
        EXPECT_EQ(mainText().find("Homework") != std::string::npos, english);
        if (!english) {
            EXPECT_NE(mainText().find("mathématiques"), std::string::npos);
        }

        const auto besideThePage = sv::playAreaPoint(0.1, 0.5);
        harness->tap(besideThePage.x, besideThePage.y);
        EXPECT_TRUE(shows(144, "scene144_base"));
        EXPECT_FALSE(shows(144, "scene144_book"));
        EXPECT_FALSE(shows(144, "scene144_textbook"));
        const auto g = sv::locationGroup(144);
        // Being shown is not enough: the restored base must be the group's first child again, or
        // it would be drawn over the other pictures.
        EXPECT_EQ(g->child(0), sv::objectById(g, "scene144_base"));  // at the back again
        EXPECT_FALSE(sv::scene144BookBackground(nullptr));
        leave();
        advance(100);
    }
}

TEST_F(SewersTest, PickUpsTakeTheirItemOnce) {
    set("sewer_barpzl", "open");
    // The columns are location, handler, state key, picture, item, sound and a part of the line.
    // Key and item are given separately because they can differ, as with sewer_ladder and
    // ladder_item.
    expectPickUps({
        {"144", sv::scene144Hammer, "hammer", "scene144_hammer", "hammer_item", "PickUpBag2", "A hammer"},
        {"148", sv::scene148Chisel, "chisel", "scene148_chisel", "chisel_item", "PickUpMetal2",
         "rusted chisel"},
        {"151", sv::scene151Ladder, "sewer_ladder", "scene151_ladder", "ladder_item", "PickUpFromMetal",
         "broken ladder"},
    });
}

TEST_F(SewersTest, LooksSpeakTheirLineAndUseTheTapAsTheirRowSays) {
    // The flag tells whether the tap is used up, and the optional pairs are keys the line depends
    // on. The rows of 135 count on the two valves not both being on, since the basin would
    // otherwise be full and the drain silent.
    expectLooks({
        {"132", sv::scene132Grating, "no way through", true},
        {"134", sv::scene134Ceiling, "Daylight", true},
        {"135", sv::scene135Base, "empty basin", true},
        {"135", sv::scene135Drain, "drain pipes", true},
        {"135", sv::scene135Exit, "exit sign", true},
        {"135", sv::scene135Collapse, "caved in", true},
        {"141", sv::scene141Sign, "Drain valve 2", true},
        {"147", sv::scene147Sign, "Drain valve 1", true},
        {"148", sv::scene148Collapse, "crumbling", false},
        {"151", sv::scene151Boxes, "full of junk", true},
        {"153", sv::scene153River, "lake or a river", true, {{"season", "summer"}}},
        {"153", sv::scene153River, "too fast to have frozen", true, {{"season", "winter"}}},
    });
}

// Runs the table below, where one rule can be followed through neighbouring rows. The padlock, for
// instance, gives way to the hammer once the chisel is placed, or to the joined hammerchisel_item,
// but a hammer with the chisel still unplaced is kept and gets its own line.
class SewersRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The padlock by its state, the chisel's and the item; the door by the padlock and the busy flag;
// the basin and its drains by the two valves, each alone and both; each valve by its own key and the
// other's; the textbook's title strip by the open book and the language; the stream by the season.
const Row kSewerRows[] = {
    {"130", "sewer_padlock=off sewer_supplydoor=open", "hammer_item", sv::scene130Padlock, Tap::Passes, "",
     nullptr, "-CrowbarAction", nullptr, Kept::Yes},
    {"130", "sewer_padlock=on chisel=placed", "hammer_item", sv::scene130Padlock, Tap::Uses, "",
     "sewer_padlock=off sewer_supplydoor=open", "+CrowbarAction", "-scene130_padlock -scene130_chisel",
     Kept::No},
    {"130", "sewer_padlock=on chisel=placed", nullptr, sv::scene130Padlock, Tap::Uses, "needs a good blow",
     "sewer_padlock=on"},
    {"130", "sewer_padlock=on chisel=placed", "crowbar_item", sv::scene130Padlock, Tap::Uses,
     "needs a good blow", "sewer_padlock=on", nullptr, nullptr, Kept::Yes},
    {"130", "sewer_padlock=on chisel=yes", "chisel_item", sv::scene130Padlock, Tap::Uses, "", "chisel=placed",
     "+Latch_Metal_1", "+scene130_chisel", Kept::No},
    {"130", "sewer_padlock=on chisel=combined", "hammerchisel_item", sv::scene130Padlock, Tap::Uses, "",
     "sewer_padlock=off sewer_supplydoor=open", "+CrowbarAction", "-scene130_padlock", Kept::No},
    {"130", "sewer_padlock=on chisel=yes", "hammer_item", sv::scene130Padlock, Tap::Uses,
     "A hammer by itself won't break", "sewer_padlock=on", "-CrowbarAction", nullptr, Kept::Yes},
    {"130", "sewer_padlock=on", "crowbar_item", sv::scene130Padlock, Tap::Uses,
     "The shackle won't give to prying", "sewer_padlock=on", nullptr, nullptr, Kept::Yes},
    {"130", "sewer_padlock=on", "wrench_item", sv::scene130Padlock, Tap::Uses, kRefusal, "sewer_padlock=on",
     nullptr, nullptr, Kept::Yes},
    {"130", "sewer_padlock=on", nullptr, sv::scene130Padlock, Tap::Uses,
     "A rusty padlock holds the door shut"},
    {"130", "sewer_padlock=on", nullptr, sv::scene130Door, Tap::Uses, "The padlock keeps this door shut",
     "sewer_supplydoor=closed"},
    {"130", "sewer_padlock=off", nullptr, sv::scene130Door, Tap::Uses, "", "sewer_supplydoor=open scene=151",
     "+OpenSqueaky3", nullptr, Kept::Any, 600},
    {"130", "sewer_padlock=off busy", nullptr, sv::scene130Door, Tap::Uses, "", "scene=130", "-OpenSqueaky3",
     nullptr, Kept::Any, 600},

    {"135", "sewer_valve1=on sewer_valve2=on", nullptr, sv::scene135Base, Tap::Uses, "full of dirty water"},
    {"135", "sewer_valve1=on sewer_valve2=off", nullptr, sv::scene135Base, Tap::Uses, "An empty basin"},
    {"135", "sewer_valve1=off sewer_valve2=on", nullptr, sv::scene135Base, Tap::Uses, "An empty basin"},
    {"135", "sewer_valve1=off sewer_valve2=off", nullptr, sv::scene135Base, Tap::Uses, "An empty basin"},
    {"135", "sewer_valve1=on sewer_valve2=on", nullptr, sv::scene135Drain, Tap::Passes, ""},
    {"135", "sewer_valve1=on sewer_valve2=off", nullptr, sv::scene135Drain, Tap::Uses,
     "These are drain pipes"},
    {"135", "sewer_valve1=off sewer_valve2=on", nullptr, sv::scene135Drain, Tap::Uses,
     "These are drain pipes"},
    {"135", "sewer_valve1=off sewer_valve2=off", nullptr, sv::scene135Drain, Tap::Uses,
     "These are drain pipes"},

    {"142", "sewer_valve2=off sewer_valve1=off", nullptr, sv::scene142Valve, Tap::Uses, "", "sewer_valve2=on",
     "+ValveTurning -PumpSuccess"},
    {"142", "sewer_valve2=off sewer_valve1=on", nullptr, sv::scene142Valve, Tap::Uses, "", "sewer_valve2=on",
     "+ValveTurning +PumpSuccess"},
    {"142", "sewer_valve2=on sewer_valve1=on", nullptr, sv::scene142Valve, Tap::Uses,
     "This valve should stay open", "sewer_valve2=on", "-ValveTurning -PumpSuccess"},
    {"148", "sewer_valve1=off sewer_valve2=off", nullptr, sv::scene148Valve, Tap::Passes, "",
     "sewer_valve1=on", "+ValveTurning -PumpSuccess"},
    {"148", "sewer_valve1=off sewer_valve2=on", nullptr, sv::scene148Valve, Tap::Passes, "",
     "sewer_valve1=on", "+ValveTurning +PumpSuccess"},
    {"148", "sewer_valve1=on sewer_valve2=off", nullptr, sv::scene148Valve, Tap::Passes,
     "This valve should stay open", "sewer_valve1=on", "-ValveTurning"},

    {"144", "sewer_barpzl=open textbookseen=no", nullptr, sv::scene144Book, Tap::Uses, "", "textbookseen=yes",
     "+BookPickup", "+scene144_book +scene144_textbook -scene144_base"},
    {"144", "sewer_barpzl=open", nullptr, sv::scene144BookTitle, Tap::Uses, "Homework? Down here?", nullptr,
     nullptr, nullptr, Kept::Any, 0, sv::scene144Book},
    {"144", "sewer_barpzl=open", nullptr, sv::scene144BookTitle, Tap::Passes, ""},
    {"144", "sewer_barpzl=open language=french", nullptr, sv::scene144BookTitle, Tap::Passes, "", nullptr,
     nullptr, nullptr, Kept::Any, 0, sv::scene144Book},
    {"144", "sewer_barpzl=open", nullptr, sv::scene144BookForeground, Tap::Uses, "A maths textbook", nullptr,
     nullptr, nullptr, Kept::Any, 0, sv::scene144Book},
    {"144", "sewer_barpzl=open", nullptr, sv::scene144BookForeground, Tap::Passes, ""},

    {"153", "season=summer", nullptr, sv::scene153River, Tap::Uses, "A stream. It should lead to a lake"},
    {"153", "season=winter", nullptr, sv::scene153River, Tap::Uses, "The water runs too fast to have frozen"},
};

// In the sound and picture columns a plus means played or shown, a minus the reverse. The 600
// outlasts the door's 500 ms, so the busy row still reading scene=130 proves that no move was
// started. A handler in the last column runs first: scene144Book opens the book before its title
// or page is tried.
TEST_F(SewersRowsTest, EachKeyItemAndBusyCaseAlone) { expectRows(kSewerRows); }

}  // namespace
}  // namespace handlertest
