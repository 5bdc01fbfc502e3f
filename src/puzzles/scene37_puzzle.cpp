// Location 37's puzzle: the storage room's winch. Turning the crank winds the chain and moves an
// indicator between two stops; leaving turns the indicator's place into "winch" ("up", "mid" or
// "down"), which locations 36 and 38 use.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "puzzles/crank.hpp"
#include "puzzles/puzzle_base.hpp"

namespace puzzles {

namespace {

using screenview::Box;
using screenview::objectById;

constexpr Box kBackBox{0.37802, 1.96544, 0.35439, 1.37108};
constexpr Box kChainBox{0.64597, 1.34023, 0, 7.90244};
constexpr Box kScaleBox{0.223577, 2.5585, 0.307594, 1.058062};
constexpr int kChainFrames = 19;
// 19 frames of 9.5 degrees cover 180.5, just over the half turn after which the chain pictures
// repeat.
constexpr double kChainFrameDegrees = 9.5;

constexpr double kIndicatorX = 0.27033, kTopStop = 0.54456, kBottomStop = 0.7642;
// The stops lie 0.21964 of the height apart, so the whole way takes about 0.21964 / 0.000175 =
// 1255 degrees, nearly three and a half turns of the crank.
constexpr double kTravelPerDegree = 0.000175;  // of the play-area height
constexpr double kMidShare = 0.35, kDownShare = 0.85;

constexpr double kSoundGapMs = 80;
constexpr double kTurnPerSound = 65;
constexpr double kStuckLineDelayMs = 3000;

// The nine texts stand in the same language order as in the other lines of this puzzle; keep that
// order when changing or adding one.
const screenview::Line kStuck{
    {"Hmm... The winch is stuck, I can't seem to get it to the very bottom",
     "Hmm... Le treuil est coincé, je n'arrive pas à le descendre jusqu'en bas",
     "Хм... Лебёдку заклинило, никак не получается опустить до самого низа",
     "Hmm... Die Winde klemmt, ich bekomme sie nicht ganz nach unten",
     "嗯……绞盘卡住了，我好像没法把它放到最底下",
     "Mmm... El cabrestante está atascado, no consigo bajarlo del todo",
     "Hmm... O guincho está preso, não consigo levá-lo até ao fundo",
     "Mmm... L'argano è bloccato, non riesco a portarlo fino in fondo",
     "うーん……ウインチが引っかかっている。一番下まで下ろせないようだ"},
    3400};
const screenview::Line kAsFarAsItGoes{
    {"This is as far down as the winch will go",
     "Le treuil ne descend pas plus bas que ça",
     "Ниже лебёдка уже не опускается",
     "Weiter nach unten geht die Winde nicht",
     "绞盘只能放到这里了",
     "El cabrestante no baja más de aquí",
     "O guincho não desce mais do que isto",
     "L'argano non scende più di così",
     "ウインチはここまでしか下がらない"},
    3400};
const screenview::Line kScaleRemark{
    {"This reports the position of the winch, I wonder if I can get it all the way down?",
     "Ceci indique la position du treuil, je me demande si je peux le descendre jusqu'en bas ?",
     "Это показывает положение лебёдки. Интересно, получится ли опустить её до конца?",
     "Das zeigt die Stellung der Winde an. Ob ich sie ganz nach unten bekomme?",
     "这显示着绞盘的位置，不知道能不能把它一直放到底？",
     "Esto indica la posición del cabrestante, ¿podré bajarlo del todo?",
     "Isto indica a posição do guincho, será que consigo descê-lo até ao fundo?",
     "Questo indica la posizione dell'argano, chissà se riesco a portarlo fino in fondo?",
     "これはウインチの位置を示している。一番下まで下ろせるだろうか？"},
    3400};

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The chain picture for a crank rotation: one of 19 frames over each half turn.
int chainFrameFor(double rotation) {
    // The inner fmod keeps the sign of a negative rotation, so 180 is added and the remainder
    // taken again: -10 becomes 170, which is frame 18. A rotation of 0 gives ceil(0) = 0, and the
    // clamp lifts it to frame 1.
    const double m = std::fmod(std::fmod(rotation, 180) + 180, 180);
    const int k = static_cast<int>(std::ceil(m / kChainFrameDegrees));
    return std::clamp(k, 1, kChainFrames);
}

// A stored number, or the fallback for "nil", unset or unreadable values.
double storedNumber(const std::string& key, double fallback) {
    const std::string text = screenview::state(key);
    if (text.empty() || text == "nil") return fallback;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be one finite number; "12x" or "inf" gives the fallback.
    return end != text.c_str() && !*end && std::isfinite(v) ? v : fallback;
}

// A drag on the invisible rectangle over the crank is turned into an angle, and moveIndicator()
// decides whether that turn is allowed. Only then do the crank, gear and chain follow, so the
// pieces stay in step with the indicator and stand still at a stop. The state keys for the place
// and rotation are read in build() and written in leave().
class Scene37Puzzle final : public PuzzleBase {
public:
    Scene37Puzzle() : PuzzleBase(37) {}

private:
    void build() override;
    void leave() override;
    bool scene37Crank(const engine::TouchEvent& e);
    bool scene37Scale();

