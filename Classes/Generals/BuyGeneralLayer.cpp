/*
 * Shows a general who can be bought, then carries out the purchase. The layout reads his record
 * and the current stage once and keeps them in overview_ and joinLevel_, so the card and the later
 * purchase use the same level. A tap on the buy button goes through GeneralPurchase::buy; only if
 * that succeeds are the lists told to refresh, the next popup opened, the red dot recomputed and
 * this layer closed. The close button leaves without buying.
 */
#include "Generals/BuyGeneralLayer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralCard.h"
#include "Generals/GeneralPurchase.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr float kPanelHeight = 470;
constexpr const char* kTitlePicture = "ui_goumaiwujiang.png";
constexpr float kTitleBelowTop = 34;
constexpr float kCardAt = 0.65f;  // of the panel's height
constexpr float kCardWidth = 0.9f;
constexpr const char* kDividerPicture = "ui_tishi_tiao.png";
constexpr float kDividerY = 210;
constexpr float kUnlockRowTop = 190;
constexpr float kHintFontSize = 30;
constexpr float kHintScale = 0.8f;
const s2d::Color3B kHintColour(145, 59, 36);
constexpr const char* kBuyPicture = "ui_zhu_goumai.png";
constexpr float kBuyY = 90;
constexpr float kIconLeftOfCentre = 0.35f;  // of the button's width
constexpr float kIconBelowCentre = 0.55f;   // of the button's height
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
constexpr const char* kCoinIcon = "ui_panel_upgrade_coin1.png";
constexpr float kCloseX = 512;
constexpr float kCloseBelowTop = 35;
constexpr const char* kRefreshNotification = "NC_REFRESH_GENERALINFO";

// The unlock city is stored as decimal text; anything else names no city.
int cityIdOf(const std::string& text) {
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good id.
    errno = 0;
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test: strtol gives 0 and stops at the terminator, which would pass
    // as city 0. The INT_MAX test matters where long is wider than int; where it is not, errno
    // reports the overflow. "12" gives 12, while "12a", "-3" and "" give -1.
    if (text.empty() || *end != '\0' || errno != 0 || id < 0 || id > INT_MAX) {
        s2d::logWarning("Unlock city \"%s\" is not a city id", text.c_str());
        return -1;
    }
    return static_cast<int>(id);
}

}  // namespace

BuyGeneralLayer* BuyGeneralLayer::create(GENERAL_TYPES general) { return s2d::create<BuyGeneralLayer>(general); }

bool BuyGeneralLayer::init(GENERAL_TYPES general) {
    if (!s2d::Layer::init()) return false;
    general_ = general;
    initBuyGeneralLayer();
    return true;
}

