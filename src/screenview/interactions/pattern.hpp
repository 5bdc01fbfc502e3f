// What every object handler shares: the item-use test by name, the refusal, pick-ups and silent
// take-backs, the close-up toggle, picture swaps in a location group and one-shot steps tied to a
// location.
//
// How a handler is written on these helpers. A handler `scene<N><Object>` is a free function declared
// in handlers.hpp, defined in the file of its area (train.cpp, mine_floor.cpp ...), with its spoken
// lines in that file's table of lines (name, nine texts, display time). It reads the state keys, tests
// an item with `usingItem("x_item.png")`, edits only its own location's group (`locationGroup(N)`,
// `removePictures`, the layout toolkit) and writes every lasting change to a state key. Its result
// says whether the tap is used up; a drop ignores it. The item-use steps, in this order:
//
//     bool scene3Window(const engine::TapEvent*) {
//         if (!stateIs("trainwindow", "no")) return scene3to5();        // gate: other states
//         if (usingItem("trainpipe_item.png")) {                          // accept
//             sounds().playSound("WindowShatter");                        // sound
//             removePictures(3, {"scene3_window_off", "scene3_window"});  // pictures of the new state
//             setState("trainwindow", "yes");                             // state key
//             inventory().removeItem();                                   // the used item
//             return false;
//         }
//         animateMainLabel(didItemUse() ? kTooWeak : kWindowLook);        // refuse, or look
//         return false;
//     }
//
// A pick-up is a `PickUp` row handed to `pickUp`; a move inside a handler is `nav::goTo(from, to,
// sound)`, which does nothing while the busy flag is set; a close-up is a `CloseUps` table with its
// opening, closing and foreground handlers; a step that must wait uses `afterInLocation`, which skips
// the step once the location's group has left its slot. A sequence that must not be cut short sets
// `screen().busy` at its start and clears it at its end.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "inventory/inventory.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/navigation/navigation.hpp"

namespace screenview {

// ---- item use ----------------------------------------------------------------------------------

// An item is in use (dropped, or selected with its label showing) and it is this one ("x_item.png").
bool usingItem(const char* itemImageName);
// The last steps of the item-use pattern: a random refusal label while an item is in use, else the
// look line that tells what the object needs.
void refuseOrSay(const Line& look);
// A look: the line; the result says whether its hot spot uses the tap up.
bool look(const Line& line, bool usesTap = true);

// ---- pick-ups ----------------------------------------------------------------------------------

// An item lying in a location: while `key` holds `whileValue` a tap plays the sound, takes the
// pictures away and takes the item (the key becomes `takenValue`, the item joins the bar, the line is
// spoken).
struct PickUp {
    int location;
    const char* key;
    const char* whileValue;  // "no" as a rule
    const char* sound;
    std::vector<const char*> pictures;  // ids in the location group
    const char* takenValue;             // "yes" as a rule
    const Line* line;
    const char* item;  // the item image name without ".png"
};
// True when it took the item; false (nothing done) once it is gone.
bool pickUp(const PickUp& p);
// Taking back an item placed in the scene, silently: sound, pictures away, key to the value saying
// which form the item now has, the item into the bar.
void takeBack(int location, const char* sound, std::initializer_list<const char*> pictures, const char* key,
              const char* value, const char* item);

// A counter key (a decimal text) goes up by one: the gears taken, for one.
void countUp(const char* key);

// ---- the location group ------------------------------------------------------------------------

// Removes the pictures by id from the location's group (absent ids and an absent group do nothing).
void removePictures(int location, std::initializer_list<const char*> ids);
// A picture's alpha, when the location's group holds it.
void setPictureAlpha(int location, const char* id, double alpha);

// A one-shot step of a location: after ms it runs with the group, but only while that same group is
// still in the location's slot (a step after the teardown does nothing).
engine::TimerId afterInLocation(int location, double ms, std::function<void(const engine::GroupRef&)> step);

// ---- close-up toggle ---------------------------------------------------------------------------

// A view of a location: a picture over the whole play area, with an optional language picture
// (prefix + language key + ".png") in its own box.
struct View {
    const char* picture;
    const char* id;
    const char* languagePrefix = nullptr;
    Box languageBox{};
    const char* languageId = nullptr;
    bool toBack = false;  // the picture goes to the back of the group as it is added
};
struct CloseUp {
    const char* tag;    // the tag field's value while it is open
    const char* sound;  // played as it opens (nullptr: none)
    View view;
};
// The close-ups of one location: its tag field ("nil" while none is open, set so by the loader), the
// base view, and the close-ups it can open.
struct CloseUps {
    int location;
    const char* tagField;  // `uiview_tag`, `ui_tag` or `ui_text`
    View base;
    std::vector<CloseUp> closeUps;
};
// The tag now open ("nil" when none, or when the group is gone).
std::string openTag(const CloseUps& c);
// Opening handler: only while none is open; sound, tag, the close-up over the play area, the base view
// away. True when it opened.
bool openCloseUp(const CloseUps& c, const char* tag);
// Closing handler: only while one is open; tag "nil", the base view back at the back of the group,
// every close-up picture away. True when it closed.
bool closeCloseUp(const CloseUps& c);
// Foreground handler: only while that close-up is open (tag nullptr: any), the line; true then.
bool closeUpSays(const CloseUps& c, const char* tag, const Line& line);

// ---- paged views -------------------------------------------------------------------------------

// A diary or notebook seen close: the location group's `page` field ("page1" ...) names the page
// shown. Page n is a picture "scene<N>_page<n>.png" (id "scene<N>_page<n>") over the play area and a
// text picture in the player's language, named by the page stem, `textPrefix` and the language key,
// in `textBox` (id "scene<N>_page<n>_text").
struct Pages {
    int location;
    int count;
    const char* textPrefix;
    Box textBox;
};
// The page shown, 1..count; 0 when the group is gone.
int shownPage(const Pages& p);
// Turns one page forward (+1) or back (-1): the page-turn sound, the new page's pictures added before
// the old ones leave, so no frame shows the background. False, with nothing done, past either end.
bool turnPage(const Pages& p, int step);
// What a paged view says when the player turns past its last page.
extern const Line kLastPageLine;

}  // namespace screenview
