// Location 125's puzzle: the tunnel fuse box, a 3 by 3 grid of sockets and twelve lamps. Three fuses
// are dragged between the sockets, each lighting the two lamps beside its own; red in 4, yellow in 8
// and green in 6 switch the tunnel power on. The box stays on screen when solved.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "puzzles/puzzle_base.hpp"
#include "screenview/locations/location.hpp"
#include "vesk/vesk.hpp"

namespace puzzles {

namespace {

using screenview::Box;

// The stored socket of each fuse is the single source for what is shown and for the solution.
// build() reads it to light the lamps and place the fuses, and a drag moves only the picture and
// its touch circle until the drop. The drop picks the nearest free socket and writes it to the
// state, which lightLamps() and evaluate() then read back. Auto-complete writes the target sockets
// instead, rebuilds the fuses and goes through the same two methods.
constexpr int kSockets = 9;
constexpr int kFuses = 3;
constexpr int kLamps = 12;
// The socket centres lie on this box's edges, not in the middle of its thirds: column 0 is on the
// left edge and row 2 on the bottom edge.
constexpr Box kSocketBox{0.26413, 1.03657, -0.05, 1.29299};
constexpr double kFuseSide = 0.28;     // of the socket box's width
// Centres in a row are a third of the width apart, so two circles, each 0.16 wide, do not overlap
// there.
constexpr double kFuseRadius = 0.08;   // the touch circle, of the socket box's width

struct Fuse {
    const char* stem;
    const char* target;
};
// The order numbers the fuses: entry i - 1 belongs to fuseKey(i). A target is compared as text
// with the stored state, so it has to be one of kSocketNames.
constexpr Fuse kFuseTable[kFuses] = {
    {"scene125_fuse_red", "4"}, {"scene125_fuse_yellow", "8"}, {"scene125_fuse_green", "6"}};

// The lamps lie in a grid of four columns and three rows: the left and right edge of each column and
// the top and bottom edge of each row, as play-area fractions.
constexpr double kLampLeft[4] = {0.05036, 0.28366, 0.51747, 0.75128};
constexpr double kLampRight[4] = {1 / 4.00412, 1 / 2.07463, 0.714285, 1 / 1.05646};
constexpr double kLampTop[3] = {0.08197, 0.34918, 0.61475};
constexpr double kLampBottom[3] = {1 / 2.64783, 1 / 1.52632, 1 / 1.07597};

// Entry n must be the text of n: a drop stores kSocketNames[socket], and socketOf() turns the text
// back into the number.
const std::vector<std::string> kSocketNames = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};

const screenview::Line kAlreadyPlaced{
    {"The fuses are already in the correct position", "Les fusibles sont déjà à la bonne place",
     "Предохранители уже стоят на своих местах", "Die Sicherungen sind bereits an der richtigen Stelle",
     "保险丝已经在正确的位置上了", "Los fusibles ya están en la posición correcta",
     "Os fusíveis já estão na posição correta", "I fusibili sono già nella posizione corretta",
     "ヒューズはもう正しい位置にある"},
    3200};

// The same string is the fuse's state key and its touch circle's id; the picture's id adds "_img".
// The number has to stay a single digit, because the drag handler reads just the last character.
std::string fuseKey(int i) { return "tunnelfusebox" + std::to_string(i); }
std::string lampId(int n) { return "light" + std::to_string(n); }

// Box takes the right and bottom edges as reciprocals, hence the divisions. Lamp 7 is in row 1,
// column 2: its right edge, 0.714285, is passed as about 1.4.
Box lampBox(int n) {
    const int row = (n - 1) / 4, column = (n - 1) % 4;
    return {kLampLeft[column], 1 / kLampRight[column], kLampTop[row], 1 / kLampBottom[row]};
}

class Scene125Puzzle final : public PuzzleBase {
public:
    Scene125Puzzle() : PuzzleBase(125) {}
    void autoComplete() override { scene125AutoComplete(); }
    void scene125AutoComplete();

private:
    void build() override;
    void buildFuses();
    void lightLamps();
    void evaluate();
    engine::Point socketCentre(int n) const;
    int nearestFreeSocket(int fuse, engine::Point at) const;
    static int socketOf(int fuse) { return std::stoi(storedOneOf(fuseKey(fuse), kSocketNames)); }
    bool scene125DragFuse(const engine::TouchEvent& e);

