// The one drawing path: the painter that draws the display tree and the alert overlay with an SDL
// renderer, and the offscreen uses of it (PNG screenshots, JPEG captures, the offscreen canvas).
#include "engine/sdl/render.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>

#include "engine/backend.hpp"
#include "engine/internal.hpp"
#include "engine/line_breaks.hpp"
#include "engine/log.hpp"
#include "engine/sdl/fonts.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/services.hpp"

namespace engine::sdl {

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;
// Frames a texture may go undrawn before the painter frees it.
constexpr std::uint64_t kKeepPictureFrames = 180, kKeepTextFrames = 60;
constexpr double kPlaceholderLabelPixels = 14;  // the label stays small text however the frame is scaled
constexpr int kSmallestLabelPixels = 8;         // a label shrinks to this before it is cut
constexpr double kLabelLineHeight = 1.25;       // a one-line label's height over its pixel size
// A frame is filled mid grey, on which black and white text both stand out. Where no frame lies yet
// (a screen's background) the fill is opaque, drawn without blending (a window redraws a flickering
// full-screen frame many times a second); over frames drawn before, whatever the frames' sizes, it tints
// them lightly, so what lies under it shows as the real art's clear parts let it, under several frames
// too (the items under the bar's shell, the box under its lid and the carriage's wall in both lights).
// Over a frame still fading in, the fill is as opaque as that frame leaves the spot bare. Mid grey over
// mid grey stays mid grey, so the texts on it stay readable however frames stack.
const Color kPlaceholderFill{0.5, 0.5, 0.5, 1};
constexpr double kFillOverGround = 0.2;
const Color kPlaceholderColor{0.9, 0.9, 0.9, 0.9};  // its edge and label
const Color kHotSpotColor{1, 0.8, 0.1, 1};           // a hot spot's outline and handler name
const Color kHotSpotNameBacking{0, 0, 0, 0.6};       // under the name: readable on any frame
constexpr int kHotSpotLinePixels = 2;
constexpr double kCoveringAlpha = 0.1;      // fainter than this, a name stays readable through it
constexpr double kNamePad = 4;              // a name's distance from its hot spot's edge, in pixels
constexpr double kOutsideNamePixels = 240;  // how long a name written beside a small hot spot may be

double clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

Uint8 byte(double v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255));
}

// Beyond this many pixels off the screen SDL's integer rasterisers overflow: anything reaching that far
// is clipped to the visible rectangle by the painter first.
constexpr double kSafePixels = 16384;
// A text bigger than this (in pixels) would need a texture no renderer can make.
constexpr int kMaxTextPixels = 4096;
// The widest and tallest text picture made, unless the renderer takes less.
constexpr int kMaxTextPicturePixels = 8192;
// Texts up to this long keep their layouts: each is measured at a few sizes and drawn again and again.
constexpr std::size_t kKeptLayoutBytes = 4096;

// A text's layout at that pixel size and wrap width (the font found by name in the asset folder).
std::shared_ptr<const TextLayout> layoutOf(const std::string& text, const std::string& font, int pixelSize,
                                           int wrapPixels) {
    static std::map<std::string, std::shared_ptr<const TextLayout>> kept;
    static std::string laidOutIn;  // fonts are found by name in this asset folder
    if (assetFolderChanged(laidOutIn)) kept.clear();
    if (text.size() > kKeptLayoutBytes) {
        return std::make_shared<const TextLayout>(layOutText(text, font, pixelSize, wrapPixels));
    }
    const std::string key =
        font + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(wrapPixels) + '\x1f' + text;
    auto it = kept.find(key);
    if (it != kept.end()) return it->second;
    if (kept.size() > 8192) kept.clear();
    return kept[key] = std::make_shared<const TextLayout>(layOutText(text, font, pixelSize, wrapPixels));
}

bool finiteBounds(const Bounds& b) {
    return std::isfinite(b.xMin) && std::isfinite(b.yMin) && std::isfinite(b.xMax) && std::isfinite(b.yMax);
}

bool farOff(double x, double y) { return std::abs(x) > kSafePixels || std::abs(y) > kSafePixels; }

// Pixel bounds brought within the reach of SDL's integer rectangles (empty when not finite).
Bounds safeBounds(const Bounds& b) {
    if (!finiteBounds(b)) return {0, 0, 0, 0};
    return {std::clamp(b.xMin, -kSafePixels, kSafePixels), std::clamp(b.yMin, -kSafePixels, kSafePixels),
            std::clamp(b.xMax, -kSafePixels, kSafePixels), std::clamp(b.yMax, -kSafePixels, kSafePixels)};
}

// A polygon corner with its texture coordinates.
struct ClipVertex {
    double x, y, u, v;
};

// The part of a convex polygon inside the rectangle (Sutherland-Hodgman, one edge at a time); texture
// coordinates follow linearly, which is exact under an affine transform.
std::vector<ClipVertex> clipToRect(std::vector<ClipVertex> poly, const SDL_Rect& r) {
    const double edges[4] = {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.x + r.w),
                             static_cast<double>(r.y + r.h)};
    for (int e = 0; e < 4 && !poly.empty(); ++e) {
        auto inside = [&](const ClipVertex& p) {
            switch (e) {
            case 0: return p.x >= edges[0];
            case 1: return p.y >= edges[1];
            case 2: return p.x <= edges[2];
            default: return p.y <= edges[3];
            }
        };
        auto cross = [&](const ClipVertex& a, const ClipVertex& b) {
            const double f = e % 2 == 0 ? (edges[e] - a.x) / (b.x - a.x) : (edges[e] - a.y) / (b.y - a.y);
            return ClipVertex{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.u + (b.u - a.u) * f,
                              a.v + (b.v - a.v) * f};
        };
        std::vector<ClipVertex> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const ClipVertex& a = poly[i];
            const ClipVertex& b = poly[(i + 1) % poly.size()];
            if (inside(a)) {
                out.push_back(a);
                if (!inside(b)) out.push_back(cross(a, b));
            } else if (inside(b)) {
                out.push_back(cross(a, b));
            }
        }
        poly = std::move(out);
    }
    return poly;
}

// A clipped polygon as a triangle fan of SDL vertices.
void appendFan(const std::vector<ClipVertex>& poly, SDL_Color c, std::vector<SDL_Vertex>& out) {
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        for (const ClipVertex* p : {&poly[0], &poly[i], &poly[i + 1]}) {
            out.push_back({{static_cast<float>(p->x), static_cast<float>(p->y)},
                           c,
                           {static_cast<float>(p->u), static_cast<float>(p->v)}});
        }
    }
}

void imageReady() {
    static const bool once = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)once;
}

// Modification time and size of a file folded into one stamp; nullopt when it is missing.
std::optional<std::int64_t> fileStamp(const std::string& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    const auto bytes = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    const auto ticks = static_cast<std::uint64_t>(time.time_since_epoch().count());
    return static_cast<std::int64_t>(ticks * 31 + static_cast<std::uint64_t>(bytes));
}

