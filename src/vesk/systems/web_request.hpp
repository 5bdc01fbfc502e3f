// The web-request client of the web-service systems: asynchronous GET requests and TCP connection
// probes over libcurl's multi interface. Nothing waits on the network: a timer on the engine's clock
// polls the transfers without blocking, and listeners run from that timer, never inside the call that
// started them. Requests go over HTTPS only; addresses are never printed (they may carry access codes).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

struct WebReply {
    bool isError = false;
    std::string response;  // the body; for a failed transfer, what went wrong
};

class WebRequests {
public:
    using Listener = std::function<void(const WebReply&)>;
    static constexpr double kPollMs = 10;              // engine time between polls while busy
    static constexpr long kConnectTimeoutMs = 10000;   // the platform's limits for a request
    static constexpr long kRequestTimeoutMs = 30000;

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // A GET of the address. With `saveAs`, the body goes into that file of the temporary (caches)
    // directory as it arrives, and the reply's response is empty. A reply with an HTTP status of 400 or
    // more is an error too.
    void get(const std::string& address, Listener listener, const std::optional<std::string>& saveAs = std::nullopt);
    // Whether a TCP connection to the host's port opens within the time-out; closed at once either way.
    void probe(const std::string& host, int port, long timeoutMs, std::function<void(bool)> done);
    std::size_t pending() const;

    // Tests only: plain http to 127.0.0.1, for a loopback server without a certificate.
    static void allowPlainHttpOnLoopback(bool allow);

private:
    struct Transfer;
    void start(std::unique_ptr<Transfer> transfer);
    void poll();
    std::vector<std::unique_ptr<Transfer>> transfers_;
    void* multi_ = nullptr;
    engine::Scope scope_;
    engine::TimerId timer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A value as one path segment (RFC 3986): everything but the unreserved characters percent-encoded, and
// a segment of dots only encoded whole, so that it cannot climb.
std::string encodeSegment(std::string_view text);
std::string encodeValueSegment(const Value& value);  // a number in its shortest decimal form
std::string numberText(double value);                 // the shortest decimal form: 50, 7.5

// The base of the web-service systems: its own request client, and callbacks that go quiet once the
// system is gone.
class WebService : public System {
protected:
    using System::System;
    ~WebService() override { *alive_ = false; }
    template <class F>
    auto whileAlive(F fn) const {
        return [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)](auto&&... a) {
            if (const auto live = alive.lock(); live && *live) fn(std::forward<decltype(a)>(a)...);
        };
    }
    WebRequests web_;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vesk
