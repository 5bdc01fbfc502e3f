// The nine languages of the game, the stored "language" key read safely, and texts keyed by language.
#pragma once
#include <optional>
#include <string>

namespace homeview {

enum class Lang { English, French, Russian, German, Chinese, Spanish, Portuguese, Italian, Japanese };

// One text per language. Tables fill it with designated initialisers (`.french = "..."`), so every
// text names its language; a missing translation shows the English text.
struct LangText {
    const char* english = nullptr;
    const char* french = nullptr;
    const char* russian = nullptr;
    const char* german = nullptr;
    const char* chinese = nullptr;
    const char* spanish = nullptr;
    const char* portuguese = nullptr;
    const char* italian = nullptr;
    const char* japanese = nullptr;
};
const char* pick(const LangText& text, Lang lang);

// The language of a "language" value; nullopt for anything that is not one of the nine keys.
std::optional<Lang> langFromKey(const std::string& key);
const char* langKey(Lang lang);  // "english", "french", ...
// The stored "language"; any value outside the nine keys (or none) reads as English, so a value from
// the save never puts other characters into a file name.
Lang storedLang();
inline std::string storedLangKey() { return langKey(storedLang()); }

// The language of the first launch from the system's language code (the whole code must match).
Lang langFromSystemCode(const std::string& code);

}  // namespace homeview
