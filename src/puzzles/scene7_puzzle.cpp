// Location 7's puzzle: the electric box of the mines, seven vertical plates put in order by swapping
// them (they slide past each other); the lights above the board show the progress. With every plate in
// its slot the power comes on ("electricbox" "complete"); the player stays and leaves by the back button.
#include <array>
#include <cstdlib>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kPlates = 7;
constexpr Box kField{0.114001, 1.11684, 0.3116168, 1.401624};
constexpr double kOverhang = 0.022;  // of the field's width, into the left neighbour's slot
// Longer than kTintMs, so a plate's tint has finished before the next tap can start a swap, which
// sets the fills directly.
constexpr double kSelectLockMs = 240;
constexpr double kTintMs = 200;
constexpr double kBackingWaitMs = 400;
constexpr double kBackingFadeMs = 50;
constexpr double kGrey = 0.65;

// The id doubles as the picture's file name without ".png" and as the object id showLight looks
// up.
struct LightBox {
    const char* id;
    Box box;
};
constexpr LightBox kLights[4] = {
    {"scene7_light1", Box{0.011, 9.56842, 0.42355, 1.69048}},
    {"scene7_light2", Box{0.34653, 2.31298, 0.1775, 3.19101}},
    {"scene7_light3", Box{0.56326, 1.49507, 0.16344, 3.08696}},
    {"scene7_light4", Box{0.89439, 1.00888, 0.42004, 1.69552}},
};

// Shown on a tap once the box is solved, when scene7PressPlate returns before it looks at the
// slot.
const screenview::Line kPowerOnline{
    {"The power's already online, no need to fiddle with this anymore",
     "Le courant est déjà rétabli, inutile de bricoler ça davantage",
     "Электричество уже есть, больше нет нужды с этим возиться",
     "Der Strom läuft schon, ich muss hier nicht mehr herumfummeln",
     "电已经通了，不用再摆弄这个了",
     "La corriente ya funciona, no hace falta seguir toqueteando esto",
     "A energia já está ligada, não preciso de mexer mais nisto",
     "La corrente è già attiva, non serve più armeggiare con questo",
     "電源はもう入っている。これ以上いじる必要はない"},
    3400};

std::string plateKey(int i) { return "ebox_plate" + std::to_string(i); }
std::string plateId(int i) { return "plate" + std::to_string(i); }
// The box of slot p inside the field, its right and bottom edges stored as reciprocals. Slot 3
// runs from 2/7 - 0.022, about 0.264, to 3/7, stored as 7/3. Slot 1 starts at -0.022, a little
// outside the field. The slots are equally wide, so a plate changes slot by moving alone, with no
// resizing.
Box slotBox(int p) { return Box{(p - 1) / 7.0 - kOverhang, 7.0 / p, 0.001, 1.001}; }

// What an arrangement earns: light 2 with plates 1 to 3 in place, lights 3 and 4 with all seven.
struct Earned {
    bool second = false, all = false;
    // Gives 0, 1 or 3: seven plates in place include the first three, so a rise in the count means
    // a new light was earned.
    int count() const { return (second ? 1 : 0) + (all ? 2 : 0); }
};

class Scene7Puzzle final : public PuzzleBase {
public:
    Scene7Puzzle() : PuzzleBase(7) {}
    void getHint() override;

private:
    void build() override;
    void leave() override;
    bool scene7PressPlate(const engine::TapEvent* e);

    // slots_[i] is the slot of plate i (1-based).
    void readSlots();
    int plateInSlot(int p) const;
    Earned earned() const;
    void updateLights(double moveMs, bool withSound);
    void switchOnEarnedLights();
    void restack();
    void setFill(int plate, double grey, double ms);
    void swapPlates(int moving, int other);
    void showLight(int k, bool on);

    // Index 0 is unused. After readSlots the entries 1 to 7 are a permutation of 1 to 7, and
    // swapPlates keeps it so by exchanging two of them.
    std::array<int, kPlates + 1> slots_{};
    // Where a plate's picture stands in each slot, indexed by slot and not by plate. build fills
    // it from the placed pictures, and swapPlates slides to these points.
    std::array<engine::Point, kPlates + 1> slotPos_{};
    // The plate picked by the first tap, or 0 for none.
    int selected_ = 0;
    Earned lastEarned_;
};

