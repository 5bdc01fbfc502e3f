// Handlers of locations 109 to 116: the beams of the cave (109), the drop side of the gear board
// (110), the cabin door with its rusted handle (111), the collapsed bridge and the binoculars (112),
// the cabinet's gear and dark bulb (115), and the light table's bulb socket and magnet (116).
#include <string>

#include "audio/sound_controller.hpp"
#include "screenview/interactions/pattern.hpp"
#include "screenview/locations/facility_shared.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

// ---- lines (English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese) ----

// clang-format off
const Line kHeavyBeams{{"Heavy beams shore up the cave.",
                        "De lourdes poutres étayent la grotte.",
                        "Тяжёлые балки подпирают своды пещеры.",
                        "Schwere Balken stützen die Höhle ab.",
                        "粗重的横梁支撑着洞顶。",
                        "Unas vigas pesadas apuntalan la cueva.",
                        "Vigas pesadas escoram a caverna.",
                        "Travi pesanti puntellano la grotta.",
                        "重い梁が洞窟を支えている。"},
                       3500};

// Spoken by scene110Background only while none of the four gear places is filled; after the first
// gear is on the board, a tap there stays silent.
const Line kGearsMissing{{"Gears are missing from this board.",
                          "Il manque des engrenages sur ce panneau.",
                          "На этой панели не хватает шестерёнок.",
                          "Auf dieser Tafel fehlen Zahnräder.",
                          "这块板上少了齿轮。",
                          "Faltan engranajes en este tablero.",
                          "Faltam engrenagens neste painel.",
                          "Mancano degli ingranaggi su questo pannello.",
                          "このボードには歯車が足りない。"},
                         3500};

// Comes at the end of a rattle, through scene111SetLabelForRust, and not at the tap itself.
const Line kHandleRusted{{"The handle is rusted stuck.",
                          "La poignée est bloquée par la rouille.",
                          "Ручка намертво приржавела.",
                          "Der Griff ist festgerostet.",
                          "把手锈死了。",
                          "La manija está atascada por el óxido.",
                          "A maçaneta está emperrada de ferrugem.",
                          "La maniglia è bloccata dalla ruggine.",
                          "取っ手が錆びついて動かない。"},
                         3800};

// Belongs to the door leaf, not the handle. scene111Door tests for "open" alone, so a door whose
// handle is oiled but not yet turned still gets this line.
const Line kDoorWontGive{{"The door won't give.",
                          "La porte ne cède pas.",
                          "Дверь не поддаётся.",
                          "Die Tür gibt nicht nach.",
                          "门纹丝不动。",
                          "La puerta no cede.",
                          "A porta não cede.",
                          "La porta non cede.",
                          "ドアはびくともしない。"},
                         3000};

const Line kBridgeGone{{"The bridge is gone, and the drop below is frightening.",
                        "Le pont s'est effondré, et le vide en dessous fait peur.",
                        "Моста больше нет, а пропасть внизу пугает.",
                        "Die Brücke ist weg, und der Abgrund darunter ist beängstigend.",
                        "桥已经塌了，下面的深渊让人害怕。",
                        "El puente ha desaparecido y la caída es aterradora.",
                        "A ponte se foi, e a queda lá embaixo é assustadora.",
                        "Il ponte è crollato, e il vuoto sotto fa paura.",
                        "橋は崩れ落ちている。下を覗くと足がすくむ。"},
                       3500};

// Also the answer when an item other than the binoculars is tried on the far side.
const Line kFarSideTooFar{{"The other side is too far away to make anything out.",
                           "L'autre côté est trop loin pour distinguer quoi que ce soit.",
                           "Другая сторона слишком далеко, ничего не разглядеть.",
                           "Die andere Seite ist zu weit weg, um etwas zu erkennen.",
                           "对面太远了，什么也看不清。",
                           "El otro lado está demasiado lejos para distinguir nada.",
                           "O outro lado está longe demais para distinguir alguma coisa.",
                           "L'altro lato è troppo lontano per distinguere qualcosa.",
                           "向こう側は遠すぎて何も見えない。"},
                          3500};

