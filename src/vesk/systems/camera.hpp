// The optional camera system `camera`: a layered 2D view of a world. Display objects go into numbered,
// optionally named layers (layer 1 in front); each frame the layers move so that the camera's position
// shows at the centre of the screen, each by its own parallax factor, within bounds. The camera follows
// a target (with damping, calling a listener on arrival), sorts objects by depth, fades, cross-fades to
// another camera, cuts, flashes and shakes.
//
// This engine has no snapshot objects and no fill effects: the view is a container of twice the content
// size whose redraws are counted (the painter draws it every frame anyway), and effects are kept on the
// objects' fields ("fill.effect" and the effect's parameters) for a painter that knows them.
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display.hpp"
#include "engine/scheduler.hpp"
#include "vesk/shaker.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Camera : public System {
public:
    using LayerArg = std::variant<int, std::string>;  // a layer's number or name
    struct LayerOptions {
        engine::Point parallaxFactor{1, 1};
        double blurFactor = 0;
        double scaleFactor = 1;
        double fadeFactor = 1;
        std::optional<int> index;  // where it goes; the next number when none
        std::optional<std::string> name;
    };
    struct Layer {
        engine::GroupRef group;
        LayerOptions options;
        int index = 0;
    };
    // What the camera follows: a display object (dropped once it is removed) or a point.
    using Target = std::variant<engine::ObjectRef, engine::Point>;
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    Camera();
    ~Camera() override;
    void postInit() override;  // its id (the names of its fades and flashes) and its shaker

    void createLayer() { createLayer(LayerOptions{}); }
    void createLayer(const LayerOptions& options);
    void translate(std::optional<double> dx, std::optional<double> dy = std::nullopt);
    void insert(const engine::ObjectRef& object, const std::optional<LayerArg>& layer = std::nullopt);
    void setTarget(Target target, engine::Point offset = {});
    std::optional<Target> getTarget();
    void setTargetOffset(engine::Point offset) { targetOffset_ = offset; }
    engine::Point getTargetOffset() const { return targetOffset_; }
    std::optional<double> getDistanceToTarget();
    void setBounds(std::optional<double> xMin, std::optional<double> xMax, std::optional<double> yMin,
                   std::optional<double> yMax);
    engine::Bounds getBounds() const { return bounds_; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    engine::Point getPosition() const { return position_; }
    const engine::Ref<engine::Container>& getView() const { return view_; }
    // Keeps the effect and its parameters on the view's fields.
    void applyEffect(const std::string& effect, const Value& parameters = Value::object());
    void setDamping(std::optional<double> fraction) { damping_ = fraction; }
    std::optional<double> getDamping() const { return damping_; }
    void show(const std::optional<LayerArg>& layer = std::nullopt);
    void hide(const std::optional<LayerArg>& layer = std::nullopt);
    std::optional<bool> isVisible(const std::optional<LayerArg>& layer = std::nullopt) const;
    void toggleVisibility(const std::optional<LayerArg>& layer = std::nullopt);

    // One fade at a time: a new one cancels the running one. The object (the view when none) is
    // transitioned to the parameters, and removed at the end when given.
    void fade(engine::Tween params, const engine::ObjectRef& object = nullptr);
    // To the parameters' alpha (0 out, 1 in); with a capture the view is hidden and a picture of it fades.
    void fadeOut(engine::Tween params = {}, bool useCapture = false);
    void fadeIn(engine::Tween params = {}, bool useCapture = false);
    // From this camera (the primary one) to the next, which becomes the primary camera at the end.
    void crossFade(const std::shared_ptr<Camera>& next, double ms, std::function<void()> onComplete = nullptr,
                   bool useCapture = false);
    void setAlpha(double alpha);
    double getAlpha() const;
    void setRefreshRate(int frames) { refreshRate_ = frames; }
    int getRefreshRate() const { return refreshRate_.value_or(1); }
    std::uint64_t viewRedraws() const { return redraws_; }  // how often the snapshot would have been redrawn
    engine::Ref<engine::Image> capture();  // a picture of the view, centred on the screen; null when it fails
    void flash(double ms = 100, std::optional<engine::Color> colour = std::nullopt,
               std::optional<engine::Tween> fadeParams = std::nullopt);
    struct Power {
        double x, y;
    };
    void shake(double ms = 100, std::optional<Power> power = std::nullopt, std::optional<int> period = std::nullopt);
    std::optional<engine::Point> screenToWorld(double x, double y, const std::optional<LayerArg>& layer = std::nullopt);
    std::optional<engine::Point> worldToScreen(double x, double y, const std::optional<LayerArg>& layer = std::nullopt);
    void snapTo(double x, double y, bool keepTarget = false);
    void cutTo(double x, double y, double ms = 100, double delay = 0, std::function<void()> onCut = nullptr,
               std::function<void()> onComplete = nullptr, bool keepTarget = false);
    void trackTo(double x, double y, std::function<void()> listener = nullptr);
    void setTargetListener(std::function<void()> listener) { targetListener_ = std::move(listener); }
    const std::function<void()>& getTargetListener() const { return targetListener_; }
    // The number of the first layer with that name (a number comes back as it is); none for a name no
    // layer has.
    std::optional<int> getLayerIndexFromName(const LayerArg& layer) const;
    Layer* getLayer(const LayerArg& layer);
    const std::vector<Layer>& getLayers() const { return layers_; }
    void disableZSorting() { zSortingDisabled_ = true; }
    void enableZSorting() { zSortingDisabled_ = false; }
    bool isZSortingDisabled() const { return zSortingDisabled_; }
    void reset();  // cleared, a new view, unbounded, at 0, 0, no layers
    double getTrackingAccuracy() const { return trackingAccuracy_.value_or(1); }
    void setTrackingAccuracy(double distance) { trackingAccuracy_ = distance; }
    void setTranslationVector(double x, double y) { translation_ = {x, y}; }
    engine::Point getTranslationVector() const { return translation_; }
    Shaker* getShaker() { return shaker_.get(); }
    engine::Point getShakeOffset() const { return shakerStage_ ? *shakerStage_ : engine::Point{}; }

    void update(double delta) override;
    void clear();  // every layer with its objects, the target, the flash and the view go
    void destroy() override;
    bool isDestroyed() const { return destroyed_; }

private:
    void track();
    void sortLayers();
    void sortObjectsByZ();
    void updateLayerPositions();
    std::string handleName(const char* what) const { return "camera-" + id_ + "-" + what; }
    void fadeTo(double alpha, engine::Tween params, bool useCapture, bool showFirst);
    std::optional<engine::Point> targetPoint();

    engine::Ref<engine::Container> view_;
    std::vector<Layer> layers_;
    engine::Point position_;
    engine::Bounds bounds_;
    std::optional<Target> target_;
    engine::Point targetOffset_;
    std::function<void()> targetListener_;
    std::optional<double> damping_;
    std::optional<double> trackingAccuracy_;
    std::optional<int> refreshRate_;
    bool zSortingDisabled_ = false;
    engine::Point translation_;
    engine::ObjectRef flash_;
    std::string id_;
    std::unique_ptr<Shaker> shaker_;
    std::shared_ptr<engine::Point> shakerStage_;
    std::uint64_t redraws_ = 0;
    bool destroyed_ = false;
};

}  // namespace vesk
