// Everything a player can tap, press or read lies on the screen: the hot spots, buttons and texts of
// every location and dream scene in their main states, of the HUD and the open bar over them, and of
// the open camera album.
#include <string>
#include <utility>
#include <vector>

#include "locations_fixture.hpp"

namespace {

using namespace locations_testing;
using screenview::screen;

class OnScreenTest : public LocationsTest {
protected:
    // Whatever of the screen's layers lies off the content area.
    std::vector<std::string> offScreen() const {
        const auto& stage = engine::stage();
        const engine::Bounds area{0, 0, stage.contentWidth(), stage.contentHeight()};
        // The open bar rests one unit below where it was built: its base overhangs the bottom edge.
        const engine::Bounds barArea{area.xMin, area.yMin, area.xMax, area.yMax + 1};
        std::vector<std::string> out;
        auto add = [&](const engine::GroupRef& layer, const engine::Bounds& within) {
            const auto found = outsideOf(layer, within);
            out.insert(out.end(), found.begin(), found.end());
        };
        const auto& s = screen();
        for (const auto& layer : {s.locationLayer, s.videoGroup, s.hud, s.combineLayer, s.cameraOverlay}) {
            add(layer, area);
        }
        add(s.inventoryLayer, barArea);
        return out;
    }
    void openBar() {
        if (!screenview::inventory().getInventoryHidden()) screenview::showHideInventoryStack();
        harness->advance(1000);
    }
};

TEST_F(OnScreenTest, EveryHotSpotButtonAndTextLiesOnTheScreen) {
    std::vector<std::pair<std::string, StateList>> places;
    for (int n = 1; n <= 256; ++n) places.push_back({std::to_string(n), {}});
    for (const char* dream : {"d1", "d2", "d3", "d4"}) places.push_back({dream, {}});
    // States that give a place more to touch.
    places.push_back({"75", {{"drawer", "unlocked"}}});
    places.push_back({"110", {{"gear1pos", "5"}, {"gear2pos", "6"}, {"gear3pos", "10"}, {"gear4pos", "15"}}});

    for (const auto& [scene, states] : places) {
        SCOPED_TRACE(scene);
        writeNewGame();
        setStates(states);
        data().set("scene", scene);
        enterScreen();
        settle();
        openBar();
        EXPECT_EQ(offScreen(), std::vector<std::string>{});
        leaveScreen();
    }

    // The album over the first location.
    writeNewGame();
    enterAt(1);
    settle();
    openBar();
    screenview::loadCamera();
    EXPECT_EQ(offScreen(), std::vector<std::string>{});
}

}  // namespace
