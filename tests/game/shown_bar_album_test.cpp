// What the inventory bar, the combine panel and the camera album show after each tap, read from the
// pictures and texts on screen rather than from the stored keys: every slot's picture, highlight and
// dimming, the item label, the panel's slots and crosses, and the album's photo, view and lines, also
// when the bar or the album opens on a stored state that is not a new game's.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/sdl/offscreen.hpp"
#include "inventory/camera_screenshot.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

// The pictures the five bar slots show ("" for an empty slot).
std::vector<std::string> slotPictures(InvClass& bar) {
    std::vector<std::string> out;
    for (int k = 1; k <= kSlots; ++k) {
        const auto img = std::dynamic_pointer_cast<engine::Image>(bar.itemImage(k));
        out.push_back(img && !img->isRemoved() ? img->file : "");
    }
    return out;
}
std::vector<std::string> pictures(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.empty() ? "" : i + ".png");
    while (out.size() < kSlots) out.emplace_back("");
    return out;
}
// Per slot: '*' lit (highlight at 0.9), '.' dark (0), '?' anything else.
std::string highlights(InvClass& bar) {
    std::string out;
    for (int k = 1; k <= kSlots; ++k) {
        const auto h = bar.highlight(k);
        const double a = h ? h->alpha : -1;
        out += a == 0.9 ? '*' : a == 0 ? '.' : '?';
    }
    return out;
}
// Per slot: 'D' dimmed (0.4), '.' at rest (0.9), ' ' empty, '?' anything else.
std::string dimming(InvClass& bar) {
    std::string out;
    for (int k = 1; k <= kSlots; ++k) {
        const auto img = bar.itemImage(k);
        if (!img) {
            out += ' ';
            continue;
        }
        out += img->alpha == kDimmedOpacity ? 'D' : img->alpha == kItemOpacity ? '.' : '?';
    }
    return out;
}
// How long a text of any length may take to be set and drawn: a fraction of a second (the sanitizer
// build runs several times slower).
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLongTextSeconds = 2;
#else
constexpr double kLongTextSeconds = 0.5;
#endif

