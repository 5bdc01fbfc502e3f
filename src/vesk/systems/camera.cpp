// The camera system.
#include "vesk/systems/camera.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/timer.hpp"
#include "vesk/systems/transition.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {
namespace {

// Shows a world through a container of layers. Each frame update() first follows the target, then
// shifts the layers against the camera's position, scaled by their parallax, then reports an
// arrival and sorts objects by z. Layers are kept front to back, number 1 being layers_[0]. Fades
// and flashes run through the optional transition and timer systems under fixed handle names, so
// that a new one replaces one still running. clear() drops the view and reset() makes a new one,
// so view_ may be null.
constexpr double kBlurSize = 20;
constexpr double kBlurSigma = 140;

Transition* transitions() {
    auto* t = optionalSystem<Transition>("transition");
    if (!t) engine::print("WARNING: the camera's fades need the transition system");
    return t;
}

// The alpha a tween moves to, when it names one.
std::optional<double> alphaOf(const engine::Tween& tween) {
    for (const auto& [prop, value] : tween.to) {
        if (prop == engine::Prop::Alpha) return value;
    }
    return std::nullopt;
}

void setAlphaTo(engine::Tween& tween, double alpha) {
    for (auto& [prop, value] : tween.to) {
        if (prop == engine::Prop::Alpha) {
            value = alpha;
            return;
        }
    }
    // Reached only when the tween names no alpha, so it never ends up with two.
    tween.to.emplace_back(engine::Prop::Alpha, alpha);
}

// A null or removed object counts as lost; a plain point never does.
bool lostPosition(const Camera::Target& target) {
    const auto* object = std::get_if<engine::ObjectRef>(&target);
    return object && (!*object || (*object)->isRemoved());
}

// Needs a target that has passed lostPosition, because the object is read without a check.
engine::Point positionOf(const Camera::Target& target) {
    if (const auto* object = std::get_if<engine::ObjectRef>(&target)) {
        return {(*object)->x, (*object)->y};
    }
    return std::get<engine::Point>(target);
}

}  // namespace

Camera::Camera() : System("camera") {
    reset();
}

Camera::~Camera() {
    clear();
}

void Camera::postInit() {
    id_ = Utils::generateUUID();
    shaker_ = std::make_unique<Shaker>();
    // The shaker gets a point of its own to jitter, so it moves neither the stage nor position_.
    shakerStage_ = std::make_shared<engine::Point>(position_);
    shaker_->setStage(shakerStage_);
}

void Camera::createLayer(const LayerOptions& options) {
    // Without an index the layer goes behind the others: with two layers present it becomes number
    // 3.
    Layer layer{engine::newGroup(view_), options, options.index.value_or(static_cast<int>(layers_.size()) + 1)};
    layer.group->xScale = layer.group->yScale = options.scaleFactor;
    layer.group->alpha = options.fadeFactor;
    const auto position = static_cast<std::size_t>(std::max(layer.index, 1) - 1);
    if (position < layers_.size()) {
        // Keeps each later layer's number in step with its place: inserting at 2 among three
        // layers turns the old 2 and 3 into 3 and 4.
        for (std::size_t i = position; i < layers_.size(); ++i) {
            ++layers_[i].index;
        }
        layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(position), std::move(layer));
    } else {
        layers_.push_back(std::move(layer));  // past the end: appended, keeping the index it was given
    }
    // The new group was just added on top of the view, so the drawing order has to be rebuilt.
    sortLayers();
}

void Camera::translate(std::optional<double> dx, std::optional<double> dy) {
    const double x = dx.value_or(0);
    position_.x += x;
    // A missing dy repeats dx: translate(5) moves both axes by 5, while a missing dx with dy 3
    // moves only y.
    position_.y += dy.value_or(x);
}

