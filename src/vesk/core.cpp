// The framework object: its fixed systems, the optional systems that "vesk.ini" names (created through
// the registry of factories by name), pause and resume, and the global instance.
#include <cstdlib>
#include <map>

#include "engine/backend.hpp"
#include "engine/display.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"
#include "vesk/game_object.hpp"
#include "vesk/physics.hpp"
#include "vesk/systems/achievements.hpp"
#include "vesk/systems/adcolony.hpp"
#include "vesk/systems/adid.hpp"
#include "vesk/systems/admob.hpp"
#include "vesk/systems/adverts.hpp"
#include "vesk/systems/chartboost.hpp"
#include "vesk/systems/game_centre.hpp"
#include "vesk/systems/game_circle.hpp"
#include "vesk/systems/game_network.hpp"
#include "vesk/systems/gpgs.hpp"
#include "vesk/systems/leaderboards.hpp"
#include "vesk/systems/revmob.hpp"
#include "vesk/systems/steam.hpp"
#include "vesk/systems/analytics.hpp"
#include "vesk/systems/battery.hpp"
#include "vesk/systems/collision.hpp"
#include "vesk/systems/empty_adapters.hpp"
#include "vesk/systems/encryption.hpp"
#include "vesk/systems/instagram.hpp"
#include "vesk/systems/network.hpp"
#include "vesk/systems/pasteboard.hpp"
#include "vesk/systems/score.hpp"
#include "vesk/systems/social.hpp"
#include "vesk/systems/worldtime.hpp"
#include "vesk/systems/udid.hpp"
#include "vesk/systems/zip.hpp"
#include "vesk/systems/unityads.hpp"
#include "vesk/systems/audio.hpp"
#include "vesk/systems/camera.hpp"
#include "vesk/systems/colour.hpp"
#include "vesk/systems/cursor.hpp"
#include "vesk/systems/config.hpp"
#include "vesk/systems/file.hpp"
#include "vesk/systems/font.hpp"
#include "vesk/systems/language.hpp"
#include "vesk/systems/input.hpp"
#include "vesk/systems/maths.hpp"
#include "vesk/systems/mouse.hpp"
#include "vesk/systems/music.hpp"
#include "vesk/systems/random.hpp"
#include "vesk/systems/sound.hpp"
#include "vesk/systems/system.hpp"
#include "vesk/systems/time.hpp"
#include "vesk/systems/timer.hpp"
#include "vesk/systems/transition.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/vesk.hpp"

namespace vesk {
namespace {

// Builds the framework object on the first call of core() and runs its per-frame pass. The
// constructor adds the fixed systems, then those the ini file names, each made by its factory in
// the registry; once the global instance is set, core() gives them their postInit. From then on
// enterFrame drives systems, cameras and game objects, in that order, from the time system's
// delta. Pausing stops that pass except for input. unload tears the instance down, and a later
// core() builds a new one.
constexpr char kIniFile[] = "vesk.ini";

// Gives a factory and builds nothing yet: the system is constructed when addOptional calls it.
template <class T>
SystemFactory make() {
    return [] { return std::make_unique<T>(); };
}

// Every optional system that "vesk.ini" may name.
std::map<std::string, SystemFactory>& registry() {
    // Built on first use, so registerSystem can be called before the framework object exists,
    // whatever the order of static initialisation.
    static std::map<std::string, SystemFactory> factories = {
        {"config", make<Config>()},         {"time", make<Time>()},     {"timer", make<Timer>()},
        {"transition", make<Transition>()}, {"random", make<Random>()}, {"maths", make<Maths>()},
        {"colour", make<Colour>()},         {"font", make<Font>()},     {"language", make<Language>()},
        {"file", make<File>()},             {"input", make<Input>()},   {"mouse", make<Mouse>()},
        {"cursor", make<Cursor>()},         {"audio", make<Audio>()},   {"music", make<Music>()},
        {"sound", make<Sound>()},           {"camera", make<Camera>()},
        // Platform services: each does nothing without its plug-in.
        {"adverts", make<Adverts>()},       {"admob", make<Admob>()},   {"adcolony", make<AdColony>()},
        {"chartboost", make<Chartboost>()}, {"revmob", make<RevMob>()}, {"unityads", make<UnityAds>()},
        {"adid", make<AdID>()},             {"udid", make<UDID>()},     {"gameNetwork", make<GameNetwork>()},
        {"gameCentre", make<GameCentre>()}, {"gpgs", make<GPGS>()},     {"gameCircle", make<GameCircle>()},
        {"achievements", make<Achievements>()}, {"leaderboards", make<Leaderboards>()},
        {"steam", make<Steam>()},
        {"score", make<Score>()},           {"worldtime", make<WorldTime>()}, {"instagram", make<Instagram>()},
        {"network", make<Network>()},       {"analytics", make<Analytics>()}, {"battery", make<Battery>()},
        {"collision", make<Collision>()},   {"encryption", make<Encryption>()}, {"pasteboard", make<Pasteboard>()},
        {"social", make<Social>()},         {"zip", make<Zip>()},             {"cloud", make<Cloud>()},
        {"facebook", make<Facebook>()},     {"twitter", make<Twitter>()},
    };
    return factories;
}

// Null before the first core() and again after unload, which is what isLoaded tests.
std::unique_ptr<Core>& instance() {
    static std::unique_ptr<Core> core;
    return core;
}

bool building = false;  // a system's constructor must not reach for the framework object

}  // namespace

// `systems` owns the systems and keeps the order in which they are updated, paused and destroyed;
// `byName` and the three typed pointers only point into it.
struct Core::Impl {
    std::vector<std::unique_ptr<System>> systems;
    std::map<std::string, System*> byName;
    Utils* utils = nullptr;
    Data* data = nullptr;
    SystemInfo* system = nullptr;
    Value ini;  // null when "vesk.ini" is missing or not valid JSON
    bool paused = false;
    std::vector<std::shared_ptr<Camera>> cameras;
    std::shared_ptr<Camera> primaryCamera;
    std::vector<std::shared_ptr<GameObject>> gameObjects;
    bool justTookScreenshot = false;
    int screenshots = 0;

