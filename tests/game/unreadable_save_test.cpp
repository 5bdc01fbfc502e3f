// A start on saved copies that cannot be read: the copies and the photos of the lost game are kept
// together in a folder of the documents folder, a new game starts, and one console line says where.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "homeview_fixture.hpp"
#include "support/damaged_saves.hpp"

namespace homeview::testing {
namespace {

using support::Damage;
using support::damaged;
using support::LeftCopies;
using support::prefFileHolding;

const vesk::Value kInProgress = {
    {"startup", "no"}, {"starting", "no"}, {"scene", "35"}, {"numberOfImages", "3"}, {"language", "english"},
};
const char* const kPhotos[] = {"screenshot1.jpg", "screenshot2.jpg", "screenshot3.jpg"};

std::string photoText(const char* photo) { return std::string("photo ") + photo; }

class UnreadableSave : public TitleTest {
protected:
    // Quits, leaves the game in progress's photos and the two files as given, and starts at the title.
    void startWith(const LeftCopies& left) {
        stopEngine();
        support::leaveCopies(documents, left);
        for (const char* photo : kPhotos) writeFile(documents / photo, photoText(photo));
        console.clear();
        enterTitle();
    }
};

TEST_F(UnreadableSave, TheLostGamesCopiesAndPhotosAreKeptAndANewGameStarts) {
    const std::string good = vesk::Data::encodeSaved(kInProgress);
    std::vector<LeftCopies> cases;
    for (const auto d : support::kDamages) {
        const std::string how = support::damageName(d);
        cases.push_back({"both " + how, damaged(good, d), damaged(prefFileHolding(good), d)});
        cases.push_back({"vesk.io and the entry " + how, damaged(good, d), prefFileHolding(damaged(good, d))});
        cases.push_back({"vesk.io " + how + ", no preferences", damaged(good, d), std::nullopt});
    }
    cases.push_back({"vesk.io truncated, .preferences.json garbage", damaged(good, Damage::Truncated),
                     damaged(prefFileHolding(good), Damage::Garbage)});
    for (const auto& left : cases) {
        startWith(left);
        const auto folders = support::unreadableSaveFolders(documents);
        ASSERT_EQ(folders.size(), 1u) << left.what;
        const fs::path& kept = folders[0];
        EXPECT_EQ(readFile(kept / vesk::Data::kFile), left.file) << left.what;
        EXPECT_EQ(readFile(kept / engine::Preferences::kFileName), left.prefFile) << left.what;
        for (const char* photo : kPhotos) {
            EXPECT_EQ(readFile(kept / photo), photoText(photo)) << left.what << " " << photo;
            EXPECT_FALSE(fs::exists(documents / photo)) << left.what << " " << photo;
        }
        EXPECT_FALSE(consoleHas(" removed")) << left.what;
        EXPECT_EQ(text("scene"), "1") << left.what;
        EXPECT_EQ(text("starting"), "yes") << left.what;
        EXPECT_EQ(fileCopy()["scene"], "1") << left.what;
        EXPECT_EQ(prefCopy()["scene"], "1") << left.what;
        const auto said = consoleLinesWith("could not be read");
        ASSERT_EQ(said.size(), 1u) << left.what;
        EXPECT_NE(said[0].find(kept.string()), std::string::npos) << left.what << ": " << said[0];
        EXPECT_NE(said[0].find("3 photos"), std::string::npos) << left.what << ": " << said[0];
        EXPECT_FALSE(consoleHas("starting empty")) << left.what;
    }
}

// The game in progress goes on from the copy that could be read: its photos stay where they are.
TEST_F(UnreadableSave, OneReadableCopyKeepsTheGameAndItsPhotos) {
    const std::string good = vesk::Data::encodeSaved(kInProgress);
    const LeftCopies cases[] = {
        {"vesk.io garbage", damaged(good, Damage::Garbage), prefFileHolding(good)},
        {".preferences.json truncated", good, damaged(prefFileHolding(good), Damage::Truncated)},
    };
    for (const auto& left : cases) {
        startWith(left);
        EXPECT_EQ(text("scene"), "35") << left.what;
        EXPECT_TRUE(support::unreadableSaveFolders(documents).empty()) << left.what;
        for (const char* photo : kPhotos) EXPECT_TRUE(fs::exists(documents / photo)) << left.what << photo;
        EXPECT_EQ(consoleLinesWith("could not be read").size(), 1u) << left.what;
        EXPECT_FALSE(consoleHas("starting empty")) << left.what;
    }
}

// Every regular file's bytes under the documents folder, at any depth.
std::vector<std::string> everythingUnder(const fs::path& documents) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(documents)) {
        if (e.is_regular_file()) found.push_back(readFile(e.path()).value_or(""));
    }
    return found;
}

