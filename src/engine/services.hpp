// Files in sandboxed directories, preferences, system information with life-cycle events, native
// services, and modal alerts.
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core.hpp"
#include "engine/record.hpp"

namespace engine {

// Paths are always formed inside their directory: a name that is absolute or climbs out with ".." is
// refused (a console line, and the call fails).
class Files {
public:
    enum class Kind { None, File, Directory };
    void setRoot(Dir dir, const std::filesystem::path& root);
    // A read-only folder of the game's own resource files (for example "vesk.ini"), looked up when the
    // asset folder lacks a name.
    void setShippedResources(const std::filesystem::path& folder);
    const std::filesystem::path& root(Dir dir) const;
    std::optional<std::filesystem::path> path(Dir dir, const std::string& name) const;

    bool exists(Dir dir, const std::string& name) const;
    Kind kind(Dir dir, const std::string& name) const;
    // Only a regular file of at most kReadLimit bytes is read: it is opened without blocking and checked
    // once open, so a FIFO, a device or a link to one gives nothing and never hangs or floods memory.
    static constexpr std::size_t kReadLimit = 16 << 20;  // far above any file the game reads
    struct Read {
        std::optional<std::string> text;  // the whole file
        std::string error;     // why not: the system's reason, or what the file is instead of a regular one
        bool refused = false;  // the system refused the open or the read (may pass when tried again)
    };
    Read readQuietly(Dir dir, const std::string& name) const;
    std::optional<std::string> read(Dir dir, const std::string& name) const;
    // Atomic: written to a temporary file beside it, then renamed over the old one. With durable the
    // data is flushed to disk (fsync) before the rename. Resources are read-only.
    bool write(Dir dir, const std::string& name, const std::string& data, bool durable = false);
    // The same write for a caller that tells its failures itself: nothing goes to the console, and a
    // failure comes back with its reason (the system's error text).
    struct Written {
        bool ok = false;
        std::string error;  // why not, when not ok; empty for a refused name (told as ever)
    };
    Written writeQuietly(Dir dir, const std::string& name, const std::string& data, bool durable = false);
    bool remove(Dir dir, const std::string& name);
    // Replaces `to` if it is there; a move into a folder of the same directory too.
    bool rename(Dir dir, const std::string& from, const std::string& to);
    Written renameQuietly(Dir dir, const std::string& from, const std::string& to);  // as writeQuietly
    // Copies through a temporary file and a rename, so no half copy is left behind.
    bool copy(Dir fromDir, const std::string& from, Dir toDir, const std::string& to);
    std::vector<std::string> list(Dir dir, const std::string& folder = {}) const;  // names, sorted
    // A new folder; false (and no line) when the name is taken, so a caller can try the next name.
    bool createFolder(Dir dir, const std::string& name);
    Written createFolderQuietly(Dir dir, const std::string& name);  // "File exists" when taken
    // Removes the temporary files that an interrupted write left at the top of the folder (only names
    // of the forms the writes use: ".<name>.tmp-XXXXXX", and a captured picture's "<name>.jpg.part"
    // or "<name>.png.part"); returns how many went.
    int removeStaleTemporaries(Dir dir);
    static constexpr char kPictureTempSuffix[] = ".part";  // a capture writes "<file>.part", then renames
    // Called after each write has replaced its file (tests follow the saves with it); nullptr stops.
    void setWriteObserver(std::function<void(Dir, const std::string&)> observer);
    // Tests refuse operations with it (a full disk, an I/O error, a refused name): asked before each
    // operation of these kinds with the name it acts on (a rename: the new name), an error number
    // makes the operation fail with it (a write or copy at its rename), 0 lets it through; nullptr
    // stops.
    enum class Op { Write, Rename, CreateFolder, Open };
    void setFault(std::function<int(Op, Dir, const std::string&)> fault);
    // The same for writes and copies alone.
    void setWriteFault(std::function<int(Dir, const std::string&)> fault);

private:
    std::filesystem::path roots_[3];
    std::filesystem::path shipped_;
    std::function<void(Dir, const std::string&)> writeObserver_;
    std::function<int(Op, Dir, const std::string&)> fault_;
    int faultFor(Op op, Dir dir, const std::string& name) const;
};
Files& files();

// Preferences by category and key, kept in the documents directory (".preferences.json", a JSON object
// of categories) and written atomically.
class Preferences {
public:
    static constexpr const char* kFileName = ".preferences.json";
    std::optional<std::string> get(const std::string& category, const std::string& key) const;
    bool set(const std::string& category, const std::string& key, const std::string& value);
    // set() for a caller that tells its failures itself (see Files::writeQuietly), written with durable.
    Files::Written setQuietly(const std::string& category, const std::string& key, const std::string& value,
                              bool durable);
    bool remove(const std::string& category, const std::string& key);
    bool flush(bool durable);  // writes the file now (set() writes too)
    void reload();             // forget the cached copy and read the file again
    // The file is there but holds no JSON object of categories of texts (empty, cut short, garbage,
    // another shape), or could not be read (refused twice, not a regular file): read as empty, and
    // replaced whole by the next write. Its user says what that means for what it kept there.
    bool unreadable() const;
    // Why it could not be read, when not for its content: the system's reason ("Permission denied").
    const std::string& unreadableReason() const;

private:
    mutable bool loaded_ = false;
    mutable bool unreadable_ = false;
    mutable std::string unreadableReason_;
    mutable std::map<std::string, std::map<std::string, std::string>> cache_;
    void ensureLoaded() const;
};
Preferences& preferences();

// Assets the game asked for that are not there. Each file is counted once a run; once no new one has
// gone missing for a while (kQuietMs of the engine's clock), report() says in one line how many of each
// kind went missing since it last spoke and where they were looked for. With `verbose` in the config
// every file also has its own line as it goes missing.
enum class AssetKind { Sound, Music, Film, Font };
class MissingAssets {
public:
    // `line` is the file's own console line. False when the file was noted before in this run.
    bool note(AssetKind kind, const std::string& file, const std::filesystem::path& folder, const std::string& line);
    void report();  // called by the backends once a frame or step; says nothing when nothing is new
    void reset();   // engine stop: what is still untold is told, then everything is forgotten
    static constexpr double kQuietMs = 1500;

private:
    void tell();
    double lastNoteAt_ = 0;
    std::set<std::pair<AssetKind, std::string>> seen_;
    int fresh_[4] = {};
    std::set<std::string> folders_;
};
MissingAssets& missingAssets();

enum class SystemEvent { Start, Suspend, Resume, Exit };

class System {
public:
    // Information the platform reports ("linux", "device", ...); the headless backend may change them.
    std::string platform = "linux";
    std::string environment = "device";
    std::string model = "PC";
    std::string manufacturer = "unknown";
    std::string architecture = "x86_64";
    std::string platformVersion;
    std::string appName = "Corvane: Ondrel 2";
    std::string appVersion = "1.1.5";
    std::string mode = "release";          // the application metadata's build mode
    std::string build = "2024.3709";       // the application's build
    std::string engineBuild = "2024.3709";  // the engine build it was made with
    std::string language = "en";  // the system's language code
    int pixelWidth = 1280, pixelHeight = 800;
    double aspect() const;  // longer pixel side over the shorter

