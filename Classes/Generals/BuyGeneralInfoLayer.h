#pragma once
#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Layer.h"

namespace s2d {
class Scale9Sprite;
}
class GeneralCard;

// The general-bought popup (18): "购买成功" over the general's card at the current stage number,
// the level every purchase gives. It changes nothing; its close button closes it.
class BuyGeneralInfoLayer : public s2d::Layer {
public:
    static BuyGeneralInfoLayer* create(GENERAL_TYPES general);
    bool init(GENERAL_TYPES general);
    void initBuyGeneralInfoLayer();
    void onEnter() override;
    void toggleCloseButton(s2d::Ref* sender);

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    GeneralCard* getCard() const { return card_; }
    std::string getTypeName() const override { return "BuyGeneralInfoLayer"; }

private:
    bool popInPending_ = true;
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* panel_ = nullptr;
    MyGeneralOverviewData overview_;
    int cardLevel_ = 0;
    GeneralCard* card_ = nullptr;
};
