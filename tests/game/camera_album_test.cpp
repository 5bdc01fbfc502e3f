// The camera album inside the in-game screen: taking photos up to the memory limit, a failed capture,
// browsing, deleting with renumbering of files and views, lost files, restarts, stored views, the
// desktop turn button and the finger gestures of phones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "inventory/camera_screenshot.hpp"
#include "screenview/frame/screenview.hpp"
#include "support/screen_fixture.hpp"
#include "vesk/vesk.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = screenview;

// The in-game screen at location 1 with its album, on a small headless frame so captures are quick.
class CameraAlbumTest : public support::ScreenTest {
protected:
    CameraAlbumTest() : ScreenTest("cam") {
        addAsset("sounds/camera_shutter.mp3", "x");
        start();
        auto state = support::kStartedGame;
        state.emplace_back("soundVolume", "80");
        writeNewGame(state);
        enter();
    }

    void start() {
        auto c = config();
        c.pixelWidth = pixelWidth_;
        c.pixelHeight = pixelHeight_;
        startEngine(c);
        sv::registerScene();
    }
    // Quits and starts the game again on the same documents folder.
    void restart() {
        leave();
        stopEngine();
        start();
        enter();
    }
    // The same on a screen of another shape.
    void restartAt(int pixelWidth, int pixelHeight) {
        pixelWidth_ = pixelWidth;
        pixelHeight_ = pixelHeight;
        restart();
    }
    void enter() {
        engine::scenes().gotoScene(sv::kSceneName);
        harness->advance(2000);  // the curtain has lifted
        sv::loadCamera();
    }

    static camera::CameraScreenshot& album() {
        auto* a = camera::currentAlbum();
        if (!a) throw std::runtime_error("no album");
        return *a;
    }
    static std::string key(const std::string& k) { return sv::state(k); }
    static void set(const std::string& k, const std::string& v) { vesk::core().data().set(k, v); }
    // Presses the album button bound to the handler, as a finger would.
    void press(const std::string& handler) {
        const auto found = engine::stage().findByHandler(handler);
        ASSERT_FALSE(found.empty()) << handler;
        const auto b = found.front()->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // A picture of its own for every photo: the location layer is covered in a different colour.
    void paintLocation(int n) {
        const auto& s = sv::screen();
        auto r = engine::newRect(s.locationLayer, 0, 0, s.layout.W, s.layout.H);
        r->anchorX = r->anchorY = 0;
        r->fill = {(n * 53 % 256) / 255.0, (n * 97 % 256) / 255.0, (n * 29 % 256) / 255.0, 1};
    }
    void takePhotos(int count) {
        for (int i = 0; i < count; ++i) {
            paintLocation(std::stoi("0" + key("numberOfImages")) + 1);
            press("takePicture");
            harness->advance(800);
        }
    }
    fs::path photo(int n) const { return documents / camera::photoFile(n); }
    static engine::Bounds boundsOf(const std::string& handler) {
        const auto found = engine::stage().findByHandler(handler);
        if (found.size() != 1) throw std::runtime_error(handler + " is not there once");
        return found.front()->contentBounds();
    }
    int shutterStarts() const {
        int n = 0;
        for (const auto& c : harness->audioCallsOf("start")) n += c.channel == 15;
        return n;
    }

private:
    int pixelWidth_ = 320, pixelHeight_ = 200;
};

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    constexpr double kSlack = 1e-6;
    return inner.xMin >= outer.xMin - kSlack && inner.xMax <= outer.xMax + kSlack &&
           inner.yMin >= outer.yMin - kSlack && inner.yMax <= outer.yMax + kSlack;
}

