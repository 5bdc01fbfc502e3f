// Locations 109 to 117: the cave before the site cabin (109) with the cabin door and the magnet hatch
// (111), the collapsed bridge and the binoculars' view across it (112, 113), the cabin inside (114),
// its cabinet and dial lock (115, 117), the light table with the map and the magnet (116), and the gear
// board of the gate controller (110). The lamp at 116 holds the ordinary bulb, the dark one or none.
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr double kManifestAlpha = 0.8;

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes109 {
constexpr Box hatch = areaBox(0.16, 0.50, 0.26, 0.62);
constexpr Box door = areaBox(0.30, 0.30, 0.50, 0.80);
constexpr Box toCabin = areaBox(0.14, 0.28, 0.52, 0.84);
constexpr Box toBridge = areaBox(0.66, 0.24, 0.98, 0.90);
constexpr Box beams = areaBox(0.54, 0.00, 0.96, 0.20);
constexpr Box lights[] = {areaBox(0.04, 0.00, 0.14, 0.08), areaBox(0.30, 0.00, 0.40, 0.08),
                          areaBox(0.56, 0.22, 0.64, 0.30), areaBox(0.86, 0.00, 0.96, 0.08)};
}  // namespace boxes109

// The board's own box and the pad's, which covers the board's lower left corner (right and bottom as
// reciprocals).
namespace boxes110 {
constexpr Box board{0.2076, 1.23422, 0.12223, 1.06236};
constexpr Box controlPad{0.1783, 3.36926, 0.72128, 1.06104};
}  // namespace boxes110

namespace boxes112 {
constexpr Box bridge = areaBox(0.02, 0.50, 0.60, 0.96);
constexpr Box otherSide = areaBox(0.30, 0.10, 0.98, 0.46);
constexpr Box light = areaBox(0.80, 0.00, 0.92, 0.08);
}  // namespace boxes112

namespace boxes114 {
constexpr Box text = areaBox(0.10, 0.40, 0.24, 0.48);  // the label on the cabinet
constexpr Box gear = areaBox(0.12, 0.54, 0.20, 0.62);
constexpr Box lamp = areaBox(0.60, 0.30, 0.90, 0.60);
constexpr Box magnet = areaBox(0.74, 0.58, 0.80, 0.64);
constexpr Box toCabinet = areaBox(0.02, 0.26, 0.34, 0.92);
constexpr Box toTable = areaBox(0.56, 0.26, 0.96, 0.92);
constexpr Box light = areaBox(0.44, 0.00, 0.56, 0.08);
}  // namespace boxes114

namespace boxes115 {
constexpr Box text = areaBox(0.30, 0.10, 0.70, 0.24);
constexpr Box mainSign = areaBox(0.30, 0.08, 0.70, 0.26);
constexpr Box blueSign = areaBox(0.30, 0.30, 0.50, 0.40);
constexpr Box toLock = areaBox(0.58, 0.46, 0.72, 0.62);
constexpr Box gear = areaBox(0.26, 0.50, 0.40, 0.64);
constexpr Box lightbulb = areaBox(0.56, 0.48, 0.66, 0.64);
constexpr Box lightbulbSpot = areaBox(0.54, 0.45, 0.68, 0.67);  // a little larger than the bulb
}  // namespace boxes115

}  // namespace

// Location 109: the cave before the cabin; the cabin door and the magnet hatch show here too.
void loadScene109() {
    auto g = beginLocation(109);
    playAmbience(kVentTunnelAmbience);
    attachImageToGroup(g, "scene109.png");
    attachImgViewFromConstraints(
        stateIs("magnetbox", "open") ? "scene109_hatchopen.png" : "scene109_hatchclosed.png", boxes109::hatch,
        g, "scene109_hatch");
    const std::string door = state("cabindoor");
    if (door == "open") {
        attachImgViewFromConstraints("scene109_open.png", boxes109::door, g, "scene109_door");
    } else if (door == "oiled") {
        attachImgViewFromConstraints("scene109_oiled.png", boxes109::door, g, "scene109_door");
    }
    for (int i = 0; i < 4; ++i) {
        const std::string id = "scene109_light" + std::to_string(i + 1);
        attachImgViewFromConstraints(id + ".png", boxes109::lights[i], g, id);
    }
    attachButtonViewFromConstraints(boxes109::toCabin, HANDLER(scene109to111), g);
    attachButtonViewFromConstraints(boxes109::toBridge, HANDLER(scene109to112), g);
    attachButtonViewFromConstraints(boxes109::beams, HANDLER(scene109MetalBeams), g);
    flickerLights(g, "scene109_light1", 0.01, 0.35);
    flickerLights(g, "scene109_light2", 0.01, 0.35);
    flickerLights(g, "scene109_light3", 0.01, 0.45);
    flickerLights(g, "scene109_light4", 0.01, 0.3);
    endLocation(g);
}

