// The line-breaking rules: which characters close and open, which are Chinese or Japanese (a break may
// fall between two of them), and the greedy breaking of one paragraph.
#include "engine/line_breaks.hpp"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Marks no line starts with: punctuation that closes (with its ASCII and half-width forms), closing
// brackets and quotes, the long-vowel mark, small kana, iteration marks and the ellipsis.
constexpr std::u32string_view kClosing =
    U"、。，．・：；？！,.:;?!｡､･」』）］｝〕〉》】〗〙〛”’»)]}｣"
    U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶゝゞヽヾ々…‥";
// Marks no line ends with: opening brackets and quotes.
constexpr std::u32string_view kOpening = U"「『（［｛〔〈《【〖〘〚“‘«([{｢„‚";
constexpr char32_t kLowDouble = U'„', kLowSingle = U'‚', kHighDouble = U'“', kHighSingle = U'‘';
// How many characters past the line's end may hang when no break keeps the rules.
constexpr std::size_t kMostHanging = 3;

enum class Mark : unsigned char { None, Opens, Closes };

// Each character's mark. “ and ‘ close a „ and ‚ that are still open (German quotes), else they open.
std::vector<Mark> marksOf(std::u32string_view p) {
    std::vector<Mark> marks(p.size(), Mark::None);
    bool lowDoubleOpen = false, lowSingleOpen = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if ((c == kHighDouble && lowDoubleOpen) || (c == kHighSingle && lowSingleOpen)) {
            (c == kHighDouble ? lowDoubleOpen : lowSingleOpen) = false;
            marks[i] = Mark::Closes;
            continue;
        }
        if (c == kLowDouble) lowDoubleOpen = true;
        if (c == kLowSingle) lowSingleOpen = true;
        if (kClosing.find(c) != std::u32string_view::npos) {
            marks[i] = Mark::Closes;
        } else if (kOpening.find(c) != std::u32string_view::npos) {
            marks[i] = Mark::Opens;
        }
    }
    return marks;
}

// Chinese, Japanese and Korean characters and their punctuation: lines may break between them.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

bool isBlank(char32_t c) { return c == U' '; }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A break before character k: the line keeps what lies before k, without the blanks that end it;
// the next line starts at the first character after the blanks at k.
struct Break {
    std::size_t end = 0, next = 0;
};

class Breaker {
public:
    explicit Breaker(std::u32string_view p)
        : p_(p), marks_(marksOf(p)), lastText_(p.size()), nextText_(p.size()) {
        std::size_t last = kNone;
        for (std::size_t i = 0; i < p.size(); ++i) {
            lastText_[i] = last;  // the last character before i that is not a blank
            if (!isBlank(p[i])) last = i;
        }
        std::size_t next = p.size();
        for (std::size_t i = p.size(); i-- > 0;) {
            if (!isBlank(p[i])) next = i;
            nextText_[i] = next;  // the first character from i on that is not a blank
        }
    }

    Break before(std::size_t begin, std::size_t k) const {
        const std::size_t last = isBlank(p_[k - 1]) ? lastText_[k - 1] : k - 1;
        return {last == kNone || last < begin ? begin : last + 1, nextText_[k]};
    }

    // Whether a reader accepts the break; `betweenLetters` also allows it inside a word of letters.
    bool accepts(std::size_t begin, std::size_t k, const Break& b, bool betweenLetters) const {
        if (b.end == begin) return false;  // nothing but blanks that lead the paragraph
        if (marks_[b.end - 1] == Mark::Opens) return false;
        if (b.next < p_.size() && marks_[b.next] == Mark::Closes) return false;
        return betweenLetters || isBlank(p_[k]) || isBlank(p_[k - 1]) || isWide(p_[k - 1]) || isWide(p_[k]);
    }

    // The break of the line from `begin` whose first `fits` characters fit.
    Break lineFrom(std::size_t begin, std::size_t fits) const {
        const std::size_t limit = begin + fits;  // the first character that does not fit
        // The last break a reader expects, else a break inside a word, moved back past closing marks.
        for (const bool betweenLetters : {false, true}) {
            for (std::size_t k = limit; k > begin; --k) {
                const Break b = before(begin, k);
                if (accepts(begin, k, b, betweenLetters)) return b;
            }
        }
        // No break keeps the rules within the line: its marks hang past its end.
        const std::size_t first = std::max(limit, begin + 1);
        for (std::size_t k = first; k <= limit + kMostHanging; ++k) {
            if (k >= p_.size()) return {p_.size(), p_.size()};
            const Break b = before(begin, k);
            if (accepts(begin, k, b, true)) return b;
        }
        return {first, first};
    }

    std::size_t size() const { return p_.size(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::u32string_view p_;
    std::vector<Mark> marks_;
    std::vector<std::size_t> lastText_, nextText_;
};

}  // namespace

std::u32string drawnCharacters(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool whole = len > 0 && i + len <= s.size();
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; whole && k < len; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            whole = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!whole) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp != U'\n' && isControl(cp) ? U' ' : cp);
        i += len;
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

std::vector<LineSpan> breakParagraph(std::u32string_view paragraph, const LineFit& fit) {
    const Breaker breaker(paragraph);
    const std::size_t n = paragraph.size();
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t fits = std::min(n - begin, fit(begin));
        if (begin + fits >= n) {
            lines.push_back({begin, n});
            return lines;
        }
        const Break b = breaker.lineFrom(begin, fits);
        lines.push_back({begin, b.end});
        if (b.next >= n) return lines;  // only blanks were left over
        begin = b.next;
    }
}

}  // namespace engine
