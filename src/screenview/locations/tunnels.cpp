// Locations 118 to 131: the tunnel junction (118) and the cage with the binoculars (119), the
// construction tunnel and its fuse box (120, 121, 125), the excavator at the end of the construction
// (122 to 124), the sewer plate in the parking area and its knobs (126, 127), and below the plate the
// sewer entry where the third part of the first act begins (128), the sewer corridor (129), the
// padlocked supply-room door (130) and the corridor onwards (131).
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes118 {
constexpr Box cage = areaBox(0.04, 0.30, 0.30, 0.86);
constexpr Box tunnel = areaBox(0.50, 0.24, 0.84, 0.80);
constexpr Box lights[] = {areaBox(0.20, 0.00, 0.32, 0.08), areaBox(0.64, 0.00, 0.76, 0.08)};
}  // namespace boxes118

namespace boxes120 {
constexpr Box fuseBox = areaBox(0.06, 0.30, 0.20, 0.52);
constexpr Box lightsOn = areaBox(0.30, 0.10, 0.90, 0.40);
constexpr Box construction = areaBox(0.60, 0.44, 0.98, 0.94);
constexpr Box toTunnel = areaBox(0.30, 0.26, 0.56, 0.86);
constexpr Box light = areaBox(0.22, 0.00, 0.34, 0.08);
}  // namespace boxes120

namespace boxes121 {
constexpr Box onwards = areaBox(0.30, 0.20, 0.70, 0.90);
}

namespace boxes122 {
constexpr Box lid = areaBox(0.56, 0.30, 0.76, 0.46);  // the excavator's lid, far off
constexpr Box gear = areaBox(0.62, 0.34, 0.68, 0.40);
constexpr Box bucket = areaBox(0.16, 0.70, 0.30, 0.88);
constexpr Box construction = areaBox(0.02, 0.50, 0.40, 0.96);
constexpr Box toExcavator = areaBox(0.48, 0.20, 0.96, 0.80);
constexpr Box light = areaBox(0.40, 0.00, 0.52, 0.08);
}  // namespace boxes122

namespace boxes123 {
constexpr Box lid = areaBox(0.50, 0.30, 0.70, 0.48);
constexpr Box gear = areaBox(0.56, 0.34, 0.64, 0.42);
constexpr Box shovel = areaBox(0.06, 0.10, 0.94, 0.94);
constexpr Box toLid = areaBox(0.50, 0.30, 0.70, 0.48);  // inside the shovel's box
constexpr Box toCab = areaBox(0.16, 0.20, 0.40, 0.70);  // inside the shovel's box
}  // namespace boxes123

namespace boxes124 {
constexpr Box key = areaBox(0.58, 0.62, 0.66, 0.72);
constexpr Box wheel = areaBox(0.10, 0.20, 0.50, 0.80);
}  // namespace boxes124

namespace boxes126 {
constexpr Box plate = areaBox(0.30, 0.50, 0.70, 0.90);
}

namespace boxes128 {
constexpr Box onwardsLook = areaBox(0.02, 0.20, 0.40, 0.90);
constexpr Box toCorridor = areaBox(0.50, 0.20, 0.90, 0.90);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.08);
}  // namespace boxes128

namespace boxes129 {
constexpr Box chisel = areaBox(0.20, 0.44, 0.26, 0.52);
constexpr Box toDoor = areaBox(0.06, 0.20, 0.40, 0.88);
constexpr Box toCorridor = areaBox(0.56, 0.20, 0.94, 0.88);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.08);
}  // namespace boxes129

namespace boxes131 {
constexpr Box onwards = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.08);
}  // namespace boxes131

}  // namespace

// Location 118: the tunnel junction past the vent hall.
void loadScene118() {
    auto g = beginLocation(118);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene118.png");
    if (stateIs("tunnelcage", "open"))
        attachImgViewFromConstraints("scene118_open.png", boxes118::cage, g, "scene118_open");
    if (stateIs("tunnelfusebox", "on"))
        attachImgViewFromConstraints("scene118_tunnellit.png", boxes118::tunnel, g, "scene118_on");
    attachImgViewFromConstraints("scene118_light1.png", boxes118::lights[0], g, "scene118_light1");
    attachImgViewFromConstraints("scene118_light2.png", boxes118::lights[1], g, "scene118_light2");
    attachButtonViewFromConstraints(boxes118::cage, HANDLER(scene118to119), g);
    attachButtonViewFromConstraints(boxes118::tunnel, HANDLER(scene118to120), g);
    flickerLights(g, "scene118_light1", 0.01, 0.76);
    flickerLights(g, "scene118_light2", 0.01, 0.7);
    endLocation(g);
}

