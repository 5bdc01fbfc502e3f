// Handlers of the gear board and the cabin (109 to 116): gears dropped on the board and on its control
// pad, the cabin door's three states with the handle's rattle, the binoculars at the bridge, the
// cabinet's pick-ups and the light table's socket with its short lock.
#include "handler_rows.hpp"
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

// Stands in for the gear board: records what the drop side hands to it.
class RecordingBoard : public puzzles::Puzzle {
public:
    struct Attach {
        std::string item;
        double x, y;
    };
    std::vector<Attach> attached;
    void init(const puzzles::PuzzleArgs&) override {}
    void fadeOut() override {}
    engine::GroupRef view() const override { return nullptr; }
    void scene110AttachGear(const std::string& item, double x, double y) override {
        attached.push_back({item, x, y});
    }
};

class CabinTest : public HandlerTest {
public:
    // A real release of the item over content point (x, y), as the bar's drag ends.
    static void releaseAt(const std::string& item, double x, double y) {
        auto& bar = *inventory::bar();
        for (int slot = 1; slot <= 5; ++slot) {
            if (bar.getImageNameForItemImage(std::to_string(slot), false) == item) {
                sv::onItemDragEnd(x, y, std::to_string(slot));
                return;
            }
        }
        ADD_FAILURE() << item << " is not on the bar's page";
    }
    static std::shared_ptr<RecordingBoard> recordingBoard() {
        auto board = std::make_shared<RecordingBoard>();
        sv::locationGroup(110)->fields.set("scene110Puzzle", puzzles::PuzzleRef(board));
        return board;
    }
};

TEST_F(CabinTest, AGearOnTheBoardGoesToThePuzzleAndTheControlPadKeepsIt) {
    enter("110");
    auto board = recordingBoard();
    give("gear1_item");
    give("wrench_item");

    // A wrong item: the missing-gears line only while no gear is on the board.
    drop("wrench_item", sv::scene110Background);
    EXPECT_TRUE(saysText("Gears are missing"));
    EXPECT_TRUE(holds("wrench_item"));

    // In the control pad's box, over the board's lower left corner: nothing, and the gear stays.
    const auto pad = sv::playAreaRect(sv::Box{0.1783, 3.36926, 0.72128, 1.06104});
    releaseAt("gear1_item", pad.x + pad.width / 2, pad.y + pad.height / 2);
    EXPECT_TRUE(board->attached.empty());
    EXPECT_TRUE(holds("gear1_item"));

    // Selected and then tapped on the board: the tap's point goes with the gear.
    clearAudio();
    select("gear1_item");
    const auto at = sv::playAreaPoint(0.5, 0.4);
    harness->tap(at.x, at.y);
    ASSERT_EQ(board->attached.size(), 1u);
    EXPECT_EQ(board->attached[0].item, "gear1_item.png");
    EXPECT_DOUBLE_EQ(board->attached[0].x, at.x);
    EXPECT_DOUBLE_EQ(board->attached[0].y, at.y);
    EXPECT_TRUE(played("PlaceBook"));
    EXPECT_FALSE(holds("gear1_item"));

    // A gear is on the board now: a wrong item changes nothing and says nothing.
    set("gear1pos", "3");
    quiet();
    drop("wrench_item", sv::scene110Background);
    EXPECT_EQ(mainText(), "|");
    // All four on it: the drop side does nothing at all.
    for (const char* key : {"gear2pos", "gear3pos", "gear4pos"}) set(key, "1");
    give("gear2_item");
    drop("gear2_item", sv::scene110Background);
    EXPECT_EQ(board->attached.size(), 1u);
    EXPECT_TRUE(holds("gear2_item"));
}

