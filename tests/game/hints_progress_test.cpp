// The progress hints of each act: fixture states, from a new game or from the act's last state with a
// few keys changed, map to the row that decides; rows that show a puzzle's pictures open them without
// the solve step.
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "locations_fixture.hpp"
#include "screenview/hints/hints.hpp"

namespace {

using namespace locations_testing;
namespace sv = screenview;
namespace hints = screenview::hints;

// Checks which row of an act's hint chain decides for a given state, and what some rows then show.
// Most cases need no screen: expectRows writes a new game, applies a base list, applies the case's
// few changes and asks hints::choose for the row. The base lists hold an act at its end, so a case
// takes back a key or two and names the row that has to answer. Later writes win, so the order of
// the three layers counts. Further tests open the picture rows through the hint button and walk
// the chains for their texts. A value of kUnset removes the key.
constexpr const char* kUnset = "<unset>";

// A row of the case tables, as plain data: long tables of it add next to nothing to the build.
struct Change {
    // Null in the places a case does not name, because aggregate initialisation fills the rest of
    // the array that way. An empty {} therefore means no change at all.
    const char* key;
    // Has to be set wherever key is, since describe appends it to a string, which a null pointer
    // does not allow.
    const char* value;
};
struct Case {
    // Four changes are the limit. One case of act 1_2 uses all four, so no null key ends its list:
    // readers go over the four places and test each key instead of searching for an end.
    Change changes[4];  // a null key past the last
    // The id of the deciding row, or "none" when no row holds. For a row with a sub-chain it is
    // the id found inside, such as "21a", and the outer id when the sub-chain finds nothing, as
    // with "33".
    const char* row;
};

// Gives the trace of a failed case, such as "row 21a at minecartseen=no crowbar=no". A case
// without changes ends after "at".
std::string describe(const Case& c) {
    std::string out = std::string("row ") + c.row + " at";
    for (const auto& [key, value] : c.changes) {
        if (key) out += std::string(" ") + key + "=" + value;
    }
    return out;
}

class ProgressHintsTest : public LocationsTest {
protected:
    // Writes in list order and clears nothing first, so one list can be laid over another. Where a
    // key comes twice the later entry wins, and the tests below rely on this when they append to a
    // copy of an end list.
    void apply(const StateList& states) {
        for (const auto& [key, value] : states) {
            // Compared as text and not by address, as the marker has by now been copied from a
            // Change into a string.
            if (value == std::string(kUnset)) {
                data().remove(key);
            } else {
                set(key, value);  // in memory: nothing here needs the save
            }
        }
    }
    // Turns the plain pairs into a StateList and leaves the writing to apply, so the meaning of
    // kUnset is settled in one place.
    void applyChanges(const Case& c) {
        StateList states;
        for (const auto& [key, value] : c.changes) {
            if (key) states.emplace_back(key, value);
        }
        apply(states);
    }
    // Each case over `base` (itself over the new-game state) chooses its row of `chain`.
    void expectRows(const hints::Chain& chain, const StateList& base, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(describe(c));
            // Each case starts again from a new game and the full base, so a key that one case
            // changes or removes cannot decide the next. The order of the cases is therefore free.
            writeNewGame();
            apply(base);
            applyChanges(c);
            // Asks the given chain directly, without a screen or a press, so neither the location
            // nor the button's lock plays a part.
            const auto* row = hints::choose(chain);
            // The string on one side makes this a comparison of text. Two plain character pointers
            // would be compared by address.
            EXPECT_EQ(row ? row->id : "none", std::string(c.row));
        }
    }
    // A press away from any puzzle location opens these pictures with no solve step on the last page.
    void expectPicturesWithoutSolve(const StateList& states, const std::string& prefix, int pages) {
        SCOPED_TRACE(prefix);
        writeNewGame();
        apply(states);
        // Location 5 has no hint of its own and leaves the press to the act, so the act's row
        // opens the pictures. It is set after the states so that none of them can move the player.
        data().set("scene", "5");
        enterScreen();
        settle();
        sv::hintButtonClick();
        auto& s = sv::screen();
        for (int n = 1; n <= pages; ++n) {
            // Lets the page come up on the virtual clock before it is read. The overlay is then
            // fetched from the screen anew for each page.
            harness->advance(600);
            auto picture =
                std::dynamic_pointer_cast<engine::Image>(sv::objectById(s.hintOverlay, "hintImage"));
            // Ends the helper before the null pointer would be used in the next check.
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->file, "hints/hints/" + prefix + std::to_string(n) + ".png");
            const auto button = sv::objectById(s.hintOverlay, "hintNext");
            // This is the difference from a press at the puzzle itself, where the last page also
            // has a button and pressing it solves the puzzle. Here the last page must end without
            // one.
            if (n == pages) {
                EXPECT_FALSE(button) << "the last page has no solve button";
            } else {
                ASSERT_TRUE(button);
                EXPECT_EQ(handlerOf(button), "getNextHintNoEndListener");
                // The check above has named the handler on the button, so calling it directly does
                // what a tap would do.
                sv::getNextHintNoEndListener();
            }
        }
        leaveScreen();
    }
};

