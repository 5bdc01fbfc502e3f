// The optional world-clock system `worldtime`: the current time from a world-clock web service, with the
// Unix time added as `unix`. It asks the `network` system first and does nothing while offline.
#pragma once
#include <functional>
#include <string>

#include "vesk/systems/web_request.hpp"

namespace vesk {

class WorldTime : public WebService {
public:
    using Callback = std::function<void(const Value&)>;
    static constexpr char kDefaultBaseAddress[] = "https://worldclockapi.com/api/json/";

    WorldTime() : WebService("worldtime") {}
    void setBaseAddress(const std::string& address) { base_ = address; }  // ends in "/api/json/"
    void get(Callback callback, const std::string& zone = "utc", const std::string& moment = "now");
    // `get` of the framework's world-clock system.
    static void now(Callback callback, const std::string& zone = "utc");

private:
    void request(Callback callback, const std::string& zone, const std::string& moment);
    std::string base_ = kDefaultBaseAddress;
};

}  // namespace vesk