// The board takes drops from 0.2076 to 1/1.23422 of the play area across and 0.12223 to 1/1.06236
// down, except in the pad's box over its lower left corner: a gear released anywhere else stays in
// the bar.
TEST_F(CabinTest, OnlyAGearReleasedOnTheBoardBesideThePadGoesOnIt) {
    struct Case {
        double x, y;  // play-area point of the release
        bool placed;
    };
    const Case cases[] = {
        {0.19, 0.50, false}, {0.22, 0.50, true},  {0.80, 0.50, true}, {0.82, 0.50, false},
        {0.50, 0.11, false}, {0.50, 0.13, true},  {0.50, 0.93, true}, {0.50, 0.95, false},
        {0.25, 0.85, false}, {0.19, 0.93, false}, {0.31, 0.85, true}, {0.25, 0.70, true},
    };
    enter("110");
    auto board = recordingBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        board->attached.clear();
        if (!holds("gear1_item")) give("gear1_item");
        const auto at = sv::playAreaPoint(c.x, c.y);
        releaseAt("gear1_item", at.x, at.y);
        EXPECT_EQ(board->attached.size(), c.placed ? 1u : 0u);
        EXPECT_EQ(holds("gear1_item"), !c.placed);
    }
}

TEST_F(CabinTest, TheClosedHandleRattlesOnceAtATimeAndSpeaksOfRust) {
    enter("111");
    clearAudio();
    ASSERT_TRUE(tapOn("scene111DoorHandle"));
    EXPECT_TRUE(played("MetalDoorHandle3"));
    // Down at 0, up at 150, down at 300, up and idle at 450; a tap meanwhile starts nothing.
    const double downUp[] = {1, 0, 1, 0};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_DOUBLE_EQ(alphaOf(111, "scene111_moved"), downUp[step]);
        if (step == 1) {
            clearAudio();
            EXPECT_TRUE(sv::scene111DoorHandle(nullptr));
            EXPECT_FALSE(played("MetalDoorHandle3"));
        }
        advance(150);
    }
    EXPECT_EQ(get("cabindoorfirst"), "no");
    advance(1000 - 150);  // 1450
    EXPECT_TRUE(saysText("rusted stuck"));
    EXPECT_EQ(get("cabindoorfirst"), "yes");
    EXPECT_EQ(get("cabindoor"), "closed");

    // Idle again: a second rattle and a second line, also after the player has left.
    quiet();
    ASSERT_TRUE(tapOn("scene111DoorHandle"));
    advance(500);
    sv::nav::goTo(111, 109);
    advance(1000);
    EXPECT_TRUE(saysText("rusted stuck"));
}

TEST_F(CabinTest, TheOilGoesOnTheIdleHandleThenAnyTapOpensTheDoorIntoTheCabin) {
    enter("111");
    give("bucketoil_item");
    give("wrench_item");
    // During a rattle the oil is refused and kept.
    ASSERT_TRUE(tapOn("scene111DoorHandle"));
    advance(100);
    drop("bucketoil_item", sv::scene111DoorHandle);
    EXPECT_TRUE(saysRefusal());
    EXPECT_TRUE(holds("bucketoil_item"));
    EXPECT_EQ(get("cabindoor"), "closed");
    advance(2000);

    drop("wrench_item", sv::scene111DoorHandle);
    EXPECT_TRUE(saysRefusal());
    clearAudio();
    drop("bucketoil_item", sv::scene111DoorHandle);
    EXPECT_TRUE(played("pouring_oil_2"));
    EXPECT_EQ(get("cabindoor"), "oiled");
    EXPECT_FALSE(holds("bucketoil_item"));
    EXPECT_FALSE(shows(111, "scene111_moved"));
    EXPECT_DOUBLE_EQ(alphaOf(111, "scene111Anim"), 1);

    // Oiled: the dropped item is not looked at and stays; the door opens and 620 ms later leads in.
    clearAudio();
    drop("wrench_item", sv::scene111DoorHandle);
    EXPECT_TRUE(holds("wrench_item"));
    EXPECT_TRUE(played("Metal_Door_Open_3"));
    EXPECT_EQ(get("cabindoor"), "open");
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_TRUE(sv::scene111DoorHandle(nullptr));  // busy: nothing
    advance(610);
    EXPECT_EQ(get("scene"), "111");
    advance(10);
    EXPECT_EQ(get("scene"), "114");
    EXPECT_TRUE(played("OpenSqueaky3"));
}

