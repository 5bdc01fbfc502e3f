// The system-code mapping of the first launch.
#include "homeview/language.hpp"

#include <utility>

namespace homeview {
namespace {

// Pairs are tried in order and the first equal code wins. Codes without an entry, "en" among them,
// end as English, and so does "pt-BR", because it is not equal to "pt".
const std::pair<const char*, Language> kSystemCodes[] = {
    {"fr", Language::French},     {"de", Language::German},   {"ru", Language::Russian},
    {"zh", Language::Chinese},    {"ja", Language::Japanese}, {"es", Language::Spanish},
    {"pt", Language::Portuguese}, {"it", Language::Italian},
};

}  // namespace

Language langFromSystemCode(const std::string& code) {
    for (const auto& [c, lang] : kSystemCodes) {
        if (code == c) return lang;
    }
    return Language::English;
}

}  // namespace homeview
