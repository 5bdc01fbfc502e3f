// Location 139's puzzle: the spring-loaded wall lever that raises the sliding door down the tunnel.
// Let go, the lever springs back and the door drops shut again; the ladder, dropped onto the lever,
// props it half-way, so that the raised door stays up and counts as open. Location 140 reads the door's
// fall from this instance while 139's teardown still holds it.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_controller.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kFrames = 26;        // both sheets: lever 1 bottom .. 26 top, door 1 shut .. 26 up
constexpr int kLeverTop = 25;      // from this lever frame up the door is sent up
constexpr int kLeverBottom = 2;    // at this frame or below the door is sent down
constexpr int kLeverPropped = 14;  // where the ladder holds the lever
constexpr int kDoorOpenFrom = 25;  // a door this high, propped, counts as open

constexpr Box kDoorBox{0.48091, 1.90728, 0.40284, 1.96364};
constexpr Box kLeverBox{0.1157, 2.84835, 0.34547, 1};
constexpr Box kLightBox{0.45297, 1.24586, 0, 3.89809};
constexpr Box kLadderBox{0, 3.08517, 0.36378, 1};

constexpr double kCentreA = 0.12958, kCentreB = 0.56444;
constexpr double kRadius = 0.22;                             // of the board unit
constexpr double kHandleWidth = 0.18, kHandleHeight = 0.12;  // of the board unit
constexpr double kTopAngle = -35, kBottomAngle = 28, kProppedBottomAngle = -6;
constexpr double kPi = 3.141592;

constexpr double kSpringStepMs = 25;
constexpr double kDoorStepMs = 30;

// The lever frame of the handle's angle.
int leverFrameOf(double degrees) {
    return std::max(1, static_cast<int>(std::floor(25 - (degrees + 32) * 25 / 60)));
}
// The handle's angle for a lever frame (not the exact inverse of the above).
double angleOfLeverFrame(int frame) { return kTopAngle + (kFrames - frame) * 63.0 / 25; }

class Scene139Puzzle final : public PuzzleBase {
public:
    Scene139Puzzle() : PuzzleBase(139) {}
    void attachLadder() override;
    DoorFall isDoorFalling() const override;

private:
    void build() override;
    void leave() override;

    bool scene139DragLever(const engine::TouchEvent& e);

    engine::Point pointAt(double degrees) const;
    double angleOf(engine::Point p) const;
    double clampToRange(double degrees) const;
    void placeHandle(engine::Point p);
    void showLever(int frame);
    void showDoor(int frame);

    void springBack(int frame);
    void doorRule();
    void rise();
    void fall();

    engine::Point centre_{};
    double radius_ = 0;
    int leverFrame_ = kLeverBottom;
    engine::TimerId springTimer_ = 0;
    bool dragging_ = false;
    engine::Point last_{};
    bool ladder_ = false;
    int doorFrame_ = 1;
    bool doorUp_ = false;
    bool falling_ = false;
    engine::TimerId doorTimer_ = 0;
};

void Scene139Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene139.png");
    const auto doorSheet = engine::newImageSheet("scene139_doorsheet__sheet.png", 39, 60, kFrames);
    screenview::attachSpriteFromConstraints(doorSheet, {{"frames", 1, kFrames, {}, 1000, 1}}, 39, 60,
                                            kDoorBox, g, "scene139_door_anim");
    const auto leverSheet = engine::newImageSheet("scene139_leversheet__sheet.png", 183, 318, kFrames);
    screenview::attachSpriteFromConstraints(leverSheet, {{"frames", 1, kFrames, {}, 1000, 1}}, 183, 318,
                                            kLeverBox, g, "scene139_lever_anim");
    screenview::attachImgViewFromConstraints("scene139_light.png", kLightBox, g, "scene139_light");
    screenview::flickerLights(g, "scene139_light", 0.01, 0.75);
    centre_ = areaPoint(kCentreA, kCentreB);
    radius_ = kRadius * boardUnit();
    if (auto ladder =
            screenview::attachImgViewFromConstraints("scene139_ladder.png", kLadderBox, g, "scene139_ladder"))
        ladder->alpha = 0;

    auto handle = screenview::attachRectViewFromCenterWidthHeight(
        0, 0, kHandleWidth * boardUnit(), kHandleHeight * boardUnit(), g, "drag_rect");
    const screenview::TouchHandler drag = PUZZLE_HANDLER_ALWAYS(scene139DragLever);  // solved or not
    handle->onTouch([drag](const engine::TouchEvent& e) { return drag(e); }, drag.name());
    ladder_ = screenview::stateIs("sewer_ladder", "placed");
    if (ladder_) {
        placeHandle(pointAt(angleOfLeverFrame(kLeverPropped)));
        leverFrame_ = kLeverPropped;
        if (auto ladder = screenview::objectById(g, "scene139_ladder")) ladder->alpha = 1;
    } else {
        placeHandle(pointAt(angleOfLeverFrame(1)));
        leverFrame_ = kLeverBottom;
    }
    showLever(leverFrame_);
    doorUp_ = screenview::stateIs("sewer_slidedoor", "open");
    doorFrame_ = doorUp_ ? kFrames : 1;
    showDoor(doorFrame_);
    dragging_ = falling_ = false;
    springTimer_ = doorTimer_ = 0;
}

// The door and the lever stay as they are, for 140 to read.
void Scene139Puzzle::leave() {
    cancel(doorTimer_);
    cancel(springTimer_);
}