// Location 119: the cage with the binoculars. While it is closed the taps on the binoculars and the
// boxes pass on to the padlock.
void loadScene119() {
    auto g = beginLocation(119);
    playAmbience(kVentTunnelAmbience);
    const bool open = stateIs("tunnelcage", "open");
    if (open) {
        attachImageToGroupID(g, "scene119_open.png", "scene119_open");
        if (stateIs("binos", "no"))
            attachImgViewFromConstraints("scene119_binos.png", boxes119::binos, g, "scene119_binos");
    } else {
        attachImageToGroupID(g, "scene119.png", "scene119_base");
    }
    if (!open) attachButtonDragViewFromConstraints(boxes119::padlock, HANDLER(scene119Padlock), g);
    attachButtonViewFromConstraints(boxes119::binos, HANDLER(scene119Binos), g);
    attachButtonViewFromConstraints(boxes119::boxes, HANDLER(scene119Boxes), g);
    endLocation(g);
}

// Location 120: the construction tunnel and its fuse box.
void loadScene120() {
    auto g = beginLocation(120);
    playAmbience(kVentTunnelAmbience);
    markFirstVisit("constructionseen");
    attachImageToGroup(g, "scene120.png");
    if (stateIs("tunnelfusebox", "on")) {
        attachImgViewFromConstraintsCB("scene120_fusebox_complete", boxes120::fuseBox, g,
                                       "scene120_fusebox_complete");
        attachImgViewFromConstraints("scene120_lightson.png", boxes120::lightsOn, g, "scene120_lightson");
    } else if (stateIs("cb", "on")) {
        attachImageToGroup(g, "scene120_cb.png");
    }
    attachButtonViewFromConstraints(boxes120::construction, HANDLER(scene120Construction), g);
    attachButtonViewFromConstraints(boxes120::fuseBox, HANDLER(scene120to125), g);
    attachButtonViewFromConstraints(boxes120::toTunnel, HANDLER(scene120to121), g);
    attachImgViewFromConstraints("scene120_light.png", boxes120::light, g, "scene120_light");
    flickerLights(g, "scene120_light", 0.01, 0.9);
    endLocation(g);
}

// Location 121: the lit tunnel.
void loadScene121() {
    auto g = beginLocation(121);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene121.png");
    attachButtonViewFromConstraints(boxes121::onwards, HANDLER(scene121to122), g);
    endLocation(g);
}

// Location 122: the end of the construction, with the excavator and the bucket.
void loadScene122() {
    auto g = beginLocation(122);
    playAmbience(kVentTunnelAmbience);
    markFirstVisit("constructionendseen");
    attachImageToGroup(g, "scene122.png");
    if (stateIs("excavatorlid", "closed")) {
        attachImgViewFromConstraints("scene122_closed.png", boxes122::lid, g, "scene122_lid");
    } else {
        attachImgViewFromConstraints("scene122_open.png", boxes122::lid, g, "scene122_lid");
        if (stateIs("gear4", "no"))
            attachImgViewFromConstraints("scene122_gear.png", boxes122::gear, g, "scene122_gear");
    }
    if (stateIs("bucket", "no"))
        attachImgViewFromConstraints("scene122_bucket.png", boxes122::bucket, g, "scene122_bucket");
    attachButtonViewFromConstraints(boxes122::construction, HANDLER(scene122Construction), g);
    attachButtonViewFromConstraints(boxes122::bucket, HANDLER(scene122Bucket), g);
    attachButtonViewFromConstraints(boxes122::toExcavator, HANDLER(scene122to123), g);
    attachImgViewFromConstraints("scene122_light.png", boxes122::light, g, "scene122_light");
    flickerLights(g, "scene122_light", 0.01, 0.6);
    endLocation(g);
}

// Location 123: the excavator.
void loadScene123() {
    auto g = beginLocation(123);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene123.png");
    if (stateIs("excavatorlid", "open")) {
        attachImgViewFromConstraints("scene123_open.png", boxes123::lid, g, "scene123_lid");
        if (stateIs("gear4", "no"))
            attachImgViewFromConstraints("scene123_gear.png", boxes123::gear, g, "scene123_gear");
    } else {
        attachImgViewFromConstraints("scene123_closed.png", boxes123::lid, g, "scene123_lid");
    }
    attachButtonViewFromConstraints(boxes123::shovel, HANDLER(scene123Shovel), g);
    attachButtonViewFromConstraints(boxes123::toLid, HANDLER(scene123Lid), g);
    attachButtonViewFromConstraints(boxes123::toCab, HANDLER(scene123to124), g);
    endLocation(g);
}

