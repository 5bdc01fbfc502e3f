// The in-game screen's module state, its scene, start-up routine and the small shared helpers
// (state keys, slots, languages, timers in the screen's scope, text splitting).
#include <cassert>
#include <cmath>

#include "audio/sound_controller.hpp"
#include "screenview/frame/screenview.hpp"
#include "settings/stored_settings.hpp"
#include "vesk/vesk.hpp"

namespace screenview {

namespace {

// Holds the state of the one in-game screen. loadModule fills it and unloadModule empties it;
// every helper that goes through screen() has to run between those two calls.
std::unique_ptr<ScreenState> g_state;

constexpr double kCurtainDelayMs = 1000;
constexpr double kRecapDelayMs = 2000;
constexpr double kMasterVolume = 3;  // handed to the platform as is
constexpr int kMusicModeFirstTrackFirst = 0, kMusicModeShuffled = 1;

class ScreenScene : public engine::Scene {
public:
    void create() override {
        // Has to come first: screen() asserts that the state exists, and the layout read just
        // below is computed in there.
        loadModule(scope());
        auto& s = screen();
        const double W = s.layout.W, H = s.layout.H;
        s.backdrop = engine::newRect(view(), 0, 0, W, H);
        s.backdrop->anchorX = s.backdrop->anchorY = 0;
        s.backdrop->fill = {0, 0, 0, 1};
        // Adding black leaves the pixels beneath as they are, so this rectangle does not darken
        // the picture.
        s.backdrop->blendMode = engine::BlendMode::Add;
        s.backdrop->id = "main_black_background";
        // Created before init(), which dereferences the location layer to set its alpha.
        s.locationLayer = engine::newGroup();
        s.videoGroup = engine::newGroup();
        init();
    }
    void destroy() override { unloadModule(); }
};

// Takes the handle by reference so the caller's own field ends up null. A layer that is empty or
// already removed is only reset, so a repeated call does nothing.
void removeLayer(engine::GroupRef& layer) {
    if (layer && !layer->isRemoved()) layer->removeSelf();
    layer.reset();
}

}  // namespace

// ---- module state ------------------------------------------------------------------------------

ScreenState& screen() {
    // Code that may still run after the screen is gone has to ask screenExists() first, as
    // onItemDragEnd does once its handler returns.
    assert(g_state && "the in-game screen is not loaded");
    return *g_state;
}

bool screenExists() { return g_state != nullptr; }

void loadModule(const engine::Scope& scope) {
    g_state = std::make_unique<ScreenState>();
    auto& s = *g_state;
    // Stored before anything is scheduled, because after() and transition() register their work
    // with this scope.
    s.scope = scope;
    // Multitouch stays on for the run (the camera album's two-finger gestures rely on it).
    engine::stage().setMultitouch(true);
    engine::sys().nativeCall("autoHideHomeIndicator");

    s.sounds = std::make_shared<audio::SoundController>();
    s.sounds->init(settings::sliderValue("soundVolume"));
    s.music =
        createMusicController(settings::sliderValue("musicVolume"),
                              stateIs("starting", "yes") ? kMusicModeFirstTrackFirst : kMusicModeShuffled);
    engine::audio().setVolume(kMasterVolume);

    const auto& sys = engine::sys();
    s.layout = makeLayout(engine::stage().contentWidth(), engine::stage().contentHeight(), sys.aspect());
    // Every platform string outside these four counts as a phone, an unknown one included. The
    // flag picks the Japanese font in languageFontFor.
    s.isPhone = !(sys.platform == "macos" || sys.platform == "win32" || sys.platform == "tvos" ||
                  sys.platform == "linux");
}

void unloadModule() {
    // Makes a second call, or one before loadModule, do nothing.
    if (!g_state) return;
    auto& s = *g_state;
    // Leaving normally removes these already; a scene removed any other way must not leave its layers
    // on the stage.
    if (s.inventory) s.inventory->destroy();
    // The list holds pointers to the fields, so removeLayer clears the fields themselves and not
    // copies of the handles.
    for (auto* layer :
         {&s.locationLayer, &s.videoGroup, &s.hud, &s.combineLayer, &s.inventoryLayer, &s.itemLabel.group,
          &s.mainLabel.group, &s.brightness, &s.cameraOverlay, &s.curtain, &s.hintOverlay}) {
        removeLayer(*layer);
    }
    for (auto& g : s.slots) {
        if (g && !g->isRemoved()) g->removeSelf();
    }
    // The scope is ended while the state still exists, since callbacks registered with it, such as
    // the end of the curtain fade, call screen(). After the reset below, s refers to a destroyed
    // object.
    s.scope.end();
    g_state.reset();
}

void registerScene() {
    // The factory only builds the scene object; the module state does not exist until create()
    // runs.
    engine::scenes().define(kSceneName, [] { return std::make_unique<ScreenScene>(); });
}

engine::TimerId after(double ms, std::function<void()> fn, int iterations) {
    return engine::scheduler().after(screen().scope, ms, std::move(fn), iterations);
}

engine::TweenId transition(const engine::ObjectRef& object, engine::Tween tween) {
    return engine::scheduler().to(screen().scope, object, std::move(tween));
}

void cancel(std::uint64_t timerOrTween) {
    // Zero stands for "nothing scheduled", so an id field that was never assigned can be passed as
    // it is.
    if (timerOrTween) engine::scheduler().cancel(timerOrTween);
}

engine::Tween tweenTo(double ms, std::vector<std::pair<engine::Prop, double>> to,
                      std::function<void()> onComplete) {
    engine::Tween t;
    t.time = ms;
    t.to = std::move(to);
    t.onComplete = std::move(onComplete);
    return t;
}

// ---- state-store helpers -----------------------------------------------------------------------

std::string state(const std::string& key) { return vesk::core().data().text(key).value_or(""); }
// A missing key reads as an empty string, so it fails a test for "yes" and equally a test for
// "no".
bool stateIs(const std::string& key, const std::string& value) { return state(key) == value; }
double stateNumber(const std::string& key, double fallback) {
    return vesk::core().data().number(key, fallback);
}
void setState(const std::string& key, const std::string& value) { vesk::core().data().set(key, value); }

// ---- location slots ----------------------------------------------------------------------------

int slotIndex(int location) { return location >= 1 && location <= 256 ? (location - 1) % kSlotCount : -1; }

int slotIndex(const std::string& scene) {
    // "d1" to "d4" name slots 0 to 3 directly, without passing through a location number.
    if (scene.size() == 2 && scene[0] == 'd' && scene[1] >= '1' && scene[1] <= '4') return scene[1] - '1';
    // At most three digits get through, so stoi below can neither throw nor overflow; "999" is
    // parsed and then turned down by the 1 to 256 range check, giving -1.
    if (scene.empty() || scene.size() > 3 || scene.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return slotIndex(std::stoi(scene));
}

// Returns the stored handle itself so that setLocationGroup can assign to it. The location must be
// within 1 to 256. Locations kSlotCount apart share an index, so filling the slot for one replaces
// the group of the other.
engine::GroupRef& slot(int location) {
    const int i = slotIndex(location);
    assert(i >= 0);
    return screen().slots[static_cast<size_t>(i)];
}

// The lenient counterpart of slot(): a location out of range gives null instead of tripping the
// assert, and so does a slot that holds no group.
engine::GroupRef locationGroup(int location) {
    const int i = slotIndex(location);
    return i < 0 ? nullptr : screen().slots[static_cast<size_t>(i)];
}

engine::GroupRef locationGroup(const std::string& scene) {
    const int i = slotIndex(scene);
    return i < 0 ? nullptr : screen().slots[static_cast<size_t>(i)];
}

// Only the handle is replaced; removeSelf is not called on the group that was there before.
void setLocationGroup(int location, engine::GroupRef group) { slot(location) = std::move(group); }

audio::SoundController& sounds() { return *screen().sounds; }

InventoryBar& inventory() {
    assert(screen().inventory);
    return *screen().inventory;
}

// ---- text sets ---------------------------------------------------------------------------------

std::string getStringByLanguage(const TextSet& texts) { return texts.in(currentLanguage()); }

// The texts are told apart by position alone, so the order here must stay that of the TextSet
// fields.
std::string getStringByLanguage(const char* en, const char* fr, const char* ru, const char* de,
                                const char* zh, const char* es, const char* pt, const char* it,
                                const char* ja) {
    return getStringByLanguage(TextSet{en, fr, ru, de, zh, es, pt, it, ja});
}

// An empty or unlisted language falls through to the last font. The phone flag matters for
// Japanese only.
const char* languageFontFor(const std::string& language, bool phone) {
    if (language == "russian") return "Kraskario";
    if (language == "chinese") return "ZCOOLXiaoWei-Regular";
    if (language == "japanese") return phone ? "Harenosora" : "OldStandard-Regular";
    return "beryliumrg";
}

// With sx = 1 and W = 1000 this gives about 998; with sx = 0.9 the middle factor drops to 0.8 and
// the result to about 798.4.
double computeTextUnit(const Layout& layout) { return (1 / 1.001 - 0.001) * (2 * layout.sx - 1) * layout.W; }

// ---- start-up ----------------------------------------------------------------------------------

void init(double fadeMs) {
    auto& s = screen();
    s.itemUse = false;
    s.crossfadeMs = kCrossfadeMs;
    s.textUnit = computeTextUnit(s.layout);
    s.selectedItemName.clear();
    // Clears a curtain left by an earlier run, since init can be called again on the same state.
    removeLayer(s.curtain);
    vesk::core().data().enableAutosave();

    if (stateIs("starting", "yes")) {
        // A desktop always has the intro film in its resources: the recap plays, then starts us again.
        after(kRecapDelayMs, [] { loadPreviouslyOnText(); });
        // Nothing below has run by now: this call creates no curtain, brightness or camera layer,
        // and busy is not raised.
        return;
    }

    s.languageFont = languageFontFor(state("language"), s.isPhone);
    s.hintPage = HintPageState{};
    // Stays raised until the curtain fade completes, that is kCurtainDelayMs plus fadeMs after the
    // timer below is set.
    s.busy = true;
    s.hintLock = false;
    // The combine tooltip's 700 ms lock must not outlive a departure or a crash inside that wait.
    if (stateIs("canhideinventory", "no")) setState("canhideinventory", "yes");

    // The hud is dereferenced a few lines down and is not created in this function, so it must
    // exist by the time these two loaders return.
    loadUIElements();
    loadMainScene();
    s.locationLayer->alpha = 1;
    s.hud->alpha = 1;
    s.labelTimeFactor = 1.2;
    if (!stateIs("is_dreaming", "yes")) startMusic();

    // Needed before the call below, because loadBrightness returns at once when there is no group
    // to draw in.
    s.brightness = engine::newGroup();
    loadBrightness();
    loadCameraGroup();
    if (s.cameraOverlay) s.cameraOverlay->alpha = 0;

    s.curtain = engine::newGroup();
    auto black = engine::newRect(s.curtain, 0, 0, s.layout.W, s.layout.H);
    black->anchorX = black->anchorY = 0;
    black->fill = {0, 0, 0, 1};
    // fadeMs is captured by value because the timer fires after init has returned.
    after(kCurtainDelayMs, [fadeMs] { fadeOutBlackScreen(fadeMs); });

    loadHintGroup();
    hideBackArrowByScene();
    if (stateIs("is_dreaming", "yes")) {
        // Runs after the interface is loaded so that the buttons exist; any that is null is
        // skipped.
        for (const auto& b : {s.cameraButton, s.inventoryButton, s.combineButton}) {
            if (b) b->alpha = 0;
        }
    }
}

void loadBrightness() {
    auto& s = screen();
    if (!s.brightness) return;
    auto white = engine::newRect(s.brightness, 0, 0, s.layout.W, engine::stage().contentHeight());
    white->anchorX = white->anchorY = 0;
    white->fill = {1, 1, 1, 1};
    // The slider becomes the opacity of a white sheet: a value of 100 gives alpha 0.1, and 0
    // leaves the picture unchanged.
    white->alpha = settings::sliderValue("brightness") / 1000;
}

void fadeOutBlackScreen(double ms) {
    auto& s = screen();
    if (!s.curtain) return;
    // The completion callback fetches the state afresh instead of capturing s, and it is what
    // lowers the busy flag raised in init.
    s.curtainFadeTween =
        transition(s.curtain, tweenTo(ms, {{engine::Prop::Alpha, 0}}, [] { screen().busy = false; }));
}

namespace {
constexpr const char* kCurtainTapBlocker = "curtain_blocker";
constexpr const char* kCurtainTouchBlocker = "curtain_blocker_touch";
}  // namespace

void blockInputUnderCurtain() {
    auto& s = screen();
    // The tap blocker stands for the pair, as both are added and removed together; a second call
    // therefore adds nothing.
    if (!s.curtain || objectById(s.curtain, kCurtainTapBlocker)) return;
    constexpr Box kWholeScreen{0, 1, 0, 1};
    // Two rectangles are needed because each attach function binds a single kind of listener, one
    // for taps and one for touches.
    const engine::ObjectRef blockers[] = {
        attachButtonFromConstraintsToOuterID(
            kWholeScreen, s.curtain,
            TapHandler([](const engine::TapEvent*) { return true; }, "curtainBlocker"), kCurtainTapBlocker),
        attachButtonTouchFromConstraintsToOuterID(
            kWholeScreen, s.curtain,
            TouchHandler([](const engine::TouchEvent&) { return true; }, "curtainBlocker"),
            kCurtainTouchBlocker)};
    for (const auto& b : blockers) {
        b->fill = {0, 0, 0, 1};
        // Unseen but still able to catch input, because hitRect marks its rectangles as
        // hit-testable.
        b->alpha = 0;
    }
}

void unblockInputUnderCurtain() {
    auto& s = screen();
    if (!s.curtain) return;
    // removeById also drops the id from the group, which lets blockInputUnderCurtain add the pair
    // again later.
    removeById(s.curtain, kCurtainTapBlocker);
    removeById(s.curtain, kCurtainTouchBlocker);
}

// ---- text splitting ----------------------------------------------------------------------------

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the same position for ever, since the search start would
    // never advance.
    if (separator.empty()) return {text};
    // The added separator closes the last piece, so the loop needs no special ending: "a,b"
    // becomes "a,b," and yields "a" and "b". An empty text yields one empty piece, and a text
    // ending in the separator yields an empty last piece.
    const std::string extended = text + separator;
    size_t from = 0;
    for (size_t at = extended.find(separator, from); at != std::string::npos;
         at = extended.find(separator, from)) {
        pieces.push_back(extended.substr(from, at - from));
        from = at + separator.size();
    }
    return pieces;
}

}  // namespace screenview