// The viewport runs from 0.075 to 1/1.46 of the play area across and from 0.265 to 1/1.155 down, left
// of the buttons; the photo fills it, its texts and the turn button lie in it, and the camera body's
// hot spot from 0.052 to 1/1.08508 and 0.152 to 1/1.0836 holds it all. Screens as wide as the art,
// wider and narrower.
TEST_F(CameraAlbumTest, ThePhotoAndItsTextsLieInTheViewportLeftOfTheButtons) {
    struct Case {
        int pixelWidth, pixelHeight;
    };
    for (const Case c : {Case{320, 200}, Case{440, 200}, Case{300, 240}}) {
        SCOPED_TRACE(::testing::Message() << c.pixelWidth << "x" << c.pixelHeight);
        restartAt(c.pixelWidth, c.pixelHeight);
        const auto& L = sv::screen().layout;
        const double pw = (2 * L.sx - 1) * L.W, ph = (2 * L.sy - 1) * L.H;
        const double left = (1 - L.sx) * L.W, top = (1 - L.sy) * L.H;
        const engine::Bounds viewport{left + 0.075 * pw, top + 0.265 * ph, left + pw / 1.46,
                                      top + ph / 1.155};
        const auto v = album().viewport();
        EXPECT_NEAR(v.x0, viewport.xMin, 1e-9);
        EXPECT_NEAR(v.y0, viewport.yMin, 1e-9);
        EXPECT_NEAR(v.w, (1 / 1.46 - 0.075) * pw, 1e-9);
        EXPECT_NEAR(v.h, (1 / 1.155 - 0.265) * ph, 1e-9);

        const auto photo = album().shownPhoto()->contentBounds();
        EXPECT_NEAR(photo.xMin, viewport.xMin, 1e-6);
        EXPECT_NEAR(photo.xMax, viewport.xMax, 1e-6);
        EXPECT_NEAR(photo.yMin, viewport.yMin, 1e-6);
        EXPECT_NEAR(photo.yMax, viewport.yMax, 1e-6);
        int texts = 0;
        for (const auto& child : sv::screen().cameraOverlay->children()) {
            if (child->kind() != engine::Kind::Text) continue;
            ++texts;
            const auto t = std::static_pointer_cast<engine::Text>(child);
            EXPECT_TRUE(inside(t->contentBounds(), viewport)) << t->text();
        }
        EXPECT_EQ(texts, 3);  // memory, counter, status
        EXPECT_TRUE(inside(boundsOf("rotatePicture"), viewport));
        for (const char* button : {"takePicture", "prevPicture", "nextPicture", "trashPicture"}) {
            EXPECT_GE(boundsOf(button).xMin, viewport.xMax) << button;
        }

        const engine::Bounds body{left + 0.052 * pw, top + 0.152 * ph, left + pw / 1.08508,
                                  top + ph / 1.0836};
        const auto spot = boundsOf("cameraBody");
        EXPECT_NEAR(spot.xMin, body.xMin, 1e-6);
        EXPECT_NEAR(spot.xMax, body.xMax, 1e-6);
        EXPECT_NEAR(spot.yMin, body.yMin, 1e-6);
        EXPECT_NEAR(spot.yMax, body.yMax, 1e-6);
        EXPECT_TRUE(inside(viewport, body));
        for (const char* button : {"takePicture", "prevPicture", "nextPicture", "trashPicture"}) {
            EXPECT_TRUE(inside(boundsOf(button), body)) << button;
        }
    }
}

TEST_F(CameraAlbumTest, ANewGameShowsTheNoPhotoPictureAndEmptyCounters) {
    auto& a = album();
    EXPECT_EQ(a.counterText(), "0 / 0");
    EXPECT_EQ(a.memoryText(), "Memory Usage: 0%");
    EXPECT_EQ(a.statusText(), "");
    const auto img = std::dynamic_pointer_cast<engine::Image>(a.shownPhoto());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->file, "NoImagesFound.png");
    EXPECT_EQ(img->dir, engine::Dir::Resources);
}

