// Location 107's puzzle: the control panel's memory lock (the button plays a sequence of four lamps,
// the player repeats it, three stages of growing length) and the panel's small traffic light, which
// runs with the wall clock once the lock is solved.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

using screenview::areaBox;
using screenview::Box;

// The lamps to repeat in each stage, by the value of "mempuzzle" while it is played. Lamps are 1 upper
// left, 2 upper right, 3 lower left, 4 lower right.
const std::array<std::vector<int>, 3> kTargets = {{
    {1, 2, 4, 2, 4},
    {1, 4, 1, 3, 2, 4},
    {3, 4, 1, 2, 4, 1, 3},
}};
// Both the number of stages and the value that means solved. It must match the length of kTargets,
// since any lower stage is used as an index there.
constexpr int kSolvedStage = 3;
constexpr int kLampCount = 4;

constexpr double kPlaybackDelayMs = 300;  // from the button's release to the first lamp
// A lamp stays lit for the whole step, with no dark gap before the next. The five lamps of stage 0
// therefore hold the input back for 300 + 5 * 800 = 4300 ms.
constexpr double kPlaybackStepMs = 800;   // each lamp of a playback
constexpr double kTrafficStepMs = 1000;
constexpr double kTrafficLampAlpha = 0.8;
// The traffic light's cycle in seconds of the wall clock: green 0-8, yellow 9-12, red 13-21.
constexpr long long kTrafficCycle = 22;
// Both limits belong to their own colour: green lasts 9 seconds (0 to 8), yellow 4 (9 to 12), and
// red the remaining 9 (13 to 21).
constexpr long long kGreenUntil = 8;
constexpr long long kYellowUntil = 12;

// In kLamps the lit picture is centred on (cx, cy), reaching 0.065 to each side and 0.1 up and
// down, so moving a lamp means changing both.
struct Lamp {
    double cx, cy;  // play-area point of the lamp's touch zone
    Box lit;        // its lit picture
};
constexpr Lamp kLamps[kLampCount] = {
    {0.38743, 0.44389, areaBox(0.32243, 0.34389, 0.45243, 0.54389)},
    {0.52076, 0.46734, areaBox(0.45576, 0.36734, 0.58576, 0.56734)},
    {0.36996, 0.65976, areaBox(0.30496, 0.55976, 0.43496, 0.75976)},
    {0.515, 0.6832, areaBox(0.45, 0.5832, 0.58, 0.7832)},
};
// Each lamp's touch zone around its centre, in play-area fractions (the panel is seen a little askew).
const std::vector<double> kLampOutline = {-0.06, -0.09, 0.06, -0.085, 0.06, 0.09, -0.06, 0.085};

namespace boxes107 {
constexpr Box button{0.66979, 1.16523, 0.49659, 1.25589};
constexpr Box stageLamps[kSolvedStage] = {
    areaBox(0.34, 0.16, 0.40, 0.24),
    areaBox(0.42, 0.16, 0.48, 0.24),
    areaBox(0.50, 0.16, 0.56, 0.24),
};
constexpr Box trafficLight = areaBox(0.74, 0.14, 0.84, 0.50);
constexpr Box redLamp = areaBox(0.76, 0.16, 0.82, 0.26);
constexpr Box yellowLamp = areaBox(0.76, 0.27, 0.82, 0.37);
constexpr Box greenLamp = areaBox(0.76, 0.38, 0.82, 0.48);
constexpr Box sign = areaBox(0.30, 0.80, 0.62, 0.90);
}  // namespace boxes107

const screenview::Line kSignWord{
    {"\"Sequence\"", "« Séquence »", "«Последовательность»", "„Sequenz“", "“序列”", "\"Secuencia\"",
     "\"Sequência\"", "\"Sequenza\"", "「シーケンス」"},
    3500};
const screenview::Line kPanelDrivesTheLight{
    {"This panel must control the traffic light", "Ce panneau doit commander le feu de circulation",
     "Эта панель, должно быть, управляет светофором", "Dieses Bedienfeld muss die Ampel steuern",
     "这个面板一定是控制红绿灯的", "Este panel debe de controlar el semáforo",
     "Este painel deve controlar o semáforo", "Questo pannello deve controllare il semaforo",
     "このパネルで信号機を操作するに違いない"},
    3500};

// The "_img" ending keeps the picture's id apart from the touch zone's "presslight<k>" in the same
// group.
std::string litId(int lamp) { return "presslight" + std::to_string(lamp) + "_img"; }
std::string stageLampId(int k) { return "pzlight" + std::to_string(k); }