// Seconds the call takes on the wall clock.
template <class Call>
double secondsOf(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool within(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.yMin >= outer.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}

// The item label as the player reads it: "line|small line", "" while it is hidden.
std::string itemLabel() {
    const auto& label = sv::screen().itemLabel;
    if (!label.group || label.group->alpha <= 0) return "";
    return label.line->text() + "|" + label.smallLine->text();
}

class ShownBar : public InventoryTest {
protected:
    void holdItems(const std::vector<std::string>& items, int page = 1) {
        auto& d = data();
        for (size_t i = 0; i < items.size(); ++i) d.set("item" + std::to_string(i + 1), items[i]);
        d.set("numberOfItems", std::to_string(items.size()));
        d.set("itemPosition", std::to_string(page));
    }
    void openBar() {
        tapHandler("inventoryButtonClick");
        harness->advance(300);
        ASSERT_TRUE(bar().getInventoryHidden());
    }
    void turn(const char* arrow) {
        tapHandler(arrow);
        harness->advance(1000);  // the longest slide is 750 ms
    }
    // The slots stand at their offsets of the bar's width, left to right, each highlight on its item;
    // the arrows lie outside the slots, each with its own pictures.
    void expectSlotsInPlace() {
        constexpr double offsets[kSlots] = {-0.38, -0.223, -0.0675, 0.09, 0.246};
        const auto first = bar().itemImage(1);
        if (!first) return;
        for (int k = 1; k <= kSlots; ++k) {
            const auto img = bar().itemImage(k);
            if (!img) continue;
            EXPECT_NEAR(img->x - first->x, (offsets[k - 1] - offsets[0]) * bar().barWidth(), 1e-6) << k;
            const auto item = img->contentBounds(), light = bar().highlight(k)->contentBounds();
            EXPECT_NEAR(light.xMin, item.xMin, 1e-6) << k;
            EXPECT_NEAR(light.yMin, item.yMin, 1e-6) << k;
            EXPECT_NEAR(light.xMax, item.xMax, 1e-6) << k;
            EXPECT_NEAR(light.yMax, item.yMax, 1e-6) << k;
        }
        const double slotsLeft = first->contentBounds().xMin;
        const double slotsRight = slotsLeft + (offsets[4] - offsets[0] + 0.1345) * bar().barWidth();
        if (const auto* right = dynamic_cast<engine::ImageButton*>(bar().rightArrow().get())) {
            EXPECT_EQ(right->options().defaultFile, "inventory_assets/invstack_arrow_right.png");
            EXPECT_EQ(right->options().overFile, "inventory_assets/invstack_arrow_right_over.png");
            EXPECT_GT(right->contentBounds().xMin, slotsRight);
        }
        if (const auto* left = dynamic_cast<engine::ImageButton*>(bar().leftArrow().get())) {
            EXPECT_EQ(left->options().defaultFile, "inventory_assets/invstack_arrow_left.png");
            EXPECT_EQ(left->options().overFile, "inventory_assets/invstack_arrow_left_over.png");
            EXPECT_LT(left->contentBounds().xMax, slotsLeft);
        }
    }
};

// Taps on the first, the last and a middle slot, on both pages of seven items: the tapped slot lights
// and names its own item, a second tap puts it out, a page turn puts every light and the name out.
TEST_F(ShownBar, EachTapLightsItsSlotAndNamesItsItem) {
    const std::vector<std::string> items = {"magnet_item",      "arrows_item",   "bandage_item", "binos_item",
                                            "boltcutters_item", "crossbow_item", "chisel_item"};
    const std::vector<std::string> page1(items.begin(), items.begin() + 5),
        page2(items.begin() + 2, items.end());
    struct Step {
        const char* action;  // "1".."5" a tap on that slot, "right", "left"
        const std::vector<std::string>* view;
        const char* lit;
        const char* label;
    };
    const Step steps[] = {
        {"1", &page1, "*....", "Magnet|"},
        {"5", &page1, "....*", "Bolt Cutters|"},
        {"5", &page1, ".....", ""},
        {"3", &page1, "..*..", "Medical Bandage|"},
        {"right", &page2, ".....", ""},
        {"1", &page2, "*....", "Medical Bandage|"},
        {"4", &page2, "...*.", "|Crossbow without String"},  // 23 bytes: the small line
        {"5", &page2, "....*", "Chisel|"},
        {"2", &page2, ".*...", "Binoculars|"},
        {"left", &page1, ".....", ""},
        {"2", &page1, ".*...", "Arrows|"},
        {"2", &page1, ".....", ""},
    };
    holdItems(items);
    enter();
    openBar();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        const std::string a = s.action;
        if (a == "right" || a == "left") {
            turn(a == "right" ? "rightArrowClick" : "leftArrowClick");
        } else {
            tapSlot(std::stoi(a));
        }
        EXPECT_EQ(slotPictures(bar()), pictures(*s.view));
        EXPECT_EQ(highlights(bar()), s.lit);
        EXPECT_EQ(dimming(bar()), ".....");
        EXPECT_EQ(itemLabel(), s.label);
        expectSlotsInPlace();
    }
}

// In every stored language a selected item's name goes to the item label's small line exactly when it
// is longer than that language's limit in bytes (17 in Chinese and Japanese, 32 in Russian, 20 in the
// others), on both pages of ten items; "Crossbow with Arrows" is 20 bytes in English.
TEST_F(ShownBar, EachLanguageNamesTheSelectedItemOnTheLineItsLengthGives) {
    const std::vector<std::string> items = {"crossbow_item",      "cleaningsol_item", "jerrycan_item",
                                            "crossbow_full_item", "bucketoil_item",   "excavatorkeys_item",
                                            "string_magnet_item", "bandage_item",     "boltcutters_item",
                                            "camp_box_knob_item"};
    struct Limit {
        const char* language;
        size_t bytes;
    };
    const Limit limits[] = {{"english", 20},    {"french", 20},  {"russian", 32},
                            {"german", 20},     {"chinese", 17}, {"spanish", 20},
                            {"portuguese", 20}, {"italian", 20}, {"japanese", 17}};
    bool entered = false;
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.language);
        if (entered) engine::scenes().removeScene(sv::kSceneName);
        entered = true;
        data().set("language", l.language);
        holdItems(items);
        enter();
        openBar();
        for (int n = 0; n < 10; ++n) {
            if (n == 5) turn("rightArrowClick");
            const int slot = n % 5 + 1;
            tapSlot(slot);
            const std::string name = sv::imageNameToItemLabelName(items[static_cast<size_t>(n)] + ".png");
            SCOPED_TRACE(name);
            ASSERT_FALSE(name.empty());
            EXPECT_NE(name, items[static_cast<size_t>(n)] + ".png");  // every one has a display name
            EXPECT_EQ(itemLabel(), name.size() > l.bytes ? "|" + name : name + "|");
            tapSlot(slot);  // off again
            EXPECT_EQ(itemLabel(), "");
        }
    }
    data().set("language", "english");
    EXPECT_EQ(sv::imageNameToItemLabelName("crossbow_full_item.png"), "Crossbow with Arrows");
}

