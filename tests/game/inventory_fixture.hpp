// A fixture for the inventory bar and combine panel tests: the in-game screen on the headless engine
// (placeholder art, fresh documents), a new game's state, and touches that go through the stage.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "inventory/inv_class.hpp"
#include "inventory/inventory.hpp"
#include "inventory/inventory_query.hpp"
#include "screenview/frame/screenview.hpp"
#include "support/screen_fixture.hpp"
#include "vesk/vesk.hpp"

namespace inventory::testing {

namespace fs = std::filesystem;
namespace sv = screenview;

// Test items "thing1_item", "thing2_item", ...
inline std::string name(int i) { return "thing" + std::to_string(i) + "_item"; }
inline std::vector<std::string> names(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(name(i));
    return out;
}

class InventoryTest : public support::ScreenTest {
protected:
    InventoryTest() : ScreenTest("inv") {
        startEngine(config());
        // A later playthrough: no first-time combine tooltip locks the inventory button.
        writeNewGame(
            {{"starting", "no"}, {"language", "english"}, {"playthroughs", "1"}, {"hasseencombine", "yes"}});
        data().enableAutosave();
        sv::registerScene();
    }

    // Enters the screen and waits until the curtain is gone and the bar has slid shut.
    void enter() {
        engine::scenes().gotoScene(sv::kSceneName);
        harness->advance(3000);
    }
    // A list of items already held when the screen is entered.
    void hold(int count, int page = 1) {
        auto& d = vesk::core().data();
        for (int i = 1; i <= count; ++i) d.set("item" + std::to_string(i), name(i));
        d.set("numberOfItems", std::to_string(count));
        d.set("itemPosition", std::to_string(page));
    }

    InvClass& bar() { return *inventory::bar(); }

    static engine::Point centre(const engine::ObjectRef& o) {
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tap(engine::Point p) { harness->tap(p.x, p.y); }
    void tap(const engine::ObjectRef& o) { tap(centre(o)); }
    void tapSlot(int slot) { tap(bar().itemImage(slot)); }
    // Drags the item in a bar slot by a real touch to a point and lifts the finger there.
    void dragSlot(int slot, engine::Point to) { harness->drag(centre(bar().itemImage(slot)), to); }
    void tapHandler(const std::string& handler) {
        const auto found = engine::stage().findByHandler(handler);
        ASSERT_FALSE(found.empty()) << handler;
        tap(found.front());
    }
};

}  // namespace inventory::testing
