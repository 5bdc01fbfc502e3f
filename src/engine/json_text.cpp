// Compact JSON text with a fast path for strings that need no escaping.
#include "engine/json_text.hpp"

#include <algorithm>

namespace engine {

namespace {
// Printable ASCII other than the quote and the backslash is written as it is.
bool plain(std::string_view text) {
    // An empty text counts as plain and is written as two quotes. Control characters, DEL and
    // every byte of a multi-byte UTF-8 character send the text down the slower path.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F && c != '"' && c != '\\';
    });
}

std::string dumped(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    if (!plain(text)) {
        out += dumped(nlohmann::json(std::string(text)));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// Recurses into objects and arrays, appending to the one buffer, so nested values need no strings
// of their own.
void appendJson(std::string& out, const nlohmann::json& value) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ',';
            first = false;
            appendJsonString(out, key);
            out += ':';
            appendJson(out, item);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            appendJson(out, value[i]);
        }
        out += ']';
    } else if (value.is_string()) {
        // Taken by reference, which spares a copy of each string.
        appendJsonString(out, value.get_ref<const std::string&>());
    } else {
        // Numbers, booleans and null are left to the library, so their format matches its own.
        out += dumped(value);
    }
}

std::string toJsonText(const nlohmann::json& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

}  // namespace engine
