// Location 32's puzzle: the wooden-room locker's four digit wheels. A tap rolls a wheel on to its next
// digit; the lock opens once the turn that brings all four to the code has ended.
#include <array>
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kWheels = 4;
// Entry k - 1 serves wheel k as tap area, still picture and roll, so a changed box moves all three
// together.
constexpr Box kBoxes[kWheels] = {
    Box{0.10879, 3.82353, 0.24386, 1.71386},
    areaBox(0.32344, 0.24386, 0.46177, 0.58347),
    areaBox(0.53810, 0.24386, 0.67643, 0.58347),
    Box{0.75275, 1.1084, 0.24561, 1.71386},
};
constexpr Box kEquations{0.12, 1.13, 0.64, 1.18};
constexpr double kFrameWidth = 84, kFrameHeight = 118;

const screenview::Line kObscureEquations{
    {"These are some obscure mathematical equations", "Ce sont d'obscures équations mathématiques",
     "Какие-то непонятные математические уравнения",
     "Das sind irgendwelche obskuren mathematischen Gleichungen", "这是一些晦涩难懂的数学方程式",
     "Son unas ecuaciones matemáticas bastante oscuras", "São umas equações matemáticas obscuras",
     "Sono delle oscure equazioni matematiche", "よく分からない数式が書いてある"},
    2400};

// A digit also becomes part of two image names, the still picture in drawWheel() and the sheet in
// scene32TurnWheel(), so a new face needs both images.
DialSet lockerWheels() {
    return {{"lockerdial_1", "lockerdial_2", "lockerdial_3", "lockerdial_4"},
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
            {"4", "3", "1", "6"}};
}

std::string pictureId(int k) { return "scene32_wheel" + std::to_string(k); }

class Scene32Puzzle final : public DialLock {
public:
    Scene32Puzzle() : DialLock(32, lockerWheels()) {}
    void autoComplete() override { scene32AutoComplete(); }
    void scene32AutoComplete();

private:
    void build() override;
    void leave() override;
    void drawWheel(int k);
    void checkTarget();
    bool scene32TurnWheel(const engine::TapEvent* e);
    bool scene32TapOnSymbols();

    // Entry k - 1 is true while wheel k rolls; leave() and a met target raise all four. A tap on a
    // wheel whose flag is up changes nothing.
    std::array<bool, kWheels> turning_{};
};

void Scene32Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene32.png");
    for (int k = 1; k <= kWheels; ++k) drawWheel(k);
    for (int k = 1; k <= kWheels; ++k) {
        screenview::attachButtonViewFromConstraintsID(kBoxes[k - 1], PUZZLE_HANDLER(scene32TurnWheel),
                                                      group(), key(k));
    }
    screenview::attachButtonViewFromConstraints(kEquations, PUZZLE_HANDLER_ALWAYS(scene32TapOnSymbols),
                                                group());
}

void Scene32Puzzle::leave() { turning_.fill(true); }

void Scene32Puzzle::drawWheel(int k) {
    // Without this the old digit would stay beneath the new one under the same id. The button is
    // attached under key(k), not this id, so it survives the redraw.
    screenview::removeById(group(), pictureId(k));
    // Drawn over the hot spots, which a picture never keeps from a tap.
    screenview::attachImgViewFromConstraints("scene32_num" + value(k) + ".png", kBoxes[k - 1], group(),
                                             pictureId(k));
}

bool Scene32Puzzle::scene32TurnWheel(const engine::TapEvent* e) {
    const int k = dialOf(e);
    // dialOf() gives 0 when the tap belongs to no wheel; testing that first keeps turning_ from
    // being read at index -1.
    if (k == 0 || turning_[k - 1]) return true;
    playTurnSound();
    turning_[k - 1] = true;
    // Read before turn() changes the value: the sheet is named after the digit being left, while
    // drawWheel() later shows the one arrived at.
    const std::string leaving = value(k);
    turn(k);
    roll("scene32_imgsheet_num" + leaving + "_sheet.png", kFrameWidth, kFrameHeight, kBoxes[k - 1],
         [this, k] {
             // Released before checkTarget(), which may lock all the wheels again; the other way
             // round, this wheel would come free on an opened lock.
             turning_[k - 1] = false;
             drawWheel(k);
             checkTarget();
         });
    return true;
}

// Met, the wheels stay locked and the locker opens.
void Scene32Puzzle::checkTarget() {
    if (!targetMet()) return;
    turning_.fill(true);
    solve();
}

bool Scene32Puzzle::scene32TapOnSymbols() {
    screenview::animateMainLabel(kObscureEquations);
    return true;
}

void Scene32Puzzle::scene32AutoComplete() {
    if (isSolved()) return;
    batch([this] { writeTarget(); });
    checkTarget();
    // The code was written straight into the values with no roll, so the pictures still show the
    // old digits until redrawn here.
    for (int k = 1; k <= kWheels; ++k) drawWheel(k);
}

}  // namespace

PuzzleRef newScene32Puzzle() { return std::make_shared<Scene32Puzzle>(); }

}  // namespace puzzles