std::string baseName(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping: triangles (as index triples) covering a simple polygon of either winding.
std::vector<int> triangulate(const std::vector<Point>& pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) area += cross({0, 0}, pts[i], pts[(i + 1) % n]);
    const double sign = area >= 0 ? 1 : -1;
    std::vector<int> left(n);
    for (int i = 0; i < n; ++i) left[i] = i;
    int guard = 0;
    while (left.size() > 3 && guard++ < n * n) {
        const int m = static_cast<int>(left.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            const int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            if (cross(pts[ia], pts[ib], pts[ic]) * sign <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int k : left) {
                if (k == ia || k == ib || k == ic) continue;
                if (insideTriangle(pts[k], pts[ia], pts[ib], pts[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: fill what is left as a fan
    }
    for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

// What a hot spot's outline is labelled with: its handlers' names, else its id.
std::string spotName(const DisplayObject& spot) {
    std::string out;
    std::vector<std::string> seen;
    for (const auto& name : spot.listenerNames()) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        out += (out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? spot.id : out;
}

// Whether two boxes share more than an edge.
bool meets(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Two triangles covering the box, through t.
void appendBand(std::vector<SDL_FPoint>& tris, const Affine& t, Bounds b) {
    const Point p[4] = {t.apply({b.xMin, b.yMin}), t.apply({b.xMax, b.yMin}), t.apply({b.xMax, b.yMax}),
                        t.apply({b.xMin, b.yMax})};
    for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back({static_cast<float>(p[i].x), static_cast<float>(p[i].y)});
}

// One band per edge of a closed outline, `half` either side of the edge (local units), through t.
void appendEdgeBands(std::vector<SDL_FPoint>& tris, const std::vector<Point>& outline, const Affine& t, double half) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        const double nx = -(b.y - a.y) / len * half, ny = (b.x - a.x) / len * half;
        const Point q[4] = {t.apply({a.x + nx, a.y + ny}), t.apply({b.x + nx, b.y + ny}), t.apply({b.x - nx, b.y - ny}),
                            t.apply({a.x - nx, a.y - ny})};
        for (int k : {0, 1, 2, 0, 2, 3}) tris.push_back({static_cast<float>(q[k].x), static_cast<float>(q[k].y)});
    }
}

// The parts of r outside the hole, as up to four rectangles appended to out.
void subtractRect(const SDL_Rect& r, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &hole, &in)) {
        out.push_back(r);
        return;
    }
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) out.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
}

void subtractFrom(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole, std::vector<SDL_Rect>& scratch) {
    scratch.clear();
    for (const SDL_Rect& r : pieces) subtractRect(r, hole, scratch);
    pieces.swap(scratch);
}

// Runs of pixels [x0, x1) per row, from row `top` down, joined into rectangles where a run repeats the
// one above it.
struct Run {
    int x0 = 0, x1 = 0;
};
void joinRows(const std::vector<std::vector<Run>>& rows, int top, std::vector<SDL_Rect>& out) {
    std::vector<size_t> open, next;  // rectangles reaching the row above
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i);
        next.clear();
        for (const Run& run : rows[i]) {
            const auto same = std::find_if(open.begin(), open.end(), [&](size_t k) {
                return out[k].x == run.x0 && out[k].w == run.x1 - run.x0;
            });
            if (same != open.end()) {
                ++out[*same].h;
                next.push_back(*same);
            } else {
                out.push_back({run.x0, y, run.x1 - run.x0, 1});
                next.push_back(out.size() - 1);
            }
        }
        open.swap(next);
    }
}

// The pixels a box takes through t, in the clip: all of them, and its edge `edgePixels` wide (those
// that many pixels or fewer, across or down, from a pixel outside it). A frame's fill, its edge, what
// later frames count as covered and a hot spot's outline are the same pixels on every renderer, for a
// turned box too.
struct FramePixels {
    std::vector<SDL_Rect> fill, edge;
};
FramePixels framePixels(const Affine& t, const Bounds& box, const SDL_Rect& clip, int edgePixels) {
    FramePixels out;
    const Point q[4] = {t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}),
                        t.apply({box.xMax, box.yMax}), t.apply({box.xMin, box.yMax})};
    double top = q[0].y, bottom = q[0].y;
    for (const Point& p : q) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // A pixel belongs to the box when its centre lies inside. The rows and runs reach past the clip by
    // the edge's width, so that no edge is found where the box only leaves the clip.
    auto pixel = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };  // whose centre v passes
    const int yFrom = std::max(clip.y - edgePixels, pixel(std::max(top, -kSafePixels)));
    const int yTo = std::min(clip.y + clip.h + edgePixels, pixel(std::min(bottom, kSafePixels)));
    if (yFrom >= yTo) return out;
    const double xLo = clip.x - edgePixels, xHi = clip.x + clip.w + edgePixels;
    std::vector<Run> runs(static_cast<size_t>(yTo - yFrom));
    for (int y = yFrom; y < yTo; ++y) {
        const double centre = y + 0.5;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (int i = 0; i < 4; ++i) {
            const Point a = q[i], b = q[(i + 1) % 4];
            if (centre < std::min(a.y, b.y) || centre >= std::max(a.y, b.y)) continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left >= right) continue;
        runs[static_cast<size_t>(y - yFrom)] = {pixel(std::clamp(left, xLo, xHi)),
                                                pixel(std::clamp(right, xLo, xHi))};
    }
    const int rowFrom = std::max(yFrom, clip.y), rowTo = std::min(yTo, clip.y + clip.h);
    if (rowFrom >= rowTo) return out;
    auto inClip = [&](Run r) { return Run{std::max(r.x0, clip.x), std::min(r.x1, clip.x + clip.w)}; };
    auto runAt = [&](int y) { return y >= yFrom && y < yTo ? runs[static_cast<size_t>(y - yFrom)] : Run{}; };
    std::vector<std::vector<Run>> fill, edge;
    for (int y = rowFrom; y < rowTo; ++y) {
        const Run r = runAt(y);
        fill.emplace_back();
        edge.emplace_back();
        if (r.x0 >= r.x1) continue;
        if (const Run c = inClip(r); c.x0 < c.x1) fill.back().push_back(c);
        // The run's ends, and what of it the rows above and below leave bare.
        std::vector<Run> parts{{r.x0, r.x0 + edgePixels}, {r.x1 - edgePixels, r.x1}};
        for (int d = 1; d <= edgePixels; ++d) {
            for (const Run n : {runAt(y - d), runAt(y + d)}) {
                if (n.x0 >= n.x1) {
                    parts.push_back(r);
                    continue;
                }
                parts.push_back({r.x0, std::min(r.x1, n.x0)});
                parts.push_back({std::max(r.x0, n.x1), r.x1});
            }
        }
        std::sort(parts.begin(), parts.end(), [](Run a, Run b) { return a.x0 < b.x0; });
        std::vector<Run>& row = edge.back();
        for (const Run part : parts) {
            const Run c = inClip(part);
            if (c.x0 >= c.x1) continue;
            if (!row.empty() && c.x0 <= row.back().x1) {
                row.back().x1 = std::max(row.back().x1, c.x1);
            } else {
                row.push_back(c);
            }
        }
    }
    joinRows(fill, rowFrom, out.fill);
    joinRows(edge, rowFrom, out.edge);
    return out;
}

// How opaque a frame's fill is over a spot that frames cover by this share.
double fillOver(double share) { return 1 - share * (1 - kFillOverGround); }

std::vector<Point> boxOutline(Bounds b) {
    return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
}

std::vector<Point> circleOutline(Point centre, double radius, double pixelRadius) {
    const int n = std::clamp(static_cast<int>(pixelRadius), 16, 128);
    std::vector<Point> pts(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        pts[i] = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    return pts;
}

VideoFrameSource& videoSource() {
    static VideoFrameSource source;
    return source;
}

}  // namespace

