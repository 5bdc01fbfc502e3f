// A fixture for the in-game screen's frame and toolkit tests: a started game in location 1 with the
// river loop and the light flicker present, and the screen's scene registered.
#pragma once
#include "support/screen_fixture.hpp"

namespace screenview_testing {

class ScreenFrameFixture : public support::ScreenTest {
protected:
    ScreenFrameFixture() : ScreenTest("sv") {
        for (const char* s : {"sounds/RiverLoop.mp3", "sounds/light_flicker_3.mp3"}) addAsset(s, "x");
        startEngine(config());
        writeNewGame(support::kStartedGame);
        screenview::registerScene();
    }
    static double mainAlpha() { return screenview::screen().mainLabel.group->alpha; }
};

}  // namespace screenview_testing
