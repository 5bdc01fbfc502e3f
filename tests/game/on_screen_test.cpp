// Everything a player can tap, press or read lies on the screen: the hot spots, buttons and texts of
// every location and dream scene in their main states, of the HUD and the open bar over them, and of
// the open camera album; and in each of the nine languages every text of the game's text tables,
// placed where the game shows it (the title pages, the labels, the album, the alerts), lies on the
// screen and inside its frame, and a label's or page's text is drawn as large as its frame lets it.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/offscreen.hpp"
#include "homeview_fixture.hpp"
#include "inventory/item_names.hpp"
#include "locations_fixture.hpp"
#include "screenview/frame/language.hpp"
#include "screenview/hints/hints.hpp"

namespace {

using namespace locations_testing;
using screenview::Language;
using screenview::screen;

constexpr Language kLanguages[] = {Language::English,    Language::French,  Language::Russian,
                                   Language::German,     Language::Chinese, Language::Spanish,
                                   Language::Portuguese, Language::Italian, Language::Japanese};

// "text" at (x0, y0)-(x1, y1): how a misplaced text is named.
std::string placed(const std::string& text, const engine::Bounds& b) {
    return "\"" + text + "\" at (" + std::to_string(b.xMin) + ", " + std::to_string(b.yMin) + ")-(" +
           std::to_string(b.xMax) + ", " + std::to_string(b.yMax) + ")";
}

// One line a text: a long list is shown whole.
std::string lines(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += t + "\n";
    return out;
}

// Whether a drawn text box lies on the screen and inside its frame, keeping `edge` from the frame's
// sides: a label filled edge to edge reads as cut.

bool fitsIn(const engine::Bounds& box, const engine::Bounds& frame, double edge = 0) {
    const engine::Bounds inner{frame.xMin + edge, frame.yMin, frame.xMax - edge, frame.yMax};
    return inside(box, engine::stage().area()) && inside(box, inner);
}

// How large a text's frame lets it be drawn: a copy of the text at the size its caller asked for (with
// the wrap width it is drawn at), standing where it stands, fitted by the engine's own rule with the
// frame as its room.
struct FrameFit {
    double fontSize;
    engine::Bounds box;
};
FrameFit fitInFrame(const engine::Text& text, const engine::Bounds& frame) {
    const auto parent = std::static_pointer_cast<engine::Group>(text.parent()->shared_from_this());
    engine::TextOptions asked = text.options();
    asked.fontSize = text.requestedFontSize();
    auto copy = engine::newText(parent, asked);
    copy->anchorX = text.anchorX;
    copy->anchorY = text.anchorY;
    copy->x = text.x;
    copy->y = text.y;
    copy->xScale = text.xScale;
    copy->yScale = text.yScale;
    copy->rotation = text.rotation;
    const engine::Point a = parent->contentToLocal({frame.xMin, frame.yMin});
    const engine::Point b = parent->contentToLocal({frame.xMax, frame.yMax});
    copy->keepWithin({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    const FrameFit fit{copy->options().fontSize, copy->contentBounds()};
    copy->removeSelf();
    return fit;
}

// The other way round from fitsIn: a text that fits its frame at the size asked for is drawn at that
// size, and one drawn smaller fills its frame's width or height as the fitting does, to within the
// margin a fitted text keeps. A caller that keeps a text in a room narrower than its frame fails here.
bool drawnAsLargeAsItsFrameLets(const engine::Text& text, const engine::Bounds& frame) {
    const FrameFit fit = fitInFrame(text, frame);
    const double asked = text.requestedFontSize();
    if (fit.fontSize >= asked) return text.options().fontSize == asked;
    const engine::Bounds box = text.contentBounds();
    return box.width() >= fit.box.width() - engine::kFitMarginX * asked ||
           box.height() >= fit.box.height() - engine::kFitMarginY * asked;
}

class OnScreenTest : public LocationsTest {
protected:
    // Whatever of the screen's layers lies off the content area.
    std::vector<std::string> offScreen() const {
        const auto& stage = engine::stage();
        const engine::Bounds area{0, 0, stage.contentWidth(), stage.contentHeight()};
        // The open bar rests one unit below where it was built: its base overhangs the bottom edge.
        const engine::Bounds barArea{area.xMin, area.yMin, area.xMax, area.yMax + 1};
        std::vector<std::string> out;
        auto add = [&](const engine::GroupRef& layer, const engine::Bounds& within) {
            const auto found = outsideOf(layer, within);
            out.insert(out.end(), found.begin(), found.end());
        };
        const auto& s = screen();
        for (const auto& layer : {s.locationLayer, s.videoGroup, s.hud, s.combineLayer, s.cameraOverlay}) {
            add(layer, area);
        }
        add(s.inventoryLayer, barArea);
        return out;
    }
    void openBar() {
        if (!screenview::inventory().getInventoryHidden()) screenview::showHideInventoryStack();
        harness->advance(1000);
    }
};

TEST_F(OnScreenTest, EveryHotSpotButtonAndTextLiesOnTheScreen) {
    std::vector<std::pair<std::string, StateList>> places;
    for (int n = 1; n <= 256; ++n) places.push_back({std::to_string(n), {}});
    for (const char* dream : {"d1", "d2", "d3", "d4"}) places.push_back({dream, {}});
    // States that give a place more to touch.
    places.push_back({"75", {{"drawer", "unlocked"}}});
    places.push_back({"110", {{"gear1pos", "5"}, {"gear2pos", "6"}, {"gear3pos", "10"}, {"gear4pos", "15"}}});

    for (const auto& [scene, states] : places) {
        SCOPED_TRACE(scene);
        writeNewGame();
        setStates(states);
        data().set("scene", scene);
        enterScreen();
        settle();
        openBar();
        EXPECT_EQ(offScreen(), std::vector<std::string>{});
        leaveScreen();
    }

    // The album over the first location.
    writeNewGame();
    enterAt(1);
    settle();
    openBar();
    screenview::loadCamera();
    EXPECT_EQ(offScreen(), std::vector<std::string>{});
}

// Each language's spoken lines, hints and every other text of the tables in the main label, the item
// names in the item label, the album's texts and the prompts: inside the label's picture, the album's
// viewport and the alert's buttons, and on the screen; a label's line as large as its picture lets it.
TEST_F(OnScreenTest, EveryTextFitsItsLabelOrPromptInEveryLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(screenview::languageKey(language));
        writeNewGame();
        data().set("language", screenview::languageKey(language));
        enterAt(1);
        settle();
        auto& s = screen();
        std::vector<std::string> misplaced;

        const auto frameOf = [](const screenview::LabelBar& bar) { return bar.image->contentBounds(); };
        const auto shownLine = [](const screenview::LabelBar& bar) {
            return bar.line->text().empty() ? bar.smallLine : bar.line;
        };
        const std::vector<const screenview::TextSet*> sets = screenview::liveTextSets();
        for (const auto* set : sets) {
            screenview::animateMainLabel(*set, 4000);
            const auto line = shownLine(s.mainLabel);
            if (!fitsIn(line->contentBounds(), frameOf(s.mainLabel))) {
                misplaced.push_back("main label " + placed(line->text(), line->contentBounds()));
            }
            if (!drawnAsLargeAsItsFrameLets(*line, frameOf(s.mainLabel))) {
                misplaced.push_back("main label, drawn too small: " +
                                    placed(line->text(), line->contentBounds()));
            }
        }
        // On the normal line, as the fixed page's bar shows every name.
        for (const auto& item : inventory::itemNames()) {
            screenview::resetItemLabel(item.name.in(language));
            const auto line = shownLine(s.itemLabel);
            if (!fitsIn(line->contentBounds(), frameOf(s.itemLabel))) {
                misplaced.push_back("item label " + placed(line->text(), line->contentBounds()));
            }
            if (!drawnAsLargeAsItsFrameLets(*line, frameOf(s.itemLabel))) {
                misplaced.push_back("item label, drawn too small: " +
                                    placed(line->text(), line->contentBounds()));
            }
        }
        screenview::loadCamera();
        for (const auto& where : outsideOf(s.cameraOverlay, engine::stage().area())) {
            misplaced.push_back("album " + where);
        }

        // A puzzle's skip prompt.
        screenview::hints::sceneAutoComplete(2);
        while (const auto* alert = engine::alerts().top()) {
            const auto l = engine::sdl::layoutAlert(*alert, engine::stage().contentWidth(),
                                                    engine::stage().contentHeight());
            if (!inside(l.panel, engine::stage().area()))
                misplaced.push_back("alert " + placed(alert->title, l.panel));
            for (size_t i = 0; i < l.labels.size(); ++i) {
                if (!fitsIn(l.labels[i], l.buttons[i], 1)) {
                    misplaced.push_back("alert button " + placed(alert->buttons[i], l.labels[i]));
                }
            }
            engine::alerts().answer(2);
        }
        EXPECT_TRUE(misplaced.empty()) << lines(misplaced);
        leaveScreen();
    }
}

}  // namespace

namespace homeview::testing {
namespace {

class TitleOnScreen : public TitleTest {
protected:
    // Every text under the group, at any depth, shown or not.
    static const engine::Container* clippedBy(const engine::DisplayObject& o) {
        for (const engine::Group* g = o.parent(); g; g = g->parent()) {
            if (g->kind() == engine::Kind::Container) return static_cast<const engine::Container*>(g);
        }
        return nullptr;
    }
    static void textsUnder(const engine::ObjectRef& o, std::vector<engine::Ref<engine::Text>>& out) {
        if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) out.push_back(t);
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
            for (const auto& c : g->children()) textsUnder(c, out);
        }
    }
};

// Every page of the title screen in each language, with either difficulty described: each text on the
// screen; a text of the menu column inside the column and clear of its edges, the difficulty labels
// inside their halves of the selector, the colour-blind note inside its popup; each as large as that
// frame lets it.
TEST_F(TitleOnScreen, EveryPageTextFitsItsColumnInEveryLanguage) {
    for (const Language language : kLanguages) {
        for (const char* difficulty : {"normal", "hard"}) {
            SCOPED_TRACE(std::string(screenview::languageKey(language)) + " " + difficulty);
            vesk::unload();
            startEngine();
            data().enableAutosave();
            resetData();
            resetGame();
            data().set("language", screenview::languageKey(language));
            data().set("difficulty", difficulty);
            enterTitle();
            const auto& layout = home()->layout;
            const auto frame = [&](double left, double right) {
                const BoxRect r = layout.box(left, 1 / right, 0, 1);
                return engine::Bounds{r.x, r.y, r.x + r.width, r.y + r.height};
            };
            const engine::Bounds column = frame(0.04, 0.29);
            const engine::Bounds normalHalf = frame(0.04, 0.165), hardHalf = frame(0.165, 0.29);
            const auto popup = home()->popup->fields.object("infoPopup");
            ASSERT_TRUE(popup);
            const auto page = home()->difficultyPage;

            std::vector<engine::Ref<engine::Text>> texts;
            textsUnder(home()->root, texts);
            textsUnder(home()->popup, texts);
            std::vector<std::string> misplaced;
            for (const auto& t : texts) {
                if (t->text().empty()) continue;
                const auto box = t->contentBounds();
                if (const auto* clip = clippedBy(*t)) {
                    // A wheel's rows scroll through its clip: across, each lies inside it.
                    const auto c = clip->contentBounds();
                    if (box.xMin < c.xMin || box.xMax > c.xMax) misplaced.push_back(placed(t->text(), box));
                    continue;
                }
                const double centre = (box.xMin + box.xMax) / 2;
                engine::Bounds within = engine::stage().area();
                double edge = 0;
                if (t == page->fields.object("segment1text")) {
                    within = normalHalf;
                } else if (t == page->fields.object("segment2text")) {
                    within = hardHalf;
                } else if (t->parent() == home()->popup.get()) {
                    within = popup->contentBounds();
                } else if (centre > column.xMin && centre < column.xMax) {
                    within = column;
                    edge = 0.1 * t->requestedFontSize();
                }
                if (!fitsIn(box, within, edge)) misplaced.push_back(placed(t->text(), box));
                if (!drawnAsLargeAsItsFrameLets(*t, within)) {
                    misplaced.push_back("drawn too small: " + placed(t->text(), box));
                }
            }
            // The Reset Game prompt.
            ASSERT_TRUE(tap("settingsAction"));
            harness->advance(700);
            ASSERT_TRUE(tap("resetGameAction"));
            const auto* alert = engine::alerts().top();
            ASSERT_TRUE(alert);
            const auto l = engine::sdl::layoutAlert(*alert, engine::stage().contentWidth(),
                                                    engine::stage().contentHeight());
            for (size_t i = 0; i < l.labels.size(); ++i) {
                if (!fitsIn(l.labels[i], l.buttons[i], 1))
                    misplaced.push_back(placed(alert->buttons[i], l.labels[i]));
            }
            engine::alerts().answer(2);
            EXPECT_TRUE(misplaced.empty()) << lines(misplaced);
        }
    }
}

}  // namespace
}  // namespace homeview::testing
