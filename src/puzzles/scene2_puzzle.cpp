// Location 2's puzzle: the carriage hatch. A panel slides up a slanted track to uncover a first-aid
// box; the open box gives the bandage and the hand saw. The panel's corner is kept in "trainhatch",
// which location 1 reads to draw the hatch.
#include <array>
#include <string>
#include <vector>

#include "puzzles/kept_point.hpp"
#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/train_shared.hpp"

namespace puzzles {

namespace {

using screenview::Box;
using screenview::objectById;

constexpr Box kBaseBox{0.26923, 1.27489, 0.10193, 1.03839};
constexpr Box kBandageBox{0.50989, 1.62321, 0.63269, 1.19078};
constexpr Box kSawBox{0.36703, 1.88199, 0.23199, 1.19579};
constexpr Box kLidBox{0.3022, 1.2839, 0.03515, 1.03085};
constexpr Box kBoxSpot{0.36495, 1.61149, 0.18822, 1.24162};

// Play-area fractions of the track ends (the panel's top-left corner) and of the heights that matter.
constexpr double kClosedX = 0.3022, kClosedY = 0.03515;
constexpr double kOpenX = 0.291769, kOpenY = -0.74097;
constexpr double kClosedLookLine = -0.06515;  // at or below: the box keeps its closed-look timings
constexpr double kBandageReach = -0.45097;     // the panel's top at or above: the bandage can be taken
constexpr double kOpenReach = -0.65097;        // ... the box opens and the saw can be taken

constexpr double kPickUpGuardMs = 250;

const screenview::Line kBandageSays{
    {"A medical bandage. I'm not too hurt from the crash, I don't think I'll use it for now",
     "Un bandage médical. Je ne suis pas trop blessé par l'accident, je ne pense pas l'utiliser pour l'instant",
     "Медицинский бинт. Я не сильно пострадал при крушении, пока он мне, наверное, не понадобится",
     "Ein medizinischer Verband. Der Unfall hat mich kaum verletzt, ich brauche ihn vorerst wohl nicht",
     "一卷医用绷带。这次事故我伤得不重，暂时应该用不上",
     "Una venda médica. No me hice mucho daño en el accidente, creo que por ahora no la usaré",
     "Uma ligadura médica. Não me magoei muito no acidente, acho que não a vou usar por agora",
     "Una benda medica. Non mi sono fatto molto male nell'incidente, per ora non credo che la userò",
     "医療用の包帯だ。事故でそれほど怪我はしていないし、今は使わないだろう"},
    4000};
const screenview::Line kSawSays{
    {"A hand saw. Still looks sharp, this thing could probably cut through metal",
     "Une scie à main. Elle a l'air encore bien affûtée, elle pourrait sûrement couper du métal",
     "Ножовка. Всё ещё выглядит острой, ею, пожалуй, можно распилить металл",
     "Eine Handsäge. Sieht noch scharf aus, damit könnte man wohl sogar Metall durchsägen",
     "一把手锯。看起来还很锋利，大概连金属都能锯开",
     "Una sierra de mano. Todavía parece afilada, seguramente podría cortar metal",
     "Um serrote. Ainda parece afiado, provavelmente conseguiria cortar metal",
     "Una sega a mano. Sembra ancora affilata, probabilmente potrebbe tagliare il metallo",
     "手のこぎりだ。まだ切れ味は良さそうだ。これなら金属も切れるかもしれない"},
    3500};

struct Pair {
    const char* id;  // the lit image; its unlit copy is id + "_off"
    const char* file;
    Box box;
};
constexpr Pair kBandage{"scene2_bandage", "scene2_bandage", kBandageBox};
constexpr Pair kSaw{"scene2_bonesaw", "scene2_bonesaw", kSawBox};

std::string offId(const char* id) { return std::string(id) + "_off"; }

class Scene2Puzzle final : public PuzzleBase {
public:
    Scene2Puzzle() : PuzzleBase(2) {}

private:
    void build() override;
    void leave() override;
    bool scene2Touch(const engine::TouchEvent& e);
    bool scene2OpenBox();
    bool scene2TakeBandage();
    bool scene2TakeSaw();

    void addPair(const Pair& p);
    void addBox(bool open);
    engine::ObjectRef lid() const { return objectById(group(), "scene2_lid"); }
    engine::ObjectRef lidOff() const { return objectById(group(), "scene2_lid_off"); }
    void moveLid(double x, double y);
    void restoreLid();
    bool lidAtOrAbove(double line) const;
    bool closedLook() const;
    std::array<bool, 4> heightDecides(double lidY) const;
    bool takeFromBox(const Pair& p, double line, const char* key, const char* sound, const screenview::Line& says,
                     const char* item);

