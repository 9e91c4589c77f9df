#pragma once
#include "Common/LimitedTimePreferentialProtocol.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The limited-time offer (popup 37): store item 11, once per offer period. While the grant runs
// both buttons are hidden; the grant brings back only the close button. Under the picture's title
// it names the goods and counts down the offer's time left with the game clock.
class PreferentialLayer : public s2d::Layer, public PurchaseProtocol, public LimitedTimePreferentialProtocol {
public:
    static PreferentialLayer* create();
    ~PreferentialLayer() override;
    bool init() override;
    void onEnter() override;

    void initPreferentialLayer();
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;
    void onLimitedTimePreferentialCooldownUpdate(long long& remaining) override;
    void onLimitedTimePreferentialCooldowndownFinished() override;

    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::Label* getGoodsLabel() const { return goodsLabel_; }
    s2d::Label* getTimeLeftLabel() const { return timeLeftLabel_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    std::string getTypeName() const override { return "PreferentialLayer"; }

private:
    void showTimeLeft(long long seconds);

    bool popInPending_ = true;
    s2d::Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
    s2d::Label* goodsLabel_ = nullptr;
    s2d::Label* timeLeftLabel_ = nullptr;
};