// Location 124: the excavator's cab with its keys.
void loadScene124() {
    auto g = beginLocation(124);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene124.png");
    const bool keysThere = stateIs("exckeys", "no");
    if (keysThere) attachImgViewFromConstraints("scene124_key.png", boxes124::key, g, "scene124_key");
    attachButtonViewFromConstraints(boxes124::wheel, HANDLER(scene124Wheel), g);
    if (keysThere) attachButtonViewFromConstraints(boxes124::key, HANDLER(scene124Key), g);
    endLocation(g);
}

// Location 125: the fuse box (puzzle).
void loadScene125() {
    auto g = beginLocation(125);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 125);
    putBarAway();
    endLocation(g);
}

// Location 126: the sewer plate in the parking area.
void loadScene126() {
    auto g = beginLocation(126);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, stateIs("sewerplate", "open") ? "scene126_open.png" : "scene126.png");
    attachButtonViewFromConstraints(boxes126::plate, HANDLER(scene126SewerPlate), g);
    endLocation(g);
}

// Location 127: the sewer plate's knobs (puzzle).
void loadScene127() {
    auto g = beginLocation(127);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 127);
    endLocation(g);
}

// Location 128: the sewer entry. Entering it takes away the items of the cabin and the tunnels; the
// back button has no step from here.
void loadScene128() {
    auto g = beginLocation(128);
    playAmbience(kSewerCavernAmbience);
    fadeAmbienceChannel(kVentTunnelAmbience.channel);
    applyActChange(128);
    attachImageToGroup(g, "scene128.png");
    attachButtonViewFromConstraints(boxes128::onwardsLook, HANDLER(scene128toSubAct2), g);
    attachButtonViewFromConstraints(boxes128::toCorridor, HANDLER(scene128to129), g);
    attachImgViewFromConstraints("scene128_light1.png", boxes128::light, g, "scene128_light1");
    flickerLights(g, "scene128_light1", 0.01, 0.8);
    hideBackArrow();
    endLocation(g);
}

// Location 129: the sewer corridor with the supply-room door.
void loadScene129() {
    auto g = beginLocation(129);
    playAmbience(kSewerCavernAmbience);
    if (stateIs("sewer_supplydoor", "open")) {
        attachImageToGroup(g, "scene129_open.png");
    } else {
        attachImageToGroup(g, "scene129.png");
        if (stateIs("chisel", "placed"))
            attachImgViewFromConstraints("scene129_chisel.png", boxes129::chisel, g, "scene129_chisel");
    }
    attachImgViewFromConstraints("scene129_light.png", boxes129::light, g, "scene129_light");
    attachButtonViewFromConstraints(boxes129::toDoor, HANDLER(scene129to130), g);
    attachButtonViewFromConstraints(boxes129::toCorridor, HANDLER(scene129to131), g);
    flickerLights(g, "scene129_light", 0.01, 0.79);
    endLocation(g);
}

// Location 130: close-up of the padlocked supply-room door.
void loadScene130() {
    auto g = beginLocation(130);
    playAmbience(kSewerCavernAmbience);
    attachImageToGroupID(g, "scene130.png", "scene130_base");
    if (stateIs("sewer_padlock", "on"))
        attachImgViewFromConstraints("scene130_padlock.png", boxes130::padlock, g, "scene130_padlock");
    if (stateIs("chisel", "placed") && stateIs("sewer_supplydoor", "closed"))
        attachImgViewFromConstraints("scene130_chisel.png", boxes130::chisel, g, "scene130_chisel");
    attachButtonViewFromConstraints(boxes130::door, HANDLER(scene130Door), g);
    attachButtonDragViewFromConstraints(boxes130::padlockSpot, HANDLER(scene130Padlock), g);
    endLocation(g);
}

// Location 131: the sewer corridor onwards.
void loadScene131() {
    auto g = beginLocation(131);
    playAmbience(kSewerCavernAmbience);
    sounds().cancelAmbientSoundOnChannel(kPipesAmbience.channel);  // the rooms above
    attachImageToGroup(g, "scene131.png");
    attachButtonViewFromConstraints(boxes131::onwards, HANDLER(scene131to132), g);
    attachImgViewFromConstraints("scene131_light.png", boxes131::light, g, "scene131_light");
    flickerLights(g, "scene131_light", 0.01, 0.95);
    endLocation(g);
}

}  // namespace screenview
