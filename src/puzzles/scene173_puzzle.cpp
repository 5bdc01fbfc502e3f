// Location 173's puzzle: the table in the wooden cabin where the four torn papers are pushed about until
// they join into one sheet (a fifth piece is nailed to the table). Each piece keeps its place as
// play-area fractions; after every drag and hint glide "all_papers_good" says whether all four fit.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// Lets four pieces of paper be dragged about and records whether all lie on their targets. A
// stored position is parsed, turned into pixels for a picture and a separate touch zone, and
// measured back into a fraction when a drag ends. Picture and zone must move together, since
// touches arrive at the zone while the target check reads the picture. Drags and hint glides end
// in that same check, and hintMoving_ shuts out both during a glide and once the location is being
// left.
constexpr int kPieces = 4;
constexpr double kAddedU = 0.25, kAddedV = 0.05;  // where an added piece's top-left corner goes
constexpr double kTolerance = 0.0011;             // percent of the play-area width, on each axis
constexpr double kHintGlideMs = 500;
constexpr Box kNailedBox{0.08, 2.5, 0.02, 2.2};

struct Fraction {
    double u = 0, v = 0;
};

// k is scaleOffset(), 1 at full scale, where the first piece's corner belongs at 0.4128 - 0.0887 =
// 0.3241 across and -0.0112 + 0.0333 = 0.0221 down. u0 and v0 alone are not the target.
struct Piece {
    double a;       // width, of the play-area width (before the scale offset)
    double aspect;  // width over height
    // Target of the top-left corner: u0 + du k, v0 + dv k.
    double u0, du, v0, dv;
    std::vector<double> zone;  // vertices, play-area fractions, x and y alternating
};

const std::array<Piece, kPieces> kPieceTable = {{
    {0.427,
     767.0 / 628,
     0.4128,
     -0.0887,
     -0.0112,
     0.0333,
     {0.2, -0.12, 0.18, 0.2, 0.1, 0.32, 0.19, 0.38, 0.4, 0.18, 0.48, -0.12}},
    {0.282,
     102.0 / 205,
     0.4296,
     0.2239,
     -0.0283,
     0.0571,
     {0.32, -0.46, 0.23, -0.15, 0.3, 0.18, 0.28, 0.37, 0.49, 0.42, 0.49, -0.46}},
    {0.346,
     169.0 / 178,
     0.3783,
     0.0293,
     0.424,
     -0.07,
     {0.2, -0.05, 0.17, 0.17, 0.23, 0.32, 0.47, 0.32, 0.405, -0.21}},
    {0.405,
     438.0 / 389,
     0.3566,
     -0.2732,
     0.3423,
     0.0223,
     {0.1, -0.1, 0.1, 0.42, 0.48, 0.42, 0.41, 0.24, 0.43, 0.05, 0.3, 0, 0.2, -0.1}},
}};

const screenview::Line kNailedPaper{
    {"This piece of paper's nailed into the table, might as well leave it there",
     "Ce morceau de papier est cloué à la table, autant le laisser là",
     "Этот клочок бумаги прибит к столу, пусть там и остаётся",
     "Dieses Stück Papier ist am Tisch festgenagelt, ich lasse es besser dort",
     "这张纸被钉在桌子上了，还是留在那儿吧", "Este trozo de papel está clavado a la mesa, mejor lo dejo ahí",
     "Este pedaço de papel está pregado na mesa, é melhor deixá-lo aí",
     "Questo pezzo di carta è inchiodato al tavolo, tanto vale lasciarlo lì",
     "この紙切れはテーブルに釘で打ち付けてある。このままにしておこう"},
    3400};
const screenview::Line kPiecesMissing{
    {"I'm missing some pieces of paper", "Il me manque des morceaux de papier",
     "Мне не хватает нескольких клочков бумаги", "Mir fehlen noch ein paar Papierstücke", "我还缺几张纸片",
     "Me faltan algunos trozos de papel", "Faltam-me alguns pedaços de papel",
     "Mi mancano alcuni pezzi di carta", "紙切れがいくつか足りない"},
    3400};
