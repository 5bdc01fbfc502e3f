// The in-game screen "screenview": its module state, start-up, HUD and labels, spoken lines, light
// effects, the layout toolkit, hot spots and the drop dispatch. Everything else in play calls these.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "screenview/frame/language.hpp"

namespace audio {
class SoundController;
class MusicController;  // the music player (src/audio/music_controller.hpp)
}  // namespace audio

namespace screenview {

// ============================================================================================
// Localised texts (the languages and TextSet are in language.hpp)
// ============================================================================================

// A spoken line: its texts and how long it stays (ms, before the 1.2 factor).
struct Line {
    TextSet text;
    double ms = 4000;
};

// The text of the current "language" (English for any other key, and when missing).
std::string getStringByLanguage(const TextSet& texts);
std::string getStringByLanguage(const char* en, const char* fr, const char* ru, const char* de,
                                const char* zh, const char* es, const char* pt, const char* it,
                                const char* ja);

// The display time given to animateMainLabel: a number, absent, or (wrongly) a text.
struct DisplayTime {
    enum class Kind { Absent, Number, Text };
    Kind kind = Kind::Absent;
    double ms = 0;
    DisplayTime() = default;
    DisplayTime(double v) : kind(Kind::Number), ms(v) {}
    DisplayTime(int v) : kind(Kind::Number), ms(v) {}
    DisplayTime(const char*) : kind(Kind::Text) {}
    DisplayTime(const std::string&) : kind(Kind::Text) {}
    static DisplayTime absent() { return {}; }
};

// ============================================================================================
// Named handlers: every hot spot, drop target and button remembers its handler's name, so tests and
// play scripts can tap "the hot spot of scene5to6".
// ============================================================================================

template <class F>
struct Named {
    F fn;
    const char* name;
};
template <class F>
Named<std::decay_t<F>> named(F&& fn, const char* name) {
    return {std::forward<F>(fn), name};
}
// HANDLER(scene5to6) passes the function together with its name.
#define HANDLER(fn) ::screenview::named((fn), #fn)

// A tap listener. The event is nullptr when the drop dispatch calls it (an item was dropped on it).
// Accepts callables taking (const TapEvent*) or nothing, returning bool (true uses the tap up) or void.
class TapHandler {
public:
    using Fn = std::function<bool(const engine::TapEvent*)>;
    TapHandler() = default;
    template <class F>
    TapHandler(F fn, std::string name) : fn_(adapt(std::move(fn))), name_(std::move(name)) {}
    template <class F>
    TapHandler(Named<F> n) : TapHandler(std::move(n.fn), n.name) {}

    bool operator()(const engine::TapEvent* e) const { return fn_ ? fn_(e) : false; }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const std::string& name() const { return name_; }

private:
    template <class F>
    static Fn adapt(F fn) {
        if constexpr (std::is_invocable_v<F&, const engine::TapEvent*>) {
            return [fn = std::move(fn)](const engine::TapEvent* e) mutable -> bool {
                if constexpr (std::is_void_v<std::invoke_result_t<F&, const engine::TapEvent*>>) {
                    fn(e);
                    return false;
                } else {
                    return static_cast<bool>(fn(e));
                }
            };
        } else {
            static_assert(std::is_invocable_v<F&>, "a tap handler takes (const TapEvent*) or nothing");
            return [fn = std::move(fn)](const engine::TapEvent*) mutable -> bool {
                if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                    fn();
                    return false;
                } else {
                    return static_cast<bool>(fn());
                }
            };
        }
    }
    Fn fn_;
    std::string name_;
};

// A touch listener (phases began, moved, ended, cancelled); returns true to use the event up.
class TouchHandler {
public:
    using Fn = std::function<bool(const engine::TouchEvent&)>;
    TouchHandler() = default;
    template <class F>
    TouchHandler(F fn, std::string name) : fn_(adapt(std::move(fn))), name_(std::move(name)) {}
    template <class F>
    TouchHandler(Named<F> n) : TouchHandler(std::move(n.fn), n.name) {}

    bool operator()(const engine::TouchEvent& e) const { return fn_ ? fn_(e) : false; }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const std::string& name() const { return name_; }

private:
    template <class F>
    static Fn adapt(F fn) {
        return [fn = std::move(fn)](const engine::TouchEvent& e) mutable -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<F&, const engine::TouchEvent&>>) {
                fn(e);
                return false;
            } else {
                return static_cast<bool>(fn(e));
            }
        };
    }
    Fn fn_;
    std::string name_;
};

