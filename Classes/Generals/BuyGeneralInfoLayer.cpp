/*
 * Builds a small popup that confirms a purchase by showing the general's card. create leads
 * through init to a single layout pass, which needs general_ to be set first. onEnter then plays
 * the opening animation once, and the close button hands the layer back to SceneManager.
 */
#include "Generals/BuyGeneralInfoLayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralCard.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr float kPanelHeight = 280;
const s2d::Color3B kTitleColour(237, 255, 83);
constexpr float kTitleScale = 1.2f;
constexpr float kTitleBelowTop = 34;
constexpr float kCardAt = 0.35f;  // of the panel's height
constexpr float kCardWidth = 0.9f;
constexpr float kCloseX = 512;
constexpr float kCloseBelowTop = 35;

}  // namespace

BuyGeneralInfoLayer* BuyGeneralInfoLayer::create(GENERAL_TYPES general) {
    return s2d::create<BuyGeneralInfoLayer>(general);
}

bool BuyGeneralInfoLayer::init(GENERAL_TYPES general) {
    if (!s2d::Layer::init()) return false;
    // Must be stored before the layout runs, as the card is built from it.
    general_ = general;
    initBuyGeneralInfoLayer();
    return true;
}

void BuyGeneralInfoLayer::initBuyGeneralInfoLayer() {
    panel_ = NoticePanel::add(this, kPanelHeight);
    // Only the height is given to NoticePanel::add, so the width used for centring is read back
    // from the panel. With a content height of 280 the title sits at 280 - 34 = 246 and the card
    // at 0.35 * 280 = 98.
    const s2d::Size panel = panel_->getContentSize();

    auto* title = ScreenToolkit::bitmapLabel("购买成功", kTitleScale, kTitleColour);
    title->setPosition(panel.width / 2, panel.height - kTitleBelowTop);
    panel_->addChild(title);

    overview_ = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    // create receives only the general, so the level is taken from the archive when the popup is
    // built.
    cardLevel_ = GameArchiveManager::getInstance()->getCurrentStageID();
    card_ = GeneralCard::create(general_, cardLevel_, kCardWidth * panel.width);
    card_->setPosition(panel.width / 2, kCardAt * panel.height);
    panel_->addChild(card_);

    auto* close = ScreenToolkit::pictureItem(GeneralCard::kClosePicture,
                                             [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseX, panel.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({close});
    // With the menu at the origin, the close button's position is in the panel's own coordinates.
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void BuyGeneralInfoLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    // A layer can enter the scene more than once; clearing the flag keeps the pop-in from playing
    // again.
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void BuyGeneralInfoLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
