// Everything a player can tap, press or read lies on the screen: the hot spots, buttons and texts of
// every location and dream scene in their main states, of the HUD and the open bar over them, and of
// the open camera album; and in each of the nine languages every text of the game's text tables,
// placed where the game shows it (the title pages, the labels, the album, the alerts), lies on the
// screen and inside its frame, and a label's or page's text is drawn as large as its frame lets it.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/line_breaks.hpp"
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

// Marks no drawn line starts with, and marks none ends with; in German „ opens and “ closes.
constexpr std::u32string_view kClosingMarks =
    U"、。，．・：；？！,.:;?!」』）］｝〕〉》】”’»)]}"
    U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶゝゞヽヾ々…";
constexpr std::u32string_view kOpeningMarks = U"「『（［｛〔〈《【“‘«([{";

bool oneOf(char32_t c, std::u32string_view marks) { return marks.find(c) != std::u32string_view::npos; }
bool isChineseOrJapanese(char32_t c) { return c >= 0x2E80 && c != 0xFFFD; }

// A control character in a drawn line (a font draws it as a box).
bool holdsControl(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool c1 = c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) return true;
    }
    return false;
}

// What is wrong with the lines a text is drawn in ("" when nothing): a line that starts with a closing
// mark or ends with an opening one, a break inside a word that a blank or a Chinese or Japanese
// character could have taken, a control character drawn, lines that are not the whole text (a tab
// reads as the blank it is drawn as).
std::string badBreaks(const std::string& text, const std::vector<std::string>& lines, Language language) {
    const bool german = language == Language::German;
    const auto closes = [&](char32_t c) { return oneOf(c, kClosingMarks) || (german && c == U'“'); };
    const auto opens = [&](char32_t c) {
        return german ? c == U'„' || (c != U'“' && oneOf(c, kOpeningMarks)) : oneOf(c, kOpeningMarks);
    };
    for (const auto& line : lines) {
        if (holdsControl(line)) return "a control character is drawn in \"" + line + "\"";
    }
    const std::u32string whole = engine::drawnCharacters(text);
    size_t next = 0;  // the next drawn line
    for (size_t from = 0; from <= whole.size();) {
        const size_t nl = std::min(whole.find(U'\n', from), whole.size());
        const std::u32string_view paragraph = std::u32string_view(whole).substr(from, nl - from);
        for (size_t at = 0;;) {
            if (next >= lines.size()) return "lines are missing";
            const std::string& shown = lines[next++];
            const std::u32string line = engine::drawnCharacters(shown);
            if (paragraph.substr(at, line.size()) != line) return "\"" + shown + "\" is not the text's";
            at += line.size();
            const size_t resumes = paragraph.find_first_not_of(U' ', at);
            if (resumes == std::u32string_view::npos) break;
            if (line.empty()) return "an empty line";
            const char32_t last = line.back(), first = paragraph[resumes];
            if (closes(first)) return "a line starts with a closing mark after \"" + shown + "\"";
            if (opens(last)) return "\"" + shown + "\" ends with an opening mark";
            const bool oneWord = line.find(U' ', line.find_first_not_of(U' ')) == std::u32string::npos &&
                                 std::none_of(line.begin(), line.end(), isChineseOrJapanese);
            if (resumes == at && !isChineseOrJapanese(last) && !isChineseOrJapanese(first) && !oneWord) {
                return "\"" + shown + "\" breaks inside a word";
            }
            at = resumes;
        }
        from = nl + 1;
    }
    return next == lines.size() ? "" : "more lines than the text";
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
    // A new game's first location in that language, past the start's curtain.
    void enterIn(Language language) {
        writeNewGame();
        data().set("language", screenview::languageKey(language));
        enterAt(1);
        settle();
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

// Every text of the game in each language, at each width the game shows texts at: each text set in the
// main label's normal and small lines and in an alert's title and message; the item names in the item
// label's two lines; the combine tooltip; the album's texts; the title cards; a skip prompt's buttons.
// Each is drawn whole (none is cut), without a control character, and broken only where a reader
// expects (no line starts with 。？」… or a small kana, none ends with 「“«, no break at the blank before
// French ? ! : ; », none inside a word).
TEST_F(OnScreenTest, EveryTextBreaksWhereAReaderExpectsInEveryLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(screenview::languageKey(language));
        enterIn(language);
        auto& s = screen();
        std::vector<std::string> bad;
        const auto check = [&](const std::string& where, const std::string& text,
                               const std::vector<std::string>& lines) {
            const std::string wrong = badBreaks(text, lines, language);
            if (!wrong.empty()) bad.push_back(where + " \"" + text + "\": " + wrong);
        };
        const auto checkText = [&](const std::string& where, const engine::Ref<engine::Text>& t) {
            check(where, t->text(), t->lines());
        };
        const auto alertLines = [&](const engine::Alert& alert) {
            const auto l = engine::sdl::layoutAlert(alert, engine::stage().contentWidth(),
                                                    engine::stage().contentHeight());
            if (!alert.title.empty()) check("alert title", alert.title, engine::drawnLines(l.titleText));
            if (!alert.message.empty())
                check("alert message", alert.message, engine::drawnLines(l.messageText));
            for (size_t i = 0; i < alert.buttons.size(); ++i) {
                check("alert button", alert.buttons[i], engine::drawnLines(l.buttonTexts[i]));
            }
        };

        // The two title cards (the recap's and the ending's), by their English text and font divisor.
        const std::pair<std::string, double> cards[] = {{"Previously on Corvane", 18},
                                                        {"To Be Concluded...", 20}};
        int cardsSeen = 0;
        const std::vector<const screenview::TextSet*> sets = screenview::liveTextSets();
        for (const auto* set : sets) {
            const std::string text = set->in(language);
            if (text.empty()) continue;
            screenview::resetLabel(" " + text + " ");
            checkText("main label", s.mainLabel.line);
            screenview::resetLabel2(" " + text + " ");
            checkText("main label's small line", s.mainLabel.smallLine);
            alertLines(engine::Alert{0, text, text, {}, {}});
            for (const auto& [english, divisor] : cards) {
                if (!set->en || set->en != english) continue;
                checkText("title card", screenview::attachTitleCard(s.hud, *set, divisor));
                ++cardsSeen;
            }
        }
        EXPECT_EQ(cardsSeen, 2);
        for (const auto& item : inventory::itemNames()) {
            screenview::resetItemLabel(item.name.in(language));
            checkText("item label", s.itemLabel.line);
            screenview::resetItemLabelSmall(item.name.in(language));
            checkText("item label's small line", s.itemLabel.smallLine);
        }
        screenview::showCombineTooltip();
        const auto tooltip = std::dynamic_pointer_cast<engine::Text>(s.hud->fields.object("combine_tt_text"));
        ASSERT_TRUE(tooltip);
        checkText("combine tooltip", tooltip);
        screenview::loadCamera();
        for (const auto& c : s.cameraOverlay->children()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(c); t && !t->text().empty())
                checkText("album", t);
        }
        screenview::hints::sceneAutoComplete(2);
        while (const auto* alert = engine::alerts().top()) {
            alertLines(*alert);
            engine::alerts().answer(2);
        }
        EXPECT_TRUE(bad.empty()) << lines(bad);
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
    // The Reset Game prompt, opened from the settings page; nullptr when it does not open.
    const engine::Alert* openResetPrompt() {
        if (!tap("settingsAction")) return nullptr;
        harness->advance(700);
        return tap("resetGameAction") ? engine::alerts().top() : nullptr;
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

// Every text of every title page in each language, with either difficulty described, and the Reset
// Game prompt: drawn whole in lines that break where a reader expects, as in the game's other texts.
TEST_F(TitleOnScreen, EveryPageTextBreaksWhereAReaderExpectsInEveryLanguage) {
    for (const Language language : kLanguages) {
        for (const char* difficulty : {"normal", "hard"}) {
            SCOPED_TRACE(std::string(screenview::languageKey(language)) + " " + difficulty);
            enterTitleWith({{"language", vesk::Value(std::string(screenview::languageKey(language)))},
                            {"difficulty", vesk::Value(std::string(difficulty))}});
            std::vector<engine::Ref<engine::Text>> texts;
            textsUnder(home()->root, texts);
            textsUnder(home()->popup, texts);
            std::vector<std::string> bad;
            const auto check = [&](const std::string& text, const std::vector<std::string>& lines) {
                const std::string wrong = badBreaks(text, lines, language);
                if (!wrong.empty()) bad.push_back("\"" + text + "\": " + wrong);
            };
            for (const auto& t : texts) {
                if (!t->text().empty()) check(t->text(), t->lines());
            }
            const auto* alert = openResetPrompt();
            ASSERT_TRUE(alert);
            const auto l = engine::sdl::layoutAlert(*alert, engine::stage().contentWidth(),
                                                    engine::stage().contentHeight());
            check(alert->title, engine::drawnLines(l.titleText));
            check(alert->message, engine::drawnLines(l.messageText));
            engine::alerts().answer(2);
            EXPECT_TRUE(bad.empty()) << lines(bad);
        }
    }
}

// The Italian sound volume label keeps the tab its text table gives it and draws it as one blank: on
// the audio page it looks exactly as the same label with a blank, no box before "Volume".
TEST_F(TitleOnScreen, TheItalianSoundLabelDrawsItsTabAsABlank) {
    enterTitleWith({{"language", vesk::Value(std::string("italian"))}});
    ASSERT_TRUE(tap("settingsAction"));
    harness->advance(700);
    ASSERT_TRUE(tap("fadeOutSettingsGroupToAudio"));
    harness->advance(700);
    std::vector<engine::Ref<engine::Text>> texts;
    textsUnder(home()->audioPage, texts);
    engine::Ref<engine::Text> label;
    for (const auto& t : texts) {
        if (t->text() == "\tVolume del suono ") label = t;
    }
    ASSERT_TRUE(label) << "the table's text with its tab";
    EXPECT_EQ(label->lines(), std::vector<std::string>{" Volume del suono "});

    const auto& config = engine::engineConfig();
    engine::sdl::OffscreenCanvas canvas(config.pixelWidth, config.pixelHeight);
    ASSERT_TRUE(canvas.ok());
    const double scale = config.pixelHeight / engine::stage().contentHeight();
    const auto pixelsOfLabel = [&] {
        canvas.drawStage();
        const auto b = label->contentBounds();
        std::vector<engine::sdl::Rgba> out;
        for (int y = static_cast<int>(b.yMin * scale); y < static_cast<int>(b.yMax * scale); ++y) {
            for (int x = static_cast<int>(b.xMin * scale); x < static_cast<int>(b.xMax * scale); ++x) {
                out.push_back(canvas.pixel(x, y));
            }
        }
        return out;
    };
    const auto withTab = pixelsOfLabel();
    label->setText(" Volume del suono ");
    const auto withBlank = pixelsOfLabel();
    ASSERT_FALSE(withTab.empty());
    const auto same = [](const engine::sdl::Rgba& a, const engine::sdl::Rgba& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    EXPECT_TRUE(std::equal(withTab.begin(), withTab.end(), withBlank.begin(), withBlank.end(), same))
        << "the tab is not drawn as one blank";
}

}  // namespace
}  // namespace homeview::testing
