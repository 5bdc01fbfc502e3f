// Location 75's puzzle: the red drawer under three rows of lights. Once the ornamental key has
// unlocked it, the drawer's handle is pulled down a slanted line and the drawer opens through 29
// frames; each band of frames lights one row (the clue of the colour buttons at 73), and the duct tape
// inside can be taken once the drawer is far enough open. Leaving keeps the handle's point in
// "drawerdrag" and the frame in "drawerpos" (which 76 and 78 show).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "puzzles/kept_point.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/facility_shared.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr Box kRowBoxes[] = {{0.39625, 1.71071, 0.23295, 3.24324},
                             {0.39625, 1.7016, 0.2812, 2.83019},
                             {0.39833, 1.68366, 0.33777, 2.48963}};
struct SheetSize {
    double width, height;
};
constexpr SheetSize kRowFrameSizes[] = {{181, 46}, {184, 44}, {188, 39}};
constexpr int kRowFrames = 10;  // 1 dark .. 10 fully lit
constexpr double kRowMs = 350;

constexpr Box kDrawerBox{0.31956, 1.34259, 0.4978, 1.04378};
constexpr int kDrawerFrames = 29;
constexpr Box kTapeBox{0.49479, 1.50078, 0.5, 1.4975};
constexpr int kTapeFrames = 15;
constexpr int kTapeShowsFrom = 15;  // the drawer frame that shows tape frame 1
constexpr int kTapeReachFrom = 22;  // the drawer frame from which the tape can be taken

// The handle's line, from closed to open, as play-area points.
constexpr double kStartX = 0.50483, kStartY = 0.54185;
constexpr double kEndX = 0.53103, kEndY = 0.92731;
constexpr double kDragGain = 1.1;  // the handle moves a little faster than the finger
constexpr double kHandleSide = 5;

// The drag area (play-area fractions, edges): from 0.28 to 1/1.35 across, its top stays at 0.5 and
// it grows downward with the drawer.
constexpr double kAreaLeft = 0.28, kAreaRight = 1 / 1.35, kAreaTop = 0.5;
constexpr double kAreaMinHeight = 1 / 1.4 - 0.5, kAreaMaxHeight = 1 / 1.05 - 0.5;

constexpr double kLeaveFadeMs = 400;

const screenview::Line kTakeTape{
    {"A roll of duct tape, always good to have on hand",
     "Un rouleau de ruban adhésif, toujours bon à avoir sous la main",
     "Рулон клейкой ленты, всегда полезно иметь под рукой",
     "Eine Rolle Panzerband, so etwas hat man immer gern zur Hand", "一卷胶带，随身带着总没错",
     "Un rollo de cinta americana, siempre viene bien tenerlo a mano",
     "Um rolo de fita adesiva, é sempre bom ter à mão",
     "Un rotolo di nastro adesivo, è sempre utile averlo a portata di mano",
     "ダクトテープだ。手元にあると何かと便利だ"},
    3000};

// The drawer and the tape are never played: their frame is set.
engine::SpriteSequence still(int frames) { return {"normal", 1, frames, {}, 1000, 1}; }

// The row a drawer frame lights (0 to 2), or none.
std::optional<int> rowOf(int frame) {
    for (int row = 0; row < 3; ++row) {
        if (screenview::kDrawerRowFrames[row].holds(frame)) return row;
    }
    return std::nullopt;
}

class Scene75Puzzle final : public PuzzleBase {
public:
    Scene75Puzzle() : PuzzleBase(75) {}
    void scene75RevealDragArea() override;

private:
    void build() override;
    void leave() override;
    bool scene75DragDrawer(const engine::TouchEvent& e);
    bool scene75TakeTape();

    void addRow(int row, const std::string& suffix);
    void listenToDrag();
    engine::Point onLine(engine::Point p) const;
    int frameAt(engine::Point p) const;
    void showFrame(int frame);
    void switchRows(int from, int to);
    engine::Ref<engine::Sprite> sprite(const std::string& id) const;

    engine::Point start_, end_;
    double length_ = 0;
    engine::Ref<engine::Rect> handle_, dragArea_;
    int frame_ = 1;
    bool dragging_ = false, listening_ = false;
    engine::Point lastFinger_;
};

