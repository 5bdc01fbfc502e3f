// Location 110's puzzle: the gate controller's gear board. Four loose gears go on free pegs of a
// staggered grid beside seven fixed gears; the pad starts a motor that turns every gear linked to it
// through meshing neighbours, and when both end gears turn the fence gate opens.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "audio/sound_controller.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// Places are numbered row by row, four to a row over seven rows, so p / 4 is the row and p % 4 the
// column. Place 14 is row 3, column 2. The neighbour rules and centre() both rest on this
// numbering, and the constants below are place numbers in it.
constexpr int kPositions = 28;
constexpr int kLoose = 4;
constexpr int kMotor = 12;
constexpr int kEnds[2] = {3, 27};
const std::vector<int> kFixed = {1, 7, 8, 16, 19, 22, 23};
const std::vector<int> kDarkPegs = {0, 2, 4, 11};
// Places with neither a peg nor a gear. With the ten fixed places taken out as well, 28 - 10 - 2
// leaves 16 pegs for the loose gears.
const std::vector<int> kNothing = {20, 24};
// One full solution, used by the hint alone. With gears here power runs 12, 8, 5, 1, 6, 10, then
// splits at 10: through 7 to end gear 3, and through 15, 19 and 23 to end gear 27. Winning is
// judged by the end gears turning, not by this list.
const std::vector<int> kTargets = {5, 6, 10, 15};

constexpr Box kBoard{0.2576, 1.23422, 0.17223, 1.06236};
constexpr Box kRedLamp{0.20042, 3.66926, 0.82939, 1.06104};
constexpr Box kGreenLamp{0.1983, 3.66926, 0.72128, 1.19394};
constexpr Box kPad{0.1783, 3.36926, 0.72128, 1.06104};
constexpr double kGearSide = 0.272;     // of the board's width
constexpr double kBracketWidth = 0.27;  // of the board's width
constexpr double kBracketAspect = 1.48342;
constexpr double kPegSide = 0.035;  // of the board's width
// Radius of the touch area. 0.32 * 0.272 is about 0.087 of the board's width, so a circle is about
// 0.174 across. That is less than the 0.25 between columns, and circles in the same row do not
// overlap.
constexpr double kCircleRadius = 0.32;  // of a gear's side
constexpr double kShadowAlpha = 0.55;
constexpr double kOddRowTurn = -2.5;
constexpr double kSnapDegrees = 20;
constexpr double kTurnMs = 2500;
constexpr double kRunAfterWinMs = 4000;
// Kept longer than kRunAfterWinMs, so that going back is allowed only after the motor has been
// told to stop.
constexpr double kRefuseBackMs = 4100;
constexpr double kGlideMs = 600;

// Answers a press on the pad once the puzzle is solved; a hint asked for at that stage shows
// kGateOpened instead.
const screenview::Line kGateOpen{
    {"The gate's already open", "Le portail est déjà ouvert", "Ворота уже открыты", "Das Tor ist schon offen",
     "大门已经开了", "La verja ya está abierta", "O portão já está aberto", "Il cancello è già aperto",
     "門はもう開いている"},
    3500};
const screenview::Line kNotEnoughGears{
    {"There are not enough gears to solve this yet", "Il n'y a pas encore assez d'engrenages pour résoudre ça",
     "Пока не хватает шестерёнок, чтобы это решить", "Es gibt noch nicht genug Zahnräder, um das zu lösen",
     "齿轮还不够，暂时解不开", "Todavía no hay suficientes engranajes para resolver esto",
     "Ainda não há engrenagens suficientes para resolver isto",
     "Non ci sono ancora abbastanza ingranaggi per risolverlo", "これを解くにはまだ歯車が足りない"},
    3500};
const screenview::Line kGateOpened{
    {"The gate's already been opened", "Le portail a déjà été ouvert", "Ворота уже открыли",
     "Das Tor wurde schon geöffnet", "大门已经打开过了", "La verja ya se ha abierto", "O portão já foi aberto",
     "Il cancello è già stato aperto", "門はもう開けてある"},
    3500};