void Camera::insert(const engine::ObjectRef& object, const std::optional<LayerArg>& layer) {
    if (!object) return;
    std::size_t position = 1;
    if (layer) {
        if (const auto* number = std::get_if<int>(&*layer)) {
            position = static_cast<std::size_t>(std::max(*number, 0));
        } else {
            const auto& name = std::get<std::string>(*layer);
            const auto it = std::find_if(layers_.begin(), layers_.end(),
                                         [&](const Layer& l) { return l.options.name == name; });
            // Zero stands for an unknown name, which then fails the same range test as a bad
            // number.
            position = it == layers_.end() ? 0 : static_cast<std::size_t>(it - layers_.begin()) + 1;
        }
    }
    if (position < 1 || position > layers_.size()) {
        if (!layers_.empty()) return;  // no such layer among others: nothing is inserted
        // A camera without layers gets a default one, whichever layer was asked for.
        createLayer();
        position = 1;
    }
    const Layer& target = layers_[position - 1];
    target.group->insert(object);
    if (target.options.blurFactor != 0) {
        // The factor scales both values: 0.5 gives blur size 10 and sigma 70. They are set on the
        // object itself, at insertion.
        const double b = target.options.blurFactor;
        object->fields.set("fill.effect", std::string("filter.blurGaussian"));
        object->fields.set("fill.effect.blurSize", kBlurSize * b);
        object->fields.set("fill.effect.sigma", kBlurSigma * b);
    }
}

void Camera::setTarget(Target target, engine::Point offset) {
    target_ = std::move(target);
    targetOffset_ = offset;
}

std::optional<Camera::Target> Camera::getTarget() {
    // A lost target is forgotten here, so callers get no target instead of a removed object.
    if (target_ && lostPosition(*target_)) {
        target_.reset();
    }
    return target_;
}

std::optional<engine::Point> Camera::targetPoint() {
    const auto target = getTarget();
    if (!target) return std::nullopt;
    const engine::Point p = positionOf(*target);
    return engine::Point{p.x + targetOffset_.x, p.y + targetOffset_.y};
}

std::optional<double> Camera::getDistanceToTarget() {
    const auto goal = targetPoint();
    return goal ? Maths::distanceBetweenVectors(position_, *goal) : std::nullopt;
}

void Camera::setBounds(std::optional<double> xMin, std::optional<double> xMax, std::optional<double> yMin,
                       std::optional<double> yMax) {
    // Filled as both minima, then both maxima, which is not the order of the parameters. A side
    // left out is unbounded.
    bounds_ = {xMin.value_or(-kUnbounded), yMin.value_or(-kUnbounded), xMax.value_or(kUnbounded),
               yMax.value_or(kUnbounded)};
}

void Camera::applyEffect(const std::string& effect, const Value& parameters) {
    if (!view_) return;
    // The effect comes first, since the parameters below are set on it.
    view_->fields.set("fill.effect", effect);
    if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.items()) {
            view_->fields.set("fill.effect." + key, value);
        }
    }
}

void Camera::show(const std::optional<LayerArg>& layer) {
    if (!layer) {
        if (view_) view_->isVisible = true;
    } else if (Layer* l = getLayer(*layer)) {
        l->group->isVisible = true;
    }
}

void Camera::hide(const std::optional<LayerArg>& layer) {
    if (!layer) {
        if (view_) view_->isVisible = false;
    } else if (Layer* l = getLayer(*layer)) {
        l->group->isVisible = false;
    }
}

std::optional<bool> Camera::isVisible(const std::optional<LayerArg>& layer) const {
    if (!layer) return view_ ? std::optional<bool>(view_->isVisible) : std::nullopt;
    const auto index = getLayerIndexFromName(*layer);
    if (!index || *index < 1 || *index > static_cast<int>(layers_.size())) return std::nullopt;
    return layers_[static_cast<std::size_t>(*index - 1)].group->isVisible;
}

void Camera::toggleVisibility(const std::optional<LayerArg>& layer) {
    // A layer that does not exist counts as hidden, and show() then does nothing for it.
    if (isVisible(layer).value_or(false)) {
        hide(layer);
    } else {
        show(layer);
    }
}

void Camera::fade(engine::Tween params, const engine::ObjectRef& object) {
    Transition* t = transitions();
    if (!t) return;
    const std::string name = handleName("fade");
    // Stops a fade still running under this name, or two tweens would pull at the alpha together.
    t->cancel(name);
    params.onComplete = [cachedOnComplete = std::move(params.onComplete), object] {
        // The callback runs before the picture is removed, so whatever it brings up is already in
        // place.
        if (cachedOnComplete) cachedOnComplete();
        if (object) object->removeSelf();
    };
    t->to(object ? object : view_, std::move(params), name);
}

