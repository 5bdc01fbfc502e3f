// The SDL drawing path, rendered offscreen with the software renderer: pictures with alpha and tint,
// a rotated sprite frame, shapes, clipping, group alpha, wrapped text in three scripts, the alert
// overlay, placeholder art, the picture cache and JPEG captures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <vector>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "engine/sdl/offscreen.hpp"
#include "engine/sdl/render.hpp"
#include "engine/sdl_test_pictures.hpp"

namespace fs = std::filesystem;
using namespace engine;
using sdl::Rgba;
using sdltest::near;
using sdltest::str;

namespace {

constexpr int kW = 1280, kH = 800;
constexpr double kScale = 1.6;  // 800 x 500 content units on 1280 x 800 pixels
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

class SdlRender : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        assets_ = fs::temp_directory_path() / ("ondrel2-render-" + std::to_string(::getpid()));
        fs::create_directories(assets_);
        // 40 x 20: left half opaque red, right half fully transparent.
        sdltest::writePng((assets_ / "half.png").string(), 40, 20,
                          [](int x, int) { return x < 20 ? kRed : Rgba{255, 255, 255, 0}; });
        sdltest::writePng((assets_ / "white.png").string(), 10, 10, [](int, int) { return kWhite; });
        sdltest::writePng((assets_ / "solid.png").string(), 10, 10, [](int, int) { return kGreen; }, true);
        // A sheet of two 40 x 10 bars: red, then green.
        sdltest::writePng((assets_ / "bars.png").string(), 40, 20,
                          [](int, int y) { return y < 10 ? kRed : kGreen; });
    }
    void TearDown() override {
        harness_.reset();
        std::error_code ec;
        fs::remove_all(assets_, ec);
    }
    void start(bool placeholderArt = false) {
        EngineConfig c;
        c.assets = assets_;
        c.temporary = assets_ / "temporary";  // a name escaping it stays in what the test removes
        c.pixelWidth = kW;
        c.pixelHeight = kH;
        c.placeholderArt = placeholderArt;
        harness_ = std::make_unique<headless::Harness>(c);
        canvas_ = std::make_unique<sdl::OffscreenCanvas>(kW, kH);
        ASSERT_TRUE(canvas_->ok());
    }
    Rgba at(double x, double y) const {
        return canvas_->pixel(static_cast<int>(x * kScale), static_cast<int>(y * kScale));
    }
    // Pixels in a content box that are clearly lit (text is white on black).
    int litPixels(Bounds b) const {
        int n = 0;
        for (int y = static_cast<int>(b.yMin * kScale); y < static_cast<int>(b.yMax * kScale); ++y) {
            for (int x = static_cast<int>(b.xMin * kScale); x < static_cast<int>(b.xMax * kScale); ++x) {
                const Rgba c = canvas_->pixel(x, y);
                if (c.r > 128 && c.g > 128 && c.b > 128) ++n;
            }
        }
        return n;
    }

    fs::path assets_;
    std::unique_ptr<headless::Harness> harness_;
    std::unique_ptr<sdl::OffscreenCanvas> canvas_;
};

