// Kept points that a puzzle or location mends on reading, each damage alone: one coordinate beyond
// the piece's reach with the other within it (and the other way round), a coordinate that is no
// number or empty, a piece missing. What the first visit leaves stored, and the carriage's hatch as
// location 1 reads it. Values on the tests' 800 x 500 layout.
#include <string>

#include "locations_fixture.hpp"
#include "support/table_text.hpp"

namespace {

using namespace locations_testing;

struct MendCase {
    int location, elsewhere;
    const char* context;
    const char* key;
    const char* stored;
    const char* kept;  // after the first visit
};

// The hatch lid slides on the segment from (241.76, 17.575) to (233.4152, -370.485) and the drawer's
// handle from (403.864, 270.925) to (424.824, 463.655): a point within the segment's box grown by a
// unit is kept as it is, one further off goes to its foot on the segment. The maze card's centre is
// kept within its box from (120, 25) to (677.97, 476.19), each coordinate on its own. A text that is
// no point starts the piece where a new game has it. A crank's rotation is kept however many turns
// it holds, brought within half a turn beyond a billion degrees, and is 0 when no finite number.
// clang-format off
const MendCase kMendCases[] = {
    {2,  1,  "", "trainhatch", "237_-200",     "237_-200"},  // within
    {2,  1,  "", "trainhatch", "242.5_-200",   "242_-200"},  // x within the unit's margin
    {2,  1,  "", "trainhatch", "5000_-200",    "239_-98"},   // x beyond alone: the foot
    {2,  1,  "", "trainhatch", "-5000_-200",   "234_-313"},
    {2,  1,  "", "trainhatch", "237_5000",     "241_17"},    // y beyond alone: the closed end
    {2,  1,  "", "trainhatch", "237_-9000",    "233_-371"},  // the open end
    {2,  1,  "", "trainhatch", "abc_-200",     "241_17"},    // x no number alone
    {2,  1,  "", "trainhatch", "237_",         "241_17"},    // y empty alone
    {2,  1,  "", "trainhatch", "237_-200_5",   "241_17"},    // a piece too many
    {2,  1,  "", "trainhatch", "",             "241_17"},
    {75, 78, "drawer=unlocked", "drawerdrag", "410_300",   "410_300"},  // within
    {75, 78, "drawer=unlocked", "drawerdrag", "430_300",   "407_302"},  // x beyond alone: the foot
    {75, 78, "drawer=unlocked", "drawerdrag", "-9000_300", "403_270"},  // the start
    {75, 78, "drawer=unlocked", "drawerdrag", "410_9000",  "424_463"},  // y beyond alone: the end
    {75, 78, "drawer=unlocked", "drawerdrag", "410_-9000", "403_270"},
    {75, 78, "drawer=unlocked", "drawerdrag", "410_nan",   "403_270"},  // y not finite alone
    {75, 78, "drawer=unlocked", "drawerdrag", "x_300",     "403_270"},  // x no number alone
    {33, 30, "mazecard=placed", "mazecardpos", "300_300",   "300_300"},  // within
    {33, 30, "mazecard=placed", "mazecardpos", "-9000_300", "120_300"},  // x beyond the left alone
    {33, 30, "mazecard=placed", "mazecardpos", "9000_300",  "677_300"},  // x beyond the right alone
    {33, 30, "mazecard=placed", "mazecardpos", "300_-9000", "300_25"},   // y beyond the top alone
    {33, 30, "mazecard=placed", "mazecardpos", "300_9000",  "300_476"},  // y beyond the bottom alone
    {33, 30, "mazecard=placed", "mazecardpos", "119.5_300", "119_300"},  // within the unit's slack
    {33, 30, "mazecard=placed", "mazecardpos", "abc_300",   "400_250"},  // x no number alone: the centre
    {33, 30, "mazecard=placed", "mazecardpos", "300_",      "400_250"},  // y empty alone
    {33, 30, "mazecard=placed", "mazecardpos", "inf_300",   "400_250"},  // x not finite alone
    {33, 30, "mazecard=placed", "mazecardpos", "300",       "400_250"},  // a piece missing
    {37,  36,  "",             "winchrot",    "725",   "725"},   // turns are kept
    {37,  36,  "",             "winchrot",    "-3e9",  "-120"},  // beyond any turning: the same pose
    {37,  36,  "",             "winchrot",    "abc",   "0"},     // no number
    {37,  36,  "",             "winchrot",    "",      "0"},
    {37,  36,  "",             "winchrot",    "1e400", "0"},     // not finite
    {192, 190, "crank=placed", "gondala_rot", "-725",  "-725"},
    {192, 190, "crank=placed", "gondala_rot", "3e9",   "120"},
    {192, 190, "crank=placed", "gondala_rot", "x",     "0"},
};
// clang-format on

TEST_F(LocationsTest, EachDamageOfAKeptPointAloneIsMendedByTheFirstVisit) {
    for (const MendCase& c : kMendCases) {
        SCOPED_TRACE(std::to_string(c.location) + " " + c.key + " = \"" + c.stored + "\"");
        writeNewGame();
        auto states = support::keyValues(c.context);
        states.push_back({c.key, c.stored});
        enterAt(c.location, states);
        settle();
        move(c.location, c.elsewhere);
        harness->advance(600);
        EXPECT_EQ(state(c.key), c.kept);
        leaveScreen();
        harness->advance(100);
    }
}

// Location 1 shows the lifted hatch only for a readable "x_y" whose y lies above the hatch line
// (0.20515 play-area heights above the play area, at -102.575 here); anything else reads as closed.
TEST_F(LocationsTest, LocationOneReadsADamagedHatchPositionAsClosed) {
    struct Case {
        const char* stored;
        bool open;
    };
    const Case cases[] = {
        {"10_-400", true},    {"10_-103", true},     // above the line
        {"10_-102", false},   {"closed", false},     // below it, and closed
        {"abc_-400", false},  {"10_abc", false},     // one coordinate no number, alone
        {"_-400", false},     {"10_", false},        // one coordinate empty, alone
        {"10_-400.5", false}, {"10.5_-400", false},  // not whole numbers
        {"-400", false},      {"", false},           // a piece missing, nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeNewGame();
        enterAt(1, {{"trainhatch", c.stored}});
        const auto back = std::dynamic_pointer_cast<engine::Image>(
            screenview::objectById(screenview::locationGroup(1), "scene1_off"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->file, c.open ? "scene1_off_open.png" : "scene1_off.png");
        leaveScreen();
        harness->advance(100);
    }
}

}  // namespace
