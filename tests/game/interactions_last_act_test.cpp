// Handlers of the ruins, the bunker and the garage area: the cache box's key and its contents one per
// tap, the panel that the hex key opens, the doors that choose their way and wait for the busy flag,
// the note's close-up by real taps, the pick-ups and looks, and the light box that hands cards to its
// puzzle. Then rows for the cache box, the panel and the light box by each key and item alone.
#include <memory>
#include <vector>

#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "puzzles/puzzle.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

using Handler = bool (*)(const engine::TapEvent*);

// Base for the scripted scenes of this area. The constructor runs before a test body, so
// playthroughs is already "1" when the first scene is entered. Tests then write further state,
// enter through enterFresh, and act by a real tap (tapOn), a direct handler call or an item
// dropped on a handler.
class LastActTest : public HandlerTest {
protected:
    LastActTest() { set("playthroughs", "1"); }  // no combine tooltip over the scene
    // Enters the scene first and clears sound and speech second. In the other order, anything that
    // entering itself starts would still be there and would satisfy a later played() or
    // saysText(). State that decides which pictures are built has to be set before this call.
    void enterFresh(const std::string& place) {
        enter(place);
        clearAudio();
        quiet();
    }
};

// Follows the box through its whole life: shut, open with arrows, open with the string, empty. Two
// hot spots overlap here. The inner one passes the tap on while the box is shut, so the box
// beneath it answers, and the same spot hands out the contents once the lid is open.
TEST_F(LastActTest, TheCacheKeyOpensTheBoxWhoseArrowsThenStringAreTakenOnePerTap) {
    enterFresh("199");
    give("cachekey_item");
    give("hexkey_item");
    ASSERT_TRUE(tapOn("scene199CacheBoxInside"));  // shut: the tap goes on to the box
    EXPECT_TRUE(saysText("old hunter's box, it's locked though"));
    // A wrong key gets the refusal line, stays in the inventory and leaves the lid alone. The box
    // must compare the item before it takes anything.
    drop("hexkey_item", sv::scene199CacheBox);
    EXPECT_TRUE(saysRefusal());
    EXPECT_TRUE(holds("hexkey_item"));
    EXPECT_EQ(get("cachebox"), "closed");

    // The right key is used up and cachebox goes from "closed" to "open" in the same call, with no
    // wait on the clock.
    drop("cachekey_item", sv::scene199CacheBox);
    EXPECT_EQ(get("cachebox"), "open");
    EXPECT_TRUE(played("DrawerMetalOpening"));
    EXPECT_FALSE(holds("cachekey_item"));
    EXPECT_FALSE(shows(199, "scene199_base"));
    EXPECT_TRUE(shows(199, "scene199_arrows"));
    // The string is still in the box at this point, but its picture stays hidden as long as the
    // arrows cover it.
    EXPECT_FALSE(shows(199, "scene199_string"));

    // The first tap takes the arrows alone. crossbowstring has to remain "no", otherwise one tap
    // would empty the box and the string would never be seen.
    ASSERT_TRUE(tapOn("scene199CacheBoxInside"));
    EXPECT_EQ(get("arrows"), "yes");
    EXPECT_TRUE(holds("arrows_item"));
    EXPECT_TRUE(played("PickUpFromDirt"));
    EXPECT_FALSE(shows(199, "scene199_arrows"));
    EXPECT_TRUE(shows(199, "scene199_string"));  // it lay under the arrows
    EXPECT_EQ(get("crossbowstring"), "no");

    // The same spot now gives the string, because arrows has left "no". It has its own sound,
    // which tells the two pick-ups apart.
    ASSERT_TRUE(tapOn("scene199CacheBoxInside"));
    EXPECT_EQ(get("crossbowstring"), "yes");
    EXPECT_TRUE(holds("crossbowstring_item"));
    EXPECT_TRUE(played("PickUpFromDirt2"));
    EXPECT_FALSE(shows(199, "scene199_string"));

    // The item count is compared as well as the names, since holds() would stay true even if a
    // further tap added the same item a second time.
    const std::string items = get("numberOfItems");
    quiet();
    ASSERT_TRUE(tapOn("scene199CacheBoxInside"));  // empty and open: nothing at all
    // With the lid open the box no longer judges items, so even a wrong key brings no refusal and
    // is not lost.
    drop("hexkey_item", sv::scene199CacheBox);
    EXPECT_EQ(mainText(), "|");
    EXPECT_EQ(get("numberOfItems"), items);
    EXPECT_TRUE(holds("hexkey_item"));
}