TEST_F(SdlRender, TestSceneShowsPicturesSpritesShapesAndClips) {
    start();
    ASSERT_DOUBLE_EQ(stage().contentWidth(), 800);
    // Alpha: the transparent half of the picture shows the blue rectangle under it.
    auto under = newRect(nullptr, 100, 100, 60, 30);
    under->fill = {0, 0, 1, 1};
    auto half = newImage(nullptr, "half.png");
    ASSERT_TRUE(half);
    half->x = 100;
    half->y = 100;
    // Mirrored: the red half is on the right.
    auto mirrored = newImage(nullptr, "half.png");
    mirrored->x = 100;
    mirrored->y = 170;
    mirrored->xScale = -1;
    // Tint: a white picture filled green.
    auto tinted = newImageRect(nullptr, "white.png", 20, 20);
    tinted->x = 200;
    tinted->y = 100;
    tinted->fill = {0, 1, 0, 1};
    // Frame 2 of the sheet (green), rotated 90 degrees about its centre: a vertical bar.
    auto sheet = newImageSheet("bars.png", 40, 10, 2);
    ASSERT_TRUE(sheet);
    auto sprite = newSprite(nullptr, sheet, {{"bars", 1, 2, {}, 1000, 0}});
    sprite->setFrame(2);
    ASSERT_EQ(sprite->sheetFrame(), 2);
    sprite->x = 300;
    sprite->y = 100;
    sprite->rotation = 90;
    // A right triangle: its corner at the top left is filled, the far corner of its box is not.
    auto tri = newPolygon(nullptr, 430, 100, {{0, 0}, {60, 0}, {0, 60}});
    tri->fill = {1, 1, 0, 1};
    // A container clips a big red square to 40 x 40.
    auto clip = newContainer(nullptr, 40, 40);
    clip->x = 550;
    clip->y = 100;
    newRect(clip, 0, 0, 200, 200)->fill = {1, 0, 0, 1};
    // Group alpha multiplies down to its children.
    auto faded = newGroup();
    faded->alpha = 0.5;
    newRect(faded, 650, 100, 40, 40)->fill = {1, 1, 1, 1};
    // Additive blend: green over red makes yellow.
    newRect(nullptr, 100, 250, 40, 40)->fill = {1, 0, 0, 1};
    auto add = newRect(nullptr, 100, 250, 40, 40);
    add->fill = {0, 1, 0, 1};
    add->blendMode = BlendMode::Add;
    // A picture without alpha still fades.
    for (double alpha : {1.0, 0.5}) {
        auto solid = newImageRect(nullptr, "solid.png", 20, 20);
        solid->x = 700;
        solid->y = alpha == 1 ? 250 : 300;
        solid->alpha = alpha;
    }
    // A circle with a white stroke.
    auto ring = newCircle(nullptr, 250, 250, 30);
    ring->fill = {0, 0, 1, 1};
    ring->stroke = {1, 1, 1, 1};
    ring->strokeWidth = 4;

    canvas_->drawStage();
    EXPECT_TRUE(near(at(90, 100), kRed)) << str(at(90, 100));
    EXPECT_TRUE(near(at(112, 100), kBlue)) << str(at(112, 100));
    EXPECT_TRUE(near(at(110, 170), kRed)) << str(at(110, 170));
    EXPECT_TRUE(near(at(90, 170), kBlack)) << str(at(90, 170));
    EXPECT_TRUE(near(at(200, 100), kGreen)) << str(at(200, 100));
    EXPECT_TRUE(near(at(300, 115), kGreen)) << str(at(300, 115));
    EXPECT_TRUE(near(at(315, 100), kBlack)) << str(at(315, 100));
    EXPECT_TRUE(near(at(405, 75), kYellow)) << str(at(405, 75));
    EXPECT_TRUE(near(at(455, 125), kBlack)) << str(at(455, 125));
    EXPECT_TRUE(near(at(550, 100), kRed)) << str(at(550, 100));
    EXPECT_TRUE(near(at(580, 100), kBlack)) << str(at(580, 100));
    EXPECT_TRUE(near(at(650, 100), {128, 128, 128, 255}, 8)) << str(at(650, 100));
    EXPECT_TRUE(near(at(100, 250), kYellow)) << str(at(100, 250));
    EXPECT_TRUE(near(at(250, 250), kBlue)) << str(at(250, 250));
    EXPECT_TRUE(near(at(280, 250), kWhite)) << str(at(280, 250));
    EXPECT_TRUE(near(at(290, 250), kBlack)) << str(at(290, 250));
    EXPECT_TRUE(near(at(700, 250), kGreen)) << str(at(700, 250));
    EXPECT_TRUE(near(at(700, 300), {0, 128, 0, 255}, 8)) << str(at(700, 300));

    // The headless screenshot goes through the same painter.
    const std::string png = (assets_ / "shot.png").string();
    ASSERT_TRUE(harness_->renderPng(png));
    auto shot = sdl::readPicture(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, kW);
    EXPECT_EQ(shot->height, kH);
    EXPECT_TRUE(near(shot->at(300 * 1.6, 115 * 1.6), kGreen));
    EXPECT_TRUE(near(shot->at(112 * 1.6, 100 * 1.6), kBlue));
}

// The window draws a frame only when its key changes: every change the picture shows changes the key,
// while looking again, or changing what a hidden group holds, does not.
TEST_F(SdlRender, TheFrameKeyFollowsWhatThePictureShows) {
    start();
    auto box = newRect(nullptr, 100, 100, 40, 40);
    auto sprite = newSprite(nullptr, newImageSheet("bars.png", 40, 10, 2), {{"bars", 1, 2, {}, 1000, 0}});
    TextOptions o;
    o.text = "Normal";
    auto label = newText(nullptr, o);
    auto picture = newImage(nullptr, "white.png");
    auto hidden = newGroup();
    hidden->isVisible = false;
    auto inside = newRect(hidden, 300, 300, 10, 10);
    const struct {
        const char* change;
        std::function<void()> apply;
        bool shows;
    } cases[] = {
        {"nothing", [] {}, false},
        {"x", [&] { box->x += 1; }, true},
        {"alpha", [&] { box->alpha = 0.5; }, true},
        {"rotation", [&] { box->rotation = 10; }, true},
        {"colour", [&] { box->fill = {1, 0, 0, 1}; }, true},
        {"sprite frame", [&] { sprite->setFrame(2); }, true},
        {"text", [&] { label->setText("Hard"); }, true},
        {"picture hidden", [&] { picture->isVisible = false; }, true},
        {"a new object", [&] { newCircle(nullptr, 50, 50, 5); }, true},
        {"a listener (a hot-spot outline in placeholder art)", [&] { box->onTap([](const TapEvent&) { return true; }); }, true},
        {"a hot spot's id (its name in placeholder art)", [&] { box->id = "lid"; }, true},
        {"another object's id", [&] { label->id = "title"; }, false},
        {"inside a hidden group", [&] { inside->x += 50; }, false},
        {"an alert", [] { alerts().show("Quit?", "", {"Yes"}, {}); }, true},
        {"removed", [&] { box->removeSelf(); }, true},
    };
    sdl::FrameKey before = sdl::frameKey(kW, kH);
    for (const auto& c : cases) {
        c.apply();
        const sdl::FrameKey after = sdl::frameKey(kW, kH);
        EXPECT_EQ(after != before, c.shows) << c.change;
        before = after;
    }
    EXPECT_NE(sdl::frameKey(kW + 1, kH), before);  // a resized window
    EXPECT_FALSE(before.moving);
    sprite->play();
    EXPECT_TRUE(sdl::frameKey(kW, kH).moving);  // a playing sprite changes by itself
}

