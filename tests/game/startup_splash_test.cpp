// Start-up: the native set-up of the entry point, the logo splash's placement and timeline, and the
// title screen's entry 6300 ms after launch.
#include <cmath>

#include "homeview/layout.hpp"
#include "homeview_fixture.hpp"
#include "startup/entry.hpp"
#include "startup/options.hpp"

namespace homeview::testing {
namespace {

TEST(FitFactors, FollowTheArtsAspect) {
    struct Case {
        double a, sx, sy;
    };
    const Case cases[] = {
        {2.0, std::sqrt(0.8), 1},            // wider than the art: narrower play area
        {1.333, 1, std::sqrt(1.333 / 1.6)},  // narrower: lower play area
        {1.6, 1, 1},
    };
    for (const auto& c : cases) {
        const Fit f = fitFactors(c.a);
        EXPECT_NEAR(f.sx, c.sx, 1e-12) << c.a;
        EXPECT_NEAR(f.sy, c.sy, 1e-12) << c.a;
    }
    EXPECT_NEAR(fitFactors(2.0).sx, 0.894, 1e-3);
    EXPECT_NEAR(fitFactors(1.333).sy, 0.913, 1e-3);
}

// The sliders' factor k: 1 + (1 - sx)^2 on screens wider than the art, 1 - (1 - sy)^2 on narrower
// ones, exactly 1 at the art's own aspect (values worked out by hand).
TEST(SliderFactor, AboveBelowAndAtTheArtsAspect) {
    const std::pair<double, double> cases[] = {{2.0, 1.0111456180001683}, {1.333, 0.9923886263528684}, {1.6, 1}};
    for (const auto& [aspect, k] : cases) {
        Layout l;
        l.fit = fitFactors(aspect);
        EXPECT_NEAR(l.sliderFactor(), k, 1e-12) << aspect;
    }
}

// A fresh clone has no asset folder: the game starts with placeholder art and says so once; a folder
// that is there (even partly) keeps the option as given.
TEST(StartupOptions, PlaceholderArtIsOnWhenNoAssetFolderIsFound) {
    const auto folder = support::makeTempDir("startup-assets");
    std::vector<std::string> console;
    engine::setPrintSink([&](const std::string& line) { console.push_back(line); });
    startup::Options missing;
    missing.assets = (folder / "assets").string();
    EXPECT_TRUE(startup::placeholderArtWithoutAssets(missing));
    EXPECT_TRUE(missing.placeholderArt);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("No asset folder at " + missing.assets), std::string::npos) << console[0];
    startup::Options present;
    present.assets = folder.string();
    EXPECT_FALSE(startup::placeholderArtWithoutAssets(present));
    EXPECT_FALSE(present.placeholderArt);
    EXPECT_EQ(console.size(), 1u);
    engine::setPrintSink(nullptr);
    std::filesystem::remove_all(folder);
}

// The folders beside the binary are shown as a user writes them, whatever spelling started it
// ("./build/ondrel2" used to put "/./" into every path of the console, the film's error among them).
TEST(StartupOptions, TheFoldersBesideTheBinaryAreInNormalForm) {
    const auto folder = support::makeTempDir("startup-beside");
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::create_directories(folder / "resources");
    for (const char* spelling : {"/./ondrel2", "/sub/../ondrel2", "//ondrel2"}) {
        const std::string argv0 = folder.string() + spelling;
        EXPECT_EQ(startup::defaultAssetFolder(argv0), (folder / "assets").string()) << argv0;
        EXPECT_EQ(startup::shippedResourceFolder(argv0), (folder / "resources").string()) << argv0;
    }
    std::filesystem::remove_all(folder);
}

class Splash : public TitleTest {
protected:
    engine::Ref<engine::Image> logo() const {
        auto* scene = engine::scenes().current();
        if (!scene || scene->name() != "companyview") return nullptr;
        for (const auto& c : scene->view()->children()) {
            if (auto img = std::dynamic_pointer_cast<engine::Image>(c)) return img;
        }
        return nullptr;
    }
};

TEST_F(Splash, EntryPointSetsUpTheDeviceAndShowsTheBlankScene) {
    startEngine();
    startup::main();
    const auto& calls = harness->nativeCalls();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"analytics", "init"}, {"statusBar", "hidden"}, {"androidSystemUiVisibility", "immersiveSticky"}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(engine::scenes().currentName(), "beginview");
    // The first scenes touch no state: the framework is not even loaded yet.
    EXPECT_FALSE(vesk::isLoaded());
}

