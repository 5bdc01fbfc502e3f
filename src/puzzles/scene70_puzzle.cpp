// Location 70's puzzle: the first shelf lock of the power room, one stroke through the free cells of its
// grid ("shelfpuzzle1" "yes").
#include "puzzles/one_stroke_shelf.hpp"

namespace puzzles {

namespace {

class Scene70Puzzle final : public OneStrokeShelf {
public:
    Scene70Puzzle()
        : OneStrokeShelf(70, {"scene70.png",
                              screenview::Box{0.20022, 1.21687, 0.08772, 1.09213},
                              {3, 4, 5, 7, 10, 11, 14, 17, 18, 24, 25},
                              false}) {}
    void autoComplete() override { scene70AutoComplete(); }
    void scene70AutoComplete() { completeShelf(); }
};

}  // namespace

PuzzleRef newScene70Puzzle() { return std::make_shared<Scene70Puzzle>(); }

}  // namespace puzzles