TEST_F(SdlRender, WrappedTextInLatinCyrillicAndCjk) {
    start();
    struct Case {
        std::string text;
        double y;
        bool cjk;
    };
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog", 20, false},
        {"Съешь же ещё этих мягких французских булок", 170, false},
        {"你好世界，今天天气很好。我们去公园散步吧。", 320, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.cjk && !sdl::cjkFontAvailable()) {
            std::cout << "no Noto Sans CJK installed: CJK text not checked\n";
            continue;
        }
        auto text = newText(nullptr, {c.text, 0, 0, 200, "", 20, Align::Left});
        text->anchorX = 0;
        text->anchorY = 0;
        text->x = 50;
        text->y = c.y;
        // Wrapped into several lines of the wrap width.
        EXPECT_DOUBLE_EQ(text->width, 200);
        EXPECT_GT(text->height, 2 * 20);
        EXPECT_LT(text->height, 8 * 20 * 1.5);
        canvas_->drawStage();
        // Ink on the first and on the second line, nothing right of the wrap width.
        EXPECT_GT(litPixels({50, c.y, 250, c.y + 22}), 60);
        EXPECT_GT(litPixels({50, c.y + 24, 250, c.y + 46}), 60);
        EXPECT_EQ(litPixels({260, c.y, 400, c.y + text->height}), 0);
        text->removeSelf();
    }
    if (sdl::cjkFontAvailable()) {
        // A CJK font draws full-width glyphs: four of them are about four ems wide.
        const Size s = sdl::textSize({"你好世界", 0, 0, 0, "", 20, Align::Left});
        EXPECT_NEAR(s.width, 80, 8);
    }
}

// The box a wrapped text reports is the one drawn: its first and its last line hold ink, also for a
// line shown with a space before it whose words do not fit one line (Chinese and Japanese have no
// blanks to break at).
TEST_F(SdlRender, AWrappedTextsBoxIsTheOneDrawn) {
    start();
    struct Case {
        const char* text;
        double wrap, size;
        bool cjk;
    };
    const Case cases[] = {
        {" 一卷医用绷带。这次事故我伤得不重，暂时应该用不上 ", 547, 27.7, true},
        {" 医療用の包帯だ。事故でそれほど怪我はしていないし、今は使わないだろう ", 547, 29.2, true},
        {" 何の効果もない。 ", 547, 29.2, true},
        {" Медицинский бинт. Я не сильно пострадал при крушении, пока он мне, наверное, не понадобится ", 547,
         31.2, false},
        {" Un bandage médical. Je ne suis pas trop blessé ", 200, 20, false},
    };
    for (const auto& c : cases) {
        if (c.cjk && !sdl::cjkFontAvailable()) continue;
        SCOPED_TRACE(c.text);
        auto text = newText(nullptr, {c.text, 0, 0, c.wrap, "", c.size, Align::Center});
        text->anchorX = 0;
        text->anchorY = 0;
        text->x = 20;
        text->y = 20;
        canvas_->drawStage();
        const double line = c.size * 1.1;  // a line's ink lies within about an em of its box
        EXPECT_GT(litPixels({20, 20, 20 + c.wrap, 20 + line}), 20) << "the first line is blank";
        EXPECT_GT(litPixels({20, 20 + text->height - line, 20 + c.wrap, 20 + text->height}), 20)
            << "the last line is blank";
        EXPECT_EQ(litPixels({0, 20 + text->height + 1, 800, 500}), 0) << "ink below the box";
        text->removeSelf();
    }
}

// A text kept within a room is drawn smaller around its anchor until it fits, margins included, and a
// later text that fits gets back the size it was asked for.
TEST_F(SdlRender, ATextKeptWithinARoomShrinksAroundItsAnchor) {
    start();
    const Bounds room{100, 0, 300, 500};
    struct Case {
        double anchorX, x, wrap;
    };
    const Case cases[] = {{0.5, 200, 0}, {0, 110, 0}, {1, 290, 0}, {0.5, 200, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchorX) + (c.wrap > 0 ? " wrapped" : ""));
        auto text = newText(nullptr, {"A description too wide", 0, 0, c.wrap, "", 24, Align::Center});
        text->anchorX = c.anchorX;
        text->x = c.x;
        text->y = 250;
        text->keepWithin(room);
        const Bounds b = text->contentBounds();
        EXPECT_GE(b.xMin, room.xMin + (c.anchorX > 0 ? kFitMarginX * 24 : 0) - 1e-6);
        EXPECT_LE(b.xMax, room.xMax - (c.anchorX < 1 ? kFitMarginX * 24 : 0) + 1e-6);
        if (c.wrap > 0) {
            EXPECT_LT(text->options().width, c.wrap);  // wrapped narrower, in more lines
        } else {
            EXPECT_LT(text->options().fontSize, 24);
        }
        EXPECT_DOUBLE_EQ(text->x, c.x);
        EXPECT_NEAR(b.xMin + c.anchorX * b.width(), c.x, 1e-6);  // the anchor holds
        text->setText("Short");
        EXPECT_DOUBLE_EQ(text->options().fontSize, 24);
        text->setText("Another one, too wide");
        EXPECT_LE(text->contentBounds().xMax, room.xMax + 1e-6);
        text->removeSelf();
    }
}