TEST_F(CameraAlbumTest, TwentyPhotosFillTheMemoryAndTheTwentyFirstOnlySaysSo) {
    takePhotos(1);
    EXPECT_EQ(album().counterText(), "1 / 1");
    EXPECT_EQ(album().memoryText(), "Memory Usage: 5%");
    EXPECT_TRUE(fs::exists(photo(1)));
    takePhotos(19);
    EXPECT_EQ(album().counterText(), "20 / 20");
    EXPECT_EQ(album().memoryText(), "Memory Usage: 100%");
    EXPECT_EQ(shutterStarts(), 20);

    press("takePicture");
    EXPECT_NE(mainText().find("The camera's memory is full"), std::string::npos) << mainText();
    EXPECT_FALSE(album().getCameraTransitioning());
    harness->advance(800);
    EXPECT_EQ(album().counterText(), "20 / 20");
    EXPECT_EQ(key("numberOfImages"), "20");
    EXPECT_FALSE(fs::exists(photo(21)));
    EXPECT_EQ(shutterStarts(), 20);
}

TEST_F(CameraAlbumTest, TakingStoresTheShownViewAndShowsTheNewPhotoUnmoved) {
    takePhotos(3);
    press("prevPicture");
    EXPECT_EQ(album().counterText(), "2 / 3");
    album().shownPhoto()->x = 12.346;
    album().shownPhoto()->rotation = 180;
    press("takePicture");
    EXPECT_TRUE(album().getCameraTransitioning());
    EXPECT_EQ(album().shownPhoto()->alpha, 0);
    EXPECT_EQ(key("img2Data"), "12.35_0_1_180");
    EXPECT_EQ(key("numberOfImages"), "4");
    EXPECT_EQ(key("imagePosition"), "4");
    harness->advance(799);
    EXPECT_TRUE(album().getCameraTransitioning());
    harness->advance(1);
    EXPECT_FALSE(album().getCameraTransitioning());
    EXPECT_EQ(album().counterText(), "4 / 4");
    const auto img = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->file, "screenshot4.jpg");
    EXPECT_EQ(img->x, 0);
    EXPECT_EQ(img->rotation, 0);
}

TEST_F(CameraAlbumTest, AFailedCaptureChangesNothingAndSaysSo) {
    takePhotos(1);
    album().shownPhoto()->x = 30;
    const std::string viewBefore = key("img1Data");
    sv::screen().locationLayer->x = 100000;  // nothing of the location is on screen: the capture fails
    press("takePicture");
    EXPECT_NE(mainText().find("could not take the photo"), std::string::npos) << mainText();
    EXPECT_FALSE(album().getCameraTransitioning());
    EXPECT_EQ(album().shownPhoto()->alpha, 1);
    EXPECT_EQ(key("numberOfImages"), "1");
    EXPECT_EQ(key("imagePosition"), "1");
    EXPECT_EQ(key("img1Data"), viewBefore);
    EXPECT_FALSE(fs::exists(photo(2)));
    EXPECT_EQ(shutterStarts(), 1);

    sv::screen().locationLayer->x = 0;
    press("takePicture");
    harness->advance(800);
    EXPECT_EQ(album().counterText(), "2 / 2");
    EXPECT_EQ(key("img1Data"), "30_0_1_0");
}

TEST_F(CameraAlbumTest, BrowsingStepsWithinThePhotosAndKeepsEachView) {
    press("nextPicture");
    press("trashPicture");
    EXPECT_EQ(album().counterText(), "0 / 0");
    EXPECT_FALSE(album().getCameraTransitioning());

    takePhotos(3);
    press("nextPicture");  // already on the last
    EXPECT_EQ(album().counterText(), "3 / 3");
    album().shownPhoto()->y = -7.5;
    press("prevPicture");
    EXPECT_EQ(key("img3Data"), "0_-7.5_1_0");
    press("prevPicture");
    press("prevPicture");  // already on the first
    EXPECT_EQ(album().counterText(), "1 / 3");
    press("nextPicture");
    press("nextPicture");
    EXPECT_EQ(album().shownPhoto()->y, -7.5);
    EXPECT_FALSE(album().getCameraTransitioning());
}