// Location 110: the gear board of the gate controller (puzzle). The control pad is the later drop
// target, so an item dropped on it never reaches the board.
void loadScene110() {
    auto g = beginLocation(110);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 110);
    attachButtonDragViewFromConstraints(boxes110::board, HANDLER(scene110Background), g);
    attachButtonDragViewFromConstraints(boxes110::controlPad, HANDLER(scene110ControlPad), g);
    if (allGearsOnBoard()) putBarAway();
    endLocation(g);
}

// Location 111: the cabin door, with the magnet hatch.
void loadScene111() {
    auto g = beginLocation(111);
    playAmbience(kVentTunnelAmbience);
    inventory().setSpecialScene(false, nullptr);  // the hatch close-up's drag mode ends here
    g->fields.set("anim_trans", false);
    const std::string door = state("cabindoor");
    attachImageToGroup(g, door == "open" ? "scene111_open.png" : "scene111.png");
    attachImgViewFromConstraints(
        stateIs("magnetbox", "open") ? "scene111_hatchopen.png" : "scene111_hatchclosed.png", boxes111::hatch,
        g, "scene111_hatch");
    scene111LoadHandleAnim();
    if (door != "oiled") setAlpha(g, "scene111Anim", 0);
    attachImgViewFromConstraints("scene111_moved.png", boxes111::moved, g, "scene111_moved");
    setAlpha(g, "scene111_moved", 0);  // shown only while the handle rattles
    attachButtonDragViewFromConstraints(boxes111::door, HANDLER(scene111Door), g);
    if (door != "open") attachButtonDragViewFromConstraints(boxes111::handle, HANDLER(scene111DoorHandle), g);
    attachButtonViewFromConstraints(boxes111::toHatch, HANDLER(scene111to254), g);
    endLocation(g);
}

// Location 112: the collapsed bridge.
void loadScene112() {
    auto g = beginLocation(112);
    playAmbience(kVentTunnelAmbience);
    markFirstVisit("collapsedbridgeseen");
    attachImageToGroup(g, "scene112.png");
    attachImgViewFromConstraints("scene112_light.png", boxes112::light, g, "scene112_light");
    attachButtonViewFromConstraints(boxes112::bridge, HANDLER(scene112Bridge), g);
    attachButtonDragViewFromConstraints(boxes112::otherSide, HANDLER(scene112OtherSide), g);
    flickerLights(g, "scene112_light", 0.01, 0.55);
    endLocation(g);
}

// Location 113: the view through the binoculars (puzzle).
void loadScene113() {
    auto g = beginLocation(113);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 113);
    endLocation(g);
}

