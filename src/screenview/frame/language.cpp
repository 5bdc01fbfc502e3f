// The language keys, the reading of the stored "language", and the texts of a text set.
#include "screenview/frame/language.hpp"

#include <iterator>

#include "screenview/frame/screenview.hpp"

namespace screenview {
namespace {

// Language keys in the enum's order.
constexpr const char* kLanguageKeys[kLanguageCount] = {
    "english", "french", "russian", "german", "chinese", "spanish", "portuguese", "italian", "japanese"};

// Made by the first text set that is made, so it outlives every text set with static storage.
std::vector<const TextSet*>& textSets() {
    static std::vector<const TextSet*> live;
    return live;
}

}  // namespace

TextSet::TextSet(const char* en, const char* fr, const char* ru, const char* de, const char* zh,
                 const char* es, const char* pt, const char* it, const char* ja)
    : en(en), fr(fr), ru(ru), de(de), zh(zh), es(es), pt(pt), it(it), ja(ja) {
    textSets().push_back(this);
}

TextSet::TextSet(const TextSet& other)
    : TextSet(other.en, other.fr, other.ru, other.de, other.zh, other.es, other.pt, other.it, other.ja) {}

TextSet::~TextSet() {
    // Temporaries go soon after they came: search from the newest.
    auto& live = textSets();
    for (auto entry = live.rbegin(); entry != live.rend(); ++entry) {
        if (*entry == this) {
            live.erase(std::next(entry).base());
            return;
        }
    }
}

const std::vector<const TextSet*>& liveTextSets() { return textSets(); }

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