bool holds(const std::vector<std::string>& found, const std::string& bytes) {
    return std::find(found.begin(), found.end(), bytes) != found.end();
}

using Op = engine::Files::Op;

// A fault in the keeping of a lost game: the folder refused, a rename refused (once, or twice so that
// a file can be kept neither way), or a kill just before a rename (the documents kept as it leaves
// them, and the game started again on them).
struct Fault {
    std::string what;
    bool folderRefused = false;
    std::vector<int> refusedRenames = {};  // which renames of the keeping fail (1 = the first)
    int killAtRename = 0;                  // the documents as a kill just before this rename leaves them
    bool killBeforeSave = false;           // ... or before the new game's first save
    bool fileStays = false;                // a copy kept neither way: nothing is written over it
    std::string stays = {};                // the file kept neither way
};

// Nothing of a lost game is ever deleted or written over before it is kept, whatever fails and
// whenever the game is killed: every photo's bytes and every copy's bytes are still under the
// documents folder after it, the new game runs and no photo of the lost game is removed.
TEST_F(UnreadableSave, NothingOfTheLostGameIsLostToAFaultOrAKill) {
    const std::string good = vesk::Data::encodeSaved(kInProgress);
    const LeftCopies left{"both damaged", damaged(good, Damage::Truncated),
                          damaged(prefFileHolding(good), Damage::Garbage)};
    // The keeping moves three photos, then vesk.io, then .preferences.json.
    const char* const kKept[] = {"screenshot1.jpg", "screenshot2.jpg", "screenshot3.jpg", "vesk.io",
                                 ".preferences.json"};
    std::vector<Fault> faults = {{.what = "the folder refused", .folderRefused = true}};
    for (int k = 1; k <= 5; ++k) {
        const std::string file = kKept[k - 1], n = std::to_string(k);
        faults.push_back({.what = "rename " + n + " refused (" + file + ")", .refusedRenames = {k}});
        faults.push_back(
            {.what = "renames " + n + " and " + std::to_string(k + 1) + " refused (" + file + ")",
             .refusedRenames = {k, k + 1},
             .fileStays = k > 3,
             .stays = file});
        faults.push_back({.what = "a kill at rename " + n + " (" + file + ")", .killAtRename = k});
    }
    faults.push_back(
        {.what = "a kill after the last rename, before the new game's save", .killBeforeSave = true});
    const fs::path crashed = documents.parent_path() / "crashed";
    for (const auto& f : faults) {
        int renames = 0;
        bool killed = false;
        auto killHere = [&] {
            if (killed) return;
            killed = true;
            fs::remove_all(crashed);
            fs::copy(documents, crashed, fs::copy_options::recursive);
        };
        engine::files().setFault([&](Op op, engine::Dir, const std::string& name) {
            const bool keeping = name.rfind(vesk::Data::kUnreadableSavePrefix, 0) == 0;
            if (op == Op::CreateFolder && keeping) return f.folderRefused ? ENOSPC : 0;
            if (op == Op::Write && f.killBeforeSave) killHere();
            if (op != Op::Rename || !keeping) return 0;
            ++renames;
            if (renames == f.killAtRename) killHere();
            const auto& refused = f.refusedRenames;
            return std::find(refused.begin(), refused.end(), renames) != refused.end() ? EIO : 0;
        });
        startWith(left);
        engine::files().setFault(nullptr);
        const auto said = consoleLinesWith("could not be read");
        EXPECT_EQ(said.size(), 1u) << f.what;
        if (f.killAtRename != 0 || f.killBeforeSave) {
            ASSERT_TRUE(killed) << f.what;
            stopEngine();
            fs::remove_all(documents);
            fs::rename(crashed, documents);
            console.clear();
            enterTitle();
            EXPECT_LE(consoleLinesWith("could not be read").size(), 1u) << f.what;
        }
        const auto found = everythingUnder(documents);
        for (const char* photo : kPhotos)
            EXPECT_TRUE(holds(found, photoText(photo))) << f.what << " " << photo;
        EXPECT_TRUE(holds(found, *left.file)) << f.what;
        EXPECT_TRUE(holds(found, *left.prefFile)) << f.what;
        EXPECT_FALSE(consoleHas(" removed")) << f.what;
        EXPECT_EQ(text("scene"), "1") << f.what;
        EXPECT_EQ(text("starting"), "yes") << f.what;
        if (f.folderRefused) {
            EXPECT_TRUE(support::unreadableSaveFolders(documents).size() == 5) << f.what;
            EXPECT_NE(said[0].find("under names beginning unreadable-save-"), std::string::npos) << said[0];
            EXPECT_NE(said[0].find("No space left on device"), std::string::npos) << said[0];
        }
        if (f.refusedRenames.size() == 1 && f.killAtRename == 0) {
            EXPECT_EQ(support::unreadableSaveFolders(documents).size(), 2u)
                << f.what << ": the folder and one beside";
        }
        if (!f.stays.empty()) {
            EXPECT_TRUE(fs::exists(documents / f.stays)) << f.what;
            EXPECT_NE(said[0].find(f.stays + " (Input/output error) could not be kept"), std::string::npos)
                << said[0];
        }
        if (f.fileStays) {
            EXPECT_EQ(readFile(documents / f.stays), f.stays == "vesk.io" ? left.file : left.prefFile)
                << f.what;
        } else if (!f.killBeforeSave && f.killAtRename == 0) {
            EXPECT_EQ(fileCopy()["scene"], "1") << f.what << ": the new game is saved";
        }
    }
}

