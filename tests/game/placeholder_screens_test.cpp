// The game without its art, as a player sees it: screens drawn in placeholder art show what lies under
// the frames (the items under the bar's shell, the photo under the album's frame, the first-aid box
// under the carriage's wall), in every location and puzzle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/offscreen.hpp"
#include "locations_fixture.hpp"
#include "puzzles/members.hpp"

namespace {

namespace fs = std::filesystem;
using engine::sdl::PixelImage;

// Plays the script on the real binary; it ends with a screenshot to `shot`.
bool playTo(const fs::path& dir, const std::string& name, const std::string& script, const fs::path& shot) {
    const fs::path file = dir / (name + ".play");
    std::ofstream(file) << script << "screenshot " << shot.string() << "\n";
    const std::string cmd = std::string(ONDREL2_BINARY) + " --headless --placeholder-art --script " +
                            file.string() + " >" + (dir / (name + ".log")).string() + " 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Pixels [x0, x1) x [y0, y1) of a screenshot.
struct Region {
    int x0, y0, x1, y1;
};

int differingPixels(const PixelImage& a, const PixelImage& b, std::optional<Region> within = std::nullopt) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    const Region r = within.value_or(Region{0, 0, a.width, a.height});
    int n = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, a.height); ++y) {
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, a.width); ++x) {
            const auto p = a.at(x, y), q = b.at(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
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

// The content box of the object stored under `id`, from a play script's dump-tree file.
std::optional<engine::Bounds> boxIn(const fs::path& tree, const std::string& id) {
    std::ifstream in(tree);
    for (std::string line; std::getline(in, line);) {
        const auto box = line.find(" box=");
        if (line.find(" id=" + id + " ") == std::string::npos || box == std::string::npos) continue;
        engine::Bounds b;
        char comma;
        std::istringstream(line.substr(box + 5)) >> b.xMin >> comma >> b.yMin >> comma >> b.xMax >> comma >>
            b.yMax;
        return b;
    }
    return std::nullopt;
}

// A frame's edge or label: light grey, unlike the mid-grey fill and the yellow hot-spot outlines.
bool frameInk(const engine::sdl::Rgba& c) { return std::min({c.r, c.g, c.b}) >= 150; }

int frameInkIn(const PixelImage& shot, const Region& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) n += frameInk(shot.at(x, y));
    }
    return n;
}

// At 2 the carriage's wall is a full-screen frame drawn over the first-aid box: the box's and the lid's
// edges and labels show through it, and the box opened looks different from the box closed.
TEST(PlaceholderScreens, TheFirstAidBoxShowsThroughTheCarriagesWall) {
    const fs::path dir = fs::temp_directory_path() / ("placeholder-box-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path tree = dir / "tree.txt", closed = dir / "closed.png", open = dir / "open.png";
    ASSERT_TRUE(
        playTo(dir, "box",
               "start\nnew-game\ntap scene1to2\nidle\nwait 8000\ndump-tree " + tree.string() +
                   "\nscreenshot " + closed.string() +
                   "\nswipe-id scene2_lid 424 -150 600\ntap scene2OpenBox\nexpect firstaid open\nwait 8000\n",
               open));
    const auto base = boxIn(tree, "scene2_base_off"), lid = boxIn(tree, "scene2_lid_off");
    ASSERT_TRUE(base && lid);
    const auto a = engine::sdl::readPicture(closed.string()), b = engine::sdl::readPicture(open.string());
    ASSERT_TRUE(a && b);
    const double scale = a->width / 800.0;  // content units to pixels
    auto px = [&](double v) { return static_cast<int>(std::ceil(v * scale - 0.5)); };

    const int left = px(base->xMin);  // the box's left edge: nothing else lies there
    int edge = 0, rows = 0;
    for (int y = px(base->yMin + 10); y < px(base->yMax - 10); ++y, ++rows) edge += frameInk(a->at(left, y));
    EXPECT_GT(edge, rows * 9 / 10) << "the box's edge: " << edge << " of " << rows;
    for (const engine::Bounds* frame : {&*base, &*lid}) {
        const Region label{px(frame->xMin) + 2, px(frame->yMin) + 2, px(frame->xMin) + 160,
                           px(frame->yMin) + 22};
        EXPECT_GT(frameInkIn(*a, label), 30) << "no label at " << frame->xMin << ", " << frame->yMin;
    }
    // Below the lid slid open, within its track: the open box's bandage and saw.
    const Region inside{px(lid->xMin + 4), px(base->yMin + 110), px(lid->xMax - 4), px(base->yMax - 20)};
    EXPECT_GT(differingPixels(*a, *b, inside), 300) << "the box looks the same closed and open";
    fs::remove_all(dir);
}

using namespace locations_testing;

// A placeholder frame as the painter draws it, in drawing order.
struct Frame {
    engine::ObjectRef object;
    std::string file;
    engine::Bounds box;
};

bool isPlaceholderFrame(const engine::DisplayObject& o, std::string& file) {
    if (const auto* image = dynamic_cast<const engine::Image*>(&o)) {
        if (image->sheet && image->sheet->placeholder) file = image->sheet->file;
        if (!image->sheet && image->placeholder) file = image->file;
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&o)) {
        if (sprite->sheet && sprite->sheet->placeholder) file = sprite->sheet->file;
    }
    return !file.empty();
}

std::vector<Frame> shownFrames() {
    std::vector<Frame> out;
    auto visit = [&](auto& self, const engine::ObjectRef& o) -> void {
        std::string file;
        if (o->isShown() && isPlaceholderFrame(*o, file)) out.push_back({o, file, o->contentBounds()});
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
            for (const auto& child : g->children()) self(self, child);
        }
    };
    visit(visit, engine::stage().root());
    return out;
}

