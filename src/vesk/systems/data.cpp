// The data store: the live table of state keys, its two saved copies (the preference entry and the
// documents file "vesk.io"), the merge at load and the save on suspend and exit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/dispatch.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"
#include "vesk/systems/utils.hpp"
#include "vesk/vesk.hpp"

namespace vesk {
namespace {

constexpr char kPrefCategory[] = "app";
constexpr char kPrefKey[] = "encodedData";
// How often a save that could not be written is tried again while the game rests.
constexpr double kRetryMs = 5000;

// A number, or a text that reads whole as a finite number (surrounding blanks allowed).
std::optional<double> toNumber(const Value& v) {
    if (v.is_number()) {
        return v.get<double>();
    }
    if (!v.is_string()) {
        return std::nullopt;
    }
    const std::string& text = v.get_ref<const std::string&>();
    const char* begin = text.c_str();
    char* end = nullptr;
    const double d = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(d)) {
        return std::nullopt;
    }
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    if (end != begin + text.size()) {
        return std::nullopt;
    }
    return d;
}

// Whole numbers are stored as JSON integers so that the saved text reads "4", not "4.0".
Value numberValue(double d) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (std::trunc(d) == d && std::fabs(d) < kExact) {
        return static_cast<std::int64_t>(d);
    }
    return d;
}

// What the last load found of one saved copy, and why it could not be read when the system said so
// or it is no regular file (empty for a copy whose content is damaged).
enum class CopyState { Missing, Unreadable, Read };
struct Found {
    CopyState state = CopyState::Missing;
    std::string why;
};

// The table a saved text holds, or nullopt when the text is not Base64 of a JSON object.
std::optional<Value> savedTable(const std::string& saved) {
    Value decoded = Utils::jsonDecode(Utils::b64Decode(saved));
    if (!decoded.is_object()) {
        return std::nullopt;
    }
    Value table = Value::object();
    for (auto& [key, value] : decoded.items()) {
        if (!value.is_null()) {
            table[key] = std::move(value);
        }
    }
    return table;
}

CopyState stateOf(bool present, const std::optional<Value>& table) {
    if (!present) return CopyState::Missing;
    return table ? CopyState::Read : CopyState::Unreadable;
}

// "a", "a and b", "a, b and c"
std::string listed(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return out;
}

std::string photoCount(size_t n) { return std::to_string(n) + (n == 1 ? " photo" : " photos"); }

std::function<bool(const std::string&)>& photoRule() {
    static std::function<bool(const std::string&)> rule;
    return rule;
}

std::vector<std::string> photosInDocuments() {
    std::vector<std::string> photos;
    const auto& isPhoto = photoRule();
    if (!isPhoto) return photos;
    auto& files = engine::files();
    for (const auto& name : files.list(engine::Dir::Documents)) {
        if (isPhoto(name) && files.kind(engine::Dir::Documents, name) == engine::Files::Kind::File) {
            photos.push_back(name);
        }
    }
    return photos;
}

// Keeps the files of a game whose copies could not be read, before anything is written over them:
// into a folder "unreadable-save-2026-12-28-031500" (for now on the wall clock, "-2", "-3" ... added
// while that name or names beginning with it are taken) or, where the folder cannot be made or a move
// into it fails, by a rename beside it to "unreadable-save-2026-12-28-031500-vesk.io": a rename within
// one folder needs no new space. Nothing of the saved data goes into the names.
class LostGameKeeper {
public:
    LostGameKeeper() : stamp_(freeStamp()) {
        const auto made = engine::files().createFolderQuietly(engine::Dir::Documents, stamp_);
        if (made.ok) {
            kept_.folder = stamp_;
        } else {
            folderRefused_ = made.error;
        }
    }

    // True once the file is kept either way; otherwise it stays as it was.
    bool keep(const std::string& name, std::vector<std::string>& inFolder) {
        auto& files = engine::files();
        std::string why;
        if (!kept_.folder.empty()) {
            const auto moved = files.renameQuietly(engine::Dir::Documents, name, kept_.folder + "/" + name);
            if (moved.ok) {
                inFolder.push_back(name);
                return true;
            }
            why = moved.error;
        }
        const std::string beside = stamp_ + "-" + name;
        const auto renamed = files.exists(engine::Dir::Documents, beside)
                                 ? engine::Files::Written{false, "File exists"}
                                 : files.renameQuietly(engine::Dir::Documents, name, beside);
        if (renamed.ok) {
            kept_.beside.push_back(beside);
            besideNames_.push_back(name);
            return true;
        }
        kept_.stayed.push_back(name);
        stayedWhy_.push_back(name + " (" + (why.empty() ? renamed.error : why) + ")");
        return false;
    }

