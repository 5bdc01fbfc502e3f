// The camera overlay host (opened by the camera button, closed by its backdrop unless the album is busy)
// and the credits roll in the black curtain with its one ending.
#include <memory>

#include "extras_fixture.hpp"

namespace extras {
namespace {

// An album that can be made busy, with a hot spot over its camera body.
class FakeAlbum : public sv::CameraAlbum {
public:
    bool busy = false;
    int opens = 0, cancels = 0, saves = 0;
    engine::GroupRef overlay;
    void init(double, double, double, double, double, const engine::GroupRef& o, const engine::GroupRef&,
              bool) override {
        overlay = o;
        auto body = engine::newRect(o, 300, 150, 200, 200);
        body->anchorX = body->anchorY = 0;
        body->onTap([](const engine::TapEvent& e) { return sv::cameraBackgroundClick(&e); },
                    "cameraBackgroundClick");
    }
    void openCamera() override { ++opens; }
    bool getCameraTransitioning() const override { return busy; }
    void cancelTimers() override { ++cancels; }
    void saveData() override { ++saves; }
    void clearCameraClass() override {}
};

class HostTest : public ExtrasTest {
protected:
    void play() {
        start();
        enter();
        advance(2000);
    }
    static double cameraAlpha() { return sv::screen().cameraOverlay->alpha; }
    void tapBackdrop() { harness->tap(20, 20); }
};

TEST_F(HostTest, TheCameraButtonOpensTheOverlayAndItsBackdropClosesIt) {
    play();
    auto& s = sv::screen();
    EXPECT_EQ(cameraAlpha(), 0);
    ASSERT_TRUE(s.cameraOverlay->fields.object("cameraBackground"));
    EXPECT_DOUBLE_EQ(s.cameraOverlay->fields.object("cameraBackground")->alpha, 0.4);
    tapCentreOf(s.cameraButton);
    EXPECT_EQ(cameraAlpha(), 1);
    tapBackdrop();
    EXPECT_EQ(cameraAlpha(), 0);
    tapBackdrop();  // closed: the tap passes to what lies below
    EXPECT_EQ(cameraAlpha(), 0);
}

TEST_F(HostTest, ABusyAlbumKeepsTheCameraOpenAndTheBodyNeverClosesIt) {
    play();
    auto& s = sv::screen();
    auto album = std::make_unique<FakeAlbum>();
    album->init(0, 0, 1, 1, 1.6, s.cameraOverlay, s.locationLayer, false);
    auto* a = album.get();
    s.camera = std::move(album);

    sv::cameraButtonClick();
    EXPECT_EQ(a->opens, 1);
    harness->tap(400, 250);  // the camera body
    EXPECT_EQ(cameraAlpha(), 1);
    a->busy = true;  // a photo is being saved
    tapBackdrop();
    EXPECT_EQ(cameraAlpha(), 1);
    EXPECT_EQ(a->saves, 0);
    a->busy = false;
    tapBackdrop();
    EXPECT_EQ(cameraAlpha(), 0);
    EXPECT_EQ(a->cancels, 1);
    EXPECT_EQ(a->saves, 1);
}

// ---- credits -----------------------------------------------------------------------------------

class CreditsTest : public HostTest {
protected:
    engine::ObjectRef credits;
    double startY = 0, endY = 0;
    // The ending has the curtain opaque and the screen busy when the credits start.
    void roll() {
        play();
        auto& s = sv::screen();
        s.curtain->alpha = 1;
        s.busy = true;
        sv::loadCredits();
        credits = s.curtain->fields.object("credits");
        ASSERT_TRUE(credits);
        startY = credits->y;
        endY = -3.2 * s.layout.W;
    }
    // The go-home step drops the video group and starts the home button's operation.
    static bool wentHome() { return !sv::screen().videoGroup; }
};

TEST_F(CreditsTest, WithoutATapTheRollEndsAfterFortyTwoSecondsWithItsTail) {
    roll();
    auto& s = sv::screen();
    const auto& L = s.layout;
    EXPECT_DOUBLE_EQ(startY, L.playTop() + 0.999 * L.PH());
    EXPECT_DOUBLE_EQ(credits->width, L.W);
    EXPECT_DOUBLE_EQ(credits->height, 3.2 * L.W);
    EXPECT_EQ(credits->anchorX, 0);
    EXPECT_EQ(credits->anchorY, 0);
    auto end = s.curtain->fields.object("end_button");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->id, "end_button");
    EXPECT_DOUBLE_EQ(end->alpha, 0.5);

    advance(21000);
    EXPECT_NEAR(credits->y, (startY + endY) / 2, 1e-6);
    EXPECT_TRUE(s.busy);
    advance(21000);  // the scroll ends: cancelCredits
    EXPECT_NEAR(credits->y, endY, 1e-6);
    EXPECT_FALSE(s.busy);
    advance(600);
    EXPECT_NEAR(credits->alpha, 0.5, 1e-9);
    advance(799);
    EXPECT_FALSE(credits->isRemoved());
    advance(1);
    EXPECT_TRUE(credits->isRemoved());
    EXPECT_FALSE(s.curtain->fields.has("credits"));
    advance(99);
    EXPECT_FALSE(wentHome());
    advance(1);
    EXPECT_TRUE(wentHome());
    advance(999);  // the home path: the curtain fades to black, then the screen is left
    EXPECT_TRUE(sv::screenExists());
    advance(1);
    EXPECT_FALSE(sv::screenExists());
}

TEST_F(CreditsTest, TheFirstOfTwoTapsEndsTheRollAndTheSecondChangesNothing) {
    roll();
    advance(5000);
    harness->tap(400, 250);
    const double stoppedAt = credits->y;
    advance(300);
    harness->tap(400, 250);
    EXPECT_DOUBLE_EQ(credits->y, stoppedAt);  // the scroll stopped at the first tap
    advance(300);
    EXPECT_NEAR(credits->alpha, 0.5, 1e-9);  // one fade, from the first tap
    advance(799);
    EXPECT_FALSE(credits->isRemoved());
    advance(1);  // 1400 ms after the first tap
    EXPECT_TRUE(credits->isRemoved());
    advance(99);
    EXPECT_FALSE(wentHome());
    advance(1);  // 1500 ms after the first tap
    EXPECT_TRUE(wentHome());
    advance(1000);
    EXPECT_FALSE(sv::screenExists());  // the title screen follows once
    advance(40000);                    // the scroll's end never comes back
    EXPECT_FALSE(sv::screenExists());
}

}  // namespace
}  // namespace extras
