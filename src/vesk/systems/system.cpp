// The system-information system: answers from the engine's system information, and the store links.
#include "vesk/systems/system.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core.hpp"
#include "engine/log.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"
#include "vesk/systems/config.hpp"

namespace vesk {
namespace {

// Answers questions about the platform from engine::sys(), builds store links, and takes and saves
// screen captures. A store link depends on an id given earlier to registerAppID(), and launch
// arguments have to be registered before isAndroidTV() is first asked, because its answer is kept.
// A capture is made by captureScreen() and then handed to saveCapture(), which also disposes of
// the image object.
constexpr char kLeanbackCategory[] = "android.intent.category.LEANBACK_LAUNCHER";
constexpr int kCaptureQuality = 90;           // JPEG quality of screen captures, 0..100
constexpr double kCaptureRemovalMs = 250;     // a saved capture's image object lingers this long

std::string lowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether the launch arguments (any nesting of tables) carry the TV launcher category.
bool mentionsLeanback(const Value& v) {
    if (v.is_string()) {
        return v.get<std::string>() == kLeanbackCategory;
    }
    if (v.is_structured()) {
        // Iterating an object visits its values, not its keys, so a category that appears only as
        // a key is not found.
        return std::any_of(v.begin(), v.end(), [](const Value& m) { return mentionsLeanback(m); });
    }
    return false;
}

// Store name, the name its id is registered under, and the address before the id.
struct StoreLink {
    const char* store;
    const char* registeredAs;
    const char* prefix;
};
constexpr StoreLink kStoreLinks[] = {
    {"apple", "ios", "https://apps.apple.com/app/"},
    {"amazon", "amazon", "https://www.amazon.com/gp/mas/dl/android?p="},
    {"google", "android", "https://play.google.com/store/apps/details?id="},
    {"none", "none", ""},  // the id registered as "none" is the address itself
};

}  // namespace

std::string SystemInfo::getPlatform() const {
    return engine::sys().platform;
}

std::string SystemInfo::getEnvironment() const {
    return engine::sys().environment;
}

std::string SystemInfo::getModel() const {
    return engine::sys().model;
}

std::string SystemInfo::getVersion() const {
    return engine::sys().appVersion;
}

std::string SystemInfo::getTargetStore() const {
    return "none";
}

bool SystemInfo::isKindle() const {
    const std::string model = getModel();
    // rfind with position 0 can match only at the start, so this is a prefix test: "KFTT" passes,
    // "XKF" does not. A simulator is never reported as a Kindle, whatever its model.
    return isDevice() && (model == "Kindle Fire" || model == "WFJWI" || model.rfind("KF", 0) == 0);
}

bool SystemInfo::isAndroidTV() {
    if (!isAndroidTV_) {
        isAndroidTV_ = isDevice() && !launchArguments_.is_null() && mentionsLeanback(launchArguments_);
    }
    return *isAndroidTV_;
}

void SystemInfo::registerLaunchArguments(Value arguments) {
    launchArguments_ = std::move(arguments);
}

void SystemInfo::registerAppID(const std::string& store, const std::string& id) {
    // Lower-casing here and in getAppID() makes the store name case-insensitive; registering "iOS"
    // after "ios" replaces the id.
    appIDs_[lowerCase(store)] = id;
}

std::optional<std::string> SystemInfo::getAppID(const std::string& store) const {
    const auto it = appIDs_.find(lowerCase(store));
    if (it == appIDs_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The target store picks the row and the row's registeredAs picks the id, so "google" needs an id
// registered as "android". Without a matching row or id the result is nullopt, and showAppStore()
// then opens nothing.
std::optional<std::string> SystemInfo::getStoreLink() const {
    const std::string store = getTargetStore();
    for (const auto& link : kStoreLinks) {
        if (store == link.store) {
            const auto id = getAppID(link.registeredAs);
            return id ? std::optional<std::string>(link.prefix + *id) : std::nullopt;
        }
    }
    return std::nullopt;
}

void SystemInfo::showAppStore() const {
    if (const auto link = getStoreLink()) {
        engine::sys().openURL(*link);
    }
}

void SystemInfo::showOtherGames() const {
    // The cast gives null both when no such system is found and when it is of another type; either
    // way nothing is opened.
    const auto* config = dynamic_cast<const Config*>(core().find("config"));
    if (!config) {
        return;
    }
    const Value address = config->get("otherGames", getTargetStore());
    if (address.is_string()) {
        engine::sys().openURL(address.get<std::string>());
    }
}

void SystemInfo::requestExit() const {
    engine::sys().nativeCall("requestExit");
}

engine::Ref<engine::Image> SystemInfo::captureScreen() {
    // The counter is raised before use, so the first file is "screen-capture-1.jpg" and later
    // captures by this object do not overwrite it.
    const std::string file = "screen-capture-" + std::to_string(++captures_) + ".jpg";
    if (!engine::captureToFile(engine::stage().root(), file, engine::Dir::Temporary, kCaptureQuality)) {
        engine::print("ERROR: the screen could not be captured");
        return nullptr;
    }
    auto image = engine::newImage(nullptr, file, engine::Dir::Temporary);
    if (!image) {
        return nullptr;
    }
    image->x = engine::stage().contentWidth() / 2;
    image->y = engine::stage().contentHeight() / 2;
    image->isVisible = false;
    return image;
}

std::optional<SystemInfo::SavedCapture> SystemInfo::saveCapture(const engine::Ref<engine::Image>& capture,
                                                                engine::Dir dir) {
    if (!capture || capture->isRemoved()) {
        return std::nullopt;
    }
    const auto seconds = static_cast<long long>(engine::wallClock().seconds());
    const std::string file = std::to_string(seconds) + ".jpg";
    // The image was left hidden by captureScreen(), so it is shown just for the capture and hidden
    // again straight after, whether or not the save worked.
    capture->isVisible = true;
    const bool saved = engine::captureToFile(capture, file, dir, kCaptureQuality);
    capture->isVisible = false;
    // Scheduled before the result is checked, so a failed save removes the image too. The lambda
    // holds its own reference, which keeps the object alive until then; once it is removed, the
    // check at the top turns further saves away.
    engine::scheduler().after(engine::appScope(), kCaptureRemovalMs, [capture] { capture->removeSelf(); });
    if (!saved) {
        engine::print("ERROR: the capture could not be saved as " + file);
        return std::nullopt;
    }
    return SavedCapture{file, dir};
}

}  // namespace vesk