TEST_F(CameraAlbumTest, DeletingTheThirdOfFiveRenumbersFilesAndViewsAndSurvivesARestart) {
    takePhotos(5);
    for (int i = 0; i < 2; ++i) press("prevPicture");
    ASSERT_EQ(album().counterText(), "3 / 5");
    std::vector<std::string> pictures;
    for (int n = 1; n <= 5; ++n) {
        pictures.push_back(support::readFile(photo(n)).value_or(""));
        set(camera::viewKey(n), std::to_string(n) + "_0_1_0");
    }
    ASSERT_NE(pictures[2], pictures[3]);

    press("trashPicture");
    EXPECT_TRUE(album().getCameraTransitioning());
    EXPECT_FALSE(album().shownPhoto());
    EXPECT_TRUE(vesk::core().data().isAutosaveEnabled());
    harness->advance(1000);
    EXPECT_FALSE(album().getCameraTransitioning());

    const std::vector<int> kept = {1, 2, 4, 5};
    auto check = [&] {
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(support::readFile(photo(n)), pictures[kept[n - 1] - 1]) << "photo " << n;
            EXPECT_EQ(key(camera::viewKey(n)), std::to_string(kept[n - 1]) + "_0_1_0") << "photo " << n;
        }
        EXPECT_FALSE(fs::exists(photo(5)));
        EXPECT_EQ(key("img5Data"), "nil");
        EXPECT_EQ(key("numberOfImages"), "4");
        EXPECT_EQ(key("imagePosition"), "3");
        EXPECT_EQ(album().counterText(), "3 / 4");
        const auto img = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
        ASSERT_TRUE(img);
        EXPECT_EQ(img->file, "screenshot3.jpg");
        EXPECT_EQ(img->x, 4);  // the former fourth photo, with its own view
    };
    check();
    restart();
    check();
}

TEST_F(CameraAlbumTest, DeletingTheLastStepsBackAndTheOnlyOneEmptiesTheAlbum) {
    takePhotos(2);
    press("trashPicture");
    harness->advance(1000);
    EXPECT_EQ(album().counterText(), "1 / 1");
    EXPECT_FALSE(fs::exists(photo(2)));
    press("trashPicture");
    harness->advance(1000);
    EXPECT_EQ(album().counterText(), "0 / 0");
    EXPECT_EQ(key("img1Data"), "nil");
    EXPECT_FALSE(fs::exists(photo(1)));
    const auto img = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->file, "NoImagesFound.png");
}

TEST_F(CameraAlbumTest, ADeletionThatCannotRemoveTheFileLeavesFilesAndKeysAsTheyWere) {
    takePhotos(3);
    press("prevPicture");
    set("img2Data", "2_0_1_0");
    set("img3Data", "3_0_1_0");
    fs::remove(photo(2));
    fs::create_directories(photo(2) / "stuck");  // a photo name that cannot be removed
    press("trashPicture");
    harness->advance(1000);
    EXPECT_EQ(key("numberOfImages"), "3");
    EXPECT_EQ(key("imagePosition"), "2");
    EXPECT_EQ(key("img2Data"), "2_0_1_0");
    EXPECT_EQ(key("img3Data"), "3_0_1_0");
    EXPECT_TRUE(fs::exists(photo(3)));
    EXPECT_EQ(album().counterText(), "2 / 3");
}

TEST_F(CameraAlbumTest, ALostPhotoFileShowsAnEmptyFrameAndCanStillBeDeleted) {
    takePhotos(3);
    const std::string third = support::readFile(photo(3)).value_or("");
    fs::remove(photo(2));
    press("prevPicture");
    EXPECT_EQ(album().counterText(), "2 / 3");
    ASSERT_TRUE(album().shownPhoto());
    EXPECT_EQ(album().shownPhoto()->kind(), engine::Kind::Rect);
    EXPECT_EQ(album().shownPhoto()->width, album().viewport().w);

    press("trashPicture");
    harness->advance(1000);
    EXPECT_EQ(key("numberOfImages"), "2");
    EXPECT_EQ(support::readFile(photo(2)), third);
    EXPECT_EQ(album().shownPhoto()->kind(), engine::Kind::Image);
}