// The arrows may already have left the box for good with arrows at "combine" instead of "yes".
// Both values count as gone, so code that tests for "yes" alone would show the arrows again here.
TEST_F(LastActTest, TheCacheBoxOpenedWithTheArrowsGoneShowsTheString) {
    set("arrows", "combine");
    // Entered after arrows is written, so that the scene is built from that state.
    enterFresh("199");
    give("cachekey_item");
    drop("cachekey_item", sv::scene199CacheBox);
    EXPECT_FALSE(shows(199, "scene199_arrows"));
    EXPECT_TRUE(shows(199, "scene199_string"));
    // The handler is called directly with a null event, which it must accept. One call is enough
    // for the string, because the arrows step is skipped, and arrows keeps its "combine" value
    // instead of being set back to "yes".
    sv::scene199CacheBoxInside(nullptr);
    EXPECT_EQ(get("crossbowstring"), "yes");
    EXPECT_EQ(get("arrows"), "combine");
}

// The panel needs two separate taps: one with the key to open it, and a later one to go through to
// 226.
TEST_F(LastActTest, TheHexKeyOpensThePanelWithoutMovingAndTheNextTapReachesTheWiring) {
    enterFresh("209");
    give("hexkey_item");
    give("crossbow_item");
    // Without an item the shut panel describes itself. With a wrong item it refuses and the item
    // stays, as the next drop shows.
    ASSERT_TRUE(tapOn("scene209Panel"));
    EXPECT_TRUE(saysText("tightly screwed shut"));
    drop("crossbow_item", sv::scene209Panel);
    EXPECT_TRUE(saysRefusal());
    EXPECT_TRUE(holds("crossbow_item"));

    // The key is selected and the spot tapped for real, so this step also covers finding the hot
    // spot with an item in hand.
    select("hexkey_item");
    ASSERT_TRUE(tapOn("scene209Panel"));
    EXPECT_EQ(get("bunkerdoormain_panel"), "open");
    EXPECT_TRUE(played("MetalDoorHandle2"));
    EXPECT_FALSE(holds("hexkey_item"));
    EXPECT_FALSE(shows(209, "scene209_base"));
    // Opening must not fall through to the move: the panel was closed when this tap began, so the
    // player stays in 209.
    EXPECT_EQ(get("scene"), "209");

    // The move, unlike the use of the key, is ignored while the busy flag is set, so the clock
    // runs on before the second tap.
    advance(1000);
    ASSERT_TRUE(tapOn("scene209Panel"));
    EXPECT_EQ(get("scene"), "226");
}

// Calls each door twice from the same state, first with the busy flag set and then without it. As
// nothing else changes between the calls, the flag alone explains why the first one stays put.
TEST_F(LastActTest, DoorsChooseTheirWayByStateAndDoNothingWhileBusy) {
    // One door in one state: key and value are written before the place is entered, and to is the
    // scene expected after the free call.
    struct Case {
        const char* place;
        Handler handler;
        const char* key;
        const char* value;
        const char* to;
    };
    // The hatch and the symbol door each come with both values, as both of their states lead
    // somewhere: a closed cellardoor goes to 202, an open one to 211. The panel has just its open
    // state, since a closed panel does not move the player.
    const Case cases[] = {
        {"201", sv::scene201Hatch, "cellardoor", "closed", "202"},
        {"201", sv::scene201Hatch, "cellardoor", "open", "211"},
        {"209", sv::scene209Panel, "bunkerdoormain_panel", "open", "226"},
        {"220", sv::scene220BunkerDoor, "bunkersymboldoor", "closed", "221"},
        {"220", sv::scene220BunkerDoor, "bunkersymboldoor", "open", "230"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + c.value);
        set(c.key, c.value);
        enterFresh(c.place);
        // The flag is raised by hand, so no animation has to be started to test the wait.
        sv::screen().busy = true;
        c.handler(nullptr);
        EXPECT_EQ(get("scene"), c.place);
        sv::screen().busy = false;
        EXPECT_TRUE(c.handler(nullptr));
        EXPECT_EQ(get("scene"), c.to);
        // Leaves the target scene and lets the clock run before the next case, so that its enter
        // does not start on top of this move.
        leave();
        advance(100);
    }
}