// An item the names table does not know is named by its file name in the item label: however long
// the stored name is, selecting it and drawing the screen takes a fraction of a second, and the label,
// cut at its end with "…", lies inside its frame.
TEST_F(ShownBar, AStoredNameOfAnyLengthIsSelectedAndDrawnQuicklyInsideTheLabel) {
    std::string chinese;
    for (int i = 0; i < 10000; ++i) chinese += "\u5b57";  // 字
    const std::pair<const char*, std::string> texts[] = {{"letters", std::string(20000, 'x')},
                                                         {"chinese", chinese},
                                                         {"line breaks", std::string(20000, '\n')}};
    std::vector<std::string> items;
    for (const auto& t : texts) items.push_back(t.second);
    holdItems(items);
    enter();
    openBar();
    engine::sdl::OffscreenCanvas canvas(engine::engineConfig().pixelWidth,
                                        engine::engineConfig().pixelHeight);
    ASSERT_TRUE(canvas.ok());
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(texts[slot - 1].first);
        const double seconds = secondsOf([&] {
            tapSlot(slot);
            canvas.drawStage();
        });
        EXPECT_LT(seconds, kLongTextSeconds);
        const auto& label = sv::screen().itemLabel;
        const auto line = label.line->text().empty() ? label.smallLine : label.line;
        EXPECT_EQ(line->text(), items[static_cast<size_t>(slot - 1)] + ".png");
        const std::string drawn = line->options().text;
        EXPECT_EQ(drawn.substr(drawn.size() - 3), "\u2026");
        const auto box = line->contentBounds(), frame = label.image->contentBounds();
        EXPECT_TRUE(within(box, frame) && within(box, engine::stage().area()))
            << box.xMin << ", " << box.yMin << " - " << box.xMax << ", " << box.yMax;
    }
}

// The bar opened on a stored count and page: the page rule's view with only the arrows that lead
// somewhere, every slot at rest and dark; then a turn each way shows the neighbouring views.
TEST_F(ShownBar, TheBarOpensOnTheStoredPageAndTurnsFromThere) {
    struct Row {
        int count, page;
        int first;           // first item shown (0: none)
        int afterRight;      // first item shown after a right turn (0: no right arrow)
        int afterRightLeft;  // and after a left turn from there
        bool left;           // a left arrow on opening
    };
    const Row rows[] = {
        {0, 1, 0, 0, 0, false},  {1, 1, 1, 0, 0, false}, {5, 1, 1, 0, 0, false},  {6, 1, 1, 2, 1, false},
        {6, 2, 2, 0, 0, true},   {7, 2, 3, 0, 0, true},  {10, 2, 6, 0, 0, true},  {11, 2, 6, 7, 2, true},
        {12, 1, 1, 6, 1, false}, {12, 3, 8, 0, 0, true}, {15, 2, 6, 11, 6, true}, {16, 3, 11, 12, 7, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.count << " items on page " << r.page);
        if (r.count > 0 || r.page > 0) {
            engine::scenes().removeScene(sv::kSceneName);
            for (int i = 1; i <= 16; ++i) data().set("item" + std::to_string(i), "empty");
        }
        hold(r.count, r.page);
        enter();
        openBar();
        const auto viewFrom = [&](int first) {
            return first == 0 ? pictures({}) : pictures(names(first, std::min(first + 4, r.count)));
        };
        EXPECT_EQ(slotPictures(bar()), viewFrom(r.first));
        EXPECT_EQ(highlights(bar()), ".....");
        EXPECT_EQ(bar().leftArrow() != nullptr, r.left);
        EXPECT_EQ(bar().rightArrow() != nullptr, r.afterRight != 0);
        expectSlotsInPlace();
        if (r.afterRight == 0) continue;
        turn("rightArrowClick");
        EXPECT_EQ(slotPictures(bar()), viewFrom(r.afterRight));
        EXPECT_TRUE(bar().leftArrow());
        expectSlotsInPlace();
        turn("leftArrowClick");
        EXPECT_EQ(slotPictures(bar()), viewFrom(r.afterRightLeft));
        expectSlotsInPlace();
        for (int k = 1; k <= kSlots; ++k) {
            if (const auto img = bar().itemImage(k)) {
                EXPECT_EQ(img->alpha, kItemOpacity) << k;
            }
        }
    }
}