TEST_F(CameraAlbumTest, ViewsRoundTripAndBadValuesReadAsTheNeutralView) {
    const camera::PhotoView v{12.346, -3.004, 2.5, 97.123456};
    EXPECT_EQ(camera::formatView(v), "12.35_-3_2.5_97.123456");
    const auto back = camera::parseView(camera::formatView(v));
    EXPECT_EQ(back.x, 12.35);
    EXPECT_EQ(back.y, -3);
    EXPECT_EQ(back.scale, 2.5);
    EXPECT_EQ(back.rotation, 97.123456);
    EXPECT_EQ(camera::formatView({}), "0_0_1_0");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(camera::formatView({nan, 1, 1, 0}), "0_0_1_0");
    EXPECT_EQ(camera::formatView({0, 0, std::numeric_limits<double>::infinity(), 0}), "0_0_1_0");
    for (const char* bad :
         {"", "nil", "1_2", "1_2_3", "a_0_1_0", "1_0_nan_0", "1_0_inf_0", "1_0_1_", "1x_0_1_0"}) {
        const auto p = camera::parseView(bad);
        EXPECT_TRUE(p.x == 0 && p.y == 0 && p.scale == 1 && p.rotation == 0) << bad;
    }

    // Through the album: a corrupt stored view shows the photo unmoved; a non-finite one is never stored.
    takePhotos(2);
    set("img1Data", "5_x_1_0");
    press("prevPicture");
    EXPECT_EQ(album().shownPhoto()->x, 0);
    EXPECT_EQ(album().shownPhoto()->xScale, 1);
    album().shownPhoto()->x = nan;
    sv::exitCamera();
    EXPECT_EQ(key("img1Data"), "0_0_1_0");
}

// A stored view no photo can have (the first one used to crash the painter each time the album opened
// on it) shows the photo within the viewport's reach; whatever is then written back is finite.
TEST_F(CameraAlbumTest, AStoredViewFarOutOfReachShowsThePhotoWithinIt) {
    EXPECT_EQ(camera::formatView({1e308, 0, 1, 0}), "0_0_1_0");  // rounding makes it infinite
    for (const char* noScale : {"1_2_0_0", "1_2_-3_0"}) {
        const auto p = camera::parseView(noScale);
        EXPECT_TRUE(p.x == 0 && p.y == 0 && p.scale == 1) << noScale;
    }
    takePhotos(1);
    const double w = album().viewport().w, h = album().viewport().h;
    struct Case {
        const char* stored;
        double x, y, scale;
    };
    const Case cases[] = {
        {"1e308_0_4_0", 2 * w, 0, 4},         {"-1e308_1e308_1e300_90", -2 * w, 2 * h, 4},
        {"5000_-20_1e-9_0", w / 2, -20, 1},   {"10_20_2_0", 10, 20, 2},
        {"1_1_0_0", 0, 0, 1},
    };
    for (const auto& c : cases) {
        set("img1Data", c.stored);
        album().loadScreenshotImageAfterCapture();
        const auto p = album().shownPhoto();
        EXPECT_NEAR(p->x, c.x, 1e-9) << c.stored;
        EXPECT_NEAR(p->y, c.y, 1e-9) << c.stored;
        EXPECT_EQ(p->xScale, c.scale) << c.stored;
        EXPECT_TRUE(harness->renderPng((documents / "frame.png").string())) << c.stored;
        sv::exitCamera();
        EXPECT_EQ(key("img1Data").find("inf"), std::string::npos) << key("img1Data");
        sv::loadCamera();
    }
}