    Data::UnreadableSave& kept() { return kept_; }

    // A folder that nothing could be moved into is not left behind.
    void dropFolderIfEmpty() {
        if (kept_.folder.empty() || !kept_.copies.empty() || !kept_.photos.empty()) return;
        if (engine::files().remove(engine::Dir::Documents, kept_.folder)) kept_.folder.clear();
    }

    // One line: why the copies could not be read where the system said, what was kept where, what
    // could not be kept.
    std::string line(const std::vector<std::string>& reasons, bool savesHeld) const {
        const auto documents = engine::files().path(engine::Dir::Documents, "");
        const std::string here = documents ? documents->string() : "the documents folder";
        std::string text = "The saved game could not be read";
        if (!reasons.empty()) text += " (" + listed(reasons) + ")";
        std::vector<std::string> inFolder = kept_.copies;
        if (!kept_.photos.empty()) inFolder.push_back(photoCount(kept_.photos.size()));
        if (!inFolder.empty()) {
            const auto where = engine::files().path(engine::Dir::Documents, kept_.folder);
            const bool one = kept_.copies.size() + kept_.photos.size() == 1;
            text += "; " + listed(inFolder) + (one ? " was" : " were") + " kept in " +
                    (where ? where->string() : kept_.folder);
        }
        if (!besideNames_.empty()) {
            text += "; " + listed(besideNames_) + (besideNames_.size() == 1 ? " was" : " were") +
                    " kept in " + here + " under names beginning " + stamp_ + "-";
            if (!folderRefused_.empty()) text += " (its folder could not be made: " + folderRefused_ + ")";
        }
        if (!stayedWhy_.empty()) {
            const bool one = stayedWhy_.size() == 1;
            text += "; " + listed(stayedWhy_) + " could not be kept and " +
                    (one ? "stays where it was" : "stay where they were");
        }
        text += savesHeld ? "; a new game starts, but nothing is saved until a later start can keep them"
                          : "; a new game starts";
        return text;
    }

private:
    static std::string freeStamp() {
        constexpr int kTries = 100;
        const auto t = engine::wallClock().local();
        char stamp[64];
        std::snprintf(stamp, sizeof stamp, "%s%04d-%02d-%02d-%02d%02d%02d", Data::kUnreadableSavePrefix,
                      t.year, t.month, t.day, t.hour, t.minute, t.second);
        const auto names = engine::files().list(engine::Dir::Documents);
        std::string name;
        for (int n = 1; n <= kTries; ++n) {
            name = n == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(n);
            const bool taken = std::any_of(names.begin(), names.end(), [&name](const std::string& other) {
                return other == name || other.rfind(name + "-", 0) == 0;
            });
            if (!taken) break;
        }
        return name;
    }

    std::string stamp_;
    std::string folderRefused_;  // why the folder could not be made
    Data::UnreadableSave kept_;
    std::vector<std::string> besideNames_;  // the files kept beside it, by their own names
    std::vector<std::string> stayedWhy_;    // "screenshot2.jpg (Input/output error)"
};

// With one copy read, the game goes on from it and the line names it. With copies there but none
// read, the lost game is kept before the start-up save: its photos first, then its copies, so that a
// kill at any point leaves either all of it kept or the copies still there for the next start to
// keep. Should a copy stay, nothing is written over it: `savesHeld` tells the store to write nothing.
std::optional<Data::UnreadableSave> handleDamagedCopies(const Found& pref, const Found& file,
                                                        bool& savesHeld) {
    const std::string prefName = engine::Preferences::kFileName;
    const bool prefLost = pref.state == CopyState::Unreadable, fileLost = file.state == CopyState::Unreadable;
    if (!prefLost && !fileLost) return std::nullopt;
    if (pref.state == CopyState::Read) {
        engine::print(std::string("Data: ") + Data::kFile +
                      " could not be read; the saved game goes on from the preference copy in " + prefName);
        return std::nullopt;
    }
    if (file.state == CopyState::Read) {
        engine::print("Data: the preference copy in " + prefName +
                      " could not be read; the saved game goes on from " + Data::kFile);
        return std::nullopt;
    }
    LostGameKeeper keeper;
    Data::UnreadableSave& kept = keeper.kept();
    for (const auto& photo : photosInDocuments()) keeper.keep(photo, kept.photos);
    std::vector<std::string> reasons;
    for (const auto& [lost, name, why] : {std::tuple{fileLost, std::string(Data::kFile), file.why},
                                          std::tuple{prefLost, prefName, pref.why}}) {
        if (!lost) continue;
        if (!why.empty()) reasons.push_back(name + ": " + why);
        if (!keeper.keep(name, kept.copies)) savesHeld = true;
    }
    keeper.dropFolderIfEmpty();
    engine::print(keeper.line(reasons, savesHeld));
    return kept;
}

}  // namespace

