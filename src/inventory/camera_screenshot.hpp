// The camera album `cameraScreenshot`: captures of the location layer kept as "screenshot<N>.jpg" in the
// documents directory with their views in "img<N>Data"; browsing, deleting with renumbering, finger
// gestures on phones and the turn button on desktops.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "inventory/touch_geometry.hpp"
#include "screenview/frame/screenview.hpp"

namespace camera {

inline constexpr int kMaxPhotos = 20;
inline constexpr double kMinZoom = 1, kMaxZoom = 4;  // the photo's scale, as a pinch leaves it

// A photo's view: its centre relative to the viewport's centre, uniform scale, rotation in degrees.
struct PhotoView {
    double x = 0, y = 0, scale = 1, rotation = 0;
};

// Up to 14 significant digits, trailing zeros and point dropped ("0.5", "12", "1e-20").
std::string formatNumber(double v);
// "<x>_<y>_<scale>_<rotation>": x, y and scale to two decimals (halves upward), rotation as it is. A view
// holding a value that is not finite is written as the neutral view.
std::string formatView(const PhotoView& view);
// The stored text read back; a short text, a piece that is not a number or not finite, or a scale
// that is not above 0 gives the neutral view (0, 0, 1, 0).
PhotoView parseView(const std::string& text);
// A view as a real photo in a viewport of w by h can have: the scale within the pinch's range, the
// centre no further off than half the photo's size (an edge stays in the middle), a view that is not finite, or has no positive scale, is the neutral view.
PhotoView withinReach(PhotoView view, double w, double h);

std::string photoFile(int n);  // "screenshot<n>.jpg"
std::string viewKey(int n);    // "img<n>Data"

class CameraScreenshot : public screenview::CameraAlbum {
public:
    CameraScreenshot();
    ~CameraScreenshot() override;

    void init(double contentWidth, double contentHeight, double sx, double sy, double aspect,
              const engine::GroupRef& overlay, const engine::GroupRef& locationLayer, bool phone) override;
    void openCamera() override;
    bool getCameraTransitioning() const override { return transitioning_; }
    void cancelTimers() override;
    void saveData() override { saveDataInternal(); }
    void clearCameraClass() override;
    bool isCameraHidden() const;  // true while the shown photo is visible, whatever the name says

    // The buttons' actions; each uses up the tap.
    bool takePicture();
    bool prevPicture();
    bool nextPicture();
    bool trashPicture();
    // The desktop turn button: a photo at 0 turns to 180, one at 180 on through 360 back to 0. It lets the
    // tap go on to the camera body below.
    bool rotatePicture();

    void loadScreenshotImageAfterCapture();  // the reload
    void attachCameraImage();                // shows the photo at the album position
    void updateTextviews();
    void saveDataInternal();
    void updateCircleDims();

    // What the album shows (tests and play scripts read these).
    engine::ObjectRef shownPhoto() const { return photo_; }
    engine::Ref<engine::Circle> trackingPoint() const { return trackingPoint_; }
    std::string counterText() const;
    std::string memoryText() const;
    std::string zoomText() const;   // phones only
    std::string angleText() const;  // phones only
    std::string statusText() const;
    touch::Viewport viewport() const { return viewport_; }
    bool touchActive() const { return touchFlag_ || touchCount_ > 0; }

private:
    struct Gesture;
    void removeShownPhoto();
    engine::ObjectRef makePhoto();
    void attachPhotoTouch(const engine::ObjectRef& photo);
    bool fingerLands(const std::shared_ptr<Gesture>& g, const engine::TouchEvent& e);
    bool fingerMoves(const std::shared_ptr<Gesture>& g);
    bool fingerEnds(const std::shared_ptr<Gesture>& g, const engine::Ref<engine::Circle>& dot);
    engine::Ref<engine::Circle> newTrackDot(const std::shared_ptr<Gesture>& g, const engine::TouchEvent& e);
    void onDragEnd(const std::shared_ptr<Gesture>& g);
    void translateToFill(const engine::ObjectRef& photo);
    void quicklyUpdateRotate(const engine::ObjectRef& photo, double finalAngle);
    void setZoom(const engine::ObjectRef& photo, double scale);
    void deleteAndRenumber(int position, int count);
    bool blocked() const { return touchActive() || transitioning_; }
    void buildTexts();
    engine::TimerId later(double ms, std::function<void()> fn);
    engine::TweenId animate(const engine::ObjectRef& object, engine::Tween tween);

    screenview::Layout layout_;
    engine::GroupRef overlay_, locationLayer_;
    bool phone_ = false;
    touch::Viewport viewport_;
    engine::Ref<engine::Container> container_;
    engine::ObjectRef photo_;
    std::shared_ptr<Gesture> gesture_;
    std::vector<engine::Ref<engine::Circle>> liveDots_;  // every finger's dot, removed with the album
    engine::Ref<engine::Circle> trackingPoint_;
    engine::Ref<engine::Text> counter_, memory_, zoom_, angle_, status_;
    bool transitioning_ = false;
    bool touchFlag_ = false;
    int touchCount_ = 0;
    engine::TimerId reloadTimer_ = 0;
    engine::SoundRef shutter_;
    engine::Scope scope_;  // the album's timers and transitions; ends with the album or its overlay
};

// The album built last (nullptr once it is cleared or gone).
CameraScreenshot* currentAlbum();

// The module's global functions, acting on the current album.
bool takePicture(const engine::TapEvent* e = nullptr);
bool prevPicture(const engine::TapEvent* e = nullptr);
bool nextPicture(const engine::TapEvent* e = nullptr);
bool trashPicture(const engine::TapEvent* e = nullptr);
bool rotatePicture(const engine::TapEvent* e = nullptr);
void loadScreenshotImageAfterCapture();
void attachCameraImage();
void updateTextviews();
void saveDataInternal();
// Moves the album's tracking point to follow the shown photo; nothing without an album or photo.
void updateCircleDims();

}  // namespace camera
