// Handlers of the tunnel control rooms and the excavation tunnels (97 to 106, 119 to 128): the clock
// traffic lights, the drip spot's bucket, the cage's padlock, the pick-ups and the sewer descent under
// the black curtain.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

class TunnelsTest : public HandlerTest {
public:
    // A wall-clock moment whose whole seconds give that phase of the 22 s cycle.
    static void setClockToPhase(long long phase) {
        constexpr long long kMidnight = 1772366400;  // a multiple of 22 plus 2
        engine::wallClock().set(static_cast<double>(kMidnight - 2 + 22 + phase));
    }
    static int litLamp(int location) {
        const std::string stem = "scene" + std::to_string(location) + "_";
        const char* colours[] = {"greenlight", "yellowlight", "redlight"};
        int lit = -1;
        for (int i = 0; i < 3; ++i) {
            const double a = alphaOf(location, stem + colours[i]);
            if (a == 0.8) {
                if (lit != -1) return -2;  // two lit
                lit = i;
            } else if (a != 0) {
                return -3;  // neither off nor lit, or missing
            }
        }
        return lit;
    }
};

enum Lamp { Green, Yellow, Red };

TEST_F(TunnelsTest, TrafficLightsShowTheClocksPhaseOnEntryAndStepWithIt) {
    struct Case {
        const char* from;
        bool (*move)(const engine::TapEvent*);
        int location;
        long long phase;
        Lamp now, next;
    };
    const Case cases[] = {
        {"98", sv::scene98to99, 99, 8, Green, Yellow},
        {"99", sv::scene99to100, 100, 12, Yellow, Red},
        {"104", sv::scene104to106, 106, 21, Red, Green},
        {"98", sv::scene98to99, 99, 0, Green, Green},
    };
    set("mempuzzle", "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        enter(c.from);
        setClockToPhase(c.phase);
        c.move(nullptr);
        ASSERT_EQ(get("scene"), std::to_string(c.location));
        EXPECT_EQ(litLamp(c.location), c.now);
        advance(1000);
        EXPECT_EQ(litLamp(c.location), c.next);
        // A revisit takes the clock again: nothing is remembered from the last visit.
        leave();
        advance(100);
    }
}

TEST_F(TunnelsTest, TheTrafficLightIsDarkAndSpeaksUntilTheMemoryLockIsSolved) {
    enter("100");
    EXPECT_FALSE(shows(100, "scene100_greenlight"));
    ASSERT_TRUE(tapOn("scene100TrafficLight"));
    EXPECT_TRUE(saysText("old traffic light"));
    leave();
    advance(100);

    set("mempuzzle", "3");
    enter("100");
    quiet();
    EXPECT_FALSE(sv::scene100TrafficLight(nullptr));
    EXPECT_EQ(mainText(), "|");
}

TEST_F(TunnelsTest, TheBucketFillsUnderTheDripAndComesBackFull) {
    enter("103");
    give("bucket_item");
    give("wrench_item");
    // Any other item hears where the oil drips, and stays.
    drop("wrench_item", sv::scene103DripSpot);
    EXPECT_TRUE(saysText("Oil is dripping here"));
    EXPECT_FALSE(saysRefusal());
    EXPECT_TRUE(holds("wrench_item"));

    clearAudio();
    drop("bucket_item", sv::scene103DripSpot);
    EXPECT_TRUE(played("Object_Metal_Pickup_1"));
    EXPECT_EQ(get("bucket"), "placed");
    EXPECT_FALSE(holds("bucket_item"));
    EXPECT_TRUE(shows(103, "scene103_bucket"));
    EXPECT_DOUBLE_EQ(alphaOf(103, "scene103_oil"), 0.5);

    // Full from the first moment: a tap at once takes it.
    EXPECT_FALSE(sv::scene103DripSpot(nullptr));
    EXPECT_EQ(get("bucket"), "oil");
    EXPECT_TRUE(holds("bucketoil_item"));
    EXPECT_TRUE(played("PickUpWood2"));
    EXPECT_TRUE(saysText("full of oil"));
    EXPECT_FALSE(shows(103, "scene103_bucket"));
    EXPECT_FALSE(shows(103, "scene103_oil"));

    drop("wrench_item", sv::scene103DripSpot);
    EXPECT_TRUE(saysText("don't need any more oil"));
}