bool within(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.yMin >= outer.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}

// Larger by more than a pixel somewhere: frames of one box (a picture's lights-off and lights-on
// versions) share their edges, so only the label tells them apart.
bool larger(const engine::Bounds& outer, const engine::Bounds& inner) {
    constexpr double kPixel = 1;
    return inner.xMin - outer.xMin > kPixel || inner.yMin - outer.yMin > kPixel ||
           outer.xMax - inner.xMax > kPixel || outer.yMax - inner.yMax > kPixel;
}

class FramesOverFrames : public LocationsTest {
protected:
    // The canvas shows one content unit per pixel.
    static constexpr int kW = 800, kH = 500;

    using Picture = std::vector<engine::sdl::Rgba>;

    Picture draw() {
        canvas_.drawStage();
        Picture out(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) out[static_cast<size_t>(y) * kW + x] = canvas_.pixel(x, y);
        }
        return out;
    }

    Picture drawWithout(const std::vector<const Frame*>& hidden) {
        for (const Frame* f : hidden) f->object->isVisible = false;
        Picture out = draw();
        for (const Frame* f : hidden) f->object->isVisible = true;
        return out;
    }

    // How many pixels of the frame's edge change (or a pixel beside them) when the frames are hidden:
    // those away from the edge of the frame over them and from hot-spot outlines and names.
    static int edgeChanges(const engine::Bounds& frame, const engine::Bounds& over, const Picture& with,
                           const Picture& without) {
        // The pixel an edge takes, as the painter takes them.
        auto edge = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
        const int x0 = edge(frame.xMin), y0 = edge(frame.yMin);
        const int x1 = edge(frame.xMax) - 1, y1 = edge(frame.yMax) - 1;
        constexpr int kAway = 3;
        const int ox0 = std::max(edge(over.xMin) + kAway, 1), oy0 = std::max(edge(over.yMin) + kAway, 1);
        const int ox1 = std::min(edge(over.xMax) - 1 - kAway, kW - 2);
        const int oy1 = std::min(edge(over.yMax) - 1 - kAway, kH - 2);
        auto at = [](const Picture& p, int x, int y) { return p[static_cast<size_t>(y) * kW + x]; };
        int changed = 0;
        for (int y = std::max(y0, oy0); y <= std::min(y1, oy1); ++y) {
            for (int x = std::max(x0, ox0); x <= std::min(x1, ox1); ++x) {
                if (x != x0 && x != x1 && y != y0 && y != y1) continue;
                bool hotSpot = false, differs = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const auto c = at(with, x + dx, y + dy);
                        hotSpot = hotSpot || (c.r > 200 && c.g > 150 && c.b < 80) || (c.r < 80 && c.r > 0);
                        differs = differs || std::abs(c.r - at(without, x + dx, y + dy).r) > 10;
                    }
                }
                changed += !hotSpot && differs;
            }
        }
        return changed;
    }

    // Whether the frames show through the frames over them: at least half as much of their edge as
    // shows without those (what hot-spot outlines cover shows in neither).
    bool showThrough(const std::vector<const Frame*>& under, const std::vector<const Frame*>& over,
                     const Picture& all) {
        const engine::Bounds &box = under.front()->box, &overBox = over.front()->box;
        const int through = edgeChanges(box, overBox, all, drawWithout(under));
        std::vector<const Frame*> both = under;
        both.insert(both.end(), over.begin(), over.end());
        const int alone = edgeChanges(box, overBox, drawWithout(over), drawWithout(both));
        return through * 2 >= alone;
    }

    engine::sdl::OffscreenCanvas canvas_{kW, kH};
};

// Every location and dream scene, and each puzzle also solved: a frame that a later, larger frame lies
// over wholly (in any layer) still shows its edge through it.
TEST_F(FramesOverFrames, AFrameUnderALargerOneShows) {
    ASSERT_TRUE(canvas_.ok());
    std::vector<std::pair<std::string, StateList>> places;
    for (int n = 1; n <= 256; ++n) places.push_back({std::to_string(n), {}});
    for (const char* dream : {"d1", "d2", "d3", "d4"}) places.push_back({dream, {}});
    for (const auto& m : puzzles::members()) {
        if (m.solved.key) places.push_back({std::to_string(m.location), {{m.solved.key, m.solved.value}}});
    }
    std::vector<std::string> hidden;
    for (const auto& [scene, states] : places) {
        writeNewGame();
        setStates(states);
        data().set("scene", scene);
        enterScreen();
        settle();
        const auto frames = shownFrames();
        const auto picture = draw();
        // The frames of one box (a picture's lights-off and lights-on versions) are looked at together.
        auto sameBox = [&](size_t i) {
            std::vector<const Frame*> out;
            for (const Frame& f : frames) {
                if (!larger(f.box, frames[i].box) && !larger(frames[i].box, f.box)) out.push_back(&f);
            }
            return out;
        };
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto under = sameBox(i);
            const engine::Bounds& b = frames[i].box;
            if (under.front() != &frames[i] || b.xMax <= 0 || b.yMax <= 0 || b.xMin >= kW || b.yMin >= kH)
                continue;
            for (size_t j = i + 1; j < frames.size(); ++j) {
                if (!within(b, frames[j].box) || !larger(frames[j].box, b)) continue;
                if (!showThrough(under, sameBox(j), picture)) {
                    std::string where = scene;
                    for (const auto& [key, value] : states) where += " " + key + "=" + value;
                    hidden.push_back(where + ": " + frames[i].file + " under " + frames[j].file);
                }
                break;
            }
        }
        leaveScreen();
    }
    EXPECT_EQ(hidden, std::vector<std::string>{});
}

}  // namespace
