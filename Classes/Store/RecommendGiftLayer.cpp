/*
 * Builds and runs a popup that offers one gift pack for sale. init settles a valid kind;
 * initRecommendLayer moves on from it past bought packs, stores the kind to offer next time,
 * builds the panel and then registers for purchase reports. After that the buttons and the reports
 * drive it: buying hides both buttons, a grant of the shown pack brings the close button back, and
 * closing pops the layer. data_ is what these steps share, so it must be settled before any widget
 * is built from it.
 */
#include "Store/RecommendGiftLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Services/BackEndDataHelper.h"
#include "Store/PurchaseManager.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"

namespace {

constexpr const char* kGiftEvent = "首页礼包";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseInset = 0.6f;  // of its size, from the panel's corner
// The pack's store row, under the picture's title: its goods picture, then its price.
const s2d::Vec2 kGoodsAt(0.5f, 0.58f);  // shares of the panel
constexpr float kGoodsScale = 1.6f;
constexpr const char* kPriceText = "价格：%s元";
constexpr float kPriceTop = 0.38f;  // of the panel's height

// Uses the same numbers as StoreScroll::isGiftOwned, which casts a gift row's store id to this
// type.
constexpr GiftBagType bag(int id) { return static_cast<GiftBagType>(id); }

// Indexed by kind minus kFirstKind, so the rows must stay in kind order and cover kFirstKind to
// kLastKind: kind 3 reads index 2, which is bag 203.
const RecommendData kRecommendations[] = {
    {"ui_xinshoulibao_bj.png", bag(201), ePurchaseItem_NewbieGift},
    {"tyjylb.png", bag(204), ePurchaseItem_GeneralsGift204},
    {"ui_libao_wolong2.png", bag(203), ePurchaseItem_GeneralsGift203},
    {"ui_libao_nvwushen.png", bag(206), ePurchaseItem_GeneralsGift206},
    {"ui_libao_zhaoyun.png", bag(202), ePurchaseItem_EquipmentGift},
    {"ui_libao_chaozhi.png", bag(205), ePurchaseItem_SuperValueGift},
};

struct PackName {
    PurchaseItem item;
    const char* name;
};
// Searched by item, so the order is free. A pack added to kRecommendations needs a row here too,
// or it is reported under packName's fallback.
constexpr PackName kPackNames[] = {
    {ePurchaseItem_NewbieGift, "新手礼包"},        {ePurchaseItem_EquipmentGift, "赵云礼包"},
    {ePurchaseItem_GeneralsGift204, "Sodrun关张礼包"}, {ePurchaseItem_SuperValueGift, "超值礼包"},
    {ePurchaseItem_GeneralsGift206, "女武神礼包"},    {ePurchaseItem_GeneralsGift203, "卧龙凤雏礼包"},
};

}  // namespace

RecommendGiftLayer* RecommendGiftLayer::create(int kind) { return s2d::create<RecommendGiftLayer>(kind); }

// The manager was handed a bare pointer to this layer, so it has to be withdrawn before the
// layer's memory goes.
RecommendGiftLayer::~RecommendGiftLayer() { PurchaseManager::getInstance()->removePurchaseDelegate(this); }

bool RecommendGiftLayer::init(int kind) {
    if (!s2d::Layer::init()) return false;
    if (kind < kFirstKind || kind > kLastKind) {
        s2d::logWarning("RecommendGiftLayer: kind %d has no recommendation, showing kind 1", kind);
        kind = kFirstKind;
    }
    kind_ = kind;
    initRecommendLayer();
    return true;
}

RecommendData RecommendGiftLayer::getRecommendData(int kind) {
    // Checked here as well as in init, because this static method is public and the index below
    // has no other guard.
    if (kind < kFirstKind || kind > kLastKind) kind = kFirstKind;
    return kRecommendations[kind - kFirstKind];
}

const char* RecommendGiftLayer::packName(PurchaseItem item) {
    for (const PackName& pack : kPackNames) {
        if (pack.item == item) return pack.name;
    }
    return "其它";
}

void RecommendGiftLayer::initRecommendLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The walk starts at the requested kind. Asked for kind 2 with bags 204 and 203 bought, it
    // passes kinds 2 and 3 and stops at kind 4, bag 206.
    data_ = getRecommendData(kind_);
    // Forward only; the last pack stays even when owned.
    while (kind_ < kLastKind && archive->hasBoughtPackage(data_.bag) != 0) {
        ++kind_;
        data_ = getRecommendData(kind_);
    }
    // Counts from the pack really shown, not from the one requested: showing kind 4 stores 5, and
    // showing kind 6 wraps to 1.
    GameStatics::getInstance()->setGiftRecommendCount(kind_ == kLastKind ? kFirstKind : kind_ + 1);

    panel_ = ScreenToolkit::frameSprite(data_.picture);
    panel_->setScale(0);
    panel_->setPosition(window.width / 2, window.height / 2);
    addChild(panel_);
    const s2d::Size ps = panel_->getContentSize();

    buyButton_ = ScreenToolkit::pictureItem("ui_xinshoulibao_anniu.png", [this](s2d::Ref* sender) { toggleOkButton(sender); });
    buyButton_->setPosition(ps.width * 0.5f, 56);
    // Hidden only when the walk ended on the last pack and that one is bought too; toggleOkButton
    // then does nothing.
    buyButton_->setVisible(archive->hasBoughtPackage(data_.bag) == 0);
    closeButton_ = ScreenToolkit::cornerItem(kClosePicture, ps, kCloseInset,
                                             [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    ScreenToolkit::addMenu(panel_, {buyButton_, closeButton_});
    showStoreRow(ps);

    // Comes last, so that a report finds data_ settled and closeButton_ built.
    PurchaseManager::getInstance()->addPurchaseDelegate(this);
}

void RecommendGiftLayer::showStoreRow(const s2d::Size& panel) {
    const StoreData row = GamePlayData::getInstance()->findStoreDataOfItem(data_.item);
    goodsPicture_ = ScreenToolkit::frameSprite(row.firstDescription());
    goodsPicture_->setScale(kGoodsScale);
    goodsPicture_->setPosition(kGoodsAt.x * panel.width, kGoodsAt.y * panel.height);
    panel_->addChild(goodsPicture_);
    priceLabel_ = ScreenToolkit::addTextLines(panel_, {TextFormatter::format(kPriceText, bigIntegerToString(row.price))},
                                              kPriceTop * panel.height, 1.0f, ScreenToolkit::kTextOnLight)
                      .front();
}

void RecommendGiftLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter can run again when the layer returns to the stage; the flag lets the panel grow from
    // scale 0 just once.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void RecommendGiftLayer::toggleOkButton(s2d::Ref*) {
    // A hidden button is never bought through twice, even when two touches land in one frame.
    if (!buyButton_->isVisible()) return;
    ScreenToolkit::playLevelUp();
    // Both buttons are hidden before the purchase starts. If the grant is reported while
    // doPurchase is still running, hiding the close button afterwards would undo what
    // onPurchaseStateChanged has just shown.
    buyButton_->setVisible(false);
    closeButton_->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(data_.item);
    // Sent once the purchase has been requested, so the event counts taps on the button and not
    // grants.
    BackEndDataHelper::getInstance()->onCustomEvent(kGiftEvent, packName(data_.item));
}

void RecommendGiftLayer::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    if (item != data_.item || state != ePurchaseState_Granted) return;
    closeButton_->setVisible(true);
}

void RecommendGiftLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    SceneManager::getInstance()->popLayer(this);
}