// The lamp number in a touch zone's id "presslight<k>", 0 for anything else.
int lampOf(const engine::DisplayObject* zone) {
    // Only the length and the last character are tested. "presslight1_img" fails on length;
    // "yellowlight" has the right length, but its last letter gives a number far above 4 and so 0.
    // Lamp numbers must stay a single digit.
    if (!zone || zone->id.size() != std::string("presslight1").size()) return 0;
    const int k = zone->id.back() - '0';
    return k >= 1 && k <= kLampCount ? k : 0;
}

// An id that isn't in the group is passed over, so a picture that failed to load costs only its
// effect.
void setAlpha(const engine::GroupRef& g, const std::string& id, double alpha) {
    if (auto o = screenview::objectById(g, id)) o->alpha = alpha;
}

// Progress lives in the state key "mempuzzle", which stage() reads afresh each time; the object
// itself holds only the lamps entered so far and the running playback. The button plays the
// stage's target through playStep(), lamp releases go to evaluate(), and a finished target moves
// the key on one stage. The third one, or the auto-complete, solves the lock and starts the
// traffic light, which then ticks until leave().
class Scene107Puzzle final : public PuzzleBase {
public:
    Scene107Puzzle() : PuzzleBase(107) {}
    void autoComplete() override { scene107AutoComplete(); }
    void scene107AutoComplete();

private:
    void build() override;
    void leave() override;

    bool scene107PressLight(const engine::TouchEvent& e);
    bool scene107PressButton(const engine::TouchEvent& e);
    bool scene107Sign();
    bool scene107TrafficLight();

    // The stage being played, 0 to 2, or 3 once solved; a value outside the four reads as a new game's.
    static int stage();
    void evaluate(int lamp);
    void resetEntered();
    void playStep(int stage, std::size_t k);
    void showOnlyLit(int lamp);  // 0 hides all four
    void showStageLamps(int complete);
    void startTrafficLight();
    void trafficStep(long long t);

    std::vector<int> entered_;  // always a correct beginning of the stage's target
    // True from the button's release until the last lamp goes out; the button and the lamps ignore
    // touches meanwhile.
    bool playback_ = false;
    // Set by a press the button accepted, so that a release whose press fell into a playback
    // starts nothing.
    bool buttonPressed_ = false;
    // Not 0 while a step is pending; the auto-complete refuses to run then.
    engine::TimerId playbackTimer_ = 0;
};

// The whole text must match, so "1" is stage 1 but "1.0" reads as 0. The result is therefore
// always a valid stage.
int Scene107Puzzle::stage() {
    const std::string v = screenview::state("mempuzzle");
    for (int s = 0; s <= kSolvedStage; ++s) {
        if (v == std::to_string(s)) return s;
    }
    return 0;
}