// Act 1_1 at its end: the mask carried, every place seen.
const StateList kEndOf1_1 = {{"act", "1_1"},
                             {"trainhatch", "120_340"},
                             {"bandage", "yes"},
                             {"handsaw", "yes"},
                             {"trainwindowseen", "yes"},
                             {"trainpipeseen", "yes"},
                             {"trainpipe", "yes"},
                             {"trainwindow", "yes"},
                             {"outsidetrainseen", "yes"},
                             {"electricbox", "complete"},
                             {"mainmineseen", "yes"},
                             {"underscaffoldseen", "yes"},
                             {"pickaxe", "yes"},
                             {"woodpadlock", "placed"},
                             {"woodenroomseen", "yes"},
                             {"bpseen", "yes"},
                             {"oldkey", "yes"},
                             {"rockrmdoor", "unlocked"},
                             {"rockroominsideseen", "yes"},
                             {"boltcutters", "yes"},
                             {"chain", "placed"},
                             {"crowbar", "yes"},
                             {"minesideseen", "yes"},
                             {"minecartseen", "yes"},
                             {"winch", "up"},
                             {"rockroomunderseen", "yes"},
                             {"lever", "down"},
                             {"scaffoldupperseen", "yes"},
                             {"storagecontainerseen", "yes"},
                             {"mazecard", "placed"},
                             {"shipcont", "open"},
                             {"shipmentpuzzleseen", "yes"},
                             {"stick", "lit"},
                             {"screwdriver", "yes"},
                             {"kegseen", "yes"},
                             {"keg", "empty"},
                             {"fusebox", "open"},
                             {"fuseboxsparkseen", "yes"},
                             {"darkhallwayseen", "yes"},
                             {"fuse", "placed"},
                             {"explosivedoor", "open"},
                             {"explosiveroomseen", "yes"},
                             {"shieldseen", "yes"},
                             {"clockseen", "yes"},
                             {"largegearseen", "yes"},
                             {"woodrm_locker", "open"},
                             {"woodpieces", "placed"},
                             {"woodenbox", "open"},
                             {"tnt", "exploded"},
                             {"concretewallseen", "yes"},
                             {"gasmask", "yes"},
                             {"pastconcretewallseen", "yes"},
                             {"wallhole", "3"},
                             {"gashallwayseen", "yes"}};