// ---- geometry ----------------------------------------------------------------------------------

engine::Point Scene139Puzzle::pointAt(double degrees) const {
    const double a = degrees * kPi / 180;
    return {centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a)};
}

double Scene139Puzzle::angleOf(engine::Point p) const {
    return std::atan2(p.y - centre_.y, p.x - centre_.x) * 180 / kPi;
}

// Outside the handle's range the nearer end in angle; the ladder shortens the range at the bottom.
double Scene139Puzzle::clampToRange(double degrees) const {
    const double bottom = ladder_ ? kProppedBottomAngle : kBottomAngle;
    if (degrees >= kTopAngle && degrees <= bottom) return degrees;
    const double toTop = std::abs(std::remainder(degrees - kTopAngle, 360.0));
    const double toBottom = std::abs(std::remainder(degrees - bottom, 360.0));
    return toTop <= toBottom ? kTopAngle : bottom;
}

void Scene139Puzzle::placeHandle(engine::Point p) {
    if (auto handle = screenview::objectById(group(), "drag_rect")) {
        handle->x = p.x;
        handle->y = p.y;
    }
}

void Scene139Puzzle::showLever(int frame) {
    if (auto lever =
            std::dynamic_pointer_cast<engine::Sprite>(screenview::objectById(group(), "scene139_lever_anim")))
        lever->setFrame(frame);
}

void Scene139Puzzle::showDoor(int frame) {
    if (auto door =
            std::dynamic_pointer_cast<engine::Sprite>(screenview::objectById(group(), "scene139_door_anim")))
        door->setFrame(frame);
}

// ---- the lever -----------------------------------------------------------------------------------

bool Scene139Puzzle::scene139DragLever(const engine::TouchEvent& e) {
    auto handle = screenview::objectById(group(), "drag_rect");
    if (!handle) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            dragging_ = true;
            last_ = {e.x, e.y};
            takeFocus(e, true);
            cancel(springTimer_);
            break;
        case engine::Phase::Moved: {
            if (!dragging_) break;
            const engine::Point moved{handle->x + e.x - last_.x, handle->y + e.y - last_.y};
            const double a = clampToRange(angleOf(moved));
            placeHandle(pointAt(a));
            leverFrame_ = leverFrameOf(a);
            showLever(leverFrame_);
            last_ = {e.x, e.y};
            doorRule();
            break;
        }
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            dragging_ = false;
            springBack(leverFrame_);
            releaseFocus(e, true);
            break;
    }
    return true;
}

void Scene139Puzzle::springBack(int frame) {
    springTimer_ = 0;
    if ((ladder_ && frame < kLeverPropped) || frame == 1) return;
    if (frame == kLeverBottom && args().sounds) args().sounds->playSoundDiscreteChannel("MetalLevel1");
    leverFrame_ = frame;
    doorRule();
    placeHandle(pointAt(angleOfLeverFrame(frame)));
    showLever(frame);
    springTimer_ = after(kSpringStepMs, [this, frame] { springBack(frame - 1); });
}

void Scene139Puzzle::attachLadder() {
    if (!falling_ && doorFrame_ >= kDoorOpenFrom) writeSolvedKey();
    placeHandle(pointAt(angleOfLeverFrame(kLeverPropped)));
    leverFrame_ = kLeverPropped;
    showLever(kLeverPropped);
    if (auto ladder = screenview::objectById(group(), "scene139_ladder")) ladder->alpha = 1;
    ladder_ = true;
}

// ---- the door ------------------------------------------------------------------------------------

void Scene139Puzzle::doorRule() {
    if (leverFrame_ >= kLeverTop) {
        if (screenview::stateIs("sewer_tried_lever", "no")) screenview::setState("sewer_tried_lever", "yes");
        if (doorUp_) return;
        doorUp_ = true;
        cancel(doorTimer_);
        falling_ = false;
        if (ladder_) writeSolvedKey();
        playSound("MetalLevel2");
        rise();
    } else if (leverFrame_ <= kLeverBottom && doorUp_) {
        cancel(doorTimer_);
        doorUp_ = false;
        fall();  // silent: the lever's own sound at the bottom marks it
    }
}

void Scene139Puzzle::rise() {
    doorTimer_ = 0;
    showDoor(doorFrame_);
    // A ladder dropped while the door was still low props it once the door gets this high.
    if (ladder_ && !falling_ && doorFrame_ >= kDoorOpenFrom && !isSolved()) writeSolvedKey();
    if (doorFrame_ == kFrames) return;
    ++doorFrame_;
    doorTimer_ = after(kDoorStepMs, [this] { rise(); });
}

void Scene139Puzzle::fall() {
    doorTimer_ = 0;
    showDoor(doorFrame_);
    falling_ = true;
    if (doorFrame_ == 1) {
        falling_ = false;
        return;
    }
    --doorFrame_;
    doorTimer_ = after(kDoorStepMs, [this] { fall(); });
}

DoorFall Scene139Puzzle::isDoorFalling() const {
    if (falling_) return {true, doorFrame_};
    if (doorUp_ && !screenview::stateIs("sewer_ladder", "placed")) return {true, kFrames};  // about to fall
    return {false, doorFrame_};
}

}  // namespace

PuzzleRef newScene139Puzzle() { return std::make_shared<Scene139Puzzle>(); }

}  // namespace puzzles
