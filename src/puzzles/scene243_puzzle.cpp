// Location 243's puzzle: the x-ray light box. The two transparent cards found elsewhere are laid on it
// and slid sideways until their markings line up. Leaving keeps each card's place in
// "xraycard<n>pos" and, with both cards on the box, whether they line up in "xraycomplete" (which 216,
// 219 and the hints of 225 read).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "puzzles/kept_point.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/hints/lines.hpp"

namespace puzzles {

namespace {

// Card sizes and places in size units, the card's centre x measured from the light box's centre.
constexpr double kCardWidth = 0.435;
constexpr double kCardAspect = 437.0 / 336.0;  // height over width
constexpr double kCardRaise = 0.01;
constexpr double kSlideLimit = 0.35;

// The centre x ranges in which each card's markings line up (lower end in, upper end out), and
// where the step hint puts each card.
struct Band {
    double from, to;
};
constexpr Band kBands[] = {{0.125, 0.16}, {0.23, 0.27}};
constexpr double kHintTargets[] = {0.137, 0.25};
constexpr double kHintMs = 700;

const screenview::Line kNotYetHere{screenview::hints::lines::kNotYet.text, 4200};
const screenview::Line kPositionedCorrectly{
    {"The paper's are positioned correctly", "Les papiers sont bien positionnés",
     "Листы расположены правильно", "Die Blätter liegen richtig", "这些纸的位置是对的",
     "Los papeles están bien colocados", "Os papéis estão bem posicionados",
     "I fogli sono posizionati correttamente", "紙の位置は合っている"},
    4200};

std::string cardKey(int n) { return "xraycard" + std::to_string(n); }
std::string positionKey(int n) { return cardKey(n) + "pos"; }

class Scene243Puzzle final : public PuzzleBase {
public:
    Scene243Puzzle() : PuzzleBase(243) {}
    void getHint() override { scene243GetHint(); }
    void scene243PlacePaper(int n) override;
    void scene243GetHint();

private:
    void build() override;
    void leave() override;
    bool scene243DragCard(const engine::TouchEvent& e);

    void addCard(int n);
    engine::ObjectRef card(int n) const { return screenview::objectById(group(), cardKey(n)); }
    double storedX(int n) const;
    double at(double units) const { return cx_ + units * u_; }  // a centre x, in size units from cx
    // The card lies in its band for leaving (lower end in, upper end out), or off it for the hint
    // (both ends in).
    bool inBand(int n) const;
    bool inBandAt(int n, double x) const;
    bool offBand(int n) const;
    void glide(int n);
    void finishGlides();