// The note's state is the ui_text field of the scene's group: "paper" while the close-up is open,
// "nil" while it is closed. The text's spot answers in the open state alone, and a tap outside it
// closes the note.
TEST_F(LastActTest, TheNoteOpensSpeaksInsideItsTextAndClosesOnATapElsewhere) {
    enterFresh("213");
    ASSERT_TRUE(tapOn("scene213PaperForeground"));  // closed: the text's spot does nothing yet
    EXPECT_EQ(mainText(), "|");
    EXPECT_TRUE(shows(213, "scene213_base"));

    ASSERT_TRUE(tapOn("scene213Paper"));
    EXPECT_TRUE(played("PaperPickup2"));
    EXPECT_EQ(sv::locationGroup(213)->fields.text("ui_text", ""), "paper");
    EXPECT_TRUE(shows(213, "scene213_text"));
    EXPECT_FALSE(shows(213, "scene213_base"));

    // A tap on the text itself speaks but must not close the note, so the close-up is checked
    // again afterwards.
    ASSERT_TRUE(tapOn("scene213PaperForeground"));
    EXPECT_TRUE(saysText("Must be a code to something"));
    EXPECT_TRUE(shows(213, "scene213_text"));

    const auto& L = sv::screen().layout;
    // A raw point is needed because the tap has to miss the text. It is worked out from the play
    // area, so it holds for other screen sizes: with a left edge at 40 and a width of 400, x is 40
    // + 0.05 * 400 = 60.
    harness->tap(L.playLeft() + 0.05 * L.PW(), L.playTop() + 0.5 * L.PH());  // beside the text
    EXPECT_EQ(sv::locationGroup(213)->fields.text("ui_text", ""), "nil");
    EXPECT_TRUE(shows(213, "scene213_base"));
    EXPECT_FALSE(shows(213, "scene213_text"));
    // Clears the line spoken inside the note, so the silence checked next belongs to the tap after
    // closing.
    quiet();
    ASSERT_TRUE(tapOn("scene213PaperForeground"));
    EXPECT_EQ(mainText(), "|");

    // Leaving and coming back starts with the note closed.
    ASSERT_TRUE(tapOn("scene213Paper"));
    // The place is left with the note still open, which is the case that could carry the close-up
    // over into the next visit.
    leave();
    advance(100);
    enterFresh("213");
    EXPECT_EQ(sv::locationGroup(213)->fields.text("ui_text", ""), "nil");
    EXPECT_TRUE(shows(213, "scene213_base"));
}

// One item lying in a scene, with all that taking it should change. The last field is a fragment
// of the spoken line, not the whole text.
struct PickUpCase {
    const char* place;
    // A name instead of a function pointer, because the test taps the hot spot and later searches
    // the stage by this name.
    const char* handler;
    const char* key;
    const char* picture;
    const char* item;
    const char* sound;
    const char* line;
};