// Pieces attached later lie above earlier ones, so the background comes first and the touch zones
// come after the pictures.
void Scene107Puzzle::build() {
    // Solved, the lamps still light and sound; they are only no longer evaluated.
    unlockInput();
    const auto& g = group();
    screenview::attachImageToGroup(g, "scene107.png");
    for (int k = 1; k <= kLampCount; ++k) {
        auto lit = screenview::attachImgViewFromConstraints(
            "scene107_presslight" + std::to_string(k) + ".png", kLamps[k - 1].lit, g, litId(k));
        if (lit) lit->alpha = 0;
    }
    for (int k = 1; k <= kSolvedStage; ++k) {
        screenview::attachImgViewFromConstraints("scene107_pzlight" + std::to_string(k) + ".png",
                                                 boxes107::stageLamps[k - 1], g, stageLampId(k));
    }
    // Finds the stage lamps by id, so it has to follow their attachment. At stage 2 lamps 1 and 2
    // are lit and lamp 3 is hidden.
    showStageLamps(stage());
    const bool colourBlind = screenview::stateIs("cb", "on");
    if (colourBlind)
        screenview::attachImgViewFromConstraints("scene107_cb.png", boxes107::trafficLight, g,
                                                 "cb_trafficlight");
    // Only the picture names change with the setting; the ids stay the same, so trafficStep()
    // works for both sets.
    const std::string suffix = colourBlind ? "_cb.png" : ".png";
    const std::pair<const char*, Box> trafficLamps[] = {{"greenlight", boxes107::greenLamp},
                                                        {"yellowlight", boxes107::yellowLamp},
                                                        {"redlight", boxes107::redLamp}};
    for (const auto& [name, box] : trafficLamps) {
        auto lamp =
            screenview::attachImgViewFromConstraints(std::string("scene107_") + name + suffix, box, g, name);
        // The three lamps stay dark until the lock is solved.
        if (lamp) lamp->alpha = 0;
    }
    if (auto pressed = screenview::attachImgViewFromConstraints("scene107_buttonpress.png", boxes107::button,
                                                                g, "buttonpress"))
        pressed->alpha = 0;
    screenview::attachTextElementFromConstraints("scene107_text_", boxes107::sign, g, "scene107_text");

    // The number at the end of the id is how the shared listener learns which lamp was touched.
    for (int k = 1; k <= kLampCount; ++k) {
        screenview::attachPolygonTouchButtonFromConstraints(kLamps[k - 1].cx, kLamps[k - 1].cy, kLampOutline,
                                                            g, PUZZLE_HANDLER(scene107PressLight),
                                                            "presslight" + std::to_string(k));
    }
    screenview::attachButtonTouchViewFromConstraintsID(boxes107::button, PUZZLE_HANDLER(scene107PressButton),
                                                       g, "button");
    screenview::attachButtonViewFromConstraints(boxes107::sign, PUZZLE_HANDLER(scene107Sign), g);
    screenview::attachButtonViewFromConstraints(boxes107::trafficLight, PUZZLE_HANDLER(scene107TrafficLight),
                                                g);
    // Comes last because trafficStep() looks up the three lamps and, if one is absent, sets no
    // further timer.
    if (stage() == kSolvedStage) startTrafficLight();
}

void Scene107Puzzle::leave() {
    // A playback in progress, even one still waiting for its first lamp, ends here.
    cancel(playbackTimer_);
    // The field exists only once the traffic light has started. Each step sets the next timer, so
    // without this the light would keep ticking through the fade.
    if (auto* timer = group()->fields.get<engine::TimerId>("timer")) cancel(*timer);
}

// ---- input -------------------------------------------------------------------------------------

bool Scene107Puzzle::scene107PressButton(const engine::TouchEvent& e) {
    if (playback_) return true;
    if (e.phase == engine::Phase::Began) {
        buttonPressed_ = true;
        setAlpha(group(), "buttonpress", 1);
        playSound("PuzzleButton4_1");
        return true;
    }
    // Any other phase is a release, a cancelled touch included.
    if (e.phase == engine::Phase::Moved || !buttonPressed_) return true;
    buttonPressed_ = false;
    resetEntered();
    playSound("PuzzleButton4_2");
    setAlpha(group(), "buttonpress", 0);
    const int s = stage();
    // On a solved panel the button still moves and clicks but plays nothing; kTargets has no entry
    // for this stage.
    if (s == kSolvedStage) return true;
    playback_ = true;
    // The stage can be captured here because it can't change during a playback: lamp presses are
    // ignored and the auto-complete declines.
    playbackTimer_ = after(kPlaybackDelayMs, [this, s] { playStep(s, 0); });
    return true;
}

bool Scene107Puzzle::scene107PressLight(const engine::TouchEvent& e) {
    if (playback_) return true;
    const int lamp = lampOf(e.target);
    if (lamp == 0) return true;
    if (e.phase == engine::Phase::Began) {
        playSound("light_flicker_4");
        // With the focus on the lamp, its release arrives even if the finger has slid off, so the
        // lamp goes dark again and the entry is counted.
        takeFocus(e);
        setAlpha(group(), litId(lamp), 1);
    } else if (e.phase != engine::Phase::Moved) {
        setAlpha(group(), litId(lamp), 0);
        // A lamp counts when it is let go, not when it is pressed.
        evaluate(lamp);
        releaseFocus(e);
    }
    return true;
}

bool Scene107Puzzle::scene107Sign() {
    screenview::animateMainLabel(kSignWord);
    return true;
}

bool Scene107Puzzle::scene107TrafficLight() {
    screenview::animateMainLabel(kPanelDrivesTheLight);
    return true;
}

// ---- the lock ----------------------------------------------------------------------------------

