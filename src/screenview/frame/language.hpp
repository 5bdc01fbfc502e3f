// The nine languages of the game, their keys in the "language" state value, and a text per language;
// shared by the title screen and the in-game screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace screenview {

// In the text set's order (TextSet indexes by it); other tables key their entries by language.
enum class Language { English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese };
inline constexpr int kLanguageCount = 9;

// "french" -> French ...; any other key (and none) -> English.
Language languageFromKey(std::string_view key);
const char* languageKey(Language language);  // "english", "french", ...
bool isLanguageKey(std::string_view key);    // one of the nine keys
// From state key "language": any value outside the nine keys (or none) reads as English, so a value from
// the save never puts other characters into a file name.
Language currentLanguage();

// Nine texts in the fixed order English, French, Russian, German, Chinese, Spanish, Portuguese,
// Italian, Japanese. A missing text (nullptr) reads as the English one; an empty text ("") is
// deliberately empty and stays empty.
// Each text set enters the list of live text sets while it exists, copies included: the game's texts
// are constants, so between two calls that list is every text of the game, and a test walks it.
struct TextSet {
    const char* en = nullptr;
    const char* fr = nullptr;
    const char* ru = nullptr;
    const char* de = nullptr;
    const char* zh = nullptr;
    const char* es = nullptr;
    const char* pt = nullptr;
    const char* it = nullptr;
    const char* ja = nullptr;

    TextSet(const char* en = nullptr, const char* fr = nullptr, const char* ru = nullptr,
            const char* de = nullptr, const char* zh = nullptr, const char* es = nullptr,
            const char* pt = nullptr, const char* it = nullptr, const char* ja = nullptr);
    TextSet(const TextSet& other);
    TextSet& operator=(const TextSet& other) = default;
    ~TextSet();

    const char* raw(Language language) const;  // as written, may be nullptr
    std::string in(Language language) const;   // English when missing, "" when neither exists
};

// The text sets that exist now, oldest first.
const std::vector<const TextSet*>& liveTextSets();

}  // namespace screenview