// Visits each place twice: once to take the item and tap its spot again, and once more to see that
// the rebuilt scene has neither the picture nor the spot.
TEST_F(LastActTest, EachPickUpTakesItsItemOnceAndItsPlaceIsBuiltWithoutItLater) {
    set("medicalcabinet", "open");
    // State and inventory carry over from case to case. The second visit to 242 for the card
    // therefore happens with the jerrycan already taken.
    const PickUpCase cases[] = {
        {"210", "scene210Hexkey", "hexkey", "scene210_hexkey", "hexkey_item", "PickUpBolts", "hex key"},
        {"211", "scene211Crossbow", "crossbow", "scene211_crossbow", "crossbow_item", "PickUpBook",
         "crossbow"},
        {"218", "scene218XrayCard", "xraycard1", "scene218_xraycard", "xray_card1_item", "PaperPickup2",
         "see-through sheet"},
        {"219", "scene219Key", "cache_key", "scene219_key", "cachekey_item", "PickUpKeys", "A key"},
        {"240", "scene240CarKeys", "carkeys", "scene240_carkeys", "carkeys_item", "Keys_Pickup", "car keys"},
        {"242", "scene242Jerrycan", "cargas", "scene242_jerrycan", "jerrycan_item", "PickUpGeneral",
         "half full"},
        {"242", "scene242XrayCard", "xraycard2", "scene242_xraycard", "xray_card2_item", "PaperPickup2",
         "see-through sheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        enterFresh(c.place);
        // enter() takes the place as text while shows() wants a number, so place must consist of
        // digits.
        const int location = std::stoi(c.place);
        // Asserted before the tap: if the picture were missing from the start, the later checks
        // that it is gone would prove nothing.
        ASSERT_TRUE(shows(location, c.picture));
        ASSERT_TRUE(tapOn(c.handler));
        EXPECT_EQ(get(c.key), "yes");
        EXPECT_TRUE(holds(c.item));
        EXPECT_TRUE(played(c.sound));
        EXPECT_TRUE(saysText(c.line));
        EXPECT_FALSE(shows(location, c.picture));
        // Items pile up over the cases, so the count is compared with its value just before the
        // second tap and not with a fixed number.
        const std::string items = get("numberOfItems");
        quiet();
        ASSERT_TRUE(tapOn(c.handler));  // taken: its spot stays until the place is left
        EXPECT_EQ(get("numberOfItems"), items);
        leave();
        advance(100);
        enterFresh(c.place);
        EXPECT_FALSE(shows(location, c.picture));
        // On the second visit the hot spot must be gone as well, not just the picture, or an
        // invisible spot would remain.
        EXPECT_TRUE(engine::stage().findByHandler(c.handler).empty());
        leave();
        advance(100);
    }
}

// One spoken look: the handler is called directly, and its return value, its line and the time the
// line stays are compared.
struct LookCase {
    const char* place;
    Handler handler;
    const char* line;
    // The display time before scaling; the label stays fully visible for 1.2 times this.
    double ms;
    // The expected return value. True ends the tap here, false lets the hot spots beneath hear it
    // too.
    bool usesTap;
};

// What each look says, for how long, and whether the hot spots beneath still hear the tap.
TEST_F(LastActTest, LooksSpeakTheirLineAndUseTheTapUpAsTheirSpotNeeds) {
    set("medicalcabinet", "open");
    const LookCase cases[] = {
        {"202", sv::scene202Hatch, "It won't open", 3500, true},
        {"204", sv::scene204Sign, "doesn't look natural", 3900, true},
        {"207", sv::scene207Sign, "Sector 7", 3900, true},
        {"210", sv::scene210ToolBox, "Just nails", 3500, true},
        {"211", sv::scene211Boxes, "cold storage room", 4000, true},
        {"214", sv::scene214Symbols, "More carved symbols", 3000, true},
        {"216", sv::scene216Bed, "hospital bed", 3000, false},
        {"217", sv::scene217Poster, "two contagions", 3900, false},
        {"218", sv::scene218CabinetInside, "cleared out", 3500, true},
        {"218", sv::scene218Bottles, "Empty medical bottles", 3500, true},
        {"218", sv::scene218Symbol1, "what these symbols are for", 3500, true},
        {"218", sv::scene218Symbol2, "what these symbols are for", 3500, true},
        {"223", sv::scene223Numbers, "what these numbers mean", 3000, false},
        {"227", sv::scene227Fence, "barbed wire", 3900, true},
        {"228", sv::scene228Sign, "level 3 clearance", 3500, true},
        {"229", sv::scene229Symbol, "carved into the tree", 3500, true},
        {"238", sv::scene238Window, "Reinforced glass", 3500, true},
        {"238", sv::scene238Door, "Door's locked, that keypad must be what unlocks it", 3500, true},
        {"239", sv::scene239Sign, "42 km", 3500, true},
        {"239", sv::scene239Distance, "too far to walk", 4200, true},
        {"240", sv::scene240Clock, "clock has stopped", 4200, true},
        {"241", sv::scene241Plant, "fake plant", 3500, true},
        {"241", sv::scene241Fan, "that fan", 4200, true},
        {"242", sv::scene242Beds, "More beds", 3500, true},
    };
    // One scene serves for all the looks, because the handlers are called directly and need no hot
    // spot under a finger.
    enterFresh("201");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        quiet();
        EXPECT_EQ(c.handler(nullptr), c.usesTap);
        EXPECT_TRUE(saysText(c.line));
        // Read right after speaking and used as the reference, so the test does not depend on what
        // full alpha is.
        const double full = sv::screen().mainLabel.group->alpha;
        // For 3500 ms the line should hold until 1.2 * 3500 = 4200. It is checked at 4150, still
        // unchanged, and again 700 ms later at 4850, when the fade must be over.
        advance(1.2 * c.ms - 50);
        EXPECT_DOUBLE_EQ(sv::screen().mainLabel.group->alpha, full);
        advance(700);
        EXPECT_DOUBLE_EQ(sv::screen().mainLabel.group->alpha, 0);
    }
    // The shut cabinet points to its padlock, whose spot lies above it.
    quiet();
    EXPECT_FALSE(sv::scene218Cabinet(nullptr));
    EXPECT_TRUE(saysText("locked up by the padlock"));
}

