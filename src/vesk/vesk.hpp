// The framework object `vesk` (class Core) with its named systems, and the data store that holds every
// state key and setting.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Group;
}  // namespace engine

namespace vesk {

using Value = nlohmann::json;  // a state value: text, number or boolean; null = absent

// A framework system: created once by name, kept for the run.
class System {
public:
    explicit System(std::string name) : name_(std::move(name)) {}
    virtual ~System() = default;
    const std::string& name() const { return name_; }
    virtual void postInit() {}
    virtual void update(double /*delta*/) {}  // the frame's length in frames of the configured rate
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void destroy() {}
    // Frames counted by the core's per-frame pass since the system was created.
    std::uint64_t lifetimeFrames() const { return lifetimeFrames_; }

private:
    friend class Core;
    std::string name_;
    std::uint64_t lifetimeFrames_ = 0;
};

// The persistent key/value table (class `Data`), saved as JSON then Base64 in the preference entry
// "app"/"encodedData" and in the documents file "vesk.io".
//
// Saving follows the engine's dispatches: inside one (a tap, a touch, an alert's button, a timer, a
// transition's end, ...) a write that saves and `save` itself only mark a save as due, and the
// dispatch's end makes that one save with all the dispatch's writes; only while autosave is still off
// at that end (a batch left open for later) it leaves out what was written after the last save was
// asked for, as ever. A dispatch that ends with autosave on and no save due still saves when the
// table differs from what was last saved (a batch closed without a saving write after it), so that
// nothing finished stays in memory only while the game is at rest. Outside a dispatch every save is
// made at once.
class Data : public System {
public:
    Data();
    ~Data() override;
    void postInit() override;  // load, then save
    void destroy() override;

    bool load();
    // False when a copy could not be written (it is written again later, and the console tells of it
    // once while saves fail); true when it waits for the dispatch's end.
    bool save();
    Value get(const std::string& key) const;  // null when unset
    // The live table (a JSON object); a change made through it is saved only by the next save, or at
    // the end of the dispatch it is made in while autosave is on.
    const Value& contents() const;
    Value& contents();
    void set(const std::string& key, Value value);  // null removes; saves when autosave is on
    void remove(const std::string& key);            // `delete`: does not save by itself (as contents())
    bool setIfHigher(const std::string& key, double value);
    bool setIfLower(const std::string& key, double value);
    bool setIfNew(const std::string& key, Value value);
    bool increment(const std::string& key, double amount = 1);
    bool decrement(const std::string& key, double amount = 1);
    bool isNumber(const std::string& key) const;
    bool isSet(const std::string& key) const;
    bool isHigher(const std::string& key, double value) const;
    bool isLower(const std::string& key, double value) const;
    void wipe();
    void disableAutosave();
    void enableAutosave();
    bool isAutosaveEnabled() const;

    // When the start found saved copies but could read none of them, they and the photos were kept,
    // before anything was written over them: moved into a folder of their own in the documents
    // directory or, where that failed, renamed beside it as "<folder>-<name>".
    struct UnreadableSave {
        std::string folder;               // in the documents directory; empty when it could not be made
        std::vector<std::string> copies;  // the copies moved into it
        std::vector<std::string> photos;  // the photos moved into it
        std::vector<std::string> beside;  // the kept names of those renamed beside it
        std::vector<std::string> stayed;  // those kept neither way: where they were, untouched
    };
    // Which files of the documents directory are the game's photos, kept with the copies; set before
    // the framework object is built.
    static void setPhotoFiles(std::function<bool(const std::string& name)> isPhoto);
    // What was kept, handed out once, so that the new game leaves alone what stayed.
    std::optional<UnreadableSave> takeUnreadableSave();

    // Conveniences for game code: the value as text (numbers in their shortest decimal form, "50" for
    // 50), nullopt when unset; the value as a number (numeric texts convert), fallback otherwise.
    std::optional<std::string> text(const std::string& key) const;
    double number(const std::string& key, double fallback = 0) const;

    // The saved-state text: the table as JSON, then Base64. Decoding gives an empty table for any text
    // that is not Base64 of a JSON object, and leaves out members that hold null.
    static std::string encodeSaved(const Value& table);
    static Value decodeSaved(const std::string& saved);
    static constexpr char kFile[] = "vesk.io";  // the file copy, in the documents directory
    // What the names of the kept files of a lost game begin with, folder or file.
    static constexpr char kUnreadableSavePrefix[] = "unreadable-save-";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Utils;       // vesk/systems/utils.hpp
class SystemInfo;  // vesk/systems/system.hpp
class Camera;      // vesk/systems/camera.hpp
class GameObject;  // vesk/game_object.hpp

class Core {
public:
    Data& data();
    Utils& utils();
    SystemInfo& system();
    System* find(const std::string& name) const;  // nullptr when no such system was created
    // The system of that name as its class; nullptr when it was not created.
    template <class T>
    T* findAs(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    const std::vector<std::unique_ptr<System>>& systems() const;
    bool isPaused() const;
    void pause();
    void resume();
    void togglePause();
    // The per-frame pass: the time system first; then, while paused, only the input and mouse systems;
    // otherwise every system's update with the time system's delta, then the cameras and the game
    // objects from the last to the first (destroyed cameras and game objects marked for removal leave
    // their lists). Nothing registers it with the engine's frames; whoever wants it calls it.
    void enterFrame();

    // Cameras beside the camera system: updated by the per-frame pass.
    std::shared_ptr<Camera> createCamera();
    void setPrimaryCamera(std::shared_ptr<Camera> camera);
    // The primary camera: the one set last, else the camera system; nullptr without either.
    std::shared_ptr<Camera> camera() const;
    const std::vector<std::shared_ptr<Camera>>& cameras() const;
    void addGameObject(std::shared_ptr<GameObject> object);
    void destroyAllGameObjects();  // from the last to the first
    const std::vector<std::shared_ptr<GameObject>>& gameObjects() const;
    // Reorders the group's children by depth (y plus half the height), the deepest on top; children
    // whose keys are within 1 of each other keep their order. Nothing in the game calls it.
    static void zSortGroup(const std::shared_ptr<engine::Group>& group);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Core();
    ~Core();

private:
    // In the simulator, while the input action "screenshot" reads pressed: a capture of the screen.
    void captureWhileScreenshotHeld();
};

// One entry of a depth sort: the key and what it orders.
template <class T>
using SortEntry = std::pair<double, T>;

// A plain insertion sort in place, from the second entry on: an entry moves past an earlier one only
// while the earlier key exceeds its own by more than 1, so keys within 1 of each other keep their order.
template <class T>
std::vector<SortEntry<T>>& insertionSort(std::vector<SortEntry<T>>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
        SortEntry<T> entry = std::move(entries[i]);
        size_t j = i;
        for (; j > 0 && entries[j - 1].first - entry.first > 1; --j) entries[j] = std::move(entries[j - 1]);
        entries[j] = std::move(entry);
    }
    return entries;
}

// The global framework object: created, with its systems and their postInit, on the first call.
Core& core();
bool isLoaded();
// Drops the framework object (tests and a restart of the application in the play-script runner).
void unload();

// The optional system of that name as its class, when the framework is loaded and created it; what the
// optional systems use to reach one another while an operation runs.
template <class T>
T* optionalSystem(const std::string& name) {
    return isLoaded() ? core().findAs<T>(name) : nullptr;
}

// Optional systems are created from "vesk.ini" by name through this registry.
using SystemFactory = std::function<std::unique_ptr<System>()>;
void registerSystem(const std::string& name, SystemFactory factory);

}  // namespace vesk
