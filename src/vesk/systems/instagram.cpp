// The profile-feed system.
#include "vesk/systems/instagram.hpp"

#include "engine/log.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {

// Loads a profile page into a temporary file, cuts the JSON out of its script and hands the
// profile part to the caller. The reply handler in `getFeed` reads the file, deletes it and only
// then parses the text here, where a missing marker or closing tag gives null. `caches_` names the
// files of open requests, so the destructor can remove those left over.
Value Instagram::sharedData(const std::string& page) {
    const std::size_t marker = page.find(kMarker);
    if (marker == std::string::npos) return nullptr;
    const std::size_t start = marker + std::char_traits<char>::length(kMarker);
    const std::size_t end = page.find("</script>", start);
    if (end == std::string::npos) return nullptr;
    std::string text = page.substr(start, end - start);
    // The assignment's own ";" and the spacing around it are not part of the data.
    while (!text.empty() && (text.back() == ';' || std::isspace(static_cast<unsigned char>(text.back())))) {
        text.pop_back();
    }
    return Utils::jsonDecode(text);
}

namespace {

void removeCache(const std::string& name) {
    // Checked first because a request may end or be dropped before its file exists.
    if (Utils::fileExists(name, engine::Dir::Temporary)) Utils::deleteFile(name, engine::Dir::Temporary);
}

}  // namespace

Instagram::~Instagram() {
    for (const auto& name : *caches_) removeCache(name);
}

void Instagram::getFeed(const std::string& user, Callback callback) {
    // The number grows with each call, so two requests for the same user never share a file.
    const std::string cache = "feed-" + std::to_string(++requests_) + ".cache";
    caches_->insert(cache);
    web_.get(site_ + "/" + encodeSegment(user) + "/",
             whileAlive([cache, caches = caches_, callback = std::move(callback)](const WebReply& reply) {
                 // The file must be read before the removal below, and the early return must stay
                 // after it, so that a failed request is cleared up too.
                 const auto page = reply.isError ? std::nullopt : Utils::readInFile(cache, engine::Dir::Temporary);
                 removeCache(cache);
                 caches->erase(cache);
                 if (!page) return;
                 const Value data = sharedData(*page);
                 // The path is tested with `contains` first, as `at` throws when a part of it is
                 // missing.
                 const Value::json_pointer profile("/entry_data/ProfilePage/0/graphql");
                 if (!data.is_object() || !data.contains(profile)) {
                     engine::print("Instagram: the profile page holds no profile data");
                     return;
                 }
                 if (callback) callback(data.at(profile));
             }),
             cache);
}

}  // namespace vesk