const screenview::Line kPapersInPlace{
    {"The papers are positioned correctly, I should check back in the water wheel building",
     "Les papiers sont bien placés, je devrais retourner voir dans le bâtiment de la roue à aubes",
     "Бумаги сложены правильно, стоит вернуться в здание с водяным колесом",
     "Die Papiere liegen richtig, ich sollte noch einmal im Wasserradhaus nachsehen",
     "纸片已经摆对了，我应该回水车房看看",
     "Los papeles están bien colocados, debería volver al edificio de la rueda hidráulica",
     "Os papéis estão na posição certa, devia voltar ao edifício da roda de água",
     "I fogli sono nella posizione giusta, dovrei tornare all'edificio della ruota idraulica",
     "紙は正しく並んだ。水車小屋に戻って確かめてみよう"},
    3900};

// Names both the state entry holding the piece's position and its touch zone in the group, so
// scene173DragPaper can match a touched id against the keys.
std::string paperKey(int n) { return "paper" + std::to_string(n); }
std::string imageId(int n) { return "paper" + std::to_string(n) + "_img"; }

std::string decimalText(double v) {
    char buf[32];
    // The longest result, with fourteen digits, sign, point and exponent, is 21 characters, which
    // fits the buffer with its terminator.
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}
std::string positionText(Fraction f) { return decimalText(f.u) + "_" + decimalText(f.v); }

// A stored board position; nothing for "no", "yes", an unset key or anything that is not two numbers.
std::optional<Fraction> storedPosition(int n) {
    const auto parts = screenview::splitString(screenview::state(paperKey(n)), "_");
    if (parts.size() != 2) return std::nullopt;
    double out[2];
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        out[i] = std::strtod(parts[i].c_str(), &end);
        // strtod turns an empty text into 0 with nothing left over, so emptiness is tested
        // separately. *end rejects trailing characters, as in 0.3x, and isfinite rejects inf, nan
        // and an overflow such as 1e999.
        if (parts[i].empty() || *end || !std::isfinite(out[i])) return std::nullopt;
    }
    return Fraction{out[0], out[1]};
}

class Scene173Puzzle final : public PuzzleBase {
public:
    Scene173Puzzle() : PuzzleBase(173) {}
    void getHint() override { scene173GetHint(); }
    void scene173AddPaper(int n) override;
    void scene173GetHint();

private:
    void build() override;
    // Reuses the glide flag to block drags and hints during departure; the glide's end call checks
    // leaving() so that it does not clear the flag again.
    void leave() override { hintMoving_ = true; }

    bool scene173DragPaper(const engine::TouchEvent& e);
    bool scene173NailedPaper();

    double playWidth() const { return (2 * args().sx - 1) * args().W; }
    double playHeight() const { return (2 * args().sy - 1) * args().H; }
    double scaleOffset() const;
    Fraction target(int n) const;
    Fraction fractionOf(const engine::ObjectRef& image) const;
    engine::Point imageSize(int n) const;

    void buildPiece(int n, Fraction at);
    bool onTarget(int n) const;
    bool allOnTarget() const;
    void writeAllGood();

    bool dragging_ = false;
    engine::Point last_{};
    bool hintMoving_ = false;
};

// sx is looked at first, and sy only when sx is at least 1. A scale of 0.9 gives 1.01 for sx but
// 0.99 for sy, so relative to the play width the pieces grow slightly in the first case and shrink
// in the second.
double Scene173Puzzle::scaleOffset() const {
    const double sx = args().sx, sy = args().sy;
    if (sx < 1) return (1 - sx) * (1 - sx) + 1;
    if (sy < 1) return 1 - (1 - sy) * (1 - sy);
    return 1;
}

Fraction Scene173Puzzle::target(int n) const {
    const Piece& p = kPieceTable[n - 1];
    const double k = scaleOffset();
    return {p.u0 + p.du * k, p.v0 + p.dv * k};
}