// The light box's puzzle, told which cards were laid on it.
class CardsSpy : public puzzles::StandInPuzzle {
public:
    CardsSpy() : StandInPuzzle("scene243Puzzle") {}
    // Records the card number and does nothing else. No state is written, so a test using the spy
    // has to set the card to "placed" itself.
    void scene243PlacePaper(int n) override { placed.push_back(n); }
    std::vector<int> placed;
};

// Card 1 is on the box from the start, so a single drop completes the pair and both sides of the
// rule are seen in one visit.
TEST_F(LastActTest, CardsDroppedOnTheLightBoxGoToItsPuzzleAndOtherItemsOnlyLookWhileACardIsMissing) {
    set("xraycard1", "placed");
    enterFresh("243");
    auto spy = std::make_shared<CardsSpy>();
    // Done after entering, since the scene's group must exist before its field can be replaced.
    // The test keeps its own shared pointer and can read placed after the handler has run.
    sv::locationGroup(243)->fields.set("scene243Puzzle", puzzles::PuzzleRef(spy));
    give("xray_card2_item");
    give("carkeys_item");

    // An item that is not a card counts as a plain look while a card is missing: the description
    // is spoken, there is no refusal, and the item stays.
    drop("carkeys_item", sv::scene243XrayLight);
    EXPECT_TRUE(saysText("light box for examining x-ray scans"));
    EXPECT_FALSE(saysRefusal());
    EXPECT_TRUE(holds("carkeys_item"));

    drop("xray_card2_item", sv::scene243XrayLight);  // the second card, the first already there
    EXPECT_EQ(spy->placed, std::vector<int>{2});
    EXPECT_FALSE(holds("xray_card2_item"));
    // The selection has to be cleared together with the card, or the next tap would still carry an
    // item that is no longer held.
    EXPECT_EQ(sv::screen().selectedItemName, "");

    set("xraycard2", "placed");  // what the puzzle's hook writes
    quiet();
    ASSERT_TRUE(tapOn("scene243XrayLight"));
    drop("carkeys_item", sv::scene243XrayLight);
    EXPECT_EQ(mainText(), "|");
    EXPECT_TRUE(holds("carkeys_item"));
    // Still a single entry, so neither the tap nor the keys reached the puzzle once both cards
    // were down.
    EXPECT_EQ(spy->placed, std::vector<int>{2});
}

// ---- each key and item alone, from the handlers' rules -------------------------------------------

class LastActRowsTest : public RowTest {};

// The cache box by its lid, the item, and what is still inside; the panel by its state, the item and
// the busy flag (only the move waits for it).
const Row kRuinsRows[] = {
    {"199", "cachebox=closed", "cachekey_item", sv::scene199CacheBox, Tap::Uses, "", "cachebox=open",
     "+DrawerMetalOpening", "-scene199_base +scene199_arrows -scene199_string", Kept::No},
    {"199", "cachebox=closed arrows=combine", "cachekey_item", sv::scene199CacheBox, Tap::Uses, "",
     "cachebox=open", nullptr, "-scene199_arrows +scene199_string", Kept::No},
    {"199", "cachebox=closed arrows=combine crossbowstring=yes", "cachekey_item", sv::scene199CacheBox,
     Tap::Uses, "", "cachebox=open", nullptr, "-scene199_arrows -scene199_string", Kept::No},
    {"199", "cachebox=closed", "hexkey_item", sv::scene199CacheBox, Tap::Uses, kRefusal, "cachebox=closed",
     "-DrawerMetalOpening", "+scene199_base", Kept::Yes},
    {"199", "cachebox=closed", nullptr, sv::scene199CacheBox, Tap::Uses,
     "old hunter's box, it's locked though", "cachebox=closed"},
    {"199", "cachebox=open", "hexkey_item", sv::scene199CacheBox, Tap::Passes, "", "cachebox=open", nullptr,
     nullptr, Kept::Yes},
    {"199", "cachebox=open", nullptr, sv::scene199CacheBoxInside, Tap::Passes, "Some arrows",
     "arrows=yes crossbowstring=no", "+PickUpFromDirt -PickUpFromDirt2", "-scene199_arrows +scene199_string"},
    {"199", "cachebox=open arrows=yes", nullptr, sv::scene199CacheBoxInside, Tap::Passes,
     "looks like a large elastic band", "arrows=yes crossbowstring=yes", "+PickUpFromDirt2 -PickUpFromDirt",
     "-scene199_string"},
    {"199", "cachebox=open arrows=combine", nullptr, sv::scene199CacheBoxInside, Tap::Passes,
     "looks like a large elastic band", "arrows=combine crossbowstring=yes"},
    {"199", "cachebox=open arrows=combine crossbowstring=combine", nullptr, sv::scene199CacheBoxInside,
     Tap::Passes, "", "arrows=combine crossbowstring=combine"},
    {"199", "cachebox=closed", nullptr, sv::scene199CacheBoxInside, Tap::Passes, "",
     "arrows=no crossbowstring=no", "-PickUpFromDirt"},

    {"209", "bunkerdoormain_panel=open", nullptr, sv::scene209Panel, Tap::Uses, {}, "scene=226"},
    {"209",
     "bunkerdoormain_panel=open",
     "crossbow_item",
     sv::scene209Panel,
     Tap::Uses,
     {},
     "scene=226",
     nullptr,
     nullptr,
     Kept::Yes},
    {"209", "bunkerdoormain_panel=open busy", nullptr, sv::scene209Panel, Tap::Uses, "", "scene=209"},
    {"209", "bunkerdoormain_panel=closed", "hexkey_item", sv::scene209Panel, Tap::Uses, "",
     "bunkerdoormain_panel=open scene=209", "+MetalDoorHandle2", "-scene209_base", Kept::No},
    {"209", "bunkerdoormain_panel=closed busy", "hexkey_item", sv::scene209Panel, Tap::Uses, "",
     "bunkerdoormain_panel=open scene=209", "+MetalDoorHandle2", nullptr, Kept::No},
    {"209", "bunkerdoormain_panel=closed", "crossbow_item", sv::scene209Panel, Tap::Uses, kRefusal,
     "bunkerdoormain_panel=closed", "-MetalDoorHandle2", "+scene209_base", Kept::Yes},
    {"209", "bunkerdoormain_panel=closed", nullptr, sv::scene209Panel, Tap::Uses,
     "panel's tightly screwed shut", "bunkerdoormain_panel=closed"},
};