// The quotation marks differ by language: guillemets, low and high German quotes, Japanese corner
// brackets, or escaped plain quotes. Keep the backslashes on the plain ones, or the string ends
// early.
const Line kMainSignRiddle{{"\"What was the old pickup's nickname?\" A riddle, it seems.",
                            "« Quel était le surnom du vieux pick-up ? » On dirait une énigme.",
                            "«Как прозвали старый пикап?» Похоже на загадку.",
                            "„Wie lautete der Spitzname des alten Pick-ups?“ Scheint ein Rätsel zu sein.",
                            "“那辆旧皮卡的外号叫什么？”看来是个谜题。",
                            "«¿Cuál era el apodo de la vieja camioneta?» Parece un acertijo.",
                            "\"Qual era o apelido da velha caminhonete?\" Parece um enigma.",
                            "\"Qual era il soprannome del vecchio pick-up?\" Sembra un indovinello.",
                            "「古いピックアップトラックのあだ名は？」なぞなぞのようだ。"},
                           3500};

const Line kBlueSign{{"The blue sign says \"Blue\", followed by a blank.",
                      "Le panneau bleu dit « Bleu », suivi d'un blanc.",
                      "На синей табличке написано «Синий», а дальше пропуск.",
                      "Auf dem blauen Schild steht „Blau“, gefolgt von einer Lücke.",
                      "蓝色的牌子上写着“蓝”，后面是一段空白。",
                      "El letrero azul dice «Azul», seguido de un espacio en blanco.",
                      "A placa azul diz \"Azul\", seguido de um espaço em branco.",
                      "Il cartello blu dice \"Blu\", seguito da uno spazio vuoto.",
                      "青い札には「ブルー」とあり、その後は空欄になっている。"},
                     3500};

// The pick-up record below takes this line by address, as the records for the bulb and the magnet
// do with theirs, so these lines must stay at namespace scope and outlive the records.
const Line kSmallGear{{"A small gear.",
                       "Un petit engrenage.",
                       "Маленькая шестерёнка.",
                       "Ein kleines Zahnrad.",
                       "一个小齿轮。",
                       "Un engranaje pequeño.",
                       "Uma engrenagem pequena.",
                       "Un piccolo ingranaggio.",
                       "小さな歯車だ。"},
                      3400};

const Line kDarkBulb{{"A dark light bulb.",
                      "Une ampoule sombre.",
                      "Тёмная лампочка.",
                      "Eine dunkle Glühbirne.",
                      "一个深色的灯泡。",
                      "Una bombilla oscura.",
                      "Uma lâmpada escura.",
                      "Una lampadina scura.",
                      "黒っぽい電球だ。"},
                     3400};

const Line kStrongMagnet{{"A strong magnet.",
                          "Un aimant puissant.",
                          "Сильный магнит.",
                          "Ein starker Magnet.",
                          "一块强力磁铁。",
                          "Un imán potente.",
                          "Um ímã forte.",
                          "Una calamita potente.",
                          "強力な磁石だ。"},
                         3400};
// clang-format on

// ---- pick-ups ----------------------------------------------------------------------------------

const PickUp kGear2{115, "gear2", "no", "PickupSmall", {"scene115_gear"}, "yes", &kSmallGear, "gear2_item"};
// The key "blacklightbulb" is shared with the lamp socket of location 116: "no" while the bulb
// lies in the cabinet, "yes" once it is taken, "placed" while it is in the socket.
const PickUp kDarkBulbInCabinet{
    115,        "blacklightbulb",     "no", "PickUpScissors", {"scene115_lightbulb"}, "yes",
    &kDarkBulb, "lightbulbblack_item"};
// The picture id and the "no" state must match those in showLight, which redraws the magnet under
// the same id for as long as it has not been taken.
const PickUp kMagnet{116,   "magnet",       "no",         "PickUpGeneral", {"scene116_magnet"},
                     "yes", &kStrongMagnet, "magnet_item"};

// ---- the cabin door ----------------------------------------------------------------------------

constexpr double kRattleStepMs = 150;
// Counted from the last rattle step, not from the tap: three steps of 150 ms and then this wait
// put the rust line about 1450 ms after the tap.
constexpr double kRustLineAfterMs = 1000;
constexpr double kDoorTurnsMs = 620;  // the handle's turn, then the way in
// The last entry is the name under which scene111DoorHandle looks the sprite up to play it; change
// both together, or the door opens with no turning handle.
const SheetSprite kHandleTurning{"scene111_sheet__sheet.png", 130, 179, 20, 600, 1, "scene111Anim"};

