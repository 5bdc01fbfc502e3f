// Location 254's puzzle: the hatch in the floor of 111, locked by a metal bar behind thick glass that
// turns about its left end. The magnet lifts it from outside the glass, dragged out of the bar across
// the bar's grip or held selected while a finger moves on the glass; lifted beyond -32 degrees the
// hatch opens on the numbered pipes and a small gear. The bar's angle is kept in "magnetlidangle".
#include "puzzles/scene254_puzzle.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "puzzles/kept_point.hpp"
#include "screenview/interactions/pattern.hpp"

namespace puzzles {

namespace {

using screenview::Box;
using screenview::objectById;

constexpr const char* kMagnet = "magnet_item.png";

// Degrees and radians are converted with this value of pi.
constexpr double kPi = 3.141592;
double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

// The bar's angle: 0 points right, positive angles turn it downward.
constexpr double kLowest = 40, kHighest = -35;
constexpr double kLatched = -32;      // at or above this lift the latch holds the bar
constexpr double kSwipeDegrees = 10;  // a lift of more than this in one gesture is a swipe
constexpr double kFailedBelow = -10;  // a gesture that leaves the bar below this line is no failure
constexpr int kSwipeLineEvery = 3;

// The bar pivot as a play-area point; the bar's size in size units and the shape of its picture.
constexpr double kPivotX = 0.15, kPivotY = 0.47;
constexpr double kBarWidth = 0.35, kBarShape = 116.0 / 451.0;
constexpr double kArcShare = 0.8;  // the handle arc's radius, of the bar's width
constexpr double kHoldSide = 0.175, kGrabSide = 0.09;
constexpr double kShadeFactor = 90.0 / 40.0;

constexpr Box kBackBox{0.22585, 2.38273, 0.15511, 1.17574};
constexpr Box kHatchBox{0.16, 3.5, 0.26, 1.3};
constexpr Box kLineBoxes[] = {{0.16, 3.5, 0.02, 4.3}, {0.2, 3, 0.78, 1.05}};
constexpr Box kGlassBox{0.01, 1.01, 0.01, 1.01};
constexpr Box kPipesBox{0.26, 1.2, 0.1, 1.1};
constexpr Box kGearBox{0.33613, 1.91165, 0.60637, 1.1203};

constexpr const char* kBars[] = {"dial_base", "dial_-45", "dial_0", "dial_45"};
constexpr double kBarsDelayMs = 50, kBarsFadeMs = 400;

const screenview::Line kTrySwiping{
    {"I should try swiping the metal bar up with the magnet",
     "Je devrais essayer de soulever la barre de métal d'un coup avec l'aimant",
     "Надо попробовать резко поднять металлический стержень магнитом",
     "Ich sollte versuchen, die Metallstange mit dem Magneten nach oben zu ziehen",
     "我应该试着用磁铁把金属杆往上一扫",
     "Debería intentar levantar la barra de metal de un golpe con el imán",
     "Devia tentar levantar a barra de metal de uma vez com o íman",
     "Dovrei provare a sollevare la barra di metallo con un colpo di calamita",
     "磁石で金属の棒をさっと上に動かしてみよう"},
    3900};
const screenview::Line kBehindGlass{
    {"This metal bar must be what's locking this hatch. It's behind thick glass though",
     "Cette barre de métal doit être ce qui verrouille la trappe. Mais elle est derrière un verre épais",
     "Должно быть, этот металлический стержень и запирает люк. Только он за толстым стеклом",
     "Diese Metallstange muss die Luke verriegeln. Sie liegt aber hinter dickem Glas",
     "锁住这个舱门的一定是这根金属杆。可它在厚厚的玻璃后面",
     "Esta barra de metal debe de ser lo que bloquea la escotilla. Pero está detrás de un cristal grueso",
     "Esta barra de metal deve ser o que tranca a escotilha. Mas está atrás de um vidro grosso",
     "Questa barra di metallo dev'essere ciò che blocca il portello. Però è dietro un vetro spesso",
     "このハッチをロックしているのはこの金属の棒に違いない。でも厚いガラスの向こうだ"},
    3900};
const screenview::Line kWontOpen{{"The hatch won't open", "La trappe ne s'ouvre pas", "Люк не открывается",
                                  "Die Luke geht nicht auf", "舱门打不开", "La escotilla no se abre",
                                  "A escotilha não abre", "Il portello non si apre", "ハッチが開かない"},
                                 3900};
const screenview::Line kLockingMechanism{
    {"There seems to be a locking mechanism built into this hatch, there must be a way to open it...",
     "Il semble y avoir un mécanisme de verrouillage dans cette trappe, il doit y avoir un moyen de "
     "l'ouvrir...",
     "Похоже, в этот люк встроен запирающий механизм, должен быть способ его открыть...",
     "In diese Luke scheint ein Schließmechanismus eingebaut zu sein, es muss einen Weg geben, sie zu "
     "öffnen...",
     "这个舱门里好像装有锁定机关，一定有办法打开它……",
     "Parece que esta escotilla tiene un mecanismo de cierre, debe de haber una forma de abrirla...",
     "Parece haver um mecanismo de tranca nesta escotilha, deve haver uma maneira de a abrir...",
     "Sembra che in questo portello ci sia un meccanismo di chiusura, deve esserci un modo per aprirlo...",
     "このハッチにはロック機構が組み込まれているようだ。開ける方法があるはずだ……"},
    3900};
const screenview::Line kNumberedPipes{
    {"Some numbered pipes", "Des tuyaux numérotés", "Какие-то пронумерованные трубы",
     "Ein paar nummerierte Rohre", "一些编了号的管子", "Unas tuberías numeradas", "Uns canos numerados",
     "Dei tubi numerati", "番号の付いたパイプだ"},
    3900};
const screenview::Line kSmallGear{
    {"A small gear", "Un petit engrenage", "Маленькая шестерёнка", "Ein kleines Zahnrad", "一个小齿轮",
     "Un engranaje pequeño", "Uma engrenagem pequena", "Un piccolo ingranaggio", "小さな歯車だ"},
    3400};

// What the bar's angle decides: whether the hatch opens, whether the latch holds the bar, and whether a
// gesture that leaves the bar there counts as a failed swipe. Kept whole, the angle stays on the same
// side of each line.
std::array<bool, 3> angleDecides(double angle) {
    const bool opens = angle < kLatched;
    const bool holds = angle <= kLatched;
    const bool failable = angle > kFailedBelow;
    return {opens, holds, failable};
}

// Strictly inside the square of that side centred on c.
bool inside(engine::Point p, engine::Point c, double side) {
    return screenview::eventDidIntersect(p.x, p.y, c.x - side / 2, c.y - side / 2, side, side);
}

}  // namespace

bool Scene254Puzzle::closed() const { return screenview::stateIs("magnetbox", "closed"); }

engine::Point Scene254Puzzle::arcPoint(double deg) const {
    return {pivot_.x + radius_ * std::cos(radians(deg)), pivot_.y + radius_ * std::sin(radians(deg))};
}

void Scene254Puzzle::build() {
    gripped_ = grabReached_ = moved_ = swiped_ = false;
    netLift_ = 0;
    failedSwipes_ = 0;
    magnetHeld_ = false;
    const double u = boardUnit();
    pivot_ = areaPoint(kPivotX, kPivotY);
    const double barWidth = kBarWidth * u;
    radius_ = kArcShare * barWidth;
    holdSide_ = kHoldSide * u;
    grabSide_ = kGrabSide * u;
    if (closed()) {
        buildClosedView();
    } else {
        buildOpenView();
    }
}

void Scene254Puzzle::buildClosedView() {
    const auto& g = group();
    // Unreadable reads as the new game's hanging bar; a damaged value outside the bar's travel is put
    // back within it (leaving only ever writes angles inside it).
    angle_ = std::clamp(screenview::stateNumber("magnetlidangle", kLowest), kHighest, kLowest);
    grip_ = last_ = arcPoint(angle_);
    latched_ = angle_ <= kLatched;

    screenview::attachImgViewFromConstraints("scene254_back.png", kBackBox, g, "scene254_back");
    const double barWidth = kBarWidth * boardUnit();
    for (const char* id : kBars) {
        const std::string suffix = std::string(id).substr(5);  // after "dial_"
        auto bar =
            engine::newImageRect(g, "scene254_dial_" + suffix + ".png", barWidth, barWidth * kBarShape);
        if (!bar) continue;
        bar->anchorX = 0;
        bar->anchorY = 0.5;
        bar->x = pivot_.x;
        bar->y = pivot_.y;
        bar->rotation = angle_;
        bar->id = id;
        g->fields.set(id, engine::ObjectRef(bar));
    }
    screenview::attachImageToGroupID(g, "scene254.png", "scene254_base");
    auto arc = engine::newCircle(g, pivot_.x, pivot_.y, radius_);
    arc->alpha = 0;
    g->fields.set("scene254_arc", engine::ObjectRef(arc));
    hold_ = screenview::attachRectViewFromCenterWidthHeight(grip_.x, grip_.y, holdSide_, holdSide_, g,
                                                            "scene254_hold");
    grab_ = screenview::attachRectViewFromCenterWidthHeight(grip_.x, grip_.y, grabSide_, grabSide_, g,
                                                            "scene254_grab");
    screenview::attachButtonViewFromConstraints(kHatchBox, PUZZLE_HANDLER_ALWAYS(scene254OpenHatch), g);
    for (const Box& b : kLineBoxes)
        screenview::attachButtonViewFromConstraints(b, PUZZLE_HANDLER_ALWAYS(scene254LockLine), g);

    for (const char* id : kBars) {
        if (auto bar = objectById(g, id)) bar->alpha = 0;
    }
    // The bars come in to the shading of the moment (a grip may already have turned them).
    after(kBarsDelayMs, [this] {
        if (leaving()) return;
        shade();
        for (size_t i = 0; i < std::size(kBars); ++i) {
            auto bar = objectById(group(), kBars[i]);
            if (!bar) continue;
            const double target = bar->alpha;
            bar->alpha = 0;
            fadeBar(i, target);
        }
    });
    screenview::attachButtonTouchViewFromConstraints(kGlassBox, PUZZLE_HANDLER_ALWAYS(scene254Glass), g);
}

void Scene254Puzzle::buildOpenView() {
    const auto& g = group();
    screenview::attachImageToGroupID(g, "scene254_pipes.png", "scene254_pipes");
    screenview::attachButtonViewFromConstraints(kPipesBox, PUZZLE_HANDLER_ALWAYS(scene254Pipes), g);
    if (screenview::stateIs("gear3", "no")) {
        screenview::attachImgViewFromConstraints("scene254_gear.png", kGearBox, g, "scene254_gear");
        screenview::attachButtonViewFromConstraints(kGearBox, PUZZLE_HANDLER_ALWAYS(scene254TakeGear), g);
    }
}

// The shading of the bar's three copies follows its angle; the bar itself stays fully shown.
void Scene254Puzzle::shade() {
    const double phi = radians(angle_ * kShadeFactor);
    const double side = std::abs(std::sin(phi));
    auto set = [&](const char* id, double alpha) {
        if (auto bar = objectById(group(), id)) bar->alpha = alpha;
    };
    set("dial_base", 1);
    set("dial_0", std::abs(std::cos(phi)));
    set("dial_45", angle_ >= 0 ? side : 0);
    set("dial_-45", angle_ >= 0 ? 0 : side);
}

void Scene254Puzzle::fadeBar(size_t i, double alpha) {
    screenview::cancel(barFades_[i]);
    barFades_[i] = 0;
    if (auto bar = objectById(group(), kBars[i]))
        barFades_[i] =
            screenview::transition(bar, screenview::tweenTo(kBarsFadeMs, {{engine::Prop::Alpha, alpha}}));
}

void Scene254Puzzle::stopBarFades() {
    for (auto& id : barFades_) {
        screenview::cancel(id);
        id = 0;
    }
}

void Scene254Puzzle::turnBar(double theta) {
    angle_ = theta;
    stopBarFades();
    for (const char* id : kBars) {
        if (auto bar = objectById(group(), id)) bar->rotation = theta;
    }
    shade();
    for (const auto& square : {hold_, grab_}) {
        if (!square) continue;
        square->x = grip_.x;
        square->y = grip_.y;
    }
}

void Scene254Puzzle::passArgument(double x, double y, const std::string& itemImage, int phase) {
    if (leaving() || !group() || itemImage != kMagnet || !closed()) return;
    if (phase == 1) {
        endGesture(!swiped_);
        return;
    }
    magnetStep({x, y});
}

// A gesture that took hold of the bar and left it low without lifting it counts as a failed try;
// every third one the player thinks of swiping.
void Scene254Puzzle::endGesture(bool failed) {
    if (failed && grabReached_ && angle_ > kFailedBelow) {
        ++failedSwipes_;
        if (failedSwipes_ % kSwipeLineEvery == 0) screenview::animateMainLabel(kTrySwiping);
    }
    gripped_ = grabReached_ = moved_ = swiped_ = false;
    netLift_ = 0;
    last_ = grip_;
}

void Scene254Puzzle::magnetStep(engine::Point p) {
    if (gripped_) {
        followMagnet(p);
    } else if (inside(p, grip_, grabSide_)) {
        playSound("MetalLatchStart");
        last_ = p;
        gripped_ = grabReached_ = true;
    }
}

// The grip follows the magnet along the handle arc, within the bar's limits; a magnet that leaves the
// hold square lets the bar go where it is.
void Scene254Puzzle::followMagnet(engine::Point p) {
    if (!inside(p, grip_, holdSide_)) {
        gripped_ = false;
        return;
    }
    const engine::Point moved{grip_.x + p.x - last_.x, grip_.y + p.y - last_.y};
    last_ = p;
    const double dx = moved.x - pivot_.x, dy = moved.y - pivot_.y;
    const double length = std::hypot(dx, dy);
    // On the pivot itself there is no nearest arc point: the grip stays where it was.
    double theta = length > 1e-9 ? degrees(std::atan2(dy, dx)) : angle_;
    if (theta > kLowest) theta = kLowest;
    if (theta < kHighest) theta = kHighest;
    grip_ = arcPoint(theta);

    netLift_ += angle_ - theta;
    if (std::abs(netLift_) > kSwipeDegrees) swiped_ = true;
    turnBar(theta);
    if (theta <= kLatched && !latched_) {
        latched_ = true;
        playSound("Latch_Metal_1");
    } else if (latched_ && theta > kLatched) {
        latched_ = false;
        playSound("Latch_Metal_2");
    }
    moved_ = true;
}

bool Scene254Puzzle::scene254Glass(const engine::TouchEvent& e) {
    if (!closed()) return true;
    if (e.phase == engine::Phase::Ended || e.phase == engine::Phase::Cancelled) {
        endGesture(!moved_);
        return true;
    }
    const engine::Point p{e.x, e.y};
    if (magnetHeld_) {
        magnetStep(p);
    } else if (inside(p, grip_, grabSide_)) {
        screenview::animateMainLabel(kBehindGlass);
    }
    return false;
}

bool Scene254Puzzle::scene254OpenHatch() {
    if (!closed()) return false;
    if (angle_ >= kLatched) {
        screenview::animateMainLabel(kWontOpen);
        return true;
    }
    playSound("MetalTackleBox2");
    writeSolvedKey();
    for (const char* id :
         {"scene254_base", "dial_base", "dial_-45", "dial_0", "dial_45", "scene254_back", "scene254_arc"}) {
        screenview::removeById(group(), id);
    }
    buildOpenView();
    return true;
}

bool Scene254Puzzle::scene254LockLine() {
    if (!closed()) return false;
    screenview::animateMainLabel(kLockingMechanism);
    return true;
}

bool Scene254Puzzle::scene254Pipes() {
    screenview::animateMainLabel(kNumberedPipes);
    return true;
}

bool Scene254Puzzle::scene254TakeGear() {
    if (!screenview::stateIs("gear3", "no")) return false;
    playSound("PickUpGeneral");
    screenview::countUp("num_gears_taken");
    screenview::removeById(group(), "scene254_gear");
    screenview::takeItem("gear3", "yes", kSmallGear.text, "gear3_item", kSmallGear.ms);
    return true;
}

void Scene254Puzzle::leave() {
    if (!closed()) return;
    for (size_t i = 0; i < std::size(kBars); ++i) fadeBar(i, 0);
    const auto says = angleDecides(angle_);
    const double kept = keptWholeShowing(angle_, std::floor(angle_ + 0.5),
                                         [&](double angle) { return angleDecides(angle) == says; });
    screenview::setState("magnetlidangle", std::to_string(static_cast<long long>(kept)));
}

PuzzleRef newScene254Puzzle() { return std::make_shared<Scene254Puzzle>(); }

}  // namespace puzzles