// Each row sets its own state and makes one call, so a broken rule shows up alone. In the sound
// and picture columns a plus means played or shown and a minus means not. Reading the first row:
// cachebox=closed with cachekey_item uses the tap, says nothing, leaves cachebox=open, plays
// DrawerMetalOpening, shows the arrows but not the string, and the key is gone.
TEST_F(LastActRowsTest, TheRuinsHandlersAnswerEachKeyAndItemAlone) { expectRows(kRuinsRows); }

// The light box by either card missing and by the item: each card goes to the puzzle; anything else
// only looks while a card is missing (never a refusal) and is silent with both on the box.
const Row kGarageRows[] = {
    {"243",
     "xraycard1=yes",
     "xray_card1_item",
     sv::scene243XrayLight,
     Tap::Passes,
     {},
     "xraycard1=placed",
     "+PaperPickup2",
     nullptr,
     Kept::No},
    {"243",
     "xraycard2=yes",
     "xray_card2_item",
     sv::scene243XrayLight,
     Tap::Passes,
     {},
     "xraycard2=placed xraycard1=no",
     "+PaperPickup2",
     nullptr,
     Kept::No},
    {"243", "xraycard1=no xraycard2=no", nullptr, sv::scene243XrayLight, Tap::Passes,
     "light box for examining x-ray scans"},
    {"243", "xraycard1=placed xraycard2=yes", nullptr, sv::scene243XrayLight, Tap::Passes,
     "light box for examining x-ray scans"},
    {"243", "xraycard1=yes xraycard2=placed", nullptr, sv::scene243XrayLight, Tap::Passes,
     "light box for examining x-ray scans"},
    {"243", "xraycard1=placed xraycard2=placed", nullptr, sv::scene243XrayLight, Tap::Passes, ""},
    {"243", "xraycard1=no xraycard2=placed", "jerrycan_item", sv::scene243XrayLight, Tap::Passes,
     "light box for examining x-ray scans", "xraycard1=no", nullptr, nullptr, Kept::Yes},
    {"243", "xraycard1=placed xraycard2=placed", "jerrycan_item", sv::scene243XrayLight, Tap::Passes, "",
     nullptr, nullptr, nullptr, Kept::Yes},
};

// These rows run with the scene's own puzzle instead of the spy, so the cards really become
// "placed". The second row lays card 2 while xraycard1 is still "no", which shows that the cards
// may come in either order.
TEST_F(LastActRowsTest, TheLightBoxAnswersEachCardAndItemAlone) { expectRows(kGarageRows); }

}  // namespace
}  // namespace handlertest
