// `invClass`: the inventory bar. The items live in the state keys "item1".., "numberOfItems" and
// "itemPosition"; the bar shows five of them, pages with a slide, selects, drags and drives the
// combine panel. One instance, owned by the in-game screen; `init` sets all of its state afresh.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combine/combine.hpp"
#include "combine/recipes.hpp"
#include "inventory/inventory.hpp"
#include "screenview/frame/screenview.hpp"

namespace inventory {

inline constexpr int kSlots = 5;             // items shown at once
inline constexpr double kItemOpacity = 0.9;  // a bar item at rest
inline constexpr double kDimmedOpacity = 0.4;
inline constexpr double kDropThreshold = 5;  // a drag shorter than this drops nothing

// The view of the page rule: list indexes first .. last (first 0: nothing shown).
struct View {
    int first = 0, last = -1;
};
View pageView(int count, int page);

// An image with its top-left corner at (x, y) in the parent; nullptr when the file cannot be loaded.
engine::ObjectRef imageAt(const engine::GroupRef& parent, const std::string& file, double x, double y,
                          double w, double h);
void removeObject(engine::ObjectRef& o);  // removes it from the display and forgets it

// What a bar class shows differently on the shared item model and drag code.
struct BarLook {
    double itemOpacity = kItemOpacity;  // an item image at rest
    double selectedOpacity = 0.9;       // the highlight of the selected slot
    const char* tapSound = "MetalClicks";
    bool smallLabelLine = true;      // long display names go to the item label's small line
    bool clearGhostsOnBegan = true;  // a new drag first removes ghosts left from earlier drags
};

class InvClass : public screenview::InventoryBar {
public:
    InvClass();
    ~InvClass() override;

    // InventoryBar
    void init(double W, double H, double aspect, audio::SoundController& sounds, const std::string& inputMode,
              bool layoutFlag, double sx, double sy) override;
    bool getInventoryHidden() const override { return open_; }
    bool showHideInventory() override;
    bool showCombineStack() override;
    void takeItem(const std::string& key, const std::string& value, const screenview::TextSet& texts,
                  const std::string& item, screenview::DisplayTime ms) override;
    void takeItemNoLabel(const std::string& key, const std::string& value, const std::string& item) override;
    void removeItemNamed(const std::string& item) override;
    void removeItem() override;
    void setSelectedItem(const std::string& slot) override;
    void setSpecialScene(bool on, std::function<void(double x, double y)> callback) override;
    double getY() const override { return barTop_; }
    std::optional<std::string> getImageNameForItemImage(const std::string& slot,
                                                        bool withExtension = true) const override;
    engine::Point getLastXY() const override { return lastDrop_; }
    void destroy() override;

    // The rest of the class.
    void setSpecialScene(bool on, DragReport callback);
    void purgeInventory();
    std::optional<std::string> itemInSlot(int slot, bool withExtension) const;
    bool leftArrowClick();
    bool rightArrowClick();

    // What tests and the play-script runner look at.
    int firstShownItem() const { return firstShown_; }
    double barWidth() const { return barWidth_; }
    engine::ObjectRef itemImage(int slot) const { return items_[static_cast<size_t>(slot - 1)]; }
    engine::ObjectRef highlight(int slot) const { return highlights_[static_cast<size_t>(slot - 1)]; }
    engine::ObjectRef leftArrow() const { return leftArrow_; }
    engine::ObjectRef rightArrow() const { return rightArrow_; }
    engine::GroupRef barGroup() const { return bar_; }
    engine::ObjectRef backdrop() const { return backdrop_; }
    engine::ObjectRef goButton() const { return goButton_; }
    combine::CombineClass& panel() { return panel_; }
    bool closePermission() const { return closePermission_; }

protected:
    explicit InvClass(const BarLook& look);

    // Where the two bar classes differ: the layouts, the arrows, the item boxes and the landing slot
    // of a combination result.
    virtual void pageLayout();
    virtual void anchoredLayout();
    virtual void pagingArrows();
    virtual engine::GroupRef itemHolder() const;     // the group the item images and highlights sit in
    virtual engine::Bounds slotBox(int slot) const;  // in the item holder's coordinates
    virtual int landingSlot(int count) const;
    virtual bool clampsPages() const { return true; }

    // Items and state keys.
    void take(const std::string& key, const std::string& value, const std::string& item);
    void removeNamedFromList(const std::string& item);  // label hidden, search, shift, count, page back
    void shiftDownFrom(int index, int count);
    void stepPageBack(int count);
    void pageClamp();

    // View.
    void beginInit(audio::SoundController& sounds);
    void finishInit();
    static void swallowInput(const engine::ObjectRef& o);
    void buildHighlights();
    void buildBar();
    void buildCombineLayer();
    void openInstantly();
    void showItemsFrom(int first, int count);
    void removeItemImages();
    engine::ObjectRef makeItemImage(int slot, int index, double dx);
    void highlightsOff();
    void slide(View oldView, View newView, int direction, int shift);
    bool turnPage(int direction);
    bool onItemTap(int slot);
    bool onItemTouch(int slot, const engine::TouchEvent& e);
    void selectOrDeselect(int slot);
    void removeGhosts();
    engine::Point ghostCentre() const;
    double slotLeft(int slot) const;  // in the item window's coordinates
    double slotTop() const;

    // Combine panel, bar side.
    bool onBackdropTap();
    bool onGoTap();
    void dimmingRefresh();
    void dropIntoPanel(double x, double y, int slot);
    void combineWith(const combine::Recipe& recipe);
    void resultTake(const combine::Recipe& recipe);

    BarLook look_;
    audio::SoundController* sounds_ = nullptr;
    std::string arrowEvent_ = "tap";
    bool layoutFlag_ = true;

    // Bar box in content units.
    double barLeft_ = 0, barTop_ = 0, barWidth_ = 0, barHeight_ = 0;
    double windowLeft_ = 0;
    double itemWidth_ = 0, itemHeight_ = 0;

    bool open_ = false;
    int firstShown_ = 0;
    engine::TweenId slideTween_ = 0;
    bool closePermission_ = true;
    bool specialOn_ = false;
    DragReport specialCallback_;

    std::array<bool, kSlots> dragging_{};
    engine::Point dragStart_{}, lastFinger_{}, lastDrop_{};
    std::vector<engine::ObjectRef> ghosts_;

    engine::GroupRef combineLayer_, bar_, baseGroup_, shellGroup_;
    engine::Ref<engine::Container> window_;
    std::array<engine::ObjectRef, kSlots> items_, highlights_;
    engine::ObjectRef leftArrow_, rightArrow_, backdrop_, goButton_;
    combine::CombineClass panel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once the bar is gone
};

}  // namespace inventory