class ShownPanel : public InventoryTest {
protected:
    bool entered_ = false;  // the screen was entered once
    void openPanel() {
        tapHandler("inventoryButtonClick");
        harness->advance(300);
        tap(*combineTarget("open"));
        ASSERT_TRUE(bar().panel().isCombineOpen());
    }
    // The panel's four slots as drawn: the picture each shows, "" when empty, "!" for a picture
    // without its cancel cross or a cross without a picture.
    std::vector<std::string> panelSlots() {
        std::vector<std::string> out;
        for (int j = 1; j <= 4; ++j) {
            const auto img = std::dynamic_pointer_cast<engine::Image>(bar().panel().slotImage(j));
            const auto cross = bar().panel().cancelCross(j);
            const bool hasImg = img && !img->isRemoved(), hasCross = cross && !cross->isRemoved();
            out.push_back(hasImg != hasCross ? "!" : hasImg ? img->file : "");
            if (!hasImg || !hasCross) continue;
            // The picture fills its slot; the cross sits in the slot's top-right corner.
            const auto r = bar().panel().slotRect(j);
            const auto b = img->contentBounds(), x = cross->contentBounds();
            EXPECT_NEAR(b.xMin, r[0], 1e-6) << j;
            EXPECT_NEAR(b.yMin, r[1], 1e-6) << j;
            EXPECT_NEAR(b.xMax, r[2], 1e-6) << j;
            EXPECT_NEAR(b.yMax, r[3], 1e-6) << j;
            EXPECT_NEAR(x.xMax, r[2], 1e-6) << j;
            EXPECT_NEAR(x.yMin, r[1], 1e-6) << j;
            EXPECT_NEAR(x.width(), 0.22 * (r[2] - r[0]), 1e-6) << j;
        }
        return out;
    }
    void step(const std::string& action) {
        const char kind = action[0];
        const int a = action.size() > 1 ? action[1] - '0' : 0;
        const int b = action.size() > 2 ? action[2] - '0' : 0;
        switch (kind) {
            case 't':  // t<k>: a tap on bar slot k
                tapSlot(a);
                break;
            case 'c':  // c<j>: the cancel cross of panel slot j
                ASSERT_TRUE(bar().panel().cancelCross(a));
                tap(bar().panel().cancelCross(a));
                break;
            case 'd':  // d<k><j>: bar slot k dragged onto panel slot j
                dragSlot(a, *combineTarget("slot" + std::to_string(b)));
                break;
            case 'x':  // the backdrop: the panel closes
                tap(*combineTarget("close"));
                break;
            case 'o':  // the combine button opens it again
                tap(*combineTarget("open"));
                break;
            case 'r':
                tapHandler("rightArrowClick");
                harness->advance(1000);
                break;
            case 'l':
                tapHandler("leftArrowClick");
                harness->advance(1000);
                break;
            default:
                FAIL() << action;
        }
    }
};

