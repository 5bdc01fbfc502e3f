// The Google Play Games adapter.
#include "vesk/systems/gpgs.hpp"

namespace vesk {

// Maps each operation to a named plug-in call, with "init" sent on construction so that it comes
// before the others. Replies are reduced to what the caller needs: a log-in state or an optional
// name.
GPGS::GPGS() : PluginSystem("gpgs", "gpgs") {
    call("init");
}

void GPGS::login(bool userInitiated, std::function<void(bool)> listener) {
    call("login", args(Value{{"userInitiated", userInitiated}}), guarded([this, listener](const Value&) {
             // The event's content is ignored; the plug-in is asked again, so failure and success
             // take the same path.
             if (listener) listener(isLoggedIn());
         }));
}

void GPGS::logout() {
    if (isLoggedIn()) call("logout");
}

void GPGS::getAccountName(std::function<void(std::optional<std::string>)> callback) {
    call("getAccountName", Value::array(), [callback = std::move(callback)](const Value& reply) {
        if (!callback) return;
        // The object test must come first, since the field lookups after it need an object.
        const bool failed = !reply.is_object() || reply.value("isError", false) || !reply.contains("accountName") ||
                            !reply["accountName"].is_string();
        callback(failed ? std::nullopt : std::optional<std::string>(reply["accountName"].get<std::string>()));
    });
}

void GPGS::showLeaderboards(const Value& options) {
    call("leaderboards.show", options.is_null() ? Value::array() : args(options));
}

}  // namespace vesk
