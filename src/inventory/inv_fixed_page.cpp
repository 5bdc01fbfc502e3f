// The fixed-page bar: its build, the fixed-page layout, the enabled and disabled arrows and the
// instant page turn. Taking, removing, selecting, dragging and combining are the slide bar's own code.
#include "inventory/inv_fixed_page.hpp"

#include "audio/sound_controller.hpp"
#include "inventory/state_keys.hpp"

namespace inventory {

namespace {

constexpr BarLook kFixedLook{.itemOpacity = 1,
                             .selectedOpacity = 1,
                             .tapSound = "PuzzleButton1",
                             .smallLabelLine = false,
                             .clearGhostsOnBegan = false};
constexpr const char* kPageSound = "PuzzleButton1";

// Boxes relative to the bar image: left, 1/right, top, 1/bottom.
constexpr screenview::Box kSlotBoxes[kSlots] = {{0.122, 3.95, 0.16, 1.18},
                                                {0.282, 2.46, 0.16, 1.18},
                                                {0.438, 1.775, 0.16, 1.18},
                                                {0.592, 1.39, 0.16, 1.18},
                                                {0.748, 1.138, 0.16, 1.18}};
constexpr screenview::Box kRightArrowBox{0.91, 1.02, 0.32, 1.46};
constexpr screenview::Box kLeftArrowBox{0.02, 11, 0.32, 1.46};

// The first list index of a fixed page.
int firstOfPage(int page) { return kSlots * (page - 1) + 1; }

}  // namespace

InvClass2::InvClass2() : InvClass(kFixedLook) {}

InvClass2::BarBox InvClass2::barBox(double aspect) {
    const double right = aspect > 1.8 ? 1.29 : 1.2;
    const double left = 1 - 1 / right;
    const double width = 1 - 2 * left;
    return {left, width, 1 - width * aspect / 5.6596};
}

void InvClass2::init(double W, double H, double aspect, audio::SoundController& sounds, const std::string&,
                     bool, double, double) {
    beginInit(sounds);

    const BarBox box = barBox(aspect);
    barLeft_ = box.left * W;
    barWidth_ = box.width * W;
    barTop_ = box.top * H;
    barHeight_ = H - barTop_;

    combineLayer_ = engine::newGroup();
    bar_ = engine::newGroup();
    auto& s = screenview::screen();
    s.combineLayer = combineLayer_;
    s.inventoryLayer = bar_;
    buildCombineLayer();
    open_ = true;

    swallowInput(imageAt(bar_, "InventoryStack.png", barLeft_, barTop_, barWidth_, barHeight_));
    buildHighlights();
    finishInit();
}

engine::Bounds InvClass2::boxOnBar(const screenview::Box& box) const {
    return {barLeft_ + box.l * barWidth_, barTop_ + box.t * barHeight_, barLeft_ + barWidth_ / box.R,
            barTop_ + barHeight_ / box.B};
}

engine::Bounds InvClass2::slotBox(int slot) const { return boxOnBar(kSlotBoxes[slot - 1]); }

// The new last item's slot on the new last page.
int InvClass2::landingSlot(int count) const { return count <= 0 ? 1 : (count - 1) % kSlots + 1; }

void InvClass2::pageLayout() {
    removeItemImages();
    removeGhosts();
    firstShown_ = firstOfPage(keys::page());
    for (int k = 1; k <= kSlots; ++k)
        items_[static_cast<size_t>(k - 1)] = makeItemImage(k, firstShown_ + k - 1, 0);
    pagingArrows();
}

void InvClass2::pagingArrows() {
    removeObject(leftArrow_);
    removeObject(rightArrow_);
    const int n = keys::count();
    const int p = keys::page();
    rightEnabled_ = n > kSlots * p;
    leftEnabled_ = p > 1;
    auto arrow = [this](const screenview::Box& box, bool enabled, const char* on, const char* off,
                        const char* name, int direction) {
        const engine::Bounds b = boxOnBar(box);
        auto img = imageAt(bar_, enabled ? on : off, b.xMin, b.yMin, b.width(), b.height());
        if (img && enabled) {
            img->onTap([this, direction](const engine::TapEvent&) { return turnFixedPage(direction); }, name);
        }
        return img;
    };
    rightArrow_ = arrow(kRightArrowBox, rightEnabled_, "ArrowRightEnabled.png", "ArrowRightDisabled.png",
                        "rightArrowClick", +1);
    leftArrow_ = arrow(kLeftArrowBox, leftEnabled_, "ArrowLeftEnabled.png", "ArrowLeftDisabled.png",
                       "leftArrowClick", -1);
}

bool InvClass2::rightArrowClick() { return turnFixedPage(+1); }
bool InvClass2::leftArrowClick() { return turnFixedPage(-1); }

// At once, without a slide; locked only while a combination result is on its way to the bar.
bool InvClass2::turnFixedPage(int direction) {
    if (!closePermission_) return true;
    // Only an enabled arrow turns: its page exists.
    if (!(direction > 0 ? rightEnabled_ : leftEnabled_)) return true;
    sounds_->playSound(kPageSound);
    screenview::hideItemLabel();
    keys::setNumber("itemPosition", keys::page() + direction);
    pageLayout();
    highlightsOff();
    if (panel_.isCombineOpen()) dimmingRefresh();
    return true;
}

}  // namespace inventory
