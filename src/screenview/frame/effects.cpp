// Light and flicker effects: self-re-arming alpha loops on one picture of a location group. Each loop
// stops by itself at its next step once its group or picture is gone; all run in the screen's scope.
#include <cmath>

#include "audio/sound_controller.hpp"
#include "screenview/frame/internal.hpp"

namespace screenview {

using engine::GroupRef;
using engine::ObjectRef;
using engine::Prop;

namespace {

// Keeps lights flickering by changing the alpha of a picture in steps that each arm the next one.
// The public functions run the first step at once; later steps come from a timer or from the end
// of a fade. Every step looks its picture up again through a weak group reference, so a waiting
// step neither keeps a group alive nor touches a removed picture. Only the light toggle records
// itself in the group's fields: its direction, and the timer that cancelFadeTimer can stop.
constexpr double kFlickerStepMs = 70;
constexpr double kFlameFadeMs = 90;
constexpr const char* kFadeTimerField = "fade_timer";
constexpr const char* kFlickerSound = "light_flicker_3";

using WeakGroup = std::weak_ptr<engine::Group>;

// The loop's picture, or nullptr when the loop must stop (group or picture gone or removed).
ObjectRef loopImage(const WeakGroup& weak, const std::string& id) {
    if (!screenExists()) return nullptr;
    auto g = weak.lock();
    // A group may be off the display while something still owns it, so a successful lock alone is
    // not enough.
    if (!g || g->isRemoved()) return nullptr;
    auto img = g->fields.object(id);
    return img && !img->isRemoved() ? img : nullptr;
}

void flickerStep(WeakGroup g, std::string id, double min, double max) {
    auto img = loopImage(g, id);
    if (!img) return;
    // A jump without a fade, about 14 times a second at 70 ms a step.
    img->alpha = randomFloat(min, max);
    after(kFlickerStepMs, [g = std::move(g), id = std::move(id), min, max] { flickerStep(g, id, min, max); });
}

void flameStep(WeakGroup g, std::string id, double min, double max, double ms) {
    auto img = loopImage(g, id);
    if (!img) return;
    // The next step waits for the fade to end, so fades never overlap and ms is the whole period.
    transition(img, tweenTo(ms, {{Prop::Alpha, randomFloat(min, max)}},
                            [g, id, min, max, ms] { flameStep(g, id, min, max, ms); }));
}

void toggleStep(WeakGroup g, std::string id, double minDelay, double maxDelay, double ms) {
    auto img = loopImage(g, id);
    if (!img) return;
    const double pause = std::round(randomFloat(minDelay, maxDelay));
    // Anything below 0.9 counts as dark: a picture starting at 0.5 goes to 1 first, and to 0 on
    // the next step.
    const double target = img->alpha >= 0.9 ? 0 : 1;
    transition(img, tweenTo(ms, {{Prop::Alpha, target}}, [g, id, minDelay, maxDelay, ms, pause] {
                   // The pause starts after the fade, so one step lasts ms + pause.
                   after(pause,
                         [g, id, minDelay, maxDelay, ms] { toggleStep(g, id, minDelay, maxDelay, ms); });
               }));
}

// One light toggle: the companions come from a function so that the variants of locations 3 and 4
// can look them up again at every step.
struct LightToggle {
    // Weak, because each waiting timer holds a copy of this struct.
    WeakGroup group;
    std::string id, stateField;
    double low, high, ms, minDelay, maxDelay;
    std::function<std::vector<ObjectRef>()> companions;
    bool withSound;
};

void lightToggleStep(const LightToggle& t) {
    if (!screenExists() || screen().leaving) return;
    auto img = loopImage(t.group, t.id);
    if (!img) return;
    auto g = t.group.lock();
    if (t.withSound) sounds().playSound(kFlickerSound);
    // Only an alpha at or below low turns the light up. With low 0.2 and high 1, a start at 0.6
    // goes down to 0.2 first, then up to 1.
    const bool up = img->alpha <= t.low;
    const double target = up ? t.high : t.low;
    transition(img, tweenTo(t.ms, {{Prop::Alpha, target}}));
    // Companions get the light's target whatever their own alpha, which keeps them in step with
    // it.
    for (const auto& c : t.companions()) transition(c, tweenTo(t.ms, {{Prop::Alpha, target}}));
    // Written as the fade starts, so it tells where the light is heading: 1 for high, 0 for low.
    g->fields.set(t.stateField, up ? 1.0 : 0.0);
    // The delay counts from the start of the fade: with ms = 300 and a delay of 1000 the light
    // rests for 700 ms. A delay shorter than ms would make the next step read an alpha in
    // mid-fade.
    const engine::TimerId timer = after(randomFloat(t.minDelay, t.maxDelay), [t] { lightToggleStep(t); });
    g->fields.set(kFadeTimerField, timer);
}

std::vector<ObjectRef> heldObjects(const WeakGroup& weak, const std::vector<std::string>& ids) {
    std::vector<ObjectRef> out;
    auto g = weak.lock();
    if (!g) return out;
    for (const auto& id : ids) {
        // Ids with no object in the group are skipped, so the list may name pictures that are
        // absent at the moment.
        if (auto o = objectById(g, id)) out.push_back(o);
    }
    return out;
}

// The companion of a location's light: one picture of that location's group chosen by a state key.
std::function<std::vector<ObjectRef>()> companionOfLocation(int location,
                                                            std::function<const char*()> choose) {
    return [location, choose = std::move(choose)] {
        std::vector<ObjectRef> out;
        const char* id = choose();
        // No id means that the light has no companion on this step.
        if (!id) return out;
        if (auto o = objectById(locationGroup(location), id)) out.push_back(o);
        return out;
    };
}

}  // namespace

// Linear between the ends: with a = 200 and b = 600, a draw of 0.25 gives 300.
double randomFloat(double a, double b) { return a + engine::random().next() * (b - a); }

void flickerLights(const GroupRef& g, const std::string& id, double min, double max) {
    flickerStep(g, id, min, max);
}

void flickerLightsFlame(const GroupRef& g, const std::string& id, double min, double max) {
    flameStep(g, id, min, max, kFlameFadeMs);
}

void flickerLightsFlameWithRate(const GroupRef& g, const std::string& id, double min, double max, double ms) {
    flameStep(g, id, min, max, ms);
}

void flickerLightsWithDelay(const GroupRef& g, const std::string& id, double minDelay, double maxDelay,
                            double ms) {
    toggleStep(g, id, minDelay, maxDelay, ms);
}

void fadeBetweenImages(const GroupRef& g, const std::string& id, const std::string& stateField, double low,
                       double high, double ms, double minDelay, double maxDelay,
                       const std::vector<std::string>& companions, bool withSound) {
    WeakGroup weak = g;
    // The closure captures weak, not g; a strong reference stored in the timer would keep the
    // group alive as long as the loop runs.
    lightToggleStep({weak, id, stateField, low, high, ms, minDelay, maxDelay,
                     [weak, companions] { return heldObjects(weak, companions); }, withSound});
}

void fadeBetweenImagesScene4(const GroupRef& g, const std::string& id, const std::string& stateField,
                             double low, double high, double ms, double minDelay, double maxDelay) {
    auto pipe = companionOfLocation(4, []() -> const char* {
        // Read again at every step, so once the pipe is cut the next toggle fades the cut picture;
        // any other state leaves the light alone.
        const std::string pipeState = state("trainpipe");
        if (pipeState == "no") return "scene4_pipe";
        if (pipeState == "cut") return "scene4_pipecut";
        return nullptr;
    });
    lightToggleStep({g, id, stateField, low, high, ms, minDelay, maxDelay, std::move(pipe), false});
}

void fadeBetweenImagesScene3(const GroupRef& g, const std::string& id, const std::string& stateField,
                             double low, double high, double ms, double minDelay, double maxDelay) {
    auto window = companionOfLocation(
        3, []() -> const char* { return stateIs("trainwindow", "no") ? "scene3_window" : nullptr; });
    lightToggleStep({g, id, stateField, low, high, ms, minDelay, maxDelay, std::move(window), false});
}

// Stops a light toggle between two steps. A fade already running still finishes, but no step
// follows it, since only this timer would start one. The loops of flickerStep, flameStep and
// toggleStep store no timer here and are not affected.
void cancelFadeTimer(const GroupRef& g) {
    if (!g) return;
    if (const auto* t = g->fields.get<engine::TimerId>(kFadeTimerField)) cancel(*t);
}

}  // namespace screenview
