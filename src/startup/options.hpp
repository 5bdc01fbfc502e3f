// Command-line options of the ondrel2 executable.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace startup {

struct Options {
    bool headless = false;
    std::string script;      // --script FILE (headless)
    std::string assets;      // --assets DIR
    std::string shipped;     // the game's own resource files
    std::string documents;   // --documents DIR
    bool placeholderArt = false;
    bool verbose = false;    // --verbose: each missing sound, film and font on its own console line
    bool fullscreen = false;
    int windowWidth = 1280, windowHeight = 800;
    std::uint64_t seed = 1;
    std::string locale = "en";
    std::string time;        // --time "YYYY-MM-DD HH:MM:SS"
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();
// The asset folder: --assets, else assets/ beside the binary, else the source tree's assets/.
std::string defaultAssetFolder(const std::string& argv0);
// Without an asset folder every picture is missing and nothing shows where to tap: placeholder art is
// switched on then, with one console line saying so. A folder that exists keeps the option as given.
// True when it switched it on.
bool placeholderArtWithoutAssets(Options& options);
// The game's own resource files ("vesk.ini", "vesk.cfg"): resources/ beside the binary or in the source tree.
std::string shippedResourceFolder(const std::string& argv0);

}  // namespace startup
