// Location 192's puzzle: the gondola winch. Once its crank is placed, turning the crank moves an
// invisible marker between two limits; leaving turns the marker's place into the gondola's position
// "1" to "4" ("gondala_pos"), which locations 190 and 191 show. Clockwise brings the gondola over.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "puzzles/crank.hpp"
#include "puzzles/puzzle_base.hpp"

namespace puzzles {

namespace {

using screenview::objectById;

// The layout's own inset of the crank and marker sizes.
constexpr double kInset = 0.9998000099990001;

constexpr double kCrankU = 0.505806, kCrankV = 0.500934;  // the crank centre, a play-area point
constexpr double kCrankWidth = 0.75;                      // of Wc
constexpr double kCrankAspect = 0.141321;                 // height over width
constexpr double kZoneLength = 0.5, kZoneHeight = 0.7;    // of the crank pictures' size

constexpr double kMarkerX = 0.27033, kTopLimit = 0.54456, kBottomLimit = 0.7642;
constexpr double kMarkerWidth = 0.045;        // of Wc
constexpr double kStartShare = 0.35;          // of the travel, below the top limit
constexpr double kTravelPerDegree = 0.00012;  // of Hc

constexpr double kJumpDegrees = 45;    // a finger jump the crank does not follow
constexpr double kClickDegrees = 40;   // of turning per "MetalClicks"
constexpr double kLeastDelta = 0.001;  // degrees

// Marker thresholds over the travel, nearest the player's side first.
struct Stop {
    double share;
    const char* position;
};
constexpr Stop kStops[] = {{0.95, "4"}, {0.65, "3"}, {0.3, "2"}};

// The crank's layers, bottom to top: the base, then the shading for 0, 90 ccw, 180 and 270 ccw.
constexpr const char* kBaseId = "scene192_winch_base";
constexpr const char* kZoneId = "scene192_winch_rect";
struct Layer {
    const char* file;
    const char* id;
};
constexpr Layer kCrank[] = {
    {"scene192_crank_base.png", kBaseId},         {"scene192_crank0.png", "scene192_winch1"},
    {"scene192_crank90.png", "scene192_winch2"},  {"scene192_crank180.png", "scene192_winch3"},
    {"scene192_crank270.png", "scene192_winch4"},
};

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

class Scene192Puzzle final : public PuzzleBase {
public:
    Scene192Puzzle() : PuzzleBase(192) {}
    void scene192PlaceCrank() override;

private:
    void build() override;
    void leave() override;
    bool scene192Crank(const engine::TouchEvent& e);

    void addCrank();
    void turnTo(double rotation);
    void shade();
    bool moveMarker(double delta);
    double fingerAngle(const engine::TouchEvent& e) const;
    std::string position() const;

