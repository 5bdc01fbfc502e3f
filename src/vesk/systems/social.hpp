// The optional sharing system `social`: the platform's native sharing popup, through the "social"
// plug-in. This desktop has no such popup: it can never be shown here.
#pragma once
#include <string>

#include "vesk/plugins.hpp"

namespace vesk {

class Social : public PluginSystem {
public:
    Social() : PluginSystem("social", "social") {}
    bool canShowPopup(const std::string& service) { return call("canShowPopup", args(service)) == true; }
    // The listener, when given, hears the popup's outcome.
    void showPopup(const std::string& service, const std::string& message, const Value& image,
                   const std::string& address, PluginListener listener = nullptr) {
        if (!canShowPopup(service)) return;
        const Value options = {{"service", service}, {"message", message}, {"image", image}, {"url", address}};
        call("showPopup", args(options), listener ? guarded(listener) : PluginListener());
    }
};

}  // namespace vesk
