// The blank first scene and the logo splash, which hands over to the title screen after its timeline.
#include "startup/splash.hpp"

#include <memory>

#include "engine/engine.hpp"
#include "homeview/layout.hpp"

namespace startup {
namespace {

// The splash timeline (ms): fade in after 1000, out 2500 later, the title screen 1800 after that.
constexpr double kBlankMs = 1000;
constexpr double kFadeInDelayMs = 1000;
constexpr double kFadeMs = 1000;
constexpr double kHoldMs = 2500;
constexpr double kLeaveMs = 1800;

// The logo's box as fractions of the play area.
constexpr double kLogoLeft = 0.15, kLogoTop = 0.35;
constexpr double kLogoWidth = 0.7003401360544218, kLogoHeight = 0.3060606060606061;

void toCompanyView() {
    engine::scenes().removeScene("beginview");
    engine::scenes().gotoScene("companyview");
}

void toHomeView() {
    engine::scenes().removeScene("companyview");
    engine::scenes().gotoScene("homeview");
}

class BeginView : public engine::Scene {
public:
    void create() override { engine::scheduler().after(scope(), kBlankMs, toCompanyView); }
};

class CompanyView : public engine::Scene {
public:
    CompanyView() {
        const auto& sys = engine::sys();
        if (sys.pixelWidth < sys.pixelHeight) engine::print("ERROR: height > width, fixing");
        fit_ = homeview::fitFactors(sys.aspect());
    }

    void create() override {
        homeview::Layout l;
        l.W = engine::stage().contentWidth();
        l.H = engine::stage().contentHeight();
        l.fit = fit_;
        logo_ = engine::newImageRect(view(), "game_logo.png", kLogoWidth * l.playWidth(),
                                     kLogoHeight * l.playHeight());
        if (logo_) {
            logo_->anchorX = 0;
            logo_->anchorY = 0;
            logo_->x = l.playLeft() + kLogoLeft * l.playWidth();
            logo_->y = l.playTop() + kLogoTop * l.playHeight();
            logo_->alpha = 0;
        }
        // Without its picture the splash keeps its timeline, so the title screen still comes.
        engine::scheduler().after(scope(), kFadeInDelayMs, [this] { fadeInCompanyLogo(); });
    }

private:
    void fadeLogo(double alpha) {
        if (!logo_) return;
        engine::Tween t;
        t.time = kFadeMs;
        t.to = {{engine::Prop::Alpha, alpha}};
        engine::scheduler().to(scope(), logo_, std::move(t));
    }
    void fadeInCompanyLogo() {
        fadeLogo(1);
        engine::scheduler().after(scope(), kHoldMs, [this] { fadeOutCompanyLogo(); });
    }
    void fadeOutCompanyLogo() {
        fadeLogo(0);
        engine::scheduler().after(scope(), kLeaveMs, toHomeView);
    }

    homeview::Fit fit_;
    engine::Ref<engine::Image> logo_;
};

}  // namespace

void registerFirstScenes() {
    engine::scenes().define("beginview", [] { return std::make_unique<BeginView>(); });
    engine::scenes().define("companyview", [] { return std::make_unique<CompanyView>(); });
}

}  // namespace startup
