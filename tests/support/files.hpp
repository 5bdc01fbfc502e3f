// Temporary folders and whole-file reads and writes for the tests of every layer.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace support {

// A fresh folder "<stem>-XXXXXX" in the system's temporary directory; throws when none can be made.
std::filesystem::path makeTempDir(const std::string& stem);

// The bytes of a file, or nullopt when it cannot be opened.
std::optional<std::string> readFile(const std::filesystem::path& p);

void writeFile(const std::filesystem::path& p, const std::string& text);

}  // namespace support
