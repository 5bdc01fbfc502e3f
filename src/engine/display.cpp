// The display tree: geometry, removal, listeners, sprites, video, and the factories for every kind.
#include "engine/display.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/backend.hpp"
#include "engine/dispatch.hpp"
#include "engine/internal.hpp"
#include "engine/line_breaks.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

namespace internal {

Affine Affine::then(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine localTransform(const DisplayObject& o) {
    if (o.rotation == 0) return {o.xScale, 0, 0, o.yScale, o.x, o.y};
    const double r = o.rotation * std::numbers::pi / 180;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * o.xScale, sn * o.xScale, -sn * o.yScale, cs * o.yScale, o.x, o.y};
}

Affine contentTransform(const DisplayObject& o) {
    Affine m = localTransform(o);
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) m = localTransform(*p).then(m);
    return m;
}

Bounds mapBounds(const Affine& m, const Bounds& box) {
    const Point corners[4] = {m.apply({box.xMin, box.yMin}), m.apply({box.xMax, box.yMin}),
                              m.apply({box.xMin, box.yMax}), m.apply({box.xMax, box.yMax})};
    Bounds out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        out.xMin = std::min(out.xMin, p.x);
        out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x);
        out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

}  // namespace internal

using internal::Affine;

namespace {

ListenerWatch& listenerWatch() {
    static ListenerWatch watch;
    return watch;
}

// Calls the tap (or the touch) listeners in order until one takes the event. Listeners may add or
// remove listeners (or remove the object) while they run: each one is looked up again by id and
// called through a copy.

template <class Listeners, class Callback, class Event>
bool callListeners(Listeners& listeners, const bool& removed, bool taps,
                   Callback Listeners::value_type::*callback, const Event& e) {
    std::vector<ListenerId> ids;
    for (const auto& l : listeners) {
        if (l.tap == taps) ids.push_back(l.id);
    }
    for (ListenerId id : ids) {
        if (removed) return false;
        auto it =
            std::find_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.id == id; });
        if (it == listeners.end()) continue;
        Callback fn = (*it).*callback;
        if (listenerWatch() && !it->name.empty()) listenerWatch()(std::string(it->name));
        if (fn(e)) return true;
    }
    return false;
}

}  // namespace

namespace {
ListenerId nextListenerId = 1;

bool placeholderArt() { return engineRunning() && engineConfig().placeholderArt; }

// The natural size of a picture, or nullopt when it is missing (or there is no backend to ask).
std::optional<Size> pictureSize(const std::string& file, Dir dir) {
    auto path = files().path(dir, file);
    Backend* b = internal::backendOrNull();
    if (!path || !b) return std::nullopt;
    return b->imageSize(path->string());
}

void reportMissing(const std::string& file) { print("WARNING: image not found: " + file); }

// Without a backend text is measured roughly: glyphs of 0.6 em, lines of 1.25 em.
Size estimateText(const TextOptions& o) {
    std::vector<double> lineWidths{0};
    for (size_t i = 0; i < o.text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(o.text[i]);
        if (ch == '\n') {
            lineWidths.push_back(0);
        } else if ((ch & 0xC0) != 0x80) {
            lineWidths.back() += 0.6 * o.fontSize;
        }
    }
    double lines = 0, widest = 0;
    for (double w : lineWidths) {
        lines += o.width > 0 ? std::max(1.0, std::ceil(w / o.width)) : 1;
        widest = std::max(widest, w);
    }
    return {o.width > 0 ? o.width : widest, lines * o.fontSize * 1.25};
}

Size measure(const TextOptions& o) {
    if (Backend* b = internal::backendOrNull()) return b->measureText(o);
    return estimateText(o);
}

template <class T>
Ref<T> adopt(const GroupRef& parent, Ref<T> object) {
    (parent ? parent : stage().root())->insert(object);
    return object;
}

// A new object of kind T at (x, y) with that size, in parent.
template <class T>
Ref<T> newPlaced(const GroupRef& parent, double x, double y, double width, double height) {
    auto object = std::make_shared<T>();
    object->x = x;
    object->y = y;
    object->width = width;
    object->height = height;
    return adopt(parent, object);
}
}  // namespace

