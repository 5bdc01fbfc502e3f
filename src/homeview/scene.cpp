// The title screen scene: the module state of a visit, the build sequence, the show steps and the
// clearing operations.
#include <cmath>
#include <memory>

#include "homeview/homeview.hpp"
#include "homeview/title.hpp"
#include "settings/stored_settings.hpp"
#include "vesk/vesk.hpp"

namespace homeview {

bool transitioning = true;

namespace {

std::unique_ptr<HomeState> gHome;  // the live visit, if any

vesk::Data& data() { return vesk::core().data(); }

// The cut-scene films that Android plays from the documents directory.
struct FilmCopy {
    const char* source;  // resources
    const char* copy;    // documents
};
const FilmCopy kFilmCopies[] = {
    {"dream_seq_1.txt", "dream_seq_1.mp4"},
    {"dream_seq_2.txt", "dream_seq_2.mp4"},
    {"ondrel2_intro_cin.txt", "ondrel2_intro_cin.mp4"},
    {"EndCinematic.txt", "EndCinematic.mp4"},
};

constexpr const char* kTitleMusic = "music/HomescreenConcept.mp3";
constexpr double kMasterVolume = 3;  // the game's master volume wherever it sets one

// Whole numbers as plain digits; the range check comes first, since converting a double outside
// long long's range is undefined.
std::string decimalText(double n) {
    constexpr double kLimit = 9007199254740992.0;  // 2^53: every whole number below is exact
    if (std::isfinite(n) && std::fabs(n) < kLimit && std::trunc(n) == n) {
        return std::to_string(static_cast<long long>(n));
    }
    return vesk::Value(n).dump();
}

engine::Ref<engine::Rect> fullRect(double width, double height, engine::Color colour, double alpha) {
    auto r = engine::newRect(nullptr, 0, 0, width, height);
    r->anchorX = 0;
    r->anchorY = 0;
    r->x = 0;
    r->y = 0;
    r->fill = colour;
    r->alpha = alpha;
    return r;
}

void fadeTo(const engine::ObjectRef& o, double alpha, std::function<void()> then = {}) {
    engine::Tween t;
    t.time = 1000;
    t.to = {{engine::Prop::Alpha, alpha}};
    t.onComplete = std::move(then);
    engine::scheduler().to(o, std::move(t));
}

void removeAllObjectsSafe() {
    HomeState& s = *gHome;
    for (auto* g :
         {&s.mainPage, &s.settingsPage, &s.difficultyPage, &s.displayPage, &s.audioPage, &s.popup, &s.root}) {
        if (*g) (*g)->removeSelf();
        g->reset();
    }
}

// Module load: the framework, the layout values and the master volume.
void loadModule(HomeState& s) {
    keepPhotosWithAnUnreadableSave();
    vesk::core();
    s.layout = currentLayout();
    s.U = s.layout.textUnit();
    s.phone = !(isPlatform("macos") || isPlatform("win32") || isPlatform("tvos") || isPlatform("linux"));
    engine::audio().setVolume(kMasterVolume);
}

void copyFilms() {
    for (const auto& f : kFilmCopies) {
        copyFile(f.source, engine::Dir::Resources, f.copy, engine::Dir::Documents, false);
    }
}

void countFinishedGame(HomeState& s) {
    data().set("playthroughs", decimalText(data().number("playthroughs", 0) + 1));
    resetGame();
    engine::scheduler().after(s.scope, 1000, rateAppPrompt);
}

engine::GroupRef newPage(double alpha) {
    auto g = engine::newGroup(nullptr);
    g->alpha = alpha;
    return g;
}

void initHV() {
    HomeState& s = *gHome;
    removeAllObjectsSafe();
    data().enableAutosave();
    if (isAndroid()) copyFilms();
    if (data().get("shouldreset") == "yes") countFinishedGame(s);
    s.k = s.layout.sliderFactor();
    s.backdrop = fullRect(s.layout.W, s.layout.H, {0, 0, 0, 1}, 1);
    s.mainPage = newPage(1);
    s.settingsPage = newPage(0);
    s.difficultyPage = newPage(0);
    s.displayPage = newPage(0);
    s.audioPage = newPage(0);
    s.popup = newPage(0);
    s.popup->id = "popup";
    s.displayPage->insert(s.popup);
    s.displayPage->fields.set("popup", s.popup);
    s.linksActive = true;
    writeFirstLaunchIfNeeded();
    homeViewAddAttributesIfNeeded();
    s.root = engine::newGroup(nullptr);
    initUI(true);
    loadLanguageWheel();
    setBrightnessSlider();
    // The veil covers the whole visible screen, margins included.
    const auto& stage = engine::stage();
    s.overlay = fullRect(stage.contentWidth(), stage.contentHeight(), {1, 1, 1, 1},
                         settings::sliderValue("brightness") / 1000);
    s.cover = fullRect(s.layout.W, s.layout.H, {0, 0, 0, 1}, 1);
    fadeTo(s.cover, 0);  // fadeOutBlackFilter
}

void showSteps() {
    HomeState& s = *gHome;
    s.titleMusic = engine::audio().loadStream(kTitleMusic);
    engine::audio().setVolume(settings::sliderValue("musicVolume") / 200, kTitleMusicChannel);
    engine::PlayOptions once;
    once.channel = kTitleMusicChannel;
    if (s.titleMusic) engine::audio().play(s.titleMusic, once);
    fadeTo(s.backdrop, 0, [] { transitioning = false; });  // fadeInSceneGroup
}

class HomeScene : public engine::Scene {
public:
    void create() override {
        gHome = std::make_unique<HomeState>();
        gHome->scope = scope();
        loadModule(*gHome);
        initHV();
    }
    void show() override {
        if (shown_) return;
        shown_ = true;
        showSteps();
    }
    // Nothing of a visit outlives its scene, however the scene ends.
    void destroy() override {
        if (!gHome) return;
        removeAllObjectsSafe();
        for (const auto& o : {gHome->backdrop, gHome->overlay, gHome->cover}) {
            if (o) o->removeSelf();
        }
        if (gHome->titleMusic) engine::audio().dispose(gHome->titleMusic);
        gHome.reset();
    }

private:
    bool shown_ = false;
};

}  // namespace

HomeState* home() { return gHome.get(); }

bool isPlatform(const char* name) { return engine::sys().platform == name; }
bool isAndroid() { return isPlatform("android"); }

void registerScene() {
    transitioning = true;  // a new run: the guard is not clear until the first show fade ends
    engine::scenes().define("homeview", [] { return std::make_unique<HomeScene>(); });
}

// The rating prompt opens by itself after a finished game: the title screen waits for its answer,
// so it counts as idle with that alert on top.
bool titleScreenIdle() {
    if (!gHome || engine::scenes().currentName() != "homeview" || transitioning) return false;
    const engine::Alert* open = engine::alerts().top();
    return !open || (gHome->ratingAlert != 0 && open->id == gHome->ratingAlert);
}

}  // namespace homeview
