// The move graph of the whole game and the operations it names: every move `scene<A>to<B>`, the seven
// named exits and the timed steps of the gondola crossing. Loaders bind these to their exit hot spots.
#pragma once
#include "engine/engine.hpp"

namespace screenview {

// How a move acts: the standard move, the standard move after a sound or after showing the back
// arrow, or one of the special moves with its own table.
enum class MoveKind { Standard, Sound, Arrow, Special };
// What a move answers when it moves: the tap is used up, or it goes on to the hot spots beneath.
// Special moves answer branch by branch.
enum class MoveResult { UsesTap, PassesOn, ByBranch };
// How the player reaches it: a hot spot of A's loader, also a drop target, bound only in some state,
// bound twice, called by an object handler, run by a timer or a fade's end, or bound to nothing.
enum class MoveReach { Spot, Drop, SpotWhile, DropWhile, TwoSpots, CalledBy, Timer, Unbound };

// The move graph: X(A, B, kind, result, sound, reach) for each of the 246 moves, by A.
// clang-format off
#define ONDREL2_MOVE_GRAPH(X) \
    X(1, 2, Arrow, PassesOn, nullptr, Spot) \
    X(1, 3, Arrow, PassesOn, nullptr, Spot) \
    X(1, 4, Arrow, PassesOn, nullptr, SpotWhile) \
    X(2, 3, Standard, PassesOn, nullptr, Unbound) \
    X(3, 4, Standard, PassesOn, nullptr, Unbound) \
    X(3, 5, Standard, PassesOn, nullptr, CalledBy) \
    X(5, 6, Standard, PassesOn, nullptr, Spot) \
    X(5, 8, Special, ByBranch, nullptr, Spot) \
    X(6, 7, Special, ByBranch, nullptr, Spot) \
    X(6, 8, Standard, PassesOn, nullptr, Unbound) \
    X(8, 9, Standard, UsesTap, nullptr, Spot) \
    X(8, 54, Standard, UsesTap, nullptr, Spot) \
    X(9, 10, Standard, UsesTap, nullptr, Spot) \
    X(9, 15, Standard, UsesTap, nullptr, Spot) \
    X(10, 11, Special, ByBranch, nullptr, Spot) \
    X(10, 14, Sound, UsesTap, "OpenSqueaky", Spot) \
    X(11, 12, Standard, UsesTap, nullptr, Spot) \
    X(15, 16, Standard, UsesTap, nullptr, Spot) \
    X(15, 17, Standard, UsesTap, nullptr, Spot) \
    X(15, 25, Standard, UsesTap, nullptr, Spot) \
    X(16, 36, Special, ByBranch, nullptr, Drop) \
    X(17, 19, Standard, UsesTap, nullptr, Spot) \
    X(17, 20, Standard, UsesTap, nullptr, Spot) \
    X(17, 23, Standard, UsesTap, nullptr, Spot) \
    X(18, 33, Standard, PassesOn, nullptr, Unbound) \
    X(19, 20, Standard, PassesOn, nullptr, Unbound) \
    X(19, 25, Standard, PassesOn, nullptr, Unbound) \
    X(19, 38, Standard, UsesTap, nullptr, Unbound) \
    X(21, 22, Standard, PassesOn, nullptr, Unbound) \
    X(23, 24, Standard, PassesOn, nullptr, Spot) \
    X(24, 18, Standard, UsesTap, nullptr, SpotWhile) \
    X(25, 26, Standard, PassesOn, nullptr, Spot) \
    X(26, 27, Standard, PassesOn, nullptr, Spot) \
    X(26, 28, Standard, PassesOn, nullptr, Spot) \
    X(26, 43, Special, ByBranch, nullptr, Drop) \
    X(28, 29, Sound, PassesOn, "SqueakyDoor", Spot) \
    X(29, 30, Standard, PassesOn, nullptr, Spot) \
    X(29, 31, Standard, PassesOn, nullptr, Spot) \
    X(30, 33, Standard, PassesOn, nullptr, Spot) \
    X(30, 34, Standard, PassesOn, nullptr, Spot) \
    X(31, 32, Standard, UsesTap, nullptr, SpotWhile) \
    X(33, 30, Standard, PassesOn, nullptr, Unbound) \
    X(34, 35, Special, ByBranch, nullptr, Spot) \
    X(36, 37, Standard, UsesTap, nullptr, Spot) \
    X(36, 38, Standard, UsesTap, nullptr, Spot) \
    X(36, 40, Standard, UsesTap, nullptr, Spot) \
    X(41, 42, Standard, UsesTap, nullptr, Spot) \
    X(43, 44, Standard, UsesTap, nullptr, Spot) \
    X(44, 46, Standard, UsesTap, nullptr, Spot) \
    X(44, 47, Standard, UsesTap, nullptr, Spot) \
    X(47, 59, Standard, UsesTap, nullptr, Unbound) \
    X(49, 45, Standard, UsesTap, nullptr, DropWhile) \
    X(50, 48, Standard, UsesTap, nullptr, Spot) \
    X(50, 49, Standard, UsesTap, nullptr, Spot) \
    X(51, 52, Standard, UsesTap, nullptr, Spot) \
    X(51, 53, Standard, UsesTap, nullptr, Spot) \
    X(52, 246, Sound, UsesTap, "PaperPickup", Spot) \
    X(54, 55, Standard, UsesTap, nullptr, Spot) \
    X(55, 56, Standard, UsesTap, nullptr, Spot) \
    X(55, 57, Standard, UsesTap, nullptr, Spot) \
    X(55, 58, Standard, UsesTap, nullptr, Spot) \
    X(57, 65, Standard, UsesTap, nullptr, Unbound) \
    X(58, 59, Standard, UsesTap, nullptr, Spot) \
    X(58, 60, Standard, PassesOn, nullptr, Spot) \
    X(60, 61, Standard, UsesTap, nullptr, Spot) \
    X(61, 62, Standard, PassesOn, nullptr, CalledBy) \
    X(62, 63, Standard, PassesOn, nullptr, Spot) \
    X(63, 64, Standard, UsesTap, nullptr, Spot) \
    X(65, 66, Standard, PassesOn, nullptr, Spot) \
    X(66, 67, Sound, UsesTap, "MetalStairsUp", Spot) \
    X(66, 73, Special, ByBranch, nullptr, Spot) \
    X(67, 68, Standard, UsesTap, nullptr, Spot) \
    X(67, 74, Sound, UsesTap, "MetalStairsUp", Spot) \
    X(68, 69, Standard, UsesTap, nullptr, Spot) \
    X(69, 70, Special, ByBranch, nullptr, Spot) \
    X(69, 71, Special, ByBranch, nullptr, Spot) \
    X(69, 72, Special, ByBranch, nullptr, Spot) \
    X(74, 78, Standard, UsesTap, nullptr, Spot) \
    X(74, 82, Standard, UsesTap, nullptr, Spot) \
    X(75, 76, Standard, UsesTap, nullptr, Spot) \
    X(76, 78, Standard, UsesTap, nullptr, Unbound) \
    X(78, 75, Standard, UsesTap, nullptr, Spot) \
    X(78, 79, Standard, UsesTap, nullptr, Spot) \
    X(79, 80, Standard, UsesTap, nullptr, Spot) \
    X(79, 83, Special, ByBranch, nullptr, Spot) \
    X(80, 81, Standard, UsesTap, nullptr, Spot) \
    X(82, 77, Special, ByBranch, nullptr, Spot) \
    X(82, 101, Special, ByBranch, nullptr, Spot) \
    X(84, 85, Standard, UsesTap, nullptr, Spot) \
    X(84, 88, Standard, UsesTap, nullptr, Spot) \
    X(84, 94, Standard, UsesTap, nullptr, TwoSpots) \
    X(85, 86, Sound, UsesTap, "Metal_Door_Open_4", Spot) \
    X(86, 87, Standard, PassesOn, nullptr, Spot) \
    X(86, 92, Standard, UsesTap, nullptr, Spot) \
    X(88, 89, Sound, UsesTap, "MedalLadder", Spot) \
    X(89, 90, Standard, UsesTap, nullptr, Spot) \
    X(89, 251, Standard, UsesTap, nullptr, Spot) \
    X(91, 92, Standard, PassesOn, nullptr, Unbound) \
    X(92, 93, Standard, UsesTap, nullptr, Spot) \
    X(93, 101, Sound, PassesOn, "OpenGate", Unbound) \
    X(95, 253, Special, ByBranch, nullptr, Spot) \
    X(96, 97, Standard, UsesTap, nullptr, Spot) \
    X(97, 91, Sound, UsesTap, "Metal_Door_Open_4", Spot) \
    X(97, 96, Standard, UsesTap, nullptr, Spot) \
    X(98, 99, Standard, UsesTap, nullptr, Spot) \
    X(99, 100, Standard, PassesOn, nullptr, Spot) \
    X(99, 102, Standard, PassesOn, nullptr, Spot) \
    X(99, 108, Standard, PassesOn, nullptr, Spot) \
    X(101, 98, Standard, UsesTap, nullptr, Spot) \
    X(101, 118, Standard, UsesTap, nullptr, Spot) \
    X(102, 103, Special, ByBranch, nullptr, Drop) \
    X(102, 104, Special, ByBranch, nullptr, Spot) \
    X(104, 105, Standard, UsesTap, nullptr, CalledBy) \
    X(104, 106, Sound, UsesTap, "OpenMetalDoor", Spot) \
    X(105, 126, Standard, UsesTap, nullptr, SpotWhile) \
    X(106, 107, Standard, PassesOn, nullptr, Spot) \
    X(106, 110, Standard, UsesTap, nullptr, Spot) \
    X(108, 109, Standard, PassesOn, nullptr, Spot) \
    X(109, 111, Standard, PassesOn, nullptr, Spot) \
    X(109, 112, Standard, PassesOn, nullptr, Spot) \
    X(111, 114, Special, ByBranch, nullptr, Timer) \
    X(111, 254, Standard, PassesOn, nullptr, Spot) \
    X(114, 115, Standard, PassesOn, nullptr, Spot) \
    X(114, 116, Standard, PassesOn, nullptr, Spot) \
    X(115, 117, Standard, UsesTap, nullptr, SpotWhile) \
    X(115, 119, Standard, PassesOn, nullptr, Unbound) \
    X(116, 247, Standard, UsesTap, nullptr, Spot) \
    X(116, 248, Standard, UsesTap, nullptr, Spot) \
    X(118, 119, Standard, UsesTap, nullptr, Spot) \
    X(118, 120, Standard, UsesTap, nullptr, Spot) \
    X(120, 121, Special, ByBranch, nullptr, Spot) \
    X(120, 125, Standard, UsesTap, nullptr, Spot) \
    X(121, 122, Standard, UsesTap, nullptr, Spot) \
    X(122, 123, Standard, UsesTap, nullptr, Spot) \
    X(123, 124, Standard, UsesTap, nullptr, Spot) \
    X(123, 125, Standard, UsesTap, nullptr, Unbound) \
    X(127, 129, Standard, PassesOn, nullptr, Unbound) \
    X(128, 129, Arrow, UsesTap, nullptr, Spot) \
    X(129, 130, Special, ByBranch, nullptr, Spot) \
    X(129, 131, Standard, PassesOn, nullptr, Spot) \
    X(131, 132, Standard, PassesOn, nullptr, Spot) \
    X(132, 133, Standard, PassesOn, nullptr, Spot) \
    X(133, 134, Standard, PassesOn, nullptr, Spot) \
    X(134, 135, Standard, UsesTap, nullptr, Spot) \
    X(134, 136, Standard, UsesTap, nullptr, Spot) \
    X(134, 137, Standard, UsesTap, nullptr, Spot) \
    X(136, 139, Standard, UsesTap, nullptr, Spot) \
    X(137, 138, Standard, UsesTap, nullptr, Spot) \
    X(137, 143, Standard, UsesTap, nullptr, Spot) \
    X(138, 149, Special, ByBranch, nullptr, Spot) \
    X(139, 140, Standard, UsesTap, nullptr, Spot) \
    X(140, 141, Standard, UsesTap, nullptr, Spot) \
    X(141, 142, Special, ByBranch, nullptr, Spot) \
    X(143, 144, Standard, UsesTap, nullptr, Spot) \
    X(143, 147, Standard, UsesTap, nullptr, Spot) \
    X(144, 145, Standard, UsesTap, nullptr, SpotWhile) \
    X(147, 146, Special, ByBranch, nullptr, Spot) \
    X(147, 148, Special, ByBranch, nullptr, Spot) \
    X(149, 150, Standard, UsesTap, nullptr, Spot) \
    X(150, 152, Standard, UsesTap, nullptr, Spot) \
    X(152, 153, Standard, UsesTap, nullptr, Spot) \
    X(153, 154, Standard, UsesTap, nullptr, Spot) \
    X(154, 159, Standard, UsesTap, nullptr, Spot) \
    X(154, 160, Standard, UsesTap, nullptr, Spot) \
    X(155, 156, Standard, UsesTap, nullptr, Spot) \
    X(156, 157, Special, ByBranch, nullptr, Spot) \
    X(157, 158, Standard, UsesTap, nullptr, SpotWhile) \
    X(159, 155, Standard, UsesTap, nullptr, Spot) \
    X(160, 161, Standard, UsesTap, nullptr, Spot) \
    X(161, 163, Standard, UsesTap, nullptr, Spot) \
    X(162, 163, Standard, UsesTap, nullptr, Unbound) \
    X(163, 164, Standard, UsesTap, nullptr, Spot) \
    X(163, 166, Standard, UsesTap, nullptr, Spot) \
    X(164, 165, Standard, UsesTap, nullptr, Spot) \
    X(164, 167, Special, ByBranch, nullptr, Drop) \
    X(166, 162, Standard, UsesTap, nullptr, Spot) \
    X(166, 174, Standard, UsesTap, nullptr, Spot) \
    X(167, 168, Special, ByBranch, nullptr, Spot) \
    X(168, 169, Sound, UsesTap, "WoodenLadder", Spot) \
    X(168, 173, Standard, UsesTap, nullptr, Spot) \
    X(169, 170, Standard, UsesTap, nullptr, Spot) \
    X(169, 171, Standard, UsesTap, nullptr, Spot) \
    X(169, 172, Standard, UsesTap, nullptr, Spot) \
    X(171, 249, Standard, UsesTap, nullptr, Spot) \
    X(173, 175, Standard, UsesTap, nullptr, Unbound) \
    X(176, 177, Standard, UsesTap, nullptr, Spot) \
    X(177, 178, Special, ByBranch, nullptr, Spot) \
    X(179, 180, Standard, UsesTap, nullptr, Spot) \
    X(180, 181, Standard, UsesTap, nullptr, Unbound) \
    X(181, 182, Sound, UsesTap, "WalkingOnIce", Spot) \
    X(182, 183, Standard, UsesTap, nullptr, Spot) \
    X(183, 184, Standard, UsesTap, nullptr, Spot) \
    X(183, 189, Standard, UsesTap, nullptr, Spot) \
    X(184, 179, Standard, UsesTap, nullptr, Spot) \
    X(184, 185, Standard, UsesTap, nullptr, Spot) \
    X(184, 187, Standard, UsesTap, nullptr, Spot) \
    X(185, 186, Standard, UsesTap, nullptr, Spot) \
    X(187, 188, Special, ByBranch, nullptr, Spot) \
    X(189, 190, Standard, UsesTap, nullptr, Spot) \
    X(190, 191, Standard, UsesTap, nullptr, Spot) \
    X(190, 192, Standard, UsesTap, nullptr, Spot) \
    X(194, 195, Standard, UsesTap, nullptr, Spot) \
    X(195, 196, Standard, UsesTap, nullptr, Spot) \
    X(196, 197, Standard, UsesTap, nullptr, Spot) \
    X(196, 198, Standard, UsesTap, nullptr, Spot) \
    X(197, 212, Special, ByBranch, nullptr, Drop) \
    X(197, 213, Standard, UsesTap, nullptr, SpotWhile) \
    X(198, 199, Standard, UsesTap, nullptr, Spot) \
    X(198, 200, Standard, UsesTap, nullptr, Spot) \
    X(200, 201, Standard, UsesTap, nullptr, Spot) \
    X(200, 205, Standard, UsesTap, nullptr, Spot) \
    X(201, 202, Standard, UsesTap, nullptr, Unbound) \
    X(201, 203, Standard, UsesTap, nullptr, Spot) \
    X(202, 224, Standard, UsesTap, nullptr, Spot) \
    X(203, 204, Standard, UsesTap, nullptr, Spot) \
    X(203, 210, Standard, UsesTap, nullptr, Spot) \
    X(205, 206, Standard, UsesTap, nullptr, Spot) \
    X(206, 207, Standard, UsesTap, nullptr, Spot) \
    X(206, 227, Standard, UsesTap, nullptr, Spot) \
    X(207, 208, Standard, UsesTap, nullptr, Spot) \
    X(208, 209, Special, ByBranch, nullptr, Spot) \
    X(211, 214, Standard, UsesTap, nullptr, Spot) \
    X(215, 216, Standard, UsesTap, nullptr, Spot) \
    X(215, 220, Standard, UsesTap, nullptr, Spot) \
    X(216, 217, Standard, UsesTap, nullptr, Spot) \
    X(216, 218, Standard, UsesTap, nullptr, Spot) \
    X(216, 219, Standard, UsesTap, nullptr, Spot) \
    X(218, 222, Standard, UsesTap, nullptr, SpotWhile) \
    X(219, 243, Standard, UsesTap, nullptr, Drop) \
    X(227, 228, Standard, UsesTap, nullptr, Spot) \
    X(227, 229, Standard, UsesTap, nullptr, Spot) \
    X(230, 231, Standard, UsesTap, nullptr, TwoSpots) \
    X(231, 223, Special, ByBranch, nullptr, Spot) \
    X(231, 232, Standard, UsesTap, nullptr, Spot) \
    X(232, 233, Special, ByBranch, nullptr, Drop) \
    X(232, 234, Special, ByBranch, nullptr, Drop) \
    X(235, 236, Standard, UsesTap, nullptr, Spot) \
    X(235, 237, Standard, UsesTap, nullptr, Spot) \
    X(236, 242, Sound, UsesTap, "OpenTentFlap", Spot) \
    X(237, 239, Standard, UsesTap, nullptr, Spot) \
    X(238, 225, Standard, UsesTap, nullptr, Spot) \
    X(240, 241, Standard, UsesTap, nullptr, Spot) \
    X(241, 250, Standard, UsesTap, nullptr, Spot) \
    X(244, 245, Standard, UsesTap, nullptr, Spot) \
    X(251, 252, Standard, UsesTap, nullptr, SpotWhile) \
    X(255, 256, Standard, UsesTap, nullptr, SpotWhile)
// clang-format on

#define ONDREL2_DECLARE_MOVE(A, B, kind, result, sound, reach) \
    bool scene##A##to##B(const engine::TapEvent* e = nullptr);
// One row of the graph yields three things: this declaration, the definition in moves.cpp and the
// MoveRow in the table, so the three cannot drift apart. The ## operator pastes the numbers into
// the name, X(1, 2, ...) becoming scene1to2, and it does not expand its operands first, so A and B
// must be plain digits and not named constants. Listing a pair twice would define the same
// function twice and fail to compile, which is also why findMove's index never has to choose
// between two rows. The default argument belongs here alone; the definitions must not repeat it.
ONDREL2_MOVE_GRAPH(ONDREL2_DECLARE_MOVE)
#undef ONDREL2_DECLARE_MOVE

// Named exits.
bool scene191Otherside(const engine::TapEvent* e = nullptr);
// Leads from 208 to 215. The name does not tell the destination, so kNamedExits records it, and
// since the graph has no such row, findMove(208, 215) gives nullptr and runMove must not be called
// with that pair: it asserts that a row exists. No graph row or handler change enters 215, so this
// door is the way to 216 and 220 and all that hangs on them. While it stays shut the line is
// kSeriousDoor; once it is open, the panel exit 208→209 is the one refused, with
// kBunkerAlreadyOpen.
bool scene208BunkerDoor(const engine::TapEvent* e = nullptr);
// Leads from 230 to 235, the same pair as scene230GarageDoor. Two exits between the same two
// locations cannot both be graph rows, because each row makes a function named after its pair and
// scene230to235 could exist only once; hence the names and the entries in kNamedExits. Code that
// looks for an exit by its from and to numbers alone finds two entries for this pair and has to
// tell them apart by name. 235 goes on to 236 and 237, and neither the graph nor the handler
// changes lead into it, so these two doors are its entrances.
bool scene230OutsideDoor(const engine::TapEvent* e = nullptr);
// The other way from 230 to 235, with a refusal of its own: kGarageDoorClosed. A change to what
// happens on arrival in 235 concerns both doors, while a change to the garage door's condition
// belongs here and leaves scene230OutsideDoor alone. The garage door matters in a second place
// too: the graph's 231→223 is refused with kKeepGarageOpen, whose text supposes the door is open.
// Whoever changes when the door opens or shuts should therefore look at both lines, or the player
// may hear that the door is closed in one location and open in the next.
bool scene230GarageDoor(const engine::TapEvent* e = nullptr);
// The one named exit with two destinations: its entry lists 238 and also 240, where the other
// entries have 0. A tool that walks kNamedExits and reads only the first destination would take
// 240 for unreachable, since no graph row or handler change leads there either. The two lead to
// separate branches: 238 goes on to 225, and 240 goes on to 241 and from there to 250. The
// ordinary exit of the same location, 237→239, is a Standard row and has nothing to do with this
// choice.
bool scene237PortableDoor(const engine::TapEvent* e = nullptr);
// Leads from 245 to 65 and closes a chain that crosses all three tables: the handler scene57Gas
// changes 57 to 244, the graph has 244→245, and this exit does the rest. The graph also has a row
// 57→65, but its reach is Unbound, so no hot spot offers that shortcut. The trip is one-way, since
// the back button in 65 answers with kNotGoingBackIn. Like the other exits here it takes an
// optional tap, so it can be bound to a hot spot or called directly without one, and its bool
// follows the moves' signature.
bool scene245Door(const engine::TapEvent* e = nullptr);

// The gondola crossing's second step (at the end of the fade to black) and the lifting of the black
// curtain that ends it and the sewer descent.
void scene191GoTo194();
// Takes no tap and returns nothing, like scene191GoTo194, because both run from a timer or the end
// of a fade, where no tap waits for an answer. The number in the name covers only one of its two
// uses: besides the descent to 128 it ends the gondola crossing, which arrives in 194, so it must
// not assume that the current location is 128. The order matters: the location has to change while
// the screen is black, by scene191GoTo194 for the crossing and scene126GoTo128 for the descent,
// and only then may the curtain lift, or the player would see the old location again.
void scene128FadeBlackRectIn();

}  // namespace screenview
