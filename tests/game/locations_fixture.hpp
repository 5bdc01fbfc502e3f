// A fixture for the location tests: the headless engine with placeholder art, the new-game state in
// the data store, the in-game screen entered at a chosen location, and readers of a location group.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"
#include "screenview/locations/location.hpp"
#include "support/screen_fixture.hpp"
#include "vesk/vesk.hpp"

namespace locations_testing {

namespace fs = std::filesystem;

// The bytes of a file, "" when it cannot be read.
inline std::string readFile(const fs::path& p) { return support::readFile(p).value_or(""); }

using support::StateList;

// Records what the act change and the loaders ask of the inventory bar.
class RecordingBar : public screenview::InventoryBar {
public:
    bool open = false;
    std::vector<std::string> removedByName;
    int toggles = 0;
    int selectedRemoved = 0;  // removeItem calls (the selected item used up)

    void init(double, double, double, audio::SoundController&, const std::string&, bool, double,
              double) override {}
    bool getInventoryHidden() const override { return open; }
    bool showHideInventory() override {
        open = !open;
        ++toggles;
        return true;
    }
    bool showCombineStack() override { return true; }
    void takeItem(const std::string&, const std::string&, const screenview::TextSet&, const std::string&,
                  screenview::DisplayTime) override {}
    void takeItemNoLabel(const std::string&, const std::string&, const std::string&) override {}
    void removeItemNamed(const std::string& item) override { removedByName.push_back(item); }
    void removeItem() override { ++selectedRemoved; }
    void setSelectedItem(const std::string&) override {}
    void setSpecialScene(bool, std::function<void(double, double)>) override {}
    double getY() const override { return 400; }
    std::optional<std::string> getImageNameForItemImage(const std::string&, bool) const override {
        return std::nullopt;
    }
    engine::Point getLastXY() const override { return {}; }
    void destroy() override {}
};

// The hot spots of a group (children with a tap listener), in creation order.
inline std::vector<engine::ObjectRef> hotSpots(const engine::GroupRef& g) {
    std::vector<engine::ObjectRef> out;
    for (const auto& child : g->children()) {
        if (child->hasTapListener()) out.push_back(child);
    }
    return out;
}

// Keys <prefix>1, <prefix>2, ... holding the digits of `digits` in turn: ("sewerplate", "5253").
inline StateList numberedStates(const std::string& prefix, const std::string& digits) {
    StateList out;
    for (size_t i = 0; i < digits.size(); ++i)
        out.push_back({prefix + std::to_string(i + 1), std::string(1, digits[i])});
    return out;
}

// One location built from a state: the new-game state with these keys over it.
struct SweepCase {
    int location;
    StateList states;
};

inline std::string describeCase(const SweepCase& c) {
    std::string out = std::to_string(c.location);
    for (const auto& [key, value] : c.states) out += " " + key + "=" + value;
    return out;
}

// Hot spots that lie over one another on purpose: a handler that passes the tap on leaves it to the one
// beneath.
struct AllowedOverlap {
    int location;
    const char* upper;
    const char* lower;
};

// A lower name "*" stands for any hot spot of the location.
inline bool overlapAllowed(const std::vector<AllowedOverlap>& allowed, int location, const std::string& a,
                           const std::string& b) {
    auto matches = [](const std::string& name, const char* pattern) {
        return std::string(pattern) == "*" || name == pattern;
    };
    return std::any_of(allowed.begin(), allowed.end(), [&](const AllowedOverlap& o) {
        return o.location == location &&
               ((a == o.upper && matches(b, o.lower)) || (b == o.upper && matches(a, o.lower)));
    });
}

inline bool overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

inline std::string handlerOf(const engine::ObjectRef& spot) {
    const auto names = spot->listenerNames();
    return names.empty() ? std::string() : names.front();
}

inline bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    constexpr double kSlack = 1e-6;
    return inner.xMin >= outer.xMin - kSlack && inner.xMax <= outer.xMax + kSlack &&
           inner.yMin >= outer.yMin - kSlack && inner.yMax <= outer.yMax + kSlack;
}

