// Missing assets, told in one console line a burst instead of one line a file: a new user without the
// assets would otherwise get hundreds of lines at each start of the in-game screen.
#include "engine/backend.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace engine {

namespace {
std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

bool MissingAssets::note(AssetKind kind, const std::string& file, const std::filesystem::path& folder,
                         const std::string& line) {
    if (!seen_.emplace(kind, file).second) return false;
    ++fresh_[static_cast<int>(kind)];
    lastNoteAt_ = scheduler().now();
    folders_.insert(folder.empty() ? std::string("(no asset folder)") : folder.string());
    printVerbose(line);
    return true;
}

void MissingAssets::report() {
    // A screen's start asks for its sounds, music and fonts over a second or so: one line for all.
    if (scheduler().now() - lastNoteAt_ >= kQuietMs) tell();
}

void MissingAssets::tell() {
    const char* names[4][2] = {{"sound", "sounds"}, {"music track", "music tracks"}, {"film", "films"},
                               {"font", "fonts"}};
    std::vector<std::string> parts;
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        if (fresh_[k] > 0) parts.push_back(counted(fresh_[k], names[k][0], names[k][1]));
        total += fresh_[k];
        fresh_[k] = 0;
    }
    if (parts.empty()) return;
    std::string list = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) list += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    std::string where;
    for (const auto& folder : folders_) where += (where.empty() ? "" : ", ") + folder;
    folders_.clear();
    const bool verbose = engineRunning() && engineConfig().verbose;
    print("Assets: " + list + (total == 1 ? " is" : " are") + " missing (looked for in " + where + ")" +
          (verbose ? "" : "; --verbose names each"));
}

void MissingAssets::reset() {
    tell();
    seen_.clear();
    lastNoteAt_ = 0;
}

MissingAssets& missingAssets() {
    static MissingAssets instance;
    return instance;
}

}  // namespace engine
