/*
 * Fits the shared soldier upgrade row to the archers by giving the base class their pictures and
 * captions through kArcher. The overrides tie the row to the tutorial counter: before the archer
 * step its level-up stays closed, at that step entering the scene spotlights the button, and the
 * purchase made from level 3 removes the spotlight and opens a conversation. Past that step the
 * tutorial branches do nothing.
 */
#include "Generals/ArcherUpgItem.h"

#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/Director.h"
#include "s2d/Scene.h"

namespace {

const SoldierUpgItem::Arm kArcher{eSoldierType_Archer, "ui_militryArcher%d.png", "生命：", "攻击：", "生命：%s",
                                  "攻击：%s"};
constexpr int kArcherStep = 10;
constexpr int kRaiseFromLevel = 3;
constexpr int kSpotlightZOrder = 10;
constexpr ConversationTypes kArcherTalk = static_cast<ConversationTypes>(5);

int tutorialStep() { return GameArchiveManager::getInstance()->getTutorialCount(); }

}  // namespace

ArcherUpgItem* ArcherUpgItem::createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width) {
    return s2d::create<ArcherUpgItem>(kind, width);
}

ArcherUpgItem::ArcherUpgItem() : SoldierUpgItem(kArcher) {}

// A count of 9 keeps the button closed; 10 and anything later leave it open, so finishing the step
// does not lock it again.
bool ArcherUpgItem::isLevelUpOpen() const { return tutorialStep() >= kArcherStep; }

void ArcherUpgItem::onLevelBought(int from) {
    if (tutorialStep() != kArcherStep || from != kRaiseFromLevel) return;
    ShieldLayer::removeShield();
    SceneManager::getInstance()->pushSceneWithTutorialConversation(kArcherTalk);
}

void ArcherUpgItem::onEnter() {
    SoldierUpgItem::onEnter();
    if (tutorialStep() != kArcherStep) return;
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    s2d::MenuItemSprite* button = getUpgradeButton();
    const s2d::Vec2 centre = button->convertToWorldSpace(button->getAnchorPointInPoints());
    // The content size leaves out the button's own scale: 200 wide at scale 0.5 needs a spotlight
    // 100 wide.
    const s2d::Size size(button->getContentSize().width * button->getScaleX(),
                         button->getContentSize().height * button->getScaleY());
    ShieldLayer* spotlight = ShieldLayer::create(centre, size, FingerSprite::eFingerDirection_Up, "点击升级弓兵",
                                                 FingerSprite::eHintAlignment_Right, true);
    if (spotlight != nullptr) scene->addChild(spotlight, kSpotlightZOrder);
}

void ArcherUpgItem::tellDelegate() {
    if (delegate_ != nullptr) delegate_->onArcherUpdate();
}
