// The sound bank: the table of its 337 sounds and the channel rules for effects, loops and ambience.
#include "audio/sound_controller.hpp"

#include <map>
#include <set>

#include "engine/log.hpp"
#include "engine/scheduler.hpp"

namespace audio {

namespace {

// Every sound of the bank with its file; most are "sounds/<name>.mp3", the rest are named here.
const std::vector<SoundEntry> kSoundTable = {
    {"ArrowFiring", "sounds/ArrowFiring.mp3"},
    {"beep", "sounds/Beep.mp3"},
    {"beep_error", "sounds/BeepError.mp3"},
    {"BlindsLower", "sounds/BlindsLower.mp3"},
    {"BlindsTurn", "sounds/BlindsTurn.mp3"},
    {"boat_start", "sounds/boatstart.mp3"},
    {"BookPickup", "sounds/BookPickup.mp3"},
    {"BreakerLightsSmall", "sounds/BreakerLightsSmall.mp3"},
    {"BreakerSwitchButton", "sounds/BreakerSwitchButton.mp3"},
    {"BreakGlass", "sounds/BreakGlass.mp3"},
    {"BrushDirtOff", "sounds/BrushDirtOff.mp3"},
    {"button1", "sounds/button1.mp3"},
    {"ButtonBeep", "sounds/ButtonBeep.mp3"},
    {"ButtonCornerPuzzle", "sounds/ButtonCornerPuzzle.mp3"},
    {"camera_on", "sounds/CameraOn.mp3"},
    {"camera_shutter", "sounds/camera_shutter.mp3"},
    {"car_door_open", "sounds/car_door_open.mp3"},
    {"CasetteBoxClose", "sounds/CasetteBoxClose.mp3"},
    {"CavernAmbience", "sounds/ambience/CavernAmbience.wav"},
    {"ChainMovement", "sounds/ChainMovement.mp3"},
    {"ClickOnBilliard", "sounds/ClickOnBilliard.mp3"},
    {"ClipWires", "sounds/ClipWires.mp3"},
    {"ClockTick", "sounds/ClockTick.mp3"},
    {"CloseBathroomStall", "sounds/CloseBathroomStall.mp3"},
    {"CoinPickUp", "sounds/CoinPickUp.mp3"},
    {"CombineClothWrap", "sounds/CombineClothWrap.mp3"},
    {"CombineEquipmentGeneral", "sounds/CombineEquipmentGeneral.mp3"},
    {"CombinePlaceMedium", "sounds/CombinePlaceMedium.mp3"},
    {"crank", "sounds/crank.mp3"},
    {"Creek", "sounds/Creek.mp3"},
    {"CrossbowReload", "sounds/CrossbowReload.mp3"},
    {"CrowbarAction", "sounds/CrowbarAction.mp3"},
    {"cut_chain", "sounds/cut_chain.mp3"},
    {"CutChainShort", "sounds/CutChainShort.mp3"},
    {"CutPainting", "sounds/CutPainting.mp3"},
    {"DigShovel", "sounds/DigShovel.mp3"},
    {"DoorClose", "sounds/DoorClose.mp3"},
    {"DoorOpen", "sounds/DoorOpen.mp3"},
    {"DoorOpen2", "sounds/DoorOpen2.mp3"},
    {"DoorOpen3", "sounds/DoorOpen3.mp3"},
    {"DoorUnlock", "sounds/DoorUnlock.mp3"},
    {"DrainOil", "sounds/DrainOil.mp3"},
    {"drawerClose", "sounds/drawerClose.mp3"},
    {"DrawerMetalOpening", "sounds/DrawerMetalOpening.mp3"},
    {"drawerOpen", "sounds/drawerOpen.mp3"},
    {"DrawerSlide", "sounds/DrawerSlide.mp3"},
    {"drill_oil_drum", "sounds/drill_oil_drum.mp3"},
    {"DrippingOil", "sounds/DrippingOil.mp3"},
    {"DrippingOilQuiet", "sounds/DrippingOilQuiet.mp3"},
    {"ElectricalBuzzShort", "sounds/ElectricalBuzzShort.mp3"},
    {"elevator_door_open", "sounds/elevator_door_open.mp3"},
    {"elevator_power_down", "sounds/elevator_power_down.mp3"},
    {"ElevatorCinematic", "sounds/ElevatorCinematic.mp3"},
    {"ElevatorDoorOpen", "sounds/ElevatorDoorOpen.mp3"},
    {"ElevatorHatchOpen", "sounds/ElevatorHatchOpen.mp3"},
    {"EncryptionComplete", "sounds/EncryptionComplete.mp3"},
    {"EncryptionSwipe", "sounds/EncryptionSwipe.mp3"},
    {"eraser", "sounds/eraser.mp3"},
    {"Explosion", "sounds/Explosion.mp3"},
    {"ExplosiveFuse", "sounds/ExplosiveFuse.mp3"},
    {"FanOnline", "sounds/FanOnline.mp3"},
    {"fantasydooropen", "sounds/fantasydooropen.mp3"},
    {"FillBucket", "sounds/FillBucket.mp3"},
    {"FIre_Loop", "sounds/FIre_Loop.wav"},
    {"FireExtinguisher", "sounds/FireExtinguisher.mp3"},
    {"FishingRod", "sounds/FishingRod.mp3"},
    {"flip_down_switch", "sounds/flip_down_switch.mp3"},
    {"FoamSprayBottle", "sounds/FoamSprayBottle.mp3"},
    {"fuseboxpuzzlecomplete", "sounds/fuseboxpuzzlecomplete.mp3"},
    {"GarageOpen", "sounds/GarageOpen.mp3"},
    {"GearMachine", "sounds/GearMachine.wav"},
    {"glove_compartment_close", "sounds/glove_compartment_close.mp3"},
    {"glove_compartment_open", "sounds/glove_compartment_open.mp3"},
    {"grapple", "sounds/grapple.mp3"},
    {"HacksawCut", "sounds/HacksawCut.mp3"},
    {"HexKey", "sounds/HexKey.mp3"},
    {"InsertKey", "sounds/InsertKey.mp3"},
    {"KeyboardAction", "sounds/KeyboardAction.mp3"},
    {"keys_in_ignition", "sounds/keys_in_ignition.mp3"},
    {"Keys_Pickup", "sounds/Keys_Pickup.mp3"},
    {"Latch_Metal_1", "sounds/Latch_Metal_1.mp3"},
    {"Latch_Metal_2", "sounds/Latch_Metal_2.mp3"},
    {"LeverAction", "sounds/LeverAction.mp3"},
    {"leverpuzzle1", "sounds/leverpuzzle1.mp3"},
    {"leverpuzzle2", "sounds/leverpuzzle2.mp3"},
    {"leverpuzzlecomplete", "sounds/leverpuzzlecomplete.mp3"},
    {"light_flicker_2", "sounds/light_flicker_2.mp3"},
    {"light_flicker_3", "sounds/light_flicker_3.mp3"},
    {"light_flicker_4", "sounds/light_flicker_4.mp3"},
    {"Lightbulb_Loop_Long", "sounds/Lightbulb_Loop_Long.mp3"},
    {"LightBulbScrewIn", "sounds/LightBulbScrewIn.mp3"},
    {"LightMatch", "sounds/LightMatch.mp3"},
    {"LightsBreakerOn", "sounds/LightsBreakerOn.mp3"},
    {"LightsTurnedOn", "sounds/LightsTurnedOn.mp3"},
    {"Locked_Door", "sounds/Locked_Door.mp3"},
    {"locked_door", "sounds/locked_door.mp3"},
    {"Locked_Door2", "sounds/Locked_Door2.mp3"},
    {"locker_door_open", "sounds/locker_door_open.mp3"},
    {"LockerOpen", "sounds/LockerOpen.mp3"},
    {"LongLiquidPour", "sounds/LongLiquidPour.mp3"},
    {"MachineFailed", "sounds/MachineFailed.mp3"},
    {"MachineRoomAmbient", "sounds/ambience/MachineRoomAmbient.wav"},
    {"MachineryGeneral", "sounds/MachineryGeneral.mp3"},
    {"MagnetAction", "sounds/MagnetAction.mp3"},
    {"ManHoleSound", "sounds/ManHoleSound.mp3"},
    {"MedalLadder", "sounds/MedalLadder.mp3"},
    {"metal_box_open", "sounds/metal_box_open.mp3"},
    {"metal_box_open_short", "sounds/metal_box_open_short.mp3"},
    {"Metal_Door_Open_3", "sounds/Metal_Door_Open_3.mp3"},
    {"Metal_Door_Open_4", "sounds/Metal_Door_Open_4.mp3"},
    {"Metal_Panel_Slide", "sounds/Metal_Panel_Slide.mp3"},
    {"metal_panel_slide", "sounds/metal_panel_slide.mp3"},
    {"Metal_Pannel_Slide", "sounds/Metal_Pannel_Slide.mp3"},
    {"MetalClicks", "sounds/MetalClicks.mp3"},
    {"MetalDoorHandle1", "sounds/MetalDoorHandle1.mp3"},
    {"MetalDoorHandle2", "sounds/MetalDoorHandle2.mp3"},
    {"MetalDoorHandle3", "sounds/MetalDoorHandle3.mp3"},
    {"MetalDoorOpen", "sounds/MetalDoorOpen.mp3"},
    {"MetalHit", "sounds/MetalHit.mp3"},
    {"MetalLatchStart", "sounds/MetalLatchStart.mp3"},
    {"MetalLevel1", "sounds/MetalLevel1.mp3"},
    {"MetalLevel2", "sounds/MetalLevel2.mp3"},
    {"MetalLocked", "sounds/MetalLocked.mp3"},
    {"MetalSlidePuzzle", "sounds/MetalSlidePuzzle.mp3"},
    {"MetalSliderPuzzle", "sounds/MetalSliderPuzzle.mp3"},
    {"MetalSliderPuzzle2", "sounds/MetalSliderPuzzle2.mp3"},
    {"MetalSliderPuzzleInstant", "sounds/MetalSliderPuzzleInstant.mp3"},
    {"MetalStairsUp", "sounds/MetalStairsUp.mp3"},
    {"MetalSwitch", "sounds/MetalSwitch.mp3"},
    {"MetalTackleBox", "sounds/MetalTackleBox.mp3"},
    {"MetalTackleBox2", "sounds/MetalTackleBox2.mp3"},
    {"MetalTackleBox3", "sounds/MetalTackleBox3.mp3"},
    {"MetalTurn", "sounds/MetalTurn.wav"},
    {"MineCartSound", "sounds/MineCartSound.mp3"},
    {"Mouse_Click_Soft", "sounds/Mouse_Click_Soft.mp3"},
    {"MouseClick", "sounds/MouseClick.mp3"},
    {"MoveBox", "sounds/MoveBox.mp3"},
    {"MoveFenceGate", "sounds/MoveFenceGate.mp3"},
    {"MoveSlideBox", "sounds/MoveSlideBox.mp3"},
    {"MoveSlideBoxShort1", "sounds/MoveSlideBoxShort1.mp3"},
    {"MoveSlideBoxShort2", "sounds/MoveSlideBoxShort2.mp3"},
    {"Object_Metal_Pickup_1", "sounds/Object_Metal_Pickup_1.mp3"},
    {"open_chainlink_fence", "sounds/open_chainlink_fence.mp3"},
    {"open_door_metal", "sounds/open_door_metal.mp3"},
    {"open_door_wood", "sounds/open_door_wood.mp3"},
    {"open_wood_closet_door", "sounds/open_wood_closet_door.mp3"},
    {"OpenBathroomDoor", "sounds/OpenBathroomDoor.mp3"},
    {"OpenBathroomStall", "sounds/OpenBathroomStall.mp3"},
    {"OpenBunkerDoor", "sounds/OpenBunkerDoor.mp3"},
    {"OpenDoor", "sounds/OpenDoor.mp3"},
    {"OpenFridge", "sounds/OpenFridge.mp3"},
    {"OpenGate", "sounds/OpenGate.mp3"},
    {"OpenHatch", "sounds/OpenHatch.mp3"},
    {"OpenKey", "sounds/OpenKey.mp3"},
    {"OpenLockerDoor", "sounds/OpenLockerDoor.mp3"},
    {"OpenMachineRoomDoor", "sounds/OpenMachineRoomDoor.mp3"},
    {"OpenMetalDoor", "sounds/OpenMetalDoor.mp3"},
    {"OpenPressureDoor", "sounds/OpenPressureDoor.mp3"},
    {"OpenResidenceDoor", "sounds/OpenResidenceDoor.mp3"},
    {"OpenSafe", "sounds/OpenSafe.mp3"},
    {"OpenSqueaky", "sounds/OpenSqueaky.mp3"},
    {"OpenSqueaky2", "sounds/OpenSqueaky2.mp3"},
    {"OpenSqueaky3", "sounds/OpenSqueaky3.mp3"},
    {"OpenTentFlap", "sounds/OpenTentFlap.mp3"},
    {"OpenToolbox", "sounds/OpenToolbox.mp3"},
    {"OpenTrumpetCase", "sounds/OpenTrumpetCase.mp3"},
    {"OpenWoodenDoor", "sounds/OpenWoodenDoor.mp3"},
    {"OutdoorAmbience", "sounds/ambience/OutdoorAmbience.mp3"},
    {"PadlockPuzzleMetalTick", "sounds/PadlockPuzzleMetalTick.mp3"},
    {"PadlockUnlock", "sounds/PadlockUnlock.mp3"},
    {"pageTurn", "sounds/pageTurn.mp3"},
    {"PaperPickup", "sounds/PaperPickup.mp3"},
    {"PaperPickup2", "sounds/PaperPickup2.mp3"},
    {"pick_up_big", "sounds/pick_up_big.mp3"},
    {"pick_up_card", "sounds/pick_up_card.mp3"},
    {"pick_up_clothing", "sounds/pick_up_clothing.mp3"},
    {"pick_up_fabric", "sounds/pick_up_fabric.mp3"},
    {"pick_up_light", "sounds/pick_up_light.mp3"},
    {"pick_up_med", "sounds/pick_up_med.mp3"},
    {"pick_up_metal", "sounds/pick_up_metal.mp3"},
    {"pick_up_paper", "sounds/pick_up_paper.mp3"},
    {"pick_up_small", "sounds/pick_up_small.mp3"},
    {"pick_up_wood", "sounds/pick_up_wood.mp3"},
    {"PickaxeHit", "sounds/PickaxeHit.mp3"},
    {"PickUpBag", "sounds/PickUpBag.mp3"},
    {"PickUpBag2", "sounds/PickUpBag2.mp3"},
    {"PickUpBolts", "sounds/PickUpBolts.mp3"},
    {"PickUpBook", "sounds/PickUpBook.mp3"},
    {"PickUpBowl", "sounds/PickUpBowl.mp3"},
    {"PickUpBox", "sounds/PickUpBox.mp3"},
    {"PickUpCandyBag", "sounds/PickUpCandyBag.mp3"},
    {"PickUpCard", "sounds/PickUpCard.mp3"},
    {"PickUpChain", "sounds/PickUpChain.mp3"},
    {"PickUpFirewood", "sounds/PickUpFirewood.mp3"},
    {"PickUpFromDirt", "sounds/PickUpFromDirt.mp3"},
    {"PickUpFromDirt2", "sounds/PickUpFromDirt2.mp3"},
    {"PickUpFromMetal", "sounds/PickUpFromMetal.mp3"},
    {"PickUpFromWater", "sounds/PickUpFromWater.mp3"},
    {"PickUpGeneral", "sounds/PickUpGeneral.mp3"},
    {"PickUpGun", "sounds/PickUpGun.mp3"},
    {"PickUpKeys", "sounds/PickUpKeys.mp3"},
    {"PickUpKeys2", "sounds/PickUpKeys2.mp3"},
    {"PickUpMagazine", "sounds/PickUpMagazine.mp3"},
    {"PickUpMetal", "sounds/PickUpMetal.mp3"},
    {"PickUpMetal2", "sounds/PickUpMetal2.mp3"},
    {"PickUpMetalBucket", "sounds/PickUpMetalBucket.mp3"},
    {"PickUpNotepad", "sounds/PickUpNotepad.mp3"},
    {"PickUpScissors", "sounds/PickUpScissors.mp3"},
    {"PickupSmall", "sounds/PickupSmall.mp3"},
    {"PickUpSmall_disk", "sounds/PickUpSmall_disk.mp3"},
    {"PickUpVerySmall", "sounds/PickUpVerySmall.mp3"},
    {"PickUpWood", "sounds/PickUpWood.mp3"},
    {"PickUpWood2", "sounds/PickUpWood2.mp3"},
    {"PipesAmbience", "sounds/PipesAmbience.mp3"},
    {"place_glass", "sounds/place_glass.mp3"},
    {"place_metal", "sounds/place_metal.mp3"},
    {"place_plastic", "sounds/place_plastic.mp3"},
    {"Place_Plastic2", "sounds/Place_Plastic2.mp3"},
    {"place_rope", "sounds/place_rope.mp3"},
    {"place_wood", "sounds/place_wood.mp3"},
    {"place_wood_heavy", "sounds/place_wood_heavy.mp3"},
    {"PlaceBook", "sounds/PlaceBook.mp3"},
    {"PlaceChain", "sounds/PlaceChain.mp3"},
    {"PlaceCoal", "sounds/PlaceCoal.mp3"},
    {"PlaceCueball", "sounds/PlaceCueball.mp3"},
    {"PlaceDart", "sounds/PlaceDart.mp3"},
    {"PlaceLadder", "sounds/PlaceLadder.mp3"},
    {"PlaceMedium", "sounds/PlaceMedium.mp3"},
    {"PlaceMetalShort", "sounds/PlaceMetalShort.mp3"},
    {"PlacePadlock", "sounds/PlacePadlock.mp3"},
    {"PlacePot", "sounds/PlacePot.mp3"},
    {"PlaceSmall", "sounds/PlaceSmall.mp3"},
    {"PlaceVerySmall", "sounds/PlaceVerySmall.mp3"},
    {"PlaceWood", "sounds/PlaceWood.mp3"},
    {"PlungerAction", "sounds/PlungerAction.mp3"},
    {"PourFertilizer", "sounds/PourFertilizer.mp3"},
    {"PourFuel", "sounds/PourFuel.mp3"},
    {"pouring_oil", "sounds/pouring_oil.mp3"},
    {"pouring_oil_2", "sounds/pouring_oil_2.mp3"},
    {"PourLiquid", "sounds/PourLiquid.mp3"},
    {"PourSugar", "sounds/PourSugar.mp3"},
    {"PowerRoomAmbience", "sounds/ambience/PowerRoomAmbience.mp3"},
    {"PowerUp", "sounds/PowerUp.mp3"},
    {"PowerUpElevator", "sounds/PowerUpElevator.mp3"},
    {"PressBigButton", "sounds/PressBigButton.mp3"},
    {"PressButton", "sounds/PressButton.mp3"},
    {"PressButton2", "sounds/PressButton2.mp3"},
    {"PressButton2Quiet", "sounds/PressButton2Quiet.mp3"},
    {"PressButton3", "sounds/PressButton3.mp3"},
    {"PressMetalButton", "sounds/PressMetalButton.mp3"},
    {"PressSwitch", "sounds/PressSwitch.mp3"},
    {"PressTack", "sounds/PressTack.mp3"},
    {"PressWoodButton", "sounds/PressWoodButton.mp3"},
    {"PumpSuccess", "sounds/PumpSuccess.mp3"},
    {"PumpWorking", "sounds/PumpWorking.mp3"},
    {"PutOnMask", "sounds/PutOnMask.mp3"},
    {"puzzle_click_2", "sounds/puzzle_click_2.mp3"},
    {"puzzle_snap_2", "sounds/puzzle_snap_2.mp3"},
    {"puzzle_success", "sounds/puzzle_success.mp3"},
    {"PuzzleButton1", "sounds/PuzzleButton1.mp3"},
    {"PuzzleButton2", "sounds/PuzzleButton2.mp3"},
    {"PuzzleButton3_1", "sounds/PuzzleButton3_1.mp3"},
    {"PuzzleButton3_2", "sounds/PuzzleButton3_2.mp3"},
    {"PuzzleButton4_1", "sounds/PuzzleButton4_1.mp3"},
    {"PuzzleButton4_2", "sounds/PuzzleButton4_2.mp3"},
    {"PuzzlePlanetSlide", "sounds/PuzzlePlanetSlide.mp3"},
    {"PuzzlePlanetSlideQuiet", "sounds/PuzzlePlanetSlideQuiet.mp3"},
    {"PuzzleTick2", "sounds/PuzzleTick2.mp3"},
    {"RachetCrank", "sounds/RachetCrank.mp3"},
    {"Rag_2", "sounds/Rag_2.mp3"},
    {"RatchetCrank2", "sounds/RatchetCrank2.mp3"},
    {"remove_wooden_barricade", "sounds/remove_wooden_barricade.mp3"},
    {"RemoveMetalVent", "sounds/RemoveMetalVent.mp3"},
    {"resurface", "sounds/resurface.mp3"},
    {"RiverLoop", "sounds/RiverLoop.mp3"},
    {"RiverLoopQuiet", "sounds/RiverLoopQuiet.mp3"},
    {"RunningWater", "sounds/RunningWater.mp3"},
    {"SafeConsoleBeep", "sounds/SafeConsoleBeep.mp3"},
    {"SawingWood", "sounds/SawingWood.mp3"},
    {"SawMetal", "sounds/SawMetal.mp3"},
    {"screw_driver", "sounds/screwdriver.mp3"},
    {"Servo1", "sounds/Servo1.mp3"},
    {"SewerDrops", "sounds/ambience/SewerDrops.mp3"},
    {"ShadowFigure", "sounds/ShadowFigure.mp3"},
    {"ShovelCoal", "sounds/ShovelCoal.mp3"},
    {"slidepuzzle1", "sounds/slidepuzzle1.mp3"},
    {"SlidingMetalBarPuzzle", "sounds/SlidingMetalBarPuzzle.mp3"},
    {"SlidingMetalBarPuzzleLouder", "sounds/SlidingMetalBarPuzzleLouder.mp3"},
    {"SlidingMetalBarPuzzleShort", "sounds/SlidingMetalBarPuzzleShort.mp3"},
    {"SlidingMetalBarPuzzleShortLouder", "sounds/SlidingMetalBarPuzzleShortLouder.mp3"},
    {"SmallMetalCrash", "sounds/SmallMetalCrash.mp3"},
    {"sparks1", "sounds/sparks1.mp3"},
    {"SparksLong", "sounds/SparksLong.mp3"},
    {"SparksLongDampened", "sounds/SparksLongDampened.mp3"},
    {"SqueakyDoor", "sounds/SqueakyDoor.mp3"},
    {"SteamLoopClose", "sounds/SteamClose-old1.wav"},
    {"SteamLoopFar", "sounds/SteamLoopFar.mp3"},
    {"SteamPowerDown", "sounds/SteamPowerDown.mp3"},
    {"submerge", "sounds/submerge.mp3"},
    {"SwitchOff", "sounds/SwitchOff.mp3"},
    {"SwitchOn", "sounds/SwitchOn.mp3"},
    {"SymbolPuzzleTick", "sounds/SymbolPuzzleTick.mp3"},
    {"TackPuzzle1", "sounds/TackPuzzle1.mp3"},
    {"tackpuzzle1", "sounds/tackpuzzle1.mp3"},
    {"TackPuzzle2", "sounds/TackPuzzle2.mp3"},
    {"TakeItemFabric", "sounds/TakeItemFabric.mp3"},
    {"takeKeys", "sounds/takeKeys.mp3"},
    {"TakeShovel", "sounds/TakeShovel.mp3"},
    {"TapeRip", "sounds/TapeRip.mp3"},
    {"thunder1_short", "sounds/thunder1_short.mp3"},
    {"thunder2_short", "sounds/thunder2_short.mp3"},
    {"TickMetal", "sounds/TickMetal.mp3"},
    {"TurnPuzzleElement", "sounds/TurnPuzzleElement.mp3"},
    {"TurnPuzzleElement2", "sounds/TurnPuzzleElement2.mp3"},
    {"TurnPuzzleElement2Instant", "sounds/TurnPuzzleElement2Instant.mp3"},
    {"TurnPuzzleElement3Instant", "sounds/TurnPuzzleElement3Instant.mp3"},
    {"TurnTick", "sounds/TurnTick.mp3"},
    {"TVStatic", "sounds/TVStatic.wav"},
    {"UnclampSaw", "sounds/UnclampSaw.mp3"},
    {"UnlockDrawer", "sounds/UnlockDrawer.mp3"},
    {"UnlockPadlock", "sounds/UnlockPadlock.mp3"},
    {"ValveSteam", "sounds/ValveSteam.mp3"},
    {"ValveTurn", "sounds/ValveTurn.mp3"},
    {"ValveTurning", "sounds/ValveTurning.mp3"},
    {"VentAmbience", "sounds/ambience/VentAmbience.mp3"},
    {"WalkingOnIce", "sounds/WalkingOnIce.mp3"},
    {"WalkingOnWood", "sounds/WalkingOnWood.mp3"},
    {"water_ambience", "sounds/beachambience_loop.mp3"},
    {"WaterBoil", "sounds/WaterBoil.mp3"},
    {"WindowShatter", "sounds/WindowShatter.mp3"},
    {"Wood_Door_Open_3", "sounds/Wood_Door_Open_3.mp3"},
    {"Wood_Door_Open_4", "sounds/Wood_Door_Open_4.mp3"},
    {"wood_drawer_open", "sounds/wood_drawer_open.mp3"},
    {"WoodDrawerOpenShort", "sounds/WoodDrawerOpenShort.mp3"},
    {"WoodenDoorSqueaky2", "sounds/WoodenDoorSqueaky2.mp3"},
    {"WoodenLadder", "sounds/WoodenLadder.mp3"},
    {"WoodGondala", "sounds/WoodGondala.mp3"},
};

// The loop name while no loop is wanted. loopName() hands it out as ordinary text, so callers
// compare with this string, and no sound in the table may be called that.
constexpr const char* kNoLoop = "nil";
// The stop comes a little after the end of the fade, 50 ms here and 20 ms for the ambience, so
// that it does not cut off a sound that can still be heard. Keep each stop time above its fade
// time.
constexpr double kLoopFadeMs = 450, kLoopStopMs = 500;
constexpr double kAmbienceFadeMs = 400, kAmbienceStopMs = 420;
// Gives a fade of any length the same margin as the fixed ambience pair: 400 * 1.05 = 420.
constexpr double kAmbienceStopFactor = 1.05;

// Module-wide: every instance shares it. The loaded sounds stay for the run, so an entry to the
// screen does not load them a second time.
struct BankState {
    // Filled by init with one key for each name in the table. An entry may hold a sound that did
    // not load, so readers go through sound(), which checks for that.
    std::map<std::string, engine::SoundRef, std::less<>> sounds;
    // The setting as the player chose it, not yet divided; effectVolume() derives the channel
    // volume from it. It is 0 until the first init.
    double setting = 0;
    std::array<int, channels::kPool.size()> pool{};  // channel of each slot's last play, 0 = none
    // The channel that the last play on the loop channel returned, 0 for none or a failed one.
    // Cancelling does not clear it: slotFree asks the engine whether that channel still plays.
    int loopChannel = 0;
    // The loop last asked for, not proof that it is heard: it is set whatever play returns, and
    // goes back to kNoLoop as soon as a cancel begins, before the fade is over.
    std::string loopName = kNoLoop;
    int loop2Channel = 0;
    std::string loop2Name = kNoLoop;
    // Same rule as loopChannel, for the single channel of playSoundDiscreteChannel.
    int discreteChannel = 0;
    std::set<std::string, std::less<>> silentReported;  // missing sounds whose failure was logged
};
// The static inside the function is built at the first call, so the bank is ready even for a
// caller that runs during the start-up of another source file.
BankState& bank() {
    static BankState state;
    return state;
}

// Effects keep the default of 0 loops and play once; playLoopSound and the ambience pass -1 for
// sounds that go on until they are stopped.
engine::PlayOptions on(int channel, int loops = 0) {
    engine::PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    return o;
}

// A slot is never marked free when its sound ends; the engine is asked each time instead, so no
// end callback is needed. The test for 0 comes first, because 0 is the mark for "no channel" and
// not a channel to ask about.
bool slotFree(int channel) { return channel == 0 || !engine::audio().isChannelPlaying(channel); }

// Takes the index of the slot, not the channel number: slot 0 gives the line for channel 1 and
// slot 4 the one for channel 20. The lines follow the order of channels::kPool, so a change to the
// pool needs the same change here.
const char* poolFailure(std::size_t slot) {
    static const char* const kLines[] = {
        "CHANNEL 1 FAILED, TRYING CHANNEL 2", "CHANNEL 2 FAILED, TRYING CHANNEL 3",
        "CHANNEL 3 FAILED, TRYING CHANNEL 4", "CHANNEL 4 FAILED", "CHANNEL 20 FAILED"};
    return kLines[slot];
}

// Fades the channel over fadeMs and stops it at stopMs whatever plays then. Both belong to the
// application: a fade that leaving the screen starts still runs to its end.
void fadeAndStop(int channel, double fadeMs, double stopMs) {
    // The stop runs on its own timer and does not wait for the fade to report its end. For a loop,
    // the fade covers 0 to 450 ms and the stop comes at 500 ms. The callback captures only the
    // channel number, so it does not depend on the controller that began the fade still existing.
    engine::audio().fadeOut(channel, fadeMs);
    engine::scheduler().after(engine::appScope(), stopMs, [channel] {
        auto& a = engine::audio();
        // The stop goes last, because rewinding and pausing are meant for the sound that the
        // channel still holds.
        a.rewind(channel);
        a.pause(channel);
        a.stop(channel);
    });
}

}  // namespace

// The table is a constant of this source file that is filled during start-up, so the reference
// stays valid for the run, but it must not be read from the static initialisers of other files,
// whose order is not fixed.
const std::vector<SoundEntry>& soundTable() { return kSoundTable; }

// A linear search for the exact name, where case matters: "Locked_Door" and "locked_door" are two
// entries with two files. The file cannot be worked out from the name, as "water_ambience" gives
// "sounds/beachambience_loop.mp3". An unknown name gives an empty string.
std::string soundFileFor(std::string_view name) {
    for (const auto& e : kSoundTable) {
        if (e.name == name) return std::string(e.file);
    }
    return {};
}

// Meant to run at every entry to the screen. It loads what is not loaded yet, applies the setting
// to the channels and forgets which slots and loops were in use. It stops no channel itself: it
// resets only the bank's record of them.
void SoundController::init(double soundSetting) {
    auto& b = bank();
    for (const auto& e : kSoundTable) {
        // The [] adds an empty entry for a name seen for the first time, and ref points into the
        // map, so the assignment below fills that entry in place.
        auto& ref = b.sounds[std::string(e.name)];
        // A sound that is already loaded is kept. One that failed before is tried again at each
        // init, so a file that turns up during the run is found at the next entry.
        if (!ref || !ref->loaded) ref = engine::audio().loadSound(std::string(e.file));
    }
    // Stored before the next line, because effectVolume() reads the setting back from the bank;
    // the other way round, the channels would get the volume of the previous visit.
    b.setting = soundSetting;
    const double v = effectVolume();
    for (int ch : channels::kPool) engine::audio().setVolume(v, ch);
    // The ambience methods take their channel from the caller and set its volume when they start a
    // sound, so they do not depend on this list. The effect pool and the discrete channel get
    // theirs only here.
    for (int ch : {channels::kLoop, channels::kLoop2, channels::kDiscrete, channels::kFilm}) {
        engine::audio().setVolume(v, ch);
    }
    // With 0 in every slot, the first effect of a visit finds slot 0 free without asking the
    // engine.
    b.pool.fill(0);
    // Starts a new visit for the log: a sound that is still missing may be told of once more.
    b.silentReported.clear();
    b.loopChannel = b.loop2Channel = b.discreteChannel = 0;
    b.loopName = b.loop2Name = kNoLoop;
}

// Gives null both for a name that is not in the bank and for a sound that did not load, so callers
// have one case to handle. It uses find and not [], which would add an empty entry for each
// mistyped name. Before the first init every name gives null.
engine::SoundRef SoundController::sound(const std::string& name) {
    auto& s = bank().sounds;
    auto it = s.find(name);
    return it != s.end() && it->second && it->second->loaded ? it->second : nullptr;
}

// Counts only sounds that are really loaded, so a result below soundTable().size() tells how many
// files failed.
std::size_t SoundController::loadedCount() {
    std::size_t n = 0;
    for (const auto& [name, ref] : bank().sounds) n += ref && ref->loaded ? 1 : 0;
    return n;
}

// The getters read the shared bank, so a controller also sees the setting and loop names that came
// through another instance.
double SoundController::soundSetting() const { return bank().setting; }
double SoundController::effectVolume() const { return bank().setting / kSoundDivisor; }
std::string SoundController::loopName() const { return bank().loopName; }
std::string SoundController::loop2Name() const { return bank().loop2Name; }

// Tries the slots of the pool in order and returns true at the first one that accepts the sound.
// With slots = 2 only the first two are tried: if the first is busy the sound goes to the second,
// and if both are busy it is dropped. Nothing is queued, and no playing effect is cut off to make
// room.
bool SoundController::playSound(const std::string& name, int slots) {
    auto& b = bank();
    const auto snd = sound(name);
    // A sound whose file is missing fails on every channel each time. That is no failing channel, and
    // the console has told of the file already: its lines are for --verbose runs, once per visit.
    if (!snd && !b.silentReported.insert(name).second) return false;
    // For a sound that is loaded, a refusal is a real channel failure and goes to the normal
    // console. For a missing one, this point is reached only at its first request of the visit,
    // and its lines go to the verbose log.
    const auto fail = snd ? engine::print : engine::printVerbose;
    // The pool size caps the loop, so a larger value of slots just means the whole pool. With 0 or
    // less the loop does not run and the call ends in the failure line below.
    for (std::size_t i = 0; i < channels::kPool.size() && static_cast<int>(i) < slots; ++i) {
        // A busy slot is passed over without a line, since being busy is no failure.
        if (!slotFree(b.pool[i])) continue;
        // The result is stored even when it is 0, which leaves a slot that failed marked as free
        // for the next call.
        b.pool[i] = engine::audio().play(snd, on(channels::kPool[i]));
        if (b.pool[i] != 0) return true;
        fail(poolFailure(i));
    }
    // Reached when each slot tried was busy or refused the sound. If all of them were busy, this
    // is the only line printed.
    fail("ALL CHANNELS FAILED");
    return false;
}

// One loop at a time: while the channel plays, a new request is dropped and loopName keeps the
// earlier name, so changing the loop means cancelling first. The volume is set before that check,
// so even a refused request brings the channel to the current effect volume.
void SoundController::playLoopSound(const std::string& name) {
    auto& b = bank();
    engine::audio().setVolume(effectVolume(), channels::kLoop);
    if (!slotFree(b.loopChannel)) {
        engine::print("Loop sound is playing (1)");
        return;
    }
    // The name is kept whatever play returns, so after a failure it names a loop that is not
    // heard; isLoopPlaying is the test for sound.
    b.loopName = name;
    b.loopChannel = engine::audio().play(sound(name), on(channels::kLoop, -1));
}

// Asks the engine and not the stored name, so it can still be true during a fade, when loopName is
// already "nil".
bool SoundController::isLoopPlaying() const { return engine::audio().isChannelPlaying(channels::kLoop); }

// Stops at once, with no fade and no timer, so a new loop can be asked for straight afterwards.
// loopChannel keeps its number, but slotFree then finds that channel silent.
void SoundController::cancelLoopSound() {
    engine::audio().stop(channels::kLoop);
    bank().loopName = kNoLoop;
}

// The name is cleared before the check, so both ways out leave "nil", also when the loop had never
// started. While the fade runs the channel still counts as playing, and playLoopSound refuses a
// new loop.
void SoundController::cancelLoopSoundWithFade() {
    bank().loopName = kNoLoop;
    // Without this return, an idle channel would still get a delayed stop, which would cut off a
    // loop started within the next 500 ms.
    if (!engine::audio().isChannelPlaying(channels::kLoop)) {
        engine::printVerbose("CHANNEL IS NOT PLAYING");
        return;
    }
    fadeAndStop(channels::kLoop, kLoopFadeMs, kLoopStopMs);
}

// The same steps for the second loop channel and its own name, with the same times, but with no
// console line when nothing plays.
void SoundController::cancelLoopSound2WithFade() {
    bank().loop2Name = kNoLoop;
    if (!engine::audio().isChannelPlaying(channels::kLoop2)) return;
    fadeAndStop(channels::kLoop2, kLoopFadeMs, kLoopStopMs);
}

// A request made while the last sound still plays is dropped, so quick repeats do not pile up or
// restart it. A failed play stores 0, which leaves the channel free for the next request. The
// caller is not told whether anything started.
void SoundController::playSoundDiscreteChannel(const std::string& name) {
    auto& b = bank();
    if (!slotFree(b.discreteChannel)) return;
    b.discreteChannel = engine::audio().play(sound(name), on(channels::kDiscrete));
}

// What the ambience and loop channels start, keep and fade is told in --verbose runs only: without it
// the console speaks of a sound only when a channel fails it.
void SoundController::playAmbientSoundOnChannel(const std::string& name, int channel) {
    // Set before the busy check, so that asking again for an ambience that is already running
    // brings its channel to the current effect volume without restarting it.
    engine::audio().setVolume(effectVolume(), channel);
    // Only the channel is checked, not the name: another sound already playing there is kept too.
    // To change the ambience of a channel, stop it first.
    if (engine::audio().isChannelPlaying(channel)) {
        engine::printVerbose("Sound is already playing on channel: " + std::to_string(channel));
        return;
    }
    engine::printVerbose("Playing sound on channel: " + std::to_string(channel));
    // The returned channel is not stored. The bank keeps no record of ambience, so the later calls
    // ask the engine about the channel itself.
    engine::audio().play(sound(name), on(channel, -1));
}

// An immediate stop, unlike the two fades below; there is no name to clear, as there is for a
// loop.
void SoundController::cancelAmbientSoundOnChannel(int channel) { engine::audio().stop(channel); }

void SoundController::fadeOutAmbientSoundOnChannel(int channel) {
    // An idle channel must not get the delayed stop, or an ambience started there within the next
    // 420 ms would be cut off by it.
    if (!engine::audio().isChannelPlaying(channel)) {
        engine::printVerbose("Sound isn't playing on channel: " + std::to_string(channel));
        return;
    }
    engine::printVerbose("Fading out channel: " + std::to_string(channel));
    fadeAndStop(channel, kAmbienceFadeMs, kAmbienceStopMs);
}

// The same fade with a length chosen by the caller. The stop scales with it: 1000 ms of fading
// stops at 1050 ms, and 400 ms gives the 420 ms of the fixed version.
void SoundController::fadeOutAmbientSoundOnChannelWithVal(int channel, double ms) {
    if (!engine::audio().isChannelPlaying(channel)) {
        engine::printVerbose("Sound isn't playing on channel: " + std::to_string(channel));
        return;
    }
    engine::printVerbose("Fading out channel: " + std::to_string(channel));
    fadeAndStop(channel, ms, kAmbienceStopFactor * ms);
}

}  // namespace audio
