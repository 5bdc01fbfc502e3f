// `combineClass`: the combine panel: four item slots, the go icon, the result slot, the cancel crosses
// and the failure cross. The inventory bar owns it and drives its input (inventory/inv_class.hpp).
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "screenview/frame/screenview.hpp"

namespace audio {
class SoundController;
}

namespace combine {

// The panel as a play-area box; its pieces as inner boxes of it.
inline constexpr screenview::Box kPanelBox{0.105, 1 / (1 - 0.105), 0.065, 1.3};
inline constexpr screenview::Box kGoIconBox{0.572, 1.383, 0.37, 1.55};
inline constexpr screenview::Box kGoButtonBox{0.6, 1.42, 0.3, 1.38};
inline constexpr screenview::Box kSlotBoxes[5] = {
    {0.085, 3.2, 0.095, 2.09},      // top left
    {0.355, 1.715, 0.095, 2.09},    // top right
    {0.085, 3.2, 0.5185, 1.115},    // bottom left
    {0.355, 1.715, 0.5185, 1.115},  // bottom right
    {0.72, 1.058, 0.31, 1.45},      // the result, right of the go icon
};

// {x1, y1, x2, y2}: left, top, right, bottom in content units.
using SlotRect = std::array<double, 4>;

class CombineClass {
public:
    // The bar's item image shown in visible slot 1..5 (nullptr when none), so that a cancelled item
    // gets its bar picture back.
    using BarItemImage = std::function<engine::ObjectRef(int barSlot)>;
    using BarItemName = std::function<std::string(int barSlot)>;  // without ".png"; "" for none

    void init(const engine::GroupRef& layer, audio::SoundController& sounds, BarItemImage barImage,
              BarItemName barName, double itemOpacity);
    void destroy();  // removes the combine layer

    void showCombineStack();
    void hideCombineStack();
    bool isCombineOpen() const { return open_; }

    void addItemIfNeeded(const std::string& item, int barSlot);
    void setSlotName(int slot, const std::string& item, int barSlot);
    bool checkIfItemInSlot(const std::string& item) const;
    std::string getItemInSlot(int slot) const;
    std::array<std::string, 4> slotNames() const { return names_; }
    int getNumItemsInSlot() const { return count_; }
    // The first of slots 1..4 strictly containing the point, else 0.
    int getIntersectionRect(double x, double y) const;
    SlotRect getSlot5() const { return rects_[4]; }
    SlotRect slotRect(int slot) const { return rects_[static_cast<size_t>(slot - 1)]; }
    engine::Bounds getStackBounds() const;

    void clearAllSlots();  // pictures and crosses of slots 1..4 gone, count 0; names kept
    void onItemTakeEnd();  // names emptied, count 0
    void flashRedX();
    void enableCanAddItem() { canAdd_ = true; }
    void disableCanAddItem() { canAdd_ = false; }
    bool getCanAddItem() const { return canAdd_; }

    engine::ObjectRef goIcon() const { return goIcon_; }
    engine::ObjectRef failureCross() const { return failureCross_; }
    engine::ObjectRef slotImage(int slot) const { return images_[static_cast<size_t>(slot - 1)]; }
    engine::ObjectRef cancelCross(int slot) const { return crosses_[static_cast<size_t>(slot - 1)]; }

private:
    void cancelSlot(int slot);
    void clearSlotPictures(int slot);
    void refreshGoIcon();

    engine::GroupRef layer_;
    audio::SoundController* sounds_ = nullptr;
    BarItemImage barImage_;
    BarItemName barName_;
    double itemOpacity_ = 0.9;

    bool open_ = false;
    bool canAdd_ = true;
    std::array<std::string, 4> names_;
    int count_ = 0;
    std::array<SlotRect, 5> rects_{};
    engine::ObjectRef base_, goIcon_, failureCross_;
    std::array<engine::ObjectRef, 4> images_, crosses_;
    engine::TimerId failureTimer_ = 0;
    engine::TweenId failureFade_ = 0;
};

}  // namespace combine