// Each way a stored view can be damaged, one at a time, over a view that is otherwise valid: the photo
// shows the view mended (a coordinate beyond the photo's reach at that reach, the other one as stored;
// the scale kept from 1 to 4; anything that is no view the neutral one), and leaving keeps the mended
// view. The reach is half the viewport times the scale.
TEST_F(CameraAlbumTest, EachDamageOfAStoredViewAloneIsMendedAsThePhotoShowsIt) {
    struct Case {
        const char* stored;
        double x, y;
        int xEdge, yEdge;  // -1 or 1: at the reach on that side, in place of x or y
        double scale, rotation;
    };
    // clang-format off
    const Case cases[] = {
        {"10_20_2_90",    10, 20,  0,  0, 2, 90},  // valid
        {"1e6_20_2_90",    0, 20,  1,  0, 2, 90},  // x beyond the right reach alone
        {"-1e6_20_2_90",   0, 20, -1,  0, 2, 90},  // x beyond the left reach alone
        {"10_1e6_2_90",   10,  0,  0,  1, 2, 90},  // y beyond the lower reach alone
        {"10_-1e6_2_90",  10,  0,  0, -1, 2, 90},  // y beyond the upper reach alone
        {"10_20_9_90",    10, 20,  0,  0, 4, 90},  // scale too large alone
        {"10_20_0.5_90",  10, 20,  0,  0, 1, 90},  // scale too small alone
        {"1e6_20_0.5_90",  0, 20,  1,  0, 1, 90},  // scale too small: the reach of scale 1
        {"10_20_0_90",     0,  0,  0,  0, 1, 0},   // no scale
        {"10_20_-2_90",    0,  0,  0,  0, 1, 0},   // a negative scale
        {"x_20_2_90",      0,  0,  0,  0, 1, 0},   // x not a number alone
        {"10_y_2_90",      0,  0,  0,  0, 1, 0},   // y not a number alone
        {"10_20_s_90",     0,  0,  0,  0, 1, 0},   // scale not a number alone
        {"10_20_2_r",      0,  0,  0,  0, 1, 0},   // the turn not a number alone
        {"nan_20_2_90",    0,  0,  0,  0, 1, 0},   // x not finite alone
        {"10_20_inf_90",   0,  0,  0,  0, 1, 0},   // scale not finite alone
        {"10__2_90",       0,  0,  0,  0, 1, 0},   // y empty alone
        {"10_20_2_",       0,  0,  0,  0, 1, 0},   // the turn empty alone
        {"10_20_2",        0,  0,  0,  0, 1, 0},   // a piece missing
        {"",               0,  0,  0,  0, 1, 0},   // empty
        {"nil",            0,  0,  0,  0, 1, 0},   // no view
    };
    // clang-format on
    takePhotos(1);
    const double w = album().viewport().w, h = album().viewport().h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        set("img1Data", c.stored);
        album().loadScreenshotImageAfterCapture();
        const double x = c.xEdge ? c.xEdge * c.scale * w / 2 : c.x;
        const double y = c.yEdge ? c.yEdge * c.scale * h / 2 : c.y;
        const auto p = album().shownPhoto();
        EXPECT_NEAR(p->x, x, 1e-9);
        EXPECT_NEAR(p->y, y, 1e-9);
        EXPECT_EQ(p->xScale, c.scale);
        EXPECT_EQ(p->yScale, c.scale);
        EXPECT_EQ(p->rotation, c.rotation);
        sv::exitCamera();
        const auto kept = camera::parseView(key("img1Data"));
        EXPECT_NEAR(kept.x, x, 0.005) << key("img1Data");
        EXPECT_NEAR(kept.y, y, 0.005) << key("img1Data");
        EXPECT_EQ(kept.scale, c.scale) << key("img1Data");
        EXPECT_EQ(kept.rotation, c.rotation) << key("img1Data");
        sv::loadCamera();
    }
}