struct Data::Impl {
    Value contents = Value::object();
    Found prefCopy, fileCopy;
    std::optional<UnreadableSave> unreadableSave;  // until the game takes it
    // A copy of a game that could not be read was neither moved nor renamed: nothing is written over
    // it, so no save is written in this run; the next start tries again to keep it.
    bool savesHeld = false;
    bool autosave = true;
    engine::ListenerId listener = 0;
    engine::ListenerId dispatchEnd = 0;
    // Inside a dispatch (a player action, a timer, a transition's end) a save waits for the dispatch's
    // end and is made once, so that what is stored is always a state between two dispatches and a kill
    // loses at most the one under way. It holds every write of the dispatch, also those of a batch
    // opened and closed in it (a removal, a combine), but not those of a batch still open at the end
    // (a puzzle that plays with autosave off): for them it holds the table as it was when the last
    // save was asked for.
    bool saveDue = false;
    std::optional<Value> dueTable;  // that table, once a change that is not to be saved yet followed
    // Whether the live table may differ from the text last saved: set by every change, cleared when
    // the live table itself is saved. A dispatch that ends with autosave on and no save due saves it
    // then, so that what a closed batch kept in memory (a puzzle left, an item dropped into one, the
    // settings page closed) never stays unsaved while the game is at rest.
    bool unsaved = true;
    std::string lastSaved;  // the saved text last written to both copies
    // A save that did not reach both copies (a full disk, an I/O error): it is not saved yet. The end
    // of each player's action writes it again, and while the game rests a timer does every few
    // seconds, until both copies take it; a timer or transition end that stores nothing is no reason
    // to (the lights of a location flicker on timers of their own). A later save takes its place and
    // is written at once. The console tells of it once, as it begins to fail, and once more when it is
    // written.
    std::optional<std::string> unwritten;
    engine::Scope scope;  // the store's own: its timer lives as long as the store, whatever the screen
    engine::TimerId retryTimer = 0;

    bool requestSave() {
        if (!engine::inDispatch()) return saveLive(false);
        saveDue = true;
        dueTable.reset();
        return true;
    }

    // Before a change that does not save (autosave off, `delete`, the live table handed out).
    void keepDueTable() {
        if (saveDue && !dueTable) dueTable = contents;
    }

    void endOfDispatch() {
        if (std::exchange(saveDue, false)) {
            const std::optional<Value> before = std::exchange(dueTable, std::nullopt);
            if (before && !autosave) {
                writeAtEnd(encodeSaved(*before));
            } else {
                unsaved = false;
                writeAtEnd(encodeSaved(contents));
            }
        } else if (autosave && unsaved) {
            saveLiveIfChanged();
        } else if (unwritten && engine::inPlayerAction()) {
            writeCopies(*unwritten, false);
        }
    }

    // A dispatch's save: the very save still unwritten is tried again only at a player's action; the
    // retry timer tries it at rest.
    void writeAtEnd(std::string saved) {
        if (unwritten && saved == *unwritten && !engine::inPlayerAction()) return;
        writeCopies(std::move(saved), false);
    }

    // Suspend and exit write the table as far as it has got, which also covers a save that was due.
    void saveNow(bool durable) {
        saveDue = false;
        dueTable.reset();
        saveLive(durable);
    }

    bool saveLive(bool durable) {
        unsaved = false;
        return writeCopies(encodeSaved(contents), durable);
    }

    // Only a table that differs from the last saved text is written: a batch that changed nothing in
    // the end costs one encoding, no file replaced. A save still unwritten is replaced by it even so,
    // since one copy may hold it and the other not.
    void saveLiveIfChanged() {
        unsaved = false;
        std::string saved = encodeSaved(contents);
        if (saved != lastSaved || unwritten) writeAtEnd(std::move(saved));
    }

