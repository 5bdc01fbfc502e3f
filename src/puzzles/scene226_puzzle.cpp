// Location 226's puzzle: the wiring behind the bunker's main door. A token walks from contact 15 along
// the wires, lighting each wire it takes; every wire carries it once, and with all 38 lit the door
// opens ("bunkerdoormain" "open"). A meter shows how many wires are lit; the reset button rewinds the
// token wire by wire to contact 15.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kNodes = 30;
constexpr int kStart = 15;
constexpr int kWires = 38;

// The contacts' boxes on the background art.
constexpr std::array<Box, kNodes> kNodeBoxes = {
    Box{0.05925, 9.21696, 0.20329, 3.54294},  // 1
    Box{0.145, 5.1282, 0.203, 3.5336},        // 2
    Box{0.231, 3.5587, 0.203, 3.5336},        // 3
    Box{0.317, 2.7248, 0.203, 3.5336},        // 4
    Box{0.403, 2.2075, 0.494, 1.7422},        // 5
    Box{0.489, 1.8553, 0.494, 1.7422},        // 6
    Box{0.66531, 1.39841, 0.27509, 2.81707},  // 7
    Box{0.059, 9.1743, 0.35, 2.3256},         // 8
    Box{0.145, 5.1282, 0.35, 2.3256},         // 9
    Box{0.231, 3.5587, 0.35, 2.3256},         // 10
    Box{0.317, 2.7248, 0.35, 2.3256},         // 11
    Box{0.575, 1.6, 0.42, 2},                 // 12
    Box{0.665, 1.3986, 0.42, 2},              // 13
    Box{0.735, 1.2739, 0.58, 1.5152},         // 14
    Box{0.0533, 9.96226, 0.49308, 1.73946},   // 15
    Box{0.145, 5.1282, 0.494, 1.7422},        // 16
    Box{0.231, 3.5587, 0.494, 1.7422},        // 17
    Box{0.317, 2.7248, 0.494, 1.7422},        // 18
    Box{0.145, 5.1282, 0.64, 1.3889},         // 19
    Box{0.231, 3.5587, 0.64, 1.3889},         // 20
    Box{0.317, 2.7248, 0.64, 1.3889},         // 21
    Box{0.489, 1.8553, 0.64, 1.3889},         // 22
    Box{0.575, 1.6, 0.58, 1.5152},            // 23
    Box{0.665, 1.3986, 0.58, 1.5152},         // 24
    Box{0.231, 3.5587, 0.78, 1.1628},         // 25
    Box{0.317, 2.7248, 0.78, 1.1628},         // 26
    Box{0.575, 1.6, 0.76, 1.1905},            // 27
    Box{0.665, 1.3986, 0.76, 1.1905},         // 28
    Box{0.575, 1.6, 0.155, 4.2553},           // 29
    Box{0.6653, 1.39771, 0.15498, 4.25},      // 30
};

// Contact 15 has one wire and contact 7 three, every other two or four: a walk over every wire runs
// from 15 to 7.
constexpr std::array<std::pair<int, int>, kWires> kWireList = {{
    {1, 2},   {1, 8},   {2, 9},   {3, 4},   {3, 10},  {4, 11},  {5, 6},   {5, 18},  {6, 7},   {6, 22},
    {6, 29},  {7, 13},  {7, 30},  {8, 9},   {9, 10},  {9, 16},  {10, 11}, {10, 17}, {12, 13}, {12, 23},
    {13, 14}, {13, 24}, {14, 28}, {15, 16}, {16, 17}, {16, 19}, {17, 18}, {17, 20}, {19, 20}, {20, 21},
    {20, 25}, {21, 26}, {22, 23}, {23, 24}, {23, 27}, {25, 26}, {27, 28}, {29, 30},
}};

// The second and fourth values are reciprocals of the far edges, as in kNodeBoxes: the button
// spans 0.78374 to 1 / 1.09107, about 0.917, across.
constexpr Box kResetBox{0.78374, 1.09107, 0.7526, 1.00087};
constexpr Box kMeterBox{0.79374, 1.1107, 0.1026, 1.40087};