Viewport fitContent(int pixelWidth, int pixelHeight, double contentWidth, double contentHeight) {
    Viewport v;
    if (contentWidth <= 0 || contentHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return v;
    v.scale = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
    v.offsetX = (pixelWidth - contentWidth * v.scale) / 2;
    v.offsetY = (pixelHeight - contentHeight * v.scale) / 2;
    return v;
}

AlertLayout layoutAlert(const Alert& alert, double contentWidth, double contentHeight) {
    constexpr double kPad = 18, kGap = 12, kButtonHeight = 38, kButtonGap = 10, kEdge = 10;
    AlertLayout l;
    const double scale = stagePixelsPerUnit();
    const TextMeasure measure = [scale](const TextOptions& o) { return textSize(o, scale); };
    const double width = std::min(440.0, contentWidth - 40);
    const double inner = width - 2 * kPad;
    const size_t n = alert.buttons.size();
    const bool stacked = n > 3;
    const double buttonsH = n == 0 ? 0 : stacked ? n * kButtonHeight + (n - 1) * kButtonGap : kButtonHeight;
    // The title and the message share what the stage leaves beside the buttons: a long one is drawn smaller.
    double room = contentHeight - 2 * kEdge - 2 * kPad - buttonsH - 2 * kGap;
    const auto block = [&](const std::string& text, double size, TextOptions& fitted) {
        if (text.empty()) return 0.0;
        Size s;
        fitted =
            fitText({text, 0, 0, inner, "", size, Align::Center}, inner, std::max(0.0, room), measure, s);
        room -= s.height;
        return s.height;
    };
    const double titleH = block(alert.title, kAlertTitleSize, l.titleText);
    const double messageH = block(alert.message, kAlertMessageSize, l.messageText);
    const double height = kPad + titleH + (titleH > 0 ? kGap : 0) + messageH + (messageH > 0 ? kGap : 0) +
                          buttonsH + kPad;
    const double left = (contentWidth - width) / 2, top = std::max(kEdge, (contentHeight - height) / 2);
    l.panel = {left, top, left + width, top + height};
    double y = top + kPad;
    l.title = {left + kPad, y, left + kPad + inner, y + titleH};
    y += titleH + (titleH > 0 ? kGap : 0);
    l.message = {left + kPad, y, left + kPad + inner, y + messageH};
    y += messageH + (messageH > 0 ? kGap : 0);
    for (size_t i = 0; i < n; ++i) {
        Bounds b;
        if (stacked) {
            const double by = y + i * (kButtonHeight + kButtonGap);
            b = {left + kPad, by, left + kPad + inner, by + kButtonHeight};
        } else {
            const double bw = (inner - (n - 1) * kButtonGap) / n;
            const double bx = left + kPad + i * (bw + kButtonGap);
            b = {bx, y, bx + bw, y + kButtonHeight};
        }
        l.buttons.push_back(b);
        // A label keeps the margins of every fitted text from its button's edges.
        const double mx = kFitMarginX * kAlertButtonSize, my = kFitMarginY * kAlertButtonSize;
        Size s;
        l.buttonTexts.push_back(
            fitText({alert.buttons[i], 0, 0, b.width(), "", kAlertButtonSize, Align::Center},
                    b.width() - 2 * mx, b.height() - 2 * my, measure, s));
        const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        l.labels.push_back({cx - s.width / 2, cy - s.height / 2, cx + s.width / 2, cy + s.height / 2});
    }
    return l;
}

namespace {
// FNV-1a over the bytes of each value the painter reads.
struct KeyHash {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const Color& c) {
        for (double v : {c.r, c.g, c.b, c.a}) add(v);
    }
};

void addToKey(const DisplayObject& o, KeyHash& k, bool& moving) {
    k.add(&o);
    k.add(o.isVisible);
    k.add(o.alpha);
    if (!o.isVisible || o.alpha <= 0 || o.isRemoved()) return;
    for (double v : {o.x, o.y, o.anchorX, o.anchorY, o.xScale, o.yScale, o.rotation, o.width, o.height, o.strokeWidth}) {
        k.add(v);
    }
    k.add(o.fill);
    k.add(o.stroke);
    k.add(o.blendMode);
    k.add(o.hasListeners());  // hot-spot outlines in placeholder art, named by handler or id
    if (o.hasListeners()) {
        k.add(o.id);
        for (const auto& name : o.listenerNames()) k.add(name);
    }
    k.add(o.isHitTestable);
    switch (o.kind()) {
    case Kind::Group:
    case Kind::Container: {
        const auto& g = static_cast<const Group&>(o);
        k.add(g.numChildren());
        for (const auto& child : g.children()) addToKey(*child, k, moving);
        break;
    }
    case Kind::Image: {
        const auto& image = static_cast<const Image&>(o);
        k.add(image.file);
        k.add(image.sheet.get());
        k.add(image.frame);
        break;
    }
    case Kind::Sprite: {
        const auto& sprite = static_cast<const Sprite&>(o);
        k.add(sprite.sheet.get());
        // Every frame of a placeholder sheet is the same labelled frame: playing changes nothing.
        if (sprite.sheet && sprite.sheet->placeholder) break;
        k.add(sprite.sheetFrame());
        moving = moving || sprite.isPlaying();
        break;
    }
    case Kind::Circle:
        k.add(static_cast<const Circle&>(o).radius);
        break;
    case Kind::Polygon:
        for (const Point& p : static_cast<const Polygon&>(o).vertices) {
            k.add(p.x);
            k.add(p.y);
        }
        break;
    case Kind::Text: {
        const auto& t = static_cast<const Text&>(o).options();
        k.add(t.text);
        k.add(t.font);
        k.add(t.fontSize);
        k.add(t.width);
        k.add(t.align);
        break;
    }
    case Kind::Video: {
        const auto& video = static_cast<const Video&>(o);
        k.add(video.file());
        if (const auto& source = videoSource()) {
            if (const auto frame = source(video)) k.add(frame->version);
        }
        moving = moving || video.isPlaying();
        break;
    }
    default:
        break;
    }
}
}  // namespace

FrameKey frameKey(int pixelWidth, int pixelHeight) {
    KeyHash k;
    bool moving = false;
    k.add(pixelWidth);
    k.add(pixelHeight);
    k.add(stage().contentWidth());
    k.add(stage().contentHeight());
    if (auto root = stage().root()) addToKey(*root, k, moving);
    for (const Alert& alert : alerts().open()) {
        k.add(alert.id);
        k.add(alert.title);
        k.add(alert.message);
        for (const auto& b : alert.buttons) k.add(b);
    }
    return {k.h, moving};
}

void setVideoFrameSource(VideoFrameSource source) {
    videoSource() = std::move(source);
}

// ---- Painter ----

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    imageReady();
}

Painter::~Painter() {
    for (auto* cache : {&pictures_, &texts_}) {
        for (auto& [key, t] : *cache) {
            if (t.texture) SDL_DestroyTexture(t.texture);
        }
    }
    for (auto& [key, t] : videos_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
}

void Painter::begin(int pixelWidth, int pixelHeight) {
    ++frame_;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    view_ = fitContent(pixelWidth, pixelHeight, stage().contentWidth(), stage().contentHeight());
    root_ = {view_.scale, 0, 0, view_.scale, view_.offsetX, view_.offsetY};
    clips_.clear();
    covered_.clear();
    frameLabels_.clear();
    textInk_.clear();
    painted_.clear();
    pendingNames_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Painter::drawStage(int pixelWidth, int pixelHeight) {
    begin(pixelWidth, pixelHeight);
    // The letterbox bars stay black: nothing outside the content area is drawn.
    pushClip(root_, {0, 0, stage().contentWidth(), stage().contentHeight()});
    if (auto root = stage().root()) drawTree(*root, root_, 1);
    popClip();
    drawPendingNames();
    if (const Alert* alert = alerts().top()) drawAlert(*alert);
}

void Painter::drawObjectAlone(const DisplayObject& object, int pixelWidth, int pixelHeight) {
    begin(pixelWidth, pixelHeight);
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* p = object.parent(); p; p = p->parent()) chain.push_back(p);
    Affine t = root_;
    double alpha = 1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        t = t.then(internal::localTransform(**it));
        alpha *= clamp01((*it)->alpha);
    }
    drawTree(object, t, alpha);
    drawPendingNames();
}

void Painter::endFrame() {
    auto evict = [this](auto& cache, std::uint64_t keep) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastFrame + keep < frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    evict(pictures_, kKeepPictureFrames);
    evict(texts_, kKeepTextFrames);
    evict(videos_, kKeepTextFrames);
}

