// Sandboxed file access: names are resolved inside their directory, and every write goes through a
// temporary file and a rename so that a failure never leaves a half-written file behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/log.hpp"
#include "engine/services.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* dirName(Dir dir) {
    switch (dir) {
        case Dir::Resources: return "resources";
        case Dir::Documents: return "documents";
        case Dir::Temporary: return "temporary";
    }
    return "?";
}

bool isSafeName(const std::string& name) {
    if (name.find('\0') != std::string::npos) return false;
    const fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

bool refuseResources(Dir dir, const std::string& what, const std::string& name) {
    if (dir != Dir::Resources) return false;
    print("Files: the resources directory is read-only (" + what + " " + name + ")");
    return true;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes a directory entry change (a rename) to disk.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new temporary file beside `target`; its name starts with a dot so that it reads as scratch.
constexpr char kTempMark[] = ".tmp-";
constexpr size_t kTempSuffix = 6;  // the characters mkstemp fills in

int openTempBeside(const fs::path& target, std::string& tempPath) {
    tempPath = (target.parent_path() / ("." + target.filename().string() + kTempMark + "XXXXXX")).string();
    return ::mkstemp(tempPath.data());
}

// ".<name>.tmp-" and six letters or digits, with a name of at least one character.
bool isTempName(const std::string& name) {
    const size_t markLength = sizeof kTempMark - 1;
    if (name.size() < 2 + markLength + kTempSuffix || name[0] != '.') return false;
    const size_t mark = name.size() - kTempSuffix - markLength;
    if (name.compare(mark, markLength, kTempMark) != 0) return false;
    return std::all_of(name.end() - kTempSuffix, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool endsWith(const std::string& name, std::string_view end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// "<name>.jpg.part" or "<name>.png.part", with a name of at least one character: a captured picture
// that a kill stopped before its rename.
bool isPictureTempName(const std::string& name) {
    const std::string_view part = Files::kPictureTempSuffix;
    if (!endsWith(name, part)) return false;
    const std::string picture = name.substr(0, name.size() - part.size());
    return picture.size() > 4 && (endsWith(picture, ".jpg") || endsWith(picture, ".png"));
}

// The whole of an open file, when it is a regular one within the bound.
Files::Read readOpen(int fd) {
    Files::Read result;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = std::strerror(errno);
        result.refused = true;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > Files::kReadLimit) {
        result.error = "larger than " + std::to_string(Files::kReadLimit >> 20) + " MB";
        return result;
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = std::strerror(errno);
            result.refused = true;
            return result;
        }
        // A file that grows while it is read is cut at the bound, never read on for ever.
        if (text.size() + static_cast<size_t>(n) > Files::kReadLimit) {
            result.error = "larger than " + std::to_string(Files::kReadLimit >> 20) + " MB";
            return result;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    result.text = std::move(text);
    return result;
}

// Fills a temporary file beside `target` through `fill`, then renames it over the target. On any
// failure the temporary file is removed, the target is left as it was, and the reason (the system's
// error text) comes back; empty once replaced. A `fault` error number makes the rename fail with it.
template <class Fill>
std::string replaceAtomically(const fs::path& target, bool durable, int fault, Fill fill) {
    std::string temp;
    const int fd = openTempBeside(target, temp);
    if (fd < 0) return std::strerror(errno);
    int error = 0;  // the first failure's errno: later calls (stat of a new file) may change errno
    auto check = [&error](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
    };
    errno = 0;
    check(fill(fd));
    if (error == 0 && durable) check(::fsync(fd) == 0);
    // mkstemp makes the file private; give it the mode the old file had, when that was a regular file
    // (not what a link points to: a link to /dev/zero must not make the new file world-writable).
    struct stat old {};
    const bool regular = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    ::fchmod(fd, regular ? (old.st_mode & 07777) : 0644);
    check(::close(fd) == 0);
    // A plain rename over the old file: besides being atomic, it makes ext4 write the new data out
    // before the rename is committed, so a power cut cannot leave an empty file in the old one's place.
    if (error == 0 && fault != 0) error = fault;
    if (error == 0) check(::rename(temp.c_str(), target.c_str()) == 0);
    if (error != 0) {
        ::unlink(temp.c_str());
        return std::strerror(error);
    }
    if (durable) syncDirectory(target.parent_path());
    return {};
}

}  // namespace

void Files::setRoot(Dir dir, const fs::path& root) { roots_[static_cast<int>(dir)] = root; }

const fs::path& Files::root(Dir dir) const { return roots_[static_cast<int>(dir)]; }

std::optional<fs::path> Files::path(Dir dir, const std::string& name) const {
    if (!isSafeName(name)) {
        print("Files: refused a path outside the " + std::string(dirName(dir)) + " directory: " + name);
        return std::nullopt;
    }
    const fs::path& base = root(dir);
    if (base.empty()) {
        print("Files: the " + std::string(dirName(dir)) + " directory is not set: " + name);
        return std::nullopt;
    }
    if (name.empty()) return base;
    // The game's own resource files ship beside the binary; the asset folder may override them.
    if (dir == Dir::Resources && !shipped_.empty()) {
        std::error_code ec;
        if (!fs::exists(base / name, ec) && fs::exists(shipped_ / name, ec)) return shipped_ / name;
    }
    return base / name;
}

void Files::setShippedResources(const fs::path& folder) { shipped_ = folder; }

bool Files::exists(Dir dir, const std::string& name) const { return kind(dir, name) != Kind::None; }

Files::Kind Files::kind(Dir dir, const std::string& name) const {
    const auto p = path(dir, name);
    if (!p) return Kind::None;
    std::error_code ec;
    const auto status = fs::status(*p, ec);
    if (ec) return Kind::None;
    if (fs::is_directory(status)) return Kind::Directory;
    if (fs::exists(status)) return Kind::File;
    return Kind::None;
}

Files::Read Files::readQuietly(Dir dir, const std::string& name) const {
    const auto p = path(dir, name);
    if (!p) return {};
    // Non-blocking, so that opening a FIFO with no writer returns at once; the check after opening
    // then refuses it.
    const int fault = faultFor(Op::Open, dir, name);
    const int fd = fault != 0 ? -1 : ::open(p->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Read failed;
        failed.error = std::strerror(fault != 0 ? fault : errno);
        failed.refused = true;
        return failed;
    }
    Read result = readOpen(fd);
    ::close(fd);
    return result;
}

std::optional<std::string> Files::read(Dir dir, const std::string& name) const {
    return readQuietly(dir, name).text;
}

bool Files::write(Dir dir, const std::string& name, const std::string& data, bool durable) {
    const Written written = writeQuietly(dir, name, data, durable);
    if (!written.ok && !written.error.empty()) {
        print("Files: cannot write " + (root(dir) / name).string() + ": " + written.error);
    }
    return written.ok;
}

Files::Written Files::writeQuietly(Dir dir, const std::string& name, const std::string& data, bool durable) {
    // A refused name is told on the console where it is found, as for every operation.
    if (refuseResources(dir, "write", name)) return {};
    const auto p = path(dir, name);
    if (!p || name.empty()) return {};
    Written written;
    written.error = replaceAtomically(*p, durable, faultFor(Op::Write, dir, name),
                                      [&](int fd) { return writeAll(fd, data.data(), data.size()); });
    written.ok = written.error.empty();
    if (written.ok && writeObserver_) writeObserver_(dir, name);
    return written;
}

void Files::setWriteObserver(std::function<void(Dir, const std::string&)> observer) {
    writeObserver_ = std::move(observer);
}

void Files::setFault(std::function<int(Op, Dir, const std::string&)> fault) { fault_ = std::move(fault); }

void Files::setWriteFault(std::function<int(Dir, const std::string&)> fault) {
    if (!fault) return setFault(nullptr);
    setFault([fault = std::move(fault)](Op op, Dir dir, const std::string& name) {
        return op == Op::Write ? fault(dir, name) : 0;
    });
}

int Files::faultFor(Op op, Dir dir, const std::string& name) const {
    return fault_ ? fault_(op, dir, name) : 0;
}

bool Files::remove(Dir dir, const std::string& name) {
    if (refuseResources(dir, "remove", name)) return false;
    const auto p = path(dir, name);
    if (!p || name.empty()) return false;
    if (::remove(p->c_str()) != 0) {
        print("Files: cannot remove " + name + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool Files::rename(Dir dir, const std::string& from, const std::string& to) {
    const Written renamed = renameQuietly(dir, from, to);
    if (!renamed.ok && !renamed.error.empty()) {
        print("Files: cannot rename " + from + " to " + to + ": " + renamed.error);
    }
    return renamed.ok;
}

Files::Written Files::renameQuietly(Dir dir, const std::string& from, const std::string& to) {
    if (refuseResources(dir, "rename", from)) return {};
    const auto a = path(dir, from);
    const auto b = path(dir, to);
    if (!a || !b || from.empty() || to.empty()) return {};
    const int fault = faultFor(Op::Rename, dir, to);
    if (fault != 0 || ::rename(a->c_str(), b->c_str()) != 0)
        return {false, std::strerror(fault != 0 ? fault : errno)};
    return {true, {}};
}

bool Files::copy(Dir fromDir, const std::string& from, Dir toDir, const std::string& to) {
    if (refuseResources(toDir, "copy to", to)) return false;
    const auto src = path(fromDir, from);
    const auto dst = path(toDir, to);
    if (!src || !dst || from.empty() || to.empty()) return false;
    const int in = ::open(src->c_str(), O_RDONLY);
    if (in < 0) {
        print("Files: cannot read " + from + ": " + std::strerror(errno));
        return false;
    }
    const std::string error = replaceAtomically(*dst, false, faultFor(Op::Write, toDir, to), [&](int out) {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n == 0) return true;
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (!writeAll(out, buffer, static_cast<size_t>(n))) return false;
        }
    });
    ::close(in);
    if (!error.empty()) print("Files: cannot write " + dst->string() + ": " + error);
    return error.empty();
}

std::vector<std::string> Files::list(Dir dir, const std::string& folder) const {
    std::vector<std::string> names;
    const auto p = path(dir, folder);
    if (!p) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::createFolder(Dir dir, const std::string& name) {
    const Written made = createFolderQuietly(dir, name);
    if (!made.ok && !made.error.empty() && made.error != std::strerror(EEXIST)) {
        print("Files: cannot create " + name + ": " + made.error);
    }
    return made.ok;
}

Files::Written Files::createFolderQuietly(Dir dir, const std::string& name) {
    if (refuseResources(dir, "create", name)) return {};
    const auto p = path(dir, name);
    if (!p || name.empty()) return {};
    const int fault = faultFor(Op::CreateFolder, dir, name);
    if (fault != 0 || ::mkdir(p->c_str(), 0755) != 0)
        return {false, std::strerror(fault != 0 ? fault : errno)};
    return {true, {}};
}

int Files::removeStaleTemporaries(Dir dir) {
    if (refuseResources(dir, "clean", "")) return 0;
    int removed = 0;
    for (const auto& name : list(dir)) {
        const auto p = path(dir, name);
        std::error_code ec;
        const bool temporary = isTempName(name) || isPictureTempName(name);
        if (!temporary || !p || !fs::is_regular_file(fs::symlink_status(*p, ec))) continue;
        if (::unlink(p->c_str()) == 0) ++removed;
    }
    return removed;
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace engine
