// Locations 65 to 73: the first rooms of the facility beyond the mine. Entering 65 ends the mine part of
// the first act; then the bunker door with its colour panel (66, 73), the stairs (67), the storage room
// (68) and the cage of shelves with its three locks (69 to 72). All of it plays the power-room ambience.
#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes65 {
constexpr Box toDoor = areaBox(0.30, 0.18, 0.70, 0.92);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.12);
}  // namespace boxes65

namespace boxes66 {
constexpr Box toStairs = areaBox(0.02, 0.20, 0.26, 0.92);  // the stairs, left
constexpr Box door = areaBox(0.34, 0.10, 0.86, 0.94);      // the bunker door
constexpr Box panel = areaBox(0.68, 0.40, 0.80, 0.60);     // its colour panel, inside the door's box
constexpr Box colourBlind = areaBox(0.68, 0.40, 0.80, 0.60);
constexpr Box light1 = areaBox(0.08, 0.02, 0.20, 0.14);
constexpr Box light2 = areaBox(0.88, 0.02, 0.98, 0.14);
}  // namespace boxes66

namespace boxes67 {
constexpr Box toStorage = areaBox(0.04, 0.20, 0.44, 0.92);   // along the landing, left
constexpr Box toUpstairs = areaBox(0.56, 0.10, 0.96, 0.92);  // up the stairs, right
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes67

namespace boxes68 {
constexpr Box shelf1 = areaBox(0.02, 0.10, 0.24, 0.90);   // the shelf, left
constexpr Box boxes = areaBox(0.28, 0.64, 0.46, 0.96);    // boxes on the floor
constexpr Box saw = areaBox(0.28, 0.40, 0.46, 0.56);      // on a crate
constexpr Box toCage = areaBox(0.52, 0.12, 0.96, 0.90);   // the cage of shelves, right
constexpr Box solved1 = areaBox(0.60, 0.40, 0.68, 0.52);  // the three locks on the cage door
constexpr Box solved2 = areaBox(0.70, 0.40, 0.78, 0.52);
constexpr Box solved3 = areaBox(0.80, 0.40, 0.88, 0.52);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.10);
}  // namespace boxes68

namespace boxes69 {
constexpr Box boxes = areaBox(0.02, 0.50, 0.20, 0.96);   // boxes outside the cage, left
constexpr Box sacks = areaBox(0.80, 0.54, 0.98, 0.96);   // sacks, right
constexpr Box cage = areaBox(0.24, 0.06, 0.76, 0.94);    // the cage, closed
constexpr Box wrench = areaBox(0.45, 0.36, 0.55, 0.58);  // inside the opened cage, beneath lock 2
constexpr Box locks[] = {areaBox(0.30, 0.40, 0.42, 0.54), areaBox(0.44, 0.40, 0.56, 0.54),
                         areaBox(0.58, 0.40, 0.70, 0.54)};
}  // namespace boxes69

// The pipes and machines of the rooms further on play on channel 13; 66 is the border towards them.
constexpr int kMachinesChannel = kPipesAmbience.channel;
constexpr int kCaveChannel = kCavernAmbience.channel;

// When 65 has faded the gas-mask overlay out, a share of the crossfade time.
constexpr double kGasMaskFadeShare = 0.75;

// On through the gas passage's door: the overlay the close-ups in the gas put on the HUD layer fades
// out and goes.
void fadeGasMaskOut() {
    const auto& hud = screen().hud;
    auto mask = hud ? hud->fields.object<engine::DisplayObject>("gasmask") : nullptr;
    if (!mask) return;
    std::weak_ptr<engine::Group> weakHud = hud;
    transition(mask,
               tweenTo(kGasMaskFadeShare * screen().crossfadeMs, {{engine::Prop::Alpha, 0}}, [weakHud, mask] {
                   if (!mask->isRemoved()) mask->removeSelf();
                   auto h = weakHud.lock();
                   if (h && h->fields.object<engine::DisplayObject>("gasmask") == mask)
                       h->fields.erase("gasmask");
               }));
}

bool allLocksSolved() {
    return stateIs("shelfpuzzle1", "yes") && stateIs("shelfpuzzle2", "yes") && stateIs("shelfpuzzle3", "yes");
}

}  // namespace

// Location 65: the first room past the gas; entering it takes the mine's items away and starts act
// "1_2". The sound of the door marks the first entry.
void loadScene65() {
    auto g = beginLocation(65);
    playAmbience(kPowerRoomAmbience);
    fadeAmbienceChannel(kCaveChannel);
    putBarAway();
    if (!stateIs("gasmask", "removed")) sounds().playSound("OpenMetalDoor");
    applyActChange(65);
    fadeGasMaskOut();
    attachImageToGroup(g, "scene65.png");
    attachImgViewFromConstraints("scene65_light.png", boxes65::light, g, "scene65_light");
    flickerLights(g, "scene65_light", 0.05, 0.85);
    attachButtonViewFromConstraints(boxes65::toDoor, HANDLER(scene65to66), g);
    endLocation(g);
}

