// Location 212's view: the hanging satchel through the crossbow's scope. The player pans the view and
// fires at the crosshair; an arrow through the rope cuts it there, and the sections of the satchel below
// the cut fall. "satchel" then keeps the number of sections left hanging.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/scope_puzzle.hpp"

namespace puzzles {

namespace {

using screenview::Box;

constexpr int kSections = 4;  // 1 at the top of the rope, 4 the bag itself
struct Section {
    Box box;
    double e;  // vertical offset, in board units
};
constexpr std::array<Section, kSections> kSectionTable = {{
    {{0.59098, 1.49227, 0.26557, 2.86195}, 0.041},
    {{0.59098, 1.49227, 0.349, 2.38095}, 0.021},
    {{0.59098, 1.49227, 0.41951, 2.09877}, 0.005},
    {{0.59098, 1.49227, 0.47591, 1.53986}, -0.0078},
}};
constexpr double kSectionShiftX = -0.0225;  // board units

// The rope zone, by section 1's box: its centre, size and turn (counter-clockwise).
constexpr double kRopeAcross = 0.52, kRopeDown = 1.53, kRopeWidth = 0.072, kRopeHeight = 2, kRopeTurn = -4;
// Hit bands along the rope, from its top edge (0) to its bottom edge (1).
constexpr double kLowBand = 0.55, kMiddleBand = 0.3;

constexpr Box kFireBox{0.1, 1.1, 0.1, 1.1};

// The arrow: its width in board units, its picture's proportions, and where its bottom edge goes.
constexpr double kArrowWidth = 0.18, kArrowAspect = 377.0 / 299.0;
constexpr double kArrowRestV = 1.2, kArrowAimV = 0.5, kArrowFallV = 0.65;
constexpr double kFlightMs = 170, kFallMs = 500, kRearmMs = 2500;
constexpr double kDropAfterMs = 500, kDropMs = 2000, kDropHeights = 3;
constexpr double kReloadAfterMs = 700;

const screenview::Line kBagFell{
    {"The bag already fell, no need to waste more arrows",
     "Le sac est déjà tombé, inutile de gaspiller d'autres flèches",
     "Сумка уже упала, незачем тратить стрелы",
     "Die Tasche ist schon heruntergefallen, ich muss keine Pfeile mehr verschwenden",
     "包已经掉下来了，没必要再浪费箭了", "La bolsa ya ha caído, no hace falta malgastar más flechas",
     "A bolsa já caiu, não vale a pena desperdiçar mais flechas",
     "La borsa è già caduta, inutile sprecare altre frecce",
     "バッグはもう落ちた。これ以上矢を無駄にすることはない"},
    3600};

std::string sectionId(int n) { return "section" + std::to_string(n); }

// How many sections hang for a "satchel" value: all four while it is still "up" (or unreadable).
int hangingFor(const std::string& satchel) {
    if (satchel == "1") return 1;
    if (satchel == "2") return 2;
    if (satchel == "3") return 3;
    return kSections;
}

class Scene212Puzzle final : public ScopePuzzle {
public:
    Scene212Puzzle() : ScopePuzzle(212) {}

private:
    void build() override;
    void panned(double dx, double dy) override;
    bool scene212Pan(const engine::TouchEvent& e) { return pan(e); }
    bool scene212Fire();

    // Section n, magnified with the picture and nudged into line with the rope.
    screenview::ContentRect sectionRect(int n) const;
    void addSection(int n);
    void addRopeZone();
    void addArrow();
    void fly();
    void fall();
    void restArrow();
    // Where the aim point lies along the rope zone (0 top, 1 bottom); nullopt when it misses the zone.
    std::optional<double> ropeHit() const;
    void cut(int hanging);

