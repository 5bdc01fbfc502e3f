// The optional connectivity system `network`: whether a TCP connection to the probe host's web port can
// be opened. The check runs in the background and answers within a few seconds at most.
#pragma once
#include <functional>
#include <string>

#include "vesk/systems/web_request.hpp"

namespace vesk {

class Network : public WebService {
public:
    static constexpr char kDefaultProbeHost[] = "www.example.com";
    static constexpr long kProbeTimeoutMs = 3000;

    Network() : WebService("network") {}
    void setProbeHost(const std::string& host, int port = 80) {
        host_ = host;
        port_ = port;
    }
    // `done` hears true when the connection opened, false when it failed or timed out; never inside
    // this call.
    void checkForConnection(std::function<void(bool)> done) {
        web_.probe(host_, port_, kProbeTimeoutMs, whileAlive(std::move(done)));
    }

private:
    std::string host_ = kDefaultProbeHost;
    int port_ = 80;
};

}  // namespace vesk