// The first table starts from a new game. Row 3 needs both bandage and handsaw; while one of them
// is missing, trainhatch chooses between rows 1 and 2, and a removed trainhatch gives row 2, like
// a stored position. The second table starts from the end of the act and takes keys back.
TEST_F(ProgressHintsTest, ActOneOneFromTheTrainToTheGasFilledShaft) {
    // A new game and the first rows.
    expectRows(hints::act1_1Hints(), {},
               {
                   {{}, "1"},
                   {{{"bandage", "yes"}}, "1"},  // either item still in the hatch keeps it row 1
                   {{{"handsaw", "yes"}}, "1"},
                   {{{"bandage", "yes"}, {"handsaw", "yes"}}, "3"},
                   {{{"trainhatch", "120_340"}}, "2"},  // the hatch left with its items inside
                   {{{"trainhatch", "120_340"}, {"bandage", "yes"}}, "2"},
                   {{{"trainhatch", "120_340"}, {"handsaw", "yes"}}, "2"},
                   {{{"trainhatch", kUnset}}, "2"},
                   {{{"trainhatch", "120_340"}, {"bandage", "yes"}, {"handsaw", "yes"}}, "3"},
               });
    // Two changes stand together where one alone would reach another row: crowbar "no" gives 21d,
    // and with minecartseen "no" as well it gives 21a. The value of stick walks through the
    // sub-chain of row 33, with "torch" and "torchgas" split further by the keg and the fuse box.
    // For tnt "placed" the fuse decides: "placed" gives 47b and "yes" gives 47c, while
    // "placed_combine" gives 47b even with the fuse at "yes".
    expectRows(hints::act1_1Hints(), kEndOf1_1,
               {
                   {{}, "50"},
                   {{{"gashallwayseen", "no"}}, "49"},
                   {{{"electricbox", "closed"}}, "8"},
                   {{{"electricbox", "open"}}, "9"},
                   {{{"handsaw", "yes"}, {"trainpipe", "no"}}, "5"},
                   {{{"woodpadlock", "locked"}, {"woodenroomseen", "no"}}, "13"},
                   {{{"woodpadlock", "locked"}, {"bpseen", "no"}}, "14"},
                   {{{"woodpadlock", "locked"}}, "15"},
                   {{{"woodpadlock", "unlocked"}}, "16"},
                   {{{"minecartseen", "no"}, {"crowbar", "no"}}, "21a"},
                   {{{"minesideseen", "no"}, {"crowbar", "no"}}, "21a"},
                   {{{"chain", "no"}}, "21b"},
                   {{{"chain", "cut"}}, "21c"},
                   {{{"crowbar", "no"}}, "21d"},
                   {{{"chain", "yes"}}, "21e"},
                   {{{"woodpadlock", "yes"}}, "21f"},
                   {{{"winch", "mid"}}, "22"},
                   {{{"winch", "down"}}, "22"},
                   {{{"winch", kUnset}}, "22"},
                   {{{"lever", "yes"}}, "25"},
                   {{{"lever", kUnset}}, "26"},  // an unset key fails "is" and passes "is not"
                   {{{"lever", "up"}}, "26"},
                   {{{"mazecard", "no"}, {"shipcont", "closed"}}, "29"},
                   {{{"mazecard", "yes"}, {"shipcont", "closed"}}, "30"},
                   {{{"shipcont", "closed"}, {"shipmentpuzzleseen", "no"}}, "31a"},
                   {{{"shipcont", "closed"}}, "31b"},
                   {{{"screwdriver", "no"}}, "32"},
                   {{{"stick", "no"}}, "32"},
                   {{{"stick", "yes"}}, "33a"},
                   {{{"stick", "torch"}, {"kegseen", "no"}}, "33b1"},
                   {{{"stick", "torch"}, {"keg", "locked"}}, "33b2"},
                   {{{"stick", "torch"}, {"keg", "open"}}, "33b3"},
                   {{{"stick", "torch"}}, "33b4"},
                   {{{"stick", "torchgas"}, {"fusebox", "closed"}}, "33c1"},
                   {{{"stick", "torchgas"}, {"fuseboxsparkseen", "no"}}, "33c2"},
                   {{{"stick", "torchgas"}}, "33c3"},
                   {{{"stick", "placed"}}, "33d"},
                   {{{"stick", "placed_gas"}}, "33e"},
                   {{{"stick", "placed_lit"}}, "33f"},
                   {{{"stick", "broken"}}, "33"},  // the sub-chain finds nothing and the press shows nothing
                   {{{"darkhallwayseen", "no"}}, "34"},
                   {{{"fuse", "no"}}, "35"},
                   {{{"woodpieces", "yes"}}, "43"},
                   {{{"tnt", "yes"}}, "47a"},
                   {{{"tnt", "combine"}}, "47a"},
                   {{{"tnt", "placed"}}, "47b"},
                   {{{"tnt", "placed"}, {"fuse", "yes"}}, "47c"},
                   {{{"tnt", "placed_combine"}, {"fuse", "yes"}}, "47b"},
                   {{{"tnt", kUnset}}, "47d"},
                   {{{"gasmask", "no"}, {"pastconcretewallseen", "no"}}, "48a"},
                   {{{"gasmask", "no"}, {"wallhole", "2"}}, "48b"},
                   {{{"gasmask", "no"}}, "48c"},
               });
    // The line of 33f is the line of 34.
    writeNewGame();
    apply(kEndOf1_1);
    // Laid over the end of the act as a second step. This one change is enough for row 33f to
    // decide.
    apply({{"stick", "placed_lit"}});
    // Held as a pointer while the state changes below. choose reads the state when it is called,
    // so this goes on naming row 33f.
    const auto* at33f = hints::choose(hints::act1_1Hints());
    // The stick has to go back to its end value along with the new change; left at "placed_lit" it
    // would still ask for row 33f, and row 34 would not be compared.
    apply({{"stick", "lit"}, {"darkhallwayseen", "no"}});
    const auto* at34 = hints::choose(hints::act1_1Hints());
    // Both rows have to be found before their outcomes are read.
    ASSERT_TRUE(at33f && at34);
    // Compares pointers, so the two rows have to share one line entry; two entries with equal text
    // would fail. This is also why the count of distinct lines further down takes the pair as one.
    EXPECT_EQ(at33f->outcome.line, at34->outcome.line);
}

