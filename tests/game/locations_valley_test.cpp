// Locations 159 to 190: one sweep over the valley, the cabin, the waterwheel house and the far shore in
// summer and winter and in the later states that change what they build; then their own rules: the
// winter pictures, the wake-up line of 167, the river door's one squeak, the fires and the thaw handed
// between 185 and 186, the chest lock's bar and the gondola's stop.
#include "audio/sound_controller.hpp"
#include "locations_fixture.hpp"

namespace {

using namespace locations_testing;
using screenview::locationGroup;
using screenview::objectById;
using screenview::screen;

constexpr double kCrossfadeMs = 550;

const StateList kWinter = {{"season", "winter"}};

StateList inWinter(StateList states) {
    states.insert(states.begin(), {"season", "winter"});
    return states;
}

// The later states that change what a location builds (every location is also built from a new game,
// and 159 to 178 in winter too).
const std::vector<SweepCase>& laterStates() {
    static const std::vector<SweepCase> states = {
        {161, {{"shovel", "yes"}}},
        {161, inWinter({{"waterwheel", "down"}})},
        {162, {{"firewood_box", "open"}}},
        {162, {{"firewood_box", "open"}, {"firewood", "yes"}}},
        {162, inWinter({{"firewood_box", "open"}})},
        {163, inWinter({{"waterwheel", "down"}})},
        {164, inWinter({{"waterwheel", "down"}})},
        {164, {{"waterwheel", "down"}}},
        {165, {{"fishing_rod", "yes"}}},
        {166, {{"firewood_box", "open"}}},
        {166, inWinter({{"waterwheel", "down"}, {"firewood_box", "open"}})},
        {167, {{"is_dreaming", "wakeup"}}},
        {167, inWinter({{"paper3", "0.25_0.05"}})},
        {167, inWinter({{"all_papers_good", "yes"}})},
        {168, {{"paper1", "0.25_0.05"}, {"paper4", "0.3_0.1"}}},
        {168, {{"all_papers_good", "yes"}}},
        {169, {{"coat", "yes"}, {"paper1", "yes"}}},
        {170, {{"paper1", "yes"}, {"language", "german"}}},
        {171, {{"lockpick", "yes"}}},
        {172, {{"coat", "yes"}}},
        {173, {{"paper1", "0.25_0.05"}, {"paper2", "0.3_0.1"}, {"paper3", "0.2_0.2"}, {"paper4", "0.1_0.3"}}},
        {176, {{"waterwheel", "down"}, {"paper3", "yes"}, {"lighter_fluid", "yes"}}},
        {176, {{"ww_pressed", "yes"}}},
        {177, {{"ww_1", "1"}, {"ww_41", "1"}, {"paper3", "yes"}}},
        {177, {{"waterwheel", "down"}, {"waterwheelmoved", "yes"}}},
        {179, {{"sleeping_bag", "moved"}, {"matches", "yes"}}},
        {179, {{"sleeping_bag", "moved"}, {"paper4", "yes"}}},
        {180, {{"matches", "yes"}}},
        {183, {{"hole", "yes"}, {"firewood", "placed"}}},
        {183, {{"firewood", "ignite"}}},
        {184, {{"hole", "yes"}, {"firewood", "placed"}}},
        {184, {{"hole", "yes"}, {"camp_box", "unlocked"}, {"firewood", "ignite"}}},
        {185, {{"firewood", "placed"}}},
        {185, {{"firewood", "placed"}, {"lighter_fluid", "placed"}}},
        {185, {{"firewood", "ignite"}}},
        {186, {{"firewood", "ignite"}}},
        {186, {{"firewood", "ignite"}, {"camp_box_knob", "yes"}}},
        {187, {{"hole", "yes"}}},
        {187, {{"hole", "yes"}, {"camp_box_knob", "placed"}}},
        {187, {{"hole", "yes"}, {"camp_box", "unlocked"}}},
        {187, {{"hole", "yes"}, {"camp_box", "unlocked"}, {"paper2", "yes"}}},
        {188, {{"camp_box_knob", "placed"}}},
        {190, {{"gondala_pos", "4"}, {"crank", "placed"}}},
    };
    return states;
}

// Hot spots stacked on purpose: the upper one lets a tap through to the lower one when it does not act.
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    // The photo close-up's spots over the photo wall.
    {170, "scene170PhotoBackground", "scene170Paper"},
    {170, "scene170PhotoBackground", "scene170Photo1"},
    {170, "scene170PhotoBackground", "scene170Photo2"},
    {170, "scene170PhotoBackground", "scene170Photo3"},
    {170, "scene170PhotoForeground", "scene170Paper"},
    {170, "scene170PhotoForeground", "scene170Photo1"},
    {170, "scene170PhotoForeground", "scene170Photo2"},
    {170, "scene170PhotoForeground", "scene170Photo3"},
    {170, "scene170PhotoForeground", "scene170PhotoBackground"},
    {186, "scene186Knob", "scene186Bucket"},  // the knob in the bucket
    // The chest, its lock and the ground over the books and the paper in the open chest.
    {187, "scene187Locked", "scene187Books"},
    {187, "scene187Locked", "scene187Paper"},
    {187, "scene187to188", "scene187Books"},
    {187, "scene187to188", "scene187Paper"},
};

