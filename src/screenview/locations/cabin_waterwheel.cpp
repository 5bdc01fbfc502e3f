// Locations 167 to 178: the cabin and the waterwheel house of the village. The cabin's main room with
// the bed (167), where the player falls asleep in summer and wakes in winter; the table room (168), the
// attic (169 to 172) and the table close-up where the torn papers are pieced together (173, a puzzle);
// the waterwheel house's door (174), its lock (175, a puzzle), its inside (176), the mechanism with the
// wheel (177) and the switchboard (178, a puzzle).
#include <array>

#include "audio/sound_controller.hpp"
#include "puzzles/toggle_panel.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/locations/location.hpp"

namespace screenview {

namespace {

constexpr int kPapers = 4;
constexpr int kSwitchPieces = 41;
constexpr double kWakeUpLineDelayMs = 2500;
constexpr double kWheelRunMs = 2000;
constexpr const char* kRiverDoorSqueak = "WoodenDoorSqueaky2";

const Line kWakeUpLine{{"What a terrible dream... This place must be getting to me.",
                        "Quel cauchemar... Cet endroit doit me monter à la tête.",
                        "Какой ужасный сон... Наверное, это место так на меня действует.",
                        "Was für ein schrecklicher Traum... Dieser Ort schlägt mir wohl aufs Gemüt.",
                        "真是个可怕的梦……一定是这个地方的气氛影响了我。",
                        "Qué sueño tan horrible... Este lugar debe de estar afectándome.",
                        "Que sonho horrível... Este lugar deve estar mexendo comigo.",
                        "Che sogno terribile... Questo posto deve starmi facendo effetto.",
                        "ひどい夢だった……この場所の雰囲気のせいに違いない。"},
                       3500};

namespace boxes167 {
constexpr Box papers = areaBox(0.56, 0.56, 0.86, 0.74);  // on the table
constexpr Box toTableRoom = areaBox(0.62, 0.20, 0.96, 0.54);
constexpr Box bed = areaBox(0.04, 0.50, 0.46, 0.96);
constexpr Box supplies = areaBox(0.50, 0.78, 0.80, 0.98);
constexpr Box window = areaBox(0.16, 0.10, 0.42, 0.44);
}  // namespace boxes167

namespace boxes168 {
constexpr Box table = areaBox(0.20, 0.50, 0.70, 0.92);
constexpr Box complete = areaBox(0.28, 0.56, 0.62, 0.84);
constexpr std::array<Box, kPapers> papers = {areaBox(0.28, 0.56, 0.42, 0.68), areaBox(0.46, 0.56, 0.60, 0.68),
                                             areaBox(0.28, 0.72, 0.42, 0.84),
                                             areaBox(0.46, 0.72, 0.60, 0.84)};
constexpr Box ladder = areaBox(0.76, 0.06, 0.96, 0.90);
}  // namespace boxes168

namespace boxes169 {
constexpr Box coat = areaBox(0.80, 0.30, 0.96, 0.74);
constexpr Box paper = areaBox(0.36, 0.30, 0.46, 0.42);  // pinned to the photo wall
constexpr Box boxes = areaBox(0.02, 0.60, 0.26, 0.96);
constexpr Box photoWall = areaBox(0.28, 0.18, 0.54, 0.56);
constexpr Box shelf = areaBox(0.56, 0.20, 0.76, 0.70);
constexpr Box coatCorner = areaBox(0.78, 0.20, 0.98, 0.80);
}  // namespace boxes169

namespace boxes170 {
constexpr Box captionEnglish = areaBox(0.06, 0.04, 0.40, 0.14);
constexpr Box captionOther = areaBox(0.06, 0.04, 0.50, 0.16);
constexpr Box paper = areaBox(0.74, 0.56, 0.90, 0.80);
constexpr std::array<Box, 3> photos = {areaBox(0.08, 0.24, 0.30, 0.52), areaBox(0.36, 0.22, 0.60, 0.50),
                                       areaBox(0.40, 0.58, 0.66, 0.88)};
constexpr Box wholeArea = areaBox(0.001, 0.001, 0.999, 0.999);  // the close-up's way back
constexpr Box closeUpPhoto = areaBox(0.20, 0.10, 0.80, 0.90);
}  // namespace boxes170

namespace boxes171 {
constexpr Box lockpick = areaBox(0.24, 0.50, 0.40, 0.60);
constexpr Box text = areaBox(0.60, 0.06, 0.92, 0.16);
constexpr Box book = areaBox(0.52, 0.30, 0.74, 0.62);
}  // namespace boxes171

namespace boxes172 {
constexpr Box coat = areaBox(0.30, 0.10, 0.70, 0.92);
}

namespace boxes173 {
constexpr Box board = areaBox(0.01, 0.01, 0.99, 0.99);  // the table, nearly the whole view
}

namespace boxes174 {
constexpr Box door = areaBox(0.34, 0.22, 0.66, 0.92);
}

namespace boxes176 {
constexpr Box paper = areaBox(0.46, 0.62, 0.56, 0.70);  // lying further in, at 177
constexpr Box lighterFluid = areaBox(0.08, 0.70, 0.18, 0.92);
constexpr Box wheel = areaBox(0.40, 0.20, 0.80, 0.60);  // the mechanism, raised or lowered
constexpr Box pressed = areaBox(0.60, 0.40, 0.70, 0.54);
constexpr Box door = areaBox(0.82, 0.20, 0.98, 0.90);  // to the river
constexpr Box mechanism = areaBox(0.36, 0.18, 0.80, 0.98);
}  // namespace boxes176

namespace boxes177 {
constexpr Box paper = areaBox(0.08, 0.78, 0.24, 0.94);
constexpr Box switchboard = areaBox(0.60, 0.06, 0.94, 0.50);
constexpr Box wheel = areaBox(0.04, 0.52, 0.56, 0.76);  // the wheel sprite and its hot spot
}  // namespace boxes177

// The 41 switch pieces of the board seen from afar, row by row over the board: box i is piece i.
constexpr std::array<Box, kSwitchPieces> switchPieceBoxes() {
    constexpr int kColumns = 7;
    constexpr double kLeft = 0.62, kTop = 0.08, kWidth = 0.042, kHeight = 0.06, kGapX = 0.004, kGapY = 0.01;
    std::array<Box, kSwitchPieces> boxes{};
    for (int i = 0; i < kSwitchPieces; ++i) {
        const double left = kLeft + (i % kColumns) * (kWidth + kGapX);
        const double top = kTop + (i / kColumns) * (kHeight + kGapY);
        boxes[i] = areaBox(left, top, left + kWidth, top + kHeight);
    }
    return boxes;
}
constexpr auto kSwitchPieceBoxes = switchPieceBoxes();

constexpr SheetSprite kWheelSprite{"scene177_waterwheel__sheet.png", 471, 169, 24, kWheelRunMs, 1,
                                   "scene177_waterwheel_anim"};

std::string paperKey(int n) { return "paper" + std::to_string(n); }
// "no" where it was found, "yes" while carried, otherwise its place on the table.
bool onTheTable(int n) { return !stateIs(paperKey(n), "no") && !stateIs(paperKey(n), "yes"); }
bool anyPaperOnTheTable() {
    for (int n = 1; n <= kPapers; ++n) {
        if (onTheTable(n)) return true;
    }
    return false;
}

}  // namespace

// Location 167: the cabin's main room with the bed; in winter the papers lie on the table.
void loadScene167() {
    auto g = beginLocation(167);
    screen().homeAllowed = true;  // the bed clears it when the player falls asleep
    sounds().fadeOutAmbientSoundOnChannel(kOutdoorAmbience.channel);
    sounds().cancelLoopSoundWithFade();
    if (stateIs("is_dreaming", "wakeup")) {
        setState("is_dreaming", "no");
        after(kWakeUpLineDelayMs, [] { scene167WakeUpText(); });  // spoken even if the player has moved on
    }
    markFirstVisit("villagecabininsideseen");
    if (inWinter()) {
        attachImageToGroup(g, "scene167_winter.png");
        if (stateIs("all_papers_good", "yes")) {
            attachOverlay("scene167_papers_incomplete", boxes167::papers, g);
        } else if (anyPaperOnTheTable()) {
            attachOverlay("scene167_papers_scatter", boxes167::papers, g);
        }
    } else {
        attachImageToGroup(g, "scene167.png");
    }
    attachButtonViewFromConstraints(boxes167::toTableRoom, HANDLER(scene167to168), g);
    attachButtonViewFromConstraints(boxes167::bed, HANDLER(scene167Bed), g);
    attachButtonViewFromConstraints(boxes167::supplies, HANDLER(scene167Supplies), g);
    attachButtonViewFromConstraints(boxes167::window, HANDLER(scene167Window), g);
    endLocation(g);
}

bool scene167WakeUpText() {
    animateMainLabel(kWakeUpLine);
    return true;
}

// Location 168: the table with the papers laid out so far.
void loadScene168() {
    auto g = beginLocation(168);
    attachImageToGroup(g, "scene168.png");
    attachButtonViewFromConstraints(boxes168::table, HANDLER(scene168to173), g);
    if (stateIs("all_papers_good", "yes")) {
        attachOverlay("scene168_complete", boxes168::complete, g);
    } else {
        for (int n = 1; n <= kPapers; ++n) {
            if (onTheTable(n))
                attachOverlay("scene168_paper" + std::to_string(n), boxes168::papers[n - 1], g);
        }
    }
    attachButtonViewFromConstraints(boxes168::ladder, HANDLER(scene168to169), g);
    endLocation(g);
}

// Location 169: the attic.
void loadScene169() {
    auto g = beginLocation(169);
    markFirstVisit("atticseen");
    attachImageToGroup(g, "scene169.png");
    if (stateIs("coat", "no")) attachOverlay("scene169_coat", boxes169::coat, g);
    if (stateIs("paper1", "no")) attachOverlay("scene169_paper", boxes169::paper, g);
    attachButtonViewFromConstraints(boxes169::boxes, HANDLER(scene169Boxes), g);
    attachButtonViewFromConstraints(boxes169::photoWall, HANDLER(scene169to170), g);
    attachButtonViewFromConstraints(boxes169::shelf, HANDLER(scene169to171), g);
    attachButtonViewFromConstraints(boxes169::coatCorner, HANDLER(scene169to172), g);
    endLocation(g);
}

// Location 170: the photo wall with a torn paper; the photo close-ups' spots lie over everything.
void loadScene170() {
    auto g = beginLocation(170);
    g->fields.set("ui_tag", "nil");
    attachImageToGroupID(g, "scene170.png", "scene170_base");
    const Box caption = stateIs("language", "english") ? boxes170::captionEnglish : boxes170::captionOther;
    attachTextElementFromConstraints("scene170_base_text_", caption, g, "scene170_base_text");
    const bool paperThere = stateIs("paper1", "no");
    if (paperThere) attachImgViewFromConstraints("scene170_paper.png", boxes170::paper, g, "scene170_paper1");
    if (paperThere) attachButtonViewFromConstraints(boxes170::paper, HANDLER(scene170Paper), g);
    attachButtonViewFromConstraints(boxes170::photos[0], HANDLER(scene170Photo1), g);
    attachButtonViewFromConstraints(boxes170::photos[1], HANDLER(scene170Photo2), g);
    attachButtonViewFromConstraints(boxes170::photos[2], HANDLER(scene170Photo3), g);
    attachButtonViewFromConstraints(boxes170::wholeArea, HANDLER(scene170PhotoBackground), g);
    attachButtonViewFromConstraints(boxes170::closeUpPhoto, HANDLER(scene170PhotoForeground), g);
    endLocation(g);
}

// Location 171: the shelf with the lockpick and the book.
void loadScene171() {
    auto g = beginLocation(171);
    attachImageToGroup(g, "scene171.png");
    const bool lockpickThere = stateIs("lockpick", "no");
    if (lockpickThere) attachOverlay("scene171_lockpick", boxes171::lockpick, g);
    attachTextElementFromConstraints("scene171_text_", boxes171::text, g, "scene171_text");
    if (lockpickThere) attachButtonViewFromConstraints(boxes171::lockpick, HANDLER(scene171Lockpick), g);
    attachButtonViewFromConstraints(boxes171::book, HANDLER(scene171to249), g);
    endLocation(g);
}

// Location 172: the coat corner; the coat's spot stays once the coat is taken.
void loadScene172() {
    auto g = beginLocation(172);
    attachImageToGroup(g, "scene172.png");
    if (stateIs("coat", "no")) attachOverlay("scene172_coat", boxes172::coat, g);
    attachButtonViewFromConstraints(boxes172::coat, HANDLER(scene172Coat), g);
    endLocation(g);
}

// Location 173: the table close-up where the papers are laid; a dropped paper goes to the puzzle.
void loadScene173() {
    auto g = beginLocation(173);
    attachButtonDragViewFromConstraints(boxes173::board, HANDLER(scene173PaperBoard), g);
    createPuzzle(g, 173);
    scene173HideInventoryIfNeeded();
    endLocation(g);
}

// Location 174: the door of the waterwheel house.
void loadScene174() {
    auto g = beginLocation(174);
    playAmbience(kOutdoorAmbience);
    sounds().playLoopSound("RiverLoopQuiet");
    attachImageToGroup(g, inWinter() ? "scene174_winter.png" : "scene174.png");
    attachButtonDragViewFromConstraints(boxes174::door, HANDLER(scene174Door), g);
    endLocation(g);
}

// Location 175: the door's lock, picked open.
void loadScene175() {
    auto g = beginLocation(175);
    playAmbience(kOutdoorAmbience);
    sounds().cancelLoopSoundWithFade();
    createPuzzle(g, 175);
    putBarAway();
    endLocation(g);
}

// Location 176: inside the waterwheel house; once the wheel is down the river door stands open, and its
// squeak is heard here if it was not heard at 177.
void loadScene176() {
    auto g = beginLocation(176);
    sounds().cancelLoopSoundWithFade();
    sounds().fadeOutAmbientSoundOnChannel(kOutdoorAmbience.channel);
    markFirstVisit("waterwheelinsideseen");
    attachImageToGroup(g, "scene176.png");
    if (stateIs("paper3", "no")) attachOverlay("scene176_paper", boxes176::paper, g);
    const bool fluidThere = stateIs("lighter_fluid", "no");
    if (fluidThere) attachOverlay("scene176_lighterfluid", boxes176::lighterFluid, g);
    if (stateIs("waterwheel", "down")) {
        attachOverlay("scene176_complete", boxes176::wheel, g);
        attachOverlay("scene176_open", boxes176::door, g);
        if (!stateIs("door_sound_has_played", "yes")) {
            setState("door_sound_has_played", "yes");
            sounds().playSound(kRiverDoorSqueak);
        }
    } else {
        attachOverlay("scene176_waterwheel", boxes176::wheel, g);
        if (stateIs("ww_pressed", "yes")) attachOverlay("scene176_pressed", boxes176::pressed, g);
    }
    if (fluidThere) attachButtonViewFromConstraints(boxes176::lighterFluid, HANDLER(scene176Lighterfluid), g);
    attachButtonViewFromConstraints(boxes176::door, HANDLER(scene176Door), g);
    attachButtonViewFromConstraints(boxes176::mechanism, HANDLER(scene176to177), g);
    endLocation(g);
}

// Location 177: the mechanism with the paper, the switch pieces and the wheel, which runs down once the
// first time it is seen after the switchboard is solved.
void loadScene177() {
    auto g = beginLocation(177);
    attachImageToGroup(g, "scene177.png");
    if (stateIs("paper3", "no")) {
        attachOverlay("scene177_paper", boxes177::paper, g);
        attachButtonViewFromConstraints(boxes177::paper, HANDLER(scene177Paper), g);
    }
    for (int i = 1; i <= kSwitchPieces; ++i) {
        const std::string n = std::to_string(i);
        if (puzzles::switchOn("ww_" + n))  // as the switchboard shows it
            attachImgViewFromConstraints("scene177_ww_" + n + ".png", kSwitchPieceBoxes[i - 1], g,
                                         "scene177_img" + n);
    }
    attachButtonViewFromConstraints(boxes177::switchboard, HANDLER(scene177to178), g);
    auto wheel = attachSheetSprite(g, kWheelSprite, boxes177::wheel);
    if (stateIs("waterwheel", "up")) {
        if (wheel) wheel->setFrame(1);
    } else if (stateIs("waterwheelmoved", "yes")) {
        if (wheel) wheel->setFrame(kWheelSprite.frames);  // already lowered
    } else {
        if (wheel) wheel->play();
        setState("waterwheelmoved", "yes");
        after(kWheelRunMs, [] { scene177SetDoorSound(); });
    }
    attachButtonViewFromConstraints(boxes177::wheel, HANDLER(scene177Wheel), g);
    endLocation(g);
}

void scene177SetDoorSound() {
    if (!stateIs("scene", "177")) return;  // the next build of 176 plays it instead
    setState("door_sound_has_played", "yes");
    sounds().playSound(kRiverDoorSqueak);
}

// Location 178: the waterwheel's switchboard.
void loadScene178() {
    auto g = beginLocation(178);
    createPuzzle(g, 178);
    putBarAway();
    endLocation(g);
}

}  // namespace screenview
