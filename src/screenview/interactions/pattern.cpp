// The shared steps of object handlers: item use by name, pick-ups, picture edits, location steps and
// the close-up toggle.
#include "screenview/interactions/pattern.hpp"

#include <memory>
#include <string>
#include <utility>

#include "audio/sound_controller.hpp"

namespace screenview {

// True only when an item is being used and the selected one has exactly this image name. The
// comparison is by content, since selectedItemName is compared as a string and not as a pointer.
bool usingItem(const char* itemImageName) {
    return didItemUse() && screen().selectedItemName == itemImageName;
}

// Call it after every usingItem check of the handler has failed: it refuses any item in use,
// without knowing which one would have been right.
void refuseOrSay(const Line& look) {
    if (didItemUse()) {
        setItemLabelForBadUsage();
    } else {
        animateMainLabel(look);
    }
}

// The caller chooses the result, so one helper serves handlers that use up the tap and handlers
// that do not.
bool look(const Line& line, bool usesTap) {
    animateMainLabel(line);
    return usesTap;
}

bool pickUp(const PickUp& p) {
    // The state check comes before any sound or removal, so a tap in the wrong state leaves no
    // trace.
    if (!stateIs(p.key, p.whileValue)) return false;
    sounds().playSound(p.sound);
    const auto g = locationGroup(p.location);
    for (const char* id : p.pictures) removeById(g, id);
    // State key, new value, label text, item and display time go to takeItem in one call.
    takeItem(p.key, p.takenValue, p.line->text, p.item, p.line->ms);
    return true;
}

// Counterpart of pickUp without a state check or a label: the caller must already know that the
// object is there to take.
void takeBack(int location, const char* sound, std::initializer_list<const char*> pictures, const char* key,
              const char* value, const char* item) {
    sounds().playSound(sound);
    removePictures(location, pictures);
    takeItemNoLabel(key, value, item);
}

// The cast drops any fraction and makes to_string write a whole number: a count of 4 is stored as
// "5", where a floating-point value would give "5.000000".
void countUp(const char* key) { setState(key, std::to_string(static_cast<long long>(stateNumber(key)) + 1)); }

void removePictures(int location, std::initializer_list<const char*> ids) {
    const auto g = locationGroup(location);
    // Without a group there are no pictures to remove, so a location that is not loaded is
    // skipped.
    if (!g) return;
    for (const char* id : ids) removeById(g, id);
}

void setPictureAlpha(int location, const char* id, double alpha) {
    if (auto o = objectById(locationGroup(location), id)) o->alpha = alpha;
}

engine::TimerId afterInLocation(int location, double ms, std::function<void(const engine::GroupRef&)> step) {
    // The weak pointer lets the group be destroyed while the timer waits; a shared one would keep
    // it alive until the step ran.
    std::weak_ptr<engine::Group> armedFor = locationGroup(location);
    return after(ms, [location, armedFor, step = std::move(step)] {
        const auto g = armedFor.lock();
        // The step runs only in the very group it was armed for. Leaving and coming back may give
        // the location a new group, and the last comparison then drops the step. A timer armed
        // with no group never runs its step.
        if (!g || g->isRemoved() || locationGroup(location) != g) return;
        step(g);
    });
}

// ---- close-up toggle ---------------------------------------------------------------------------

namespace {

void showView(const engine::GroupRef& g, const View& v) {
    auto picture = attachImageToGroupID(g, v.picture, v.id);
    // Attaching may yield no picture, hence the check. The text is attached afterwards, and only
    // for views with a language prefix.
    if (picture && v.toBack) picture->toBack();
    if (v.languagePrefix) attachTextElementFromConstraints(v.languagePrefix, v.languageBox, g, v.languageId);
}

void removeView(const engine::GroupRef& g, const View& v) {
    removeById(g, v.id);
    // A view without text has no languageId to remove.
    if (v.languageId) removeById(g, v.languageId);
}

const CloseUp* closeUpNamed(const CloseUps& c, const char* tag) {
    for (const auto& u : c.closeUps) {
        // string_view compares the characters; comparing the two pointers could miss equal tags.
        // The tag must not be null.
        if (std::string_view(u.tag) == tag) return &u;
    }
    return nullptr;
}

}  // namespace

// "nil" stands for no open close-up, and is also the answer when the field is unset or the
// location has no group.
std::string openTag(const CloseUps& c) {
    const auto g = locationGroup(c.location);
    return g ? g->fields.text(c.tagField, "nil") : "nil";
}

bool openCloseUp(const CloseUps& c, const char* tag) {
    const auto g = locationGroup(c.location);
    const CloseUp* u = closeUpNamed(c, tag);
    // Nothing is touched if the group is missing, the tag is unknown or a close-up is already
    // open, so at most one is open at a time.
    if (!g || !u || openTag(c) != "nil") return false;
    if (u->sound) sounds().playSound(u->sound);
    g->fields.set(c.tagField, u->tag);
    showView(g, u->view);
    removeView(g, c.base);
    return true;
}

bool closeCloseUp(const CloseUps& c) {
    const auto g = locationGroup(c.location);
    if (!g || openTag(c) == "nil") return false;
    g->fields.set(c.tagField, "nil");
    showView(g, c.base);
    // Goes through all close-ups instead of looking up the open one, so ids that are not attached
    // are passed to removeById too.
    for (const auto& u : c.closeUps) removeView(g, u.view);
    // The base was just attached again, so it is sent behind the objects that stayed in the group,
    // whatever its toBack flag says.
    if (auto base = objectById(g, c.base.id)) base->toBack();
    return true;
}

bool closeUpSays(const CloseUps& c, const char* tag, const Line& line) {
    const std::string open = openTag(c);
    // A null tag accepts any open close-up; otherwise the tag must match the open one.
    if (open == "nil" || (tag && open != tag)) return false;
    animateMainLabel(line);
    return true;
}

// ---- paged views -------------------------------------------------------------------------------

// clang-format off
const Line kLastPageLine{{"That's the last entry. The other pages are blank.",
                          "C'est la dernière entrée. Les autres pages sont vierges.",
                          "Это последняя запись. Остальные страницы пустые.",
                          "Das ist der letzte Eintrag. Die übrigen Seiten sind leer.",
                          "这是最后一篇记录，后面的页都是空白的。",
                          "Es la última entrada. Las demás páginas están en blanco.",
                          "Esse é o último registro. As outras páginas estão em branco.",
                          "È l'ultima annotazione. Le altre pagine sono bianche.",
                          "これが最後の記録だ。残りのページは白紙だ。"},
                         3500};
// clang-format on

namespace {

// Location 7, page 3 gives "scene7_page3", the root of the image name and of both object ids.
std::string pageStem(const Pages& p, int page) {
    return "scene" + std::to_string(p.location) + "_page" + std::to_string(page);
}

}  // namespace

// Returns 0 only when there is no group, which turnPage takes as a refusal; real pages count from
// 1.
int shownPage(const Pages& p) {
    const auto g = locationGroup(p.location);
    if (!g) return 0;
    for (int page = 1; page <= p.count; ++page) {
        if (g->fields.text("page", "") == "page" + std::to_string(page)) return page;
    }
    return 1;  // the loader opens every paged view at its first page
}

bool turnPage(const Pages& p, int step) {
    const int from = shownPage(p);
    const int to = from + step;
    // With 5 pages, step 1 from page 5 gives 6 and step -1 from page 1 gives 0; both return false
    // before any sound or change.
    if (from == 0 || to < 1 || to > p.count) return false;
    const auto g = locationGroup(p.location);
    sounds().playSound("pageTurn");
    g->fields.set("page", "page" + std::to_string(to));
    const std::string stem = pageStem(p, to);
    attachImageToGroupID(g, stem + ".png", stem);
    attachTextElementFromConstraints(stem + p.textPrefix, p.textBox, g, stem + "_text");
    const std::string old = pageStem(p, from);
    // The old page goes last, under ids built from its own number. The step must therefore not be
    // 0, or these would be the ids just attached.
    removeById(g, old);
    removeById(g, old + "_text");
    return true;
}

}  // namespace screenview
