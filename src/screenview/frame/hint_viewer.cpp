// The image-hint viewer: the topmost overlay that pages through a puzzle's hint pictures and, on the last
// page, offers to solve the puzzle through the hint system's completion callback.
#include "audio/sound_controller.hpp"
#include "screenview/frame/internal.hpp"

namespace screenview {

// Runs the hint overlay from opening to closing. loadHintGroup builds it hidden; loadHints or
// loadHintsNoEndListener then sets the page state, fades it in and adds the first picture and
// button. Taps on the button turn pages until the last one, where the first kind runs the callback
// and closes, while the second kind is left to be closed by a tap on the backdrop. The page state
// and hintTransitioning live in screen(), and the flag, set during both fades, turns away new
// openings and button taps.
bool hintForegroundListener(const engine::TapEvent* e = nullptr);

namespace {

constexpr Box kForegroundBox{0.12, 1.12, 0.1, 1.2};
constexpr Box kPictureBox{0.1, 1.1, 0.08, 1.15};
constexpr Box kButtonBox{0.4, 1.65, 0.72, 1.18};
constexpr double kFadeMs = 500;
constexpr double kBackdropAlpha = 0.5;
constexpr double kShowingAlpha = 0.95;  // above this the page counts as showing
constexpr double kShownAlpha = 0.99;    // at or below this the overlay is hidden or fading
constexpr const char* kPictureId = "hintImage";
constexpr const char* kButtonId = "hintNext";

enum class Button { Next, Solve };

std::string pictureFile(const std::string& prefix, int page) {
    // Pages count from 1, so a prefix "a_" at page 2 gives "hints/hints/a_2.png".
    return "hints/hints/" + prefix + std::to_string(page) + ".png";
}

std::string buttonFile(Button button) {
    // The two stems are easily swapped: "SolveButton_" is the picture for Next, "SolvePuzzle_" the
    // one for Solve.
    const std::string stem = button == Button::Solve ? "SolvePuzzle_" : "SolveButton_";
    return "hints/buttons/" + stem + languageKey(currentLanguage()) + ".png";
}

void removePage() {
    auto& overlay = screen().hintOverlay;
    removeById(overlay, kButtonId);
    removeById(overlay, kPictureId);
}

void showPicture() {
    auto& s = screen();
    attachImgViewFromConstraints(pictureFile(s.hintPage.prefix, s.hintPage.page), kPictureBox, s.hintOverlay,
                                 kPictureId);
}

void showButton(Button button, TapHandler listener) {
    attachButtonImgViewFromConstraints(buttonFile(button), kButtonBox, screen().hintOverlay,
                                       std::move(listener), kButtonId);
}

bool lastPageShowing() {
    const auto& s = screen();
    // The alpha test keeps a tap from solving the puzzle before the page has faded in.
    return s.hintPage.page >= s.hintPage.count && s.hintOverlay->alpha > kShowingAlpha;
}

// The callback runs before the overlay starts closing, so the puzzle completes under the fade.
void solveStep() {
    auto& s = screen();
    // Set before the callback, so that a loadHints call made from inside it is refused.
    s.hintTransitioning = true;
    sounds().playSound("PressMetalButton");
    // Runs a copy, so the function stays alive even if the page state is replaced meanwhile.
    if (auto callback = s.hintPage.callback) callback();
    hintBackgroundListener();
}

// Callers check first that a page is left. The old button goes with the old picture, so the caller
// has to add the next one.
void turnPage() {
    auto& s = screen();
    ++s.hintPage.page;
    removePage();
    showPicture();
    sounds().playSound("PressMetalButton");
}

// Callers check hintTransitioning first: the closing fade ends in removePage, which would take
// away a page opened during it. They add the button after this returns, because removePage here
// would delete it.
void open(const std::string& prefix, int pages, std::function<void()> callback) {
    auto& s = screen();
    sounds().playSound("PaperPickup");
    s.hintPage = HintPageState{1, prefix, pages, std::move(callback)};
    s.hintTransitioning = true;
    transition(s.hintOverlay,
               tweenTo(kFadeMs, {{engine::Prop::Alpha, 1}}, [] { screen().hintTransitioning = false; }));
    removePage();
    showPicture();
}

}  // namespace

void loadHintGroup() {
    auto& s = screen();
    s.hintOverlay = engine::newGroup();
    s.hintOverlay->alpha = 0;
    const auto& L = s.layout;
    auto backdrop = engine::newRect(s.hintOverlay, 0, 0, L.W, L.H);
    backdrop->anchorX = backdrop->anchorY = 0;
    backdrop->fill = {0, 0, 0, 1};
    backdrop->alpha = kBackdropAlpha;
    backdrop->isHitTestable = true;
    backdrop->id = "hintBackground";
    detail::bindTap(backdrop, HANDLER(hintBackgroundListener));
    s.hintOverlay->fields.set("hintBackground", backdrop);
    // Lies over the backdrop, so a tap on the panel does not reach the listener that closes the
    // viewer.
    attachButtonViewFromConstraintsID(kForegroundBox, HANDLER(hintForegroundListener), s.hintOverlay,
                                      "hintForeground");
}

void loadHints(const std::string& prefix, int pages, std::function<void()> callback) {
    if (screen().hintTransitioning) return;
    open(prefix, pages, std::move(callback));
    // A single page starts on its last page and offers Solve at once; with more, getNextHint
    // brings Solve in on reaching the last one.
    if (pages == 1) {
        showButton(Button::Solve, HANDLER(solvePuzzleFor1Step));
    } else {
        showButton(Button::Next, HANDLER(getNextHint));
    }
}

void loadHintsNoEndListener(const std::string& prefix, int pages) {
    if (screen().hintTransitioning) return;
    // With an empty callback and no Solve button, this kind never completes the puzzle.
    open(prefix, pages, {});
    showButton(Button::Next, HANDLER(getNextHintNoEndListener));
}

bool getNextHint(const engine::TapEvent*) {
    auto& s = screen();
    if (s.hintTransitioning) return true;
    // With 3 pages, the first tap shows page 2 with Next, the second page 3 with Solve, and the
    // third lands here.
    if (lastPageShowing()) {
        solveStep();
    } else if (s.hintPage.page < s.hintPage.count) {
        turnPage();
        showButton(s.hintPage.page >= s.hintPage.count ? Button::Solve : Button::Next, HANDLER(getNextHint));
    }
    return true;
}

bool getNextHintNoEndListener(const engine::TapEvent*) {
    auto& s = screen();
    if (s.hintTransitioning || s.hintPage.page >= s.hintPage.count) return true;
    turnPage();
    // The last page gets no button, which leaves the backdrop as the way out.
    if (s.hintPage.page < s.hintPage.count) showButton(Button::Next, HANDLER(getNextHintNoEndListener));
    return true;
}

bool solvePuzzleFor1Step(const engine::TapEvent*) {
    if (!screen().hintTransitioning && lastPageShowing()) solveStep();
    return true;
}

bool hintBackgroundListener(const engine::TapEvent*) {
    auto& s = screen();
    // Also ignores a second tap during the closing fade, which would otherwise restart it and
    // repeat the sound.
    if (s.hintOverlay->alpha <= kShownAlpha) return true;
    s.hintTransitioning = true;
    // Drops the callback now, while the picture stays up until the fade has ended.
    s.hintPage = HintPageState{};
    sounds().playSound("PaperPickup2");
    transition(s.hintOverlay, tweenTo(kFadeMs, {{engine::Prop::Alpha, 0}}, [] {
                   screen().hintTransitioning = false;
                   removePage();
               }));
    return true;
}

// Uses up the tap and does nothing else, so touching the panel leaves the hint open.
bool hintForegroundListener(const engine::TapEvent*) { return true; }

}  // namespace screenview