// Act 1_2 at its end: the sewer plate open.
const StateList kEndOf1_2 = {{"act", "1_2"},
                             {"storageroomseen", "yes"},
                             {"saw", "yes"},
                             {"shelfpuzzle1", "yes"},
                             {"shelfpuzzle2", "yes"},
                             {"shelfpuzzle3", "yes"},
                             {"wrench", "yes"},
                             {"machineroomseen", "yes"},
                             {"brokenpipe", "fixed"},
                             {"keyornamental", "yes"},
                             {"drawer", "unlocked"},
                             {"tape", "placed"},
                             {"bunkerdoor", "open"},
                             {"semicircleseen", "yes"},
                             {"rag", "yes"},
                             {"semicircleroom1seen", "yes"},
                             {"gear1", "yes"},
                             {"semicircledarkroomseen", "yes"},
                             {"domegate", "open"},
                             {"spotlight", "on"},
                             {"domewindow", "clean"},
                             {"cleaningsol", "yes"},
                             {"boxsymbolsseen", "yes"},
                             {"windexboxseen", "yes"},
                             {"windexbox", "open"},
                             {"semicircleroom2seen", "yes"},
                             {"mrpipe", "yes"},
                             {"slidingdoorseen", "yes"},
                             {"valvesum", "7"},
                             {"slidingdoor", "open"},
                             {"boothseen", "yes"},
                             {"mempuzzle", "3"},
                             {"trafficlightseen", "yes"},
                             {"constructionseen", "yes"},
                             {"tunnelfusebox", "on"},
                             {"constructionendseen", "yes"},
                             {"bucket", "oil"},
                             {"exckeys", "yes"},
                             {"tunnelcage", "open"},
                             {"collapsedbridgeseen", "yes"},
                             {"cabindoor", "open"},
                             {"cabininsideseen", "yes"},
                             {"binos", "used"},
                             {"cabincabinet", "open"},
                             {"blacklightbulb", "placed"},
                             {"gear2", "yes"},
                             {"magnet", "yes"},
                             {"magnetboxseen", "yes"},
                             {"magnetbox", "open"},
                             {"gear3", "yes"},
                             {"excavatorlidseen", "yes"},
                             {"excavatorlid", "open"},
                             {"gear4", "yes"},
                             {"gearpzl", "yes"},
                             {"parkadeseen", "yes"},
                             {"sewerplate", "open"}};

TEST_F(ProgressHintsTest, ActOneTwoFromTheStorageRoomToTheSewers) {
    // Based on a new game and not on the end of the act. The second case names shelves 1 and 3 but
    // not 2, which keeps its new-game value, and that one shelf is enough for row 3.
    expectRows(
        hints::act1_2Hints(), {{"act", "1_2"}},
        {
            {{}, "1"},
            {{{"storageroomseen", "yes"}, {"saw", "yes"}, {"shelfpuzzle1", "yes"}, {"shelfpuzzle3", "yes"}},
             "3"},
        });
    // Some keys count only together with another. valvesum matters while slidingdoor is "closed":
    // 7 gives row 25 and 10 or no value gives 24, but with the door open 10 still reaches row 56.
    // tunnelfusebox "off" leads to row 30 only if gear4, bucket or exckeys is "no"; with all three
    // in hand the chain goes on to 56. For binos, "no" gives row 40, while "yes" and a removed key
    // both give 41.
    expectRows(hints::act1_2Hints(), kEndOf1_2,
               {
                   {{}, "56"},
                   {{{"shelfpuzzle1", "no"}}, "3"},  // any one shelf still locked
                   {{{"shelfpuzzle2", "no"}}, "3"},
                   {{{"shelfpuzzle3", "no"}}, "3"},
                   {{{"sewerplate", "closed"}}, "55"},
                   {{{"sewerplate", "ajar"}}, "none"},  // no row holds: the press shows nothing
                   {{{"brokenpipe", "off"}}, "22"},
                   {{{"domewindow", "dirty"}, {"cleaningsol", "no"}, {"windexbox", "closed"}}, "18d"},
                   {{{"domewindow", "dirty"}, {"cleaningsol", "no"}}, "18e"},
                   {{{"domewindow", "dirty"}, {"windexbox", "closed"}}, "18a"},
                   {{{"domewindow", "dirty"}, {"cleaningsol", "no"}, {"boxsymbolsseen", "no"}}, "18b"},
                   {{{"domewindow", "dirty"}, {"cleaningsol", "no"}, {"windexboxseen", "no"}}, "18c"},
                   {{{"domewindow", "sprayed"}}, "19"},
                   {{{"slidingdoor", "closed"}, {"valvesum", "10"}}, "24"},
                   {{{"slidingdoor", "closed"}, {"valvesum", kUnset}}, "24"},
                   {{{"slidingdoor", "closed"}}, "25"},
                   {{{"valvesum", "10"}}, "56"},
                   {{{"mempuzzle", "2"}}, "27"},
                   {{{"tunnelfusebox", "off"}, {"gear4", "no"}}, "30"},  // any one of three still to find
                   {{{"tunnelfusebox", "off"}, {"bucket", "no"}}, "30"},
                   {{{"tunnelfusebox", "off"}, {"exckeys", "no"}}, "30"},
                   {{{"tunnelfusebox", "off"}}, "56"},
                   {{{"tunnelfusebox", "on"}, {"gear4", "no"}}, "51"},
                   {{{"bucket", "yes"}}, "36"},
                   {{{"bucket", "placed"}}, "37"},
                   {{{"cabindoor", "closed"}}, "38"},
                   {{{"cabindoor", "oiled"}}, "39"},
                   {{{"cabininsideseen", "no"}}, "39"},
                   {{{"binos", "yes"}}, "41"},
                   {{{"binos", kUnset}}, "41"},
                   {{{"binos", "no"}}, "40"},
                   {{{"excavatorlid", "closed"}}, "50"},
                   {{{"blacklightbulb", "yes"}}, "54"},
               });
}