    double cx_ = 0, cy_ = 0, u_ = 0;
    bool dragging_ = false;
    double lastX_ = 0;
    struct Glide {
        engine::TweenId tween = 0;
        double to = 0;
    };
    std::array<Glide, 2> glides_{};
};

void Scene243Puzzle::build() {
    const auto& a = args();
    dragging_ = false;
    glides_ = {};
    u_ = boardUnit();
    cx_ = a.W / 2;  // the light box is centred on the screen
    cy_ = a.H / 2;
    screenview::attachImageToGroupID(group(), "scene243.png", "scene243_base");
    for (int n = 1; n <= 2; ++n) {
        if (screenview::stateIs(cardKey(n), "placed")) addCard(n);
    }
}

// The kept place; "nil" or a damaged value lies at the centre. A place kept under another layout can
// lie off the slide, where every small move would be refused: it is brought back to the nearest end.
double Scene243Puzzle::storedX(int n) const {
    const std::string text = screenview::state(positionKey(n));
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || *end || !std::isfinite(x)) return cx_;
    return std::clamp(x, at(-kSlideLimit), at(kSlideLimit));
}

void Scene243Puzzle::addCard(int n) {
    if (card(n)) return;
    const double width = kCardWidth * u_;
    auto c = screenview::attachImgViewFromCenterWidthHeight("scene243_xraycard" + std::to_string(n) + ".png",
                                                            storedX(n), cy_ - kCardRaise * u_, width,
                                                            width * kCardAspect, group(), cardKey(n));
    if (!c) return;
    c->id = cardKey(n);
    c->onTouch(PUZZLE_HANDLER(scene243DragCard), "scene243DragCard");
}

// Once leaving, the card is still recorded as laid (its item has left the bar), but the fading view
// gets no new piece; the next visit shows it.
void Scene243Puzzle::scene243PlacePaper(int n) {
    if (n != 1 && n != 2) return;
    if (!leaving()) playSound("PaperPickup2");
    screenview::setState(cardKey(n), "placed");
    if (!leaving()) addCard(n);
}

bool Scene243Puzzle::inBand(int n) const {
    const auto c = card(n);
    return c && inBandAt(n, c->x);
}

bool Scene243Puzzle::inBandAt(int n, double x) const {
    const Band b = kBands[n - 1];
    return x >= at(b.from) && x < at(b.to);
}

bool Scene243Puzzle::offBand(int n) const {
    const auto c = card(n);
    const Band b = kBands[n - 1];
    return !c || c->x < at(b.from) || c->x > at(b.to);
}

bool Scene243Puzzle::scene243DragCard(const engine::TouchEvent& e) {
    if (puzzle_transitioning || !e.target) return true;
    if (e.phase == engine::Phase::Began) {
        dragging_ = true;
        lastX_ = e.x;
        takeFocus(e, true);
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        auto& c = *e.target;
        const double x = c.x + e.x - lastX_;
        // A step past either end is dropped whole: the card stops short of the limit.
        if (x >= at(-kSlideLimit) && x <= at(kSlideLimit)) c.x = x;
        lastX_ = e.x;
        return true;
    }
    dragging_ = false;
    releaseFocus(e, true);
    return true;
}

void Scene243Puzzle::glide(int n) {
    auto& g = glides_[n - 1];
    g.to = at(kHintTargets[n - 1]);
    g.tween = screenview::transition(card(n),
                                     screenview::tweenTo(kHintMs, {{engine::Prop::X, g.to}},
                                                         whileHere([this, n] { glides_[n - 1].tween = 0; })));
}

// One step a press: card 1 into its band, then card 2, then the word that both lie right.
void Scene243Puzzle::scene243GetHint() {
    if (leaving()) return;
    const bool bothShown = screenview::stateIs("xraycard1", "placed") &&
                           screenview::stateIs("xraycard2", "placed") && card(1) && card(2);
    if (!bothShown) {
        screenview::animateMainLabel(kNotYetHere);
        return;
    }
    for (int n = 1; n <= 2; ++n) {
        if (offBand(n)) {
            glide(n);
            return;
        }
    }
    screenview::animateMainLabel(kPositionedCorrectly);
}

// A glide still under way is brought to its end, so that leaving judges the cards where the hint put
// them rather than where they were halfway.
void Scene243Puzzle::finishGlides() {
    for (int n = 1; n <= 2; ++n) {
        auto& g = glides_[n - 1];
        if (!g.tween) continue;
        screenview::cancel(g.tween);
        g.tween = 0;
        if (auto c = card(n)) c->x = g.to;
    }
}

// Written as one batch, saved at the end of the action that leaves. Each card is first settled on the
// whole unit it is kept at, so that the pair is judged where the next visit shows it: the nearest, or
// the other one where the nearest would take the card out of its band or into it.
void Scene243Puzzle::leave() {
    dragging_ = false;
    finishGlides();
    batch([&] {
        bool both = true;
        for (int n = 1; n <= 2; ++n) {
            if (screenview::stateIs(cardKey(n), "placed") && card(n)) {
                const auto c = card(n);
                const bool shown = inBandAt(n, c->x);
                c->x = keptWholeShowing(c->x, std::floor(c->x + 0.5),
                                        [&](double x) { return inBandAt(n, x) == shown; });
                screenview::setState(positionKey(n), std::to_string(static_cast<long long>(c->x)));
            } else {
                both = false;
            }
        }
        if (both) {
            const bool aligned = inBand(1) && inBand(2);
            screenview::setState("xraycomplete", aligned ? "yes" : "no");
        }
    });
}

}  // namespace

PuzzleRef newScene243Puzzle() { return std::make_shared<Scene243Puzzle>(); }

}  // namespace puzzles
