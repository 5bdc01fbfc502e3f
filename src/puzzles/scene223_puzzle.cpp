// Location 223's puzzle: the garage door controller, seven levers each dragged up or down and let go
// on the nearest of five notches. With every lever on its mark the garage door opens and a dark blue
// tint comes over the panel; the player stays and leaves with the back button.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kLevers = 7;
constexpr int kNotches = 5;
constexpr Box kField{0.16461, 1.19557, 0.40924, 1.19333};
constexpr int kTargets[kLevers] = {2, 5, 3, 1, 3, 4, 2};
// The levers widen to the right.
constexpr double kWidthFactors[kLevers] = {110.0 / 115, 111.0 / 115, 111.0 / 115, 1.0,
                                           119.0 / 115, 122.0 / 115, 126.0 / 115};
constexpr double kPictureWidth = 0.18;   // of the field's width
constexpr double kPictureHeight = 0.22;  // lever units
constexpr double kLimitInset = 0.156;    // lever units: just under one notch step
constexpr double kSettleMs = 200;
constexpr double kTintMs = 5000;
constexpr engine::Color kTint{0.0525, 0.1575, 0.27125, 0.2};
const std::vector<std::string> kNotchTexts = {"1", "2", "3", "4", "5"};

const screenview::Line kKeepItOpen{
    {"Best to keep the garage door open for now", "Mieux vaut laisser la porte du garage ouverte pour l'instant",
     "Пока лучше оставить дверь гаража открытой", "Das Garagentor lasse ich besser erst einmal offen",
     "现在最好让车库门开着", "Mejor dejar la puerta del garaje abierta por ahora",
     "Melhor deixar a porta da garagem aberta por enquanto",
     "Meglio lasciare aperta la porta del garage per ora", "今はガレージの扉を開けたままにしておこう"},
    4200};

std::string leverKey(int k) { return "garagelever_" + std::to_string(k); }
std::string pictureId(int k) { return leverKey(k) + "_img"; }

class Scene223Puzzle final : public PuzzleBase {
public:
    Scene223Puzzle() : PuzzleBase(223) {}
    void autoComplete() override { scene223AutoComplete(); }
    void scene223AutoComplete();

private:
    void build() override;
    void drawLever(int k);
    double notchY(int p) const { return field_.y + (p - 1) * field_.height / (kNotches - 1); }
    double leverX(int k) const { return field_.x + (k - 1) * field_.width / (kLevers - 1); }
    double pictureWidth(int k) const { return kPictureWidth * field_.width * kWidthFactors[k - 1]; }
    double upperLimit(int k) const { return field_.y + (k <= 2 ? kLimitInset * unit_ : 0); }
    double lowerLimit(int k) const { return field_.y + field_.height - (k >= 5 ? kLimitInset * unit_ : 0); }
    // The picture's centre at y, the zone above it; animated over ms when given.
    void placeLever(int k, double y, double ms = 0);
    void settle(int k);
    bool onTarget() const;
    void openDoor();
    engine::ObjectRef addTint();
    bool scene223MoveLever(const engine::TouchEvent& e);

    screenview::ContentRect field_;
    double unit_ = 0;
    std::array<double, kLevers> leverY_{};  // each picture's centre, where it rests or is held
    bool dragging_ = false;
    double referenceY_ = 0;
};

void Scene223Puzzle::build() {
    field_ = screenview::playAreaRect(kField);
    unit_ = (1 / kField.B - kField.t) * args().W * (2 * args().sx - 1);
    dragging_ = false;
    screenview::attachImageToGroupID(group(), "scene223.png", "scene223_base");
    for (int k = kLevers; k >= 1; --k) drawLever(k);
    if (isSolved()) addTint();
}

// Over the whole play area and a little past its edges, on top of everything.
engine::ObjectRef Scene223Puzzle::addTint() {
    auto tint = screenview::attachRectViewFromConstraints({-0.01, 1 / 1.0101, -0.01, 1 / 1.0101}, group(),
                                                          "blue_rect_tint");
    tint->fill = kTint;
    return tint;
}