// Act 1_3 at its end: the floating boxes seen.
const StateList kEndOf1_3 = {{"act", "1_3"},
                             {"cisternseen", "yes"},
                             {"sewerdoor2seen", "yes"},
                             {"sewer_barpzl", "open"},
                             {"hammer", "combined"},
                             {"textbookseen", "yes"},
                             {"sewerdoor1seen", "yes"},
                             {"sewer_arrowdoor", "open"},
                             {"sewer_valve1", "on"},
                             {"chisel", "combined"},
                             {"sewer_supplydoor", "open"},
                             {"sewer_ladder", "placed"},
                             {"sewer_tried_lever", "yes"},
                             {"sewer_slidedoor", "open"},
                             {"sewer_valve2", "on"},
                             {"floatingboxesseen", "yes"}};

TEST_F(ProgressHintsTest, ActOneThreeThroughTheSewers) {
    // Names the keys of the end list, but with the marker as value, so that apply removes them
    // from the new game beneath. act alone keeps a value.
    StateList allUnset = {{"act", "1_3"}};
    for (const auto& [key, value] : kEndOf1_3) {
        // act is already in the list, and a second entry for it would come later and remove it
        // again.
        if (key != "act") allUnset.push_back({key, kUnset});
    }
    // With the keys at their new-game values the act begins at row 1. The next check takes the
    // same keys away altogether and lands at the other end, on row 16, so "no" and absent must not
    // be treated alike.
    expectRows(hints::act1_3Hints(), {{"act", "1_3"}}, {{{}, "1"}});
    expectRows(hints::act1_3Hints(), allUnset, {{{}, "16"}});  // every "is" fails on an unset key
    // chisel passes with "placed" as well as with "combined", and only "no" stops at row 9. With
    // sewer_ladder at "yes", sewer_tried_lever chooses the row: "no" gives 12a, and the end value
    // "yes" gives 12b.
    expectRows(hints::act1_3Hints(), kEndOf1_3,
               {
                   {{}, "16"},
                   {{{"floatingboxesseen", "no"}}, "15"},
                   {{{"chisel", "placed"}}, "16"},
                   {{{"hammer", "no"}}, "4"},
                   {{{"chisel", "no"}}, "9"},
                   {{{"sewer_ladder", "yes"}, {"sewer_tried_lever", "no"}}, "12a"},
                   {{{"sewer_ladder", "yes"}}, "12b"},
                   {{{"sewer_slidedoor", "closed"}}, "13"},
                   {{{"sewer_valve2", "off"}}, "14"},
                   {{{"sewer_arrowdoor", "closed"}}, "7"},
               });
}