// Sizes in board units.
constexpr double kLightSide = 0.05;
constexpr double kBeamThickness = 0.026;
// A new beam starts as this sliver and is stretched to the length of its wire.
constexpr double kBeamStartWidth = 0.002;
constexpr double kTokenSide = 0.115;
constexpr double kNeedleWidth = 0.058;
constexpr double kNeedleAspect = 132.0 / 156.0;  // height over width

// The needle: its column, and its height with no wire lit and with all of them.
constexpr double kNeedleX = 0.82005;
constexpr double kNeedleOffset = 0.165;  // of the needle's width
// Heights run downwards, so the smaller value is the higher one. Each wire lifts the needle by
// 0.5326 / 38, about 0.014 of the play area's height.
constexpr double kMeterEmpty = 0.70675;
constexpr double kMeterFull = 0.17415;

constexpr double kStartLightAlpha = 0.5;
constexpr double kLitAlpha = 0.55;
constexpr double kBeamAlpha = 0.6;
constexpr engine::Color kTint{0.0525, 0.1575, 0.306, 1};
constexpr double kTintAlpha = 0.2;

constexpr double kMoveMs = 300;
constexpr double kNeedleMs = 270;
constexpr double kUnwindMs = 100;
// Counted from the last tap, so the sound comes 100 ms after the token's 300 ms slide has ended.
constexpr double kDoorSoundMs = 400;

const screenview::Line kMeterLine{
    {"The meter shows the voltage running to the door",
     "Le compteur indique la tension qui alimente la porte",
     "Прибор показывает напряжение, которое идёт к двери",
     "Das Messgerät zeigt die Spannung, die zur Tür läuft", "这个仪表显示通往门的电压",
     "El medidor muestra el voltaje que llega a la puerta", "O medidor mostra a voltagem que chega à porta",
     "Il misuratore indica la tensione che arriva alla porta", "このメーターはドアに流れる電圧を示している"},
    3800};

std::string nodeId(int n) { return "dial_" + std::to_string(n); }
std::string lightId(int n) { return nodeId(n) + "_light"; }
std::string beamId(int wire) { return "light_beam_" + std::to_string(wire); }

// Wires have no direction, but the list names each one once, so both orders are compared: 16 to 15
// matches the entry {15, 16}.
bool wired(int a, int b) {
    return std::any_of(kWireList.begin(), kWireList.end(), [&](const auto& w) {
        return (w.first == a && w.second == b) || (w.first == b && w.second == a);
    });
}

// The walk is held in path_ alone, and the number of lit wires, the beam ids and the needle's
// height all follow from its length. A tap on a contact checks the wire, draws its beam, then
// lengthens the path; a reset shortens it again one contact at a time. moveLock_ keeps the two
// from overlapping. Nothing of a half-finished walk is stored, so a build starts over from contact
// 15.
class Scene226Puzzle final : public PuzzleBase {
public:
    Scene226Puzzle() : PuzzleBase(226) {}

private:
    void build() override;
    void leave() override;
    bool scene226PressDial(const engine::TapEvent* e);
    bool scene226Reset(const engine::TouchEvent& e);
    bool scene226Meter();

    engine::Point centreOf(int node) const;
    double meterY(size_t pathLength) const;
    bool wireUsed(int a, int b) const;
    void setLight(int node, double alpha);
    void drawBeam(int from, int to);
    void raisePieces();
    void unwind();
    void finishUnwind();

    // The contacts in the order visited, beginning with kStart, so the lit wires number one less
    // than the entries: 15, 16, 17 means two wires. Once built it keeps at least the first entry,
    // which back() relies on.
    std::vector<int> path_;
    // Set while the token slides or a reset runs, and for good on leaving; contacts and the reset
    // button ignore input meanwhile.
    bool moveLock_ = false;
    engine::ObjectRef token_, needle_;
    // The tweens of the reset step under way, 0 for none, kept so that leave can cancel them.
    engine::TweenId unwindNeedle_ = 0, unwindBeam_ = 0, unwindToken_ = 0;
};

