// The runner's own documents folder in the system's temporary folder, gone however the run ends: at
// the end, on an exception, on exit(), on an interrupt or a termination signal; a folder that a killed
// run left behind (its name carries that run's process id) is swept at the next start.
#pragma once
#include <filesystem>

namespace playscript {

class TempDocuments {
public:
    TempDocuments();  // creates the folder; throws std::runtime_error when it cannot
    ~TempDocuments();
    TempDocuments(const TempDocuments&) = delete;
    TempDocuments& operator=(const TempDocuments&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The signal that asked the run to stop (SIGINT, SIGTERM, SIGHUP), or 0. The runner checks it
    // between steps, ends the game, removes the folder and then raises the signal again.
    static int stopSignal();
    [[noreturn]] static void stopNow();

    // Removes folders of earlier runs whose process is gone; `temp` is the folder to look in.
    static void sweepAbandoned(const std::filesystem::path& temp);

private:
    std::filesystem::path path_;
};

}  // namespace playscript