    double U_ = 0, g_ = 1;
    bool firing_ = false;
    std::vector<engine::ObjectRef> moving_;  // what pans with the picture: the hanging sections, the zone
    engine::ObjectRef zone_, arrow_;
    double arrowWidth_ = 0;
};

void Scene212Puzzle::build() {
    const auto& a = args();
    U_ = boardUnit();
    g_ = (1 - a.sx) * (1 - a.sx) + 1;
    firing_ = false;
    moving_.clear();

    buildScope("scene212.png", "scene212_base", PUZZLE_HANDLER(scene212Pan));
    const int hanging = hangingFor(screenview::state("satchel"));
    for (int n = 1; n <= hanging; ++n) addSection(n);
    addRopeZone();
    addArrow();
    addMarginBars(group());
    screenview::attachButtonViewFromConstraintsID(kFireBox, PUZZLE_HANDLER(scene212Fire), group(),
                                                  "scene212_fire");
    addEyepiece("scene212_crosshair.png", "scene212_binos");
}

screenview::ContentRect Scene212Puzzle::sectionRect(int n) const {
    const Section& s = kSectionTable[n - 1];
    return magnified(s.box, kSectionShiftX * kZoom * U_, s.e * kZoom * U_ * g_ * g_);
}

void Scene212Puzzle::addSection(int n) {
    if (auto img =
            addOverlay("scene212_section" + std::to_string(n) + ".png", sectionRect(n), sectionId(n))) {
        moving_.push_back(img);
    }
}

// The zone follows section 1's place, which is worked out also when its picture is missing.
void Scene212Puzzle::addRopeZone() {
    const auto r = sectionRect(1);
    auto rect = engine::newRect(window(), r.x + kRopeAcross * r.width, r.y + kRopeDown * r.height,
                                kRopeWidth * r.width, kRopeHeight * r.height);
    rect->rotation = kRopeTurn;
    rect->alpha = 0;
    rect->id = "intersection_rect";
    group()->fields.set("intersection_rect", rect);
    zone_ = rect;
    moving_.push_back(rect);
}

void Scene212Puzzle::addArrow() {
    arrowWidth_ = kArrowWidth * U_;
    const auto rest = areaPoint(0.5, kArrowRestV);
    arrow_ = screenview::attachImgViewFromCenterWidthHeight("scene212_arrow.png", rest.x, rest.y, arrowWidth_,
                                                            arrowWidth_ * kArrowAspect, group(), "arrow");
    if (!arrow_) return;
    arrow_->id = "arrow";
    arrow_->anchorY = 1;  // its bottom edge's middle
    restArrow();
}

void Scene212Puzzle::restArrow() {
    if (!arrow_) return;
    arrow_->y = areaPoint(0.5, kArrowRestV).y;
    arrow_->width = arrowWidth_;
    arrow_->height = arrowWidth_ * kArrowAspect;
    arrow_->alpha = 1;
}

void Scene212Puzzle::panned(double dx, double dy) {
    for (const auto& o : moving_) {
        if (o->isRemoved()) continue;
        o->x += dx;
        o->y += dy;
    }
}

bool Scene212Puzzle::scene212Fire() {
    if (firing_) return true;
    if (!screenview::stateIs("satchel", "up")) {
        screenview::animateMainLabel(kBagFell);
        return true;
    }
    firing_ = true;
    playSound("ArrowFiring");
    fly();
    after(kFlightMs + kFallMs + kRearmMs, [this] { firing_ = false; });

    // On the view at the moment of the tap.
    const auto d = ropeHit();
    if (!d) {
        after(kReloadAfterMs, [this] { playSound("CrossbowReload"); });
        return true;
    }
    // The lower the cut, the more of the satchel stays hanging.
    cut(*d > kLowBand ? 3 : *d > kMiddleBand ? 2 : 1);
    return true;
}

// Out to the aim point, then falling away; back at rest at once after.
void Scene212Puzzle::fly() {
    if (!arrow_) return;
    screenview::transition(arrow_,
                           screenview::tweenTo(kFlightMs,
                                               {{engine::Prop::Alpha, 0.65},
                                                {engine::Prop::Y, areaPoint(0.5, kArrowAimV).y},
                                                {engine::Prop::Width, 0.2 * arrowWidth_},
                                                {engine::Prop::Height, 0.2 * arrowWidth_ * kArrowAspect}},
                                               whileHere([this] { fall(); })));
}

void Scene212Puzzle::fall() {
    auto t = screenview::tweenTo(kFallMs,
                                 {{engine::Prop::Alpha, 0.25},
                                  {engine::Prop::Y, areaPoint(0.5, kArrowFallV).y},
                                  {engine::Prop::Width, 0},
                                  {engine::Prop::Height, 0}},
                                 whileHere([this] { restArrow(); }));
    t.ease = engine::Ease::InQuad;
    screenview::transition(arrow_, std::move(t));
}

std::optional<double> Scene212Puzzle::ropeHit() const {
    if (!zone_) return std::nullopt;
    const auto aim = zone_->contentToLocal(window()->localToContent({0, 0}));
    const auto box = zone_->localBox();
    const double across = aim.x - box.xMin, along = (aim.y - box.yMin) / (box.yMax - box.yMin);
    if (across <= 0 || across >= box.xMax - box.xMin || along <= 0 || along >= 1) return std::nullopt;
    return along;
}

// Written at once; the sections below the cut drop a moment later, each straight down out of view.
void Scene212Puzzle::cut(int hanging) {
    screenview::setState("satchel", std::to_string(hanging));
    std::vector<engine::ObjectRef> falling;
    for (int n = hanging + 1; n <= kSections; ++n) {
        if (auto o = screenview::objectById(group(), sectionId(n))) falling.push_back(o);
    }
    std::erase_if(moving_, [&](const engine::ObjectRef& o) {
        return std::find(falling.begin(), falling.end(), o) != falling.end();
    });
    const double drop = kDropHeights * kZoom * (2 * args().sy - 1) * args().H;
    after(kDropAfterMs, [this, falling, drop] {
        for (const auto& o : falling) {
            auto t = screenview::tweenTo(kDropMs, {{engine::Prop::Y, o->y + drop}},
                                         whileHere([o] { o->removeSelf(); }));
            t.ease = engine::Ease::InQuad;
            screenview::transition(o, std::move(t));
        }
    });
}

}  // namespace

PuzzleRef newScene212Puzzle() { return std::make_shared<Scene212Puzzle>(); }

}  // namespace puzzles