void Scene107Puzzle::evaluate(int lamp) {
    const int s = stage();
    if (s == kSolvedStage) return;
    const auto& target = kTargets[s];
    // The size test keeps the index inside the target. In stage 0, with 1, 2 entered, only lamp 4
    // is accepted next.
    if (entered_.size() >= target.size() || target[entered_.size()] != lamp) {
        resetEntered();
        return;
    }
    entered_.push_back(lamp);
    if (entered_ != target) return;
    if (s + 1 == kSolvedStage) playSound("EncryptionComplete");
    if (s + 1 == kSolvedStage) {
        // Not solve(), which would also lock the input and silence the lamps that are meant to go
        // on working.
        writeSolvedKey();
    } else {
        screenview::setState("mempuzzle", std::to_string(s + 1));
    }
    // Every target is longer than one lamp, so a finished one is always cleared and the next stage
    // starts empty.
    resetEntered();
    setAlpha(group(), stageLampId(s + 1), 1);
    if (s + 1 == kSolvedStage) startTrafficLight();
}

// A single entered lamp survives a wrong press and the button; anything longer starts over.
void Scene107Puzzle::resetEntered() {
    // In stage 0, after 1 a wrong 3 leaves the 1 standing, and 2 may follow. After 1, 2 a wrong 1
    // clears everything and isn't itself taken as a new start.
    if (entered_.size() != 1) entered_.clear();
}

// Shows lamp k of the target and schedules k + 1; the call with k equal to the length ends the
// playback. No target has the same lamp twice in a row: it would just stay lit, with only the
// sound to tell the two apart.
void Scene107Puzzle::playStep(int s, std::size_t k) {
    const auto& target = kTargets[s];
    if (k >= target.size()) {
        // From here the button and the lamps answer again.
        playback_ = false;
        showOnlyLit(0);
        playbackTimer_ = 0;
        return;
    }
    showOnlyLit(target[k]);
    playSound("light_flicker_4");
    playbackTimer_ = after(kPlaybackStepMs, [this, s, k] { playStep(s, k + 1); });
}

void Scene107Puzzle::showOnlyLit(int lamp) {
    for (int k = 1; k <= kLampCount; ++k) setAlpha(group(), litId(k), k == lamp ? 1 : 0);
}

void Scene107Puzzle::showStageLamps(int complete) {
    for (int k = 1; k <= kSolvedStage; ++k) setAlpha(group(), stageLampId(k), k <= complete ? 1 : 0);
}

void Scene107Puzzle::scene107AutoComplete() {
    // Leaving, already solved or in the middle of a playback, it does nothing. A playback must
    // finish first, since its steps would go on lighting lamps on the solved panel.
    if (leaving() || stage() == kSolvedStage || playbackTimer_ != 0) return;
    writeSolvedKey();
    playSound("EncryptionComplete");
    showStageLamps(kSolvedStage);
    startTrafficLight();
    endAutoComplete();
}

// ---- the traffic light -------------------------------------------------------------------------

void Scene107Puzzle::startTrafficLight() {
    // The clock is read only here; afterwards the count goes up by one with each timer.
    const auto t = static_cast<long long>(std::floor(engine::wallClock().seconds()));
    // Ends a run already going, so that two chains of steps never set the same lamps.
    if (auto* timer = group()->fields.get<engine::TimerId>("timer")) cancel(*timer);
    group()->fields.set("time", static_cast<double>(t));
    trafficStep(t);
}

void Scene107Puzzle::trafficStep(long long t) {
    const auto& g = group();
    const auto green = screenview::objectById(g, "greenlight");
    const auto yellow = screenview::objectById(g, "yellowlight");
    const auto red = screenview::objectById(g, "redlight");
    if (g->isRemoved() || !green || !yellow || !red) return;
    // The second remainder keeps p in 0 to 21 for a negative t as well: -1 gives 21, red. For t =
    // 100 p is 12, still yellow, and the next step gives 13, red.
    const long long p = ((t % kTrafficCycle) + kTrafficCycle) % kTrafficCycle;
    green->alpha = p <= kGreenUntil ? kTrafficLampAlpha : 0;
    yellow->alpha = p > kGreenUntil && p <= kYellowUntil ? kTrafficLampAlpha : 0;
    red->alpha = p > kYellowUntil ? kTrafficLampAlpha : 0;
    // The field always holds the newest timer, the one leave() and a restart have to cancel.
    g->fields.set("timer", after(kTrafficStepMs, [this, t] { trafficStep(t + 1); }));
}

}  // namespace

// It has to be owned by a shared_ptr: the listeners and timers reach the puzzle through
// weak_from_this() and would do nothing without one.
PuzzleRef newScene107Puzzle() { return std::make_shared<Scene107Puzzle>(); }

}  // namespace puzzles
