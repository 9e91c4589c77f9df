#pragma once
#include "Store/PurchaseProtocol.h"
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The limited-time offer (popup 37): store item 11, once per offer period. While the grant runs
// both buttons are hidden; the grant brings back only the close button.
class PreferentialLayer : public s2d::Layer, public PurchaseProtocol {
public:
    static PreferentialLayer* create();
    ~PreferentialLayer() override;
    bool init() override;
    void onEnter() override;

    void initPreferentialLayer();
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;

    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    std::string getTypeName() const override { return "PreferentialLayer"; }

private:
    bool popInPending_ = true;
    s2d::Sprite* panel_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
};
