/*
 * Builds a popup that sells one permanent upgrade and shows whether it is already owned.
 * Construction lays out the panel at zero scale, and the first entry to the stage pops it in. A
 * tap on the main button either reports existing ownership or starts a purchase, whose outcome
 * comes back through onPurchaseStateChanged. That callback depends on the registration made at the
 * end of building and undone in the destructor.
 */
#include "MainScreen/KingStyleLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "MainScreen/KowtowStage.h"
#include "Store/PurchaseManager.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"

namespace {
constexpr const char* kPanelPicture = "ui_huangzhezhiqi2.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kButtonY = 50;
constexpr const char* kOwnedText = "您已购买过了！";
constexpr const char* kNoticeTitle = "提示";
// What the style gives and for how long, under the picture's title.
constexpr const char* kEffectText = "效果：每次磕头掉落%d枚铜钱";
constexpr const char* kDurationText = "时效：永久";
constexpr float kTextTop = 0.62f;  // of the panel's height
constexpr float kTextScale = 0.9f;
}  // namespace

KingStyleLayer* KingStyleLayer::create() { return s2d::create<KingStyleLayer>(); }

// PurchaseManager was handed this raw pointer while building, so it must be dropped before the
// layer's memory goes, or a later grant would call a dead object.
KingStyleLayer::~KingStyleLayer() { PurchaseManager::getInstance()->removePurchaseDelegate(this); }

bool KingStyleLayer::init() {
    if (!s2d::Layer::init()) return false;
    initKingStyleLayer();
    return true;
}

void KingStyleLayer::initKingStyleLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));
    panel_ = ScreenToolkit::frameSprite(kPanelPicture);
    panel_->setPosition(window.width / 2, window.height / 2);
    // Zero scale keeps the panel unseen until onEnter hands it to PopInPanel.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size panel = panel_->getContentSize();

    const std::vector<s2d::Label*> lines =
        ScreenToolkit::addTextLines(panel_, {TextFormatter::format(kEffectText, KowtowStage::kKingStyleCoinsPerTap), kDurationText},
                                    kTextTop * panel.height, kTextScale, ScreenToolkit::kTextOnLight);
    // The labels are picked by position, so their order must match the strings passed above.
    effect_ = lines[0];
    duration_ = lines[1];

    const bool owned = GameArchiveManager::getInstance()->isBuyKingStyle() != 0;
    ok_ = ScreenToolkit::pictureItem(owned ? kOwnedButtonPicture : kOfferButtonPicture,
                                     [this](s2d::Ref* sender) { toggleOkButton(sender); });
    ok_->setPosition(panel.width * 0.5f, kButtonY);
    close_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    const s2d::Size closeSize = close_->getContentSize();
    // The offset is 0.6 of the button's own size: a 100-wide button on a 400-wide panel gets x =
    // 340.
    close_->setPosition(panel.width - closeSize.width * 0.6f, panel.height - closeSize.height * 0.6f);
    auto* menu = s2d::Menu::create({ok_, close_});
    menu->setPosition(0, 0);
    panel_->addChild(menu);

    PurchaseManager::getInstance()->addPurchaseDelegate(this);
}

void KingStyleLayer::onEnter() {
    s2d::Layer::onEnter();
    // Entering the stage again must not replay the pop-in, so the flag lets it run once per layer.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void KingStyleLayer::toggleOkButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    // Ownership is read again at the tap, because it may have changed since the picture was chosen
    // in initKingStyleLayer.
    if (GameArchiveManager::getInstance()->isBuyKingStyle() != 0) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kOwnedText, kNoticeTitle, false);
        return;
    }
    // Both buttons go before the request is sent, so a second tap can't start another purchase,
    // and a callback arriving inside doPurchase isn't undone by these lines.
    ok_->setVisible(false);
    close_->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_KingStyle);
}

void KingStyleLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    SceneManager::getInstance()->popLayer(this);
}

void KingStyleLayer::onPurchaseStateChanged(PurchaseItem item, PurchaseState) {
    // The delegate is not registered for one item, so results for other goods are filtered out
    // here.
    if (item != ePurchaseItem_KingStyle) return;
    close_->setVisible(true);
    ScreenToolkit::setItemPicture(ok_, kOwnedButtonPicture);
}