void Camera::fadeTo(double alpha, engine::Tween params, bool useCapture, bool showFirst) {
    // An alpha named in the tween wins over the argument. Writing it back guarantees the tween has
    // one, which the unchecked read further down relies on.
    setAlphaTo(params, alphaOf(params).value_or(alpha));
    if (!useCapture || !view_) {
        fade(std::move(params));
        return;
    }
    if (showFirst) view_->isVisible = true;
    auto picture = capture();
    view_->alpha = *alphaOf(params);
    // The live view takes its final alpha at once and hides, while the picture fades in its place.
    // Nothing here shows the view again.
    view_->isVisible = false;
    if (!picture) {
        // Nothing to fade in its place: the change lands at once.
        if (params.onComplete) params.onComplete();
        return;
    }
    fade(std::move(params), picture);
}

void Camera::fadeOut(engine::Tween params, bool useCapture) {
    fadeTo(0, std::move(params), useCapture, true);
}

void Camera::fadeIn(engine::Tween params, bool useCapture) {
    fadeTo(1, std::move(params), useCapture, false);
}

void Camera::crossFade(const std::shared_ptr<Camera>& next, double ms, std::function<void()> onComplete,
                       bool useCapture) {
    if (!next) return;
    if (!useCapture) next->setAlpha(0);
    engine::Tween in;
    in.time = ms;
    next->fadeIn(in, useCapture);
    // The outgoing view is raised above the next one, so that fading it out uncovers what lies
    // beneath.
    if (view_) view_->toFront();
    engine::Tween out;
    out.time = ms;
    // Runs after this camera may be gone (with a capture it is destroyed at once): it reaches it only
    // through the framework's primary camera.
    out.onComplete = [next, useCapture, done = std::move(onComplete)] {
        if (!isLoaded()) return;
        if (!useCapture) {
            // Must come before the next camera is made primary, or that one would be destroyed
            // instead.
            if (auto primary = core().camera()) primary->destroy();
        }
        core().setPrimaryCamera(next);
        // The captured fade-in left the next camera's view hidden, so it is shown once the
        // pictures are done.
        if (useCapture) next->show();
        if (done) done();
    };
    fadeOut(std::move(out), useCapture);
    // With a capture the fading picture is separate from the view, so this camera need not wait
    // for the fade.
    if (useCapture) destroy();
}

void Camera::setAlpha(double alpha) {
    if (view_) view_->alpha = alpha;
}

double Camera::getAlpha() const {
    return view_ ? view_->alpha : 0;
}

engine::Ref<engine::Image> Camera::capture() {
    // The id names the file and is first set by postInit() or update(); before that there is no
    // picture.
    if (!view_ || id_.empty()) return nullptr;
    const std::string file = "camera-" + id_ + ".jpg";
    if (!engine::captureToFile(view_, file, engine::Dir::Temporary, 90)) return nullptr;
    auto picture = engine::newImage(nullptr, file, engine::Dir::Temporary);
    if (picture) {
        // The view's position plus a quarter of its size: the centre of the screen.
        picture->x = view_->x + view_->width * view_->xScale / 4;
        // On a stage 480 high the view is 960 high, so at scale 1 the offset is 960 / 4 = 240,
        // half the stage.
        picture->y = view_->y + view_->height * view_->yScale / 4;
    }
    return picture;
}

