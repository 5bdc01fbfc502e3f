// Location 146's puzzle: the sewer arrow door's lock, five symbol dials on a ring; a tap turns a dial
// to the next symbol at once.
#include <string>

#include "puzzles/dial_lock.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

constexpr int kDials = 5;
// Dial 1 at the top, then right, lower right, lower left and left; the tap area is the picture's box.
constexpr Box kBoxes[kDials] = {
    Box{0.42469, 1.826, 0.02427, 4.74615},   areaBox(0.66, 0.24, 0.83, 0.52),
    areaBox(0.56, 0.62, 0.73, 0.90),         areaBox(0.27, 0.62, 0.44, 0.90),
    Box{0.17259, 3.41071, 0.31553, 1.98392},
};

DialSet arrowDoorDials() {
    return {{"sewerdoor_dial1", "sewerdoor_dial2", "sewerdoor_dial3", "sewerdoor_dial4", "sewerdoor_dial5"},
            {"hex", "house", "diamond", "rect", "triangle"},
            {"house", "rect", "triangle", "diamond", "hex"}};
}

std::string pictureId(int k) { return "scene146_dial" + std::to_string(k); }

class Scene146Puzzle final : public DialLock {
public:
    Scene146Puzzle() : DialLock(146, arrowDoorDials()) {}
    void autoComplete() override { scene146AutoComplete(); }
    void scene146AutoComplete();

private:
    void build() override;
    void drawDial(int k);
    bool scene146TurnDial(const engine::TapEvent* e);
};

void Scene146Puzzle::build() {
    screenview::attachImageToGroup(group(), "scene146.png");
    for (int k = 1; k <= kDials; ++k) drawDial(k);
    for (int k = 1; k <= kDials; ++k) {
        screenview::attachButtonViewFromConstraintsID(kBoxes[k - 1], PUZZLE_HANDLER(scene146TurnDial),
                                                      group(), key(k));
    }
}

void Scene146Puzzle::drawDial(int k) {
    screenview::removeById(group(), pictureId(k));
    // Drawn over the hot spots, which a picture never keeps from a tap.
    screenview::attachImgViewFromConstraints("scene146_" + value(k) + "_dial" + std::to_string(k) + ".png",
                                             kBoxes[k - 1], group(), pictureId(k));
}

bool Scene146Puzzle::scene146TurnDial(const engine::TapEvent* e) {
    const int k = dialOf(e);
    if (k == 0) return true;
    playSound("PressButton3");
    turn(k);
    drawDial(k);
    if (targetMet()) solve();
    return true;
}

void Scene146Puzzle::scene146AutoComplete() {
    if (isSolved()) return;
    batch([this] {
        writeTarget();
        writeSolvedKey();
    });
    lockInput();
    for (int k = 1; k <= kDials; ++k) drawDial(k);
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene146Puzzle() { return std::make_shared<Scene146Puzzle>(); }

}  // namespace puzzles