    // The key is the name the system itself reports. The raw pointer stays good as the vector
    // grows, because only the unique_ptr moves, not the system.
    template <class T>
    T* add(std::unique_ptr<T> system) {
        T* raw = system.get();
        byName[system->name()] = raw;
        systems.push_back(std::move(system));
        return raw;
    }

    void addOptional(const std::string& name) {
        // A second system of the same name would take over the lookup while the first stayed in
        // the list and went on being updated.
        if (byName.count(name) != 0) {
            return;
        }
        const auto it = registry().find(name);
        // An unknown name costs only a warning, and the remaining names are still added.
        if (it == registry().end()) {
            engine::print("WARNING: vesk.ini names the system \"" + name + "\", which does not exist");
            return;
        }
        add(it->second());
    }
};

// The fixed systems come first because data(), utils() and system() dereference their pointers
// without a test. They are there even when the ini file is missing or has no "systems" object.
Core::Core() : impl_(std::make_unique<Impl>()) {
    engine::sys().nativeCall("statusBar", "hidden");
    impl_->utils = impl_->add(std::make_unique<Utils>());
    impl_->data = impl_->add(std::make_unique<Data>());
    impl_->system = impl_->add(std::make_unique<SystemInfo>());
    impl_->ini = Utils::decodeFile(kIniFile);
    const Value* names = impl_->ini.is_object() && impl_->ini.contains("systems")
                             ? &impl_->ini["systems"]
                             : nullptr;
    if (names && names->is_object()) {
        // Only the keys count: an entry adds its system whatever its value is, even false.
        for (const auto& [name, unused] : names->items()) {
            impl_->addOptional(name);
        }
    }
}

Core::~Core() = default;

Data& Core::data() {
    return *impl_->data;
}

Utils& Core::utils() {
    return *impl_->utils;
}

SystemInfo& Core::system() {
    return *impl_->system;
}

System* Core::find(const std::string& name) const {
    const auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second;
}

const std::vector<std::unique_ptr<System>>& Core::systems() const {
    return impl_->systems;
}

bool Core::isPaused() const {
    return impl_->paused;
}

// The flag changes before the systems are told, so one that asks isPaused() in onPause already
// gets true. resume() follows the same order.
void Core::pause() {
    impl_->paused = true;
    if (Physics* p = physics()) {
        p->pause();
    }
    for (const auto& s : impl_->systems) {
        s->onPause();
    }
}

void Core::resume() {
    impl_->paused = false;
    if (Physics* p = physics()) {
        p->start();
    }
    for (const auto& s : impl_->systems) {
        s->onResume();
    }
}

void Core::togglePause() {
    if (isPaused()) {
        resume();
    } else {
        pause();
    }
}

// The time system goes first, since the delta that everything else receives is read from it.
// Without that system nothing is updated at all.
void Core::enterFrame() {
    auto* time = findAs<Time>("time");
    if (!time) {
        engine::print("WARNING: the per-frame pass needs the time system");
        return;
    }
    time->enterFrame();
    const double delta = time->delta();
    // Placed ahead of the pause test so that the paused screen can be captured too.
    captureWhileScreenshotHeld();
    if (isPaused()) {
        // Only input goes on while paused, so that a key can resume.
        for (const char* name : {"input", "mouse"}) {
            if (System* s = find(name)) {
                s->update(delta);
            }
        }
        return;
    }
    for (const auto& s : impl_->systems) {
        // Paused frames return above and are not counted, so this is the number of frames the
        // system has really run.
        ++s->lifetimeFrames_;
        s->update(delta);
    }
    auto& cameras = impl_->cameras;
    // Walks from the end so that an erase shifts only entries already visited: with three cameras
    // i takes 2, 1, 0.
    for (std::size_t i = cameras.size(); i-- > 0;) {
        if (cameras[i]->isDestroyed()) {
            cameras.erase(cameras.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const auto camera = cameras[i];  // an update may change the list
        ++camera->lifetimeFrames_;
        camera->update(delta);
    }
    auto& objects = impl_->gameObjects;
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (i >= objects.size()) continue;  // an update destroyed objects further down
        // The copy keeps the object alive when its own update takes it off the list.
        const auto object = objects[i];
        if (object->markedForRemoval()) {
            // Erased before destroy(), so code that runs during the destruction no longer finds
            // the object in the list.
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            object->destroy();
        } else {
            object->update(delta);
        }
    }
}

void Core::captureWhileScreenshotHeld() {
    auto* input = findAs<Input>("input");
    if (!system().isSimulator() || !input || !input->isButtonPressed("screenshot")) {
        return;
    }
    // The first frame and every second one after it while the action stays pressed.
    impl_->justTookScreenshot = !impl_->justTookScreenshot;
    if (!impl_->justTookScreenshot) {
        return;
    }
    // Kept in the documents folder, named by the wall clock's seconds (there is no photo library here).
    const auto seconds = static_cast<long long>(engine::wallClock().seconds());
    // The running number keeps two captures within one second apart: they end in "-1.png" and
    // "-2.png" rather than overwriting each other.
    const std::string name = "screenshot-" + std::to_string(seconds) + "-" + std::to_string(++impl_->screenshots) + ".png";
    const auto path = engine::files().path(engine::Dir::Documents, name);
    // The order matters: the backend is asked for only once there is a path and the engine is
    // running.
    if (!path || !engine::engineRunning() || !engine::backend().renderPng(path->string())) {
        engine::print("WARNING: the screen could not be captured");
    }
}

std::shared_ptr<Camera> Core::createCamera() {
    auto camera = std::make_shared<Camera>();
    // core() gives postInit only to the systems, so a camera made here gets it by hand. The list
    // shares ownership with the caller until enterFrame finds the camera destroyed.
    camera->postInit();
    impl_->cameras.push_back(camera);
    return camera;
}

// A null camera clears the choice, and camera() then falls back to the camera system.
void Core::setPrimaryCamera(std::shared_ptr<Camera> camera) {
    impl_->primaryCamera = std::move(camera);
}

std::shared_ptr<Camera> Core::camera() const {
    if (impl_->primaryCamera) {
        return impl_->primaryCamera;
    }
    // The camera system lives as long as the framework: a handle that does not own it.
    Camera* system = findAs<Camera>("camera");
    // The aliasing constructor with an empty owner gives a non-null pointer that counts no
    // references. It does not keep the system alive, so it must not be used after unload().
    return system ? std::shared_ptr<Camera>(std::shared_ptr<Camera>(), system) : nullptr;
}

const std::vector<std::shared_ptr<Camera>>& Core::cameras() const {
    return impl_->cameras;
}

void Core::addGameObject(std::shared_ptr<GameObject> object) {
    if (object) {
        impl_->gameObjects.push_back(std::move(object));
    }
}

void Core::destroyAllGameObjects() {
    auto& objects = impl_->gameObjects;
    // The list is read afresh each round and shortened before destroy(), so an object added during
    // a destruction is destroyed as well.
    while (!objects.empty()) {
        const auto object = objects.back();
        objects.pop_back();
        object->destroy();
    }
}

const std::vector<std::shared_ptr<GameObject>>& Core::gameObjects() const {
    return impl_->gameObjects;
}

void Core::zSortGroup(const engine::GroupRef& group) {
    if (!group) {
        return;
    }
    std::vector<SortEntry<engine::ObjectRef>> entries;
    // The key is y plus half the height: y 100 with height 40 gives 120 and lies above y 110 with
    // height 10, which gives 115. All keys are collected first because the inserts below reorder
    // the children being read.
    for (const auto& child : group->children()) {
        entries.emplace_back(child->y + child->height / 2, child);
    }
    for (const auto& entry : insertionSort(entries)) {
        group->insert(entry.second);  // each to the front in turn: the largest key ends on top
    }
}

Core& core() {
    auto& core = instance();
    if (!core) {
        if (building) {
            engine::print("ERROR: a system reached for the framework object while it was being built");
            std::abort();
        }
        // Set only while the constructor runs: a system calling core() then would find no instance
        // and start building another, without end.
        building = true;
        auto fresh = std::make_unique<Core>();
        building = false;
        core = std::move(fresh);
        // Runs after the instance is set, so a system may call core() and find the others from its
        // postInit.
        for (const auto& s : core->systems()) {
            s->postInit();
        }
    }
    return *core;
}

bool isLoaded() {
    return instance() != nullptr;
}

void unload() {
    auto& core = instance();
    if (!core) {
        return;
    }
    // The systems are told while the instance still stands, so they can reach core() and each
    // other; only then is it freed.
    for (const auto& s : core->systems()) {
        s->destroy();
    }
    core.reset();
}

void registerSystem(const std::string& name, SystemFactory factory) {
    // Replaces a factory of the same name. A framework object already built keeps its systems, so
    // register before the first core().
    registry()[name] = std::move(factory);
}

}  // namespace vesk