// Pictures that the player pans or scrolls across the screen, larger than it on purpose: they only
// have to reach into the area.
inline bool pannedAcross(const std::string& handler) {
    return handler == "scene113Pan" || handler == "scene212Pan" || handler == "scene247Scroll";
}

// What under the root, at any depth, a player can tap, press or read and that does not lie inside the
// area: hot spots and buttons that can take events (named by their handler) and shown texts (by their
// text), each with its bounds.
inline std::vector<std::string> outsideOf(const engine::ObjectRef& root, const engine::Bounds& area) {
    std::vector<std::string> out;
    auto visit = [&](auto& self, const engine::ObjectRef& o) -> void {
        const auto text = std::dynamic_pointer_cast<engine::Text>(o);
        const bool takesInput = o->hasListeners() && o->canTakeEvents();
        const auto b = o->contentBounds();
        const bool placed = pannedAcross(handlerOf(o)) ? overlaps(b, area) : inside(b, area);
        if ((takesInput || (text && o->isShown())) && !placed) {
            const std::string name = text ? "text \"" + text->text() + "\"" : handlerOf(o);
            out.push_back((name.empty() ? o->id : name) + " at (" + std::to_string(b.xMin) + ", " +
                          std::to_string(b.yMin) + ")-(" + std::to_string(b.xMax) + ", " +
                          std::to_string(b.yMax) + ")");
        }
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
            for (const auto& child : g->children()) self(self, child);
        }
    };
    if (root) visit(visit, root);
    return out;
}

class LocationsTest : public support::ScreenTest {
protected:
    LocationsTest() : ScreenTest("locations") {
        auto c = config();
        c.assets = fs::path(ONDREL2_SOURCE_DIR) / "resources";
        startEngine(c);
        writeNewGame();
    }

    // The state a new game starts from, past its recap, in English, saved.
    void writeNewGame() {
        ScreenTest::writeNewGame({{"starting", "no"}, {"language", "english"}});
        data().enableAutosave();
        data().save();
    }
    void setStates(const StateList& states) {
        for (const auto& [key, value] : states) data().set(key, value);
    }
    std::string state(const std::string& key) { return text(key); }

    // Enters the in-game screen, which builds the location that "scene" names.
    void enterScreen() {
        screenview::registerScene();
        engine::scenes().gotoScene(screenview::kSceneName);
    }
    void enterAt(int location, const StateList& states = {}) {
        setStates(states);
        data().set("scene", std::to_string(location));
        enterScreen();
    }
    void leaveScreen() { engine::scenes().removeScene(screenview::kSceneName); }
    // Past the start-up's curtain: the busy flag is clear.
    void settle() { harness->advance(2100); }

    // What a move does: busy flag, teardown of A, loader of B, then "scene".
    void move(int from, int to) {
        screenview::screen().busy = true;
        screenview::clearScene(from);
        ASSERT_TRUE(screenview::loadScene(to));
        data().set("scene", std::to_string(to));
    }

    bool consoleHasError() const {
        return std::any_of(console.begin(), console.end(), [](const std::string& line) {
            return line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos ||
                   line.find("is nil") != std::string::npos;
        });
    }