// Act 2_1 at its end: the gondola waiting at this side.
const StateList kEndOf2_1 = {{"act", "2_1"},
                             {"fishingboxseen", "yes"},
                             {"fishing_box", "open"},
                             {"fishing_string", "combine"},
                             {"villageseen", "yes"},
                             {"fishing_rod", "combine"},
                             {"magnet", "combine"},
                             {"water_key", "yes"},
                             {"cabin", "unlocked"},
                             {"villagecabininsideseen", "yes"},
                             {"season", "winter"},
                             {"is_dreaming", "no"},
                             {"atticseen", "yes"},
                             {"coat", "yes"},
                             {"lockpick", "placed"},
                             {"paper1", "0.2_0.3"},
                             {"paper2", "0.4_0.3"},
                             {"paper3", "0.6_0.3"},
                             {"paper4", "0.8_0.3"},
                             {"waterwheel_house", "unlocked"},
                             {"lighter_fluid", "placed"},
                             {"acrosslakeseen", "yes"},
                             {"campseen", "yes"},
                             {"matches", "yes"},
                             {"firewood_box", "open"},
                             {"firewood", "ignite"},
                             {"camp_box_knob", "placed"},
                             {"dugspotseen", "yes"},
                             {"shovel", "yes"},
                             {"hole", "yes"},
                             {"camp_box", "unlocked"},
                             {"waterwheelmoved", "yes"},
                             {"waterwheelsideroomseen", "yes"},
                             {"crank", "placed"},
                             {"gondalaseen", "yes"},
                             {"gondala_pos", "4"}};

// Several rows here wait for either of two things. With water_key "inwater", row 6a answers while
// the magnet or the fishing rod is not yet at "combine", and 6b once both are. Row 14 answers for
// paper1 or lockpick at "no", row 16 for lighter_fluid or paper3, and row 19 for matches or
// paper4.
TEST_F(ProgressHintsTest, ActTwoOneThroughTheValleyToTheGondola) {
    // Just the act over a new game: none of its keys has moved on yet, so the first row answers.
    expectRows(hints::act2_1Hints(), {{"act", "2_1"}}, {{{}, "1"}});
    // The crank is asked before the gondola: "yes" gives row 36 whether gondala_pos is 4 or 1.
    // With the crank "placed", position 2 or no position gives 37, and 4 reaches row 38.
    // is_dreaming stops at row 11 for "yes" but lets "wakeup" pass like "no". While
    // waterwheelmoved is "no", one paper at "yes" gives row 31, and four placed papers give 32.
    expectRows(hints::act2_1Hints(), kEndOf2_1,
               {
                   {{}, "38"},
                   {{{"water_key", "inwater"}, {"magnet", "yes"}}, "6a"},
                   {{{"water_key", "inwater"}, {"fishing_rod", "yes"}}, "6a"},
                   {{{"water_key", "inwater"}}, "6b"},
                   {{{"water_key", "outwater"}}, "7"},
                   {{{"season", "summer"}}, "10"},
                   {{{"is_dreaming", "yes"}}, "11"},
                   {{{"is_dreaming", "wakeup"}}, "38"},
                   {{{"paper1", "no"}}, "14"},
                   {{{"lockpick", "no"}}, "14"},
                   {{{"lighter_fluid", "no"}}, "16"},
                   {{{"paper3", "no"}}, "16"},
                   {{{"matches", "no"}}, "19"},
                   {{{"paper4", "no"}}, "19"},
                   {{{"firewood", "no"}}, "21"},
                   {{{"firewood", "yes"}}, "22"},
                   {{{"firewood", "placed"}, {"lighter_fluid", "yes"}}, "23"},
                   {{{"firewood", "placed"}}, "24"},
                   {{{"lighter_fluid", kUnset}}, "23"},  // "is not" holds for an unset key
                   {{{"camp_box", "locked"}}, "29b"},
                   {{{"camp_box", "locked"}, {"camp_box_knob", "yes"}}, "29a"},
                   {{{"waterwheelmoved", "no"}, {"paper1", "yes"}}, "31"},  // any one paper carried
                   {{{"waterwheelmoved", "no"}, {"paper2", "yes"}}, "31"},
                   {{{"waterwheelmoved", "no"}, {"paper3", "yes"}}, "31"},
                   {{{"waterwheelmoved", "no"}, {"paper4", "yes"}}, "31"},
                   {{{"waterwheelmoved", "no"}}, "32"},
                   {{{"crank", "no"}}, "34"},
                   {{{"crank", "yes"}}, "36"},
                   {{{"crank", "yes"}, {"gondala_pos", "1"}}, "36"},
                   {{{"gondala_pos", "2"}}, "37"},
                   {{{"gondala_pos", kUnset}}, "37"},
                   {{{"crank", "lost"}, {"gondala_pos", "2"}}, "none"},  // no row holds: nothing is shown
               });
}

