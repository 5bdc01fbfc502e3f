// The world-clock system.
#include "vesk/systems/worldtime.hpp"

#include "engine/log.hpp"
#include "vesk/systems/network.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {

// The callback runs once the service has answered with a usable time. Without the network system,
// while offline or after a failed request it is not called at all, so a caller must not wait for
// it.
void WorldTime::get(Callback callback, const std::string& zone, const std::string& moment) {
    auto* network = optionalSystem<Network>("network");
    if (!network) {
        engine::print("WorldTime: the network system is needed to reach the world clock");
        return;
    }
    network->checkForConnection(whileAlive([this, callback = std::move(callback), zone, moment](bool online) {
        if (online) request(callback, zone, moment);
    }));
}

void WorldTime::now(Callback callback, const std::string& zone) {
    if (auto* clock = optionalSystem<WorldTime>("worldtime")) clock->get(std::move(callback), zone, "now");
}

// Each part is encoded as one segment, so a zone "a/b" is sent as "a%2Fb" and adds no path level.
void WorldTime::request(Callback callback, const std::string& zone, const std::string& moment) {
    web_.get(base_ + encodeSegment(zone) + "/" + encodeSegment(moment),
             whileAlive([callback = std::move(callback)](const WebReply& reply) {
                 if (reply.isError) {
                     engine::print("Network error: " + reply.response);
                     return;
                 }
                 if (!callback) return;
                 Value time = Utils::jsonDecode(reply.response);
                 // Each test guards the next: jsonDecode gives null for bad text, and [] would
                 // insert a missing key.
                 if (!time.is_object() || !time.contains("currentFileTime") || !time["currentFileTime"].is_number()) {
                     engine::print("WorldTime: the reply holds no currentFileTime");
                     return;
                 }
                 // Stored as text, not as a number: 132537600000000000 ticks are 13253760000
                 // seconds since 1601, and less 11644473600 that gives "1609286400".
                 time["unix"] = Utils::windowsToUnixTime(time["currentFileTime"].get<double>());
                 callback(time);
             }));
}

}  // namespace vesk