void Painter::drawTree(const DisplayObject& o, const Affine& parent, double parentAlpha) {
    if (!o.isVisible || o.isRemoved()) return;
    const double alpha = parentAlpha * clamp01(o.alpha);
    if (alpha <= 0) return;
    const Affine t = parent.then(internal::localTransform(o));
    if (o.kind() != Kind::Group && !reachesClip(t, o.localBox())) return;
    switch (o.kind()) {
    case Kind::Group: {
        const bool stageRoot = &o == stage().root().get();
        for (const auto& child : static_cast<const Group&>(o).children()) {
            drawTree(*child, t, alpha);
            if (stageRoot) drawHotSpots(*child);  // each layer's above its own pictures, under the next layer
        }
        break;
    }
    case Kind::Container: {
        pushClip(t, o.localBox());
        if (clips_.back().w > 0 && clips_.back().h > 0) {
            for (const auto& child : static_cast<const Group&>(o).children()) drawTree(*child, t, alpha);
        }
        popClip();
        break;
    }
    default:
        drawLeaf(o, t, alpha);
        notePainted(o, t, alpha);
    }
}

SDL_Rect Painter::currentClip() const {
    return clips_.empty() ? SDL_Rect{0, 0, pixelWidth_, pixelHeight_} : clips_.back();
}

// Whether any of the box can show: its pixel bounds are finite and meet the clip rectangle.
bool Painter::reachesClip(const Affine& t, Bounds box) const {
    const Bounds b = internal::mapBounds(t, box);
    if (!finiteBounds(b)) return false;
    const SDL_Rect c = currentClip();
    return b.xMax >= c.x && b.yMax >= c.y && b.xMin <= c.x + c.w && b.yMin <= c.y + c.h;
}

void Painter::drawLeaf(const DisplayObject& o, const Affine& t, double alpha) {
    switch (o.kind()) {
    case Kind::Image:
        drawImage(o, t, alpha);
        break;
    case Kind::Sprite:
        drawSprite(static_cast<const Sprite&>(o), t, alpha);
        break;
    case Kind::Rect:
        drawShape(o, boxOutline(o.localBox()), t, alpha);
        break;
    case Kind::Circle: {
        const auto& c = static_cast<const Circle&>(o);
        const Bounds b = c.localBox();
        const double pixelRadius = c.radius * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
        drawShape(o, circleOutline({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, c.radius, pixelRadius), t, alpha);
        break;
    }
    case Kind::Polygon:
        drawShape(o, static_cast<const Polygon&>(o).vertices, t, alpha);
        break;
    case Kind::Text:
        drawText(o, t, alpha);
        break;
    case Kind::Video:
        drawVideo(static_cast<const Video&>(o), t, alpha);
        break;
    default:
        break;
    }
}

void Painter::drawImage(const DisplayObject& o, const Affine& t, double alpha) {
    const auto& image = static_cast<const Image&>(o);
    if (image.sheet) {
        drawSheetFrame(o, *image.sheet, image.frame, t, alpha);
        return;
    }
    if (image.placeholder) {
        drawPlaceholder(o, image.file, t, alpha);
        return;
    }
    if (auto path = files().path(image.dir, image.file)) drawPicture(o, path->string(), nullptr, t, alpha);
}

void Painter::drawSprite(const Sprite& sprite, const Affine& t, double alpha) {
    if (sprite.sheet) drawSheetFrame(sprite, *sprite.sheet, sprite.sheetFrame(), t, alpha);
}

void Painter::drawSheetFrame(const DisplayObject& o, const ImageSheet& sheet, int frame, const Affine& t,
                             double alpha) {
    if (sheet.placeholder) {
        drawPlaceholder(o, sheet.file, t, alpha);
        return;
    }
    if (frame < 1 || frame > static_cast<int>(sheet.frames.size())) return;
    const auto& f = sheet.frames[frame - 1];
    const SDL_Rect source{static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)),
                          static_cast<int>(std::lround(f.width)), static_cast<int>(std::lround(f.height))};
    if (auto path = files().path(sheet.dir, sheet.file)) drawPicture(o, path->string(), &source, t, alpha);
}

void Painter::drawPicture(const DisplayObject& o, const std::string& path, const SDL_Rect* source,
                          const Affine& t, double alpha) {
    Texture* texture = pictureTexture(path);
    if (!texture) {
        // The file went away after the object was made.
        if (engineRunning() && engineConfig().placeholderArt) drawPlaceholder(o, path, t, alpha);
        return;
    }
    quad(*texture, source, t, o.localBox(), o.fill, alpha, o.blendMode);
}

void Painter::drawPlaceholder(const DisplayObject& o, const std::string& label, const Affine& t, double alpha) {
    const Bounds box = o.localBox();
    const double pixelsPerUnit = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    if (pixelsPerUnit <= 0) return;
    const Bounds pixels = shownPixels(t, box);
    const FramePixels frame = framePixels(t, box, currentClip(), 1);
    fillFrame(frame.fill, alpha);
    fillRects(frame.edge, kPlaceholderColor, alpha);
    // The label is written upright in pixels at the top left of what shows of the frame: readable on a
    // turned, mirrored or squeezed frame and on one reaching off the screen.
    const double pad = std::min(4.0, pixels.width() / 8);
    const FittedLabel fitted = fitLabel(baseName(label), pixels.width() - 2 * pad);
    const double height = fitted.pixels * kLabelLineHeight;
    // Frames of the same box (a shell over a base) would print their names over each other: a name
    // moves down a line while it meets one already written and the frame has room.
    for (double top = pixels.yMin + pad; !fitted.text.empty() && top + height <= pixels.yMax; top += height) {
        const Bounds at{pixels.xMin + pad, top, pixels.xMin + pad + fitted.width, top + height};
        if (std::any_of(frameLabels_.begin(), frameLabels_.end(), [&](const Bounds& b) { return meets(b, at); }))
            continue;
        frameLabels_.push_back(at);
        drawTextAt(fitted.text, "", fitted.pixels, 0, Align::Left, at, Affine{}, kPlaceholderColor, alpha,
                   BlendMode::Normal);
        return;
    }
}

// The visible part of a box in pixels (inside the clip); empty when nothing of it shows.
Bounds Painter::shownPixels(const Affine& t, Bounds box) const {
    const Bounds b = internal::mapBounds(t, box);
    const SDL_Rect c = currentClip();
    const Bounds shown{std::max(b.xMin, static_cast<double>(c.x)), std::max(b.yMin, static_cast<double>(c.y)),
                       std::min(b.xMax, static_cast<double>(c.x + c.w)),
                       std::min(b.yMax, static_cast<double>(c.y + c.h))};
    return finiteBounds(shown) && shown.xMax > shown.xMin && shown.yMax > shown.yMin ? shown : Bounds{0, 0, 0, 0};
}

void Painter::fillFrame(const std::vector<SDL_Rect>& area, double alpha) {
    if (area.empty()) return;
    SDL_Rect reach = area.front();
    for (const SDL_Rect& r : area) SDL_UnionRect(&reach, &r, &reach);
    std::vector<SDL_Rect> bare = area, overs, outside, scratch;
    coverScratch_.clear();
    for (const Cover& c : covered_) {
        overs.clear();
        if (SDL_HasIntersection(&c.box, &reach)) {
            for (const SDL_Rect& r : area) {
                SDL_Rect over;
                if (SDL_IntersectRect(&c.box, &r, &over)) overs.push_back(over);
            }
        }
        if (overs.empty()) {
            coverScratch_.push_back(c);
            continue;
        }
        fillRects(overs, kPlaceholderFill, alpha * fillOver(c.share));
        for (const SDL_Rect& over : overs) subtractFrom(bare, over, scratch);
        const double share = c.share + alpha * (1 - c.share);
        if (share == c.share) {
            coverScratch_.push_back(c);
            continue;
        }
        outside.assign(1, c.box);
        for (const SDL_Rect& over : overs) subtractFrom(outside, over, scratch);
        for (const SDL_Rect& r : outside) coverScratch_.push_back({r, c.share});
        for (const SDL_Rect& over : overs) coverScratch_.push_back({over, share});
    }
    fillRects(bare, kPlaceholderFill, alpha);
    for (const SDL_Rect& r : bare) coverScratch_.push_back({r, alpha});
    covered_.swap(coverScratch_);
}

void Painter::fillRects(const std::vector<SDL_Rect>& rects, Color color, double alpha) {
    const Uint8 a = byte(color.a * alpha);
    if (a == 0 || rects.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), a);
    SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
}