// Adding, replacing and cancelling in every panel slot (the first and the last included) and closing:
// after each step every bar slot is dimmed exactly while its item is in the panel, and the panel shows
// each item once with its cross; the go icon wakes at two items.
TEST_F(ShownPanel, EveryStepDimsExactlyTheBarItemsInThePanel) {
    struct Step {
        const char* action;
        std::vector<int> panel;  // the bar item in each panel slot, 0 empty
        const char* dims;
        double go;
    };
    const Step steps[] = {
        {"t1", {1, 0, 0, 0}, "D....", 0.3},  {"t5", {1, 5, 0, 0}, "D...D", 0.8},
        {"t3", {1, 5, 3, 0}, "D.D.D", 0.8},  {"t4", {1, 5, 3, 4}, "D.DDD", 0.8},
        {"t2", {1, 5, 3, 4}, "D.DDD", 0.8},  // the panel is full
        {"t1", {1, 5, 3, 4}, "D.DDD", 0.8},  // already in it
        {"c4", {1, 5, 3, 0}, "D.D.D", 0.8},  {"c1", {0, 5, 3, 0}, "..D.D", 0.8},
        {"d21", {2, 5, 3, 0}, ".DD.D", 0.8}, {"d13", {2, 5, 1, 0}, "DD..D", 0.8},  // 3 is given back
        {"d54", {2, 5, 1, 0}, "DD..D", 0.8},                                       // 5 is in it already
        {"c2", {2, 0, 1, 0}, "DD...", 0.8},  {"c3", {2, 0, 0, 0}, ".D...", 0.3},
        {"t4", {2, 4, 0, 0}, ".D.D.", 0.8},  {"t3", {2, 4, 3, 0}, ".DDD.", 0.8},
        {"x", {0, 0, 0, 0}, ".....", 0.3},   {"o", {0, 0, 0, 0}, ".....", 0.3},
        {"t5", {5, 0, 0, 0}, "....D", 0.3},  {"c1", {0, 0, 0, 0}, ".....", 0.3},
        {"t1", {1, 0, 0, 0}, "D....", 0.3},  {"t5", {1, 5, 0, 0}, "D...D", 0.8},
        {"t2", {1, 5, 2, 0}, "DD..D", 0.8},  {"t4", {1, 5, 2, 4}, "DD.DD", 0.8},
        {"x", {0, 0, 0, 0}, ".....", 0.3},  // the first and the last slot were dimmed
    };
    hold(5);
    enter();
    openPanel();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        step(s.action);
        std::vector<std::string> panel;
        for (int k : s.panel) panel.push_back(k == 0 ? "" : name(k) + ".png");
        const bool open = std::string(s.action) != "x";
        EXPECT_EQ(bar().panel().isCombineOpen(), open);
        EXPECT_EQ(panelSlots(), panel);
        EXPECT_EQ(dimming(bar()), s.dims);
        EXPECT_EQ(slotPictures(bar()), pictures(names(1, 5)));
        EXPECT_DOUBLE_EQ(bar().panel().goIcon()->alpha, s.go);
        EXPECT_DOUBLE_EQ(bar().backdrop()->alpha, open ? 0.4 : 0);
        EXPECT_EQ(highlights(bar()), ".....");
    }
}

// With seven items the panel keeps what it holds across page turns: each turn dims the items of the
// new view that are in the panel and no other, and a cancel of an item out of view changes nothing
// shown until it comes back into view at rest.
TEST_F(ShownPanel, PageTurnsDimTheNewViewByThePanel) {
    struct Step {
        const char* action;
        int first;  // first item in view
        const char* dims;
    };
    const Step steps[] = {
        {"t1", 1, "D...."}, {"t3", 1, "D.D.."}, {"r", 3, "D...."},  // items 3..7: 3 is in the panel
        {"t5", 3, "D...D"}, {"l", 1, "D.D.."},                      // item 7 is out of view
        {"c3", 1, "D.D.."},                                         // item 7 went: nothing shown changes
        {"r", 3, "D...."},  {"c2", 3, "....."}, {"l", 1, "D...."}, {"x", 1, "....."},
    };
    hold(7);
    enter();
    openPanel();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        step(s.action);
        EXPECT_EQ(slotPictures(bar()), pictures(names(s.first, s.first + 4)));
        EXPECT_EQ(dimming(bar()), s.dims);
    }
}

