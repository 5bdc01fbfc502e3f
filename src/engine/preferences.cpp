// Preferences: a JSON object of categories, each an object of text values, kept in one file of the
// documents directory and rewritten whole (atomically) on every change.
#include <nlohmann/json.hpp>

#include "engine/json_text.hpp"
#include "engine/services.hpp"

namespace engine {

namespace {

// Categories of text values, as the file keeps them; nullopt when the JSON has another shape.
std::optional<std::map<std::string, std::map<std::string, std::string>>> categoriesOf(
    const nlohmann::json& doc) {
    if (!doc.is_object()) return std::nullopt;
    std::map<std::string, std::map<std::string, std::string>> categories;
    for (const auto& [category, entries] : doc.items()) {
        if (!entries.is_object()) return std::nullopt;
        for (const auto& [key, value] : entries.items()) {
            if (!value.is_string()) return std::nullopt;
            categories[category][key] = value.get<std::string>();
        }
    }
    return categories;
}

}  // namespace

void Preferences::ensureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    cache_.clear();
    unreadable_ = false;
    unreadableReason_.clear();
    if (!files().exists(Dir::Documents, kFileName)) return;
    auto read = files().readQuietly(Dir::Documents, kFileName);
    if (read.refused) read = files().readQuietly(Dir::Documents, kFileName);  // once more: it may pass now
    auto categories =
        read.text ? categoriesOf(nlohmann::json::parse(*read.text, nullptr, false)) : std::nullopt;
    if (!categories) {
        unreadable_ = true;
        unreadableReason_ = read.error;
        return;
    }
    cache_ = std::move(*categories);
}

std::optional<std::string> Preferences::get(const std::string& category, const std::string& key) const {
    ensureLoaded();
    const auto c = cache_.find(category);
    if (c == cache_.end()) return std::nullopt;
    const auto k = c->second.find(key);
    if (k == c->second.end()) return std::nullopt;
    return k->second;
}

namespace {

std::string fileText(const std::map<std::string, std::map<std::string, std::string>>& categories) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [category, entries] : categories) {
        auto& out = doc[category] = nlohmann::json::object();
        for (const auto& [key, value] : entries) out[key] = value;
    }
    // Invalid UTF-8 is replaced rather than thrown on, so a stray byte cannot lose the whole file.
    return toJsonText(doc);
}

}  // namespace

bool Preferences::set(const std::string& category, const std::string& key, const std::string& value) {
    ensureLoaded();
    cache_[category][key] = value;
    return flush(false);
}

Files::Written Preferences::setQuietly(const std::string& category, const std::string& key,
                                       const std::string& value, bool durable) {
    ensureLoaded();
    cache_[category][key] = value;
    return files().writeQuietly(Dir::Documents, kFileName, fileText(cache_), durable);
}

bool Preferences::remove(const std::string& category, const std::string& key) {
    ensureLoaded();
    const auto c = cache_.find(category);
    if (c == cache_.end() || c->second.erase(key) == 0) return true;
    if (c->second.empty()) cache_.erase(c);
    return flush(false);
}

bool Preferences::flush(bool durable) {
    ensureLoaded();
    return files().write(Dir::Documents, kFileName, fileText(cache_), durable);
}

void Preferences::reload() {
    loaded_ = false;
    cache_.clear();
    unreadable_ = false;
    unreadableReason_.clear();
}

bool Preferences::unreadable() const {
    ensureLoaded();
    return unreadable_;
}

const std::string& Preferences::unreadableReason() const {
    ensureLoaded();
    return unreadableReason_;
}

Preferences& preferences() {
    static Preferences instance;
    return instance;
}

}  // namespace engine