// A group without the "anim_trans" flag counts as idle, because the flag is first written when a
// rattle starts. A null group counts as idle too, so callers still have to check the group before
// writing to it.
bool handleIdle(const engine::GroupRef& g) {
    const bool* rattling = g ? g->fields.get<bool>("anim_trans") : nullptr;
    return !rattling || !*rattling;
}

// Forms a chain with scene111SetHandleMoved, which calls back here until step 3 ends it.
void rattleStepLater(int step) {
    afterInLocation(111, kRattleStepMs, [step](const engine::GroupRef&) { scene111SetHandleMoved(step); });
}

// ---- the light table ---------------------------------------------------------------------------

constexpr double kSocketLockMs = 200;

// One record per bulb, so that the socket code can treat both alike. The two item names must share
// one stem: itemImage is compared with the item in use, item is handed back to the bar. The light
// pointer is dereferenced unchecked and must not be null.
struct Bulb {
    const char* key;
    const char* item;  // without ".png"
    const char* itemImage;
    const LightTablePictures* light;
};
// State key and item name put their words in a different order ("blacklightbulb",
// "lightbulbblack_item"), so neither can be derived from the other.
const Bulb kDarkBulbInSocket{"blacklightbulb", "lightbulbblack_item", "lightbulbblack_item.png",
                             &kDarkBulbLight};
const Bulb kOrdinaryBulb{"normallightbulb", "lightbulbnormal_item", "lightbulbnormal_item.png",
                         &kOrdinaryBulbLight};

// The table as a light shows it: its base and map, the manifest over them, the magnet (while it lies
// there) in that light.
void showLight(const LightTablePictures& light) {
    const auto g = locationGroup(116);
    if (!g) return;
    // The old pictures go first because the new ones are attached under the same ids; otherwise a
    // lookup by id could find the outdated one.
    removeById(g, "scene116_base");
    removeById(g, "scene116_map");
    attachImageToGroupID(g, light.table, "scene116_base");
    attachTextElementFromConstraints(light.mapPrefix, boxes116::map, g, "scene116_map");
    // The freshly attached table and map would cover the manifest, which is kept and not redrawn,
    // so it is raised again.
    if (auto manifest = objectById(g, "scene116_manifest")) manifest->toFront();
    // Without this test, changing the bulb would bring a magnet already taken back onto the table.
    if (stateIs("magnet", "no")) {
        removeById(g, "scene116_magnet");
        attachImgViewFromConstraints(light.magnet, boxes116::magnet, g, "scene116_magnet");
    }
}

// The magnet cannot be taken for a moment after the bulb changed.
void lockSocket() {
    // The flag holds back the magnet, not the socket: scene116Magnet reads it, while scene116Light
    // does not.
    const auto g = locationGroup(116);
    if (!g) return;
    g->fields.set("light_lock", true);
    afterInLocation(116, kSocketLockMs, [](const engine::GroupRef&) { scene116EnableLightLock(); });
}

// The caller must have checked that this bulb is the item in use, since removeItem is given no
// name. Setting "placed" is what makes the next tap on the lamp take the occupied path in
// scene116Light.
void putBulbIn(const Bulb& bulb) {
    lockSocket();
    sounds().playSound("place_glass");
    inventory().removeItem();
    showLight(*bulb.light);
    setState(bulb.key, "placed");
}

// An occupied socket: the other bulb swaps in; anything else takes the bulb out. The bulb taken out
// goes back to the bar without a line.
void changeOccupiedSocket(const Bulb& in, const Bulb& other) {
    // Example: with the dark bulb in and the ordinary one used on it, putBulbIn sets
    // "normallightbulb" to "placed" and clears the used item; the dark bulb is then given back
    // with the state "yes".
    if (usingItem(other.itemImage)) {
        putBulbIn(other);
    } else {
        lockSocket();
        sounds().playSound("PickUpScissors");
        showLight(kNoBulbLight);
    }
    // Runs for both a swap and a plain removal. It moves the old bulb's key off "placed", which
    // keeps at most one bulb marked as being in the socket.
    takeItemNoLabel(in.key, "yes", in.item);
}