// ============================================================================================
// Play area and position forms
// ============================================================================================

inline constexpr double kDefaultAspect = 1.6;  // `default_ar`: the art's reference aspect

// A box in the reciprocal form: left l, 1/right R, top t, 1/bottom B. As a play-area box the numbers are
// fractions of the play area; as a whole-screen box (members ending in ToOuter) fractions of W and H;
// as an inner box fractions of an outer box's rectangle. Nothing is clamped.
struct Box {
    double l = 0, R = 1, t = 0, B = 1;
};
// A rectangle in content units (top-left corner and size).
struct ContentRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct FitFactors {
    double sx = 1, sy = 1;
};
// sqrt(1.6 / a) across when a > 1.6, sqrt(a / 1.6) down when a < 1.6.
FitFactors getFitFactors(double aspect);

// The layout taken when the screen is entered: W by H content units, device aspect a, fit factors.
struct Layout {
    double W = 800, H = 500;
    double aspect = kDefaultAspect;
    double sx = 1, sy = 1;
    double PW() const { return (2 * sx - 1) * W; }  // play-area width
    double PH() const { return (2 * sy - 1) * H; }  // play-area height
    double playLeft() const { return (1 - sx) * W; }
    double playTop() const { return (1 - sy) * H; }
};
Layout makeLayout(double W, double H, double aspect);

// The position forms, on a given layout (pure) and on the screen's layout.
ContentRect playAreaRect(const Layout& layout, Box box);                  // play-area box
ContentRect outerRect(const Layout& layout, Box box);                     // whole-screen box
ContentRect innerRect(const Layout& layout, Box outer, Box inner);        // inner box of a play-area box
engine::Point playAreaPoint(const Layout& layout, double px, double py);  // play-area point
ContentRect playAreaRect(Box box);
ContentRect outerRect(Box box);
ContentRect innerRect(Box outer, Box inner);
engine::Point playAreaPoint(double px, double py);

// ============================================================================================
// Neighbour interfaces: the inventory bar and the camera album are built by their own subsystem,
// which implements these.
// ============================================================================================

// `invClass`: the inventory bar with its combine panel.
class InventoryBar {
public:
    virtual ~InventoryBar() = default;
    // (W, H, device aspect, [two ignored values], sound bank, input mode "tap", layout flag, sx, sy)
    virtual void init(double W, double H, double aspect, audio::SoundController& sounds,
                      const std::string& inputMode, bool layoutFlag, double sx, double sy) = 0;
    virtual bool getInventoryHidden() const = 0;  // true while the bar is open (shown)
    virtual bool showHideInventory() = 0;
    virtual bool showCombineStack() = 0;
    virtual void takeItem(const std::string& key, const std::string& value, const TextSet& texts,
                          const std::string& item, DisplayTime ms) = 0;
    virtual void takeItemNoLabel(const std::string& key, const std::string& value,
                                 const std::string& item) = 0;
    virtual void removeItemNamed(const std::string& item) = 0;
    virtual void removeItem() = 0;
    virtual void setSelectedItem(const std::string& slot) = 0;
    virtual void setSpecialScene(bool on, std::function<void(double x, double y)> callback) = 0;
    virtual double getY() const = 0;  // top edge of the bar base at rest
    // "<name>_item.png" (or without ".png" when withExtension is false); nullopt for no item.
    virtual std::optional<std::string> getImageNameForItemImage(const std::string& slot,
                                                                bool withExtension = true) const = 0;
    virtual engine::Point getLastXY() const = 0;  // the last drag position
    virtual void
    destroy() = 0;  // purge the bar and the combine panel; also called again when the screen ends
};

// `cameraScreenshot`: the photo album shown in the camera overlay.
class CameraAlbum {
public:
    virtual ~CameraAlbum() = default;
    virtual void init(double contentWidth, double contentHeight, double sx, double sy, double aspect,
                      const engine::GroupRef& overlay, const engine::GroupRef& locationLayer, bool phone) = 0;
    virtual void openCamera() = 0;
    virtual bool getCameraTransitioning() const = 0;
    virtual void cancelTimers() = 0;
    virtual void saveData() = 0;
    virtual void clearCameraClass() = 0;
};

// ============================================================================================
// Module state: one object, made at each entry to the screen and destroyed when it is left.
// ============================================================================================

inline constexpr int kSlotCount = 100;
inline constexpr double kCrossfadeMs = 550;

struct DropTarget {
    double x = 0, y = 0, width = 0, height = 0;  // copied when the hot spot is made
    TapHandler handler;
};

