// The system-information system `system`: the platform, the device and the store the build targets.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/display.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class SystemInfo : public System {
public:
    SystemInfo() : System("system") {}

    std::string getPlatform() const;  // "ios", "android", "macos", "win32", "linux", "tvos", "html5"
    std::string getEnvironment() const;  // "device" or "simulator"
    std::string getModel() const;
    std::string getVersion() const;
    std::string getTargetStore() const;  // "none" on a desktop build

    bool isDevice() const { return getEnvironment() == "device"; }
    bool isSimulator() const { return getEnvironment() == "simulator"; }
    bool isIOS() const { return getPlatform() == "ios"; }
    bool isAndroid() const { return getPlatform() == "android"; }
    bool isOSX() const { return getPlatform() == "macos"; }
    bool isWindows() const { return getPlatform() == "win32"; }
    bool isLinux() const { return getPlatform() == "linux"; }
    bool isAppleTV() const { return getPlatform() == "tvos"; }
    bool isWeb() const { return getPlatform() == "html5"; }
    bool isDesktop() const { return isOSX() || isWindows() || isLinux(); }
    bool isMobile() const { return isIOS() || isAndroid(); }
    bool isKindle() const;
    bool isAmazonTV() const { return getModel() == "AFTB"; }
    bool isAndroidTV();  // worked out once, then cached
    bool isTV() { return isAppleTV() || isAmazonTV() || isAndroidTV(); }

    // Store links and launch arguments; nothing in the game calls these.
    void registerLaunchArguments(Value arguments);
    void registerAppID(const std::string& store, const std::string& id);
    std::optional<std::string> getAppID(const std::string& store) const;
    std::optional<std::string> getStoreLink() const;
    void showAppStore() const;     // a desktop has no in-application store: opens the store link
    void showOtherGames() const;   // the address "otherGames" of the configuration gives this store
    void requestExit() const;

    // The screen as it shows now, in a new image object centred on the content area and hidden;
    // nullptr (and a console line) when it cannot be captured.
    engine::Ref<engine::Image> captureScreen();
    // Shows the capture, saves it as "<seconds of the wall clock>.jpg" in the folder, hides it and
    // removes it 250 ms later: the file's name and folder, or nullopt when it cannot be written.
    struct SavedCapture {
        std::string file;
        engine::Dir dir;
    };
    std::optional<SavedCapture> saveCapture(const engine::Ref<engine::Image>& capture,
                                            engine::Dir dir = engine::Dir::Temporary);

private:
    std::map<std::string, std::string> appIDs_;  // lower-case store name to the application's id there
    Value launchArguments_;
    std::optional<bool> isAndroidTV_;
    int captures_ = 0;  // names the temporary file of each screen capture
};

}  // namespace vesk
