// Table rows written as plain text, so that long tables compile as constant data: a field is words
// split by spaces, and a state is a list of "key=value" words.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

// The words of `text` split at runs of spaces; none for "".
inline std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) out.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// "a=1 b=2" as {{"a", "1"}, {"b", "2"}}; a word without the separator is a key with an empty value.
inline std::vector<std::pair<std::string, std::string>> keyValues(std::string_view text,
                                                                  char separator = '=') {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& word : words(text)) {
        const size_t eq = word.find(separator);
        if (eq == std::string::npos) {
            out.emplace_back(word, "");
        } else {
            out.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        }
    }
    return out;
}

}  // namespace support