struct HintPageState {
    int page = 1;
    std::string prefix;
    int count = 0;
    std::function<void()> callback;
};

// A label bar: its group, picture and its two text lines.
struct LabelBar {
    engine::GroupRef group;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> line;       // the normal line
    engine::Ref<engine::Text> smallLine;  // the small line for long texts
};

struct ScreenState {
    // Lifetime of everything the screen, its locations, handlers and puzzles schedule.
    engine::Scope scope;

    // Flags.
    bool busy = false;
    bool homeAllowed = true;
    bool leaving = false;
    bool homePressed = false;  // the home button went ahead: the curtain falls and the screen goes
    bool hintLock = false;
    bool hintTransitioning = false;  // the image-hint viewer's transition lock
    bool itemUse = false;

    double crossfadeMs = kCrossfadeMs;
    double textUnit = 0;
    double labelTimeFactor = 1.2;
    std::string languageFont = "beryliumrg";
    bool isPhone = false;
    Layout layout;
    std::string selectedItemName;

    std::array<engine::GroupRef, kSlotCount> slots;
    std::vector<DropTarget> dragTable;
    HintPageState hintPage;

    // Instances.
    std::shared_ptr<audio::SoundController> sounds;
    std::shared_ptr<audio::MusicController> music;
    std::unique_ptr<InventoryBar> inventory;
    std::unique_ptr<CameraAlbum> camera;

    // Layers, bottom to top (the backdrop lies in the scene's view).
    engine::Ref<engine::Rect> backdrop;  // `main_black_background`
    engine::GroupRef locationLayer;
    engine::GroupRef videoGroup;
    engine::GroupRef hud;
    engine::GroupRef combineLayer;    // made by the inventory bar's init
    engine::GroupRef inventoryLayer;  // made by the inventory bar's init
    LabelBar itemLabel;
    LabelBar mainLabel;
    engine::GroupRef brightness;
    engine::GroupRef cameraOverlay;
    engine::GroupRef curtain;
    engine::GroupRef hintOverlay;

    // HUD buttons (`home_button`, `hint_button`, `camera_button`, `back_button`).
    engine::ObjectRef homeButton, hintButton, cameraButton, backButton, inventoryButton, combineButton;

    // The main label's pending fade timer and running fade.
    engine::TimerId labelFadeTimer = 0;
    engine::TweenId labelFadeTween = 0;
    engine::TweenId itemLabelFadeTween = 0;
    engine::TweenId curtainFadeTween = 0;
};

// The live state; only valid while the screen exists (assert otherwise).
ScreenState& screen();
bool screenExists();

// Module load (every entry, in the scene's scope) and its end; called by the scene's create and
// destroy. Tests may call them directly.
void loadModule(const engine::Scope& scope);
void unloadModule();

// The engine scene named "screenview".
inline constexpr const char* kSceneName = "screenview";
void registerScene();

// Scheduling in the screen's scope (ends when the screen is left).
engine::TimerId after(double ms, std::function<void()> fn, int iterations = 1);
engine::TweenId transition(const engine::ObjectRef& object, engine::Tween tween);
void cancel(std::uint64_t timerOrTween);
// A linear transition of the given properties over ms, with an optional completion.
engine::Tween tweenTo(double ms, std::vector<std::pair<engine::Prop, double>> to,
                      std::function<void()> onComplete = {});

// ============================================================================================
// State-store helpers
// ============================================================================================

std::string state(const std::string& key);  // "" when unset; numbers as their shortest text
bool stateIs(const std::string& key, const std::string& value);
double stateNumber(const std::string& key, double fallback = 0);
void setState(const std::string& key, const std::string& value);

// ============================================================================================
// Location slots
// ============================================================================================

// Location N (1..256) uses slot (N - 1) mod 100; "d1".."d4" the slots of 1..4; -1 for anything else.
int slotIndex(int location);
int slotIndex(const std::string& scene);
engine::GroupRef& slot(int location);
engine::GroupRef locationGroup(int location);
engine::GroupRef locationGroup(const std::string& scene);
void setLocationGroup(int location, engine::GroupRef group);
audio::SoundController& sounds();
InventoryBar& inventory();

// ============================================================================================
// Start-up
// ============================================================================================