// Matches the full names "gear1_item.png" to "gear4_item.png"; an empty selection or any other
// item gives false.
bool isGearItem(const std::string& item) {
    for (int n = 1; n <= 4; ++n) {
        if (item == "gear" + std::to_string(n) + "_item.png") return true;
    }
    return false;
}

// An empty place is stored as the text "nil" under "gear1pos" to "gear4pos"; one other value among
// them is enough for false.
bool noGearOnBoard() {
    for (int n = 1; n <= 4; ++n) {
        if (!stateIs("gear" + std::to_string(n) + "pos", "nil")) return false;
    }
    return true;
}

}  // namespace

bool scene109MetalBeams(const engine::TapEvent*) {
    animateMainLabel(kHeavyBeams);
    return false;
}

// Location 110: a gear dropped (or selected and tapped) on the board goes to the free place nearest
// the point. The control pad's drop target lies over the board's corner and keeps every item.
bool scene110Background(const engine::TapEvent* e) {
    if (allGearsOnBoard()) return false;
    // A drop arrives without a tap event, so its point is taken from the inventory's last
    // position.
    const engine::Point at = e ? engine::Point{e->x, e->y} : inventory().getLastXY();
    // A copy, so the name stays valid whatever removeItem does to the selection.
    const std::string item = screen().selectedItemName;
    if (didItemUse() && isGearItem(item)) {
        sounds().playSound("PlaceBook");
        if (auto board = puzzleAt(110)) board->scene110AttachGear(item, at.x, at.y);
        inventory().removeItem();
        // Has to come after the gear is attached, as it asks whether the board is now full.
        scene110HideInventoryIfNeeded();
    } else if (noGearOnBoard()) {
        animateMainLabel(kGearsMissing);
    }
    return false;
}

bool scene110ControlPad(const engine::TapEvent*) { return true; }

// With the last gear on the board the bar has nothing more to give here.
void scene110HideInventoryIfNeeded() {
    if (allGearsOnBoard()) putBarAway();
}

// Location 111: closed, the handle rattles (or takes the oil); oiled, it turns and the door opens into
// the cabin.
bool scene111DoorHandle(const engine::TapEvent*) {
    // The door's state runs from "closed" through "oiled" to "open". The busy flag covers the time
    // the handle turns, when a second tap must not start another way in.
    if (screen().busy || stateIs("cabindoor", "open")) return true;
    const auto g = locationGroup(111);
    if (stateIs("cabindoor", "closed")) {
        // Oil used during a rattle is refused like any wrong item, so the rattle's picture is not
        // removed while its steps are still running.
        const bool idle = handleIdle(g);
        if (idle && usingItem("bucketoil_item.png")) {
            sounds().playSound("pouring_oil_2");
            inventory().removeItem();
            // The sprite that will turn later is attached before the raised-handle picture goes,
            // and the state changes last.
            scene111LoadHandleAnim();
            removePictures(111, {"scene111_moved"});
            setState("cabindoor", "oiled");
        } else if (didItemUse()) {
            setItemLabelForBadUsage();
        } else if (idle && g) {
            sounds().playSound("MetalDoorHandle3");
            // Set before the first step is scheduled, so another tap cannot start a second chain
            // that would flip the same picture out of turn.
            g->fields.set("anim_trans", true);
            setPictureAlpha(111, "scene111_moved", 1);
            rattleStepLater(1);
        }
        return true;
    }
    // Oiled: whatever is in use stays in the bar.
    screen().busy = true;
    sounds().playSound("Metal_Door_Open_3");
    setState("cabindoor", "open");
    // The sprite is optional here: if it cannot be found, the door still opens after the delay.
    if (auto handle = g ? g->fields.object<engine::Sprite>("scene111Anim") : nullptr) handle->play();
    after(kDoorTurnsMs, [] { scene111to114(); });
    return true;
}

