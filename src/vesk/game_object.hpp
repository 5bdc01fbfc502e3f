// A game object: drives one display object (its "visual"), or keeps a position and rotation of its own,
// and carries a kind, tags, a frame count and the frames its actions were last performed on. Made with
// std::make_shared; `init` hands it to the framework's per-frame pass.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    struct Params {
        engine::ObjectRef visual = nullptr;
        std::optional<std::string> type = std::nullopt;
        // Any other parameter, kept by name; `init` also sets each on the visual when the visual already
        // has a property or field of that name that is not false.
        Value extra = Value::object();
    };

    GameObject() : GameObject(Params{}) {}
    explicit GameObject(Params params);
    virtual ~GameObject() = default;
    // New id, frame count 0, no tags or stamps; links the visual to this object (its field "owner") and
    // registers the object with the framework's per-frame pass.
    void init() { init(Params{}); }
    void init(Params params);

    const std::string& getID() const { return id_; }
    const std::optional<std::string>& getType() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    const engine::ObjectRef& getVisual() const { return visual_; }
    Value getParam(const std::string& key) const;  // a construction or init parameter, null when none

    void addTag(const std::string& tag) { tags_[tag] = true; }
    void removeTag(const std::string& tag) { tags_.erase(tag); }
    Value hasTag(const std::string& tag) const;  // the tag's value, null when it has none
    void setTag(const std::string& tag, Value value) { tags_[tag] = std::move(value); }

    void flagActionAsPerformed(const std::string& action) { actions_[action] = frames_; }
    std::optional<long> getFrameActionWasPerformedOn(const std::string& action) const;
    std::optional<long> getFramesSinceActionWasPerformed(const std::string& action) const;

    void setX(double x);
    double getX() const;
    void setY(double y);
    double getY() const;
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    engine::Point getPosition() const { return {getX(), getY()}; }
    void translate(std::optional<double> dx, std::optional<double> dy = std::nullopt);
    void setRotation(double degrees);
    double getRotation() const;
    void rotate(std::optional<double> delta);

    // The visual's scale and alpha; nothing without a visual.
    void setScaleX(double s);
    std::optional<double> getScaleX() const;
    void setScaleY(double s);
    std::optional<double> getScaleY() const;
    void setScale(double sx, std::optional<double> sy = std::nullopt);
    void scale(std::optional<double> dx, std::optional<double> dy = std::nullopt);
    void setAlpha(double alpha);
    std::optional<double> getAlpha() const;
    void fade(std::optional<double> delta);
    std::optional<double> getContentWidth() const;
    std::optional<double> getContentHeight() const;
    long getFrames() const { return frames_; }
    void toFront();
    void toBack();
    void hide();
    void show();

    virtual void update(double /*delta*/) { ++frames_; }
    // Rays from the object's position over the sweep (degrees from its rotation; negative sweeps turn
    // the other way), one every `step` degrees from 1; every object they hit that this object does not
    // own, once per ray. With drawRays the rays are drawn in the visual's parent until the next scan.
    std::vector<engine::ObjectRef> scanForObjects(double distance = 100, double sweep = 360, double step = 10,
                                                  bool drawRays = false);
    void markForRemoval() { markedForRemoval_ = true; }
    bool markedForRemoval() const { return markedForRemoval_; }
    // Sends the event (a JSON object) on the engine's event channel under that name, with the object's
    // id as "gameObject".
    void fireEvent(const std::string& name, Value event = Value::object());
    virtual void destroy();  // the visual leaves the display; the id is cleared

private:
    void store(const Params& params);
    void clearLines();

    std::string id_;
    Value params_ = Value::object();
    engine::ObjectRef visual_;
    double x_ = 0, y_ = 0, rotation_ = 0;
    std::optional<std::string> type_;
    long frames_ = 0;
    std::map<std::string, Value> tags_;
    std::map<std::string, long> actions_;
    std::vector<engine::ObjectRef> lines_;
    bool markedForRemoval_ = false;
};

}  // namespace vesk
