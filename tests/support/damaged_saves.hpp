// Saved copies as a crash or a failing disk leaves them, for the tests of a start on unreadable saves.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "support/files.hpp"
#include "vesk/vesk.hpp"

namespace support {

enum class Damage { Empty, Truncated, Garbage };
constexpr Damage kDamages[] = {Damage::Empty, Damage::Truncated, Damage::Garbage};

inline const char* damageName(Damage d) {
    switch (d) {
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
        case Damage::Garbage: return "garbage";
    }
    return "?";
}

// Nothing, the front half of the good text (a write cut short), or bytes of something else (a block
// of another file).
inline std::string damaged(const std::string& good, Damage d) {
    switch (d) {
        case Damage::Empty: return "";
        case Damage::Truncated: return good.substr(0, good.size() / 2);
        case Damage::Garbage: return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe{", 18);
    }
    return good;
}

// The preferences file with `saved` as the store's entry (bytes that are no UTF-8 replaced).
inline std::string prefFileHolding(const std::string& saved) {
    return vesk::Value({{"app", {{"encodedData", saved}}}})
        .dump(-1, ' ', false, vesk::Value::error_handler_t::replace);
}

// The two files as an earlier run (and what befell them) left them; nullopt: not there.
struct LeftCopies {
    std::string what;
    std::optional<std::string> file;
    std::optional<std::string> prefFile;
};

// Empties the documents folder and leaves the copies there.
inline void leaveCopies(const std::filesystem::path& documents, const LeftCopies& left) {
    std::filesystem::remove_all(documents);
    std::filesystem::create_directories(documents);
    if (left.file) writeFile(documents / vesk::Data::kFile, *left.file);
    if (left.prefFile) writeFile(documents / engine::Preferences::kFileName, *left.prefFile);
}

// The folders "unreadable-save-…" of the documents folder.
inline std::vector<std::filesystem::path> unreadableSaveFolders(const std::filesystem::path& documents) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(documents)) {
        if (e.path().filename().string().rfind("unreadable-save-", 0) == 0) found.push_back(e.path());
    }
    return found;
}

}  // namespace support