TEST_F(TunnelsTest, TheBucketPlacedOnAnEarlierVisitIsTakenOnceItsOilIsSettled) {
    set("bucket", "placed");
    enter("103");
    EXPECT_DOUBLE_EQ(alphaOf(103, "scene103_oil"), 0.65);
    ASSERT_TRUE(tapOn("scene103DripSpot"));
    EXPECT_EQ(get("bucket"), "oil");
}

TEST_F(TunnelsTest, LooksSpeakTheirLineAndUseTheTapAsTheirRowSays) {
    expectLooks({
        {"97", sv::scene97Mess, "left in a hurry", true},
        {"102", sv::scene102Dripping, "boiler room", false},
        {"105", sv::scene105Fence, "strong fence", true},
        {"106", sv::scene106Folders, "passed the time reading", true},
        {"106", sv::scene106Papers, "Piles of paperwork", true},
        {"106", sv::scene106Newspaper, "1990s", true},
        {"106", sv::scene106Sign, "Gate Controller", true},
        {"120", sv::scene120Construction, "tunnel works end here", true},
        {"122", sv::scene122Construction, "stopped digging", false},
        {"123", sv::scene123Shovel, "rusted beyond use", true},
        {"124", sv::scene124Wheel, "out of order", false},
        {"128", sv::scene128toSubAct2, "no going back", true},
        {"105", sv::scene105Collapse, "Yet another cave-in", true, {{"gearpzl", "yes"}}},
    });
}

TEST_F(TunnelsTest, OverlappingHotSpotsAnswerByTheirOrder) {
    // At 106 the newspaper lies over the papers; at 122 the bucket over the works behind it.
    enter("106");
    ASSERT_TRUE(tapOn("scene106Newspaper"));
    EXPECT_TRUE(saysText("1990s"));
    leave();
    advance(100);

    enter("122");
    ASSERT_TRUE(tapOn("scene122Bucket"));
    EXPECT_TRUE(holds("bucket_item"));
    EXPECT_TRUE(saysText("rusty bucket"));
    sv::showHideInventoryStack();  // the take opened the bar over the floor
    advance(400);
    quiet();
    ASSERT_TRUE(tapOn("scene122Bucket"));
    EXPECT_TRUE(saysText("stopped digging"));
}

TEST_F(TunnelsTest, TheFenceAtTheBoothLeadsToTheFenceBeyond) {
    enter("104");
    EXPECT_FALSE(sv::scene104Fence(nullptr));
    settle();
    EXPECT_EQ(get("scene"), "105");
}

TEST_F(TunnelsTest, TheExcavatorKeysOpenTheCageAndOnlyThenTheBinocularsAndBagsAnswer) {
    enter("119");
    give("excavatorkeys_item");
    give("wrench_item");
    // Closed: the bags and the binoculars pass the tap on to the padlock beneath.
    quiet();
    EXPECT_FALSE(sv::scene119Binos(nullptr));
    EXPECT_FALSE(sv::scene119Boxes(nullptr));
    EXPECT_EQ(mainText(), "|");
    const auto bagsOverPadlock = sv::playAreaPoint(0.59, 0.59);
    harness->tap(bagsOverPadlock.x, bagsOverPadlock.y);
    EXPECT_TRUE(saysText("padlock"));
    drop("wrench_item", sv::scene119Padlock);
    EXPECT_TRUE(saysRefusal());
    EXPECT_EQ(get("tunnelcage"), "closed");

    clearAudio();
    EXPECT_TRUE(drop("excavatorkeys_item", sv::scene119Padlock));
    EXPECT_TRUE(played("OpenSqueaky3"));
    EXPECT_EQ(get("tunnelcage"), "open");
    EXPECT_EQ(get("exckeys"), "no");  // the key is not changed by its use
    EXPECT_FALSE(holds("excavatorkeys_item"));
    EXPECT_TRUE(shows(119, "scene119_open"));
    EXPECT_TRUE(shows(119, "scene119_binos"));
    EXPECT_FALSE(shows(119, "scene119_base"));
    EXPECT_FALSE(sv::scene119Padlock(nullptr));

    EXPECT_TRUE(sv::scene119Boxes(nullptr));
    EXPECT_TRUE(saysText("cement"));
    EXPECT_TRUE(sv::scene119Binos(nullptr));
    EXPECT_EQ(get("binos"), "yes");
    EXPECT_TRUE(holds("binos_item"));
    EXPECT_FALSE(shows(119, "scene119_binos"));
    EXPECT_FALSE(sv::scene119Binos(nullptr));
}