engine::Ref<engine::Sprite> Scene75Puzzle::sprite(const std::string& id) const {
    return std::dynamic_pointer_cast<engine::Sprite>(screenview::objectById(group(), id));
}

void Scene75Puzzle::addRow(int row, const std::string& suffix) {
    const auto [w, h] = kRowFrameSizes[row];
    const std::string stem = "scene75_row" + std::to_string(row + 1) + "__sheet";
    const auto sheet = engine::newImageSheet(stem + suffix + ".png", w, h, kRowFrames);
    engine::SpriteSequence normal{"normal", 1, kRowFrames, {}, kRowMs, 1};
    engine::SpriteSequence backward{"backward", 1, kRowFrames, {}, kRowMs, 1};
    for (int f = kRowFrames; f >= 1; --f) backward.frames.push_back(f);
    screenview::attachSpriteFromConstraints(sheet, {normal, backward}, w, h, kRowBoxes[row], group(),
                                            "row" + std::to_string(row + 1) + "_anim");
}

void Scene75Puzzle::build() {
    const auto& g = group();
    dragging_ = listening_ = false;
    start_ = areaPoint(kStartX, kStartY);
    end_ = areaPoint(kEndX, kEndY);
    length_ = std::hypot(end_.x - start_.x, end_.y - start_.y);
    const bool tapeHere = screenview::stateIs("tape", "no");
    const std::string suffix = screenview::stateIs("cb", "on") ? "_cb" : "";

    screenview::attachImageToGroupID(g, "scene75.png", "scene75Base");
    for (int row = 0; row < 3; ++row) addRow(row, suffix);
    const auto drawerSheet = engine::newImageSheet("scene75_drawer__sheet.png", 309, 209, kDrawerFrames);
    screenview::attachSpriteFromConstraints(drawerSheet, {still(kDrawerFrames)}, 309, 209, kDrawerBox, g,
                                            "drawer_anim");
    if (tapeHere) {
        const auto tapeSheet = engine::newImageSheet("scene75_ducttape__sheet.png", 165, 101, kTapeFrames);
        screenview::attachSpriteFromConstraints(tapeSheet, {still(kTapeFrames)}, 165, 101, kTapeBox, g,
                                                "tape_anim");
    }
    dragArea_ = screenview::attachRectViewFromConstraints(
        {kAreaLeft, 1 / kAreaRight, kAreaTop, 1 / (kAreaTop + kAreaMinHeight)}, g, "drag_area");
    dragArea_->fill = {0, 0, 0, 0};
    dragArea_->alpha = 0;
    dragArea_->isHitTestable = true;
    if (!screenview::stateIs("drawer", "locked")) listenToDrag();

    // A kept point goes back where it was; one kept under another layout, or damaged, onto the line.
    engine::Point at = start_;
    if (const auto kept = keptPoint(screenview::state("drawerdrag")))
        at = placeOnSegment(*kept, start_, end_);
    handle_ = engine::newRect(g, at.x, at.y, kHandleSide, kHandleSide);
    handle_->x = at.x;
    handle_->y = at.y;
    handle_->fill = {0, 0, 0, 0};
    handle_->alpha = 0;

    frame_ = frameAt(at);
    showFrame(frame_);
    if (const auto row = rowOf(frame_)) {
        if (auto s = sprite("row" + std::to_string(*row + 1) + "_anim")) s->setFrame(kRowFrames);
    }
    if (tapeHere) screenview::attachButtonViewFromConstraints(kTapeBox, PUZZLE_HANDLER(scene75TakeTape), g);
}

void Scene75Puzzle::listenToDrag() {
    if (listening_ || !dragArea_) return;
    listening_ = true;
    dragArea_->onTouch(PUZZLE_HANDLER(scene75DragDrawer), "scene75DragDrawer");
}

void Scene75Puzzle::scene75RevealDragArea() {
    if (!leaving()) listenToDrag();
}

engine::Point Scene75Puzzle::onLine(engine::Point p) const { return footOnSegment(p, start_, end_); }

