/*
 * Lays the tutorial's special cases over the infantry row of SoldierUpgItem. The stored tutorial
 * count steers the overrides: they compare it with fixed steps, then advance it, announce the
 * moment, or leave the press to the ordinary behaviour. Each tutorial action removes the shield
 * before going on.
 */
#include "Generals/InfantryUpgItem.h"

#include "Common/SceneManager.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/NotificationCenter.h"

namespace {

// Positional values: their order must match Arm's fields, and the %d and %s placeholders must
// stay.
const SoldierUpgItem::Arm kInfantry{eSoldierType_Infantry, "ui_militryInfantry%d.png", "生命: ", "攻击: ", "生命: %s",
                                    "攻击: %s"};
constexpr int kFirstUpgradeStep = 6;
constexpr int kFirstTalkStep = 7;
constexpr int kRaiseStep = 9;
constexpr int kArcherStep = 10;
constexpr int kRaiseFromLevel = 3;
constexpr ConversationTypes kFirstTalk = static_cast<ConversationTypes>(3);

int tutorialStep() { return GameArchiveManager::getInstance()->getTutorialCount(); }

}  // namespace

InfantryUpgItem* InfantryUpgItem::createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width) {
    return s2d::create<InfantryUpgItem>(kind, width);
}

InfantryUpgItem::InfantryUpgItem() : SoldierUpgItem(kInfantry) {}

void InfantryUpgItem::onLevelUpShortOfCoins() {
    const int step = tutorialStep();
    // Step 6 turns the shortage into the first talk. Step 7 and steps below 6 match neither
    // branch, so nothing happens; from 8 on the base class responds.
    if (step == kFirstUpgradeStep) {
        ShieldLayer::removeShield();
        GameArchiveManager::getInstance()->setTutorialCount(kFirstTalkStep);
        SceneManager::getInstance()->pushSceneWithTutorialConversation(kFirstTalk);
    } else if (step > kFirstTalkStep) {
        SoldierUpgItem::onLevelUpShortOfCoins();
    }
}

bool InfantryUpgItem::takesLevelUpPress() {
    // Only step 10 claims the press. The count is left unchanged here.
    if (tutorialStep() != kArcherStep) return false;
    ShieldLayer::removeShield();
    s2d::NotificationCenter::getInstance()->postNotification(kTutorialNotification);
    return true;
}

void InfantryUpgItem::onLevelBought(int from) {
    // Buying from level 3 at step 9 moves the tutorial to 10; buying from level 2 leaves it at 9.
    if (tutorialStep() != kRaiseStep || from != kRaiseFromLevel) return;
    ShieldLayer::removeShield();
    // Stored before the notification, so observers reading the count already see 10.
    GameArchiveManager::getInstance()->setTutorialCount(kArcherStep);
    s2d::NotificationCenter::getInstance()->postNotification(kTutorialNotification);
}

void InfantryUpgItem::tellDelegate() {
    // The delegate is optional; without one the news is dropped.
    if (delegate_ != nullptr) delegate_->onInfantryUpdate();
}
