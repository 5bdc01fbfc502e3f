// A tiny HTTP server on 127.0.0.1 for the web-service tests: it answers every GET from a handler on its
// own thread and keeps the request paths it saw, exactly as they arrived.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vesk::testing {

// Listens on a port the kernel picks, while one background thread accepts clients in turn, takes
// the path from each request, records it and sends back what the handler returns. The recorded
// paths are shared with the test's thread under a mutex. The handler runs on the server's thread,
// so whatever it captures must outlive this object.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Answer(const std::string& path)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in the address is zero, so bind picks a free one and getsockname reads it back.
        // If a step fails, port() stays 0 and no thread is started.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // The thread must end before the listener is closed, because it still polls that
        // descriptor.
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> paths() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }

    // A port on which nothing listens (bound a moment, then closed).
    static int closedPort() {
        LoopbackServer probe([](const std::string&) { return Answer{}; });
        return probe.port();
    }

private:
    void serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 20 ms limit makes an idle loop look at stop_ again, so the destructor need not
            // wait for another client.
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;  // a connection probe: closed without a request
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /a?b=1 HTTP/1.1" start is 4 and the path is "/a?b=1", query included.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            // Storing the path before replying means a client that holds its reply finds the path
            // in paths(). The lock ends before the handler runs, so the handler may call paths()
            // itself.
            std::lock_guard<std::mutex> lock(mutex_);
            paths_.push_back(path);
        }
        const Answer a = handler_(path);
        const std::string reply = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Length: " +
                                  std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
};

}  // namespace vesk::testing
