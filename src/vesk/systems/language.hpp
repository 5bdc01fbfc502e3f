// The optional language system `language`: string tables, one per language, read from resource files
// (prefix + language + ".language", a JSON object of key to text), with a default language. A key that a
// table lacks reads as the key itself.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "vesk/vesk.hpp"

namespace vesk {

class Language : public System {
public:
    Language() : System("language") {}

    // The key's text in that language, or in the default one; the key itself when the table lacks it;
    // nothing when that language has no table.
    std::optional<std::string> get(const std::string& key,
                                   const std::optional<std::string>& language = std::nullopt) const;
    // Reads the table from the resources (no table when the file is missing or no JSON object); the
    // first language loaded becomes the default.
    void load(const std::string& language, const std::string& prefix = "");
    void setDefault(const std::string& language) { default_ = language; }
    const std::optional<std::string>& getDefault() const { return default_; }
    void destroy() override { languages_.clear(); }

private:
    std::map<std::string, Value> languages_;
    std::optional<std::string> default_;
};

}  // namespace vesk
