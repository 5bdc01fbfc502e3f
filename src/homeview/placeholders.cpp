// Placeholders for names bound before their subsystem exists. Each entry goes when its subsystem lands.
//
// - Scene "screenview": the in-game screen replaces this empty scene; Start and Continue go to it.
#include <memory>

#include "engine/scenes.hpp"
#include "homeview/homeview.hpp"

namespace homeview {

void registerPlaceholderScreen() {
    engine::scenes().define("screenview", [] { return std::make_unique<engine::Scene>(); });
}

}  // namespace homeview
