// Location 18's puzzle: the wooden padlock, six numbered tokens on a hexagon with its centre. One node
// is always empty; a tapped token linked to it slides there, except along the blocked spoke between the
// lower-left corner and the centre, where it only bumps. Every visit starts from the same layout.
#include <array>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

constexpr int kTokens = 6;
constexpr int kNodes = 7;

// Nodes 1 to 7 as play-area points (fractions of its width and height): the ring from the left corner
// clockwise, then the centre.
constexpr std::array<engine::Point, kNodes + 1> kNode = {{{0, 0},
                                                          {0.23246, 0.4698},
                                                          {0.36858, 0.102},
                                                          {0.6356, 0.09866},
                                                          {0.7738, 0.47324},
                                                          {0.636649, 0.84782},
                                                          {0.36858, 0.8461},
                                                          {0.49966, 0.474916}}};
struct Link {
    int a, b;
};
// The ring and three spokes; 6 to 7 is drawn on the lock but blocked.
constexpr Link kLinks[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 7}, {3, 7}, {5, 7}};
constexpr int kBlockedA = 6, kBlockedB = 7;
// Where a token on the blocked spoke bumps to, by the node it stands on.
constexpr engine::Point kBumpFrom6{0.3876, 0.7876};
constexpr engine::Point kBumpFrom7{0.48063, 0.5384};

constexpr std::array<int, kTokens + 1> kStart = {0, 4, 2, 1, 3, 5, 6};
constexpr std::array<int, kTokens + 1> kTarget = {0, 2, 1, 6, 5, 4, 3};

constexpr double kTokenSide = 0.12;  // board units
constexpr double kSlideMs = 250;
constexpr double kBumpMs = 150;
constexpr double kBumpPauseMs = 100;

std::string tokenKey(int k) { return "padlock_" + std::to_string(k); }

bool linked(int n, int m) {
    for (const Link& l : kLinks) {
        if ((l.a == n && l.b == m) || (l.a == m && l.b == n)) return true;
    }
    return false;
}

class Scene18Puzzle final : public PuzzleBase {
public:
    Scene18Puzzle() : PuzzleBase(18) {}
    void autoComplete() override { scene18AutoComplete(); }
    void scene18AutoComplete();

private:
    void build() override;
    void leave() override { sliding_ = true; }
    bool scene18PressToken(const engine::TapEvent* e);

    void buildTokens();
    engine::Point nodePoint(int n) const { return areaPoint(kNode[n].x, kNode[n].y); }
    // The node token k stands on (its key, written by every build), 0 when the key names none.
    static int nodeOf(int k);
    static int emptyNode();
    void slide(const engine::ObjectRef& token, int to);
    void bump(const engine::ObjectRef& token, engine::Point toward);
    void checkSolved();

    bool sliding_ = false;  // a token slides or bumps: taps wait
};

int Scene18Puzzle::nodeOf(int k) {
    const std::string v = screenview::state(tokenKey(k));
    for (int n = 1; n <= kNodes; ++n) {
        if (v == std::to_string(n)) return n;
    }
    return 0;
}

int Scene18Puzzle::emptyNode() {
    std::array<bool, kNodes + 1> named{};
    for (int k = 1; k <= kTokens; ++k) named[nodeOf(k)] = true;
    for (int n = 1; n <= kNodes; ++n) {
        if (!named[n]) return n;
    }
    return 0;
}

// The lock keeps no partial progress: the start layout is written in a batch of its own, after which
// every move is saved with its own action.
void Scene18Puzzle::build() {
    batch([] {
        for (int k = 1; k <= kTokens; ++k) screenview::setState(tokenKey(k), std::to_string(kStart[k]));
    });
    sliding_ = false;
    screenview::attachImageToGroupID(group(), "scene18.png", "scene18Base");
    buildTokens();
}

void Scene18Puzzle::buildTokens() {
    const double side = kTokenSide * boardUnit();
    for (int k = 1; k <= kTokens; ++k) {
        const auto at = nodePoint(nodeOf(k) ? nodeOf(k) : kStart[k]);
        auto token = screenview::attachImgViewFromCenterWidthHeight(
            "scene18_dial" + std::to_string(k) + ".png", at.x, at.y, side, side, group(), tokenKey(k));
        if (!token) continue;
        token->id = tokenKey(k);
        const auto handler = PUZZLE_HANDLER(scene18PressToken);
        token->onTap([handler](const engine::TapEvent& e) { return handler(&e); }, handler.name());
    }
}

bool Scene18Puzzle::scene18PressToken(const engine::TapEvent* e) {
    if (sliding_ || isSolved() || !e || !e->target) return true;
    int k = 0;
    for (int j = 1; j <= kTokens; ++j) {
        if (e->target->id == tokenKey(j)) k = j;
    }
    const auto token = screenview::objectById(group(), tokenKey(k));
    const int from = k ? nodeOf(k) : 0;
    const int to = emptyNode();
    if (!token || from == 0 || to == 0) return true;
    if (linked(from, to)) {
        screenview::setState(tokenKey(k), std::to_string(to));
        playSound("MoveSlideBox");
        slide(token, to);
    } else if (from == kBlockedA && to == kBlockedB) {
        bump(token, kBumpFrom6);
    } else if (from == kBlockedB && to == kBlockedA) {
        bump(token, kBumpFrom7);
    }
    checkSolved();
    return true;
}

void Scene18Puzzle::slide(const engine::ObjectRef& token, int to) {
    sliding_ = true;
    const auto at = nodePoint(to);
    screenview::transition(token,
                           screenview::tweenTo(kSlideMs, {{engine::Prop::X, at.x}, {engine::Prop::Y, at.y}},
                                               whileHere([this] { sliding_ = false; })));
}

// Toward the blocked centre and back: nothing moves for good.
void Scene18Puzzle::bump(const engine::ObjectRef& token, engine::Point toward) {
    sliding_ = true;
    playSound("MoveSlideBoxShort1");
    const engine::Point home{token->x, token->y};
    const auto at = areaPoint(toward.x, toward.y);
    auto back = whileHere([this, token, home] {
        playSound("MoveSlideBoxShort2");
        screenview::transition(
            token, screenview::tweenTo(kBumpMs, {{engine::Prop::X, home.x}, {engine::Prop::Y, home.y}},
                                       whileHere([this] { sliding_ = false; })));
    });
    screenview::transition(token,
                           screenview::tweenTo(kBumpMs, {{engine::Prop::X, at.x}, {engine::Prop::Y, at.y}},
                                               whileHere([this, back] { after(kBumpPauseMs, back); })));
}

void Scene18Puzzle::checkSolved() {
    for (int k = 1; k <= kTokens; ++k) {
        if (nodeOf(k) != kTarget[k]) return;
    }
    solve();
}

void Scene18Puzzle::scene18AutoComplete() {
    if (isSolved() || leaving()) return;
    batch([this] {
        writeSolvedKey();
        for (int k = 1; k <= kTokens; ++k) screenview::setState(tokenKey(k), std::to_string(kTarget[k]));
    });
    lockInput();
    for (int k = 1; k <= kTokens; ++k) screenview::removeById(group(), tokenKey(k));
    sliding_ = false;
    buildTokens();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene18Puzzle() { return std::make_shared<Scene18Puzzle>(); }

}  // namespace puzzles
