// Starting and stopping the engine on a backend: directories, content size, random seed, audio device,
// and the reset of every service between runs.
#include "engine/backend.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/internal.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct EngineState {
    bool running = false;
    EngineConfig config;
    std::unique_ptr<Backend> backend;
    fs::path ownTemporary;  // the temporary folder made at start, removed at stop
};

EngineState& state() {
    static EngineState s;
    return s;
}

constexpr double kContentHeight = 500;

// The per-user data folder, where SDL_GetPrefPath would put it on Linux.
fs::path perUserFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "ondrel2";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "ondrel2";
    }
    return fs::temp_directory_path() / "ondrel2";
}

fs::path freshTemporaryFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "ondrel2-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        print("Engine: cannot make a temporary folder under " + base.string());
        return {};
    }
    return pattern;
}

fs::path ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) print("Engine: cannot make the folder " + folder.string() + ": " + ec.message());
    return folder;
}

double aspectOf(int w, int h) {
    const double longer = std::max(w, h), shorter = std::min(w, h);
    return shorter > 0 ? longer / shorter : 1.0;
}

}  // namespace

void startEngine(const EngineConfig& config, std::unique_ptr<Backend> backend) {
    if (state().running) stopEngine();
    EngineState& s = state();
    s.config = config;
    s.backend = std::move(backend);

    fs::path documents = config.documents.empty() ? perUserFolder() : config.documents;
    fs::path temporary = config.temporary;
    if (temporary.empty()) {
        temporary = s.ownTemporary = freshTemporaryFolder();
    }
    files().setRoot(Dir::Resources, config.assets);
    files().setShippedResources(config.shipped);
    files().setRoot(Dir::Documents, ensureFolder(documents));
    files().setRoot(Dir::Temporary, temporary.empty() ? temporary : ensureFolder(temporary));
    s.config.documents = documents;
    // A save cut short by a kill leaves its temporary file; nothing else will ever remove it.
    files().removeStaleTemporaries(Dir::Documents);
    s.config.temporary = temporary;

    sys().pixelWidth = config.pixelWidth;
    sys().pixelHeight = config.pixelHeight;
    internal::resetCore(kContentHeight * aspectOf(config.pixelWidth, config.pixelHeight), kContentHeight);
    random().seed(config.seed);
    audio().reset();
    audio().setDevice(&s.backend->audioDevice());
    preferences().reload();
    s.running = true;
}

void stopEngine() {
    EngineState& s = state();
    if (!s.running) return;
    // Nothing of the last run may call back into the next one: scenes and scopes end first (their
    // destroy handlers may still use the backend), then the services forget their listeners.
    alerts().reset();
    audio().reset();
    audio().setDevice(nullptr);
    missingAssets().reset();
    internal::resetCore(stage().contentWidth(), stage().contentHeight());
    sys().reset();
    preferences().reload();
    s.backend.reset();
    if (!s.ownTemporary.empty()) {
        std::error_code ec;
        fs::remove_all(s.ownTemporary, ec);
        s.ownTemporary.clear();
    }
    for (Dir d : {Dir::Resources, Dir::Documents, Dir::Temporary}) files().setRoot(d, {});
    s.running = false;
}

bool engineRunning() { return state().running; }

Backend& backend() {
    if (!state().backend) {
        std::fputs("engine::backend() called while the engine is not running\n", stderr);
        std::abort();
    }
    return *state().backend;
}

const EngineConfig& engineConfig() { return state().config; }

Backend* internal::backendOrNull() { return state().backend.get(); }

}  // namespace engine
