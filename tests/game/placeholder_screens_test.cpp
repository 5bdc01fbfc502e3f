// The game without its art, as a player sees it: screens drawn in placeholder art by the real binary
// show what lies under the frames (the items under the bar's shell, the photo under the album's frame).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/offscreen.hpp"

namespace {

namespace fs = std::filesystem;

// Plays the script on the real binary; it ends with a screenshot to `shot`.
bool playTo(const fs::path& dir, const std::string& name, const std::string& script, const fs::path& shot) {
    const fs::path file = dir / (name + ".play");
    std::ofstream(file) << script << "screenshot " << shot.string() << "\n";
    const std::string cmd = std::string(ONDREL2_BINARY) + " --headless --placeholder-art --script " +
                            file.string() + " >" + (dir / (name + ".log")).string() + " 2>&1";
    return std::system(cmd.c_str()) == 0;
}

int differingPixels(const engine::sdl::PixelImage& a, const engine::sdl::PixelImage& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const auto &p = a.pixels[i], &q = b.pixels[i];
        n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
    return n;
}

struct ScreenPair {
    std::string what;
    std::string before, after;  // the same screen without, then with what must show
};

std::vector<ScreenPair> screenPairs() {
    const std::string openBar = "restart\ncontinue\nidle\ninventory\nwait 800\n";
    const std::string album = "start\nnew-game\ncamera\nwait 800\n";
    return {
        {"the open bar holding two items", "start\nnew-game\n" + openBar,
         "start\nnew-game\nset item1 stick_item\nset item2 bandage_item\nset numberOfItems 2\n" + openBar},
        {"the album with a photo", album, album + "tap takePicture\nwait 2000\n"},
    };
}

TEST(PlaceholderScreens, WhatLiesUnderAFrameShows) {
    const fs::path dir = fs::temp_directory_path() / ("placeholder-screens-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const ScreenPair& pair : screenPairs()) {
        SCOPED_TRACE(pair.what);
        const fs::path without = dir / "without.png", with = dir / "with.png";
        ASSERT_TRUE(playTo(dir, "without", pair.before, without));
        ASSERT_TRUE(playTo(dir, "with", pair.after, with));
        const auto a = engine::sdl::readPicture(without.string()), b = engine::sdl::readPicture(with.string());
        ASSERT_TRUE(a && b);
        EXPECT_GT(differingPixels(*a, *b), 500) << "the two screenshots are (nearly) the same";
    }
    fs::remove_all(dir);
}

}  // namespace