// The last act at its end: the car fuelled.
const StateList kEndOfLastAct = {{"act", "2_2"},
                                 {"ruinsseen", "yes"},
                                 {"hexkey", "yes"},
                                 {"bunkerdoorseen", "yes"},
                                 {"bunkerdoormain_panel", "open"},
                                 {"bunkerdoormain", "open"},
                                 {"bunkerinsideseen", "yes"},
                                 {"medicalroomseen", "yes"},
                                 {"cache_key", "yes"},
                                 {"cachebox", "open"},
                                 {"crossbowstring", "combine"},
                                 {"arrows", "combine"},
                                 {"cellardoor", "open"},
                                 {"medicalposterseen", "yes"},
                                 {"cellarpuzzleseen", "yes"},
                                 {"crossbow", "yes"},
                                 {"satchel", "down"},
                                 {"satchelseen", "yes"},
                                 {"medicalcabinet", "open"},
                                 {"xraycard1", "placed"},
                                 {"xraycard2", "placed"},
                                 {"fenceoutsideseen", "yes"},
                                 {"bunkersymboldoor", "open"},
                                 {"garageseen", "yes"},
                                 {"fencedoffareaseen", "yes"},
                                 {"medicaltentinsideseen", "yes"},
                                 {"cargas", "yes"},
                                 {"xraycomplete", "yes"},
                                 {"portablefencedareaseen", "yes"},
                                 {"portablefencedarea", "open"},
                                 {"carkeys", "yes"},
                                 {"garagedoor", "open"},
                                 {"garagecontrollerseen", "yes"},
                                 {"cargasopener", "fueled"}};

// Here the end of the act is a row of its own, "final", and not a chain that finds nothing. The
// checks after the table look at the lines of two rows directly, since their ids alone do not show
// that they say the same.
TEST_F(ProgressHintsTest, TheLastActFromTheRuinsToTheCar) {
    expectRows(hints::lastActHints(), {{"act", "2_2"}}, {{{}, "1"}});
    // xraycomplete "no" alone still ends at "final"; row 24 also needs portablefencedarea
    // "closed". With cellardoor "closed", 11a answers while the poster or the puzzle is unseen,
    // and 11b once both are seen. garagedoor "closed" gives 28a if the controller was seen and 28b
    // if not. A cargasopener that is "open" or absent gives row 29.
    expectRows(hints::lastActHints(), kEndOfLastAct,
               {
                   {{}, "final"},
                   {{{"cargasopener", "open"}}, "29"},
                   {{{"cargasopener", kUnset}}, "29"},
                   {{{"garagedoor", "closed"}}, "28a"},
                   {{{"garagedoor", "closed"}, {"garagecontrollerseen", "no"}}, "28b"},
                   {{{"crossbowstring", "no"}}, "10"},
                   {{{"arrows", "no"}}, "10"},
                   {{{"cargas", "no"}}, "22"},
                   {{{"xraycard2", "no"}}, "22"},
                   {{{"xraycard2", "yes"}}, "23"},
                   {{{"xraycard1", "yes"}}, "23"},
                   {{{"xraycomplete", "no"}}, "final"},
                   {{{"xraycomplete", "no"}, {"portablefencedarea", "closed"}}, "24"},
                   {{{"cellardoor", "closed"}}, "11b"},  // shows nothing, and no later row answers
                   {{{"cellardoor", "closed"}, {"medicalposterseen", "no"}}, "11a"},
                   {{{"cellardoor", "closed"}, {"cellarpuzzleseen", "no"}}, "11a"},
                   {{{"bunkerdoorseen", "no"}}, "3"},
                   {{{"satchel", "up"}}, "13"},
                   {{{"crossbow", "no"}, {"satchel", "up"}}, "12"},  // the crossbow before the bag
                   {{{"crossbow", "no"}}, "12"},
               });
    // Guards the index used below: places count from 0, so row 3 stands at place 2. With a row put
    // in before it, this check would fail first and explain the failures after it.
    EXPECT_EQ(hints::lastActHints()[2].id, std::string("3"));
    const auto& first = *hints::lastActHints()[0].outcome.line;
    const auto& third = *hints::lastActHints()[2].outcome.line;
    // Compares the characters and not the pointers, because the two rows have an entry each: one
    // text, but display times of 4200 and 4000 ms.
    EXPECT_STREQ(first.text.en, third.text.en);
    EXPECT_EQ(first.ms, 4200);
    EXPECT_EQ(third.ms, 4000);
}

