// The language keys, the system-code mapping of the first launch and the text picker.
#include "homeview/language.hpp"

#include <utility>

#include "vesk/vesk.hpp"

namespace homeview {
namespace {

const std::pair<Lang, const char*> kLangKeys[] = {
    {Lang::English, "english"},       {Lang::French, "french"},   {Lang::Russian, "russian"},
    {Lang::German, "german"},         {Lang::Chinese, "chinese"}, {Lang::Spanish, "spanish"},
    {Lang::Portuguese, "portuguese"}, {Lang::Italian, "italian"}, {Lang::Japanese, "japanese"},
};

const std::pair<const char*, Lang> kSystemCodes[] = {
    {"fr", Lang::French},   {"de", Lang::German},  {"ru", Lang::Russian},    {"zh", Lang::Chinese},
    {"ja", Lang::Japanese}, {"es", Lang::Spanish}, {"pt", Lang::Portuguese}, {"it", Lang::Italian},
};

}  // namespace

const char* pick(const LangText& t, Lang lang) {
    const char* chosen = nullptr;
    switch (lang) {
        case Lang::English:
            chosen = t.english;
            break;
        case Lang::French:
            chosen = t.french;
            break;
        case Lang::Russian:
            chosen = t.russian;
            break;
        case Lang::German:
            chosen = t.german;
            break;
        case Lang::Chinese:
            chosen = t.chinese;
            break;
        case Lang::Spanish:
            chosen = t.spanish;
            break;
        case Lang::Portuguese:
            chosen = t.portuguese;
            break;
        case Lang::Italian:
            chosen = t.italian;
            break;
        case Lang::Japanese:
            chosen = t.japanese;
            break;
    }
    if (chosen) return chosen;
    return t.english ? t.english : "";
}

std::optional<Lang> langFromKey(const std::string& key) {
    for (const auto& [lang, name] : kLangKeys) {
        if (key == name) return lang;
    }
    return std::nullopt;
}

const char* langKey(Lang lang) {
    for (const auto& [l, name] : kLangKeys) {
        if (l == lang) return name;
    }
    return "english";
}

Lang storedLang() {
    const auto value = vesk::core().data().get("language");
    if (!value.is_string()) return Lang::English;
    return langFromKey(value.get<std::string>()).value_or(Lang::English);
}

Lang langFromSystemCode(const std::string& code) {
    for (const auto& [c, lang] : kSystemCodes) {
        if (code == c) return lang;
    }
    return Lang::English;
}

}  // namespace homeview
