/*
 * Shows the limited-time offer as a popup with its goods, a running countdown, and a buy and a
 * close button. The popup listens to two sources: AssetsTimer drives the time label, and
 * PurchaseManager reports the grant that brings the close button back. Whether the offer was
 * already taken is read from the archive at each tap on the buy button.
 */
#include "Store/PreferentialLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "Store/PropsDistributer.h"
#include "Store/PurchaseManager.h"
#include "s2d/Director.h"
#include "s2d/Label.h"

namespace {
constexpr const char* kTakenMessage = "今日已购买！";
constexpr const char* kTakenTitle = "提示";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseInset = 0.6f;  // of its size, from the panel's corner
// The goods and the time left, under the picture's title.
constexpr const char* kGoodsText = "内含：%d元宝";
constexpr const char* kTimeLeftText = "剩余时间：%s";
constexpr float kTextTop = 0.62f;  // of the panel's height
constexpr float kTextScale = 1.0f;
}  // namespace

PreferentialLayer* PreferentialLayer::create() { return s2d::create<PreferentialLayer>(); }

// Both sources were given a plain pointer to this popup, so it must leave their lists before it is
// destroyed.
PreferentialLayer::~PreferentialLayer() {
    PurchaseManager::getInstance()->removePurchaseDelegate(this);
    AssetsTimer::getInstance()->removePreferentialCooldownObserver(this);
}

bool PreferentialLayer::init() {
    if (!s2d::Layer::init()) return false;
    initPreferentialLayer();
    return true;
}

void PreferentialLayer::initPreferentialLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 125)));

    panel_ = ScreenToolkit::frameSprite("xianshijianggou_bj.png");
    // The panel starts at no size and stays unseen until onEnter runs the pop-in.
    panel_->setScale(0);
    panel_->setPosition(window.width / 2, window.height / 2);
    addChild(panel_);
    const s2d::Size ps = panel_->getContentSize();

    buyButton_ = ScreenToolkit::pictureItem("xianshijianggou_anniu.png", [this](s2d::Ref* sender) { toggleOkButton(sender); });
    buyButton_->setPosition(ps.width * 0.5f, 50);
    closeButton_ = ScreenToolkit::cornerItem(kClosePicture, ps, kCloseInset,
                                             [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    ScreenToolkit::addMenu(panel_, {buyButton_, closeButton_});

    // The second line starts empty and is filled by showTimeLeft; the order of the texts decides
    // which label is which.
    const std::vector<s2d::Label*> lines = ScreenToolkit::addTextLines(
        panel_, {TextFormatter::format(kGoodsText, PropsDistributer::kPreferentialDiamonds), std::string()},
        kTextTop * ps.height, kTextScale, ScreenToolkit::kTextOnLight);
    goodsLabel_ = lines[0];
    timeLeftLabel_ = lines[1];
    AssetsTimer* timer = AssetsTimer::getInstance();
    // Fills the time at once, so the label need not wait for the timer's next update. The labels
    // must be assigned before this call.
    showTimeLeft(*timer->getPreferentialCooldownRemainTimes());

    PurchaseManager::getInstance()->addPurchaseDelegate(this);
    timer->addPreferentialCooldownObserver(this);
}

void PreferentialLayer::showTimeLeft(long long seconds) {
    timeLeftLabel_->setString(TextFormatter::format(kTimeLeftText, AssetsTimer::convertTimeInfo(seconds)));
}

void PreferentialLayer::onLimitedTimePreferentialCooldownUpdate(long long& remaining) { showTimeLeft(remaining); }

// The finishing call carries no time, so zero is written here.
void PreferentialLayer::onLimitedTimePreferentialCooldowndownFinished() { showTimeLeft(0); }

void PreferentialLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter can run again, for instance when a scene pushed on top is popped; the flag lets the
    // pop-in play only once.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void PreferentialLayer::toggleOkButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    if (GameArchiveManager::getInstance()->isBuyPreferential() != 0) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kTakenMessage, kTakenTitle, false);
        return;
    }
    // A hidden button cannot be touched again, so the offer is granted at most once here.
    if (!buyButton_->isVisible()) return;
    // Both buttons must be hidden before the purchase. The grant arrives inside doPurchase and
    // shows the close button again, so hiding it afterwards would leave the popup with no way out.
    buyButton_->setVisible(false);
    closeButton_->setVisible(false);
    PurchaseManager::getInstance()->doPurchase(ePurchaseItem_Preferential);
}

void PreferentialLayer::onPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    // Each listener hears about every granted item, so other goods are filtered out here.
    if (item != ePurchaseItem_Preferential || state != ePurchaseState_Granted) return;
    closeButton_->setVisible(true);
}

void PreferentialLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playLevelUp();
    SceneManager::getInstance()->popLayer(this);
}
