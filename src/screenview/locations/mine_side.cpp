// Locations 54 to 64: the side passage from the crossing (54, 55) with the large gear (56), the gas-filled
// hallway (57), the chained mine cart and the crowbar (58, 59), the collapsed passage where the fuse is
// lit (60), the concrete wall blown open with the TNT (61), and the way beyond it to the filled-in hole
// where the gas mask lies (62 to 64). All of it plays the cave's ambience.
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"
#include "screenview/locations/mine_side_boxes.hpp"

namespace screenview {

namespace {

// ---- boxes, by location (left, top, right, bottom of the play area) -----------------------------

namespace boxes54 {
constexpr Box toJunction = areaBox(0.30, 0.20, 0.70, 0.90);
constexpr Box light = areaBox(0.44, 0.02, 0.56, 0.14);
}  // namespace boxes54

namespace boxes55 {
constexpr Box toGear = areaBox(0.02, 0.20, 0.30, 0.90);      // left
constexpr Box toGasHall = areaBox(0.36, 0.20, 0.64, 0.90);   // ahead
constexpr Box toMineCart = areaBox(0.70, 0.20, 0.98, 0.90);  // right
constexpr Box light1 = areaBox(0.20, 0.02, 0.32, 0.14);
constexpr Box light2 = areaBox(0.68, 0.02, 0.80, 0.14);
}  // namespace boxes55

namespace boxes56 {
constexpr Box wheel = areaBox(0.20, 0.10, 0.80, 0.90);
}

namespace boxes57 {
constexpr Box gas = areaBox(0.20, 0.16, 0.80, 0.90);  // the drifting gas down the hallway
}

namespace boxes58 {
constexpr Box toCart = areaBox(0.04, 0.30, 0.46, 0.92);      // the cart on its track, left
constexpr Box toCollapse = areaBox(0.54, 0.20, 0.96, 0.90);  // on down the passage, right
constexpr Box chainCut = areaBox(0.10, 0.60, 0.40, 0.80);    // the cut chain by the track
constexpr Box light = areaBox(0.60, 0.02, 0.72, 0.14);
}  // namespace boxes58

namespace boxes60 {
constexpr Box collapse = areaBox(0.04, 0.20, 0.40, 0.92);  // the fallen rock, left
constexpr Box toWall = areaBox(0.70, 0.20, 0.96, 0.90);    // on to the concrete wall, right
constexpr Box fuse = areaBox(0.44, 0.62, 0.66, 0.84);      // the fuse running to the wall
constexpr Box sign = areaBox(0.42, 0.08, 0.66, 0.24);      // "Inner Mine"
constexpr Box explosion = areaBox(0.50, 0.10, 0.98, 0.94);
constexpr Box flickerLight = areaBox(0.20, 0.00, 0.32, 0.12);
constexpr Box light = areaBox(0.76, 0.00, 0.88, 0.12);
}  // namespace boxes60

namespace boxes62 {
constexpr Box supplies = areaBox(0.04, 0.40, 0.36, 0.92);  // mining supplies, left
constexpr Box toPipes = areaBox(0.44, 0.20, 0.80, 0.90);
constexpr Box light1 = areaBox(0.20, 0.02, 0.32, 0.14);
constexpr Box light2 = areaBox(0.70, 0.02, 0.82, 0.14);
}  // namespace boxes62

namespace boxes63 {
constexpr Box pipes = areaBox(0.02, 0.10, 0.26, 0.70);     // along the left wall
constexpr Box minecart = areaBox(0.02, 0.74, 0.40, 0.98);  // the old cart on the floor
constexpr Box toHole = areaBox(0.50, 0.24, 0.86, 0.84);    // the hole far off
constexpr Box hole = areaBox(0.56, 0.34, 0.80, 0.74);
constexpr Box light = areaBox(0.88, 0.02, 0.98, 0.14);
}  // namespace boxes63

// Location 60's sprites: the burning fuse, and the explosion it sets off.
constexpr SheetSprite kFuseSprite{"scene60_fuse_sheet.png", 208, 69, 105, 3500, 1, "scene60_fuse_anim"};
constexpr SheetSprite kExplosionSprite{"scene60_explosion_sheet.png", 105, 97, 187, 6000, 1,
                                       "scene60_explosion_anim"};
// The gas drifting towards the player: its frames backwards, looping.
constexpr SheetSprite kGasSprite{"scene57_gas_sheet.png", 140, 122, 40, 2800, 0, "scene57_gas_anim", true};

// When 57 takes the gas-mask overlay away, a share of the crossfade time after its build.
constexpr double kGasMaskRemovalShare = 0.65;

// Turning back out of the gas: the overlay that the close-ups in the gas put on the HUD layer goes a
// little after the crossfade begins.
void removeGasMaskSoon() {
    const auto& hud = screen().hud;
    if (!hud || !hud->fields.has("gasmask")) return;
    std::weak_ptr<engine::Group> weakHud = hud;
    auto mask = hud->fields.object<engine::DisplayObject>("gasmask");
    after(kGasMaskRemovalShare * screen().crossfadeMs, [weakHud, mask] {
        if (mask && !mask->isRemoved()) mask->removeSelf();
        auto h = weakHud.lock();
        if (h && h->fields.object<engine::DisplayObject>("gasmask") == mask) h->fields.erase("gasmask");
    });
}

}  // namespace

// Location 54: the side passage from the crossing.
void loadScene54() {
    auto g = beginLocation(54);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene54.png");
    attachImgViewFromConstraints("scene54_light.png", boxes54::light, g, "scene54_light");
    flickerLights(g, "scene54_light", 0.05, 0.85);
    attachButtonViewFromConstraints(boxes54::toJunction, HANDLER(scene54to55), g);
    endLocation(g);
}

// Location 55: the mine side, a three-way junction.
void loadScene55() {
    auto g = beginLocation(55);
    playAmbience(kCavernAmbience);
    markFirstVisit("minesideseen");
    attachImageToGroup(g, "scene55.png");
    attachButtonViewFromConstraints(boxes55::toGear, HANDLER(scene55to56), g);
    attachButtonViewFromConstraints(boxes55::toGasHall, HANDLER(scene55to57), g);
    attachButtonViewFromConstraints(boxes55::toMineCart, HANDLER(scene55to58), g);
    attachImgViewFromConstraints("scene55_light1.png", boxes55::light1, g, "scene55_light1");
    flickerLights(g, "scene55_light1", 0.05, 0.85);
    attachImgViewFromConstraints("scene55_light2.png", boxes55::light2, g, "scene55_light2");
    flickerLights(g, "scene55_light2", 0.05, 0.7);
    endLocation(g);
}

// Location 56: the large gear.
void loadScene56() {
    auto g = beginLocation(56);
    playAmbience(kCavernAmbience);
    markFirstVisit("largegearseen");
    attachImageToGroup(g, "scene56.png");
    attachButtonViewFromConstraints(boxes56::wheel, HANDLER(scene56Wheel), g);
    endLocation(g);
}

// Location 57: the gas hallway; entered back from the gas, it takes the gas mask off.
void loadScene57() {
    auto g = beginLocation(57);
    playAmbience(kCavernAmbience);
    removeGasMaskSoon();
    markFirstVisit("gashallwayseen");
    attachImageToGroup(g, "scene57.png");
    if (auto gas = attachSheetSprite(g, kGasSprite, boxes57::gas)) gas->play();
    attachButtonDragViewFromConstraints(boxes57::gas, HANDLER(scene57Gas), g);
    endLocation(g);
}

// Location 58: the mine cart's track.
void loadScene58() {
    auto g = beginLocation(58);
    playAmbience(kCavernAmbience);
    markFirstVisit("minecartseen");
    const std::string chain = state("chain");
    if (chain == "no") {
        attachImageToGroup(g, "scene58.png");
    } else {
        attachImageToGroup(g, "scene58_moved.png");
        if (chain == "cut")
            attachImgViewFromConstraints("scene58_chaincut.png", boxes58::chainCut, g, "scene58_chain");
    }
    attachImgViewFromConstraints("scene58_light.png", boxes58::light, g, "scene58_light");
    flickerLights(g, "scene58_light", 0.05, 0.8);
    attachButtonViewFromConstraints(boxes58::toCart, HANDLER(scene58to59), g);
    attachButtonViewFromConstraints(boxes58::toCollapse, HANDLER(scene58to60), g);
    endLocation(g);
}

// Location 59: the chained mine cart; once it has rolled away, the crowbar where it stood.
void loadScene59() {
    auto g = beginLocation(59);
    playAmbience(kCavernAmbience);
    attachImageToGroupID(g, "scene59.png", "scene59_base");
    const std::string chain = state("chain");
    if (chain == "no") {
        attachImgViewFromConstraints("scene59_minecart.png", boxes59::cart, g, "scene59_minecart");
        attachImgViewFromConstraints("scene59_chain.png", boxes59::chain, g, "scene59_chain");
    } else {
        if (stateIs("crowbar", "no")) {
            attachImgViewFromConstraints("scene59_moved.png", boxes59::moved, g, "scene59_moved");
        } else {
            attachImgViewFromConstraints("scene59_moved_nocrowbar.png", boxes59::moved, g,
                                         "scene59_no_crowbar");
        }
        if (chain == "cut")
            attachImgViewFromConstraints("scene59_chaincut.png", boxes59::chain, g, "scene59_chain_cut");
    }
    attachButtonViewFromConstraints(boxes59::cart, HANDLER(scene59MineCart), g);
    attachButtonDragViewFromConstraints(boxes59::chain, HANDLER(scene59Chain), g);
    attachButtonViewFromConstraints(boxes59::crowbar, HANDLER(scene59Crowbar), g);
    endLocation(g);
}

// The burning fuse of 60, shown at its first frame until the torch lights it.
void loadScene60Fuse() {
    if (auto fuse = attachSheetSprite(locationGroup(60), kFuseSprite, boxes60::fuse))
        fuse->onSprite([](const engine::SpriteEvent& e) { scene60FuseListener(e); });
}

// The explosion at the wall, built when the fuse has burnt down; its caller starts it.
void loadScene60Explosion() {
    if (auto explosion = attachSheetSprite(locationGroup(60), kExplosionSprite, boxes60::explosion))
        explosion->onSprite([](const engine::SpriteEvent& e) { scene60ExplosionListener(e); });
}

// Location 60: the collapsed "Inner Mine" passage, where the fuse laid from the wall is lit.
void loadScene60() {
    auto g = beginLocation(60);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene60.png");
    attachTextElementFromConstraints("scene60_sign_", boxes60::sign, g, "scene60_sign");
    attachImgViewFromConstraints("scene60_flickerlight.png", boxes60::flickerLight, g,
                                 "scene60_flickerlight");
    if (stateIs("fuse", "placed") && !stateIs("tnt", "exploded")) {
        loadScene60Fuse();
        if (auto fuse = g->fields.object<engine::Sprite>("scene60_fuse_anim")) fuse->setFrame(1);
    }
    attachButtonDragViewFromConstraints(boxes60::collapse, HANDLER(scene60Collapse), g);
    attachButtonViewFromConstraints(boxes60::toWall, HANDLER(scene60to61), g);
    attachButtonDragViewFromConstraints(boxes60::fuse, HANDLER(scene60Fuse), g);
    attachButtonViewFromConstraints(boxes60::sign, HANDLER(scene60Sign), g);
    attachImgViewFromConstraints("scene60_light.png", boxes60::light, g, "scene60_light");
    flickerLights(g, "scene60_light", 0.05, 0.8);
    flickerLightsWithDelay(g, "scene60_flickerlight", 200, 1000, 80);
    endLocation(g);
}

// Location 61: the concrete wall, where the TNT is laid; blown open, it leads on.
void loadScene61() {
    auto g = beginLocation(61);
    playAmbience(kCavernAmbience);
    markFirstVisit("concretewallseen");
    const std::string tnt = state("tnt");
    if (tnt == "exploded") {
        attachImageToGroup(g, "scene61_collapse.png");
        attachButtonViewFromConstraints(boxes61::carnage, HANDLER(scene61Carnage), g);
        attachButtonViewFromConstraints(boxes61::wall, HANDLER(scene61Wall), g);
    } else {
        attachImageToGroup(g, "scene61.png");
        if (tnt == "placed" || tnt == "placed_combine") {
            if (stateIs("fuse", "placed")) {
                attachImgViewFromConstraints("scene61_tntfuse.png", boxes61::tnt, g, "scene61_tnt_fuse");
            } else {
                attachImgViewFromConstraints("scene61_tnt.png", boxes61::tnt, g, "scene61_tnt");
            }
        }
        attachImgViewFromConstraints("scene61_light.png", boxes61::light, g, "scene61_light");
        flickerLights(g, "scene61_light", 0.05, 0.8);
        attachButtonDragViewFromConstraints(boxes61::wall, HANDLER(scene61Wall), g);
    }
    endLocation(g);
}

// Location 62: beyond the wall.
void loadScene62() {
    auto g = beginLocation(62);
    playAmbience(kCavernAmbience);
    attachImageToGroup(g, "scene62.png");
    attachImgViewFromConstraints("scene62_light1.png", boxes62::light1, g, "scene62_light1");
    flickerLights(g, "scene62_light1", 0.05, 0.8);
    attachImgViewFromConstraints("scene62_light2.png", boxes62::light2, g, "scene62_light2");
    flickerLights(g, "scene62_light2", 0.05, 0.95);
    attachButtonViewFromConstraints(boxes62::supplies, HANDLER(scene62MiningSupplies), g);
    attachButtonViewFromConstraints(boxes62::toPipes, HANDLER(scene62to63), g);
    endLocation(g);
}

// Location 63: the pipes, and the filled-in hole seen from afar.
void loadScene63() {
    auto g = beginLocation(63);
    playAmbience(kCavernAmbience);
    markFirstVisit("pastconcretewallseen");
    attachImageToGroup(g, "scene63.png");
    if (stateIs("wallhole", "1")) {
        attachImgViewFromConstraints("scene63_closed.png", boxes63::hole, g, "scene63_closed");
    } else if (stateIs("gasmask", "no")) {
        attachImgViewFromConstraints("scene63_open_mask.png", boxes63::hole, g, "scene63_gasmask");
    }
    attachImgViewFromConstraints("scene63_light.png", boxes63::light, g, "scene63_light");
    flickerLightsFlameWithRate(g, "scene63_light", 0.05, 0.35, 100);
    attachButtonViewFromConstraints(boxes63::pipes, HANDLER(scene63Pipes), g);
    attachButtonViewFromConstraints(boxes63::minecart, HANDLER(scene63Minecart), g);
    attachButtonViewFromConstraints(boxes63::toHole, HANDLER(scene63to64), g);
    endLocation(g);
}

// Location 64: the filled-in hole; two blows of the pickaxe open it, and the gas mask lies inside.
void loadScene64() {
    auto g = beginLocation(64);
    playAmbience(kCavernAmbience);
    const std::string hole = state("wallhole");
    if (hole == "1") {
        attachImageToGroupID(g, "scene64_var1.png", "scene64_var1");
    } else if (hole == "2") {
        attachImageToGroupID(g, "scene64_var2.png", "scene64_var2");
    } else {
        attachImageToGroupID(g, "scene64_var3.png", "scene64_var3");
        if (stateIs("gasmask", "no"))
            attachImgViewFromConstraints("scene64_gasmask.png", boxes64::gasMask, g, "scene64_gasmask");
    }
    attachButtonDragViewFromConstraints(boxes64::hole, HANDLER(scene64Hole), g);
    endLocation(g);
}

}  // namespace screenview
