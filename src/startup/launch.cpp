// Starts the engine on the chosen backend and hands over to the game's entry point.
#include "startup/launch.hpp"

#include <iostream>

#include "engine/sdl/app.hpp"
#include "playscript/script.hpp"
#include "startup/entry.hpp"

namespace startup {

// Branches on the headless flag: a play script's own result becomes the exit status, while a
// windowed run copies the options into an engine configuration and passes the entry point as a
// callback.
int launch(const Options& options) {
    if (options.headless) {
        if (options.script.empty()) {
            std::cerr << "ondrel2: --headless needs --script FILE\n";
            return 2;
        }
        return playscript::runScript(options);
    }
    // Locale and time are not copied, since they apply only to the headless run, which receives
    // the whole Options.
    engine::EngineConfig config;
    config.assets = options.assets;
    config.shipped = options.shipped;
    config.documents = options.documents;
    config.placeholderArt = options.placeholderArt;
    config.verbose = options.verbose;
    config.pixelWidth = options.windowWidth;
    config.pixelHeight = options.windowHeight;
    config.seed = options.seed;
    return engine::sdl::runWindowed(config, options.fullscreen, [] { startup::main(); });
}

}  // namespace startup
