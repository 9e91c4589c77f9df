#pragma once
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d
class GeneralCard;

// The buy-general popup (17): a general not bought yet, his card at the level he would join with
// (the stage number when the popup was built), the city that unlocks him and his price. Buying
// marks him bought at that level, opens the general-bought popup and closes this one.
class BuyGeneralLayer : public s2d::Layer {
public:
    static BuyGeneralLayer* create(GENERAL_TYPES general);
    bool init(GENERAL_TYPES general);
    void initBuyGeneralLayer();
    void onEnter() override;
    void toggleUnlockButton(s2d::Ref* sender);
    void updateIsAllUnlockGeneralBuy();
    void toggleCloseButton(s2d::Ref* sender);

    GENERAL_TYPES getGeneral() const { return general_; }
    int getJoinLevel() const { return joinLevel_; }
    GeneralCard* getCard() const { return card_; }
    s2d::Label* getHintLabel() const { return hint_; }
    s2d::Sprite* getCurrencyIcon() const { return currencyIcon_; }
    s2d::Label* getPriceLabel() const { return priceLabel_; }
    s2d::MenuItemSprite* getBuyButton() const { return buyButton_; }
    std::string getTypeName() const override { return "BuyGeneralLayer"; }

private:
    bool popInPending_ = true;
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* panel_ = nullptr;
    MyGeneralOverviewData overview_;
    int joinLevel_ = 0;
    GeneralCard* card_ = nullptr;
    s2d::Label* hint_ = nullptr;
    s2d::Sprite* currencyIcon_ = nullptr;
    s2d::Label* priceLabel_ = nullptr;
    s2d::MenuItemSprite* buyButton_ = nullptr;
};