Painter::FittedLabel Painter::fitLabel(const std::string& name, double maxPixels) {
    const int room = static_cast<int>(std::floor(maxPixels));
    if (name.empty() || room <= 0) return {};
    const std::string key = std::to_string(room) + '\x1f' + name;
    if (auto it = fittedLabels_.find(key); it != fittedLabels_.end()) return it->second;
    std::string text = name;  // a label is one line: its line breaks are drawn as blanks
    std::replace(text.begin(), text.end(), '\n', ' ');
    auto widthAt = [](const std::string& s, int px) {
        const TextLayout layout = layOutText(s, "", px, 0);
        return layout.font ? layout.width : std::numeric_limits<int>::max();
    };
    const std::vector<std::size_t> starts = characterStarts(text);
    // No glyph of a label is narrower than a pixel: a name of more characters than that is not tried
    // whole, nor is a longer end of it.
    const auto most = static_cast<std::size_t>(room);
    FittedLabel fitted;
    for (int px = static_cast<int>(kPlaceholderLabelPixels);
         starts.size() <= most && px >= kSmallestLabelPixels && fitted.text.empty(); --px) {
        const int w = widthAt(text, px);
        if (w <= room) fitted = {text, px, w};
    }
    // Still too long: cut from the front, so the end, where the names of a set of pictures differ, stays:
    // the longest end that fits after "…", found by halves.
    const auto cutAt = [&](std::size_t character) { return "\xE2\x80\xA6" + text.substr(starts[character]); };
    std::size_t tooLong = starts.size() > most ? starts.size() - most - 1 : 0, fits = starts.size();
    while (fitted.text.empty() && fits - tooLong > 1) {
        const std::size_t middle = tooLong + (fits - tooLong) / 2;
        (widthAt(cutAt(middle), kSmallestLabelPixels) <= room ? fits : tooLong) = middle;
    }
    if (fitted.text.empty() && fits < starts.size()) {
        const std::string cut = cutAt(fits);
        fitted = {cut, kSmallestLabelPixels, widthAt(cut, kSmallestLabelPixels)};
    }
    if (fittedLabels_.size() > 4096) fittedLabels_.clear();
    return fittedLabels_[key] = fitted;
}

void Painter::notePainted(const DisplayObject& o, const Affine& t, double alpha) {
    if (alpha < kCoveringAlpha || !engineRunning() || !engineConfig().placeholderArt) return;
    const bool paints = o.kind() == Kind::Image || o.kind() == Kind::Sprite || o.kind() == Kind::Text ||
                        o.kind() == Kind::Video || o.fill.a * alpha >= kCoveringAlpha ||
                        (o.strokeWidth > 0 && o.stroke.a > 0);
    if (!paints) return;
    const Bounds pixels = shownPixels(t, o.localBox());
    if (pixels.xMax > pixels.xMin) painted_.push_back(pixels);
}

// In placeholder art every object a tap can reach in the layer is outlined, invisible ones too, with its
// handlers' names (or its id). The outlines are drawn, not objects: they take no taps.
void Painter::drawHotSpots(const DisplayObject& layer) {
    if (!engineRunning() || !engineConfig().placeholderArt) return;
    std::vector<const DisplayObject*> spots;
    auto collect = [&spots](const DisplayObject& o, auto& self) -> void {
        if (!o.canTakeEvents()) return;  // nor can anything inside it
        if (o.hasListeners()) spots.push_back(&o);
        if (o.kind() != Kind::Group && o.kind() != Kind::Container) return;
        for (const auto& child : static_cast<const Group&>(o).children()) self(*child, self);
    };
    collect(layer, collect);
    std::map<std::string, int> uses;  // a name many spots share (a panel's cells) is told apart by their ids
    for (const DisplayObject* spot : spots) ++uses[spotName(*spot)];
    for (const DisplayObject* spot : spots) {
        const Affine t = root_.then(internal::contentTransform(*spot));
        const Bounds box = spot->localBox();
        // A container clips what a tap reaches inside it (the bar's items paged out of view).
        Bounds clip{0, 0, static_cast<double>(pixelWidth_), static_cast<double>(pixelHeight_)};
        for (const Group* p = spot->parent(); p; p = p->parent()) {
            if (p->kind() != Kind::Container) continue;
            const Bounds c = internal::mapBounds(root_.then(internal::contentTransform(*p)), p->localBox());
            clip = {std::max(clip.xMin, c.xMin), std::max(clip.yMin, c.yMin), std::min(clip.xMax, c.xMax),
                    std::min(clip.yMax, c.yMax)};
        }
        pushClip(Affine{}, clip);
        if (clips_.back().w > 0 && clips_.back().h > 0 && reachesClip(t, box)) {
            outlineShape(*spot, t);
            std::string name = spotName(*spot);
            if (uses[name] > 1 && !spot->id.empty() && spot->id != name) name += " " + spot->id;
            nameLater(name, shownPixels(t, box));
        }
        popClip();
    }
}