// A documents folder out of inodes (a small tmpfs filled up): no folder can be made and no file
// written, yet renames still work, so the lost game is kept beside it and nothing is written over it.
TEST_F(UnreadableSave, ADocumentsFolderOutOfInodesKeepsTheLostGameBesideIt) {
    stopEngine();
    fs::remove_all(documents);
    fs::create_directories(documents);
    if (::mount("tmpfs", documents.c_str(), "tmpfs", 0, "size=4m,nr_inodes=64") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{documents};
    const std::string good = vesk::Data::encodeSaved(kInProgress);
    const std::string file = damaged(good, Damage::Truncated),
                      prefFile = damaged(prefFileHolding(good), Damage::Garbage);
    writeFile(documents / vesk::Data::kFile, file);
    writeFile(documents / engine::Preferences::kFileName, prefFile);
    for (const char* photo : kPhotos) writeFile(documents / photo, photoText(photo));
    for (int n = 0;; ++n) {  // every inode taken
        const fs::path filler = documents / ("filler" + std::to_string(n));
        const int fd = ::open(filler.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) break;
        ::close(fd);
    }
    ASSERT_NE(::mkdir((documents / "probe").c_str(), 0755), 0);
    console.clear();
    enterTitle();
    const auto found = everythingUnder(documents);
    for (const char* photo : kPhotos) EXPECT_TRUE(holds(found, photoText(photo))) << photo;
    EXPECT_TRUE(holds(found, file));
    EXPECT_TRUE(holds(found, prefFile));
    EXPECT_FALSE(consoleHas(" removed"));
    EXPECT_EQ(text("starting"), "yes");
    const auto said = consoleLinesWith("could not be read");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("were kept in " + documents.string() + " under names beginning unreadable-save-"),
              std::string::npos)
        << said[0];
    stopEngine();
}

// A first launch has nothing to keep: old photos go with the new game as before.
TEST_F(UnreadableSave, AFirstLaunchKeepsNothing) {
    startWith({"nothing there", std::nullopt, std::nullopt});
    EXPECT_TRUE(support::unreadableSaveFolders(documents).empty());
    EXPECT_FALSE(consoleHas("could not be read"));
    for (const char* photo : kPhotos) EXPECT_TRUE(consoleHas(std::string(photo) + " removed")) << photo;
}

}  // namespace
}  // namespace homeview::testing
