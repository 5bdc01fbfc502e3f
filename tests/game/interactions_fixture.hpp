// Object handlers on the headless engine: the navigation fixture (new game, every sound present,
// played effects recorded) plus real taps by handler name, items held and used by drop or by
// selection in the bar, and readers of the location group.
#pragma once
#include <initializer_list>
#include <string>

#include "inventory/inv_class.hpp"
#include "inventory/inventory_query.hpp"
#include "navigation_fixture.hpp"
#include "screenview/interactions/handlers.hpp"
#include "screenview/interactions/pattern.hpp"

namespace handlertest {

namespace sv = screenview;

class HandlerTest : public navtest::NavTest {
public:
    // A real tap on the centre of the topmost hot spot bound to that handler; false when none is shown.
    bool tapOn(const std::string& handler) {
        const auto found = engine::stage().findByHandler(handler);
        if (found.empty()) return false;
        const auto b = found.front()->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        return true;
    }
    // The item (image name without ".png") joins the bar silently.
    static void give(const std::string& item) { sv::takeItemNoLabel(item + "_key", "yes", item); }
    // The handler as the drop dispatch calls it with that item dropped.
    static bool drop(const std::string& item, bool (*handler)(const engine::TapEvent*)) {
        const std::string slot = slotOf(item);
        EXPECT_FALSE(slot.empty()) << item << " is not in the bar";
        useItem(item);
        sv::inventory().setSelectedItem(slot);
        const bool result = handler(nullptr);
        dropItem();
        return result;
    }
    // The visible bar slot ("1".."5") holding the item, "" when none does.
    static std::string slotOf(const std::string& item) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (inventory::bar()->getImageNameForItemImage(std::to_string(slot), false) == item)
                return std::to_string(slot);
        }
        return "";
    }
    // Selects the item in the opened bar, as a player does before tapping a hot spot.
    void select(const std::string& item) {
        if (!sv::inventory().getInventoryHidden()) sv::showHideInventoryStack();
        advance(400);
        const std::string slot = slotOf(item);
        ASSERT_FALSE(slot.empty()) << item << " is not in the bar";
        const auto b = inventory::bar()->itemImage(std::stoi(slot))->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    static bool shows(int location, const std::string& id) {
        return sv::objectById(sv::locationGroup(location), id) != nullptr;
    }
    // The pictures shown in the location's group (hot spots are not pictures).
    static int picturesIn(int location) {
        int n = 0;
        for (const auto& child : sv::locationGroup(location)->children()) {
            if (!child->isRemoved() && dynamic_cast<const engine::Image*>(child.get())) ++n;
        }
        return n;
    }
    static double alphaOf(int location, const std::string& id) {
        const auto o = sv::objectById(sv::locationGroup(location), id);
        return o ? o->alpha : -1;
    }
    static bool saysRefusal() {
        for (const auto& line : sv::refusalLines()) {
            if (says(line)) return true;
        }
        return false;
    }
    static bool saysText(const std::string& english) { return mainText().find(english) != std::string::npos; }

    // A look at its place (with its state keys set first): it speaks a line containing `line` and
    // uses the tap up, or not, as its row says.
    struct LookRow {
        const char* place;
        bool (*handler)(const engine::TapEvent*);
        const char* line;
        bool usesTap;
        support::StateList states = {};
    };
    void expectLooks(std::initializer_list<LookRow> rows) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.line);
            for (const auto& [key, value] : r.states) set(key, value);
            enter(r.place);
            quiet();
            EXPECT_EQ(r.handler(nullptr), r.usesTap);
            EXPECT_TRUE(saysText(r.line));
            leave();
            advance(100);
        }
    }
    // A pick-up at its place: the first tap takes the item ("yes"), with its sound, line and picture
    // gone, and says so by its result; a second tap does nothing and lets the tap go on.
    struct PickUpRow {
        const char* place;
        bool (*handler)(const engine::TapEvent*);
        const char* key;
        const char* picture;
        const char* item;
        const char* sound;
        const char* line;
        bool usesTap = true;
    };
    void expectPickUps(std::initializer_list<PickUpRow> rows) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.key);
            enter(r.place);
            clearAudio();
            EXPECT_EQ(r.handler(nullptr), r.usesTap);
            EXPECT_EQ(get(r.key), "yes");
            EXPECT_TRUE(holds(r.item));
            EXPECT_TRUE(played(r.sound));
            EXPECT_TRUE(saysText(r.line));
            EXPECT_FALSE(shows(std::stoi(r.place), r.picture));
            EXPECT_FALSE(r.handler(nullptr));
            leave();
            advance(100);
        }
    }
};

}  // namespace handlertest