// A hot spot's outline follows the shape a tap hits: a polygon's edges, a circle, else the box.
void Painter::outlineShape(const DisplayObject& spot, const Affine& t) {
    const double pixelsPerUnit = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    if (pixelsPerUnit <= 0) return;
    std::vector<Point> shape;
    if (spot.kind() == Kind::Polygon) shape = static_cast<const Polygon&>(spot).vertices;
    if (spot.kind() == Kind::Circle) {
        const auto& c = static_cast<const Circle&>(spot);
        const Bounds b = c.localBox();
        shape = circleOutline({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, c.radius, c.radius * pixelsPerUnit);
    }
    if (shape.size() < 3) {
        // On the very pixels of a frame's edge: a picture that is its own hot spot shows one outline.
        fillRects(framePixels(t, spot.localBox(), currentClip(), kHotSpotLinePixels).edge, kHotSpotColor, 1);
        return;
    }
    std::vector<SDL_FPoint> tris;
    appendEdgeBands(tris, shape, t, kHotSpotLinePixels / 2.0 / pixelsPerUnit);
    fillTriangles(tris, kHotSpotColor, 1, BlendMode::Normal);
}

// A hot spot's name goes where nothing drawn after its outline covers it (the HUD, the bar, a tooltip)
// and no other name lies: the box's bottom left when free, else another corner or side, else just
// below or above the box; a place that leaves the texts and the frames' labels readable is taken
// first. A spot too small for its whole name has it outside first. As nothing later covers the place,
// drawing the name at the end of the frame shows the same as drawing it with the outline.
void Painter::nameLater(const std::string& name, const Bounds& spot) {
    if (name.empty() || spot.xMax <= spot.xMin) return;
    const FittedLabel inside = fitLabel(name, spot.width() - 2 * kNamePad);
    const FittedLabel outside = fitLabel(name, std::max(spot.width(), kOutsideNamePixels));
    pendingNames_.push_back({inside, outside, spot, painted_.size(), currentClip()});
}

void Painter::drawPendingNames() {
    constexpr double kInset = 2;  // the text inside its dark backing
    struct Place {
        const FittedLabel* label;
        Bounds at;
        int choice;  // 0: the first kind of place tried, 1: the other
    };
    std::vector<Bounds> placed;
    auto placesOf = [](const PendingName& n) {
        std::vector<Place> places;
        auto add = [&](const FittedLabel& label, bool within, int choice) {
            if (label.text.empty()) return;
            const Bounds& s = n.spot;
            const double w = label.width + 2 * kInset, h = label.pixels * kLabelLineHeight;
            const double left = s.xMin + kNamePad, right = s.xMax - kNamePad - w;
            const double top = s.yMin + kNamePad, bottom = s.yMax - kNamePad - h, middle = (s.yMin + s.yMax - h) / 2;
            const double centre = (s.xMin + s.xMax - w) / 2;
            const std::vector<Point> corners =
                within ? std::vector<Point>{{left, bottom},  {right, bottom}, {left, middle},   {right, top},
                                            {left, top},     {right, middle}, {centre, middle}, {centre, bottom},
                                            {centre, top}}
                       : std::vector<Point>{{s.xMin, s.yMax + kNamePad}, {s.xMin, s.yMin - kNamePad - h}};
            if (within && s.height() < h + 2 * kNamePad) return;
            for (const Point& p : corners) places.push_back({&label, {p.x, p.y, p.x + w, p.y + h}, choice});
        };
        const bool cutInside = n.inside.text != n.outside.text;
        add(cutInside ? n.outside : n.inside, !cutInside, 0);
        add(cutInside ? n.inside : n.outside, cutInside, 1);
        return places;
    };
    auto inClip = [](const Bounds& b, const SDL_Rect& c) {
        return b.xMin >= c.x && b.yMin >= c.y && b.xMax <= c.x + c.w && b.yMax <= c.y + c.h;
    };
    auto free = [&](const Bounds& b, const PendingName& n, bool ofLabels) {
        if (!inClip(b, n.clip)) return false;
        auto overlaps = [&b](const Bounds& o) { return meets(b, o); };
        const auto later = painted_.begin() + static_cast<std::ptrdiff_t>(n.paintedBefore);
        return std::none_of(later, painted_.end(), overlaps) && std::none_of(placed.begin(), placed.end(), overlaps) &&
               (!ofLabels || (std::none_of(frameLabels_.begin(), frameLabels_.end(), overlaps) &&
                              std::none_of(textInk_.begin(), textInk_.end(), overlaps)));
    };
    for (const PendingName& n : pendingNames_) {
        const std::vector<Place> places = placesOf(n);
        // Passes of (kind of place, whether texts are kept clear): a whole name, even over a text, before
        // a cut one; else a place clear of texts first.
        const bool cut = n.inside.text != n.outside.text;
        const std::pair<int, bool> passes[4] = {{0, true}, {cut ? 0 : 1, !cut}, {cut ? 1 : 0, cut}, {1, false}};
        const Place* chosen = nullptr;
        for (const auto& [choice, ofLabels] : passes) {
            for (const Place& p : places) {
                if (!chosen && p.choice == choice && free(p.at, n, ofLabels)) chosen = &p;
            }
        }
        // Covered wherever it could go: above what covers it, unless one thing hides the whole spot (a
        // screen over the location), which is then what the player sees.
        const auto later = painted_.begin() + static_cast<std::ptrdiff_t>(n.paintedBefore);
        const bool hidden = std::any_of(later, painted_.end(), [&](const Bounds& c) {
            return c.xMin <= n.spot.xMin && c.yMin <= n.spot.yMin && c.xMax >= n.spot.xMax && c.yMax >= n.spot.yMax;
        });
        for (const Place& p : places) {
            if (chosen || hidden) break;
            const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Bounds& o) { return meets(p.at, o); });
            if (clear && inClip(p.at, n.clip)) chosen = &p;
        }
        if (!chosen) continue;
        const Bounds& b = chosen->at;
        placed.push_back(b);
        const Affine pixels{};
        std::vector<SDL_FPoint> backing;
        appendBand(backing, pixels, b);
        fillTriangles(backing, kHotSpotNameBacking, 1, BlendMode::Normal);
        drawTextAt(chosen->label->text, "", chosen->label->pixels, 0, Align::Left,
                   {b.xMin + kInset, b.yMin, b.xMax - kInset, b.yMax}, pixels, kHotSpotColor, 1, BlendMode::Normal);
    }
    pendingNames_.clear();
}

void Painter::drawText(const DisplayObject& o, const Affine& t, double alpha) {
    const auto& text = static_cast<const Text&>(o);
    const auto& opt = text.options();
    const Bounds ink = drawTextAt(opt.text, opt.font, opt.fontSize, opt.width, opt.align, o.localBox(), t,
                                  o.fill, alpha, o.blendMode);
    if (ink.xMax > ink.xMin && alpha >= kCoveringAlpha && engineRunning() && engineConfig().placeholderArt) {
        textInk_.push_back(shownPixels(t, ink));  // hot-spot names keep off it
    }
}

Bounds Painter::drawTextAt(const std::string& text, const std::string& font, double size, double wrapWidth,
                           Align align, Bounds box, const Affine& t, Color color, double alpha, BlendMode blend) {
    if (text.empty()) return {};
    const double s = std::sqrt(std::abs(t.a * t.d - t.b * t.c));  // pixels per local unit
    if (s <= 0) return {};
    if (!(size * s <= kMaxTextPixels) || !(wrapWidth * s <= kSafePixels)) return {};
    const TextPixels p = textPixels(size, wrapWidth, s);
    const std::string key = font + '\x1f' + std::to_string(p.size) + '\x1f' + std::to_string(p.wrap) +
                            '\x1f' + std::to_string(static_cast<int>(align)) + '\x1f' + text;
    Texture* texture = textTexture(key, text, font, p.size, p.wrap, align);
    if (!texture) return {};
    // Drawn at its own pixel size (crisp), aligned in the box; lines are aligned inside by SDL_ttf.
    const double w = texture->width / s, h = texture->height / s;
    const double x0 = align == Align::Left     ? box.xMin
                      : align == Align::Center ? (box.xMin + box.xMax - w) / 2
                                               : box.xMax - w;
    const double y0 = texture->cut ? box.yMin : (box.yMin + box.yMax - h) / 2;
    quad(*texture, nullptr, t, {x0, y0, x0 + w, y0 + h}, color, alpha, blend);
    return {x0, y0, x0 + w, y0 + h};
}

void Painter::drawVideo(const Video& video, const Affine& t, double alpha) {
    const auto& source = videoSource();
    if (!source) return;
    const auto frame = source(video);
    if (!frame || !frame->rgba || frame->width <= 0 || frame->height <= 0) return;
    Texture& tex = videos_[&video];
    tex.lastFrame = frame_;
    if (!tex.texture || tex.width != frame->width || tex.height != frame->height) {
        if (tex.texture) SDL_DestroyTexture(tex.texture);
        tex.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                        frame->width, frame->height);
        tex.width = frame->width;
        tex.height = frame->height;
        tex.stamp = -1;
        if (!tex.texture) return;
    }
    if (tex.stamp != static_cast<std::int64_t>(frame->version)) {
        SDL_UpdateTexture(tex.texture, nullptr, frame->rgba, frame->pitch);
        tex.stamp = static_cast<std::int64_t>(frame->version);
    }
    quad(tex, nullptr, t, video.localBox(), video.fill, alpha, video.blendMode);
}

void Painter::drawShape(const DisplayObject& o, const std::vector<Point>& outline, const Affine& t, double alpha) {
    if (outline.size() < 3) return;
    if (o.fill.a > 0) {
        if (o.kind() == Kind::Rect && t.b == 0 && t.c == 0) {
            const Point p0 = t.apply(outline[0]), p1 = t.apply(outline[2]);
            const SDL_Rect c = currentClip();  // a rectangle reaching far off is cut to what shows
            const double x0 = std::max(std::min(p0.x, p1.x), c.x - 1.0), y0 = std::max(std::min(p0.y, p1.y), c.y - 1.0);
            const double x1 = std::min(std::max(p0.x, p1.x), c.x + c.w + 1.0);
            const double y1 = std::min(std::max(p0.y, p1.y), c.y + c.h + 1.0);
            if (x1 <= x0 || y1 <= y0) return;
            const SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                              static_cast<float>(y1 - y0)};
            SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(o.blendMode));
            SDL_SetRenderDrawColor(renderer_, byte(o.fill.r), byte(o.fill.g), byte(o.fill.b), byte(o.fill.a * alpha));
            SDL_RenderFillRectF(renderer_, &r);
        } else {
            std::vector<SDL_FPoint> tris;
            for (int i : triangulate(outline)) {
                const Point p = t.apply(outline[i]);
                tris.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
            }
            fillTriangles(tris, o.fill, alpha, o.blendMode);
        }
    }
    if (o.strokeWidth > 0 && o.stroke.a > 0) {
        std::vector<SDL_FPoint> tris;
        appendEdgeBands(tris, outline, t, o.strokeWidth / 2);
        fillTriangles(tris, o.stroke, alpha, o.blendMode);
    }
}