TEST_F(LocationsTest, EveryValleyLocationBuildsCleanlyInBothSeasonsAndLeavesNothingBehind) {
    for (int n = 159; n <= 190; ++n) checkBuildAndTeardown({n, {}}, kAllowedOverlaps);
    for (int n = 159; n <= 178; ++n) checkBuildAndTeardown({n, kWinter}, kAllowedOverlaps);
    for (const auto& c : laterStates()) checkBuildAndTeardown(c, kAllowedOverlaps);
}

// ---- winter pictures -----------------------------------------------------------------------------

TEST_F(LocationsTest, InWinterTheValleyTakesItsWinterPictures) {
    for (int n : {153, 154, 155, 156, 159, 160, 161, 162, 163, 164, 165, 166, 167, 174}) {
        SCOPED_TRACE(n);
        writeNewGame();
        enterAt(n, kWinter);
        const auto pictures = describe(locationGroup(n));
        ASSERT_FALSE(pictures.empty());
        for (const auto& p : pictures) {
            if (p.find(".png") == std::string::npos) continue;
            EXPECT_NE(p.find("_winter"), std::string::npos) << p;
        }
        leaveScreen();
    }
    // Once lowered, the wheel turns in the village; the bank then shows no wheel at all.
    for (int n : {163, 164, 166}) {
        writeNewGame();
        enterAt(n, inWinter({{"waterwheel", "down"}}));
        auto wheel =
            locationGroup(n)->fields.object<engine::Sprite>("scene" + std::to_string(n) + "_waterwheel_anim");
        ASSERT_TRUE(wheel) << n;
        EXPECT_TRUE(wheel->isPlaying()) << n;
        leaveScreen();
    }
    enterAt(161, inWinter({{"waterwheel", "down"}}));
    for (const auto& p : describe(locationGroup(161)))
        EXPECT_EQ(p.find("waterwheel"), std::string::npos) << p;
}

// ---- 167: waking up -------------------------------------------------------------------------------

TEST_F(LocationsTest, WakingUpSpeaksOnceEvenAfterLeavingAndEveryBuildAllowsHome) {
    const std::string kLine = "What a terrible dream";
    enterAt(164, inWinter({{"is_dreaming", "wakeup"}}));
    settle();
    screen().homeAllowed = false;  // as the dream leaves it
    move(164, 167);
    EXPECT_TRUE(screen().homeAllowed);
    EXPECT_EQ(state("is_dreaming"), "no");
    harness->advance(kCrossfadeMs + 50);
    move(167, 168);  // gone before the line is due
    harness->advance(2500 - kCrossfadeMs - 50 - 1);
    EXPECT_EQ(mainText().find(kLine), std::string::npos);
    harness->advance(2);
    EXPECT_NE(mainText().find(kLine), std::string::npos);
    leaveScreen();

    // Built again with the dream over: no line, and only the home-allowed flag is touched.
    enterAt(167, inWinter({{"is_dreaming", "no"}, {"villagecabininsideseen", "yes"}}));
    harness->advance(5000);
    EXPECT_EQ(mainText().find(kLine), std::string::npos);
    EXPECT_TRUE(screen().homeAllowed);
}

// ---- 176 and 177: the river door squeaks once ------------------------------------------------------

class WaterwheelTest : public LocationsTest {
protected:
    WaterwheelTest() {
        stopEngine();
        addAsset(audio::soundFileFor("WoodenDoorSqueaky2"), "x");
        startEngine(config());
        writeNewGame();
    }
    int squeaks() const {
        int n = 0;
        for (const auto& call : harness->audioCallsOf("start"))
            n += call.file == audio::soundFileFor("WoodenDoorSqueaky2");
        return n;
    }
    engine::Ref<engine::Sprite> wheel() const {
        return locationGroup(177)->fields.object<engine::Sprite>("scene177_waterwheel_anim");
    }
};

