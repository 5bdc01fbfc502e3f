// The title screen's layout: fit factors of the art's 1.6 aspect, the play area and its box forms.
#pragma once

namespace homeview {

constexpr double kDefaultAspect = 1.6;  // the reference aspect of the art (`default_ar`)

struct Fit {
    double sx = 1, sy = 1;
};
// a: the device aspect, the longer pixel side over the shorter.
Fit fitFactors(double a);

struct BoxRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// The layout values taken once when the screen is entered: W x H content area, fit factors, play area.
struct Layout {
    double W = 0, H = 0;
    Fit fit;
    double playLeft() const { return (1 - fit.sx) * W; }
    double playTop() const { return (1 - fit.sy) * H; }
    double playWidth() const { return (2 * fit.sx - 1) * W; }
    double playHeight() const { return (2 * fit.sy - 1) * H; }
    double textUnit() const { return (1 / 1.001 - 0.001) * playWidth(); }
    // Play-area box: left and top as fractions, right and bottom as their reciprocals.
    BoxRect box(double l, double r, double t, double b) const {
        return {playLeft() + l * playWidth(), playTop() + t * playHeight(), (1 / r - l) * playWidth(),
                (1 / b - t) * playHeight()};
    }
    double pointX(double px) const { return playLeft() + px * playWidth(); }
    double pointY(double py) const { return playTop() + py * playHeight(); }
    // The sliders' factor: above 1 on screens wider than the art, below 1 on narrower ones.
    double sliderFactor() const;
};
// From the device aspect and the engine's content size now.
Layout currentLayout();

}  // namespace homeview