TEST_F(CabinTest, TheDoorSaysItWillNotGiveUntilItIsOpenThenLeadsIn) {
    enter("111");
    give("wrench_item");
    EXPECT_TRUE(sv::scene111Door(nullptr));
    EXPECT_TRUE(saysText("won't give"));
    EXPECT_TRUE(drop("wrench_item", sv::scene111Door));
    EXPECT_TRUE(saysRefusal());
    leave();
    advance(100);

    set("cabindoor", "open");
    enter("111");
    EXPECT_TRUE(engine::stage().findByHandler("scene111DoorHandle").empty());
    sv::screen().busy = true;
    EXPECT_TRUE(sv::scene111Door(nullptr));
    EXPECT_EQ(get("scene"), "111");
    sv::screen().busy = false;
    clearAudio();
    ASSERT_TRUE(tapOn("scene111Door"));
    EXPECT_TRUE(played("OpenSqueaky2"));
    EXPECT_EQ(get("scene"), "114");
}

TEST_F(CabinTest, TheBinocularsLookAcrossTheBridgeAndAreKeptWhileBusy) {
    enter("112");
    give("binos_item");
    give("wrench_item");
    drop("wrench_item", sv::scene112OtherSide);
    EXPECT_TRUE(saysText("too far away"));
    sv::screen().busy = true;
    drop("binos_item", sv::scene112OtherSide);
    EXPECT_TRUE(holds("binos_item"));
    EXPECT_EQ(get("binos"), "no");
    sv::screen().busy = false;

    if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
    advance(400);
    EXPECT_TRUE(drop("binos_item", sv::scene112OtherSide));
    EXPECT_EQ(get("binos"), "used");
    EXPECT_FALSE(holds("binos_item"));
    EXPECT_EQ(get("scene"), "113");
    EXPECT_FALSE(sv::inventory().getInventoryHidden());  // the bar put away
    leave();
    advance(100);

    // Used once: a tap goes across.
    enter("112");
    ASSERT_TRUE(tapOn("scene112OtherSide"));
    EXPECT_EQ(get("scene"), "113");
}

TEST_F(CabinTest, TheCabinetsGearIsCountedAndItsBulbTaken) {
    set("cabincabinet", "open");
    set("num_gears_taken", "1");
    enter("115");
    EXPECT_FALSE(sv::scene115Gear(nullptr));
    EXPECT_EQ(get("gear2"), "yes");
    EXPECT_EQ(get("num_gears_taken"), "2");
    EXPECT_TRUE(holds("gear2_item"));
    EXPECT_FALSE(shows(115, "scene115_gear"));
    EXPECT_FALSE(sv::scene115Gear(nullptr));
    EXPECT_EQ(get("num_gears_taken"), "2");

    EXPECT_TRUE(sv::scene115Lightbulb(nullptr));
    EXPECT_EQ(get("blacklightbulb"), "yes");
    EXPECT_TRUE(holds("lightbulbblack_item"));
    EXPECT_FALSE(sv::scene115Lightbulb(nullptr));
}