// ---- DisplayObject ---------------------------------------------------------------------------------

namespace {
std::size_t liveObjects = 0;
}

DisplayObject::DisplayObject() { ++liveObjects; }

DisplayObject::~DisplayObject() { --liveObjects; }

std::size_t DisplayObject::liveCount() { return liveObjects; }

void DisplayObject::removeSelf() {
    if (removed_) return;
    auto self = weak_from_this().lock();  // keeps this alive while its last owners let go
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    removed_ = true;
    parent_ = nullptr;
    scope_.end();
    scheduler().cancelTweensOf(this);
    stage().dropFocus(this);
    // Moved out first: destroying a listener or a field may run code that looks at this object.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    auto gone = std::move(fields);
    fields.clear();
}

void DisplayObject::toFront() {
    if (removed_ || !parent_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const ObjectRef& c) { return c.get() == this; });
    if (it != kids.end()) std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack() {
    if (removed_ || !parent_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const ObjectRef& c) { return c.get() == this; });
    if (it != kids.end()) std::rotate(kids.begin(), it, it + 1);
}

Bounds DisplayObject::localBox() const {
    return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

Bounds DisplayObject::contentBounds() const {
    return internal::mapBounds(internal::contentTransform(*this), localBox());
}

Point DisplayObject::localToContent(Point p) const { return internal::contentTransform(*this).apply(p); }

Point DisplayObject::contentToLocal(Point p) const {
    auto inv = internal::contentTransform(*this).inverse();
    return inv ? inv->apply(p)
               : Point{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
}

bool DisplayObject::containsLocal(Point p) const { return localBox().contains(p); }

bool DisplayObject::hits(Point content) const {
    if (removed_) return false;
    for (const Group* g = parent_; g; g = g->parent()) {
        if (g->kind() == Kind::Container && !static_cast<const Container*>(g)->clips(content)) return false;
    }
    auto inv = internal::contentTransform(*this).inverse();
    return inv && containsLocal(inv->apply(content));
}

ListenerId DisplayObject::onTap(TapListener listener, std::string name) {
    if (removed_ || !listener) return 0;
    listeners_.push_back({nextListenerId, true, std::move(listener), {}, std::move(name)});
    return nextListenerId++;
}

ListenerId DisplayObject::onTouch(TouchListener listener, std::string name) {
    if (removed_ || !listener) return 0;
    listeners_.push_back({nextListenerId, false, {}, std::move(listener), std::move(name)});
    return nextListenerId++;
}

void DisplayObject::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeAllListeners() {
    auto gone = std::move(listeners_);
    listeners_.clear();
}

bool DisplayObject::hasTapListener() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.tap; });
}

bool DisplayObject::hasTouchListener() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.tap; });
}

std::vector<std::string> DisplayObject::listenerNames() const {
    std::vector<std::string> names;
    for (const Listener& l : listeners_) {
        if (!l.name.empty()) names.push_back(l.name);
    }
    return names;
}

ListenerWatch watchListenerCalls(ListenerWatch watch) {
    std::swap(listenerWatch(), watch);
    return watch;
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
    auto self = weak_from_this().lock();
    return callListeners(listeners_, removed_, true, &Listener::onTap, e);
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
    auto self = weak_from_this().lock();
    return callListeners(listeners_, removed_, false, &Listener::onTouch, e);
}

bool DisplayObject::isShown() const {
    const DisplayObject* o = this;
    for (; o; o = o->parent()) {
        if (o->removed_ || !o->isVisible || o->alpha <= 0) return false;
        if (!o->parent()) break;
    }
    return o == stage().root().get();
}

