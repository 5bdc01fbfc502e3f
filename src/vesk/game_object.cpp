// The game object.
#include "vesk/game_object.hpp"

#include <cmath>
#include <numbers>

#include "engine/events.hpp"
#include "engine/log.hpp"
#include "vesk/physics.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {
namespace {

// The visual's own property of that name, for `init` to set.
double* property(engine::DisplayObject& o, const std::string& name) {
    // The pointer leads into the visual itself, so writing through it changes what is drawn; null
    // means the name is none of these.
    if (name == "x") return &o.x;
    if (name == "y") return &o.y;
    if (name == "rotation") return &o.rotation;
    if (name == "alpha") return &o.alpha;
    if (name == "xScale") return &o.xScale;
    if (name == "yScale") return &o.yScale;
    if (name == "width") return &o.width;
    if (name == "height") return &o.height;
    return nullptr;
}

bool isFalse(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a stored 0
    // or empty string does not count as false.
    const bool* b = std::any_cast<bool>(&value);
    return b && !*b;
}

// Sets the visual's property or field of that name to the value, when it has one that is not false.
void passToVisual(engine::DisplayObject& visual, const std::string& name, const Value& value) {
    // A name in this set ends here even when the value is no number; it is never stored as a field
    // instead.
    if (double* p = property(visual, name)) {
        if (value.is_number()) *p = value.get<double>();
        return;
    }
    if (name == "isVisible") {
        // A visual that is already hidden stays hidden, whatever the value says.
        if (visual.isVisible && value.is_boolean()) visual.isVisible = value.get<bool>();
        return;
    }
    const auto& fields = visual.fields.all();
    const auto it = fields.find(name);
    if (it == fields.end() || isFalse(it->second)) return;
    // Stored under a plain C++ type, since a field is read back by its exact type: a whole number
    // 3 goes in as the double 3.0.
    if (value.is_number()) {
        visual.fields.set(name, value.get<double>());
    } else if (value.is_string()) {
        visual.fields.set(name, value.get<std::string>());
    } else if (value.is_boolean()) {
        visual.fields.set(name, value.get<bool>());
    } else {
        visual.fields.set(name, value);
    }
}

}  // namespace

// Only stores: the object joins the framework in init(), because shared_from_this() needs a
// shared_ptr that already owns it.
GameObject::GameObject(Params params) : id_(Utils::generateUUID()) {
    store(params);
}

// Absent parts keep what was there, and extra values merge key by key: {a: 1, b: 2} given {b: 3}
// becomes {a: 1, b: 3}.
void GameObject::store(const Params& params) {
    if (params.visual) visual_ = params.visual;
    if (params.type) type_ = params.type;
    if (params.extra.is_object()) {
        for (const auto& [key, value] : params.extra.items()) {
            params_[key] = value;
        }
    }
}

// Starts the object afresh under a new id, with frame count, tags and actions cleared together, as
// action frames mean nothing against a restarted count. Parameters from earlier calls remain. The
// object must be held by a shared_ptr.
void GameObject::init(Params params) {
    id_ = Utils::generateUUID();
    frames_ = 0;
    tags_.clear();
    actions_.clear();
    store(params);
    // Only the values given in this call go to the visual, not those stored earlier.
    if (visual_ && params.extra.is_object()) {
        for (const auto& [key, value] : params.extra.items()) {
            passToVisual(*visual_, key, value);
        }
    }
    // A raw pointer that owns nothing; scanForObjects reads it to leave out the object's own
    // visual.
    if (visual_) visual_->fields.set("owner", this);
    // The test keeps init() from building the framework as a side effect of core().
    if (isLoaded()) core().addGameObject(shared_from_this());
}

Value GameObject::getParam(const std::string& key) const {
    // A missing key and a stored null look the same to the caller.
    return params_.contains(key) ? params_[key] : Value(nullptr);
}

Value GameObject::hasTag(const std::string& tag) const {
    const auto it = tags_.find(tag);
    return it == tags_.end() ? Value(nullptr) : it->second;
}

std::optional<long> GameObject::getFrameActionWasPerformedOn(const std::string& action) const {
    const auto it = actions_.find(action);
    return it == actions_.end() ? std::nullopt : std::optional<long>(it->second);
}

std::optional<long> GameObject::getFramesSinceActionWasPerformed(const std::string& action) const {
    const auto at = getFrameActionWasPerformedOn(action);
    // An action at frame 10 seen from frame 25 gives 15; one never performed gives nothing rather
    // than 0.
    return at ? std::optional<long>(frames_ - *at) : std::nullopt;
}

// With a visual the position lives in the visual alone; the object's own field serves only while
// there is none, and the two are not kept in step.
void GameObject::setX(double x) {
    (visual_ ? visual_->x : x_) = x;
}

double GameObject::getX() const {
    return visual_ ? visual_->x : x_;
}

void GameObject::setY(double y) {
    (visual_ ? visual_->y : y_) = y;
}

double GameObject::getY() const {
    return visual_ ? visual_->y : y_;
}

void GameObject::translate(std::optional<double> dx, std::optional<double> dy) {
    setPosition(getX() + dx.value_or(0), getY() + dy.value_or(0));
}

