#pragma once
#include <string>

#include "Common/AssetsCoinProtocol.h"
#include "Common/AssetsDiamondProtocol.h"
#include "Common/GameTypes.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class MarqueeLabel;

// One soldier arm of the army tab: its class picture and name, level, a squad's hit points and
// attack now and at the next level, and the next class with its bonus and description. The
// level-up button buys one level for coins, the class-advance button one class for diamonds.
// The infantry, archer and cavalry rows are thin classes over this one: they give the arm's
// texts and pictures, their tutorial hooks and their update interface.
class SoldierUpgItem : public s2d::Node, public AssetsCoinProtocol, public AssetsDiamondProtocol {
public:
    static constexpr const char* kRefreshNotification = "NC_REFRESH_SOLDIER";
    static constexpr const char* kTutorialNotification = "SHIELD_BUBING";
    static constexpr int kTopClass = 4;

    // What differs between the arms.
    struct Arm {
        SOLDIER_TYPES type;
        const char* pictureFormat;
        const char* hpCaption;
        const char* attackCaption;
        const char* nextHpFormat;
        const char* nextAttackFormat;
    };

    ~SoldierUpgItem() override;
    bool init(SOLDIER_UPGRADE_TYPES kind, float width);
    void initLayout();
    void upgradeUpgInfo();
    void updateUpgButtonEnable(const BigInteger& coins);

    void onRefresh(s2d::Ref* object);
    void toggleUpgButton(s2d::Ref* sender);
    void toggleNextClassButton(s2d::Ref* sender);
    void onAssetsCoinNumberUpdated(BigInteger balance) override;
    void onAssetsCoinYieldSpeedUpdated(BigInteger yieldPerSecond) override;
    void onAssetsDiamondNumberUpdated(BigInteger diamonds) override;

    SOLDIER_UPGRADE_TYPES getKind() const { return kind_; }
    SOLDIER_TYPES getArmType() const { return arm_.type; }
    bool isLevelUpAllowed() const { return levelUpAllowed_; }
    bool isAdvanceAllowed() const { return advanceAllowed_; }
    s2d::MenuItemSprite* getUpgradeButton() const { return upgradeButton_; }
    s2d::MenuItemSprite* getNextClassButton() const { return nextClassButton_; }
    s2d::Label* getTitleLabel() const { return titleLabel_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getHpValue() const { return hpValue_; }
    s2d::Label* getAttackValue() const { return attackValue_; }
    s2d::Label* getNextHpLabel() const { return nextHpLabel_; }
    s2d::Label* getNextAttackLabel() const { return nextAttackLabel_; }
    s2d::Label* getUpgradeCostLabel() const { return upgradeCostLabel_; }
    s2d::Label* getAdvanceCostLabel() const { return advanceCostLabel_; }
    s2d::Label* getAdvanceCaption() const { return advanceCaption_; }
    s2d::Label* getBonusLabel() const { return bonusLabel_; }
    s2d::Sprite* getClassPicture() const { return classPicture_; }
    s2d::Sprite* getNextClassPicture() const { return nextClassPicture_; }
    MarqueeLabel* getDescription() const { return description_; }

protected:
    explicit SoldierUpgItem(const Arm& arm) : arm_(arm) {}

    // Level-up pressed without the coins for it; by default the coin-shortage popup.
    virtual void onLevelUpShortOfCoins();
    // Whether a level-up pressed with the coins goes on at all (before the full-level check).
    virtual bool isLevelUpOpen() const { return true; }
    // Whether, after the sound, the tutorial takes the press instead of a level.
    virtual bool takesLevelUpPress() { return false; }
    // Right after level `from` + 1 is paid.
    virtual void onLevelBought(int from) { (void)from; }
    virtual void tellDelegate() = 0;

private:
    std::string classPictureName(int trainLevel) const;

    const Arm arm_;
    SOLDIER_UPGRADE_TYPES kind_ = eSoldierUpgrade_Infantry;
    s2d::Label* titleLabel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* hpCaption_ = nullptr;
    s2d::Label* attackCaption_ = nullptr;
    s2d::Label* hpValue_ = nullptr;
    s2d::Label* attackValue_ = nullptr;
    s2d::Label* upgradeCostLabel_ = nullptr;
    s2d::Label* nextAttackLabel_ = nullptr;
    s2d::Label* nextHpLabel_ = nullptr;
    s2d::Sprite* nextClassPicture_ = nullptr;
    s2d::Label* advanceCaption_ = nullptr;
    s2d::Label* bonusLabel_ = nullptr;
    s2d::MenuItemSprite* nextClassButton_ = nullptr;
    s2d::Label* advanceCostLabel_ = nullptr;
    s2d::Sprite* classPicture_ = nullptr;
    bool levelUpAllowed_ = false;
    bool advanceAllowed_ = false;
    MarqueeLabel* description_ = nullptr;
    s2d::MenuItemSprite* upgradeButton_ = nullptr;
};
