#pragma once
#include <string>

#include "Common/GameDefUpgProtocol.h"
#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Layer.h"

namespace s2d {
class Event;
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace s2d

class DefenceLayer;
class DigitalDisplayNode;

// One defence building of one city, one level at a time (a child of the defence screen, not a
// dispatcher popup): the building's level and flavour, what it blocks now and at the next level,
// the city's defence rate and the next level's price. Unlike the defence screen it reads and
// raises the level stored for its own building, and charges the cost row of the current level.
class DefenceUpgLayer : public s2d::Layer, public GameDefUpgProtocol {
public:
    static constexpr float kPopInSeconds = 0.15f;

    static DefenceUpgLayer* create(int city, DefType building, DefenceLayer* owner);
    using s2d::Layer::init;
    bool init(int city, DefType building, DefenceLayer* owner);
    DefenceUpgLayer();
    ~DefenceUpgLayer() override;
    void onEnter() override;

    void initLayout();
    void loadInfo();
    void toggleUpgBtn(s2d::Ref* sender);
    void toggleCloseBtn(s2d::Ref* sender);
    void onGameDefUpg(int city, int rate) override;
    bool swallowPopupTouch(s2d::Touch* touch, s2d::Event* event);

    int getCity() const { return city_; }
    DefType getBuilding() const { return building_; }
    DigitalDisplayNode* getLevelDisplay() const { return level_; }
    s2d::Label* getCurrentAbility() const { return currentAbility_; }
    s2d::Label* getNextAbility() const { return nextAbility_; }
    s2d::Label* getCoinPriceLabel() const { return coinLabel_; }
    s2d::Label* getMoralePriceLabel() const { return moraleLabel_; }
    s2d::Label* getRateLabel() const { return rateLabel_; }
    s2d::Sprite* getPricePanel() const { return pricePanel_; }
    s2d::MenuItemSprite* getUpgradeButton() const { return upgradeButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    const BigInteger& getCoinPrice() const { return coinPrice_; }
    const BigInteger& getMoralePrice() const { return moralePrice_; }
    std::string getTypeName() const override { return "DefenceUpgLayer"; }

private:
    // The building's blocking value at a level.
    int blockingAt(int level) const;

    bool isFirstEnter_ = true;
    int city_ = 0;
    DefType building_ = eDefType_Camp;
    BigInteger coinPrice_;
    BigInteger moralePrice_;
    s2d::Scale9Sprite* panel_ = nullptr;
    DigitalDisplayNode* level_ = nullptr;
    s2d::Label* currentAbility_ = nullptr;
    s2d::Label* nextAbility_ = nullptr;
    s2d::Label* coinLabel_ = nullptr;
    s2d::Label* moraleLabel_ = nullptr;
    s2d::Label* rateLabel_ = nullptr;
    s2d::Sprite* pricePanel_ = nullptr;
    s2d::MenuItemSprite* upgradeButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
    DefenceLayer* owner_ = nullptr;
};