// Measures the top-left corner, which holds only because buildPiece sets both anchors to 0. A
// picture 250 to the right of the origin in a play area 1000 wide has u = 0.25.
Fraction Scene173Puzzle::fractionOf(const engine::ObjectRef& image) const {
    const auto origin = areaPoint(0, 0);
    return {(image->x - origin.x) / playWidth(), (image->y - origin.y) / playHeight()};
}

// Height follows from the width and not from the play height, so the picture keeps its
// proportions. With an offset of 1 and a play width of 1000, the first piece is 427 by about 350.
engine::Point Scene173Puzzle::imageSize(int n) const {
    const Piece& p = kPieceTable[n - 1];
    const double width = p.a * scaleOffset() * playWidth();
    return {width, width / p.aspect};
}

void Scene173Puzzle::build() {
    const auto& g = group();
    engine::GroupRef bars = args().hud ? addSecondGroup(args().hud, true) : nullptr;
    screenview::attachImageToGroupID(g, "scene173.png", "scene173_base");
    for (int n = 1; n <= kPieces; ++n) {
        if (const auto at = storedPosition(n)) buildPiece(n, *at);
    }
    screenview::attachButtonViewFromConstraints(kNailedBox, PUZZLE_HANDLER_ALWAYS(scene173NailedPaper), g);
    dragging_ = false;
    last_ = {};
    if (bars) addMarginBars(bars);
    hintMoving_ = false;
}

// The image anchored at its top-left corner, and above it the touch zone centred on the image.
void Scene173Puzzle::buildPiece(int n, Fraction at) {
    const auto& g = group();
    // Clears an earlier copy, so adding a piece again does not leave two under the same id.
    screenview::removeById(g, imageId(n));
    screenview::removeById(g, paperKey(n));
    const auto size = imageSize(n);
    const auto corner = areaPoint(at.u, at.v);
    auto image = screenview::attachImgViewFromCenterWidthHeight("scene173_paper" + std::to_string(n) + ".png",
                                                                0, 0, size.x, size.y, g, imageId(n));
    if (!image) return;  // no picture, no zone: the piece never counts as on target
    image->id = imageId(n);
    image->anchorX = image->anchorY = 0;
    image->x = corner.x;
    image->y = corner.y;
    auto zone = screenview::attachPolygonTouchButtonFromConstraints(
        0, 0, kPieceTable[n - 1].zone, g, PUZZLE_HANDLER_ALWAYS(scene173DragPaper), paperKey(n));
    // The picture is placed by its corner and the zone by its centre, hence the half size. Drags
    // keep this offset by adding the same step to both.
    zone->x = corner.x + size.x / 2;
    zone->y = corner.y + size.y / 2;
}

// Stores the place as well as drawing the piece, since build recreates pieces only from stored
// positions. Adding a piece that is already there puts it back at the starting corner; numbers
// outside 1..4 are ignored.
void Scene173Puzzle::scene173AddPaper(int n) {
    if (n < 1 || n > kPieces || leaving()) return;
    screenview::setState(paperKey(n), positionText({kAddedU, kAddedV}));
    buildPiece(n, {kAddedU, kAddedV});
}

// ---- dragging ----------------------------------------------------------------------------------