void BuyGeneralLayer::initBuyGeneralLayer() {
    panel_ = NoticePanel::add(this, kPanelHeight);
    const s2d::Size panel = panel_->getContentSize();

    s2d::Sprite* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(panel.width / 2, panel.height - kTitleBelowTop);
    panel_->addChild(title);

    overview_ = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general_);
    // Fixed here for the life of the popup and passed to the purchase later, so the general joins
    // at the level the card showed.
    joinLevel_ = GameArchiveManager::getInstance()->getCurrentStageID();
    card_ = GeneralCard::create(general_, joinLevel_, kCardWidth * panel.width);
    card_->setPosition(panel.width / 2, kCardAt * panel.height);
    panel_->addChild(card_);

    s2d::Sprite* divider = ScreenToolkit::frameSprite(kDividerPicture);
    divider->setPosition(panel.width / 2, kDividerY);
    panel_->addChild(divider);

    // Half of the width the card leaves free, which lines the caption up with the left edge of a
    // centred card. A panel 560 wide with a card 504 wide gives 28.
    const float cardLeft = (panel.width - card_->getContentSize().width) / 2;
    auto* caption = ScreenToolkit::bitmapLabel("解锁条件:", 1, GeneralCard::kBlack, s2d::Vec2(0, 1));
    caption->setPosition(cardLeft, kUnlockRowTop);
    panel_->addChild(caption);
    const int cityId = cityIdOf(overview_.unlockCity);
    // A negative id skips the lookup. Both a bad id and an unknown city leave the name empty, so
    // the hint shows empty brackets and the rest of the popup is still built.
    const CityInfo* unlock = cityId >= 0 ? GamePlayData::getInstance()->findCityInfo(cityId) : nullptr;
    const std::string city = unlock != nullptr ? unlock->name : std::string();
    hint_ = ScreenToolkit::systemLabel(TextFormatter::format("在占领《%s》后解锁该武将！及时购买闯关更轻松！", city),
                                       kHintFontSize, kHintColour, s2d::Vec2(0, 1));
    hint_->setScale(kHintScale);
    // The wrap width is in the label's own units, before its scale, so the free space is divided
    // by the scale. With 400 free, the label wraps at 500 and is drawn 500 * 0.8 = 400 wide.
    hint_->setWidth((card_->getContentSize().width - caption->getContentSize().width) / kHintScale);
    ScreenToolkit::placeAfter(hint_, caption);
    // Both texts are anchored at their top left corner, so giving the hint the caption's y makes
    // their first lines start level.
    hint_->setPositionY(kUnlockRowTop);
    panel_->addChild(hint_);

    buyButton_ = ScreenToolkit::pictureItem(kBuyPicture, [this](s2d::Ref* sender) { toggleUnlockButton(sender); });
    buyButton_->setPosition(panel.width / 2, kBuyY);
    const s2d::Size button = buyButton_->getContentSize();
    // Any currency value other than 0 shows the diamond icon; 0 shows the coin.
    currencyIcon_ = ScreenToolkit::frameSprite(overview_.buyCurrency != 0 ? kDiamondIcon : kCoinIcon);
    currencyIcon_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // The icon is anchored at its top centre, so this y is its top edge. For a button 200 by 80,
    // the icon's centre is 70 left of the button's centre and its top is at 90 - 44 = 46, just
    // under the button.
    currencyIcon_->setPosition(panel.width / 2 - kIconLeftOfCentre * button.width, kBuyY - kIconBelowCentre * button.height);
    panel_->addChild(currencyIcon_);
    priceLabel_ = ScreenToolkit::bitmapLabel(ConvertStringByUnit(overview_.buyPrice, 2), 1, GeneralCard::kValueColour,
                                             s2d::Vec2(0, 0.5f));
    const s2d::Size icon = currencyIcon_->getContentSize();
    // The label is anchored at the middle of its left side, so this point is the icon's right edge
    // at half its height. It depends on the icon's position, which must be set first.
    priceLabel_->setPosition(currencyIcon_->getPositionX() + icon.width / 2, currencyIcon_->getPositionY() - icon.height / 2);
    panel_->addChild(priceLabel_);

    auto* close = ScreenToolkit::pictureItem(GeneralCard::kClosePicture,
                                             [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseX, panel.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({buyButton_, close});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void BuyGeneralLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    // Cleared before the animation starts, so entering the scene again shows the panel without a
    // second pop-in.
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void BuyGeneralLayer::toggleUnlockButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // A refused purchase leaves the popup open and posts nothing, so the player can try again or
    // close it.
    if (!GeneralPurchase::buy(general_, joinLevel_)) return;
    s2d::NotificationCenter::getInstance()->postNotification(kRefreshNotification, nullptr);
    SceneManager* scenes = SceneManager::getInstance();
    // The bought popup opens before this one closes, so the count of open popups stays above 0.
    scenes->pushSceneWithDispalyGeneralLayer(eDisplayLayer_GeneralBought, general_);
    // Runs after the purchase so that the dot reflects it. popLayer comes last, so no member is
    // used once the layer has been told to close.
    updateIsAllUnlockGeneralBuy();
    scenes->popLayer(this);
}

void BuyGeneralLayer::updateIsAllUnlockGeneralBuy() {
    // The state is asked for again rather than simply cleared, because other generals may still be
    // waiting.
    ScreenToolkit::postRedDot(GeneralUpgradeScroll::kRedDotNotification, GeneralUpgradeScroll::hasGeneralToRecruit());
}

void BuyGeneralLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
