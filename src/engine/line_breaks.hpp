// Where a text breaks into lines, by the rules readers of the game's nine languages expect: the
// characters of a text as drawn, and one paragraph broken greedily at the places those rules allow.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The characters of a UTF-8 text as they are drawn: a broken sequence reads as U+FFFD, and a tab or
// any other control character but the line break as one blank (a font has no glyph for them).
std::u32string drawnCharacters(std::string_view text);
std::string toUtf8(std::u32string_view text);
// Where each character of a UTF-8 text starts (its byte offsets), for cutting it between characters.
std::vector<std::size_t> characterStarts(std::string_view text);

// A drawn line of a paragraph: characters [begin, end). A break at blanks drops them.
struct LineSpan {
    std::size_t begin = 0, end = 0;
};
// How many characters of the paragraph from `from` on fit on one line (0 when not even one does).
using LineFit = std::function<std::size_t(std::size_t from)>;

// The paragraph (no line breaks in it) in lines, each as long as `fit` allows, broken at the last place
// a reader expects a break: at a blank in languages with blanks, else between two characters of
// Chinese or Japanese; never so that a line starts with a closing mark (。、？！」… a small kana or ー,
// and the ASCII , . : ; ? ! ) ] }) nor ends with an opening one (「（“« …), which also keeps the blank
// before French ? ! : ; » from being a break. The quote “ closes when a „ before it is still open, as in
// German, and opens otherwise. Where the rules leave no break, the line breaks between any two
// characters, a character earlier where that keeps a mark from starting the next line, else with the
// marks hanging past its end. A blank that leads the paragraph is never a break.
std::vector<LineSpan> breakParagraph(std::u32string_view paragraph, const LineFit& fit);

}  // namespace engine