bool Scene173Puzzle::scene173DragPaper(const engine::TouchEvent& e) {
    const bool release = e.phase == engine::Phase::Ended || e.phase == engine::Phase::Cancelled;
    if (hintMoving_) {
        // Used up; a finger that held a piece when the glide began still lets go of it.
        if (release) {
            dragging_ = false;
            releaseFocus(e);
        }
        return true;
    }
    if (!e.target) return true;
    const std::string id = e.target->id;
    int n = 0;
    // n stays 0 if the id belongs to no piece, and the check below then drops the event before
    // anything is moved or stored.
    for (int i = 1; i <= kPieces; ++i) n = id == paperKey(i) ? i : n;
    auto zone = screenview::objectById(group(), id);
    auto image = screenview::objectById(group(), imageId(n));
    if (!n || !zone || !image) return true;

    if (e.phase == engine::Phase::Began) {
        dragging_ = true;
        last_ = {e.x, e.y};
        zone->toFront();
        image->toFront();
        takeFocus(e);
    } else if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        const double dx = e.x - last_.x, dy = e.y - last_.y;
        const auto origin = areaPoint(0, 0), end = areaPoint(1, 1);
        const double halfW = zone->width / 2, halfH = zone->height / 2;
        // Each axis is tested alone, so a piece held at one edge can still slide along it. A step
        // that would cross is dropped whole: with the edge at 1000, a half width of 100 and x at
        // 895, a step of 10 leaves x at 895 rather than 900.
        if (zone->x + dx + halfW <= end.x && zone->x + dx - halfW >= origin.x) {
            zone->x += dx;
            image->x += dx;
        }
        if (zone->y + dy + halfH <= end.y && zone->y + dy - halfH >= origin.y) {
            zone->y += dy;
            image->y += dy;
        }
        last_ = {e.x, e.y};
    } else {
        dragging_ = false;
        // The check reads the pictures, not the stored text, so it can run before the new position
        // is written.
        writeAllGood();
        releaseFocus(e);
        screenview::setState(paperKey(n), positionText(fractionOf(image)));
    }
    return true;
}

bool Scene173Puzzle::onTarget(int n) const {
    const auto image = screenview::objectById(group(), imageId(n));
    if (!image) return false;
    const Fraction at = fractionOf(image), t = target(n);
    const double wp = playWidth();
    // Both differences are fractions, and both are divided by the play width. With a width of
    // 1000, a difference of 0.01 gives 0.001 and passes, while 0.012 gives 0.0012 and fails.
    return 100 * std::abs(at.u - t.u) / wp <= kTolerance && 100 * std::abs(at.v - t.v) / wp <= kTolerance;
}

bool Scene173Puzzle::allOnTarget() const {
    for (int n = 1; n <= kPieces; ++n) {
        if (!onTarget(n)) return false;
    }
    return true;
}

// A good result can be withdrawn: if a later check finds a piece off its target, the key goes back
// to "no".
void Scene173Puzzle::writeAllGood() {
    if (allOnTarget()) {
        writeSolvedKey();
    } else {
        screenview::setState("all_papers_good", "no");
    }
}

bool Scene173Puzzle::scene173NailedPaper() {
    screenview::animateMainLabel(kNailedPaper);
    return true;
}

// ---- hint --------------------------------------------------------------------------------------

void Scene173Puzzle::scene173GetHint() {
    if (hintMoving_) return;
    for (int n = 1; n <= kPieces; ++n) {
        if (!storedPosition(n)) {
            screenview::animateMainLabel(kPiecesMissing);
            return;
        }
    }
    for (int n = 1; n <= kPieces; ++n) {
        auto image = screenview::objectById(group(), imageId(n));
        auto zone = screenview::objectById(group(), paperKey(n));
        if (!image || !zone || onTarget(n)) continue;
        image->toFront();
        hintMoving_ = true;
        const Fraction t = target(n);
        const auto corner = areaPoint(t.u, t.v);
        const auto size = imageSize(n);
        using engine::Prop;
        screenview::transition(image,
                               screenview::tweenTo(kHintGlideMs, {{Prop::X, corner.x}, {Prop::Y, corner.y}}));
        screenview::transition(
            zone, screenview::tweenTo(kHintGlideMs,
                                      {{Prop::X, corner.x + size.x / 2}, {Prop::Y, corner.y + size.y / 2}},
                                      whileHere([this] {
                                          if (!leaving()) hintMoving_ = false;
                                          writeAllGood();
                                      })));
        // The target is stored at once, so leaving in mid-glide keeps the piece there. The check
        // for all four waits for the glide's end because it measures the moving picture.
        screenview::setState(paperKey(n), positionText(t));
        return;
    }
    // Checked again because the loop also passes over a piece whose picture or zone is absent, and
    // a piece without a picture must not count as fitting.
    if (allOnTarget()) screenview::animateMainLabel(kPapersInPlace);
}

}  // namespace

PuzzleRef newScene173Puzzle() { return std::make_shared<Scene173Puzzle>(); }

}  // namespace puzzles
