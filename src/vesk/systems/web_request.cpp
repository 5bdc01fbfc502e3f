// The web-request client on libcurl's multi interface.
#include "vesk/systems/web_request.hpp"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>

#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace vesk {
namespace {

// One switch for all clients of the process, read by get while it sets a request up, so a change
// leaves requests already started as they were.
bool plainLoopback = false;

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

// The address must be followed by ':' or '/', so a longer host name that merely begins with the
// same digits does not match.
bool isLoopbackHttp(const std::string& address) {
    for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/"}) {
        if (address.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// libcurl's write callback, called once per piece of the body. Returning another count than was
// handed in would make libcurl fail the transfer.
std::size_t intoText(char* data, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

}  // namespace

// One request or probe. transfers_ owns it while libcurl works on it, and poll moves it out once
// it is done. It lives behind a pointer because libcurl holds the address of body, which must not
// move when the list grows.
struct WebRequests::Transfer {
    CURL* easy = curl_easy_init();
    std::string body;
    std::FILE* file = nullptr;
    Listener listener;
    std::function<void(bool)> probeDone;
    ~Transfer() {
        if (file) std::fclose(file);
        if (easy) curl_easy_cleanup(easy);
    }
};

WebRequests::WebRequests() {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted: the last cleanup frees libcurl's globals
    multi_ = curl_multi_init();
}

// libcurl asks for this order: the handles leave the multi handle, ~Transfer cleans each one up,
// and the multi handle goes last. alive_ is cleared first because a listener running inside poll
// may be what destroys the client.
WebRequests::~WebRequests() {
    *alive_ = false;
    scope_.end();
    for (const auto& t : transfers_) curl_multi_remove_handle(multiOf(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(multiOf(multi_));
    curl_global_cleanup();
}

void WebRequests::allowPlainHttpOnLoopback(bool allow) {
    plainLoopback = allow;
}

std::size_t WebRequests::pending() const {
    return transfers_.size();
}

void WebRequests::get(const std::string& address, Listener listener, const std::optional<std::string>& saveAs) {
    auto t = std::make_unique<Transfer>();
    if (!t->easy) return;
    t->listener = std::move(listener);
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    const bool loopback = plainLoopback && isLoopbackHttp(address);
    // An address of another scheme is not turned away here: libcurl fails the transfer when it
    // runs, and the listener hears an error reply.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, loopback ? "http" : "https");
    if (loopback) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);  // percent-encoded segments reach the service as they are
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kRequestTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (saveAs) {
        const auto path = engine::files().path(engine::Dir::Temporary, *saveAs);
        t->file = path ? std::fopen(path->c_str(), "wb") : nullptr;
        if (!t->file) {
            // Reported from the clock like any reply: nothing runs inside the caller's call.
            const WebReply failed{true, "cannot write the file " + *saveAs};
            engine::scheduler().after(scope_, 0, [failed, listener = std::move(t->listener)] {
                if (listener) listener(failed);
            });
            return;
        }
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t->file);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, nullptr);  // fwrite
    } else {
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, intoText);
    }
    start(std::move(t));
}

// Shares the list and the timer with get. The http scheme just forms an address, since
// CONNECT_ONLY ends the transfer once the connection stands.
void WebRequests::probe(const std::string& host, int port, long timeoutMs, std::function<void(bool)> done) {
    auto t = std::make_unique<Transfer>();
    if (!t->easy) return;
    t->probeDone = std::move(done);
    const std::string address = "http://" + host + ":" + std::to_string(port) + "/";
    curl_easy_setopt(t->easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(t->easy, CURLOPT_CONNECT_ONLY, 1L);  // a TCP connection, nothing sent
    curl_easy_setopt(t->easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
    start(std::move(t));
}

// Hands the transfer to libcurl and sees that the poll timer runs. One timer serves all transfers,
// so a request made while it is pending just joins the list.
void WebRequests::start(std::unique_ptr<Transfer> transfer) {
    curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multiOf(multi_), transfer->easy) != CURLM_OK) return;
    transfers_.push_back(std::move(transfer));
    if (!engine::scheduler().isPending(timer_)) {
        timer_ = engine::scheduler().after(scope_, kPollMs, [this] { poll(); }, 0);
    }
}

void WebRequests::poll() {
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        curl_multi_remove_handle(multiOf(multi_), message->easy_handle);
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if ((*it)->easy != message->easy_handle) continue;
            finished.emplace_back(std::move(*it), message->data.result);
            transfers_.erase(it);
            break;
        }
    }
    // Done before the listeners run, while this object still exists; a listener that starts a
    // request then finds no pending timer, and start sets a new one.
    if (transfers_.empty()) engine::scheduler().cancel(timer_);
    // Listeners may start requests or end the system that owns this client.
    const std::weak_ptr<bool> alive = alive_;
    for (auto& [t, result] : finished) {
        // Closing writes out the last buffered bytes before the listener opens the saved file.
        if (t->file) {
            std::fclose(t->file);
            t->file = nullptr;
        }
        if (t->probeDone) {
            t->probeDone(result == CURLE_OK);
        } else if (t->listener) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            WebReply reply;
            if (result != CURLE_OK) {
                reply = {true, curl_easy_strerror(result)};
            } else {
                // A completed transfer can still be an error: status 404 gives isError true with
                // the body as the response. Redirects are not followed, so a 302 counts as a
                // success.
                reply = {status >= 400, std::move(t->body)};
            }
            t->listener(reply);
        }
        // alive is a local weak pointer, so it can be asked even when the listener has destroyed
        // this client. Outcomes still waiting in finished are then dropped untold.
        if (alive.expired() || !*alive.lock()) return;
    }
}

// Works byte by byte, so a UTF-8 character outside ASCII becomes several escapes. "a b/c" gives
// "a%20b%2Fc" and ".." gives "%2E%2E", while "v1.2" stays as it is.
std::string encodeSegment(std::string_view text) {
    const bool onlyDots = !text.empty() && text.find_first_not_of('.') == std::string_view::npos;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '_' || u == '~' || (u == '.' && !onlyDots);
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

std::string numberText(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string encodeValueSegment(const Value& value) {
    if (value.is_string()) return encodeSegment(std::string_view(value.get_ref<const std::string&>()));
    // Integers and floating values are both read as double, so 50 and 50.0 give "50", where dump
    // would write the second as "50.0".
    if (value.is_number()) return encodeSegment(numberText(value.get<double>()));
    return encodeSegment(value.dump());
}

}  // namespace vesk
