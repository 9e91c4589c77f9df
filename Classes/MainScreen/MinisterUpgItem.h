/*
 * Declares the list row as a scene node that also receives six kinds of game event: coin balance,
 * court level, court step and the timing of three skills. One class serves both kinds of row, and
 * the stored index decides which: index 0 selects the ruler, every other index a minister. The
 * court list builds the items once and keeps them while it rebuilds what is shown, so state held
 * here outlasts a reload. Views are reached through raw pointers that start null, and the getters
 * hand them out unchecked.
 */
#pragma once
#include <string>
#include <vector>

#include "Common/AssetsCoinProtocol.h"
#include "Common/CourtLevelProtocol.h"
#include "Common/CourtStepProtocol.h"
#include "Common/WuHuangWanSuiCooldownProtocol.h"
#include "Common/YuZhiWeiLaiCooldownProtocol.h"
#include "Common/ZhongQinZhuWoCooldownProtocol.h"
#include "Data/GameDataRecords.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Sprite.h"

// One row of the court list. Rows 1 to 27 are ministers: portrait, name, level, the yield now and
// at the next level, and one button that summons the minister (coins, or diamonds for a paid
// minister) and upgrades it afterwards; a tap elsewhere on the row opens the minister's details.
// Row 0 is the ruler: level, coins per kowtow, the kowtow-manual button and the three timed
// ruler skills with their cooldown and active rings.
class MinisterUpgItem : public s2d::Node,
                        public AssetsCoinProtocol,
                        public CourtLevelProtocol,
                        public CourtStepProtocol,
                        public WuHuangWanSuiCooldownProtocol,
                        public YuZhiWeiLaiCooldownProtocol,
                        public ZhongQinZhuWoCooldownProtocol {
public:
    // The court list observes this name and answers by rebuilding itself and jumping to its bottom
    // end.
    static constexpr const char* kUnlockedNotification = "NC_MINISTER_KOWTOW_UNLOCKED";
    static constexpr const char* kTutorialNotification = "SHIELD_CALLINMINISTER";
    // One slot for each of the three cooldown protocols; it sizes the label and ring arrays, so
    // valid skill types run from 0 to 2.
    static constexpr int kSkillCount = 3;

    // Takes a width but no height: the list reads the height back from the content size to stack
    // the rows. The list skips a null result.
    static MinisterUpgItem* createWithContentWidth(int ministerIndex, float width);
    bool init(int ministerIndex, float width);
    ~MinisterUpgItem() override;
    // A reload takes rows out of the list's container and adds the shown ones back, so one item
    // can enter and leave the scene many times. Whatever is done here has to bear repetition and
    // be matched in onExit.
    void onEnter() override;
    void onExit() override;
    std::string getTypeName() const override { return "MinisterUpgItem"; }

    void onAssetsCoinNumberUpdated(BigInteger balance) override;
    // Deliberately empty: a change of yield speed by itself alters nothing in the row.
    void onAssetsCoinYieldSpeedUpdated(BigInteger) override {}
    void onCourtLevelChanged(int level) override;
    void onCourtStepChanged(int step) override;
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    void onTouchEnded(s2d::Touch* touch, s2d::Event* event);
    // The vector arrives by non-const reference, so a change made to it in a handler would reach
    // the sender's own data.
    void onWuHuangWanSuiCooldownUpdate(std::vector<long long>& cooldowns) override;
    void onWuHuangWanSuiCooldownFinished(int index) override;
    void onWuHuangWanSuiSkillUpdate(std::vector<long long>& activeTimes) override;
    void onWuHuangWanSuiSkillFinished(int index) override;
    // This skill has cooldown callbacks but no active-time ones, unlike the other two, so no event
    // declared here reports a running time for it.
    void onYuZhiWeiLaiCooldownUpdate(std::vector<long long>& cooldowns) override;
    void onYuZhiWeiLaiCooldowndownFinished(int index) override;
    void onZhongQinZhuWoCooldownUpdate(std::vector<long long>& cooldowns) override;
    // The odd spelling has to match the protocol's method; with override, renaming it on one side
    // alone stops the build.
    void onZhongQinZhuWoCooldowndownFinished(int index) override;
    void onZhongQinZhuWoSkillUpdate(std::vector<long long>& activeTimes) override;
    void onZhongQinZhuWoSkillFinished(int index) override;

    // Equals the row's place in the full minister table, not its position on screen, which shifts
    // as ministers are summoned.
    int getMinisterID() const { return ministerIndex_; }
    void initLayout();
    void upgradeUpgInfo();
    void updateUpgButtonEnable(const BigInteger& balance);
    void toggleUpgButton(s2d::Ref* sender);
    void dealWithMinisterSkill();
    void onReceiveTutorialMessage(s2d::Ref* object);
    // Ruler row.
    void toggleSkillButton(s2d::Ref* sender);
    void updateSodrunSkill();
    void enableSodrunSkillButton(bool enable);

    // False until something sets it, so a fresh item reports that it can't act.
    bool canAct() const { return canAct_; }
    s2d::MenuItemSprite* getUpgradeButton() const { return upgradeButton_; }
    s2d::Label* getCostLabel() const { return costLabel_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getYieldTitle() const { return yieldTitle_; }
    s2d::Label* getYieldValue() const { return yieldValue_; }
    s2d::Label* getNextYieldValue() const { return nextYieldValue_; }
    s2d::Sprite* getCoinIcon() const { return coinIcon_; }
    s2d::Label* getKowtowCoinsLabel() const { return kowtowCoinsLabel_; }
    s2d::MenuItemSprite* getSkillButton(int type) const;
    // No bounds check: a type outside 0 to 2 reads past the array, and a valid one still gives
    // null until its ring is stored.
    s2d::ProgressTimer* getCooldownRing(int type) const { return cooldownRings_[type]; }
    s2d::ProgressTimer* getActiveRing(int type) const { return activeRings_[type]; }
    s2d::Label* getCountdownLabel(int type) const { return countdownLabels_[type]; }

private:
    static constexpr int kRulerIndex = 0;

    // The index defaults to 0, so this also answers true before a real index has been stored.
    bool isRuler() const { return ministerIndex_ == kRulerIndex; }
    // Any nonzero currency counts as paid. The answer rests on minister_, so that record has to be
    // loaded first.
    bool isPaid() const { return minister_.currency != 0; }
    void initRulerLayout();
    void upgradeRulerInfo();
    void updateRulerButton();
    void setSkillButtonState(s2d::MenuItemSprite* button, bool enabled);
    void showCooldown(int type, long long remaining);
    // Needs the full duration besides the time left, whereas showCooldown is given only the time
    // left.
    void showActive(int type, long long remaining, long long duration);
    void playUpgradeEffect();
    // The button's picture, replaced only when it changes: every balance change refreshes the row.
    void showButtonPicture(const std::string& frame);

    int ministerIndex_ = 0;
    // Held by value, so assigning a new record replaces what isPaid reads from then on.
    MinisterData minister_;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* yieldTitle_ = nullptr;
    s2d::Label* nextYieldTitle_ = nullptr;
    s2d::Label* yieldValue_ = nullptr;
    s2d::Label* rulerLevelLabel_ = nullptr;
    s2d::Label* rulerOutputTitle_ = nullptr;
    s2d::Label* kowtowCoinsLabel_ = nullptr;
    s2d::Sprite* coinIcon_ = nullptr;
    s2d::Label* costLabel_ = nullptr;
    s2d::Label* nextYieldValue_ = nullptr;
    s2d::Label* countdownLabels_[kSkillCount] = {};
    s2d::ProgressTimer* cooldownRings_[kSkillCount] = {};
    s2d::ProgressTimer* activeRings_[kSkillCount] = {};
    s2d::Sprite* portrait_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool moved_ = false;
    float touchStartY_ = 0;
    s2d::Node* touchArea_ = nullptr;
    // Starts empty, unlike the fixed arrays of rings and labels, so an index is valid only once
    // that many buttons have been added.
    std::vector<s2d::MenuItemSprite*> skillButtons_;
    bool canAct_ = false;
    bool nothingToOffer_ = false;
    s2d::Sprite* frame_ = nullptr;
    s2d::Sprite* infoBox_ = nullptr;
    s2d::MenuItemSprite* upgradeButton_ = nullptr;
    std::string buttonPicture_;
    // Starts at -1 rather than 0, so that level 0 doesn't pass for a level already shown.
    int shownManualLevel_ = -1;
    bool registered_ = false;
    bool observingTutorial_ = false;
};