TEST_F(CabinTest, TheSocketSwapsTakesOutAndFillsItsBulbs) {
    struct Case {
        const char* dark;      // "blacklightbulb" before
        const char* ordinary;  // "normallightbulb" before
        const char* used;      // item dropped, nullptr: a bare tap
        const char* darkAfter;
        const char* ordinaryAfter;
        const char* table;  // the light table's picture after
        const char* sound;
        const char* back;  // item returned to the bar, or nullptr
    };
    const Case cases[] = {
        {"placed", "yes", "lightbulbnormal_item", "yes", "placed", "scene116.png", "place_glass",
         "lightbulbblack_item"},
        {"placed", "yes", nullptr, "yes", "yes", "scene116_nolight.png", "PickUpScissors",
         "lightbulbblack_item"},
        {"placed", "yes", "wrench_item", "yes", "yes", "scene116_nolight.png", "PickUpScissors",
         "lightbulbblack_item"},
        {"yes", "placed", "lightbulbblack_item", "placed", "yes", "scene116_blacklight.png", "place_glass",
         "lightbulbnormal_item"},
        {"yes", "placed", nullptr, "yes", "yes", "scene116_nolight.png", "PickUpScissors",
         "lightbulbnormal_item"},
        {"yes", "yes", "lightbulbblack_item", "placed", "yes", "scene116_blacklight.png", "place_glass",
         nullptr},
        {"yes", "yes", "lightbulbnormal_item", "yes", "placed", "scene116.png", "place_glass", nullptr},
        {"yes", "yes", nullptr, "yes", "yes", "scene116_nolight.png", nullptr, nullptr},
        {"yes", "yes", "wrench_item", "yes", "yes", "scene116_nolight.png", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dark) + "/" + c.ordinary + " " + (c.used ? c.used : "tap"));
        set("blacklightbulb", c.dark);
        set("normallightbulb", c.ordinary);
        for (int k = 1; k <= 25; ++k) set("item" + std::to_string(k), "empty");
        set("numberOfItems", "0");
        enter("116");
        if (c.used) give(c.used);
        clearAudio();
        quiet();
        EXPECT_TRUE(c.used ? drop(c.used, sv::scene116Light) : sv::scene116Light(nullptr));
        EXPECT_EQ(get("blacklightbulb"), c.darkAfter);
        EXPECT_EQ(get("normallightbulb"), c.ordinaryAfter);
        const auto base =
            std::dynamic_pointer_cast<engine::Image>(sv::objectById(sv::locationGroup(116), "scene116_base"));
        ASSERT_TRUE(base);
        EXPECT_NE(base->file.find(c.table), std::string::npos) << base->file;
        if (c.sound) {
            EXPECT_TRUE(played(c.sound));
        } else {
            EXPECT_TRUE(harness->audioCallsOf("start").empty());
        }
        if (c.back) {
            EXPECT_TRUE(holds(c.back));
        }
        // A bulb that went in has left the bar; anything else stays.
        if (c.used) {
            EXPECT_EQ(holds(c.used), std::string(c.used).find("lightbulb") != 0);
        }
        EXPECT_EQ(mainText(), "|");  // never a line
        leave();
        advance(100);
    }
}

TEST_F(CabinTest, TheMagnetWaitsOutTheSocketsLockAndMovesWithTheLight) {
    enter("116");
    ASSERT_TRUE(sv::scene116Light(nullptr));  // the ordinary bulb out
    const auto magnet =
        std::dynamic_pointer_cast<engine::Image>(sv::objectById(sv::locationGroup(116), "scene116_magnet"));
    ASSERT_TRUE(magnet);
    EXPECT_NE(magnet->file.find("scene116_magnet_lightoff.png"), std::string::npos);
    advance(150);
    EXPECT_FALSE(sv::scene116Magnet(nullptr));
    EXPECT_EQ(get("magnet"), "no");
    advance(60);
    EXPECT_FALSE(sv::scene116Magnet(nullptr));
    EXPECT_EQ(get("magnet"), "yes");
    EXPECT_TRUE(holds("magnet_item"));
    EXPECT_TRUE(saysText("strong magnet"));
    EXPECT_FALSE(shows(116, "scene116_magnet"));
    // Gone: a new light puts no magnet back.
    drop("lightbulbnormal_item", sv::scene116Light);
    EXPECT_FALSE(shows(116, "scene116_magnet"));
}

TEST_F(CabinTest, LooksOfTheCaveTheBridgeAndTheCabinet) {
    expectLooks({
        {"109", sv::scene109MetalBeams, "Heavy beams", false},
        {"112", sv::scene112Bridge, "bridge is gone", true},
        {"115", sv::scene115MainSign, "nickname", true},
        {"115", sv::scene115BlueSign, "blank", true},
    });
    enter("110");
    EXPECT_TRUE(sv::scene110ControlPad(nullptr));
}

class CabinRowsTest : public RowTest {};

// ---- each key and item alone -------------------------------------------------------------------

