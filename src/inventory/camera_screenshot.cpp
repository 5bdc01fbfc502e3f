// The camera album: building it into the camera overlay, taking, browsing and deleting photos, their
// stored views, and the finger gestures (phones) or turn button (desktops) on the shown photo.
#include "inventory/camera_screenshot.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "settings/stored_settings.hpp"
#include "vesk/vesk.hpp"

namespace camera {

using engine::ObjectRef;
using engine::Prop;
using engine::Ref;
using screenview::Box;
using screenview::Language;
using screenview::setState;
using screenview::state;

namespace {

// The module functions at the end of the file reach the album through this pointer, because the
// button table holds plain functions rather than objects. It owns nothing: init sets it, and
// clearCameraClass and the destructor clear it if it still points at the album being torn down, so
// an older album going away does not disconnect a newer one.
CameraScreenshot* g_album = nullptr;

constexpr const char* kCountKey = "numberOfImages";
// Positions count from 1; 0 stands for an album with no photo to show.
constexpr const char* kPositionKey = "imagePosition";
// Stored as a photo's view when it has none of its own. holdsView treats it the same as an empty
// value.
constexpr const char* kNil = "nil";
constexpr const char* kFont = "entsans";
constexpr const char* kShutterFile = "sounds/camera_shutter.mp3";
constexpr const char* kRingAbove = "\xCB\x9A";  // U+02DA, the angle read-out's suffix
// The title screen's kTitleMusicChannel has the same number; init sets this channel's volume for
// the shutter.
constexpr int kShutterChannel = 15;
constexpr int kJpegQuality = 50;  // half quality on the engine's 1 to 100 scale
constexpr double kTakeReloadMs = 800;
constexpr double kDeleteReloadMs = 1000;
constexpr double kSnapMs = 250;
// quicklyUpdateRotate takes four of these steps, at 50, 100, 150 and 200 ms, and writes the final
// angle at kSnapMs. Changing either time means checking that the steps still end before the snap
// does.
constexpr double kReadoutStepMs = 50;
constexpr double kTurnMs = 600;
constexpr double kTrackingPointRadius = 10;
constexpr double kDotRadius = 50;
constexpr double kDotAlpha = 0.01;
constexpr double kLineMs = 3000;

// Where things sit on the camera art, as play-area boxes (right and bottom as reciprocals: the
// viewport's right edge is at 1/1.46 of the play area, left of the buttons).
constexpr Box kViewportBox{0.075, 1.46, 0.265, 1.155};
constexpr Box kBodyHotSpot{0.052, 1.08508, 0.152, 1.0836};

// One row of the button column. The boxes are written as 1 / edge so the edges can be read off:
// takepic spans 0.735 to 0.885 of the play area across and 0.30 to 0.42 down.
struct AlbumButton {
    const char* file;
    const char* pressedFile;
    const char* id;
    screenview::TapHandler action;
    Box box;
};
const std::vector<AlbumButton>& buttons() {
    // Built on the first call and kept for the rest of the run, so each album that is built walks
    // the same rows.
    static const std::vector<AlbumButton> table = {
        {"camera_takepic.png",
         "camera_takepic_over.png",
         "takepic",
         HANDLER(takePicture),
         {0.735, 1 / 0.885, 0.30, 1 / 0.42}},
        {"camera_previmg.png",
         "camera_previmg_over.png",
         "previmg",
         HANDLER(prevPicture),
         {0.735, 1 / 0.885, 0.44, 1 / 0.56}},
        {"camera_nextimg.png",
         "camera_nextimg_over.png",
         "nextimg",
         HANDLER(nextPicture),
         {0.735, 1 / 0.885, 0.58, 1 / 0.70}},
        {"camera_tashimg.png",
         "camera_tashimg_over.png",
         "trashimg",
         HANDLER(trashPicture),
         {0.735, 1 / 0.885, 0.72, 1 / 0.84}},
    };
    return table;
}

// Memory text prefixes by language; any other "language" reads as English.
const char* memoryPrefix(Language l) {
    switch (l) {
        case Language::French:
            return "Mémoire: ";
        case Language::Russian:
            return "Память Камеры: ";
        case Language::German:
            return "Speichernutzung: ";
        case Language::Chinese:
            return "相机记忆: ";
        case Language::Japanese:
            return "メモリ：";
        case Language::Spanish:
            return "Memoria: ";
        case Language::Portuguese:
            return "Memória: ";
        case Language::Italian:
            return "Memoria: ";
        case Language::English:
            break;
    }
    return "Memory Usage: ";
}

// The English picture has the bare name; the other languages put their key before the extension.
std::string noPhotoFile(Language l) {
    if (l == Language::English) return "NoImagesFound.png";
    return std::string("NoImagesFound_") + screenview::languageKey(l) + ".png";
}

// The texts are matched to languages by place alone: English, French, Russian, German, Chinese,
// Spanish, Portuguese, Italian, Japanese. That is not the order of the cases in memoryPrefix,
// where Japanese comes before Spanish.
const screenview::Line kMemoryFull{
    {"The camera's memory is full", "La mémoire de l'appareil est pleine", "Память камеры заполнена",
     "Der Speicher der Kamera ist voll", "相机的内存已满", "La memoria de la cámara está llena",
     "A memória da câmera está cheia", "La memoria della fotocamera è piena", "カメラのメモリがいっぱいです"},
    kLineMs};
const screenview::Line kCaptureFailed{
    {"The camera could not take the photo", "L'appareil n'a pas pu prendre la photo",
     "Камере не удалось сделать снимок", "Die Kamera konnte das Foto nicht aufnehmen", "相机没能拍下这张照片",
     "La cámara no pudo tomar la foto", "A câmera não conseguiu tirar a foto",
     "La fotocamera non è riuscita a scattare la foto", "カメラで写真を撮ることができませんでした"},
    kLineMs};

// A whole number written as plain digits, nothing else.
std::optional<int> parseWhole(const std::string& text) {
    // Four digits at most keep std::stoi from overflowing, and the digit check keeps it from
    // throwing or from accepting a sign or a tail: "12" gives 12, while "-1", "12a" and "12345"
    // give nothing.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text);
}

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text has to be used up, so "1.5x" is refused although strtod would read 1.5 from
    // it. The finite check turns away "inf", "nan" and numbers too large for a double.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Halves go up, also below zero: 0.125 becomes 0.13 and -0.125 becomes -0.12.
double roundTo2(double v) { return std::floor(100 * v + 0.5) / 100; }

// The count and position as stored; a value outside its range reads as the new game's "0".
int photoCount() {
    const auto n = parseWhole(state(kCountKey));
    return n && *n <= kMaxPhotos ? *n : 0;
}
int photoPosition() {
    const auto p = parseWhole(state(kPositionKey));
    // The limit is the count as stored at this moment, so position 5 with a count of 4 reads as 0.
    // Code that changes both keys has to mind which one it writes first.
    return p && *p <= photoCount() ? *p : 0;
}

bool holdsView(const std::string& value) { return !value.empty() && value != kNil; }

// The stored view, kept within what a real photo can show in the viewport.
PhotoView storedView(int position, const touch::Viewport& viewport) {
    // Position 0 has no photo and so no view key; it gets the default view, as does a photo whose
    // key holds no view.
    if (position < 1) return {};
    const std::string value = state(viewKey(position));
    return holdsView(value) ? withinReach(parseView(value), viewport.w, viewport.h) : PhotoView{};
}

// A removal counts once the file is gone, so a photo whose file was already lost can still be deleted.
bool removePhotoFile(int n) {
    auto& f = engine::files();
    return f.remove(engine::Dir::Documents, photoFile(n)) || !f.exists(engine::Dir::Documents, photoFile(n));
}

// Moving a lost file moves nothing: the gap moves down with the numbering.
bool movePhotoFile(int from, int to) {
    auto& f = engine::files();
    const auto docs = engine::Dir::Documents;
    // With the source lost, the move succeeds if the target is free too. A file still lying at the
    // target would otherwise be shown under a number that is not its own.
    if (!f.exists(docs, photoFile(from))) return !f.exists(docs, photoFile(to));
    return f.rename(docs, photoFile(from), photoFile(to));
}

// The zoom and angle texts are built on phones only, so reading a missing text gives an empty
// string and writing one does nothing.
std::string textOf(const Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
void setTextOf(const Ref<engine::Text>& t, const std::string& text) {
    if (t) t->setText(text);
}

}  // namespace

// ---- view texts and names ----------------------------------------------------------------------

std::string formatNumber(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[40];
    // Trailing zeros are dropped, which keeps stored views and read-outs short: 45.0 becomes "45"
    // and 2.50 becomes "2.5".
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// Rounded first, then checked: a huge finite value can round to infinity.
std::string formatView(const PhotoView& v) {
    PhotoView w{roundTo2(v.x), roundTo2(v.y), roundTo2(v.scale), v.rotation};
    if (!(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.scale) && std::isfinite(w.rotation))) {
        w = PhotoView{};
    }
    // The order is x, y, scale, rotation, and parseView depends on it. The rotation is written
    // without rounding to two decimals: {12.346, -3, 1.5, 180} becomes "12.35_-3_1.5_180".
    return formatNumber(w.x) + "_" + formatNumber(w.y) + "_" + formatNumber(w.scale) + "_" +
           formatNumber(w.rotation);
}

// Reads what formatView writes. Fewer than four pieces, a piece that is not a number, or a scale
// of zero or less gives the default view as a whole, never a half-read one; pieces after the
// fourth are ignored. Whether the view fits the viewport is left to withinReach.
PhotoView parseView(const std::string& text) {
    const auto pieces = screenview::splitString(text, "_");
    if (pieces.size() < 4) return {};
    double values[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto v = parseNumber(pieces[i]);
        if (!v) return {};
        values[i] = *v;
    }
    if (values[2] <= 0) return {};
    return {values[0], values[1], values[2], values[3]};
}

PhotoView withinReach(PhotoView v, double w, double h) {
    // Written as a negated comparison so that a NaN scale is caught as well. It also keeps the
    // reaches below positive, which std::clamp needs, since its lower bound may not exceed its
    // upper one.
    if (!(v.scale > 0) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.rotation)) return {};
    v.scale = std::clamp(v.scale, kMinZoom, kMaxZoom);
    // Measured with the scale already clamped. The photo's centre may lie at most half the photo's
    // scaled size from the viewport's centre: at scale 1 in a viewport 300 wide, x stays within
    // -150 to 150, so a stored 500 becomes 150.
    const double reachX = v.scale * w / 2, reachY = v.scale * h / 2;
    v.x = std::clamp(v.x, -reachX, reachX);
    v.y = std::clamp(v.y, -reachY, reachY);
    return v;
}

// Number n ties a file to its view key: photo 3 is "screenshot3.jpg" with its view under
// "img3Data". Renumbering has to move both together.
std::string photoFile(int n) { return "screenshot" + std::to_string(n) + ".jpg"; }
std::string viewKey(int n) { return "img" + std::to_string(n) + "Data"; }

// ---- the album ---------------------------------------------------------------------------------

// The fingers on one shown photo: their dots (in landing order) and the centre of the last event.
struct CameraScreenshot::Gesture {
    // The listeners work on this photo rather than on photo_, because a finger can still be down
    // after the album has moved on to another one.
    ObjectRef photo;
    std::vector<Ref<engine::Circle>> dots;
    // Runs parallel to dots: entry i belongs to dot i, so the two lists must grow and shrink
    // together.
    std::vector<touch::TrackedFinger> fingers;
    touch::Point prevCentre;