bool DisplayObject::canTakeEvents() const {
    if (removed_) return false;
    if (!isHitTestable && (!isVisible || alpha <= 0)) return false;
    const DisplayObject* o = this;
    for (const Group* g = parent_; g; g = g->parent()) {
        if (!g->isHitTestable && (!g->isVisible || g->alpha <= 0)) return false;
        o = g;
    }
    return o == stage().root().get();
}

// ---- Group and Container ---------------------------------------------------------------------------

void Group::insert(const ObjectRef& child) { insert(children_.size(), child); }

void Group::insert(size_t index, const ObjectRef& child) {
    if (isRemoved() || !child || child->isRemoved() || child.get() == this) return;
    for (const DisplayObject* g = this; g; g = g->parent()) {
        if (g == child.get()) return;  // a group cannot go inside itself
    }
    ObjectRef keep = child;
    if (Group* old = child->parent_) old->detach(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
}

void Group::remove(const ObjectRef& child) {
    if (child && child->parent() == this) child->removeSelf();
}

int Group::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const ObjectRef& c) { return c.get() == child; });
    if (it == children_.end()) return;
    ObjectRef keep = *it;  // the caller may hold the only other reference
    children_.erase(it);
    keep->parent_ = nullptr;
}

void Group::markRemoved() {
    auto kids = std::move(children_);
    children_.clear();
    for (auto& kid : kids) {
        kid->parent_ = nullptr;
        kid->markRemoved();
    }
    DisplayObject::markRemoved();
}

Bounds Group::localBox() const {
    bool any = false;
    Bounds out;
    for (const auto& kid : children_) {
        if (kid->kind() == Kind::Group && static_cast<const Group&>(*kid).numChildren() == 0) continue;
        Bounds b = internal::mapBounds(internal::localTransform(*kid), kid->localBox());
        if (!any) {
            out = b;
            any = true;
        } else {
            out = {std::min(out.xMin, b.xMin), std::min(out.yMin, b.yMin), std::max(out.xMax, b.xMax),
                   std::max(out.yMax, b.yMax)};
        }
    }
    return out;
}

Bounds Container::clipBox() const { return DisplayObject::localBox(); }

Bounds Container::localBox() const { return clipBox(); }

bool Container::clips(Point content) const {
    auto inv = internal::contentTransform(*this).inverse();
    return inv && clipBox().contains(inv->apply(content));
}

// ---- Shapes ----------------------------------------------------------------------------------------

