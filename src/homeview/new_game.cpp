// The new game, the first-launch settings and the save repair: the writes that keep the data store
// in a shape every location and puzzle expects.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/log.hpp"
#include "engine/services.hpp"
#include "homeview/homeview.hpp"
#include "homeview/language.hpp"
#include "homeview/new_game_table.hpp"
#include "inventory/state_keys.hpp"
#include "vesk/vesk.hpp"

namespace homeview {
namespace {

vesk::Data& data() { return vesk::core().data(); }

std::string textOf(const vesk::Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "nil";
    return v.dump();
}

// "photo" files: the camera's screenshots and the scribbled notes, never directories, nor the photos
// of a lost game kept beside its folder.
bool isOldPhoto(const std::string& name) {
    if (name.rfind(vesk::Data::kUnreadableSavePrefix, 0) == 0) return false;
    const auto hasAfterStart = [&](std::string_view part) { return name.find(part, 1) != std::string::npos; };
    const bool screenshot = name.find("screenshot") != std::string::npos && hasAfterStart("jpg");
    const bool scribbled = name.find("scribbled") != std::string::npos && hasAfterStart("png");
    return screenshot || scribbled;
}

// Photos of a lost game that could not be kept: the new game it starts leaves them where they are.
std::vector<std::string> gSparedPhotos;

std::vector<std::string> oldPhotos() {
    auto& files = engine::files();
    std::vector<std::string> names;
    for (const auto& name : files.list(engine::Dir::Documents)) {
        const bool spared =
            std::find(gSparedPhotos.begin(), gSparedPhotos.end(), name) != gSparedPhotos.end();
        if (!spared && files.kind(engine::Dir::Documents, name) == engine::Files::Kind::File &&
            isOldPhoto(name))
            names.push_back(name);
    }
    return names;
}

void deleteOldPhotos() {
    auto& files = engine::files();
    for (const auto& name : oldPhotos()) {
        const auto path = files.path(engine::Dir::Documents, name);
        std::error_code ec;
        if (path && std::filesystem::remove(*path, ec)) {
            engine::print(name + " removed");
        } else {
            engine::print("Error removing file: " + name + ":" + (ec ? ec.message() : "not removed"));
        }
    }
}

// First-launch settings, in the order they are written.
struct Setting {
    const char* key;
    const char* value;
};
const Setting kFirstLaunchSettings[] = {
    {"soundVolume", "50"}, {"musicVolume", "50"}, {"brightness", "0"},      {"playthroughs", "0"},
    {"startup", "no"},     {"cb", "off"},         {"hasgivenreview", "no"},
};

bool magnetStillNeeded() { return data().get("season") == "summer" && data().get("magnet") != "combine"; }
bool magnetPlace(double scene) { return (scene >= 152 && scene <= 166) || scene == 174; }
bool crowbarStillNeeded() { return data().get("firewood_box") != "open"; }
bool crowbarPlace(double scene) { return scene >= 128 && scene <= 193; }


std::string itemKey(int n) { return inventory::keys::itemKey(n); }

int countListedItems() { return inventory::keys::listedCount(); }

bool isDreamScene(const vesk::Value& scene) {
    static const char* const kDreams[] = {"d1", "d2", "d3", "d4"};
    return scene.is_string() &&
           std::any_of(std::begin(kDreams), std::end(kDreams), [&](const char* d) { return scene == d; });
}

void giveBackIfLost(const LostItemRule& rule) {
    if (inInventory(rule.foundAs)) return;
    engine::printVerbose(std::string(rule.added) + " not in the inventory");
    if (!rule.stillNeeded()) return;
    const auto scene = data().get("scene");
    if (isDreamScene(scene)) return;
    const double where = data().number("scene", std::nan(""));
    if (!rule.inPlace(where)) return;
    engine::print(rule.consoleLine);
    // Appended after the last listed item, whatever the stored count says, so no item is overwritten
    // or hidden behind an "empty" slot.
    const int n = countListedItems();
    data().set("numberOfItems", std::to_string(n + 1));
    data().set(itemKey(n + 1), rule.added);
}

void recountItems() {
    const int counted = countListedItems();
    const auto stored = data().get("numberOfItems");
    if (stored.is_string() && stored.get<std::string>() == std::to_string(counted)) return;
    engine::print("ERROR: MISMATCH NUMBER OF ITEMS AND CALCULATED ITEMS! " + textOf(stored) + " " +
                  std::to_string(counted));
    data().set("numberOfItems", std::to_string(counted));
}

}  // namespace

void keepPhotosWithAnUnreadableSave() { vesk::Data::setPhotoFiles(isOldPhoto); }

const std::vector<LostItemRule>& lostItemRules() {
    static const std::vector<LostItemRule> rules = {
        {"magnet",
         "magnet_item",
         {"magnet_item", "fishing_rod_string_magnet_item", "string_magnet_item"},
         magnetStillNeeded,
         magnetPlace,
         "ERROR: MAGNET NOT FOUND, ADDING"},
        {"crowbar", "crowbar_item", {"crowbar_item"}, crowbarStillNeeded, crowbarPlace, "ERROR: ADDING CROWBAR"},
    };
    return rules;
}

// Looks through the listed items, however many there are, so an item appended after the 25th is
// found on the next visit too.
bool inInventory(const std::vector<std::string>& names) {
    const int listed = inventory::keys::listedCount();
    for (int i = 1; i <= listed; ++i) {
        const std::string v = inventory::keys::itemAt(i);
        if (std::find(names.begin(), names.end(), v) != names.end()) {
            engine::print("found " + v + " in " + itemKey(i));
            return true;
        }
    }
    return false;
}

void resetGame() {
    auto& d = data();
    d.disableAutosave();
    for (const auto& entry : newGameTable()) {
        d.set(entry.key, entry.value);
    }
    d.save();
    d.enableAutosave();
    deleteOldPhotos();
}

void resetData() {
    const std::string code = engine::sys().language;
    // A system that names no language (the C locale) gets English: the line says so.
    engine::print("local language: " + (code.empty() ? std::string("none, English") : code));
    data().set("language", languageKey(langFromSystemCode(code)));
    for (const auto& s : kFirstLaunchSettings) {
        data().set(s.key, s.value);
    }
}

void writeFirstLaunchIfNeeded() {
    auto& d = data();
    const auto lost = d.takeUnreadableSave();
    gSparedPhotos = lost ? lost->stayed : std::vector<std::string>{};
    if (!d.isSet("startup")) {
        d.disableAutosave();
        resetData();
        resetGame();  // the one save of the batch; autosave is on again
    } else if (!d.isSet("starting")) {
        engine::print("ERROR: the new-game state is missing, writing it again");
        resetGame();
    }
    gSparedPhotos.clear();
}

void homeViewAddAttributesIfNeeded() {
    for (const auto& rule : lostItemRules()) {
        giveBackIfLost(rule);
    }
    recountItems();
}

}  // namespace homeview
