// Location 73's puzzle: the bunker door's twelve colour buttons in 3 rows of 4. Lifting the finger from
// a button steps its colour red, blue, green; the one colour pattern opens the door ("bunkerdoor"
// "open").
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "puzzles/toggle_panel.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kButtons = 12;
constexpr const char* kPrefix = "bunkerdoor";
constexpr Box kField{0.22095, 1.18254, 0.1747, 1.11};
constexpr double kButtonSide = 0.186;   // of the field's width
constexpr double kZoneRadius = 0.1;     // of the field's width
constexpr double kButtonAlpha = 0.8;
constexpr double kPressedAlpha = 0.4;
const std::vector<std::string> kPattern = {"r", "r", "g", "b", "b", "r", "b", "g", "g", "g", "r", "r"};

std::string buttonKey(int i) { return kPrefix + std::to_string(i); }
std::string pictureId(int i) { return "img_button_" + std::to_string(i); }
std::string zoneId(int i) { return "button_" + std::to_string(i); }
const std::vector<std::string> kColours = {"r", "b", "g"};

// The colour that follows: blue after red, green after blue, red after green.
std::string nextColour(const std::string& c) { return c == "r" ? "b" : c == "b" ? "g" : "r"; }

class Scene73Puzzle final : public PuzzleBase {
public:
    Scene73Puzzle() : PuzzleBase(73) {}

private:
    void build() override;
    bool scene73PressButton(const engine::TouchEvent& e);
    // A button's stored colour; a value other than the three reads as a new game's.
    static std::string colourOf(const std::string& key) { return storedOneOf(key, kColours); }
    void showButton(int i);

    int pressed_ = -1;
};

void Scene73Puzzle::build() {
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene73.png");
    const double radius = kZoneRadius * screenview::playAreaRect(kField).width;
    for (int i = 0; i < kButtons; ++i) showButton(i);
    for (int i = 0; i < kButtons; ++i) {
        screenview::attachButtonCircleFromConstraintsToInner(kField, (i % 4) / 4.0, (i / 4) / 3.0, radius, g,
                                                             PUZZLE_HANDLER(scene73PressButton), zoneId(i));
    }
}

// The button's picture for its stored colour.
void Scene73Puzzle::showButton(int i) {
    const auto& g = group();
    auto old = screenview::objectById(g, pictureId(i));
    const std::string colour = colourOf(buttonKey(i));
    const auto f = screenview::playAreaRect(kField);
    const double side = kButtonSide * f.width;
    const double x = f.x + (i % 4) / 4.0 * f.width, y = f.y + (i / 4) / 3.0 * f.height;
    auto img = screenview::attachImgViewFromCenterWidthHeight(screenview::colourBlindFile("scene73_" + colour), x + side / 2,
                                                              y + side / 2, side, side, g, pictureId(i));
    if (!img) return;
    img->id = pictureId(i);
    img->alpha = kButtonAlpha;
    if (old && !old->isRemoved()) {
        // The touch zones stay above the pictures.
        old->removeSelf();
        for (int k = 0; k < kButtons; ++k) {
            if (auto z = screenview::objectById(g, zoneId(k))) z->toFront();
        }
    }
}

bool Scene73Puzzle::scene73PressButton(const engine::TouchEvent& e) {
    if (isSolved() || !e.target) return true;
    const int i = panelElement(e.target->id, "button_", 0, kButtons);
    if (i < 0) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            playSound("PuzzleButton3_1");
            pressed_ = i;
            if (auto img = screenview::objectById(group(), pictureId(i))) img->alpha = kPressedAlpha;
            takeFocus(e);
            return true;
        case engine::Phase::Moved:
            return true;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            break;
    }
    playSound("PuzzleButton3_2");
    screenview::setState(buttonKey(i), nextColour(colourOf(buttonKey(i))));
    showButton(i);
    if (panelMatches(kPrefix, 0, kPattern, colourOf)) solve();
    pressed_ = -1;
    releaseFocus(e);
    return true;
}

}  // namespace

PuzzleRef newScene73Puzzle() { return std::make_shared<Scene73Puzzle>(); }

}  // namespace puzzles
