// The display tree: geometry, insertion order, removal, pictures (present, missing, placeholder),
// sprites on the virtual clock, and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core_fixture.hpp"
#include "engine/headless/harness.hpp"
#include "support/files.hpp"

using namespace engine;

namespace {
class DisplayTest : public CoreTest {};

// The tolerance absorbs rounding from the sine and cosine of a rotation; `what` names the point
// that failed.
void expectPoint(Point got, Point want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}
}  // namespace

TEST_F(DisplayTest, GeometryOfLeavesGroupsAndContainers) {
    auto g = newGroup();
    g->x = 100;
    g->y = 50;
    g->rotation = 90;  // clockwise with y down: local +x points down the screen
    auto r = newRect(g, 10, 0, 40, 20);
    r->anchorX = 0;
    r->anchorY = 0;
    r->xScale = 2;
    // Local box [0, 40] x [0, 20], scaled to [0, 80] x [0, 20] about the anchor at (10, 0) in g,
    // then g turns it: g's (10, 0) is content (100, 60).
    expectPoint(r->localToContent({0, 0}), {100, 60}, "anchor");
    // Local x 40 doubles to 80 and lies at 90 in g; the quarter turn makes that 90 downwards, so y
    // is 50 + 90 = 140.
    expectPoint(r->localToContent({40, 0}), {100, 140}, "far end");
    // (10, 20) in g turns to (-20, 10), and g's place at (100, 50) makes it (80, 60).
    expectPoint(r->localToContent({0, 20}), {80, 60}, "lower edge");
    expectPoint(r->contentToLocal({100, 140}), {40, 0}, "round trip");
    // The quarter turn swaps the sides: the scaled 80 x 20 box covers 20 across and 80 down.
    const Bounds b = r->contentBounds();
    EXPECT_NEAR(b.xMin, 80, 1e-9);
    EXPECT_NEAR(b.xMax, 100, 1e-9);
    EXPECT_NEAR(b.yMin, 60, 1e-9);
    EXPECT_NEAR(b.yMax, 140, 1e-9);
    EXPECT_TRUE(r->hits({90, 100}));
    EXPECT_FALSE(r->hits({110, 100}));

    // A group's box is its children's; a container's is its clip box, anchored like a leaf.
    auto h = newGroup();
    // Rects are centred on their position: these cover x -5 to 5 and 95 to 105, and the second
    // reaches down to y 25.
    newRect(h, 0, 0, 10, 10);
    newRect(h, 100, 20, 10, 10);
    const Bounds hb = h->localBox();
    EXPECT_EQ(hb.xMin, -5);
    EXPECT_EQ(hb.xMax, 105);
    EXPECT_EQ(hb.yMax, 25);
    // Centred on (300, 300), the clip box spans x 250 to 350 and y 270 to 330. The 500 x 500 child
    // inside does not widen it.
    auto c = newContainer(nullptr, 100, 60);
    c->x = 300;
    c->y = 300;
    newRect(c, 0, 0, 500, 500);
    const Bounds cb = c->contentBounds();
    EXPECT_EQ(cb.xMin, 250);
    EXPECT_EQ(cb.yMax, 330);
    EXPECT_TRUE(c->clips({340, 320}));
    EXPECT_FALSE(c->clips({360, 320}));
}

TEST_F(DisplayTest, InsertMovesAndReinsertGoesOnTop) {
    auto a = newGroup();
    auto b = newGroup();
    auto r1 = newRect(a, 0, 0, 1, 1);
    auto r2 = newRect(a, 0, 0, 1, 1);
    auto r3 = newRect(a, 0, 0, 1, 1);
    // Inserting a child its group already has moves it to the end, which is the top, and does not
    // list it twice.
    a->insert(r1);
    EXPECT_EQ(a->children(), (std::vector<ObjectRef>{r2, r3, r1}));
    r1->toBack();
    r3->toFront();
    EXPECT_EQ(a->children(), (std::vector<ObjectRef>{r1, r2, r3}));
    // An object has one parent, so entering b takes it out of a.
    b->insert(r2);
    EXPECT_EQ(r2->parent(), b.get());
    EXPECT_EQ(a->indexOf(r2.get()), -1);
    a->insert(0, r2);
    EXPECT_EQ(a->indexOf(r2.get()), 0);
    // A group inside itself or inside its own descendant would make the tree a loop, which a walk
    // up or down would never leave. The refused calls leave both parents as they were.
    a->insert(a);  // into itself: refused
    b->insert(a);
    a->insert(b);  // b is now a's parent: refused
    EXPECT_EQ(a->parent(), b.get());
    EXPECT_EQ(b->parent(), stage().root().get());
}