// Location 114: inside the cabin; the lamp shows which bulb is in it.
void loadScene114() {
    auto g = beginLocation(114);
    playAmbience(kVentTunnelAmbience);
    markFirstVisit("cabininsideseen");
    if (stateIs("cabincabinet", "open")) {
        attachImageToGroup(g, "scene114_open.png");
        if (stateIs("gear2", "no"))
            attachImgViewFromConstraints("scene114_gear.png", boxes114::gear, g, "scene114_gear");
    } else {
        attachImageToGroup(g, "scene114.png");
        attachTextElementFromConstraints("scene114_text_", boxes114::text, g, "scene114_text");
    }
    const bool magnetThere = stateIs("magnet", "no");
    if (stateIs("blacklightbulb", "placed")) {
        attachImgViewFromConstraints("scene114_blacklight.png", boxes114::lamp, g, "scene114_lamp");
        if (magnetThere)
            attachImgViewFromConstraints("scene114_magnet_blacklight.png", boxes114::magnet, g,
                                         "scene114_magnet");
    } else if (stateIs("normallightbulb", "placed")) {
        attachImgViewFromConstraints("scene114_normallight.png", boxes114::lamp, g, "scene114_lamp");
        if (magnetThere)  // the art's own spelling
            attachImgViewFromConstraints("scene114_magnet_nromallight.png", boxes114::magnet, g,
                                         "scene114_magnet");
    } else if (magnetThere) {
        attachImgViewFromConstraints("scene114_magnet_lightoff.png", boxes114::magnet, g, "scene114_magnet");
    }
    attachButtonViewFromConstraints(boxes114::toCabinet, HANDLER(scene114to115), g);
    attachButtonViewFromConstraints(boxes114::toTable, HANDLER(scene114to116), g);
    attachImgViewFromConstraints("scene114_light.png", boxes114::light, g, "scene114_light");
    flickerLights(g, "scene114_light", 0.01, 0.65);
    endLocation(g);
}

// Location 115: the cabinet, closed with its dial lock or open with the gear and the dark bulb.
void loadScene115() {
    auto g = beginLocation(115);
    playAmbience(kVentTunnelAmbience);
    if (stateIs("cabincabinet", "closed")) {
        attachImageToGroup(g, "scene115.png");
        attachTextElementFromConstraints("scene115_text_", boxes115::text, g, "scene115_text");
        attachButtonViewFromConstraints(boxes115::mainSign, HANDLER(scene115MainSign), g);
        attachButtonViewFromConstraints(boxes115::blueSign, HANDLER(scene115BlueSign), g);
        attachButtonViewFromConstraints(boxes115::toLock, HANDLER(scene115to117), g);
        endLocation(g);
        return;
    }
    attachImageToGroup(g, "scene115_open.png");
    if (stateIs("gear2", "no")) {
        attachImgViewFromConstraints("scene115_gear.png", boxes115::gear, g, "scene115_gear");
        attachButtonViewFromConstraints(boxes115::gear, HANDLER(scene115Gear), g);
    }
    if (stateIs("blacklightbulb", "no")) {
        attachImgViewFromConstraints("scene115_lightbulb.png", boxes115::lightbulb, g, "scene115_lightbulb");
        attachButtonViewFromConstraints(boxes115::lightbulbSpot, HANDLER(scene115Lightbulb), g);
    }
    endLocation(g);
}

// Location 116: the light table with the map, the manifest and the magnet, lit by the bulb in the lamp.
void loadScene116() {
    auto g = beginLocation(116);
    playAmbience(kVentTunnelAmbience);
    g->fields.set("light_lock", false);
    const LightTablePictures& pictures = stateIs("blacklightbulb", "placed")    ? kDarkBulbLight
                                         : stateIs("normallightbulb", "placed") ? kOrdinaryBulbLight
                                                                                : kNoBulbLight;
    attachImageToGroupID(g, pictures.table, "scene116_base");
    attachTextElementFromConstraints(pictures.mapPrefix, boxes116::map, g, "scene116_map");
    if (stateIs("magnet", "no"))
        attachImgViewFromConstraints(pictures.magnet, boxes116::magnet, g, "scene116_magnet");
    // The manifest is the same picture in every language.
    attachImgViewFromConstraints("scene116_manifest_english.png", boxes116::manifest, g, "scene116_manifest");
    setAlpha(g, "scene116_manifest", kManifestAlpha);
    attachButtonViewFromConstraints(boxes116::manifest, HANDLER(scene116to247), g);
    attachButtonDragViewFromConstraints(boxes116::lamp, HANDLER(scene116Light), g);
    attachButtonViewFromConstraints(boxes116::map, HANDLER(scene116to248), g);
    attachButtonViewFromConstraints(boxes116::magnet, HANDLER(scene116Magnet), g);
    endLocation(g);
}

// Location 117: the cabinet's dial lock (puzzle).
void loadScene117() {
    auto g = beginLocation(117);
    playAmbience(kVentTunnelAmbience);
    createPuzzle(g, 117);
    endLocation(g);
}

}  // namespace screenview