const screenview::Line kTryTurningItOn{
    {"The gears are in place, let's try turning it on", "Les engrenages sont en place, essayons de le mettre en marche",
     "Шестерёнки на месте, попробую включить", "Die Zahnräder sitzen, versuchen wir es einzuschalten",
     "齿轮都装好了，试着启动吧", "Los engranajes están en su sitio, probemos a encenderlo",
     "As engrenagens estão no lugar, vamos tentar ligar", "Gli ingranaggi sono al loro posto, proviamo ad accenderlo",
     "歯車はそろった。動かしてみよう"},
    3500};

bool contains(const std::vector<int>& list, int p) { return std::find(list.begin(), list.end(), p) != list.end(); }
bool isStatic(int p) { return p == kMotor || p == kEnds[0] || p == kEnds[1] || contains(kFixed, p); }
// The range test comes first, so -1, the mark for a gear off the board, is rejected like any other
// bad number.
bool isPegPlace(int p) { return p >= 0 && p < kPositions && !isStatic(p) && !contains(kNothing, p); }
bool oddRow(int p) { return (p / 4) % 2 == 1; }

// The gears that mesh with one at p: diagonal neighbours in the rows above and below. The end gears
// drive nothing, so power reaches them only from 7 and 23.
std::vector<int> neighbours(int p) {
    if (p == kEnds[0] || p == kEnds[1]) return {};
    // Places at the left or right edge have only one column to mesh with. The general rules would
    // wrap round to the far side of the board: for 12, p - 5 and p + 3 give 7 and 15, both in the
    // last column.
    if (p == 4 || p == 12 || p == 11 || p == 19) return {p - 4, p + 4};
    // The top row has no row above it, and the bottom row, handled next, has none below.
    if (p <= 2) return {p + 4, p + 5};
    if (p == 25 || p == 26) return {p - 4, p - 3};
    // Even rows sit half a column to the right, so column c lies between columns c and c + 1 of
    // the rows around it: 10 meshes with 6, 7, 14 and 15. Odd rows lie between c - 1 and c
    // instead: 15 meshes with 10, 11, 18 and 19.
    if (!oddRow(p)) return {p - 4, p - 3, p + 4, p + 5};
    return {p - 5, p - 4, p + 3, p + 4};
}

// Gear numbers k run from 1 to 4 in state keys and object ids, while pos_ is indexed by k - 1.
std::string gearKey(int k) { return "gear" + std::to_string(k) + "pos"; }
std::string looseId(int k) { return "movable_gear_" + std::to_string(k); }
std::string staticId(int p) { return "gear_" + std::to_string(p); }

// The angle nearest r on the 20° grid (halves up), set 2.5° back in odd rows.
double snapAngle(double r, int p) {
    // fmod keeps the sign of r, so a negative angle is lifted into 0 to 360 before rounding. In an
    // odd row 47 rounds to 40 and gives 37.5; snapping 37.5 again gives 37.5, so a resting gear
    // does not creep.
    r = std::fmod(r, 360);
    if (r < 0) r += 360;
    return std::floor(r / kSnapDegrees + 0.5) * kSnapDegrees + (oddRow(p) ? kOddRowTurn : 0);
}

// The stored state is the source for where loose gears are, and pos_ is a copy of it refreshed by
// readPositions(). A method that moves a gear writes the state, rereads, then restacks. The motor
// works out what is linked from pos_ each time it starts.
class Scene110Puzzle final : public PuzzleBase {
public:
    Scene110Puzzle() : PuzzleBase(110) {}
    void getHint() override { scene110GetHint(); }
    void scene110GetHint();
    void scene110AttachGear(const std::string& itemImage, double x, double y) override;
    bool scene110CanGoBack() const override { return mayGoBack_; }

private:
    void build() override;
    void leave() override;
    engine::Point centre(int p) const;
    engine::ObjectRef gearPart(const std::string& id) const { return screenview::objectById(gears_, id); }
    engine::ObjectRef pegAt(int p) const { return screenview::objectById(group(), "peg_" + std::to_string(p)); }
    void addGear(const std::string& id, const std::string& file, int p);
    void addLooseGear(int k, int p);
    void readPositions();
    int looseAt(int p) const;
    int nearestFreePeg(int k, engine::Point at) const;
    void restack();
    void settle(int k);
    void showLamp(bool running);
    void startMotor();
    void stopMotor();
    void power(int p);
    void spin(const engine::ObjectRef& o, double degrees, std::vector<engine::TweenId>& into);
    void win();
    bool scene110DragGear(const engine::TouchEvent& e);
    bool scene110PressPad();

