/*
 * Declares a scene node that shows one general's figures and offers two buttons to raise them.
 * create and init take the size and the general, the init and layout methods set up the two
 * panels, and updateInfo is the separate step for the figures. Both button handlers, the figures
 * and the tutorial helpers relate to the same general_. The labels and buttons are held as plain
 * pointers that start null, with getters for code outside.
 */
#pragma once
#include "Common/GameTypes.h"
#include "s2d/Node.h"

namespace s2d {
// Pointers are all this header needs of these types, so declarations are enough. Code that calls
// into a returned label or button must include that type's own header.
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The army tab of the general details: the general's level, awakening and combat power, his hit
// points and attack now, after one more level and after one more awakening, the level-up (coins;
// free levels for general 0 during tutorial step 16) and awaken (pills) buttons, and the troops
// he leads. Its figures refresh on entry and after its own two buttons.
class ArmyInfoPanel : public s2d::Node {
public:
    static constexpr int kTutorialLevelCap = 9;
    static constexpr int kTutorialStep = 16;
    static constexpr int kTutorialConversation = 11;
    static constexpr const char* kCloseNotification = "CLOSE_GENERALINFOLAYER";
    static constexpr const char* kFullPicture = "ui_zhu_yimanji.png";
    static constexpr int kSpotlightZOrder = 10;

    static ArmyInfoPanel* create(const s2d::Size& size, GENERAL_TYPES general);
    // This overload hides the Node::init() without arguments, so a call through ArmyInfoPanel has
    // to give both the size and the general.
    bool init(const s2d::Size& size, GENERAL_TYPES general);
    void initArmyInfoPanel();
    void initUpPanelContent();
    void initDownPanelContent();
    // Public, so code that changes the general while the panel is showing can ask for new figures
    // directly.
    void updateInfo();
    void finishLayout();
    void onEnter() override;
    void toggleUpgradeButton(s2d::Ref* sender);
    void toggleDoubtfulButton(s2d::Ref* sender);

    GENERAL_TYPES getGeneral() const { return general_; }
    // This getter and those after it return null until the matching widget has been built. The
    // pointers are lent: callers must not delete them.
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getAwakeningLabel() const { return awakeningLabel_; }
    s2d::Label* getPowerLabel() const { return powerLabel_; }
    s2d::Label* getAttackLabel() const { return attackNow_; }
    s2d::Label* getAttackAfterLevelLabel() const { return attackNext_; }
    s2d::Label* getHpLabel() const { return hpNow_; }
    s2d::Label* getHpAfterLevelLabel() const { return hpNext_; }
    s2d::Label* getAttackAfterAwakenLabel() const { return attackAwaken_; }
    s2d::Label* getHpAfterAwakenLabel() const { return hpAwaken_; }
    s2d::Label* getAwakenCostLabel() const { return awakenCost_; }
    s2d::Label* getUpgradeCostLabel() const { return upgradeCost_; }
    s2d::MenuItemSprite* getUpgradeButton() const { return upgradeButton_; }
    s2d::MenuItemSprite* getAwakenButton() const { return awakenButton_; }
    s2d::Sprite* getArmPicture() const { return armPicture_; }
    s2d::Label* getArmNameLabel() const { return armName_; }
    s2d::Label* getSoldierAttackLabel() const { return soldierAttack_; }
    s2d::Label* getSoldierHpLabel() const { return soldierHp_; }
    s2d::Label* getSoldierCountLabel() const { return soldierCount_; }
    std::string getTypeName() const override { return "ArmyInfoPanel"; }

private:
    bool isTutorialGeneral() const;
    void openTutorialConversation();
    // Takes a button together with its cost label, so one method can serve both the upgrade pair
    // and the awaken pair.
    void showFull(s2d::MenuItemSprite* button, s2d::Label* cost);

    // The class has no setter for this, so another general needs another panel or a new init.
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* upPanel_ = nullptr;
    s2d::Scale9Sprite* downPanel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* awakeningLabel_ = nullptr;
    s2d::Label* powerLabel_ = nullptr;
    // Now, Next and Awaken in these names mean the figure as it stands, after one more level and
    // after one more awakening.
    s2d::Label* attackNow_ = nullptr;
    s2d::Label* attackNext_ = nullptr;
    s2d::Label* hpNow_ = nullptr;
    s2d::Label* hpNext_ = nullptr;
    s2d::Label* attackAwaken_ = nullptr;
    s2d::Label* hpAwaken_ = nullptr;
    s2d::Label* awakenCost_ = nullptr;
    s2d::Label* upgradeCost_ = nullptr;
    s2d::MenuItemSprite* upgradeButton_ = nullptr;
    s2d::MenuItemSprite* awakenButton_ = nullptr;
    s2d::Sprite* armPicture_ = nullptr;
    s2d::Label* armName_ = nullptr;
    s2d::Label* soldierAttack_ = nullptr;
    s2d::Label* soldierHp_ = nullptr;
    s2d::Label* soldierCount_ = nullptr;
};
