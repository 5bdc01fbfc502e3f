// The line-breaking rules on lines of a fixed number of characters: breaks at blanks, between Chinese
// and Japanese characters, never before a closing mark or after an opening one (German quotes by their
// pairing), the fallbacks inside a word and for hanging marks; one measure per line; and the tab drawn
// as a blank.
#include "engine/line_breaks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::breakParagraph;
using engine::drawnCharacters;
using engine::toUtf8;

// The helper breaks a text at a width counted in characters instead of pixels, so the expected
// lines can be read off the table. It decodes the text, lets breakParagraph ask a callback how
// much fits from a given index, and cuts the returned ranges back into UTF-8. The number of
// callback calls is kept as well, because the tests also require exactly one measurement per line.
struct Broken {
    std::vector<std::string> lines;
    std::size_t measures = 0;
};

// The paragraph broken into lines of at most `width` characters.
Broken breakInto(const std::string& text, std::size_t width) {
    // Positions count decoded characters, not bytes, so a Chinese character has width 1 like a
    // Latin letter.
    const std::u32string p = drawnCharacters(text);
    Broken out;
    // The callback returns a count of characters from the given index, not an end index, and never
    // more than the paragraph has left.
    const auto fit = [&](std::size_t from) {
        ++out.measures;
        return std::min(width, p.size() - from);
    };
    for (const auto& line : breakParagraph(p, fit)) {
        // Ranges exclude their end, and the blank at a break belongs to neither line: "ab cd ef"
        // at width 5 gives 0 to 5 and 6 to 8.
        out.lines.push_back(toUtf8(std::u32string_view(p).substr(line.begin, line.end - line.begin)));
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(LineBreaks, EachLineBreaksWhereAReaderExpects) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t width;
        Lines lines;
    };
    // In "Est-ce vraiment ? Oui" at width 16 the last blank that fits is at index 15, but a break
    // there would start a line with the question mark, so the break moves back to index 6. In
    // "一。。二" at width 1 no allowed break fits, so the marks hang and the line grows to three
    // characters.
    const Case cases[] = {
        {"at the last blank that fits", "The quick brown fox", 10, {"The quick", "brown fox"}},
        {"a blank past the end is a break", "ab cd ef", 5, {"ab cd", "ef"}},
        {"a blank that leads the text is no break", " 一二三四五", 3, {" 一二", "三四五"}},
        {"trailing blank of the text stays", " ab cd ", 7, {" ab cd "}},
        {"not before French ? ! : ;", "Est-ce vraiment ? Oui", 16, {"Est-ce", "vraiment ? Oui"}},
        {"not before »", "Il dit « bonjour » puis", 17, {"Il dit", "« bonjour » puis"}},
        {"not after «", "Il dit « bonjour » puis", 11, {"Il dit", "« bonjour »", "puis"}},
        {"between Chinese characters", "一二三四五六", 4, {"一二三四", "五六"}},
        {"。 takes the last character along", "一二三四。五", 4, {"一二三", "四。五"}},
        {"」 and ？ too", "一二三「四」？", 6, {"一二三", "「四」？"}},
        {"「 goes to the next line", "一二三「四五」", 4, {"一二三", "「四五」"}},
        {"Chinese quotes", "看到“序列”两个字", 3, {"看到", "“序", "列”两", "个字"}},
        {"a small kana", "あいうっえお", 3, {"あい", "うっえ", "お"}},
        {"the long-vowel mark", "スーパーマン", 3, {"スー", "パーマ", "ン"}},
        {"an iteration mark", "人時々", 2, {"人", "時々"}},
        {"the ellipsis", "あと……ね", 3, {"あ", "と……", "ね"}},
        {"ASCII marks after Chinese", "一二三四!五", 4, {"一二三", "四!五"}},
        {"letters between Chinese stay whole", "第7区LED灯", 5, {"第7区", "LED灯"}},
        {"German “ closes „, may end a line",
         "Er sagt „Hallo“ und geht",
         15,
         {"Er sagt „Hallo“", "und geht"}},
        {"elsewhere “ opens", "他说“好”", 3, {"他说", "“好”"}},
        {"German “ may not start a line", "一„二三“四", 4, {"一„二", "三“四"}},
        {"a word longer than the line", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"inside a word, moved back past a mark", "abcd. ef", 4, {"abc", "d.", "ef"}},
        {"marks hang when nothing else keeps the rules", "一。。二", 1, {"一。。", "二"}},
        {"at least one character a line", "abc", 0, {"a", "b", "c"}},
        {"only blanks left over", "ab   ", 2, {"ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Broken b = breakInto(c.text, c.width);
        EXPECT_EQ(b.lines, c.lines);
        // Measuring a line twice, or once more after the last line, would make the counts differ.
        EXPECT_EQ(b.measures, b.lines.size()) << "one measure a line";
    }
}

TEST(LineBreaks, ControlCharactersAreDrawnAsBlanks) {
    EXPECT_EQ(toUtf8(drawnCharacters("\tVolume del suono ")), " Volume del suono ");
    // Octal escapes end after three digits. A hexadecimal escape would swallow the letters that
    // follow, as c, d and e are hex digits too. The pair \302\205 is one character, U+0085, and
    // gives one blank; the newline is kept.
    EXPECT_EQ(toUtf8(drawnCharacters("a\rb\001c\177d\302\205e\nf")), "a b c d e\nf");
    // Each of the two stray bytes becomes its own replacement character, U+FFFD.
    EXPECT_EQ(toUtf8(drawnCharacters("\xe5\xad")), "\xef\xbf\xbd\xef\xbf\xbd");  // a cut character
}

}  // namespace
