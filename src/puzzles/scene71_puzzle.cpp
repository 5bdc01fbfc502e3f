// Location 71's puzzle: the second shelf lock of the power room, one stroke through the free cells of its
// grid ("shelfpuzzle2" "yes").
#include "puzzles/one_stroke_shelf.hpp"

namespace puzzles {

namespace {

class Scene71Puzzle final : public OneStrokeShelf {
public:
    Scene71Puzzle()
        : OneStrokeShelf(71, {"scene71.png",
                              screenview::Box{0.19142, 1.23338, 0.08947, 1.09846},
                              {5, 8, 11, 12, 20, 28, 29},
                              false}) {}
    void autoComplete() override { scene71AutoComplete(); }
    void scene71AutoComplete() { completeShelf(); }
};

}  // namespace

PuzzleRef newScene71Puzzle() { return std::make_shared<Scene71Puzzle>(); }

}  // namespace puzzles
