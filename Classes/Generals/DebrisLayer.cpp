/*
 * Runs the fragment popup, where one button first buys the missing fragments and then buys the
 * general himself. The layout creates the widgets and ends with updateInfo, which shows the count
 * and switches the button to its combine look once enough fragments are held. Each tap reads the
 * count from the archive again and chooses the step from it, not from the button's look. The first
 * step leaves the popup open with the button switched, the second hides the button, and both tell
 * the other views to refresh.
 */
#include "Generals/DebrisLayer.h"

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/PopInPanel.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/PaidStep.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/DebrisScroll.h"
#include "Generals/GeneralPurchase.h"
#include "Generals/GeneralUpgradeItem.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr int kDimAlpha = 125;
constexpr const char* kPanelPicture = "ui_suipian_bj.png";
const s2d::Rect kPanelInsets(269, 88, 1, 10);
constexpr float kPanelHeight = 645;
constexpr float kPortraitX = 106;
constexpr float kPortraitBelowTop = 100;
constexpr const char* kFragmentMark = "ui_bu_sui.png";
constexpr float kTitleSize = 30;
const s2d::Color3B kTitleColour(195, 69, 0);
constexpr float kTextSize = 25;
const s2d::Color3B kWhite(255, 255, 255);
constexpr const char* kGotPicture = "ui_suipian_yjjq.png";
constexpr const char* kCombinePicture = "ui_suipian_hecheng.png";
constexpr float kGotRightInset = 40;
const s2d::Vec2 kCostAt(64, 16);
const s2d::Vec2 kCombineCostAt(50, 20);
const s2d::Vec2 kCurrencyIconAt(23, 30);
constexpr int kCombineCostZOrder = 10;
constexpr const char* kDiamondIcon = "ui_panel_upgrade_yuanbao.png";
constexpr const char* kCoinIcon = "ui_panel_upgrade_coin1.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseInset = 0.4f;  // of its scaled size, from the panel's corner
constexpr int kMenuZOrder = 10;
const s2d::Size kListSize(452, 394);
constexpr float kListX = 44;
constexpr float kListBelowPortrait = 1.1f;  // portrait heights below its top

}  // namespace

DebrisLayer* DebrisLayer::create(GENERALDEBRISDATA data) { return s2d::create<DebrisLayer>(data); }

bool DebrisLayer::init(GENERALDEBRISDATA data) {
    if (!s2d::Layer::init()) return false;
    // data was passed by value, so it can be moved from; from here on only data_ holds the general
    // and his cities.
    data_ = std::move(data);
    initDebrisLayer();
    return true;
}

int DebrisLayer::missingFragmentsPrice(int needed, int owned, int fragmentPrice) {
    // The price given is for ten fragments, and the cast drops any fraction. With 30 needed, 25
    // owned and a price of 25, this is 0.5 * 25 = 12.5, so 12 is charged. Both the button's text
    // and the payment use this method, so they agree for the same count.
    const float tenth = static_cast<float>(needed - owned) * 0.1f;
    return static_cast<int>(tenth * static_cast<float>(fragmentPrice));
}

// Read from the archive on each call and not cached, so a count changed by a payment shows at the
// next update.
int DebrisLayer::owned() const { return GameArchiveManager::getInstance()->getGeneralHasDebrisNumber(data_.general); }

void DebrisLayer::initDebrisLayer() {
    overview_ = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(data_.general);
    ScreenToolkit::addDimmer(this, kDimAlpha);
    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, kPanelHeight);
    const s2d::Size panel = panel_->getContentSize();

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(overview_.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0.5f, 1));
    portrait->setPosition(kPortraitX, panel.height - kPortraitBelowTop);
    panel_->addChild(portrait);
    const s2d::Size face = portrait->getContentSize();
    s2d::Sprite* mark = ScreenToolkit::frameSprite(kFragmentMark);
    mark->setAnchorPoint(s2d::Vec2(0, 1));
    mark->setPosition(0.1f * face.width, 0.9f * face.height);
    portrait->addChild(mark);
    // A starting text only; updateInfo sets the real count and the position at the end of the
    // layout.
    ownedDigits_ = DigitalDisplayNode::createWithNumber("x0", DIGITAL_STYLE_BU);
    ownedDigits_->setAnchorPoint(s2d::Vec2(1, 0.5f));
    portrait->addChild(ownedDigits_);

    const float textX = kPortraitX + 0.55f * face.width;
    const float titleY = portrait->getPositionY() - 0.2f * face.height;
    auto* title = ScreenToolkit::systemLabel(TextFormatter::format("%s碎片", overview_.name), kTitleSize, kTitleColour,
                                             s2d::Vec2(0, 0.5f));
    title->setPosition(textX, titleY);
    panel_->addChild(title);
    ownership_ = ScreenToolkit::systemLabel("", kTextSize, kWhite, s2d::Vec2(0, 0.5f));
    ownership_->setPosition(textX, titleY - title->getContentSize().height);
    panel_->addChild(ownership_);

    gotButton_ = ScreenToolkit::pictureItem(kGotPicture, [this](s2d::Ref* sender) { toggleGotButton(sender); });
    // The inset is measured to the button's right edge. On a panel 540 wide, a button 140 wide is
    // centred at 540 - 40 - 70 = 430.
    gotButton_->setPosition(panel.width - kGotRightInset - gotButton_->getContentSize().width / 2,
                            portrait->getPositionY() - face.height / 2);
    // If enough fragments are already held, this text is replaced by the general's own price in
    // updateInfo before the layout ends.
    const int price = missingFragmentsPrice(overview_.debrisNeeded, owned(), overview_.debrisPrice);
    cost_ = ScreenToolkit::systemLabel(TextFormatter::format("%d", price), kTextSize, kWhite, s2d::Vec2(0, 0.5f));
    cost_->setPosition(kCostAt);
    // The cost is a child of the button, so it moves and disappears with it.
    gotButton_->addChild(cost_);

    auto* close = ScreenToolkit::cornerItem(kClosePicture, panel, kCloseInset,
                                            [this](s2d::Ref* sender) { toggleBackButton(sender); });
    ScreenToolkit::addMenu(panel_, {gotButton_, close}, kMenuZOrder);

    list_ = DebrisScroll::createWithContentSize(kListSize, data_);
    list_->setAnchorPoint(s2d::Vec2(0, 1));
    list_->setPosition(kListX, portrait->getPositionY() - kListBelowPortrait * face.height);
    panel_->addChild(list_);

    // Must come after the digits, the ownership label, the button and the cost exist, as it uses
    // them without null checks.
    updateInfo();
}

