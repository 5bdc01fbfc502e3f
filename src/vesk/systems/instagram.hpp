// The optional profile-feed system `instagram`: the profile data embedded in a user's profile page on
// the photo-sharing site. The page is saved into a cache file of the caches (temporary) directory, named
// by a running number, never by the user name, and removed once the request has ended, however it ended.
#pragma once
#include <functional>
#include <set>
#include <string>

#include "vesk/systems/web_request.hpp"

namespace vesk {

class Instagram : public WebService {
public:
    using Callback = std::function<void(const Value&)>;
    static constexpr char kDefaultSiteAddress[] = "https://www.instagram.com";
    static constexpr char kMarker[] = "<script type=\"text/javascript\">window._sharedData = ";

    Instagram() : WebService("instagram") {}
    ~Instagram() override;  // removes the cache files of requests still under way
    void setSiteAddress(const std::string& address) { site_ = address; }
    // The callback hears entry_data.ProfilePage[0].graphql of the page's shared data; nothing on a
    // failed request or a page without it.
    void getFeed(const std::string& user, Callback callback);
    // The page's shared data: from the marker's end to the first closing script tag after it; null
    // when the page has none.
    static Value sharedData(const std::string& page);

private:
    std::string site_ = kDefaultSiteAddress;
    unsigned requests_ = 0;
    std::shared_ptr<std::set<std::string>> caches_ = std::make_shared<std::set<std::string>>();
};

}  // namespace vesk