TEST_F(TunnelsTest, TheKeysAreTakenOnceAndTheLidLeadsToItsCloseUpUnlessBusy) {
    enter("124");
    ASSERT_TRUE(tapOn("scene124Key"));
    EXPECT_EQ(get("exckeys"), "yes");
    EXPECT_TRUE(holds("excavatorkeys_item"));
    EXPECT_FALSE(sv::scene124Key(nullptr));
    leave();
    advance(100);

    enter("123");
    sv::screen().busy = true;
    EXPECT_FALSE(sv::scene123Lid(nullptr));
    sv::screen().busy = false;
    EXPECT_TRUE(sv::scene123Lid(nullptr));
    settle();
    EXPECT_EQ(get("scene"), "255");
}

TEST_F(TunnelsTest, TheClosedSewerPlateLeadsToItsKnobs) {
    enter("126");
    ASSERT_TRUE(tapOn("scene126SewerPlate"));
    settle();
    EXPECT_EQ(get("scene"), "127");
}

// The descent: black by 1200 ms, 128 built under the curtain, the curtain lifted from 3200 to 4400 ms.
// Until then the busy flag stays set and the screen takes no tap, nor the home button.
TEST_F(TunnelsTest, TheDescentHoldsEveryTapUntilTheCurtainHasLiftedAt128) {
    set("act", "1_2");
    set("sewerplate", "open");
    enter("126");
    give("wrench_item");
    if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
    advance(400);
    ASSERT_TRUE(sv::inventory().getInventoryHidden());  // the bar is shown
    clearAudio();

    ASSERT_TRUE(tapOn("scene126SewerPlate"));
    EXPECT_TRUE(sv::screen().busy);
    advance(600);
    EXPECT_FALSE(sv::scene126SewerPlate(nullptr));  // a second tap during the fade does nothing
    EXPECT_FALSE(played("MedalLadder"));

    advance(600);  // 1200: black, and the change of location
    EXPECT_TRUE(played("MedalLadder"));
    EXPECT_EQ(get("scene"), "128");
    EXPECT_EQ(get("act"), "1_3");
    EXPECT_DOUBLE_EQ(sv::screen().curtain->alpha, 1);

    double now = 1200;
    for (const double at : {1800.0, 3000.0, 4000.0}) {
        SCOPED_TRACE(at);
        advance(at - now);
        now = at;
        EXPECT_TRUE(sv::screen().busy);
        EXPECT_FALSE(sv::inventory().getInventoryHidden());  // put away, and it stays away
        quiet();
        ASSERT_TRUE(tapOn("scene128toSubAct2"));
        ASSERT_TRUE(tapOn("homeButtonClick"));
        ASSERT_TRUE(tapOn("inventoryButtonClick"));
        EXPECT_EQ(mainText(), "|");
        EXPECT_FALSE(sv::inventory().getInventoryHidden());
        EXPECT_FALSE(sv::screen().leaving);
    }
    advance(300);  // 4300: still lifting
    EXPECT_GT(sv::screen().curtain->alpha, 0);
    EXPECT_TRUE(sv::screen().busy);
    advance(100);  // 4400: lifted
    EXPECT_DOUBLE_EQ(sv::screen().curtain->alpha, 0);
    EXPECT_FALSE(sv::screen().busy);
    ASSERT_TRUE(tapOn("scene128toSubAct2"));
    EXPECT_TRUE(saysText("no going back"));
}

class TunnelsRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The tunnel rooms: the traffic light speaks until the memory lock is solved; the drip spot answers
// by the bucket's state first and only then by the item.
const Row kTunnelRoomRows[] = {
    {"100", "mempuzzle=0", nullptr, sv::scene100TrafficLight, Tap::Uses, "An old traffic light"},
    {"100", "mempuzzle=2", nullptr, sv::scene100TrafficLight, Tap::Uses, "An old traffic light"},
    {"100", "mempuzzle=3", nullptr, sv::scene100TrafficLight, Tap::Passes, ""},
    {"103", "bucket=oil", nullptr, sv::scene103DripSpot, Tap::Passes, "I don't need any more oil",
     "bucket=oil"},
    {"103", "bucket=oil", "wrench_item", sv::scene103DripSpot, Tap::Passes, "I don't need any more oil",
     "bucket=oil", nullptr, nullptr, Kept::Yes},
    {"103", "bucket=placed", nullptr, sv::scene103DripSpot, Tap::Passes, "The bucket is full of oil now",
     "bucket=oil", "+PickUpWood2", "-scene103_bucket -scene103_oil"},
    {"103", "bucket=placed", "wrench_item", sv::scene103DripSpot, Tap::Passes,
     "The bucket is full of oil now", "bucket=oil", nullptr, nullptr, Kept::Yes},
    {"103", "bucket=yes", "bucket_item", sv::scene103DripSpot, Tap::Passes, "", "bucket=placed",
     "+Object_Metal_Pickup_1", "+scene103_bucket +scene103_oil", Kept::No},
    {"103", "bucket=yes", "wrench_item", sv::scene103DripSpot, Tap::Passes, "Oil is dripping here",
     "bucket=yes", nullptr, "-scene103_bucket", Kept::Yes},
    {"103", "bucket=yes", nullptr, sv::scene103DripSpot, Tap::Passes, "Oil is dripping here", "bucket=yes"},
    {"103", "bucket=no", nullptr, sv::scene103DripSpot, Tap::Passes, "Oil is dripping here", "bucket=no"},
};

// The excavation: the cage's padlock wants the excavator keys; the binoculars and the cement bags
// answer only once the cage is open; the sewer plate leads to its knobs or, open, down, and neither
// while busy.
const Row kExcavationRows[] = {
    {"119", "tunnelcage=closed", "excavatorkeys_item", sv::scene119Padlock, Tap::Uses, "", "tunnelcage=open",
     "+OpenSqueaky3", "+scene119_open +scene119_binos -scene119_base", Kept::No},
    {"119", "tunnelcage=closed", "wrench_item", sv::scene119Padlock, Tap::Uses, kRefusal, "tunnelcage=closed",
     "-OpenSqueaky3", "+scene119_base", Kept::Yes},
    {"119", "tunnelcage=closed", nullptr, sv::scene119Padlock, Tap::Uses, "Locked with a padlock",
     "tunnelcage=closed"},
    {"119", "tunnelcage=open", nullptr, sv::scene119Padlock, Tap::Passes, ""},
    {"119", "tunnelcage=open binos=no", nullptr, sv::scene119Binos, Tap::Uses, "A pair of binoculars",
     "binos=yes", "+PickUpBolts", "-scene119_binos"},
    {"119", "tunnelcage=closed binos=no", nullptr, sv::scene119Binos, Tap::Passes, "", "binos=no",
     "-PickUpBolts"},
    {"119", "tunnelcage=open binos=yes", nullptr, sv::scene119Binos, Tap::Passes, "", "binos=yes",
     "-PickUpBolts"},
    {"119", "tunnelcage=open", nullptr, sv::scene119Boxes, Tap::Uses, "Heavy sacks of cement"},
    {"119", "tunnelcage=closed", nullptr, sv::scene119Boxes, Tap::Passes, ""},
    {"126", "sewerplate=closed", nullptr, sv::scene126SewerPlate, Tap::Uses, "", "scene=127"},
    {"126", "sewerplate=closed busy", nullptr, sv::scene126SewerPlate, Tap::Passes, "", "scene=126"},
    {"126", "sewerplate=open", nullptr, sv::scene126SewerPlate, Tap::Uses, "", "scene=128", "+MedalLadder",
     nullptr, Kept::Any, 1300},
    {"126", "sewerplate=open busy", nullptr, sv::scene126SewerPlate, Tap::Passes, "", "scene=126",
     "-MedalLadder", nullptr, Kept::Any, 1300},
};

TEST_F(TunnelsRowsTest, TunnelRoomsEachKeyAndItemAlone) { expectRows(kTunnelRoomRows); }
TEST_F(TunnelsRowsTest, ExcavationEachKeyItemAndBusyCaseAlone) { expectRows(kExcavationRows); }

}  // namespace
}  // namespace handlertest
