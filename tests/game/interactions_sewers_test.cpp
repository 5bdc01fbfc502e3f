// Handlers of the sewers and the river (130 to 153): the supply door's timed way in.
#include "interactions_fixture.hpp"
#include "screenview/locations/location.hpp"

namespace handlertest {
namespace {

class SewersTest : public HandlerTest {};

TEST_F(SewersTest, TheFreedSupplyDoorSwingsOpenAndLeadsInHalfASecondLater) {
    set("sewer_padlock", "off");
    set("sewer_supplydoor", "open");
    enter("130");
    clearAudio();
    EXPECT_TRUE(sv::scene130Door(nullptr));
    EXPECT_TRUE(played("OpenSqueaky3"));
    EXPECT_TRUE(sv::screen().busy);
    EXPECT_TRUE(shows(130, "scene130_open"));
    EXPECT_FALSE(shows(130, "scene130_base"));
    // A second tap while it swings does nothing more.
    clearAudio();
    EXPECT_TRUE(sv::scene130Door(nullptr));
    EXPECT_FALSE(played("OpenSqueaky3"));
    advance(499);
    EXPECT_EQ(get("scene"), "130");
    advance(1);
    EXPECT_EQ(get("scene"), "151");
    settle();
    EXPECT_FALSE(sv::screen().busy);
}

}  // namespace
}  // namespace handlertest