    engine::GroupRef gears_;
    double bw_ = 0, bh_ = 0, left_ = 0, top_ = 0;
    double leftBound_ = 0, topBound_ = 0;
    // Indexed by gear number less one. No two gears share a place here, because readPositions()
    // turns a repeat into -1.
    std::array<int, kLoose> pos_{};  // -1 off the board
    bool running_ = false;
    // False only between a win and the end of mayGoBackTimer_.
    bool mayGoBack_ = true;
    // What the last start of the motor reached, as place numbers. stopMotor() leaves both lists
    // filled, and startMotor() empties them before tracing again.
    std::vector<int> poweredStatic_;
    std::vector<int> poweredLoose_;  // gear numbers
    // Running turns, kept so that stopMotor() can cancel them. spin() holds a reference to one of
    // these vectors in its callback, so they must live as long as the puzzle does.
    std::vector<engine::TweenId> staticTurns_, looseTurns_, pegTurns_;
    // The touch point up to which the dragged gear has followed, tracked separately for x and y.
    engine::Point last_;
    engine::TimerId stopTimer_ = 0, mayGoBackTimer_ = 0;
};

void Scene110Puzzle::build() {
    has_begun = false;
    stopTimer_ = mayGoBackTimer_ = 0;
    mayGoBack_ = true;
    const double W = args().W, H = args().H, sx = args().sx, sy = args().sy;
    // The play area is centred, with a margin of (1 - sx) * W on each side. With W 1000 and sx 0.9
    // the margin is 100 and the width 800.
    const double pw = (2 * sx - 1) * W, ph = (2 * sy - 1) * H;
    // In a Box, l and t are fractions measured from the left and top, while R and B are divided
    // into 1 to give the far edge. An R of 1.25 puts the right edge at 0.8 of the play area.
    bw_ = (1 / kBoard.R - kBoard.l) * pw;
    bh_ = (1 / kBoard.B - kBoard.t) * ph;
    left_ = (1 - sx) * W + kBoard.l * pw;
    top_ = (1 - sy) * H + kBoard.t * ph;
    leftBound_ = (1 - sx) * W + 0.15 * pw;
    topBound_ = (1 - sy) * H + 0.08 * ph;

    screenview::attachImageToGroupID(group(), "scene110.png", "scene110_background");
    screenview::attachImgViewFromConstraints("scene110_red_light.png", kRedLamp, group(), "scene110_red_light");
    screenview::attachImgViewFromConstraints("scene110_green_light.png", kGreenLamp, group(),
                                             "scene110_green_light");
    running_ = false;
    showLamp(false);
    gears_ = engine::newGroup(group());
    group()->fields.set("gears", gears_);

    // Must come before the loop, which asks looseAt() whether each peg it draws already carries a
    // gear.
    readPositions();
    for (int p = 0; p < kPositions; ++p) {
        if (p == kMotor) {
            addGear(staticId(p), "scene110_startgear_3.png", p);
        } else if (p == kEnds[0] || p == kEnds[1]) {
            addGear(staticId(p), "scene110_endgear_3.png", p);
        } else if (contains(kFixed, p)) {
            addGear(staticId(p), "scene110_fixedgear_3.png", p);
            const double w = kBracketWidth * bw_;
            screenview::attachImgViewFromCenterWidthHeight("scene110_fixed_bracket.png", centre(p).x,
                                                           centre(p).y, w, w / kBracketAspect, gears_,
                                                           "bracket" + std::to_string(p));
        } else if (isPegPlace(p)) {
            // A peg is drawn even under a gear, since it turns along with that gear and shows
            // again when the gear is moved away.
            const double side = kPegSide * bw_;
            screenview::attachImgViewFromCenterWidthHeight(
                contains(kDarkPegs, p) ? "scene110_peg_dark.png" : "scene110_peg.png", centre(p).x, centre(p).y,
                side, side, group(), "peg_" + std::to_string(p));
            if (const int k = looseAt(p)) addLooseGear(k, p);
        }
    }
    restack();
    screenview::attachButtonViewFromConstraintsID(kPad, PUZZLE_HANDLER_ALWAYS(scene110PressPad), group(),
                                                  "scene110_pad");
    poweredStatic_.clear();
    poweredLoose_.clear();
    staticTurns_.clear();
    looseTurns_.clear();
    pegTurns_.clear();
    last_ = {};
    // Pegs, lamps and the pad belong to the outer group; raising the gear group last puts the
    // gears above them.
    gears_->toFront();
}

