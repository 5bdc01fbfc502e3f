// The language keys, the reading of the stored "language", and the texts of a text set.
#include "screenview/frame/language.hpp"

#include "screenview/frame/screenview.hpp"

namespace screenview {
namespace {

// Language keys in the enum's order.
constexpr const char* kLanguageKeys[kLanguageCount] = {
    "english", "french", "russian", "german", "chinese", "spanish", "portuguese", "italian", "japanese"};

}  // namespace

Language languageFromKey(std::string_view key) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (key == kLanguageKeys[i]) return static_cast<Language>(i);
    }
    return Language::English;
}

const char* languageKey(Language language) { return kLanguageKeys[static_cast<int>(language)]; }

bool isLanguageKey(std::string_view key) {
    for (const char* k : kLanguageKeys) {
        if (key == k) return true;
    }
    return false;
}

Language currentLanguage() { return languageFromKey(state("language")); }

const char* TextSet::raw(Language language) const {
    const char* const texts[kLanguageCount] = {en, fr, ru, de, zh, es, pt, it, ja};
    return texts[static_cast<int>(language)];
}

std::string TextSet::in(Language language) const {
    if (const char* t = raw(language)) return t;
    return en ? en : "";
}

}  // namespace screenview