TEST_F(Splash, LogoSitsInThePlayAreaForEachAspect) {
    struct Case {
        int pw, ph;
    };
    for (const Case c : {Case{1600, 800}, Case{1333, 1000}, Case{1280, 800}}) {
        SCOPED_TRACE(std::to_string(c.pw) + "x" + std::to_string(c.ph));
        vesk::unload();
        startEngine(c.pw, c.ph);
        startup::main();
        harness->advance(1000);
        auto img = logo();
        ASSERT_TRUE(img);
        const double W = engine::stage().contentWidth(), H = engine::stage().contentHeight();
        const Fit f = fitFactors(double(c.pw) / c.ph);
        const double pw = (2 * f.sx - 1) * W, ph = (2 * f.sy - 1) * H;
        EXPECT_EQ(img->file, "game_logo.png");
        EXPECT_DOUBLE_EQ(img->anchorX, 0);
        EXPECT_DOUBLE_EQ(img->anchorY, 0);
        EXPECT_NEAR(img->x, (1 - f.sx) * W + 0.15 * pw, 1e-9);
        EXPECT_NEAR(img->y, (1 - f.sy) * H + 0.35 * ph, 1e-9);
        EXPECT_NEAR(img->width, 0.7003401360544218 * pw, 1e-9);
        EXPECT_NEAR(img->height, 0.3060606060606061 * ph, 1e-9);
        EXPECT_DOUBLE_EQ(img->alpha, 0);
    }
}

TEST_F(Splash, ExactlyThePartsOfTheContentAreaAtTheArtsAspect) {
    startEngine(1280, 800);
    startup::main();
    harness->advance(1000);
    auto img = logo();
    ASSERT_TRUE(img);
    const double W = engine::stage().contentWidth(), H = engine::stage().contentHeight();
    EXPECT_NEAR(img->x, 0.15 * W, 1e-9);
    EXPECT_NEAR(img->y, 0.35 * H, 1e-9);
}

TEST_F(Splash, LogoFadesOnItsTimelineAndTheTitleScreenComesAt6300) {
    startEngine();
    startup::main();
    harness->advance(1000);  // the splash is created
    auto img = logo();
    ASSERT_TRUE(img);
    struct Step {
        double at, alpha;  // ms since launch
    };
    double now = 1000;
    for (const Step s :
         {Step{2000, 0}, Step{2500, 0.5}, Step{3000, 1}, Step{4500, 1}, Step{5000, 0.5}, Step{5500, 0}}) {
        harness->advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(img->alpha, s.alpha, 1e-6) << "at " << s.at;
    }
    harness->advance(6299 - now);
    EXPECT_EQ(engine::scenes().currentName(), "companyview");
    harness->advance(1);
    EXPECT_EQ(engine::scenes().currentName(), "homeview");
    EXPECT_EQ(engine::scenes().find("companyview"), nullptr);
    EXPECT_EQ(engine::scenes().find("beginview"), nullptr);
}

TEST_F(Splash, PortraitScreenIsReported) {
    startEngine(800, 1280);
    startup::main();
    harness->advance(1000);
    EXPECT_TRUE(consoleHas("ERROR: height > width, fixing"));
    ASSERT_TRUE(logo());
}

}  // namespace
}  // namespace homeview::testing
