// The ondrel2 executable: parses the options, then runs the game in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "startup/launch.hpp"
#include "startup/options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    auto options = startup::parseOptions(args, error);
    if (!options) {
        std::cerr << "ondrel2: " << error << "\n" << startup::usage();
        return 2;
    }
    if (options->help) {
        std::cout << startup::usage();
        return 0;
    }
    if (options->assets.empty()) options->assets = startup::defaultAssetFolder(args[0]);
    startup::placeholderArtWithoutAssets(*options);
    options->shipped = startup::shippedResourceFolder(args[0]);
    return startup::launch(*options);
}
