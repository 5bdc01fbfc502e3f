// Rows for handlers and moves whose answer hangs on more than one thing: state keys, the item in use,
// the busy flag. A row stands at its place built from its keys, taps (or drops its item) once, and then
// checks what the tap did: its result, the line spoken, the keys written, the sounds, the pictures of
// the place and whether the item is still held. Rows are plain constant data, one table per area.
// Timed lines check how long the line a tap speaks stays up.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "interactions_fixture.hpp"

namespace handlertest {

enum class Tap { Any, Uses, Passes };
enum class Kept { Any, Yes, No };

// The line a row expects: an English text of the game's text table, or a shared entry by name. "" is
// silence and kRefusal one of the random refusal lines; unset, nothing is checked.
inline constexpr const char* kRefusal = "<a random refusal>";
struct Said {
    const char* text = nullptr;
    const sv::Line* entry = nullptr;
    constexpr Said() = default;
    constexpr Said(const char* english) : text(english) {}
    constexpr Said(const sv::Line* line) : entry(line) {}
};

struct Row {
    const char* place;  // the place built for the row ("scene")
    const char* keys;   // "key=value ..." set before the place is built; the word "busy" sets the busy flag
    const char* item;   // dropped on the handler (image name without ".png"); nullptr: a bare tap
    bool (*handler)(const engine::TapEvent*);
    Tap tap = Tap::Any;
    Said said{};
    const char* writes = nullptr;                      // "key=value ..." afterwards ("scene=N" for a move)
    const char* sounds = nullptr;                      // "+played -notPlayed"
    const char* pictures = nullptr;                    // "+shown -gone" in the place's group
    Kept kept = Kept::Any;                             // the item still in the bar afterwards
    double waitMs = 0;                                 // time let pass before the checks
    bool (*first)(const engine::TapEvent*) = nullptr;  // a tap made before (a close-up opened)
};

// A spoken line and its display time in ms, as its handler's table gives them.
struct TimedLine {
    const char* place;
    const char* keys;
    const char* item;
    bool (*handler)(const engine::TapEvent*);
    const char* said;  // a part of the English text
    double ms;
};

// "a=b c d=e" as pairs; a word without "=" has an empty value.
inline std::vector<std::pair<std::string, std::string>> wordsOf(const char* text) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!text) return out;
    const std::string all(text);
    size_t at = 0;
    while (at < all.size()) {
        const size_t end = std::min(all.find(' ', at), all.size());
        const std::string word = all.substr(at, end - at);
        if (!word.empty()) {
            const size_t eq = word.find('=');
            out.emplace_back(word.substr(0, eq), eq == std::string::npos ? "" : word.substr(eq + 1));
        }
        at = end + 1;
    }
    return out;
}

class RowTest : public HandlerTest {
public:
    void expectRows(std::span<const Row> rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            SCOPED_TRACE(testing::Message() << "row " << i << " at " << r.place << " [" << r.keys << "]"
                                            << (r.item ? " with " : " tap") << (r.item ? r.item : ""));
            run(r);
        }
    }

    // A spoken line stays fully shown for 1.2 times its display time, then fades out over 550 ms.
    void expectLineTimes(std::span<const TimedLine> rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const TimedLine& r = rows[i];
            SCOPED_TRACE(testing::Message() << "line " << i << " at " << r.place << " [" << r.keys << "] \""
                                            << r.said << "\" for " << r.ms << " ms");
            run(Row{r.place, r.keys, r.item, r.handler, Tap::Any, Said{r.said}});
            const auto label = sv::screen().mainLabel.group;
            ASSERT_TRUE(label);
            const double shown = label->alpha;
            EXPECT_GT(shown, 0);
            advance(kLabelTimeFactor * r.ms - 1);
            EXPECT_EQ(label->alpha, shown) << "fading before its time";
            advance(1 + kLabelFadeMs);
            EXPECT_EQ(label->alpha, 0) << "still shown after its time";
        }
    }

private:
    static constexpr double kLabelTimeFactor = 1.2, kLabelFadeMs = 550;
    void run(const Row& r) {
        leave();
        advance(100);
        writeNewGame(kNewGameStates);
        bool busy = false;
        for (const auto& [key, value] : wordsOf(r.keys)) {
            if (key == "busy") {
                busy = true;
            } else {
                set(key, value);
            }
        }
        enter(r.place);
        if (r.first) r.first(nullptr);
        if (r.item) give(r.item);
        quiet();
        clearAudio();
        sv::screen().busy = busy;
        const bool result = r.item ? drop(r.item, r.handler) : r.handler(nullptr);
        if (r.waitMs > 0) advance(r.waitMs);

        if (r.tap != Tap::Any) {
            EXPECT_EQ(result, r.tap == Tap::Uses) << "the tap's result";
        }
        expectSaid(r.said);
        for (const auto& [key, value] : wordsOf(r.writes)) {
            EXPECT_EQ(get(key), value) << key;
        }
        for (const auto& [sign, name] : marked(r.sounds)) {
            EXPECT_EQ(played(name), sign) << name;
        }
        const int location = std::atoi(r.place);
        for (const auto& [sign, id] : marked(r.pictures)) {
            EXPECT_EQ(shows(location, id), sign) << id;
        }
        if (r.item && r.kept != Kept::Any) {
            EXPECT_EQ(holds(r.item), r.kept == Kept::Yes) << r.item;
        }
        sv::screen().busy = false;
    }
    static void expectSaid(const Said& s) {
        if (s.entry) {
            EXPECT_TRUE(says(*s.entry)) << mainText();
        } else if (!s.text) {
            return;
        } else if (std::string(s.text).empty()) {
            EXPECT_EQ(mainText(), "|") << "silence";
        } else if (std::string(s.text) == kRefusal) {
            EXPECT_TRUE(saysRefusal()) << mainText();
        } else {
            EXPECT_TRUE(saysText(s.text)) << mainText();
        }
    }
    // "+a -b" as (true, "a"), (false, "b"). Any other word is a typo that would check nothing: it fails.
    static std::vector<std::pair<bool, std::string>> marked(const char* text) {
        std::vector<std::pair<bool, std::string>> out;
        for (const auto& [w, value] : wordsOf(text)) {
            if (w.size() > 1 && (w[0] == '+' || w[0] == '-') && value.empty()) {
                out.emplace_back(w[0] == '+', w.substr(1));
            } else {
                ADD_FAILURE() << "\"" << w << (value.empty() ? "" : "=" + value) << "\" in \"" << text
                              << "\" is neither +name nor -name";
            }
        }
        return out;
    }
    inline static const support::StateList kNewGameStates = {{"starting", "no"},    {"soundVolume", "75"},
                                                             {"musicVolume", "50"}, {"language", "english"},
                                                             {"playthroughs", "1"}, {"startup", "no"}};
};

}  // namespace handlertest
