// The eyepiece views' window, magnified picture and panning.
#include "puzzles/scope_puzzle.hpp"

#include <algorithm>

namespace puzzles {

namespace {

// Shows a magnified picture through a clipping window and pans it with one finger. buildScope
// makes the window and the picture, and has to run before addOverlay, which hangs its image in
// that window. Touches come through the handler given to buildScope into pan, which turns finger
// travel into a shift, drops what panBounds forbids, moves the picture with placeCentre and then
// lets panned move the overlays. Panning, clamping and magnified all read centre_, so later moves
// go through placeCentre to keep it and the picture together.
constexpr double kPictureDelayMs = 150, kPictureFadeMs = 200;
constexpr double kEyepieceOversize = 1.03;

// A window one unit inside the play area's squared fit on each side.
double windowWidth(double W, double sx) { return sx * sx * W - 2; }
double windowHeight(double H, double sy) { return sy * sy * H - 2; }

}  // namespace

ScopePuzzle::PanBounds ScopePuzzle::panBounds(double W, double H, double sx, double sy, double CW,
                                              double CH) {
    const double aspect = std::max(W / H, H / W);
    // Below 1 only when the layout is longer than the default shape, in either orientation; it
    // then pulls in the right bound alone.
    const double f = aspect > screenview::kDefaultAspect ? screenview::kDefaultAspect / aspect : 1;
    const double ww = windowWidth(W, sx), wh = windowHeight(H, sy);
    // With H = CH = 600 and sy = 1 the window is 598 high, so top = -1500 + 600 - 149.5 = -1049.5
    // and bottom = 1500 - 598 = 902.
    return {-(kZoom / 2) * CW * sx * sx + CW - ww / 4, (kZoom / 2) * CW * f - ww,
            -(kZoom / 2) * CH * sy * sy + CH - wh / 4, (kZoom / 2) * CH - wh};
}

ScopePuzzle::PanBounds ScopePuzzle::bounds() const {
    const auto& a = args();
    const auto& stage = engine::stage();
    return panBounds(a.W, a.H, a.sx, a.sy, stage.contentWidth(), stage.contentHeight());
}

void ScopePuzzle::buildScope(const std::string& picture, const std::string& id,
                             screenview::TouchHandler pan) {
    const auto& a = args();
    const double CW = engine::stage().contentWidth(), CH = engine::stage().contentHeight();
    window_ = engine::newContainer(group(), windowWidth(a.W, a.sx), windowHeight(a.H, a.sy));
    window_->x = CW / 2;
    window_->y = CH / 2;
    centre_ = {CW / 2, CH / 2};
    last_ = {};

    picture_ = screenview::attachImgViewFromCenterWidthHeight(picture, centre_.x, centre_.y,
                                                              kZoom * (2 * a.sx - 1) * a.W,
                                                              kZoom * (2 * a.sy - 1) * a.H, window_, id);
    if (!picture_) return;
    picture_->id = id;
    // The picture's parent is window_, so it is entered in the puzzle group's fields separately.
    group()->fields.set(id, picture_);
    picture_->alpha = 0;
    auto fadeIn = screenview::tweenTo(kPictureFadeMs, {{engine::Prop::Alpha, 1}});
    fadeIn.delay = kPictureDelayMs;
    screenview::transition(picture_, std::move(fadeIn));
    // pan is copied into the closure, not moved, because pan.name() is read in the same call.
    picture_->onTouch([pan](const engine::TouchEvent& e) { return pan(e); }, pan.name());
}

// Hangs in the puzzle group, since the window would clip the rim that reaches past its edge.
void ScopePuzzle::addEyepiece(const std::string& file, const std::string& id) {
    const auto& a = args();
    const double CW = engine::stage().contentWidth(), CH = engine::stage().contentHeight();
    auto img = screenview::attachImgViewFromCenterWidthHeight(
        file, CW / 2, CH / 2, kEyepieceOversize * a.sx * a.sx * a.W, kEyepieceOversize * a.sy * a.sy * a.H,
        group(), id);
    if (img) img->id = id;
}

screenview::ContentRect ScopePuzzle::magnified(screenview::Box box, double dx, double dy) const {
    const auto r = screenview::playAreaRect(box);
    // With centre_.x = 500, a box at x = 600 and 40 wide lands at 600 + 5 * 100 = 1100, 200 wide,
    // before dx; a height of 40 becomes 200 - 20 = 180.
    return {r.x + kZoom * (r.x - centre_.x) + dx, r.y + kZoom * (r.y - centre_.y) + dy, kZoom * r.width,
            kZoom * r.height - r.height / 2};
}

engine::Ref<engine::Image> ScopePuzzle::addOverlay(const std::string& file, const screenview::ContentRect& r,
                                                   const std::string& id) {
    auto img = engine::newImageRect(window_, file, r.width, r.height);
    if (!img) return nullptr;
    img->anchorX = img->anchorY = 0;
    img->x = r.x;
    img->y = r.y;
    img->id = id;
    group()->fields.set(id, img);
    return img;
}

void ScopePuzzle::placeCentre(double x, double y) {
    centre_ = {x, y};
    if (picture_) picture_->x = x, picture_->y = y;
}

engine::Point ScopePuzzle::clampCentre() {
    const PanBounds b = bounds();
    const engine::Point before = centre_;
    double x = centre_.x, y = centre_.y;
    // An axis whose bounds have crossed is left alone, as std::clamp is undefined when the low end
    // exceeds the high one.
    if (b.left <= b.right) x = std::clamp(x, b.left, b.right);
    if (b.top <= b.bottom) y = std::clamp(y, b.top, b.bottom);
    placeCentre(x, y);
    return {x - before.x, y - before.y};
}

bool ScopePuzzle::pan(const engine::TouchEvent& e) {
    if (puzzle_transitioning) return true;
    if (e.phase == engine::Phase::Began) {
        takeFocus(e, true);
        has_begun = true;
        last_ = {e.x, e.y};
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!has_begun) return true;
        const PanBounds b = bounds();
        double dx = e.x - last_.x, dy = e.y - last_.y;
        // A displacement that would carry the centre to a bound is dropped, and with it that part of
        // the finger's way.
        if (centre_.x + dx <= b.left || centre_.x + dx >= b.right) dx = 0;
        if (centre_.y + dy <= b.top || centre_.y + dy >= b.bottom) dy = 0;
        // Moves on even when a shift was dropped: with bottom 902 and the centre at 890, a step of
        // 15 is lost, and 5 back gives 885.
        last_ = {e.x, e.y};
        if (dx == 0 && dy == 0) return true;
        placeCentre(centre_.x + dx, centre_.y + dy);
        // Runs after placeCentre, so centre() already gives the new position.
        panned(dx, dy);
        return true;
    }
    releaseFocus(e, true);
    has_begun = false;
    return true;
}

// A drag cut short by leaving ends with it.
void ScopePuzzle::leave() { has_begun = false; }

}  // namespace puzzles