void Scene223Puzzle::drawLever(int k) {
    const double w = pictureWidth(k), h = kPictureHeight * unit_;
    const double y = notchY(std::stoi(storedOneOf(leverKey(k), kNotchTexts)));
    screenview::attachImgViewFromCenterWidthHeight("scene223_dial" + std::to_string(k) + ".png", leverX(k), y, w,
                                                   h, group(), pictureId(k));
    auto zone = screenview::attachRectViewFromCenterWidthHeight(leverX(k), y, 0.9 * w, 0.75 * h, group(),
                                                                leverKey(k));
    const screenview::TouchHandler handler = PUZZLE_HANDLER_ALWAYS(scene223MoveLever);
    zone->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    placeLever(k, y);
}

void Scene223Puzzle::placeLever(int k, double y, double ms) {
    leverY_[k - 1] = y;
    const double h = kPictureHeight * unit_;
    const double zoneX = leverX(k) + (k == kLevers ? 0.07 * pictureWidth(k) : 0);
    const auto put = [ms](const engine::ObjectRef& o, double x, double to) {
        if (!o) return;
        engine::scheduler().cancelTweensOf(o.get());
        o->x = x;
        if (ms > 0) {
            screenview::transition(o, screenview::tweenTo(ms, {{engine::Prop::Y, to}}));
        } else {
            o->y = to;
        }
    };
    put(screenview::objectById(group(), pictureId(k)), leverX(k), y);
    put(screenview::objectById(group(), leverKey(k)), zoneX, y - 0.3 * h);
}

bool Scene223Puzzle::scene223MoveLever(const engine::TouchEvent& e) {
    if (isSolved()) {
        screenview::animateMainLabel(kKeepItOpen);
        return true;
    }
    const auto parts = screenview::splitString(e.target ? e.target->id : "", "_");
    const int k = parts.size() == 2 ? std::atoi(parts[1].c_str()) : 0;
    if (k < 1 || k > kLevers) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            takeFocus(e, true);
            dragging_ = true;
            referenceY_ = e.y;
            playSound("TurnPuzzleElement3Instant");
            placeLever(k, leverY_[k - 1]);  // a settle still gliding ends where it was going
            break;
        case engine::Phase::Moved: {
            if (!dragging_) break;
            const double candidate = leverY_[k - 1] + e.y - referenceY_;
            if (candidate < upperLimit(k)) {
                placeLever(k, upperLimit(k));
            } else if (candidate > lowerLimit(k)) {
                placeLever(k, lowerLimit(k));
            } else {
                placeLever(k, candidate);
                referenceY_ = e.y;
            }
            break;
        }
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            dragging_ = false;
            playSound("TurnPuzzleElement2Instant");
            settle(k);
            if (onTarget()) openDoor();
            releaseFocus(e, true);
            break;
    }
    return true;
}

// The nearest notch, the upper one on a tie.
void Scene223Puzzle::settle(int k) {
    int best = 1;
    for (int p = 2; p <= kNotches; ++p) {
        // A hair of slack, so that a finger let go halfway still counts as a tie.
        if (std::abs(notchY(p) - leverY_[k - 1]) < std::abs(notchY(best) - leverY_[k - 1]) - 1e-9) best = p;
    }
    screenview::setState(leverKey(k), std::to_string(best));
    placeLever(k, notchY(best), kSettleMs);
}

bool Scene223Puzzle::onTarget() const {
    for (int k = 1; k <= kLevers; ++k) {
        if (!screenview::stateIs(leverKey(k), std::to_string(kTargets[k - 1]))) return false;
    }
    return true;
}

void Scene223Puzzle::openDoor() {
    playSound("GarageOpen");
    solve();
    const auto tint = addTint();
    tint->alpha = 0;
    screenview::transition(tint, screenview::tweenTo(kTintMs, {{engine::Prop::Alpha, 1}}));
}

void Scene223Puzzle::scene223AutoComplete() {
    if (isSolved() || leaving()) return;
    batch([] {
        for (int k = 1; k <= kLevers; ++k) screenview::setState(leverKey(k), std::to_string(kTargets[k - 1]));
    });
    dragging_ = false;
    for (int k = kLevers; k >= 1; --k) placeLever(k, notchY(kTargets[k - 1]));
    openDoor();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene223Puzzle() { return std::make_shared<Scene223Puzzle>(); }

}  // namespace puzzles
