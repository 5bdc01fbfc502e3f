// The title screen's per-language text sizes.
#include "homeview/texts.hpp"

#include <utility>

namespace homeview::texts {

double colorBlindInfoDivisor(Lang lang) {
    static constexpr std::pair<Lang, double> kDivisors[] = {
        {Lang::English, 36}, {Lang::French, 41},     {Lang::German, 40},
        {Lang::Russian, 43}, {Lang::Chinese, 30},    {Lang::Japanese, 38},
        {Lang::Spanish, 36}, {Lang::Portuguese, 40}, {Lang::Italian, 38},
    };
    for (const auto& [l, d] : kDivisors) {
        if (l == lang) return d;
    }
    return 36;
}

double difficultyLabelDivisor(Lang lang) {
    switch (lang) {
        case Lang::German:
            return 0.9 * 38;
        case Lang::Italian:
            return 0.9 * 36;
        default:
            return 0.9 * 32;
    }
}

}  // namespace homeview::texts
