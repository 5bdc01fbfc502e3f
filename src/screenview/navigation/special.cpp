// The special moves: gated exits, targets chosen by state, doors that open on the first tap, doors
// unlocked with an item, the crossbow at the satchel, the timed door of 111 and the gondola crossing.
#include <cassert>
#include <functional>
#include <map>

#include "audio/sound_controller.hpp"
#include "inventory/inventory.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/navigation/lines.hpp"
#include "screenview/navigation/navigation.hpp"

namespace screenview::nav {

namespace {

// Carries out the location moves that need more than a plain change of place. A table row
// describes each one, or a function of its own does, and the lookup binds every move name to the
// code that runs it. The answer passed back is true when the tap is used up and false when it goes
// on to what lies beneath. Conditions and results are kept in string state keys, while the shared
// busy flag keeps moves from overlapping. Rows move through goTo, which tests that flag; the drip,
// the timed door and the gondola bypass goTo and deal with the flag themselves.
constexpr double kSatchelFadeMs = 200;
// Used for both halves of the crossing, the fade to black and the lift. With the wait between them
// the crossing lasts 1200 + 2800 + 1200 = 5200 ms, and input stays held back for all of it.
constexpr double kCurtainFadeMs = 1200;
// Counted from the moment 194 has been loaded under the black, not from the tap.
constexpr double kCrossedAndBlackMs = 2800;
constexpr const char* kGondolaAtThisSide = "4";

// ---- the tables --------------------------------------------------------------------------------

// clang-format off
const std::vector<Gate> kGates = {
    // Gates with a refusal label.
    {.move = "scene5to8", .from = 5, .to = 8, .opens = {is("electricbox", "complete")},
     .refusal = &lines::kPassageTooDark, .moveUsesTap = false},
    {.move = "scene26to43", .from = 26, .to = 43, .opens = {is("stick", "lit")},
     .refusal = &lines::kNeedLightInThere, .moveUsesTap = false},
    {.move = "scene102to103", .from = 102, .to = 103, .opens = {isNot("bucket", "oil")},
     .refusal = &lines::kNoMoreOil, .refusesOnlyWhenIdle = true},
    {.move = "scene120to121", .from = 120, .to = 121, .opens = {is("tunnelfusebox", "on")},
     .refusal = &lines::kPitchBlackCreepy, .refusalUsesTap = true},
    {.move = "scene138to149", .from = 138, .to = 149, .opens = {is("sewer_valve1", "on"), is("sewer_valve2", "on")},
     .sound = "WalkingOnWood", .refusal = &lines::kCrossingChallenge},
    {.move = "scene141to142", .from = 141, .to = 142, .opens = {is("sewer_slidedoor", "open")},
     .refusal = &lines::kDoorClosesTooSoon, .otherRefusalWhen = is("sewer_tried_lever", "no"),
     .otherRefusal = &lines::kDoorHasNoHandle},
    {.move = "scene156to157", .from = 156, .to = 157, .opens = {is("season", "summer")},
     .refusal = &lines::kLakeFrozen},
    {.move = "scene208to209", .from = 208, .to = 209, .opens = {is("bunkerdoormain", "closed")},
     .refusal = &lines::kBunkerAlreadyOpen},
    {.move = "scene230GarageDoor", .from = 230, .to = 235, .opens = {is("garagedoor", "open")},
     .refusal = &lines::kGarageDoorClosed, .refusalUsesTap = true},
    // Refusal once the way is finished with.
    {.move = "scene167to168", .from = 167, .to = 168, .opens = {isNot("season", "summer")},
     .refusal = &lines::kSleepFirst, .refusalUsesTap = true},
    {.move = "scene177to178", .from = 177, .to = 178, .opens = {isNot("waterwheel", "down")},
     .refusal = &lines::kLeaveTheWheel},
    {.move = "scene231to223", .from = 231, .to = 223, .opens = {isNot("garagedoor", "open")},
     .refusal = &lines::kKeepGarageOpen},
    {.move = "scene208BunkerDoor", .from = 208, .to = 215, .opens = {isNot("bunkerdoormain", "closed")},
     .refusal = &lines::kSeriousDoor},
    // The three shelf locks: with all three solved the tap reaches the hot spots beneath.
    {.move = "scene69to70", .from = 69, .to = 70, .opens = {is("shelfpuzzle1", "no")},
     .refusal = &lines::kLockSolved, .refusalUsesTap = true,
     .inertWhen = {is("shelfpuzzle1", "yes"), is("shelfpuzzle2", "yes"), is("shelfpuzzle3", "yes")}},
    {.move = "scene69to71", .from = 69, .to = 71, .opens = {is("shelfpuzzle2", "no")},
     .refusal = &lines::kLockSolved, .refusalUsesTap = true,
     .inertWhen = {is("shelfpuzzle1", "yes"), is("shelfpuzzle2", "yes"), is("shelfpuzzle3", "yes")}},
    {.move = "scene69to72", .from = 69, .to = 72, .opens = {is("shelfpuzzle3", "no")},
     .refusal = &lines::kLockSolved, .refusalUsesTap = true,
     .inertWhen = {is("shelfpuzzle1", "yes"), is("shelfpuzzle2", "yes"), is("shelfpuzzle3", "yes")}},
    // Silent gates.
    {.move = "scene34to35", .from = 34, .to = 35, .opens = {is("blueprints", "2")}},
    {.move = "scene66to73", .from = 66, .to = 73, .opens = {is("bunkerdoor", "closed")}},
    {.move = "scene79to83", .from = 79, .to = 83, .opens = {isNot("brokenpipe", "fixed")}},
    {.move = "scene82to77", .from = 82, .to = 77, .opens = {is("slidingdoor", "closed")}},
    {.move = "scene82to101", .from = 82, .to = 101, .opens = {is("slidingdoor", "open")}},
    {.move = "scene95to253", .from = 95, .to = 253, .opens = {is("spotlight", "on")}},
    {.move = "scene147to146", .from = 147, .to = 146, .opens = {is("sewer_arrowdoor", "closed")}},
    {.move = "scene147to148", .from = 147, .to = 148, .opens = {is("sewer_arrowdoor", "open")}},
    {.move = "scene187to188", .from = 187, .to = 188, .opens = {is("hole", "yes"), is("camp_box", "locked")}},
};

// Field order is move, from, condition, target and sound when it holds, target and sound
// otherwise, then whether the tap is used. With "shipcont" at "closed", scene10to11 goes to 11
// without a sound; any other value leads to 13 with "OpenGate". A move name need not match the
// target taken: scene129to130 leads to 151 while the supply door is open.
const std::vector<ChosenTarget> kChosenTargets = {
    {"scene10to11", 10, {is("shipcont", "closed")}, 11, nullptr, 13, "OpenGate", true},
    {"scene129to130", 129, {is("sewer_supplydoor", "open")}, 151, "OpenSqueaky3", 130, nullptr, false},
    {"scene237PortableDoor", 237, {is("portablefencedarea", "closed")}, 238, nullptr, 240, nullptr, true},
};

// The meaning of image depends on reveal: for AddBackground it is a file name and id names the new
// image, for ShowImage it is the id of an image already in the group. A row with a refuseValue
// must also have a refusal, because the runner dereferences it without a test.
const std::vector<FirstTapDoor> kFirstTapDoors = {
    {.move = "scene6to7", .from = 6, .to = 7, .key = "electricbox", .openValue = "open", .openSound = "OpenSqueaky2",
     .reveal = Reveal::AddBackground, .image = "scene6_open.png", .id = "scene6_open", .removeId = "scene6_locked",
     .goValue = "open", .refuseValue = "complete", .refusal = &lines::kKeepPowerOn, .moveUsesTap = false},
    {.move = "scene232to233", .from = 232, .to = 233, .key = "cargasopener", .openValue = "open",
     .openSound = "OpenTrumpetCase", .reveal = Reveal::ShowImage, .image = "scene232_open", .id = nullptr,
     .removeId = nullptr, .goValue = nullptr, .refuseValue = nullptr, .refusal = nullptr, .moveUsesTap = true},
    {.move = "scene230OutsideDoor", .from = 230, .to = 235, .key = "bunkerdooroutside", .openValue = "open",
     .openSound = "Metal_Door_Open_3", .reveal = Reveal::AddBackground, .image = "scene230_dooropen.png",
     .id = "scene230_dooropen", .removeId = nullptr, .goValue = nullptr, .refuseValue = nullptr,
     .refusal = nullptr, .moveUsesTap = true},
    {.move = "scene245Door", .from = 245, .to = 65, .key = "gasdoor", .openValue = "open",
     .openSound = "MetalDoorOpen", .reveal = Reveal::ShowImage, .image = "scene245_open", .id = nullptr,
     .removeId = nullptr, .goValue = nullptr, .refuseValue = nullptr, .refusal = nullptr, .moveUsesTap = true},
};

// The value written on unlocking has to satisfy the row's own unlocked condition, or the door
// would stay shut after the key is gone. For scene232to234 that condition is "anything but
// locked", which "unlocked" meets. Every row needs a lockedLine, since it is dereferenced
// untested.
const std::vector<ItemDoor> kItemDoors = {
    {"scene16to36", 16, 36, is("rockrmdoor", "unlocked"), "MetalDoorOpen", "oldkey_item.png", "OpenDoor",
     "rockrmdoor", "unlocked", WrongItem::DoorsOwnLine, &lines::kSturdyDoorLocked, false},
    {"scene164to167", 164, 167, is("cabin", "unlocked"), "Wood_Door_Open_3", "waterkey_item.png", "UnlockDrawer",
     "cabin", "unlocked", WrongItem::RandomRefusal, &lines::kCabinLocked, false},
    {"scene232to234", 232, 234, isNot("car", "locked"), "car_door_open", "carkeys_item.png", nullptr, "car",
     "unlocked", WrongItem::RandomRefusal, &lines::kCarLocked, true},
};

// Order decides here, as the first row that applies acts. The two shooting rows stand before
// AlreadyShot, so a loaded crossbow still fires after an earlier shot, while the "no string" and
// "no arrows" lines stand after it and are heard only before one. Always must stay last, since
// rows below it could never be reached.
const std::vector<CrossbowCase> kCrossbowCases = {
    {Need::SatchelDown, nullptr, nullptr, Shot::Say, &lines::kNiceShot},
    {Need::ItemInUse, "crossbow_full_item.png", nullptr, Shot::Shoot, nullptr},
    {Need::ItemInUse, "crossbow_and_string_item.png", "yes", Shot::ShootUsingArrows, nullptr},
    {Need::AlreadyShot, nullptr, nullptr, Shot::Follow, nullptr},
    {Need::ItemInUse, "crossbow_item.png", nullptr, Shot::Say, &lines::kCrossbowNoString},
    {Need::ItemInUse, "crossbow_and_string_item.png", "no", Shot::Say, &lines::kCrossbowNoArrows},
    {Need::Always, nullptr, nullptr, Shot::Say, &lines::kHangingBag},
};

// clang-format on

// ---- the families ------------------------------------------------------------------------------

bool itemInUse(const char* item) { return didItemUse() && screen().selectedItemName == item; }

// Tests run from strongest to weakest: inert, open, silent, busy, refusal. For scene69to70 with
// "shelfpuzzle1" at "yes" and "shelfpuzzle2" at "no", the gate is neither inert nor open, so it
// speaks and uses the tap; once all three are "yes" it is inert and the tap passes on.
bool runGate(const Gate& g) {
    // An unset When holds by definition, so without the always() test every gate lacking an
    // inertWhen would be dead.
    if (!g.inertWhen.always() && g.inertWhen.holds()) return false;
    // goTo has to stand left of the &&: the move must run even for gates whose moveUsesTap is
    // false. A busy screen makes goTo return false, so the tap passes on without a refusal.
    if (g.opens.holds()) return goTo(g.from, g.to, g.sound) && g.moveUsesTap;
    if (!g.refusal) return false;
    // Other gates speak their refusal even while the screen is busy.
    if (g.refusesOnlyWhenIdle && screen().busy) return false;
    animateMainLabel(g.otherRefusal && g.otherRefusalWhen.holds() ? *g.otherRefusal : *g.refusal);
    return g.refusalUsesTap;
}

// The condition is read once, so target and sound come from the same side of the row even if the
// move itself changes state.
bool runChosenTarget(const ChosenTarget& c) {
    const bool first = c.when.holds();
    return goTo(c.from, first ? c.to : c.otherwiseTo, first ? c.sound : c.otherwiseSound) && c.usesTap;
}

// The state is written even when the location's group is missing. The door then counts as open and
// the next tap can lead through, though no picture changed.
void openDoor(const FirstTapDoor& d) {
    sounds().playSound(d.openSound);
    const engine::GroupRef g = locationGroup(d.from);
    if (g && d.reveal == Reveal::AddBackground) {
        attachImageToGroupID(g, d.image, d.id);
        if (d.removeId) removeById(g, d.removeId);
    } else if (g) {
        // A missing image is skipped quietly; the door still opens.
        if (auto image = objectById(g, d.image)) image->alpha = 1;
    }
    setState(d.key, d.openValue);
}

// One tap does one thing. At scene6to7 "closed" becomes "open" and the tap passes on, the next tap
// goes to 7, and with "complete" the refusal speaks instead. Any other value there does nothing.
bool runFirstTapDoor(const FirstTapDoor& d) {
    const std::string value = state(d.key);
    if (value == "closed") {
        openDoor(d);  // whatever the busy flag: the next tap goes through
        return false;
    }
    // Has to come before the goValue test: "complete" differs from "open", so the other order
    // would return silently and the refusal would never be heard.
    if (d.refuseValue && value == d.refuseValue) {
        animateMainLabel(*d.refusal);
        return false;
    }
    if (d.goValue && value != d.goValue) return false;
    return goTo(d.from, d.to) && d.moveUsesTap;
}

// Only a completed move uses the tap; unlocking and refusing both return false. The key is spent
// and the state written whatever the busy flag says, so a door unlocked during a busy moment
// simply waits for a later tap.
bool runItemDoor(const ItemDoor& d) {
    if (d.unlocked.holds()) return goTo(d.from, d.to, d.goSound);
    if (itemInUse(d.keyItem)) {
        // The car door has no unlock sound in its row, hence the test.
        if (d.unlockSound) sounds().playSound(d.unlockSound);
        inventory().removeItem();
        setState(d.key, d.unlockedValue);
        // Recurses one level at most, because the value just written makes the unlocked condition
        // hold. The result is dropped, so this tap counts as unused even when the move went
        // through.
        if (d.movesAfterUnlock) runItemDoor(d);  // enters at once when the busy flag allows
        return false;
    }
    // The right key was handled above, so an item in use here is a wrong one. Rows with
    // DoorsOwnLine give their locked line with or without an item.
    if (didItemUse() && d.wrongItem == WrongItem::RandomRefusal) {
        setItemLabelForBadUsage();
    } else {
        animateMainLabel(*d.lockedLine);
    }
    return false;
}

// An "arrows" value that is neither "yes" nor "no" matches neither row for the strung crossbow, so
// the choice falls through to AlreadyShot or Always.
bool applies(const CrossbowCase& c) {
    switch (c.need) {
        case Need::SatchelDown:
            return !stateIs("satchel", "up");
        case Need::ItemInUse:
            return itemInUse(c.item) && (!c.arrows || stateIs("arrows", c.arrows));
        case Need::AlreadyShot:
            return stateIs("did_use_crossbow", "yes");
        case Need::Always:
            return true;
    }
    return false;
}

// Callers test the busy flag first, since the fade starts before goTo gets to check it. A missing
// satchel image only skips the fade.
void followTheSatchel() {
    if (auto satchel = objectById(locationGroup(197), "scene197_satchel_air")) {
        transition(satchel, tweenTo(kSatchelFadeMs, {{engine::Prop::Alpha, 0}}));
    }
    goTo(197, 212);
}

// Uses the tap in every case, even when the busy flag held the action back, so nothing beneath
// 197's satchel reacts to it.
bool scene197to212Crossbow() {
    for (const CrossbowCase& c : kCrossbowCases) {
        if (!applies(c)) continue;
        switch (c.action) {
            case Shot::Say:
                animateMainLabel(*c.line);
                break;
            case Shot::Shoot:
            case Shot::ShootUsingArrows:
                // A shot the busy flag holds back is no shot: the crossbow stays unused and in the bar.
                if (screen().busy) break;
                // Only "no" is turned into "yes"; any other value is left as it stands.
                if (stateIs("did_use_crossbow", "no")) setState("did_use_crossbow", "yes");
                inventory().removeItem();
                // The strung crossbow and the arrows are separate items, so both must go. This
                // call takes the name without ".png", unlike the selected item names in the table.
                if (c.action == Shot::ShootUsingArrows) inventory().removeItemNamed("arrows_item");
                followTheSatchel();
                break;
            case Shot::Follow:
                if (!screen().busy) followTheSatchel();
                break;
        }
        return true;
    }
    return true;
}

bool scene102to104Drip() {
    // Tested before the loop is cancelled, so a tap that cannot move leaves the drip sounding.
    if (screen().busy) return false;
    sounds().cancelLoopSound();  // the oil drip of 102
    changeLocation("102", "104");
    return true;
}

// Run by the door handle's timer, which set the busy flag at the tap.
bool scene111to114Door() {
    // Goes straight to changeLocation because the flag is already set by now, and goTo would
    // refuse to move.
    sounds().playSound("OpenSqueaky3");
    changeLocation("111", "114");
    return true;
}

// The gondola crossing, step 1: under the black curtain, which `scene191GoTo194` follows.
bool scene191OthersideCrossing() {
    if (!stateIs("gondala_pos", kGondolaAtThisSide)) {
        animateMainLabel(lines::kGondolaFarSide);
        return true;
    }
    auto& s = screen();
    // Without a curtain the crossing cannot start, as its second step hangs on the end of the
    // fade. Leaving before the flag is set keeps the screen usable, and the tap is still used up.
    if (s.busy || !s.curtain) return true;
    s.busy = true;  // held through the whole crossing: only the lifted curtain clears it
    // A lift still running from before would pull the alpha down against the new fade.
    cancel(s.curtainFadeTween);
    s.curtain->alpha = 0;
    s.curtain->toFront();
    s.curtainFadeTween =
        transition(s.curtain, tweenTo(kCurtainFadeMs, {{engine::Prop::Alpha, 1}}, [] { scene191GoTo194(); }));
    return true;
}

// Built on the first call and kept. The lambdas hold references to table rows, which stay valid
// because the vectors are constant and live as long as the program.
const std::map<std::string, std::function<bool()>>& specialMoves() {
    static const auto table = [] {
        std::map<std::string, std::function<bool()>> m;
        auto put = [&m](const char* name, std::function<bool()> fn) {
            // emplace never overwrites, so with a duplicate name the first row stays in force;
            // debug builds stop at the assert.
            const bool fresh = m.emplace(name, std::move(fn)).second;
            assert(fresh);
            (void)fresh;
        };
        for (const Gate& g : kGates) put(g.move, [&g] { return runGate(g); });
        for (const ChosenTarget& c : kChosenTargets) put(c.move, [&c] { return runChosenTarget(c); });
        for (const FirstTapDoor& d : kFirstTapDoors) put(d.move, [&d] { return runFirstTapDoor(d); });
        for (const ItemDoor& d : kItemDoors) put(d.move, [&d] { return runItemDoor(d); });
        put("scene197to212", scene197to212Crossbow);
        put("scene102to104", scene102to104Drip);
        put("scene111to114", scene111to114Door);
        put("scene191Otherside", scene191OthersideCrossing);
        return m;
    }();
    return table;
}

}  // namespace

const std::vector<Gate>& gates() { return kGates; }
const std::vector<ChosenTarget>& chosenTargets() { return kChosenTargets; }
const std::vector<FirstTapDoor>& firstTapDoors() { return kFirstTapDoors; }
const std::vector<ItemDoor>& itemDoors() { return kItemDoors; }
const std::vector<CrossbowCase>& crossbowCases() { return kCrossbowCases; }

// An unknown name stops a debug build. With asserts compiled out it returns false, the same answer
// as a tap passed on.
bool runSpecialMove(const std::string& name) {
    const auto& table = specialMoves();
    const auto it = table.find(name);
    assert(it != table.end() && "every special move has its row");
    return it != table.end() && it->second();
}

// Names come in the map's string order, not by number: "scene102to103" precedes "scene10to11",
// because '2' sorts before 't'.
std::vector<std::string> specialMoveNames() {
    std::vector<std::string> names;
    for (const auto& [name, fn] : specialMoves()) names.push_back(name);
    return names;
}

}  // namespace screenview::nav

