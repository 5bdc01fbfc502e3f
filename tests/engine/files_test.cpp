// Sandboxed files: names that leave their directory are refused by every operation, writes and copies
// are atomic, and preferences survive a reload.
#include "support/files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/headless/harness.hpp"

// Every renameat2 call the engine makes passes here first (a definition in the test binary wins over
// the C library's), so a test can tell a rename over the old file from an exchange of names.
int exchangeRenames = 0;
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (flags & RENAME_EXCHANGE) ++exchangeRenames;
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

namespace {

namespace fs = std::filesystem;
using engine::Dir;
using engine::Files;

struct TempDir {
    fs::path path;
    TempDir() {
        path = support::makeTempDir("ondrel2-test");
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Console lines printed while `fn` runs.
std::vector<std::string> printedBy(const std::function<void()>& fn) {
    std::vector<std::string> lines;
    auto previous = engine::setPrintSink([&](const std::string& l) { lines.push_back(l); });
    fn();
    engine::setPrintSink(previous);
    return lines;
}

class FilesTest : public ::testing::Test {
protected:
    TempDir resources, documents, outside;
    Files files;
    void SetUp() override {
        files.setRoot(Dir::Resources, resources.path);
        files.setRoot(Dir::Documents, documents.path / "docs");
        fs::create_directories(documents.path / "docs" / "a");
        std::ofstream(documents.path / "docs" / "keep.txt") << "keep";
        std::ofstream(outside.path / "x") << "secret";
    }
    fs::path docs() const { return documents.path / "docs"; }
};

TEST_F(FilesTest, NamesOutsideTheirDirectoryAreRefusedByEveryOperation) {
    const std::string escapes[] = {"../x", "/etc/passwd", "a/../../b", "..", "a/../../../" + outside.path.string()};
    const std::pair<const char*, std::function<bool(const std::string&)>> operations[] = {
        {"path", [&](const std::string& n) { return files.path(Dir::Documents, n).has_value(); }},
        {"exists", [&](const std::string& n) { return files.exists(Dir::Documents, n); }},
        {"kind", [&](const std::string& n) { return files.kind(Dir::Documents, n) != Files::Kind::None; }},
        {"read", [&](const std::string& n) { return files.read(Dir::Documents, n).has_value(); }},
        {"write", [&](const std::string& n) { return files.write(Dir::Documents, n, "x"); }},
        {"remove", [&](const std::string& n) { return files.remove(Dir::Documents, n); }},
        {"rename from", [&](const std::string& n) { return files.rename(Dir::Documents, n, "got.txt"); }},
        {"rename to", [&](const std::string& n) { return files.rename(Dir::Documents, "keep.txt", n); }},
        {"copy from", [&](const std::string& n) { return files.copy(Dir::Documents, n, Dir::Documents, "got"); }},
        {"copy to", [&](const std::string& n) { return files.copy(Dir::Documents, "keep.txt", Dir::Documents, n); }},
        {"list", [&](const std::string& n) { return !files.list(Dir::Documents, n).empty(); }},
    };
    for (const auto& name : escapes) {
        for (const auto& [what, op] : operations) {
            bool result = true;
            const auto lines = printedBy([&] { result = op(name); });
            EXPECT_FALSE(result) << what << " " << name;
            EXPECT_FALSE(lines.empty()) << what << " " << name << " printed nothing";
        }
    }
    EXPECT_EQ(slurp(outside.path / "x"), "secret");
    EXPECT_EQ(slurp(docs() / "keep.txt"), "keep");
    EXPECT_FALSE(fs::exists(docs() / "got.txt"));
    EXPECT_EQ(files.list(Dir::Documents), (std::vector<std::string>{"a", "keep.txt"}));
}

TEST_F(FilesTest, BasicOperationsStayInsideTheirDirectory) {
    EXPECT_TRUE(files.write(Dir::Documents, "a/b.txt", "hello", true));
    EXPECT_EQ(files.read(Dir::Documents, "a/b.txt"), "hello");
    EXPECT_EQ(files.kind(Dir::Documents, "a"), Files::Kind::Directory);
    EXPECT_EQ(files.kind(Dir::Documents, "a/b.txt"), Files::Kind::File);
    EXPECT_EQ(files.kind(Dir::Documents, "nothing"), Files::Kind::None);
    EXPECT_TRUE(files.rename(Dir::Documents, "a/b.txt", "c.txt"));
    EXPECT_EQ(files.list(Dir::Documents), (std::vector<std::string>{"a", "c.txt", "keep.txt"}));
    EXPECT_TRUE(files.copy(Dir::Documents, "c.txt", Dir::Documents, "a/d.txt"));
    EXPECT_EQ(slurp(docs() / "a" / "d.txt"), "hello");
    EXPECT_TRUE(files.remove(Dir::Documents, "c.txt"));
    EXPECT_FALSE(files.exists(Dir::Documents, "c.txt"));
    EXPECT_FALSE(files.read(Dir::Documents, "a").has_value());  // a folder is not a file
    // Resources are read-only.
    printedBy([&] {
        EXPECT_FALSE(files.write(Dir::Resources, "r.txt", "x"));
        EXPECT_FALSE(files.copy(Dir::Documents, "keep.txt", Dir::Resources, "r.txt"));
    });
    EXPECT_FALSE(fs::exists(resources.path / "r.txt"));
}

// A save replaces the old file by renaming over it: only that rename makes ext4 flush the new data
// first, so an exchange of names followed by an unlink can come back empty after a power cut.
TEST_F(FilesTest, AWriteRenamesOverTheOldFile) {
    exchangeRenames = 0;
    for (bool durable : {false, true}) {
        ASSERT_TRUE(files.write(Dir::Documents, "save.json", "old", durable));
        ASSERT_TRUE(files.write(Dir::Documents, "save.json", "new", durable));
        EXPECT_EQ(slurp(docs() / "save.json"), "new");
    }
    ASSERT_TRUE(files.copy(Dir::Documents, "keep.txt", Dir::Documents, "save.json"));
    EXPECT_EQ(exchangeRenames, 0);
    EXPECT_EQ(files.list(Dir::Documents), (std::vector<std::string>{"a", "keep.txt", "save.json"}));
}

TEST_F(FilesTest, StaleTemporaryFilesGoAndNothingElse) {
    const char* stale[] = {".vesk.io.tmp-Ab12Cd", "..preferences.json.tmp-x9Y8z7", ".photo.jpg.tmp-000000",
                           "screenshot3.jpg.part", "scribbled1.png.part"};
    const char* kept[] = {".vesk.io.tmp-Ab12C",
                          ".vesk.io.tmp-Ab12Cde",
                          "vesk.io.tmp-Ab12Cd",
                          ".tmp-Ab12Cd",
                          ".vesk.io.tmp-Ab-2Cd",
                          ".vesk.io",
                          "notes.tmp-Ab12Cd.txt",
                          "notes.part",
                          ".jpg.part",
                          "screenshot3.jpg.partial",
                          "screenshot3.jpg"};
    for (const char* name : stale) std::ofstream(docs() / name) << "x";
    for (const char* name : kept) std::ofstream(docs() / name) << "x";
    fs::create_directories(docs() / ".folder.tmp-Ab12Cd");  // a folder is never a scratch file
    std::ofstream(docs() / "a" / ".inner.tmp-Ab12Cd") << "x";  // only the top level is cleaned
    EXPECT_EQ(files.removeStaleTemporaries(Dir::Documents), 5);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(docs() / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(docs() / name)) << name;
    EXPECT_TRUE(fs::is_directory(docs() / ".folder.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(docs() / "a" / ".inner.tmp-Ab12Cd"));
}

// Only regular files within the bound are read, and none hangs or fills memory: a FIFO without a
// writer, a link to an endless device, a file far larger than anything the game keeps. What the
// system refuses says so, and may pass when tried again.
TEST_F(FilesTest, OnlyRegularFilesWithinTheBoundAreRead) {
    ASSERT_EQ(::mkfifo((docs() / "fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", docs() / "zero");
    fs::create_symlink("keep.txt", docs() / "link");
    std::ofstream(docs() / "huge");
    fs::resize_file(docs() / "huge", Files::kReadLimit + 1);  // sparse: no disk used
    std::ofstream(docs() / "bound");
    fs::resize_file(docs() / "bound", Files::kReadLimit);
    const struct {
        const char* name;
        int fault;  // refused at the open by the test seam
        std::optional<size_t> size;
        const char* error;
        bool refused;
    } cases[] = {
        {"keep.txt", 0, 4, "", false},
        {"link", 0, 4, "", false},  // a link to a regular file reads as that file
        {"bound", 0, Files::kReadLimit, "", false},
        {"fifo", 0, std::nullopt, "not a regular file", false},
        {"zero", 0, std::nullopt, "not a regular file", false},
        {"a", 0, std::nullopt, "not a regular file", false},
        {"huge", 0, std::nullopt, "larger than 16 MB", false},
        {"missing", 0, std::nullopt, "No such file or directory", true},
        {"keep.txt", EACCES, std::nullopt, "Permission denied", true},
        {"keep.txt", EMFILE, std::nullopt, "Too many open files", true},
    };
    for (const auto& c : cases) {
        files.setFault(
            [&c](Files::Op op, Dir, const std::string&) { return op == Files::Op::Open ? c.fault : 0; });
        const auto read = files.readQuietly(Dir::Documents, c.name);
        const std::string what = std::string(c.name) + " " + std::to_string(c.fault);
        EXPECT_EQ(read.text ? std::optional<size_t>(read.text->size()) : std::nullopt, c.size) << what;
        EXPECT_EQ(read.error, c.error) << what;
        EXPECT_EQ(read.refused, c.refused) << what;
        EXPECT_EQ(files.read(Dir::Documents, c.name).has_value(), c.size.has_value()) << what;
    }
    files.setFault(nullptr);
}

// A new file takes the mode of the one it replaces only when that was a regular file: a save that
// replaces a link to /dev/zero, or a FIFO, is an ordinary private-to-write file, not world-writable.
TEST_F(FilesTest, AWriteTakesTheOldModeOnlyFromARegularFile) {
    std::ofstream(docs() / "private");
    fs::permissions(docs() / "private", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("/dev/zero", docs() / "zero");
    ASSERT_EQ(::mkfifo((docs() / "fifo").c_str(), 0666), 0);
    ::chmod((docs() / "fifo").c_str(), 0666);
    const std::pair<const char*, mode_t> cases[] = {{"private", 0600}, {"zero", 0644}, {"fifo", 0644}};
    for (const auto& [name, mode] : cases) {
        ASSERT_TRUE(files.write(Dir::Documents, name, "saved")) << name;
        struct stat st {};
        ASSERT_EQ(::lstat((docs() / name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(st.st_mode & 07777, mode) << name;
        EXPECT_EQ(slurp(docs() / name), "saved") << name;
    }
}

// Renames and new folders answer the seam too, with the system's reason and no console line when
// quiet; a taken folder name reads "File exists".
TEST_F(FilesTest, RenamesAndNewFoldersCanBeRefused) {
    files.setFault([](Files::Op op, Dir, const std::string& name) {
        return (op == Files::Op::Rename && name == "refused.txt") ||
                       (op == Files::Op::CreateFolder && name == "full")
                   ? ENOSPC
                   : 0;
    });
    const auto lines = printedBy([&] {
        EXPECT_EQ(files.renameQuietly(Dir::Documents, "keep.txt", "refused.txt").error,
                  "No space left on device");
        EXPECT_EQ(files.createFolderQuietly(Dir::Documents, "full").error, "No space left on device");
        EXPECT_EQ(files.createFolderQuietly(Dir::Documents, "a").error, "File exists");
        EXPECT_TRUE(files.renameQuietly(Dir::Documents, "keep.txt", "a/moved.txt").ok);
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(
        printedBy([&] { EXPECT_FALSE(files.rename(Dir::Documents, "a/moved.txt", "refused.txt")); }).size(),
        1u);
    files.setFault(nullptr);
    EXPECT_EQ(slurp(docs() / "a" / "moved.txt"), "keep");
    EXPECT_FALSE(fs::exists(docs() / "full"));
}

// Runs fn with the process's file size limit at `bytes` (writes beyond fail with EFBIG).
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& fn) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = bytes;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    fn();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
}

TEST_F(FilesTest, FailedWritesLeaveTheOldContentAndNoTemporaryFile) {
    ASSERT_TRUE(files.write(Dir::Documents, "save.json", "old"));
    const std::string big(256 * 1024, 'x');

    // The data cannot be written (the disk is "full").
    withFileSizeLimit(64 * 1024, [&] { printedBy([&] { EXPECT_FALSE(files.write(Dir::Documents, "save.json", big)); }); });
    EXPECT_EQ(slurp(docs() / "save.json"), "old");

    // The rename cannot replace the target (a folder with content stands there).
    fs::create_directories(docs() / "busy" / "inside");
    printedBy([&] { EXPECT_FALSE(files.write(Dir::Documents, "busy", "new")); });
    EXPECT_TRUE(fs::is_directory(docs() / "busy" / "inside"));

    // A copy that fails half way leaves neither a partial file nor a changed target.
    std::ofstream(docs() / "big.bin") << big;
    ASSERT_TRUE(files.write(Dir::Documents, "copy.bin", "previous"));
    withFileSizeLimit(64 * 1024, [&] {
        printedBy([&] { EXPECT_FALSE(files.copy(Dir::Documents, "big.bin", Dir::Documents, "copy.bin")); });
    });
    EXPECT_EQ(slurp(docs() / "copy.bin"), "previous");
    // Reading a folder fails after the temporary file was made.
    printedBy([&] { EXPECT_FALSE(files.copy(Dir::Documents, "a", Dir::Documents, "fromdir")); });

    EXPECT_EQ(files.list(Dir::Documents),
              (std::vector<std::string>{"a", "big.bin", "busy", "copy.bin", "keep.txt", "save.json"}));
}

// A failing write gives the reason of its first failure: a quiet one returns it and prints nothing,
// a plain one prints it in one line. A new file that does not fit once read "No such file or
// directory", from the look for the mode of a file that was not there.
TEST_F(FilesTest, AFailedWriteGivesTheReasonOfItsFirstFailure) {
    fs::create_directories(docs() / "busy" / "inside");
    const std::string big(256 * 1024, 'x');
    const struct {
        const char* what;
        const char* name;
        int fault;         // refused by the test seam at the rename, 0 for none
        size_t sizeLimit;  // the largest file the process may write, 0 for none
        const char* reason;
    } cases[] = {
        {"a new file that does not fit", "new.json", 0, 64 * 1024, "File too large"},
        {"an old file that does not fit", "keep.txt", 0, 64 * 1024, "File too large"},
        {"a rename refused", "keep.txt", EIO, 0, "Input/output error"},
        {"a folder where the file goes", "busy", 0, 0, "Is a directory"},
    };
    for (const auto& c : cases) {
        files.setWriteFault([&c](Dir, const std::string&) { return c.fault; });
        const auto attempt = [&](const std::function<void()>& write) {
            if (c.sizeLimit == 0) return printedBy(write);
            std::vector<std::string> lines;
            withFileSizeLimit(c.sizeLimit, [&] { lines = printedBy(write); });
            return lines;
        };
        Files::Written quiet{true, ""};
        EXPECT_TRUE(attempt([&] { quiet = files.writeQuietly(Dir::Documents, c.name, big); }).empty())
            << c.what;
        EXPECT_FALSE(quiet.ok) << c.what;
        EXPECT_EQ(quiet.error, c.reason) << c.what;
        const auto lines = attempt([&] { EXPECT_FALSE(files.write(Dir::Documents, c.name, big)) << c.what; });
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(std::string(c.name) + ": " + c.reason), std::string::npos) << lines[0];
    }
    files.setWriteFault(nullptr);
    EXPECT_EQ(slurp(docs() / "keep.txt"), "keep");
    EXPECT_EQ(files.list(Dir::Documents), (std::vector<std::string>{"a", "busy", "keep.txt"}));
}

TEST_F(FilesTest, WriteIntoAnUnwritableFolderFailsCleanly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_TRUE(files.write(Dir::Documents, "a/save.json", "old"));
    fs::permissions(docs() / "a", fs::perms::owner_read | fs::perms::owner_exec);
    printedBy([&] { EXPECT_FALSE(files.write(Dir::Documents, "a/save.json", "new")); });
    fs::permissions(docs() / "a", fs::perms::owner_all);
    EXPECT_EQ(slurp(docs() / "a" / "save.json"), "old");
    EXPECT_EQ(files.list(Dir::Documents, "a"), (std::vector<std::string>{"save.json"}));
}

TEST(Preferences, SurviveAReloadAndANewEngine) {
    TempDir documents;
    engine::EngineConfig config;
    config.documents = documents.path;
    {
        engine::headless::Harness h(config);
        EXPECT_FALSE(engine::preferences().get("settings", "volume").has_value());
        EXPECT_TRUE(engine::preferences().set("settings", "volume", "80"));
        EXPECT_TRUE(engine::preferences().set("vesk", "data", "{\"scene\":\"5\"}"));
        EXPECT_TRUE(engine::preferences().flush(true));
        engine::preferences().reload();
        EXPECT_EQ(engine::preferences().get("settings", "volume"), "80");
    }
    engine::headless::Harness h(config);
    EXPECT_EQ(engine::preferences().get("settings", "volume"), "80");
    EXPECT_EQ(engine::preferences().get("vesk", "data"), "{\"scene\":\"5\"}");
    EXPECT_FALSE(engine::preferences().get("vesk", "volume").has_value());
    // Only the preferences file is there: no temporary files left over.
    EXPECT_EQ(engine::files().list(Dir::Documents), (std::vector<std::string>{engine::Preferences::kFileName}));
}

TEST(Preferences, TheEngineStartRemovesWhatAKilledSaveLeft) {
    TempDir documents;
    std::ofstream(documents.path / ".vesk.io.tmp-Q1w2E3") << "half a save";
    std::ofstream(documents.path / "..preferences.json.tmp-R4t5Y6") << "{";
    std::ofstream(documents.path / "screenshot2.jpg.part") << "half a photo";
    std::ofstream(documents.path / "vesk.io") << "saved";
    engine::EngineConfig config;
    config.documents = documents.path;
    engine::headless::Harness h(config);
    EXPECT_EQ(engine::files().list(Dir::Documents), (std::vector<std::string>{"vesk.io"}));
}

TEST(Preferences, ACorruptFileReadsAsEmpty) {
    TempDir documents;
    std::ofstream(documents.path / engine::Preferences::kFileName) << "{not json";
    engine::EngineConfig config;
    config.documents = documents.path;
    engine::headless::Harness h(config);
    printedBy([] { EXPECT_FALSE(engine::preferences().get("settings", "volume").has_value()); });
    EXPECT_TRUE(engine::preferences().set("settings", "volume", "10"));
    engine::preferences().reload();
    EXPECT_EQ(engine::preferences().get("settings", "volume"), "10");
}

}  // namespace