void init(double fadeMs = 1000);
void loadBrightness();
void fadeOutBlackScreen(double ms);
// A cover over the whole screen inside the black curtain (the curtain itself takes no taps): while a
// change of location runs under the curtain, no tap or touch reaches the HUD, the bar or the location
// beneath. It stops input only while the curtain is not fully transparent; the lift removes it.
void blockInputUnderCurtain();
void unblockInputUnderCurtain();
const char* languageFontFor(const std::string& language, bool phone);
double computeTextUnit(const Layout& layout);  // (1/1.001 - 0.001) x (2sx - 1) x W

// ============================================================================================
// HUD buttons and label bars
// ============================================================================================

void loadUIElements();
void loadInvImage();
void loadCombineImage();
void setCombineButton();
void animateCombineButton();
bool showHideInventoryStack();
bool inventoryButtonClick(const engine::TapEvent* e = nullptr);
bool combineButtonClick(const engine::TapEvent* e = nullptr);
bool cameraButtonClick(const engine::TapEvent* e = nullptr);
void showCombineTooltip();
bool disappearCombineTooltip(const engine::TapEvent* e = nullptr);
void loadLabels();

// Size divisors of the HUD buttons by device aspect.
struct HudDivisors {
    double home, hint, back, camera, inventory;
};
HudDivisors hudDivisors(double aspect);

// ============================================================================================
// Main label, spoken lines and the item label
// ============================================================================================

void animateMainLabel(const TextSet& texts, DisplayTime ms = {});
void animateMainLabel(const Line& line);
void animateMainLabel(const char* en, const char* fr, const char* ru, const char* de, const char* zh,
                      const char* es, const char* pt, const char* it, const char* ja, DisplayTime ms = {});
// A title card: the text of the current language, white, centred on the screen in the language font
// at the text unit over `fontDivisor`, at alpha 0 in the group (its caller fades it in and out).
engine::Ref<engine::Text> attachTitleCard(const engine::GroupRef& group, const TextSet& texts,
                                          double fontDivisor);
// The byte length above which a language's text goes to the small line.
std::size_t smallLineThreshold(Language language);
void fadeOutMainLabel();
void resetLabel(const std::string& text = {});
void resetLabel2(const std::string& text = {});
void hideLabel();
void resetItemLabel(const std::string& text = {});
void resetItemLabelSmall(const std::string& text = {});
void hideItemLabel();
void hideItemLabelFade();
void setItemLabelForBadUsage();
const std::array<Line, 6>& refusalLines();

// item: the item image name without ".png" ("wrench_item").
void takeItem(const std::string& key, const std::string& value, const TextSet& texts, const std::string& item,
              DisplayTime ms);
void takeItem(const std::string& key, const std::string& value, const char* en, const char* fr,
              const char* ru, const char* de, const char* zh, const char* es, const char* pt, const char* it,
              const char* ja, const std::string& item, DisplayTime ms);
void takeItemNoLabel(const std::string& key, const std::string& value, const std::string& item);
void removeItemNamedGlobal(const std::string& item);

// ============================================================================================
// Light and flicker effects
// ============================================================================================

double randomFloat(double a, double b);  // a + r (b - a), r in [0, 1)
void flickerLights(const engine::GroupRef& g, const std::string& id, double min, double max);
void flickerLightsFlame(const engine::GroupRef& g, const std::string& id, double min, double max);
void flickerLightsFlameWithRate(const engine::GroupRef& g, const std::string& id, double min, double max,
                                double ms);
void flickerLightsWithDelay(const engine::GroupRef& g, const std::string& id, double minDelay,
                            double maxDelay, double ms);
void fadeBetweenImages(const engine::GroupRef& g, const std::string& id, const std::string& stateField,
                       double low, double high, double ms, double minDelay, double maxDelay,
                       const std::vector<std::string>& companions, bool withSound);
void fadeBetweenImagesScene4(const engine::GroupRef& g, const std::string& id, const std::string& stateField,
                             double low, double high, double ms, double minDelay, double maxDelay);
void fadeBetweenImagesScene3(const engine::GroupRef& g, const std::string& id, const std::string& stateField,
                             double low, double high, double ms, double minDelay, double maxDelay);
// Cancels the light toggle's pending timer kept in the group's `fade_timer` (teardowns).
void cancelFadeTimer(const engine::GroupRef& g);

// ============================================================================================
// Layout toolkit: pictures. Each returns the placed object, or nullptr when nothing was placed.
// ============================================================================================

engine::Ref<engine::Image> attachImageToGroup(const engine::GroupRef& group, const std::string& file);
engine::Ref<engine::Image> attachImageToGroupID(const engine::GroupRef& group, const std::string& file,
                                                const std::string& id);
