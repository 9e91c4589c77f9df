#pragma once
#include "Common/AssetsCoinProtocol.h"
#include "Common/CourtLevelProtocol.h"
#include "Common/GameTypes.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

// One state technology of the army tab, a permanent army bonus bought level by level with coins
// once the court level allows. Its button unlocks, upgrades or shows the full level; its red dot
// and the barracks button's follow the balance and the court level.
class StateTechnologyItem : public s2d::Node, public AssetsCoinProtocol, public CourtLevelProtocol {
public:
    static constexpr const char* kBarracksDotNotification = "NC_UNLOCK_SOLDIERPOINT";

    static StateTechnologyItem* createWithContentWidth(StateTechnologyType kind, float width);
    ~StateTechnologyItem() override;
    bool init(StateTechnologyType kind, float width);
    void initLayout();
    void upgradeUpgInfo();
    void updateUpgButtonEnable(const BigInteger& balance);
    void toggleUpgButton(s2d::Ref* sender);

    void onAssetsCoinNumberUpdated(BigInteger balance) override;
    void onAssetsCoinYieldSpeedUpdated(BigInteger yieldPerSecond) override;
    void onCourtLevelChanged(int level) override;

    // Whether any technology row shows its red dot, as stored for the barracks button.
    static bool anyTechnologyTouchable();

    StateTechnologyType getKind() const { return kind_; }
    bool canTouch() const { return canTouch_; }
    bool isCourtLevelReached() const { return courtLevelReached_; }
    bool isCoinsEnough() const { return coinsEnough_; }
    s2d::MenuItemSprite* getUpgradeButton() const { return upgradeButton_; }
    s2d::Sprite* getRedDot() const { return redDot_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getBonusLabel() const { return bonusLabel_; }
    s2d::Label* getCostLabel() const { return costLabel_; }
    s2d::Label* getNextBonusLabel() const { return nextBonusLabel_; }
    s2d::Label* getRequirementLabel() const { return requirementLabel_; }
    // The picture the button shows now.
    const std::string& getButtonPicture() const { return buttonPicture_; }
    std::string getTypeName() const override { return "StateTechnologyItem"; }

private:
    void setButton(const std::string& picture, bool live);
    void publishTouchState();

    StateTechnologyType kind_ = eStateTechnology_SoldierAttack;
    bool canTouch_ = false;
    bool courtLevelReached_ = false;
    bool coinsEnough_ = false;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* bonusLabel_ = nullptr;
    s2d::Label* costLabel_ = nullptr;
    s2d::Label* nextBonusLabel_ = nullptr;
    s2d::Label* requirementLabel_ = nullptr;
    s2d::Sprite* icon_ = nullptr;
    s2d::MenuItemSprite* upgradeButton_ = nullptr;
    s2d::Sprite* redDot_ = nullptr;
    std::string buttonPicture_;
    float buttonY_ = 0.0f;
    float fullButtonY_ = 0.0f;
};
