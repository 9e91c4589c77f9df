#pragma once
#include <array>
#include <string>

#include "Common/GameDefUpgProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

class DigitalDisplayNode;

// The defence of one of the player's cities (popup 38): its four buildings at the city's one
// defence level with what each blocks, the defence rate with a warning when it is low, and the
// +1, +10 and +100 level-ups for coins and morale. A level-up stores the level and both
// balances in one archive scope. From tutorial step 23 on, the elite battles of the city open
// from here as well.
class DefenceLayer : public s2d::Layer, public GameDefUpgProtocol {
public:
    static constexpr int kBuildingCount = 4;
    static constexpr int kStepCount = 3;
    static constexpr int kSteps[kStepCount] = {1, 10, 100};
    static constexpr float kPopInSeconds = 0.15f;
    static constexpr int kUpgradePopupZOrder = 1000;
    static constexpr const char* kTopLevelTextName = "manji";
    static constexpr int kRedRateTop = 50;
    static constexpr int kYellowRateTop = 80;
    static constexpr int kEliteTutorialStep = 22;  // the elite door opens above it

    static DefenceLayer* create(CityInfo city);
    using s2d::Layer::init;
    bool init(CityInfo city);
    DefenceLayer();
    ~DefenceLayer() override;
    void onEnter() override;

    void initLayout();
    void updateDefInfo();
    void onGameDefUpg(int city, int rate) override;
    void toggleLvUpBtn(s2d::Ref* sender, int steps);
    void toggleCloseBtn(s2d::Ref* sender);
    void toggleDefBtn(s2d::Ref* sender, DefType building);
    void toggleEliteBtn(s2d::Ref* sender);

    const CityInfo& getCity() const { return city_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    DigitalDisplayNode* getLevelDisplay(int building) const { return levels_.at(static_cast<size_t>(building)); }
    s2d::Label* getBlockLabel(int building) const { return blocks_.at(static_cast<size_t>(building)); }
    DigitalDisplayNode* getRateDisplay() const { return rate_; }
    s2d::Sprite* getWarningIcon() const { return warningIcon_; }
    s2d::Label* getWarningLabel() const { return warningLabel_; }
    // Index 0, 1, 2 for +1, +10, +100.
    s2d::MenuItemSprite* getLevelUpButton(int index) const { return buttons_.at(static_cast<size_t>(index)); }
    s2d::Label* getCoinPriceLabel(int index) const { return coinLabels_.at(static_cast<size_t>(index)); }
    s2d::Label* getMoralePriceLabel(int index) const { return moraleLabels_.at(static_cast<size_t>(index)); }
    const BigInteger& getCoinPrice(int index) const { return coinPrices_.at(static_cast<size_t>(index)); }
    const BigInteger& getMoralePrice(int index) const { return moralePrices_.at(static_cast<size_t>(index)); }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    s2d::MenuItemSprite* getEliteButton() const { return eliteButton_; }
    std::string getTypeName() const override { return "DefenceLayer"; }

    // The city's one defence level as the screen shows it: the stored level, at most the top.
    static int shownLevel(int city);

private:
    void addBuildings(s2d::Sprite* picture);
    void addLevelUpButtons();
    static int stepIndex(int steps);

    bool isFirstEnter_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    CityInfo city_{};
    s2d::Sprite* warningIcon_ = nullptr;
    std::array<DigitalDisplayNode*, kBuildingCount> levels_{};
    std::array<s2d::Label*, kBuildingCount> blocks_{};
    DigitalDisplayNode* rate_ = nullptr;
    s2d::Label* warningLabel_ = nullptr;
    std::array<s2d::MenuItemSprite*, kStepCount> buttons_{};
    std::array<BigInteger, kStepCount> coinPrices_{};
    std::array<BigInteger, kStepCount> moralePrices_{};
    std::array<s2d::Label*, kStepCount> coinLabels_{};
    std::array<s2d::Label*, kStepCount> moraleLabels_{};
    s2d::MenuItemSprite* closeButton_ = nullptr;
    s2d::MenuItemSprite* eliteButton_ = nullptr;
};
