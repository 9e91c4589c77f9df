/*
 * Builds one diamond row of the shop, either a pack for sale or the video row, and shows whether
 * the pack's first purchase is still open. A tap goes to PurchaseManager for a pack and to
 * AdsManager for the video row. A grant returns through onPurchaseStateChanged, and updateInfo
 * then rereads the archive flag and picks the badge and the bonus picture. The first layout ends
 * with the same updateInfo, so a new row and a refreshed one follow one path.
 */
#include "Store/GoldItem.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Services/AdsManager.h"
#include "Store/PurchaseManager.h"
#include "s2d/Button.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBackground = "ui_shop_bjt2.png";
constexpr const char* kTitleStrip = "ui_shop_tiaobj.png";
constexpr const char* kBuyPicture = "ui_shop_goumai.png";
constexpr const char* kVideoPicture = "ui_shop_lijiguankan.png";
constexpr const char* kDoublingBadge = "shoucomngfanbei.png";
constexpr const char* kSpecialOfferBadge = "ui_shop_tehui.png";
constexpr const char* kSuperValueBadge = "ui_shop_chaozhi.png";
// Both factors apply to the button's width and height. On a 100 by 50 button the unbought badge
// sits at (90, 45), and the bought one at (103, 51.5), just past the corner.
constexpr float kUnboughtBadgeAt = 0.9f;
constexpr float kBoughtBadgeAt = 1.03f;
constexpr int kVideoRowId = 101;
constexpr int kFirstPackId = 102;
constexpr int kSpecialOfferPackId = 102;
constexpr int kSuperValuePackId = 105;

}  // namespace

GoldItem* GoldItem::createWithContentWidth(int id, float width) { return s2d::create<GoldItem>(id, width); }

bool GoldItem::init(int id, float width) {
    if (!s2d::Node::init()) return false;
    setContentSize(s2d::Size(width, 1));
    record_ = GamePlayData::getInstance()->findStoreData(id);
    initLayout();
    return true;
}

GoldItem::~GoldItem() {
    if (listening_) PurchaseManager::getInstance()->removePurchaseDelegate(this);
}

bool GoldItem::isBought() const {
    // The video row's id, 101, is below the first pack, so it never reads as bought and is not
    // looked up as a pack flag.
    return record_.storeId >= kFirstPackId &&
           GameArchiveManager::getInstance()->isBuyDiamond(static_cast<StoreDiamondType>(record_.storeId)) != 0;
}

void GoldItem::initLayout() {
    const bool videoRow = record_.storeId == kVideoRowId;
    s2d::Sprite* background = ScreenToolkit::addWidthFittedPicture(this, kBackground);
    const s2d::Size bg = background->getContentSize();
    // The row takes the scaled size, while the pictures below are placed by the unscaled bg, since
    // they are children of the background and scale with it.
    setContentSize(bg * background->getScale());

    if (auto* icon = s2d::Sprite::createWithSpriteFrameName(record_.icon)) {
        icon->setAnchorPoint(s2d::Vec2(0, 0.5f));
        icon->setPosition(0.01f * bg.width, 0.48f * bg.height);
        background->addChild(icon);
    }

    auto* strip = s2d::Sprite::createWithSpriteFrameName(kTitleStrip);
    strip->setAnchorPoint(s2d::Vec2(0, 0.5f));
    strip->setPosition(0, 0.8f * bg.height);
    background->addChild(strip);
    if (auto* title = s2d::Sprite::createWithSpriteFrameName(record_.firstTitle())) {
        title->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
        strip->addChild(title);
    }

    auto* description = s2d::Sprite::createWithSpriteFrameName(record_.firstDescription());
    if (description != nullptr) {
        description->setAnchorPoint(s2d::Vec2(0, 0.5f));
        description->setPosition(0.35f * bg.width, 0.5f * bg.height);
        background->addChild(description);
        if (!videoRow) {
            // The picture number counts from the video row: pack 102 uses gold1 and pack 106 uses
            // gold5. The picture hangs on the description, so a row without a description has no
            // bonus picture either, and later code must test for null.
            bonusImage_ = s2d::Sprite::createWithSpriteFrameName(
                "ui_shop_android_gold" + std::to_string(record_.storeId - kVideoRowId) + ".png");
            if (bonusImage_ != nullptr) {
                bonusImage_->setPosition(0, description->getContentSize().height);
                // Hidden until updateInfo has read the pack's flag.
                bonusImage_->setVisible(false);
                description->addChild(bonusImage_);
            }
        }
    }

    button_ = ScreenToolkit::pictureButton(videoRow ? kVideoPicture : kBuyPicture,
                                           [this](s2d::Ref* sender) { toggleButton(sender); });
    button_->setPosition(s2d::Vec2(0.93f * bg.width - button_->getContentSize().width / 2, bg.height / 2));
    background->addChild(button_);
    badge_ = s2d::Sprite::createWithSpriteFrameName(kDoublingBadge);
    button_->addChild(badge_);

    // Registered after the button and badge are made, because updateInfo uses both without a test.
    PurchaseManager::getInstance()->addPurchaseDelegate(this);
    listening_ = true;
    updateInfo();
}

void GoldItem::updateInfo() {
    const s2d::Size button = button_->getContentSize();
    if (!isBought()) {
        // The badge still has the doubling frame it was created with, so only its place and
        // visibility are set here.
        badge_->setPosition(kUnboughtBadgeAt * button.width, kUnboughtBadgeAt * button.height);
        badge_->setVisible(true);
        if (bonusImage_ != nullptr) bonusImage_->setVisible(true);
        return;
    }
    const int id = record_.storeId;
    // After the first grant only packs 102 and 105 keep a badge, with a new frame and place; 103,
    // 104 and 106 lose theirs.
    if (id == kSpecialOfferPackId || id == kSuperValuePackId) {
        badge_->setSpriteFrame(id == kSpecialOfferPackId ? kSpecialOfferBadge : kSuperValueBadge);
        badge_->setPosition(kBoughtBadgeAt * button.width, kBoughtBadgeAt * button.height);
        badge_->setVisible(true);
    } else {
        badge_->setVisible(false);
    }
    if (bonusImage_ != nullptr) bonusImage_->setVisible(false);
}

void GoldItem::toggleButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    // The video row leaves here, before any store item is read, so a tap on it never starts a
    // purchase.
    if (record_.storeId == kVideoRowId) {
        AdsManager::getInstance()->showAdVideo(eAdVideoType_StoreDiamond);
        return;
    }
    const PurchaseItem item = GamePlayData::getStoreItemNumber(record_, 0);
    if (item != ePurchaseItem_None) PurchaseManager::getInstance()->doPurchase(item);
}

void GoldItem::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    const PurchaseItem own = GamePlayData::getStoreItemNumber(record_, 0);
    // The distributer hears the grant before this row does, so the pack's flag is already set when
    // updateInfo reads it.
    if (state != ePurchaseState_Granted || own == ePurchaseItem_None || item != own) return;
    updateInfo();
}