    // Both copies are always attempted, so one failing copy does not keep the other one stale.
    bool writeCopies(std::string saved, bool durable) {
        if (savesHeld) return false;
        const auto pref = engine::preferences().setQuietly(kPrefCategory, kPrefKey, saved, durable);
        const auto file = engine::files().writeQuietly(engine::Dir::Documents, kFile, saved, durable);
        if (pref.ok && file.ok) {
            savedWhole(std::move(saved));
            return true;
        }
        if (!unwritten) tellFailure(pref, file);
        unwritten = std::move(saved);
        keepRetrying();
        return false;
    }

    void savedWhole(std::string saved) {
        lastSaved = std::move(saved);
        if (!unwritten) return;
        unwritten.reset();
        engine::scheduler().cancel(retryTimer);
        retryTimer = 0;
        engine::print("Saving works again: the saved game is written to both copies");
    }

    static void tellFailure(const engine::Files::Written& pref, const engine::Files::Written& file) {
        std::string failed;
        auto note = [&failed](const char* copy, const engine::Files::Written& written) {
            if (written.ok) return;
            const std::string why = written.error.empty() ? "its name is refused" : written.error;
            failed += std::string(failed.empty() ? " to " : " nor to ") + copy + " (" + why + ")";
        };
        note(kFile, file);
        note(engine::Preferences::kFileName, pref);
        engine::print("ERROR: the saved game could not be written" + failed +
                      "; it is kept and tried again until it is written");
    }

    // The engine's loop sleeps until the timer is due; a failed try sets it again.
    void keepRetrying() {
        if (engine::scheduler().isPending(retryTimer)) return;
        retryTimer = engine::scheduler().after(
            scope, kRetryMs,
            [this] {
                if (unwritten) writeCopies(*unwritten, false);
            },
            0);
    }

    void merge(const Value& table) {
        for (const auto& [key, value] : table.items()) {
            contents[key] = value;
        }
    }

    void stopListening() {
        scope.end();
        if (listener != 0) {
            engine::sys().removeSystemListener(listener);
            listener = 0;
        }
        if (dispatchEnd != 0) {
            engine::removeDispatchEndListener(dispatchEnd);
            dispatchEnd = 0;
        }
    }
};

Data::Data() : System("data"), impl_(std::make_unique<Impl>()) {
    impl_->listener = engine::sys().onSystemEvent([this](engine::SystemEvent e) {
        // Whatever the autosave flag: an open batch is written as far as it has got.
        if (e == engine::SystemEvent::Suspend || e == engine::SystemEvent::Exit) {
            impl_->saveNow(true);
        }
    });
    impl_->dispatchEnd = engine::onDispatchEnd([this] { impl_->endOfDispatch(); });
}

Data::~Data() {
    impl_->stopListening();
}

void Data::postInit() {
    load();
    impl_->unreadableSave = handleDamagedCopies(impl_->prefCopy, impl_->fileCopy, impl_->savesHeld);
    save();
}

void Data::setPhotoFiles(std::function<bool(const std::string& name)> isPhoto) {
    photoRule() = std::move(isPhoto);
}

void Data::destroy() {
    impl_->stopListening();
    impl_->saveDue = false;
    impl_->dueTable.reset();
    impl_->contents = Value::object();
    impl_->unsaved = true;
    impl_->lastSaved.clear();
    impl_->unwritten.reset();
    impl_->savesHeld = false;
}

std::string Data::encodeSaved(const Value& table) {
    return Utils::b64Encode(Utils::jsonEncode(table));
}

Value Data::decodeSaved(const std::string& saved) {
    return savedTable(saved).value_or(Value::object());
}

namespace {

// The file copy: missing, or read once more when the system refused it (it may pass now); what is
// no regular file within the bound counts as unreadable, as a damaged copy does.
Found readFileCopy(std::optional<std::string>& text) {
    if (!Utils::fileExists(Data::kFile)) return {};
    auto& files = engine::files();
    auto read = files.readQuietly(engine::Dir::Documents, Data::kFile);
    if (read.refused) read = files.readQuietly(engine::Dir::Documents, Data::kFile);
    text = std::move(read.text);
    return {text ? CopyState::Read : CopyState::Unreadable, read.error};
}

}  // namespace