// A combination whose result lands in each bar slot, the first and the last included (and on a later
// page): the landing slot is empty until the flight ends; a close while the result still flies shows
// every bar item at rest at once, the landing slot too, and the flight still ends in it.
TEST_F(ShownPanel, ClosingDuringTheFlightShowsEveryBarItemAtRest) {
    for (const int others : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(::testing::Message() << others << " other items");
        for (const bool closeEarly : {false, true}) {
            SCOPED_TRACE(closeEarly ? "closed at 1900 ms" : "left open");
            if (entered_) engine::scenes().removeScene(sv::kSceneName);
            for (int i = 1; i <= 10; ++i) data().set("item" + std::to_string(i), "empty");
            hold(others, 1);
            data().set("item" + std::to_string(others + 1), "hammer_item");
            data().set("item" + std::to_string(others + 2), "chisel_item");
            data().set("numberOfItems", std::to_string(others + 2));
            data().set("itemPosition", std::to_string((others + 2 + 4) / 5));
            enter();
            entered_ = true;
            openPanel();
            // Before: the hammer and the chisel in the last two shown slots.
            const int hammerSlot = others + 2 <= kSlots ? others + 1 : kSlots - 1;
            tapSlot(hammerSlot);
            tapSlot(hammerSlot + 1);
            ASSERT_EQ(bar().panel().getNumItemsInSlot(), 2);
            tap(*combineTarget("go"));
            // After: the others up to four, then the result in its landing slot.
            const int n = others + 1, landing = std::min(n, kSlots);
            std::vector<std::string> view = names(std::max(1, n - 4), n - 1);
            view.emplace_back("hammerchisel_item");
            const std::string atRest(static_cast<size_t>(landing - 1), '.');
            const std::string empty(static_cast<size_t>(kSlots - landing), ' ');
            EXPECT_EQ(slotPictures(bar()), pictures(view));
            EXPECT_EQ(dimming(bar()), atRest + "?" + empty);
            EXPECT_EQ(bar().itemImage(landing)->alpha, 0);
            // The result shows over the panel's result slot until its flight ends.
            const auto flying = [&] {
                std::vector<engine::Bounds> out;
                for (const auto& c : bar().barGroup()->children()) {
                    const auto img = std::dynamic_pointer_cast<engine::Image>(c);
                    if (img && img->file == "hammerchisel_item.png") out.push_back(img->contentBounds());
                }
                return out;
            };
            const auto result = bar().panel().getSlot5();
            ASSERT_EQ(flying().size(), 1u);
            EXPECT_NEAR(flying()[0].xMin, result[0], 1e-6);
            EXPECT_NEAR(flying()[0].yMin, result[1], 1e-6);
            EXPECT_NEAR(flying()[0].xMax, result[2], 1e-6);
            EXPECT_NEAR(flying()[0].yMax, result[3], 1e-6);
            harness->advance(1900);
            if (closeEarly) {
                tap(*combineTarget("close"));
                EXPECT_FALSE(bar().panel().isCombineOpen());
                EXPECT_EQ(dimming(bar()), atRest + "." + empty);
            }
            EXPECT_EQ(flying().size(), 1u);  // still flying
            harness->advance(400);
            EXPECT_TRUE(flying().empty());
            EXPECT_EQ(slotPictures(bar()), pictures(view));
            EXPECT_EQ(dimming(bar()), atRest + "." + empty);
            EXPECT_EQ(bar().panel().isCombineOpen(), !closeEarly);
        }
    }
}

// ---- the album ----------------------------------------------------------------------------------

class ShownAlbum : public support::ScreenTest {
protected:
    ShownAlbum() : ScreenTest("shown-album") { addAsset("sounds/camera_shutter.mp3", "x"); }