// The cabin door by its state, the item and the busy flag; the binoculars by their state, the item
// and the busy flag; the magnet by its key and the socket's lock.
const Row kCabinRows[] = {
    {"111", "cabindoor=closed", "bucketoil_item", sv::scene111DoorHandle, Tap::Uses, "", "cabindoor=oiled",
     "+pouring_oil_2", "-scene111_moved", Kept::No},
    {"111", "cabindoor=closed", "wrench_item", sv::scene111DoorHandle, Tap::Uses, kRefusal,
     "cabindoor=closed", "-MetalDoorHandle3", nullptr, Kept::Yes},
    {"111", "cabindoor=closed cabindoorfirst=no", nullptr, sv::scene111DoorHandle, Tap::Uses,
     "The handle is rusted stuck", "cabindoor=closed cabindoorfirst=yes", "+MetalDoorHandle3", nullptr,
     Kept::Any, 1500},
    {"111", "cabindoor=closed busy", "bucketoil_item", sv::scene111DoorHandle, Tap::Uses, "",
     "cabindoor=closed", "-pouring_oil_2", nullptr, Kept::Yes},
    {"111", "cabindoor=closed busy", nullptr, sv::scene111DoorHandle, Tap::Uses, "", "cabindoor=closed",
     "-MetalDoorHandle3"},
    {"111", "cabindoor=oiled", nullptr, sv::scene111DoorHandle, Tap::Uses, "", "cabindoor=open scene=114",
     "+Metal_Door_Open_3 +OpenSqueaky3", nullptr, Kept::Any, 700},
    {"111", "cabindoor=oiled", "wrench_item", sv::scene111DoorHandle, Tap::Uses, "", "cabindoor=open",
     "+Metal_Door_Open_3", nullptr, Kept::Yes},
    {"111", "cabindoor=oiled busy", nullptr, sv::scene111DoorHandle, Tap::Uses, "",
     "cabindoor=oiled scene=111", "-Metal_Door_Open_3", nullptr, Kept::Any, 700},
    {"111", "cabindoor=open", nullptr, sv::scene111DoorHandle, Tap::Uses, "", "cabindoor=open scene=111",
     "-Metal_Door_Open_3"},
    {"111", "cabindoor=open", nullptr, sv::scene111Door, Tap::Uses, "", "scene=114", "+OpenSqueaky2"},
    {"111", "cabindoor=open", "wrench_item", sv::scene111Door, Tap::Uses, "", "scene=114", "+OpenSqueaky2",
     nullptr, Kept::Yes},
    {"111", "cabindoor=open busy", nullptr, sv::scene111Door, Tap::Uses, "", "scene=111", "-OpenSqueaky2"},
    {"111", "cabindoor=closed", nullptr, sv::scene111Door, Tap::Uses, "The door won't give", "scene=111"},
    {"111", "cabindoor=oiled", nullptr, sv::scene111Door, Tap::Uses, "The door won't give", "scene=111"},
    {"111", "cabindoor=closed", "bucketoil_item", sv::scene111Door, Tap::Uses, kRefusal, "cabindoor=closed",
     nullptr, nullptr, Kept::Yes},

    {"112", "binos=used", nullptr, sv::scene112OtherSide, Tap::Uses, "", "scene=113"},
    {"112", "binos=used", "wrench_item", sv::scene112OtherSide, Tap::Uses, "", "scene=113", nullptr, nullptr,
     Kept::Yes},
    {"112", "binos=used busy", nullptr, sv::scene112OtherSide, Tap::Uses, "", "scene=112"},
    {"112", "binos=yes", "binos_item", sv::scene112OtherSide, Tap::Uses, "", "binos=used scene=113", nullptr,
     nullptr, Kept::No},
    {"112", "binos=yes busy", "binos_item", sv::scene112OtherSide, Tap::Uses, "", "binos=yes scene=112",
     nullptr, nullptr, Kept::Yes},
    {"112", "binos=yes", nullptr, sv::scene112OtherSide, Tap::Uses, "too far away to make anything out",
     "binos=yes scene=112"},
    {"112", "binos=yes", "wrench_item", sv::scene112OtherSide, Tap::Uses, "too far away to make anything out",
     "binos=yes scene=112", nullptr, nullptr, Kept::Yes},

    {"116", "magnet=no", nullptr, sv::scene116Magnet, Tap::Passes, "A strong magnet", "magnet=yes",
     "+PickUpGeneral", "-scene116_magnet"},
    {"116", "magnet=no", nullptr, sv::scene116Magnet, Tap::Passes, "", "magnet=no", "-PickUpGeneral",
     "+scene116_magnet", Kept::Any, 0, sv::scene116Light},
    {"116", "magnet=yes", nullptr, sv::scene116Magnet, Tap::Passes, "", "magnet=yes", "-PickUpGeneral"},
};

TEST_F(CabinRowsTest, EachKeyItemAndBusyCaseAlone) { expectRows(kCabinRows); }

}  // namespace
}  // namespace handlertest