    bool moveIndicator(double d);
    void turnTo(double r);
    void shade(const char* stem, double rotation);
    void showChainFrame();
    std::string winchState() const;
    double fingerAngle(const engine::TouchEvent& e) const;

    // hit_ is the transparent rectangle that takes the touches, and its rotation counts as the
    // crank's current one. gearBase_ supplies the rotation that is stored on leaving. Any of the
    // three may be null if its view could not be made.
    engine::ObjectRef hit_, dial_, gearBase_;
    // dialy_ and dialy2_ are the top and bottom stops in layout units, with y growing downwards;
    // travel_ is the distance between them.
    double dialy_ = 0, dialy2_ = 0, travel_ = 0, Hp_ = 0;
    // jamArmed_ lets the jam sound play once for each arrival at the bottom. It is raised by a
    // place between the stops and starts lowered, so a winch found at the bottom makes no jam
    // sound until it has been away from there.
    bool dragging_ = false, firstSound_ = false, soundBlocked_ = false, jamArmed_ = false;
    // grabOffset_ is the finger's angle less the crank's at the grab, prevRotation_ the last
    // accepted rotation, and turned_ the degrees counted towards the next chain sound.
    double grabOffset_ = 0, prevRotation_ = 0, turned_ = 0;
    int chainFrame_ = 0;
    engine::TimerId soundTimer_ = 0;
};

void Scene37Puzzle::build() {
    const auto& g = group();
    const auto& a = args();
    const double Wp = 0.9998 * (2 * a.sx - 1) * a.W;
    Hp_ = 0.9998 * (2 * a.sy - 1) * a.H;
    dialy_ = areaPoint(0, kTopStop).y;
    dialy2_ = areaPoint(0, kBottomStop).y;
    travel_ = dialy2_ - dialy_;
    dragging_ = firstSound_ = soundBlocked_ = jamArmed_ = false;
    turned_ = 0;
    // No frame has the number 0, so the first showChainFrame() cannot return early and sets the
    // alpha of all 19 new pictures. An old number kept here could leave them all showing.
    chainFrame_ = 0;

    screenview::attachImgViewFromConstraints("scene37_back.png", kBackBox, g, "scene37_back");
    const engine::Point gear = areaPoint(0.445, 0.55);
    const double gearSize = Wp * 0.13;
    screenview::attachImgViewFromCenterWidthHeight("scene37_gear_shadow.png", gear.x, gear.y, gearSize, gearSize,
                                                   g, "scene37_gear");
    gearBase_ = screenview::attachImgViewFromCenterWidthHeight("scene37_gear_base.png", gear.x, gear.y, gearSize,
                                                               gearSize, g, "scene37_gear_base");
    for (int k = 1; k <= 4; ++k) {
        const std::string id = "scene37_gear" + std::to_string(k);
        screenview::attachImgViewFromCenterWidthHeight(id + ".png", gear.x, gear.y, gearSize, gearSize, g, id);
    }
    screenview::attachImageToGroup(g, "scene37.png");
    const engine::Point crank = areaPoint(0.62637, 0.555088);
    const double cw = Wp * 0.45, ch = Wp * 0.45 * 0.25819;
    screenview::attachImgViewFromCenterWidthHeight("scene37_winch_base.png", crank.x, crank.y, cw, ch, g,
                                                   "scene37_winch_base");
    for (int k = 1; k <= 4; ++k) {
        const std::string id = "scene37_winch" + std::to_string(k);
        screenview::attachImgViewFromCenterWidthHeight(id + ".png", crank.x, crank.y, cw, ch, g, id);
    }
    auto rect = screenview::attachRectViewFromCenterWidthHeight(crank.x, crank.y, cw * 0.9, ch * 0.65, g,
                                                                "scene37_winch_rect");
    hit_ = rect;
    if (rect) {
        rect->id = "scene37_winch_rect";
        rect->alpha = 0;
        // The rectangle has alpha 0 and would get no touches without this.
        rect->isHitTestable = true;
        rect->onTouch(PUZZLE_HANDLER(scene37Crank), "scene37Crank");
    }
    // Has to follow the crank and gear pictures, since turnTo() finds them by id and silently
    // skips those not yet attached.
    turnTo(storedRotation(storedNumber("winchrot", 0)));

    for (int k = 1; k <= kChainFrames; ++k) {
        const std::string id = "scene37_chain" + std::to_string(k);
        screenview::attachImgViewFromConstraints(id + ".png", kChainBox, g, id);
    }
    showChainFrame();
    screenview::attachButtonViewFromConstraints(kScaleBox, PUZZLE_HANDLER(scene37Scale), g);

    // A stored place from another layout, or a damaged one, is kept between the stops.
    const double y = std::clamp(storedNumber("dialpos", dialy_), dialy_, dialy2_);
    const double dw = Wp * 0.045;
    dial_ = screenview::attachImgViewFromCenterWidthHeight("scene37_dial.png", areaPoint(kIndicatorX, 0).x, y, dw,
                                                           dw / 0.888, g, "dial");
}

// Every turned piece takes the rotation; the gear shadow never turns.
void Scene37Puzzle::turnTo(double r) {
    for (const char* id : {"scene37_winch_rect", "scene37_winch_base", "scene37_winch1", "scene37_winch2",
                           "scene37_winch3", "scene37_winch4", "scene37_gear_base", "scene37_gear1", "scene37_gear2",
                           "scene37_gear3", "scene37_gear4"}) {
        if (auto o = objectById(group(), id)) o->rotation = r;
    }
    shade("scene37_winch", hit_ ? hit_->rotation : r);
    shade("scene37_gear", gearBase_ ? gearBase_->rotation : r);
}

// Sets the strength of the four shading pictures laid over one another, so that the light on a
// piece suits its rotation. The pictures must be named stem1 to stem4.
void Scene37Puzzle::shade(const char* stem, double rotation) {
    const auto alphas = crankShading(rotation);
    for (int k = 1; k <= 4; ++k) {
        if (auto o = objectById(group(), std::string(stem) + std::to_string(k))) o->alpha = alphas[k - 1];
    }
}

void Scene37Puzzle::showChainFrame() {
    const int k = chainFrameFor(hit_ ? hit_->rotation : 0);
    // This runs on each accepted move, and most small turns stay within one frame, so the 19
    // lookups below are skipped.
    if (k == chainFrame_) return;
    chainFrame_ = k;
    for (int f = 1; f <= kChainFrames; ++f) {
        if (auto o = objectById(group(), "scene37_chain" + std::to_string(f))) o->alpha = f == k ? 1 : 0;
    }
}

double Scene37Puzzle::fingerAngle(const engine::TouchEvent& e) const {
    if (!hit_) return 0;
    // The bounds of a turned rectangle keep the rectangle's centre, so the angle is measured about
    // the same pivot whatever the crank's rotation.
    const auto b = hit_->contentBounds();
    return degrees(std::atan2(e.y - (b.yMin + b.yMax) / 2, e.x - (b.xMin + b.xMax) / 2));
}

// Clockwise (d < 0) lowers the indicator. The stops hold it; the bottom one jams the winch.
bool Scene37Puzzle::moveIndicator(double d) {
    if (!dial_) return false;
    // With Hp_ = 600, a turn of d = -100 adds 600 * 100 * 0.000175 = 10.5 units to y, which is
    // downwards.
    const double y = dial_->y - Hp_ * d * kTravelPerDegree;
    if (y <= dialy_) {
        dial_->y = dialy_;
        // False tells scene37Crank() to leave the crank where it is, so it cannot turn on past a
        // stop.
        return false;
    }
    if (y >= dialy2_) {
        if (jamArmed_) {
            playSound("MachineFailed");
            jamArmed_ = false;
        }
        dial_->y = dialy2_;
        // The change from "no" to "yes" makes the remark come once only; scene37Scale() later
        // reads the same key to choose its line.
        if (screenview::stateIs("winchfirst", "no")) {
            screenview::setState("winchfirst", "yes");
            // Not the puzzle's timer: the thought may still come once the player has turned away.
            screenview::after(kStuckLineDelayMs, [] { screenview::animateMainLabel(kStuck); });
        }
        return false;
    }
    jamArmed_ = true;
    // A turn this small is not lost: the caller leaves prevRotation_ alone, so the next event
    // measures from the same angle and the small turns add up.
    if (std::abs(d) < 0.001) return false;
    dial_->y = y;
    return true;
}

bool Scene37Puzzle::scene37Crank(const engine::TouchEvent& e) {
    if (!hit_) return true;
    if (e.phase == engine::Phase::Began) {
        cancel(soundTimer_);
        soundBlocked_ = false;
        dragging_ = true;
        takeFocus(e, true);
        // Keeps the crank from jumping to the finger. Grabbed at 40 degrees with the crank at 10,
        // the offset is 30, so moving the finger to 55 turns the crank to 25.
        grabOffset_ = fingerAngle(e) - hit_->rotation;
        prevRotation_ = hit_->rotation;
        firstSound_ = false;
        return true;
    }
    if (e.phase == engine::Phase::Moved) {
        if (!dragging_) return true;
        const double r = fingerAngle(e) - grabOffset_;
        const auto d = crankTurn(prevRotation_, r, 45);
        // Without a usable turn, or when the indicator refuses it, nothing is updated.
        // prevRotation_ keeps the last accepted rotation, from which the next move is measured.
        if (!d || !moveIndicator(*d)) return true;
        // Must come before turnTo(), which overwrites the rotation it is compared with.
        turned_ += std::abs(hit_->rotation - r);
        turnTo(r);
        showChainFrame();
        prevRotation_ = r;
        const bool first = !firstSound_;
        // The first accepted move after a grab sounds at once; later sounds need 65 degrees and
        // the end of the 80 ms gap. The first sound does not reset turned_, so if that move was 30
        // degrees, 35 more are enough for the second.
        if (!soundBlocked_ && (first || turned_ >= kTurnPerSound)) {
            playSound("ChainMovement");
            soundBlocked_ = true;
            soundTimer_ = after(kSoundGapMs, [this] {
                soundBlocked_ = false;
                soundTimer_ = 0;
            });
            if (first) {
                firstSound_ = true;
            } else {
                turned_ = 0;
            }
        }
        return true;
    }
    // Any phase other than Began and Moved ends the drag, so a cancelled touch releases the focus
    // just as a lifted finger does.
    cancel(soundTimer_);
    soundBlocked_ = false;
    firstSound_ = false;
    turned_ = 0;
    dragging_ = false;
    releaseFocus(e, true);
    return true;
}

std::string Scene37Puzzle::winchState() const {
    const double y = dial_ ? dial_->y : dialy_;
    // Tested before "mid", whose condition also holds here. With the top stop at 300 and 200 units
    // of travel, the state is "mid" beyond 370 and "down" beyond 470, so "down" begins before the
    // stop itself is reached.
    if (y > dialy_ + kDownShare * travel_) return "down";
    if (y > dialy_ + kMidShare * travel_) return "mid";
    return "up";
}

bool Scene37Puzzle::scene37Scale() {
    // Being low is not enough: the line also needs "winchfirst" to be "yes", which moveIndicator()
    // sets on reaching the bottom stop.
    const bool bottom = screenview::stateIs("winchfirst", "yes") && winchState() == "down";
    screenview::animateMainLabel(bottom ? kAsFarAsItGoes : kScaleRemark);
    return true;
}

// The three keys go in one batch, saved at the end of the action that leaves.
void Scene37Puzzle::leave() {
    cancel(soundTimer_);
    dragging_ = false;
    const double y = dial_ ? dial_->y : dialy_;
    const double rotation = gearBase_ ? gearBase_->rotation : 0;
    // "winch" is worked out here and not during the drag, so the stored value changes only on
    // leaving. Without an indicator the top stop is assumed, giving "up".
    const std::string winch = winchState();
    batch([&] {
        screenview::setState("dialpos", numberText(y));
        screenview::setState("winchrot", numberText(rotation));
        screenview::setState("winch", winch);
    });
}

}  // namespace

PuzzleRef newScene37Puzzle() { return std::make_shared<Scene37Puzzle>(); }

}  // namespace puzzles