// Location 66: the bunker door; its colour panel lies on it and leaves the tap to the door once open.
void loadScene66() {
    auto g = beginLocation(66);
    playAmbience(kPowerRoomAmbience);
    fadeAmbienceChannel(kMachinesChannel);
    if (stateIs("bunkerdoor", "open")) {
        attachImageToGroup(g, "scene66_open.png");
    } else {
        attachImageToGroup(g, "scene66.png");
        if (stateIs("cb", "on"))
            attachImgViewFromConstraints("scene66_cb.png", boxes66::colourBlind, g, "scene66_cb");
    }
    attachButtonViewFromConstraints(boxes66::toStairs, HANDLER(scene66to67), g);
    attachButtonViewFromConstraints(boxes66::door, HANDLER(scene66Door), g);
    attachButtonViewFromConstraints(boxes66::panel, HANDLER(scene66to73), g);
    attachImgViewFromConstraints("scene66_light1.png", boxes66::light1, g, "scene66Light1");
    flickerLights(g, "scene66Light1", 0.05, 0.9);
    attachImgViewFromConstraints("scene66_light2.png", boxes66::light2, g, "scene66Light2");
    flickerLights(g, "scene66Light2", 0.05, 0.9);
    endLocation(g);
}

// Location 67: the stairs.
void loadScene67() {
    auto g = beginLocation(67);
    playAmbience(kPowerRoomAmbience);
    attachImageToGroup(g, "scene67.png");
    attachButtonViewFromConstraints(boxes67::toStorage, HANDLER(scene67to68), g);
    attachButtonViewFromConstraints(boxes67::toUpstairs, HANDLER(scene67to74), g);
    attachImgViewFromConstraints("scene67_light.png", boxes67::light, g, "scene67Light");
    flickerLights(g, "scene67Light", 0.01, 0.99);
    endLocation(g);
}

// Location 68: the storage room, with the cage's locks seen from afar.
void loadScene68() {
    auto g = beginLocation(68);
    playAmbience(kPowerRoomAmbience);
    markFirstVisit("storageroomseen");
    attachButtonViewFromConstraints(boxes68::shelf1, HANDLER(scene68Shelf1), g);
    attachButtonViewFromConstraints(boxes68::boxes, HANDLER(scene68Boxes), g);
    if (allLocksSolved()) {
        attachImageToGroup(g, "scene68_open.png");
    } else {
        attachImageToGroup(g, "scene68.png");
        if (stateIs("shelfpuzzle1", "yes"))
            attachImgViewFromConstraints("scene68_solved1.png", boxes68::solved1, g, "scene68_solved1");
        if (stateIs("shelfpuzzle2", "yes"))
            attachImgViewFromConstraints("scene68_solved2.png", boxes68::solved2, g, "scene68_solved2");
        if (stateIs("shelfpuzzle3", "yes"))
            attachImgViewFromConstraints("scene68_solved3.png", boxes68::solved3, g, "scene68_solved3");
    }
    if (stateIs("saw", "no")) {
        attachImgViewFromConstraints("scene68_saw.png", boxes68::saw, g, "scene68_saw");
        attachButtonViewFromConstraints(boxes68::saw, HANDLER(scene68Saw), g);
    }
    attachButtonViewFromConstraints(boxes68::toCage, HANDLER(scene68to69), g);
    attachImgViewFromConstraints("scene68_light.png", boxes68::light, g, "scene68_light");
    flickerLights(g, "scene68_light", 0.05, 0.85);
    endLocation(g);
}

// Location 69: the cage of shelves with its three locks; once all are solved the locks leave the tap to
// what lies beneath them (the wrench beneath lock 2).
void loadScene69() {
    auto g = beginLocation(69);
    playAmbience(kPowerRoomAmbience);
    attachButtonViewFromConstraints(boxes69::boxes, HANDLER(scene69Boxes), g);
    attachButtonViewFromConstraints(boxes69::sacks, HANDLER(scene69Sacks), g);
    if (allLocksSolved()) {
        attachImageToGroup(g, "scene69_open.png");
        if (stateIs("wrench", "no"))
            attachImgViewFromConstraints("scene69_wrench.png", boxes69::wrench, g, "scene69_wrench");
        attachButtonViewFromConstraints(boxes69::wrench, HANDLER(scene69Wrench), g);  // there or not
    } else {
        attachImageToGroup(g, "scene69.png");
        for (int lock = 1; lock <= 3; ++lock) {
            const std::string n = std::to_string(lock);
            if (stateIs("shelfpuzzle" + n, "yes"))
                attachImgViewFromConstraints("scene69_solved" + n + ".png", boxes69::locks[lock - 1], g,
                                             "scene69_solved" + n);
        }
        attachButtonViewFromConstraints(boxes69::cage, HANDLER(scene69Cage), g);
    }
    attachButtonViewFromConstraints(boxes69::locks[0], HANDLER(scene69to70), g);
    attachButtonViewFromConstraints(boxes69::locks[1], HANDLER(scene69to71), g);
    attachButtonViewFromConstraints(boxes69::locks[2], HANDLER(scene69to72), g);
    endLocation(g);
}

// Locations 70 to 72: the cage's three locks. 72's group is never faded in: it holds nothing but the
// puzzle, which shows itself.
void loadScene70() { loadPuzzleLocation(70, kPowerRoomAmbience, BarRule::PutAway); }
void loadScene71() { loadPuzzleLocation(71, kPowerRoomAmbience, BarRule::PutAway); }
void loadScene72() { loadPuzzleLocation(72, kPowerRoomAmbience, BarRule::PutAway); }

// Location 73: the bunker door's colour panel.
void loadScene73() { loadPuzzleLocation(73, kPowerRoomAmbience, BarRule::PutAway); }

}  // namespace screenview