// The album's shutter (a stream) is loaded with each album and released with it: none is left over
// after many visits. The sound bank keeps its own copy loaded for the run.
TEST_F(CameraAlbumTest, EachVisitReleasesItsShutterSound) {
    for (int visit = 0; visit < 3; ++visit) {
        leave();
        enter();
    }
    leave();
    int loads = 0, unloads = 0;
    for (const auto& c : harness->audioCalls) {
        if (c.file.find("camera_shutter") == std::string::npos) continue;
        loads += c.what == "load" && c.value == 1;
        unloads += c.what == "unload";
    }
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(unloads, loads);
}

TEST_F(CameraAlbumTest, AClosedAlbumKeepsThePhotoViewAcrossARestart) {
    takePhotos(1);
    auto p = album().shownPhoto();
    p->x = 10.5;
    p->y = -20.25;
    p->xScale = p->yScale = 2;
    p->rotation = 180;
    sv::exitCamera();
    EXPECT_EQ(key("img1Data"), "10.5_-20.25_2_180");
    restart();
    p = album().shownPhoto();
    EXPECT_EQ(p->x, 10.5);
    EXPECT_EQ(p->y, -20.25);
    EXPECT_EQ(p->xScale, 2);
    EXPECT_EQ(p->yScale, 2);
    EXPECT_EQ(p->rotation, 180);
}

TEST_F(CameraAlbumTest, TheDesktopTurnButtonTurnsTo180AndBackThrough360) {
    ASSERT_TRUE(engine::stage().findByHandler("cameraImageTouch").empty());  // desktops: no photo touches
    press("rotatePicture");
    EXPECT_FALSE(album().getCameraTransitioning());  // no photo: nothing
    takePhotos(1);
    press("rotatePicture");
    EXPECT_TRUE(album().getCameraTransitioning());
    harness->advance(300);
    EXPECT_NEAR(album().shownPhoto()->rotation, 90, 1e-6);
    harness->advance(300);
    EXPECT_EQ(album().shownPhoto()->rotation, 180);
    EXPECT_FALSE(album().getCameraTransitioning());
    press("rotatePicture");
    harness->advance(300);
    EXPECT_NEAR(album().shownPhoto()->rotation, 270, 1e-6);
    harness->advance(300);
    EXPECT_EQ(album().shownPhoto()->rotation, 0);
    EXPECT_FALSE(album().getCameraTransitioning());
}

// A phone's album of its own, above everything, to drive fingers on its photo.
class PhoneAlbumTest : public CameraAlbumTest {
protected:
    camera::CameraScreenshot phone;
    engine::GroupRef overlay = engine::newGroup();
    engine::Point centre;

    PhoneAlbumTest() {
        const auto& L = sv::screen().layout;
        phone.init(L.W, L.H, L.sx, L.sy, L.aspect, overlay, sv::screen().locationLayer, true);
        const auto v = phone.viewport();
        centre = {v.x0 + v.w / 2, v.y0 + v.h / 2};
    }
    ~PhoneAlbumTest() override { overlay->removeSelf(); }
    void finger(int id, engine::Phase phase, double dx, double dy = 0) {
        harness->touch(id, phase, centre.x + dx, centre.y + dy);
    }
};

TEST_F(PhoneAlbumTest, PinchingZoomsBetweenOneAndFour) {
    EXPECT_EQ(phone.zoomText(), "100%");
    EXPECT_EQ(phone.angleText(), "0\xCB\x9A");
    finger(1, engine::Phase::Began, -50);
    finger(2, engine::Phase::Began, 50);
    EXPECT_TRUE(phone.touchActive());
    finger(1, engine::Phase::Moved, -150);  // distances from the centre: 150/50 and 50/50
    EXPECT_EQ(phone.zoomText(), "200%");
    EXPECT_DOUBLE_EQ(phone.shownPhoto()->xScale, 2);
    finger(2, engine::Phase::Moved, 400);  // 100/150 and 450/50: far beyond 4
    EXPECT_EQ(phone.zoomText(), "400%");
    EXPECT_EQ(phone.shownPhoto()->xScale, 4);
    finger(1, engine::Phase::Ended, -150);
    finger(2, engine::Phase::Ended, 400);
    EXPECT_FALSE(phone.touchActive());
    harness->advance(250);
    EXPECT_FALSE(phone.getCameraTransitioning());

    auto p = phone.shownPhoto();
    p->x = p->y = 0;
    p->xScale = p->yScale = 1.2;
    finger(1, engine::Phase::Began, -100);
    finger(2, engine::Phase::Began, 100);
    finger(1, engine::Phase::Moved, 0);  // 0/100 and 100/100: half of 1.2 stops at 1
    EXPECT_EQ(phone.zoomText(), "100%");
    EXPECT_EQ(p->xScale, 1);
    EXPECT_EQ(p->yScale, 1);
}

