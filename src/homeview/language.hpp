// The first launch's language from the system code. The languages, their stored keys and the text
// sets that tables fill by language (`.fr = "..."`) are the in-game screen's (screenview/frame/language.hpp).
#pragma once
#include <string>

#include "screenview/frame/language.hpp"

namespace homeview {

using screenview::currentLanguage;
using screenview::Language;
using screenview::languageKey;
using screenview::TextSet;

// The language of the first launch from the system's language code (the whole code must match).
Language langFromSystemCode(const std::string& code);

}  // namespace homeview
