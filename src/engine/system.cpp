// System information, life-cycle listeners, native services (recorded no-ops on a desktop), opening
// addresses with xdg-open, and version-4 UUIDs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

double System::aspect() const {
    const double longer = std::max(pixelWidth, pixelHeight);
    const double shorter = std::min(pixelWidth, pixelHeight);
    return shorter > 0 ? longer / shorter : 1.0;
}

ListenerId System::onSystemEvent(std::function<void(SystemEvent)> listener) {
    const ListenerId id = next_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void System::removeSystemListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void System::emit(SystemEvent e) {
    // Listeners may add or remove listeners: call those registered now that are still registered.
    std::vector<ListenerId> ids;
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->second;  // a copy: the listener may remove itself
        fn(e);
    }
}

namespace {
// Starts xdg-open with the address as its only argument, no shell. The intermediate child exits at
// once so the opener is adopted by init and never left as a zombie of ours.
bool launchOpener(const std::string& url) {
    // Built before fork: the child only calls async-signal-safe functions.
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::fork() == 0) {
            ::execvp(program, argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool System::openURL(const std::string& url) {
    if (url.empty()) return false;
    openedURLs.push_back(url);
    if (!launchUrls) return true;
    if (!launchOpener(url)) {
        print("System: could not start xdg-open for " + url);
        return false;
    }
    return true;
}

void System::nativeCall(const std::string& what, const std::string& argument) {
    nativeCalls.emplace_back(what, argument);
}

void System::reset() {
    listeners_.clear();
    nativeCalls.clear();
    openedURLs.clear();
    mouseCursorVisible = true;
}

System& sys() {
    static System instance;
    return instance;
}

std::string uuid4() {
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(random().range(0, 255));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string out;
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        out += hex;
    }
    return out;
}

}  // namespace engine
