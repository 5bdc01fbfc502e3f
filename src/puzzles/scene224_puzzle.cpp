// Location 224's puzzle: the cellar door's lock, four numbered tokens on a track of two loops joined by
// a bridge. A token is dragged along the track, never past another; released, it snaps to a node of
// the edge it is on. With every token on its target node the door opens. The layout is kept across
// visits, and a solved door still takes drags on a later visit.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"

namespace puzzles {

namespace {

constexpr int kTokens = 4;
constexpr int kNodes = 9;
constexpr int kEdges = 10;

// Nodes 1 to 9 as play-area points: the left column bottom to top, the bridge, the right column top
// to bottom.
constexpr std::array<engine::Point, kNodes + 1> kNode = {{{0, 0},
                                                          {0.14594, 0.78033},
                                                          {0.145, 0.48852},
                                                          {0.14594, 0.2},
                                                          {0.33299, 0.49016},
                                                          {0.50051, 0.49016},
                                                          {0.66804, 0.49852},
                                                          {0.85509, 0.2},
                                                          {0.85612, 0.49016},
                                                          {0.85509, 0.78033}}};
struct Edge {
    int a, b;
};
constexpr std::array<Edge, kEdges + 1> kEdge = {
    {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 6}, {4, 1}}};

constexpr std::array<int, kTokens + 1> kNewGame = {0, 9, 6, 2, 3};
constexpr std::array<int, kTokens + 1> kTarget = {0, 3, 4, 7, 6};

// Board units.
constexpr double kTokenSide = 0.12;
constexpr double kClearance = 0.08;
constexpr double kCaptureRadius = 0.025;
constexpr double kSlideSoundThreshold = 0.01;
constexpr double kJumpLimit = 0.9;
constexpr double kSnapMs = 250;

std::string tokenKey(int k) { return "cellar_dial_" + std::to_string(k); }

bool touches(const Edge& e, int node) { return e.a == node || e.b == node; }
// Edges that share a node; an edge neighbours itself.
bool neighbours(int e, int f) { return touches(kEdge[e], kEdge[f].a) || touches(kEdge[e], kEdge[f].b); }

double distance(engine::Point p, engine::Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

engine::Point nearestOnSegment(engine::Point p, engine::Point a, engine::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return {a.x + t * dx, a.y + t * dy};
}

// The node a key names: a whole number from 1 to 9, else 0.
int namedNode(const std::string& key) {
    const double v = screenview::stateNumber(key, std::numeric_limits<double>::quiet_NaN());
    return v >= 1 && v <= kNodes && v == std::floor(v) ? static_cast<int>(v) : 0;
}

class Scene224Puzzle final : public PuzzleBase {
public:
    Scene224Puzzle() : PuzzleBase(224) {}

private:
    // What each token carries from one drag to the next; a build starts it afresh from the keys.
    struct Token {
        int lastNode = 0;  // the node it stands on or passed last
        int edge = 0;      // the current edge, 0 for none
        bool atNode = true;
    };

    void build() override;
    void leave() override;
    bool scene224DragToken(const engine::TouchEvent& e);

    void readNodes();
    engine::Point nodePoint(int n) const { return areaPoint(kNode[n].x, kNode[n].y); }
    engine::ObjectRef tokenObject(int k) const { return screenview::objectById(group(), tokenKey(k)); }
    void step(int k, engine::Point finger);
    void release(int k);
    bool onTarget() const;

    std::array<Token, kTokens + 1> tokens_{};
    bool snapping_ = false;  // from a release until the token has snapped; for good once solved
    bool dragging_ = false;
    bool dragMoved_ = false;
    engine::Point reference_;
    int finger_ = -1;  // the finger holding a token, for leaving mid-drag
};

// A stored node of 0 or less goes to the lowest node no key names. Anything else that is no node, or a
// node another token already holds, would let two tokens collide: all four start over from a new
// game's layout.
void Scene224Puzzle::readNodes() {
    for (int k = 1; k <= kTokens; ++k) {
        const double v = screenview::stateNumber(tokenKey(k), std::numeric_limits<double>::quiet_NaN());
        if (!(v <= 0)) continue;
        std::array<bool, kNodes + 1> named{};
        for (int j = 1; j <= kTokens; ++j) named[namedNode(tokenKey(j))] = true;
        for (int n = 1; n <= kNodes; ++n) {
            if (named[n]) continue;
            screenview::setState(tokenKey(k), std::to_string(n));
            break;
        }
    }
    std::array<bool, kNodes + 1> taken{};
    bool valid = true;
    for (int k = 1; k <= kTokens; ++k) {
        const int n = namedNode(tokenKey(k));
        valid = valid && n != 0 && !taken[n];
        taken[n] = true;
        tokens_[k] = Token{n, 0, true};
    }
    if (valid) return;
    for (int k = 1; k <= kTokens; ++k) {
        screenview::setState(tokenKey(k), std::to_string(kNewGame[k]));
        tokens_[k] = Token{kNewGame[k], 0, true};
    }
}

void Scene224Puzzle::build() {
    // A later visit to an open door still takes drags.
    unlockInput();
    snapping_ = dragging_ = dragMoved_ = false;
    finger_ = -1;
    screenview::attachImageToGroup(group(), "scene224.png");
    readNodes();
    const double side = kTokenSide * boardUnit();
    for (int k = 1; k <= kTokens; ++k) {
        const auto at = nodePoint(tokens_[k].lastNode);
        auto token = screenview::attachImgViewFromCenterWidthHeight(
            "scene224_dial" + std::to_string(k) + ".png", at.x, at.y, side, side, group(), tokenKey(k));
        if (!token) continue;
        token->id = tokenKey(k);
        const screenview::TouchHandler handler = PUZZLE_HANDLER(scene224DragToken);
        token->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    }
}

void Scene224Puzzle::leave() {
    if (finger_ >= 0) engine::stage().setFocus(nullptr, finger_);
    finger_ = -1;
    dragging_ = false;
}

bool Scene224Puzzle::scene224DragToken(const engine::TouchEvent& e) {
    if (snapping_ || !e.target) return true;
    int k = 0;
    for (int j = 1; j <= kTokens; ++j) {
        if (e.target->id == tokenKey(j)) k = j;
    }
    if (k == 0) return true;
    switch (e.phase) {
        case engine::Phase::Began:
            playSound("TurnPuzzleElement3Instant");
            dragging_ = true;
            dragMoved_ = false;
            reference_ = {e.x, e.y};
            takeFocus(e, true);
            finger_ = e.id;
            break;
        case engine::Phase::Moved:
            if (dragging_) step(k, {e.x, e.y});
            break;
        case engine::Phase::Ended:
        case engine::Phase::Cancelled: {
            const bool released = dragging_ && dragMoved_;
            dragging_ = dragMoved_ = false;
            releaseFocus(e, true);
            finger_ = -1;
            if (released) release(k);
            break;
        }
    }
    return true;
}

// One finger step: the token follows the finger along the track, on the edge nearest to where the
// finger would put it among those it may take from where it is.
void Scene224Puzzle::step(int k, engine::Point finger) {
    dragMoved_ = true;
    const auto token = tokenObject(k);
    if (!token) return;
    Token& t = tokens_[k];
    const double unit = boardUnit();
    const engine::Point at{token->x, token->y};
    const engine::Point candidate{at.x + finger.x - reference_.x, at.y + finger.y - reference_.y};

    int best = 0;
    engine::Point bestPoint;
    double bestDistance = 0;
    for (int e = 1; e <= kEdges; ++e) {
        if (t.edge != 0 && !neighbours(t.edge, e)) continue;
        if (!touches(kEdge[e], t.lastNode)) continue;
        if (e != t.edge && !t.atNode) continue;
        const auto p = nearestOnSegment(candidate, nodePoint(kEdge[e].a), nodePoint(kEdge[e].b));
        const double d = distance(p, candidate);
        if (best == 0 || d < bestDistance) best = e, bestPoint = p, bestDistance = d;
    }
    if (best == 0) return;
    for (int j = 1; j <= kTokens; ++j) {
        const auto other = j == k ? nullptr : tokenObject(j);
        if (other && distance({other->x, other->y}, bestPoint) < kClearance * unit) return;
    }
    t.edge = best;

    int captured = 0;
    for (int n = 1; n <= kNodes && captured == 0; ++n) {
        if (distance(at, nodePoint(n)) <= kCaptureRadius * unit) captured = n;
    }
    t.atNode = captured != 0;
    if (captured != 0) t.lastNode = captured;

    if (distance(bestPoint, at) <= kJumpLimit * unit) {
        token->x = bestPoint.x;
        token->y = bestPoint.y;
        reference_ = finger;
    }
}

bool Scene224Puzzle::onTarget() const {
    for (int k = 1; k <= kTokens; ++k) {
        if (tokens_[k].lastNode != kTarget[k]) return false;
    }
    return true;
}

void Scene224Puzzle::release(int k) {
    const auto token = tokenObject(k);
    if (!token) return;
    snapping_ = true;
    Token& t = tokens_[k];
    const engine::Point at{token->x, token->y};
    // A token whose first step was refused has no edge: it goes back to where it stood.
    int node = t.lastNode;
    if (t.edge != 0) {
        double nearest = 0;
        int found = 0;
        for (int n :
             {std::min(kEdge[t.edge].a, kEdge[t.edge].b), std::max(kEdge[t.edge].a, kEdge[t.edge].b)}) {
            bool held = false;
            for (int j = 1; j <= kTokens; ++j) held = held || (j != k && tokens_[j].lastNode == n);
            if (held) continue;
            const double d = distance(at, nodePoint(n));
            if (found == 0 || d < nearest) found = n, nearest = d;
        }
        if (found != 0) node = found;
    }
    const auto to = nodePoint(node);
    if (distance(at, to) > kSlideSoundThreshold * boardUnit()) playSound("PuzzlePlanetSlide");
    t.lastNode = node;
    screenview::setState(tokenKey(k), std::to_string(node));

    const bool solved = t.edge != 0 && onTarget();
    if (solved) solve();
    screenview::transition(token,
                           screenview::tweenTo(kSnapMs, {{engine::Prop::X, to.x}, {engine::Prop::Y, to.y}},
                                               whileHere([this, solved] {
                                                   if (!solved) snapping_ = false;
                                               })));
}

}  // namespace

PuzzleRef newScene224Puzzle() { return std::make_shared<Scene224Puzzle>(); }

}  // namespace puzzles