engine::Point Scene226Puzzle::centreOf(int node) const {
    // Contacts count from 1 and the boxes from 0, so the node must be 1 to 30.
    const auto r = screenview::playAreaRect(kNodeBoxes[node - 1]);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

double Scene226Puzzle::meterY(size_t pathLength) const {
    // A path of one contact has no wire and gives kMeterEmpty; 39 contacts give 38 wires and
    // kMeterFull. With 19 wires the needle stands halfway, at 0.44045.
    const double wires = static_cast<double>(pathLength) - 1;
    return areaPoint(0, kMeterEmpty + wires * (kMeterFull - kMeterEmpty) / kWires).y;
}

void Scene226Puzzle::build() {
    const auto& g = group();
    moveLock_ = false;
    unwindNeedle_ = unwindBeam_ = unwindToken_ = 0;
    path_ = {kStart};
    screenview::attachImageToGroupID(g, "scene226.png", "scene226_base");
    const double bu = boardUnit();
    for (int n = 1; n <= kNodes; ++n) {
        screenview::attachButtonImgViewFromConstraints("scene226_dial" + std::to_string(n) + ".png",
                                                       kNodeBoxes[n - 1], g,
                                                       PUZZLE_HANDLER(scene226PressDial), nodeId(n));
        const auto c = centreOf(n);
        // The start contact glows faintly from the outset to mark where the walk begins; the other
        // lights stay invisible until the token arrives.
        const char* file = n == kStart ? "scene226_start_light.png" : "scene226_dial_light.png";
        auto light = screenview::attachImgViewFromCenterWidthHeight(file, c.x, c.y, kLightSide * bu,
                                                                    kLightSide * bu, g, lightId(n));
        if (light) {
            light->id = lightId(n);
            light->alpha = n == kStart ? kStartLightAlpha : 0;
        }
    }
    const auto start = centreOf(kStart);
    token_ = screenview::attachImgViewFromCenterWidthHeight("scene226_token.png", start.x, start.y,
                                                            kTokenSide * bu, kTokenSide * bu, g, "token");
    if (auto pressed = screenview::attachImgViewFromConstraints("scene226_button_pressed.png", kResetBox, g,
                                                                "button_pressed")) {
        // Drawn from the start but invisible; scene226Reset shows and hides it through its alpha.
        pressed->alpha = 0;
    }
    screenview::attachButtonTouchViewFromConstraints(kResetBox, PUZZLE_HANDLER(scene226Reset), g);
    screenview::attachButtonViewFromConstraints(kMeterBox, PUZZLE_HANDLER_ALWAYS(scene226Meter), g);
    const double needleWidth = kNeedleWidth * bu;
    needle_ = screenview::attachImgViewFromCenterWidthHeight(
        "scene226_red_dial.png", areaPoint(kNeedleX, 0).x + kNeedleOffset * needleWidth, meterY(1),
        needleWidth, needleWidth * kNeedleAspect, g, "needle");
    const auto corner = areaPoint(-0.01, -0.01);
    const auto area = screenview::playAreaRect(screenview::Box{});
    auto tint = engine::newRect(g, corner.x, corner.y, 1.0201 * area.width, 1.0201 * area.height);
    tint->anchorX = tint->anchorY = 0;
    tint->x = corner.x, tint->y = corner.y;
    tint->fill = kTint;
    tint->alpha = kTintAlpha;
    tint->id = "blue_rect_tint";
    g->fields.set(tint->id, engine::ObjectRef(tint));
}

// A reset under way stops here; nothing answers any more.
void Scene226Puzzle::leave() {
    // Each reset step is started by the end of the token's tween, so cancelling that tween breaks
    // the chain as well as the movement.
    for (auto* id : {&unwindNeedle_, &unwindBeam_, &unwindToken_}) cancel(*id);
    moveLock_ = true;
}

bool Scene226Puzzle::wireUsed(int a, int b) const {
    // A wire is used if its ends stand side by side in the path, in either order: after 15, 16, 17
    // the step from 17 back to 16 is refused. Writing i + 1 on the left avoids subtracting from an
    // unsigned size.
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        if ((path_[i] == a && path_[i + 1] == b) || (path_[i] == b && path_[i + 1] == a)) return true;
    }
    return false;
}

