// copyFile: a whole-file copy between the sandboxed directories that never leaves a partial file.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "engine/services.hpp"
#include "homeview/homeview.hpp"

namespace homeview {
namespace {

namespace fs = std::filesystem;

// Tests the source, then the destination unless overwriting is allowed, and streams the bytes into
// a ".partial" file beside the destination, which a rename puts in place at the end. Failures
// print a console line and return an outcome. System reasons come from errno, set to 0 before the
// opens so that an old value is not reported; a value still 0, as with an empty path, reads as
// ENOENT.
std::string systemMessage() { return std::strerror(errno ? errno : ENOENT); }

// Whether the file opens for reading (a directory does not count), with the console lines of a test.
bool opensForReading(const std::optional<fs::path>& path, const std::string& name) {
    errno = 0;
    std::error_code ec;
    if (path && !fs::is_directory(*path, ec)) {
        std::ifstream in(*path, std::ios::binary);
        if (in) {
            engine::print("File found: " + name);
            return true;
        }
    } else if (path) {
        // The directory test leaves no reason in errno, so one is set by hand for the message
        // below.
        errno = EISDIR;
    }
    engine::print("File error: " + systemMessage());
    return false;
}

}  // namespace

CopyOutcome copyFile(const std::string& source, engine::Dir sourceDir, const std::string& destination,
                     engine::Dir destinationDir, bool overwrite) {
    const auto from = engine::files().path(sourceDir, source);
    const auto to = engine::files().path(destinationDir, destination);
    if (!opensForReading(from, source)) {
        engine::print("ERROR: source file not found");
        return CopyOutcome::SourceMissing;
    }
    // A free destination also prints a "File error" line here, and the copy goes on. An empty path
    // fails this test too and is caught by the next check.
    if (!overwrite && opensForReading(to, destination)) {
        engine::print("ERROR: file exists in path");
        return CopyOutcome::DestinationKept;
    }
    if (!to) {
        engine::print("File error: " + destination + " is outside its folder");
        return CopyOutcome::IoError;
    }
    // Written under a temporary name and renamed only when complete.
    const fs::path partial = fs::path(to->string() + ".partial");
    std::error_code ec;
    const auto discard = [&] { fs::remove(partial, ec); };
    std::ifstream in(*from, std::ios::binary);
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::print("File error: " + systemMessage());
        return CopyOutcome::IoError;
    }
    char buffer[1 << 16];
    // The last read comes up short and ends the loop, yet its bytes still count: 70,000 bytes
    // arrive as 65,536 and then 4,464. An empty source writes nothing and yields an empty copy.
    while (in) {
        in.read(buffer, sizeof buffer);
        if (in.bad()) {
            engine::print("Read error!");
            out.close();
            discard();
            return CopyOutcome::IoError;
        }
        if (in.gcount() > 0 && !out.write(buffer, in.gcount())) {
            engine::print("Write error!");
            out.close();
            discard();
            return CopyOutcome::IoError;
        }
    }
    // Closing flushes what the stream still buffers, so a full disk may show up only now; the
    // stream has to be tested after it and before the rename.
    out.close();
    if (!out) {
        engine::print("Write error!");
        discard();
        return CopyOutcome::IoError;
    }
    fs::rename(partial, *to, ec);
    if (ec) {
        // Print before discarding: discard() reuses ec and would replace the rename's reason.
        engine::print("File error: " + ec.message());
        discard();
        return CopyOutcome::IoError;
    }
    return CopyOutcome::Copied;
}

}  // namespace homeview