engine::Ref<engine::Image> attachImageToGroupCB(const engine::GroupRef& group, const std::string& stem);
engine::Ref<engine::Image> attachTextImageToGroup(const engine::GroupRef& group, const std::string& prefix);
engine::Ref<engine::Image> attachImageToGroupCircle(const engine::GroupRef& group, const std::string& file,
                                                    const std::string& id);
engine::Ref<engine::Image> attachImgViewFromConstraints(const std::string& file, Box box,
                                                        const engine::GroupRef& group, const std::string& id);
engine::Ref<engine::Image> attachImgViewFromConstraintsCB(const std::string& stem, Box box,
                                                          const engine::GroupRef& group,
                                                          const std::string& id);
engine::Ref<engine::Image> attachTextElementFromConstraints(const std::string& prefix, Box box,
                                                            const engine::GroupRef& group,
                                                            const std::string& id);
engine::Ref<engine::Image> attachImgViewFromConstraintsToInner(const std::string& file, Box outer, Box inner,
                                                               const engine::GroupRef& group,
                                                               const std::string& id);
engine::Ref<engine::Image> attachImgViewFromCenterWidthHeight(const std::string& file, double cx, double cy,
                                                              double width, double height,
                                                              const engine::GroupRef& group,
                                                              const std::string& id);
engine::Ref<engine::Rect> attachRectViewFromConstraints(Box box, const engine::GroupRef& group,
                                                        const std::string& id);
engine::Ref<engine::Sprite> attachSpriteFromConstraints(const engine::SheetRef& sheet,
                                                        std::vector<engine::SpriteSequence> sequences,
                                                        double frameWidth, double frameHeight, Box box,
                                                        const engine::GroupRef& group, const std::string& id);
engine::Ref<engine::Image> attachButtonImgViewFromConstraints(const std::string& file, Box box,
                                                              const engine::GroupRef& group,
                                                              TapHandler listener, const std::string& id);
engine::Ref<engine::ImageButton> attachImgButtonViewFromConstraintsOver(const std::string& file,
                                                                        const std::string& pressedFile,
                                                                        Box box, TapHandler listener,
                                                                        const engine::GroupRef& group,
                                                                        const std::string& id);
// Colour-blind rule: stem + "_cb.png" while "cb" is "on", else stem + ".png".
std::string colourBlindFile(const std::string& stem);

// ============================================================================================
// Layout toolkit: hot spots (invisible, hit-testable shapes)
// ============================================================================================

engine::Ref<engine::Rect> attachButtonViewFromConstraints(Box box, TapHandler listener,
                                                          const engine::GroupRef& group);
engine::Ref<engine::Rect> attachButtonViewFromConstraintsID(Box box, TapHandler listener,
                                                            const engine::GroupRef& group,
                                                            const std::string& id);
engine::Ref<engine::Rect> attachButtonTouchViewFromConstraints(Box box, TouchHandler listener,
                                                               const engine::GroupRef& group);
engine::Ref<engine::Rect> attachButtonTouchViewFromConstraintsID(Box box, TouchHandler listener,
                                                                 const engine::GroupRef& group,
                                                                 const std::string& id);
// Also entered in the drop-target table: the handler answers taps and item drops (event nullptr).
engine::Ref<engine::Rect> attachButtonDragViewFromConstraints(Box box, TapHandler handler,
                                                              const engine::GroupRef& group);
engine::Ref<engine::Rect> attachButtonDragViewFromConstraintsID(Box box, TapHandler handler,
                                                                const engine::GroupRef& group,
                                                                const std::string& id);
engine::Ref<engine::Rect> attachButtonFromConstraintsToInner(Box outer, Box inner,
                                                             const engine::GroupRef& group,
                                                             TapHandler listener, const std::string& id);
// Centre as a play-area point, radius in content units.
engine::Ref<engine::Circle> attachButtonCircleFromConstraints(double px, double py, double radius,
                                                              const engine::GroupRef& group,
                                                              TapHandler listener, const std::string& id);
// (X + l OW, Y + t OH) of the outer box is the top-left corner of the circle's bounding square.
engine::Ref<engine::Circle> attachButtonCircleFromConstraintsToInner(Box outer, double l, double t,
                                                                     double radius,
                                                                     const engine::GroupRef& group,
                                                                     TouchHandler listener,
                                                                     const std::string& id);
// Vertices alternate x and y as play-area fractions; the centre is a play-area point.
engine::Ref<engine::Polygon> attachPolygonTouchButtonFromConstraints(double px, double py,
                                                                     const std::vector<double>& vertices,
                                                                     const engine::GroupRef& group,
                                                                     TouchHandler listener,
                                                                     const std::string& id);
