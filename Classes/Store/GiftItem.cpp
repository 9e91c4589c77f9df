/*
 * Builds one gift-bag row of the shop from its store record and keeps it in step with ownership. A
 * tap hands the row's item to PurchaseManager, and the grant comes back through
 * onPurchaseStateChanged, which repaints the row. Ownership is read from the archive whenever it
 * is needed, so the row holds no copy of it.
 */
#include "Store/GiftItem.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Store/PurchaseManager.h"
#include "s2d/Button.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBackground = "ui_shop_bjt2.png";
constexpr const char* kBuyPicture = "ui_shop_goumai.png";
constexpr const char* kOwnedPicture = "ui_shop_yiyongyou.png";
const s2d::Color3B kOwnedTint(166, 166, 166);

}  // namespace

GiftItem* GiftItem::createWithContentWidth(int id, float width) { return s2d::create<GiftItem>(id, width); }

bool GiftItem::init(int id, float width) {
    if (!s2d::Node::init()) return false;
    // The height is provisional; initLayout sets the final size from the scaled background.
    setContentSize(s2d::Size(width, 1));
    record_ = GamePlayData::getInstance()->findStoreData(id);
    initLayout();
    return true;
}

GiftItem::~GiftItem() {
    // The flag is set at the end of initLayout, so a row whose init failed early has nothing to
    // remove.
    if (listening_) PurchaseManager::getInstance()->removePurchaseDelegate(this);
}

// The numbers must agree with the bags PropsDistributer marks in its gift table: its
// GeneralsGift206 entry sets bag 206, and that is the flag looked up here.
GiftBagType GiftItem::giftBagOfItem(PurchaseItem item) {
    switch (item) {
        case ePurchaseItem_NewbieGift: return static_cast<GiftBagType>(201);
        case ePurchaseItem_GeneralsGift204: return static_cast<GiftBagType>(204);
        case ePurchaseItem_EquipmentGift: return static_cast<GiftBagType>(202);
        case ePurchaseItem_GeneralsGift203: return static_cast<GiftBagType>(203);
        case ePurchaseItem_GeneralsGift206: return static_cast<GiftBagType>(206);
        default: return static_cast<GiftBagType>(0);
    }
}

bool GiftItem::isOwned() const {
    const GiftBagType bag = giftBagOfItem(GamePlayData::getStoreItemNumber(record_, 0));
    // Bag 0 stops the test before the archive is asked, so an item without a bag never reads as
    // owned and its row keeps the buy button.
    return bag != 0 && GameArchiveManager::getInstance()->hasBoughtPackage(bag) != 0;
}

void GiftItem::initLayout() {
    s2d::Sprite* background = ScreenToolkit::addWidthFittedPicture(this, kBackground);
    background_ = background;
    const s2d::Size bg = background->getContentSize();
    setContentSize(bg * background->getScale());

    if (auto* icon = s2d::Sprite::createWithSpriteFrameName(record_.icon)) {
        icon->setAnchorPoint(s2d::Vec2(0, 0.5f));
        icon->setPosition(0.005f * bg.width, 0.5f * bg.height);
        background->addChild(icon);
    }
    if (auto* title = s2d::Sprite::createWithSpriteFrameName(record_.firstTitle())) {
        title->setAnchorPoint(s2d::Vec2(0, 1));
        title->setPosition(0, bg.height);
        background->addChild(title);
    }
    if (auto* description = s2d::Sprite::createWithSpriteFrameName(record_.firstDescription())) {
        description->setAnchorPoint(s2d::Vec2(0, 0.5f));
        description->setPosition(0.32f * bg.width, 0.5f * bg.height);
        background->addChild(description);
    }

    button_ = ScreenToolkit::pictureButton(kBuyPicture, [this](s2d::Ref* sender) { toggleButton(sender); });
    // Half the button's width is taken off so that its right edge, not its centre, lies at 95%: on
    // a 600 wide background a 120 wide button is centred at 510 and ends at 570.
    button_->setPosition(s2d::Vec2(0.95f * bg.width - button_->getContentSize().width / 2, 0.5f * bg.height));
    background->addChild(button_);
    ownedMark_ = s2d::Sprite::createWithSpriteFrameName(kOwnedPicture);
    ownedMark_->setPosition(button_->getPosition());
    ownedMark_->setVisible(false);
    background->addChild(ownedMark_);

    // Registered once the button and the mark exist, because a grant makes updateGeneralButton use
    // both. The call below paints a bag that was owned before the row was built.
    PurchaseManager::getInstance()->addPurchaseDelegate(this);
    listening_ = true;
    updateGeneralButton();
}

void GiftItem::updateGeneralButton() {
    if (!isOwned()) return;
    button_->setVisible(false);
    ownedMark_->setVisible(true);
    // The pictures are children of the background, so both levels must pass colour down for the
    // row's tint to reach them.
    setCascadeColorEnabled(true);
    background_->setCascadeColorEnabled(true);
    setColor(kOwnedTint);
}

void GiftItem::toggleButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    const PurchaseItem item = GamePlayData::getStoreItemNumber(record_, 0);
    if (item != ePurchaseItem_None) PurchaseManager::getInstance()->doPurchase(item);
}

void GiftItem::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    // None is refused first, so an unused item number in the record cannot match it.
    if (state != ePurchaseState_Granted || item == ePurchaseItem_None) return;
    if (item == GamePlayData::getStoreItemNumber(record_, 0) || item == GamePlayData::getStoreItemNumber(record_, 1)) {
        updateGeneralButton();
    }
}
