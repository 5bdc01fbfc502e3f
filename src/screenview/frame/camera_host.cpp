// What the in-game screen hosts for others: the camera overlay in which the camera album shows itself,
// and the credits roll that ends the game inside the black curtain.
#include "screenview/frame/internal.hpp"

namespace screenview {

// The ending's go-home step (the ending sequence's own).
void scene234GoHome();
void removeblackScreenGroupCredits();

namespace {

constexpr double kCameraBackdropAlpha = 0.4;
constexpr double kEndButtonAlpha = 0.5;
constexpr double kCreditsShape = 3.2;  // height over width of the credits picture
constexpr double kPlayAreaBottom = 0.999;
constexpr double kScrollMs = 42000;
constexpr double kCreditsFadeMs = 1200;
constexpr double kCreditsRemovalMs = 1400;
constexpr double kGoHomeMs = 1500;
constexpr const char* kCreditsId = "credits";
constexpr const char* kEndButtonId = "end_button";

// The credits end once, by the first tap or the end of the scroll.
struct Credits {
    bool ending = false;
    engine::TweenId scroll = 0;
    engine::TimerId scrollEnd = 0;  // stands in for the scroll when the picture is missing
};
Credits g_credits;

engine::Ref<engine::Rect> fullScreenBlack(const engine::GroupRef& group, double alpha) {
    const auto& L = screen().layout;
    auto rect = engine::newRect(group, 0, 0, L.W, L.H);
    rect->anchorX = rect->anchorY = 0;
    rect->fill = {0, 0, 0, 1};
    rect->alpha = alpha;
    return rect;
}

}  // namespace

// ---- camera overlay ----------------------------------------------------------------------------

void loadCameraGroup() {
    auto& s = screen();
    s.cameraOverlay = engine::newGroup();
    auto backdrop = fullScreenBlack(s.cameraOverlay, kCameraBackdropAlpha);
    backdrop->id = "cameraBackground";
    detail::bindTap(backdrop, HANDLER(exitCamera));
    s.cameraOverlay->fields.set("cameraBackground", backdrop);

    s.camera = newCameraScreenshot();
    if (s.camera) {
        s.camera->init(engine::stage().contentWidth(), engine::stage().contentHeight(), s.layout.sx,
                       s.layout.sy, s.layout.aspect, s.cameraOverlay, s.locationLayer, s.isPhone);
    }
    // Spoken lines show over the camera.
    if (s.mainLabel.group) s.mainLabel.group->toFront();
}

void loadCamera() {
    auto& s = screen();
    if (!s.cameraOverlay) return;
    s.cameraOverlay->alpha = 1;
    if (s.camera) s.camera->openCamera();
}

// Used up in every case: a tap while a photo is taken, turned or deleted does nothing.
bool exitCamera(const engine::TapEvent*) {
    auto& s = screen();
    if (!s.cameraOverlay || (s.camera && s.camera->getCameraTransitioning())) return true;
    if (s.camera) {
        s.camera->cancelTimers();
        s.camera->saveData();
    }
    s.cameraOverlay->alpha = 0;
    return true;
}

bool cameraBackgroundClick(const engine::TapEvent*) { return true; }

// ---- credits roll ------------------------------------------------------------------------------

void loadCredits() {
    auto& s = screen();
    if (!s.curtain) return;
    const auto& L = s.layout;
    g_credits = Credits{};

    auto end = fullScreenBlack(s.curtain, kEndButtonAlpha);
    end->id = kEndButtonId;
    detail::bindTap(end, HANDLER(cancelCredits));
    s.curtain->fields.set(kEndButtonId, end);

    const double height = kCreditsShape * L.W;
    auto credits = detail::placeImage(s.curtain, "credits.png", 0, L.playTop() + kPlayAreaBottom * L.PH(),
                                      L.W, height, 0, 0);
    if (!credits) {
        // Without its picture the roll still ends when the scroll would have.
        g_credits.scrollEnd = after(kScrollMs, [] { cancelCredits(); });
        return;
    }
    credits->id = kCreditsId;
    s.curtain->fields.set(kCreditsId, credits);
    g_credits.scroll =
        transition(credits, tweenTo(kScrollMs, {{engine::Prop::Y, -height}}, [] { cancelCredits(); }));
}

bool cancelCredits(const engine::TapEvent*) {
    if (g_credits.ending) return true;
    g_credits.ending = true;
    auto& s = screen();
    cancel(g_credits.scroll);
    cancel(g_credits.scrollEnd);
    if (auto credits = objectById(s.curtain, kCreditsId)) {
        transition(credits, tweenTo(kCreditsFadeMs, {{engine::Prop::Alpha, 0}}));
    }
    s.busy = false;
    after(kCreditsRemovalMs, [] { removeblackScreenGroupCredits(); });
    after(kGoHomeMs, [] { scene234GoHome(); });
    return true;
}

void removeblackScreenGroupCredits() {
    if (screenExists()) removeById(screen().curtain, kCreditsId);
}

}  // namespace screenview
