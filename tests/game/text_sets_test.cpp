// Every text set of the game (spoken lines, labels, item names, alerts, title cards and the hint
// lines) in the nine languages: each text written and not empty, and each translation other than the
// English unless the word is the same in that language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "screenview/frame/language.hpp"

namespace {

using screenview::Language;

TEST(TextSets, EveryTextIsWrittenInTheNineLanguages) {
    const auto& sets = screenview::liveTextSets();
    // The walk reaches every kind of text: a spoken line, a title-screen label, an alert, an item
    // name, a hint and both title cards.
    for (const char* english :
         {"I picked up a metal pipe.", " Start ", "Skip puzzle", "Magnet",
          "I don't think I can solve this yet", "Previously on Corvane", "To Be Concluded..."}) {
        EXPECT_TRUE(std::any_of(sets.begin(), sets.end(), [&](const auto* t) {
            return t->en && std::string(t->en) == english;
        })) << english;
    }

    // Said in English only: the opening line of the carriage and the remark on entering the facility.
    const std::set<std::string> englishOnly = {
        "Ugh... How long have I been out?",
        "This section of the facility is definitely more recent than the mines"};
    // In Japanese the dome's window remark is not said at all.
    const std::set<std::pair<std::string, Language>> unsaid = {
        {"There's a small clean spot on that window up there.", Language::Japanese}};
    // The same word in that language; the title screen also keeps the English "Privacy policy" in Russian
    // and Italian, and "Display" in Italian.
    const std::set<std::pair<std::string, Language>> sameWord = {
        {" Start ", Language::German},
        {" Audio ", Language::French},
        {" Audio ", Language::German},
        {" Audio ", Language::Spanish},
        {" Audio ", Language::Italian},
        {" Display ", Language::Italian},
        {" Privacy policy ", Language::Russian},
        {" Privacy policy ", Language::Italian},
        {"Normal", Language::French},
        {"Normal", Language::German},
        {"Normal", Language::Spanish},
        {"Normal", Language::Portuguese},
        {"No", Language::Spanish},
        {"No", Language::Italian},
        {"Magnet", Language::German},
        {"Hammer", Language::German},
    };

    for (const auto* t : sets) {
        const std::string english = t->en ? t->en : "";
        SCOPED_TRACE(english);
        EXPECT_FALSE(english.empty());
        if (englishOnly.count(english)) continue;
        for (int l = 1; l < screenview::kLanguageCount; ++l) {
            const auto language = static_cast<Language>(l);
            const char* text = t->raw(language);
            if (unsaid.count({english, language})) {
                EXPECT_FALSE(text && *text) << screenview::languageKey(language);
                continue;
            }
            EXPECT_TRUE(text && *text) << screenview::languageKey(language) << " is missing";
            if (!text || !*text || sameWord.count({english, language})) continue;
            EXPECT_NE(std::string(text), english) << screenview::languageKey(language) << " is the English";
        }
    }
}

}  // namespace