TEST_F(DisplayTest, RemovedObjectsStayReadableAndLetGoOfEverything) {
    auto g = newGroup();
    auto r = newRect(g, 12, 34, 10, 10);
    // Weak references watch whether the objects are really freed at the end of the test.
    std::weak_ptr<DisplayObject> gone = r;
    std::weak_ptr<DisplayObject> goneGroup = g;
    // Cycles the game makes all the time: listeners and fields that hold the object or its group.
    r->onTap([r](const TapEvent&) { return r->x > 0; }, "scene3Window");
    r->fields.set("self", r);
    r->fields.set("lights_on", true);
    g->fields.set("scene3_window", r);
    g->onTouch([g](const TouchEvent&) { return g != nullptr; });
    // Taken before the removal, so that the test can see the object's scope end with it.
    Scope objectScope = r->scope();

    // Removing the group removes its children too. Position values stay readable, but listeners,
    // fields, parent and scope are let go.
    g->removeSelf();
    EXPECT_TRUE(g->isRemoved());
    EXPECT_TRUE(r->isRemoved());
    EXPECT_EQ(r->x, 12);
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_FALSE(r->hasTapListener());
    EXPECT_FALSE(r->fields.has("self"));
    EXPECT_FALSE(objectScope.alive());
    EXPECT_EQ(stage().root()->indexOf(g.get()), -1);
    g->removeSelf();  // twice: harmless
    // A removed group takes no new children, and a removed object takes no listeners: onTap gives
    // the id 0.
    g->insert(newRect(nullptr, 0, 0, 1, 1));
    EXPECT_EQ(g->numChildren(), 0u);
    EXPECT_EQ(r->onTap([](const TapEvent&) { return true; }), 0u);

    // These are the test's last strong references. Had removal left one listener or field behind,
    // the cycle would keep its object alive and the weak pointer would not expire.
    r.reset();
    g.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(goneGroup.expired());
}

TEST_F(DisplayTest, FieldsStoreObjectsNumbersAndTexts) {
    auto g = newGroup();
    auto r = newRect(g, 0, 0, 1, 1);
    g->fields.set("scene3_window", r);
    g->fields.set("fade_timer", 7.5);
    g->fields.set("uiview_tag", "hint");
    EXPECT_EQ(g->fields.object<Rect>("scene3_window"), r);
    // The lookup checks the type: a stored Rect asked for as a Circle gives null, not a wrong
    // cast.
    EXPECT_EQ(g->fields.object<Circle>("scene3_window"), nullptr);
    EXPECT_EQ(g->fields.number("fade_timer"), 7.5);
    EXPECT_EQ(g->fields.text("uiview_tag"), "hint");
    // A missing name gives the fallback passed in.
    EXPECT_EQ(g->fields.number("missing", -1), -1);
}

TEST_F(DisplayTest, SpriteFramesFollowVirtualTimeAndEndOnTime) {
    auto sheet = std::make_shared<ImageSheet>();
    for (int i = 0; i < 12; ++i) sheet->frames.push_back({i * 10.0, 0, 10, 8});
    // "burn" runs through 10 frames from sheet frame 3 in 1000 ms, 100 ms each, twice. "pick"
    // takes its frames from the list, 300 ms for the three, and 0 passes means without end.
    auto sp = newSprite(nullptr, sheet, {{"burn", 3, 10, {}, 1000, 2}, {"pick", 1, 1, {12, 5, 7}, 300, 0}});
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->width, 10);
    EXPECT_EQ(sp->height, 8);
    std::vector<std::pair<int, double>> events;
    sp->onSprite([&](const SpriteEvent& e) { events.push_back({int(e.phase), now()}); });
    EXPECT_EQ(sp->sheetFrame(), 3);
    sp->play();
    // 250 ms is within the third frame, and counting from sheet frame 3 that is sheet frame 5.
    advance(250);
    EXPECT_EQ(sp->frame(), 3);
    EXPECT_EQ(sp->sheetFrame(), 5);
    advance(1000);  // the second pass
    EXPECT_EQ(sp->frame(), 3);
    // 1250 ms have been played here. The pause holds that, so 750 ms remain and the end comes at
    // 6250 + 750 = 7000.
    sp->pause();
    advance(5000);
    EXPECT_EQ(sp->frame(), 3);
    sp->play();
    advance(749);
    EXPECT_TRUE(sp->isPlaying());
    EXPECT_EQ(sp->frame(), 10);
    advance(1);
    EXPECT_FALSE(sp->isPlaying());
    EXPECT_EQ(sp->frame(), 10);
    using P = SpriteEvent::Phase;
    // Play after a pause reports Began again, while the step from the first pass to the second
    // reports nothing.
    const std::vector<std::pair<int, double>> expected{
        {int(P::Began), 0}, {int(P::Began), 6250}, {int(P::Ended), 7000}};
    EXPECT_EQ(events, expected);

    sp->setSequence("pick");
    sp->play();
    EXPECT_EQ(sp->sheetFrame(), 12);
    advance(100);
    EXPECT_EQ(sp->sheetFrame(), 5);
    // Frames are numbered within the sequence: the third entry of 12, 5, 7 is sheet frame 7. After
    // its 100 ms the list wraps to 12.
    sp->setFrame(3);
    EXPECT_EQ(sp->sheetFrame(), 7);
    advance(100);
    EXPECT_EQ(sp->sheetFrame(), 12);  // loops forever

    // A removed sprite never reports its end.
    sp->setSequence("burn");
    sp->play();
    // Cleared after play(), whose own Began would otherwise be counted.
    events.clear();
    sp->removeSelf();
    advance(5000);
    EXPECT_TRUE(events.empty());
}

