// The title screen's per-language text sizes.
#include "homeview/texts.hpp"

#include <utility>

namespace homeview::texts {

// A larger divisor means smaller text. The pairs name their language, so their order is free; a
// language without a pair gets 36.
double colorBlindInfoDivisor(Language lang) {
    static constexpr std::pair<Language, double> kDivisors[] = {
        {Language::English, 36}, {Language::French, 41},     {Language::German, 40},
        {Language::Russian, 43}, {Language::Chinese, 30},    {Language::Japanese, 38},
        {Language::Spanish, 36}, {Language::Portuguese, 40}, {Language::Italian, 38},
    };
    for (const auto& [l, d] : kDivisors) {
        if (l == lang) return d;
    }
    return 36;
}

// Gives 34.2 for German, 32.4 for Italian and 28.8 for the rest. Both labels share one value, so
// the longer word decides it.
double difficultyLabelDivisor(Language lang) {
    switch (lang) {
        case Language::German:
            return 0.9 * 38;
        case Language::Italian:
            return 0.9 * 36;
        default:
            return 0.9 * 32;
    }
}

}  // namespace homeview::texts
