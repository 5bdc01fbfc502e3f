// The spoken lines of navigation: refusals of gated exits and locked doors, the crossbow at the
// satchel, the gondola, and the back button's refusals.
#pragma once
#include "screenview/frame/screenview.hpp"

namespace screenview::nav::lines {

// Gated exits.
extern const Line kPassageTooDark;     // 5→8
extern const Line kNeedLightInThere;   // 26→43
extern const Line kNoMoreOil;          // 102→103
extern const Line kPitchBlackCreepy;   // 120→121
extern const Line kCrossingChallenge;  // 138→149
extern const Line kDoorHasNoHandle;    // 141→142, before the lever was tried
extern const Line kDoorClosesTooSoon;  // 141→142, after it
extern const Line kLakeFrozen;         // 156→157
extern const Line kBunkerAlreadyOpen;  // 208→209
extern const Line kGarageDoorClosed;   // `scene230GarageDoor`
extern const Line kSleepFirst;         // 167→168
extern const Line kLeaveTheWheel;      // 177→178
extern const Line kKeepGarageOpen;     // 231→223
extern const Line kSeriousDoor;        // `scene208BunkerDoor`
extern const Line kLockSolved;         // 69→70, 69→71, 69→72

// Doors.
extern const Line kKeepPowerOn;       // 6→7
extern const Line kSturdyDoorLocked;  // 16→36
extern const Line kCabinLocked;       // 164→167
extern const Line kCarLocked;         // 232→234

// The crossbow at the satchel, 197→212.
extern const Line kNiceShot;
extern const Line kCrossbowNoString;
extern const Line kCrossbowNoArrows;
extern const Line kHangingBag;

// The gondola, 191.
extern const Line kGondolaFarSide;

// The back button.
extern const Line kNotGoingBackIn;   // 65
extern const Line kColderOutside;    // 167 in winter without the coat
extern const Line kGondolaNotAgain;  // 194

}  // namespace screenview::nav::lines