bool Circle::containsLocal(Point p) const {
    const double cx = (0.5 - anchorX) * width, cy = (0.5 - anchorY) * height;
    const double dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

bool Polygon::containsLocal(Point p) const {
    bool inside = false;
    const size_t n = vertices.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = vertices[i];
        const Point& b = vertices[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// ---- Text ------------------------------------------------------------------------------------------

namespace {
bool fitsIn(const Size& s, double maxWidth, double maxHeight) {
    return s.width <= maxWidth + 1e-9 && s.height <= maxHeight + 1e-9;
}
}  // namespace

TextOptions fitText(TextOptions o, double maxWidth, double maxHeight, const TextMeasure& measure,
                    Size& size) {
    if (o.width > 0 && o.width > maxWidth) o.width = std::max(1.0, maxWidth);
    size = measure(o);
    if (fitsIn(size, maxWidth, maxHeight)) return o;
    // The largest size that fits, to a few per cent: a smaller font never needs more room.
    double fitting = o.fontSize * kSmallestFit, tooLarge = o.fontSize;
    TextOptions trial = o;
    trial.fontSize = fitting;
    Size best = measure(trial);
    if (!fitsIn(best, maxWidth, maxHeight)) return cutToFit(trial, maxWidth, maxHeight, measure, size);
    for (int step = 0; step < 7; ++step) {
        trial.fontSize = (fitting + tooLarge) / 2;
        const Size s = measure(trial);
        if (fitsIn(s, maxWidth, maxHeight)) {
            fitting = trial.fontSize;
            best = s;
        } else {
            tooLarge = trial.fontSize;
        }
    }
    o.fontSize = fitting;
    size = best;
    return o;
}

TextOptions cutToFit(TextOptions o, double maxWidth, double maxHeight, const TextMeasure& measure,
                     Size& size) {
    const std::string text = o.text;
    const std::vector<std::size_t> starts = characterStarts(text);
    // The first `characters` characters and "…" after the last word.
    const auto cut = [&](std::size_t characters) {
        std::size_t end = characters < starts.size() ? starts[characters] : text.size();
        while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
        return text.substr(0, end) + "\u2026";
    };
    // The longest start that fits, by halves: a longer start never takes less room, and the whole text
    // does not fit.
    std::size_t fitting = 0, tooLong = starts.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        o.text = cut(middle);
        (fitsIn(measure(o), maxWidth, maxHeight) ? fitting : tooLong) = middle;
    }
    o.text = cut(fitting);
    size = measure(o);
    return o;
}

std::vector<std::string> drawnLines(const TextOptions& options) {
    if (Backend* b = internal::backendOrNull()) return b->textLines(options);
    std::vector<std::string> lines{""};  // without a backend: broken at its line breaks only
    for (char c : options.text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

void Text::setText(const std::string& text) {
    if (isRemoved()) return;
    requested_.text = text;
    fit();
}

void Text::keepWithin(const Bounds& room, bool onStage) {
    if (isRemoved()) return;
    room_ = room;
    onStage_ = onStage;
    fit();
}

namespace {
// How wide (or tall) a box anchored at `at` with anchor share `anchor` may be and stay within
// [low, high]; an edge the anchor holds fixed (share 0 or 1) does not limit it.
double roomAround(double at, double anchor, double low, double high) {
    double room = std::numeric_limits<double>::infinity();
    if (anchor > 0) room = std::min(room, (at - low) / anchor);
    if (anchor < 1) room = std::min(room, (high - at) / (1 - anchor));
    return std::max(0.0, room);
}
}  // namespace

void Text::fit() {
    Size s;
    if (!room_) {
        options_ = requested_;
        s = measure(options_);
    } else {
        Bounds room = *room_;
        if (onStage_) {
            const std::optional<Affine> toParent =
                parent() ? internal::contentTransform(*parent()).inverse() : std::optional<Affine>(Affine{});
            if (toParent) room = room.within(internal::mapBounds(*toParent, stage().area()));
        }
        const double mx = kFitMarginX * requested_.fontSize, my = kFitMarginY * requested_.fontSize;
        const double sx = std::abs(xScale) > 0 ? std::abs(xScale) : 1,
                     sy = std::abs(yScale) > 0 ? std::abs(yScale) : 1;
        const double maxWidth = roomAround(x, anchorX, room.xMin + mx, room.xMax - mx) / sx;
        const double maxHeight = roomAround(y, anchorY, room.yMin + my, room.yMax - my) / sy;
        options_ = fitText(requested_, maxWidth, maxHeight, measure, s);
    }
    width = s.width;
    height = s.height;
}

// ---- Sprite ----------------------------------------------------------------------------------------

const SpriteSequence* Sprite::current() const {
    for (const auto& s : sequences) {
        if (s.name == sequence_) return &s;
    }
    return sequences.empty() ? nullptr : &sequences.front();
}

int Sprite::frameCount() const {
    const SpriteSequence* s = current();
    if (!s) return 1;
    return std::max(1, s->frames.empty() ? s->count : static_cast<int>(s->frames.size()));
}

double Sprite::elapsed() const { return elapsedAtStart_ + (playing_ ? scheduler().now() - startedAt_ : 0); }

int Sprite::frame() const {
    const SpriteSequence* s = current();
    const int n = frameCount();
    if (!s || s->time <= 0) return 1;
    const double e = elapsed();
    if (s->loopCount > 0 && e >= s->time * s->loopCount) return n;
    const double perFrame = s->time / n;
    // A hair of slack so that a frame boundary reached by summed frame times counts as reached.
    const long long step = static_cast<long long>(std::floor(e / perFrame + 1e-9));
    return static_cast<int>(step % n) + 1;
}

int Sprite::sheetFrame() const {
    const SpriteSequence* s = current();
    const int f = frame();
    if (!s) return f;
    return s->frames.empty() ? s->start + f - 1 : s->frames[static_cast<size_t>(f - 1)];
}

bool Sprite::isPlaying() const { return playing_ && !isRemoved(); }

void Sprite::emit(SpriteEvent::Phase phase) {
    Dispatch dispatch;
    auto listeners = spriteListeners_;
    for (auto& [id, fn] : listeners) {
        if (isRemoved()) return;
        fn(SpriteEvent{phase, this});
    }
}

void Sprite::armEnd() {
    scheduler().cancel(endTimer_);
    endTimer_ = 0;
    const SpriteSequence* s = current();
    if (!playing_ || !s || s->loopCount <= 0) return;
    const double left = std::max(0.0, s->time * s->loopCount - elapsedAtStart_);
    endTimer_ = scheduler().after(scope(), left, [this] {
        const SpriteSequence* seq = current();
        elapsedAtStart_ = seq ? seq->time * seq->loopCount : 0;
        playing_ = false;
        endTimer_ = 0;
        emit(SpriteEvent::Phase::Ended);
    });
}

void Sprite::play() {
    if (isRemoved() || playing_) return;
    const SpriteSequence* s = current();
    // A finished finite sequence plays again from its start.
    if (s && s->loopCount > 0 && elapsedAtStart_ >= s->time * s->loopCount) elapsedAtStart_ = 0;
    playing_ = true;
    startedAt_ = scheduler().now();
    armEnd();
    emit(SpriteEvent::Phase::Began);
}

void Sprite::pause() {
    if (!playing_) return;
    elapsedAtStart_ = elapsed();
    playing_ = false;
    armEnd();
}

void Sprite::setSequence(const std::string& name) {
    if (isRemoved()) return;
    sequence_ = name;
    playing_ = false;
    elapsedAtStart_ = 0;
    armEnd();
}

void Sprite::setFrame(int frameIndex) {
    if (isRemoved()) return;
    const SpriteSequence* s = current();
    const int n = frameCount();
    frameIndex = std::clamp(frameIndex, 1, n);
    elapsedAtStart_ = s ? (frameIndex - 1) * (s->time / n) : 0;
    startedAt_ = scheduler().now();
    armEnd();
}

ListenerId Sprite::onSprite(std::function<void(const SpriteEvent&)> listener) {
    if (isRemoved() || !listener) return 0;
    spriteListeners_.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void Sprite::markRemoved() {
    // The end timer goes with the sprite's scope.
    playing_ = false;
    auto gone = std::move(spriteListeners_);
    spriteListeners_.clear();
    DisplayObject::markRemoved();
}

// ---- Video -----------------------------------------------------------------------------------------

void Video::load(const std::string& file, Dir dir) {
    if (isRemoved()) return;
    file_ = file;
    dir_ = dir;
}

void Video::play() {
    if (isRemoved() || playing_) return;
    playing_ = true;
    auto path = files().path(dir_, file_);
    Backend* b = internal::backendOrNull();
    if (path && b && !file_.empty()) {
        if (files().kind(dir_, file_) != Files::Kind::File) {
            missingAssets().note(AssetKind::Film, file_, files().root(dir_), "Video: cannot open " + file_ + ": no such file");
        }
        started_ = true;
        b->videoStart(*this, path->string());
        return;
    }
    // No way to play it: the error arrives like a backend's would, after the current callback.
    scheduler().after(scope(), 0, [this] { deliver({VideoEvent::Phase::Error, 1, "cannot open " + file_}); });
}

void Video::pause() {
    if (isRemoved() || !playing_) return;
    playing_ = false;
    if (Backend* b = internal::backendOrNull(); b && started_) b->videoPause(*this);
}

void Video::seek(double) {
    // Films are only ever played from their start; the backends have nothing to seek.
}

void Video::onVideo(std::function<void(const VideoEvent&)> listener) {
    if (isRemoved() || !listener) return;
    videoListeners_.push_back(std::move(listener));
}

void Video::deliver(const VideoEvent& e) {
    if (isRemoved()) return;
    if (e.phase != VideoEvent::Phase::Ready) playing_ = false;
    auto self = weak_from_this().lock();
    Dispatch dispatch;
    auto listeners = videoListeners_;
    for (auto& fn : listeners) {
        if (isRemoved()) return;
        fn(e);
    }
}

void Video::markRemoved() {
    if (Backend* b = internal::backendOrNull(); b && started_) b->videoStop(*this);
    started_ = false;
    playing_ = false;
    auto gone = std::move(videoListeners_);
    videoListeners_.clear();
    DisplayObject::markRemoved();
}

// ---- Image sheets ----------------------------------------------------------------------------------

namespace {
// A sheet of the picture without frames, or nullptr (reported) when the picture is missing and no
// placeholder art stands in; `size` is the picture's size, nullopt for a placeholder.
SheetRef newFramelessSheet(const std::string& file, Dir dir, std::optional<Size>& size) {
    size = pictureSize(file, dir);
    if (!size && !placeholderArt()) {
        reportMissing(file);
        return nullptr;
    }
    auto sheet = std::make_shared<ImageSheet>();
    sheet->file = file;
    sheet->dir = dir;
    sheet->placeholder = !size;
    return sheet;
}
}  // namespace

SheetRef newImageSheet(const std::string& file, double frameWidth, double frameHeight, int count, Dir dir) {
    std::optional<Size> size;
    auto sheet = newFramelessSheet(file, dir, size);
    if (!sheet) return nullptr;
    if (frameWidth <= 0 || frameHeight <= 0) return sheet;
    // A missing sheet is laid out as one row so that every frame has its box.
    const int cols = size ? std::max(1, static_cast<int>(size->width / frameWidth)) : std::max(1, count);
    const int rows = size ? std::max(1, static_cast<int>(size->height / frameHeight)) : 1;
    if (count <= 0) count = cols * rows;
    sheet->sheetSize = size ? *size : Size{frameWidth * cols, frameHeight};
    for (int i = 0; i < count; ++i) {
        sheet->frames.push_back({(i % cols) * frameWidth, (i / cols) * frameHeight, frameWidth, frameHeight});
    }
    return sheet;
}

SheetRef newImageSheet(const std::string& file, std::vector<ImageSheet::Frame> frames, Dir dir) {
    std::optional<Size> size;
    auto sheet = newFramelessSheet(file, dir, size);
    if (!sheet) return nullptr;
    sheet->frames = std::move(frames);
    if (size) {
        sheet->sheetSize = *size;
    } else {
        for (const auto& f : sheet->frames) {
            sheet->sheetSize.width = std::max(sheet->sheetSize.width, f.x + f.width);
            sheet->sheetSize.height = std::max(sheet->sheetSize.height, f.y + f.height);
        }
    }
    return sheet;
}

// ---- Factories -------------------------------------------------------------------------------------

GroupRef newGroup(const GroupRef& parent) { return adopt(parent, std::make_shared<Group>()); }

Ref<Container> newContainer(const GroupRef& parent, double width, double height) {
    auto c = std::make_shared<Container>();
    c->width = width;
    c->height = height;
    return adopt(parent, c);
}

namespace {
constexpr double kPlaceholderSide = 100;  // a missing picture of unknown size

Ref<Image> makeImage(const GroupRef& parent, const std::string& file, Dir dir, std::optional<Size> box) {
    auto size = pictureSize(file, dir);
    if (!size && !placeholderArt()) {
        reportMissing(file);
        return nullptr;
    }
    auto img = std::make_shared<Image>();
    img->file = file;
    img->dir = dir;
    img->placeholder = !size;
    img->naturalSize = size ? *size : Size{kPlaceholderSide, kPlaceholderSide};
    const Size shown = box ? *box : img->naturalSize;
    img->width = shown.width;
    img->height = shown.height;
    return adopt(parent, img);
}
}  // namespace

Ref<Image> newImage(const GroupRef& parent, const std::string& file, Dir dir) {
    return makeImage(parent, file, dir, std::nullopt);
}

Ref<Image> newImageRect(const GroupRef& parent, const std::string& file, double width, double height,
                        Dir dir) {
    return makeImage(parent, file, dir, Size{width, height});
}

Ref<Image> newImageFromSheet(const GroupRef& parent, const SheetRef& sheet, int frame, double width,
                             double height) {
    if (!sheet || frame < 1 || frame > static_cast<int>(sheet->frames.size())) {
        print("WARNING: no frame " + std::to_string(frame) + " in image sheet " +
              (sheet ? sheet->file : "(none)"));
        return nullptr;
    }
    const auto& f = sheet->frames[static_cast<size_t>(frame - 1)];
    auto img = std::make_shared<Image>();
    img->file = sheet->file;
    img->dir = sheet->dir;
    img->sheet = sheet;
    img->frame = frame;
    img->placeholder = sheet->placeholder;
    img->naturalSize = {f.width, f.height};
    img->width = width > 0 ? width : f.width;
    img->height = height > 0 ? height : f.height;
    return adopt(parent, img);
}

Ref<Sprite> newSprite(const GroupRef& parent, const SheetRef& sheet, std::vector<SpriteSequence> sequences) {
    if (!sheet) return nullptr;
    auto sp = std::make_shared<Sprite>();
    sp->sheet = sheet;
    if (sequences.empty()) {
        sequences.push_back({"default", 1, std::max(1, static_cast<int>(sheet->frames.size())), {}, 1000, 0});
    }
    sp->sequences = std::move(sequences);
    sp->setSequence(sp->sequences.front().name);
    const int first = sp->sheetFrame();
    if (first >= 1 && first <= static_cast<int>(sheet->frames.size())) {
        sp->width = sheet->frames[static_cast<size_t>(first - 1)].width;
        sp->height = sheet->frames[static_cast<size_t>(first - 1)].height;
    }
    return adopt(parent, sp);
}

Ref<Rect> newRect(const GroupRef& parent, double x, double y, double width, double height) {
    return newPlaced<Rect>(parent, x, y, width, height);
}

Ref<Circle> newCircle(const GroupRef& parent, double x, double y, double radius) {
    auto c = std::make_shared<Circle>();
    c->x = x;
    c->y = y;
    c->radius = radius;
    c->width = c->height = 2 * radius;
    return adopt(parent, c);
}

Ref<Polygon> newPolygon(const GroupRef& parent, double x, double y, std::vector<Point> vertices) {
    auto p = std::make_shared<Polygon>();
    p->x = x;
    p->y = y;
    if (!vertices.empty()) {
        double x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
        for (const Point& v : vertices) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        p->width = x1 - x0;
        p->height = y1 - y0;
        for (Point& v : vertices) v = {v.x - x0 - p->anchorX * p->width, v.y - y0 - p->anchorY * p->height};
    }
    p->vertices = std::move(vertices);
    return adopt(parent, p);
}

Ref<Text> newText(const GroupRef& parent, const TextOptions& options) {
    auto t = std::make_shared<Text>();
    t->requested_ = options;
    t->options_ = options;
    t->x = options.x;
    t->y = options.y;
    const Size s = measure(options);
    t->width = s.width;
    t->height = s.height;
    return adopt(parent, t);
}

Ref<Video> newVideo(const GroupRef& parent, double x, double y, double width, double height) {
    return newPlaced<Video>(parent, x, y, width, height);
}

bool captureToFile(const ObjectRef& object, const std::string& file, Dir dir, int quality) {
    auto path = files().path(dir, file);
    Backend* b = internal::backendOrNull();
    if (!object || object->isRemoved() || !path || !b) return false;
    return b->capture(object, path->string(), quality);
}

}  // namespace engine