    // What must hold of every location in every state: it builds without an error line at the back of
    // the location layer; everything of it that can be tapped, pressed or read (its puzzle's too) lies
    // inside the play area; each hot spot and drop target names its handler, and no hot spot lies over
    // another unless allowed; after the teardown nothing of it is left and the busy flag is clear.
    void checkBuildAndTeardown(const SweepCase& c, const std::vector<AllowedOverlap>& allowed = {}) {
        SCOPED_TRACE(describeCase(c));
        writeNewGame();
        console.clear();
        enterAt(c.location, c.states);
        settle();
        EXPECT_FALSE(consoleHasError()) << ::testing::PrintToString(console);
        auto g = screenview::locationGroup(c.location);
        ASSERT_TRUE(g);
        auto& s = screenview::screen();
        EXPECT_EQ(g->parent(), s.locationLayer.get());
        EXPECT_EQ(s.locationLayer->child(0), g) << "the location's group lies at the back";

        const auto play = screenview::playAreaRect(screenview::areaBox(0, 0, 1, 1));
        const engine::Bounds playArea{play.x, play.y, play.x + play.width, play.y + play.height};
        EXPECT_EQ(outsideOf(s.locationLayer, playArea), std::vector<std::string>{})
            << "outside the play area";
        const auto spots = hotSpots(g);
        for (size_t i = 0; i < spots.size(); ++i) {
            const std::string name = handlerOf(spots[i]);
            EXPECT_FALSE(name.empty()) << "hot spot " << i << " has no handler name";
            const auto b = spots[i]->contentBounds();
            for (size_t j = i + 1; j < spots.size(); ++j) {
                const std::string other = handlerOf(spots[j]);
                if (overlapAllowed(allowed, c.location, name, other)) continue;
                EXPECT_FALSE(overlaps(b, spots[j]->contentBounds())) << name << " overlaps " << other;
            }
        }
        for (const auto& d : s.dragTable) {
            EXPECT_FALSE(d.handler.name().empty());
            EXPECT_TRUE(inside({d.x, d.y, d.x + d.width, d.y + d.height}, playArea)) << d.handler.name();
        }

        s.busy = true;
        screenview::clearScene(c.location);
        harness->advance(600);
        EXPECT_TRUE(g->isRemoved());
        EXPECT_EQ(screenview::locationGroup(c.location), nullptr);
        EXPECT_FALSE(s.busy);
        EXPECT_TRUE(s.dragTable.empty());
        EXPECT_TRUE(s.locationLayer->children().empty()) << "something of the location was left behind";
        EXPECT_FALSE(consoleHasError()) << ::testing::PrintToString(console);
        leaveScreen();
    }

    // How often the effect "sounds/<name>.mp3" has started.
    size_t played(const std::string& name) const {
        size_t n = 0;
        for (const auto& c : harness->audioCallsOf("start")) n += c.file == "sounds/" + name + ".mp3";
        return n;
    }
    // Test sounds have no length: end those on the effect channels so that the pool never runs out.
    void freeEffectChannels() {
        for (int channel : {1, 2, 3, 4, 20}) harness->finishChannel(channel);
    }

    RecordingBar& installRecordingBar() {
        auto bar = std::make_unique<RecordingBar>();
        auto& ref = *bar;
        screenview::screen().inventory = std::move(bar);
        return ref;
    }
};

// The group's children in creation order: pictures as "file#field" (or "file" without a field), hot
// spots as "tap:handler" or "drop:handler" (also in the drop-target table).
inline std::vector<std::string> describe(const engine::GroupRef& g) {
    std::vector<std::string> out;
    if (!g) return out;
    auto fieldOf = [&](const engine::DisplayObject* o) -> std::string {
        for (const auto& [name, value] : g->fields.all()) {
            if (const auto* ref = std::any_cast<engine::ObjectRef>(&value); ref && ref->get() == o)
                return name;
        }
        return {};
    };
    for (const auto& child : g->children()) {
        if (auto img = std::dynamic_pointer_cast<engine::Image>(child)) {
            const std::string field = fieldOf(img.get());
            out.push_back(field.empty() ? img->file : img->file + "#" + field);
        } else if (child->hasTapListener()) {
            for (const auto& name : child->listenerNames()) {
                bool drop = false;
                for (const auto& d : screenview::screen().dragTable) {
                    drop = drop || (d.handler.name() == name && d.x == child->x && d.y == child->y);
                }
                out.push_back((drop ? "drop:" : "tap:") + name);
            }
        } else {
            out.push_back("other");
        }
    }
    return out;
}

}  // namespace locations_testing
