// Stand-ins for names the location loaders bind before their own issue builds them. This is the one
// list of them: the navigation issue replaces the moves, the interaction issues the object handlers,
// each puzzle's issue its `new`. Delete a line here when its real definition lands.
#include "puzzles/puzzle.hpp"
#include "screenview/interactions/handlers.hpp"

namespace screenview {

// Object handlers of locations 16 to 73: handler issues I, II and the mine-exit issue.

// Object handlers of locations 74 to 131: the mine-exit and tunnel handler issues.

// Object handlers of locations 159 to 190: the lake and cabin handler issue.

// Object handlers of locations 191 to 256: the ruins, garage and close-up handler issues.

}  // namespace screenview

namespace puzzles {

// Puzzle modules: each puzzle's issue. The stand-in keeps the contract and draws nothing.

}  // namespace puzzles
