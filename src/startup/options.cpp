// Command-line parsing for the ondrel2 executable.
#include "startup/options.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/log.hpp"

namespace startup {

namespace {
// Turns the argument list into Options and settles which folders the game reads. parseOptions
// walks the words once, stops at the first bad one and leaves its message in `error`; the size
// reader helps it with the window option. The folder functions come after parsing and look at the
// disk: the asset folder must be filled in before placeholderArtWithoutAssets runs, because that
// call tests the folder and may switch an option on.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long pw = std::strtol(text.c_str(), &end, 10);
    // The width must end exactly at the x: "1280x800" stops there, while "12a0x800" stops at the a
    // and is refused.
    if (end != text.c_str() + x) return false;
    const long ph = std::strtol(text.c_str() + x + 1, &end, 10);
    // The range also catches what strtol lets through: "1280x" reads a height of 0, and an
    // overflowing number comes back as the largest long. The outputs are written only after this,
    // so a refused size leaves them as they were.
    if (*end != '\0' || pw < 160 || ph < 100 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}
}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following word as the option's value and moves the loop's own index past it,
        // so that it is not read again as an option. The word is taken as it stands, even when it
        // begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--documents") {
            if (!value(o.documents)) return std::nullopt;
        } else if (a == "--placeholder-art") {
            o.placeholderArt = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window takes WIDTHxHEIGHT, for example 1280x800";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            // An empty text needs its own test: strtoull leaves `end` on the terminator there and
            // would pass it as 0. "12x" stops at the x and is refused.
            if (v.empty() || *end != '\0') {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (a == "--locale") {
            if (!value(o.locale)) return std::nullopt;
        } else if (a == "--time") {
            if (!value(o.time)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Tested after the loop, so that the two options may come in either order.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    return o;
}

std::string usage() {
    return "usage: ondrel2 [options]\n"
           "  --fullscreen            start in full screen (Alt+Enter toggles)\n"
           "  --window WxH            window size in pixels (default 1280x800)\n"
           "  --assets DIR            the asset folder (pictures, sounds, music, fonts, films)\n"
           "  --documents DIR         where saves and photos live (default: per-user data folder)\n"
           "  --placeholder-art       draw missing pictures as labelled frames\n"
           "  --verbose               name each missing sound, music track, film and font, each sound the\n"
           "                          channels start, fade or drop, and the items the save repair looks for,\n"
           "                          on the console\n"
           "  --headless              run on the virtual clock with no window or sound\n"
           "  --script FILE           with --headless: play a play script and exit with its result\n"
           "  --seed N                seed of the random generator (default 1)\n"
           "  --locale CODE           system language reported to the game (headless, default en)\n"
           "  --time \"Y-M-D H:M:S\"    start of the wall clock (headless)\n";
}

namespace {
// The folder `name` beside the binary, else in the source tree, else (missing) beside the binary.
std::string folderBesideBinaryOrSource(const std::string& argv0, const char* name) {
    namespace fs = std::filesystem;
    // With an error code the file system calls report failure instead of throwing, and a folder
    // that cannot be examined counts as absent.
    std::error_code ec;
    // Normal form: "./build/ondrel2" must not put "/./" into every path the console shows.
    const fs::path beside = (fs::absolute(fs::path(argv0), ec).parent_path() / name).lexically_normal();
    if (fs::is_directory(beside, ec)) return beside.string();
#ifdef ONDREL2_SOURCE_DIR
    const fs::path source = fs::path(ONDREL2_SOURCE_DIR) / name;
    if (fs::is_directory(source, ec)) return source.string();
#endif
    // The path is returned although nothing is there, so that the caller still has a folder to
    // name in its console line.
    return beside.string();
}
}  // namespace

std::string defaultAssetFolder(const std::string& argv0) { return folderBesideBinaryOrSource(argv0, "assets"); }

bool placeholderArtWithoutAssets(Options& options) {
    std::error_code ec;
    // Art already switched on returns false too, and then no line is printed.
    if (options.placeholderArt || std::filesystem::is_directory(options.assets, ec)) return false;
    options.placeholderArt = true;
    engine::print("No asset folder at " + options.assets +
                  ": drawing every picture as a labelled frame (as with --placeholder-art)");
    return true;
}

std::string shippedResourceFolder(const std::string& argv0) {
    return folderBesideBinaryOrSource(argv0, "resources");
}

}  // namespace startup