void Scene226Puzzle::setLight(int node, double alpha) {
    if (auto light = screenview::objectById(group(), lightId(node))) light->alpha = alpha;
}

// Beams lie above the background, the button and the needle, below the contacts, lights, token and
// tint.
void Scene226Puzzle::raisePieces() {
    const auto& g = group();
    // The piece raised last ends up on top, so the order of these calls is the stacking order:
    // each light goes above its own contact, the token above them all, the tint over everything.
    for (int n = 1; n <= kNodes; ++n) {
        if (auto node = screenview::objectById(g, nodeId(n))) node->toFront();
        if (auto light = screenview::objectById(g, lightId(n))) light->toFront();
    }
    if (token_ && !token_->isRemoved()) token_->toFront();
    if (auto tint = screenview::objectById(g, "blue_rect_tint")) tint->toFront();
}

void Scene226Puzzle::drawBeam(int from, int to) {
    const auto a = centreOf(from), b = centreOf(to);
    const double bu = boardUnit();
    // The beam takes its number from the path before the new contact is added: the first wire sees
    // a path of one and becomes beam 1. unwind looks for the path's length minus one, so calling
    // this after the push would put the two out of step.
    const std::string id = beamId(static_cast<int>(path_.size()));
    auto beam =
        engine::newImageRect(group(), "scene226_light_beam.png", kBeamStartWidth * bu, kBeamThickness * bu);
    // A new image lands on top of the group, so the other pieces are raised over it again.
    raisePieces();
    if (!beam) return;
    // Anchored at its left end, the beam grows out of the contact the token leaves, and shrinks
    // back to it in a reset.
    beam->anchorX = 0;
    beam->anchorY = 0.5;
    beam->x = a.x, beam->y = a.y;
    // Heights run downwards, so a wire leading straight down gives 90 degrees.
    beam->rotation = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
    beam->alpha = kBeamAlpha;
    beam->id = id;
    group()->fields.set(id, engine::ObjectRef(beam));
    screenview::transition(
        beam, screenview::tweenTo(kMoveMs, {{engine::Prop::Width, std::hypot(b.x - a.x, b.y - a.y)}}));
}

// Turns a tapped object's id into its contact number, or 0 if it names none: "dial_7" gives 7,
// while "dial_7_light" splits into three parts and gives 0.
int nodeOf(const engine::TapEvent* e) {
    if (!e || !e->target) return 0;
    const auto parts = screenview::splitString(e->target->id, "_");
    if (parts.size() != 2 || parts[0] != "dial") return 0;
    int n = 0;
    for (char ch : parts[1]) {
        // Checking n before the next digit is added keeps it from overflowing on a long id:
        // "dial_999" stops at the third digit, when n is already 99.
        if (ch < '0' || ch > '9' || n > kNodes) return 0;
        n = n * 10 + (ch - '0');
    }
    return n >= 1 && n <= kNodes ? n : 0;
}

bool Scene226Puzzle::scene226PressDial(const engine::TapEvent* e) {
    const int m = nodeOf(e);
    if (moveLock_ || isSolved() || m == 0) return true;
    const int last = path_.back();
    // A contact other than 7 has an even number of wires, or is the start, so the token can run
    // out of unused wires only at 7. If that happens too early, no contact answers and the reset
    // button is the way on.
    if (m == last || !wired(last, m) || wireUsed(last, m)) return true;
    playSound("PuzzlePlanetSlideQuiet");
    moveLock_ = true;
    drawBeam(last, m);
    const auto goal = centreOf(m);
    // Runs when the token reaches the contact. The lock opens here unless the player is leaving,
    // in which case it has to stay shut.
    auto arrive = whileHere([this, m] {
        setLight(m, kLitAlpha);
        if (!leaving()) moveLock_ = false;
    });
    if (token_ && !token_->isRemoved()) {
        screenview::transition(
            token_,
            screenview::tweenTo(kMoveMs, {{engine::Prop::X, goal.x}, {engine::Prop::Y, goal.y}}, arrive));
    } else {
        // With no token to slide there is no tween to end, so the arrival runs at once; otherwise
        // the lock would stay closed.
        arrive();
    }
    // The path grows at the tap and not on arrival, so the needle and the test below already count
    // the new wire.
    path_.push_back(m);
    if (needle_ && !needle_->isRemoved())
        screenview::transition(needle_,
                               screenview::tweenTo(kNeedleMs, {{engine::Prop::Y, meterY(path_.size())}}));
    // Used wires are refused above, so the length alone shows that each of the 38 wires has been
    // taken once.
    if (path_.size() == kWires + 1) {
        after(kDoorSoundMs, [this] { playSound("MetalDoorOpen"); });
        solve();
    }
    return true;
}