void GameObject::setRotation(double degrees) {
    (visual_ ? visual_->rotation : rotation_) = degrees;
}

double GameObject::getRotation() const {
    return visual_ ? visual_->rotation : rotation_;
}

void GameObject::rotate(std::optional<double> delta) {
    setRotation(getRotation() + delta.value_or(0));
}

void GameObject::setScaleX(double s) {
    if (visual_) visual_->xScale = s;
}

std::optional<double> GameObject::getScaleX() const {
    return visual_ ? std::optional<double>(visual_->xScale) : std::nullopt;
}

void GameObject::setScaleY(double s) {
    if (visual_) visual_->yScale = s;
}

std::optional<double> GameObject::getScaleY() const {
    return visual_ ? std::optional<double>(visual_->yScale) : std::nullopt;
}

void GameObject::setScale(double sx, std::optional<double> sy) {
    // Without a second factor both axes take the first: setScale(2) doubles width and height.
    setScaleX(sx);
    setScaleY(sy.value_or(sx));
}

// Adds to the scale rather than multiplying: 0.5 takes 1 to 1.5, and again to 2. A missing dy
// follows dx.
void GameObject::scale(std::optional<double> dx, std::optional<double> dy) {
    if (!visual_) return;
    visual_->xScale += dx.value_or(0);
    visual_->yScale += dy ? *dy : dx.value_or(0);
}

void GameObject::setAlpha(double alpha) {
    if (visual_) visual_->alpha = alpha;
}

std::optional<double> GameObject::getAlpha() const {
    return visual_ ? std::optional<double>(visual_->alpha) : std::nullopt;
}

void GameObject::fade(std::optional<double> delta) {
    if (visual_) visual_->alpha += delta.value_or(0);
}

std::optional<double> GameObject::getContentWidth() const {
    return visual_ ? std::optional<double>(visual_->contentBounds().width()) : std::nullopt;
}

std::optional<double> GameObject::getContentHeight() const {
    return visual_ ? std::optional<double>(visual_->contentBounds().height()) : std::nullopt;
}

void GameObject::toFront() {
    if (visual_) visual_->toFront();
}

void GameObject::toBack() {
    if (visual_) visual_->toBack();
}

void GameObject::hide() {
    if (visual_) visual_->isVisible = false;
}

void GameObject::show() {
    if (visual_) visual_->isVisible = true;
}

void GameObject::clearLines() {
    for (const auto& line : lines_) {
        line->removeSelf();
    }
    lines_.clear();
}

// Casts one ray per step across the sweep and gathers the objects hit. An object met by several
// rays is listed once for each. Lines drawn by the previous scan are removed first.
std::vector<engine::ObjectRef> GameObject::scanForObjects(double distance, double sweep, double step, bool drawRays) {
    clearLines();
    std::vector<engine::ObjectRef> hits;
    // A step of 0 or less would keep the loop below from ever reaching its end.
    if (step <= 0) {
        engine::print("WARNING: a scan needs a step above 0 degrees");
        return hits;
    }
    const engine::Point from = getPosition();
    engine::Group* parent = visual_ ? visual_->parent() : nullptr;
    // Offsets start at 1 degree: a sweep of 10 with step 3 casts at 1, 4, 7 and 10. The sign of
    // the sweep picks the side, and a sweep of 0 casts nothing.
    for (double offset = 1; offset <= std::abs(sweep); offset += step) {
        const double angle = sweep > 0 ? getRotation() + offset : getRotation() - offset;
        const auto v = Maths::vectorFromAngle(angle);
        const engine::Point to{from.x - distance * v.x, from.y - distance * v.y};
        if (drawRays && parent) {
            // The line is a rectangle one unit high, placed at the midpoint of the ray and turned
            // to its slope. It goes into the visual's own parent so that both share the same
            // coordinates.
            auto line = engine::newRect(std::static_pointer_cast<engine::Group>(parent->shared_from_this()),
                                        (from.x + to.x) / 2, (from.y + to.y) / 2, distance, 1);
            line->rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
            lines_.push_back(line);
        }
        if (Physics* p = physics()) {
            for (const auto& object : p->rayCast(from, to)) {
                // The result points to the stored pointer, and is null when the object has no
                // owner field; such objects count as hits.
                auto* const* owner = object ? object->fields.get<GameObject*>("owner") : nullptr;
                if (object && !(owner && *owner == this)) hits.push_back(object);
            }
        }
    }
    return hits;
}

void GameObject::fireEvent(const std::string& name, Value event) {
    // An event that is not an object is dropped for an empty one. The two keys below overwrite the
    // caller's own of the same name.
    if (!event.is_object()) event = Value::object();
    event["name"] = name;
    event["gameObject"] = id_;
    engine::eventChannel().dispatch(event);
}

// Does not touch the framework's list: enterFrame and destroyAllGameObjects take the object off it
// before they call this. The empty id marks what is left, and the position falls back to the
// object's own fields.
void GameObject::destroy() {
    clearLines();
    if (visual_) visual_->removeSelf();
    visual_ = nullptr;
    id_.clear();
}

}  // namespace vesk
