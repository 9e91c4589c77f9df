#pragma once
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The one-key victory offer (13), opened from the pause dialog: the running battle is won
// outright for 20 diamonds ("NC_REVIVE_BUY_WIN", the battle host does the winning); a shortfall
// opens the diamond exchange (15) over it. Closing it lets the fight go on
// ("NC_REVIVE_BUY_WIN_CANCEL"). Outside a fight both buttons only close it.
class BuyVictoryLayer : public s2d::Layer {
public:
    static BuyVictoryLayer* create();
    bool init() override;
    void onEnter() override;

    void toggleWinButton(s2d::Ref* sender);
    virtual void toggleCloseButton(s2d::Ref* sender);

    s2d::Sprite* getBackground() const { return background_; }
    s2d::MenuItemSprite* getWinButton() const { return winButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    std::string getTypeName() const override { return "BuyVictoryLayer"; }

    static constexpr int kPrice = 20;

protected:
    // The buy button's height above the background's bottom.
    virtual float winButtonHeight() const;
    void initBuyVictoryLayer();
    // The offer's own reaction to its close button, before the dialog closes.
    virtual void onClosedDuringFight();

private:
    s2d::Sprite* panel_ = nullptr;
    bool popInPending_ = true;
    s2d::Sprite* background_ = nullptr;
    s2d::MenuItemSprite* winButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
};
