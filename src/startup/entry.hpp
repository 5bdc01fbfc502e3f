// The game's entry point: engine configuration, native set-up, then the blank first scene.
#pragma once

namespace startup {
void main();
}