void DebrisLayer::updateInfo() {
    const int held = owned();
    ownedDigits_->setNumber(TextFormatter::format("x%d", held));
    const s2d::Node* portrait = ownedDigits_->getParent();
    const s2d::Size face = portrait->getContentSize();
    // Depends on the digits' current height, so it follows setNumber.
    ownedDigits_->setPosition(0.9f * face.width, 0.2f * face.height + 0.55f * ownedDigits_->getContentSize().height);
    ownership_->setString(TextFormatter::format("拥有碎片:%d/%d", held, overview_.debrisNeeded));
    // combining_ goes from false to true once and is never reset here. Without it, each later
    // update would add another currency icon to the button.
    if (held < overview_.debrisNeeded || combining_) return;
    combining_ = true;
    ScreenToolkit::setItemPicture(gotButton_, kCombinePicture);
    s2d::Sprite* icon = ScreenToolkit::frameSprite(overview_.buyCurrency != 0 ? kDiamondIcon : kCoinIcon);
    icon->setPosition(kCurrencyIconAt);
    gotButton_->addChild(icon);
    // The icon has just been added with the default order, so the cost is raised to draw above it.
    cost_->setLocalZOrder(kCombineCostZOrder);
    // The figure changes meaning here: until now it was the diamond price of the missing
    // fragments, from now on it is the general's price in his own currency.
    cost_->setString(TextFormatter::format("%s", ConvertStringByUnit(overview_.buyPrice, 2)));
    cost_->setPosition(kCombineCostAt);
}

void DebrisLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    // Makes the pop-in a one-time effect, however often the layer enters the scene.
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void DebrisLayer::toggleGotButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // Reported for each tap, before it is known whether anything will be bought.
    BackEndDataHelper::getInstance()->onCustomEvent(kAnalyticsEvent, overview_.name.c_str());
    SceneManager* scenes = SceneManager::getInstance();
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    const int held = owned();
    const int needed = overview_.debrisNeeded;
    if (held < needed) {
        const GENERAL_TYPES general = data_.general;
        const int price = missingFragmentsPrice(needed, held, overview_.debrisPrice);
        // Fragments are paid for in diamonds, whatever currency the general himself costs. The
        // step captures the general and the number by value, so it does not depend on this layer.
        const bool paid = PaidStep::pay(PaidStep::Currency::Diamonds, BigInteger(price), [general, needed] {
            // Sets the count to the full number rather than adding to it: with 12 of 30 held, the
            // archive then holds 30.
            GameArchiveManager::getInstance()->setGeneralHasDebrisNumber(general, needed);
        });
        if (!paid) {
            // A step the archive refused leaves the balance as it was: no shortage to show.
            if (!PaidStep::canAfford(PaidStep::Currency::Diamonds, BigInteger(price))) {
                scenes->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
            }
            return;
        }
        // The count now reaches the needed number, so this switches the button to combining. The
        // general is not bought yet; that takes another tap.
        updateInfo();
        centre->postNotification(GeneralUpgradeItem::kRefreshGeneralNotification, nullptr);
        scenes->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "恭喜该武将碎片已全部集齐，快去合成武将吧！", "提示",
                                          false);
        return;
    }
    // Read at the moment of the tap, so the general joins at the stage reached by then.
    const int stage = GameArchiveManager::getInstance()->getCurrentStageID();
    // If the purchase is refused, the button stays and the tap can be repeated.
    if (!GeneralPurchase::buy(data_.general, stage)) return;
    scenes->pushSceneWithDispalyGeneralLayer(eDisplayLayer_GeneralBought, data_.general);
    centre->postNotification(GeneralUpgradeItem::kRefreshGeneralNotification, nullptr);
    // Follows the purchase, so the check for generals to recruit sees its result.
    ScreenToolkit::postRedDot(GeneralUpgradeScroll::kRedDotNotification, GeneralUpgradeScroll::hasGeneralToRecruit());
    // The popup stays open behind the new one, so the button is hidden, along with its cost and
    // icon, to keep the same general from being bought again here.
    gotButton_->setVisible(false);
}

void DebrisLayer::toggleBackButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