TEST_F(PhoneAlbumTest, TwoFingersTurnThePhotoByTheirMeanTurnAndLiftingSnapsIt) {
    finger(1, engine::Phase::Began, -50);
    finger(2, engine::Phase::Began, 50);
    finger(2, engine::Phase::Moved, 0, 50);  // a quarter turn of one finger about the centre: 45 on average
    EXPECT_NEAR(phone.shownPhoto()->rotation, 45, 1e-9);
    EXPECT_EQ(phone.angleText(), "45\xCB\x9A");
    EXPECT_EQ(phone.shownPhoto()->xScale, 1);  // the spread did not change: 50/50 and 50/50
    finger(1, engine::Phase::Ended, -50);
    finger(2, engine::Phase::Ended, 0, 50);
    harness->advance(250);
    EXPECT_EQ(phone.shownPhoto()->rotation, 0);
    EXPECT_FALSE(phone.touchActive());
    EXPECT_TRUE(engine::stage().findByHandler("cameraTrackDot").empty());  // every dot went with its finger
}

TEST_F(PhoneAlbumTest, ReleasingSnapsTheTurnToAMultipleOf180) {
    struct Case {
        double rotation, final;
    };
    for (const Case c : {Case{100, 180}, Case{80, 0}, Case{-100, -180}, Case{270, 0}, Case{0, 0}}) {
        phone.shownPhoto()->rotation = c.rotation;
        finger(1, engine::Phase::Began, 0);
        finger(1, engine::Phase::Ended, 0);
        EXPECT_TRUE(phone.getCameraTransitioning()) << c.rotation;
        harness->advance(249);
        EXPECT_TRUE(phone.getCameraTransitioning()) << c.rotation;
        harness->advance(1);
        EXPECT_FALSE(phone.getCameraTransitioning()) << c.rotation;
        EXPECT_EQ(phone.shownPhoto()->rotation, c.final) << c.rotation;
        EXPECT_EQ(phone.angleText(), camera::formatNumber(c.final) + "\xCB\x9A") << c.rotation;
    }
}

TEST_F(PhoneAlbumTest, AZoomedPhotoDraggedRightSlidesBackToTheLeftEdge) {
    const auto v = phone.viewport();
    auto p = phone.shownPhoto();
    p->xScale = p->yScale = 2;
    phone.updateCircleDims();
    finger(1, engine::Phase::Began, 0);
    finger(1, engine::Phase::Moved, v.w / 2 + 60);  // the left edge now lies 60 units inside the viewport
    EXPECT_NEAR(p->x, v.w / 2 + 60, 1e-9);
    finger(1, engine::Phase::Ended, v.w / 2 + 60);
    harness->advance(250);
    // Back until the left edges meet, up to the tracking point's small offset.
    const double left = v.x0 + v.w / 2 + p->x - v.w;
    EXPECT_NEAR(left, v.x0, 2 * v.w / 250);
    EXPECT_LE(left, v.x0 + 1e-9);

    // A drag that leaves no gap causes no slide.
    finger(1, engine::Phase::Began, 0);
    finger(1, engine::Phase::Moved, -10);
    const double before = p->x;
    finger(1, engine::Phase::Ended, -10);
    harness->advance(250);
    EXPECT_DOUBLE_EQ(p->x, before);
}

}  // namespace