void Scene110Puzzle::leave() {
    // Both timers would otherwise act on the puzzle after it has been left. stopMotor() also ends
    // the looping sound, and does so even when nothing is turning.
    cancel(stopTimer_);
    cancel(mayGoBackTimer_);
    stopMotor();
}

engine::Point Scene110Puzzle::centre(int p) const {
    const int row = p / 4, column = p % 4;
    // Even rows are pushed half a column right, which gives the stagger the neighbour rules depend
    // on. Place 5 is row 1, column 1, so it lies at 1/4 of the board's width and 1/7 of its
    // height.
    const double shift = row % 2 == 0 ? 0.5 : 0;
    return {left_ + (column + shift) / 4 * bw_, top_ + row / 7.0 * bh_};
}

void Scene110Puzzle::addGear(const std::string& id, const std::string& file, int p) {
    const double side = kGearSide * bw_;
    const auto at = centre(p);
    // The shadow is attached before the gear so that it lies beneath it.
    auto shadow = screenview::attachImgViewFromCenterWidthHeight("scene110_movablegear_2_shadow.png", at.x, at.y,
                                                                 side, side, gears_, id + "_shadow");
    if (shadow) shadow->alpha = kShadowAlpha;
    auto gear = screenview::attachImgViewFromCenterWidthHeight(file, at.x, at.y, side, side, gears_, id);
    if (gear && oddRow(p)) gear->rotation = kOddRowTurn;
}

void Scene110Puzzle::addLooseGear(int k, int p) {
    // The gear may already be on the board when it is attached again. Its old parts are removed
    // first, or two sets would share the same ids.
    for (const auto& id : {looseId(k), looseId(k) + "_shadow", "movable_circ_" + std::to_string(k)}) {
        screenview::removeById(gears_, id);
    }
    addGear(looseId(k), "scene110_movablegear_3.png", p);
    const auto at = centre(p);
    auto circle = engine::newCircle(gears_, at.x, at.y, kCircleRadius * kGearSide * bw_);
    circle->x = at.x;
    circle->y = at.y;
    // The circle is fully transparent, so it has to be marked hit-testable to go on receiving
    // touches. It takes the drags on behalf of the gear picture, whose corners would otherwise
    // overlap neighbouring gears.
    circle->fill = {0, 0, 0, 0};
    circle->isHitTestable = true;
    circle->id = "movable_circ_" + std::to_string(k);
    gears_->fields.set(circle->id, circle);
    const screenview::TouchHandler handler = PUZZLE_HANDLER(scene110DragGear);
    circle->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
}

// A stored place that is no free peg, or one an earlier gear already holds, reads as off the board.
void Scene110Puzzle::readPositions() {
    for (int k = 1; k <= kLoose; ++k) {
        const std::string text = screenview::state(gearKey(k));
        int p = -1;
        // The text is compared with the number of each free peg instead of being parsed, so "nil",
        // an empty text or the number of a fixed place all leave p at -1.
        for (int q = 0; q < kPositions; ++q) {
            if (isPegPlace(q) && text == std::to_string(q)) p = q;
        }
        // Only entries already refreshed in this pass are compared, so the lower gear number keeps
        // the place. If gears 1 and 3 are both stored at 5, gear 3 reads as -1; the stored text is
        // left alone.
        for (int j = 0; j < k - 1; ++j) {
            if (p >= 0 && pos_[j] == p) p = -1;
        }
        pos_[k - 1] = p;
    }
}

// Gives the gear number, or 0 for none. Callers pass a real place: with -1 it would find the first
// gear that is off the board.
int Scene110Puzzle::looseAt(int p) const {
    for (int k = 1; k <= kLoose; ++k) {
        if (pos_[k - 1] == p) return k;
    }
    return 0;
}