TEST_F(WaterwheelTest, TheWheelRunsDownOnceAndTheDoorSqueaksAtOnePlaceOnly) {
    // Staying at 177: the wheel runs and the squeak comes 2000 ms later, here.
    enterAt(177, inWinter({{"waterwheel", "down"}}));
    ASSERT_TRUE(wheel());
    EXPECT_TRUE(wheel()->isPlaying());
    EXPECT_EQ(state("waterwheelmoved"), "yes");
    harness->advance(1999);
    EXPECT_EQ(squeaks(), 0);
    harness->advance(1);
    EXPECT_EQ(squeaks(), 1);
    EXPECT_EQ(state("door_sound_has_played"), "yes");
    move(177, 176);
    harness->advance(kCrossfadeMs + 1);
    EXPECT_EQ(squeaks(), 1) << "176 does not squeak again";
    leaveScreen();

    // Leaving within the 2000 ms: silence at 177, the squeak at the next build of 176, and only there.
    writeNewGame();
    enterAt(177, inWinter({{"waterwheel", "down"}}));
    harness->advance(1000);
    const int before = squeaks();
    move(177, 176);
    EXPECT_EQ(squeaks(), before + 1);
    harness->advance(3000);
    EXPECT_EQ(squeaks(), before + 1);
    move(176, 177);
    harness->advance(3000);
    EXPECT_EQ(squeaks(), before + 1);
    EXPECT_FALSE(wheel()->isPlaying());
    EXPECT_EQ(wheel()->sheetFrame(), 24) << "the wheel shows lowered";
    leaveScreen();

    // Raised: the wheel stands at its first frame.
    writeNewGame();
    enterAt(177);
    EXPECT_FALSE(wheel()->isPlaying());
    EXPECT_EQ(wheel()->sheetFrame(), 1);
    EXPECT_EQ(state("waterwheelmoved"), "no");
}

// ---- the fires ---------------------------------------------------------------------------------------

TEST_F(LocationsTest, EachFireIsItsPictureItsWoodAndItsFlamesOverThem) {
    struct Case {
        int location;
        double pictureAlpha;  // -1: it flickers
        bool wood;
        double flamesAlpha;
    };
    for (const Case& c :
         {Case{183, 0.95, true, 0.85}, Case{184, 0.95, true, 0.85}, Case{185, -1, false, 1}}) {
        SCOPED_TRACE(c.location);
        writeNewGame();
        enterAt(c.location, {{"firewood", "ignite"}});
        auto g = locationGroup(c.location);
        const std::string n = std::to_string(c.location);
        auto fire = objectById(g, "scene" + n + "_fire");
        auto flames = g->fields.object<engine::Sprite>("scene" + n + "_fire_anim");
        ASSERT_TRUE(fire);
        ASSERT_TRUE(flames);
        EXPECT_EQ(static_cast<bool>(objectById(g, "scene" + n + "_wood")), c.wood);
        EXPECT_TRUE(flames->isPlaying());
        EXPECT_EQ(flames->alpha, c.flamesAlpha);
        EXPECT_GT(g->indexOf(flames.get()), g->indexOf(fire.get()));
        const auto fb = fire->contentBounds(), sb = flames->contentBounds();
        EXPECT_NEAR(sb.xMin, fb.xMin, 1e-6);
        EXPECT_NEAR(sb.yMax, fb.yMax, 1e-6);
        if (c.pictureAlpha >= 0) {
            EXPECT_EQ(fire->alpha, c.pictureAlpha);
        } else {
            harness->advance(500);
            EXPECT_GE(fire->alpha, 0.8);
            EXPECT_LE(fire->alpha, 0.99);
        }
        leaveScreen();
    }
}

// ---- 185 and 186: the thaw handed from one to the other ---------------------------------------------

