// Location 72's puzzle: the third shelf lock of the power room, one stroke through the free cells of its
// grid ("shelfpuzzle3" "yes"). A failed judgement ticks only when a stroke was drawn.
#include "puzzles/one_stroke_shelf.hpp"

namespace puzzles {

namespace {

class Scene72Puzzle final : public OneStrokeShelf {
public:
    Scene72Puzzle()
        : OneStrokeShelf(72, {"scene72.png",
                              screenview::Box{0.19252, 1.23673, 0.08596, 1.10058},
                              {0, 4, 5, 18, 21, 24, 29},
                              true}) {}
    void autoComplete() override { scene72AutoComplete(); }
    void scene72AutoComplete() { completeShelf(); }
};

}  // namespace

PuzzleRef newScene72Puzzle() { return std::make_shared<Scene72Puzzle>(); }

}  // namespace puzzles