    double boxWidth_ = 0;
    bool dragging_ = false;
    // The finger's previous position. Moves are applied as differences from it, so a fuse keeps
    // its offset from the finger instead of jumping under it.
    engine::Point last_{};
};

void Scene125Puzzle::build() {
    boxWidth_ = screenview::playAreaRect(kSocketBox).width;
    dragging_ = false;
    screenview::attachImageToGroup(group(), "scene125.png");
    for (int n = 1; n <= kLamps; ++n) {
        if (auto lamp = screenview::attachImgViewFromConstraints("scene125_light" + std::to_string(n) + ".png",
                                                                 lampBox(n), group(), lampId(n))) {
            lamp->id = lampId(n);
        }
    }
    // Has to follow the loop above, since it finds the lamps by id.
    lightLamps();
    buildFuses();
}

engine::Point Scene125Puzzle::socketCentre(int n) const {
    const auto box = screenview::playAreaRect(kSocketBox);
    // Socket 5 has column 5 % 3 = 2 and row 5 / 3 = 1, so it lies two thirds across and two thirds
    // down the box.
    return {box.x + (n % 3) / 3.0 * box.width, box.y + (n / 3 + 1) / 3.0 * box.height};
}

void Scene125Puzzle::buildFuses() {
    const double side = kFuseSide * boxWidth_;
    for (int i = 1; i <= kFuses; ++i) {
        const engine::Point c = socketCentre(socketOf(i));
        const std::string imageId = fuseKey(i) + "_img";
        if (auto img = screenview::attachImgViewFromCenterWidthHeight(
                screenview::colourBlindFile(kFuseTable[i - 1].stem), c.x, c.y, side, side, group(), imageId)) {
            img->id = imageId;
        }
        auto zone = engine::newCircle(group(), c.x, c.y, kFuseRadius * boxWidth_);
        zone->x = c.x;
        zone->y = c.y;
        zone->alpha = 0;
        // The circle is invisible but has to take the touches for the fuse.
        zone->isHitTestable = true;
        zone->id = fuseKey(i);
        // Registered by hand under its id, by which the drag handler and auto-complete look it up.
        group()->fields.set(zone->id, zone);
        // This handler runs even when the puzzle is solved, so that a touch can still be answered
        // with kAlreadyPlaced.
        const auto handler = PUZZLE_HANDLER_ALWAYS(scene125DragFuse);
        zone->onTouch([handler](const engine::TouchEvent& e) { return handler(e); }, handler.name());
    }
}

// A fuse in the socket of row R and column C lights lamps 4R + C + 1 and 4R + C + 2.
void Scene125Puzzle::lightLamps() {
    // One entry more than there are lamps, so that lamp numbers index it directly; entry 0 stays
    // unused.
    std::vector<bool> lit(kLamps + 1, false);
    for (int i = 1; i <= kFuses; ++i) {
        const int n = socketOf(i);
        // Socket 4 gives 4 * 1 + 1 + 1 = 6, lighting lamps 6 and 7; socket 8 gives 11, so the pair
        // ends at lamp 12 at the most. Fuses side by side share a lamp: sockets 0 and 1 light
        // lamps 1 to 3.
        const int first = 4 * (n / 3) + n % 3 + 1;
        lit[first] = lit[first + 1] = true;
    }
    for (int n = 1; n <= kLamps; ++n) {
        if (auto lamp = screenview::objectById(group(), lampId(n))) {
            lamp->alpha = lit[n] ? 1 : 0;
            lamp->isVisible = lit[n];
        }
    }
}

// The free socket nearest to the point, the lower number winning a tie; the fuse's own counts as free.
int Scene125Puzzle::nearestFreeSocket(int fuse, engine::Point at) const {
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int n = 0; n < kSockets; ++n) {
        bool taken = false;
        // The dragged fuse is left out, as its stored socket is still the old one during the
        // search; a drop close to home puts it back there.
        for (int other = 1; other <= kFuses; ++other) taken = taken || (other != fuse && socketOf(other) == n);
        if (taken) continue;
        const engine::Point c = socketCentre(n);
        const double d = std::hypot(c.x - at.x, c.y - at.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    // The two other fuses block at most two of the nine sockets, so for any finite point a socket
    // has been found.
    return best;
}

void Scene125Puzzle::evaluate() {
    for (int i = 1; i <= kFuses; ++i) {
        if (!screenview::stateIs(fuseKey(i), kFuseTable[i - 1].target)) {
            screenview::setState("tunnelfusebox", "off");
            return;
        }
    }
    // Only a box still "off" goes on to be solved, so a repeated check does not play the sound
    // again.
    if (!screenview::stateIs("tunnelfusebox", "off")) return;
    writeSolvedKey();
    playSound("BreakerLightsSmall");
}

bool Scene125Puzzle::scene125DragFuse(const engine::TouchEvent& e) {
    if (isSolved()) {
        screenview::animateMainLabel(kAlreadyPlaced);
        return true;
    }
    if (!e.target) return true;
    const std::string key = e.target->id;
    // "tunnelfusebox2" gives 2; an id of any other length gives 0 and is turned away below.
    const int fuse = key.size() == fuseKey(1).size() ? key.back() - '0' : 0;
    if (fuse < 1 || fuse > kFuses) return true;
    const auto zone = screenview::objectById(group(), key);
    const auto image = screenview::objectById(group(), key + "_img");
    if (!zone) return true;

    switch (e.phase) {
        case engine::Phase::Began:
            takeFocus(e, true);
            dragging_ = true;
            last_ = {e.x, e.y};
            break;
        case engine::Phase::Moved:
            if (!dragging_) break;
            zone->toFront();
            if (image) image->toFront();
            for (const auto& o : {zone, image}) {
                if (!o) continue;
                o->x += e.x - last_.x;
                o->y += e.y - last_.y;
            }
            last_ = {e.x, e.y};
            break;
        case engine::Phase::Ended:
        // A cancelled touch counts as a drop, so a fuse is not left lying between sockets.
        case engine::Phase::Cancelled: {
            playSound("SymbolPuzzleTick");
            dragging_ = false;
            engine::stage().setMultitouch(true);
            // Measured from the circle's centre, not from the finger, which may hold the fuse
            // off-centre.
            const int socket = nearestFreeSocket(fuse, {zone->x, zone->y});
            const engine::Point c = socketCentre(socket);
            for (const auto& o : {zone, image}) {
                if (!o) continue;
                o->x = c.x;
                o->y = c.y;
            }
            // Must come before the next two calls, which read the stored sockets and not the
            // positions on screen.
            screenview::setState(key, kSocketNames[socket]);
            lightLamps();
            evaluate();
            releaseFocus(e);
            break;
        }
    }
    return true;
}

void Scene125Puzzle::scene125AutoComplete() {
    if (isSolved() || leaving()) return;
    auto& data = vesk::core().data();
    data.disableAutosave();
    for (int i = 1; i <= kFuses; ++i) screenview::setState(fuseKey(i), kFuseTable[i - 1].target);
    dragging_ = false;
    // The old pictures and circles go first, because buildFuses() creates new ones under the same
    // ids.
    for (int i = 1; i <= kFuses; ++i) {
        screenview::removeById(group(), fuseKey(i) + "_img");
        screenview::removeById(group(), fuseKey(i));
    }
    buildFuses();
    lightLamps();
    data.enableAutosave();
    evaluate();
    endAutoComplete();
}

}  // namespace

PuzzleRef newScene125Puzzle() { return std::make_shared<Scene125Puzzle>(); }

}  // namespace puzzles