TEST_F(LocationsTest, TheThawCarriesBetweenFireplaceAndBucketAboveEachThreshold) {
    struct Case {
        const char* name;
        int from, to;
        double ice, snow;  // alphas reached in the location left
        bool iceCarried, snowCarried;
    };
    const Case cases[] = {
        {"fireplace to bucket, half thawed", 185, 186, 0.6, 0.3, true, true},
        {"fireplace to bucket, ice nearly gone", 185, 186, 0.05, 0.1, false, false},
        {"fireplace to bucket, just above the knob's threshold", 185, 186, 0.11, 0.5, true, true},
        {"bucket to fireplace, nearly gone", 186, 185, 0.05, 0.01, true, true},
        {"bucket to fireplace, thawed", 186, 185, 0, 0.4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeNewGame();
        // Not yet burning: the location left shows its ice and snow, then the fire catches.
        enterAt(c.from, {{"firewood", "placed"}});
        settle();
        auto left = locationGroup(c.from);
        const std::string from = std::to_string(c.from), to = std::to_string(c.to);
        objectById(left, "scene" + from + "_ice")->alpha = c.ice;
        objectById(left, "scene" + from + "_snow")->alpha = c.snow;
        data().set("firewood", "ignite");
        move(c.from, c.to);
        auto g = locationGroup(c.to);
        auto ice = objectById(g, "scene" + to + "_ice"), snow = objectById(g, "scene" + to + "_snow");
        EXPECT_EQ(static_cast<bool>(ice), c.iceCarried);
        EXPECT_EQ(static_cast<bool>(snow), c.snowCarried);
        if (ice) {
            EXPECT_EQ(ice->alpha, c.ice);
        }
        if (snow) {
            EXPECT_EQ(snow->alpha, c.snow);
        }
        leaveScreen();
    }
    // With the other group absent (a saved game resumed there) the fire burns clear.
    for (int n : {185, 186}) {
        writeNewGame();
        enterAt(n, {{"firewood", "ignite"}});
        const std::string s = std::to_string(n);
        EXPECT_FALSE(objectById(locationGroup(n), "scene" + s + "_ice")) << n;
        EXPECT_FALSE(objectById(locationGroup(n), "scene" + s + "_snow")) << n;
        leaveScreen();
    }
}

// ---- 188: the bar stays out for the knob ---------------------------------------------------------------

TEST_F(LocationsTest, TheChestLockPutsTheBarAwayOnlyOnceTheKnobIsSet) {
    for (const char* knob : {"yes", "placed"}) {
        SCOPED_TRACE(knob);
        writeNewGame();
        enterAt(187, {{"hole", "yes"}, {"camp_box_knob", knob}});
        settle();
        auto& bar = installRecordingBar();
        bar.open = true;
        move(187, 188);
        EXPECT_EQ(bar.open, std::string(knob) != "placed");
        leaveScreen();
    }
}

// ---- 190: the gondola's stop (a stored value outside the four stops takes the new-game stop) ------------

TEST_F(LocationsTest, TheGondolaHangsAtItsStopAndAnUnknownStopIsTheNewGamesStop) {
    auto gondolaAt = [&](const std::string& pos) {
        writeNewGame();
        data().set("gondala_pos", pos);
        enterAt(190);
        auto g = locationGroup(190);
        auto picture = g->fields.object<engine::Image>("scene190_gondala");
        std::pair<std::string, engine::Bounds> out{picture ? picture->file : "", {}};
        if (picture) out.second = picture->contentBounds();
        // The gondola's hot spot lies over its picture.
        for (const auto& spot : hotSpots(g)) {
            if (spot->listenerNames().front() == "scene190to191") {
                EXPECT_NEAR(spot->contentBounds().xMin, out.second.xMin, 1e-6) << pos;
                EXPECT_NEAR(spot->contentBounds().yMin, out.second.yMin, 1e-6) << pos;
            }
        }
        leaveScreen();
        return out;
    };
    std::vector<engine::Bounds> stops;
    for (int p = 1; p <= 4; ++p) {
        const auto [file, bounds] = gondolaAt(std::to_string(p));
        EXPECT_EQ(file, "scene190_gondala" + std::to_string(p) + ".png");
        for (const auto& other : stops) EXPECT_FALSE(other.xMin == bounds.xMin && other.yMin == bounds.yMin);
        stops.push_back(bounds);
    }
    for (const char* bad : {"0", "5", "-1", "2.5", "x", "", "../1", "40"}) {
        SCOPED_TRACE(bad);
        const auto [file, bounds] = gondolaAt(bad);
        EXPECT_EQ(file, "scene190_gondala2.png");
        EXPECT_EQ(bounds.xMin, stops[1].xMin);
        EXPECT_EQ(bounds.yMin, stops[1].yMin);
    }
    // Stored as a number, as a saved game may hold it.
    writeNewGame();
    data().set("gondala_pos", 3);
    enterAt(190);
    EXPECT_EQ(locationGroup(190)->fields.object<engine::Image>("scene190_gondala")->file,
              "scene190_gondala3.png");
}

}  // namespace