TEST_F(SdlRender, FontsAreFoundByNameInTheAssetFolder) {
    const fs::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!fs::exists(mono)) GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    fs::copy_file(mono, assets_ / "Typewriter.ttf");
    start();
    auto width = [](const std::string& font) { return sdl::textSize({"iiii", 0, 0, 0, font, 20, Align::Left}).width; };
    const double fallback = width("");
    EXPECT_GT(width("Typewriter"), fallback * 1.5);  // a monospaced "i" is as wide as any letter
    EXPECT_DOUBLE_EQ(width("Typewriter.ttf"), width("Typewriter"));
    EXPECT_DOUBLE_EQ(width("NoSuchFont"), fallback);
}

TEST_F(SdlRender, TextIsColouredAndAligned) {
    start();
    for (Align align : {Align::Left, Align::Center, Align::Right}) {
        auto text = newText(nullptr, {"Ab", 0, 0, 300, "", 30, align});
        text->anchorX = 0;
        text->anchorY = 0;
        text->x = 100;
        text->y = 100;
        text->fill = {1, 0, 0, 1};
        canvas_->drawStage();
        // Find where the ink starts and ends.
        int first = -1, last = -1;
        for (int x = 0; x < kW; ++x) {
            for (int y = 100 * 1.6; y < 140 * 1.6; ++y) {
                const Rgba c = canvas_->pixel(x, y);
                if (c.r > 128) {
                    EXPECT_LT(c.g, 60);
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        }
        const double left = first / kScale, right = last / kScale;
        ASSERT_GE(first, 0);
        const double expected = align == Align::Left ? left - 100 : align == Align::Right ? right - 400
                                                                                            : (left + right) / 2 - 250;
        EXPECT_NEAR(expected, 0, 5) << "align " << static_cast<int>(align);
        text->removeSelf();
    }
}

TEST_F(SdlRender, OpenAlertDimsTheStageAndDrawsItsPanelAndButtons) {
    start();
    newRect(nullptr, 400, 250, 800, 500)->fill = {1, 1, 1, 1};
    alerts().show("Quit?", "Your progress is saved.", {"Yes", "No"}, {});
    canvas_->drawStage();
    const auto layout = sdl::layoutAlert(*alerts().top(), 800, 500);
    EXPECT_TRUE(near(at(10, 10), {115, 115, 115, 255}, 20)) << str(at(10, 10));
    EXPECT_TRUE(near(at(layout.panel.xMin + 4, layout.panel.yMin + 4), {240, 240, 240, 255}, 10));
    ASSERT_EQ(layout.buttons.size(), 2u);
    for (const Bounds& b : layout.buttons) {
        EXPECT_TRUE(near(at(b.xMin + 3, b.yMin + 3), {51, 107, 204, 255}, 10)) << str(at(b.xMin + 3, b.yMin + 3));
    }
    EXPECT_LT(layout.buttons[0].xMax, layout.buttons[1].xMin);
    // The title is drawn in dark ink on the panel.
    int ink = 0;
    for (double x = layout.title.xMin; x < layout.title.xMax; x += 0.5) {
        const Rgba c = at(x, (layout.title.yMin + layout.title.yMax) / 2);
        if (c.r < 100) ++ink;
    }
    EXPECT_GT(ink, 5);
}

TEST_F(SdlRender, PlaceholderArtDrawsALabelledFrameOfTheBox) {
    start(true);
    auto missing = newImageRect(nullptr, "rooms/missing_room.png", 200, 100);
    ASSERT_TRUE(missing);
    ASSERT_TRUE(missing->placeholder);
    missing->x = 400;
    missing->y = 250;
    // Black and white texts on it, as on the difficulty page's frames.
    TextOptions normal;
    normal.text = "Normal";
    normal.fontSize = 20;
    normal.x = 360;
    normal.y = 260;
    newText(nullptr, normal)->fill = {0, 0, 0, 1};
    normal.x = 440;
    newText(nullptr, normal)->fill = {1, 1, 1, 1};
    canvas_->drawStage();
    // The frame's edges are lit, the box is filled mid grey, the label sits at the top left.
    EXPECT_GT(at(300.2, 250).r, 200);
    EXPECT_GT(at(450, 200.2).r, 200);
    const Rgba fill = at(400, 235);
    EXPECT_TRUE(near(fill, {128, 128, 128, 255}, 6)) << str(fill);
    EXPECT_GT(litPixels({302, 202, 400, 215}), 10);
    // Both texts stand out from the grey: dark ink under one, light ink under the other.
    int darkInk = 0, lightInk = 0;
    for (double x = 330; x < 470; x += 0.5) {
        for (double y = 252; y < 268; y += 0.5) {
            const Rgba c = at(x, y);
            darkInk += x < 400 && c.r < fill.r - 60;
            lightInk += x > 400 && c.r > fill.r + 60;
        }
    }
    EXPECT_GT(darkInk, 20);
    EXPECT_GT(lightInk, 20);
    EXPECT_LT(at(100, 100).r, 5);  // no frame: black
}

// A frame over another lets what lies under it show, as the real art's clear parts do (the items under
// the bar's shell); the ground stays mid grey, so texts on it stay readable.
TEST_F(SdlRender, PlaceholderFramesOnAFrameLetWhatLiesUnderThemShow) {
    start(true);
    auto room = newImageRect(nullptr, "room.png", 800, 500);  // the screen's background
    room->x = 400;
    room->y = 250;
    auto item = newImageRect(nullptr, "stick_item.png", 60, 60);
    item->x = 500;
    item->y = 250;
    TextOptions name;
    name.text = "Lantern";
    name.fontSize = 24;
    name.x = 300;
    name.y = 250;
    newText(nullptr, name)->fill = {1, 1, 1, 1};
    auto shell = newImageRect(nullptr, "shell.png", 600, 200);
    shell->x = 400;
    shell->y = 250;
    canvas_->drawStage();
    const Rgba ground = at(150, 300);  // under the shell, nothing but the background
    EXPECT_TRUE(near(ground, {128, 128, 128, 255}, 6)) << str(ground);
    EXPECT_TRUE(near(at(50, 450), {128, 128, 128, 255}, 6)) << str(at(50, 450));
    EXPECT_GT(at(470.3, 250).r, ground.r + 20) << "the item's edge shows through the shell";
    int ink = 0;
    for (double x = 250; x < 350; x += 0.5) {
        for (double y = 240; y < 260; y += 0.5) ink += at(x, y).r > ground.r + 40;
    }
    EXPECT_GT(ink, 20) << "the text under the shell shows";
}

// The fill and the edge of a frame, as pixels, over nothing, over a frame fully shown, over one still
// fading in, and for a frame turned. Greys are worked out from the look: the fill is mid grey (128),
// opaque where no frame lies yet and 20 % over frames fully shown; over a frame half shown it is 60 %
// (it tints as much as that frame covers and is opaque over the rest); a frame's edge is light grey
// (230) at 90 %; all of it times the frame's own alpha.
struct FrameAt {
    double x0, y0, x1, y1, alpha, rotation;  // its content box (turned about its centre)
};
struct GreyAt {
    double x, y;
    int grey;
    const char* what;
};
struct FramesCase {
    const char* what;
    FrameAt frames[3];  // drawn in this order: the last is the frame looked at
    int count;
    GreyAt greys[4];
};
// clang-format off
const FramesCase kFramesCases[] = {
    {"over nothing", {{200, 150, 600, 350, 1, 0}}, 1,
     {{400, 250, 128, "fill"}, {200.2, 250, 220, "edge"}, {100, 100, 0, "beside it"}}},
    {"over a frame fully shown", {{300, 200, 500, 300, 1, 0}, {200, 150, 600, 350, 1, 0}}, 2,
     {{400, 250, 128, "fill over it"}, {300.2, 250, 202, "its edge through the fill"},
      {250, 250, 128, "fill beside it"}, {200.2, 250, 220, "edge"}}},
    {"over a frame half shown", {{300, 200, 500, 300, 0.5, 0}, {200, 150, 600, 350, 1, 0}}, 2,
     {{400, 250, 102, "fill over it"}, {300.2, 250, 132, "its edge through the fill"},
      {250, 250, 128, "fill beside it"}, {200.2, 250, 220, "edge"}}},
    {"half shown, over a frame fully shown", {{300, 200, 500, 300, 1, 0}, {200, 150, 600, 350, 0.5, 0}}, 2,
     {{400, 250, 128, "fill over it"}, {300.2, 250, 211, "its edge through the fill"},
      {250, 250, 64, "fill beside it"}, {200.2, 250, 139, "edge"}}},
    {"over a faint frame on one fully shown",
     {{300, 200, 500, 300, 1, 0}, {250, 175, 550, 325, 0.2, 0}, {200, 150, 600, 350, 1, 0}}, 3,
     {{300.2, 250, 199, "the first one's edge through both"}, {260, 250, 112, "fill over the faint one alone"},
      {225, 250, 128, "fill beside them"}, {200.2, 250, 220, "edge"}}},
    {"its edge over a frame fully shown", {{300, 200, 500, 300, 1, 0}, {400, 150, 600, 350, 1, 0}}, 2,
     {{400.2, 250, 220, "edge over it"}, {450, 250, 128, "fill over it"}, {300.2, 250, 220, "the frame's edge beside"}}},
    {"its edge over a frame half shown", {{300, 200, 500, 300, 0.5, 0}, {400, 150, 600, 350, 1, 0}}, 2,
     {{400.2, 250, 217, "edge over it"}, {450, 250, 102, "fill over it"}, {350, 250, 64, "the frame beside"}}},
    {"turned, partly over nothing", {{300, 200, 500, 300, 1, 0}, {450, 270, 550, 330, 1, 30}}, 2,
     {{520, 310, 128, "fill over nothing"}, {480, 290, 128, "fill over the frame"}}},
    {"turned, over a frame fully shown",
     {{200, 150, 600, 350, 1, 0}, {380, 230, 420, 270, 1, 0}, {340, 210, 460, 290, 1, 30}}, 3,
     {{380.2, 250, 202, "the small frame's edge through the fill"}, {400, 250, 128, "fill"}}},
};
// clang-format on

TEST_F(SdlRender, PlaceholderFramesFillAndEdgeOverWhatLiesUnder) {
    for (const FramesCase& c : kFramesCases) {
        SCOPED_TRACE(c.what);
        start(true);
        for (int i = 0; i < c.count; ++i) {
            const FrameAt& f = c.frames[i];
            auto frame =
                newImageRect(nullptr, "frame" + std::to_string(i) + ".png", f.x1 - f.x0, f.y1 - f.y0);
            frame->x = (f.x0 + f.x1) / 2;
            frame->y = (f.y0 + f.y1) / 2;
            frame->alpha = f.alpha;
            frame->rotation = f.rotation;
        }
        canvas_->drawStage();
        for (const GreyAt& g : c.greys) {
            if (!g.what) continue;
            EXPECT_NEAR(at(g.x, g.y).r, g.grey, 3) << g.what << " at " << g.x << ", " << g.y;
        }
        harness_.reset();
    }
}

// Layers of frames at different alphas, each grey worked out by hand from the look: over black, a
// spot no frame lies on yet takes the mid grey (128) at the frame's alpha a and is then covered by a
// share a; a spot covered by a share s takes the grey at a·(1 − 0.8·s) and is then covered by
// s + a·(1 − s); an edge is light grey (230) at 0.9·a over whatever lies there. A frame's alpha is its
// own times its groups'. Each case names the arithmetic of its greys.
struct Layer {
    double x0, y0, x1, y1, alpha;
    double groups[2];  // the alphas of the groups it lies in, outermost first (0: no group)
};
struct LayeredCase {
    const char* what;
    std::vector<Layer> layers;  // drawn in this order
    std::vector<GreyAt> greys;
};

const std::vector<LayeredCase>& layeredCases() {
    static const std::vector<LayeredCase> cases = {
        {"translucent over translucent, then opaque, then opaque again",
         {{100, 100, 700, 400, 0.5, {}}, {150, 150, 650, 350, 0.5, {}}, {200, 200, 600, 300, 1, {}},
          {190, 225, 610, 275, 1, {}}},
         {{120, 250, 64, "the first alone: 128·0.5; share 0.5"},
          {100.2, 250, 139, "the first's edge: 230·0.45 + 64·0.55"},
          {170, 250, 83, "the second over it: at 0.5·0.6 = 0.3, 128·0.3 + 64·0.7; share 0.75"},
          {150.2, 250, 149, "the second's edge over the first: 230·0.45 + 83.2·0.55"},
          {400, 210, 101, "the opaque third over both: at 1 − 0.6 = 0.4, 128·0.4 + 83.2·0.6; share 1"},
          {200.2, 210, 217, "the third's edge: 230·0.9 + 101.1·0.1"},
          {400, 250, 106, "the fourth over the third: at 0.2, 128·0.2 + 101.1·0.8"},
          {195, 250, 101, "the fourth beside the third, over the two translucent ones: at 0.4"},
          {200.2, 250, 199, "the third's edge through the fourth: 128·0.2 + 217.1·0.8"}}},
        {"a frame partly covered by another, then frames over its covered part and its rest",
         {{100, 150, 500, 350, 0.6, {}}, {300, 100, 700, 400, 0.5, {}}, {150, 200, 650, 300, 1, {}},
          {120, 160, 680, 190, 0.3, {}}},
         {{120, 250, 77, "the first alone: 128·0.6; share 0.6"},
          {200, 320, 77, "the first's rest that the second leaves bare"},
          {400, 320, 90, "the second over the first: at 0.5·0.52 = 0.26, 128·0.26 + 76.8·0.74; share 0.8"},
          {600, 320, 64, "the second beside the first: 128·0.5; share 0.5"},
          {400, 120, 64, "the second above the first"},
          {200, 250, 103, "the third over the first's rest: at 0.52, 128·0.52 + 76.8·0.48"},
          {400, 250, 104, "the third over both: at 0.36, 128·0.36 + 90.1·0.64"},
          {600, 250, 102, "the third over the second alone: at 0.6, 128·0.6 + 64·0.4"},
          {200, 170, 85, "the faint fourth over the first's rest: at 0.3·0.52, 128·0.156 + 76.8·0.844"},
          {400, 170, 94, "the faint fourth over both: at 0.3·0.36, 128·0.108 + 90.1·0.892"},
          {600, 170, 76, "the faint fourth over the second alone: at 0.3·0.6, 128·0.18 + 64·0.82"}}},
        {"frames faded by their groups",
         {{100, 100, 700, 400, 1, {0.5, 0}}, {150, 150, 650, 350, 1, {0.5, 0.5}}, {200, 200, 600, 300, 1, {}}},
         {{120, 250, 64, "the first at its group's 0.5: 128·0.5; share 0.5"},
          {170, 250, 74, "the second at 0.25 over it: at 0.25·0.6 = 0.15, 128·0.15 + 64·0.85; share 0.625"},
          {400, 250, 101, "the third over both: at 1 − 0.5 = 0.5, 128·0.5 + 73.6·0.5"}}},
    };
    return cases;
}

TEST_F(SdlRender, PlaceholderFramesInLayersTintAsMuchAsTheLayersUnderThemCover) {
    for (const LayeredCase& c : layeredCases()) {
        SCOPED_TRACE(c.what);
        start(true);
        int n = 0;
        for (const Layer& l : c.layers) {
            GroupRef parent;
            for (const double groupAlpha : l.groups) {
                if (groupAlpha <= 0) break;
                parent = newGroup(parent);
                parent->alpha = groupAlpha;
            }
            auto frame = newImageRect(parent, "frame" + std::to_string(n++) + ".png", l.x1 - l.x0, l.y1 - l.y0);
            frame->x = (l.x0 + l.x1) / 2;
            frame->y = (l.y0 + l.y1) / 2;
            frame->alpha = l.alpha;
        }
        canvas_->drawStage();
        for (const GreyAt& g : c.greys) {
            const Rgba p = at(g.x, g.y);
            EXPECT_NEAR(p.r, g.grey, 2) << g.what << " at " << g.x << ", " << g.y;
            EXPECT_TRUE(p.r == p.g && p.g == p.b) << g.what << ": not grey, " << str(p);
        }
        harness_.reset();
    }
}

// A label stays on one line in its frame: smaller, then cut at the front, so that frames whose file
// names differ only at the end still read differently.
TEST_F(SdlRender, PlaceholderLabelsKeepOneLineAndTheEndOfTheName) {
    start(true);
    const double size = 50, left[2] = {100, 300}, top = 200;
    for (int i = 0; i < 2; ++i) {
        auto cell = newImageRect(nullptr, "scene21PressCell" + std::to_string(i + 1) + ".png", size, size);
        cell->x = left[i] + size / 2;
        cell->y = top + size / 2;
    }
    canvas_->drawStage();
    auto inked = [&](double x, double y) { return at(x, y).r > 170; };
    int differing = 0, below = 0;
    for (double dx = 2; dx < size - 2; dx += 1 / kScale) {
        for (double dy = 1.5; dy < size - 1.5; dy += 1 / kScale) {
            const bool first = dy < 12;  // the label's line
            if (first) differing += inked(left[0] + dx, top + dy) != inked(left[1] + dx, top + dy);
            if (!first) below += inked(left[0] + dx, top + dy) + inked(left[1] + dx, top + dy);
        }
    }
    EXPECT_GT(differing, 5) << "the labels read the same";
    EXPECT_EQ(below, 0) << "a label went on to a second line";
}

// In placeholder art every object a tap can reach is outlined, in every layer, invisible ones too, with
// the handler's name above the layer's pictures; what a later layer draws covers the outline, the name
// goes where nothing covers it, and the outlines take no taps.
TEST_F(SdlRender, PlaceholderArtOutlinesWhatATapCanReachWithTheirNames) {
    for (const bool placeholders : {true, false}) {
        SCOPED_TRACE(placeholders ? "placeholder art" : "real art");
        start(placeholders);
        auto locations = newGroup();
        auto exit = newRect(locations, 200, 250, 200, 120);
        exit->alpha = 0;
        exit->isHitTestable = true;
        exit->onTap([](const TapEvent&) { return true; }, "scene5to6");
        auto picture = newRect(locations, 200, 250, 300, 300);  // drawn after the hot spot, over it
        picture->fill = {0, 0, 1, 1};
        auto hidden = newGroup(locations);
        hidden->isVisible = false;
        newRect(hidden, 600, 250, 100, 100)->onTap([](const TapEvent&) { return true; }, "notShown");
        auto hud = newGroup();
        auto button = newRect(hud, 290, 250, 20, 200);  // over the exit's right edge
        button->fill = {0, 1, 0, 1};
        auto bar = newRect(hud, 150, 290, 100, 20);  // over the exit's bottom left, where its name would go
        bar->fill = {0, 1, 0, 1};
        auto lid = newPolygon(locations, 600, 400, {{-50, -40}, {50, -40}, {0, 40}});  // outlined along its edges
        lid->alpha = 0.05;
        lid->onTouch([](const TouchEvent&) { return true; });
        auto home = newRect(hud, 600, 100, 100, 60);  // a button of the HUD: outlined too
        home->fill = {0, 0, 0, 0};
        home->onTap([](const TapEvent&) { return true; }, "homeButtonClick");
        canvas_->drawStage();
        const Rgba edge = at(100.5, 250), right = at(299.5, 250), hiddenEdge = at(550.5, 250);
        auto yellow = [](Rgba c) { return c.r > 200 && c.g > 150 && c.b < 80; };
        int named = 0, underBar = 0;  // the name's ink in the exit's box, and under the bar
        for (double x = 102; x < 298; x += 0.5) {
            for (double y = 192; y < 308; y += 0.5) {
                const bool covered = x >= 100 && x < 200 && y >= 280 && y < 300;
                (covered ? underBar : named) += yellow(at(x, y));
            }
        }
        if (placeholders) {
            EXPECT_TRUE(yellow(edge)) << str(edge);
            EXPECT_TRUE(yellow(at(550.5, 100))) << str(at(550.5, 100));
            EXPECT_TRUE(yellow(at(600, 360.3))) << str(at(600, 360.3));  // the lid's top edge
            EXPECT_FALSE(yellow(at(550.5, 438))) << str(at(550.5, 438));  // its box's corner: no edge there
            EXPECT_GT(named, 10);
        } else {
            EXPECT_TRUE(near(edge, {0, 0, 255, 255}, 2)) << str(edge);
            EXPECT_LT(at(550.5, 100).r, 5);
            EXPECT_EQ(named, 0);
        }
        EXPECT_EQ(underBar, 0);
        EXPECT_TRUE(near(at(150, 290), {0, 255, 0, 255}, 2)) << str(at(150, 290));
        EXPECT_TRUE(near(right, {0, 255, 0, 255}, 2)) << str(right);  // the HUD stays on top
        EXPECT_LT(hiddenEdge.r, 5);  // a hot spot in a hidden group takes nothing: no outline
        // The outline takes no taps: a tap on the edge reaches the picture's hot spot beneath.
        EXPECT_EQ(stage().hitList({100.5, 250}).front(), exit);
        harness_.reset();
    }
}

TEST_F(SdlRender, ARewrittenPictureIsDrawnAnew) {
    start();
    auto img = newImageRect(nullptr, "white.png", 40, 40);
    img->x = 100;
    img->y = 100;
    canvas_->drawStage();
    EXPECT_TRUE(near(at(100, 100), kWhite));
    const auto path = assets_ / "white.png";
    sdltest::writePng(path.string(), 10, 10, [](int, int) { return kBlue; });
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    canvas_->drawStage();
    EXPECT_TRUE(near(at(100, 100), kBlue)) << str(at(100, 100));
}

// Any finite place or size is drawn as far as it shows, and nothing far off reaches SDL's rasterisers
// (a photo stored at x = 1e308 used to crash the painter).
TEST_F(SdlRender, FarAndHugeObjectsDrawOnlyWhatShows) {
    start();
    auto huge = newImageRect(nullptr, "solid.png", 20, 20);  // green, covers the screen many times over
    huge->x = 400;
    huge->y = 250;
    huge->xScale = huge->yScale = 1e7;
    auto far = newImageRect(nullptr, "white.png", 20, 20);
    far->x = 1e308;
    auto farRect = newRect(nullptr, -1e300, 250, 100, 1e300);
    farRect->fill = {1, 0, 0, 1};
    auto hugeText = newText(nullptr, {"big", 400, 250, 0, "", 20, Align::Left});  // no texture that size
    hugeText->xScale = hugeText->yScale = 1e9;
    const std::pair<const char*, double> turns[] = {{"level", 0}, {"turned", 30}};
    for (const auto& [what, angle] : turns) {
        huge->rotation = angle;
        canvas_->drawStage();
        for (const Point p : {Point{5, 5}, Point{400, 250}, Point{795, 495}}) {
            EXPECT_TRUE(near(at(p.x, p.y), kGreen)) << what << " " << str(at(p.x, p.y));
        }
    }
    // A huge shape reaching off the screen on one side: only its visible part is filled.
    huge->removeSelf();
    auto edge = newRect(nullptr, 0, 0, 1e9, 1e9);  // centred on the top-left corner
    edge->fill = {0, 0, 1, 1};
    edge->rotation = 45;
    canvas_->drawStage();
    EXPECT_TRUE(near(at(100, 100), kBlue)) << str(at(100, 100));
    EXPECT_TRUE(near(at(795, 495), kBlue));
}

// A text too long for any picture the renderer takes (20,000 lines, kept within no room) is drawn cut
// at its end to the largest picture it takes, from the top of its box: its first lines show, and
// nothing is drawn where its lines past that picture would be.
TEST_F(SdlRender, ATextTooLongForAnyPictureIsDrawnCutToTheLargestPicture) {
    start();
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "line\n";
    auto text = newText(nullptr, {lines, 0, 0, 0, "", 20, Align::Left});
    text->anchorX = 0;
    text->anchorY = 0;
    text->x = 20;
    text->y = 20;
    ASSERT_GT(text->height * kScale, 16384);  // taller than any renderer takes
    canvas_->drawStage();
    EXPECT_GT(litPixels({20, 20, 100, 480}), 100) << "the first lines";
    text->y = -16384 / kScale;  // the part from 16,384 pixels down
    canvas_->drawStage();
    EXPECT_EQ(litPixels({0, 0, 800, 500}), 0) << "lines past the largest picture";
}

TEST_F(SdlRender, CaptureWritesTheGroupsOnScreenPartAsJpeg) {
    start();
    newRect(nullptr, 400, 250, 800, 500)->fill = {0, 0, 1, 1};  // not part of the capture
    auto layer = newGroup();
    newRect(layer, 100, 100, 100, 50)->fill = {1, 0, 0, 1};
    newRect(layer, 780, 100, 100, 50)->fill = {0, 1, 0, 1};  // half off screen: cut at the edge
    ASSERT_TRUE(captureToFile(layer, "photo.jpg", Dir::Temporary, 90));
    auto path = files().path(Dir::Temporary, "photo.jpg");
    ASSERT_TRUE(path);
    auto photo = sdl::readPicture(path->string());
    ASSERT_TRUE(photo);
    EXPECT_NEAR(photo->width, (800 - 50) * kScale, 2);
    EXPECT_NEAR(photo->height, 50 * kScale, 2);
    EXPECT_TRUE(near(photo->at(10, 40), kRed)) << str(photo->at(10, 40));
    EXPECT_TRUE(near(photo->at(photo->width - 10, 40), kGreen));
    EXPECT_TRUE(near(photo->at(photo->width / 2, 40), kBlack));
    EXPECT_FALSE(captureToFile(layer, "../escape.jpg", Dir::Temporary, 90));
    EXPECT_FALSE(fs::exists(assets_ / "escape.jpg"));
}

}  // namespace
