// `invClass_2`: the fixed-page inventory bar. The same items, state keys, selection, drags and combine
// panel as `invClass`, shown in fixed pages of five: slot k of page p holds list index 5(p - 1) + k.
// Pages turn at once, both arrows are always drawn (enabled or disabled), and a single bar image
// carries the five slot boxes. Nothing builds it in play; only one of the two bar classes serves at a
// time.
#pragma once
#include "inventory/inv_class.hpp"

namespace inventory {

class InvClass2 : public InvClass {
public:
    InvClass2();

    // (W, H, device aspect, [two ignored values], sound bank); the input mode, layout flag and fit
    // factors of the slide bar do not apply.
    void init(double W, double H, double aspect, audio::SoundController& sounds, const std::string& inputMode,
              bool layoutFlag, double sx, double sy) override;
    void hideInventoryInstant() {}
    bool leftArrowClick();
    bool rightArrowClick();

    // The bar box for a device aspect, as fractions of the layout: left, width, top.
    struct BarBox {
        double left, width, top;
    };
    static BarBox barBox(double aspect);

    bool rightArrowEnabled() const { return rightEnabled_; }
    bool leftArrowEnabled() const { return leftEnabled_; }

protected:
    void pageLayout() override;
    void anchoredLayout() override { pageLayout(); }
    void pagingArrows() override;
    engine::GroupRef itemHolder() const override { return bar_; }
    engine::Bounds slotBox(int slot) const override;
    int landingSlot(int count) const override;
    bool clampsPages() const override { return false; }

private:
    bool turnFixedPage(int direction);
    engine::Bounds boxOnBar(const screenview::Box& box) const;

    bool rightEnabled_ = false, leftEnabled_ = false;
};

}  // namespace inventory
