// The game-building extras: game objects in the per-frame pass with their stamps and ray scans (through
// a fake physics engine), cellular caves for a fixed seed, and the playlist's orders and chaining.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "vesk/game_object.hpp"
#include "vesk/map.hpp"
#include "vesk/physics.hpp"
#include "vesk/playlist.hpp"
#include "vesk/services_fixture.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/music.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/systems/sound.hpp"

namespace vesk::testing {
namespace {

// Records every ray and reports the objects it is told to.
class FakePhysics : public Physics {
public:
    void pause() override { ++pauses; }
    void start() override { ++starts; }
    // Gives the same hits for every ray, whatever its ends, so filtering and repetition in the
    // result come from the caller.
    std::vector<engine::ObjectRef> rayCast(engine::Point from, engine::Point to) override {
        rays.emplace_back(from, to);
        return hits;
    }
    std::vector<std::pair<engine::Point, engine::Point>> rays;
    std::vector<engine::ObjectRef> hits;
    int pauses = 0, starts = 0;
};

class ExtrasTest : public ServicesTest {
protected:
    // The physics engine is set through a free function and not held by the fixture, so it is
    // taken out here; a later test would otherwise still meet the fake.
    ~ExtrasTest() override { setPhysics(nullptr); }
};

TEST_F(ExtrasTest, GameObjectsCountFramesAndLeaveWhenMarked) {
    load({"time"});
    auto visual = engine::newRect(nullptr, 5, 6, 10, 10);
    visual->fields.set("speed", 1.0);
    // In order: the visual, the type, and the values that getParam reads.
    auto object = std::make_shared<GameObject>(GameObject::Params{visual, "hero", {{"hp", 3}}});
    EXPECT_EQ(object->getParam("hp"), 3);
    EXPECT_EQ(object->getType(), "hero");
    // x is built into the visual and speed was added as a field above, so both take their values.
    // unknown is neither, and init does not create it.
    object->init({nullptr, std::nullopt, {{"x", 40}, {"speed", 2}, {"unknown", 1}}});
    EXPECT_EQ(visual->x, 40) << "a property the visual has takes the parameter";
    EXPECT_EQ(visual->fields.number("speed"), 2);
    EXPECT_FALSE(visual->fields.has("unknown"));
    // The field holds a plain pointer, which does not keep the game object alive.
    EXPECT_EQ(*visual->fields.get<GameObject*>("owner"), object.get());
    ASSERT_EQ(core().gameObjects().size(), 1u);

    for (int i = 0; i < 3; ++i) core().enterFrame();
    // Stamps the action with the current frame count, 3. Seven more frames bring the count to 10,
    // so the distance is 10 - 3 = 7.
    object->flagActionAsPerformed("jump");
    EXPECT_FALSE(object->getFramesSinceActionWasPerformed("fall"));
    for (int i = 0; i < 7; ++i) core().enterFrame();
    EXPECT_EQ(object->getFrames(), 10);
    EXPECT_EQ(object->getFrameActionWasPerformedOn("jump"), 3);
    EXPECT_EQ(object->getFramesSinceActionWasPerformed("jump"), 7);

    // The frame pass acts on the mark, hence one more enterFrame. The test's own shared pointer
    // keeps the object alive, so its emptied ID can still be read.
    object->markForRemoval();
    core().enterFrame();
    EXPECT_TRUE(core().gameObjects().empty());
    EXPECT_TRUE(visual->isRemoved()) << "destroyed on its way out";
    EXPECT_TRUE(object->getID().empty());
}

TEST_F(ExtrasTest, GameObjectsWithoutAVisualKeepTheirOwnPlace) {
    GameObject loose;
    loose.setPosition(3, 4);
    // With one argument only x moves: 3, 4 becomes 4, 4.
    loose.translate(1);
    loose.rotate(30);
    EXPECT_EQ(loose.getPosition().x, 4);
    EXPECT_EQ(loose.getPosition().y, 4);
    EXPECT_EQ(loose.getRotation(), 30);
    // Unlike position and rotation, scale and alpha are not kept without a visual: the calls pass
    // and the getters have nothing to give.
    loose.setScale(2);
    loose.fade(-0.5);
    EXPECT_FALSE(loose.getScaleX());
    EXPECT_FALSE(loose.getAlpha());
    loose.addTag("enemy");
    loose.setTag("level", 2);
    // hasTag returns the stored value and not a plain yes or no: true from addTag, 2 for the
    // level, null once removed.
    EXPECT_EQ(loose.hasTag("enemy"), true);
    EXPECT_EQ(loose.hasTag("level"), 2);
    loose.removeTag("enemy");
    EXPECT_TRUE(loose.hasTag("enemy").is_null());

    auto visual = engine::newRect(nullptr, 0, 0, 10, 10);
    GameObject held({visual});
    held.setScale(2, 3);
    // Adds to the scale instead of multiplying: 2 and 3 become 3 and 4, and the width of 10 is
    // then shown as 30.
    held.scale(1);
    EXPECT_EQ(held.getScaleX(), 3);
    EXPECT_EQ(held.getScaleY(), 4);
    EXPECT_EQ(held.getContentWidth(), 30);
}

TEST_F(ExtrasTest, RayScansSweepFromTheObjectsRotation) {
    auto physics = std::make_shared<FakePhysics>();
    setPhysics(physics);
    auto group = engine::newGroup();
    auto visual = engine::newRect(group, 100, 100, 10, 10);
    auto object = std::make_shared<GameObject>(GameObject::Params{visual});
    object->init();
    object->setRotation(90);

    auto other = engine::newRect(nullptr, 0, 0, 1, 1);
    // Each ray meets both objects, so 36 rays give 72 hits, of which the 36 on the other object
    // remain.
    physics->hits = {visual, other};
    const auto hits = object->scanForObjects();
    ASSERT_EQ(physics->rays.size(), 36u);
    EXPECT_EQ(hits.size(), 36u) << "its own visual is never reported; the other once per ray";
    for (std::size_t i = 0; i < physics->rays.size(); ++i) {
        // Ray i lies at 90 + 1 + 10 * i degrees, from 91 for the first to 441 for the last. Angle
        // 0 points along growing y, since x falls with the sine and y grows with the cosine.
        const double a = Maths::degToRad(90 + 1 + 10.0 * static_cast<double>(i));
        const auto& [from, to] = physics->rays[i];
        EXPECT_EQ(from.x, 100);
        EXPECT_NEAR(to.x, 100 - 100 * std::sin(a), 1e-9) << i;
        EXPECT_NEAR(to.y, 100 + 100 * std::cos(a), 1e-9) << i;
    }

    physics->rays.clear();
    // A negative sweep turns the other way: 30 degrees in steps of 10 make three rays, the last 21
    // degrees before the rotation, at 69. Here the rays are 50 long and drawn.
    object->scanForObjects(50, -30, 10, true);
    ASSERT_EQ(physics->rays.size(), 3u);
    EXPECT_NEAR(physics->rays[2].second.x, 100 - 50 * std::sin(Maths::degToRad(90 - 21)), 1e-9);
    EXPECT_EQ(group->numChildren(), 4u) << "three rays drawn beside the visual";
    physics->rays.clear();
    // A sweep of 0 casts nothing, yet it still clears the lines drawn by the scan before.
    EXPECT_TRUE(object->scanForObjects(100, 0).empty());
    EXPECT_TRUE(physics->rays.empty());
    EXPECT_EQ(group->numChildren(), 1u) << "the last scan's rays are gone";
    EXPECT_TRUE(object->scanForObjects(100, 360, 0).empty()) << "no endless sweep";

    load({"random"});
    // The fake is still installed, so pausing and resuming the core reaches it once each.
    core().pause();
    core().resume();
    EXPECT_EQ(physics->pauses, 1);
    EXPECT_EQ(physics->starts, 1);
}

// Draws the map as text, so a failed comparison prints a picture. Cells count from 1 in both
// directions.
std::vector<std::string> rows(const Map& map) {
    std::vector<std::string> out;
    for (int y = 1; y <= map.getHeight(); ++y) {
        std::string row;
        for (int x = 1; x <= map.getWidth(); ++x) row += map.isWall(x, y) ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

TEST_F(ExtrasTest, ACaveForAFixedSeed) {
    load({"random"});
    // Has to come right before the first map: a number drawn in between would change the cave.
    system<Random>("random").seed(7);
    Map::Params cave{Map::kCellular, 8, 6, 0.45, 4, 4, 2, false};
    // Worked out by hand from the generator's rules for this seed.
    EXPECT_EQ(rows(Map(cave)), (std::vector<std::string>{"########", "########", "##....##", "#......#",
                                                        "##....##", "########"}));
    // This map and the next are built after the seeded one, so their caves may differ. That does
    // not matter, as x = 0 and x = 9 lie outside the 8 by 6 grid, where everything counts as wall.
    EXPECT_TRUE(Map::isWall(0, 1, Map(cave).getCells()));
    EXPECT_TRUE(Map(cave).isWall(9, 1));

    Map::Params open{Map::kCellular, 5, 4, 0, 0, 8, 0, false};  // no walls, no smoothing
    EXPECT_EQ(rows(Map(open)), (std::vector<std::string>(4, ".....")));
    open.edged = true;
    const Map edged(open);
    EXPECT_EQ(rows(edged), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 4; ++y) {
            EXPECT_EQ(edged.isEdge(x, y), x == 1 || y == 1 || x == 5 || y == 4) << x << "," << y;
        }
    }
    // Outside the grid isEdge has no answer, whereas isWall says wall there.
    EXPECT_EQ(edged.isEdge(0, 0), std::nullopt);
}

TEST_F(ExtrasTest, FreePositionsKeepTheBoxOffTheWalls) {
    load({"random"});
    const Map big({Map::kCellular, 12, 10, 0, 0, 8, 0, true});
    for (int i = 0; i < 50; ++i) {
        const auto p = big.getFreePosition(3, 3);
        ASSERT_TRUE(p);
        // The position is the box's centre, and a 3 by 3 box reaches one cell to each side. Open
        // cells run from 2 to 11 across and 2 to 9 down, which leaves 3 to 10 and 3 to 8.
        EXPECT_TRUE(p->first >= 3 && p->first <= 10 && p->second >= 3 && p->second <= 8) << p->first << "," << p->second;
    }
    // With its edge walled this map has one open cell, at 2, 2; a 3 by 3 box would cover the
    // walls.
    const Map tiny({Map::kCellular, 3, 3, 0, 0, 8, 0, true});
    EXPECT_EQ(tiny.getFreePosition(), std::make_pair(2, 2)) << "found by the search after the draws";
    EXPECT_FALSE(tiny.getFreePosition(3, 3)) << "no room: nothing, after a bounded search";
    EXPECT_FALSE(Map({std::nullopt, 10, 10}).getFreePosition()) << "no cells at all";
    // With a type the generator does not know, even an inner cell reads as wall.
    EXPECT_TRUE(Map({std::string("other"), 4, 4}).isWall(2, 2));
}

class PlaylistTest : public ServicesTest {
protected:
    // Registers three music files and one sound under short names, by which the playlists below
    // refer to them.
    void SetUp() override {
        for (const char* f : {"music/a.ogg", "music/b.ogg", "music/c.ogg", "sounds/s.wav"}) addAsset(f);
        load({"music", "sound", "random"});
        for (const char* t : {"a", "b", "c"}) {
            system<Music>("music").add(t, std::string("music/") + t + ".ogg");
        }
        system<Sound>("sound").add("s", "sounds/s.wav");
    }
    // Looks at channel 1 alone, where the music plays; a sound on another channel reads as
    // "nothing".
    std::string playing() const {
        const auto& sound = engine::audio().soundOn(1);
        return sound && engine::audio().isChannelPlaying(1) ? sound->file : "nothing";
    }
};

TEST_F(PlaylistTest, SequentialOrderWrapsBothWays) {
    Playlist list({{"a", "b", "c"}});
    EXPECT_FALSE(list.getTracks()[0].isSound) << "a bare name is a music track";
    EXPECT_EQ(list.getName().size(), 10u);
    // Tracks count from 1, so after 3 comes 1 and before 1 comes 3.
    list.setTrack(3);
    list.next();
    EXPECT_EQ(list.getTrack(), 1u);
    list.previous();
    EXPECT_EQ(list.getTrack(), 3u);
    // 0 and 4 lie outside 1 to 3 and are ignored, so the track stays at 3.
    list.setTrack(0);
    list.setTrack(4);
    EXPECT_EQ(list.getTrack(), 3u);
}

TEST_F(PlaylistTest, AFinishedTrackStartsTheNextAStoppedOneDoesNot) {
    int changes = 0;
    // The third parameter is called when a track plays to its end and the list moves on.
    Playlist list({{"a", "b"}, std::nullopt, [&] { ++changes; }, "p"});
    list.play(0.5);
    EXPECT_TRUE(list.isPlaying());
    EXPECT_EQ(list.getChannel(), 1);
    EXPECT_EQ(list.getVolume(), 0.5);
    EXPECT_EQ(playing(), "music/a.ogg");
    harness->finishChannel(1);
    EXPECT_EQ(list.getTrack(), 2u);
    EXPECT_EQ(playing(), "music/b.ogg");
    EXPECT_EQ(changes, 1);

    // Stopping silences the channel too, but must not pass for a finished track: the track stays 2
    // and the callback is not called again.
    list.stop();
    EXPECT_FALSE(list.isPlaying());
    EXPECT_EQ(list.getTrack(), 2u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(playing(), "nothing");

    list.play();
    list.pause();
    EXPECT_TRUE(list.isPaused());
    EXPECT_TRUE(engine::audio().isChannelPaused(1));
    list.resume();
    EXPECT_TRUE(engine::audio().isChannelPlaying(1));
}

TEST_F(PlaylistTest, SoundsChainAndOutliveNoPlaylist) {
    {
        Playlist list({{Playlist::Track("s", true), "a"}});
        list.play();
        const int channel = list.getChannel().value_or(0);
        // Channel 1 belongs to music, so a sound gets a higher one. A missing channel becomes 0
        // and fails here as well.
        ASSERT_GE(channel, 2);
        harness->finishChannel(channel);
        EXPECT_EQ(list.getTrack(), 2u);
        EXPECT_EQ(playing(), "music/a.ogg");
        // Goes back to the sound and starts it, so the list is destroyed with its sound just
        // begun. The later end of that sound must not call into the destroyed list.
        list.setTrack(1);
        list.play();
    }
    advance(5000);  // the sound ends after its playlist is gone: nothing happens
    EXPECT_EQ(playing(), "nothing");
}

TEST_F(PlaylistTest, RandomOrderNeverRepeatsATrackAndOneTrackStays) {
    Playlist list({{"a", "b", "c"}});
    list.enableRandom();
    // The draws are random, so one round could pass by luck.
    for (int i = 0; i < 20; ++i) {
        const auto before = list.getTrack();
        list.next(true);
        EXPECT_NE(list.getTrack(), before);
    }
    Playlist single({{"a"}});
    single.enableRandom();
    single.next();
    single.previous();
    EXPECT_EQ(single.getTrack(), 1u) << "no other track to draw";
    // There is no current track here, so each call has to return without reading one.
    Playlist empty;
    empty.play();
    empty.next();
    empty.stop();
    EXPECT_FALSE(empty.isPlaying());
}

}  // namespace
}  // namespace vesk::testing