int Scene110Puzzle::nearestFreePeg(int k, engine::Point at) const {
    int best = -1;
    double bestDistance = 0;
    for (int p = 0; p < kPositions; ++p) {
        const int holder = looseAt(p);
        // The peg the gear itself holds counts as free, so a gear let go near its old place
        // returns there.
        if (!isPegPlace(p) || (holder != 0 && holder != k)) continue;
        const double d = std::hypot(centre(p).x - at.x, centre(p).y - at.y);
        // A hair of slack, so that equal distances stay a tie that the lower number wins.
        if (best < 0 || d < bestDistance - 1e-9) best = p, bestDistance = d;
    }
    return best;
}

// Lower on the board (or further right in a row) is drawn over its neighbours; brackets over all.
void Scene110Puzzle::restack() {
    // Going up in place number gives the drawing order. Each gear's shadow, picture and touch
    // circle are raised in that order, so the circle ends on top of its own gear.
    for (int p = 0; p < kPositions; ++p) {
        std::string id;
        if (isStatic(p)) id = staticId(p);
        if (const int k = looseAt(p)) id = looseId(k);
        if (id.empty()) continue;
        for (const auto& part : {id + "_shadow", id}) {
            if (auto o = gearPart(part)) o->toFront();
        }
        if (const int k = looseAt(p)) {
            if (auto c = gearPart("movable_circ_" + std::to_string(k))) c->toFront();
        }
    }
    for (int p : kFixed) {
        if (auto b = gearPart("bracket" + std::to_string(p))) b->toFront();
    }
}

void Scene110Puzzle::settle(int k) {
    auto circle = gearPart("movable_circ_" + std::to_string(k));
    if (!circle) return;
    // The touch circle's position decides the peg, both after a drag and after a hint's glide.
    const int p = nearestFreePeg(k, {circle->x, circle->y});
    if (p < 0) return;
    const auto at = centre(p);
    for (const auto& id : {"movable_circ_" + std::to_string(k), looseId(k), looseId(k) + "_shadow"}) {
        if (auto o = gearPart(id)) o->x = at.x, o->y = at.y;
    }
    // State first, then pos_, then the stacking: restack() reads pos_ and would use the old place
    // if called sooner.
    screenview::setState(gearKey(k), std::to_string(p));
    readPositions();
    restack();
    playSound("TurnPuzzleElement2Instant");
    if (auto gear = gearPart(looseId(k))) {
        // The new row may need the other offset: a gear at 0 moved from an even to an odd row goes
        // to -2.5. The peg takes the same angle so that it stays aligned with the gear.
        gear->rotation = snapAngle(gear->rotation, p);
        if (auto peg = pegAt(p)) peg->rotation = gear->rotation;
    }
}

void Scene110Puzzle::showLamp(bool running) {
    if (auto red = screenview::objectById(group(), "scene110_red_light")) red->alpha = running ? 0 : 1;
    if (auto green = screenview::objectById(group(), "scene110_green_light")) green->alpha = running ? 1 : 0;
}

bool Scene110Puzzle::scene110PressPad() {
    // Tested before the lock because win() locks input; a press on the pad after the win still
    // gets its answer.
    if (isSolved()) {
        screenview::animateMainLabel(kGateOpen);
        return true;
    }
    if (inputLocked()) return true;
    playSound("PressButton2");
    if (running_) {
        stopMotor();
        showLamp(false);
    } else {
        running_ = true;
        showLamp(true);
        startMotor();
    }
    return true;
}

void Scene110Puzzle::startMotor() {
    if (args().sounds) args().sounds->playLoopSound("GearMachine");
    running_ = true;
    poweredStatic_.clear();
    poweredLoose_.clear();
    // The motor gear is not listed here. It enters poweredStatic_ when fixed gear 8 finds it as a
    // neighbour, so it turns with the rest.
    power(kMotor);
    // Meshing gears are always in adjacent rows, so turning odd rows one way and even rows the
    // other makes every meshing pair turn in opposite directions.
    for (int p : poweredStatic_) spin(gearPart(staticId(p)), oddRow(p) ? -360 : 360, staticTurns_);
    for (int k : poweredLoose_) {
        const int p = pos_[k - 1];
        const double degrees = oddRow(p) ? -360 : 360;
        spin(gearPart(looseId(k)), degrees, looseTurns_);
        spin(pegAt(p), degrees, pegTurns_);
    }
    if (contains(poweredStatic_, kEnds[0]) && contains(poweredStatic_, kEnds[1])) win();
}