void Scene7Puzzle::readSlots() {
    std::array<bool, kPlates + 1> taken{};
    bool valid = true;
    for (int i = 1; i <= kPlates; ++i) {
        const std::string v = screenview::state(plateKey(i));
        // A value that is not exactly one character, the empty one included, becomes 0 and fails
        // the range test below.
        const int p = v.size() == 1 ? v[0] - '0' : 0;
        // The range is tested before taken is indexed, so a stray character cannot read outside
        // the array. A slot claimed twice also fails, as when plates 1 and 2 both hold "4".
        if (p < 1 || p > kPlates || taken[p]) valid = false;
        if (valid) taken[p] = true, slots_[i] = p;
    }
    // A save that is no arrangement of the seven plates starts over from a new game's.
    if (!valid) {
        // Indexed by plate, entry 0 unused: plate 1 starts in slot 4, plate 2 in slot 1, and plate
        // 6 is already home.
        constexpr int kNewGame[kPlates + 1] = {0, 4, 1, 2, 3, 7, 6, 5};
        for (int i = 1; i <= kPlates; ++i) {
            slots_[i] = kNewGame[i];
            screenview::setState(plateKey(i), std::to_string(slots_[i]));
        }
    }
}

int Scene7Puzzle::plateInSlot(int p) const {
    for (int i = 1; i <= kPlates; ++i) {
        if (slots_[i] == p) return i;
    }
    return 0;
}

Earned Scene7Puzzle::earned() const {
    Earned e;
    e.second = slots_[1] == 1 && slots_[2] == 2 && slots_[3] == 3;
    e.all = true;
    for (int i = 1; i <= kPlates; ++i) e.all = e.all && slots_[i] == i;
    return e;
}

void Scene7Puzzle::build() {
    lockInput();
    selected_ = 0;
    lastEarned_ = {};
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene7.png");
    const Box backing{kField.l * 1.01, kField.R * 1.01, kField.t * 1.05, kField.B * 1.05};
    auto black = screenview::attachRectViewFromConstraints(backing, g, "black_rect");
    if (black) black->fill = {0, 0, 0, 1}, black->alpha = 1;
    readSlots();
    for (int p = 1; p <= kPlates; ++p) {
        // The tap zones belong to slots and stay put while the plates move, so "plate3_button"
        // means slot 3, whichever plate is there.
        screenview::attachButtonFromConstraintsToInner(kField, slotBox(p), g, PUZZLE_HANDLER(scene7PressPlate),
                                                       plateId(p) + "_button");
    }
    for (int i = 1; i <= kPlates; ++i) {
        auto plate = screenview::attachImgViewFromConstraintsToInner("scene7_plate" + std::to_string(i) + ".png",
                                                                     kField, slotBox(slots_[i]), g, plateId(i));
        if (plate) slotPos_[slots_[i]] = {plate->x, plate->y};
    }
    restack();
    for (const auto& l : kLights) screenview::attachImgViewFromConstraints(std::string(l.id) + ".png", l.box, g, l.id);
    for (int k = 2; k <= 4; ++k) showLight(k, false);
    // Records what the saved arrangement already earns without a buzz, so the first swap is
    // compared with that and not with nothing.
    updateLights(0, false);
    switchOnEarnedLights();
    // Input stays locked from the start of build until the black backing has faded, about 450 ms.
    after(kBackingWaitMs, [this] {
        if (auto b = screenview::objectById(group(), "black_rect")) {
            screenview::transition(b, screenview::tweenTo(kBackingFadeMs, {{engine::Prop::Alpha, 0}},
                                                          whileHere([this] { unlockInput(); })));
        }
    });
}

void Scene7Puzzle::leave() {
    lockInput();
    if (auto b = screenview::objectById(group(), "black_rect")) b->alpha = 1;
}

void Scene7Puzzle::showLight(int k, bool on) {
    if (auto l = screenview::objectById(group(), kLights[k - 1].id)) l->alpha = on ? 1 : 0;
}

// Slot 1's plate on top, slot 7's at the bottom: every left overhang lies under its neighbour.
void Scene7Puzzle::restack() {
    for (int p = kPlates; p >= 1; --p) {
        if (auto o = screenview::objectById(group(), plateId(plateInSlot(p)))) o->toFront();
    }
}

// Only darkens lights that are no longer earned, and does so as the slide starts. Lighting new
// ones waits for switchOnEarnedLights when the plates arrive, and the buzz is delayed by moveMs to
// match.
void Scene7Puzzle::updateLights(double moveMs, bool withSound) {
    const Earned now = earned();
    if (!now.second) showLight(2, false);
    if (!now.all) showLight(3, false), showLight(4, false);
    if (withSound && now.count() > lastEarned_.count()) after(moveMs, [this] { playSound("ElectricalBuzzShort"); });
    lastEarned_ = now;
}

