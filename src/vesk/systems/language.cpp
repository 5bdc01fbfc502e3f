// The language system: string tables from resource files.
#include "vesk/systems/language.hpp"

#include "engine/log.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {

// Looks texts up in one JSON table per language. `load` replaces a language's table and makes the
// first language asked for the default, even if its file was unusable. Here a missing language
// gives nothing, while a missing key gives the key.
std::optional<std::string> Language::get(const std::string& key, const std::optional<std::string>& language) const {
    const auto& name = language ? language : default_;
    if (!name) {
        return std::nullopt;
    }
    const auto table = languages_.find(*name);
    if (table == languages_.end()) {
        return std::nullopt;
    }
    const auto text = table->second.find(key);
    if (text == table->second.end()) {
        return key;
    }
    // A value that is not text comes back as JSON, so the number 5 reads as "5".
    return text->is_string() ? text->get<std::string>() : text->dump();
}

void Language::load(const std::string& language, const std::string& prefix) {
    const std::string file = prefix + language + ".language";
    Value table = Utils::decodeFile(file);
    if (table.is_object()) {
        languages_[language] = std::move(table);
    } else {
        // A failed reload also drops the table loaded earlier.
        languages_.erase(language);
        engine::print("WARNING: language file \"" + file + "\" is missing or holds no JSON object");
    }
    if (!default_) {
        default_ = language;
    }
}

}  // namespace vesk