// Depth-first walk over the meshing gears. Each gear is listed before its own neighbours are
// visited, which ends the recursion when gears form a loop, or when a gear finds the one that
// powered it.
void Scene110Puzzle::power(int p) {
    for (int q : neighbours(p)) {
        if (q < 0 || q >= kPositions) continue;
        if (isStatic(q) && !contains(poweredStatic_, q)) {
            poweredStatic_.push_back(q);
            power(q);
        } else if (const int k = looseAt(q); k != 0 && !contains(poweredLoose_, k)) {
            poweredLoose_.push_back(k);
            power(q);
        }
    }
}

// One steady turn, begun again at each end for as long as the motor runs.
void Scene110Puzzle::spin(const engine::ObjectRef& o, double degrees, std::vector<engine::TweenId>& into) {
    if (!o) return;
    engine::Tween turn;
    turn.time = kTurnMs;
    // The angle is relative: each run adds one whole turn to wherever the gear rests, so an odd
    // row's offset is kept.
    turn.delta = true;
    turn.to = {{engine::Prop::Rotation, degrees}};
    turn.onComplete = whileHere([this, o, degrees, &into] {
        if (running_) spin(o, degrees, into);
    });
    // Each repeat adds another id, and ids of finished turns stay in the list until stopMotor()
    // clears it.
    into.push_back(screenview::transition(o, std::move(turn)));
}

void Scene110Puzzle::stopMotor() {
    if (args().sounds) args().sounds->cancelLoopSound();
    for (auto* list : {&staticTurns_, &looseTurns_, &pegTurns_}) {
        for (auto id : *list) screenview::cancel(id);
        list->clear();
    }
    const bool wasRunning = running_;
    running_ = false;
    // The sound and turns are ended in any case, but angles are snapped only after a real run.
    // Call this before pos_ changes, since the loose gears below are looked up at the places they
    // turned on. The lamp is left to the caller.
    if (!wasRunning) return;
    for (int p : poweredStatic_) {
        if (auto gear = gearPart(staticId(p))) gear->rotation = snapAngle(gear->rotation, p);
    }
    for (int k : poweredLoose_) {
        const int p = pos_[k - 1];
        if (p < 0) continue;
        if (auto gear = gearPart(looseId(k))) {
            gear->rotation = snapAngle(gear->rotation, p);
            if (auto peg = pegAt(p)) peg->rotation = gear->rotation;
        }
    }
}

// The gate opens; the gears run on a while and the back button waits a little longer.
void Scene110Puzzle::win() {
    lockInput();
    mayGoBack_ = false;
    playSound("MoveFenceGate");
    solve();
    stopTimer_ = after(kRunAfterWinMs, [this] {
        // Zeroed once it fires, so that leave() does not try to cancel a timer that has already
        // run.
        stopTimer_ = 0;
        stopMotor();
        showLamp(false);
    });
    mayGoBackTimer_ = after(kRefuseBackMs, [this] {
        mayGoBackTimer_ = 0;
        mayGoBack_ = true;
    });
}

bool Scene110Puzzle::scene110DragGear(const engine::TouchEvent& e) {
    const std::string id = e.target ? e.target->id : "";
    int k = 0;
    for (int j = 1; j <= kLoose; ++j) {
        if (id == "movable_circ_" + std::to_string(j)) k = j;
    }
    auto circle = gearPart(id);
    if (k == 0 || !circle) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            // Taking hold of any loose gear stops the motor before the gear can move off its peg.
            if (running_) {
                engine::stage().setMultitouch(false);
                stopMotor();
                showLamp(false);
            }
            has_begun = true;
            last_ = {e.x, e.y};
            for (const auto& part : {looseId(k) + "_shadow", looseId(k), id}) {
                if (auto o = gearPart(part)) o->toFront();
            }
            playSound("TurnPuzzleElement3Instant");
            takeFocus(e);
            break;
        case engine::Phase::Moved: {
            // A move counts only after a touch has begun on a gear.
            if (!has_begun) break;
            const double size = 2 * kCircleRadius * kGearSide * bw_;
            const double y = circle->y + e.y - last_.y;
            // At a limit the gear is held on the bound and last_ keeps its old value for that
            // axis. The gear leaves the bound once the finger comes back past the last accepted
            // point, and the other axis keeps following meanwhile.
            if (y < topBound_) {
                circle->y = topBound_;
            } else if (y + size > topBound_ + 1.3 * bh_) {
                circle->y = topBound_ + 1.3 * bh_ - size;
            } else {
                circle->y = y;
                last_.y = e.y;
            }
            const double x = circle->x + e.x - last_.x;
            if (x < leftBound_) {
                circle->x = leftBound_;
            } else if (x + size > leftBound_ + 1.5 * bw_) {
                circle->x = leftBound_ + 1.5 * bw_ - size;
            } else {
                circle->x = x;
                last_.x = e.x;
            }
            for (const auto& part : {looseId(k), looseId(k) + "_shadow"}) {
                if (auto o = gearPart(part)) o->x = circle->x, o->y = circle->y;
            }
            break;
        }
        case engine::Phase::Ended:
        // A cancelled touch is settled like a finished one, so a gear is not left lying between
        // pegs.
        case engine::Phase::Cancelled:
            has_begun = false;
            releaseFocus(e, true);
            settle(k);
            break;
    }
    return true;
}