void Scene7Puzzle::switchOnEarnedLights() {
    const Earned now = earned();
    showLight(1, true);
    if (now.second) showLight(2, true);
    if (!now.all) return;
    showLight(3, true), showLight(4, true);
    // Tested before the solved key is written, so the sound goes with the solving move and not
    // with a later visit to a solved box.
    if (!isSolved()) playSound("LightsTurnedOn");
    writeSolvedKey();
}

void Scene7Puzzle::setFill(int plate, double grey, double ms) {
    auto o = screenview::objectById(group(), plateId(plate));
    if (!o) return;
    if (ms <= 0) {
        o->fill = {grey, grey, grey, o->fill.a};
        return;
    }
    screenview::transition(o, screenview::tweenTo(ms, {{engine::Prop::FillR, grey},
                                                       {engine::Prop::FillG, grey},
                                                       {engine::Prop::FillB, grey}}));
}

// Plate `moving` goes to the slot of `other` and `other` to the old slot of `moving`; `moving` is
// brought to the front last, so it passes over the other.
void Scene7Puzzle::swapPlates(int moving, int other) {
    lockInput();
    auto a = screenview::objectById(group(), plateId(other));
    auto b = screenview::objectById(group(), plateId(moving));
    if (a) a->toFront();
    if (b) b->toFront();
    // Both slots are read before the exchange, since the slides below need the old ones.
    const int slotA = slots_[other], slotB = slots_[moving];
    std::swap(slots_[other], slots_[moving]);
    // Stored before the slide begins, so the saved arrangement does not depend on the animation
    // finishing.
    screenview::setState(plateKey(other), std::to_string(slots_[other]));
    screenview::setState(plateKey(moving), std::to_string(slots_[moving]));
    // 350 ms between neighbours, 600 ms between slots 1 and 7.
    const double ms = 300 + 50 * std::abs(slotA - slotB);
    updateLights(ms, true);
    for (int i = 1; i <= kPlates; ++i) setFill(i, 1, 0);
    auto done = whileHere([this] {
        unlockInput();
        selected_ = 0;
        // The slide left the two moved plates in front of the rest, so the overlap order has to be
        // rebuilt.
        restack();
        switchOnEarnedLights();
    });
    if (a) {
        screenview::transition(a, screenview::tweenTo(ms, {{engine::Prop::X, slotPos_[slotB].x},
                                                           {engine::Prop::Y, slotPos_[slotB].y}}));
    }
    if (b) {
        screenview::transition(b, screenview::tweenTo(ms, {{engine::Prop::X, slotPos_[slotA].x},
                                                           {engine::Prop::Y, slotPos_[slotA].y}}));
    }
    after(ms, done);
}

bool Scene7Puzzle::scene7PressPlate(const engine::TapEvent* e) {
    if (isSolved()) {
        screenview::animateMainLabel(kPowerOnline);
        return true;
    }
    const std::string id = e && e->target ? e->target->id : "";
    // The digit after "plate" is the slot. A missing event or target gives an empty id, hence slot
    // 0, and the tap does nothing.
    const int slot = id.size() > 5 ? id[5] - '0' : 0;
    const int q = slot >= 1 && slot <= kPlates ? plateInSlot(slot) : 0;
    if (q == 0) return true;
    if (selected_ == 0) {
        lockInput();
        after(kSelectLockMs, [this] { unlockInput(); });
        playSound("PressButton2");
        setFill(q, kGrey, kTintMs);
        selected_ = q;
        return true;
    }
    playSound("PressButton3");
    if (q == selected_) {
        lockInput();
        after(kSelectLockMs, [this] { unlockInput(); });
        setFill(q, 1, kTintMs);
        selected_ = 0;
        return true;
    }
    // The first plate tapped is the moving one and passes over the second.
    swapPlates(selected_, q);
    return true;
}

// One corrective swap: the first plate out of its slot goes home (the plate it displaces on top).
void Scene7Puzzle::getHint() {
    // Refused while input is locked, so a hint cannot start a second swap during a slide.
    if (isSolved() || inputLocked()) return;
    for (int i = 1; i <= kPlates; ++i) {
        if (slots_[i] == i) continue;
        playSound("PressButton2");
        // Each hint brings at least one plate home for good. From a new game, plates 1, 2, 3 and 5
        // go home in turn, plates 4 and 7 land in place on the way, and four hints solve the box.
        // A plate already picked by a tap is dropped, as the swap clears the tints and the
        // selection.
        swapPlates(plateInSlot(i), i);
        return;
    }
}

}  // namespace

PuzzleRef newScene7Puzzle() { return std::make_shared<Scene7Puzzle>(); }

}  // namespace puzzles