TEST_F(DisplayTest, TextIsMeasuredAndReMeasured) {
    auto t = newText(nullptr, {"Hello", 10, 20, 0, "", 20, Align::Left});
    EXPECT_EQ(t->x, 10);
    EXPECT_GT(t->width, 0);
    EXPECT_GT(t->height, 0);
    const double oneWord = t->width;
    t->setText("Hello, hello");
    EXPECT_GT(t->width, oneWord);
    EXPECT_EQ(t->text(), "Hello, hello");
    // With a width given, the text keeps that width and grows in height as it wraps; a width of 0,
    // as above, lets the text set its own.
    auto wrapped = newText(nullptr, {"A rather long line that has to wrap", 0, 0, 60, "", 20, Align::Center});
    EXPECT_EQ(wrapped->width, 60);
    EXPECT_GT(wrapped->height, t->height);
}

// Fitting measures no more than it needs: once for a text that fits at the size asked for, at most
// nine times for one that fits smaller, and past the smallest size by halves of the text, which is then
// cut at its end with "…" to its longest start that fits (letters of half an em on one line here).
TEST_F(DisplayTest, AFittedTextShrinksThenIsCutAtItsEndMeasuredOnlyAsNeeded) {
    int measures = 0;
    const TextMeasure measure = [&](const TextOptions& o) {
        ++measures;
        double characters = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so the three bytes of "…" count as one.
        for (char c : o.text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return Size{0.5 * o.fontSize * characters, o.fontSize};
    };
    // One text to fit, starting from size 10; mostMeasures is an upper bound, not an exact count.
    struct Case {
        const char* what;
        std::string text;
        double maxWidth;
        int mostMeasures;
        double fontSize;  // as fitted
        std::string drawn;
    };
    // At size 10 a letter is 5 wide: 10 letters need 50 and fit in 80, while 20 need 100 and fit
    // at size 8. At size 4 a letter is 2 wide, so 80 holds 39 letters and the "…". Fifteen
    // halvings cover 20000 characters (2^15 = 32768), seven cover 77. In the last case 82 holds 40
    // characters and the "…", but the 40th is a blank and is dropped.
    const Case cases[] = {
        {"fits", "ten letter", 80, 1, 10, "ten letter"},
        {"fits smaller", "twenty letters here.", 80, 9, 8, "twenty letters here."},
        {"past the smallest size", std::string(20000, 'x'), 80, 2 + 15 + 1, 4,
         std::string(39, 'x') + "\u2026"},
        {"no blank before the cut",
         "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m", 82, 2 + 7 + 1, 4,
         "a b c d e f g h i j k l m n o p q r s t\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        measures = 0;
        Size size;
        const TextOptions fitted =
            fitText({c.text, 0, 0, 0, "", 10, Align::Left}, c.maxWidth, 20, measure, size);
        EXPECT_LE(measures, c.mostMeasures);
        // The size found may lie a little under the ideal one. It cannot lie above it, since the
        // width check below would fail: 20 letters at 8.05 are 80.5 wide.
        EXPECT_NEAR(fitted.fontSize, c.fontSize, 0.1);
        EXPECT_EQ(fitted.text, c.drawn);
        EXPECT_LE(size.width, c.maxWidth);
    }
}

TEST_F(DisplayTest, PicturesWithoutABackendCountAsMissing) {
    EXPECT_EQ(newImage(nullptr, "scene5.png"), nullptr);
    EXPECT_EQ(newImageSheet("sheet.png", 10, 10, 4), nullptr);
    // Looks for the file name alone, so the wording of the message is free to change.
    auto mentions = [&](const std::string& name) {
        return std::any_of(console.begin(), console.end(),
                           [&](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("scene5.png"));
    EXPECT_TRUE(mentions("sheet.png"));
    // A failed picture leaves no empty object on the stage.
    EXPECT_EQ(stage().root()->numChildren(), 0u);
}

namespace {
// A small uncompressed 24-bit BMP of the given size.
void writeBmp(const std::filesystem::path& path, int w, int h) {
    // BMP rows are padded to a multiple of 4 bytes: 30 pixels take 90 bytes and are stored as 92,
    // while 40 take 120 and need no padding.
    const int row = (w * 3 + 3) & ~3;
    const int size = 54 + row * h;
    std::vector<unsigned char> d(static_cast<size_t>(size), 0x80);
    // Writes the low bytes first, as the BMP header wants them.
    auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d[static_cast<size_t>(at + i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    // Zeroes the 54 header bytes, so fields not written below stay 0, among them the compression,
    // which means none. The pixels keep 0x80, a mid grey.
    std::fill(d.begin(), d.begin() + 54, 0);
    d[0] = 'B';
    d[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, h, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, row * h, 4);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), size);
}

// Does not build on CoreTest: each test makes its own Harness as a local, which is gone before
// TearDown deletes the folder.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = support::makeTempDir("ondrel2-core-pictures");  // unique across parallel test processes
        writeBmp(assets / "door.bmp", 30, 20);
        writeBmp(assets / "strip.bmp", 40, 20);
        previous = setPrintSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override {
        setPrintSink(previous);
        std::filesystem::remove_all(assets);
    }
    // The writable folders lie inside the asset folder, so TearDown removes them along with it.
    EngineConfig config(bool placeholders) {
        EngineConfig c;
        c.assets = assets;
        c.temporary = assets / "tmp";
        c.documents = assets / "docs";
        c.placeholderArt = placeholders;
        return c;
    }
    std::filesystem::path assets;
    std::vector<std::string> console;
    std::function<void(const std::string&)> previous;
};
}  // namespace

TEST_F(PictureTest, PresentPicturesHaveTheirNaturalSizeAndMissingOnesAreNull) {
    headless::Harness h(config(false));
    auto door = newImage(nullptr, "door.bmp");
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->placeholder);
    EXPECT_EQ(door->naturalSize.width, 30);
    EXPECT_EQ(door->width, 30);
    EXPECT_EQ(door->height, 20);
    // The size asked for stretches the picture; naturalSize still tells the file's own 30 x 20.
    auto boxed = newImageRect(nullptr, "door.bmp", 60, 10);
    EXPECT_EQ(boxed->width, 60);
    EXPECT_EQ(boxed->naturalSize.height, 20);

    // A count of 0 takes as many frames as the picture holds: 40 / 10 across times 20 / 10 down.
    auto sheet = newImageSheet("strip.bmp", 10, 10, 0);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 8u);  // 4 across, 2 down
    // Frames run row by row: index 5 is the second one in the second row.
    EXPECT_EQ(sheet->frames[5].x, 10);
    EXPECT_EQ(sheet->frames[5].y, 10);
    // Frame numbers start at 1, so 6 is frames[5], and 9 is past the eight there are.
    auto frame = newImageFromSheet(nullptr, sheet, 6);
    EXPECT_EQ(frame->width, 10);
    EXPECT_EQ(newImageFromSheet(nullptr, sheet, 9), nullptr);

    // Drops earlier lines, so that the three failures below must each account for output of their
    // own.
    console.clear();
    EXPECT_EQ(newImage(nullptr, "nope.png"), nullptr);
    // A path that climbs out of the asset folder gives null, like a missing file.
    EXPECT_EQ(newImage(nullptr, "../door.bmp"), nullptr);
    EXPECT_EQ(newImageSheet("nope_sheet.png", 10, 10, 3), nullptr);
    EXPECT_GE(console.size(), 3u);
}

TEST_F(PictureTest, PlaceholderArtStandsInForMissingPictures) {
    headless::Harness h(config(true));
    auto missing = newImage(nullptr, "scene5_open.png");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->placeholder);
    // With no file and no size asked for, the placeholder is 100 x 100; newImageRect below gives
    // it the size asked for.
    EXPECT_EQ(missing->width, 100);
    EXPECT_EQ(missing->height, 100);
    auto boxed = newImageRect(nullptr, "scene5_open.png", 40, 30);
    EXPECT_EQ(boxed->width, 40);
    // There is no picture to count frames in, so the sheet takes the 53 asked for, and a sprite on
    // it has the frame size given here.
    auto sheet = newImageSheet("fire_sheet.png", 24, 22, 53);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->placeholder);
    EXPECT_EQ(sheet->frames.size(), 53u);
    auto fire = newSprite(nullptr, sheet, {{"normal", 1, 53, {}, 3000, 0}});
    EXPECT_EQ(fire->width, 24);
    // Placeholder art does not replace a picture that exists.
    auto present = newImage(nullptr, "door.bmp");
    EXPECT_FALSE(present->placeholder);
}
