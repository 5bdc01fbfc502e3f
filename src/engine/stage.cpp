// The stage: the root of the tree, hit lists, touch and tap dispatch, touch focus and multitouch.
#include <cmath>

#include "engine/display.hpp"
#include "engine/dispatch.hpp"
#include "engine/internal.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

using internal::Affine;

namespace {
bool blocks(const DisplayObject& o) { return !o.isHitTestable && (!o.isVisible || o.alpha <= 0); }

// Appends the objects under `p` that listen for anything, topmost first; a group comes after the
// children it was hit through. Returns whether anything visible (or hit-testable) lies under p.
bool collectHits(const ObjectRef& o, const Affine& parent, Point p, std::vector<ObjectRef>& out) {
    if (o->isRemoved() || blocks(*o)) return false;
    const Affine m = parent.then(internal::localTransform(*o));
    const Kind kind = o->kind();
    if (kind == Kind::Group || kind == Kind::Container) {
        if (kind == Kind::Container) {
            auto inv = m.inverse();
            if (!inv || !static_cast<const Container&>(*o).clipBox().contains(inv->apply(p))) return false;
        }
        const auto& kids = static_cast<const Group&>(*o).children();
        bool any = false;
        for (size_t i = kids.size(); i-- > 0;) {
            // Copied: the list itself is only read here, but keep the child alive while we look.
            if (collectHits(kids[i], m, p, out)) any = true;
        }
        if (any && o->hasListeners()) out.push_back(o);
        return any;
    }
    auto inv = m.inverse();
    if (!inv || !o->containsLocal(inv->apply(p))) return false;
    if (o->hasListeners()) out.push_back(o);
    return true;
}

void collectHandlers(const ObjectRef& o, const std::string& name, std::vector<ObjectRef>& out) {
    if (o->isRemoved() || blocks(*o)) return;
    if (auto* g = dynamic_cast<const Group*>(o.get())) {
        const auto& kids = g->children();
        for (size_t i = kids.size(); i-- > 0;) collectHandlers(kids[i], name, out);
    }
    for (const std::string& n : o->listenerNames()) {
        if (n == name) {
            out.push_back(o);
            break;
        }
    }
}
}  // namespace

Stage::Stage() : root_(std::make_shared<Group>()) {}

void Stage::setContentSize(double width, double height) {
    contentWidth_ = width;
    contentHeight_ = height;
}

void Stage::reset(double width, double height) {
    auto old = std::move(root_);
    root_ = std::make_shared<Group>();
    fingers_.clear();
    multitouch_ = false;
    setContentSize(width, height);
    if (old) old->removeSelf();
}

std::vector<ObjectRef> Stage::hitList(Point content) const {
    std::vector<ObjectRef> out;
    collectHits(root_, Affine{}, content, out);
    return out;
}

std::vector<ObjectRef> Stage::findByHandler(const std::string& name) const {
    std::vector<ObjectRef> out;
    collectHandlers(root_, name, out);
    return out;
}

void Stage::setFocus(const ObjectRef& object, int id) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;  // only a finger that is down can be focused
    it->second.focus = object && !object->isRemoved() ? object : nullptr;
}

ObjectRef Stage::focus(int id) const {
    auto it = fingers_.find(id);
    return it == fingers_.end() ? nullptr : it->second.focus;
}

void Stage::dropFocus(const DisplayObject* object) {
    for (auto& [id, finger] : fingers_) {
        if (finger.focus.get() == object) finger.focus = nullptr;
    }
}

void Stage::setMultitouch(bool on) { multitouch_ = on; }

void Stage::tap(double x, double y) {
    Dispatch dispatch(Dispatch::By::Player);
    TapEvent e{x, y, 1, nullptr};
    for (const ObjectRef& o : hitList({x, y})) {
        if (o->isRemoved() || !o->hasTapListener()) continue;
        e.target = o.get();
        if (o->dispatchTap(e)) return;
    }
}

void Stage::touch(int id, Phase phase, double x, double y) {
    // The tap a touch's end makes joins it. A finger down, lifted or cancelled is the player's action;
    // each frame of its move between is not (a drag's drop is its end).
    Dispatch dispatch(phase == Phase::Moved ? Dispatch::By::Engine : Dispatch::By::Player);
    if (alerts().isOpen()) {
        // The stage hears nothing, but a finger lifted meanwhile must not stay down for ever.
        if (phase == Phase::Ended || phase == Phase::Cancelled) fingers_.erase(id);
        return;
    }
    auto it = fingers_.find(id);
    if (phase == Phase::Began) {
        // With multitouch off only the first finger down counts.
        if (it == fingers_.end() && !multitouch_ && !fingers_.empty()) return;
        fingers_[id] = Finger{nullptr, x, y, scheduler().now(), false};
    } else if (it == fingers_.end()) {
        return;
    }
    Finger& finger = fingers_[id];
    if (std::hypot(x - finger.xStart, y - finger.yStart) > kTapMaxMove) finger.moved = true;
    const TouchEvent base{phase, x, y, finger.xStart, finger.yStart, id, nullptr};
    const bool quick = !finger.moved && scheduler().now() - finger.downAt <= kTapMaxMs;
    const ObjectRef focused = finger.focus;

    if (focused && !focused->isRemoved()) {
        TouchEvent e = base;
        e.target = focused.get();
        focused->dispatchTouch(e);
    } else {
        for (const ObjectRef& o : hitList({x, y})) {
            if (o->isRemoved() || !o->hasTouchListener()) continue;
            TouchEvent e = base;
            e.target = o.get();
            if (o->dispatchTouch(e)) break;
        }
    }

    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        fingers_.erase(id);
        if (phase == Phase::Ended && quick) tap(x, y);
    }
}

Stage& stage() {
    // Never destroyed: objects may outlive the other globals at exit.
    static auto* s = new Stage();
    return *s;
}

}  // namespace engine