    engine::Point centre_{};
    engine::Ref<engine::Rect> zone_, marker_;
    double Wc_ = 0, Hc_ = 0, top_ = 0, bottom_ = 0, travel_ = 0;
    bool placed_ = false, dragging_ = false;
    double grabOffset_ = 0, prevRotation_ = 0, turned_ = 0;
};

void Scene192Puzzle::build() {
    const auto& g = group();
    const auto& a = args();
    Wc_ = kInset * (2 * a.sx - 1) * a.W;
    Hc_ = kInset * (2 * a.sy - 1) * a.H;
    top_ = areaPoint(0, kTopLimit).y;
    bottom_ = areaPoint(0, kBottomLimit).y;
    travel_ = bottom_ - top_;
    centre_ = areaPoint(kCrankU, kCrankV);
    dragging_ = false;
    grabOffset_ = prevRotation_ = turned_ = 0;

    screenview::attachImageToGroupID(g, "scene192.png", "base");
    addCrank();
    placed_ = screenview::stateIs("crank", "placed");
    if (!placed_) {
        for (const auto& layer : kCrank) {
            if (auto o = objectById(g, layer.id)) o->alpha = 0;
        }
    }

    // The handle half of the crank: its left edge on the crank centre, so it turns about it.
    const double crankWidth = kCrankWidth * Wc_, crankHeight = kCrankAspect * crankWidth;
    zone_ = engine::newRect(g, centre_.x, centre_.y, kZoneLength * crankWidth, kZoneHeight * crankHeight);
    zone_->id = kZoneId;
    zone_->anchorX = 0;
    zone_->alpha = 0;
    zone_->isHitTestable = true;
    g->fields.set(kZoneId, zone_);
    turnTo(storedRotation(screenview::stateNumber("gondala_rot", 0)));
    const screenview::TouchHandler crank = PUZZLE_HANDLER(scene192Crank);
    zone_->onTouch([crank](const engine::TouchEvent& e) { return crank(e); }, crank.name());

    // A place kept from a screen of another size is brought within the limits, so that the crank
    // neither sticks at a limit it is already past nor leaves the gondola beyond its stops.
    const double y =
        std::clamp(screenview::stateNumber("gondala_abspos", top_ + kStartShare * travel_), top_, bottom_);
    const double markerWidth = kMarkerWidth * Wc_;
    marker_ = engine::newRect(g, areaPoint(kMarkerX, 0).x, y, markerWidth, markerWidth / 0.888);
    marker_->id = "dial";
    marker_->alpha = 0;
    g->fields.set("dial", marker_);

    addMarginBars(addSecondGroup(a.locationLayer));
}

void Scene192Puzzle::addCrank() {
    const double width = kCrankWidth * Wc_, height = kCrankAspect * width;
    for (const auto& layer : kCrank) {
        auto img = screenview::attachImgViewFromCenterWidthHeight(layer.file, centre_.x, centre_.y, width,
                                                                  height, group(), layer.id);
        if (img) img->id = layer.id;
    }
}

void Scene192Puzzle::scene192PlaceCrank() {
    placed_ = true;
    if (auto base = objectById(group(), kBaseId)) base->alpha = 1;
    shade();
}

// The zone and the five pictures always carry one rotation.
void Scene192Puzzle::turnTo(double rotation) {
    zone_->rotation = rotation;
    for (const auto& layer : kCrank) {
        if (auto o = objectById(group(), layer.id)) o->rotation = rotation;
    }
    shade();
}

void Scene192Puzzle::shade() {
    const auto alphas = crankShading(zone_->rotation);
    for (int k = 1; k <= 4; ++k) {
        if (auto o = objectById(group(), kCrank[k].id)) o->alpha = placed_ ? alphas[k - 1] : 0;
    }
}

double Scene192Puzzle::fingerAngle(const engine::TouchEvent& e) const {
    const auto c = group()->localToContent(centre_);
    return degrees(std::atan2(e.y - c.y, e.x - c.x));
}

// Positive delta is counter-clockwise and raises the marker; each limit holds it and stops the crank.
bool Scene192Puzzle::moveMarker(double delta) {
    const double y = marker_->y - kTravelPerDegree * delta * Hc_;
    if (y <= top_) {
        marker_->y = top_;
        return false;
    }
    if (y >= bottom_) {
        marker_->y = bottom_;
        return false;
    }
    if (std::abs(delta) < kLeastDelta) return false;
    marker_->y = y;
    return true;
}

bool Scene192Puzzle::scene192Crank(const engine::TouchEvent& e) {
    if (!placed_) return true;
    if (e.phase == engine::Phase::Began) {
        takeFocus(e, true);
        dragging_ = true;
        grabOffset_ = fingerAngle(e) - zone_->rotation;
        prevRotation_ = zone_->rotation;
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        const double r = fingerAngle(e) - grabOffset_;
        const auto delta = crankTurn(prevRotation_, r, kJumpDegrees);
        if (!delta || !moveMarker(*delta)) return true;
        // Counted by the turn itself, so that the finger crossing the angle's seam adds no click.
        turned_ += std::abs(*delta);
        turnTo(r);
        if (turned_ >= kClickDegrees) {
            turned_ = 0;
            playSound("MetalClicks");
        }
        prevRotation_ = r;
        return true;
    }
    releaseFocus(e, true);
    dragging_ = false;
    turned_ = prevRotation_ = grabOffset_ = 0;
    return true;
}

std::string Scene192Puzzle::position() const {
    for (const Stop& s : kStops) {
        if (marker_->y > top_ + s.share * travel_) return s.position;
    }
    return "1";
}

// Saved with the action that leaves; they are written also when the crank was never placed.
void Scene192Puzzle::leave() {
    dragging_ = false;
    screenview::setState("gondala_abspos", numberText(marker_->y));
    screenview::setState("gondala_rot", numberText(std::floor(zone_->rotation)));
    screenview::setState("gondala_pos", position());
}

}  // namespace

PuzzleRef newScene192Puzzle() { return std::make_shared<Scene192Puzzle>(); }

}  // namespace puzzles
