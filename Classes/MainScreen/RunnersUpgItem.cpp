/*
 * Lays out one offer row and switches it between locked, for sale and owned. The layout runs once
 * and ends by setting the state from the court level and the archived runner level. A tap checks
 * the diamonds, pays while raising the archived level, and then sets the state again from the
 * archive. Only after that are listeners told and the coin yield recomputed, so both see the
 * completed purchase.
 */
#include "MainScreen/RunnersUpgItem.h"

#include "Common/AudioManager.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/PaidStep.h"
#include "s2d/ActionInterval.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"

namespace {

constexpr const char* kBackground = "ui_shop_bjt.png";
constexpr const char* kBuyPicture = "ui_shop_duihuan2N.png";
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
constexpr const char* kOwnedPicture = "ui_shop_yiyongyou.png";
constexpr const char* kLevelUpEffect = "Upgrade.plist";
const s2d::Color3B kNameColour(252, 219, 73);
const s2d::Color3B kTextColour(81, 68, 57);
const s2d::Color3B kPriceColour(235, 204, 140);
const s2d::Color3B kGrey(120, 120, 120);

}  // namespace

RunnersUpgItem* RunnersUpgItem::createWithContentWidth(int runnerIndex, float width) {
    return s2d::create<RunnersUpgItem>(runnerIndex, width);
}

bool RunnersUpgItem::init(int runnerIndex, float width) {
    if (!s2d::Node::init()) return false;
    // The height of 1 is a placeholder: initLayout reads only the width and sets the real height
    // from the background picture.
    setContentSize(s2d::Size(width, 1));
    runnerIndex_ = runnerIndex;
    initLayout();
    return true;
}

void RunnersUpgItem::initLayout() {
    runner_ = GamePlayData::getInstance()->getRunnersData(runnerIndex_);
    const float width = getContentSize().width;
    s2d::Sprite* background = ScreenToolkit::frameSprite(kBackground);
    const s2d::Size size = background->getContentSize();
    // Fits the background to the row's width. A picture 600 by 200 in a row 660 wide is scaled by
    // 1.1, making the row 220 high. A picture without width keeps scale 1, which avoids a division
    // by zero.
    const float scale = size.width > 0 ? width / size.width : 1.0f;
    background->setScale(scale);
    setContentSize(s2d::Size(size.width * scale, size.height * scale));
    background->setAnchorPoint(s2d::Vec2(0.5f, 0));
    background->setPosition(width / 2, 0);
    addChild(background);

    portrait_ = ScreenToolkit::frameSprite(runner_.picture);
    portrait_->setAnchorPoint(s2d::Vec2(0, 0));
    // Everything inside the background is placed in its unscaled coordinates and scales along with
    // it. The portrait is anchored at its bottom left corner, so taking off half its height
    // centres it at 42% of the background's height.
    portrait_->setPosition(0.02f * size.width, 0.42f * size.height - portrait_->getContentSize().height / 2);
    background->addChild(portrait_);

    nameLabel_ = ScreenToolkit::bitmapLabel(runner_.name, 0.95f, kNameColour);
    nameLabel_->setPosition(60, 140);
    background->addChild(nameLabel_);
    descriptionLabel_ = ScreenToolkit::bitmapLabel(runner_.secondText, 0.8f, kTextColour, s2d::Vec2(0, 0.5f));
    descriptionLabel_->setPosition(132, 85);
    background->addChild(descriptionLabel_);
    // Unlike the name and description, this text is fixed and does not come from the runner's
    // record.
    bonusLabel_ = ScreenToolkit::bitmapLabel("提升大臣总产量40%", 0.8f, kTextColour, s2d::Vec2(0, 0.5f));
    bonusLabel_->setPosition(132, 44);
    background->addChild(bonusLabel_);

    buyButton_ = ScreenToolkit::pictureItem(kBuyPicture, [this](s2d::Ref* sender) { toggleUpgButton(sender); });
    const s2d::Size button = buyButton_->getContentSize();
    s2d::Sprite* icon = ScreenToolkit::frameSprite(kDiamondIcon);
    icon->setPosition(0.17f * button.width, 0.75f * button.height);
    buyButton_->addChild(icon);
    priceLabel_ = ScreenToolkit::bitmapLabel(std::to_string(kPrice), 1.0f, kPriceColour);
    priceLabel_->setPosition(button.width / 2, icon->getPositionY());
    buyButton_->addChild(priceLabel_);
    s2d::Menu* menu = s2d::Menu::create({buyButton_});
    menu->setPosition(size.width - 0.6f * button.width, 0.5f * size.height);
    background->addChild(menu);

    ownedMark_ = ScreenToolkit::frameSprite(kOwnedPicture);
    ownedMark_->setPosition(menu->getPosition());
    background->addChild(ownedMark_);
    // The level is written out in this text, so it must be changed together with
    // kUnlockCourtLevel. The price label, in contrast, follows kPrice by itself.
    lockLabel_ = ScreenToolkit::bitmapLabel("朝廷13级后解锁", 0.8f, kTextColour);
    lockLabel_->setPosition(menu->getPositionX(), 0.1f * size.height);
    background->addChild(lockLabel_);
    upgradeUpgInfo();
}

// The button and the owned mark share one place, and exactly one of them is visible. At court
// level 12 the button is grey and disabled with the lock text below; at 13 it can be tapped, or
// gives way to the mark if the runner's level is above 0.
void RunnersUpgItem::upgradeUpgInfo() {
    const bool unlocked = CourtManager::getInstance()->getCurrentCourtLevel() >= kUnlockCourtLevel;
    const bool hired = GameArchiveManager::getInstance()->getRunnersLevel(runnerIndex_) > 0;
    buyButton_->setVisible(!(unlocked && hired));
    buyButton_->setEnabled(unlocked);
    buyButton_->setColor(unlocked ? s2d::Color3B::WHITE : kGrey);
    lockLabel_->setVisible(!unlocked);
    ownedMark_->setVisible(unlocked && hired);
}

void RunnersUpgItem::toggleUpgButton(s2d::Ref*) {
    // Ends the bounce of an earlier tap, so that two sequences never compete for the button's
    // scale.
    buyButton_->stopAllActions();
    buyButton_->runAction(s2d::Sequence::create(s2d::ScaleTo::create(0.05f, 1.1f), s2d::ScaleTo::create(0.05f, 1.0f)));
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();
    // Exactly 40 diamonds are enough; 39 open the shortage dialog and leave the row as it is.
    if (diamonds->getCurrentDiamondNumber() < BigInteger(kPrice)) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    AudioManager::getInstance()->playGameEffect(eEFFECT_TYPE(8), false);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Copied to a local so that the function handed to pay captures no pointer to this row.
    const int runner = runnerIndex_;
    if (!PaidStep::pay(PaidStep::Currency::Diamonds, BigInteger(kPrice),
                       [archive, runner] { archive->setRunnersLevel(runner, archive->getRunnersLevel(runner) + 1); })) {
        return;
    }
    // Comes before the notification, whose listeners receive this row and should find it already
    // marked as owned.
    upgradeUpgInfo();
    s2d::NotificationCenter::getInstance()->postNotification(kUnlockedNotification, this);
    // A missing effect skips only the decoration; the yield below is still recomputed.
    if (s2d::ParticleSystem* effect = s2d::ParticleSystemQuad::create(kLevelUpEffect)) {
        effect->setPosition(0.5f * portrait_->getContentSize().width, 0);
        effect->setAutoRemoveOnFinish(true);
        effect->setPositionType(s2d::ParticleSystem::PositionType::RELATIVE);
        portrait_->addChild(effect);
    }
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
}
