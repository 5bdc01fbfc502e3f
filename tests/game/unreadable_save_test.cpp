// A start on saved copies that cannot be read: the copies and the photos of the lost game are kept
// together in a folder of the documents folder, a new game starts, and one console line says where.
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

// A first launch has nothing to keep: old photos go with the new game as before.
TEST_F(UnreadableSave, AFirstLaunchKeepsNothing) {
    startWith({"nothing there", std::nullopt, std::nullopt});
    EXPECT_TRUE(support::unreadableSaveFolders(documents).empty());
    EXPECT_FALSE(consoleHas("could not be read"));
    for (const char* photo : kPhotos) EXPECT_TRUE(consoleHas(std::string(photo) + " removed")) << photo;
}

}  // namespace
}  // namespace homeview::testing
