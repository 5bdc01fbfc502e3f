// What the two eyepiece views share (113's binoculars, 212's crossbow scope): a clipping window centred
// on the screen, a picture inside it magnified five times, overlays magnified with it, and one-finger
// panning that keeps the picture's centre within bounds.
//
// Positions inside the window are window coordinates: layout units from the window's centre, which is
// also the aim point under the eyepiece.
#pragma once
#include <string>

#include "puzzles/puzzle_base.hpp"

namespace puzzles {

class ScopePuzzle : public PuzzleBase {
public:
    static constexpr double kZoom = 5;

    // The picture's centre must stay strictly between these (window coordinates).
    struct PanBounds {
        double left = 0, right = 0, top = 0, bottom = 0;
    };
    // For a layout W x H with fit factors sx, sy on a screen of content size CW x CH.
    static PanBounds panBounds(double W, double H, double sx, double sy, double CW, double CH);

protected:
    using PuzzleBase::PuzzleBase;

    // Makes the window in the puzzle group and the picture in it (id and group field `id`): the play
    // area magnified, its centre at the window point (CW/2, CH/2), fading in 150 ms after `init`.
    // `pan` is the module's touch handler, which calls pan().
    void buildScope(const std::string& picture, const std::string& id, screenview::TouchHandler pan);
    // The eyepiece above the window: centred on the screen, slightly larger than the window.
    void addEyepiece(const std::string& file, const std::string& id);

    // A play-area box taken as window coordinates and magnified with the picture about its centre as
    // it is now, then shifted by (dx, dy); its height loses half the box's.
    screenview::ContentRect magnified(screenview::Box box, double dx, double dy) const;
    // An overlay picture in the window, anchored at its top-left corner (id and group field `id`).
    engine::Ref<engine::Image> addOverlay(const std::string& file, const screenview::ContentRect& r,
                                          const std::string& id);

    // The touch handler's work: press, move within the bounds (each axis on its own), release.
    bool pan(const engine::TouchEvent& e);
    // The overlays follow the picture by (dx, dy).
    virtual void panned(double dx, double dy) = 0;

    const engine::Ref<engine::Container>& window() const { return window_; }
    engine::Point centre() const { return centre_; }
    // Moves the picture's centre to (x, y), alone.
    void placeCentre(double x, double y);
    // Brings the picture's centre within the bounds (onto a bound it has passed); returns the shift.
    engine::Point clampCentre();
    void leave() override;

private:
    PanBounds bounds() const;

    engine::Ref<engine::Container> window_;
    engine::ObjectRef picture_;
    engine::Point centre_{};
    engine::Point last_{};
};

}  // namespace puzzles
