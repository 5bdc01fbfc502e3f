// Location 225's puzzle: the fenced area's keypad, 3 by 3 knobs of three angles each. A tap steps a knob
// on the way it is going; with every knob in its middle state the fence opens ("portablefencedarea"
// "open").
#include <array>
#include <cmath>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "puzzles/toggle_panel.hpp"
#include "screenview/locations/location.hpp"
#include "vesk/vesk.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kKnobs = 9;
constexpr const char* kPrefix = "keypad_dial_";
constexpr int kTargetState = 2;
constexpr double kTurnMs = 200;
// Each pair holds the near edge as a fraction of the play area, then the reciprocal of the far
// edge: the first column runs from 0.25617 to 1 / 2.55789, about 0.391.
constexpr double kColumns[3][2] = {{0.25617, 2.55789}, {0.41872, 1.80669}, {0.58128, 1.39655}};
constexpr double kRows[3][2] = {{0.11658, 3.0099}, {0.37603, 1.68889}, {0.63547, 1.17375}};
// Each knob's angle in states 1, 2 and 3 (degrees, clockwise).
constexpr int kAngles[kKnobs][3] = {{225, 135, 0}, {270, 225, 180}, {225, 180, 135}, {225, 270, 315}, {225, 135, 0},
                                    {180, 135, 90}, {270, 225, 180}, {180, 135, 90},  {225, 135, 0}};

std::string knobKey(int k) { return kPrefix + std::to_string(k); }
// Knobs 1, 5 and 9 only go between states 1 and 2; the others sweep 1, 2, 3, 2, 1.
bool twoWay(int k) { return k == 1 || k == 5 || k == 9; }

// A knob's state lives in its stored key, its direction only in this object. solvedPattern reads
// the keys and not the images, so a tap has to store the new state before it asks.
class Scene225Puzzle final : public PuzzleBase {
public:
    Scene225Puzzle() : PuzzleBase(225) {}
    void autoComplete() override { scene225AutoComplete(); }
    void scene225AutoComplete();

private:
    void build() override;
    void leave() override { lockInput(); }
    bool scene225TurnKnob(const engine::TapEvent* e);

    // The stored state as a number, text or not; anything outside 1 to 3 reads as a new game's.
    static int stateOf(int k);
    void placeKnob(int k, int state);
    static bool solvedPattern();

    // What the next tap adds to the state, +1 or -1. Knobs count from 1, so index 0 stays unused.
    std::array<int, kKnobs + 1> direction_{};
};

int Scene225Puzzle::stateOf(int k) {
    return std::stoi(storedOneOf(knobKey(k), {"1", "2", "3"}));
}

bool Scene225Puzzle::solvedPattern() {
    for (int k = 1; k <= kKnobs; ++k) {
        if (stateOf(k) != kTargetState) return false;
    }
    return true;
}

void Scene225Puzzle::placeKnob(int k, int state) {
    // Knobs run row by row: knob 6 gives column 2 and row 1. The state must be 1 to 3, because it
    // indexes the angle table below.
    const int c = (k - 1) % 3, r = (k - 1) / 3;
    const auto rect = screenview::playAreaRect(Box{kColumns[c][0], kColumns[c][1], kRows[r][0], kRows[r][1]});
    auto knob = screenview::attachImgViewFromCenterWidthHeight("scene225_dial" + std::to_string(k) + ".png",
                                                               rect.x + rect.width / 2, rect.y + rect.height / 2,
                                                               rect.width, rect.height, group(), knobKey(k));
    if (!knob) return;
    knob->id = knobKey(k);
    knob->rotation = kAngles[k - 1][state - 1];
    const auto handler = PUZZLE_HANDLER(scene225TurnKnob);
    knob->onTap([handler](const engine::TapEvent& e) { return handler(&e); }, handler.name());
}

void Scene225Puzzle::build() {
    unlockInput();
    const auto& g = group();
    screenview::attachImageToGroupID(g, "scene225.png", "scene225_base");
    for (int k = 1; k <= kKnobs; ++k) {
        const int s = stateOf(k);
        placeKnob(k, s);
        // The direction is worked out afresh on each build. At either end there is one way to go;
        // a sweeping knob found in state 2 heads for 3, even if it was on its way down before.
        direction_[k] = twoWay(k) ? (s == 1 ? 1 : -1) : (s == 3 ? -1 : 1);
    }
    // The tint takes no taps: they reach the knobs beneath.
    const auto& L = screenview::screen().layout;
    // Starting 0.01 before the edge, 1.0201 of the width ends at 1.0101, so the tint overlaps the
    // far edge as well.
    auto tint = engine::newRect(g, L.playLeft() - 0.01 * L.PW(), L.playTop() - 0.01 * L.PH(), 1.0201 * L.PW(),
                                1.0201 * L.PH());
    tint->anchorX = tint->anchorY = 0;
    tint->x = L.playLeft() - 0.01 * L.PW(), tint->y = L.playTop() - 0.01 * L.PH();
    tint->fill = {0.0525, 0.1575, 0.30625, 1};
    tint->alpha = 0.25;
    tint->id = "blue_rect_tint";
    g->fields.set(tint->id, engine::ObjectRef(tint));
}

bool Scene225Puzzle::scene225TurnKnob(const engine::TapEvent* e) {
    auto* knob = e ? e->target : nullptr;
    const int k = knob ? panelElement(knob->id, kPrefix, 1, kKnobs) : -1;
    if (k < 0 || isSolved()) return true;
    playSound("PuzzleTick2");
    // Held until the turn below has finished, so a second tap can't step a knob that is still
    // moving.
    lockInput();
    const int s = stateOf(k);
    // A sweeping knob at 2 with direction +1 goes to 3 and flips to -1, then passes 2 unchanged
    // and flips back at 1. A two-way knob flips on each tap.
    const int next = s + direction_[k];
    vesk::core().data().set(knobKey(k), next);  // a tap stores the number itself
    if (twoWay(k)) {
        direction_[k] = next == 1 ? 1 : -1;
    } else if (next != 2) {
        direction_[k] = next == 1 ? 1 : -1;
    }
    // The turn starts from the exact angle of the old state: knob 4 going from 1 to 2 turns from
    // 225 to 270.
    knob->rotation = kAngles[k - 1][s - 1];
    screenview::transition(knob->shared_from_this(),
                           screenview::tweenTo(kTurnMs, {{engine::Prop::Rotation, double(kAngles[k - 1][next - 1])}},
                                               whileHere([this] { unlockInput(); })));
    if (solvedPattern()) solve();
    return true;
}

void Scene225Puzzle::scene225AutoComplete() {
    if (isSolved()) return;
    batch([this] {
        for (int k = 1; k <= kKnobs; ++k) {
            screenview::setState(knobKey(k), std::to_string(kTargetState));
            // placeKnob attaches a new image, so the old one goes first; otherwise two would carry
            // the same id.
            screenview::removeById(group(), knobKey(k));
            placeKnob(k, kTargetState);
        }
        // The knobs just attached lie above the tint, which has to be raised over them again.
        if (auto tint = screenview::objectById(group(), "blue_rect_tint")) tint->toFront();
        writeSolvedKey();
    });
    lockInput();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene225Puzzle() { return std::make_shared<Scene225Puzzle>(); }

}  // namespace puzzles
