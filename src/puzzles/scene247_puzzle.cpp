// Location 247's view: the document on the wall of 116, taller than the screen, scrolled up and down
// with one finger at half the finger's pace. The placed bulb of 116 decides its picture; the text in
// the player's language lies over it. Nothing is written.
#include <string>

#include "puzzles/puzzle_base.hpp"

namespace puzzles {

namespace {

// The document's top-left corner and width as play-area fractions; its height from the picture's shape.
constexpr double kEdge = 0.0001;
constexpr double kSpan = 1 / 1.0001 - 0.0001;
constexpr double kShape = 1113.0 / 1031.0;
// The text picture's inner box on the document.
constexpr screenview::Box kTextBox{0.13566, 1.19884, 0.08977, 1.04507};
constexpr double kTextAlpha = 0.8;
// The document moves half as far as the finger.
constexpr double kSpeed = 0.5;

std::string documentPicture() {
    if (screenview::stateIs("blacklightbulb", "placed")) return "scene247_blacklight.png";
    if (screenview::stateIs("normallightbulb", "placed")) return "scene247.png";
    return "scene247_nolight.png";
}

class Scene247Puzzle final : public PuzzleBase {
public:
    Scene247Puzzle() : PuzzleBase(247) {}

private:
    void build() override;
    bool scene247Scroll(const engine::TouchEvent& e);

    engine::Ref<engine::Image> placeTopLeft(const std::string& file, double x, double y, double w, double h);
    void scrollBy(double dy);

    engine::Ref<engine::Image> base_, text_;
    double top_ = 0, bottom_ = 0;  // the scroll limits T and B
    double lastFingerY_ = 0;
};

engine::Ref<engine::Image> Scene247Puzzle::placeTopLeft(const std::string& file, double x, double y, double w,
                                                        double h) {
    auto img = engine::newImageRect(group(), file, w, h);
    if (!img) return nullptr;
    img->anchorX = img->anchorY = 0;
    img->x = x;
    img->y = y;
    return img;
}

void Scene247Puzzle::build() {
    const auto& g = group();
    const auto bars = addSecondGroup(args().locationLayer);
    const double PW = (2 * args().sx - 1) * args().W;
    const engine::Point corner = areaPoint(kEdge, kEdge);
    top_ = corner.y;
    bottom_ = areaPoint(0, kSpan).y;

    const double width = kSpan * PW, height = width * kShape;
    base_ = placeTopLeft(documentPicture(), corner.x, corner.y, width, height);
    if (base_) {
        base_->id = "base";
        g->fields.set("base", engine::ObjectRef(base_));
        base_->onTouch(PUZZLE_HANDLER(scene247Scroll), "scene247Scroll");
    }
    const std::string textFile =
        std::string("scene247_text_") + screenview::languageKey(screenview::currentLanguage()) + ".png";
    text_ = placeTopLeft(textFile, corner.x + kTextBox.l * width, corner.y + kTextBox.t * height,
                         (1 / kTextBox.R - kTextBox.l) * width, (1 / kTextBox.B - kTextBox.t) * height);
    if (text_) {
        text_->id = "text";
        text_->alpha = kTextAlpha;
        g->fields.set("text", engine::ObjectRef(text_));
    }
    addMarginBars(bars);
}

// A step that would take the document's top down to its start, or its bottom up to the play area's
// bottom, is dropped whole.
void Scene247Puzzle::scrollBy(double dy) {
    if (!base_) return;
    const double candidate = base_->y + dy;
    if (candidate >= top_ || candidate + base_->height <= bottom_) return;
    base_->y = candidate;
    if (text_) text_->y += dy;
}

bool Scene247Puzzle::scene247Scroll(const engine::TouchEvent& e) {
    if (puzzle_transitioning) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            has_begun = true;
            lastFingerY_ = e.y;
            takeFocus(e, true);
            break;
        case engine::Phase::Moved:
            if (!has_begun) break;
            scrollBy(kSpeed * (e.y - lastFingerY_));
            lastFingerY_ = e.y;
            break;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            has_begun = false;
            releaseFocus(e, true);
            break;
    }
    return true;
}

}  // namespace

PuzzleRef newScene247Puzzle() { return std::make_shared<Scene247Puzzle>(); }

}  // namespace puzzles
