// Location 113's view: the far side of the collapsed bridge through the binoculars. The picture is
// panned by dragging; the car's number plate, a clue for the cabin cabinet, is an overlay that moves
// with it. Nothing is solved here; leaving keeps where the view was panned.
#include <cmath>
#include <optional>
#include <string>

#include "puzzles/scope_puzzle.hpp"

namespace puzzles {

namespace {

constexpr screenview::Box kPlateBox{0.58189, 1.61012, 0.58181, 1.59924};
// The plate's magnified size over 2.5, taken off its corner so it grows about the same place.
constexpr double kPlateShiftX = 2, kPlateShiftY = 1.8;
constexpr double kPlateFadeMs = 400;

constexpr const char* kPictureId = "scene113_base";
constexpr const char* kPlateId = "scene113_text";

class Scene113Puzzle final : public ScopePuzzle {
public:
    Scene113Puzzle() : ScopePuzzle(113) {}

private:
    void build() override;
    void leave() override;
    void panned(double dx, double dy) override;
    bool scene113Pan(const engine::TouchEvent& e) { return pan(e); }

    // The plate's corner, kept also when its picture is missing.
    engine::Point plate_{};
};

// A stored coordinate, or nullopt for "nil", unset, unreadable or further off than any screen reaches
// (brought back onto the bounds, such a view would push the plate off the picture for good).
std::optional<double> storedCoordinate(const std::string& key) {
    constexpr double kBeyondAnyScreen = 1e6;
    const double v = screenview::stateNumber(key, NAN);
    return std::abs(v) < kBeyondAnyScreen ? std::optional<double>(v) : std::nullopt;
}

void Scene113Puzzle::build() {
    buildScope("scene113.png", kPictureId, PUZZLE_HANDLER(scene113Pan));
    const auto box = screenview::playAreaRect(kPlateBox);
    const auto r = magnified(kPlateBox, -kPlateShiftX * box.width, -kPlateShiftY * box.height);
    plate_ = {r.x, r.y};
    addOverlay("scene113_text2.png", r, kPlateId);

    plate_.x = storedCoordinate("platex_posx").value_or(plate_.x);
    plate_.y = storedCoordinate("platex_posy").value_or(plate_.y);
    placeCentre(storedCoordinate("binoimg_posx").value_or(centre().x),
                storedCoordinate("binoimg_posy").value_or(centre().y));
    // A view kept on a screen of another size could lie past the bounds and never pan back; it is
    // brought onto them, and the plate keeps its place on the picture.
    const auto shift = clampCentre();
    plate_.x += shift.x;
    plate_.y += shift.y;
    if (auto plate = screenview::objectById(group(), kPlateId)) plate->x = plate_.x, plate->y = plate_.y;

    addEyepiece("scene113_binoeffect.png", "scene113_binos");
}

void Scene113Puzzle::panned(double dx, double dy) {
    plate_.x += dx;
    plate_.y += dy;
    if (auto plate = screenview::objectById(group(), kPlateId)) plate->x = plate_.x, plate->y = plate_.y;
}

// The four places are saved at the end of the action that leaves (with the move's write of "scene").
void Scene113Puzzle::leave() {
    ScopePuzzle::leave();
    batch([this] {
        screenview::setState("platex_posx", numberText(plate_.x));
        screenview::setState("platex_posy", numberText(plate_.y));
        screenview::setState("binoimg_posx", numberText(centre().x));
        screenview::setState("binoimg_posy", numberText(centre().y));
    });
    if (auto plate = screenview::objectById(group(), kPlateId)) {
        screenview::transition(plate, screenview::tweenTo(kPlateFadeMs, {{engine::Prop::Alpha, 0}}));
    }
}

}  // namespace

PuzzleRef newScene113Puzzle() { return std::make_shared<Scene113Puzzle>(); }

}  // namespace puzzles
