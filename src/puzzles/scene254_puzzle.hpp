// Location 254's magnet hatch, declared for the location that feeds its hooks and for what reads
// the bar's pose from outside (the location's tests).
#pragma once
#include <array>
#include <string>

#include "puzzles/puzzle_base.hpp"

namespace puzzles {

class Scene254Puzzle final : public PuzzleBase {
public:
    Scene254Puzzle() : PuzzleBase(254) {}

    // A dragged bar item's centre, image name and phase (0 while it moves, 1 at the release).
    void passArgument(double x, double y, const std::string& itemImage, int phase) override;
    // Whether the item selected in the bar is the magnet.
    void setIsGoodItemPressed(bool good) override { magnetHeld_ = good; }

    bool magnetHeld() const { return magnetHeld_; }
    double barAngle() const { return angle_; }  // degrees, positive downward
    bool gripped() const { return gripped_; }
    // The point where the magnet takes hold of the bar.
    engine::Point gripPoint() const { return grip_; }

private:
    void build() override;
    void leave() override;
    bool scene254Glass(const engine::TouchEvent& e);
    bool scene254OpenHatch();
    bool scene254LockLine();
    bool scene254Pipes();
    bool scene254TakeGear();

    void buildClosedView();
    void buildOpenView();
    void magnetStep(engine::Point p);
    void followMagnet(engine::Point p);
    void endGesture(bool failed);
    void turnBar(double theta);
    void fadeBar(size_t i, double alpha);  // bar picture i of the four, over the bars' fade time
    void stopBarFades();
    void shade();
    engine::Point arcPoint(double degrees) const;
    bool closed() const;

    engine::Point pivot_, grip_, last_;
    double radius_ = 0, holdSide_ = 0, grabSide_ = 0;
    double angle_ = 40;
    bool gripped_ = false, grabReached_ = false, moved_ = false, swiped_ = false, latched_ = false;
    double netLift_ = 0;
    int failedSwipes_ = 0;
    bool magnetHeld_ = false;
    engine::ObjectRef hold_, grab_;
    std::array<engine::TweenId, 4> barFades_{};
};

}  // namespace puzzles
