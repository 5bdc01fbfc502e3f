// The runner's temporary documents folder and the signals that end a run early.
#include "playscript/temp_documents.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace playscript {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "ondrel2-play-";
// After a stop signal the runner has this long to finish its step and clean up; a game stuck in a
// loop is then ended by the alarm, and its folder swept by the next run.
constexpr unsigned kStopGraceSeconds = 2;

volatile std::sig_atomic_t g_stopSignal = 0;
fs::path g_owned;  // the folder to remove on exit()

void onStopSignal(int sig) {
    if (g_stopSignal == 0) {
        g_stopSignal = sig;
        std::signal(SIGALRM, SIG_DFL);
        alarm(kStopGraceSeconds);
    }
}

void removeOwned() {
    if (g_owned.empty()) return;
    std::error_code ec;
    fs::remove_all(g_owned, ec);
    g_owned.clear();
}

// "ondrel2-play-<pid>-XXXXXX" → pid, or 0 for any other name.
pid_t ownerOf(const std::string& name) {
    if (name.rfind(kPrefix, 0) != 0) return 0;
    const std::string rest = name.substr(std::string(kPrefix).size());
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0) return 0;
    pid_t pid = 0;
    for (size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

bool processGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

TempDocuments::TempDocuments() {
    // The handlers first: a signal arriving between the folder's making and them would leave it.
    static const bool registered = [] {
        std::atexit(removeOwned);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, onStopSignal);
        return true;
    }();
    (void)registered;
    const fs::path temp = fs::temp_directory_path();
    sweepAbandoned(temp);
    std::string pattern = (temp / (kPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary documents folder");
    path_ = pattern;
    g_owned = path_;
}

TempDocuments::~TempDocuments() {
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (g_owned == path_) g_owned.clear();
}

int TempDocuments::stopSignal() { return g_stopSignal; }

void TempDocuments::stopNow() {
    const int sig = g_stopSignal;
    removeOwned();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    std::_Exit(128 + sig);
}

void TempDocuments::sweepAbandoned(const fs::path& temp) {
    std::error_code ec;
    std::vector<fs::path> abandoned;
    for (const auto& entry : fs::directory_iterator(temp, ec)) {
        const pid_t pid = ownerOf(entry.path().filename().string());
        if (pid > 0 && pid != getpid() && processGone(pid)) abandoned.push_back(entry.path());
    }
    for (const auto& folder : abandoned) fs::remove_all(folder, ec);
}

}  // namespace playscript