    void syncPositions() {
        for (size_t i = 0; i < dots.size(); ++i) fingers[i].position = {dots[i]->x, dots[i]->y};
    }
};

// A new album starts with its scope ended; init gives it a live one tied to the overlay.
CameraScreenshot::CameraScreenshot() { scope_.end(); }

CameraScreenshot::~CameraScreenshot() {
    scope_.end();
    engine::audio().dispose(shutter_);
    // The dots are made without a parent group, so removing the overlay does not take them along.
    // They have to be removed one by one here and in clearCameraClass.
    for (auto& dot : liveDots_) dot->removeSelf();
    if (g_album == this) g_album = nullptr;
}

CameraScreenshot* currentAlbum() { return g_album; }

// Every delayed call and animation of the album goes through this method or animate, which tie it
// to scope_. The callbacks hold a bare this, so ending the scope before the album goes is what
// keeps them from running on a dead object.
engine::TimerId CameraScreenshot::later(double ms, std::function<void()> fn) {
    return engine::scheduler().after(scope_, ms, std::move(fn));
}

engine::TweenId CameraScreenshot::animate(const ObjectRef& object, engine::Tween tween) {
    return engine::scheduler().to(scope_, object, std::move(tween));
}

// Builds the album from back to front into the overlay and makes it the current one. It can run
// again on the same object: the finger count, the flags, the scope and the shutter sound are reset
// first, and the objects are then made anew.
void CameraScreenshot::init(double W, double H, double sx, double sy, double aspect,
                            const engine::GroupRef& overlay, const engine::GroupRef& locationLayer,
                            bool phone) {
    layout_ = screenview::Layout{.W = W, .H = H, .aspect = aspect, .sx = sx, .sy = sy};
    overlay_ = overlay;
    locationLayer_ = locationLayer;
    phone_ = phone;
    assert(overlay_ && "the album is built into the camera overlay");
    touchCount_ = 0;
    touchFlag_ = transitioning_ = false;
    scope_.end();
    scope_ = engine::Scope::childOf(overlay->scope());
    g_album = this;

    engine::audio().dispose(shutter_);  // one shutter per album, whatever built it before
    shutter_ = engine::audio().loadStream(kShutterFile);
    // Halves the slider's share: a slider value of 50 gives a volume of 0.25.
    engine::audio().setVolume(settings::sliderValue("soundVolume") / 200, kShutterChannel);

    screenview::attachImgViewFromCenterWidthHeight("camera_back.png", W / 2, H / 2, layout_.PW(),
                                                   layout_.PH(), overlay_, "camera_back");
    const auto r = screenview::playAreaRect(layout_, kViewportBox);
    // The viewport is kept by its top-left corner, while the container sits at its centre. A
    // photo's x and y therefore count from the middle of the viewport, and 0, 0 is a centred
    // photo.
    viewport_ = {r.x, r.y, r.width, r.height};
    container_ = engine::newContainer(overlay_, r.width, r.height);
    container_->x = r.x + r.width / 2;
    container_->y = r.y + r.height / 2;
    // An invisible marker in the photo's own coordinates. updateCircleDims places it from the
    // photo's position, scale and rotation, and translateToFill reads it to find how far the photo
    // must slide.
    trackingPoint_ = engine::newCircle(container_, 0, 0, kTrackingPointRadius);
    trackingPoint_->alpha = 0;

    attachCameraImage();
    overlay_->insert(container_);

    // The empty action returns true, so a tap on the camera's body between the buttons is used up
    // here.
    screenview::attachButtonViewFromConstraints(
        kBodyHotSpot, screenview::named([] { return true; }, "cameraBody"), overlay_);
    for (const auto& b : buttons()) {
        screenview::attachImgButtonViewFromConstraintsOver(b.file, b.pressedFile, b.box, b.action, overlay_,
                                                           b.id);
    }
    buildTexts();
}

void CameraScreenshot::buildTexts() {
    const auto& v = viewport_;
    // Wide screens get smaller text: a width of 880 at aspect 2 gives 880 / 44 = 20, and a width
    // of 700 at aspect 1.5 gives 700 / 35 = 20.
    const double size = layout_.W / (layout_.aspect > 1.8 ? 44 : 35);
    const double margin = size / 2;
    // The x passed in is the text's left edge with anchor 0 and its right edge with anchor 1, so
    // texts at either side grow towards the middle as they change. keepWithin holds them to the
    // viewport.
    auto text = [&](double x, double y, engine::Align align, double anchorX, double fontSize) {
        engine::TextOptions o;
        o.x = x;
        o.y = y;
        o.font = kFont;
        o.fontSize = fontSize;
        o.align = align;
        auto t = engine::newText(overlay_, o);
        t->anchorX = anchorX;
        t->keepWithin(engine::Bounds{v.x0, v.y0, v.x0 + v.w, v.y0 + v.h});
        return t;
    };
    const double bottom = v.y0 + v.h - size, top = v.y0 + size;
    memory_ = text(v.x0 + margin, bottom, engine::Align::Left, 0, size);
    counter_ = text(v.x0 + v.w - margin, bottom, engine::Align::Right, 1, size);
    if (phone_) {
        // With a size of 20 the margin is 10 and the icon 24, so the zoom text starts 44 from the
        // viewport's left edge. The angle icon and text mirror this on the right.
        const double icon = 1.2 * size;
        screenview::attachImgViewFromCenterWidthHeight("zoom_icon.png", v.x0 + margin + icon / 2, top, icon,
                                                       icon, overlay_, "zoom_icon");
        zoom_ = text(v.x0 + 2 * margin + icon, top, engine::Align::Left, 0, size);
        screenview::attachImgViewFromCenterWidthHeight("angle_icon.png", v.x0 + v.w - margin - icon / 2, top,
                                                       icon, icon, overlay_, "angle_icon");
        angle_ = text(v.x0 + v.w - 2 * margin - icon, top, engine::Align::Right, 1, size);
    } else {
        const double side = v.h / 7;
        auto button = engine::newImageRect(overlay_, "camera_rotation_button.png", side, side);
        if (button) {
            button->x = v.x0 + v.w - margin - side / 2;
            button->y = v.y0 + margin + side / 2;
            button->id = "camera_rotation_button";
            // Goes through the module function and so through g_album, without holding this. The
            // camera:: is needed, because the bare name would find the member function here.
            button->onTap([](const engine::TapEvent& e) { return camera::rotatePicture(&e); },
                          "rotatePicture");
        }
    }
    updateTextviews();
    status_ = text(v.x0 + v.w / 2, v.y0 + v.h / 2, engine::Align::Center, 0.5, 1.6 * size);
    // Stays up until openCamera empties it.
    status_->setText("Loading");
    screenview::attachImgViewFromCenterWidthHeight("camera_background.png", v.x0 + v.w / 2, v.y0 + v.h / 2,
                                                   v.w, v.h, overlay_, "camera_background");
}

// Makes the album ready for use when the camera is shown: it lifts the guard and brings back a
// photo that takePicture had hidden, in case the reload that would have done both was cancelled.
void CameraScreenshot::openCamera() {
    transitioning_ = false;
    if (status_) {
        status_->alpha = 1;
        status_->setText("");
    }
    if (photo_) photo_->alpha = 1;
    updateTextviews();
}

void CameraScreenshot::cancelTimers() {
    // This is the reload takePicture scheduled. Once it is cancelled, transitioning_ stays set
    // until openCamera clears it.
    if (reloadTimer_) engine::scheduler().cancel(reloadTimer_);
    reloadTimer_ = 0;
}

// True while a photo object is there and more than half opaque, so it is false in the pause after
// a capture, when the old photo has alpha 0.
bool CameraScreenshot::isCameraHidden() const { return photo_ && photo_->alpha > 0.5; }

void CameraScreenshot::clearCameraClass() {
    removeShownPhoto();
    engine::audio().dispose(shutter_);
    // The overlay may already have gone with its scene, so it is removed only if it is still
    // there.
    if (overlay_ && !overlay_->isRemoved()) overlay_->removeSelf();
    scope_.end();
    for (auto& dot : liveDots_) dot->removeSelf();
    liveDots_.clear();
    if (g_album == this) g_album = nullptr;
}

// ---- the shown photo ---------------------------------------------------------------------------

void CameraScreenshot::removeShownPhoto() {
    if (photo_) photo_->removeSelf();
    photo_.reset();
    // This drops the album's own hold on the gesture. Dots still on the screen keep theirs through
    // their listeners, so a finger that is down can still be lifted properly.
    gesture_.reset();
}

// The photo at the album position, the no-photo picture, or an empty frame when the photo's file is
// lost or unreadable.
ObjectRef CameraScreenshot::makePhoto() {
    const double w = viewport_.w, h = viewport_.h;
    if (photoCount() == 0) {
        return engine::newImageRect(container_, noPhotoFile(screenview::currentLanguage()), w, h);
    }
    // Position 0 in an album with photos names a file takePicture does not write, as its numbers
    // start at 1, so that case ends in the empty frame too.
    const std::string file = photoFile(photoPosition());
    ObjectRef photo;
    if (engine::files().exists(engine::Dir::Documents, file)) {
        photo = engine::newImageRect(container_, file, w, h, engine::Dir::Documents);
    }
    if (!photo) {
        auto frame = engine::newRect(container_, 0, 0, w, h);
        frame->fill = {0, 0, 0, 1};
        frame->id = "camera_empty_photo";
        photo = frame;
    }
    return photo;
}

// Shows what the stored position points to. It does not take away a photo shown earlier;
// loadScreenshotImageAfterCapture calls removeShownPhoto first for that.
void CameraScreenshot::attachCameraImage() {
    if (!container_) return;
    photo_ = makePhoto();
    if (!photo_) return;
    photo_->anchorX = photo_->anchorY = 0.5;
    const PhotoView v = storedView(photoPosition(), viewport_);
    photo_->x = v.x;
    photo_->y = v.y;
    photo_->rotation = v.rotation;
    photo_->xScale = photo_->yScale = v.scale;
    if (phone_) attachPhotoTouch(photo_);
    container_->insert(photo_);
    if (trackingPoint_) trackingPoint_->toFront();
    // The slide back reads the tracking point as the photo's place: it must follow a stored view too.
    updateCircleDims();
}

// The common last step of taking, browsing and deleting. It reads the count and position from the
// stored state, so those keys must be written before it runs, and it lifts the guard those actions
// set.
void CameraScreenshot::loadScreenshotImageAfterCapture() {
    removeShownPhoto();
    attachCameraImage();
    updateTextviews();
    transitioning_ = false;
}

void CameraScreenshot::updateTextviews() {
    const int position = photoPosition();
    if (phone_) {
        const PhotoView v = storedView(position, viewport_);
        // The zoom is shown in steps of ten per cent: a scale of 1.25 gives 12.5, rounded to 13,
        // and reads "130%".
        setTextOf(zoom_, formatNumber(10 * touch::roundHalfUp(10 * v.scale)) + "%");
        setTextOf(angle_, formatNumber(v.rotation) + kRingAbove);
    }
    setTextOf(counter_, state(kPositionKey) + " / " + state(kCountKey));
    // Each photo counts as five per cent, so 12 photos read as 60%.
    setTextOf(memory_, memoryPrefix(screenview::currentLanguage()) + formatNumber(5.0 * photoCount()) + "%");
}

// Only a real photo has a view to keep; the no-photo picture has none.
void CameraScreenshot::saveDataInternal() {
    // The view goes under the key of the position stored now, so this has to run before the
    // position changes. Afterwards it would write the old photo's view over the new one's.
    const int position = photoPosition();
    if (!photo_ || position < 1) return;
    const PhotoView v{photo_->x, photo_->y, photo_->xScale, photo_->rotation};
    setState(viewKey(position), formatView(v));
}

void CameraScreenshot::updateCircleDims() {
    if (!photo_ || !trackingPoint_) return;
    const auto p = touch::trackingPointFor(photo_->x, photo_->y, photo_->xScale, photo_->yScale,
                                           photo_->rotation, viewport_.w);
    trackingPoint_->x = p.x;
    trackingPoint_->y = p.y;
}

// These readers give an empty string for a text that was not built, such as zoom and angle on a
// desktop.
std::string CameraScreenshot::counterText() const { return textOf(counter_); }
std::string CameraScreenshot::memoryText() const { return textOf(memory_); }
std::string CameraScreenshot::zoomText() const { return textOf(zoom_); }
std::string CameraScreenshot::angleText() const { return textOf(angle_); }
std::string CameraScreenshot::statusText() const { return textOf(status_); }

// ---- buttons -----------------------------------------------------------------------------------

// The photo counts only once its file exists: the capture comes first, and a failed one leaves the
// album, the shown photo and every key as they were.
bool CameraScreenshot::takePicture() {
    if (blocked()) return true;
    const int count = photoCount();
    if (count >= kMaxPhotos) {
        screenview::animateMainLabel(kMemoryFull);
        return true;
    }
    transitioning_ = true;
    // A new photo goes to the end of the album, whichever one is being shown.
    const int next = count + 1;
    if (!engine::captureToFile(locationLayer_, photoFile(next), engine::Dir::Documents, kJpegQuality)) {
        transitioning_ = false;
        screenview::animateMainLabel(kCaptureFailed);
        return true;
    }
    engine::PlayOptions shutterOn;
    shutterOn.channel = kShutterChannel;
    engine::audio().play(shutter_, shutterOn);
    saveDataInternal();
    if (photo_) photo_->alpha = 0;
    // The count goes up before the position. The other way round, the position would for a moment
    // lie above the count and read as 0.
    setState(kCountKey, std::to_string(next));
    setState(kPositionKey, std::to_string(next));
    // The file is there now, so its keys are saved with it, also inside a puzzle that plays with
    // autosave off: a photo never stays on disk without its place in the album.
    vesk::core().data().save();
    // The id is kept so cancelTimers can stop this reload.
    reloadTimer_ = later(kTakeReloadMs, [this] { loadScreenshotImageAfterCapture(); });
    return true;
}

bool CameraScreenshot::nextPicture() {
    if (blocked()) return true;
    const int position = photoPosition();
    // Browsing stops at the last photo instead of going round to the first, and prevPicture stops
    // at photo 1 in the same way.
    if (photoCount() > position) {
        transitioning_ = true;
        saveDataInternal();
        setState(kPositionKey, std::to_string(position + 1));
        loadScreenshotImageAfterCapture();
    }
    return true;
}

bool CameraScreenshot::prevPicture() {
    if (blocked()) return true;
    const int position = photoPosition();
    if (position > 1) {
        transitioning_ = true;
        saveDataInternal();
        setState(kPositionKey, std::to_string(position - 1));
        loadScreenshotImageAfterCapture();
    }
    return true;
}

// Files and keys move together: each removal and rename is checked, the first failure ends the batch,
// and the keys then describe exactly the files that are there. The batch is saved as a whole.
bool CameraScreenshot::trashPicture() {
    if (blocked()) return true;
    const int position = photoPosition(), count = photoCount();
    if (count == 0 || position < 1) return true;
    // The shown photo goes first and its view is not saved, since the key is about to be cleared.
    removeShownPhoto();
    auto& data = vesk::core().data();
    // Renumbering writes many keys. With autosave off, no half-renumbered album is stored between
    // two of them.
    data.disableAutosave();
    transitioning_ = true;
    deleteAndRenumber(position, count);
    data.enableAutosave();
    data.save();
    later(kDeleteReloadMs, [this] { loadScreenshotImageAfterCapture(); });
    return true;
}

// Deletes photo p of n and closes the gap. With p = 2 and n = 4, file and view 3 move to 2, then 4
// to 3, key 4 is cleared and the count becomes 3. The position stays 2, which now shows the former
// photo 3.
void CameraScreenshot::deleteAndRenumber(int p, int n) {
    if (!removePhotoFile(p)) return;  // the photo stays where it is
    setState(viewKey(p), kNil);
    // The last photo leaves no gap, but the position would lie past the end, so it steps back with
    // the count. Deleting a lone photo sets both to 0.
    if (p == n) {
        setState(kCountKey, std::to_string(n - 1));
        setState(kPositionKey, std::to_string(n - 1));
        return;
    }
    // The loop must run upwards: each target i has just been emptied, by the deletion or by the
    // move before. Running down would move files onto photos that are still needed.
    for (int i = p; i < n; ++i) {
        // A failed move leaves a gap at i: the count stays, and photo i shows an empty frame until it
        // is deleted in turn.
        if (!movePhotoFile(i + 1, i)) return;
        const std::string moved = state(viewKey(i + 1));
        setState(viewKey(i), moved.empty() ? kNil : moved);
        setState(viewKey(i + 1), kNil);
    }
    setState(kCountKey, std::to_string(n - 1));
}

bool CameraScreenshot::rotatePicture() {
    if (transitioning_ || photoCount() == 0 || !photo_) return false;
    transitioning_ = true;
    // The callback holds this photo itself, so the reset to 0 reaches the one that was turned even
    // if photo_ has changed since.
    auto photo = photo_;
    // The few degrees of slack count a photo as upside down when its angle is not exactly 180. It
    // then turns on to 360, keeping the same direction, and is set to 0 at the end so that the
    // next press starts from 0 again.
    if (photo->rotation >= 178 && photo->rotation <= 182) {
        animate(photo, screenview::tweenTo(kTurnMs, {{Prop::Rotation, 360}}, [this, photo] {
                    photo->rotation = 0;
                    transitioning_ = false;
                }));
    } else {
        animate(photo,
                screenview::tweenTo(kTurnMs, {{Prop::Rotation, 180}}, [this] { transitioning_ = false; }));
    }
    return false;
}

// ---- finger gestures (phones) ------------------------------------------------------------------

void CameraScreenshot::attachPhotoTouch(const ObjectRef& photo) {
    // Shared by the photo's listener and by each dot's, so it lasts as long as one of them can
    // still be called.
    auto g = std::make_shared<Gesture>();
    g->photo = photo;
    gesture_ = g;
    photo->onTouch(
        [this, g](const engine::TouchEvent& e) {
            // Moves and ends come through the fingers' dots; anything else that reaches the photo is
            // not ours.
            return e.phase == engine::Phase::Began && fingerLands(g, e);
        },
        "cameraImageTouch");
}

bool CameraScreenshot::fingerLands(const std::shared_ptr<Gesture>& g, const engine::TouchEvent& e) {
    // The touch is used up without making a dot, so a finger that lands during a snap or reload
    // takes no part in a gesture.
    if (transitioning_) return true;
    auto dot = newTrackDot(g, e);
    touchFlag_ = true;
    ++touchCount_;
    g->dots.push_back(dot);
    g->fingers.push_back({.position = {dot->x, dot->y}});
    // A new finger shifts the centre without anything having moved: with one at x = 100 and a
    // second landing at 200, it jumps to 150. Taking the new centre as the starting point keeps
    // the next move from shifting the photo by 50.
    g->prevCentre = touch::calcAvgCentre(g->fingers);
    touch::updateTracking(g->prevCentre, g->fingers);
    return true;
}

Ref<engine::Circle> CameraScreenshot::newTrackDot(const std::shared_ptr<Gesture>& g,
                                                  const engine::TouchEvent& e) {
    // Made without a parent and placed at the touch itself, so the dot follows the finger and does
    // not turn or scale with the photo.
    auto dot = engine::newCircle(nullptr, e.x, e.y, kDotRadius);
    dot->alpha = kDotAlpha;
    dot->isHitTestable = true;
    liveDots_.push_back(dot);
    // The dot owns its listener. A strong reference inside it would make the dot keep itself
    // alive.
    std::weak_ptr<engine::Circle> weak = dot;
    dot->onTouch(
        [this, g, weak](const engine::TouchEvent& ev) {
            // The strong copy holds the dot for the rest of the call, while fingerEnds takes it
            // out of both lists and removes it.
            auto self = weak.lock();
            if (!self) return false;
            auto& stage = engine::stage();
            if (ev.phase == engine::Phase::Began) {
                // From here on this finger's events go to its dot, also when it moves faster than
                // the dot can follow.
                stage.setFocus(self, ev.id);
                return true;
            }
            if (stage.focus(ev.id) != self) return false;
            if (ev.phase == engine::Phase::Moved) {
                self->x = ev.x;
                self->y = ev.y;
                fingerMoves(g);
            } else {
                stage.setFocus(nullptr, ev.id);
                fingerEnds(g, self);
            }
            return true;
        },
        "cameraTrackDot");
    if (engine::sys().environment == "simulator") {
        // Without a second real finger, a double tap on a dot lifts it.
        dot->onTap([this, g, weak](const engine::TapEvent& ev) {
            auto self = weak.lock();
            if (self && ev.numTaps == 2) fingerEnds(g, self);
            return true;
        });
    }
    // The photo received the start of this touch, not the dot. Sending the event on with the dot
    // as its target lets the dot's listener take the focus, without which its later moves would be
    // turned away.
    engine::TouchEvent start = e;
    start.target = dot.get();
    dot->dispatchTouch(start);
    return dot;
}

bool CameraScreenshot::fingerMoves(const std::shared_ptr<Gesture>& g) {
    if (transitioning_) return true;
    g->syncPositions();
    const touch::Point centre = touch::calcAvgCentre(g->fingers);
    // This needs the centre of the last event, so prevCentre is moved on only at the end of the
    // method.
    touch::updateTracking(g->prevCentre, g->fingers);
    const auto& photo = g->photo;
    const double dx = centre.x - g->prevCentre.x, dy = centre.y - g->prevCentre.y;
    // Turning and zooming take at least two fingers; a single finger just drags.
    if (g->dots.size() >= 2) {
        const double turn = touch::calcAverageRotation(g->fingers);
        const double factor = touch::calcAverageScaling(g->fingers);
        photo->rotation += turn;
        setTextOf(angle_, formatNumber(touch::roundHalfUp(photo->rotation)) + kRingAbove);
        photo->x += dx;
        photo->y += dy;
        // The factor applies to the current scale. A result past a limit is set to that limit, so
        // a fast pinch still reaches it exactly.
        const double s = photo->xScale, zoomed = s * factor;
        if (zoomed < kMinZoom) {
            setZoom(photo, kMinZoom);
        } else if (zoomed > kMaxZoom) {
            setZoom(photo, kMaxZoom);
        } else if (!(trackingPoint_ && trackingPoint_->x > viewport_.x0 + viewport_.w)) {
            setZoom(photo, zoomed);
        }
    } else {
        photo->x += dx;
        photo->y += dy;
    }
    // The tracking point belongs to the shown photo. A gesture left over from an earlier one must
    // not move it.
    if (photo == photo_) updateCircleDims();
    g->prevCentre = centre;
    return true;
}

void CameraScreenshot::setZoom(const ObjectRef& photo, double scale) {
    // Both scales are kept equal; saveDataInternal relies on that when it stores xScale alone.
    photo->xScale = photo->yScale = scale;
    setTextOf(zoom_, formatNumber(10 * touch::roundHalfUp(10 * scale)) + "%");
}

bool CameraScreenshot::fingerEnds(const std::shared_ptr<Gesture>& g, const Ref<engine::Circle>& dot) {
    // Each lifted finger starts the snap, also while others are still down; their moves are
    // ignored until transitioning_ is cleared.
    onDragEnd(g);
    touchFlag_ = false;
    touchCount_ = std::max(0, touchCount_ - 1);
    const auto it = std::find(g->dots.begin(), g->dots.end(), dot);
    if (it != g->dots.end()) {
        // The finger goes first because its index is worked out from it, which erasing the dot
        // would make invalid.
        g->fingers.erase(g->fingers.begin() + (it - g->dots.begin()));
        g->dots.erase(it);
    }
    std::erase(liveDots_, dot);
    dot->removeSelf();
    // One finger fewer also shifts the centre, so the starting point is taken anew from those that
    // remain, as in fingerLands.
    g->syncPositions();
    g->prevCentre = touch::calcAvgCentre(g->fingers);
    touch::updateTracking(g->prevCentre, g->fingers);
    return true;
}

// The release snap: the photo slides back over any gap and turns to the nearest multiple of 180.
void CameraScreenshot::onDragEnd(const std::shared_ptr<Gesture>& g) {
    auto photo = g->photo;
    if (!photo || photo->isRemoved()) return;  // its transition could never end and clear the flag
    transitioning_ = true;
    translateToFill(photo);
    const double target = touch::snapTarget(photo->rotation);
    const double finalAngle = touch::snapFinalAngle(target);
    if (phone_) quicklyUpdateRotate(photo, finalAngle);
    // The turn runs to target and the rotation is then set to finalAngle, so the angle kept
    // afterwards is the one the read-out ends on.
    animate(photo, screenview::tweenTo(kSnapMs, {{Prop::Rotation, target}}, [this, photo, finalAngle] {
                photo->rotation = finalAngle;
                transitioning_ = false;
            }));
}

void CameraScreenshot::translateToFill(const ObjectRef& photo) {
    if (!trackingPoint_) return;
    // The tracking point counts from the container's centre, so the viewport's centre is added:
    // with x0 = 50, a width of 300 and a point at 20, x becomes 50 + 150 + 20 = 220.
    const touch::Point at{trackingPoint_->x + viewport_.x0 + viewport_.w / 2,
                          trackingPoint_->y + viewport_.y0 + viewport_.h / 2};
    const touch::Point d = touch::slideBackToFill(viewport_, at, photo->xScale);
    // The photo and the tracking point slide by the same amount, so the point still marks the
    // photo's place afterwards without being worked out again.
    for (const ObjectRef& o : {photo, ObjectRef(trackingPoint_)}) {
        auto t = screenview::tweenTo(kSnapMs, {{Prop::X, d.x}, {Prop::Y, d.y}});
        // Makes the tween's x and y distances to move by instead of places to go to.
        t.delta = true;
        animate(o, std::move(t));
    }
}

void CameraScreenshot::quicklyUpdateRotate(const ObjectRef& photo, double finalAngle) {
    auto show = [this, photo] {
        setTextOf(angle_, formatNumber(touch::roundHalfUp(photo->rotation)) + kRingAbove);
    };
    show();
    for (int step = 1; step <= 4; ++step) later(step * kReadoutStepMs, show);
    // Writes the known final angle instead of reading the photo, so the read-out does not depend
    // on whether this timer or the end of the turn runs first.
    later(kSnapMs, [this, finalAngle] { setTextOf(angle_, formatNumber(finalAngle) + kRingAbove); });
}

// ---- module functions --------------------------------------------------------------------------

bool takePicture(const engine::TapEvent*) { return g_album ? g_album->takePicture() : true; }
bool prevPicture(const engine::TapEvent*) { return g_album ? g_album->prevPicture() : true; }
bool nextPicture(const engine::TapEvent*) { return g_album ? g_album->nextPicture() : true; }
bool trashPicture(const engine::TapEvent*) { return g_album ? g_album->trashPicture() : true; }
bool rotatePicture(const engine::TapEvent*) { return g_album ? g_album->rotatePicture() : false; }
// The functions from here on do nothing when there is no current album.
void loadScreenshotImageAfterCapture() {
    if (g_album) g_album->loadScreenshotImageAfterCapture();
}
void attachCameraImage() {
    if (g_album) g_album->attachCameraImage();
}
void updateTextviews() {
    if (g_album) g_album->updateTextviews();
}
void saveDataInternal() {
    if (g_album) g_album->saveDataInternal();
}
void updateCircleDims() {
    if (g_album) g_album->updateCircleDims();
}

}  // namespace camera

namespace screenview {

// The new album is not yet the current one; the module functions reach it once its init has run.
std::unique_ptr<CameraAlbum> newCameraScreenshot() { return std::make_unique<camera::CameraScreenshot>(); }

}  // namespace screenview