    // The screen opened on a saved album: photo files 1..count and the given keys.
    void openWith(int count, const support::StateList& keys) {
        takePhotosOnce(count);
        auto state = support::kStartedGame;
        state.emplace_back("numberOfImages", std::to_string(count));
        state.emplace_back("imagePosition", std::to_string(count));
        for (const auto& kv : keys) state.push_back(kv);
        start(state);
    }
    void start(const support::StateList& state) {
        launch();
        writeNewGame(state);
        enterAlbum();
    }
    // Quits and starts the game again on what it saved.
    void restart() {
        launch();
        enterAlbum();
    }
    void launch() {
        if (harness) {
            leave();
            stopEngine();
        }
        auto c = config();
        c.pixelWidth = 320;
        c.pixelHeight = 200;
        startEngine(c);
    }
    void enterAlbum() {
        sv::registerScene();
        enter();
        harness->advance(2000);
        sv::loadCamera();
    }
    // Photo files 1..count, each of its own colour, taken by the camera in a game of their own.
    void takePhotosOnce(int count) {
        if (count == 0 || fs::exists(documents / camera::photoFile(count))) return;
        start(support::kStartedGame);
        for (int n = 1; n <= count; ++n) {
            const auto& s = sv::screen();
            auto r = engine::newRect(s.locationLayer, 0, 0, s.layout.W, s.layout.H);
            r->anchorX = r->anchorY = 0;
            r->fill = {(n * 53 % 256) / 255.0, (n * 97 % 256) / 255.0, (n * 29 % 256) / 255.0, 1};
            press("takePicture");
            harness->advance(800);
        }
        ASSERT_TRUE(fs::exists(documents / camera::photoFile(count)));
    }
    static camera::CameraScreenshot& album() { return *camera::currentAlbum(); }
    void press(const std::string& handler) {
        const auto found = engine::stage().findByHandler(handler);
        ASSERT_FALSE(found.empty()) << handler;
        const auto b = found.front()->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // The shown texts of the camera overlay.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& c : sv::screen().cameraOverlay->children()) {
            const auto t = std::dynamic_pointer_cast<engine::Text>(c);
            if (t && t->isShown() && !t->text().empty()) out.push_back(t->text());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The photos in the viewport now.
    static std::vector<engine::ObjectRef> photosShown() {
        std::vector<engine::ObjectRef> out;
        const auto& container = album().shownPhoto();
        if (!container || !container->parent()) return out;
        for (const auto& c : container->parent()->children()) {
            if (c->kind() == engine::Kind::Image || c->kind() == engine::Kind::Rect) out.push_back(c);
        }
        return out;
    }
};

struct View {
    double x, y, scale, rotation;
};

// An album of four photos, each stored turned, zoomed or panned, opened on the second: Previous and
// Next show each photo's own file with its own view and the counter of its place, the ends do nothing,
// and paging away and back shows each view again.
TEST_F(ShownAlbum, PreviousAndNextShowEachPhotoWithItsOwnViewAndLines) {
    const View views[] = {{10, -5, 1, 180}, {0, 0, 2, 0}, {-12.5, 7.25, 1.5, 180}, {0, 0, 1, 0}};
    openWith(4, {{"imagePosition", "2"},
                 {"img1Data", "10_-5_1_180"},
                 {"img2Data", "0_0_2_0"},
                 {"img3Data", "-12.5_7.25_1.5_180"},
                 {"img4Data", "nil"}});
    struct Step {
        const char* button;  // nullptr: as opened
        int position;
    };
    const Step steps[] = {{nullptr, 2},       {"prevPicture", 1}, {"prevPicture", 1}, {"nextPicture", 2},
                          {"nextPicture", 3}, {"nextPicture", 4}, {"nextPicture", 4}, {"prevPicture", 3},
                          {"prevPicture", 2}, {"prevPicture", 1}, {"nextPicture", 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << (s.button ? s.button : "opened") << " to " << s.position);
        if (s.button) press(s.button);
        const auto img = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
        ASSERT_TRUE(img);
        EXPECT_EQ(img->file, camera::photoFile(s.position));
        EXPECT_EQ(img->dir, engine::Dir::Documents);
        EXPECT_EQ(img->alpha, 1);
        const View& v = views[s.position - 1];
        EXPECT_DOUBLE_EQ(img->x, v.x);
        EXPECT_DOUBLE_EQ(img->y, v.y);
        EXPECT_DOUBLE_EQ(img->xScale, v.scale);
        EXPECT_DOUBLE_EQ(img->yScale, v.scale);
        EXPECT_DOUBLE_EQ(img->rotation, v.rotation);
        EXPECT_EQ(photosShown().size(), 1u);
        EXPECT_EQ(lines(),
                  (std::vector<std::string>{std::to_string(s.position) + " / 4", "Memory Usage: 20%"}));
        EXPECT_EQ(sv::state("imagePosition"), std::to_string(s.position));
        EXPECT_FALSE(album().getCameraTransitioning());
    }
    // Closed and opened again: the same photo with the same view.
    sv::exitCamera();
    sv::loadCamera();
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Image>(album().shownPhoto())->file, camera::photoFile(2));
    EXPECT_DOUBLE_EQ(album().shownPhoto()->xScale, 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"2 / 4", "Memory Usage: 20%"}));
}

// Photos turned with the desktop button, one, two and no turns, then paged away and back, closed and
// opened, and the game started again: each photo shows the turn it was left with.
TEST_F(ShownAlbum, TurnedPhotosKeepTheirTurnWhenPagedAwayAndBack) {
    openWith(3, {{"imagePosition", "1"}});
    const auto turn = [&](int times) {
        for (int i = 0; i < times; ++i) {
            press("rotatePicture");
            harness->advance(600);
        }
    };
    turn(1);  // photo 1: 180
    press("nextPicture");
    turn(2);  // photo 2: 180, then through 360 to 0
    press("nextPicture");
    turn(3);  // photo 3: 180, 0, 180
    struct Step {
        const char* button;
        int position;
    };
    const Step steps[] = {{nullptr, 3},       {"prevPicture", 2}, {"prevPicture", 1},
                          {"nextPicture", 2}, {"nextPicture", 3}, {"close", 3},
                          {"restart", 3},     {"prevPicture", 2}, {"prevPicture", 1}};
    const double turned[] = {180, 0, 180};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : "as left");
        const std::string b = s.button ? s.button : "";
        if (b == "close") {
            sv::exitCamera();
            sv::loadCamera();
        } else if (b == "restart") {
            restart();
        } else if (!b.empty()) {
            press(b);
        }
        const auto img = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
        ASSERT_TRUE(img);
        EXPECT_EQ(img->file, camera::photoFile(s.position));
        EXPECT_EQ(img->rotation, turned[s.position - 1]);
        EXPECT_EQ(img->xScale, 1);
        EXPECT_EQ(lines(),
                  (std::vector<std::string>{std::to_string(s.position) + " / 3", "Memory Usage: 15%"}));
    }
}