// All in content units; filled opaque black, the caller sets its alpha.
engine::Ref<engine::Polygon> attachPolygonButtonFromConstraintsAbs(double cx, double cy,
                                                                   const std::vector<double>& vertices,
                                                                   const engine::GroupRef& group,
                                                                   TapHandler listener,
                                                                   const std::string& id);
// Whole-screen boxes; the caller sets fill and alpha.
engine::Ref<engine::Rect> attachButtonFromConstraintsToOuterID(Box box, const engine::GroupRef& group,
                                                               TapHandler listener, const std::string& id);
engine::Ref<engine::Rect> attachButtonTouchFromConstraintsToOuterID(Box box, const engine::GroupRef& group,
                                                                    TouchHandler listener,
                                                                    const std::string& id);
// No listener; centre anchor; content units.
engine::Ref<engine::Rect> attachRectViewFromCenterWidthHeight(double cx, double cy, double width,
                                                              double height, const engine::GroupRef& group,
                                                              const std::string& id);

// Helpers for loaders and handlers: the object stored under id in the group (nullptr when absent or
// removed), and its removal (the field is dropped too).
engine::ObjectRef objectById(const engine::GroupRef& group, const std::string& id);
void removeById(const engine::GroupRef& group, const std::string& id);

// ============================================================================================
// Drop targets and the drop dispatch
// ============================================================================================

void clearDragTable();
// x, y in content units; slot "1" to "5".
void onItemDragEnd(double x, double y, const std::string& slot);
// Strictly inside: x < px < x + width and y < py < y + height.
bool eventDidIntersect(double px, double py, double x, double y, double width, double height);
// {left, top, right, bottom} of the inner box of a play-area box.
std::array<double, 4> getIntersectionAbs(Box outer, Box inner);

// ============================================================================================
// Text splitting: the pieces between occurrences of the separator (empty pieces kept).
// ============================================================================================

std::vector<std::string> splitString(const std::string& text, const std::string& separator);

// ============================================================================================
// The frame's extras, built in their own files. Declared here so that every caller codes against one
// surface.
// ============================================================================================

// Opening recap, intro video, back arrow by scene.
void loadPreviouslyOnText();
void hideBackArrowByScene();
// Image-hint viewer.
void loadHintGroup();
void loadHints(const std::string& prefix, int pages, std::function<void()> callback);
void loadHintsNoEndListener(const std::string& prefix, int pages);
bool getNextHint(const engine::TapEvent* e = nullptr);
bool getNextHintNoEndListener(const engine::TapEvent* e = nullptr);
bool solvePuzzleFor1Step(const engine::TapEvent* e = nullptr);
bool hintBackgroundListener(const engine::TapEvent* e = nullptr);
// Camera overlay host and credits roll.
void loadCameraGroup();
void loadCamera();
bool exitCamera(const engine::TapEvent* e = nullptr);
bool cameraBackgroundClick(const engine::TapEvent* e = nullptr);
void loadCredits();
bool cancelCredits(const engine::TapEvent* e = nullptr);
// Music player: made at module load with ("musicVolume", mode 0 on a new game else 1).
std::shared_ptr<audio::MusicController> createMusicController(double musicVolume, int mode);
void startMusic();
void fadeOutMusic();
void fadeOutAndDisposeMusic();
// Video placement (a film by a whole-screen box, its sound streamed on channel 16).
engine::Ref<engine::Video> attachVideoFromConstraintsToOuter(
    const std::string& video, const std::string& sound, Box box, const engine::GroupRef& group,
    const std::string& id, std::function<void(const engine::VideoEvent&)> listener);
// Inventory and camera subsystem.
std::unique_ptr<InventoryBar> newInvClass();
std::unique_ptr<CameraAlbum> newCameraScreenshot();
std::string imageNameToItemLabelName(const std::string& itemImageName);
// Location 254's hatch puzzle hears whether the selected item is the magnet (false: none is held).
void scene254SetIsGoodItemPressed(bool good);
// Navigation.
void loadMainScene();
void loadScenes();
bool gobackButtonClick(const engine::TapEvent* e = nullptr);
bool homeButtonClick(const engine::TapEvent* e = nullptr);
void goHome();
void hideBackArrow();
void showBackArrow();
// Hint system.
bool hintButtonClick(const engine::TapEvent* e = nullptr);

}  // namespace screenview