    ListenerId onSystemEvent(std::function<void(SystemEvent)> listener);
    void removeSystemListener(ListenerId id);
    void emit(SystemEvent e);  // used by the backends
    size_t listenerCount() const { return listeners_.size(); }

    // Native services. Those that mean nothing on a desktop are recorded no-ops.
    bool openURL(const std::string& url);  // xdg-open without a shell, the address as one argument
    void nativeCall(const std::string& what, const std::string& argument = {});
    Record<std::pair<std::string, std::string>> nativeCalls;  // recorded (what, argument), the latest
    Record<std::string> openedURLs;
    bool launchUrls = true;  // the headless backend records only
    bool mouseCursorVisible = true;  // the window shows the system's mouse pointer
    void reset();            // drops the listeners and what was recorded (engine stop)

private:
    std::vector<std::pair<ListenerId, std::function<void(SystemEvent)>>> listeners_;
    ListenerId next_ = 1;
};
System& sys();

// The engine's modal overlay: while an alert is open, input goes to it alone; timers keep running.
struct AlertEvent {
    enum class Action { Clicked, Cancelled } action = Action::Clicked;
    int index = 0;  // 1-based button
};
struct Alert {
    int id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(const AlertEvent&)> listener;
};
class Alerts {
public:
    int show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
             std::function<void(const AlertEvent&)> listener);
    void cancel(int id);  // the listener hears Cancelled
    const Alert* top() const;
    bool isOpen() const { return !open_.empty(); }
    bool answer(int buttonIndex);  // clicks button N (1-based) of the top alert; false when none/out of range
    const std::vector<Alert>& open() const { return open_; }
    void reset();  // closes every alert without calling its listener (engine stop)

private:
    std::vector<Alert> open_;
    int next_ = 1;
};
Alerts& alerts();

// A version-4 UUID from the engine's random generator.
std::string uuid4();

}  // namespace engine