void Scene110Puzzle::scene110AttachGear(const std::string& itemImage, double x, double y) {
    if (!group() || leaving()) return;
    // Gear 1 is the default: an image name that matches none of gears 2 to 4 is treated as gear 1.
    int k = 1;
    for (int j = 2; j <= kLoose; ++j) {
        if (itemImage == "gear" + std::to_string(j) + "_item.png") k = j;
    }
    // The motor is stopped while pos_ still describes the gears that were turning; a new gear
    // could also change what is linked.
    if (running_) {
        stopMotor();
        showLamp(false);
    }
    const int p = nearestFreePeg(k, {x, y});
    if (p < 0) return;
    addLooseGear(k, p);
    screenview::setState(gearKey(k), std::to_string(p));
    readPositions();
    restack();
}

void Scene110Puzzle::scene110GetHint() {
    if (!group() || leaving()) return;
    // A gear whose state is "nil" counts as not yet placed, and one such gear is enough to hold
    // back the hint.
    for (int k = 1; k <= kLoose; ++k) {
        if (screenview::stateIs(gearKey(k), "nil")) {
            screenview::animateMainLabel(kNotEnoughGears);
            return;
        }
    }
    if (isSolved()) {
        screenview::animateMainLabel(kGateOpened);
        return;
    }
    readPositions();
    int target = -1;
    // Picks the first target without a gear, then the lowest-numbered gear that is not on a
    // target. Any gear suits any target. With gears 1 to 4 on 5, 9, 10 and 0, the target is 6 and
    // gear 2 moves there.
    for (int t : kTargets) {
        if (looseAt(t) == 0) {
            target = t;
            break;
        }
    }
    int k = 0;
    for (int j = 1; j <= kLoose && target >= 0; ++j) {
        if (!contains(kTargets, pos_[j - 1])) {
            k = j;
            break;
        }
    }
    if (target < 0 || k == 0) {
        screenview::animateMainLabel(kTryTurningItOn);
        return;
    }
    lockInput();
    playSound("TurnPuzzleElement3Instant");
    // The new place is stored before the glide starts, so it holds even if the location is left
    // midway.
    screenview::setState(gearKey(k), std::to_string(target));
    readPositions();
    const auto at = centre(target);
    const std::string parts[] = {looseId(k) + "_shadow", "movable_circ_" + std::to_string(k), looseId(k)};
    for (const auto& part : {parts[0], parts[2]}) {
        if (auto o = gearPart(part)) o->toFront();
    }
    for (const auto& part : parts) {
        auto o = gearPart(part);
        if (!o) continue;
        // Only the gear picture, last in the list, carries the callback, so input is unlocked and
        // the gear settled once instead of three times. settle() then finds the target as the
        // nearest peg, because the circle has glided to its centre.
        auto done = part == parts[2] ? whileHere([this, k] {
            unlockInput();
            settle(k);
        })
                                     : std::function<void()>{};
        screenview::transition(o, screenview::tweenTo(kGlideMs, {{engine::Prop::X, at.x}, {engine::Prop::Y, at.y}},
                                                      std::move(done)));
    }
}

}  // namespace

PuzzleRef newScene110Puzzle() { return std::make_shared<Scene110Puzzle>(); }

}  // namespace puzzles