// The stored sound volume sets the shutter's channel when the album is built, the ends included.
TEST_F(ShownAlbum, TheShutterPlaysAtTheStoredSoundVolume) {
    for (const char* volume : {"0", "1", "50", "75", "100"}) {
        SCOPED_TRACE(volume);
        openWith(0, {{"soundVolume", volume}});
        EXPECT_NEAR(engine::audio().getVolume(15), std::stod(volume) / 200, 1e-12);
    }
}

// The counter shows the stored position and count as they are: however long a hand-edited save makes
// them (20,000 digits each), the album opens and is drawn in a fraction of a second, with the counter cut
// at its end with "…" inside the viewport.
TEST_F(ShownAlbum, StoredNumbersOfAnyLengthAreShownQuicklyInsideTheViewport) {
    const std::string number(20000, '9');
    launch();
    auto state = support::kStartedGame;
    state.emplace_back("numberOfImages", number);
    state.emplace_back("imagePosition", number);
    writeNewGame(state);
    engine::sdl::OffscreenCanvas canvas(engine::engineConfig().pixelWidth,
                                        engine::engineConfig().pixelHeight);
    ASSERT_TRUE(canvas.ok());
    const double seconds = secondsOf([&] {
        enterAlbum();
        canvas.drawStage();
    });
    EXPECT_LT(seconds, kLongTextSeconds);
    engine::Ref<engine::Text> counter;
    for (const auto& c : sv::screen().cameraOverlay->children()) {
        const auto t = std::dynamic_pointer_cast<engine::Text>(c);
        if (t && t->text() == number + " / " + number) counter = t;
    }
    ASSERT_TRUE(counter);
    const std::string drawn = counter->options().text;
    EXPECT_EQ(drawn.substr(drawn.size() - 3), "\u2026");
    const auto box = counter->contentBounds(), viewport = album().shownPhoto()->parent()->contentBounds();
    EXPECT_TRUE(within(box, viewport) && within(box, engine::stage().area()))
        << box.xMin << ", " << box.yMin << " - " << box.xMax << ", " << box.yMax;
}

// Opened in each stored language: the empty album's picture and memory line in that language, then with
// three photos the memory line and the counter after each button.
TEST_F(ShownAlbum, TheAlbumShowsTheStoredLanguage) {
    struct Row {
        const char* language;
        const char* noPhoto;
        const char* memory;  // the prefix
    };
    const Row rows[] = {
        {"english", "NoImagesFound.png", "Memory Usage: "},
        {"french", "NoImagesFound_french.png", "Mémoire: "},
        {"russian", "NoImagesFound_russian.png", "Память Камеры: "},
        {"german", "NoImagesFound_german.png", "Speichernutzung: "},
        {"chinese", "NoImagesFound_chinese.png", "相机记忆: "},
        {"japanese", "NoImagesFound_japanese.png", "メモリ："},
        {"spanish", "NoImagesFound_spanish.png", "Memoria: "},
        {"portuguese", "NoImagesFound_portuguese.png", "Memória: "},
        {"italian", "NoImagesFound_italian.png", "Memoria: "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        openWith(0, {{"language", r.language}});
        const auto none = std::dynamic_pointer_cast<engine::Image>(album().shownPhoto());
        ASSERT_TRUE(none);
        EXPECT_EQ(none->file, r.noPhoto);
        EXPECT_EQ(none->dir, engine::Dir::Resources);
        EXPECT_EQ(lines(), (std::vector<std::string>{"0 / 0", std::string(r.memory) + "0%"}));

        openWith(3, {{"language", r.language}, {"imagePosition", "1"}});
        for (const char* button : {"nextPicture", "nextPicture", "prevPicture"}) press(button);
        EXPECT_EQ(lines(), (std::vector<std::string>{"2 / 3", std::string(r.memory) + "15%"}));
    }
}

}  // namespace
}  // namespace inventory::testing