// One step of the handle's rattle: up, down, then up and idle, with the rust line a second later.
void scene111SetHandleMoved(int step) {
    const auto g = locationGroup(111);
    const auto moved = objectById(g, "scene111_moved");
    if (!moved) return;
    // Traced from a tap that shows the picture: step 1 at 150 ms hides it, step 2 at 300 ms shows
    // it, and step 3 at 450 ms falls through, hides it for good and clears the flag.
    if (step < 3) {
        moved->alpha = step == 1 ? 0 : 1;
        rattleStepLater(step + 1);
        return;
    }
    after(kRustLineAfterMs, [] { scene111SetLabelForRust(); });  // spoken wherever the player is by then
    moved->alpha = 0;
    g->fields.set("anim_trans", false);
}

void scene111SetLabelForRust() {
    if (stateIs("cabindoorfirst", "no")) setState("cabindoorfirst", "yes");
    animateMainLabel(kHandleRusted);
}

// Used when the handle is oiled, so that the later turn has a sprite to play; does nothing if the
// group of location 111 is gone.
void scene111LoadHandleAnim() {
    if (const auto g = locationGroup(111)) attachSheetSprite(g, kHandleTurning, boxes111::handle);
}

bool scene111Door(const engine::TapEvent*) {
    if (stateIs("cabindoor", "open")) {
        nav::goTo(111, 114, "OpenSqueaky2");
        return true;
    }
    refuseOrSay(kDoorWontGive);
    return true;
}

bool scene112Bridge(const engine::TapEvent*) {
    animateMainLabel(kBridgeGone);
    return true;
}

// Location 112: through the binoculars to the view across; once used they are no longer needed.
bool scene112OtherSide(const engine::TapEvent*) {
    const bool binocularsUsed = stateIs("binos", "used");
    if (binocularsUsed || usingItem("binos_item.png")) {
        if (screen().busy) return true;  // a drop meanwhile keeps the binoculars
        if (!binocularsUsed) {
            // Recorded before leaving, so on a later visit the view opens without an item; the
            // binoculars are removed from the bar just this once.
            setState("binos", "used");
            inventory().removeItem();
        }
        nav::goTo(112, 113);
        putBarAway();
        return true;
    }
    animateMainLabel(kFarSideTooFar);
    return true;
}

bool scene115MainSign(const engine::TapEvent*) {
    animateMainLabel(kMainSignRiddle);
    return true;
}

bool scene115BlueSign(const engine::TapEvent*) {
    animateMainLabel(kBlueSign);
    return true;
}

bool scene115Gear(const engine::TapEvent*) {
    // The pick-up's own condition is tested here first because the counter is raised before pickUp
    // runs; without it, tapping the empty spot would keep counting gears.
    if (!stateIs(kGear2.key, kGear2.whileValue)) return false;
    countUp("num_gears_taken");
    pickUp(kGear2);
    return false;
}

// Nothing is counted here, so no check precedes pickUp, and its result is passed on.
bool scene115Lightbulb(const engine::TapEvent*) { return pickUp(kDarkBulbInCabinet); }

// Location 116: the lamp's socket holds the dark bulb, the ordinary one or none.
bool scene116Light(const engine::TapEvent*) {
    // The occupied cases come first, as an item used on a filled socket means a swap or a removal.
    // With an empty socket, anything but the two bulbs has no effect.
    if (stateIs(kDarkBulbInSocket.key, "placed")) {
        changeOccupiedSocket(kDarkBulbInSocket, kOrdinaryBulb);
    } else if (stateIs(kOrdinaryBulb.key, "placed")) {
        changeOccupiedSocket(kOrdinaryBulb, kDarkBulbInSocket);
    } else if (usingItem(kDarkBulbInSocket.itemImage)) {
        putBulbIn(kDarkBulbInSocket);
    } else if (usingItem(kOrdinaryBulb.itemImage)) {
        putBulbIn(kOrdinaryBulb);
    }
    return true;
}

bool scene116Magnet(const engine::TapEvent*) {
    const auto g = locationGroup(116);
    // A missing flag means unlocked, which is the case until a bulb has been changed.
    const bool* locked = g ? g->fields.get<bool>("light_lock") : nullptr;
    if (locked && *locked) return false;
    pickUp(kMagnet);
    return false;
}

// Contrary to its name, this releases the lock. It looks the group up again, because the table may
// have been left since the timer was started.
void scene116EnableLightLock() {
    if (const auto g = locationGroup(116)) g->fields.set("light_lock", false);
}

}  // namespace screenview