void Painter::drawAlert(const Alert& alert) {
    const double cw = stage().contentWidth(), ch = stage().contentHeight();
    const AlertLayout l = layoutAlert(alert, cw, ch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 140);
    SDL_RenderFillRect(renderer_, nullptr);
    auto box = [&](Bounds b, Color c) {
        const Point p0 = root_.apply({b.xMin, b.yMin}), p1 = root_.apply({b.xMax, b.yMax});
        const SDL_FRect r{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x),
                          static_cast<float>(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectF(renderer_, &r);
    };
    const Bounds& p = l.panel;
    box({p.xMin - 1, p.yMin - 1, p.xMax + 1, p.yMax + 1}, {0.35, 0.35, 0.35, 1});
    box(p, {0.94, 0.94, 0.94, 1});
    const Color ink{0.1, 0.1, 0.1, 1};
    const auto draw = [&](const TextOptions& o, const Bounds& within, Color color) {
        drawTextAt(o.text, o.font, o.fontSize, o.width, o.align, within, root_, color, 1, BlendMode::Normal);
    };
    draw(l.titleText, l.title, ink);
    draw(l.messageText, l.message, ink);
    for (size_t i = 0; i < l.buttons.size(); ++i) {
        box(l.buttons[i], {0.2, 0.42, 0.8, 1});
        draw(l.buttonTexts[i], l.buttons[i], {1, 1, 1, 1});
    }
}

Painter::Texture* Painter::pictureTexture(const std::string& path) {
    const auto stamp = fileStamp(path);
    if (!stamp) {
        auto it = pictures_.find(path);
        if (it != pictures_.end()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            pictures_.erase(it);
        }
        return nullptr;
    }
    Texture& t = pictures_[path];
    t.lastFrame = frame_;
    if (t.stamp == *stamp && t.stamp != 0) return t.texture ? &t : nullptr;
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = Texture{nullptr, 0, 0, *stamp, frame_};
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        print("picture: cannot decode " + path + ": " + IMG_GetError());
        return nullptr;  // remembered as undecodable until the file changes
    }
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    t.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette &&
               SDL_GetColorKey(surface, nullptr) != 0;
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    return &t;
}

Painter::Texture* Painter::textTexture(const std::string& key, const std::string& text, const std::string& font,
                                       int pixelSize, int wrapPixels, Align align) {
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Texture t{nullptr, 0, 0, 0, frame_};
    auto layout = layoutOf(text, font, pixelSize, wrapPixels);
    const int most = largestTextPicture();
    if (layout->width > most || layout->height > most) {
        // Larger than the renderer takes: the text is cut at its end to the largest picture it takes.
        const TextMeasure inPixels = [&](const TextOptions& o) {
            const auto l = layoutOf(o.text, o.font, pixelSize, wrapPixels);
            return Size{static_cast<double>(l->width), static_cast<double>(l->height)};
        };
        Size size;
        const TextOptions cut = cutToFit({text, 0, 0, 0, font, 0, align}, most, most, inPixels, size);
        layout = layoutOf(cut.text, font, pixelSize, wrapPixels);
        t.cut = true;
    }
    if (SDL_Surface* s = renderText(*layout, align)) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
        t.width = s->w;
        t.height = s->h;
        SDL_FreeSurface(s);
    }
    auto& stored = texts_[key] = t;
    return stored.texture ? &stored : nullptr;
}

int Painter::largestTextPicture() const {
    SDL_RendererInfo info;
    int most = kMaxTextPicturePixels;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) most = std::min(most, info.max_texture_width);
        if (info.max_texture_height > 0) most = std::min(most, info.max_texture_height);
    }
    return most;
}

void Painter::quad(Texture& tex, const SDL_Rect* source, const Affine& t, Bounds box, Color tint, double alpha,
                   BlendMode blend) {
    const Uint8 r = byte(tint.r), g = byte(tint.g), b = byte(tint.b), a = byte(tint.a * alpha);
    if (a == 0) return;
    // Opaque backgrounds are copied, not blended: much cheaper for the software renderer.
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && a == 255 && blend == BlendMode::Normal ? SDL_BLENDMODE_NONE
                                                                                              : sdlBlend(blend));
    const Point corners[4] = {t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}),
                              t.apply({box.xMax, box.yMax}), t.apply({box.xMin, box.yMax})};
    if (std::any_of(std::begin(corners), std::end(corners), [](Point p) { return farOff(p.x, p.y); })) {
        // Only the visible part goes to SDL, as textured triangles.
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        const SDL_Rect src = source ? *source : SDL_Rect{0, 0, tex.width, tex.height};
        const double u0 = static_cast<double>(src.x) / tex.width, v0 = static_cast<double>(src.y) / tex.height;
        const double u1 = static_cast<double>(src.x + src.w) / tex.width;
        const double v1 = static_cast<double>(src.y + src.h) / tex.height;
        const std::vector<ClipVertex> poly = {{corners[0].x, corners[0].y, u0, v0},
                                              {corners[1].x, corners[1].y, u1, v0},
                                              {corners[2].x, corners[2].y, u1, v1},
                                              {corners[3].x, corners[3].y, u0, v1}};
        std::vector<SDL_Vertex> v;
        appendFan(clipToRect(poly, currentClip()), {r, g, b, a}, v);
        if (!v.empty()) SDL_RenderGeometry(renderer_, tex.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
        return;
    }
    const double sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    const double det = t.a * t.d - t.b * t.c;
    const bool axisAligned = t.b == 0 && t.c == 0;
    const bool rotationOnly = det > 0 && std::abs(t.a * t.c + t.b * t.d) <= 1e-9 * (sx * sy + 1);
    if (axisAligned || rotationOnly) {
        SDL_SetTextureColorMod(tex.texture, r, g, b);
        SDL_SetTextureAlphaMod(tex.texture, a);
        if (axisAligned) {
            const Point p0 = t.apply({box.xMin, box.yMin}), p1 = t.apply({box.xMax, box.yMax});
            const SDL_FRect dst{static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
                                static_cast<float>(std::abs(p1.x - p0.x)), static_cast<float>(std::abs(p1.y - p0.y))};
            const int flip = (p1.x < p0.x ? SDL_FLIP_HORIZONTAL : 0) | (p1.y < p0.y ? SDL_FLIP_VERTICAL : 0);
            if (flip == 0) {
                SDL_RenderCopyF(renderer_, tex.texture, source, &dst);
            } else {
                SDL_RenderCopyExF(renderer_, tex.texture, source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
        } else {
            // Rotation about the object's own origin (its anchor point).
            const SDL_FRect dst{static_cast<float>(t.tx + box.xMin * sx), static_cast<float>(t.ty + box.yMin * sy),
                                static_cast<float>(box.width() * sx), static_cast<float>(box.height() * sy)};
            const SDL_FPoint centre{static_cast<float>(-box.xMin * sx), static_cast<float>(-box.yMin * sy)};
            const double angle = std::atan2(t.b, t.a) * 180 / kPi;
            SDL_RenderCopyExF(renderer_, tex.texture, source, &dst, angle, &centre, SDL_FLIP_NONE);
        }
        return;
    }
    // Shear or a mirrored rotation: a textured quad through the full transform.
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    const SDL_Rect src = source ? *source : SDL_Rect{0, 0, tex.width, tex.height};
    const float u0 = static_cast<float>(src.x) / tex.width, v0 = static_cast<float>(src.y) / tex.height;
    const float u1 = static_cast<float>(src.x + src.w) / tex.width, v1 = static_cast<float>(src.y + src.h) / tex.height;
    const Point p[4] = {t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}), t.apply({box.xMax, box.yMax}),
                        t.apply({box.xMin, box.yMax})};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, {r, g, b, a}, uv[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex.texture, v, 4, indices, 6);
}

