// The moves and object handlers that location loaders bind to hot spots and drop targets. A hot spot
// calls them with its tap event; the drop dispatch calls them with nullptr. True uses the tap up.
#pragma once
#include "engine/engine.hpp"
#include "screenview/navigation/moves.hpp"  // the moves `scene<A>to<B>` and the named exits

namespace screenview {

// Object handlers (`scene<N><Object>`), locations 1 to 15.
bool scene3Window(const engine::TapEvent* e = nullptr);
// The default nullptr serves direct calls such as scene4Pipe(). Default arguments are not part of
// a function's type, so code calling through a stored pointer must still pass the event or nullptr
// itself. A handler that reads the event has to test it first, since a drop comes without one.
bool scene4Pipe(const engine::TapEvent* e = nullptr);
// A definition must match the namespace and the parameter type but leave out the default value,
// which C++ lets a scope give only once. With another parameter type it would define an overload,
// and calls to the function declared here would fail at link time.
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
// Says its line whatever the keg's state or the item in use, and returns true, so a spot beneath
// the keg does not get the tap.
bool scene20Keg(const engine::TapEvent* e = nullptr);
// Leads from 20 to 21 while `keg` is "locked" and to 22 once it is "open". With any other value
// there is no move, yet the result is still true, so it does not tell a caller whether the
// location changes.
bool scene20Puzzle(const engine::TapEvent* e = nullptr);
// Reads neither the state nor the item in use, so a tap and a drop of any item give the same line
// and the same true.
bool scene20Valve(const engine::TapEvent* e = nullptr);
// Asks for the item in use instead of reading the event, so it serves as hot spot and drop target
// alike. Only "torch_item.png" changes anything: it is swapped for the soaked torch and `stick`
// becomes "torchgas". The branches that merely speak return true as well.
bool scene20Oil(const engine::TapEvent* e = nullptr);
bool scene23Lever(const engine::TapEvent* e = nullptr);
bool scene23Pickaxe(const engine::TapEvent* e = nullptr);
bool scene24Padlock(const engine::TapEvent* e = nullptr);
bool scene24Key(const engine::TapEvent* e = nullptr);
// One handler for two stages, chosen by `fusebox`. The call that opens the box returns before the
// torch is looked at, so laying a torch in takes another call. Each branch returns true, including
// those that only say a line.
bool scene27Lid(const engine::TapEvent* e = nullptr);
// Returns true only when a torch was taken back, which needs `stick` at "placed", "placed_gas" or
// "placed_lit", an open box and a screen that is not busy. Otherwise the false is needed: a true
// would swallow the taps meant for the box behind it.
bool scene27Base(const engine::TapEvent* e = nullptr);
// The result is no sign of success. The press that moves the lever returns false, a press while
// the lever is already down returns true, and without a group for 27 the result is false with
// nothing done.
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
bool scene45AddPuzzlePieces(const engine::TapEvent* e = nullptr);
bool scene46Fuse(const engine::TapEvent* e = nullptr);
bool scene46MineStuff(const engine::TapEvent* e = nullptr);
bool scene47Door(const engine::TapEvent* e = nullptr);
bool scene47Sign(const engine::TapEvent* e = nullptr);
bool scene48Shelf(const engine::TapEvent* e = nullptr);
bool scene48Shield(const engine::TapEvent* e = nullptr);
bool scene48Background(const engine::TapEvent* e = nullptr);
bool scene48Foreground(const engine::TapEvent* e = nullptr);
bool scene49TNT(const engine::TapEvent* e = nullptr);
bool scene49Decal(const engine::TapEvent* e = nullptr);
bool scene50Shelf(const engine::TapEvent* e = nullptr);
bool scene53Photo(const engine::TapEvent* e = nullptr);
bool scene53Calendar(const engine::TapEvent* e = nullptr);
bool scene53Numerals(const engine::TapEvent* e = nullptr);
bool scene53Background(const engine::TapEvent* e = nullptr);
bool scene53CalendarForeground(const engine::TapEvent* e = nullptr);
bool scene53PictureForeground(const engine::TapEvent* e = nullptr);
bool scene53Foreground(const engine::TapEvent* e = nullptr);
bool scene56Wheel(const engine::TapEvent* e = nullptr);
bool scene57Gas(const engine::TapEvent* e = nullptr);
bool scene59MineCart(const engine::TapEvent* e = nullptr);
bool scene59Chain(const engine::TapEvent* e = nullptr);
bool scene59Crowbar(const engine::TapEvent* e = nullptr);
bool scene60Collapse(const engine::TapEvent* e = nullptr);
bool scene60Fuse(const engine::TapEvent* e = nullptr);
bool scene60Sign(const engine::TapEvent* e = nullptr);
bool scene61Carnage(const engine::TapEvent* e = nullptr);
bool scene61Wall(const engine::TapEvent* e = nullptr);
bool scene62MiningSupplies(const engine::TapEvent* e = nullptr);
bool scene63Pipes(const engine::TapEvent* e = nullptr);
bool scene63Minecart(const engine::TapEvent* e = nullptr);
bool scene64Hole(const engine::TapEvent* e = nullptr);
bool scene66Door(const engine::TapEvent* e = nullptr);
bool scene68Shelf1(const engine::TapEvent* e = nullptr);
bool scene68Boxes(const engine::TapEvent* e = nullptr);
bool scene68Saw(const engine::TapEvent* e = nullptr);
bool scene69Boxes(const engine::TapEvent* e = nullptr);
bool scene69Sacks(const engine::TapEvent* e = nullptr);
bool scene69Wrench(const engine::TapEvent* e = nullptr);
bool scene69Cage(const engine::TapEvent* e = nullptr);
// Steps the loaders start: the emptied keg's oil spill at 20, the wooden box's darkness at 45.
void scene20AnimateOilSpill();
// Steps without parameters or result can be handed to a timer by name, the way scene20Oil passes
// scene20OilLabelAfter to after. Adding a parameter to such a step means wrapping it in a lambda
// wherever it is passed on.
void scene45DarknessFlicker();
// The sprite listeners of location 60's fuse and explosion.
void scene60FuseListener(const engine::SpriteEvent& e);
// Sprite listeners get their event by reference, so unlike the tap handlers they have no null case
// to test, and they cannot be called without an event.
void scene60ExplosionListener(const engine::SpriteEvent& e);
// The cart of 59 rolling off once the chain is cut, and the steps from the fuse's end to the blast.
void scene59AnimateMineCart();
void scene59SpriteListener(const engine::SpriteEvent& e);
void scene60PreloadExplosionAnim();
void scene60PlayExplosionAnimation();
// The pressure sum recomputed at the pipe's repair; the timed steps of the control pad of 82.
void scene80SumUpNums();
void scene82OpenSlidingDoor();
void scene82FinishOpenAnimation();
void scene82DisableControlPad();
void scene82AnimateLabelForFailControlPad();
// Timed steps the handlers of 20 to 27 start.
void scene20OilLabelAfter();
void scene23PlayServoSound();
// Does not look at `stick` itself: the caller must have made sure that a soaked torch lies in the
// box. scene27Switch does so at the press and runs this 400 ms later, while the busy screen keeps
// scene27Base from taking the torch away.
void scene27IgniteTorch();
// The other half of scene27Switch: that one sets the screen busy and the lever down, this one
// undoes both. A new path that sets them must also lead here, or scene27Base would go on refusing
// to give the torch back.
void scene27SwitchReset();
// Only says the line for a torch without gasoline and changes no state. It comes 2500 ms after the
// press, which is 1000 ms after the lever has gone back up.
void scene27SparkOnlyLabel();

// Object handlers, locations 74 to 131.
bool scene75Drawer(const engine::TapEvent* e = nullptr);
bool scene75DrawerUnlock(const engine::TapEvent* e = nullptr);
bool scene76Buttons(const engine::TapEvent* e = nullptr);
bool scene77Sign(const engine::TapEvent* e = nullptr);
bool scene81Gauge(const engine::TapEvent* e = nullptr);
bool scene82ControlPad(const engine::TapEvent* e = nullptr);
bool scene82LeakyPipes(const engine::TapEvent* e = nullptr);
bool scene83Pipe(const engine::TapEvent* e = nullptr);
bool scene83Key(const engine::TapEvent* e = nullptr);
bool scene87Shelf(const engine::TapEvent* e = nullptr);
bool scene87Gear(const engine::TapEvent* e = nullptr);
bool scene89Collapse(const engine::TapEvent* e = nullptr);
bool scene90Door(const engine::TapEvent* e = nullptr);
bool scene90Beam(const engine::TapEvent* e = nullptr);
bool scene91Pipe(const engine::TapEvent* e = nullptr);
bool scene92Window(const engine::TapEvent* e = nullptr);
bool scene92WindowCleanSpot(const engine::TapEvent* e = nullptr);
bool scene92Spotlight(const engine::TapEvent* e = nullptr);
bool scene93Wire(const engine::TapEvent* e = nullptr);
bool scene94Rag(const engine::TapEvent* e = nullptr);
bool scene94Collapse(const engine::TapEvent* e = nullptr);
bool scene95Darkness(const engine::TapEvent* e = nullptr);
bool scene95Room1(const engine::TapEvent* e = nullptr);
bool scene95Room2(const engine::TapEvent* e = nullptr);
bool scene95Boxes(const engine::TapEvent* e = nullptr);
bool scene97Mess(const engine::TapEvent* e = nullptr);
bool scene100TrafficLight(const engine::TapEvent* e = nullptr);
bool scene102Dripping(const engine::TapEvent* e = nullptr);
bool scene103DripSpot(const engine::TapEvent* e = nullptr);
bool scene104Fence(const engine::TapEvent* e = nullptr);
bool scene105Fence(const engine::TapEvent* e = nullptr);
bool scene105Collapse(const engine::TapEvent* e = nullptr);
bool scene106Folders(const engine::TapEvent* e = nullptr);
bool scene106Papers(const engine::TapEvent* e = nullptr);
bool scene106Newspaper(const engine::TapEvent* e = nullptr);
bool scene106Sign(const engine::TapEvent* e = nullptr);
bool scene109MetalBeams(const engine::TapEvent* e = nullptr);
bool scene110Background(const engine::TapEvent* e = nullptr);
bool scene110ControlPad(const engine::TapEvent* e = nullptr);
bool scene111Door(const engine::TapEvent* e = nullptr);
bool scene111DoorHandle(const engine::TapEvent* e = nullptr);
bool scene112Bridge(const engine::TapEvent* e = nullptr);
bool scene112OtherSide(const engine::TapEvent* e = nullptr);
bool scene115MainSign(const engine::TapEvent* e = nullptr);
bool scene115BlueSign(const engine::TapEvent* e = nullptr);
bool scene115Gear(const engine::TapEvent* e = nullptr);
bool scene115Lightbulb(const engine::TapEvent* e = nullptr);
bool scene116Light(const engine::TapEvent* e = nullptr);
bool scene116Magnet(const engine::TapEvent* e = nullptr);
bool scene119Padlock(const engine::TapEvent* e = nullptr);
bool scene119Binos(const engine::TapEvent* e = nullptr);
bool scene119Boxes(const engine::TapEvent* e = nullptr);
bool scene120Construction(const engine::TapEvent* e = nullptr);
bool scene122Construction(const engine::TapEvent* e = nullptr);
bool scene122Bucket(const engine::TapEvent* e = nullptr);
bool scene123Shovel(const engine::TapEvent* e = nullptr);
bool scene123Lid(const engine::TapEvent* e = nullptr);
bool scene124Wheel(const engine::TapEvent* e = nullptr);
bool scene124Key(const engine::TapEvent* e = nullptr);
bool scene126SewerPlate(const engine::TapEvent* e = nullptr);
bool scene128toSubAct2(const engine::TapEvent* e = nullptr);
bool scene130Door(const engine::TapEvent* e = nullptr);
bool scene130Padlock(const engine::TapEvent* e = nullptr);
// Handler steps the loaders run: the clock traffic lights (second: whole seconds of the wall clock) and
// location 111's handle sprite.
void scene99UpdateTrafficLights(long long second);
// The count is a long long, at least 64 bits wide, so a wall clock in seconds fits with ample
// room. Narrowing it to a 32-bit int on the way could cut the value off.
void scene100UpdateTrafficLights(long long second);
void scene106UpdateTrafficLights(long long second);
void scene111LoadHandleAnim();
// Timed and follow-up steps of the handlers: after a gear is placed at 110, the handle's rattle (step
// 1 to 3) and its rust line at 111, the end of the socket lock at 116, and the sewer descent's change
// of location once the screen is black, and the supply door's way in once it has swung open.
void scene110HideInventoryIfNeeded();
// Because of its parameter this step cannot be given to a timer by bare name as its neighbours
// can; the call has to be wrapped with the step number fixed in it.
void scene111SetHandleMoved(int step);
void scene111SetLabelForRust();
void scene116EnableLightLock();
// Named much like a move, but it takes no event and returns nothing, so it fits a timer or a
// completion callback and not a hot spot. The same goes for scene130toSupplyRoom below.
void scene126GoTo128();
void scene130toSupplyRoom();

// Object handlers, locations 132 to 158.
bool scene132Grating(const engine::TapEvent* e = nullptr);
bool scene134Ceiling(const engine::TapEvent* e = nullptr);
bool scene135Base(const engine::TapEvent* e = nullptr);
bool scene135Exit(const engine::TapEvent* e = nullptr);
bool scene135Collapse(const engine::TapEvent* e = nullptr);
bool scene135Drain(const engine::TapEvent* e = nullptr);
bool scene141Sign(const engine::TapEvent* e = nullptr);
bool scene142Valve(const engine::TapEvent* e = nullptr);
bool scene144Hammer(const engine::TapEvent* e = nullptr);
bool scene144Book(const engine::TapEvent* e = nullptr);
bool scene144BookBackground(const engine::TapEvent* e = nullptr);
bool scene144BookForeground(const engine::TapEvent* e = nullptr);
bool scene144BookTitle(const engine::TapEvent* e = nullptr);
bool scene147Sign(const engine::TapEvent* e = nullptr);
bool scene148Chisel(const engine::TapEvent* e = nullptr);
bool scene148Valve(const engine::TapEvent* e = nullptr);
bool scene148Collapse(const engine::TapEvent* e = nullptr);
bool scene151Ladder(const engine::TapEvent* e = nullptr);
bool scene151Boxes(const engine::TapEvent* e = nullptr);
bool scene153River(const engine::TapEvent* e = nullptr);
bool scene156Shore(const engine::TapEvent* e = nullptr);
bool scene157FishingSupplies(const engine::TapEvent* e = nullptr);
bool scene157String(const engine::TapEvent* e = nullptr);
bool scene157FishingBox(const engine::TapEvent* e = nullptr);
bool scene157KeyInWater(const engine::TapEvent* e = nullptr);
bool scene157KeyOutWater(const engine::TapEvent* e = nullptr);
// The fished-out key landing on 157's dock, 1200 ms after the rod's drop.
void scene157SetKeyOnDock();
// The blink of 133's lamp, one step (it re-arms itself).
bool scene133BlinkLight();

// Object handlers, locations 159 to 190.
bool scene161Shovel(const engine::TapEvent* e = nullptr);
bool scene162BoxLid(const engine::TapEvent* e = nullptr);
bool scene165Chair(const engine::TapEvent* e = nullptr);
bool scene165FishingRod(const engine::TapEvent* e = nullptr);
bool scene167Bed(const engine::TapEvent* e = nullptr);
bool scene167Supplies(const engine::TapEvent* e = nullptr);
bool scene167Window(const engine::TapEvent* e = nullptr);
bool scene169Boxes(const engine::TapEvent* e = nullptr);
bool scene170Paper(const engine::TapEvent* e = nullptr);
bool scene170Photo1(const engine::TapEvent* e = nullptr);
bool scene170Photo2(const engine::TapEvent* e = nullptr);
bool scene170Photo3(const engine::TapEvent* e = nullptr);
bool scene170PhotoBackground(const engine::TapEvent* e = nullptr);
bool scene170PhotoForeground(const engine::TapEvent* e = nullptr);
bool scene171Lockpick(const engine::TapEvent* e = nullptr);
bool scene172Coat(const engine::TapEvent* e = nullptr);
bool scene173PaperBoard(const engine::TapEvent* e = nullptr);
bool scene174Door(const engine::TapEvent* e = nullptr);
bool scene176Lighterfluid(const engine::TapEvent* e = nullptr);
bool scene176Door(const engine::TapEvent* e = nullptr);
bool scene177Paper(const engine::TapEvent* e = nullptr);
bool scene177Wheel(const engine::TapEvent* e = nullptr);
bool scene179Bed(const engine::TapEvent* e = nullptr);
bool scene179Paper(const engine::TapEvent* e = nullptr);
bool scene179Lantern(const engine::TapEvent* e = nullptr);
bool scene180Boots(const engine::TapEvent* e = nullptr);
bool scene180Matches(const engine::TapEvent* e = nullptr);
bool scene185Fireplace(const engine::TapEvent* e = nullptr);
bool scene186Bucket(const engine::TapEvent* e = nullptr);
bool scene186Knob(const engine::TapEvent* e = nullptr);
bool scene187Books(const engine::TapEvent* e = nullptr);
bool scene187Paper(const engine::TapEvent* e = nullptr);
bool scene187Locked(const engine::TapEvent* e = nullptr);
bool scene187Dig(const engine::TapEvent* e = nullptr);
bool scene188KnobSpot(const engine::TapEvent* e = nullptr);
// Steps: the bar put away once all four papers lie on 173's table; the thaw of 185 and 186.
void scene173HideInventoryIfNeeded();
void scene185TransitionIce();
void scene185TransitionSnow();
void scene186TransitionIce();
void scene186TransitionSnow();

// Object handlers, locations 191 to 256.
bool scene191Down(const engine::TapEvent* e = nullptr);
bool scene191Mountain(const engine::TapEvent* e = nullptr);
bool scene192WinchEmpty(const engine::TapEvent* e = nullptr);
bool scene193Room(const engine::TapEvent* e = nullptr);
bool scene193Crank(const engine::TapEvent* e = nullptr);
bool scene197Pond(const engine::TapEvent* e = nullptr);
bool scene199CacheBox(const engine::TapEvent* e = nullptr);
bool scene199CacheBoxInside(const engine::TapEvent* e = nullptr);
bool scene201Hatch(const engine::TapEvent* e = nullptr);
bool scene202Hatch(const engine::TapEvent* e = nullptr);
bool scene204Sign(const engine::TapEvent* e = nullptr);
bool scene207Sign(const engine::TapEvent* e = nullptr);
bool scene209Panel(const engine::TapEvent* e = nullptr);
bool scene210ToolBox(const engine::TapEvent* e = nullptr);
bool scene210Hexkey(const engine::TapEvent* e = nullptr);
bool scene211Boxes(const engine::TapEvent* e = nullptr);
bool scene211Crossbow(const engine::TapEvent* e = nullptr);
bool scene213Paper(const engine::TapEvent* e = nullptr);
bool scene213PaperBackground(const engine::TapEvent* e = nullptr);
bool scene213PaperForeground(const engine::TapEvent* e = nullptr);
bool scene214Symbols(const engine::TapEvent* e = nullptr);
bool scene216Bed(const engine::TapEvent* e = nullptr);
bool scene217Poster(const engine::TapEvent* e = nullptr);
bool scene218Cabinet(const engine::TapEvent* e = nullptr);
bool scene218CabinetInside(const engine::TapEvent* e = nullptr);
bool scene218Bottles(const engine::TapEvent* e = nullptr);
bool scene218Symbol1(const engine::TapEvent* e = nullptr);
bool scene218Symbol2(const engine::TapEvent* e = nullptr);
bool scene218XrayCard(const engine::TapEvent* e = nullptr);
bool scene219Key(const engine::TapEvent* e = nullptr);
bool scene220BunkerDoor(const engine::TapEvent* e = nullptr);
bool scene223Numbers(const engine::TapEvent* e = nullptr);
bool scene227Fence(const engine::TapEvent* e = nullptr);
bool scene228Sign(const engine::TapEvent* e = nullptr);
bool scene229Symbol(const engine::TapEvent* e = nullptr);
bool scene233GasOpener(const engine::TapEvent* e = nullptr);
bool scene234GloveBox(const engine::TapEvent* e = nullptr);
bool scene234StartCar(const engine::TapEvent* e = nullptr);
bool scene234GarageDoor(const engine::TapEvent* e = nullptr);
// Speaks through look and returns what look returns, so the choice between using the tap up and
// letting it go on is made there, as for the other things that are only looked at from 238 to 242.
bool scene238Window(const engine::TapEvent* e = nullptr);
// Reads no state, so the line says the door is locked whenever this is called. Whether that still
// holds is for the code that binds it to decide.
bool scene238Door(const engine::TapEvent* e = nullptr);
bool scene239Sign(const engine::TapEvent* e = nullptr);
// The sign and the distance are separate handlers with a line each; neither records that the other
// was used, so they can be called in any order.
bool scene239Distance(const engine::TapEvent* e = nullptr);
bool scene240Clock(const engine::TapEvent* e = nullptr);
// Returns true also when the keys are already gone, so the spot keeps using up taps for as long as
// it is bound.
bool scene240CarKeys(const engine::TapEvent* e = nullptr);
bool scene241Plant(const engine::TapEvent* e = nullptr);
bool scene241Fan(const engine::TapEvent* e = nullptr);
// Gets a tap at the jerrycan or the card only if their handlers let it through, and both return
// true on every call. Changing their result would make the beds' line follow a pick-up.
bool scene242Beds(const engine::TapEvent* e = nullptr);
// Taking the jerrycan is recorded under the state name "cargas", which is the one to ask for
// elsewhere, not a name built from this handler.
bool scene242Jerrycan(const engine::TapEvent* e = nullptr);
// Gives the item that scene243XrayLight accepts as card 2. The two handlers share no variable;
// they are linked only by the item's name and the state "xraycard2".
bool scene242XrayCard(const engine::TapEvent* e = nullptr);
// Made for drops as well as taps: it looks at the item in use, not at the event. The result is
// false on every path, also after a card was handed to the puzzle, so a caller cannot tell from it
// whether a card was laid. One call deals with one card at most.
bool scene243XrayLight(const engine::TapEvent* e = nullptr);
// (The diary pages of 246 belong with the handlers of the diary's own location, 52.)
bool scene246Page1(const engine::TapEvent* e = nullptr);
bool scene246Page2(const engine::TapEvent* e = nullptr);
bool scene248Map(const engine::TapEvent* e = nullptr);
bool scene249Page1(const engine::TapEvent* e = nullptr);
bool scene249Page2(const engine::TapEvent* e = nullptr);
bool scene250Calendar(const engine::TapEvent* e = nullptr);
bool scene251CleaningSolution(const engine::TapEvent* e = nullptr);
bool scene253Symbols(const engine::TapEvent* e = nullptr);
bool scene255Hatch(const engine::TapEvent* e = nullptr);
bool scene255Gear(const engine::TapEvent* e = nullptr);

// The dream scenes d1 to d4: the moves among them (they let the tap go on) and their things to look at.
bool sleepScene1to2(const engine::TapEvent* e = nullptr);
bool sleepScene1to3(const engine::TapEvent* e = nullptr);
bool sleepScene2to4(const engine::TapEvent* e = nullptr);
bool sleepScene2Door(const engine::TapEvent* e = nullptr);
bool sleepScene2Supplies(const engine::TapEvent* e = nullptr);
bool sleepScene3Computer(const engine::TapEvent* e = nullptr);
// The mirror of d4: true when the dream ends, nothing while busy.
bool sleepScene4Mirror(const engine::TapEvent* e = nullptr);

// The dream's timed steps after the bed (167) and the mirror (d4), and its two films' listeners.
void scene167PreVideo();
void scene167LoadVideo();
// Takes the film's event by reference, so there is no null case here either. Its type differs from
// the sprite listeners', and the compiler rejects one passed for the other.
void scene167IntroVideoListener(const engine::VideoEvent& event);
// Returns bool like a tap handler but takes no event, so it cannot stand in for one at a hot spot:
// a call with the event as argument would not compile.
bool sleepSequenceWakeUpText();
void scene167PreLoadOutro();
void scene167LoadOutroVideo();
void scene167OutroVideoListener(const engine::VideoEvent& event);

// The ending after the car starts at 234, to the title screen.
void scene233FillCar();
void scene234FadeInBlackScreen();
void scene234LoadVideo();
void finalVideoListener(const engine::VideoEvent& event);
void showToBeContinuedLabel();
void scene234GoHome();

// The touch blocker beneath every cut-scene film: uses up every tap.
bool videoGroupBackground(const engine::TapEvent* e = nullptr);

}  // namespace screenview
