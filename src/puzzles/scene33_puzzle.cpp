// Location 33's puzzle: a see-through card laid over the wall maze. One finger moves it, two turn it;
// nothing checks the alignment. Its pose is kept in "mazecardpos" and "mazecardrot".
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "inventory/touch_geometry.hpp"
#include "puzzles/kept_point.hpp"
#include "puzzles/puzzle_base.hpp"

namespace puzzles {

namespace {

using screenview::objectById;

constexpr double kCardWidth = 0.413;  // of the play-area width
// Width over height. With a play area 1000 units wide the card is 413 wide and 413 / 1.57446,
// about 262, high.
constexpr double kCardAspect = 1.57446;
constexpr double kCardAlpha = 0.88;
constexpr double kPhoneStartTurn = 20;
constexpr double kFixedTurn = 180;  // desktop and TV: already matching the maze
constexpr double kDesktopOffset = 0.15;
constexpr double kPointRadius = 50;
// Layout units a drag may pass the top or bottom bound. It is smaller than kWatchdogSlack, so the
// watchdog does not pull back a card left there.
constexpr double kYAllowance = 0.1;
constexpr double kWatchdogFirstMs = 1000, kWatchdogMs = 500;
constexpr double kWatchdogSlack = 1;  // layout units outside the bounds box a centre may stray
constexpr double kHintMs = 500;
constexpr double kHintX = 0.5421, kHintY = 0.521683;

// A coordinate the watchdog lets stand (within a unit's slack of the box) stays as it was kept, so that
// what leaving writes, rounded down, comes back as it was; one further off starts at the box's edge.
double keptWithin(double v, double low, double high) {
    // With a box from 100 to 500, 99.4 is returned unchanged, while 98.9 is past the slack and
    // becomes 100.
    return v < low - kWatchdogSlack || v > high + kWatchdogSlack ? std::clamp(v, low, high) : v;
}

std::optional<double> storedRotation() {
    const std::string text = screenview::state("mazecardrot");
    if (text.empty() || text == "nil") return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Refuses text with no number at its start, text with anything after the number, and
    // infinities or NaN, so a damaged value falls back to the default turn instead of reaching the
    // card.
    if (end == text.c_str() || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The card takes only the start of a touch. Each finger then gets an invisible point that holds
// the focus for its touch id, and the later events arrive at that point and go through
// pointTouch() to fingerMoves() or fingerEnds(). A timer separately keeps the card's centre near
// the bounds box, and leave() stores the pose that createCard() reads on the next visit.
class Scene33Puzzle final : public PuzzleBase {
public:
    Scene33Puzzle() : PuzzleBase(33) {}
    void getHint() override { scene33GetHint(); }
    void scene33AttachPaper() override { createCard(true); }
    void scene33GetHint();

private:
    // Limits for the card's centre, not for its edges, so part of the card may reach outside the
    // box.
    struct Bounds {
        double left = 0, top = 0, width = 0, height = 0;
    };

    void build() override;
    void leave() override;
    bool scene33CardTouch(const engine::TouchEvent& e);
    bool pointTouch(const engine::ObjectRef& point, const engine::TouchEvent& e);

    void createCard(bool firstPlacement);
    void startWatchdog();
    void watchdogCheck();
    void fingerMoves();
    void fingerEnds(const engine::ObjectRef& point);
    void retrack();
    void dropPoints();

    engine::ObjectRef card_;
    // dots_[i] and fingers_[i] describe the same finger, so the two lists must grow, shrink and be
    // cleared together.
    std::vector<engine::ObjectRef> dots_;
    std::vector<touch::TrackedFinger> fingers_;
    // The fingers' mean point at the last event. A one-finger drag moves the card by the
    // difference from it, so it has to be set afresh whenever a finger joins or lifts.
    touch::Point prevCentre_;
    Bounds bounds_;
    engine::TimerId watchdog_ = 0;
    bool hintMoving_ = false;
};

void Scene33Puzzle::build() {
    const auto& a = args();
    hintMoving_ = false;
    const auto topLeft = areaPoint(0.15, 0.05);
    // The box runs from 0.15 to 1 / 1.18 across and from 0.05 to 1 / 1.05 down. With sx = 1 and W
    // = 1000 its width is (0.8475 - 0.15) * 1000, about 697.
    bounds_ = {topLeft.x, topLeft.y, (1 / 1.18 - 0.15) * (2 * a.sx - 1) * a.W,
               (1 / 1.05 - 0.05) * (2 * a.sy - 1) * a.H};
    screenview::attachImageToGroup(group(), "scene33.png");
    if (screenview::stateIs("mazecard", "placed")) createCard(false);
}

void Scene33Puzzle::createCard(bool firstPlacement) {
    // Both build() and scene33AttachPaper() can ask for the card; the second request is ignored,
    // so there is one card and one watchdog.
    if (card_ || leaving()) return;
    const auto& a = args();
    const bool phone = a.phone.value_or(false);
    const double Wp = 0.9998 * (2 * a.sx - 1) * a.W;
    const double w = Wp * kCardWidth, h = w / kCardAspect;
    engine::Point at{a.W / 2, a.H / 2};
    if (const auto kept = keptPoint(screenview::state("mazecardpos"))) at = *kept;
    double rotation = storedRotation().value_or(kPhoneStartTurn);
    // Off the phone the stored rotation is ignored, as is a stored position on first placement.
    // With W = 1000 the card then starts at x = 500 - 150 = 350. An unset phone flag counts as not
    // a phone.
    if (!phone) {
        rotation = kFixedTurn;
        if (firstPlacement) at = {a.W / 2 - kDesktopOffset * a.W, a.H / 2 - kDesktopOffset * a.H};
    }
    // A pose saved on another layout (or damaged) starts inside the bounds box.
    at.x = keptWithin(at.x, bounds_.left, bounds_.left + bounds_.width);
    at.y = keptWithin(at.y, bounds_.top, bounds_.top + bounds_.height);
    auto img = screenview::attachImgViewFromCenterWidthHeight("scene33_card.png", at.x, at.y, w, h, group(),
                                                              "scene33_card");
    // With no picture card_ stays null, which the touch, hint, watchdog and leaving code all test
    // for.
    if (!img) return;
    card_ = img;
    card_->rotation = rotation;
    card_->onTouch(PUZZLE_HANDLER(scene33CardTouch), "scene33CardTouch");
    dots_.clear();
    fingers_.clear();
    startWatchdog();
    card_->alpha = kCardAlpha;
}

void Scene33Puzzle::startWatchdog() {
    cancel(watchdog_);
    watchdog_ = after(kWatchdogFirstMs, [this] {
        watchdogCheck();
        // The second timer's id replaces the first, so the cancel in leave() reaches whichever of
        // the two is current.
        watchdog_ = after(kWatchdogMs, [this] { watchdogCheck(); }, 0);
    });
}

// Puts a centre that strayed more than a unit outside the bounds box back a unit inside it.
void Scene33Puzzle::watchdogCheck() {
    if (!card_ || card_->isRemoved()) return;
    const Bounds& b = bounds_;
    constexpr double s = kWatchdogSlack;
    // With the left bound at 100, a centre at 99.5 is left alone and one at 98.5 goes to 101.
    // Landing inside, not on the edge, keeps the result clear of the limit.
    if (card_->x < b.left - s) {
        card_->x = b.left + s;
    } else if (card_->x > b.left + b.width + s) {
        card_->x = b.left + b.width - s;
    }
    if (card_->y < b.top - s) {
        card_->y = b.top + s;
    } else if (card_->y > b.top + b.height + s) {
        card_->y = b.top + b.height - s;
    }
}

bool Scene33Puzzle::scene33CardTouch(const engine::TouchEvent& e) {
    if (e.phase != engine::Phase::Began || !card_) return true;
    auto point = engine::newCircle(nullptr, e.x, e.y, kPointRadius);
    point->alpha = 0;
    // At alpha 0 the circle would otherwise get no touches.
    point->isHitTestable = true;
    // The point owns this listener, so a strong reference to the point inside it would form a
    // cycle and neither would be freed. The puzzle is held weakly too, and is looked up again at
    // each event.
    std::weak_ptr<engine::DisplayObject> weak = point;
    std::weak_ptr<PuzzleBase> self = weak_from_this();
    point->onTouch(
        [self, weak](const engine::TouchEvent& ev) {
            const auto puzzle = std::static_pointer_cast<Scene33Puzzle>(self.lock());
            const auto p = weak.lock();
            if (!puzzle || !p || puzzle->leaving()) return true;
            return puzzle->pointTouch(p, ev);
        },
        "scene33CardPoint");
    engine::stage().setFocus(point, e.id);
    dots_.push_back(point);
    fingers_.push_back({.position = {e.x, e.y}});
    prevCentre_ = touch::calcAvgCentre(fingers_);
    touch::updateTracking(prevCentre_, fingers_);
    return true;
}

bool Scene33Puzzle::pointTouch(const engine::ObjectRef& point, const engine::TouchEvent& e) {
    if (e.phase == engine::Phase::Began) return true;
    // Only the finger whose focus is on this point may move or end it; another finger crossing the
    // circle is passed on.
    if (engine::stage().focus(e.id) != point) return false;
    if (e.phase == engine::Phase::Moved) {
        point->x = e.x;
        point->y = e.y;
        fingerMoves();
    } else {
        engine::stage().setFocus(nullptr, e.id);
        fingerEnds(point);
    }
    return true;
}

void Scene33Puzzle::fingerMoves() {
    if (!card_) return;
    for (std::size_t i = 0; i < dots_.size(); ++i) fingers_[i].position = {dots_[i]->x, dots_[i]->y};
    const touch::Point centre = touch::calcAvgCentre(fingers_);
    touch::updateTracking(prevCentre_, fingers_);
    if (dots_.size() == 1) {
        // Each axis on its own: a move towards an edge stops short of it and the other axis goes on.
        const double x = card_->x + centre.x - prevCentre_.x, y = card_->y + centre.y - prevCentre_.y;
        const Bounds& b = bounds_;
        // With the right bound at 800 and the card at 795, a move of 10 would give 805, so x stays
        // at 795. The refused distance is not saved up: prevCentre_ still advances, and the card
        // follows again as soon as the finger turns back.
        if (x >= b.left && x <= b.left + b.width) card_->x = x;
        if (y >= b.top - kYAllowance && y <= b.top + b.height + kYAllowance) card_->y = y;
    } else if (dots_.size() >= 2) {
        // Two fingers only turn the card; it keeps its place meanwhile.
        card_->rotation += touch::calcAverageRotation(fingers_);
    }
    // Set last, because the tracking update and the shift above both need the previous centre.
    prevCentre_ = centre;
}

void Scene33Puzzle::fingerEnds(const engine::ObjectRef& point) {
    const auto it = std::find(dots_.begin(), dots_.end(), point);
    if (it == dots_.end()) return;
    // The index comes from the iterator, which erasing from dots_ invalidates, so the fingers_
    // entry has to go first.
    fingers_.erase(fingers_.begin() + (it - dots_.begin()));
    dots_.erase(it);
    point->removeSelf();
    retrack();
}

// Starts the measuring afresh from the fingers that remain. With fingers at x = 100 and x = 300
// the mean is 200; when the second lifts it becomes 100, and without this the next small move
// would throw the card 100 units to the left.
void Scene33Puzzle::retrack() {
    if (dots_.empty()) return;
    for (std::size_t i = 0; i < dots_.size(); ++i) fingers_[i].position = {dots_[i]->x, dots_[i]->y};
    prevCentre_ = touch::calcAvgCentre(fingers_);
    touch::updateTracking(prevCentre_, fingers_);
}

void Scene33Puzzle::dropPoints() {
    for (const auto& p : dots_) {
        if (p && !p->isRemoved()) p->removeSelf();
    }
    dots_.clear();
    fingers_.clear();
}

void Scene33Puzzle::scene33GetHint() {
    // Further requests are dropped until the running move ends, when the callback lowers the flag.
    // The callback holds the puzzle weakly, so the move does not keep it alive.
    if (hintMoving_ || !card_ || leaving()) return;
    hintMoving_ = true;
    const auto to = areaPoint(kHintX, kHintY);
    screenview::transition(card_, screenview::tweenTo(kHintMs,
                                                      {{engine::Prop::X, to.x},
                                                       {engine::Prop::Y, to.y},
                                                       {engine::Prop::Rotation, kFixedTurn}},
                                                      [self = weak_from_this()] {
                                                          if (auto p = self.lock())
                                                              static_cast<Scene33Puzzle&>(*p).hintMoving_ = false;
                                                      }));
}

void Scene33Puzzle::leave() {
    cancel(watchdog_);
    // The pose is written only for a placed card, and before the listeners and finger points are
    // taken away. Otherwise the stored pose stays as it was.
    if (card_ && screenview::stateIs("mazecard", "placed")) {
        screenview::setState("mazecardpos", keptPointText({card_->x, card_->y}));
        screenview::setState("mazecardrot", wholeText(card_->rotation));
    }
    if (card_) card_->removeAllListeners();
    dropPoints();
}

}  // namespace

// weak_from_this(), used for the finger points and the hint, works only on an object owned by a
// shared_ptr, so the puzzle must be created this way.
PuzzleRef newScene33Puzzle() { return std::make_shared<Scene33Puzzle>(); }

}  // namespace puzzles