void Painter::fillTriangles(const std::vector<SDL_FPoint>& points, Color color, double alpha, BlendMode blend) {
    if (points.size() < 3) return;
    const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
    if (c.a == 0) return;
    std::vector<SDL_Vertex> v;
    if (std::any_of(points.begin(), points.end(), [](SDL_FPoint p) { return farOff(p.x, p.y); })) {
        const SDL_Rect clip = currentClip();
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            std::vector<ClipVertex> tri;
            for (size_t k = i; k < i + 3; ++k) tri.push_back({points[k].x, points[k].y, 0, 0});
            appendFan(clipToRect(std::move(tri), clip), c, v);
        }
        if (v.empty()) return;
    } else {
        v.resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) v[i] = {points[i], c, {0, 0}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 && blend == BlendMode::Normal ? SDL_BLENDMODE_NONE : sdlBlend(blend));
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::pushClip(const Affine& t, Bounds box) {
    const Bounds b = safeBounds(internal::mapBounds(t, box));
    SDL_Rect r{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)), 0, 0};
    r.w = static_cast<int>(std::ceil(b.xMax)) - r.x;
    r.h = static_cast<int>(std::ceil(b.yMax)) - r.y;
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, pixelWidth_, pixelHeight_} : clips_.back();
    SDL_Rect clipped{0, 0, 0, 0};
    if (!SDL_IntersectRect(&r, &outer, &clipped)) clipped = {0, 0, 0, 0};
    clips_.push_back(clipped);
    if (clipped.w > 0 && clipped.h > 0) SDL_RenderSetClipRect(renderer_, &clipped);
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clips_.back().w > 0 && clips_.back().h > 0) {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

// ---- Offscreen rendering ----

namespace {

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Offscreen(int w, int h) {
        if (w <= 0 || h <= 0) return;
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) print(std::string("render: no offscreen renderer: ") + SDL_GetError());
    }
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    bool ok() const { return renderer != nullptr; }
};

// Writes beside the target and renames over it, so no reader sees half a file.
template <class Save>
bool saveAtomically(const std::string& fullPath, Save save) {
    const std::string temp = fullPath + Files::kPictureTempSuffix;  // swept at the next start
    if (!save(temp.c_str())) {
        print("render: cannot write " + fullPath + ": " + IMG_GetError());
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    fs::rename(temp, fullPath, ec);
    if (ec) {
        print("render: cannot write " + fullPath + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

struct SizeCacheEntry {
    std::int64_t stamp;
    std::optional<Size> size;
};

}  // namespace

bool renderStageToPng(const std::string& fullPath, int pixelWidth, int pixelHeight) {
    Offscreen off(pixelWidth, pixelHeight);
    if (!off.ok()) return false;
    {
        Painter painter(off.renderer);
        painter.drawStage(pixelWidth, pixelHeight);
        SDL_RenderFlush(off.renderer);
    }
    return saveAtomically(fullPath, [&](const char* p) { return IMG_SavePNG(off.surface, p) == 0; });
}

bool captureToJpeg(const ObjectRef& object, const std::string& fullPath, int quality, int pixelWidth,
                   int pixelHeight) {
    if (!object || object->isRemoved()) return false;
    Offscreen off(pixelWidth, pixelHeight);
    if (!off.ok()) return false;
    Viewport view;
    {
        Painter painter(off.renderer);
        painter.drawObjectAlone(*object, pixelWidth, pixelHeight);
        SDL_RenderFlush(off.renderer);
        view = painter.viewport();
    }
    const Bounds b = object->contentBounds();
    const Point p0 = view.toPixels({b.xMin, b.yMin}), p1 = view.toPixels({b.xMax, b.yMax});
    const SDL_Rect wanted{static_cast<int>(std::floor(p0.x)), static_cast<int>(std::floor(p0.y)),
                          static_cast<int>(std::ceil(p1.x) - std::floor(p0.x)),
                          static_cast<int>(std::ceil(p1.y) - std::floor(p0.y))};
    const SDL_Rect screen{0, 0, pixelWidth, pixelHeight};
    SDL_Rect part;
    if (!SDL_IntersectRect(&wanted, &screen, &part)) {
        print("capture: nothing of the object is on screen");
        return false;
    }
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!cut) return false;
    SDL_SetSurfaceBlendMode(off.surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(off.surface, &part, cut, nullptr);
    const int q = std::clamp(quality, 1, 100);
    const bool saved = saveAtomically(fullPath, [&](const char* p) { return IMG_SaveJPG(cut, p, q) == 0; });
    SDL_FreeSurface(cut);
    return saved;
}

std::optional<Size> pictureSize(const std::string& fullPath) {
    static std::map<std::string, SizeCacheEntry> cache;
    const auto stamp = fileStamp(fullPath);
    if (!stamp) return std::nullopt;
    auto it = cache.find(fullPath);
    if (it != cache.end() && it->second.stamp == *stamp) return it->second.size;
    imageReady();
    std::optional<Size> size;
    if (SDL_Surface* s = IMG_Load(fullPath.c_str())) {
        size = Size{static_cast<double>(s->w), static_cast<double>(s->h)};
        SDL_FreeSurface(s);
    }
    if (cache.size() > 4096) cache.clear();
    cache[fullPath] = {*stamp, size};
    return size;
}

double stagePixelsPerUnit() {
    if (!engineRunning()) return 1;
    const auto& c = engineConfig();
    const double scale =
        fitContent(c.pixelWidth, c.pixelHeight, stage().contentWidth(), stage().contentHeight()).scale;
    return scale > 0 ? scale : 1;
}

Size textSize(const TextOptions& options, double pixelsPerUnit) {
    const double s = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const TextPixels p = textPixels(options.fontSize, options.width, s);
    const auto layout = layoutOf(options.text, options.font, p.size, p.wrap);
    if (!layout->font) return {options.width > 0 ? options.width : 0, 0};
    return {options.width > 0 ? options.width : layout->width / s, layout->height / s};
}

std::vector<std::string> textLines(const TextOptions& options, double pixelsPerUnit) {
    const TextPixels p = textPixels(options.fontSize, options.width, pixelsPerUnit > 0 ? pixelsPerUnit : 1);
    return layoutOf(options.text, options.font, p.size, p.wrap)->lines;
}

// ---- Offscreen canvas and reading pictures back ----

struct OffscreenCanvas::Impl {
    Offscreen off;
    std::unique_ptr<Painter> painter;
    int width, height;
    Impl(int w, int h) : off(w, h), width(w), height(h) {
        if (off.ok()) painter = std::make_unique<Painter>(off.renderer);
    }
};

OffscreenCanvas::OffscreenCanvas(int pixelWidth, int pixelHeight)
    : impl_(std::make_unique<Impl>(pixelWidth, pixelHeight)) {}

OffscreenCanvas::~OffscreenCanvas() {
    impl_->painter.reset();  // its textures belong to the renderer
}

bool OffscreenCanvas::ok() const {
    return impl_->painter != nullptr;
}

void OffscreenCanvas::drawStage() {
    if (!ok()) return;
    impl_->painter->drawStage(impl_->width, impl_->height);
    SDL_RenderFlush(impl_->off.renderer);
    impl_->painter->endFrame();
}

Rgba OffscreenCanvas::pixel(int x, int y) const {
    SDL_Surface* s = impl_->off.surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    Uint32 value;
    std::memcpy(&value, row + x * 4, 4);
    Rgba c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenCanvas::savePng(const std::string& fullPath) const {
    if (!ok()) return false;
    return saveAtomically(fullPath, [&](const char* p) { return IMG_SavePNG(impl_->off.surface, p) == 0; });
}

std::optional<PixelImage> readPicture(const std::string& fullPath) {
    imageReady();
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    PixelImage image;
    image.width = s->w;
    image.height = s->h;
    image.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * s->w],
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return image;
}

}  // namespace engine::sdl
