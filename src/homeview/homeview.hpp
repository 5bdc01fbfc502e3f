// The title screen `homeview` and the state operations it owns: the new game, the first-launch
// settings, the save repair and the film copies.
#pragma once
#include <string>
#include <vector>

#include "engine/core.hpp"

namespace homeview {

// Defines the scene "homeview" (a new application run: the page guard starts set).
void registerScene();

// Writes the new-game table in one save, leaves autosave on and deletes the old photos.
void resetGame();
// Tells the data store which files are the photos, so that it keeps them with saved copies it cannot
// read; before the framework object is built.
void keepPhotosWithAnUnreadableSave();
// The settings of the first launch, each saved as it is written while autosave is on.
void resetData();
// What the title screen's build writes before its menus: on the first launch the settings and the
// new-game table as one batch that reaches the disk in one save ("startup" with it, so a kill can
// never leave "startup" without the table); after a first launch that never got its table saved
// (older saves: "startup" but no "starting"), the new-game table again, the settings kept.
void writeFirstLaunchIfNeeded();
// Gives back the magnet or the crowbar that a saved game lost where it still needs it, then brings
// "numberOfItems" in line with the inventory list.
void homeViewAddAttributesIfNeeded();

// An item the game gives back when it went missing while the player still needs it: the magnet in the
// summer valley, the crowbar until the firewood box is open. The title screen's repair and the one at
// the foot of the sewers' way out share these.
struct LostItemRule {
    const char* key;                   // its state key
    const char* added;                 // the item given back
    std::vector<std::string> foundAs;  // the item or an item made from it
    bool (*stillNeeded)();             // state keys that say the item still matters
    bool (*inPlace)(double scene);     // the locations where the title screen gives it back
    const char* consoleLine;
};
const std::vector<LostItemRule>& lostItemRules();
// Whether any listed item (up to the first empty slot) is one of the names.
bool inInventory(const std::vector<std::string>& names);

enum class CopyOutcome { SourceMissing, DestinationKept, IoError, Copied };
// Copies a file through a temporary name, so a failed copy leaves no partial file behind.
CopyOutcome copyFile(const std::string& source, engine::Dir sourceDir, const std::string& destination,
                     engine::Dir destinationDir, bool overwrite);

// The title screen is shown, its pages respond and no start sequence runs (for the play-script runner).
bool titleScreenIdle();

}  // namespace homeview