void Camera::flash(double ms, std::optional<engine::Color> colour, std::optional<engine::Tween> fadeParams) {
    auto* timer = optionalSystem<Timer>("timer");
    if (!timer) {
        engine::print("WARNING: the camera's flash needs the timer system");
        return;
    }
    if (flash_) flash_->removeSelf();
    // The earlier flash's timer and fade are stopped too, so that neither works on the rectangle
    // just removed.
    timer->cancel(handleName("flash"));
    if (auto* t = optionalSystem<Transition>("transition")) t->cancel(handleName("flashFade"));
    const auto& stage = engine::stage();
    auto rect = engine::newRect(nullptr, view_ ? view_->x : 0, view_ ? view_->y : 0, 2 * stage.contentWidth(),
                                2 * stage.contentHeight());
    rect->fill = colour.value_or(engine::Color{1, 1, 1, 1});
    flash_ = rect;
    // The call may come after this camera is gone: it holds only what it needs.
    timer->performWithDelay(
        ms,
        [rect, fadeParams, fadeName = handleName("flashFade")]() mutable {
            // The transition system is asked for only when a fade was requested, so a plain flash
            // prints no warning. Without it the rectangle simply disappears when the time is up.
            Transition* t = fadeParams ? transitions() : nullptr;
            if (!t) {
                rect->removeSelf();
                return;
            }
            setAlphaTo(*fadeParams, alphaOf(*fadeParams).value_or(0));
            // The capture moves the caller's callback out before the wrapper is assigned over it.
            fadeParams->onComplete = [rect, done = std::move(fadeParams->onComplete)] {
                rect->removeSelf();
                if (done) done();
            };
            t->to(rect, std::move(*fadeParams), fadeName);
        },
        1, handleName("flash"));
}

void Camera::shake(double ms, std::optional<Power> power, std::optional<int> period) {
    if (!shaker_) return;
    // Power and period stay set in the shaker, so a later shake without them uses the same values.
    if (power) shaker_->setPower(power->x, power->y);
    if (period) shaker_->setPeriod(*period);
    shaker_->start(ms);
}

std::optional<engine::Point> Camera::screenToWorld(double x, double y, const std::optional<LayerArg>& layer) {
    // The answer depends on the layer, since each has its own scale and parallax offset; the front
    // one is the default.
    Layer* l = getLayer(layer.value_or(1));
    return l ? std::optional<engine::Point>(l->group->contentToLocal({x, y})) : std::nullopt;
}

std::optional<engine::Point> Camera::worldToScreen(double x, double y, const std::optional<LayerArg>& layer) {
    Layer* l = getLayer(layer.value_or(1));
    return l ? std::optional<engine::Point>(l->group->localToContent({x, y})) : std::nullopt;
}

void Camera::snapTo(double x, double y, bool keepTarget) {
    setPosition(x, y);
    // A target left in place makes track() pull the camera back towards it on the next frame.
    if (!keepTarget) target_.reset();
}

// Fades out, jumps while the view is faded, then waits and fades in: ms 300 and delay 100 take
// about 300 + 100 + 300 = 700 ms. onCut runs right after the jump, onComplete after the fade-in.
void Camera::cutTo(double x, double y, double ms, double delay, std::function<void()> onCut,
                   std::function<void()> onComplete, bool keepTarget) {
    engine::Tween out;
    out.time = ms;
    out.onComplete = [this, x, y, ms, delay, keepTarget, onCut = std::move(onCut),
                      onComplete = std::move(onComplete)] {
        snapTo(x, y, keepTarget);
        if (onCut) onCut();
        engine::Tween in;
        in.time = ms;
        in.delay = delay;
        in.onComplete = onComplete;
        fadeIn(std::move(in));
    };
    fadeOut(std::move(out));
}

// Only sets the goal; update() does the moving and calls the listener on arrival. A listener still
// waiting from an earlier call is replaced.
void Camera::trackTo(double x, double y, std::function<void()> listener) {
    target_ = engine::Point{x, y};
    targetListener_ = std::move(listener);
}

std::optional<int> Camera::getLayerIndexFromName(const LayerArg& layer) const {
    // A number is returned unchecked, so callers test its range before using it.
    if (const auto* number = std::get_if<int>(&layer)) return *number;
    const auto& name = std::get<std::string>(layer);
    for (const auto& l : layers_) {
        if (l.options.name == name) return l.index;
    }
    return std::nullopt;
}

Camera::Layer* Camera::getLayer(const LayerArg& layer) {
    const auto index = getLayerIndexFromName(layer);
    if (!index || *index < 1 || *index > static_cast<int>(layers_.size())) return nullptr;
    // The pointer leads into the vector and must not be kept across a change to the layers.
    return &layers_[static_cast<std::size_t>(*index - 1)];
}