TEST_F(ProgressHintsTest, RowsThatShowAPuzzlesPicturesOpenThemWithoutTheSolveStep) {
    StateList atShippingContainer = kEndOf1_1;
    // Comes after the "open" of the end list and so replaces it. mazecard is still "placed" and
    // the puzzle seen, which makes row 31b the one that answers.
    atShippingContainer.push_back({"shipcont", "closed"});
    // Has to make no difference here: the pictures of 12 keep their plain prefix. The fuse box
    // below is the counterpart, where the same key changes the prefix.
    atShippingContainer.push_back({"cb", "on"});
    expectPicturesWithoutSolve(atShippingContainer, "scene12_hint_", 2);

    StateList atWindowBox = kEndOf1_2;
    // These three changes are the ones that lead to row 18d in the act's table. The list written
    // in the loop's head lives until the loop has ended.
    for (const auto& change :
         StateList{{"domewindow", "dirty"}, {"cleaningsol", "no"}, {"windexbox", "closed"}})
        atWindowBox.push_back(change);
    expectPicturesWithoutSolve(atWindowBox, "scene252_hint_", 3);
    StateList atFuseBox = kEndOf1_2;
    // exckeys "no" is needed as well: with the fuse box "off" but nothing left to find, row 30
    // does not hold and no pictures would open.
    for (const auto& change : StateList{{"tunnelfusebox", "off"}, {"exckeys", "no"}, {"cb", "on"}})
        atFuseBox.push_back(change);
    expectPicturesWithoutSolve(atFuseBox, "scene125_hint_cb_", 3);
    // The list now holds cb twice, "on" and then "off". The later entry stays, so the same state
    // shows the plain set.
    atFuseBox.push_back({"cb", "off"});
    expectPicturesWithoutSolve(atFuseBox, "scene125_hint_", 3);
    StateList atExcavator = kEndOf1_2;
    // This single change stops the chain at row 50, whose pictures are the six that location 256
    // also shows.
    atExcavator.push_back({"excavatorlid", "closed"});
    expectPicturesWithoutSolve(atExcavator, "scene256_hint_", 6);
    StateList atGarageDoor = kEndOfLastAct;
    // garagecontrollerseen stays "yes" from the end list, so row 28a answers and not 28b.
    atGarageDoor.push_back({"garagedoor", "closed"});
    expectPicturesWithoutSolve(atGarageDoor, "scene223_hint_", 4);
}

// Every spoken line of an act's chain, sub-chains included.
void collectLines(const hints::Chain& chain, std::set<const sv::Line*>& out) {
    // Goes down into a row's sub-chain before the next row and stops where a sub-chain is empty.
    // The set holds pointers, so a line shared by several rows is counted once, while equal texts
    // in two entries count as two.
    for (const auto& row : chain) {
        // A row need not have a line: 11b of the last act, for one, shows nothing. A null pointer
        // must not get into the set, because the test reads through each entry.
        if (row.outcome.line) out.insert(row.outcome.line);
        collectLines(row.sub, out);
    }
}

TEST_F(ProgressHintsTest, EveryActLineIsWrittenInTheNineLanguages) {
    struct Act {
        // A reference, so the chain is not copied for the table.
        const hints::Chain& chain;
        // The number of line entries and not of rows: shared lines lower it, and rows without a
        // line do not count.
        size_t distinctLines;
    };
    // The last act's 29 texts make 30 lines: rows 1 and 3 share one text for different times.
    const Act acts[] = {{hints::act1_1Hints(), 69},
                        {hints::act1_2Hints(), 57},
                        {hints::act1_3Hints(), 17},
                        {hints::act2_1Hints(), 40},
                        {hints::lastActHints(), 30}};
    for (const Act& act : acts) {
        // A new set for each act, so that lines of one act do not raise the count of the next.
        std::set<const sv::Line*> lines;
        collectLines(act.chain, lines);
        // The exact number notices a line that was added or dropped. It also keeps the loop below
        // from passing on an empty set, where it would check nothing.
        EXPECT_EQ(lines.size(), act.distinctLines);
        for (const auto* line : lines) {
            // The number is cast to the language type, so the languages have to be numbered from 0
            // without gaps up to kLanguageCount.
            for (int l = 0; l < sv::kLanguageCount; ++l) {
                const char* text = line->text.raw(static_cast<sv::Language>(l));
                // The pointer is tested before its first character, so a null text and an empty
                // one both fail here. The message names the line by its English text, as the line
                // has no id to show.
                EXPECT_TRUE(text && *text) << line->text.en << " lacks language " << l;
            }
        }
    }
}

}  // namespace