bool Data::load() {
    impl_->keepDueTable();
    impl_->contents = Value::object();
    impl_->unsaved = true;
    auto& prefs = engine::preferences();
    const auto pref = prefs.get(kPrefCategory, kPrefKey);
    const auto prefTable = pref ? savedTable(*pref) : std::nullopt;
    impl_->prefCopy = prefs.unreadable() ? Found{CopyState::Unreadable, prefs.unreadableReason()}
                                         : Found{stateOf(pref.has_value(), prefTable), {}};
    if (prefTable) {
        impl_->merge(*prefTable);
    }
    std::optional<std::string> text;
    impl_->fileCopy = readFileCopy(text);
    if (impl_->fileCopy.state == CopyState::Missing) return false;
    // An empty file holds no table, so it counts as damaged (and load still reports it read).
    const auto fileTable = text ? savedTable(*text) : std::nullopt;
    if (impl_->fileCopy.state == CopyState::Read) impl_->fileCopy.state = stateOf(true, fileTable);
    if (fileTable) {
        impl_->merge(*fileTable);  // the file copy wins key by key
    }
    return text.has_value();
}

std::optional<Data::UnreadableSave> Data::takeUnreadableSave() {
    return std::exchange(impl_->unreadableSave, std::nullopt);
}

bool Data::save() {
    return impl_->requestSave();
}

Value Data::get(const std::string& key) const {
    const auto it = impl_->contents.find(key);
    return it == impl_->contents.end() ? Value(nullptr) : *it;
}

const Value& Data::contents() const {
    return impl_->contents;
}

Value& Data::contents() {
    impl_->keepDueTable();
    impl_->unsaved = true;
    return impl_->contents;
}

void Data::set(const std::string& key, Value value) {
    if (!impl_->autosave) impl_->keepDueTable();
    if (value.is_null()) {
        impl_->contents.erase(key);
    } else {
        impl_->contents[key] = std::move(value);
    }
    impl_->unsaved = true;
    if (impl_->autosave) {
        save();
    }
}

void Data::remove(const std::string& key) {
    impl_->keepDueTable();
    impl_->contents.erase(key);
    impl_->unsaved = true;
}

bool Data::setIfHigher(const std::string& key, double value) {
    if (isSet(key) && !isHigher(key, value)) {
        return false;
    }
    set(key, numberValue(value));
    return true;
}

bool Data::setIfLower(const std::string& key, double value) {
    if (isSet(key) && !isLower(key, value)) {
        return false;
    }
    set(key, numberValue(value));
    return true;
}

bool Data::setIfNew(const std::string& key, Value value) {
    if (isSet(key)) {
        return false;
    }
    set(key, std::move(value));
    return true;
}

bool Data::increment(const std::string& key, double amount) {
    if (isSet(key) && !isNumber(key)) {
        return false;
    }
    set(key, numberValue(number(key, 0) + amount));
    return true;
}

bool Data::decrement(const std::string& key, double amount) {
    return increment(key, -amount);
}

bool Data::isNumber(const std::string& key) const {
    return toNumber(get(key)).has_value();
}

bool Data::isSet(const std::string& key) const {
    return impl_->contents.contains(key);
}

bool Data::isHigher(const std::string& key, double value) const {
    const auto n = toNumber(get(key));
    return n && *n < value;
}

bool Data::isLower(const std::string& key, double value) const {
    const auto n = toNumber(get(key));
    return n && *n > value;
}

void Data::wipe() {
    if (!impl_->autosave) impl_->keepDueTable();
    impl_->contents = Value::object();
    impl_->unsaved = true;
    if (impl_->autosave) {
        save();
    }
}

void Data::disableAutosave() {
    impl_->autosave = false;
}

void Data::enableAutosave() {
    impl_->autosave = true;
}

bool Data::isAutosaveEnabled() const {
    return impl_->autosave;
}

std::optional<std::string> Data::text(const std::string& key) const {
    const Value v = get(key);
    if (v.is_null()) {
        return std::nullopt;
    }
    if (v.is_string()) {
        return v.get<std::string>();
    }
    if (v.is_number_float()) {
        return Utils::jsonEncode(numberValue(v.get<double>()));
    }
    return Utils::jsonEncode(v);
}

double Data::number(const std::string& key, double fallback) const {
    return toNumber(get(key)).value_or(fallback);
}

}  // namespace vesk