void Camera::reset() {
    // The old groups and view are removed first, or they would stay on the stage beside the new
    // view.
    clear();
    const auto& stage = engine::stage();
    view_ = engine::newContainer(nullptr, 2 * stage.contentWidth(), 2 * stage.contentHeight());
    bounds_ = {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
    position_ = {0, 0};
    layers_.clear();
}

void Camera::track() {
    const auto goal = targetPoint();
    if (!goal) return;
    const engine::Point shake = getShakeOffset();
    // The shake is added to the goal, so damping smooths it as well.
    const engine::Point to{goal->x + shake.x, goal->y + shake.y};
    if (damping_) {
        // With damping 0.1 a camera at 0 and a goal at 100 give 10 after one frame and 19 after
        // two.
        position_ = {Maths::lerp(position_.x, to.x, *damping_), Maths::lerp(position_.y, to.y, *damping_)};
    } else {
        position_ = to;
    }
}

void Camera::sortLayers() {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        view_->insert(it->group);  // from the back: layer 1 ends in front
    }
}

void Camera::sortObjectsByZ() {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        auto objects = it->group->children();
        // The stable sort keeps the order of objects with equal z, so they do not flicker; one
        // without a z counts as 1.
        std::stable_sort(objects.begin(), objects.end(), [](const engine::ObjectRef& a, const engine::ObjectRef& b) {
            return a->fields.number("z", 1) < b->fields.number("z", 1);
        });
        for (const auto& object : objects) {
            // Raised in ascending order, so the highest z ends in front.
            object->toFront();
        }
    }
}

void Camera::updateLayerPositions() {
    const auto& stage = engine::stage();
    // Without a target the shake moves the view, not the camera, so it leaves no drift behind.
    const engine::Point shake = target_ ? engine::Point{} : getShakeOffset();
    // On a stage 320 wide a camera at x 100 gives 160 - 100 = 60, which puts world x 100 at the
    // centre. The bounds limit this offset, not the camera's position, and apply before parallax:
    // a factor of 0.5 then moves the layer by 30.
    const double ox = Maths::clamp(stage.contentWidth() / 2 - (position_.x + translation_.x + shake.x),
                                   bounds_.xMin, bounds_.xMax);
    const double oy = Maths::clamp(stage.contentHeight() / 2 - (position_.y + translation_.y + shake.y),
                                   bounds_.yMin, bounds_.yMax);
    for (auto& layer : layers_) {
        layer.group->x = ox * layer.options.parallaxFactor.x;
        layer.group->y = oy * layer.options.parallaxFactor.y;
    }
}

void Camera::update(double /*delta*/) {
    if (!view_) return;
    track();
    // The lower limit of 1 prevents a division by zero.
    if (lifetimeFrames() % static_cast<std::uint64_t>(std::max(1, getRefreshRate())) == 0) {
        ++redraws_;
    }
    updateLayerPositions();
    if (id_.empty()) id_ = Utils::generateUUID();
    if (targetListener_) {
        // Measured after track() has moved the camera, so an arrival is reported in the frame it
        // happens.
        const auto distance = getDistanceToTarget();
        if (distance && *distance <= getTrackingAccuracy()) {
            // Moved out and cleared before the call, so that the listener can itself start a new
            // trackTo() without losing its listener.
            auto listener = std::move(targetListener_);
            targetListener_ = nullptr;
            listener();  // once per arrival
        }
    }
    if (!zSortingDisabled_) sortObjectsByZ();
}

// Removes layers, flash and view from the display and empties the references to them, so a
// repeated call, as from the destructor after destroy(), finds nothing left to remove.
void Camera::clear() {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        it->group->removeSelf();
    }
    layers_.clear();
    target_.reset();
    targetOffset_ = {0, 0};
    if (flash_) flash_->removeSelf();
    flash_ = nullptr;
    if (view_) view_->removeSelf();
    view_ = nullptr;
}

void Camera::destroy() {
    // Leaves no view, so update() returns at once from then on unless reset() makes a new one.
    clear();
    destroyed_ = true;
}

}  // namespace vesk