    double y(double f) const { return areaPoint(0, f).y; }

    engine::Point p1_, p2_;
    bool pickUpAllowed_ = true;
    bool dragging_ = false;
    engine::Point lastFinger_;
};

void Scene2Puzzle::addPair(const Pair& p) {
    const std::string file = p.file;
    screenview::attachImgViewFromConstraints(file + "_off.png", p.box, group(), offId(p.id));
    screenview::attachImgViewFromConstraints(file + ".png", p.box, group(), p.id);
}

void Scene2Puzzle::addBox(bool open) {
    const std::string stem = open ? "scene2_open" : "scene2_close";
    screenview::attachImgViewFromConstraints(stem + "_off.png", kBaseBox, group(), "scene2_base_off");
    screenview::attachImgViewFromConstraints(stem + ".png", kBaseBox, group(), "scene2_base");
}

void Scene2Puzzle::build() {
    const auto& g = group();
    const auto bars = addSecondGroup(args().hud, true);
    pickUpAllowed_ = true;
    dragging_ = false;
    p1_ = areaPoint(kClosedX, kClosedY);
    p2_ = areaPoint(kOpenX, kOpenY);

    const bool open = !screenview::stateIs("firstaid", "closed");
    addBox(open);
    if (open && screenview::stateIs("bandage", "no")) addPair(kBandage);
    if (open && screenview::stateIs("handsaw", "no")) addPair(kSaw);
    addPair({"scene2_lid", "scene2_lid", kLidBox});
    restoreLid();

    const bool closed = closedLook();
    for (const char* id : {"scene2_base_off", "scene2_base"}) {
        auto o = objectById(g, id);
        if (!o) continue;
        o->alpha = 0;
        auto fadeIn = screenview::tweenTo(closed ? 450 : 400, {{engine::Prop::Alpha, 1}});
        fadeIn.delay = closed ? 220 : 50;
        screenview::transition(o, fadeIn);
    }

    if (auto l = lid()) l->onTouch(PUZZLE_HANDLER_ALWAYS(scene2Touch), "scene2Touch");
    screenview::attachImageToGroupID(g, "scene2_shell_off.png", "scene2_shell_off");
    screenview::attachImageToGroupID(g, "scene2_shell.png", "scene2_shell");
    // The box is a solved key of the row, so the hot spots still answer once it is open.
    screenview::attachButtonViewFromConstraints(kBoxSpot, PUZZLE_HANDLER_ALWAYS(scene2OpenBox), g);
    screenview::attachButtonViewFromConstraints(kBandageBox, PUZZLE_HANDLER_ALWAYS(scene2TakeBandage), g);
    screenview::attachButtonViewFromConstraints(kSawBox, PUZZLE_HANDLER_ALWAYS(scene2TakeSaw), g);

    // The flicker looks its companions up at every step: items not (or no longer) shown are skipped.
    g->fields.set("lights_on", 1.0);
    screenview::fadeBetweenImages(g, "scene2_shell", "lights_on", 0.05, 1, 100, 500, 1200,
                                  {"scene2_base", "scene2_bandage", "scene2_bonesaw", "scene2_lid"}, false);
    addMarginBars(bars);
}

void Scene2Puzzle::moveLid(double x, double yy) {
    for (const auto& o : {lid(), lidOff()}) {
        if (!o) continue;
        o->x = x;
        o->y = yy;
    }
}

// A kept corner goes back where it was; one kept on another layout (or damaged) is put back onto the
// track between its ends, so that the panel never sits off its track; unreadable values keep it closed.
void Scene2Puzzle::restoreLid() {
    if (const auto kept = keptPoint(screenview::state("trainhatch"))) {
        const engine::Point p = placeOnSegment(*kept, p1_, p2_);
        moveLid(p.x, p.y);
    }
}

bool Scene2Puzzle::lidAtOrAbove(double line) const {
    const auto l = lid();
    return l && l->y <= y(line);
}

bool Scene2Puzzle::closedLook() const {
    const auto l = lid();
    return !l || l->y >= y(kClosedLookLine);
}

// What the lid's height decides: the box's look, which items are in reach, and whether location 1 draws
// the hatch open.
std::array<bool, 4> Scene2Puzzle::heightDecides(double lidY) const {
    return {lidY >= y(kClosedLookLine), lidY <= y(kBandageReach), lidY <= y(kOpenReach),
            screenview::hatchDrawnOpen(lidY)};
}

bool Scene2Puzzle::scene2Touch(const engine::TouchEvent& e) {
    const auto l = lid();
    if (!l) return true;
    if (e.phase == engine::Phase::Began) {
        playSound("MetalLatchStart");
        dragging_ = true;
        lastFinger_ = {e.x, e.y};
        takeFocus(e, true);
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        const engine::Point c{l->x + e.x - lastFinger_.x, l->y + e.y - lastFinger_.y};
        const double dx = p2_.x - p1_.x, dy = p2_.y - p1_.y;
        const double t = ((c.x - p1_.x) * dx + (c.y - p1_.y) * dy) / (dx * dx + dy * dy);
        const engine::Point q{p1_.x + t * dx, p1_.y + t * dy};
        if (q.y > p1_.y) {
            moveLid(l->x, p1_.y);
        } else if (q.y < p2_.y) {
            moveLid(l->x, p2_.y);
        } else {
            moveLid(q.x, q.y);
        }
        lastFinger_ = {e.x, e.y};
        return true;
    }
    dragging_ = false;
    releaseFocus(e, true);
    return true;
}

bool Scene2Puzzle::scene2OpenBox() {
    if (!lidAtOrAbove(kOpenReach) || !screenview::stateIs("firstaid", "closed")) return false;
    playSound("MetalTackleBox");
    screenview::removeById(group(), "scene2_base_off");
    screenview::removeById(group(), "scene2_base");
    addBox(true);
    addPair(kBandage);
    addPair(kSaw);
    for (const char* id : {"scene2_lid_off", "scene2_lid", "scene2_shell_off", "scene2_shell"}) {
        if (auto o = objectById(group(), id)) o->toFront();
    }
    screenview::setState("firstaid", "open");
    return true;
}

// One pick-up; the tap goes on to the hot spot below, where the guard stops a second item.
bool Scene2Puzzle::takeFromBox(const Pair& p, double line, const char* key, const char* sound,
                               const screenview::Line& says, const char* item) {
    if (!lidAtOrAbove(line) || !screenview::stateIs("firstaid", "open") || !screenview::stateIs(key, "no"))
        return false;
    if (!pickUpAllowed_) return true;
    pickUpAllowed_ = false;
    after(kPickUpGuardMs, [this] {
        if (!leaving()) pickUpAllowed_ = true;
    });
    playSound(sound);
    screenview::removeById(group(), offId(p.id));
    screenview::removeById(group(), p.id);
    screenview::takeItem(key, "yes", says.text, item, says.ms);
    return false;
}

bool Scene2Puzzle::scene2TakeBandage() {
    return takeFromBox(kBandage, kBandageReach, "bandage", "PickUpBag2", kBandageSays, "bandage_item");
}

bool Scene2Puzzle::scene2TakeSaw() {
    return takeFromBox(kSaw, kOpenReach, "handsaw", "PickUpGeneral", kSawSays, "bonesaw_item");
}

void Scene2Puzzle::leave() {
    pickUpAllowed_ = false;
    if (const auto l = lid()) {
        // Kept on the same side of every line as the lid was left.
        const auto decides = heightDecides(l->y);
        const engine::Point kept = keptPointShowing({l->x, l->y}, [&](engine::Point p) {
            return heightDecides(placeOnSegment(p, p1_, p2_).y) == decides;
        });
        screenview::setState("trainhatch", keptPointText(kept));
    }
    const double boxMs = closedLook() ? 400 : 200;
    for (const char* id : {"scene2_base_off", "scene2_base"}) {
        if (auto o = objectById(group(), id)) screenview::transition(o, screenview::tweenTo(boxMs, {{engine::Prop::Alpha, 0}}));
    }
    for (const char* id : {"scene2_bandage_off", "scene2_bandage", "scene2_bonesaw_off", "scene2_bonesaw"}) {
        if (auto o = objectById(group(), id)) screenview::transition(o, screenview::tweenTo(350, {{engine::Prop::Alpha, 0}}));
    }
    screenview::cancelFadeTimer(group());
}

}  // namespace

PuzzleRef newScene2Puzzle() { return std::make_shared<Scene2Puzzle>(); }

}  // namespace puzzles