bool Scene226Puzzle::scene226Reset(const engine::TouchEvent& e) {
    if (moveLock_ || isSolved()) return true;
    const auto pressed = screenview::objectById(group(), "button_pressed");
    switch (e.phase) {
        case engine::Phase::Began:
            if (pressed) pressed->alpha = 1;
            playSound("TurnPuzzleElement3Instant");
            return true;
        case engine::Phase::Moved:
            return true;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled:
            // A cancelled touch counts as a release and starts the rewind too.
            break;
    }
    playSound("TurnPuzzleElement2Instant");
    if (pressed) pressed->alpha = 0;
    // Must come before unwind: with no wire lit, unwind finishes within the call and opens the
    // lock, and setting it afterwards would leave the puzzle locked.
    moveLock_ = true;
    unwind();
    return true;
}

void Scene226Puzzle::finishUnwind() {
    unwindNeedle_ = unwindBeam_ = unwindToken_ = 0;
    if (!leaving()) moveLock_ = false;
}

// One wire back from the end of the path; the token's arrival starts the next.
void Scene226Puzzle::unwind() {
    const size_t k = path_.size();
    const auto& g = group();
    // The last beam's number is the path's length minus one. At the start that asks for beam 0,
    // which drawBeam does not create, so the rewind ends here.
    const auto beam = screenview::objectById(g, beamId(static_cast<int>(k) - 1));
    // If a piece is gone, the rewind stops where it is and frees the lock, since no tween would be
    // left to carry it on.
    const bool piecesHere =
        g && !g->isRemoved() && needle_ && !needle_->isRemoved() && token_ && !token_->isRemoved() && beam;
    if (k <= 1 || !piecesHere) return finishUnwind();
    // With 15, 16, 17 in the path, k is 3: the token goes back to 16, beam 2 is withdrawn and the
    // needle drops to the height for a path of two.
    const auto goal = centreOf(path_[k - 2]);
    // The search leaves out the final entry itself; reaching its position means the contact occurs
    // nowhere earlier.
    const int last = path_.back();
    // A contact the path still passes through keeps its light.
    if (std::find(path_.begin(), path_.end() - 1, last) == path_.end() - 1) setLight(last, 0);
    path_.pop_back();
    unwindNeedle_ =
        screenview::transition(needle_, screenview::tweenTo(kUnwindMs, {{engine::Prop::Y, meterY(k - 1)}}));
    // Worked out from k, because the path has already been shortened. The beam is removed once it
    // has shrunk, which frees its id for the next wire drawn.
    const std::string id = beamId(static_cast<int>(k) - 1);
    unwindBeam_ = screenview::transition(
        beam, screenview::tweenTo(kUnwindMs, {{engine::Prop::Width, 0}},
                                  whileHere([this, id] { screenview::removeById(group(), id); })));
    // The next step waits for this tween, so wires go out one after another, 100 ms each: a walk
    // of 20 wires rewinds in about two seconds.
    unwindToken_ = screenview::transition(
        token_, screenview::tweenTo(kUnwindMs, {{engine::Prop::X, goal.x}, {engine::Prop::Y, goal.y}},
                                    whileHere([this] { unwind(); })));
}

bool Scene226Puzzle::scene226Meter() {
    screenview::animateMainLabel(kMeterLine);
    return true;
}

}  // namespace

PuzzleRef newScene226Puzzle() { return std::make_shared<Scene226Puzzle>(); }

}  // namespace puzzles
