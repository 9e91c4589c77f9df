/*
 * Declares the store popup, which owns the choice of tab and leaves the rows to a StoreScroll.
 * Code that wants another tab calls changeItemSelect, which keeps buttons and list in step.
 */
#pragma once
#include <array>
#include <string>

#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d
class StoreScroll;

// The store (popup 27): the exchange, diamonds and gifts tabs over one list.
class StoreLayer : public s2d::Layer {
public:
    // The values index the tab buttons and are passed on to StoreScroll, which has its own
    // constants for them; renumber both together.
    enum Tab : int { kTabExchange = 0, kTabDiamonds = 1, kTabGifts = 2 };
    static constexpr int kTabCount = 3;

    // A tab outside 0 to 2 opens the exchange tab.
    static StoreLayer* create(int tab);
    bool init(int tab);
    void onEnter() override;

    void changeItemSelect(int tab);
    void toggleMainButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    int getTab() const { return tab_; }
    StoreScroll* getList() const { return list_; }
    // The index is not checked: tab must be 0 to 2.
    s2d::MenuItemSprite* getTabButton(int tab) const { return tabs_[tab]; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    float getPopInScale() const { return popInScale_; }
    std::string getTypeName() const override { return "StoreLayer"; }

private:
    void initStoreLayer();

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    std::array<s2d::MenuItemSprite*, kTabCount> tabs_{};
    StoreScroll* list_ = nullptr;
    int tab_ = kTabExchange;
    float popInScale_ = 1.0f;
};