// 1 at the closed end, 29 at the open end, halves rounded up.
int Scene75Puzzle::frameAt(engine::Point p) const {
    const double d = std::hypot(end_.x - p.x, end_.y - p.y);
    const int f = 1 + static_cast<int>(std::floor((kDrawerFrames - 1) * (length_ - d) / length_ + 0.5));
    return std::clamp(f, 1, kDrawerFrames);
}

// The drawer's picture, the tape in it and the drag area's height for a frame.
void Scene75Puzzle::showFrame(int frame) {
    if (auto drawer = sprite("drawer_anim")) drawer->setFrame(frame);
    if (auto tape = sprite("tape_anim")) {
        if (frame < kTapeShowsFrom) {
            tape->alpha = 0;
        } else {
            tape->alpha = 1;
            tape->setFrame(frame - kTapeShowsFrom + 1);
        }
    }
    if (dragArea_) {
        const double share =
            kAreaMinHeight + (frame - 1) * (kAreaMaxHeight - kAreaMinHeight) / (kDrawerFrames - 1);
        dragArea_->height = share * (areaPoint(0, 1).y - areaPoint(0, 0).y);
    }
}

// Leaving a band darkens its row, entering one lights it; a band jumped over is left alone.
void Scene75Puzzle::switchRows(int from, int to) {
    const auto before = rowOf(from), after = rowOf(to);
    if (before == after) return;
    auto play = [this](std::optional<int> row, const char* sequence) {
        if (!row) return;
        if (auto s = sprite("row" + std::to_string(*row + 1) + "_anim")) {
            s->setSequence(sequence);
            s->play();
        }
    };
    play(before, "backward");
    play(after, "normal");
}

bool Scene75Puzzle::scene75DragDrawer(const engine::TouchEvent& e) {
    if (screenview::stateIs("drawer", "locked") || !handle_) return true;
    if (e.phase == engine::Phase::Began) {
        dragging_ = true;
        frame_ = frameAt({handle_->x, handle_->y});
        lastFinger_ = {e.x, e.y};
        takeFocus(e);
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        const engine::Point candidate{handle_->x + kDragGain * (e.x - lastFinger_.x),
                                      handle_->y + kDragGain * (e.y - lastFinger_.y)};
        const engine::Point p = onLine(candidate);
        handle_->x = p.x;
        handle_->y = p.y;
        const int frame = frameAt(p);
        if (frame != frame_) {
            showFrame(frame);
            switchRows(frame_, frame);
            frame_ = frame;
        }
        lastFinger_ = {e.x, e.y};
        return true;
    }
    dragging_ = false;
    releaseFocus(e);
    return true;
}

// Out of reach, or already taken: the tap goes on to the drawer's own hot spots beneath.
bool Scene75Puzzle::scene75TakeTape() {
    if (!screenview::stateIs("tape", "no") || frame_ < kTapeReachFrom) return false;
    playSound("PickUpBolts");
    screenview::removeById(group(), "tape_anim");
    screenview::takeItem("tape", "yes", kTakeTape.text, "tape_item", kTakeTape.ms);
    return true;
}

// Autosave is on again here, so the two writes are saved with the action that leaves. The frame kept is
// the one shown, and the point is kept inside that frame, so that the next visit, 76 and 78 all show
// the drawer as the player left it.
void Scene75Puzzle::leave() {
    dragging_ = false;
    for (const char* id : {"row1_anim", "row2_anim", "row3_anim"}) {
        if (auto o = screenview::objectById(group(), id))
            screenview::transition(o, screenview::tweenTo(kLeaveFadeMs, {{engine::Prop::Alpha, 0}}));
    }
    if (auto drawer = screenview::objectById(group(), "drawer_anim"))
        screenview::transition(drawer, screenview::tweenTo(kLeaveFadeMs, {{engine::Prop::Alpha, 0.5}}));
    const engine::Point at = handle_ ? engine::Point{handle_->x, handle_->y} : start_;
    const engine::Point kept = keptPointShowing(
        at, [this](engine::Point p) { return frameAt(placeOnSegment(p, start_, end_)) == frame_; });
    screenview::setState("drawerdrag", keptPointText(kept));
    screenview::setState("drawerpos", std::to_string(frame_));
}

}  // namespace

PuzzleRef newScene75Puzzle() { return std::make_shared<Scene75Puzzle>(); }

}  // namespace puzzles
