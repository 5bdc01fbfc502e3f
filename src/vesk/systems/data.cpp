// The data store: the live table of state keys, its two saved copies (the preference entry and the
// documents file "vesk.io"), the merge at load and the save on suspend and exit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// What the last load found of one saved copy.
enum class CopyState { Missing, Unreadable, Read };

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

// "unreadable-save-2026-12-28-031500" for now on the wall clock, "-2", "-3" ... added when it is
// taken. Nothing of the saved data goes into the name.
std::optional<std::string> createUnreadableSaveFolder() {
    constexpr int kTries = 100;
    const auto t = engine::wallClock().local();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "unreadable-save-%04d-%02d-%02d-%02d%02d%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    auto& files = engine::files();
    for (int n = 1; n <= kTries; ++n) {
        const std::string name = n == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(n);
        if (files.createFolder(engine::Dir::Documents, name)) return name;
        if (!files.exists(engine::Dir::Documents, name)) return std::nullopt;  // not taken, yet refused
    }
    return std::nullopt;
}

// With one copy read, the game goes on from it and the line names it. With copies there but none
// read, they go into a folder of their own before the start-up save writes over them.
std::optional<Data::UnreadableSave> handleDamagedCopies(CopyState pref, CopyState file) {
    const std::string prefName = engine::Preferences::kFileName;
    const bool prefLost = pref == CopyState::Unreadable, fileLost = file == CopyState::Unreadable;
    if (!prefLost && !fileLost) return std::nullopt;
    if (pref == CopyState::Read) {
        engine::print(std::string("Data: ") + Data::kFile +
                      " could not be read; the saved game goes on from the preference copy in " + prefName);
        return std::nullopt;
    }
    if (file == CopyState::Read) {
        engine::print("Data: the preference copy in " + prefName +
                      " could not be read; the saved game goes on from " + Data::kFile);
        return std::nullopt;
    }
    const auto folder = createUnreadableSaveFolder();
    if (!folder) {
        engine::print(
            "ERROR: the saved game could not be read, nor its copies kept aside; a new game starts");
        return std::nullopt;
    }
    Data::UnreadableSave kept{*folder, {}};
    for (const auto& [lost, name] :
         {std::pair{fileLost, std::string(Data::kFile)}, std::pair{prefLost, prefName}}) {
        if (lost && engine::files().rename(engine::Dir::Documents, name, *folder + "/" + name)) {
            kept.copies.push_back(name);
        }
    }
    return kept;
}

}  // namespace

struct Data::Impl {
    Value contents = Value::object();
    CopyState prefCopy = CopyState::Missing;
    CopyState fileCopy = CopyState::Missing;
    std::optional<UnreadableSave> unreadableSave;  // until the game takes it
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
    // A save that did not reach both copies (a full disk, an I/O error): it is not saved yet. Each
    // dispatch's end writes it again, and while the game rests a timer makes such a dispatch, until
    // both copies take it; a later save takes its place. The console tells of it once, as it begins
    // to fail, and once more when it is written.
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
                writeCopies(encodeSaved(*before), false);
            } else {
                saveLive(false);
            }
        } else if (autosave && unsaved) {
            saveLiveIfChanged();
        } else if (unwritten) {
            writeCopies(*unwritten, false);
        }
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
        if (saved != lastSaved || unwritten) writeCopies(std::move(saved), false);
    }

    // Both copies are always attempted, so one failing copy does not keep the other one stale.
    bool writeCopies(std::string saved, bool durable) {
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

    // The timer only makes a dispatch: its end writes what is unwritten. The engine's loop sleeps
    // until it is due.
    void keepRetrying() {
        if (engine::scheduler().isPending(retryTimer)) return;
        retryTimer = engine::scheduler().after(scope, kRetryMs, [] {}, 0);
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
    impl_->unreadableSave = handleDamagedCopies(impl_->prefCopy, impl_->fileCopy);
    save();
}

void Data::destroy() {
    impl_->stopListening();
    impl_->saveDue = false;
    impl_->dueTable.reset();
    impl_->contents = Value::object();
    impl_->unsaved = true;
    impl_->lastSaved.clear();
    impl_->unwritten.reset();
}

std::string Data::encodeSaved(const Value& table) {
    return Utils::b64Encode(Utils::jsonEncode(table));
}

Value Data::decodeSaved(const std::string& saved) {
    return savedTable(saved).value_or(Value::object());
}

bool Data::load() {
    impl_->keepDueTable();
    impl_->contents = Value::object();
    impl_->unsaved = true;
    auto& prefs = engine::preferences();
    const auto pref = prefs.get(kPrefCategory, kPrefKey);
    const auto prefTable = pref ? savedTable(*pref) : std::nullopt;
    impl_->prefCopy = prefs.unreadable() ? CopyState::Unreadable : stateOf(pref.has_value(), prefTable);
    if (prefTable) {
        impl_->merge(*prefTable);
    }
    if (!Utils::fileExists(kFile)) {
        impl_->fileCopy = CopyState::Missing;
        return false;
    }
    // An empty file counts as read, though it gives no table.
    const auto text = Utils::readInFile(kFile, engine::Dir::Documents);
    const auto fileTable = text ? savedTable(*text) : std::nullopt;
    impl_->fileCopy = stateOf(true, fileTable);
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
