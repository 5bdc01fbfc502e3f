// The moves and object handlers that location loaders bind to hot spots and drop targets. A hot spot
// calls them with its tap event; the drop dispatch calls them with nullptr. True uses the tap up.
#pragma once
#include "engine/engine.hpp"
#include "screenview/navigation/moves.hpp"  // the moves `scene<A>to<B>` and the named exits

namespace screenview {

// Object handlers (`scene<N><Object>`), locations 1 to 15.
bool scene3Window(const engine::TapEvent* e = nullptr);
bool scene4Pipe(const engine::TapEvent* e = nullptr);
bool scene9Sign(const engine::TapEvent* e = nullptr);
bool scene11Maze(const engine::TapEvent* e = nullptr);
bool scene13Screwdriver(const engine::TapEvent* e = nullptr);
bool scene13Clutter(const engine::TapEvent* e = nullptr);
bool scene14Clutter(const engine::TapEvent* e = nullptr);
bool scene14Stick(const engine::TapEvent* e = nullptr);

// Object handlers, locations 16 to 73.
bool scene16Sign(const engine::TapEvent* e = nullptr);
bool scene19Motor(const engine::TapEvent* e = nullptr);
bool scene19Ladder(const engine::TapEvent* e = nullptr);
bool scene20Keg(const engine::TapEvent* e = nullptr);
bool scene20Puzzle(const engine::TapEvent* e = nullptr);
bool scene20Valve(const engine::TapEvent* e = nullptr);
bool scene20Oil(const engine::TapEvent* e = nullptr);
bool scene23Lever(const engine::TapEvent* e = nullptr);
bool scene23Pickaxe(const engine::TapEvent* e = nullptr);
bool scene24Padlock(const engine::TapEvent* e = nullptr);
bool scene24Key(const engine::TapEvent* e = nullptr);
bool scene27Lid(const engine::TapEvent* e = nullptr);
bool scene27Base(const engine::TapEvent* e = nullptr);
bool scene27Switch(const engine::TapEvent* e = nullptr);
bool scene29Shelf(const engine::TapEvent* e = nullptr);
bool scene30Papers(const engine::TapEvent* e = nullptr);
bool scene31Pieces(const engine::TapEvent* e = nullptr);
bool scene33Maze(const engine::TapEvent* e = nullptr);
bool scene34BP(const engine::TapEvent* e = nullptr);
bool scene34SwapBP(const engine::TapEvent* e = nullptr);
bool scene35Symbol(const engine::TapEvent* e = nullptr);
bool scene38HookUp(const engine::TapEvent* e = nullptr);
bool scene38Hook(const engine::TapEvent* e = nullptr);
bool scene38Wheels(const engine::TapEvent* e = nullptr);
bool scene38Downstairs(const engine::TapEvent* e = nullptr);
bool scene39Hook(const engine::TapEvent* e = nullptr);
bool scene40Boltcutters(const engine::TapEvent* e = nullptr);
bool scene40Symbols(const engine::TapEvent* e = nullptr);
bool scene41Boxes(const engine::TapEvent* e = nullptr);
bool scene41Lever(const engine::TapEvent* e = nullptr);
bool scene42Clock(const engine::TapEvent* e = nullptr);
// Steps the loaders start: the emptied keg's oil spill at 20.
void scene20AnimateOilSpill();

// Object handlers, locations 74 to 131.

// Object handlers, locations 132 to 158.

// Object handlers, locations 159 to 190.

// Object handlers, locations 191 to 256.

// The dream scenes d1 to d4.

}  // namespace screenview