namespace screenview {

// These handlers ignore the tap event and return the table's answer, so the caller learns whether
// the tap was used.
bool scene191Otherside(const engine::TapEvent*) { return nav::runSpecialMove("scene191Otherside"); }
bool scene208BunkerDoor(const engine::TapEvent*) { return nav::runSpecialMove("scene208BunkerDoor"); }
bool scene230OutsideDoor(const engine::TapEvent*) { return nav::runSpecialMove("scene230OutsideDoor"); }
bool scene230GarageDoor(const engine::TapEvent*) { return nav::runSpecialMove("scene230GarageDoor"); }
bool scene237PortableDoor(const engine::TapEvent*) { return nav::runSpecialMove("scene237PortableDoor"); }
bool scene245Door(const engine::TapEvent*) { return nav::runSpecialMove("scene245Door"); }

// The gondola crossing, step 2: across under the black curtain. 191's own teardown leaves the busy flag
// set, so nothing can start until the curtain has lifted again.
void scene191GoTo194() {
    // Keeps the order of a standard move, teardown, loader, then "scene", but with 191's own
    // teardown in place of the usual one.
    sounds().playSound("WoodGondala");
    clearScene191AfterTransition();
    loadScene(194);
    setState("scene", "194");
    // Called only when the inventory reports itself hidden, so a bar already on show is left
    // alone.
    if (inventory().getInventoryHidden()) showHideInventoryStack();
    after(nav::kCrossedAndBlackMs, [] { scene128FadeBlackRectIn(); });
}

// Lifts the black curtain; the busy flag clears and the input cover goes once it is up. The curtain
// stays in front, transparent.
void scene128FadeBlackRectIn() {
    auto& s = screen();
    // No curtain means no tween whose end could clear the flag, so it is cleared here; otherwise
    // goTo would refuse every later move.
    if (!s.curtain) {
        s.busy = false;
        return;
    }
    cancel(s.curtainFadeTween);
    s.curtainFadeTween = transition(s.curtain, tweenTo(nav::kCurtainFadeMs, {{engine::Prop::Alpha, 0}}, [] {
                                        screen().busy = false;
                                        unblockInputUnderCurtain();
                                    }));
}

}  // namespace screenview
